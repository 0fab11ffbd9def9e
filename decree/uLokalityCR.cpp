#include "decree/uLokalityCR.h"

#include "decree/uKatastry.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"

#include <QCollator>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

[[noreturn]] void Chyba(const QString &Soubor, int Radek, const QString &Co) {
  throw Exception(QStringLiteral("Číselník %1, řádek %2: %3").arg(Soubor).arg(Radek).arg(Co));
}

// One line of the code lists: every value in double quotes, a doubled quote
// inside one; unquoted values are taken as they stand. False when a quote is
// left open.
bool RozdelRadek(const QString &Radek, QStringList &Hodnoty) {
  Hodnoty.clear();
  QString hodnota;
  bool vUvozovkach = false;
  for (qsizetype i = 0; i < Radek.size(); ++i) {
    const QChar c = Radek[i];
    if (vUvozovkach) {
      if (c == QLatin1Char('"') && i + 1 < Radek.size() && Radek[i + 1] == QLatin1Char('"')) {
        hodnota += c;
        ++i;
      } else if (c == QLatin1Char('"')) {
        vUvozovkach = false;
      } else {
        hodnota += c;
      }
    } else if (c == QLatin1Char('"')) {
      vUvozovkach = true;
    } else if (c == QLatin1Char(',')) {
      Hodnoty << hodnota;
      hodnota.clear();
    } else {
      hodnota += c;
    }
  }
  Hodnoty << hodnota;
  return !vUvozovkach;
}

// A line of a list as text. The lists are UTF-8: bytes that are not (a list
// saved in code page 1250, a damaged one) would turn every accented name into
// question marks, so they stop the build at their line.
QString RadekUtf8(const QString &Soubor, int Radek, const QByteArray &Bajty) {
  QStringDecoder utf8(QStringConverter::Utf8);
  QString text = utf8.decode(Bajty);
  if (utf8.hasError())
    Chyba(Soubor, Radek, QStringLiteral("řádek není v kódování UTF-8"));
  return text;
}

struct TRadekCiselniku {
  int Radek = 0; // the line in the file, from 1
  QStringList Hodnoty;
};

// The rows of one code list as the named columns, in the order asked, each
// with its line; a list without a single row is refused.
QVector<TRadekCiselniku> CtiCiselnik(const QString &Slozka, const QString &Soubor, const QStringList &Sloupce) {
  QFile f(Slozka + QLatin1Char('/') + Soubor);
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Číselník %1 nelze otevřít: %2").arg(f.fileName(), f.errorString()));
  const QList<QByteArray> radky = f.readAll().split('\n');
  QStringList zahlavi;
  if (!RozdelRadek(RadekUtf8(Soubor, 1, radky.first()).trimmed(), zahlavi))
    Chyba(Soubor, 1, QStringLiteral("neuzavřené uvozovky"));
  QVector<int> index;
  for (const QString &s : Sloupce) {
    const int i = int(zahlavi.indexOf(s));
    if (i < 0)
      Chyba(Soubor, 1, QStringLiteral("chybí sloupec %1").arg(s));
    index << i;
  }
  QVector<TRadekCiselniku> vysledek;
  QStringList hodnoty;
  for (int r = 1; r < radky.size(); ++r) {
    const QString radek = RadekUtf8(Soubor, r + 1, radky[r]).trimmed();
    if (radek.isEmpty())
      continue;
    if (!RozdelRadek(radek, hodnoty))
      Chyba(Soubor, r + 1, QStringLiteral("neuzavřené uvozovky"));
    if (hodnoty.size() != zahlavi.size())
      Chyba(Soubor, r + 1, QStringLiteral("jiný počet hodnot než v záhlaví"));
    TRadekCiselniku vybrane{r + 1, {}};
    for (int i : std::as_const(index))
      vybrane.Hodnoty << hodnoty[i].trimmed();
    vysledek << vybrane;
  }
  if (vysledek.isEmpty())
    Chyba(Soubor, 2, QStringLiteral("pod záhlavím není žádný řádek"));
  return vysledek;
}

// A value as a message quotes it: a long one by its start.
QString Ukazka(const QString &Text) { return Text.size() > 40 ? Text.left(40) + QStringLiteral("…") : Text; }

