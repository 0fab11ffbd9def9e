// A record document of 500 items of the oldest layout (family houses with
// their element tables, flats referring to them, building plots, ponds and
// text parts): the upgrade to record version 314 alone, and the whole
// conversion as the program opens such a document, from the compressed file
// to the working file of tables.

#include "convert/uKonverze.h"
#include "convert/uPrevodNaVerzi314.h"
#include "convert/vacrt.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "tests/support/LegacyDocuments.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kItems = 500;

struct TSoubory {
  QTemporaryDir Slozka;
  QString Plny = Slozka.filePath(QStringLiteral("posudek.zdp"));
  QString Komprimovany = Slozka.filePath(QStringLiteral("posudek.zp2"));
  QString Pracovni = Slozka.filePath(QStringLiteral("TEMP.VA"));
  TSoubory() {
    const TLegacyDocument d = LegacyLargeDocument(kItems);
    d.Write(Plny);
    d.Write(Komprimovany);
  }
};

TSoubory &Soubory() {
  static TSoubory soubory;
  return soubory;
}

void BM_UpgradeOfTheOldestLayout(benchmark::State &State) {
  TSoubory &s = Soubory();
  for (auto _ : State) {
    State.PauseTiming();
    QFile::remove(s.Pracovni);
    QFile::copy(s.Plny, s.Pracovni);
    State.ResumeTiming();
    PrevedNaVerzi314(s.Pracovni);
  }
  State.counters["items"] = kItems;
  State.counters["bytes after"] = double(QFile(s.Pracovni).size());
}
BENCHMARK(BM_UpgradeOfTheOldestLayout)->Unit(benchmark::kMillisecond);

// Inflating and upgrading, without the conversion into tables.
void BM_InflateAndUpgrade(benchmark::State &State) {
  TSoubory &s = Soubory();
  for (auto _ : State) {
    QFile::remove(s.Pracovni);
    KonverzeSouboru(s.Komprimovany, s.Pracovni, [](const QString &) {});
  }
}
BENCHMARK(BM_InflateAndUpgrade)->Unit(benchmark::kMillisecond);

// What opening the document costs the program before its own engine reads it.
void BM_WholeConversion(benchmark::State &State) {
  TSoubory &s = Soubory();
  for (auto _ : State) {
    QFile::remove(s.Pracovni);
    try {
      KonverzeSouboru(s.Komprimovany, s.Pracovni);
    } catch (const Exception &e) {
      State.SkipWithError(e.what());
      break;
    }
  }
}
BENCHMARK(BM_WholeConversion)->Unit(benchmark::kMillisecond);

// The same through the export of the conversion library, as the program
// calls it, names in code page 1250.
void BM_Konverze(benchmark::State &State) {
  TSoubory &s = Soubory();
  const QByteArray zdroj = ToCp1250(s.Komprimovany);
  const QByteArray cil = ToCp1250(s.Pracovni);
  for (auto _ : State) {
    QFile::remove(s.Pracovni);
    try {
      Konverze(zdroj.constData(), cil.constData());
    } catch (const Exception &e) {
      State.SkipWithError(e.what());
      break;
    }
  }
  State.counters["items"] = kItems;
  State.counters["bytes in"] = double(QFile(s.Komprimovany).size());
  State.counters["bytes out"] = double(QFile(s.Pracovni).size());
}
BENCHMARK(BM_Konverze)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
