// The construction and equipment table: rows and parts, the checks when a
// row or the grid is left, the recalculation of shares, the classification
// and what it stores.

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "items/frames/frK4.h"
#include "items/frames/uKonstrukceTabulka.h"
#include "items/framework/uTabulka.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unBarvy.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace KonstrukceTabulky;

namespace {

QStringList Nazvy30() {
  QStringList nazvy;
  // The names carry Czech diacritics, so they are decoded as UTF-8. The tests compare the
  // resulting texts letter by letter.
  for (const char *n : kBuildingElementNames)
    nazvy << QString::fromUtf8(n);
  return nazvy;
}

// Holds a live table in a real window, because the tests look at focus, visibility and the placing
// of editors. Members are destroyed in reverse order, so the window and the table in it go before
// the scripted answers and the document state.
class K4Test : public ::testing::Test {
protected:
  void SetUp() override {
    // The decree is set before the form is built and filled, since the classifications on offer
    // depend on it: five under this one, four under 3/2008.
    stav.Decree(kDecree441of2013);
    okno.resize(900, 600);
    auto *layout = new QVBoxLayout(&okno);
    k4 = new TFormularK4;
    // The layout gives the form to the window as a child, so the window deletes it and k4 must not
    // be deleted here.
    layout->addWidget(k4);
    TDoubleArray objemy(30, 0.0);
    // Rows 1 to 20 get 0.04, rows 21 to 26 get 0.03 and the last four stay at zero. With 26 listed
    // elements among 30 names, rows 27 to 30 become surplus rows.
    for (int i = 0; i < 26; ++i)
      objemy[i] = i < 20 ? 0.04 : 0.03;
    k4->Init(26, Nazvy30(), objemy, 1);
    okno.show();
    okno.activateWindow();
    // Focus can be given only in an active window. A failed assertion here ends the test before
    // its body runs.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
    k4->Tabulka->sgTabulka->setFocus();
  }
  TStringGridVModel &Model() { return k4->Tabulka->sgTabulka->Model(); }
  // The cell becomes current as after a move: editors placed, row refreshed.
  void Jdi(int Col, int Row) {
    Model().FocusCell(Col, Row);
    k4->Tabulka->PresunPrvky(Row);
    k4->AktualizujRadek(Row);
    QApplication::processEvents();
  }

