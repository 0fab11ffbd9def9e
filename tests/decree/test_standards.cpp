// Standard descriptions of the construction elements by building kind,
// variant and decree, the lifetime ranges of the elements, and the K4 range
// message and the tolerant rounding up of the valuation code.

#include "decree/uIdPredpisu.h"
#include "decree/uStandardyKonstrukci.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/decree/RegisterIds.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Runs the description lookups from tables. A row names one of these kinds, Describe turns it into
// the matching lookup call, and the returned text is compared with the row's wording or with the
// "no description" text. The decree is not an argument of a lookup but state of the document, so a
// test sets it before it asks for a text. Lifetime ranges, variant numbers, rounding and the K4
// message have case lists of their own and call the tested functions without Describe.
enum class TKind { Building, Hall, FamilyHouse, Recreation, Garage, MinorBuilding };

// Used only to label failed checks, where the bare enumerator would say nothing. A new kind needs
// a case here and in Describe. Neither switch has a default branch, so a compiler that checks enum
// switches can point at both.
const char *KindName(TKind Kind) {
  switch (Kind) {
  case TKind::Building:
    return "building";
  case TKind::Hall:
    return "hall";
  case TKind::FamilyHouse:
    return "family house";
  case TKind::Recreation:
    return "recreation building";
  case TKind::Garage:
    return "garage";
  case TKind::MinorBuilding:
    return "minor building";
  }
  // Reached only for a value outside the enumerators. It gives the function a result on that path
  // too.
  return "?";
}

// Variant: a type letter for buildings and halls, a number for the others.
std::string Describe(TKind Kind, int Element, int Variant) {
  // Starts with a text that no table expects. A lookup that leaves its output alone therefore
  // returns "left over", which matches neither an expected wording nor kNone, while an empty start
  // could be mistaken for a result.
  QString text = QStringLiteral("left over");
  switch (Kind) {
  case TKind::Building:
    // The table carries the letter as an int, so 'A' arrives as 65 and is turned back into the
    // character here. The letters used in the tables are plain ASCII and survive the trip
    // unchanged.
    BuildingElementStandardText(Element, QChar(char16_t(Variant)), text);
    break;
  case TKind::Hall:
    HallElementStandardText(Element, QChar(char16_t(Variant)), text);
    break;
  case TKind::FamilyHouse:
    // From here on the variant is passed as the number itself. Out-of-range values such as -1 or
    // 100 reach the lookup untouched, which the coverage test depends on.
    FamilyHouseElementStandardText(Element, Variant, text);
    break;
  case TKind::Recreation:
    RecreationBuildingElementStandardText(Element, Variant, text);
    break;
  case TKind::Garage:
    GarageElementStandardText(Element, Variant, text);
    break;
  case TKind::MinorBuilding:
    MinorBuildingElementStandardText(Element, Variant, text);
    break;
  }
  // toStdString yields UTF-8, so the Czech literals in the tables must be compiled as UTF-8 too.
  // With another literal encoding the accented wordings would differ although they look the same
  // in the source.
  return text.toStdString();
}

// The text a lookup gives when no row fits the element, the variant and the decree. The coverage
// tests use it as the sign of an undescribed element, so it has to equal the lookups' own text
// exactly, the three dots included.
constexpr const char *kNone = "Bez popisu...";

// GoogleTest builds a new fixture object for each test, so every TEST_F gets its own Document and
// passes through SetUp. A decree set in one test is set again by the next one that needs it.
class StandardsTest : public ::testing::Test {
protected:
  // Puts the document into one fixed type before the test body runs. The tests then vary only the
  // decree, the kind, the element and the variant.
  void SetUp() override { Document.DocumentType(dpUredni); }
  TDocumentState Document;
};

// ---------------------------------------------------------------- wordings by decree

struct TCase {
  // Picks the lookup in Describe and, through it, the meaning of Variant. The rows are plain
  // aggregates, so the field order here is the order of the values in each table row.
  TKind Kind;
  int Element;
  // A character constant for buildings and halls, a plain number for the other kinds. The two must
  // not be mixed: 1 and '1' are different variants, the latter being 49.
  int Variant;
  // A register id. Decrees and the regimes (the kPrinciples and kProcedures constants) share this
  // one field, and CheckCases hands both to the document in the same way.
  int Decree;
  // Compared by content and in full, so spelling, punctuation, spaces and the \r\n line breaks
  // must repeat the text of the lookup exactly.
  const char *Expected;
};

// Expected for 611/1992 and 178/1994. The later wording below begins with the same text and adds
// the vertical insulation of objects with a basement, so a comparison of beginnings alone could
// not tell the two apart.
const char *const kBuildingFoundations =
    "Patky, pasy z betonu proloženého kamenem, betonu, železobetonu, s izolací proti zemní vlhkosti";
const char *const kBuildingFoundationsLater =
    "Patky, pasy z betonu proloženého kamenem, betonu, železobetonu, s izolací "
    "proti zemní vlhkosti (u podsklepených objektů i svislé)";
// Differs from kRoofOther only near the end: here "pultová" stands before the limit on ridge
// heights and "jednoduchý půdorys" closes the text, while the other wording ends with "pultová".
// Keep both in full, since the difference is easy to lose when they are edited.
const char *const kRoof178 = "- Krov dřevěný vázaný, lepený, sbíjený; kovový šroubovaný a svařovaný; železobetonový "
                             "nepředpjatý monolitický, montovaný\r\n- Střecha plochá jednovrstvá, dvouvrstvá; sklonitá "
                             "- sedlová, valbová, pultová max. dvě rozdílné výšky hřebene, jednoduchý půdorys";
const char *const kRoofOther = "- Krov dřevěný vázaný, lepený, sbíjený; kovový šroubovaný a svařovaný; železobetonový "
                               "nepředpjatý monolitický, montovaný\r\n- Střecha plochá jednovrstvá, dvouvrstvá; "
                               "sklonitá - sedlová, valbová, max. dvě rozdílné výšky hřebene, pultová";
const char *const kKitchenOld = "Běžné elektrické nebo plynové sporáky, varné jednotky čtyřplotýnkové";
// Ends with a full stop, unlike kKitchenOld. The stop is part of the expected text and must stay.
const char *const kKitchenNew = "Kuchyňská linka s dřezem a vestavěnou troubou a varnou deskou nebo samostatným "
                                "sporákem elektrickým, plynovým nebo kombinovaným v celkové délce do 240 cm.";
// Shared by building and hall rows of element 5. The longer wordings of building letter 'O' and
// hall letter 'L' are written out in their rows, because the extra sentence follows a line break
// for the building and a space for the hall.
const char *const kRoofCovering = "Jakákoliv pálená, u tašek obyčejných hladkých a rýhovaných ve dvou vrstvách, "
                                  "betonové tašky novodobé, pozinkovaný nebo hliníkový plech, osinkocementové "
                                  "šablony, asfaltové šindele, živičná svařovaná vícevrstvá";

