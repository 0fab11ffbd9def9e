/*
 * Computes and prints the closing coefficients of a cost-method valuation. The figures come in as
 * arguments or are read from the engine's current table; the decree of the section then decides
 * whether a coefficient applies, in what range and with which wording. Each writer prints its line
 * and hands back the value to multiply by, which can differ from the one passed in, so callers
 * must go on with the result. ApplyCompletionDegree takes a price instead and reduces it by a
 * completion degree, summed from the construction table or read from one field, depending on the
 * item kind.
 */
#include "engine/report/uKoeficienty.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPolohaOceneni.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>

namespace {

using namespace ReportNotation;

using L = TAnalytikaRozvrzeni;
// The kind whose paragraph governs unfinished buildings.

TVAIOEngine &Engine() { return DM->IOEngine; }

// Used bare for K5 and the price to be reduced; Ki, Kp, shares and degrees get two decimals more.
int P() { return CalcPrecision; }

// The bound itself counts as reached, so a K5 of exactly 1.2 takes the 1.2 step.
bool AtLeast(double Value, double Bound) { return !FloatLess(Value, Bound); }

// All three conditions must hold; otherwise WriteSaleabilityCoefficientKp prints and returns 1,
// whatever Kp was passed.
bool KpApplies(const TDataOddilu &Section) {
  return IsDecreeLaterThan(Section, kDecree295of1995) && !PriceWithoutKp && !IsCostValueSectionActive(Section);
}

// Decides for ApplyCompletionDegree where the completion degree comes from: true sums it from the
// construction rows, false takes the single stored degree. A kind not listed here falls to the
// stored degree.
bool UsesConstructionTable(const TDataOddilu &Section, int Kind) {
  switch (Kind) {
  case kBuildingKind:
  case kHallKind:
  case kFamilyHouseKind:
  case kCottageKind:
    return true;
  case kOutbuildingKind:
  case kGarageKind:
    // The comparison is strict: under decree 173/2000 itself these two kinds still use the stored
    // degree. The same holds for flats under 295/1995.
    return IsDecreeLaterThan(Section, kDecree173of2000);
  case kFlatKind:
    return IsDecreeLaterThan(Section, kDecree295of1995);
  default:
    return false;
  }
}

// The completion table; returns the completion degree T in percent.
double WriteCompletionTable(const TDataOddilu &Section) {
  TVAIOEngine &engine = Engine();
  BeginReportTableKeepRow(Section, 2, {1200}, false);
  const bool realTable = StylTabulky.RadekTabulky;
  // Header, rows and total each have two tab layouts that must stay in step. Outside real table
  // rows the completed shares align on a decimal tab at 7800; inside them that stop is left out.
  const QByteArray headerPrefix = realTable ? "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7600\\tx7600\\tqr\\tx8800\\f0 "
                                            : "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7200\\tx7600\\tqr\\tx8800\\f0 ";
  const QByteArray rowPrefix = realTable ? "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7600\\tx7600\\tqr\\tx8800\\f0 "
                                         : "\\pard\\qj\\tx600\\tx3600\\tqr\\tx7200\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";
  const QByteArray totalPrefix =
      realTable ? "\\pard\\qj\\tx7600\\tqr\\tx8800\\f0 " : "\\pard\\qj\\tqdec\\tx7800\\tqr\\tx8800\\f0 ";

  Line(QStringLiteral("Pol.\tnázev konstrukce,\t") + ConstructionShareStem(Section) +
           QStringLiteral("ý\tstupeň\tdokončeno\t"),
       headerPrefix);
  Line(QStringLiteral("{Učíslo\tvybavení\tpodíl upravený\tdok. ") + UnitSuffix(7, Section, true) + QLatin1Char('\t') +
       UnitSuffix(7, Section, true) + QStringLiteral("\t}"));

  const int p2 = P() + 2;
  TAnalyticTableRows rows(engine);
  double total = 0;
  bool incomplete = false;
  // Starts at 1, so row 0 never enters the table or the total.
  for (int r = 1; r < rows.Count(); ++r) {
    double share = 0;
    QString text = rows.BeginRow(r, share);
    // Part and degree are rounded before they are multiplied, so the row is computed from the same
    // precision it prints. The share is a fraction, the other two are percentages: share 0.08,
    // part 50 and degree 25 add 0.08 x 50 x 25 / 100 = 1 percent to the total.
    const double part = RoundToDecimals(p2, engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecCast, r));
    const double degree = RoundToDecimals(p2, engine.ReadDouble(kAnalyticTableIdent, 0.0, L::kSloupecStupen, r));
    const double done = share * part * degree / 100;
    // One row below 100 makes the sum count. If every row is at 100 and the shares add up to only
    // 0.97, the result is still 100; with an unfinished row the sum is used, capped at 100. A row
    // without a stored degree reads as 0 and is therefore unfinished.
    if (FloatsDiffer(degree, 100))
      incomplete = true;
    // The part is printed only when a construction is split over several rows, yet it enters the
    // product in every case.
    if (rows.GroupSize(r) > 1)
      text += QStringLiteral("x ") + N(part, p2, 2) + U(7, Section);
    text += QLatin1Char('\t') + N(degree, p2, 0) + QLatin1Char('\t') + N(done, p2, 2);
    Line(text + QLatin1Char('\t'), rowPrefix);
    total += done;
  }