int Kod(const QString &Soubor, int Radek, const QString &Text) {
  bool ok = false;
  const int kod = Text.toInt(&ok);
  if (!ok || kod <= 0)
    Chyba(Soubor, Radek, QStringLiteral("kód \"%1\" není kladné celé číslo").arg(Ukazka(Text)));
  return kod;
}

// The files keep their texts in code page 1250, each at most 255 bytes long.
bool VKodoveStrance(const QString &Text) { return FromCp1250(ToCp1250(Text)) == Text; }

QString Nazev(const QString &Soubor, int Radek, const QString &Text) {
  if (Text.isEmpty() || ToCp1250(Text).size() > 255)
    Chyba(Soubor, Radek, QStringLiteral("název \"%1\" je prázdný nebo delší než 255 znaků").arg(Ukazka(Text)));
  if (!VKodoveStrance(Text))
    Chyba(Soubor, Radek,
          QStringLiteral("název \"%1\" obsahuje znak, který kódová stránka 1250 nezná").arg(Ukazka(Text)));
  return Text;
}

// The district's LAU 1 code, as "CZ0643": the lexicon shows it as the
// municipality's region.
QString KodLau1(const QString &Soubor, int Radek, const QString &Text) {
  static const QRegularExpression tvar(QStringLiteral("^[A-Z]{2}[0-9A-Z]{1,8}$"));
  if (!tvar.match(Text).hasMatch())
    Chyba(Soubor, Radek, QStringLiteral("kód LAU 1 \"%1\" nemá tvar jako CZ0643").arg(Ukazka(Text)));
  return Text;
}

// The Czech Statistical Office's population of every municipality on
// 1 January 2020: the figures of the file sum to the country's 10 693 939
// of that day.
const QString kDatumObyvatel = QStringLiteral("1.1.2020");

// The population file, [{"500011":1869, …}], keyed by the codes of the
// municipality list; without the file the lexicon goes without population.
void CtiObyvatel(const QString &Slozka, const QHash<int, int> &Obce, TCiselnikyCR &C) {
  QFile f(Slozka + QLatin1Char('/') + kSouborObyvatel);
  if (!f.exists())
    return;
  if (!f.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("Číselník %1 nelze otevřít: %2").arg(f.fileName(), f.errorString()));
  const auto vadny = [](const QString &Kde, const QString &Co) {
    throw Exception(QStringLiteral("Číselník %1%2: %3").arg(kSouborObyvatel, Kde, Co));
  };
  QJsonParseError chyba;
  const QJsonDocument dokument = QJsonDocument::fromJson(f.readAll(), &chyba);
  if (chyba.error != QJsonParseError::NoError)
    vadny(QStringLiteral(", znak %1").arg(chyba.offset), QStringLiteral("soubor není platný JSON"));
  if (!dokument.isArray() || dokument.array().size() != 1 || !dokument.array().first().isObject())
    vadny(QString(), QStringLiteral("není pole s jedním objektem kódů obcí"));
  const QJsonObject obce = dokument.array().first().toObject();
  if (obce.isEmpty())
    vadny(QString(), QStringLiteral("neuvádí žádnou obec"));
  QHash<int, int> obyvatel;
  obyvatel.reserve(obce.size());
  for (auto it = obce.constBegin(); it != obce.constEnd(); ++it) {
    bool ok = false;
    const int kod = it.key().toInt(&ok);
    if (!ok || kod <= 0)
      vadny(QString(), QStringLiteral("kód \"%1\" není kladné celé číslo").arg(Ukazka(it.key())));
    const QString kde = QStringLiteral(", obec %1").arg(kod);
    if (!Obce.contains(kod))
      vadny(kde, QStringLiteral("obec není v číselníku obcí"));
    const double pocet = it.value().toDouble(-1);
    if (!it.value().isDouble() || pocet < 0 || pocet > INT_MAX || pocet != std::floor(pocet))
      vadny(
          kde,
          QStringLiteral("počet obyvatel \"%1\" není celé číslo od 0").arg(Ukazka(it.value().toVariant().toString())));
    obyvatel.insert(kod, int(pocet));
  }
  C.Obyvatel = std::move(obyvatel);
  C.DatumObyvatel = kDatumObyvatel;
}

