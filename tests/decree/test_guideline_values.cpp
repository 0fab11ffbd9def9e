// The compiled annex value tables: rows by region and location, wear bands,
// the table by decree, the edges of each table, and what happens where the
// program does not hold a table's values.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uSmerneHodnoty.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/decree/DecreeWarnings.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U(const char *text) { return QString::fromUtf8(text); }

class GuidelineValuesTest : public ::testing::Test {
protected:
  TDocumentState Document;
  TDecreeWarnings Collected;
  QStringList &Warnings = Collected.Messages;
};

// ---------------------------------------------------------------- rows and bands

TEST(ComparisonTableShape, RowsOfTheFirstGenerationTables) {
  struct TCase {
    int Region;
    int Location;
    int Garage; // garages and flats
    int Cottage;
  };
  const TCase cases[] = {
      {0, 0, 0, 0},     {0, 24, 24, 24},  {0, 25, 25, -1},  {0, 27, 27, -1}, {0, 28, -1, -1},
      {1, 0, 28, 25},   {1, 3, 31, 28},   {1, 4, -1, -1},   {10, 3, 67, 64}, {11, 0, 68, 65},
      {11, 10, 78, 75}, {11, 11, 79, -1}, {11, 12, -1, -1}, {12, 0, 80, 76}, {14, 3, 91, 87},
      {14, 4, -1, -1},  {15, 0, -1, -1},  {-1, 0, -1, -1},  {3, -1, -1, -1},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(ComparisonRow(c.Region, c.Location, false), c.Garage) << c.Region << "/" << c.Location;
    EXPECT_EQ(ComparisonRow(c.Region, c.Location, true), c.Cottage) << c.Region << "/" << c.Location;
  }
}

TEST(ComparisonTableShape, AWearOnALimitFallsInTheLowerBand) {
  struct TCase {
    double Wear;
    int Four;
    int Three;
  };
  const TCase cases[] = {{0, 0, 0},     {10, 0, 0}, {10.01, 1, 0}, {25, 1, 0},
                         {25.01, 2, 1}, {50, 2, 1}, {50.5, 3, 2},  {100, 3, 2}};
  for (const TCase &c : cases) {
    EXPECT_EQ(WearBand(c.Wear, false), c.Four) << c.Wear;
    EXPECT_EQ(WearBand(c.Wear, true), c.Three) << c.Wear;
  }
}

struct TIndexRowCase {
  int Decree;
  int Region;
  int Location;
  int Row;     // garages and cottages
  int FlatRow; // flats and family houses
};

TEST_F(GuidelineValuesTest, RowsOfTheIndexMethodTablesByDecree) {
  const TIndexRowCase cases[] = {
      // before 460/2009: A 28, B 40, 92 rows; flats 171 rows
      {kDecree3of2008, 0, 27, 27, 27},
      {kDecree3of2008, 1, 0, 28, 28},
      {kDecree3of2008, 10, 11, 75, 125},
      {kDecree3of2008, 10, 12, -1, 126},
      {kDecree3of2008, 11, 0, 76, 134},
      {kDecree3of2008, 13, 0, 84, 150},
      {kDecree3of2008, 13, 20, -1, 170},
      {kDecree3of2008, 13, 21, -1, -1},
      {kDecree3of2008, 14, 3, 91, -1},
      {kPrinciples30Jan2009, 14, 3, 91, -1},
      // 460/2009: A 28, B 37, 89 rows; flats 168 rows
      {kDecree460of2009, 10, 8, 72, 122},
      {kDecree460of2009, 10, 9, -1, 123},
      {kDecree460of2009, 14, 3, 88, -1},
      {kDecree460of2009, 13, 20, -1, 167},
      // from 364/2010: A 21, B 30, 82 rows; flats 161 rows
      {kDecree441of2013, 0, 20, 20, 20},
      {kDecree441of2013, 0, 21, -1, -1},
      {kDecree441of2013, 1, 0, 21, 21},
      {kDecree441of2013, 11, 0, 66, 124},
      {kDecree441of2013, 14, 3, 81, -1},
      {kDecree441of2013, 13, 20, -1, 160},
      {kDecree53of2016, 12, 3, 73, 135},
      {kDecree53of2016, -1, 0, -1, -1},
  };
  for (const TIndexRowCase &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(IndexMethodRow(c.Region, c.Location, CurrentSection()), c.Row)
        << c.Decree << " " << c.Region << "/" << c.Location;
    EXPECT_EQ(FlatIndexMethodRow(c.Region, c.Location, CurrentSection()), c.FlatRow)
        << c.Decree << " " << c.Region << "/" << c.Location;
  }
}

// ---------------------------------------------------------------- first-generation cells

TEST_F(GuidelineValuesTest, GarageCellBySingleOrDoublePrecisionTable) {
  double zc = 0;
  double range = 0;
  Document.Decree(kDecree3of2008);
  LookupGarageComparisonPrices(0, 0, 10, zc, range, CurrentSection());
  EXPECT_EQ(zc, 7021);
  EXPECT_EQ(range, 0.23000000417232513);
  for (int decree : {kDecree617of2006, kDecree76of2007}) {
    Document.Decree(decree);
    LookupGarageComparisonPrices(0, 0, 0, zc, range, CurrentSection());
    EXPECT_EQ(zc, 6000) << decree;
    EXPECT_EQ(range, 0.23) << decree;
  }
  Document.Decree(kPrinciples14Feb2008);
  LookupGarageComparisonPrices(0, 0, 5, zc, range, CurrentSection());
  EXPECT_EQ(zc, 7021);
  EXPECT_TRUE(Warnings.isEmpty());
}

