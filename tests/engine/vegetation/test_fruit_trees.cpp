// Fruit trees: the base prices of each annex regime as the decrees give
// them, a row the program lacks, and the writers' rows with the minimum,
// the counting unit, the Kp line and species outside the lists.

#include "engine/vegetation/uOvocneCeny.h"
#include "engine/vegetation/uOvocneDreviny.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

struct TBaseCase {
  TFruitRegime Regime;
  int Species, Form, Age, Planting;
  double ZC, Min;
};

struct TRow {
  const char *Planting; // "" before 173/2000
  double PlantingValue;
  const char *Species;
  double SpeciesIndex;
  const char *Form;
  double FormIndex;
  double Age, Adjustment, Count;
  const char *Unit;
};

class FruitTreesTest : public LandReportTest {
protected:
  FruitTreesTest() : LandReportTest(QStringLiteral("FRUIT")) {}

  int Orchard(const std::vector<TRow> &Rows, double Share = 1) {
    return Item(1025, QStringLiteral("Ovocné dřeviny"), [&](TTableBuilder &t) {
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}, {}}};
      int n = 0;
      for (const TRow &r : Rows)
        grid.push_back({{QString::number(++n)},
                        {QString::fromUtf8(r.Planting), r.PlantingValue},
                        {QString::fromUtf8(r.Species), r.SpeciesIndex},
                        {QString::fromUtf8(r.Form), r.FormIndex},
                        {QString::number(r.Age), r.Age},
                        {QString::number(r.Adjustment), r.Adjustment},
                        {QString::number(r.Count), r.Count},
                        {QString::fromUtf8(r.Unit)}});
      t.Grid(kOrchardTableIdent, grid);
      t.Double(kOwnershipShareIdent, Share).Text(kOwnershipShareIdent, QString::number(Share));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  struct TBaseCase {
    int Decree, Species, Form, Age, Planting;
    double ZC, Min;
  };

  void ExpectBasePrices(TFruitRegime Regime, std::initializer_list<TBaseCase> Cases) {
    for (const TBaseCase &c : Cases) {
      Document.Decree(c.Decree);
      const TFruitTreeBase base = FruitTreeBasePrice(Regime, c.Species, c.Form, c.Age, c.Planting, CurrentSection());
      EXPECT_DOUBLE_EQ(base.ZC, c.ZC) << c.Decree << " " << c.Species << "/" << c.Form << " age " << c.Age;
      EXPECT_DOUBLE_EQ(base.MinPrice, c.Min) << c.Decree << " " << c.Species << "/" << c.Form;
    }
  }
};

} // namespace

// ---------------------------------------------------------------- base prices

TEST(FruitTreeBasePrices, RowsTheDecreesGive) {
  using R = TFruitRegime;
  const TBaseCase cases[] = {
      // Regime A: the table, its plateau, the yearly step and the floor.
      {R::A, 1, 0, 10, 0, 299, 0},
      {R::A, 1, 0, 15, 0, 299, 0},
      {R::A, 1, 0, 16, 0, 295, 0},
      {R::A, 1, 0, 100, 0, 70, 0},
      {R::A, 1, 0, 0, 0, 92, 0},
      {R::A, 2, 4, 100, 0, 40, 0},
      {R::A, 17, 1, 1, 0, 24, 0},
      {R::A, 20, 0, 50, 0, 10, 0},
      // Regime B.
      {R::B, 1, 0, 25, 0, 775, 0},
      {R::B, 1, 2, 19, 0, 645 - 28, 0},
      {R::B, 12, 3, 100, 0, 20, 0},
      {R::B, 16, 0, 3, 0, 43, 0},
      // Regime C: first and last rows, beyond the table the minimum.
      {R::C, 1, 0, 1, 0, 284, 120},
      {R::C, 2, 1, 44, 0, 120, 120},
      {R::C, 1, 0, 45, 0, 120, 120},
      {R::C, 3, 2, 29, 0, 66, 60},
      {R::C, 17, 0, 8, 0, 20, 20},
      {R::C, 1, 4, 18, 0, 30, 30},
      // Regime D, the rows 173/2000 prints: garden apple tree, berries,
      // intensive plantings.
      {R::D, 1, 0, 5, 1, 985, 120},
      {R::D, 3, 1, 15, 1, 1920, 120},
      {R::D, 1, 0, 60, 1, 120, 120},
      {R::D, 21, 0, 12, 1, 10, 10},
      {R::D, 22, 0, 6, 1, 43, 10},
      {R::D, 1, 1, 40, 0, 1.00, 1},
      {R::D, 1, 0, 39, 0, 1.09, 1},
      {R::D, 11, 0, 3, 0, 24.57, 1},
      {R::D, 11, 0, 30, 0, 1.00, 1},
      // Regime E, the rows 617/2006 prints, as 3/2008 and 441/2013 do, for
      // the principles regimes.
      {R::E, 1, 0, 1, 1, 426, 140},
      {R::E, 4, 1, 50, 1, 140, 140},
      {R::E, 2, 0, 3, 0, 14.33, 1},
  };
  for (const TBaseCase &c : cases) {
    const TFruitTreeBase base = FruitTreeBasePrice(c.Regime, c.Species, c.Form, c.Age, c.Planting, CurrentSection());
    EXPECT_DOUBLE_EQ(base.ZC, c.ZC) << int(c.Regime) << " " << c.Species << "/" << c.Form << " age " << c.Age;
    EXPECT_DOUBLE_EQ(base.MinPrice, c.Min) << int(c.Regime) << " " << c.Species << "/" << c.Form;
    EXPECT_TRUE(base.Listed);
  }
  EXPECT_TRUE(FruitTreeBasePriceC(1, 0, 45, CurrentSection()).MinimumTaken);
  EXPECT_FALSE(FruitTreeBasePriceC(1, 0, 44, CurrentSection()).MinimumTaken);
}

