/*
 * Passes the window classes of the market family to RegisterItemWindowOnDemand, one template
 * argument per class. The comparison and usual-price windows form one group and the income windows
 * another, so a caller can take either alone.
 */
#include "items/market/uOknaTrhu.h"

#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uNajemni.h"
#include "items/market/uObvyklaCena.h"
#include "items/market/uPravoStavby.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovaMetoda.h"
#include "items/market/uVynosovkaZasobitel.h"
#include "persistence/ItemWindowOnDemand.h"

void RegisterMarketItemWindows() {
  RegisterItemWindowOnDemand<TStavbaTrzniPorovnavaci>();
  RegisterItemWindowOnDemand<TPozemekTrzniPorovnavaci>();
  RegisterItemWindowOnDemand<TBytTrzniPorovnavaci>();
  RegisterItemWindowOnDemand<TBytObvykleNajemne>();
  RegisterItemWindowOnDemand<TStavbaObvykleNajemne>();
  RegisterItemWindowOnDemand<TRodinnyObvykla>();
  RegisterItemWindowOnDemand<TRekreacniObvykla>();
  RegisterItemWindowOnDemand<TGarazObvykla>();
  RegisterItemWindowOnDemand<TBytObvykla>();
  RegisterItemWindowOnDemand<TPozemekObvykla>();
  RegisterItemWindowOnDemand<TStavbaObvykla>();
}

// These seven classes stand in the same order in uOknaVynosu.cpp, under the same function name but
// through RegisterItemWindow. A program can link just one of the two definitions.
void RegisterMarketIncomeWindows() {
  RegisterItemWindowOnDemand<TTrzniVynosova>();
  RegisterItemWindowOnDemand<TVynosovkaZasobitel>();
  RegisterItemWindowOnDemand<TEkonomickeNajemne>();
  RegisterItemWindowOnDemand<TNajemni>();
  RegisterItemWindowOnDemand<TStavbaVynosova>();
  RegisterItemWindowOnDemand<TBytVynosova>();
  RegisterItemWindowOnDemand<TPravoStavby>();
}
