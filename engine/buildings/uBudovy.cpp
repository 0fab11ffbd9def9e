#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uKulturniPamatka.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {
  RegisterItemWriter(TItemWriter::PriceCulturalMonumentByDecree, PriceCulturalMonumentByDecree);
}
