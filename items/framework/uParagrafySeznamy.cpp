// The lists of the item-kind chooser, per document type and decree band.

#include "items/framework/uParagrafy.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uParagrafy.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <span>

namespace {

// When an entry is offered: every bound that is set must hold.
struct TPodminka {
  // Zero means that a bound is not set, here and in the other decree fields, so a default
  // TPodminka admits every decree. This bound includes the decree it names.
  int Od = 0;                     // the decree in force is this one or later
  // Excludes the decree it names, unlike Od: an entry with Po = 295/1995 is not yet offered under
  // 295/1995 itself.
  int Po = 0;                     // later than this one
  // Also excludes the named decree, so Pred and Od with the same decree split the time between two
  // entries without gap or overlap. Kind 1061 does this at 611/1992: the older title is offered
  // before it, the newer one from it on.
  int Pred = 0;                   // earlier than this one
  // The exact complement of Po. Kind 1011 in kUredni540 uses the pair at 640/2004: up to and
  // including that decree it has the longer title, after it the shorter one.
  int NejvyseDo = 0;              // not later than this one
  int Plati = 0;                  // this one is in force ...
  // Read only when Plati is set as well; on its own it restricts nothing.
  int NeboPlati = 0;              // ... or this one
  bool MimoVecnouHodnotu = false; // the section is not a cost-value section
};

// One line of the chooser. A kind may stand several times in a list with different titles or
// positions, so the conditions of such entries have to exclude one another, or the user is offered
// the kind twice.
struct TNabidka {
  // Besides identifying the offer, this gives the paragraph number that NabizeneDruhy puts in
  // front of the text.
  int Druh;
  const char *Text; // UTF-8
  // The default sets no bound, so an entry without a condition is offered whenever its list is
  // used.
  TPodminka Podminka = {};
  // The text goes on with the paragraph number of this kind and TextZa.
  int ParagrafDruhu = 0;
  // Used only when ParagrafDruhu is not zero; in a plain entry it stays null and is not read.
  const char *TextZa = nullptr;
};

using TUsek = std::span<const TNabidka>;

// Sets no decree bound: the entry depends on the section alone and is offered under every decree
// its list serves.
constexpr TPodminka kMimoVH{.MimoVecnouHodnotu = true};

// The flats in a family house are offered under the family-house kind with
// the flat paragraph in front.
constexpr TNabidka ByteVRodinnemDome(TPodminka Podminka = {}) {
  // The text has to begin with "+" after trimming, because NabizeneDruhy recognises a continued
  // paragraph by that and then leaves out its own dash. TextNabidky puts the number of kFlatKind
  // between the two texts.
  return {kFamilyHouseKind, " + §", Podminka, kFlatKind, " - Byt a nebytový prostor v rodinném domě"};
}

// Official valuation, decree earlier than 393/1991.
constexpr TNabidka kUredniDo393[] = {
    {1050, "Rodinný domek"},
    {1051, "Obytný dům"},
    {1052, "Rekreační chata a zahrádkářská chata"},
    {1053, "Rekreační domek a rekreční chalupa"},
    {1054, "Samostatná, řadová a patrová garáž"},
    {1055, "Plot"},
    {1007, "Studna"},
    {1056, "Vedlejší stavba"},
    {1058, "Provozní a zemědělská stavba obytná část", {.Po = kDecree182of1988}},
    {1057, "Provozní a zemědělská stavba", {.Po = kDecree182of1988}},
    {1008, "Venkovní úprava"},
    {1013, "Stavba určená k demolici", {.Po = kDecree316of1990}},
    {1014, "Jiná stavba", {.Po = kDecree316of1990}},
    {1016, "Pozemek"},
    {1017, "Pozemek (BPEJ)", {.Po = kDecree182of1988}},
    {1025, "Ovocné stromy"},
    {1026, "Viniční porost"},
    {1027, "Chmelniční porost"},
    {1060, "Lesní porost"},
    {1028, "Okrasné dřeviny"},
};

// Official valuation, 393/1991 to before 178/1994.
constexpr TNabidka kUredni393[] = {
    {1050, "Rodinný domek"},
    {1051, "Obytný dům"},
    {1062, "Byt a nebytový prostor", {.Plati = kDecree611of1992}},
    {1052, "Rekreační chata a zahrádkářská chata"},
    {1053, "Rekreační domek a rekreční chalupa"},
    {1054, "Samostatná, řadová a patrová garáž"},
    {1055, "Plot"},
    {1007, "Studna"},
    {1056, "Vedlejší stavba"},
    {1058, "Provozní a zemědělská stavba obytná část"},
    {1057, "Provozní a zemědělská stavba"},
    {1008, "Venkovní úprava"},
    {1013, "Stavba určená k demolici"},
    {1014, "Jiná stavba"},
    {1033, "Cenová mapa stavebních pozemků"},
    {1016, "Pozemek"},
    {1017, "Pozemek (BPEJ)"},
    // Documents store 110/1992 under the id 19920221.
    {1059, "Lesní pozemek", {.Plati = kDecree393of1991, .NeboPlati = kDecree110of1992}},
    {1061, "Náhrada za dočasné užívání pozemku", {.Pred = kDecree611of1992}},
    {1061, "Sjednané nájemné za nájem pozemku", {.Od = kDecree611of1992}},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1060, "Lesní porost"},
    {1028, "Okrasné rostliny"},
};

