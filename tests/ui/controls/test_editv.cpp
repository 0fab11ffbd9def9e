// The value edit box typed into by keyboard in a shown, active window with a
// second box to move the focus to.

#include "storage/helpers/unVstupy.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kNoValue = QStringLiteral("Není zadána hodnota !");
const QString kBadExpression = QStringLiteral("Chyba v matematickém výrazu !");
const QString kNegative = QStringLiteral("Výraz má zápornou hodnotu !");
// A plain C string, unlike the three above, because it is used in the TRefused rows, whose Message
// is a const char pointer.
constexpr const char *kTooLarge = "Číslo je příliš velké ! Největší přípustná hodnota je 999 999 999 999.";

// A free function because the MDI test, which has no fixture, needs it as well.
void SettleEvents() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

// A is the box under test and B receives the focus. Both start with the text "1" and Value 1: B
// can then be left without a message, and a Value still at 1 after a refusal shows that nothing
// was written to A.
class EditVWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(Window.get());
    A = new TEditV;
    B = new TEditV;
    layout->addWidget(A);
    layout->addWidget(B);
    A->setText(QStringLiteral("1"));
    A->Value = 1;
    B->setText(QStringLiteral("1"));
    B->Value = 1;
    // The handler counts calls and keeps the sender, so a case can tell both how often A reported
    // a change and that it passed itself.
    A->OnChanged = [this](QObject *sender) {
      ++Changes;
      LastSender = sender;
    };
    Window->show();
    QApplication::setActiveWindow(Window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    // The cases set A's text before they enter it.
    B->setFocus(Qt::OtherFocusReason);
    Settle();
    ASSERT_TRUE(B->hasFocus());
  }

  static void Settle() { SettleEvents(); }

  // Focus into A by the keyboard, replace its text by typing, leave by TAB.
  void TypeAndLeave(const QString &typed) {
    Enter();
    QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
    // With an empty string keyClicks would do nothing and the old text would stay, so Delete
    // clears the selection.
    if (typed.isEmpty())
      QTest::keyClick(A, Qt::Key_Delete);
    else
      QTest::keyClicks(A, typed);
    // Makes sure the box took in each typed character, bad ones included; otherwise a case would
    // go on to test some other text. A failed ASSERT returns from this helper but does not stop
    // the calling test.
    ASSERT_EQ(A->text(), typed);
    Leave();
  }
  // The text A holds at this moment is the one OnChanged later compares with, so a case must set
  // its starting text before calling this.
  void Enter() {
    A->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(A->hasFocus());
  }
  // A refused box gets the focus back while the events are being settled, so the focus may be
  // checked only after this returns.
  void Leave() {
    QTest::keyClick(A, Qt::Key_Tab);
    Settle();
  }

  // Declared before Window so that it is destroyed after the boxes that report to it.
  TScriptedUserInterface Ui;
  std::unique_ptr<QWidget> Window;
  TEditV *A = nullptr;
  TEditV *B = nullptr;
  int Changes = 0;
  QObject *LastSender = nullptr;
};

TEST_F(EditVWindow, StartsUnmarkedWithZeroBounds) {
  TEditV box;
  EXPECT_EQ(box.Min, 0.0);
  // Max stays 0 in the fixture's boxes too, and they accept 1250.5, so a zero Max does not mean an
  // upper limit of zero.
  EXPECT_EQ(box.Max, 0.0);
  EXPECT_EQ(box.Value, 0.0);
  EXPECT_FALSE(box.Chyba());
  EXPECT_FALSE(box.ChybnaHodnota());
  EXPECT_EQ(box.EditButton(), nullptr);
  EXPECT_EQ(box.textMargins().right(), 0);
}

struct TAccepted {
  const char *Typed;
  double Value;
};

class EditVAccepts : public EditVWindow, public ::testing::WithParamInterface<TAccepted> {};

