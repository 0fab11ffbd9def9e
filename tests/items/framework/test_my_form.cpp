// The item window base: the name check and the order-number rule, the
// keyboard of the item windows, the commit before a price, the lifecycle
// with the project tree, the main page control and the text snippets.

#include "engine/report/uVypocet.h"
#include "items/framework/MyForm.h"
#include "items/framework/uDialogy.h"
#include "items/framework/unZasobnik.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/FrameworkTestSupport.h"
#include "tests/support/RaisedMessage.h"

#include <QClipboard>
#include <QFile>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTimer>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

// ---------------------------------------------------------------- name

TEST(OrderNumber, TheFirstWordDecides) {
  // Only the first word is judged: "1. Dům" passes because of "1.", while "Dům 1." fails on "Dům".
  // A letter alone ("A") or at the end ("1a", "1.a") fails unless a bracket closes it, as in "b)"
  // and "2a)". An empty name counts as numbered, so this rule does not refuse it; KontrolaNazvu
  // does that separately.
  const struct {
    const char *Name;
    bool Numbered;
  } cases[] = {
      {"1.", true},     {"12/3", true},   {"A.1", true},       {"b)", true},         {"[2]", true},
      {"1. Dům", true}, {"a1 Dům", true}, {"2a) Kůlna", true}, {"", true},           {"Dům", false},
      {"1a", false},    {"A", false},     {"Dům 1.", false},   {"1,5 Dům", false},   {"1.a", false},
      {"Č1", false},    {"1.Dům", false}, {"(1)", true},       {"IV. Garáž", false}, {"1-2", false},
  };
  // The name goes into the failure text, since all the cases share one expectation and would
  // otherwise look alike.
  for (const auto &c : cases)
    EXPECT_EQ(TMyForm::ZacinaPoradovymCislem(QString::fromUtf8(c.Name)), c.Numbered) << c.Name;
}

TEST_F(FrameworkTest, TheNameCheckTrimsRefusesEmptyAndAdvisesOrder) {
  auto *window = Open();
  QStringList exits;
  // The handler notes the text as it stands at the moment of the call, so the list shows both
  // whether it ran and whether the name was already trimmed by then.
  window->PuvodniNazevOnExit = [&exits, window](QObject *) { exits << window->edNazev->text(); };

  // Spaces and a tab trim to nothing, so this name is refused like an empty one, and the refusal
  // comes before the window's own exit handler is called.
  window->edNazev->setText(QStringLiteral("  \t "));
  EXPECT_EQ(RaisedMessage([&] { window->KontrolaNazvu(); }), QStringLiteral("Neplatný název položky !"));
  EXPECT_TRUE(exits.isEmpty());

  // The trimmed name starts with "1.", which is an order number, so no advice is given.
  window->edNazev->setText(QStringLiteral("  1. Dům "));
  window->KontrolaNazvu();
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("1. Dům"));
  EXPECT_TRUE(Host.Balloons.isEmpty());

  // A name without an order number is still accepted; the balloon only tells how the item will be
  // sorted.
  window->edNazev->setText(QStringLiteral("Dům"));
  window->KontrolaNazvu();
  ASSERT_EQ(Host.Balloons.size(), 1);
  const TFakeHost::TBalloon &balloon = Host.Balloons[0];
  EXPECT_EQ(balloon.Text, QStringLiteral("Pokud název položky nezačíná pořadovým číslem, je pro její umístění v "
                                         "posudku použito abecední pořadí !"));
  EXPECT_TRUE(balloon.Title.isEmpty());
  EXPECT_EQ(balloon.Delay, 100);
  EXPECT_EQ(balloon.Hide, 5000);
  // The balloon points at the lower left corner of the name edit, in screen coordinates.
  EXPECT_EQ(balloon.At, window->edNazev->mapToGlobal(QPoint(0, window->edNazev->height())));
  // Two entries for three checks: the refused name left none, and the first entry is already
  // without its outer spaces, so the handler runs after the trim.
  EXPECT_EQ(exits, (QStringList{QStringLiteral("1. Dům"), QStringLiteral("Dům")}));
}

TEST_F(FrameworkTest, LeavingAnEmptyNameKeepsTheFocusThere) {
  ui.ExpectMessage(mtError, QStringLiteral("Neplatný název položky !"));
  auto *window = Open();
  Focus(window->edNazev);
  window->edNazev->setText(QString());
  window->edPosledni->setFocus(Qt::TabFocusReason);
  // Two passes, so that anything the first one posts, such as a focus change, is handled before
  // the checks.
  QApplication::processEvents();
  QApplication::processEvents();
  // Exactly one message: putting the focus back on the edit must not start the name check again.
  EXPECT_EQ(ShownTexts(ui), QStringList{QStringLiteral("Neplatný název položky !")});
  EXPECT_EQ(QApplication::focusWidget(), window->edNazev);
}

