#include "decree/uPrevodPolozek.h"

#include <utility>

namespace {

TPrevodPolozek &Installed() {
  static TPrevodPolozek steps;
  return steps;
}

} // namespace

TPrevodPolozek InstallItemConversion(TPrevodPolozek Steps) { return std::exchange(Installed(), std::move(Steps)); }

void ConvertItemForDecree(int &Position, int SourceDecreeId) {
  if (Installed().ConvertItemForDecree)
    Installed().ConvertItemForDecree(Position, SourceDecreeId);
}

void UpdateItemKpIndex(int Position) {
  if (Installed().UpdateItemKpIndex)
    Installed().UpdateItemKpIndex(Position);
}

void SyncItemLocationCoefficient(int Position) {
  if (Installed().SyncItemLocationCoefficient)
    Installed().SyncItemLocationCoefficient(Position);
}
