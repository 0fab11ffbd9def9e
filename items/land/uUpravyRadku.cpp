/*
 * Builds the parcel grids of land windows and ties the percentage adjustments to their rows. A
 * list of adjustments is found by the item's position in the file, the row's id and a set number,
 * while the grid column holds just the resulting total. The position is therefore read from the
 * window before a list is shown or cleared and written back afterwards. The building-land grid
 * connects its row events to the same helpers, so that a row's lists and price note go when its id
 * is freed.
 */
#include "items/land/uUpravyRadku.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "items/frames/fmUpravy.h"
#include "items/framework/MyForm.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uStavebniRadky.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

TEditV *SkupinaPodilu(QGroupBox *Skupina, QLabel *&Popisek) {
  Popisek = new QLabel(QStringLiteral("Vlastnický podíl"));
  auto *podil = Vytvor<TEditV>("edPodil");
  podil->Kontrola = NeplatnyPodil;
  podil->setMaximumWidth(110);
  // The edit takes one cell and aligns left; the stretch on column 1 lets the free width fall
  // beside it.
  TRadkyFormulare(Skupina).Radek(Popisek, {{podil, 1, Qt::AlignLeft}}).Mrizka()->setColumnStretch(1, 1);
  return podil;
}

std::tuple<QGroupBox *, QLineEdit *, TTabulka *, QGroupBox *, QLabel *, TEditV *> StrankaParcel(QWidget *Stranka) {
  auto *skupina = new QGroupBox;
  auto *nazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(skupina)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{nazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  auto *tabulka = Vytvor<TTabulka>("Tabulka");
  // Below this the grid shows no parcel row beside its header and total.
  tabulka->setMinimumHeight(245);
  auto *skupinaPodilu = new QGroupBox;
  QLabel *popisek = nullptr;
  TEditV *podil = SkupinaPodilu(skupinaPodilu, popisek);
  auto *l = new QVBoxLayout(Stranka);
  l->addWidget(skupina);
  l->addWidget(tabulka, 1);
  l->addWidget(skupinaPodilu);
  return {skupina, nazev, tabulka, skupinaPodilu, popisek, podil};
}

// Ends the cell editing first, then makes sure the item has a position, and then shows the list.
// The total reaches the cell only after a confirmed dialog, so leaving at an earlier step keeps
// the old value.
bool UpravyAktualnihoRadku(TMyForm &Okno, TTabulka &Tabulka, int Sloupec, int Sada, const TPoleUpravy &Radky) {
  TStringGridV *grid = Tabulka.sgTabulka;
  bool lze = true;
  Tabulka.sgTabulkaSelectCell(grid, -1, -1, lze);
  if (!lze)
    return false;
  if (Okno.PoziceVSouboru() <= 0)
    StoreItemWindow(Okno, true);
  const int r = grid->Row();
  // Read after the storing above, because a new item gets its position there.
  int pozice = Okno.PoziceVSouboru();
  double celkem = 0;
  const bool ulozeno = Upravy().ZobrazUpravy(Radky, pozice, grid->GetRowID(r), Sada, celkem, zuProcenta);
  // Storing the list may have moved the item's table.
  Okno.SetPoziceVSouboru(pozice);
  if (ulozeno)
    ZapisCelkemUprav(Tabulka, Sloupec, r, celkem);
  return ulozeno;
}

void SmazUpravyAktualnihoRadku(TMyForm &Okno, TTabulka &Tabulka, int Sada) {
  const int id = Tabulka.sgTabulka->GetRowID(Tabulka.sgTabulka->Row());
  // A row without an id, or an item not stored yet, has no list to clear.
  if (id < 0 || Okno.PoziceVSouboru() <= 0)
    return;
  int pozice = Okno.PoziceVSouboru();
  Upravy().SmazUpravy(pozice, id, Sada);
  Okno.SetPoziceVSouboru(pozice);
}

void NastavMrizkuParcel(TTabulka &Tabulka, std::initializer_list<TSloupecParcel> Sloupce, TPrvniSloupec Cislo) {
  TStringGridV *grid = Tabulka.sgTabulka;
  grid->SetColCount(int(Sloupce.size()));
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  int c = 0;
  for (const TSloupecParcel &s : Sloupce) {
    grid->SetCells(c, 0, QString::fromUtf8(s.Hlavicka));
    grid->SetColWidths(c++, s.Sirka);
  }
  // A parcel number such as "1234/5" would not fit in 4 characters, so the limit is set for item
  // numbers alone.
  if (Cislo == TPrvniSloupec::CisloPolozky)
    grid->SetMaxLengths({QStringLiteral("4")});
}

void ZapisCelkemUprav(TTabulka &Tabulka, int Sloupec, int AR, double Celkem) {
  // Limited before both the text and the number are written, so that they agree: a list adding up
  // to -130 gives -100 in both.
  Celkem = std::max(-100.0, Celkem);
  Tabulka.sgTabulka->SetCells(Sloupec, AR, PlusSignIfPositive(Celkem) + FormatNumber(2, true, 0, Celkem));
  Tabulka.sgTabulka->SetValues(Sloupec, AR, Celkem);
}

bool SnizeniAktualnihoRadku(TTabulka &Tabulka, int Sloupec) {
  TPoleUpravy radky;
  BuildLandPriceReductionRow(radky);
  double hodnota = 0;
  // Leaving the list returns before the cell is touched, so the earlier reduction stays.
  if (!PickAdjustment(radky, zuProcenta, QStringLiteral("Úpravy"), hodnota))
    return false;
  ZapisCelkemUprav(Tabulka, Sloupec, Tabulka.sgTabulka->Row(), hodnota);
  return true;
}

void UkazSloupceUprav(TTabulka &Tabulka, int Prvni, std::span<const bool> Viditelne, int Sirka) {
  TStringGridV *grid = Tabulka.sgTabulka;
  QStringList chranene;
  int c = Prvni;
  for (const bool viditelny : Viditelne) {
    // Width -1 hides the column. With Prvni 3 and visibilities true, false, true, column 4 is
    // hidden and the protected list is "4,".
    grid->SetColWidths(c, viditelny ? Sirka : -1);
    if (!viditelny)
      chranene << QString::number(c) + QLatin1Char(',');
    ++c;
  }
  grid->SetProtect(chranene);
  // Changed widths shift the columns, so the editors lying over the row have to be placed again.
  Tabulka.PresunPrvky(TableEditorsRow(grid->Model()));
}

// Works on the current row, which must still carry the id to be freed. The lists are cleared set
// by set; the note is emptied in place, so the notes of other ids keep their indexes.
void UvolniRadekStav(TMyForm &Okno, TTabulka &Tabulka, std::span<const int> Sady, TPolePoznamky &PoleVypocty) {
  for (const int sada : Sady)
    SmazUpravyAktualnihoRadku(Okno, Tabulka, sada);
  const int id = Tabulka.sgTabulka->GetRowID(Tabulka.sgTabulka->Row());
  if (id >= 0 && id < PoleVypocty.size())
    PoleVypocty[id] = TPoznamka();
}

TTabulka *VytvorTabulkuStav(TMyForm &Okno, int Popis, const QString &VyrazCeny, std::span<const int> Sady,
                            QPushButton *&btCena, std::span<QPushButton *> btUpravy, TPolePoznamky &PoleVypocty) {
  constexpr int kCena = 2;
  constexpr int kSirka = 70;
  auto *tabulka = Vytvor<TTabulka>("TabStav");
  const int upravy = int(Sady.size());
  // The area follows the adjustments: with two sets they take columns 3 and 4, the area is column
  // 5 and the grid has 6 columns.
  const int vymera = kCena + 1 + upravy;
  TStringGridV *grid = tabulka->sgTabulka;
  NastavMrizkuParcel(*tabulka, {{"Pol.\nčíslo", 40}, {"Popis", Popis}, {"ZC\n[Kč/m2]", kSirka}},
                     TPrvniSloupec::CisloParcely);
  // The call above made three columns; the adjustments and the area are added behind them.
  grid->SetColCount(vymera + 1);
  for (int c = kCena + 1; c < vymera; ++c) {
    grid->SetCells(c, 0, QStringLiteral("Úprava\n[%]"));
    grid->SetColWidths(c, kSirka);
  }
  grid->SetCells(vymera, 0, QStringLiteral("Výměra pozemku\n[m2]"));
  grid->SetColWidths(vymera, 100);
  tabulka->Kontrolni = kCena;
  tabulka->SetSloupecCelkem(vymera);
  tabulka->PridejVyraz(kCena, VyrazCeny, 0, 0, 2);
  // The lower limit of -100 matches the one in ZapisCelkemUprav, so a typed adjustment and a
  // list's total obey the same bound.
  for (int c = kCena + 1; c < vymera; ++c)
    tabulka->PridejVyraz(c, QStringLiteral("0"), -100, 0, 2);
  tabulka->PridejVyraz(vymera, QStringLiteral("0"), 0, 0, 2);
  btCena = new QPushButton(QStringLiteral("..."), tabulka);
  btCena->setFixedWidth(22);
  tabulka->PridejPrvek(kCena, btCena, false, nullptr);
  // Stops at the shorter of the two spans; a pointer in btUpravy beyond the number of sets is left
  // as the caller had it.
  for (int n = 0; n < upravy && n < int(btUpravy.size()); ++n) {
    btUpravy[size_t(n)] = new QPushButton(QStringLiteral("%"), tabulka);
    btUpravy[size_t(n)]->setFixedWidth(22);
    tabulka->PridejPrvek(kCena + 1 + n, btUpravy[size_t(n)], false, nullptr);
  }
  // The notes are captured by reference here and below, so PoleVypocty must live as long as the
  // grid can raise these events.
  tabulka->OnInicializaceRadku = [tabulka, &PoleVypocty](QObject *, int ARow) {
    CenaStavebnihoPodlePoctuObyvatel(*tabulka, kCena, ARow, PoleVypocty);
  };
  // The sets are copied into a vector because a span owns nothing and the caller's array may be
  // gone when a row is inserted or removed.
  const auto uvolni = [&Okno, tabulka, &PoleVypocty, sady = std::vector<int>(Sady.begin(), Sady.end())](QObject *) {
    UvolniRadekStav(Okno, *tabulka, sady, PoleVypocty);
  };
  tabulka->OnVlozitRadekPo = uvolni;
  // Runs before the removal, while the row's id can still be read from the grid.
  tabulka->OnOdebratRadekPred = uvolni;
  return tabulka;
}
