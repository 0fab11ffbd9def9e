#include "persistence/uPoleFotografii.h"

#include "persistence/uPoleBunek.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unVAIOEngine.h"

#include <array>

namespace {

struct TPictureClass {
  const char *Name;
  const char *Format; // what Qt decodes it as; none for a metafile
};

constexpr const char *kBitmap = "TBitmap";
constexpr const char *kIcon = "TIcon";
constexpr const char *kMetafile = "TMetafile";
constexpr const char *kJpeg = "TJPEGImage";
constexpr const char *kPng = "TPngImage";

constexpr std::array<TPictureClass, 5> kClasses = {{
    {kBitmap, "BMP"},
    {kIcon, "ICO"},
    {kMetafile, nullptr},
    {kJpeg, "JPEG"},
    {kPng, "PNG"},
}};

const TPictureClass *FindClass(const QString &name) {
  const QString upper = name.toUpper();
  for (const TPictureClass &c : kClasses)
    if (upper == QString::fromLatin1(c.Name).toUpper())
      return &c;
  return nullptr;
}

QImage Decoded(const TPictureClass &c, const QByteArray &data) {
  return c.Format ? QImage::fromData(data, c.Format) : QImage();
}

const char *ClassOfFile(const QByteArray &b) {
  const auto at = [&](qsizetype pos, const char *bytes, qsizetype n) {
    return b.size() >= pos + n && b.mid(pos, n) == QByteArray::fromRawData(bytes, n);
  };
  if (at(0, "\x89PNG\r\n\x1a\n", 8))
    return kPng;
  if (at(0, "\xFF\xD8\xFF", 3))
    return kJpeg;
  if (at(0, "BM", 2))
    return kBitmap;
  if (at(0, "\0\0\1\0", 4))
    return kIcon;
  // An enhanced metafile, a placeable metafile, a plain one in memory or on disk.
  if ((at(0, "\1\0\0\0", 4) && at(40, " EMF", 4)) || at(0, "\xD7\xCD\xC6\x9A", 4) || at(0, "\1\0\x09\0", 4) ||
      at(0, "\2\0\x09\0", 4))
    return kMetafile;
  return nullptr;
}

// The size choice as the frame's radio buttons give it: rb11, else rb12, else rb13, else rb23.
int StoredSize(int size) {
  return size == vfCelaSirka || size == vfPolovina || size == vfTretina ? size : vfDveTretiny;
}

// A photo row as it goes into the table, prepared before anything is written.
struct TPhotoRow {
  QString Class;
  QByteArray Data;
  int Size;
  QString Caption;
};

TPhotoRow PreparedRow(const TObsahFotografie &photo) {
  const TPictureClass *c = FindClass(photo.Trida);
  TPhotoRow row{c ? QString::fromLatin1(c->Name) : photo.Trida, photo.Data, StoredSize(photo.Velikost), photo.Popis};
  if (row.Class.toUpper() == QLatin1String("TBITMAP"))
    CompressText(photo.Data, row.Data);
  return row;
}

void WriteRow(TVAIOEngine &engine, int ident, int k, const TPhotoRow &row) {
  engine.WriteText(ident, row.Class, 0, k);
  engine.WriteString(ident, row.Data, 1, k);
  engine.WriteInteger(ident, row.Size, 1, k);
  engine.WriteText(ident, row.Caption, 2, k);
}

} // namespace

bool SetPhotoPicture(TObsahFotografie &Photo, const QByteArray &FileBytes) {
  const char *name = ClassOfFile(FileBytes);
  if (!name)
    return false;
  Photo.Trida = QString::fromLatin1(name);
  Photo.Data = FileBytes;
  Photo.Obraz = Decoded(*FindClass(Photo.Trida), FileBytes);
  return true;
}

bool WritePhotoFrame(TVAIOEngine &Engine, int Ident, int Row, const TObsahFotografie &Photo) {
  if (!Photo.MaObraz())
    return false;
  WriteRow(Engine, Ident, Row, PreparedRow(Photo));
  return true;
}

bool ReadPhotoFrame(TVAIOEngine &Engine, int Ident, int Row, TObsahFotografie &Photo) {
  const TPictureClass *c = FindClass(Engine.ReadText(Ident, QString(), 0, Row));
  if (!c) {
    Photo = TObsahFotografie();
    return false;
  }
  QByteArray data;
  DecompressText(Engine.ReadString(Ident, QByteArray(), 1, Row), data);
  const int size = Engine.ReadInteger(Ident, vfPolovina, 1, Row);
  Photo.Trida = QString::fromLatin1(c->Name);
  Photo.Obraz = Decoded(*c, data);
  Photo.Data = std::move(data);
  if (size >= vfCelaSirka && size <= vfDveTretiny)
    Photo.Velikost = size;
  Photo.Popis = Engine.ReadText(Ident, QString(), 2, Row);
  return true;
}

void WriteDescriptionPhotos(TVAIOEngine &Engine, int Ident, const TFotografie &Photos) {
  QVector<TPhotoRow> rows;
  for (const TObsahFotografie &photo : Photos)
    if (photo.MaObraz())
      rows.append(PreparedRow(photo));
  for (int k = 0; k < rows.size(); ++k)
    WriteRow(Engine, Ident, k + 1, rows[k]);
  Engine.WriteInteger(Ident, int(rows.size()), 0, 0);
}

void ReadDescriptionPhotos(TVAIOEngine &Engine, int Ident, TFotografie &Photos) {
  const int n = CheckedCount(Engine, Engine.ReadInteger(Ident, 0, 0, 0));
  TFotografie frames;
  const auto firstEmpty = [&frames]() -> TObsahFotografie * {
    for (TObsahFotografie &frame : frames)
      if (!frame.MaObraz())
        return &frame;
    return nullptr;
  };
  for (int k = 1; k <= n; ++k) {
    TObsahFotografie *frame = firstEmpty();
    if (!frame) {
      frames.append(TObsahFotografie());
      frame = &frames.last();
    }
    ReadPhotoFrame(Engine, Ident, k, *frame);
  }
  if (!firstEmpty())
    frames.append(TObsahFotografie());
  Photos = std::move(frames);
}
