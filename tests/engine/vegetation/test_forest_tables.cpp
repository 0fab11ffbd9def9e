// The decree tables of forest stands: timber-yield prices with their
// interpolation, culture costs, age-value factors with the derived factor of
// a rotation that is not tabulated, the stand prices outside forest land and
// the simplified method, each in its decree periods; the values the program
// lacks stop the price with the table and row named, never a made-up 0.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"
#include "engine/vegetation/uCenyVegetace.h"
#include "engine/vegetation/uTabulkyLesa.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Fixture for the lookups that depend on the decree in force. A test sets the decree through
// Document.Decree() and only then passes CurrentSection() to a lookup, so the order of the two
// matters; a test that sets none runs under the decree the base fixture starts with. Taken() gives
// the report text written since it was last called, which lets a test check the number and the
// lines written beside it.
class ForestTablesTest : public LandReportTest {
protected:
  ForestTablesTest() : LandReportTest(QStringLiteral("FTABLES")) {}
};

// Runs the lookup and turns its EMissingForestData into the text of the message. A lookup that
// does answer yields an empty string, so the comparisons of the callers fail instead of passing
// unnoticed. An exception of another type is not caught here and fails the test by itself.
QString MissingMessage(const std::function<void()> &Lookup) {
  try {
    Lookup();
  } catch (const EMissingForestData &e) {
    return e.Message();
  }
  return QString();
}

} // namespace

// Pins how a price is found between, below and above the tabulated rotations, and how site class
// and age are brought into range before the table is read.
TEST_F(ForestTablesTest, TimberYieldPriceFrom199of2014) {
  Document.Decree(kDecree199of2014);
  // Spruce of site class 1 has 76.13, 92.62 and 105.06 at the rotations 80, 100 and 120. Rotation
  // 90 lies halfway, (76.13 + 92.62) / 2 = 84.375, and 110 gives (92.62 + 105.06) / 2 = 98.84.
  // Poplar at 45 is likewise (34.54 + 37.80) / 2 = 36.17. With the rotation 100 an age of 110
  // gives the same 98.84, and 130 is held at the last rotation, 105.06.
  const struct {
    int Group, SiteClass, Rotation, Age;
    double Price;
  } cases[] = {
      {1, 1, 100, 50, 92.62},
      {1, 1, 90, 50, 84.375},
      {1, 1, 110, 50, 98.84},
      // Held at the first and the last tabulated rotation.
      {1, 1, 70, 50, 76.13},
      {1, 1, 130, 50, 105.06},
      // From 540/2002 an age above the rotation stands for it.
      {1, 1, 100, 110, 98.84},
      {1, 1, 100, 130, 105.06},
      // Site classes bounded to the group's.
      {1, 0, 80, 10, 76.13},
      {8, 7, 80, 10, 34.18},
      {1, 12, 120, 10, 30.33},
      {12, 1, 45, 10, 36.17},
      {12, 9, 50, 10, 7.42},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Group << " " << c.SiteClass << " " << c.Rotation << " " << c.Age);
    // The interpolated prices are computed in binary floating point, so they are compared with a
    // small tolerance and not for equality. The same tolerance shows that the result is not
    // rounded to hellers: 84.375 keeps its third decimal.
    EXPECT_NEAR(TimberYieldPrice(c.Group, c.SiteClass, c.Rotation, c.Age, CurrentSection()), c.Price, 1e-9);
  }
}

TEST_F(ForestTablesTest, TimberYieldPriceByDecreePeriod) {
  // The 441/2013 prices here do not come from kMytniVytaz: the coverage test below expects no row
  // of that table in the period of 441/2013, and yet the lookup answers 92.63. Whoever changes the
  // lookup has to keep that other source, or these cases turn into missing values.
  const struct {
    int Decree, Group, SiteClass, Rotation, Age;
    double Price;
  } cases[] = {
      {kDecree178of1994, 1, 1, 100, 50, 64.75},
      {kDecree460of2009, 1, 1, 100, 50, 80.75},
      {kDecree441of2013, 1, 1, 100, 50, 92.63},
      {kDecree199of2014, 1, 1, 100, 50, 92.62},
      {kDecree441of2013, 3, 6, 80, 50, 25.96},
      {kDecree199of2014, 3, 6, 80, 50, 22.63},
      {kDecree441of2013, 11, 4, 60, 20, 5.74},
      {kDecree199of2014, 11, 4, 60, 20, 15.45},
      {kDecree441of2013, 11, 5, 60, 20, 11.90},
      {kDecree199of2014, 11, 4, 80, 20, 18.12},
      // Beech, rotation 120, site class 5: 62,48 in 127/1999's print and in
      // every wording after it (the 62.58 held before 540/2002 has no text).
      {kDecree127of1999, 6, 5, 120, 50, 62.48},
      {kDecree173of2000, 6, 5, 120, 50, 62.48},
      {kDecree452of2003, 6, 5, 120, 50, 62.48},
      // Pine, site class 6: 127/1999 prints 22,20; 173/2000 (item 39) made it
      // 22,63.
      {kDecree127of1999, 3, 6, 80, 50, 22.20},
      {kDecree173of2000, 3, 6, 80, 50, 22.63},
      {kDecree325of2002, 3, 6, 120, 50, 23.56},
      // 178/1994's annex 22; its poplar as 295/1995 printed it.
      {kDecree178of1994, 7, 9, 160, 50, 47.75},
      {kDecree295of1995, 12, 9, 50, 50, 11.84},
      {kPrinciples1May2008, 6, 5, 120, 50, 62.48},
      // Before 540/2002 the age does not replace the rotation.
      {kDecree173of2000, 1, 1, 100, 130, 80.75},
      {kDecree460of2009, 7, 9, 160, 20, 26.76},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.SiteClass << " " << c.Rotation);
    // The decree has to be set before CurrentSection() is evaluated in the next statement, since
    // the lookup learns the period from the section it is given.
    Document.Decree(c.Decree);
    EXPECT_NEAR(TimberYieldPrice(c.Group, c.SiteClass, c.Rotation, c.Age, CurrentSection()), c.Price, 1e-9);
  }
}

// A value that is not at hand has to stop the price with a message that lets the valuer find the
// cell: the decree, the group, the rotation and the site class. The loop over 3/2008, 456/2008 and
// 460/2009 is the counterpart, where the same cell does have a price.
TEST_F(ForestTablesTest, AMissingTimberYieldPriceNamesDecreeTableAndRow) {
  // Annex 28 of 3/2008 was not replaced from 3/2008 to 450/2012.
  for (const int decree : {kDecree3of2008, kDecree456of2008, kDecree460of2009}) {
    Document.Decree(decree);
    EXPECT_DOUBLE_EQ(TimberYieldPrice(2, 3, 80, 40, CurrentSection()), 61.2) << decree;
  }
  // The first wording of 441/2013 is not at hand.
  Document.Decree(kDecree441of2013);
  // The whole message is compared once, here; the checks after it look only for the part that
  // tells their case apart.
  const QString message = MissingMessage([] { TimberYieldPrice(2, 3, 80, 40, CurrentSection()); });
  EXPECT_EQ(message, T("Hodnota tabulky cen mýtní výtěže vyhlášky č.~441/2013 Sb. (skupina dřevin jedle, obmýtí 80 "
                       "let, bonitní stupeň 3) není v programu k dispozici, cenu nelze vypočítat !"));
  // An interpolation needs both of its rotations; 279/1997's first wording
  // is not at hand.
  Document.Decree(kDecree279of1997);
  // Rotation 90 needs the prices of 80 and 100. The message must name the tabulated rotation whose
  // price was looked for, 80, and not the 90 that was asked for, because 90 has no row that could
  // be filled in.
  EXPECT_TRUE(MissingMessage([] {
                TimberYieldPrice(1, 1, 90, 40, CurrentSection());
              }).contains(QStringLiteral("obmýtí 80 let")));
  // 295/1995 replaced 178/1994's poplar table, whose first wording is not at hand.
  Document.Decree(kDecree178of1994);
  // Group 12 is the poplar and 40 the first of its two rotations. The spruce of the same decree
  // does have its prices, so the gap belongs to one group and not to the whole period.
  EXPECT_TRUE(MissingMessage([] {
                TimberYieldPrice(12, 1, 40, 40, CurrentSection());
              }).contains(QStringLiteral("skupina dřevin topol, obmýtí 40 let")));
}

