// The location panel's work: searching a municipality among 6 300 and a
// territory among 13 000 while the user types (every keystroke runs the
// search the panel runs, entry texts included), and loading the territory
// file of 13 000 records with its lexicon and outline index at start.

#include "decree/uDataPredpisu.h"
#include "decree/uKatastry.h"
#include "storage/engine/unProgramFolder.h"
#include "tests/support/LocationFiles.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// The code writes three synthetic data files into a temporary program folder, loads them back
// through the program's own readers, and times searches and loading on the result. The fixture is
// a function-local static, built by the first benchmark that asks for it and shared by all three.
// The searches read only its loaded lists, while the loading benchmark reads the files again, so
// the folder has to outlive every run.
constexpr int kObci = 6300;
constexpr int kKatastru = 13000;

// The appended number keeps names distinct, since root and suffix together repeat after 98 values.
// For 39, 39 % 14 = 11 picks "Kostelec" and 39 / 14 = 2 picks " u Brna", giving "Kostelec u Brna
// 39".
QString Jmeno(int I) {
  static const char *const kKoreny[] = {"Lhota",  "Újezd",   "Třebíč", "Žďár", "Ořechov",  "Kněževes", "Říčany",
                                        "Chýnov", "Dobřany", "Ústí",   "Bělá", "Kostelec", "Týnec",    "Hrádek"};
  static const char *const kPrivlastky[] = {"",           " nad Labem", " u Brna", " pod Radhoštěm", " nad Sázavou",
                                            " v Čechách", " na Moravě"};
  return QString::fromUtf8(kKoreny[I % 14]) + QString::fromUtf8(kPrivlastky[(I / 14) % 7]) +
         QStringLiteral(" %1").arg(I);
}

// The constructor has to set the program folder first and write all the files before it calls a
// reader. The folder is declared first, so it is destroyed after the loaded data.
struct TZeme {
  QTemporaryDir Slozka;
  TKatastryCR Katastry;
  TLexikon Lexikon;
  TZeme() {
    if (!Slozka.isValid())
      throw std::runtime_error("no temporary folder");
    SetProgramFolder(Slozka.path() + QLatin1Char('/'));
    TDataFile lexikon;
    lexikon.String(QStringLiteral("Lexikon")).Int32(kObci);
    for (int i = 0; i < kObci; ++i)
      lexikon.String(Jmeno(i));
    lexikon.Int32(1)
        .String(QStringLiteral("Okres"))
        .Int32(1)
        .String(QStringLiteral("CZ0"))
        .Int32(1)
        .String(QStringLiteral("00001110"));
    lexikon.Int32(kObci);
    // The count written just before has to equal the number of records here, and the order and
    // width of the fields are the file's layout.
    for (int i = 0; i < kObci; ++i)
      lexikon.Word(quint16(i))
          .Int32(500000 + i)
          .Byte(0)
          .Byte(0)
          .Byte(1)
          .Byte(2)
          .Int32(100)
          .Int32(1000 + i)
          .Int32(500)
          .Byte(0)
          .Byte(0);
    Uloz(lexikon, kSouborVybaveni);
    TDataFile katastry;
    katastry.String(QStringLiteral("Katastry")).Int32(kKatastru);
    for (int i = 0; i < kKatastru; ++i) {
      // Codes from 500000 match the municipalities written above and wrap after 6300, so territory
      // 6300 refers to 500000 again. The name step of 7 yields "Lhota" for even i and "Chýnov" for
      // odd i.
      katastry.Int32(600000 + i).String(Jmeno(i * 7)).Byte(2).Int32(500000 + i % kObci).Int32(0);
      katastry.Int32(40000).Int32(500000 + i % kObci).Int32(0);
      for (int seznam = 0; seznam < 5; ++seznam) {
        katastry.Word(6);
        // The modulo keeps each number below 13000, which fits 16 bits: for i = 12999 and s = 1 it
        // is 16.
        for (int s = 1; s <= 6; ++s)
          katastry.Word(quint16((i + s * 17) % kKatastru));
      }
      katastry.Byte(1).Byte(10).Byte(1);
      for (int d = 0; d < 5; ++d)
        katastry.Double(d);
      katastry.Byte(1);
    }
    Uloz(katastry, kSouborKatastru);
    TDataFile mapa;
    mapa.String(QStringLiteral("Mapa")).Byte(1).Int32(kKatastru);
    for (int i = 0; i < kKatastru; ++i)
      mapa.Int32(600000 + i).Int32(10);
    Uloz(mapa, kSouborMapy);
    NactiKatastryCR(Katastry);
    ReadDecreeDataFile(kSouborVybaveni, [&](QIODevice &F) { CtiLexikon(F, Lexikon); });
  }
  // A short write throws as a failed open does. The file is closed on return, before any reader
  // opens it.
  void Uloz(const TDataFile &Soubor, const QString &Jmeno) {
    QFile f(Slozka.filePath(Jmeno));
    if (!f.open(QIODevice::WriteOnly) || f.write(Soubor.Data()) != Soubor.Data().size())
      throw std::runtime_error("cannot write");
  }
};

