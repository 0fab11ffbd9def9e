/*
 * Drives the window helpers through real Qt widgets and checks what the user would see: where
 * Enter moves the focus, which tool bar actions show, how grid rows keep their records, how text
 * is appended and where menu items land. The Enter tests share a fixture with a shown, active
 * form, since focus can be followed only there. The remaining tests build their own widgets. Two
 * helpers work through globals, the main tool bar and the RTF inserter; a test that points one at
 * its local objects clears it again before those objects go away.
 */
#include "ui/helpers/unPomuckyWidgets.h"

#include "storage/engine/unCodePage.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// ---------------------------------------------------------------- Enter key

class EnterKeyTest : public ::testing::Test {
protected:
  // The widgets are created in the order Before, Grid, Combo, After, which is also the tab order
  // that Enter follows. One fixed column out of four leaves columns 1 to 3 free. Both edits get a
  // number, because an empty edit refuses to be left and would hold the focus.
  void SetUp() override {
    auto *layout = new QVBoxLayout(&Form);
    Before = new TEditV(&Form);
    Grid = new TStringGridV(&Form);
    Combo = new TComboBoxV(&Form);
    After = new TEditV(&Form);
    for (QWidget *w : {static_cast<QWidget *>(Before), static_cast<QWidget *>(Grid), static_cast<QWidget *>(Combo),
                       static_cast<QWidget *>(After)})
      layout->addWidget(w);
    Grid->SetColCount(4);
    Grid->SetRowCount(3);
    Grid->SetFixedCols(1);
    Before->setText(QStringLiteral("1"));
    After->setText(QStringLiteral("2"));
    Form.show();
    Form.activateWindow();
    // Keyboard focus is given only in an active window, so the tests must not start before the
    // activation has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  // The grid's in-place editor holds the focus for the grid.
  QWidget *Focused() {
    // Focus changes may still wait in the event queue, so they are run before the focus widget is
    // read.
    QCoreApplication::processEvents();
    QWidget *w = Form.focusWidget();
    return w && Grid->isAncestorOf(w) ? Grid : w;
  }
  // The assertion inside this helper ends only the helper, not the calling test. It compares
  // through Focused(), so focusing the grid also succeeds when its in-place editor takes the
  // focus.
  void Focus(QWidget *w) {
    w->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(Focused(), w);
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  // The form owns the four controls below as their parent, and the plain pointers merely refer to
  // them. It is declared after Document and UI, so it is destroyed before them.
  QWidget Form;
  TEditV *Before = nullptr;
  TStringGridV *Grid = nullptr;
  TComboBoxV *Combo = nullptr;
  TEditV *After = nullptr;
};

TEST_F(EnterKeyTest, GridMovesToTheNextColumn) {
  Focus(Grid);
  Grid->SetCol(1);
  ASSERT_EQ(Grid->Col(), 1);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::ShiftModifier));
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Focused(), Grid);
}

TEST_F(EnterKeyTest, LastColumnLeavesTheGrid) {
  Focus(Grid);
  // Column 3 is the last of the four. Enter then goes to the next control, the combo, and the grid
  // keeps its column for the user's return.
  Grid->SetCol(3);
  ASSERT_EQ(Grid->Col(), 3);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Focused(), Combo);
  EXPECT_EQ(Grid->Col(), 3);
}

TEST_F(EnterKeyTest, ShiftInTheFirstFreeColumnGoesBack) {
  Focus(Grid);
  // Column 0 is fixed, so column 1 has no free column to its left and Shift+Enter goes to the
  // control before the grid.
  Grid->SetCol(1);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::ShiftModifier));
  EXPECT_EQ(Focused(), Before);
}

TEST_F(EnterKeyTest, ARefusedCellKeepsEverything) {
  Focus(Grid);
  Grid->SetCol(1);
  // The refusal blocks the move to column 2. The key still counts as handled, so the result is
  // true although neither column nor focus changes.
  Grid->OnSelectCell = [](QObject *, int, int, bool &CanSelect) { CanSelect = false; };
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Focused(), Grid);
}

