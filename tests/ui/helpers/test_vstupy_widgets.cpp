/*
 * Checks the helpers that put numbers, expressions and texts into edits and grid cells, the limit
 * on the Kp adjustment, and the commit of a focused input. The setters keep two things in step:
 * the text as shown, which follows the global decimal separator, and the exact number in the
 * hidden value. Tables of cases set that separator or the decree first and then call the helper.
 * The commit tests need a shown, active form, because an input is committed by taking the focus
 * away from it.
 */
#include "decree/uIdPredpisu.h"
#include "ui/helpers/unVstupyWidgets.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Non-breaking spaces cannot be told from plain ones in source text, so the expected strings write
// them as ␣ and this function puts the real character in.
QString T(const char *utf8) {
  QString s = QString::fromUtf8(utf8);
  s.replace(QChar(u'␣'), QChar(u'\u00A0'));
  return s;
}

constexpr int kPoint = 0;
constexpr int kComma = 1;

class ValueSetterTest : public ::testing::Test {
protected:
  // The commit tests store functions here that point to their own form, so the global must be
  // emptied before that form is gone.
  void TearDown() override { ActiveItemWindow = nullptr; }
  TDocumentState Document;
  TScriptedUserInterface UI;
};

// ---------------------------------------------------------------- edits

struct TEditNumberCase {
  int Separator;
  std::uint8_t Decimals;
  bool AsInteger;
  double Value;
  const char *Text;
};

// As an integer the number is cut towards zero, 12.9 to 12 and -12.9 to -12, without grouping of
// thousands. Otherwise it is rounded and grouped: 1234.5678 with three decimals gives 1␣234,568,
// and 12.5 with none gives 13. Four decimals with 0.5 still show two places, 0.50.
const TEditNumberCase kEditNumberCases[] = {
    {kPoint, 2, true, 12.9, "12"},     {kPoint, 2, true, -12.9, "-12"},   {kPoint, 2, true, 1234567.9, "1234567"},
    {kPoint, 2, false, 12.9, "12.90"}, {kComma, 2, false, 12.9, "12,90"}, {kComma, 3, false, 1234.5678, "1␣234,568"},
    {kPoint, 0, false, 12.5, "13"},    {kPoint, 4, false, 0.5, "0.50"},
};

TEST_F(ValueSetterTest, SetEditNumber) {
  for (const TEditNumberCase &c : kEditNumberCases) {
    SCOPED_TRACE(testing::Message() << c.Value << " " << c.Text);
    DecimalSeparatorChoice = c.Separator;
    TEditV edit;
    SetEditNumber(&edit, c.Decimals, c.AsInteger, c.Value);
    EXPECT_EQ(edit.text(), T(c.Text));
    // The edit keeps the full number whatever the text shows: 12.9 stays behind a displayed 12.
    EXPECT_EQ(edit.Value, c.Value);
  }
}

TEST_F(ValueSetterTest, SetEditExpressionTakesValidExpressions) {
  DecimalSeparatorChoice = kComma;
  TEditV edit;
  // The point in the expression is shown as the chosen comma, and the value is the computed
  // result, 2.5 times 2.
  SetEditExpression(&edit, QStringLiteral("2.5*2"));
  EXPECT_EQ(edit.text(), QStringLiteral("2,5*2"));
  EXPECT_DOUBLE_EQ(edit.Value, 5);
  EXPECT_TRUE(UI.Shown.isEmpty());

  DecimalSeparatorChoice = kPoint;
  // The letter x between numbers also multiplies, giving 6, and the text stays as it was typed.
  SetEditExpression(&edit, QStringLiteral("3 x 2"));
  EXPECT_EQ(edit.text(), QStringLiteral("3 x 2"));
  EXPECT_DOUBLE_EQ(edit.Value, 6);
}

struct TRefusedExpression {
  const char *Text;
  const char *Message;
};

// One case for each kind of refusal: a negative result, an expression that cannot be evaluated,
// and no input at all. The leading carriage return is part of the message text.
const TRefusedExpression kRefusedExpressions[] = {
    {"-5", "\rVýraz má zápornou hodnotu␣!"},
    {"2+a", "\rChyba v␣matematickém výrazu␣!"},
    {"", "\rNení zadána hodnota␣!"},
};

