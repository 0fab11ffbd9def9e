/*
 * Keeps a grid of forest parcels in which cbSLT puts a site type and its price into the current
 * row, and btUpravy edits that row's list of adjustments. The lists lie outside the grid, each
 * under kSada plus the row id, and only their total is shown in a column. They therefore have to
 * be cleared and copied along with the rows, which the grid's insert, remove and initialise
 * handlers do. ZmenaVyhlasky sets the columns by the valuation method and refills the type list.
 * After a refill or a load, SynchronizujSLT brings the combo back to the type in the current cell.
 */
#include "items/land/uLesniPozemek.h"

#include "decree/annex/uUpravyLesu.h"
#include "decree/uPredpisy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uTypyLesa.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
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
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

using L = TLesniPozemekRozvrzeni;

// Base number of the adjustment lists: the list of the row with id 7 is kept under kSada + 7.
constexpr int kSada = L::Upravy.Ident;

void VzorekParcel(TLesniPozemek &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  // The cell's value is the index of its text in cbSLT, so the combo must be filled by now;
  // findText gives -1 for a type the list lacks.
  grid.SetValues(L::kSloupecSLT, 1, w.cbSLT->findText(grid.Cells(L::kSloupecSLT, 1)));
}

} // namespace

TLesniPozemek::TLesniPozemek(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Lesní pozemek"), parent) {
  setObjectName(QStringLiteral("LesniPozemek"));
  resize(632, 560);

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
  btUpravy = new QPushButton(QStringLiteral("%"), Tabulka);
  btUpravy->setFixedWidth(22);

  GroupBoxx = new QGroupBox;
  edPodil = SkupinaPodilu(GroupBoxx, laPodil);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(ChybejiciData);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka,
                     {{"Pol.\nčíslo", 40},
                      {"Popis", 248},
                      {"SLT", 60},
                      {"Kč/m2", 60},
                      {"Úprava\n[%]", 70},
                      {"Výměra pozemku\n[m2]", 120}},
                     TPrvniSloupec::CisloParcely);
  // A row counts as filled once it has a site type; InicializaceRadku copies nothing from a row
  // without one.
  Tabulka->Kontrolni = L::kSloupecSLT;
  Tabulka->SetSloupecCelkem(L::kSloupecVymera);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  // Set before the frame takes the combo, so that the frame keeps it.
  cbSLT->OnChanged = [this](QObject *) { SynchronizujSLT(); };
  cbSLT->OnKeyPress = [this](QObject *, QChar &Key) { cbSLTKeyPress(Key); };
  Tabulka->PridejPrvek(L::kSloupecSLT, cbSLT, false, nullptr);
  Tabulka->PridejPrvek(L::kSloupecUprava, btUpravy, false, nullptr);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  // Insertion clears the list afterwards, when the new row is current, so that it starts with
  // nothing left under its id. Removal clears it beforehand, while the row to go is still current;
  // later the call would hit another row's list.
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada); };

  // The user's choice; the frame's placing of the editor only shows the cell.
  connect(cbSLT, &QComboBox::activated, this, Akce([this] { cbSLTChange(); }));
  connect(btUpravy, &QPushButton::clicked, this, Akce([this] { btUpravyClick(); }));
}

void TLesniPozemek::FormCreate() {
  TMyForm::FormCreate();
  setWindowTitle(CurrentSection().Metodika == dpSmernaHodnota ? QStringLiteral("Vybraný lesní pozemek")
                                                              : QStringLiteral("Lesní pozemek"));
  NavrhniNazev();
  PripravPopis(kForestLandKind);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Comes last because it fills cbSLT for the first time and then matches it to the grid.
  ZmenaVyhlasky();
}

// The official and state-property methods show the adjustment column. Under dpSmernaHodnota it is
// hidden and the description takes over its width, 248 + 70 = 318, so the total stays the same.
// With any other method the function returns early and leaves the columns and the type list as
// they were.
void TLesniPozemek::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu) {
    grid->SetColWidths(L::kSloupecPopis, 248);
    grid->SetColWidths(L::kSloupecUprava, 70);
    grid->SetProtect({});
  } else if (CurrentSection().Metodika == dpSmernaHodnota) {
    grid->SetColWidths(L::kSloupecPopis, 318);
    grid->SetColWidths(L::kSloupecUprava, -1);
    grid->SetProtect(
        {QString::number(L::kSloupecCena) + QLatin1Char(','), QString::number(L::kSloupecUprava) + QLatin1Char(',')});
  } else {
    return;
  }
  ChybejiciData->Vymaz();
  ChybejiciData->Nacti([this] { FillForestSiteTypeCombo(*cbSLT); });
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
  // Must follow the refill: the new list knows nothing of the current row, so the combo has to
  // take its type from the cell again.
  SynchronizujSLT();
}

