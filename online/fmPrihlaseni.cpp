/*
 * Collects a user name and a password and does nothing with them itself: either button just closes
 * the dialog with an accepted or rejected result. The text stays in the public edits for the
 * caller, and Priprav resets them before a showing.
 */
#include "online/fmPrihlaseni.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPrihlaseni::TPrihlaseni(QWidget *Parent)
    : QDialog(Parent), edUzivatel(new QLineEdit(this)), edHeslo(new QLineEdit(this)),
      btPrihlasit(new QPushButton(QStringLiteral("Přihlásit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setWindowTitle(QStringLiteral("Přihlášení"));
  edHeslo->setEchoMode(QLineEdit::Password);
  // Nothing of the password leaves the edit: no copying, no undo history.
  edHeslo->setContextMenuPolicy(Qt::NoContextMenu);
  edUzivatel->setMinimumWidth(220);

  auto *form = new QFormLayout;
  form->addRow(QStringLiteral("Uživatelské jméno"), edUzivatel);
  form->addRow(QStringLiteral("Uživatelské heslo"), edHeslo);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btPrihlasit);
  buttons->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons);

  // Enter in either edit then acts as this button.
  btPrihlasit->setDefault(true);
  connect(btPrihlasit, &QPushButton::clicked, this, &QDialog::accept);
  connect(btStorno, &QPushButton::clicked, this, &QDialog::reject);
}

void TPrihlaseni::Priprav(const QString &AUzivatel) {
  // Must come first, as the focus choice below reads the edit back: with "novak" set, the password
  // gets the focus.
  edUzivatel->setText(AUzivatel);
  edHeslo->clear();
  (edUzivatel->text().isEmpty() ? edUzivatel : edHeslo)->setFocus();
}
