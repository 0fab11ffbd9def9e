#pragma once
// The basic price ZC of a family house per m3 and of a flat or a
// non-residential space per m2 by the annexes of the decrees, written as the
// classification lines and the ZC lines of the report, and the basic price of
// any building item of the cost method without text. The writers call them
// with the item's table current in the open document's engine; a missing
// choice of the item raises the engine's "Not found".

#include <QString>

struct TDataOddilu;

// The basic price of a family house of the current item, per m3 when
// PerCubicMetre; otherwise, for a flat in a family house, converted to m2.
double WriteFamilyHouseBasePrice(const TDataOddilu &Section, bool PerCubicMetre);
// The basic price per m2 of the current flat or non-residential space.
double WriteFlatBasePrice(const TDataOddilu &Section);
// The basic price per m3 of a cottage, outbuilding or garage (Kind 1004 to
// 1006) by the row of its construction and its type (0 and 1 the first
// column, 2 and more the second); 0 where the table has no price.
double SmallBuildingBasePrice(int Kind, int Construction, int Type);
// The coefficient of a used attic of a small building (choices 1 to 3); 1
// for any other choice.
double SmallBuildingAtticCoefficient(int Attic);
// Tells the messages window that the item at Item has no basic price for
// its choices, so that a price of 0 does not pass unnoticed.
void WarnBasePriceNotFound(int Item);

// The basic price of the item at Item (made the current table when it is
// not), without text; 0 for the kinds that have none.
double GetItemBasePrice(const TDataOddilu &Section, int Item);