// The buildings of every list from 178/1994 on.
constexpr TNabidka kStavby[] = {
    {1000, "Budova"},
    {1001, "Hala"},
    {1002, "Inženýrská a speciální pozemní stavba"},
    {1003, "Rodinný dům, rekreační chalupa a rekreační domek"},
    {1004, "Rekreační chata a zahrádkářská chata"},
    {1005, "Vedlejší stavba"},
    {1006, "Garáž"},
    {1007, "Studna"},
    {1008, "Venkovní úprava"},
    {1009, "Hřbitovní stavba a hřbitovní zařízení"},
    {1010, "Kulturní památka"},
};

// Official valuation, 178/1994 to before 540/2002, after the buildings.
constexpr TNabidka kUredni178[] = {
    {1011, "Byt a nebytový prostor v budově či hale", {.Po = kDecree295of1995}},
    ByteVRodinnemDome(),
    {1013, "Stavba určená k odstranění"},
    {1014, "Jiná stavba"},
    {1015, "Domy s nájemnímy byty", {.Pred = kDecree279of1997, .MimoVecnouHodnotu = true}},
    {1015, "Kombinace výnosového a nákladového způsobu", {.Od = kDecree279of1997, .MimoVecnouHodnotu = true}},
    // From 279/1997 to before 173/2000 the price map comes first.
    {1033, "Cenová mapa stavebních pozemků", {.Od = kDecree279of1997, .Pred = kDecree173of2000}},
    {1016, "Stavební pozemek"},
    {1033, "Cenová mapa stavebních pozemků", {.Pred = kDecree279of1997}},
    {1033, "Cenová mapa stavebních pozemků", {.Od = kDecree173of2000}},
    {1017, "Zemědělský pozemek"},
    {1018, "Lesní pozemek a zalesněný nelesní pozemek", {.Pred = kDecree279of1997}},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem", {.Od = kDecree279of1997}},
    {1019, "Jiný pozemek"},
    {1020, "Rybník pro chov ryb a vodní drůbeže"},
    {1021, "Malá vodní nádrž a ostatní rybníky"},
    {1022, "Velká vodní nádrž a ostatní vodní plocha"},
    {1023, "Lesní porost na lesním pozemku"},
    {1024, "Lesní porost na nelesním pozemku"},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny"},
    {1034, "Věcné břemeno", {.Od = kDecree279of1997}},
};

