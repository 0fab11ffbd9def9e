/*
 * Turns report lines with tab stops into RTF table rows, with the table being written held in the
 * one global StylTabulky. Beginning a table sets its mode, its header line count and, where widths
 * are given, the scaled widths; FirstColumnHolds must come after that, because the beginning
 * clears its result. BeginTableLine collects header lines until the announced number is there,
 * then derives the cells from prefix and header and builds the row definition. NextTableCell and
 * EndTableRow close those same cells, sharing a count of the ones already closed.
 */
#include "engine/report/uTabulkyZpravy.h"

#include "decree/uPredpisy.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZlomek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

#include <algorithm>

TStylTabulky StylTabulky;

const QByteArray kTableRowDefinition =
    QByteArrayLiteral("\\trowd\\trgaph70\\trbrdrl\\brdrs\\brdrw10 \\trbrdrt\\brdrs\\brdrw10 \\trbrdrr\\brdrs\\brdrw10 "
                      "\\trbrdrb\\brdrs\\brdrw10 \\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3\\trrh280");

namespace {

// Every position a writer gives refers to this text width.
constexpr int kReferenceWidth = 8800;
// The gap of a table cell on each side of its text (\trgaph) and the room a
// widened first column leaves before the next one, in twips.
constexpr int kCellGap = 70;
constexpr int kAir = 60;
// A single byte below the blank, so TrimRightBytes also strips line breaks left at the end of a
// header field.
constexpr char kFieldLineBreak = '\x07';

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Word stands at Pos as a control word of its own: not the second half of an
// escaped backslash and not the beginning of a longer word.
bool ControlWordAt(const QByteArray &Text, qsizetype Pos, const char *Word) {
  const QByteArrayView word(Word);
  // sliced needs Pos within Text; callers pass positions that indexOf found.
  if (!QByteArrayView(Text).sliced(Pos).startsWith(word))
    return false;
  if (Pos > 0 && Text[Pos - 1] == '\\')
    return false;
  const qsizetype after = Pos + word.size();
  // Only a lower-case letter makes the word longer, so \tx is found in \tx4400 although digits
  // follow it directly.
  return after >= Text.size() || !IsLower(Text[after]);
}

QByteArray TrimmedBytes(const QByteArray &Text) {
  qsizetype from = 0;
  qsizetype to = Text.size();
  // The cast matters: where char is signed, accented letters above 127 would be negative and be
  // trimmed as blanks.
  while (from < to && uchar(Text[from]) <= ' ')
    ++from;
  while (to > from && uchar(Text[to - 1]) <= ' ')
    --to;
  return Text.mid(from, to - from);
}

void TrimRightBytes(QByteArray &Text) {
  qsizetype to = Text.size();
  while (to > 0 && uchar(Text[to - 1]) <= ' ')
    --to;
  Text.truncate(to);
}

// Field Index (from 0) of a TAB-separated text, trimmed; empty beyond the last.
QByteArray HeaderColumn(const QByteArray &HeaderText, qsizetype Index) {
  qsizetype from = 0;
  for (qsizetype i = 0; i < Index; ++i) {
    const qsizetype tab = HeaderText.indexOf('\t', from);
    if (tab < 0)
      return {};
    from = tab + 1;
  }
  qsizetype to = HeaderText.indexOf('\t', from);
  if (to < 0)
    to = HeaderText.size();
  return TrimmedBytes(HeaderText.mid(from, to - from));
}

// Moves every cell before Index whose edge was Old to the edge of cell Index.
void MoveEqualEdges(TBunkyTabulky &Cells, qsizetype Index, int Old) {
  for (qsizetype k = Index - 1; k >= 0; --k)
    if (Cells[k].CellX == Old)
      Cells[k].CellX = Cells[Index].CellX;
}

} // namespace

TStylTabulky TStylTabulky::Kopie(const TStylTabulky &AStylTabulky, int AIndexRadku) {
  TStylTabulky copy = AStylTabulky;
  // Qt containers share their data until written to; detaching gives the copy its own widths at
  // once.
  copy.SirkyBunek.detach();
  if (AIndexRadku >= 0)
    copy.IndexRadku = AIndexRadku;
  return copy;
}

