/*
 * Runs the window of a building valued by points, shaped by the TDruhBodoveStavby it is given: the
 * main table holds either storeys with areas or sections with lengths. Rows of that table become
 * floors of the Konstrukce page, matched by the numeric id kept in column 0. pcMainChange rebuilds
 * those floors from the table, while PropojRadky renews the link after rows are inserted or
 * removed. FormCreate must set up Konstrukce with the point table before either is used. The free
 * functions at the end save, load and fill the table with a sample.
 */
#include "items/buildings/uStavbaBodova.h"

#include "decree/uPevneTexty.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

using L = TBodovaStavbaRozvrzeni;

// The position in this list is the number stored with a row and passed to Konstrukce, so the order
// must not change: cbPodlaziChange tests for 0 and 3, and the sample takes item 1.
const QStringList &DruhyPodlazi() {
  static const QStringList druhy = {QStringLiteral("podzemní podlaží"), QStringLiteral("1. nadzemní podlaží"),
                                    QStringLiteral("2. a vyšší nadzemní podlaží"), QStringLiteral("podkroví")};
  return druhy;
}

// Reads the number kept behind the cell, not its text, so editing the visible text of column 0
// does not by itself change a row's identity.
int RowId(const TStringGridV &Grid, int Row) { return int(std::trunc(Grid.Values(0, Row))); }

} // namespace

