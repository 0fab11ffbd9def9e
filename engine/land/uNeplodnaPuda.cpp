/*
 * Prices one parcel table by two formulas that share the factor 0.65. The first multiplies a
 * building-plot base price by a location coefficient; the second adjusts an average base price by
 * a surcharge and a deduction in percent. Both build each row as text, compare the unit price with
 * a minimum, multiply by the area and hand the row to a totals object, then print the total and
 * the collected footnotes. The ownership share comes last, on the summed price. The second
 * formula's table can also be written on its own, adding to totals its caller holds.
 */
#include "engine/land/uNeplodnaPuda.h"

#include "engine/land/uKontrolyZemedelskych.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPoznamkyPozemku.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uZemedelsky2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>

using namespace ReportNotation;

namespace {

using L2 = TZemedelsky2Rozvrzeni;
using L3 = TZemedelsky3Rozvrzeni;
// The grid identifier is taken from one layout but read with the columns of both, so the build
// must stop if the two ever name different tables.
static_assert(L2::Pozemky.Ident == L3::Pozemky.Ident);

// The parcels of both kinds.
constexpr int kGrid = L3::Pozemky.Ident;
constexpr double kUncultivatedFactor = 0.65;
constexpr double kBuiltUpCoefficient = 0.09;
constexpr double kOpenLandCoefficient = 0.06;
constexpr double kAveragePriceFactor = 0.25;
// In percent: the lowest deduction accepted, which halves the price.
constexpr double kGreatestDeduction = -50;
// Compared with the price per m2 before the area is multiplied in, so a parcel of 40 m2 that falls
// below it costs 40.
constexpr double kMinimumPrice = 1.0;

constexpr char kHeadingPrefix[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
constexpr char kTotalOpening[] = "\\pard\\qj\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Text(int Column, int Row) { return Engine().ReadText(kGrid, QString(), Column, Row); }
double Number(int Column, int Row, double Default) { return Engine().ReadDouble(kGrid, Default, Column, Row); }

// The returned text opens a {G group and does not close it. The caller must append the closing
// brace, after a subsection number if it wants one inside the group.
QString Reference(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind);
}

// The reason for the coefficient of kind 1044 as the decree words it; empty
// for a coefficient the decree does not name.
QString CoefficientReason(double C, const TDataOddilu &Section) {
  const QString start = QStringLiteral("cena pozemku se zjistí jako součin ceny uvedené v ") +
                        Reference(kBuildingLandKind, Section) +
                        QStringLiteral(" odst.\u00a01} písm.\u00a0a) až\u00a0l), jeho výměry v m2");
  // From this decree on the wording does not depend on C, so the result is never empty. Before it,
  // the text follows the coefficient, and a value such as 0.07 gets none.
  if (!IsDecreeEarlierThan(Section, kDecree364of2010))
    return start + QStringLiteral(", koeficientu K{Dp} z přílohy č. 39 a koeficientu 0.06, jde-li o pozemek v "
                                  "nezastavěném území");
  const QString withCoefficient = start + QStringLiteral(" a koeficientu ") + N(C, 2, 2);
  if (FloatsEqual(C, kBuiltUpCoefficient))
    return withCoefficient + QStringLiteral(", jde-li o pozemek v zastavěném území a v zastavitelné ploše");
  if (FloatsEqual(C, kOpenLandCoefficient))
    return withCoefficient + QStringLiteral(", jde-li o pozemek v nezastavěném území");
  return QString();
}

// An empty coefficient cell reads -1: priced with it, the parcel would get a
// negative price. It counts as no coefficient (0) and the item is warned
// about, so that the report shows no price made up.
double LocationCoefficient(double C, const QString &Parcel) {
  // Only a negative value is replaced and warned about; a typed 0 passes through silently.
  if (!(C < 0))
    return C;
  WarnAboutCurrentItem(QStringLiteral("Koeficient pozemku parc. č. ") + Parcel + QStringLiteral(" (") + N(C, 2, 0) +
                           QStringLiteral(") chybí nebo je záporný, pozemek se oceňuje bez něj !"),
                       tzChyba);
  return 0;
}

} // namespace

