#pragma once
// Samples taken from listing portals and from the property register. The
// readers of those sources are online services installed by the
// application; without one, nothing is read and no sample is made.

#include "items/framework/MyForm.h"
#include "online/offers/uRealityWww.h"
#include "storage/helpers/unFormat.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

// Reads the page or the register entry AURL of source AServer for a property
// of kind ADruh for a sale or a rent; raises the reader's own message when it cannot. Null when
// no reader is installed or the source has none.
using TCtecNabidek = std::function<std::unique_ptr<TRealityWww>(TWWWServer AServer, const QString &AURL,
                                                                TDruhNemovitosti ADruh, TDruhAkce ADruhAkce)>;
extern TCtecNabidek CtecNabidek;

// The sources that the offers manager may save into an item: portals A, B
// and C. The sister site of B and the register are read only on request.
bool ZdrojSpravceNabidek(TWWWServer AServer);

// Reads an offer for Vlastnik: the previous offer is given up first, so
// that a reader that fails leaves none behind; a source without a reader
// leaves none either.
void NactiNabidku(std::unique_ptr<TRealityWww> &Vlastnik, TWWWServer AServer, const QString &AURL,
                  TDruhNemovitosti ADruh, TDruhAkce ADruhAkce = daProdej);
