/*
 * Builds a fraction out of plain text lines by measuring its parts in the report font and filling
 * the gaps with repeated characters. Widths are taken without markup marks, since these do not
 * print, and the indents and the bar are runs of characters grown until they reach the measured
 * width.
 */
#include "engine/report/uZlomek.h"

#include "engine/report/uZnaceni.h"
#include "storage/helpers/unGlobals.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>

#include <algorithm>
#include <optional>

using namespace ReportNotation;

namespace {

constexpr char16_t kNoBreakSpace = u'\u00a0';
constexpr char16_t kEmDash = u'\u2014';
// A run never grows beyond this, whatever the font measures.
constexpr int kMaxPadLength = 2000;

// The canvas the report font measures on: a bitmap at the screen's 96 dpi.
const QFontMetrics &ReportMetrics() {
  static QString name;
  static int size = 0;
  static std::optional<QFontMetrics> metrics;
  // Metrics are rebuilt only when the document font changes, as the padding loop asks for them at
  // every step.
  if (!metrics || name != DocumentFontName || size != DocumentFontSize) {
    static QImage canvas(1, 1, QImage::Format_RGB32);
    name = DocumentFontName;
    size = DocumentFontSize;
    metrics.emplace(QFont(name, size > 0 ? size : 10), &canvas);
  }
  return *metrics;
}

} // namespace

QString StripMarkupMarks(const QString &Text) {
  QString out;
  out.reserve(Text.size());
  for (qsizetype i = 0; i < Text.size(); ++i) {
    if (Text[i] == u'{') {
      ++i;
      continue;
    }
    if (Text[i] != u'}')
      out += Text[i];
  }
  return out;
}

int ReportTextWidth(const QString &Text) { return ReportMetrics().horizontalAdvance(StripMarkupMarks(Text)); }

QString PadToTextWidth(QChar C, int Width) {
  QString pad;
  // Measures the whole run each time, so it overshoots Width by less than one character.
  while (Width > 0 && ReportMetrics().horizontalAdvance(pad) < Width && pad.size() < kMaxPadLength)
    pad += C;
  return pad;
}

void WriteFractionFormula(const QString &Left, const QString &Numerator, const QString &Denominator,
                          const QString &Right) {
  if (!TextWanted())
    return;
  const int wL = ReportTextWidth(Left);
  const int wN = ReportTextWidth(Numerator);
  const int wD = ReportTextWidth(Denominator);
  const int w = std::max(wN, wD);
  // With widths of 40 for Left, 30 for the numerator and 50 for the denominator, the numerator is
  // indented by 40 + 10 and the denominator by 40.
  Line(PadToTextWidth(QChar(kNoBreakSpace), wL + (w - wN) / 2) + Numerator);
  Line(Left + PadToTextWidth(QChar(kEmDash), w) + Right);
  Line(PadToTextWidth(QChar(kNoBreakSpace), wL + (w - wD) / 2) + Denominator);
}
