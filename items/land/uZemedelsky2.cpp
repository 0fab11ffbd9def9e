/*
 * Builds the window that prices parcels from the municipality's building-land base price, and
 * describes how its contents are stored. A new grid row takes its price from the current section
 * and territory, and the text that explains the price is kept in PoleVypocty under the row's id,
 * not its position. The two cell buttons replace the price or the coefficient of the current row
 * through a picking dialog. The decree of the section decides whether the coefficient column is
 * shown and editable, so ZmenaVyhlasky runs once at creation and has to run again when the decree
 * changes.
 */
#include "items/land/uZemedelsky2.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleBunek.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using L = TZemedelsky2Rozvrzeni;

} // namespace

TZemedelsky2::TZemedelsky2(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Zemědělský pozemek"), parent) {
  setObjectName(QStringLiteral("Zemedelsky2"));
  resize(632, 560);
  PoleVypocty.resize(200);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  // Both buttons are children of the table frame because they are laid over its cells; PridejPrvek
  // below ties each one to its column.
  btCena = new QPushButton(QStringLiteral("..."), Tabulka);
  btPoloha = new QPushButton(QStringLiteral("..."), Tabulka);
  for (QPushButton *button : {btCena, btPoloha})
    button->setFixedWidth(22);

  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(
      *Tabulka,
      {{"Pol.\nčíslo", 40}, {"Popis", 299}, {"ZC\n[Kč/m2]", 70}, {"Koeficient", 70}, {"Výměra pozemku\n[m2]", 110}},
      TPrvniSloupec::CisloParcely);
  Tabulka->Kontrolni = L::kSloupecCena;
  Tabulka->SetSloupecCelkem(L::kSloupecVymera);
  Tabulka->PridejVyraz(L::kSloupecCena, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecKoeficient, QStringLiteral("0.06"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecCena, btCena, false, nullptr);
  Tabulka->PridejPrvek(L::kSloupecKoeficient, btPoloha, false, nullptr);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  // SmazUpravy finds the note through the grid's current row. Removal therefore has to clear it
  // beforehand, while the row and its id still exist, whereas insertion clears it once the grid
  // has its new row.
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravy(); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravy(); };

  connect(btCena, &QPushButton::clicked, this, Akce([this] { btCenaClick(); }));
  connect(btPoloha, &QPushButton::clicked, this, Akce([this] { btPolohaClick(); }));
}

void TZemedelsky2::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kUncultivatedLandKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Called explicitly so that the column widths and the protection already fit the decree when the
  // window first appears.
  ZmenaVyhlasky();
}

void TZemedelsky2::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  // From 364/2010 on the decree fixes the coefficient; the column keeps its values.
  const bool koeficient = IsDecreeEarlierThan(CurrentSection(), kDecree364of2010);
  // The description column takes over the room of the coefficient: 299 + 70 is 369, and the
  // widened column gets 370, so the grid stays about as wide as before.
  grid->SetColWidths(L::kSloupecPopis, koeficient ? 299 : 370);
  grid->SetColWidths(L::kSloupecKoeficient, koeficient ? 70 : -1);
  // The protection list names the column by its number followed by a comma. An empty list lifts
  // the protection again when the user goes back to an earlier decree.
  grid->SetProtect(koeficient ? QStringList() : QStringList{QString::number(L::kSloupecKoeficient) + QLatin1Char(',')});
  // The cell buttons do not follow the columns by themselves, so they are placed anew after the
  // widths have changed.
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
}

void TZemedelsky2::InicializaceRadku(int AR) {
  double cena = 0;
  QString text;
  // The call returns its result through the last two arguments: the price for the cell and the
  // text saying how it was reached.
  BuildingPlotBasePriceByPopulation(CurrentSection(), CurrentTerritoryHasReducedPriceFlag(),
                                    CurrentSection().ZCZObyvatel, CurrentSection().PocetObyvatel,
                                    CurrentSection().ZCStavebnich, CurrentSection().ZCKoeficient,
                                    CurrentSection().ZCPismeno, cena, text);
  SetGridNumber(Tabulka->sgTabulka, 2, L::kSloupecCena, AR, cena);
  const int id = Tabulka->sgTabulka->GetRowID(AR);
  // Without a valid id there is no slot for the note; the price already written to the grid stays.
  if (id < 0)
    return;
  // The array only grows here. It starts with 200 slots for ids 0 to 199, so a row with id 200
  // extends it to 201.
  if (PoleVypocty.size() <= id)
    PoleVypocty.resize(id + 1);
  PoleVypocty[id] = TPoznamka{text, cena};
}

// Resets the note of the current row to an empty one, so that a row using the same id later does
// not show a stale explanation. Ids outside the array are ignored, as they have no note.
void TZemedelsky2::SmazUpravy() {
  const int id = Tabulka->sgTabulka->GetRowID(Tabulka->sgTabulka->Row());
  if (id >= 0 && id < PoleVypocty.size())
    PoleVypocty[id] = TPoznamka();
}

// PoleVypocty goes along with the grid because the price and its explanation belong together and
// are stored together.
void TZemedelsky2::btCenaClick() { PickBuildingLandPrice(Tabulka->sgTabulka, L::kSloupecCena, PoleVypocty); }

void TZemedelsky2::btPolohaClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  bool lze = true;
  // Asks the grid whether the cell being edited may be left. If its content is refused, lze comes
  // back false and the picker does not open over an unfinished entry.
  Tabulka->sgTabulkaSelectCell(grid, -1, -1, lze);
  if (!lze)
    return;
  TPoleUpravy radky;
  BuildFarmLandLocationCoefficientRows(radky);
  double koeficient = 0;
  // The coefficient is written only when the picker confirms a choice, so cancelling leaves the
  // cell as it was.
  if (PickAdjustment(radky, zuKoeficienty, QStringLiteral("Koeficient umístění"), koeficient))
    SetGridNumber(grid, 2, L::kSloupecKoeficient, grid->Row(), koeficient);
}

TItemDescriptor TZemedelsky2::MakeDescriptor() {
  TDescriptorBuilder<TZemedelsky2> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TZemedelsky2::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel(d, L::Pozemky, &TZemedelsky2::Tabulka);
  const TFieldRef vypocty =
      DuvodyRadku(d, L::Vypocty, L::kSloupecVypoctu, &TZemedelsky2::Tabulka, &TZemedelsky2::PoleVypocty);
  const TStepGroup prvky = PrvkyNaRadek(d, &TZemedelsky2::Tabulka);
  const TFieldRef podil = d.TextNumber(L::Podil, &TZemedelsky2::edPodil);
  const TFieldRef popis = DescriptionField<TZemedelsky2>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                         &TZemedelsky2::PopisPolozky);
  // The table comes before the notes and the cell buttons, since both refer to rows that must
  // exist by then.
  d.LoadOrder({nazev, tabulka, vypocty, prvky, podil, popis});
  return d.ItemOfClass();
}
