/*
 * Prices the parcels of a building plot and writes the derivation into the report. One routine,
 * PriceBuildingPlot, serves both the official and the state-property valuation; a flag passed down
 * to the heading, the table header and the parcel step picks the wording, the layout and the
 * formula writer. It opens the item, asks the decree rules which columns the paragraph uses,
 * prices the filled rows one after another, adds them up and applies the ownership share. The
 * official route also resets, fills and closes the LastPlot record around the rows and obeys
 * WaterWorkLandCoefficient.
 */
#include "engine/land/uStavebniPozemek.h"

#include "engine/land/uStavPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uZCUPozemku.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <optional>

// Read afresh for each parcel. Active alone already drops the paragraph's minimum price; the
// multiplication also needs a Value other than 0.
TWaterWorkLandCoefficient WaterWorkLandCoefficient;

namespace {

using namespace ReportNotation;

using L = TStavebniRozvrzeni;
constexpr int kParcels = L::Pozemky.Ident;
constexpr int kColumnNumber = L::kSloupecCislo;
constexpr int kColumnDescription = L::kSloupecPopis;
constexpr int kColumnBasePrice = L::kSloupecCena;
constexpr int kColumnAdjustment1 = L::kSloupecUprava1;
constexpr int kColumnAdjustment2 = L::kSloupecUprava2;
constexpr int kColumnAdjustment3 = L::kSloupecUprava3;
constexpr int kColumnArea = L::kSloupecVymera;
constexpr double kWaterWorkCap = 7.0;

const QByteArray kHeadingParagraph = QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
// A parcel row uses these nine stops in order: description, base price and its gap, a value and a
// mark for each of the two adjustments, the area and the row's end. One tab more or less shifts
// the cells after it, so unused columns are written as bare tabs.
const QByteArray kTableParagraph =
    QByteArrayLiteral("\\pard\\tx600\\tqr\\tx5000\\tqr\\tx5200\\tqr\\tx6000\\tqr\\tx6200\\tqr\\tx7000\\tqr\\tx7200"
                      "\\tqr\\tx8600\\tqr\\tx8800\\f0 ");

TVAIOEngine &Engine() { return DM->IOEngine; }

// Under a state-property procedure the official writer cites the article of
// the procedures with the paragraph of the decree put into it.
QString HeadingLine(const QString &Paragraph, bool StateProperty, const TDataOddilu &Section) {
  if (StateProperty || (IsDecreeAtLeast(Section, kDecree178of1994) && !HasStatePropertyRegime(Section)))
    return QStringLiteral("Výpočet ceny stavebního pozemku podle {G") + Paragraph + QStringLiteral("}.\r");
  if (IsDecreeEarlierThan(Section, kDecree178of1994))
    return QStringLiteral("Výpočet ceny pozemku podle {G") + Paragraph + QStringLiteral("}.\r");
  // The general reference is searched for the first four characters of Paragraph, and that piece
  // is swapped for the whole of it: with "§ 28 odst. 2" the piece "§ 28" grows by its subsection
  // while the rest stays. When it is not found, the reference is cited unchanged.
  QString reference = GetParagraphNumber(Section, kBuildingLandKind);
  const qsizetype at = reference.indexOf(Paragraph.left(4));
  if (at >= 0)
    reference.replace(at, Paragraph.left(4).size(), Paragraph);
  return QStringLiteral("Výpočet ceny stavebního pozemku podle {G") + GetLegalReferencePrefix(Section) + reference +
         QStringLiteral("}.\r");
}

// The oldest decrees price some paragraphs without a base price per m2.
bool BasePriceColumnShown(int Code, const TDataOddilu &Section) {
  // The answer affects only what is printed, here the column and the note of a derived price; the
  // base price is read, checked and used in the formula either way.
  if (IsDecreeAtLeast(Section, kDecree393of1991) && IsDecreeEarlierThan(Section, kDecree178of1994))
    return Code < 3;
  if (IsDecreeEarlierThan(Section, kDecree393of1991))
    return Code == 0 || Code == 1 || Code == 5;
  return true;
}

QString SignedPercent(double Value) { return PlusSignIfPositive(Value) + N(Value, CalcPrecision, 0); }

// -15 gives (100 - 15) / 100 = 0.85. A percentage rounded to CalcPrecision decimals needs two more
// after the division, so this rounding drops none of its digits.
double Coefficient(double Percent) { return RoundToDecimals(CalcPrecision + 2, (100 + Percent) / 100); }

// From 456/2008 the deductions of items 3.4 and 3.5 of paragraphs 20 to 22
// have a floor: the first such item of the row's reasons sets it.
std::optional<double> DeductionFloor(const TSeznamUpravy &Reasons, int Footnote, const TDataOddilu &Section) {
  // The group is matched by the footnote number given to the row, so reasons under another
  // footnote do not count. The search ends at the first item 3.4 or 3.5; no value means that no
  // floor applies.
  for (const TAdjustmentReasonGroup &group : Reasons) {
    if (group.Index != Footnote)
      continue;
    for (const TAdjustmentReasonRow &row : group.Upravy)
      if (row.CisloPolozky == QLatin1String("3.4") || row.CisloPolozky == QLatin1String("3.5"))
        return MaximumLandDeductionPercent(row.CisloPolozky, row.DuvodUpravy, Section);
  }
  return std::nullopt;
}

// The columns the paragraph uses. Adjust2 and Adjust3 are two forms of the second adjustment and
// share one printed column. UsesKi and UsesKp only decide whether the check for an unset
// coefficient is made; both coefficients go into the formula call regardless.
struct TColumns {
  bool BasePrice = true;
  bool Adjust1 = false;
  bool Adjust2 = false;
  bool Adjust3 = false;
  bool UsesKi = false;
  bool UsesKp = false;
};

void WriteTableHeader(const TColumns &C, bool StateProperty, const TDataOddilu &Section) {
  const QString adjust1 = C.Adjust1 ? QStringLiteral("úprava") : QString();
  const QString unit1 = C.Adjust1 ? UB(kUnitPercent, Section) : QString();
  const bool second = C.Adjust2 || C.Adjust3;
  const QString adjust2 = second ? QStringLiteral("úprava") : QString();
  const QString unit2 = second ? UB(kUnitPercent, Section) : QString();
  if (StateProperty) {
    Line(QStringLiteral("pol.\tpopis\tZC\t\t") + adjust1 + QStringLiteral("\t\t") + adjust2 +
             QStringLiteral("\t\tvýměra pozemku"),
         kTableParagraph);
    Line(QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t\t") + unit1 +
         QStringLiteral("\t\t") + unit2 + QStringLiteral("\t\t") + UB(kUnitSquareMetre, Section) +
         QStringLiteral("\t}"));
    return;
  }
  const QString basePrice = C.BasePrice ? QStringLiteral("ZC") : QString();
  const QString basePriceUnit = C.BasePrice ? UB(kUnitPerSquareMetre, Section) : QString();
  Line(QStringLiteral("Pol.\tpopis\t") + basePrice + QStringLiteral("\t\t") + adjust1 + QStringLiteral("\t\t") +
           adjust2 + QStringLiteral("\t\tvýměra\t"),
       kTableParagraph);
  Line(QStringLiteral("{Učíslo\t\t") + basePriceUnit + QStringLiteral("\t\t") + unit1 + QStringLiteral("\t\t") + unit2 +
       QStringLiteral("\t\tpozemku ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
}

// Parcels counts the rows really priced, not the stored ones, because it decides about the
// separators and the total line.
struct TPlotState {
  int Parcels = 0;
  double Total = 0;
};

// One parcel: its table, reasons and notes, ZCU and its price line.
double PriceParcel(int Position, int Row, int Code, const TColumns &C, bool StateProperty, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  if (!StateProperty) {
    BeginReportTableKeepRow(Section, 2, {1000}, false);
    KeepParcelNumbersWhole(kParcels, Row);
  }
  WriteTableHeader(C, StateProperty, Section);

  // Both adjustments of the row enter their reasons in this one list, and the texts are written
  // from it after the row, so the marks and the explanations below belong together.
  TSeznamUpravy reasons;
  TSeznamPoznamky notes;
  ClearAdjustmentReasons(reasons);
  ClearFootnotes(notes);

  QString line = EscapeMarkupText(e.ReadText(kParcels, QString(), kColumnNumber, Row)) + QLatin1Char('\t') +
                 WrapTextOnce(EscapeMarkupText(e.ReadText(kParcels, QString(), kColumnDescription, Row)), 18, 1) +
                 QLatin1Char('\t');

  const double zc = e.ReadDouble(kParcels, 0.0, kColumnBasePrice, Row);
  CheckBuildingPlotBasePrice(Position, zc, Section);
  if (StateProperty)
    line += QStringLiteral("{M") + N(zc, 2, 2) + QStringLiteral("}\t\t");
  else if (C.BasePrice)
    line += QStringLiteral("{M") + M(zc, 2) + QStringLiteral("}\t\t");
  else
    line += QStringLiteral("\t\t");
  // The derived base price has its note under the table; no mark in the row.
  QString unusedMark;
  FootnoteForAdjustedCell(kParcels, notes, Row, zc, QLatin1Char('a'), 0, unusedMark);

  double k1 = 1;
  if (C.Adjust1) {
    const double p1 = RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, kColumnAdjustment1, Row));
    k1 = Coefficient(p1);
    line += QStringLiteral("{M") + SignedPercent(p1) + QStringLiteral("}\t") +
            GetAdjustmentFootnoteMark(kParcels, reasons, Row, p1, L::Upravy1.Ident) + QLatin1Char('\t');
  } else {
    line += QStringLiteral("\t\t");
  }

  if (C.Adjust2 && C.Adjust3)
    WarnBothSecondAdjustmentForms(Position);
  double k2 = 1;
  bool capped = false;
  if (C.Adjust2 || C.Adjust3) {
    // With both forms set the warning above is given and the Adjust2 form still wins; its value
    // column and its reasons list are picked as a pair.
    const int column = C.Adjust2 ? kColumnAdjustment2 : kColumnAdjustment3;
    const int base = C.Adjust2 ? L::Upravy2.Ident : L::Upravy3.Ident;
    double p2 = RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, column, Row));
    QString marks;
    if (StateProperty) {
      marks = GetAdjustmentFootnoteMark(kParcels, reasons, Row, p2, base);
    } else {
      // The official route needs the footnote number itself to look up the deduction floor. A
      // negative number stands for no footnote, so no mark is printed.
      const int footnote = RegisterAdjustmentReasons(kParcels, reasons, Row, p2, base, true);
      const QString mark =
          footnote >= 0 ? QStringLiteral("{H") + QString::number(footnote) + QStringLiteral(")}") : QString();
      QString capMark;
      if (IsDecreeAtLeast(Section, kDecree456of2008) && (Code == 20 || Code == 21 || Code == 22)) {
        const std::optional<double> floor = DeductionFloor(reasons, footnote, Section);
        // With a floor of -30 an entered -40 becomes -30, the factor 0.70, and the row gets the
        // mark a) explained under the table. This has to happen before k2 is worked out and the
        // percentage printed.
        if (floor && p2 < *floor) {
          p2 = *floor;
          capped = true;
          capMark = QStringLiteral("{H a)}");
        }
      }
      marks = capMark + QLatin1Char(' ') + mark;
    }
    k2 = Coefficient(p2);
    line += QStringLiteral("{M") + SignedPercent(p2) + QStringLiteral("}\t") + marks + QLatin1Char('\t');
  } else {
    line += QStringLiteral("\t\t");
  }

  // Rounded before use, so the area printed, recorded and multiplied is the same figure.
  const double area = RoundToDecimals(2, e.ReadDouble(kParcels, 0.0, kColumnArea, Row));
  // The vegetation on the plot is valued by the plot's area and unit price.
  if (!StateProperty)
    RecordPlotParcel(zc, area);
  line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t");
  Line(line);
  if (!StateProperty)
    EndReportTable();

  if (StateProperty) {
    Line(QString());
    WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
    Line(QString());
    if (!notes.isEmpty())
      Line(notes.first().Text + QLatin1Char('\r'), kParPriceLine);
  } else {
    Line(QString(), kParStandard);
    if (capped)
      Line(QStringLiteral("{Ha)} byla uplatněna maximální výše srážek\r"));
    WriteAdjustmentReasons(Section, reasons, false, kAdjustmentPercent, false);
    if (!ReportStyle.Tabulky)
      Line(QString());
    if (C.BasePrice && !notes.isEmpty())
      Line(notes.first().Text + QLatin1Char('\r'), kParPriceLine);
  }

  const int code = ReadFieldInteger(e, L::Odstavec);
  const QString caption = ReadFieldText(e, L::Odstavec);
  const int minimumSubsection = ReadFieldInteger(e, L::OdstavecMinimum);
  const double ki = ReadFieldNumber(e, TKiBoxRozvrzeni::Ki);
  const double kp = ReadFieldNumber(e, TKpBoxRozvrzeni::Kp);
  const QString kpText = ReadFieldText(e, TKpBoxRozvrzeni::Kp);
  const double kpAdjust = ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava);
  const QByteArray kpJustification = ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni);
  double zcu = 0;
  if (StateProperty)
    zcu = WriteLandUnitPriceStateProperty(code, caption, minimumSubsection, zc, k1, k2, ki, kp, kpText, kpAdjust,
                                          kpJustification, true, Section);
  else
    zcu = ZapisZCUPozemku(code, caption, minimumSubsection, ReadFieldNumber(e, L::Minimum), zc, k1, k2, ki, kp, kpText,
                          kpAdjust, kpJustification, !WaterWorkLandCoefficient.Active, Section);
  if (C.UsesKi)
    WarnPriceChangeCoefficientUnset(Position);
  if (C.UsesKp)
    WarnSaleabilityCoefficientUnset(Section, Position);

  const TWaterWorkLandCoefficient &water = WaterWorkLandCoefficient;
  // With a Value of 0.02 a ZCU of 400 gives 8, which CapAt7 lowers to 7 and marks with a star; a
  // ZCU of 300 gives 6 and stays. The result replaces zcu, so the parcel's price line below starts
  // from the reduced figure.
  if (!StateProperty && water.Active && FloatsDiffer(water.Value, 0)) {
    const QString factor = N(water.Value, 2, 2);
    Line(QStringLiteral("dále se cena ZCU násobí koeficientem ") + factor);
    double reduced = RoundToDecimals(p, zcu * water.Value);
    QString star;
    if (water.CapAt7 && reduced > kWaterWorkCap) {
      reduced = kWaterWorkCap;
      star = QStringLiteral("{H *)}");
    }
    Line(QStringLiteral("ZCU = ") + M(zcu, p) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + factor +
         QStringLiteral(" = {B") + M(reduced, p) + star + U(kUnitPerSquareMetre, Section) + QStringLiteral("}\r"));
    if (!star.isEmpty())
      Line(QStringLiteral("{H*)} byla použita maximální stanovená cena\r"));
    zcu = reduced;
  }

  // Each parcel is rounded to two decimals here, so the plot's total is the sum of the amounts
  // printed: 7 x 125.5 m2 gives 878.50.
  const double price = RoundToDecimals(2, zcu * area);
  Line(QStringLiteral("Cena pozemku\t") + M(zcu, p) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") +
           N(area, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" = {B") + M(price, 2) +
           U(kUnitCrowns, Section) + QLatin1Char('}'),
       kParPriceLine);
  return price;
}

