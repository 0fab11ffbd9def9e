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

class QWidget;
class TPopis;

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

// What the market windows ask of the offers manager, its address dialog and
// the photo download; installed by the application. Without them the
// windows ask for the address with a plain input box and take no photos.
struct TSluzbyNabidek {
  // Asks for the address (the register: the property ID) of an offer of
  // AServer; true when confirmed.
  std::function<bool(TWWWServer AServer, QString &AURL)> ZadejAdresu;
  // Shows the offers manager attached to the page AURL.
  std::function<void(const QString &AURL)> PropojURL;
  // Puts the photos of AAdresy into APopis; APridavat keeps those there.
  std::function<void(TPopis *APopis, const QStringList &AAdresy, bool APridavat)> PriradObrazky;
};
extern TSluzbyNabidek SluzbyNabidek;

// Puts a value found on an offer page into a control by the control's kind:
// a list selects the entry the value names (ABezKonverze: else takes the
// value as its text), a numeric box the number, another edit box the text,
// a check box its tick, a memo its lines; other controls stay as they are.
void PriradHodnotu(QWidget *AWinControl, const QString &AHodnota, bool ABezKonverze);