TEST_F(EnterKeyTest, ColumnEditorCombo) {
  QWidget table;
  // A parent table is what marks the combo as a column editor; without one the same combo leaves
  // Enter unhandled, as OtherControlsAreNotHandled checks.
  Combo->SetParentTable(&table);
  std::vector<int> keys;
  bool moveAway = false;
  // The handler receives an arrow key in place of Enter: Right for Enter and Left for Shift+Enter.
  // Shift is already expressed by the direction, so the modifiers arrive empty both times.
  Combo->OnKeyDown = [&](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
    EXPECT_EQ(Sender, Combo);
    EXPECT_EQ(Shift, Qt::NoModifier);
    keys.push_back(Key);
    if (moveAway)
      Grid->setFocus();
  };

  Focus(Combo);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Focused(), After);

  Focus(Combo);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::ShiftModifier));
  EXPECT_EQ(Focused(), Grid);

  // Now the handler itself moves the focus to the grid. The navigation must notice that and stay
  // there, where a plain Enter would have gone on to After.
  moveAway = true;
  Focus(Combo);
  EXPECT_TRUE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Focused(), Grid);
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}));
}

TEST_F(EnterKeyTest, OtherControlsAreNotHandled) {
  Focus(After);
  EXPECT_FALSE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));
  EXPECT_EQ(Focused(), After);
  // a combo that edits no table column
  Focus(Combo);
  EXPECT_FALSE(HandleEnterKeyNavigation(&Form, Qt::NoModifier));

  // A window with no focused child gives the function nothing to move from, so it reports the key
  // as not handled.
  QWidget empty;
  EXPECT_FALSE(HandleEnterKeyNavigation(&empty, Qt::NoModifier));
}

// ---------------------------------------------------------------- tool bar

TEST(ToolbarButtons, ShownOnTheActions) {
  // The tool bar structure stores plain pointers, so this vector keeps the actions alive for the
  // whole test. It is declared first and therefore destroyed last.
  std::vector<std::unique_ptr<QAction>> owned;
  TToolbarActions toolbar;
  for (auto &b : toolbar.Buttons)
    b = owned.emplace_back(std::make_unique<QAction>()).get();
  for (auto &s : toolbar.Separators) {
    s = owned.emplace_back(std::make_unique<QAction>()).get();
    s->setSeparator(true);
  }
  // Functions 0, 1, 2 and 4 bring up the buttons of groups 0 and 5, enabled, and of the separators
  // just the first.
  ShowToolbarFunctions(toolbar, ToolFunctions({0, 1, 2, 4}), true);
  for (int i = 0; i < kToolButtonCount; ++i) {
    const int group = kToolButtons[i].Group;
    EXPECT_EQ(toolbar.Buttons[i]->isVisible(), group == 0 || group == 5) << kToolButtons[i].Name;
    // a hidden action always reads as disabled
    if (toolbar.Buttons[i]->isVisible()) {
      EXPECT_TRUE(toolbar.Buttons[i]->isEnabled()) << kToolButtons[i].Name;
    }
  }
  for (int i = 0; i < kToolSeparatorCount; ++i)
    EXPECT_EQ(toolbar.Separators[i]->isVisible(), i == 0) << kToolSeparators[i];

  // Function 12 keeps button 0 in sight but disabled, so visible and enabled are separate results.
  // Button 9, which function 4 shows further down, is hidden here.
  ShowToolbarFunctions(toolbar, ToolFunctions({12}), true);
  EXPECT_TRUE(toolbar.Buttons[0]->isVisible());
  EXPECT_FALSE(toolbar.Buttons[0]->isEnabled());
  EXPECT_TRUE(toolbar.Buttons[kToolButtonCount - 1]->isVisible());
  EXPECT_FALSE(toolbar.Buttons[9]->isVisible());

  // without a main tool bar nothing happens
  ASSERT_EQ(MainToolbar, nullptr);
  ShowToolbarFunctions(ToolFunctions({4}), false);
  // The overload without a tool bar argument works on this global. The same call that did nothing
  // a moment ago now hides button 0 and shows button 9. The pointer is cleared at the end because
  // the tool bar is a local object.
  MainToolbar = &toolbar;
  ShowToolbarFunctions(ToolFunctions({4}), false);
  EXPECT_FALSE(toolbar.Buttons[0]->isVisible());
  EXPECT_TRUE(toolbar.Buttons[9]->isVisible());
  MainToolbar = nullptr;
}

// ---------------------------------------------------------------- row-id links

struct TFloorLink {
  int Radek = 0;
  double Data = 0;
};

