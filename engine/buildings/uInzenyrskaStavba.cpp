/*
 * Prices an engineering structure per measure unit of its own: the basic price is read from the
 * item, raised for deep pipelines, adjusted by the coefficients of the period and multiplied by
 * the number of units. The official and the state-property valuation share one routine, in which a
 * cost period selects the formula text and the coefficients alike. The helpers write their report
 * line and return the value for the next step, so calls cannot be reordered without changing the
 * report. The closing steps are gathered in a set of flags and applied together before the
 * ownership share.
 */
#include "engine/buildings/uInzenyrskaStavba.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uBudova.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <cmath>

namespace {

using namespace ReportNotation;

constexpr int kStructureAnnex = 9;
// Both ends of this range count as pipelines; only for kinds 43 to 61 is the laying depth read and
// priced.
constexpr int kFirstPipelineKind = 43;
constexpr int kLastPipelineKind = 61;
// A wider hanging indent than the other lines, leaving room for the typed expression in front of
// the unit count.
constexpr char kMeasurePrefix[] = "\\pard\\fi-1200\\li1200\\tx1200\\tx4000 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

using L = TInzenyrRozvrzeni;

// The stored bytes are decoded from code page 1250 before escaping, so that the escaping works on
// characters and the result can be put straight into markup.
QString ItemText(const TLayoutEntry &Entry) { return EscapeMarkupText(FromCp1250(ReadFieldString(Engine(), Entry))); }

constexpr char kStatePropertyAnnex[] = "5";

QString AnnexReference() { return QStringLiteral("\tzákladní cena podle přílohy č.\u00a0"); }

// The heading has to name the same coefficients as the factors passed beside it in
// PriceEngineeringStructure. Period A leaves the switch and uses the text after it, with K5 alone
// and a plain section sign.
QString FormulaHeading(int Kind, TCostPeriod Period, const TDataOddilu &Section) {
  switch (Period) {
  case TCostPeriod::C:
    return QStringLiteral("Základní cena upravená inženýrské stavby se podle ") + CitedParagraph(Kind, Section) +
           QStringLiteral(" určí podle vzorce");
  case TCostPeriod::B:
    return QStringLiteral("Výpočet ceny inženýrské stavby podle ") + CitedParagraph(Kind, Section) +
           QStringLiteral(". Základní cena se násobí koeficienty ") +
           QStringLiteral("K{D5}, K{Di} a K{Dp} podle vzorce");
  case TCostPeriod::A:
    break;
  }
  return QStringLiteral("Výpočet ceny inženýrské stavby podle ") + CitedParagraph(Kind, Section, SectionSign()) +
         QStringLiteral(". Základní cena se násobí koeficientem K{D5} podle vzorce") + QStringLiteral("\r");
}

// The basic price per unit (PerUnit: " Kč/" + the unit), raised for a
// pipeline laid deeper than 2 m.
double WriteStructureBasePrice(double ZC, const QString &PerUnit, const QString &FixedAnnex,
                               const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  const int kind = ReadFieldInteger(e, L::Druh);
  // Outside the pipeline range depth plays no part: the price is printed with its annex and
  // returned as it came. A non-empty FixedAnnex is the annex number used for state property.
  if (kind < kFirstPipelineKind || kind > kLastPipelineKind) {
    WriteAnnexLine(QStringLiteral("ZC = {B") + M(ZC, 2) + PerUnit + QStringLiteral("}") + AnnexReference(),
                   kStructureAnnex, FixedAnnex, Section, "");
    return ZC;
  }
  const double depth = ReadFieldNumber(e, L::Hloubka);
  Line(QStringLiteral("Hloubka uložení {B") + N(depth, 2, 2) + U(1, Section) + QStringLiteral("}"));
  Line(QString());
  const int steps = StartedHalfMetresBelowTwo(depth);
  // A pipeline laid at 2 m or less gets no increase, so neither the raised price nor its footnote
  // is written.
  if (steps == 0)
    return ZC;
  const int p = CalcPrecision;
  // The 10 % compounds with each step rather than adding up: at 2.75 m there are 2 steps, so 1000
  // becomes 1000 x 1.1 x 1.1 = 1210, not 1200.
  const double raised = RoundToDecimals(p, std::pow(1.1, steps) * ZC);
  Line(QStringLiteral("ZC = ") + M(ZC, p) + PerUnit + QStringLiteral(" x ") + N(1.1, 1, 1) + QStringLiteral("{H ") +
       QString::number(steps) + QStringLiteral("} ") + QStringLiteral("{H*)}") + QStringLiteral(" = {B") +
       M(raised, p) + PerUnit + QStringLiteral("}") + AnnexReference() +
       (FixedAnnex.isEmpty() ? GetAnnexNumber(Section, kStructureAnnex) : FixedAnnex));
  // Explains the {H*)} mark in the line above, so the two must be written together.
  Line(QStringLiteral("\r{H*)} pokud hloubka uložení potrubí přesahuje 2") + U(1, Section) +
       QStringLiteral(", zvyšuje se cena ") + QStringLiteral("za každých i\u00a0započatých ") + N(0.5, 1, 1) +
       U(1, Section) + QStringLiteral(" o 10") + U(7, Section));
  Line(QString());
  return raised;
}

// P{Dmj}, the number of measure units rounded to 2, with its line.
double WriteMeasureUnits(const QString &MeasureUnit) {
  TVAIOEngine &e = Engine();
  const double count = RoundToDecimals(2, ReadFieldNumber(e, L::Pocet));
  // The raw entry is needed besides its value to show a typed calculation in front of the result;
  // a plain number is printed only once.
  const QString entered = FromCp1250(ReadFieldString(e, L::Pocet));
  const QString expression = HasArithmeticOperator(entered)
                                 ? EscapeMarkupText(InsertNoBreakSpacesAroundOperators(entered)) + QStringLiteral(" = ")
                                 : QString();
  Line(QStringLiteral("P{Dmj} = ") + expression + QStringLiteral("{B") + N(count, 2, 2) + MeasureUnit +
           QStringLiteral("}\tpočet měrných jednotek"),
       kMeasurePrefix);
  Line(QString());
  return count;
}

} // namespace

