#pragma once
// The main window and the project tree as item windows see them, recorded
// for the tests, and a fixture that shows item windows in an MDI area.

#include "items/framework/MyForm.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestOkno.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

// The texts of the message boxes shown, in order.
inline QStringList ShownTexts(const TScriptedUserInterface &ui) {
  QStringList texts;
  for (const auto &m : ui.Shown)
    texts << m.Text;
  return texts;
}

// Node texts in tree order, indented two blanks per level.
inline QStringList ObrysStromu(const QTreeWidget *Tree) {
  QStringList out;
  for (QTreeWidgetItemIterator it(const_cast<QTreeWidget *>(Tree)); *it; ++it) {
    int level = 0;
    for (QTreeWidgetItem *p = (*it)->parent(); p; p = p->parent())
      ++level;
    out << QString(level * 2, QLatin1Char(' ')) + (*it)->text(0);
  }
  return out;
}

class TFakeHost final : public THlavniOknoPolozek {
public:
  struct TBalloon {
    QPoint At;
    QString Title;
    QString Text;
    int Delay;
    int Hide;
  };
  TFakeHost() : Area(new QMdiArea) {
    Main.setCentralWidget(Area);
    Main.resize(1000, 720);
  }
  QMdiArea *MDIArea() override { return Area; }
  bool MaximalizovatOkna() const override { return Maximalizovat; }
  void SetMaximalizovatOkna(bool Value) override { Maximalizovat = Value; }
  void BalloonInfo(const QPoint &At, const QString &Title, const QString &Text, int Delay, int Hide) override {
    Balloons.append({At, Title, Text, Delay, Hide});
  }

  QMainWindow Main;
  QMdiArea *Area;
  bool Maximalizovat = false;
  QList<TBalloon> Balloons;
};

class TFakeTree final : public IStromPolozek {
public:
  void PovolPrikazy(bool Povolit) override { Povoleni << Povolit; }
  QString DalsiVPoradi(bool AKorenovaPolozka) override {
    Korenove << AKorenovaPolozka;
    return Cislo;
  }
  void SetAktualniPolozka(int Position) override { Aktualni << Position; }
  bool Vnorena(int Position) const override { return Vnorene.contains(Position); }

  QList<bool> Povoleni;
  QList<bool> Korenove;
  QList<int> Aktualni;
  QString Cislo;
  // The items the tree shows under another node.
  QList<int> Vnorene;
};

class FrameworkTest : public ::testing::Test {
protected:
  // First, so that it puts the document state back after everything else is gone.
  TDocumentState Document;
  void SetUp() override {
    DocumentSaved = true;
    ItemWindowLoading = false;
    InstallItemWindowHost(&Host);
    StromPolozek = &Tree;
    RegisterItemWindow<TTestOkno>();
    Host.Main.show();
    Host.Main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Host.Main));
  }
  void TearDown() override {
    // The windows go with the main window; the tree and host are gone by then.
    StromPolozek = nullptr;
    InstallItemWindowHost(nullptr);
    UnregisterItemWindow(QStringLiteral("TTestOkno"));
  }

  // A test window made as the factory makes one, named and shown in the MDI area.
  TTestOkno *Open() {
    auto *window = new TTestOkno;
    window->AfterConstruction();
    window->edNazev->setText(QStringLiteral("1. Položka"));
    window->ZobrazV(Host.Area);
    QApplication::processEvents();
    return window;
  }
  // The control that has the focus: a grid's cell editor stands for its grid.
  static QWidget *Focused() {
    QApplication::processEvents();
    QWidget *w = QApplication::focusWidget();
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
      if (qobject_cast<TStringGridV *>(p))
        return p;
    return w;
  }
  // Focus into Control and wait until it has it.
  static void Focus(QWidget *Control) {
    Control->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Focused(), Control) << Control->objectName().toStdString();
  }
  // A key as the keyboard gives it: to the widget that has the focus.
  static void Key(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), Key, Modifiers);
  }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("FORM.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("FORM.va")};
  TFakeTree Tree;
  TFakeHost Host;
};