// Rows are chosen around the points where a text changes. Element 22 with 'J' expects the old
// kitchen under 460/2009, the new one under 364/2010, and the old one again under a regime of
// 2010, so a regime is not treated as a decree of the same year. The last rows cover the letters
// and element numbers at the edges: 'Q' has no text for element 2 but has one for element 17,
// lowercase 'a' does not count as 'A', and elements -1, 0 and 27 lie outside 1 to 26.
const TCase kBuildingCases[] = {
    // Foundations: the wording of 178/1994 and earlier, a suffix afterwards and under the regimes.
    {TKind::Building, 1, 'A', kDecree611of1992, kBuildingFoundations},
    {TKind::Building, 1, 'Q', kDecree178of1994, kBuildingFoundations},
    {TKind::Building, 1, '?', kDecree295of1995, kBuildingFoundationsLater},
    {TKind::Building, 1, 'Z', kDecree53of2016, kBuildingFoundationsLater},
    {TKind::Building, 1, 'M', kPrinciples14Feb2008, kBuildingFoundationsLater},
    // The roof: 178/1994 against every other decree and regime.
    {TKind::Building, 4, 'A', kDecree178of1994, kRoof178},
    {TKind::Building, 4, 'S', kDecree611of1992, kRoofOther},
    {TKind::Building, 4, '?', kDecree295of1995, kRoofOther},
    {TKind::Building, 4, 'Q', kDecree3of2008, kRoofOther},
    {TKind::Building, 4, 'K', kPrinciples1Jan2010, kRoofOther},
    // Kitchens of J and K change with 364/2010; a regime keeps the older text.
    {TKind::Building, 22, 'J', kDecree460of2009, kKitchenOld},
    {TKind::Building, 22, 'K', kDecree178of1994, kKitchenOld},
    {TKind::Building, 22, 'J', kDecree364of2010, kKitchenNew},
    {TKind::Building, 22, 'K', kDecree53of2016, kKitchenNew},
    {TKind::Building, 22, 'J', kPrinciples1Jan2010, kKitchenOld},
    {TKind::Building, 22, 'K', kProcedures1Apr2010, kKitchenOld},
    {TKind::Building, 22, 'A', kDecree441of2013, "Běžné sporáky a varné jednotky velkokuchyní - elektrické a plynové"},
    {TKind::Building, 22, 'M', kDecree441of2013, "Neuvažuje se"},
    // Windows of A: five wordings.
    {TKind::Building, 13, 'A', kDecree295of1995, "Jakákoliv zdvojená kromě plastových, dřevěná dvojitá špaletová"},
    {TKind::Building, 13, 'A', kDecree640of2004, "Jakákoliv zdvojená kromě plastových, dřevěná dvojitá špaletová"},
    {TKind::Building, 13, 'A', kDecree178of1994, "Jakákoliv zdvojená a dvojitá dřevěná špaletová a kovová"},
    {TKind::Building, 13, 'A', kDecree617of2006, "Jakákoliv zdvojená, dřevěná dvojitá špaletová"},
    {TKind::Building, 13, 'L', kDecree76of2007, "Jakákoliv zdvojená, dřevěná dvojitá špaletová"},
    {TKind::Building, 13, 'A', kDecree3of2008, "Zdvojená, dvojitá špaletová"},
    {TKind::Building, 13, 'A', kDecree53of2016, "Zdvojená, dvojitá špaletová"},
    {TKind::Building, 13, 'A', kPrinciples30Jan2009, "Jakákoliv zdvojená kromě plastových, dvojitá špaletová dřevěná"},
    {TKind::Building, 13, 'M', kDecree76of2007, "Jednoduchá dřevěná nebo kovová"},
    {TKind::Building, 13, 'Z', kDecree3of2008, "Jednoduchá nebo kovová"},
    {TKind::Building, 13, 'R', kPrinciples1May2008, "Jednoduchá dřevěná nebo ocelová"},
    // Stairs and doors.
    {TKind::Building, 10, 'A', kDecree178of1994,
     "Jakékoliv kostrukce kromě dřevěných s povrchem z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {TKind::Building, 10, 'K', kDecree611of1992,
     "Jakékoliv kostrukce kromě dřevěné s povrchem stupňů z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {TKind::Building, 10, 'L', kDecree178of1994,
     "Jakékoliv kostrukce kromě dřevěných s povrchem z cementového potěru, teracem, běžné keramické dlažby, PVC"},
    {TKind::Building, 10, 'Z', kPrinciples14Feb2008,
     "Jakékoliv kostrukce kromě dřevěné s povrchem stupňů z cementového potěru, teracem, běžné keramické dlažby, PVC"},
    {TKind::Building, 11, 'B', kDecree178of1994, "Hladké plné nebo prosklené, běžné provedení, dýhované"},
    {TKind::Building, 11, 'B', kDecree295of1995, "Hladké plné nebo prosklené, běžné provedení, dýhované, náplňové"},
    {TKind::Building, 11, 'N', kDecree611of1992, "Hladké plné nebo prosklené, kovové, běžné provedení"},
    {TKind::Building, 11, 'N', kPrinciples14Feb2008, "Hladké plné nebo prosklené, kovové, běžné provedení, náplňové"},
    {TKind::Building, 18, 'C', kDecree178of1994, "Ocelové trubky, rozvod studené a teplé vody"},
    {TKind::Building, 18, 'P', kDecree345of2015, "Ocelové trubky a plastové, rozvod pouze studené vody"},
    {TKind::Building, 18, 'S', kDecree178of1994, "Bez rozvodu vody"},
    // Texts of several lines.
    {TKind::Building, 2, 'A', kDecree441of2013,
     "- Zděné z plných cihel min. tl. 45 cm, dtto z cihel či jiných materiálů v menších tloušťkách odpovídajících z "
     "hlediska tepelně technických parametrů cihelné zdi z plných cihel v tl. 45 cm\r\n- Sendvičové v různých "
     "skladbách vrstev s tepelnou izolací o min. tloušťce 24 cm, dvou- i vícevrstvé odpovídající technickým parametrům "
     "zdi z plných cihel v tl. 45 cm, montované i monolitické samonosné, nenosné v kombinaci se sloupy a tyčovými "
     "prvky, montované, monolitické\r\n- Sendvičové dřevěné s tepelně izolační vložkou, min. tloušťka 12 cm "
     "odpovídající tepelně technickým parametrům zdi z plných cihel v tl. 45 cm, odolné plísni a vyhovující "
     "hygienickým normám"},
    {TKind::Building, 2, 'R', kDecree441of2013,
     "- Zděné, z různých materiálů min. tl. 29 cm\r\n- Betonové, železobetonové - montované, monolitické, min. tl. 29 "
     "cm s tepelně izolační vložkou\r\n- Sendvičové v různých skladbách vrstev a materiálů, nosné i nenosné - "
     "kombinované se sloupy a tyčovými prvky, min. tl. 29 cm, montované, monolitické\r\n-Dtto dřevěné min. tl. 10 cm"},
    {TKind::Building, 2, 'N', kDecree441of2013,
     "Zděné tl. min. 29 cm vč. z prostého betonu; železobetonové monolitické i montované (tyčové a plošné), kovové "
     "tyčové, nenosný plášť zděný nebo montovaný železobetonový"},
    {TKind::Building, 23, 'K', kDecree441of2013,
     "Umyvadla, vany nebo sprchové kouty běžného provedení\r\nWC splachovací s pisoáry s umývátky, bez umývátek "
     "běžného provedení"},
    {TKind::Building, 23, 'L', kDecree441of2013,
     "Umyvadla\r\nWC splachovací bez umývátek, popř. pisoáry v malém rozsahu"},
    {TKind::Building, 5, 'N', kDecree441of2013, kRoofCovering},
    {TKind::Building, 5, 'O', kDecree441of2013,
     "Jakákoliv pálená, u tašek obyčejných hladkých a rýhovaných ve dvou vrstvách, betonové tašky novodobé, "
     "pozinkovaný "
     "nebo hliníkový plech, osinkocementové šablony, asfaltové šindele, živičná svařovaná vícevrstvá.\r\nKromě "
     "uvedených též vlnité osinkocementové desky a běžná živičná svařovaná"},
    // Letters by element.
    {TKind::Building, 7, 'D', kDecree441of2013,
     "Dvouvrstvé vápenné omítky, běžné, standardní podhledy a obklady stěn včetně akustických, tepelných a "
     "dekorativních (např. dřevěné nebo na bázi dřevní hmoty apod.), novodobé nástřiky"},
    {TKind::Building, 7, 'E', kDecree441of2013,
     "Dvouvrstvé vápenné omítky, běžné - standardní obklady, úpravy podhledů z obkladového materiálu neplnící "
     "akustickou, tepelně izolační a estetickou funkci (dřevo, hmoty na bázi dřevní hmoty apod.), novodobé nástřiky"},
    {TKind::Building, 8, 'L', kDecree441of2013,
     "Vápenné jednovrstvé omítky, popř. dvouvrstvé, břízolitové; nástřiky na bázi umělých hmot, běžné obklady "
     "dřevěné, keramické nebo osinkocementové, spárované zdivo"},
    {TKind::Building, 15, 'P', kDecree441of2013, "Temperování lokálními topidly"},
    {TKind::Building, 15, 'O', kDecree441of2013, "Bez temperování"},
    {TKind::Building, 16, 'R', kDecree441of2013, "Světelná a třífázová"},
    {TKind::Building, 16, 'Z', kDecree441of2013, "Světelná"},
    {TKind::Building, 20, 'K', kDecree441of2013, "Rozvod zemního plynu nebo svítiplynu"},
    {TKind::Building, 20, 'L', kDecree441of2013, "Neuvažuje se"},
    {TKind::Building, 25, 'A', kDecree441of2013,
     "Vestavěné skříně, běžné digestoře, domácí telefon, rozvod veřejného telefonu, odvětrávání prostor malými "
     "jednotlivými ventilátory, požární hydranty, rozvody antén pod omítkou a v lištách, okenice a mříže"},
    {TKind::Building, 26, 'J', kDecree441of2013, "Instalační šachty, koupelna, WC"},
    {TKind::Building, 26, 'A', kDecree441of2013, "Neuvažují se"},
    // A building without a type, or with a letter that no row names.
    {TKind::Building, 2, 'Q', kDecree441of2013, kNone},
    {TKind::Building, 2, '?', kDecree441of2013, kNone},
    {TKind::Building, 17, 'Q', kDecree441of2013, "Ano"},
    {TKind::Building, 17, '?', kDecree178of1994, "Ano"},
    {TKind::Building, 5, 'T', kDecree441of2013, kRoofCovering},
    {TKind::Building, 26, '?', kDecree441of2013, "Neuvažují se"},
    {TKind::Building, 3, 'a', kDecree441of2013, kNone},
    {TKind::Building, 17, 'a', kDecree441of2013, "Ano"},
    {TKind::Building, 9, '7', kDecree441of2013, kNone},
    {TKind::Building, 0, 'A', kDecree441of2013, kNone},
    {TKind::Building, 27, 'A', kDecree441of2013, kNone},
    {TKind::Building, -1, 'A', kDecree441of2013, kNone},
};

