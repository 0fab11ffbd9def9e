// Grid fields: every cell with its hidden number and every row id under one
// id, counts in row -1; the grids keep their own larger row count unless told.

#include "persistence/uPoleBunek.h"
#include "persistence/uPoleMrizek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/persistence/FieldTest.h"
#include "ui/controls/uStringGridVModel.h"

#include <functional>
#include <limits>
#include <vector>

namespace {

// Positions under this id are given as column, then row. (0, -1) holds the row count, (1, -1) the
// column count and (-1, r) the id of row r; the remaining places are cells, where a text and a
// number can share one position.
constexpr int kGrid = kElementTableIdent;

// What a grid shows and keeps, for comparing two grids.
struct TGridState {
  int Rows = 0;
  int Cols = 0;
  QStringList Texts;
  QVector<double> Values;
  QVector<int> Ids;
  // Doubles are compared exactly, which is intended: a stored number has to come back unchanged,
  // not just close.
  bool operator==(const TGridState &) const = default;
};

// Flattens the grid row by row, so cell (c, r) lands at index r * ColCount + c. In a grid of four
// columns the cell in column 2 of row 1 is at 1 * 4 + 2 = 6.
TGridState State(const TStringGridVModel &g) {
  TGridState s{g.RowCount(), g.ColCount(), {}, {}, {}};
  for (int r = 0; r < g.RowCount(); ++r) {
    for (int c = 0; c < g.ColCount(); ++c) {
      s.Texts << g.Cells(c, r);
      s.Values << g.Values(c, r);
    }
    s.Ids << g.GetRowID(r);
  }
  return s;
}

// A 3 x 4 grid with a header row, Czech texts, hidden numbers and row ids out of order.
void Fill(TStringGridVModel &g) {
  g.SetColCount(4);
  g.SetRowCount(3);
  const QStringList header{QString(), QStringLiteral("Konstrukce"), QStringLiteral("Podíl"), QStringLiteral("Úprava")};
  for (int c = 0; c < 4; ++c)
    g.SetCells(c, 0, header[c]);
  for (int r = 1; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      // Text and number both encode the position, so a swapped or shifted cell shows up. Row 2,
      // column 3 gets "ř2s3" and 2 * 10.5 + 3 = 24.
      g.SetCells(c, r, QStringLiteral("ř%1s%2").arg(r).arg(c));
      g.SetValues(c, r, r * 10.5 + c);
    }
  g.SetRowID(0, 0);
  // Ids 7 and 3 differ from the row numbers, so a reader that fell back to the row number would be
  // noticed.
  g.SetRowID(1, 7);
  g.SetRowID(2, 3);
}

using GridFields = FieldTest;

TEST_F(GridFields, AGridWrittenAndReadIntoAFreshGridWritesTheSameBytes) {
  TStringGridVModel grid;
  Fill(grid);
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, grid); });
  TStringGridVModel fresh;
  ReadGridFromTable(Engine(), kGrid, fresh, true);
  EXPECT_EQ(State(fresh), State(grid));
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, fresh); }), first);
}

TEST_F(GridFields, ARowOpenedWithDefaultsAndNeverFilledIsStoredAsAFreeRow) {
  TStringGridVModel grid;
  Fill(grid);
  // The new last row has index 3; the rows before it keep what Fill put there.
  grid.SetRowCount(4);
  grid.SetRowID(3, 9);
  // What the grid frame puts into a row it opens: default expressions.
  grid.SetCells(2, 3, QStringLiteral("0.00"));
  grid.SetCells(3, 3, QStringLiteral("0"));
  grid.SetValues(3, 3, 0.5);
  // Called after the defaults are in place, because the row's present content is what later counts
  // as unfilled.
  grid.OznacVychoziRadek(3);
  Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, grid); });
  // The fallbacks "?" and -1 differ from the expected values, so the checks would fail if the
  // fields were simply absent: the free row is stored with empty texts and zeros.
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(Engine().ReadText(kGrid, QStringLiteral("?"), c, 3), QString()) << c;
    EXPECT_EQ(Engine().ReadDouble(kGrid, -1, c, 3), 0.0) << c;
    EXPECT_EQ(Engine().ReadText(kGrid, QString(), c, 2), QStringLiteral("ř2s%1").arg(c));
  }
  // The row keeps its id even while its cells are stored empty.
  EXPECT_EQ(Engine().ReadInteger(kGrid, -1, -1, 3), 9);
  EXPECT_EQ(grid.Cells(2, 3), QStringLiteral("0.00")) << "the window keeps showing its defaults";

  // Anything the user changes in the row makes it a row of the item.
  for (const auto &zmena : std::vector<std::function<void()>>{[&] { grid.SetCells(1, 3, QStringLiteral("parcela")); },
                                                              [&] { grid.SetValues(3, 3, 1); }}) {
    // Restores the default content after the previous change. The assertion below then holds
    // again, so being unfilled depends on the current content and is not a flag lost at the first
    // edit.
    grid.SetCells(1, 3, QString());
    grid.SetValues(3, 3, 0.5);
    ASSERT_TRUE(grid.NevyplnenyRadek(3));
    zmena();
    EXPECT_FALSE(grid.NevyplnenyRadek(3));
    Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, grid); });
    // Once one cell has been changed, the untouched defaults of the row are stored too.
    EXPECT_EQ(Engine().ReadText(kGrid, QString(), 2, 3), QStringLiteral("0.00"));
  }
}

