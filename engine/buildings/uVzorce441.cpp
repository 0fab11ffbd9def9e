/*
 * Writes explanatory formulas with their legends into the report; nothing is calculated here. Each
 * public writer first claims its block, and only if the block is still unused does it go on to the
 * shared routine that lays out heading, formula and legend. The two comparison writers go through
 * one more helper, which supplies the legend lines they have in common.
 */
#include "engine/buildings/uVzorce441.h"

#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZnaceni.h"
#include "storage/document/uPravidlaOddilu.h"

#include <initializer_list>

namespace {

using namespace ReportNotation;

// These numbers are the keys under which the report remembers what it has explained. If the flat
// used the building's number, a flat after a building would only refer to the building's formula.
constexpr int kBuildingBlock = 20;
constexpr int kFlatBlock = 21;

// The formula line, "kde" and the legend; the legend's first line opens the
// paragraph of "kde" again, the others continue it.
void WriteFormula(const QString &Heading, const QString &Formula, std::initializer_list<const char *> Legend) {
  Line(Heading);
  Line(QString(), kParIndent);
  // The formula ends in a comma because the sentence runs on through "kde" into the legend.
  Line(Formula);
  Line(QStringLiteral("kde"), kParLegend);
  for (const char *entry : Legend)
    Line(QString::fromUtf8(entry));
  // Returns the report to the standard paragraph, so that the text after the legend does not
  // inherit its indents.
  Line(QString(), kParStandard);
}

// The legend lines of both comparison blocks after their first two.
constexpr const char *kIndexLegendMarket = "I{DT}\tindex trhu, který se určí podle §\u00a04\u00a0odst.\u00a01,";
// Ends in a full stop because it closes the sentence, so it has to stay the last legend entry.
constexpr const char *kIndexLegendLocation =
    "I{DP}\tindex polohy pozemku, na kterém se nachází stavba podle §\u00a04\u00a0odst.\u00a01.";

// What names the computation in the reference of a later item, Subject completes the heading
// ("ceny stavby" against "stavby"), and Paragraph is the bare number put after the legal prefix.
void WriteComparisonFormula(int Block, const QString &What, const QString &Subject, const QString &Paragraph,
                            const QString &Formula, const char *Result, const char *Measure,
                            const TDataOddilu &Section) {
  // When this returns false the reference is already written and nothing more may follow.
  if (!FirstUseOrReferComputation(Block, What, kParStandard))
    return;
  WriteFormula(QStringLiteral("Cena ") + Subject + QStringLiteral(" se určí porovnávacím způsobem podle {G") +
                   GetLegalReferencePrefix(Section) + Paragraph + QStringLiteral("} podle vzorce"),
               Formula,
               {Result, Measure, "ZCU\tzákladní cena upravená stavby,", kIndexLegendMarket, kIndexLegendLocation});
}

} // namespace

void WriteBuildingCostFormula(const TDataOddilu &Section) {
  // Either the global switch or the section's own setting is enough to choose the shorter formula.
  const bool costValue = PriceWithoutKp || IsCostValueSectionActive(Section);
  if (!FirstUseOrReferComputation(kBuildingBlock, QStringLiteral("ceny stavby"), kParStandard))
    return;
  if (costValue) {
    // Wear enters as a percentage: with o = 20 the last factor is 1 - 20/100 = 0.8.
    WriteFormula(QStringLiteral("Cena stavby se určí nákladovým způsobem podle vzorce"),
                 QStringLiteral("CS{DN} = ZCU x P{Dmj} x (1 - o/100),"),
                 {"CS{DN}\tcena stavby určená nákladovým způsobem,", "ZCU\tzákladní cena upravená stavby,",
                  "P{Dmj}\tpočet měrných jednotek stavby,", "o\topotřebení stavby."});
    return;
  }
  // Here the cost formula moves into the legend of CS{DN}, and the main formula only multiplies it
  // by pp. With I{DT} = 1.1 and I{DP} = 0.9, pp is 0.99.
  WriteFormula(QStringLiteral("Cena stavby se podle {G") + GetLegalReferencePrefix(Section) +
                   QStringLiteral("10 a 11} určí podle vzorce"),
               QStringLiteral("CS = CS{DN} x pp,"),
               {"CS\tcena stavby,",
                "CS{DN}\tcena stavby určená nákladovým způsobem podle vzorce CS{DN} = ZCU x P{Dmj} x (1 - o/100),",
                "ZCU\tzákladní cena upravená stavby,", "P{Dmj}\tpočet měrných jednotek stavby,",
                "o\topotřebení stavby,",
                "pp\tkoeficient úpravy ceny stavby dle polohy a trhu, který se určí podle vzorce pp = I{DT} x I{DP},",
                "I{DT}\tindex trhu podle §\u00a04 odst.\u00a01,", "I{DP}\tindex polohy podle §\u00a04 odst.\u00a01."});
}

// Measured by built volume (OP) under paragraph 34; it claims the same block as the cost formula.
void WriteBuildingComparisonFormula(const TDataOddilu &Section) {
  WriteComparisonFormula(kBuildingBlock, QStringLiteral("ceny stavby"), QStringLiteral("stavby"), QStringLiteral("34"),
                         QStringLiteral("CS{DP} = OP x ZCU x I{DT} x I{DP},"),
                         "CS{DP}\tcena stavby určená porovnávacím způsobem,", "OP\tobestavěný prostor,", Section);
}

// Measured by floor area (PP) under paragraph 38, with a block of its own, so it is explained even
// after a building.
void WriteFlatComparisonFormula(const TDataOddilu &Section) {
  WriteComparisonFormula(kFlatBlock, QStringLiteral("ceny bytu"), QStringLiteral("bytu"), QStringLiteral("38"),
                         QStringLiteral("CB{DP} = PP x ZCU x I{DT} x I{DP},"),
                         "CB{DP}\tcena bytu určená porovnávacím způsobem,", "PP\tpodlahová plocha,", Section);
}
