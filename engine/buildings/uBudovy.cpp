#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uByt.h"
#include "engine/buildings/uVenkovniUpravy.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceOutdoorWorksByDecree, PriceOutdoorWorksByDecree);
  RegisterItemWriter(TItemWriter::PriceFlatByDecree, PriceFlatByDecree);
}
