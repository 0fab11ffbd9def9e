// A well: the annex prices of each period, the pumps, the conversions of a
// driven and a wide drilled well, a well out of service, the coefficients of
// the decree in force and the report text per period.

#include "engine/buildings/uStudna.h"
#include "engine/report/uParagrafy.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

class WellTest : public BuildingReportTest {
protected:
  WellTest() : BuildingReportTest(QStringLiteral("well")) {}

  int Well(const TWell &W, const QString &Name = QStringLiteral("Studna")) {
    return Item(1007, Name, [&](TTableBuilder &t) { FillWell(t, W); });
  }
};

struct TWellCase {
  const char *What;
  int Decree;
  TWell Well;
  double Price;
};

// The worked prices; the wear is 0, decree 441/2013 prices a cost value.
TEST_F(WellTest, PricesByPeriod) {
  const TWellCase cases[] = {
      {"dug 12 m: three bands", kDecree3of2008, {0, 12}, 39200},
      {"dug 4 m: first band", kDecree3of2008, {0, 4}, 7800},
      {"dug 4 m with both pumps of the first band", kDecree3of2008, {0, 4, 0, 1, 1}, 7800 + 1210 + 9480},
      {"dug 10 m: pumps of the second band", kDecree3of2008, {0, 10, 0, 1, 1}, 28800 + 2054 + 10780},
      {"dug 12 m: pumps of the third band", kDecree3of2008, {0, 12, 0, 2, 1}, 39200 + 2 * 2772 + 11990},
      {"drilled 15 cm 25 m: middle band", kDecree3of2008, {1, 25, 15}, 30250},
      {"drilled 15 cm 26 m: deepest band", kDecree3of2008, {1, 26, 15}, 42640},
      {"drilled 20 cm 21 m: deepest band past 20 m", kDecree3of2008, {1, 21, 20}, 2380 * 21},
      {"drilled 20 cm 8 m, electric pump under 127/1999", kDecree127of1999, {1, 8, 20, 0, 1}, 11640 + 9860},
      {"drilled 20 cm 8 m, electric pump under 540/2002", kDecree540of2002, {1, 8, 20, 0, 1}, 11640 + 9660},
      {"drilled 20 cm 12 m, electric pump under 127/1999", kDecree127of1999, {1, 12, 20, 0, 1}, 21480 + 12720},
      {"drilled 15 cm 8 m, electric pump under 127/1999", kDecree127of1999, {1, 8, 15, 0, 1}, 7800 + 9660},
      {"driven: narrowest drilled", kDecree3of2008, {2, 8, 100}, 7800},
      {"drilled 50 cm: dug", kDecree3of2008, {1, 12, 50}, 39200},
      {"drilled 60 cm: dug", kDecree3of2008, {1, 12, 60}, 39200},
      {"drilled 49 cm: widest drilled", kDecree3of2008, {1, 12, 49}, 34680},
      {"drilled out of service from 178/1994: 0", kDecree3of2008, {1, 8, 15, 0, 0, false}, 0},
      {"dug out of service: 20 %", kDecree3of2008, {0, 4, 0, 0, 0, false}, 1560},
      {"drilled out of service before 178/1994: 20 %", kDecree393of1991, {1, 8, 15, 0, 0, false}, 1040},
      {"electric pumps ignored before 178/1994", kDecree393of1991, {0, 4, 0, 1, 1}, 5200 + 1010},
      {"dug 12 m before 393/1991", kDecree316of1990, {0, 12}, 14760},
      {"drilled 25 cm 22 m before 393/1991", kDecree316of1990, {1, 22, 25, 1}, 805 * 22 + 1050},
      {"295/1995: K5 only", kDecree295of1995, {0, 4, 0, 0, 0, true, 1.2, 3, 0.5}, 9360},
      {"3/2008: K5, Ki, Kp", kDecree3of2008, {0, 4, 0, 0, 0, true, 1.1, 1.5, 0.9}, 11583},
      {"441/2013: K5, Ki, no Kp", kDecree441of2013, {0, 12, 0, 0, 0, true, 1.05, 2.1, 0.5}, 86436},
      {"radon and a half share", kDecree3of2008, {0, 4, 0, 0, 0, true, 1, 1, 1, 0.5, true}, 3627},
      // 441/2013 annex 16 under 53/2016: table 2 row 5 (over 150 up to 300 mm,
      // over 10 up to 20 m) 1 790 Kč/m x 12 m = 21 480 Kč, an electric pump
      // 12 720 Kč: 34 200 Kč.
      {"53/2016: drilled 20 cm 12 m, electric pump", kDecree53of2016, {1, 12, 20, 0, 1}, 34200},
      // Table 1: 1 950 Kč/m x 5 m + 3 810 Kč/m x 2 m = 17 370 Kč, a hand
      // pump of the second band 2 054 Kč: 19 424 Kč; x K5 1.1 x Ki 2 =
      // 42 732.80 Kč.
      {"53/2016: dug 7 m, hand pump", kDecree53of2016, {0, 7, 0, 1, 0, true, 1.1, 2, 0.5}, 42732.8},
  };
  for (const TWellCase &c : cases) {
    Document.Decree(c.Decree);
    // Decree 441/2013 prices the cost value: pp needs the indexes.
    ChangeCurrentSection(
        [&](TDataOddilu &s) { s.VecnaHodnota = c.Decree == kDecree441of2013 || c.Decree == kDecree53of2016; });
    const int position = Well(c.Well);
    EXPECT_NEAR(PriceWellByDecree(position, CurrentSection()), c.Price, 1e-6) << c.What;
  }
}

