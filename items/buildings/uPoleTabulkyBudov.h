#pragma once
// The descriptor entry of a grid frame (TTabulka) of a building window whose
// rows the fresh window keeps: the grid through its item-table field, the
// column editors then on the current row.

#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>

#include <functional>

// Sample: the round trip's values where the grid's columns are not the
// volume's.
template <class W, class B>
TFieldRef TabulkaField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulka *B::*Frame,
                       std::function<void(W &)> Sample = {}) {
  const int Ident = E.Ident;
  if (!Sample)
    Sample = [=](W &w) {
      TStringGridV *grid = (w.*Frame)->sgTabulka;
      grid->SetCells(0, 2, QStringLiteral("2. NP"));
      grid->SetCells(1, 2, QStringLiteral("120,5"));
      grid->SetValues(1, 2, 120.5);
      grid->SetCells(2, 2, QStringLiteral("3,10"));
      grid->SetValues(2, 2, 3.1);
      (w.*Frame)->ZjistiCelkem();
    };
  return d.Custom(
      E, [=](W &w) { WriteGridToTable(DM->IOEngine, Ident, (w.*Frame)->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        TTabulka *tabulka = w.*Frame;
        ReadGridFromTable(DM->IOEngine, Ident, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
      },
      Sample, [=](W &w) { return QList<QObject *>{(w.*Frame)->sgTabulka}; });
}

// The enclosed-space grid of the building windows: a description, the
// expression of the volume and its result in m3, the first row "1. NP" and
// the total with its decimals.
inline void PripravObestavenyProstor(TTabulka &Tabulka) {
  TStringGridV *grid = Tabulka.sgTabulka;
  grid->SetColCount(3);
  grid->SetColWidths(0, 150);
  grid->SetColWidths(1, 343);
  grid->SetColWidths(2, 110);
  SetGridCellText(grid, QStringLiteral("Popis"), 0, 0);
  SetGridCellText(grid, QStringLiteral("Obestavěný prostor [m3]"), 1, 0);
  SetGridCellText(grid, QStringLiteral("= [m3]"), 2, 0);
  grid->SetCells(0, 1, QStringLiteral("1. NP"));
  grid->SetProtect({QStringLiteral("2,:")});
  Tabulka.Kontrolni = 1;
  Tabulka.CelkemDesetiny = true;
  Tabulka.laCelkovaVymera->setText(QStringLiteral("Obestavěný prostor celkem"));
  Tabulka.laCelkovaVymeraM2->setText(QStringLiteral("m3"));
  Tabulka.SetSloupecCelkem(2);
  Tabulka.PridejVyraz2(1, 2, QStringLiteral("0.00"), 0, 0, 2);
}

// The floor-area frame's grid of the flat windows: the rooms recounted by
// the decree in force after the load.
template <class W, class B>
TFieldRef PodlahovaPlochaField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TPodlahovaPlocha2 *B::*Frame) {
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](W &w) { WriteGridToTable(DM->IOEngine, Ident, (w.*Frame)->Tabulka->sgTabulka->Model()); },
      [=](W &w, const TLoadContext &) {
        TTabulka *tabulka = (w.*Frame)->Tabulka;
        ReadGridFromTable(DM->IOEngine, Ident, tabulka->sgTabulka->Model(), false);
        tabulka->PresunPrvky(TableEditorsRow(tabulka->sgTabulka->Model()));
        (w.*Frame)->AktualizujTabulku();
      },
      [=](W &w) {
        TStringGridV *grid = (w.*Frame)->Tabulka->sgTabulka;
        grid->SetCells(0, 1, QStringLiteral("pokoj"));
        grid->SetCells(2, 1, QStringLiteral("18,5"));
        grid->SetValues(2, 1, 18.5);
        (w.*Frame)->PrepoctiRadek(1);
      },
      [=](W &w) { return QList<QObject *>{(w.*Frame)->Tabulka->sgTabulka}; });
}

// The floor-area frame of a flat window's measures tab, all four columns
// within the page.
inline void PripravPodlahovouPlochu(TPodlahovaPlocha2 &Ramec) {
  Ramec.Init();
  Ramec.Tabulka->sgTabulka->SetColWidths(0, 150);
  Ramec.Tabulka->sgTabulka->SetColWidths(1, 220);
}
