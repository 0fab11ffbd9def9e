/*
 * Prices other land by the route that the decree and the chosen paragraph code select. The two
 * item writers open the item, write its heading, require a paragraph and then take either the
 * own-price route, where PriceOwnParcels calls back for each row of the building-land grid, or the
 * average route, where a filled TAgriculturalAverageRoute steers one shared table over the
 * agricultural grid. Each route returns the total before the ownership share, which the writer
 * applies last. The decree's own-price route also fills the recorded plot and
 * LastPlotBuildingLandPrice, so its reset, parcels and finish must keep that order.
 */
#include "engine/land/uJinyPozemek.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uKontrolyZemedelskych.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uStavPozemku.h"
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
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <algorithm>
#include <functional>

using namespace ReportNotation;

namespace {

using J = TJinyPozemekRozvrzeni;
using Z = TJinyPozemekRozvrzeni::TSloupecZem;

constexpr int kParcels = J::Pozemky.Ident;
constexpr int kAgricultural = J::Zemedelske.Ident;
// In percent; where a reduction is clamped, it is held between this and 0, so an entry of -65
// counts as -50 and +10 as 0.
constexpr double kGreatestReduction = -50;
constexpr char kParIntro[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kAverageTableParagraph[] =
    "\\pard\\tx600\\tqr\\tx3600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600"
    "\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QString kMinimumMark = QStringLiteral("{H *)}");

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Caption(const TLayoutEntry &Entry) { return EscapeMarkupText(ReadFieldText(Engine(), Entry)); }

QString Lead(const TDataOddilu &Section) {
  return QStringLiteral("Výpočet ceny jiného pozemku podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, kOtherLandKind) + QLatin1Char(' ') + Caption(J::Odstavec) + QStringLiteral("}. ");
}

QString AverageSentence(double K) {
  return QStringLiteral("Průměrná základní cena zemědělských pozemků v daném katastrálním území se po úpravách násobí "
                        "koeficientem ") +
         N(K, 2, 2);
}
const QString kReasonedReduction = QStringLiteral("Tuto cenu lze na základě věcného zdůvodnění snížit až o 50 %.");

// The reasons under a parcel's table and the note of its derived base price.
void WriteParcelNotes(const TSeznamUpravy &Reasons, const TSeznamPoznamky &Notes) {
  Line(QString());
  WriteOwnParcelNotes(Reasons, Notes);
}

void WriteMinimumUsed(bool Raised, double Minimum, const TDataOddilu &Section) {
  if (!Raised)
    return;
  Line(QString());
  Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(Minimum, 2) +
       U(kUnitPerSquareMetre, Section));
}

} // namespace

