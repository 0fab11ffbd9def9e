// Painting of the ruler: the scale, the grey zones, the kind selector and
// the markers.

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uPravitko.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>
#include <cstdlib>
#include <tuple>

namespace {

// The rectangle from (L, T) to (R, B) without its right and bottom edge.
QRect Obdelnik(int L, int T, int R, int B) { return QRect(L, T, R - L, B - T); }

// Where each kind's icon goes: its left from the marker's x, and its top.
constexpr QPoint kUmisteni[] = {{0, 12}, {-5, 12}, {-5, 12}, {-5, 12}, {-2, 12}, {-5, 10}, {-5, 1}, {-5, 10}};

} // namespace

// ---------------------------------------------------------------------------

void KresliZnackuPravitka(QPainter &Painter, TTabStyle Styl, int X, int Y) {
  // Saved and restored, because paintEvent goes on drawing with the same painter between its
  // calls.
  Painter.save();
  Painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor cerna(Qt::black);
  const QColor vypln(0xD8, 0xD8, 0xD8);
  // A house pointing up (indents below the scale) or down (the first line).
  const auto domek = [&](int Top, bool Nahoru) {
    // The tip lies at X + 5, and kUmisteni puts these icons 5 pixels left of the marker, so the
    // tip stands exactly on its position.
    const QPolygon tvar = Nahoru
                              ? QPolygon({QPoint(X + 5, Y + Top), QPoint(X + 10, Y + Top + 5),
                                          QPoint(X + 10, Y + Top + 6), QPoint(X, Y + Top + 6), QPoint(X, Y + Top + 5)})
                              : QPolygon({QPoint(X, Y + Top), QPoint(X + 10, Y + Top), QPoint(X + 10, Y + Top + 1),
                                          QPoint(X + 5, Y + Top + 6), QPoint(X, Y + Top + 1)});
    Painter.setPen(cerna);
    Painter.setBrush(vypln);
    Painter.drawPolygon(tvar);
  };
  switch (Styl) {
  case tsOrdinary:
    Painter.fillRect(X, Y, 2, 6, cerna);
    Painter.fillRect(X, Y + 4, 7, 2, cerna);
    break;
  case tsCenter:
  case tsDecimal:
    // Drawn from x - 5, the stem covers the columns x - 1 and x.
    Painter.fillRect(X + 4, Y, 2, 6, cerna);
    Painter.fillRect(X, Y + 4, 10, 2, cerna);
    if (Styl == tsDecimal)
      Painter.fillRect(X + 7, Y + 1, 2, 2, cerna);
    break;
  case tsRightAligned:
    Painter.fillRect(X + 4, Y, 2, 6, cerna);
    Painter.fillRect(X, Y + 4, 6, 2, cerna);
    break;
  case tsBar:
    Painter.fillRect(X + 2, Y, 1, 7, cerna);
    break;
  case tsLeftIndent:
    domek(1, true);
    // The lower part: grabbed there, the first line moves along.
    Painter.drawRect(X, Y + 8, 10, 4);
    break;
  case tsFirstIndent:
    domek(1, false);
    break;
  case tsRightIndent:
    domek(1, true);
    break;
  case tsNone:
    break;
  }
  Painter.restore();
}

// ---- painting

