/*
 * Registers the seven income window classes through RegisterItemWindow; a class added here is not
 * thereby added to the on-demand list of the same name in uOknaTrhu.cpp.
 */
#include "items/market/uOknaVynosu.h"

#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uNajemni.h"
#include "items/market/uPravoStavby.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovaMetoda.h"
#include "items/market/uVynosovkaZasobitel.h"
#include "persistence/ItemDescriptor.h"

void RegisterMarketIncomeWindows() {
  RegisterItemWindow<TTrzniVynosova>();
  RegisterItemWindow<TVynosovkaZasobitel>();
  RegisterItemWindow<TEkonomickeNajemne>();
  RegisterItemWindow<TNajemni>();
  RegisterItemWindow<TStavbaVynosova>();
  RegisterItemWindow<TBytVynosova>();
  RegisterItemWindow<TPravoStavby>();
}
