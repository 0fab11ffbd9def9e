/*
 * Keeps a table of rooms in which each floor area is multiplied by the coefficient of the chosen
 * kind, and totals the counted areas. A coefficient cell carries two things: its text shows
 * coefficient and name, its number is the ID of the kind, and only the ID is used for the
 * calculation. PrepoctiRadek recounts one row from that ID and the area; picking a kind, leaving a
 * row and AktualizujTabulku all end there and then refresh the total. Init has to run before the
 * table is used, as it sets the columns and handlers.
 */
#include "items/frames/frPodlahovaPlocha2.h"

#include "items/framework/uTabulka.h"
#include "items/framework/uTabulkaModel.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kSloupecMistnosti = 0;
constexpr int kSloupecKoeficientu = 1;
constexpr int kSloupecPlochy = 2;
// Init names this column once more inside the text given to SetProtect, so a change of the order
// has to reach both places.
constexpr int kSloupecZapoctene = 3;

// A kind that may no longer be chosen shows the coefficient 0, so that its row counts nothing.
QString TextDruhu(const TKoeficient &Druh) {
  return FormatNumber(2, true, 2, Druh.Platnost ? Druh.Koef : 0) + QLatin1Char(' ') + Druh.Nazev;
}

// JenPlatny false finds a kind for its text even when it may no longer be chosen; true is for
// counting, where such a kind must give nothing. The pointer leads into Druhy and is good only
// until that list is replaced.
const TKoeficient *NajdiDruh(const QVector<TKoeficient> &Druhy, int ID, bool JenPlatny) {
  for (const TKoeficient &druh : Druhy)
    if (druh.ID == ID && (druh.Platnost || !JenPlatny))
      return &druh;
  return nullptr;
}

int IDBunky(const TStringGridV &Grid, int Row) {
  return static_cast<int>(std::trunc(Grid.Values(kSloupecKoeficientu, Row)));
}

} // namespace

TPodlahovaPlocha2::TPodlahovaPlocha2(QWidget *parent)
    : QWidget(parent), Tabulka(new TTabulka(this)), cbKoeficient(new TComboBoxV(this)) {
  setObjectName(QStringLiteral("PodlahovaPlocha2"));
  Tabulka->setObjectName(QStringLiteral("Tabulka"));
  cbKoeficient->setObjectName(QStringLiteral("cbKoeficient"));
  cbKoeficient->setFocusPolicy(Qt::ClickFocus);
  cbKoeficient->hide();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Tabulka);
}

void TPodlahovaPlocha2::Init() {
  KoeficientyInit(-1);
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(4);
  grid->SetColWidths(kSloupecMistnosti, 180);
  grid->SetColWidths(kSloupecKoeficientu, 280);
  grid->SetColWidths(kSloupecPlochy, 110);
  grid->SetColWidths(kSloupecZapoctene, 110);
  grid->SetRowHeights(0, 34);
  grid->SetProtect({QStringLiteral("3,:")});
  SetGridCellText(grid, QStringLiteral("Místnost,\r\nprostor"), kSloupecMistnosti, 0);
  SetGridCellText(grid, QStringLiteral("Koeficient pro zápočet\r\npodlahové plochy"), kSloupecKoeficientu, 0);
  SetGridCellText(grid, QStringLiteral("Podlahová plocha\r\n[m2]"), kSloupecPlochy, 0);
  SetGridCellText(grid, QStringLiteral("Podl. plocha\r\nzapočtená [m2]"), kSloupecZapoctene, 0);

  Tabulka->Kontrolni = kSloupecKoeficientu;
  Tabulka->laCelkovaVymera->setText(QStringLiteral("Podlahová plocha celkem"));
  Tabulka->laCelkovaVymeraM2->setText(QStringLiteral("m2"));
  Tabulka->CelkemDesetiny = true;
  Tabulka->SetSloupecCelkem(kSloupecZapoctene);

  // Set before the combo is registered, so that the frame keeps it.
  cbKoeficient->OnChanged = [this](QObject *Sender) { cbKoeficientChange(Sender); };
  Tabulka->PridejPrvek(kSloupecKoeficientu, cbKoeficient, true, nullptr);
  Tabulka->PridejVyraz(kSloupecPlochy, QStringLiteral("0"), 0, 0, 2);

  // Both handlers call the table's own methods first, so its handling of the selection and of the
  // exit still takes place.
  grid->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TabulkasgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  grid->OnExit = [this](QObject *Sender) { TabulkasgTabulkaExit(Sender); };
  Tabulka->PresunPrvky(1);
}