TZeme &Zeme() {
  static TZeme zeme;
  return zeme;
}

// Each keystroke of "Kostelec u" builds the entry texts and searches them.
const QStringList kPsani = {QStringLiteral("K"),         QStringLiteral("Ko"),       QStringLiteral("Kos"),
                            QStringLiteral("Kost"),      QStringLiteral("Koste"),    QStringLiteral("Kostel"),
                            QStringLiteral("Kostele"),   QStringLiteral("Kostelec"), QStringLiteral("Kostelec "),
                            QStringLiteral("Kostelec u")};

void BM_SearchMunicipalityWhileTyping(benchmark::State &State) {
  const TLexikon &lexikon = Zeme().Lexikon;
  for (auto _ : State)
    for (const QString &text : kPsani) {
      // The list is rebuilt for each text inside the timed loop, so one iteration covers ten
      // builds and ten searches.
      QStringList texty;
      texty.reserve(lexikon.Polozky.size());
      for (const TPolozkaLexikon &p : lexikon.Polozky)
        texty << QStringLiteral("%1 - %2").arg(p.ZUJ).arg(p.NazevObce).toUpper();
      benchmark::DoNotOptimize(NajdiVTextech(texty, text, 3000));
    }
  State.SetLabel("10 keystrokes among 6300 municipalities");
}
BENCHMARK(BM_SearchMunicipalityWhileTyping)->Unit(benchmark::kMillisecond);

void BM_SearchTerritoryWhileTyping(benchmark::State &State) {
  const TKatastryCR &data = Zeme().Katastry;
  for (auto _ : State)
    for (const QString &text : kPsani) {
      QStringList texty;
      texty.reserve(data.Katastry.size());
      for (const TKatastrCR &k : data.Katastry)
        texty << QStringLiteral("%1 - %2").arg(k.KodKU).arg(k.NazevKatastru).toUpper();
      benchmark::DoNotOptimize(NajdiVTextech(texty, text, 6500));
    }
  State.SetLabel("10 keystrokes among 13000 territories");
}
BENCHMARK(BM_SearchTerritoryWhileTyping)->Unit(benchmark::kMillisecond);

void BM_LoadTerritoryFile(benchmark::State &State) {
  // Called for its side effect: the files and the program folder exist before timing starts, even
  // when this benchmark runs alone.
  Zeme();
  for (auto _ : State) {
    TKatastryCR data;
    NactiKatastryCR(data);
    benchmark::DoNotOptimize(data.Katastry.size());
  }
  // The label repeats the sizes as text, so it has to be changed together with the constants.
  State.SetLabel("13000 territories, 6300 municipalities, outline index");
}
BENCHMARK(BM_LoadTerritoryFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
