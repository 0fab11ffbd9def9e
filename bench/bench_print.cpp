// Printing a long report from the report editor at two lengths, in all and
// its drawing alone (also a report with a table in every item), loading its RTF into the editor against reading it into
// a bare document, and opening a long report in the report's frame until its
// first page shows.
#include "bench/BenchGuiMain.h"
#include "bench/BenchRtfText.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QEvent>
#include <QFile>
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

// The report with a footnote on every building's heading.
QByteArray WithNotes(QByteArray Rtf) {
  return Rtf.replace("\\b0\\par\n", "{\\super\\chftn}{\\footnote\\pard\\plain\\fs18{\\super\\chftn} "
                                    "Pozn\\'e1mka ke stavb\\'ec.}\\b0\\par\n");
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

// The least disturbed of the turns.
double Least(const std::vector<double> &Values) {
  return Values.empty() ? 0 : *std::min_element(Values.begin(), Values.end());
}

double Ratio(const std::vector<double> &Twice, const std::vector<double> &Once) {
  return Least(Once) > 0 ? Least(Twice) / Least(Once) : 0;
}

void LoadEditor(TRichEditEx &Editor, const QByteArray &Bytes) {
  QBuffer buffer;
  buffer.setData(Bytes);
  buffer.open(QIODevice::ReadOnly);
  Editor.LoadFromStream(buffer);
}

// Once and Twice printed one after the other (in turns which goes first);
// the ratios are those of the least disturbed turns.
void PrintTwice(benchmark::State &state, const QByteArray &Once, const QByteArray &Twice) {
  QTemporaryDir dir;
  TRichEditEx once, twice;
  LoadEditor(once, Once);
  LoadEditor(twice, Twice);
  std::vector<double> onceTotal, twiceTotal, onceDrawing, twiceDrawing;
  for (auto _ : state) {
    TPrintSeconds one, two;
    if (onceTotal.size() % 2) {
      two = PrintSeconds(twice, dir.filePath(QStringLiteral("2.pdf")));
      one = PrintSeconds(once, dir.filePath(QStringLiteral("1.pdf")));
    } else {
      one = PrintSeconds(once, dir.filePath(QStringLiteral("1.pdf")));
      two = PrintSeconds(twice, dir.filePath(QStringLiteral("2.pdf")));
    }
    onceTotal.push_back(one.Total);
    twiceTotal.push_back(two.Total);
    onceDrawing.push_back(one.Drawing);
    twiceDrawing.push_back(two.Drawing);
  }
  state.counters["pages"] = once.Pages();
  state.counters["pages_twice"] = twice.Pages();
  state.counters["cpu_ms_once"] = Least(onceTotal) * 1000;
  state.counters["cpu_ms_drawing_once"] = Least(onceDrawing) * 1000;
  state.counters["twice_to_once"] = Ratio(twiceTotal, onceTotal);
  state.counters["drawing_twice_to_once"] = Ratio(twiceDrawing, onceDrawing);
}

// The same report at 150 and 300 buildings. With 1, every building's heading
// has a footnote.
void BM_PrintTwiceThePages(benchmark::State &state) {
  const bool notes = state.range(0) != 0;
  PrintTwice(state, notes ? WithNotes(Rtf(150)) : Rtf(150), notes ? WithNotes(Rtf(300)) : Rtf(300));
}
BENCHMARK(BM_PrintTwiceThePages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);

// A report of buildings with a table in every item, at 600 and 1200 items.
void BM_PrintTwiceThePagesTablePerItem(benchmark::State &state) {
  PrintTwice(state, bench_rtf_text::BuildingsReportRtf(600), bench_rtf_text::BuildingsReportRtf(1200));
}
BENCHMARK(BM_PrintTwiceThePagesTablePerItem)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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

// Runs the event loop until Done holds (at most a minute).
template <class F> void RunEventsUntil(F &&Done) {
  const auto start = Clock::now();
  while (!Done() && Seconds(Clock::now() - start) < 60)
    QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Counts the paints of a widget.
class TPaints : public QObject {
public:
  explicit TPaints(QWidget &Widget) { Widget.installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::Paint)
      ++Count;
    return false;
  }
};

// What a user waits for: a report of about 250 pages opened in the report's
// frame (shown at a window's size) until its first page is painted, against
// reading the same RTF into a bare document; and until the whole text is laid
// out into pages, which goes on while the first page is already shown.
void BM_OpenReportFirstPage(benchmark::State &state) {
  // The report as the editor saves it, opened as a saved report is.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("posudek.rtf"));
  {
    TRichEditEx editor;
    LoadEditor(editor, bench_rtf_text::ReportRtf(430));
    editor.SaveToPureRTF(file);
  }
  QFile saved(file);
  saved.open(QIODevice::ReadOnly);
  const QByteArray rtf = saved.readAll();
  double read = 0, loaded = 0, shown = 0, laidOut = 0;
  int pages = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    {
      QTextDocument document;
      ReadRtf(rtf, document);
      read += Seconds(Clock::now() - start);
    }
    TPopis popis;
    popis.resize(1000, 800);
    popis.show();
    for (int i = 0; i < 10; ++i)
      QApplication::processEvents();
    TPaints paints(*popis.edPopis->viewport());
    int calculated = 0;
    QObject::connect(popis.edPopis, &TRichEditEx::OnPageCalc, &popis, [&calculated] { ++calculated; });
    start = Clock::now();
    popis.edPopis->LoadFromPureRTF(file);
    loaded += Seconds(Clock::now() - start);
    RunEventsUntil([&paints] { return paints.Count > 0; });
    shown += Seconds(Clock::now() - start);
    RunEventsUntil([&calculated] { return calculated > 0; });
    laidOut += Seconds(Clock::now() - start);
    pages = popis.edPopis->Pages();
  }
  state.counters["pages"] = pages;
  state.counters["loaded_to_read"] = read > 0 ? loaded / read : 0;
  state.counters["first_page_to_read"] = read > 0 ? shown / read : 0;
  state.counters["all_pages_to_read"] = read > 0 ? laidOut / read : 0;
}
BENCHMARK(BM_OpenReportFirstPage)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace

int main(int argc, char **argv) {
  return RunGuiBenchmarks<QApplication>(argc, argv, [] { benchmark::RunSpecifiedBenchmarks(); });
}