  // Shares that do not sum to 100 must not make a complete building unfinished.
  const double degree = incomplete ? std::min(total, 100.0) : 100.0;
  BeginReportTable(Section, 2, {});
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("Dokončeno celkem\t{B") + N(degree, p2, 2) + U(7, Section) + QStringLiteral("}\t"), totalPrefix);
  EndReportTable();
  Line(QString(), kParStandard);
  return degree;
}

} // namespace

void WarnInvalidPositionCoefficientK5(int Item) {
  WarnAboutItem(QStringLiteral("neplatná hodnota polohového koeficientu K5 !"), tzChyba, Item);
}

void CheckPositionCoefficientK5(const TDataOddilu &Section, int Item, double K5) {
  if (!K5OdpovidaPoloze(Section, K5))
    WarnInvalidPositionCoefficientK5(Item);
}

double WritePositionCoefficientK5(const TDataOddilu &Section, double K5) {
  // The table kind is tested before the checked read, so that the field is looked up only in the
  // table whose layout has it. Below 0.9 even a linear structure gets the ordinary line.
  if (IsDecreeAtLeast(Section, kDecree441of2013) && Engine().TableTag() == kEngineeringStructureKind &&
      ReadFieldChecked(Engine(), TInzenyrskaStavbaRozvrzeni::Liniova) && AtLeast(K5, 0.9)) {
    double raised = 0;
    QString factors;
    // Tested from the highest step down. From 1.1 up the result is fixed for the step: K5 1.15
    // gives 1.15 x 1.1 = 1.265, and K5 1.25 gives 1.25 x 1.1 = 1.375. Between 0.9 and 1.1 it
    // follows K5: 0.95 gives 1.15 x 0.95 = 1.0925, before rounding to the set precision.
    if (AtLeast(K5, 1.2)) {
      raised = RoundToDecimals(P(), 1.375);
      factors = N(1.25, 2, 2) + QStringLiteral(" x ") + N(1.1, 1, 2);
    } else if (AtLeast(K5, 1.1)) {
      raised = RoundToDecimals(P(), 1.265);
      factors = N(1.15, 2, 2) + QStringLiteral(" x ") + N(1.1, 1, 2);
    } else {
      raised = RoundToDecimals(P(), 1.15 * K5);
      factors = N(K5, 2, 2) + QStringLiteral(" x ") + N(1.15, 2, 2);
    }
    Line(QStringLiteral("K{D5} = ") + factors + QStringLiteral("{H *)} = {B") + N(raised, P(), 2) +
         QStringLiteral("}\tkoeficient polohový"));
    Line(QString());
    Line(QStringLiteral("{H*)} liniová inženýrská stavba v zastavěném území obce"));
    Line(QString());
    return raised;
  }
  Line(QStringLiteral("K{D5} = {B") + N(K5, P(), 2) + QStringLiteral("}\tkoeficient polohový"));
  return K5;
}

