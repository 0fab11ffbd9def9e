/*
 * Sorts picture bytes into the classes a photo frame can hold and makes images of them. One table
 * ties each class name to the graphic kind found in the bytes and to the format Qt decodes;
 * SetPhotoPicture searches it by kind, the other lookups by name in any letter case.
 * SetPhotoBitmap goes the opposite way and encodes an image as the bytes of a BMP file.
 */
#include "ui/controls/frFoto.h"

#include "storage/helpers/unSystem.h"

#include <QBuffer>
#include <QImageWriter>

#include <array>

namespace {

struct TPictureClass {
  const char *Name;
  TGraphicClass Kind;
  const char *Format; // what Qt decodes it as; none for a metafile
};

constexpr std::array<TPictureClass, 5> kClasses = {{
    {"TBitmap", TGraphicClass::Bitmap, "BMP"},
    {"TIcon", TGraphicClass::Icon, "ICO"},
    {"TMetafile", TGraphicClass::Metafile, nullptr},
    {"TJPEGImage", TGraphicClass::Jpeg, "JPEG"},
    {"TPngImage", TGraphicClass::Png, "PNG"},
}};

const TPictureClass *FindClass(const QString &name) {
  for (const TPictureClass &c : kClasses)
    if (name.compare(QLatin1String(c.Name), Qt::CaseInsensitive) == 0)
      return &c;
  return nullptr;
}

} // namespace

QString PictureClassName(const QString &Name) {
  const TPictureClass *c = FindClass(Name);
  return c ? QString::fromLatin1(c->Name) : QString();
}

QImage DecodePicture(const QString &ClassName, const QByteArray &Data) {
  const TPictureClass *c = FindClass(ClassName);
  return c && c->Format ? QImage::fromData(Data, c->Format) : QImage();
}

bool SetPhotoPicture(TObsahFotografie &Photo, const QByteArray &FileBytes) {
  const TGraphicClass kind = GraphicClassOfData(FileBytes);
  for (const TPictureClass &c : kClasses) {
    if (c.Kind != kind)
      continue;
    Photo.Trida = QString::fromLatin1(c.Name);
    Photo.Data = FileBytes;
    Photo.Obraz = DecodePicture(Photo.Trida, FileBytes);
    // Recognised bytes are enough for true: Obraz may still be null, so a caller that needs a
    // visible picture tests it too.
    return true;
  }
  return false;
}

void SetPhotoBitmap(TObsahFotografie &Photo, const QImage &Image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // 24 bits a pixel, as the screen's bitmaps are copied.
  Image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
  Photo.Trida = QStringLiteral("TBitmap");
  Photo.Data = bytes;
  Photo.Obraz = Image;
}
