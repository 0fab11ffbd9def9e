/*
 * Ties the window classes of stands and plantings to on-demand registration, with one template
 * call per class. The first function covers the forest and non-forest stands, the second the
 * plantings. A further window class needs its header included above and its own call in the
 * function of its group.
 */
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
#include "persistence/ItemWindowOnDemand.h"

void RegisterVegetationItemWindows() {
  RegisterItemWindowOnDemand<TLes1>();
  RegisterItemWindowOnDemand<TLes2>();
  RegisterItemWindowOnDemand<TLesniPorost>();
  RegisterItemWindowOnDemand<TLesniZjed>();
  RegisterItemWindowOnDemand<TLesniZjed2>();
  RegisterItemWindowOnDemand<TNelesniTrvaly>();
}

void RegisterPlantingWindows() {
  RegisterItemWindowOnDemand<TOvocne>();
  RegisterItemWindowOnDemand<TVinna>();
  RegisterItemWindowOnDemand<TChmelova>();
  RegisterItemWindowOnDemand<TOkrasne>();
  RegisterItemWindowOnDemand<TOvocneZjed>();
}
