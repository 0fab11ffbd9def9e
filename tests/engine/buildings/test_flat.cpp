// A flat or non-residential unit by the cost method: the worked prices by
// decree period, the refusals, the formula explanation once per report, the
// report text against golden files, and warnings about unknown codes.

#include "decree/uPredpisy.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uByt.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

class FlatTest : public BuildingReportTest {
protected:
  FlatTest() : BuildingReportTest(QStringLiteral("byt")) {}

  int Flat(const char *Name, const TFlat &F) {
    return Item(1011, T(Name), [&](TTableBuilder &t) { FillFlat(t, F); });
  }
};

// Every worked price: ZCU = R(3, ZC x K1 x K4 x K5 x Ki x Kp), times the
// floor area, less linear wear, by the ownership share.
TEST_F(FlatTest, WorkedPrices) {
  struct TCase {
    const char *Name;
    int Decree;
    TFlat Flat;
    bool CostValue;
    double Price;
  };
  TFlat halfOfFlat;
  TFlat nonResidential;
  nonResidential.UnitKind = 1;
  nonResidential.Purpose = 1700;
  nonResidential.Share = "1";
  nonResidential.ShareValue = 1;
  TFlat inHall = nonResidential;
  inHall.Location = 1;
  TFlat withRadon = halfOfFlat;
  withRadon.Radon = true;
  TFlat oldNoFoundation = halfOfFlat;
  oldNoFoundation.NoFoundation = true;
  oldNoFoundation.Age = 100;
  const TCase cases[] = {
      // 9630 x 0.93 x 1 x 1.05 x 2.2 x 0.9 = 18619.316; x 50 = 930965.80; 75 % = 698224.35; / 2
      {"3/2008 flat 2150", kDecree3of2008, halfOfFlat, false, 349112.18},
      // 1700 x 3.4 = 5780; x 0.93 x 1.05 x 2.2 x 0.9 = 11175.457; x 50 = 558772.85; 75 % = 419079.64
      {"3/2008 non-residential", kDecree3of2008, nonResidential, false, 419079.64},
      // 1700 x 3.8 = 6460; x 0.93 x 1.05 x 2.2 x 0.9 = 12490.216; x 50 = 624510.80; 75 % = 468383.10
      {"3/2008 non-residential in a hall", kDecree3of2008, inHall, false, 468383.10},
      // radon: 698224.35 x 0.93 = 649348.65; / 2 = 324674.33 (324674.325)
      {"3/2008 radon", kDecree3of2008, withRadon, false, 324674.33},
      // before 127/1999: ZC = 2150 x 3.56 = 7654; x 0.93 x 1.05 x 2.2 x 0.9 = 14798.779; x 50 = 739938.95;
      // no foundation x 0.9 = 665945.06; wear 100 / 160 = 62.5 % (under the cap of 80): 249729.40; / 2
      {"279/1997 flat without foundation", kDecree279of1997, oldNoFoundation, false, 124864.70},
      // 441/2013 cost value: a flat of 2150 keeps 9630; x 0.93 x 1.05 x 2.2 = 20688.129 (no Kp);
      // x 50 = 1034406.45; 75 % = 775804.84; / 2
      {"441/2013 cost value", kDecree441of2013, halfOfFlat, true, 387902.42},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.CostValue; });
    const int position = Flat("Byt", c.Flat);
    EXPECT_DOUBLE_EQ(PriceFlatByDecree(position, CurrentSection()), c.Price);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
  }
}

