// The value grid: the model without a screen, then a shown grid typed into
// through its in-place editor.

#include "ui/controls/uStringGridV.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unVstupy.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// ---------------------------------------------------------------------------
// The model

TEST(StringGridVModel, StartsLikeThePlatformGrid) {
  TStringGridVModel model;
  EXPECT_EQ(model.ColCount(), 5);
  EXPECT_EQ(model.RowCount(), 5);
  EXPECT_EQ(model.FixedCols(), 1);
  EXPECT_EQ(model.FixedRows(), 1);
  // Row 0 and column 0 are fixed, so (1, 1) is the first cell that can be current. Many tests
  // below count their moves from this start.
  EXPECT_EQ(model.Col(), 1);
  EXPECT_EQ(model.Row(), 1);
  for (int r = 0; r < 5; ++r)
    EXPECT_EQ(model.GetRowID(r), r);
  EXPECT_EQ(model.GetBarvaPisma(2, 2), kGridColorDefault);
  EXPECT_EQ(model.GetBarvaPozadi(2, 2), kGridColorDefault);
  EXPECT_TRUE(model.GetZobrazovat(2, 2));
  EXPECT_EQ(model.GetOdsazeni(2), 0);
  EXPECT_FALSE(model.Change());
}

TEST(StringGridVModel, CellsAndHiddenValuesAreSeparate) {
  TStringGridVModel model;
  model.SetCells(2, 3, QStringLiteral("1 234,50"));
  model.SetValues(2, 3, 1234.5);
  EXPECT_EQ(model.Cells(2, 3), QStringLiteral("1 234,50"));
  EXPECT_DOUBLE_EQ(model.Values(2, 3), 1234.5);
  // index() takes the row first, while the grid's own methods take the column first, so index(3,
  // 2) is the cell written as (2, 3). The text comes back under the default role and the hidden
  // number under Qt::UserRole.
  EXPECT_EQ(model.data(model.index(3, 2)).toString(), QStringLiteral("1 234,50"));
  EXPECT_DOUBLE_EQ(model.data(model.index(3, 2), Qt::UserRole).toDouble(), 1234.5);
  // A text change leaves the number, and the other way round.
  model.SetCells(2, 3, QStringLiteral("x"));
  EXPECT_DOUBLE_EQ(model.Values(2, 3), 1234.5);
  model.SetValues(2, 3, 7);
  EXPECT_EQ(model.Cells(2, 3), QStringLiteral("x"));
}

TEST(StringGridVModel, HiddenValuesCoverSixtyFourColumnsByFiveHundredTwelveRows) {
  TStringGridVModel model;
  // Numbers are kept beyond the grid's size, as in the fixed array.
  model.SetValues(63, 511, 5.5);
  model.SetValues(0, 0, 1.5);
  EXPECT_DOUBLE_EQ(model.Values(63, 511), 5.5);
  EXPECT_DOUBLE_EQ(model.Values(0, 0), 1.5);
  // Outside: reads 0, writes are dropped.
  model.SetValues(64, 0, 9);
  model.SetValues(0, 512, 9);
  model.SetValues(-1, 0, 9);
  EXPECT_EQ(model.Values(64, 0), 0.0);
  EXPECT_EQ(model.Values(0, 512), 0.0);
  EXPECT_EQ(model.Values(-1, 3), 0.0);
  // The last valid slot is read again after the dropped writes, because a wrongly computed offset
  // could have landed on a neighbouring number instead of being ignored.
  EXPECT_DOUBLE_EQ(model.Values(63, 511), 5.5);
}

TEST(StringGridVModel, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  TStringGridVModel model;
  // A new model is 5 by 5, so column 5 and row 5 are the first ones outside it.
  model.SetCells(5, 1, QStringLiteral("a"));
  model.SetCells(1, 5, QStringLiteral("a"));
  EXPECT_EQ(model.Cells(5, 1), QString());
  // The grid grows over the places written to before. Texts must not turn up there afterwards,
  // whereas hidden numbers are kept beyond the grid's size.
  model.SetColCount(6);
  model.SetRowCount(6);
  EXPECT_EQ(model.Cells(5, 1), QString());
  EXPECT_EQ(model.Cells(1, 5), QString());
}

TEST(StringGridVModel, NewRowsTakeIdsAfterTheLargestId) {
  TStringGridVModel model;
  model.SetRowCount(3);
  model.SetRowID(1, 7);
  // The ids are now 0, 7 and 2. The largest is 7, not the one of the last row, so the two added
  // rows get 8 and 9 and no id occurs twice.
  model.SetRowCount(5);
  EXPECT_EQ(model.GetRowID(0), 0);
  EXPECT_EQ(model.GetRowID(1), 7);
  EXPECT_EQ(model.GetRowID(2), 2);
  EXPECT_EQ(model.GetRowID(3), 8);
  EXPECT_EQ(model.GetRowID(4), 9);
}

TEST(StringGridVModel, NewRowsStartAtZeroWhenEveryIdIsNegative) {
  TStringGridVModel model;
  model.SetRowCount(2);
  model.SetRowID(0, -5);
  model.SetRowID(1, -1);
  // The largest id is -1, so numbering goes on from 0 and the two added rows get 0 and 1.
  model.SetRowCount(4);
  EXPECT_EQ(model.GetRowID(2), 0);
  EXPECT_EQ(model.GetRowID(3), 1);
}

TEST(StringGridVModel, ShrinkingDropsRowsButKeepsTheirHiddenValues) {
  TStringGridVModel model;
  model.SetCells(1, 4, QStringLiteral("dropped"));
  model.SetValues(1, 4, 44);
  model.SetBarvaPozadi(1, 4, 0x0000FF);
  // Row 4 leaves the table together with its text and colour. Its hidden number lies in a table
  // that does not depend on the row count, so it is still there when the row comes back.
  model.SetRowCount(3);
  EXPECT_EQ(model.RowCount(), 3);
  model.SetRowCount(5);
  EXPECT_EQ(model.Cells(1, 4), QString());
  EXPECT_EQ(model.GetBarvaPozadi(1, 4), kGridColorDefault);
  EXPECT_DOUBLE_EQ(model.Values(1, 4), 44);
  // Ids continue after the largest id still present.
  EXPECT_EQ(model.GetRowID(3), 3);
  EXPECT_EQ(model.GetRowID(4), 4);
}

TEST(StringGridVModel, GrowingColumnsGivesDefaultCellsAndIndents) {
  TStringGridVModel model;
  model.SetOdsazeni(4, 9);
  // Column 4 is removed with its indent of 9. The later growth to 7 columns creates it anew, so
  // the old indent must not reappear.
  model.SetColCount(3);
  model.SetColCount(7);
  EXPECT_EQ(model.GetOdsazeni(4), 0);
  EXPECT_EQ(model.GetOdsazeni(6), 0);
  EXPECT_EQ(model.GetBarvaPisma(6, 4), kGridColorDefault);
  EXPECT_TRUE(model.GetZobrazovat(6, 4));
  EXPECT_EQ(model.columnCount(), 7);
}

// Rows labelled by their original position: text "r<i>", id 100 + i, value 10 * i, colour i.
void LabelRows(TStringGridVModel &model, int rows) {
  // The count has to be set first, because cell texts written outside the grid are ignored.
  model.SetRowCount(rows);
  for (int r = 0; r < rows; ++r) {
    model.SetCells(1, r, QStringLiteral("r%1").arg(r));
    model.SetRowID(r, 100 + r);
    model.SetValues(1, r, 10.0 * r);
    // Column 63 is the last one of the hidden numbers and lies far outside the visible columns.
    // Labelling it shows whether a row operation carries the whole width of the number table, not
    // just the columns in the grid.
    model.SetValues(63, r, 1000.0 + r);
    model.SetBarvaPisma(1, r, static_cast<TColor>(r));
  }
}

// The original positions of the rows, read from their texts.
std::vector<int> Order(const TStringGridVModel &model) {
  std::vector<int> order;
  for (int r = 0; r < model.RowCount(); ++r) {
    const QString text = model.Cells(1, r);
    // A new row has no text and gives -1. Otherwise the leading letter is cut off, so "r3" gives
    // 3.
    order.push_back(text.isEmpty() ? -1 : text.mid(1).toInt());
  }
  return order;
}

// One row operation and the order it must leave behind. The test labels five rows, runs the
// operation and then checks that the id, the numbers and the colour travelled with each text.
struct TRowOperationCase {
  // This becomes the last part of the test's name, so GoogleTest accepts only letters, digits and
  // underscores in it, and each case needs a different one.
  const char *Name;
  std::function<void(TStringGridVModel &)> Operation;
  std::vector<int> Expected; // original position per row, -1 for a new row
};

class StringGridVModelRows : public ::testing::TestWithParam<TRowOperationCase> {};

