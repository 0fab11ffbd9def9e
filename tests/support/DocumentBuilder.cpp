/*
 * Collects typed entries in memory and sends them to the storage engine in one go. The builder
 * methods only append to the entry list and return the builder, so calls can be chained; the
 * composite ones break a control down into integers, doubles and strings. Nothing reaches the
 * engine before Write, which creates the table and replays the entries in their order.
 * TDocumentBuilder has to create the file first.
 */
#include "tests/support/DocumentBuilder.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "tests/support/TestProgramFolder.h"

#include <algorithm>
#include <utility>

TTableBuilder &TTableBuilder::Int(int ident, std::int32_t value, int col, int row) {
  FEntries.push_back({ident, col, row, value});
  return *this;
}

// There is no boolean entry type; the flag is stored as the integer 1 or 0.
TTableBuilder &TTableBuilder::Bool(int ident, bool value, int col, int row) {
  return Int(ident, value ? 1 : 0, col, row);
}

TTableBuilder &TTableBuilder::Double(int ident, double value, int col, int row) {
  FEntries.push_back({ident, col, row, value});
  return *this;
}

TTableBuilder &TTableBuilder::String(int ident, const QByteArray &value, int col, int row) {
  FEntries.push_back({ident, col, row, value});
  return *this;
}

TTableBuilder &TTableBuilder::Text(int ident, const QString &value, int col, int row) {
  return String(ident, ToCp1250(value), col, row);
}

TTableBuilder &TTableBuilder::IntList(int ident, const std::vector<std::int32_t> &rows) {
  // Row -1 holds the count, so an empty list still leaves one entry, the count 0.
  Int(ident, std::int32_t(rows.size()), 0, -1);
  for (size_t r = 0; r < rows.size(); ++r)
    Int(ident, rows[r], 0, int(r));
  return *this;
}

// Both entries share ident, column and row and differ only in type.
TTableBuilder &TTableBuilder::Number(int ident, const TTestNumber &value) {
  return Text(ident, value.Text).Double(ident, value.Value);
}

TTableBuilder &TTableBuilder::Choice(int ident, const TTestChoice &value) {
  return Text(ident, value.Text).Int(ident, value.Index);
}

TTableBuilder &TTableBuilder::CodeChoice(int ident, const TTestChoice &value, double code) {
  return Choice(ident, value).Double(ident, code);
}

// The widest row sets the column count. A grid of one empty row stores the counts 1 and 0 and the
// row id, but no cell.
TTableBuilder &TTableBuilder::Grid(int ident, const TTestGrid &grid) {
  size_t cols = 0;
  for (const auto &row : grid)
    cols = std::max(cols, row.size());
  Int(ident, std::int32_t(grid.size()), 0, -1).Int(ident, std::int32_t(cols), 1, -1);
  for (size_t r = 0; r < grid.size(); ++r) {
    for (size_t c = 0; c < cols; ++c) {
      // Shorter rows are filled up with an empty text and 0, so every row has the same number of
      // cells.
      const TTestCell cell = c < grid[r].size() ? grid[r][c] : TTestCell();
      Text(ident, cell.Text, int(c), int(r)).Double(ident, cell.Value, int(c), int(r));
    }
    Int(ident, std::int32_t(r), -1, int(r));
  }
  return *this;
}

TTableBuilder &TTableBuilder::ValueComboRow(int ident, const QString &text, std::int32_t value, int n) {
  return Int(ident, n + 1, 0, -1).Text(ident, text, 0, n).Int(ident, value, 0, n);
}

TTableBuilder &TTableBuilder::ComparisonTable(int ident, const TTestComparisonTable &table) {
  Int(ident, table.TableId, -1, -1).Int(ident, std::int32_t(table.Rows.size()), 0, -1).Int(ident, 2, 1, -1);
  for (size_t r = 0; r < table.Rows.size(); ++r) {
    const TTestComparisonRow &row = table.Rows[r];
    Text(ident, row.Band.Text, 0, int(r)).Int(ident, row.Band.Index, 0, int(r));
    Text(ident, row.Value.Text, 1, int(r)).Double(ident, row.Value.Value, 1, int(r));
    Text(ident, row.Comment, 2, int(r));
  }
  return *this;
}

TTableBuilder &TTableBuilder::Description(int textIdent, int photoIdent, const QString &text) {
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
  for (const char byte : ToCp1250(text)) {
    // char may be signed, and then a byte such as 0xE1 would be negative and miss the test for
    // 0x80.
    const auto b = quint8(byte);
    if (byte == '\\' || byte == '{' || byte == '}')
      rtf += '\\';
    // Bytes outside ASCII become hex escapes: á is 0xE1 in code page 1250 and is written as \'e1.
    if (b >= 0x80)
      rtf += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
    else
      rtf += byte;
  }
  rtf += "\\par }";
  QByteArray packed;
  CompressText(rtf, packed);
  return Int(photoIdent, 0).String(textIdent, packed);
}

int TTableBuilder::Write() {
  int position = 0;
  FEngine.CreateTable(position, FId, FTag);
  for (const TTestEntry &e : FEntries) {
    // The type held by the variant selects the engine call; what is neither integer nor double is
    // a byte string.
    if (const auto *i = std::get_if<std::int32_t>(&e.Value))
      FEngine.WriteInteger(e.Ident, *i, e.Col, e.Row);
    else if (const auto *d = std::get_if<double>(&e.Value))
      FEngine.WriteDouble(e.Ident, *d, e.Col, e.Row);
    else
      FEngine.WriteString(e.Ident, std::get<QByteArray>(e.Value), e.Col, e.Row);
  }
  FEngine.WriteTable(position);
  return position;
}

TDocumentBuilder::TDocumentBuilder(TVAIOEngine &engine, const QString &fileName) : FEngine(engine) {
  // The name is set first, so that CreateFile makes the file in the test program folder.
  FEngine.SetTempFileName(TestPath(fileName));
  FEngine.CreateFile();
}

QByteArray StoredTableBytes(TVAIOEngine &Engine, int Position) {
  int id = 0;
  int next = 0;
  Engine.OpenTable(Position, id, next);
  const TTable &table = std::as_const(Engine).Table();
  // This constructor copies the bytes, so the result stays valid when the engine opens another
  // table.
  return QByteArray(reinterpret_cast<const char *>(table.data()), Engine.TableSize());
}
