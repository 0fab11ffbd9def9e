// A cemetery structure: the price per measure unit and the mounting, the
// coefficients of each period, the material-value floor of the older
// decrees, the foundation step and the report text per period.

#include "engine/buildings/uHrbitovniStavba.h"
#include "engine/report/uParagrafy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

// The tests call the pricing functions directly with the position of the stored item and the
// current section, not through the dispatch.
class CemeteryTest : public BuildingReportTest {
protected:
  CemeteryTest() : BuildingReportTest(QStringLiteral("cemetery")) {}

  int Structure(const TCemeteryStructure &S) {
    return Item(1009, QStringLiteral("Hrob"), [&](TTableBuilder &t) { FillCemeteryStructure(t, S); });
  }
};

// One row of the price tables of both the official and the state-property tests. The braces of
// Structure give, in order, the basic price, the number of units, the mounting, K5, Ki, Kp, the
// age, the further life, and the flags for no foundation and for radon.
struct TCase {
  const char *What;
  int Decree;
  TCemeteryStructure Structure;
  // True leaves the wear out, and with it the material-value floor: the price then stays at 3500.
  bool WithoutWear;
  double Price;
};

TEST_F(CemeteryTest, PricesByPeriod) {
  // Unless a row says otherwise the base is 1200 x 2 + 300 = 2700. Coefficients that a period does
  // not use are given values other than 1, so that using them by mistake would change the price:
  // 295/1995 has Ki 3 and Kp 0.5 and still expects 2700 x 1.1 = 2970. The floor is the basic price
  // times the units, 1000 x 3, without the mounting of 500.
  const TCase cases[] = {
      {"178/1994: ZC x MJ + CM", kDecree178of1994, {}, false, 2700},
      {"295/1995: times K5", kDecree295of1995, {1200, 2, 300, 1.1, 3, 0.5}, false, 2970},
      {"3/2008: K5, Ki, Kp", kDecree3of2008, {1200, 2, 300, 1, 1.5, 0.8}, false, 3240},
      {"441/2013: K5, Ki, no Kp", kDecree441of2013, {1200, 2, 300, 1.05, 2, 0.5}, false, 5670},
      // 3500 less 75 % wear is 875, below the material value 3000.
      {"127/1999: material-value floor", kDecree127of1999, {1000, 3, 500, 1, 1, 1, 60, 20}, false, 3000},
      {"540/2002: no floor", kDecree540of2002, {1000, 3, 500, 1, 1, 1, 60, 20}, false, 875},
      {"127/1999 without wear: no floor", kDecree127of1999, {1000, 3, 500, 1, 1, 1, 60, 20}, true, 3500},
      {"540/2002: no foundation", kDecree540of2002, {1200, 2, 300, 1, 1, 1, 0, 100, true}, false, 2430},
      {"617/2006: foundation step gone", kDecree617of2006, {1200, 2, 300, 1, 1, 1, 0, 100, true}, false, 2700},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    // The flag is written in every pass, false as well as true, so that the cost-value setting of
    // the 441/2013 row does not reach the rows after it.
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.Decree == kDecree441of2013; });
    // This setting lives outside the test object, so each row writes it. The last row leaves it
    // false.
    PriceWithoutWear = c.WithoutWear;
    const int position = Structure(c.Structure);
    EXPECT_NEAR(PriceCemeteryStructureByDecree(position, CurrentSection()), c.Price, 1e-6) << c.What;
  }
}

// A structure without a basic price is named rather than priced at 0 in silence.
TEST_F(CemeteryTest, MissingBasePriceWarns) {
  Document.Decree(kDecree3of2008);
  TScriptedUserInterface ui;
  // Basic price and mounting are both 0 here, so the price is 0 and only the message tells the
  // user why.
  const int position = Structure({0, 2, 0});
  EXPECT_EQ(PriceCemeteryStructureByDecree(position, CurrentSection()), 0);
  // Stops the test before Messages[0] is read from an empty list; further messages would be
  // accepted.
  ASSERT_FALSE(ui.Messages.isEmpty());
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Hrob\":~není určena základní cena ZC !"));
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
}

