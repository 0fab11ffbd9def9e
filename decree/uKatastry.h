#pragma once
// The location reference data of the project properties: the cadastral
// territories of the country with the municipality each belongs to by date,
// the municipality lexicons, the average prices of agricultural land, the
// named territories and the index of the territory outlines. Every count a
// file gives is checked against the bytes left before anything is sized by
// it, and positions and indexes are checked against their tables, so a
// damaged or foreign file is refused with the file error of its name.

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;

// Municipality of a territory from a date (day number, 0: always).
struct TZUJ {
  int Platnost = 0;
  int ZUJ = 0;
  int ZUJ2 = 0;
  bool operator==(const TZUJ &) const = default;
};

// A building-land record of a territory.
struct TPolozkaSZ {
  int Splneno = 0;
  int Jistota = 0;
  double SilnicniVzdalenost = 0, Lang1 = 0, Long1 = 0, Lang2 = 0, Long2 = 0;
  bool Cedule1 = false, Cedule2 = false;
};

struct TKatastrCR {
  int KodKU = 0;
  QString NazevKatastru;
  // Ordered by Platnost; never empty once loaded from a sound file.
  QVector<TZUJ> ZUJPole;
  // Positions in the territory list.
  QVector<int> Sousede, Do3Km, Do4Km, Do5Km, Do7Km;
  QVector<TPolozkaSZ> PoleSZ;
  bool Kanalizace = false, Vodovod = false, Plyn = false;
  // False where the municipality's amenity string is too short to say
  // (the lists made from the state's code lists give none).
  bool ZnameVybaveni = true;
};

// One outline of a territory in the outline file.
struct TIndexMapy {
  int KodKU = 0;
  qint64 Pozice = 0;
};

struct TKatastryCR {
  QVector<TKatastrCR> Katastry;
  QHash<int, int> IndexKodKU;
  QVector<TIndexMapy> IndexMapy;
  // Every territory borders another, so a file without a single neighbour
  // does not know them (the lists made from the state's code lists).
  bool ZnameSousedy = true;
  // Position of the territory KodKU, -1 when unknown.
  int Index(int KodKU) const { return IndexKodKU.value(KodKU, -1); }
};

// Whether a municipality is a town, where the lexicon says.
enum class TStatutObce { Obec, Mesto, Neznamy };

struct TPolozkaLexikon {
  QString NazevObce, NormalizovanyNazevObce;
  int ZUJ = 0;
  QString NazevOkresu, NormalizovanyNazevOkresu;
  QString CZNUTS;
  int Casti = 0, Katastru = 0;
  int Vymera = 0, ObyvatelCelkem = 0, Obyvatel15_59 = 0;
  int Vybaveni = 0;
  int Mesto = 0;
  int Platnost = 0;
  // False where the lexicon marks no town at all (made from the state's
  // code lists): its 0 in Mesto says nothing.
  bool ZnamyStatutMesta = true;
  // A lexicon without the population gives 0, and so do the military
  // districts: no one is counted there.
  bool ZnamyPocetObyvatel() const { return ObyvatelCelkem > 0; }
  // A town marked by the lexicon or by its date is one in any lexicon.
  TStatutObce Statut() const {
    return Mesto != 0 ? TStatutObce::Mesto : ZnamyStatutMesta ? TStatutObce::Obec : TStatutObce::Neznamy;
  }
};

struct TLexikon {
  QStringList Okresy;
  QVector<TPolozkaLexikon> Polozky;
  QHash<int, int> IndexZUJ;
  // The amenity strings (kept by the start-up read only).
  QStringList Vybaveni;
  // The day the population counts are of where the file's title says it
  // ("1.1.2020" in the lexicons made from the state's lists, whatever their
  // edition); empty for the edition's own.
  QString DatumObyvatel;
  int Index(int ZUJ) const { return IndexZUJ.value(ZUJ, -1); }
};

// The file names of the location data.
inline const QString kSouborKatastru = QStringLiteral("data.300");
inline const QString kSouborMapy = QStringLiteral("data.301");
inline const QString kSouborVybaveni = QStringLiteral("data.0CL");

// ---- readers of one open file, each taking the rest of it into memory at
// once; a damaged file raises EInOutError (the file readers below turn it
// into the file error naming the file).

