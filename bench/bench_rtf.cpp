// Reading a long report-like RTF into a document, and laying it out at A4.
#include "bench/BenchRtfText.h"
#include "ui/rtf/uRtf.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <chrono>

namespace {

using bench_rtf_text::ReportRtf;

const QByteArray &Rtf() {
  static const QByteArray rtf = ReportRtf();
  return rtf;
}

// A4 text width and height (the margins above) in pixels at the screen's 96 dpi.
constexpr int kDpi = 96;
constexpr qreal kTextWidth = 9354 * kDpi / 1440.0;
constexpr qreal kTextHeight = 14002 * kDpi / 1440.0;

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_ReadRtf(benchmark::State &state) {
  for (auto _ : state) {
    QTextDocument document;
    benchmark::DoNotOptimize(ReadRtf(Rtf(), document));
  }
  state.counters["bytes"] = double(Rtf().size());
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_ReadRtfAndLayout(benchmark::State &state) {
  double read = 0, total = 0;
  int pages = 0;
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(qRound(kDpi / 0.0254));
  device.setDotsPerMeterY(qRound(kDpi / 0.0254));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QTextDocument document;
    ReadRtf(Rtf(), document);
    const auto afterRead = std::chrono::steady_clock::now();
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(kTextWidth, kTextHeight));
    document.setDocumentMargin(0);
    pages = document.documentLayout()->pageCount();
    const auto end = std::chrono::steady_clock::now();
    read += Seconds(afterRead - start);
    total += Seconds(end - start);
  }
  state.counters["pages"] = pages;
  // How much the layout adds to the read alone.
  state.counters["read_plus_layout_to_read"] = read > 0 ? total / read : 0;
}
BENCHMARK(BM_ReadRtfAndLayout)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// 10 000 list items as Word writes them, in lists of ten numbered items under
// a bullet, or (argument 1) in one list; the same paragraphs without lists as
// the baseline (argument 2).
QByteArray ListRtf(int kind) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
                   "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 ?;}"
                   "{\\levelnumbers;}\\fi-360\\li720}{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'01.;}"
                   "{\\levelnumbers\\'01;}\\fi-360\\li1440}\\listid1}}"
                   "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}\n";
  for (int i = 0; i < 10000; ++i) {
    const bool top = kind == 0 && i % 11 == 0;
    const QByteArray marker = top ? "\\u8226 ?" : QByteArray::number(i % 11) + ".";
    if (kind == 2)
      rtf += "\\pard\\fi-360\\li1440 " + marker + "\\tab ";
    else
      rtf += "{\\listtext\\pard\\plain " + marker + "\\tab}\\pard\\plain" +
             (top ? "\\ls1\\fi-360\\li720 " : "\\ls1\\ilvl1\\fi-360\\li1440 ");
    rtf += "Polo\\'9eka seznamu \\'e8. " + QByteArray::number(i) + "\\par\n";
  }
  return rtf + "}";
}

void BM_ReadListRtf(benchmark::State &state) {
  const QByteArray rtf = ListRtf(int(state.range(0)));
  for (auto _ : state) {
    QTextDocument document;
    benchmark::DoNotOptimize(ReadRtf(rtf, document));
  }
}
BENCHMARK(BM_ReadListRtf)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps a reference to its argc; the benchmark library rewrites the real one.
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