// Letter and decree act together here. For element 12, 'A' expects "Kovová" under 178/1994 and the
// longer text under 295/1995, while 'E' has the longer text already under 178/1994. Halls end at
// element 25, so element 26 with 'J' expects no description although the same pair is described
// for a building.
const TCase kHallCases[] = {
    {TKind::Hall, 1, 'A', kDecree178of1994,
     "Běžné betonové, železobetonové popř. z prokládaného betonu (patky, pasy, desky) s izolací proti zemní vlhkosti"},
    {TKind::Hall, 1, '?', kPrinciples14Feb2008,
     "Běžné betonové, železobetonové popř. z prokládaného betonu (patky, pasy, desky) s izolací proti zemní vlhkosti "
     "(u podsklepených objektů i svislé)"},
    // Letters that only "other" rows name.
    {TKind::Hall, 3, 'N', kDecree441of2013, "Jakékoliv běžného provedení"},
    {TKind::Hall, 2, 'N', kDecree441of2013, kNone},
    {TKind::Hall, 3, 'E', kDecree441of2013, "Jakékoliv běžného provedení"},
    {TKind::Hall, 3, 'D', kDecree441of2013, "Jakékoliv stropy s podhledem rovným i členitým, kromě spalných"},
    {TKind::Hall, 6, '?', kDecree441of2013, "Žlaby a svody z pozinkovaného plechu"},
    {TKind::Hall, 2, 'M', kDecree441of2013,
     "Zděné tl. min. 29 cm vč. z prostého betonu, železobetonové monolitické a montované (tyčové a plošné), kovové "
     "tyčové se zděným nebo montovaným železobetonovým pláštěm"},
    {TKind::Hall, 5, 'L', kDecree441of2013,
     "Jakákoliv pálená, u tašek obyčejných hladkých a rýhovaných ve dvou vrstvách, betonové tašky novodobé, "
     "pozinkovaný "
     "nebo hliníkový plech, osinkocementové šablony, asfaltové šindele, živičná svařovaná vícevrstvá. Kromě uvedených "
     "též vlnité osinkocementové desky a běžná živičná svařovaná"},
    {TKind::Hall, 5, 'M', kDecree441of2013, kRoofCovering},
    {TKind::Hall, 5, 'N', kDecree441of2013, kNone},
    {TKind::Hall, 8, 'K', kDecree441of2013,
     "Vápenné jednovrstvé hladké nebo dvouvrstvé omítky, stříkaný břízolit, nástřiky na bázi uměléch hmot"},
    // Ceramic tiles change with 364/2010; a regime keeps the older text.
    {TKind::Hall, 9, 'A', kDecree460of2009, "Běžný obklad záchodů, umýváren, popř. koupelen a kuchyní"},
    {TKind::Hall, 9, 'D', kDecree364of2010, "Běžný keramický obklad záchodů, umýváren, popř. koupelen a kuchyní"},
    {TKind::Hall, 9, 'B', kPrinciples1Jan2010, "Běžný obklad záchodů, umýváren, popř. koupelen a kuchyní"},
    {TKind::Hall, 9, 'E', kDecree364of2010, "Neuvažují se"},
    {TKind::Hall, 10, '?', kDecree178of1994,
     "Jakékoliv konstrukce kromě dřevěné s povrchem z cementového potěru, teraco, běžná keramická dlažba, PVC"},
    {TKind::Hall, 10, 'J', kDecree295of1995,
     "Jakékoliv konstrukce kromě dřevěné s povrchem stupňů z cementového potěru, teraco, běžná keramická dlažba, PVC"},
    {TKind::Hall, 10, 'C', kDecree611of1992,
     "Jakékoliv konstrukce kromě dřevěné s povrchem z tvrdého dřeva, teracovým, keramickým, PVC, textilním"},
    {TKind::Hall, 12, 'A', kDecree178of1994, "Kovová"},
    {TKind::Hall, 12, 'A', kDecree295of1995, "Kovová, dřevěná truhlářsky zpracovaná"},
    {TKind::Hall, 12, 'E', kDecree178of1994, "Kovová, dřevěná truhlářsky zpracovaná"},
    {TKind::Hall, 13, 'A', kDecree640of2004, "Jakákoliv zdvojená kromě plastových, dvojitá špaletová dřevěná"},
    {TKind::Hall, 13, 'B', kDecree178of1994, "Jakákoliv zdvojená a dvojitá špaletová"},
    {TKind::Hall, 13, 'C', kDecree617of2006, "Zdvojená, dvojitá špaletová"},
    {TKind::Hall, 13, 'D', kPrinciples14Feb2008, "Zdvojená, dvojitá špaletová"},
    {TKind::Hall, 13, 'E', kDecree178of1994, "Jednoduchá dřevěná nebo ocelová"},
    {TKind::Hall, 13, 'M', kDecree640of2004, "Jednoduchá dřevěná nebo ocelová"},
    {TKind::Hall, 13, '?', kDecree3of2008, "Jednoduchá nebo ocelová"},
    {TKind::Hall, 13, 'K', kPrinciples1Jan2010, "Jednoduchá nebo ocelová"},
    {TKind::Hall, 15, 'A', kDecree178of1994, "Jakékoliv ústřední nebo dálkové; akumulačními nebo plynovými kamny"},
    {TKind::Hall, 15, 'D', kDecree441of2013,
     "Jakékoliv ústřední nebo dálkové; akumulačními nebo plynovými kamny, elektrická přímotopná tělesa"},
    {TKind::Hall, 15, 'I', kDecree441of2013, "Temperování lokálními topidly"},
    {TKind::Hall, 15, 'L', kDecree441of2013, "Bez temperování"},
    {TKind::Hall, 15, 'N', kDecree441of2013, kNone},
    {TKind::Hall, 22, 'C', kDecree441of2013, "Běžné sporáky a varné jednotky velkokuchyní plynové nebo elektrické"},
    {TKind::Hall, 22, 'A', kDecree441of2013, "Neuvažuje se"},
    {TKind::Hall, 25, 'Z', kDecree441of2013,
     "Rozvody domácího a veřejného telefonu, odvětrání některých prostor malými jednotlivými ventilátory, požární "
     "hydranty, okenice, mříže"},
    {TKind::Hall, 26, 'J', kDecree441of2013, kNone},
};

