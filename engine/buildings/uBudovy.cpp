#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uHala.h"
#include "engine/buildings/uInzenyrskaStavba.h"
#include "engine/buildings/uZasadyBudovy.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceHallByDecree, PriceHallByDecree);
  RegisterItemWriter(TItemWriter::PriceEngineeringStructureByDecree, PriceEngineeringStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingStateProperty, PriceBuildingStateProperty);
  RegisterItemWriter(TItemWriter::PriceHallStateProperty, PriceHallStateProperty);
  RegisterItemWriter(TItemWriter::PriceEngineeringStructureStateProperty, PriceEngineeringStructureStateProperty);
}
