#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uHala.h"
#include "engine/buildings/uInzenyrskaStavba.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceHallByDecree, PriceHallByDecree);
  RegisterItemWriter(TItemWriter::PriceEngineeringStructureByDecree, PriceEngineeringStructureByDecree);
}
