// Ornamental plants: the age classes and rows of each annex regime as the
// decrees give them, a row the program lacks, the minimum share with its
// footnote, the lawn counted in m2 and a group outside the list.

#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"
#include "engine/vegetation/uCenyVegetace.h"
#include "engine/vegetation/uOkrasne.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace {

struct TPlant {
  double Group;
  const char *Name;
  double Age, Adjustment, K, Count;
  const char *Unit;
};

class OrnamentalTest : public LandReportTest {
protected:
  OrnamentalTest() : LandReportTest(QStringLiteral("OKRAS")) {}

  struct TBaseCase {
    int Decree, Group, Age;
    double ZC;
  };
  // ZC of each case under its decree.
  void ExpectBasePrices(std::initializer_list<TBaseCase> Cases) {
    for (const TBaseCase &c : Cases) {
      Document.Decree(c.Decree);
      EXPECT_DOUBLE_EQ(OrnamentalPlantBasePrice(c.Age, c.Group, CurrentSection()), c.ZC)
          << c.Decree << " group " << c.Group << " age " << c.Age;
    }
  }

  int Plants(const std::vector<TPlant> &Rows) {
    return Item(1028, QStringLiteral("Okrasné rostliny"), [&](TTableBuilder &t) {
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}, {}}};
      int n = 0;
      for (const TPlant &p : Rows)
        grid.push_back({{QString::number(++n)},
                        {QStringLiteral("skupina %1").arg(p.Group + 1), p.Group},
                        {QString::fromUtf8(p.Name), -1},
                        {QString::number(p.Age), p.Age},
                        {QString::number(p.Adjustment), p.Adjustment},
                        {QString::number(p.K), p.K},
                        {QString::number(p.Count), p.Count},
                        {QString::fromUtf8(p.Unit)}});
      t.Grid(kPlantTableIdent, grid);
      t.Double(kK5Ident, 1).Text(kK5Ident, QStringLiteral("1.00"));
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

TEST_F(OrnamentalTest, AgeClassesAndRowsByDecreePeriod) {
  ExpectBasePrices({
      {kDecree316of1990, 0, 0, 60},     {kDecree316of1990, 0, 5, 90},     {kDecree316of1990, 0, 36, 265},
      {kDecree110of1992, 0, 0, 144},    {kDecree110of1992, 0, 6, 180},    {kDecree110of1992, 0, 40, 550},
      {kDecree279of1997, 0, 5, 188},    {kDecree279of1997, 0, 6, 1512},   {kDecree279of1997, 0, 20, 11808},
      {kDecree279of1997, 0, 16, 11808}, {kDecree540of2002, 0, 5, 240},    {kDecree540of2002, 0, 21, 13000},
      {kDecree441of2013, 0, 60, 32410}, {kDecree441of2013, 0, 61, 43820}, {kDecree441of2013, 0, 141, 51420},
      {kDecree441of2013, 6, 41, 1660},  {kDecree441of2013, 22, 15, 800},  {kDecree441of2013, 23, 1, 60},
      {kDecree441of2013, 24, 90, 80},   {kDecree441of2013, 25, 0, 110},   {kDecree441of2013, 30, 2, 0},
      {kDecree3of2008, 30, 2, 540},     {kDecree3of2008, 26, 9, 350},     {kDecree460of2009, 26, 9, 210},
      {kDecree460of2009, 36, 2, 305},   {kDecree441of2013, 39, 5, 0},     {kDecree3of2008, 36, 2, 0},
  });
  Document.Decree(kDecree441of2013);
  EXPECT_FALSE(OrnamentalPlantGroupListed(39, CurrentSection()));
  EXPECT_TRUE(OrnamentalPlantGroupListed(38, CurrentSection()));
  Document.Decree(kDecree3of2008);
  EXPECT_FALSE(OrnamentalPlantGroupListed(36, CurrentSection()));
  EXPECT_DOUBLE_EQ(OrnamentalPlantBasePriceSP(81, 0, CurrentSection()), 56250);
  EXPECT_DOUBLE_EQ(OrnamentalPlantBasePriceSP(5, 0, CurrentSection()), 640);
  EXPECT_DOUBLE_EQ(OrnamentalPlantBasePriceSP(200, 16, CurrentSection()), 590);
  EXPECT_DOUBLE_EQ(OrnamentalPlantBasePriceSP(5, 17, CurrentSection()), 0);
}

TEST_F(OrnamentalTest, MinimumShareByDecreePeriod) {
  const struct {
    int Decree;
    double Share;
  } cases[] = {{kDecree110of1992, 0},     {kDecree178of1994, 0.05}, {kDecree338of2001, 0.05}, {kDecree540of2002, 0.025},
               {kDecree640of2004, 0.025}, {kDecree617of2006, 0.02}, {kDecree3of2008, 0.01},   {kDecree441of2013, 0.01}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(OrnamentalPlantMinimumShare(CurrentSection()), c.Share) << c.Decree;
  }
}

// 3/2008 printed its own lawns before 460/2009, not at hand: of them the
// program knows the ornamental lawn only.
TEST_F(OrnamentalTest, ARowTheProgramLacksStopsNamingIt) {
  Document.Decree(kDecree456of2008);
  try {
    PriceOrnamentalPlantsByDecree(Plants({{27, "trávník rekreační", 1, 0, 1, 10, "m2"}}), CurrentSection());
    FAIL() << "priced without the row";
  } catch (const EMissingVegetationPrice &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Základní cena podle vyhlášky č. 456/2008 Sb., příloha okrasných rostlin, "
                                          "skupina 28, věková třída 1 není v programu k dispozici !"));
  }
}

