// The cost and comparison formula blocks of decree 441/2013: written in full
// once per report, the cost block and the building comparison block sharing
// one explanation, the cost value without pp and without a legal reference.

#include "engine/buildings/uVzorce441.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/buildings/BuildingTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Checks the text the formula writers add to a report against tables of expected markup lines,
// which RenderMarkup turns into the bytes to compare. A test makes an item current with Item(),
// calls a writer on CurrentSection() and collects the output with Taken(), which hands over only
// what was written since its previous call. The writers remember which block was already explained
// and under which item, so the order of items decides between full text and a reference.
// ResetItemHeadingState() makes them forget it.
const QByteArray kStd = "\\pard\\qj\\f0 ";
const QByteArray kFormula = "\\pard\\li600 ";
// The first-line indent of -600 cancels the left indent of 600, so a symbol starts at the margin,
// and the tab stop at 600 aligns its explanation with the wrapped lines below.
const QByteArray kLegend = "\\pard\\qj\\fi-600\\li600\\tx600 ";
const QByteArray kReference = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

// Prefix stands before "10 a 11" only: "§~" gives "§~10 a 11", "Čl.~" gives "Čl.~10 a 11". The
// index lines cite "§~4" in both cases.
std::vector<TMarkupLine> CostBlock(const char *Prefix) {
  return {
      {T("Cena stavby se podle {G") + T(Prefix) + T("10 a 11} určí podle vzorce"), ""},
      {"", kFormula},
      {"CS = CS{DN} x pp,", ""},
      {"kde", kLegend},
      {"CS\tcena stavby,", ""},
      {"CS{DN}\tcena stavby určená nákladovým způsobem podle vzorce CS{DN} = ZCU x P{Dmj} x (1 - o/100),", ""},
      {"ZCU\tzákladní cena upravená stavby,", ""},
      {"P{Dmj}\tpočet měrných jednotek stavby,", ""},
      {"o\topotřebení stavby,", ""},
      {"pp\tkoeficient úpravy ceny stavby dle polohy a trhu, který se určí podle vzorce pp = I{DT} x I{DP},", ""},
      {"I{DT}\tindex trhu podle §~4 odst.~1,", ""},
      {"I{DP}\tindex polohy podle §~4 odst.~1.", ""},
      {"", kStd},
  };
}

// Here CS{DN} is the main formula instead of a legend entry, so the legend ends with the wear and
// has no pp, I{DT} or I{DP}.
const std::vector<TMarkupLine> kCostValueBlock = {
    {"Cena stavby se určí nákladovým způsobem podle vzorce", ""},
    {"", kFormula},
    {"CS{DN} = ZCU x P{Dmj} x (1 - o/100),", ""},
    {"kde", kLegend},
    {"CS{DN}\tcena stavby určená nákladovým způsobem,", ""},
    {"ZCU\tzákladní cena upravená stavby,", ""},
    {"P{Dmj}\tpočet měrných jednotek stavby,", ""},
    {"o\topotřebení stavby.", ""},
    {"", kStd},
};

const std::vector<TMarkupLine> kBuildingComparisonBlock = {
    {"Cena stavby se určí porovnávacím způsobem podle {G§~34} podle vzorce", ""},
    {"", kFormula},
    {"CS{DP} = OP x ZCU x I{DT} x I{DP},", ""},
    {"kde", kLegend},
    {"CS{DP}\tcena stavby určená porovnávacím způsobem,", ""},
    {"OP\tobestavěný prostor,", ""},
    {"ZCU\tzákladní cena upravená stavby,", ""},
    {"I{DT}\tindex trhu, který se určí podle §~4~odst.~1,", ""},
    {"I{DP}\tindex polohy pozemku, na kterém se nachází stavba podle §~4~odst.~1.", ""},
    {"", kStd},
};

const std::vector<TMarkupLine> kFlatComparisonBlock = {
    {"Cena bytu se určí porovnávacím způsobem podle {G§~38} podle vzorce", ""},
    {"", kFormula},
    {"CB{DP} = PP x ZCU x I{DT} x I{DP},", ""},
    {"kde", kLegend},
    {"CB{DP}\tcena bytu určená porovnávacím způsobem,", ""},
    {"PP\tpodlahová plocha,", ""},
    {"ZCU\tzákladní cena upravená stavby,", ""},
    {"I{DT}\tindex trhu, který se určí podle §~4~odst.~1,", ""},
    {"I{DP}\tindex polohy pozemku, na kterém se nachází stavba podle §~4~odst.~1.", ""},
    {"", kStd},
};