// Leaving the box sets Value but does not reformat the text: "2.5" keeps its point and "3x4" stays
// an expression although Value becomes 12.
TEST_P(EditVAccepts, ValueFromTheTypedTextWhichStaysAsTyped) {
  const QString typed = QString::fromUtf8(GetParam().Typed);
  TypeAndLeave(typed);
  EXPECT_TRUE(Ui.Shown.isEmpty()) << Ui.Shown.value(0).Text.toStdString();
  EXPECT_TRUE(B->hasFocus());
  EXPECT_DOUBLE_EQ(A->Value, GetParam().Value);
  EXPECT_EQ(A->text(), typed);
  EXPECT_FALSE(A->Chyba());
}

// Comma and point both serve as the decimal sign, x, X and × all multiply, a percent sign divides
// by 100 (15 % gives 0.15), and a space may separate thousands.
INSTANTIATE_TEST_SUITE_P(Inputs, EditVAccepts,
                         ::testing::Values(TAccepted{"2,5", 2.5}, TAccepted{"2.5", 2.5}, TAccepted{"3x4", 12},
                                           TAccepted{"3X4", 12}, TAccepted{"3×4", 12}, TAccepted{"12 x 3,5", 42},
                                           TAccepted{"(120+35)/2", 77.5}, TAccepted{"15 %", 0.15},
                                           TAccepted{"  7  ", 7}, TAccepted{"0", 0}, TAccepted{"1 250,5", 1250.5}));

struct TRefused {
  const char *Typed;
  const char *Message;
  int Caret; // -1: not checked
};

class EditVRefuses : public EditVWindow, public ::testing::WithParamInterface<TRefused> {};

TEST_P(EditVRefuses, KeepsFocusMarksAndChangesNothing) {
  const QString typed = QString::fromUtf8(GetParam().Typed);
  Ui.ExpectMessage(mtError, QString::fromUtf8(GetParam().Message));
  TypeAndLeave(typed);
  // Exactly one message: the focus leaves A and comes back, and that round trip must not validate
  // the text a second time.
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, QString::fromUtf8(GetParam().Message));
  EXPECT_EQ(Ui.Shown[0].Type, mtError);
  EXPECT_TRUE(A->hasFocus());
  EXPECT_TRUE(A->Chyba());
  EXPECT_TRUE(A->Marked());
  EXPECT_EQ(A->textMargins().right(), TEditV::ErrorMarkWidth);
  EXPECT_EQ(A->text(), typed);
  EXPECT_EQ(A->Value, 1.0);
  EXPECT_EQ(Changes, 0);
  if (GetParam().Caret >= 0) {
    EXPECT_EQ(A->cursorPosition(), GetParam().Caret);
  }
  // With a selection the next key would replace the whole input; the user is meant to correct it
  // at the caret.
  EXPECT_FALSE(A->hasSelectedText());
  // The other box took no part: not validated, no message of its own.
  EXPECT_EQ(B->Value, 1.0);
  EXPECT_FALSE(B->Chyba());
}

// The caret shows where the evaluation failed: for "7/0" it stands at 2, before the zero divisor.
// A negative result puts it at 0, as with 10-12 = -2. A number that is too large puts it at the
// end: 1000000*1000000 is 15 characters long and its result, 1000000000000, is one above the
// limit.
INSTANTIATE_TEST_SUITE_P(Inputs, EditVRefuses,
                         ::testing::Values(TRefused{"", "Není zadána hodnota !", -1},
                                           TRefused{"   ", "Není zadána hodnota !", -1},
                                           // the offending character is the 5th: the caret stands before it
                                           TRefused{"12+3a", "Chyba v matematickém výrazu !", 4},
                                           TRefused{"abc", "Chyba v matematickém výrazu !", 0},
                                           TRefused{"2,5+", "Chyba v matematickém výrazu !", 4},
                                           TRefused{"7/0", "Chyba v matematickém výrazu !", 2},
                                           TRefused{"-5", "Výraz má zápornou hodnotu !", 0},
                                           TRefused{"10-12", "Výraz má zápornou hodnotu !", 0},
                                           TRefused{"99999999999999999999999", kTooLarge, 23},
                                           TRefused{"1000000*1000000", kTooLarge, 15},
                                           TRefused{"1000000000000", kTooLarge, 13}));

// Message decides which half of the test runs; in a refused row Value is not read.
struct TShare {
  const char *Typed;
  const char *Message; // nullptr: accepted
  double Value;
};

