#include "items/vegetation/uOknaVegetace.h"

#include "items/vegetation/uChmelova.h"
#include "items/vegetation/uLes1.h"
#include "items/vegetation/uLes2.h"
#include "items/vegetation/uLesniPorost.h"
#include "items/vegetation/uLesniZjed.h"
#include "items/vegetation/uLesniZjed2.h"
#include "items/vegetation/uNelesniTrvaly.h"
#include "items/vegetation/uOkrasne.h"
#include "items/vegetation/uOvocne.h"
#include "items/vegetation/uOvocneZjed.h"
#include "items/vegetation/uVinna.h"
#include "persistence/ItemDescriptor.h"

void RegisterVegetationItemWindows() {
  RegisterItemWindow<TLes1>();
  RegisterItemWindow<TLes2>();
  RegisterItemWindow<TLesniPorost>();
  RegisterItemWindow<TLesniZjed>();
  RegisterItemWindow<TLesniZjed2>();
  RegisterItemWindow<TNelesniTrvaly>();
}

void RegisterPlantingWindows() {
  RegisterItemWindow<TOvocne>();
  RegisterItemWindow<TVinna>();
  RegisterItemWindow<TChmelova>();
  RegisterItemWindow<TOkrasne>();
  RegisterItemWindow<TOvocneZjed>();
}
