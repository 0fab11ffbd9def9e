/*
 * Gives the standard wording and the lifetime range of a numbered construction element for
 * buildings, halls, family houses, recreation buildings, garages and minor buildings. The building
 * is first reduced to a type letter or a variant number; the text function turns that into one
 * bit, and StandardText picks from a constexpr table the row whose element, variant set and decree
 * condition all fit. The condition is tested against CurrentSection() at each call, so the same
 * arguments can give another text under another decree. Lifetimes depend on the element number and
 * the kind of building, not on the decree.
 */
#include "decree/uStandardyKonstrukci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unPomucky.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <span>
#include <string_view>

namespace {

// ---------------------------------------------------------------- decree conditions

// The decrees under which a description holds: those from From up to UpTo
// (0: no bound) but Except1 and Except2, and every decree from AlsoFrom.
// The state-property regimes hold only where Regimes says so.
struct TWhen {
  // Both bounds are inclusive, as Holds rejects only what is earlier than From or later than UpTo.
  // The conditions below use designated initialisers, which must follow the order of declaration,
  // so moving these fields breaks their compilation.
  int From = 0;
  int UpTo = 0;
  int Except1 = 0;
  int Except2 = 0;
  // Tested before the other decree fields, so it wins over UpTo and the exceptions. It joins two
  // separate stretches in one row: Only(kDecree178of1994).AndFrom(kDecree3of2008) holds for
  // 178/1994, fails for the decrees in between and holds again from 3/2008.
  int AlsoFrom = 0;
  bool Decrees = true;
  // Off by default, so a condition made with From, UpTo or Only leaves the regimes out. Another
  // row of the element then has to bring AndRegimes() or kRegimes, or the element has no wording
  // under a regime.
  bool Regimes = false;

