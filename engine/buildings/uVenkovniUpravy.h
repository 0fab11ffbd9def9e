#pragma once
// An outdoor work (fence, paved area, connection, retaining wall, ...) by the
// cost method: the price per measure unit adjusted by K5, Ki (and Kp between
// decrees 295/1995 and 441/2013) times the number of units, then
// completion, wear and the further adjustments; or, under the later decrees,
// a percentage of the price of the building it forms a functional unit with.
// The type of an outdoor work is the text of its annex row, which begins with
// the row's code; the codes are compared as plain prefixes of that text.

#include "decree/uKoeficientyPredpisu.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QVector>

// The price of the outdoor work at Position in an official valuation.
double PriceOutdoorWorksByDecree(int Position, const TDataOddilu &Section);
// The same under the state-property procedures (never a share of a building).
double PriceOutdoorWorksStateProperty(int Position, const TDataOddilu &Section);

// Whether the type may be valued as a share of a building's price under the
// decree in force (the item window offers the option only then).
bool CanValueOutdoorWorkAsBuildingShare(const QString &TypeText, const TDataOddilu &Section);
// Whether the type counts as an accessory already included in the price of a
// building valued by comparison under the decree in force.
bool IsOutdoorWorkInComparisonPrice(const QString &TypeText, const TDataOddilu &Section);

// A building whose Ki a fence may take.
struct TKiStavby {
  int Id = 0;
  QString Nazev;
  double Ki = 0;
};
// The buildings of section SectionId with a Ki, the main building first: the
// item of the functional unit (table id FunctionalUnit) when it is one of
// them, else the first building, hall, family house or cottage in the
// document; engineering structures, garages and flats come after those. The
// engine's current table changes.
QVector<TKiStavby> FenceKiBuildings(int SectionId, int FunctionalUnit);
