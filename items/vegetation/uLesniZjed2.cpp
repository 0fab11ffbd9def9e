/*
 * Builds the window of a forest stand valued by the simplified method's price table, with a
 * species group and a species in each row. The two combos steer each other: a group brings in its
 * first species, and a species brings in its group, by ranges of list positions that DrevinySkupin
 * counts out. The grid stores the number attached to an entry, not its position, and Synchronizuj
 * translates back when a row is shown. ZmenaVyhlasky must refill both lists when the decree
 * changes, as the counts depend on the same decree. Each change of group also checks the site
 * class against the group's highest.
 */
#include "items/vegetation/uLesniZjed2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <vector>

namespace {

using L = TLesniZjed2Rozvrzeni;

// Species per group by the lists' positions; from 441/2013 hornbeam is one
// of the beech species.
std::vector<int> DrevinySkupin() {
  // Both lists add up to 78 species, but the first has 15 groups and the second 14. The sixth
  // count grows from 6 to 7 and a group of one disappears, so the group at position 6 starts at
  // species 29 before the change and at 30 after it. The counts must match the order in which
  // ZmenaVyhlasky fills the combos.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
    return {7, 6, 1, 7, 2, 6, 5, 19, 4, 7, 1, 1, 5, 1, 6};
  return {7, 6, 1, 7, 2, 7, 5, 19, 4, 7, 1, 5, 1, 6};
}

// Text and number are given in pairs, because Synchronizuj finds the combo entry by the number and
// uses the text only to tell whether the cell is empty.
void VzorekPorostu(TLesniZjed2 &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetCells(L::kSloupecSkupina, 1, QStringLiteral("borovice"));
  grid.SetValues(L::kSloupecSkupina, 1, 3);
  grid.SetCells(L::kSloupecDrevina, 1, QStringLiteral("borovice lesní"));
  grid.SetValues(L::kSloupecDrevina, 1, 14);
  grid.SetCells(L::kSloupecBonita, 1, QStringLiteral("4"));
  grid.SetValues(L::kSloupecBonita, 1, 4);
}

} // namespace

// Takes the group's number as the grid stores it, not its position in the combo. Number 8 gives 3
// and number 2 gives 5, while a number outside 0 to 14 falls back to 9, the widest range.
int NejvyssiBonitaZjednodusene(int Skupina) {
  constexpr int kNejvyssi[] = {9, 9, 5, 9, 9, 9, 9, 9, 3, 9, 9, 9, 5, 3, 3};
  return Skupina >= 0 && Skupina < 15 ? kNejvyssi[Skupina] : 9;
}

TLesniZjed2::TLesniZjed2(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Lesní porost - zjednodušený způsob"), parent) {
  setObjectName(QStringLiteral("LesniZjed2"));
  setWindowTitle(QStringLiteral("Lesní porost - zjednodušený způsob"));
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  Tabulka = Vytvor<TTabulka>("Tabulka");
  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);
  // These two fields have no place in the layout and stay hidden, yet they carry the stored
  // values: FormCreate sets them and the descriptor loads them.
  edKp = new TEditV(GroupBoxx);
  edKp->setObjectName(QStringLiteral("edKp"));
  edKp->hide();
  edKpUprava = new TEditV(GroupBoxx);
  edKpUprava->setObjectName(QStringLiteral("edKpUprava"));
  edKpUprava->hide();

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Skupina\ndřeviny", 100},
                                {"Dřevina", 150},
                                {"Stáří", 60},
                                {"Bonitní\nstupeň", 70},
                                {"Zakme-\nnění", 60},
                                {"Výměra\nporostu [m2]", 100}});
  Tabulka->Kontrolni = L::kSloupecSkupina;
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecZakmeneni, QStringLiteral("1"), 0, 2, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  cbSkupina = new TComboBoxV(Tabulka);
  cbSkupina->setObjectName(QStringLiteral("cbSkupina"));
  cbDrevina = new TComboBoxV(Tabulka);
  cbDrevina->setObjectName(QStringLiteral("cbDrevina"));
  btBS = new QPushButton(QStringLiteral("..."), Tabulka);
  btBS->setObjectName(QStringLiteral("btBS"));
  btBS->setFixedWidth(22);
  cbSkupina->OnChanged = [this](QObject *) { Synchronizuj(); };
  cbDrevina->OnChanged = [this](QObject *) { Synchronizuj(); };
  Tabulka->PridejPrvek(L::kSloupecSkupina, cbSkupina, true, nullptr);
  Tabulka->PridejPrvek(L::kSloupecDrevina, cbDrevina, true, nullptr);
  Tabulka->PridejPrvek(L::kSloupecBonita, btBS, false, nullptr);
  // A change of the table may touch any row, so all are checked, from 1 because row 0 holds the
  // headings.
  Tabulka->OnZmenaTabulky = [this](QObject *) {
    for (int r = 1; r < Tabulka->sgTabulka->RowCount(); ++r)
      KontrolaBonity(r);
  };
  // The activated signal comes only from the user, hence the true. The handlers call each other
  // with false, which ends the chain after one step.
  connect(cbSkupina, &QComboBox::activated, this, Akce([this] { cbSkupinaChanged(true); }));
  connect(cbDrevina, &QComboBox::activated, this, Akce([this] { cbDrevinaChanged(true); }));
  connect(btBS, &QPushButton::clicked, this, Akce([this] { btBSClick(); }));
}

void TLesniZjed2::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kForestStandSimplifiedByTableKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditExpression(edKp, QStringLiteral("1.000"));
  SetEditExpression(edKpUprava, QStringLiteral("0"));
  ZmenaVyhlasky();
}

