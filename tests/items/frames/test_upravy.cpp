// The adjustments list of an item and its dialog: rows filled from the
// chosen decree rows, the value checks, the order by number, removing, the
// total, and the dialog's store and close rules.

#include "items/frames/fmUpravy.h"
#include "items/frames/frTabukaUpravy.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/frames/UpravyTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Base number of the sets of adjustments. One item can hold several lists, each under its own
// number, and the dialog adds the record id to it: id 3 is stored under kSet0 + 3.
constexpr int kSet0 = 1048576;

// A small decree table. The tests choose rows by their index, so a row inserted in the middle
// would shift them all. The title rows 0 and 3 lend their text to the rows with the same last
// number: row 4 is shown as "Vybavení přípojky".
TPoleUpravy Table() {
  return {
      Row(utTitulek, "", "Poloha pozemku", 0, 1),                     // 0
      Row(utHodnota, "1.10", "okraj", -10, 1),                        // 1
      Row(utKoef, "", "snížení", 0.5, 1),                             // 2
      Row(utTitulek, "", "Vybavení", 0, 2),                           // 3
      Row(utMez, "1.2", "přípojky", 10, 2),                           // 4
      Row(utInterval, "1.9", "dopravní dostupnost", -5, 2, false, 5), // 5
      Row(utHodnota, "-", "jiná úprava", -60, 0),                     // 6
      Row(utHodnota, "3", "Z3", -70, 0),                              // 7
  };
}

// Fixture with the adjustments list on a stored item and a scripted chooser in place of the real
// window. Add tells the chooser what to return and presses the insert button; the tests then look
// at the grid, the total and the hint text the frame reports through OnInfo.
class AdjustmentsTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Frame.resize(600, 300);
    Frame.OnInfo = [this](QObject *, const QString &Info) { Info_ = Info; };
    // The item has to be written first, because the frame is given its position on the next line.
    Position = doc.Table(1016).Text(4097, QStringLiteral("Pozemek")).Write();
    Frame.Inicializace(Table(), Position, kSet0, zuProcenta);
  }
  // Adds the decree row Index (with the coefficient row Coef) through the chooser.
  int Add(int Index, int Coef = -1) {
    // The answer must be waiting before the click, since the chooser opens and closes within it.
    // The returned number is the row the frame made current, which need not be the last one, as
    // rows are sorted.
    Okno.Confirm(Index, Coef);
    Frame.btVlozit->click();
    return Grid().Row();
  }
  TStringGridV &Grid() { return *Frame.sgTabulka; }
  QStringList Numbers() {
    QStringList out;
    // Starts at 1 to skip the heading row.
    for (int r = 1; r < Grid().RowCount(); ++r)
      out << Grid().Cells(0, r);
    return out;
  }
  // The check of leaving the value cell of Row typed as Text.
  QString Leave(int Row, const QString &Text) {
    // The counter is raised around the move so that reaching the cell does not set off the
    // selection check too early. The check is then called directly, as if the user went from the
    // value in column 2 to column 1.
    Grid().Model().SelectCellOff++;
    Grid().Model().FocusCell(2, Row);
    Grid().Model().SelectCellOff--;
    Grid().SetCells(2, Row, Text);
    bool can = true;
    return RaisedMessage([&] { Frame.sgTabulkaSelectCell(1, Row, can); });
  }

  TDocumentState State;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("UPRAVY.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("UPRAVY.va")};
  TScriptedOknoUprav Okno;
  TTabulkaUpravy Frame;
  int Position = 0;
  QString Info_;
};