// Each row's unit price is base price x coefficient x 0.65. A base price of 500 with coefficient
// 0.06 gives 19.50 per m2, and 120 m2 then cost 2340. The rows are summed before the ownership
// share is applied.
double PriceUncultivatedLandByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  // This flag only changes the introductory sentence; the row formula has no Kp factor. The
  // minimum flag below has no upper decree limit, so it stays on for the later decrees too.
  const bool withKp = IsDecreeAtLeast(Section, kDecree460of2009) && IsDecreeEarlierThan(Section, kDecree364of2010);
  const bool withMinimum = IsDecreeAtLeast(Section, kDecree460of2009);
  Line(QStringLiteral("Výpočet ceny neobhospodařovaného zemědělského pozemku podle ") +
           Reference(kUncultivatedLandKind, Section) + QStringLiteral("}. Cena pozemku zjištěná podle ") +
           Reference(kOtherLandKind, Section) + QStringLiteral(" odst.\u00a04} se dále násobí koeficientem ") +
           N(kUncultivatedFactor, 2, 2) + (withKp ? QStringLiteral(" a koeficientem Kp.") : QStringLiteral(".")) +
           QStringLiteral("\r"),
       kHeadingPrefix);
  WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1.0, 0);
  Line(QString());

  BeginReportTableKeepRow(Section, 2, {1000, 1600}, false);
  KeepParcelNumbersWhole(kGrid);
  Line(QStringLiteral("Pol.\tpopis\tZC\t\tkoeficient\tvýměra\tcena\t"),
       "\\pard\\tx600\\tqr\\tx3400\\tqr\\tx3600\\tx4000\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t") + UB(5, Section) + QStringLiteral("\t\t\tpozemku ") + UB(2, Section) +
       QStringLiteral("\tpozemku ") + UB(0, Section) + QStringLiteral("\t}"));

  TParcelTotals totals;
  // Two separate footnote lists are filled during the loop and printed after the total. One
  // numbers its marks from 1 and the other letters them from a, so the marks in a row cannot be
  // confused.
  TSeznamPoznamky derivations;
  TSeznamPoznamky coefficients;
  ClearFootnotes(derivations);
  ClearFootnotes(coefficients);
  for (int r : ParcelRows(kGrid)) {
    const QString parcel = Text(L2::kSloupecCislo, r);
    QString line = EscapeMarkupText(parcel) + QStringLiteral("\t") +
                   WrapTextOnce(EscapeMarkupText(Text(L2::kSloupecPopis, r)), 16, 1) + QStringLiteral("\t");

    const double zc = RoundToDecimals(2, Number(L2::kSloupecCena, r, 0));
    CheckBuildingPlotBasePrice(Position, zc, Section);
    QString mark;
    // The mark must go into the row before the coefficient's footnote call further down, which is
    // given the same variable.
    FootnoteForAdjustedCell(kGrid, derivations, r, zc, u'1', L2::kSloupecVypoctu, mark);
    line += QStringLiteral("{M") + M(zc, 2) + QStringLiteral("}\t") + mark + QStringLiteral("\t");

    // From decree 364/2010 on the coefficient is fixed, whatever the cell holds.
    const double c = IsDecreeEarlierThan(Section, kDecree364of2010)
                         ? LocationCoefficient(Number(L2::kSloupecKoeficient, r, -1), parcel)
                         : kOpenLandCoefficient;
    const QString reason = CoefficientReason(c, Section);
    // The unit price is not rounded here; only its product with the area is.
    double zcu = zc * c * kUncultivatedFactor;
    bool raised = false;
    // A base price of 12.34 with coefficient 0.06 gives 0.48126 and is raised to 1. A coefficient
    // replaced by 0 also ends at the minimum once the decree sets one; under earlier decrees such
    // a parcel costs 0.
    if (withMinimum && zcu < kMinimumPrice) {
      zcu = kMinimumPrice;
      raised = true;
    }
    // The reason is looked up from the coefficient actually used, so a negative cell gets the
    // reason for 0, which is empty.
    FootnoteForReasonText(coefficients, reason, u'a', c, c, mark);
    line += QStringLiteral("{M") + N(c, 2, 2) + QStringLiteral(" ") + mark + QStringLiteral(" x ") +
            N(kUncultivatedFactor, 2, 2) + QStringLiteral("}\t");

    const double area = RoundToDecimals(2, Number(L2::kSloupecVymera, r, 0));
    line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t");
    // The price is rounded per row. The flag tells the totals object that the minimum replaced the
    // computed price.
    totals.WriteRow(line, area, RoundToDecimals(2, zcu * area), raised);
  }

  totals.WriteTotal(kMinimumPrice, Section);
  WriteFootnotes(derivations, QStringLiteral("{Uvýpočet ZC}"), true);
  WriteFootnotes(coefficients, QStringLiteral("{Ukoeficient}"), true);
  return ApplyItemOwnershipShare(Section, Position, totals.Price);
}

double PriceUncultivatedLandByAveragePrice(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // Both totals must start at 0, because the table writer adds to them instead of setting them.
  double totalPrice = 0;
  double totalArea = 0;
  WriteUncultivatedLandAveragePriceTable(Position, totalPrice, totalArea, Section);
  return ApplyItemOwnershipShare(Section, Position, totalPrice);
}