int ScaleToPageWidth(int Value) {
  if (!ReportWindow)
    return Value;
  // Example: a page text width of 9601 gives 9600, so 4400 becomes 4400 * 9600 / 8800 = 4800,
  // while 9900 would give 10800 and is capped at 9600. The product is formed in 64 bits so that it
  // cannot overflow.
  const qint64 width = qint64(ReportWindow->PageTextWidthTwips()) - 1;
  return int(std::min(qint64(Value) * width / kReferenceWidth, width));
}

namespace {

// A principles regime keeps its tables as tab-stop paragraphs.
void BeginTable(bool PrinciplesRegime, int HeaderLines) {
  // Neither SirkyBunek nor IndexRadku is touched here; SetCellWidths and KeepRow see to them, so a
  // table begun without those carries both on from before.
  TStylTabulky &st = StylTabulky;
  st.RadekTabulky = ReportStyle.Tabulky && !PrinciplesRegime;
  st.PocetRadkuZahlaviZapati = HeaderLines;
  st.TextZahlaviZapati.clear();
  st.FormatZahlaviZapati.clear();
  st.IndexZahlaviZapati = 0;
  st.TypRadku = HeaderLines >= 1 ? trZahlaviZapati : trRadekTabulky;
  st.PrvniSloupec = 0;
}

void SetCellWidths(const QVector<int> &Widths) {
  StylTabulky.SirkyBunek.clear();
  for (int w : Widths)
    StylTabulky.SirkyBunek.append(ScaleToPageWidth(w));
}

void KeepRow(bool KeepRowIndex) {
  if (!KeepRowIndex)
    StylTabulky.IndexRadku = 0;
}

} // namespace

void BeginReportTableByTabStops(const TDataOddilu &Section, int HeaderLines) {
  BeginTable(IsPrinciplesRegimeInForce(Section), HeaderLines);
}

void BeginReportTable(const TDataOddilu &Section, int HeaderLines, const QVector<int> &Widths) {
  BeginReportTableByTabStops(Section, HeaderLines);
  SetCellWidths(Widths);
}

void BeginReportTableKeepRow(const TDataOddilu &Section, int HeaderLines, const QVector<int> &Widths,
                             bool KeepRowIndex) {
  BeginReportTable(Section, HeaderLines, Widths);
  KeepRow(KeepRowIndex);
}

void EndReportTable() {
  StylTabulky.TypRadku = trNormalniRadek;
  StylTabulky.RadekTabulky = false;
  StylTabulky.PrvniSloupec = 0;
}

// At 96 dpi a pixel is 1440 / 96 = 15 twips: a widest text of 100 pixels needs 1500 + 2 * 70 + 60
// = 1700. Empty input gives 0, which leaves the column at its tab stop.
void FirstColumnHolds(const QStringList &Texts) {
  int widest = 0;
  for (const QString &text : Texts)
    widest = std::max(widest, ReportTextWidth(text));
  // Pixels of the 96-dpi canvas in twips, the cell's gaps on both sides
  // and a little air before the next column.
  StylTabulky.PrvniSloupec = widest > 0 ? widest * 15 + 2 * kCellGap + kAir : 0;
}

// With Position 1700, \tx1200\tx4000 becomes \tx1700\tx4000. A next stop at 1750 leaves the prefix
// unchanged, as it is not beyond 1700 + 60.
QByteArray WidenFirstTabStop(const QByteArray &Prefix, int Position) {
  qsizetype first = -1;
  qsizetype next = -1;
  bool leftStop = true;
  for (qsizetype i = Prefix.indexOf('\\'); i >= 0; i = Prefix.indexOf('\\', i + 1)) {
    // An alignment word counts only before the first \tx, since it belongs to the stop that
    // follows it; a right, centre or decimal first stop is never moved.
    if (ControlWordAt(Prefix, i, "\\tqr") || ControlWordAt(Prefix, i, "\\tqc") || ControlWordAt(Prefix, i, "\\tqdec")) {
      if (first < 0)
        leftStop = false;
    } else if (ControlWordAt(Prefix, i, "\\tx")) {
      if (first >= 0) {
        next = i;
        break;
      }
      first = i;
    }
  }
  if (first < 0 || !leftStop)
    return Prefix;
  const auto stopAt = [&Prefix](qsizetype At, qsizetype &End) {
    End = At + 3;
    while (End < Prefix.size() && IsDigit(Prefix[End]))
      ++End;
    return Prefix.mid(At + 3, End - At - 3).toInt();
  };
  qsizetype end = 0;
  const int stop = stopAt(first, end);
  qsizetype nextEnd = 0;
  if (stop >= Position || (next >= 0 && stopAt(next, nextEnd) <= Position + kAir))
    return Prefix;
  return Prefix.left(first + 3) + QByteArray::number(Position) + Prefix.mid(end);
}

