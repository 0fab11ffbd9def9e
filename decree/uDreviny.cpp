/*
 * Builds the pick lists of tree species and greenery categories from constant tables, choosing
 * entries, order and wording by the decree of the section that CurrentSection() gives. A table
 * entry pairs a text with the number that becomes the line's object, so a line's position and its
 * number are separate things and can differ. The lists don't follow a later change of section or
 * decree; they have to be built again after one.
 */
#include "decree/uDreviny.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

namespace {

// Number ends up as the line's object and Text as its caption. Text points to a UTF-8 literal,
// which Add decodes.
struct TNumberedText {
  int Number;
  const char *Text;
};

// The entry numbered 11 has to agree with kHornbeamSpecies, because TreeSpeciesList finds hornbeam
// by that number and not by its text.
constexpr TNumberedText kMainSpecies[] = {
    {0, "smrk"},  {1, "jedle"}, {2, "douglaska"}, {3, "borovice"}, {4, "modřín"},
    {5, "buk"},   {6, "javor"}, {7, "dub"},       {8, "jasan"},    {9, "topol"},
    {10, "akát"}, {11, "habr"}, {12, "olše"},     {13, "osika"},   {14, "bříza"},
};

// Without hornbeam, which moves with the decree (see kDetailHornbeam).
constexpr TNumberedText kDetailSpecies[] = {
    {0, "smrk ztepilý"},
    {1, "smrk pichlavý"},
    {2, "smrk černý"},
    {3, "smrk sivý"},
    {4, "smrk omorika"},
    {5, "smrk Engelmanův"},
    {6, "smrky osatní"},
    {7, "jedle bělokorá"},
    {8, "jedle obrovská"},
    {9, "jedle ojíněná"},
    {10, "jedle kavkazská"},
    {11, "jedle vznešená"},
    {12, "jedle ostatní"},
    {13, "douglaska tisolistá"},
    {14, "borovice lesní"},
    {15, "borovice černá"},
    {16, "borovice banksovka"},
    {17, "borovice vejmutovka"},
    {18, "borovice limba"},
    {19, "borovice Murayova"},
    {20, "borovice ostatní"},
    {21, "modřín evropský"},
    {22, "modříny ostatní"},
    {23, "buk lesní"},
    {24, "lípa srdčitá"},
    {25, "lípa velkolistá"},
    {26, "lípa plstnatá"},
    {27, "lípy ostatní"},
    {28, "jírovec maďal"},
    {29, "javor mléč"},
    {30, "javor klen"},
    {31, "javor babyka"},
    {32, "javor jasanolistý"},
    {33, "javory ostatní"},
    {34, "dub letní"},
    {35, "dub slavonský"},
    {36, "dub zimní"},
    {37, "dub červený"},
    {38, "dub pýřitý"},
    {39, "dub bahenní"},
    {40, "duby ostatní"},
    {41, "cer"},
    {42, "jilm habrolistý"},
    {43, "jilm drsný"},
    {44, "jilm vaz"},
    {45, "ořešák královský"},
    {46, "ořešák černý"},
    {47, "platan javorolistý"},
    {48, "třešeň ptačí"},
    {49, "střemcha pozdní"},
    {50, "hrušeň planá"},
    {51, "jabloň letní"},
    {52, "listnaté tvrdé ostatní"},
    {53, "jasan ztepilý"},
    {54, "jasan americký"},
    {55, "jasany ostatní"},
    {56, "pajasan žlaznatý"},
    {57, "topol linda"},
    {58, "topol černý"},
    {59, "topoly nešlechtěné ostatní"},
    {60, "topoly šlechtěné"},
    {61, "jíva"},
    {62, "vrby ostatní"},
    {63, "měkké listnáče ostatní"},
    {64, "akát trnovník"},
    {66, "olše lepkavá"},
    {67, "olše šedá"},
    {68, "olše zelená"},
    {69, "olše ostatní"},
    {70, "kaštanovník jedlý"},
    {71, "osika (topol osika)"},
    {72, "bříza bradavičnatá"},
    {73, "břízy ostatní"},
    {74, "jeřáb ptačí"},
    {75, "jeřáb břek"},
    {76, "jeřáb muk"},
    {77, "jeřáby ostatní"},
};

// Fills the gap between 64 and 66 in kDetailSpecies. Its number stays 65 wherever the line is
// placed, so a stored 65 means hornbeam under every decree.
constexpr TNumberedText kDetailHornbeam = {65, "habr obecný"};
// Hornbeam follows beech from 441/2013 and black locust before.
constexpr int kDetailBeech = 23;
constexpr int kDetailBlackLocust = 64;

// Here the number equals the position and is one less than the ordinal printed in the text: "3."
// carries 2.
constexpr TNumberedText kGreeneryBefore460of2009[] = {
    {0, "1. historicky významné zahrady, zeleň u významných památkově chráněných objektů, památné stromy, botanické a "
        "dendrologické zahrady, arboreta a jiná, obdobně významná a udržovaná zeleň v zastavěném území obce"},
    {1, "2. veřejně přístupné parky, stromořadí v ulicích, zeleň na náměstích a v jiných zpevněných plochách "
        "zastavěného území obce"},
    {2, "3. menší veřejně přístupné parkové úpravy v zastavěném území obce (do 1 000 m2 včetně nebo do počtu 50 stromů "
        "a keřů), vč. zeleně u objektů občanské vybavenosti (např. ve vzdělávacích, zdravotnických, sociálních a "
        "kulturních zařízeních), administrativních budov, hotelů, restaurací, obchodních domů, nákupních středisek a "
        "jiných obdobných objektů (areálů) komerčního charakteru"},
    {3, "4. zeleň v obytné zástavbě - na sídlištích, ve vnitroblocích, u rodinných domů, rekreačních domků a chalup, "
        "rekreačních a zahrádkářských chat"},
    {4, "5. zeleň ve sportovních areálech, zoologických zahradách, na hřbitovech a v urnových hájích a v jiných "
        "obdobných areálech nevýrobního a nekomerčního charakteru"},
    {5, "6. zeleň ve výrobních, skladových a jiných obdobných hospodářských areálech"},
    {6, "7. stromořadí, břehová a doprovodná zeleň vodních toků a nádrží, doprovodná zeleň pozemních komunikací ve "
        "volné krajině mimo zastavěné území obce"},
    {7, "8. pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin ve volné krajině mimo zastavěné území obce"},
};

// Number, position and printed ordinal part ways here. The second line carries 8, a number the
// older table lacks, and from the third line on the number is two less than the ordinal: "3."
// carries 1 and "9." carries 7. A stored number must therefore be matched against the objects of
// the lines and not used as an index.
constexpr TNumberedText kGreeneryFrom460of2009[] = {
    {0, "1. historicky významné zahrady a parky, dřeviny u významných památkově chráněných objektů, lázeňských domů a "
        "v centrálních lázeňských územích, památné stromy"},
    {8, "2. botanické a dendrologické zahrady, arboreta, stromořadí a ostatní zeleň ve zpevněných plochách veřejných "
        "prostranství"},
    {1, "3. parky v nezpevněných plochách veřejných prostranství"},
    {2, "4. parčíky a ostatní typy plošné a liniové zeleně, včetně solitér dřevin v nezpevněných plochách veřejných "
        "prostranství, zeleň u objektů občanské vybavenosti (např. u vzdělávacích, zdravotnických, sociálních a "
        "kulturních zařízení), administrativních budov, hotelů, restaurací, obchodních domů, nákupních středisek a "
        "jiných obdobných objektů (areálů) komerčního charakteru"},
    {3, "5. zeleň u bytových a rodinných domů, rekreačních domků a chalup, rekreačních a zahrádkářských chat"},
    {4, "6. zeleň ve sportovních areálech, zoologických zahradách, na hřbitovech a v urnových hájích a v jiných "
        "obdobných areálech nevýrobního a nekomerčního charakteru"},
    {5, "7. zeleň ve výrobních, skladových a jiných obdobných hospodářských areálech"},
    {6, "8. stromořadí, břehová a doprovodná zeleň vodních toků a nádrží v nezastavěném území a doprovodná zeleň "
        "pozemních komunikací v nezastavěném území"},
    {7, "9. pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin v nezastavěném území"},
};

// The literals hold Czech letters in UTF-8, so they need the explicit decoding.
void Add(TStringList &List, const TNumberedText &Entry) { List.AddObject(QString::fromUtf8(Entry.Text), Entry.Number); }

} // namespace