// The hooks for the name check and the page control must put up with a window that has neither.
// Emptying and leaving its edit therefore shows no message.
TEST_F(FrameworkTest, AWindowWithoutNameEditOrPageControlIsNotHooked) {
  auto *window = new TProstyOkno;
  window->AfterConstruction();
  window->ZobrazV(Host.Area);
  EXPECT_EQ(window->Nazev(), nullptr);
  EXPECT_EQ(window->HlavniPC(), nullptr);
  Focus(window->edJiny);
  window->edJiny->clear();
  // The focus is dropped here so that the last check can tell whether VyberNazev gave it to some
  // control; with no name edit it has to stay nowhere.
  window->edJiny->clearFocus();
  QApplication::processEvents();
  EXPECT_TRUE(ui.Shown.isEmpty());
  window->VyberNazev();
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(FrameworkTest, VyberNazevSelectsTheName) {
  auto *window = Open();
  window->edNazev->setText(QStringLiteral("1. Dům"));
  // Starting from another control proves that VyberNazev moves the focus as well as selecting the
  // text.
  Focus(window->edPosledni);
  window->VyberNazev();
  QApplication::processEvents();
  EXPECT_EQ(QApplication::focusWidget(), window->edNazev);
  EXPECT_EQ(window->edNazev->selectedText(), QStringLiteral("1. Dům"));
}

TEST_F(FrameworkTest, ANewNameTakesTheTreesOrderNumber) {
  auto *window = Open();
  // The tree's number is put before the default name with one space: "3" gives "3 Obecná položka".
  // With an empty number the space goes too, so the name does not begin with a blank.
  Tree.Cislo = QStringLiteral("3");
  window->NavrhniNazev();
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("3 Obecná položka"));
  Tree.Cislo.clear();
  window->NavrhniNazev();
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("Obecná položka"));
  // One entry for each proposal: the tree is asked anew every time, and both times with false.
  EXPECT_EQ(Tree.Korenove, (QList<bool>{false, false}));
}

// ---------------------------------------------------------------- keyboard

TEST_F(FrameworkTest, TheKeypadDecimalTypesAPoint) {
  auto *window = Open();
  Focus(window->edCena);
  window->edCena->clear();
  QTest::keyClicks(window->edCena, QStringLiteral("12"));
  // The keypad modifier is the only thing that tells this comma from the one typed further down,
  // which must stay a comma.
  QTest::keyClick(window->edCena, Qt::Key_Comma, Qt::KeypadModifier);
  QTest::keyClick(window->edCena, Qt::Key_5);
  EXPECT_EQ(window->edCena->text(), QStringLiteral("12.5"));
  // A comma typed elsewhere stays a comma.
  QTest::keyClick(window->edCena, Qt::Key_Comma);
  EXPECT_EQ(window->edCena->text(), QStringLiteral("12.5,"));
}

// Each row gives the control with the focus, the key, and the control that must have the focus
// afterwards. A row whose two controls are the same says that the memo or grid keeps the key for
// itself.
TEST_F(FrameworkTest, EnterDownAndUpMoveTheFocusExceptInGridsAndMemos) {
  auto *window = Open();
  const struct {
    QWidget *From;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QWidget *To;
  } cases[] = {
      {window->edNazev, Qt::Key_Return, Qt::NoModifier, window->edCena},
      {window->edCena, Qt::Key_Up, Qt::NoModifier, window->edNazev},
      {window->edNazev, Qt::Key_Down, Qt::NoModifier, window->edCena},
      {window->edCena, Qt::Key_Enter, Qt::KeypadModifier, window->cbTyp},
      {window->cbTyp, Qt::Key_Down, Qt::NoModifier, window->cbDruh},
      // Round to the first control in tab order: the page tabs.
      {window->edPosledni, Qt::Key_Return, Qt::NoModifier, window->pcMain->findChild<QTabBar *>()},
      {window->mePoznamka, Qt::Key_Return, Qt::NoModifier, window->mePoznamka},
      {window->mePoznamka, Qt::Key_Up, Qt::NoModifier, window->mePoznamka},
      {window->sgTabulka, Qt::Key_Down, Qt::NoModifier, window->sgTabulka},
      {window->sgTabulka, Qt::Key_Return, Qt::NoModifier, window->sgTabulka},
  };
  for (const auto &c : cases) {
    // The trace names the control and the key, so a failing row can be found in the table.
    SCOPED_TRACE((c.From->objectName() + QLatin1Char(' ') + QKeySequence(c.Key).toString()).toStdString());
    // Every row sets its own starting focus, so one failing row does not upset those after it.
    Focus(c.From);
    Key(c.Key, c.Modifiers);
    // Focused() may be null, and the failure text has to allow for that before it asks for a name.
    EXPECT_EQ(Focused(), c.To) << (Focused() ? Focused()->objectName().toStdString() : "none");
  }
}

