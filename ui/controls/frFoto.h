#pragma once
// What the photo frames of a description hold: per photo the bytes of its
// picture file, which go back into the document unchanged (a metafile, which
// nothing here can draw, as well), the image decoded from them, the printed
// width and the caption. The frame that shows one photo is TFotografie
// (frFotografie.h).

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

// The photo frame's width: its radio buttons rb11, rb12, rb13 and rb23.
// The radio button's tag is the size choice minus one.
enum TVelikostFotografie : int {
  vfCelaSirka = 1,  // rb11, the full page width
  vfPolovina = 2,   // rb12
  vfTretina = 3,    // rb13
  vfDveTretiny = 4, // rb23
};

// What a photo frame holds.
struct TObsahFotografie {
  // "TBitmap", "TIcon", "TMetafile", "TJPEGImage" or "TPngImage"; empty
  // while the frame holds no picture.
  QString Trida;
  QByteArray Data;
  // Null for a metafile and for bytes that do not decode.
  QImage Obraz;
  // A new frame is one third wide, as the empty frame that offers a photo.
  int Velikost = vfTretina;
  QString Popis;

  bool MaObraz() const { return !Trida.isEmpty(); }
};
// The contents of a description's photo frames in their order.
using TSeznamFotografii = QVector<TObsahFotografie>;

// Takes a picture file (PNG, JPEG, BMP, ICO, EMF or WMF) into Photo with its
// class name; false, Photo unchanged, for other bytes.
bool SetPhotoPicture(TObsahFotografie &Photo, const QByteArray &FileBytes);
// Makes Photo a bitmap ("TBitmap") of Image, as a picture from the clipboard,
// a reduced photo or a drawn map is kept.
void SetPhotoBitmap(TObsahFotografie &Photo, const QImage &Image);
// The stored spelling of a picture class named in any letter case; empty for
// a class that no photo frame holds.
QString PictureClassName(const QString &Name);
// The image of a picture file of that class; null for a metafile and for
// bytes that do not decode.
QImage DecodePicture(const QString &ClassName, const QByteArray &Data);
