// Time of one whole report of a large document: 100, 500 or 2000 items in two
// sections (buildings whose text comes from the item heading and the K4 block,
// groups of outbuildings), written into the report editor's document and laid
// out once at the editor's page, as it is shown; against reading the finished
// report back from its own RTF, alone and laid out the same way.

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
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kSectionA = 1;
constexpr int kSectionB = 2;
constexpr int kOwnPriceIdent = 9001;
// Of the 500-item document; the others have as many of each per item.
constexpr int kBuildingsPerSection = 200;
constexpr int kGroupsPerSection = 10;
constexpr int kMembersPerGroup = 4;
constexpr int kItemsPerScale = 2 * (kBuildingsPerSection + kGroupsPerSection * (kMembersPerGroup + 1));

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
  WriteItemHeading(CurrentSection(), QString(), false);
  OpenTableGetTag(Position);
  const double k4 = Valuation::ComputeEquipmentCoefficientK4(CurrentSection(), Position);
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

  explicit TFixture(int Items) {
    // The page of the editor: the text laid out at its width when shown.
    Window.Document().setDocumentMargin(0);
    Window.Document().setTextWidth(TwipsToTextUnits(Window.PageTextWidthTwips()));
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
      for (int i = 0; i < kBuildingsPerSection * Items / kItemsPerScale; ++i)
        Item(i % 2 ? kBuildingKind : kFamilyHouseKind, QStringLiteral("Budova %1").arg(i + 1), section,
             [&](TTableBuilder &t) { BuildingAttributes(t, 1000000 + 1234.56 * i); });
      for (int g = 0; g < kGroupsPerSection * Items / kItemsPerScale; ++g) {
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
  if (!gFixture || gFixture->Items != Items) {
    gFixture.reset();
    gFixture = std::make_unique<TFixture>(Items);
  }
  return *gFixture;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The whole layout of Document, as the editor has it once the text is shown.
void LayOut(QTextDocument &Document) { Document.documentLayout()->documentSize(); }

// One report of the fixture and its reading back, in seconds.
struct TTimes {
  double Generated = 0; // the report written into the editor's document
  double Shown = 0;     // and laid out once at its page
  double ReadBack = 0;  // its RTF read into a document
  double ReadShown = 0; // and laid out the same way
};

TTimes TimeReport(TFixture &Fixture) {
  TTimes t;
  auto start = Clock::now();
  ShowReport();
  t.Generated = Seconds(Clock::now() - start);
  LayOut(Fixture.Window.Document());
  t.Shown = Seconds(Clock::now() - start);

  const QByteArray rtf = WriteRtf(Fixture.Window.Document());
  if (const QByteArray dir = qgetenv("VALMIRA_BENCH_REPORT_RTF"); !dir.isEmpty()) {
    QFile out(QString::fromLocal8Bit(dir) + QStringLiteral("/report_%1.rtf").arg(Fixture.Items));
    if (out.open(QIODevice::WriteOnly))
      out.write(rtf);
  }
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setTextWidth(Fixture.Window.Document().textWidth());
  // Read without a page and laid out once, as the editor opens a report.
  const QSizeF page = document.pageSize();
  document.setPageSize(QSizeF(0, 0));
  start = Clock::now();
  ReadRtf(rtf, document);
  t.ReadBack = Seconds(Clock::now() - start);
  document.setPageSize(page);
  LayOut(document);
  t.ReadShown = Seconds(Clock::now() - start);
  return t;
}

void BM_ShowReport(benchmark::State &state) {
  TFixture &fixture = FixtureOf(int(state.range(0)));
  TTimes sum;
  for (auto _ : state) {
    // The library's time is the report's alone; the rest is measured beside it.
    const TTimes t = TimeReport(fixture);
    state.SetIterationTime(t.Generated);
    sum.Generated += t.Generated;
    sum.Shown += t.Shown;
    sum.ReadBack += t.ReadBack;
    sum.ReadShown += t.ReadShown;
  }
  state.counters["items"] = fixture.Items;
  state.counters["characters"] = fixture.Window.Document().characterCount();
  state.counters["ms_per_item"] = sum.Generated * 1000 / double(state.iterations()) / fixture.Items;
  state.counters["report_to_read_back"] = sum.ReadBack > 0 ? sum.Generated / sum.ReadBack : 0;
  state.counters["shown_to_read_back"] = sum.ReadBack > 0 ? sum.Shown / sum.ReadBack : 0;
  state.counters["shown_to_read_back_shown"] = sum.ReadShown > 0 ? sum.Shown / sum.ReadShown : 0;
}
BENCHMARK(BM_ShowReport)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The ratios of 100, 500 and 2000 items in one run, each the median of
// five reports, and how they grow from 100 to 2000 items: flat per item is
// a growth of 1.
void BM_ReportRatiosBySize(benchmark::State &state) {
  constexpr int kSizes[] = {100, 500, 2000};
  constexpr int kRepeats = 5;
  for (auto _ : state) {
    double shownRatio[std::size(kSizes)] = {}, reportRatio[std::size(kSizes)] = {};
    for (std::size_t s = 0; s < std::size(kSizes); ++s) {
      TFixture &fixture = FixtureOf(kSizes[s]);
      std::vector<double> shown, report;
      for (int r = 0; r < kRepeats; ++r) {
        const TTimes t = TimeReport(fixture);
        shown.push_back(t.Shown / t.ReadShown);
        report.push_back(t.Generated / t.ReadBack);
      }
      std::sort(shown.begin(), shown.end());
      std::sort(report.begin(), report.end());
      shownRatio[s] = shown[kRepeats / 2];
      reportRatio[s] = report[kRepeats / 2];
      const QString size = QString::number(kSizes[s]);
      state.counters[("shown_to_read_back_shown_" + size).toStdString()] = shownRatio[s];
      state.counters[("report_to_read_back_" + size).toStdString()] = reportRatio[s];
    }
    state.counters["growth_shown_100_to_2000"] = shownRatio[2] / shownRatio[0];
    state.counters["growth_report_100_to_2000"] = reportRatio[2] / reportRatio[0];
  }
}
BENCHMARK(BM_ReportRatiosBySize)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks(argc, argv, [] {
    benchmark::RunSpecifiedBenchmarks();
    gFixture.reset();
  });
}
