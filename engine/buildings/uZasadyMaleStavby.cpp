/*
 * Forwards each kind of small building to its ordinary writer with the state-property flag set, so
 * a change to those writers also reaches these prices.
 */
#include "engine/buildings/uZasadyMaleStavby.h"

#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "storage/helpers/unDruhyPolozek.h"

namespace {} // namespace

double PriceFamilyHouseStateProperty(int Position, const TDataOddilu &Section) {
  // The period argument is fixed, whatever decree the section is under.
  return PriceFamilyHouse(Position, TCostPeriod::B, true, Section);
}

double PriceCottageStateProperty(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kCottageKind, true, Section);
}

double PriceOutbuildingStateProperty(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kOutbuildingKind, true, Section);
}

double PriceGarageStateProperty(int Position, const TDataOddilu &Section) {
  return PriceSmallBuilding(Position, kGarageKind, true, Section);
}
