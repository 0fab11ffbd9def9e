/*
 * Keeps a grid's rows as texts, colours, flags and ids beside a fixed-size table of numbers, and
 * decides which cell may become current. Moves asked for through SetCol, SetRow, FocusCell or
 * FindFreeCell reach MoveCurrent, which asks SelectCell; that one consults the Protect list and
 * may restart the same path towards a free cell. InsertRow, DeleteRow and MoveRow shift the
 * numbers together with the texts and let the current cell follow its row while that row exists.
 * SaveText and FChange track edits: Enter resets them, moves and Exit record a difference.
 */
#include "ui/controls/uStringGridVModel.h"

#include "storage/engine/unErrors.h"

#include <algorithm>
#include <limits>

namespace {

// Delphi's Trim: characters up to the blank go at both ends, nothing else.
QString DelphiTrim(const QString &text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  // Control characters and tabs go as well, but a no-break space stays. For a text of blanks only,
  // first meets last and the result is empty.
  while (first < last && text[first].unicode() <= ' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= ' ')
    --last;
  return text.mid(first, last - first);
}

// StrToInt as the platform reads it: leading blanks, a sign, decimal digits or $hex.
bool StrToInt(const QString &text, int &value) {
  // On failure value keeps what the caller put there, so a default set before the call survives.
  // Blanks are skipped only in front; one behind the digits makes the text invalid.
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ')
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+'))
    negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  const QString digits = text.mid(i);
  if (digits.isEmpty())
    return false;
  // toLongLong accepts a sign and surrounding blanks of its own, so the characters are checked
  // first: "--5" or "5 " must fail. The test against 127 keeps out the digits of other scripts,
  // which isDigit accepts.
  for (QChar ch : digits)
    if (!(ch.isDigit() || (base == 16 && QStringLiteral("abcdefABCDEF").contains(ch))) || ch.unicode() > 127)
      return false;
  bool ok = false;
  // Parsing in 64 bits lets the sign be applied before the range check: "-2147483648" passes,
  // while "2147483648" is refused.
  const qlonglong magnitude = digits.toLongLong(&ok, base);
  const qlonglong result = negative ? -magnitude : magnitude;
  if (!ok || result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(result);
  return true;
}

// One part of a Protect entry as the range [a, b]; `whole` closes an open end.
bool ParseProtectRange(const QString &part, int whole, int &a, int &b) {
  // With whole = 5 an empty part gives 0..5, "3" gives 3..3, ":3" gives 0..3 and "3:" gives 3..5.
  // A false result may leave a and b half set, so the caller must drop the entry.
  if (part.isEmpty()) {
    a = 0;
    b = whole;
    return true;
  }
  const qsizetype colon = part.indexOf(':');
  if (colon < 0) {
    if (!StrToInt(part, a))
      return false;
    b = a;
    return true;
  }
  const QString before = part.left(colon);
  const QString after = part.mid(colon + 1);
  a = 0;
  if (!before.isEmpty() && !StrToInt(before, a))
    return false;
  b = whole;
  return after.isEmpty() || StrToInt(after, b);
}

// The item windows were drawn with the Windows 7 system colours.
QColor SystemColor(TColor color) {
  // The low byte is the index of the system colour: 0x8000000D gives 13, the highlight blue.
  switch (color & 0xFF) {
  case 5:  // clWindow
  case 14: // clHighlightText
    return QColor(0xFF, 0xFF, 0xFF);
  case 8:  // clWindowText
  case 7:  // clMenuText
  case 18: // clBtnText
    return QColor(0, 0, 0);
  case 13: // clHighlight
    return QColor(0x33, 0x99, 0xFF);
  case 16: // clBtnShadow
    return QColor(0xA0, 0xA0, 0xA0);
  case 17: // clGrayText
    return QColor(0x6D, 0x6D, 0x6D);
  case 20: // clBtnHighlight
    return QColor(0xFF, 0xFF, 0xFF);
  case 24: // clInfoBk
    return QColor(0xFF, 0xFF, 0xE1);
  default: // clBtnFace and the rest of the face colours
    return QColor(0xF0, 0xF0, 0xF0);
  }
}

} // namespace

// The default colour becomes an invalid QColor, so callers can tell it from black. It is tested
// before the top bit, which marks a system colour. Otherwise red is the lowest byte: 0x0000FFFF
// gives red 255, green 255, blue 0, which is yellow.
QColor GridColorToQColor(TColor color) {
  if (color == kGridColorDefault)
    return QColor();
  if (color & 0x80000000u)
    return SystemColor(color);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The number table gets its full ValueCols x ValueRows size here and does not follow the size of
// the grid.
TStringGridVModel::TStringGridVModel(QObject *parent)
    : QAbstractTableModel(parent), FValues(static_cast<std::size_t>(ValueCols) * ValueRows, 0.0) {
  Sender = this;
  // The platform grid starts with 5 x 5 cells, one fixed row and column.
  SetColCount(5);
  SetRowCount(5);
}

bool TStringGridVModel::ValidCell(int col, int row) const {
  return col >= 0 && col < FColCount && row >= 0 && row < RowCount();
}

// One above the largest id in use, so a new row never shares an id with a present one. Without
// rows, or with negative ids only, it is 0.
int TStringGridVModel::NextRowId() const {
  int largest = -1;
  for (const TRow &r : FRows)
    largest = std::max(largest, r.Id);
  return largest < 0 ? 0 : largest + 1;
}

TStringGridVModel::TRow TStringGridVModel::NewRow(int id) const {
  TRow row;
  row.Id = id;
  row.Cells.resize(static_cast<std::size_t>(FColCount));
  return row;
}

// At least one column remains. Texts of the columns cut off are lost, while the number table is
// not touched.
void TStringGridVModel::SetColCount(int value) {
  value = std::max(value, 1);
  const int old = FColCount;
  if (value == old)
    return;
  if (value > old)
    beginInsertColumns(QModelIndex(), old, value - 1);
  else
    beginRemoveColumns(QModelIndex(), value, old - 1);
  FColCount = value;
  for (TRow &r : FRows)
    r.Cells.resize(static_cast<std::size_t>(value));
  FOdsazeni.resize(static_cast<std::size_t>(value), 0);
  // Leaves at least one column that is not fixed; the clamp of FCol below needs its lower bound
  // not to exceed value - 1.
  if (FFixedCols >= value)
    FFixedCols = value - 1;
  if (value > old)
    endInsertColumns();
  else
    endRemoveColumns();
  // Comes before CurrentCellChanged, so that listeners know the new columns when they deal with
  // the new position.
  Q_EMIT ColumnsChanged();
  const int oldCol = FCol;
  // The position is corrected directly, not through MoveCurrent, so neither OnSelectCell nor
  // OnClick runs.
  FCol = std::clamp(FCol, FFixedCols, value - 1);
  if (FCol != oldCol)
    Q_EMIT CurrentCellChanged(oldCol, FRow);
}

void TStringGridVModel::SetRowCount(int value) {
  value = std::max(value, 1);
  const int old = RowCount();
  if (value == old)
    return;
  // The id is searched for once and then counted up, which spares a pass over all rows for each
  // row added.
  int next = NextRowId();
  if (value > old) {
    beginInsertRows(QModelIndex(), old, value - 1);
    while (RowCount() < value)
      FRows.push_back(NewRow(next++));
    endInsertRows();
  } else {
    beginRemoveRows(QModelIndex(), value, old - 1);
    FRows.resize(static_cast<std::size_t>(value));
    endRemoveRows();
  }
  const int oldRow = FRow;
  FRow = std::min(FRow, value - 1);
  // The current row is kept below the fixed rows whenever there is such a row; a grid of fixed
  // rows only leaves it on the last one at most.
  if (value > FixedRows())
    FRow = std::max(FRow, FixedRows());
  if (FRow != oldRow)
    Q_EMIT CurrentCellChanged(FCol, oldRow);
}

void TStringGridVModel::SetFixedCols(int value) {
  value = std::clamp(value, 0, FColCount - 1);
  if (value == FFixedCols)
    return;
  FFixedCols = value;
  // The flags of the cells depend on FFixedCols, so the whole grid is announced as changed.
  if (RowCount() > 0)
    Q_EMIT dataChanged(index(0, 0), index(RowCount() - 1, FColCount - 1));
  const int oldCol = FCol;
  FCol = std::max(FCol, value);
  if (FCol != oldCol)
    Q_EMIT CurrentCellChanged(oldCol, FRow);
}

QString TStringGridVModel::Cells(int col, int row) const {
  return ValidCell(col, row) ? FRows[row].Cells[col].Text : QString();
}

void TStringGridVModel::SetCells(int col, int row, const QString &text) {
  // An unchanged text sends no signal, so writing the same text again causes no refresh.
  if (!ValidCell(col, row) || FRows[row].Cells[col].Text == text)
    return;
  FRows[row].Cells[col].Text = text;
  const QModelIndex cell = index(row, col);
  Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
}

double TStringGridVModel::Values(int col, int row) const {
  // The limits are those of the number table, not of the grid: a number may be stored for a cell
  // the grid does not have at the moment.
  if (col < 0 || col >= ValueCols || row < 0 || row >= ValueRows)
    return 0.0;
  // Numbers lie column by column, so the rows of one column are neighbours. RemapValueRows relies
  // on this layout.
  return FValues[static_cast<std::size_t>(col) * ValueRows + row];
}

void TStringGridVModel::SetValues(int col, int row, double value) {
  if (col < 0 || col >= ValueCols || row < 0 || row >= ValueRows)
    return;
  FValues[static_cast<std::size_t>(col) * ValueRows + row] = value;
}

int TStringGridVModel::GetRowID(int row) const { return row >= 0 && row < RowCount() ? FRows[row].Id : 0; }

void TStringGridVModel::SetRowID(int row, int id) {
  if (row >= 0 && row < RowCount())
    FRows[row].Id = id;
}

TColor TStringGridVModel::GetBarvaPisma(int col, int row) const {
  return ValidCell(col, row) ? FRows[row].Cells[col].BarvaPisma : kGridColorDefault;
}

void TStringGridVModel::SetBarvaPisma(int col, int row, TColor value) {
  if (!ValidCell(col, row) || FRows[row].Cells[col].BarvaPisma == value)
    return;
  FRows[row].Cells[col].BarvaPisma = value;
  EmitCellChanged(col, row);
}

TColor TStringGridVModel::GetBarvaPozadi(int col, int row) const {
  return ValidCell(col, row) ? FRows[row].Cells[col].BarvaPozadi : kGridColorDefault;
}

void TStringGridVModel::SetBarvaPozadi(int col, int row, TColor value) {
  if (!ValidCell(col, row) || FRows[row].Cells[col].BarvaPozadi == value)
    return;
  FRows[row].Cells[col].BarvaPozadi = value;
  EmitCellChanged(col, row);
}

bool TStringGridVModel::GetZobrazovat(int col, int row) const {
  return ValidCell(col, row) ? FRows[row].Cells[col].Zobrazovat : true;
}

void TStringGridVModel::SetZobrazovat(int col, int row, bool value) {
  if (!ValidCell(col, row) || FRows[row].Cells[col].Zobrazovat == value)
    return;
  FRows[row].Cells[col].Zobrazovat = value;
  EmitCellChanged(col, row);
}

int TStringGridVModel::GetOdsazeni(int col) const {
  return col >= 0 && col < FColCount ? FOdsazeni[static_cast<std::size_t>(col)] : 0;
}

void TStringGridVModel::SetOdsazeni(int col, int value) {
  if (col >= 0 && col < FColCount)
    FOdsazeni[static_cast<std::size_t>(col)] = value;
}

// Also used for Zobrazovat, which has no role of its own in data(); CellNeedsRepaint asks for the
// painting explicitly.
void TStringGridVModel::EmitCellChanged(int col, int row) {
  const QModelIndex cell = index(row, col);
  Q_EMIT dataChanged(cell, cell, {Qt::ForegroundRole, Qt::BackgroundRole});
  Q_EMIT CellNeedsRepaint(col, row);
}

// oldRowOf gets a new row index and returns the old row its number comes from. A result outside
// the table, such as -1, gives 0.0.
void TStringGridVModel::RemapValueRows(const std::function<int(int)> &oldRowOf) {
  std::vector<double> column(ValueRows);
  for (int c = 0; c < ValueCols; ++c) {
    double *values = FValues.data() + static_cast<std::size_t>(c) * ValueRows;
    // The column is copied first, because writing in place would overwrite numbers that later rows
    // still have to read.
    std::copy(values, values + ValueRows, column.begin());
    for (int r = 0; r < ValueRows; ++r) {
      const int from = oldRowOf(r);
      values[r] = from >= 0 && from < ValueRows ? column[from] : 0.0;
    }
  }
}

// A row equal to RowCount() appends. The current cell stays on its old row, whose index grows by
// one, and the signal carries the index before the shift.
void TStringGridVModel::InsertRow(int row) {
  if (row < 0 || row > RowCount())
    return;
  const int id = NextRowId();
  beginInsertRows(QModelIndex(), row, row);
  FRows.insert(FRows.begin() + row, NewRow(id));
  // Inserting at 2: new row 2 gets -1 and so 0.0, new row 3 takes old row 2. The number in the
  // last row of the table drops out.
  RemapValueRows([row](int r) { return r < row ? r : r == row ? -1 : r - 1; });
  endInsertRows();
  if (FRow >= row) {
    ++FRow;
    Q_EMIT CurrentCellChanged(FCol, FRow - 1);
  }
}

// The last remaining row is never deleted.
void TStringGridVModel::DeleteRow(int row) {
  if (row < 0 || row >= RowCount() || RowCount() <= 1)
    return;
  beginRemoveRows(QModelIndex(), row, row);
  FRows.erase(FRows.begin() + row);
  // Deleting row 2: new row 2 takes old row 3, and so on; the last row of the table reads past its
  // end and becomes 0.0.
  RemapValueRows([row](int r) { return r < row ? r : r + 1; });
  endRemoveRows();
  const int oldRow = FRow;
  if (FRow > row)
    --FRow;
  FRow = std::min(FRow, RowCount() - 1);
  if (RowCount() > FixedRows())
    FRow = std::max(FRow, FixedRows());
  // The current cell is another row now even when its index stayed.
  if (FRow != oldRow || oldRow == row)
    Q_EMIT CurrentCellChanged(FCol, oldRow);
}

void TStringGridVModel::MoveRow(int from, int to) {
  if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to)
    return;
  // Qt wants the row before which the moved one lands, counted before the move. Moving 1 to 3
  // therefore passes 4, moving 3 to 1 passes 1.
  beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
  TRow moved = std::move(FRows[from]);
  FRows.erase(FRows.begin() + from);
  // The row is already taken out here, so to is its final index in both directions.
  FRows.insert(FRows.begin() + to, std::move(moved));
  // Moving 1 to 3: new row 3 takes old 1, new 1 takes old 2 and new 2 takes old 3. Moving 3 to 1:
  // new row 1 takes old 3, new 2 takes old 1 and new 3 takes old 2.
  RemapValueRows([from, to](int r) {
    if (r == to)
      return from;
    if (from < to && r >= from && r < to)
      return r + 1;
    if (from > to && r > to && r <= from)
      return r - 1;
    return r;
  });
  endMoveRows();
  const int oldRow = FRow;
  // The current cell follows its row by the same shift: when row 1 moves to 3, a current row 2
  // becomes 1.
  if (FRow == from)
    FRow = to;
  else if (from < to && FRow > from && FRow <= to)
    --FRow;
  else if (from > to && FRow >= to && FRow < from)
    ++FRow;
  if (FRow != oldRow)
    Q_EMIT CurrentCellChanged(FCol, oldRow);
}

void TStringGridVModel::SetProtect(const QStringList &lines) {
  FProtect = lines;
  if (RowCount() > 0)
    Q_EMIT dataChanged(index(0, 0), index(RowCount() - 1, FColCount - 1));
}

// An entry is "columns,rows", each part a number or a range: "2,3:5" covers column 2 in rows 3 to
// 5 and "2," the whole column 2. Without a comma it names rows in all columns, so an empty line
// covers the whole grid. Entries that do not parse are skipped. The indices are fixed positions
// and do not follow inserted or moved rows.
bool TStringGridVModel::ProtectedCell(int col, int row) const {
  for (const QString &line : FProtect) {
    QString entry = line;
    entry.remove(QLatin1Char(' '));
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    const QString colPart = comma < 0 ? QString() : entry.left(comma);
    const QString rowPart = comma < 0 ? entry : entry.mid(comma + 1, 255);
    int colFrom, colTo, rowFrom, rowTo;
    if (!ParseProtectRange(colPart, FColCount, colFrom, colTo) ||
        !ParseProtectRange(rowPart, RowCount(), rowFrom, rowTo))
      continue;
    if (colFrom <= col && col <= colTo && rowFrom <= row && row <= rowTo)
      return true;
  }
  return false;
}

// The limit comes from the line with the index of the current column; a column without a line
// gives 0. Any line that is not a number raises the exception, an empty one included, so callers
// must be ready for it.
int TStringGridVModel::GetEditLimit() const {
  if (FMaxLengths.size() <= FCol)
    return 0;
  const QString &line = FMaxLengths[FCol];
  int limit = 0;
  if (!StrToInt(line, limit))
    throw Exception(QStringLiteral("'%1' není platné celé číslo").arg(line));
  return limit;
}

void TStringGridVModel::SetCol(int value) {
  if (value != FCol)
    FocusCell(value, FRow);
}

void TStringGridVModel::SetRow(int value) {
  if (value != FRow)
    FocusCell(FCol, value);
}

void TStringGridVModel::FocusCell(int col, int row) { MoveCurrent(col, row); }

// Fixed cells and positions outside the grid are ignored without a signal.
void TStringGridVModel::MoveCurrent(int col, int row) {
  if (col < FFixedCols || col >= FColCount || row < FixedRows() || row >= RowCount())
    return;
  if (col == FCol && row == FRow)
    return;
  // SelectCell may already have moved the current cell elsewhere through a nested call; it then
  // returns false, and the refused target must not overwrite that position.
  if (!SelectCell(col, row))
    return;
  const int oldCol = FCol;
  const int oldRow = FRow;
  FCol = col;
  FRow = row;
  // Listeners learn of the new position before OnClick runs, so the window's handler finds them up
  // to date.
  Q_EMIT CurrentCellChanged(oldCol, oldRow);
  if (OnClick)
    OnClick(Sender);
}

// Returns whether the cell may become current, but also acts: for a protected target it looks for
// a substitute and moves there itself. FCol and FRow still hold the cell being left, since
// MoveCurrent sets them only after a true result.
bool TStringGridVModel::SelectCell(int col, int row) {
  const bool selectable = !ProtectedCell(col, row);
  // Sideways move: the search goes on from the target in the same direction. From column 1 to a
  // protected 2, the first free cell among 3, 4 and so on is taken; if there is none, the current
  // cell stays.
  if (!selectable && row == FRow) {
    if (col < FCol) {
      for (int c = col; c >= FFixedCols; --c)
        if (!ProtectedCell(c, FRow)) {
          SetCol(c);
          break;
        }
    } else {
      for (int c = col; c < FColCount; ++c)
        if (!ProtectedCell(c, FRow)) {
          SetCol(c);
          break;
        }
    }
  }
  // Vertical move: rows from the target onwards are tried in the same column first. When none is
  // free, an upward move goes on in the columns to the right and a downward one in those to the
  // left, each again starting at the target row.
  if (!selectable && FCol == col) {
    const bool up = row < FRow;
    const int first = FCol;
    for (int c = first; up ? c < FColCount : c >= 1; up ? ++c : --c) {
      for (int r = row; up ? r >= 1 : r < RowCount(); up ? --r : ++r)
        if (!ProtectedCell(c, r)) {
          FocusCell(c, r);
          return false;
        }
    }
  }
  if (!selectable)
    return false;
  // A protected current cell can be left without asking OnSelectCell, so FindFreeCell cannot be
  // refused there. SaveText and FChange stay as they are.
  if (ProtectedCell(FCol, FRow))
    return true;
  bool canSelect = true;
  if (OnSelectCell && SelectCellOff == 0)
    OnSelectCell(Sender, col, row, canSelect);
  if (canSelect) {
    // Must come before SaveText is replaced, as it compares the cell being left with its text on
    // arrival. Blanks at the ends do not count: "12 " against "12" is no change.
    if (DelphiTrim(SaveText) != DelphiTrim(Cells(FCol, FRow)))
      FChange = true;
    SaveText = Cells(col, row);
    // Both the row being left and the new one are repainted.
    Q_EMIT RowNeedsRepaint(FRow);
    Q_EMIT RowNeedsRepaint(row);
  }
  return canSelect;
}

// The search starts at the current cell, runs to the right and continues on the next row at the
// first column that is not fixed. It does not return to the rows above; without a free cell
// nothing moves.
void TStringGridVModel::FindFreeCell() {
  int c = FCol;
  int r = FRow;
  while (r < RowCount()) {
    if (!ProtectedCell(c, r)) {
      if (c != FCol || r != FRow)
        FocusCell(c, r);
      return;
    }
    if (++c >= FColCount) {
      c = FFixedCols;
      ++r;
    }
  }
}

// True once an edited cell has been left, or while the current cell differs from its text on
// arrival. FChange holds until Enter or its setter clears it.
bool TStringGridVModel::Change() const { return DelphiTrim(Cells(FCol, FRow)) != DelphiTrim(SaveText) || FChange; }

void TStringGridVModel::Enter() {
  FChange = false;
  SaveText = Cells(FCol, FRow);
}

// Records the edit of the current cell in FChange, as no move to another cell does so when the
// focus leaves the grid.
void TStringGridVModel::Exit() { FChange = DelphiTrim(SaveText) != DelphiTrim(Cells(FCol, FRow)) || FChange; }

// Cells have no children, and Qt expects a table model to report 0 for a valid parent.
int TStringGridVModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : RowCount(); }

int TStringGridVModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : FColCount; }

