// The location data reader of the prices file; see FuzzLocation.h.

#include "FuzzLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    QHash<int, double> c;
    CtiZemedelskeCeny(F, c);
  });
}