// The variant holds two choices, the structure times four plus the reduced house type, so the
// structure is the variant divided by four without remainder. That is why rows come in neighbours:
// for element 2, variant 7 is structure 1 and 8 is structure 2, and for element 7 the text changes
// between 11 (structure 2) and 12 (structure 3). The window rows of element 13 vary the decree as
// well and show that both decide the wording.
const TCase kFamilyHouseCases[] = {
    {TKind::FamilyHouse, 1, 0, kDecree178of1994, "Běžné zakládání s izolací"},
    {TKind::FamilyHouse, 1, 20, kDecree611of1992, "Běžné zakládání s izolací (u podsklepených objektů i svislé)"},
    {TKind::FamilyHouse, 1, 15, kPrinciples14Feb2008, "Běžné zakládání s izolací (u podsklepených objektů i svislé)"},
    // The structure part of the variant.
    {TKind::FamilyHouse, 2, 7, kDecree441of2013,
     "Zdivo s tepelnou izolační schopností klasického cihelného zdiva z plných cihel tloušťky 45 cm, monolitický "
     "železobeton s tepelnou izolací, jakékoliv výplňové zdivo"},
    {TKind::FamilyHouse, 2, 8, kDecree441of2013,
     "Montovaný (prefa železobeton) s tepelnou izolací, jakékoliv výplňové zdivo"},
    {TKind::FamilyHouse, 2, 15, kDecree441of2013, "Montované panely na bázi dřevní hmoty s tepelnou izolací"},
    {TKind::FamilyHouse, 7, 11, kDecree441of2013, "Vápenné štukové"},
    {TKind::FamilyHouse, 7, 12, kDecree441of2013, "Malby, tapety"},
    {TKind::FamilyHouse, 7, 15, kDecree178of1994, "Malby, tapety"},
    {TKind::FamilyHouse, 8, 13, kDecree441of2013, "Nátěry, nástřiky, popřípadně omítky na pletivo"},
    // Variants from 16 on only where every variant is described.
    {TKind::FamilyHouse, 7, 16, kDecree441of2013, kNone},
    {TKind::FamilyHouse, 7, -1, kDecree441of2013, kNone},
    {TKind::FamilyHouse, 3, 16, kDecree441of2013, "Jakékoliv s rovným podhledem"},
    {TKind::FamilyHouse, 3, -1, kDecree441of2013, "Jakékoliv s rovným podhledem"},
    // Windows.
    {TKind::FamilyHouse, 13, 0, kDecree640of2004, "Dřevěná dvojitá špaletová nebo zdvojená"},
    {TKind::FamilyHouse, 13, 3, kDecree611of1992, "Dřevěná dvojitá špaletová nebo zdvojená"},
    {TKind::FamilyHouse, 13, 4, kDecree178of1994, "Dvojitá špaletová nebo zdvojená"},
    {TKind::FamilyHouse, 13, 11, kDecree3of2008, "Dvojitá špaletová nebo zdvojená"},
    {TKind::FamilyHouse, 13, 11, kDecree53of2016, "Dvojitá špaletová nebo zdvojená"},
    {TKind::FamilyHouse, 13, 0, kDecree617of2006, "Dřevěná dvojitá špaletová nebo zdvojená, plastová"},
    {TKind::FamilyHouse, 13, 0, kDecree76of2007, "Dřevěná dvojitá špaletová nebo zdvojená, plastová"},
    {TKind::FamilyHouse, 13, 0, kPrinciples1Jan2010, "Dřevěná dvojitá špaletová zdvojená"},
    {TKind::FamilyHouse, 13, 12, kDecree640of2004, "Dřevěná zdvojená"},
    {TKind::FamilyHouse, 13, 12, kPrinciples1Jan2010, "Dřevěná zdvojená"},
    {TKind::FamilyHouse, 13, 13, kDecree178of1994, "Zdvojená"},
    {TKind::FamilyHouse, 13, 14, kDecree456of2008, "Zdvojená"},
    {TKind::FamilyHouse, 13, 15, kDecree617of2006, "Dřevěná zdvojená, plastová"},
    {TKind::FamilyHouse, 13, 16, kDecree441of2013, kNone},
    // Floors and heating.
    {TKind::FamilyHouse, 14, 0, kDecree325of2002, "PVC, vlýsky, textilní krytiny"},
    {TKind::FamilyHouse, 14, 0, kDecree540of2002, "PVC, vlýsky, textilní krytiny, dřevěné-palubkové"},
    {TKind::FamilyHouse, 14, 30, kPrinciples14Feb2008, "PVC, vlýsky, textilní krytiny, dřevěné-palubkové"},
    {TKind::FamilyHouse, 15, 11, kDecree441of2013, "Keramické dlažby, PVC, teraco"},
    {TKind::FamilyHouse, 15, 12, kDecree441of2013, "Keramické dlažby, PVC"},
    {TKind::FamilyHouse, 16, 0, kDecree640of2004, "Ústřední s kotlem na tuhá paliva"},
    {TKind::FamilyHouse, 16, 0, kPrinciples1May2008, "Ústřední s kotlem na tuhá paliva"},
    {TKind::FamilyHouse, 16, 0, kDecree617of2006, "Ústřední s kotlem na tuhá paliva, plyn nebo elektrickou energii"},
    {TKind::FamilyHouse, 20, 0, kDecree178of1994, "Bojler"},
    {TKind::FamilyHouse, 20, 0, kDecree295of1995, "Bojler, karma"},
    {TKind::FamilyHouse, 20, 0, kPrinciples14Feb2008, "Bojler, karma"},
    {TKind::FamilyHouse, 26, 9, kDecree441of2013,
     "Krb, digestoř, vestavěné skříně, rozvod domácího a veřejného telefonu, odvětrání prostorů ventilátory, rozvod "
     "antén pod omítkou, okenice, mříže"},
    {TKind::FamilyHouse, 27, 0, kDecree441of2013, kNone},
};