double PriceOwnParcels(const std::function<double(int Row)> &Parcel, const TDataOddilu &Section) {
  int parcels = 0;
  double total = 0;
  for (int r : ParcelRows(kParcels)) {
    // Counts first, so the spacing goes between parcels and not before the first one.
    if (++parcels > 1) {
      Line(QString(), kParStandard);
      Line(QString());
    }
    total += Parcel(r);
  }
  Line(QString(), kParStandard);
  // With one parcel its own price line already states the total; with no rows the function returns
  // 0 and writes no total.
  if (parcels > 1) {
    Line(QStringLiteral("Cena pozemků celkem\t{B") + M(total, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return total;
}

namespace {

// The start of a parcel's row of the own-price routes, its ZC written.
TOwnParcelStart StartOtherLandParcel(int Position, int Row, const TDataOddilu &Section) {
  // StartOwnParcel supplies the row's opening text, its base price and the lists of reasons and
  // notes; the callers go on appending cells to the line in column order.
  TOwnParcelStart s = StartOwnParcel(Position, Row, J::kSloupecCena, J::kSloupecVypoctu, Section);
  s.Line += QStringLiteral("{M") + M(s.Zc, 2) + QStringLiteral("}\t\t");
  return s;
}

// Which adjustment columns and coefficients the building-land paragraph brings in.
// PriceOtherLandOwnPrice fills them for codes 0 and 1; for higher codes they stay false, and the
// second column then holds the reduction instead.
struct TOwnColumns {
  bool Adjust1 = false;
  bool Adjust2 = false;
  bool Adjust3 = false;
  bool UsesKi = false;
  bool UsesKp = false;
};

// One parcel of the own-price route: the building-land price of the row by
// the building-land paragraph, then the other-land coefficient.
double PriceOwnParcel(int Position, int Row, int Code, double K, const TOwnColumns &C, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  // Codes 0 and 1 take a coefficient of the adjusted building-land price; the higher ones take a
  // share of the bare base price with one reduction.
  const bool reducedValue = Code >= 2;
  const QString label1 = C.Adjust1 ? QStringLiteral("úprava") : QString();
  const QString unit1 = C.Adjust1 ? UB(kUnitPercent, Section) : QString();
  const bool second = reducedValue || C.Adjust2 || C.Adjust3;
  const QString label2 = second ? QStringLiteral("úprava") : QString();
  const QString unit2 = second ? UB(kUnitPercent, Section) : QString();
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(kParcels, Row);
  WriteOwnParcelHeader(label1, unit1, label2, unit2, false, Section);

  TOwnParcelStart start = StartOtherLandParcel(Position, Row, Section);
  TSeznamUpravy &reasons = start.Reasons;
  QString &line = start.Line;
  const double zc = start.Zc;

  double k1 = 1;
  if (C.Adjust1) {
    const double p1 = RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, J::kSloupecUprava1, Row));
    k1 = AdjustmentFactor(p1);
    line += QStringLiteral("{M") + SignedPercent(p1, p) + QStringLiteral("}\t") +
            GetAdjustmentFootnoteMark(kParcels, reasons, Row, p1, J::Upravy1.Ident) + QLatin1Char('\t');
  } else {
    line += QStringLiteral("\t\t");
  }

  double k2 = 1;
  if (second) {
    // Starts from the reduction and its list of reasons. For codes 0 and 1 both are switched
    // together, so the footnote comes from the reasons of the column that was read.
    int column = J::kSloupecSnizeni;
    int base = J::Upravy4.Ident;
    if (!reducedValue) {
      column = C.Adjust2 ? J::kSloupecUprava2 : J::kSloupecUprava3;
      base = C.Adjust2 ? J::Upravy2.Ident : J::Upravy3.Ident;
    }
    double p2 = RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, column, Row));
    const QString mark = GetAdjustmentFootnoteMark(kParcels, reasons, Row, p2, base);
    // The clamp follows the footnote lookup, which therefore gets the percentage as entered. Codes
    // 0 and 1 are not clamped, so their second adjustment may also raise the price.
    if (reducedValue)
      p2 = std::clamp(p2, kGreatestReduction, 0.0);
    k2 = AdjustmentFactor(p2);
    line += QStringLiteral("{M") + SignedPercent(p2, p) + QStringLiteral("}\t") + mark + QLatin1Char('\t');
  } else {
    line += QStringLiteral("\t\t");
  }

  const double area = RoundToDecimals(2, e.ReadDouble(kParcels, 0.0, J::kSloupecVymera, Row));
  line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t\t");
  // Records the base price and area before any coefficient or minimum; FinishRecordedPlot closes
  // the record after the last parcel.
  RecordPlotParcel(zc, area);
  Line(line);
  EndReportTable();
  WriteParcelNotes(reasons, start.Notes);

  const int buildingCode = ReadFieldInteger(e, J::OdstavecStavebni);
  const int minimumCode = ReadFieldInteger(e, J::OdstavecMinimum);
  const double minimum = OtherLandMinimumPrice(Code, minimumCode, zc, Section);
  // Computed for all codes: codes 0 and 1 price the parcel from it, while for the others its value
  // goes only into LastPlotBuildingLandPrice below.
  const double zcuBuilding =
      ZapisZCUPozemku(buildingCode, ReadFieldText(e, J::OdstavecStavebni), minimumCode, 0, zc, k1, k2,
                      ReadFieldNumber(e, TKiBoxRozvrzeni::Ki), ReadFieldNumber(e, TKpBoxRozvrzeni::Kp),
                      ReadFieldText(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava),
                      ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni), false, Section);
  if (C.UsesKi)
    WarnPriceChangeCoefficientUnset(Position);
  if (C.UsesKp)
    WarnSaleabilityCoefficientUnset(Section, Position);

  // For example, code 3 with ZC 1000, K 0.09 and k2 0.80 gives 72.00. For codes 0 and 1 K
  // multiplies the building-land price, which has already been given k1 and k2, so they are not
  // applied again here.
  double zcu = reducedValue ? RoundToDecimals(p, zc * K * k2) : RoundToDecimals(p, zcuBuilding * K);
  double kp = 1;
  // Kp is applied here for codes 3, 4 and 6 from decree 460/2009 on; elsewhere kp stays 1. The
  // product keeps two more decimals than the price before it.
  if (IsDecreeAtLeast(Section, kDecree460of2009) && (Code == 3 || Code == 4 || Code == 6)) {
    kp = WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
    Line(QString());
    zcu = RoundToDecimals(p + 2, zcu * kp);
  }
  // Compared after all coefficients, Kp included. A price equal to the minimum is not raised and
  // gets no mark.
  const bool raised = zcu < minimum;
  if (raised)
    zcu = minimum;
  const QString mark = raised ? kMinimumMark : QString();
  const QString result =
      QStringLiteral(" = {B") + M(zcu, p) + mark + U(kUnitPerSquareMetre, Section) + QLatin1Char('}');
  if (!reducedValue) {
    Line(QStringLiteral("ZCU{Djp} = ") + M(zcuBuilding, p) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") +
         N(K, 2, 2) + result);
  } else {
    // Derived back from the factor, so the text shows the reduction after clamping: k2 0.85 gives
    // -15.
    const double change = (k2 - 1) * 100;
    Line(QStringLiteral("K{DU} = {B") + N(k2, p + 2, 2) + QStringLiteral("}\tkoeficient úprav (úprava ") +
             SignedPercent(change, p + 2) + U(kUnitPercent, Section) + QLatin1Char(')'),
         kParIntro);
    Line(QString());
    QString factors = N(K, 2, 2) + QStringLiteral(" x ");
    // Code 6 has K 1.00, so leaving it out of the printed product changes nothing; kp is printed
    // even where it is 1.
    if (IsDecreeAtLeast(Section, kDecree460of2009))
      factors = N(kp, p + 2, 2) + QStringLiteral(" x ") + (Code == 6 ? QString() : factors);
    Line(QStringLiteral("ZCU = ") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") + factors +
         N(k2, p + 2, 2) + result);
  }
  WriteMinimumUsed(raised, minimum, Section);
  Line(QString());

  // Adds up over the parcels the building-land value before K and the minimum, so it differs from
  // the item's price: 1000.00 per m2 with K 0.30 counts here as 1000.00 x area, while the parcel
  // is priced at 300.00 per m2.
  LastPlotBuildingLandPrice += RoundToDecimals(2, zcuBuilding * area);
  return WriteOwnParcelPrice(zcu, area, Section);
}

