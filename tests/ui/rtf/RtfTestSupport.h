#pragma once
// Helpers the RTF tests share.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <ostream>

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// The image as PNG bytes; empty when it cannot be encoded.
inline QByteArray Png(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    return {};
  return bytes;
}
