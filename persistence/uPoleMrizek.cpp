/*
 * Moves grids and combo boxes between their controls and the current table. All grid functions run
 * through one writer and one reader, which differ only in the column map and in whether the grid
 * may lose rows. Reference combos travel as entries of a list field, code combos as a text, an
 * index and a double under one id. Loading reads the stored values before it changes a control,
 * and combo texts are set without signals, so handlers do not react to half-loaded data.
 */
#include "persistence/uPoleMrizek.h"

#include "persistence/uPoleBunek.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unSeznamy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridVModel.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// With the map {0, 1, 3, 2} stored column 2 is grid column 3, while stored column 5 stays 5; an
// empty map leaves every column in place.
int MappedColumn(const QVector<int> &map, int stored) { return stored < map.size() ? map[stored] : stored; }

void WriteGrid(TVAIOEngine &engine, int ident, const TStringGridVModel &grid, const QVector<int> &map) {
  engine.WriteInteger(ident, grid.RowCount(), 0, -1);
  engine.WriteInteger(ident, grid.ColCount(), 1, -1);
  for (int r = 0; r < grid.RowCount(); ++r) {
    // A row opened for typing and left as it was opened is a free row.
    const bool volny = grid.NevyplnenyRadek(r);
    for (int c = 0; c < grid.ColCount(); ++c) {
      const int g = MappedColumn(map, c);
      // The map applies to the grid side only; the table is always addressed by the stored column
      // c. A free row is stored blank but still keeps its id.
      engine.WriteText(ident, volny ? QString() : grid.Cells(g, r), c, r);
      engine.WriteDouble(ident, volny ? 0.0 : grid.Values(g, r), c, r);
    }
    engine.WriteInteger(ident, grid.GetRowID(r), -1, r);
  }
}

void ReadGrid(TVAIOEngine &engine, int ident, TStringGridVModel &grid, bool setRows, const QVector<int> &map) {
  const int rows = StoredFieldCount(engine, ident, 0, 0);
  const int cols = StoredFieldCount(engine, ident, 1, 0);
  // Must come before the buffers below are sized from these counts.
  CheckStoredCells(engine, rows, cols);
  // Read whole before the grid changes, so that damage leaves it as it was.
  // The grid keeps at least one row and one column.
  const int rowCount = std::max(1, setRows || rows > grid.RowCount() ? rows : grid.RowCount());
  const int colCount = std::max(1, cols);
  TDataTabulka cells(rowCount, QVector<TDataBunka>(colCount));
  QVector<int> ids(rowCount);
  // Rows beyond the stored ones read as defaults. A grid of 5 rows with 3 stored keeps 5 unless
  // setRows is true; rows 3 and 4 then get empty texts, zeros and the ids 3 and 4.
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < colCount; ++c)
      cells[r][c] = {engine.ReadText(ident, QString(), c, r), StoredNumber(engine, ident, 0, c, r)};
    ids[r] = engine.ReadInteger(ident, r, -1, r);
  }
  // The grid gets its size first, so that the cells set below exist.
  grid.SetRowCount(rowCount);
  grid.SetColCount(colCount);
  for (int r = 0; r < rowCount; ++r) {
    for (int c = 0; c < colCount; ++c) {
      const int g = MappedColumn(map, c);
      grid.SetCells(g, r, cells[r][c].Text);
      grid.SetValues(g, r, cells[r][c].Hodnota);
    }
    grid.SetRowID(r, ids[r]);
  }
}

// A Value outside the integers stands for no reference.
int TruncatedValue(double value) {
  const double v = std::trunc(value);
  // Written as a negated range test so that NaN, for which every comparison is false, also gives
  // -1. The test precedes the cast because converting a double outside the int range is undefined.
  // 2.9 gives 2 and -4097.0 gives -4097.
  if (!(v >= double(std::numeric_limits<int>::min()) && v <= double(std::numeric_limits<int>::max())))
    return -1;
  return int(v);
}

void SetComboEntry(TComboBoxV &combo, const QString &text, int value) {
  // Value is set even when a list combo has no line with this text and so keeps its old selection.
  SetComboText(combo, text);
  combo.Value = value;
}

} // namespace

void WriteGridToTable(TVAIOEngine &Engine, int Ident, const TStringGridVModel &Grid) {
  WriteGrid(Engine, Ident, Grid, {});
}

void ReadGridFromTable(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid, bool SetRows) {
  ReadGrid(Engine, Ident, Grid, SetRows, {});
}

void SampleGridRow(TStringGridVModel &Grid) {
  const int row = Grid.FixedRows();
  if (Grid.RowCount() <= row)
    Grid.SetRowCount(row + 1);
  for (int c = 0; c < Grid.ColCount(); ++c) {
    Grid.SetCells(c, row, QStringLiteral("%1 – žluťoučký kůň").arg(c + 1));
    // Quarters are exact in binary, so 1.25, 2.25 and so on can be compared for equality after a
    // round trip.
    Grid.SetValues(c, row, c + 1.25);
  }
}

