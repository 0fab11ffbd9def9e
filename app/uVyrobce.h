#pragma once
// Who makes and distributes the program: the texts of the About box and the
// contacts window and the hosts of the maker's server. Each comes from the
// settings file under its key, else from the placeholder below; a release
// sets them there (the README lists the keys).

#include <QString>

struct TUdajeVyrobce {
  QString Web;             // "VYROBCE_WEB", the product's web address
  QString Nazev;           // "VYROBCE_NAZEV"
  QString Adresa;          // "VYROBCE_ADRESA", lines separated by "|"
  QString Email;           // "VYROBCE_EMAIL"
  QString Telefon;         // "VYROBCE_TELEFON"
  QString Konzultant;      // "VYROBCE_KONZULTANT", the consultant's name
  QString KonzultantEmail; // "VYROBCE_KONZULTANT_EMAIL"
  QString KonzultantMobil; // "VYROBCE_KONZULTANT_MOBIL"
  QString Spoluprace;      // "VYROBCE_SPOLUPRACE", the expert collaborators, lines separated by "|"
  QString Prava;           // "VYROBCE_PRAVA", the notice of rights
  QString Server;          // "VYROBCE_SERVER", https base of the maker's server, no trailing slash
  QString ServerProduktu;  // "VYROBCE_SERVER_PRODUKTU", https base of the product's own web host
};

TUdajeVyrobce UdajeVyrobce();

class TSouboryServeru;

// The files of the maker's server at the hosts of the settings.
TSouboryServeru SouboryServeru();
// Opens the public pages of the municipality AObec ("code - name", or "..."
// for none) from the redirect files of the maker's server.
void OtevriPortaly(const QString &AObec);
