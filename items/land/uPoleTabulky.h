#pragma once
// A grid frame's field in a land window's descriptor: the rows the fresh
// window has stay when fewer are stored, and the column editors go to the
// current row after the load.

#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uStringGridV.h"

#include <functional>

// Sample: the round trip's values, where the grid's own would not survive
// the editors' placement.
template <class W>
TFieldRef TabulkaField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulka *W::*Frame,
                       std::function<void(W &)> Sample = {}) {
  const int ident = E.Ident;
  if (!Sample)
    Sample = [=](W &w) { SampleGridRow((w.*Frame)->sgTabulka->Model()); };
  return d.Custom(
      E, [=](W &w) { WriteGridToTable(DM->IOEngine, ident, (w.*Frame)->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        TTabulka *tabulka = w.*Frame;
        ReadGridFromTable(DM->IOEngine, ident, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
        tabulka->ZjistiCelkem();
      },
      Sample, [=](W &w) { return QList<QObject *>{(w.*Frame)->sgTabulka}; });
}
