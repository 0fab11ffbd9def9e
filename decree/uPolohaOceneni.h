#pragma once
// What the decree attaches to the place of a valued property: the permitted
// range of the location coefficient K5 with the class of the municipality,
// the listed municipalities of the building-land price with their
// neighbours, the building-land base price by the lettered paragraphs
// before 441/2013 and the listed price from 441/2013 on, and the correction
// of the municipality lexicon for the valuation date.

#include "decree/uKatastry.h"

#include <QHash>
#include <QString>
#include <QVector>

#include <array>

struct TDataOddilu;

// A constant row of a municipality list.
struct TMesto {
  int Platnost;
  const char *Nazev;
  int ZUJ;
};

// A row of the constant place lists with its code (a municipality's, or a
// territory's for the spa places; the name empty where the list has none),
// for checking the lists against the state's.
struct TRadekSeznamuMist {
  const char *Seznam;
  const char *Nazev;
  int Kod;
  bool Katastr;
};
QVector<TRadekSeznamuMist> RadkySeznamuMist();

// Statutory city on Datum.
bool JeStatutarniMesto(int ZUJ, int Datum);
// Seat of a district office on 31.12.2002.
bool JeOkresniMesto(int ZUJ);
// 'A' or 'B' for a spa place under the document type and decree in force,
// 0 for any other territory.
char TypLazni(int KodKU);

// Marks the towns of Datum and moves the municipalities of the district
// changes of 1.1.2007; true when any entry was changed (the lexicon must
// then be read again before its next use).
bool OpravLexikonKDatu(TLexikon &Lexikon, int Datum);

struct TRozsahK5 {
  double Od = 0.85;
  double Do = 1.2;
  QString Trida;
  // The K5 a newly chosen place takes where the range spans a town's class
  // that the lexicon cannot rule out: the class of the population; 0 none.
  double Navrh = 0;
};
// The range of K5 for a located territory: Obec2 the municipality's name as
// the Kp list knows it ("Praha"), ZUJ its municipality on Datum, Statut
// whether it is a town and Obyvatel the section's population.
TRozsahK5 UrciRozsahK5(const QString &Obec2, int ZUJ, int Datum, int KodKU, TStatutObce Statut, int Obyvatel);
// Brings K5 into Rozsah (beyond the comparison tolerance); true when it had
// to be changed, so that the user can be told.
bool SrovnejK5(double &K5, const TRozsahK5 &Rozsah);

// Whether the class of the section's place is left open: a territory is
// chosen, none of the classes that the place decides by itself applies,
// and the program's lexicons do not say whether the municipality is a town
// (UrciRozsahK5 spans the town's class and those the population leaves).
bool JeTridaK5Otevrena(const TDataOddilu &Section);
// The K5 of each class that such a place leaves open under the section's
// decree: other towns and the other municipalities of its population, all
// of them where the population is unknown.
QVector<double> HodnotyK5OtevrenychTrid(const TDataOddilu &Section);
// Whether K5 is the K5 of a class that the section's place leaves open: none
// of them is the one value the system recommends.
bool JeK5OtevreneTridy(const TDataOddilu &Section, double K5);
// Whether an item's K5 fits the section's place: within the interval of
// the section's K5 where its class has one, a K5 of any class left open, or
// else the section's K5 itself.
bool K5OdpovidaPoloze(const TDataOddilu &Section, double K5);

struct TVyjmenovanaObecPozemky {
  QString NazevObce;
  int ZUJ = 0;
  QVector<int> ZUJSousedniObce;
};
struct TVyjmenovaneObce {
  QVector<TVyjmenovanaObecPozemky> Obce;
  QHash<int, int> IndexZUJ;
  // False when the territories give no neighbours: then no municipality is
  // known to border a listed one, nor known not to.
  bool ZnameSousedy = true;
  // Whether ZUJ is a neighbour of the listed municipality Obec.
  bool JeSoused(int Obec, int ZUJ) const;
};
// The listed municipalities of the document type and decree in force on
// Datum with the municipalities that border them on that day.
TVyjmenovaneObce SestavVyjmenovaneObce(int Datum, const TKatastryCR &Katastry);

// The building-land base price before 441/2013.
struct TZCStavebnich {
  double Cena = 0;
  QString Odstavec;
  bool ZObyvatel = false;
  double Koeficient = 0;
  // Set, with no price and no paragraph, when the paragraph turns on the
  // neighbours or the population and the data lack them.
  QString Neurceno;
};
TZCStavebnich ZjistiZCStavebnich(int ZUJ, int Obyvatel, const TVyjmenovaneObce &Obce);

// The listed price from 441/2013 on (and for guideline documents).
struct TVyjmenovanaCena {
  QString Nazev;
  double Cena = 0;
  bool PouzitUpravy = false;
  // False when the district has no row: then there is no price at all.
  bool Nalezena = false;
  // The rows found in the list in force (Posledni -1 for one row).
  int Prvni = -1, Posledni = -1;
};
// NazevCasti the named part of the territory (may be empty), ZUJ its
// municipality on the valuation date, Okres the lexicon's district name. The
// listed price is the highest annex price of the rows found (a city divided
// into parts is priced by its dearest part); an annex row the program lacks
// raises the missing decree values.
TVyjmenovanaCena ZjistiVyjmenovanouCenu(const QString &NazevCasti, int ZUJ, const QString &Okres);
// The rows alone, without their price.
TVyjmenovanaCena NajdiVyjmenovanouObec(const QString &NazevCasti, int ZUJ, const QString &Okres);
// The highest annex price of the rows of the list in force.
double NejvyssiCenaRadku(int Prvni, int Posledni);
// The warning shown when a district has no row.
QString ChybiRadekOkresu(const QString &Okres);

// The population limits of the bands that the program decides by the
// section's population by itself: the K5 class, the size of a municipality
// in the building-land adjustment and the location index, the main building
// of the location index, the location rows of the comparison windows and
// the other land (the Kp rows of a district add theirs).
QVector<int> HranicePasemObyvatel();
// The limit of a band of a Kp row or location line (Lower and Upper as
// ParsePopulationBand gives them): "2 001 - 5 000" has 2 000 and 5 000.
void PridejHranicePasma(int Lower, int Upper, QVector<int> &Hranice);
// The limit of Hranice that Obyvatel lies within 2.5 % of (1 950 to 2 050
// around 2 000), the lowest when two are near; 0 for none or an unknown
// population. There the band turns on the population of the valuation
// date, which the lexicon's count need not be.
int BlizkaHranicePasma(int Obyvatel, const QVector<int> &Hranice);

// The classes (0 the first band) of the four location characteristics of the
// building-land price adjustment from 441/2013 on: size, importance,
// position and infrastructure of the territory Katastr, whose municipality on
// Datum is ZUJ with the lexicon entry Obec. Obce are the listed
// municipalities in force with their neighbours.
std::array<int, 4> TridyPolohy(int Datum, const TKatastrCR &Katastr, int ZUJ, const TPolozkaLexikon &Obec,
                               const TVyjmenovaneObce &Obce);

// The flags of a territory for the valuation of agricultural land and the
// territory decisive for them (its position, -1 for none). A determination
// that fails leaves the flags 0 and names why in Chyba; the location change
// goes on with a warning.
struct TPriznakyKU {
  int Priznaky = 0;
  int Rozhodny = -1;
  QString Chyba;
};
TPriznakyKU ZjistiPriznaky(int Datum, int KatastrIndex, const TKatastryCR &Katastry, const TLexikon &Lexikon);
