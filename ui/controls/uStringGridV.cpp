/*
 * Shows and edits a grid of strings held by a TStringGridVModel, with a single line editor laid
 * over the current cell. The editor keeps the editing keys and passes navigation to GridKeyDown,
 * which asks the model to move; the model's signal then reloads and places the editor. Typed text
 * goes to the model at each change, and changes made in the model come back to the editor with its
 * signals blocked. Column widths and row heights live in the grid's own vectors and are copied to
 * the Qt headers, of which the horizontal one draws row 0. Focus changes of the application start
 * the model's Enter and Exit.
 */
#include "ui/controls/uStringGridV.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uIkony.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <limits>

namespace {

constexpr TColor kClBtnFace = 0x00F0F0F0;

// ESC in the cell editor undoes what was typed since the cell was entered,
// before a window's own ESC command can see the key; with nothing typed the
// key goes on as before.
class TZpetEditoru final : public QObject {
public:
  // The editor is the parent, so the filter is destroyed together with it.
  TZpetEditoru(TStringEditV *Editor, TStringGridV *Grid) : QObject(Editor), FEditor(Editor), FGrid(Grid) {}

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override {
    if (Watched != FEditor || (Event->type() != QEvent::ShortcutOverride && Event->type() != QEvent::KeyPress))
      return false;
    const auto *key = static_cast<QKeyEvent *>(Event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || FEditor->isReadOnly() ||
        FEditor->text() == FGrid->SaveText())
      return false;
    // An accepted ShortcutOverride makes Qt deliver ESC as an ordinary KeyPress instead of firing
    // a shortcut. The text is put back at that second event, and its textChanged signal carries
    // the old text to the model.
    Event->accept();
    if (Event->type() == QEvent::KeyPress)
      FEditor->setText(FGrid->SaveText());
    return true;
  }

private:
  TStringEditV *FEditor;
  TStringGridV *FGrid;
};

} // namespace

// ---------------------------------------------------------------------------
// TStringEditV

TStringEditV::TStringEditV(TStringGridV *grid) : QLineEdit(grid->viewport()), FGrid(grid) {
  // The editor starts hidden and is shown by PlaceEditor once it has a cell to cover.
  setFrame(false);
  setAcceptDrops(false);
  setAutoFillBackground(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  hide();
}

// The right side reserves 18 pixels for the error mark, otherwise 2 plus the column's indent. Both
// corner points belong to a QRect: at a width of 100 with the mark, x runs from 2 to 81, so 80
// pixels remain for text.
QRect TStringEditV::TextRect() const {
  const int right = FChybnaHodnota ? 18 : 2 + FGrid->GetOdsazeni(FGrid->Col());
  return QRect(QPoint(2, 2), QPoint(width() - right - 1, height() - 1));
}

void TStringEditV::BoundsChanged() {
  const int right = FChybnaHodnota ? 18 : 2 + FGrid->GetOdsazeni(FGrid->Col());
  // QLineEdit keeps 2 pixels on each side and 1 above by itself.
  setTextMargins(0, 1, std::max(0, right - 2), 0);
  update();
}

// Both roles are set because paintEvent takes Base for the strip behind the error mark, and the
// two must not differ.
void TStringEditV::SetColor(const QColor &color) {
  QPalette p = palette();
  p.setColor(QPalette::Base, color);
  p.setColor(QPalette::Window, color);
  setPalette(p);
}

// Characters below 32 are dropped, not replaced, so "a", a line break and "b" become "ab". The
// read-only test is needed because QLineEdit::insert works in a read-only editor too.
void TStringEditV::PasteFiltered() {
  if (isReadOnly())
    return;
  QString text = QGuiApplication::clipboard()->text();
  text.removeIf([](QChar ch) { return ch.unicode() < 32; });
  insert(text);
}

bool TStringEditV::SendToGrid(QKeyEvent *event) {
  FGrid->GridKeyDown(event);
  return true;
}

// Sorts a key in a fixed order: the refused Shift combinations, the keys for the grid, the
// OnKeyDown handler, the keypad point, Enter, paste, and last QLineEdit itself. GridKeyDown calls
// OnKeyDown on its own, so a key sent there must return here before the handler is called a second
// time.
void TStringEditV::keyPressEvent(QKeyEvent *event) {
  FGrid->HandleUserAction([this, event] {
    const int key = event->key();
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool ctrl = mods & Qt::ControlModifier;
    FDotKey = (mods & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma);
    CTRLEnter = ctrl && (key == Qt::Key_Return || key == Qt::Key_Enter);
    // No paste or cut by Shift+Insert and Shift+Delete.
    if ((mods & Qt::ShiftModifier) && (key == Qt::Key_Insert || key == Qt::Key_Delete))
      return;

    const int length = static_cast<int>(text().size());
    // Without a selection both start and end are the caret. The text's edge counts as reached when
    // the caret stands there or the whole text is selected. In "abc", caret 0 lets Left leave the
    // cell and caret 3 lets Right leave it; with "bc" selected both keys stay in the editor. An
    // empty text lets both leave.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? start + static_cast<int>(selectedText().size()) : cursorPosition();
    const bool leftSide = start == 0 && (end == 0 || end == length);
    const bool rightSide = (start == 0 || end == start) && end == length;
    bool toGrid = false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
      toGrid = true;
      break;
    case Qt::Key_Insert:
      // A plain Insert goes to the grid, from the keypad too; Ctrl+Insert stays here as the copy
      // key.
      toGrid = (mods & ~Qt::KeypadModifier) == Qt::NoModifier;
      break;
    case Qt::Key_Left:
    case Qt::Key_Home:
      toGrid = ctrl || leftSide;
      break;
    case Qt::Key_Right:
    case Qt::Key_End:
      toGrid = ctrl || rightSide;
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      toGrid = !(mods & Qt::AltModifier);
      break;
    case Qt::Key_Delete:
      // GridKeyDown has no action of its own for Ctrl+Delete, Insert or Escape; they reach its
      // OnKeyDown handler and otherwise do nothing.
      toGrid = ctrl;
      break;
    default:
      break;
    }
    if (toGrid) {
      SendToGrid(event);
      return;
    }
    if (FGrid->OnKeyDown) {
      // The handler gets a variable it can set to 0 to swallow the key.
      int k = key;
      FGrid->OnKeyDown(FGrid, k, mods);
      if (k == 0)
        return;
    }
    if (FDotKey) {
      // The evaluator takes a point whatever the keyboard layout or the document's separator.
      insert(QStringLiteral("."));
      return;
    }
    // Enter only asks for the text to be selected or deselected, which the editor ignores.
    if (CTRLEnter || key == Qt::Key_Return || key == Qt::Key_Enter)
      return;
    // Paste must be caught before QLineEdit sees it, or the clipboard text would go in without the
    // filter.
    if (event->matches(QKeySequence::Paste)) {
      PasteFiltered();
      return;
    }
    QLineEdit::keyPressEvent(event);
  });
  // Accepted whatever happened above, also after an exception, so that the key does not travel on
  // to the parent widgets.
  event->accept();
}