// The conversions are information messages about the item; a kind the annex
// does not know is priced at 0 with an error that names the item.
TEST_F(WellTest, ConversionAndUnknownKindMessages) {
  Document.Decree(kDecree3of2008);
  struct {
    TWell Well;
    const char *Message;
    TTypZpravy Kind;
  } cases[] = {
      {{2, 8, 100},
       "Položka~\"Studna\":~narážená studna se oceňuje jako studna vrtaná s průměrem do 150~mm.",
       tzInformace},
      {{1, 8, 50},
       "Položka~\"Studna\":~vrtaná studna s průměrem od 500~mm výše se oceňuje jako studna kopaná.",
       tzInformace},
      {{5, 8, 10}, "Položka~\"Studna\":~neznámý druh studny, základní cenu nelze určit !", tzChyba},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    const int position = Well(c.Well);
    const double price = PriceWellByDecree(position, CurrentSection());
    ASSERT_FALSE(ui.Messages.isEmpty()) << c.Message;
    EXPECT_EQ(ui.Messages[0].Text, T(c.Message));
    EXPECT_EQ(ui.Messages[0].Typ, c.Kind);
    EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
    if (c.Kind == tzChyba) {
      EXPECT_EQ(price, 0);
    }
  }
}

// Under decree 441/2013 the price needs the location index, whose band values
// the program does not carry: the item stops with the message naming them.
TEST_F(WellTest, LocationIndexWithoutItsValuesStopsThePrice) {
  const int position = Well({0, 4});
  try {
    PriceWellByDecree(position, CurrentSection());
    FAIL() << "priced without the indexes";
  } catch (const Exception &e) {
    EXPECT_TRUE(QString(e.Message())
                    .replace(QChar(0xA0), QLatin1Char(' '))
                    .contains(QStringLiteral("vyhláška č. 441/2013 Sb., příloha č. 3, tabulka č. 3")))
        << e.Message().toStdString();
  }
}

// The report text of each period; the typed lines are checked apart from the
// golden files, which hold the whole text.
TEST_F(WellTest, ReportTextBefore295of1995) {
  Document.Decree(kDecree393of1991);
  const int position = Well({0, 12, 0, 1, 1, false});
  Taken();
  EXPECT_DOUBLE_EQ(PriceWellByDecree(position, CurrentSection()), 5628);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"Výpočet ceny studny podle {G§~8}.", "\\pard\\qj\\f0 "}})));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"ZC = 1~300,00~Kčs/m x 5,00~m + 2~380,00~Kčs/m x 5,00~m + 3~260,00~Kčs/m x 2,00~m = "
                                   "{B24~920,00~Kčs}\r",
                                   ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZC = 24~920,00~Kčs + 1 x 3~220,00~Kčs = {B28~140,00~Kčs}\r", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 28~140,00~Kčs x 20~%{H *)} = {B5~628,00~Kčs}\r", ""}})));
  EXPECT_FALSE(text.contains("SKP"));
  EXPECT_FALSE(text.contains("elektrick"));
  EXPECT_EQ(text, ReadGolden("well_393_1991.rtf", text));
}