// Entries as the decrees print them: 540/2002 (annex 26, never replaced) from
// 540/2002 and 3/2008 (annex 28) to 450/2012, 199/2014 (annex 30 of 441/2013)
// from 199/2014 on.
TEST_F(ForestTablesTest, TimberYieldPricesOfThePublishedTexts) {
  // The decrees are chosen inside the periods as well as at their starts, for instance 387/2011
  // and 450/2012 within the period of 3/2008. A table that ended too early would fail here even if
  // its first decree passed.
  const struct {
    int Decree, Group, SiteClass, Rotation;
    double Price;
  } cases[] = {
      {kDecree3of2008, 1, 1, 80, 66.37},    {kDecree387of2011, 1, 9, 120, 26.44},  {kDecree450of2012, 2, 3, 80, 61.20},
      {kDecree387of2011, 3, 6, 80, 22.63},  {kDecree387of2011, 3, 3, 100, 32.77},  {kDecree450of2012, 5, 5, 120, 62.28},
      {kDecree387of2011, 6, 5, 120, 62.48}, {kDecree3of2008, 7, 8, 160, 28.65},    {kDecree450of2012, 9, 5, 80, 7.34},
      {kDecree387of2011, 10, 3, 60, 4.22},  {kDecree387of2011, 12, 9, 40, 5.60},   {kDecree450of2012, 13, 3, 80, 4.98},
      {kDecree199of2014, 2, 3, 80, 70.20},  {kDecree199of2014, 5, 1, 120, 117.36}, {kDecree345of2015, 7, 9, 120, 30.70},
      {kDecree53of2016, 11, 4, 60, 15.45},  {kDecree199of2014, 13, 1, 60, 9.98},   {kDecree53of2016, 6, 9, 140, 42.85},
      {kDecree540of2002, 1, 1, 80, 66.37},  {kDecree76of2007, 4, 9, 120, 15.49},   {kDecree452of2003, 13, 3, 80, 4.98},
      {kDecree640of2004, 7, 8, 160, 28.65}, {kDecree617of2006, 11, 6, 60, 7.28},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.SiteClass << " " << c.Rotation);
    Document.Decree(c.Decree);
    // The rotation is passed as the age too. The rotations listed are tabulated ones, and an age
    // equal to the rotation does not replace it, so neither interpolation nor the rule for old
    // stands takes part and the result is the printed cell.
    EXPECT_NEAR(TimberYieldPrice(c.Group, c.SiteClass, c.Rotation, c.Rotation, CurrentSection()), c.Price, 1e-9);
  }
}

// The prices never fall from a tabulated rotation to the next.
TEST(PublishedForestTables, TimberYieldPricesRiseWithTheRotation) {
  using namespace VegetationGen;
  // Pairs the rows of one wording and one group, with the second row of the longer rotation. Rows
  // of different wordings are not compared, since a later decree may lower a price: spruce fell
  // from 92.63 to 92.62.
  for (const TMytniVytaz &a : kMytniVytaz)
    for (const TMytniVytaz &b : kMytniVytaz)
      if (a.Od == b.Od && a.Skupina == b.Skupina && b.Obmyti > a.Obmyti) {
        // Groups differ in their number of site classes, group 8 having three and group 1 nine.
        // The loop stops at the group's own count, because the cells of Ceny behind it carry no
        // price to compare.
        for (int s = 0; s < ForestGroupSiteClasses(a.Skupina); ++s) {
          // Equal prices pass. Only a fall from the shorter rotation to the longer one is an
          // error.
          EXPECT_LE(a.Ceny[s], b.Ceny[s]) << a.Od << " " << a.Skupina << " " << a.Obmyti << " " << s + 1;
        }
      }
}

// Each wording at hand has a table of every group and rotation for the
// decrees it holds for: 178/1994 but its poplar before 295/1995, 127/1999 to
// 450/2012 and 199/2014 on; 279/1997's first wording and 441/2013's are not
// at hand.
TEST_F(ForestTablesTest, PublishedForestTablesCoverTheirPeriods) {
  using namespace VegetationGen;
  // A full wording has 34 pairs of group and rotation. 178/1994 has two fewer, the poplar's
  // rotations 40 and 50, which come with 295/1995. A zero means that the period is deliberately
  // left empty, so a lookup there must not slip into the table of a neighbouring decree.
  const struct {
    int Decree;
    int Tables;
  } cases[] = {{kDecree178of1994, 32}, {kDecree295of1995, 34}, {kDecree279of1997, 0},  {kDecree127of1999, 34},
               {kDecree173of2000, 34}, {kDecree325of2002, 34}, {kDecree540of2002, 34}, {kDecree450of2012, 34},
               {kDecree441of2013, 0},  {kDecree199of2014, 34}, {kDecree53of2016, 34}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    int prices = 0, factors = 0;
    // Counts by DecreeInPeriod() on the current section, so the Od and Do limits of the rows are
    // tested together with their number. An overlap of two wordings would raise the count above 34
    // and a gap would lower it.
    for (const TMytniVytaz &r : kMytniVytaz)
      prices += DecreeInPeriod(CurrentSection(), r.Od, r.Do) ? 1 : 0;
    for (const TFaktory &t : kFaktory)
      factors += DecreeInPeriod(CurrentSection(), t.Od, t.Do) ? 1 : 0;
    // Prices and factors have to cover the same periods: a stand needs both, and a period with one
    // of them alone would still end without a price.
    EXPECT_EQ(prices, c.Tables) << c.Decree;
    EXPECT_EQ(factors, c.Tables) << c.Decree;
  }
}