// A flat in a family house: priced under 3/2008 with K1 = 1 and the
// family-house basic price; refused under 540/2002 and under 178/1994.
TEST_F(FlatTest, FlatInFamilyHouse) {
  TFlat house;
  house.Location = 2;
  for (int decree : {kDecree540of2002, kDecree178of1994, kDecree295of1995}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    const int position = Flat("Byt v RD", house);
    Taken();
    EXPECT_EQ(PriceFlatByDecree(position, CurrentSection()), 0);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup(
        std::vector<TMarkupLine>{{T("{RVe znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle §~") +
                                      GetParagraphNumber(CurrentSection(), 1011) + T(" ocenit !}\r"),
                                  ""}})));
    EXPECT_FALSE(text.contains("Charakteristika"));
  }
  // 3/2008: the family-house basic price per m2 (type 0, construction 0,
  // pitched roof, no attic: 2 290 x 4.6 = 10 534), K1 = 1, no construction line.
  Document.Decree(kDecree3of2008);
  const int position = Flat("Byt v RD", house);
  Taken();
  // 10534 x 1 x 1 x 1.05 x 2.2 x 0.9 = 21900.186; x 50 = 1095009.30; 75 % = 821256.98 (821256.975); / 2
  EXPECT_DOUBLE_EQ(PriceFlatByDecree(position, CurrentSection()), 410628.49);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"K{D1} = {B1,00}\r", ""}})));
  EXPECT_FALSE(text.contains("Konstrukce\t{Bzd"));
}

// Under 540/2002 a flat in a multi-flat building is valued by comparison: the
// writer names that paragraph and gives 0; a non-residential space is priced.
TEST_F(FlatTest, Decree540FlatsInMultiFlatBuildings) {
  Document.Decree(kDecree540of2002);
  for (double purpose : {1950.0, 2150.0}) {
    TFlat f;
    f.Purpose = purpose;
    const int position = Flat("Byt", f);
    Taken();
    EXPECT_EQ(PriceFlatByDecree(position, CurrentSection()), 0);
    EXPECT_TRUE(Taken().endsWith(RenderMarkup(
        std::vector<TMarkupLine>{{T("Byty ve vícebytových domech se ve znění této vyhlášky oceňují podle {G§~") +
                                      GetParagraphNumber(CurrentSection(), 1032) + T("}.\r"),
                                  ""}})));
  }
  TFlat space;
  space.UnitKind = 1;
  // 2150 x 3.4 = 7310 (non-residential before 617/2006); x 0.93 x 1.05 x 2.2 x 0.9 = 14133.666;
  // x 50 = 706683.30; 75 % = 530012.48 (530012.475); / 2
  EXPECT_DOUBLE_EQ(PriceFlatByDecree(Flat("Prostor", space), CurrentSection()), 265006.24);
}

// Unknown codes price at 0 or without a word; the messages window says so.
TEST_F(FlatTest, UnknownCodesAreWarnedAbout) {
  TScriptedUserInterface ui;
  Document.Decree(kDecree3of2008);
  TFlat f;
  f.Location = 5;
  f.UnitKind = 7;
  EXPECT_EQ(PriceFlatByDecree(Flat("Byt X", f), CurrentSection()), 0);
  QStringList messages;
  for (const TScriptedUserInterface::TMessage &m : ui.Messages)
    messages << m.Text;
  EXPECT_TRUE(messages.join(u'|').contains(T("neznámé umístění bytu (5) !")));
  EXPECT_TRUE(messages.join(u'|').contains(T("neznámý druh jednotky (7) !")));
  EXPECT_TRUE(messages.join(u'|').contains(T("Byt~X")));
}

// From 441/2013 on the market-and-location coefficient needs the location
// index, whose values the program lacks: the price stops naming the table.
TEST_F(FlatTest, MarketCoefficientMissingStops) {
  Document.Decree(kDecree441of2013);
  const int position = Flat("Byt", TFlat());
  try {
    PriceFlatByDecree(position, CurrentSection());
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains(T("441/2013"))) << e.Message().toStdString();
    EXPECT_TRUE(e.Message().contains(T("tabulka"))) << e.Message().toStdString();
  }
}

TEST_F(FlatTest, KindWord) {
  QString w = QStringLiteral("x");
  Document.Decree(kDecree3of2008);
  GetFlatKindWord(0, w, CurrentSection());
  EXPECT_EQ(w, T("bytu"));
  GetFlatKindWord(1, w, CurrentSection());
  EXPECT_EQ(w, T("nebytového prostoru"));
  GetFlatKindWord(2, w, CurrentSection());
  EXPECT_EQ(w, T("nebytového prostoru"));
  Document.Decree(kDecree441of2013);
  GetFlatKindWord(0, w, CurrentSection());
  EXPECT_EQ(w, T("jednotky"));
}

