// A price-relevant edit in a building window whose construction table has
// its 30 element rows: the location coefficient changed and left, which
// stores the window, re-applies the shares and K4 and reloads the K4 and
// analytic-wear tables. (The engine's price of one building is measured by
// the building benchmark.)

#include "bench/BenchUser.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uByt.h"
#include "items/buildings/uOknaBudov.h"
#include "items/frames/frK4.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <exception>
#include <functional>

namespace {

void Pridej(QByteArray &Data, const QString &Text) {
  const QByteArray bytes = ToCp1250(Text);
  Data += char(bytes.size());
  Data += bytes;
}

// The Ki file of the decree in force for the first uses.
void UlozKi() {
  QByteArray data;
  Pridej(data, QStringLiteral("Ki"));
  const qint32 pocet = 8;
  data.append(reinterpret_cast<const char *>(&pocet), 4);
  for (int i = 0; i < pocet; ++i) {
    Pridej(data, GetSkpCodeForDecree(i).section(QLatin1Char('/'), 0, 0));
    const double ki = 1.1 + i / 10.0;
    data.append(reinterpret_cast<const char *>(&ki), 8);
  }
  QFile file(ProgramFolder() + KiDataFileName());
  if (file.open(QIODevice::WriteOnly))
    file.write(data);
}

// The location coefficient of Okno changed and left by Opusteni, once per
// iteration.
template <class W> void ZmenyPolohy(benchmark::State &state, W &Okno, const std::function<void()> &Opusteni) {
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    Okno.edPoloha->Value = k5;
    Okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      Opusteni();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(Okno.edVybaveni->Value);
  }
  state.counters["rows"] = Okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}

void BM_BuildingWindowPriceRelevantEdit(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKi();
  TDataModuleCore data(QStringLiteral("BUDOVA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BUDOVA.va"));
  TBudova okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  okno.resize(660, 720);
  // The use whose construction shares the decree tables hold (type J).
  for (int i = 0; i < okno.cbUziti->count(); ++i) {
    okno.cbUziti->setCurrentIndex(i);
    if (int(ComboSelectedCodeValue(*okno.cbUziti)) == 1950)
      break;
  }
  try {
    StoreItemWindow(okno, true);
    TStringGridV *podlazi = okno.ZastavenaPlocha->sgTabulka;
    for (int r = 1; r <= 3; ++r) {
      podlazi->SetCells(1, r, QStringLiteral("150.00"));
      podlazi->SetValues(1, r, 150);
      podlazi->SetCells(2, r, QStringLiteral("3.00"));
      podlazi->SetValues(2, r, 3);
    }
    okno.sbDopocetClick();
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  ZmenyPolohy(state, okno, [&] { okno.edKiExit(); });
}
BENCHMARK(BM_BuildingWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// A flat in a residential building: its use chosen, the window stored.
void NovyByt(TByt &Okno) {
  Okno.AfterConstruction();
  Okno.SetVCastiPosudku(1);
  Okno.resize(740, 820);
  for (int i = 0; i < Okno.cbUziti->count(); ++i) {
    Okno.cbUziti->setCurrentIndex(i);
    if (int(ComboSelectedCodeValue(*Okno.cbUziti)) == 1950)
      break;
  }
  Okno.cbUzitiChanged();
  StoreItemWindow(Okno, true);
}

// The flat's location coefficient changed and left: store, re-apply the
// shares and K4, reload the K4 and analytic tables, recolour the rows.
void BM_FlatWindowPriceRelevantEdit(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKi();
  TDataModuleCore data(QStringLiteral("BYT.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BYT.va"));
  TByt okno;
  try {
    NovyByt(okno);
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  ZmenyPolohy(state, okno, [&] { okno.UlozAPrepocti(); });
}
BENCHMARK(BM_FlatWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// A stored flat with its 30-row construction table opened in a new window.
void BM_FlatWindowOpen(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  UlozKi();
  TDataModuleCore data(QStringLiteral("BYT.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("BYT.va"));
  int pozice = -1;
  int radky = 0;
  try {
    TByt ulozeny;
    NovyByt(ulozeny);
    pozice = ulozeny.PoziceVSouboru();
    radky = ulozeny.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  for (auto _ : state) {
    TByt okno;
    okno.AfterConstruction();
    if (!LoadItemWindow(&okno, pozice, false)) {
      state.SkipWithError("not loaded");
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = radky;
}
BENCHMARK(BM_FlatWindowOpen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps a reference to its argc; the benchmark library rewrites the real one.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  qputenv("VALMIRA_HOME", QFile::encodeName(dir.path()));
  SetProgramFolder(dir.path());
  InstallBuildingComputations();
  RegisterBuildingItemWriters();
  RegisterBuildingWindows();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  {
    TBenchUser user;
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}
