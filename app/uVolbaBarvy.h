#pragma once

#include "storage/helpers/unBarvy.h"
// The colour buttons of the settings and of the colour-style dialog: their
// swatch and the standard colour chooser with the custom colours kept in
// the settings key "BARVY".

#include <QColor>
#include <QIcon>

class QWidget;

// A button face with the colour inset by one pixel.
QIcon ObrazekBarvy(TColor Barva, const QColor &Plocha);

// Opens the colour chooser on Barva, with Barva first among the custom
// colours; on confirmation Barva takes the choice and the custom colours go
// back to the settings. False when cancelled.
bool VyberBarvu(TColor &Barva, QWidget *Parent);
