#pragma once
// The layout the small dialogs of the framework share: their rows top down
// and, below them at the right, OK (the default, accepts) and Storno
// (cancels).

#include <functional>
#include <initializer_list>

class QDialog;
class QPushButton;
class QString;
class QWidget;

void RozvrhniDialog(QDialog &Dialog, std::initializer_list<QWidget *> Radky, QPushButton *OK, QPushButton *Storno);

// The input box: Caption over Prompt and an edit holding Value, wide enough
// for its title bar to show Caption whole; true and the typed text in Value
// on OK (buttons "OK" and "Storno"), false and Value as it was otherwise.
bool InputQuery(QWidget *Parent, const QString &Caption, const QString &Prompt, QString &Value);

// What the dialogs that edit one grid frame share.
class TTabulka;
// The grid frame on Panel, and under it at the right "Uložit" and "Storno",
// which never take ENTER: that belongs to the grid and its editors.
void RozvrhniDialogTabulky(QDialog &Dialog, QWidget *Panel, TTabulka *Tabulka, QPushButton *Ulozit,
                           QPushButton *Storno);
// ESC in the grid, once the frame has seen the key, rejects Dialog.
void ZavritKlavesouEsc(QDialog &Dialog, TTabulka &Tabulka);
// The close check: the current cell is validated first by OverBunku (what it
// raises is shown; a refused cell keeps the dialog open); closing other than
// by OK after a change asks "Opravdu chcete zavřít formulář bez uložení
// údajů ?", and only Yes closes.
bool LzeZavritDialogTabulky(const std::function<void(bool &CanSelect)> &OverBunku, int AResult, bool Zmeneno);
