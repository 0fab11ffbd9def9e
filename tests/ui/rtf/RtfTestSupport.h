#pragma once
// Helpers the RTF tests share.

#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QTextTable>

#include <initializer_list>
#include <utility>

#include <ostream>

// Failures show text, not UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }

// The image as PNG bytes; empty when it cannot be encoded.
inline QByteArray Png(const QImage &image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    return {};
  return bytes;
}

// The table's rows, each cell as its text ("+" between paragraphs, "." when
// empty) with "<n" for the columns and "^n" for the rows it spans.
inline QStringList TableRows(const QTextTable *table) {
  QStringList rows;
  for (int r = 0; r < table->rows(); ++r) {
    QStringList cells;
    for (int c = 0; c < table->columns(); ++c) {
      const QTextTableCell cell = table->cellAt(r, c);
      if (cell.row() != r || cell.column() != c)
        continue;
      QTextCursor cursor = cell.firstCursorPosition();
      cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
      QString text = cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('+'));
      if (text.isEmpty())
        text = QStringLiteral(".");
      if (cell.columnSpan() > 1)
        text += QStringLiteral("<%1").arg(cell.columnSpan());
      if (cell.rowSpan() > 1)
        text += QStringLiteral("^%1").arg(cell.rowSpan());
      cells << text;
    }
    rows << cells.join(QLatin1Char(' '));
  }
  return rows;
}

// The table's column widths in twips; "-" where the layout chooses.
inline QString ColumnWidths(const QTextTable *table) {
  QStringList widths;
  for (const QTextLength &w : table->format().columnWidthConstraints())
    widths << (w.type() == QTextLength::FixedLength ? QString::number(TextUnitsToTwips(w.rawValue()))
                                                    : QStringLiteral("-"));
  return widths.join(QLatin1Char(' '));
}

// A table row as LibreOffice writes it: bordered cells given by their right
// edge and text; a merged cell is one wider cell.
inline QByteArray WriterRow(std::initializer_list<std::pair<int, const char *>> cells) {
  QByteArray row = "\\trowd\\trql\\trleft0\\ltrrow\\trpaddft3\\trpaddt0\\trpaddfl3\\trpaddl0"
                   "\\trpaddfb3\\trpaddb0\\trpaddfr3\\trpaddr0";
  for (const auto &cell : cells)
    row += "\\clbrdrt\\brdrs\\brdrw10\\brdrcf1\\clbrdrl\\brdrs\\brdrw10\\brdrcf1\\clbrdrb\\brdrs\\brdrw10\\brdrcf1"
           "\\clbrdrr\\brdrs\\brdrw10\\brdrcf1\\cellx" +
           QByteArray::number(cell.first);
  for (const auto &cell : cells)
    row += QByteArray("\\pard\\plain\\s20\\intbl\\ql\\nowidctlpar{\\rtlch\\af0\\ltrch\\loch\\f0\\fs22 ") + cell.second +
           "}\\cell";
  return row + "\\row\\pard\\plain";
}
