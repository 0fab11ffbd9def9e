/*
 * Runs a modal dialog that edits the owners of an item with their shares, and keeps a separate
 * list of owners up to date. ZobrazTabulku loads the grid, runs the dialog and, after acceptance,
 * stores the grid in the item's table and merges its owners into that list. One editor, a line
 * edit lying over a combo box, serves the identifier column; TabulkaPresunPrvky moves it to a row
 * and notes the row in FRadekEditoru, to which the editor's handlers write. Combo entries and
 * FVlastnici share their indexes.
 */
#include "items/frames/fmVlastnickePodily.h"

#include "items/framework/uDialogy.h"
#include "items/framework/uPoleDialogu.h"
#include "items/framework/uTabulka.h"
#include "items/framework/uTabulkaModel.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPanelV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kSloupecPodilu = 0;
constexpr int kSloupecIdentifikatoru = 1;
constexpr int kSloupecJmena = 2;
constexpr int kSloupecAdresy = 3;
constexpr int kSirkaSeznamu = 200;
// The 200 - 182 = 18 pixels of difference are the room left for the drop-down button when the
// style does not tell its place.
constexpr int kSirkaEditu = 182;

// The grid's current cell moved without asking the frame: the frame has
// already checked the cell being left.
void PresunBezKontroly(TStringGridV &Grid, int Col, int Row) {
  TStringGridVModel &model = Grid.Model();
  // Raised and lowered by one rather than set and reset, so that a suppression already in force
  // outside this function stays in force.
  ++model.SelectCellOff;
  model.FocusCell(Col, Row);
  --model.SelectCellOff;
}

} // namespace