void TStringEditV::paintEvent(QPaintEvent *event) {
  QLineEdit::paintEvent(event);
  if (!FChybnaHodnota)
    return;
  QPainter painter(this);
  // Painted after the text, so that whatever reaches into the last 17 pixels is covered before the
  // mark is drawn over it.
  painter.fillRect(QRect(width() - 17, 0, 17, height()), palette().color(QPalette::Base));
  painter.drawPixmap(width() - 17, (height() - 16) / 2, ErrorMarkIcon());
}

void TStringEditV::focusInEvent(QFocusEvent *event) {
  // Arriving by Tab selects the whole text in a line edit; this editor never selects it by itself.
  const int position = cursorPosition();
  // A selection that existed before the focus came is kept; just one made by the base call is
  // undone, with the caret put back.
  const bool hadSelection = hasSelectedText();
  QLineEdit::focusInEvent(event);
  if (!hadSelection && hasSelectedText()) {
    deselect();
    setCursorPosition(position);
  }
}

void TStringEditV::resizeEvent(QResizeEvent *event) {
  QLineEdit::resizeEvent(event);
  BoundsChanged();
}

void TStringEditV::contextMenuEvent(QContextMenuEvent *event) {
  QMenu *menu = createStandardContextMenu();
  for (QAction *action : menu->actions())
    if (action->objectName() == QLatin1String("edit-paste")) {
      // The built-in connection has to go first, or one click would paste twice, once unfiltered.
      disconnect(action, &QAction::triggered, nullptr, nullptr);
      connect(action, &QAction::triggered, this, &TStringEditV::PasteFiltered);
    }
  // popup returns at once, so the menu must delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TStringEditV::mouseReleaseEvent(QMouseEvent *event) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  // Pasting the mouse selection with the middle button goes through the same filter as
  // PasteFiltered. The return keeps the base class from inserting the text again.
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() && !isReadOnly()) {
    QString text = clipboard->text(QClipboard::Selection);
    text.removeIf([](QChar ch) { return ch.unicode() < 32; });
    insert(text);
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------
// TStringGridV

namespace {

// Sends the painting of the view's cells to DrawCell, as TGridHeader does for row 0. It creates no
// editor, since the grid places its own TStringEditV.
class TGridDelegate : public QStyledItemDelegate {
public:
  explicit TGridDelegate(TStringGridV *grid) : QStyledItemDelegate(grid), FGrid(grid) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    painter->save();
    FGrid->DrawCell(*painter, index.column(), index.row(), option.rect);
    painter->restore();
  }
  QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override { return nullptr; }

private:
  TStringGridV *FGrid;
};

// Row 0 as the view's header, so that it stays in place while the rows scroll.
class TGridHeader : public QHeaderView {
public:
  explicit TGridHeader(TStringGridV *grid) : QHeaderView(Qt::Horizontal, grid), FGrid(grid) {}
  QSize sizeHint() const override {
    QSize size = QHeaderView::sizeHint();
    // The header is as high as row 0 with its grid line. After a change of that height the layout
    // must ask again, which SetRowHeights and SetDefaultRowHeight bring about with updateGeometry.
    size.setHeight(FGrid->RowHeights(0) + FGrid->GridLineWidth());
    return size;
  }

protected:
  void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override {
    if (!rect.isValid())
      return;
    painter->save();
    const int line = FGrid->GridLineWidth();
    // DrawCell gets the section without the grid line, like an ordinary cell; the line is then
    // drawn here at the right and bottom edges.
    FGrid->DrawCell(*painter, logicalIndex, 0, rect.adjusted(0, 0, -line, -line));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(palette().color(QPalette::Dark), 0));
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->restore();
  }

private:
  TStringGridV *FGrid;
};

} // namespace

