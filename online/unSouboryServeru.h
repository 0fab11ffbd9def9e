#pragma once
// Files of the maker's server: decree texts and bulletins fetched when the
// program folder lacks them, and the redirect files that point to public
// pages about a municipality. Only https addresses are fetched (the client
// checks the certificates); a download is kept only when its size and its
// SHA-256, both known to the program, match, and it goes into a folder of
// its own in the user's data folder, never over a file of the program.

#include <QByteArray>
#include <QString>

#include <functional>

// Where a data file named relative to the program folder ("\vyhlasky\x.pdf")
// is present with its size: the program folder, else the downloads folder;
// empty when neither holds it.
QString SkutecneUmisteni(const QString &ASoubor, qint64 ADelka);
// The folder downloads go to, with a trailing '/'.
QString SlozkaStazenychSouboru();

class TSouboryServeru {
public:
  // Server: the maker's server, ServerProduktu: the product's own web host,
  // each an https address without the path.
  TSouboryServeru(const QString &Server, const QString &ServerProduktu);

  // True when the file is present with its size or has just been downloaded
  // and passed its size and Sha256 (hex); false when it is still missing.
  bool PokudNeniNactiZWww(const QString &ASoubor, qint64 ADelka, const QByteArray &ASha256);
  // Opens the three pages of the redirect files for AObec ("code-name" or "...").
  void OtevriPortaly(const QString &AObec);

  QString Zakladni;
  QString Zalozni;
  QString Portaly;
  // The bytes of an address (raises on failure); the data module's client
  // unless a test fakes the replies.
  std::function<QByteArray(const QString &Url)> Stahni;
  // The one link opener: http and https only; false for anything else.
  std::function<bool(const QString &Url)> OtevriStranku;
  // The pause between the pages.
  std::function<void(int Ms)> Pockej;
};
