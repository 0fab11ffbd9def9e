// Time of one whole report of a large document: 500 or 2000 items in two
// sections (buildings whose text comes from the item heading and the K4 block,
// groups of outbuildings), written into the report editor's document; against
// reading the finished report back from its own RTF.

#include "bench/BenchDocument.h"
#include "bench/BenchReport.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/rtf/uRtf.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSectionA = 1;
constexpr int kSectionB = 2;
constexpr int kOwnPriceIdent = 9001;
// Of the 500-item document; the larger ones have a multiple of each.
constexpr int kBuildingsPerSection = 200;
constexpr int kGroupsPerSection = 10;
constexpr int kMembersPerGroup = 4;

struct TRow {
  const char *Name;
  double Share;
  int Class;
};

constexpr TRow kRows[] = {
    {"1. Základy", 0.05, 1},
    {"2. Zdivo", 0.21, 1},
    {"3. Stropy", 0.08, 2},
    {"4. Střecha", 0.07, 1},
    {"5. Krytina", 0.03, 0},
    {"6. Klempířské", 0.01, 1},
    {"7. Úprava povrchů", 0.06, 1},
    {"8. Schodiště", 0.02, 3},
    {"9. Dveře", 0.03, 1},
    {"10. Okna", 0.05, 2},
    {"11. Podlahy", 0.03, 1},
    {"12. Vytápění", 0.05, 1},
    {"13. Elektroinstalace", 0.05, 1},
    {"14. Vodovod", 0.03, 1},
    {"15. Kanalizace", 0.03, 1},
    {"16. Plyn", 0.02, 3},
};

// A building with a construction table of 16 rows and its own price.
void BuildingAttributes(TTableBuilder &t, double Price) {
  t.String(kK4DescriptionIdent, QByteArray()).Double(kOwnPriceIdent, Price);
  t.Int(kElementTableIdent, int(std::size(kRows)) + 1, 0, -1).Int(kElementTableIdent, 8, 1, -1);
  t.Text(kElementTableIdent, QStringLiteral("Konstrukce a vybavení"), 0, 0);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const int r = int(i) + 1;
    t.Text(kElementTableIdent, QString::fromUtf8(kRows[i].Name), 0, r).Double(kElementTableIdent, r, 0, r);
    t.Double(kElementTableIdent, kRows[i].Share, 1, r);
    t.Text(kElementTableIdent, QStringLiteral("popis provedení"), 2, r);
    t.Double(kElementTableIdent, 100, 3, r).Double(kElementTableIdent, kRows[i].Class, 4, r);
    t.Double(kElementTableIdent, 0, 5, r);
  }
}

