#pragma once
// Fields of an item table read or written as plain cells, without any
// control: a whole grid field as cells, a column of per-row notes and a list
// of integer pairs. Each lies under one attribute id of the engine's current
// table; row -1 holds its counts, column -1 the row ids.
//
// Reads never trust a count: a negative one, or one the table is too small
// to hold, raises "Datový soubor je poškozen !" before anything is changed.

#include "storage/helpers/unPoznamky.h"
#include "storage/helpers/unSeznamy.h"

#include <QString>
#include <QVector>

#include <cstdint>

class TVAIOEngine;

// One cell of a stored grid.
struct TDataBunka {
  QString Text;
  double Hodnota = 0;
  bool operator==(const TDataBunka &) const = default;
};
// A whole grid field: rows of cells, row 0 being the grid's first row.
using TDataTabulka = QVector<QVector<TDataBunka>>;

// A section and the code of its basic territorial unit.
struct TOddilZUJ {
  std::int32_t IDOddilu = 0;
  std::int32_t ZUJ = 0;
  bool operator==(const TOddilZUJ &) const = default;
};
using TOddilyZUJ = QVector<TOddilZUJ>;

// Count as read from the current table: negative, or more rows than the
// table could hold (each takes an entry), is damage.
int CheckedCount(TVAIOEngine &Engine, int Count);
// The count stored at (Col, -1) of Ident, Def (not negative) when absent.
int StoredFieldCount(TVAIOEngine &Engine, int Ident, int Col, int Def);
// The double at (Col, Row) of Ident, Def when absent; a stored value that is
// no finite number is damage.
double StoredNumber(TVAIOEngine &Engine, int Ident, double Def, int Col, int Row);

// The grid stored under Ident as Cells (replaced): (0, -1) rows of (1, -1)
// cells, each the text and the number at (c, r).
void ReadTableCells(TVAIOEngine &Engine, int Ident, TDataTabulka &Cells);

// Notes as column Col of Ident: the text and number of note i at (Col, i),
// i at (-1, i), and an end mark (one byte 0) at (Col, n). The row count at
// (0, -1) and the column count at (1, -1) only ever grow, since other columns
// of the field may be longer.
void WriteCellColumn(TVAIOEngine &Engine, int Ident, int Col, const TPolePoznamky &Notes);
// Fills Notes, sized by the caller, from column Col: notes from the end mark
// on are empty. A column that was never written gives empty notes; one
// written without its end mark is damage, and Notes stay as they were.
void ReadCellColumn(TVAIOEngine &Engine, int Ident, int Col, TPolePoznamky &Notes);

// Pairs: n at (0, -1), 2 at (1, -1), pair k at (0, k) and (1, k).
void WriteIntegerPairs(TVAIOEngine &Engine, int Ident, const TOddilyZUJ &Pairs);
// Pairs replaced; an absent half reads -1.
void ReadIntegerPairs(TVAIOEngine &Engine, int Ident, TOddilyZUJ &Pairs);
