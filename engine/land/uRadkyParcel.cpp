/*
 * Shared pieces from which the land writers build their parcel tables and the lines under them.
 * Rows come from the stored grid, are escaped and printed, and their rounded areas and prices are
 * summed for the closing line. One path prices all parcels at a single unit price; another treats
 * a parcel on its own, with its start, header, notes and price written by separate functions.
 * TParcelTotals carries the sums from row to row for writers that print their own rows. Output
 * goes to the report being written, so the order of calls is the order on the page.
 */
#include "engine/land/uRadkyParcel.h"

#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

using namespace ReportNotation;

namespace {

// A functional unit larger than this is reduced.
constexpr double kReductionArea = 1000;
// The three constants belong together: at 1000 m2 the formula gives (0.8 x 1000 + 200) / 1000 = 1,
// so the price does not jump where the reduction starts. Changing one alone would break that.
constexpr double kReductionFactor = 0.8;
constexpr double kReductionBase = 200;

} // namespace

// Row 0 is passed over, and so are rows with an empty column 2, which holds the area. A row with a
// written area of 0 is kept. Callers get grid row numbers, which may have gaps.
QVector<int> ParcelRows(int GridIdent) {
  TVAIOEngine &e = DM->IOEngine;
  QVector<int> rows;
  const int count = StoredListCount(e, GridIdent, 0);
  for (int r = 1; r < count; ++r)
    if (!e.ReadText(GridIdent, QString(), 2, r).isEmpty())
      rows.append(r);
  return rows;
}

// A Row of 0 or more handles that row alone; a negative one takes all rows from 1 on, including
// those without an area.
void KeepParcelNumbersWhole(int GridIdent, int Row) {
  TVAIOEngine &e = DM->IOEngine;
  QStringList numbers;
  const int from = Row >= 0 ? Row : 1;
  const int to = Row >= 0 ? Row + 1 : StoredListCount(e, GridIdent, 0);
  for (int r = from; r < to; ++r)
    numbers.append(e.ReadText(GridIdent, QString(), 0, r));
  FirstColumnHolds(numbers);
}

void WriteParcelTableTotal(double TotalArea, double TotalPrice, int AreaMinDecimals, const QByteArray &After) {
  BeginReportTableKeepRow(CurrentSection(), 2, {1600}, true);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Celkem\t{M") + N(TotalArea, 2, AreaMinDecimals) + QStringLiteral("}\t{B") + M(TotalPrice, 2) +
           QStringLiteral("}\t"),
       "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  EndReportTable();
  Line(QString(), After.isEmpty() ? QByteArray(kParStandard) : After);
}

double WriteParcelsAtUnitPrice(double UnitPrice, double &TotalArea, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  BeginReportTableKeepRow(Section, 2, {1600}, false);
  KeepParcelNumbersWhole(kBuildingLandParcelTableIdent);
  Line(QStringLiteral("Pol.\tpopis\tvýměra\tcena\t"), "\\pard\\tx600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\tpozemku ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\tpozemku ") +
       UB(kUnitCrowns, Section) + QStringLiteral("\t}"));
  double total = 0;
  // Overwritten, not added to: the caller gets the area of this table alone. With no usable rows
  // both totals stay 0 and the table still gets its header and total.
  TotalArea = 0;
  for (int r : ParcelRows(kBuildingLandParcelTableIdent)) {
    const double a = RoundToDecimals(2, e.ReadDouble(kBuildingLandParcelTableIdent, 0, 2, r));
    const double price = RoundToDecimals(2, UnitPrice * a);
    Line(EscapeMarkupText(e.ReadText(kBuildingLandParcelTableIdent, QString(), 0, r)) + u'\t' +
         WrapTextOnce(EscapeMarkupText(e.ReadText(kBuildingLandParcelTableIdent, QString(), 1, r)), 40, 1) +
         QStringLiteral("\t{M") + N(a, 2, 0) + QStringLiteral("}\t{B") + M(price, 2) + QStringLiteral("}\t"));
    TotalArea += a;
    total += price;
  }
  WriteParcelTableTotal(TotalArea, total);
  return total;
}

// For 2000 m2 the result is (0.8 x 2000 + 200) / 2000 = 0.9. Factor is the matching piece of text
// for the caller's own formula, empty when nothing is reduced so that it can be appended in either
// case.
double WriteReductionCoefficient(double Vp, QString &Factor, const TDataOddilu &Section) {
  Factor.clear();
  // Up to the limit nothing is printed. The test also keeps an area of 0 from reaching the
  // division.
  if (Vp <= kReductionArea)
    return 1;
  const int precision = CalcPrecision;
  const double r = RoundToDecimals(precision, (kReductionFactor * Vp + kReductionBase) / Vp);
  // The 200 is written out in this text and has to follow kReductionBase.
  Line(QStringLiteral("R = (200 + ") + N(kReductionFactor, 1, 2) + QStringLiteral(" x ") + N(Vp, 2, 2) +
       U(kUnitSquareMetre, Section) + QStringLiteral(") / ") + N(Vp, 2, 2) + U(kUnitSquareMetre, Section) +
       QStringLiteral(" = {B") + N(r, precision, 2) + QStringLiteral("}\tredukční koeficient"));
  Line(QString());
  Factor = QStringLiteral(" x ") + N(r, precision, 2);
  return r;
}