// The report text of one flat per decree period: the formula paragraph, the
// characteristic, K1, ZCU and the price before wear (ZC 2150 x 3.56 or 9630,
// K1 0.93, K4 1, K5 1.05, Ki 2.2, Kp 0.9, 50 m2), then the whole text
// against its golden file.
TEST_F(FlatTest, ReportGolden) {
  const QString m2 = UnitSuffix(5, CurrentSection());
  const auto lines = [&](const char *Word, const char *ZC, const char *Factors, const char *ZCU, const char *Start) {
    return TMarkupRuns{{{QStringLiteral("{BCharakteristika ") + T(Word) + QLatin1Char('}'), "\\pard\\qj\\f0 "},
                        {"", {}},
                        {"Umístění\t{Bv budově}", "\\pard\\tx1200\\tx4000\\f0 "},
                        {"", {}}},
                       {{T("K{D1} = {B0,93}\t\tkoef. přepočtu ZC podle druhu konstrukce z přílohy č.~") +
                             GetAnnexNumber(CurrentSection(), 11) + T("\r"),
                         {}}},
                       {{T("ZCU = ") + T(ZC) + m2 + T(Factors) + T(" = {B") + T(ZCU) + m2 + T("}\r"), {}}},
                       {{T("Výchozí cena stavby\t") + T(ZCU) + m2 + T(" x 50,00") + UnitSuffix(2, CurrentSection()) +
                             T(" = {B") + T(Start) + UnitSuffix(0, CurrentSection()) + T("}"),
                         "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}}};
  };
  const auto before441 = [&] {
    return std::vector<TMarkupLine>{
        {T("Výpočet ceny bytu podle {G") + GetLegalReferencePrefix(CurrentSection()) +
             GetParagraphNumber(CurrentSection(), 1011) +
             T("}. Základní cena ZC bytu se násobí koeficienty K{D1}, K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce"),
         "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
        {"", "\\pard\\li600 "},
        {"ZCU = ZC x K{D1} x K{D4} x K{D5} x K{Di} x K{Dp},", {}}};
  };
  const auto with = [](std::vector<TMarkupLine> First, TMarkupRuns Rest) {
    Rest.insert(Rest.begin(), std::move(First));
    return Rest;
  };
  struct TCase {
    int Decree;
    bool CostValue;
    const char *Golden;
    std::function<TMarkupRuns()> Expected; // called once the section's decree is set
  } cases[] = {
      {kDecree279of1997, false, "flat_279_1997.rtf",
       [&] {
         return with(before441(),
                     lines("bytu", "7~654,00", " x 0,93 x 1,00 x 1,05 x 2,20 x 0,90", "14~798,779", "739~938,95"));
       }},
      {kDecree3of2008, false, "flat_3_2008.rtf",
       [&] {
         return with(before441(),
                     lines("bytu", "9~630,00", " x 0,93 x 1,00 x 1,05 x 2,20 x 0,90", "18~619,316", "930~965,80"));
       }},
      {kDecree441of2013, true, "flat_441_2013_cost_value.rtf", [&] {
         return with({{T("Základní cena upravená jednotky se podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                           GetParagraphNumber(CurrentSection(), 1011) + T("} určí podle vzorce"),
                       "\\pard\\qj\\f0 "},
                      {"", "\\pard\\li600 "},
                      {"ZCU = ZC x K{D1} x K{D4} x K{D5} x K{Di},", {}}},
                     lines("jednotky", "9~630,00", " x 0,93 x 1,00 x 1,05 x 2,20", "20~688,129", "1~034~406,45"));
       }}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Golden);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = c.CostValue; });
    ResetItemHeadingState();
    const int position = Flat("Byt č. 12", TFlat());
    Taken();
    PriceFlatByDecree(position, CurrentSection());
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, c.Expected()));
    EXPECT_EQ(text, ReadGolden(c.Golden, text));
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
  }
}

