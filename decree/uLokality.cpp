/*
 * Builds the region list and the location lists a valuation offers, and finds which location line
 * fits a municipality. The list builders turn a region index, with the decree or the guideline
 * mode, into lines copied from constant tables: named places first, then population bands or a
 * collective line. The lookups go the other way: a municipality entry is parsed, its region is
 * found by normalized name, and a line is picked or checked by name, then by population, then by
 * the collective "ostatní" line. The only state kept between calls is the normalized place table,
 * built on first use and never changed afterwards.
 */
#include "decree/uLokality.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>
#include <vector>

namespace {

using TNames = std::span<const char *const>;

// The position of a name is the region index used throughout: kPlainDistricts is subscripted by it
// and the k...Region constants below repeat it, so a region inserted or moved here has to be moved
// in all of them.
constexpr const char *kRegions[kRegionCount] = {
    "Praha",          "Středočeský kraj",     "Jihočeský kraj",  "Plzeňský kraj", "Karlovarský kraj",  "Ústecký kraj",
    "Liberecký kraj", "Královéhradecký kraj", "Pardubický kraj", "kraj Vysočina", "Jihomoravský kraj", "Olomoucký kraj",
    "Zlínský kraj",   "Moravskoslezský kraj",
};

// District names of the regions whose lists are the districts and bands.
constexpr const char *kCentralBohemia[] = {"Benešov",       "Beroun",         "Kladno",  "Kolín",     "Kutná Hora",
                                           "Mělník",        "Mladá Boleslav", "Nymburk", "Poděbrady", "Praha - východ",
                                           "Praha - západ", "Příbram",        "Rakovník"};
constexpr const char *kSouthBohemia[] = {
    "České Budějovice", "Český Krumlov", "Jindřichův Hradec", "Písek", "Prachatice", "Strakonice", "Tábor"};
constexpr const char *kUsti[] = {"Děčín", "Chomutov", "Litoměřice", "Louny", "Most", "Teplice", "Ústí nad Labem"};
constexpr const char *kLiberec[] = {"Česká Lípa", "Jablonec nad Nisou", "Liberec", "Semily"};
constexpr const char *kHradecKralove[] = {"Hradec Králové", "Jičín", "Náchod", "Rychnov nad Kněžnou", "Trutnov"};
constexpr const char *kPardubice[] = {"Chrudim", "Pardubice", "Svitavy", "Ústí nad Orlicí"};
constexpr const char *kVysocina[] = {"Havlíčkův Brod", "Jihlava", "Pelhřimov", "Třebíč", "Žďár nad Sázavou"};
constexpr const char *kOlomouc[] = {"Jeseník", "Olomouc", "Prostějov", "Přerov", "Šumperk"};
constexpr const char *kZlin[] = {"Kroměříž", "Luhačovice", "Uherské Hradiště", "Vsetín", "Zlín"};

// Indexed by region; empty where the region's lists are built apart.
constexpr TNames kPlainDistricts[kRegionCount] = {{},    kCentralBohemia, kSouthBohemia,  {},         {},
                                                  kUsti, kLiberec,        kHradecKralove, kPardubice, kVysocina,
                                                  {},    kOlomouc,        kZlin,          {}};

// Only the comparison list splits the city into these parts; both guideline lists offer a single
// "Plzeň" line.
constexpr const char *kPlzenParts[] = {"Plzeň 1", "Plzeň 2", "Plzeň 3"};
constexpr const char *kPlzenDistricts[] = {"Domažlice", "Klatovy", "Rokycany", "Tachov"};
constexpr const char *kKarlovyVaryDistricts[] = {"Cheb", "Františkovy lázně", "Mariánské lázně", "Sokolov"};
constexpr const char *kBrnoDistricts[] = {"Blansko", "Břeclav", "Hodonín", "Vyškov", "Znojmo"};
constexpr const char *kOstravaDistricts[] = {"Bruntál", "Frýdek-Místek", "Havířov", "Karviná", "Nový Jičín", "Opava"};
// The guideline value by district lists no Havířov.
constexpr const char *kOstravaGuidelineDistricts[] = {"Bruntál", "Frýdek-Místek", "Karviná", "Nový Jičín", "Opava"};
constexpr const char *kBrnoUnitParts[] = {"Brno 1", "Brno 2", "Brno 3", "Brno 5", "Brno - ostatní oblasti"};
constexpr const char *kOstravaUnitParts[] = {"Ostrava 2", "Ostrava 3", "Ostrava 4", "Ostrava 9",
                                             "Ostrava - ostatní oblasti"};

// Highest band first. The bands are appended after the named places, and
// LocationIndexForMunicipality scans them from the end of the list.
constexpr const char *kComparisonBands[] = {"10 001 - 50 000 obyvatel", "2 001 - 10 000 obyvatel", "do 2 000 obyvatel"};
// Region 2 has no municipality over 10 000 inhabitants in these lists.
constexpr const char *kSouthBohemiaBands[] = {"2 001 - 10 000 obyvatel", "do 2 000 obyvatel"};
// These two bands leave no gap and no upper end, so every population has a line.
constexpr const char *kGuidelineBands[] = {"2 001 a více obyvatel", "do 2 000 obyvatel"};
constexpr const char *kUnitBands[] = {"2 001 - 50 000 obyvatel", "do 2 000 obyvatel"};

constexpr const char *kPragueZones[] = {"Praha 1", "Praha 2",  "Praha 3",
                                        "Praha 6", "Praha 21", "Praha - ostatní oblasti"};

// Positions in kRegions of the regions that need a case of their own in at least one list, for
// example 10 for "Jihomoravský kraj".
constexpr int kPragueRegion = 0;
constexpr int kSouthBohemiaRegion = 2;
constexpr int kPlzenRegion = 3;
constexpr int kKarlovyVaryRegion = 4;
constexpr int kSouthMoraviaRegion = 10;
constexpr int kMoraviaSilesiaRegion = 13;

// An empty span adds nothing. A string literal takes the other overload, an array of literals this
// one.
void Append(TStringList &List, TNames Names) {
  for (const char *name : Names)
    List.Add(QString::fromUtf8(name));
}

void Append(TStringList &List, const char *Name) { List.Add(QString::fromUtf8(Name)); }

// "Prefix 1" ... "Prefix Count".
void AppendNumbered(TStringList &List, const char *Prefix, int Count) {
  // The blank belongs to the prefix, so "Brno" with a count of 9 gives "Brno 1" to "Brno 9".
  const QString prefix = QString::fromUtf8(Prefix) + QLatin1Char(' ');
  for (int i = 1; i <= Count; ++i)
    List.Add(prefix + QString::number(i));
}

// Has to hold before kPlainDistricts is subscripted, which does no range check of its own.
bool IsRegion(int RegionIndex) { return RegionIndex >= 0 && RegionIndex < kRegionCount; }

} // namespace

