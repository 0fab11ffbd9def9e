/*
 * Prices one building item and writes its calculation into the report as it goes, so the order of
 * calls is also the order of the printed text. PriceBuildingWithRules drives the whole path: it
 * opens the item, reads the unit price and coefficients, multiplies them into the adjusted unit
 * price ZCU, multiplies that by the enclosed space, and passes the result through the closing
 * steps and the ownership share. The decree in Section selects one of three periods, which decides
 * the coefficients and the wording, while TBuildingRules carries what differs between kinds of
 * buildings. Item fields are read through the one shared engine, so the item table has to be open
 * before the helpers run. The smaller functions each write one part of the report and return the
 * number that the next part needs.
 */
#include "engine/buildings/uBudova.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uTechnologie.h"
#include "engine/buildings/uVzorce441.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"

namespace {

using namespace ReportNotation;

constexpr const char *kStandardPrefix = CostParagraphs::kStandard;
constexpr const char *kCharacteristicsPrefix = CostParagraphs::kCharacteristics;

// Passed to WriteAnnexLine for the K1 line; it counts only when the rules give no fixed
// construction annex.
constexpr int kConstructionAnnex = 11;

TVAIOEngine &Engine() { return DM->IOEngine; }

// Compares the whole symbol including its braces, so a factor must be spelled exactly as in the
// table. An unknown symbol gives an empty text, and the formula paragraph would then print the
// factor without an explanation.
QString FactorLegend(const QString &Factor) {
  static const struct {
    const char *Symbol;
    const char *Legend;
  } kLegends[] = {
      {"K{D1}", "koeficient přepočtu ZC podle druhu konstrukce"},
      {"K{D2}", "koeficient přepočtu ZC podle průměrné zastavěné plochy podlaží"},
      {"K{D3}", "koeficient přepočtu ZC podle průměrné výšky podlaží"},
      {"K{D4}", "koeficient vybavení stavby"},
      {"K{Dv}", "koeficient vybavení stavby"},
      {"K{D5}", "koeficient polohový"},
      {"K{Di}", "koeficient změny cen"},
      {"K{Dp}", "koeficient prodejnosti"},
  };
  for (const auto &entry : kLegends)
    if (Factor == QLatin1String(entry.Symbol))
      return QString::fromUtf8(entry.Legend);
  return QString();
}

} // namespace

// Period A reaches up to and including 295/1995, B covers the decrees after it and before
// 441/2013, and C starts with 441/2013. Ki applies in B and C, Kp in B alone.
TCostPeriod CostPeriodOfDecree(const TDataOddilu &Section) {
  if (!IsDecreeLaterThan295of1995(Section))
    return TCostPeriod::A;
  return IsDecreeAtLeast441of2013(Section) ? TCostPeriod::C : TCostPeriod::B;
}

// Opens the item before its heading is written and hands back the kind that OpenItemTable reports;
// the id is not needed here. Call it first, as later steps read the fields of the opened item.
int BeginCostItem(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  return kind;
}

// An empty FixedPrefix means the prefix that belongs to the decree; any other text replaces it.
// The paragraph number comes from the decree and kind in both cases.
QString CitedParagraph(int Kind, const TDataOddilu &Section, const QString &FixedPrefix) {
  return QStringLiteral("{G") + (FixedPrefix.isEmpty() ? GetLegalReferencePrefix(Section) : FixedPrefix) +
         GetParagraphNumber(Section, Kind) + QStringLiteral("}");
}

// The no-break space keeps the sign on the same line as the number that follows. Period A passes
// this as the fixed prefix of CitedParagraph.
QString SectionSign() { return QStringLiteral("§\u00a0"); }

// A fixed annex ends its own line with a carriage return and leaves at once, so AnnexCode and
// EmptyLinePrefix have no effect then. Otherwise the annex number is looked up by the code and an
// empty line with the given prefix follows.
void WriteAnnexLine(const QString &Text, int AnnexCode, const QString &FixedAnnex, const TDataOddilu &Section,
                    const char *EmptyLinePrefix) {
  if (!FixedAnnex.isEmpty()) {
    Line(Text + FixedAnnex + QStringLiteral("\r"));
    return;
  }
  Line(Text + GetAnnexNumber(Section, AnnexCode));
  Line(QString(), EmptyLinePrefix);
}