// Counts by subtracting half metres until nothing is left, so a part of a half metre counts as a
// whole one. A depth of 2.50 gives 1, 2.51 gives 2, and 2 m or less gives 0.
int StartedHalfMetresBelowTwo(double Depth) {
  // Rounding to centimetres first keeps a tiny excess from starting another step: 2.504 becomes
  // 2.50 and stays at 1.
  double below = RoundToDecimals(2, Depth) - 2.0;
  int steps = 0;
  while (below > 0) {
    below -= 0.5;
    ++steps;
  }
  return steps;
}

double PriceEngineeringStructureByDecree(int Position, const TDataOddilu &Section) {
  return PriceEngineeringStructure(Position, false, Section);
}

// Runs the whole valuation for both procedures. Besides the period, StateProperty decides the code
// lines, the annex and the closing steps.
double PriceEngineeringStructure(int Position, bool StateProperty, const TDataOddilu &Section) {
  const int kind = BeginCostItem(Position, Section);
  // State property is fixed to period B, the one with K5, Ki and Kp, without looking at the
  // decree.
  const TCostPeriod period = StateProperty ? TCostPeriod::B : CostPeriodOfDecree(Section);
  TVAIOEngine &e = Engine();

  // 2: the formula paragraph of the period.
  WriteZcuFormulaParagraph(kind, FormulaHeading(kind, period, Section),
                           FactorsOfPeriod(period, {QStringLiteral("K{D5}")}), period == TCostPeriod::C, Section);

  // 3: characteristics.
  Line(QStringLiteral("{BCharakteristika inženýrské stavby}"), CostParagraphs::kStandard);
  Line(QString());
  const QString unit = ItemText(L::Jednotka);
  // The price unit is text built from the currency and the item's own unit, and it is repeated in
  // the ZC, ZCU and starting price lines.
  const QString perUnit = U(0, Section) + QStringLiteral("/") + unit;
  double zc = ReadFieldNumber(e, L::Cena);
  if (!StateProperty && IsDecreeAtLeast3of2008NoRegime(Section))
    Line(QStringLiteral("CZ-CC\t{B") + ItemText(L::CzCc) + QStringLiteral("}"), CostParagraphs::kCharacteristics);
  if (StateProperty || IsDecreeLaterThan295of1995(Section))
    Line(QStringLiteral("SKP\t{B") + ItemText(L::Skp) + QStringLiteral("}"), CostParagraphs::kCharacteristics);
  Line(QStringLiteral("Druh stavby\t{B") + ItemText(L::Druh) + QStringLiteral("}"), CostParagraphs::kHangingName);
  Line(QStringLiteral("Konstrukce\t{B") + ItemText(L::Konstrukce) + QStringLiteral("}"));
  Line(QString(), CostParagraphs::kCharacteristics);
  // A structure whose kind was never chosen has no basic price and would
  // silently cost nothing.
  if (zc <= 0)
    WarnAboutItem(QStringLiteral("základní cena stavby není zadána, cena stavby je nulová !"), tzChyba, Position);

  // 4 to 6: ZC, K5, Ki, Kp and ZCU.
  zc = WriteStructureBasePrice(zc, perUnit, StateProperty ? QString::fromLatin1(kStatePropertyAnnex) : QString(),
                               Section);
  // K5 applies in every period, so it is read apart from the coefficients that depend on the
  // period.
  const double k5 = WritePositionCoefficient(Position, Section);
  const TPeriodCoefficients coefficients = WritePeriodCoefficients(Position, period, Section);
  const double zcu =
      WriteZcuLine(zc, ZcuFactorsOfPeriod(period, {{k5, CalcPrecision}}, coefficients), perUnit, QStringLiteral(" = "));

  // 7 to 9: measure units, the price and the closing steps.
  const QString measureUnit = PrefixNoBreakSpace(unit);
  // WriteMeasureUnits is evaluated as an argument, so its line is in the report before
  // WriteStartingPrice writes the price.
  double cs = WriteStartingPrice(zcu, perUnit, WriteMeasureUnits(measureUnit), measureUnit, Section, !StateProperty);
  TClosingSteps steps;
  if (StateProperty)
    steps.Radon = true;
  else
    steps = ClosingStepsOfDecree(Section);
  // These three settings must follow the assignment above, which replaces the whole set of flags
  // and would overwrite them.
  steps.NoFoundation = StateProperty || IsDecreeEarlierThan(Section, kDecree617of2006);
  steps.Analytic = false;
  steps.MaxWear = 85;
  // Kp is already in the price through ZCU; it is handed over separately as an input to the
  // closing steps.
  cs = ApplyClosingSteps(Position, kind, cs, coefficients.Kp, steps, Section);
  return ApplyItemOwnershipShare(Section, Position, cs);
}