class EditVOwnershipShare : public EditVWindow, public ::testing::WithParamInterface<TShare> {};

TEST_P(EditVOwnershipShare, AboveOneOrOverZeroIsRefused) {
  // Kontrola is the window's own check, run on the evaluated number in addition to the box's
  // checks.
  A->Kontrola = NeplatnyPodil;
  const QString typed = QString::fromUtf8(GetParam().Typed);
  if (GetParam().Message)
    Ui.ExpectMessage(mtError, QString::fromUtf8(GetParam().Message));
  TypeAndLeave(typed);
  if (!GetParam().Message) {
    EXPECT_TRUE(Ui.Shown.isEmpty()) << Ui.Shown.value(0).Text.toStdString();
    EXPECT_DOUBLE_EQ(A->Value, GetParam().Value);
    EXPECT_TRUE(B->hasFocus());
    return;
  }
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, QString::fromUtf8(GetParam().Message));
  EXPECT_TRUE(A->hasFocus());
  EXPECT_TRUE(A->Chyba());
  EXPECT_EQ(A->Value, 1.0);
  EXPECT_EQ(Changes, 0);
}

// The limit of 1 is inclusive: 3/3 passes, while 1,01 and 3/2 = 1.5 do not. For 1/0 the expression
// error is reported and not the share message, as there is no number to check.
INSTANTIATE_TEST_SUITE_P(Shares, EditVOwnershipShare,
                         ::testing::Values(TShare{"1/2", nullptr, 0.5}, TShare{"2/3", nullptr, 2.0 / 3},
                                           TShare{"3/3", nullptr, 1}, TShare{"0", nullptr, 0},
                                           TShare{"3/2", "Vlastnický podíl nemůže být větší než 1/1 !", 0},
                                           TShare{"1,01", "Vlastnický podíl nemůže být větší než 1/1 !", 0},
                                           TShare{"1/0", "Chyba v matematickém výrazu !", 0}));

struct TOpenParenthesis {
  const char *Typed;
  int Caret;
};

class EditVOpenParenthesis : public EditVWindow, public ::testing::WithParamInterface<TOpenParenthesis> {};

// The evaluator reports a "(" never closed one place past the text for each
// open level; the caret goes to the end, where the ")" is missing.
TEST_P(EditVOpenParenthesis, PutsTheCaretAtTheEndOfTheText) {
  const QString typed = QString::fromUtf8(GetParam().Typed);
  Ui.ExpectMessage(mtError, kBadExpression);
  Enter();
  QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(A, typed);
  // Typing leaves the caret at the end, which is also the expected place. Moving it to 0 first
  // proves that the refusal put it there.
  QTest::keyClick(A, Qt::Key_Home);
  ASSERT_EQ(A->cursorPosition(), 0);
  Leave();
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, kBadExpression);
  EXPECT_TRUE(A->hasFocus());
  EXPECT_EQ(A->text(), typed);
  EXPECT_EQ(A->cursorPosition(), GetParam().Caret);
}

// The expected caret equals the text length, however many levels are open: "1-(1" has 4 characters
// and "2*(3-(1" has 7. A trailing space counts too, so "1-(1 " gives 5.
INSTANTIATE_TEST_SUITE_P(Inputs, EditVOpenParenthesis,
                         ::testing::Values(TOpenParenthesis{"1-(1", 4}, TOpenParenthesis{"2*(3-(1", 7},
                                           TOpenParenthesis{"1-(1 ", 5}));

TEST_F(EditVWindow, CorrectingARefusedInputClearsTheMarkAndTakesTheValue) {
  Ui.ExpectMessage(mtError, kBadExpression);
  TypeAndLeave(QStringLiteral("12+3a"));
  ASSERT_TRUE(A->Chyba());
  ASSERT_TRUE(A->hasFocus());
  QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(A, QStringLiteral("12+3"));
  Leave();
  // Still the one message from the first attempt; the second exit adds none.
  EXPECT_EQ(Ui.Shown.size(), 1);
  EXPECT_TRUE(B->hasFocus());
  EXPECT_FALSE(A->Chyba());
  EXPECT_EQ(A->textMargins().right(), 0);
  EXPECT_EQ(A->Value, 15.0);
  // Two attempts to leave but one change, since a refused exit does not call OnChanged.
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(LastSender, A);
}

