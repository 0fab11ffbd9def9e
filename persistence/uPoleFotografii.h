#pragma once
// The photos of a description in the engine's current table, one row per
// photo from 1: the picture's class name at (0, k), its file bytes at (1, k)
// (a bitmap's in the compressed-text form), its size choice as an integer at
// (1, k) and its caption at (2, k); the number of photos at (0, 0).
//
// A photo is held as the bytes of its picture file, which go back into the
// table unchanged (a metafile, which nothing here can draw, as well), and
// the image decoded from them for the photo frame to show.

#include "ui/controls/frFoto.h"

#include <QByteArray>

class TVAIOEngine;

// Row k of a photo frame; false, nothing written, when it holds no picture.
bool WritePhotoFrame(TVAIOEngine &Engine, int Ident, int Row, const TObsahFotografie &Photo);
// Row k into Photo; false when no known class name is stored there (the
// frame is then empty and one third wide). A size choice other than 1 to 4
// keeps the frame's size.
bool ReadPhotoFrame(TVAIOEngine &Engine, int Ident, int Row, TObsahFotografie &Photo);

// The frames that hold a picture, numbered from 1, then their number.
void WriteDescriptionPhotos(TVAIOEngine &Engine, int Ident, const TSeznamFotografii &Photos);
// Replaces the frames by the stored photos, an unknown one leaving its frame
// to the next, and always ends with one empty frame. Damage raises "Datový
// soubor je poškozen !" and leaves Photos as they were.
void ReadDescriptionPhotos(TVAIOEngine &Engine, int Ident, TSeznamFotografii &Photos);
