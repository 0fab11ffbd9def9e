// The adjustment window: which rows it offers, how it shows their values,
// what a confirmation returns, its buttons, its size, the copy key, and its
// installation as the program's one adjustment window.

#include "decree/uIdPredpisu.h"
#include "items/frames/fmOknoUpravy.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/frames/UpravyTestSupport.h"
#include "tests/support/DocumentState.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Two groups: 1 exclusive (a heading, two values and a coefficient), 2 a
// heading over a limit, a range and a fixed value numbered "-"; an
// information line without a group.
TPoleUpravy Table() {
  // The tests below name rows by their place here, so a new row belongs at the end. In the middle
  // it would shift the index lists and the `setCurrentCell` calls. The sixth argument makes a
  // group exclusive, the seventh is the upper end of a range.
  return {
      Row(utTitulek, "", "Poloha", 0, 1, true),                       // 0
      Row(utHodnota, "1.1", "centrum", 10, 1, true),                  // 1
      Row(utHodnota, "1.2", "okraj", -5, 1, true),                    // 2
      Row(utKoef, "", "snížení", 0.5, 1, true),                       // 3
      Row(utTitulek, "", "Vybavení", 0, 2),                           // 4
      Row(utMez, "2.1", "přípojky", 10, 2),                           // 5
      Row(utInterval, "2.2", "dopravní dostupnost", -5, 2, false, 5), // 6
      Row(utHodnota, "-", "ostatní", 3, 2),                           // 7
      Row(utInformace, "", "Úpravy se sčítají.", 0),                  // 8
  };
}

// Reduces the offered rows to their places in the caller's array, so one comparison checks both
// which rows survive and their order.
QList<int> Offered(const TPoleUpravy &Rows, const QStringList *Applied) {
  QList<int> out;
  for (const TUprava2 &u : NepouziteUpravy(Rows, Applied))
    out << u.PuvodniIndex;
  return out;
}

