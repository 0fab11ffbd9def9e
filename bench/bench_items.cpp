// The project tree and the item windows at the size users reach: a section of
// 2000 items (buildings, groups and title-deed records with their members;
// VALMIRA_BENCH_TREE_ITEMS sets another number) opened into the project tree
// with prices, and an item window with a grid of
// 100 rows, a few edits and a description stored and loaded back.

#include "app/shell/uPolozky.h"
#include "bench/BenchUser.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSection = 1;
// House stores a ready price under this ident and the writer registered by the fixture reads it
// back, so the benchmark times the tree and not the valuation of a house.
constexpr int kOwnPriceIdent = 9001;
// Data rows only; the heading row comes on top of them.
constexpr int kGridRows = 100;
constexpr int kGridCols = 8;

// An item window of the usual make: name, price, a grid and a description.
class TBenchOkno final : public QWidget, public TDescribedItemWindow {
public:
  // The widgets are made without a parent. The layout installed on this window reparents them to
  // it, so the window deletes them and the raw pointers below own nothing.
  TBenchOkno() {
    auto *layout = new QVBoxLayout(this);
    edNazev = new QLineEdit;
    edCena = new TEditV;
    sgTabulka = new TStringGridV;
    Popis = new TPopis;
    layout->addWidget(edNazev);
    layout->addWidget(edCena);
    layout->addWidget(sgTabulka);
    layout->addWidget(Popis);
  }
  int PoziceVSouboru() const override { return FPozice; }
  void SetPoziceVSouboru(int Position) override { FPozice = Position; }
  int VCastiPosudku() const override { return kSection; }
  void SetVCastiPosudku(int) override {}
  // All windows share one descriptor, because it binds fields by pointer to member and not to a
  // particular window.
  const TItemDescriptor *Descriptor() const override { return &MakeDescriptor(); }
  QString NazevTridy() const override { return QStringLiteral("TBenchOkno"); }
  void ZadostOAktualizaciUdaju() override {}

  // Built on the first call and kept for the life of the program. Whatever is added here takes
  // part in both the store and the load benchmark.
  static const TItemDescriptor &MakeDescriptor() {
    static const TItemDescriptor layout = [] {
      TDescriptorBuilder<TBenchOkno> d;
      d.Text(kItemNameIdent, &TBenchOkno::edNazev);
      d.TextNumber(kPriceIdent, &TBenchOkno::edCena, QString(), 0);
      // The grid has its own pair of write and read functions. They go through the global DM, so a
      // data module must exist whenever a window is stored or loaded. Both must keep the same
      // ident, or the grid would not be read back from where it was written.
      d.Custom(
          kAnalyticTableIdent,
          [](TBenchOkno &w) { WriteGridToTable(DM->IOEngine, kAnalyticTableIdent, w.sgTabulka->Model()); },
          [](TBenchOkno &w, const TLoadContext &) {
            ReadGridFromTable(DM->IOEngine, kAnalyticTableIdent, w.sgTabulka->Model(), true);
          });
      DescriptionField(d, kItemDescriptionIdent, kDescriptionAttachmentsIdent, &TBenchOkno::Popis);
      return d.ItemOfClass("TBudova");
    }();
    return layout;
  }

  QLineEdit *edNazev;
  TEditV *edCena;
  TStringGridV *sgTabulka;
  TPopis *Popis;

private:
  // Stays -1 until a position is set through SetPoziceVSouboru; the load benchmark later reads it
  // to find the stored item.
  int FPozice = -1;
};

