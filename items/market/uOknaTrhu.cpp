#include "items/market/uOknaTrhu.h"

#include "items/market/uObvyklaCena.h"
#include "items/market/uTrzniPorovnavaci.h"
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