// The factors of a column rise from 0 to 1; a site class without factors is
// without them in every row, and those are the classes the decree leaves out:
// from 127/1999 on a rule per group, in 178/1994 per group and rotation. The
// pine's site class 6 of 127/1999 passes 1 before it ends (1,006, 1,004).
TEST(PublishedForestTables, AgeValueFactorsRiseFromZeroToOne) {
  using namespace VegetationGen;
  // Checks the shape of every factor table. The cells lie row by row in F with the group's number
  // of site classes as the width, and row 0 and the last row are the fixed ends 0 and 1 between
  // which the printed factors lie.
  for (const TFaktory &t : kFaktory) {
    SCOPED_TRACE(testing::Message() << t.Od << " " << t.Skupina << " " << t.Obmyti);
    const int classes = ForestGroupSiteClasses(t.Skupina);
    // One row for each ten years of the rotation plus the two end rows. Rotation 80 gives 80 / 10
    // + 2 = 10 rows: row 0 with the factor 0, rows 1 to 8 for the printed factors and row 9 with
    // the factor 1.
    EXPECT_EQ(t.Radku, t.Obmyti / 10 + 2);
    // The wordings of 178/1994 and 295/1995 leave out site classes by group and rotation, the
    // later ones by group alone. The flag selects the rule below and also switches off the check
    // that the factors rise.
    const bool of1994 = t.Od == kDecree178of1994 || t.Od == kDecree295of1995;
    for (int s = 0; s < classes; ++s) {
      const int g = t.Skupina, r = t.Obmyti;
      // Since s counts from 0, s >= 7 stands for the site classes 8 and 9 and s == 8 for 9 alone.
      // Fir (group 2) in the 1994 wording thus has no factor for 8 and 9 at rotation 80, but only
      // 9 is left out at 100. From 127/1999 on pine (group 3) lacks 8 and 9 at every rotation.
      const bool none = of1994
                            ? ((g == 2 || g == 3) && ((r == 80 && s >= 7) || (r == 100 && s == 8))) ||
                                  (g == 4 && r == 80 && s == 8) || (g == 6 && r == 100 && s >= 7) || (g == 11 && s >= 7)
                        : (g == 3 || g == 11) ? s >= 7
                                              : (g == 4 || g == 7) && s == 8;
      // The exempt column is s == 5, the site class 6 of the pine. Because its factors go above 1
      // and then end at 1, a comparison of neighbouring rows cannot be applied to it.
      const bool rising = !of1994 && !(t.Od == kDecree127of1999 && g == 3 && s == 5);
      // This r is the row and hides the outer r, which is the rotation. The rules that need the
      // rotation are therefore worked out before the loop begins.
      for (int r = 0; r < t.Radku; ++r) {
        const double f = t.F[r * classes + s];
        // Has to come before the checks of the end rows: a site class that is left out holds -1 in
        // row 0 and in the last row too, where 0 and 1 would otherwise be expected.
        if (none) {
          EXPECT_EQ(f, -1) << "row " << r << " class " << s + 1;
          continue;
        }
        if (r == 0) {
          EXPECT_EQ(f, 0);
        } else if (r == t.Radku - 1) {
          EXPECT_EQ(f, 1);
        } else if (rising) {
          // Row r - 1 exists here, because row 0 was handled by the first branch. Equal neighbours
          // are allowed. The last row is checked for its fixed 1 only.
          EXPECT_GE(f, t.F[(r - 1) * classes + s]) << "row " << r << " class " << s + 1;
        }
      }
    }
  }
}

namespace {

// The row whose period holds the decree (the ids rise with the decrees).
const VegetationGen::TMytniVytaz *PublishedPrices(int Decree, int Group, int Rotation) {
  // The period is half-open: the decree in Od belongs to the row and the one in Do already to the
  // next wording. Without a match the result is null, as for a rotation that is not tabulated;
  // such a rotation is not interpolated here.
  for (const VegetationGen::TMytniVytaz &r : VegetationGen::kMytniVytaz)
    if (r.Od <= Decree && Decree < r.Do && r.Skupina == Group && r.Obmyti == Rotation)
      return &r;
  return nullptr;
}

// The same search as PublishedPrices() over the factor tables. It reads the generated data
// directly and not through HodnotovyFaktorLesa(), so a fault in the data can be told from a fault
// in the lookup.
const VegetationGen::TFaktory *PublishedFactors(int Decree, int Group, int Rotation) {
  for (const VegetationGen::TFaktory &t : VegetationGen::kFaktory)
    if (t.Od <= Decree && Decree < t.Do && t.Skupina == Group && t.Obmyti == Rotation)
      return &t;
  return nullptr;
}

} // namespace

// The telling rows of the tables equal the extracted ones:
// set 2 (127/1999 to 441/2013) against 540/2002's last wording and 3/2008,
// set 4 and set B against 199/2014.
TEST(PublishedForestTables, TheRowsThePartsPrint) {
  // Prices holds one value for each site class of the group, hence three for group 8 and nine for
  // the others quoted.
  const struct {
    int From, Group, Rotation;
    std::vector<double> Prices;
  } prices[] = {
      {kDecree540of2002, 1, 100, {80.75, 71.89, 63.80, 54.97, 46.43, 40.90, 34.34, 29.23, 24.57}},
      {kDecree540of2002, 3, 80, {39.15, 35.99, 32.18, 29.80, 25.44, 22.63, 18.34, 16.94, 16.94}},
      {kDecree540of2002, 7, 160, {106.18, 99.06, 90.81, 81.45, 72.12, 63.21, 54.14, 28.65, 26.76}},
      {kDecree199of2014, 1, 80, {76.13, 67.74, 60.42, 52.52, 44.80, 39.99, 33.95, 29.45, 25.44}},
      {kDecree199of2014, 1, 100, {92.62, 82.46, 73.18, 63.05, 53.25, 46.91, 39.38, 33.52, 28.18}},
      {kDecree199of2014, 1, 120, {105.06, 94.35, 83.92, 72.03, 60.78, 52.11, 43.44, 36.79, 30.33}},
      {kDecree199of2014, 8, 80, {50.50, 43.03, 34.18}},
      {kDecree199of2014, 8, 100, {55.68, 47.12, 36.71}},
      {kDecree199of2014, 8, 120, {61.29, 51.33, 38.99}},
      {kDecree199of2014, 12, 40, {34.54, 30.54, 26.12, 22.63, 18.94, 15.76, 12.69, 9.63, 6.42}},
      {kDecree199of2014, 12, 50, {37.80, 34.15, 29.17, 25.26, 21.23, 17.75, 14.78, 11.36, 7.42}},
      {kDecree199of2014, 3, 80, {44.90, 41.28, 36.91, 34.17, 29.18, 22.63, 21.03, 19.43, 19.43}},
  };
  // These values are stored and not computed, so they are compared for exact equality, unlike the
  // interpolated prices above.
  for (const auto &p : prices) {
    const VegetationGen::TMytniVytaz *r = PublishedPrices(p.From, p.Group, p.Rotation);
    ASSERT_NE(r, nullptr) << p.Group << " " << p.Rotation;
    for (size_t s = 0; s < p.Prices.size(); ++s)
      EXPECT_EQ(r->Ceny[s], p.Prices[s]) << p.From << " " << p.Group << " " << p.Rotation << " " << s + 1;
  }
  EXPECT_EQ(PublishedPrices(kDecree540of2002, 6, 120)->Ceny[4], 62.48);

  // Row is the index in the factor table, with row 0 left to the factor 0. For spruce at rotation
  // 80 row 4 is the one read for a stand of 35 or 40 years, 0.360 in site class 1.
  const struct {
    int Group, Rotation, Row;
    std::vector<double> Factors;
  } factors[] = {
      {1, 80, 1, {0.088, 0.086, 0.085, 0.072, 0.064, 0.060, 0.053, 0.073, 0.082}},
      {1, 80, 2, {0.148, 0.148, 0.151, 0.144, 0.142, 0.124, 0.114, 0.142, 0.160}},
      {1, 80, 3, {0.244, 0.245, 0.252, 0.249, 0.252, 0.226, 0.214, 0.246, 0.270}},
      {1, 80, 4, {0.360, 0.362, 0.369, 0.369, 0.374, 0.347, 0.335, 0.365, 0.393}},
      {1, 80, 5, {0.492, 0.492, 0.498, 0.500, 0.505, 0.482, 0.471, 0.498, 0.523}},
      {1, 80, 6, {0.633, 0.633, 0.637, 0.639, 0.643, 0.627, 0.618, 0.638, 0.659}},
      {1, 80, 7, {0.780, 0.779, 0.781, 0.783, 0.785, 0.777, 0.771, 0.783, 0.797}},
      {1, 80, 8, {0.928, 0.927, 0.927, 0.928, 0.928, 0.927, 0.925, 0.928, 0.933}},
      {1, 100, 5, {0.388, 0.386, 0.390, 0.392, 0.395, 0.380, 0.369, 0.392, 0.420}},
      {1, 100, 9, {0.845, 0.840, 0.839, 0.840, 0.839, 0.844, 0.841, 0.844, 0.855}},
      {1, 100, 10, {0.951, 0.949, 0.948, 0.948, 0.947, 0.951, 0.950, 0.950, 0.954}},
      {8, 80, 1, {0.097, 0.094, 0.069}},
      {8, 80, 4, {0.536, 0.517, 0.482}},
      {8, 80, 8, {0.956, 0.953, 0.950}},
      {12, 40, 1, {0.118, 0.125, 0.132, 0.130, 0.126, 0.120, 0.106, 0.101, 0.126}},
      {12, 40, 4, {0.904, 0.898, 0.899, 0.895, 0.891, 0.885, 0.865, 0.850, 0.851}},
  };
  // Set 1 and set A (178/1994): the spruce's prices, the rows of factors
  // the program held before 127/1999, -1 where the fir has no factor.
  const struct {
    int Group, Rotation, Row;
    std::vector<double> Factors;
  } factors1994[] = {
      {1, 80, 1, {0.028, 0.032, 0.038, 0.043, 0.052, 0.061, 0.078, 0.094, 0.101}},
      {1, 80, 4, {0.377, 0.380, 0.380, 0.381, 0.395, 0.405, 0.425, 0.465, 0.485}},
      {1, 80, 5, {0.532, 0.536, 0.535, 0.534, 0.550, 0.557, 0.576, 0.619, 0.633}},
      {1, 80, 8, {0.957, 0.959, 0.963, 0.965, 0.974, 0.977, 0.992, 0.999, 0.999}},
      {2, 80, 4, {0.400, 0.410, 0.412, 0.409, 0.401, 0.406, 0.490, -1, -1}},
  };
  // The pointer to the first price and the pointer nine further serve as the range from which the
  // vector is built, so the whole row is compared at once.
  EXPECT_EQ(std::vector<double>(PublishedPrices(kDecree178of1994, 1, 100)->Ceny,
                                PublishedPrices(kDecree178of1994, 1, 100)->Ceny + 9),
            (std::vector<double>{64.75, 57.91, 49.69, 42.68, 35.30, 29.49, 22.93, 17.90, 12.37}));
  // Generic in its second parameter because the two quoted lists have different unnamed types. It
  // needs only their Group, Rotation, Row and Factors.
  const auto expect = [](int From, const auto &Quoted) {
    for (const auto &f : Quoted) {
      const VegetationGen::TFaktory *t = PublishedFactors(From, f.Group, f.Rotation);
      ASSERT_NE(t, nullptr) << f.Group << " " << f.Rotation;
      // The length of the quoted row is also the width used to reach row f.Row. A quoted row must
      // therefore list a value for every site class of its group, with -1 where there is no
      // factor; a shortened row would read cells of the wrong row.
      const int classes = int(f.Factors.size());
      for (int s = 0; s < classes; ++s)
        EXPECT_EQ(t->F[f.Row * classes + s], f.Factors[size_t(s)]) << From << " " << f.Group << " row " << f.Row;
    }
  };
  // The same quoted factors are expected under all three decrees: the prices changed with
  // 199/2014, but these factors did not.
  for (const int from : {kDecree127of1999, kDecree540of2002, kDecree199of2014})
    expect(from, factors);
  expect(kDecree178of1994, factors1994);
}