// 240 less 99 % is 2.40, below 2.5 % of 240 (6.00): raised and marked, and
// the footnote gives the share as 2,5 %, not rounded to a whole percent.
TEST_F(OrnamentalTest, TheMinimumShareOf2002IsTwoAndAHalfPercent) {
  Document.Decree(kDecree540of2002);
  EXPECT_DOUBLE_EQ(PriceOrnamentalPlantsByDecree(Plants({{0, "lípa", 3, -99, 1, 2, "ks"}}), CurrentSection()), 12);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("{H*)} minimální cena je stanovena na 2,5~% ZC {Djedn.}\r"), {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("1\tlípa\t{M3}\t{M240,00}\t{M-99}\t\t{M1,00}\t\t{M2~ks}\t{B12,00}\t{H *)}"), {}}})))
      << text.toStdString();
}

// A lawn of turf keeps 12,5 m2; the greenery coefficient multiplies.
TEST_F(OrnamentalTest, ALawnIsCountedInSquareMetresWithItsCoefficient) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  // 305 x 0.9 per m2 on 12.5 m2; the perennials of group 24 at 80 a piece.
  EXPECT_DOUBLE_EQ(
      PriceOrnamentalPlantsByDecree(
          Plants({{36, "trávník", 2, 0, 0.9, 12.5, "m2"}, {24, "trvalky", 7, 0, 1, 2.4, "ks"}}), CurrentSection()),
      3431.25 + 160);
  Taken();
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

TEST_F(OrnamentalTest, AGroupOutsideTheListIsWarnedAbout) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceOrnamentalPlantsByDecree(Plants({{39, "neznámá", 5, 0, 1, 1, "ks"}}), CurrentSection()), 0);
  Taken();
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("v řádku 1 (skupina 40)")))
      << ui.Messages[0].Text.toStdString();
}

TEST_F(OrnamentalTest, StatePropertyTableWithKp) {
  StatePropertyDocument();
  EXPECT_DOUBLE_EQ(
      PriceOrnamentalPlantsStateProperty(Plants({{16, "skalka", 3, -10, 1, 20.5, "m2"}}), CurrentSection()), 10885.5);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("koeficient prodejnosti"));
}