// Gives 15 lines before 441/2013 and 14 from it on, when hornbeam is left out. The later species
// then move up by one line but keep their numbers: alder, number 12, stands at index 11.
TStringList TreeSpeciesList() {
  const bool withHornbeam = IsDecreeEarlierThan(CurrentSection(), kDecree441of2013);
  TStringList list;
  for (const TNumberedText &entry : kMainSpecies)
    if (entry.Number != kHornbeamSpecies || withHornbeam)
      Add(list, entry);
  return list;
}

// Unlike the main list, this one keeps hornbeam under every decree and only moves it, so the
// result has 78 lines either way. Before 441/2013 each number equals its index. From 441/2013
// hornbeam (65) stands at index 24, which pushes numbers 24 to 64 down by one line; from 66 on,
// number and index agree again.
TStringList TreeSpeciesDetailList() {
  const int hornbeamAfter = IsDecreeAtLeast(CurrentSection(), kDecree441of2013) ? kDetailBeech : kDetailBlackLocust;
  TStringList list;
  for (const TNumberedText &entry : kDetailSpecies) {
    Add(list, entry);
    // Tested after the entry itself is added, so that hornbeam lands directly behind it. The
    // number sought has to exist in kDetailSpecies, otherwise hornbeam would drop out of the list
    // without notice.
    if (entry.Number == hornbeamAfter)
      Add(list, kDetailHornbeam);
  }
  return list;
}

void FillGreeneryCategoryItems(TStringList &Items) {
  // Pairs with EndUpdate at the end; a return added in between would leave the update open.
  Items.BeginUpdate();
  Items.Clear();
  // 460/2009 itself already takes the newer table. The older one gives eight lines, the newer one
  // nine.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree460of2009))
    for (const TNumberedText &entry : kGreeneryBefore460of2009)
      Add(Items, entry);
  else
    for (const TNumberedText &entry : kGreeneryFrom460of2009)
      Add(Items, entry);
  Items.EndUpdate();
}
