/*
 * Fills the choice lists of the planting windows with the wording that belongs to the decree in
 * force. The exported fills compare the decree of CurrentSection() with the turning points and put
 * the matching constant texts into the emptied list, numbered from 0. The tree-shape functions
 * take a species counted from 1, so their case numbers follow the order of the species tables
 * above them. Since items store positions, moving or inserting a text changes what stored items
 * mean and which shapes a species gets.
 */
#include "decree/uVysadby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

using TTexty = std::span<const char *const>;

// ---------------------------------------------------------------- fruit species

constexpr const char *kDruhyPred1991[] = {
    "jabloň",       "hrušeň",  "mišpule",  "kdoule",  "třešeň",   "višeň",      "jeřáb",
    "švestka",      "slíva",   "renkloda", "meruňka", "broskvoň", "mandloň",    "vlašský ořešák",
    "jedlý kaštan", "angrešt", "rybíz",    "líska",   "maliník",  "ostružiník",
};

// Also serves from 178/1994 on, where the shapes change but the species do not: TvaryPred1994 and
// TvaryPred2000 both count in this table, from 1 for jabloň to 19 for ostatní ovocné druhy.
constexpr const char *kDruhyPred2000[] = {
    "jabloň",
    "hrušeň",
    "třešeň",
    "višeň",
    "švestka",
    "pološvestka",
    "slíva",
    "mirabelka",
    "renkloda",
    "meruňka",
    "broskvoň",
    "vlašský ořešák",
    "angrešt",
    "rybíz červený",
    "rybíz bílý",
    "rybíz černý",
    "maliník",
    "ostružiník",
    "ostatní ovocné druhy",
};

// The case numbers of TvaryIntenzivni are positions in this table counted from 1: třešeň is 3,
// slivoň 5, rybíz 10.
constexpr const char *kDruhyIntenzivni[] = {
    "jabloň",   "hrušeň",         "třešeň",  "višeň", "slivoň",  "meruňka",
    "broskvoň", "vlašský ořešák", "angrešt", "rybíz", "maliník",
};

// TvaryZahradkarske depends on this order: 1 to 4 share the long shape list, 5 is třešeň, 6 to 32
// have no shapes told apart.
constexpr const char *kDruhyZahradkarske[] = {
    "jabloň",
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
    "ostatní ovocné druhy",
};

// ---------------------------------------------------------------- tree shapes

constexpr const char *kTvarySedm[] = {"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek", "vřeteno", "kordon", "palmeta"};
constexpr const char *kTvaryKerStromek[] = {"keř", "stromek"};
constexpr const char *kTvaryVsechny[] = {"všechny tvary"};
// Used for třešeň in two tables with different positions: 3 in kDruhyPred2000 and 5 in
// kDruhyZahradkarske.
constexpr const char *kTvaryNizkokmen[] = {"vysokokmen", "polokmen", "nízkokmen"};
constexpr const char *kTvaryCtyri[] = {"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek"};
constexpr const char *kTvaryKerSlashStromek[] = {"keř/stromek"};
constexpr const char *kTvaryPet[] = {"vysokokmen", "polokmen", "čtvrtkmen", "zákrsek", "ostatní tvary"};
constexpr const char *kTvaryTri[] = {"vysokokmen", "polokmen", "čtvrtkmen"};

constexpr const char *kTvaryJadrovinyIntenzivni[] = {
    "vysokokmen",
    "polokmen",
    "čtvrtkmen na silně vzrůstné podnoži",
    "nízkokmen na středně vzrůstné podnoži",
    "zákrsek na slabě vzrůstné podnoži",
    "palmeta",
    "vřeteno",
};
constexpr const char *kTvaryTresenIntenzivni[] = {"vysokokmen", "polokmen", "čtvrtkmen na ptáčnici",
                                                  "čtvrtkmen na slaběji rostoucí podnoži"};
constexpr const char *kTvarySlivonIntenzivni[] = {"čtvrtkmen na generativní podnoži",
                                                  "nízkokmen na vegetativní podnoži"};
constexpr const char *kTvaryOresakIntenzivni[] = {"semenáč", "štěpovanec"};
constexpr const char *kTvaryRybizIntenzivni[] = {"pásová výsadba keřů pro ruční sklizeň",
                                                 "pásová výsadba keřů pro mechanizovanou sklizeň"};