// Builds the view around its own model and header, connects the model's signals, and then fills
// the size vectors before the first synchronisation. The view's selection, edit triggers and Tab
// navigation are switched off, because the model keeps the current cell and the line editor does
// the editing.
TStringGridV::TStringGridV(QWidget *parent)
    : QTableView(parent), FModel(new TStringGridVModel(this)), OnSelectCell(FModel->OnSelectCell),
      OnClick(FModel->OnClick) {
  FModel->Sender = this;
  setModel(FModel);
  auto *header = new TGridHeader(this);
  setHorizontalHeader(header);
  FHeader = header;
  // Without this minimum the header would widen columns narrower than the style's smallest
  // section.
  FHeader->setMinimumSectionSize(0);
  FHeader->setDefaultSectionSize(FDefaultColWidth + GridLineWidth());
  FHeader->setSectionResizeMode(QHeaderView::Fixed);
  FHeader->setHighlightSections(false);
  FHeader->setSectionsClickable(false);
  FHeader->setStretchLastSection(false);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setDefaultSectionSize(FDefaultRowHeight + GridLineWidth());
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setItemDelegate(new TGridDelegate(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setFocusPolicy(Qt::StrongFocus);

  connect(FModel, &TStringGridVModel::CurrentCellChanged, this, &TStringGridV::OnCurrentCellChanged);
  connect(FModel, &TStringGridVModel::RowNeedsRepaint, this, &TStringGridV::RepaintRow);
  connect(FModel, &TStringGridVModel::CellNeedsRepaint, this, &TStringGridV::InvalidateCell);
  connect(FModel, &TStringGridVModel::ColumnsChanged, this, &TStringGridV::SyncColumns);
  connect(FModel, &QAbstractItemModel::dataChanged, this, &TStringGridV::OnCellDataChanged);
  // The heights are inserted at the same index so that later rows keep theirs. Inserting row 2
  // into heights 17, 17, 40 gives 17, 17, default, 40; the resize in SyncRows alone would append
  // the default at the end.
  connect(FModel, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
    FRowHeights.insert(FRowHeights.begin() + first, static_cast<std::size_t>(last - first + 1), FDefaultRowHeight);
    SyncRows();
  });
  connect(FModel, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
    FRowHeights.erase(FRowHeights.begin() + first, FRowHeights.begin() + last + 1);
    SyncRows();
  });
  // Moves the height of one row. Qt counts the destination before the row is taken out: a move
  // from 1 to 4 ends at index 3 once the old entry is erased.
  connect(FModel, &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex &, int from, int, const QModelIndex &, int destination) {
            const int to = destination > from ? destination - 1 : destination;
            const int height = FRowHeights[static_cast<std::size_t>(from)];
            FRowHeights.erase(FRowHeights.begin() + from);
            FRowHeights.insert(FRowHeights.begin() + to, height);
            SyncRows();
          });
  // Any section that changes its size can shift the current cell, so the editor is placed again.
  connect(FHeader, &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
  connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditor(); });
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
    connect(app, &QApplication::focusChanged, this, &TStringGridV::OnFocusChanged);

  // The rows the model already has were announced before the connections existed, so their heights
  // are entered here.
  FRowHeights.assign(static_cast<std::size_t>(RowCount()), FDefaultRowHeight);
  SyncColumns();
  SyncRows();
  selectionModel()->setCurrentIndex(FModel->index(Row(), Col()), QItemSelectionModel::NoUpdate);
  StretchLastColumn();
}

TStringGridV::~TStringGridV() {
  // Destroying the children moves the focus; this object must not hear of it any more.
  if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
    disconnect(app, &QApplication::focusChanged, this, nullptr);
  // The model is a child and is destroyed after this body, so its signals could otherwise still
  // call into a grid that is partly gone.
  disconnect(FModel, nullptr, this, nullptr);
}

void TStringGridV::SetColCount(int value) { FModel->SetColCount(value); }

// Row 0 has a viewport of its own in the header, so both must be updated.
void TStringGridV::Repaint() {
  viewport()->update();
  FHeader->viewport()->update();
}

void TStringGridV::InvalidateCell(int col, int row) {
  if (row == 0) {
    FHeader->viewport()->update();
    return;
  }
  viewport()->update(visualRect(FModel->index(row, col)));
}

