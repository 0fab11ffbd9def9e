// Printing page by page: each page drawn from its own paragraphs and tables
// gives the same picture as the whole document drawn with the page's clip.

#include "tests/support/DocumentState.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uTiskStran.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>

namespace {

// The same n gives the same text each time, and different n give paragraphs of different length,
// so line breaks fall in different places. Words(3) is 12 + 3 = 15 words, slovo21 to slovo35.
QString Words(int n) {
  QString text;
  for (int i = 0; i < 12 + n % 30; ++i)
    text += QStringLiteral("slovo%1 ").arg(n * 7 + i);
  return text;
}

// A new block is started before the text, so the text never joins the paragraph the cursor stands
// in. The default format is passed on purpose: insertBlock() without one would inherit the shading
// or list of the paragraph before. An empty text leaves an empty paragraph.
void Paragraph(QTextCursor &cursor, const QString &text, const QTextBlockFormat &format = QTextBlockFormat()) {
  cursor.insertBlock(format);
  cursor.insertText(text);
}

// A table of Rows rows with borders, shaded cells and a cell of two lines
// now and then, long enough to run over pages.
void Table(QTextCursor &cursor, int rows, bool collapse) {
  QTextTableFormat format;
  format.setBorder(1);
  format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  format.setBorderCollapse(collapse);
  format.setCellPadding(3);
  format.setCellSpacing(collapse ? 0 : 2);
  QTextTable *table = cursor.insertTable(rows, 3, format);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < 3; ++column) {
      QTextTableCell cell = table->cellAt(row, column);
      // The shading moves across the columns from row to row: row 0 shades column 0, row 2 column
      // 2, row 3 column 1, and row 1 has no shaded cell.
      if ((row + column) % 4 == 0) {
        // format() returns a copy, so the changed format takes effect only through setFormat.
        QTextTableCellFormat shaded = cell.format().toTableCellFormat();
        shaded.setBackground(QColor(230, 230, 230));
        cell.setFormat(shaded);
      }
      QString text = QStringLiteral("Řádek %1, sloupec %2").arg(row + 1).arg(column + 1);
      // Every fifth row, beginning with the first, is taller than the others. The line feed
      // becomes a second paragraph inside the cell.
      if (row % 5 == 0 && column == 1)
        text += QStringLiteral("\ndruhý řádek buňky");
      cell.firstCursorPosition().insertText(text);
    }
  // insertTable leaves the cursor in the first cell. Without this move the next paragraph or table
  // would be inserted inside that cell.
  cursor.movePosition(QTextCursor::End);
}

// The cursor ends in an empty plain paragraph behind the list, so what follows is no longer a list
// item.
void List(QTextCursor &cursor, QTextListFormat::Style style, int items) {
  cursor.insertBlock(QTextBlockFormat());
  QTextListFormat format;
  format.setStyle(style);
  // insertList starts a block of its own, so the block inserted above stays as an empty paragraph
  // before the list.
  cursor.insertList(format);
  for (int i = 0; i < items; ++i) {
    // The first item already has its block from insertList. The later ones inherit the block
    // format, and with it the membership in the list.
    if (i > 0)
      cursor.insertBlock();
    cursor.insertText(QStringLiteral("Položka seznamu %1 ").arg(i + 1) + Words(i));
  }
  // A fresh block format drops the list membership that a plain insertBlock() would carry on.
  cursor.insertBlock(QTextBlockFormat());
}

// One document to print: Fill writes it through a cursor that already stands behind a first line
// of text, inside an open edit block.
struct TCase {
  const char *Name;
  std::function<void(QTextCursor &)> Fill;
};