  // Fills the first free exception slot. There are two, so a third call would overwrite the
  // second. Like the other builders it changes a copy and returns it, which is what lets the calls
  // be chained.
  constexpr TWhen Except(int Decree) const {
    TWhen w = *this;
    (w.Except1 == 0 ? w.Except1 : w.Except2) = Decree;
    return w;
  }
  // There is one such field, so a second call replaces the first. It has no effect under a regime,
  // where Holds looks at Regimes alone.
  constexpr TWhen AndFrom(int Decree) const {
    TWhen w = *this;
    w.AlsoFrom = Decree;
    return w;
  }
  constexpr TWhen AndRegimes() const {
    TWhen w = *this;
    w.Regimes = true;
    return w;
  }
};

// No bound and no exception, so it holds in every case. A variant that has a row with kAny can
// therefore have no second row for the same element, or two wordings would hold at once.
constexpr TWhen kAny{.Regimes = true};
// For an element whose wording under the regimes equals none of its decree wordings, such as
// element 13 of buildings.
constexpr TWhen kRegimes{.Decrees = false, .Regimes = true};
// UpTo and From both include the decree they name. Two rows that share out the decrees must name
// neighbours, as UpTo(kDecree76of2007) and From(kDecree3of2008) do; naming one decree in both
// would make both rows hold under it.
constexpr TWhen UpTo(int Decree) { return {.UpTo = Decree}; }
constexpr TWhen From(int Decree) { return {.From = Decree}; }
// One decree, or two that follow each other.
constexpr TWhen Only(int First, int Last = 0) { return {.From = First, .UpTo = Last != 0 ? Last : First}; }
// The counterpart of Only, with the regimes added: Only(D) and OtherThan(D) together cover each
// case exactly once. With two decrees this stays true only while they follow each other directly,
// because Only takes the whole stretch from First to Last and this leaves out just the two named.
constexpr TWhen OtherThan(int Decree, int Another = 0) {
  return {.Except1 = Decree, .Except2 = Another, .Regimes = true};
}
// 295/1995 is the decree after 178/1994.
constexpr TWhen kLaterThan178of1994 = From(kDecree295of1995).AndRegimes();

// Decides whether a condition fits the section now being worked on. Take
// UpTo(kDecree640of2004).Except(kDecree178of1994): under 640/2004 the bound passes and no
// exception matches, so it holds; under 178/1994 the exception rejects it; under 617/2006 the
// upper bound does; under a regime the missing Regimes flag does.
bool Holds(const TWhen &When) {
  // Has to come first: under a regime neither a bound nor an exception may decide. Even a
  // condition without bounds fails here unless it has Regimes set.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return When.Regimes;
  if (When.AlsoFrom != 0 && IsDecreeAtLeast(CurrentSection(), When.AlsoFrom))
    return true;
  // Decrees is false in kRegimes, which has no bounds that could reject a decree. A bound of 0 is
  // skipped before the comparison, since 0 means not set and is no decree.
  if (!When.Decrees || (When.From != 0 && IsDecreeEarlierThan(CurrentSection(), When.From)) ||
      (When.UpTo != 0 && IsDecreeLaterThan(CurrentSection(), When.UpTo)))
    return false;
  return !(When.Except1 != 0 && IsCurrentDecree(CurrentSection(), When.Except1)) &&
         !(When.Except2 != 0 && IsCurrentDecree(CurrentSection(), When.Except2));
}

// ---------------------------------------------------------------- variant sets

// A set of variants as bits: type letters A to Z are bits 0 to 25 and
// every other character bit 26; variant numbers 0 to 30 are their own bit
// and every other number bit 31.
using TVariants = std::uint32_t;
// Contains bits 26 and 31 as well, so a row with kAll also answers for an unknown type letter or
// variant number.
constexpr TVariants kAll = 0xFFFFFFFFu;
// Every letter that no other row of the element names.
constexpr TVariants kOther = 0;
// The first bit after Z, which is 25. Letters in V never reach it, so in the letter tables it is
// covered only by kAll, by a complement such as kAll & ~V("J"), or by a kOther row.
constexpr int kNoLetterBit = 26;
// The top bit of the 32. It is also the limit in V: 30 is the highest variant number a set can
// name.
constexpr int kOtherNumberBit = 31;

// A throw reached while a constexpr table is built makes the expression non-constant, so a wrong
// character is reported by the compiler. The numbering has to agree with LetterBit, which does the
// same conversion at run time.
constexpr int VariantBit(char C) {
  if (C >= 'A' && C <= 'Z')
    return C - 'A';
  throw "not a type letter";
}

// "A-L,N" or "0-7,9"; a malformed set stops the compilation.
constexpr TVariants V(std::string_view Set) {
  // Collects the bits item by item. For "0-7,9" the range sets bits 0 to 7 and the single item
  // sets bit 9, which gives 0x2FF; "S,Z" sets bits 18 and 25. An empty string would leave 0, and 0
  // is kOther, not a set that matches nothing.
  TVariants bits = 0;
  std::size_t i = 0;
  // Reads one item at i and moves i past it: a run of digits is one number, anything else must be
  // a single type letter. Both come back as a bit number, so the range code below serves letters
  // and numbers alike.
  auto item = [&]() {
    if (i < Set.size() && Set[i] >= '0' && Set[i] <= '9') {
      int n = 0;
      // The number is built from the left: "12" gives 1, then 1 * 10 + 2 = 12.
      while (i < Set.size() && Set[i] >= '0' && Set[i] <= '9')
        n = n * 10 + (Set[i++] - '0');
      // Bit 31 stands for all unknown numbers, so a set that named 31 would answer for variants it
      // does not mean. Larger numbers have no bit at all.
      if (n >= kOtherNumberBit)
        throw "variant out of range";
      return n;
    }
    // Reached when a dash closes the set, as in "A-". Without this test the next statement would
    // read past the end.
    if (i >= Set.size())
      throw "set ends early";
    return VariantBit(Set[i++]);
  };
  while (i < Set.size()) {
    const int first = item();
    int last = first;
    // A single item counts as a range of one, since last starts equal to first. "12-15" gives
    // first 12 and last 15, and so bits 12 to 15.
    if (i < Set.size() && Set[i] == '-') {
      ++i;
      last = item();
    }
    // A backward range such as "L-A" would set no bit in the loop below. If it were the whole set,
    // the result would be 0 and the row would silently act as kOther.
    if (last < first)
      throw "range runs backwards";
    for (int b = first; b <= last; ++b)
      bits |= TVariants(1) << b;
    // The end is tested first, so the last item needs no comma after it. Otherwise the comma is
    // consumed here, which leaves i on the next item.
    if (i < Set.size() && Set[i++] != ',')
      throw "items are separated by commas";
  }
  return bits;
}

// Case is not folded: 'a' gets bit 26 like any other character outside A to Z. The letter
// therefore has to arrive in upper case, which TypeLetterOfUse ensures for a to z.
int LetterBit(QChar Letter) {
  const char16_t c = Letter.unicode();
  return c >= u'A' && c <= u'Z' ? int(c - u'A') : kNoLetterBit;
}

// Negative numbers and those from 31 up share bit 31, which keeps the shift in StandardText within
// 32 bits: 9 stays 9, while -1 and 40 both become 31.
int NumberBit(int Variant) { return Variant >= 0 && Variant < kOtherNumberBit ? Variant : kOtherNumberBit; }

// ---------------------------------------------------------------- description tables

// One wording of an element: Text followed by Suffix, for the variants and
// under the decrees given. The rows of an element exclude each other.
struct TStandardRow {
  // Counted from 1, as in the comments of the tables. The rows are filled by position, so a new
  // field belongs at the end and needs a default, as Suffix has.
  int Element;
  // Bits as V makes them. A value of 0 is a mark and not an empty set: StandardText reads it as
  // the variants that the other rows of the element leave unnamed.
  TVariants Variants;
  TWhen When;
  // Points to a literal or to one of the constants below, which last as long as the program, so a
  // row owns nothing. The bytes are decoded as UTF-8.
  const char *Text;
  // Joined to Text with nothing in between, so it brings its own leading space or punctuation. It
  // lets rows share a wording that differs only in its ending.
  const char *Suffix = "";
};

// Each of these constants is used by more than one row, so a change shows in all of them. They end
// without a full stop because some of the rows continue the sentence with a suffix.
constexpr char kBuildingFoundations[] =
    "Patky, pasy z betonu proloženého kamenem, betonu, železobetonu, s izolací proti zemní vlhkosti";
constexpr char kHallFoundations[] =
    "Běžné betonové, železobetonové popř. z prokládaného betonu (patky, pasy, desky) s izolací proti zemní vlhkosti";
// Shared by element 15 of buildings and of halls. A suffix is added only in the hall row with
// kLaterThan178of1994, so an edit has to read well both with and without it.
constexpr char kCentralHeating[] = "Jakékoliv ústřední nebo dálkové; akumulačními nebo plynovými kamny";
constexpr char kFamilyHouseFoundations[] = "Běžné zakládání s izolací";
constexpr char kLivingRoomFloors[] = "PVC, vlýsky, textilní krytiny";
constexpr char kSolidFuelHeating[] = "Ústřední s kotlem na tuhá paliva";
constexpr char kLogWalls[] = "Dřevěné - srubové";
constexpr char kCottageFloors[] = "PVC, lino, palubky, prkna, dřevotříska";
constexpr char kRoofFrame[] =
    "- Krov dřevěný vázaný, lepený, sbíjený; kovový šroubovaný a svařovaný; železobetonový nepředpjatý monolitický, "
    "montovaný\r\n- Střecha plochá jednovrstvá, dvouvrstvá; sklonitá - sedlová, valbová";
// Serves element 5 of both buildings and halls. Types O, S and Z of buildings and J, K and L of
// halls add a second sentence, whose suffix starts with the full stop that closes this one.
constexpr char kRoofCovering[] =
    "Jakákoliv pálená, u tašek obyčejných hladkých a rýhovaných ve dvou vrstvách, betonové tašky novodobé, pozinkovaný "
    "nebo hliníkový plech, osinkocementové šablony, asfaltové šindele, živičná svařovaná vícevrstvá";

// Looked up by type letter. Q and T to Y are in no letter set, so they, like characters outside A
// to Z, get a wording only in the elements built on kAll: 1, 4, 5, 17 and 26. For one letter the
// conditions of an element must not overlap; element 13 shows a full split for A to L: up to
// 640/2004 without 178/1994, 178/1994 itself, 617/2006 to 76/2007, from 3/2008, and the regimes.
constexpr TStandardRow kBuildingRows[] = {
    // 1 Základy vč. zemních prací
    {1, kAll, UpTo(kDecree178of1994), kBuildingFoundations},
    {1, kAll, kLaterThan178of1994, kBuildingFoundations, " (u podsklepených objektů i svislé)"},
    // 2 Svislé konstrukce
    {2, V("A-L"), kAny,
     "- Zděné z plných cihel min. tl. 45 cm, dtto z cihel či jiných materiálů v menších tloušťkách odpovídajících z "
     "hlediska tepelně technických parametrů cihelné zdi z plných cihel v tl. 45 cm\r\n- Sendvičové v různých "
     "skladbách vrstev s tepelnou izolací o min. tloušťce 24 cm, dvou- i vícevrstvé odpovídající technickým parametrům "
     "zdi z plných cihel v tl. 45 cm, montované i monolitické samonosné, nenosné v kombinaci se sloupy a tyčovými "
     "prvky, montované, monolitické\r\n- Sendvičové dřevěné s tepelně izolační vložkou, min. tloušťka 12 cm "
     "odpovídající tepelně technickým parametrům zdi z plných cihel v tl. 45 cm, odolné plísni a vyhovující "
     "hygienickým normám"},
    {2, V("M,O,P,R"), kAny,
     "- Zděné, z různých materiálů min. tl. 29 cm\r\n- Betonové, železobetonové - montované, monolitické, min. tl. 29 "
     "cm s tepelně izolační vložkou\r\n- Sendvičové v různých skladbách vrstev a materiálů, nosné i nenosné - "
     "kombinované se sloupy a tyčovými prvky, min. tl. 29 cm, montované, monolitické\r\n-Dtto dřevěné min. tl. 10 cm"},
    {2, V("N"), kAny,
     "Zděné tl. min. 29 cm vč. z prostého betonu; železobetonové monolitické i montované (tyčové a plošné), kovové "
     "tyčové, nenosný plášť zděný nebo montovaný železobetonový"},
    {2, V("S,Z"), kAny,
     "Zděné tl. min. 24 cm, železobetonové, betonové monolitické a montované (tyčové i plošné); nenosný plášť "
     "vyzdívaný tl. min. 12 cm; kovové tyčové, dřevěné lepené sbíjené, trámové o průřezu min. 20 x 20 cm; oboustranně "
     "opláštěná kostra prvky nebo dílci na bázi dřeva, jednostranně opláštěná kostra (zvenku) vlnitým pozinkovaným "
     "plechem, osinkocementovými deskami, deskami z barevných kovů a na bázi plastických hmot"},
    // 3 Stropy
    {3, V("A-L"), kAny, "Jakékoliv stropy s podhledem rovným i členitým, nespalné a polospalné"},
    {3, V("M-P,R,S,Z"), kAny, "Jakékoliv běžného provedení"},
    // 4 Zastřešení mimo krytinu
    {4, kAll, Only(kDecree178of1994), kRoofFrame, ", pultová max. dvě rozdílné výšky hřebene, jednoduchý půdorys"},
    {4, kAll, OtherThan(kDecree178of1994), kRoofFrame, ", max. dvě rozdílné výšky hřebene, pultová"},
    // 5 Krytiny střech
    {5, kAll & ~V("O,S,Z"), kAny, kRoofCovering},
    {5, V("O,S,Z"), kAny, kRoofCovering,
     ".\r\nKromě uvedených též vlnité osinkocementové desky a běžná živičná svařovaná"},
    // 6 Klempířské konstrukce
    {6, V("A-L"), kAny,
     "Úplné střechy z pozinkovaného plechu (žlaby a svody, komíny, průniky), parapety nejsou podmínkou"},
    {6, V("M-P,R,S,Z"), kAny, "Žlaby a svody z pozinkovaného plechu"},
    // 7 Úpravy vnitřních povrchů
    {7, V("A-C,E-L"), kAny,
     "Dvouvrstvé vápenné omítky, běžné - standardní obklady, úpravy podhledů z obkladového materiálu neplnící "
     "akustickou, tepelně izolační a estetickou funkci (dřevo, hmoty na bázi dřevní hmoty apod.), novodobé nástřiky"},
    {7, V("D"), kAny,
     "Dvouvrstvé vápenné omítky, běžné, standardní podhledy a obklady stěn včetně akustických, tepelných a "
     "dekorativních (např. dřevěné nebo na bázi dřevní hmoty apod.), novodobé nástřiky"},
    {7, V("M-P,R"), kAny,
     "Vápenné jednovrstvé hladké nebo dvouvrstvé omítky, běžné obklady stěn a stropů nahrazující omítky"},
    {7, V("S,Z"), kAny, "Vápenné jednovrstvé hladké, popř. dvouvrstvé omítky, nástřiky nebo nátěry"},
    // 8 Úpravy vnějších povrchů
    {8, V("A-K"), kAny,
     "Vápenné dvouvrstvé omítky, břízolitové škrábané či stříkané, házené odtrhované, nástřiky na bázi umělých hmot, "
     "obklady dřevěné, keramické běžné, spárované zdivo"},
    {8, V("L-P,R"), kAny,
     "Vápenné jednovrstvé omítky, popř. dvouvrstvé, břízolitové; nástřiky na bázi umělých hmot, běžné obklady dřevěné, "
     "keramické nebo osinkocementové, spárované zdivo"},
    {8, V("S,Z"), kAny, "Vápenné jednovrstvé nebo dvouvrstvé omítky, stříkaný břízolit, nástřiky na bázi umělých hmot"},
    // 9 Vnitřní obklady keramické
    {9, V("A-L"), kAny, "Běžné obklady záchodů, umýváren, koupelen, kuchyní, prádelen apod."},
    {9, V("M-P,R,S,Z"), kAny, "Neuvažují se"},
    // 10 Schody
    {10, V("A-K"), Only(kDecree178of1994),
     "Jakékoliv kostrukce kromě dřevěných s povrchem z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {10, V("A-K"), OtherThan(kDecree178of1994),
     "Jakékoliv kostrukce kromě dřevěné s povrchem stupňů z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {10, V("L-P,R,S,Z"), Only(kDecree178of1994),
     "Jakékoliv kostrukce kromě dřevěných s povrchem z cementového potěru, teracem, běžné keramické dlažby, PVC"},
    {10, V("L-P,R,S,Z"), OtherThan(kDecree178of1994),
     "Jakékoliv kostrukce kromě dřevěné s povrchem stupňů z cementového potěru, teracem, běžné keramické dlažby, PVC"},
    // 11 Dveře
    {11, V("A-K"), UpTo(kDecree178of1994), "Hladké plné nebo prosklené, běžné provedení, dýhované"},
    {11, V("A-K"), kLaterThan178of1994, "Hladké plné nebo prosklené, běžné provedení, dýhované, náplňové"},
    {11, V("L-P,R,S,Z"), UpTo(kDecree178of1994), "Hladké plné nebo prosklené, kovové, běžné provedení"},
    {11, V("L-P,R,S,Z"), kLaterThan178of1994, "Hladké plné nebo prosklené, kovové, běžné provedení, náplňové"},
    // 12 Vrata
    {12, V("A-K"), kAny, "Neuvažují se"},
    {12, V("L-P,R,S,Z"), kAny, "Kovová, dřevěná truhlářsky zpracovaná"},
    // 13 Okna
    {13, V("A-L"), UpTo(kDecree640of2004).Except(kDecree178of1994),
     "Jakákoliv zdvojená kromě plastových, dřevěná dvojitá špaletová"},
    {13, V("A-L"), Only(kDecree178of1994), "Jakákoliv zdvojená a dvojitá dřevěná špaletová a kovová"},
    {13, V("A-L"), Only(kDecree617of2006, kDecree76of2007), "Jakákoliv zdvojená, dřevěná dvojitá špaletová"},
    {13, V("A-L"), From(kDecree3of2008), "Zdvojená, dvojitá špaletová"},
    {13, V("A-L"), kRegimes, "Jakákoliv zdvojená kromě plastových, dvojitá špaletová dřevěná"},
    {13, V("M-P,R,S,Z"), UpTo(kDecree76of2007), "Jednoduchá dřevěná nebo kovová"},
    {13, V("M-P,R,S,Z"), From(kDecree3of2008), "Jednoduchá nebo kovová"},
    {13, V("M-P,R,S,Z"), kRegimes, "Jednoduchá dřevěná nebo ocelová"},
    // 14 Povrch podlah
    {14, V("A-L"), kAny, "PVC, vlýsky, parkety, běžná keramická dlažba, textilní krytiny vpichované"},
    {14, V("M-P,R,S,Z"), kAny, "Cementový potěr, běžná keramická dlažba, PVC, popř. špalíková dlažba"},
    // 15 Vytápění
    {15, V("A-L"), kAny, kCentralHeating},
    {15, V("M,P,R"), kAny, "Temperování lokálními topidly"},
    {15, V("N,O,S,Z"), kAny, "Bez temperování"},
    // 16 Elektroinstalace
    {16, V("A-P,R"), kAny, "Světelná a třífázová"},
    {16, V("S,Z"), kAny, "Světelná"},
    // 17 Bleskosvod
    {17, kAll, kAny, "Ano"},
    // 18 Vnitřní vodovod
    {18, V("A-L"), UpTo(kDecree178of1994), "Ocelové trubky, rozvod studené a teplé vody"},
    {18, V("A-L"), kLaterThan178of1994, "Ocelové trubky a plastové, rozvod studené a teplé vody"},
    {18, V("M-P,R"), UpTo(kDecree178of1994), "Ocelové trubky, rozvod pouze studené vody"},
    {18, V("M-P,R"), kLaterThan178of1994, "Ocelové trubky a plastové, rozvod pouze studené vody"},
    {18, V("S,Z"), kAny, "Bez rozvodu vody"},
    // 19 Vnitřní kanalizace
    {19, V("A-L"), kAny,
     "Svislé litinové nebo plastické potrubí, odpady ze všech hygienických zařízení, koupelen, kuchyní, vpustí"},
    {19, V("M-P,R"), kAny, "Bez kanalizace, popř. od umyvadel, WC, vpustí"},
    {19, V("S,Z"), kAny, "Bez kanalizace"},
    // 20 Vnitřní plynovod
    {20, V("A-K"), kAny, "Rozvod zemního plynu nebo svítiplynu"},
    {20, V("L-P,R,S,Z"), kAny, "Neuvažuje se"},
    // 21 Ohřev teplé vody
    {21, V("A-L"), kAny, "Centrální ohřev teplé vody, průtokové ohřívače (karmy), bojlery, kombinovaný s ÚT"},
    {21, V("M-P,R"), kAny, "Malé elektrické ohřívače, popř. bojler"},
    {21, V("S,Z"), kAny, "Neuvažuje se"},
    // 22 Vybavení kuchyní
    {22, V("A,C,G,H,I"), kAny, "Běžné sporáky a varné jednotky velkokuchyní - elektrické a plynové"},
    {22, V("B,D,E,F,L-P,R,S,Z"), kAny, "Neuvažuje se"},
    {22, V("J,K"), UpTo(kDecree460of2009).AndRegimes(),
     "Běžné elektrické nebo plynové sporáky, varné jednotky čtyřplotýnkové"},
    {22, V("J,K"), From(kDecree364of2010),
     "Kuchyňská linka s dřezem a vestavěnou troubou a varnou deskou nebo samostatným sporákem elektrickým, plynovým "
     "nebo kombinovaným v celkové délce do 240 cm."},
    // 23 Vnitřní hyg. zař. včetně WC
    {23, V("A-K"), kAny,
     "Umyvadla, vany nebo sprchové kouty běžného provedení\r\nWC splachovací s pisoáry s umývátky, bez umývátek "
     "běžného provedení"},
    {23, V("L-P,R"), kAny, "Umyvadla\r\nWC splachovací bez umývátek, popř. pisoáry v malém rozsahu"},
    {23, V("S,Z"), kAny, "Neuvažuje se"},
    // 24 Výtahy
    {24, V("A-L"), kAny, "Běžné osobní a nákladní výtahy s odpovídajícím počtem stanic"},
    {24, V("M-P,R,S,Z"), kAny, "Neuvažují se"},
    // 25 Ostatní
    {25, V("A-K"), kAny,
     "Vestavěné skříně, běžné digestoře, domácí telefon, rozvod veřejného telefonu, odvětrávání prostor malými "
     "jednotlivými ventilátory, požární hydranty, rozvody antén pod omítkou a v lištách, okenice a mříže"},
    {25, V("L-P,R,S,Z"), kAny,
     "Rozvody domácího a veřejného telefonu, odvětrávání prostor jednotlivými malými ventilátory, požární hydranty, "
     "okenice a mříže"},
    // 26 Instalační pref. jádra
    {26, V("J"), kAny, "Instalační šachty, koupelna, WC"},
    {26, kAll & ~V("J"), kAny, "Neuvažují se"},
};

// The sets name types A to M. Where an element has a kOther row, that row takes the letters its
// other rows do not name: in element 3, A belongs to "A-D" and E falls to kOther. Adding a letter
// to a named set thus takes it away from the kOther row under all decrees, so the named rows must
// then cover all of them.
constexpr TStandardRow kHallRows[] = {
    // 1 Základy a vybavení
    {1, kAll, UpTo(kDecree178of1994), kHallFoundations},
    {1, kAll, kLaterThan178of1994, kHallFoundations, " (u podsklepených objektů i svislé)"},
    // 2 Svislé konstrukce
    {2, V("A-D"), kAny,
     "Zděné tl. min. 29 cm (mimo kamenných), železobetonové monolitické a montované (tyčové i plošné), kovové tyčové, "
     "lepené dřevěné sloupové prvky, plášť nenosný vyzdívaný min. tl. 24 cm, 2 x opláštěná kostra s tepelnou izolací - "
     "běžné materiály, montované z dílců na bázi dřeva tl. nad 10 cm"},
    {2, V("E-I,L"), kAny,
     "Zděné tl. min. 29 cm, železobetonové monolitické a montované (tyčové i plošné), kovové tyčové, lepené nebo "
     "sbíjené sloupové prvky, plášť nenosný vyzdívaný min. tl. 12 cm, oboustranně oplátěná kostra běžnými materiály, "
     "montované z dílců na bázi dřeva s tepelnou izolací"},
    {2, V("J,K"), kAny,
     "Zděné tl. min. 24 cm, železobetonové monolitické a montované (tyčové i plošné), plášť vyzdívaný nenosný tl. min. "
     "12 cm, tyčové (sloupové) kovové, dřevěné lepené, sbíjené z trámů o průřezu minimálně 20 x 20 cm, oboustranně "
     "opláštěná kostra prkny nebo dílci na bázi dřeva, jednostranně opláštěná kostra (zvenku) vlnitým pozinkovaným "
     "plechem, osinkocementovými deskami, deskami z barevných kovů a na bázi plastických hmot"},
    {2, V("M"), kAny,
     "Zděné tl. min. 29 cm vč. z prostého betonu, železobetonové monolitické a montované (tyčové a plošné), kovové "
     "tyčové se zděným nebo montovaným železobetonovým pláštěm"},
    // 3 Stropy
    {3, V("A-D"), kAny, "Jakékoliv stropy s podhledem rovným i členitým, kromě spalných"},
    {3, kOther, kAny, "Jakékoliv běžného provedení"},
    // 4 Zastřešení mimo krytinu
    {4, kAll, kAny,
     "Dřevěné vázané, lepené a sbíjené; krovy železobetonové a ocelové; střecha plochá i sklonitá běžného provedení "
     "(kromě křížových, báňových apod.)"},
    // 5 Krytiny střech
    {5, V("A-I,M"), kAny, kRoofCovering},
    {5, V("J,K,L"), kAny, kRoofCovering,
     ". Kromě uvedených též vlnité osinkocementové desky a běžná živičná svařovaná"},
    // 6 Klempířské konstrukce
    {6, V("A-D"), kAny,
     "Úplné střechy z pozinkovaného plechu (žlaby a svody, komíny, průniky), parapety nejsou podmínkou"},
    {6, kOther, kAny, "Žlaby a svody z pozinkovaného plechu"},
    // 7 Úpravy vnitřních povrchů
    {7, V("A"), kAny,
     "Dvouvrstvé vápenné omítky, běžné - standardní podhledy a obklady stěn vč. akustických, tepelných a dekorativních "
     "(např. dřevěné nebo na bázi dřevní hmoty apod.), novodobé nástřiky"},
    {7, V("B,C,D"), kAny,
     "Dvouvrstvé vápenné omítky, běžné, standardní obklady a úpravy podhledů z obkladového materiálu (dřevo, dřevní "
     "hmoty apod.), neplnící akustickou či tepelně izolační funkci, novodobé nástřiky"},
    {7, V("E-I,L,M"), kAny,
     "Vápenné jednovrstvé hladké nebo dvouvrstvé omítky, běžné obklady stěn a stropů nahrazující omítky"},
    {7, V("J,K"), kAny, "Vápenné jednovrstvé hladké, popř. dvouvrstvé omítky, nástřiky nebo nátěry"},
    // 8 Úpravy vnějších povrchů
    {8, V("A-D"), kAny,
     "Vápenné dvouvrstvé omítky, břízolitové škrábané, stříkané, házené odtrhované, nástřiky na bázi umělých hmot, "
     "obklady dřevěné, keramické běžné, spárované zdivo"},
    {8, V("E-I,L,M"), kAny,
     "Vápenné dvouvrstvé hladké omítky, popř. dvouvrstvé, břízolitové; nástřiky na bázi umělých hmot, běžné obklady "
     "dřevěné, keramické nebo osinkocementové, spárované zdivo"},
    {8, V("J,K"), kAny,
     "Vápenné jednovrstvé hladké nebo dvouvrstvé omítky, stříkaný břízolit, nástřiky na bázi uměléch hmot"},
    // 9 Vnitřní obklady keramické
    {9, V("A-D"), UpTo(kDecree460of2009).AndRegimes(), "Běžný obklad záchodů, umýváren, popř. koupelen a kuchyní"},
    {9, V("A-D"), From(kDecree364of2010), "Běžný keramický obklad záchodů, umýváren, popř. koupelen a kuchyní"},
    {9, kOther, kAny, "Neuvažují se"},
    // 10 Schody
    {10, V("A-D"), UpTo(kDecree178of1994),
     "Jakékoliv konstrukce kromě dřevěné s povrchem z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {10, V("A-D"), kLaterThan178of1994,
     "Jakékoliv konstrukce kromě dřevěné s povrchem stupňů z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {10, kOther, UpTo(kDecree178of1994),
     "Jakékoliv konstrukce kromě dřevěné s povrchem z cementového potěru, teraco, běžná keramická dlažba, PVC"},
    {10, kOther, kLaterThan178of1994,
     "Jakékoliv konstrukce kromě dřevěné s povrchem stupňů z cementového potěru, teraco, běžná keramická dlažba, PVC"},
    // 11 Dveře
    {11, V("A-D"), kAny, "Hladké plné nebo prosklené, běžné, dýhované, náplňové"},
    {11, kOther, kAny, "Hladké plné nebo prosklené, kovové, náplňové"},
    // 12 Vrata
    {12, V("A-D"), Only(kDecree178of1994), "Kovová"},
    {12, V("A-D"), OtherThan(kDecree178of1994), "Kovová, dřevěná truhlářsky zpracovaná"},
    {12, kOther, kAny, "Kovová, dřevěná truhlářsky zpracovaná"},
    // 13 Okna
    {13, V("A-D"), UpTo(kDecree640of2004).Except(kDecree178of1994),
     "Jakákoliv zdvojená kromě plastových, dvojitá špaletová dřevěná"},
    {13, V("A-D"), Only(kDecree178of1994), "Jakákoliv zdvojená a dvojitá špaletová"},
    {13, V("A-D"), From(kDecree617of2006).AndRegimes(), "Zdvojená, dvojitá špaletová"},
    {13, kOther, UpTo(kDecree640of2004), "Jednoduchá dřevěná nebo ocelová"},
    {13, kOther, From(kDecree617of2006).AndRegimes(), "Jednoduchá nebo ocelová"},
    // 14 Povrchy podlah
    {14, V("A-D"), kAny, "PVC, vlýsky, parkety, běžná keramická dlažba, textilní krytiny vpichované"},
    {14, kOther, kAny, "Cementový potěr, běžná keramická dlažba, PVC, popřípadě špalíková dlažba"},
    // 15 Vytápění
    {15, V("A-D"), UpTo(kDecree178of1994), kCentralHeating},
    {15, V("A-D"), kLaterThan178of1994, kCentralHeating, ", elektrická přímotopná tělesa"},
    {15, V("E-I"), kAny, "Temperování lokálními topidly"},
    {15, V("J-M"), kAny, "Bez temperování"},
    // 16 Elektroinstalace
    {16, V("A-I,L,M"), kAny, "Světelná a třífázová"},
    {16, V("J,K"), kAny, "Světelná"},
    // 17 Bleskosvod
    {17, kAll, kAny, "Ano"},
    // 18 Vnitřní vodovod
    {18, V("A-D"), UpTo(kDecree178of1994), "Ocelové trubky, rozvod studené a teplé vody"},
    {18, V("A-D"), kLaterThan178of1994, "Ocelové trubky a plastové, rozvod studené a teplé vody"},
    {18, V("E-I,L,M"), UpTo(kDecree178of1994), "Ocelové trubky, rozvod pouze studené vody"},
    {18, V("E-I,L,M"), kLaterThan178of1994, "Ocelové trubky a plastové, rozvod pouze studené vody"},
    {18, V("J,K"), kAny, "Bez rozvodu vody"},
    // 19 Vnitřní kanalizace
    {19, V("A-D"), kAny, "Svislé litinové nebo plastické potrubí, odpady z celého příslušenství"},
    {19, V("E-I,L,M"), kAny, "Bez kanalizace, popř. od umyvadel, WC a podlahových vpustí"},
    {19, V("J,K"), kAny, "Bez kanalizace"},
    // 20 Vnitřní plynovod
    {20, V("A-D"), kAny, "Rozvod zemního plynu nebo svítiplynu"},
    {20, kOther, kAny, "Neuvažuje se"},
    // 21 Ohřev teplé vody
    {21, V("A-D"), kAny, "Centrální ohřev teplé vody, průtokové ohřívače, bojlery, kombinovaný s ÚT"},
    {21, V("E-I,L,M"), kAny, "Malé průtokové ohřívače, popř. bojler"},
    {21, V("J,K"), kAny, "Neuvažuje se"},
    // 22 Vybavení kuchyní
    {22, V("C,D"), kAny, "Běžné sporáky a varné jednotky velkokuchyní plynové nebo elektrické"},
    {22, kOther, kAny, "Neuvažuje se"},
    // 23 Vnitřní hyg. zař. včetně WC
    {23, V("A-D"), kAny,
     "Umyvadla, běžné vany nebo sprchové kouty, WC splachovací běžného typu bez i s umývátky, pisoáry"},
    {23, V("E-I,L,M"), kAny, "Umyvadla, WC splachovací bez umývátek, pisoáry v malém rozsahu"},
    {23, V("J,K"), kAny, "Neuvažuje se"},
    // 24 Výtahy
    {24, V("A-D"), kAny, "Běžné osobní, resp. nákladní výtahy s odpovídajícím počtem stanic"},
    {24, kOther, kAny, "Neuvažují se"},
    // 25 Ostatní
    {25, V("A-D"), kAny,
     "Vestavěné skříně, běžné digestoře, domácí telefon, rozvod veřejného telefonu, odvětrání některých prostor malými "
     "jednotlivými ventilátory, požární hydranty, rozvody antén pod omítkou a v lištách, okenice, mříže"},
    {25, kOther, kAny,
     "Rozvody domácího a veřejného telefonu, odvětrání některých prostor malými jednotlivými ventilátory, požární "
     "hydranty, okenice, mříže"},
};

// Variants 0 to 15 as FamilyHouseStandardVariant numbers them, four to a structure: 0 to 7 are
// structures 0 and 1, 8 to 11 structure 2 and 12 to 15 structure 3. In element 13, AndFrom gives
// 178/1994 and the decrees from 3/2008 one common row, while the decrees between them have their
// own rows.
constexpr TStandardRow kFamilyHouseRows[] = {
    // 1 Základy vč. zemních prací
    {1, kAll, Only(kDecree178of1994), kFamilyHouseFoundations},
    {1, kAll, OtherThan(kDecree178of1994), kFamilyHouseFoundations, " (u podsklepených objektů i svislé)"},
    // 2 Svislé konstrukce
    {2, V("0-7"), kAny,
     "Zdivo s tepelnou izolační schopností klasického cihelného zdiva z plných cihel tloušťky 45 cm, monolitický "
     "železobeton s tepelnou izolací, jakékoliv výplňové zdivo"},
    {2, V("8-11"), kAny, "Montovaný (prefa železobeton) s tepelnou izolací, jakékoliv výplňové zdivo"},
    {2, V("12-15"), kAny, "Montované panely na bázi dřevní hmoty s tepelnou izolací"},
    // 3 Stropy
    {3, kAll, kAny, "Jakékoliv s rovným podhledem"},
    // 4 Zastřešení mimo krytinu
    {4, kAll, kAny, "Jakýkoliv krov běžného provedení a druhu, plochá střecha"},
    // 5 Krytiny střech
    {5, kAll, kAny, "Pálená, pozinkovaný plech, osinkocementové šablony, živičná svařovaná"},
    // 6 Klempířské konstrukce
    {6, kAll, kAny, "Úplné z pozinkovaného plechu včetně parapetů"},
    // 7 Vnitřní omítky
    {7, V("0-11"), kAny, "Vápenné štukové"},
    {7, V("12-15"), kAny, "Malby, tapety"},
    // 8 Fasádní omítky
    {8, V("0-11"), kAny, "Vápenné štukové, břízolit, nástřiky umělé"},
    {8, V("12-15"), kAny, "Nátěry, nástřiky, popřípadně omítky na pletivo"},
    // 9 Vnější obklady
    {9, kAll, kAny, "Pouze sokl z kabřince apod."},
    // 10 Vnitřní obklady
    {10, kAll, kAny, "Koupelny, vany, WC, kuchyně"},
    // 11 Schody
    {11, kAll, kAny, "S jakýmkoliv standardním povrchem a zábradlím"},
    // 12 Dveře
    {12, V("0-11"), kAny, "Hladké plné nebo prosklené, popřípadě náplňové"},
    {12, V("12-15"), kAny, "Hladké plné nebo prosklené"},
    // 13 Okna
    {13, V("0-11"), UpTo(kDecree640of2004).Except(kDecree178of1994), "Dřevěná dvojitá špaletová nebo zdvojená"},
    {13, V("0-11"), Only(kDecree178of1994).AndFrom(kDecree3of2008), "Dvojitá špaletová nebo zdvojená"},
    {13, V("0-11"), Only(kDecree617of2006, kDecree76of2007), "Dřevěná dvojitá špaletová nebo zdvojená, plastová"},
    {13, V("0-11"), kRegimes, "Dřevěná dvojitá špaletová zdvojená"},
    {13, V("12-15"), UpTo(kDecree640of2004).Except(kDecree178of1994).AndRegimes(), "Dřevěná zdvojená"},
    {13, V("12-15"), Only(kDecree178of1994).AndFrom(kDecree3of2008), "Zdvojená"},
    {13, V("12-15"), Only(kDecree617of2006, kDecree76of2007), "Dřevěná zdvojená, plastová"},
    // 14 Podlahy obyt. místností
    {14, kAll, UpTo(kDecree325of2002), kLivingRoomFloors},
    {14, kAll, From(kDecree540of2002).AndRegimes(), kLivingRoomFloors, ", dřevěné-palubkové"},
    // 15 Podlahy ostat. místností
    {15, V("0-11"), kAny, "Keramické dlažby, PVC, teraco"},
    {15, V("12-15"), kAny, "Keramické dlažby, PVC"},
    // 16 Vytápění
    {16, kAll, UpTo(kDecree640of2004).AndRegimes(), kSolidFuelHeating},
    {16, kAll, From(kDecree617of2006), kSolidFuelHeating, ", plyn nebo elektrickou energii"},
    // 17 Elektroinstalace
    {17, kAll, kAny, "Světelný i motorový proud, pojistkové automaty"},
    // 18 Bleskosvod
    {18, kAll, kAny, "Ano"},
    // 19 Rozvod vody
    {19, kAll, kAny, "Studená a teplá"},
    // 20 Zdroj teplé vody
    {20, kAll, Only(kDecree178of1994), "Bojler"},
    {20, kAll, OtherThan(kDecree178of1994), "Bojler, karma"},
    // 21 Instalace plynu
    {21, kAll, kAny, "Zemní plyn nebo PB"},
    // 22 Kanalizace
    {22, kAll, kAny, "Odkanalizování z kuchyně, koupelny, WC"},
    // 23 Vybavení kuchyní
    {23, kAll, kAny, "Plynový sporák"},
    // 24 Vnitřní hyg. vybavení
    {24, kAll, kAny, "Vana ocelová, umyvadlo, popřípadě sprchový kout"},
    // 25 Záchod
    {25, kAll, kAny, "Standardní splachovací"},
    // 26 Ostatní
    {26, kAll, kAny,
     "Krb, digestoř, vestavěné skříně, rozvod domácího a veřejného telefonu, odvětrání prostorů ventilátory, rozvod "
     "antén pod omítkou, okenice, mříže"},
};

// Variants 0 to 9, two to a structure, where an even number means roof index 0; element 5
// separates 0, 2, 4 and 6 from the rest for that reason. In element 22 the wording depends on the
// variant only from 279/1997 on and under the regimes, so the two earlier rows use kAll.
constexpr TStandardRow kRecreationRows[] = {
    // 1 Základy vč. zemních prací
    {1, V("0,1,6,7"), kAny, "Izolované"},
    {1, V("2-5,8,9"), kAny, "Neizolované"},
    // 2 Podezdívka
    {2, kAll, kAny, "Typ I - jakákoliv zděná, betonová, do výšky 1 m\r\nTyp II - neuvažuje se"},
    // 3 Svislé konstrukce
    {3, V("0,1"), kAny, "Zděné v tloušťce 25 - 30 cm"},
    {3, V("2,3"), Only(kDecree178of1994), kLogWalls},
    {3, V("2,3"), OtherThan(kDecree178of1994), kLogWalls, ", tloušťky 16 cm"},
    {3, V("4,5"), kAny, "Oboustranně obité, zdivo do tloušťky 15 cm"},
    {3, V("6,7"), kAny, "Montované na bázi dřevní hmoty"},
    {3, V("8,9"), kAny, "Jednostranně obité"},
    // 4 Stropy
    {4, V("0,1"), kAny, "Jakékoliv spalné, polospalné, nespalné"},
    {4, V("2-5,8,9"), kAny, "Dřevěné, spalné"},
    {4, V("6,7"), kAny, "Na bázi dřevní hmoty"},
    // 5 Zastřešení mimo krytinu
    {5, V("0,2,4,6"), kAny, "Jakýkoliv krov umožňující podkroví"},
    {5, V("1,3,5,7,8,9"), kAny, "Bez krovu, neumožňující podkroví"},
    // 6 Krytiny střech
    {6, V("0-7"), Only(kDecree178of1994), "Plechová pozinkovaná, osinkocementová, svařované pásy"},
    {6, V("0-7"), OtherThan(kDecree178of1994), "Plechová pozinkovaná, osinkocementová, asfaltové svařované pásy"},
    {6, V("8,9"), kAny, "Plechová, asfaltové pásy"},
    // 7 Klempířské konstrukce
    {7, V("0,1,6,7"), kAny, "Úplné z pozinkovaného plechu"},
    {7, V("2-5,8,9"), kAny, "Žlaby a svody z pozinkovaného plechu"},
    // 8 Úprava povrchů
    {8, V("0,1"), kAny, "Omítky vnitřní štukové, vnější štukové, břízolit"},
    {8, V("2,3,8,9"), kAny, "Nátěry nebo impregnace"},
    {8, V("4,5"), kAny, "Nátěry, impregnace nebo jakákoliv omítka"},
    {8, V("6,7"), kAny, "Nátěry, nástřiky nebo omítka na pletivo"},
    // 9 Schodiště
    {9, V("0,2,4,6"), Only(kDecree178of1994, kDecree295of1995), "Jakékoliv dřevěné"},
    {9, V("0,2,4,6"), OtherThan(kDecree178of1994, kDecree295of1995), "Jakékoliv kromě žebříkového"},
    {9, V("1,3,5"), UpTo(kDecree173of2000), "Není"},
    {9, V("1,3,5"), From(kDecree338of2001).AndRegimes(), "Jakékoliv kromě žebříkového"},
    {9, V("7,8,9"), kAny, "Není"},
    // 10 Dveře
    {10, V("0,1"), kAny, "Dřevěné plné nebo náplňové"},
    {10, V("2-9"), kAny, "Jakékoliv dřevěné"},
    // 11 Okna
    {11, V("0,1,6,7"), UpTo(kDecree76of2007).AndRegimes(), "Dřevěná zdvojená"},
    {11, V("0,1,6,7"), From(kDecree3of2008), "Zdvojená"},
    {11, V("2-5"), UpTo(kDecree76of2007).AndRegimes(), "Dřevěná jednoduchá"},
    {11, V("2-5"), From(kDecree3of2008), "Jednoduchá"},
    {11, V("8,9"), kAny, "Jednoduchá"},
    // 12 Podlahy
    {12, kAll, Only(kDecree178of1994), kCottageFloors},
    {12, kAll, OtherThan(kDecree178of1994), kCottageFloors, ", keramická dlažba"},
    // 13 Vytápění
    {13, kAll, kAny, "Jakékoliv lokální"},
    // 14 Elektroinstalace
    {14, V("0-7"), kAny, "Světelná i motorová"},
    {14, V("8,9"), kAny, "Světelná"},
    // 15 Rozvod vody
    {15, V("0,1"), kAny, "Studené i teplé"},
    {15, V("2-5,8,9"), kAny, "Neuvažuje se"},
    {15, V("6,7"), kAny, "Studené"},
    // 16 Zdroj teplé vody
    {16, V("0,1"), kAny, "Bojler"},
    {16, V("2-9"), kAny, "Neuvažuje se"},
    // 17 Rozvod propan-butanu
    {17, V("0,1,6,7"), kAny, "Ano"},
    {17, V("2-5,8,9"), kAny, "Neuvažuje se"},
    // 18 Kanalizace
    {18, V("0,1"), kAny, "Z kuchyně, WC, umyvadla, případně sprchy"},
    {18, V("2-5,8,9"), kAny, "Neuvažuje se"},
    {18, V("6"), kAny, "Z kuchyně, WC, umyvadlo"},
    {18, V("7"), kAny, "Z kuchyně"},
    // 19 Záchod
    {19, V("0,1"), kAny, "Splachovací"},
    {19, V("2-7"), kAny, "Splachovací i suchý"},
    {19, V("8,9"), kAny, "Suchý"},
    // 20 Okenice
    {20, kAll, kAny, "Ano"},
    // 21 Vnitřní hyg. vybavení
    {21, V("0,1"), kAny, "Umyvadlo, sprcha"},
    {21, V("2-9"), kAny, "Umyvadlo"},
    // 22 Ostatní
    {22, kAll, Only(kDecree178of1994), "Krb, mříže"},
    {22, kAll, UpTo(kDecree295of1995).Except(kDecree178of1994), "Krb, mříže, vestavěné skříně"},
    {22, V("0,1"), From(kDecree279of1997).AndRegimes(), "Krb, mříže, vestavěné skříně, kuchyňský sporák"},
    {22, V("2-9"), From(kDecree279of1997).AndRegimes(), "Krb, mříže, vestavěné skříně, uhelný sporák"},
};

// All rows use kAny, so the text depends on the element and the variant alone. The sets are
// spelled out instead of kAll, so a variant outside 0 to 3 gets kNoStandardText in every element.
// Elements 2 and 4 have no row for variant 2, which gives the same result there.
constexpr TStandardRow kGarageRows[] = {
    // 1 Základy
    {1, V("0-3"), kAny, "Základové pásy a patky"},
    // 2 Obvodové stěny
    {2, V("0"), kAny, "Zděné, betonové tl. 15-20 cm"},
    {2, V("1"), kAny, "Zděné, betonové tl. 15-30 cm"},
    {2, V("3"), kAny, "Kovová kostra opláštěná plechem"},
    // 3 Stropy
    {3, V("0,1"), kAny, "Jakékoliv, bez rozlišení druhu materiálu"},
    {3, V("2,3"), kAny, "Neuvažuje se (funkci plní krov)"},
    // 4 Krov
    {4, V("0"), kAny, "Jakýkoliv umožňující zřízení podkroví"},
    {4, V("1"), kAny, "Bez krovu"},
    {4, V("3"), kAny, "Jakýkoliv kovový bez podkroví"},
    // 5 Krytina
    {5, V("0,1"), kAny, "Plechová pozinkovaná, asfalt. pásy"},
    {5, V("2,3"), kAny, "Plechová"},
    // 6 Klempířské konstrukce
    {6, V("0-3"), kAny, "Žlaby a svody z pozinkovaného plechu"},
    // 7 Úpravy povrchů
    {7, V("0,1"), kAny, "Jakékoliv omítky, spárované zdivo"},
    {7, V("2,3"), kAny, "Nátěry"},
    // 8 Dveře
    {8, V("0,1"), kAny, "Jakékoliv dřevěné nebo kovové"},
    {8, V("2,3"), kAny, "Kovové"},
    // 9 Okna
    {9, V("0-3"), kAny, "Jednoduchá"},
    // 10 Vrata
    {10, V("0,1"), kAny, "Jakákoliv standardní, roleta"},
    {10, V("2,3"), kAny, "Plechová"},
    // 11 Podlahy
    {11, V("0,1"), kAny, "Betonové, dlažba"},
    {11, V("2,3"), kAny, "Betonové"},
    // 12 Elektroinstalace
    {12, V("0,1"), kAny, "Světelná, popř. motorová"},
    {12, V("2,3"), kAny, "Neuvažuje se"},
};

// Two variants to each group of MinorBuildingStandardVariant, from 0 and 1 for group 0 to 6 and 7
// for group 3. The decree plays no part here either. Element 4 has no row for variant 6, which
// therefore gets kNoStandardText.
constexpr TStandardRow kMinorBuildingRows[] = {
    // 1 Základy
    {1, V("0-6"), kAny, "Základové pásy a patky"},
    {1, V("7"), kAny, "Základové patky"},
    // 2 Obvodové stěny
    {2, V("0,1"), kAny, "Zděné, betonové tl. 15-30 cm"},
    {2, V("2,3"), kAny, "Oboustanně obíjené, zdivo tl. do 15 cm"},
    {2, V("4,5"), kAny, "Jednostranně obíjené"},
    {2, V("6,7"), kAny, "Pilířky z jakéhokoli materiálu"},
    // 3 Stropy
    {3, V("0-3"), kAny, "Jakékoliv, bez rozlišení druhu materiálu"},
    {3, V("4,5"), kAny, "Dřevéné, popř. kovové"},
    {3, V("6,7"), kAny, "Neuvažují se"},
    // 4 Krov
    {4, V("0,2,4"), kAny, "Jakýkoliv umožňující podkroví"},
    {4, V("1,3,5"), kAny, "Bez krovu, neumožňující podkroví"},
    {4, V("7"), kAny, "Jakýkoliv bez podkroví"},
    // 5 Krytina
    {5, V("0-7"), kAny, "Jakákoliv kromě měděné"},
    // 6 Klempířské konstrukce
    {6, V("0-7"), kAny, "Žlaby, svody z pozinkovaného plechu"},
    // 7 Úpravy povrchů
    {7, V("0,1"), kAny, "Jakékoliv omítky"},
    {7, V("2,3"), kAny, "Nátěry, impregnace, popř. omítka"},
    {7, V("4,5"), kAny, "Nátěry, impregnace"},
    {7, V("6,7"), kAny, "Nátěr, popř. omítka pilířků"},
    // 8 Schodiště
    {8, V("0,2,4"), kAny, "Dřevěné"},
    {8, V("1,3,5,6,7"), kAny, "Neuvažuje se"},
    // 9 Dveře
    {9, V("0,1"), kAny, "Dřevěné nebo kovové kromě svlakových"},
    {9, V("2-5"), kAny, "Dřevěné nebo kovové"},
    {9, V("6,7"), kAny, "Neuvažují se"},
    // 10 Okna
    {10, V("0-3"), kAny, "Zdvojená, popř. jednoduchá"},
    {10, V("4,5"), kAny, "Jednoduchá"},
    {10, V("6,7"), kAny, "Neuvažují se"},
    // 11 Podlahy
    {11, V("0-5"), kAny, "Betonové, dlažby"},
    {11, V("6,7"), kAny, "Neuvažují se"},
    // 12 Elektroinstalace
    {12, V("0,1"), kAny, "Světelná a motorová"},
    {12, V("2,3"), kAny, "Světelná, popř. motorová"},
    {12, V("4,5"), kAny, "Světelná"},
    {12, V("6,7"), kAny, "Neuvažuje se"},
};

// Needs two passes, because a kOther row can be judged only when all rows of the element have been
// seen, wherever it stands in the table. Hall type E is bit 4: in element 3 the set "A-D" is 0xF
// and lacks it, so named stays false and the kOther row fits. Type A is bit 0, named becomes true
// and only the "A-D" row fits.
QString StandardText(std::span<const TStandardRow> Rows, int ElementNo, int Bit) {
  // Bit has to be 0 to 31, as a wider shift is undefined; LetterBit and NumberBit keep to that.
  const TVariants bit = TVariants(1) << Bit;
  bool named = false;
  // The decree condition is left out of this pass. A variant named in a row for other decrees
  // still counts as named, so it cannot slip into the kOther wording when its own rows do not
  // hold.
  for (const TStandardRow &row : Rows)
    if (row.Element == ElementNo && (row.Variants & bit) != 0)
      named = true;
  const TStandardRow *found = nullptr;
  for (const TStandardRow &row : Rows) {
    if (row.Element != ElementNo)
      continue;
    const bool covers = row.Variants == kOther ? !named : (row.Variants & bit) != 0;
    if (covers && Holds(row.When)) {
      // The search goes on after a hit so that a second matching row trips the assert. Where
      // asserts are compiled out, the first row in table order wins.
      assert(found == nullptr && "two wordings of an element hold at once");
      if (found == nullptr)
        found = &row;
    }
  }
  // The same answer covers an unknown element number, a variant without a row and a decree that no
  // row covers, so the caller cannot tell these apart.
  if (found == nullptr)
    return QString::fromUtf8(kNoStandardText);
  return QString::fromUtf8(found->Text) + QString::fromUtf8(found->Suffix);
}

// ---------------------------------------------------------------- lifetime tables

// Element n at index n - 1; halls read the first 25.
constexpr std::array<const char *, 26> kBuildingLifetimes{
    "150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "50-80", "30-60", "30-50",
    "80-200",  "50-80",  "30-50",  "50-80",  "15-80", "20-50", "25-50", "30-50", "20-50",
    "30-60",   "20-50",  "20-40",  "15-30",  "30-60", "30-50", "?",     "15-25"};
// Halls share the table of buildings but stop one element earlier: element 26 gives "15-25" for a
// building and "?" for a hall. Element 25 holds "?" itself, so it has no range for either.
constexpr std::size_t kHallLifetimeCount = 25;
// Ends at element 25 although kFamilyHouseRows goes to 26, so element 26 gets "?". The declared
// size has to shrink with the list: a missing entry would compile and leave a null pointer at the
// end.
constexpr std::array<const char *, 25> kFamilyHouseLifetimes{
    "150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "50-80", "30-60", "30-40",
    "30-50",   "80-200", "50-80",  "50-80",  "15-80", "15-80", "20-50", "25-50", "30-50",
    "20-50",   "20-40",  "20-50",  "30-60",  "15-30", "30-60", "30-60"};
// Covers elements 1 to 21; element 22, the last in kRecreationRows, gets "?".
constexpr std::array<const char *, 21> kRecreationLifetimes{
    "150-200", "50-100", "80-200", "80-200", "70-150", "40-80", "30-80", "30-80", "80-200", "50-80", "50-80",
    "15-80",   "20-50",  "25-50",  "20-50",  "20-40",  "20-50", "30-60", "30-60", "10-30",  "30-60"};
constexpr std::array<const char *, 12> kMinorBuildingLifetimes{
    "150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "30-80", "80-200", "50-80", "50-80", "15-80", "25-50"};
constexpr std::array<const char *, 12> kGarageLifetimes{"150-200", "80-200", "80-200", "70-150", "40-80", "30-80",
                                                        "30-80",   "50-80",  "50-80",  "30-50",  "15-80", "25-50"};

// Element 1 is index 0. The test for numbers below 1 is needed because 0 would pass the size test,
// and 0 - 1 would then wrap to a huge index. The answer outside the table is the same "?" that
// kBuildingLifetimes uses for an element without a range.
QString LifetimeText(std::span<const char *const> Ranges, int ElementNo) {
  if (ElementNo < 1 || std::size_t(ElementNo) > Ranges.size())
    return QStringLiteral("?");
  return QString::fromLatin1(Ranges[std::size_t(ElementNo) - 1]);
}

} // namespace

// Text is overwritten in every case, with kNoStandardText when no row fits. Pass the letter in
// upper case, since a lower-case one counts as unknown.
void BuildingElementStandardText(int ElementNo, QChar TypeLetter, QString &Text) {
  Text = StandardText(kBuildingRows, ElementNo, LetterBit(TypeLetter));
}

// The same letter means different things here and in BuildingElementStandardText: for element 15,
// type E is named in "E-I" here but in "A-L" there. The caller has to know which of the two kinds
// it holds.
void HallElementStandardText(int ElementNo, QChar TypeLetter, QString &Text) {
  Text = StandardText(kHallRows, ElementNo, LetterBit(TypeLetter));
}

// Variant is the number from FamilyHouseStandardVariant. One outside 0 to 15 is not refused:
// elements whose rows use kAll, such as 3, still answer, and the others give kNoStandardText.
void FamilyHouseElementStandardText(int ElementNo, int Variant, QString &Text) {
  Text = StandardText(kFamilyHouseRows, ElementNo, NumberBit(Variant));
}

// Expects the number from RecreationBuildingStandardVariant. Family houses number their variants
// differently: variant 4 is structure 2 here but structure 1 there.
void RecreationBuildingElementStandardText(int ElementNo, int Variant, QString &Text) {
  Text = StandardText(kRecreationRows, ElementNo, NumberBit(Variant));
}

// Expects the number from GarageStandardVariant, not the structure index, because several
// structures share a group.
void GarageElementStandardText(int ElementNo, int Variant, QString &Text) {
  Text = StandardText(kGarageRows, ElementNo, NumberBit(Variant));
}

// Expects the number from MinorBuildingStandardVariant; numbers outside 0 to 7 get
// kNoStandardText.
void MinorBuildingElementStandardText(int ElementNo, int Variant, QString &Text) {
  Text = StandardText(kMinorBuildingRows, ElementNo, NumberBit(Variant));
}

// Only the first character counts. Letters a to z are shifted to upper case: 'b' is 98, and 98 -
// 97 + 65 = 66 is 'B'. Anything else comes back unchanged, accented letters included, and
// LetterBit later treats it as unknown. The empty test must precede at(0), which needs at least
// one character; '?' ends as an unknown letter too.
QChar TypeLetterOfUse(const QString &UseText) {
  if (UseText.isEmpty())
    return QLatin1Char('?');
  const QChar c = UseText.at(0);
  return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - u'a' + u'A') : c;
}