// Updates the full width of the row; a row outside the table is ignored.
void TStringGridV::RepaintRow(int row) {
  if (row == 0) {
    FHeader->viewport()->update();
    return;
  }
  if (row < 0 || row >= RowCount())
    return;
  viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void TStringGridV::SetProtectColor(TColor value) {
  FProtectColor = value;
  Repaint();
}

void TStringGridV::SetSelRowColor(TColor value) {
  FSelRowColor = value;
  UpdateEditorColor();
  Repaint();
}

void TStringGridV::SetFixedColor(TColor value) {
  FFixedColor = value;
  Repaint();
}

void TStringGridV::SetColor(TColor value) {
  FColor = value;
  UpdateEditorColor();
  Repaint();
}

void TStringGridV::SetHighlight(bool value) {
  FHighlight = value;
  SetAktivni(FAktivni);
}

// Switches the current row between its active and inactive look. DoEnter and DoExit call it, and
// SetHighlight calls it with the unchanged state to refresh the row.
void TStringGridV::SetAktivni(bool value) {
  FAktivni = value;
  if (FHighlight && FEditor)
    UpdateEditorColor();
  RepaintRow(Row());
}

// The same choice DrawCell makes for an unprotected cell of the current row, so that the editor
// blends with the rest of that row. A cell's own background from GetBarvaPozadi is not considered
// here.
QColor TStringGridV::EditorColor() const {
  if (FHighlight)
    return GridColorToQColor(FAktivni ? FSelRowColor : kClBtnFace);
  return GridColorToQColor(FColor);
}

void TStringGridV::UpdateEditorColor() {
  if (FEditor)
    FEditor->SetColor(EditorColor());
}

bool TStringGridV::ChybnaHodnota() const { return FEditor && FEditor->ChybnaHodnota(); }

void TStringGridV::SetChybnaHodnota(bool value) {
  // The cell is scrolled into view even when no editor exists yet. Fixed rows are skipped, because
  // they are hidden in the scrolling part.
  if (value && Row() >= FixedRows())
    scrollTo(FModel->index(Row(), Col()), QAbstractItemView::EnsureVisible);
  if (!FEditor)
    return;
  FEditor->SetChybnaHodnota(value);
  // PlaceEditor also runs BoundsChanged, which makes or gives back the room for the mark.
  PlaceEditor();
}

// Widths are stored without the grid line, while header sections include it. A negative width
// means a hidden column; an index out of range gives the default.
int TStringGridV::ColWidths(int col) const {
  return col >= 0 && col < static_cast<int>(FColWidths.size()) ? FColWidths[static_cast<std::size_t>(col)]
                                                               : FDefaultColWidth;
}

// A negative width hides the column, while 0 leaves a visible section as wide as the grid line.
// With automatic stretching on, the last visible column is then sized again, so a width set for it
// holds only if fewer than 20 pixels are left for it.
void TStringGridV::SetColWidths(int col, int width) {
  if (col < 0 || col >= static_cast<int>(FColWidths.size()))
    return;
  FColWidths[static_cast<std::size_t>(col)] = width;
  if (width < 0) {
    setColumnHidden(col, true);
  } else {
    setColumnHidden(col, false);
    FHeader->resizeSection(col, width + GridLineWidth());
  }
  StretchLastColumn();
  PlaceEditor();
}

int TStringGridV::RowHeights(int row) const {
  return row >= 0 && row < static_cast<int>(FRowHeights.size()) ? FRowHeights[static_cast<std::size_t>(row)]
                                                                : FDefaultRowHeight;
}

// Row 0 takes its height from the header's size hint, so the layout is renewed instead of a
// section. Unlike a column, a row with a negative height is not hidden but shrinks to the grid
// line.
void TStringGridV::SetRowHeights(int row, int height) {
  if (row < 0 || row >= static_cast<int>(FRowHeights.size()))
    return;
  FRowHeights[static_cast<std::size_t>(row)] = height;
  if (row == 0) {
    FHeader->updateGeometry();
    updateGeometries();
  } else {
    verticalHeader()->resizeSection(row, std::max(0, height) + GridLineWidth());
  }
  PlaceEditor();
}

void TStringGridV::SetDefaultColWidth(int value) {
  FDefaultColWidth = value;
  FHeader->setDefaultSectionSize(value + GridLineWidth());
  // Every column gets the new width, so with a value of 0 or more hidden columns appear again.
  std::fill(FColWidths.begin(), FColWidths.end(), value);
  SyncColumns();
}

void TStringGridV::SetDefaultRowHeight(int value) {
  FDefaultRowHeight = value;
  verticalHeader()->setDefaultSectionSize(value + GridLineWidth());
  std::fill(FRowHeights.begin(), FRowHeights.end(), value);
  FHeader->updateGeometry();
  SyncRows();
  updateGeometries();
}

// Brings the stored widths to the model's column count and copies them to the header. Remaining
// columns keep their width, new ones at the end get the default.
void TStringGridV::SyncColumns() {
  FColWidths.resize(static_cast<std::size_t>(ColCount()), FDefaultColWidth);
  for (int c = 0; c < ColCount(); ++c) {
    const int width = FColWidths[static_cast<std::size_t>(c)];
    setColumnHidden(c, width < 0);
    if (width >= 0)
      FHeader->resizeSection(c, width + GridLineWidth());
  }
  StretchLastColumn();
  PlaceEditor();
}

void TStringGridV::SyncRows() {
  FRowHeights.resize(static_cast<std::size_t>(RowCount()), FDefaultRowHeight);
  for (int r = 0; r < RowCount(); ++r) {
    // Row 0 is drawn by the header.
    setRowHidden(r, r < FixedRows());
    // Rows that already have the right size are left alone, since each resize signals the change
    // and places the editor again.
    if (r >= FixedRows() && rowHeight(r) != RowHeights(r) + GridLineWidth())
      verticalHeader()->resizeSection(r, std::max(0, RowHeights(r)) + GridLineWidth());
  }
  PlaceEditor();
}

// rowAt gives -1 when no row lies at the top edge; the first row below the fixed ones then stands
// in.
int TStringGridV::TopRow() const {
  const int row = rowAt(0);
  return row < 0 ? FixedRows() : row;
}

int TStringGridV::VisibleRowCount() const {
  int count = 0;
  for (int r = TopRow(); r < RowCount(); ++r) {
    if (isRowHidden(r))
      continue;
    // A row cut off at the bottom does not count: in a viewport of 100 pixels, rows of 30 starting
    // at 0 give 3.
    if (rowViewportPosition(r) + rowHeight(r) > viewport()->height())
      break;
    ++count;
  }
  return count;
}

void TStringGridV::SetCursor(int position) {
  if (FEditor)
    FEditor->setCursorPosition(position);
}

// The selection starts at the caret, so SetCursor must come first. A positive length leaves the
// caret at the end of the selection, from where a further call would start.
void TStringGridV::SetSelLength(int length) {
  if (FEditor)
    FEditor->setSelection(FEditor->cursorPosition(), length);
}

// Paints one cell for both the delegate and the header. The background is chosen in steps: fixed,
// protected, then ordinary with the highlight of the current row; a cell's own colour overrides
// them all. The gradient is used for fixed and protected cells without a colour of their own.
void TStringGridV::DrawCell(QPainter &painter, int col, int row, const QRect &rect) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const bool fixed = row < FixedRows() || col < FixedCols();
  const bool isProtected = !fixed && ProtectedCell(col, row);
  bool gradient = Gradient;
  TColor background;
  if (fixed) {
    background = FFixedColor;
  } else if (isProtected) {
    background = FProtectColor;
  } else {
    background = FColor;
    if (FHighlight && row == Row())
      background = FAktivni ? FSelRowColor : kClBtnFace;
    gradient = false;
  }
  const TColor own = GetBarvaPozadi(col, row);
  if (own != kGridColorDefault)
    background = own;

  const QColor color = GridColorToQColor(background);
  if (!gradient || own != kGridColorDefault) {
    painter.fillRect(rect, color);
  } else {
    // Channels in the 16-bit scale of the system gradient call: the top half-way to white.
    auto top = [](int x) { return static_cast<quint16>(65535 - ((255 - x) / 2) * 255); };
    auto bottom = [](int x) { return static_cast<quint16>(x * 255); };
    // A channel of 240 gives 65535 - 7 * 255 = 63750 at the top and 240 * 255 = 61200 at the
    // bottom, so the fill darkens downwards.
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, QColor::fromRgba64(top(color.red()), top(color.green()), top(color.blue())));
    fill.setColorAt(1, QColor::fromRgba64(bottom(color.red()), bottom(color.green()), bottom(color.blue())));
    painter.fillRect(rect, fill);
  }

  if (fixed || isProtected) {
    // Row 0 gets white lines at the left and top; together with the shadow at the right and bottom
    // it looks raised.
    if (row == 0) {
      painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 0));
      painter.drawLine(rect.bottomLeft(), rect.topLeft());
      painter.drawLine(rect.topLeft(), rect.topRight());
    }
    // The lighter shadow depends on the grid's Gradient setting, even where a cell's own colour
    // replaced the gradient fill.
    const QColor shadow = gradient && row != 0 ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80);
    painter.setPen(QPen(shadow, 0));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomRight(), rect.bottomLeft());
  }

  if (GetZobrazovat(col, row)) {
    const TColor fontColor = GetBarvaPisma(col, row);
    painter.setFont(font());
    painter.setPen(fontColor == kGridColorDefault ? palette().color(QPalette::Text) : GridColorToQColor(fontColor));
    QString text = Cells(col, row);
    // Pairs are replaced first, so that CR LF gives one line break; the other order would turn it
    // into two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The text may have several lines and be wider than the cell, so it is clipped to the cell.
    // The offset of 2 pixels matches the editor's TextRect, and an ampersand underlines the
    // character after it.
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
  }
  painter.restore();

  // The handler paints over the finished cell, with the painter already back in the caller's
  // state.
  if (OnDrawCell)
    OnDrawCell(this, col, row, rect, painter);
}