const TCase kCases[] = {
    {"paragraphs and page-break lines",
     [](QTextCursor &c) {
       for (int i = 0; i < 70; ++i) {
         Paragraph(c, Words(i));
         // The marks follow paragraphs 22, 45 and 68, counted from 0, so a single paragraph is
         // left behind the last one.
         if (i % 23 == 22)
           Paragraph(c, QString(TRichEditEx::PageBreakMark));
       }
     }},
    {"a table over three pages between paragraphs",
     [](QTextCursor &c) {
       for (int i = 0; i < 6; ++i)
         Paragraph(c, Words(i));
       Table(c, 130, true);
       for (int i = 0; i < 6; ++i)
         Paragraph(c, Words(i));
     }},
    {"tables one after another, an empty paragraph before one",
     [](QTextCursor &c) {
       // Tables of 12 to 19 rows, by turns with collapsed and with separate borders. The odd ones
       // have an empty paragraph before them, and after t = 2 and t = 5 a second table follows
       // with no paragraph inserted between the two.
       for (int t = 0; t < 8; ++t) {
         Paragraph(c, Words(t));
         if (t % 2)
           Paragraph(c, QString());
         Table(c, 12 + t, t % 2 == 0);
         if (t % 3 == 2)
           Table(c, 5, true);
       }
       Paragraph(c, Words(99));
     }},
    {"lists, shaded paragraphs and a rule",
     [](QTextCursor &c) {
       QTextBlockFormat shaded;
       shaded.setBackground(QColor(220, 235, 250));
       QTextBlockFormat rule;
       // This property makes the layout draw a horizontal line below the paragraph, here over the
       // full width.
       rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
       for (int i = 0; i < 5; ++i) {
         Paragraph(c, Words(i));
         List(c, i % 2 ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc, 9);
         Paragraph(c, Words(i + 40), shaded);
         // Two shaded paragraphs in a row make their backgrounds meet, also where a band cuts
         // between them.
         Paragraph(c, Words(i + 50), shaded);
         Paragraph(c, Words(i + 60), rule);
       }
     }},
    {"a frame of its own",
     [](QTextCursor &c) {
       for (int i = 0; i < 30; ++i)
         Paragraph(c, Words(i));
       QTextFrameFormat framed;
       framed.setBorder(2);
       framed.setPadding(4);
       // The cursor is now inside the frame, so the next thirty paragraphs belong to the frame and
       // not to the document's root.
       c.insertFrame(framed);
       for (int i = 0; i < 30; ++i)
         Paragraph(c, Words(i + 30));
       // Leaves the frame; the closing paragraph has to stand outside it.
       c.movePosition(QTextCursor::End);
       Paragraph(c, Words(77));
     }},
};

// GoogleTest finds this function by the type of its argument and shows the case by name in a
// failure message instead of dumping its bytes.
void PrintTo(const TCase &Case, std::ostream *Out) { *Out << Case.Name; }

// As a member of the fixture the document state is built before the editor of the test body and
// destroyed after it. The plain tests below keep the same order by declaring their state first.
class PageTextTest : public ::testing::TestWithParam<TCase> {
protected:
  TDocumentState Document;
};

// The text of a clip band drawn as the printing draws a page, in layout pixels.
QImage Drawn(const QRectF &clip,
             const std::function<void(QPainter &, const QAbstractTextDocumentLayout::PaintContext &)> &draw) {
  // The size is cut to whole pixels and one is added, so a band 700.4 high gets 701 rows and its
  // last fraction is not lost.
  QImage image(int(clip.width()) + 1, int(clip.height()) + 1, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Moves the band's top left corner to pixel 0, 0. The clip is set after this, so it is given in
  // the coordinates of the document.
  painter.translate(-clip.left(), -clip.top());
  painter.setClipRect(clip);
  QAbstractTextDocumentLayout::PaintContext context;
  // The layout uses this clip to choose what to draw. Half a pixel less at the top and bottom
  // keeps out a block that only touches the edge: one ending at 1000.0 is outside a band that
  // begins there, since the clip starts at 1000.5.
  context.clip = clip.adjusted(0, 0.5, 0, -0.5);
  // A fixed text colour keeps the picture independent of the palette of the desktop.
  context.palette.setColor(QPalette::Text, Qt::black);
  draw(painter, context);
  return image;
}

// Ink is any pixel other than the white that Drawn fills the image with, so borders and shaded
// cells count as well as letters. An empty image has none.
bool HasInk(const QImage &image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != qRgb(255, 255, 255))
        return true;
  return false;
}