TEST_F(FrameworkTest, EnterNeverReachesAControlWhoseFocusItMoves) {
  auto *window = Open();
  int returns = 0;
  // returnPressed counts the ENTER keys that get through to the edit: none while the window uses
  // them to move the focus, and one once IgnorovatEnter is set.
  QObject::connect(window->edNazev, &QLineEdit::returnPressed, [&returns] { ++returns; });
  Focus(window->edNazev);
  Key(Qt::Key_Return);
  EXPECT_EQ(returns, 0);
  // A memo takes it as a new line.
  Focus(window->mePoznamka);
  QTest::keyClicks(window->mePoznamka, QStringLiteral("a"));
  Key(Qt::Key_Return);
  EXPECT_EQ(window->mePoznamka->toPlainText(), QStringLiteral("a\n"));

  // While the description frame's font box has the focus, ENTER belongs to it.
  window->IgnorovatEnter = true;
  Focus(window->edNazev);
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), window->edNazev);
  EXPECT_EQ(returns, 1);
  // Reset, so that the next check depends on KeyPreview alone.
  window->IgnorovatEnter = false;

  // A window without key preview leaves all keys to its controls.
  window->KeyPreview = false;
  // The focus is still in the name edit from the step before. With key preview this same key would
  // move it to edCena, as the table of the previous test has it.
  Key(Qt::Key_Down);
  EXPECT_EQ(Focused(), window->edNazev);
}

TEST_F(FrameworkTest, EnterInAComboWithItsListOpenIsTheComboBoxs) {
  auto *window = Open();
  Focus(window->cbTyp);
  window->cbTyp->showPopup();
  QApplication::processEvents();
  // Without an open list the keys below would prove nothing, so the test stops here.
  ASSERT_TRUE(window->cbTyp->view()->isVisible());
  // The keys go to the view of the open list, not to the combo box, because that is where they
  // arrive while the list is shown.
  QTest::keyClick(window->cbTyp->view(), Qt::Key_Down);
  QTest::keyClick(window->cbTyp->view(), Qt::Key_Return);
  QApplication::processEvents();
  // ENTER took the entry and closed the list; had the window acted on it too, the focus would now
  // be on cbDruh.
  EXPECT_EQ(QApplication::focusWidget(), window->cbTyp);
}

TEST_F(FrameworkTest, TabInAGridStepsThroughItsColumns) {
  auto *window = Open();
  Focus(window->sgTabulka);
  window->sgTabulka->SetCol(1);
  Key(Qt::Key_Tab);
  EXPECT_EQ(window->sgTabulka->Col(), 2);
  // Qt reports SHIFT+TAB as a key of its own, Key_Backtab, with the shift modifier still set.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(window->sgTabulka->Col(), 1);
  EXPECT_EQ(Focused(), window->sgTabulka);
  // At its last column TAB leaves the grid.
  window->sgTabulka->SetCol(2);
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), window->edPosledni);
}

// ---------------------------------------------------------------- price and preview

