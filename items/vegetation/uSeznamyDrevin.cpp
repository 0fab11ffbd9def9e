/*
 * Answers by 0-based index what the species groups are called, which species they hold and how
 * high their site class goes. The start of a group is not stored: it is the sum of the counts
 * before it, so the group counts and the order of the species list together decide which species
 * belongs where.
 */
#include "items/vegetation/uSeznamyDrevin.h"

namespace {

struct TSkupinaDrevin {
  const char *Nazev;
  int Pocet;
  int NejvyssiBonita;
};

// The counts must add up to kPocetDrevin, here 78; changing one shifts the species range of the
// groups after it.
constexpr TSkupinaDrevin kSkupiny[kPocetSkupinDrevin] = {
    {"smrk", 7, 9}, {"jedle", 6, 9}, {"borovice", 7, 9}, {"modřín", 2, 9}, {"douglaska", 1, 5},
    {"buk", 12, 9}, {"dub", 19, 9},  {"jasan", 4, 3},    {"olše", 5, 5},   {"osika", 1, 3},
    {"akát", 1, 9}, {"topol", 7, 9}, {"bříza", 6, 3},
};

// Species stand in blocks in the order of kSkupiny. Grid rows store these places, so an entry
// inserted or moved changes what stored numbers mean.
constexpr const char *kDreviny[kPocetDrevin] = {
    "smrk ztepilý",
    "smrk pichlavý",
    "smrk černý",
    "smrk sivý",
    "smrk omorika",
    "smrk Engelmanův",
    "smrky osatní",
    "jedle bělokorá",
    "jedle obrovská",
    "jedle ojíněná",
    "jedle kavkazská",
    "jedle vznešená",
    "jedle ostatní",
    "borovice lesní",
    "borovice černá",
    "borovice banksovka",
    "borovice vejmutovka",
    "borovice limba",
    "borovice Murayova",
    "borovice ostatní",
    "modřín evropský",
    "modříny ostatní",
    "douglaska tisolistá",
    "buk lesní",
    "habr obecný",
    "javor mléč",
    "javor klen",
    "javor babyka",
    "javor jasanolistý",
    "javory ostatní",
    "lípa srdčitá",
    "lípa velkolistá",
    "lípa plstnatá",
    "lípy ostatní",
    "jírovec maďal",
    "dub letní",
    "dub slavonský",
    "dub zimní",
    "dub červený",
    "dub pýřitý",
    "dub bahenní",
    "duby ostatní",
    "cer",
    "jilm habrolistý",
    "jilm drsný",
    "jilm vaz",
    "ořešák královský",
    "ořešák černý",
    "platan javorolistý",
    "třešeň ptačí",
    "střemcha pozdní",
    "hrušeň planá",
    "jabloň letní",
    "listnaté tvrdé ostatní",
    "jasan ztepilý",
    "jasan americký",
    "jasany ostatní",
    "pajasan žlaznatý",
    "olše lepkavá",
    "olše šedá",
    "olše zelená",
    "olše ostatní",
    "kaštanovník jedlý",
    "osika (topol osika)",
    "akát trnovník",
    "topol linda",
    "topol černý",
    "topoly nešlechtěné ostatní",
    "topoly šlechtěné",
    "jíva",
    "vrby ostatní",
    "měkké listnáče ostatní",
    "bříza bradavičnatá",
    "břízy ostatní",
    "jeřáb ptačí",
    "jeřáb břek",
    "jeřáb muk",
    "jeřáby ostatní",
};

} // namespace

// The index is not checked here: Skupina must be 0 .. 12, and Drevina below 0 .. 77.
const char *NazevSkupinyDrevin(int Skupina) { return kSkupiny[Skupina].Nazev; }
const char *NazevDreviny(int Drevina) { return kDreviny[Drevina]; }

// For group 2 the sum is 7 + 6 = 13, the place of "borovice lesní"; for group 0 the loop does not
// run.
int PrvniDrevinaSkupiny(int Skupina) {
  int prvni = 0;
  for (int g = 0; g < Skupina; ++g)
    prvni += kSkupiny[g].Pocet;
  return prvni;
}

int PocetDrevinSkupiny(int Skupina) { return kSkupiny[Skupina].Pocet; }

int SkupinaDreviny(int Drevina) {
  if (Drevina < 0)
    return -1;
  // The running end is one past the last species of group g. Species 13 is not below 7 or 13 but
  // is below 20, so it falls in group 2.
  int konec = 0;
  for (int g = 0; g < kPocetSkupinDrevin; ++g) {
    konec += kSkupiny[g].Pocet;
    if (Drevina < konec)
      return g;
  }
  // Reached for 78 and above.
  return -1;
}

int NejvyssiBonitaSkupiny(int Skupina) { return kSkupiny[Skupina].NejvyssiBonita; }
