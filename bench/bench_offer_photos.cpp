// Adding the 32 photos of an offer to a sample's description: decoding by
// content, the preview, the frames and their layout. The photos come from
// memory, so neither the network nor the pause before a download counts.

#include "bench/BenchPhoto.h"
#include "bench/BenchUser.h"
#include "online/unFotografieNabidky.h"
#include "ui/controls/frPopis.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void AddPhotos(benchmark::State &state, int width, int height) {
  QMap<QString, QByteArray> photos;
  QStringList addresses;
  for (int i = 0; i < kMaximumFotografiiNabidky; ++i) {
    const QString address = QStringLiteral("https://portal.example/foto/%1.jpg").arg(i);
    photos.insert(address, BenchPhoto(i, "JPEG", width, height));
    addresses << address;
  }
  TZdrojFotografii source;
  source.Cache = [&photos](const QString &AURL, QByteArray &Data) {
    Data = photos.value(AURL);
    return !Data.isEmpty();
  };
  for (auto _ : state) {
    TPopis description;
    benchmark::DoNotOptimize(PriradObrazky(&description, addresses, true, source));
  }
}

// Photos of the size the portals serve: nothing to reduce.
void BM_AddThirtyTwoOfferPhotos(benchmark::State &state) { AddPhotos(state, 1024, 768); }
BENCHMARK(BM_AddThirtyTwoOfferPhotos)->Unit(benchmark::kMillisecond);

// Large photos, each reduced to 1024 pixels (the question answered Yes).
void BM_AddThirtyTwoLargeOfferPhotosReduced(benchmark::State &state) { AddPhotos(state, 2048, 1536); }
BENCHMARK(BM_AddThirtyTwoLargeOfferPhotosReduced)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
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