TEST_F(FrameworkTest, APriceAskedWithAnInvalidFieldIsMinusOneAndStoresNothing) {
  ui.ExpectMessage(mtError, QStringLiteral("Chyba v matematickém výrazu !"));
  auto *window = Open();
  Focus(window->edCena);
  // An unfinished expression. Asking for the price first commits the field being edited, and that
  // commit fails here.
  window->edCena->setText(QStringLiteral("1+"));
  EXPECT_EQ(window->CenaPolozky(), -1.0);
  QApplication::processEvents();
  // A position of -1 means that the window has no table yet, so the failed price stored nothing;
  // the document also still counts as saved.
  EXPECT_EQ(window->PoziceVSouboru(), -1);
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(QApplication::focusWidget(), window->edCena);
  EXPECT_EQ(ShownTexts(ui), QStringList{QStringLiteral("Chyba v matematickém výrazu !")});

  // Put right, the price stores the window first.
  window->edCena->setText(QStringLiteral("2*3"));
  // Zero is the price when there is no tree, whereas -1 is the refusal above, so callers can tell
  // the two apart.
  EXPECT_EQ(window->CenaPolozky(), 0.0); // no project tree: nothing is priced
  EXPECT_GT(window->PoziceVSouboru(), 0);
  // The commit also evaluated the expression: the text "2*3" became the value 6.
  EXPECT_EQ(window->edCena->Value, 6);
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(FrameworkTest, APreviewStoresTheWindowFirst) {
  auto *window = Open();
  window->edNazev->setText(QStringLiteral("1. Náhled"));
  window->Nahled();
  // The table can be read only if the window was given a position, hence the hard stop.
  ASSERT_GT(window->PoziceVSouboru(), 0);
  EXPECT_EQ(dm.IOEngine.ReadTableTag(window->PoziceVSouboru()), TTestOkno::kKind);
}

// ---------------------------------------------------------------- lifecycle

TEST_F(FrameworkTest, AnOpenItemWindowDisablesTheTreeAndClosingStoresIt) {
  auto *window = Open();
  EXPECT_EQ(Tree.Povoleni, QList<bool>{false});
  window->edNazev->setText(QStringLiteral("1. Zavřená"));
  // The guarded pointer turns null when the sub-window is destroyed, so it can be checked after
  // the close without touching a deleted object.
  QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  ASSERT_TRUE(child);
  ASSERT_TRUE(child->close());
  QApplication::processEvents();
  // processEvents does not carry out a deleteLater posted at this level, so the deferred deletion
  // is delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(child.isNull());
  // On closing, the tree is told once where the item was stored; that position is then used to
  // read the item back.
  ASSERT_EQ(Tree.Aktualni.size(), 1);
  const int position = Tree.Aktualni[0];
  EXPECT_GT(position, 0);
  // The pair false, true: the tree is disabled on opening and enabled again on closing.
  EXPECT_EQ(Tree.Povoleni, (QList<bool>{false, true}));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(position, id, next);
  EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, {}), QStringLiteral("1. Zavřená"));
}

// ---------------------------------------------------------------- closing by "Zavřít okno"

class ZavreniOkna : public FrameworkTest {
protected:
  // A window filled from its table, as the factory opens an item, and
  // settled: what it holds now is what it found.
  TTestOkno *Otevrena(const QString &Nazev) {
    auto *window = Open();
    window->edNazev->setText(Nazev);
    // Storing comes first because a new window has no position, and LoadItemWindow needs one to
    // read from.
    window->StoreItemWindow(true);
    window->LoadItemWindow(window->PoziceVSouboru(), false);
    // The load leaves a data refresh waiting for the event loop. It has to run before the test
    // makes its changes, so that they are measured against a settled window.
    QApplication::processEvents();
    // Zavreno() relies on this pointer. In a test that never called Otevrena it would be null from
    // the start and the window would seem closed.
    Child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
    return window;
  }
  // Reads the name from the table and not from the window, so it also works once the window is
  // gone.
  QString UlozenyNazev(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    return dm.IOEngine.ReadText(kItemNameIdent, {});
  }
  // Tells whether the sub-window has been destroyed, not just hidden; the pending deletion is
  // therefore carried out before the pointer is looked at.
  bool Zavreno() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Child.isNull();
  }
  // The text has to match character for character, including the leading carriage return and the
  // no-break space before the question mark.
  static const QString &Otazka() {
    static const QString text = QStringLiteral("\rChcete uložit provedené změny položky\u00A0?");
    return text;
  }
  QPointer<QMdiSubWindow> Child;
};

TEST_F(ZavreniOkna, AnUnchangedWindowClosesWithoutAQuestion) {
  auto *window = Otevrena(QStringLiteral("1. Beze změny"));
  const int position = window->PoziceVSouboru();
  EXPECT_FALSE(window->ZmenenoOdNacteni());
  window->ZavritOkno();
  EXPECT_TRUE(Zavreno());
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(UlozenyNazev(position), QStringLiteral("1. Beze změny"));
}

// A changed window asks: Cancel keeps it open with what was typed, Yes
// stores what was typed.
TEST_F(ZavreniOkna, AChangedWindowAsksAndYesStores) {
  // The question comes twice in this test, first answered with Cancel and then with Yes.
  ui.ExpectMessage(mtConfirmation, Otazka(), 2);
  auto *window = Otevrena(QStringLiteral("1. Hala"));
  const int position = window->PoziceVSouboru();
  window->edCena->setText(QStringLiteral("0"));
  window->edNazev->setText(QStringLiteral("1. Hala za nulu"));
  EXPECT_TRUE(window->ZmenenoOdNacteni());
  // The answer has to be in place before ZavritOkno, which asks its question during the call.
  ui.Answer({mrCancel});
  window->ZavritOkno();
  EXPECT_FALSE(Zavreno());
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("1. Hala za nulu"));
  ASSERT_EQ(ui.Shown.size(), 1);
  // Yes is the default button, so a plain ENTER keeps the user's changes.
  EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbYes));
  ui.Answer({mrYes});
  window->ZavritOkno();
  EXPECT_TRUE(Zavreno());
  EXPECT_EQ(UlozenyNazev(position), QStringLiteral("1. Hala za nulu"));
}

