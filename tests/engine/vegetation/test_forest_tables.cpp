// The decree tables of forest stands: timber-yield prices with their
// interpolation, culture costs, age-value factors with the derived factor of
// a rotation that is not tabulated, the stand prices outside forest land and
// the simplified method, each in its decree periods; the values the program
// lacks stop the price with the table and row named, never a made-up 0.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/vegetation/uTabulkyLesa.h"
#include "tests/engine/land/LandTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ForestTablesTest : public LandReportTest {
protected:
  ForestTablesTest() : LandReportTest(QStringLiteral("FTABLES")) {}
};

QString MissingMessage(const std::function<void()> &Lookup) {
  try {
    Lookup();
  } catch (const EMissingForestData &e) {
    return e.Message();
  }
  return QString();
}

} // namespace

TEST_F(ForestTablesTest, TimberYieldPriceFrom199of2014) {
  Document.Decree(kDecree199of2014);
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
    EXPECT_NEAR(TimberYieldPrice(c.Group, c.SiteClass, c.Rotation, c.Age), c.Price, 1e-9);
  }
}

TEST_F(ForestTablesTest, TimberYieldPriceByDecreePeriod) {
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
      // Beech, rotation 120, site class 5 changed with 540/2002.
      {kDecree173of2000, 6, 5, 120, 50, 62.58},
      {kDecree452of2003, 6, 5, 120, 50, 62.48},
      {kPrinciples1May2008, 6, 5, 120, 50, 62.48},
      // Before 540/2002 the age does not replace the rotation.
      {kDecree173of2000, 1, 1, 100, 130, 80.75},
      {kDecree460of2009, 7, 9, 160, 20, 26.76},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.SiteClass << " " << c.Rotation);
    Document.Decree(c.Decree);
    EXPECT_NEAR(TimberYieldPrice(c.Group, c.SiteClass, c.Rotation, c.Age), c.Price, 1e-9);
  }
}

TEST_F(ForestTablesTest, AMissingTimberYieldPriceNamesDecreeTableAndRow) {
  Document.Decree(kDecree199of2014);
  const QString message = MissingMessage([] { TimberYieldPrice(2, 3, 80, 40); });
  EXPECT_EQ(message, T("Hodnota tabulky cen mýtní výtěže vyhlášky č.~199/2014 Sb. (skupina dřevin jedle, obmýtí 80 "
                       "let, bonitní stupeň 3) není v programu k dispozici, cenu nelze vypočítat !"));
  // An interpolation needs both of its rotations.
  Document.Decree(kDecree178of1994);
  EXPECT_TRUE(MissingMessage([] { TimberYieldPrice(1, 1, 90, 40); }).contains(QStringLiteral("obmýtí 80 let")));
}

TEST_F(ForestTablesTest, CultureCostByDecreePeriod) {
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
    EXPECT_NEAR(SecuredCultureCost(c.Group, c.Age), c.Cost, 1e-9);
  }
}

TEST_F(ForestTablesTest, TabulatedAgeValueFactors) {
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
    QString note = QStringLiteral("stale");
    EXPECT_NEAR(HodnotovyFaktorLesa(c.Group, c.Rotation, c.Age, c.SiteClass, 80, 10, note), c.Factor, 1e-9);
    EXPECT_EQ(note, c.Note);
  }
  EXPECT_TRUE(Taken().isEmpty());
}

TEST_F(ForestTablesTest, ATimberYieldPriceBelowTheCultureCostTakesTheFactorOne) {
  QString note;
  EXPECT_EQ(HodnotovyFaktorLesa(1, 80, 40, 1, 5, 10, note), 1);
  EXPECT_EQ(note, QStringLiteral("{H *)} cena mýtní výtěže A{Du} je nižší než náklady na zajištěnou kulturu"));
  // Not so for a rotation that is not tabulated.
  EXPECT_NEAR(HodnotovyFaktorLesa(1, 90, 50, 1, 5, 10, note), 0.388 / 0.845, 1e-12);
  EXPECT_TRUE(note.isEmpty());
}