// Amenity strings and, per municipality, ZUJ -> amenity index; a municipality
// twice or an amenity index outside its table is refused.
void CtiLexikon(QIODevice &F, TLexikon &Lexikon);
// The territories; Vybaveni maps a municipality to its amenity string (the
// flags of sewerage, water and gas) and must hold every municipality a
// territory belongs to last. A code twice, a neighbour position outside the
// list or more than two building-land records is refused.
void CtiKatastry(QIODevice &F, const QHash<int, QString> &Vybaveni, TKatastryCR &Katastry);
void CtiIndexMapy(QIODevice &F, QVector<TIndexMapy> &Index);
// Territory code -> average agricultural price; a code twice is refused.
void CtiZemedelskeCeny(QIODevice &F, QHash<int, double> &Ceny);
// Territory code -> its group name; a code twice is refused.
void CtiVyjmenovanaKU(QIODevice &F, QHash<int, QString> &Skupiny);

// The eleven territories whose municipality changed after the file was made
// get their two dated entries; New municipalities get their first day.
void OpravZmenyObci(TKatastrCR &Katastr);
int PlatnostNoveObce(int ZUJ);

// ---- the files of the program folder

// The start-up load: amenity strings ("data.0CL"), territories ("data.300")
// and the outline index ("data.301"). A failure raises the file error naming
// the file; Katastry is left empty then.
void NactiKatastryCR(TKatastryCR &Katastry);
// The lexicon of an edition (id of the lexicon table); an unknown id raises
// "Nepodporovaná verze lexikonu !". Platnost of the new municipalities set.
void NactiLexikon(int Edice, TLexikon &Lexikon);
// The prices of an agricultural-price decree (id of its table); an unknown
// id raises "Nepodporovaná verze předpisu !".
void NactiZemedelskeCeny(int Predpis, QHash<int, double> &Ceny);
// The named territories of the document type and decree in force (empty
// where they have none).
void NactiVyjmenovanaKU(QHash<int, QString> &Skupiny);

// The entries of the lexicon and agricultural-price lists, newest first.
struct TEdiceDat {
  const char *Text;
  int Id;
  const char *Soubor;
};
const TEdiceDat *EdiceLexikonu(int &Pocet);
const TEdiceDat *EdiceZemedelskychCen(int &Pocet);
QString SouborLexikonu(int Edice);
// The day of the lexicon's population counts where the file gives one
// other than its edition Edice ("1.1.2020"); empty where they are the
// edition's own.
QString DatumObyvatelMimoEdici(const TLexikon &Lexikon, int Edice);
QString SouborZemedelskychCen(int Predpis);
// "data.200" .. "data.20A" by the document type and decree in force; empty
// where none is read.
QString SouborVyjmenovanychKU();

// The municipality of a territory on Datum: the last entry in force, the
// first when all start later.
int AktualniZUJ(int Datum, const QVector<TZUJ> &ZUJPole);
// Whether ZUJ is that entry's ZUJ or ZUJ2.
bool AktualniZUJ2(int Datum, const QVector<TZUJ> &ZUJPole, int ZUJ);

// The named part of territory KodKU under the decree in force ("Brno 3");
// false and an empty name when it has none.
bool NazevVyjmenovanehoKU(int KodKU, const QHash<int, QString> &Skupiny, QString &Nazev);

// The position of the first entry after Za (wrapping to the start, Za itself
// last) whose text contains Hledany in upper case; -1 for none. Texty are the
// list entries already in upper case.
int NajdiVTextech(const QStringList &Texty, const QString &Hledany, int Za);

// One outline of the outline file: its points in map units (a point equal to
// the one before it ends a ring, the next begins a new one) and where its
// label goes (both 0 when the file gives none).
struct TObrysKU {
  int KodKU = 0;
  QVector<QPointF> Body;
  double RefX = 0, RefY = 0;
};
// Reads the scale of an open outline file (after its title).
int CtiMeritkoMapy(QIODevice &F);
// Reads the outline at Pozice with the file's scale Meritko; a damaged
// outline raises EInOutError.
void CtiObrys(QIODevice &F, qint64 Pozice, int Meritko, TObrysKU &Obrys);