TEST_P(StringGridVModelRows, RowsCarryTheirIdValuesAndColours) {
  TStringGridVModel model;
  LabelRows(model, 5);
  GetParam().Operation(model);
  // This must be an ASSERT: it also compares the number of rows, and the loop below indexes
  // Expected by row, so going on after a difference in length could read past its end.
  ASSERT_EQ(Order(model), GetParam().Expected);
  for (int r = 0; r < model.RowCount(); ++r) {
    const int original = GetParam().Expected[static_cast<std::size_t>(r)];
    if (original < 0) {
      // The labelled rows have the ids 100 to 104, so one inserted row takes 105, the largest id
      // plus one.
      EXPECT_EQ(model.GetRowID(r), 105) << "new row " << r;
      EXPECT_EQ(model.Values(1, r), 0.0);
      EXPECT_EQ(model.GetBarvaPisma(1, r), kGridColorDefault);
      continue;
    }
    EXPECT_EQ(model.GetRowID(r), 100 + original) << "row " << r;
    EXPECT_DOUBLE_EQ(model.Values(1, r), 10.0 * original) << "row " << r;
    EXPECT_DOUBLE_EQ(model.Values(63, r), 1000.0 + original) << "row " << r;
    EXPECT_EQ(model.GetBarvaPisma(1, r), static_cast<TColor>(original)) << "row " << r;
  }
}

// A move takes the row out and puts it back at the target position, and the rows between close up.
// With MoveRow(1, 3), rows 2 and 3 go up by one and row 1 lands at 3, which gives 0, 2, 3, 1, 4.
// Inserting at 5, just behind the last row, is allowed and appends.
INSTANTIATE_TEST_SUITE_P(
    Operations, StringGridVModelRows,
    ::testing::Values(
        TRowOperationCase{"InsertInTheMiddle", [](TStringGridVModel &m) { m.InsertRow(2); }, {0, 1, -1, 2, 3, 4}},
        TRowOperationCase{"InsertAtTheEnd", [](TStringGridVModel &m) { m.InsertRow(5); }, {0, 1, 2, 3, 4, -1}},
        TRowOperationCase{"DeleteInTheMiddle", [](TStringGridVModel &m) { m.DeleteRow(2); }, {0, 1, 3, 4}},
        TRowOperationCase{"DeleteTheLast", [](TStringGridVModel &m) { m.DeleteRow(4); }, {0, 1, 2, 3}},
        TRowOperationCase{"MoveDown", [](TStringGridVModel &m) { m.MoveRow(1, 3); }, {0, 2, 3, 1, 4}},
        TRowOperationCase{"MoveUp", [](TStringGridVModel &m) { m.MoveRow(4, 1); }, {0, 4, 1, 2, 3}},
        TRowOperationCase{"MoveToItself", [](TStringGridVModel &m) { m.MoveRow(2, 2); }, {0, 1, 2, 3, 4}},
        TRowOperationCase{"OutOfRangeIsIgnored",
                          [](TStringGridVModel &m) {
                            // Each call has one position outside the five rows: 5 is one past the
                            // last row for a delete, 7 is beyond the append position, and 9 is no
                            // target for a move. None of them may change anything, not even
                            // partly.
                            m.DeleteRow(5);
                            m.InsertRow(7);
                            m.MoveRow(0, 9);
                          },
                          {0, 1, 2, 3, 4}}),
    [](const ::testing::TestParamInfo<TRowOperationCase> &info) { return info.param.Name; });

TEST(StringGridVModel, DeletingARowClearsTheHiddenValuesThatMoveUpFromBeyondTheTable) {
  TStringGridVModel model;
  // Row 511 is the last row of the hidden numbers, far below the five rows of the grid.
  model.SetValues(2, 511, 3);
  // Deleting shifts the entire number table up, so the 3 goes from row 511 to row 510. Row 511 has
  // nothing below it to take over and must be cleared, otherwise the number would stand in both
  // rows.
  model.DeleteRow(1);
  EXPECT_EQ(model.Values(2, 511), 0.0);
  EXPECT_DOUBLE_EQ(model.Values(2, 510), 3);
}

TEST(StringGridVModel, TheCurrentCellStaysOnItsRowWhenRowsMove) {
  TStringGridVModel model;
  LabelRows(model, 6);
  model.SetRow(3);
  // The new row 1 pushes r3 from row 3 to row 4, and the current row goes with it, so the user
  // stays on the same data.
  model.InsertRow(1);
  EXPECT_EQ(model.Row(), 4);
  EXPECT_EQ(model.Cells(1, model.Row()), QStringLiteral("r3"));
  // Row 2 holds r1 by now. Its removal brings r3, and the current row with it, back to row 3.
  model.DeleteRow(2);
  EXPECT_EQ(model.Cells(1, model.Row()), QStringLiteral("r3"));
  model.MoveRow(model.Row(), 1);
  EXPECT_EQ(model.Row(), 1);
  // Here another row is moved, not the current one. It goes from 3 to 1, in front of r3, and so
  // pushes the current row from 1 to 2.
  model.MoveRow(3, 1);
  EXPECT_EQ(model.Row(), 2);
  EXPECT_EQ(model.Cells(1, model.Row()), QStringLiteral("r3"));
}

TEST(StringGridVModel, TheCurrentRowStaysInsideWhenTheGridShrinks) {
  TStringGridVModel model;
  model.SetRowCount(10);
  model.SetRow(9);
  // Row 9 no longer exists. The current row falls back to the last one left, which is 3, and the
  // column behaves the same way below.
  model.SetRowCount(4);
  EXPECT_EQ(model.Row(), 3);
  model.SetColCount(8);
  model.SetCol(7);
  model.SetColCount(3);
  EXPECT_EQ(model.Col(), 2);
}

// One reading of the protection list: the entries, one cell of a grid with 6 columns and 8 rows,
// and whether that cell counts as protected.
struct TProtectCase {
  QStringList Protect;
  int Col;
  int Row;
  bool Protected;
};

class StringGridVProtect : public ::testing::TestWithParam<TProtectCase> {};

TEST_P(StringGridVProtect, EntriesCoverTheirCells) {
  TStringGridVModel model;
  model.SetColCount(6);
  model.SetRowCount(8);
  model.SetProtect(GetParam().Protect);
  EXPECT_EQ(model.ProtectedCell(GetParam().Col, GetParam().Row), GetParam().Protected)
      << GetParam().Protect.join(QLatin1Char('|')).toStdString() << " at " << GetParam().Col << "," << GetParam().Row;
}

// An entry is a column part, a comma and a row part. Each part is a number or a range from:to,
// where a missing bound leaves that side open and an empty part means everything. So "4," is the
// whole of column 4, ":,2" is the whole of row 2, and "1:2,3:4" is the block of columns 1 and 2 in
// rows 3 and 4.
INSTANTIATE_TEST_SUITE_P(
    Entries, StringGridVProtect,
    ::testing::Values(
        // One column, all rows.
        TProtectCase{{"2,:"}, 2, 0, true}, TProtectCase{{"2,:"}, 2, 7, true}, TProtectCase{{"2,:"}, 1, 3, false},
        TProtectCase{{"2,:"}, 3, 3, false}, TProtectCase{{"4,"}, 4, 5, true}, TProtectCase{{"4,"}, 3, 5, false},
        // Open ranges on both sides.
        TProtectCase{{":1,0:"}, 0, 4, true}, TProtectCase{{":1,0:"}, 1, 7, true}, TProtectCase{{":1,0:"}, 2, 4, false},
        // Without a comma the whole entry is a row.
        TProtectCase{{"3"}, 0, 3, true}, TProtectCase{{"3"}, 5, 3, true}, TProtectCase{{"3"}, 5, 2, false},
        // Ranges and blanks.
        TProtectCase{{" 1 : 2 , 3 : 4 "}, 2, 4, true}, TProtectCase{{"1:2,3:4"}, 3, 4, false},
        TProtectCase{{"1:2,3:4"}, 1, 2, false}, TProtectCase{{":,2"}, 5, 2, true},
        // An open end reaches the count itself.
        TProtectCase{{"3:,"}, 6, 0, true},
        // Unreadable entries are skipped, the next one still counts.
        TProtectCase{{"1a,2"}, 1, 2, false}, TProtectCase{{"x,:", "2,:"}, 2, 1, true},
        TProtectCase{{"2,1:2:3"}, 2, 1, false}, TProtectCase{{"2,x"}, 2, 1, false},
        TProtectCase{{"1,2", "", "4,5"}, 4, 5, true}, TProtectCase{{}, 0, 0, false}));

// A 4-column grid without fixed columns, column 2 protected.
std::unique_ptr<TStringGridVModel> ProtectedColumnModel() {
  // The model is a QObject, which can be neither copied nor moved, so it is handed over through a
  // pointer that the calling test owns.
  auto model = std::make_unique<TStringGridVModel>();
  model->SetColCount(4);
  model->SetRowCount(5);
  model->SetFixedCols(0);
  model->SetProtect({QStringLiteral("2,:")});
  return model;
}

