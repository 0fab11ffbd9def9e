// The location data reader of the territories file; see FuzzLocation.h.

#include "FuzzLocation.h"

namespace {
// The municipalities of the seed territories, so that inputs get past the
// amenity lookup of a record.
const QHash<int, QString> &FuzzAmenities() {
  static const QHash<int, QString> amenities = [] {
    QHash<int, QString> a;
    for (int zuj : {554782, 538000, 545058, 500071, 586846, 582786, 583000, 533564})
      a.insert(zuj, QStringLiteral("00001110"));
    return a;
  }();
  return amenities;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    TKatastryCR k;
    CtiKatastry(F, FuzzAmenities(), k);
  });
}