class TZapis {
public:
  TZapis &Int32(qint32 Hodnota) { return Bajty(quint32(Hodnota), 4); }
  TZapis &Word(quint16 Hodnota) { return Bajty(Hodnota, 2); }
  TZapis &Byte(quint8 Hodnota) { return Bajty(Hodnota, 1); }
  TZapis &Text(const QString &Hodnota) {
    const QByteArray b = ToCp1250(Hodnota);
    // The readers checked every text: a longer one would shift the file.
    Q_ASSERT(b.size() <= 255);
    FData += char(quint8(b.size()));
    FData += b;
    return *this;
  }
  TZapis &Tabulka(const QStringList &Texty) {
    Int32(qint32(Texty.size()));
    for (const QString &t : Texty)
      Text(t);
    return *this;
  }
  QByteArray Data() const { return FData; }

private:
  TZapis &Bajty(quint32 Hodnota, int Pocet) {
    for (int i = 0; i < Pocet; ++i)
      FData += char((Hodnota >> (8 * i)) & 0xFF);
    return *this;
  }
  QByteArray FData;
};

// Index of Text in the table, added when new.
int Pozice(QStringList &Tabulka, QHash<QString, int> &Index, const QString &Text) {
  const auto it = Index.constFind(Text);
  if (it != Index.constEnd())
    return *it;
  Tabulka << Text;
  Index.insert(Text, int(Tabulka.size()) - 1);
  return int(Tabulka.size()) - 1;
}

QByteArray Lexikon(const TCiselnikyCR &C) {
  QHash<int, QString> okresy;
  for (const auto &[kod, nazev] : C.Okresy)
    okresy.insert(kod, nazev);
  QHash<int, int> katastru;
  for (const TKatastrCRZdroj &k : C.Katastry)
    ++katastru[k.Obec];
  QStringList nazvy, nazvyOkresu, regiony;
  QHash<QString, int> iNazvy, iOkresy, iRegiony;
  struct TRadek {
    int Nazev, Kod, Okres, Region, Katastru;
  };
  QVector<TRadek> radky;
  for (const TObecCR &o : C.Obce)
    radky.append({Pozice(nazvy, iNazvy, o.Nazev), o.Kod, Pozice(nazvyOkresu, iOkresy, okresy.value(o.Okres)),
                  Pozice(regiony, iRegiony, o.Lau1), katastru.value(o.Kod)});
  if (nazvy.size() > 0xFFFF || nazvyOkresu.size() > 0xFF || regiony.size() > 0xFF)
    throw Exception(QStringLiteral("Číselníky obsahují více názvů, než lexikon obcí pojme."));
  TZapis z;
  // The title says the date of the population, which the program shows.
  z.Text(C.DatumObyvatel.isEmpty()
             ? QStringLiteral("Lexikon obcí podle číselníků RÚIAN (bez počtu obyvatel a vybavenosti)")
             : QStringLiteral("Lexikon obcí podle číselníků RÚIAN, počet obyvatel k %1 (bez vybavenosti)")
                   .arg(C.DatumObyvatel));
  z.Tabulka(nazvy).Tabulka(nazvyOkresu).Tabulka(regiony);
  // One empty amenity string: the code lists do not say which municipality
  // has sewerage, water or gas.
  z.Tabulka({QString()});
  z.Int32(qint32(radky.size()));
  for (const TRadek &r : std::as_const(radky)) {
    z.Word(quint16(r.Nazev)).Int32(r.Kod).Byte(quint8(r.Okres)).Byte(quint8(r.Region));
    z.Byte(0).Byte(quint8(std::min(r.Katastru, 255)));
    z.Int32(0).Int32(C.Obyvatel.value(r.Kod, 0)).Int32(0);
    z.Byte(0).Byte(0);
  }
  return z.Data();
}

QByteArray Katastry(const TCiselnikyCR &C) {
  TZapis z;
  z.Text(QStringLiteral("Katastrální území ČR podle číselníků RÚIAN (bez sousedů a vzdáleností)"));
  z.Int32(qint32(C.Katastry.size()));
  for (const TKatastrCRZdroj &k : C.Katastry) {
    z.Int32(k.Kod).Text(k.Nazev).Byte(1).Int32(k.Obec).Int32(0);
    // Neighbours and the territories within 3, 4, 5 and 7 km: none known.
    for (int i = 0; i < 5; ++i)
      z.Word(0);
    z.Byte(0);
  }
  return z.Data();
}