// Gives the last visible column the width that the others leave. With a viewport of 300, two
// columns of 100 before it and a grid line of 1, it gets 300 - 202 - 1 = 97. A hidden column of
// width -1 cancels its one-pixel line and adds nothing to the sum.
void TStringGridV::StretchLastColumn() {
  if (!FAutoResize)
    return;
  int last = ColCount() - 1;
  while (last >= 0 && ColWidths(last) < 0)
    --last;
  if (last < 0)
    return;
  int used = 0;
  for (int c = 0; c < last; ++c)
    used += ColWidths(c) + GridLineWidth();
  // SetColWidths calls this method again; the cleared flag makes that inner call return at once.
  FAutoResize = false;
  const int width = viewport()->width() - used - GridLineWidth();
  // With less than 20 pixels left the column keeps its width.
  if (width >= 20)
    SetColWidths(last, width);
  FAutoResize = true;
}

// Runs what a key, click or focus change starts and shows any exception, because exceptions must
// not pass through Qt's event handling. What follows the throw inside the action is skipped, but
// the caller carries on after this call.
void TStringGridV::HandleUserAction(const std::function<void()> &action) {
  try {
    action();
  } catch (...) {
    ShowCurrentException();
  }
}

bool TStringGridV::Contains(const QWidget *widget) const { return widget && (widget == this || isAncestorOf(widget)); }

