#pragma once
// What the report benchmarks share: the report editor's document without a
// widget, a new working document of given sections whose first is active,
// and the start that makes one fixture for all benchmarks of a program.

#include "bench/BenchGuiMain.h"
#include "bench/BenchReport.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/helpers/unGlobals.h"

#include <QString>
#include <QTextDocument>

#include <benchmark/benchmark.h>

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
  SetCurrentSectionSettings(Settings);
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