// Type indexes from 2 up are moved down by 2, so 0 and 2 give 0, 1 and 3 give 1, 4 gives 2 and 5
// gives 3. Structure 1 with type 4 is 4 * 1 + 2 = 6. Structures 0 to 3 with types 0 to 5 stay
// within 0 to 15; type 6 would give 4 and run into the numbers of the next structure.
int FamilyHouseStandardVariant(int StructureIndex, int TypeIndex) {
  return 4 * StructureIndex + (TypeIndex > 1 ? TypeIndex - 2 : TypeIndex);
}

// Structure 3 with roof 1 gives 2 * 3 + 1 = 7, and structures 0 to 4 fill 0 to 9. RoofIndex has to
// be 0 or 1, as 2 would already be the next structure's number; nothing here checks it.
int RecreationBuildingStandardVariant(int StructureIndex, int RoofIndex) { return 2 * StructureIndex + RoofIndex; }

// Structures 2 and 3 form group 1 and any other index group 0, so structure 3 with roof 1 gives 3,
// and structure 1 with roof 1 gives 1. With a roof of 0 or 1 the result stays within 0 to 3.
int GarageStandardVariant(int StructureIndex, int RoofIndex) {
  const int group = StructureIndex == 2 || StructureIndex == 3 ? 1 : 0;
  return 2 * group + RoofIndex;
}