// Makes the group shared by windows of this sort: share, unfinished box and age form. The widgets
// in Vedle become children of the group, which then owns them, and stand in one line after the
// checkbox. The caller still has to put the returned group into a layout.
TDolniSkupina VytvorDolniSkupinu(QWidget *Parent, std::initializer_list<QWidget *> Vedle) {
  auto *g = new QGroupBox(Parent);
  new QGridLayout(g);
  auto *podil = Vytvor<TEditV>("edPodil", g);
  podil->setFixedWidth(80);
  podil->Kontrola = NeplatnyPodil;
  auto *nedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), g);
  auto *stari = Vytvor<TFormularStari>("FormularStari", g);
  auto *radek = new QHBoxLayout();
  radek->addWidget(nedokoncena);
  for (QWidget *w : Vedle) {
    w->setParent(g);
    radek->addWidget(w);
  }
  // The stretch goes in after the widgets from Vedle, so they stay next to the checkbox at the
  // left.
  radek->addStretch(1);
  TRadkyFormulare(qobject_cast<QGridLayout *>(g->layout()))
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), g), {podil})
      .Radek({{radek, 3}})
      .Radek({{stari, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  // The order has to follow the fields of TDolniSkupina, since they are filled by position.
  return {g, podil, nedokoncena, stari};
}

TStavbaBodova::TStavbaBodova(const TDruhBodoveStavby &Druh, QWidget *parent)
    : TOknoPolozkyOceneni(QString::fromUtf8(Druh.Caption), parent), FDruh(Druh) {
  resize(720, 700);
  tsData->setObjectName(QStringLiteral("tsMain"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  gbHorni = new QGroupBox(tsData);
  auto *horni = new QVBoxLayout(gbHorni);
  Radky = new QGridLayout();
  horni->addLayout(Radky);
  edNazev = Vytvor<QLineEdit>("edNazev", gbHorni);
  edNazev->setMinimumWidth(320);
  PridejRadek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbHorni), edNazev);
  Tabulka = Vytvor<TTabulka>("Tabulka", gbHorni);
  Tabulka->setMinimumHeight(220);
  horni->addWidget(Tabulka, 1);
  // One TTabulka serves both shapes. The choice made here has to match the branches in
  // pcMainChange and VzorekTabulkyBodoveStavby, which use different column layouts for the two.
  if (FDruh.Useky)
    PripravUseky();
  else
    PripravPodlazi();
  l->addWidget(gbHorni, 1);

  const TDolniSkupina dolni = VytvorDolniSkupinu(tsData);
  edPodil = dolni.edPodil;
  cbNedokoncena = dolni.cbNedokoncena;
  FormularStari = dolni.FormularStari;
  l->addWidget(dolni.Skupina);

  tsKonstrukce = PridejStranku("tsKonstrukce", QStringLiteral("Konstrukce a vybavení"));
  Konstrukce = Vypln(tsKonstrukce, new TKonstrukce());
  tsPopisKonstrukci = PridejStranku("tsPopisKonstrukci", QStringLiteral("Popis konstrukcí"));
  PopisKonstrukci = PridejPopis(tsPopisKonstrukci, "PopisKonstrukci");

  // Changing the page rebuilds the floors, so edits made in the table reach the construction page
  // when the user moves to it.
  PuvodniHlavniPCOnChange = [this](QObject *) { pcMainChange(); };
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  Tabulka->OnVlozitRadekPo = [this](QObject *) { PropojRadky(); };
  // The id has to be read before the row goes, as it can no longer be found in the grid
  // afterwards. FOdebrany carries it to the handler below, which clears that floor's data and then
  // links the remaining rows again.
  Tabulka->OnOdebratRadekPred = [this](QObject *) {
    FOdebrany = RowId(*Tabulka->sgTabulka, Tabulka->sgTabulka->Row());
  };
  Tabulka->OnOdebratRadekPo = [this](QObject *) {
    Konstrukce->VycistiPodlazi(FOdebrany);
    PropojRadky();
  };
}

// Appends a line under the existing ones: label, input and, if given, a result widget. The stretch
// on column 3 takes the spare width, so the first three columns stay together.
void TStavbaBodova::PridejRadek(QWidget *Popisek, QWidget *Prvek, QWidget *Vysledek) {
  const int r = Radky->rowCount();
  Radky->addWidget(Popisek, r, 0);
  Radky->addWidget(Prvek, r, 1);
  if (Vysledek)
    Radky->addWidget(Vysledek, r, 2);
  Radky->setColumnStretch(3, 1);
}

// Sets up the storey shape: five columns, or six when the kind records garaging. The choice of
// storey controls which kinds of area are offered, through cbPodlaziChange.
void TStavbaBodova::PripravPodlazi() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int sloupcu = FDruh.Garazovani ? 6 : 5;
  grid->SetColCount(sloupcu);
  grid->SetRowCount(FDruh.Radku);
  // The first four widths come from the kind, so Sirky must have at least four entries; the result
  // column is set separately and is narrower when the garaging column exists.
  for (int c = 0; c < 4; ++c)
    grid->SetColWidths(c, FDruh.Sirky[c]);
  grid->SetColWidths(L::kVysledek, FDruh.Garazovani ? 72 : 100);
  SetGridCellText(grid, QStringLiteral("Popis podlaží"), L::kPopis, 0);
  SetGridCellText(grid, QStringLiteral("Podlaží"), L::kPodlazi, 0);
  SetGridCellText(grid, QStringLiteral("Druh výměry"), L::kDruhVymery, 0);
  SetGridCellText(grid, QStringLiteral("Výměra [m2]"), L::kVymera, 0);
  SetGridCellText(grid, QStringLiteral("= [m2]"), L::kVysledek, 0);
  Tabulka->Kontrolni = L::kPodlazi;

  cbPodlazi = Vytvor<TComboBoxV>("cbPodlazi", Tabulka);
  cbPodlazi->addItems(DruhyPodlazi());
  cbPodlazi->OnChanged = [this](QObject *) { cbPodlaziChange(); };
  Tabulka->PridejPrvek(L::kPodlazi, cbPodlazi, false, nullptr);
  cbPlocha = Vytvor<TComboBoxV>("cbPlocha", Tabulka);
  cbPlocha->addItem(QStringLiteral("zastavěná plocha"));
  Tabulka->PridejPrvek(L::kDruhVymery, cbPlocha, false, nullptr);
  Tabulka->PridejVyraz2(L::kVymera, L::kVysledek, QString::fromUtf8(FDruh.Vyraz), 0, 0, 2);
  if (FDruh.Garazovani) {
    SetGridCellText(grid, QStringLiteral("*)"), L::kGarazovani, 0);
    // Zero width keeps the column out of sight, though its cells and its combo exist and can hold
    // values.
    grid->SetColWidths(L::kGarazovani, 0);
    cbProGarazovani = Vytvor<TComboBoxV>("cbProGarazovani", Tabulka);
    cbProGarazovani->addItems({QStringLiteral("Ano"), QStringLiteral("Ne")});
    Tabulka->PridejPrvek(L::kGarazovani, cbProGarazovani, false, nullptr);
    laPoznamka = new QLabel(QStringLiteral("*) podlaží je určeno pro garážování"), gbHorni);
    gbHorni->layout()->addWidget(laPoznamka);
  }
  grid->SetProtect({QStringLiteral("4,")});
  Tabulka->PresunPrvky(1);
}

// Sets up the section shape with a number, a description, a length expression and its result. It
// creates no combos, so cbPodlazi and cbPlocha belong to the storey shape alone.
void TStavbaBodova::PripravUseky() {
  using F = TPlotRozvrzeni;
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(4);
  grid->SetRowCount(FDruh.Radku);
  // The header row is made taller because its first caption has two lines.
  grid->SetRowHeights(0, 34);
  grid->SetColWidths(F::kCislo, 40);
  grid->SetColWidths(F::kNazevUseku, 260);
  grid->SetColWidths(F::kDelka, 199);
  grid->SetColWidths(F::kVysledekDelky, 100);
  SetGridCellText(grid, QStringLiteral("Pol.\r\nčíslo"), F::kCislo, 0);
  SetGridCellText(grid, QStringLiteral("Popis položky"), F::kNazevUseku, 0);
  SetGridCellText(grid, QStringLiteral("Délka [m]"), F::kDelka, 0);
  SetGridCellText(grid, QStringLiteral("= [m]"), F::kVysledekDelky, 0);
  Tabulka->Kontrolni = F::kDelka;
  Tabulka->PridejVyraz2(F::kDelka, F::kVysledekDelky, QString::fromUtf8(FDruh.Vyraz), 0, 0, 2);
  grid->SetProtect({QStringLiteral("3,")});
  Tabulka->PresunPrvky(1);
}

// The order matters: Konstrukce gets its point table and row count before the rows are linked, and
// the decree's table is applied before pcMainChange builds the floors and their inputs.
void TStavbaBodova::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(FDruh.Kind);
  PopisKonstrukci->idObjektu = FDruh.Kind;
  InitDescriptionEditor(*PopisKonstrukci->edPopis);
  TPoleKonstrukce tabulka;
  TabulkaBodu(tabulka);
  Konstrukce->Inicializuj(tabulka, FDruh.Radku);
  PropojRadky();
  FormularStari->Init(0, FDruh.Zivotnost, {}, nullptr);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  ZmenaVyhlasky();
  pcMainChange();
}

