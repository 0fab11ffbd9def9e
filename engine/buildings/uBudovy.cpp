#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uHrbitovniStavba.h"
#include "engine/buildings/uKulturniPamatka.h"
#include "engine/buildings/uStavbaKOdstraneni.h"
#include "engine/buildings/uStudna.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceCulturalMonumentByDecree, PriceCulturalMonumentByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalByDecree, PriceBuildingForRemovalByDecree);
  RegisterItemWriter(TItemWriter::PriceWellByDecree, PriceWellByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureByDecree, PriceCemeteryStructureByDecree);
}
