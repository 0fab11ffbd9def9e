#include "items/market/uOknaTrhu.h"

#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uNajemni.h"
#include "items/market/uObvyklaCena.h"
#include "items/market/uPravoStavby.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovaMetoda.h"
#include "items/market/uVynosovkaZasobitel.h"
#include "persistence/ItemDescriptor.h"

void RegisterMarketItemWindows() {
  RegisterItemWindow<TStavbaTrzniPorovnavaci>();
  RegisterItemWindow<TPozemekTrzniPorovnavaci>();
  RegisterItemWindow<TBytTrzniPorovnavaci>();
  RegisterItemWindow<TBytObvykleNajemne>();
  RegisterItemWindow<TStavbaObvykleNajemne>();
  RegisterItemWindow<TRodinnyObvykla>();
  RegisterItemWindow<TRekreacniObvykla>();
  RegisterItemWindow<TGarazObvykla>();
  RegisterItemWindow<TBytObvykla>();
  RegisterItemWindow<TPozemekObvykla>();
  RegisterItemWindow<TStavbaObvykla>();
}

void RegisterMarketIncomeWindows() {
  RegisterItemWindow<TTrzniVynosova>();
  RegisterItemWindow<TVynosovkaZasobitel>();
  RegisterItemWindow<TEkonomickeNajemne>();
  RegisterItemWindow<TNajemni>();
  RegisterItemWindow<TStavbaVynosova>();
  RegisterItemWindow<TBytVynosova>();
  RegisterItemWindow<TPravoStavby>();
}