// The variant is the structure times two plus the roof, so even and odd numbers separate the two
// roofs: for element 9, variant 2 has stairs under 279/1997 while variant 1 has none under
// 173/2000. Variant 10 lies just past the table. Element 2 still has a text for it, element 9 does
// not, and element 22 has one under 178/1994 but none under 279/1997.
const TCase kRecreationCases[] = {
    {TKind::Recreation, 1, 7, kDecree441of2013, "Izolované"},
    {TKind::Recreation, 1, 8, kDecree441of2013, "Neizolované"},
    {TKind::Recreation, 2, 10, kDecree441of2013,
     "Typ I - jakákoliv zděná, betonová, do výšky 1 m\r\nTyp II - neuvažuje se"},
    {TKind::Recreation, 3, 2, kDecree178of1994, "Dřevěné - srubové"},
    {TKind::Recreation, 3, 3, kDecree295of1995, "Dřevěné - srubové, tloušťky 16 cm"},
    {TKind::Recreation, 3, 3, kPrinciples14Feb2008, "Dřevěné - srubové, tloušťky 16 cm"},
    {TKind::Recreation, 6, 7, kDecree178of1994, "Plechová pozinkovaná, osinkocementová, svařované pásy"},
    {TKind::Recreation, 6, 0, kDecree441of2013, "Plechová pozinkovaná, osinkocementová, asfaltové svařované pásy"},
    {TKind::Recreation, 6, 9, kDecree178of1994, "Plechová, asfaltové pásy"},
    // Stairs: 178/1994 and 295/1995, and the variants without an attic by era.
    {TKind::Recreation, 9, 0, kDecree178of1994, "Jakékoliv dřevěné"},
    {TKind::Recreation, 9, 6, kDecree295of1995, "Jakékoliv dřevěné"},
    {TKind::Recreation, 9, 2, kDecree279of1997, "Jakékoliv kromě žebříkového"},
    {TKind::Recreation, 9, 4, kPrinciples14Feb2008, "Jakékoliv kromě žebříkového"},
    {TKind::Recreation, 9, 1, kDecree173of2000, "Není"},
    {TKind::Recreation, 9, 3, kDecree178of1994, "Není"},
    {TKind::Recreation, 9, 5, kDecree338of2001, "Jakékoliv kromě žebříkového"},
    {TKind::Recreation, 9, 1, kPrinciples1Jan2010, "Jakékoliv kromě žebříkového"},
    {TKind::Recreation, 9, 7, kDecree441of2013, "Není"},
    {TKind::Recreation, 9, 10, kDecree441of2013, kNone},
    // Windows: 3/2008 drops the wood; a regime keeps it.
    {TKind::Recreation, 11, 0, kDecree76of2007, "Dřevěná zdvojená"},
    {TKind::Recreation, 11, 6, kDecree3of2008, "Zdvojená"},
    {TKind::Recreation, 11, 7, kPrinciples30Jan2009, "Dřevěná zdvojená"},
    {TKind::Recreation, 11, 2, kDecree178of1994, "Dřevěná jednoduchá"},
    {TKind::Recreation, 11, 5, kDecree53of2016, "Jednoduchá"},
    {TKind::Recreation, 11, 8, kPrinciples30Jan2009, "Jednoduchá"},
    {TKind::Recreation, 12, 9, kDecree178of1994, "PVC, lino, palubky, prkna, dřevotříska"},
    {TKind::Recreation, 12, 0, kPrinciples1May2008, "PVC, lino, palubky, prkna, dřevotříska, keramická dlažba"},
    {TKind::Recreation, 18, 6, kDecree441of2013, "Z kuchyně, WC, umyvadlo"},
    {TKind::Recreation, 18, 7, kDecree441of2013, "Z kuchyně"},
    {TKind::Recreation, 19, 7, kDecree441of2013, "Splachovací i suchý"},
    // Other equipment, by era and variant.
    {TKind::Recreation, 22, 10, kDecree178of1994, "Krb, mříže"},
    {TKind::Recreation, 22, 0, kDecree611of1992, "Krb, mříže, vestavěné skříně"},
    {TKind::Recreation, 22, 9, kDecree295of1995, "Krb, mříže, vestavěné skříně"},
    {TKind::Recreation, 22, 1, kDecree279of1997, "Krb, mříže, vestavěné skříně, kuchyňský sporák"},
    {TKind::Recreation, 22, 2, kPrinciples14Feb2008, "Krb, mříže, vestavěné skříně, uhelný sporák"},
    {TKind::Recreation, 22, 10, kDecree279of1997, kNone},
    {TKind::Recreation, 23, 0, kDecree441of2013, kNone},
};

// Both kinds share one table, since the kind stands in the row. The rows use a single decree
// because the texts of these kinds do not change with it, which a separate test checks against
// every register id.
const TCase kGarageAndMinorCases[] = {
    // A garage of metal walls whose roof allows an attic.
    {TKind::Garage, 2, 2, kDecree441of2013, kNone},
    {TKind::Garage, 4, 2, kDecree441of2013, kNone},
    {TKind::Garage, 3, 2, kDecree441of2013, "Neuvažuje se (funkci plní krov)"},
    {TKind::Garage, 2, 0, kDecree441of2013, "Zděné, betonové tl. 15-20 cm"},
    {TKind::Garage, 2, 1, kDecree441of2013, "Zděné, betonové tl. 15-30 cm"},
    {TKind::Garage, 2, 3, kDecree441of2013, "Kovová kostra opláštěná plechem"},
    {TKind::Garage, 4, 0, kDecree441of2013, "Jakýkoliv umožňující zřízení podkroví"},
    {TKind::Garage, 4, 3, kDecree441of2013, "Jakýkoliv kovový bez podkroví"},
    {TKind::Garage, 10, 1, kDecree441of2013, "Jakákoliv standardní, roleta"},
    {TKind::Garage, 12, 3, kDecree441of2013, "Neuvažuje se"},
    {TKind::Garage, 1, 4, kDecree441of2013, kNone},
    {TKind::Garage, 13, 0, kDecree441of2013, kNone},
    {TKind::MinorBuilding, 1, 6, kDecree441of2013, "Základové pásy a patky"},
    {TKind::MinorBuilding, 1, 7, kDecree441of2013, "Základové patky"},
    {TKind::MinorBuilding, 2, 2, kDecree441of2013, "Oboustanně obíjené, zdivo tl. do 15 cm"},
    {TKind::MinorBuilding, 3, 5, kDecree441of2013, "Dřevéné, popř. kovové"},
    {TKind::MinorBuilding, 4, 6, kDecree441of2013, kNone},
    {TKind::MinorBuilding, 4, 7, kDecree441of2013, "Jakýkoliv bez podkroví"},
    {TKind::MinorBuilding, 8, 6, kDecree441of2013, "Neuvažuje se"},
    {TKind::MinorBuilding, 12, 6, kDecree441of2013, "Neuvažuje se"},
    {TKind::MinorBuilding, 12, 3, kDecree441of2013, "Světelná, popř. motorová"},
    {TKind::MinorBuilding, 1, 8, kDecree441of2013, kNone},
};

