#include "items/market/uOknaVynosu.h"

#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovkaZasobitel.h"
#include "persistence/ItemDescriptor.h"

void RegisterMarketIncomeWindows() {
  RegisterItemWindow<TTrzniVynosova>();
  RegisterItemWindow<TVynosovkaZasobitel>();
  RegisterItemWindow<TEkonomickeNajemne>();
}
