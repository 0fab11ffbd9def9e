/*
 * Asks for the name of a new section and, in the base dialog, whether to copy the current
 * section's items into it. Execute resets the controls, runs the dialog modally and writes to the
 * caller's variables only after acceptance. TOddilProVH reuses all of it with the check box
 * hidden.
 */
#include "app/fmNovyOddil.h"

#include "items/framework/uDialogy.h"
#include "storage/helpers/unSystem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TNovyOddil::TNovyOddil(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      laNazev(new QLabel(QStringLiteral("Název nového oddílu ocenění"), this)), edNazev(new QLineEdit(this)),
      cbKopie(new QCheckBox(QStringLiteral("Do nového odílu vložit kopie položek oddílu aktuálního"), this)),
      btOK(new QPushButton(QStringLiteral("Vytvořit nový oddíl"), this)),
      btCancel(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("NovyOddil"));
  setWindowTitle(QStringLiteral("Nový oddíl ocenění"));
  edNazev->setObjectName(QStringLiteral("edNazev"));
  edNazev->setMinimumWidth(340);
  cbKopie->setObjectName(QStringLiteral("cbKopie"));
  RozvrhniDialog(*this, {laNazev, edNazev, cbKopie}, btOK, btCancel);
  // clicked, unlike toggled, is not emitted by setChecked, so only the user's own click leads to
  // the message.
  connect(cbKopie, &QCheckBox::clicked, this, [this] { cbKopieClick(); });
}

void TNovyOddil::cbKopieClick() {
  if (cbKopie->isChecked())
    ShowMessageDlg(QStringLiteral("\rDo nového oddílu se zkopírují všechny položky oddílu aktuálního..."),
                   mtInformation, MsgButtons({mbOK}));
}

bool TNovyOddil::Execute(QString &ANazevOddilu, bool &AKopie) {
  edNazev->setText(ANazevOddilu);
  // A tick left from an earlier run of the same dialog must not carry over.
  cbKopie->setChecked(false);
  edNazev->setFocus(Qt::OtherFocusReason);
  // On cancel both variables keep what the caller put in them.
  if (exec() != QDialog::Accepted)
    return false;
  ANazevOddilu = edNazev->text();
  AKopie = cbKopie->isChecked();
  return true;
}

TOddilProVH::TOddilProVH(QWidget *parent) : TNovyOddil(parent) {
  setObjectName(QStringLiteral("OddilProVH"));
  setWindowTitle(QStringLiteral("Nový oddíl pro věcnou hodnotu"));
  cbKopie->hide();
}

bool TOddilProVH::Execute(QString &ANazevOddilu) {
  // The base needs a variable for the switch; with the box hidden and cleared it comes back false
  // and is dropped.
  bool kopie = false;
  return TNovyOddil::Execute(ANazevOddilu, kopie);
}
