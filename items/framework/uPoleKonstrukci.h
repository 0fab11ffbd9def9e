#pragma once
// The construction table of a frame (the K4 and the analytic-wear frames) in
// the item table: the grid with its exact row count and the box that unlocks
// the shares, read after the grid; then the editors go to the current row
// and the frame refreshes its labels.

#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"

#include <QCheckBox>

template <class F>
TFieldDescriptor PoleTabulkyKonstrukci(const TLayoutEntry &Table, const TLayoutEntry &UnlockEntry,
                                       QCheckBox *F::*Unlock) {
  const int TableIdent = Table.Ident;
  TDescriptorBuilder<F> d;
  const TFieldRef odemknout = d.Checked(UnlockEntry, Unlock);
  const TFieldRef tabulka = d.Custom(
      Table, [TableIdent](F &f) { WriteGridToTable(DM->IOEngine, TableIdent, f.Tabulka->sgTabulka->Model()); },
      [TableIdent](F &f, const TLoadContext &) {
        ReadGridFromTable(DM->IOEngine, TableIdent, f.Tabulka->sgTabulka->Model(), true);
      },
      // A construction and its share in the first row; the other cells are
      // the frame's choices and results.
      [](F &f) {
        TStringGridVModel &model = f.Tabulka->sgTabulka->Model();
        if (model.RowCount() < 2)
          model.SetRowCount(2);
        model.SetCells(F::kSloupecNazev, 1, QStringLiteral("Základy – žluťoučký kůň"));
        model.SetCells(F::kSloupecObjem, 1, QStringLiteral("7,25"));
        model.SetValues(F::kSloupecObjem, 1, 7.25);
      },
      [](F &f) { return QList<QObject *>{f.Tabulka->sgTabulka}; });
  d.LoadOrder({tabulka, odemknout, d.Handler([](F &f) {
                 f.Tabulka->PresunPrvky(TableEditorsRow(f.Tabulka->sgTabulka->Model()));
                 f.AktualizujFormular();
               })});
  return d.Fields();
}
