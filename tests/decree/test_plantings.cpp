// The lists of the fruit-tree, vine and hop windows by the decree in force.

#include "decree/uIdPredpisu.h"
#include "decree/uVysadby.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies only the texts, in list order, so a whole list can be compared with one EXPECT_EQ against
// a vector. The stored objects are dropped here, which is why the tests that use it also call
// ExpectPositionsAsObjects.
std::vector<QString> Texts(const TStringList &List) {
  std::vector<QString> result;
  for (const TStringItem &item : List.Items())
    result.push_back(item.Text);
  return result;
}

// Builds the expected texts from narrow literals. The bytes are decoded explicitly as UTF-8
// because the Czech letters take more than one byte each, so this source file has to stay UTF-8
// for the comparisons to match.
std::vector<QString> Q(std::initializer_list<const char *> Utf8) {
  std::vector<QString> result;
  for (const char *text : Utf8)
    result.push_back(QString::fromUtf8(text));
  return result;
}

// Items store a choice as the line's position: every line carries it.
void ExpectPositionsAsObjects(const TStringList &List) {
  // Objects count from 0, so the first line must carry 0 and the last Count() - 1. An empty list
  // passes without a single check, so the caller has to verify the count or the texts separately.
  for (int i = 0; i < List.Count(); ++i)
    EXPECT_EQ(List.Objects(i), i) << i;
}

// A list left from an earlier fill, which every fill must replace.
TStringList Stale() {
  TStringList list;
  list.AddObject(QStringLiteral("stale"), 7);
  return list;
}

// The fill functions receive no decree as an argument, so a test has to put one in force through
// the document state before it fills a list. GoogleTest builds a new fixture for each TEST_F, but
// the rows of a table share one Document, so each row sets its own decree.
class PlantingListsTest : public ::testing::Test {
protected:
  void InForce(int DecreeId) { Document.Decree(DecreeId); }
  TDocumentState Document;
};

// Samples each list by its length, its first line and one telling line, over both planting kinds.
// The flag matters from some decrees on: 173 of 2000 gives 11 species for intensive planting and
// 32 for a garden, while 316 of 1990 gives 20 for both.
TEST_F(PlantingListsTest, FruitSpeciesByDecreeAndPlanting) {
  const struct {
    int Decree;
    bool Intensive;
    int Count;
    int Position; // counted from 1
    const char *Text;
  } cases[] = {
      {kDecree316of1990, true, 20, 16, "angrešt"},       {kDecree316of1990, false, 20, 20, "ostružiník"},
      {kDecree393of1991, false, 19, 6, "pološvestka"},   {kDecree127of1999, true, 19, 19, "ostatní ovocné druhy"},
      {kDecree173of2000, true, 11, 8, "vlašský ořešák"}, {kDecree173of2000, false, 32, 20, "josta"},
      {kDecree53of2016, true, 11, 5, "slivoň"},          {kDecree53of2016, false, 32, 32, "ostatní ovocné druhy"},
      {kPrinciples14Feb2008, true, 11, 11, "maliník"},   {kProcedures1Apr2010, false, 32, 3, "kdouloň"},
  };
  for (const auto &c : cases) {
    // All rows run through the same assertions, so the trace is what tells which decree and
    // planting kind failed.
    SCOPED_TRACE(testing::Message() << c.Decree << (c.Intensive ? " intensive" : " garden"));
    InForce(c.Decree);
    TStringList list = Stale();
    FillFruitTreeSpeciesItems(list, c.Intensive);
    // A fatal check, because the next lines index into the list and a short one could be read past
    // its end. On failure it leaves the whole test, so the remaining rows are not run.
    ASSERT_EQ(list.Count(), c.Count);
    // Turns the table's position into a zero-based index: angrešt at position 16 is read from
    // Strings(15), and ExpectPositionsAsObjects expects that same line to carry the object 15.
    EXPECT_EQ(list.Strings(c.Position - 1), QString::fromUtf8(c.Text));
    EXPECT_EQ(list.Strings(0), QString::fromUtf8("jabloň"));
    ExpectPositionsAsObjects(list);
  }
}

