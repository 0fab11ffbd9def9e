/*
 * Builds band tables row by row in a table the caller owns. Both shorter ways of adding a row end
 * in the general AddBandRow, and BuildBandTable drives them from plain data. Until the builder is
 * destroyed the vector may hold blank spare rows, so FPocet, not its size, tells how many rows are
 * real.
 */
#include "decree/uTabulkyPorovnavaci.h"

namespace {

constexpr int kKrokPole = 32;

} // namespace

THodnotyPor MakeBandValues(std::initializer_list<double> Values) {
  THodnotyPor h{};
  std::size_t i = 0;
  for (double v : Values)
    if (i < h.size())
      h[i++] = v;
  return h;
}

TMeze MakeBandLimits(std::initializer_list<std::pair<double, double>> Limits) {
  TMeze m{};
  std::size_t i = 0;
  // Equal limits are still stored, but with Pouzito false; pairs beyond the tenth are dropped.
  for (const auto &[min, max] : Limits)
    if (i < m.size())
      m[i++] = TMinMax{min != max, min, max};
  return m;
}

TMeze NoBandLimits() { return TMeze{}; }

TSeznamPor MakeBandTexts(std::initializer_list<QString> Texts) {
  TSeznamPor s{};
  std::size_t i = 0;
  for (const QString &t : Texts)
    if (i < s.size())
      s[i++] = t;
  return s;
}

// Counts separators, so an empty text still gives 1.
int BandCount(const TTabPorovnavaciRadek &Row) { return int(Row.PopisPasma.count(QStringLiteral("\r\n"))) + 1; }

QString BandNumeral(int Index) {
  static const char *const cislice[kPocetPasem] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
  return Index >= 0 && Index < kPocetPasem ? QString::fromLatin1(cislice[Index]) : QString();
}

TStavitelPasem::TStavitelPasem(TPolePorovnavaci &Pole, int TableID, const QString &Poznamka) : FPole(Pole) {
  FPole.TableID = TableID;
  FPole.Poznamka = Poznamka;
  // Replaces whatever rows the caller's table held before.
  FPole.TabPorovnavaci.assign(kKrokPole, TTabPorovnavaciRadek{});
}

TStavitelPasem::~TStavitelPasem() { FPole.TabPorovnavaci.resize(std::size_t(FPocet)); }

int TStavitelPasem::AddBandRow(int Cislo, const QString &NazevZnaku, const QString &PopisPasma,
                               const THodnotyPor &Hodnoty, const TMeze &Meze, bool Platna) {
  // Growing may move the rows in memory, so keep the returned index rather than a reference to a
  // row.
  if (int(FPole.TabPorovnavaci.size()) <= FPocet)
    FPole.TabPorovnavaci.resize(std::size_t(FPocet + kKrokPole));
  TTabPorovnavaciRadek &r = FPole.TabPorovnavaci[std::size_t(FPocet)];
  r = TTabPorovnavaciRadek{};
  r.Platna = Platna;
  r.Cislo = Cislo;
  r.NazevZnaku = NazevZnaku;
  r.PopisPasma = PopisPasma;
  r.Hodnoty = Hodnoty;
  r.Meze = Meze;
  return FPocet++;
}

int TStavitelPasem::AddBandRow(const TZnakData &Znak, bool Platna, int Cislo) {
  THodnotyPor h{};
  TMeze m{};
  for (int i = 0; i < kPocetPasem; ++i) {
    h[std::size_t(i)] = Znak.Hodnoty[i];
    m[std::size_t(i)] = TMinMax{Znak.Meze[i][0] != Znak.Meze[i][1], Znak.Meze[i][0], Znak.Meze[i][1]};
  }
  // Only a negative Cislo asks for numbering; 0 is stored as given.
  return AddBandRow(Cislo < 0 ? NextBandNumber() : Cislo, QString::fromUtf8(Znak.Nazev), QString::fromUtf8(Znak.Pasma),
                    h, m, Platna);
}

// PocetPasem 3 gives "I.", "II." and "III." on separate lines, which BandCount reads back as 3.
int TStavitelPasem::AddPlaceholderRow(int PocetPasem, int Cislo) {
  QString pasma;
  for (int i = 0; i < PocetPasem; ++i) {
    if (i > 0)
      pasma += QStringLiteral("\r\n");
    pasma += BandNumeral(i) + QLatin1Char('.');
  }
  return AddBandRow(Cislo < 0 ? NextBandNumber() : Cislo, QStringLiteral("-"), pasma, THodnotyPor{}, TMeze{}, false);
}

// Radek must be an index returned when the row was added.
void TStavitelPasem::SetBandChoices(int Radek, const TSeznamPor &Volby) {
  FPole.TabPorovnavaci[std::size_t(Radek)].SeznamHodnot = Volby;
}

int TStavitelPasem::NextBandNumber() const {
  int n = 1;
  for (int i = 0; i < FPocet; ++i) {
    const TTabPorovnavaciRadek &r = FPole.TabPorovnavaci[std::size_t(i)];
    // With rows in force, not in force, in force, the numbers are 1, 2, 2: the middle row takes
    // the next number without using it up.
    if (r.Platna && r.Cislo >= 1)
      ++n;
  }
  return n;
}

void BuildBandTable(TPolePorovnavaci &Pole, int TableID, const char *Poznamka,
                    std::initializer_list<TRadekPasma> Radky) {
  TStavitelPasem b(Pole, TableID, QString::fromUtf8(Poznamka));
  // The order of Radky fixes the row indexes, so a placeholder must stand exactly where its
  // characteristic would.
  for (const TRadekPasma &r : Radky)
    if (r.Znak)
      b.AddBandRow(*r.Znak, r.Platna);
    else
      b.AddPlaceholderRow(r.PocetPasem);
}