  TDocumentState stav;
  TScriptedUserInterface ui;
  QWidget okno;
  TFormularK4 *k4 = nullptr;
};

TEST_F(K4Test, InitBuildsListedAndSurplusRows) {
  EXPECT_EQ(Model().RowCount(), 31);
  EXPECT_EQ(CisloPrvku(Model(), 26), 26);
  // A surplus row has its number negated, so the sign tells it from a listed element: row 26 gives
  // 26, row 27 gives -27.
  EXPECT_EQ(CisloPrvku(Model(), 27), -27);
  EXPECT_EQ(Model().Cells(0, 1), QStringLiteral("1. Základy vč. zemních prací"));
  EXPECT_EQ(Model().Cells(0, 28), QStringLiteral("28. Přebývající konstrukce"));
  EXPECT_EQ(Model().Cells(1, 1), QStringLiteral("0.04"));
  EXPECT_EQ(Model().Cells(3, 5), QStringLiteral("100"));
  EXPECT_EQ(Model().Cells(4, 5), QStringLiteral("S"));
  EXPECT_EQ(Model().GetRowID(7), 7);
  EXPECT_EQ(PosledniKonstrukcni(Model()), 26);
  EXPECT_DOUBLE_EQ(k4->ZjistiObjem(21), 0.03);
  EXPECT_TRUE(k4->SeznamKonstrukci().startsWith(QStringLiteral("1. Základy vč. zemních prací\r\n2. ")));
  // The shares are locked until unlocked.
  EXPECT_TRUE(Model().ProtectedCell(1, 3));
  // The lock covers the listed elements; a surplus row's share can be edited from the start.
  EXPECT_FALSE(Model().ProtectedCell(1, 28));
}

TEST_F(K4Test, SplitGivesAFreshPartRowAndUnsplitAsksFirst) {
  // The split works on the current row, so the cell has to be entered first. The new part goes
  // right below it, at row 4, and element 4 moves down to row 5.
  Jdi(2, 3);
  k4->AktualizujRadek(3);
  k4->TabulkabtVlozitClick(nullptr);
  EXPECT_EQ(Model().RowCount(), 32);
  EXPECT_EQ(k4->Tabulka->sgTabulka->Row(), 4);
  // Number 0 marks a further part that belongs to the element above it.
  EXPECT_EQ(CisloPrvku(Model(), 4), 0);
  EXPECT_EQ(Model().Cells(3, 4), QStringLiteral("0"));
  // A fresh id above every other row's, kept in the header.
  for (int r = 0; r < Model().RowCount(); ++r) {
    if (r != 4) {
      EXPECT_LT(Model().GetRowID(r), Model().GetRowID(4));
    }
  }
  EXPECT_EQ(Model().Values(0, 0), Model().GetRowID(4));
  EXPECT_EQ(CisloPrvku(Model(), 5), 4);
  // Only the further part may be removed; No keeps it.
  EXPECT_TRUE(k4->Tabulka->btObebrat->isVisible());
  // The answer has to be queued before the call, because the question is asked and answered inside
  // it.
  ui.Answer({mrNo});
  k4->TabulkabtObebratClick(nullptr);
  ASSERT_FALSE(ui.Shown.empty());
  EXPECT_EQ(ui.Shown.back().Text,
            QStringLiteral("Opravdu chcete zrušit rozdělení konstrukce \"3. Stropy - S\"\u00A0?"));
  EXPECT_EQ(Model().RowCount(), 32);
  ui.Answer({mrYes});
  k4->TabulkabtObebratClick(nullptr);
  EXPECT_EQ(Model().RowCount(), 31);
  EXPECT_EQ(CisloPrvku(Model(), 4), 4);
}

TEST_F(K4Test, PartsOfAnElementAreCompletedAndChecked) {
  Jdi(2, 3);
  k4->TabulkabtVlozitClick(nullptr);
  // Two parts: leaving the first with 30 makes the second 70.
  Model().SetCells(3, 3, QStringLiteral("30"));
  // A cell keeps its text and its number separately, so an edit is imitated by setting both.
  Model().SetValues(3, 3, 30);
  DoplnCasti(Model(), 3, 3);
  EXPECT_EQ(Model().Cells(3, 4), QStringLiteral("70"));
  // A lone part edited to 50 gets 100 back.
  Model().SetValues(3, 6, 50);
  DoplnCasti(Model(), 6, 3);
  EXPECT_EQ(Model().Values(3, 6), 100);
  // A third part: the sum 99 is refused when another element is entered.
  Jdi(2, 4);
  k4->TabulkabtVlozitClick(nullptr);
  Model().SetValues(3, 3, 30);
  Model().SetValues(3, 4, 60);
  Model().SetValues(3, 5, 9);
  // Standing on the third part, a move to row 7 leaves the element: its parts fill rows 3 to 5, so
  // row 7 already belongs to another one.
  Jdi(2, 5);
  bool can = true;
  try {
    k4->TabulkasgTabulkaSelectCell(nullptr, 2, 7, can);
    FAIL() << "no refusal";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(),
              QStringLiteral("Nesprávné rozdělení, součet jednotlivých částí konstrukce není roven 100\u00A0%\u00A0!"));
  }
  // Visibility is asked relative to the form, so the result does not depend on whether the window
  // itself is on screen. The mark has to stay after the refusal.
  EXPECT_TRUE(k4->imSoucetCasti->isVisibleTo(k4));
}

TEST_F(K4Test, PartAboveHundredIsRefused) {
  Model().SetCells(3, 3, QStringLiteral("130"));
  Model().SetValues(3, 3, 130);
  Jdi(3, 3);
  // The target is in the same row, so the limit of 100 is checked as soon as the share cell is
  // left, not just when the row changes.
  bool can = true;
  EXPECT_THROW(k4->TabulkasgTabulkaSelectCell(nullptr, 2, 3, can), Exception);
}

