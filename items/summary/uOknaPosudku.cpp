#include "items/summary/uOknaPosudku.h"

#include "items/summary/uDolozka.h"
#include "items/summary/uLV.h"
#include "items/summary/uObecne.h"
#include "items/summary/uSkupina.h"
#include "items/summary/uTextovyEditor.h"
#include "items/summary/uUvod.h"
#include "persistence/ItemDescriptor.h"

void RegisterTextPartWindows() {
  RegisterItemWindow<TUvod>();
  RegisterItemWindow<TDolozka>();
  RegisterItemWindow<TTextovyEditor>();
}

void RegisterSummaryItemWindows() {
  RegisterItemWindow<TObecne>();
  RegisterItemWindow<TSkupina>();
  RegisterItemWindow<TLV>();
}