TEST_F(AdjustmentsTest, ALimitRowTakesValuesUpToItsLimit) {
  const int r = Add(4);
  EXPECT_EQ(Grid().Cells(0, r), QStringLiteral("1.2"));
  EXPECT_EQ(Grid().Cells(1, r), QStringLiteral("Vybavení přípojky"));
  // A limit row starts at its full limit, 10, written with its sign.
  EXPECT_EQ(Grid().Cells(2, r), QStringLiteral("+10"));
  EXPECT_EQ(Info_, QStringLiteral("Úprava může nabývat hodnoty až do 10,00 %"));
  // The limit of 10 works in one direction only: 12 is too much, -3 has the wrong sign, and 7,5
  // passes and becomes the total.
  EXPECT_EQ(Leave(r, QStringLiteral("12")), QStringLiteral("Maximální hodnota je stanovena na 10 % !"));
  EXPECT_EQ(Leave(r, QStringLiteral("-3")), QStringLiteral("Hodnota mimo povolený rozsah !"));
  EXPECT_EQ(Leave(r, QStringLiteral("7,5")), QStringLiteral("(nothing raised)"));
  EXPECT_EQ(Grid().Values(2, r), 7.5);
  EXPECT_EQ(Frame.Celkem(), 7.5);
}

TEST_F(AdjustmentsTest, ARangeRowTakesValuesBetweenItsBounds) {
  const int r = Add(5);
  EXPECT_EQ(Grid().Cells(1, r), QStringLiteral("Vybavení dopravní dostupnost"));
  EXPECT_EQ(Info_, QStringLiteral("Úprava může nabývat hodnoty od -5,00 % do 5,00 %"));
  // Both bounds belong to the range: -5 and 5 pass, while -6 and 6 are refused, each with the
  // message of the bound it crosses.
  EXPECT_EQ(Leave(r, QStringLiteral("-5")), QStringLiteral("(nothing raised)"));
  EXPECT_EQ(Leave(r, QStringLiteral("5")), QStringLiteral("(nothing raised)"));
  EXPECT_EQ(Leave(r, QStringLiteral("-6")), QStringLiteral("Minimální hodnota je stanovena na -5,00 % !"));
  EXPECT_EQ(Leave(r, QStringLiteral("6")), QStringLiteral("Maximální hodnota je stanovena na 5,00 % !"));
}

TEST_F(AdjustmentsTest, AFixedRowWithACoefficientCountsTheProductAndItsValueCannotBeEntered) {
  const int r = Add(1, 2);
  EXPECT_EQ(Grid().Cells(1, r), QStringLiteral("Poloha pozemku - okraj snížení"));
  EXPECT_EQ(Grid().Cells(2, r), QStringLiteral("-10 x 0,50"));
  // -10 x 0.5 = -5. The cell shows the product unevaluated, the total counts its result.
  EXPECT_EQ(Frame.Celkem(), -5);
  EXPECT_EQ(Frame.edCelkovaUprava->text(), QStringLiteral("-5"));
  EXPECT_EQ(Info_, QString());
  // A move to the value (or number) cell ends in the reason cell.
  for (int col : {2, 0}) {
    Grid().Model().FocusCell(col, r);
    // The column is read only after pending events have run, so that the frame can finish sending
    // the selection back to column 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(Grid().Col(), 1) << col;
  }
}

TEST_F(AdjustmentsTest, RowsAreOrderedByNumberAndTheChooserKnowsWhatIsApplied) {
  Add(1);
  Add(4);
  Add(5);
  // Added as 1.10, 1.2, 1.9 and ordered by the parts of the number, so 10 comes after 9; sorting
  // as text would put 1.10 first.
  EXPECT_EQ(Numbers(), (QStringList{"1.2", "1.9", "1.10"}));
  ASSERT_EQ(Okno.Shown.size(), 3);
  // Index 2 is the third opening, when 1.9 was not yet in the list. The applied numbers come in
  // the order of the rows, not in that of their adding.
  EXPECT_EQ(Okno.Shown[2].Applied, (QStringList{"1.2", "1.10"}));
  EXPECT_EQ(Okno.Shown[2].Title, QStringLiteral("Úpravy"));
  EXPECT_EQ(Okno.Shown[2].Mode, zuProcenta);
  EXPECT_TRUE(Okno.Shown[2].WithOK);
  // "-" rows come as often as chosen and stay where they were put.
  Add(6);
  Add(6);
  EXPECT_EQ(Numbers(), (QStringList{"1.2", "1.9", "1.10", "-", "-"}));
  // A chooser closed without a row changes nothing.
  Frame.btVlozit->click();
  EXPECT_EQ(Numbers().size(), 5);
}

