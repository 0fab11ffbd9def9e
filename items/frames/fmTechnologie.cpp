/*
 * Runs a modal dialog that edits a list of equipment in a grid and keeps it as one field of an
 * item's table. ZobrazTabulku fills the grid, runs the dialog and stores the grid again only after
 * acceptance. Loading and storing both use the descriptor from MakeDescriptor, so they share one
 * format. The row, cell and description handlers raise FZmeneno, and done passes that flag to
 * FormCloseQuery before the dialog may close.
 */
#include "items/frames/fmTechnologie.h"

#include "decree/uSluzbyOceneni.h"
#include "items/framework/uDialogy.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uPoleDialogu.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uTechnologieRozvrzeni.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace {

using L = TTechnologieRozvrzeni;

constexpr int kSirkaCisla = 40;
constexpr int kSirkaNazvu = 400;
constexpr int kSirkaNakladu = 85;
constexpr int kSirkaOpotrebeni = 80;

} // namespace

TTechnologie::TTechnologie(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paVymery(new TPanelV(this)), Tabulka(new TTabulka(paVymery)), btPopis(new QToolButton(Tabulka)),
      btUlozit(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("Technologie"));
  setWindowTitle(QStringLiteral("Technologické zařízení"));
  setProperty(TTabulka::KeyPreviewProperty, true);
  paVymery->setObjectName(QStringLiteral("paVymery"));
  btPopis->setObjectName(QStringLiteral("btPopis"));
  btUlozit->setObjectName(QStringLiteral("btUlozit"));
  btStorno->setObjectName(QStringLiteral("btStorno"));

  btPopis->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  btPopis->setToolTip(QStringLiteral("Popis"));
  btPopis->setFocusPolicy(Qt::NoFocus);
  btPopis->setFixedWidth(22);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetColWidths(L::kSloupecCislo, kSirkaCisla);
  grid->SetColWidths(L::kSloupecNazev, kSirkaNazvu);
  grid->SetColWidths(L::kSloupecNaklady, kSirkaNakladu);
  grid->SetColWidths(L::kSloupecOpotrebeni, kSirkaOpotrebeni);
  // The description has the width -1 and is listed in SetProtect; its text is edited through
  // btPopisClick, which writes the cell itself.
  grid->SetColWidths(L::kSloupecPopis, -1);
  grid->SetRowHeights(0, 34);
  grid->SetMaxLengths({QStringLiteral("4")});
  grid->SetProtect({QString::number(L::kSloupecPopis) + QStringLiteral(",:")});
  SetGridCellText(grid, QStringLiteral("Pol.\r\nčíslo"), L::kSloupecCislo, 0);
  SetGridCellText(grid, QStringLiteral("Technologické zařízení"), L::kSloupecNazev, 0);
  SetGridCellText(grid, QStringLiteral("Pořizovací\r\nnáklady ") + UnitSuffix(0, CurrentSection(), true),
                  L::kSloupecNaklady, 0);
  SetGridCellText(grid, QStringLiteral("Opotřebení\r\n") + UnitSuffix(7, CurrentSection(), true), L::kSloupecOpotrebeni,
                  0);

  Tabulka->Kontrolni = L::kSloupecNaklady;
  // These two handlers do not look at FNacitani, so a row initialised during loading raises the
  // flag as well; NactiData therefore clears it as its last step.
  Tabulka->OnInicializaceRadku = [this](QObject *, int) { FZmeneno = true; };
  Tabulka->OnOdebratRadekPo = [this](QObject *) { FZmeneno = true; };
  Tabulka->PridejPrvek(L::kSloupecNazev, btPopis, false, nullptr);
  Tabulka->PridejVyraz(L::kSloupecNaklady, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecOpotrebeni, QStringLiteral("0"), 0, 100, 2);
  connect(btPopis, &QToolButton::clicked, this, [this] { RunShowingException([this] { btPopisClick(); }); });

  ZavritKlavesouEsc(*this, *Tabulka);
  // In Qt an empty role list means that any role may have changed, so it counts as a change of
  // text; a change of colour or font alone is passed over.
  connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &, const QModelIndex &, const QList<int> &Roles) {
            if (!FNacitani && (Roles.isEmpty() || Roles.contains(Qt::DisplayRole)))
              TabulkasgTabulkaSetEditText();
          });

  connect(btUlozit, &QPushButton::clicked, this, [this] {
    // A refused cell keeps the focus in the grid; the click does not count then.
    btUlozit->setFocus(Qt::OtherFocusReason);
    // Both must hold: the focus has really reached the button, and no return of it to the grid is
    // pending.
    if (focusWidget() == btUlozit && !FocusReturnPending())
      accept();
  });
  connect(btStorno, &QPushButton::clicked, this, [this] { reject(); });

  RozvrhniDialogTabulky(*this, paVymery, Tabulka, btUlozit, btStorno);
  // The four columns take 40 + 400 + 85 + 80 = 605 pixels, which with the 5 and the 4 makes 614
  // plus the style's scroll bar. This has to be set before sizeHint is read for the fixed size.
  Tabulka->setMinimumSize(kSirkaCisla + kSirkaNazvu + kSirkaNakladu + kSirkaOpotrebeni + 5 +
                              grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4,
                          330);
  setFixedSize(sizeHint());

  Tabulka->PresunPrvky(1);
  FZmeneno = false;
}

