#pragma once
// An outdoor work (fence, paved area, connection, retaining wall, ...) by the
// cost method: the price per measure unit adjusted by K5, Ki (and Kp between
// decrees 295/1995 and 441/2013) times the number of units, then
// completion, wear and the further adjustments; or, under the later decrees,
// a percentage of the price of the building it forms a functional unit with.
// The type of an outdoor work is the text of its annex row, which begins with
// the row's code; the codes are compared as plain prefixes of that text.

#include "storage/helpers/unGlobals.h"

#include <QString>

// The price of the outdoor work at Position in an official valuation.
double PriceOutdoorWorksByDecree(int Position, const TDataOddilu &Section = CurrentSectionSettings());
// The same under the state-property procedures (never a share of a building).
double PriceOutdoorWorksStateProperty(int Position, const TDataOddilu &Section = CurrentSectionSettings());

// Whether the type may be valued as a share of a building's price under the
// decree in force (the item window offers the option only then).
bool CanValueOutdoorWorkAsBuildingShare(const QString &TypeText, const TDataOddilu &Section = CurrentSectionSettings());
// Whether the type counts as an accessory already included in the price of a
// building valued by comparison under the decree in force.
bool IsOutdoorWorkInComparisonPrice(const QString &TypeText, const TDataOddilu &Section = CurrentSectionSettings());
