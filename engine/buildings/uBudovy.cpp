#include "engine/buildings/uBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() { RegisterItemWriter(TItemWriter::PriceBuildingByDecree, PriceBuildingByDecree); }
