/*
 * Prices a cemetery structure as basic price times measure units plus mounting, then multiplies
 * the sum by the coefficients that apply. One shared routine serves both the official valuation
 * and the state-property procedures, with the StateProperty flag choosing texts, coefficients and
 * closing steps. The coefficient calls write their own report lines and return the values used,
 * while the formula text is built alongside the number so that both show the same factors. The
 * adjusted price then goes through the material-value floor, completion, the no-foundation step
 * where it applies, and the closing routine of the chosen procedure.
 */
#include "engine/buildings/uHrbitovniStavba.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/buildings/uZaverStavby.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

// Passed to GetAnnexNumber, which supplies the number to print for the decree; the state-property
// text prints its fixed annex instead.
constexpr int kCemeteryAnnexRef = 10;

// The annex of cemetery structures that the state-property procedures cite.
constexpr char kStatePropertyAnnex[] = "12";

// Prefix is placed inside the {G...} markup, so the section sign or the longer legal reference is
// formatted together with the paragraph number.
QString ParagraphReference(const QString &Prefix, const TDataOddilu &Section) {
  return QStringLiteral("{G") + Prefix + GetParagraphNumber(Section, kCemeteryStructureKind) + u'}';
}

// The explanation with K5, Ki and Kp of the decrees between 295/1995 and
// 441/2013 and of the state-property procedures; they differ in layouts.
void WriteExplanationWithKp(const char *Prefix, const char *ClosingPrefix, const TDataOddilu &Section) {
  // Prefix is the paragraph layout of this opening sentence; ClosingPrefix goes to the formula
  // block, which is how the two callers get different layouts from the same text.
  Line(QStringLiteral("Výpočet ceny hřbitovní stavby podle ") +
           ParagraphReference(GetLegalReferencePrefix(Section), Section) +
           QStringLiteral(". Součet základní ceny ZC a ceny za montáž CM se násobí koeficienty K{D5}, K{Di} a K{Dp} "
                          "podle vzorce"),
       Prefix);
  WriteExplanationFormula(QStringLiteral("ZCU = (ZC x MJ + CM) x K{D5} x K{Di} x K{Dp},"),
                          {QStringLiteral("ZCU\tzákladní cena upravená,"), QStringLiteral("ZC\tzákladní cena,"),
                           QStringLiteral("MJ\tpočet měrných jednotek,"), QStringLiteral("CM\tcena za montáž,"),
                           QStringLiteral("K{D5}\tkoeficient polohový,"),
                           QStringLiteral("K{Di}\tkoeficient změny cen,"),
                           QStringLiteral("K{Dp}\tkoeficient prodejnosti.")},
                          false, ClosingPrefix);
}

// Chooses the formula shown for the decree in force, and its branches must stay in step with those
// computing ZCU in PriceCemeteryStructure. Decree 178/1994 has no coefficient, 295/1995 has K5
// alone, 441/2013 and later have K5 and Ki, and the remaining decrees have K5, Ki and Kp.
void WriteExplanation(const TDataOddilu &Section) {
  const QString intro = QStringLiteral("Výpočet ceny hřbitovní stavby podle ");
  const QString zcu = QStringLiteral("ZCU\tzákladní cena upravená,");
  const QString zc = QStringLiteral("ZC\tzákladní cena,");
  const QString mj = QStringLiteral("MJ\tpočet měrných jednotek,");
  const QString k5 = QStringLiteral("K{D5}\tkoeficient polohový");
  if (IsCurrentDecree(Section, kDecree178of1994)) {
    Line(intro + ParagraphReference(QStringLiteral("§\u00a0"), Section) +
             QStringLiteral(". Cena stavby je součet základní ceny ZC a ceny za montáž CM podle vzorce"),
         kParStandard);
    WriteExplanationFormula(QStringLiteral("ZCU = ZC x MJ + CM,"), {zcu, zc, mj, QStringLiteral("CM\tcena za montáž.")},
                            false);
  } else if (IsCurrentDecree(Section, kDecree295of1995)) {
    Line(intro + ParagraphReference(QStringLiteral("§\u00a0"), Section) +
             QStringLiteral(". Cena stavby je součet základní ceny ZC a ceny za montáž CM vynásobený koeficientem "
                            "K{D5} podle vzorce"),
         kParStandard);
    WriteExplanationFormula(QStringLiteral("ZCU = (ZC x MJ + CM) x K{D5},"),
                            {zcu, zc, mj, QStringLiteral("CM\tcena za montáž,"), k5 + u'.'}, false);
  } else if (IsDecreeAtLeast441of2013(Section)) {
    // From 441/2013 on the general building cost formula comes first, and the cemetery formula
    // then explains only its ZCU term.
    WriteBuildingCostFormula(Section);
    Line(QStringLiteral("Základní cena upravená hřbitovní stavby se podle ") +
             ParagraphReference(GetLegalReferencePrefix(Section), Section) + QStringLiteral(" určí podle vzorce"),
         kParStandard);
    WriteExplanationFormula(QStringLiteral("ZCU = ZC x K{D5} x K{Di},"),
                            {zcu, zc, k5 + u',', QStringLiteral("K{Di}\tkoeficient změny cen.")}, true);
    Line(QString());
    // The formula above names neither the units nor the mounting price; this sentence tells the
    // reader that mounting is added before K5 and Ki are applied, as the calculation does.
    Line(QStringLiteral("Cena celé stavby se určí jako součet cen jejích jednotlivých částí, s připočtením ceny za "
                        "montáž a ceny hřbitovního zařízení, násobený koeficienty K{D5} a K{Di}."),
         kParStandard);
  } else {
    WriteExplanationWithKp(kParStandard, kParStandard, Section);
  }
}

