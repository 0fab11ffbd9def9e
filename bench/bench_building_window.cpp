// A price-relevant edit in a building window whose construction table has
// its 30 element rows: the location coefficient changed and left, which
// stores the window, re-applies the shares and K4 and reloads the K4 and
// analytic-wear tables. (The engine's price of one building is measured by
// the building benchmark.)

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uGaraz.h"
#include "items/buildings/uOknaBudov.h"
#include "items/buildings/uRekreacni.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uVedlejsi.h"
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
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <exception>
#include <type_traits>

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
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    okno.edPoloha->Value = k5;
    okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      okno.edKiExit();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}
BENCHMARK(BM_BuildingWindowPriceRelevantEdit)->Unit(benchmark::kMillisecond);

// The same edit in the windows of the buildings valued by type: K5 changed
// and left stores the window, re-applies the shares and K4 and reloads the
// tables (the cottage, whose share tables the program lacks, with its
// table unlocked).
template <class W> void BM_SmallBuildingPriceRelevantEdit(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  TDataModuleCore data(QStringLiteral("MALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALA.va"));
  W okno;
  okno.AfterConstruction();
  okno.SetVCastiPosudku(1);
  okno.resize(660, 720);
  if constexpr (std::is_same_v<W, TRekreacni>)
    okno.FormularK4->cbK4Rucne->setChecked(true);
  try {
    StoreItemWindow(okno, true);
  } catch (const std::exception &e) {
    state.SkipWithError(e.what());
    return;
  }
  double k5 = 1.0;
  for (auto _ : state) {
    k5 = k5 >= 1.2 ? 1.0 : k5 + 0.01;
    okno.edPoloha->Value = k5;
    okno.edPoloha->setText(QString::number(k5, 'f', 3));
    try {
      okno.edKiExit();
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      break;
    }
    benchmark::DoNotOptimize(okno.edVybaveni->Value);
  }
  state.counters["rows"] = okno.FormularK4->Tabulka->sgTabulka->RowCount() - 1;
}
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TRodinny>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TRekreacni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TVedlejsi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingPriceRelevantEdit<TGaraz>)->Unit(benchmark::kMillisecond);

// Opening an item whose construction table has 30 rows: a new window made
// and loaded from the item's table.
template <class W> void BM_SmallBuildingOpen(benchmark::State &state) {
  CurrentDecreeId = kDecree441of2013;
  TDataModuleCore data(QStringLiteral("MALA.va"));
  TDocumentBuilder dokument(data.IOEngine, QStringLiteral("MALA.va"));
  int pozice = -1;
  {
    W okno;
    okno.AfterConstruction();
    okno.SetVCastiPosudku(1);
    okno.FormularK4->Tabulka->sgTabulka->SetRowCount(31);
    okno.FormularAnalytika->Tabulka->sgTabulka->SetRowCount(31);
    if (!StoreItemWindow(okno, true)) {
      state.SkipWithError("not stored");
      return;
    }
    pozice = okno.PoziceVSouboru();
  }
  for (auto _ : state) {
    W okno;
    okno.AfterConstruction();
    okno.resize(660, 720);
    if (!LoadItemWindow(&okno, pozice, false)) {
      state.SkipWithError("not loaded");
      break;
    }
    benchmark::DoNotOptimize(okno.FormularK4->Tabulka->sgTabulka->RowCount());
  }
}
BENCHMARK(BM_SmallBuildingOpen<TRodinny>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TRekreacni>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TVedlejsi>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallBuildingOpen<TGaraz>)->Unit(benchmark::kMillisecond);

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
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