TEST_F(EditVWindow, TheTextAtTheFirstEntryCountsAfterARefusal) {
  // "1" at entry, refused "x", back to "1": the text did not change.
  Ui.ExpectMessage(mtError, kBadExpression);
  // Getting the focus back after a refusal is not a new entry. If it were, "x" would become the
  // text to compare with and the return to "1" would count as a change.
  TypeAndLeave(QStringLiteral("x"));
  ASSERT_TRUE(A->hasFocus());
  QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(A, QStringLiteral("1"));
  Leave();
  EXPECT_TRUE(B->hasFocus());
  EXPECT_EQ(Changes, 0);
}

TEST_F(EditVWindow, TheOtherBoxPassedOnTheWayBackIsNeitherEnteredNorValidated) {
  Enter();
  // B is emptied so that it would be refused if it were validated. A's refusal takes the focus
  // from B back to A, and that must pass without a complaint about B.
  B->setText(QString());
  B->Value = 0;
  QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(A, QStringLiteral("5+"));
  Ui.ExpectMessage(mtError, kBadExpression);
  Leave();
  // One more round of events gives a late second message the chance to show up before the count is
  // checked.
  Settle();
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, kBadExpression);
  EXPECT_TRUE(A->hasFocus());
  EXPECT_FALSE(B->Chyba());
  // B entered for real now: its empty text is refused as usual.
  QTest::keyClick(A, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(A, QStringLiteral("5"));
  Leave();
  ASSERT_TRUE(B->hasFocus());
  // Announced only now, because from here on leaving B is a real exit. Shown keeps the earlier
  // message, so the new one has index 1.
  Ui.ExpectMessage(mtError, kNoValue);
  A->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_EQ(Ui.Shown.size(), 2);
  EXPECT_EQ(Ui.Shown[1].Text, kNoValue);
  EXPECT_TRUE(B->hasFocus());
  EXPECT_EQ(A->Value, 5.0);
}

// Min and ReadOnly are set on A before it is entered with "-5"; Accepted tells whether the exit
// should succeed.
struct TNegative {
  double Min;
  bool ReadOnly;
  bool Accepted;
};

class EditVNegative : public EditVWindow, public ::testing::WithParamInterface<TNegative> {};

TEST_P(EditVNegative, MinusFiveByMinimumAndReadOnly) {
  A->Min = GetParam().Min;
  A->setReadOnly(GetParam().ReadOnly);
  // Set by code and not typed, because a read-only box takes no typed text.
  A->setText(QStringLiteral("-5"));
  if (!GetParam().Accepted)
    Ui.ExpectMessage(mtError, kNegative);
  Enter();
  Leave();
  if (GetParam().Accepted) {
    EXPECT_TRUE(Ui.Shown.isEmpty());
    EXPECT_EQ(A->Value, -5.0);
    EXPECT_TRUE(B->hasFocus());
  } else {
    ASSERT_EQ(Ui.Shown.size(), 1);
    EXPECT_EQ(Ui.Shown[0].Text, kNegative);
    EXPECT_EQ(A->Value, 1.0);
    EXPECT_TRUE(A->hasFocus());
    EXPECT_EQ(A->cursorPosition(), 0);
  }
}

// What counts here is whether Min is below zero, not its size: -0.5 lets -5 through although -5 is
// the smaller number. A read-only box accepts the negative value even with Min at 0.
INSTANTIATE_TEST_SUITE_P(Cases, EditVNegative,
                         ::testing::Values(TNegative{0, false, false}, TNegative{5, false, false},
                                           TNegative{-15, false, true}, TNegative{-0.5, false, true},
                                           TNegative{0, true, true}));

// Being read-only lifts the refusal of negative values but not that of a blank text.
TEST_F(EditVWindow, ReadOnlyBlankBoxIsStillRefused) {
  A->setReadOnly(true);
  A->setText(QStringLiteral("  "));
  Ui.ExpectMessage(mtError, kNoValue);
  Enter();
  Leave();
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, kNoValue);
  EXPECT_TRUE(A->hasFocus());
}

