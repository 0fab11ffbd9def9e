#pragma once
// The location data files of the program folder written from the state's
// territorial code lists (RÚIAN, as CSV): the territories of the country,
// the municipality lexicon of every edition and an outline index without
// outlines. The code lists give no population, amenities, neighbours,
// outlines or history, so the files carry none: the population is 0, the
// amenity string empty and every territory has one municipality and no
// neighbours; the program reads those as unknown, not as "none".

#include <QByteArray>
#include <QString>
#include <QVector>

#include <utility>

struct TObecCR {
  int Kod = 0;
  QString Nazev;
  int Okres = 0; // RÚIAN district code
  QString Lau1;
};

struct TKatastrCRZdroj {
  int Kod = 0;
  QString Nazev;
  int Obec = 0;
};

struct TCiselnikyCR {
  QVector<std::pair<int, QString>> Okresy; // RÚIAN code, name
  QVector<TObecCR> Obce;
  QVector<TKatastrCRZdroj> Katastry;
};

// Reads okresy.csv, obce.csv and katastralni_uzemi.csv of Slozka. A missing
// file, column or row that does not hold together raises Exception naming
// the file and the line.
TCiselnikyCR NactiCiselnikyCR(const QString &Slozka);

// The files (name, content) the program folder gets from the code lists.
QVector<std::pair<QString, QByteArray>> SouboryLokalitCR(const TCiselnikyCR &Ciselniky);