TEST(StringGridVModel, AHorizontalMoveOntoAProtectedColumnJumpsOverIt) {
  auto model = ProtectedColumnModel();
  model->SetCol(1);
  // The jump goes on in the direction of the move: from 1 to 2 is rightwards, so the cell lands on
  // 3. The same target reached from column 3 lands on 1.
  model->SetCol(2);
  EXPECT_EQ(model->Col(), 3);
  model->SetCol(2);
  EXPECT_EQ(model->Col(), 1);
  EXPECT_EQ(model->Row(), 1);
}

TEST(StringGridVModel, AMoveOntoAProtectedCellOfAnotherRowAndColumnIsRefused) {
  auto model = ProtectedColumnModel();
  model->SetCol(1);
  // Both the column and the row change here, so there is no single direction in which to go on.
  // The move is dropped instead of ending on a neighbouring cell.
  model->FocusCell(2, 3);
  EXPECT_EQ(model->Col(), 1);
  EXPECT_EQ(model->Row(), 1);
}

TEST(StringGridVModel, AVerticalMoveOntoAProtectedRowJumpsOverIt) {
  TStringGridVModel model;
  model.SetRowCount(6);
  model.SetProtect({QStringLiteral("3")});
  model.SetRow(2);
  // Coming from row 2 the move goes downwards and ends on row 4. Asked again from row 4 it goes
  // upwards and ends on row 2.
  model.SetRow(3);
  EXPECT_EQ(model.Row(), 4);
  model.SetRow(3);
  EXPECT_EQ(model.Row(), 2);
}

TEST(StringGridVModel, AVerticalMoveFindsTheNextFreeCellInTheNextColumns) {
  TStringGridVModel model;
  model.SetColCount(4);
  model.SetRowCount(4);
  // Column 2 is protected from row 2 down; moving down in it goes on in the columns to the left.
  model.SetProtect({QStringLiteral("2,2:")});
  model.SetCol(2);
  // Rows 2 and 3 are both protected in column 2, so no free cell is left below. The search goes on
  // from the target row in column 1, and its first free cell is (1, 2).
  model.SetRow(2);
  EXPECT_EQ(model.Col(), 1);
  EXPECT_EQ(model.Row(), 2);
}

TEST(StringGridVModel, FixedCellsAndCellsOutsideTheGridAreNeverCurrent) {
  TStringGridVModel model;
  // The pairs are column and row: one in the fixed column, one in the fixed row and three outside
  // the 5 by 5 grid. The model is shared by the rounds, so each refused move also has to leave (1,
  // 1) as the start for the next.
  for (auto [col, row] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{5, 2}, std::pair{2, 5}, std::pair{-1, 1}}) {
    model.FocusCell(col, row);
    EXPECT_EQ(model.Col(), 1);
    EXPECT_EQ(model.Row(), 1);
  }
}

TEST(StringGridVModel, TheWindowMayRefuseAMove) {
  TStringGridVModel model;
  std::vector<std::pair<int, int>> asked;
  // The handler gets the target cell, not the one being left, and is called before the move. While
  // it runs, Col() and Row() still give the old cell. It refuses by setting canSelect to false.
  model.OnSelectCell = [&](QObject *sender, int col, int row, bool &canSelect) {
    EXPECT_EQ(sender, &model);
    asked.emplace_back(col, row);
    canSelect = false;
  };
  model.SetCol(3);
  EXPECT_EQ(model.Col(), 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(3, 1));
}

TEST(StringGridVModel, ARaisingWindowHandlerLeavesTheCellAndPassesTheExceptionOn) {
  TStringGridVModel model;
  // The model itself does not catch what the handler throws: the move is given up and the caller
  // gets the exception. The shown grid, tested further down, turns it into a message.
  model.OnSelectCell = [](QObject *, int, int, bool &) { throw Exception(QStringLiteral("ne")); };
  EXPECT_THROW(model.SetRow(2), Exception);
  EXPECT_EQ(model.Row(), 1);
}

TEST(StringGridVModel, ClickFiresAfterAMove) {
  TStringGridVModel model;
  int clicks = 0;
  model.OnClick = [&](QObject *) { ++clicks; };
  model.SetRow(2);
  // The second call names the cell that is already current. Nothing moves, so no click may be
  // reported.
  model.SetRow(2);
  EXPECT_EQ(clicks, 1);
}

TEST(StringGridVModel, ProtectedTargetsNeverReachTheWindow) {
  auto model = ProtectedColumnModel();
  std::vector<std::pair<int, int>> asked;
  model->OnSelectCell = [&](QObject *, int col, int row, bool &) { asked.emplace_back(col, row); };
  model->SetCol(1);
  // Whatever the preparing move asked is thrown away, so that just the jump over column 2 is
  // counted.
  asked.clear();
  model->SetCol(2);
  // Only the free cell the grid moved on to was asked about.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], std::make_pair(3, 1));
}

TEST(StringGridVModel, LeavingAProtectedCurrentCellAsksNobody) {
  TStringGridVModel model;
  int asked = 0;
  model.OnSelectCell = [&](QObject *, int, int, bool &) { ++asked; };
  // The cell becomes protected while it is current. Leaving it does not call OnSelectCell, so a
  // window that checks the cell being left is not asked about one the user may not edit.
  model.SetProtect({QStringLiteral("1,1")});
  model.SetCol(2);
  EXPECT_EQ(model.Col(), 2);
  EXPECT_EQ(asked, 0);
}

TEST(StringGridVModel, FindFreeCellStepsRightThenToTheNextRow) {
  TStringGridVModel model;
  // The entry covers columns 1 to 4 of row 1, which is that whole row apart from the fixed column.
  // The search therefore goes on in row 2, again from column 1.
  model.SetProtect({QStringLiteral("1:4,1")});
  model.FindFreeCell();
  EXPECT_EQ(model.Col(), 1);
  EXPECT_EQ(model.Row(), 2);

  TStringGridVModel partly;
  partly.SetProtect({QStringLiteral("1:2,1")});
  partly.FindFreeCell();
  EXPECT_EQ(partly.Col(), 3);
  EXPECT_EQ(partly.Row(), 1);
}

TEST(StringGridVModel, FindFreeCellStaysWhenEveryCellIsProtected) {
  TStringGridVModel model;
  // With every cell protected there is nothing to find. The search has to end by itself and leave
  // the current cell as it was.
  model.SetProtect({QStringLiteral(":,:")});
  model.FindFreeCell();
  EXPECT_EQ(model.Col(), 1);
  EXPECT_EQ(model.Row(), 1);
}

TEST(StringGridVModel, EnteringAndLeavingWithoutAnEditLeavesChangeFalse) {
  TStringGridVModel model;
  model.SetCells(1, 1, QStringLiteral("5"));
  // Enter() remembers the text of the current cell in SaveText. Change() compares the cell with
  // it, so a text set before the entry is not an edit.
  model.Enter();
  EXPECT_EQ(model.SaveText, QStringLiteral("5"));
  model.Exit();
  EXPECT_FALSE(model.Change());
}

TEST(StringGridVModel, ChangeAccumulatesOverTheCellsLeft) {
  TStringGridVModel model;
  model.SetCells(1, 1, QStringLiteral("5"));
  model.Enter();
  model.SetCells(1, 1, QStringLiteral("6"));
  EXPECT_TRUE(model.Change());
  // Leaving the cell takes its difference into the flag, and SaveText then belongs to row 2.
  // Without the flag the edit in row 1 would be forgotten at this point.
  model.SetRow(2);
  // Row 2 itself is untouched; the flag remembers row 1.
  EXPECT_TRUE(model.Change());
  model.SetRow(1);
  // The text is back to what it was on entry, but the flag is not taken back. Change() answers
  // whether something was edited since Enter(), not whether the end result differs.
  model.SetCells(1, 1, QStringLiteral("5"));
  EXPECT_TRUE(model.Change());
  model.Exit();
  EXPECT_TRUE(model.Change());
  // A new entry starts afresh.
  model.Enter();
  EXPECT_FALSE(model.Change());
}

TEST(StringGridVModel, LeavingTheGridFromAnUntouchedCellKeepsTheChangeOfAnEarlierOne) {
  TStringGridVModel model;
  model.Enter();
  model.SetCells(1, 1, QStringLiteral("6"));
  model.SetRow(2);
  // The current cell, row 2, is unchanged. Exit() may add its result to the flag but must not
  // replace the flag with it, or the edit in row 1 would be lost.
  model.Exit();
  EXPECT_TRUE(model.Change());
}

TEST(StringGridVModel, ChangeIgnoresBlanksAtTheEnds) {
  TStringGridVModel model;
  model.SetCells(1, 1, QStringLiteral("5"));
  model.Enter();
  // The comparison trims both texts, so " 5" followed by a tab still equals "5", both while the
  // cell is current and when it is left.
  model.SetCells(1, 1, QStringLiteral(" 5\t"));
  EXPECT_FALSE(model.Change());
  model.SetRow(2);
  EXPECT_FALSE(model.Change());
}

