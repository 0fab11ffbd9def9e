#pragma once
// What the item windows without a valuation of their own share (the group,
// the title-deed record and the general item): the menu "Možnosti", the main
// page control with the window's own page and the page "Popis položky" with
// the description frame, and the tool bar they ask for when activated.

#include "items/framework/MyForm.h"

#include <QString>

class QAction;
class QMenuBar;
class TPageControlV;
class TPopis;

class TSouhrnnaPolozka : public TMyForm {
  Q_OBJECT
public:
  // Caption: the window's caption and the title of its own page.
  explicit TSouhrnnaPolozka(const QString &Caption, QWidget *parent = nullptr);

  // Runs when the window's MDI child is about to become active: the tool
  // buttons of item windows with information and closing.
  virtual void FormActivate();
  // "Zavřít okno": closes the window (which stores it).
  void meZavritClick();

  QMenuBar *mmMenu = nullptr;
  QAction *meNahled = nullptr;
  QAction *meZavrit = nullptr;
  TPageControlV *PageControl1 = nullptr;
  // The window's own page and the description page.
  QWidget *tsData = nullptr;
  QWidget *tsPopis = nullptr;
  TPopis *PopisPolozky = nullptr;

protected:
  // The description frame edits item kind Kind: its automatic snippets and
  // the document's font.
  void PripravPopis(int Kind);
  bool event(QEvent *Event) override;
};