TEST_F(GridFields, TheBuildersLayoutReadsIntoTheGrid) {
  // Two rows of two columns; row 1 lacks its id and its hidden numbers.
  TTableBuilder t = doc.Table(1000)
                        .Int(kGrid, 2, 0, -1)
                        .Int(kGrid, 2, 1, -1)
                        .Text(kGrid, QStringLiteral("Název"), 1, 0)
                        .Double(kGrid, 4.5, 1, 0)
                        .Int(kGrid, 11, -1, 0)
                        .Text(kGrid, QStringLiteral("Základy"), 0, 1)
                        .Text(kGrid, QStringLiteral("8,5"), 1, 1);
  OpenBuilt(t);
  TStringGridVModel grid;
  grid.SetValues(1, 1, 99); // replaced by the absent number's default
  ReadGridFromTable(Engine(), kGrid, grid, true);
  // Row 1 has no stored id and gets its own row number, 1, while row 0 keeps the stored 11. The
  // cell at (0, 0) was not written and reads as empty text with 0.
  EXPECT_EQ(State(grid),
            (TGridState{2,
                        2,
                        {QString(), QStringLiteral("Název"), QStringLiteral("Základy"), QStringLiteral("8,5")},
                        {0, 4.5, 0, 0},
                        {11, 1}}));
}

TEST_F(GridFields, AShorterFieldLeavesAGridItsOwnRowsEmptiedUnlessRowsAreSet) {
  TTableBuilder t = doc.Table(1000).Int(kGrid, 3, 0, -1).Int(kGrid, 2, 1, -1);
  for (int r = 0; r < 3; ++r)
    t.Text(kGrid, QStringLiteral("r%1").arg(r), 1, r).Int(kGrid, 20 + r, -1, r);
  OpenBuilt(t);

  TStringGridVModel kept;
  // Six rows against three stored ones; the old text in row 4 and the number in row 5 lie beyond
  // the stored part and must be cleared by the read.
  kept.SetRowCount(6);
  kept.SetCells(1, 4, QStringLiteral("starý"));
  kept.SetValues(1, 5, 3);
  ReadGridFromTable(Engine(), kGrid, kept, false);
  EXPECT_EQ(kept.RowCount(), 6);
  EXPECT_EQ(kept.ColCount(), 2);
  EXPECT_EQ(kept.Cells(1, 2), QStringLiteral("r2"));
  // Surplus rows remain but lose their content, and their ids are reset to the row number.
  for (int r = 3; r < 6; ++r) {
    EXPECT_EQ(kept.Cells(1, r), QString());
    EXPECT_EQ(kept.Values(1, r), 0);
    EXPECT_EQ(kept.GetRowID(r), r);
  }

  TStringGridVModel set;
  set.SetRowCount(6);
  ReadGridFromTable(Engine(), kGrid, set, true);
  // With the last argument true the grid shrinks to the stored count, and row 2 carries its stored
  // id, 20 + 2 = 22.
  EXPECT_EQ(set.RowCount(), 3);
  EXPECT_EQ(set.GetRowID(2), 22);
}

