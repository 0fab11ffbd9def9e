// Reading a long report-like RTF into a document, and laying it out at A4.
#include "ui/rtf/uRtf.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>

#include <chrono>

namespace {

// Czech sentences in code page 1250 escapes, as a word processor writes them.
constexpr const char *kSentences[] = {
    "Ocen\\'ecn\\'ed stavby je provedeno podle platn\\'e9ho p\\'f8edpisu, v\\'fdm\\'ecry jsou p\\'f8evzaty z "
    "projektov\\'e9 dokumentace a ov\\'ec\\'f8eny m\\'ed\\'f8en\\'edm na m\\'edst\\'ec. ",
    "Rodinn\\'fd d\\'f9m je samostatn\\'ec stoj\\'edc\\'ed, podsklepen\\'fd, se dv\\'ecma nadzemn\\'edmi "
    "podla\\'9e\\'edmi a obytn\\'fdm podkrov\\'edm se sedlovou st\\'f8echou. ",
    "Z\\'e1klady jsou betonov\\'e9 s izolac\\'ed proti zemn\\'ed vlhkosti, svisl\\'e9 konstrukce zd\\'ecn\\'e9 "
    "tlou\\'9a\\'9dky 45 cm, stropy \\'9eelezobetonov\\'e9. ",
    "Opot\\'f8eben\\'ed je stanoveno line\\'e1rn\\'ed metodou podle st\\'e1\\'f8\\'ed stavby a "
    "p\\'f8edpokl\\'e1dan\\'e9 "
    "\\'9eivotnosti, \\'fadr\\'9eba je pr\\'f9m\\'ecrn\\'e1. ",
};

QByteArray Paragraph(int n) {
  QByteArray p = "\\pard\\qj\\sb60\\sa60\\fi284\\f0\\fs22 ";
  for (int i = 0; i < 5; ++i)
    p += kSentences[(n + i) % std::size(kSentences)];
  return p + "\\par\n";
}

// A row of three cells with the report's cell borders, or none at all as in
// a table that only lines the text up.
QByteArray Row(int n, bool bordered) {
  static constexpr int kEdges[] = {4800, 7000, 9300};
  QByteArray r = "\\trowd\\trgaph70\\trpaddl70\\trpaddr70\\trpaddfl3\\trpaddfr3";
  for (int edge : kEdges) {
    if (bordered)
      r += "\\clcbpat2\\clbrdrl\\brdrw10\\brdrs\\brdrcf1 \\clbrdrt\\brdrw10\\brdrs\\brdrcf1 "
           "\\clbrdrr\\brdrw10\\brdrs\\brdrcf1 \\clbrdrb\\brdrw10\\brdrs\\brdrcf1 ";
    r += "\\cellx" + QByteArray::number(edge);
  }
  r += "\\pard\\intbl\\ql\\fs20 Konstruk\\'e8n\\'ed prvek " + QByteArray::number(n) + "\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number(n * 17 % 1000) + ",50 m\\'b2\\cell";
  r += "\\pard\\intbl\\qr " + QByteArray::number(n * 2311 % 100000) + " K\\'e8\\cell\\row\n";
  return r;
}

// About 300 A4 pages: numbered headings, justified paragraphs and 3-column
// tables, two of every three without borders.
QByteArray ReportRtf() {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman\\fcharset238 Times New Roman;}"
                   "{\\f1\\fswiss\\fcharset238 Arial;}}{\\colortbl;\\red0\\green0\\blue0;\\red240\\green240\\blue240;}"
                   "\\paperw11906\\paperh16838\\margl1701\\margr851\\margt1418\\margb1418\n";
  for (int s = 0; s < 520; ++s) {
    rtf += "\\pard\\keepn\\sb240\\sa120\\f1\\fs28\\b " + QByteArray::number(s + 1) + ". Stavba \\'e8. " +
           QByteArray::number(s + 1) + "\\b0\\par\n";
    for (int p = 0; p < 3; ++p)
      rtf += Paragraph(s + p);
    for (int r = 0; r < 8; ++r)
      rtf += Row(s * 8 + r, s % 3 == 0);
    rtf += "\\pard\\par\n";
  }
  return rtf + "}";
}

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
