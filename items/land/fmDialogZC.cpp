/*
 * Asks for a population between 1000 and 10000 in a small modal dialog and hands it to whoever
 * calls the PopulationDialog hook. InstallPopulationDialog must run first to fill that hook; a
 * call then builds a new dialog, fills it from the current section and runs it. The OK handler
 * closes the dialog with accept only after the range check, and only an accepted dialog changes
 * the caller's number.
 */
#include "items/land/fmDialogZC.h"

#include "items/framework/uDialogy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <cmath>

TDialogZC::TDialogZC(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      laObyv(new QLabel(QStringLiteral("Zadejte počet obyvatel"), this)), edObyv(new TEditV(this)),
      btOK(new QPushButton(QStringLiteral("OK"), this)), btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("DialogZC"));
  setWindowTitle(QStringLiteral("Výpočet ZC stavebních pozemků z počtu obyvatel"));
  edObyv->setObjectName(QStringLiteral("edObyv"));
  edObyv->Min = 1000;
  edObyv->Max = 10000;
  laObyv->setBuddy(edObyv);
  RozvrhniDialog(*this, {laObyv, edObyv}, btOK, btStorno);
  btOK->setDefault(true);
  // OK validates first; the dialog's own accept would close over a refused entry.
  disconnect(btOK, nullptr, this, nullptr);
  connect(btOK, &QPushButton::clicked, this, &TDialogZC::OKClick);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TDialogZC::LoadData() { SetEditNumber(edObyv, 0, true, CurrentSection().PocetObyvatel); }

void TDialogZC::OKClick() {
  // Enter triggers the default button while the edit still has the focus, so the focus is dropped
  // here to let the edit finish its entry before Value is read below.
  if (edObyv->hasFocus()) {
    edObyv->clearFocus();
    // A refused entry takes the focus back after the focus change has ended.
    QApplication::processEvents();
    if (edObyv->hasFocus() || FocusReturnPending())
      return;
  }
  // Both bounds are allowed: 1000 and 10000 pass, 999 does not. The check also catches a section's
  // population that LoadData put in and the user left as it was.
  if (edObyv->Value < edObyv->Min || edObyv->Value > edObyv->Max) {
    UI().ErrorSound();
    edObyv->setFocus();
    ShowMessageDlg(QStringLiteral("Hodnota mimo povolený rozsah !"), mtError, MsgButtons({mbOK}));
    return;
  }
  accept();
}

void InstallPopulationDialog() {
  PopulationDialog = [](int &Population) {
    TDialogZC dialog(QApplication::activeWindow());
    dialog.LoadData();
    if (dialog.exec() != QDialog::Accepted)
      return false;
    // A fraction is cut off, not rounded: 2500.9 gives 2500.
    Population = int(std::trunc(dialog.edObyv->Value));
    return true;
  };
}
