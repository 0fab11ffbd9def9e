// A building plot of 100 parcels in its window: one parcel's area edited,
// the grid's total recomputed and the item priced again (which stores the
// window and runs the plot's writer), for the plot by the price index and
// the plot of the price map.

#include "bench/BenchGuiMain.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/framework/uTabulka.h"
#include "items/land/uCenovaMapa.h"
#include "items/land/uOknaPozemku.h"
#include "items/land/uStavebni2.h"
#include "persistence/ItemStore.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <exception>

namespace {

constexpr int kParcel = 100;

class TPrazdnyStrom final : public IProjectTreeWindow {
public:
  void RebuildWithoutPrices(int) override {}
  QVector<TPolozkaStromu> Nodes() const override { return {}; }
};

// Parcels 1 to 100 with areas, and with a price per m2 in the column before
// the area when the grid has one.
void Parcely(TTabulka &Tabulka, int SloupecVymery) {
  TStringGridV &g = *Tabulka.sgTabulka;
  for (int r = 1; r <= kParcel; ++r) {
    g.SetCells(0, r, QString::number(r));
    g.SetCells(1, r, QStringLiteral("zahrada %1").arg(r));
    if (SloupecVymery == 3) {
      g.SetCells(2, r, QStringLiteral("1520"));
      g.SetValues(2, r, 1520);
    }
    g.SetCells(SloupecVymery, r, QString::number(100 + r));
    g.SetValues(SloupecVymery, r, 100 + r);
  }
  Tabulka.ZjistiCelkem();
}

template <class W> void Upravy(benchmark::State &state, W &Okno, TTabulka &Tabulka, int SloupecVymery) {
  TStringGridV &g = *Tabulka.sgTabulka;
  double vymera = 500;
  double cena = 0;
  for (auto _ : state) {
    vymera = vymera >= 900 ? 500 : vymera + 1;
    g.SetCells(SloupecVymery, 50, QString::number(vymera));
    g.SetValues(SloupecVymery, 50, vymera);
    Tabulka.ZjistiCelkem();
    try {
      cena = Okno.CenaPolozky();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(cena);
  }
  state.counters["parcels"] = kParcel;
  state.counters["price"] = cena;
}

void BM_IndexPlotAreaEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = kDecree345of2015;
    s.ZCVyjmenovane = 1000;
    s.ZCStavebnich = 1000;
  });
  TDataModuleCore data(QStringLiteral("POZEMEK.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("POZEMEK.va"));
  TStavebni2 okno;
  okno.AfterConstruction();
  // The section whose settings are loaded is the window's: no section switch.
  LoadedSectionId = okno.VCastiPosudku();
  // A road plot: its index is all the program carries.
  okno.cbOdstavec->setCurrentIndex(ComboIndexOfObject(*okno.cbOdstavec, 3));
  okno.cbOdstavecChanged();
  Parcely(*okno.TabStav, 2);
  Upravy(state, okno, *okno.TabStav, 2);
}
BENCHMARK(BM_IndexPlotAreaEdit)->Unit(benchmark::kMillisecond);

void BM_PriceMapPlotAreaEdit(benchmark::State &state) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree345of2015; });
  TDataModuleCore data(QStringLiteral("MAPA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MAPA.va"));
  TCenovaMapa okno;
  okno.AfterConstruction();
  // The section whose settings are loaded is the window's: no section switch.
  LoadedSectionId = okno.VCastiPosudku();
  Parcely(*okno.Tabulka, 3);
  Upravy(state, okno, *okno.Tabulka, 3);
}
BENCHMARK(BM_PriceMapPlotAreaEdit)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks<QApplication>(argc, argv, [] {
    RegisterLandItemWriters();
    RegisterLandItemWindows();
    TPrazdnyStrom strom;
    ProjectTreeWindow = &strom;
    benchmark::RunSpecifiedBenchmarks();
    ProjectTreeWindow = nullptr;
  });
}
