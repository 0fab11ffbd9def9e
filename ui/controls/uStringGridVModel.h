#pragma once
// The values of the item windows' grid without any widget: texts, hidden
// numbers, row ids, colours, the current cell, the change flag and the
// protected cells. TStringGridV (uStringGridV.h) shows it; the logic of the
// windows reads and writes it, also without a screen.

#include "storage/helpers/unBarvy.h"
#include "ui/controls/uUdalosti.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVector>

#include <functional>
#include <vector>

// CanSelect may be set to false to keep the current cell.
using TSelectCellEvent = std::function<void(QObject *Sender, int ACol, int ARow, bool &CanSelect)>;

// Delphi's TColor has no "no colour"; this value marks a cell without a colour of its own.
inline constexpr TColor kGridColorDefault = 0x20000000;

// Delphi colour ($00BBGGRR) to QColor.
QColor GridColorToQColor(TColor color);

class TStringGridVModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr int ValueCols = 64;
  static constexpr int ValueRows = 512;

  explicit TStringGridVModel(QObject *parent = nullptr);

  int ColCount() const { return FColCount; }
  int RowCount() const { return static_cast<int>(FRows.size()); }
  // Growing appends rows with fresh ids; shrinking drops rows. Hidden values stay untouched.
  void SetColCount(int value);
  void SetRowCount(int value);
  int FixedCols() const { return FFixedCols; }
  void SetFixedCols(int value);
  int FixedRows() const { return 1; }

  QString Cells(int col, int row) const;
  void SetCells(int col, int row, const QString &text);
  // Outside 64 x 512 a value reads 0 and a write is dropped.
  double Values(int col, int row) const;
  void SetValues(int col, int row, double value);

  int GetRowID(int row) const;
  void SetRowID(int row, int id);

  TColor GetBarvaPisma(int col, int row) const;
  void SetBarvaPisma(int col, int row, TColor value);
  TColor GetBarvaPozadi(int col, int row) const;
  void SetBarvaPozadi(int col, int row, TColor value);
  bool GetZobrazovat(int col, int row) const;
  void SetZobrazovat(int col, int row, bool value);
  int GetOdsazeni(int col) const;
  void SetOdsazeni(int col, int value);

  // Row operations that carry text, colours, row id and hidden values with the row.
  void InsertRow(int row);
  void DeleteRow(int row);
  void MoveRow(int from, int to);

  // The row the grid frame has just filled with its defaults for the user to
  // type into. As long as its texts and values are still exactly those, it
  // holds nothing of the user's: it is no data row and is stored blank.
  void OznacVychoziRadek(int row);
  bool NevyplnenyRadek(int row) const;

  const QStringList &Protect() const { return FProtect; }
  void SetProtect(const QStringList &lines);
  bool ProtectedCell(int col, int row) const;

  const QStringList &MaxLengths() const { return FMaxLengths; }
  void SetMaxLengths(const QStringList &lines) { FMaxLengths = lines; }
  // Maximum text length of the editor in the current column, 0 for none;
  // raises Exception when the line is not an integer.
  int GetEditLimit() const;

  // The current cell and its moves.
  int Col() const { return FCol; }
  int Row() const { return FRow; }
  // Moves through SelectCell; targets outside the grid or in its fixed part are ignored.
  void SetCol(int value);
  void SetRow(int value);
  void FocusCell(int col, int row);
  // Whether the current cell may move to (col, row); may move it elsewhere itself.
  bool SelectCell(int col, int row);
  void FindFreeCell();

  bool Change() const;
  void SetChange(bool value) { FChange = value; }
  QString SaveText;

  // Focus entry and exit of the grid: the change-flag and SaveText bookkeeping.
  void Enter();
  void Exit();

  // Events of the window that owns the grid. OnSelectCell may refuse a move
  // (or raise; the grid shows the message when the move came from the user).
  TSelectCellEvent OnSelectCell;
  // While above 0 a move does not ask OnSelectCell: a window moving the grid
  // from inside its own handler switches the event off this way.
  int SelectCellOff = 0;
  TNotifyEvent OnClick;
  // The Sender of the events above; the grid sets itself.
  QObject *Sender = nullptr;

  // QAbstractTableModel
  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

Q_SIGNALS:
  // The current cell moved away from (oldCol, oldRow).
  void CurrentCellChanged(int oldCol, int oldRow);
  void RowNeedsRepaint(int row);
  void CellNeedsRepaint(int col, int row);
  // The column count or a column's indent changed.
  void ColumnsChanged();

private:
  struct TCell {
    QString Text;
    TColor BarvaPisma = kGridColorDefault;
    TColor BarvaPozadi = kGridColorDefault;
    bool Zobrazovat = true;
  };
  struct TRow {
    int Id = 0;
    std::vector<TCell> Cells;
  };

  bool ValidCell(int col, int row) const;
  int NextRowId() const;
  TRow NewRow(int id) const;
  void MoveCurrent(int col, int row);
  void EmitCellChanged(int col, int row);
  // Hidden values of new row r := those of old row oldRowOf(r); 0 where that is outside.
  void RemapValueRows(const std::function<int(int)> &oldRowOf);

  int FColCount = 0;
  int FFixedCols = 1;
  std::vector<TRow> FRows;
  std::vector<int> FOdsazeni;
  std::vector<double> FValues; // [col * ValueRows + row]
  QStringList FProtect;
  QStringList FMaxLengths;
  int FVychoziRadek = -1;
  QStringList FVychoziTexty;
  std::vector<double> FVychoziHodnoty;
  int FCol = 1;
  int FRow = 1;
  bool FChange = false;
};