TEST_F(CemeteryTest, ReportText178of1994) {
  Document.Decree(kDecree178of1994);
  const int position = Structure({});
  // The result is dropped: this call only clears what the report holds so far, so that the second
  // one returns the text of this pricing alone.
  Taken();
  PriceCemeteryStructureByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  // This period has no coefficients, so the sum stands without the brackets that the later
  // formulas need.
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 1~200,00~Kč/ks x 2,00~ks + 300,00~Kč = {B2~700,00~Kč}\r", ""}})));
  EXPECT_FALSE(text.contains("SKP"));
  EXPECT_EQ(text, ReadGolden("cemetery_178_1994.rtf", text));
}

TEST_F(CemeteryTest, ReportText127of1999Floor) {
  Document.Decree(kDecree127of1999);
  // Age 60 and further life 20 give 60 / 80 = 75 % wear, which leaves 875 of 3500. That is below
  // the material value of 3000, so the report must carry the correction sentence.
  const int position = Structure({1000, 3, 500, 1, 1, 1, 60, 20});
  Taken();
  PriceCemeteryStructureByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"Cena stavby po odpočtu potřebení nesmí klesnout pod hodnotu materiálu, "
                                           "po korekci je tedy cena stavby rovna {B3~000,00~Kč}.\r",
                                           ""}})));
  EXPECT_EQ(text, ReadGolden("cemetery_127_1999.rtf", text));
}

TEST_F(CemeteryTest, ReportText441of2013CostValue) {
  // No decree is set here: the test relies on the one the base fixture has put in place. Kp is
  // also left at its default, since the expected formula ends with Ki.
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  const int position = Structure({1200, 2, 300, 1.05, 2});
  Taken();
  PriceCemeteryStructureByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZCU = (1~200,00~Kč/ks x 2,00~ks + 300,00~Kč) x 1,05 x 2,00 = {B5~670,00~Kč}\r", ""}})));
  EXPECT_EQ(text, ReadGolden("cemetery_441_2013.rtf", text));
}

// ---------------------------------------------------------------- state property

// A state-property document of the older procedures: no procedure is set.
class CemeteryStatePropertyTest : public CemeteryTest {
protected:
  // The base SetUp has to come first, because these settings change the document it prepares.
  void SetUp() override {
    CemeteryTest::SetUp();
    Document.DocumentType(dpMajetekStatu).Decree(kPrinciples14Feb2008).Regime(0);
  }
};

// K5, Ki and Kp whatever the decree, the foundation and radon steps always,
// no technological equipment, moral wear or pp; the material-value floor is
// the shared block's, bound to the decrees before 540/2002.
TEST_F(CemeteryStatePropertyTest, PricesWhateverTheDecree) {
  // The base is again 2700, so K5, Ki and Kp give 2700 x 1.1 x 1.5 x 0.8 = 3564. Missing
  // foundations take 10 % (2430) and radon 7 % (2511). Under 617/2006 the official valuation keeps
  // 2700 for the same structure without foundations.
  const TCase cases[] = {
      {"K5, Ki, Kp", kPrinciples14Feb2008, {1200, 2, 300, 1.1, 1.5, 0.8}, false, 3564},
      // K5 where the official valuation has none; Ki and Kp count only after
      // 295/1995 (the shared coefficient lines).
      {"K5 under 178/1994", kDecree178of1994, {1200, 2, 300, 1.1, 1.5, 0.8}, false, 2970},
      {"K5, Ki, Kp under 127/1999", kDecree127of1999, {1200, 2, 300, 1.1, 1.5, 0.8}, false, 3564},
      {"K5, Ki, Kp under 441/2013, no pp", kDecree441of2013, {1200, 2, 300, 1.05, 2, 0.5}, false, 2835},
      {"no foundation under 617/2006", kDecree617of2006, {1200, 2, 300, 1, 1, 1, 0, 100, true}, false, 2430},
      {"radon under 295/1995", kDecree295of1995, {1200, 2, 300, 1, 1, 1, 0, 100, false, true}, false, 2511},
      {"127/1999: material-value floor", kDecree127of1999, {1000, 3, 500, 1, 1, 1, 60, 20}, false, 3000},
      {"principles: no floor", kPrinciples14Feb2008, {1000, 3, 500, 1, 1, 1, 60, 20}, false, 875},
  };
  for (const TCase &c : cases) {
    // Only the decree changes from row to row; the document type set in SetUp stays.
    Document.Decree(c.Decree);
    PriceWithoutWear = c.WithoutWear;
    const int position = Structure(c.Structure);
    EXPECT_NEAR(PriceCemeteryStructureStateProperty(position, CurrentSection()), c.Price, 1e-6) << c.What;
  }
}

