/*
 * Edits the data rows of a string grid model without a screen and checks numbers typed as
 * expressions. TRadkyTabulky keeps a reference to the model and the number of the deciding column,
 * nothing more, so it can be built for a single call and sees the model as it stands. Inserting
 * and removing shift rows through KopirujRadek, while ZapisPodily relies on a total the caller
 * already has, such as the one from Soucet. The two free functions belong to the cell check: one
 * classifies the result, the other words the message for a broken limit.
 */
#include "items/framework/uTabulkaModel.h"

#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uStringGridVModel.h"

#include <cmath>
#include <vector>

bool TRadkyTabulky::Pouzity(int Radek) const { return !FModel.Cells(FKontrolni, Radek).isEmpty(); }

int TRadkyTabulky::PosledniPouzity() const {
  for (int r = FModel.RowCount() - 1; r >= 1; --r)
    if (Pouzity(r))
      return r;
  return 0;
}

int TRadkyTabulky::PrvniVolny() const {
  for (int r = 1; r < FModel.RowCount(); ++r)
    if (!Pouzity(r))
      return r;
  return FModel.RowCount();
}

void TRadkyTabulky::KopirujRadek(int Z, int Do) {
  for (int c = 0; c < FModel.ColCount(); ++c) {
    FModel.SetCells(c, Do, FModel.Cells(c, Z));
    FModel.SetValues(c, Do, FModel.Values(c, Z));
  }
  FModel.SetRowID(Do, FModel.GetRowID(Z));
}

void TRadkyTabulky::Vlozit(int ARadek) {
  // ARadek 0 makes the new row the first data row. Below the last row there is no room, so the
  // call then changes nothing.
  const int novy = ARadek + 1;
  const int posledni = FModel.RowCount() - 1;
  if (novy < 1 || novy > posledni)
    return;
  const int id = FModel.GetRowID(posledni);
  // Copying starts at the bottom so that a row is read before it is overwritten. With ids 1, 2, 3,
  // 4 in rows 1 to 4, Vlozit(1) leaves 1, 4, 2, 3: the ids rotate and none is doubled.
  for (int r = posledni; r > novy; --r)
    KopirujRadek(r - 1, r);
  for (int c = 0; c < FModel.ColCount(); ++c) {
    FModel.SetCells(c, novy, QString());
    FModel.SetValues(c, novy, 0);
  }
  FModel.SetRowID(novy, id);
}

void TRadkyTabulky::Odebrat(int ARadek) {
  const int posledni = FModel.RowCount() - 1;
  if (ARadek < 1 || ARadek > posledni)
    return;
  const int id = FModel.GetRowID(ARadek);
  // Rows close up from the top, the reverse order of Vlozit. With ids 1, 2, 3, 4, Odebrat(2)
  // leaves 1, 3, 4, 2.
  for (int r = ARadek; r < posledni; ++r)
    KopirujRadek(r + 1, r);
  for (int c = 0; c < FModel.ColCount(); ++c) {
    FModel.SetCells(c, posledni, QString());
    FModel.SetValues(c, posledni, 0);
  }
  FModel.SetRowID(posledni, id);
}

// Neither row is checked here; the caller must pass rows that exist.
void TRadkyTabulky::Prohodit(int A, int B) {
  for (int c = 0; c < FModel.ColCount(); ++c) {
    const QString text = FModel.Cells(c, A);
    const double value = FModel.Values(c, A);
    FModel.SetCells(c, A, FModel.Cells(c, B));
    FModel.SetValues(c, A, FModel.Values(c, B));
    FModel.SetCells(c, B, text);
    FModel.SetValues(c, B, value);
  }
  const int id = FModel.GetRowID(A);
  FModel.SetRowID(A, FModel.GetRowID(B));
  FModel.SetRowID(B, id);
}

