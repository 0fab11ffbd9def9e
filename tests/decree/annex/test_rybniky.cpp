// The pond coefficient tables under the decrees that change them and under
// the state-property regimes.

#include "decree/annex/uRybniky.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/decree/annex/RadkyPredpisu.h"

#include <gtest/gtest.h>

namespace {

// The rows of the loaded section's decree.
void Kr2(TPoleUpravy &Rows) { BuildPondKr2Rows(Rows, CurrentSection()); }

// The tables below hold their texts as UTF-8 literals; decoding them here lets them be compared
// with the QString of a row.
QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

// The two wordings differ in one word: "asfaltovou" is expected under 338/2001 and 325/2002,
// "živičnou" from 540/2002 on and under the principles and procedures.
constexpr const char *kKorunaAsfalt = "zpevnění koruny hráze a vzdušného svahu asfaltovou či betonovou vozovkou";
constexpr const char *kKorunaZivice = "zpevnění koruny hráze a vzdušného svahu živičnou či betonovou vozovkou";

// Rows numbered "-" can be applied, headings carry no number; no row of
// these tables has a second value.
void ExpectNumbering(const TPoleUpravy &Rows) {
  for (size_t i = 0; i < Rows.size(); ++i) {
    const TUprava &r = Rows[i];
    EXPECT_EQ(r.Hodnota2, 0) << i;
    EXPECT_EQ(r.Cislo, r.Typ == utTitulek ? QString() : U("-")) << i;
    // A heading must have the value 0. The opposite, that a row with the value 0 is a heading, is
    // checked only for Kr1, in ExpectKr1.
    if (r.Typ == utTitulek) {
      EXPECT_EQ(r.Hodnota, 0) << i;
    }
  }
}

// Both tables change form at 338/2001: Kr1 grows from 24 to 32 rows and turns from utHodnota to
// utMez, Kr2 grows from 4 to 7 rows and starts at 1 instead of 0.8. The principles and procedures
// expect the same form as the late decrees.
TEST(PondTables, Kr1AndKr2VariantsByDecree) {
  const struct {
    int Decree;
    size_t Kr1Rows;
    TUpravaTyp Kr1Typ;
    const char *Kr1Row4; // the third row under the heading "hráz"
    size_t Kr2Rows;
    const char *Kr2First;
    double Kr2FirstValue;
  } cases[] = {
      {kDecree295of1995, 24, utHodnota, "sjezd pro nákladní automobily a loviště", 4,
       "rybník s chovem ryb a vodní drůbeže postavený vedle toku (boční)", 0.8},
      {kDecree173of2000, 24, utHodnota, "sjezd pro nákladní automobily a loviště", 4,
       "rybník s chovem ryb a vodní drůbeže postavený vedle toku (boční)", 0.8},
      {kDecree338of2001, 32, utMez, kKorunaAsfalt, 7, "rybník s intenzivním chovem ryb", 1},
      {kDecree325of2002, 32, utMez, kKorunaAsfalt, 7, "rybník s intenzivním chovem ryb", 1},
      {kDecree540of2002, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
      {kDecree441of2013, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
      {kDecree53of2016, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
      {kPrinciples14Feb2008, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
      {kPrinciples1Jan2010, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
      {kProcedures1Apr2010, 32, utMez, kKorunaZivice, 7, "rybník s intenzivním chovem ryb", 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy kr1 = RadkyPredpisu(c.Decree, BuildPondKr1Rows);
    ASSERT_EQ(kr1.size(), c.Kr1Rows);
    ExpectNumbering(kr1);
    EXPECT_EQ(kr1[1].Text, U("hráz"));
    // Row 0 is the opening sentence and row 1 the heading "hráz", so its options start at row 2
    // and the third of them is row 4.
    EXPECT_EQ(kr1[4].Text, U(c.Kr1Row4));
    EXPECT_EQ(kr1[4].Typ, c.Kr1Typ);
    for (const TUprava &r : kr1) {
      // Kr1 rows, headings included, are not exclusive, unlike the rows of Kr2, of which one is
      // chosen.
      EXPECT_FALSE(r.ExkluzivniVyber);
      if (r.Typ != utTitulek) {
        EXPECT_EQ(r.Typ, c.Kr1Typ);
      }
    }
    EXPECT_EQ(kr1.back().Text, U("porušené výpustní potrubí"));
    // Both forms end in group 8: groups 1 to 5 hold the increases and groups 6 to 8 the
    // reductions, so the eight additional rows of the later form join existing groups.
    EXPECT_EQ(kr1.back().Skupina, 8);

    const TPoleUpravy kr2 = RadkyPredpisu(c.Decree, Kr2);
    ASSERT_EQ(kr2.size(), c.Kr2Rows);
    ExpectNumbering(kr2);
    EXPECT_EQ(kr2.front().Text, U(c.Kr2First));
    // The value is compared exactly and not with a tolerance, so the builder has to hold the same
    // double as the literal; one reached by arithmetic could miss it in the last bit.
    EXPECT_EQ(kr2.front().Hodnota, c.Kr2FirstValue);
    EXPECT_EQ(kr2.back().Hodnota, 0.2);
  }
}

// Groups, values and the two headings that stand outside any group.
void ExpectKr1(const TPoleUpravy &Rows, const std::vector<int> &Groups, const std::vector<double> &Values,
               size_t ReductionHeading) {
  // Both expected lists are indexed by row in the loop, so their lengths must match the table
  // first.
  ASSERT_EQ(Rows.size(), Groups.size());
  ASSERT_EQ(Rows.size(), Values.size());
  for (size_t i = 0; i < Rows.size(); ++i) {
    EXPECT_EQ(Rows[i].Skupina, Groups[i]) << i;
    EXPECT_DOUBLE_EQ(Rows[i].Hodnota, Values[i]) << i;
    // Heading and zero value must go together in both directions: a heading with a value fails,
    // and so does an ordinary row with 0. A zero in the expected values therefore marks a heading,
    // as at rows 14 and 15 of the older table, where the reduction sentence is followed by "hráz".
    EXPECT_EQ(Rows[i].Typ == utTitulek, Values[i] == 0) << i;
  }
  EXPECT_EQ(Rows[0].Skupina, 0);
  // ReductionHeading is the index of the second opening sentence, 14 in the table of 24 rows and
  // 20 in that of 32. It stands in group 0 like row 0, and the parts start again with "hráz" right
  // after it.
  EXPECT_EQ(Rows[ReductionHeading].Skupina, 0);
  EXPECT_EQ(Rows[ReductionHeading + 1].Text, U("hráz"));
}

// In the older form rows 1 to 13 raise the coefficient and rows 15 to 23 lower it, so the sign of
// a value follows from its side of row 14. Groups 4 and 5 consist of one row each, without a
// heading of their own.
TEST(PondTables, Kr1Before338of2001) {
  const TPoleUpravy rows = RadkyPredpisu(kDecree295of1995, BuildPondKr1Rows);
  ExpectKr1(rows, {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5, 0, 6, 6, 6, 7, 7, 7, 8, 8, 8},
            {0,    0,    0.03, 0.04, 0.02,  0,     0.02, 0.05,  0,     0.01, 0.01,  0.02,
             0.01, 0.02, 0,    0,    -0.03, -0.03, 0,    -0.03, -0.02, 0,    -0.01, -0.02},
            14);
  EXPECT_EQ(rows[0].Text, U("Pro rybníky starší než 25 let se Kr1 v případě velmi dobrého stavu konstrukce dále "
                            "uvedených objektů, jejich dobré údržby a dílčích rekonstrukcí zvýší o:"));
  EXPECT_EQ(rows[14].Text, U("V případě znehodnocení objektů (bez omezení stáří) se hodnota Kr1 sníží o:"));
  EXPECT_EQ(rows[17].Text, U("značně narušená koruna hráze a vzdušný svah (průsaky, výmoly, sesuvy)"));
  EXPECT_EQ(rows[19].Text, U("buď značně narušené betonové konstrukce (přeliv, propustek, vývar)"));
}

// The decree used here is absent from the list of variants above and lies between its 540/2002 and
// 441/2013. Most of the growth is in group 1, which now has its heading and nine options in rows 1
// to 10, and in group 6, which now has four options.
TEST(PondTables, Kr1From338of2001) {
  const TPoleUpravy rows = RadkyPredpisu(kDecree640of2004, BuildPondKr1Rows);
  ExpectKr1(rows, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4, 5, 0, 6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8},
            {0,    0,    0.08, 0.04, 0.04, 0.02, 0.03,  0.02,  0.02,  0.02,  0.01, 0,     0.02,  0.05, 0,     0.01,
             0.02, 0.03, 0.01, 0.02, 0,    0,    -0.05, -0.02, -0.05, -0.02, 0,    -0.03, -0.02, 0,    -0.02, -0.03},
            20);
  // "zvýší až o" goes with the kind utMez: the number is an upper limit, while the older "zvýší o"
  // stands over fixed values of the kind utHodnota.
  EXPECT_EQ(rows[0].Text, U("Pro rybníky starší než 25 let se Kr1 v případě velmi dobrého stavu konstrukce dále "
                            "uvedených objektů, jejich dobré údržby a dílčích rekonstrukcí zvýší až o:"));
  EXPECT_EQ(rows[10].Text,
            U("zdravé stromy z tvrdých dřevin bez nebezpečí vyvrácení (minimálně\u00A04 ks/100\u00A0m)"));
  EXPECT_EQ(rows[20].Text, U("V případě znehodnocení objektů (bez omezení stáří) se hodnota Kr1 sníží až o:"));
  EXPECT_EQ(rows[25].Text, U("měkké dřeviny na hrázi nebo nebezpečné, nemocné stromy při vyvrácení"));
}

// One exclusive group whose chosen row gives the coefficient; the same under
// every decree and regime.
TEST(PondTables, SingleChoiceTablesUnderEveryDecree) {
  const struct {
    const char *Name;
    // These builders take nothing but the array, so they can be listed by pointer. The Kr2 builder
    // also needs the section and goes through the wrapper Kr2.
    void (*Build)(TPoleUpravy &);
    std::vector<double> Values;
    const char *First;
    const char *Last;
  } tables[] = {
      {"Kz", BuildPondSiltingRows, {0.75, 0.5, 0.25, 0.1}, "běžné zazemnění", "úrověň zazemnění nad 0.75 KP"},
      {"Kr6",
       BuildPondKr6Rows,
       {1.2, 0.8, 1},
       "součást kompaktní soustavy samostatně napájených a vypouštěných rybníků",
       "ostatní případy"},
      {"Kr7",
       BuildPondKr7Rows,
       {1.2, 1, 0.8},
       "přístupný pro všechny dopravní prostředky",
       "ve vegetační sezóně bez přístupové komunikace"},
      {"Kr8", BuildPondKr8Rows, {1, 0.9, 0.7}, "vrstva bahna méně než 20 cm", "vrstva bahna více než 40 cm"},
      {"Kr9",
       BuildPondKr9Rows,
       {1, 0.3},
       "toxiny neovlivňují kvalitu tržních ryb",
       "toxiny zvyšují koncentraci v tržních rybách na úroveň hygienických limitů"},
  };
  // The decrees stand on both sides of 338/2001 and 540/2002, where the Kr1 table changes, with
  // one set of principles and one of procedures added. A single-choice table that began to follow
  // any of these changes would fail.
  const int decrees[] = {kDecree295of1995, kDecree338of2001,    kDecree540of2002,
                         kDecree441of2013, kPrinciples1May2008, kProcedures1Apr2010};
  for (const auto &t : tables)
    for (int decree : decrees) {
      // Five tables under six decrees make thirty runs of the same checks, so a failure has to
      // name both the table and the decree.
      SCOPED_TRACE(std::string(t.Name) + " " + std::to_string(decree));
      const TPoleUpravy rows = RadkyPredpisu(decree, t.Build);
      ASSERT_EQ(rows.size(), t.Values.size());
      ExpectNumbering(rows);
      for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Typ, utHodnota);
        EXPECT_EQ(rows[i].Skupina, 1);
        // The rows share group 1 and are all exclusive, so that choosing one rules out the others
        // and the table yields a single coefficient.
        EXPECT_TRUE(rows[i].ExkluzivniVyber);
        EXPECT_DOUBLE_EQ(rows[i].Hodnota, t.Values[i]) << i;
      }
      EXPECT_EQ(rows.front().Text, U(t.First));
      EXPECT_EQ(rows.back().Text, U(t.Last));
    }
}

TEST(PondTables, Kr2From338of2001Values) {
  const TPoleUpravy rows = RadkyPredpisu(kDecree338of2001, Kr2);
  // The value 0.5 occurs twice, at rows 4 and 5, so a value alone does not identify a row; row 5
  // is therefore also compared by its text below.
  const double values[] = {1, 0.9, 0.8, 0.7, 0.5, 0.5, 0.2};
  ASSERT_EQ(rows.size(), std::size(values));
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_DOUBLE_EQ(rows[i].Hodnota, values[i]) << i;
    EXPECT_EQ(rows[i].Skupina, 1);
    EXPECT_TRUE(rows[i].ExkluzivniVyber);
  }
  EXPECT_EQ(rows[5].Text, U("všechny rybníky a malé vodní nádrže v přírodní rezervaci, vodárenském pásmu, s "
                            "protipovodňovým opatřením podle rozhodnutí vodohospodářského orgánu za předpokladu "
                            "zohlednnění úbytku produkce"));
  // The older form has no row with the value 1: its four rows go down from 0.8 to 0.2 in steps of
  // 0.2.
  const TPoleUpravy old = RadkyPredpisu(kDecree295of1995, Kr2);
  const double oldValues[] = {0.8, 0.6, 0.4, 0.2};
  ASSERT_EQ(old.size(), std::size(oldValues));
  for (size_t i = 0; i < old.size(); ++i)
    EXPECT_DOUBLE_EQ(old[i].Hodnota, oldValues[i]) << i;
  EXPECT_EQ(old[2].Text, U("ostatní rybníky a malé vodní nádrže"));
}

} // namespace