// Creates the editor at the first entry into the grid and later reuses it. It is loaded again only
// if it is hidden, belongs to another cell or shows another text.
void TStringGridV::ShowEditor() {
  if (!FEditor) {
    FEditor = new TStringEditV(this);
    FEditor->installEventFilter(new TZpetEditoru(FEditor, this));
    // The editor takes the grid's place in the tab order; the grid hands it the focus.
    QWidget::setTabOrder(this, FEditor);
    // From now on setFocus on the grid goes to the editor.
    setFocusProxy(FEditor);
    // Each change of the text is stored in the current cell at once. Code that fills the editor
    // from the model therefore blocks its signals.
    connect(FEditor, &QLineEdit::textChanged, this,
            [this](const QString &text) { FModel->SetCells(Col(), Row(), text); });
    UpdateEditorColor();
  }
  // A window activated after the click that chose the cell enters the grid
  // only now: what the editor already shows of that cell, with its caret and
  // selection, stays.
  if (!FEditor->isVisible() || FEditorCol != Col() || FEditorRow != Row() || FEditor->text() != Cells(Col(), Row()))
    LoadEditor();
  PlaceEditor();
  // The grid may have got the focus itself before the proxy was set, so it is handed over here.
  if (QApplication::focusWidget() == this)
    FEditor->setFocus(Qt::OtherFocusReason);
}

void TStringGridV::LoadEditor() {
  if (!FEditor)
    return;
  const QString text = Cells(Col(), Row());
  {
    QSignalBlocker blocker(FEditor);
    // The limit of the previous cell is lifted first, since setText would cut the new text to it.
    FEditor->setMaxLength(32767);
    FEditor->setText(text);
    FEditor->setCursorPosition(0);
  }
  FEditorCol = Col();
  FEditorRow = Row();
  UpdateEditorColor();
  // The text is in place before the limit is read, which may raise.
  const int limit = GetEditLimit();
  // A longer text already in the cell stays whole; only typing is limited.
  if (limit > 0) {
    // With a limit of 5 and 8 characters in the cell the maximum becomes 8, because
    // setMaxLength(5) would cut the text. A limit of 0 or less leaves 32767.
    QSignalBlocker blocker(FEditor);
    FEditor->setMaxLength(std::max(limit, static_cast<int>(text.size())));
  }
}

// Covers the current cell without its grid lines, or hides the editor when that cell is fixed, in
// a hidden column or outside the table. Everything that moves or resizes cells must end here. The
// editor is a child of the viewport, so it is clipped when its cell scrolls out.
void TStringGridV::PlaceEditor() {
  if (!FEditor)
    return;
  const int c = Col();
  const int r = Row();
  if (r < FixedRows() || c < FixedCols() || r >= RowCount() || c >= ColCount() || isColumnHidden(c)) {
    FEditor->hide();
    return;
  }
  QRect cell = visualRect(FModel->index(r, c));
  cell.adjust(0, 0, -GridLineWidth(), -GridLineWidth());
  FEditor->setGeometry(cell);
  // Called directly because an unchanged size sends no resize event, while the indent or the error
  // mark may have changed.
  FEditor->BoundsChanged();
  if (!FEditor->isVisible())
    FEditor->show();
}

// Follows a move of the model's current cell. Scrolling comes before PlaceEditor, which reads the
// cell's position on the screen. If loading raises, the editor is still placed and the rows are
// repainted. With the highlight on, both the old and the new row change their look.
void TStringGridV::OnCurrentCellChanged(int oldCol, int oldRow) {
  Q_UNUSED(oldCol);
  const QModelIndex current = FModel->index(Row(), Col());
  selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
  if (Row() >= FixedRows())
    scrollTo(current, QAbstractItemView::EnsureVisible);
  // A slot must not raise into the signal that called it.
  HandleUserAction([this] { LoadEditor(); });
  PlaceEditor();
  if (FHighlight) {
    RepaintRow(oldRow);
    RepaintRow(Row());
  }
}

