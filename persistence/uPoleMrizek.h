#pragma once
// Grids and combo boxes of item windows in the engine's current table.
//
// A grid field under one attribute id: the row count at (0, -1) and the
// column count at (1, -1) (fixed rows and columns included), the text and the
// hidden number of every cell at (c, r), the id of row r at (-1, r). Grids are
// taken as their model, so that they are stored and loaded without a screen.
//
// Reference combos keep the reference their Value holds (a table id, a
// section as -4096 minus its id, -1 or -10 for none) as the entries of a list
// field (storage/helpers/unSeznamy.h); the window's reference filler selects
// the line again after loading.

#include <QString>
#include <QVector>

class QComboBox;
class TComboBoxV;
class TStringGridVModel;
class TStringList;
class TVAIOEngine;

// Every cell of every row, header cells included.
void WriteGridToTable(TVAIOEngine &Engine, int Ident, const TStringGridVModel &Grid);
// The grid takes the stored column count, and the stored row count when
// SetRows or when that is more than its own; its other rows come back empty
// with their index as id. Counts the table cannot hold, and hidden numbers
// that are no numbers, raise "Datový soubor je poškozen !" and leave the grid
// as it was.
void ReadGridFromTable(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid, bool SetRows);
// For the round-trip tests: a text and a number unlike an empty cell's in
// every cell of the first row under the header, added when the grid has none.
void SampleGridRow(TStringGridVModel &Grid);
// A grid that a dialog keeps as field Ident of an item table: read (rows
// only grown) when the table has the field, else left as it is.
void ReadGridIfStored(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid);

// Stored column s holds grid column Map[s] (s itself beyond the map), so that
// grids whose columns are ordered differently share one layout. The row count
// only grows on reading.
void WriteGridColumnsToTable(TVAIOEngine &Engine, int Ident, const TStringGridVModel &Grid, const QVector<int> &Map);
void ReadGridColumnsFromTable(TVAIOEngine &Engine, int Ident, TStringGridVModel &Grid, const QVector<int> &Map);
// The one map in use: columns 2 and 3 change places.
inline const QVector<int> kSwapColumns2And3 = {0, 1, 3, 2};

// Combo k (from the first on; only trailing ones may be null) as entry k of a
// list under Ident with extra 0: its text and its Value truncated toward zero.
void WriteValueCombos(TVAIOEngine &Engine, int Ident, const TComboBoxV *First, const TComboBoxV *Second = nullptr,
                      const TComboBoxV *Third = nullptr);
// Each combo that has an entry gets its text and its Value; the others keep
// theirs; a damaged count changes none. The selection is left to the
// window's reference filler.
void ReadValueCombos(TVAIOEngine &Engine, int Ident, TComboBoxV *First, TComboBoxV *Second = nullptr,
                     TComboBoxV *Third = nullptr);
// One combo as entry N; the list's count grows to N + 1 when shorter.
void WriteValueComboRow(TVAIOEngine &Engine, int Ident, const TComboBoxV &Combo, int N);
// Only when the list has entry N; otherwise the combo keeps its text and Value.
void ReadValueComboRow(TVAIOEngine &Engine, int Ident, TComboBoxV &Combo, int N);

// The code of the selected line for the valuation writers: its object when
// not negative, else the object's magnitude in thousandths (-1500 gives 1.5);
// 0 without a selection.
double ComboSelectedCodeValue(const QComboBox &Combo);
// A combo whose lines carry codes: its text, its item index and, as a double
// under the same id, ComboSelectedCodeValue.
void WriteCodeValueCombo(TVAIOEngine &Engine, int Ident, const QComboBox &Combo);
// Text, then the item index (DefaultIndex when absent; an index outside the
// lines selects none). WithValue (the flat kinds) also takes the stored code
// value into Value, 0 when absent.
void ReadCodeValueCombo(TVAIOEngine &Engine, int Ident, TComboBoxV &Combo, int DefaultIndex = -1,
                        bool WithValue = false);

// A combo's text as a stored text is put back: an editable combo shows it, a
// list selects its line with exactly that text and keeps its selection when
// there is none. Without change signals.
void SetComboText(QComboBox &Combo, const QString &Text);

// The market grids keep each sample's table id as the hidden number of row 0
// in column 2 + 2k; only a grid of exactly 2 + 2n columns for n lines.
void SetSampleColumnValues(TStringGridVModel &Grid, const TStringList &List);

// The row the column editors of a grid frame go to after its grid was
// loaded: the current row, row 1 while that is the header.
int TableEditorsRow(const TStringGridVModel &Grid);
