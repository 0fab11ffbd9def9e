// The location data reader of the map file; see FuzzLocation.h.

#include "FuzzLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    QVector<TIndexMapy> i;
    CtiIndexMapy(F, i);
  });
}