// Dm is declared before the builder and the tree, so both are destroyed while the data module
// still exists.
struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCH.va")};
  std::unique_ptr<TDocumentBuilder> Doc;
  std::unique_ptr<TStoredItemTree> Strom;
  int Items = 0;

  TFixture() {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCH.va"));
    // The reset comes before the assignments to the document globals below, so that it cannot wipe
    // them.
    ResetDocumentGlobals();
    DocumentOpen = true;
    TOddilPosudku s;
    s.NazevOddilu = QStringLiteral("Stavby");
    s.IDOddilu = kSection;
    Sections = {s};
    // The active and the loaded section both get the id of the only entry in Sections, the same id
    // that every item is filed under.
    ActiveSectionId = kSection;
    LoadedSectionId = kSection;
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree53of2016;
    SetCurrentSection(settings);
    NewDocument();
    ReadProjectHeader(kSection);
    // Title-deed records of 3 groups of 4 houses and 4 houses of their own, 20
    // items each: 100 records, or as many as VALMIRA_BENCH_TREE_ITEMS asks for.
    const int records = qEnvironmentVariableIsSet("VALMIRA_BENCH_TREE_ITEMS")
                            ? std::max(1, qEnvironmentVariableIntValue("VALMIRA_BENCH_TREE_ITEMS") / 20)
                            : 100;
    // One record makes 3 × (4 houses + 1 group) + 4 houses + the record itself = 20 items. A
    // setting of 50 therefore gives 2 records or 40 items, and one of 7 is raised to a single
    // record of 20.
    for (int r = 0; r < records; ++r) {
      std::vector<std::int32_t> recordMembers;
      for (int g = 0; g < 3; ++g) {
        std::vector<std::int32_t> members;
        for (int m = 0; m < 4; ++m)
          members.push_back(House(QStringLiteral("%1.%2.%3 Rodinný dům").arg(r + 1).arg(g + 1).arg(m + 1)));
        // Members are written before their group, and groups before their record, because the
        // reference list needs ids that exist only after writing.
        recordMembers.push_back(Item(kGroupKind, QStringLiteral("%1.%2 Skupina").arg(r + 1).arg(g + 1), members));
      }
      for (int h = 0; h < 4; ++h)
        recordMembers.push_back(House(QStringLiteral("%1.%2 Dům").arg(r + 1).arg(h + 1)));
      Item(kTitleDeedKind, QStringLiteral("%1 LV č. %2").arg(r + 1).arg(100 + r), recordMembers);
    }
    // Clearing first leaves only the writers registered here. The lambda holds a pointer to this
    // fixture, so it must be unregistered before the fixture is gone.
    ClearItemWriters();
    RegisterSummaryItemWriters();
    RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree,
                       [this](int) { return Dm.IOEngine.ReadDouble(kOwnPriceIdent, 0); });
    // Made after the last item has been written, and published through the global pointer only
    // once it is complete.
    Strom = std::make_unique<TStoredItemTree>(kSection);
    ProjectTreeWindow = Strom.get();
  }
  // Takes things down in reverse: the global stops pointing at the tree before the tree is
  // destroyed, the writer that captured this fixture is removed, and the engine's file goes last.
  ~TFixture() {
    ProjectTreeWindow = nullptr;
    ClearItemWriters();
    Dm.IOEngine.DestroyFile();
  }

  // The price depends on the number of items written so far, so houses differ: the first gets
  // 1500000, the second 1500017.5.
  std::int32_t House(const QString &Name) {
    TTableBuilder t = Doc->Table(kFamilyHouseKind);
    t.Text(kItemNameIdent, Name)
        .String(kItemDescriptionIdent, "Popis")
        .Int(kItemSectionIdent, kSection)
        .Double(kOwnPriceIdent, 1500000 + 17.5 * Items);
    t.Write();
    ++Items;
    return t.Id();
  }
  // Writes a group or a title-deed record. Members are the ids of items already in the document,
  // in the order in which they were written.
  std::int32_t Item(int Kind, const QString &Name, const std::vector<std::int32_t> &Members) {
    TTableBuilder t = Doc->Table(Kind);
    t.Text(kItemNameIdent, Name)
        .String(kItemDescriptionIdent, "Popis")
        .Int(kItemSectionIdent, kSection)
        .IntList(kItemReferencesIdent, Members);
    t.Write();
    ++Items;
    return t.Id();
  }
};

TFixture *gFixture = nullptr;

// Wall time and count of the openings of the tree without and with prices,
// for the ratio told at the end.
double gTreeSeconds[2] = {};
double gTreeOpenings[2] = {};

