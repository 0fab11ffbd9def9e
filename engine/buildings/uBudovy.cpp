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
  RegisterItemWriter(TItemWriter::PriceFlatStateProperty, PriceFlatStateProperty);
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksByDecree, PriceOutdoorWorksByDecree);
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksStateProperty, PriceOutdoorWorksStateProperty);
  RegisterItemWriter(TItemWriter::PriceWellByDecree, PriceWellByDecree);
  RegisterItemWriter(TItemWriter::PriceWellStateProperty, PriceWellStateProperty);
  RegisterItemWriter(TItemWriter::PriceCulturalMonumentByDecree, PriceCulturalMonumentByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureByDecree, PriceCemeteryStructureByDecree);
  RegisterItemWriter(TItemWriter::PriceCemeteryStructureStateProperty, PriceCemeteryStructureStateProperty);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalByDecree, PriceBuildingForRemovalByDecree);
  RegisterItemWriter(TItemWriter::PriceBuildingForRemovalStateProperty, PriceBuildingForRemovalStateProperty);
}
