#include "engine/buildings/uZasadyMaleStavby.h"

#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "storage/helpers/unDruhyPolozek.h"

namespace {} // namespace

double PriceFamilyHouseStateProperty(int Position) { return PriceFamilyHouse(Position, TCostPeriod::B, true); }

double PriceCottageStateProperty(int Position) { return PriceSmallBuilding(Position, kCottageKind, true); }

double PriceOutbuildingStateProperty(int Position) { return PriceSmallBuilding(Position, kOutbuildingKind, true); }

double PriceGarageStateProperty(int Position) { return PriceSmallBuilding(Position, kGarageKind, true); }
