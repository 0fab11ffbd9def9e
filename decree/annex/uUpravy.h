#pragma once
// One row of a decree annex table and the array a table builder fills. The
// adjustment window shows such a table and the user picks a row; an item's
// adjustment list keeps copies of picked rows. Builders keep no state: every
// request builds the table afresh for the decree in force.

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// The kind of a row. The ordinals are fixed: item adjustment lists store them.
enum TUpravaTyp : std::uint8_t {
  utTitulek,   // heading of the table or of a group; never chosen
  utHodnota,   // a fixed value
  utMez,       // a limit up to which the user sets the adjustment
  utKoef,      // a coefficient of its group, ticked beside a chosen row
  utInformace, // information line; never chosen
  utText,      // text line; chosen, the caller works out the value itself
  utInterval,  // a range from Hodnota to Hodnota2
};

struct TUprava {
  TUpravaTyp Typ = utTitulek;
  // The label as the annex numbers the row; "-" is never taken as applied.
  QString Cislo;
  QString Text;
  double Hodnota = 0;
  double Hodnota2 = 0;
  // 0: no group.
  int Skupina = 0;
  // The rows of the group exclude one another in one item.
  bool ExkluzivniVyber = false;

  friend bool operator==(const TUprava &, const TUprava &) = default;
};

using TPoleUpravy = std::vector<TUprava>;

// How the adjustment window shows the value column.
enum TZobrazeniUprav : std::uint8_t { zuZadne, zuProcenta, zuKoeficienty, zuCeny };

// Appends rows to a builder's array the way every builder does: the array
// starts at 32 rows, grows by 32 when full and is trimmed to the rows written
// by Dokonci. A builder makes one on its array, appends, then finishes.
class TPridavacUprav {
public:
  explicit TPridavacUprav(TPoleUpravy &Pole);
  void Pridej(int Skupina, bool ExkluzivniVyber, TUpravaTyp Typ, const QString &Cislo, const QString &Text,
              double Hodnota, double Hodnota2 = 0);
  void Dokonci();
  int Pocet() const { return FPocet; }

private:
  TPoleUpravy &FPole;
  int FPocet = 0;
};

// One row of a constexpr annex table: the plain data of a TUprava.
struct TRadekPrilohy {
  const char *Cislo;
  TUpravaTyp Typ;
  int Skupina;
  bool ExkluzivniVyber;
  double Hodnota;
  const char *Text;
  double Hodnota2 = 0;
};

// Appends a table row; with Text in place of the row's own wording.
void PridejRadek(TPridavacUprav &Pridavac, const TRadekPrilohy &Radek, const QString &Text);
void PridejRadek(TPridavacUprav &Pridavac, const TRadekPrilohy &Radek);
void PridejRadky(TPridavacUprav &Pridavac, std::span<const TRadekPrilohy> Radky);
// Rows := exactly the rows of one annex table.
void VytvorTabulku(TPoleUpravy &Rows, std::span<const TRadekPrilohy> Radky);

// A number inside a row text: the document's decimal separator, at most
// Decimals decimals, trailing zeros cut.
QString CisloVTextu(int Decimals, double Value);
// A number inside a row text with all Decimals decimals, zeros kept.
QString CisloSNulamiVTextu(int Decimals, double Value);
// CisloVTextu followed by the no-break space and "%".
QString ProcentaVTextu(int Decimals, double Value);