// Takes the fixture's own document by reference, because the decree has to be set on the state the
// lookups read. The span accepts tables of different lengths without a separate row count.
void CheckCases(TDocumentState &Document, std::span<const TCase> Cases) {
  for (const TCase &c : Cases) {
    // Set for every row, even if the previous row used the same decree. Rows therefore do not
    // depend on their order and can be added or moved freely.
    Document.Decree(c.Decree);
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all differing rows. A
    // letter appears in the failure message as its code, for example 'J' as 74.
    EXPECT_EQ(Describe(c.Kind, c.Element, c.Variant), c.Expected)
        << KindName(c.Kind) << ", element " << c.Element << ", variant " << c.Variant << ", decree " << c.Decree;
  }
}

// One test per table, so the name of a failed test already tells which kind to look at. A new
// table needs its own line here, otherwise nothing runs it.
TEST_F(StandardsTest, BuildingWordingsFollowLetterAndDecree) { CheckCases(Document, kBuildingCases); }
TEST_F(StandardsTest, HallWordingsFollowLetterAndDecree) { CheckCases(Document, kHallCases); }
TEST_F(StandardsTest, FamilyHouseWordingsFollowVariantAndDecree) { CheckCases(Document, kFamilyHouseCases); }
TEST_F(StandardsTest, RecreationWordingsFollowVariantAndDecree) { CheckCases(Document, kRecreationCases); }
TEST_F(StandardsTest, GarageAndMinorBuildingWordingsFollowVariant) { CheckCases(Document, kGarageAndMinorCases); }

// ---------------------------------------------------------------- which elements are described

// For every decree and regime: which elements of a variant have a
// description. Gaps between the decree conditions of an element show as a
// missing description; rows that hold at once stop the lookup's assertion.
struct TCoverage {
  TKind Kind;
  // Character codes or plain numbers, as in TCase. The variants of one row share the same
  // described elements; a variant with a different set needs a row of its own.
  std::vector<int> Variants;
  // The highest element number of the kind. The test also asks for numbers 0 and LastElement + 1
  // and expects no description for either.
  int LastElement;
  // Elements between 1 and LastElement that have no text for these variants under any decree. An
  // empty set means that the whole range is described.
  std::set<int> Undescribed;
};

// Turns a string into one variant per character, so "ABC" gives 65, 66 and 67, the same values
// that character constants give in the case tables.
std::vector<int> Letters(const char *Set) {
  std::vector<int> v;
  // Stops at the terminating zero, so an empty string gives no variants and its coverage row would
  // check nothing.
  for (const char *p = Set; *p; ++p)
    v.push_back(*p);
  return v;
}

// Both ends are included: Numbers(0, 15) gives sixteen variants. If First is greater than Last the
// result is empty.
std::vector<int> Numbers(int First, int Last) {
  std::vector<int> v;
  for (int i = First; i <= Last; ++i)
    v.push_back(i);
  return v;
}

// Marks variants that no row describes at all, such as garage variant 4.
std::set<int> EveryElement(int Last) {
  // Kept in a named vector because the two iterators below must belong to the same object. Two
  // separate calls of Numbers would give iterators of two different vectors.
  const std::vector<int> v = Numbers(1, Last);
  return {v.begin(), v.end()};
}

// Checks only whether a text exists; the wording is left to the case tables. It needs every
// register id because a gap between two decree conditions shows only under the decree that falls
// into it.
TEST_F(StandardsTest, EveryDecreeDescribesTheElementsOfEachVariant) {
  // The sets hold under every decree and regime. Building letters outside the described types keep
  // only elements 1, 4, 5, 17 and 26, the numbers left out of their set. Recreation buildings stop
  // at variant 9 here, because element 22 depends on the decree beyond it and one fixed set could
  // not express that; the next test covers those variants.
  const std::vector<TCoverage> coverage = {
      {TKind::Building, Letters("ABCDEFGHIJKLMNOPRSZ"), 26, {}},
      {TKind::Building, Letters("QTUVWXY?a1"), 26, {2,  3,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 18, 19, 20, 21, 22, 23, 24, 25}},
      {TKind::Hall, Letters("ABCDEFGHIJKLM"), 25, {}},
      {TKind::Hall, Letters("NOPQRSZ?"), 25, {2, 5, 7, 8, 15, 16, 18, 19, 21, 23}},
      {TKind::FamilyHouse, Numbers(0, 15), 26, {}},
      {TKind::FamilyHouse, {16, 17, 30, 31, 100, -1}, 26, {2, 7, 8, 12, 13, 15}},
      {TKind::Recreation, Numbers(0, 9), 22, {}},
      {TKind::Garage, {0, 1, 3}, 12, {}},
      {TKind::Garage, {2}, 12, {2, 4}},
      {TKind::Garage, {4, 5, -1}, 12, EveryElement(12)},
      {TKind::MinorBuilding, {0, 1, 2, 3, 4, 5, 7}, 12, {}},
      {TKind::MinorBuilding, {6}, 12, {4}},
      {TKind::MinorBuilding, {8, -1}, 12, EveryElement(12)},
  };
  for (int decree : AllRegisterIds()) {
    // Must come before the inner loops, since each Describe call inside them answers for the
    // decree that is set at that moment.
    Document.Decree(decree);
    for (const TCoverage &c : coverage)
      for (int variant : c.Variants)
        for (int element = 0; element <= c.LastElement + 1; ++element) {
          // The range test keeps elements 0 and LastElement + 1 undescribed without listing them
          // in each set. For garage variant 2 this gives false for 0, 2, 4 and 13 and true for the
          // other numbers from 1 to 12.
          const bool described = element >= 1 && element <= c.LastElement && !c.Undescribed.contains(element);
          // The left side becomes a bool, so a failure shows only true or false. The message has
          // to carry the kind, the element, the variant and the decree needed to repeat the
          // lookup.
          EXPECT_EQ(Describe(c.Kind, element, variant) != kNone, described)
              << KindName(c.Kind) << ", element " << element << ", variant " << variant << ", decree " << decree;
        }
  }
}