double WritePriceChangeCoefficientKi(const TDataOddilu &Section, double Ki) {
  if (!IsDecreeLaterThan(Section, kDecree295of1995))
    return 1;
  // Left blank by a window that could not read the Ki file.
  if (Ki == 0 && Engine().ReadText(kKiIdent, QStringLiteral("-")).trimmed().isEmpty())
    RaiseBlankKi();
  // A zero that was really entered passes the blank check above and is printed and returned as 0.
  Line(QStringLiteral("K{Di} = {B") + N(Ki, P() + 2, 2) + QStringLiteral("}\tkoeficient změny cen"));
  return Ki;
}

namespace {

void WarnUnset(const QString &Text, int Item, bool Always) {
  if (Always)
    WarnAboutItemAlways(Text, tzChyba, Item);
  else
    WarnAboutItem(Text, tzChyba, Item);
}

} // namespace

void WarnPriceChangeCoefficientUnset(int Item, bool Always) {
  // Looks at the stored Ki, not at the one applied. The default of 0 keeps a table without the
  // field from warning.
  if (Engine().ReadDouble(kKiIdent, 0.0) == 1)
    WarnUnset(QStringLiteral("koeficient změny cen Ki není nastaven !"), Item, Always);
}

// The decrees are tested from the oldest up, so each branch covers only those not caught before
// it, and a new range must be put in at its place in that order. An adjustment of 20 percent gives
// 1.2, which is cut to 1.1 before decree 540/2002, to 1.15 before 640/2004, and stands from then
// on.
double ClampSaleabilityAdjustment(const TDataOddilu &Section, double Adjustment) {
  double low = 0.7, high = 1.3;
  if (IsPrinciplesRegimeInForce(Section)) {
    // The regimes sort among the decrees of 2009 and later; they have a range of their own.
    if (IsDecreeEarlierThan(Section, kPrinciples30Jan2009)) {
      low = 0.75;
      high = 1.25;
    }
  } else if (IsDecreeEarlierThan(Section, kDecree540of2002)) {
    low = 0.9;
    high = 1.1;
  } else if (IsDecreeEarlierThan(Section, kDecree640of2004)) {
    low = 0.85;
    high = 1.15;
  } else if (IsDecreeEarlierThan(Section, kDecree617of2006)) {
    low = 0.8;
    high = 1.2;
  } else if (IsDecreeEarlierThan(Section, kDecree364of2010)) {
    low = 0.75;
    high = 1.25;
  }
  return std::clamp((100 + Adjustment) / 100, low, high);
}

double WriteSaleabilityCoefficientKp(const TDataOddilu &Section, const QString &KpText, const QByteArray &Justification,
                                     double Kp, double Adjustment) {
  if (!KpApplies(Section)) {
    Line(QStringLiteral("K{Dp} = {B") + N(1, 2, 2) + QStringLiteral("}\tvlivu koeficientu\u00a0K{Dp} se neuvažuje\r"));
    return 1;
  }
  // Left blank by a window while the section had no Kp.
  if (Kp == 0 && KpText.trimmed().isEmpty())
    RaiseBlankKp(Section);
  const int p2 = P() + 2;
  double result = Kp;
  // Before decree 338/2001 an adjustment is ignored even when one is stored. In this branch Kp is
  // returned as passed; rounding affects only the print.
  if (Adjustment == 0 || IsDecreeEarlierThan(Section, kDecree338of2001)) {
    // An expression typed by the user is shown as the derivation of Kp, escaped so that its
    // characters are not taken for markup.
    if (HasArithmeticOperator(KpText))
      Line(QStringLiteral("K{Dp} = ") + EscapeMarkupText(KpText) + QStringLiteral(" = {B") + N(Kp, p2, 2) +
           QStringLiteral("}\tkoeficient prodejnosti"));
    else
      Line(QStringLiteral("K{Dp} = {B") + N(Kp, p2, 2) + QStringLiteral("}\tkoeficient prodejnosti"));
  } else {
    // Factor, Kp and product are each rounded, so the printed multiplication can be recalculated
    // by hand: Kp 1.05 with an adjustment of 10 gives 1.05 x 1.1 = 1.155.
    const double factor = RoundToDecimals(p2, ClampSaleabilityAdjustment(Section, Adjustment));
    result = RoundToDecimals(p2, factor * RoundToDecimals(p2, Kp));
    Line(QStringLiteral("K{Dp} = ") + N(Kp, p2, 2) + QStringLiteral(" x ") + N(factor, p2, 2) +
         QStringLiteral(" = {B") + N(result, p2, 2) + QStringLiteral("}\tkoeficient prodejnosti"));
  }
  // Reached only where Kp applies; the early return above drops the justification together with
  // the coefficient.
  if (!Justification.isEmpty()) {
    QByteArray text;
    DecompressText(Justification, text);
    WriteUserRichText(RemoveLastParagraphMark(text), false);
  }
  return result;
}

