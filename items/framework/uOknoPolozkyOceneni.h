#pragma once
// What the item windows share beyond TMyForm: the menu "Možnosti" with the
// window's own commands, a separator when it has any, "Náhled" (Ctrl+D), a
// separator and "Zavřít okno" (Esc); the main page control with the
// window's own page, the page "Popis položky" with the description frame and
// the window's further pages; and the tool bar it asks for when its MDI
// child is about to become active. The keys are the window's own: several
// item windows are open in one main window.

#include "items/framework/MyForm.h"

#include <QKeySequence>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class TPageControlV;
class TPopis;

class TOknoPolozkyOceneni : public TMyForm {
  Q_OBJECT
public:
  // Caption: the window's caption and the title of its own page.
  explicit TOknoPolozkyOceneni(const QString &Caption, QWidget *parent = nullptr);

  // The tool buttons of item windows with information and closing.
  virtual void FormActivate();
  // "Zavřít okno": closes the window (which stores it); a changed window
  // asks first whether to store (TMyForm::ZavritOkno).
  void meZavritClick();

  QMenuBar *mmMenu = nullptr;
  QMenu *meMoznosti = nullptr;
  QAction *meNahled = nullptr;
  QAction *meZavrit = nullptr;
  TPageControlV *PageControl1 = nullptr;
  // The window's own page and the description page.
  QWidget *tsData = nullptr;
  QWidget *tsPopis = nullptr;
  TPopis *PopisPolozky = nullptr;

protected:
  // A command of the window's own, after those added before it and before
  // "Náhled"; Handler runs with what it raises shown.
  QAction *PridejPrikaz(const char *Name, const QString &Text, const QKeySequence &Keys, std::function<void()> Handler);
  // A page after the pages made so far.
  QWidget *PridejStranku(const char *Name, const QString &Title);
  // A page filled by a description frame named FrameName.
  TPopis *PridejPopis(QWidget *Page, const char *FrameName);
  // The description frame edits item kind Kind: its automatic snippets and
  // the document's font.
  void PripravPopis(int Kind);
  bool event(QEvent *Event) override;

private:
  QAction *NovyPrikaz(const char *Name, const QString &Text, const QKeySequence &Keys, std::function<void()> Handler);

  // Between the window's own commands and "Náhled"; hidden while there are none.
  QAction *FOddelovac = nullptr;
};