// The tables whose values the program does not hold stop the computation
// with the table, its decree and the row wanted named rather than price
// with a guess.
TEST_F(GuidelineValuesTest, ATableWhoseValuesAreNotHeldNamesTableDecreeAndRow) {
  double zc = 5;
  double range = 5;
  struct TCase {
    int Decree;
    std::function<void()> Lookup;
    const char *Message;
  };
  const std::vector<TCase> cases = {
      // The first tables of the method are those of 452/2003.
      {kDecree540of2002, [&] { LookupGarageComparisonPrices(0, 0, 0, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody garáží podle vyhlášky č. 540/2002 Sb. a starších, řádek č. 1, nejsou v "
       "programu k dispozici !"},
      {kDecree3of2008, [&] { LookupGarageComparisonPrices(0, 0, 25.01, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody garáží podle vyhlášky č. 3/2008 Sb. a pozdějších, řádek č. 1, nejsou v "
       "programu k dispozici !"},
      {kDecree540of2002, [&] { LookupFlatComparisonPrices(2, 1, 0, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody bytů podle vyhlášky č. 540/2002 Sb. a starších, řádek č. 34, nejsou v "
       "programu k dispozici !"},
      // Karlovarský kraj, 2 001 - 10 000: "1 5650,91 2870,3..." reads no way.
      {kDecree617of2006, [&] { LookupGarageComparisonPrices(4, 2, 0, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody garáží podle vyhlášek č. 617/2006 Sb. a 76/2007 Sb., řádek č. 43, nejsou "
       "v programu k dispozici !"},
      // PRAHA 24: "3 06200,30..." splits two ways.
      {kDecree76of2007, [&] { LookupCottageComparisonPrices(true, 0, 0, 20, 0, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody zahrádkářských chat podle vyhlášek č. 617/2006 Sb. a 76/2007 Sb., řádek "
       "č. 21, nejsou v programu k dispozici !"},
      {kDecree3of2008, [&] { LookupCottageComparisonPrices(false, 8, 0, 0, 0, zc, range, CurrentSection()); },
       "Hodnoty tabulky porovnávací metody rekreačních chat a domků podle vyhlášky č. 3/2008 Sb. a pozdějších, "
       "řádek č. 1, nejsou v programu k dispozici !"},
      // 460/2009 prints Jihočeský kraj with its first band only.
      {kDecree460of2009, [] { GarageIndexMethodBasePrice(2, 1, CurrentSection()); },
       "Hodnoty tabulky indexní metody garáží podle vyhlášky č. 460/2009 Sb., řádek č. 34, nejsou v programu k "
       "dispozici !"},
      // "Ostrava 4 Ostrava 5 3 623" and "ChomutovLitoměřice19 796": lost prices.
      {kDecree364of2010, [] { FamilyHouseIndexMethodBasePrice(13, 3, CurrentSection()); },
       "Hodnoty tabulky indexní metody rodinných domů podle vyhlášky č. 364/2010 Sb., řádek č. 144, nejsou v "
       "programu k dispozici !"},
      {kDecree387of2011, [] { FlatIndexMethodBasePrice(5, 1, CurrentSection()); },
       "Hodnoty tabulky indexní metody bytů podle vyhlášky č. 387/2011 Sb., řádek č. 69, nejsou v programu k "
       "dispozici !"},
      {kDecree441of2013, [] { FlatIndexMethodBasePrice(1, 0, CurrentSection()); },
       "Hodnoty tabulky indexní metody bytů podle vyhlášky č. 441/2013 Sb., řádek č. 22, nejsou v programu k "
       "dispozici !"},
      // The index method came with 456/2008.
      {kDecree3of2008, [] { GarageIndexMethodBasePrice(0, 0, CurrentSection()); },
       "Hodnoty tabulky indexní metody garáží podle vyhlášky č. 3/2008 Sb. a starších, řádek č. 1, nejsou v programu "
       "k dispozici !"},
      // Luhačovice: "3 5141" (a stray digit).
      {kDecree456of2008, [] { FamilyHouseIndexMethodBasePrice(12, 1, CurrentSection()); },
       "Hodnoty tabulky indexní metody rodinných domů podle vyhlášky č. 456/2008 Sb., řádek č. 144, nejsou v "
       "programu k dispozici !"},
      // Jihomoravský kraj, nad 10 000 obyvatel: "18321", beyond the table's range.
      {kDecree199of2014, [] { GarageIndexMethodBasePrice(11, 1, CurrentSection()); },
       "Hodnoty tabulky indexní metody garáží podle vyhlášky č. 199/2014 Sb., řádek č. 68, nejsou v programu k "
       "dispozici !"},
      {kDecree441of2013, [] { LowestBuildingLandBasePrice2013(0, 3); },
       "Hodnoty tabulky základních cen stavebních pozemků obcí podle vyhlášky č. 441/2013 Sb., řádek č. 2, nejsou v "
       "programu k dispozici !"},
      {kDecree345of2015, [] { HighestBuildingLandBasePrice2014(93, 93); },
       "Hodnoty tabulky základních cen stavebních pozemků obcí podle vyhlášky č. 345/2015 Sb., řádek č. 94, nejsou v "
       "programu k dispozici !"},
      {kDecree53of2016, [] { GuidelineBuildingUnitValue(13, 0, 0); },
       "Hodnoty tabulky směrných hodnot rodinných domů a staveb podle vyhlášky č. 419/2013 Sb. nejsou v programu k "
       "dispozici !"},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(RaisedMessage(c.Lookup), U(c.Message)) << c.Decree;
  }
  EXPECT_EQ(zc, 5);
  EXPECT_EQ(range, 5);
}

TEST_F(GuidelineValuesTest, CottageKindsWithoutATableRaiseSys0133BeforeTheTableOf617of2006) {
  double zc = 0;
  double range = 0;
  for (int decree : {kDecree279of1997, kDecree452of2003, kDecree640of2004}) {
    Document.Decree(decree);
    for (int kind : {8, 10, -1})
      EXPECT_EQ(
          RaisedMessage([&] { LookupCottageComparisonPrices(false, kind, 0, 0, 0, zc, range, CurrentSection()); }),
          QStringLiteral("SYS0133"))
          << decree << " " << kind;
  }
  // Before 452/2003 the decrees have no cottage tables; a garden cottage
  // does not use the kind.
  Document.Decree(kDecree279of1997);
  EXPECT_THROW(LookupCottageComparisonPrices(true, 8, 0, 0, 0, zc, range, CurrentSection()), EMissingDecreeValues);
  for (int kind : {0, 1, 2, 3, 4, 7, 9})
    EXPECT_THROW(LookupCottageComparisonPrices(false, kind, 0, 0, 0, zc, range, CurrentSection()), EMissingDecreeValues)
        << kind;
  Document.Decree(kDecree452of2003);
  LookupCottageComparisonPrices(true, 8, 0, 0, 0, zc, range, CurrentSection());
  EXPECT_EQ(zc, 3959);
  Document.Decree(kDecree3of2008);
  EXPECT_THROW(LookupCottageComparisonPrices(false, 8, 0, 0, 0, zc, range, CurrentSection()), EMissingDecreeValues);
}

// A region or location from a stored document outside the table: warned
// about, and no value of another region is taken.
TEST_F(GuidelineValuesTest, ARegionOrLocationOutsideTheTableIsWarnedAboutAndGivesNothing) {
  Document.Decree(kDecree3of2008);
  double zc = 9;
  double range = 9;
  LookupGarageComparisonPrices(1, 4, 0, zc, range, CurrentSection());
  EXPECT_EQ(zc, 0);
  EXPECT_EQ(range, 0);
  LookupFlatComparisonPrices(15, 0, 0, zc, range, CurrentSection());
  LookupCottageComparisonPrices(false, 0, 0, 25, 0, zc, range, CurrentSection());
  EXPECT_EQ(GarageIndexMethodBasePrice(-1, 0, CurrentSection()), 0);
  EXPECT_EQ(CottageIndexMethodBasePrice(10, 12, CurrentSection()), 0);
  EXPECT_EQ(FamilyHouseIndexMethodBasePrice(0, 28, CurrentSection()), 0);
  ASSERT_EQ(Warnings.size(), 6);
  EXPECT_EQ(Warnings[0], U("Kraj č. 2 a lokalita č. 5 nejsou v tabulce porovnávací metody garáží platného předpisu, "
                           "hodnota z tabulky se nepoužije !"));
  EXPECT_EQ(Warnings[3], U("Kraj č. 0 a lokalita č. 1 nejsou v tabulce indexní metody garáží platného předpisu, "
                           "hodnota z tabulky se nepoužije !"));
}

// ---------------------------------------------------------------- index method

struct TIndexValueCase {
  int Decree;
  double Garage;
  double Flat;
  double FamilyHouse;
};

TEST_F(GuidelineValuesTest, FirstRowOfEveryIndexMethodMember) {
  const TIndexValueCase cases[] = {
      {kDecree456of2008, 8094, 88465, 0},     {kPrinciples30Jan2009, 8094, 88465, 0},
      {kDecree460of2009, 8089, 92480, 0},     {kDecree364of2010, 11415, 92039, 0},
      {kDecree387of2011, 12893, 95085, 0},    {kDecree450of2012, 13538, 100212, 0},
      {kDecree441of2013, 10088, 70148, 14715}, {kDecree199of2014, 7062, 67484, 19129},
      {kDecree345of2015, 7062, 79960, 19129}, {kDecree53of2016, 7062, 79960, 19129},
  };
  for (const TIndexValueCase &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(GarageIndexMethodBasePrice(0, 0, CurrentSection()), c.Garage) << c.Decree;
    EXPECT_EQ(FlatIndexMethodBasePrice(0, 0, CurrentSection()), c.Flat) << c.Decree;
    EXPECT_EQ(FamilyHouseIndexMethodBasePrice(0, 0, CurrentSection()), c.FamilyHouse) << c.Decree;
    for (int location : {0, 1, 2})
      EXPECT_EQ(CottageIndexMethodBasePrice(0, location, CurrentSection()), 0) << c.Decree;
    // A region past the last gives nothing and needs no value.
    EXPECT_EQ(FlatIndexMethodBasePrice(14, 0, CurrentSection()), 0) << c.Decree;
    EXPECT_EQ(FamilyHouseIndexMethodBasePrice(14, 0, CurrentSection()), 0) << c.Decree;
  }
  Document.Decree(kDecree387of2011);
  EXPECT_EQ(FamilyHouseIndexMethodBasePrice(0, 1, CurrentSection()), 0);
  EXPECT_EQ(FamilyHouseIndexMethodBasePrice(0, 2, CurrentSection()), 12057);
  Document.Decree(kDecree3of2008);
  EXPECT_THROW(FlatIndexMethodBasePrice(0, 0, CurrentSection()), EMissingDecreeValues);
}

// Cells as the decrees print them: the first and last rows, rows whose
// prices lost their thousands separators or stuck to the labels, and the
// rows of Brno and of the regions without Brno.
TEST_F(GuidelineValuesTest, ComparisonCellsAsPrinted) {
  enum TWhat { Garage, Flat, Cottage, Garden };
  struct TCase {
    int Decree;
    TWhat What;
    int Kind;
    int Region;
    int Location;
    double Wear;
    double ZC;
    double PriceRange;
  };
  const TCase cases[] = {
      // 452/2003, annex 16: "PRAHA 16 0000,224 0280,283 9140,312 5000,32".
      {kDecree452of2003, Garage, 0, 0, 0, 0, 6000, 0.22},
      {kDecree452of2003, Garage, 0, 0, 0, 60, 2500, 0.32},
      // "BRNO 14 4670,2238160,28...": 3 816 lost its separator.
      {kDecree452of2003, Garage, 0, 11, 0, 20, 3816, 0.28},
      // The last row, Moravskoslezský kraj, do 1999 obyvatel.
      {kDecree452of2003, Garage, 0, 14, 3, 0, 2045, 0.25},
      {kDecree452of2003, Garage, 0, 14, 3, 51, 631, 0.32},
      // 452/2003, annex 17, Jihomoravský kraj, 50000 a vícev obyvatel.
      {kDecree452of2003, Flat, 0, 10, 0, 0, 19206, 0.24},
      // 452/2003, annex 17a, table 1a (types C, D, I) has three bands.
      {kDecree452of2003, Cottage, 2, 0, 0, 30, 3087, 0.36},
      {kDecree452of2003, Cottage, 9, 14, 3, 60, 987, 0.46},
      // Table 1c (types A, B), PRAHA 4; table 1d, the garden cottages.
      {kDecree452of2003, Cottage, 1, 0, 0, 5, 7400, 0.30},
      {kDecree452of2003, Garden, 0, 0, 0, 5, 3959, 0.30},
      // 640/2004: "PRAHA 432 8510,3022 1000,3816 7300,50105170,58".
      {kDecree640of2004, Flat, 0, 0, 3, 60, 10517, 0.58},
      {kDecree640of2004, Garage, 0, 0, 0, 0, 6000, 0.23},
      // Table 1b (types E to H), Moravskoslezský kraj, do 2000 obyvatel.
      {kDecree640of2004, Cottage, 5, 14, 3, 60, 1080, 0.46},
      // Table 1c, BRNO 2 (the first of Brno with a price).
      {kDecree640of2004, Cottage, 0, 11, 0, 0, 2830, 0.40},
      // 617/2006 (540/2002, last wording): "PRAHA 2524 4490,31212600,27...".
      {kDecree617of2006, Flat, 0, 0, 24, 20, 21260, 0.27},
      // Ústecký kraj, 2000 - 10000 obyvatel: "...296670.35".
      {kDecree76of2007, Garage, 0, 5, 2, 60, 667, 0.35},
      // Karlovarský kraj, 10000 - 50000: "1 8530,31 4920,28..." is 1 853 and 0,3, then 1 492 and 0,28.
      {kDecree617of2006, Garage, 0, 4, 1, 0, 1853, 0.3},
      {kDecree617of2006, Garage, 0, 4, 1, 20, 1492, 0.28},
      // Jihomoravský kraj without Brno lists no municipality over 50 000.
      {kDecree617of2006, Flat, 0, 10, 0, 0, 0, 0},
      {kDecree617of2006, Flat, 0, 10, 1, 0, 15803, 0.22},
      // The cottage table of every type, PRAHA 4; the garden cottages, the last row.
      {kDecree617of2006, Cottage, 8, 0, 0, 0, 4881, 0.35},
      {kDecree617of2006, Garden, 0, 14, 3, 60, 975, 0.48},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    double zc = -1;
    double range = -1;
    switch (c.What) {
    case Garage:
      LookupGarageComparisonPrices(c.Region, c.Location, c.Wear, zc, range, CurrentSection());
      break;
    case Flat:
      LookupFlatComparisonPrices(c.Region, c.Location, c.Wear, zc, range, CurrentSection());
      break;
    case Cottage:
    case Garden:
      LookupCottageComparisonPrices(c.What == Garden, c.Kind, c.Region, c.Location, c.Wear, zc, range,
                                    CurrentSection());
      break;
    }
    EXPECT_EQ(zc, c.ZC) << c.Decree << " " << c.What << " " << c.Region << "/" << c.Location << " " << c.Wear;
    EXPECT_EQ(range, c.PriceRange) << c.Decree << " " << c.What << " " << c.Region << "/" << c.Location;
  }
  EXPECT_TRUE(Warnings.isEmpty());
}

TEST_F(GuidelineValuesTest, IndexBasePricesAsPrinted) {
  enum TWhat { Garage, Flat, Cottage, FamilyHouse };
  struct TCase {
    int Decree;
    TWhat What;
    int Region;
    int Location;
    double Price;
  };
  const TCase cases[] = {
      // 456/2008, annexes 18 to 20a: Brno 12 is region 10 of garages and
      // cottages, Jihomoravský kraj without Brno lists three bands.
      {kDecree456of2008, Garage, 10, 11, 2110},
      {kDecree456of2008, Garage, 11, 0, 0},
      {kDecree456of2008, Garage, 11, 1, 2138},
      {kDecree456of2008, Garage, 14, 3, 1511},
      {kDecree456of2008, Flat, 0, 27, 25124},
      {kDecree456of2008, Flat, 10, 11, 25098},
      {kDecree456of2008, Flat, 13, 20, 13885},
      {kDecree456of2008, Cottage, 0, 3, 5010},
      {kDecree456of2008, Cottage, 14, 3, 2716},
      {kDecree456of2008, FamilyHouse, 0, 2, 8529},
      {kDecree456of2008, FamilyHouse, 13, 20, 2898},
      // 460/2009: Olomoucký kraj printed between Jihomoravský and Plzeňský
      // kraj; "do 2 000 obyvatel2513"; 28 locations of Praha, 9 of Brno.
      {kDecree460of2009, Garage, 0, 27, 2930},
      {kDecree460of2009, Garage, 2, 0, 2633},
      {kDecree460of2009, Garage, 3, 0, 2566},
      {kDecree460of2009, Garage, 10, 8, 2830},
      {kDecree460of2009, Garage, 11, 0, 0},
      {kDecree460of2009, Garage, 11, 1, 2339},
      {kDecree460of2009, Garage, 12, 0, 3082},
      {kDecree460of2009, Garage, 14, 3, 1600},
      {kDecree460of2009, Flat, 0, 27, 26124},
      {kDecree460of2009, Flat, 10, 8, 32387},
      {kDecree460of2009, Flat, 13, 20, 13241},
      {kDecree460of2009, Cottage, 0, 3, 5260},
      {kDecree460of2009, Cottage, 10, 0, 0},
      {kDecree460of2009, Cottage, 12, 3, 2513},
      {kDecree460of2009, Cottage, 14, 3, 3073},
      {kDecree460of2009, FamilyHouse, 0, 2, 9858},
      {kDecree460of2009, FamilyHouse, 13, 0, 0},
      {kDecree460of2009, FamilyHouse, 13, 20, 2785},
      // 364/2010: "PRAHA 5 6118", "2 001 10 000 1 864" without its dash.
      {kDecree364of2010, Garage, 0, 4, 6118},
      {kDecree364of2010, Garage, 7, 2, 1864},
      {kDecree364of2010, Garage, 14, 3, 1753},
      {kDecree364of2010, Flat, 4, 6, 24175},
      {kDecree364of2010, Flat, 13, 20, 14175},
      {kDecree364of2010, Cottage, 14, 3, 3396},
      {kDecree364of2010, FamilyHouse, 13, 4, 3623},
      {kDecree364of2010, FamilyHouse, 13, 20, 3347},
      // 387/2011: table heads repeated inside the tables ("Strakonice18 754
      // Kraj v členění ... Tábor 20 757").
      {kDecree387of2011, Garage, 0, 9, 4476},
      {kDecree387of2011, Garage, 14, 3, 1751},
      {kDecree387of2011, Flat, 2, 6, 20757},
      {kDecree387of2011, Flat, 2, 7, 14674},
      {kDecree387of2011, Flat, 13, 20, 12892},
      {kDecree387of2011, Cottage, 10, 1, 2804},
      {kDecree387of2011, Cottage, 14, 3, 2996},
      {kDecree387of2011, FamilyHouse, 4, 0, 5936},
      {kDecree387of2011, FamilyHouse, 12, 6, 2865},
      {kDecree387of2011, FamilyHouse, 13, 20, 3307},
      // 450/2012: "nad 10 000 obyvatel2 617", "BRNO 1*-", "Ostrava 1*-".
      {kDecree450of2012, Garage, 11, 1, 2617},
      {kDecree450of2012, Garage, 14, 3, 1839},
      {kDecree450of2012, Flat, 2, 8, 14011},
      {kDecree450of2012, Flat, 13, 20, 13848},
      {kDecree450of2012, Cottage, 10, 0, 0},
      {kDecree450of2012, Cottage, 14, 3, 3146},
      {kDecree450of2012, FamilyHouse, 0, 2, 12660},
      {kDecree450of2012, FamilyHouse, 13, 0, 0},
      {kDecree450of2012, FamilyHouse, 13, 20, 3410},
      // 199/2014 and 345/2015, annexes 24 to 27, tables in two and four
      // columns: Liberecký kraj heads the second, Tábor the second of four.
      {kDecree199of2014, Garage, 6, 0, 1718},
      {kDecree199of2014, Garage, 14, 3, 1220},
      {kDecree199of2014, Flat, 2, 6, 16187},
      {kDecree199of2014, Flat, 13, 20, 8139},
      {kDecree199of2014, FamilyHouse, 2, 6, 2141},
      {kDecree199of2014, Cottage, 6, 0, 2027},
      {kDecree345of2015, Garage, 11, 1, 1553},
      {kDecree345of2015, Cottage, 14, 3, 2217},
      {kDecree53of2016, FamilyHouse, 2, 6, 1858},
      {kDecree53of2016, FamilyHouse, 13, 20, 1524},
      {kDecree345of2015, Flat, 13, 20, 9078},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    const double price = c.What == Garage    ? GarageIndexMethodBasePrice(c.Region, c.Location, CurrentSection())
                         : c.What == Flat    ? FlatIndexMethodBasePrice(c.Region, c.Location, CurrentSection())
                         : c.What == Cottage ? CottageIndexMethodBasePrice(c.Region, c.Location, CurrentSection())
                                             : FamilyHouseIndexMethodBasePrice(c.Region, c.Location, CurrentSection());
    EXPECT_EQ(price, c.Price) << c.Decree << " " << c.What << " " << c.Region << "/" << c.Location;
  }
  EXPECT_TRUE(Warnings.isEmpty());
}

// Every cell of the tables held whole: the prices and price-range
// coefficients lie in their ranges, and only the cells the export spoiled
// are missing (a location the decree gives no price has ZC 0).
TEST_F(GuidelineValuesTest, EveryFirstGenerationCellIsInRangeOrListedMissing) {
  struct TCase {
    int Decree;
    int What; // 0 garages, 1 flats, 2 cottages of kind Kind, 3 garden cottages
    int Kind;
    double MaxZC;
    int Missing;
    int Zero;
  };
  const TCase cases[] = {
      {kDecree452of2003, 0, 0, 10000, 0, 0}, {kDecree452of2003, 1, 0, 100000, 0, 0},
      {kDecree452of2003, 2, 0, 10000, 0, 0}, {kDecree452of2003, 2, 2, 10000, 0, 0},
      {kDecree452of2003, 2, 4, 10000, 0, 0}, {kDecree452of2003, 3, 0, 10000, 0, 0},
      {kDecree640of2004, 0, 0, 10000, 0, 0}, {kDecree640of2004, 1, 0, 100000, 0, 0},
      {kDecree640of2004, 2, 1, 10000, 0, 0}, {kDecree640of2004, 2, 9, 10000, 0, 0},
      {kDecree640of2004, 2, 7, 10000, 0, 0}, {kDecree640of2004, 3, 0, 10000, 0, 0},
      // Karlovarský kraj 2 001 - 10 000 and BRNO 9; the first band of
      // Jihomoravský kraj, which lists no municipality over 50 000.
      {kDecree617of2006, 0, 0, 10000, 8, 4}, {kDecree617of2006, 1, 0, 100000, 0, 4},
      {kDecree617of2006, 2, 0, 10000, 0, 4},
      // PRAHA 24.
      {kDecree617of2006, 3, 0, 10000, 4, 4},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    const bool cottage = c.What >= 2;
    int missing = 0, zero = 0, cells = 0;
    for (int region = 0; region <= 14; ++region)
      for (int location = 0; ComparisonRow(region, location, cottage) >= 0; ++location)
        for (double wear : {5.0, 20.0, 40.0, 60.0}) {
          double zc = 0, range = 0;
          try {
            if (c.What == 0)
              LookupGarageComparisonPrices(region, location, wear, zc, range, CurrentSection());
            else if (c.What == 1)
              LookupFlatComparisonPrices(region, location, wear, zc, range, CurrentSection());
            else
              LookupCottageComparisonPrices(c.What == 3, c.Kind, region, location, wear, zc, range, CurrentSection());
          } catch (const EMissingDecreeValues &) {
            ++missing;
            continue;
          }
          ++cells;
          if (zc == 0 && range == 0) {
            ++zero;
            continue;
          }
          EXPECT_TRUE(zc >= 300 && zc <= c.MaxZC) << c.Decree << " " << region << "/" << location << " " << zc;
          EXPECT_TRUE(range >= 0.15 && range <= 0.75) << c.Decree << " " << region << "/" << location << " " << range;
        }
    EXPECT_EQ(missing, c.Missing) << c.Decree << " " << c.What << " " << c.Kind;
    EXPECT_EQ(zero, c.Zero) << c.Decree << " " << c.What << " " << c.Kind;
    EXPECT_EQ(cells + missing, cottage ? 88 * 4 : 92 * 4) << c.Decree << " " << c.What;
  }
  EXPECT_TRUE(Warnings.isEmpty());
}

TEST_F(GuidelineValuesTest, EveryIndexBasePriceOfTheMembersHeldIsInRangeOrListedMissing) {
  struct TCase {
    int Decree;
    double (*Lookup)(int, int, const TDataOddilu &);
    bool ByRegionSizes;
    double Min;
    double Max;
    int Rows;
    int Missing;
    int Zero;
  };
  // Zero: the locations the decree gives no price (Praha 1 to 3 of the
  // cottages, Praha 1 and 2 of the family houses, BRNO 1, Ostrava 1, the
  // first band of Jihomoravský kraj of garages and cottages).
  const TCase cases[] = {
      {kDecree456of2008, GarageIndexMethodBasePrice, false, 500, 15000, 92, 0, 1},
      {kDecree456of2008, CottageIndexMethodBasePrice, false, 500, 15000, 92, 0, 5},
      {kDecree456of2008, FlatIndexMethodBasePrice, true, 3000, 150000, 171, 0, 0},
      {kDecree456of2008, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 171, 1, 3},
      {kDecree460of2009, GarageIndexMethodBasePrice, false, 500, 15000, 89, 3, 1},
      {kDecree460of2009, CottageIndexMethodBasePrice, false, 500, 15000, 89, 0, 5},
      {kDecree460of2009, FlatIndexMethodBasePrice, true, 3000, 150000, 168, 0, 0},
      {kDecree460of2009, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 168, 0, 4},
      {kDecree364of2010, GarageIndexMethodBasePrice, false, 500, 15000, 82, 0, 1},
      {kDecree364of2010, CottageIndexMethodBasePrice, false, 500, 15000, 82, 0, 5},
      {kDecree364of2010, FlatIndexMethodBasePrice, true, 3000, 150000, 161, 0, 0},
      {kDecree364of2010, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 161, 1, 4},
      {kDecree387of2011, GarageIndexMethodBasePrice, false, 500, 15000, 82, 0, 1},
      {kDecree387of2011, CottageIndexMethodBasePrice, false, 500, 15000, 82, 0, 5},
      {kDecree387of2011, FlatIndexMethodBasePrice, true, 3000, 150000, 161, 1, 0},
      {kDecree387of2011, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 161, 0, 4},
      {kDecree450of2012, GarageIndexMethodBasePrice, false, 500, 15000, 82, 0, 1},
      {kDecree450of2012, CottageIndexMethodBasePrice, false, 500, 15000, 82, 0, 5},
      {kDecree450of2012, FlatIndexMethodBasePrice, true, 3000, 150000, 161, 0, 0},
      {kDecree450of2012, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 161, 0, 4},
      {kDecree199of2014, GarageIndexMethodBasePrice, false, 500, 15000, 82, 1, 1},
      {kDecree199of2014, CottageIndexMethodBasePrice, false, 500, 15000, 82, 0, 5},
      {kDecree199of2014, FlatIndexMethodBasePrice, true, 3000, 150000, 161, 0, 0},
      {kDecree199of2014, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 161, 0, 0},
      {kDecree345of2015, GarageIndexMethodBasePrice, false, 500, 15000, 82, 0, 1},
      {kDecree345of2015, CottageIndexMethodBasePrice, false, 500, 15000, 82, 0, 5},
      {kDecree345of2015, FlatIndexMethodBasePrice, true, 3000, 150000, 161, 0, 0},
      {kDecree345of2015, FamilyHouseIndexMethodBasePrice, true, 1000, 30000, 161, 0, 0},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    int rows = 0, missing = 0, zero = 0;
    for (int region = 0; region <= 14; ++region)
      for (int location = 0; (c.ByRegionSizes ? FlatIndexMethodRow(region, location, CurrentSection())
                                              : IndexMethodRow(region, location, CurrentSection())) >= 0;
           ++location) {
        ++rows;
        double price = 0;
        try {
          price = c.Lookup(region, location, CurrentSection());
        } catch (const EMissingDecreeValues &) {
          ++missing;
          continue;
        }
        if (price == 0)
          ++zero;
        else
          EXPECT_TRUE(price >= c.Min && price <= c.Max) << c.Decree << " " << region << "/" << location << " " << price;
      }
    EXPECT_EQ(rows, c.Rows) << c.Decree;
    EXPECT_EQ(missing, c.Missing) << c.Decree << " " << c.Rows;
    EXPECT_EQ(zero, c.Zero) << c.Decree << " " << c.Rows;
  }
  EXPECT_TRUE(Warnings.isEmpty());
}

// ---------------------------------------------------------------- building land

// The lowest price of the rows, and the highest: a municipality listed by
// its parts is priced at the highest of their rows.
TEST_F(GuidelineValuesTest, LowestAndHighestBuildingLandBasePriceOfTheMunicipalityRows) {
  const struct {
    double (*Lookup)(int, int);
    int First, Last;
    double Price;
  } cases[] = {
      {LowestBuildingLandBasePrice2013, 3, 5, 9080},   {HighestBuildingLandBasePrice2013, 3, 5, 22570},
      {LowestBuildingLandBasePrice2013, 5, 6, 7300},   {HighestBuildingLandBasePrice2013, 4, 6, 22570},
      {LowestBuildingLandBasePrice2013, 5, 5, 22570},  {HighestBuildingLandBasePrice2013, 6, 6, 7300},
      {LowestBuildingLandBasePrice2013, 5, 2, 22570},  {HighestBuildingLandBasePrice2013, 6, 3, 7300},
      {LowestBuildingLandBasePrice2013, 0, 0, 38700},  {HighestBuildingLandBasePrice2013, 0, 0, 38700},
      {LowestBuildingLandBasePrice2014, 0, -1, 50310}, {HighestBuildingLandBasePrice2014, 0, -1, 50310},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Lookup(c.First, c.Last), c.Price) << c.First << " " << c.Last;
  EXPECT_TRUE(Warnings.isEmpty());
  // A row without its price stops the highest as it stops the lowest.
  EXPECT_THROW(HighestBuildingLandBasePrice2013(0, 3), EMissingDecreeValues);
  EXPECT_EQ(LowestBuildingLandBasePrice2013(125, 130), 0);
  EXPECT_EQ(HighestBuildingLandBasePrice2013(125, 130), 0);
  EXPECT_EQ(LowestBuildingLandBasePrice2013(-4, 0), 38700);
  ASSERT_EQ(Warnings.size(), 3);
  for (int i : {0, 1})
    EXPECT_EQ(Warnings[i], U("Řádky 126 až 131 přesahují tabulku základních cen stavebních pozemků obcí platného "
                             "předpisu, řádky mimo tabulku se nepoužijí !"));
}

// The rows of 199/2014 and later as each decree prints them (annex 2,
// table 1): the areas of a town share the price of their entry, and a later
// decree's table replaces the earlier one.
TEST_F(GuidelineValuesTest, BuildingLandBasePricesOfEachDecreeFrom199of2014) {
  struct TCase {
    int First, Last;
    double Lowest, Highest;
  };
  const struct {
    int Decree;
    std::vector<TCase> Cases;
  } periods[] = {
      // Praha 1 to 21; Benešov; Domažlice (printed "1165"); Litoměřice;
      // Náchod; Brno 1 to 9; Zlín 1 to 3; Ostrava 1 and 1 to 12; Opava 4.
      {kDecree199of2014,
       {{0, 20, 4580, 50310},
        {21, 21, 1950, 1950},
        {52, 52, 1165, 1165},
        {69, 69, 1350, 1350},
        {93, 93, 620, 620},
        {112, 120, 3150, 9460},
        {143, 145, 1500, 2083},
        {146, 146, 1480, 1480},
        {146, 157, 1180, 1510},
        {165, 165, 1380, 1380}}},
      // 345/2015 prints "Ostrava - oblast 1, 3, 104 180".
      {kDecree345of2015,
       {{0, 20, 4580, 50310}, {21, 21, 1950, 1950}, {146, 146, 4180, 4180}, {146, 157, 1180, 4180}}},
      {kDecree53of2016,
       {{0, 20, 4580, 50310},
        {69, 69, 1350, 1350},
        {93, 93, 620, 620},
        {146, 146, 1480, 1480},
        {146, 157, 1180, 1510}}},
  };
  for (const auto &p : periods) {
    Document.Decree(p.Decree);
    for (const TCase &c : p.Cases) {
      EXPECT_EQ(LowestBuildingLandBasePrice2014(c.First, c.Last), c.Lowest) << p.Decree << " " << c.First;
      EXPECT_EQ(HighestBuildingLandBasePrice2014(c.First, c.Last), c.Highest) << p.Decree << " " << c.First;
    }
  }
  EXPECT_TRUE(Warnings.isEmpty());
  // 166 rows: the 167th is outside the table.
  EXPECT_EQ(HighestBuildingLandBasePrice2014(165, 166), 1380);
  EXPECT_EQ(Warnings.size(), 1);
}

// 345/2015 prints no price for Náchod and Litoměřice: their rows stop
// instead of pricing, and so does a range that holds them.
TEST_F(GuidelineValuesTest, TheRowsOf345of2015WithoutAPriceStop) {
  Document.Decree(kDecree345of2015);
  for (int row : {69, 93})
    EXPECT_THROW(LowestBuildingLandBasePrice2014(row, row), EMissingDecreeValues) << row;
  EXPECT_THROW(HighestBuildingLandBasePrice2014(90, 95), EMissingDecreeValues);
  EXPECT_EQ(HighestBuildingLandBasePrice2014(94, 95), 740);
}

// ---------------------------------------------------------------- guideline values

TEST_F(GuidelineValuesTest, GuidelineUnitValuesByKindRegionAndLocation) {
  struct TCase {
    int Region;
    int Location;
    int Kind;
    bool Unit; // GuidelineUnitUnitValue
    double Value;
  };
  const TCase cases[] = {
      {0, 0, 0, false, 41201}, {0, 3, 0, false, 16861}, {0, 0, 1, false, 7830},  {1, 0, 1, false, 4755},
      {1, 1, 1, false, 9130},  {2, 0, 1, false, 4642},  {0, 0, 2, false, 21220}, {0, 3, 2, false, 11283},
      {0, 0, 3, false, 0},     {0, 0, -1, false, 0},    {14, 0, 0, false, 0},    {0, 0, 0, true, 62845},
      {0, 3, 1, true, 38781},  {0, 0, 3, true, 21220},  {0, 1, 3, true, 11283},  {14, 0, 0, true, 0},
  };
  for (const TCase &c : cases) {
    const double value = c.Unit ? GuidelineUnitUnitValue(c.Region, c.Location, c.Kind)
                                : GuidelineBuildingUnitValue(c.Region, c.Location, c.Kind);
    EXPECT_EQ(value, c.Value) << c.Region << "/" << c.Location << " " << c.Kind << " " << c.Unit;
  }
}

TEST_F(GuidelineValuesTest, GuidelineRegionsOwnTheirRowsAndNoOthers) {
  // Praha owns one row in the table by municipality size: its second
  // location is not the first of the next region.
  EXPECT_EQ(GuidelineBuildingUnitValue(0, 1, 1), 0);
  EXPECT_EQ(Warnings.size(), 1);
  // Region 13 owns the rows after region 12: 125 - 117 in the table of kind 0.
  EXPECT_THROW(GuidelineBuildingUnitValue(13, 7, 0), EMissingDecreeValues);
  EXPECT_EQ(GuidelineBuildingUnitValue(13, 8, 0), 0);
  EXPECT_THROW(GuidelineUnitUnitValue(13, 12, 0), EMissingDecreeValues);
  EXPECT_EQ(GuidelineUnitUnitValue(13, 13, 0), 0);
}

// A band without a guideline value would make the guideline value 0: it is
// refused with a message instead.
TEST_F(GuidelineValuesTest, AGuidelineBandWithoutValueIsRefused) {
  EXPECT_EQ(RequireGuidelineBuildingUnitValue(0, 0, 0), 41201);
  EXPECT_EQ(RequireGuidelineUnitUnitValue(0, 0, 3), 21220);
  EXPECT_EQ(RaisedMessage([] { RequireGuidelineBuildingUnitValue(14, 0, 1); }),
            U("Směrná jednotková hodnota pro kraj č. 15, lokalitu č. 1 a druh 1 není stanovena, směrnou hodnotu nelze "
              "určit !"));
  EXPECT_THROW(RequireGuidelineBuildingUnitValue(0, 0, 5), EMissingGuidelineValue);
  EXPECT_THROW(RequireGuidelineUnitUnitValue(0, 99, 0), EMissingGuidelineValue);
}

} // namespace