// Runs from cell to combo, the reverse of NastavCenu. It hangs on OnChanged, which also fires when
// the frame places the editor, so writing to the grid here would reprice rows the user merely
// visits.
void TLesniPozemek::SynchronizujSLT() { UkazTypLesa(*cbSLT, *Tabulka->sgTabulka, L::kSloupecSLT); }

void TLesniPozemek::NastavCenu(int AR) {
  NastavTypLesa(*cbSLT, *Tabulka->sgTabulka, L::kSloupecSLT, L::kSloupecCena, AR);
}

void TLesniPozemek::cbSLTChange() {
  // Row 0 is the header, and without a current row there is nothing to price.
  if (Tabulka->sgTabulka->Row() >= 1)
    NastavCenu(Tabulka->sgTabulka->Row());
}

void TLesniPozemek::cbSLTKeyPress(QChar Key) {
  // Qt emits activated only for the user's own choice in the list, not for an index set by code.
  // The search therefore gets cbSLTChange as its callback, or the found type would not reach the
  // row. SLTStr holds the typed characters between key presses.
  HledejTypLesa(SLTStr, Key, *cbSLT, [this] { cbSLTChange(); });
}

void TLesniPozemek::InicializaceRadku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (AR <= 1 || grid->Cells(Tabulka->Kontrolni, AR - 1).isEmpty())
    return;
  // Text and value are both copied, since the value carries the type's index in the list and the
  // text alone would leave it behind.
  for (const int c : {int(L::kSloupecSLT), int(L::kSloupecCena)}) {
    grid->SetCells(c, AR, grid->Cells(c, AR - 1));
    grid->SetValues(c, AR, grid->Values(c, AR - 1));
  }
  int pozice = PoziceVSouboru();
  const int id = grid->GetRowID(AR);
  const int predchozi = grid->GetRowID(AR - 1);
  // Without a file position or valid row ids the lists cannot be addressed; the new row then keeps
  // the copied type and price but gets no adjustments.
  if (pozice <= 0 || id < 0 || predchozi < 0)
    return;
  // The previous row's list is the new row's first.
  TTabulkaUpravy upravy;
  TPoleUpravy radky;
  // With ids 4 above and 9 for the new row, the list is read from kSada + 4 and stored under kSada
  // + 9; from then on the two can be edited separately.
  upravy.Inicializace(radky, pozice, kSada + predchozi, zuProcenta);
  upravy.UlozData(pozice, kSada + id);
  // Puts back the position noted before the lists were read and stored, so that the caller carries
  // on from where it was.
  SetPoziceVSouboru(pozice);
  // The column holds only a total, so it must be written here to agree with the list just stored.
  ZapisCelkemUprav(*Tabulka, L::kSloupecUprava, AR, upravy.Celkem());
}

void TLesniPozemek::btUpravyClick() {
  TPoleUpravy radky;
  // Only the offered rows depend on the regime; both kinds are stored under the same kSada and row
  // id.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    BuildForestLandAdjustmentRowsPrinciples(radky);
  else
    BuildForestLandAdjustmentRows(radky);
  UpravyAktualnihoRadku(*this, *Tabulka, L::kSloupecUprava, kSada, radky);
}

TItemDescriptor TLesniPozemek::MakeDescriptor() {
  TDescriptorBuilder<TLesniPozemek> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TLesniPozemek::edNazev, {.CopyName = true});
  const TFieldRef tabulka = MrizkaParcel<TLesniPozemek>(d, L::Pozemky, &TLesniPozemek::Tabulka, VzorekParcel);
  // A step without data of its own: it places the editors and matches the combo once the rows are
  // there.
  const TStepGroup prvky = d.Handler([](TLesniPozemek &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
    w.SynchronizujSLT();
  });
  const TFieldRef podil = d.TextNumber(L::Podil, &TLesniPozemek::edPodil);
  const TFieldRef popis = DescriptionField<TLesniPozemek>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                          &TLesniPozemek::PopisPolozky);
  d.KeptByDialog(L::Upravy);
  // The step prvky has to come after tabulka, or it would match the combo to the grid as it was
  // before loading. The adjustment lists are missing here because they are left to their dialog.
  d.LoadOrder({nazev, tabulka, prvky, podil, popis});
  return d.ItemOfClass();
}