TEST_F(ValueSetterTest, SetEditExpressionLeavesTheEditAfterAnError) {
  for (const TRefusedExpression &c : kRefusedExpressions) {
    SCOPED_TRACE(c.Text);
    // The scripted interface lives for the whole test, so its record is cleared to let each case
    // count exactly one message and one sound.
    UI.Shown.clear();
    UI.ErrorSounds = 0;
    UI.ExpectMessage(mtError, T(c.Message));
    TEditV edit;
    // The edit starts with text and value 7, so a refused expression that changed either of them
    // would be noticed.
    edit.setText(QStringLiteral("7"));
    edit.Value = 7;
    SetEditExpression(&edit, QString::fromUtf8(c.Text));
    EXPECT_EQ(edit.text(), QStringLiteral("7"));
    EXPECT_EQ(edit.Value, 7);
    ASSERT_EQ(UI.Shown.size(), 1);
    EXPECT_EQ(UI.Shown[0].Text, T(c.Message));
    EXPECT_EQ(UI.Shown[0].Type, mtError);
    EXPECT_EQ(UI.ErrorSounds, 1);
  }
}

// ---------------------------------------------------------------- grids

TEST_F(ValueSetterTest, SetGridNumberWritesTextAndHiddenValue) {
  DecimalSeparatorChoice = kComma;
  TStringGridV grid;
  grid.SetColCount(4);
  grid.SetRowCount(3);
  // The arguments after the grid are decimals, column, row and number. Two decimals turn 1234.5
  // into 1␣234,50, and the neighbouring cell must stay empty.
  SetGridNumber(&grid, 2, 1, 1, 1234.5);
  EXPECT_EQ(grid.Cells(1, 1), T("1␣234,50"));
  EXPECT_EQ(grid.Values(1, 1), 1234.5);
  EXPECT_EQ(grid.Cells(2, 1), QString());

  // The same number goes into column 2 and the one after it. With one decimal the text is rounded
  // to 0,3, while the hidden value keeps 0.25.
  SetGridNumberTwoColumns(&grid, 1, 2, 2, 0.25);
  for (int col : {2, 3}) {
    EXPECT_EQ(grid.Cells(col, 2), QStringLiteral("0,3")) << col;
    EXPECT_EQ(grid.Values(col, 2), 0.25) << col;
  }
}

struct TCellTextCase {
  int Separator;
  const char *Text;
  const char *Shown;
};

// The point becomes a comma only where the text is an expression and the comma is chosen. Words
// and the empty text pass through as they are.
const TCellTextCase kCellTextCases[] = {
    {kComma, "slovo", "slovo"},
    {kPoint, "slovo", "slovo"},
    {kComma, "2.5", "2,5"},
    {kPoint, "2.5", "2.5"},
    {kComma, "1.5*2", "1,5*2"},
    // not an expression: its point stays
    {kComma, "č. 2.5", "č. 2.5"},
    {kComma, "", ""},
};

TEST_F(ValueSetterTest, SetGridCellTextZeroesTheHiddenValue) {
  for (const TCellTextCase &c : kCellTextCases) {
    SCOPED_TRACE(c.Text);
    DecimalSeparatorChoice = c.Separator;
    TStringGridV grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    // The hidden 7 stands for an earlier number in the cell. It must not outlive the new text, not
    // even when that text is itself a number such as 2.5.
    grid.SetValues(1, 2, 7);
    SetGridCellText(&grid, QString::fromUtf8(c.Text), 1, 2);
    EXPECT_EQ(grid.Cells(1, 2), QString::fromUtf8(c.Shown));
    EXPECT_EQ(grid.Values(1, 2), 0);
  }
}

// ---------------------------------------------------------------- Kp adjustment

struct TKpEditCase {
  int Decree;
  double Value;
  bool Passes;
};

// The permitted range depends on the decree, and its bounds belong to it: under 617/2006 the value
// -25 passes and 25.01 does not, under 325/2002 the value 10 passes and -10.5 does not.
const TKpEditCase kKpEditCases[] = {
    {kDecree617of2006, -25, true},    {kDecree617of2006, 25.01, false}, {kDecree325of2002, 10, true},
    {kDecree325of2002, -10.5, false}, {kDecree540of2002, 15, true},     {kDecree640of2004, -20.01, false},
};