TEST_F(AdjustmentsTest, RemovingLeavesNothingOfARowBehind) {
  EXPECT_FALSE(Grid().isEnabled());
  const int r = Add(5);
  EXPECT_TRUE(Grid().isEnabled());
  Frame.OdeberRadek(r);
  // The heading and one blank row: an empty list keeps this row and disables the grid, so a count
  // of 2 alone does not tell an empty list from one with a single adjustment.
  EXPECT_EQ(Grid().RowCount(), 2);
  EXPECT_EQ(Frame.Celkem(), 0);
  EXPECT_EQ(Frame.edCelkovaUprava->text(), QStringLiteral("0"));
  EXPECT_FALSE(Grid().isEnabled());
  // Values are checked apart from the texts because a range row keeps its bounds in them, which
  // the cells do not show.
  for (int c = 0; c < 4; ++c)
    EXPECT_EQ(Grid().Values(c, 1), 0) << c;

  // A row added where a range stood has no bounds of it.
  Add(5);
  Add(4);
  ASSERT_EQ(Numbers(), (QStringList{"1.2", "1.9"}));
  // Row 2 is the range 1.9. The fixed adjustment "3" sorts after 1.2 and so takes the very row the
  // range has left, where a forgotten bound would show up.
  Frame.OdeberRadek(2);
  const int fixed = Add(7);
  ASSERT_EQ(fixed, 2);
  EXPECT_EQ(Grid().Values(1, fixed), 0);
  EXPECT_EQ(Grid().Values(3, fixed), 0);
}

TEST_F(AdjustmentsTest, TheListIsStoredUnderItsSetAndReadBack) {
  Add(5);
  Add(1, 2);
  Frame.UlozData(Position, kSet0 + 7);
  TTabulkaUpravy other;
  other.Inicializace(Table(), Position, kSet0 + 7, zuProcenta);
  EXPECT_EQ(other.sgTabulka->RowCount(), 3);
  // The range row counts its initial -5 and the product -10 x 0.5 gives another -5.
  EXPECT_EQ(other.Celkem(), -10);
  EXPECT_EQ(other.sgTabulka->Cells(2, 2), QStringLiteral("-10 x 0,50"));
  // The upper bound of the range came back too, so a list read from the file can still be checked.
  // Row 1 is 1.9, as it sorts before 1.10.
  EXPECT_EQ(other.sgTabulka->Values(3, 1), 5);
  // Another set of the same item is empty; clearing empties the stored one.
  TTabulkaUpravy empty;
  empty.Inicializace(Table(), Position, kSet0, zuProcenta);
  EXPECT_EQ(empty.sgTabulka->RowCount(), 2);
  other.SmazData(Position, kSet0 + 7);
  // Reads the set that was just cleared through the other frame, so the emptiness is that of the
  // file and not of one frame's memory.
  empty.NactiData(Position, kSet0 + 7);
  EXPECT_EQ(empty.sgTabulka->RowCount(), 2);
  EXPECT_EQ(empty.Celkem(), 0);
}

// Adds the modal dialog to the list fixture. The dialog has a list frame of its own, reached
// through TabulkaUpravy, but works on the same item and is fed by the same scripted chooser.
class AdjustmentsDialogTest : public AdjustmentsTest {
protected:
  bool Show(const std::function<void()> &Act, int RecId = 0) {
    // The timer fires once the modal loop inside ZobrazUpravy is running. If Act leaves the dialog
    // open, the failure is noted and the dialog closed through the base class, or the test would
    // hang.
    QTimer::singleShot(0, &Dialog, [this, Act] {
      Act();
      if (Dialog.isVisible()) {
        ADD_FAILURE() << "the dialog stayed open";
        Dialog.QDialog::done(QDialog::Rejected);
      }
    });
    return Dialog.ZobrazUpravy(Table(), Position, RecId, kSet0, Total, zuProcenta);
  }
  TUpravy Dialog;
  // A value no test can reach by adding adjustments, so an untouched total is recognised after a
  // cancel.
  double Total = 99;
};