// A second flat refers to the first for the formula.
TEST_F(FlatTest, SecondFlatRefersToTheFirst) {
  Document.Decree(kDecree3of2008);
  PriceFlatByDecree(Flat("Byt A", TFlat()), CurrentSection());
  const int second = Flat("Byt B", TFlat());
  Taken();
  PriceFlatByDecree(second, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Postup zjištění ceny bytu je uveden v ocenění položky \"Byt A\".", "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
       {"", "\\pard\\qj\\f0 "}})));
  EXPECT_FALSE(text.contains("Z\\'e1kladn\\'ed cena ZC bytu se n\\'e1sob\\'ed"));
}

// Through the dispatch once the building writers are registered.
TEST_F(FlatTest, PricedThroughTheDispatch) {
  RegisterBuildingItemWriters();
  Document.Decree(kDecree3of2008);
  const int position = Flat("Byt", TFlat());
  EXPECT_DOUBLE_EQ(ItemPriceByKind(position, 1011, CurrentSection()), 349112.18);
  ClearItemWriters();
}

// ---------------------------------------------------------------- state property

// A state-property document of the older procedures: no procedure is set.
class FlatStatePropertyTest : public FlatTest {
protected:
  void SetUp() override {
    FlatTest::SetUp();
    Document.DocumentType(dpMajetekStatu).Decree(kPrinciples14Feb2008).Regime(0);
  }
};

// The basic price of the procedure, Kp always, the wear cap of 85 % and no
// foundation coefficient whatever the decree.
TEST_F(FlatStatePropertyTest, WorkedPrices) {
  struct TCase {
    const char *Name;
    int Decree;
    TFlat Flat;
    double Price;
  };
  TFlat halfOfFlat;
  TFlat otherPurpose;
  otherPurpose.Purpose = 1700;
  TFlat nonResidential;
  nonResidential.UnitKind = 1;
  nonResidential.Share = "1";
  nonResidential.ShareValue = 1;
  TFlat inHall = nonResidential;
  inHall.Location = 1;
  inHall.Purpose = 1700;
  TFlat withRadon = halfOfFlat;
  withRadon.Radon = true;
  TFlat oldNoFoundation = halfOfFlat;
  oldNoFoundation.NoFoundation = true;
  oldNoFoundation.Age = 100;
  TFlat worn = nonResidential;
  worn.UnitKind = 0;
  worn.Age = 400;
  worn.FurtherLife = 20;
  const TCase cases[] = {
      // 2150 gives 9630 Kč/m2 exactly: x 0.93 x 1 x 1.05 x 2.2 x 0.9 = 18619.316; x 50 = 930965.80;
      // 75 % = 698224.35; / 2
      {"flat 2150", kPrinciples14Feb2008, halfOfFlat, 349112.18},
      // 1700 x 3.56 = 6052; x 0.93 x 1.05 x 2.2 x 0.9 = 11701.360; x 50 = 585068.00; 75 % = 438801.00; / 2
      {"flat of another purpose", kPrinciples14Feb2008, otherPurpose, 219400.50},
      // a non-residential space of 2150 is not fixed: 2150 x 3.4 = 7310; ... x 50 = 706683.30; 75 %
      {"non-residential 2150", kPrinciples1Jan2010, nonResidential, 530012.48},
      // 1700 x 3.8 = 6460; x 0.93 x 1.05 x 2.2 x 0.9 = 12490.216; x 50 = 624510.80; 75 % = 468383.10
      {"non-residential in a hall", kPrinciples14Feb2008, inHall, 468383.10},
      // 698224.35 x 0.93 = 649348.65; / 2
      {"radon", kPrinciples14Feb2008, withRadon, 324674.33},
      // 279/1997: still 9630 and Kp, no foundation step; wear 62.5 %: 349112.18; / 2
      {"279/1997 without foundation", kDecree279of1997, oldNoFoundation, 174556.09},
      // 279/1997: the wear of 95 % stops at 85 %, not 80 %: 930965.80 x 0.15
      {"279/1997 wear cap", kDecree279of1997, worn, 139644.87},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Document.Decree(c.Decree);
    const int position = Flat("Byt", c.Flat);
    EXPECT_DOUBLE_EQ(PriceFlatStateProperty(position, CurrentSection()), c.Price);
  }
}

