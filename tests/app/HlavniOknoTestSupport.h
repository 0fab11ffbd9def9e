#pragma once
// The real main window as the program starts it, for the tests that take a
// document through it as a user does: the item writers and windows
// installed, the settings dialog made, the file dialogs answered by the test
// (Odpovedi) and print to PDF into a file of the test's folder. Keys and
// clicks go where a user has them; the boxes are answered by the scripted
// user interface. With VALMIRA_PICTURES set to a folder, Obrazek writes
// pictures of windows there.

#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "storage/engine/unDataModule.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uSkrytyRichEdit.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

class QTreeWidgetItem;

inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }

// Lets the posted events and deferred deletes run.
void Usadit();
// The off-screen platform gives no window the activation back after a modal
// dialog; the user's click into it does.
void Aktivuj(QWidget *Okno);
// Keys that type Text into W; QTest knows the ASCII keys only.
void Klavesy(QWidget *W, const QString &Text);
// Types Text into Box as the user does: focus, select all, the keys, TAB.
void Napis(QWidget *Box, const QString &Text);
// The folder of VALMIRA_PICTURES, made; empty when it is not set.
QString SlozkaObrazku();
// Writes a picture of Co as Nazev into that folder.
void Obrazek(QWidget &Co, const QString &Nazev);

class THlavniOknoTest : public ::testing::Test {
protected:
  THlavniOknoTest();
  ~THlavniOknoTest() override;

  QString Pdf() const { return Slozka.filePath(QStringLiteral("posudek.pdf")); }
  TPolozky &Strom() const { return *Okno->Polozky(); }
  // The item window of class T open in the main window; null when none is.
  template <class T> T *OknoPolozky() const {
    for (QMdiSubWindow *w : Okno->MDIArea()->subWindowList())
      if (auto *o = qobject_cast<T *>(w->widget()); o && !w->isHidden())
        return o;
    return nullptr;
  }
  QTreeWidgetItem *Uzel(const QString &Text) const;
  // The tree as "name@depth | ..." in tree order.
  QString Tree() const;
  // Closes an item window as its close button does (it stores itself).
  void Zavri(QWidget *Polozka);
  // Saves the open document as Nazev in the test's folder, closes it and
  // opens it again.
  void UlozZavriOtevri(const QString &Nazev);

  TDocumentState Stav;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("HLAVNI.va")};
  THiddenRichEditInstallation SkrytyEditor;
  QTemporaryDir Slozka;
  std::unique_ptr<THlavniOkno> Okno;
  // The files the file dialogs choose, in turn; a dialog beyond them fails the test.
  QStringList Odpovedi;
};