// A read-only box holds what the window put there (a stored value); the
// window's own check still sees it when the box is left.
TEST_F(EditVWindow, ReadOnlyBoxIsCheckedByTheWindow) {
  A->setReadOnly(true);
  // An empty string means that the value is accepted; other text is shown as the error message.
  A->Kontrola = [](double Hodnota) { return Hodnota > 2 ? QStringLiteral("Příliš velká hodnota !") : QString(); };
  // "2" comes first because it lets the focus move on; after "3" the box is refused and keeps the
  // focus, which would spoil the entry of a following round.
  for (const char *text : {"2", "3"}) {
    SCOPED_TRACE(text);
    A->setText(QString::fromLatin1(text));
    // Shown collects messages over the whole test, so it is emptied to make the count below apply
    // to this round.
    Ui.Shown.clear();
    const bool odmitnuto = std::string(text) == "3";
    if (odmitnuto)
      Ui.ExpectMessage(mtError, QStringLiteral("Příliš velká hodnota !"));
    Enter();
    Leave();
    EXPECT_EQ(Ui.Shown.size(), odmitnuto ? 1 : 0);
    EXPECT_EQ(A->hasFocus(), odmitnuto);
  }
}

struct TChange {
  const char *AtEntry;
  const char *Typed;
  bool Fires;
};

class EditVOnChanged : public EditVWindow, public ::testing::WithParamInterface<TChange> {};