TEST_F(ForestTablesTest, DerivedAgeValueFactorsWriteTheirValues) {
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
  CalcPrecision = 3;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Rotation << " " << c.Age);
    QString note;
    EXPECT_NEAR(HodnotovyFaktorLesa(1, c.Rotation, c.Age, 1, 80, 10, note), c.Fnv / c.Fuv, 1e-12);
    EXPECT_TRUE(note.isEmpty());
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Lines, {}}}))) << text.toStdString();
  }
}

TEST_F(ForestTablesTest, TheDerivationIsExplainedOnceThenReferred) {
  Document.Decree(kDecree460of2009);
  CalcPrecision = 3;
  QString note;
  HodnotovyFaktorLesa(1, 90, 50, 1, 80, 10, note);
  const QByteArray first = Taken();
  EXPECT_TRUE(first.contains(
      RenderMarkup({{"Pro obmýtí neuvedené v příloze č.~30 se věkový hodnotový faktor vypočte podle vzorce",
                     "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})))
      << first.toStdString();
  HodnotovyFaktorLesa(1, 90, 50, 1, 80, 10, note);
  const QByteArray second = Taken();
  EXPECT_FALSE(second.contains("neuvedené"));
  EXPECT_TRUE(second.contains(RenderMarkup({{"f{Duv} = 0,845", {}}}))) << second.toStdString();
}

TEST_F(ForestTablesTest, AMissingFactorNamesItsRow) {
  Document.Decree(kDecree460of2009);
  QString note;
  EXPECT_EQ(MissingMessage([&] { HodnotovyFaktorLesa(1, 120, 50, 1, 80, 10, note); }),
            T("Hodnota tabulky věkových hodnotových faktorů vyhlášky č.~460/2009 Sb. (skupina dřevin smrk, obmýtí "
              "120 let, řádek 5, bonitní stupeň 1) není v programu k dispozici, cenu nelze vypočítat !"));
}

// A group index that was never stored reads -1; no table answers for it.
TEST_F(ForestTablesTest, AGroupOutsideTheListHasNoTables) {
  for (int group : {-1, 0, 14}) {
    SCOPED_TRACE(group);
    QString note;
    EXPECT_FALSE(IsForestSpeciesGroup(group));
    EXPECT_THROW(TimberYieldPrice(group, 1, 80, 40), Exception);
    EXPECT_THROW(SecuredCultureCost(group, 3), Exception);
    EXPECT_THROW(HodnotovyFaktorLesa(group, 80, 40, 1, 80, 10, note), Exception);
    EXPECT_THROW(ComparativeSiteClassCoefficient(group), Exception);
    EXPECT_THROW(StandPriceColumn(group, 1), Exception);
  }
}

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
    EXPECT_EQ(ComparativeSiteClassCoefficient(c.Group), c.Ssb) << c.Decree << " " << c.Group;
  }
}

TEST_F(ForestTablesTest, StandPriceColumnsFollowTheSlots) {
  EXPECT_EQ(StandPriceColumn(8, 2), 3);
  EXPECT_EQ(StandPriceColumn(8, 4), 9);
  EXPECT_EQ(StandPriceColumn(11, 6), 8);
  EXPECT_EQ(StandPriceColumn(13, 3), 7);
  EXPECT_EQ(StandPriceColumn(1, 7), 7);
  EXPECT_EQ(StandPriceColumn(5, 7), 9);
}

TEST_F(ForestTablesTest, StandPricesByAgeRow) {
  const struct {
    int Decree, Kind, Column, Age;
    double Price;
  } cases[] = {
      {kDecree3of2008, 1, 3, 45, 23.55}, {kDecree178of1994, 1, 5, 10, 9.6},    {kDecree178of1994, 1, 1, 60, 35.2},
      {kDecree178of1994, 1, 9, 51, 9.8}, {kDecree178of1994, 1, 1, 150, 59.9},  {kDecree178of1994, 2, 1, 170, 74.8},
      {kDecree178of1994, 1, 1, -9, 9.6}, {kDecree178of1994, 1, 1, 0, 9.6},     {kDecree460of2009, 2, 9, 89, 14.15},
      {kDecree441of2013, 2, 4, 5, 16.0}, {kDecree441of2013, 1, 9, 200, 16.06},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Kind << " " << c.Column << " " << c.Age);
    Document.Decree(c.Decree);
    EXPECT_NEAR(StandPricePerM2(c.Kind, c.Column, c.Age), c.Price, 1e-9);
  }
  EXPECT_EQ(StandPricePerM2(3, 1, 50), 0);
  // Age 11 is row 1, which the program lacks; a broadleaved stand of 150
  // years is row 14.
  Document.Decree(kDecree178of1994);
  EXPECT_TRUE(MissingMessage([] { StandPricePerM2(1, 1, 11); }).contains(QStringLiteral("řádek 1 (stáří 11 let)")));
  EXPECT_TRUE(MissingMessage([] { StandPricePerM2(2, 1, 150); }).contains(QStringLiteral("listnatých")));
}

// The tables have no row for an age below -9: it used to read before them.
TEST_F(ForestTablesTest, AnAgeBelowTheTablesIsRefused) {
  Document.Decree(kDecree178of1994);
  EXPECT_THROW(StandPricePerM2(1, 1, -10), Exception);
  EXPECT_THROW(StandPricePerM2(2, 1, -1000), Exception);
}

TEST_F(ForestTablesTest, GardenAndGreeneryCoefficients) {
  EXPECT_EQ(NonForestStandClassValue(0), 1.0);
  EXPECT_EQ(NonForestStandClassValue(4), 5.0);
  EXPECT_EQ(NonForestStandClassValue(5), 0);
  EXPECT_EQ(NonForestStandClassValue(-1), 0);
  Document.Decree(kDecree3of2008);
  EXPECT_EQ(GreeneryTypeCoefficient(0), 2.0);
  EXPECT_EQ(GreeneryTypeCoefficient(7), 0.15);
  EXPECT_FALSE(IsGreeneryTypeIndex(8));
  EXPECT_EQ(GreeneryTypeCoefficient(8), 0);
  Document.Decree(kDecree441of2013);
  EXPECT_EQ(GreeneryTypeCoefficient(0), 2.5);
  EXPECT_EQ(GreeneryTypeCoefficient(8), 2.0);
  EXPECT_FALSE(IsGreeneryTypeIndex(9));
  EXPECT_FALSE(IsGreeneryTypeIndex(-1));
}

TEST_F(ForestTablesTest, SimplifiedStandPrices) {
  const struct {
    int Decree, Group, Age, SiteClass;
    double Price;
  } cases[] = {
      {kDecree3of2008, 0, 65, 3, 24.3},       {kDecree3of2008, 0, 130, 1, 67.3},    {kDecree3of2008, 1, 0, 9, 0.1},
      {kDecree3of2008, 8, 90, 2, 15.3},       {kDecree3of2008, 11, 30, 3, 2.2},     {kDecree3of2008, 13, 80, 2, 5.1},
      {kDecree3of2008, 14, 200, 3, 3.2},      {kDecree3of2008, 12, 45, 7, 0.9},     {kDecree3of2008, 9, 81, 9, 3.2},
      {kDecree3of2008, 2, 10, 2, 7.2},        {kDecree460of2009, 2, 10, 2, 5.8},    {kDecree460of2009, 2, 10, 6, 1.4},
      {kDecree441of2013, 11, 150, 1, 100.03}, {kDecree441of2013, 5, 141, 9, 34.18}, {kDecree441of2013, 10, 70, 1, 9.64},
      {kDecree441of2013, 0, 61, 9, 6.88},     {kDecree460of2009, 3, 90, 9, 7.5},    {kDecree460of2009, 0, -5, 1, 8.9},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Group << " " << c.Age << " " << c.SiteClass);
    Document.Decree(c.Decree);
    EXPECT_NEAR(SimplifiedStandPricePerM2(c.Group, c.Age, c.SiteClass), c.Price, 1e-9);
  }
  EXPECT_EQ(SimplifiedStandPricePerM2(15, 50, 1), 0);
  EXPECT_EQ(SimplifiedStandPricePerM2(-1, 50, 1), 0);
  Document.Decree(kDecree441of2013);
  EXPECT_TRUE(MissingMessage([] { SimplifiedStandPricePerM2(7, 50, 1); })
                  .contains(T("Hodnota tabulky D cen lesních porostů zjednodušeným způsobem vyhlášky č.~441/2013 Sb. "
                              "(řádek 2 (stáří 50 let), sloupec 1)")));
}