// Appends the symbols in the order Ki, Kp. ZcuFactorsOfPeriod appends the values in the same order
// under the same conditions; change both together, or the printed formula will no longer match the
// line with the numbers.
QStringList FactorsOfPeriod(TCostPeriod Period, const QStringList &Base) {
  QStringList factors = Base;
  if (Period != TCostPeriod::A)
    factors << QStringLiteral("K{Di}");
  if (Period == TCostPeriod::B)
    factors << QStringLiteral("K{Dp}");
  return factors;
}

void WriteZcuFormulaParagraph(int Kind, const QString &Heading, const QStringList &Factors, bool WithCostFormula,
                              const TDataOddilu &Section) {
  // The derivation is written in full only when this check allows it; otherwise the function ends
  // here and neither the cost formula nor the legend is printed.
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("stavby"), kStandardPrefix))
    return;
  if (WithCostFormula)
    WriteBuildingCostFormula(Section);
  Line(Heading, kStandardPrefix);
  Line(QString(), kParIndent);
  Line(QStringLiteral("ZCU = ZC x ") + Factors.join(QStringLiteral(" x ")) + QStringLiteral(","));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("ZCU\tzákladní cena upravená,"), kParLegend);
  Line(QStringLiteral("ZC\tzákladní cena,"));
  // The legend follows the order of Factors. Each entry ends with a comma except the last, which
  // closes the sentence with a full stop.
  for (int i = 0; i < Factors.size(); ++i)
    Line(Factors[i] + QStringLiteral("\t") + FactorLegend(Factors[i]) +
         (i + 1 < Factors.size() ? QStringLiteral(",") : QStringLiteral(".")));
  Line(QString(), kStandardPrefix);
}

double WriteAreaCoefficientK2(double Area, const QString &Ending) {
  const int p = CalcPrecision;
  // The area is rounded before the division so that the printed sum can be recomputed from the
  // printed numbers. An area of 110 gives 0.92 + 6.6 / 110 = 0.98. A zero or negative area gives 0
  // instead of dividing, and that zero then makes the whole ZCU zero.
  const double zp = RoundToDecimals(2, Area);
  const double k2 = zp > 0 ? RoundToDecimals(p + 2, 0.92 + 6.6 / zp) : 0;
  Line(QStringLiteral("K{D2} = ") + N(0.92, 2, 2) + QStringLiteral(" + ") + N(6.6, 2, 2) + QStringLiteral(" / ") +
       N(zp, p, 2) + QStringLiteral(" = {B") + N(k2, p + 2, 2) + QStringLiteral("}") + Ending);
  return k2;
}

// Writes the floor averages first and only then reads the average area and height from the item,
// so K2 and K3 rest on the values present after that step. Keep this order.
TFloorCoefficients WriteFloorCoefficients(int Position, const TFloorRules &Rules, const TDataOddilu &Section) {
  WriteAverageFloorAreaAndHeight(Section, Position);
  TVAIOEngine &e = Engine();
  TFloorCoefficients r;
  r.K2 = WriteAreaCoefficientK2(ReadFieldNumber(e, TBudovaRozvrzeni::PrumernaPlocha), Rules.K2Ending);
  const int p = CalcPrecision;
  const double h = RoundToDecimals(2, ReadFieldNumber(e, TBudovaRozvrzeni::PrumernaVyska));
  // With the constant 2.1 and a height of 3 m the result is 0.30 + 2.1 / 3 = 1.00. A height of
  // zero or less skips the division and gives 0.
  r.K3 = h > 0 ? RoundToDecimals(p + 2, 0.30 + Rules.HeightConstant / h) : 0;
  // A minimum of 0 turns the limit off. With a minimum set, a lower K3 is replaced by it,
  // including the 0 that comes from a missing height. The printed line then shows the raised value
  // after the equals sign, which no longer equals the sum before it, hence the mark and the note
  // below.
  const bool raised = Rules.K3Minimum > 0 && r.K3 < Rules.K3Minimum;
  if (raised)
    r.K3 = Rules.K3Minimum;
  Line(QStringLiteral("K{D3} = ") + N(Rules.HeightConstant, 2, 2) + QStringLiteral(" / ") + N(h, p, 2) +
       QStringLiteral(" + ") + N(0.3, 2, 2) + QStringLiteral(" = {B") + N(r.K3, p + 2, 2) +
       (raised ? QStringLiteral("{H *)}") : QString()) + QStringLiteral("}") + Rules.K3Ending);
  if (raised)
    Line(QStringLiteral("\r{H*)} minimální hodnota koeficientu K{D3} je stanovena na ") + N(Rules.K3Minimum, 2, 2));
  Line(QString(), kStandardPrefix);
  return r;
}

