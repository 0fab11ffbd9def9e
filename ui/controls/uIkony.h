#pragma once
// The shared small pictures of the value controls and the scaling that
// shrinks system icons and photos.

#include <QImage>
#include <QPixmap>

// The 16 x 16 error mark of a refused or wrong value (icon 40 of the shared
// icon list).
QPixmap ErrorMarkIcon();
QImage ErrorMarkImage();

// Fills Target, whose size the caller has set, with Source scaled to that size
// by area averaging. Both end up as 32-bit RGB; alpha is not carried over.
void ResampleBitmap(QImage &Source, QImage &Target);

// Identifiers of the system icons, as the icon requests of the windows name them.
constexpr int IDI_HAND = 32513;
constexpr int IDI_EXCLAMATION = 32515;
constexpr int IDI_ASTERISK = 32516;

// The system icon IconId (error, warning or information) on a white ground,
// scaled to Width x Height. An unknown id gives a plain white picture.
void LoadSystemIconBitmap(int IconId, int Width, int Height, QImage &Bitmap);