double PriceOtherLandOwnPrice(int Position, int Code, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const double k = OtherLandCoefficient(Code, Section);
  const QString building = Caption(J::OdstavecStavebni);
  QString intro = Lead(Section);
  // The wording follows the decree: codes 0 and 1, and all codes after decree 76/2007, speak of a
  // coefficient, the remaining cases of a percentage.
  if (Code < 2 || IsDecreeLaterThan(Section, kDecree76of2007)) {
    intro += QStringLiteral("Vlastní cena se zjistí podle {G") + building + QStringLiteral("} ");
    if (IsDecreeAtLeast(Section, kDecree460of2009) && (Code == 3 || Code == 4))
      intro += QStringLiteral("a násobí se koeficientem Kp a koeficientem ") + N(k, 2, 2) + QLatin1Char('.');
    else
      intro += QStringLiteral("a násobí se koeficientem ") + N(k, 2, 2) + QLatin1Char('.');
  } else {
    intro += QStringLiteral("Vlastní cena činí ") + N(k * 100, 2, 2) + QStringLiteral(" % z ceny zjištěné podle {G") +
             building + QStringLiteral("}.");
  }
  Line(intro + QLatin1Char('\r'), kParIntro);

  TOwnColumns columns;
  if (Code < 2) {
    bool kpAdjustable = false;
    GetBuildingPlotVariantFields(ReadFieldInteger(e, J::OdstavecStavebni), Section, columns.Adjust1, columns.Adjust2,
                                 columns.Adjust3, columns.UsesKi, columns.UsesKp, kpAdjustable);
    // The parcel table has one column for both forms, so only one can count: the item gets a
    // warning and Adjust2 wins over Adjust3.
    if (columns.Adjust2 && columns.Adjust3) {
      WarnBothSecondAdjustmentForms(Position);
      columns.Adjust3 = false;
    }
  }

  ResetLastPlot();
  const double total =
      PriceOwnParcels([&](int Row) { return PriceOwnParcel(Position, Row, Code, k, columns, Section); }, Section);
  FinishRecordedPlot();
  return total;
}