// Compares complete lists, so a swapped, missing or misspelt species is caught even where the
// sampled positions would still match. Order matters because a species is later identified by its
// position.
TEST_F(PlantingListsTest, FruitSpeciesListsInFull) {
  InForce(kDecree316of1990);
  TStringList list;
  FillFruitTreeSpeciesItems(list, false);
  EXPECT_EQ(Texts(list), Q({"jabloň",       "hrušeň",  "mišpule",  "kdoule",  "třešeň",   "višeň",     "jeřáb",
                            "švestka",      "slíva",   "renkloda", "meruňka", "broskvoň", "mandloň",   "vlašský ořešák",
                            "jedlý kaštan", "angrešt", "rybíz",    "líska",   "maliník",  "ostružiník"}));
  InForce(kDecree279of1997);
  // The same list is filled again on purpose, without clearing it: the 20 garden lines of the
  // previous decree must give way to exactly these 19.
  FillFruitTreeSpeciesItems(list, true);
  EXPECT_EQ(Texts(list), Q({"jabloň", "hrušeň", "třešeň", "višeň", "švestka", "pološvestka", "slíva", "mirabelka",
                            "renkloda", "meruňka", "broskvoň", "vlašský ořešák", "angrešt", "rybíz červený",
                            "rybíz bílý", "rybíz černý", "maliník", "ostružiník", "ostatní ovocné druhy"}));
  InForce(kDecree540of2002);
  FillFruitTreeSpeciesItems(list, true);
  EXPECT_EQ(Texts(list), Q({"jabloň", "hrušeň", "třešeň", "višeň", "slivoň", "meruňka", "broskvoň", "vlašský ořešák",
                            "angrešt", "rybíz", "maliník"}));
  // Only the planting flag changes here, with the decree still in force from above. The list has
  // to grow from 11 broad species to 32 finer ones, for example slivoň splits into švestka,
  // pološvestka, slíva, mirabelka and renkloda.
  FillFruitTreeSpeciesItems(list, false);
  EXPECT_EQ(Texts(list), Q({"jabloň",
                            "hrušeň",
                            "kdouloň",
                            "mišpule",
                            "třešeň",
                            "višeň",
                            "švestka",
                            "pološvestka",
                            "slíva",
                            "mirabelka",
                            "renkloda",
                            "meruňka",
                            "broskvoň",
                            "mandloň",
                            "vlašský ořešák",
                            "angrešt",
                            "rybíz červený",
                            "rybíz bílý",
                            "rybíz černý",
                            "josta",
                            "maliník",
                            "ostružiník",
                            "jeřáb sladkoplodý",
                            "jeřáb černý",
                            "líska",
                            "rakytník",
                            "morušovník",
                            "dřín",
                            "bez černý",
                            "růže dužnoplodá",
                            "borůvka velkoplodá",
                            "ostatní ovocné druhy"}));
}

const std::vector<QString> kSevenShapes =
    Q({"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek", "vřeteno", "kordon", "palmeta"});
// One line standing for every shape, which is a different result from kNone, where the list must
// end up empty.
const std::vector<QString> kAllShapes = Q({"všechny tvary"});
const std::vector<QString> kNone;

