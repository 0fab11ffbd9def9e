// Time of a report of 100 fish ponds under 441/2013, each with its dam,
// outlet, spillway, three drains and Kr1's itemised adjustments: priced
// through the price core (no report text) and as a whole report written
// into the report editor's document.

#include "bench/BenchDocument.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using L = TRybnik1Rozvrzeni;

constexpr int kSection = 1;
// Used both to build the document and as the item count given to the two benchmarks, so the two
// cannot drift apart.
constexpr int kPonds = 100;

// Pairs a value with its text, as the table keeps both: 1.55 gives "1.55" and 1.55.
TTestNumber Cislo(double Value) { return {QString::number(Value), Value}; }
TTestCell Bunka(double Value) { return {QString::number(Value), Value}; }

// Dm is declared first because Doc is built on its engine, and so it is also destroyed after Doc.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCHPOND.va")};
  TBenchSection Section;
  std::unique_ptr<TDocumentBuilder> Doc;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCHPOND.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree441of2013;
    settings.CeleKC = false;
    NewBenchDocument({{kSection, QStringLiteral("Rybníky")}}, settings);

    for (int i = 0; i < kPonds; ++i) {
      TTableBuilder t = Doc->Table(kFishPondKind);
      t.Text(kItemNameIdent, QStringLiteral("%1. Rybník").arg(i + 1))
          .String(kItemDescriptionIdent, "")
          .Int(kItemSectionIdent, kSection);
      // The text is the same for every pond, while the number beside it cycles through 0, 1 and 2.
      t.Choice(L::Hraz.Ident, {QStringLiteral("údolního typu"), i % 3});
      t.String(L::KomentarHraz.Ident, "Hráz je sypaná, s opevněním návodního líce.");
      // Dimensions vary with i so that the ponds differ: the first dam has 60 and 4, the last (i =
      // 99) has 159 and 7.
      t.Number(L::DelkaHraze.Ident, Cislo(60 + i)).Number(L::SirkaHraze.Ident, Cislo(4 + i % 4));
      // The level rises from 1.5 at the first pond to 6.45 at the last.
      t.Number(L::VyskaHladiny.Ident, Cislo(1.5 + 0.05 * i)).Number(L::PrevyseniHraze.Ident, Cislo(0.5));
      t.Int(L::Kbel.Ident, 1).Int(L::Preliv.Ident, 1).Number(L::SirkaPrelivu.Ident, Cislo(1 + 0.02 * i));
      // The first row is the heading, so the drains start at row 1.
      TTestGrid drains{{{QStringLiteral("Pol.")}, {}, {}, {}}};
      // The division d / 2 is between integers and gives 0, 0, 1, so only the third drain gets the
      // other kind. Its third cell is 400, where the first two have 1.5 and 2.5; the last cells
      // are 40, 50 and 60.
      for (int d = 0; d < 3; ++d)
        drains.push_back({{QString::number(d + 1)},
                          {d == 2 ? QStringLiteral("zatrubněná stoka") : QStringLiteral("zemní stoka"), double(d / 2)},
                          Bunka(d == 2 ? 400 : 1.5 + d),
                          Bunka(40 + 10 * d)});
      t.Grid(L::Stoky.Ident, drains);
      // A heading row and a single adjustment of -0.1.
      t.Grid(L::UpravyKr1.Ident,
             {{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}},
              {{QStringLiteral("1")}, {QStringLiteral("poškozený požerák")}, Bunka(-0.1), {}}});
      // All nine coefficients are 1, so as factors they leave a product unchanged.
      for (const TLayoutEntry &e : {L::Kr1, L::Kr2, L::Kr3, L::Kr4, L::Kr5, L::Kr6, L::Kr7, L::Kr8, L::Kr9})
        t.Number(e.Ident, Cislo(1));
      t.Number(L::Stari.Ident, Cislo(i)).Number(L::KatastralniPlocha.Ident, Cislo(5 + i % 7));
      t.Number(L::KoefKz.Ident, Cislo(0.75)).Number(L::Prutok.Ident, Cislo(100 + i));
      // The remainder i % 2 serves both as the choice's number and as its code, so the ponds
      // alternate between two kinds under one text.
      t.CodeChoice(L::Druh.Ident, {QStringLiteral("rybník nuceně průtočný"), i % 2}, i % 2);
      t.Number(kKiIdent, Cislo(1.2)).Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.Write();
    }
    // The section is opened only after all the ponds are written, and only the land writers are
    // handed to it.
    Section.Open(kSection, {RegisterLandItemWriters});
  }
  // The members still exist while the destructor's body runs, so the engine can be used here to
  // remove the file.
  ~TFixture() { Dm.IOEngine.DestroyFile(); }
};

TFixture *gFixture = nullptr;

// No fixture is passed on: the pricing works on the document that the fixture's constructor has
// opened, so the fixture must exist by then.
void BM_PricePondDocument(benchmark::State &state) { PriceEveryItem(state, "ponds", kPonds); }
BENCHMARK(BM_PricePondDocument)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ShowPondReport(benchmark::State &state) { WriteWholeReport(state, gFixture->Section, "ponds", kPonds); }
// The number of passes is fixed at three, while the pricing benchmark above leaves it to the
// library.
BENCHMARK(BM_ShowPondReport)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

// The pointer is still null here. The benchmarks use it unchecked, so the runner has to set it to
// a live fixture before they start.
int main(int argc, char **argv) { return RunFixtureBenchmarks(argc, argv, gFixture); }