void WarnSaleabilityCoefficientUnset(const TDataOddilu &Section, int Item, bool Always) {
  if (Engine().ReadDouble(kKpIdent, 0.0) == 1 && !IsCostValueSectionActive(Section))
    WarnUnset(QStringLiteral("koeficient prodejnosti Kp není nastaven !"), Item, Always);
}

// A finished building writes nothing and keeps its price unrounded; an unfinished one comes back
// rounded to two decimals.
double ApplyCompletionDegree(const TDataOddilu &Section, int Kind, double Price) {
  if (!ReadFieldChecked(Engine(), TStavbaRozvrzeni::Nedokoncena))
    return Price;
  // The principles regimes sort among the later decrees, so they need their own test to keep the
  // older word.
  const QString word = IsPrinciplesRegimeInForce(Section) || IsDecreeEarlierThan(Section, kDecree617of2006)
                           ? QStringLiteral("nedokončené")
                           : QStringLiteral("rozestavěné");
  Line(QString());
  Line(QStringLiteral("{BVýpočet ") + word + QStringLiteral(" stavby}"), AddKeepWithNext(kParStandard));
  Line(QString());
  Line(QStringLiteral("Výpočet ceny ") + word + QStringLiteral(" stavby podle {G") + GetLegalReferencePrefix(Section) +
           GetParagraphNumber(Section, kUnfinishedBuildingKind) +
           QStringLiteral("}. Cena stavby se sníží podle stupně rozestavěnosti o\u00a0podíly chybějících "
                          "a\u00a0nedokončených konstrukcí."),
       kParStandard);
  Line(QString());

  const int p2 = P() + 2;
  double degree = 0;
  if (UsesConstructionTable(Section, Kind)) {
    degree = WriteCompletionTable(Section);
  } else {
    // A missing degree reads as 0 and brings the price down to 0.
    degree = RoundToDecimals(p2, Engine().ReadDouble(kCompletionDegreeIdent, 0.0));
    Line(QStringLiteral("Stupeň dokončení stavby\t{B") + N(degree, p2, 2) + U(7, Section) + QLatin1Char('}'),
         "\\pard\\qj\\tx3000\\f0 ");
    Line(QString());
  }

  // A price of 2 000 000 at a degree of 62.5 becomes 1 250 000. The unrounded degree is used here,
  // the line below shows it rounded.
  const double price = Price * degree / 100;
  Line(QStringLiteral("Cena ") + word + QStringLiteral(" stavby\t") + M(Price, P()) + U(kUnitCrowns, Section) +
           QStringLiteral(" x ") + N(degree, p2, 2) + U(7, Section) + QStringLiteral(" = {B") + M(price, 2) +
           U(kUnitCrowns, Section) + QLatin1Char('}'),
       "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QString(), kParStandard);
  return RoundToDecimals(2, price);
}
