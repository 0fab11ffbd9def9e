// The main window's open and save of a document of 500 items, each with a
// name, a few values and a grid of 20 rows, as the user reaches them through
// the document commands, and the merge of another such document into it.

#include "app/uHlavni.h"
#include "app/unApplication.h"
#include "bench/BenchUser.h"
#include "storage/document/uSlouceni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kItems = 500;
constexpr int kRows = 20;
THlavniOkno *gOkno = nullptr;
QString gDokument;
QString gKopie;

void VytvorDokument() {
  gOkno->meNovyClick();
  TVAIOEngine &e = DM->IOEngine;
  for (int i = 0; i < kItems; ++i) {
    int position = 0;
    int id = 0;
    e.CreateTable(position, id, kForestDamageTemporaryKind);
    e.WriteText(kItemNameIdent, QStringLiteral("%1. Položka číslo %1").arg(i + 1));
    e.WriteInteger(kItemSectionIdent, ActiveSectionId);
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < 4; ++c) {
        e.WriteText(4200, QStringLiteral("%1 m²").arg(r * 4 + c), c, r);
        e.WriteDouble(4200, r * 4.25 + c, c, r);
      }
    e.WriteTable(position);
  }
  DocumentSaved = false;
  gOkno->VyberSoubor = [](const THlavniOkno::TDotazNaSoubor &) { return gDokument; };
  gOkno->meUlozitClick();
  QFile::copy(gDokument, gKopie);
}

void BM_OtevritDokument(benchmark::State &state) {
  for (auto _ : state) {
    gOkno->meZavritClick();
    gOkno->meOtevritClick(gDokument);
  }
  state.counters["bytes"] = double(QFile(gDokument).size());
}
BENCHMARK(BM_OtevritDokument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UlozitDokument(benchmark::State &state) {
  for (auto _ : state) {
    DocumentSaved = false;
    gOkno->meUlozitClick();
  }
}
BENCHMARK(BM_UlozitDokument)->Unit(benchmark::kMillisecond)->UseRealTime();

// A copy of the document merged, as a section of its own, into the document
// opened again before each merge.
void BM_SloucitPosudky(benchmark::State &state) {
  for (auto _ : state) {
    state.PauseTiming();
    DocumentSaved = true;
    gOkno->meZavritClick();
    gOkno->meOtevritClick(gDokument);
    state.ResumeTiming();
    const TVysledekSlouceni r = SloucitPosudek(gKopie, gDokument, [] { return false; });
    benchmark::DoNotOptimize(r.SlouceneTabulky);
  }
  DocumentSaved = true;
  state.counters["tables"] = double(2 * kItems);
}
BENCHMARK(BM_SloucitPosudky)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  TValmiraApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  SetProgramFolder(dir.path());
  gDokument = QDir(dir.path()).filePath(QStringLiteral("velky.vad"));
  gKopie = QDir(dir.path()).filePath(QStringLiteral("kopie.vad"));

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TDataModuleCore data(QStringLiteral("BENCH.va"));
  {
    THlavniOkno okno;
    // After the window, whose project properties would wait for a person.
    TBenchUser user;
    gOkno = &okno;
    VytvorDokument();
    benchmark::RunSpecifiedBenchmarks();
    okno.meZavritClick();
    gOkno = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