// The outline file with an empty index: the code lists have no outlines.
QByteArray Mapa() {
  TZapis z;
  z.Text(QStringLiteral("Mapa katastrálních území (bez obrysů)")).Byte(250).Int32(0);
  return z.Data();
}

} // namespace

TCiselnikyCR NactiCiselnikyCR(const QString &Slozka) {
  TCiselnikyCR c;
  const QString souborOkresu = QStringLiteral("okresy.csv");
  QHash<int, int> okresy;
  for (const auto &[r, h] : CtiCiselnik(Slozka, souborOkresu, {QStringLiteral("kod"), QStringLiteral("nazev")})) {
    const int kod = Kod(souborOkresu, r, h[0]);
    if (okresy.contains(kod))
      Chyba(souborOkresu, r, QStringLiteral("kód %1 je uveden dvakrát").arg(kod));
    okresy.insert(kod, int(c.Okresy.size()));
    c.Okresy.append({kod, Nazev(souborOkresu, r, h[1])});
  }
  const QString souborObci = QStringLiteral("obce.csv");
  QHash<int, int> obce;
  for (const auto &[r, h] : CtiCiselnik(
           Slozka, souborObci,
           {QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("okres_kod"), QStringLiteral("lau1_kod")})) {
    TObecCR o{Kod(souborObci, r, h[0]), Nazev(souborObci, r, h[1]), Kod(souborObci, r, h[2]),
              KodLau1(souborObci, r, h[3])};
    if (obce.contains(o.Kod))
      Chyba(souborObci, r, QStringLiteral("kód %1 je uveden dvakrát").arg(o.Kod));
    if (!okresy.contains(o.Okres))
      Chyba(souborObci, r, QStringLiteral("okres %1 není v číselníku okresů").arg(o.Okres));
    obce.insert(o.Kod, int(c.Obce.size()));
    c.Obce.append(o);
  }
  const QString souborKU = QStringLiteral("katastralni_uzemi.csv");
  QHash<int, int> katastry;
  for (const auto &[r, h] :
       CtiCiselnik(Slozka, souborKU, {QStringLiteral("kod"), QStringLiteral("nazev"), QStringLiteral("obec_kod")})) {
    TKatastrCRZdroj k{Kod(souborKU, r, h[0]), Nazev(souborKU, r, h[1]), Kod(souborKU, r, h[2])};
    if (katastry.contains(k.Kod))
      Chyba(souborKU, r, QStringLiteral("kód %1 je uveden dvakrát").arg(k.Kod));
    if (!obce.contains(k.Obec))
      Chyba(souborKU, r, QStringLiteral("obec %1 není v číselníku obcí").arg(k.Obec));
    katastry.insert(k.Kod, int(c.Katastry.size()));
    c.Katastry.append(k);
  }
  CtiObyvatel(Slozka, obce, c);
  // File order is the program's list order: by code, whatever the export did.
  std::sort(c.Katastry.begin(), c.Katastry.end(),
            [](const TKatastrCRZdroj &A, const TKatastrCRZdroj &B) { return A.Kod < B.Kod; });
  // The lexicon is alphabetical, so that a search for "Kuř" meets Kuřim
  // before Kuřimany.
  QCollator abeceda{QLocale(QLocale::Czech)};
  std::sort(c.Obce.begin(), c.Obce.end(), [&](const TObecCR &A, const TObecCR &B) {
    const int poradi = abeceda.compare(A.Nazev, B.Nazev);
    return poradi != 0 ? poradi < 0 : A.Kod < B.Kod;
  });
  return c;
}

QVector<std::pair<QString, QByteArray>> SouboryLokalitCR(const TCiselnikyCR &Ciselniky) {
  QVector<std::pair<QString, QByteArray>> soubory;
  soubory.append({kSouborKatastru, Katastry(Ciselniky)});
  soubory.append({kSouborMapy, Mapa()});
  // The code lists are one state only: every lexicon edition gets it, and
  // the municipalities founded later keep their first day from the program.
  const QByteArray lexikon = Lexikon(Ciselniky);
  soubory.append({kSouborVybaveni, lexikon});
  int pocet = 0;
  const TEdiceDat *edice = EdiceLexikonu(pocet);
  for (int i = 0; i < pocet; ++i)
    if (QString::fromLatin1(edice[i].Soubor) != kSouborVybaveni)
      soubory.append({QString::fromLatin1(edice[i].Soubor), lexikon});
  return soubory;
}