TStringList RegionList() {
  TStringList list;
  Append(list, kRegions);
  return list;
}

// The cases that break get the three common bands after the switch; those that return have none or
// their own. An index outside the regions gives an empty list.
TStringList ComparisonLocationList(const TDataOddilu &Section, int RegionIndex) {
  TStringList list;
  if (!IsRegion(RegionIndex))
    return list;
  switch (RegionIndex) {
  case kPragueRegion:
    // The number of Prague lines depends on the decree: 28 before 364/2010, 21 from it on. Prague
    // returns at once because it takes no population bands.
    AppendNumbered(list, "PRAHA", IsDecreeEarlierThan(Section, kDecree364of2010) ? 28 : 21);
    return list;
  // Returns instead of breaking, since the common bands would add a "10 001 - 50 000 obyvatel"
  // line that this region does not have.
  case kSouthBohemiaRegion:
    Append(list, kSouthBohemia);
    Append(list, kSouthBohemiaBands);
    return list;
  case kPlzenRegion:
    Append(list, kPlzenParts);
    Append(list, kPlzenDistricts);
    break;
  case kKarlovyVaryRegion:
    AppendNumbered(list, "Karlovy Vary", 4);
    Append(list, kKarlovyVaryDistricts);
    break;
  case kSouthMoraviaRegion:
    // 12 numbered parts before 460/2009, 9 from it on; the districts after them therefore start at
    // a different index under each decree.
    AppendNumbered(list, "Brno", IsDecreeEarlierThan(Section, kDecree460of2009) ? 12 : 9);
    Append(list, kBrnoDistricts);
    break;
  case kMoraviaSilesiaRegion:
    AppendNumbered(list, "Ostrava", 12);
    Append(list, kOstravaDistricts);
    break;
  default:
    // Each region whose kPlainDistricts entry is empty has its own case above, so this branch
    // always has districts to add.
    Append(list, kPlainDistricts[RegionIndex]);
    break;
  }
  Append(list, kComparisonBands);
  return list;
}