QByteArray CellParagraphFormat(const TBunkaTabulky &Cell) {
  // \pard drops the previous cell's paragraph properties, which would otherwise carry over, so
  // \intbl and the alignment are stated anew for each cell. \fs counts half-points.
  QByteArray r = QByteArrayLiteral("\\pard\\intbl\\f0\\fs") + QByteArray::number(ScaleForFontSize(20));
  switch (Cell.Zarovnani) {
  case paRightJustify:
    r += "\\qr";
    break;
  case paCenter:
    r += "\\qc";
    break;
  case paJustify:
    r += "\\qj";
    break;
  default:
    r += "\\ql";
    break;
  }
  return r;
}

// A trailing TAB yields an empty last field, so column numbers stay in step with the TABs. CR LF
// and a lone CR both become one break.
QVector<QByteArray> SplitHeaderFields(const QByteArray &Text) {
  QVector<QByteArray> fields;
  if (Text.isEmpty())
    return fields;
  QByteArray field;
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const char c = Text[i];
    if (c == '\t') {
      fields.append(field);
      field.clear();
    } else if (c == '\r') {
      field += kFieldLineBreak;
      if (i + 1 < Text.size() && Text[i + 1] == '\n')
        ++i;
    } else {
      field += c;
    }
  }
  fields.append(field);
  return fields;
}

QByteArray JoinHeaderFields(const QVector<QByteArray> &Fields) {
  QByteArray r;
  for (qsizetype i = 0; i < Fields.size(); ++i) {
    if (i > 0)
      r += '\t';
    for (char c : Fields[i]) {
      if (c == kFieldLineBreak)
        r += "\r\n";
      else
        r += c;
    }
  }
  return r;
}

// Example: "Parcela|Cena" followed by "číslo|za m2|celkem", with | for TAB, gives the fields
// "Parcela#7číslo", "Cena#7za m2" and "#7celkem". The counters change first because the padding of
// a new column depends on the number of this line.
void AppendHeaderLine(const QByteArray &Line) {
  TStylTabulky &st = StylTabulky;
  --st.PocetRadkuZahlaviZapati;
  ++st.IndexZahlaviZapati;
  QVector<QByteArray> fields = SplitHeaderFields(st.TextZahlaviZapati);
  const QVector<QByteArray> added = SplitHeaderFields(Line);
  for (qsizetype i = 0; i < added.size(); ++i) {
    if (i < fields.size())
      fields[i] += kFieldLineBreak + added[i];
    else if (added[i] == "}")
      fields.append(added[i]);
    else
      // A column that starts below the first header line keeps its text on
      // the line it was written on.
      fields.append(QByteArray(std::max(st.IndexZahlaviZapati - 1, 0), kFieldLineBreak) + added[i]);
  }
  if (st.PocetRadkuZahlaviZapati == 0)
    for (QByteArray &f : fields)
      TrimRightBytes(f);
  st.TextZahlaviZapati = JoinHeaderFields(fields);
}