// The range warning gets the computed K4 but does not change it; the value returned is the one the
// computation gave.
double WriteEquipmentCoefficient(int Position, const TDataOddilu &Section) {
  const double k4 = Valuation::ComputeEquipmentCoefficientK4(Section, Position);
  WarnEquipmentCoefficientRange(Position, k4);
  return k4;
}

double WritePositionCoefficient(int Position, const TDataOddilu &Section) {
  // The stored value serves twice: K5 is written from it, and the check afterwards looks at the
  // stored number, not at the K5 that was returned.
  const double stored = ReadFieldNumber(Engine(), TStavbaRozvrzeni::Poloha);
  const double k5 = WritePositionCoefficientK5(Section, stored);
  CheckPositionCoefficientK5(Section, Position, stored);
  return k5;
}

TPeriodCoefficients WritePeriodCoefficients(int Position, TCostPeriod Period, const TDataOddilu &Section) {
  TPeriodCoefficients r;
  // Period A has neither coefficient, so an empty line closes the block and both members keep
  // their initial values.
  if (Period == TCostPeriod::A) {
    Line(QString());
    return r;
  }
  TVAIOEngine &e = Engine();
  r.Ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, TStavbaRozvrzeni::Ki));
  // Kp is written only in period B. In period C it keeps its initial value, yet it is still passed
  // on to the closing steps.
  if (Period == TCostPeriod::B)
    r.Kp = WriteSaleabilityCoefficientKp(
        Section, ReadFieldText(e, TKpBoxRozvrzeni::Kp), ReadFieldString(e, TKpBoxRozvrzeni::Zduvodneni),
        ReadFieldNumber(e, TKpBoxRozvrzeni::Kp), ReadFieldNumber(e, TKpBoxRozvrzeni::Uprava));
  Line(QString());
  // The warnings come after the coefficient lines and the closing empty line, and the one for Kp
  // is limited to the period that uses it.
  WarnPriceChangeCoefficientUnset(Position);
  if (Period == TCostPeriod::B)
    WarnSaleabilityCoefficientUnset(Section, Position);
  return r;
}

double WriteZcuLine(double ZC, const std::vector<TZcuFactor> &Factors, const QString &Unit, const QString &Equals) {
  const int p = CalcPrecision;
  double product = ZC;
  QString text = QStringLiteral("ZCU = ") + M(ZC, p) + Unit;
  for (const TZcuFactor &factor : Factors) {
    product *= factor.Value;
    text += QStringLiteral(" x ") + N(factor.Value, factor.Decimals, 2);
  }
  const double zcu = RoundToDecimals(p, product);
  Line(text + Equals + QStringLiteral("{B") + M(zcu, p) + Unit + QStringLiteral("}\r"));
  return zcu;
}

// Takes Base by value, so the caller's list stays untouched. Kp is printed with two more decimals
// than Ki.
std::vector<TZcuFactor> ZcuFactorsOfPeriod(TCostPeriod Period, std::vector<TZcuFactor> Base,
                                           const TPeriodCoefficients &Coefficients) {
  const int p = CalcPrecision;
  if (Period != TCostPeriod::A)
    Base.push_back({Coefficients.Ki, p});
  if (Period == TCostPeriod::B)
    Base.push_back({Coefficients.Kp, p + 2});
  return Base;
}

// Before period C a no-break space follows the equals sign and keeps the result from wrapping away
// from it; period C uses a plain space.
QString BuildingZcuEquals(TCostPeriod Period) {
  return Period == TCostPeriod::C ? QStringLiteral(" = ") : QStringLiteral(" =\u00a0");
}