QVariant TStringGridVModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || !ValidCell(index.column(), index.row()))
    return QVariant();
  const TCell &cell = FRows[index.row()].Cells[index.column()];
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return cell.Text;
  // The number belonging to the cell, next to its text under the display role.
  case Qt::UserRole:
    return Values(index.column(), index.row());
  case Qt::ForegroundRole:
    // An empty QVariant for a default colour leaves the choice to whoever paints the cell.
    return cell.BarvaPisma == kGridColorDefault ? QVariant() : QVariant(GridColorToQColor(cell.BarvaPisma));
  case Qt::BackgroundRole:
    return cell.BarvaPozadi == kGridColorDefault ? QVariant() : QVariant(GridColorToQColor(cell.BarvaPozadi));
  default:
    return QVariant();
  }
}

Qt::ItemFlags TStringGridVModel::flags(const QModelIndex &index) const {
  if (!index.isValid())
    return Qt::NoItemFlags;
  // Fixed and protected cells stay enabled, so they are not shown as disabled, but can be neither
  // selected nor edited.
  if (index.row() < FixedRows() || index.column() < FFixedCols || ProtectedCell(index.column(), index.row()))
    return Qt::ItemIsEnabled;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Takes a copy of the texts and numbers of the row as its starting state, for NevyplnenyRadek to
// compare with. Only the index is remembered, and inserting, deleting or moving rows does not
// adjust it.
void TStringGridVModel::OznacVychoziRadek(int row) {
  FVychoziRadek = row;
  FVychoziTexty.clear();
  FVychoziHodnoty.clear();
  for (int c = 0; c < FColCount; ++c) {
    FVychoziTexty.append(Cells(c, row));
    FVychoziHodnoty.push_back(Values(c, row));
  }
}

// True only for the marked row while each text and number equals the copy. The comparison is
// exact, so even an added blank makes it false.
bool TStringGridVModel::NevyplnenyRadek(int row) const {
  // The size check also protects the loop below: after a change of the column count the copies no
  // longer match the columns.
  if (row != FVychoziRadek || row < FixedRows() || row >= RowCount() || FVychoziTexty.size() != FColCount)
    return false;
  for (int c = 0; c < FColCount; ++c)
    if (Cells(c, row) != FVychoziTexty[c] || Values(c, row) != FVychoziHodnoty[std::size_t(c)])
      return false;
  return true;
}