TVlastnickePodily::TVlastnickePodily(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      paVlastnicekPodily(new TPanelV(this)), Tabulka(new TTabulka(paVlastnicekPodily)),
      paVlastnici(new TPanelV(Tabulka)), cbVlastnici(new TComboBoxV(paVlastnici)),
      edVlastnik(new QLineEdit(paVlastnici)),
      btUlozit(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("VlastnickePodily"));
  setWindowTitle(QStringLiteral("Vlastnické podíly"));
  setProperty(TTabulka::KeyPreviewProperty, true);
  paVlastnicekPodily->setObjectName(QStringLiteral("paVlastnicekPodily"));
  paVlastnici->setObjectName(QStringLiteral("paVlastnici"));
  cbVlastnici->setObjectName(QStringLiteral("cbVlastnici"));
  edVlastnik->setObjectName(QStringLiteral("edVlastnik"));
  btUlozit->setObjectName(QStringLiteral("btUlozit"));
  btStorno->setObjectName(QStringLiteral("btStorno"));

  // The list lies under the edit; only its drop-down button shows at the edit's right end.
  cbVlastnici->setFocusPolicy(Qt::ClickFocus);
  cbVlastnici->resize(kSirkaSeznamu, cbVlastnici->sizeHint().height());
  edVlastnik->resize(kSirkaEditu, cbVlastnici->height());
  edVlastnik->raise();
  paVlastnici->resize(kSirkaSeznamu, cbVlastnici->height());
  // Esc in the edit and the moment the focus leaves it are both caught in eventFilter.
  edVlastnik->installEventFilter(this);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColWidths(kSloupecPodilu, 100);
  grid->SetColWidths(kSloupecIdentifikatoru, 100);
  grid->SetColWidths(kSloupecJmena, 200);
  grid->SetColWidths(kSloupecAdresy, 161);
  grid->SetColWidths(4, -1);
  grid->SetRowHeights(0, 34);

  Tabulka->Kontrolni = kSloupecPodilu;
  Tabulka->SetSloupecCelkem(kSloupecPodilu);
  Tabulka->laCelkovaVymera->setText(QStringLiteral("Kontrolní součet vlastnických podílů"));
  Tabulka->laCelkovaVymeraM2->setText(QString());

  SetGridCellText(grid, QStringLiteral("Vlastnický\r\npodíl"), kSloupecPodilu, 0);
  SetGridCellText(grid, QStringLiteral("Identifikátor\r\nvlastníka"), kSloupecIdentifikatoru, 0);
  SetGridCellText(grid, QStringLiteral("Vlastník (příjmení jméno titul)"), kSloupecJmena, 0);
  SetGridCellText(grid, QStringLiteral("Adresa"), kSloupecAdresy, 0);
  grid->SetProtect({QStringLiteral("4,:")});

  Tabulka->PridejVyraz(kSloupecPodilu, QStringLiteral("1/1"), 0, 1, 15);
  Tabulka->PridejPrvek(kSloupecIdentifikatoru, paVlastnici, false, nullptr);

  Tabulka->OnPresunPrvky = [this](QObject *Sender, int ARow) { TabulkaPresunPrvky(Sender, ARow); };
  // Rows initialised or removed raise the flag even while loading; NactiData clears it at its end.
  Tabulka->OnInicializaceRadku = [this](QObject *, int) { FZmeneno = true; };
  Tabulka->OnOdebratRadekPo = [this](QObject *) { FZmeneno = true; };
  Tabulka->OnZmenaTabulky = [this](QObject *Sender) { TabulkaZmenaTabulky(Sender); };
  ZavritKlavesouEsc(*this, *Tabulka);
  // Any text that changes in the grid after loading is the user's change.
  connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &, const QModelIndex &, const QList<int> &Roles) {
            if (!FNacitani && (Roles.isEmpty() || Roles.contains(Qt::DisplayRole)))
              FZmeneno = true;
          });

  cbVlastnici->OnChanged = [this](QObject *Sender) { cbVlastniciChange(Sender); };
  cbVlastnici->OnDropDown = [this](QObject *Sender) { cbVlastniciDropDown(Sender); };
  cbVlastnici->OnDropUp = [this](QObject *Sender) { cbVlastniciCloseUp(Sender); };
  connect(edVlastnik, &QLineEdit::textEdited, this, [this](const QString &Text) {
    // The cell follows the edit, so that a re-placement of the editor keeps what was typed.
    FZmeneno = true;
    // Written to the row the editor was last placed on, which need not be the grid's current row
    // at that moment.
    Tabulka->sgTabulka->SetCells(kSloupecIdentifikatoru, FRadekEditoru, Text);
  });
  connect(btUlozit, &QPushButton::clicked, this, [this] {
    // A refused cell keeps the focus in the grid; the click does not count then.
    btUlozit->setFocus(Qt::OtherFocusReason);
    if (focusWidget() != btUlozit || FocusReturnPending())
      return;
    // btUlozitClick reports a missing identifier by an exception; it is shown here and the dialog
    // stays open.
    RunShowingException([this] { btUlozitClick(); });
  });
  connect(btStorno, &QPushButton::clicked, this, [this] {
    // Cancelling moves the focus first as well, so the edit or cell being left finishes its work
    // before the closing query looks at the changes.
    btStorno->setFocus(Qt::OtherFocusReason);
    if (focusWidget() != btStorno || FocusReturnPending())
      return;
    reject();
  });

  RozvrhniDialogTabulky(*this, paVlastnicekPodily, Tabulka, btUlozit, btStorno);
  // Three columns of their design widths and the address in the rest.
  Tabulka->setMinimumSize(100 + 100 + 200 + 161 + 5 + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4, 330);
  setFixedSize(sizeHint());

  Tabulka->PresunPrvky(1);
}

// Child widgets are deleted only after this destructor's body, when the members the filter works
// with are already gone; events of the edit must not come here any more.
TVlastnickePodily::~TVlastnickePodily() { edVlastnik->removeEventFilter(this); }

// Finds the first owner whose ID is exactly the same, letter case and spaces included, or gives
// -1. The result also serves as the index of the owner's entry in cbVlastnici.
int TVlastnickePodily::IndexVlastnika(const QString &ID) const {
  for (int i = 0; i < FVlastnici.size(); ++i)
    if (FVlastnici[i].ID == ID)
      return i;
  return -1;
}

