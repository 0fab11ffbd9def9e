/*
 * Shows a forest stand as a grid with one row per species, between the item's name and its
 * ownership share. TRadkyDrevin looks after the species columns, while the percent button opens
 * the adjustments of the current row and puts their result into the adjustment column. Those
 * adjustments are kept apart from the grid, so inserting and removing rows must clear them as
 * well. After a load the grid comes first, then the editors and lists that depend on it.
 */
#include "items/vegetation/uLes1.h"

#include "decree/annex/uUpravyLesu.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using L = TLes1Rozvrzeni;

// Names the set of adjustments for both the dialog and the clearing; the two must use the same
// one, or removed rows would leave their adjustments behind.
constexpr int kSada = L::Upravy.Ident;

// A row as the window writes it: the lists' texts with their places.
void VzorekPorostu(TLes1 &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  // Has to run before the cells below, which replace the general sample with list texts and their
  // positions.
  SampleGridRow(grid);
  grid.SetCells(L::kSloupecSkupina, 1, QStringLiteral("buk"));
  grid.SetValues(L::kSloupecSkupina, 1, 5);
  grid.SetCells(L::kSloupecDrevina, 1, QStringLiteral("habr obecný"));
  grid.SetValues(L::kSloupecDrevina, 1, 24);
  grid.SetCells(L::kSloupecBonita, 1, QStringLiteral("3"));
  grid.SetValues(L::kSloupecBonita, 1, 3);
}

} // namespace

TLes1::TLes1(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Lesní porost na lesním pozemku"), parent) {
  setObjectName(QStringLiteral("Les1"));
  resize(760, 560);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  btUpravy = new QPushButton(QStringLiteral("%"), Tabulka);
  btUpravy->setObjectName(QStringLiteral("btUpravy"));
  btUpravy->setFixedWidth(22);

  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);

  // Adding the group boxes to this layout gives them tsData as their parent, which then owns them.
  // The stretch of 1 lets the grid alone take the spare height.
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 36},
                                {"Skupina\ndřeviny", 70},
                                {"Dřevina", 100},
                                {"Stáří", 42},
                                {"Bonitní\nstupeň", 54},
                                {"Zakme-\nnění", 48},
                                {"Obmýtí", 50},
                                {"Úprava\n[%]", 52},
                                {"Výměra\n[m2]", 60},
                                {"Podíl v po-\nrostu [%]", 72}});
  Tabulka->Kontrolni = L::kSloupecSkupina;
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecZakmeneni, QStringLiteral("1"), 0, 2, 2);
  Tabulka->PridejVyraz(L::kSloupecObmyti, QStringLiteral("80"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecPodil, QStringLiteral("100"), 0, 100, 2);
  Dreviny = new TRadkyDrevin(Tabulka, L::kSloupecSkupina, L::kSloupecStari, L::kSloupecBonita, L::kSloupecBonita);
  Tabulka->PridejPrvek(L::kSloupecUprava, btUpravy, false, nullptr);
  // A change of the table checks the site classes of all rows again, not just the current one.
  Tabulka->OnZmenaTabulky = [this](QObject *) { Dreviny->KontrolaBonitVsech(); };
  // SmazUpravy works on the current row, so the moment matters: after an insertion the new row
  // starts without adjustments, and before a removal the row is still there to be cleared.
  // Clearing after the removal would hit whichever row became current.
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravy(); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravy(); };
  connect(btUpravy, &QPushButton::clicked, this, Akce([this] { btUpravyClick(); }));
}

void TLes1::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kForestStandKind);
  // The share is entered as an expression, so the whole ownership reads as a fraction.
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Places the list boxes and the percent button on the starting row; without it they would stay
  // where they were created.
  Tabulka->PresunPrvky(TableEditorsRow(Tabulka->sgTabulka->Model()));
}

void TLes1::SmazUpravy() { SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada); }

void TLes1::btUpravyClick() {
  const TStringGridV *grid = Tabulka->sgTabulka;
  TPoleUpravy radky;
  // The rows offered depend on the whole part of the site class, so 3.7 is treated as 3. Row 0 is
  // the heading, hence at least row 1 is read.
  BuildForestAdjustmentRows(int(std::trunc(grid->Values(L::kSloupecBonita, std::max(grid->Row(), 1)))), radky);
  // The base rows just built are merged with the row's own set here, and the result goes to the
  // adjustment column.
  UpravyAktualnihoRadku(*this, *Tabulka, L::kSloupecUprava, kSada, radky);
}

TItemDescriptor TLes1::MakeDescriptor() {
  TDescriptorBuilder<TLes1> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLes1::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<TLes1>(d, L::Porost, &TLes1::Tabulka, VzorekPorostu);
  // Both calls read the rows of the grid, so this step makes sense only once the table is loaded;
  // LoadOrder below puts it right after.
  const TStepGroup prvky = d.Handler([](TLes1 &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.Dreviny->Synchronizuj();
  });
  const TFieldRef podil = d.TextNumber(L::Podil, &TLes1::edPodil);
  const TFieldRef popis =
      DescriptionField<TLes1>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TLes1::PopisPolozky);
  // No widget of the window holds the adjustments; the dialog maintains them, which is why they
  // have no place in the load order.
  d.KeptByDialog(L::Upravy);
  d.LoadOrder({nazev, tabulka, prvky, podil, popis});
  return d.ItemOfClass();
}