TEST_F(GridFields, AGridStoredShorterKeepsTheOldRowsInTheTableButNoReaderShowsThem) {
  TStringGridVModel grid;
  grid.SetColCount(2);
  grid.SetRowCount(10);
  for (int r = 0; r < 10; ++r)
    grid.SetCells(1, r, QStringLiteral("%1").arg(r));
  Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, grid); });
  grid.SetRowCount(5);
  // Written straight to the engine instead of through Store, so the shorter grid goes over the
  // fields already in the current table.
  WriteGridToTable(Engine(), kGrid, grid);
  EXPECT_EQ(Engine().ReadInteger(kGrid, 0, 0, -1), 5);
  // Row 7 is still in the table. Readers stop at the count in row -1, now 5, so that count alone
  // decides what belongs to the grid.
  EXPECT_EQ(Engine().ReadText(kGrid, QString(), 1, 7), QStringLiteral("7"));
  TStringGridVModel fresh;
  ReadGridFromTable(Engine(), kGrid, fresh, true);
  EXPECT_EQ(fresh.RowCount(), 5);
  TDataTabulka cells;
  ReadTableCells(Engine(), kGrid, cells);
  EXPECT_EQ(cells.size(), 5);
}

TEST_F(GridFields, AMissingFieldLeavesAGridOfOneColumn) {
  // An empty callback yields a table without any grid field, so even the counts are absent.
  Store([](TVAIOEngine &) {});
  TStringGridVModel kept;
  kept.SetRowCount(4);
  ReadGridFromTable(Engine(), kGrid, kept, false);
  EXPECT_EQ(kept.ColCount(), 1);
  EXPECT_EQ(kept.RowCount(), 4);
  TStringGridVModel set;
  ReadGridFromTable(Engine(), kGrid, set, true);
  // A grid set from a missing field ends with one row and one column, not with zero.
  EXPECT_EQ(set.RowCount(), 1);
  // Filled beforehand to show that a missing field empties the result instead of leaving old cells
  // in it.
  TDataTabulka cells{{TDataBunka{QStringLiteral("x"), 1}}};
  ReadTableCells(Engine(), kGrid, cells);
  EXPECT_TRUE(cells.isEmpty());
}

TEST_F(GridFields, TheColumnMapSwapsColumnsTwoAndThreeBothWays) {
  TStringGridVModel grid;
  Fill(grid);
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteGridColumnsToTable(e, kGrid, grid, kSwapColumns2And3); });
  // "Úprava" sits in column 3 of the grid and is stored in column 2. The hidden number takes the
  // same way: grid cell (2, 1) holds 10.5 + 2 = 12.5 and is found in stored column 3.
  EXPECT_EQ(Engine().ReadText(kGrid, QString(), 2, 0), QStringLiteral("Úprava"));
  EXPECT_EQ(Engine().ReadDouble(kGrid, 0, 3, 1), grid.Values(2, 1));

  TStringGridVModel plain;
  // Read without the map, the grid shows columns 2 and 3 exchanged, which proves that the swap is
  // in the stored data.
  ReadGridFromTable(Engine(), kGrid, plain, false);
  EXPECT_EQ(plain.Cells(2, 1), grid.Cells(3, 1));
  EXPECT_EQ(plain.Cells(3, 1), grid.Cells(2, 1));

  TStringGridVModel mapped;
  // Starts with fewer rows than are stored; the state compared below includes the row count, so
  // the read has to extend the grid to three.
  mapped.SetRowCount(2);
  ReadGridColumnsFromTable(Engine(), kGrid, mapped, kSwapColumns2And3);
  EXPECT_EQ(State(mapped), State(grid));
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteGridColumnsToTable(e, kGrid, mapped, kSwapColumns2And3); }), first);
}

TEST_F(GridFields, TableCellsReadAGridFieldWhole) {
  TStringGridVModel grid;
  Fill(grid);
  Store([&](TVAIOEngine &e) { WriteGridToTable(e, kGrid, grid); });
  TDataTabulka cells;
  ReadTableCells(Engine(), kGrid, cells);
  ASSERT_EQ(cells.size(), 3);
  ASSERT_EQ(cells[2].size(), 4);
  // The table of cells is indexed by row and then column, the reverse of Cells(column, row). Row
  // 2, column 3 pairs the text "ř2s3" with the number 24.
  EXPECT_EQ(cells[2][3], (TDataBunka{grid.Cells(3, 2), grid.Values(3, 2)}));
  EXPECT_EQ(cells[0][1].Text, QStringLiteral("Konstrukce"));
}

// Damaged counts and numbers of a grid field are refused before the grid changes.
struct TDamage {
  const char *Name;
  // Adds the damaged fields to a table that already has an item name, before the table is opened.
  std::function<void(TTableBuilder &)> Build;
};

class DamagedGridFields : public FieldTest, public ::testing::WithParamInterface<TDamage> {};