TEST(StringGridVModel, ARefusedMoveKeepsSaveText) {
  TStringGridVModel model;
  model.SetCells(1, 1, QStringLiteral("a"));
  model.SetCells(1, 2, QStringLiteral("b"));
  model.Enter();
  model.OnSelectCell = [](QObject *, int, int, bool &canSelect) { canSelect = false; };
  // SaveText has to match the cell that is current. If a refused move already took over "b", the
  // untouched cell with "a" would look edited.
  model.SetRow(2);
  EXPECT_EQ(model.SaveText, QStringLiteral("a"));
  model.OnSelectCell = nullptr;
  model.SetRow(2);
  EXPECT_EQ(model.SaveText, QStringLiteral("b"));
}

TEST(StringGridVModel, TheChangeFlagCanBeSet) {
  TStringGridVModel model;
  model.Enter();
  // The cell itself is untouched, so Change() shows the bare flag here.
  model.SetChange(true);
  EXPECT_TRUE(model.Change());
  model.SetChange(false);
  EXPECT_FALSE(model.Change());
}

TEST(StringGridVModel, EditLimitComesFromTheLineOfTheCurrentColumn) {
  TStringGridVModel model;
  EXPECT_EQ(model.GetEditLimit(), 0);
  model.SetMaxLengths({QStringLiteral("3"), QStringLiteral("7")});
  EXPECT_EQ(model.GetEditLimit(), 7);
  model.SetCol(2);
  EXPECT_EQ(model.GetEditLimit(), 0);
  model.SetMaxLengths({QStringLiteral("3"), QStringLiteral("7"), QStringLiteral("sedm")});
  // The lines are read when the limit is asked for, so a line that is no number raises an
  // exception here and not in SetMaxLengths().
  EXPECT_THROW(model.GetEditLimit(), Exception);
}

TEST(StringGridVModel, FixedCellsAndProtectedCellsAreNotEditable) {
  TStringGridVModel model;
  model.SetProtect({QStringLiteral("3,:")});
  // The first argument is the row, so this is a heading cell. The next line tests the fixed
  // column, and index(2, 3) after it lies in the protected column 3.
  EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(2, 0)) & Qt::ItemIsEditable);
  EXPECT_FALSE(model.flags(model.index(2, 3)) & Qt::ItemIsSelectable);
  EXPECT_TRUE(model.flags(model.index(2, 2)) & Qt::ItemIsEditable);
}

// ---------------------------------------------------------------------------
// The grid without a screen

TEST(StringGridV, WorksAsAnAuxiliaryGridWithoutAParent) {
  TStringGridV grid;
  grid.SetColCount(4);
  grid.SetRowCount(10);
  grid.SetCells(3, 9, QStringLiteral("x"));
  grid.SetValues(3, 9, 2.5);
  grid.SetRow(9);
  grid.SetCol(3);
  grid.Repaint();
  EXPECT_EQ(grid.Cells(3, 9), QStringLiteral("x"));
  EXPECT_DOUBLE_EQ(grid.Values(3, 9), 2.5);
  EXPECT_EQ(grid.GetRowID(9), 9);
  EXPECT_EQ(grid.Col(), 3);
  EXPECT_EQ(grid.Row(), 9);
  // The model fires the events, but handlers are to see the grid as their sender, so the grid
  // enters itself here.
  EXPECT_EQ(grid.Model().Sender, &grid);
  EXPECT_EQ(grid.InplaceEditor(), nullptr);
  EXPECT_FALSE(grid.ChybnaHodnota());
  // The mark for a wrong value belongs to the in-place editor. Without an editor there is nothing
  // to mark, so the call has no effect and the property stays false.
  grid.SetChybnaHodnota(true);
  EXPECT_FALSE(grid.ChybnaHodnota());
  // These two calls also aim at the editor. They only have to get through without one, so no check
  // follows.
  grid.SetCursor(3);
  grid.SetSelLength(2);
}

TEST(StringGridV, DefaultsOfItsOwnProperties) {
  TStringGridV grid;
  EXPECT_EQ(grid.ProtectColor(), 0x00C0C0C0u);
  // Colours keep red in the lowest byte and blue in the third, so 0x0000FFFF is yellow. The
  // painting tests below see it as red 0xFF, green 0xFF and blue 0.
  EXPECT_EQ(grid.SelRowColor(), 0x0000FFFFu);
  EXPECT_FALSE(grid.Highlight());
  EXPECT_TRUE(grid.AutoResize());
  EXPECT_FALSE(grid.Aktivni());
  EXPECT_FALSE(grid.Change());
  EXPECT_TRUE(grid.Protect().isEmpty());
  EXPECT_TRUE(grid.MaxLengths().isEmpty());
  EXPECT_EQ(grid.FixedRows(), 1);
}

TEST(StringGridV, GridAndModelShareTheirEvents) {
  TStringGridV grid;
  int clicks = 0;
  grid.OnClick = [&](QObject *sender) {
    EXPECT_EQ(sender, &grid);
    ++clicks;
  };
  // Refusing row 3 also shows that a refused move reports no click: of the two moves below, just
  // the one to row 2 is counted.
  grid.OnSelectCell = [](QObject *, int, int row, bool &canSelect) { canSelect = row != 3; };
  grid.SetRow(3);
  EXPECT_EQ(grid.Row(), 1);
  grid.SetRow(2);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_EQ(clicks, 1);
}

TEST(StringGridV, RowZeroIsTheHeaderAndTheOtherRowsAreInTheTable) {
  TStringGridV grid;
  EXPECT_TRUE(grid.isRowHidden(0));
  EXPECT_FALSE(grid.isRowHidden(1));
  // The inserted row becomes row 0 and the old heading moves to row 1. The hiding must stay with
  // the position, so the new row 0 is hidden and the old one appears in the table.
  grid.InsertRow(0);
  EXPECT_TRUE(grid.isRowHidden(0));
  EXPECT_FALSE(grid.isRowHidden(1));
  grid.SetRowHeights(0, 30);
  // The header is one pixel higher than the height that was set, 30 + 1, and that pixel is the
  // grid line.
  EXPECT_EQ(grid.horizontalHeader()->sizeHint().height(), 31);
}

TEST(StringGridV, RowHeightsMoveWithTheirRows) {
  TStringGridV grid;
  grid.SetRowHeights(2, 40);
  // The row with height 40 moves from 2 to 3. RowHeights() gives the height without the grid line
  // and Qt's rowHeight() includes it, hence 40 and 41.
  grid.InsertRow(1);
  EXPECT_EQ(grid.RowHeights(3), 40);
  EXPECT_EQ(grid.rowHeight(3), 41);
  grid.MoveRow(3, 1);
  EXPECT_EQ(grid.RowHeights(1), 40);
  EXPECT_EQ(grid.rowHeight(1), 41);
  // This removes the high row itself. The row inserted before moves up into its place and has the
  // default height, so the 40 must not stay behind at position 1.
  grid.DeleteRow(1);
  EXPECT_EQ(grid.RowHeights(1), grid.DefaultRowHeight());
}

// ---------------------------------------------------------------------------
// Painting

QImage PaintCell(TStringGridV &grid, int col, int row, QSize size = QSize(60, 24)) {
  QImage image(size, QImage::Format_RGB32);
  // No test expects magenta, so a pixel that the grid failed to paint stands out and does not pass
  // for a background.
  image.fill(Qt::magenta);
  QPainter painter(&image);
  grid.DrawCell(painter, col, row, QRect(QPoint(0, 0), size));
  return image;
}

bool Near(QRgb pixel, int r, int g, int b, int tolerance = 3) {
  // The three channels are compared one by one. A tolerance of 0 asks for the exact colour, and a
  // wider one is meant for gradients, whose rounding may differ a little.
  return std::abs(qRed(pixel) - r) <= tolerance && std::abs(qGreen(pixel) - g) <= tolerance &&
         std::abs(qBlue(pixel) - b) <= tolerance;
}

int DarkPixels(const QImage &image, QRect area) {
  int count = 0;
  // For a QRect, bottom() and right() are the last pixels inside the area, so the loops have to
  // include them.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100)
        ++count;
  return count;
}

