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
#include "persistence/ItemDescriptor.h"

void RegisterBuildingWindows() {
  RegisterItemWindow<TBudova>();
  RegisterItemWindow<TByt>();
  RegisterItemWindow<TStudna>();
  RegisterItemWindow<THrbitovni>();
  RegisterItemWindow<TVenkovni>();
  RegisterItemWindow<TRodinny>();
  RegisterItemWindow<TRekreacni>();
  RegisterItemWindow<TVedlejsi>();
  RegisterItemWindow<TGaraz>();
  RegisterItemWindow<THala>();
  RegisterItemWindow<TInzenyr>();
  RegisterItemWindow<TKulturni>();
  RegisterItemWindow<TOdstraneni>();
  RegisterItemWindow<TJina>();
  RegisterItemWindow<TGarazPorovnavaci>();
  RegisterItemWindow<TGarazPorovnavaci2>();
  RegisterItemWindow<TRekPorovnavaci>();
  RegisterItemWindow<TRekPorovnavaci2>();
  RegisterItemWindow<TRodinnyB>();
  RegisterItemWindow<TObytny>();
  RegisterItemWindow<TChata>();
  RegisterItemWindow<TChalupa>();
  RegisterItemWindow<TGarazB>();
  RegisterItemWindow<TPlot>();
  RegisterItemWindow<TVedlejsiB>();
  RegisterItemWindow<TProvozniA>();
  RegisterItemWindow<TProvozniB>();
  RegisterItemWindow<TBytB>();
  RegisterItemWindow<TRodinnyPorovnavaci2>();
  RegisterItemWindow<TBytPorovnavaci>();
  RegisterItemWindow<TBytPorovnavaci2>();
}
