/*
 * Shows hop gardens as rows of a grid and adapts its columns and the list of planting materials to
 * the rules in force for the current section. The constructor defines columns for both layouts at
 * once; ZmenaVyhlasky then chooses between them by width and protection. Whenever the layout
 * changes or a table is loaded, the editors lying over the grid have to be moved to their row
 * again.
 */
#include "items/vegetation/uChmelova.h"

#include "decree/annex/uUpravyVysadeb.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uVysadby.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uVysadbyWidgets.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

using L = TChmelovaRozvrzeni;

constexpr int kSirkaStari = 80;

void VzorekChmelnice(TChmelova &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  // The general sample fills the row first; the planting cell is then overwritten with a real list
  // text and its matching position.
  SampleGridRow(grid);
  TStringList sadba;
  FillHopPlantingItems(sadba);
  grid.SetCells(L::kSloupecVysadba, 1, sadba.Strings(1));
  grid.SetValues(L::kSloupecVysadba, 1, 1);
}

} // namespace

TChmelova::TChmelova(QWidget *parent)
    : TOknoVysadby(QStringLiteral("Chmelová réva"), kHopsKind, L::kSloupecUprava, parent) {
  setObjectName(QStringLiteral("Chmelova"));
  cbVysadba = new QComboBox(Tabulka);
  cbVysadba->setObjectName(QStringLiteral("cbVysadba"));
  cbVysadba->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Výsadba", 250},
                                {"Stáří\nporostu", kSirkaStari},
                                {"Stáří\nzařízení", kSirkaStari},
                                {"Úprava\n[%]", 60},
                                {"Výměra\nchmelnice [m2]", 110}});
  Tabulka->Kontrolni = L::kSloupecVysadba;
  Tabulka->PridejVyraz(L::kSloupecStariPorostu, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecStariZarizeni, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecVysadba, cbVysadba, false, nullptr);
  // activated fires only on the user's choice, so refilling the list in ZmenaVyhlasky writes
  // nothing into the current row.
  connect(cbVysadba, &QComboBox::activated, this, [this] { Tabulka->ComboChange(cbVysadba); });
}

void TChmelova::RadkyUprav(TPoleUpravy &Radky) const { BuildHopFieldReductionRows(Radky); }

void TChmelova::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  ZobrazKp(false, false);
  {
    const QSignalBlocker blocker(cbVysadba);
    FillHopPlantingItems(*cbVysadba);
  }
  // True only for a decree earlier than 173/2000 and outside the principles regime. Both ages then
  // have a column of 80 and the adjustment gets -1; otherwise the stand's age widens to 110, the
  // installation's age gets -1 and the adjustment 60.
  const bool stare =
      !IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeEarlierThan(CurrentSection(), kDecree173of2000);
  grid->SetColWidths(L::kSloupecStariPorostu, stare ? kSirkaStari : 110);
  grid->SetColWidths(L::kSloupecStariZarizeni, stare ? kSirkaStari : -1);
  grid->SetColWidths(L::kSloupecUprava, stare ? -1 : 60);
  // Protects the column that has just been given the width -1: 4 is the adjustment, 3 the age of
  // the installation.
  grid->SetProtect({stare ? QStringLiteral("4,") : QStringLiteral("3,")});
  // Has to come after the widths, as the editors are placed by the columns.
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
}

TItemDescriptor TChmelova::MakeDescriptor() {
  return MakeDescriptorOf<TChmelova>(L::Tabulka, VzorekChmelnice, [](TChmelova &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
  });
}