// Works in stages whose order matters: tab stops become cells, columns without header text are
// merged into the used cell before them, the first column is widened, and last the text cells
// before number columns are narrowed. The merging must see the edges before narrowing, because it
// recognises cells that belong together by their equal edges.
TBunkyTabulky RozeberBunkyTabulky(const QByteArray &Prefix, const QByteArray &HeaderText) {
  TBunkyTabulky cells;
  // Carries the alignment of the column being read from one tab stop to the next.
  TBunkaTabulky cell;
  bool rightTab = false;

  qsizetype i = Prefix.indexOf('\\');
  while (i >= 0 && i < Prefix.size()) {
    qsizetype next = i + 1;
    if (ControlWordAt(Prefix, i, "\\ql")) {
      cell.Zarovnani = paLeftJustify;
      next = i + 3;
    } else if (ControlWordAt(Prefix, i, "\\qr")) {
      cell.Zarovnani = paRightJustify;
      next = i + 3;
    } else if (ControlWordAt(Prefix, i, "\\qc")) {
      cell.Zarovnani = paCenter;
      next = i + 3;
    } else if (ControlWordAt(Prefix, i, "\\qj")) {
      cell.Zarovnani = paJustify;
      next = i + 3;
    } else if (ControlWordAt(Prefix, i, "\\tqr")) {
      rightTab = true;
      next = i + 4;
    } else if (ControlWordAt(Prefix, i, "\\tqc")) {
      rightTab = false;
      next = i + 4;
    } else if (ControlWordAt(Prefix, i, "\\tqdec")) {
      rightTab = true;
      next = i + 6;
    } else if (ControlWordAt(Prefix, i, "\\tx")) {
      const qsizetype from = i + 3;
      qsizetype to = from;
      while (to < Prefix.size() && (Prefix[to] == '-' || IsDigit(Prefix[to])))
        ++to;
      bool ok = false;
      const int stop = Prefix.mid(from, to - from).toInt(&ok);
      next = to;
      const bool rightAligned = cell.Zarovnani == paRightJustify;
      TBunkaTabulky added = cell;
      added.CellX = ok ? stop : 0;
      // A left stop after a right-aligned column adds no cell, since the number's cell already
      // ends at its own right stop; it only starts the next, left-aligned column.
      if (rightTab == rightAligned) {
        cells.append(added);
      } else if (rightTab) {
        // The text before a right tab stop fills a cell that ends where the
        // number column begins; the number column is right-aligned.
        added.Dopocitana = true;
        cells.append(added);
        added.Dopocitana = false;
        added.Zarovnani = paRightJustify;
        cells.append(added);
      }
      cell.Zarovnani = rightTab ? paRightJustify : paLeftJustify;
      rightTab = false;
    }
    i = Prefix.indexOf('\\', next);
  }
  // The text after the last stop needs a cell up to the full width. After a right stop that text
  // is the number, whose cell exists already.
  if (cell.Zarovnani != paRightJustify || cells.isEmpty()) {
    // Without a cell a row would be invalid RTF; a right-aligned paragraph
    // without tab stops therefore also gets the full-width cell.
    cell.CellX = ScaleToPageWidth(kReferenceWidth);
    cells.append(cell);
  }

  bool anyColumn = false;
  for (qsizetype c = 0; c < cells.size(); ++c) {
    const QByteArray column = HeaderColumn(HeaderText, c);
    if (!column.isEmpty() && column != "}") {
      anyColumn = true;
      continue;
    }
    // Example: with edges 2000, 5000 and 8800 and no header over the second column, the first cell
    // grows from 2000 to 5000. Unused cells in between take the new edge too, and so do earlier
    // cells that shared the used cell's old edge.
    cells[c].Pouzita = false;
    const int newEdge = cells[c].CellX;
    for (qsizetype k = c - 1; k >= 0; --k) {
      const int old = cells[k].CellX;
      cells[k].CellX = newEdge;
      if (cells[k].Pouzita) {
        MoveEqualEdges(cells, k, old);
        break;
      }
    }
  }
  // Without header text the loop has moved the first cell's edge out to the last one, so the row
  // becomes a single wide cell.
  if (!anyColumn)
    cells[0].Pouzita = true;

  // Parcel numbers stay whole: the first column reaches as far as they need.
  const int prvni = StylTabulky.PrvniSloupec;
  // A first cell marked Dopocitana is left out, as its edge is still to be reduced below.
  if (prvni > 0 && cells.size() > 1 && cells[0].Pouzita && !cells[0].Dopocitana && cells[0].CellX < prvni &&
      cells[1].CellX > prvni + kAir)
    cells[0].CellX = prvni;

  // Widths are used up from left to right, one for each text cell split off at a right stop, even
  // an unused one; a number column directly after another takes none. With edge 5000 and width
  // 1200 the text ends at 3800 and the number fills 3800 to 5000.
  qsizetype width = 0;
  for (qsizetype c = 0; c < cells.size() && width < StylTabulky.SirkyBunek.size(); ++c) {
    if (!cells[c].Dopocitana)
      continue;
    const int old = cells[c].CellX;
    cells[c].CellX -= StylTabulky.SirkyBunek[width++];
    MoveEqualEdges(cells, c, old);
  }
  return cells;
}