void TStringGridV::OnCellDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight) {
  // The header does not listen to the cells of row 0.
  if (topLeft.row() == 0)
    FHeader->viewport()->update();
  if (!FEditor || Row() < topLeft.row() || Row() > bottomRight.row() || Col() < topLeft.column() ||
      Col() > bottomRight.column())
    return;
  const QString text = Cells(Col(), Row());
  // Typing arrives here as well, through SetCells; the texts are then equal, and the return keeps
  // the caret and selection.
  if (FEditor->text() == text)
    return;
  QSignalBlocker blocker(FEditor);
  // The maximum is raised when needed, since setText would cut a longer text.
  FEditor->setMaxLength(std::max(FEditor->maxLength(), static_cast<int>(text.size())));
  FEditor->setText(text);
}

// Turns the application's focus changes into one entry and one exit of the grid as a whole.
// FEntered keeps the two in turn, so moves between the grid and its editor count as neither.
void TStringGridV::OnFocusChanged(QWidget *old, QWidget *now) {
  Q_UNUSED(old);
  if (Contains(now)) {
    if (FEntered)
      return;
    // Another box is taking the focus back after a refusal: that is no entry.
    QWidget *pending = FocusReturnPending();
    if (pending && !Contains(pending))
      return;
    // Set before DoEnter, because ShowEditor may move the focus to the editor and so call this
    // method again while the entry is running.
    FEntered = true;
    HandleUserAction([this] { DoEnter(); });
    return;
  }
  if (!FEntered)
    return;
  // Another window (a message box) or another application took the activation; the grid keeps its focus.
  if ((now == nullptr || now->window() != window()) && Contains(window()->focusWidget()))
    return;
  // Cleared before DoExit, so that a focus coming back to the grid during the exit can count as a
  // new entry.
  FEntered = false;
  // A form closing without storing drops what the grid holds: no exit checks it.
  if (FormClosesUnstored(this))
    return;
  HandleUserAction([this] { DoExit(); });
}

// An exception from the model's Enter skips the rest: the row is not marked active and the editor
// is not shown.
void TStringGridV::DoEnter() {
  FModel->Enter();
  SetAktivni(true);
  ShowEditor();
  if (OnEnter)
    OnEnter(this);
}

void TStringGridV::DoExit() {
  // Done first, so that the row looks inactive even if the model's Exit raises; OnExit is then not
  // called.
  SetAktivni(false);
  FModel->Exit();
  if (OnExit)
    OnExit(this);
}

// Moving the current cell in the middle of a paint would change what is being painted, so the
// search waits for the event loop. The flag joins repeated paints into one search and is cleared
// before it runs, so that a later paint can ask again. A call still waiting is dropped when the
// grid is destroyed.
void TStringGridV::QueueFindFreeCell() {
  if (FFindFreeQueued)
    return;
  FFindFreeQueued = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        FFindFreeQueued = false;
        HandleUserAction([this] { FModel->FindFreeCell(); });
      },
      Qt::QueuedConnection);
}

// Works out the target cell in c and r, then asks the model once. Hidden columns are passed over
// and fixed cells are not entered. A key without a case here ends after the OnKeyDown handler.
void TStringGridV::GridKeyDown(QKeyEvent *event) {
  int key = event->key();
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (OnKeyDown) {
    // The handler may set the key to 0 to swallow it, or to another key, which the switch below
    // then uses.
    OnKeyDown(this, key, mods);
    if (key == 0)
      return;
  }
  const bool ctrl = mods & Qt::ControlModifier;
  auto visible = [this](int c) { return ColWidths(c) >= 0; };
  int c = Col();
  int r = Row();
  switch (key) {
  case Qt::Key_Up:
    --r;
    break;
  case Qt::Key_Down:
    ++r;
    break;
  case Qt::Key_PageUp:
    // At least one row, since a viewport lower than a row counts no visible rows.
    r -= std::max(1, VisibleRowCount());
    break;
  case Qt::Key_PageDown:
    r += std::max(1, VisibleRowCount());
    break;
  case Qt::Key_Left:
    // When no visible column is found on that side, c stays and the cursor does not move.
    for (int i = c - 1; i >= FixedCols(); --i)
      if (visible(i)) {
        c = i;
        break;
      }
    break;
  case Qt::Key_Right:
    for (int i = c + 1; i < ColCount(); ++i)
      if (visible(i)) {
        c = i;
        break;
      }
    break;
  case Qt::Key_Home:
    // With Ctrl just the row changes, to the first or, for End, the last one; the column stays.
    if (ctrl)
      r = FixedRows();
    else
      for (int i = FixedCols(); i < ColCount(); ++i)
        if (visible(i)) {
          c = i;
          break;
        }
    break;
  case Qt::Key_End:
    if (ctrl)
      r = RowCount() - 1;
    else
      for (int i = ColCount() - 1; i >= FixedCols(); --i)
        if (visible(i)) {
          c = i;
          break;
        }
    break;
  case Qt::Key_Tab:
    if (!Tabs())
      return;
    // Runs through the row, then to the first free column of the next one, and from the last row
    // back to the top. With one fixed row and column in a grid of 4 rows and 3 columns, Tab in
    // column 2 of row 3 leads to column 1 of row 1. Coming back to the start ends the loop if
    // every column is hidden.
    do {
      if (++c >= ColCount()) {
        c = FixedCols();
        if (++r >= RowCount())
          r = FixedRows();
      }
    } while (!visible(c) && !(c == Col() && r == Row()));
    break;
  case Qt::Key_Backtab:
    if (!Tabs())
      return;
    // The mirror of Tab: from the first free column to the end of the row above, and from the top
    // row to the last.
    do {
      if (--c < FixedCols()) {
        c = ColCount() - 1;
        if (--r < FixedRows())
          r = RowCount() - 1;
      }
    } while (!visible(c) && !(c == Col() && r == Row()));
    break;
  default:
    return;
  }
  // Down in the last row is brought back to that row and so moves nothing. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires, when there are just
  // fixed rows.
  r = std::clamp(r, FixedRows(), std::max(FixedRows(), RowCount() - 1));
  c = std::clamp(c, FixedCols(), ColCount() - 1);
  if (c != Col() || r != Row())
    FModel->FocusCell(c, r);
}