// Mode chooses between three unrelated ways of dividing the country; an unknown mode gives an
// empty list. Only the district mode uses RegionIndex as a subscript and so checks its range; the
// other two merely compare it with Prague and South Moravia.
TStringList GuidelineLocationList(int RegionIndex, int Mode) {
  TStringList list;
  switch (Mode) {
  case kGuidelineByDistrict:
    if (!IsRegion(RegionIndex))
      return list;
    switch (RegionIndex) {
    case kPragueRegion:
      AppendNumbered(list, "Praha", 21);
      return list;
    case kPlzenRegion:
      Append(list, "Plzeň");
      Append(list, kPlzenDistricts);
      break;
    case kKarlovyVaryRegion:
      Append(list, "Karlovy Vary 1");
      Append(list, "Karlovy Vary - ostatní oblasti");
      Append(list, kKarlovyVaryDistricts);
      break;
    case kSouthMoraviaRegion:
      Append(list, "Brno");
      Append(list, kBrnoDistricts);
      break;
    case kMoraviaSilesiaRegion:
      Append(list, "Ostrava");
      Append(list, kOstravaGuidelineDistricts);
      break;
    default:
      // South Bohemia comes through here too: with the guideline bands it needs no shorter band
      // list, unlike in the comparison and unit lists.
      Append(list, kPlainDistricts[RegionIndex]);
      break;
    }
    Append(list, kGuidelineBands);
    return list;
  case kGuidelineByMunicipalitySize:
    if (RegionIndex == kPragueRegion) {
      Append(list, "Praha");
      return list;
    }
    // Brno is put in front of the two size lines, so in South Moravia these start at index 1
    // instead of 0.
    if (RegionIndex == kSouthMoraviaRegion)
      Append(list, "Brno");
    Append(list, "od 1 001 obyvatel");
    Append(list, "do 1 000 obyvatel");
    return list;
  case kGuidelineByZone:
    if (RegionIndex == kPragueRegion) {
      Append(list, kPragueZones);
      return list;
    }
    // Always two lines outside Prague: in South Moravia the first one names Brno itself, elsewhere
    // it is the size line.
    Append(list, RegionIndex == kSouthMoraviaRegion ? "Brno" : "nad 50 000 obyvatel");
    Append(list, "ostatní obce");
    return list;
  default:
    return list;
  }
}

// Built like ComparisonLocationList but independent of the decree, with its own parts of Brno and
// Ostrava and one band from 2 001 to 50 000 in place of two.
TStringList GuidelineUnitLocationList(int RegionIndex) {
  TStringList list;
  if (!IsRegion(RegionIndex))
    return list;
  switch (RegionIndex) {
  case kPragueRegion:
    AppendNumbered(list, "Praha", 21);
    return list;
  case kSouthBohemiaRegion:
    Append(list, kSouthBohemia);
    Append(list, kSouthBohemiaBands);
    return list;
  case kPlzenRegion:
    Append(list, "Plzeň");
    Append(list, kPlzenDistricts);
    break;
  case kKarlovyVaryRegion:
    AppendNumbered(list, "Karlovy Vary", 4);
    Append(list, kKarlovyVaryDistricts);
    break;
  case kSouthMoraviaRegion:
    Append(list, kBrnoUnitParts);
    Append(list, kBrnoDistricts);
    break;
  case kMoraviaSilesiaRegion:
    Append(list, kOstravaUnitParts);
    Append(list, kOstravaDistricts);
    break;
  default:
    Append(list, kPlainDistricts[RegionIndex]);
    break;
  }
  Append(list, kUnitBands);
  return list;
}