bool BeginTableLine(QByteArray &Text, QByteArray &Prefix, TBunkyTabulky &Cells) {
  TStylTabulky &st = StylTabulky;
  if (st.TypRadku == trZahlaviZapati) {
    // The first header line's prefix is kept for later rows that come without one of their own.
    if (st.FormatZahlaviZapati.isEmpty())
      st.FormatZahlaviZapati = Prefix;
    if (st.PocetRadkuZahlaviZapati > 0)
      AppendHeaderLine(Text);
    // With two header lines the first call returns false and the second goes on, writing the
    // stacked text as one row.
    if (st.PocetRadkuZahlaviZapati != 0)
      return false;
    Text = st.TextZahlaviZapati;
  }
  if (Prefix.isEmpty())
    Prefix = st.FormatZahlaviZapati;
  Cells = RozeberBunkyTabulky(Prefix, st.TextZahlaviZapati);

  // Read before the increment below, so a table starting at index 0 has its header in rcLichyRadek
  // and the next row in rcSudyRadek.
  const QByteArray shading =
      QByteArray::number(ReportColourIndexes[st.IndexRadku % 2 == 0 ? rcLichyRadek : rcSudyRadek]);
  const QByteArray border = QByteArray::number(ReportColourIndexes[rcRamecekTabulky]);
  QByteArray row = kTableRowDefinition;
  qsizetype first = -1;
  for (qsizetype k = 0; k < Cells.size(); ++k) {
    const TBunkaTabulky &c = Cells.at(k);
    // An unused cell gets no \cellx; the used cell before it already reaches over its width.
    if (!c.Pouzita)
      continue;
    if (first < 0)
      first = k;
    row += "\\clcbpat" + shading;
    if (c.LevyOkraj)
      row += "\\clbrdrl\\brdrw10\\brdrs\\brdrcf" + border + ' ';
    row += "\\clbrdrt\\brdrw10\\brdrs\\brdrcf" + border + ' ';
    if (c.PravyOkraj)
      row += "\\clbrdrr\\brdrw10\\brdrs\\brdrcf" + border + ' ';
    row += "\\clbrdrb\\brdrw10\\brdrs\\brdrcf" + border + " \\cellx" + QByteArray::number(c.CellX);
  }
  st.TypRadku = trRadekTabulky;
  ++st.IndexRadku;
  if (first >= 0)
    row += CellParagraphFormat(Cells.at(first)) + ' ';
  Prefix = row;
  return true;
}

QByteArray NextTableCell(const TBunkyTabulky &Cells, int Cell, int &ClosedCells) {
  // A TAB into an unused or nonexistent column stays in the current cell.
  if (Cell < 0 || Cell + 1 >= Cells.size() || !Cells[Cell + 1].Pouzita)
    return {};
  // Columns before the first used cell lie inside it (it starts at the row's
  // left edge), so their TABs do not leave it.
  bool inUsedCell = false;
  for (int k = 0; k <= Cell && !inUsedCell; ++k)
    inUsedCell = Cells[k].Pouzita;
  // Example: if only the second and third columns are used, the TAB at Cell 0 writes nothing and
  // the one at Cell 1 closes a cell.
  if (!inUsedCell)
    return {};
  ++ClosedCells;
  return QByteArrayLiteral("\\cell") + CellParagraphFormat(Cells[Cell + 1]);
}

QByteArray EndTableRow(const TBunkyTabulky &Cells, int ClosedCells) {
  // RTF wants one \cell for each \cellx written. With four used cells and one closed by a TAB,
  // three more are added, so short lines still give a complete row.
  const auto used = std::count_if(Cells.begin(), Cells.end(), [](const TBunkaTabulky &c) { return c.Pouzita; });
  QByteArray r;
  for (qsizetype k = ClosedCells; k < used; ++k)
    r += "\\cell ";
  r += "\\row\\pard ";
  return r;
}
