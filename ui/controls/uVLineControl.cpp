/*
 * Paints a vertical line down the widget's left edge: the colour and tag setters store their value
 * and request a repaint, and paintEvent builds the pen from both.
 */
#include "ui/controls/uVLineControl.h"

#include <QPainter>
#include <QPen>

namespace {

Qt::PenStyle PenStyleOfTag(int Tag) {
  switch (Tag) {
  case 1:
    return Qt::DashLine;
  case 2:
    return Qt::DotLine;
  case 3:
    return Qt::DashDotLine;
  case 4:
    return Qt::DashDotDotLine;
  case 5:
    return Qt::NoPen;
  default:
    return Qt::SolidLine;
  }
}

} // namespace

TVLineControl::TVLineControl(QWidget *parent) : QWidget(parent) {
  // Only the line is drawn: a dotted line shows the page between its dots.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(1, height());
}

void TVLineControl::SetColor(const QColor &Value) {
  FColor = Value;
  update();
}

void TVLineControl::SetTag(int Value) {
  FTag = Value;
  update();
}

void TVLineControl::paintEvent(QPaintEvent * /*event*/) {
  QPainter painter(this);
  QPen pen(FColor);
  // Width 0 makes a cosmetic pen, which stays one pixel wide under any painter scaling.
  pen.setWidth(0);
  pen.setStyle(PenStyleOfTag(FTag));
  painter.setPen(pen);
  painter.drawLine(0, 0, 0, height());
}
