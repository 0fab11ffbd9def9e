#pragma once
// A grid frame's field in a land window's descriptor: the rows the fresh
// window has stay when fewer are stored, and the column editors go to the
// current row after the load.

#include "decree/uPasmaKomunikaci.h"
#include "decree/uSloupcePasem.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/MyForm.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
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

// The caption of the unbuilt-plot box of the guideline windows.
inline constexpr char kNezastavenyPozemek[] =
    "Nezastavěný pozemek, na který bylo vydáno územní rozhodnutí, regulační plán nahrazující územní rozhodnutí, "
    "veřejnoprávní smlouva nahrazující územní rozhodnutí, nebo územní souhlas k uvedenému účelu hlavní stavby";

// The strip names the plot coefficients' values the program lacks for Druh.
inline void ZobrazChybejiciKoeficienty(TChybejiciData &Pruh, int Druh, bool Nezastaveny) {
  Pruh.Vymaz();
  TPolePorovnavaci pole;
  try {
    BuildGuidelineLocationIndexBands(Druh, Nezastaveny, pole);
  } catch (const EMissingBandValues &e) {
    Pruh.Pridej(e.Message());
  }
}

// The plot coefficients of a guideline window: built for the kind of main
// building and the unbuilt box stored with them, then filled. A missing
// kind is the first kind, so that no table is built for -1. W has
// ZmenaKoeficientu.
template <class W> TFieldRef KoeficientyField(TDescriptorBuilder<W> &d, TTabulkaPorovnavaci *W::*Tabulka) {
  using U = TUrbanizovanyRozvrzeni;
  const TFieldDescriptor pole = ComparisonTableFields(U::Koeficienty.Ident);
  const TFieldEntry &vzor = pole.Entries().front();
  return d.Custom(
      U::Koeficienty, [=](W &w) { WriteComparisonTable(U::Koeficienty.Ident, *(w.*Tabulka)); },
      [=](W &w, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        TTabulkaPorovnavaci &tabulka = *(w.*Tabulka);
        const int druh = e.ReadInteger(U::Koeficienty.Ident, 0, -1, -1);
        tabulka.Init(GuidelineLocationIndexRows(druh, ReadFieldChecked(e, U::Nezastaveny)));
        ReadComparisonTable(U::Koeficienty.Ident, tabulka);
        // The read takes the stored id, -1 where there is none: the next
        // store must name the kind the rows were built for.
        tabulka.TableID = IsGuidelineLocationKind(druh) ? druh : 0;
        w.ZmenaKoeficientu();
        w.NastavOnChangeHlavniStavbyUrb(&tabulka);
      },
      [=, s = vzor.Sample](W &w) { s(w.*Tabulka); }, [=, c = vzor.Controls](W &w) { return c(w.*Tabulka); });
}
