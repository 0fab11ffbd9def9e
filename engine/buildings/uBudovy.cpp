#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uHrbitovniStavba.h"
#include "engine/buildings/uStudna.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceWellByDecree, PriceWellByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureByDecree, PriceCemeteryStructureByDecree);
}
