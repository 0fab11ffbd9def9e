/*
 * Lays out small dialogs, asks for one line of text, and handles leaving a dialog that edits a
 * grid. For a grid dialog one function places the grid and buttons, another routes ESC to reject,
 * and a third decides whether the dialog may close. These functions keep no state between calls;
 * what they need comes from the dialog, the grid and the arguments.
 */
#include "items/framework/uDialogy.h"

#include "items/framework/uTabulka.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// What a title bar takes beside its caption: the icon, three buttons and margins.
constexpr int kTitleBarRoom = 160;

} // namespace

void RozvrhniDialog(QDialog &Dialog, std::initializer_list<QWidget *> Radky, QPushButton *OK, QPushButton *Storno) {
  OK->setDefault(true);
  QObject::connect(OK, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(Storno, &QPushButton::clicked, &Dialog, &QDialog::reject);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(OK);
  tlacitka->addWidget(Storno);
  // Dialog must not have a layout yet. Setting this one also makes the rows and buttons children
  // of Dialog, which then owns them.
  auto *layout = new QVBoxLayout(&Dialog);
  layout->setContentsMargins(12, 12, 12, 12);
  for (QWidget *radek : Radky)
    layout->addWidget(radek);
  layout->addSpacing(8);
  layout->addLayout(tlacitka);
}

bool InputQuery(QWidget *Parent, const QString &Caption, const QString &Prompt, QString &Value) {
  QInputDialog dialog(Parent);
  dialog.setObjectName(QStringLiteral("InputQuery"));
  dialog.setWindowTitle(Caption);
  dialog.setLabelText(Prompt);
  dialog.setTextValue(Value);
  dialog.setOkButtonText(QStringLiteral("OK"));
  dialog.setCancelButtonText(QStringLiteral("Storno"));
  // The title bar shows the caption whole ("Přidat nový vzorek"): a window
  // manager shortens it in the middle when the dialog is narrower than the
  // caption, its icon and its buttons.
  // The dialog keeps to the size of its layout: its edit is made that wide.
  QFont titulek = dialog.font();
  titulek.setBold(true);
  // The edit is an inner child of QInputDialog, so it has to be looked up; when none is found the
  // width stays as it is.
  if (auto *edit = dialog.findChild<QLineEdit *>())
    edit->setMinimumWidth(QFontMetrics(titulek).horizontalAdvance(Caption) + kTitleBarRoom);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  Value = dialog.textValue();
  return true;
}

void RozvrhniDialogTabulky(QDialog &Dialog, QWidget *Panel, TTabulka *Tabulka, QPushButton *Ulozit,
                           QPushButton *Storno) {
  // Push buttons in a QDialog are auto-default unless told otherwise, and ENTER would press one of
  // them.
  Ulozit->setAutoDefault(false);
  Storno->setAutoDefault(false);
  auto *obsah = new QVBoxLayout(Panel);
  obsah->setContentsMargins(8, 8, 8, 8);
  obsah->addWidget(Tabulka);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(Ulozit);
  tlacitka->addWidget(Storno);
  auto *layout = new QVBoxLayout(&Dialog);
  layout->setContentsMargins(4, 4, 4, 8);
  layout->addWidget(Panel, 1);
  layout->addLayout(tlacitka);
}

void ZavritKlavesouEsc(QDialog &Dialog, TTabulka &Tabulka) {
  TStringGridV *grid = Tabulka.sgTabulka;
  // The frame's handler is copied before it is replaced and runs first. If it changes Key, the
  // test for ESC below no longer matches and the dialog stays open. Dialog is held by reference,
  // so it must outlive this handler.
  TKeyEvent klavesyRamce = grid->OnKeyDown;
  grid->OnKeyDown = [&Dialog, klavesyRamce](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
    if (klavesyRamce)
      klavesyRamce(Sender, Key, Shift);
    if (Key == Qt::Key_Escape) {
      Key = 0;
      Dialog.reject();
    }
  };
}

// The cell is checked even when closing by OK or with nothing changed, so a refused cell blocks
// every way out. Only then does the result count: Accepted closes at once, Rejected with Zmeneno
// true asks, with No as the default answer.
bool LzeZavritDialogTabulky(const std::function<void(bool &CanSelect)> &OverBunku, int AResult, bool Zmeneno) {
  bool canSelect = true;
  try {
    OverBunku(canSelect);
  } catch (...) {
    ShowCurrentException();
    return false;
  }
  if (!canSelect)
    return false;
  if (AResult == QDialog::Accepted || !Zmeneno)
    return true;
  return ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete zavřít formulář bez uložení údajů ?"), mtConfirmation,
                              MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes;
}
