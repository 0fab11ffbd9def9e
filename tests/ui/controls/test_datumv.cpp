// The date box typed into by keyboard in a shown, active window: the whole
// text selected and typed over, then left by TAB or Enter.

#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uDatumV.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Handling a focus change can post further events, so the queue is run three times before a test
// looks at the result.
void Settle() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

// Jiny holds the focus before a case begins, so entering Datum is a real focus change and TAB has
// somewhere to go. The layout hands both boxes to Window, which deletes them.
class DatumVWindow : public ::testing::Test {
protected:
  void SetUp() override {
    Window = std::make_unique<QWidget>();
    auto *layout = new QHBoxLayout(Window.get());
    Datum = new TDatumV;
    Jiny = new QLineEdit;
    layout->addWidget(Datum);
    layout->addWidget(Jiny);
    Window->show();
    QApplication::setActiveWindow(Window.get());
    // A failed ASSERT here ends SetUp, and GoogleTest then skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    Jiny->setFocus(Qt::OtherFocusReason);
    Settle();
  }

  void Prepis(const QString &Typed, Qt::Key Exit = Qt::Key_Tab) {
    Datum->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(Datum->hasFocus());
    QTest::keyClick(Datum, Qt::Key_A, Qt::ControlModifier);
    // keyClicks sends no key for an empty string, so the selected old text has to be removed with
    // Delete.
    if (Typed.isEmpty())
      QTest::keyClick(Datum, Qt::Key_Delete);
    else
      QTest::keyClicks(Datum, Typed);
    QTest::keyClick(Datum, Exit);
    Settle();
  }

  // Members are destroyed in reverse order, so Ui, declared first, outlives the widgets.
  TScriptedUserInterface Ui;
  std::unique_ptr<QWidget> Window;
  TDatumV *Datum = nullptr;
  QLineEdit *Jiny = nullptr;
};

struct TPrepis {
  const char *Puvodni;
  const char *Typed;
  QDate Datum;
};

class DatumVTakesTheTypedDate : public DatumVWindow, public ::testing::WithParamInterface<TPrepis> {};

TEST_P(DatumVTakesTheTypedDate, ExactlyAsTyped) {
  for (Qt::Key exit : {Qt::Key_Tab, Qt::Key_Return}) {
    Datum->setDate(QDate::fromString(QString::fromLatin1(GetParam().Puvodni), QStringLiteral("d.M.yyyy")));
    // The spies are created after setDate, so the one dateChanged they count comes from typing and
    // leaving, not from the preparation.
    QSignalSpy zmeny(Datum, &TDatumV::dateChanged);
    QSignalSpy konce(Datum, &QLineEdit::editingFinished);
    Prepis(QString::fromLatin1(GetParam().Typed), exit);
    EXPECT_TRUE(Ui.Shown.isEmpty()) << Ui.Shown.value(0).Text.toStdString();
    EXPECT_EQ(Datum->date(), GetParam().Datum);
    EXPECT_EQ(Datum->text(), GetParam().Datum.toString(QStringLiteral("d.M.yyyy")));
    EXPECT_EQ(zmeny.count(), 1);
    // QLineEdit can emit editingFinished both for Enter and for the loss of focus, hence a lower
    // bound instead of an exact count.
    EXPECT_GE(konce.count(), 1);
  }
}

// The expected text is built from the date, so "01.06.2024" must turn into "1.6.2024" and " 7. 11.
// 2023 " into "7.11.2023".
INSTANTIATE_TEST_SUITE_P(Dates, DatumVTakesTheTypedDate,
                         ::testing::Values(TPrepis{"14.6.2024", "1.6.2024", QDate(2024, 6, 1)},
                                           TPrepis{"14.6.2024", "01.06.2024", QDate(2024, 6, 1)},
                                           TPrepis{"30.12.1899", "28.05.2024", QDate(2024, 5, 28)},
                                           TPrepis{"5.3.2016", "29.2.2024", QDate(2024, 2, 29)},
                                           TPrepis{"1.1.2000", "31.12.1999", QDate(1999, 12, 31)},
                                           TPrepis{"14.6.2024", " 7. 11. 2023 ", QDate(2023, 11, 7)}));

struct TOdmitnuti {
  const char *Typed;
  const char *Zprava;
};

class DatumVRefuses : public DatumVWindow, public ::testing::WithParamInterface<TOdmitnuti> {};

TEST_P(DatumVRefuses, KeepsTheDateAndTheFocusWithAMessage) {
  Datum->setMinimumDate(QDate(1989, 1, 1));
  Datum->setDate(QDate(2024, 6, 14));
  QSignalSpy zmeny(Datum, &TDatumV::dateChanged);
  QSignalSpy konce(Datum, &QLineEdit::editingFinished);
  // The message comes up while Prepis is still running, so it has to be announced beforehand.
  Ui.ExpectMessage(mtError);
  const QString typed = QString::fromLatin1(GetParam().Typed);
  Prepis(typed);
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Type, mtError);
  EXPECT_EQ(Ui.Shown[0].Text, QString::fromUtf8(GetParam().Zprava));
  EXPECT_EQ(Datum->date(), QDate(2024, 6, 14));
  // The box now shows the refused text while date() still returns the old date; the two differ
  // until the input is corrected.
  EXPECT_EQ(Datum->text(), typed);
  EXPECT_TRUE(Datum->hasFocus());
  EXPECT_EQ(zmeny.count(), 0);
  EXPECT_EQ(konce.count(), 0);
}

// A short year or a missing one is refused, not completed. With the minimum at 1.1.1989,
// 31.12.1988 is the last day outside the range and gets a message of its own.
INSTANTIATE_TEST_SUITE_P(
    Dates, DatumVRefuses,
    ::testing::Values(
        TOdmitnuti{"31.2.2024", "\"31.2.2024\" není platné datum !\rZadejte den, měsíc a rok, např. 1.6.2024."},
        TOdmitnuti{"1.13.2024", "\"1.13.2024\" není platné datum !\rZadejte den, měsíc a rok, např. 1.6.2024."},
        TOdmitnuti{"1.6.24", "\"1.6.24\" není platné datum !\rZadejte den, měsíc a rok, např. 1.6.2024."},
        TOdmitnuti{"1.6", "\"1.6\" není platné datum !\rZadejte den, měsíc a rok, např. 1.6.2024."},
        TOdmitnuti{"", "Není zadáno datum !"}, TOdmitnuti{"31.12.1988", "Nejdřívější přípustné datum je 1.1.1989 !"}));

TEST_F(DatumVWindow, AnEmptyBoxIsNoDateWhereThatIsAllowed) {
  Datum->SetPovolitPrazdne(true);
  Datum->setDate(QDate(2024, 6, 14));
  Prepis(QString());
  EXPECT_TRUE(Ui.Shown.isEmpty());
  EXPECT_FALSE(Datum->date().isValid());
  EXPECT_TRUE(Jiny->hasFocus());
}

TEST_F(DatumVWindow, ADateClickedInTheCalendarIsTaken) {
  Datum->setDate(QDate(2024, 6, 14));
  Datum->ZobrazKalendar();
  // Emitting the signal stands in for a mouse click on 3.6.2024; the date must arrive without the
  // box being left.
  Q_EMIT Datum->calendarWidget()->clicked(QDate(2024, 6, 3));
  EXPECT_EQ(Datum->date(), QDate(2024, 6, 3));
  EXPECT_EQ(Datum->text(), QStringLiteral("3.6.2024"));
  EXPECT_FALSE(Datum->calendarWidget()->isVisible());
}

} // namespace