// Recreation variants beyond the table keep only the rows for every
// variant; element 22 has such rows up to 295/1995 only.
TEST_F(StandardsTest, RecreationVariantBeyondTheTableKeepsTheRowsForEveryVariant) {
  for (int decree : AllRegisterIds()) {
    Document.Decree(decree);
    // Compares register ids as numbers, not years. It relies on the ids of the decrees before
    // 295/1995 being smaller and those of later decrees and of the regimes being larger, so a new
    // id must keep that order.
    const bool early = decree == kDecree295of1995 || decree < kDecree295of1995;
    for (int element = 1; element <= 22; ++element) {
      // Elements 2, 12, 13 and 20 have a text for any variant under every decree. Element 22 joins
      // them only in the early period: variant 10 has a text under 178/1994 and none under
      // 279/1997.
      const bool described =
          element == 2 || element == 12 || element == 13 || element == 20 || (element == 22 && early);
      // Variant 10 is the first number after the table's 0 to 9, 11 the next, and -1 lies below
      // the range, so both sides of the table are tried.
      for (int variant : {10, 11, -1})
        EXPECT_EQ(Describe(TKind::Recreation, element, variant) != kNone, described)
            << "element " << element << ", variant " << variant << ", decree " << decree;
    }
  }
}

// Records the texts under one decree and compares them with those under every register id. It
// proves only that the texts stay the same; the case table proves that they are the expected ones.
TEST_F(StandardsTest, GarageAndMinorBuildingDescriptionsDoNotDependOnTheDecree) {
  std::vector<std::string> reference;
  // The choice of decree does not affect the result if the texts are independent of it. It must be
  // set before the recording loop, which reads it with each call.
  Document.Decree(kDecree53of2016);
  // Stores 2 kinds times 8 variants times 12 elements, 192 texts, in nesting order and without a
  // key. Garage variants 4 to 7 lie outside its table and are recorded with the "no description"
  // text, so they are compared as well.
  for (TKind kind : {TKind::Garage, TKind::MinorBuilding})
    for (int variant = 0; variant <= 7; ++variant)
      for (int element = 1; element <= 12; ++element)
        reference.push_back(Describe(kind, element, variant));
  for (int decree : AllRegisterIds()) {
    Document.Decree(decree);
    // The position in the recorded list starts again for each decree and advances once per
    // comparison. The three loops below must keep the nesting and bounds of the recording loops,
    // otherwise texts of different elements would be compared or the index would run past the end.
    std::size_t i = 0;
    for (TKind kind : {TKind::Garage, TKind::MinorBuilding})
      for (int variant = 0; variant <= 7; ++variant)
        for (int element = 1; element <= 12; ++element)
          EXPECT_EQ(Describe(kind, element, variant), reference[i++])
              << KindName(kind) << ", element " << element << ", variant " << variant << ", decree " << decree;
  }
}

// ---------------------------------------------------------------- variants from the windows' combos

TEST(StandardVariants, FormedFromTheCombos) {
  // The type letter is the first character of the combo text, in upper case, so "k - budovy" gives
  // 'K'. The description lookups tell cases apart, which makes the conversion necessary.
  EXPECT_EQ(TypeLetterOfUse(QStringLiteral("J - budovy pro bydlení")), QChar(u'J'));
  EXPECT_EQ(TypeLetterOfUse(QStringLiteral("k - budovy")), QChar(u'K'));
  // An empty text has no first character and gives '?', the same letter the case tables use for a
  // building without a type. Such a building still gets the texts that hold for every letter.
  EXPECT_EQ(TypeLetterOfUse(QString()), QChar(u'?'));
  // The first character is not checked to be a letter. A digit passes through, and the coverage
  // test shows that '1' then has only the texts common to all letters.
  EXPECT_EQ(TypeLetterOfUse(QStringLiteral("1 - jiné")), QChar(u'1'));

  struct TVariantCase {
    // The functions that form variants share one signature, so a pointer in the row lets a single
    // loop check them all.
    int (*Form)(int, int);
    // The index of the structure in each of the four functions. Second is the house type for
    // family houses and the roof for the others.
    int First;
    int Second;
    int Expected;
  };
  // Family houses use four numbers per structure: (1, 2) gives 4 + 0 = 4, (2, 3) gives 8 + 1 = 9
  // and (3, 5) gives 12 + 3 = 15. Recreation buildings use two per structure, so (4, 1) gives 8 +
  // 1 = 9. The largest results are the last variants, 15 and 9, that the coverage test treats as
  // fully described.
  const TVariantCase cases[] = {
      // Structure and family-house type (the types above 1 count two less).
      {FamilyHouseStandardVariant, 0, 0, 0},
      {FamilyHouseStandardVariant, 0, 1, 1},
      {FamilyHouseStandardVariant, 1, 2, 4},
      {FamilyHouseStandardVariant, 2, 3, 9},
      {FamilyHouseStandardVariant, 3, 5, 15},
      // Structure and roof.
      {RecreationBuildingStandardVariant, 0, 1, 1},
      {RecreationBuildingStandardVariant, 4, 1, 9},
      {GarageStandardVariant, 0, 0, 0},
      {GarageStandardVariant, 1, 1, 1},
      {GarageStandardVariant, 2, 0, 2},
      {GarageStandardVariant, 3, 1, 3},
      {GarageStandardVariant, 4, 0, 0},
      {MinorBuildingStandardVariant, 0, 1, 1},
      {MinorBuildingStandardVariant, 1, 0, 2},
      {MinorBuildingStandardVariant, 2, 0, 4},
      {MinorBuildingStandardVariant, 3, 1, 5},
      {MinorBuildingStandardVariant, 4, 0, 6},
      {MinorBuildingStandardVariant, 4, 1, 7},
      {MinorBuildingStandardVariant, 5, 1, 1},
  };
  // For garages, structures 2 and 3 add two to the roof, while 0, 1 and 4 add nothing, so (4, 0)
  // falls back to 0. For minor buildings, structures 2 and 3 share the pair 4 and 5, structure 4
  // gives 6 and 7, and structure 5 falls back to the first pair. Changing these numbers would make
  // the windows show the descriptions of another structure, since the lookups know the variant
  // only by its number.
  for (const TVariantCase &c : cases)
    EXPECT_EQ(c.Form(c.First, c.Second), c.Expected) << c.First << ", " << c.Second;
}

// ---------------------------------------------------------------- lifetimes

struct TLifetimeTable {
  // Used only in the failure message. The tables are told apart by Name and not by TKind, because
  // no lookup is chosen from it here.
  const char *Name;
  // Writes its result into the string passed in. The kinds with a lookup of their own plug in
  // directly; buildings and halls need the two small adapters below.
  void (*Lookup)(int, QString &);
  std::vector<const char *> Ranges; // element n at n - 1
};

