/*
 * Lets the user edit rows of area, rent per unit of area and annual rent in a modal dialog and
 * returns the annual total. ZobrazTabulku loads the grid, runs the dialog and, only after
 * acceptance, stores the grid and sums it. In between, leaving a cell goes through
 * TabulkasgTabulkaSelectCell, which lets the frame validate the cell and then has SladRadek bring
 * the three numbers of the row into line. FZmeneno gathers the user's edits from several handlers
 * and is handed on when the dialog closes, so code that fills the grid must end by clearing it.
 */
#include "items/frames/fmVymeryNajem.h"

#include "decree/uSluzbyOceneni.h"
#include "items/framework/uDialogy.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uPoleDialogu.h"
#include "items/framework/uTabulka.h"
#include "items/framework/uTabulkaModel.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uVymeryNajemRozvrzeni.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using L = TVymeryNajemRozvrzeni;

} // namespace

// Builds the controls first, then the columns, then the handlers. The change tracking is connected
// after the headings are written, and FZmeneno is cleared last, so the set-up itself does not
// count as an edit.
TVymeryNajem::TVymeryNajem(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paVymery(new TPanelV(this)), Tabulka(new TTabulka(paVymery)), cbPodlazi(new TComboBoxV(Tabulka)),
      btPopis(new QToolButton(Tabulka)),
      btUlozit(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("VymeryNajem"));
  setWindowTitle(QStringLiteral("Výpočet ročního nájemného"));
  setProperty(TTabulka::KeyPreviewProperty, true);
  paVymery->setObjectName(QStringLiteral("paVymery"));
  cbPodlazi->setObjectName(QStringLiteral("cbPodlazi"));
  btPopis->setObjectName(QStringLiteral("btPopis"));
  btUlozit->setObjectName(QStringLiteral("btUlozit"));
  btStorno->setObjectName(QStringLiteral("btStorno"));

  cbPodlazi->setEditable(true);
  cbPodlazi->addItems({QString(), QStringLiteral("2. PP"), QStringLiteral("1. PP"), QStringLiteral("1. NP"),
                       QStringLiteral("2. NP"), QStringLiteral("3. NP"), QStringLiteral("4. NP"),
                       QStringLiteral("5. NP"), QStringLiteral("6. NP"), QStringLiteral("7. NP"),
                       QStringLiteral("8. NP")});
  // Without a focus policy the button leaves the focus in the grid when clicked, so the click
  // alone does not run the grid's exit handler.
  btPopis->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  btPopis->setToolTip(QStringLiteral("Text"));
  btPopis->setFocusPolicy(Qt::NoFocus);
  btPopis->setFixedWidth(22);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetTabs(true);
  grid->SetColWidths(L::kSloupecPopis, 200);
  grid->SetColWidths(L::kSloupecPodlazi, 80);
  grid->SetColWidths(L::kSloupecVymera, 90);
  grid->SetColWidths(L::kSloupecNajemM2, 110);
  grid->SetColWidths(L::kSloupecNajem, 120);
  // The text column has a negative width and is not typed into. Its cell text is the row's
  // comment, edited through btPopis, and its number is the rounding remainder kept by SladRadek.
  grid->SetColWidths(L::kSloupecText, -1);
  grid->SetRowHeights(0, 34);
  grid->SetProtect({QString::number(L::kSloupecText) + QLatin1Char(',')});
  SetGridCellText(grid, QStringLiteral("Popis"), L::kSloupecPopis, 0);
  SetGridCellText(grid, QStringLiteral("Podlaží"), L::kSloupecPodlazi, 0);
  SetGridCellText(grid, QStringLiteral("Výměra\r\n") + UnitSuffix(2, CurrentSection(), true), L::kSloupecVymera, 0);
  SetGridCellText(grid, QStringLiteral("Nájemné\r\n") + UnitSuffix(15, CurrentSection(), true), L::kSloupecNajemM2, 0);
  SetGridCellText(grid, QStringLiteral("Roční\r\nnájemné ") + UnitSuffix(0, CurrentSection(), true), L::kSloupecNajem,
                  0);

  // This column is also handed to TRadkyTabulky, both to decide whether a row is used and to sum
  // the rents, so the choice affects more than the frame's own display.
  Tabulka->Kontrolni = L::kSloupecVymera;
  Tabulka->laCelkovaVymera->setText(QStringLiteral("Roční nájemné celkem"));
  Tabulka->laCelkovaVymeraM2->setText(QStringLiteral("Kč"));
  Tabulka->SetSloupecCelkem(L::kSloupecNajem);

  cbPodlazi->OnChanged = [this](QObject *) { cbPodlaziChange(); };
  // Typed text arrives here. The visibility test keeps text put into the hidden editor from being
  // written into the current row.
  connect(cbPodlazi, &QComboBox::editTextChanged, this, [this] {
    if (cbPodlazi->isVisible())
      cbPodlaziChange();
  });
  Tabulka->PridejPrvek(L::kSloupecPodlazi, cbPodlazi, false, nullptr);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecNajemM2, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecNajem, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecNajem, btPopis, false, nullptr);
  connect(btPopis, &QToolButton::clicked, this, [this] { RunShowingException([this] { btPopisClick(); }); });

  Tabulka->OnInicializaceRadku = [this](QObject *, int) { FZmeneno = true; };
  Tabulka->OnOdebratRadekPo = [this](QObject *) { FZmeneno = true; };
  // The handler set here calls the frame's sgTabulkaSelectCell itself. Without that call the frame
  // would not get to check the cell being left.
  grid->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TabulkasgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  // Leaving the grid settles the row being left; the frame's exit handler is not chained.
  grid->OnExit = [this](QObject *Sender) {
    // The coordinates -1, -1 mean that no cell is being entered. The answer in lze is not used,
    // because the focus has already left the grid at this point.
    bool lze = true;
    TabulkasgTabulkaSelectCell(Sender, -1, -1, lze);
  };
  ZavritKlavesouEsc(*this, *Tabulka);
  connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &, const QModelIndex &, const QList<int> &Roles) {
            // An empty role list means in Qt that all roles may have changed, so it has to count
            // as a change of the displayed text as well.
            if (!FNacitani && (Roles.isEmpty() || Roles.contains(Qt::DisplayRole)))
              FZmeneno = true;
          });

  connect(btUlozit, &QPushButton::clicked, this, [this] {
    // A refused cell keeps the focus in the grid; the click does not count then.
    btUlozit->setFocus(Qt::OtherFocusReason);
    // accept() ends in done(), so FormCloseQuery still has a say after this test.
    if (focusWidget() == btUlozit && !FocusReturnPending())
      accept();
  });
  connect(btStorno, &QPushButton::clicked, this, [this] { reject(); });

  RozvrhniDialogTabulky(*this, paVymery, Tabulka, btUlozit, btStorno);
  // The first five numbers repeat the column widths set above, so a changed column width has to be
  // changed here too. The size is fixed only afterwards, when sizeHint() already takes this
  // minimum into account.
  Tabulka->setMinimumSize(200 + 80 + 90 + 110 + 120 + 6 + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4,
                          330);
  setFixedSize(sizeHint());

  Tabulka->PresunPrvky(1);
  FZmeneno = false;
}