// Species numbers count from 1 in the order of the species list, unlike the zero-based objects.
// Under 316 of 1990, 16 and 17 are angrešt and rybíz and offer keř and stromek. Inserting a
// species into a list therefore shifts the numbers that the shapes depend on.
TEST_F(PlantingListsTest, TreeShapesBySpecies) {
  const std::vector<QString> four = Q({"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek"});
  // Differs from the four shapes above in more than length: the third line is nízkokmen, not
  // čtvrtkmen, and there is no zákrsek.
  const std::vector<QString> lowStem = Q({"vysokokmen", "polokmen", "nízkokmen"});
  const std::vector<QString> pome2000 =
      Q({"vysokokmen", "polokmen", "čtvrtkmen na silně vzrůstné podnoži", "nízkokmen na středně vzrůstné podnoži",
         "zákrsek na slabě vzrůstné podnoži", "palmeta", "vřeteno"});
  // Also seven lines, like the intensive list above, but not interchangeable with it: palmeta is
  // gone, nízkokmen appears once for each of two rootstocks, and vřeteno names its rootstock.
  const std::vector<QString> garden = Q({"vysokokmen", "polokmen", "čtvrtkmen na silně vzrůstné podnoži",
                                         "nízkokmen na silně vzrůstné podnoži", "nízkokmen na středně vzrůstné podnoži",
                                         "zákrsek na slabě vzrůstné podnoži", "vřeteno na slabě vzrůstné podnoži"});
  const struct {
    int Decree;
    bool Intensive;
    // Species that must all give the same shapes. Several rows include numbers just outside the
    // list to pin the edges: under 316 of 1990, -1, 0 and 21 still give the seven shapes, while
    // under 393 of 1991, with 19 species, -1, 0 and 20 give nothing.
    std::vector<int> Species;
    std::vector<QString> Shapes;
  } cases[] = {
      {kDecree316of1990, false, {16, 17}, Q({"keř", "stromek"})},
      {kDecree316of1990, true, {18, 19, 20}, kAllShapes},
      {kDecree316of1990, false, {-1, 0, 1, 15, 21}, kSevenShapes},
      {kDecree393of1991, false, {1, 2}, kSevenShapes},
      {kDecree110of1992, true, {3}, lowStem},
      {kDecree611of1992, false, {4, 12, 19}, four},
      {kDecree611of1992, false, {13, 18}, Q({"keř/stromek"})},
      {kDecree393of1991, false, {-1, 0, 20}, kNone},
      {kDecree178of1994, false, {1, 2}, Q({"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek", "ostatní tvary"})},
      {kDecree295of1995, false, {3, 12}, Q({"vysokokmen", "polokmen", "čtvrtkmen"})},
      {kDecree127of1999, true, {13, 19}, kAllShapes},
      {kDecree127of1999, true, {0, 20}, kNone},
      {kDecree173of2000, true, {1, 2}, pome2000},
      {kDecree173of2000,
       true,
       {3},
       Q({"vysokokmen", "polokmen", "čtvrtkmen na ptáčnici", "čtvrtkmen na slaběji rostoucí podnoži"})},
      {kDecree338of2001, true, {5}, Q({"čtvrtkmen na generativní podnoži", "nízkokmen na vegetativní podnoži"})},
      {kDecree173of2000, true, {8}, Q({"semenáč", "štěpovanec"})},
      {kDecree53of2016,
       true,
       {10},
       Q({"pásová výsadba keřů pro ruční sklizeň", "pásová výsadba keřů pro mechanizovanou sklizeň"})},
      {kDecree617of2006, true, {4, 6, 7, 9, 11}, kAllShapes},
      {kDecree617of2006, true, {0, 12}, kNone},
      {kDecree173of2000, false, {1, 4}, garden},
      {kDecree441of2013, false, {5}, lowStem},
      {kPrinciples14Feb2008, false, {6, 32}, kAllShapes},
      {kDecree441of2013, false, {0, 33}, kNone},
  };
  for (const auto &c : cases) {
    InForce(c.Decree);
    for (int species : c.Species) {
      SCOPED_TRACE(testing::Message() << c.Decree << (c.Intensive ? " intensive" : " garden") << " species "
                                      << species);
      // A new stale list for every species, not one per row, so that the cases expecting no shapes
      // also prove that the old line was removed.
      TStringList list = Stale();
      FillFruitTreeShapeItems(list, species, c.Intensive);
      EXPECT_EQ(Texts(list), c.Shapes);
      ExpectPositionsAsObjects(list);
    }
  }
}

// The planting flag changes the result under 338 of 2001, with three types for intensive planting
// and the single line všechny for a garden. The rows for 617 of 2006 and the 2009 principles
// expect the same four vineyard kinds although their flags differ.
TEST_F(PlantingListsTest, VineVarietyTypes) {
  const struct {
    int Decree;
    bool Intensive;
    std::vector<QString> Types;
  } cases[] = {
      {kDecree110of1992, true, Q({"stěpovaná", "pravokořenná"})},
      {kDecree178of1994, false, Q({"stěpovaná", "pravokořenná", "odrůda mezidruhová", "podnožová"})},
      {kDecree173of2000, true, Q({"stěpovaná", "pravokořenná", "odrůda mezidruhová", "podnožová"})},
      {kDecree338of2001, true, Q({"evropská", "odrůda mezidruhová", "podnožová"})},
      {kDecree338of2001, false, Q({"všechny"})},
      {kDecree640of2004, false, Q({"všechny"})},
      {kDecree617of2006, true,
       Q({"komerční vinice", "podnožová vinice", "nekomerční vinice do 1 000 m2", "vinná réva v pergolách, u zdi"})},
      {kPrinciples30Jan2009, false,
       Q({"komerční vinice", "podnožová vinice", "nekomerční vinice do 1 000 m2", "vinná réva v pergolách, u zdi"})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << (c.Intensive ? " intensive" : " garden"));
    InForce(c.Decree);
    TStringList list = Stale();
    FillVineVarietyTypeItems(list, c.Intensive);
    EXPECT_EQ(Texts(list), c.Types);
    ExpectPositionsAsObjects(list);
  }
}