TEST_P(PageTextTest, EachPageDrawnFromItsOwnPartsLooksAsTheWholeDocumentClipped) {
  TRichEditEx editor;
  QTextCursor cursor(editor.document());
  cursor.beginEditBlock(); // laid out once, not after every insert
  cursor.insertText(QStringLiteral("Znalecký posudek"));
  GetParam().Fill(cursor);
  cursor.endEditBlock();
  // Page tops and bottoms are positions in the copy's own layout, so they may only be used with
  // copy.Document, not with the editor's document. The copy has to live as long as the references
  // taken from it.
  const TPrintCopy copy = editor.LayOutForPrint();
  const QList<TLaidOutPage> &pages = copy.Pages;
  // With fewer than three pages there would be no page that is cut at both its top and its bottom.
  ASSERT_GE(pages.size(), 3);
  const QTextDocument &document = *copy.Document;
  const TPageTextPainter text(document);
  const qreal width = document.documentLayout()->documentSize().width();

  // The pages, and bands that cut through them anywhere.
  QList<QRectF> bands;
  // Bands reach 40 pixels past the text on both sides, so anything drawn into the margins is
  // compared too.
  for (const TLaidOutPage &laid : pages)
    bands.append(QRectF(-40, laid.Top, width + 80, laid.Bottom - laid.Top));
  const qreal end = pages.last().Bottom;
  // The step and the height do not follow the pages. With an end of 6300 the bands are 700 high
  // and begin at 13.3, 913.3 and so on to 5413.3, which cuts through lines, rows and page breaks.
  for (qreal top = 13.3; top < end; top += end / 7)
    bands.append(QRectF(-40, top, width + 80, end / 9));

  int inked = 0;
  for (const QRectF &band : bands) {
    // The expected picture is Qt's own drawing of the whole document, limited only by the clip.
    const QImage whole = Drawn(band, [&](QPainter &painter, const auto &context) {
      document.documentLayout()->draw(&painter, context);
    });
    const QImage own = Drawn(band, [&](QPainter &painter, const auto &context) {
      text.Paint(painter, context);
    });
    // The images are compared pixel by pixel with no tolerance.
    EXPECT_TRUE(own == whole) << "band from " << band.top() << " to " << band.bottom();
    inked += HasInk(own);
  }
  // Two blank images would also be equal, so each band must have something drawn in it.
  EXPECT_EQ(inked, bands.size());
}

// The index serves as the test name because GoogleTest allows only letters, digits and underscores
// there, and the case names have spaces.
INSTANTIATE_TEST_SUITE_P(Documents, PageTextTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase> &info) { return std::to_string(info.index); });

// A table cut by a page break: every row printed once, on the page the
// editor shows it on.
TEST(PageText, TableSplitAcrossPagesKeepsItsRowsOnTheirPages) {
  TDocumentState state;
  TRichEditEx editor;
  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  cursor.insertText(QStringLiteral("Tabulka"));
  Table(cursor, 130, true);
  cursor.endEditBlock();
  const TPrintCopy copy = editor.LayOutForPrint();
  ASSERT_GE(copy.Pages.size(), 3);
  const QTextDocument &document = *copy.Document;
  const TPageTextPainter text(document);
  const qreal width = document.documentLayout()->documentSize().width();
  // A row drawn on a page shows as ink in the row's own band there.
  const QTextTable *table = nullptr;
  // The table is the only frame this test inserts. Were the last child frame something else, the
  // cast would give null and the assertion below would stop the test.
  for (QTextFrame *frame : document.rootFrame()->childFrames())
    table = qobject_cast<QTextTable *>(frame);
  ASSERT_NE(table, nullptr);
  for (qsizetype p = 0; p < copy.Pages.size(); ++p) {
    const TLaidOutPage &laid = copy.Pages[p];
    // No side margin here: image coordinates are document coordinates less the top of the page.
    const QRectF band(0, laid.Top, width, laid.Bottom - laid.Top);
    const QImage page = Drawn(band, [&](QPainter &painter, const auto &context) {
      text.Paint(painter, context);
    });
    for (int row = 0; row < table->rows(); ++row) {
      // The first cell of a row always holds a single line, so its paragraph stands for the row.
      // The rectangle covers that paragraph and not the borders of the cell.
      const QRectF rect =
          document.documentLayout()->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block());
      // The row belongs to the page only if it lies there whole; 0.01 absorbs rounding. A row cut
      // by a page break would belong to no page, and its ink would then fail the comparison.
      const bool here = rect.top() >= laid.Top - 0.01 && rect.bottom() <= laid.Bottom + 0.01;
      // With a page top of 1000, a row at 1010 to 1025 is looked for at 10 to 25 in the image. A
      // row of another page leaves an empty intersection.
      const QRect inPage = rect.translated(0, -laid.Top).toAlignedRect() & page.rect();
      EXPECT_EQ(!inPage.isEmpty() && HasInk(page.copy(inPage)), here) << "row " << row + 1 << ", page " << p + 1;
    }
  }
}

