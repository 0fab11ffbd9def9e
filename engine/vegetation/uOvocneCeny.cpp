/*
 * Finds the base price ZC of a fruit tree or shrub from species, shape and age, in a way that
 * depends on the annex regime. FruitTreeBasePrice picks the regime's function. Regimes A and B
 * compute from short price lists that rise, level off and then fall to a floor. Regimes C, D and E
 * first match a row by species and shape, then prefer a published table valid for the section's
 * decree, and only after that use the quoted rows, which leave gaps between ages. The result also
 * carries the minimum, so that the caller can apply it after its own adjustment.
 */
#include "engine/vegetation/uOvocneCeny.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/vegetation/gen/uTabulkyVegetaceGen.h"

#include <algorithm>
#include <array>

namespace {

// ---------------------------------------------------------------- regimes A and B

struct TPlateauTable {
  // Entries[0] is the price at age 1. The span only points at one of the arrays below and must not
  // be empty, because the last entry feeds both the plateau and the decline.
  std::span<const double> Entries;
  // An age, not an index: the last year that still gets the final entry. The decline starts one
  // year later.
  int PlateauEnd;
  // Amount taken off for each year past PlateauEnd, given as a positive number.
  double Step;
};

// Lists of regime A, one price per year of age. The digits after kA are the species range and
// those after F the shapes. The length of a list decides where its plateau begins: kA14F0 has ten
// entries, so age 11 is the first to repeat 299.
constexpr double kA14F0[] = {92, 113, 134, 155, 179, 203, 227, 251, 275, 299};
constexpr double kA14F12[] = {79, 93, 107, 121, 137, 153, 169, 195};
constexpr double kA14F3[] = {55, 62, 69, 76, 84, 92};
constexpr double kA5[] = {88, 103, 118, 133, 148, 163, 178, 193, 208, 223};
constexpr double kA67[] = {87, 102, 117, 132, 147, 162, 177};
constexpr double kA810[] = {75, 90, 105, 110, 125, 140, 155, 170};
constexpr double kA11[] = {80, 95, 110, 125, 140, 165, 180};
constexpr double kA1213[] = {80, 95, 110, 125, 140};
constexpr double kA1415[] = {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 230};
// Species 16 and 17 share two lists and the shape chooses between them: shape 0 takes this one,
// shape 1 the next.
constexpr double kA1617Ker[] = {18, 21, 25};
constexpr double kA1617Stromek[] = {24, 27, 31};
constexpr double kA18[] = {21, 26, 31, 36};
constexpr double kA19[] = {11, 13};
constexpr double kA20[] = {14, 16};

// Lists of regime B, read the same way. Mind the names: kB12F01 to kB12F46 belong to species 1 and
// 2, while kB12 without a shape part is species 12 alone.
constexpr double kB12F01[] = {177, 256, 336, 415, 495, 575, 654, 696, 740, 784, 828, 872, 916, 960};
constexpr double kB12F2[] = {143, 202, 261, 321, 380, 440, 474, 508, 542, 576, 610, 645};
constexpr double kB12F3[] = {88, 118, 149, 180, 200, 220, 240, 260};
constexpr double kB12F46[] = {88, 118, 149, 171, 193, 216};
constexpr double kB3F01[] = {185, 268, 352, 435, 518, 602, 686, 766, 847, 927, 1008, 1089, 1169, 1250};
constexpr double kB3F2[] = {155, 225, 296, 366, 437, 481, 526, 570, 615, 660};
constexpr double kB4[] = {152, 218, 284, 350, 416, 452, 489, 525, 562, 600};
constexpr double kB56[] = {130, 178, 226, 274, 322, 371, 392, 414, 435, 457, 478, 500};
constexpr double kB79[] = {125, 167, 210, 252, 295, 338, 349, 360, 371, 382, 393, 405};
constexpr double kB10[] = {149, 226, 303, 380, 458, 516, 574, 632, 690, 750};
constexpr double kB11[] = {143, 227, 311, 395, 453, 511, 569, 630};
constexpr double kB12[] = {194, 257, 320, 383,  446,  509,  572,  635,  698,  761,
                           824, 890, 982, 1074, 1166, 1258, 1350, 1442, 1534, 1626};
constexpr double kB13[] = {25, 29, 35, 44, 53};
constexpr double kB14[] = {34, 38, 43, 48, 53};
constexpr double kB15[] = {34, 38, 43, 57, 70};
constexpr double kB16[] = {34, 38, 43, 64, 86};
constexpr double kB1718[] = {15, 18, 20, 23};
constexpr double kB19[] = {110, 126, 142, 158, 175, 190, 205, 220, 235, 250};

// AgeTablePrice wants the last index, not the size. Taking it from the span means a longer or
// shorter list needs no second number changed, only a check that PlateauEnd still lies past its
// end.
double Plateau(const TPlateauTable &T, int Age, double Floor) {
  return AgeTablePrice(T.Entries, int(T.Entries.size()) - 1, T.PlateauEnd, Age, Floor, T.Step);
}

// The number of shapes each species has in the list of the regime.
int ShapesA(int Species) { return Species <= 15 ? 7 : Species <= 17 ? 2 : 1; }
// Species 3 has to be tested before the last line, which would give it four shapes. That line
// leaves one shape to species 13 to 18 and four to species 4 to 12 and 19.
int ShapesB(int Species) {
  if (Species <= 2)
    return 7;
  if (Species == 3)
    return 3;
  return Species >= 13 && Species <= 18 ? 1 : 4;
}
int ShapesC(int Species) { return Species <= 2 ? 5 : Species <= 12 ? 3 : 1; }

// Species is checked first, so Shapes is only asked about numbers in the list. Form counts from 0,
// which makes the shape count itself the first value outside: species 16 of regime A has two
// shapes and accepts 0 and 1.
bool Listed(int Species, int Count, int Form, int (*Shapes)(int)) {
  return Species >= 1 && Species <= Count && Form >= 0 && Form < Shapes(Species);
}

// ---------------------------------------------------------------- regime C

struct TTableC {
  // Species from S1 to S2 and shapes from F1 to F2, both ends included; species count from 1,
  // shapes from 0.
  int S1, S2, F1, F2;
  // The oldest age the table prices. Past it FruitTreeBasePriceC takes the minimum without any
  // lookup.
  int Ages;
  // Stretches of consecutive ages, each with its starting age. Ages between two stretches have no
  // price here.
  std::span<const TAgeRun> Runs;
  const char *Name;
};

// The first and last rows of the tables, for the years no wording at hand
// prices them.
#define FIRST_LAST(NAME, AGES, FIRST, LAST)                                                                            \
  constexpr double NAME##First[] = FIRST;                                                                              \
  constexpr double NAME##Last[] = LAST;                                                                                \
  constexpr TAgeRun NAME[] = {{1, NAME##First}, {AGES - int(std::size(NAME##Last)) + 1, NAME##Last}};
// Turns a parenthesised list into a braced one. The parentheses keep the commas together, so that
// FIRST_LAST receives each list as a single argument.
#define V(...)                                                                                                         \
  { __VA_ARGS__ }

// The start of the second run is derived from the end of the table: 44 ages and three closing
// prices give 44 - 3 + 1 = 42, so the runs cover ages 1 to 4 and 42 to 44, and 5 to 41 stay open.
// A wrong age count or a missing closing price would shift the whole last run.
FIRST_LAST(kC12F01, 44, V(284, 365, 484, 628), V(238, 179, 120))
FIRST_LAST(kC12F2, 35, V(228, 281, 359), V(119, 67, 60))
FIRST_LAST(kC12F3, 22, V(158, 200, 267), V(90, 46, 30))
FIRST_LAST(kC12F4, 18, V(158, 195, 249), V(66, 33, 30))
FIRST_LAST(kC3F01, 48, V(296, 382, 502), V(221, 167, 120))
FIRST_LAST(kC3F2, 29, V(248, 312, 403), V(121, 66))
FIRST_LAST(kC4, 27, V(225, 283, 364), V(200, 150))
FIRST_LAST(kC56, 30, V(227, 275, 346), V(220, 165))
FIRST_LAST(kC79, 30, V(235, 274, 334), V(201, 153))
FIRST_LAST(kC10, 23, V(223, 270, 364), V(350, 234))
FIRST_LAST(kC11, 19, V(239, 303, 439), V(259, 129))
FIRST_LAST(kC12, 63, V(310, 353, 413), V(220, 144))
FIRST_LAST(kC13, 10, V(45, 52, 64), V(60, 40))
FIRST_LAST(kC1415, 13, V(41, 51, 68), V(56, 38))
FIRST_LAST(kC16, 14, V(41, 58, 87), V(54, 29))
FIRST_LAST(kC1718, 7, V(25, 28, 35), V(38, 29))
FIRST_LAST(kC19, 31, V(198, 217, 245), V(150, 135))

constexpr TTableC kTablesC[] = {
    {1, 2, 0, 1, 44, kC12F01, "druh 1–2, tvar 0–1"},
    {1, 2, 2, 2, 35, kC12F2, "druh 1–2, tvar 2"},
    {1, 2, 3, 3, 22, kC12F3, "druh 1–2, tvar 3"},
    {1, 2, 4, 4, 18, kC12F4, "druh 1–2, tvar 4"},
    {3, 3, 0, 1, 48, kC3F01, "druh 3, tvar 0–1"},
    {3, 3, 2, 2, 29, kC3F2, "druh 3, tvar 2"},
    {4, 4, 0, 2, 27, kC4, "druh 4"},
    {5, 6, 0, 2, 30, kC56, "druh 5–6"},
    {7, 9, 0, 2, 30, kC79, "druh 7–9"},
    {10, 10, 0, 2, 23, kC10, "druh 10"},
    {11, 11, 0, 2, 19, kC11, "druh 11"},
    {12, 12, 0, 2, 63, kC12, "druh 12"},
    {13, 13, 0, 0, 10, kC13, "druh 13"},
    {14, 15, 0, 0, 13, kC1415, "druh 14–15"},
    {16, 16, 0, 0, 14, kC16, "druh 16"},
    {17, 18, 0, 0, 7, kC1718, "druh 17–18"},
    {19, 19, 0, 0, 31, kC19, "druh 19"},
};

// ---------------------------------------------------------------- regimes D and E

// The rows quoted for the two regimes: those printed by 173/2000 (k2000*,
// regime D) and by 617/2006 (k2006*, regime E, as 3/2008 and 441/2013 print
// them too); the decree texts settle which is which.

constexpr double k200014F01First[] = {355, 456, 605, 785, 985};
// Starts at age 14 in the run list, so it prices ages 14, 15 and 16. With the other two runs this
// leaves ages 6 to 13 and 17 to 49 without a quoted price.
constexpr double k200014F01Top[] = {1920, 1920, 1920};
constexpr double k200014F01Last[] = {120};
constexpr TAgeRun k200014F01[] = {{1, k200014F01First}, {14, k200014F01Top}, {50, k200014F01Last}};
constexpr double k20002122First[] = {31, 35, 44, 48, 48, 43};
// Nine entries from age 12 reach exactly age 20, the table's last; ages 7 to 11 are open.
constexpr double k20002122Last[] = {10, 10, 10, 10, 10, 10, 10, 10, 10};
constexpr TAgeRun k20002122[] = {{1, k20002122First}, {12, k20002122Last}};
constexpr double k2000I12F01First[] = {8.63, 10.79, 11.65};
constexpr double k2000I12F01Last[] = {1.09, 1.00};
constexpr TAgeRun k2000I12F01[] = {{1, k2000I12F01First}, {39, k2000I12F01Last}};
// Ten prices for a table of ten ages, so this row has no gap.
constexpr double k2000I11All[] = {21.85, 26.22, 24.57, 21.26, 17.13, 12.99, 8.86, 4.72, 2.24, 1.00};
constexpr TAgeRun k2000I11[] = {{1, k2000I11All}};
constexpr double k200614F01First[] = {426, 543, 720, 934};
constexpr double k200614F01Last[] = {267, 203, 140};
constexpr TAgeRun k200614F01[] = {{1, k200614F01First}, {48, k200614F01Last}};
constexpr double k2006I12F01First[] = {10.61, 13.27, 14.33};
constexpr TAgeRun k2006I12F01[] = {{1, k2006I12F01First}};

// One row serves both regimes, which share the species and shape ranges and the number of ages but
// differ in minimum and quoted prices.
struct TTableDE {
  bool Garden;
  int S1, S2, F1, F2;
  int Ages;
  // Used only together with the quoted rows; a published table brings its own minimum in its last
  // entry.
  double MinD, MinE;
  // An empty span means that nothing is quoted for that regime, so only a published table can
  // price the row.
  std::span<const TAgeRun> RunsD, RunsE;
  const char *Name;
};

// The ranges do not overlap within one kind of planting, so the order of rows does not matter. The
// table also decides what counts as listed in regimes D and E: a species and shape without a row
// here is unlisted, and the published tables are not even asked.
constexpr TTableDE kTablesDE[] = {
    {true, 1, 4, 0, 1, 50, 120, 140, k200014F01, k200614F01, "zahrádkářská výsadba, druh 1–4, tvar 0–1"},
    {true, 1, 4, 2, 3, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 1–4, tvar 2–3"},
    {true, 1, 4, 4, 4, 30, 30, 35, {}, {}, "zahrádkářská výsadba, druh 1–4, tvar 4"},
    {true, 1, 4, 5, 6, 30, 30, 35, {}, {}, "zahrádkářská výsadba, druh 1–4, tvar 5–6"},
    {true, 5, 5, 0, 1, 50, 120, 140, {}, {}, "zahrádkářská výsadba, druh 5, tvar 0–1"},
    {true, 5, 5, 2, 2, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 5, tvar 2"},
    {true, 6, 6, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 6"},
    {true, 7, 8, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 7–8"},
    {true, 9, 11, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 9–11"},
    {true, 12, 12, 0, 0, 30, 60, 70, {}, {}, "zahrádkářská výsadba, druh 12"},
    {true, 13, 14, 0, 0, 30, 60, 70, {}, {}, "zahrádkářská výsadba, druh 13–14"},
    {true, 15, 15, 0, 0, 80, 120, 140, {}, {}, "zahrádkářská výsadba, druh 15"},
    {true, 16, 16, 0, 0, 20, 20, 25, {}, {}, "zahrádkářská výsadba, druh 16"},
    {true, 17, 18, 0, 0, 20, 20, 25, {}, {}, "zahrádkářská výsadba, druh 17–18"},
    {true, 19, 20, 0, 0, 20, 20, 25, {}, {}, "zahrádkářská výsadba, druh 19–20"},
    {true, 21, 22, 0, 0, 20, 10, 15, k20002122, {}, "zahrádkářská výsadba, druh 21–22"},
    {true, 23, 23, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 23"},
    {true, 24, 24, 0, 0, 30, 30, 35, {}, {}, "zahrádkářská výsadba, druh 24"},
    {true, 25, 25, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 25"},
    {true, 26, 28, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 26–28"},
    {true, 29, 29, 0, 0, 20, 30, 35, {}, {}, "zahrádkářská výsadba, druh 29"},
    {true, 30, 30, 0, 0, 20, 30, 35, {}, {}, "zahrádkářská výsadba, druh 30"},
    {true, 31, 31, 0, 0, 20, 30, 35, {}, {}, "zahrádkářská výsadba, druh 31"},
    {true, 32, 32, 0, 0, 40, 60, 70, {}, {}, "zahrádkářská výsadba, druh 32"},
    {false, 1, 2, 0, 1, 40, 1, 1, k2000I12F01, k2006I12F01, "intenzivní výsadba, druh 1–2, tvar 0–1"},
    {false, 1, 2, 2, 2, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 1–2, tvar 2"},
    {false, 1, 2, 3, 3, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 1–2, tvar 3"},
    {false, 1, 2, 4, 4, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 1–2, tvar 4"},
    {false, 1, 2, 5, 5, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 1–2, tvar 5"},
    {false, 1, 2, 6, 6, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 1–2, tvar 6"},
    {false, 3, 3, 0, 1, 40, 1, 1, {}, {}, "intenzivní výsadba, druh 3, tvar 0–1"},
    {false, 3, 3, 2, 2, 40, 1, 1, {}, {}, "intenzivní výsadba, druh 3, tvar 2"},
    {false, 3, 3, 3, 3, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 3, tvar 3"},
    {false, 4, 4, 0, 0, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 4"},
    {false, 5, 5, 0, 0, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 5, tvar 0"},
    {false, 5, 5, 1, 1, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 5, tvar 1"},
    {false, 6, 6, 0, 0, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 6"},
    {false, 7, 7, 0, 0, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 7"},
    {false, 8, 8, 0, 0, 50, 1, 1, {}, {}, "intenzivní výsadba, druh 8, tvar 0"},
    {false, 8, 8, 1, 1, 30, 1, 1, {}, {}, "intenzivní výsadba, druh 8, tvar 1"},
    {false, 9, 9, 0, 0, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 9"},
    {false, 10, 10, 0, 0, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 10, tvar 0"},
    {false, 10, 10, 1, 1, 20, 1, 1, {}, {}, "intenzivní výsadba, druh 10, tvar 1"},
    {false, 11, 11, 0, 0, 10, 1, 1, k2000I11, {}, "intenzivní výsadba, druh 11"},
};

QString AnnexTable(const char *Name) { return QStringLiteral("příloha ovocných dřevin, ") + QString::fromUtf8(Name); }

// The tables of the decree wordings at hand; the lowest price, the last
// entry, is the row's minimum and holds for every older planting. An age
// whose printed run reads two ways (-1) is left to the rows quoted.
bool PublishedBasePrice(int Species, int Form, int Age, int Planting, TFruitTreeBase &Base, const TDataOddilu &Section,
                        std::span<const VegetationGen::TOvocne> Tables = VegetationGen::kOvocne) {
  for (const VegetationGen::TOvocne &t : Tables) {
    // Any non-zero Planting matches Vysadba 1. A negative Tvar1 marks a table that holds for every
    // shape, so Form is not compared there.
    if (t.Vysadba != (Planting != 0 ? 1 : 0) || Species < t.Druh1 || Species > t.Druh2 ||
        (t.Tvar1 >= 0 && (Form < t.Tvar1 || Form > t.Tvar2)) || !DecreeInPeriod(Section, t.Od, t.Do))
      continue;
    // Age 0 reads the first price and an age past Veku the last one, which is also the minimum set
    // below.
    const double price = t.Ceny[std::clamp(Age, 1, t.Veku) - 1];
    // Ends the search instead of trying the next table. Base has not been touched yet, so the
    // caller can go on to its next source.
    if (price < 0)
      return false;
    Base.ZC = price;
    Base.MinPrice = t.Ceny[t.Veku - 1];
    return true;
  }
  return false;
}

// Finds the row first and then tries up to three sources in order: for regime D the tables of
// kOvocne2000, for both regimes the default tables, and last the quoted rows. A price left open in
// one source therefore falls through to the next.
TFruitTreeBase BasePriceDE(bool RegimeE, int Species, int Form, int Age, int Planting, const TDataOddilu &Section) {
  const bool garden = Planting != 0;
  for (const TTableDE &t : kTablesDE) {
    if (t.Garden != garden || Species < t.S1 || Species > t.S2 || Form < t.F1 || Form > t.F2)
      continue;
    TFruitTreeBase published;
    // Regime D takes 279/1997's annex as 173/2000 printed it while that wording holds.
    if ((!RegimeE &&
         PublishedBasePrice(Species, Form, Age, Planting, published, Section, VegetationGen::kOvocne2000)) ||
        PublishedBasePrice(Species, Form, Age, Planting, published, Section))
      return published;
    const TSparseAgeTable table{t.Ages, RegimeE ? t.RunsE : t.RunsD};
    TFruitTreeBase base;
    // An age beyond the table reads its last row. Garden species 1, shape 0, aged 70 in regime D
    // is looked up as age 50 and gets 120, which equals MinD.
    base.ZC = table.ValueAt(std::clamp(Age, 1, t.Ages), AnnexTable(t.Name), Section);
    base.MinPrice = RegimeE ? t.MinE : t.MinD;
    return base;
  }
  // No row matched. Both prices are 0, and Listed is what tells this apart from a real price.
  return {.ZC = 0, .MinPrice = 0, .Listed = false};
}

} // namespace

TFruitRegime FruitTreeRegimeInForce(const TDataOddilu &Section) {
  return AnnexRegimeInForce(Section, kDecree173of2000);
}

// Worked with kA14F0, plateau to 15, step 4 and floor 70: age 3 gives 134, age 12 gives 299, age
// 20 gives 299 - 5 * 4 = 279, and age 73 would give 67 and is held at 70. Table must have at least
// LastIndex + 1 entries, as nothing here checks its size.
double AgeTablePrice(std::span<const double> Table, int LastIndex, int PlateauEnd, int Age, double Floor, double Step) {
  Age = std::max(Age, 1);
  if (Age - 1 <= LastIndex)
    return Table[size_t(Age - 1)];
  const double last = Table[size_t(LastIndex)];
  if (Age <= PlateauEnd)
    return last;
  return std::max(last - (Age - PlateauEnd) * Step, Floor);
}

// MinPrice stays 0 in this regime: the floor limits ZC only, and an adjustment made by the caller
// may take the unit price below it.
TFruitTreeBase FruitTreeBasePriceA(int Species, int Form, int Age) {
  if (!Listed(Species, 20, Form, ShapesA))
    return {.Listed = false};
  // Applies to species 1 to 15. The later species pass their own floor of 10.
  const double floor = Form <= 2 ? 70 : 40;
  // The order here is plateau end, step, floor. The helper of the same name in regime B takes the
  // floor before the step, and as both are doubles a swapped pair would compile unnoticed.
  auto at = [&](std::span<const double> t, int plateauEnd, double step, double f) {
    return TFruitTreeBase{.ZC = Plateau({t, plateauEnd, step}, Age, f)};
  };
  if (Species <= 4)
    return Form == 0 ? at(kA14F0, 15, 4, floor) : Form <= 2 ? at(kA14F12, 12, 4, floor) : at(kA14F3, 8, 4, floor);
  if (Species == 5)
    return at(kA5, 15, 5, floor);
  if (Species <= 7)
    return at(kA67, 10, 6, floor);
  if (Species <= 10)
    return at(kA810, 11, 4, floor);
  if (Species == 11)
    return at(kA11, 8, 9, floor);
  if (Species <= 13)
    return at(kA1213, 6, 12, floor);
  if (Species <= 15)
    return at(kA1415, 18, 3, floor);
  if (Species <= 17)
    return Form == 0 ? at(kA1617Ker, 4, 2, 10) : at(kA1617Stromek, 4, 3, 10);
  if (Species == 18)
    return at(kA18, 5, 1, 10);
  return Species == 19 ? at(kA19, 3, 1, 10) : at(kA20, 3, 2, 10);
}

// Works like regime A, with MinPrice left at 0. Species 1, shape 0: age 14 reaches 960, which
// holds to age 20; age 25 gives 960 - 5 * 37 = 775, age 43 gives 109, and from age 44 the floor of
// 100 applies.
TFruitTreeBase FruitTreeBasePriceB(int Species, int Form, int Age) {
  if (!Listed(Species, 19, Form, ShapesB))
    return {.Listed = false};
  const double floor = Form <= 1 ? 100 : Form == 2 ? 50 : 20;
  // The floor comes before the step here, unlike in regime A.
  auto at = [&](std::span<const double> t, int plateauEnd, double f, double step) {
    return TFruitTreeBase{.ZC = Plateau({t, plateauEnd, step}, Age, f)};
  };
  switch (Species) {
  case 1:
  case 2:
    if (Form <= 1)
      return at(kB12F01, 20, 100, 37);
    if (Form == 2)
      return at(kB12F2, 18, 50, 28);
    return Form == 3 ? at(kB12F3, 12, 20, 15) : at(kB12F46, 9, 20, 15);
  case 3:
    return Form <= 1 ? at(kB3F01, 20, 100, 39) : at(kB3F2, 15, 20, 33);
  case 4:
    return at(kB4, 15, floor, 40);
  case 5:
  case 6:
    return at(kB56, 18, floor, 26);
  case 7:
  case 8:
  case 9:
    return at(kB79, 18, floor, 21);
  case 10:
    return at(kB10, 15, floor, 75);
  case 11:
    return at(kB11, 12, floor, 90);
  case 12:
    return at(kB12, 35, floor, 54);
  case 13:
    return at(kB13, 8, 10, 10);
  case 14:
    return at(kB14, 10, 10, 9);
  case 15:
    return at(kB15, 10, 10, 11);
  case 16:
    return at(kB16, 10, 10, 14);
  case 17:
  case 18:
    return at(kB1718, 6, 10, 4);
  default:
    return at(kB19, 15, floor, 20);
  }
}

// Three cases follow once the row is found: past the last age the minimum, else the published
// price, else the quoted rows, where an age in a gap raises EMissingVegetationPrice.
TFruitTreeBase FruitTreeBasePriceC(int Species, int Form, int Age, const TDataOddilu &Section) {
  TFruitTreeBase base;
  // Set before the list check because an unlisted species or shape gets this minimum as its ZC
  // too.
  base.MinPrice = Species >= 13 && Species <= 18 ? 20 : Form <= 1 ? 120 : Form == 2 ? 60 : 30;
  if (!Listed(Species, 19, Form, ShapesC)) {
    base.Listed = false;
    base.ZC = base.MinPrice;
    return base;
  }
  for (const TTableC &t : kTablesC) {
    if (Species < t.S1 || Species > t.S2 || Form < t.F1 || Form > t.F2)
      continue;
    TFruitTreeBase published;
    // The table need not end at the minimum, so the price can drop here. In the quoted rows
    // species 13 has 40 at age 10, and at age 11 it gets the minimum of 20.
    if (Age > t.Ages) {
      base.ZC = base.MinPrice;
      base.MinimumTaken = true;
    } else if (PublishedBasePrice(Species, Form, std::max(Age, 1), 0, published, Section, VegetationGen::kOvocne1994)) {
      // Only ZC is taken over. The minimum stays the one set above by species and shape, whereas
      // regimes D and E use the last entry of the published table.
      base.ZC = published.ZC;
    } else {
      base.ZC = TSparseAgeTable{t.Ages, t.Runs}.ValueAt(std::max(Age, 1), AnnexTable(t.Name), Section);
    }
    return base;
  }
  // Every pair that ShapesC admits has a row in kTablesC, so this is reached only if one of the
  // two is changed without the other.
  base.Listed = false;
  base.ZC = base.MinPrice;
  return base;
}

TFruitTreeBase FruitTreeBasePriceD(int Species, int Form, int Age, int Planting, const TDataOddilu &Section) {
  return BasePriceDE(false, Species, Form, Age, Planting, Section);
}

TFruitTreeBase FruitTreeBasePriceE(int Species, int Form, int Age, int Planting, const TDataOddilu &Section) {
  return BasePriceDE(true, Species, Form, Age, Planting, Section);
}

// Regimes A to C ignore Planting, and A and B ignore Section as well. Species must be the position
// in the list of the given regime, since the same number means another row elsewhere.
TFruitTreeBase FruitTreeBasePrice(TFruitRegime Regime, int Species, int Form, int Age, int Planting,
                                  const TDataOddilu &Section) {
  switch (Regime) {
  case TFruitRegime::A:
    return FruitTreeBasePriceA(Species, Form, Age);
  case TFruitRegime::B:
    return FruitTreeBasePriceB(Species, Form, Age);
  case TFruitRegime::C:
    return FruitTreeBasePriceC(Species, Form, Age, Section);
  case TFruitRegime::D:
    return FruitTreeBasePriceD(Species, Form, Age, Planting, Section);
  case TFruitRegime::E:
    break;
  }
  return FruitTreeBasePriceE(Species, Form, Age, Planting, Section);
}

// The excluded positions differ because each regime numbers its species differently: 19 and 20 in
// A, 17 and 18 in B and C, 21 and 22 in the garden list of D and E.
bool FruitTreeCountedInPieces(TFruitRegime Regime, int Species, int Planting) {
  switch (Regime) {
  case TFruitRegime::A:
    return Species != 19 && Species != 20;
  case TFruitRegime::B:
  case TFruitRegime::C:
    return Species != 17 && Species != 18;
  case TFruitRegime::D:
  case TFruitRegime::E:
    break;
  }
  return Planting != 0 && Species != 21 && Species != 22;
}
