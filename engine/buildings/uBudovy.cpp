#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uByt.h"
#include "engine/buildings/uHrbitovniStavba.h"
#include "engine/buildings/uKulturniPamatka.h"
#include "engine/buildings/uStavbaKOdstraneni.h"
#include "engine/buildings/uStudna.h"
#include "engine/buildings/uVenkovniUpravy.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree);
  RegisterItemWriter(TItemWriter::PriceFlatByDecree, PriceFlatByDecree);
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksByDecree, PriceOutdoorWorksByDecree);
  RegisterItemWriter(TItemWriter::PriceWellByDecree, PriceWellByDecree);
  RegisterItemWriter(TItemWriter::PriceCulturalMonumentByDecree, PriceCulturalMonumentByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureByDecree, PriceCemeteryStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalByDecree, PriceBuildingForRemovalByDecree);
}