// No closes without storing: the item is as the window found it, also after
// the window stored itself meanwhile (as the building windows do on each
// change, or a preview does), and the document counts as changed.
TEST_F(ZavreniOkna, NoLeavesTheItemAsTheWindowFoundIt) {
  ui.ExpectMessage(mtConfirmation, Otazka());
  auto *window = Otevrena(QStringLiteral("1. Hala"));
  const int position = window->PoziceVSouboru();
  window->edNazev->setText(QStringLiteral("1. Hala za nulu"));
  // After this the table already holds the new name. Answering No therefore cannot just skip the
  // storing; it has to write back what the window found.
  window->StoreItemWindow(true);
  ASSERT_EQ(UlozenyNazev(position), QStringLiteral("1. Hala za nulu"));
  // Set by hand after the store, so that the false expected at the end can come only from the
  // closing with No.
  DocumentSaved = true;
  // What is typed, valid or not, is dropped without the exit check of its box.
  Focus(window->edCena);
  // This is no valid expression and would raise an error if the box were checked on exit; only the
  // one question is expected.
  window->edCena->setText(QStringLiteral("*"));
  ui.Answer({mrNo});
  window->ZavritOkno();
  EXPECT_TRUE(Zavreno());
  EXPECT_EQ(UlozenyNazev(position), QStringLiteral("1. Hala"));
  EXPECT_FALSE(DocumentSaved);
  // The tree is told the same position as before: the item was restored in its place.
  EXPECT_EQ(Tree.Aktualni, QList<int>{position});
}

// Taking back the change by hand is no change.
TEST_F(ZavreniOkna, AChangeTakenBackIsNone) {
  auto *window = Otevrena(QStringLiteral("1. Hala"));
  window->edNazev->setText(QStringLiteral("1. Jiná"));
  // The window compares its present content with what it found and does not remember that an edit
  // took place, so going back to "1. Hala" makes the answer false again.
  EXPECT_TRUE(window->ZmenenoOdNacteni());
  window->edNazev->setText(QStringLiteral("1. Hala"));
  EXPECT_FALSE(window->ZmenenoOdNacteni());
}

TEST_F(FrameworkTest, AWindowWhoseInputIsRefusedStaysOpen) {
  ui.ExpectMessage(mtError, QStringLiteral("Chyba v matematickém výrazu !"));
  auto *window = Open();
  QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  Focus(window->edCena);
  window->edCena->setText(QStringLiteral("*"));
  // The invalid price makes the close fail as a whole: the sub-window refuses, nothing is stored,
  // and the tree is not told of any item.
  EXPECT_FALSE(child->close());
  QApplication::processEvents();
  EXPECT_FALSE(child.isNull());
  EXPECT_EQ(window->PoziceVSouboru(), -1);
  EXPECT_TRUE(Tree.Aktualni.isEmpty());
}

TEST_F(FrameworkTest, AReportTextWindowLeavesTheTreeAlone) {
  auto *window = new TTestOkno;
  // The tag is set before AfterConstruction, so the window is already marked when its set-up runs.
  window->Tag = 1;
  window->AfterConstruction();
  delete window;
  // The list stays empty: the tree was neither disabled on opening nor enabled on deletion, unlike
  // with an item window.
  EXPECT_TRUE(Tree.Povoleni.isEmpty());
}

