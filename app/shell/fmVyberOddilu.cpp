/*
 * Lets the user pick one entry of the global Sections and returns its id: Execute refills the box
 * on each run, so it follows the current document, and the id travels as item data rather than as
 * a position.
 */
#include "app/shell/fmVyberOddilu.h"

#include "items/framework/uDialogy.h"
#include "storage/helpers/unGlobals.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TVyberOddilu::TVyberOddilu(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      laOddil(new QLabel(QStringLiteral("Vyberte oddíl pro vytvoření kopie"), this)), cbOddily(new QComboBox(this)),
      btOK(new QPushButton(QStringLiteral("OK"), this)), btCancel(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("VyberOddilu"));
  setWindowTitle(QStringLiteral("Výběr oddílu"));
  cbOddily->setObjectName(QStringLiteral("cbOddily"));
  cbOddily->setMinimumWidth(320);
  RozvrhniDialog(*this, {laOddil, cbOddily}, btOK, btCancel);
}

void TVyberOddilu::NactiOddily() {
  cbOddily->clear();
  int aktualni = -1;
  for (const TOddilPosudku &oddil : Sections) {
    // The test for aktualni < 0 keeps the first match; count() is read before addItem and so is
    // the index this entry will get.
    if (oddil.IDOddilu == ActiveSectionId && aktualni < 0)
      aktualni = cbOddily->count();
    cbOddily->addItem(oddil.NazevOddilu, oddil.IDOddilu);
  }
  // Without a match this is -1 and clears the selection that addItem makes in an empty box.
  cbOddily->setCurrentIndex(aktualni);
}

int TVyberOddilu::VybranyOddil() const { return cbOddily->currentIndex() < 0 ? -1 : cbOddily->currentData().toInt(); }

int TVyberOddilu::Execute() {
  NactiOddily();
  if (exec() != QDialog::Accepted)
    return -1;
  return VybranyOddil();
}
