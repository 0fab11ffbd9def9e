// The description frame with a 50-page description: one typed key with all
// that follows it before the next key (the frame's tool bar and status, the
// caret kept in view, the repaint), the page layout that runs once the keys
// rest, and a zoom change that lays the whole text out anew.

#include "bench/BenchUser.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kPages = 50;

// A frame shown offscreen holding a description of about kPages pages.
class TFixture {
public:
  TFixture() {
    Popis.resize(1100, 760);
    Popis.show();
    QTextCursor cursor(Popis.edPopis->document());
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextBlockFormat body;
    body.setAlignment(Qt::AlignJustify);
    body.setBottomMargin(6);
    cursor.setBlockFormat(body);
    int paragraph = 0;
    while (Pages() < kPages) {
      for (int i = 0; i < 40; ++i, ++paragraph) {
        if (paragraph > 0)
          cursor.insertBlock(body, plain);
        cursor.insertText(QStringLiteral("%1. Konstrukce: ").arg(paragraph + 1), bold);
        cursor.insertText(
            QStringLiteral("základy betonové pasy s izolací proti zemní vlhkosti, svislé nosné konstrukce "
                           "zděné z plných pálených cihel tloušťky 45 cm, stropy dřevěné trámové s rovným "
                           "podhledem, střecha sedlová s krytinou z pálených tašek."),
            plain);
      }
    }
    QTextCursor middle(Popis.edPopis->document());
    middle.setPosition(Popis.edPopis->document()->characterCount() / 2);
    middle.movePosition(QTextCursor::EndOfWord);
    Popis.edPopis->setTextCursor(middle);
    Settle();
  }
  int Pages() { return Popis.edPopis->PageCount(); }
  static void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }

  TPopis Popis;
};

TFixture *gFixture = nullptr;

void BM_TypeOneKey(benchmark::State &State) {
  TPopis &popis = gFixture->Popis;
  bool forth = true;
  for (auto _ : State) {
    // A letter, then its removal, so that the text stays as long.
    QKeyEvent key(QEvent::KeyPress, forth ? Qt::Key_A : Qt::Key_Backspace, Qt::NoModifier,
                  forth ? QStringLiteral("a") : QString());
    QApplication::sendEvent(popis.edPopis, &key);
    TFixture::Settle();
    forth = !forth;
  }
  State.counters["pages"] = popis.edPopis->Pages();
}
BENCHMARK(BM_TypeOneKey)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PageLayoutAfterTyping(benchmark::State &State) {
  TPopis &popis = gFixture->Popis;
  for (auto _ : State) {
    popis.edPopis->CalculatePages(true);
    popis.UpdateVScroll();
    popis.UpdateCursorPos();
    popis.AktualizujPocetStran();
  }
  State.counters["pages"] = popis.edPopis->Pages();
}
BENCHMARK(BM_PageLayoutAfterTyping)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomChange(benchmark::State &State) {
  TPopis &popis = gFixture->Popis;
  int zoom = 100;
  for (auto _ : State) {
    zoom = zoom == 100 ? 150 : 100;
    popis.SetZoom(zoom);
    TFixture::Settle();
  }
  popis.SetZoom(100);
}
BENCHMARK(BM_ZoomChange)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  TBenchUser user;
  TFixture fixture;
  gFixture = &fixture;
  std::printf("description of %d pages\n", fixture.Pages());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  gFixture = nullptr;
  return 0;
}
