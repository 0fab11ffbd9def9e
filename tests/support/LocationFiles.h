#pragma once
// Small location data files in the shipped layouts: a municipality lexicon,
// the territories of the country, the outline file, agricultural prices and
// named territories. The tests load them and the fuzz seeds are made of them.

#include "decree/uKatastry.h"
#include "tests/support/DataFile.h"

#include <QByteArray>
#include <QStringList>

#include <utility>
#include <vector>

struct TFixtureObec {
  const char *Nazev;
  int ZUJ;
  const char *Okres;
  int Obyvatel;
  bool Mesto;
  // Amenity string: "1" at the 5th, 6th and 7th character for sewerage,
  // water and gas.
  const char *Vybaveni;
};

struct TFixtureZUJ {
  int Platnost; // ignored for the first entry (the file gives it none)
  int ZUJ;
  int ZUJ2;
};

struct TFixtureSZ {
  int Splneno, Jistota;
};

struct TFixtureKatastr {
  int KodKU;
  const char *Nazev;
  std::vector<TFixtureZUJ> Obce;
  std::vector<int> Sousede;
  std::vector<int> Do3Km = {};
  std::vector<TFixtureSZ> SZ = {};
};

// A closed outline of a territory in the outline file: an absolute first
// point, then small steps, both in units of the file's scale (250 m by
// default); the label point in metres.
struct TFixtureObrys {
  int KodKU;
  float X, Y;
  std::vector<std::pair<int, int>> Kroky;
  float RefX = 0, RefY = 0;
};

inline QString FixtureText(const char *Text) { return QString::fromUtf8(Text); }

inline TDataFile FixtureLexikon(const std::vector<TFixtureObec> &Obce) {
  QStringList nazvy, okresy, vybaveni;
  for (const TFixtureObec &o : Obce) {
    if (!nazvy.contains(FixtureText(o.Nazev)))
      nazvy << FixtureText(o.Nazev);
    if (!okresy.contains(FixtureText(o.Okres)))
      okresy << FixtureText(o.Okres);
    if (!vybaveni.contains(FixtureText(o.Vybaveni)))
      vybaveni << FixtureText(o.Vybaveni);
  }
  TDataFile f;
  f.String(QStringLiteral("Lexikon obcí"));
  for (const QStringList *tabulka : {&nazvy, &okresy}) {
    f.Int32(qint32(tabulka->size()));
    for (const QString &t : *tabulka)
      f.String(t);
  }
  f.Int32(1).String(QStringLiteral("CZ010"));
  f.Int32(qint32(vybaveni.size()));
  for (const QString &t : vybaveni)
    f.String(t);
  f.Int32(qint32(Obce.size()));
  for (const TFixtureObec &o : Obce) {
    f.Word(quint16(nazvy.indexOf(FixtureText(o.Nazev)))).Int32(o.ZUJ);
    f.Byte(quint8(okresy.indexOf(FixtureText(o.Okres)))).Byte(0).Byte(1).Byte(1);
    f.Int32(1000).Int32(o.Obyvatel).Int32(o.Obyvatel / 2);
    f.Byte(quint8(vybaveni.indexOf(FixtureText(o.Vybaveni)))).Byte(o.Mesto ? 1 : 0);
  }
  return f;
}

inline TDataFile FixtureKatastry(const std::vector<TFixtureKatastr> &Katastry) {
  TDataFile f;
  f.String(QStringLiteral("Katastry")).Int32(qint32(Katastry.size()));
  for (const TFixtureKatastr &k : Katastry) {
    f.Int32(k.KodKU).String(FixtureText(k.Nazev)).Byte(quint8(k.Obce.size()));
    for (size_t i = 0; i < k.Obce.size(); ++i) {
      if (i > 0)
        f.Int32(k.Obce[i].Platnost);
      f.Int32(k.Obce[i].ZUJ).Int32(k.Obce[i].ZUJ2);
    }
    const std::vector<int> zadne;
    for (const std::vector<int> *pozice : {&k.Sousede, &k.Do3Km, &zadne, &zadne, &zadne}) {
      f.Word(quint16(pozice->size()));
      for (int p : *pozice)
        f.Word(quint16(p));
    }
    f.Byte(quint8(k.SZ.size()));
    for (const TFixtureSZ &sz : k.SZ) {
      f.Byte(quint8(sz.Splneno)).Byte(quint8(sz.Jistota));
      for (int i = 0; i < 5; ++i)
        f.Double(i);
      f.Byte(3);
    }
  }
  return f;
}

// The outline file: title, scale, index, then the outlines.
inline TDataFile FixtureMapa(const std::vector<TFixtureObrys> &Obrysy, int Meritko = 250) {
  TDataFile hlavicka;
  hlavicka.String(QStringLiteral("Mapa")).Byte(quint8(Meritko)).Int32(qint32(Obrysy.size()));
  const qsizetype zacatek = hlavicka.Size() + qsizetype(Obrysy.size()) * 8;
  TDataFile telo;
  for (const TFixtureObrys &o : Obrysy) {
    hlavicka.Int32(o.KodKU).Int32(qint32(zacatek + telo.Size()));
    telo.Word(quint16(o.Kroky.size() + 1)).Single(o.X).Single(o.Y);
    for (size_t i = 0; i < o.Kroky.size(); i += 2) {
      const auto nizke = o.Kroky[i];
      const auto vysoke = i + 1 < o.Kroky.size() ? o.Kroky[i + 1] : std::pair<int, int>{0, 0};
      telo.Byte(quint8((nizke.first & 15) | ((vysoke.first & 15) << 4)));
      telo.Byte(quint8((nizke.second & 15) | ((vysoke.second & 15) << 4)));
    }
    telo.Single(o.RefX).Single(o.RefY);
  }
  return hlavicka.Raw(telo.Data());
}