TEST_P(DamagedGridFields, AreRefusedAndTheGridStaysAsItWas) {
  TTableBuilder t = doc.Table(1000).Text(kItemNameIdent, QStringLiteral("Budova"));
  GetParam().Build(t);
  OpenBuilt(t);
  TStringGridVModel grid;
  Fill(grid);
  // Taken before the read so that a partial change of size, text, number or row id would be
  // caught.
  const TGridState before = State(grid);
  ExpectDamaged([&] { ReadGridFromTable(Engine(), kGrid, grid, true); });
  EXPECT_EQ(State(grid), before);
  // One row put in beforehand must survive the refusal. A missing field, by contrast, empties the
  // result.
  TDataTabulka cells{{TDataBunka{QStringLiteral("x"), 1}}};
  ExpectDamaged([&] { ReadTableCells(Engine(), kGrid, cells); });
  EXPECT_EQ(cells.size(), 1);
}

// The suffix of each test comes from Name, which therefore has to be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Counts, DamagedGridFields,
    ::testing::Values(
        TDamage{"NegativeRows", [](TTableBuilder &t) { t.Int(kGrid, -1, 0, -1).Int(kGrid, 2, 1, -1); }},
        TDamage{"NegativeColumns", [](TTableBuilder &t) { t.Int(kGrid, 2, 0, -1).Int(kGrid, -3, 1, -1); }},
        TDamage{"RowsBeyondTheTable",
                [](TTableBuilder &t) { t.Int(kGrid, std::numeric_limits<int>::max(), 0, -1).Int(kGrid, 2, 1, -1); }},
        TDamage{"ColumnsBeyondTheTable", [](TTableBuilder &t) { t.Int(kGrid, 1, 0, -1).Int(kGrid, 100000, 1, -1); }},
        // Each count alone fits, together they would make a cell of every byte and more.
        TDamage{"CellsBeyondTheTable",
                [](TTableBuilder &t) {
                  // 40 * 40 = 1600 cells are claimed, while the table holds the two counts, forty
                  // row ids and a name. A check of each count on its own would let this through.
                  t.Int(kGrid, 40, 0, -1).Int(kGrid, 40, 1, -1);
                  for (int i = 0; i < 40; ++i)
                    t.Int(kGrid, i, -1, i);
                }},
        TDamage{"NumberThatIsNoNumber",
                [](TTableBuilder &t) {
                  t.Int(kGrid, 2, 0, -1).Int(kGrid, 2, 1, -1);
                  // The counts are valid here and the bad number is in the last cell of a 2 x 2
                  // grid, so the numbers must be checked before the first cell is put into the
                  // grid.
                  t.Double(kGrid, std::numeric_limits<double>::quiet_NaN(), 1, 1);
                }}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(GridFields, SampleTableIdsGoIntoRowZeroOnlyWhenTheColumnsMatchTheList) {
  TStringList samples;
  samples.AddObject(QStringLiteral("01"), 41);
  samples.AddObject(QStringLiteral("02"), 42);
  samples.AddObject(QStringLiteral("03"), 43);
  // Three samples go with eight columns: two leading ones and a pair for each sample, 2 + 2 * 3 =
  // 8. Seven do not match, so row 0 keeps its zeros.
  TStringGridVModel seven;
  seven.SetColCount(7);
  SetSampleColumnValues(seven, samples);
  for (int c = 0; c < 7; ++c)
    EXPECT_EQ(seven.Values(c, 0), 0);
  TStringGridVModel eight;
  eight.SetColCount(8);
  SetSampleColumnValues(eight, samples);
  // Sample i puts its number into column 2 + 2 * i, so 41, 42 and 43 land in columns 2, 4 and 6.
  // The second column of a pair, such as 3, stays at 0.
  EXPECT_EQ(eight.Values(2, 0), 41);
  EXPECT_EQ(eight.Values(4, 0), 42);
  EXPECT_EQ(eight.Values(6, 0), 43);
  EXPECT_EQ(eight.Values(3, 0), 0);
}

TEST_F(GridFields, TableEditorsGoToTheCurrentRowOrTheFirstDataRow) {
  TStringGridVModel grid;
  grid.SetRowCount(1);
  // The result is 1 although the grid has just row 0, so a caller cannot take the returned row as
  // one that exists.
  EXPECT_EQ(TableEditorsRow(grid), 1);
  grid.SetRowCount(5);
  grid.SetRow(3);
  EXPECT_EQ(TableEditorsRow(grid), 3);
}

} // namespace