TFieldDescriptor TVymeryNajem::MakeDescriptor(int AIdentName) { return PoleTabulkyDialogu<TVymeryNajem>(AIdentName); }

// Empties the rows below the heading, both text and number, before loading, so that nothing from
// an earlier showing stays in cells the stored grid does not fill.
void TVymeryNajem::NactiData(int AKde, int AIdentName) {
  FNacitani = true;
  TStringGridV *grid = Tabulka->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      grid->SetCells(c, r, QString());
      grid->SetValues(c, r, 0);
    }
  LoadFields(MakeDescriptor(AIdentName), *this, AKde);
  // SelectCellOff is a counter, so the raise and the drop must stay paired. It is raised around
  // the move to the first cell because that move is made by code and leaves no cell edited by the
  // user.
  ++grid->Model().SelectCellOff;
  grid->Model().FocusCell(L::kSloupecPopis, 1);
  --grid->Model().SelectCellOff;
  FNacitani = false;
  Tabulka->PresunPrvky(1);
  // Cleared only here, since the row handlers set FZmeneno without asking FNacitani and
  // PresunPrvky runs after FNacitani has been dropped.
  FZmeneno = false;
}

// Stores first and then sums the annual rents from the grid, not from the stored table. AKde goes
// on by reference so that the caller learns the new position of a table that moved.
double TVymeryNajem::UlozData(int &AKde, int AIdentName) {
  StoreFields(MakeDescriptor(AIdentName), *this, AKde);
  return TRadkyTabulky(Tabulka->sgTabulka->Model(), Tabulka->Kontrolni).Soucet(L::kSloupecNajem);
}

