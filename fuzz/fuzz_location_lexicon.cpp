// The location data reader of the lexicon file; see FuzzLocation.h.

#include "FuzzLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    TLexikon l;
    CtiLexikon(F, l);
  });
}