// 3/2008, annex 34, as the text prints it (from 364/2010 to 450/2012), and
// 540/2002's last wording, annex 31, with the same prices from 617/2006: the
// lowest price of a table, its last entry, is the row's minimum.
TEST_F(FruitTreesTest, BasePricesOfThePublishedText) {
  ExpectBasePrices(TFruitRegime::E,
                   {{kDecree387of2011, 1, 0, 12, 1, 2249, 140},  {kDecree387of2011, 4, 1, 50, 1, 140, 140},
                    {kDecree364of2010, 2, 3, 7, 1, 1085, 70},    {kDecree450of2012, 3, 4, 25, 1, 173, 35},
                    {kDecree387of2011, 1, 6, 99, 1, 35, 35},     {kDecree387of2011, 5, 2, 1, 1, 372, 70},
                    {kDecree387of2011, 15, 0, 21, 1, 3380, 140}, {kDecree387of2011, 21, 0, 12, 1, 15, 15},
                    {kDecree387of2011, 22, 0, 20, 1, 15, 15},    {kDecree450of2012, 26, 0, 2, 1, 301, 70},
                    {kDecree387of2011, 32, 0, 40, 1, 70, 70},    {kDecree387of2011, 1, 1, 3, 0, 14.33, 1},
                    {kDecree387of2011, 2, 5, 2, 0, 55.72, 1},    {kDecree387of2011, 8, 0, 41, 0, 4.85, 1},
                    {kDecree387of2011, 10, 1, 3, 0, 22.18, 1},   {kDecree364of2010, 11, 0, 3, 0, 28.85, 1},
                    {kDecree617of2006, 1, 0, 1, 1, 426, 140},    {kDecree76of2007, 4, 1, 50, 1, 140, 140},
                    {kDecree617of2006, 21, 0, 20, 1, 15, 15},    {kDecree76of2007, 26, 0, 2, 1, 301, 70},
                    {kDecree617of2006, 1, 0, 1, 0, 10.61, 1},    {kDecree76of2007, 11, 0, 3, 0, 28.85, 1}});
}

// 441/2013, annex 36, which no amendment changed: the same tables from
// 441/2013 to 53/2016, read from its own text.
TEST_F(FruitTreesTest, BasePricesOf441of2013) {
  ExpectBasePrices(TFruitRegime::E, {{kDecree441of2013, 1, 0, 20, 1, 2033, 140},
                                     {kDecree199of2014, 4, 1, 50, 1, 140, 140},
                                     {kDecree345of2015, 2, 2, 12, 1, 1304, 70},
                                     {kDecree53of2016, 22, 0, 20, 1, 15, 15},
                                     {kDecree53of2016, 2, 0, 3, 0, 14.33, 1},
                                     {kDecree53of2016, 11, 0, 4, 0, 26.77, 1},
                                     {kDecree441of2013, 11, 0, 30, 0, 1.00, 1}});
}

