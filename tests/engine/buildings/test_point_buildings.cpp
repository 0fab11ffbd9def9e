// The buildings of the oldest decrees priced by points: the area rules of
// basements, attics and chalets, the elements counted per floor, the kinds'
// own rules (apartment house, garage, outbuilding, operating building), the
// fence by its annex, and what the writers must not do silently.

#include "decree/annex/uBodoveTabulky.h"
#include "engine/buildings/uBodoveStavby.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uTabulkyZpravy.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/engine/buildings/PointBuildingItems.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

class PointBuildingTest : public BuildingReportTest {
protected:
  PointBuildingTest() : BuildingReportTest(QStringLiteral("pb")) {}

  void SetUp() override {
    BuildingReportTest::SetUp();
    Document.Decree(kDecree316of1990);
  }

  int PointItem(int Kind, const TPointItem &I, const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(Kind, QStringLiteral("Stavba"), [&](TTableBuilder &t) {
      FillCommon(t, I);
      if (More)
        More(t);
    });
  }

  // The price of the item at Position under Decree, with its report text.
  double Priced(int Position, int Kind, int Decree, QByteArray &Text) {
    double price = 0;
    Text = ReportText(Decree, false, [&] { price = ItemPriceByKind(Position, Kind, CurrentSection()); });
    return price;
  }

  void SetUpWriters() {
    ClearItemWriters();
    RegisterBuildingItemWriters();
  }
};

QByteArray Rtf(const char *Text, const QByteArray &Prefix = {}) { return RenderMarkup({{Text, Prefix}}); }

