#pragma once
// The region and location lists of the decree comparison methods for flats
// and family houses and of the guideline values of the acquisition tax. The
// calculations use the position of the chosen line, so the order is binding;
// the lines carry no objects.

#include "decree/uNazvyObci.h"
#include "storage/helpers/unSeznamy.h"

#include <QStringList>

struct TDataOddilu;

constexpr int kRegionCount = 14;

// The ways the guideline value of a building or land places a municipality.
constexpr int kGuidelineByDistrict = 0;
constexpr int kGuidelineByMunicipalitySize = 1;
constexpr int kGuidelineByZone = 2;

// "Praha" and the thirteen regions, by region index 0 to 13.
TStringList RegionList();
// Locations of the comparison methods in region RegionIndex under the decree
// in force (of the loaded section, or of Section); empty for an index
// outside 0 to 13.
TStringList ComparisonLocationList(const TDataOddilu &Section, int RegionIndex);
// Guideline-value locations of buildings and land in one of the modes above.
// By district an index outside 0 to 13 gives an empty list; by municipality
// size and by zone it counts as any region other than 0 and 10. An unknown
// mode gives an empty list.
TStringList GuidelineLocationList(int RegionIndex, int Mode);
// Guideline-value locations of a unit; empty for an index outside 0 to 13.
TStringList GuidelineUnitLocationList(int RegionIndex);

// The region ("Středočeský kraj") of a location of the decree tables
// ("Praha - západ"), compared by SameNameIgnoringBlanks; empty for a place
// the tables do not list.
QString RegionOfLocation(const QString &Name);

// A municipality entry of a section placed in the decree regions.
struct TMunicipalityPlace {
  TPopulationBand Entry;
  QString Region;
};
// False for an empty entry, "..." or a name whose region is unknown. The
// region does not need the population.
bool PlaceMunicipality(const QString &MunicipalityEntry, TMunicipalityPlace &Place);
// A section's population of 0: the location files did not give it.
constexpr bool IsPopulationKnown(int Population) { return Population > 0; }
// The line of Locations for the municipality: the one that names it (unless
// the entry is a band), else the last band that holds Population, else the
// last line with "ostatní"; -1 when there is none, and when the population
// is not known and a band line may be the municipality's.
int LocationIndexForMunicipality(const QStringList &Locations, const TPopulationBand &Entry, int Population);

// Whether the region and location lines chosen in an item fit the section's
// municipality entry and population; true when the section names none. Of a
// band only the lower limit is tested, and none when the population is not
// known.
bool LocationMatchesMunicipality(const QString &Region, const QString &Location, const QString &MunicipalityEntry,
                                 int Population);