TEST(StringGridVPaint, AProtectedCellFadesFromHalfWhiteToProtectColor) {
  TStringGridV grid;
  grid.SetProtect({QStringLiteral("2,:")});
  const QImage image = PaintCell(grid, 2, 2);
  // The bottom edge is x * 255 in the 16-bit scale, the top half-way to white.
  EXPECT_TRUE(Near(image.pixel(20, 22), 0xBF, 0xBF, 0xBF, 4)) << std::hex << image.pixel(20, 22);
  // 0xC0 is 192. In the 16-bit scale 192 * 255 is 48960, whose high byte is 191, or 0xBF. Half-way
  // from 192 to 255 is 223, or 0xDF. The tolerance of 4 covers the gradient's steps, as neither
  // sampled row is the very end of it.
  EXPECT_TRUE(Near(image.pixel(20, 1), 0xDF, 0xDF, 0xDF, 4)) << std::hex << image.pixel(20, 1);
  // The 3-D edge of a protected cell below row 0 is light grey under the gradient.
  EXPECT_TRUE(Near(image.pixel(59, 10), 0xC0, 0xC0, 0xC0, 0));
  EXPECT_TRUE(Near(image.pixel(30, 23), 0xC0, 0xC0, 0xC0, 0));
}

TEST(StringGridVPaint, AProtectedCellWithItsOwnBackgroundIsPlain) {
  TStringGridV grid;
  grid.SetProtect({QStringLiteral("2,:")});
  // A background set for the cell itself takes the place of the gradient. White at the top, in the
  // middle and near the bottom shows that no fading is left.
  grid.SetBarvaPozadi(2, 2, 0x00FFFFFF);
  const QImage image = PaintCell(grid, 2, 2);
  for (int y : {0, 5, 12, 22})
    EXPECT_TRUE(Near(image.pixel(20, y), 0xFF, 0xFF, 0xFF, 0)) << y;
}

TEST(StringGridVPaint, WithoutGradientAProtectedCellIsProtectColorWithAGreyEdge) {
  TStringGridV grid;
  grid.Gradient = false;
  // The lowest byte is red, so this is pure red. With the gradient off it has to appear unblended,
  // and the edge line at the right is the darker grey 0x80.
  grid.SetProtectColor(0x000000FF);
  grid.SetProtect({QStringLiteral("2,:")});
  const QImage image = PaintCell(grid, 2, 2);
  EXPECT_TRUE(Near(image.pixel(20, 10), 0xFF, 0, 0, 0));
  EXPECT_TRUE(Near(image.pixel(59, 10), 0x80, 0x80, 0x80, 0));
}

TEST(StringGridVPaint, HeadingCellsHaveAWhiteTopAndLeftEdge) {
  TStringGridV grid;
  // Row 0 is the heading. The picture is 60 by 24 pixels, so x = 59 and y = 23 are its right and
  // bottom edges, grey here, while the left and top edges are white.
  const QImage image = PaintCell(grid, 2, 0);
  EXPECT_TRUE(Near(image.pixel(0, 10), 0xFF, 0xFF, 0xFF, 0));
  EXPECT_TRUE(Near(image.pixel(30, 0), 0xFF, 0xFF, 0xFF, 0));
  EXPECT_TRUE(Near(image.pixel(59, 10), 0x80, 0x80, 0x80, 0));
  EXPECT_TRUE(Near(image.pixel(30, 23), 0x80, 0x80, 0x80, 0));
}

TEST(StringGridVPaint, AnOrdinaryCellIsPlainWindowColour) {
  TStringGridV grid;
  const QImage image = PaintCell(grid, 2, 2);
  EXPECT_TRUE(Near(image.pixel(59, 10), 0xFF, 0xFF, 0xFF, 0));
  EXPECT_TRUE(Near(image.pixel(30, 1), 0xFF, 0xFF, 0xFF, 0));
}

TEST(StringGridVPaint, HiddenTextKeepsBackgroundAndEdges) {
  TStringGridV grid;
  grid.SetProtect({QStringLiteral("2,:")});
  grid.SetCells(2, 2, QStringLiteral("MMMM"));
  // The area ends at x = 51 and y = 19, clear of the edge lines at 59 and 23, so that only the
  // text can make a pixel dark. The gradient itself is far lighter than the limit of 100.
  const QRect textArea(2, 2, 50, 18);
  // The visible text is counted first. Without this the zero further down would also pass if the
  // text were never painted at all.
  EXPECT_GT(DarkPixels(PaintCell(grid, 2, 2), textArea), 10);
  grid.SetZobrazovat(2, 2, false);
  const QImage image = PaintCell(grid, 2, 2);
  EXPECT_EQ(DarkPixels(image, textArea), 0);
  EXPECT_TRUE(Near(image.pixel(20, 22), 0xBF, 0xBF, 0xBF, 4));
  EXPECT_TRUE(Near(image.pixel(59, 10), 0xC0, 0xC0, 0xC0, 0));
}

TEST(StringGridVPaint, TextTakesTheCellsOwnColour) {
  TStringGridV grid;
  grid.SetCells(2, 2, QStringLiteral("MMMM"));
  // The lowest byte is red. The white background has a high green part, so the condition below,
  // much red with little green, counts pixels of the letters alone.
  grid.SetBarvaPisma(2, 2, 0x000000FF);
  const QImage image = PaintCell(grid, 2, 2);
  int red = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) < 60)
        ++red;
  EXPECT_GT(red, 10);
}

TEST(StringGridVPaint, TheCurrentRowIsHighlightedOnlyWhileTheGridIsActive) {
  TStringGridV grid;
  // Cell (1, 1) is current, so column 3 of row 1 lies in the highlighted row and column 3 of row 2
  // does not. Active gives yellow, inactive gives the light grey 0xF0, and without the highlight
  // the cell is white again.
  grid.SetHighlight(true);
  grid.SetAktivni(true);
  EXPECT_TRUE(Near(PaintCell(grid, 3, 1).pixel(20, 10), 0xFF, 0xFF, 0, 0));
  EXPECT_TRUE(Near(PaintCell(grid, 3, 2).pixel(20, 10), 0xFF, 0xFF, 0xFF, 0));
  grid.SetAktivni(false);
  EXPECT_TRUE(Near(PaintCell(grid, 3, 1).pixel(20, 10), 0xF0, 0xF0, 0xF0, 0));
  grid.SetHighlight(false);
  EXPECT_TRUE(Near(PaintCell(grid, 3, 1).pixel(20, 10), 0xFF, 0xFF, 0xFF, 0));
}

TEST(StringGridVPaint, OnDrawCellRunsAfterTheGridsOwnPainting) {
  TStringGridV grid;
  int calls = 0;
  grid.OnDrawCell = [&](QObject *sender, int col, int row, const QRect &rect, QPainter &canvas) {
    EXPECT_EQ(sender, &grid);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
    // The handler paints over the whole cell. Green in the finished picture means that the grid
    // painted nothing on top of it afterwards.
    canvas.fillRect(rect, Qt::green);
    ++calls;
  };
  const QImage image = PaintCell(grid, 2, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(Near(image.pixel(10, 10), 0, 0xFF, 0, 0));
}

// ---------------------------------------------------------------------------
// A shown grid

class StringGridVShown : public ::testing::Test {
protected:
  void SetUp() override {
    // The separator choice is a global setting. With 1 the numbers in these tests are written with
    // a comma, as in "12,50". TearDown() puts the old choice back so that other tests are not
    // affected.
    DecimalSeparatorChoice = 1;
    Window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(Window.get());
    Before = new QLineEdit(Window.get());
    // The grid stands between two line edits, so Tab and Shift+Tab have somewhere to go in both
    // directions.
    Grid = new TStringGridV(Window.get());
    After = new QLineEdit(Window.get());
    layout->addWidget(Before);
    layout->addWidget(Grid);
    layout->addWidget(After);
    Grid->SetColCount(4);
    Grid->SetRowCount(6);
    Window->resize(400, 300);
    Window->show();
    Window->activateWindow();
    // Keys and focus events only behave as for a user while the window is active, so a test stops
    // here if the activation does not arrive.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  void TearDown() override {
    // The window owns the grid and both line edits as its children and deletes them here. The
    // plain pointers to them are invalid from this point on.
    Window.reset();
    DecimalSeparatorChoice = SavedSeparator;
  }

  // Gives the grid the focus and returns its in-place editor. The editor does not exist before the
  // grid is used, so tests have to fetch it through this call and not earlier.
  TStringEditV *Enter() {
    Grid->setFocus();
    QCoreApplication::processEvents();
    return Grid->InplaceEditor();
  }

  // The window's own check of a numeric column, as the item windows do it.
  void InstallNumberCheck() {
    // The target cell is left unnamed because the check concerns the cell being left. The move has
    // not happened yet, so Col() and Row() still point at that cell, and typing has already
    // written its text there.
    Grid->OnSelectCell = [this](QObject *, int, int, bool &canSelect) {
      const int col = Grid->Col();
      const int row = Grid->Row();
      double value = 0;
      if (!ValidateNumberInput(Grid->Cells(col, row), true, value, false)) {
        Grid->SetChybnaHodnota(true);
        // After a failed check, value is no result but the caret position handed to the editor,
        // which stays in the cell because the move is refused.
        Grid->SetCursor(static_cast<int>(value));
        canSelect = false;
        return;
      }
      // The mark from an earlier failure is removed as soon as the text is valid. The hidden
      // number keeps the full value, and the text is rewritten with two decimals, so "12,5"
      // becomes "12,50".
      Grid->SetChybnaHodnota(false);
      Grid->SetValues(col, row, value);
      Grid->SetCells(col, row, FormatNumber(2, true, 2, value));
    };
  }

  TScriptedUserInterface UI;
  // The member is initialised when the fixture is constructed, before SetUp() changes the global,
  // so it holds the setting found at the start.
  int SavedSeparator = DecimalSeparatorChoice;
  std::unique_ptr<QWidget> Window;
  QLineEdit *Before = nullptr;
  TStringGridV *Grid = nullptr;
  QLineEdit *After = nullptr;
};

TEST_F(StringGridVShown, FocusEntryShowsTheEditorOverTheCurrentCell) {
  TStringEditV *editor = Enter();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_TRUE(Grid->Aktivni());
  const QRect cell = Grid->visualRect(Grid->Model().index(1, 1));
  // The editor is one pixel narrower and lower than the cell, which leaves the grid lines at the
  // right and the bottom visible.
  EXPECT_EQ(editor->geometry(), cell.adjusted(0, 0, -1, -1));
}

TEST_F(StringGridVShown, TypingChangesTheCellAtOnce) {
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("12"));
  // The text reaches the cell with each key, not when the cell is left. The number check depends
  // on this, because it reads the cell and not the editor.
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("12"));
  EXPECT_TRUE(Grid->Change());
}