// The points depend on the decree section in force at the time of the call, so the table is
// fetched anew instead of being kept.
void TStavbaBodova::TabulkaBodu(TPoleKonstrukce &Tabulka) const { FDruh.Tabulka(Tabulka, CurrentSection()); }

void TStavbaBodova::PropojRadky() { Konstrukce->PropojPodlazi(*Tabulka->sgTabulka); }

void TStavbaBodova::ZmenaVyhlasky() {
  TPoleKonstrukce tabulka;
  TabulkaBodu(tabulka);
  Konstrukce->ZmenTabulku(tabulka);
}

// Throws the floors away and builds them again from the current table, so it can be called
// repeatedly without doubling them. A building valued as a whole gets one floor with the id 0,
// named after the item; otherwise filled rows become floors under their own ids.
void TStavbaBodova::pcMainChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  Konstrukce->Nedokoncena = cbNedokoncena->isChecked();
  Konstrukce->SmazPodlazi();
  if (CelaStavba()) {
    Konstrukce->PridejPodlazi(0, edNazev->text(), 0, 0);
  } else if (FDruh.Useky) {
    for (int r = 1; r < grid->RowCount(); ++r)
      if (!grid->Cells(TPlotRozvrzeni::kDelka, r).isEmpty())
        Konstrukce->PridejPodlazi(RowId(*grid, r), grid->Cells(TPlotRozvrzeni::kNazevUseku, r), 1, 0);
  } else {
    for (int r = 1; r < grid->RowCount(); ++r) {
      const QString druh = grid->Cells(L::kPodlazi, r);
      if (druh.isEmpty())
        continue;
      const QString popis = grid->Cells(L::kPopis, r).trimmed();
      // The storey kind stands in for a blank description. A row "Přízemí" of kind 1 with 96 m2 is
      // passed as that name, 1 and 96.
      Konstrukce->PridejPodlazi(RowId(*grid, r), popis.isEmpty() ? druh : popis,
                                int(std::trunc(grid->Values(L::kPodlazi, r))), grid->Values(L::kVysledek, r));
    }
  }
  // Comes last because the inputs are made from the floors and the Nedokoncena flag set above.
  Konstrukce->VytvorRozhrani();
}