TEST_F(ForestTablesTest, AgeValueFactorsOfThePublishedTexts) {
  const struct {
    int Decree, Group, Rotation, Age, SiteClass;
    double Factor;
  } cases[] = {
      // Spruce, rotation 120, ages 41 to 50; pine, 100, ages 51 to 60.
      {kDecree387of2011, 1, 120, 50, 1, 0.335},
      {kDecree199of2014, 1, 120, 50, 9, 0.364},
      {kDecree387of2011, 3, 100, 60, 3, 0.878},
      {kDecree3of2008, 3, 80, 40, 7, 0.638},
      // Oak, rotation 160, the row the texts label "141 - 149".
      {kDecree450of2012, 7, 160, 145, 1, 0.945},
      {kDecree53of2016, 7, 160, 159, 8, 0.954},
      // Ash, rotation 120, ages 11 to 20, behind a stray " 1" in 199/2014.
      {kDecree199of2014, 8, 120, 15, 3, 0.144},
      {kDecree387of2011, 13, 80, 79, 3, 0.986},
      {kDecree345of2015, 11, 80, 10, 7, 0.050},
      {kDecree387of2011, 12, 50, 45, 9, 0.906},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.Age << " " << c.SiteClass);
    Document.Decree(c.Decree);
    QString note;
    // The 80 and 10 are the timber-yield price and the culture cost. The price is kept above the
    // cost on purpose, because a price below it would give the factor 1 without reading the table.
    EXPECT_NEAR(HodnotovyFaktorLesa(c.Group, c.Rotation, c.Age, c.SiteClass, 80, 10, note, CurrentSection()), c.Factor,
                1e-9);
    EXPECT_TRUE(note.isEmpty());
  }
}

// The cost of a secured culture grows with the age until the culture is complete. For spruce under
// 441/2013 it is 9.82 at age 0, 12.58 at 3 and 14.29 at 40, the last being the full cost that the
// regular stand case uses.
TEST_F(ForestTablesTest, CultureCostByDecreePeriod) {
  // Spruce of 3 years under 178/1994 has only the first three parts of the cost, 5.70 + 1.20 +
  // 0.55 = 7.45. The old stand of the same decree, with all five parts, reaches 8.15.
  const struct {
    int Decree, Group, Age;
    double Cost;
  } cases[] = {
      {kDecree178of1994, 1, 3, 7.45},  {kDecree178of1994, 8, 9, 12.05},    {kDecree460of2009, 7, 5, 26.76},
      {kDecree441of2013, 1, 3, 12.58}, {kDecree441of2013, 1, 0, 9.82},     {kDecree441of2013, 1, 40, 14.29},
      {kDecree199of2014, 13, 2, 3.72}, {kPrinciples1May2008, 12, 1, 1.70},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.Age);
    Document.Decree(c.Decree);
    EXPECT_NEAR(SecuredCultureCost(c.Group, c.Age, CurrentSection()), c.Cost, 1e-9);
  }
}

// Rotations that are tabulated, with the limits of the age rows, the bounded site classes and the
// notes. Under 460/2009 age 40 still reads row 4 (0.360, as at 35), while under 178/1994 it
// already reads row 5 (0.532, against 0.377 at 35).
TEST_F(ForestTablesTest, TabulatedAgeValueFactors) {
  // This note is expected only when the age exceeds the rotation. At rotation 80 the age 80 gives
  // the factor 1 without a note, and 81 gives the same factor with it.
  const QString older = QStringLiteral("{H *)} skutečný věk dřeviny je vyšší než její obmýtí");
  const struct {
    int Decree, Group, Rotation, Age, SiteClass;
    double Factor;
    QString Note;
  } cases[] = {
      {kDecree460of2009, 1, 80, 3, 1, 0, {}},
      {kDecree460of2009, 1, 80, 35, 1, 0.360, {}},
      {kDecree460of2009, 1, 80, 40, 1, 0.360, {}},
      {kDecree460of2009, 1, 80, 79, 1, 0.928, {}},
      {kDecree460of2009, 1, 80, 80, 1, 1, {}},
      {kDecree460of2009, 1, 80, 81, 1, 1, older},
      {kDecree178of1994, 1, 80, 35, 1, 0.377, {}},
      {kDecree178of1994, 1, 80, 40, 1, 0.532, {}},
      {kDecree441of2013, 1, 80, 80, 1, 1.15, {}},
      {kDecree441of2013, 1, 80, 75, 9, 1.07, {}},
      {kDecree199of2014, 1, 80, 35, 1, 0.360, {}},
      {kDecree199of2014, 8, 80, 25, 3, 0.344, {}},
      {kDecree199of2014, 12, 40, 35, 9, 0.851, {}},
      // Site class 0 counts as 1, 12 as the group's 9.
      {kDecree460of2009, 1, 80, 35, 0, 0.360, {}},
      {kDecree460of2009, 1, 80, 35, 12, 0.393, {}},
      {kDecree178of1994, 2, 80, 8, 8, 0, QStringLiteral("{H*)} věkový hodnotový faktor f{Da} nelze použít")},
      {kDecree178of1994, 2, 80, 0, 9, 0, QStringLiteral("{H*)} věkový hodnotový faktor f{Da} nelze použít")},
      {kDecree460of2009, 3, 80, 40, 9, 0, QStringLiteral("{H*)} věkový hodnotový faktor f{Da} nelze použít")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.Age << " " << c.SiteClass);
    Document.Decree(c.Decree);
    // Starts with a text that no case expects, so the test fails if the lookup leaves the note of
    // an earlier row in place when it has nothing to report.
    QString note = QStringLiteral("stale");
    // Where the table holds -1 the caller must get the factor 0 together with the note, not the -1
    // itself, which would enter the price formula as a negative factor. That holds at age 0 as
    // well, where 0 would be the ordinary factor.
    EXPECT_NEAR(HodnotovyFaktorLesa(c.Group, c.Rotation, c.Age, c.SiteClass, 80, 10, note, CurrentSection()), c.Factor,
                1e-9);
    EXPECT_EQ(note, c.Note);
  }
  // A factor read straight from the table writes nothing to the report; lines are expected only
  // where a factor is derived.
  EXPECT_TRUE(Taken().isEmpty());
}