// Annex 37 of 3/2008 as printed (tables 2, 3 and 6 from 3/2008, table 5 of
// the lawns from 460/2009) and annex 34 of 540/2002's last wording (the same
// prices from 617/2006, lawns of six ages): a row of every table, each class once.
TEST_F(OrnamentalTest, BasePricesOfThePublishedText) {
  ExpectBasePrices({
      {kDecree3of2008, 1, 15, 11280},    {kDecree456of2008, 1, 141, 84280}, {kDecree387of2011, 2, 5, 720},
      {kDecree450of2012, 5, 101, 67440}, {kDecree3of2008, 3, 41, 25760},    {kDecree460of2009, 8, 41, 5680},
      {kDecree3of2008, 12, 3, 80},       {kDecree3of2008, 13, 15, 2660},    {kDecree3of2008, 13, 30, 0},
      {kDecree3of2008, 17, 25, 830},     {kDecree3of2008, 15, 50, 7120},    {kDecree3of2008, 21, 7, 490},
      {kDecree387of2011, 35, 12, 4640},  {kDecree3of2008, 32, 50, 10650},   {kDecree460of2009, 27, 1, 40},
      {kDecree450of2012, 29, 5, 40},     {kDecree364of2010, 37, 2, 235},    {kDecree460of2009, 38, 9, 380},
      {kDecree617of2006, 1, 15, 11280},  {kDecree76of2007, 32, 50, 10650},  {kDecree76of2007, 26, 4, 280},
      {kDecree617of2006, 27, 6, 220},    {kDecree617of2006, 28, 9, 230},
  });
  // Rows whose runs read more than one way keep the classes every reading
  // gives: 540/2002's extensive lawn "203040505050" (20, 30, 40, 50, then
  // 50, 50 or 505, 0) at the ages 1 to 4 and item 18 of table 3
  // "3205208201 4300" (320, 520, 820, 1 430 or 3, 205, 208, 201 430, and 0)
  // over 40 years.
  ExpectBasePrices({
      {kDecree617of2006, 29, 2, 30},
      {kDecree76of2007, 29, 4, 50},
      {kDecree53of2016, 19, 41, 0},
  });
}