// Texts are compared, not numbers: going from "10" to "10.0" leaves the value at 10 and still
// fires, while retyping "3x4" unchanged does not.
TEST_P(EditVOnChanged, OnlyWhenTheTextDiffersFromTheTextAtEntry) {
  A->setText(QString::fromUtf8(GetParam().AtEntry));
  TypeAndLeave(QString::fromUtf8(GetParam().Typed));
  EXPECT_TRUE(Ui.Shown.isEmpty());
  EXPECT_EQ(Changes, GetParam().Fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, EditVOnChanged,
                         ::testing::Values(TChange{"10", "10", false}, TChange{"10", "10.0", true},
                                           TChange{"10", "10,0", true}, TChange{"10", " 10", true},
                                           TChange{"2,5", "2.5", true}, TChange{"3x4", "3x4", false}));

TEST_F(EditVWindow, ValueSetByCodeMeanwhileFiresNothing) {
  A->setText(QStringLiteral("10"));
  A->Value = 10;
  Enter();
  // The exit evaluates the text again, so the 99 set meanwhile is overwritten by 10. OnChanged
  // stays silent because the text is the same as at entry.
  A->Value = 99;
  Leave();
  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(A->Value, 10.0);
}

TEST_F(EditVWindow, UnassignedOnChangedIsFine) {
  // Typing "4" over "1" is a change that would call the handler, so the box has to cope with an
  // empty one.
  A->OnChanged = nullptr;
  TypeAndLeave(QStringLiteral("4"));
  EXPECT_EQ(A->Value, 4.0);
}

TEST_F(EditVWindow, WindowDeactivationIsNoExit) {
  // The text is one that a real exit would refuse, so the absence of a message shows that
  // switching windows did not validate it.
  A->setText(QStringLiteral("x+"));
  Enter();
  QWidget other;
  other.show();
  QApplication::setActiveWindow(&other);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  Settle();
  EXPECT_TRUE(Ui.Shown.isEmpty());
  QApplication::setActiveWindow(Window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  Settle();
  EXPECT_TRUE(A->hasFocus());
  EXPECT_TRUE(Ui.Shown.isEmpty());
}

// Item windows are MDI children; going to another one leaves the box the
// focused control of its own window, as switching windows always did.
TEST(EditVMdi, AnotherItemWindowIsNoExitButTheNextControlIsOne) {
  TScriptedUserInterface ui;
  QMdiArea area;
  // Builds one item window with two boxes and hands the boxes back through the reference
  // parameters. The area takes over the subwindow, the subwindow the form, and the form its boxes.
  auto makeForm = [&area](TEditV *&first, TEditV *&second) {
    auto *form = new QWidget;
    auto *layout = new QHBoxLayout(form);
    first = new TEditV;
    second = new TEditV;
    first->setText(QStringLiteral("1"));
    second->setText(QStringLiteral("1"));
    layout->addWidget(first);
    layout->addWidget(second);
    QMdiSubWindow *sub = area.addSubWindow(form);
    sub->show();
    return sub;
  };
  TEditV *a1, *b1, *a2, *b2;
  QMdiSubWindow *sub1 = makeForm(a1, b1);
  QMdiSubWindow *sub2 = makeForm(a2, b2);
  area.resize(600, 400);
  area.show();
  QApplication::setActiveWindow(&area);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
  area.setActiveSubWindow(sub1);
  a1->setFocus(Qt::TabFocusReason);
  SettleEvents();
  ASSERT_TRUE(a1->hasFocus());
  QTest::keyClick(a1, Qt::Key_A, Qt::ControlModifier);
  // An unfinished expression, so that validation at the wrong moment would give itself away by a
  // message.
  QTest::keyClicks(a1, QStringLiteral("7+"));

  area.setActiveSubWindow(sub2);
  a2->setFocus(Qt::MouseFocusReason);
  SettleEvents();
  EXPECT_TRUE(a2->hasFocus());
  EXPECT_TRUE(ui.Shown.isEmpty());

  area.setActiveSubWindow(sub1);
  SettleEvents();
  // Nothing set the focus to a1 here: activating its subwindow again must bring it back. The step
  // to b1 in the same window is then a real exit, and the message left out before comes now.
  ASSERT_TRUE(a1->hasFocus());
  ui.ExpectMessage(mtError, kBadExpression);
  b1->setFocus(Qt::TabFocusReason);
  SettleEvents();
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, kBadExpression);
  EXPECT_TRUE(a1->hasFocus());
}

// MarkedByWindow goes into SetChybnaHodnota before the click; SelectsAll is the expected outcome.
struct TEntry {
  const char *Text;
  double Value;
  bool MarkedByWindow;
  bool SelectsAll;
};

class EditVEntry : public EditVWindow, public ::testing::WithParamInterface<TEntry> {};

// Entered by a mouse click, which by itself only places the caret.
TEST_P(EditVEntry, SelectsAllWhenValueIsZeroAndUnmarked) {
  A->setText(QString::fromUtf8(GetParam().Text));
  A->Value = GetParam().Value;
  A->SetChybnaHodnota(GetParam().MarkedByWindow);
  QTest::mouseClick(A, Qt::LeftButton, Qt::NoModifier, QPoint(4, A->height() / 2));
  Settle();
  ASSERT_TRUE(A->hasFocus());
  if (GetParam().SelectsAll) {
    EXPECT_EQ(A->selectedText(), A->text());
  } else {
    EXPECT_FALSE(A->hasSelectedText());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EditVEntry,
                         ::testing::Values(TEntry{"0", 0, false, true}, TEntry{"0,00", 0, false, true},
                                           TEntry{"5", 5, false, false}, TEntry{"0", 0, true, false}));

// The boxes are placed by hand without a layout, so the expected button position can be worked out
// exactly. Window is a member and deletes its children Box and Button.
class EditVButton : public ::testing::Test {
protected:
  void SetUp() override {
    Window.resize(300, 80);
    Box = new TEditV(&Window);
    Box->setGeometry(10, 20, 150, 24);
    Button = new QToolButton(&Window);
    Button->setText(QStringLiteral("..."));
    Box->SetEditButton(Button);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  }
  void ExpectButtonOverRightEnd() const {
    // The button is 20 wide and leaves one pixel of the box free at the top, right and bottom. For
    // the box at 10, 20 with size 150 x 24 that gives x = 10 + 150 - 21 = 139, y = 21 and height
    // 22.
    EXPECT_EQ(Button->geometry(), QRect(Box->x() + Box->width() - 21, Box->y() + 1, 20, Box->height() - 2));
  }

  QWidget Window;
  TEditV *Box = nullptr;
  QToolButton *Button = nullptr;
};

TEST_F(EditVButton, LiesOverTheRightEndAndFollowsTheBox) {
  ExpectButtonOverRightEnd();
  EXPECT_EQ(Box->textMargins().right(), 20);
  Box->setGeometry(30, 40, 200, 30);
  // Checked without processing events first, so the button has to follow within the setGeometry or
  // move call itself.
  ExpectButtonOverRightEnd();
  Box->move(5, 5);
  ExpectButtonOverRightEnd();
}

TEST_F(EditVButton, FollowsTheTabOrder) {
  auto *after = new TEditV(&Window);
  // This puts the other box directly behind Box in the focus chain. Taking the button off and
  // assigning it again must then place it between the two.
  QWidget::setTabOrder(Box, after);
  Box->SetEditButton(nullptr);
  Box->SetEditButton(Button);
  EXPECT_EQ(Box->nextInFocusChain(), Button);
}

struct TMarks {
  bool Chyba;
  bool ChybnaHodnota;
};

class EditVMarks : public EditVButton, public ::testing::WithParamInterface<TMarks> {};

// The error mark takes the place of the button, so the right margin is 17 or 20 and never the sum.
// Either flag is enough to show the mark, and the button returns once both are cleared.
TEST_P(EditVMarks, MarkHidesButtonAndReservesTheErrorMark) {
  Box->SetChyba(GetParam().Chyba);
  Box->SetChybnaHodnota(GetParam().ChybnaHodnota);
  const bool marked = GetParam().Chyba || GetParam().ChybnaHodnota;
  EXPECT_EQ(Box->Marked(), marked);
  EXPECT_EQ(Box->textMargins().right(), marked ? 17 : 20);
  EXPECT_EQ(Box->textMargins().left(), 0);
  EXPECT_EQ(Button->isVisible(), !marked);
  Box->SetChyba(false);
  Box->SetChybnaHodnota(false);
  EXPECT_EQ(Box->textMargins().right(), 20);
  EXPECT_TRUE(Button->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, EditVMarks,
                         ::testing::Values(TMarks{false, false}, TMarks{true, false}, TMarks{false, true},
                                           TMarks{true, true}));

// While the window's mark is set, even a successful exit leaves Chyba() true. Clearing the
// window's mark does not reset it either; that takes the next successful exit, here with "9".
TEST_F(EditVWindow, WrongValueMarkStaysAfterASuccessfulExit) {
  A->SetChybnaHodnota(true);
  TypeAndLeave(QStringLiteral("8"));
  EXPECT_TRUE(Ui.Shown.isEmpty());
  EXPECT_EQ(A->Value, 8.0);
  EXPECT_TRUE(A->Chyba());
  EXPECT_TRUE(A->Marked());
  A->SetChybnaHodnota(false);
  EXPECT_TRUE(A->Chyba());
  TypeAndLeave(QStringLiteral("9"));
  EXPECT_FALSE(A->Marked());
}

// Share of strongly red pixels in the right 17 pixels of the box.
int RedPixelsAtRightEnd(TEditV &box) {
  // grab renders the widget even if it was never shown, so the paint test needs no window.
  const QImage image = box.grab().toImage();
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = image.width() - 17; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90)
        ++red;
    }
  return red;
}

TEST(EditVPaint, ErrorMarkDrawnOnlyWhileMarked) {
  TEditV box;
  box.resize(120, 24);
  // Thirty digits are meant to overfill the 120 pixel box, so the zero count below also shows that
  // long text is not taken for the mark.
  box.setText(QStringLiteral("123456789012345678901234567890"));
  EXPECT_EQ(RedPixelsAtRightEnd(box), 0);
  box.SetChyba(true);
  // The strip measured is 17 x 24 = 408 pixels at normal scale; more than 40 red ones show a mark
  // without fixing its exact shape. Each flag is tried alone, as either must draw it.
  EXPECT_GT(RedPixelsAtRightEnd(box), 40);
  box.SetChyba(false);
  box.SetChybnaHodnota(true);
  EXPECT_GT(RedPixelsAtRightEnd(box), 40);
  box.SetChybnaHodnota(false);
  EXPECT_EQ(RedPixelsAtRightEnd(box), 0);
}

} // namespace