// What is the priced thing in the genitive, such as "ceny stavby"; Item is the name of the item
// that holds the full block.
std::vector<TMarkupLine> ReferenceTo(const char *What, const char *Item) {
  return {{T("Postup výpočtu ") + T(What) + T(" je uveden v ocenění položky \"") + T(Item) + T("\"."), kReference},
          {"", kStd}};
}

class Formulas441Test : public BuildingReportTest {
protected:
  Formulas441Test() : BuildingReportTest(QStringLiteral("f441")) {}
};

TEST_F(Formulas441Test, EachBlockInFullAtItsFirstUse) {
  const struct {
    const char *Name;
    void (*Block)(const TDataOddilu &);
    std::vector<TMarkupLine> Expected;
  } cases[] = {
      {"cost", WriteBuildingCostFormula, CostBlock("§~")},
      {"building comparison", WriteBuildingComparisonFormula, kBuildingComparisonBlock},
      {"flat comparison", WriteFlatComparisonFormula, kFlatComparisonBlock},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Without the reset the second case would give a mere reference, because the cost block of the
    // first case already counts as the explanation for buildings.
    ResetItemHeadingState();
    Item(1000, QStringLiteral("Budova A"));
    Taken();
    c.Block(CurrentSection());
    EXPECT_EQ(Taken(), RenderMarkup(c.Expected));
  }
}

// Two buildings by the cost method: the second refers to the first. A
// building by comparison after them refers to the same block.
TEST_F(Formulas441Test, LaterItemsReferToTheFirst) {
  Item(1000, QStringLiteral("Budova A"));
  WriteBuildingCostFormula(CurrentSection());
  Taken();
  // Nothing is taken between Item() and the writer, so the exact match also requires that changing
  // the item adds no text.
  Item(1000, QStringLiteral("Budova B"));
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(ReferenceTo("ceny stavby", "Budova A")));
  Item(1042, QStringLiteral("Rodinný dům C"));
  WriteBuildingComparisonFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(ReferenceTo("ceny stavby", "Budova A")));
  // The flat block is a block of its own.
  WriteFlatComparisonFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(kFlatComparisonBlock));
  Item(1043, QStringLiteral("Byt D"));
  WriteFlatComparisonFormula(CurrentSection());
  // The reference names the item that was current when the flat block was written in full, here a
  // house and not a flat.
  EXPECT_EQ(Taken(), RenderMarkup(ReferenceTo("ceny bytu", "Rodinný dům C")));
}

// The shared explanation works in either order: the cost item refers to the comparison block
// although the two formulas differ.
TEST_F(Formulas441Test, ComparisonFirstThenCostRefers) {
  Item(1041, QStringLiteral("Chata"));
  WriteBuildingComparisonFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(kBuildingComparisonBlock));
  Item(1000, QStringLiteral("Budova"));
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(ReferenceTo("ceny stavby", "Chata")));
}

TEST_F(Formulas441Test, EveryItemInFullByTheReportSetting) {
  CalcDescriptionMode = 2;
  Item(1000, QStringLiteral("Budova A"));
  WriteBuildingCostFormula(CurrentSection());
  Item(1000, QStringLiteral("Budova B"));
  // Drops the full block of Budova A, so the check sees only what the second building writes.
  Taken();
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(CostBlock("§~")));
}

TEST_F(Formulas441Test, CostValueWithoutPpAndReference) {
  Item(1000, QStringLiteral("Budova A"));
  Taken();
  PriceWithoutKp = true;
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(kCostValueBlock));

  // The block was just written for this same item, so the second half needs a fresh first use.
  ResetItemHeadingState();
  // Switched off so that VecnaHodnota of the section alone has to select the cost value block.
  PriceWithoutKp = false;
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(kCostValueBlock));
}

TEST_F(Formulas441Test, StatePropertyCitesTheArticle) {
  Document.DocumentType(dpMajetekStatu).Decree(kPrinciples14Feb2008);
  Item(1000, QStringLiteral("Budova A"));
  Taken();
  WriteBuildingCostFormula(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup(CostBlock("Čl.~")));
}

TEST_F(Formulas441Test, NothingWhileTextIsSuppressed) {
  Item(1000, QStringLiteral("Budova A"));
  Taken();
  SuppressReportText = true;
  WriteBuildingCostFormula(CurrentSection());
  WriteFlatComparisonFormula(CurrentSection());
  // Cleared before the text is collected, so an empty result means the two writers wrote nothing.
  SuppressReportText = false;
  EXPECT_TRUE(Taken().isEmpty());
}

} // namespace
