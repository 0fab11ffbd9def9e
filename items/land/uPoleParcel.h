#pragma once
// The parcels' grid of a land window in its item table: the rows the fresh
// window already has stay, and the editors go to the current row.

#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uStringGridV.h"

template <class W> TFieldRef ParcelGridField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulka *W::*Frame) {
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](W &w) { WriteGridToTable(DM->IOEngine, Ident, (w.*Frame)->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        TTabulka *tabulka = w.*Frame;
        ReadGridFromTable(DM->IOEngine, Ident, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      [=](W &w) {
        SampleGridRow((w.*Frame)->sgTabulka->Model());
        (w.*Frame)->ZjistiCelkem();
      },
      [=](W &w) { return QList<QObject *>{(w.*Frame)->sgTabulka}; });
}