TEST_F(AdjustmentsDialogTest, AnItemWithoutATableIsLeftAlone) {
  // Position 0 means that the item has no table; the call returns false without opening anything.
  int none = 0;
  EXPECT_FALSE(Dialog.ZobrazUpravy(Table(), none, 0, kSet0, Total, zuProcenta));
  EXPECT_TRUE(Okno.Shown.isEmpty());
}

TEST_F(AdjustmentsDialogTest, ATotalBelowMinus100IsRefusedOnlyWhenSaved) {
  const bool saved = Show([this] {
    // The two rows give -60 - 70 = -130. Adding them is allowed and only the save refuses the sum,
    // so the list may pass through such a state while it is edited.
    Okno.Confirm(6);
    Dialog.TabulkaUpravy->btVlozit->click();
    Okno.Confirm(7);
    Dialog.TabulkaUpravy->btVlozit->click();
    EXPECT_EQ(Dialog.sbStatusBar->currentMessage(), QString());
    TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Celkový součet všech úprav je nižší než -100 % !"));
    Dialog.btUlozit->click();
    EXPECT_TRUE(Dialog.isVisible());
    // Leaving without saving is allowed once confirmed.
    ui.Answer({mrNo});
    Dialog.btStorno->click();
    EXPECT_TRUE(Dialog.isVisible());
    ui.Answer({mrYes});
    Dialog.btStorno->click();
  });
  EXPECT_FALSE(saved);
  EXPECT_EQ(Total, 99);
  QStringList texts;
  // All messages are searched, so the check does not depend on where the question stands among
  // them.
  for (const auto &m : ui.Shown)
    texts << m.Text;
  EXPECT_TRUE(
      texts.contains(ApplyCzechNoBreakSpaces(QStringLiteral("Opravdu chcete zavřít formulář bez uložení údajů ?"))))
      << texts.join('|').toStdString();
  // Nothing was stored.
  TTabulkaUpravy stored;
  stored.Inicializace(Table(), Position, kSet0 + 3, zuProcenta);
  EXPECT_EQ(stored.sgTabulka->RowCount(), 2);
}

TEST_F(AdjustmentsDialogTest, SavingStoresTheListUnderTheRowsSetAndGivesTheTotal) {
  const bool saved = Show(
      [this] {
        Okno.Confirm(6);
        Dialog.TabulkaUpravy->btVlozit->click();
        Okno.Confirm(5);
        Dialog.TabulkaUpravy->btVlozit->click();
        EXPECT_EQ(Dialog.sbStatusBar->currentMessage(),
                  QStringLiteral("Úprava může nabývat hodnoty od -5,00 % do 5,00 %"));
        // Removing asks first.
        ui.Answer({mrNo, mrYes});
        Dialog.TabulkaUpravy->btObebrat->click();
        EXPECT_EQ(Dialog.TabulkaUpravy->sgTabulka->RowCount(), 3);
        Dialog.TabulkaUpravy->btObebrat->click();
        EXPECT_EQ(Dialog.TabulkaUpravy->sgTabulka->RowCount(), 2);
        Dialog.btUlozit->click();
      },
      3);
  EXPECT_TRUE(saved);
  // Only the "-" row with -60 remains; the removed range no longer adds its -5.
  EXPECT_EQ(Total, -60);
  ASSERT_GE(ui.Shown.size(), 1);
  // Messages are shown with no-break spaces put in, so the expected text must go through the same
  // function to be equal. The question names 1.9, the row added last and therefore current.
  EXPECT_EQ(ui.Shown[0].Text, ApplyCzechNoBreakSpaces(QStringLiteral("Opravdu chcete úpravu \"1.9\" odebrat ?")));
  TTabulkaUpravy stored;
  stored.Inicializace(Table(), Position, kSet0 + 3, zuProcenta);
  EXPECT_EQ(stored.Celkem(), -60);
}

} // namespace