constexpr char kPriceLine[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParColumnsForTest[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

// A basement or an attic entered by its built-up area counts 80 % of it; a
// chalet's floor counts the part above 80 m2 at half, and both rules stack
// with their own footnotes. On a basement only the groups of codes 0, 1
// and 5 count: the façade (code 3) chosen there adds nothing.
TEST_F(PointBuildingTest, BasementAndChaletAreaRules) {
  SetUpWriters();
  const struct {
    const char *What;
    int Kind;
    int Type; // chalet 1, recreation house 0, -1 none
    TFloor Floor;
    TChosen Chosen;
    const char *PriceLine;
    double Price;
    std::vector<const char *> Lines;
  } cases[] = {
      {"family house basement",
       kOldFamilyHouseKind,
       -1,
       {"Suterén", 0, 0, "100", 100, 1},
       {{"1.1A", 1}, {"9.1A", 1}},
       "Cena podlaží\t310,000~bodů x 1,00~Kčs/bod x 80,00~m2 = {B24~800,00~Kčs}",
       310 * 80,
       {"{H1)} ze zastavěné plochy podzemního podlaží či podkroví se počítá jen 80~% skutečné výměry"}},
      {"basement by floor area",
       kOldFamilyHouseKind,
       -1,
       {"Suterén", 0, 1, "100", 100, 1},
       {{"1.1A", 1}},
       "Cena podlaží\t310,000~bodů x 1,00~Kčs/bod x 100,00~m2 = {B31~000,00~Kčs}",
       310 * 100,
       {}},
      {"attic by built-up area",
       kOldFamilyHouseKind,
       -1,
       {"Podkroví", 3, 0, "50", 50, 1},
       {{"9.1A", 2}},
       "Cena podlaží\t50,000~bodů x 1,00~Kčs/bod x 40,00~m2 = {B2~000,00~Kčs}",
       50 * 40,
       {}},
      {"chalet floor",
       kOldRecreationHouseKind,
       1,
       {"Přízemí", 1, 0, "120", 120, 1},
       {{"9.1A", 1}},
       "Cena podlaží\t25,000~bodů x 1,00~Kčs/bod x 100,00~m2 = {B2~500,00~Kčs}",
       25 * 100,
       {"{H1)} z plochy převyšující výměru 80~m2 se započítává pouze 50~%"}},
      {"recreation house floor",
       kOldRecreationHouseKind,
       0,
       {"Přízemí", 1, 0, "120", 120, 1},
       {{"9.1A", 1}},
       "Cena podlaží\t25,000~bodů x 1,00~Kčs/bod x 120,00~m2 = {B3~000,00~Kčs}",
       25 * 120,
       {}},
      {"chalet basement",
       kOldRecreationHouseKind,
       1,
       {"Sklep", 0, 0, "120", 120, 1},
       {{"1.1A", 1}},
       "Cena podlaží\t310,000~bodů x 1,00~Kčs/bod x 80,00~m2 = {B24~800,00~Kčs}",
       310 * 80,
       {"{H1)} z plochy převyšující výměru 80~m2 se započítává pouze 50~%",
        "{H2)} ze zastavěné plochy podzemního podlaží či podkroví se počítá jen 80~% skutečné výměry"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    const int position =
        PointItem(c.Kind, {.Floors = {c.Floor}, .Choices = {{c.Floor.Id, c.Chosen}}}, [&](TTableBuilder &t) {
          if (c.Type >= 0)
            t.Choice(kTypeChoiceIdent, {QStringLiteral("typ"), c.Type});
        });
    QByteArray text;
    EXPECT_DOUBLE_EQ(Priced(position, c.Kind, kDecree316of1990, text), c.Price);
    EXPECT_TRUE(text.contains(Rtf(c.PriceLine, kPriceLine))) << c.PriceLine << "\n" << text.toStdString();
    for (const char *line : c.Lines)
      EXPECT_TRUE(text.contains(Rtf(line))) << line << "\n" << text.toStdString();
  }
}

// A floor of 100 m2 with the façade element (25 points before 393/1991)
// prices 2 500 Kčs by the engine; the living area decides the rest before
// 316/1990, the built-up area from it on.
TEST_F(PointBuildingTest, ApartmentHouseByArea) {
  SetUpWriters();
  const struct {
    int Decree;
    double Area;
    double Price;
    const char *Line; // the coefficient's line
    bool Warned;
    bool FloorPrices;
  } cases[] = {
      {kDecree182of1988, 150, 2000, "2~500,00~Kčs x 120~m2 / 150,00~m2 = {B2~000,00~Kčs}\r", false, true},
      {kDecree182of1988, 100, 2500, "2~500,00~Kčs x 120~m2 / 100,00~m2 = {B2~500,00~Kčs}\r", true, true},
      // IV. class of 25 points: 4 Kčs per m3 of the 600 m3 typed; no wear.
      {kDecree182of1988, 200, 2400, "Cena domu\t4,00~Kčs/m3 x 600,00~m3 = {B2~400,00~Kčs}\r", false, false},
      {kDecree316of1990, 150, 2500, "Cena se dále podle {Godst.~a)} upravuje koeficientem {B1,00}", false, true},
      {kDecree316of1990, 150.01, 2375, "Cena se dále podle {Godst.~b)} upravuje koeficientem {B0,95}", false, true},
      {kDecree316of1990, 250, 2375, "Cena se dále podle {Godst.~b)} upravuje koeficientem {B0,95}", false, true},
      {kDecree316of1990, 250.01, 2125, "Cena se dále podle {Godst.~c)} upravuje koeficientem {B0,85}", false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Area);
    TScriptedUserInterface ui;
    // Half of the life spent: the price halves unless the class by points rules out the wear.
    const int position = PointItem(
        kOldApartmentHouseKind,
        {.Floors = {{"Přízemí", 1, 0, "100", 100, 1}}, .Choices = {{1, {{"9.1A", 1}}}}, .Age = 50, .FurtherLife = 50},
        [&](TTableBuilder &t) {
          t.Number(kAreaIdent, {QString::number(c.Area), c.Area});
          t.Number(kHouseEnclosedSpaceIdent, {QStringLiteral("600"), 600});
        });
    QByteArray text;
    const double wear = c.FloorPrices ? 0.5 : 1;
    EXPECT_NEAR(Priced(position, kOldApartmentHouseKind, c.Decree, text), c.Price * wear, 1e-6);
    EXPECT_TRUE(text.contains(Rtf(c.Line))) << c.Line << "\n" << text.toStdString();
    EXPECT_EQ(text.contains(Rtf("Cena podlaží celkem\t{B2~500,00~Kčs}", kPriceLine)), c.FloorPrices);
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1u : 0u);
    if (c.Warned) {
      EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("zastavěná plocha domu je menší než 120 m2")))
          << ui.Messages[0].Text.toStdString();
      EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
    }
  }
}

// Annex 4 of the fence gives its points: foundations 1.1, base 2.1, wall
// 3.1, surface 4.1 and height 5.1 make 300 points before 393/1991 and 680
// from it on; two sections add up.
TEST_F(PointBuildingTest, FenceByItsAnnex) {
  SetUpWriters();
  const TChosen chosen = {{"1.1", 1}, {"2.1", 1}, {"3.1", 1}, {"4.1", 1}, {"5.1", 1}};
  const struct {
    int Decree;
    const char *Paragraph;
    const char *Line;
    double Price;
    const char *Total;
  } cases[] = {
      {kDecree316of1990, "8", "Cena plotu\t300,000~bodů x 1,00~Kčs/bod x 10,00~m = {B3~000,00~Kčs}", 3000 + 300 * 2.5,
       "Cena celkem\t{B3~750,00~Kčs}"},
      {kDecree393of1991, "7", "Cena plotu\t680,000~bodů x 1,00~Kčs/bod x 10,00~m = {B6~800,00~Kčs}", 6800 + 680 * 2.5,
       "Cena celkem\t{B8~500,00~Kčs}"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const int position = Item(kOldFenceKind, QStringLiteral("Plot"), [&](TTableBuilder &t) {
      FillCommon(t, {.Floors = {}, .Choices = {{3, chosen}, {4, chosen}}});
      t.Grid(kFenceTableIdent,
             {{{QStringLiteral("Pol.")}, {QStringLiteral("Popis")}, {QStringLiteral("Délka")}, {}},
              {{QStringLiteral("1"), 3}, {QStringLiteral("Do ulice")}, {QStringLiteral("10"), 10}, {}},
              {{QStringLiteral("2"), 4}, {QStringLiteral("Boční")}, {QStringLiteral("2.5"), 2.5}, {}},
              {{QStringLiteral("3"), 5}, {QStringLiteral("Nedokončený")}, {QString(), 7}, {}}});
    });
    QByteArray text;
    EXPECT_DOUBLE_EQ(Priced(position, kOldFenceKind, c.Decree, text), c.Price);
    EXPECT_TRUE(text.contains(Rtf(c.Line, kPriceLine))) << text.toStdString();
    const QByteArray odvozeni = QByteArray("Výpočet ceny plotu podle {G§~") + c.Paragraph +
                                "}. Cena se zjistí vynásobením hodnoty jednoho bodu počtem bodů zjištěných podle "
                                "přílohy č. 4 a délkou plotu v metrech. Hodnota jednoho bodu je 1,-~Kčs.";
    EXPECT_TRUE(text.contains(Rtf(odvozeni.constData(), kParColumnsForTest))) << text.toStdString();
    EXPECT_FALSE(text.contains(Rtf("{BNedokončený}")));
    EXPECT_TRUE(text.contains(Rtf(c.Total, kPriceLine))) << c.Total;
  }
}

// Occurrences count rounded to whole elements; an unfinished building
// counts each element by its group's completion and prints it.
TEST_F(PointBuildingTest, OccurrencesAndCompletion) {
  SetUpWriters();
  const struct {
    double Occurrence;
    bool Unfinished;
    double Completion;
    double Points;
    const char *Line;
  } cases[] = {
      {3, false, 100, 75,
       "  9.1. přes 2/3 omítané plochy stěny\r    a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a "
       "odtrhované\t3 x 25"},
      {0.4, false, 100, 0, nullptr},
      {0.5, false, 100, 25, nullptr},
      {1, true, 75, 18.75,
       "  9.1. přes 2/3 omítané plochy stěny\r    a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a "
       "odtrhované\t25 x 75~%"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Occurrence);
    const int position =
        PointItem(kOldFamilyHouseKind, {.Floors = {{"Přízemí", 1, 0, "10", 10, 1}},
                                        .Choices = {{1, {{"9.1A", c.Occurrence}, {"09", c.Completion}}}},
                                        .Unfinished = c.Unfinished});
    QByteArray text;
    EXPECT_NEAR(Priced(position, kOldFamilyHouseKind, kDecree316of1990, text), c.Points * 10, 1e-9);
    if (c.Line) {
      EXPECT_TRUE(text.contains(Rtf(c.Line, kPriceLine))) << text.toStdString();
    }
  }
}

// A boiler counts once, on the largest floor; the façade (every floor
// above ground) on both.
TEST_F(PointBuildingTest, BoilerCountsOnTheLargestFloorOnly) {
  SetUpWriters();
  const TChosen chosen = {{"17.1A", 1}, {"9.1A", 1}};
  const int position =
      PointItem(kOldFamilyHouseKind, {.Floors = {{"Přízemí", 1, 0, "80", 80, 1}, {"Podkroví", 3, 1, "60", 60, 2}},
                                      .Choices = {{1, chosen}, {2, chosen}}});
  QByteArray text;
  EXPECT_DOUBLE_EQ(Priced(position, kOldFamilyHouseKind, kDecree316of1990, text), (180 + 25) * 80 + 25 * 60);
}

// A counted element whose points the program lacks (the garage annex
// before 316/1990, whose wording is not at hand) stops the price and names
// its row; counted as nothing it would price the garage low unseen.
TEST_F(PointBuildingTest, ElementWithoutPointsStopsThePrice) {
  SetUpWriters();
  const int position =
      PointItem(kOldGarageKind, {.Floors = {{"Garáž", 1, 0, "20", 20, 1, 0}}, .Choices = {{0, {{"A", 1}, {"2.1", 1}}}}},
                [&](TTableBuilder &t) {
                  t.Number(kAreaIdent, {QStringLiteral("20"), 20});
                });
  QByteArray text;
  try {
    Priced(position, kOldGarageKind, kDecree182of1988, text);
    ADD_FAILURE() << "priced";
  } catch (const Exception &e) {
    EXPECT_EQ(QString(e.Message()),
              T("Body řádku 2.1 \"2.1. betonové, podezdívka cihelná nebo kamenná spárovaná nebo "
                "omítaná\" přílohy č.~3 vyhlášky č.~182/1988~Sb. nejsou v programu k dispozici !"))
        << e.Message().toStdString();
  }
}

// A family house under 393/1991 by the points of annex 1 of that decree,
// one floor of 100 m2 built up (the first above ground: every group counts
// on it, the roof and lightning conductor too as it is the largest):
//   2.1 foundations with insulation          290
//   3.1 b) brick wall over 30 to 40 cm      1080
//   4.1 a) flat ceiling after 1960           605
//   5.2 hipped roof                          535
//   6.2 b) double clay tiles                 305
//   13.2 smooth doors                        165
//   14.4 coupled windows                     125
//   18.1 three-phase wiring, breakers        160
//   19 lightning conductor                    85
//   25.3 two washbasins                2 x 15 = 30
// together 3 380 points; the floor is 3 380 x 1 Kčs x 100 m2 = 338 000 Kčs,
// and with no wear that is the price.
TEST_F(PointBuildingTest, FamilyHouseBy393of1991Points) {
  SetUpWriters();
  const TChosen chosen = {{"2.1", 1},  {"3.1B", 1}, {"4.1A", 1}, {"5.2", 1}, {"6.2B", 1},
                          {"13.2", 1}, {"14.4", 1}, {"18.1", 1}, {"19", 1},  {"25.3", 2}};
  const int position =
      PointItem(kOldFamilyHouseKind, {.Floors = {{"Přízemí", 1, 0, "100", 100, 1}}, .Choices = {{1, chosen}}});
  QByteArray text;
  EXPECT_DOUBLE_EQ(Priced(position, kOldFamilyHouseKind, kDecree393of1991, text), 338000);
  for (const char *line : {"Cena podlaží\t3~380,000~bodů x 1,00~Kčs/bod x 100,00~m2 = {B338~000,00~Kčs}",
                           "  4.1. s rovným podhledem\r    a) pořízené po roce 1960\t605", "  25.3. umyvadlo\t2 x 15",
                           "  19. Bleskosvod\t85"})
    EXPECT_TRUE(text.contains(Rtf(line, kPriceLine))) << line << "\n" << text.toStdString();
}

// A floor without a row of choices adds nothing, and the table its
// heading opened is closed again: what follows must not land in it.
TEST_F(PointBuildingTest, FloorWithoutChoicesClosesItsTable) {
  SetUpWriters();
  const TStylOceneni style = ReportStyle;
  ReportStyle.Tabulky = true;
  const int position =
      PointItem(kOldFamilyHouseKind, {.Floors = {{"Přízemí", 1, 0, "80", 80, 1}, {"Podkroví", 3, 1, "60", 60, 7}},
                                      .Choices = {{1, {{"9.1A", 1}}}}});
  QByteArray text;
  int kind = 0, id = 0;
  double body = 0;
  text = ReportText(kDecree316of1990, false, [&] {
    OpenItemTable(position, kind, id);
    TPoleKonstrukce rows;
    BuildHouseElementPointRows(rows, CurrentSection());
    EXPECT_DOUBLE_EQ(PriceFloorsByPoints(bpDomy, rows, body, false, 1, false, false, CurrentSection()), 25 * 80);
    EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
    EXPECT_FALSE(StylTabulky.RadekTabulky);
  });
  ReportStyle = style;
  EXPECT_DOUBLE_EQ(body, 25);
}

// The operating building is priced by the m3 of its purpose and class; a
// pair the annex has no price for is warned about instead of pricing the
// building at nothing unseen.
TEST_F(PointBuildingTest, OperatingBuildingByPurposeAndClass) {
  SetUpWriters();
  const struct {
    int Decree;
    int Purpose;
    int Class;
    double Price;
    bool Warned;
  } cases[] = {
      {kDecree316of1990, 0, 0, 829 * 100, false}, {kDecree316of1990, 6, 0, 381 * 100, false},
      {kDecree316of1990, 7, 0, 0, true},          {kDecree393of1991, 2, 0, 1213 * 100, false},
      {kDecree393of1991, 7, 6, 638 * 100, false}, {kDecree393of1991, 5, 1, 0, true},
      {kDecree393of1991, 8, 0, 0, true},          {kDecree393of1991, 2, 7, 0, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Purpose << " " << c.Class);
    TScriptedUserInterface ui;
    const int position = Item(kOldFarmBuildingKind, QStringLiteral("Sýpka"), [&](TTableBuilder &t) {
      t.Choice(kBuildingTypeIdent, {QStringLiteral("účel"), c.Purpose});
      t.Choice(kConstructionIdent, {QStringLiteral("konstrukce"), c.Class});
      t.Grid(kEnclosedSpaceTableIdent,
             EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QStringLiteral("100"), 100}}}));
      t.Number(kAgeIdent, {QStringLiteral("0"), 0}).Number(kFurtherLifeIdent, {QStringLiteral("100"), 100});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
      t.Bool(kUnfinishedIdent, false);
      t.String(kItemDescriptionIdent, QByteArray());
    });
    QByteArray text;
    EXPECT_DOUBLE_EQ(Priced(position, kOldFarmBuildingKind, c.Decree, text), c.Price);
    EXPECT_EQ(ui.Messages.size(), c.Warned ? 1u : 0u);
    if (c.Warned && !ui.Messages.empty()) {
      EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
    }
  }
}

