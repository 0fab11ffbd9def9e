/*
 * Fills an array of adjustment rows from constant tables and formats the numbers that stand inside
 * row texts. A table passes through TPridavacUprav, which writes into the caller's array in place,
 * so that array must outlive it and is complete only after Dokonci.
 */
#include "decree/annex/uUpravy.h"

#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

namespace {

constexpr int kKrokPole = 32;

} // namespace

TPridavacUprav::TPridavacUprav(TPoleUpravy &Pole) : FPole(Pole) { FPole.assign(kKrokPole, TUprava{}); }

void TPridavacUprav::Pridej(int Skupina, bool ExkluzivniVyber, TUpravaTyp Typ, const QString &Cislo,
                            const QString &Text, double Hodnota, double Hodnota2) {
  // The 33rd row finds 32 of 32 places taken and enlarges the array to 64. The reference to the
  // row is taken only afterwards, since resizing may move the elements.
  if (int(FPole.size()) <= FPocet)
    FPole.resize(std::size_t(FPocet + kKrokPole));
  TUprava &r = FPole[std::size_t(FPocet)];
  r.Typ = Typ;
  r.Cislo = Cislo;
  r.Text = Text;
  r.Hodnota = Hodnota;
  r.Hodnota2 = Hodnota2;
  r.Skupina = Skupina;
  r.ExkluzivniVyber = ExkluzivniVyber;
  ++FPocet;
}

// Without this call the unused places would stay behind the table as empty headings, the default
// kind of a row.
void TPridavacUprav::Dokonci() { FPole.resize(std::size_t(FPocet)); }

void PridejRadek(TPridavacUprav &Pridavac, const TRadekPrilohy &Radek, const QString &Text) {
  Pridavac.Pridej(Radek.Skupina, Radek.ExkluzivniVyber, Radek.Typ, QString::fromUtf8(Radek.Cislo), Text, Radek.Hodnota,
                  Radek.Hodnota2);
}

void PridejRadek(TPridavacUprav &Pridavac, const TRadekPrilohy &Radek) {
  PridejRadek(Pridavac, Radek, QString::fromUtf8(Radek.Text));
}

void PridejRadky(TPridavacUprav &Pridavac, std::span<const TRadekPrilohy> Radky) {
  for (const TRadekPrilohy &r : Radky)
    PridejRadek(Pridavac, r);
}

void VytvorTabulku(TPoleUpravy &Rows, std::span<const TRadekPrilohy> Radky) {
  TPridavacUprav pridavac(Rows);
  PridejRadky(pridavac, Radky);
  pridavac.Dokonci();
}

QString CisloVTextu(int Decimals, double Value) { return FormatNumber(std::uint8_t(Decimals), true, 0, Value); }

QString CisloSNulamiVTextu(int Decimals, double Value) {
  return FormatNumber(std::uint8_t(Decimals), false, Decimals, Value);
}

QString ProcentaVTextu(int Decimals, double Value) {
  return CisloVTextu(Decimals, Value) + UnitSuffix(7, CurrentSection());
}
