/*
 * Turns the itemised adjustments stored for table rows into numbered footnotes and the blocks that
 * explain them. RegisterAdjustmentReasons reads a row's grid and either finds an equal group in
 * the caller's list or appends a new one; the mark and the block both take their number from that
 * group. A writer therefore registers all rows of a table before it writes the blocks, and starts
 * the next table with a cleared list.
 */
#include "engine/report/uDuvodyUprav.h"

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSeznamy.h"

namespace {

using namespace ReportNotation;

using L = TTabulkaUpravyRozvrzeni;
constexpr int kValueColumnWidth = 800;

TVAIOEngine &Engine() { return DM->IOEngine; }

} // namespace

void ClearAdjustmentReasons(TSeznamUpravy &List) { List.clear(); }

int RegisterAdjustmentReasons(int GridIdent, TSeznamUpravy &List, int Row, double ExpectedTotal, int BaseIdent,
                              bool CheckTotal) {
  TVAIOEngine &engine = Engine();
  // Without a grid the row is its own id (the one list of an item).
  const int rowId = GridIdent < 0 ? Row : engine.ReadInteger(GridIdent, Row, -1, Row);
  // Each row has its own stored list: with BaseIdent 5000, row id 3 is read from 5003.
  const int ident = BaseIdent + rowId;
  // The count includes the header row, so n = 2 means one adjustment. That one is listed only when
  // it has an item number.
  const int n = StoredListCount(engine, ident, 0);
  // A single adjustment without an item number is the plain total itself.
  if (n < 3 && engine.ReadText(ident, QString(), L::kSloupecCislo, 1).isEmpty())
    return -1;
  // A grid with its header row only has nothing to list.
  if (n < 2)
    return -1;

  // Element 0 stays empty for the header row, so the indexes match the stored grid and the readers
  // of a group start at 1.
  QVector<TAdjustmentReasonRow> rows(n);
  double sum = 0;
  for (int r = 1; r < n; ++r) {
    TAdjustmentReasonRow &row = rows[r];
    row.CisloPolozky = engine.ReadText(ident, QString(), L::kSloupecCislo, r);
    row.DuvodUpravy = engine.ReadText(ident, QString(), L::kSloupecDuvod, r);
    row.Uprava = engine.ReadDouble(ident, 0.0, L::kSloupecUprava, r);
    row.OduvodneniUpravy = engine.ReadString(ident, QByteArray(), L::kSloupecZduvodneni, r);
    sum += row.Uprava;
  }
  // Items of 5 and -2 sum to 3; when the table shows 4 for the row, the list does not explain that
  // total and the row gets no footnote.
  if (CheckTotal && FloatsDiffer(sum, ExpectedTotal))
    return -1;

  for (const TAdjustmentReasonGroup &group : List)
    if (group.Upravy == rows)
      return group.Index;
  // Groups are only appended, so the number is the position plus one and marks already written
  // stay valid.
  List.append(TAdjustmentReasonGroup{int(List.size()) + 1, rows});
  return List.last().Index;
}

QString GetAdjustmentFootnoteMark(int GridIdent, TSeznamUpravy &List, int Row, double ExpectedTotal, int BaseIdent) {
  const int index = RegisterAdjustmentReasons(GridIdent, List, Row, ExpectedTotal, BaseIdent, true);
  return index >= 1 ? QStringLiteral("{H ") + QString::number(index) + QStringLiteral(")}") : QString();
}

QString FormatAdjustmentValue(double Value, std::uint8_t ValueMode) {
  if (ValueMode == kAdjustmentPercent)
    return FormatNumber(2, true, 0, Value) + U(7, CurrentSection());
  return FormatNumber(2, true, 2, Value);
}

void WriteAdjustmentReasons(const TDataOddilu &Section, const TSeznamUpravy &List, bool Unnumbered,
                            std::uint8_t ValueMode, bool WriteTotal) {
  for (const TAdjustmentReasonGroup &group : List) {
    const QString heading =
        Unnumbered ? QStringLiteral("{UDůvody úpravy}")
                   : QStringLiteral("{H") + QString::number(group.Index) + QStringLiteral(")} {Udůvody úpravy}");
    BeginReportTableKeepRow(Section, 2, {}, false);
    Line(heading, kParPriceLine);
    Line(QString(), QByteArray());
    BeginReportTableKeepRow(Section, 1, {kValueColumnWidth}, true);

    long double total = 0;
    for (qsizetype r = 1; r < group.Upravy.size(); ++r) {
      const TAdjustmentReasonRow &row = group.Upravy[r];
      Line(EscapeMarkupText(row.CisloPolozky) + QChar(0x00a0) + EscapeMarkupText(row.DuvodUpravy) +
               QStringLiteral("\t{M") + PlusSignIfPositive(row.Uprava) + FormatAdjustmentValue(row.Uprava, ValueMode) +
               QLatin1Char('}'),
           kParPriceLine);
      if (!row.OduvodneniUpravy.isEmpty()) {
        // The justification was kept in its stored form for the comparison of rows and is unpacked
        // only here.
        QByteArray text;
        DecompressText(row.OduvodneniUpravy, text);
        WriteUserRichText(text, true);
      }
      total += row.Uprava;
    }

    if (WriteTotal) {
      BeginReportTable(Section, 2, {kValueColumnWidth});
      Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
      Line(QStringLiteral("Celkem\t{M") + FormatAdjustmentValue(double(total), ValueMode) + QStringLiteral("}\t"),
           kParPriceLine);
    }
    EndReportTable();
    Line(QString(), kParStandard);
  }
}

// GroupPosition counts from 0 while footnotes count from 1: footnote 1 is at position 0.
double SumAdjustmentPercents(const TSeznamUpravy &List, int GroupPosition) {
  if (GroupPosition < 0 || GroupPosition >= List.size())
    return 0;
  long double sum = 0;
  const QVector<TAdjustmentReasonRow> &rows = List[GroupPosition].Upravy;
  for (qsizetype r = 1; r < rows.size(); ++r)
    sum += rows[r].Uprava;
  return double(sum);
}