// The classes those runs leave two ways, which no neighbouring print
// settles, stop the price naming the group and the class.
TEST_F(OrnamentalTest, AClassWhoseRunReadsTwoWaysStops) {
  const struct {
    int Decree, Group, Age;
    const char *Message;
  } cases[] = {
      {kDecree617of2006, 29, 5, "vyhlášky č. 617/2006 Sb., příloha okrasných rostlin, skupina 30, věková třída 5"},
      {kDecree76of2007, 29, 6, "vyhlášky č. 76/2007 Sb., příloha okrasných rostlin, skupina 30, věková třída 6"},
      {kDecree617of2006, 19, 5, "vyhlášky č. 617/2006 Sb., příloha okrasných rostlin, skupina 20, věková třída 1"},
      {kDecree387of2011, 19, 30, "vyhlášky č. 387/2011 Sb., příloha okrasných rostlin, skupina 20, věková třída 4"},
      {kDecree53of2016, 19, 7, "vyhlášky č. 53/2016 Sb., příloha okrasných rostlin, skupina 20, věková třída 2"},
      {kDecree178of1994, 9, 8, "vyhlášky č. 178/1994 Sb., příloha okrasných rostlin, skupina 10, věková třída 2"},
      {kDecree295of1995, 9, 40, "vyhlášky č. 295/1995 Sb., příloha okrasných rostlin, skupina 10, věková třída 6"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    try {
      OrnamentalPlantBasePrice(c.Age, c.Group, CurrentSection());
      ADD_FAILURE() << "priced: " << c.Message;
    } catch (const EMissingVegetationPrice &e) {
      EXPECT_EQ(
          e.Message(),
          QStringLiteral("Základní cena podle %1 není v programu k dispozici !").arg(QString::fromUtf8(c.Message)));
    }
  }
}

// 178/1994's annex 30 (295/1995 left it), to before 279/1997: a dash takes
// the highest price reached before it (its note 6); 279/1997's annex 31 as
// 173/2000 printed it, to before 540/2002: a dash is a class without a price.
// The first wordings of 279/1997 and 540/2002 are not at hand.
TEST_F(OrnamentalTest, BasePricesOfTheTextsBefore617of2006) {
  ExpectBasePrices({
      {kDecree178of1994, 1, 12, 10152},
      {kDecree295of1995, 4, 25, 39},
      {kDecree178of1994, 5, 3, 30},
      {kDecree295of1995, 5, 40, 360},
      {kDecree295of1995, 14, 40, 270},
      {kDecree178of1994, 15, 1, 440},
      {kDecree173of2000, 7, 15, 360},
      {kDecree173of2000, 7, 25, 0},
      {kDecree338of2001, 6, 3, 35},
      {kDecree338of2001, 14, 7, 1500},
      {kDecree325of2002, 20, 3, 205},
      {kDecree325of2002, 2, 25, 32315},
      {kDecree173of2000, 22, 30, 520},
  });
  for (const int decree : {kDecree279of1997, kDecree127of1999, kDecree540of2002, kDecree640of2004}) {
    Document.Decree(decree);
    EXPECT_THROW(OrnamentalPlantBasePrice(12, 1, CurrentSection()), EMissingVegetationPrice) << decree;
  }
}

// 441/2013, annex 39, which no amendment changed, from 441/2013 to 53/2016:
// every table of it, read from its own text.
TEST_F(OrnamentalTest, BasePricesOf441of2013) {
  ExpectBasePrices({
      {kDecree441of2013, 1, 15, 11280},
      {kDecree199of2014, 5, 101, 67440},
      {kDecree345of2015, 7, 15, 1330},
      {kDecree53of2016, 9, 41, 2220},
      {kDecree53of2016, 12, 3, 80},
      {kDecree53of2016, 13, 7, 2450},
      {kDecree53of2016, 17, 25, 830},
      {kDecree53of2016, 29, 5, 40},
      {kDecree53of2016, 37, 2, 235},
      {kDecree53of2016, 35, 12, 4640},
      {kDecree53of2016, 31, 41, 4720},
  });
}

// Under 53/2016, annex 39 of 441/2013, table 3:
// "8 listnaté keře opadavé a stálezelené II" aged 15 (class 11-20): ZC
//   1 330 Kč, K5 1, adjustment -20 % (factor 0.8), Kz 0.75:
//   1 330 x 0.8 = 1 064 x 0.75 = 798.00 a piece, 3 pieces = 2 394.00;
// "13 vřesovištní dřeviny I" per m2 aged 7 (class 6-10): ZC 2 450 Kč/m2, Kz 1,
//   2.5 m2 = 6 125.00;
// together 8 519.00.
TEST_F(OrnamentalTest, ShrubsAndHeathersUnder53of2016) {
  Document.Decree(kDecree53of2016);
  EXPECT_DOUBLE_EQ(
      PriceOrnamentalPlantsByDecree(
          Plants({{7, "tavolník", 15, -20, 0.75, 3, "ks"}, {13, "vřes obecný", 7, 0, 1, 2.5, "m2"}}), CurrentSection()),
      2394 + 6125);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("1\ttavolník\t{M15}\t{M1~330,00}\t{M-20}\t\t{M0,75}\t\t{M3~ks}\t{B2~394,00}\t"), {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("2\tvřes obecný\t{M7}\t{M2~450,00}\t{M0}\t\t{M1,00}\t\t{M2,5~m2}\t{B6~125,00}\t"), {}}})))
      << text.toStdString();
}