void TPodlahovaPlocha2::KoeficientyInit(int AKoefID) {
  FKoeficienty = ZjistiKoeficienty();
  const QSignalBlocker blocker(cbKoeficient);
  cbKoeficient->clear();
  // A kind no longer valid is listed only if it is the one asked for, so that a row already
  // holding it can still show it. Each entry carries its ID as object, since positions shift with
  // the kinds left out.
  for (const TKoeficient &druh : FKoeficienty)
    if (druh.Platnost || druh.ID == AKoefID)
      cbKoeficient->AddObject(TextDruhu(druh), druh.ID);
  // A negative ID means no particular kind: the first entry is selected, or none in an empty list.
  cbKoeficient->setCurrentIndex(AKoefID < 0 ? (cbKoeficient->count() > 0 ? 0 : -1)
                                            : ComboIndexOfObject(*cbKoeficient, AKoefID));
}

void TPodlahovaPlocha2::PrepoctiRadek(int ARow) {
  TStringGridV *grid = Tabulka->sgTabulka;
  // Row 0 is the header, and a negative row comes from a grid without a current row; neither is
  // counted.
  if (ARow < 1 || ARow >= grid->RowCount())
    return;
  // Without a kind the counted area is blank and not a shown zero. Text and number of the cell are
  // separate, so both are reset.
  if (grid->Cells(kSloupecKoeficientu, ARow).isEmpty()) {
    grid->SetCells(kSloupecZapoctene, ARow, QString());
    grid->SetValues(kSloupecZapoctene, ARow, 0);
    return;
  }
  const TKoeficient *druh = NajdiDruh(FKoeficienty, IDBunky(*grid, ARow), true);
  // An area of 20 with a coefficient of 0.5 counts 10. A kind that is unknown or no longer valid
  // counts 0 whatever the area.
  const double koef = druh ? druh->Koef : 0;
  SetGridNumber(grid, 2, kSloupecZapoctene, ARow, grid->Values(kSloupecPlochy, ARow) * koef);
}

void TPodlahovaPlocha2::AktualizujTabulku() {
  FKoeficienty = ZjistiKoeficienty();
  TStringGridV *grid = Tabulka->sgTabulka;
  const TRadkyTabulky radky(grid->Model(), Tabulka->Kontrolni);
  for (int r = 1; r < grid->RowCount(); ++r) {
    if (!radky.Pouzity(r))
      continue;
    // A kind missing from the new list leaves the text of its row as it was, while PrepoctiRadek
    // still recounts the row, to 0.
    if (const TKoeficient *druh = NajdiDruh(FKoeficienty, IDBunky(*grid, r), false))
      grid->SetCells(kSloupecKoeficientu, r, TextDruhu(*druh));
    PrepoctiRadek(r);
  }
  // The list is rebuilt around its selected kind, which therefore stays in it even if it has
  // become invalid.
  if (cbKoeficient->currentIndex() >= 0)
    KoeficientyInit(cbKoeficient->Objects(cbKoeficient->currentIndex()));
  Tabulka->ZjistiCelkem();
}

void TPodlahovaPlocha2::cbKoeficientChange(QObject *) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int radek = grid->Row();
  if (radek < 0)
    return;
  // With nothing selected the cell is left alone, and the list is rebuilt to show the kind the row
  // already has.
  if (cbKoeficient->currentIndex() < 0) {
    KoeficientyInit(IDBunky(*grid, radek));
  } else {
    grid->SetCells(kSloupecKoeficientu, radek, cbKoeficient->currentText());
    grid->SetValues(kSloupecKoeficientu, radek, cbKoeficient->Objects(cbKoeficient->currentIndex()));
  }
  PrepoctiRadek(radek);
  Tabulka->ZjistiCelkem();
}

void TPodlahovaPlocha2::TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect) {
  // The row being left is noted before the table's handler runs and is recounted after it, but
  // only when the move is allowed.
  const int opousteny = Tabulka->sgTabulka->Row();
  Tabulka->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  if (CanSelect) {
    PrepoctiRadek(opousteny);
    Tabulka->ZjistiCelkem();
  }
}

void TPodlahovaPlocha2::TabulkasgTabulkaExit(QObject *Sender) {
  Tabulka->sgTabulkaExit(Sender);
  // If the table's exit has put the focus back into the grid, the user has not left it. Otherwise
  // a move to cell -1, -1 stands for leaving the last row, which gets it recounted like any other.
  if (!Tabulka->sgTabulka->hasFocus()) {
    bool lze = true;
    TabulkasgTabulkaSelectCell(Sender, -1, -1, lze);
  }
}
