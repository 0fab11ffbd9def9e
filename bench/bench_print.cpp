// Printing a long report from the report editor at two lengths, in all and
// its drawing alone, and loading its RTF into the editor against reading it
// into a bare document.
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

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

const QByteArray &Rtf(int Buildings) {
  static const QByteArray shorter = bench_rtf_text::ReportRtf(150);
  static const QByteArray longer = bench_rtf_text::ReportRtf(300);
  return Buildings == 150 ? shorter : longer;
}

// Processor seconds to print the editor to a PDF file: in all, and the
// drawing of the pages once they are laid out and cut.
struct TPrintSeconds {
  double Total = 0;
  double Drawing = 0;
};

// The processor time of this thread: on a loaded machine the time others
// take from it stays out of the ratios.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

TPrintSeconds PrintSeconds(TRichEditEx &Editor, const QString &File) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(File);
  const double start = ThreadSeconds();
  const TPrintCopy copy = Editor.LayOutForPrint();
  const double laid = ThreadSeconds();
  Editor.PrintPages(printer, copy, QStringLiteral("Posudek"), 0, 9999);
  const double end = ThreadSeconds();
  return {end - start, end - laid};
}

double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const size_t n = Values.size();
  return n == 0 ? 0 : n % 2 ? Values[n / 2] : (Values[n / 2 - 1] + Values[n / 2]) / 2;
}

void LoadEditor(TRichEditEx &Editor, const QByteArray &Bytes) {
  QBuffer buffer;
  buffer.setData(Bytes);
  buffer.open(QIODevice::ReadOnly);
  Editor.LoadFromStream(buffer);
}

// The same report at 150 and 300 buildings, printed one after the other (in
// turns which goes first); the ratios are the medians of the turns.
void BM_PrintTwiceThePages(benchmark::State &state) {
  QTemporaryDir dir;
  TRichEditEx once, twice;
  LoadEditor(once, Rtf(150));
  LoadEditor(twice, Rtf(300));
  std::vector<double> total, drawing;
  double onceSeconds = 0, onceDrawing = 0;
  for (auto _ : state) {
    TPrintSeconds one, two;
    if (total.size() % 2) {
      two = PrintSeconds(twice, dir.filePath(QStringLiteral("2.pdf")));
      one = PrintSeconds(once, dir.filePath(QStringLiteral("1.pdf")));
    } else {
      one = PrintSeconds(once, dir.filePath(QStringLiteral("1.pdf")));
      two = PrintSeconds(twice, dir.filePath(QStringLiteral("2.pdf")));
    }
    onceSeconds += one.Total;
    onceDrawing += one.Drawing;
    total.push_back(one.Total > 0 ? two.Total / one.Total : 0);
    drawing.push_back(one.Drawing > 0 ? two.Drawing / one.Drawing : 0);
  }
  state.counters["pages"] = once.Pages();
  state.counters["pages_twice"] = twice.Pages();
  state.counters["cpu_ms_once"] = onceSeconds * 1000 / double(state.iterations());
  state.counters["cpu_ms_drawing_once"] = onceDrawing * 1000 / double(state.iterations());
  state.counters["twice_to_once"] = Median(total);
  state.counters["drawing_twice_to_once"] = Median(drawing);
}
BENCHMARK(BM_PrintTwiceThePages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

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