// Chooses the coefficient, the texts and the table layout by decree and leaves the pricing to
// WriteAgriculturalAverageParcels. Kp is written into the report above the table, so it must be
// obtained before that call.
double PriceOtherLandAgriculturalAverage(int Position, const TDataOddilu &Section) {
  TAgriculturalAverageRoute route;
  if (IsDecreeAtLeast(Section, kDecree460of2009)) {
    route.K = 0.25;
    Line(Lead(Section) + AverageSentence(route.K) + QStringLiteral(" a koeficientem Kp. ") + kReasonedReduction +
             QLatin1Char('\r'),
         kParIntro);
    route.Kp = WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
    Line(QString());
  } else if (IsDecreeAtLeast(Section, kDecree540of2002)) {
    route.K = IsDecreeEarlierThan(Section, kDecree617of2006) ? 0.30 : 0.25;
    Line(Lead(Section) + AverageSentence(route.K) + QStringLiteral(". ") + kReasonedReduction + QLatin1Char('\r'),
         kParIntro);
  } else {
    // K 1 leaves the average price as it is, and since Adjustments also comes out false below, the
    // parcel is simply ZC times area.
    route.K = 1;
    route.OlderHeader = true;
    Line(QStringLiteral("Výpočet ceny jiného pozemku podle {G") + GetLegalReferencePrefix(Section) +
             GetParagraphNumber(Section, kOtherLandKind) + QStringLiteral("}.\r"),
         kParIntro);
  }
  // No minimum before decree 540/2002, 0.70 until decree 3/2008 and 1.00 from it on. An average of
  // 3.00 with K 0.25 gives 0.75, which stands under the middle value and is raised to 1.00 under
  // the last.
  route.Minimum = IsDecreeEarlierThan(Section, kDecree540of2002) ? 0
                  : IsDecreeEarlierThan(Section, kDecree3of2008) ? 0.70
                                                                 : 1.00;
  route.CheckBasePrice = IsDecreeLaterThan(Section, kDecree325of2002);
  route.Adjustments = IsDecreeAtLeast(Section, kDecree540of2002);
  return WriteAgriculturalAverageParcels(Position, route, Section);
}

