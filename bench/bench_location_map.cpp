// Drawing the cadastral map of a territory with its six neighbours, each an
// outline of 2 000 points, into the small map and the preview at once, as
// the location panel does after every choice of a territory.

#include "app/uMapaKatastru.h"
#include "app/uPanelPolohy.h"
#include "decree/uKatastry.h"
#include "storage/engine/unProgramFolder.h"
#include "tests/support/LocationFiles.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

constexpr int kSousedu = 6;
constexpr int kBodu = 2000;

void Uloz(const QTemporaryDir &Slozka, const QString &Jmeno, const TDataFile &Soubor) {
  QFile f(Slozka.filePath(Jmeno));
  if (!f.open(QIODevice::WriteOnly) || f.write(Soubor.Data()) != Soubor.Data().size())
    throw std::runtime_error("cannot write");
}

void BM_DrawMap(benchmark::State &State) {
  QTemporaryDir slozka;
  SetProgramFolder(slozka.path() + QLatin1Char('/'));
  std::vector<TFixtureKatastr> katastry;
  std::vector<TFixtureObrys> obrysy;
  for (int i = 0; i <= kSousedu; ++i) {
    std::vector<int> sousede;
    if (i == 0)
      for (int s = 1; s <= kSousedu; ++s)
        sousede.push_back(s);
    katastry.push_back({600000 + i, "Území", {{0, 554782, 0}}, sousede});
    // A wobbly ring of small steps around the territory's place.
    TFixtureObrys o{600000 + i, float(i * 40), float((i % 3) * 40), {}};
    for (int b = 1; b < kBodu; ++b) {
      const double uhel = 2 * std::numbers::pi * b / kBodu;
      o.Kroky.push_back({int(std::lround(3 * std::cos(uhel))), int(std::lround(3 * std::sin(uhel)))});
    }
    for (auto &krok : o.Kroky)
      if (krok.first == 0 && krok.second == 0)
        krok.first = 1;
    obrysy.push_back(o);
  }
  Uloz(slozka, kSouborKatastru, FixtureKatastry(katastry));
  Uloz(slozka, kSouborMapy, FixtureMapa(obrysy));
  Uloz(slozka, kSouborVybaveni, FixtureLexikon(FixtureObce()));
  ZapomenKatastryCR();
  if (!KatastryCRChyba().isEmpty())
    throw std::runtime_error(KatastryCRChyba().toStdString());
  QImage maly, velky;
  QVector<TKatastrUk> hity;
  for (auto _ : State)
    benchmark::DoNotOptimize(
        DrawCadastralTerritoryMap(600000, QSize(200, 150), maly, QSize(630, 419), &velky, &hity, 600003, true));
  State.SetLabel("7 outlines of 2000 points, small map and preview");
}
BENCHMARK(BM_DrawMap)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
