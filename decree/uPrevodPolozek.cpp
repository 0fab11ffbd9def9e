/*
 * Runs a conversion step on one item table: opens it, lets the step work on the engine's current
 * table and writes it back if the step reports a change. Each public function first looks for an
 * installed replacement, which then does the whole job, opening and writing included. The notes of
 * a conversion go to the PoznamkaPrevodu callback if one is set.
 */
#include "decree/uPrevodPolozek.h"

#include "decree/uPrevodPredpisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"

#include <utility>

std::function<void(const TPoznamkaPrevodu &)> PoznamkaPrevodu;

namespace {

// A function-local static is built on first use, so installing steps does not depend on the
// initialisation order of globals.
TPrevodPolozek &Installed() {
  static TPrevodPolozek steps;
  return steps;
}

// Opens the table at Position, runs Step on it and writes it back when Step
// changed it; the notes go out only once the table is written.
template <typename F> void NaTabulce(int &Position, F Step) {
  TVAIOEngine &e = DM->IOEngine;
  int id = 0;
  int next = 0;
  e.OpenTable(Position, id, next);
  TPoznamkyPrevodu notes;
  if (!Step(notes))
    return;
  e.WriteTable(Position);
  if (PoznamkaPrevodu)
    for (const TPoznamkaPrevodu &note : notes)
      PoznamkaPrevodu(note);
}

} // namespace

// Hands back the previous set so the caller can restore it.
TPrevodPolozek InstallItemConversion(TPrevodPolozek Steps) { return std::exchange(Installed(), std::move(Steps)); }

void ConvertItemForDecree(int &Position, int SourceDecreeId) {
  if (Installed().ConvertItemForDecree)
    return Installed().ConvertItemForDecree(Position, SourceDecreeId);
  const int at = Position;
  NaTabulce(Position, [&](TPoznamkyPrevodu &Notes) { return PrevedAktualniPolozku(at, SourceDecreeId, Notes); });
}

void UpdateItemKpIndex(int &Position) {
  if (Installed().UpdateItemKpIndex)
    return Installed().UpdateItemKpIndex(Position);
  NaTabulce(Position, [](TPoznamkyPrevodu &) { return AktualizujKpAktualniPolozky(); });
}

void SyncItemLocationCoefficient(int &Position) {
  if (Installed().SyncItemLocationCoefficient)
    return Installed().SyncItemLocationCoefficient(Position);
  const int at = Position;
  NaTabulce(Position, [&](TPoznamkyPrevodu &) { return SrovnejK5AktualniPolozky(at); });
}
