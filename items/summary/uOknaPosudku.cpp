/*
 * Names each window class of the report as a template argument for on-demand registration. The two
 * groups do not depend on each other, and a new window needs its line in one of them.
 */
#include "items/summary/uOknaPosudku.h"

#include "items/summary/uDolozka.h"
#include "items/summary/uLV.h"
#include "items/summary/uObecne.h"
#include "items/summary/uSkupina.h"
#include "items/summary/uTextovyEditor.h"
#include "items/summary/uUvod.h"
#include "persistence/ItemWindowOnDemand.h"

void RegisterTextPartWindows() {
  RegisterItemWindowOnDemand<TUvod>();
  RegisterItemWindowOnDemand<TDolozka>();
  RegisterItemWindowOnDemand<TTextovyEditor>();
}

void RegisterSummaryItemWindows() {
  RegisterItemWindowOnDemand<TObecne>();
  RegisterItemWindowOnDemand<TSkupina>();
  RegisterItemWindowOnDemand<TLV>();
}
