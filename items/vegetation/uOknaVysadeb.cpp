/*
 * Registers the five planting window classes with RegisterItemWindow, one call per class; each
 * call needs the header of its class included above.
 */
#include "items/vegetation/uOknaVysadeb.h"

#include "items/vegetation/uChmelova.h"
#include "items/vegetation/uOkrasne.h"
#include "items/vegetation/uOvocne.h"
#include "items/vegetation/uOvocneZjed.h"
#include "items/vegetation/uVinna.h"
#include "persistence/ItemDescriptor.h"

void RegisterPlantingWindows() {
  RegisterItemWindow<TOvocne>();
  RegisterItemWindow<TVinna>();
  RegisterItemWindow<TChmelova>();
  RegisterItemWindow<TOkrasne>();
  RegisterItemWindow<TOvocneZjed>();
}
