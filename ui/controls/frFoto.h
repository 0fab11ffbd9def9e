#pragma once
// What the photo frames of a description hold: per photo the bytes of its
// picture file, which go back into the document unchanged (a metafile, which
// nothing here can draw, as well), the image decoded from them, the printed
// width and the caption.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QVector>

// The photo frame's width: its radio buttons rb11, rb12, rb13 and rb23.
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
// The photo frames of a description in their order.
using TFotografie = QVector<TObsahFotografie>;
