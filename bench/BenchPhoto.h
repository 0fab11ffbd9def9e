#pragma once
// A photo-like picture for the benchmarks (gradients and noise, so it
// compresses as photos do), as the bytes of a picture file.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

inline QByteArray BenchPhoto(int Seed, const char *Format, int Width = 1024, int Height = 768) {
  QImage image(Width, Height, QImage::Format_RGB32);
  quint32 state = 2654435761u * quint32(Seed + 1);
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      const int noise = int(state >> 28);
      line[x] = qRgb((x / 4 + Seed * 20 + noise) & 0xFF, (y / 3 + noise) & 0xFF, (x + y) / 8 & 0xFF);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, Format, 85);
  return bytes;
}