TEST(K4Shares, RecalculationKeepsExcludedSharesAndPlacesTheRemainder) {
  TStringGridVModel m;
  m.SetColCount(8);
  m.SetRowCount(5);
  const double v[] = {0.10, 0.20, 0.40, 0.25};
  for (int r = 1; r <= 4; ++r) {
    m.SetValues(0, r, r);
    m.SetValues(1, r, v[r - 1]);
    m.SetCells(1, r, TextObjemu(v[r - 1]));
  }
  // Brackets around the text mark a share as excluded. Its 0.20 stays, and the other three, 0.75
  // together, are scaled to fill the remaining 0.80.
  m.SetCells(1, 2, QStringLiteral("(0.20)"));
  PrepocitejPodily(m, 1, false);
  EXPECT_EQ(m.Cells(1, 2), QStringLiteral("(0.20)"));
  EXPECT_DOUBLE_EQ(m.Values(1, 2), 0.20);
  double soucet = 0;
  for (int r = 1; r <= 4; ++r)
    soucet += m.Values(1, r);
  // Decimal fractions are not exact in binary, so the sum is compared with a tolerance.
  EXPECT_NEAR(soucet, 1.0, 1e-9);
  // 0.10 / 0.75 x 0.80 = 0.107, 0.40 -> 0.427, 0.25 -> 0.267 sum to 1.001: the largest gives 0.001 back.
  EXPECT_DOUBLE_EQ(m.Values(1, 1), 0.107);
  EXPECT_DOUBLE_EQ(m.Values(1, 3), 0.426);
  EXPECT_DOUBLE_EQ(m.Values(1, 4), 0.267);
}

TEST(K4Shares, ExcludedSharesAboveOneAreRefused) {
  TStringGridVModel m;
  m.SetColCount(8);
  m.SetRowCount(3);
  for (int r = 1; r <= 2; ++r) {
    m.SetValues(0, r, r);
    // Both rows are excluded by their brackets, whatever stands inside them, and 0.55 + 0.50 =
    // 1.05 leaves no share to distribute.
    m.SetValues(1, r, r == 1 ? 0.55 : 0.50);
    m.SetCells(1, r, QStringLiteral("(x)"));
  }
  EXPECT_THROW(PrepocitejPodily(m, 1, false), Exception);
}

TEST_F(K4Test, SurplusRowsBelowTheMinimumStay) {
  // Four surplus rows with a minimum of one: the remove button only on the last row.
  Jdi(2, 30);
  k4->AktualizujRadek(30);
  EXPECT_TRUE(k4->Tabulka->btObebrat->isVisible());
  k4->AktualizujRadek(29);
  EXPECT_FALSE(k4->Tabulka->btObebrat->isVisible());
  ui.Answer({mrYes, mrYes, mrYes});
  for (int i = 0; i < 3; ++i) {
    // The row count is read anew in each pass, since a removal shortens the table. Three removals
    // take it from 31 to 28 rows: the header, 26 elements and one surplus row.
    Jdi(2, Model().RowCount() - 1);
    k4->AktualizujRadek(Model().RowCount() - 1);
    k4->TabulkabtObebratClick(nullptr);
  }
  EXPECT_EQ(Model().RowCount(), 28);
  Jdi(2, 27);
  k4->AktualizujRadek(27);
  // Row 27 is now the last one, yet the button is hidden because the minimum of one is reached.
  EXPECT_FALSE(k4->Tabulka->btObebrat->isVisible());
  // A new surplus row numbers on.
  k4->TabulkabtVlozitClick(nullptr);
  EXPECT_EQ(Model().Cells(0, 28), QStringLiteral("28. Přebývající konstrukce"));
  EXPECT_EQ(CisloPrvku(Model(), 28), -28);
}

