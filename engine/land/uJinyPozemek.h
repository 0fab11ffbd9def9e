#pragma once

#include "storage/helpers/unDataOddilu.h"
// Other land (item kind 1019; 1048 from decree 441/2013 on) and water-area
// land (1049): priced by their own price (a building-land price or the
// municipality's base price of building land times a coefficient of the
// paragraph), from the average base price of agricultural land of the
// cadastral area, or, for the paragraphs that value the land as a building
// plot, by the price-index writer.

#include <functional>

#include <QString>

struct TLayoutEntry;

// Section: the settings of the item's section.
double PriceOtherLandByDecree(int Position, const TDataOddilu &Section);
double PriceOtherLandStateProperty(int Position, const TDataOddilu &Section);
double PriceOtherLandByLocationIndex(int Position, const TDataOddilu &Section);
double PriceWaterAreaLand(int Position, const TDataOddilu &Section);

// The code of the paragraph the current item is valued by (Paragraph, a
// code choice); an item without one stops with a message naming What.
int RequiredParagraphCode(const TLayoutEntry &Paragraph, const QString &What);

// The coefficient k of an other-land subsection (kind 1019) under the decree
// in force; 0 for a code the decrees do not name.
double OtherLandCoefficient(int Code, const TDataOddilu &Section);
// The minimum price per m2 of a parcel of kind 1019 priced by its own price.
double OtherLandMinimumPrice(int Code, int MinimumCode, double ZC, const TDataOddilu &Section);
// The same under the state-property procedures.
double StateOtherLandCoefficient(int Code);
// The minimum price per m2 of kind 1048 priced from the base price; 0 for none.
double OtherLandIndexMinimumPrice(int Code, const TDataOddilu &Section);

// The base price of building land for an item of kind 1048 whose
// surface-mining area reaches several municipalities (its list of sections):
// half the highest of their base prices, or the lowest when that is not
// below the half. The item's own section counts with Section; the others
// with their base-price settings under Section's decree. The loaded
// section's settings are left as they are.
double SurfaceMiningAreaBasePrice(int Position, const TDataOddilu &Section);

// The parcels of the agricultural grid of the current item priced from the
// average base price, shared by the other-land and water-area writers.
struct TAgriculturalAverageRoute {
  double K = 0.25;    // the paragraph's coefficient
  double Kp = 1;      // the saleability coefficient, 1 where none applies
  double Minimum = 1; // per m2
  bool CheckBasePrice = true;
  bool Adjustments = true; // the location surcharge and the reduction
  bool OlderHeader = false;
  bool StateProperty = false; // tab-aligned lines instead of a table
};
// Writes the table, the note on the minimum and the reasons of the
// surcharges; returns the total price of the parcels.
double WriteAgriculturalAverageParcels(int Position, const TAgriculturalAverageRoute &Route,
                                       const TDataOddilu &Section);

// Each parcel of the building-land grid of the current item priced by
// Parcel, apart from the others, and the total line when there are more;
// returns the total.
double PriceOwnParcels(const std::function<double(int Row)> &Parcel, const TDataOddilu &Section);

// Registers the writers with the dispatch; again without harm.
void RegisterOtherLandWriters();