namespace {

// The regions, each heading ("#") followed by its locations, in the order
// the places are looked up.
constexpr const char *kRegionsAndLocations[] = {
    "#Praha",
    "Praha",
    "#Středočeský kraj",
    "Benešov",
    "Beroun",
    "Kladno",
    "Kolín",
    "Kutná Hora",
    "Mělník",
    "Mladá Boleslav",
    "Nymburk",
    "Poděbrady",
    "Praha-východ",
    "Praha-západ",
    "Příbram",
    "Rakovník",
    "#Jihočeský kraj",
    "České Budějovice",
    "Český Krumlov",
    "Jindřichův Hradec",
    "Písek",
    "Prachatice",
    "Strakonice",
    "Tábor",
    "#Plzeňský kraj",
    "Domažlice",
    "Klatovy",
    "Plzeň",
    "Plzeň-jih",
    "Plzeň-sever",
    "Rokycany",
    "Tachov",
    "#Karlovarský kraj",
    "Cheb",
    "Františkovy Lázně",
    "Jáchymov",
    "Karlovy Vary",
    "Mariánské Lázně",
    "Sokolov",
    "#Ústecký kraj",
    "Děčín",
    "Chomutov",
    "Litoměřice",
    "Louny",
    "Most",
    "Teplice",
    "Ústí nad Labem",
    "#Liberecký kraj",
    "Česká Lípa",
    "Jablonec nad Nisou",
    "Liberec",
    "Semily",
    "#Královéhradecký kraj",
    "Hradec Králové",
    "Jičín",
    "Náchod",
    "Rychnov nad Kněžnou",
    "Trutnov",
    "#Pardubický kraj",
    "Chrudim",
    "Pardubice",
    "Svitavy",
    "Ústí nad Orlicí",
    "#Kraj Vysočina",
    "Havlíčkův Brod",
    "Jihlava",
    "Pelhřimov",
    "Třebíč",
    "Žďár nad Sázavou",
    "#Jihomoravský kraj",
    "Blansko",
    "Brno",
    "Brno-venkov",
    "Břeclav",
    "Hodonín",
    "Vyškov",
    "Znojmo",
    "#Olomoucký kraj",
    "Jeseník",
    "Olomouc",
    "Prostějov",
    "Přerov",
    "Šumperk",
    "#Zlínský kraj",
    "Kroměříž",
    "Luhačovice",
    "Uherské Hradiště",
    "Vsetín",
    "Zlín",
    "#Moravskoslezský kraj",
    "Bruntál",
    "Frýdek-Místek",
    "Havířov",
    "Karviná",
    "Nový Jičín",
    "Opava",
    "Ostrava",
};

struct TNormalizedLocation {
  QString Name; // as NormalizeNameForCompare gives it
  QString Region;
};

// Normalized once: a lookup runs at every keystroke of a municipality name.
const std::vector<TNormalizedLocation> &NormalizedLocations() {
  // A function-local static is initialized once, on the first call, even with several threads, so
  // the returned reference stays valid for later callers.
  static const std::vector<TNormalizedLocation> locations = [] {
    std::vector<TNormalizedLocation> out;
    QString region;
    for (const char *text : kRegionsAndLocations) {
      const QString s = QString::fromUtf8(text);
      if (s.startsWith(QLatin1Char('#')))
        region = s.mid(1);
      else
        out.push_back({NormalizeNameForCompare(s), region});
    }
    return out;
  }();
  return locations;
}

// The two districts that are named after Prague but are not the city: their
// band entries still select them by name.
bool MatchesByName(const TPopulationBand &Entry) {
  // A place entered with a population band is normally to be found by that band, not by its name,
  // even if a line of the list carries the name. Only an entry with Upper 0 or one of the two
  // districts below goes by name.
  if (Entry.Upper == 0)
    return true;
  const QString name = NormalizeNameForCompare(Entry.Name);
  return name == NormalizeNameForCompare(QStringLiteral("Praha-východ")) ||
         name == NormalizeNameForCompare(QStringLiteral("Praha-západ"));
}

// "Praha 5" for a district, the bare name otherwise; both normalized.
struct TMunicipalityNames {
  QString Full;
  QString Name;
  explicit TMunicipalityNames(const TPopulationBand &Entry)
      : Full(NormalizeNameForCompare(Entry.Number != 0 ? Entry.Name + QLatin1Char(' ') + QString::number(Entry.Number)
                                                       : Entry.Name)),
        Name(NormalizeNameForCompare(Entry.Name)) {}
  // Both forms are tried because lists differ in detail: an entry for Praha 5 fits the line "Praha
  // 5" through Full and a plain "Praha" through Name. Without a number the two are equal.
  bool Names(const QString &Location) const {
    const QString location = NormalizeNameForCompare(Location);
    return location == Full || location == Name;
  }
};

// "..." counts as no choice, the same as an empty entry.
bool IsNoMunicipality(const QString &Entry) { return Entry.isEmpty() || Entry == QLatin1String("..."); }

struct TBandLowerLimit {
  const char *Location;
  int Limit;
  // With Limit 2000, true accepts 2000 and false starts at 2001. Each line is tested at one end
  // only, so "10 001 - 50 000 obyvatel" just asks for more than 10000.
  bool AtMost; // the population is at most Limit, else above it
};

// Location lines of the decree tables and the population that fits each.
constexpr TBandLowerLimit kBandLowerLimits[] = {
    {"nad 50 000 obyvatel", 50000, false}, {"10 001 - 50 000 obyvatel", 10000, false},
    {"nad 10 000 obyvatel", 10000, false}, {"2 001 - 10 000 obyvatel", 2000, false},
    {"do 2 000 obyvatel", 2000, true},     {"2 001 a více obyvatel", 2000, false},
    {"do 1 000 obyvatel", 1000, true},     {"od 1 001 obyvatel", 1000, false},
};

} // namespace

