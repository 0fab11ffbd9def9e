/*
 * Two small painted widgets: a panel that keeps its colour in its own palette and fills itself
 * with it, and a control that draws a dotted line.
 */
#include "ui/controls/uPanelV.h"

#include <QPainter>

TPanelV::TPanelV(QWidget *parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

QColor TPanelV::Color() const { return palette().color(backgroundRole()); }

void TPanelV::SetColor(const QColor &Value) {
  QPalette p = palette();
  p.setColor(backgroundRole(), Value);
  setPalette(p);
  update();
}

void TPanelV::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.fillRect(rect(), Color());
}

TLineControl::TLineControl(QWidget *parent) : QWidget(parent) {}

void TLineControl::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  // Width 0 is a cosmetic pen: one pixel at any scale.
  painter.setPen(QPen(QColor(LineColor), 0, Qt::DotLine));
  painter.drawLine(0, 0, width(), 0);
}
