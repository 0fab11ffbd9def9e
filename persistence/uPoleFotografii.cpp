/*
 * Turns photos into table rows and back. Writing goes through a prepared row, in which the class
 * name, bytes and size already have their stored form, so work that can fail comes before the
 * first write. Reading decodes each row into a frame and builds a new list of frames, which
 * replaces the caller's list only at the end.
 */
#include "persistence/uPoleFotografii.h"

#include "persistence/uPoleBunek.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unVAIOEngine.h"

namespace {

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
  // A class name that is not known is stored as it stands, so no photo with a picture is dropped
  // on writing.
  const QString known = PictureClassName(photo.Trida);
  TPhotoRow row{known.isEmpty() ? photo.Trida : known, photo.Data, StoredSize(photo.Velikost), photo.Popis};
  // Only a bitmap's bytes are compressed, whatever the case of its class name; the others keep the
  // copy made above.
  if (row.Class.toUpper() == QLatin1String("TBITMAP"))
    CompressText(photo.Data, row.Data);
  return row;
}

void WriteRow(TVAIOEngine &engine, int ident, int k, const TPhotoRow &row) {
  engine.WriteText(ident, row.Class, 0, k);
  // The bytes and the size share cell (1, k) and are told apart by their type alone.
  engine.WriteString(ident, row.Data, 1, k);
  engine.WriteInteger(ident, row.Size, 1, k);
  engine.WriteText(ident, row.Caption, 2, k);
}

} // namespace

bool WritePhotoFrame(TVAIOEngine &Engine, int Ident, int Row, const TObsahFotografie &Photo) {
  if (!Photo.MaObraz())
    return false;
  WriteRow(Engine, Ident, Row, PreparedRow(Photo));
  return true;
}

bool ReadPhotoFrame(TVAIOEngine &Engine, int Ident, int Row, TObsahFotografie &Photo) {
  const QString name = PictureClassName(Engine.ReadText(Ident, QString(), 0, Row));
  if (name.isEmpty()) {
    Photo = TObsahFotografie();
    return false;
  }
  QByteArray data;
  DecompressText(Engine.ReadString(Ident, QByteArray(), 1, Row), data);
  // A row without a size reads as vfPolovina, whereas a stored size out of range leaves the
  // frame's own.
  const int size = Engine.ReadInteger(Ident, vfPolovina, 1, Row);
  Photo.Trida = name;
  // Decoding needs the bytes, so it comes before they are moved into Photo.
  Photo.Obraz = DecodePicture(name, data);
  Photo.Data = std::move(data);
  if (size >= vfCelaSirka && size <= vfDveTretiny)
    Photo.Velikost = size;
  Photo.Popis = Engine.ReadText(Ident, QString(), 2, Row);
  return true;
}

void WriteDescriptionPhotos(TVAIOEngine &Engine, int Ident, const TSeznamFotografii &Photos) {
  QVector<TPhotoRow> rows;
  for (const TObsahFotografie &photo : Photos)
    if (photo.MaObraz())
      rows.append(PreparedRow(photo));
  // Rows are numbered without gaps: a picture, an empty frame and a picture give rows 1 and 2 and
  // the count 2.
  for (int k = 0; k < rows.size(); ++k)
    WriteRow(Engine, Ident, k + 1, rows[k]);
  Engine.WriteInteger(Ident, int(rows.size()), 0, 0);
}

void ReadDescriptionPhotos(TVAIOEngine &Engine, int Ident, TSeznamFotografii &Photos) {
  const int n = CheckedCount(Engine, Engine.ReadInteger(Ident, 0, 0, 0));
  TSeznamFotografii frames;
  const auto firstEmpty = [&frames]() -> TObsahFotografie * {
    for (TObsahFotografie &frame : frames)
      if (!frame.MaObraz())
        return &frame;
    return nullptr;
  };
  for (int k = 1; k <= n; ++k) {
    // Looked up anew for each row, since append may move the frames. With three rows, the second
    // of unknown class, row 2 leaves frame 1 empty, row 3 fills it, and an empty third frame is
    // added after the loop.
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