void ReadGridIfStored(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid) {
  // A default that no column count can equal tells an absent field from a stored one, even from a
  // stored 0.
  constexpr std::int32_t missing = std::numeric_limits<std::int32_t>::min();
  if (Engine.ReadInteger(Ident, missing, 1, -1) != missing)
    ReadGridFromTable(Engine, Ident, Grid, false);
}

void WriteGridColumnsToTable(TVAIOEngine &Engine, int Ident, const TStringGridVModel &Grid, const QVector<int> &Map) {
  WriteGrid(Engine, Ident, Grid, Map);
}

void ReadGridColumnsFromTable(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid, const QVector<int> &Map) {
  ReadGrid(Engine, Ident, Grid, false, Map);
}

void WriteValueCombos(TVAIOEngine &Engine, int Ident, const TComboBoxV *First, const TComboBoxV *Second,
                      const TComboBoxV *Third) {
  // A null combo adds no entry here, but ReadValueCombos still counts its place. A null before a
  // filled one would therefore shift the entries, which is why only trailing ones may be null.
  TStringList lines;
  for (const TComboBoxV *combo : {First, Second, Third})
    if (combo)
      lines.AddObject(combo->currentText(), TruncatedValue(combo->Value));
  WriteStringsToTable(Engine, Ident, lines, 0);
}

void ReadValueCombos(TVAIOEngine &Engine, int Ident, TComboBoxV *First, TComboBoxV *Second, TComboBoxV *Third) {
  // Called for its check alone: a damaged count raises here, before any combo is touched.
  StoredFieldCount(Engine, Ident, 0, 0);
  TStringList lines;
  ReadStringsFromTable(Engine, Ident, lines);
  int k = 0;
  for (TComboBoxV *combo : {First, Second, Third}) {
    if (combo && k < lines.Count())
      SetComboEntry(*combo, lines.Strings(k), lines.Objects(k));
    ++k;
  }
}

void WriteValueComboRow(TVAIOEngine &Engine, int Ident, const TComboBoxV &Combo, int N) {
  // The count never shrinks: with 1 stored, N = 2 makes it 3, while N = 0 leaves it at 1.
  if (N >= Engine.ReadInteger(Ident, 0, 0, -1))
    Engine.WriteInteger(Ident, N + 1, 0, -1);
  Engine.WriteText(Ident, Combo.currentText(), 0, N);
  Engine.WriteInteger(Ident, TruncatedValue(Combo.Value), 0, N);
}

void ReadValueComboRow(TVAIOEngine &Engine, int Ident, TComboBoxV &Combo, int N) {
  // The count is only compared here, so no stored count can do harm.
  if (N < Engine.ReadInteger(Ident, 0, 0, -1))
    SetComboEntry(Combo, Engine.ReadText(Ident, QString(), 0, N), Engine.ReadInteger(Ident, 0, 0, N));
}

double ComboSelectedCodeValue(const QComboBox &Combo) {
  const int index = Combo.currentIndex();
  if (index < 0)
    return 0;
  const int code = ComboObject(Combo, index);
  // Converted to double before the sign changes, so even the smallest int cannot overflow. An
  // object of 7 gives 7, one of -250 gives 0.25.
  return code >= 0 ? double(code) : -double(code) / 1000.0;
}

void WriteCodeValueCombo(TVAIOEngine &Engine, int Ident, const QComboBox &Combo) {
  Engine.WriteText(Ident, Combo.currentText());
  Engine.WriteInteger(Ident, Combo.currentIndex());
  Engine.WriteDouble(Ident, ComboSelectedCodeValue(Combo));
}

void ReadCodeValueCombo(TVAIOEngine &Engine, int Ident, TComboBoxV &Combo, int DefaultIndex, bool WithValue) {
  const QString text = Engine.ReadText(Ident, QString());
  const int index = Engine.ReadInteger(Ident, DefaultIndex);
  // Without WithValue the combo's present Value is taken here and put back last, so setting the
  // text and index cannot alter it.
  const double value = WithValue ? StoredNumber(Engine, Ident, 0, 0, 0) : Combo.Value;
  SetComboText(Combo, text);
  // Follows the text, so in a list the stored index decides the selection even where the text
  // matched another line.
  SetComboIndexSilently(Combo, index >= 0 && index < Combo.count() ? index : -1);
  Combo.Value = value;
}

void SetComboText(QComboBox &Combo, const QString &Text) {
  const QSignalBlocker blocker(Combo);
  if (Combo.isEditable()) {
    Combo.setEditText(Text);
    return;
  }
  // Of several lines with the same text the first is selected.
  const int index = Combo.findText(Text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0)
    Combo.setCurrentIndex(index);
}

void SetSampleColumnValues(TStringGridVModel &Grid, const TStringList &List) {
  // Three samples need 8 columns and put their ids in columns 2, 4 and 6; with any other width
  // nothing is set.
  if (Grid.ColCount() != 2 + 2 * List.Count())
    return;
  for (int k = 0; k < List.Count(); ++k)
    Grid.SetValues(2 + 2 * k, 0, List.Objects(k));
}

// Gives 1 also when no row is current (a negative row), without checking that the grid has a row
// 1.
int TableEditorsRow(const TStringGridVModel &Grid) { return Grid.Row() < 1 ? 1 : Grid.Row(); }