// The three owner cells are replaced together, so that one owner's name does not stay beside
// another's identifier; the share is left alone.
void TVlastnickePodily::VyplnVlastnika(int Radek, const TVlastnik &Vlastnik) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetCells(kSloupecIdentifikatoru, Radek, Vlastnik.ID);
  grid->SetCells(kSloupecJmena, Radek, Vlastnik.Jmeno);
  grid->SetCells(kSloupecAdresy, Radek, Vlastnik.Adresa);
}

// ---------------------------------------------------------------------------
// Loading and storing

void TVlastnickePodily::NactiData(int APozice, int AIdent) {
  FNacitani = true;
  try {
    ReadOwnerList(FVlastnici);
    // The entries must be added in the order of FVlastnici, because cbVlastniciChange takes the
    // chosen index straight into that list.
    cbVlastnici->clear();
    for (const TVlastnik &v : FVlastnici)
      cbVlastnici->addItem(v.ID + QStringLiteral(": ") + v.Jmeno + QStringLiteral(", ") + v.Adresa);

    // A dialog shown again starts from an empty grid.
    TStringGridV *grid = Tabulka->sgTabulka;
    for (int r = 1; r < grid->RowCount(); ++r)
      for (int c = 0; c < grid->ColCount(); ++c) {
        grid->SetCells(c, r, QString());
        grid->SetValues(c, r, 0);
      }
    // Row 1 becomes current without the frame's check, which could refuse to leave a cell that has
    // just been emptied.
    PresunBezKontroly(*grid, kSloupecPodilu, 1);

    LoadFields(MakeDescriptor(AIdent), *this, APozice);

    // Names and addresses changed in another record show here too.
    for (int r = 1; r < grid->RowCount(); ++r) {
      // A row without a share counts as empty and is passed over.
      if (TrimText(grid->Cells(kSloupecPodilu, r)).isEmpty())
        continue;
      const int i = IndexVlastnika(grid->Cells(kSloupecIdentifikatoru, r));
      // An owner missing from the list keeps the name and address stored with the item.
      if (i >= 0) {
        grid->SetCells(kSloupecJmena, r, FVlastnici[i].Jmeno);
        grid->SetCells(kSloupecAdresy, r, FVlastnici[i].Adresa);
      }
    }
    Tabulka->PresunPrvky(1);
  } catch (...) {
    // Without this reset a failed load would leave later changes of the grid's text unnoticed.
    FNacitani = false;
    throw;
  }
  FNacitani = false;
  FZmeneno = false;
}

TFieldDescriptor TVlastnickePodily::MakeDescriptor(int AIdent) { return PoleTabulkyDialogu<TVlastnickePodily>(AIdent); }

// Stores the item's own list first and then updates the list of owners. The position is returned
// because StoreFields may change it.
int TVlastnickePodily::UlozData(int APozice, int AIdent) {
  int pozice = APozice;
  StoreFields(MakeDescriptor(AIdent), *this, pozice);
  const TStringGridV *grid = Tabulka->sgTabulka;

  for (int r = 1; r < grid->RowCount(); ++r) {
    const QString identifikator = TrimText(grid->Cells(kSloupecIdentifikatoru, r));
    // Only rows with both a share and an identifier pass their owner on to the list.
    if (TrimText(grid->Cells(kSloupecPodilu, r)).isEmpty() || identifikator.isEmpty())
      continue;
    TVlastnik vlastnik;
    vlastnik.ID = identifikator;
    vlastnik.PocetReferenci = 0;
    vlastnik.Jmeno = TrimText(grid->Cells(kSloupecJmena, r));
    vlastnik.Adresa = TrimText(grid->Cells(kSloupecAdresy, r));
    // Owners appended by earlier rows are found here too, so the last row wins: with the same
    // identifier in rows 2 and 5, row 2 appends the owner and row 5 replaces its name and address.
    const int i = IndexVlastnika(identifikator);
    if (i >= 0)
      FVlastnici[i] = vlastnik;
    else
      FVlastnici.append(vlastnik);
  }
  // Owners no longer in the grid are still in FVlastnici and are written back with the rest;
  // removing a row here does not delete its owner.
  WriteOwnerList(FVlastnici);
  return pozice;
}

