#pragma once
// The decree tables of forest stands: timber-yield prices, culture costs and
// age-value factors by species group (1 "smrk" to 13 "bříza"), the stand
// prices per m2 of stands outside forest land and the simplified method's
// prices. The program holds the published tables of the periods whose
// wordings are at hand and the rows known of the others; a lookup that needs
// an entry it lacks raises EMissingForestData naming the decree, the table
// and the row, so that no price is made of a value the program lacks. Each
// lookup reads the tables of the decree of the section it is given.

#include "storage/engine/unErrors.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>

constexpr int kForestGroupCount = 13;

class EMissingForestData : public Exception {
public:
  explicit EMissingForestData(const QString &Message) : Exception(Message) {}
};

// Whether Group names one of the 13 species groups; a stand row whose group
// index was not stored reads -1, which has no tables.
constexpr bool IsForestSpeciesGroup(int Group) { return Group >= 1 && Group <= kForestGroupCount; }
// The group's name ("smrk"), its number of site classes and the bounds of
// its rotation (the first and last tabulated rotation). Group 1 to 13.
const char *ForestGroupName(int Group);
int ForestGroupSiteClasses(int Group);
int ForestGroupLowestRotation(int Group);
int ForestGroupHighestRotation(int Group);

// A_u in Kč per m2, unrounded, interpolated between the tabulated rotations.
double TimberYieldPrice(int Group, int SiteClass, int Rotation, int Age, const TDataOddilu &Section);
// c in Kč per m2 for the age 1 to 5 (bounded).
double SecuredCultureCost(int Group, int Age, const TDataOddilu &Section);

// f_a, unrounded. Note receives the note text of the cases the decree rules
// on; for a rotation that is not tabulated the factor is derived and its two
// values are written into the report.
double HodnotovyFaktorLesa(int Group, int Rotation, int Age, int SiteClass, double Au, double c, QString &Note,
                           const TDataOddilu &Section);

// Stands outside forest land.
double ComparativeSiteClassCoefficient(int Group, const TDataOddilu &Section);
int StandPriceColumn(int Group, int SiteClass);
// The lowest age the stand price tables serve: -9 still falls into row 0.
constexpr int kLowestStandPriceAge = -9;
// KindOfWood 1 coniferous, 2 broadleaved; 0 for another kind. Raises
// EMissingForestData for an age below kLowestStandPriceAge.
double StandPricePerM2(int KindOfWood, int Column, int Age, const TDataOddilu &Section);
// K_sv of the class 0 to 4; 0 for another index.
double NonForestStandClassValue(int Index);
// K_z of the greenery type by its stored index; 0 outside the table.
double GreeneryTypeCoefficient(int Index, const TDataOddilu &Section);
// Whether the index names a row of the greenery-type table in force.
bool IsGreeneryTypeIndex(int Index, const TDataOddilu &Section);

// The simplified method by table: group index 0 to 14 (the list of the
// simplified windows); 0 for another group.
double SimplifiedStandPricePerM2(int Group, int Age, int SiteClass, const TDataOddilu &Section);
constexpr int kSimplifiedGroupCount = 15;
