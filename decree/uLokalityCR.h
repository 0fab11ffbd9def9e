#pragma once
// The location data files of the program folder written from the state's
// territorial code lists (RÚIAN, as CSV): the territories of the country,
// the municipality lexicon of every edition and an outline index without
// outlines. The population comes from the Czech Statistical Office's figures
// of 1 January 2020 where they are at hand, and every edition holds them;
// the lists give no town status, amenities, neighbours, outlines or history,
// so the files carry none: the amenity string is empty and every territory
// has one municipality and no neighbours; the program reads those as
// unknown, not as "none".

#include <QByteArray>
#include <QHash>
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
  // Municipality code -> inhabitants on DatumObyvatel; empty without the
  // figures.
  QHash<int, int> Obyvatel;
  QString DatumObyvatel;
};

// The file of the population figures in the folder of the code lists.
inline const QString kSouborObyvatel = QStringLiteral("obyvatele_obci.json");

// Reads okresy.csv, obce.csv and katastralni_uzemi.csv of Slozka, and the
// population of obyvatele_obci.json where the folder has it. A missing
// list, column or row that does not hold together raises Exception naming
// the file and the line (the population file: the municipality).
TCiselnikyCR NactiCiselnikyCR(const QString &Slozka);

// The files (name, content) the program folder gets from the code lists.
QVector<std::pair<QString, QByteArray>> SouboryLokalitCR(const TCiselnikyCR &Ciselniky);