// Printed to a PDF with a header and a footer: every row of a table over
// several pages is on paper once, and each page after the first has the
// header and its own number in the footer.
TEST(PageText, TableOverPagesPrintsEachRowOnceWithHeaderAndPageNumbers) {
  // The test needs this external program and fails without it instead of being skipped.
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  ASSERT_FALSE(tool.isEmpty()) << "pdftotext is not installed (poppler-utils): the printed text cannot be checked";
  TDocumentState state;
  TRichEditEx editor;
  QTextCursor cursor(editor.document());
  cursor.beginEditBlock();
  cursor.insertText(QStringLiteral("Tabulka"));
  Table(cursor, 130, true);
  cursor.endEditBlock();
  // The escape \'e8 is the letter č in code page 1250, which the header declares; the extracted
  // text is checked for it below.
  editor.SetHeader("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                   "\\pard\\qc\\f0\\fs20 Posudek \\'e8. 7\\par}");
  // The two marks in angle brackets are replaced in printing by the page number and the number of
  // pages.
  editor.SetFooter("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                   "\\pard\\qc\\f0\\fs20 strana <%strana%> z <%pocetstran%>\\par}");
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("tabulka.pdf"));
  {
    // The printer lives only in this block, so it is gone and the PDF is finished before pdftotext
    // opens it.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.PrintEx(printer, QStringLiteral("Tabulka"), 0, 9999);
  }
  const int pages = editor.Pages();
  ASSERT_GE(pages, 3);
  // Only the first column is matched, so a row printed once gives exactly one hit.
  static const QRegularExpression row(QStringLiteral("Řádek (\\d+), sloupec 1"));
  QList<int> printed(130, 0);
  for (int page = 1; page <= pages; ++page) {
    QProcess process;
    // The same number as first and last page limits the output to one page, and the final dash
    // sends it to standard output.
    process.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                         file, QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(30000) && process.exitCode() == 0) << "page " << page;
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    for (auto it = row.globalMatch(text); it.hasNext();) {
      const int number = it.next().captured(1).toInt();
      // Checked before the number is used as an index into the counts.
      ASSERT_TRUE(number >= 1 && number <= 130) << number;
      ++printed[number - 1];
    }
    // The first page must have neither the header nor the footer, so the text is expected exactly
    // when page is above 1.
    EXPECT_EQ(text.contains(QStringLiteral("Posudek č. 7")), page > 1) << "page " << page;
    EXPECT_EQ(text.contains(QStringLiteral("strana %1 z %2").arg(page).arg(pages)), page > 1) << "page " << page;
  }
  // A lost row would leave 0 here and a row repeated on the next page 2.
  EXPECT_EQ(printed, QList<int>(130, 1));
}

// A format as compared between two documents: the index of the list or table
// it belongs to is that document's own.
QTextFormat Comparable(QTextFormat format) {
  // The format was taken by value, so the document keeps its own index.
  format.clearProperty(QTextFormat::ObjectIndex);
  return format;
}

