#pragma once
// The building-side indexes of the index method from decree 441/2013 on: the
// position-and-market coefficient pp = IT x IP of a building priced by the
// cost method, the market and location indexes applied to a compared
// building, the index of construction and equipment IV of the compared
// garages, cottages, family houses and flats with its storey-ratio and age
// rules, and the checks of the region and location chosen for a building.
// The forms with Section follow that section's settings, the others the
// loaded section's; the band tables follow the loaded section's decree.

#include "decree/uLokality.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "engine/report/uIndexPorovnani.h"

#include <QString>

#include <functional>

struct TDataOddilu;

// Price x pp with its report text; Price unchanged and nothing written while
// the cost value is computed (without Kp, or in a cost-value section).
double ApplyMarketPositionCoefficient(const TDataOddilu &Section, int Position, double Price);
// Price x IT x IP (the product not rounded first) with its report text;
// Bands builds the tables of IT and IP.
double ApplyMarketAndPositionIndices(const TDataOddilu &Section, int Position, double Price,
                                     const TIndexBands &Bands = BuildIndexBands);

// The storey-count class of a family house and its value; from 450/2012 on
// the classes are numbered from one storey up, before from above two down.
void GetStoreyCountClass(const TDataOddilu &Section, QString &ClassText, double &ClassValue, double StoreyRatio);
// The storey ratio of the item at Position (current table) from its built-up
// areas: all floors over the first above-ground floor. Text is the
// computation, ClassText the class; returns the class value.
double ComputeStoreyRatio(const TDataOddilu &Section, int Position, QString &Text, QString &ClassText);
// 1 - 0.005 per year of Age, at least 0.6, then plus Raise; Text its computation.
double ComputeAgeCoefficient(QString &Text, double Raise, double Age);

// The construction-type bands of a kind valued by the price-comparison index.
void BuildConstructionTable(const TDataOddilu &Section, int Kind, TPolePorovnavaci &Table);

// The sum of an index table's rows before the last, set apart above the
// last row, and the table the last row goes on in.
void WriteIndexTableTotal(const TDataOddilu &Section, double Sum);
// "příloha č. N, tabulka č. 2" by the kind of the current item.
QString ConstructionIndexAnnexRef(const TDataOddilu &Section);

// Writes and returns IV of the comparison item (kinds 1040 to 1043) at
// Position, the current table, from the decree's table of its kind.
double ComputeConstructionIndexIV(const TDataOddilu &Section, int Position);
// The same with the table of characteristics given.
double ComputeConstructionIndexIV(const TDataOddilu &Section, int Position, const TPolePorovnavaci &Table);

// Warns when neither region nor location is chosen, except in Praha 1.
void WarnBuildingPositionUnset(const TDataOddilu &Section, int Region, int Location, int Item);

// Whether the region and location rows chosen in an item fit the entry of the
// section's municipality (the named place, or the Kp area name).
using TLocationMatch = std::function<bool(const QString &Region, const QString &Location,
                                          const QString &MunicipalityEntry, int Population)>;
// Warns when the chosen region and location do not fit the section's
// municipality; Matches is the decree's location matching unless a test
// gives its own.
void CheckBuildingPositionInCadastralArea(const TDataOddilu &Section, const QString &Region, const QString &Location,
                                          int Item, const TLocationMatch &Matches = LocationMatchesMunicipality);
