/*
 * Draws the red error mark and scales pictures by area averaging. LoadSystemIconBitmap paints an
 * icon of the current style at its own size on white and hands it to ResampleBitmap, which gets
 * from SpanOf the source pixels under each target pixel and averages them by covered area. Nothing
 * is kept between calls; scaled pictures go back through the image references.
 */
#include "ui/controls/uIkony.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>

#include <cmath>
#include <vector>

QImage ErrorMarkImage() {
  QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
  // A new QImage has undefined pixels, so the corners outside the circle must be cleared first.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x8B, 0x00, 0x00), 1));
  p.setBrush(QColor(0xE0, 0x20, 0x20));
  // Inset by half a pixel, so the one-pixel outline runs from 0 to 16 and is not cut off at the
  // image edge.
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5, 5), QPointF(11, 11));
  p.drawLine(QPointF(11, 5), QPointF(5, 11));
  return image;
}

QPixmap ErrorMarkIcon() { return QPixmap::fromImage(ErrorMarkImage()); }

namespace {

// The source pixels under one target pixel along one axis, with the covered
// fraction of the two end pixels.
struct TSpan {
  int First;
  int Last;
  double FirstWeight;
  double LastWeight;
};

// Maps target pixel x to the source stretch from a to b. Shrinking 3 pixels to 2, x = 0 covers 0
// to 1.5: pixel 0 with weight 1 and pixel 1 with 0.5; x = 1 covers 1.5 to 3: pixel 1 with 0.5 and
// pixel 2 with 1. A stretch ending exactly on a pixel boundary must not take in the next pixel.
TSpan SpanOf(int x, int targetSize, int sourceSize) {
  TSpan span;
  const double a = double(x) / targetSize * sourceSize;
  span.First = int(std::trunc(a));
  span.FirstWeight = 1.0 - (a - std::trunc(a));
  const double b = double(x + 1) / targetSize * sourceSize;
  if (b == std::trunc(b)) {
    span.Last = int(b) - 1;
    span.LastWeight = 1.0;
  } else {
    span.Last = int(std::trunc(b));
    span.LastWeight = b - std::trunc(b);
  }
  // Rounding must never reach past the source.
  if (span.Last > sourceSize - 1)
    span.Last = sourceSize - 1;
  if (span.Last < span.First)
    span.Last = span.First;
  // When enlarging, both ends can fall into one pixel, whose weight is then b - a: from 0.25 to
  // 0.5 the weights 0.75 and 0.5 become 0.25.
  if (span.First == span.Last) {
    span.FirstWeight -= 1.0 - span.LastWeight;
    span.LastWeight = span.FirstWeight;
  }
  return span;
}

} // namespace

// Source may be converted in place and Target replaced by a new image of the same size, because
// the loops read and write whole 32-bit QRgb pixels.
void ResampleBitmap(QImage &Source, QImage &Target) {
  if (Source.format() != QImage::Format_RGB32)
    Source = Source.convertToFormat(QImage::Format_RGB32);
  if (Target.format() != QImage::Format_RGB32)
    Target = QImage(Target.size(), QImage::Format_RGB32);
  const int sw = Source.width(), sh = Source.height();
  const int tw = Target.width(), th = Target.height();
  if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0)
    return;

  // Column spans are the same for every row, so they are worked out once.
  std::vector<TSpan> columns(tw);
  for (int x = 0; x < tw; ++x)
    columns[x] = SpanOf(x, tw, sw);

  for (int y = 0; y < th; ++y) {
    const TSpan row = SpanOf(y, th, sh);
    auto *out = reinterpret_cast<QRgb *>(Target.scanLine(y));
    for (int x = 0; x < tw; ++x) {
      const TSpan &col = columns[x];
      long long intSum[3] = {0, 0, 0};
      long long count = 0;
      double floatSum[3] = {0, 0, 0};
      double weightSum = 0;
      for (int j = row.First; j <= row.Last; ++j) {
        const auto *in = reinterpret_cast<const QRgb *>(Source.constScanLine(j));
        const bool rowBorder = j == row.First || j == row.Last;
        const double wr = j == row.First ? row.FirstWeight : (j == row.Last ? row.LastWeight : 1.0);
        for (int i = col.First; i <= col.Last; ++i) {
          const QRgb px = in[i];
          // Only pixels on the edge of the covered rectangle can be partly covered; inner ones
          // count fully and are summed as integers.
          if (rowBorder || i == col.First || i == col.Last) {
            const double wc = i == col.First ? col.FirstWeight : (i == col.Last ? col.LastWeight : 1.0);
            const double w = wr * wc;
            floatSum[0] += qRed(px) * w;
            floatSum[1] += qGreen(px) * w;
            floatSum[2] += qBlue(px) * w;
            weightSum += w;
          } else {
            intSum[0] += qRed(px);
            intSum[1] += qGreen(px);
            intSum[2] += qBlue(px);
            ++count;
          }
        }
      }
      const double total = double(count) + weightSum;
      int channel[3] = {0, 0, 0};
      if (total > 0)
        for (int c = 0; c < 3; ++c)
          channel[c] = int(std::nearbyint((double(intSum[c]) + floatSum[c]) / total));
      out[x] = qRgb(channel[0], channel[1], channel[2]);
    }
  }
}

void LoadSystemIconBitmap(int IconId, int Width, int Height, QImage &Bitmap) {
  QStyle::StandardPixmap standard;
  bool known = true;
  switch (IconId) {
  case IDI_HAND:
    standard = QStyle::SP_MessageBoxCritical;
    break;
  case IDI_EXCLAMATION:
    standard = QStyle::SP_MessageBoxWarning;
    break;
  case IDI_ASTERISK:
    standard = QStyle::SP_MessageBoxInformation;
    break;
  default:
    standard = QStyle::SP_CustomBase;
    known = false;
    break;
  }
  QStyle *style = QApplication::style();
  const int own = style ? style->pixelMetric(QStyle::PM_MessageBoxIconSize) : 32;
  // The white ground matters to TInfoPanel, which takes the bottom-left pixel's colour as the
  // transparent one.
  QImage icon(own > 0 ? own : 32, own > 0 ? own : 32, QImage::Format_RGB32);
  icon.fill(Qt::white);
  if (known && style) {
    QPainter p(&icon);
    style->standardIcon(standard).paint(&p, icon.rect());
  }
  // A negative size becomes 0, which gives a null image that ResampleBitmap leaves alone.
  Bitmap = QImage(qMax(Width, 0), qMax(Height, 0), QImage::Format_RGB32);
  ResampleBitmap(icon, Bitmap);
}
