// Printing a long report from the report editor at two lengths, and loading
// its RTF into the editor against reading it into a bare document.
#include "bench/BenchGuiMain.h"
#include "bench/BenchRtfText.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const QByteArray &Rtf(int Buildings) {
  static const QByteArray shorter = bench_rtf_text::ReportRtf(150);
  static const QByteArray longer = bench_rtf_text::ReportRtf(300);
  return Buildings == 150 ? shorter : longer;
}

// Seconds to print the editor to a PDF file.
double PrintSeconds(TRichEditEx &Editor, const QString &File) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File);
  const auto start = Clock::now();
  Editor.PrintEx(printer, QStringLiteral("Posudek"), 0, 9999);
  return Seconds(Clock::now() - start);
}

void LoadEditor(TRichEditEx &Editor, const QByteArray &Bytes) {
  QBuffer buffer;
  buffer.setData(Bytes);
  buffer.open(QIODevice::ReadOnly);
  Editor.LoadFromStream(buffer);
}

// The same report at 150 and 300 buildings, printed one after the other.
void BM_PrintTwiceThePages(benchmark::State &state) {
  QTemporaryDir dir;
  TRichEditEx once, twice;
  LoadEditor(once, Rtf(150));
  LoadEditor(twice, Rtf(300));
  double one = 0, two = 0;
  for (auto _ : state) {
    one += PrintSeconds(once, dir.filePath(QStringLiteral("1.pdf")));
    two += PrintSeconds(twice, dir.filePath(QStringLiteral("2.pdf")));
  }
  state.counters["pages"] = once.Pages();
  state.counters["pages_twice"] = twice.Pages();
  state.counters["ms_once"] = one * 1000 / double(state.iterations());
  state.counters["twice_to_once"] = one > 0 ? two / one : 0;
}
BENCHMARK(BM_PrintTwiceThePages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The RTF loaded into the editor, against the same bytes read into a document
// that nobody lays out.
void BM_LoadIntoEditor(benchmark::State &state) {
  const QByteArray &rtf = Rtf(300);
  double read = 0, load = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    {
      QTextDocument document;
      ReadRtf(rtf, document);
      read += Seconds(Clock::now() - start);
    }
    TRichEditEx editor;
    start = Clock::now();
    LoadEditor(editor, rtf);
    load += Seconds(Clock::now() - start);
  }
  state.counters["editor_to_read"] = read > 0 ? load / read : 0;
}
BENCHMARK(BM_LoadIntoEditor)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks<QApplication>(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