// The caller must go on with the returned position; after cancelling it is the one passed in.
int TVlastnickePodily::ZobrazTabulku(int APozice, int AIdent) {
  NactiData(APozice, AIdent);
  Tabulka->sgTabulka->setFocus(Qt::OtherFocusReason);
  if (exec() != QDialog::Accepted)
    return APozice;
  return UlozData(APozice, AIdent);
}

// ---------------------------------------------------------------------------
// The owner editor

void TVlastnickePodily::RozmistiEditorVlastnika() {
  const int sirka = paVlastnici->width();
  const int vyska = cbVlastnici->height();
  cbVlastnici->setGeometry(0, 0, sirka, vyska);
  // The edit ends where the list's drop-down button begins.
  QStyleOptionComboBox volba;
  // The option is filled by hand because the style needs the widget's state and the new rectangle
  // to work out where the arrow lies.
  volba.initFrom(cbVlastnici);
  volba.rect = QRect(0, 0, sirka, vyska);
  const QRect tlacitko =
      cbVlastnici->style()->subControlRect(QStyle::CC_ComboBox, &volba, QStyle::SC_ComboBoxArrow, cbVlastnici);
  // Without a usable arrow rectangle 18 pixels are left for the button: a panel 102 wide gets an
  // edit of 84. The lower bound of 0 below covers panels narrower than the button.
  const int sirkaEditu =
      tlacitko.isValid() && tlacitko.left() > 0 ? tlacitko.left() : sirka - (kSirkaSeznamu - kSirkaEditu);
  edVlastnik->setGeometry(0, 0, std::max(0, sirkaEditu), vyska);
  edVlastnik->raise();
}

void TVlastnickePodily::TabulkaPresunPrvky(QObject *, int ARow) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const QRect bunka = grid->visualRect(grid->Model().index(ARow, kSloupecIdentifikatoru));
  // mapTo requires an ancestor of the viewport, so the panel's parent has to stay one.
  const QPoint vlevoNahore = grid->viewport()->mapTo(paVlastnici->parentWidget(), bunka.topLeft());
  // The panel reaches one pixel beyond the cell on the left, right and top: a column of 100 gives
  // a panel of 102.
  paVlastnici->setGeometry(vlevoNahore.x() - 1, vlevoNahore.y() - 1, grid->ColWidths(kSloupecIdentifikatoru) + 2,
                           cbVlastnici->height());
  RozmistiEditorVlastnika();

  // Placed again over the row being typed into (a scroll, a resize): the edit stays as it is.
  const bool piseSe = edVlastnik->hasFocus() && ARow == FRadekEditoru;
  // piseSe has to be worked out before this line, since it compares ARow with the row edited until
  // now.
  FRadekEditoru = ARow;
  const QString identifikator = grid->Cells(kSloupecIdentifikatoru, ARow);
  const int i = IndexVlastnika(identifikator);
  // QLineEdit::setText moves the cursor to the end and drops the selection and the undo history,
  // so an equal text is not set again while the user types.
  if (edVlastnik->text() != identifikator)
    edVlastnik->setText(identifikator);
  // So that choosing the owner the row already has is no change, and any other one is.
  SetComboIndexSilently(*cbVlastnici, i);
  // A known owner changes only by choosing another entry of the list.
  if (!piseSe)
    edVlastnik->setEnabled(i < 0);
  // The frame gave the focus to the editor while the edit was still disabled for the row left.
  if (paVlastnici->hasFocus() && edVlastnik->isVisible() && edVlastnik->isEnabled())
    edVlastnik->setFocus(Qt::OtherFocusReason);
}

// Marks the total when the shares do not add up to one: 1/2 and 1/4 give 0.75 and are marked.
// FloatsDiffer stands in for a plain comparison because shares such as 1/3 have no exact binary
// value. btUlozitClick does not look at this mark.
void TVlastnickePodily::TabulkaZmenaTabulky(QObject *) {
  const double soucet = TRadkyTabulky(Tabulka->sgTabulka->Model(), Tabulka->Kontrolni).Soucet(kSloupecPodilu);
  Tabulka->SetChybaCelkem(FloatsDiffer(soucet, 1));
}