// Official valuation, 540/2002 to before 3/2008, after the buildings.
constexpr TNabidka kUredni540[] = {
    {1011, "Byt a nebytový prostor", {.Po = kDecree640of2004}},
    {1011, "Byt a nebytový prostor v budově či hale", {.NejvyseDo = kDecree640of2004}},
    ByteVRodinnemDome({.NejvyseDo = kDecree640of2004}),
    {1013, "Stavba určená k odstranění"},
    {1014, "Jiná stavba"},
    {1015, "Výnosový způsob"},
    {1031, "Garáž (porovnávací způsob)", kMimoVH},
    {1032, "Byt ve vícebytovém domě (porovnávací způsob)", kMimoVH},
    {1035,
     "Rekreační chata a zahrádkářská chata (porovnávací způsob)",
     {.Od = kDecree452of2003, .MimoVecnouHodnotu = true}},
    {1033, "Cenová mapa stavebních pozemků"},
    {1016, "Stavební pozemek"},
    {1017, "Zemědělský pozemek"},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {1019, "Jiný pozemek"},
    {1020, "Rybník pro chov ryb a vodní drůbeže"},
    {1021, "Malá vodní nádrž a ostatní rybníky"},
    {1022, "Velká vodní nádrž a ostatní vodní plocha"},
    {1023, "Lesní porost na lesním pozemku"},
    {1024, "Lesní porost na nelesním pozemku"},
    {1036, "Ocenění lesního porostu zjednodušeným způsobem", {.Od = kDecree617of2006}},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny"},
    {1037, "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem", {.Od = kDecree617of2006}},
    {1034, "Věcné břemeno"},
};

// Together with kPorovnaniPred456 this switches the comparison kinds at 456/2008. Under 3/2008 the
// list offers 1031, 1032 and 1035; from 456/2008 on it offers 1040, 1043, 1041 and 1042 instead.
// In a cost-value section neither group appears.
constexpr TPodminka kPorovnani456{.Od = kDecree456of2008, .MimoVecnouHodnotu = true};
// Has to name the same decree as kPorovnani456: a later one here would offer garages as both 1031
// and 1040 for a time, an earlier one would leave a gap with neither.
constexpr TPodminka kPorovnaniPred456{.Pred = kDecree456of2008, .MimoVecnouHodnotu = true};

// Official valuation, 3/2008 to before 441/2013, after the buildings.
constexpr TNabidka kUredni3of2008[] = {
    {1011, "Byt a nebytový prostor"},
    {1020, "Rybník s intenzivním chovem ryb a vodní drůbeže (chovný rybník)"},
    {1021, "Ostatní rybníky a malá vodní nádrž"},
    {1012, "Rozestavěná stavba"},
    {1013, "Stavba určená k odstranění"},
    {1014, "Jiná stavba"},
    {1015, "Kombinace nákladového a výnosového způsobu", kMimoVH},
    {1040, "Garáž (porovnávací způsob)", kPorovnani456},
    {1043, "Byt ve vícebytovém domě (porovnávací způsob)", kPorovnani456},
    {1041, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kPorovnani456},
    {1042, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)", kPorovnani456},
    {1031, "Garáž (porovnávací způsob)", kPorovnaniPred456},
    {1032, "Byt ve vícebytovém domě (porovnávací způsob)", kPorovnaniPred456},
    {1035, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kPorovnaniPred456},
    {1033, "Cenová mapa stavebních pozemků"},
    {1016, "Stavební pozemek"},
    {1017, "Zemědělský pozemek"},
    {1044, "Neobhospodařovaný zemědělský pozemek", {.Od = kDecree456of2008}},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {1022, "Pozemek vodní plochy"},
    {1019, "Jiný pozemek"},
    {1046,
     "Kombinace nákladového a výnosového způsobu pro soubor staveb a pozemků",
     {.Od = kDecree364of2010, .Pred = kDecree450of2012, .MimoVecnouHodnotu = true}},
    {1023, "Lesní porost na lesním pozemku"},
    {1024, "Lesní porost na nelesním pozemku", {.Pred = kDecree460of2009}},
    {1039, "Nelesní porost", {.Od = kDecree460of2009}},
    {1038, "Ocenění lesního porostu zjednodušeným způsobem"},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny", {.Pred = kDecree387of2011}},
    {1028,
     "Okrasné rostliny včetně trvalých nelesních porostů na nelesních pozemcích do 1000 m2 nebo 50 ks včetně",
     {.Od = kDecree387of2011}},
    {1039, "Nelesní trvalý porost na nelesním pozemku", {.Pred = kDecree460of2009}},
    {1045,
     "Trvalé porosty nemající charakter lesních porostů ani porostů ovocných nebo okrasných dřevin",
     {.Od = kDecree460of2009, .Pred = kDecree387of2011}},
    {1037, "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem"},
    {1034, "Věcné břemeno"},
};

