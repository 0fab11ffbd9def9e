#include "items/market/uNabidkyVzorku.h"

TCtecNabidek CtecNabidek;

bool ZdrojSpravceNabidek(TWWWServer AServer) {
  return AServer == kZdrojPortalA || AServer == kZdrojPortalB || AServer == kZdrojPortalC;
}

void NactiNabidku(std::unique_ptr<TRealityWww> &Vlastnik, TWWWServer AServer, const QString &AURL,
                  TDruhNemovitosti ADruh, TDruhAkce ADruhAkce) {
  Vlastnik.reset();
  if (AServer < kZdrojRegistr || AServer > kZdrojPortalC || !CtecNabidek)
    return;
  std::unique_ptr<TRealityWww> nabidka = CtecNabidek(AServer, AURL, ADruh, ADruhAkce);
  if (nabidka)
    nabidka->FWWWServer = AServer;
  Vlastnik = std::move(nabidka);
}