// The first place of that name wins, and an unknown name gives an empty string, which both callers
// below take as not found.
QString RegionOfLocation(const QString &Name) {
  const QString name = NormalizeNameForCompare(Name);
  for (const TNormalizedLocation &location : NormalizedLocations())
    if (location.Name == name)
      return location.Region;
  return {};
}

// Without a municipality Place stays untouched. With an unknown one the result is also false, but
// Entry is already filled and Region is empty.
bool PlaceMunicipality(const QString &MunicipalityEntry, TMunicipalityPlace &Place) {
  if (IsNoMunicipality(MunicipalityEntry))
    return false;
  Place.Entry = ParsePopulationBand(MunicipalityEntry);
  Place.Region = RegionOfLocation(Place.Entry.Name);
  return !Place.Region.isEmpty();
}

// Tries three steps in falling precision: the line naming the place, the band holding its
// population, the collective line. The result is an index into Locations, or -1 when nothing fits
// or the population needed for a choice is unknown.
int LocationIndexForMunicipality(const QStringList &Locations, const TPopulationBand &Entry, int Population) {
  if (MatchesByName(Entry)) {
    const TMunicipalityNames names(Entry);
    for (qsizetype i = 0; i < Locations.size(); ++i)
      if (names.Names(Locations[i]))
        return int(i);
  }
  // Remembers that the list has bands at all, which decides below whether an unknown population
  // forbids the collective line.
  bool bands = false;
  for (qsizetype i = Locations.size() - 1; i >= 0; --i) {
    int lower = 0;
    int upper = 0;
    if (!ParseBandRange(Locations[i], lower, upper))
      continue;
    bands = true;
    if (IsPopulationKnown(Population) && lower <= Population && Population <= upper)
      return int(i);
  }
  // Without the population a band of the list may be the place's: no guess.
  if (bands && !IsPopulationKnown(Population))
    return -1;
  // Reached when the list has no bands or none holds the known population. A Prague district
  // missing from the zone list ends up on "Praha - ostatní oblasti" this way.
  for (qsizetype i = Locations.size() - 1; i >= 0; --i)
    if (Locations[i].contains(QStringLiteral("OSTATNÍ"), Qt::CaseInsensitive))
      return int(i);
  return -1;
}

// Checks a region and location already chosen instead of choosing one. It is lenient where data is
// lacking: no municipality fits everything, and an unknown population fits every band line of the
// table. A municipality whose region cannot be found never fits.
bool LocationMatchesMunicipality(const QString &Region, const QString &Location, const QString &MunicipalityEntry,
                                 int Population) {
  if (IsNoMunicipality(MunicipalityEntry))
    return true;
  const TPopulationBand entry = ParsePopulationBand(MunicipalityEntry);
  const QString region = RegionOfLocation(entry.Name);
  if (region.isEmpty())
    return false;
  // Region may hold either the name of the municipality itself or that of the region it lies in;
  // one of the two is enough.
  if (!SameNameIgnoringBlanks(Region, entry.Name) && !SameRegionName(Region, region))
    return false;
  if (MatchesByName(entry) && TMunicipalityNames(entry).Names(Location))
    return true;
  // The line has to equal a table text exactly, and once it does the population alone decides; the
  // collective test below is not reached.
  for (const TBandLowerLimit &band : kBandLowerLimits)
    if (Location == QString::fromUtf8(band.Location))
      return !IsPopulationKnown(Population) || (band.AtMost ? Population <= band.Limit : Population > band.Limit);
  return Location.contains(QStringLiteral("ostatní"));
}