TEST_F(ForestTablesTest, ATimberYieldPriceBelowTheCultureCostTakesTheFactorOne) {
  QString note;
  // The price 5 is below the cost 10, so the factor is 1 instead of the 0.360 that the table has
  // for spruce of 40 years at rotation 80.
  EXPECT_EQ(HodnotovyFaktorLesa(1, 80, 40, 1, 5, 10, note, CurrentSection()), 1);
  EXPECT_EQ(note, QStringLiteral("{H *)} cena mýtní výtěže A{Du} je nižší než náklady na zajištěnou kulturu"));
  // Not so for a rotation that is not tabulated.
  EXPECT_NEAR(HodnotovyFaktorLesa(1, 90, 50, 1, 5, 10, note, CurrentSection()), 0.388 / 0.845, 1e-12);
  // The same variable still held the note of the first call, so this also shows that it was
  // cleared.
  EXPECT_TRUE(note.isEmpty());
}

// A rotation that is not tabulated borrows the next longer tabulated one and divides its factor at
// the stand's age by its factor at the wanted rotation. For 90 the table of 100 is used: at age 50
// that is 0.388 / 0.845 = 0.459, where 0.845 is the factor of the row with the age 90.
TEST_F(ForestTablesTest, DerivedAgeValueFactorsWriteTheirValues) {
  // The quotient is not capped at 1: at rotation 90 the age 95 gives 0.951 / 0.845 = 1.125, and
  // 105, past the end of the table of 100, gives 1 / 0.845 = 1.183. Rotation 70 takes the table of
  // 80, 0.492 / 0.780 = 0.631.
  const struct {
    int Rotation, Age;
    double Fnv, Fuv;
    const char *Lines;
  } cases[] = {
      {90, 50, 0.388, 0.845, "f{Dnv} = 0,388"},
      {90, 95, 0.951, 0.845, "f{Dnv} = 0,951"},
      {90, 105, 1, 0.845, "f{Dnv} = 1,00"},
      {70, 50, 0.492, 0.780, "f{Duv} = 0,78"},
  };
  // The factors have three decimals. With the precision left alone the stand tests see 0.878
  // written as 0,88, so lines such as 0,388 can be expected only after this.
  CalcPrecision = 3;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Rotation << " " << c.Age);
    QString note;
    // The tolerance of 1e-12 demands the plain quotient: the precision set above may shape the
    // written lines but must not round the returned factor.
    EXPECT_NEAR(HodnotovyFaktorLesa(1, c.Rotation, c.Age, 1, 80, 10, note, CurrentSection()), c.Fnv / c.Fuv, 1e-12);
    EXPECT_TRUE(note.isEmpty());
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Lines, {}}}))) << text.toStdString();
  }
}