// The own price under the state-property procedures: the base price times
// the paragraph's share and the reduction, no building-land formula.
double PriceStateOwnParcel(int Position, int Row, int Code, double K, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  // The header is repeated for each parcel in tabbed lines; no report table is opened here, so
  // none is closed after the row.
  WriteOwnParcelHeader(QString(), QString(), QStringLiteral("úprava"), UB(kUnitPercent, Section), true, Section);
  TOwnParcelStart start = StartOtherLandParcel(Position, Row, Section);
  TSeznamUpravy &reasons = start.Reasons;
  QString &line = start.Line;
  const double zc = start.Zc;
  line += QStringLiteral("\t\t");

  double p2 = RoundToDecimals(p, e.ReadDouble(kParcels, 0.0, J::kSloupecSnizeni, Row));
  const QString mark = GetAdjustmentFootnoteMark(kParcels, reasons, Row, p2, J::Upravy4.Ident);
  // Codes 0 and 1 keep the percentage as entered; code 2 is sent to the agricultural average and
  // does not come here.
  if (Code > 2)
    p2 = std::clamp(p2, kGreatestReduction, 0.0);
  const double k2 = AdjustmentFactor(p2);
  line += QStringLiteral("{M") + SignedPercent(p2, p) + QStringLiteral("}\t") + mark + QLatin1Char('\t');
  const double area = RoundToDecimals(2, e.ReadDouble(kParcels, 0.0, J::kSloupecVymera, Row));
  line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t");
  Line(line);
  WriteParcelNotes(reasons, start.Notes);

  constexpr double kStateMinimum = 10.00;
  // ZC 500 with K 0.09 and k2 0.90 gives 40.50; ZC 100 would give 8.10 and is raised to 10.00. No
  // plot is recorded on this route.
  double zcu = RoundToDecimals(p, zc * K * k2);
  const bool raised = zcu < kStateMinimum;
  if (raised)
    zcu = kStateMinimum;
  Line(QStringLiteral("ZCU = ") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" x ") +
       N(K * 100, 2, 0) + U(kUnitPercent, Section) + QStringLiteral(" x ") + N(k2, p + 2, 2) + QStringLiteral(" = {B") +
       M(zcu, p) + (raised ? kMinimumMark : QString()) + U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
  WriteMinimumUsed(raised, kStateMinimum, Section);
  Line(QString());
  return WriteOwnParcelPrice(zcu, area, Section);
}

double PriceStateOtherLandOwnPrice(int Position, int Code, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const double k = StateOtherLandCoefficient(Code);
  Line(Lead(Section) + QStringLiteral("Vlastní cena činí ") + N(k * 100, 2, 0) +
           QStringLiteral(" % z ceny zjištěné podle {G") + Caption(J::OdstavecStavebni) + QStringLiteral("}.\r"),
       kParIntro);
  // Read before the minimum is taken, as the window stores it; the
  // procedures' minimum does not depend on it.
  ReadFieldInteger(e, J::OdstavecMinimum);
  return PriceOwnParcels([&](int Row) { return PriceStateOwnParcel(Position, Row, Code, k, Section); }, Section);
}

double PriceStateOtherLandAgriculturalAverage(int Position, const TDataOddilu &Section) {
  TAgriculturalAverageRoute route;
  // Kp 1, the minimum of 1 per m2, the base-price check and the adjustments are the struct's
  // defaults, taken over without regard to the decree.
  route.K = 0.30;
  route.StateProperty = true;
  Line(Lead(Section) + AverageSentence(route.K) + QStringLiteral(". ") + kReasonedReduction + QLatin1Char('\r'),
       kParIntro);
  return WriteAgriculturalAverageParcels(Position, route, Section);
}