// Each row multiplies the average base price by the surcharge factor, 0.25, the deduction factor
// and 0.65. The item table must already be open and its heading written; the ownership share is
// left to the caller.
void WriteUncultivatedLandAveragePriceTable(int Position, double &TotalPrice, double &TotalArea,
                                            const TDataOddilu &Section) {
  const int p = CalcPrecision;
  Line(QStringLiteral("Výpočet ceny zemědělského pozemku podle ") +
           Reference(kUncultivatedLandByAveragePriceKind, Section) + QStringLiteral("}. Cena zjištěná podle ") +
           Reference(kOtherLandByIndexKind, Section) + QStringLiteral(" odst. 6} se násobí koeficientem ") +
           N(kUncultivatedFactor, 2, 2) +
           QStringLiteral(" s tím, že průměrná základní cena zemědělských pozemků v daném katastrálním území se po "
                          "úpravách násobí koeficientem ") +
           N(kAveragePriceFactor, 2, 2) +
           QStringLiteral(". Tuto cenu lze na základě věcného zdůvodnění snížit až o 50\u00a0%.\r"),
       kTotalOpening);
  // The table has no column for these two fixed factors, so they are shown here. Together they
  // make 0.1625.
  Line(QStringLiteral("K = ") + N(kAveragePriceFactor, 2, 2) + QStringLiteral(" x ") + N(kUncultivatedFactor, 2, 2) +
           QStringLiteral("\tkoeficient snížení prům. ZC"),
       "\\pard\\qj\\tx3000\\f0 ");
  Line(QString(), kTotalOpening);

  BeginReportTableKeepRow(Section, 2, {1000}, false);
  KeepParcelNumbersWhole(kGrid);
  Line(QStringLiteral("Pol.\tpopis\tprům. ZC\túprava\t\túprava\t\tvýměra\tcena\t"),
       "\\pard\\tx600\\tqr\\tx3600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr"
       "\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t") + UB(5, Section) + QStringLiteral("\t") + UB(7, Section) + QStringLiteral("\t\t") +
       UB(7, Section) + QStringLiteral("\t\tpozemku ") + UB(2, Section) + QStringLiteral("\tpozemku ") +
       UB(0, Section) + QStringLiteral("\t}"));

  TParcelTotals totals;
  TSeznamPoznamky surcharges;
  ClearFootnotes(surcharges);
  for (int r : ParcelRows(kGrid)) {
    QString line = EscapeMarkupText(Text(L3::kSloupecCislo, r)) + QStringLiteral("\t") +
                   WrapTextOnce(EscapeMarkupText(Text(L3::kSloupecPopis, r)), 18, 1) + QStringLiteral("\t");

    const double z = Number(L3::kSloupecCena, r, 0);
    CheckAverageAgriculturalBasePrice(Position, z, Section);
    line += QStringLiteral("{M") + M(z, 2) + QStringLiteral("}\t");

    // An empty surcharge reads as 0 and gives the factor 1.
    const double s = RoundToDecimals(p, Number(L3::kSloupecPrirazka, r, 0));
    CheckAgriculturalLocationSurcharge(Position, s, Section);
    // Dividing a percentage by 100 moves it two decimals, so two more are kept. With a precision
    // of 2, a surcharge of 12.34 % becomes 1.1234 without loss.
    const double ks = RoundToDecimals(p + 2, (100 + s) / 100);
    QString mark;
    FootnoteForAdjustedCell(kGrid, surcharges, r, s, u'1', L3::kSloupecDuvodu, mark);
    line +=
        QStringLiteral("{M") + PlusSignIfPositive(s) + N(s, p, 0) + QStringLiteral("}\t") + mark + QStringLiteral("\t");

    // A deduction is entered as a negative percentage. The clamp turns -70 into -50 and a positive
    // entry into 0, so this column can never raise the price.
    const double d = std::clamp(RoundToDecimals(p, Number(L3::kSloupecSnizeni, r, 0)), kGreatestDeduction, 0.0);
    const double kd = RoundToDecimals(p + 2, (100 + d) / 100);
    line += QStringLiteral("{M") + PlusSignIfPositive(d) + N(d, p, 0) + QStringLiteral("}\t\t");

    const double area = RoundToDecimals(2, Number(L3::kSloupecVymera, r, 0));
    line += QStringLiteral("{M") + N(area, 2, 0) + QStringLiteral("}\t");

    // With a base price of 10, a surcharge of 20 and a deduction of -10 this is 10 x 1.2 x 0.25 x
    // 0.9 x 0.65 = 1.755, so 100 m2 cost 175.50.
    double zcu = z * ks * kAveragePriceFactor * kd * kUncultivatedFactor;
    // Unlike in the decree formula above, the minimum applies here whatever the decree.
    const bool raised = zcu < kMinimumPrice;
    if (raised)
      zcu = kMinimumPrice;
    totals.WriteRow(line, area, RoundToDecimals(2, zcu * area), raised);
  }

  totals.WriteTotal(kMinimumPrice, Section);
  WriteFootnotes(surcharges, QStringLiteral("{Udůvod úpravy}"), false);
  // Added, not assigned, so that sums the caller has already gathered are kept.
  TotalPrice += totals.Price;
  TotalArea += totals.Area;
}