void TVlastnickePodily::cbVlastniciChange(QObject *) {
  // The index is -1 when no entry is chosen; the row then keeps its contents.
  const int i = cbVlastnici->currentIndex();
  if (i < 0 || i >= FVlastnici.size())
    return;
  const TVlastnik &vlastnik = FVlastnici[i];
  VyplnVlastnika(FRadekEditoru, vlastnik);
  FZmeneno = true;
  // setText does not emit textEdited, so the cell is not written a second time from here.
  edVlastnik->setText(vlastnik.ID);
  // The edit is about to be disabled; the focus stays in the owner editor.
  if (edVlastnik->hasFocus())
    cbVlastnici->setFocus(Qt::OtherFocusReason);
  // The same state that TabulkaPresunPrvky gives a row whose identifier is in the list.
  edVlastnik->setEnabled(false);
}

void TVlastnickePodily::cbVlastniciDropDown(QObject *) { FitComboDropDownWidth(*cbVlastnici); }

void TVlastnickePodily::cbVlastniciCloseUp(QObject *) {
  // The edit is enabled only for an identifier outside the list; after an owner was chosen it is
  // disabled and the focus stays where it is.
  if (edVlastnik->isVisible() && edVlastnik->isEnabled())
    edVlastnik->setFocus(Qt::OtherFocusReason);
}

// Typing a listed identifier fills in that owner's name and address on leaving the edit. An
// unknown one leaves both cells as they are, and UlozData later appends it as a new owner if the
// row has a share.
void TVlastnickePodily::edVlastnikExit() {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetCells(kSloupecIdentifikatoru, FRadekEditoru, edVlastnik->text());
  const int i = IndexVlastnika(edVlastnik->text());
  if (i >= 0)
    VyplnVlastnika(FRadekEditoru, FVlastnici[i]);
}

bool TVlastnickePodily::eventFilter(QObject *watched, QEvent *event) {
  if (watched == edVlastnik) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
      reject();
      // The key stops here. Passed on, it could reach QDialog, which rejects on Esc too, and a
      // user who has just declined to close would be asked again.
      return true;
    }
    // A message box or another window taking the activation is no exit.
    if (event->type() == QEvent::FocusOut && !FormIsBeingLeft(edVlastnik))
      RunShowingException([this] { edVlastnikExit(); });
  }
  // The focus-out is passed on, as the edit itself still has to handle it.
  return QDialog::eventFilter(watched, event);
}

// This runs at each showing, so a dialog used again also gets its editor back over the current
// row.
void TVlastnickePodily::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The grid has its size only now: the editors go over the current row once it is laid out.
  QMetaObject::invokeMethod(
      this, [this] { RunShowingException([this] { Tabulka->PresunPrvky(Tabulka->sgTabulka->Row()); }); },
      Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// Saving and closing

void TVlastnickePodily::btUlozitClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  // Each row with a share needs an identifier; the search stops at the first one lacking it.
  for (int r = 1; r < grid->RowCount(); ++r) {
    if (grid->Cells(kSloupecPodilu, r).isEmpty() || !TrimText(grid->Cells(kSloupecIdentifikatoru, r)).isEmpty())
      continue;
    // The row in error is made current without the frame's check, so the editor has to be placed
    // over it explicitly before it can take the focus.
    PresunBezKontroly(*grid, grid->Col(), r);
    Tabulka->PresunPrvky(r);
    if (edVlastnik->isVisible() && edVlastnik->isEnabled())
      edVlastnik->setFocus(Qt::OtherFocusReason);
    // The exception leaves the method before accept, so nothing is stored.
    throw Exception(QStringLiteral("Není vyplněn identifikátor vlastníka !"));
  }
  accept();
}

// The frame's check of the cell being left is handed over as a call, together with the result and
// the change flag.
bool TVlastnickePodily::FormCloseQuery(int AResult) {
  return LzeZavritDialogTabulky(
      [this](bool &CanSelect) { Tabulka->sgTabulkaSelectCell(Tabulka->sgTabulka, -1, -1, CanSelect); }, AResult,
      FZmeneno);
}

// A refused query leaves exec running, and the user goes on in the same grid.
void TVlastnickePodily::done(int r) {
  if (FormCloseQuery(r))
    QDialog::done(r);
}
