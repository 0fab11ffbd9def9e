#pragma once
// The program's reader of offers: listing-portal pages from the program's
// pages, the portal's permission from the maker's server; and what the
// market windows ask of the offers manager.

#include <QByteArray>
#include <QString>

#include <functional>

class IZdrojStranek;

// Installs the portal reader as the market windows' offer reader (the
// register's reader, installed after it, passes other sources on to it).
// StahniZeServeru gives the bytes of a path of the maker's server.
void InstalujCtecPortalu(IZdrojStranek *Zdroj, std::function<QByteArray(const QString &ACesta)> StahniZeServeru);

// Hands the market windows the address dialog, the manager and the photo
// download.
void InstalujSluzbyNabidek();