// Before 316/1990 the garage is priced as one building: the storey garage
// by the areas of its parking floors and at 85 %, a floor used otherwise
// adding 30 % from half the built-up area; a basement given by built-up
// area counts 80 % of it. The outbuilding adds 40 % per floor as large as
// its built-up area.
TEST_F(PointBuildingTest, GarageAndOutbuildingBefore316) {
  SetUpWriters();
  const struct {
    const char *What;
    int Kind;
    std::vector<TFloor> Floors;
    double Area;
    const char *Key;
    double Price;
    const char *Line;
    const char *Paragraph; // the paragraph the price line cites
  } cases[] = {
      {"storey garage",
       kOldGarageKind,
       {{"1. NP", 1, 0, "50", 50, 1, 0}, {"2. NP", 2, 0, "50", 50, 2, 0}, {"3. NP", 2, 0, "25", 25, 3, 1}},
       50,
       "A",
       320 * 100 * 1.3 * 0.85,
       "32~000,00~Kčs x 1,30 = {B41~600,00~Kčs}\r",
       "Součet zastavěných ploch všech podlaží určených ke garážování (patrová garáž podle {G§~7 odst.~1)}"},
      {"single garage with a basement",
       kOldGarageKind,
       {{"Garáž", 1, 0, "90", 90, 1, 0}, {"Sklep", 0, 0, "100", 100, 2, 1}},
       90,
       "A",
       320 * 90 * 1.3,
       "Plocha podlaží \"Sklep\", které není určeno ke garážování, zaujímá {B88,89~%} zastavěné plochy garáže. Tím "
       "se cena zjištěná podle odst.~1 zvyšuje o {B30~%}.",
       "Cena garáže dle {G§~6 odst.~1}\t"},
      {"outbuilding with an upper floor",
       kOldOutbuildingKind,
       {{"Přízemí", 1, 0, "20", 20, 1}, {"Patro", 2, 0, "20", 20, 2}},
       20,
       "1.1",
       40 * 20 * 1.4,
       "Plocha podlaží \"Patro\" zaujímá {B100,00~%} zastavěné plochy stavby. Tím se cena zjištěná podle odst.~1 "
       "zvyšuje o {B40~%}.\r",
       "Cena vedlejší stavby dle {Godst.~1}\t"},
      {"outbuilding with two upper floors",
       kOldOutbuildingKind,
       {{"Přízemí", 1, 0, "20", 20, 1}, {"Patro", 2, 0, "20", 20, 2}, {"Půda", 3, 0, "25", 25, 3}},
       20,
       "1.1",
       40 * 20 * 1.8,
       "800,00~Kčs x 1,80 = {B1~440,00~Kčs}\r",
       "Cena vedlejší stavby dle {Godst.~1}\t"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // The building valued as one floor keeps its choices in a free slot (id 0).
    const int position = PointItem(c.Kind, {.Floors = c.Floors, .Choices = {{0, {{c.Key, 1}}}}}, [&](TTableBuilder &t) {
      t.Number(kAreaIdent, {QString::number(c.Area), c.Area});
    });
    QByteArray text;
    EXPECT_NEAR(Priced(position, c.Kind, kDecree182of1988, text), c.Price, 1e-6);
    EXPECT_TRUE(text.contains(Rtf(c.Line, kParColumnsForTest)) || text.contains(Rtf(c.Line))) << c.Line << "\n"
                                                                                              << text.toStdString();
    EXPECT_TRUE(text.contains(RtfFragment(c.Paragraph))) << c.Paragraph << "\n" << text.toStdString();
    if (c.Kind == kOldGarageKind) {
      EXPECT_TRUE(text.contains(RtfFragment("Cena samostatné a řadové garáže podle {G§~6} se zjistí")) &&
                  text.contains(RtfFragment("Cena patrové garáže podle {G§~7} činí 85")))
          << text.toStdString();
    }
  }
}

// Before 393/1991 a cottage's point is worth 1,30 Kčs; from it on 1 Kč(s).
TEST_F(PointBuildingTest, CottagePointValueByDecree) {
  SetUpWriters();
  for (const auto &[decree, value, text] :
       {std::tuple{kDecree316of1990, 1.3, "1,30"}, std::tuple{kDecree393of1991, 1.0, "1"}}) {
    SCOPED_TRACE(decree);
    const int position =
        PointItem(kOldCottageKind, {.Floors = {{"Přízemí", 1, 0, "40", 40, 1}}, .Choices = {{1, {{"10.1", 1}}}}});
    QByteArray report;
    const double points = decree == kDecree316of1990 ? 50 : 115;
    EXPECT_NEAR(Priced(position, kOldCottageKind, decree, report), points * value * 40, 1e-9);
    const QByteArray odvozeni =
        QByteArray(
            "Výpočet ceny rekreační chaty a zahrádkářské chaty podle {G§~4}. Cena se zjistí součtem ocenění "
            "jednotlivých podlaží. Podlaží se ocení vynásobením hodnoty jednoho bodu počtem bodů zjištěných podle "
            "přílohy č. 2 a plochou podlaží v m{H2}. Hodnota jednoho bodu je ") +
        text + ",-~Kčs.";
    EXPECT_TRUE(report.contains(Rtf(odvozeni.constData(), kParColumnsForTest))) << report.toStdString();
  }
}

// The dwelling part of an operating building by its built-up area.
TEST_F(PointBuildingTest, FarmDwellingByBuiltUpArea) {
  SetUpWriters();
  for (const auto &[area, k] : {std::pair{150.0, 1.0}, std::pair{150.01, 0.95}, std::pair{251.0, 0.85}}) {
    SCOPED_TRACE(area);
    const int position =
        PointItem(kOldFarmDwellingKind, {.Floors = {{"Přízemí", 1, 0, "100", 100, 1}}, .Choices = {{1, {{"9.1A", 1}}}}},
                  [&](TTableBuilder &t) {
                    t.Number(kAreaIdent, {QString::number(area), area});
                  });
    QByteArray text;
    EXPECT_NEAR(Priced(position, kOldFarmDwellingKind, kDecree316of1990, text), 2500 * k, 1e-9);
  }
}

} // namespace

