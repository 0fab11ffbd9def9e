#pragma once
// Lists of texts with an integer object per line (the lines of a combo box or
// of a reference list), and their stored form in an item table.

#include <QString>
#include <QVector>
#include <QtGlobal>

class TVAIOEngine;

struct TStringItem {
  QString Text;
  int Object = 0;
  bool operator==(const TStringItem &) const = default;
};

class TStringList {
public:
  void Clear() { FItems.clear(); }
  int Count() const { return int(FItems.size()); }
  bool IsEmpty() const { return FItems.isEmpty(); }
  // Returns the index of the new line.
  int AddObject(const QString &Text, int Object);
  int Add(const QString &Text) { return AddObject(Text, 0); }
  void Insert(int Index, const QString &Text, int Object);
  void Delete(int Index) { FItems.removeAt(Index); }
  const QString &Strings(int Index) const { return FItems.at(Index).Text; }
  int Objects(int Index) const { return FItems.at(Index).Object; }
  void SetString(int Index, const QString &Text) { FItems[Index].Text = Text; }
  void SetObject(int Index, int Object) { FItems[Index].Object = Object; }
  // The first line whose object is Object; -1 when none.
  int IndexOfObject(int Object) const;
  int IndexOf(const QString &Text) const;
  // Kept for the callers' brackets; a list in memory has nothing to defer.
  void BeginUpdate() {}
  void EndUpdate() {}
  const QVector<TStringItem> &Items() const { return FItems; }
  bool operator==(const TStringList &) const = default;

private:
  QVector<TStringItem> FItems;
};

// The row count of a list stored under Ident in the current table (its
// entry at (Col, Row), by default column 0 of row -1; Def when absent, 0 when
// negative). A count the table could not hold, one entry per row, raises
// "Datový soubor je poškozen !", so that a damaged count never drives a loop
// or an allocation, and any row below it plus a small offset fits an int.
int StoredListCount(TVAIOEngine &Engine, int Ident, int Def, int Col = 0, int Row = -1);
// A grid of Rows x Cols cells that the current table cannot hold is damage.
void CheckStoredCells(TVAIOEngine &Engine, qint64 Rows, qint64 Cols);

// The list stored under Ident in the current table of Engine: its count at
// (0, -1), 1 at (1, -1), an extra integer at (2, -1), and per line i the
// text (8-bit) and the object, both at (0, i). Lines without a text read as
// empty, without an object as -1. Returns the extra integer, -1 when absent.
int ReadStringsFromTable(TVAIOEngine &Engine, int Ident, TStringList &List);
// Lines of a longer earlier list beyond the new count stay in the table and
// are ignored by the reader.
void WriteStringsToTable(TVAIOEngine &Engine, int Ident, const TStringList &List, int Extra);