// Structures 2 and 3 share group 2, which moves structure 4 down to group 3: with roof 1 it gives
// 2 * 3 + 1 = 7. The groups must stay in step with the variant pairs of kMinorBuildingRows.
int MinorBuildingStandardVariant(int StructureIndex, int RoofIndex) {
  int group = 0;
  switch (StructureIndex) {
  case 1:
    group = 1;
    break;
  case 2:
  case 3:
    group = 2;
    break;
  case 4:
    group = 3;
    break;
  // Structure 0 and any index outside 1 to 4 keep group 0, so an unknown structure is described
  // like structure 0.
  default:
    break;
  }
  return 2 * group + RoofIndex;
}

// IsHall changes only how many entries of the shared table can be seen, 25 or 26. An element
// number beyond that gives "?" and raises no error.
void BuildingElementLifetimeText(int ElementNo, bool IsHall, QString &Text) {
  Text = LifetimeText(
      std::span<const char *const>(kBuildingLifetimes).first(IsHall ? kHallLifetimeCount : kBuildingLifetimes.size()),
      ElementNo);
}

// Takes no variant: one range serves all structures of family houses. Numbers outside 1 to 25 give
// "?".
void FamilyHouseElementLifetimeText(int ElementNo, QString &Text) {
  Text = LifetimeText(kFamilyHouseLifetimes, ElementNo);
}