// Official valuation, 441/2013 and later: the land comes first.
constexpr TNabidka kUredni441[] = {
    {1033, "Cenová mapa stavebních pozemků"},
    {1047, "Stavební pozemek"},
    {1017, "Zemědělský pozemek"},
    {1064, "Neobhospodařovaný zemědělský pozemek"},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {1049, "Pozemek vodní plochy"},
    {1048, "Jiný pozemek"},
    {1000, "Budova"},
    {1001, "Hala"},
    {1003, "Rodinný dům, rekreační chalupa a rekreační domek"},
    {1004, "Rekreační chata a zahrádkářská chata"},
    {1006, "Garáž"},
    {1005, "Vedlejší stavba"},
    {1002, "Inženýrská a speciální pozemní stavba"},
    {1008, "Venkovní úprava"},
    {1007, "Studna"},
    {1009, "Hřbitovní stavba a hřbitovní zařízení"},
    {1011, "Jednotka (byt a nebytový prostor)"},
    {1020, "Rybník s intenzivním chovem ryb a vodní drůbeže"},
    {1021, "Ostatní rybníky a malá vodní nádrž"},
    {1014, "Jiná stavba"},
    {1010, "Kulturní památka"},
    {1012, "Rozestavěná stavba"},
    {1013, "Stavba určená k odstranění"},
    {1015, "Kombinace nákladového a výnosového způsobu", kMimoVH},
    {1042, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)", kMimoVH},
    {1041, "Rekreační chata a zahrádkářská chata (porovnávací způsob)", kMimoVH},
    {1040, "Garáž (porovnávací způsob)", kMimoVH},
    {1043, "Jednotka (porovnávací způsob)", kMimoVH},
    {1069, "Právo stavby", kMimoVH},
    {1023, "Lesní porost na lesním pozemku"},
    {1039, "Nelesní porost"},
    {1038, "Ocenění lesního porostu zjednodušeným způsobem"},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny včetně trvalých nelesních porostů na nelesních pozemcích do 1000 m2 nebo 50 ks včetně"},
    {1037, "Ocenění ovocných dřevin, vinné révy a okrasných rostlin zjednodušeným způsobem"},
    {1034, "Věcné břemeno"},
};

// State property without a principles regime: before and after the buildings.
constexpr TNabidka kStatniPred[] = {
    {1070, "Rodinný dům, rekreační domek, rekreační chalupa (cena obvyklá)"},
    {1071, "Rekreační a zahrádkářská chata (cena obvyklá)"},
    {1072, "Garáž (cena obvyklá)"},
    {1073, "Byt v bytovém domě (cena obvyklá)"},
    {1074, "Pozemek (kromě pozemků v dobývacích prostorech a pod komunikacemi)"},
    {1015, "Výnosová metoda"},
};
// The numeric kinds here occur in neither kStatniPred nor kStavby. The pieces are joined without a
// check for duplicates, so a kind added here must not already stand in one of those; 1015, for
// example, is offered in kStatniPred.
constexpr TNabidka kStatniZa[] = {
    {1011, "Byt a nebytový prostor v budově či hale"},
    ByteVRodinnemDome(),
    {1013, "Stavba určená k odstranění"},
    {1014, "Jiná stavba"},
    {1033, "Cenová mapa stavebních pozemků"},
    {1016, "Stavební pozemek"},
    {1017, "Zemědělský pozemek"},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {1019, "Jiný pozemek"},
    {1020, "Rybník pro chov ryb a vodní drůbeže"},
    {1021, "Malá vodní nádrž a ostatní rybníky"},
    {1022, "Velká vodní nádrž a ostatní vodní plocha"},
    {1023, "Lesní porost na lesním pozemku"},
    {1024, "Lesní porost na nelesním pozemku"},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny"},
};