// The building writer of the benchmark: heading, the K4 block of the real
// engine and a short explanation of the price.
double BuildingWriter(int Position) {
  TVAIOEngine &e = DM->IOEngine;
  OpenTableGetTag(Position);
  WriteItemHeading(QString(), false);
  OpenTableGetTag(Position);
  const double k4 = Valuation::ComputeEquipmentCoefficientK4(Position);
  OpenTableGetTag(Position);
  const double base = e.ReadDouble(kOwnPriceIdent, 0);
  const double price = RoundToDecimals(2, base * k4);
  WriteMarkupLine(QStringLiteral("Výchozí cena\t{B") + FormatMoney(2, base) + QStringLiteral("\u00a0Kč}"),
                  "\\pard\\qj\\tx2000\\f0 ");
  WriteMarkupLine(QStringLiteral("Koeficient vybavení K{D4}\t") + FormatNumber(4, true, 2, k4), QByteArray());
  WriteMarkupLine(QStringLiteral("Cena po úpravě\t{B") + FormatMoney(2, price) + QStringLiteral("\u00a0Kč}"),
                  "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  return price;
}

struct TFixture {
  TDataModuleCore Dm{QStringLiteral("BENCH.va")};
  std::unique_ptr<TDocumentBuilder> Doc;
  TBenchReportWindow Window;
  int Items = 0;

  explicit TFixture(int Scale) {
    Doc = std::make_unique<TDocumentBuilder>(Dm.IOEngine, QStringLiteral("BENCH.va"));
    TDataOddilu settings;
    settings.Metodika = dpUredni;
    settings.Vyhlaska = kDecree53of2016;
    settings.CeleKC = false;
    settings.VypocetBezKp = true;
    NewBenchDocument({{kSectionA, QStringLiteral("Stavby")}, {kSectionB, QStringLiteral("Další stavby")}}, settings);
    CreateSectionTextParts(kSectionB);
    {
      TVAIOEngine &e = Dm.IOEngine;
      int project = OpenProjectTable(e);
      WriteSectionSettings(e, settings, kSectionB);
      e.WriteTable(project);
    }
    for (int section : {kSectionA, kSectionB}) {
      for (int i = 0; i < kBuildingsPerSection * Scale; ++i)
        Item(i % 2 ? kBuildingKind : kFamilyHouseKind, QStringLiteral("Budova %1").arg(i + 1), section,
             [&](TTableBuilder &t) { BuildingAttributes(t, 1000000 + 1234.56 * i); });
      for (int g = 0; g < kGroupsPerSection * Scale; ++g) {
        std::vector<std::int32_t> members;
        for (int m = 0; m < kMembersPerGroup; ++m)
          members.push_back(Item(kOutbuildingKind, QStringLiteral("Kůlna %1.%2").arg(g + 1).arg(m + 1), section,
                                 [&](TTableBuilder &t) { BuildingAttributes(t, 50000 + 100.0 * m); }));
        Item(kGroupKind, QStringLiteral("Vedlejší stavby %1").arg(g + 1), section,
             [&](TTableBuilder &t) { t.IntList(kItemReferencesIdent, members).Bool(kSeparateRecapIdent, g % 2); });
      }
    }
    ReadProjectHeader(kSectionA);

    ClearItemWriters();
    RegisterSummaryItemWriters();
    for (TItemWriter w : {TItemWriter::PriceBuildingByDecree, TItemWriter::PriceFamilyHouseByDecree,
                          TItemWriter::PriceOutbuildingByDecree})
      RegisterItemWriter(w, BuildingWriter);
    ReportWindow = &Window;
  }
  ~TFixture() {
    ReportWindow = nullptr;
    Dm.IOEngine.DestroyFile();
  }

  std::int32_t Item(int Kind, const QString &Name, int Section, const std::function<void(TTableBuilder &)> &More) {
    TTableBuilder t = Doc->Table(Kind);
    t.Text(kItemNameIdent, Name).String(kItemDescriptionIdent, "").Int(kItemSectionIdent, Section);
    More(t);
    t.Write();
    ++Items;
    return t.Id();
  }
};

std::unique_ptr<TFixture> gFixture;

// The fixture of Items items, made anew when the size changes.
TFixture &FixtureOf(int Items) {
  constexpr int kItemsPerScale = 2 * (kBuildingsPerSection + kGroupsPerSection * (kMembersPerGroup + 1));
  if (!gFixture || gFixture->Items != Items) {
    gFixture.reset();
    gFixture = std::make_unique<TFixture>(Items / kItemsPerScale);
  }
  return *gFixture;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ShowReport(benchmark::State &state) {
  TFixture &fixture = FixtureOf(int(state.range(0)));
  double report = 0, readBack = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    ShowReport();
    report += Seconds(Clock::now() - start);
    // Not timed by the library: the report's own RTF read back, in the same run.
    state.PauseTiming();
    const QByteArray rtf = WriteRtf(fixture.Window.Document());
    if (const QByteArray dir = qgetenv("VALMIRA_BENCH_REPORT_RTF"); !dir.isEmpty()) {
      QFile out(QString::fromLocal8Bit(dir) + QStringLiteral("/report_%1.rtf").arg(fixture.Items));
      if (out.open(QIODevice::WriteOnly))
        out.write(rtf);
    }
    start = Clock::now();
    {
      QTextDocument document;
      ReadRtf(rtf, document);
    }
    readBack += Seconds(Clock::now() - start);
    state.ResumeTiming();
  }
  state.counters["items"] = fixture.Items;
  state.counters["characters"] = fixture.Window.Document().characterCount();
  state.counters["ms_per_item"] = report * 1000 / double(state.iterations()) / fixture.Items;
  state.counters["report_to_read_back"] = readBack > 0 ? report / readBack : 0;
}
BENCHMARK(BM_ShowReport)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks(argc, argv, [] {
    benchmark::RunSpecifiedBenchmarks();
    gFixture.reset();
  });
}
