#pragma once
// Band tables whose values depend on the kind of the main building: the
// decree gives one column of values per kind, and a builder takes the column
// of the kind it is asked for. The program enters only the values it has; a
// cell it lacks stays missing, and building a table that needs such a cell
// raises EMissingBandValues instead of pricing with a made-up value.

#include "decree/uTabulkyPorovnavaci.h"
#include "storage/engine/unErrors.h"

#include <QList>
#include <QString>

#include <limits>
#include <span>

// The most kinds one table has columns for.
constexpr int kMaxDruhuPasem = 7;

// A cell the program does not carry.
constexpr double kHodnotaChybi = std::numeric_limits<double>::quiet_NaN();

constexpr bool IsMissingBandValue(double Value) { return Value != Value; }

// One band value of one kind: a plain number, a value the valuer enters
// between limits (BandValueInRange) or a band without value (BandValueUndefined).
struct TBunkaPasma {
  double Hodnota = kHodnotaChybi;
  double Min = 0;
  double Max = 0;
  constexpr TBunkaPasma() = default;
  constexpr TBunkaPasma(double AHodnota) : Hodnota(AHodnota) {}
  constexpr TBunkaPasma(double AHodnota, double AMin, double AMax) : Hodnota(AHodnota), Min(AMin), Max(AMax) {}
};

// The valuer enters the value between Min and Max.
constexpr TBunkaPasma BandEntered(double Min, double Max) { return TBunkaPasma(BandValueInRange, Min, Max); }
// The band has no value for this kind.
constexpr TBunkaPasma kBandNd{BandValueUndefined};
// The program does not carry the value.
constexpr TBunkaPasma kBandMissing{};

// One characteristic with a column of values per kind of its group.
struct TZnakDruhu {
  const char *Nazev;
  // Band texts in UTF-8, lines separated by "\r\n".
  const char *Pasma;
  // [band][kind within the group]
  TBunkaPasma Hodnoty[kPocetPasem][kMaxDruhuPasem];
};

// Appends the first characteristic of a table by kinds: one band per kind,
// the band texts without numerals, number 1, no limits.
int AddKindRow(TStavitelPasem &Stavitel, const char *Nazev, std::span<const char *const> Druhy,
               const THodnotyPor &Hodnoty);

// Appends the characteristic with the values of column Sloupec, numbered by
// the rule of the rows in force. A missing cell among its bands goes in as 0
// and the row's number is added to Chybejici. Returns the row's index.
int AddKindColumnRow(TStavitelPasem &Stavitel, const TZnakDruhu &Znak, int Sloupec, const char *Pasma,
                     QList<int> &Chybejici);
inline int AddKindColumnRow(TStavitelPasem &Stavitel, const TZnakDruhu &Znak, int Sloupec, QList<int> &Chybejici) {
  return AddKindColumnRow(Stavitel, Znak, Sloupec, Znak.Pasma, Chybejici);
}

// The table needs band values that the program does not carry. The table
// under construction still holds all its rows (texts and the values carried,
// 0 in the missing cells), so a caller that only needs its rows may go on.
class EMissingBandValues : public Exception {
public:
  // Tabulka names the table in the genitive ("indexu polohy pozemku"), Druh
  // the kind of the main building, Pramen the decree and its annex.
  EMissingBandValues(const QString &Tabulka, const QString &Druh, const QString &Pramen, const QList<int> &Znaky);
  const QList<int> &Znaky() const { return FZnaky; }

private:
  QList<int> FZnaky;
};