// A damaged count of the floors, the fence sections or the element choices
// stops the price at once, instead of reading rows for hours.
TEST_F(PointBuildingTest, DamagedCountStopsThePrice) {
  SetUpWriters();
  const TChosen chosen = {{"1.1", 1}, {"2.1", 1}};
  const struct {
    const char *What;
    int Kind;
    int Ident;
    int Col;
  } cases[] = {
      {"floors", kOldFamilyHouseKind, kStoreyTableIdent, 0},
      {"choice rows", kOldFamilyHouseKind, kConstructionChoicesIdent, 0},
      {"choice keys", kOldFamilyHouseKind, kConstructionChoicesIdent, 1},
      {"fence sections", kOldFenceKind, kFenceTableIdent, 0},
  };
  for (const auto &c : cases)
    for (std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
      SCOPED_TRACE(std::string(c.What) + " " + std::to_string(count));
      const int position = PointItem(
          c.Kind, {.Floors = {{"Přízemí", 1, 0, "100", 100, 1}}, .Choices = {{1, chosen}, {3, chosen}}},
          [&](TTableBuilder &t) {
            t.Grid(kFenceTableIdent,
                   {{{QStringLiteral("Pol.")}, {QStringLiteral("Popis")}, {QStringLiteral("Délka")}, {}},
                    {{QStringLiteral("1"), 3}, {QStringLiteral("Do ulice")}, {QStringLiteral("10"), 10}, {}}});
            t.Int(c.Ident, count, c.Col, -1);
          });
      QByteArray text;
      try {
        Priced(position, c.Kind, kDecree393of1991, text);
        ADD_FAILURE() << "priced";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
      }
    }
}
