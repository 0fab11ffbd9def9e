#pragma once
// The value grid of the item windows and its in-place editor. Everything a
// window reads lives in TStringGridVModel (uStringGridVModel.h), which works
// without a screen; TStringGridV shows it in a QTableView whose header draws row 0.

#include "ui/controls/uStringGridVModel.h"
#include "ui/controls/uUdalosti.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

#include <functional>

class QPainter;
class TStringGridV;

using TDrawCellEvent = std::function<void(QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas)>;

class TStringEditV : public QLineEdit {
  Q_OBJECT
public:
  explicit TStringEditV(TStringGridV *grid);

  bool ChybnaHodnota() const { return FChybnaHodnota; }
  // Stores the mark only; the grid's setter places the editor again.
  void SetChybnaHodnota(bool value) { FChybnaHodnota = value; }
  // The text area inside the editor as (2, 2, Width - R, Height).
  QRect TextRect() const;
  // Re-reads the indent of the current column and the mark; the grid calls it at every placement.
  void BoundsChanged();
  // Inserts the clipboard text without its control characters.
  void PasteFiltered();
  void SetColor(const QColor &color);

  bool DotKey() const { return FDotKey; }
  bool CtrlEnter() const { return CTRLEnter; }

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void paintEvent(QPaintEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void contextMenuEvent(QContextMenuEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;

private:
  bool SendToGrid(QKeyEvent *event);

  TStringGridV *FGrid;
  bool FDotKey = false;
  bool CTRLEnter = false;
  bool FChybnaHodnota = false;
};

class TStringGridV : public QTableView {
  Q_OBJECT
  // First, so that the event references below can bind to it.
  TStringGridVModel *FModel;

public:
  explicit TStringGridV(QWidget *parent = nullptr);
  ~TStringGridV() override;

  TStringGridVModel &Model() { return *FModel; }
  const TStringGridVModel &Model() const { return *FModel; }

  QString Cells(int col, int row) const { return FModel->Cells(col, row); }
  void SetCells(int col, int row, const QString &text) { FModel->SetCells(col, row, text); }
  double Values(int col, int row) const { return FModel->Values(col, row); }
  void SetValues(int col, int row, double value) { FModel->SetValues(col, row, value); }
  int GetRowID(int row) const { return FModel->GetRowID(row); }
  void SetRowID(int row, int id) { FModel->SetRowID(row, id); }

  int Col() const { return FModel->Col(); }
  int Row() const { return FModel->Row(); }
  void SetCol(int value) { FModel->SetCol(value); }
  void SetRow(int value) { FModel->SetRow(value); }
  int ColCount() const { return FModel->ColCount(); }
  void SetColCount(int value);
  int RowCount() const { return FModel->RowCount(); }
  void SetRowCount(int value) { FModel->SetRowCount(value); }
  int FixedCols() const { return FModel->FixedCols(); }
  void SetFixedCols(int value) { FModel->SetFixedCols(value); }
  int FixedRows() const { return FModel->FixedRows(); }
  void InsertRow(int row) { FModel->InsertRow(row); }
  void DeleteRow(int row) { FModel->DeleteRow(row); }
  void MoveRow(int from, int to) { FModel->MoveRow(from, to); }

  void Repaint();
  void InvalidateCell(int col, int row);

  TColor GetBarvaPisma(int col, int row) const { return FModel->GetBarvaPisma(col, row); }
  void SetBarvaPisma(int col, int row, TColor value) { FModel->SetBarvaPisma(col, row, value); }
  TColor GetBarvaPozadi(int col, int row) const { return FModel->GetBarvaPozadi(col, row); }
  void SetBarvaPozadi(int col, int row, TColor value) { FModel->SetBarvaPozadi(col, row, value); }
  bool GetZobrazovat(int col, int row) const { return FModel->GetZobrazovat(col, row); }
  void SetZobrazovat(int col, int row, bool value) { FModel->SetZobrazovat(col, row, value); }
  int GetOdsazeni(int col) const { return FModel->GetOdsazeni(col); }
  void SetOdsazeni(int col, int value) { FModel->SetOdsazeni(col, value); }

  const QStringList &Protect() const { return FModel->Protect(); }
  void SetProtect(const QStringList &lines) { FModel->SetProtect(lines); }
  const QStringList &MaxLengths() const { return FModel->MaxLengths(); }
  void SetMaxLengths(const QStringList &lines) { FModel->SetMaxLengths(lines); }
  bool ProtectedCell(int col, int row) const { return FModel->ProtectedCell(col, row); }
  void FindFreeCell() { FModel->FindFreeCell(); }
  int GetEditLimit() const { return FModel->GetEditLimit(); }

  TColor ProtectColor() const { return FProtectColor; }
  void SetProtectColor(TColor value);
  TColor SelRowColor() const { return FSelRowColor; }
  void SetSelRowColor(TColor value);
  TColor FixedColor() const { return FFixedColor; }
  void SetFixedColor(TColor value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  bool Highlight() const { return FHighlight; }
  void SetHighlight(bool value);
  bool Change() const { return FModel->Change(); }
  void SetChange(bool value) { FModel->SetChange(value); }
  bool AutoResize() const { return FAutoResize; }
  void SetAutoResize(bool value) { FAutoResize = value; }
  bool Aktivni() const { return FAktivni; }
  void SetAktivni(bool value);
  bool ChybnaHodnota() const;
  void SetChybnaHodnota(bool value);
  QString SaveText() const { return FModel->SaveText; }
  void SetSaveText(const QString &text) { FModel->SaveText = text; }

  // Widths and heights without the grid line; a negative column width hides the column.
  int ColWidths(int col) const;
  void SetColWidths(int col, int width);
  int RowHeights(int row) const;
  void SetRowHeights(int row, int height);
  int DefaultColWidth() const { return FDefaultColWidth; }
  void SetDefaultColWidth(int value);
  int DefaultRowHeight() const { return FDefaultRowHeight; }
  void SetDefaultRowHeight(int value);
  int GridLineWidth() const { return 1; }
  int TopRow() const;
  int VisibleRowCount() const;
  // Tab and Shift+Tab move between cells instead of leaving the grid.
  bool Tabs() const { return tabKeyNavigation(); }
  void SetTabs(bool value) { setTabKeyNavigation(value); }

  // The in-place editor; nullptr until the grid first shows it.
  TStringEditV *InplaceEditor() const { return FEditor; }
  void SetCursor(int position);
  void SetSelLength(int length);

  // Fixed and protected cells fade towards white at the top, as under the
  // visual styles the program was made for.
  bool Gradient = true;
  // Paints one cell as the grid shows it (also used by the header for row 0).
  void DrawCell(QPainter &painter, int col, int row, const QRect &rect);
  // Stretches the last visible column to the client width.
  void StretchLastColumn();

  // Events of the window that owns the grid.
  // OnSelectCell and OnClick are the model's (the model decides the moves).
  TSelectCellEvent &OnSelectCell;
  TNotifyEvent &OnClick;
  TNotifyEvent OnEnter;
  // Runs after Change has taken the cell being left into account.
  TNotifyEvent OnExit;
  TNotifyEvent OnDblClick;
  // Keys the grid handles, also those its editor passes on; Key 0 consumes it.
  TKeyEvent OnKeyDown;
  // After the grid has painted the cell.
  TDrawCellEvent OnDrawCell;

  // The grid's handling of a navigation key (also those the editor passes on).
  void GridKeyDown(QKeyEvent *event);

protected:
  void keyPressEvent(QKeyEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseDoubleClickEvent(QMouseEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  bool viewportEvent(QEvent *event) override;
  void scrollContentsBy(int dx, int dy) override;
  void updateGeometries() override;
  bool focusNextPrevChild(bool next) override;

private:
  friend class TStringEditV;
  void ShowEditor();
  // Puts the current cell's text, limit and colour into the editor.
  void LoadEditor();
  // Moves the editor over the current cell; hides it over a fixed or hidden cell.
  void PlaceEditor();
  void UpdateEditorColor();
  void OnCurrentCellChanged(int oldCol, int oldRow);
  void OnCellDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
  void OnFocusChanged(QWidget *old, QWidget *now);
  void DoEnter();
  void DoExit();
  void SyncColumns();
  void SyncRows();
  void RepaintRow(int row);
  void QueueFindFreeCell();
  // Runs an action started by the user; a raised exception is shown, never passed on.
  void HandleUserAction(const std::function<void()> &action);
  QColor EditorColor() const;
  bool Contains(const QWidget *widget) const;

  QHeaderView *FHeader;
  TStringEditV *FEditor = nullptr;
  // The cell whose text LoadEditor last put into the editor.
  int FEditorCol = -1;
  int FEditorRow = -1;
  std::vector<int> FColWidths;
  std::vector<int> FRowHeights;
  int FDefaultColWidth = 64;
  int FDefaultRowHeight = 24;
  TColor FProtectColor = 0x00C0C0C0;
  TColor FSelRowColor = 0x0000FFFF;
  TColor FFixedColor = 0x00F0F0F0;
  TColor FColor = 0x00FFFFFF;
  bool FHighlight = false;
  bool FAutoResize = true;
  bool FAktivni = false;
  bool FEntered = false;
  bool FFindFreeQueued = false;
};