TEST_F(FrameworkTest, MaximisingAnItemWindowIsRememberedForTheNextOnes) {
  auto *first = Open();
  auto *child = qobject_cast<QMdiSubWindow *>(first->parentWidget());
  EXPECT_FALSE(child->isMaximized());
  child->showMaximized();
  // The state is kept in the host and not in the window, which is how the second window can open
  // maximised.
  EXPECT_TRUE(Host.Maximalizovat);
  auto *second = Open();
  EXPECT_TRUE(qobject_cast<QMdiSubWindow *>(second->parentWidget())->isMaximized());
  qobject_cast<QMdiSubWindow *>(second->parentWidget())->showNormal();
  EXPECT_FALSE(Host.Maximalizovat);
  // Item windows cannot be minimised.
  EXPECT_FALSE(child->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

// A window that opens maximised has its own size behind it: restored, it is
// as large as its controls need at the top-left corner of the work area.
TEST_F(FrameworkTest, AWindowOpenedMaximisedRestoresToItsOwnSize) {
  // The host has to be set before Open, because the window takes its state from there as it is
  // shown.
  Host.Maximalizovat = true;
  auto *window = Open();
  auto *child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  ASSERT_TRUE(child->isMaximized());
  child->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(child->pos(), QPoint(0, 0));
  // The room left for the window's content: the work area less the frame, which is the difference
  // between the sub-window and the window inside it.
  const QSize plocha = Host.Area->viewport()->size() - (child->size() - window->size());
  // The window need not be larger than the work area allows. If its controls ask for 700 and there
  // is room for 650, then 650 is enough.
  EXPECT_GE(window->width(), std::min(window->sizeHint().width(), plocha.width()));
  EXPECT_GE(window->height(), std::min(window->sizeHint().height(), plocha.height()));
}

TEST_F(FrameworkTest, TheDataRefreshComesOnceTheLoopResumes) {
  auto *window = Open();
  window->edNazev->setText(QStringLiteral("1. A"));
  window->StoreItemWindow(true);
  window->LoadItemWindow(window->PoziceVSouboru(), false);
  // Loading only queues the refresh, so code that runs right after the load still sees the window
  // before it. One pass of the event loop then brings exactly one refresh.
  EXPECT_EQ(window->Aktualizace, 0);
  QApplication::processEvents();
  EXPECT_EQ(window->Aktualizace, 1);
}

TEST_F(FrameworkTest, TheBaseOperationsDoNothing) {
  auto *window = Open();
  EXPECT_EQ(window->DruhNemovitosti(), dnNeznamy);
  EXPECT_FALSE(window->UlozRealitniNabidku(1, QStringLiteral("https://example.cz/a")));
  EXPECT_FALSE(window->UlozFotografiiNabidky(1, QStringLiteral("https://example.cz/a")));
  EXPECT_EQ(AktivniOknoPolozky(), window);
}

// ---------------------------------------------------------------- main page control

TEST_F(FrameworkTest, TheMainPageControlIsWideOnlyOverADescription) {
  auto *window = Open();
  QList<int> widthsSeen;
  // The handler notes the width at the time of its call, so the two recorded widths show that the
  // control is realigned before the class's own handler runs.
  window->PuvodniHlavniPCOnChange = [&widthsSeen, window](QObject *) { widthsSeen << window->HlavniPC()->width(); };
  ASSERT_EQ(window->HlavniPC(), window->pcMain);
  EXPECT_EQ(window->pcMain->findChild<QTabBar *>()->tabRect(0).height(), 24);
  window->resize(900, 500);
  QApplication::processEvents();
  // On the first page the control stops at 632 although the window is 900 wide; the second page
  // takes all 900.
  EXPECT_EQ(window->pcMain->width(), 632);
  window->pcMain->setCurrentIndex(1);
  // No events are processed in between: the width changes within the page change itself.
  EXPECT_EQ(window->pcMain->width(), 900);
  window->pcMain->setCurrentIndex(0);
  EXPECT_EQ(window->pcMain->width(), 632);
  // The class's own handler sees the realigned control.
  EXPECT_EQ(widthsSeen, (QList<int>{900, 632}));
  window->resize(500, 500);
  // 632 is an upper limit and not a fixed width; a window 500 wide gives the control 500.
  EXPECT_EQ(window->pcMain->width(), 500);
}

// Maximised means the whole work area, the page control too, also after the
// main window grows; restored, the page is as wide as before.
TEST_F(FrameworkTest, AMaximisedWindowsPageControlFillsTheWorkArea) {
  auto *window = Open();
  Host.Main.resize(1000, 700);
  Host.Main.show();
  auto *child = qobject_cast<QMdiSubWindow *>(window->parentWidget());
  ASSERT_NE(child, nullptr);
  child->showMaximized();
  QApplication::processEvents();
  // The second size checks that a window already maximised follows the main window as it grows.
  for (const QSize size : {QSize(1000, 700), QSize(1400, 900)}) {
    Host.Main.resize(size);
    QApplication::processEvents();
    EXPECT_EQ(child->geometry(), Host.Area->viewport()->rect()) << size.width();
    EXPECT_EQ(window->pcMain->geometry(), window->rect()) << size.width();
    // More than 900 rules out the limit of 632 that holds for the first page of a window that is
    // not maximised.
    EXPECT_GT(window->pcMain->width(), 900) << size.width();
  }
  child->showNormal();
  QApplication::processEvents();
  EXPECT_EQ(window->pcMain->width(), std::min(window->width(), 632));
}

// ---------------------------------------------------------------- snippets

struct TSnippetRecord {
  // A record that is not in use still takes up its place, so the numbers after it do not shift.
  bool Used;
  const char *Name;
  // Marks the snippets that VlozAutomaticky inserts; the menu offers the others as well.
  bool Automatic;
  std::vector<int> Kinds;
  const char *Text;
  bool Compressed;
};

// Writes the records one after another, each kSnippetRecordSize bytes long. The returned void is
// needed, since ASSERT_TRUE leaves the function with a plain return; a failure here ends only this
// function, not its caller.
void WriteSnippetStore(const std::vector<TSnippetRecord> &Records) {
  QByteArray file;
  for (const TSnippetRecord &r : Records) {
    // Filled with zeros, so the kinds that are not given read as 0 and the rest of the text area
    // stays empty.
    QByteArray record(kSnippetRecordSize, '\0');
    record[0] = r.Used ? 1 : 0;
    const QByteArray name = ToCp1250(QString::fromUtf8(r.Name));
    // The length is that of the CP1250 bytes, where each letter takes one: "Břeh" counts 4, though
    // its UTF-8 form has 5.
    record[1] = char(name.size());
    // Replaces as many bytes as it writes, which keeps the later fields in place. A name of more
    // than 64 bytes would run into the flag at 66.
    record.replace(2, name.size(), name);
    record[66] = r.Automatic ? 1 : 0;
    // Each kind is a 32-bit little-endian number, so the second one starts at 75 + 4 = 79. A 65th
    // would run into the text at 331.
    for (size_t i = 0; i < r.Kinds.size(); ++i)
      qToLittleEndian<qint32>(r.Kinds[i], record.data() + 75 + 4 * int(i));
    QByteArray text = ToCp1250(QString::fromUtf8(r.Text));
    // The record gets no mark that its text is packed, so the reader has to tell from the text
    // bytes.
    if (r.Compressed) {
      QByteArray packed;
      CompressText(text, packed);
      text = packed;
    }
    // The text has to fit between 331 and the end of the record; a longer one would lengthen it
    // and shift every record that follows.
    record.replace(331, text.size(), text);
    file += record;
  }
  QFile out(SnippetStorePath());
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(file);
}

class SnippetTest : public FrameworkTest {
protected:
  void SetUp() override {
    // The base fixture is set up before the store is written and taken down after the store is
    // removed.
    FrameworkTest::SetUp();
    // The records cover the special cases by number: 1 is not in use, 2 names kind 1003 twice and
    // is not automatic, 3 repeats the name of 0 in lower case, 4 is of another kind, and 2 and 5
    // are packed.
    WriteSnippetStore({
        {true, "Zeď", true, {1003}, "Zdi cihelné.\r\nDruhý řádek", false},
        {false, "Volný", true, {1003}, "nic", false},
        {true, "Anketa", false, {1090, 1003, 1003}, "Text ankety", true},
        {true, "zeď", true, {1003}, "druhá zeď", false},
        {true, "Čáry", true, {1100}, "jiný druh", false},
        {true, "Břeh", true, {1003}, "Břeh potoka", true},
    });
  }
  void TearDown() override {
    QFile::remove(SnippetStorePath());
    FrameworkTest::TearDown();
  }
};

TEST_F(SnippetTest, TheMenuListsEachSnippetOfTheKindOnceInCzechOrder) {
  auto *window = Open();
  QMenu *menu = window->VytvorMenu(1003, window->Popis->edPopis);
  ASSERT_NE(menu, nullptr);
  QStringList names;
  QList<int> records;
  for (QAction *a : menu->actions()) {
    names << a->text();
    records << a->data().toInt();
  }
  // Of "Zeď" and "zeď" only the first record is listed, so case does not make a new name, and
  // "Anketa" appears once although it names the kind twice.
  EXPECT_EQ(names, (QStringList{QStringLiteral("Anketa"), QStringLiteral("Břeh"), QStringLiteral("Zeď")}));
  // Each action carries the number of its record, which is needed because the sorted order differs
  // from the order in the store.
  EXPECT_EQ(records, (QList<int>{2, 5, 0}));
  // The editor owns the menu, so the test hides it and does not delete it.
  EXPECT_EQ(menu->parent(), window->Popis->edPopis);
  menu->hide();
}

TEST_F(SnippetTest, TheChosenSnippetGoesToTheCaretAndTheClipboardIsLeftAlone) {
  auto *window = Open();
  // A known text on the clipboard would show it if the snippet were inserted by way of copy and
  // paste.
  QApplication::clipboard()->setText(QStringLiteral("moje schránka"));
  TRichEditEx *editor = window->Popis->edPopis;
  editor->setPlainText(QStringLiteral("Začátek konec"));
  QTextCursor cursor = editor->textCursor();
  // Position 8 lies just behind "Začátek " with its space, so the snippet lands before "konec",
  // and no space is added after it.
  cursor.setPosition(8);
  editor->setTextCursor(cursor);
  QMenu *menu = window->VytvorMenu(1003, editor);
  ASSERT_NE(menu, nullptr);
  // The first action is "Anketa", whose text is stored packed, so this also covers the unpacking.
  menu->actions().at(0)->trigger();
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("Začátek Text anketykonec"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("moje schránka"));
  EXPECT_TRUE(ui.Clipboard.isEmpty());

  // Lines of a snippet become paragraphs.
  window->VlozSnippet(0, editor);
  // The carriage return and line feed together make one break: two paragraphs, not three.
  EXPECT_EQ(editor->document()->blockCount(), 2);
}

TEST_F(SnippetTest, AutomaticSnippetsAreAppendedAsParagraphs) {
  auto *window = Open();
  TRichEditEx *editor = window->Popis->edPopis;
  editor->clear();
  window->VlozAutomaticky(1003, editor);
  // "Anketa" is missing because it is not automatic, and the second "zeď" because its name is
  // taken. The order is that of the names, and the emptied editor gets no blank paragraph at the
  // start.
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("Břeh potoka\nZdi cihelné.\nDruhý řádek"));
  // No record has the kind 1200, so the three paragraphs stay as they are.
  window->VlozAutomaticky(1200, editor);
  EXPECT_EQ(editor->document()->blockCount(), 3);
}

TEST_F(SnippetTest, WithoutAStoreNothingIsOfferedOrInserted) {
  // SetUp has written the store, so it is removed again before the window opens.
  QFile::remove(SnippetStorePath());
  auto *window = Open();
  TRichEditEx *editor = window->Popis->edPopis;
  editor->setPlainText(QStringLiteral("beze změny"));
  // Without a store there is no menu at all, not an empty one, so callers have to check for null.
  EXPECT_EQ(window->VytvorMenu(1003, editor), nullptr);
  window->VlozAutomaticky(1003, editor);
  window->VlozSnippet(0, editor);
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("beze změny"));
}

