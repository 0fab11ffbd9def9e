#include "tests/support/DocumentBuilder.h"

#include "storage/engine/unCodePage.h"
#include "tests/support/TestProgramFolder.h"

TTableBuilder &TTableBuilder::Int(int ident, std::int32_t value, int col, int row) {
  FEntries.push_back({ident, col, row, value});
  return *this;
}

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
  Int(ident, std::int32_t(rows.size()), 0, -1);
  for (size_t r = 0; r < rows.size(); ++r)
    Int(ident, rows[r], 0, int(r));
  return *this;
}

int TTableBuilder::Write() {
  int position = 0;
  FEngine.CreateTable(position, FId, FTag);
  for (const TTestEntry &e : FEntries) {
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
  FEngine.SetTempFileName(TestPath(fileName));
  FEngine.CreateFile();
}