// Buildings and halls share one lifetime lookup with a flag. The adapter fixes the flag so that
// the function fits the two-argument pointer of the table.
void BuildingLifetime(int Element, QString &Text) { BuildingElementLifetimeText(Element, false, Text); }
// With the hall flag the expected ranges of elements 1 to 25 are the same as for a building. The
// flag shows at element 26, which is "15-25" for a building and "?" for a hall.
void HallLifetime(int Element, QString &Text) { BuildingElementLifetimeText(Element, true, Text); }

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
// The order of the ranges is the element number, so inserting one in the middle shifts all that
// follow. An element may also have "?" as its listed range, as number 25 of the building does.
const std::vector<TLifetimeTable> &LifetimeTables() {
  static const std::vector<TLifetimeTable> tables = {
      {"building", BuildingLifetime, {"150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "50-80",
                                      "30-60",   "30-50",  "80-200", "50-80",  "30-50", "50-80", "15-80",
                                      "20-50",   "25-50",  "30-50",  "20-50",  "30-60", "20-50", "20-40",
                                      "15-30",   "30-60",  "30-50",  "?",      "15-25"}},
      {"hall", HallLifetime, {"150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "50-80", "30-60", "30-50",
                              "80-200",  "50-80",  "30-50",  "50-80",  "15-80", "20-50", "25-50", "30-50", "20-50",
                              "30-60",   "20-50",  "20-40",  "15-30",  "30-60", "30-50", "?"}},
      {"family house",
       FamilyHouseElementLifetimeText,
       {"150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "50-80", "30-60", "30-40",
        "30-50",   "80-200", "50-80",  "50-80",  "15-80", "15-80", "20-50", "25-50", "30-50",
        "20-50",   "20-40",  "20-50",  "30-60",  "15-30", "30-60", "30-60"}},
      {"recreation building",
       RecreationBuildingElementLifetimeText,
       {"150-200", "50-100", "80-200", "80-200", "70-150", "40-80", "30-80", "30-80", "80-200", "50-80", "50-80",
        "15-80",   "20-50",  "25-50",  "20-50",  "20-40",  "20-50", "30-60", "30-60", "10-30",  "30-60"}},
      {"minor building",
       MinorBuildingElementLifetimeText,
       {"150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "30-80", "80-200", "50-80", "50-80", "15-80",
        "25-50"}},
      {"garage",
       GarageElementLifetimeText,
       {"150-200", "80-200", "80-200", "70-150", "40-80", "30-80", "30-80", "50-80", "50-80", "30-50", "15-80",
        "25-50"}},
  };
  return tables;
}

TEST_F(StandardsTest, EveryElementHasTheLifetimeOfItsKind) {
  // Two decrees far apart and one regime stand for the register here. The expected ranges take no
  // account of the decree, so a lookup that began to depend on it would fail under at least one of
  // the differing ids tried.
  for (int decree : {kDecree178of1994, kDecree53of2016, kPrinciples14Feb2008}) {
    Document.Decree(decree);
    for (const TLifetimeTable &table : LifetimeTables()) {
      // The length of the list decides which elements have a range, and it can be shorter than the
      // list of descriptions. Family houses have 25 ranges but 26 described elements, so "?" is
      // expected for element 26.
      const int count = int(table.Ranges.size());
      // Goes from -1 to one past the last element, so a negative number, zero and the first number
      // after the list are checked together with the listed ones.
      for (int element = -1; element <= count + 1; ++element) {
        // Set afresh for each element. Otherwise a lookup that wrote nothing would keep the
        // previous text, and neighbours with equal ranges, such as elements 2 and 3, would hide
        // it.
        QString text = QStringLiteral("left over");
        table.Lookup(element, text);
        // The bounds are tested before the list is read, so the index element - 1 stays between 0
        // and count - 1. Building element 26 reads index 25 and expects "15-25"; element 27
        // expects "?" without touching the list.
        const std::string expected = element >= 1 && element <= count ? table.Ranges[std::size_t(element - 1)] : "?";
        EXPECT_EQ(text.toStdString(), expected) << table.Name << ", element " << element << ", decree " << decree;
      }
    }
  }
}

TEST(Lifetimes, RangeSplitsIntoTwoYears) {
  struct TSplit {
    const char *Range;
    int Min;
    int Max;
  };
  // Each side of the dash is converted separately and gives 0 if it is not a number: "x-12"
  // becomes 0 and 12, "30-" becomes 30 and 0. Texts without a dash, such as the "?" of the
  // lifetime lookups, give 0 for both years.
  const TSplit cases[] = {
      {"150-200", 150, 200}, {"15-25", 15, 25}, {"?", 0, 0}, {"", 0, 0}, {"x-12", 0, 12}, {"30-", 30, 0},
  };
  for (const TSplit &c : cases) {
    // Starts from a value that no case expects. A result of 0 then proves that the function wrote
    // it and did not merely leave the variable alone.
    int min = -7;
    int max = -7;
    SplitLifetimeRange(QString::fromUtf8(c.Range), min, max);
    EXPECT_EQ(min, c.Min) << c.Range;
    EXPECT_EQ(max, c.Max) << c.Range;
  }
}

// ---------------------------------------------------------------- rounding up and the K4 range

TEST(CeilWithTolerance, IgnoresFractionsBelowOneMillionth) {
  struct TCeil {
    double X;
    int Expected;
  };
  // The fraction is dropped first and the whole part goes up by one only if the fraction exceeds
  // the tolerance. 2.0000005 stays 2 and 2.0000011 becomes 3. For -2.5 the whole part is -2 and
  // the result -1, where a mathematical ceiling would give -2; -2.0000001 is within the tolerance
  // and stays -2.
  const TCeil cases[] = {
      {3.0000004, 3},
      {3.2, 4},
      {2.0, 2},
      {2.0000005, 2},
      {2.001, 3},
      {2.0000011, 3},
      {0.0, 0},
      {0.5, 1},
      // The whole part moves up by one, also for a negative number.
      {-2.5, -1},
      {-2.0000001, -2},
  };
  for (const TCeil &c : cases)
    EXPECT_EQ(CeilWithTolerance(c.X), c.Expected) << c.X;
}

TEST(CeilWithTolerance, RaisesWhereNoWholeNumberFits) {
  // NaN and infinity have no whole part, and 1e12 and -1e12 lie far outside int. 2147483647.5 is
  // the narrow case: its whole part still fits, but the step up by one does not.
  for (double x :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e12, -1e12, 2147483647.5})
    EXPECT_THROW(CeilWithTolerance(x), EInvalidOp) << x;
  // The largest result that fits: the whole part 2147483646 goes up by one to the maximum of a
  // 32-bit int. Together with the last value above, this pins the limit from both sides.
  EXPECT_EQ(CeilWithTolerance(2147483646.5), 2147483647);
}

TEST_F(StandardsTest, K4RangeErrorNamesTheRangeWithTwoDecimals) {
  // The message follows this global setting: 1 gives a decimal comma, 0 a point. It is set right
  // before each call because the numbers are formatted while the message is being made.
  DecimalSeparatorChoice = 1;
  // The call is wrapped in a lambda so that RaisedMessage can run it, catch the exception and hand
  // back its text. 0.9 must appear as "0,90", padded to two places.
  EXPECT_EQ(RaisedMessage([] { RaiseK4RangeError(0.9, 1.1); }),
            QStringLiteral("Výše koeficientu vybavení K4 je omezena rozpětím od 0,90 do 1,10 !"));
  DecimalSeparatorChoice = 0;
  // 1.2345 is shortened to 1.23 and 0.8 padded to 0.80, so the number of decimals is fixed in both
  // directions.
  EXPECT_EQ(RaisedMessage([] { RaiseK4RangeError(0.8, 1.2345); }),
            QStringLiteral("Výše koeficientu vybavení K4 je omezena rozpětím od 0.80 do 1.23 !"));
  // The plain exception, not one of the specific kinds callers may catch.
  try {
    RaiseK4RangeError(0.9, 1.1);
  } catch (const Exception &e) {
    // Catching by reference keeps the object's real type, and typeid reads that type. The handler
    // would also accept a derived exception, so the catch alone proves nothing about the kind;
    // this comparison does.
    EXPECT_EQ(typeid(e), typeid(Exception));
  }
}

} // namespace
