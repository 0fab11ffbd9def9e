/*
 * Makes the building item windows known to the on-demand window registry, one template call for
 * each window class. The window headers are included because the template is instantiated with the
 * classes themselves, and this keeps those includes in one place for callers of
 * RegisterBuildingWindows.
 */
#include "items/buildings/uOknaBudov.h"

#include "items/buildings/uBodoveStavby.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uByt.h"
#include "items/buildings/uBytB.h"
#include "items/buildings/uBytPorovnavaci.h"
#include "items/buildings/uBytPorovnavaci2.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uGarazPorovnavaci.h"
#include "items/buildings/uGarazPorovnavaci2.h"
#include "items/buildings/uHala.h"
#include "items/buildings/uHrbitovni.h"
#include "items/buildings/uInzenyr.h"
#include "items/buildings/uJina.h"
#include "items/buildings/uKulturni.h"
#include "items/buildings/uOdstraneni.h"
#include "items/buildings/uProvozniA.h"
#include "items/buildings/uRekPorovnavaci.h"
#include "items/buildings/uRekPorovnavaci2.h"
#include "items/buildings/uRekreacni.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uRodinnyPorovnavaci2.h"
#include "items/buildings/uStudna.h"
#include "items/buildings/uVedlejsi.h"
#include "items/buildings/uVenkovni.h"
#include "persistence/ItemWindowOnDemand.h"

// A new window class needs its header above and a line here. The 24 window headers serve 31
// registrations, so some of them declare more than one window; a class without a header of its own
// name is not an error. Shared bases such as TObytnaPorovnavaci2, whose constructor is protected,
// do not belong in the list, only the windows derived from them.
void RegisterBuildingWindows() {
  RegisterItemWindowOnDemand<TBudova>();
  RegisterItemWindowOnDemand<TByt>();
  RegisterItemWindowOnDemand<TStudna>();
  RegisterItemWindowOnDemand<THrbitovni>();
  RegisterItemWindowOnDemand<TVenkovni>();
  RegisterItemWindowOnDemand<TRodinny>();
  RegisterItemWindowOnDemand<TRekreacni>();
  RegisterItemWindowOnDemand<TVedlejsi>();
  RegisterItemWindowOnDemand<TGaraz>();
  RegisterItemWindowOnDemand<THala>();
  RegisterItemWindowOnDemand<TInzenyr>();
  RegisterItemWindowOnDemand<TKulturni>();
  RegisterItemWindowOnDemand<TOdstraneni>();
  RegisterItemWindowOnDemand<TJina>();
  RegisterItemWindowOnDemand<TGarazPorovnavaci>();
  RegisterItemWindowOnDemand<TGarazPorovnavaci2>();
  RegisterItemWindowOnDemand<TRekPorovnavaci>();
  RegisterItemWindowOnDemand<TRekPorovnavaci2>();
  RegisterItemWindowOnDemand<TRodinnyB>();
  RegisterItemWindowOnDemand<TObytny>();
  RegisterItemWindowOnDemand<TChata>();
  RegisterItemWindowOnDemand<TChalupa>();
  RegisterItemWindowOnDemand<TGarazB>();
  RegisterItemWindowOnDemand<TPlot>();
  RegisterItemWindowOnDemand<TVedlejsiB>();
  RegisterItemWindowOnDemand<TProvozniA>();
  RegisterItemWindowOnDemand<TProvozniB>();
  RegisterItemWindowOnDemand<TBytB>();
  RegisterItemWindowOnDemand<TRodinnyPorovnavaci2>();
  RegisterItemWindowOnDemand<TBytPorovnavaci>();
  RegisterItemWindowOnDemand<TBytPorovnavaci2>();
}
