#pragma once
// A folder of one record document that a test upgrades in place.

#include "convert/uSpolecne.h"
#include "tests/support/LegacyDocuments.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TPosudekVeSlozce : public ::testing::Test {
protected:
  TPosudekVeSlozce() {
    IndexVyhlaskyDokumentu = 0;
    DesetinnaMistaDokumentu = 0;
  }
  QString Cesta(const QString &Nazev) const { return Slozka.filePath(Nazev); }
  QStringList Soubory() const { return QDir(Slozka.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir Slozka;
  const QString Soubor = Slozka.filePath(QStringLiteral("posudek.zdp"));
};

// The short text and the value of a cell of N at At.
struct TBunka {
  QString Text;
  double Hodnota;
  bool operator==(const TBunka &) const = default;
};
inline TBunka Bunka(const QByteArray &Record, int At, int N) {
  return {LegacyShort(Record, At), LegacyDouble(Record, At + N + 1)};
}
inline void PrintTo(const TBunka &B, std::ostream *Os) { *Os << '"' << B.Text.toStdString() << "\" " << B.Hodnota; }
