#pragma once
// Band tables of the index and comparison methods: characteristics ("znaky")
// with two to seven quality bands each. Builders produce a table for the
// decree in force at every request; the comparison-table frame shows it and
// the evaluators read the chosen bands back. A row's position in the table is
// the index by which callers and stored items address the characteristic, so
// every decree gives a table the same number of rows.

#include <QString>

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

// The valuer chooses the value between the band's limits (both included).
constexpr double BandValueInRange = 9999999;
// The band has no number: the valuer picks one text of its choices; counts as 0.
constexpr double BandValueByChoice = 9999998;
// The band stands in the annex without a value for the case; never chosen, counts as 0.
constexpr double BandValueUndefined = 9999997;

constexpr int kPocetPasem = 10;

// The note of the tables whose starred bands ("I.* ...") the valuer must justify.
inline constexpr char kPoznamkaOduvodneni[] =
    "* Zařazení do kvalitativního pásma znaku musí být odůvodněno včetně použité výše jeho hodnoty.";

struct TMinMax {
  bool Pouzito = false;
  double Min = 0;
  double Max = 0;
  friend bool operator==(const TMinMax &, const TMinMax &) = default;
};

using THodnotyPor = std::array<double, kPocetPasem>;
using TMeze = std::array<TMinMax, kPocetPasem>;
using TSeznamPor = std::array<QString, kPocetPasem>;

struct TTabPorovnavaciRadek {
  bool Platna = false;
  // Rows in force are numbered 1, 2, ... without gaps; a row not in force
  // bears the number of the next row in force; 0 opens construction types.
  int Cislo = 0;
  QString NazevZnaku;
  // One line per band (CR LF between), each beginning with its numeral.
  QString PopisPasma;
  QString Komentar;
  THodnotyPor Hodnoty{};
  TMeze Meze{};
  TSeznamPor SeznamHodnot{};
  friend bool operator==(const TTabPorovnavaciRadek &, const TTabPorovnavaciRadek &) = default;
};

using TTabPorovnavaci = std::vector<TTabPorovnavaciRadek>;

struct TPolePorovnavaci {
  int TableID = 0;
  TTabPorovnavaci TabPorovnavaci;
  // The annex's footnotes, lines separated by CR LF.
  QString Poznamka;
};

// Missing trailing entries are 0 (values) or empty (texts, limits).
THodnotyPor MakeBandValues(std::initializer_list<double> Values);
// Pairs (minimum, maximum); an entry is in force exactly when the two differ.
TMeze MakeBandLimits(std::initializer_list<std::pair<double, double>> Limits);
TMeze NoBandLimits();
TSeznamPor MakeBandTexts(std::initializer_list<QString> Texts);

// Number of bands of a row: the lines of its band texts (an empty line counts).
int BandCount(const TTabPorovnavaciRadek &Row);

// One characteristic as plain data, for the constexpr tables of the builders.
struct TZnakData {
  const char *Nazev;
  // Band texts in UTF-8, lines separated by "\r\n".
  const char *Pasma;
  double Hodnoty[kPocetPasem];
  // {minimum, maximum} per band; {0, 0} for none.
  double Meze[kPocetPasem][2];
};

// The number of bands of a characteristic: the lines of its band texts.
constexpr int ZnakBandCount(const TZnakData &Znak) {
  int n = 1;
  for (const char *c = Znak.Pasma; *c; ++c)
    if (c[0] == '\r' && c[1] == '\n')
      ++n;
  return n;
}

// Band texts of numerals only ("I.\r\nII."), for the bands whose wording the
// program does not hold; 1 to 7 bands.
constexpr const char *BandNumeralsOnly(int Count) {
  const char *const texty[] = {"",
                               "I.",
                               "I.\r\nII.",
                               "I.\r\nII.\r\nIII.",
                               "I.\r\nII.\r\nIII.\r\nIV.",
                               "I.\r\nII.\r\nIII.\r\nIV.\r\nV.",
                               "I.\r\nII.\r\nIII.\r\nIV.\r\nV.\r\nVI.",
                               "I.\r\nII.\r\nIII.\r\nIV.\r\nV.\r\nVI.\r\nVII."};
  return Count >= 1 && Count <= 7 ? texty[Count] : "";
}

// Fills a caller's table the way every builder does: the array starts at 32
// rows, grows by 32 when full, and is trimmed to the rows added when the
// builder ends, also when building fails.
class TStavitelPasem {
public:
  TStavitelPasem(TPolePorovnavaci &Pole, int TableID, const QString &Poznamka);
  ~TStavitelPasem();
  TStavitelPasem(const TStavitelPasem &) = delete;
  TStavitelPasem &operator=(const TStavitelPasem &) = delete;

  // Appends a row and returns its index.
  int AddBandRow(int Cislo, const QString &NazevZnaku, const QString &PopisPasma, const THodnotyPor &Hodnoty,
                 const TMeze &Meze, bool Platna);
  // Appends a row of plain data; Cislo -1 numbers it by the rule of the rows
  // in force (NextBandNumber).
  int AddBandRow(const TZnakData &Znak, bool Platna, int Cislo = -1);
  // A characteristic missing under the decree in force: name "-", the band
  // numerals without words, values 0, not in force.
  int AddPlaceholderRow(int PocetPasem, int Cislo = -1);
  // The choices of a row's bands of BandValueByChoice.
  void SetBandChoices(int Radek, const TSeznamPor &Volby);

  // One more than the rows added so far that are in force and numbered from 1.
  int NextBandNumber() const;
  int Count() const { return FPocet; }

private:
  TPolePorovnavaci &FPole;
  int FPocet = 0;
};

// One row of a table built from plain data: a characteristic, or (Znak null) a
// placeholder of PocetPasem bands that keeps the positions equal across
// decrees; a placeholder is never in force, whatever Platna says.
struct TRadekPasma {
  const TZnakData *Znak = nullptr;
  bool Platna = true;
  int PocetPasem = 0;
};

// Builds a whole table whose rows are numbered by the rule of the rows in force.
void BuildBandTable(TPolePorovnavaci &Pole, int TableID, const char *Poznamka,
                    std::initializer_list<TRadekPasma> Radky);

// "I", "II", ... "X" for band index 0 to 9.
QString BandNumeral(int Index);