// Under 53/2016, annex 36 of 441/2013:
// a garden pear tree, quarter standard (item 22 "JHKM-Čk", table 24), aged
//   12: row "11-20", second price 1 304 Kč; 4 pieces = 5 216.00;
// an intensive raspberry planting (item 20 "Ma-vt", table 22) aged 4: row
//   "1-10", fourth price 26,77 Kč/m2; -10 % gives 26.77 x 0.9 = 24.093
//   Kč/m2, for 150 m2 = 3 613.95;
// together 8 829.95.
TEST_F(FruitTreesTest, APearTreeAndRaspberriesUnder53of2016) {
  Document.Decree(kDecree53of2016);
  const int position =
      Orchard({{"zahrádkářská", 1, "hrušeň", 1, "čtvrtkmen na silně vzrůstné podnoži", 2, 12, 0, 4, "ks"},
               {"intenzivní", 0, "maliník", 10, "všechny tvary", 0, 4, -10, 150, "m2"}});
  EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), 5216.00 + 3613.95);
  const QByteArray text = Taken();
  // The pear tree's name wraps; its cells follow on the second line.
  EXPECT_TRUE(text.contains("\\cf5 12\\cf0 \\tab \\cf5 1\\'a0304,00\\cf0 \\tab \\cf5 0\\cf0 \\tab \\tab \\cf5 "
                            "4\\'a0ks\\cf0 \\tab \\b\\cf5 5\\'a0216,00\\b0"))
      << text.toStdString();
  EXPECT_TRUE(text.contains("\\cf5 4\\cf0 \\tab \\cf5 26,77\\cf0 \\tab \\cf5 -10\\cf0 "));
  EXPECT_TRUE(text.contains("\\b\\cf5 3\\'a0613,95\\b0"));
}

// 279/1997, annex 28, as 173/2000 printed it (from 173/2000 to before
// 540/2002): rows with a label that lost its dash, a header "vek" and the
// raspberries' last price held past the age of 15.
TEST_F(FruitTreesTest, RegimeDPricesOfThe2000Text) {
  ExpectBasePrices(TFruitRegime::D, {{kDecree173of2000, 1, 2, 12, 1, 1124, 60},
                                     {kDecree338of2001, 1, 3, 45, 1, 60, 60},
                                     {kDecree338of2001, 15, 0, 21, 1, 2840, 120},
                                     {kDecree173of2000, 15, 0, 80, 1, 120, 120},
                                     {kDecree338of2001, 31, 0, 7, 1, 752, 30},
                                     {kDecree173of2000, 32, 0, 31, 1, 164, 60},
                                     {kDecree338of2001, 21, 0, 20, 1, 10, 10},
                                     {kDecree173of2000, 3, 1, 31, 0, 4.36, 1},
                                     {kDecree338of2001, 6, 0, 1, 0, 17.05, 1},
                                     {kDecree173of2000, 1, 0, 3, 0, 11.65, 1}});
  // 540/2002 replaced the decree: its years keep only the rows the program holds.
  Document.Decree(kDecree540of2002);
  EXPECT_THROW(FruitTreeBasePrice(TFruitRegime::D, 1, 2, 12, 1, CurrentSection()), EMissingVegetationPrice);
}