TEST_F(StringGridVShown, AValidNumberIsFormattedWhenTheCellIsLeft) {
  InstallNumberCheck();
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("12,5"));
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("12,50"));
  EXPECT_DOUBLE_EQ(Grid->Values(1, 1), 12.5);
  EXPECT_TRUE(UI.Shown.isEmpty());
  // The editor has moved on to row 2 and shows its empty text. Had it kept "12,5", the next key
  // would write the old text into the new cell.
  EXPECT_EQ(editor->text(), QString());
  EXPECT_EQ(editor->geometry(), Grid->visualRect(Grid->Model().index(2, 1)).adjusted(0, 0, -1, -1));
}

TEST_F(StringGridVShown, AnExpressionGivesItsResult) {
  InstallNumberCheck();
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("2*3+1,5"));
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 2);
  // The multiplication is done first: 2 * 3 is 6, and 1,5 more gives 7.5. The cell then shows the
  // result in place of the expression.
  EXPECT_DOUBLE_EQ(Grid->Values(1, 1), 7.5);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("7,50"));
}

TEST_F(StringGridVShown, AnInvalidTextIsRefusedWithAMessageAndTheEditorStays) {
  InstallNumberCheck();
  // A known number is set beforehand to show that the refused text does not touch it: it is still
  // 3 after the failed move, while the cell keeps the text as typed.
  Grid->SetValues(1, 1, 3);
  UI.ExpectMessage(mtError, QStringLiteral("matematickém výrazu"));
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("12+*"));
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_EQ(Grid->Col(), 1);
  ASSERT_EQ(UI.Shown.size(), 1);
  // The message is the check's own; its blanks may be no-break spaces.
  EXPECT_EQ(QString(UI.Shown[0].Text).replace(QChar(0xA0), QLatin1Char(' ')),
            QStringLiteral("\rChyba v matematickém výrazu !"));
  EXPECT_EQ(UI.ErrorSounds, 1);
  EXPECT_DOUBLE_EQ(Grid->Values(1, 1), 3);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("12+*"));
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(editor->text(), QStringLiteral("12+*"));
  EXPECT_TRUE(Grid->ChybnaHodnota());
  // The mark takes 18 pixels at the right. QRect's right() is the last pixel inside, hence the
  // further 1.
  EXPECT_EQ(editor->TextRect().right(), editor->width() - 18 - 1);
  // Corrected, the cell can be left and the mark goes.
  QTest::keyClick(editor, Qt::Key_End);
  // From the end, two presses remove "*" and "+" and leave "12", which passes the check.
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_DOUBLE_EQ(Grid->Values(1, 1), 12);
  EXPECT_FALSE(Grid->ChybnaHodnota());
}

TEST_F(StringGridVShown, AnExceptionOfTheWindowIsShownAndTheCellStays) {
  Grid->OnSelectCell = [](QObject *, int, int, bool &) {
    throw Exception(QStringLiteral("\rÚprava koeficientu Kp je mimo povolené rozmezí !"));
  };
  UI.ExpectMessage(mtError, QStringLiteral("Úprava koeficientu Kp"));
  // The grid catches what the handler throws and shows it as an error message, so the exception
  // does not leave the key handling. The move counts as refused and the focus stays in the editor.
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 1);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rÚprava koeficientu Kp je mimo povolené rozmezí !"));
  EXPECT_EQ(UI.Shown[0].Type, mtError);
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(StringGridVShown, TheKeypadDecimalKeyTypesAPointWhateverTheLayout) {
  const QLocale saved;
  // The Czech locale writes a decimal comma. The point expected in each case can thus come neither
  // from the locale nor from the separator choice.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  struct TCase {
    int Separator;
    Qt::Key Key;
    QString Expected;
  };
  for (const TCase &c :
       {TCase{0, Qt::Key_Comma, QStringLiteral("1.5")}, TCase{0, Qt::Key_Period, QStringLiteral("1.5")},
        TCase{1, Qt::Key_Period, QStringLiteral("1.5")}, TCase{1, Qt::Key_Comma, QStringLiteral("1.5")}}) {
    DecimalSeparatorChoice = c.Separator;
    TStringEditV *editor = Enter();
    // The rounds share one editor and one cell, so the text of the previous round has to go first.
    editor->clear();
    QTest::keyClick(editor, Qt::Key_1);
    QTest::keyClick(editor, c.Key, Qt::KeypadModifier);
    QTest::keyClick(editor, Qt::Key_5);
    EXPECT_EQ(editor->text(), c.Expected) << c.Separator << " " << c.Key;
    // The mark for the keypad key lasts for that one key. If it stayed set, a key typed later
    // could be taken for the keypad's.
    EXPECT_TRUE(editor->DotKey() == false);
  }
  QLocale::setDefault(saved);
}

TEST_F(StringGridVShown, TheMainKeyboardPeriodAndCommaStayAsTyped) {
  DecimalSeparatorChoice = 1;
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("1.5,2"));
  EXPECT_EQ(editor->text(), QStringLiteral("1.5,2"));
}

TEST_F(StringGridVShown, PastingDropsLineBreaksAndTabs) {
  TStringEditV *editor = Enter();
  QGuiApplication::clipboard()->setText(QStringLiteral("12\r\n34\t5"));
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("12345"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("12345"));
  // The clipboard keeps what it had.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12\r\n34\t5"));
}

TEST_F(StringGridVShown, PastingReplacesTheSelection) {
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("abcd"));
  editor->setSelection(1, 2);
  QGuiApplication::clipboard()->setText(QStringLiteral("x\ny"));
  // The selection covers two characters from position 1, the "bc". The line break is dropped from
  // the pasted text, so "xy" replaces them and "abcd" becomes "axyd".
  editor->PasteFiltered();
  EXPECT_EQ(editor->text(), QStringLiteral("axyd"));
}

TEST_F(StringGridVShown, ShiftInsertAndShiftDeleteDoNothing) {
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("abc"));
  QGuiApplication::clipboard()->setText(QStringLiteral("zzz"));
  // Everything is selected so that Shift+Delete, a usual shortcut for cutting, would have
  // something to cut. Both the text and the clipboard must stay as they were.
  editor->selectAll();
  QTest::keyClick(editor, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("abc"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("zzz"));
  QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(editor->text(), QStringLiteral("abc"));
}

TEST_F(StringGridVShown, EnterAndCtrlEnterTypeNothingAndKeepTheCell) {
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("ab"));
  QTest::keyClick(editor, Qt::Key_Return);
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
  // The editor remembers that the last Enter came with Ctrl, and the note can still be read after
  // the key has been handled.
  EXPECT_TRUE(editor->CtrlEnter());
  EXPECT_EQ(editor->text(), QStringLiteral("ab"));
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_TRUE(editor->hasFocus());
}

TEST_F(StringGridVShown, LeftAndRightMoveTheCaretInsideAndTheCellAtTheEnds) {
  Grid->SetCells(2, 1, QStringLiteral("ab"));
  TStringEditV *editor = Enter();
  // Cell (1, 1) is empty, so its caret is at the end already and one Right leaves it. In "ab" the
  // caret starts at 0, the next two presses take it to 1 and 2, and just the third one goes on to
  // column 3.
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_EQ(editor->text(), QStringLiteral("ab"));
  EXPECT_EQ(editor->cursorPosition(), 0);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 2);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 2);
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 3);
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(Grid->Col(), 2);
  QTest::keyClick(editor, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Grid->Col(), 3);
}