// The fill both replaces the list and returns a value, and each row checks the two together. The
// variety type narrows the choice under 295 of 1995: type 2 still offers nízké and vysoké a
// střední, type 3 only vysoké.
TEST_F(PlantingListsTest, VineTraining) {
  const struct {
    int Decree;
    int VarietyType;
    std::vector<QString> Training;
    // The expected return value: -1 in the rows up to 173 of 2000, and 0, the index of střední, in
    // the rows from 338 of 2001 on. There it stays 0 whatever variety type the row passes,
    // including -1.
    int Selected;
  } cases[] = {
      {kDecree110of1992, -1, Q({"vedení na hlavu", "vysoké a střední"}), -1},
      {kDecree110of1992, 1, Q({"vedení na hlavu", "vysoké a střední"}), -1},
      {kDecree295of1995, -1, Q({"nízké", "vysoké a střední"}), -1},
      {kDecree295of1995, 2, Q({"nízké", "vysoké a střední"}), -1},
      {kDecree295of1995, 3, Q({"vysoké"}), -1},
      {kDecree173of2000, 4, Q({"vysoké"}), -1},
      {kDecree338of2001, -1, Q({"střední", "vysoké"}), 0},
      {kDecree338of2001, 3, Q({"střední", "vysoké"}), 0},
      {kDecree53of2016, 0, Q({"střední", "vysoké"}), 0},
      {kProcedures1Apr2010, 2, Q({"střední", "vysoké"}), 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " variety " << c.VarietyType);
    InForce(c.Decree);
    TStringList list = Stale();
    EXPECT_EQ(FillVineTrainingItems(list, c.VarietyType), c.Selected);
    EXPECT_EQ(Texts(list), c.Training);
    ExpectPositionsAsObjects(list);
  }
}

// Hop material takes neither a planting flag nor a species, so the decree in force alone decides
// the lines. The rows cover each change of wording, and repeat a list under later decrees to show
// that it carries over, as with 178 of 1994 and 127 of 1999.
TEST_F(PlantingListsTest, HopPlantingMaterial) {
  const struct {
    int Decree;
    std::vector<QString> Planting;
  } cases[] = {
      {kDecree611of1992, Q({"běžná", "bezvirostní", "žádná"})},
      {kDecree178of1994,
       Q({"běžná", "meristémová s kořenáči prostokořennými", "meristémová s kořenáči balíčkovanými", "žádná"})},
      {kDecree127of1999,
       Q({"běžná", "meristémová s kořenáči prostokořennými", "meristémová s kořenáči balíčkovanými", "žádná"})},
      {kDecree540of2002,
       Q({"neozdravená sadba na tradiční konstrukci s využitím taženého drátu",
          "neozdravená sadba na netradiční konstrukci s vetknutými sloupy a ocelovými lany",
          "ozdravená viruprostá sadba na tradiční konstrukci s využitím taženého drátu",
          "ozdravená viruprostá sadba na netradiční konstrukci s vetknutými sloupy a ocelovými lany"})},
      {kDecree617of2006, Q({"neozdravené rostliny", "ozdravené rostliny"})},
      {kPrinciples1May2008, Q({"neozdravené rostliny", "ozdravené rostliny"})},
      {kDecree53of2016, Q({"neozdravené rostliny", "ozdravené rostliny"})},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    InForce(c.Decree);
    TStringList list = Stale();
    FillHopPlantingItems(list);
    EXPECT_EQ(Texts(list), c.Planting);
    // The lists run from two to four lines, so this confirms that the numbering restarts at 0 for
    // each decree and does not continue from the stale 7.
    ExpectPositionsAsObjects(list);
  }
}

} // namespace