// 178/1994, annex 27, as the text prints it (from 178/1994 to 295/1995 and
// after): the years 1 to 15, the price held to the age the yearly fall
// starts, then the fall down to the lowest price of the shape.
TEST_F(FruitTreesTest, RegimeCPricesOfThe1994Text) {
  const struct {
    int Decree, Species, Form, Age;
    double ZC, Min;
  } cases[] = {
      {kDecree178of1994, 1, 0, 5, 788, 120},
      {kDecree295of1995, 2, 1, 15, 1536, 120},
      {kDecree295of1995, 1, 0, 20, 1536, 120},
      {kDecree295of1995, 1, 1, 21, 1477, 120},
      {kDecree178of1994, 2, 2, 12, 899, 60},
      {kDecree295of1995, 1, 3, 13, 398, 30},
      {kDecree295of1995, 3, 2, 10, 836, 60},
      {kDecree295of1995, 10, 2, 9, 1143, 60},
      {kDecree295of1995, 11, 0, 13, 909, 120},
      {kDecree178of1994, 13, 0, 6, 80, 20},
      {kDecree295of1995, 16, 0, 9, 129, 20},
      {kDecree295of1995, 18, 0, 4, 38, 20},
      {kDecree295of1995, 19, 0, 14, 375, 120},
      // Six rows whose end reads two ways take the reading that gives their
      // last rows as the program quoted them; the other holds a 15th price of
      // four or five digits to the end of the table.
      {kDecree178of1994, 2, 2, 33, 119, 60},
      {kDecree295of1995, 19, 0, 31, 135, 120},
      // Quarter standards "...899 899 19 52": 899 at 15, held to 18, then
      // 899 - 7 x 52 = 535 at 25.
      {kDecree178of1994, 1, 2, 15, 899, 60},
      {kDecree295of1995, 2, 2, 25, 535, 60},
      // Cherry's low standards "...836 836 16 55": 836 - 5 x 55 = 561 at 20.
      {kDecree178of1994, 3, 2, 20, 561, 60},
      // Plums "...825 825 19 55": 825 - 4 x 55 = 605 at 22.
      {kDecree295of1995, 6, 0, 22, 605, 120},
      // Damsons "...729 729 19 48": 729 - 6 x 48 = 441 at 24.
      {kDecree178of1994, 8, 1, 24, 441, 120},
      // Apricot "...1 162 1 162 16 116": 1 162 - 5 x 116 = 582 at 20.
      {kDecree295of1995, 10, 0, 20, 582, 120},
      // Other species "...375 375 16 15": 375 - 15 = 360 at 16, 375 - 10 x 15
      // = 225 at 25.
      {kDecree295of1995, 19, 0, 16, 360, 120},
      {kDecree178of1994, 19, 0, 25, 225, 120},
      // The walnut rises by 122 a year to the age of 20 and holds to 35 (note
      // 1), then falls by 76 a year: 1 540 at 14, 1 540 + 6 x 122 = 2 272 at
      // 20 and at 35, 2 272 - 5 x 76 = 1 892 at 40, 2 272 - 28 x 76 = 144 at 63.
      {kDecree178of1994, 12, 0, 15, 1662, 120},
      {kDecree295of1995, 12, 1, 20, 2272, 120},
      {kDecree295of1995, 12, 0, 35, 2272, 120},
      {kDecree178of1994, 12, 2, 40, 1892, 60},
      {kDecree295of1995, 12, 0, 63, 144, 120},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const TFruitTreeBase base = FruitTreeBasePrice(TFruitRegime::C, c.Species, c.Form, c.Age, 0, CurrentSection());
    EXPECT_DOUBLE_EQ(base.ZC, c.ZC) << c.Decree << " " << c.Species << "/" << c.Form << " age " << c.Age;
    EXPECT_DOUBLE_EQ(base.MinPrice, c.Min) << c.Decree << " " << c.Species << "/" << c.Form;
  }
}

