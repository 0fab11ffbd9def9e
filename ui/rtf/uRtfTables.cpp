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
  if (!t.Rows.empty() && t.Rows.front().Cells.size() != row.Cells.size())
    FlushTable(t);
  t.Rows.push_back(std::move(row));
}

void TReader::FlushTable(TTarget &t) {
  if (t.Rows.empty())
    return;
  std::vector<TRow> rows = std::move(t.Rows);
  t.Rows.clear();
  const int columns = int(rows.front().Cells.size());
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
  format.setLeftMargin(Points(std::max(def.Left, 0)));
  format.setAlignment(def.Align == 1 ? Qt::AlignHCenter : def.Align == 2 ? Qt::AlignRight : Qt::AlignLeft);
  QList<QTextLength> widths;
  qint64 previous = def.Left;
  for (int i = 0; i < columns; ++i) {
    if (size_t(i) < def.Cells.size() && def.Cells[size_t(i)].Right > previous) {
      widths.append(QTextLength(QTextLength::FixedLength, (def.Cells[size_t(i)].Right - previous) / 20.0));
      previous = def.Cells[size_t(i)].Right;
    } else {
      widths.append(QTextLength());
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
  // The table goes after the cursor's block; Qt keeps a block before every
  // table, so a document that starts with one starts with an empty paragraph.
  QTextCursor &c = t.Cursor;
  QTextTable *table = c.insertTable(int(rows.size()), columns, format);
  for (size_t r = 0; r < rows.size(); ++r) {
    TRow &row = rows[r];
    const qreal gap = Points(std::max(row.Def.Gap, 0));
    for (int col = 0; col < columns; ++col) {
      QTextTableCell cell = table->cellAt(int(r), col);
      QTextCursor cc = cell.firstCursorPosition();
      WriteParagraphs(cc, row.Cells[size_t(col)], true);
      QTextTableCellFormat cf = cell.format().toTableCellFormat();
      const TPadding *own = size_t(col) < row.Def.Cells.size() ? &row.Def.Cells[size_t(col)].Padding : nullptr;
      // The cell's own padding, else the row's; left and right fall back to the gap.
      const auto padding = [&](size_t side, qreal fallback) {
        const int value = own && own->Side(side) >= 0 ? own->Side(side) : row.Def.Padding.Side(side);
        return value >= 0 ? Points(value) : fallback;
      };
      cf.setLeftPadding(padding(1, gap));
      cf.setRightPadding(padding(3, gap));
      if (const qreal top = padding(0, 0); top > 0)
        cf.setTopPadding(top);
      if (const qreal bottom = padding(2, 0); bottom > 0)
        cf.setBottomPadding(bottom);
      if (size_t(col) < row.Def.Cells.size()) {
        const TCellDef &d = row.Def.Cells[size_t(col)];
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
          const TBorder &b = d.Borders[side];
          if (!b.On)
            continue;
          (cf.*widthSetters[side])(Points(b.Width));
          (cf.*styleSetters[side])(b.Double ? QTextFrameFormat::BorderStyle_Double
                                            : QTextFrameFormat::BorderStyle_Solid);
          const QColor color = Color(b.Color);
          (cf.*brushSetters[side])(QBrush(color.isValid() ? color : QColor(Qt::black)));
        }
        const QColor shade = Color(d.Shading);
        if (shade.isValid()) {
          cf.setBackground(shade);
          cf.setProperty(rpCellShaded, true);
        }
        if (d.VAlign == 1)
          cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        else if (d.VAlign == 2)
          cf.setVerticalAlignment(QTextCharFormat::AlignBottom);
      }
      cell.setFormat(cf);
    }
  }
  // How many rows below each cell continue it, counted bottom up so the
  // work stays proportional to the cells.
  std::vector<std::vector<int>> below(rows.size(), std::vector<int>(size_t(columns), 0));
  for (size_t r = rows.size(); r-- > 1;)
    for (int col = 0; col < columns; ++col) {
      const auto &cells = rows[r].Def.Cells;
      if (size_t(col) < cells.size() && cells[size_t(col)].VMerge)
        below[r - 1][size_t(col)] = 1 + below[r][size_t(col)];
    }
  // Merges last, so the cells above stay where the rows put them.
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto &cells = rows[r].Def.Cells;
    for (int col = 0; col < columns && size_t(col) < cells.size(); ++col) {
      const TCellDef &d = cells[size_t(col)];
      int colSpan = 1, rowSpan = 1;
      if (d.MergeFirst)
        while (size_t(col + colSpan) < cells.size() && col + colSpan < columns && cells[size_t(col + colSpan)].Merge)
          ++colSpan;
      if (d.VMergeFirst)
        rowSpan += below[r][size_t(col)];
      if (colSpan > 1 || rowSpan > 1) {
        const QTextTableCell cell = table->cellAt(int(r), col);
        if (cell.row() == int(r) && cell.column() == col && cell.rowSpan() == 1 && cell.columnSpan() == 1)
          table->mergeCells(int(r), col, rowSpan, colSpan);
      }
    }
  }
  c.movePosition(QTextCursor::End);
  t.Fresh = true;
}

} // namespace rtf_reader
