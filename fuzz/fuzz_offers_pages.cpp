// An offer page of each listing portal: the input, as UTF-8, is read as the
// page of every portal for every kind of property, and as the browser's
// document for the photo shown.

#include "FuzzOffers.h"
#include "online/offers/uRealityPortaly.h"
#include "tests/support/OfferPages.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const QString stranka = FuzzText(Data, Size);
  static const TDomenyPortalu domeny = TestDomenyPortalu();
  for (const QString &adresa : {AdresaPortaluA(), AdresaPortaluB(), AdresaPortaluCStara(), AdresaPortaluC()})
    for (const TDruhNemovitosti druh : {dnNeznamy, dnDum, dnByt, dnPozemek}) {
      std::unique_ptr<TRealityWww> r;
      try {
        r = NabidkaZeStranky(adresa, stranka, druh, domeny);
      } catch (const ENabidkaNeexistuje &) {
        continue;
      }
      FuzzCheck(r != nullptr, "a portal's address found no reader");
      for (const double v : {r->FNabidkovaCena, r->FUzitnaPlocha, r->FZastavenaPlocha, r->FObytnaPlocha})
        FuzzCheck(std::isfinite(v), "a number of the offer is not finite");
      FuzzCheck(r->FPozemky.size() <= 1, "more than one plot");
      for (const QString &foto : r->FFotografie)
        FuzzCheck(!foto.isEmpty(), "an empty photo address");
      FuzzCheck(r->ZjistiURLFotografie(stranka).size() <= stranka.size(), "a photo address longer than its page");
    }
  return 0;
}