TEST(AdjustmentRowsOffered, LeaveOutAppliedLabelsExclusiveGroupsAndHeadingsLeftAlone) {
  const TPoleUpravy rows = Table();
  // With "1.2" applied, rows 0 to 3 go together, the coefficient too, although it has no label of
  // its own. With "2.1" only row 5 goes, and heading 4 stays because rows 6 and 7 still stand
  // under it.
  const struct {
    const char *Why;
    QStringList Applied;
    QList<int> Offered;
  } cases[] = {
      {"nothing applied", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"one label of an exclusive group takes the whole group", {QStringLiteral("1.2")}, {4, 5, 6, 7, 8}},
      {"labels of an open group go one by one", {QStringLiteral("2.1")}, {0, 1, 2, 3, 4, 6, 7, 8}},
      {"\"-\" is never applied", {QStringLiteral("-")}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
      {"the rest of a group keeps its heading", {QStringLiteral("2.1"), QStringLiteral("2.2")}, {0, 1, 2, 3, 4, 7, 8}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Why);
    EXPECT_EQ(Offered(rows, &c.Applied), c.Offered);
  }
  // A null list means the same as an empty one: every row is offered.
  EXPECT_EQ(Offered(rows, nullptr), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

  // A heading whose rows are all used goes, and so does a coefficient alone
  // in its group.
  TPoleUpravy lone = {Row(utTitulek, "", "Sama", 0, 3), Row(utHodnota, "3.1", "x", 1, 3), Row(utKoef, "", "k", 2, 4),
                      Row(utHodnota, "9", "bez skupiny", 1)};
  // "3.1" removes row 1, which leaves heading 0 with nothing under it. Row 2 is the only member of
  // group 4, so it has no value to go with. Only row 3 is left.
  const QStringList used = {QStringLiteral("3.1")};
  EXPECT_EQ(Offered(lone, &used), (QList<int>{3}));
}

TEST(AdjustmentValueText, FollowsTheMode) {
  TDocumentState state;
  state.DocumentType(dpUredni).Decree(kDecree441of2013);
  // The expected texts have a decimal comma, which this choice gives.
  DecimalSeparatorChoice = 1;
  // Percentages carry a sign and drop trailing zeros, with at most two decimals: 0.125 becomes
  // +0,13. Coefficients keep two decimals and show no plus. Prices lose their sign, so -2.5 reads
  // 2,50 Kč, and a whole price has no decimals. The mode without values leaves only the sign, and
  // zero counts as plus.
  const struct {
    double Value;
    TZobrazeniUprav Mode;
    const char *Text;
  } cases[] = {
      {-5, zuProcenta, " -5 %"},
      {12.5, zuProcenta, " +12,5 %"},
      {0.125, zuProcenta, " +0,13 %"},
      {1.1, zuKoeficienty, "  1,10"},
      {-0.8, zuKoeficienty, "  -0,80"},
      {1500, zuCeny, "  1\u00A0500 Kč"},
      {-2.5, zuCeny, "  2,50 Kč"},
      {-3, zuZadne, " -"},
      {0, zuZadne, " +"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(TextHodnotyUpravy(c.Value, c.Mode), QString::fromUtf8(c.Text));
  }
}

class AdjustmentWindowTest : public ::testing::Test {
protected:
  // Shows Rows while Act works the window; the result and the indexes.
  bool Show(const TPoleUpravy &Rows, const QStringList *Applied, TZobrazeniUprav Mode, bool WithOK,
            const std::function<void()> &Act) {
    // The step must be queued before `ZobrazUpravy`, which does not return until the window
    // closes. The timer then fires inside the window's own event loop. `Act` is captured by value.
    QTimer::singleShot(0, &Okno, [this, Act] {
      EXPECT_TRUE(Okno.isVisible());
      Act();
      // A step that kept the window open ends the showing here.
      if (Okno.isVisible())
        Okno.reject();
    });
    return Okno.ZobrazUpravy(Rows, Applied, RowIndex, CoefIndex, Mode, QStringLiteral("Úpravy"), WithOK);
  }
  int Current() const { return Okno.sgUpravy->currentRow(); }
  void Key(Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) { QTest::keyClick(Okno.sgUpravy, K, M); }

  TDocumentState State;
  TOknoUpravy Okno;
  // Both start at 7, which no test expects back, so a -1 or a row number found later was written
  // by the window.
  int RowIndex = 7;
  int CoefIndex = 7;
};

TEST_F(AdjustmentWindowTest, OKOnACoefficientStaysAndAValueWithATickedCoefficientReturnsBoth) {
  // Whether the window stayed open has to be noted during the showing, since it is closed by the
  // time `Show` returns.
  bool stayed = false;
  const bool ok = Show(Table(), nullptr, zuProcenta, true, [&] {
    EXPECT_EQ(Current(), 1) << "the first row that can be chosen";
    // Row 3 is the coefficient. It can be current, but it is no answer by itself, so OK must leave
    // the window open.
    Okno.sgUpravy->setCurrentCell(3, 0);
    Okno.btOK->click();
    stayed = Okno.isVisible();
    QCheckBox *box = Okno.Upravy()[3].CheckBox;
    // The assertion leaves only this lambda. `Show` then rejects the window, so a missing check
    // box fails the test without blocking it.
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    // The tick holds when the current row moves on, so OK on row 2 returns row 2 together with
    // coefficient 3.
    Okno.sgUpravy->setCurrentCell(2, 0);
    Okno.btOK->click();
  });
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(ok);
  EXPECT_EQ(RowIndex, 2);
  EXPECT_EQ(CoefIndex, 3);
}

TEST_F(AdjustmentWindowTest, IndexesAreThoseOfTheCallersRowsAndCancelGivesNone) {
  const QStringList applied = {QStringLiteral("1.1")};
  // Group 1 is gone: the window's row 2 is the caller's 6.
  EXPECT_TRUE(Show(Table(), &applied, zuProcenta, true, [&] {
    EXPECT_EQ(Current(), 1);
    Okno.sgUpravy->setCurrentCell(2, 0);
    // Qt's item views take a double click as one only on the index pressed last, so the press
    // comes first.
    QTest::mousePress(Okno.sgUpravy->viewport(), Qt::LeftButton, {},
                      Okno.sgUpravy->visualRect(Okno.sgUpravy->model()->index(2, 0)).center());
    QTest::mouseDClick(Okno.sgUpravy->viewport(), Qt::LeftButton, {},
                       Okno.sgUpravy->visualRect(Okno.sgUpravy->model()->index(2, 0)).center());
  }));
  EXPECT_EQ(RowIndex, 6);
  // No coefficient was ticked, so the 7 from the fixture is overwritten with -1.
  EXPECT_EQ(CoefIndex, -1);
  EXPECT_FALSE(Show(Table(), nullptr, zuProcenta, true, [&] { Okno.btCancel->click(); }));
  // Cancelling overwrites the 6 left by the confirmed showing, so a caller can't mistake an old
  // index for a new choice.
  EXPECT_EQ(RowIndex, -1);
  EXPECT_EQ(CoefIndex, -1);
  // The check boxes go with the showing.
  EXPECT_TRUE(Okno.sgUpravy->viewport()->findChildren<QCheckBox *>().isEmpty());
}

TEST_F(AdjustmentWindowTest, HeadingsAreSteppedOverWhileTheWindowShowsValues) {
  Show(Table(), nullptr, zuProcenta, true, [&] {
    Okno.sgUpravy->setCurrentCell(3, 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), 5) << "down over the heading of group 2";
    Key(Qt::Key_Up);
    EXPECT_EQ(Current(), 3) << "up over it again";
    // Row 1 is the first value and only heading 0 lies above it. With nothing to step to, the
    // current row stays where it is.
    Okno.sgUpravy->setCurrentCell(1, 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Current(), 1) << "the first heading stops the move";
    Okno.sgUpravy->setCurrentCell(7, 0);
    Key(Qt::Key_Down);
    EXPECT_EQ(Current(), 7) << "nothing to choose below the information line";
  });
}

TEST_F(AdjustmentWindowTest, ATextListWithoutOKHasOneOKInTheCancelPlaceAndEscClosesIt) {
  const TPoleUpravy rows = {Row(utInformace, "", "Poznámka", 0), Row(utText, "", "první řádek", 0),
                            Row(utText, "", "druhý řádek", 0)};
  // The button reads OK but still works as cancel: the showing returns false and the row index
  // becomes -1.
  EXPECT_FALSE(Show(rows, nullptr, zuZadne, false, [&] {
    EXPECT_FALSE(Okno.btOK->isVisible());
    EXPECT_TRUE(Okno.btCancel->isVisible());
    EXPECT_EQ(Okno.btCancel->text(), QStringLiteral("OK"));
    Okno.sgUpravy->setCurrentCell(0, 0);
    EXPECT_EQ(Current(), 0) << "without values any row can be current";
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Okno.isVisible());
  }));
  EXPECT_EQ(RowIndex, -1);
  // With OK but no values, OK stands alone and confirms a text row.
  EXPECT_TRUE(Show(rows, nullptr, zuZadne, true, [&] {
    EXPECT_TRUE(Okno.btOK->isVisible());
    EXPECT_FALSE(Okno.btCancel->isVisible());
    Okno.btOK->click();
  }));
  // No row was set in this showing. The window itself began on row 1, the first text row, and
  // passed over the information line at 0.
  EXPECT_EQ(RowIndex, 1);
  // A value row offered read-only is confirmed by nothing.
  const TPoleUpravy value = {Row(utHodnota, "", "Výnosová hodnota", 1000)};
  EXPECT_FALSE(Show(value, nullptr, zuCeny, false, [&] {
    EXPECT_EQ(Okno.btCancel->text(), QStringLiteral("OK"));
    QTest::mouseDClick(Okno.sgUpravy->viewport(), Qt::LeftButton, {},
                       Okno.sgUpravy->visualRect(Okno.sgUpravy->model()->index(0, 0)).center());
    // Without an OK button even a double click on a value must neither close the window nor choose
    // the row.
    EXPECT_TRUE(Okno.isVisible());
    Okno.btCancel->click();
  }));
}

TEST_F(AdjustmentWindowTest, TheWindowFitsItsRowsUpTo375Pixels) {
  TPoleUpravy few = {Row(utHodnota, "1", "jedna", 1), Row(utHodnota, "2", "dvě", 2)};
  int shortHeight = 0;
  Show(few, nullptr, zuProcenta, true, [&] {
    // The heights are read while the window is shown, after it has laid out its rows. Both rows
    // are in the same group, so no gap between groups enters the sum.
    const int rows = Okno.sgUpravy->rowHeight(0) + Okno.sgUpravy->rowHeight(1);
    shortHeight = Okno.height();
    EXPECT_EQ(shortHeight, rows + 78);
    EXPECT_FALSE(Okno.sgUpravy->verticalScrollBar()->isVisible());
  });
  TPoleUpravy many;
  // Each row gets a group of its own, so each but the last is followed by another group and is 10
  // pixels taller than row 39. The repeated label "1" does no harm, as no applied labels are
  // passed.
  for (int i = 0; i < 40; ++i)
    many.push_back(Row(utHodnota, "1", "řádek", i, i));
  Show(many, nullptr, zuProcenta, true, [&] {
    EXPECT_EQ(Okno.height(), 375);
    EXPECT_TRUE(Okno.sgUpravy->verticalScrollBar()->isVisible());
    // Rows of different groups are set apart.
    EXPECT_EQ(Okno.sgUpravy->rowHeight(0), Okno.sgUpravy->rowHeight(39) + 10);
  });
}

TEST_F(AdjustmentWindowTest, CtrlCCopiesNumberTextAndValue) {
  DecimalSeparatorChoice = 1;
  const TPoleUpravy rows = Table();
  QStringList copied;
  Show(rows, nullptr, zuProcenta, true, [&] {
    Okno.sgUpravy->setCurrentCell(5, 0);
    Key(Qt::Key_C, Qt::ControlModifier);
    // The clipboard is read at once because the second copy replaces the first.
    copied << QGuiApplication::clipboard()->text();
    Okno.sgUpravy->setCurrentCell(3, 0);
    Key(Qt::Key_C, Qt::ControlModifier);
    copied << QGuiApplication::clipboard()->text();
  });
  const QString nbsp3(3, QChar(0x00A0));
  // The copied value is trimmed, and the limit of 10 has no plus sign. A coefficient gives its
  // text alone, with no number, tab or value.
  EXPECT_EQ(copied,
            (QStringList{QStringLiteral("2.1") + nbsp3 + QStringLiteral("přípojky\t10 %"), QStringLiteral("snížení")}));
}

TEST(AdjustmentWindowInstallation, ShowsThroughTheAnnexLayer) {
  // `OknoUpravy` is global, so the earlier window is kept here and put back at the end for the
  // tests that follow.
  IOknoUpravy *before = OknoUpravy;
  InstallAdjustmentWindow();
  ASSERT_NE(OknoUpravy, nullptr);
  // The test holds no pointer to the installed window, so the queued step finds it as the active
  // modal widget. The single value row is current from the start, so OK can confirm it at once.
  QTimer::singleShot(0, [] {
    auto *okno = qobject_cast<TOknoUpravy *>(QApplication::activeModalWidget());
    ASSERT_NE(okno, nullptr);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Hodnota"));
    okno->btOK->click();
  });
  double value = 0;
  EXPECT_TRUE(PickAdjustment({Row(utHodnota, "1", "a", 2.5)}, zuKoeficienty, QStringLiteral("Hodnota"), value));
  EXPECT_EQ(value, 2.5);
  OknoUpravy = before;
}

} // namespace