// BeginItemPrice is given an explanation writer that takes only the section, so this wrapper fixes
// the two layouts.
void WriteExplanationStateProperty(const TDataOddilu &Section) {
  WriteExplanationWithKp(kParColumns, kParValues, Section);
}

} // namespace

namespace {

// The official valuation chooses texts, coefficients and closing steps by the
// decree in force; the state-property procedures have K5, Ki and Kp always
// and close with the foundation and radon adjustments alone.
double PriceCemeteryStructure(int Position, bool StateProperty, const TDataOddilu &Section) {
  using L = THrbitovniRozvrzeni;
  // Both calls use the same item kind and differ in the explanation writer and layout. The
  // returned kind is needed later by the completion step.
  const int kind = StateProperty ? BeginItemPrice(Position, kCemeteryStructureKind, WriteExplanationStateProperty,
                                                  Section, kParValues)
                                 : BeginItemPrice(Position, kCemeteryStructureKind, WriteExplanation, Section);
  TVAIOEngine &e = DM->IOEngine;
  const int p = CalcPrecision;

  Line(QStringLiteral("{BCharakteristika hřbitovní stavby}"), StateProperty ? kParValues : kParStandard);
  Line(QString());
  if (!StateProperty && IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B242}"), kParValues);
  if (StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B46.21.64.6}"), kParValues);
  Line(QStringLiteral("Objekt\t{B") + EscapeMarkupText(ReadFieldText(e, L::Objekt)) + u'}', kParValues);
  Line(QStringLiteral("Materiál\t{B") + EscapeMarkupText(ReadFieldText(e, L::Material)) + QStringLiteral("}\r"));

  const double zc = RoundToDecimals(2, ReadFieldNumber(e, L::Cena));
  const QString unit = EscapeMarkupText(ReadFieldText(e, L::Jednotka));
  // Units keep CalcPrecision decimals, while the two prices are rounded to 2, as money.
  const double units = RoundToDecimals(p, ReadFieldNumber(e, L::Pocet));
  const double mounting = RoundToDecimals(2, ReadFieldNumber(e, L::Montaz));
  if (zc == 0)
    // The item window fills the basic price from the object and material;
    // without it the structure would be priced at 0 in silence.
    WarnAboutItem(QStringLiteral("není určena základní cena ZC !"), tzChyba, Position);
  // These two texts are reused in the ZCU formula below, so the reader meets the same figures and
  // unit there.
  const QString zcText = M(zc, 2) + U(0, Section) + u'/' + unit;
  const QString unitsText = N(units, p, 2) + u'\u00a0' + unit;
  Line(QStringLiteral("ZC = {B") + zcText + QStringLiteral("}\tzákladní cena z přílohy č.\u00a0") +
       (StateProperty ? QString::fromLatin1(kStatePropertyAnnex) : GetAnnexNumber(Section, kCemeteryAnnexRef)));
  Line(QStringLiteral("P{Dmj} = {B") + unitsText +
       (StateProperty ? QStringLiteral("}\tměrné jednotky\r") : QStringLiteral("}\tpočet měrných jednotek\r")));
  Line(QStringLiteral("CM = {B") + M(mounting, 2) + U(0, Section) + QStringLiteral("}\tcena za montáž\r"));

  // Mounting is added once for the whole item, not per unit: 1200 x 2.5 units + 300 gives 3300.
  // The sum is left unrounded until the coefficients have been applied.
  const double base = zc * units + mounting;
  const QString baseText =
      zcText + QStringLiteral(" x ") + unitsText + QStringLiteral(" + ") + M(mounting, 2) + U(0, Section);
  // Neutral value for the branches without Kp, since kp is passed to FinishCostMethodPrice
  // whichever branch ran.
  double kp = 1;
  double zcu = 0;
  QString formula;
  // The flag is tested first because a state-property item takes all three coefficients whatever
  // decree the section carries.
  if (!StateProperty && IsCurrentDecree(Section, kDecree178of1994)) {
    zcu = RoundToDecimals(p, base);
    formula = baseText;
  } else {
    const double k5 = WritePositionCoefficientK5(Section, ReadFieldNumber(e, L::Poloha));
    CheckPositionCoefficientK5(Section, Position, ReadFieldNumber(e, L::Poloha));
    // The brackets are needed because K5 and the later factors multiply the mounting price too.
    formula = u'(' + baseText + QStringLiteral(") x ") + N(k5, p, 2);
    if (!StateProperty && IsCurrentDecree(Section, kDecree295of1995)) {
      Line(QString());
      zcu = RoundToDecimals(p, base * k5);
    } else {
      const double ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, L::Ki));
      // Kp is dropped from 441/2013 on, but the state-property procedures keep it. The same flag
      // governs the coefficient line, the warning and the formula text, so these cannot disagree.
      const bool withKp = StateProperty || !IsDecreeAtLeast441of2013(Section);
      if (withKp)
        kp = WriteSaleabilityCoefficientKp(
            Section, ReadFieldText(e, TKpBoxRozvrzeni::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
            ReadFieldNumber(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
      Line(QString());
      // The warnings are raised after both coefficient lines and the blank line, so they do not
      // come between the lines of the calculation.
      WarnPriceChangeCoefficientUnset(Position);
      if (withKp)
        WarnSaleabilityCoefficientUnset(Section, Position);
      // Rounded once, after all factors: 3300 x 1.1 x 2 x 0.5 gives 3630. Where Kp does not apply
      // it is still 1 and changes nothing.
      zcu = RoundToDecimals(p, base * k5 * ki * kp);
      formula += QStringLiteral(" x ") + N(ki, p, 2);
      // Kp is formatted with a limit two decimals higher than K5 and Ki.
      if (withKp)
        formula += QStringLiteral(" x ") + N(kp, p + 2, 2);
    }
  }
  Line(QStringLiteral("ZCU = ") + formula + QStringLiteral(" = {B") + M(zcu, p) + U(0, Section) +
       QStringLiteral("}\r"));

  // The floor is based on zc * units alone, so neither mounting nor the coefficients enter the
  // material value, although both are in the price being reduced.
  double price = ApplyMaterialValueFloor(Section, Position, zcu, 85, zc * units);
  price = ApplyCompletionDegree(Section, kind, price);
  // In the official valuation this step ends with decree 617/2006; for state property it is
  // unconditional.
  if (StateProperty || IsDecreeEarlierThan(Section, kDecree617of2006))
    price = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, L::BezZakladu), price);
  // Only the official closing routine takes kp. In both cases Kp, where it applies, is already
  // part of the price through ZCU.
  return StateProperty ? FinishStatePropertyPrice(Position, price, Section)
                       : FinishCostMethodPrice(Position, price, kp, Section);
}

} // namespace

double PriceCemeteryStructureByDecree(int Position, const TDataOddilu &Section) {
  return PriceCemeteryStructure(Position, false, Section);
}

double PriceCemeteryStructureStateProperty(int Position, const TDataOddilu &Section) {
  return PriceCemeteryStructure(Position, true, Section);
}
