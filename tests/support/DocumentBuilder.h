#pragma once
// Builds working files for tests: tables of entries by ident, column, row and
// type, written through the engine itself.

#include "storage/engine/unVAIOEngine.h"

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

struct TTestEntry {
  int Ident;
  int Col;
  int Row;
  std::variant<std::int32_t, double, QByteArray> Value;
};

class TTableBuilder {
public:
  TTableBuilder(TVAIOEngine &engine, int tag) : FEngine(engine), FTag(tag) {}
  TTableBuilder &Int(int ident, std::int32_t value, int col = 0, int row = 0);
  TTableBuilder &Bool(int ident, bool value, int col = 0, int row = 0);
  TTableBuilder &Double(int ident, double value, int col = 0, int row = 0);
  // Raw 8-bit bytes.
  TTableBuilder &String(int ident, const QByteArray &value, int col = 0, int row = 0);
  // A text stored in code page 1250.
  TTableBuilder &Text(int ident, const QString &value, int col = 0, int row = 0);
  // A list under Ident: its row count at (0, -1), one value per row in column 0.
  TTableBuilder &IntList(int ident, const std::vector<std::int32_t> &rows);

  // Creates the table, writes the entries in order and writes the table;
  // returns its position. Id() is its id afterwards.
  int Write();
  int Id() const { return FId; }
  const std::vector<TTestEntry> &Entries() const { return FEntries; }

private:
  TVAIOEngine &FEngine;
  int FTag;
  int FId = -1;
  std::vector<TTestEntry> FEntries;
};

class TDocumentBuilder {
public:
  // Points Engine at FileName in the test program folder and creates the file.
  TDocumentBuilder(TVAIOEngine &engine, const QString &fileName);
  TTableBuilder Table(int tag) { return TTableBuilder(FEngine, tag); }
  TVAIOEngine &Engine() { return FEngine; }

private:
  TVAIOEngine &FEngine;
};