TEST(RowIdLinksOfAGrid, HiddenColumnZeroCarriesTheIds) {
  TStringGridV grid;
  grid.SetColCount(3);
  grid.SetRowCount(4);
  // A zero in hidden column 0 marks a row that has no id yet.
  for (int r = 0; r < 4; ++r)
    grid.SetValues(0, r, 0);
  // Five records serve three data rows. Radek holds the id of the linked row, and 0 means the
  // record is free.
  std::array<TFloorLink, 5> links{};
  // Rows 1 to 3 receive the ids 1 to 3 and the first three records take them over; the header row
  // stays at 0.
  SyncRowIdLinks(grid, std::span(links), &TFloorLink::Radek);
  for (int r = 0; r < 4; ++r)
    EXPECT_EQ(grid.Values(0, r), r);
  EXPECT_EQ(links[0].Radek, 1);
  EXPECT_EQ(links[1].Radek, 2);
  EXPECT_EQ(links[2].Radek, 3);
  EXPECT_EQ(links[3].Radek, 0);

  // a removed row frees its record, a new row takes a free one
  grid.DeleteRow(2);
  grid.InsertRow(3);
  // Row 2 with id 2 is gone, the row with id 3 has moved up to row 2, and the inserted row 3 asks
  // for an id with its zero.
  grid.SetValues(0, 3, 0);
  grid.SetValues(0, 2, 3);
  SyncRowIdLinks(grid, std::span(links), &TFloorLink::Radek);
  // The new row gets id 4, one above the highest id left, and not the released 2. The record is
  // reused, though: links[1], freed from id 2, now carries 4, while the records of ids 1 and 3
  // keep their places.
  EXPECT_EQ(grid.Values(0, 3), 4);
  EXPECT_EQ(links[0].Radek, 1);
  EXPECT_EQ(links[1].Radek, 4);
  EXPECT_EQ(links[2].Radek, 3);
}

// ---------------------------------------------------------------- rich text

TEST(RichText, PlainTextBecomesANewLine) {
  QTextEdit editor;
  // The first append goes into an empty editor and must not leave a blank line before its text;
  // the line break appears only with the second.
  AppendRichText(&editor, QStringLiteral("první"));
  AppendRichText(&editor, QStringLiteral("druhý"));
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("první\ndruhý"));
}

TEST(RichText, RtfGoesThroughTheReader) {
  QTextEdit editor;
  editor.setPlainText(QStringLiteral("úvod"));
  // No inserter is set yet, so text starting as RTF is dropped and its raw markup does not reach
  // the editor.
  AppendRichText(&editor, QStringLiteral("{\\rtf1 text}"));
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("úvod"));

  QByteArray received;
  int position = -1;
  // This replacement only records what it is given. It shows that the RTF arrives as Windows-1250
  // bytes and that the cursor stands at position 4, behind the four letters already there.
  InsertRtfAtCursor = [&](QTextEdit *Editor, const QByteArray &Rtf) {
    received = Rtf;
    position = Editor->textCursor().position();
  };
  AppendRichText(&editor, QStringLiteral("{\\rtf1 žluť}"));
  EXPECT_EQ(received, ToCp1250(QStringLiteral("{\\rtf1 žluť}")));
  EXPECT_EQ(position, 4);
  // The function holds references to local variables of this test, so it must be removed before
  // they go out of scope.
  InsertRtfAtCursor = nullptr;
}

// ---------------------------------------------------------------- menu items

TEST(MenuItems, PutAtTheTopWithASeparator) {
  struct TCase {
    QAction *(*Add)(QMenu *, TNotifyEvent);
    const char *Caption;
  };
  const TCase cases[] = {{AddConstructionNamesMenuItem, "Názvy konstrukcí"},
                         {AddBandNamesMenuItem, "Názvy pásem"},
                         {AddPriceFactorsMenuItem, "Cenové faktory"},
                         {AddComparisonCriteriaMenuItem, "Porovnávací kritéria"}};
  for (const TCase &c : cases) {
    QMenu menu;
    QAction *existing = menu.addAction(QStringLiteral("Kopírovat"));
    QObject *sender = nullptr;
    // The handler receives the triggered action as its sender, which is compared with the returned
    // item below.
    QAction *item = c.Add(&menu, [&sender](QObject *Sender) { sender = Sender; });
    const QList<QAction *> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0], item);
    EXPECT_EQ(item->text(), QString::fromUtf8(c.Caption));
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2], existing);
    item->trigger();
    EXPECT_EQ(sender, item);
  }
  // The separator is added even when no item follows it, so an empty menu ends up with two
  // actions.
  QMenu empty;
  QAction *item = AddBandNamesMenuItem(&empty, {});
  ASSERT_EQ(empty.actions().size(), 2);
  EXPECT_EQ(empty.actions()[0], item);
  // The item was added with an empty handler, and triggering it must not try to call that handler.
  item->trigger();
}

} // namespace
