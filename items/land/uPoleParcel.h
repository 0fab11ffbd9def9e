#pragma once
// The descriptor entries of a land window's parcels: the grid of its table
// frame, a reasons column kept by row id, and the placing of the frame's
// editors after a load.

#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleBunek.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unPoznamky.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"

#include <functional>

// PrvkyPoNacteni: the editors go to the current row as soon as the grid is
// loaded (windows whose load has no later step that places them).
template <class W>
TFieldRef MrizkaParcel(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulka *W::*Tabulka,
                       std::function<void(W &)> Vzorek = {}, bool PrvkyPoNacteni = false) {
  if (!Vzorek)
    Vzorek = [Tabulka](W &w) { SampleGridRow((w.*Tabulka)->sgTabulka->Model()); };
  const int ident = E.Ident;
  return d.Custom(
      E, [=](W &w) { WriteGridToTable(DM->IOEngine, ident, (w.*Tabulka)->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        TTabulka *tabulka = w.*Tabulka;
        ReadGridFromTable(DM->IOEngine, ident, tabulka->sgTabulka->Model(), false);
        if (PrvkyPoNacteni)
          tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      Vzorek, [=](W &w) { return QList<QObject *>{(w.*Tabulka)->sgTabulka}; });
}

// Column Sloupec of the reasons field E: one text and value per row id of
// the grid, as many as the loaded grid has rows.
template <class W>
TFieldRef DuvodyRadku(TDescriptorBuilder<W> &d, const TLayoutEntry &E, int Sloupec, TTabulka *W::*Tabulka,
                      TPolePoznamky W::*Pole) {
  const int ident = E.Ident;
  return d.Custom(
      E, [=](W &w) { WriteCellColumn(DM->IOEngine, ident, Sloupec, w.*Pole); },
      [=](W &w, const TLoadContext &) {
        (w.*Pole).resize((w.*Tabulka)->sgTabulka->RowCount());
        ReadCellColumn(DM->IOEngine, ident, Sloupec, w.*Pole);
      },
      [=](W &w) {
        (w.*Pole)[(w.*Tabulka)->sgTabulka->GetRowID(1)] = {QStringLiteral("ZC = {B200,00 Kč/m2}"), 200};
      });
}

// The reasons field E kept for two grids, a column each: how each row of
// the building-land grid found its base price, and each agricultural row's
// supplement.
template <class W>
TFieldRef DuvodyDvouTabulek(TDescriptorBuilder<W> &d, const TLayoutEntry &E, int SloupecStav, int SloupecZem) {
  const int ident = E.Ident;
  return d.Custom(
      E,
      [=](W &w) {
        WriteCellColumn(DM->IOEngine, ident, SloupecStav, w.PoleVypocty);
        WriteCellColumn(DM->IOEngine, ident, SloupecZem, w.PoleUpravyZem);
      },
      [=](W &w, const TLoadContext &) {
        w.PoleVypocty.resize(w.TabStav->sgTabulka->RowCount());
        ReadCellColumn(DM->IOEngine, ident, SloupecStav, w.PoleVypocty);
        w.PoleUpravyZem.resize(w.TabZem->sgTabulka->RowCount());
        ReadCellColumn(DM->IOEngine, ident, SloupecZem, w.PoleUpravyZem);
      },
      [](W &w) {
        w.PoleVypocty[w.TabStav->sgTabulka->GetRowID(1)] = {QStringLiteral("ZC = {B200,00 Kč/m2}"), 200};
        w.PoleUpravyZem[w.TabZem->sgTabulka->GetRowID(1)] = {QStringLiteral("1.1.1 přirážka"), 20};
      });
}

// The frame's editors onto the current row of the loaded grid.
template <class W> TStepGroup PrvkyNaRadek(TDescriptorBuilder<W> &d, TTabulka *W::*Tabulka) {
  return d.Handler([=](W &w) { (w.*Tabulka)->PresunPrvky(TableEditorsRow((w.*Tabulka)->sgTabulka->Model())); });
}

// The parcels' grid whose total follows the sampled row and whose editors
// follow the loaded grid.
template <class W> TFieldRef ParcelGridField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulka *W::*Tabulka) {
  return MrizkaParcel<W>(
      d, E, Tabulka,
      [Tabulka](W &w) {
        SampleGridRow((w.*Tabulka)->sgTabulka->Model());
        (w.*Tabulka)->ZjistiCelkem();
      },
      true);
}
