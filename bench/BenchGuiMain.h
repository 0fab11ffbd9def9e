#pragma once
// The start of a benchmark that needs a GUI application (the report editor's
// document): offscreen unless told otherwise, a program folder of its own.

#include "bench/BenchUser.h"
#include "storage/engine/unProgramFolder.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

// Runs the benchmarks with the scripted user; Run makes their fixture and
// calls RunSpecifiedBenchmarks. TApplication is QApplication for benchmarks
// of widgets.
template <class TApplication = QGuiApplication>
int RunGuiBenchmarks(int argc, char **argv, const std::function<void()> &Run) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps a reference to its argc; the benchmark library rewrites the real one.
  int qtArgc = 1;
  TApplication app(qtArgc, argv);
  QTemporaryDir dir;
  if (!dir.isValid()) {
    std::fprintf(stderr, "cannot create a temporary folder\n");
    return 1;
  }
  qputenv("VALMIRA_HOME", QFile::encodeName(dir.path()));
  SetProgramFolder(dir.path());

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TBenchUser user;
  Run();
  benchmark::Shutdown();
  return 0;
}
