#pragma once
// The agricultural-land values of the section's cadastral area (its average
// base price and its location surcharge) against what an item uses. A
// disagreement is an error message about the item; the item's value stays
// what the user entered.

struct TDataOddilu;

// Warns when the section has an average base price of agricultural land and
// Value (Kč per m2) is not it.
void CheckAverageAgriculturalBasePrice(int ItemPosition, double Value, const TDataOddilu &Section);
// Warns when Value (percent) is not the section's location surcharge.
void CheckAgriculturalLocationSurcharge(int ItemPosition, double Value, const TDataOddilu &Section);
// Checks the first location item ("1.x") among the itemised adjustments of
// row Row of the agricultural parcel grid of the current table; a row
// without one counts as a surcharge of 0.
void CheckBpejRowLocationSurcharge(int ItemPosition, int Row, const TDataOddilu &Section);

struct TDataOddilu;