double WriteStartingPrice(double ZCU, const QString &UnitPriceUnit, double Measure, const QString &MeasureUnit,
                          const TDataOddilu &Section, bool UnitPriceAsMoney) {
  const int p = CalcPrecision;
  // The starting price is rounded to two decimals here, and the closing steps continue from the
  // rounded amount. A ZCU of 2058 and a measure of 500 give 1,029,000. UnitPriceAsMoney changes
  // only the format of the printed unit price.
  const double cs = RoundToDecimals(2, ZCU * Measure);
  Line(QStringLiteral("Výchozí cena stavby\t") + (UnitPriceAsMoney ? M(ZCU, p) : N(ZCU, p, 2)) + UnitPriceUnit +
           QStringLiteral(" x ") + N(Measure, p, 2) + MeasureUnit + QStringLiteral(" = {B") + M(cs, 2) + U(0, Section) +
           QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kCharacteristicsPrefix);
  return cs;
}

// Decides the steps that follow wear: equipment from 364/2010, radon after 295/1995, moral wear
// and market position from 441/2013. Radon and moral wear ask the building variants of the decree
// checks, the other two the general ones.
TClosingSteps AfterWearClosingSteps(const TDataOddilu &Section) {
  TClosingSteps s;
  s.Equipment = IsDecreeAtLeast(Section, kDecree364of2010);
  s.Radon = IsBuildingDecreeLaterThan295of1995(Section);
  s.MoralWear = IsBuildingDecreeAtLeast441of2013(Section);
  s.MarketPosition = IsDecreeAtLeast(Section, kDecree441of2013);
  return s;
}

TClosingSteps ClosingStepsOfDecree(const TDataOddilu &Section) {
  TClosingSteps s = AfterWearClosingSteps(Section);
  // The coefficient for a missing foundation is left out from 452/2003 up to and including
  // 640/2004 and applies before and after that span.
  s.NoFoundation = IsDecreeEarlierThan(Section, kDecree452of2003) || IsDecreeLaterThan(Section, kDecree640of2004);
  // The wear limit is 80 before 127/1999 and 85 from that decree on.
  s.MaxWear = IsDecreeEarlierThan(Section, kDecree127of1999) ? 80 : 85;
  return s;
}

TClosingSteps BuildingClosingSteps(const TDataOddilu &Section) {
  TClosingSteps s = ClosingStepsOfDecree(Section);
  // The choice of analytic wear belongs to the item, not to the decree, so the item must already
  // be open.
  s.Analytic = ReadFieldChecked(Engine(), TStavbaRozvrzeni::Analytika);
  return s;
}

// Ignores the decree: radon is always applied and the foundation coefficient never. The parameter
// stays so that the function can be called in the same way as BuildingClosingSteps; members not
// set here keep their initial values.
TClosingSteps StatePropertyClosingSteps(const TDataOddilu &) {
  TClosingSteps s;
  s.NoFoundation = false;
  s.Analytic = ReadFieldChecked(Engine(), TStavbaRozvrzeni::Analytika);
  s.Radon = true;
  return s;
}

// Each step takes the price left by the one before, in the order completion, foundation, wear,
// then the steps after wear. The steps also write to the report, so moving one changes both the
// amount and the text.
double ApplyClosingSteps(int Position, int Kind, double Price, double Kp, const TClosingSteps &Steps,
                         const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  double cs = ApplyCompletionDegree(Section, Kind, Price);
  if (Steps.NoFoundation)
    cs = ApplyNoFoundationCoefficient(Section, ReadFieldChecked(e, TStavbaRozvrzeni::BezZakladu), cs);
  // Exactly one kind of wear is applied. MaxWear is handed to the linear one only and has no
  // influence on an analytic calculation.
  cs = Steps.Analytic ? WriteAnalyticWear(Section, true, cs)
                      : WriteLinearWear(Section, Position, true, cs, Steps.MaxWear);
  return ApplyStepsAfterWear(Position, cs, Kp, Steps, Section);
}

// Kept apart from ApplyClosingSteps so that a price which already has its wear deducted can enter
// here. A step that is switched off passes the price through unchanged, and Kp is used by the
// equipment step alone.
double ApplyStepsAfterWear(int Position, double Price, double Kp, const TClosingSteps &Steps,
                           const TDataOddilu &Section) {
  double cs = Price;
  if (Steps.Equipment)
    cs = PriceTechnologicalEquipment(cs, Kp, Section);
  if (Steps.Radon)
    cs = ApplyRadonReduction(Section, ReadFieldChecked(Engine(), TStavbaRozvrzeni::Radon), cs);
  if (Steps.MoralWear)
    cs = ApplyMoralWear(Section, cs);
  if (Steps.MarketPosition)
    cs = ApplyMarketPositionCoefficient(Section, Position, cs);
  return cs;
}