TFieldDescriptor TTechnologie::MakeDescriptor(int AIdentName) { return PoleTabulkyDialogu<TTechnologie>(AIdentName); }

// FNacitani is up only around LoadFields, whose writes to the cells report dataChanged like typing
// does.
void TTechnologie::NactiData(int AKde, int AIdentName) {
  FNacitani = true;
  LoadFields(MakeDescriptor(AIdentName), *this, AKde);
  FNacitani = false;
  Tabulka->PresunPrvky(1);
  FZmeneno = false;
}

// AKde goes on by reference, so a position changed by StoreFields reaches the caller of
// ZobrazTabulku.
void TTechnologie::UlozData(int &AKde, int AIdentName) { StoreFields(MakeDescriptor(AIdentName), *this, AKde); }

void TTechnologie::ZobrazTabulku(int &AKde, int AIdentName) {
  NactiData(AKde, AIdentName);
  Tabulka->sgTabulka->setFocus(Qt::OtherFocusReason);
  if (exec() == QDialog::Accepted)
    UlozData(AKde, AIdentName);
}

void TTechnologie::btPopisClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  // The row is read before the description window opens, so that the text returns to the row it
  // came from.
  const int radek = grid->Row();
  QString text = grid->Cells(L::kSloupecPopis, radek);
  ZobrazKomentar(this, text, QStringLiteral("Popis technologického zařízení"));
  grid->SetCells(L::kSloupecPopis, radek, text);
  grid->setFocus(Qt::OtherFocusReason);
  FZmeneno = true;
}

// The flag is only raised here; a grid that reports no change does not wipe out an edit noted
// earlier.
void TTechnologie::TabulkasgTabulkaSetEditText() {
  if (Tabulka->sgTabulka->Change())
    FZmeneno = true;
}

bool TTechnologie::FormCloseQuery(int AResult) {
  // The cell -1, -1 is no target to move to; the call lets the frame judge the cell being left and
  // answer through CanSelect.
  return LzeZavritDialogTabulky(
      [this](bool &CanSelect) { Tabulka->sgTabulkaSelectCell(Tabulka->sgTabulka, -1, -1, CanSelect); }, AResult,
      FZmeneno);
}

// Accepting, rejecting and the title bar's close button all end here. When the query refuses,
// QDialog::done is not called, so exec goes on with the grid as it is.
void TTechnologie::done(int r) {
  if (FormCloseQuery(r))
    QDialog::done(r);
}