// Stores the chosen storey in the current row, then rebuilds the list of area kinds to suit it.
// Text and number are written together, since pcMainChange tests the text and passes on the
// number.
void TStavbaBodova::cbPodlaziChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int radek = grid->Row();
  const int druh = cbPodlazi->currentIndex();
  grid->SetCells(L::kPodlazi, radek, cbPodlazi->currentText());
  grid->SetValues(L::kPodlazi, radek, druh);
  cbPlocha->clear();
  cbPlocha->addItem(QStringLiteral("zastavěná plocha"));
  // Floor area is offered just for underground storeys and attics, the items 0 and 3 of
  // DruhyPodlazi.
  if (druh == 0 || druh == 3)
    cbPlocha->addItem(QStringLiteral("podlahová plocha"));
  // The earlier choice is read from the grid, so it survives clearing the combo. Floor area (1) is
  // kept when an attic becomes an underground storey, but on a change to the first storey the list
  // has one item, 1 is out of range and built-up area (0) is taken.
  const int ulozena = int(std::trunc(grid->Values(L::kDruhVymery, radek)));
  const int plocha =
      ulozena >= 0 && ulozena < cbPlocha->count() && !grid->Cells(L::kDruhVymery, radek).isEmpty() ? ulozena : 0;
  cbPlocha->setCurrentIndex(plocha);
  grid->SetCells(L::kDruhVymery, radek, cbPlocha->currentText());
  grid->SetValues(L::kDruhVymery, radek, plocha);
}

// The floors stay the same when the box is clicked, so it is enough to pass on the flag and make
// the inputs again.
void TStavbaBodova::cbNedokoncenaClick() {
  Konstrukce->Nedokoncena = cbNedokoncena->isChecked();
  Konstrukce->VytvorRozhrani();
}

void ZapisTabulkuBodoveStavby(TStavbaBodova &W, int Ident) {
  WriteGridToTable(DM->IOEngine, Ident, W.Tabulka->sgTabulka->Model());
}

void NactiTabulkuBodoveStavby(TStavbaBodova &W, int Ident) {
  ReadGridFromTable(DM->IOEngine, Ident, W.Tabulka->sgTabulka->Model(), false);
  // The cell editors are moved after the read so that they stand on the row the loaded table
  // gives. The floors are not built here; pcMainChange does that.
  W.Tabulka->PresunPrvky(TableEditorsRow(W.Tabulka->sgTabulka->Model()));
}

// Fills row 1 with a worked example. Text and number are set separately, so they must agree by
// hand: 12.50 + 8.00 is 20.5 and 8.00 x 12.00 is 96.
void VzorekTabulkyBodoveStavby(TStavbaBodova &W) {
  TStringGridV *grid = W.Tabulka->sgTabulka;
  if (W.Druh().Useky) {
    using F = TPlotRozvrzeni;
    grid->SetCells(F::kCislo, 1, QStringLiteral("1"));
    grid->SetCells(F::kNazevUseku, 1, QStringLiteral("Plot do ulice"));
    grid->SetCells(F::kDelka, 1, QStringLiteral("12.50 + 8.00"));
    grid->SetValues(F::kDelka, 1, 20.5);
    grid->SetCells(F::kVysledekDelky, 1, QStringLiteral("20,50"));
    grid->SetValues(F::kVysledekDelky, 1, 20.5);
  } else {
    grid->SetCells(L::kPopis, 1, QStringLiteral("Přízemí"));
    grid->SetCells(L::kPodlazi, 1, DruhyPodlazi()[1]);
    grid->SetValues(L::kPodlazi, 1, 1);
    grid->SetCells(L::kDruhVymery, 1, QStringLiteral("zastavěná plocha"));
    grid->SetValues(L::kDruhVymery, 1, 0);
    grid->SetCells(L::kVymera, 1, QStringLiteral("8.00 x 12.00"));
    grid->SetValues(L::kVymera, 1, 96);
    grid->SetCells(L::kVysledek, 1, QStringLiteral("96,00"));
    grid->SetValues(L::kVysledek, 1, 96);
    if (W.Druh().Garazovani) {
      grid->SetCells(L::kGarazovani, 1, QStringLiteral("Ano"));
      // The number is the item's position in cbProGarazovani, so "Ano" goes with 0 and must not be
      // read as a false flag.
      grid->SetValues(L::kGarazovani, 1, 0);
    }
  }
  // Writing cells does not build floors, so the sample row is passed on to Konstrukce explicitly.
  W.pcMainChange();
}