TEST_F(SnippetTest, ARecordBeyondTheEndIsNoSnippet) {
  QString text;
  // Six records are numbered 0 to 5, so 6 is the first number past the end.
  EXPECT_FALSE(SnippetText(SnippetStorePath(), 6, text));
  EXPECT_FALSE(SnippetText(SnippetStorePath(), -1, text));
  // The last record is still readable, which guards the upper limit against being one too low.
  EXPECT_TRUE(SnippetText(SnippetStorePath(), 5, text));
  EXPECT_EQ(text, QStringLiteral("Břeh potoka"));
}

// ---------------------------------------------------------------- input box

// The input box is wide enough for its title bar to show its caption whole
// beside the icon and the buttons: a window manager cuts a longer caption in
// the middle ("Přidat… vzorek").
TEST(InputBox, ShowsItsCaptionWhole) {
  const QString caption = QStringLiteral("Přidat nový vzorek");
  int width = 0;
  int needed = 0;
  QString title;
  // InputQuery does not return until its dialog is closed, so the check is queued beforehand and
  // runs inside the dialog's own event loop. The captured locals outlive it for the same reason.
  QTimer::singleShot(0, [&] {
    auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    width = dialog->width();
    QFont bold = dialog->font();
    bold.setBold(true);
    // The caption is measured in bold, the wider case, and 72 + 32 = 104 pixels are added for what
    // stands beside it.
    needed = QFontMetrics(bold).horizontalAdvance(caption) + 3 * 24 + 2 * 16;
    // Closes the dialog as Cancel does, which lets InputQuery return false. It comes after the
    // measuring, while the dialog is still on the screen.
    dialog->reject();
  });
  QString value = QStringLiteral("vzorek 1");
  EXPECT_FALSE(InputQuery(nullptr, caption, QStringLiteral("Zadejte název vzorku"), value));
  // A cancelled input leaves the caller's value as it was.
  EXPECT_EQ(value, QStringLiteral("vzorek 1"));
  EXPECT_EQ(title, caption);
  EXPECT_GE(width, needed);
}

} // namespace
