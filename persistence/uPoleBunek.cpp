/*
 * Stores and loads cell grids, single note columns and integer pairs as engine entries under one
 * ident. Row -1 holds the counts, rows in column 0 and columns in column 1. Readers check these
 * counts before sizing anything, then fill a local container and move it out last, so a throw
 * leaves the caller's data as it was.
 */
#include "persistence/uPoleBunek.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The smallest entry a table holds (an integer); every counted row has one.
constexpr int kSmallestEntry = kEntryHeaderSize + 4;

[[noreturn]] void Damaged() { throw EVAIOEngineError(DamagedFileMessage()); }

const QByteArray &EndMark() {
  static const QByteArray mark(1, '\0');
  return mark;
}

} // namespace

// Bounds a count by how many smallest entries fit the table size; dividing the size avoids an
// overflowing multiplication.
int CheckedCount(TVAIOEngine &Engine, int Count) {
  if (Count < 0 || Count > Engine.TableSize() / kSmallestEntry)
    Damaged();
  return Count;
}

int StoredFieldCount(TVAIOEngine &Engine, int Ident, int Col, int Def) {
  return CheckedCount(Engine, Engine.ReadInteger(Ident, Def, Col, -1));
}

double StoredNumber(TVAIOEngine &Engine, int Ident, double Def, int Col, int Row) {
  const double value = Engine.ReadDouble(Ident, Def, Col, Row);
  if (!std::isfinite(value))
    Damaged();
  return value;
}

void ReadTableCells(TVAIOEngine &Engine, int Ident, TDataTabulka &Cells) {
  const int cols = StoredFieldCount(Engine, Ident, 1, 0);
  const int rows = StoredFieldCount(Engine, Ident, 0, 0);
  // Each count can pass alone, yet 100 rows by 100 columns is 10,000 cells, so both are passed
  // together before allocation.
  CheckStoredCells(Engine, rows, cols);
  TDataTabulka cells(rows, QVector<TDataBunka>(cols));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      cells[r][c].Text = Engine.ReadText(Ident, QString(), c, r);
      cells[r][c].Hodnota = StoredNumber(Engine, Ident, 0, c, r);
    }
  Cells = std::move(cells);
}

// Counts only grow, since other columns may share the ident. Writing 5 notes and then 2 keeps the
// row count at 5 and puts the end mark in row 2.
void WriteCellColumn(TVAIOEngine &Engine, int Ident, int Col, const TPolePoznamky &Notes) {
  const int n = int(Notes.size());
  if (Engine.ReadInteger(Ident, -1, 0, -1) < n)
    Engine.WriteInteger(Ident, n, 0, -1);
  if (Engine.ReadInteger(Ident, -1, 1, -1) <= Col)
    Engine.WriteInteger(Ident, Col + 1, 1, -1);
  for (int i = 0; i < n; ++i) {
    Engine.WriteText(Ident, Notes[i].Text, Col, i);
    Engine.WriteDouble(Ident, Notes[i].Hodnota, Col, i);
    Engine.WriteInteger(Ident, i, -1, i);
  }
  Engine.WriteString(Ident, EndMark(), Col, n);
}

void ReadCellColumn(TVAIOEngine &Engine, int Ident, int Col, TPolePoznamky &Notes) {
  // The end mark lies at most at the row count, which is never lowered.
  const int stored = StoredFieldCount(Engine, Ident, 0, 0);
  int end = -1;
  // The bound is inclusive: 3 notes with a row count of 3 have their mark in row 3.
  for (int r = 0; r <= stored && end < 0; ++r)
    if (Engine.ReadString(Ident, QByteArray(), Col, r) == EndMark())
      end = r;
  if (end < 0) {
    // Every written note has its number; a column with one and no end mark was cut off.
    if (!std::isnan(Engine.ReadDouble(Ident, std::numeric_limits<double>::quiet_NaN(), Col, 0)))
      Damaged();
    end = 0;
  }
  // The caller's size decides the length; notes past the end mark stay default-constructed.
  TPolePoznamky notes(Notes.size());
  for (int i = 0; i < std::min(end, int(notes.size())); ++i) {
    notes[i].Text = Engine.ReadText(Ident, QString(), Col, i);
    notes[i].Hodnota = StoredNumber(Engine, Ident, 0, Col, i);
  }
  Notes = std::move(notes);
}

void WriteIntegerPairs(TVAIOEngine &Engine, int Ident, const TOddilyZUJ &Pairs) {
  Engine.WriteInteger(Ident, int(Pairs.size()), 0, -1);
  Engine.WriteInteger(Ident, 2, 1, -1);
  for (int k = 0; k < Pairs.size(); ++k) {
    Engine.WriteInteger(Ident, Pairs[k].IDOddilu, 0, k);
    Engine.WriteInteger(Ident, Pairs[k].ZUJ, 1, k);
  }
}

// A missing count gives an empty list, a missing field -1.
void ReadIntegerPairs(TVAIOEngine &Engine, int Ident, TOddilyZUJ &Pairs) {
  TOddilyZUJ pairs(StoredFieldCount(Engine, Ident, 0, 0));
  for (int k = 0; k < pairs.size(); ++k) {
    pairs[k].IDOddilu = Engine.ReadInteger(Ident, -1, 0, k);
    pairs[k].ZUJ = Engine.ReadInteger(Ident, -1, 1, k);
  }
  Pairs = std::move(pairs);
}