TEST_F(WellTest, ReportText295of1995) {
  Document.Decree(kDecree295of1995);
  const int position = Well({1, 8, 20, 1, 0, true, 1.2});
  Taken();
  PriceWellByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZC = 1~455,00~Kč/m x 8,00~m = {B11~640,00~Kč}\r", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 13~780,00~Kč x 1,20 = {B16~536,00~Kč}\r", ""}})));
  EXPECT_EQ(text, ReadGolden("well_295_1995.rtf", text));
}

TEST_F(WellTest, ReportText3of2008) {
  Document.Decree(kDecree3of2008);
  const int position = Well({1, 8, 20, 0, 1, false, 1.1, 1.5, 0.9});
  Taken();
  EXPECT_DOUBLE_EQ(PriceWellByDecree(position, CurrentSection()), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"CZ-CC\t{B2222}", "\\pard\\tx1200\\tx4000\\f0 "},
                                          {"SKP\t{B46.25.22.1}", "\\pard\\tx1200\\tx4000\\f0 "},
                                          {"Zatřídění\t{Bstudna vrtaná}", "\\pard\\tx1200\\tx4000\\f0 "},
                                          {"Hloubka{B\t8,00~m}", ""},
                                          {"Průměr{B\t20,00~cm}", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZCU = 21~300,00~Kč x 1,10 x 1,50 x 0,90 x 0{H *)} = {B0,00~Kč}\r", ""},
                    {"{H*)} cena studny, která trvale neslouží svému účelu, má nulovou hodnotu\r", ""}})));
  EXPECT_EQ(text, ReadGolden("well_3_2008.rtf", text));
}

TEST_F(WellTest, ReportText441of2013CostValue) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  const int position = Well({0, 4, 0, 0, 0, true, 1.05, 2.1});
  Taken();
  PriceWellByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Základní cena upravená studny se podle {G§~19} určí podle vzorce", "\\pard\\qj\\f0 "},
                    {"", "\\pard\\li600 "},
                    {"ZCU = ZC x K{D5} x K{Di},", ""},
                    {"kde", "\\pard\\qj\\fi-600\\li600\\tx600 "},
                    {"ZCU\tzákladní cena upravená,", "\\pard\\qj\\fi-600\\li600\\tx600 "},
                    {"ZC\tzákladní cena,", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 7~800,00~Kč x 1,05 x 2,10 = {B17~199,00~Kč}\r", ""}})));
  EXPECT_EQ(text, ReadGolden("well_441_2013.rtf", text));
}

// ---------------------------------------------------------------- state property

// A state-property document of the older procedures: no procedure is set.
class WellStatePropertyTest : public WellTest {
protected:
  void SetUp() override {
    WellTest::SetUp();
    Document.DocumentType(dpMajetekStatu).Decree(kPrinciples14Feb2008).Regime(0);
  }
};

// One annex, K5, Ki and Kp always, the wear cap of 85 % and the radon
// reduction whatever the decree; the electric pump of a shallow drilled well
// over 15 cm always adds 9 660 Kč.
TEST_F(WellStatePropertyTest, PricesWhateverTheDecree) {
  const TWellCase cases[] = {
      {"dug 12 m", kPrinciples14Feb2008, {0, 12}, 39200},
      {"drilled 20 cm 8 m with an electric pump", kPrinciples14Feb2008, {1, 8, 20, 0, 1}, 11640 + 9660},
      {"the same under 127/1999", kDecree127of1999, {1, 8, 20, 0, 1}, 11640 + 9660},
      {"drilled 15 cm 26 m: deepest band", kPrinciples1Jan2010, {1, 26, 15}, 42640},
      {"driven: narrowest drilled", kPrinciples14Feb2008, {2, 8, 100}, 7800},
      {"drilled 50 cm: dug", kPrinciples14Feb2008, {1, 12, 50}, 39200},
      {"drilled out of service: 0", kPrinciples14Feb2008, {1, 8, 15, 0, 0, false}, 0},
      {"drilled out of service under 393/1991: still 0", kDecree393of1991, {1, 8, 15, 0, 0, false}, 0},
      {"dug out of service: 20 %", kPrinciples14Feb2008, {0, 4, 0, 0, 0, false}, 1560},
      // K5 where the official valuation has none; Ki and Kp count only after
      // 295/1995 (the shared coefficient lines).
      {"K5 under 393/1991", kDecree393of1991, {0, 4, 0, 0, 0, true, 1.1, 1.5, 0.9}, 7800 * 1.1},
      {"K5, Ki, Kp under 127/1999", kDecree127of1999, {0, 4, 0, 0, 0, true, 1.1, 1.5, 0.9}, 11583},
      {"K5, Ki, Kp under 441/2013, no pp", kDecree441of2013, {0, 4, 0, 0, 0, true, 1.1, 1.5, 0.9}, 11583},
      {"radon under 295/1995 and a half share", kDecree295of1995, {0, 4, 0, 0, 0, true, 1, 1, 1, 0.5, true}, 3627},
  };
  for (const TWellCase &c : cases) {
    Document.Decree(c.Decree);
    const int position = Well(c.Well);
    EXPECT_NEAR(PriceWellStateProperty(position, CurrentSection()), c.Price, 1e-6) << c.What;
  }
}

