#pragma once
// The layout the small dialogs of the framework share: their rows top down
// and, below them at the right, OK (the default, accepts) and Storno
// (cancels).

#include <initializer_list>

class QDialog;
class QPushButton;
class QString;
class QWidget;

void RozvrhniDialog(QDialog &Dialog, std::initializer_list<QWidget *> Radky, QPushButton *OK, QPushButton *Storno);

// The input box: Caption over Prompt and an edit holding Value; true and the
// typed text in Value on OK (buttons "OK" and "Storno"), false and Value as
// it was otherwise.
bool InputQuery(QWidget *Parent, const QString &Caption, const QString &Prompt, QString &Value);
