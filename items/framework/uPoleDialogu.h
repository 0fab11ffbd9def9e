#pragma once
// The grid of a table dialog (the ownership shares, the technological
// equipment, the annual rent) as one field of the item's table: every cell
// written; read back only when the table has the field, the rows only grown.
// StoreFields and LoadFields (persistence/ItemStore.h) run it.

#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"

// A text and a number in every cell of row 1, for the round-trip tests.
inline void VzorekRadkuMrizky(TStringGridVModel &Grid) {
  for (int c = 0; c < Grid.ColCount(); ++c) {
    Grid.SetCells(c, 1, QStringLiteral("Údaj %1 – žluťoučký kůň").arg(c));
    Grid.SetValues(c, 1, 0.25 + c);
  }
}

template <class D> TFieldDescriptor PoleTabulkyDialogu(int Ident) {
  TDescriptorBuilder<D> d;
  d.Custom(
      Ident, [Ident](D &Dialog) { WriteGridToTable(DM->IOEngine, Ident, Dialog.Tabulka->sgTabulka->Model()); },
      [Ident](D &Dialog, const TLoadContext &) {
        ReadGridIfStored(DM->IOEngine, Ident, Dialog.Tabulka->sgTabulka->Model());
      },
      [](D &Dialog) { VzorekRadkuMrizky(Dialog.Tabulka->sgTabulka->Model()); });
  return d.Fields();
}