// State property under a principles regime: before and after the buildings.
constexpr TNabidka kZasadyPred[] = {
    {1075, "Stavby, případně včetně pozemků (porovnávací metoda)"},
    {1073, "Byty a nebytové prostory, případně včetně pozemků (porovnávací metoda)"},
    {1074, "Pozemky (porovnávací metoda)"},
    {1040, "Garáž (porovnávací způsob)"},
    {1043, "Byt ve vícebytovém domě (porovnávací způsob)"},
    {1041, "Rekreační chata a zahrádkářská chata (porovnávací způsob)"},
    {1042, "Rodinný dům, rekreační chalupa a rekreační domek (porovnávací způsob)"},
    {1076, "Stavby, případně včetně pozemků (výnosová metoda)"},
    {1077, "Byty a nebytové prostory, případně včetně pozemků (výnosová metoda)"},
    {1015, "Výnosová metoda"},
};
// Kinds 1044, 1039 and 1045 depend on the decree in kUredni3of2008 but carry no condition here, so
// under a principles regime they are offered whatever decree is in force.
constexpr TNabidka kZasadyZa[] = {
    {1011, "Byt a nebytový prostor"},
    {1020, "Rybník s intenzivním chovem ryb a vodní drůbeže (chovný rybník)"},
    {1021, "Ostatní rybníky a malá vodní nádrž"},
    {1012, "Rozestavěná stavba"},
    {1013, "Stavba určená k odstranění"},
    {1014, "Jiná stavba"},
    {1033, "Cenová mapa stavebních pozemků"},
    {1016, "Stavební pozemek"},
    {1017, "Zemědělský pozemek"},
    {1044, "Neobhospodařovaný zemědělský pozemek"},
    {1018, "Lesní pozemek a nelesní pozemek s lesním porostem"},
    {1022, "Pozemek vodní plochy"},
    {1019, "Jiný pozemek"},
    {1023, "Lesní porost na lesním pozemku"},
    {1039, "Nelesní porost"},
    {1038, "Ocenění lesního porostu zjednodušeným způsobem"},
    {1025, "Ovocné dřeviny"},
    {1026, "Vinná réva"},
    {1027, "Chmelová réva"},
    {1028, "Okrasné rostliny"},
    {1045, "Trvalé porosty nemající charakter lesních porostů ani porostů ovocných nebo okrasných dřevin"},
    {1037, "Ocenění ovocných dřevin a okrasných rostlin zjednodušeným způsobem"},
    {1034, "Věcné břemeno"},
};

// The order of the entries is the order of the offer, not of the kind numbers: 1088 stands before
// 1086, and 1078 comes after 1091. Sorting the table would rearrange the chooser.
constexpr TNabidka kTrzni[] = {
    {1080, "Porovnávací metoda - pozemek zhodnocený stavbou"},
    {1082, "Porovnávací metoda - pozemek nezastavěný"},
    {1084, "Porovnávací metoda - byt"},
    {1088, "Obvyklé nájemné - pozemek zhodnocený stavbou"},
    {1086, "Obvyklé nájemné - byt"},
    {1091, "Ekonomické nájemné"},
    {1078, "Výnosová metoda - věčná renta (neomezená doba pronájmu)"},
    {1079, "Výnosová metoda - zásobitel (pronájem po omezenou dobu bez žádného dalšího výnosu)"},
    {1092, "Nákladová metoda - věcná hodnota"},
};

