#pragma once
// What the report benchmarks share: the report editor's document without a
// widget, a new working document of given sections whose first is active,
// and the start that makes one fixture for all benchmarks of a program.

#include "bench/BenchGuiMain.h"
#include "bench/BenchReport.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"

#include <QString>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// Sections by id and name; Settings become those of the first.
inline void NewBenchDocument(const std::vector<std::pair<int, QString>> &SectionNames, const TDataOddilu &Settings) {
  ResetDocumentGlobals();
  Sections.clear();
  for (const auto &[id, name] : SectionNames) {
    TOddilPosudku s;
    s.NazevOddilu = name;
    s.IDOddilu = id;
    Sections.append(s);
  }
  ActiveSectionId = SectionNames.front().first;
  SetCurrentSection(Settings);
  NewDocument();
}

// Runs the benchmarks with one TFixture, reachable through Global meanwhile;
// a fixture that keeps the findings of the calculation tells them at the end.
template <class TFixture> int RunFixtureBenchmarks(int argc, char **argv, TFixture *&Global) {
  return RunGuiBenchmarks(argc, argv, [&Global] {
    TFixture fixture;
    Global = &fixture;
    benchmark::RunSpecifiedBenchmarks();
    if constexpr (requires { fixture.Messages.PrintEachOnce(); })
      fixture.Messages.PrintEachOnce();
    Global = nullptr;
  });
}

// The one section of a report benchmark's document opened as the program
// opens it: its project header read, its item writers registered, its items
// in the project tree and the report going to Window. Declared after the
// fixture's data module, so that it lets go of the windows first.
struct TBenchSection {
  TBenchReportWindow Window;
  std::unique_ptr<TStoredItemTree> Tree;

  // Register: the item writers of the document's kinds, after the summary's.
  void Open(int Section, std::initializer_list<void (*)()> Register, IOknoZpravy *Messages = nullptr) {
    ReadProjectHeader(Section);
    ClearItemWriters();
    RegisterSummaryItemWriters();
    for (void (*r)() : Register)
      r();
    Tree = std::make_unique<TStoredItemTree>(Section);
    ProjectTreeWindow = Tree.get();
    ReportWindow = &Window;
    if (Messages)
      OknoZpravy = Messages;
  }
  ~TBenchSection() {
    ProjectTreeWindow = nullptr;
    ReportWindow = nullptr;
    OknoZpravy = nullptr;
  }
};

// Pricing every top-level item of the open document, without report text;
// Counter names what the document holds, Count how many.
inline void PriceEveryItem(benchmark::State &state, const char *Counter, int Count) {
  double total = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(total = ComputeTotalOfAllItems(false));
  state.counters[Counter] = Count;
  state.counters["total"] = total;
}

// The whole report of the open document written into Section's window; with
// Messages, the findings of each run are counted afresh.
inline void WriteWholeReport(benchmark::State &state, TBenchSection &Section, const char *Counter, int Count,
                             TBenchMessages *Messages = nullptr) {
  for (auto _ : state) {
    if (Messages)
      Messages->OdstranZpravy();
    ShowReport();
  }
  state.counters[Counter] = Count;
  state.counters["characters"] = Section.Window.Document().characterCount();
  if (Messages)
    state.counters["findings"] = Messages->PocetZprav();
}
