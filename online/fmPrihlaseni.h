#pragma once
// The login dialog of the property register: user name and password.

#include <QDialog>

class QLineEdit;
class QPushButton;

class TPrihlaseni final : public QDialog {
  Q_OBJECT
public:
  explicit TPrihlaseni(QWidget *Parent = nullptr);

  // Puts AUzivatel in and empties the password; the focus goes to the
  // password when a name is known, to the name otherwise.
  void Priprav(const QString &AUzivatel);

  QLineEdit *edUzivatel;
  QLineEdit *edHeslo;
  QPushButton *btPrihlasit;
  QPushButton *btStorno;
};
