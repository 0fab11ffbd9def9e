#include "items/buildings/uOknaBudov.h"

#include "items/buildings/uBudova.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uInzenyr.h"
#include "persistence/ItemDescriptor.h"

void RegisterBuildingWindows() {
  RegisterItemWindow<TBudova>();
  RegisterItemWindow<THala>();
  RegisterItemWindow<TInzenyr>();
}