double TRadkyTabulky::Soucet(int Sloupec) const {
  double soucet = 0;
  for (int r = 1; r < FModel.RowCount(); ++r)
    if (Pouzity(r))
      soucet += FModel.Values(Sloupec, r);
  return soucet;
}

void TRadkyTabulky::ZapisPodily(int Sloupec, double Celkem, int Desetiny) {
  const auto desetiny = static_cast<std::uint8_t>(Desetiny);
  // The text is rebuilt from the stored value, so a second call for a row replaces its first
  // share.
  auto zapis = [&](int r, double podil) {
    FModel.SetCells(Sloupec, r,
                    FormatNumber(desetiny, true, 2, FModel.Values(Sloupec, r)) + QStringLiteral(" (") +
                        FormatNumber(0, true, 0, podil) + UnitSuffix(7, CurrentSection()) + QStringLiteral(")"));
  };
  struct TPodil {
    int Radek;
    double Presny;
    double Zaokrouhleny;
    bool Opraven = false;
  };
  std::vector<TPodil> podily;
  double soucet = 0;
  for (int r = 1; r < FModel.RowCount(); ++r) {
    if (!Pouzity(r))
      continue;
    // With no total there is nothing to divide by.
    if (Celkem == 0) {
      FModel.SetCells(Sloupec, r, FormatNumber(desetiny, true, 2, FModel.Values(Sloupec, r)));
      continue;
    }
    const double presny = FModel.Values(Sloupec, r) / Celkem * 100;
    const double podil = RoundToDecimals(0, presny);
    zapis(r, podil);
    soucet += podil;
    podily.push_back({r, presny, podil});
  }
  if (Celkem == 0 || !FloatsDiffer(soucet, 100))
    return;
  // Largest remainder: the rows whose exact share lies farthest from the
  // rounded one take the missing (or surplus) points, one each.
  const double krok = soucet < 100 ? 1 : -1;
  // Values 1, 1, 1 of a total of 3 give 33.33 each, rounded to 33 and summing to 99, so one row is
  // raised to 34.
  while (FloatsDiffer(soucet, 100)) {
    TPodil *nejdal = nullptr;
    double odchylka = 0;
    for (TPodil &p : podily) {
      const double d = std::fabs(p.Presny - p.Zaokrouhleny);
      // The strict comparison gives a tie to the upper row, and a corrected row is not picked
      // again.
      if (!p.Opraven && d > odchylka) {
        odchylka = d;
        nejdal = &p;
      }
    }
    if (nejdal) {
      nejdal->Opraven = true;
      zapis(nejdal->Radek, nejdal->Zaokrouhleny + krok);
    }
    // The sum advances even when no row qualified, so the loop still ends.
    soucet += krok;
  }
}

TVysledekVyrazu ZkontrolujVyraz(const QString &Text, double Min, double Max, int Zaokr, double &Hodnota) {
  double hodnota = 0;
  if (!ValidateNumberInput(Text, true, hodnota, Min < 0)) {
    Hodnota = hodnota;
    return TVysledekVyrazu::Chybny;
  }
  // Rounding comes before the limits: 10.004 with Zaokr 2 becomes 10 and passes a Max of 10.
  Hodnota = RoundToDecimals(Zaokr, hodnota);
  if (Min != 0 && Hodnota < Min)
    return TVysledekVyrazu::PodMinimem;
  if (Max != 0 && Hodnota > Max)
    return TVysledekVyrazu::NadMaximem;
  return TVysledekVyrazu::Platny;
}

QString ZpravaOmezeni(TVysledekVyrazu Vysledek, double Limit) {
  const QString cislo = ApplyDecimalSeparator(QString::number(RoundToDecimals(4, Limit), 'g', 15));
  return (Vysledek == TVysledekVyrazu::PodMinimem ? QStringLiteral("Minimální hodnota je stanovena na %1 !")
                                                  : QStringLiteral("Maximální hodnota je stanovena na %1 !"))
      .arg(cislo);
}
