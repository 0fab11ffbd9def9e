#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, PriceFamilyHouseByDecree);
  RegisterItemWriter(TItemWriter::PriceCottageByDecree, PriceCottageByDecree);
  RegisterItemWriter(TItemWriter::PriceOutbuildingByDecree, PriceOutbuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceGarageByDecree, PriceGarageByDecree);
}