TEST_F(StringGridVShown, KeysRightAndLeftJumpOverAProtectedColumn) {
  Grid->SetFixedCols(0);
  Grid->SetProtect({QStringLiteral("2,:")});
  Grid->SetCol(1);
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 3);
  QTest::keyClick(editor, Qt::Key_Left);
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(StringGridVShown, ClicksOnAProtectedColumn) {
  Grid->SetFixedCols(0);
  Grid->SetProtect({QStringLiteral("2,:")});
  Grid->SetCol(1);
  Enter();
  // visualRect() is given in viewport coordinates, so the click has to go to the viewport. The
  // lambda takes the column first like the grid, and index() needs the row first.
  auto click = [this](int col, int row) {
    QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->Model().index(row, col)).center());
  };
  // In the current row: on in the direction of the click.
  click(2, 1);
  EXPECT_EQ(Grid->Col(), 3);
  click(2, 1);
  EXPECT_EQ(Grid->Col(), 1);
  // In another row while the current cell is in another column: nothing.
  click(2, 3);
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 1);
  // An ordinary cell is simply taken.
  click(3, 4);
  EXPECT_EQ(Grid->Col(), 3);
  EXPECT_EQ(Grid->Row(), 4);
}

TEST_F(StringGridVShown, ClickingTheHeadingOrAFixedColumnDoesNotMove) {
  Enter();
  QTest::mouseClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->Model().index(3, 0)).center());
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 1);
  QTest::mouseClick(Grid->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(100, 5));
  EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(StringGridVShown, UpAndDownMoveRowsAndStopAtTheEnds) {
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(Grid->Row(), 1);
  // Ten presses are more than the way from row 1 to row 5 needs. The rest must leave the last row
  // current and not wrap round.
  for (int i = 0; i < 10; ++i)
    QTest::keyClick(Grid->InplaceEditor(), Qt::Key_Down);
  EXPECT_EQ(Grid->Row(), 5);
  QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(StringGridVShown, TabLeavesTheGridUnlessTabsAreOn) {
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_TRUE(After->hasFocus());
  EXPECT_FALSE(Grid->Aktivni());
  // Coming back with Shift+Tab has to end in the editor itself. If the grid kept the focus, a
  // second Shift+Tab would be needed to get out of it.
  QTest::keyClick(After, Qt::Key_Backtab);
  EXPECT_TRUE(editor->hasFocus());
  QTest::keyClick(editor, Qt::Key_Backtab);
  EXPECT_TRUE(Before->hasFocus());

  Grid->SetTabs(true);
  Grid->setFocus();
  QTest::keyClick(editor, Qt::Key_Tab);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_EQ(Grid->Col(), 2);
}

TEST_F(StringGridVShown, OnKeyDownSeesTheKeysAndMaySwallowThem) {
  std::vector<int> keys;
  // The key arrives by reference before the grid or the editor acts on it. Setting it to 0
  // swallows it: Down then moves nothing and A types nothing, yet both were seen by the handler.
  Grid->OnKeyDown = [&](QObject *sender, int &key, Qt::KeyboardModifiers) {
    EXPECT_EQ(sender, Grid);
    keys.push_back(key);
    if (key == Qt::Key_Down || key == Qt::Key_A)
      key = 0;
  };
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_Down);
  QTest::keyClick(editor, Qt::Key_A);
  QTest::keyClick(editor, Qt::Key_B);
  EXPECT_EQ(Grid->Row(), 1);
  EXPECT_EQ(editor->text(), QStringLiteral("b"));
  EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Down, Qt::Key_A, Qt::Key_B}));
}

TEST_F(StringGridVShown, ChangeIsFalseAfterEnteringAndLeavingWithoutAnEdit) {
  Grid->SetCells(1, 1, QStringLiteral("5"));
  // It starts as true so that the test cannot pass merely because the handler was not called. The
  // tests that expect a change start with false for the same reason.
  bool changeOnExit = true;
  int exits = 0;
  Grid->OnExit = [&](QObject *) {
    changeOnExit = Grid->Change();
    ++exits;
  };
  Enter();
  After->setFocus();
  EXPECT_EQ(exits, 1);
  EXPECT_FALSE(changeOnExit);
}

TEST_F(StringGridVShown, ChangeAccumulatesUntilTheGridIsLeft) {
  Grid->SetCells(1, 1, QStringLiteral("5"));
  bool changeOnExit = false;
  Grid->OnExit = [&](QObject *) { changeOnExit = Grid->Change(); };
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_End);
  // The 6 makes "56", and leaving the row records the change. Later the 6 is deleted and the cell
  // is "5" again, but OnExit still has to report a change.
  QTest::keyClick(editor, Qt::Key_6);
  QTest::keyClick(editor, Qt::Key_Down);
  QTest::keyClick(editor, Qt::Key_Up);
  EXPECT_EQ(editor->text(), QStringLiteral("56"));
  QTest::keyClick(editor, Qt::Key_End);
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("5"));
  After->setFocus();
  EXPECT_TRUE(changeOnExit);
  // The next entry starts afresh.
  Grid->setFocus();
  EXPECT_FALSE(Grid->Change());
}

TEST_F(StringGridVShown, OnExitSeesTheChangeOfACellLeftEarlier) {
  bool changeOnExit = false;
  Grid->OnExit = [&](QObject *) { changeOnExit = Grid->Change(); };
  TStringEditV *editor = Enter();
  QTest::keyClick(editor, Qt::Key_7);
  QTest::keyClick(editor, Qt::Key_Down);
  // The focus leaves from row 2, which was not edited, so the result comes entirely from the flag
  // kept for row 1.
  After->setFocus();
  EXPECT_TRUE(changeOnExit);
}

TEST_F(StringGridVShown, AMessageBoxWindowTakingTheActivationIsNoExit) {
  int exits = 0;
  Grid->OnExit = [&](QObject *) { ++exits; };
  Enter();
  QWidget other;
  auto *edit = new QLineEdit(&other);
  other.show();
  // Focus lost to another window is not the same as leaving the grid. If it counted, the message
  // shown for a wrong number would itself trigger OnExit in the middle of the check.
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  edit->setFocus();
  EXPECT_EQ(exits, 0);
  Window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  // Activating the window again gives the editor its focus back without an exit. The first real
  // one comes when another field of the same window takes the focus.
  EXPECT_TRUE(Grid->InplaceEditor()->hasFocus());
  EXPECT_EQ(exits, 0);
  After->setFocus();
  EXPECT_EQ(exits, 1);
}

TEST_F(StringGridVShown, HighlightColoursTheEditorWhileTheGridIsActive) {
  Grid->SetHighlight(true);
  TStringEditV *editor = Enter();
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0));
  After->setFocus();
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
  Grid->SetHighlight(false);
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(0xF0, 0xF0, 0xF0));
}

TEST_F(StringGridVShown, TheEditorTextAreaLeavesRoomForTheIndentAndTheMark) {
  Grid->SetOdsazeni(2, 10);
  TStringEditV *editor = Enter();
  // The text area always keeps 2 pixels free at the right. An indent is added to them, 2 + 10 =
  // 12. The mark needs 2 + 16 = 18 and replaces the indent, so the two are not summed to 28.
  EXPECT_EQ(editor->TextRect().right(), editor->width() - 2 - 1);
  EXPECT_EQ(editor->textMargins().right(), 0);
  Grid->SetCol(2);
  EXPECT_EQ(editor->TextRect().right(), editor->width() - 12 - 1);
  EXPECT_EQ(editor->textMargins().right(), 10);
  Grid->SetChybnaHodnota(true);
  EXPECT_EQ(editor->TextRect().right(), editor->width() - 18 - 1);
  EXPECT_EQ(editor->textMargins().right(), 16);
  EXPECT_EQ(editor->TextRect().topLeft(), QPoint(2, 2));
}

TEST_F(StringGridVShown, TheMarkIsDrawnAtTheRightEnd) {
  TStringEditV *editor = Enter();
  const QImage plain = editor->grab().toImage();
  Grid->SetChybnaHodnota(true);
  const QImage marked = editor->grab().toImage();
  bool differs = false;
  // The grabbed picture is measured in device pixels and the editor's width in logical ones, so
  // the start of the strip has to be scaled. Its 17 pixels lie within the 18 kept free for the
  // mark.
  const int x0 = static_cast<int>((editor->width() - 17) * plain.devicePixelRatio());
  for (int y = 0; y < plain.height() && !differs; ++y)
    for (int x = x0; x < plain.width(); ++x)
      if (plain.pixel(x, y) != marked.pixel(x, y)) {
        differs = true;
        break;
      }
  EXPECT_TRUE(differs);
}