void TPravitko::KresliStupnici(QPainter &Painter) {
  const int w = width();
  const int h = height();
  const QFontMetrics metriky(Painter.font());
  const auto uvnitr = [w](int x) { return 2 < x && x < w - 2; };
  // Draws the quarter marks between c and c + 1 and the number at c + 1. For c = -3 these are the
  // marks at -2.75, -2.5 and -2.25 and the number 2, since the numbers grow to both sides of the
  // zero.
  const auto interval = [&](int c) {
    for (const auto &[zlomek, y1, y2] : {std::tuple{0.25, 8, 10}, std::tuple{0.5, 6, 12}, std::tuple{0.75, 8, 10}}) {
      const int x = FPocatek + CmNaPixely(c + zlomek);
      if (uvnitr(x))
        Painter.drawLine(x, y1, x, y2 - 1);
    }
    const int t = c + 1;
    const int x = FPocatek + CmNaPixely(t);
    if (!uvnitr(x))
      return;
    const QString text = QString::number(std::abs(t));
    const int sirka = metriky.horizontalAdvance(text);
    // Centred on the mark: a text 5 pixels wide at x = 100 gets the columns 98 to 102.
    Painter.drawText(Obdelnik(x - sirka / 2, 3, x + 1 + sirka / 2, h), Qt::AlignLeft | Qt::AlignTop, text);
  };
  // One centimetre further than the left margin: with a margin of 2 cm, c would run from -1 to -3.
  for (int c = -1; c >= -(LeftMarginCm + 1); --c)
    interval(c);
  // Up to the right edge of a paper 21 cm wide: with a left margin of 2 cm the last number would
  // be 19.
  for (int c = 0; c < 21.0 - LeftMarginCm; ++c)
    interval(c);
}

void TPravitko::paintEvent(QPaintEvent * /*event*/) {
  QPainter p(this);
  const int w = width();
  const int h = height();
  // The constructor sets WA_OpaquePaintEvent, so Qt erases nothing beforehand: without this fill
  // old pixels would stay.
  p.fillRect(rect(), palette().color(QPalette::Base));

  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setPixelSize(9);
  p.setFont(pismo);
  const QColor seda = FPaPopis ? FPaPopis->palette().color(FPaPopis->backgroundRole()) : palette().color(QPalette::Mid);
  const auto g = [this](int Hranice) { return TwipsToScreenPixels(int(std::trunc(Hranice * FMeritko))); };
  // A zone without width, such as the left one when the text boundary falls on pixel 1, gives an
  // invalid rectangle and is skipped.
  for (const QRect &zona :
       {Obdelnik(1, 2, FPocatek + g(FLevaHranice), h - 6), Obdelnik(FPocatek + g(FPravaHranice), 2, w - 2, h - 6)})
    if (zona.isValid())
      p.fillRect(zona, seda);

  p.setPen(Qt::black);
  KresliStupnici(p);

  p.setPen(QColor(0xC0, 0xC0, 0xC0));
  p.setBrush(Qt::NoBrush);
  // The outline reaches one pixel beyond the given size: columns 2 to w - 3 and rows 2 to h - 7,
  // the last row of the grey zones.
  p.drawRect(2, 2, w - 5, h - 9);

  // The button covers the columns 4 to 17 in print view and 3 to 16 in draft view; MouseDown tests
  // 5 to 16 in both, which lies within either.
  const int x0 = FTiskovyPohled ? 2 : 1;
  qDrawWinButton(&p, Obdelnik(x0 + 2, 4, x0 + 16, 17), palette(), false, &palette().brush(QPalette::Button));
  // These two icons are 10 pixels wide, the others 6 or 7, so they start 2 pixels further left to
  // look centred on the button.
  const bool naStred = FAktivniStyl == tsCenter || FAktivniStyl == tsDecimal;
  KresliZnackuPravitka(p, FAktivniStyl, x0 + (naStred ? 3 : 5), 7);

  const auto kresli = [&](const TTabRecord &t) {
    const int x = FPocatek + CmNaPixely(TwipsToCm(t.Pozice));
    // tsNone must not get past this test: kUmisteni has entries for the kinds 0 to 7 only, and
    // tsNone is 8.
    if (t.Styl != tsNone)
      KresliZnackuPravitka(p, t.Styl, x + kUmisteni[t.Styl].x(), kUmisteni[t.Styl].y());
  };
  // Indents and bar tabs first, so that the tab stops lie over them; each
  // layer from the last marker to the first.
  for (const bool tabulatory : {false, true})
    for (int i = FTabPocet - 1; i >= 0; --i) {
      const TTabRecord &t = FTab[size_t(i)];
      // The hidden flag counts for tab stops alone; one dragged off the ruler disappears here but
      // stays in FTab until the release removes it.
      if ((t.Styl < tsBar) == tabulatory && !(tabulatory && t.SkrytaIkona))
        kresli(t);
    }
}
