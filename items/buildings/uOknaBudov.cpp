#include "items/buildings/uOknaBudov.h"

#include "items/buildings/uBudova.h"
#include "persistence/ItemDescriptor.h"

void RegisterBuildingWindows() { RegisterItemWindow<TBudova>(); }
