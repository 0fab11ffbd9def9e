#pragma once
// Report tables: lines of markup whose columns follow the tab stops of their
// prefix, written either as paragraphs with tab stops or, when the report
// style asks for it, as real RTF table rows with a stacked header row,
// alternate shading and borders.

#include <QByteArray>
#include <QStringList>
#include <QVector>

struct TDataOddilu;

enum TTypRadku { trNormalniRadek = 0, trZahlaviZapati = 1, trRadekTabulky = 2 };

struct TStylTabulky {
  bool RadekTabulky = false; // real-table mode
  TTypRadku TypRadku = trNormalniRadek;
  int PocetRadkuZahlaviZapati = 0; // header lines still to be collected
  int IndexZahlaviZapati = 0;      // header lines collected so far
  int IndexRadku = 0;              // running row number, for the shading
  QByteArray TextZahlaviZapati;    // one TAB-separated field per column, lines joined by CR LF
  QByteArray FormatZahlaviZapati;  // the prefix of the first header line
  QVector<int> SirkyBunek;         // widths of the right-aligned number columns, scaled
  int PrvniSloupec = 0;            // the least right edge of the first column in twips; 0: its tab stop

  // A copy; AIndexRadku >= 0 replaces its row number.
  static TStylTabulky Kopie(const TStylTabulky &AStylTabulky, int AIndexRadku);
};

// The table state of the report writer.
extern TStylTabulky StylTabulky;

// A table is written as real rows where the report style asks for it and no
// principles regime is in force: of the loaded section, or of Section.
void BeginReportTableKeepRow(const TDataOddilu &Section, int HeaderLines, const QVector<int> &Widths,
                             bool KeepRowIndex);
void BeginReportTableByTabStops(const TDataOddilu &Section, int HeaderLines);
void BeginReportTable(const TDataOddilu &Section, int HeaderLines, const QVector<int> &Widths);
void EndReportTable();
// The first column of the table begun holds Texts (parcel numbers), each to
// stay whole on its line: its cell, or its tab stop, reaches out as far as
// the widest of them needs, not only to the position the layout gives.
void FirstColumnHolds(const QStringList &Texts);
// Prefix with its first left tab stop moved out to Position when it stands
// before it and the next stop leaves room; unchanged otherwise.
QByteArray WidenFirstTabStop(const QByteArray &Prefix, int Position);
// A position given for the 8800-twip reference width, scaled to the text
// width of the report editor's page; unchanged while there is no report window.
int ScaleToPageWidth(int Value);

// ---- the table writer's side of WriteMarkupLine

enum TParaAlignment { paLeftJustify = 0, paRightJustify = 1, paCenter = 2, paJustify = 3 };

// One cell of the row being written.
struct TBunkaTabulky {
  bool Pouzita = true; // written; an unused cell is covered by the used one before it
  TParaAlignment Zarovnani = paLeftJustify;
  int CellX = 0; // right edge in twips from the row's left edge
  bool LevyOkraj = true;
  bool PravyOkraj = true;
  bool Dopocitana = false; // narrowed by the width of the right-aligned column after it
};
using TBunkyTabulky = QVector<TBunkaTabulky>;

// Opens every table row: gap, borders, padding, minimal height.
extern const QByteArray kTableRowDefinition;

// "\pard\intbl\f0\fs<size>" and the alignment word of Cell.
QByteArray CellParagraphFormat(const TBunkaTabulky &Cell);
// Header text split at TAB; line breaks inside a field become #7. An empty
// text has no fields.
QVector<QByteArray> SplitHeaderFields(const QByteArray &Text);
// Fields joined by TAB, #7 written as CR LF.
QByteArray JoinHeaderFields(const QVector<QByteArray> &Fields);
// Stacks one more header line into StylTabulky.TextZahlaviZapati.
void AppendHeaderLine(const QByteArray &Line);
// The cells of a row from the tab stops of Prefix (positions already scaled)
// and the columns of the header.
TBunkyTabulky RozeberBunkyTabulky(const QByteArray &Prefix, const QByteArray &HeaderText);

// Line start in real-table mode. False: the line was taken as a header line
// and nothing is to be written. Otherwise Text may have become the collected
// header, Prefix is the row definition with the first cell's paragraph
// format, and Cells the cells of the row.
bool BeginTableLine(QByteArray &Text, QByteArray &Prefix, TBunkyTabulky &Cells);
// A TAB in real-table mode at cell counter Cell: what to write (empty when
// the text stays in the same cell; else a blank must follow before any text).
// ClosedCells counts the cells closed by TABs.
QByteArray NextTableCell(const TBunkyTabulky &Cells, int Cell, int &ClosedCells);
// The end of a row in real-table mode.
QByteArray EndTableRow(const TBunkyTabulky &Cells, int ClosedCells);