// Three of the kinds of kTrzni under shorter titles. A title therefore belongs to a kind within
// one list and cannot be looked up by the kind alone.
constexpr TNabidka kMakler[] = {
    {1080, "Ocenění stavby"},
    {1082, "Ocenění pozemku"},
    {1084, "Ocenění bytu"},
};

// Kinds 1033, 1017 and 1018 also stand in the official lists, there with other titles; a change of
// title here does not reach those.
constexpr TNabidka kSmernaHodnota[] = {
    {1033, "Urbanizovaný pozemek oceněný v cenové mapě stavebních pozemků obce"},
    {1065, "Urbanizovaný pozemek neoceněný v cenové mapě stavebních pozemků obce"},
    {1017, "Vybraný zemědělský pozemek"},
    {1018, "Vybraný lesní pozemek"},
    {1066, "Jiný pozemek"},
    {1067, "Stavba"},
    {1068, "Jednotka"},
};

// Each test rejects the entry when a set bound fails, so the bounds combine as "and". A condition
// with Od = 279/1997 and Pred = 173/2000 passes under 279/1997, and fails under 173/2000 at the
// Pred test. The answer depends on the decree and section active at the time of the call.
bool PodminkaPlati(const TPodminka &p) {
  if (p.Od && !IsDecreeAtLeast(p.Od))
    return false;
  if (p.Po && !IsDecreeLaterThan(p.Po))
    return false;
  if (p.Pred && !IsDecreeEarlierThan(p.Pred))
    return false;
  // The one test without a negation on the decree check: being later than the bound is what rules
  // the entry out, so the bound itself still passes.
  if (p.NejvyseDo && IsDecreeLaterThan(p.NejvyseDo))
    return false;
  // The two decrees are alternatives. Kind 1059 names 393/1991 and 110/1992: under 110/1992 the
  // first comparison fails, the second holds and the entry stays; under 611/1992 both fail and it
  // is dropped.
  if (p.Plati && !IsCurrentDecree(p.Plati) && !(p.NeboPlati && IsCurrentDecree(p.NeboPlati)))
    return false;
  // Reached only when all the decree bounds hold. An entry without the flag passes here without
  // the section being asked about.
  return !(p.MimoVecnouHodnotu && IsCostValueSectionActive());
}

// The lists, as consecutive pieces.
constexpr TUsek kSeznamUredniDo393[] = {kUredniDo393};
// Does without kStavby: this band has building kinds of its own, such as 1050 and 1051, and
// already lists 1007 and 1008, which kStavby would repeat.
constexpr TUsek kSeznamUredni393[] = {kUredni393};
// The conditions in kUredni178 also move an entry. The price map 1033 stands there three times
// with ranges that meet at 279/1997 and 173/2000, so exactly one of them is offered, before or
// after the building land 1016.
constexpr TUsek kSeznamUredni178[] = {kStavby, kUredni178};
// The conditions in a piece only divide the range that Seznam selects it for; here that is
// 540/2002 up to but not including 3/2008.
constexpr TUsek kSeznamUredni540[] = {kStavby, kUredni540};
constexpr TUsek kSeznamUredni3of2008[] = {kStavby, kUredni3of2008};
// The buildings 1000 to 1010 stand within kUredni441 in an order of their own, after the land.
// Adding kStavby here would offer each of them twice.
constexpr TUsek kSeznamUredni441[] = {kUredni441};
// The order of the pieces is the order in the chooser: the comparison and income methods, then the
// buildings, then the rest.
constexpr TUsek kSeznamZasady[] = {kZasadyPred, kStavby, kZasadyZa};
// No entry of these three pieces has a condition, so the decree and the section do not change this
// list. The same is true of kSeznamZasady.
constexpr TUsek kSeznamStatni[] = {kStatniPred, kStavby, kStatniZa};
constexpr TUsek kSeznamTrzni[] = {kTrzni};
constexpr TUsek kSeznamMakler[] = {kMakler};
constexpr TUsek kSeznamSmernaHodnota[] = {kSmernaHodnota};

