#include "items/buildings/uOknaBudov.h"

#include "items/buildings/uBudova.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uRekreacni.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uVedlejsi.h"
#include "persistence/ItemDescriptor.h"

void RegisterBuildingWindows() {
  RegisterItemWindow<TBudova>();
  RegisterItemWindow<TRodinny>();
  RegisterItemWindow<TRekreacni>();
  RegisterItemWindow<TVedlejsi>();
  RegisterItemWindow<TGaraz>();
}
