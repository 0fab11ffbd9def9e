// Storing and loading a description with ten photos: its compressed RTF and
// the photo frames' table rows, and the frames built again on loading.

#include "bench/BenchPhoto.h"
#include "bench/BenchUser.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kText = kItemDescriptionIdent;
constexpr int kPhotos = kDescriptionAttachmentsIdent;

// Both storing benchmarks write from this one description, and the loading one uses it to fill its
// table once before the timing starts. It holds a TPopis frame, so it can only be built while the
// application object exists.
struct TDescription {
  TDescription() {
    QString text;
    for (int i = 0; i < 150; ++i)
      text += QStringLiteral("Odstavec %1: rodinný dům je podsklepený, střecha sedlová, krytina pálená.\n").arg(i);
    Popis.edPopis->setPlainText(text);
    TSeznamFotografii photos;
    for (int k = 0; k < 10; ++k) {
      TObsahFotografie photo;
      // Photos 0 to 8 are JPEG and photo 9 is a BMP, so one table holds both formats.
      SetPhotoPicture(photo, BenchPhoto(k, k == 9 ? "BMP" : "JPEG"));
      photo.Popis = QStringLiteral("obr. %1").arg(k + 1);
      // Odd k takes vfPolovina and even k takes vfTretina, five photos of each.
      photo.Velikost = k % 2 ? vfPolovina : vfTretina;
      photos << photo;
    }
    Popis.Fotografie = photos;
    Popis.ZobrazFotografie();
  }
  TPopis Popis;
};

// Made in main, while the application lives.
TDescription *GDescription = nullptr;

// There is no null check: the reference is valid only while main runs the benchmarks, between
// setting GDescription and clearing it.
TDescription &Description() { return *GDescription; }

// The QByteArray constructor copies the bytes, so the result stays whole when the engine's table
// is cleared or rewritten later.
QByteArray Stored(TVAIOEngine &engine) {
  return QByteArray(reinterpret_cast<const char *>(engine.Table().data()), engine.TableSize());
}

// The size is set before the copy so that the buffer has room for all the bytes. The last ident
// position goes back to 0 because the content under it has been replaced.
void Restore(TVAIOEngine &engine, const QByteArray &bytes) {
  engine.ClearTable();
  engine.SetTableSize(int(bytes.size()));
  std::copy(bytes.cbegin(), bytes.cend(), reinterpret_cast<char *>(engine.Table().data()));
  engine.SetLastIdentPos(0);
}

void BM_StoreDescriptionWithTenPhotos(benchmark::State &state) {
  TPopis &popis = Description().Popis;
  TVAIOEngine engine;
  for (auto _ : state) {
    engine.ClearTable();
    WriteDescription(engine, kText, kPhotos, popis);
    benchmark::DoNotOptimize(engine.TableSize());
  }
  // The table is cleared on every pass, so this is the size of one stored description, in millions
  // of bytes: 2 500 000 bytes show as 2.5.
  state.counters["table_MB"] = double(engine.TableSize()) / 1e6;
}
BENCHMARK(BM_StoreDescriptionWithTenPhotos)->Unit(benchmark::kMillisecond);

void BM_LoadDescriptionWithTenPhotos(benchmark::State &state) {
  TVAIOEngine engine;
  engine.ClearTable();
  WriteDescription(engine, kText, kPhotos, Description().Popis);
  const QByteArray table = Stored(engine);
  TPopis target;
  for (auto _ : state) {
    // Reading starts from the same bytes on every pass. The copy is inside the loop, so its time
    // counts towards the result. The target frame is kept, so from the second pass on the photos
    // are loaded over those of the pass before.
    Restore(engine, table);
    ReadDescription(engine, kText, kPhotos, target);
    benchmark::DoNotOptimize(target.Fotografie.size());
  }
}
BENCHMARK(BM_LoadDescriptionWithTenPhotos)->Unit(benchmark::kMillisecond);

// The photos alone: the frames' rows and the frames built again.
void BM_StoreAndLoadTenPhotoFrames(benchmark::State &state) {
  TPopis &popis = Description().Popis;
  TVAIOEngine engine;
  TPopis target;
  for (auto _ : state) {
    engine.ClearTable();
    WriteDescriptionPhotos(engine, kPhotos, popis);
    // Writing and reading share one engine here, so the position is set back to the start instead
    // of copying the table as Restore does.
    engine.SetLastIdentPos(0);
    ReadDescriptionPhotos(engine, kPhotos, target);
    benchmark::DoNotOptimize(target.Fotografie.size());
  }
}
BENCHMARK(BM_StoreAndLoadTenPhotoFrames)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  // Qt picks its platform plugin when the application is constructed, so the variable has to be
  // set before that. A value given by the caller is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program name, and the benchmark library gets the full argument list.
  // QApplication keeps a reference to this variable, so it must live as long as app.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  {
    // The block destroys the description, then the user, while the application still lives.
    TBenchUser user;
    TDescription description;
    GDescription = &description;
    benchmark::RunSpecifiedBenchmarks();
    GDescription = nullptr;
  }
  benchmark::Shutdown();
  return 0;
}
