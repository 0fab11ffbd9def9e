#include "engine/buildings/uBudovy.h"

#include "engine/report/uRozcestnik.h"

void RegisterBuildingItemWriters() {}
