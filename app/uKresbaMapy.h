#pragma once
// The drawing of cadastral outlines: a territory in crimson, the others in
// grey or their own colour, their codes and names, a scale bar and the source
// of the data. Qt Gui only, so that the map fuzz target draws what it reads.

#include "decree/uKatastry.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// A label of the last drawing into the preview, where a click picks its
// territory.
struct TKatastrUk {
  QRect Rect;
  int KodKU = 0;
  int UkKatastryCR = -1;
};

// An outline to draw: the first of the list is the territory itself.
struct TKreslenyObrys {
  TObrysKU Obrys;
  QString Nazev;
  QColor Barva; // invalid: no colour of its own
};

// Draws Obrysy scaled into a white picture of Velikost, with the names when
// Nazvy; Hity, when given, gets each label's place and territory code (its
// place in the territory list is the caller's). An outline without a label
// place gets the middle of its bounds.
void NakresliObrysy(QImage &Obraz, QSize Velikost, QVector<TKreslenyObrys> &Obrysy, bool Nazvy,
                    QVector<TKatastrUk> *Hity);