// The print copy holds the document as the editor has it, to its last
// paragraph, whatever that paragraph is.
TEST(PageText, PrintCopyHoldsTheTextAndFormatsOfTheDocumentToItsEnd) {
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(14);
  QTextBlockFormat centredKept;
  centredKept.setAlignment(Qt::AlignHCenter);
  centredKept.setBackground(QColor(220, 235, 250));
  // A property of the program's own, not one of Qt's: the copy has to carry it over as well.
  centredKept.setProperty(rpKeepWithNext, true);
  // Each ending is written behind the same two paragraphs, so the cases differ only in how the
  // document ends.
  const std::pair<const char *, std::function<void(QTextCursor &)>> endings[] = {
      {"a plain paragraph", [](QTextCursor &c) { Paragraph(c, Words(1)); }},
      {"an empty paragraph", [](QTextCursor &c) { Paragraph(c, QString()); }},
      {"a list item",
       [](QTextCursor &c) {
         c.insertBlock();
         c.insertList(QTextListFormat::ListDecimal);
         c.insertText(QStringLiteral("první"));
         c.insertBlock();
         c.insertText(QStringLiteral("druhá"));
       }},
      {"a table", [](QTextCursor &c) { Table(c, 4, true); }},
      {"a shaded centred bold heading kept with the next",
       [&](QTextCursor &c) {
         // The bold format is given to the block as well as to the text, because the block's own
         // character format is compared separately below.
         c.insertBlock(centredKept, bold);
         c.insertText(QStringLiteral("Závěr"), bold);
       }},
      {"a page-break line", [](QTextCursor &c) { Paragraph(c, QString(TRichEditEx::PageBreakMark)); }},
  };
  for (const auto &[name, fill] : endings) {
    SCOPED_TRACE(name);
    TDocumentState state;
    TRichEditEx editor;
    QTextCursor cursor(editor.document());
    cursor.beginEditBlock();
    cursor.insertText(QStringLiteral("Znalecký posudek"));
    Paragraph(cursor, Words(3));
    fill(cursor);
    cursor.endEditBlock();
    const TPrintCopy copy = editor.LayOutForPrint();
    ASSERT_EQ(copy.Pages.size(), 1); // nothing cut at a page break
    const QTextDocument &original = *editor.document();
    const QTextDocument &printed = *copy.Document;
    // The loop below walks both documents in step and stops at the shorter one, so the counts must
    // agree first.
    ASSERT_EQ(printed.blockCount(), original.blockCount());
    EXPECT_EQ(printed.toPlainText(), original.toPlainText());
    EXPECT_EQ(printed.rootFrame()->childFrames().size(), original.rootFrame()->childFrames().size());
    for (QTextBlock a = printed.begin(), b = original.begin(); a.isValid() && b.isValid(); a = a.next(), b = b.next()) {
      SCOPED_TRACE(b.blockNumber());
      EXPECT_EQ(Comparable(a.blockFormat()), Comparable(b.blockFormat()));
      EXPECT_EQ(Comparable(a.charFormat()), Comparable(b.charFormat()));
      // List and table objects belong to their document and cannot be compared directly; only
      // whether the paragraph is in one is checked.
      EXPECT_EQ(a.textList() != nullptr, b.textList() != nullptr);
      EXPECT_EQ(QTextCursor(a).currentTable() != nullptr, QTextCursor(b).currentTable() != nullptr);
      QTextBlock::iterator fa = a.begin(), fb = b.begin();
      for (; !fa.atEnd() && !fb.atEnd(); ++fa, ++fb) {
        EXPECT_EQ(fa.fragment().text(), fb.fragment().text());
        EXPECT_EQ(Comparable(fa.fragment().charFormat()), Comparable(fb.fragment().charFormat()));
      }
      // Both must run out together; otherwise one paragraph has more runs of formatted text than
      // the other.
      EXPECT_TRUE(fa.atEnd() && fb.atEnd());
    }
  }
}

} // namespace