double PriceBuildingPlot(int Position, bool StateProperty, const TDataOddilu &Section) {
  // The item has to be opened before anything is read, because the field and row reads below name
  // no position and work on the item that is open.
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();

  Line(HeadingLine(ReadFieldText(e, L::Odstavec), StateProperty, Section), kHeadingParagraph);
  const int code = ReadFieldInteger(e, L::Odstavec);
  TColumns columns;
  bool kpAdjustable = false;
  GetBuildingPlotVariantFields(code, Section, columns.Adjust1, columns.Adjust2, columns.Adjust3, columns.UsesKi,
                               columns.UsesKp, kpAdjustable);
  columns.BasePrice = StateProperty || BasePriceColumnShown(code, Section);

  TPlotState plot;
  // Cleared here and finished after the loop, so the record holds this plot alone. The
  // state-property route does neither and leaves the record as it was.
  if (!StateProperty)
    ResetLastPlot();
  const int rows = StoredListCount(e, kParcels, 0);
  // Rows are read from 1. A row whose base price text is empty is passed over without a table, a
  // price or a count, but a written 0 is text and is priced.
  for (int r = 1; r < rows; ++r) {
    if (e.ReadText(kParcels, QString(), kColumnBasePrice, r).isEmpty())
      continue;
    ++plot.Parcels;
    if (plot.Parcels > 1) {
      Line(QString(), kParStandard);
      Line(QString());
    }
    plot.Total += PriceParcel(Position, r, code, columns, StateProperty, Section);
  }

  Line(QString(), kParStandard);
  if (plot.Parcels > 1) {
    Line(QStringLiteral("Cena pozemků celkem\t{B") + M(plot.Total, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  const double price = ApplyItemOwnershipShare(Section, Position, plot.Total);
  if (!StateProperty)
    FinishRecordedPlot();
  return price;
}

} // namespace

double PriceBuildingPlotByDecree(int Position, const TDataOddilu &Section) {
  return PriceBuildingPlot(Position, false, Section);
}

double PriceBuildingPlotStateProperty(int Position, const TDataOddilu &Section) {
  return PriceBuildingPlot(Position, true, Section);
}

void RegisterBuildingPlotWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingPlotByDecree, PriceBuildingPlotByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingPlotStateProperty, PriceBuildingPlotStateProperty);
}