TEST_F(K4Test, SurplusCostLocksTheShare) {
  // A cost in column 5 replaces the share of a surplus row: after the refresh the share is locked
  // and no longer displayed.
  Model().SetValues(5, 27, 5000);
  k4->AktualizujRadek(27);
  EXPECT_TRUE(Model().ProtectedCell(1, 27));
  EXPECT_FALSE(Model().GetZobrazovat(1, 27));
}

TEST_F(K4Test, CostClassificationFollowsTheDecree) {
  EXPECT_EQ(k4->cbProvedeni->count(), 5);
  TDocumentState earlier;
  earlier.Decree(kDecree3of2008);
  // The choices are rebuilt by this call, so it has to follow a change of decree.
  k4->ZmenaVyhlasky();
  EXPECT_EQ(k4->cbProvedeni->count(), 4);
  Model().SetCells(4, 2, QStringLiteral("Kč"));
  // The number is the position in the box, 4 being the fifth choice. Because a row already uses
  // it, the choice stays on offer under the earlier decree and the cell gets a warning background.
  Model().SetValues(4, 2, 4);
  k4->ZmenaVyhlasky();
  EXPECT_EQ(k4->cbProvedeni->count(), 5);
  k4->AktualizujRadek(2);
  EXPECT_EQ(Model().GetBarvaPozadi(4, 2), TColor(0x0000FF));
  // Choosing it before 450/2012 is refused and goes back to N.
  Jdi(4, 3);
  // The expected message is announced before the choice, as the warning comes up while the choice
  // is handled.
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Toto zařazení lze použít pouze"));
  k4->cbProvedeni->setCurrentIndex(4);
  k4->cbProvedeniChanged(k4->cbProvedeni);
  EXPECT_EQ(k4->cbProvedeni->currentIndex(), 2);
  EXPECT_EQ(Model().Cells(4, 3), QStringLiteral("S"));
}

TEST_F(K4Test, KeyInTheClassificationBoxChooses) {
  Jdi(4, 5);
  // A lower-case key is accepted. It sets the text, the number 3 and the font colour of the cell
  // together.
  k4->cbProvedeniKeyPress(QLatin1Char('x'));
  EXPECT_EQ(Model().Cells(4, 5), QStringLiteral("X"));
  EXPECT_EQ(Model().Values(4, 5), 3);
  EXPECT_EQ(Model().GetBarvaPisma(4, 5), TColor(0xFFFFFF));
}

TEST_F(K4Test, UnlockAsksAndNoPutsTheBoxBack) {
  ui.Answer({mrNo});
  k4->cbK4Rucne->setChecked(true);
  // In Qt setChecked does not emit clicked, so the handler is called by hand. It finds the box
  // already ticked, which is why No has to untick it.
  k4->cbK4RucneClick();
  EXPECT_FALSE(k4->cbK4Rucne->isChecked());
  EXPECT_TRUE(Model().ProtectedCell(1, 3));
  ui.Answer({mrYes});
  k4->cbK4Rucne->setChecked(true);
  k4->cbK4RucneClick();
  EXPECT_TRUE(k4->cbK4Rucne->isChecked());
  EXPECT_FALSE(Model().ProtectedCell(1, 3));
}

TEST_F(K4Test, StandardDescriptionComesFromTheWindow) {
  int asked = -1;
  // The form asks its owner for the description through this callback, passing the element number
  // and taking the text back by reference. The initial -1 would show that it was not called.
  k4->OnPopisStandardu = [&](QObject *, int AKonstrukce, QString &APopis) {
    asked = AKonstrukce;
    APopis = QStringLiteral("Zdivo cihelné");
  };
  Jdi(2, 2);
  k4->AktualizujRadek(2);
  k4->btStandardClick();
  // The event loop gets a moment to run before the window is looked for.
  QTest::qWait(20);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(TOknoStandardu::Instance().isVisible());
  // The window is a shared instance, so it is closed here and does not stay open for the tests
  // that follow.
  k4->ZavriOknoStandardu(false);
  EXPECT_FALSE(TOknoStandardu::Instance().isVisible());
  EXPECT_FALSE(k4->OknoStandarduZapnuto());
}

} // namespace
