/*
 * Builds the window of a forest stand valued by the simplified method, where each row takes its
 * price from the forest site type chosen in a combo. FormCreate ends in ZmenaVyhlasky, which fills
 * the combo for the decree in force and shows the type of the current row. A choice by mouse or by
 * typing goes through cbSLTChange to NastavCenu, which writes type and price into the row.
 * SynchronizujSLT goes the other way, from the row to the combo, and is needed after each refill
 * or load.
 */
#include "items/vegetation/uLesniZjed.h"

#include "items/frames/frChybejiciData.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uTypyLesa.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uDataPredpisuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using L = TLesniZjedRozvrzeni;

// The number of the type cell is its position in cbSLT, looked up by the text that SampleGridRow
// has put there. The combo must therefore be filled first; a text not in the list gives -1.
void VzorekPorostu(TLesniZjed &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetValues(L::kSloupecSLT, 1, w.cbSLT->findText(grid.Cells(L::kSloupecSLT, 1)));
}

} // namespace

TLesniZjed::TLesniZjed(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Lesní porost - zjednodušený způsob"), parent) {
  setObjectName(QStringLiteral("LesniZjed"));
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  ChybejiciData = new TChybejiciData;
  Tabulka = Vytvor<TTabulka>("Tabulka");
  cbSLT = new TComboBoxV(Tabulka);
  cbSLT->setObjectName(QStringLiteral("cbSLT"));
  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(ChybejiciData);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Popis", 190},
                                {"Věk\nporostu", 60},
                                {"Obmýtí", 60},
                                {"SLT", 60},
                                {"Kč/m2", 60},
                                {"Výměra porostu", 100}});
  Tabulka->Kontrolni = L::kSloupecVek;
  Tabulka->PridejVyraz(L::kSloupecVek, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecObmyti, QStringLiteral("80"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  // Restores the combo from the row. The user's own choice arrives by the activated signal below,
  // which Qt does not emit when code sets the index, so showing a row never writes a price.
  cbSLT->OnChanged = [this](QObject *) { SynchronizujSLT(); };
  cbSLT->OnKeyPress = [this](QObject *, QChar &Key) { cbSLTKeyPress(Key); };
  Tabulka->PridejPrvek(L::kSloupecSLT, cbSLT, false, nullptr);
  connect(cbSLT, &QComboBox::activated, this, Akce([this] { cbSLTChange(); }));
}

// ZmenaVyhlasky comes last and is more than a refresh: it gives the type combo its first entries,
// as the constructor leaves it empty.
void TLesniZjed::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kForestStandSimplifiedKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  ZmenaVyhlasky();
}

// Old notices of missing data are cleared before the new load, so that those of the previous
// decree do not stay on show. The fill runs inside Nacti, which lets ChybejiciData deal with data
// that cannot be had.
void TLesniZjed::ZmenaVyhlasky() {
  ChybejiciData->Vymaz();
  ChybejiciData->Nacti([this] { FillForestSiteTypeCombo(*cbSLT); });
  Tabulka->PresunPrvky(TableEditorsRow(Tabulka->sgTabulka->Model()));
  // Refilling the combo loses its selection, so the type of the current row is shown again once
  // the list is complete.
  SynchronizujSLT();
}

void TLesniZjed::SynchronizujSLT() { UkazTypLesa(*cbSLT, *Tabulka->sgTabulka, L::kSloupecSLT); }

// The row is passed in rather than read from the grid, so the caller must make sure that it is a
// data row, 1 or higher.
void TLesniZjed::NastavCenu(int AR) { NastavTypLesa(*cbSLT, *Tabulka->sgTabulka, L::kSloupecSLT, L::kSloupecCena, AR); }

// Row 0 holds the headings. Without the test, a choice made with no data row current would
// overwrite them with a type and a price.
void TLesniZjed::cbSLTChange() {
  if (Tabulka->sgTabulka->Row() >= 1)
    NastavCenu(Tabulka->sgTabulka->Row());
}

// SLTStr belongs to the window because a search runs over several key presses. A type found this
// way is selected by code, which sends no activated signal, so cbSLTChange is handed over to write
// the price.
void TLesniZjed::cbSLTKeyPress(QChar Key) {
  HledejTypLesa(SLTStr, Key, *cbSLT, [this] { cbSLTChange(); });
}

TItemDescriptor TLesniZjed::MakeDescriptor() {
  TDescriptorBuilder<TLesniZjed> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLesniZjed::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<TLesniZjed>(d, L::Porost, &TLesniZjed::Tabulka, VzorekPorostu);
  // The load changes the grid but not the combo, which would go on showing the type from before.
  // The step follows the table so that it reads the new rows.
  const TStepGroup prvky = d.Handler([](TLesniZjed &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.SynchronizujSLT();
  });
  const TFieldRef podil = d.TextNumber(L::Podil, &TLesniZjed::edPodil);
  const TFieldRef popis = DescriptionField<TLesniZjed>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                       &TLesniZjed::PopisPolozky);
  d.LoadOrder({nazev, tabulka, prvky, podil, popis});
  return d.ItemOfClass();
}
