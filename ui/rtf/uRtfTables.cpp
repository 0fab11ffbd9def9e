// The RTF reader's tables: row and cell definitions, rows gathered until the
// table ends, and the table they make in the document.

#include "ui/rtf/uRtfReaderState.h"

#include <QTextTable>

namespace rtf_reader {

void TReader::TableWord(TKw kw, std::string_view word, bool hasParam, int param) {
  TState &s = State();
  const bool on = !hasParam || param != 0;
  TRowDef &def = Target().Def;
  switch (kw) {
  case kwTRowD:
    def = TRowDef();
    BorderSide = -1;
    return;
  case kwCellX:
    def.Pending.Right = param;
    if (int(def.Cells.size()) < kMaxCellsPerRow)
      def.Cells.push_back(def.Pending);
    def.Pending = TCellDef();
    BorderSide = -1;
    return;
  case kwCell:
    if (s.Dest == TDest::Body)
      EndCell();
    return;
  case kwRow:
    if (s.Dest == TDest::Body)
      EndRow();
    return;
  case kwTrGaph:
    def.Gap = param;
    return;
  case kwTrLeft:
    def.Left = param;
    return;
  case kwTrHdr:
    def.Header = on;
    return;
  case kwTrQl:
    def.Align = 0;
    return;
  case kwTrQc:
    def.Align = 1;
    return;
  case kwTrQr:
    def.Align = 2;
    return;
  case kwClBrdrT:
    BorderSide = 0;
    return;
  case kwClBrdrL:
    BorderSide = 1;
    return;
  case kwClBrdrB:
    BorderSide = 2;
    return;
  case kwClBrdrR:
    BorderSide = 3;
    return;
  case kwOtherBorder:
    BorderSide = -1;
    return;
  case kwBrdrOn:
    Border().On = true;
    Border().Double = false;
    return;
  case kwBrdrDb:
    Border().On = true;
    Border().Double = true;
    return;
  case kwBrdrNone:
    Border().On = false;
    return;
  case kwBrdrW:
    Border().Width = std::clamp(param, 0, 2000);
    return;
  case kwBrdrCf:
    Border().Color = param;
    return;
  case kwClCbPat:
    def.Pending.Shading = param;
    return;
  case kwClMgf:
    def.Pending.MergeFirst = true;
    return;
  case kwClMrg:
    def.Pending.Merge = true;
    return;
  case kwClVmgf:
    def.Pending.VMergeFirst = true;
    return;
  case kwClVmrg:
    def.Pending.VMerge = true;
    return;
  case kwClVertAlT:
    def.Pending.VAlign = 0;
    return;
  case kwClVertAlC:
    def.Pending.VAlign = 1;
    return;
  case kwClVertAlB:
    def.Pending.VAlign = 2;
    return;
  case kwTrPadd:
  case kwTrPaddF:
  case kwClPad:
  case kwClPadF: {
    // The side is the word's last letter. Word writes a cell's top padding as
    // \clpadl and its left one as \clpadt, and so do the others that read it.
    const bool cell = kw == kwClPad || kw == kwClPadF;
    char side = word.back();
    if (cell && side == 'l')
      side = 't';
    else if (cell && side == 't')
      side = 'l';
    const size_t index = side == 't' ? 0 : side == 'l' ? 1 : side == 'b' ? 2 : 3;
    TPadding &padding = cell ? def.Pending.Padding : def.Padding;
    if (kw == kwTrPaddF || kw == kwClPadF)
      padding.Unit[index] = param;
    else
      padding.Value[index] = std::clamp(param, 0, 31680);
    return;
  }
  default:
    return;
  }
}

void TReader::EndCell() {
  TTarget &t = Target();
  EndParagraph(true);
  if (int(t.Cells.size()) < kMaxCellsPerRow) {
    t.Cells.push_back(std::move(t.OpenCell));
  } else {
    // Too many cells: the rest of the row joins the last one.
    auto &last = t.Cells.back();
    for (TParagraph &p : t.OpenCell)
      last.push_back(std::move(p));
  }
  t.OpenCell.clear();
}

namespace {

// Word and LibreOffice compute each row's edges on their own, so the edges of
// one column may differ by a few twips between rows: edges this close are one.
constexpr qint64 kEdgeSlack = 8;
// A cell is at least this wide, more than two slacks, so no cell loses its column.
constexpr qint64 kMinCellWidth = 20;
constexpr qint64 kMaxEdge = qint64(1) << 20;

// The row's right edges from its left, rising; none when a cell lacks its \cellx.
std::vector<qint64> RowEdges(const TRow &row) {
  std::vector<qint64> edges;
  if (row.Def.Cells.size() < row.Cells.size())
    return edges;
  edges.reserve(row.Cells.size());
  qint64 previous = 0;
  for (size_t i = 0; i < row.Cells.size(); ++i) {
    const qint64 own = std::min(qint64(row.Def.Cells[i].Right) - row.Def.Left, kMaxEdge);
    previous = std::max(own, previous + kMinCellWidth);
    edges.push_back(previous);
  }
  return edges;
}

// The column whose right edge is the edge: the first of the table's edges not
// left of it by more than the slack.
int ColumnOf(const std::vector<qint64> &columns, qint64 edge) {
  const auto at = std::lower_bound(columns.begin(), columns.end(), edge - kEdgeSlack);
  return int(std::min<qsizetype>(at - columns.begin(), qsizetype(columns.size()) - 1));
}

// The table's edges with the row's added; false when they would be too many.
bool AddEdges(std::vector<qint64> &columns, const std::vector<qint64> &edges) {
  std::vector<qint64> merged = columns;
  for (const qint64 edge : edges) {
    const auto at = std::lower_bound(merged.begin(), merged.end(), edge - kEdgeSlack);
    if (at != merged.end() && *at <= edge + kEdgeSlack)
      continue;
    if (int(merged.size()) >= kMaxTableColumns)
      return false;
    merged.insert(at, edge);
  }
  columns = std::move(merged);
  return true;
}

} // namespace

void TReader::EndRow() {
  TTarget &t = Target();
  if (!t.Current.Runs.empty())
    EndParagraph(true);
  if (!t.OpenCell.empty()) {
    if (int(t.Cells.size()) < kMaxCellsPerRow)
      t.Cells.push_back(std::move(t.OpenCell));
    t.OpenCell.clear();
  }
  if (t.Cells.empty())
    return;
  TRow row;
  row.Cells = std::move(t.Cells);
  t.Cells.clear();
  // The layout holds fewer columns than a row may have cells.
  while (row.Cells.size() > size_t(kMaxTableColumns)) {
    auto extra = std::move(row.Cells.back());
    row.Cells.pop_back();
    for (TParagraph &p : extra)
      row.Cells.back().push_back(std::move(p));
  }
  // Only the definitions of cells the row has: a long definition repeated
  // over many one-cell rows must not multiply.
  row.Def.Gap = t.Def.Gap;
  row.Def.Left = t.Def.Left;
  row.Def.Align = t.Def.Align;
  row.Def.Header = t.Def.Header;
  row.Def.Padding = t.Def.Padding;
  row.Def.Cells.assign(t.Def.Cells.begin(),
                       t.Def.Cells.begin() + qsizetype(std::min(t.Def.Cells.size(), row.Cells.size())));
  row.Edges = RowEdges(row);
  // Rows that follow each other are one table, their cells lined up by their
  // edges; rows without edges line up by count. A row whose edges would make
  // too many columns starts a table of its own.
  if (!t.Rows.empty()) {
    bool joins;
    if (t.Edges.empty())
      joins = t.Rows.front().Cells.size() == row.Cells.size();
    else if (row.Edges.empty())
      joins = t.Edges.size() == row.Cells.size();
    else
      joins = AddEdges(t.Edges, row.Edges);
    if (!joins)
      FlushTable(t);
  }
  if (t.Rows.empty())
    t.Edges = row.Edges;
  t.Rows.push_back(std::move(row));
}

void TReader::FlushTable(TTarget &t) {
  if (t.Rows.empty())
    return;
  std::vector<TRow> rows = std::move(t.Rows);
  t.Rows.clear();
  const std::vector<qint64> edges = std::move(t.Edges);
  t.Edges.clear();
  const int columns = edges.empty() ? int(rows.front().Cells.size()) : int(edges.size());
  const TRowDef &def = rows.front().Def;
  QTextTableFormat format;
  format.setBorder(0);
  // Qt draws the cells' own borders only in collapsed mode, which lays out far
  // slower; tables without borders are common and do without it.
  const bool bordered = std::any_of(rows.begin(), rows.end(), [](const TRow &row) {
    return std::any_of(row.Def.Cells.begin(), row.Def.Cells.end(), [](const TCellDef &cell) {
      return std::any_of(cell.Borders.begin(), cell.Borders.end(), [](const TBorder &b) { return b.On; });
    });
  });
  format.setBorderCollapse(bordered);
  format.setCellSpacing(0);
  format.setCellPadding(0);
  format.setLeftMargin(TwipsToTextUnits(std::max(def.Left, 0)));
  format.setAlignment(def.Align == 1 ? Qt::AlignHCenter : def.Align == 2 ? Qt::AlignRight : Qt::AlignLeft);
  QList<QTextLength> widths;
  if (!edges.empty()) {
    qint64 previous = 0;
    for (const qint64 edge : edges) {
      widths.append(QTextLength(QTextLength::FixedLength, TwipsToTextUnits(qreal(edge - previous))));
      previous = edge;
    }
  } else {
    qint64 previous = def.Left;
    for (int i = 0; i < columns; ++i) {
      if (size_t(i) < def.Cells.size() && def.Cells[size_t(i)].Right > previous) {
        widths.append(
            QTextLength(QTextLength::FixedLength, TwipsToTextUnits(qreal(def.Cells[size_t(i)].Right - previous))));
        previous = def.Cells[size_t(i)].Right;
      } else {
        widths.append(QTextLength());
      }
    }
  }
  format.setColumnWidthConstraints(widths);
  int headers = 0;
  while (size_t(headers) < rows.size() && rows[size_t(headers)].Def.Header)
    ++headers;
  if (headers > 0)
    format.setHeaderRowCount(headers);
  if (t.PendingPageBreak) {
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    t.PendingPageBreak = false;
  }

  // Where each cell goes: the columns its edges cover. Cells that are one
  // merged cell (\clmgf with its \clmrg cells, \clvmgf with the \clvmrg cells
  // below of the same edges) are merged last, so every cell has its own place
  // while the rows are written and Qt joins their text as it merges.
  struct TPlace {
    int First = 0, Last = 0; // columns
  };
  struct TMerge {
    int Row = 0, First = 0, Last = 0, Rows = 1;
  };
  std::vector<std::vector<TPlace>> places(rows.size());
  std::vector<TMerge> merges;
  // The vertical merge that may go on at each column: its index in merges, or -1.
  std::vector<int> open(size_t(columns), -1);
  for (size_t r = 0; r < rows.size(); ++r) {
    TRow &row = rows[r];
    std::vector<TPlace> &placed = places[r];
    placed.reserve(row.Cells.size());
    int next = 0;
    for (size_t i = 0; i < row.Cells.size(); ++i) {
      if (next >= columns) {
        // No column left (a row of another count): the text joins the last cell.
        for (TParagraph &p : row.Cells[i])
          row.Cells[placed.size() - 1].push_back(std::move(p));
        continue;
      }
      const int last = row.Edges.empty() || edges.empty() ? int(i) : ColumnOf(edges, row.Edges[i]);
      placed.push_back({next, std::clamp(last, next, columns - 1)});
      next = placed.back().Last + 1;
    }
    struct TGroup {
      TMerge Merge;
      const TCellDef *Def;
      bool Chain;
    };
    std::vector<TGroup> groups;
    for (size_t i = 0; i < placed.size(); ++i) {
      const TCellDef *d = i < row.Def.Cells.size() ? &row.Def.Cells[i] : nullptr;
      if (d && d->Merge && !groups.empty() && groups.back().Chain) {
        groups.back().Merge.Last = placed[i].Last;
        continue;
      }
      groups.push_back({{int(r), placed[i].First, placed[i].Last, 1}, d, d && d->MergeFirst});
    }
    for (const TGroup &g : groups) {
      const int at = open[size_t(g.Merge.First)];
      if (g.Def && g.Def->VMerge && at >= 0) {
        TMerge &above = merges[size_t(at)];
        if (above.First == g.Merge.First && above.Last == g.Merge.Last && above.Row + above.Rows == int(r)) {
          ++above.Rows;
          continue;
        }
      }
      open[size_t(g.Merge.First)] = g.Def && g.Def->VMergeFirst ? int(merges.size()) : -1;
      merges.push_back(g.Merge);
    }
  }

  // The table goes after the cursor's block; Qt keeps a block before every
  // table, so a document that starts with one starts with an empty paragraph.
  QTextCursor &c = t.Cursor;
  QTextTable *table = c.insertTable(int(rows.size()), columns, format);
  std::vector<int> source(size_t(columns), -1);
  for (size_t r = 0; r < rows.size(); ++r) {
    TRow &row = rows[r];
    // The cell whose place starts at each column; -1 for none, -2 inside a place.
    std::fill(source.begin(), source.end(), -1);
    for (size_t i = 0; i < places[r].size(); ++i) {
      const TPlace &p = places[r][i];
      source[size_t(p.First)] = int(i);
      for (int col = p.First + 1; col <= p.Last; ++col)
        source[size_t(col)] = -2;
    }
    const qreal gap = TwipsToTextUnits(std::max(row.Def.Gap, 0));
    for (int col = 0; col < columns; ++col) {
      const int i = source[size_t(col)];
      if (i == -2)
        continue;
      QTextTableCell cell = table->cellAt(int(r), col);
      // A cell's format is the mark of its first paragraph: set once, with the cell's own words.
      QTextTableCellFormat cf;
      if (i >= 0 && !row.Cells[size_t(i)].empty()) {
        QTextCursor cc = cell.firstCursorPosition();
        WriteParagraphs(cc, row.Cells[size_t(i)], true, false);
        cf = QTextCharFormat(row.Cells[size_t(i)].front().Mark).toTableCellFormat();
      } else {
        cf = cell.format().toTableCellFormat();
      }
      const TCellDef *d = i >= 0 && size_t(i) < row.Def.Cells.size() ? &row.Def.Cells[size_t(i)] : nullptr;
      // The cell's own padding, else the row's; left and right fall back to the gap.
      const auto padding = [&](size_t side, qreal fallback) {
        const int value = d && d->Padding.Side(side) >= 0 ? d->Padding.Side(side) : row.Def.Padding.Side(side);
        return value >= 0 ? TwipsToTextUnits(value) : fallback;
      };
      cf.setLeftPadding(padding(1, gap));
      cf.setRightPadding(padding(3, gap));
      if (const qreal top = padding(0, 0); top > 0)
        cf.setTopPadding(top);
      if (const qreal bottom = padding(2, 0); bottom > 0)
        cf.setBottomPadding(bottom);
      if (d) {
        const std::array<void (QTextTableCellFormat::*)(qreal), 4> widthSetters = {
            &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setLeftBorder,
            &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setRightBorder};
        const std::array<void (QTextTableCellFormat::*)(QTextFrameFormat::BorderStyle), 4> styleSetters = {
            &QTextTableCellFormat::setTopBorderStyle, &QTextTableCellFormat::setLeftBorderStyle,
            &QTextTableCellFormat::setBottomBorderStyle, &QTextTableCellFormat::setRightBorderStyle};
        const std::array<void (QTextTableCellFormat::*)(const QBrush &), 4> brushSetters = {
            &QTextTableCellFormat::setTopBorderBrush, &QTextTableCellFormat::setLeftBorderBrush,
            &QTextTableCellFormat::setBottomBorderBrush, &QTextTableCellFormat::setRightBorderBrush};
        for (size_t side = 0; side < 4; ++side) {
          const TBorder &b = d->Borders[side];
          if (!b.On)
            continue;
          (cf.*widthSetters[side])(TwipsToTextUnits(b.Width));
          (cf.*styleSetters[side])(b.Double ? QTextFrameFormat::BorderStyle_Double
                                            : QTextFrameFormat::BorderStyle_Solid);
          // Qt paints a border without a colour black: the layout copies a
          // cell's format often, so black goes without saying.
          if (const QColor color = Color(b.Color); color.isValid() && color != QColor(Qt::black))
            (cf.*brushSetters[side])(QBrush(color));
        }
        const QColor shade = Color(d->Shading);
        if (shade.isValid()) {
          cf.setBackground(shade);
          cf.setProperty(rpCellShaded, true);
        }
        if (d->VAlign == 1)
          cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (d->VAlign == 2)
          cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
      }
      cell.setFormat(cf);
    }
  }
  for (const TMerge &m : merges) {
    if (m.Rows == 1 && m.First == m.Last)
      continue;
    const QTextTableCell cell = table->cellAt(m.Row, m.First);
    if (cell.row() == m.Row && cell.column() == m.First && cell.rowSpan() == 1 && cell.columnSpan() == 1)
      table->mergeCells(m.Row, m.First, m.Rows, m.Last - m.First + 1);
  }
  c.movePosition(QTextCursor::End);
  t.Fresh = true;
  t.AfterTable = true;
  t.KeepMark = false;
}

} // namespace rtf_reader