// The lists come first, since their entries and numbers belong to the decree. Filling them drops
// the selection, so Synchronizuj then shows the entries of the current row again.
void TLesniZjed2::ZmenaVyhlasky() {
  FillTreeSpeciesItems(*cbSkupina);
  FillTreeSpeciesDetailItems(*cbDrevina);
  Tabulka->PresunPrvky(TableEditorsRow(Tabulka->sgTabulka->Model()));
  Synchronizuj();
}

// Sets the combos from the current row without writing to the grid.
void TLesniZjed2::Synchronizuj() {
  const TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  const auto ukaz = [&](TComboBoxV *Combo, int Sloupec) {
    // An empty cell, or a number that the current list does not have, leaves -1, so the combo
    // shows nothing instead of the choice of another row.
    int index = -1;
    if (!grid->Cells(Sloupec, r).isEmpty())
      for (int i = 0; i < Combo->count(); ++i)
        if (ComboObject(*Combo, i) == int(grid->Values(Sloupec, r)))
          index = i;
    // Set silently, so that showing a row is not taken for a change made by the user.
    SetComboIndexSilently(*Combo, index);
  };
  ukaz(cbSkupina, L::kSloupecSkupina);
  ukaz(cbDrevina, L::kSloupecDrevina);
}

// Writes the chosen group into the current row and, when the user chose it, makes the species fit.
void TLesniZjed2::cbSkupinaChanged(bool Uzivatel) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  const int g = cbSkupina->currentIndex();
  if (r < 1 || g < 0)
    return;
  grid->SetCells(L::kSloupecSkupina, r, cbSkupina->itemText(g));
  grid->SetValues(L::kSloupecSkupina, r, ComboObject(*cbSkupina, g));
  // Must follow the two writes above, because the check reads the group from the grid. If a row
  // with site class 5 gets group number 8, whose highest is 3, the class is corrected at once.
  KontrolaBonity(r);
  if (!Uzivatel)
    return;
  const std::vector<int> pocty = DrevinySkupin();
  // The first species of a group is the sum of the counts before it. For position 3 that is 7 + 6
  // + 1 = 14, and with 7 species the group covers positions 14 to 20.
  int prvni = 0;
  for (int i = 0; i < g && i < int(pocty.size()); ++i)
    prvni += pocty[size_t(i)];
  // A species that already belongs to the group is kept, so choosing the same group again does not
  // throw away the user's species.
  const int drevina = cbDrevina->currentIndex();
  if (g < int(pocty.size()) && drevina >= prvni && drevina < prvni + pocty[size_t(g)])
    return;
  SetComboIndexSilently(*cbDrevina, prvni);
  // Setting the index does not write to the grid, so the row gets the new species here; false
  // keeps it from choosing the group again.
  cbDrevinaChanged(false);
}

// The counterpart of cbSkupinaChanged: writes the species into the row and, for a user's choice,
// finds the group it belongs to.
void TLesniZjed2::cbDrevinaChanged(bool Uzivatel) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  const int d = cbDrevina->currentIndex();
  if (r < 1 || d < 0)
    return;
  grid->SetCells(L::kSloupecDrevina, r, cbDrevina->itemText(d));
  grid->SetValues(L::kSloupecDrevina, r, ComboObject(*cbDrevina, d));
  if (!Uzivatel)
    return;
  const std::vector<int> pocty = DrevinySkupin();
  // Runs through the group ends until one lies beyond the species. For position 14 the ends 7, 13
  // and 14 are passed over and 21 stops the search at group position 3.
  int konec = 0;
  for (int g = 0; g < int(pocty.size()); ++g) {
    konec += pocty[size_t(g)];
    if (d < konec) {
      SetComboIndexSilently(*cbSkupina, g);
      cbSkupinaChanged(false);
      return;
    }
  }
}

// A row without a group is skipped: its number would say nothing about the highest class, and a
// row still being filled in would be corrected too early.
void TLesniZjed2::KontrolaBonity(int Radek) {
  if (!Tabulka->sgTabulka->Cells(L::kSloupecSkupina, Radek).isEmpty())
    OpravBonituRadku(Tabulka, L::kSloupecSkupina, L::kSloupecBonita, Radek,
                     NejvyssiBonitaZjednodusene(int(Tabulka->sgTabulka->Values(L::kSloupecSkupina, Radek))));
}

void TLesniZjed2::btBSClick() { ZobrazPrevodBonit(Tabulka, L::kSloupecSkupina, L::kSloupecStari); }

TItemDescriptor TLesniZjed2::MakeDescriptor() {
  TDescriptorBuilder<TLesniZjed2> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLesniZjed2::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<TLesniZjed2>(d, L::Porost, &TLesniZjed2::Tabulka, VzorekPorostu);
  // Placed after the table in the load order, because both calls read the loaded rows. Without it
  // the combos would keep showing the row from before the load.
  const TStepGroup prvky = d.Handler([](TLesniZjed2 &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.Synchronizuj();
  });
  const TFieldRef kp = d.TextNumber(TKpBoxRozvrzeni::Kp, &TLesniZjed2::edKp);
  const TFieldRef uprava = d.TextNumber(TKpBoxRozvrzeni::Uprava, &TLesniZjed2::edKpUprava);
  const TFieldRef podil = d.TextNumber(L::Podil, &TLesniZjed2::edPodil);
  const TFieldRef popis = DescriptionField<TLesniZjed2>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                        &TLesniZjed2::PopisPolozky);
  d.LoadOrder({nazev, tabulka, prvky, kp, uprava, podil, popis});
  return d.ItemOfClass();
}