// Reached while the grid, not the editor, holds the focus. A printable character moves the focus
// to the editor and is sent on to it, so that the first typed letter is not lost.
void TStringGridV::keyPressEvent(QKeyEvent *event) {
  if (FEditor && FEditor->isVisible() && !event->text().isEmpty() && event->text()[0].isPrint()) {
    FEditor->setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(FEditor, event);
    return;
  }
  HandleUserAction([this, event] { GridKeyDown(event); });
  event->accept();
}

// Focus comes first, so that the box left behind finishes its exit and the grid its entry before
// the cell changes. QTableView's own handling is left out, because the model chooses the current
// cell.
void TStringGridV::mousePressEvent(QMouseEvent *event) {
  const QPoint pos = event->position().toPoint();
  HandleUserAction([this, event, pos] {
    if (!hasFocus())
      setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
      return;
    const QModelIndex cell = indexAt(pos);
    if (!cell.isValid() || cell.column() < FixedCols() || cell.row() < FixedRows())
      return;
    FModel->FocusCell(cell.column(), cell.row());
    // The caret goes under the mouse if the model did move to the clicked cell; otherwise the
    // editor still belongs to another one.
    if (FEditor && FEditor->isVisible() && cell.column() == Col() && cell.row() == Row())
      FEditor->setCursorPosition(FEditor->cursorPositionAt(FEditor->mapFrom(viewport(), pos)));
  });
  event->accept();
}

void TStringGridV::mouseDoubleClickEvent(QMouseEvent *event) {
  HandleUserAction([this] {
    if (OnDblClick)
      OnDblClick(this);
  });
  event->accept();
}

// Swallowed so that dragging does not start the view's own selection or scrolling.
void TStringGridV::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

void TStringGridV::resizeEvent(QResizeEvent *event) {
  // The viewport already has its new size here, so the last column can be fitted before the view
  // lays itself out.
  StretchLastColumn();
  QTableView::resizeEvent(event);
  PlaceEditor();
}

void TStringGridV::focusInEvent(QFocusEvent *event) {
  QTableView::focusInEvent(event);
  // Focus that lands on the grid itself is passed on with its original reason.
  if (FEditor && FEditor->isVisible())
    FEditor->setFocus(event->reason());
}

bool TStringGridV::viewportEvent(QEvent *event) {
  // The paint looks for a free cell when the current one is protected.
  if (event->type() == QEvent::Paint && ProtectedCell(Col(), Row()))
    QueueFindFreeCell();
  return QTableView::viewportEvent(event);
}

void TStringGridV::scrollContentsBy(int dx, int dy) {
  QTableView::scrollContentsBy(dx, dy);
  PlaceEditor();
}

void TStringGridV::updateGeometries() {
  QTableView::updateGeometries();
  PlaceEditor();
}

// Qt asks for a focus change on Tab before it delivers the key, and the request climbs from the
// editor to the grid. With Tabs on, the key is rebuilt and moves between cells; otherwise the
// focus leaves unless OnKeyDown sets the key to 0.
bool TStringGridV::focusNextPrevChild(bool next) {
  if (Contains(QApplication::focusWidget())) {
    bool handled = false;
    HandleUserAction([this, next, &handled] {
      QKeyEvent key(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
      if (Tabs()) {
        GridKeyDown(&key);
        handled = true;
      } else if (OnKeyDown) {
        int k = key.key();
        OnKeyDown(this, k, key.modifiers());
        handled = k == 0;
      }
    });
    if (handled)
      return true;
  }
  return QAbstractScrollArea::focusNextPrevChild(next);
}