TEST_F(StringGridVShown, TheMarkScrollsTheCurrentRowIntoView) {
  Grid->SetRowCount(100);
  TStringEditV *editor = Enter();
  Grid->SetRow(90);
  // The current row 90 is scrolled out of sight while staying current. Row 0 is hidden in the
  // table, so the topmost row is 1.
  Grid->verticalScrollBar()->setValue(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid->TopRow(), 1);
  // Setting the mark brings the row back into view, so that the user sees which value is wrong.
  // The editor has to follow the scrolling, which the last check compares with the cell's place.
  Grid->SetChybnaHodnota(true);
  EXPECT_LE(Grid->TopRow(), 90);
  EXPECT_LT(90, Grid->TopRow() + Grid->VisibleRowCount());
  EXPECT_EQ(editor->geometry(), Grid->visualRect(Grid->Model().index(90, 1)).adjusted(0, 0, -1, -1));
}

TEST_F(StringGridVShown, TheEditLimitOfTheColumnAppliesToTyping) {
  // The first line belongs to the fixed column 0, so the 3 applies to column 1. Of the five keys
  // the last two are refused.
  Grid->SetMaxLengths({QStringLiteral("0"), QStringLiteral("3")});
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("12345"));
  EXPECT_EQ(Grid->Cells(1, 1), QStringLiteral("123"));
}

TEST_F(StringGridVShown, ANonNumericLimitIsShownWhenTheEditorAsksForIt) {
  Grid->SetMaxLengths({QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("tri")});
  Grid->SetCells(2, 1, QStringLiteral("xy"));
  UI.ExpectMessage(mtError, QStringLiteral("'tri'"));
  TStringEditV *editor = Enter();
  // Column 1 is empty, so one press moves to column 2, where the editor asks for its limit and
  // meets "tri". The error is shown as a message and the move still stands.
  QTest::keyClick(editor, Qt::Key_Right);
  EXPECT_EQ(Grid->Col(), 2);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_TRUE(UI.Shown[0].Text.contains(QStringLiteral("tri")));
  // The editor holds the new cell's text, so typing cannot carry the old one over.
  EXPECT_EQ(editor->text(), QStringLiteral("xy"));
  QTest::keyClick(editor, Qt::Key_Z);
  // The caret stands at the start of the new cell, so the z comes before "xy". Cell (1, 1) staying
  // empty shows that the key was not written to the cell that was left.
  EXPECT_EQ(Grid->Cells(2, 1), QStringLiteral("zxy"));
  EXPECT_EQ(Grid->Cells(1, 1), QString());
}

TEST_F(StringGridVShown, ArrivingByTabSelectsNothing) {
  Grid->SetCells(1, 1, QStringLiteral("abc"));
  Before->setFocus();
  QTest::keyClick(Before, Qt::Key_Tab);
  TStringEditV *editor = Grid->InplaceEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->hasFocus());
  // A plain QLineEdit selects its whole text when it is reached by Tab, and the first key would
  // then replace it. The way in is tested twice, the second time with the editor already there.
  EXPECT_FALSE(editor->hasSelectedText());
  QTest::keyClick(editor, Qt::Key_Tab);
  QTest::keyClick(After, Qt::Key_Backtab);
  EXPECT_TRUE(editor->hasFocus());
  EXPECT_FALSE(editor->hasSelectedText());
  EXPECT_EQ(editor->text(), QStringLiteral("abc"));
}

TEST_F(StringGridVShown, ProgrammaticTextOfTheCurrentCellReachesTheEditor) {
  TStringEditV *editor = Enter();
  Grid->SetCells(1, 1, QStringLiteral("nové"));
  EXPECT_EQ(editor->text(), QStringLiteral("nové"));
}

TEST_F(StringGridVShown, TheEditorFollowsItsRowWhenRowsAreInserted) {
  TStringEditV *editor = Enter();
  QTest::keyClicks(editor, QStringLiteral("abc"));
  // The row being edited moves from 1 to 2. The editor must keep its text and move with it, or
  // further typing would go into the new empty row.
  Grid->InsertRow(1);
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_EQ(Grid->Cells(1, 2), QStringLiteral("abc"));
  EXPECT_EQ(editor->text(), QStringLiteral("abc"));
  EXPECT_EQ(editor->geometry(), Grid->visualRect(Grid->Model().index(2, 1)).adjusted(0, 0, -1, -1));
}

TEST_F(StringGridVShown, APaintMovesTheCurrentCellOffAProtectedCell) {
  Enter();
  Grid->SetProtect({QStringLiteral("1,1")});
  // It is the painting that finds the current cell protected and looks for a free one, here the
  // next to the right. Events are processed afterwards, so a move put off by the paint would be
  // done as well.
  Grid->viewport()->repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_EQ(Grid->Row(), 1);
}

TEST_F(StringGridVShown, TheLastColumnFillsTheClientWidth) {
  const int client = Grid->viewport()->width();
  int used = 0;
  for (int c = 0; c < 3; ++c)
    used += Grid->ColWidths(c) + 1;
  // ColWidths() does not include the grid line, so each column takes its width plus 1. The last
  // one gets what is left after the others, less 1 for its own line.
  EXPECT_EQ(Grid->ColWidths(3), client - used - 1);
  EXPECT_EQ(Grid->horizontalHeader()->length(), client);
}

TEST_F(StringGridVShown, AHiddenLastColumnLeavesTheStretchToTheLastVisibleOne) {
  // A width of -1 hides the column. It then takes no space, not even for a line, so column 2 is
  // the one that fills the rest.
  Grid->SetColWidths(3, -1);
  EXPECT_TRUE(Grid->isColumnHidden(3));
  const int client = Grid->viewport()->width();
  EXPECT_EQ(Grid->ColWidths(2), client - (Grid->ColWidths(0) + 1) - (Grid->ColWidths(1) + 1) - 1);
}

TEST_F(StringGridVShown, AStretchBelowTwentyPixelsIsNotApplied) {
  const int client = Grid->viewport()->width();
  const int before = Grid->ColWidths(3);
  // Columns 1 and 2 take 2 x 65 pixels; the last one would get 19.
  Grid->SetColWidths(0, client - 131 - 1 - 19);
  // Column 0 has client - 151 pixels and a line, columns 1 and 2 take 130, and the last line takes
  // 1. That leaves 19, so the earlier width stays. One pixel more gives 20, which is applied, so
  // the limit itself is allowed.
  EXPECT_EQ(Grid->ColWidths(3), before);
  Grid->SetColWidths(0, client - 131 - 1 - 20);
  EXPECT_EQ(Grid->ColWidths(3), 20);
}

TEST_F(StringGridVShown, AResizeStretchesAgain) {
  // The wider window changes the client width without any call to the grid, so the stretch has to
  // come from the grid's own resize handling.
  Window->resize(600, 300);
  QCoreApplication::processEvents();
  const int client = Grid->viewport()->width();
  EXPECT_EQ(Grid->horizontalHeader()->length(), client);
}

TEST_F(StringGridVShown, WithoutAutoResizeTheWidthsStay) {
  Grid->SetAutoResize(false);
  Grid->SetColWidths(3, 40);
  Window->resize(600, 300);
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid->ColWidths(3), 40);
}

TEST_F(StringGridVShown, TheHeadingRowStaysInPlaceWhileRowsScroll) {
  Grid->SetRowCount(100);
  Grid->SetCells(2, 0, QStringLiteral("Nadpis"));
  QCoreApplication::processEvents();
  // The place is noted before scrolling. The heading is the header widget and not a table row, so
  // it must be at the same place when the table is scrolled to the end.
  const QPoint headerPos = Grid->horizontalHeader()->mapTo(Grid, QPoint(0, 0));
  Grid->verticalScrollBar()->setValue(Grid->verticalScrollBar()->maximum());
  QCoreApplication::processEvents();
  EXPECT_EQ(Grid->horizontalHeader()->mapTo(Grid, QPoint(0, 0)), headerPos);
  EXPECT_TRUE(Grid->horizontalHeader()->isVisible());
  EXPECT_GT(Grid->TopRow(), 50);
}

TEST_F(StringGridVShown, DoubleClickReachesTheWindow) {
  int clicks = 0;
  Grid->OnDblClick = [&](QObject *) { ++clicks; };
  Enter();
  QTest::mouseDClick(Grid->viewport(), Qt::LeftButton, {}, Grid->visualRect(Grid->Model().index(3, 2)).center());
  EXPECT_EQ(clicks, 1);
}

TEST_F(StringGridVShown, DestroyingAFocusedGridIsQuiet) {
  int exits = 0;
  Grid->OnExit = [&](QObject *) { ++exits; };
  Enter();
  // Deleting the grid takes the focus from its editor. This must not be reported as an exit,
  // because the handler would then be given a grid that is already being destroyed.
  delete Grid;
  // The pointer is cleared because the grid is gone. A deleted child leaves its parent by itself,
  // so TearDown() can still delete the window.
  Grid = nullptr;
  QCoreApplication::processEvents();
  EXPECT_EQ(exits, 0);
}

} // namespace