constexpr const char *kTvaryZahradkarske[] = {
    "vysokokmen",
    "polokmen",
    "čtvrtkmen na silně vzrůstné podnoži",
    "nízkokmen na silně vzrůstné podnoži",
    "nízkokmen na středně vzrůstné podnoži",
    "zákrsek na slabě vzrůstné podnoži",
    "vřeteno na slabě vzrůstné podnoži",
};

// ---------------------------------------------------------------- vines and hops

constexpr const char *kOdrudyPred2001[] = {"stěpovaná", "pravokořenná", "odrůda mezidruhová", "podnožová"};
// Before 178/1994 the first two of kOdrudyPred2001.
constexpr int kOdrudyPred1994 = 2;
// Here podnožová stands at position 2, in kOdrudyPred2001 at 3, so a stored position has a meaning
// only together with its decree.
constexpr const char *kOdrudyIntenzivni[] = {"evropská", "odrůda mezidruhová", "podnožová"};
constexpr const char *kOdrudyZahradkarske[] = {"všechny"};
constexpr const char *kOdrudyOd2006[] = {"komerční vinice", "podnožová vinice", "nekomerční vinice do 1 000 m2",
                                         "vinná réva v pergolách, u zdi"};
// The first variety type that has only the high training before 338/2001.
constexpr int kPrvniOdrudaVysoka = 3;
constexpr const char *kVedeniOd2001[] = {"střední", "vysoké"};
constexpr const char *kVedeniVysoke[] = {"vysoké"};

constexpr const char *kSadbaPred1994[] = {"běžná", "bezvirostní", "žádná"};
// The added line moves žádná from position 2 in kSadbaPred1994 to position 3 here.
constexpr const char *kSadbaPred2000[] = {"běžná", "meristémová s kořenáči prostokořennými",
                                          "meristémová s kořenáči balíčkovanými", "žádná"};
constexpr const char *kSadbaPred2006[] = {
    "neozdravená sadba na tradiční konstrukci s využitím taženého drátu",
    "neozdravená sadba na netradiční konstrukci s vetknutými sloupy a ocelovými lany",
    "ozdravená viruprostá sadba na tradiční konstrukci s využitím taženého drátu",
    "ozdravená viruprostá sadba na netradiční konstrukci s vetknutými sloupy a ocelovými lany",
};
constexpr const char *kSadbaOd2006[] = {"neozdravené rostliny", "ozdravené rostliny"};

// Appends Texts, each with its position in Items as its object.
void Pridej(TStringList &Items, TTexty Texty) {
  // Count() is read before the line is added, so the first text gets 0 and the second 1; this
  // holds only when Items starts empty.
  for (const char *text : Texty)
    Items.AddObject(QString::fromUtf8(text), Items.Count());
}

void Napln(TStringList &Items, TTexty Texty) {
  Items.BeginUpdate();
  // Has to come before Pridej, which numbers from the current count: without it a second fill
  // would go on from the old end. An empty Texty therefore leaves an empty list.
  Items.Clear();
  Pridej(Items, Texty);
  Items.EndUpdate();
}

// Both bounds belong to the range.
bool Mezi(int Hodnota, int Od, int Do) { return Hodnota >= Od && Hodnota <= Do; }

// Positions in kDruhyPred1991: 16 and 17 are angrešt and rybíz, 18 to 20 líska, maliník and
// ostružiník. Any other value, 0 included, gets the seven shapes, so this function has no empty
// result.
TTexty TvaryPred1991(int Druh) {
  if (Mezi(Druh, 16, 17))
    return kTvaryKerStromek;
  if (Mezi(Druh, 18, 20))
    return kTvaryVsechny;
  return kTvarySedm;
}

// Positions in kDruhyPred2000. Ostatní ovocné druhy (19) goes with the trees 4 to 12 and not with
// the shrubs 13 to 18 before it; 0 or a number past 19 gives no shapes.
TTexty TvaryPred1994(int Druh) {
  if (Mezi(Druh, 1, 2))
    return kTvarySedm;
  if (Druh == 3)
    return kTvaryNizkokmen;
  if (Mezi(Druh, 4, 12) || Druh == 19)
    return kTvaryCtyri;
  if (Mezi(Druh, 13, 18))
    return kTvaryKerSlashStromek;
  return {};
}