TEST_F(ValueSetterTest, CheckKpAdjustmentLimit) {
  for (const TKpEditCase &c : kKpEditCases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Value);
    Document.Decree(c.Decree);
    QWidget form;
    auto *other = new QPushButton(QStringLiteral("x"), &form);
    auto *edit = new TEditV(&form);
    // The focus starts on the button, so it shows the outcome: an accepted value leaves it there,
    // a refused one moves it to the edit that has to be corrected.
    other->setFocus();
    edit->Value = c.Value;
    if (c.Passes) {
      EXPECT_NO_THROW(CheckKpAdjustmentLimit(edit));
      EXPECT_EQ(form.focusWidget(), other);
    } else {
      try {
        CheckKpAdjustmentLimit(edit);
        ADD_FAILURE() << "no exception";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Úprava koeficientu Kp je mimo povolené rozmezí !"));
      }
      EXPECT_EQ(form.focusWidget(), edit);
    }
    // The check does not alter the number, so a refused value stays in the edit for the user to
    // correct.
    EXPECT_EQ(edit->Value, c.Value);
  }
}

// ---------------------------------------------------------------- committing the focused input

class CommitTest : public ValueSetterTest {
protected:
  // The form is shown and activated before a test begins, since a control in an inactive window
  // does not get the keyboard focus.
  void SetUp() override {
    ValueSetterTest::SetUp();
    auto *layout = new QVBoxLayout(&Form);
    Edit = new TEditV(&Form);
    Button = new QPushButton(QStringLiteral("Náhled"), &Form);
    Grid = new TStringGridV(&Form);
    layout->addWidget(Edit);
    layout->addWidget(Button);
    layout->addWidget(Grid);
    // an empty edit refuses to be left
    Edit->setText(QStringLiteral("1"));
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  }
  void Focus(QWidget *w) {
    w->setFocus(Qt::OtherFocusReason);
    // Pending events are run first so that the grid has time to hand the focus to its editor.
    QCoreApplication::processEvents();
    // the grid's in-place editor holds the focus for the grid
    ASSERT_TRUE(w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()));
  }

  QWidget Form;
  TEditV *Edit = nullptr;
  QPushButton *Button = nullptr;
  TStringGridV *Grid = nullptr;
};

TEST_F(CommitTest, WithoutAnItemWindowThereIsNothingToCommit) {
  Focus(Edit);
  EXPECT_TRUE(CommitActiveItemInput());
  // There are two ways to have no item window: no function set at all, as above, or a function
  // that returns null. Both count as success and leave the focus alone.
  ActiveItemWindow = [] { return static_cast<QWidget *>(nullptr); };
  EXPECT_TRUE(CommitActiveItemInput());
  EXPECT_TRUE(Edit->hasFocus());
}

TEST_F(CommitTest, OtherControlsKeepTheFocus) {
  ActiveItemWindow = [this] { return &Form; };
  // A button holds no input to commit, so the focus is not taken from it.
  Focus(Button);
  EXPECT_TRUE(CommitActiveItemInput());
  EXPECT_TRUE(Button->hasFocus());
}

TEST_F(CommitTest, AValidInputIsCommitted) {
  ActiveItemWindow = [this] { return &Form; };
  Focus(Edit);
  // Setting the text does not compute anything yet. The commit takes the focus away, and leaving
  // the edit evaluates 2+3 to 5; the form then has no focused control.
  Edit->setText(QStringLiteral("2+3"));
  EXPECT_TRUE(CommitActiveItemInput());
  EXPECT_EQ(Form.focusWidget(), nullptr);
  EXPECT_DOUBLE_EQ(Edit->Value, 5);
  EXPECT_TRUE(UI.Shown.isEmpty());
}

TEST_F(CommitTest, ARefusedInputStops) {
  ActiveItemWindow = [this] { return &Form; };
  Focus(Edit);
  Edit->setText(QStringLiteral("2+"));
  UI.ExpectMessage(mtError, QStringLiteral("matematickém výrazu"));
  EXPECT_FALSE(CommitActiveItemInput());
  // The edit may take the focus back through the event queue, so the events are run before
  // checking that the user is returned to the refused input.
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.focusWidget(), Edit);
  EXPECT_FALSE(UI.Shown.isEmpty());
}

TEST_F(CommitTest, AGridIsLeft) {
  ActiveItemWindow = [this] { return &Form; };
  Grid->SetColCount(3);
  Grid->SetRowCount(3);
  // The focus may sit in the in-place editor inside the grid and not on the grid itself. The
  // commit has to clear it in that case too.
  Focus(Grid);
  EXPECT_TRUE(CommitActiveItemInput());
  EXPECT_EQ(Form.focusWidget(), nullptr);
}

} // namespace
