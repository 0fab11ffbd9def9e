#pragma once

#include "storage/helpers/unDataOddilu.h"
// The rental house by the income method of every decree, with the cost price
// of a referenced item and, from 617/2006 on, the combination of the two.

// The price of the rental house at Position (official valuations, and the
// state-property procedures).
double PriceRentalHouseByDecree(int Position, const TDataOddilu &Section);

// The combination of the income price CV and the cost price CN of the
// rental house whose table is current (from 617/2006 on); writes its formula
// and result and gives the price before the ownership share. The cost item
// is at CostPosition or is the section CostSectionId (both -1 for none).
double WriteCostIncomeCombination(double CV, double CN, int CostPosition, int CostSectionId,
                                  const TDataOddilu &Section);

struct TCombinationCoefficients {
  double k = 0;
  double m = 1;
};
// The coefficients of a development class (0 to 5 for A to F) by the decree
// in force; a class outside them gives k = 0 and m = 1.
TCombinationCoefficients CombinationCoefficients(int Class, bool CVAboveCN, bool SetOfBuildings,
                                                 const TDataOddilu &Section);

// Whether the item at Position, or the section SectionId, is or holds a
// residential building; the table of ReopenPosition is current on return.
bool ContainsBuildingCode1950Or2150(int Position, int SectionId, int ReopenPosition);