// Same species positions as in TvaryPred1994, but třešeň (3) now goes with the other trees and 19
// with the shrubs.
TTexty TvaryPred2000(int Druh) {
  if (Mezi(Druh, 1, 2))
    return kTvaryPet;
  if (Mezi(Druh, 3, 12))
    return kTvaryTri;
  if (Mezi(Druh, 13, 19))
    return kTvaryVsechny;
  return {};
}

TTexty TvaryIntenzivni(int Druh) {
  switch (Druh) {
  case 1:
  case 2:
    return kTvaryJadrovinyIntenzivni;
  case 3:
    return kTvaryTresenIntenzivni;
  case 5:
    return kTvarySlivonIntenzivni;
  case 8:
    return kTvaryOresakIntenzivni;
  case 10:
    return kTvaryRybizIntenzivni;
  // Višeň, meruňka, broskvoň, angrešt and maliník are listed one by one so that default is left
  // for numbers outside the table, which give an empty list.
  case 4:
  case 6:
  case 7:
  case 9:
  case 11:
    return kTvaryVsechny;
  default:
    return {};
  }
}

TTexty TvaryZahradkarske(int Druh) {
  if (Mezi(Druh, 1, 4))
    return kTvaryZahradkarske;
  if (Druh == 5)
    return kTvaryNizkokmen;
  if (Mezi(Druh, 6, 32))
    return kTvaryVsechny;
  return {};
}

} // namespace

void FillFruitTreeSpeciesItems(TStringList &Items, bool Intensive) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
    Napln(Items, kDruhyPred1991);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    Napln(Items, kDruhyPred2000);
  else if (Intensive)
    Napln(Items, kDruhyIntenzivni);
  else
    Napln(Items, kDruhyZahradkarske);
}

// Species must come from the list that FillFruitTreeSpeciesItems gives for the same decree and the
// same Intensive. Position 5, for example, is slivoň in the intensive list and třešeň in the
// garden one.
void FillFruitTreeShapeItems(TStringList &Items, int Species, bool Intensive) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
    Napln(Items, TvaryPred1991(Species));
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    Napln(Items, TvaryPred1994(Species));
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    Napln(Items, TvaryPred2000(Species));
  else if (Intensive)
    Napln(Items, TvaryIntenzivni(Species));
  else
    Napln(Items, TvaryZahradkarske(Species));
}

void FillVineVarietyTypeItems(TStringList &Items, bool Intensive) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001)) {
    const TTexty odrudy = kOdrudyPred2001;
    // Cutting the span to its first two texts keeps positions 0 and 1 the same on both sides of
    // 178/1994.
    Napln(Items, IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ? odrudy.first(kOdrudyPred1994) : odrudy);
  } else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    Napln(Items, Intensive ? TTexty(kOdrudyIntenzivni) : TTexty(kOdrudyZahradkarske));
  else
    Napln(Items, kOdrudyOd2006);
}

int FillVineTrainingItems(TStringList &Items, int VarietyType) {
  if (IsDecreeAtLeast(CurrentSection(), kDecree338of2001)) {
    Napln(Items, kVedeniOd2001);
    return 0;
  }
  Items.BeginUpdate();
  Items.Clear();
  // Only podnožová, index 3, reaches this branch. No selection (-1) falls below the limit and gets
  // the two-line list.
  if (VarietyType >= kPrvniOdrudaVysoka) {
    Pridej(Items, kVedeniVysoke);
  } else {
    // Built here because the first text depends on the decree; the array needs to live only until
    // Pridej has turned its texts into strings.
    const char *const nizke[] = {IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ? "vedení na hlavu" : "nízké",
                                 "vysoké a střední"};
    Pridej(Items, nizke);
  }
  Items.EndUpdate();
  return -1;
}

void FillHopPlantingItems(TStringList &Items) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    Napln(Items, kSadbaPred1994);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    Napln(Items, kSadbaPred2000);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    Napln(Items, kSadbaPred2006);
  else
    Napln(Items, kSadbaOd2006);
}