inline TDataFile FixtureZemedelskeCeny(const std::vector<std::pair<int, double>> &Ceny) {
  TDataFile f;
  f.String(QStringLiteral("Ceny"));
  for (int i = 0; i < 3; ++i)
    f.Int32(1).String(QStringLiteral("x"));
  f.Int32(qint32(Ceny.size()));
  for (const auto &[kod, cena] : Ceny)
    f.Word(0).Int32(kod).Byte(0).Byte(0).Double(cena);
  return f;
}

inline TDataFile FixtureVyjmenovanaKU(const std::vector<std::pair<const char *, std::vector<int>>> &Skupiny) {
  TDataFile f;
  f.String(QStringLiteral("Vyjmenovaná k.ú.")).Int32(qint32(Skupiny.size()));
  for (const auto &[nazev, kody] : Skupiny) {
    f.String(FixtureText(nazev)).Int32(qint32(kody.size()));
    for (int kod : kody)
      f.Int32(kod);
  }
  return f;
}

// Territory codes of the fixture country.
constexpr int kFixturePrahaKU = 727181;
constexpr int kFixtureSousedKU = 700001;
constexpr int kFixtureZmenenyKU = 725455;
constexpr int kFixtureJihlavaKU = 663000;
constexpr int kFixtureBrnoKU = 612003;
constexpr int kFixtureBrnoBezCastiKU = 612100;
constexpr int kFixtureVesKU = 610000;

inline std::vector<TFixtureObec> FixtureObce() {
  return {
      {"Praha", 554782, "Hlavní město Praha", 1200000, true, "00001111"},
      {"Sousedov", 538000, "Praha-západ", 3000, false, "00001100"},
      {"Stará Obec", 545058, "Praha-západ", 800, false, "00000000"},
      {"Nová Obec", 500071, "Praha-západ", 700, false, "00001000"},
      {"Jihlava", 586846, "Jihlava", 50000, true, "00001111"},
      {"Brno", 582786, "Brno-město", 380000, true, "00001111"},
      {"Malá Ves", 583000, "Brno-venkov", 400, false, "00000001"},
      {"Hostivice", 533564, "Praha-západ", 7000, false, "00001110"},
  };
}

inline std::vector<TFixtureKatastr> FixtureKatastryCR() {
  return {
      {kFixturePrahaKU, "Staré Město", {{0, 554782, 0}}, {1}},
      {kFixtureSousedKU, "Sousedov", {{0, 538000, 0}}, {0, 2}, {0}, {{10, 1}}},
      // The file's municipality is replaced by the dated change.
      {kFixtureZmenenyKU, "Přední Kopanina", {{0, 545058, 0}}, {1}},
      {kFixtureJihlavaKU, "Jihlava", {{0, 586846, 0}}, {}},
      {kFixtureBrnoKU, "Černá Pole", {{0, 582786, 0}}, {5, 6}},
      {kFixtureBrnoBezCastiKU, "Brno-střed", {{0, 582786, 0}}, {4}},
      {kFixtureVesKU, "Malá Ves", {{0, 583000, 0}}, {4}, {}, {{20, 2}, {10, 1}}},
  };
}

inline std::vector<TFixtureObrys> FixtureObrysy() {
  return {
      {kFixturePrahaKU, 0, 0, {{4, 0}, {4, 0}, {0, 4}, {0, 4}, {-4, 0}, {-4, 0}, {0, -4}, {0, -4}}, 600, 1000},
      {kFixtureSousedKU, 8, 0, {{4, 0}, {4, 0}, {0, 4}, {0, 4}, {-4, 0}, {-4, 0}, {0, -4}, {0, -4}}, 2600, 1000},
      {kFixtureZmenenyKU, 16, 0, {{4, 0}, {0, 4}, {-4, 0}, {0, -4}}},
  };
}

// Writes the whole fixture country into the program folder: the start-up
// files, the lexicon of every edition, the agricultural prices of every
// decree and the named territories of every decree.
inline void WriteFixtureLocationFiles() {
  FixtureKatastry(FixtureKatastryCR()).Save(kSouborKatastru);
  FixtureMapa(FixtureObrysy()).Save(kSouborMapy);
  const TDataFile lexikon = FixtureLexikon(FixtureObce());
  lexikon.Save(kSouborVybaveni);
  int pocet = 0;
  const TEdiceDat *edice = EdiceLexikonu(pocet);
  for (int i = 0; i < pocet; ++i)
    lexikon.Save(QString::fromLatin1(edice[i].Soubor));
  const TDataFile ceny = FixtureZemedelskeCeny({{kFixtureJihlavaKU, 12.5}, {kFixtureSousedKU, 8.4}});
  edice = EdiceZemedelskychCen(pocet);
  for (int i = 0; i < pocet; ++i)
    ceny.Save(QString::fromLatin1(edice[i].Soubor));
  const TDataFile vyjmenovana = FixtureVyjmenovanaKU({{"Brno 3", {kFixtureBrnoKU}}});
  for (const char *soubor : {"data.200", "data.201", "data.202", "data.203", "data.204", "data.205", "data.206",
                             "data.207", "data.208", "data.209", "data.20A"})
    vyjmenovana.Save(QString::fromLatin1(soubor));
}