double TVymeryNajem::ZobrazTabulku(int &AKde, int AIdentName) {
  NactiData(AKde, AIdentName);
  Tabulka->sgTabulka->setFocus(Qt::OtherFocusReason);
  if (exec() != QDialog::Accepted)
    return -1;
  return UlozData(AKde, AIdentName);
}

// Compares area times rate with the annual rent plus the remainder in the text column, and does
// nothing while they agree. Example: area 33.33 and rate 100.55 give 3351.3315, so the rent
// becomes 3351.33 and the remainder 0.0015. Without the remainder, merely passing through the row
// would look like a change and recalculate a typed value.
void TVymeryNajem::SladRadek(int ACol, int ARow) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const double a = grid->Values(L::kSloupecVymera, ARow);
  double r = grid->Values(L::kSloupecNajemM2, ARow);
  double n = grid->Values(L::kSloupecNajem, ARow);
  if (!FloatsDiffer(n + grid->Values(L::kSloupecText, ARow), a * r))
    return;
  if (ACol == L::kSloupecVymera || ACol == L::kSloupecNajemM2) {
    n = RoundToDecimals(2, a * r);
    SetGridNumber(grid, 2, L::kSloupecNajem, ARow, n);
  } else if (ACol == L::kSloupecNajem) {
    // A typed annual rent is kept and the rate follows it: 1000 for an area of 30 gives 33.33 and
    // a remainder of 999.9 - 1000 = -0.1. With a zero area the rate becomes 0 instead of dividing
    // by zero.
    r = a == 0 ? 0 : RoundToDecimals(2, n / a);
    SetGridNumber(grid, 2, L::kSloupecNajemM2, ARow, r);
  } else {
    return;
  }
  grid->SetValues(L::kSloupecText, ARow, a * r - n);
  Tabulka->ZjistiCelkem();
}

void TVymeryNajem::TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect) {
  TStringGridV *grid = Tabulka->sgTabulka;
  // The position is read before the frame's handler runs, because the row to settle is the one
  // being left, while ACol and ARow name the target.
  const int sloupec = grid->Col();
  const int radek = grid->Row();
  Tabulka->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  // A refused cell keeps its row as it is, and unused rows are skipped so that they do not get
  // computed zeros.
  if (CanSelect && TRadkyTabulky(grid->Model(), Tabulka->Kontrolni).Pouzity(radek))
    SladRadek(sloupec, radek);
}

void TVymeryNajem::cbPodlaziChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int radek = grid->Row();
  if (radek < 1)
    return;
  const QString text = cbPodlazi->currentText();
  // The cell's number is the position in the list, or -1 for text typed freely: "2. NP" stores 4.
  // A blank cell with number 0 matches the empty first item, so placing the editor over it changes
  // nothing.
  const int index = cbPodlazi->findText(text, Qt::MatchExactly);
  if (grid->Cells(L::kSloupecPodlazi, radek) == text && grid->Values(L::kSloupecPodlazi, radek) == index)
    return;
  grid->SetCells(L::kSloupecPodlazi, radek, text);
  grid->SetValues(L::kSloupecPodlazi, radek, index);
  FZmeneno = true;
}

void TVymeryNajem::btPopisClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int radek = grid->Row();
  QString text = grid->Cells(L::kSloupecText, radek);
  ZobrazKomentar(this, text, QStringLiteral("Text"));
  // Only a text that really differs marks the data as changed, so closing the comment window
  // without an edit adds no question on leaving the dialog.
  if (text != grid->Cells(L::kSloupecText, radek)) {
    grid->SetCells(L::kSloupecText, radek, text);
    FZmeneno = true;
  }
  grid->setFocus(Qt::OtherFocusReason);
}

// The row being left is settled through the same handler as on leaving the grid, here with its
// verdict passed on, so a refused cell can hold the dialog open.
bool TVymeryNajem::FormCloseQuery(int AResult) {
  return LzeZavritDialogTabulky(
      [this](bool &CanSelect) { TabulkasgTabulkaSelectCell(Tabulka->sgTabulka, -1, -1, CanSelect); }, AResult,
      FZmeneno);
}

// Both accept() and reject() end here in QDialog, so this one check covers saving as well as
// cancelling.
void TVymeryNajem::done(int r) {
  if (FormCloseQuery(r))
    QDialog::done(r);
}