// The engine returns the text in code page 1250; it has to be converted before it is joined to
// other report text.
QString ReadRequiredText(int Ident) { return FromCp1250(Engine().ReadString(Ident)); }

double PriceByEnclosedSpace(int Position, int Kind, double ZCU, double Kp, const TClosingSteps &Steps,
                            const TDataOddilu &Section) {
  // The space table is an argument, so it is written before the starting price line that uses its
  // result. Unlike PriceBuildingWithRules, this path makes no check of the space.
  const double cs = WriteStartingPrice(ZCU, U(6, Section), WriteEnclosedSpaceTable(Section), U(3, Section), Section);
  // The ownership share comes last, so it is taken from the price after wear and all the other
  // closing steps.
  return ApplyItemOwnershipShare(Section, Position, ApplyClosingSteps(Position, Kind, cs, Kp, Steps, Section));
}

double PriceBuildingWithRules(int Position, const TBuildingRules &Rules, const TDataOddilu &Section) {
  const int kind = BeginCostItem(Position, Section);
  // State property is always calculated as period B, whatever the decree in Section, so it gets
  // both Ki and Kp.
  const TCostPeriod period = Rules.StateProperty ? TCostPeriod::B : CostPeriodOfDecree(Section);
  TVAIOEngine &e = Engine();

  // 2: the formula paragraph of the period.
  const QStringList base = {QStringLiteral("K{D1}"), QStringLiteral("K{D2}"), QStringLiteral("K{D3}"),
                            QStringLiteral("K{D4}"), QStringLiteral("K{D5}")};
  const QString &word = Rules.Word;
  QString heading;
  // The three headings cite the paragraph differently: C uses the prefix of the decree, B the
  // fixed prefix of the rules if there is one, and A always the section sign.
  switch (period) {
  case TCostPeriod::C:
    heading = QStringLiteral("Základní cena upravená ") + word + QStringLiteral(" se podle ") +
              CitedParagraph(kind, Section) + QStringLiteral(" určí podle vzorce");
    break;
  case TCostPeriod::B:
    heading = QStringLiteral("Výpočet ceny ") + word + QStringLiteral(" podle ") +
              CitedParagraph(kind, Section, Rules.FixedLegalPrefix) + QStringLiteral(". Základní cena ") + word +
              QStringLiteral(" se násobí koeficienty ") + QStringLiteral("K{D1} až K{D5}, K{Di} a K{Dp} podle vzorce");
    break;
  case TCostPeriod::A:
    heading = QStringLiteral("Výpočet ceny ") + word + QStringLiteral(" podle ") +
              CitedParagraph(kind, Section, SectionSign()) + QStringLiteral(". Základní cena ") + word +
              QStringLiteral(" se násobí koeficienty ") + QStringLiteral("K{D1} až K{D5} podle vzorce");
    break;
  }
  // The general cost formula is added in period C only. The order of base must match the order of
  // the values given to WriteZcuLine below.
  WriteZcuFormulaParagraph(kind, heading, FactorsOfPeriod(period, base), period == TCostPeriod::C, Section);

  // 3: characteristics, ZC and K1.
  Line(QStringLiteral("{BCharakteristika ") + word + QStringLiteral("}"), kStandardPrefix);
  Line(QString());
  // One field supplies three things: its integer is the type of use for the classification codes,
  // its text is the printed purpose, and its number is the base price ZC.
  const int type = ReadFieldInteger(e, TBudovaRozvrzeni::Uziti);
  if (!Rules.StateProperty && IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B") + Rules.CzCcCode(Section, type) + QStringLiteral("}"), kCharacteristicsPrefix);
  // Both codes can appear, as this condition does not exclude the one above. State property prints
  // SKP under every decree and never CZ-CC.
  if (Rules.StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B") + CutAtSlash(Rules.SkpCode(Section, type)) + QStringLiteral("}"),
         kCharacteristicsPrefix);
  Line(QStringLiteral("Účel užití\t{B") + EscapeMarkupText(ReadFieldText(e, TBudovaRozvrzeni::Uziti)) +
           QStringLiteral("}"),
       CostParagraphs::kHangingName);
  Line(QString(), kCharacteristicsPrefix);
  const double zc = ReadFieldNumber(e, TBudovaRozvrzeni::Uziti);
  WriteAnnexLine(QStringLiteral("ZC = {B") + M(zc, 2) + U(6, Section) +
                     QStringLiteral("}\tzákladní cena podle přílohy č.\u00a0"),
                 Rules.BaseAnnexRef, Rules.BaseAnnex, Section);
  // The construction field works the same way: its number is K1 and its text is the name printed
  // beside it.
  const double k1 = ReadFieldNumber(e, TBudovaRozvrzeni::Konstrukce);
  Line(QStringLiteral("Konstrukce\t{B") + EscapeMarkupText(ReadFieldText(e, TBudovaRozvrzeni::Konstrukce)) +
       QStringLiteral("}"));
  WriteAnnexLine(QStringLiteral("K{D1} = {B") + N(k1, 3, 2) +
                     QStringLiteral("}\t\tkoef. přepočtu ZC podle druhu konstrukce z přílohy č.\u00a0"),
                 kConstructionAnnex, Rules.ConstructionAnnex, Section);

  // 4 to 6: floors, K2, K3.
  const TFloorCoefficients floors = WriteFloorCoefficients(Position, Rules.Floors, Section);

  // 7 and 8: K4, K5, Ki, Kp and ZCU.
  const double k4 = WriteEquipmentCoefficient(Position, Section);
  const double k5 = WritePositionCoefficient(Position, Section);
  const TPeriodCoefficients coefficients = WritePeriodCoefficients(Position, period, Section);
  const int p = CalcPrecision;
  // The second number of each pair is the count of printed decimals; the values themselves enter
  // the product as they are. An empty ZcuEquals in the rules falls back to the spacing of the
  // period.
  const double zcu = WriteZcuLine(
      zc,
      ZcuFactorsOfPeriod(period, {{k1, p}, {floors.K2, p + 2}, {floors.K3, p + 2}, {k4, p + 2}, {k5, p}}, coefficients),
      U(6, Section), Rules.ZcuEquals.isEmpty() ? BuildingZcuEquals(period) : Rules.ZcuEquals);

  // 9 to 17.
  const double space = WriteEnclosedSpaceTable(Section);
  if (Rules.CheckEnclosedSpace)
    Rules.CheckEnclosedSpace(Position, space, Section);
  double cs = WriteStartingPrice(zcu, U(6, Section), space, U(3, Section), Section);
  // Kp goes on to the closing steps because technological equipment is priced with it separately
  // from ZCU.
  cs = ApplyClosingSteps(Position, kind, cs, coefficients.Kp, Rules.ClosingSteps(Section), Section);
  return ApplyItemOwnershipShare(Section, Position, cs);
}