TEST_F(CemeteryStatePropertyTest, ReportText) {
  const int position = Structure({1200, 2, 300, 1.1, 1.5, 0.8, 0, 100, true});
  Taken();
  // 3564 x 0.9 without foundation
  EXPECT_NEAR(PriceCemeteryStructureStateProperty(position, CurrentSection()), 3207.6, 1e-6);
  const QByteArray text = Taken();
  // The opening is compared as one run, so a line added, dropped or moved anywhere between the
  // title and the mounting price fails the test.
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("Výpočet ceny hřbitovní stavby podle {GČl.~") + GetParagraphNumber(CurrentSection(), 1009) +
           T("}. Součet základní ceny ZC a ceny za montáž CM se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
       "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
      {"", "\\pard\\li600 "},
      {"ZCU = (ZC x MJ + CM) x K{D5} x K{Di} x K{Dp},", ""},
      {"kde", "\\pard\\qj\\fi-600\\li600\\tx600 "},
      {"ZCU\tzákladní cena upravená,", ""},
      {"ZC\tzákladní cena,", ""},
      {"MJ\tpočet měrných jednotek,", ""},
      {"CM\tcena za montáž,", ""},
      {"K{D5}\tkoeficient polohový,", ""},
      {"K{Di}\tkoeficient změny cen,", ""},
      {"K{Dp}\tkoeficient prodejnosti.", ""},
      {"", "\\pard\\tx1200\\tx4000\\f0 "},
      {"{BCharakteristika hřbitovní stavby}", "\\pard\\tx1200\\tx4000\\f0 "},
      {"", ""},
      {"SKP\t{B46.21.64.6}", "\\pard\\tx1200\\tx4000\\f0 "},
      {"Objekt\t{Brám 25/25 hrobový}", "\\pard\\tx1200\\tx4000\\f0 "},
      {"Materiál\t{Bžula}\r", ""},
      {"ZC = {B1~200,00~Kč/ks}\tzákladní cena z přílohy č.~12", ""},
      {"P{Dmj} = {B2,00~ks}\tměrné jednotky\r", ""},
      {"CM = {B300,00~Kč}\tcena za montáž\r", ""}})));
  EXPECT_FALSE(text.contains("CZ-CC"));
  // ZCU is still 3564 here: the factor 0.9 for the missing foundations is a later step and not
  // part of this formula.
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZCU = (1~200,00~Kč/ks x 2,00~ks + 300,00~Kč) x 1,10 x 1,50 x 0,80 = {B3~564,00~Kč}\r", ""}})));
  // The search runs on raw RTF, where accented letters are written as hexadecimal escapes, so the
  // text is given in that form.
  EXPECT_TRUE(text.contains("Cena stavby bez z\\'e1klad\\'f9"));
  EXPECT_EQ(text, ReadGolden("cemetery_state_property.rtf", text));
}

} // namespace
