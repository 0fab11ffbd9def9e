/*
 * Keeps the group, species and site class of a forest stand row consistent in a grid that several
 * editors share. A choice in either combo is written to the current row as text and list index,
 * then the other combo is brought into line, and the site class is cut to the range of the group.
 * The two change handlers call each other with Uzivatel false, which ends the exchange after one
 * step. The free functions do the correcting and open the conversion dialog for a given table.
 */
#include "items/vegetation/uRadkyDrevin.h"

#include "items/framework/uTabulka.h"
#include "items/vegetation/fmBS.h"
#include "items/vegetation/uSeznamyDrevin.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QPushButton>

#include <cmath>

// The table is the QObject parent, so this helper and its editors are destroyed with it. The
// species column is taken to be the one right after SloupecSkupina.
TRadkyDrevin::TRadkyDrevin(TTabulka *Tabulka, int SloupecSkupina, int SloupecStari, int SloupecBonita, int SloupecBS)
    : QObject(Tabulka), FTabulka(Tabulka), FSkupina(SloupecSkupina), FStari(SloupecStari), FBonita(SloupecBonita) {
  cbSkupina = new TComboBoxV(Tabulka);
  cbSkupina->setObjectName(QStringLiteral("cbSkupina"));
  // Entries are added in number order, so a combo's index is the group or species number stored in
  // the grid.
  for (int g = 0; g < kPocetSkupinDrevin; ++g)
    cbSkupina->addItem(QString::fromUtf8(NazevSkupinyDrevin(g)));
  cbDrevina = new TComboBoxV(Tabulka);
  cbDrevina->setObjectName(QStringLiteral("cbDrevina"));
  for (int d = 0; d < kPocetDrevin; ++d)
    cbDrevina->addItem(QString::fromUtf8(NazevDreviny(d)));
  btBS = new QPushButton(QStringLiteral("..."), Tabulka);
  btBS->setObjectName(QStringLiteral("btBS"));
  btBS->setFixedWidth(22);

  // Placing the editors on a row only shows its cells; a choice changes them.
  cbSkupina->OnChanged = [this](QObject *) { Synchronizuj(); };
  cbDrevina->OnChanged = [this](QObject *) { Synchronizuj(); };
  Tabulka->PridejPrvek(FSkupina, cbSkupina, false, nullptr);
  Tabulka->PridejPrvek(FSkupina + 1, cbDrevina, false, nullptr);
  Tabulka->PridejPrvek(SloupecBS, btBS, false, nullptr);
  connect(cbSkupina, &QComboBox::activated, this, [this] { cbSkupinaChanged(true); });
  connect(cbDrevina, &QComboBox::activated, this, [this] { cbDrevinaChanged(true); });
  connect(btBS, &QPushButton::clicked, this, [this] { btBSClick(); });
}

void TRadkyDrevin::Synchronizuj() {
  const TStringGridV *grid = FTabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  const auto ukaz = [&](TComboBoxV *Combo, int Sloupec) {
    // An empty cell shows no choice; its numeric value alone could pass for entry 0.
    SetComboIndexSilently(*Combo, grid->Cells(Sloupec, r).isEmpty() ? -1 : int(grid->Values(Sloupec, r)));
  };
  ukaz(cbSkupina, FSkupina);
  ukaz(cbDrevina, FSkupina + 1);
}

void TRadkyDrevin::cbSkupinaChanged(bool Uzivatel) {
  TStringGridV *grid = FTabulka->sgTabulka;
  const int r = grid->Row();
  const int g = cbSkupina->currentIndex();
  if (r < 1 || g < 0)
    return;
  grid->SetCells(FSkupina, r, cbSkupina->itemText(g));
  grid->SetValues(FSkupina, r, g);
  KontrolaBonity(r);
  if (!Uzivatel)
    return;
  const int drevina = cbDrevina->currentIndex();
  const int prvni = PrvniDrevinaSkupiny(g);
  // The species of a group are numbered in one unbroken run. If a group started at 5 and had 3
  // species, 5 to 7 would be kept and 8 replaced by 5.
  if (drevina >= prvni && drevina < prvni + PocetDrevinSkupiny(g))
    return;
  SetComboIndexSilently(*cbDrevina, prvni);
  cbDrevinaChanged(false);
}

void TRadkyDrevin::cbDrevinaChanged(bool Uzivatel) {
  TStringGridV *grid = FTabulka->sgTabulka;
  const int r = grid->Row();
  const int d = cbDrevina->currentIndex();
  if (r < 1 || d < 0)
    return;
  grid->SetCells(FSkupina + 1, r, cbDrevina->itemText(d));
  grid->SetValues(FSkupina + 1, r, d);
  if (!Uzivatel)
    return;
  SetComboIndexSilently(*cbSkupina, SkupinaDreviny(d));
  // The group's handler also checks the site class, so a change of species is covered by it.
  cbSkupinaChanged(false);
}

void OpravBonituRadku(TTabulka *Tabulka, int SloupecSkupina, int SloupecBonita, int Radek, int Nejvyssi) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const double bonita = grid->Values(SloupecBonita, Radek);
  // With a highest class of 9, 12 becomes 9, 0 becomes 1 and 5.5 stays. The small tolerance keeps
  // a rounding error above the limit from counting as a breach.
  const double nova = bonita - Nejvyssi > 1e-6 ? Nejvyssi : bonita < 1 ? 1 : bonita;
  if (nova == bonita)
    return;
  grid->SetCells(SloupecBonita, Radek, QString::number(int(nova)));
  grid->SetValues(SloupecBonita, Radek, nova);
  // Redrawn before the modal message, so the grid behind it already shows the new class.
  grid->Repaint();
  // Corrected without a word, the valuer would not see that the stand is
  // priced with another site class than the one entered.
  ShowMessageDlg(QStringLiteral("Skupina dřevin \"") + grid->Cells(SloupecSkupina, Radek) +
                     QStringLiteral("\" má bonitní stupně 1 až %1, bonitní stupeň řádku %2 byl opraven z %3 na %4.")
                         .arg(Nejvyssi)
                         .arg(Radek)
                         .arg(QString::number(bonita))
                         .arg(int(nova)),
                 mtInformation, MsgButtons({mbOK}));
}

void ZobrazPrevodBonit(TTabulka *Tabulka, int SloupecSkupina, int SloupecStari) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->setFocus();
  // Falls back to the first data row when the current row is the header or none.
  const int r = std::max(grid->Row(), 1);
  TBS &dialog = TBS::Instance();
  dialog.NastavHodnoty(grid->Cells(SloupecSkupina, r), int(std::trunc(grid->Values(SloupecStari, r))));
  dialog.cbAVB->setFocus();
  dialog.exec();
}

void TRadkyDrevin::KontrolaBonity(int Radek) {
  const TStringGridV *grid = FTabulka->sgTabulka;
  if (grid->Cells(FSkupina, Radek).isEmpty())
    return;
  const double g = grid->Values(FSkupina, Radek);
  // Checked before the number is used to look up the group's highest class.
  if (g < 0 || g >= kPocetSkupinDrevin)
    return;
  OpravBonituRadku(FTabulka, FSkupina, FBonita, Radek, NejvyssiBonitaSkupiny(int(g)));
}

void TRadkyDrevin::KontrolaBonitVsech() {
  const TStringGridV *grid = FTabulka->sgTabulka;
  // Row 0 is the header. Each corrected row brings its own message.
  for (int r = 1; r < grid->RowCount(); ++r)
    KontrolaBonity(r);
}

void TRadkyDrevin::btBSClick() { ZobrazPrevodBonit(FTabulka, FSkupina, FStari); }