void RecreationBuildingElementLifetimeText(int ElementNo, QString &Text) {
  Text = LifetimeText(kRecreationLifetimes, ElementNo);
}

// Needs its own table because the same number means another element elsewhere: 8 is "80-200" here
// but "50-80" for garages.
void MinorBuildingElementLifetimeText(int ElementNo, QString &Text) {
  Text = LifetimeText(kMinorBuildingLifetimes, ElementNo);
}

void GarageElementLifetimeText(int ElementNo, QString &Text) { Text = LifetimeText(kGarageLifetimes, ElementNo); }

// Turns "80-200" into Min 80 and Max 200. The parts are judged separately, and one that does not
// read as a whole number becomes 0, so "?" gives Min 0. A caller has to take 0 as no known limit
// before calculating with it.
void SplitLifetimeRange(const QString &Range, int &Min, int &Max) {
  const QChar dash = QLatin1Char('-');
  bool ok = false;
  Min = GetDelimitedField(Range, 1, dash).toInt(&ok);
  if (!ok)
    Min = 0;
  Max = GetDelimitedField(Range, 2, dash).toInt(&ok);
  if (!ok)
    Max = 0;
}

// Rounds a positive X up unless FloatsDiffer takes it as equal to its whole part. 2.3 has the
// whole part 2, differs from it and gives 3; 2.0 stays 2. An excess over 2 that is within the
// tolerance of FloatsDiffer also gives 2, where std::ceil would return 3.
int CeilWithTolerance(double X) {
  const double whole = std::trunc(X);
  const double result = FloatsDiffer(X, whole) ? whole + 1 : whole;
  // The limits are those of a 32-bit int, and the test has to precede the cast, because converting
  // a double outside that range is undefined. It is written as a negated "inside the range" so
  // that NaN, for which both comparisons are false, is caught together with the infinities.
  if (!(result >= -2147483648.0 && result <= 2147483647.0))
    RaiseInvalidFloatOperation();
  return int(result);
}

// Does not return: it throws in every case. Min and Max serve only the message, with the same
// number format for both, so the comparison of K4 with its limits is up to the caller.
void RaiseK4RangeError(double Min, double Max) {
  throw Exception(QStringLiteral("Výše koeficientu vybavení K4 je omezena rozpětím od ") +
                  FormatNumber(2, true, 2, Min) + QStringLiteral(" do ") + FormatNumber(2, true, 2, Max) +
                  QStringLiteral(" !"));
}
