#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/buildings/uZasadyMaleStavby.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree, PriceFamilyHouseByDecree);
  RegisterItemWriter(TItemWriter::PriceCottageByDecree, PriceCottageByDecree);
  RegisterItemWriter(TItemWriter::PriceOutbuildingByDecree, PriceOutbuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceGarageByDecree, PriceGarageByDecree);
  RegisterItemWriter(TItemWriter::PriceFamilyHouseStateProperty, PriceFamilyHouseStateProperty);
  RegisterItemWriter(TItemWriter::PriceCottageStateProperty, PriceCottageStateProperty);
  RegisterItemWriter(TItemWriter::PriceOutbuildingStateProperty, PriceOutbuildingStateProperty);
  RegisterItemWriter(TItemWriter::PriceGarageStateProperty, PriceGarageStateProperty);
}