// 279/1997 printed its own annex, not at hand; a printed row that reads two
// ways leaves the ages the readings differ in: the blueberries of 173/2000
// "4295155926517167527..." read 429, 515, 592, 651, 716, 752 or 42, 95, 155,
// 926, 5 171, 6 752.
TEST_F(FruitTreesTest, RowsWithoutAWordingOrReadTwoWaysStayMissing) {
  const struct {
    TFruitRegime Regime;
    int Decree, Species, Form, Age, Planting;
    const char *Message;
  } cases[] = {
      {TFruitRegime::C, kDecree279of1997, 1, 0, 20, 0,
       "Základní cena podle vyhlášky č. 279/1997 Sb., příloha ovocných dřevin, druh 1–2, tvar 0–1, stáří 20 let "
       "není v programu k dispozici !"},
      {TFruitRegime::D, kDecree338of2001, 31, 0, 5, 1,
       "Základní cena podle vyhlášky č. 338/2001 Sb., příloha ovocných dřevin, zahrádkářská výsadba, druh 31, "
       "stáří 5 let není v programu k dispozici !"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    try {
      FruitTreeBasePrice(c.Regime, c.Species, c.Form, c.Age, c.Planting, CurrentSection());
      ADD_FAILURE() << c.Decree << " priced without the row";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
    }
  }
}

TEST(FruitTreeBasePrices, SpeciesAndShapesOutsideTheListsHaveNoPrice) {
  using R = TFruitRegime;
  const TBaseCase cases[] = {
      {R::A, 21, 0, 5, 0, 0, 0},     {R::A, 18, 1, 5, 0, 0, 0},  {R::B, 0, 0, 5, 0, 0, 0},  {R::B, 3, 3, 5, 0, 0, 0},
      {R::C, 20, 0, 5, 0, 120, 120}, {R::C, 5, 3, 5, 0, 30, 30}, {R::D, 12, 0, 5, 0, 0, 0}, {R::E, 33, 0, 5, 1, 0, 0},
      {R::E, 5, 3, 5, 1, 0, 0},      {R::E, 4, 1, 5, 0, 0, 0},
  };
  for (const TBaseCase &c : cases) {
    const TFruitTreeBase base = FruitTreeBasePrice(c.Regime, c.Species, c.Form, c.Age, c.Planting, CurrentSection());
    EXPECT_FALSE(base.Listed) << int(c.Regime) << " " << c.Species << "/" << c.Form;
    EXPECT_DOUBLE_EQ(base.ZC, c.ZC) << int(c.Regime) << " " << c.Species << "/" << c.Form;
    EXPECT_DOUBLE_EQ(base.MinPrice, c.Min) << int(c.Regime) << " " << c.Species << "/" << c.Form;
  }
}

TEST(FruitTreeBasePrices, CountedInPiecesButBerriesAndIntensivePlantings) {
  using R = TFruitRegime;
  EXPECT_FALSE(FruitTreeCountedInPieces(R::A, 19, 0));
  EXPECT_TRUE(FruitTreeCountedInPieces(R::A, 17, 0));
  EXPECT_FALSE(FruitTreeCountedInPieces(R::C, 18, 0));
  EXPECT_TRUE(FruitTreeCountedInPieces(R::C, 19, 0));
  EXPECT_FALSE(FruitTreeCountedInPieces(R::E, 1, 0));
  EXPECT_TRUE(FruitTreeCountedInPieces(R::E, 1, 1));
  EXPECT_FALSE(FruitTreeCountedInPieces(R::D, 22, 1));
}

// ---------------------------------------------------------------- writers

TEST_F(FruitTreesTest, ARowTheProgramLacksStopsNamingDecreeTableAndRow) {
  Document.Decree(kDecree540of2002);
  const int position = Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, 20, 0, 1, "ks"}});
  try {
    PriceFruitTreesByDecree(position, CurrentSection());
    FAIL() << "priced without the row";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Základní cena podle vyhlášky č. 540/2002 Sb., příloha ovocných dřevin, "
                                          "zahrádkářská výsadba, druh 1–4, tvar 0–1, stáří 20 let není v programu "
                                          "k dispozici !"));
  }
}

// 3/2008 as amended by 387/2011 (a valuation of 1.6.2012): a garden apple
// tree, standard, aged 12: 2 249 x 3 pieces = 6 747.00; a pear tree, quarter
// standard, aged 45 takes the age-40 entry 70 (the lowest price); -50 %
// gives 35, raised to 70 and marked: 70 x 2 = 140.00.
TEST_F(FruitTreesTest, AnOrchardUnder387of2011) {
  Document.Decree(kDecree387of2011);
  const int position =
      Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, 12, 0, 3, "ks"},
               {"zahrádkářská", 1, "hrušeň", 1, "čtvrtkmen na silně vzrůstné podnoži", 2, 45, -50, 2, "ks"}});
  EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), 6747.00 + 140.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("{H*)} byla použita minimální stanovená ZC {Djedn.}\r"), {}}})))
      << text.toStdString();
}

// Under 540/2002 (the rows 173/2000 prints) a garden apple tree aged 60
// takes the age-50 entry 120; -50 % gives 60, raised to 120 and marked. 2.5
// pieces are 3.
TEST_F(FruitTreesTest, TheMinimumRaisesAndMarksTheRow) {
  Document.Decree(kDecree540of2002);
  const int position = Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, 60, -50, 2.5, "ks"},
                                {"intenzivní", 0, "maliník", 10, "všechny tvary", 0, 3, 10, 2.5, "m2"}});
  // 24.57 x 1.1 = 27.027 per m2 for 2.5 m2.
  EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), 360 + 67.57);
  const QByteArray text = Taken();
  EXPECT_TRUE(
      HoldsRuns(text, {{{"1\t{MZ}\t{Mjabloň vysokokmen}\t{M60}\t{M120,00}\t{M-50}\t\t{M3~ks}\t{B360,00}\t{H *)}", {}},
                        {"2\t{MI}\t{Mmaliník všechny tvary}\t{M3}\t{M24,57}\t{M+10}\t\t{M2,5~m2}\t{B67,57}\t", {}}},
                       {{T("{H*)} byla použita minimální stanovená ZC {Djedn.}\r"), {}}}}));
}

