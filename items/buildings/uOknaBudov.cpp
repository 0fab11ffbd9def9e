#include "items/buildings/uOknaBudov.h"

#include "items/buildings/uBudova.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uInzenyr.h"
#include "items/buildings/uJina.h"
#include "items/buildings/uKulturni.h"
#include "items/buildings/uOdstraneni.h"
#include "persistence/ItemDescriptor.h"

void RegisterBuildingWindows() {
  RegisterItemWindow<TBudova>();
  RegisterItemWindow<THala>();
  RegisterItemWindow<TInzenyr>();
  RegisterItemWindow<TKulturni>();
  RegisterItemWindow<TOdstraneni>();
  RegisterItemWindow<TJina>();
}