void WriteMinimumPriceNote(double Minimum, const TDataOddilu &Section) {
  Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(Minimum, 2) +
       U(kUnitPerSquareMetre, Section) + QStringLiteral("\r"));
}

// Line holds the columns before the price, ending where the price is to go. The amounts are added
// as passed, so they should already be rounded for the total to match the printed rows.
void TParcelTotals::WriteRow(const QString &Line, double RowArea, double RowPrice, bool RowRaised,
                             const QString &MinimumMark) {
  QString text = Line + QStringLiteral("{B") + M(RowPrice, 2) + QStringLiteral("}\t");
  if (RowRaised)
    text += MinimumMark;
  // Qualified because the parameter Line hides the function of the same name.
  ReportNotation::Line(text);
  Area += RowArea;
  Price += RowPrice;
  // Once set it stays set, so one raised row is enough for the note under the table.
  Raised = Raised || RowRaised;
}

void TParcelTotals::WriteTotal(double Minimum, const TDataOddilu &Section) const {
  WriteParcelTableTotal(Area, Price);
  // The note explains the mark of all raised rows, so it is written once, after the total.
  if (Raised)
    WriteMinimumPriceNote(Minimum, Section);
}

QString SignedPercent(double Value, int Decimals) { return PlusSignIfPositive(Value) + N(Value, Decimals, 0); }

// The division by 100 moves the percentage two places, so two more decimals than CalcPrecision are
// kept: -12.5 % becomes 0.875.
double AdjustmentFactor(double Percent) { return RoundToDecimals(CalcPrecision + 2, (100 + Percent) / 100); }

// The stored texts are escaped so that characters in them are not read as markup. The result ends
// with a tab, ready for the next column.
QString ParcelRowStart(int Grid, int Row) {
  TVAIOEngine &e = DM->IOEngine;
  return EscapeMarkupText(e.ReadText(Grid, QString(), 0, Row)) + QLatin1Char('\t') +
         WrapTextOnce(EscapeMarkupText(e.ReadText(Grid, QString(), 1, Row)), 18, 1) + QLatin1Char('\t');
}

// A price missing from the grid reads as 0, which yields no note.
TOwnParcelStart StartOwnParcel(int Position, int Row, int ZcColumn, int NotesColumn, const TDataOddilu &Section) {
  TOwnParcelStart s;
  ClearAdjustmentReasons(s.Reasons);
  ClearFootnotes(s.Notes);
  s.Line = ParcelRowStart(kBuildingLandParcelTableIdent, Row);
  s.Zc = DM->IOEngine.ReadDouble(kBuildingLandParcelTableIdent, 0.0, ZcColumn, Row);
  CheckBuildingPlotBasePrice(Position, s.Zc, Section);
  // The mark is dropped because the parcel has a single price cell; the call is made for the note
  // it may add to s.Notes.
  QString unusedMark;
  FootnoteForAdjustedCell(kBuildingLandParcelTableIdent, s.Notes, Row, s.Zc, QLatin1Char('a'), NotesColumn, unusedMark);
  return s;
}

// Both lines must keep the same number of tabs as the layout has stops, or labels and units drift
// apart. The two variants differ only in the heading of the last column.
void WriteOwnParcelHeader(const QString &Label1, const QString &Unit1, const QString &Label2, const QString &Unit2,
                          bool StateProperty, const TDataOddilu &Section) {
  const char *layout = "\\pard\\tx600\\tqr\\tx5000\\tqr\\tx5200\\tqr\\tx6000\\tqr\\tx6200\\tqr\\tx7000"
                       "\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
  const QString columns = QStringLiteral("\tZC\t\t") + Label1 + QStringLiteral("\t\t") + Label2;
  const QString units = QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t\t") +
                        Unit1 + QStringLiteral("\t\t") + Unit2 + QStringLiteral("\t\t");
  if (StateProperty) {
    Line(QStringLiteral("pol.\tpopis") + columns + QStringLiteral("\t\tvýměra pozemku"), layout);
    Line(units + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
    return;
  }
  Line(QStringLiteral("Pol.\tpopis") + columns + QStringLiteral("\t\tvýměra\t"), layout);
  Line(units + QStringLiteral("pozemku ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
}

void WriteOwnParcelNotes(const TSeznamUpravy &Reasons, const TSeznamPoznamky &Notes) {
  WriteAdjustmentReasons(CurrentSection(), Reasons, false, kAdjustmentPercent, false);
  Line(QString());
  // StartOwnParcel records at most one note, so the first is the only one, and its text is printed
  // without a label.
  if (!Notes.isEmpty())
    Line(Notes.first().Text + QLatin1Char('\r'), kParPriceLine);
}

// Zcu is multiplied as passed but printed with CalcPrecision decimals, so the caller should round
// it first for the printed calculation to add up. The returned price is the rounded one shown.
double WriteOwnParcelPrice(double Zcu, double Area, const TDataOddilu &Section) {
  const double price = RoundToDecimals(2, Zcu * Area);
  Line(QStringLiteral("Cena pozemku\t") + M(Zcu, CalcPrecision) + U(kUnitPerSquareMetre, Section) +
           QStringLiteral(" x ") + N(Area, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") +
           M(price, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
       kParPriceLine);
  return price;
}
