#pragma once
// The property-register client: logs in and asks the register service for
// one property in a single form post, and fills an offer record from the
// answer's lines of names and values.

#include "items/market/uNabidkyVzorku.h"

#include <QString>

#include <functional>
#include <memory>

// The https base of the register service (settings key REGISTR_SERVER).
QString AdresaRegistru();

// Plain http to a server on this machine's loopback address. Only the tests
// set it; the program never does, so the register is reached over https
// with the certificate checked.
extern bool RegistrPovolitMistniHttp;

// Asks for the credentials: in, the remembered user name; out, what was
// typed. False when the user cancels. Installed by tests; without it the
// login dialog asks.
using TDotazPrihlaseni = std::function<bool(QString &AUzivatel, QString &AHeslo)>;
extern TDotazPrihlaseni DotazPrihlaseni;

// Fills a record of the property AIDObjektu from the register. AUzivatel
// and AHeslo are the remembered credentials and come back as used; a
// password the service rejected comes back empty, so it is asked again.
// Null when the user cancels the login; raises the service's message or the
// program's own when the property cannot be taken.
std::unique_ptr<TRealityWww> NactiZRegistru(const QString &AIDObjektu, TDruhNemovitosti ADruhNemovitosti,
                                            TDruhAkce ADruhAkce, QString &AUzivatel, QString &AHeslo);

// Fills ARecord from the answer of a query for the property AID, for a
// window of the kind ADruh. Raises when the entry is not active or not of
// that kind.
void VyplnZOdpovediRegistru(TRealityWww &ARecord, const QString &AOdpoved, qint32 AID, TDruhNemovitosti ADruh,
                            TDruhAkce ADruhAkce, const QString &AHost);

// Reads register samples for the market windows through the data module's
// credentials; other sources go to the reader installed before.
void InstalujCtecRegistru();
