#pragma once
// Builds working files for tests: tables of entries by ident, column, row and
// type, written through the engine itself.

#include "storage/engine/unVAIOEngine.h"

#include <QByteArray>
#include <QString>
#include <variant>
#include <vector>

// A numeric edit of an item window: its text and its value.
struct TTestNumber {
  QString Text;
  double Value = 0;
};
// A combo box: its text and its item index (-1 none).
struct TTestChoice {
  QString Text;
  int Index = -1;
};
// A grid cell: its text and its hidden number.
struct TTestCell {
  QString Text;
  double Value = 0;
};
// A string grid, row 0 its header; every row as wide as the widest.
using TTestGrid = std::vector<std::vector<TTestCell>>;
// An input row of a comparison table: the band chosen, the value, the comment.
struct TTestComparisonRow {
  TTestChoice Band;
  TTestNumber Value;
  QString Comment;
};
struct TTestComparisonTable {
  int TableId = -1;
  std::vector<TTestComparisonRow> Rows;
};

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

  // The stored forms of the item windows' controls, each under one id.
  // A numeric edit: its text, then its value.
  TTableBuilder &Number(int ident, const TTestNumber &value);
  // A combo box: its text, then its item index.
  TTableBuilder &Choice(int ident, const TTestChoice &value);
  // A combo box whose lines carry codes: also the code value as a double.
  TTableBuilder &CodeChoice(int ident, const TTestChoice &value, double code);
  // A grid: its row and column counts at (0, -1) and (1, -1), the text and
  // the number of every cell, the row's index as its id at (-1, r).
  TTableBuilder &Grid(int ident, const TTestGrid &grid);
  // A combo as entry n of a reference list: the count n + 1 at (0, -1), the
  // text and the reference at (0, n).
  TTableBuilder &ValueComboRow(int ident, const QString &text, std::int32_t value, int n);
  // A comparison table: its table id at (-1, -1), the row count at (0, -1),
  // 2 at (1, -1); per row the band's text and index at (0, r), the value's
  // text and number at (1, r), the comment at (2, r).
  TTableBuilder &ComparisonTable(int ident, const TTestComparisonTable &table);
  // A description: no photos (their count 0 at (0, 0) of photoIdent), then
  // the plain text as compressed RTF under textIdent.
  TTableBuilder &Description(int textIdent, int photoIdent, const QString &text);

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

// The used bytes of the table at Position as the working file holds it; the
// table becomes current.
QByteArray StoredTableBytes(TVAIOEngine &Engine, int Position);

class TDocumentBuilder {
public:
  // Points Engine at FileName in the test program folder and creates the file.
  TDocumentBuilder(TVAIOEngine &engine, const QString &fileName);
  TTableBuilder Table(int tag) { return TTableBuilder(FEngine, tag); }
  TVAIOEngine &Engine() { return FEngine; }

private:
  TVAIOEngine &FEngine;
};