// A well 100 years old: the linear wear stops at 85 % also before 127/1999.
TEST_F(WellStatePropertyTest, WearCapIs85) {
  Document.Decree(kDecree393of1991);
  const int position = Item(1007, QStringLiteral("Studna"), [&](TTableBuilder &t) {
    t.Int(kTypeChoiceIdent, 0).Text(kTypeChoiceIdent, QStringLiteral("kopaná"));
    t.Double(kWellDepthIdent, 4).Double(kWellDiameterIdent, 0);
    t.Double(kHandPumpsIdent, 0).Double(kElectricPumpsIdent, 0).Bool(kWellInServiceIdent, true);
    t.Double(kK5Ident, 1).Double(kKiIdent, 1).Double(kKpIdent, 1).Text(kKpIdent, "1,00");
    t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, "1/1").Bool(kRadonIdent, false);
    t.Double(kAgeIdent, 100).Text(kFurtherLifeIdent, "0").Double(kFurtherLifeIdent, 0);
    t.Bool(kUnfinishedIdent, false).String(kItemDescriptionIdent, QByteArray());
  });
  EXPECT_NEAR(PriceWellStateProperty(position, CurrentSection()), 7800 * 0.15, 1e-6);
}

// The typed lines of the procedure and the whole text against its golden file.
TEST_F(WellStatePropertyTest, ReportText) {
  const int position = Well({1, 8, 20, 1, 1, false, 1.1, 1.5, 0.9});
  Taken();
  EXPECT_DOUBLE_EQ(PriceWellStateProperty(position, CurrentSection()), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      std::vector<TMarkupLine>{{T("Výpočet ceny studny podle {GČl.~") + GetParagraphNumber(CurrentSection(), 1007) +
                                    T("}. Základní cena se násobí koeficienty K{D5}, K{Di} a K{Dp} podle vzorce"),
                                "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
                               {"", "\\pard\\li600 "},
                               {"ZCU = ZC x K{D5} x K{Di} x K{Dp},", ""},
                               {"kde", "\\pard\\qj\\fi-600\\li600\\tx600 "},
                               {"ZCU\tzákladní cena upravená,", ""},
                               {"ZC\tzákladní cena,", ""},
                               {"K{D5}\tkoeficient polohový,", ""},
                               {"K{Di}\tkoeficient změny cen,", ""},
                               {"K{Dp}\tkoeficient prodejnosti.", ""},
                               {"", "\\pard\\tx1200\\tx4000\\f0 "},
                               {"{BCharakteristika studny}", "\\pard\\tx1200\\tx4000\\f0 "},
                               {"", ""},
                               {"SKP\t{B46.25.22.1}", "\\pard\\tx1200\\tx4000\\f0 "}})));
  EXPECT_FALSE(text.contains("CZ-CC"));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"ZC = 11~640,00~Kč + 1 x 2~140,00~Kč + 1 x 9~660,00~Kč = {B23~440,00~Kč}\r", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"ZCU = 23~440,00~Kč x 1,10 x 1,50 x 0,90 x 0{H *)} = {B0,00~Kč}\r", ""},
                    {"{H*)} cena studny, která trvale neslouží svému účelu, má nulovou hodnotu\r", ""}})));
  EXPECT_EQ(text, ReadGolden("well_state_property.rtf", text));
}

// A second well refers to the first; the reference closes with the
// procedure's layout.
TEST_F(WellStatePropertyTest, SecondWellRefersToTheFirst) {
  PriceWellStateProperty(Well({0, 4}, QStringLiteral("Studna A")), CurrentSection());
  const int second = Well({0, 4}, QStringLiteral("Studna B"));
  Taken();
  PriceWellStateProperty(second, CurrentSection());
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"Postup zjištění ceny stavby je uveden v ocenění položky \"Studna A\".",
                                              "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
                                             {"", "\\pard\\tx1200\\tx4000\\f0 "}})));
}

} // namespace