// Fills in the wording, the code lookups and the floor rules shared by ordinary buildings. The
// remaining members keep their initial values, and a caller with a special case changes them on
// the returned copy.
TBuildingRules BuildingRules(double HeightConstant, bool ShortEndings) {
  TBuildingRules rules;
  rules.Word = QStringLiteral("budovy");
  rules.CzCcCode = GetCzCcCodeForDecree;
  rules.SkpCode = GetSkpCodeForDecree;
  rules.Floors.HeightConstant = HeightConstant;
  const QString average = ShortEndings ? QStringLiteral("prům.") : QStringLiteral("průměrné");
  rules.Floors.K2Ending = QStringLiteral("\tkoef. přepočtu ZC podle ") + average + QStringLiteral(" ZP podlaží");
  rules.Floors.K3Ending = QStringLiteral("\tkoef. přepočtu ZC podle ") + average + QStringLiteral(" výšky podlaží");
  return rules;
}

double PriceBuildingByDecree(int Position, const TDataOddilu &Section) {
  // The height constant is 2.5 up to and including 178/1994 and 2.1 for later decrees. At an
  // average height of 3 m, K3 is therefore about 1.13 under the older decrees and 1.00 under the
  // later ones.
  return PriceBuildingWithRules(
      Position, BuildingRules(IsDecreeLaterThan(Section, kDecree178of1994) ? 2.1 : 2.5, false), Section);
}
