/*
 * Supplies the pick lists that classify buildings and halls, and maps a chosen use code to a
 * main-building kind. The wordings sit in constant tables with one column per band of decrees;
 * BuildingTypeList and HallTypeList read the decree of CurrentSection, pick a column and copy its
 * texts with their codes into a new list. The code, not the text or the row, links the parts:
 * TypeLineAfterRefill uses it to find the selection again after a rebuild, and the
 * MainBuildingKind functions switch on it. A code changed in a table must therefore be changed in
 * the switches too. Nothing is cached, so a caller has to ask again when the section or its decree
 * changes.
 */
#include "decree/uTypyStaveb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <iterator>

namespace {

// The lists up to 3/2008: one row per type, a text per band; nullptr where
// the band has no such row.
struct TOldTypeRow {
  // The use code becomes the object of the list line and is what the MainBuildingKind functions
  // later receive.
  int Code;
  const char *UpTo295of1995;
  const char *From279of1997; // also the principles regimes
  // Chosen for decrees later than 76/2007 up to and including 3/2008.
  const char *From3of2008;
};

// The lists from 456/2008. Rows repeat a code where a later band splits a
// type, so that the rows after it keep their positions across the bands.
struct TNewBuildingRow {
  int Code;
  const char *From456of2008;
  const char *From460of2009;
  const char *From450of2012;
  const char *From441of2013;
};

// There is no column for 450/2012 as there is for buildings: halls under that decree go on using
// the 460/2009 texts.
struct TNewHallRow {
  int Code;
  const char *From456of2008;
  const char *From460of2009;
  const char *From441of2013;
};

// The Z row needs a rule of its own. Its text stands in the From279of1997 column, but that column
// also serves decrees up to 325/2002, whose list is built without the row, so a nullptr in the
// table cannot express the difference.
constexpr int kZRowCode = 2115;

// Each code occurs once here. Z stands last, so leaving it out does not move any other line; in
// the oldest band its nullptr text drops it as well.
constexpr TOldTypeRow kOldBuildingTypes[] = {
    {2740, "A. zdravotní péče a služby", "A. zdravotní péče", "A. budovy pro zdravotnictví"},
    {2830, "B. komunální služby", "B. komunální služby a osobní hygiena",
     "B. budovy pro bohoslužby a náboženské aktivity"},
    {2538, "C. výuka a výchava", "C. školy", "C. školy, university a budovy pro výzkum"},
    {2611, "D. věda, osvěta a kultura", "D. kulturní účely", "D. budovy pro společenské a kulturní účely"},
    {2579, "E. tělovýchova", "E. tělocvičny", "E. budovy pro sport"},
    {2807, "F. řízení a administrativa", "F. služby a administrativa", "F. budovy administrativní"},
    {2710, "G. společné ubytování a rekreace", "G. hotely a ubytovny", "G. hotely a obdobné budovy"},
    {2669, "H. obchod a společné stravování", "H. obchod (společné stravování)",
     "H. budovy pro obchod (společné stravování)"},
    {2239, "I. sociální péče", "I. sociální péče", "I. budovy bytové ostatní (sociální péče)"},
    {1950, "J. domy bytové typové", "J. domy vícebytové (typové)", "J. domy vícebytové (typové)"},
    {2150, "K. domy bytové netypové", "K. domy vícebytové (netypové)", "K. domy vícebytové (netypové)"},
    {2786, "L. výrobní, pro průmysl, speciální", "L. průmysl", "L. budovy pro průmysl a skladování"},
    {3076, "M. výrobní pro energetiku", "M. výrobní pro energetiku",
     "M. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)"},
    {3247, "N. vodohospodářské, čistírenské a úpravy vod", "N. vodní hospodářství", "N. vodní hospodářství"},
    {2695, "O. zemědělská výroba a chov", "O. rostlinná a živočišná produkce",
     "O. budovy pro zemědělství (rostlinná a živočišná produkce)"},
    {2560, "P. doprava a spoje", "P. doprava a spoje",
     "P. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející"},
    {2460, "R. garážování, opravy a údržba", "R. garáže (oprava, údržba)", "R. garáže (oprava, údržba)"},
    {2231, "S. skladování a úprava produktů", "S. skladování a manipulace", "S. skladování a manipulace"},
    {2115, nullptr, "Z. skladování a úprava zemědělských produktů",
     "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)"},
};

// Five letters (B, F, G, O and R) have two rows with the same code, so a code alone does not tell
// the two lines apart. Both O rows carry the same text under 456/2008 and differ only from
// 460/2009. The services row of F ends with 450/2012, where H takes services into its wording.
constexpr TNewBuildingRow kNewBuildingTypes[] = {
    {2740, "A. budovy pro zdravotnictví", "A. budovy pro zdravotnictví", "A. budovy pro zdravotnictví",
     "A. budovy pro zdravotnictví"},
    {2830, "B. budovy pro bohoslužby a náboženské aktivity", "B. budovy pro bohoslužby a náboženské aktivity",
     "B. budovy pro bohoslužby a náboženské aktivity", "B. budovy pro bohoslužby a náboženské aktivity"},
    {2830, "B. budovy nebytové ostatní", "B. budovy nebytové ostatní", "B. budovy nebytové ostatní",
     "B. budovy nebytové ostatní"},
    {2538, "C. školy, university a budovy pro výzkum", "C. školy, university a budovy pro výzkum",
     "C. školy, university a budovy pro výzkum", "C. budovy škol, universit a pro výzkum"},
    {2611, "D. budovy pro společenské a kulturní účely", "D. budovy pro společenské a kulturní účely",
     "D. budovy pro společenské a kulturní účely", "D. budovy pro společenské a kulturní účely"},
    {2579, "E. budovy pro sport", "E. budovy pro sport", "E. budovy pro sport", "E. budovy pro sport"},
    {2807, "F. budovy pro administrativu", "F. budovy pro administrativu", "F. budovy pro administrativu",
     "F. budovy pro administrativu"},
    {2807, "F. budovy pro služby", "F. budovy pro služby", nullptr, nullptr},
    {2710, "G. budovy hotelů", "G. budovy hotelů", "G. budovy hotelů", "G. budovy hotelů"},
    {2710, "G. budovy pro ubytování studentů, zaměstnanců apod.", "G. budovy pro ubytování studentů, zaměstnanců apod.",
     "G. budovy pro ubytování studentů, zaměstnanců apod.", "G. budovy pro ubytování studentů, zaměstnanců apod."},
    {2669, "H. budovy pro obchod (společné stravování)", "H. budovy pro obchod (společné stravování)",
     "H. budovy pro obchod a služby", "H. budovy pro obchod a služby"},
    {2239, "I. budovy bytové ostatní (sociální péče)", "I. budovy bytové ostatní (sociální péče)",
     "I. budovy bytové ostatní (sociální péče)", "I. budovy bytové ostatní (sociální péče)"},
    {1950, "J. domy vícebytové (typové)", "J. domy vícebytové (typové)", "J. domy vícebytové (typové)",
     "J. budovy vícebytové (typové)"},
    {2150, "K. domy vícebytové (netypové)", "K. domy vícebytové (netypové)", "K. domy vícebytové (netypové)",
     "K. budovy vícebytové (netypové)"},
    {2786, "L. budovy pro průmysl", "L. budovy pro průmysl", "L. budovy pro průmysl", "L. budovy pro průmysl"},
    {3076, "M. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)",
     "M. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)",
     "M. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)",
     "M. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)"},
    {3247, "N. vodní hospodářství", "N. vodní hospodářství", "N. vodní hospodářství", "N. budovy vodního hospodářství"},
    {2695, "O. budovy pro zemědělství (rostlinná a živočišná produkce)", "O. budovy pro zemědělství rostlinná produkce",
     "O. budovy pro zemědělství rostlinná produkce", "O. budovy pro zemědělství rostlinná produkce"},
    {2695, "O. budovy pro zemědělství (rostlinná a živočišná produkce)", "O. budovy pro zemědělství živočišná produkce",
     "O. budovy pro zemědělství živočišná produkce", "O. budovy pro zemědělství živočišná produkce"},
    {2560, "P. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející",
     "P. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející",
     "P. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející",
     "P. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející"},
    {2460, "R. garáže (oprava, údržba)", "R. garáže", "R. garáže", "R. garáže"},
    {2460, nullptr, "R. oprava, údržba", "R. oprava, údržba", "R. budovy pro opravu, údržbu vozidel"},
    {2231, "S. skladování a manipulace", "S. skladování a manipulace", "S. skladování a manipulace",
     "S. budovy pro skladování a manipulaci"},
    {2115, "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
     "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
     "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
     "Z. budovy pro zemědělství (skladování a úprava zemědělských produktů)"},
};

// Every row has a text in all three bands and no code repeats, so a hall type keeps its line
// number throughout these lists.
constexpr TOldTypeRow kOldHallTypes[] = {
    {2055, "A. věda, osvěta, kultura", "A. kulturní účely", "A. budovy pro společenské a kulturní účely"},
    {2029, "B. tělovýchova", "B. tělocvičny", "B. budovy pro sport"},
    {1996, "C. obchod a společné stravování", "C. obchod, prodejny (společné stravování)",
     "C. budovy pro obchod (společné stravování)"},
    {2379, "D. občanská výstavba ostatní", "D. ostatní jinde neuvedené (ostatní občanská výstavba)",
     "D. ostatní jinde neuvedené (kulturní nebo historické památky, ostatní občanská výstavba)"},
    {1620, "E. výrobní bez jeřábových drah", "E. průmysl bez jeřábových drah",
     "E. budovy pro průmysl a skladování (bez jeřábových drah)"},
    {1731, "F. výrobní s jeřábovými drahami", "F. průmysl s jeřábovými drahami",
     "F. budovy pro průmysl a skladování s jeřábovými drahami"},
    {2311, "G. výrobní pro energetiku", "G. výrobní pro energetiku",
     "G. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)"},
    {2348, "H. pro dopravu a spoje", "H. pro dopravu a spoje",
     "H. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející"},
    {2124, "I. pro garážování, opravy a údržbu", "I. garáže (opravy a údržba)", "I. garáže (opravy, údržba)"},
    {1599, "J. skladování mimo zemědělské", "J. skladování a manipulace", "J. skladování a manipulace"},
    {1468, "K. skladování zemědělských produktů", "K. skladování a úprava zemědělských produktů",
     "K. budovy pro zemědělství (skladování a úprava zemědělských produktů)"},
    {1930, "L. zemědělská výroba živočišná", "L. živočišná produkce",
     "L. budovy pro zemědělství (rostlinná a živočišná produkce)"},
    {2424, "M. vodohospodářské, čistírenské a úpravy vod", "M. vodní hospodářství (čistírenské a úpravy vod)",
     "M. vodní hospodářství (čistírenské a úpravy vod)"},
};

constexpr TNewHallRow kNewHallTypes[] = {
    {2055, "A. budovy pro společenské a kulturní účely", "A. budovy pro společenské a kulturní účely",
     "A. budovy pro společenské a kulturní účely"},
    {2029, "B. budovy pro sport", "B. budovy pro sport", "B. budovy pro sport"},
    {1996, "C. budovy pro obchod (společné stravování)", "C. budovy pro obchod (společné stravování)",
     "C. budovy pro obchod"},
    // The decree's row D carries two CZ-CC codes, 1273 for the monuments
    // and 1274 for the rest, each with a line of its own (and its Ki).
    {2379, "D. ostatní jinde neuvedené (kulturní nebo historické památky)",
     "D. ostatní jinde neuvedené (kulturní nebo historické památky)",
     "D. budovy ostatní jinde neuvedené (kulturní nebo historické památky)"},
    {2379, "D. ostatní jinde neuvedené (ostatní občanská výstavba)",
     "D. ostatní jinde neuvedené (ostatní občanská výstavba)",
     "D. budovy ostatní jinde neuvedené (ostatní občanská výstavba)"},
    {1620, "E. budovy pro průmysl bez jeřábových drah", "E. budovy pro průmysl bez jeřábových drah",
     "E. budovy pro průmysl bez jeřábových drah"},
    {1731, "F. budovy pro průmysl s jeřábovými drahami", "F. budovy pro průmysl s jeřábovými drahami",
     "F. budovy pro průmysl s jeřábovými drahami"},
    {2311, "G. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)",
     "G. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)",
     "G. budovy výrobní pro energetiku (stavby elektráren, díla energetická výrobní)"},
    {2348, "H. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející",
     "H. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející",
     "H. budovy pro telekomunikace, nádraží, terminály a budovy k nim příslušející"},
    {2124, "I. garáže (opravy, údržba)", "I. garáže", "I. budovy garáží"},
    {2124, nullptr, "I. opravy, údržba", "I. budovy pro opravu, údržbu vozidel"},
    {1599, "J. skladování a manipulace", "J. skladování a manipulace", "J. budovy pro skladování a manipulaci"},
    {1468, "K. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
     "K. budovy pro zemědělství (skladování a úprava zemědělských produktů)",
     "K. budovy pro zemědělství (skladování a úprava zemědělských produktů)"},
    {1930, "L. budovy pro zemědělství (živočišná produkce)", "L. budovy pro zemědělství (živočišná produkce)",
     "L. budovy pro zemědělství (živočišná produkce)"},
    {2424, "M. vodní hospodářství (čistírenské a úpravy vod)", "M. vodní hospodářství (čistírenské a úpravy vod)",
     "M. budovy pro vodní hospodářství (čistírenské a úpravy vod)"},
};

// One text serves both lists, since buildings and halls share the structural systems and differ
// only in the coefficient.
struct TStructureRow {
  const char *Text;
  int BuildingCode;
  int HallCode;
};

// For masonry, -939 means 0.939 for a building and -1075 means 1.075 for a hall. Within each
// column the values are all different and none is 0, so an object identifies its line and cannot
// be mistaken for the 0 of a line without a code.
constexpr TStructureRow kStructures[] = {
    {"1. zděné", -939, -1075},
    {"2. monolitické betonové tyčové", -1158, -1040},
    {"3. monolitické betonové plošné", -1132, -1132},
    {"4. montované z dílců betonových tyčových", -993, -998},
    {"5. montované z dílců betonových plošných", -1037, -1003},
    {"6. montované z prostorových buněk", -1241, -728},
    {"7. kovové", -1032, -948},
    {"8. dřevěné na bázi dřevní hmoty", -1029, -936},
};

// The order is cellar first, then storeys, with the cellar in the order of kCellarTypes: row = 2 *
// cellar + (storeys - 1). A partial cellar (1) with two storeys gives row 3. As the row is the
// key, reordering or inserting a text changes what an already chosen row means.
constexpr const char *kFamilyHouseTypes[] = {
    "nepodsklepená s jedním nadzemním podlažím",
    "nepodsklepená se dvěma nadzemními podlažími",
    "podsklepená do 1/2 zastavěné plochy 1. NP s jedním nadzemním podlažím",
    "podsklepená do 1/2 zastavěné plochy 1. NP se dvěma nadzemními podlažími",
    "podsklepená s jedním nadzemním podlažím",
    "podsklepená se dvěma nadzemními podlažími",
};

constexpr const char *kCellarTypes[] = {
    "nepodsklepená",
    "podsklepená do 1/2 zastavěné plochy prvního nadzemního podlaží",
    "podsklepená",
};

// These rows are keys as well, so a new structure belongs at the end.
constexpr const char *kFamilyHouseStructures[] = {
    "zděná",
    "železobetonová monolitická",
    "železobetonová montovaná",
    "dřevěná",
};

// Names the text columns of TOldTypeRow; OldText turns a band into its column.
enum class TOldBand { UpTo295of1995, From279of1997, From3of2008 };

const char *OldText(const TOldTypeRow &Row, TOldBand Band) {
  switch (Band) {
  case TOldBand::UpTo295of1995:
    return Row.UpTo295of1995;
  case TOldBand::From279of1997:
    return Row.From279of1997;
  case TOldBand::From3of2008:
    return Row.From3of2008;
  }
  // All three enumerators return above, so only a value outside them gets here; nullptr then makes
  // OldList leave the row out.
  return nullptr;
}

// Serves both newer tables although their row types differ: the array reference supplies the
// length and Pick returns the column to use. A nullptr from Pick skips the row, so a line number
// in the list can be lower than the row number in the table.
template <typename TRow, std::size_t N, typename TPick> TStringList ListOf(const TRow (&Rows)[N], TPick Pick) {
  TStringList list;
  for (const TRow &row : Rows)
    if (const char *text = Pick(row))
      list.AddObject(QString::fromUtf8(text), row.Code);
  return list;
}

// Takes a pointer range because the building and hall tables share the row type but not the
// length.
TStringList OldList(const TOldTypeRow *Begin, const TOldTypeRow *End, TOldBand Band, bool WithZRow) {
  TStringList list;
  for (const TOldTypeRow *row = Begin; row != End; ++row) {
    // The code is tested before the text, so WithZRow = false hides the row even in a band that
    // has a text for it. WithZRow = true does not force it in: a nullptr text still drops it.
    if (row->Code == kZRowCode && !WithZRow)
      continue;
    if (const char *text = OldText(*row, Band))
      list.AddObject(QString::fromUtf8(text), row->Code);
  }
  return list;
}

// Add is called without an object, unlike AddObject in the lists that carry codes.
TStringList PlainList(const char *const *Begin, const char *const *End) {
  TStringList list;
  for (const char *const *text = Begin; text != End; ++text)
    list.Add(QString::fromUtf8(*text));
  return list;
}

} // namespace

