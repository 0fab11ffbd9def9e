/*
 * Builds the window of a forest stand under the oldest decrees, a table of stands in which the
 * kind is picked from a combo and the adjustment comes from a dialog behind the "%" button. The
 * constructor wires the table, and FormCreate sets the starting values. The reasons behind an
 * adjustment are stored under the ident of L::Upravy, apart from the grid cells, so SmazUpravy
 * must run whenever rows are inserted or removed. The dialog and the deletion both act on the
 * current row of Tabulka.
 */
#include "items/vegetation/uLesniPorost.h"

#include "decree/annex/uUpravyLesu.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uLesniPozemekB.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using L = TLesniPorostBRozvrzeni;

// The kind, site class and adjustment get text and number alike, for example "-5" with -5, because
// the model holds the two separately.
void VzorekPorostu(TLesniPorost &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetCells(L::kSloupecDruh, 1, QStringLiteral("listnatý"));
  grid.SetValues(L::kSloupecDruh, 1, 1);
  grid.SetCells(L::kSloupecBonita, 1, QStringLiteral("4"));
  grid.SetValues(L::kSloupecBonita, 1, 4);
  grid.SetCells(L::kSloupecUprava, 1, QStringLiteral("-5"));
  grid.SetValues(L::kSloupecUprava, 1, -5);
  // The cells were written straight into the model, so the total is worked out here, after the
  // last of them.
  w.Tabulka->ZjistiCelkem();
}

} // namespace

TLesniPorost::TLesniPorost(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Lesní porost"), parent) {
  setObjectName(QStringLiteral("LesniPorost"));
  resize(680, 480);

  // The tuple is unpacked by position, so the order of the members must match what StrankaParcel
  // returns. Two neighbours of the same type could be swapped without a compile error.
  std::tie(GroupBox1, edNazev, Tabulka, GroupBoxx, laPodil, edPodil) = StrankaParcel(tsData);
  // The combo and the button are children of the table because they are placed over its cells;
  // PridejPrvek below binds each to its column.
  cbDruh = new TComboBoxV(Tabulka);
  cbDruh->setObjectName(QStringLiteral("cbDruh"));
  NaplnDruhyPorostu(cbDruh, false);
  btUpravy = new QPushButton(QStringLiteral("%"), Tabulka);
  btUpravy->setObjectName(QStringLiteral("btUpravy"));
  btUpravy->setFixedWidth(22);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Porost", 100},
                                {"Stáří\nporostu", 60},
                                {"Bonitní\nstupeň", 60},
                                {"Zakmenění", 76},
                                {"Úprava\n[%]", 70},
                                {"Výměra\nporostu [m2]", 110}});
  Tabulka->Kontrolni = L::kSloupecDruh;
  Tabulka->SetSloupecCelkem(L::kSloupecVymera);
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("5"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 1, 9, 2);
  Tabulka->PridejVyraz(L::kSloupecZakmeneni, QStringLiteral("1.00"), 0, 2, 2);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -50, 10, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecDruh, cbDruh, false, nullptr);
  Tabulka->PridejPrvek(L::kSloupecUprava, btUpravy, false, nullptr);
  // The two moments differ on purpose, as SmazUpravy knows only the current row. On removal it
  // must run while the doomed row is still current; afterwards it would hit the reasons of another
  // row. On insertion it runs once the row is there, so that the new row starts without reasons.
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravy(); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravy(); };
  connect(btUpravy, &QPushButton::clicked, this, Akce([this] { btUpravyClick(); }));
}

// The kinds were already filled in by the constructor and this class has no ZmenaVyhlasky of its
// own, so no decree step is needed here. The editors go to row 1, the first below the headings.
void TLesniPorost::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOldForestStandKind);
  Tabulka->PresunPrvky(1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

// Uses the same ident as btUpravyClick, which is what makes the deletion reach the reasons that
// the dialog stored. Change the ident in both or in neither.
void TLesniPorost::SmazUpravy() { SmazUpravyAktualnihoRadku(*this, *Tabulka, L::Upravy.Ident); }

// The list of possible adjustments is built anew for each click and lives only for the call; what
// is chosen goes into the adjustment column and under the ident.
void TLesniPorost::btUpravyClick() {
  TPoleUpravy radky;
  BuildForestStandAdjustmentRows(radky);
  UpravyAktualnihoRadku(*this, *Tabulka, L::kSloupecUprava, L::Upravy.Ident, radky);
}

TItemDescriptor TLesniPorost::MakeDescriptor() {
  TDescriptorBuilder<TLesniPorost> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLesniPorost::edNazev, {.CopyName = true});
  const TFieldRef porost = MrizkaParcel<TLesniPorost>(d, L::Porost, &TLesniPorost::Tabulka, VzorekPorostu, true);
  const TFieldRef podil = d.TextNumber(L::Podil, &TLesniPorost::edPodil);
  const TFieldRef popis = DescriptionField<TLesniPorost>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                         &TLesniPorost::PopisPolozky);
  // The reasons are declared to the descriptor but are left out of the load order, since the
  // dialog reads and writes them itself.
  d.KeptByDialog(L::Upravy);
  d.LoadOrder({nazev, porost, podil, popis});
  return d.ItemOfClass();
}
