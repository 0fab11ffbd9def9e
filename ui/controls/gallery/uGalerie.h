#pragma once
// What the gallery programs share: the folder the pictures go to and the
// writing of each picture, reported on stdout (or stderr when it fails).

#include <QImage>
#include <QString>

// Takes the folder from the first argument (default: "gallery" beside the
// program) and creates it; false, with a message, when it cannot be made.
bool NastavSlozkuGalerie(int argc, char **argv);
// Writes Image as "<name>.png" into the folder.
void ZapisObrazek(const QImage &Image, const QString &Name);
// The exit code of the program: 0 when every picture was written.
int VysledekGalerie();
