// The upgrade of a document of the oldest version that is still converted:
// 500 buildings, each with its element table, its multi-part detail table and
// its floors in the old layouts, upgraded to the current format as an open
// does it.

#include "storage/document/uKontrolaVerze.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include "bench/BenchGuiMain.h"

#include <QFile>

namespace {

// Writes an old-layout document to disk once per call of the benchmark, then times
// CheckAndConvertDocument on a fresh copy of it in each iteration. BuildOldDocument fills the file
// through the engine the benchmark has just created it with, and the same engine is then pointed
// at the working copy. Copying, opening and closing run with the clock stopped, so the conversion
// is what gets measured. The global DM points at the local data module for as long as this goes
// on.
constexpr int kItems = 500;
constexpr int kElements = 20;

void BuildOldDocument(TVAIOEngine &e) {
  TTableBuilder(e, 1)
      .Int(46, 44000)
      .Int(12, 400)
      .Int(1, 20060617)
      .Text(16, QStringLiteral("cena dle písmena b) přílohy"))
      .Write();
  for (int i = 0; i < kItems; ++i) {
    TTableBuilder b(e, kBuildingKind);
    b.Text(kItemNameIdent, QStringLiteral("Budova %1").arg(i))
        .Double(kAreaIdent, 120.0)
        .Double(kAverageFloorHeightIdent, 3.0)
        .Text(kKpIdent, QStringLiteral("1"))
        .Text(kKiIdent, QStringLiteral("1.05"))
        .Double(kKiIdent, 1.05)
        .Text(kAgeIdent, QStringLiteral("20"))
        .Double(kAgeIdent, 20.0)
        .Text(kFurtherLifeIdent, QStringLiteral("60"))
        .Double(kFurtherLifeIdent, 60.0)
        .Int(kFloorsTableIdent, 4, 0, -1);
    // A cell carries a text and a number under the same coordinates: column 1 holds the expression
    // 10 x 12 x 3 together with its product, 360.
    for (int f = 1; f <= 2; ++f)
      b.Text(kFloorsTableIdent, QStringLiteral("10 x 12 x 3"), 1, f)
          .Double(kFloorsTableIdent, 360.0, 1, f)
          .Text(kFloorsTableIdent, QStringLiteral("3"), 2, f)
          .Double(kFloorsTableIdent, 3.0, 2, f);
    b.Int(kElementTableIdent, kElements + 1, 0, -1);
    for (int r = 1; r <= kElements; ++r) {
      // With 20 elements, rows 17 to 20 store 0 beside their caption and rows 1 to 16 store 1.
      const bool extra = r > kElements - 4;
      b.Text(kElementTableIdent, QStringLiteral("Konstrukce %1").arg(r), 0, r)
          .Double(kElementTableIdent, extra ? 0.0 : 1.0, 0, r)
          .Text(kElementTableIdent, QStringLiteral("5"), 1, r)
          .Double(kElementTableIdent, 5.0, 1, r)
          .Text(kElementTableIdent, QStringLiteral("60"), 2, r)
          .Double(kElementTableIdent, 60.0, 2, r)
          .Text(kElementTableIdent, QStringLiteral("40"), 4, r)
          .Double(kElementTableIdent, 40.0, 4, r);
    }
    b.Int(kAnalyticTableIdent, 2 * kElements + 1, 0, -1).Int(kAnalyticTableIdent, kElements, 2, -1);
    for (int r = 1; r <= kElements; ++r) {
      // arg replaces both markers, so row 3 gives "3. Konstrukce 3". The cell holds that caption
      // twice with a colon between, in step with the two-part values of the next columns.
      const QString caption = QStringLiteral("%1. Konstrukce %1").arg(r);
      b.Text(kAnalyticTableIdent, caption + QLatin1Char(':') + caption, 0, r)
          .Text(kAnalyticTableIdent, QStringLiteral("3:2"), 1, r)
          .Text(kAnalyticTableIdent, QStringLiteral("60:40"), 2, r)
          .Text(kAnalyticTableIdent, QStringLiteral("20:20"), 3, r)
          .Text(kAnalyticTableIdent, QStringLiteral("60:30 %"), 4, r);
    }
    b.Write();
  }
}

void BM_UpgradeOldestDocument(benchmark::State &state) {
  TDataModuleCore dm{QStringLiteral("UPGRADE.va")};
  DM = &dm;
  TVAIOEngine &e = dm.IOEngine;
  const QString original = ProgramFolder() + QStringLiteral("/old.va");
  const QString working = ProgramFolder() + QStringLiteral("/upgrade.va");
  e.SetTempFileName(original);
  e.CreateFile();
  BuildOldDocument(e);
  e.CloseFile();
  e.SetTempFileName(working);
  for (auto _ : state) {
    state.PauseTiming();
    // QFile::copy does not overwrite an existing file, so without this removal the next iteration
    // would open the copy that was already converted.
    QFile::remove(working);
    QFile::copy(original, working);
    e.OpenFile();
    state.ResumeTiming();
    CheckAndConvertDocument(original);
    state.PauseTiming();
    e.CloseFile();
    state.ResumeTiming();
  }
  // dm dies on return, so the global must not keep its address.
  DM = nullptr;
}
BENCHMARK(BM_UpgradeOldestDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
