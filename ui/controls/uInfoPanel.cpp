#include "ui/controls/uInfoPanel.h"

#include "ui/controls/uIkony.h"

#include <QLabel>
#include <QPainter>

TInfoPanel::TInfoPanel(QWidget *parent) : QWidget(parent) {
  resize(65, 65);
  FImage = new QLabel(this);
  FImage->setGeometry(10, 10, 16, 16);
  FImage->setAttribute(Qt::WA_TranslucentBackground);
  LoadIcon();
}

void TInfoPanel::LoadIcon() {
  static constexpr int kIconIds[] = {IDI_ASTERISK, IDI_EXCLAMATION, IDI_HAND};
  QImage bitmap;
  LoadSystemIconBitmap(kIconIds[FInfoType], 16, 16, bitmap);
  QPixmap pixmap = QPixmap::fromImage(bitmap);
  // Transparent in the manner of the original image control: the colour of
  // the bottom-left pixel is the see-through colour.
  if (!bitmap.isNull())
    pixmap.setMask(pixmap.createMaskFromColor(bitmap.pixelColor(0, bitmap.height() - 1), Qt::MaskInColor));
  FImage->setPixmap(pixmap);
}

void TInfoPanel::SetInfoType(TInfoType Value) {
  FInfoType = Value;
  LoadIcon();
}

void TInfoPanel::SetCaption(const QString &Value) {
  FCaption = Value;
  update();
}

void TInfoPanel::setVisible(bool visible) {
  FVisible = visible;
  QWidget::setVisible(visible);
  if (FImage)
    FImage->setVisible(visible);
  update();
}

void TInfoPanel::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  const int top = height() > 36 ? 10 : (height() - FImage->height()) / 2;
  FImage->move(FImage->x(), top);
  update();
}

void TInfoPanel::paintEvent(QPaintEvent *) {
  if (!FVisible)
    return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(FrameColor), 1));
  painter.setBrush(palette().color(QPalette::Base));
  painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), 2.5, 2.5);

  QFont font;
  // Without Tahoma the metric-compatible Arial stand-in wraps the caption
  // much as Tahoma would; the default sans face is far wider.
  font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const QRect text(36, FImage->y() + 1, width() - 8 - 36, height() - FImage->y() - 1);
  painter.drawText(text, Qt::TextWordWrap, FCaption);
}