TEST_F(FruitTreesTest, KpLineAndPlantingColumnByDecreePeriod) {
  const struct {
    int Decree;
    bool Kp;
    const char *Row;
    double Price;
  } cases[] = {
      // Regime A: no planting code, no Kp.
      {kDecree316of1990, false, "1\t\t{Mjabloň vysokokmen}\t{M16}\t{M295,00}\t{M0}\t\t{M2~ks}\t{B590,00}\t", 590},
      // Regime B, species 1 form 0 aged 25.
      {kDecree110of1992, false, "1\t\t{Mjabloň vysokokmen}\t{M25}\t{M775,00}\t{M0}\t\t{M2~ks}\t{B1~550,00}\t", 1550},
      // Regime D with the Kp line.
      {kDecree540of2002, true, "1\t{MZ}\t{Mjabloň vysokokmen}\t{M2}\t{M456,00}\t{M0}\t\t{M2~ks}\t{B912,00}\t", 912},
      // Regime E, from 441/2013 the rows 617/2006 prints; no Kp.
      {kDecree441of2013, false, "1\t{MZ}\t{Mjabloň vysokokmen}\t{M2}\t{M543,00}\t{M0}\t\t{M2~ks}\t{B1~086,00}\t", 1086},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const double age = c.Decree == kDecree316of1990 ? 16 : c.Decree == kDecree110of1992 ? 25 : 2;
    const int position = Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, age, 0, 2, "ks"}});
    EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), c.Price) << c.Decree;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Row), {}}}))) << c.Decree << "\n" << text.toStdString();
    EXPECT_EQ(text.contains("koeficient prodejnosti"), c.Kp) << c.Decree;
  }
}

// Regime C beyond its table: the minimum is the base price and the row is
// marked unless the adjustment raises it.
TEST_F(FruitTreesTest, RegimeCBeyondTheTableTakesTheMinimum) {
  Document.Decree(kDecree279of1997);
  const int position = Orchard(
      {{"", 0, "jabloň", 0, "vysokokmen", 0, 45, 0, 1, "ks"}, {"", 0, "jabloň", 0, "vysokokmen", 0, 45, 10, 1, "ks"}});
  EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), 120 + 132);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("1\t\t{Mjabloň vysokokmen}\t{M45}\t{M120,00}\t{M0}\t\t{M1~ks}\t{B120,00}"
                                             "\t{H *)}"),
                                           {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("2\t\t{Mjabloň vysokokmen}\t{M45}\t{M120,00}\t{M+10}\t\t{M1~ks}\t{B132,00}"
                                             "\t"),
                                           {}}})));
}

TEST_F(FruitTreesTest, ASpeciesOutsideTheListIsWarnedAboutNamingTheRow) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  const int position = Orchard({{"zahrádkářská", 1, "neznámý", 40, "", 0, 5, 0, 1, "ks"}});
  EXPECT_DOUBLE_EQ(PriceFruitTreesByDecree(position, CurrentSection()), 0);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("v řádku 1 (neznámý )")))
      << ui.Messages[0].Text.toStdString();
}

TEST_F(FruitTreesTest, StatePropertyUsesTheTablesOf2000AndAlwaysTheKpLine) {
  StatePropertyDocument();
  const int position =
      Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, 1, 0, 2.4, "ks"},
               {"zahrádkářská", 1, "hrušeň", 1, "čtvrtkmen na silně vzrůstné podnoži", 2, 45, 0, 2, "ks"}},
              0.5);
  // 355 x 2 pieces; a quarter-standard pear tree has no regime-D row in the
  // program and stops the price.
  EXPECT_THROW(PriceFruitTreesStateProperty(position, CurrentSection()), EMissingVegetationPrice);
  Taken();
  const int one = Orchard({{"zahrádkářská", 1, "jabloň", 0, "vysokokmen", 0, 1, -90, 2.4, "ks"}}, 0.5);
  // 355 x 0.1 = 35.5, raised to the minimum 120, for 2 pieces, halved.
  EXPECT_DOUBLE_EQ(PriceFruitTreesStateProperty(one, CurrentSection()), 120);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("koeficient prodejnosti"));
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("1\t{MZ}\t{Mjabloň vysokokmen}\t{M1}\t{M355,00}\t{M-90}\t\t{M2~ks}\t{B240,00}\t{H*)}"), {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"\rCelkem\t{B240,00}\t", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
}
