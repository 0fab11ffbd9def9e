#pragma once
// The location index of land of the index method (441/2013 and its amending
// decrees, annex 3, tables 3 and 4): one table whose first characteristic is
// the kind of the main building in the functional unit. The kinds 0 to 4 take
// the characteristics of table 3, the kinds 5 to 9 those of table 4, each
// kind its own column of values. The first characteristic is a factor, every
// other one an addend: I = P1 x (1 + sum of the others).

#include "decree/uTabulkyPorovnavaci.h"

#include <QString>

struct TDataOddilu;

// The kinds of the main building: the bands of the first characteristic.
constexpr int kDruhuPolohyPozemku = 10;
// The first kind of table 4.
constexpr int kPrvniDruhTabulky4 = 5;

constexpr bool IsLandLocationKind(int Kind) { return Kind >= 0 && Kind < kDruhuPolohyPozemku; }

// The band text of the kind in the first characteristic; empty outside 0..9.
QString LandLocationKindName(int Kind);

// Builds the table of the decree in force for the kind (11 rows for the kinds
// of table 3, 7 for those of table 4). A kind outside 0..9, which only a
// damaged document holds, is built as kind 0; callers that read the kind from
// a document check it with IsLandLocationKind and warn. Raises
// EMissingBandValues (uSloupcePasem.h) when the column of the kind needs
// values the program does not carry; the table then holds all its rows.
void BuildLandLocationIndexBands(int Kind, TPolePorovnavaci &Pole, const TDataOddilu &Section);