// Every extracted row from 617/2006 on: its number of age classes, prices
// that rise or hold with age (a class the decree does not price is 0, and
// stays so), its period, and the rows quoted for it equal to it.
TEST(PublishedOrnamentalPlants, RowsOf3of2008) {
  std::map<int, std::vector<double>> rows;
  for (const VegetationGen::TOkrasne &r : VegetationGen::kOkrasne) {
    // The decree ids rise with the decrees: the tables of 178/1994 and 173/2000.
    if (r.Od < kDecree617of2006)
      continue;
    const bool lawn = (r.Skupina >= 26 && r.Skupina <= 29) || r.Skupina >= 36;
    // 540/2002's last wording: lawns of six ages until 3/2008.
    if (lawn && r.Od == kDecree617of2006) {
      EXPECT_EQ(r.Trid, 6) << r.Skupina;
      EXPECT_EQ(r.Do, kDecree3of2008);
      continue;
    }
    EXPECT_EQ(r.Trid, r.Skupina <= 5 ? 10 : lawn ? 3 : 5) << r.Skupina;
    EXPECT_EQ(r.Od, lawn ? kDecree460of2009 : kDecree617of2006) << r.Skupina;
    // 441/2013's annex 39 prints the same tables.
    EXPECT_EQ(r.Do, VegetationGen::kNoLaterDecree);
    std::vector<double> prices(r.Ceny, r.Ceny + r.Trid);
    // -1 is a class whose run reads two ways.
    for (size_t c = 1; c < prices.size(); ++c) {
      if (prices[c] == 0) {
        EXPECT_TRUE(std::all_of(prices.begin() + long(c), prices.end(), [](double v) { return v == 0; })) << r.Skupina;
      } else if (prices[c] > 0 && prices[c - 1] >= 0) {
        EXPECT_GE(prices[c], prices[c - 1]) << r.Skupina << " class " << c;
      }
    }
    rows[r.Skupina] = prices;
  }
  // Groups 0 to 22 and 26 to 38 but the perennials of fixed prices (23 to 25).
  EXPECT_EQ(rows.size(), 36u);
  EXPECT_EQ(rows[19], (std::vector<double>{-1, -1, -1, -1, 0}));
  EXPECT_EQ(rows[0], (std::vector<double>{620, 3010, 10080, 19650, 32410, 43820, 51420, 51420, 51420, 51420}));
  EXPECT_EQ(rows[6], (std::vector<double>{190, 520, 1090, 1660, 1660}));
  EXPECT_EQ(rows[22], (std::vector<double>{330, 680, 800, 0, 0}));
  EXPECT_EQ(rows[26], (std::vector<double>{50, 130, 210}));
  EXPECT_EQ(rows[30], (std::vector<double>{540, 1120, 1980, 3640, 3640}));
  EXPECT_EQ(rows[36], (std::vector<double>{230, 305, 380}));
}

// 3/2008 as amended by 387/2011 (a valuation of 1.6.2012), rows of annex 37
// the program lacked before:
// "2 listnaté stromy II" aged 15 (class 11-20 years): ZC 11 280, K5 1, Kp 1,
//   adjustment 0 % (factor 1), K 0.75: 11 280 x 0.75 = 8 460.00 a piece,
//   2 pieces = 16 920.00;
// "32 živé ploty ... z jehličnatých dřevin" (group 33) aged 25 (class 21-40):
//   ZC 5 040 Kč/m, K 1, 12.5 m = 63 000.00;
// together 79 920.00.
TEST_F(OrnamentalTest, AGardenUnder387of2011) {
  Document.Decree(kDecree387of2011);
  EXPECT_DOUBLE_EQ(PriceOrnamentalPlantsByDecree(
                       Plants({{1, "javor mléč", 15, 0, 0.75, 2, "ks"}, {33, "smrk ztepilý", 25, 0, 1, 12.5, "m"}}),
                       CurrentSection()),
                   79920);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("\\b\\cf5 16\\'a0920,00\\b0")) << text.toStdString();
  EXPECT_TRUE(text.contains("\\cf5 5\\'a0040,00\\cf0")) << text.toStdString();
}

// A damaged row count of the plant table stops the price at once instead of
// reading rows for hours.
TEST_F(OrnamentalTest, ADamagedRowCountStopsThePrice) {
  TScriptedUserInterface ui;
  for (const auto price : {PriceOrnamentalPlantsByDecree, PriceOrnamentalPlantsStateProperty})
    for (std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
      SCOPED_TRACE(count);
      const int position = WithCount(Plants({{0, "lípa", 3, 0, 1, 2, "ks"}}), kPlantTableIdent, count);
      try {
        price(position, CurrentSection());
        ADD_FAILURE() << "priced";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Datový soubor je poškozen !"));
      }
    }
}
