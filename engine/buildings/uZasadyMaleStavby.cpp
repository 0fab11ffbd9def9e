#include "engine/buildings/uZasadyMaleStavby.h"

#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"

namespace {

constexpr int kCottageKind = 1004;
constexpr int kOutbuildingKind = 1005;
constexpr int kGarageKind = 1006;

} // namespace

double PriceFamilyHouseStateProperty(int Position) { return PriceFamilyHouse(Position, TCostPeriod::B, true); }

double PriceCottageStateProperty(int Position) { return PriceSmallBuilding(Position, kCottageKind, true); }

double PriceOutbuildingStateProperty(int Position) { return PriceSmallBuilding(Position, kOutbuildingKind, true); }

double PriceGarageStateProperty(int Position) { return PriceSmallBuilding(Position, kGarageKind, true); }
