// The outline reader of the map file: each input is an outline file whose
// index is read and every outline it points at; see FuzzLocation.h.

#include "FuzzLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    QVector<TIndexMapy> index;
    CtiIndexMapy(F, index);
    F.seek(0);
    const int meritko = CtiMeritkoMapy(F);
    for (int i = 0; i < index.size() && i < 64; ++i) {
      TObrysKU obrys;
      CtiObrys(F, index[i].Pozice, meritko, obrys);
    }
  });
}