// The tests run from the newest band to the oldest and the first match wins, so each later test
// may rely on the earlier ones having failed. Moving a test up would let it catch decrees that
// belong to a newer band: 441/2013, for instance, is also later than 295/1995.
TStringList BuildingTypeList() {
  const auto oldList = [](TOldBand Band, bool WithZRow) {
    return OldList(std::begin(kOldBuildingTypes), std::end(kOldBuildingTypes), Band, WithZRow);
  };
  // A regime must be tested first: it also passes the later tests below.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return oldList(TOldBand::From279of1997, true);
  if (IsDecreeAtLeast(CurrentSection(), kDecree460of2009)) {
    // "Not earlier than" includes the decree itself, so 441/2013 already gets its own column.
    if (!IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
      return ListOf(kNewBuildingTypes, [](const TNewBuildingRow &r) { return r.From441of2013; });
    if (!IsDecreeEarlierThan(CurrentSection(), kDecree450of2012))
      return ListOf(kNewBuildingTypes, [](const TNewBuildingRow &r) { return r.From450of2012; });
    // What remains here is 460/2009 and whatever follows it before 450/2012.
    return ListOf(kNewBuildingTypes, [](const TNewBuildingRow &r) { return r.From460of2009; });
  }
  // Reached only by decrees before 460/2009, which leaves those after 3/2008, that is the 456/2008
  // wording.
  if (IsDecreeLaterThan(CurrentSection(), kDecree3of2008))
    return ListOf(kNewBuildingTypes, [](const TNewBuildingRow &r) { return r.From456of2008; });
  if (IsDecreeLaterThan(CurrentSection(), kDecree76of2007))
    return oldList(TOldBand::From3of2008, true);
  // Decrees after 325/2002 up to 76/2007 share their texts with the next band below; the separate
  // step exists only to switch the Z row on.
  if (IsDecreeLaterThan(CurrentSection(), kDecree325of2002))
    return oldList(TOldBand::From279of1997, true);
  // Covers decrees after 295/1995 up to and including 325/2002, without the Z row.
  if (IsDecreeLaterThan(CurrentSection(), kDecree295of1995))
    return oldList(TOldBand::From279of1997, false);
  return oldList(TOldBand::UpTo295of1995, false);
}

// Follows the same newest-first ladder as BuildingTypeList, with the principles regimes again
// ahead of it, but with fewer steps: nothing changes for halls at 450/2012 or 325/2002.
TStringList HallTypeList() {
  const auto oldList = [](TOldBand Band) {
    // The hall table has no row with kZRowCode, so the true passed here has no effect on the
    // result.
    return OldList(std::begin(kOldHallTypes), std::end(kOldHallTypes), Band, true);
  };
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return oldList(TOldBand::From279of1997);
  if (IsDecreeAtLeast(CurrentSection(), kDecree460of2009)) {
    if (!IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
      return ListOf(kNewHallTypes, [](const TNewHallRow &r) { return r.From441of2013; });
    return ListOf(kNewHallTypes, [](const TNewHallRow &r) { return r.From460of2009; });
  }
  if (IsDecreeLaterThan(CurrentSection(), kDecree3of2008))
    return ListOf(kNewHallTypes, [](const TNewHallRow &r) { return r.From456of2008; });
  if (IsDecreeLaterThan(CurrentSection(), kDecree76of2007))
    return oldList(TOldBand::From3of2008);
  if (IsDecreeLaterThan(CurrentSection(), kDecree295of1995))
    return oldList(TOldBand::From279of1997);
  return oldList(TOldBand::UpTo295of1995);
}

// Takes the building column; HallStructureList walks the same rows in the same order, so a given
// line names the same structure in both lists and only its object differs.
TStringList BuildingStructureList() {
  TStringList list;
  for (const TStructureRow &row : kStructures)
    list.AddObject(QString::fromUtf8(row.Text), row.BuildingCode);
  return list;
}

TStringList HallStructureList() {
  TStringList list;
  for (const TStructureRow &row : kStructures)
    list.AddObject(QString::fromUtf8(row.Text), row.HallCode);
  return list;
}

// The three lists from PlainList do not look at the section, so they are the same under every
// decree.
TStringList FamilyHouseTypeList() { return PlainList(std::begin(kFamilyHouseTypes), std::end(kFamilyHouseTypes)); }

TStringList CellarTypeList() { return PlainList(std::begin(kCellarTypes), std::end(kCellarTypes)); }

TStringList FamilyHouseStructureList() {
  return PlainList(std::begin(kFamilyHouseStructures), std::end(kFamilyHouseStructures));
}

int TypeLineAfterRefill(const TStringList &List, int PreviousIndex, int PreviousCode) {
  if (List.IsEmpty())
    return -1;
  // With no earlier selection the first line is taken, and PreviousCode is not looked at.
  if (PreviousIndex < 0)
    return 0;
  // Of several lines with the code, the one at the old position is the
  // same type as before (the bands keep split rows aligned).
  if (PreviousIndex < List.Count() && List.Objects(PreviousIndex) == PreviousCode)
    return PreviousIndex;
  const int index = List.IndexOfObject(PreviousCode);
  return index >= 0 ? index : 0;
}

// The limit is exclusive: 2000 inhabitants give false, 2001 give true.
bool IsPopulationOver2000() { return CurrentSection().PocetObyvatel > 2000; }

// For kinds other than 0 and 1 the first half is already true, and the population is not
// consulted.
bool IsMainBuildingKindKnown(int Kind) {
  return (Kind != 0 && Kind != 1) || IsPopulationKnown(CurrentSection().PocetObyvatel);
}

// Lines that share a code, such as the two B lines with 2830, necessarily get the same kind. Apart
// from codes 1950 and 2150 the result depends on Code alone.
int MainBuildingKindForBuildingUse(int Code) {
  switch (Code) {
  // The multi-flat houses J and K are the only types decided by the population: over 2000 gives 1,
  // otherwise 0. Callers can pass the result to IsMainBuildingKindKnown to learn whether the
  // section's population is known.
  case 1950:
  case 2150:
    return IsPopulationOver2000() ? 1 : 0;
  // Agriculture and water management: rows Z, O and N.
  case 2115:
  case 2695:
  case 3247:
    return 9;
  // Storage (S) and transport with telecommunications (P).
  case 2231:
  case 2560:
    return 7;
  // Garages and repairs (R), industry (L) and energy (M).
  case 2460:
  case 2786:
  case 3076:
    return 6;
  // Trade (H), hotels and lodging (G), administration and services (F), and row B.
  case 2669:
  case 2710:
  case 2807:
  case 2830:
    return 4;
  // Not only a fallback: health care (2740), schools (2538), culture (2611), sport (2579) and
  // social care (2239) get their 3 here. A new building code without a case of its own would also
  // end up as 3 without any sign of it.
  default:
    return 3;
  }
}

// Hall codes have a switch of their own because the two code sets do not overlap. A building code
// passed here by mistake is not reported: 1950 would simply give 3. No hall gives 0 or 1, so the
// section's population plays no part.
int MainBuildingKindForHallUse(int Code) {
  switch (Code) {
  // Farm storage (K), livestock (L) and water management (M).
  case 1468:
  case 1930:
  case 2424:
    return 9;
  // General storage (J) and transport with telecommunications (H).
  case 1599:
  case 2348:
    return 7;
  // Industry without and with crane tracks (E, F), garages and repairs (I) and energy (G).
  case 1620:
  case 1731:
  case 2124:
  case 2311:
    return 6;
  // Trade (C) and both D lines, which share 2379.
  case 1996:
  case 2379:
    return 4;
  // Culture (2055) and sport (2029) are the table codes that arrive here, next to codes the hall
  // tables do not know.
  default:
    return 3;
  }
}
