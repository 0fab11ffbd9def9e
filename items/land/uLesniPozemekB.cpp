/*
 * Builds the forest land window and ties its fields to the stored item. The constructor makes the
 * parcel page and hands the stand combo to the table frame as a cell editor, FormCreate then gives
 * the window its starting values, and MakeDescriptor says how the fields are saved, loaded and
 * sampled.
 */
#include "items/land/uLesniPozemekB.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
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
#include <QVBoxLayout>

namespace {

// Cells of this grid carry a text and a value, so both are set: 1 is the zero-based place of
// "listnaté" in the list of NaplnDruhyPorostu. The total is taken last so that it counts the
// sampled row.
void VzorekPozemku(TLesniPozemekB &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetCells(TLesniPozemekB::L::kSloupecPorost, 1, QStringLiteral("listnaté"));
  grid.SetValues(TLesniPozemekB::L::kSloupecPorost, 1, 1);
  grid.SetCells(TLesniPozemekB::L::kSloupecBonita, 1, QStringLiteral("3"));
  grid.SetValues(TLesniPozemekB::L::kSloupecBonita, 1, 3);
  w.Tabulka->ZjistiCelkem();
}

} // namespace

// Clearing first keeps a repeated call from doubling the lines. Both lists hold the conifers at
// index 0 and the broadleaves at 1, so an index means the same kind in either wording; keep the
// two in step.
void NaplnDruhyPorostu(QComboBox *Combo, bool Pozemek) {
  Combo->clear();
  Combo->addItems(Pozemek ? QStringList{QStringLiteral("jehličnaté"), QStringLiteral("listnaté")}
                          : QStringList{QStringLiteral("jehličnatý"), QStringLiteral("listnatý")});
}

TLesniPozemekB::TLesniPozemekB(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Lesní pozemek"), parent) {
  setObjectName(QStringLiteral("LesniPozemekB"));
  resize(640, 480);

  // The order here must match that of the tuple from StrankaParcel. The members have no initial
  // values, and Tabulka must be set before it becomes the combo's parent below.
  std::tie(GroupBox1, edNazev, Tabulka, GroupBoxx, laPodil, edPodil) = StrankaParcel(tsData);
  cbTyp = new TComboBoxV(Tabulka);
  cbTyp->setObjectName(QStringLiteral("cbTyp"));
  NaplnDruhyPorostu(cbTyp, true);

  NastavMrizkuParcel(
      *Tabulka,
      {{"Pol.\nčíslo", 40}, {"Popis", 250}, {"Lesní porosty", 100}, {"Bonitní\nstupeň", 70}, {"Výměra pozemku", 120}},
      TPrvniSloupec::CisloParcely);
  Tabulka->Kontrolni = L::kSloupecPorost;
  Tabulka->PridejVyraz(L::kSloupecBonita, QStringLiteral("1"), 1, 9, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecPorost, cbTyp, false, nullptr);
}

void TLesniPozemekB::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOldForestLandKind);
  // Row 0 holds the headings, so the editors start on the first parcel.
  Tabulka->PresunPrvky(1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

TItemDescriptor TLesniPozemekB::MakeDescriptor() {
  TDescriptorBuilder<TLesniPozemekB> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLesniPozemekB::edNazev, {.CopyName = true});
  // The closing true moves the editors to the current row as soon as the grid is read, since no
  // later load step here does it.
  const TFieldRef pozemky = MrizkaParcel<TLesniPozemekB>(d, L::Pozemky, &TLesniPozemekB::Tabulka, VzorekPozemku, true);
  const TFieldRef podil = d.TextNumber(L::Podil, &TLesniPozemekB::edPodil);
  const TFieldRef popis = DescriptionField<TLesniPozemekB>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                           &TLesniPozemekB::PopisPolozky);
  d.LoadOrder({nazev, pozemky, podil, popis});
  return d.ItemOfClass();
}
