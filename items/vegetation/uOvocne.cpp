/*
 * Sets up the grid of fruit trees and shrubs on top of the generic species window: its columns,
 * its lists of species and shapes, and the unit of each row. The species number is the thread
 * between them, since the list index goes to the shape list and to Jednotka, where its meaning
 * depends on the decree in force. A change of decree shows or hides the planting column and then
 * puts the row editors back over their cells.
 */
#include "items/vegetation/uOvocne.h"

#include "decree/annex/uUpravyVysadeb.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uVysadbyWidgets.h"

namespace {

using L = TOvocneRozvrzeni;
// The base window has its own numbers for these four columns, so a layout that drifts from them
// stops the build here.
static_assert(int(L::kSloupecVysadba) == TOknoDruhu::kSloupecVysadba &&
              int(L::kSloupecDruh) == TOknoDruhu::kSloupecDruh && int(L::kSloupecTvar) == TOknoDruhu::kSloupecTvar &&
              int(L::kSloupecJednotka) == TOknoDruhu::kSloupecJednotka);

// A garden apple tree, half-stemmed, in the first row.
void VzorekVysadby(TOvocne &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  const struct {
    int Sloupec;
    const char *Text;
    double Hodnota;
  } bunky[] = {
      {L::kSloupecVysadba, "zahrádkářská", 1},
      {L::kSloupecDruh, "jabloň", 0},
      {L::kSloupecTvar, "polokmen", 1},
  };
  for (const auto &b : bunky) {
    grid.SetCells(b.Sloupec, 1, QString::fromUtf8(b.Text));
    grid.SetValues(b.Sloupec, 1, b.Hodnota);
  }
  // Species 0 without intensive planting is in none of the m2 lists, so the sample unit is "ks"
  // under any decree.
  grid.SetCells(L::kSloupecJednotka, 1, w.Jednotka(0, false));
}

} // namespace

TOvocne::TOvocne(QWidget *parent) : TOknoDruhu(QStringLiteral("Ovocné dřeviny"), kFruitTreesKind, parent) {
  setObjectName(QStringLiteral("Ovocne"));
  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Výsadba", 98},
                                {"Druh dřeviny", 110},
                                {"Tvar dřeviny", 132},
                                {"Stáří", 45},
                                {"Úprava\n[%]", 60},
                                {"Počet\nm.j.", 50},
                                {"Měrné\njednotky", 55}});
  PridejVyrazy();
}

void TOvocne::RadkyUprav(TPoleUpravy &Radky) const { BuildOrchardReductionRows(Radky); }

void TOvocne::NaplnSeznamDruhu(QComboBox &Combo, bool Intenzivni) const {
  FillFruitTreeSpeciesItems(Combo, Intenzivni);
}

void TOvocne::NaplnSeznamTvaru(QComboBox &Combo, int Druh, bool Intenzivni) const {
  // The list index starts at 0 and the shape list expects species from 1, so the first species,
  // index 0, is passed as 1.
  FillFruitTreeShapeItems(Combo, Druh + 1, Intenzivni);
}

// Raspberries and blackberries, and from 173/2000 every intensive planting,
// are counted in m2.
QString TOvocne::Jednotka(int Druh, bool Intenzivni) const {
  // The same two species sit at different places in each decree's list, so the numbers hold for
  // one range of decrees. Species 16, not intensive, is in m2 from 393/1991 until 173/2000 and in
  // pieces otherwise. Intenzivni counts in the last branch alone.
  bool m2;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
    m2 = Druh == 18 || Druh == 19;
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    m2 = Druh == 16 || Druh == 17;
  else
    m2 = Intenzivni || Druh == 20 || Druh == 21;
  return m2 ? QStringLiteral("m2") : QStringLiteral("ks");
}

void TOvocne::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  ZobrazKp(false, false);
  const bool skryta =
      !IsPrinciplesRegimeInForce(CurrentSection()) && IsDecreeEarlierThan(CurrentSection(), kDecree173of2000);
  // A width of -1 hides the column; 98 repeats the width given in the constructor, so change both
  // together.
  grid->SetColWidths(L::kSloupecVysadba, skryta ? -1 : 98);
  // The hidden planting column, number 1, is also protected; the empty list lifts the protection
  // again.
  grid->SetProtect(skryta ? QStringList{QStringLiteral("1,")} : QStringList{});
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
}

TItemDescriptor TOvocne::MakeDescriptor() {
  return MakeDescriptorOf<TOvocne>(L::Tabulka, VzorekVysadby, [](TOvocne &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
  });
}