void WriteAverageHeader(const TAgriculturalAverageRoute &Route, const TDataOddilu &Section) {
  // Returns before a table is opened, so the parcel writer must skip EndReportTable on the same
  // flag.
  if (Route.StateProperty) {
    Line(QStringLiteral("pol.\tpopis\tprům. ZC\túprava\t\túprava\t\tvýměra pozemku\tcena pozemku"),
         kAverageTableParagraph);
    Line(QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QLatin1Char('\t') +
         UB(kUnitPercent, Section) + QStringLiteral("\t\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\t") +
         UB(kUnitSquareMetre, Section) + QLatin1Char('\t') + U(kUnitCrowns, Section) + QStringLiteral("\t}"));
    return;
  }
  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(kAgricultural);
  // Keeps the adjustment columns but leaves them blank, so the tabs match the four empty cells
  // written in each row when Adjustments is false.
  if (Route.OlderHeader) {
    Line(QStringLiteral("Pol.\tpopis\tZC\t\t\t\t\tvýměra\tcena\t"), kAverageTableParagraph);
    Line(QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QStringLiteral("\t\t\t\t\tpozemku ") +
         UB(kUnitSquareMetre, Section) + QStringLiteral("\tpozemku ") + UB(kUnitCrowns, Section) +
         QStringLiteral("\t}"));
    return;
  }
  Line(QStringLiteral("Pol.\tpopis\tprům. ZC\túprava\t\túprava\t\tvýměra\tcena\t"), kAverageTableParagraph);
  Line(QStringLiteral("{Učíslo\t\t") + UB(kUnitPerSquareMetre, Section) + QLatin1Char('\t') +
       UB(kUnitPercent, Section) + QStringLiteral("\t\t") + UB(kUnitPercent, Section) + QStringLiteral("\t\tpozemku ") +
       UB(kUnitSquareMetre, Section) + QStringLiteral("\tpozemku ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));
}

} // namespace

int RequiredParagraphCode(const TLayoutEntry &Paragraph, const QString &What) {
  const int code = ReadFieldInteger(Engine(), Paragraph);
  // Codes start at 0, so only a negative value means that nothing was chosen. The exception leaves
  // the writer before any parcel is priced.
  if (code < 0)
    throw Exception(QStringLiteral("U položky ") + What +
                    QStringLiteral(" není zvolen odstavec, podle kterého se oceňuje !"));
  return code;
}

double OtherLandCoefficient(int Code, const TDataOddilu &Section) {
  switch (Code) {
  case 0:
    return 0.30;
  case 1:
    return 0.40;
  case 3:
    // The newest decree is tested first. The comparisons are strict, so decree 640/2004 itself
    // still has 0.07 here and 0.05 for code 4.
    return IsDecreeLaterThan(Section, kDecree640of2004)   ? 0.09
           : IsDecreeLaterThan(Section, kDecree540of2002) ? 0.07
                                                          : 0.05;
  case 4:
    return IsDecreeLaterThan(Section, kDecree76of2007)    ? 0.06
           : IsDecreeLaterThan(Section, kDecree640of2004) ? 0.07
           : IsDecreeLaterThan(Section, kDecree540of2002) ? 0.05
                                                          : 0.03;
  case 5:
    return 0.05;
  case 6:
    return 1.00;
  // Code 2 also ends here; its land is priced from the agricultural average and does not use this
  // coefficient.
  default:
    return 0;
  }
}

double OtherLandMinimumPrice(int Code, int MinimumCode, double ZC, const TDataOddilu &Section) {
  if (IsDecreeAtLeast(Section, kDecree460of2009))
    return Code < 2 ? 20.00 : 10.00;
  if (IsDecreeAtLeast(Section, kDecree3of2008))
    return 10.00;
  if (IsCurrentDecree(Section, kDecree640of2004))
    return 7.00;
  // The minimum of codes 0 and 1 is the base price times the other-land coefficient of
  // MinimumCode: ZC 800 with code 4 under decree 76/2007 gives 800 x 0.07 = 56.00. A MinimumCode
  // without a coefficient gives 0, that is no minimum.
  if (Code < 2)
    return RoundToDecimals(2, ZC * OtherLandCoefficient(MinimumCode, Section));
  return 7.00;
}

double StateOtherLandCoefficient(int Code) { return Code == 3 ? 0.09 : Code == 4 ? 0.06 : 0; }

double WriteAgriculturalAverageParcels(int Position, const TAgriculturalAverageRoute &Route,
                                       const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int p = CalcPrecision;
  WriteAverageHeader(Route, Section);
  TParcelTotals totals;
  TSeznamPoznamky surcharges;
  ClearFootnotes(surcharges);
  for (int r : ParcelRows(kAgricultural)) {
    QString line = ParcelRowStart(kAgricultural, r);
    const double z = e.ReadDouble(kAgricultural, 0.0, Z::kSloupecCena, r);
    if (Route.CheckBasePrice)
      CheckAverageAgriculturalBasePrice(Position, z, Section);
    line += QStringLiteral("{M") + M(z, 2) + QStringLiteral("}\t");
    double k1 = 1;
    double k2 = 1;
    if (Route.Adjustments) {
      const double p1 = RoundToDecimals(p, e.ReadDouble(kAgricultural, 0.0, Z::kSloupecPrirazka, r));
      CheckAgriculturalLocationSurcharge(Position, p1, Section);
      k1 = AdjustmentFactor(p1);
      QString mark;
      // The surcharge gets a footnote with its reason under the table; the reduction below has
      // none, so its mark cell stays empty.
      FootnoteForAdjustedCell(kAgricultural, surcharges, r, p1, QLatin1Char('1'), J::kSloupecDuvodu, mark);
      line += QStringLiteral("{M") + SignedPercent(p1, p) + QStringLiteral("}\t") + mark + QLatin1Char('\t');
      const double p2 = std::clamp(RoundToDecimals(p, e.ReadDouble(kAgricultural, 0.0, Z::kSloupecSnizeni, r)),
                                   kGreatestReduction, 0.0);
      k2 = AdjustmentFactor(p2);
      line += QStringLiteral("{M") + SignedPercent(p2, p) + QStringLiteral("}\t\t");
    } else {
      line += QStringLiteral("\t\t\t\t");
    }
    const double area = RoundToDecimals(2, e.ReadDouble(kAgricultural, 0.0, Z::kSloupecVymera, r));
    line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t");
    // With z 5.00, k1 2, K 0.25, k2 0.80 and Kp 1 the price is 2.00 per m2. It stays unrounded
    // until it is multiplied by the area, and totals receives the rounded row price.
    double zcu = z * k1 * Route.K * k2 * Route.Kp;
    const bool raised = zcu < Route.Minimum;
    if (raised)
      zcu = Route.Minimum;
    totals.WriteRow(line, area, RoundToDecimals(2, zcu * area), raised, kMinimumMark);
  }

  if (Route.StateProperty) {
    Line(QString());
  } else {
    // Sets the columns of the total line after the rows; the single EndReportTable below ends the
    // table part.
    BeginReportTable(Section, 2, {1600});
    Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  }
  Line(QStringLiteral("Celkem\t{B") + M(totals.Price, 2) + QStringLiteral("}\t"), kParPriceLine);
  if (!Route.StateProperty)
    EndReportTable();
  Line(QString(), kParStandard);
  if (totals.Raised)
    WriteMinimumPriceNote(Route.Minimum, Section);
  WriteFootnotes(surcharges, QStringLiteral("{Udůvod úpravy}"), false);
  return totals.Price;
}

double PriceOtherLandByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // Opened again so that the reads below start from this item whatever the heading left open.
  OpenItemTable(Position, kind, id);
  const int code = RequiredParagraphCode(J::Odstavec, QStringLiteral("jiného pozemku"));
  // Up to decree 325/2002 all codes go to the agricultural average; after it only code 2 does. A
  // paragraph is required in both cases, even where the code does not change the route.
  const double total = IsDecreeLaterThan(Section, kDecree325of2002) && code != 2
                           ? PriceOtherLandOwnPrice(Position, code, Section)
                           : PriceOtherLandAgriculturalAverage(Position, Section);
  return ApplyItemOwnershipShare(Position, total, J::Podil, Section);
}

double PriceOtherLandStateProperty(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  OpenItemTable(Position, kind, id);
  const int code = RequiredParagraphCode(J::Odstavec, QStringLiteral("jiného pozemku"));
  const double total = code != 2 ? PriceStateOtherLandOwnPrice(Position, code, Section)
                                 : PriceStateOtherLandAgriculturalAverage(Position, Section);
  return ApplyItemOwnershipShare(Position, total, J::Podil, Section);
}

void RegisterOtherLandWriters() {
  RegisterItemWriter(TItemWriter::PriceOtherLandByDecree, PriceOtherLandByDecree);
  RegisterItemWriter(TItemWriter::PriceOtherLandStateProperty, PriceOtherLandStateProperty);
  // This writer and the next are defined in uJinyPozemek2.cpp but registered here, so one call
  // covers the whole group.
  RegisterItemWriter(TItemWriter::PriceOtherLandByLocationIndex, PriceOtherLandByLocationIndex);
  RegisterItemWriter(TItemWriter::PriceWaterAreaLand, PriceWaterAreaLand);
}