// Both calls get the same arguments, so a difference between their texts can come only from what
// the first call left behind. The decree is fixed because the expected sentence names the number
// of its annex.
TEST_F(ForestTablesTest, TheDerivationIsExplainedOnceThenReferred) {
  Document.Decree(kDecree460of2009);
  CalcPrecision = 3;
  QString note;
  HodnotovyFaktorLesa(1, 90, 50, 1, 80, 10, note, CurrentSection());
  const QByteArray first = Taken();
  EXPECT_TRUE(first.contains(
      RenderMarkup({{"Pro obmýtí neuvedené v příloze č.~30 se věkový hodnotový faktor vypočte podle vzorce",
                     "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})))
      << first.toStdString();
  HodnotovyFaktorLesa(1, 90, 50, 1, 80, 10, note, CurrentSection());
  const QByteArray second = Taken();
  EXPECT_FALSE(second.contains("neuvedené"));
  // The values themselves must be written again for the second stand; only the explanation of the
  // formula is meant to be given once.
  EXPECT_TRUE(second.contains(RenderMarkup({{"f{Duv} = 0,845", {}}}))) << second.toStdString();
}

TEST_F(ForestTablesTest, AMissingFactorNamesItsRow) {
  Document.Decree(kDecree441of2013);
  QString note;
  // Rotation 120 and age 50 lead to row 5, the ages 41 to 50. The message names this row and not
  // the age, as the row is what has to be looked up in the printed table.
  EXPECT_EQ(MissingMessage([&] { HodnotovyFaktorLesa(1, 120, 50, 1, 80, 10, note, CurrentSection()); }),
            T("Hodnota tabulky věkových hodnotových faktorů vyhlášky č.~441/2013 Sb. (skupina dřevin smrk, obmýtí "
              "120 let, řádek 5, bonitní stupeň 1) není v programu k dispozici, cenu nelze vypočítat !"));
}

// A group index that was never stored reads -1; no table answers for it.
TEST_F(ForestTablesTest, AGroupOutsideTheListHasNoTables) {
  // The groups run from 1 to 13, so 0 and 14 are the nearest values outside and -1 is the one read
  // for an index that was not stored. The lookups have to refuse them before they index a table,
  // and callers can ask IsForestSpeciesGroup() first to avoid the exception.
  for (int group : {-1, 0, 14}) {
    SCOPED_TRACE(group);
    QString note;
    EXPECT_FALSE(IsForestSpeciesGroup(group));
    EXPECT_THROW(TimberYieldPrice(group, 1, 80, 40, CurrentSection()), Exception);
    EXPECT_THROW(SecuredCultureCost(group, 3, CurrentSection()), Exception);
    EXPECT_THROW(HodnotovyFaktorLesa(group, 80, 40, 1, 80, 10, note, CurrentSection()), Exception);
    EXPECT_THROW(ComparativeSiteClassCoefficient(group, CurrentSection()), Exception);
    EXPECT_THROW(StandPriceColumn(group, 1), Exception);
  }
}

// The coefficient depends on the decree as well as on the group: group 4 goes from 0.7 under
// 3/2008 to 1.15 under 460/2009, and group 12 from 1.85 to 1.15 under 441/2013.
TEST_F(ForestTablesTest, ComparativeSiteClassByPeriod) {
  const struct {
    int Decree, Group;
    double Ssb;
  } cases[] = {
      {kDecree178of1994, 2, 1.4}, {kDecree460of2009, 4, 1.15},  {kDecree3of2008, 4, 0.7},
      {kDecree3of2008, 12, 1.85}, {kDecree441of2013, 12, 1.15}, {kDecree178of1994, 13, 0.25},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_EQ(ComparativeSiteClassCoefficient(c.Group, CurrentSection()), c.Ssb) << c.Decree << " " << c.Group;
  }
}

// The stand price tables have nine columns, whatever the number of site classes of a group, so a
// site class cannot be used as the column directly. Class 2 of group 8 reads column 3, while class
// 7 of group 1 stays in column 7.
TEST_F(ForestTablesTest, StandPriceColumnsFollowTheSlots) {
  EXPECT_EQ(StandPriceColumn(8, 2), 3);
  EXPECT_EQ(StandPriceColumn(8, 4), 9);
  EXPECT_EQ(StandPriceColumn(11, 6), 8);
  EXPECT_EQ(StandPriceColumn(13, 3), 7);
  EXPECT_EQ(StandPriceColumn(1, 7), 7);
  EXPECT_EQ(StandPriceColumn(5, 7), 9);
}

// Kind 1 is the coniferous table with 12 rows and kind 2 the broadleaved one with 16. A row covers
// ten years ending in a full ten, so a positive age belongs to row (age - 1) / 10: 45 reads row 4
// and 60 row 5.
TEST_F(ForestTablesTest, StandPricesByAgeRow) {
  // Ages past the table stay in its last row: coniferous 150 reads row 11 (59.9) and broadleaved
  // 170 row 15 (74.8). At the other end 0 and -9 still read row 0 (9.6), and -9 is the lowest age
  // accepted.
  const struct {
    int Decree, Kind, Column, Age;
    double Price;
  } cases[] = {
      {kDecree3of2008, 1, 3, 45, 23.55},
      {kDecree178of1994, 1, 5, 10, 9.6},
      {kDecree178of1994, 1, 1, 60, 35.2},
      {kDecree178of1994, 1, 9, 51, 9.8},
      {kDecree178of1994, 1, 1, 150, 59.9},
      {kDecree178of1994, 2, 1, 170, 74.8},
      {kDecree178of1994, 1, 1, -9, 9.6},
      {kDecree178of1994, 1, 1, 0, 9.6},
      {kDecree460of2009, 2, 9, 89, 14.15},
      {kDecree441of2013, 2, 4, 5, 16.0},
      {kDecree441of2013, 1, 9, 200, 16.06},
      // Annex 32 of 3/2008, tables 2 and 3, as printed.
      {kDecree3of2008, 1, 1, 11, 13.25},
      {kDecree456of2008, 2, 1, 150, 72.6},
      {kDecree450of2012, 2, 9, 170, 17.15},
      {kDecree387of2011, 1, 9, 200, 14.0},
      {kDecree364of2010, 2, 5, 61, 14.6},
      {kDecree460of2009, 1, 4, 110, 41.55},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Kind << " " << c.Column << " " << c.Age);
    Document.Decree(c.Decree);
    EXPECT_NEAR(StandPricePerM2(c.Kind, c.Column, c.Age, CurrentSection()), c.Price, 1e-9);
  }
  // An unknown kind gives 0 and does not throw, in contrast to an age below the tables or a value
  // that is not at hand.
  EXPECT_EQ(StandPricePerM2(3, 1, 50, CurrentSection()), 0);
  // Age 11 is row 1: 178/1994's annex 26 (its coniferous row labelled
  // "20 - 30" is that of the ages 21 to 30), 279/1997's annex 27 as 127/1999
  // printed it, the same as 540/2002's; 279/1997's first wording is not at
  // hand. A broadleaved stand of 150 years is row 14.
  Document.Decree(kDecree540of2002);
  EXPECT_EQ(StandPricePerM2(1, 1, 11, CurrentSection()), 13.25);
  Document.Decree(kDecree338of2001);
  EXPECT_EQ(StandPricePerM2(1, 1, 11, CurrentSection()), 13.25);
  Document.Decree(kDecree127of1999);
  EXPECT_EQ(StandPricePerM2(2, 9, 150, CurrentSection()), 15.85);
  Document.Decree(kDecree178of1994);
  EXPECT_EQ(StandPricePerM2(1, 1, 11, CurrentSection()), 12.9);
  EXPECT_EQ(StandPricePerM2(1, 4, 25, CurrentSection()), 12.6);
  EXPECT_EQ(StandPricePerM2(2, 1, 150, CurrentSection()), 73.7);
  Document.Decree(kDecree279of1997);
  // The checks under this decree each look for a different part of the message: the decree, then
  // the row with the age, then the kind of stand.
  EXPECT_TRUE(
      MissingMessage([] { StandPricePerM2(1, 1, 11, CurrentSection()); }).contains(T("vyhlášky č.~279/1997 Sb.")));
  EXPECT_TRUE(MissingMessage([] {
                StandPricePerM2(1, 1, 11, CurrentSection());
              }).contains(QStringLiteral("řádek 1 (stáří 11 let)")));
  EXPECT_TRUE(
      MissingMessage([] { StandPricePerM2(2, 1, 150, CurrentSection()); }).contains(QStringLiteral("listnatých")));
}

// The tables have no row for an age below -9: it used to read before them.
TEST_F(ForestTablesTest, AnAgeBelowTheTablesIsRefused) {
  Document.Decree(kDecree178of1994);
  // -10 is the first age refused, next to the -9 that still reads row 0; -1000 shows that the
  // refusal does not depend on how far below the age lies.
  EXPECT_THROW(StandPricePerM2(1, 1, -10, CurrentSection()), Exception);
  EXPECT_THROW(StandPricePerM2(2, 1, -1000, CurrentSection()), Exception);
}

// These lookups take an index counted from 0 and answer 0 for one outside their list, where the
// species groups throw. IsGreeneryTypeIndex() is what tells a bad index from a value.
TEST_F(ForestTablesTest, GardenAndGreeneryCoefficients) {
  EXPECT_EQ(NonForestStandClassValue(0), 1.0);
  EXPECT_EQ(NonForestStandClassValue(4), 5.0);
  EXPECT_EQ(NonForestStandClassValue(5), 0);
  EXPECT_EQ(NonForestStandClassValue(-1), 0);
  Document.Decree(kDecree3of2008);
  EXPECT_EQ(GreeneryTypeCoefficient(0, CurrentSection()), 2.0);
  EXPECT_EQ(GreeneryTypeCoefficient(7, CurrentSection()), 0.15);
  // The greenery list grows with the decree: 3/2008 has the indexes 0 to 7 and 441/2013 also 8.
  // The same index 8 is therefore refused here and gives 2.0 further down, so an index must be
  // checked against the section it is used in.
  EXPECT_FALSE(IsGreeneryTypeIndex(8, CurrentSection()));
  EXPECT_EQ(GreeneryTypeCoefficient(8, CurrentSection()), 0);
  Document.Decree(kDecree441of2013);
  EXPECT_EQ(GreeneryTypeCoefficient(0, CurrentSection()), 2.5);
  EXPECT_EQ(GreeneryTypeCoefficient(8, CurrentSection()), 2.0);
  EXPECT_FALSE(IsGreeneryTypeIndex(9, CurrentSection()));
  EXPECT_FALSE(IsGreeneryTypeIndex(-1, CurrentSection()));
}

// The simplified method has its own index of groups, 0 to 14, which is not the 1 to 13 of the
// species groups; 0 and 14 are valid here. A row covers twenty years and the last row of a table
// takes the older stands.
TEST_F(ForestTablesTest, SimplifiedStandPrices) {
  // Group 0 at age 65 reads row (65 - 1) / 20 = 3, and site class 3 its third column, 24.3. The
  // column need not equal the site class: group 8 at age 90 with class 2 reads row 4 and the fifth
  // column of table D, 15.3. Group 2 with class 2 moves from the second column (7.2) to the third
  // (5.8) under 460/2009.
  const struct {
    int Decree, Group, Age, SiteClass;
    double Price;
  } cases[] = {
      {kDecree3of2008, 0, 65, 3, 24.3},
      {kDecree3of2008, 0, 130, 1, 67.3},
      {kDecree3of2008, 1, 0, 9, 0.1},
      {kDecree3of2008, 8, 90, 2, 15.3},
      {kDecree3of2008, 11, 30, 3, 2.2},
      {kDecree3of2008, 13, 80, 2, 5.1},
      {kDecree3of2008, 14, 200, 3, 3.2},
      {kDecree3of2008, 12, 45, 7, 0.9},
      {kDecree3of2008, 9, 81, 9, 3.2},
      {kDecree3of2008, 2, 10, 2, 7.2},
      {kDecree460of2009, 2, 10, 2, 5.8},
      {kDecree460of2009, 2, 10, 6, 1.4},
      {kDecree441of2013, 11, 150, 1, 100.03},
      {kDecree441of2013, 5, 141, 9, 34.18},
      {kDecree441of2013, 10, 70, 1, 9.64},
      {kDecree441of2013, 0, 61, 9, 6.88},
      {kDecree460of2009, 3, 90, 9, 7.5},
      {kDecree460of2009, 0, -5, 1, 8.9},
      // Annex 33 of 3/2008 as printed; 456/2008 corrected table 4, ages 61 to
      // 80, site class 9 (printed "06,0" before).
      {kDecree387of2011, 7, 50, 1, 12.5},
      {kDecree456of2008, 7, 70, 9, 0.6},
      {kDecree450of2012, 5, 150, 5, 54.7},
      {kDecree364of2010, 4, 121, 1, 34.4},
      {kDecree3of2008, 2, 105, 4, 37.6},
      {kDecree460of2009, 2, 105, 4, 21.8},
      {kDecree3of2008, 14, 61, 3, 1.9},
      {kDecree3of2008, 10, 21, 5, 1.1},
      // Table 6, ages 1 to 20, site class 2 printed "0„50" before 456/2008: the
      // value given for tables 5 and 6 before 441/2013.
      {kDecree3of2008, 12, 10, 2, 0.5},
      {kDecree456of2008, 12, 10, 2, 0.5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.Age << " " << c.SiteClass);
    Document.Decree(c.Decree);
    EXPECT_NEAR(SimplifiedStandPricePerM2(c.Group, c.Age, c.SiteClass, CurrentSection()), c.Price, 1e-9);
  }
  // 15 and -1 lie just outside the index of this method and give 0 without an exception.
  EXPECT_EQ(SimplifiedStandPricePerM2(15, 50, 1, CurrentSection()), 0);
  EXPECT_EQ(SimplifiedStandPricePerM2(-1, 50, 1, CurrentSection()), 0);
  Document.Decree(kDecree3of2008);
  // The cell is the one 456/2008 corrected. The case above reads 0.6 for it under 456/2008, and
  // this check makes sure that value is not carried back to 3/2008. Row 3 holds the ages 61 to 80.
  EXPECT_TRUE(MissingMessage([] { SimplifiedStandPricePerM2(7, 70, 9, CurrentSection()); })
                  .contains(T("Hodnota tabulky D cen lesních porostů zjednodušeným způsobem vyhlášky č.~3/2008 Sb. "
                              "(řádek 3 (stáří 70 let), sloupec 9)")));
  Document.Decree(kDecree441of2013);
  EXPECT_TRUE(MissingMessage([] { SimplifiedStandPricePerM2(7, 50, 1, CurrentSection()); })
                  .contains(T("Hodnota tabulky D cen lesních porostů zjednodušeným způsobem vyhlášky č.~441/2013 Sb. "
                              "(řádek 2 (stáří 50 let), sloupec 1)")));
}

namespace {

// Monotonic rules of a price table of Rows x Columns (row-major): within a
// row no price is above the one before; within a column no price below the
// one of the row before (Rising: every price above it).
void ExpectPriceRules(const std::vector<std::vector<double>> &Rows, bool Rising, const std::string &Name) {
  // A row must not be longer than the one before it, because the cell above is read without a
  // check of the length. Rows that lost a cell in SimplifiedRows() are therefore not suitable
  // input.
  for (size_t r = 0; r < Rows.size(); ++r)
    for (size_t c = 0; c < Rows[r].size(); ++c) {
      // Columns go from the best site class to the worst, so a price may stay the same or fall to
      // the right: 9.9, 9.9, 9.9, 9.85 passes.
      if (c > 0) {
        EXPECT_LE(Rows[r][c], Rows[r][c - 1]) << Name << " row " << r << " column " << c + 1;
      }
      if (r > 0 && Rising) {
        // The strict rule suits the simplified tables, whose prices differ from row to row. The
        // stand price tables are tested with the weaker rule, which lets a price repeat in the
        // next age row.
        EXPECT_GT(Rows[r][c], Rows[r - 1][c]) << Name << " row " << r << " column " << c + 1;
      } else if (r > 0) {
        EXPECT_GE(Rows[r][c], Rows[r - 1][c]) << Name << " row " << r << " column " << c + 1;
      }
    }
}

// Collects the rows of one wording, found by equality with the decree it starts from. A decree
// inside the period, such as 540/2002 for the rows starting with 127/1999, would give an empty
// result.
std::vector<std::vector<double>> StandRows(int Kind, int From) {
  std::vector<std::vector<double>> rows;
  for (const VegetationGen::TCenaPorostu &r : VegetationGen::kCenyPorostu)
    if (r.Drevo == Kind && r.Od == From) {
      // Requires the rows to be stored in order from 0 without a gap, so that the position in the
      // result is the row number the tests index with.
      EXPECT_EQ(r.Radek, int(rows.size()));
      rows.emplace_back(std::begin(r.Ceny), std::end(r.Ceny));
    }
  return rows;
}

// Collects one simplified table of one wording, again by the decree it starts from, and checks the
// order of its rows in the same way.
std::vector<std::vector<double>> SimplifiedRows(int From, char Table) {
  std::vector<std::vector<double>> rows;
  for (const VegetationGen::TZjednodusene &r : VegetationGen::kZjednodusene)
    if (r.Od == From && r.Tabulka == Table) {
      EXPECT_EQ(r.Radek, int(rows.size()));
      std::vector<double> row;
      // Negative cells are dropped, not kept as a mark. That trims a table of five columns to its
      // real width, and it also makes a row with a value that is not at hand one cell shorter,
      // which the comparison of the two wordings relies on.
      for (const double v : r.Ceny)
        if (v >= 0)
          row.push_back(v);
      rows.push_back(row);
    }
  return rows;
}

} // namespace

// The stand prices of each wording: 12 coniferous and 16 broadleaved age
// rows of nine classes, their rules, their period and the rows quoted
// (178/1994 annex 26 to before 279/1997; 279/1997 annex 27 as 127/1999
// printed it, 540/2002 annex 30 and 3/2008 annex 32 from 127/1999 to before
// 441/2013; 441/2013 annex 34, changed in words only, from it on, with one
// row read from the text by hand: coniferous, ages 51 to 60).
TEST(PublishedForestTables, StandPricesOfEachWording) {
  using V = std::vector<double>;
  // V(9, 9.6) with parentheses is nine times 9.6; in braces it would be a row of the two values 9
  // and 9.6. Before is the decree that ends the wording, and the last loop of the test compares it
  // with Do of the table rows.
  const struct {
    int From, Before;
    int Kind, Row;
    V Prices;
  } quoted[] = {
      {kDecree178of1994, kDecree279of1997, 1, 0, V(9, 9.6)},
      {kDecree178of1994, kDecree279of1997, 1, 5, {35.2, 31.3, 27.1, 23.6, 18.5, 15.2, 12.1, 10.3, 9.8}},
      {kDecree178of1994, kDecree279of1997, 1, 11, {59.9, 53.7, 47.6, 41.7, 35.7, 30.3, 24.6, 19.2, 13.6}},
      {kDecree178of1994, kDecree279of1997, 2, 15, {74.8, 69.6, 63.7, 57.4, 50.4, 45.4, 39.7, 28.1, 17.4}},
      {kDecree127of1999, kDecree441of2013, 1, 0, {9.9, 9.9, 9.9, 9.85, 9.85, 9.85, 9.8, 9.8, 9.8}},
      {kDecree127of1999, kDecree441of2013, 1, 5, {36.2, 32.2, 27.85, 24.25, 19.0, 15.65, 12.45, 10.6, 10.05}},
      {kDecree127of1999, kDecree441of2013, 2, 8, {40.9, 36.75, 31.9, 27.8, 21.95, 19.2, 17.45, 14.5, 14.15}},
      {kDecree441of2013,
       VegetationGen::kNoLaterDecree,
       1,
       0,
       {11.36, 11.36, 11.36, 11.3, 11.3, 11.3, 11.24, 11.24, 11.24}},
      {kDecree441of2013,
       VegetationGen::kNoLaterDecree,
       1,
       5,
       {41.52, 36.94, 31.95, 27.82, 21.79, 17.95, 14.28, 12.16, 11.53}},
      {kDecree441of2013,
       VegetationGen::kNoLaterDecree,
       1,
       11,
       {70.66, 63.32, 56.15, 49.15, 42.1, 35.73, 29.02, 22.65, 16.06}},
      {kDecree441of2013,
       VegetationGen::kNoLaterDecree,
       2,
       0,
       {16.06, 16.06, 16.06, 16.0, 16.0, 16.0, 15.94, 15.94, 15.94}},
      {kDecree441of2013,
       VegetationGen::kNoLaterDecree,
       2,
       15,
       {84.54, 78.63, 71.98, 64.87, 56.95, 51.27, 44.85, 31.72, 19.67}},
  };
  for (const int from : {kDecree178of1994, kDecree127of1999, kDecree441of2013}) {
    SCOPED_TRACE(from);
    const auto coniferous = StandRows(1, from);
    const auto broadleaved = StandRows(2, from);
    // The sizes are asserted before the rules are tested and before single rows are picked out
    // below, so a short table stops the test here with a clear message.
    ASSERT_EQ(coniferous.size(), 12u);
    ASSERT_EQ(broadleaved.size(), 16u);
    ExpectPriceRules(coniferous, false, "coniferous");
    ExpectPriceRules(broadleaved, false, "broadleaved");
  }
  for (const auto &q : quoted) {
    SCOPED_TRACE(testing::Message() << q.From << " " << q.Kind << " " << q.Row);
    EXPECT_EQ(StandRows(q.Kind, q.From).at(size_t(q.Row)), q.Prices);
  }
  // The cell behind the price of a coniferous stand of 45 years in column 3, which
  // StandPricesByAgeRow reads through the lookup under 3/2008.
  EXPECT_EQ(StandRows(1, kDecree127of1999)[4][2], 23.55);
  for (const VegetationGen::TCenaPorostu &r : VegetationGen::kCenyPorostu) {
    // Takes the first quoted row with the same starting decree. One per wording is enough, as the
    // quoted rows of a wording share their Before. A table row whose wording is not quoted at all
    // fails on the next line, so a new wording needs a quoted row.
    const auto q = std::find_if(std::begin(quoted), std::end(quoted), [&](const auto &x) { return x.From == r.Od; });
    ASSERT_NE(q, std::end(quoted)) << r.Od;
    EXPECT_EQ(r.Do, q->Before) << r.Od;
  }
}

// Annex 33 of 3/2008: the six tables in both wordings, the two cells
// 456/2008 corrected, the rules and the rows quoted.
TEST(PublishedForestTables, SimplifiedTablesOf3of2008) {
  // The expected sizes after SimplifiedRows() has removed the unused cells: nine columns for A to
  // D and five for F and G.
  const struct {
    char Table;
    size_t Rows, Columns;
  } shapes[] = {{'A', 7, 9}, {'B', 7, 9}, {'C', 8, 9}, {'D', 9, 9}, {'F', 5, 5}, {'G', 5, 5}};
  for (const auto &t : shapes) {
    // The corrected wording of 456/2008 serves as the reference, since its rows are complete and
    // can be put to the price rules.
    const auto rows = SimplifiedRows(kDecree456of2008, t.Table);
    ASSERT_EQ(rows.size(), t.Rows) << t.Table;
    for (const auto &row : rows)
      EXPECT_EQ(row.size(), t.Columns) << t.Table;
    ExpectPriceRules(rows, true, std::string(1, t.Table));
    // Before 456/2008 the same but the corrected cells.
    const auto first = SimplifiedRows(kDecree3of2008, t.Table);
    // Counts whole rows that differ. A corrected cell has no value in the older wording, so its
    // row is shorter by one there, and the length is what is compared.
    size_t differ = 0;
    for (size_t r = 0; r < rows.size(); ++r)
      if (first[r] != rows[r]) {
        ++differ;
        EXPECT_EQ(first[r].size() + 1, rows[r].size()) << t.Table << " row " << r;
      }
    // The condition groups as (D or G) ? 1 : 0, because || binds more tightly than ?:. Tables D
    // and G have one corrected cell each and the other four must be the same in both wordings.
    EXPECT_EQ(differ, t.Table == 'D' || t.Table == 'G' ? 1u : 0u) << t.Table;
  }
  // Once F and G are known to be equal, the rows of F quoted at the end of the test stand for G as
  // well.
  EXPECT_EQ(SimplifiedRows(kDecree456of2008, 'F'), SimplifiedRows(kDecree456of2008, 'G'));
  const auto a = SimplifiedRows(kDecree456of2008, 'A');
  EXPECT_EQ(a[0], (std::vector<double>{8.9, 7.2, 5.8, 3.9, 2.4, 1.4, 0.3, 0.2, 0.1}));
  EXPECT_EQ(a[6], (std::vector<double>{67.3, 60.4, 53.6, 45.9, 38.6, 33.0, 27.4, 23.1, 18.9}));
  EXPECT_EQ(a[3][2], 24.3);
  EXPECT_EQ(SimplifiedRows(kDecree456of2008, 'B')[4],
            (std::vector<double>{24.6, 22.1, 19.4, 17.1, 13.5, 11.2, 9.2, 7.6, 7.5}));
  const auto d = SimplifiedRows(kDecree456of2008, 'D');
  EXPECT_EQ(d[8], (std::vector<double>{87.5, 81.5, 74.5, 66.6, 58.5, 51.1, 43.6, 22.7, 21.1}));
  // The price that the lookup returns for group 8 at age 90 with site class 2.
  EXPECT_EQ(d[4][4], 15.3);
  EXPECT_EQ(SimplifiedRows(kDecree456of2008, 'F'), (std::vector<std::vector<double>>{{1.4, 0.5, 0.4, 0.2, 0.1},
                                                                                     {3.2, 2.2, 1.1, 0.4, 0.2},
                                                                                     {6.5, 5.1, 3.6, 2.3, 0.9},
                                                                                     {8.4, 6.8, 5.1, 3.6, 1.9},
                                                                                     {10.5, 8.7, 6.7, 5.0, 3.2}}));
}

// 279/1997's annex 23 holds as 127/1999 printed it; its first wording, before
// 127/1999, is not at hand: a row the program was not given stops the price.
TEST_F(ForestTablesTest, TimberYieldPricesOf279of1997) {
  // 338/2001 lies in the period that begins with 127/1999 and has its price, 66.37. Together with
  // the refusal below it shows that the later print is not used for the time before it.
  Document.Decree(kDecree338of2001);
  EXPECT_EQ(TimberYieldPrice(1, 1, 80, 80, CurrentSection()), 66.37);
  Document.Decree(kDecree279of1997);
  EXPECT_THROW(TimberYieldPrice(1, 1, 80, 80, CurrentSection()), EMissingForestData);
}