// The list of the document type and decree in force.
std::span<const TUsek> Seznam() {
  // The result only points into the constant tables above, which live as long as the program, so
  // it may be returned and kept without copying.
  switch (CurrentDocumentType) {
  case dpUredni:
    // The upper limits have to be tested in ascending order, since each test relies on the earlier
    // ones having returned. Under 540/2002 itself the first three tests fail and "earlier than
    // 3/2008" holds, which gives kSeznamUredni540. With the test for 441/2013 first, every older
    // decree would get the list of 3/2008.
    if (IsDecreeEarlierThan(kDecree393of1991))
      return kSeznamUredniDo393;
    if (IsDecreeEarlierThan(kDecree178of1994))
      return kSeznamUredni393;
    if (IsDecreeEarlierThan(kDecree540of2002))
      return kSeznamUredni178;
    if (IsDecreeEarlierThan(kDecree3of2008))
      return kSeznamUredni540;
    if (IsDecreeEarlierThan(kDecree441of2013))
      return kSeznamUredni3of2008;
    // No upper limit: any decree from 441/2013 on gets this list until a further band is added
    // before this line.
    return kSeznamUredni441;
  case dpMajetekStatu:
    // The decree plays no part in the choice here. The explicit span gives both branches a common
    // type even if the two lists come to have different numbers of pieces.
    return HasStatePropertyRegime() ? std::span<const TUsek>(kSeznamZasady) : kSeznamStatni;
  case dpTrzni:
    return kSeznamTrzni;
  case dpMakler:
    return kSeznamMakler;
  case dpSmernaHodnota:
    return kSeznamSmernaHodnota;
  default:
    // An empty span: for any other document type NabizeneDruhy returns an empty vector and the
    // chooser has nothing to offer.
    return {};
  }
}

// Gives the text without the entry's own leading paragraph number, which NabizeneDruhy adds. If
// GetParagraphNumber gave "8" for the flat kind, the flats in a family house would read " + §8 -
// Byt a nebytový prostor v rodinném domě".
QString TextNabidky(const TNabidka &n) {
  QString text = QString::fromUtf8(n.Text);
  // Zero marks a plain entry, whose text is complete as it stands.
  if (n.ParagrafDruhu)
    text += GetParagraphNumber(n.ParagrafDruhu) + QString::fromUtf8(n.TextZa);
  return text;
}

} // namespace

// Goes through the pieces that Seznam picks, drops the entries whose condition fails and keeps the
// order of the tables. The result is a snapshot of the document type, decree and section at the
// time of the call, so it has to be asked for again after any of them changes.
QVector<TNabizenyDruh> NabizeneDruhy() {
  QVector<TNabizenyDruh> out;
  const QString prefix = GetLegalReferencePrefix();
  for (const TUsek &usek : Seznam())
    for (const TNabidka &n : usek) {
      // Tested before the text is composed, so paragraph numbers are looked up only for entries
      // that are offered.
      if (!PodminkaPlati(n.Podminka))
        continue;
      const QString text = TextNabidky(n);
      // Trimming is for the test alone, because the text of a continued entry starts with a space;
      // the untrimmed text is what gets appended, and its space separates the number from the "+".
      const bool pokracovani = TrimWithNbsp(text).startsWith(QLatin1Char('+'));
      // With number "5", a plain entry "Garáž" becomes the prefix and "5 - Garáž". A continued
      // entry goes straight on as "5 + §" and the second number, where a dash would split the
      // paragraph reference in two.
      out.append(
          {n.Druh, prefix + GetParagraphNumber(n.Druh) + (pokracovani ? QString() : QStringLiteral(" - ")) + text});
    }
  return out;
}
