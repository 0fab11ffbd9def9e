#pragma once

#include "storage/helpers/unDataOddilu.h"
// A flat or a non-residential space (from decree 441/2013 on a unit) by the
// cost method of the decree in force: the basic price per m2 of floor area
// adjusted by K1, K4, K5, Ki (and Kp before 441/2013), times the counted
// floor area, then completion, wear, equipment, radon, moral wear, the
// market-and-location coefficient and the ownership share.

#include <QString>

// The price of the flat at Position in an official valuation, with its text.
double PriceFlatByDecree(int Position, const TDataOddilu &Section);
// The same under the state-property procedures.
double PriceFlatStateProperty(int Position, const TDataOddilu &Section);

// The kind of unit in the genitive: "jednotky" from decree 441/2013 on,
// otherwise 0 "bytu" and 1 "nebytového prostoru"; another value leaves Word.
void GetFlatKindWord(int UnitKind, QString &Word, const TDataOddilu &Section);
// The same without a decree test: 0 "bytu", 1 "nebytového prostoru".
void GetFlatKindWordStateProperty(int UnitKind, QString &Word);