// A flat in a family house is refused under every decree.
TEST_F(FlatStatePropertyTest, FlatInFamilyHouseRefused) {
  TFlat house;
  house.Location = 2;
  for (int decree : {kPrinciples14Feb2008, kDecree3of2008}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    const int position = Flat("Byt v RD", house);
    Taken();
    EXPECT_EQ(PriceFlatStateProperty(position, CurrentSection()), 0);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.endsWith(RenderMarkup(std::vector<TMarkupLine>{
        {T("{RVe znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
             GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), 1011) + T(" ocenit !}\r"),
         ""}})));
    EXPECT_FALSE(text.contains("Charakteristika"));
  }
}

// Unknown codes give no basic price; the messages window names the item.
TEST_F(FlatStatePropertyTest, UnknownCodesAreWarnedAbout) {
  TScriptedUserInterface ui;
  TFlat f;
  f.Location = 5;
  f.UnitKind = 7;
  EXPECT_EQ(PriceFlatStateProperty(Flat("Byt X", f), CurrentSection()), 0);
  QStringList messages;
  for (const TScriptedUserInterface::TMessage &m : ui.Messages)
    messages << m.Text;
  EXPECT_TRUE(messages.join(u'|').contains(T("Položka~\"Byt~X\":~neznámé umístění bytu (5) !")));
  EXPECT_TRUE(messages.join(u'|').contains(T("neznámý druh jednotky (7) !")));
}

TEST_F(FlatStatePropertyTest, KindWord) {
  QString w = QStringLiteral("x");
  GetFlatKindWordStateProperty(2, w);
  EXPECT_EQ(w, T("x"));
  Document.DocumentType(dpUredni).Decree(kDecree441of2013);
  GetFlatKindWordStateProperty(0, w);
  EXPECT_EQ(w, T("bytu"));
  GetFlatKindWordStateProperty(1, w);
  EXPECT_EQ(w, T("nebytového prostoru"));
}

// The typed lines of the procedure and the whole texts of a flat in a
// building and a non-residential space in a hall.
TEST_F(FlatStatePropertyTest, ReportText) {
  const int position = Flat("Byt č. 12", TFlat());
  Taken();
  PriceFlatStateProperty(position, CurrentSection());
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(std::vector<TMarkupLine>{
      {T("Výpočet ceny bytu podle {GČl.~") + GetParagraphNumber(CurrentSection(), 1011) +
           T("}. Základní cena ZC bytu se násobí koeficienty K{D1}, K{D4}, K{D5}, K{Di} a K{Dp} podle vzorce"),
       "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
      {"", "\\pard\\li600 "},
      {"ZCU = ZC x K{D1} x K{D4} x K{D5} x K{Di} x K{Dp},", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"K{Dp}\tkoeficient prodejnosti.", ""},
                                          {"", "\\pard\\tx1200\\tx4000\\f0 "},
                                          {"{BCharakteristika bytu}", "\\pard\\tx1200\\tx4000\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZC = {B9~630,00~Kč/m2}\tzákladní cena podle přílohy č.~2\r", ""}})));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"K{D1} = {B0,93}\tkoeficient přepočtu ZC podle druhu konstrukce z přílohy č.~4\r", ""}})));
  EXPECT_FALSE(text.contains("CZ-CC"));
  EXPECT_TRUE(text.contains("SKP"));
  EXPECT_EQ(text, ReadGolden("flat_state_property.rtf", text));

  TFlat hall;
  hall.Location = 1;
  hall.UnitKind = 1;
  hall.Purpose = 1700;
  const int second = Flat("Prostor v hale", hall);
  ResetItemHeadingState();
  Taken();
  PriceFlatStateProperty(second, CurrentSection());
  const QByteArray hallText = Taken();
  EXPECT_TRUE(hallText.contains(
      RenderMarkup({{"ZC = 1~700,00~Kč/m3 x 3,8 = {B6~460,00~Kč/m2}\tzákladní cena podle přílohy č.~3\r", ""}})));
  EXPECT_EQ(hallText, ReadGolden("flat_state_property_hall.rtf", hallText));
}

} // namespace