void BM_OpenProjectTree(benchmark::State &state) {
  const bool prices = state.range(0) != 0;
  // Written before the clock starts, so that storing the setting is not counted as part of opening
  // the tree.
  WriteSettingsString(QStringLiteral("CENY"), prices ? QStringLiteral("A") : QStringLiteral("N"));
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    // A new tree for every iteration, so each opening starts from nothing; its construction and
    // destruction are timed as well.
    TPolozky tree;
    tree.AktualizujPolozky(kSection, true);
    benchmark::DoNotOptimize(tree.PocetPolozek());
  }
  // The library may call this function several times while it looks for an iteration count. Adding
  // up both time and openings keeps the mean right over all the calls. The flag serves as index: 0
  // without prices, 1 with them.
  gTreeSeconds[prices] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  gTreeOpenings[prices] += double(state.iterations());
  state.counters["items"] = gFixture->Items;
}
BENCHMARK(BM_OpenProjectTree)->Arg(0)->Arg(1)->ArgNames({"prices"})->Unit(benchmark::kMillisecond)->UseRealTime();

// Gives the store and the load benchmark the same content, so their times refer to the same amount
// of data.
void Fill(TBenchOkno &w) {
  w.edNazev->setText(QStringLiteral("1. Rodinný dům čp. 125"));
  w.edCena->setText(QStringLiteral("2 450 000"));
  // The number is set beside the text, so that the two forms of the price agree.
  w.edCena->Value = 2450000;
  w.sgTabulka->SetColCount(kGridCols);
  w.sgTabulka->SetRowCount(kGridRows + 1);
  // Row 0 holds the headings, hence the loop up to and including kGridRows; row 3, column 2 holds
  // "3,2".
  for (int r = 0; r <= kGridRows; ++r)
    for (int c = 0; c < kGridCols; ++c)
      w.sgTabulka->SetCells(c, r, r == 0 ? QStringLiteral("Sloupec %1").arg(c) : QStringLiteral("%1,%2").arg(r).arg(c));
  QString text;
  for (int p = 0; p < 40; ++p)
    text += QStringLiteral("Odstavec %1 popisu stavby: konstrukce, vybavení a stav údržby.\n").arg(p + 1);
  w.Popis->edPopis->setPlainText(text);
}

void BM_StoreItemWindow(benchmark::State &state) {
  TBenchOkno w;
  Fill(w);
  // The first store is left out of the timing, so the loop measures storing a window that has been
  // stored before.
  StoreItemWindow(w, false);
  for (auto _ : state)
    StoreItemWindow(w, false);
}
BENCHMARK(BM_StoreItemWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadItemWindow(benchmark::State &state) {
  TBenchOkno stored;
  Fill(stored);
  StoreItemWindow(stored, false);
  for (auto _ : state) {
    // Each iteration loads into a new, empty window, so building and destroying the widgets is
    // part of the result.
    TBenchOkno w;
    LoadItemWindow(&w, stored.PoziceVSouboru(), false);
  }
}
BENCHMARK(BM_LoadItemWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  // Must come before the application object, which picks its platform when constructed. A value
  // already set by the user is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt is told of the program name only, which leaves the benchmark flags to the library.
  // QApplication keeps a reference to this variable, so it has to outlive app.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  // Set before the fixture is built, so that it works in the temporary folder, which is removed
  // when dir goes out of scope.
  qputenv("VALMIRA_HOME", QFile::encodeName(dir.path()));
  SetProgramFolder(dir.path());

  benchmark::Initialize(&argc, argv);
  // Checked before the fixture is built, so a mistyped flag ends the program without the wait for
  // 2000 items.
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TBenchUser user;
  TFixture fixture;
  gFixture = &fixture;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A filter on the command line can leave out either variant; its count is then 0 and the ratio
  // would divide by zero.
  if (gTreeOpenings[0] > 0 && gTreeOpenings[1] > 0) {
    const double without = gTreeSeconds[0] / gTreeOpenings[0];
    // Means are in seconds and printed in milliseconds: 0.030 with prices and 0.020 without give
    // 1.50 (30.0 ms / 20.0 ms).
    const double with = gTreeSeconds[1] / gTreeOpenings[1];
    std::printf("project tree of %d items: with prices / without = %.2f (%.1f ms / %.1f ms)\n", fixture.Items,
                with / without, with * 1e3, without * 1e3);
  }
  // Cleared while the fixture still exists, so the pointer never dangles.
  gFixture = nullptr;
  return 0;
}
