/*
 * Turns outlines in map units into a picture in three passes: the bounds of the points give one
 * scale for both axes, the lines are drawn, then the markers and labels, with the scale bar last.
 * The passes share the conversions px and py, so a label and its click area agree with the lines.
 * Both loops run backwards, which puts the first outline on top. A computed label place is written
 * back into Obrysy, which is why the list is not const.
 */
#include "app/uKresbaMapy.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kSeda(128, 128, 128);
const QColor kKarmin(220, 20, 60);

} // namespace

void NakresliObrysy(QImage &Obraz, QSize Velikost, QVector<TKreslenyObrys> &Obrysy, bool Nazvy,
                    QVector<TKatastrUk> *Hity) {
  // A picture of zero width or height would be null and could not be painted on.
  const int W = std::max(1, Velikost.width());
  const int H = std::max(1, Velikost.height());
  Obraz = QImage(W, H, QImage::Format_RGB32);
  Obraz.fill(Qt::white);
  // Emptied before the early return below, so places from an earlier drawing do not outlive it.
  if (Hity)
    Hity->clear();
  // The bounds start inside out; if no point moves them, minX stays above maxX and the picture is
  // left white.
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const TKreslenyObrys &o : std::as_const(Obrysy))
    for (const QPointF &b : o.Obrys.Body) {
      minX = std::min(minX, b.x());
      maxX = std::max(maxX, b.x());
      minY = std::min(minY, b.y());
      maxY = std::max(maxY, b.y());
    }
  if (minX > maxX)
    return;
  // A tenth of the shorter side is the margin, and the tighter direction sets the scale. For 800
  // by 600 pixels and a territory of 3400 by 4800, m is 60 and k is min(680/3400, 480/4800) = 0.1.
  // The 1e-9 prevents a division by zero for a single point.
  const int m = std::min(W, H) / 10;
  const double k = std::min((W - 2 * m) / std::max(maxX - minX, 1e-9), (H - 2 * m) / std::max(maxY - minY, 1e-9));
  // Far off the picture a coordinate is only a direction: held well inside
  // the painter's integers.
  const auto pixel = [](double v) {
    constexpr double kMez = 1e7;
    // NaN fails the comparison and becomes -kMez, so the conversion to int stays defined.
    return int(std::trunc(v > -kMez ? std::min(v, kMez) : -kMez));
  };
  const auto px = [&](double x) { return pixel((x - minX) * k + m); };
  // Map coordinates grow upwards, picture rows downwards.
  const auto py = [&](double y) { return H - pixel((y - minY) * k + m); };
  QPainter p(&Obraz);
  p.setRenderHint(QPainter::TextAntialiasing);
  QPen pero(kSeda);
  for (int i = int(Obrysy.size()) - 1; i >= 0; --i) {
    if (i == 0)
      pero.setColor(kKarmin);
    // Applied after the crimson, so an own colour wins for the first outline too.
    if (Obrysy[i].Barva.isValid())
      pero.setColor(Obrysy[i].Barva);
    p.setPen(pero);
    const QVector<QPointF> &b = Obrysy[i].Obrys.Body;
    if (b.isEmpty())
      continue;
    QPoint posledni(px(b[0].x()), py(b[0].y()));
    bool novyKruh = false;
    for (int j = 1; j < b.size(); ++j) {
      const QPoint bod(px(b[j].x()), py(b[j].y()));
      // A point given twice in a row ends a ring: the next one starts another and gets no line to
      // it. After such a jump the closing line is left out as well, because it would run from the
      // last ring to the start of the first.
      if (j >= 3 && b[j - 1] == b[j - 2]) {
        novyKruh = true;
      } else {
        p.drawLine(posledni, bod);
      }
      posledni = bod;
    }
    if (!novyKruh)
      p.drawLine(posledni, QPoint(px(b[0].x()), py(b[0].y())));
  }
  QFont pismo(QStringLiteral("Tahoma"));
  // For a shorter side of 500 pixels this is 10 * 96 / 72 = 13 pixels; the limits are 6 and 21.
  pismo.setPixelSize(std::max(6, std::min(16, std::min(W, H) / 50) * 96 / 72));
  pismo.setStyleStrategy(QFont::PreferAntialias);
  p.setFont(pismo);
  const QFontMetrics fm(pismo);
  QColor text(Qt::black);
  for (int i = int(Obrysy.size()) - 1; i >= 0; --i) {
    TKreslenyObrys &o = Obrysy[i];
    if (i == 0)
      text = kKarmin;
    if (o.Barva.isValid())
      text = o.Barva;
    // Zero in both coordinates stands for a missing label place.
    if (o.Obrys.RefX == 0 && o.Obrys.RefY == 0 && !o.Obrys.Body.isEmpty()) {
      double ax = o.Obrys.Body[0].x(), bx = ax, ay = o.Obrys.Body[0].y(), by = ay;
      for (const QPointF &b : std::as_const(o.Obrys.Body)) {
        ax = std::min(ax, b.x());
        bx = std::max(bx, b.x());
        ay = std::min(ay, b.y());
        by = std::max(by, b.y());
      }
      o.Obrys.RefX = std::trunc((ax + bx) / 2);
      o.Obrys.RefY = std::trunc((ay + by) / 2);
    }
    const int x0 = px(o.Obrys.RefX), y0 = py(o.Obrys.RefY);
    // The marker covers 100 map units but at most 10 pixels: 5 pixels at a scale of 0.05, 10 at
    // 0.5.
    const int x1 = std::min(px(o.Obrys.RefX + 100), x0 + 10);
    const int y1 = std::max(py(o.Obrys.RefY + 100), y0 - 10);
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), text);
    const int x = px(o.Obrys.RefX + 120);
    const QString popis = QStringLiteral("%1  %2").arg(o.Obrys.KodKU).arg(o.Nazev);
    if (Nazvy) {
      p.setPen(text);
      p.drawText(x, y1 + fm.ascent(), popis);
    }
    if (Hity) {
      TKatastrUk hit;
      hit.Rect = Nazvy ? QRect(x, y1, fm.horizontalAdvance(popis), fm.height())
                       : QRect(QPoint(x0, std::min(y0, y1)), QPoint(x1, std::max(y0, y1)));
      hit.KodKU = o.Obrys.KodKU;
      Hity->append(hit);
    }
  }
  // One kilometre.
  const int L = std::abs(px(1000) - px(0));
  const int x = int(std::trunc(W / 10.0 * 9)) - L;
  const int y = int(std::trunc(H / 10.0 * 9));
  p.setPen(Qt::black);
  p.drawLine(x, y, x, y + 4);
  p.drawLine(x, y + 2, x + L, y + 2);
  p.drawLine(x + L, y, x + L, y + 4);
  p.drawText(x, y + H / 100 + fm.ascent(), QStringLiteral("1 km"));
  QFont kurziva = pismo;
  kurziva.setItalic(true);
  p.setFont(kurziva);
  const QString zdroj = QStringLiteral("Hranice k.ú.: ČÚZK, RÚIAN");
  const QFontMetrics fk(kurziva);
  p.drawText(x + L - fk.horizontalAdvance(zdroj), y + H / 100 + int(1.3 * fk.height()) + fk.ascent(), zdroj);
}
