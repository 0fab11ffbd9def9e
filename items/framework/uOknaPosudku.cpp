/*
 * Registers six item window classes through RegisterItemWindow, grouped into text parts and
 * summary items so that a caller can register either group without the other.
 */
#include "items/framework/uOknaPosudku.h"

#include "items/framework/uDolozka.h"
#include "items/framework/uLV.h"
#include "items/framework/uObecne.h"
#include "items/framework/uSkupina.h"
#include "items/framework/uTextovyEditor.h"
#include "items/framework/uUvod.h"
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
