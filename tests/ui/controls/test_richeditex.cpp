// The report editor control: page layout against A4 and the document's
// margins, zoom, page-break paragraphs, keep-with-next, printing with header
// and footer, and the RTF conversion of its pure-RTF files.

#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentState.h"
#include "tests/support/UrlCatcher.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfPrevod.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMap>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <climits>

namespace {

// Drives the report editor through its public calls and checks the outcome in the document, on
// screen, in printed PDFs and in RTF bytes. Most documents are built as one block per paragraph,
// so a line number can often stand for a block number; others are read from RTF. Pages are
// calculated first and then compared with the static page layout, with pixels of the viewport, or
// with text that pdftotext reads back from a PDF. The conversion is fed byte strings directly and
// also exercised by saving and loading. Tests that set margins assign the shared margin variables
// before they construct the editor.
class RichEditExTest : public ::testing::Test {
protected:
  // Lives as long as one test, since gtest builds a new fixture for each. It is constructed before
  // the test body runs, hence before the body assigns margins or creates an editor.
  TDocumentState Document;

  // Paragraphs of plain text, one block each.
  static void Fill(TRichEditEx &editor, const QStringList &paragraphs) {
    editor.document()->clear();
    QTextCursor cursor(editor.document());
    for (int i = 0; i < paragraphs.size(); ++i) {
      // A cleared document still has one empty block, and the first paragraph goes into it.
      // Inserting a block before that one too would shift everything by one; as it is, the block
      // number equals the index in the list.
      if (i > 0)
        cursor.insertBlock();
      cursor.insertText(paragraphs[i]);
    }
  }

  static QStringList Numbered(const QString &prefix, int count) {
    QStringList result;
    // Counting starts at 1 while blocks count from 0, so after Fill the block n holds the text
    // numbered n + 1.
    for (int i = 1; i <= count; ++i)
      result << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return result;
  }

  static int LineOfBlock(TRichEditEx &editor, int block) {
    return editor.LineOfPosition(editor.document()->findBlockByNumber(block).position());
  }

  // The caret lands in front of the block's first character with nothing selected. Tests that need
  // it behind the text move a cursor there themselves.
  static void SetCaret(TRichEditEx &editor, int block) {
    QTextCursor cursor(editor.document()->findBlockByNumber(block));
    editor.setTextCursor(cursor);
  }

  // A string rather than a character, because the tests use the mark as a whole paragraph and also
  // type it as a key.
  static QString Mark() { return QString(TRichEditEx::PageBreakMark); }

  // The text of each block, without the empty ones at the end.
  static QStringList BlockTexts(const TRichEditEx &editor) {
    QStringList blocks;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
      blocks << block.text();
    // A loaded document may end in an extra empty paragraph, which should not decide a comparison.
    // Empty blocks further up stay in the list, for example the one of an empty table cell.
    while (!blocks.isEmpty() && blocks.last().isEmpty())
      blocks.removeLast();
    return blocks;
  }

  // Pages of a PDF: "/Type /Page" objects that are not "/Pages".
  static int PdfPageCount(const QByteArray &pdf) {
    int count = 0;
    qsizetype from = 0;
    for (;;) {
      const qsizetype pos = pdf.indexOf("/Type /Page", from);
      if (pos < 0)
        break;
      // The searched text is 11 bytes long, so this is the index of the byte behind it. An 's'
      // there means the page tree node "/Pages", which is not a page; a match at the very end of
      // the data has no such byte and counts.
      const qsizetype after = pos + 11;
      if (after >= pdf.size() || pdf[after] != 's')
        ++count;
      from = after;
    }
    return count;
  }

  // The text of one PDF page through pdftotext (poppler-utils, which the scripts install).
  static QString PdfPageText(const QString &file, int page, const QString &mode = QStringLiteral("-layout")) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
      // Reported with ADD_FAILURE because gtest's fatal assertions return without a value and so
      // cannot be used in a function that returns a string. The caller goes on with an empty text.
      ADD_FAILURE() << "pdftotext is not installed (poppler-utils): the page texts cannot be checked";
      return {};
    }
    QProcess process;
    // The same number as first and last page selects a single page, and the closing "-" sends the
    // text to standard output instead of a file.
    process.start(tool, {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), mode,
                         file, QStringLiteral("-")});
    // A false result of the wait covers both a tool that did not start and one still running after
    // 30 seconds. The exit code means something only after a normal exit, so it is looked at last.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
      ADD_FAILURE() << "pdftotext did not read page " << page << ": " << process.readAllStandardError().constData();
      return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
  }

  // Pages From to To of the editor printed to a PDF file in Dir.
  static QString PrintedPdf(TRichEditEx &editor, const QTemporaryDir &dir, const QString &name, int from, int to) {
    const QString file = dir.filePath(name + QStringLiteral(".pdf"));
    // The printer is local, so it is destroyed on return and the PDF is complete before the caller
    // opens it. Tests that print without this helper get the same effect from an inner scope.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.PrintEx(printer, name, from, to);
    return file;
  }

  // Where each word of a PDF page starts, in points from the paper's left edge.
  static QMap<QString, double> PdfWordLefts(const QString &file, int page) {
    // Relies on xMin being the first attribute of a word element in the output of pdftotext's
    // -bbox mode. Being static, the expression is compiled once for all calls.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QMap<QString, double> lefts;
    for (auto it = word.globalMatch(PdfPageText(file, page, QStringLiteral("-bbox"))); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      // A word that occurs twice keeps the position of its last occurrence, so the pages measured
      // this way need distinct words.
      lefts.insert(m.captured(2), m.captured(1).toDouble());
    }
    return lefts;
  }
};

// The byte e8 is "č" in code page 1250, so this header prints as "Posudek č. 1". The tests look
// for that text and thereby also check the code page.
const QByteArray kHeaderRtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "\\pard\\qc\\f0\\fs20 Posudek \\'e8. 1\\par}";
// The two placeholders are replaced while printing: on page 2 of 3 the line reads "strana 2 z 3".
const QByteArray kFooterRtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}"
                              "\\pard\\qc\\f0\\fs20 strana <%strana%> z <%pocetstran%>\\par}";

} // namespace

// ---- page layout

TEST_F(RichEditExTest, PageRectComesFromA4AndTheDocumentMargins) {
  LeftMarginCm = 3.0;
  RightMarginCm = 1.5;
  TopMarginCm = 2.5;
  BottomMarginCm = 2.0;
  TRichEditEx editor;
  // The rectangle holds the edges of the text area in twips, 1440 to the inch. A margin of 3 cm is
  // 3 / 2.54 * 1440 = 1700.8, so 1701, and 2.5 cm gives 1417. The right and bottom edges are the
  // paper size less the margin: 1.5 cm is 850 and 2 cm is 1134.
  EXPECT_EQ(editor.PageRect(), (TPageRect{1701, 1417, 11905 - 850, 16837 - 1134}));
  const int width = 11905 - 850 - 1701;
  EXPECT_EQ(editor.LineWidth(), TwipsToPixels(width, editor.PixelPerInch()));
  // A fixed wrap width ties the line breaks to the page. With Qt's default, wrapping at the
  // widget's width, resizing the window would change them and the page count with them.
  EXPECT_EQ(editor.lineWrapMode(), QTextEdit::FixedPixelWidth);
  EXPECT_DOUBLE_EQ(editor.document()->textWidth(), editor.LineWidth());
}

TEST_F(RichEditExTest, EmptyPageRectUsesTheWholePaperWidth) {
  TRichEditEx editor;
  // A default rectangle has no width to wrap at, so the editor must fall back to the full paper
  // width instead of a line width of zero.
  editor.SetPageRect(TPageRect{});
  EXPECT_EQ(editor.LineWidth(), TwipsToPixels(kPaperWidthTwips, editor.PixelPerInch()));
  EXPECT_DOUBLE_EQ(editor.document()->textWidth(), editor.LineWidth());
}

TEST_F(RichEditExTest, LongParagraphWrapsAtTheLineWidth) {
  TRichEditEx editor;
  editor.resize(300, 200); // narrower than the line: the page, not the window, decides
  Fill(editor, {QStringLiteral("slovo ").repeated(200)});
  // Qt lays text out lazily. Asking for the document size forces the whole layout; without it the
  // block might still have no lines to look at below.
  editor.document()->documentLayout()->documentSize();
  const QTextLayout *layout = editor.document()->firstBlock().layout();
  ASSERT_GT(layout->lineCount(), 3);
  for (int i = 0; i < layout->lineCount(); ++i)
    EXPECT_LE(layout->lineAt(i).naturalTextWidth(), editor.LineWidth() + 0.5);
  // The upper bound alone would also hold if the text wrapped at the narrow window. A first line
  // filled to more than 80 percent shows that the page width was used.
  EXPECT_GT(layout->lineAt(0).naturalTextWidth(), editor.LineWidth() * 0.8);
}

TEST_F(RichEditExTest, FollowsADocumentSetLaterAndReleasesIt) {
  // Declared outside the inner scope so that it outlives the editor, which is what the checks
  // after that scope are about.
  QTextDocument report;
  QTextCursor(&report).insertText(QStringLiteral("A"));
  {
    TRichEditEx editor;
    editor.SetZoom(200);
    editor.setDocument(&report);
    EXPECT_EQ(editor.PageCount(), 1);
    // The zoom was set before the document, so a document that arrives later must take over the
    // current zoom: at 200 percent it wraps at the width for twice the resolution.
    EXPECT_DOUBLE_EQ(report.textWidth(),
                     TwipsToPixels(editor.PageRect().Right - editor.PageRect().Left, 2 * editor.PixelPerInch()));
    // Edits go through a cursor on the document itself, not through the editor. The page count
    // must still rise from 1 to 2, so the editor has to notice changes made behind its back.
    QTextCursor cursor(&report);
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(Mark());
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("B"));
    EXPECT_EQ(editor.PageCount(), 2);
  }
  // The layout keeps a bare pointer to its paint device. The editor must take it back when it is
  // destroyed, or the insertion and layout that follow would measure text with a device that no
  // longer exists.
  EXPECT_EQ(report.documentLayout()->paintDevice(), nullptr);
  QTextCursor(&report).insertText(QStringLiteral("po zavření "));
  EXPECT_GT(report.documentLayout()->documentSize().height(), 0);
}

// ---- zoom

TEST_F(RichEditExTest, ZoomScalesTheLayoutAndKeepsTheLineBreaks) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Oceňovaný pozemek leží v zastavěném území obce. ").repeated(12)});
  editor.document()->documentLayout()->documentSize();
  const QTextLayout *layout = editor.document()->firstBlock().layout();
  // Taken as a number because the next zoom lays the block out again and replaces its lines.
  const int lines100 = layout->lineCount();
  const qreal height100 = editor.document()->documentLayout()->documentSize().height();
  ASSERT_GT(lines100, 2);

  editor.SetZoom(200);
  EXPECT_EQ(editor.Zoom(), 200);
  // Computed from twips at the doubled resolution rather than as twice LineWidth, so that any
  // rounding happens once: 9354 twips are 623.6 pixels at 96 dpi and 1247.2 at 192 dpi.
  EXPECT_DOUBLE_EQ(editor.document()->textWidth(),
                   TwipsToPixels(editor.PageRect().Right - editor.PageRect().Left, 2 * editor.PixelPerInch()));
  const qreal height200 = editor.document()->documentLayout()->documentSize().height();
  // Width and font must grow together. If only one of them did, lines would break elsewhere and
  // the pages would depend on the zoom.
  EXPECT_EQ(editor.document()->firstBlock().layout()->lineCount(), lines100);
  // Line heights come from font metrics, which do not scale exactly with the resolution, hence the
  // wide tolerance around 2.
  EXPECT_NEAR(height200 / height100, 2.0, 0.15);

  // Going back must restore the first layout. A zoom applied to the already zoomed state, instead
  // of to the base size, would show up here as a different width or height.
  editor.SetZoom(100);
  EXPECT_DOUBLE_EQ(editor.document()->textWidth(), editor.LineWidth());
  EXPECT_NEAR(editor.document()->documentLayout()->documentSize().height(), height100, 0.5);
}

TEST_F(RichEditExTest, LoadingKeepsTheZoom) {
  TRichEditEx editor;
  editor.SetZoom(150);
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 Text\\par}";
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("a.rtf"));
  QFile out(file);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly));
  out.write(rtf);
  // Closing writes out what QFile still buffers; the editor opens the same path by name on the
  // next line.
  out.close();
  editor.LoadFromFile(file);
  EXPECT_EQ(editor.Zoom(), 150);
  // 150 percent of 96 dpi is 144 dpi. Loading replaces the content, and the new content must be
  // wrapped at the zoomed width, not just reported with the old zoom number.
  EXPECT_DOUBLE_EQ(editor.document()->textWidth(), TwipsToPixels(editor.PageRect().Right - editor.PageRect().Left,
                                                                 qRound(editor.PixelPerInch() * 1.5)));
}

// ---- pages

TEST_F(RichEditExTest, OnePageText) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("První odstavec"), QStringLiteral("Druhý odstavec")});
  EXPECT_EQ(editor.PageCount(), 1);
  EXPECT_EQ(editor.Pages(), 1);
  SetCaret(editor, 1);
  EXPECT_EQ(editor.PageNumber(), 1);
  EXPECT_TRUE(editor.BreakPositions().isEmpty());
}

TEST_F(RichEditExTest, PageBreakParagraphStartsANewPage) {
  TRichEditEx editor;
  Fill(editor,
       {QStringLiteral("Úvod"), QStringLiteral("Nález"), Mark(), QStringLiteral("Posudek"), QStringLiteral("Závěr")});
  EXPECT_EQ(editor.PageCount(), 2);
  EXPECT_EQ(editor.BreakLine(2), 3); // the paragraph behind the mark
  SetCaret(editor, 1);
  EXPECT_EQ(editor.PageNumber(), 1);
  SetCaret(editor, 2);
  EXPECT_EQ(editor.PageNumber(), 1); // the mark ends page 1
  SetCaret(editor, 4);
  EXPECT_EQ(editor.PageNumber(), 2);
}

TEST_F(RichEditExTest, FullPagesBreakWithinThePageHeight) {
  TRichEditEx editor;
  Fill(editor, Numbered(QStringLiteral("Řádek"), 150));
  const int pages = editor.PageCount();
  ASSERT_GE(pages, 3);
  const int dpi = editor.PixelPerInch();
  // The static layout gets the editor's rectangle and resolution, so it must arrive at the same
  // pages as the editor's own calculation.
  const auto laid = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi);
  ASSERT_EQ(laid.size(), pages);
  // Twips become pixels at dpi / 1440: a text area 14286 twips high is 952.4 pixels at 96 dpi. The
  // checks below allow 0.01 for floating-point error.
  const qreal height = (editor.PageRect().Bottom - editor.PageRect().Top) * dpi / 1440.0;
  for (const TLaidOutPage &page : laid)
    EXPECT_LE(page.Bottom - page.Top, height + 0.01);
  // The next line would not have fitted on page 1.
  const QTextBlock next = editor.document()->findBlockByNumber(laid[1].FirstLine);
  // Shows that the page did not end too early: measured from the top of page 1, the bottom of the
  // next paragraph lies beyond the page height. Using the line number as a block number works
  // because each paragraph here fits on one line.
  const QRectF nextRect = editor.document()->documentLayout()->blockBoundingRect(next);
  EXPECT_GT(nextRect.bottom() - laid[0].Top, height);
  EXPECT_EQ(editor.BreakLine(2), laid[1].FirstLine);
}

TEST_F(RichEditExTest, PagesLaidOutDownToAPointAreTheFirstPagesOfTheWhole) {
  TRichEditEx editor;
  Fill(editor, Numbered(QStringLiteral("Řádek"), 400));
  const int dpi = editor.PixelPerInch();
  const auto whole = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi);
  ASSERT_GE(whole.size(), 6);
  // Down to the middle of page 4: pages 1 to 3 only, the same as in the whole.
  bool complete = true;
  // Index 3 is the fourth page, and the point lies halfway down it. That page is not finished at
  // this point, so three pages come back and the flag says that the layout stopped early.
  const qreal until = (whole[3].Top + whole[3].Bottom) / 2;
  const auto part = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi, until, &complete);
  EXPECT_FALSE(complete);
  ASSERT_EQ(part.size(), 3);
  for (qsizetype i = 0; i < part.size(); ++i) {
    EXPECT_EQ(part[i].FirstLine, whole[i].FirstLine);
    // Compared exactly, without a tolerance: a partial layout has to run the same calculation as
    // the whole one, or pages would shift once the rest is laid out.
    EXPECT_EQ(part[i].Top, whole[i].Top);
    EXPECT_EQ(part[i].Bottom, whole[i].Bottom);
  }
  // One pixel below the last page's end, so the limit is never reached. The result must equal the
  // whole, and the flag must turn from the false of the previous call to true.
  const auto past =
      TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi, whole.last().Bottom + 1, &complete);
  EXPECT_TRUE(complete);
  EXPECT_EQ(past.size(), whole.size());
}

TEST_F(RichEditExTest, KeepWithNextMovesTheHeadingToTheNextPage) {
  TRichEditEx editor;
  Fill(editor, Numbered(QStringLiteral("Řádek"), 150));
  // Called for its effect, not its result: the pages must be up to date before BreakLine is asked,
  // here and again after each change of the text or its format.
  editor.PageCount();
  // With one line per paragraph and lines counted from 0, the first line of page 2 is also the
  // number of lines on page 1.
  const int first = editor.BreakLine(2); // lines on page 1
  ASSERT_GT(first, 3);

  // A heading as the last line of page 1, followed by its text.
  QStringList paragraphs = Numbered(QStringLiteral("Řádek"), first - 1);
  paragraphs << QStringLiteral("Nadpis") << QStringLiteral("Text pod nadpisem") << QStringLiteral("Další");
  Fill(editor, paragraphs);
  editor.PageCount();
  // Confirms the starting point: without the property the heading is the last line of page 1. If
  // this were 50, blocks 0 to 48 would be numbered lines, block 49 the heading and block 50 its
  // text.
  EXPECT_EQ(editor.BreakLine(2), first);

  QTextCursor cursor(editor.document()->findBlockByNumber(first - 1));
  QTextBlockFormat keep;
  keep.setProperty(rpKeepWithNext, true);
  cursor.mergeBlockFormat(keep);
  EXPECT_TRUE(editor.KeepWithNext(cursor.position(), 0));
  editor.PageCount();
  // Page 2 now starts one line earlier, at the heading, so that it stays with the text below it.
  // In the example above the break moves from 50 to 49.
  EXPECT_EQ(editor.BreakLine(2), first - 1);
}

TEST_F(RichEditExTest, KeptRunAtThePageStartDoesNotShortenThePage) {
  TRichEditEx editor;
  Fill(editor, Numbered(QStringLiteral("Řádek"), 150));
  editor.PageCount();
  const int first = editor.BreakLine(2);
  QTextCursor cursor(editor.document());
  // Every paragraph is tied to its successor, so the run is longer than a page and starts at the
  // top of one. Moving it to the next page would gain nothing and would leave page 1 empty or
  // short; the break must stay where the page is full.
  cursor.select(QTextCursor::Document);
  QTextBlockFormat keep;
  keep.setProperty(rpKeepWithNext, true);
  cursor.mergeBlockFormat(keep);
  editor.PageCount();
  EXPECT_EQ(editor.BreakLine(2), first);
}

TEST_F(RichEditExTest, PageBreakPropertyInsertsAndDeletesTheMarkLine) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("A"), QStringLiteral("B")});
  SetCaret(editor, 0);
  // Nothing precedes the first line, so a break there would only create an empty first page. The
  // call has to leave the text alone.
  editor.SetPageBreak(true); // line 0: nothing
  EXPECT_EQ(editor.document()->blockCount(), 2);

  SetCaret(editor, 1);
  EXPECT_FALSE(editor.PageBreak());
  editor.SetPageBreak(true);
  ASSERT_EQ(editor.document()->blockCount(), 3);
  // The mark goes in as a paragraph of its own in front of the caret's line, which moves from
  // block 1 to block 2 unchanged.
  EXPECT_EQ(editor.document()->findBlockByNumber(1).text(), Mark());
  EXPECT_EQ(editor.document()->findBlockByNumber(2).text(), QStringLiteral("B"));
  EXPECT_EQ(editor.PageCount(), 2);

  SetCaret(editor, 1);
  EXPECT_TRUE(editor.PageBreak());
  editor.SetPageBreak(false);
  // The whole mark line goes, including its paragraph end. Deleting just the character would leave
  // an empty line between A and B.
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\nB"));
  EXPECT_EQ(editor.PageCount(), 1);
}

TEST_F(RichEditExTest, ParagraphStyleIsTheHeadingLevel) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Nadpis"), QStringLiteral("Text")});
  SetCaret(editor, 0);
  EXPECT_EQ(editor.ParagraphStyle(), 0);
  editor.SetParagraphStyle(2);
  EXPECT_EQ(editor.ParagraphStyle(), 2);
  SetCaret(editor, 1);
  EXPECT_EQ(editor.ParagraphStyle(), 0);
  // A negative level is not stored: the paragraph keeps reading as level 0, which is plain text.
  editor.SetParagraphStyle(-1);
  EXPECT_EQ(editor.ParagraphStyle(), 0);
}

TEST_F(RichEditExTest, OwnMenuAndMacroMenu) {
  TRichEditEx editor;
  QStringList captions;
  for (QAction *action : editor.PopupMenu()->actions())
    captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
  EXPECT_EQ(captions, (QStringList{"Texty ze zásobníku", "-", "Textová makra", "-", "Číslo slovy", "-", "Vyjmout",
                                   "Kopírovat", "Vložit"}));
  EXPECT_EQ(editor.meZasobnik()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

  // An entry consists of a caption and its macro. One without a macro, followed by entries that
  // begin with a space, becomes a submenu holding them. "-" is a separator at the top level and "
  // -" one inside the submenu.
  editor.SetMacros({QStringLiteral("Datum <%datum%>"), QStringLiteral("Osoby"), QStringLiteral(" Znalec <%znalec%>"),
                    QStringLiteral(" -"), QStringLiteral(" Objednatel <%objednatel%>"), QStringLiteral("-")});
  // CreateMacroMenu leaves the menu to its caller, so the test holds it in a unique_ptr.
  std::unique_ptr<QMenu> menu(editor.CreateMacroMenu());
  const auto top = menu->actions();
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), QStringLiteral("Datum"));
  EXPECT_EQ(top[0]->data().toInt(), 0);
  ASSERT_NE(top[1]->menu(), nullptr);
  EXPECT_EQ(top[1]->text(), QStringLiteral("Osoby"));
  const auto sub = top[1]->menu()->actions();
  ASSERT_EQ(sub.size(), 3);
  EXPECT_EQ(sub[0]->text(), QStringLiteral("Znalec"));
  // The data of an action is its index in the full macro list, with submenu heads and separators
  // counted. "Znalec" is entry 2 and "Objednatel" entry 4, although they are items 0 and 2 of the
  // submenu.
  EXPECT_EQ(sub[0]->data().toInt(), 2);
  EXPECT_TRUE(sub[1]->isSeparator());
  EXPECT_EQ(sub[2]->data().toInt(), 4);
  EXPECT_TRUE(top[2]->isSeparator());
}

TEST_F(RichEditExTest, MacroEntryPastesItsMacro) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Ke dni ")});
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  editor.setTextCursor(cursor);
  editor.SetMacros({QStringLiteral("Datum ocenění <%datum%>")});
  std::unique_ptr<QMenu> menu(editor.CreateMacroMenu());
  ASSERT_EQ(menu->actions().size(), 1);
  menu->actions().first()->trigger();
  // Just the part from <% to %> is pasted; the caption before it is for the menu alone.
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("Ke dni <%datum%>"));
  // The macro travels through the clipboard, so whatever the clipboard held before has been
  // replaced by it.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("<%datum%>"));
}

TEST_F(RichEditExTest, NumberInWordsPastesTheWords) {
  TRichEditEx editor;
  editor.InsertNumberInWords(QStringLiteral("1000 + 250"));
  EXPECT_EQ(editor.document()->toPlainText(), NumberToCzechWords(1250));
  try {
    // An expression that ends in an operator cannot be evaluated. The exception must come before
    // anything is pasted, which the last check confirms by finding the words of 1250 unchanged.
    editor.InsertNumberInWords(QStringLiteral("12 +"));
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Chyba v matematickém výrazu !"));
  }
  EXPECT_EQ(editor.document()->toPlainText(), NumberToCzechWords(1250));
}

// ---- keys

TEST_F(RichEditExTest, TypingTheMarkInsertsAPageBreakLine) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("A"), QStringLiteral("B")});
  SetCaret(editor, 0);
  QTest::keyClicks(&editor, Mark());
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\nB")); // line 0: nothing
  SetCaret(editor, 1);
  QTest::keyClicks(&editor, Mark());
  // The typed mark does not join the text of the caret's line. It becomes a separate line in
  // front, just as SetPageBreak(true) would insert it.
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\n") + Mark() + QStringLiteral("\nB"));
}

TEST_F(RichEditExTest, TypingOnAPageBreakLineIsSwallowed) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("A"), Mark(), QStringLiteral("B")});
  SetCaret(editor, 1);
  // A mark line counts as a page break because the mark is all it holds, so letters typed there
  // must not get in.
  QTest::keyClicks(&editor, QStringLiteral("xyz"));
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\n") + Mark() + QStringLiteral("\nB"));
}

TEST_F(RichEditExTest, BackspaceAtThePageBreakLineStartDeletesTheLineBefore) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("A"), QStringLiteral("smazat"), Mark(), QStringLiteral("B")});
  SetCaret(editor, 2);
  // An ordinary Backspace would join the mark to the end of the line before and so destroy the
  // page-break line. Here the line before is removed as a whole and the mark stays alone on its
  // line.
  QTest::keyClick(&editor, Qt::Key_Backspace);
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\n") + Mark() + QStringLiteral("\nB"));
  // Behind the mark the key deletes the mark.
  QTextCursor cursor(editor.document()->findBlockByNumber(1));
  cursor.movePosition(QTextCursor::EndOfBlock);
  editor.setTextCursor(cursor);
  QTest::keyClick(&editor, Qt::Key_Backspace);
  // Removing the mark from behind leaves its paragraph in place, now empty, hence the two line
  // ends in a row.
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\n\nB"));
}

TEST_F(RichEditExTest, ReadOnlyEditorIgnoresTheMarkKey) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("A"), QStringLiteral("B")});
  // Qt stops its own text input in a read-only editor, but a key handler that changes the document
  // itself has to check the state as well.
  editor.setReadOnly(true);
  SetCaret(editor, 1);
  QTest::keyClicks(&editor, Mark());
  EXPECT_EQ(editor.document()->toPlainText(), QStringLiteral("A\nB"));
}

TEST_F(RichEditExTest, CtrlTAsksForTheSnippetStore) {
  TRichEditEx editor;
  QSignalSpy spy(&editor, &TRichEditEx::OnTextStore);
  QTest::keyClick(&editor, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(spy.count(), 1);
}

// ---- page-break lines on screen

TEST_F(RichEditExTest, PageBreakLinesAreCalculatedAndDrawn) {
  TRichEditEx editor;
  editor.resize(700, 400);
  Fill(editor, {QStringLiteral("A"), QStringLiteral("B"), Mark(), QStringLiteral("C"), QStringLiteral("D")});
  QSignalSpy calculated(&editor, &TRichEditEx::OnPageCalc);
  editor.SetShowPageBreaks(true);
  // The calculation runs later, from the event loop, so the test waits up to five seconds for its
  // signal. The spy is created before the lines are switched on, so the signal cannot be missed.
  ASSERT_TRUE(calculated.wait(5000));
  EXPECT_TRUE(editor.CanDrawPageBreaks());
  EXPECT_EQ(editor.Pages(), 2);
  ASSERT_EQ(editor.BreakPositions().size(), 1);

  const QImage image = editor.viewport()->grab().toImage();
  // The view is not scrolled, so the break position serves directly as a row of the grabbed image.
  // The row looked at lies one pixel below it.
  const int y = qRound(editor.BreakPositions().first()) + 1;
  ASSERT_LT(y, image.height());
  int dotted = 0;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixelColor(x, y) == QColor(TLineControl::LineColor))
      ++dotted;
  // The two bounds together describe a dotted line. In a row 680 pixels wide, more than 170 and
  // fewer than 680 pixels must have the line colour.
  EXPECT_GT(dotted, image.width() / 4);
  EXPECT_LT(dotted, image.width()); // dotted, not solid

  // An edit invalidates the lines until the next calculation.
  QTextCursor(editor.document()).insertText(QStringLiteral("x"));
  // After an edit the old positions may point into the wrong lines, so drawing has to stop at once
  // and resume when the new calculation has reported.
  EXPECT_FALSE(editor.CanDrawPageBreaks());
  ASSERT_TRUE(calculated.wait(5000));
  EXPECT_TRUE(editor.CanDrawPageBreaks());
}

// ---- printing

TEST_F(RichEditExTest, PrintsThreePagesToPdfWithHeaderAndFooter) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Znalecký posudek"), QStringLiteral("Úvodní text"), Mark(),
                QStringLiteral("Druhá strana posudku"), Mark(), QStringLiteral("Třetí strana posudku")});
  editor.SetHeader(kHeaderRtf);
  editor.SetFooter(kFooterRtf);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString file = dir.filePath(QStringLiteral("posudek.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    // The end of the range lies far beyond the last page. It must be cut to the real count, as the
    // three pages found in the PDF confirm.
    editor.PrintEx(printer, QStringLiteral("Posudek"), 1, 9999);
  }
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  // Checked before any page text is read: pdftotext would otherwise be asked for pages that do not
  // exist.
  EXPECT_EQ(PdfPageCount(pdf.readAll()), 3);
  EXPECT_EQ(editor.Pages(), 3);

  const QString page1 = PdfPageText(file, 1);
  const QString page2 = PdfPageText(file, 2);
  const QString page3 = PdfPageText(file, 3);
  EXPECT_TRUE(page1.contains(QStringLiteral("Znalecký posudek")));
  EXPECT_FALSE(page1.contains(QStringLiteral("Posudek č. 1"))); // the first page has no header
  EXPECT_FALSE(page1.contains(QStringLiteral("strana 1")));
  EXPECT_FALSE(page1.contains(Mark()));
  EXPECT_TRUE(page2.contains(QStringLiteral("Druhá strana posudku")));
  EXPECT_TRUE(page2.contains(QStringLiteral("Posudek č. 1")));
  EXPECT_TRUE(page2.contains(QStringLiteral("strana 2 z 3")));
  // No opening of a placeholder may be left over, so both the page number and the page count were
  // filled in.
  EXPECT_FALSE(page2.contains(QStringLiteral("<%")));
  EXPECT_TRUE(page3.contains(QStringLiteral("strana 3 z 3")));
  EXPECT_FALSE(page3.contains(Mark()));
}

// The lengths of a document print at their size on paper: a 2 cm indent, a
// tab stop at 4 cm and a table column of 5 cm, all from a 3 cm margin.
TEST_F(RichEditExTest, IndentsTabStopsAndColumnsPrintAtTheirSize) {
  LeftMarginCm = 3.0;
  TRichEditEx editor;
  // The lengths are in twips, 567 to the centimetre: 1134 is 2 cm, 2268 is 4 cm and 2835 is 5 cm.
  // Each measured word is different, so its position can be looked up by its text.
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20"
                      "\\pard Aaa\\par\\pard\\li1134 Bbb\\par\\pard\\tx2268 Ccc\\tab Ddd\\par"
                      "\\trowd\\trgaph108\\cellx2835\\cellx4536\\pard\\intbl Eee\\cell Fff\\cell\\row"
                      "\\pard Hhh\\par}",
                      *editor.document()));
  QTemporaryDir dir;
  const QMap<QString, double> x = PdfWordLefts(PrintedPdf(editor, dir, QStringLiteral("Délky"), 1, 9999), 1);
  // The map is const, so looking up a missing word would quietly give 0 and a confusing distance.
  // Stopping here names the missing word instead.
  for (const char *word : {"Aaa", "Bbb", "Ccc", "Ddd", "Eee", "Fff"})
    ASSERT_TRUE(x.contains(QLatin1String(word))) << word;
  // PDF positions are in points, 72 to the inch, so a centimetre is about 28.35 of them.
  const double cm = 72 / 2.54;
  const struct {
    const char *What;
    double Printed, Expected; // points
  } cases[] = {
      {"left margin", x["Aaa"], 3 * cm},
      {"indent \\li1134", x["Bbb"] - x["Aaa"], 2 * cm},
      {"tab stop \\tx2268", x["Ddd"] - x["Ccc"], 4 * cm},
      {"cell gap \\trgaph108", x["Eee"] - x["Aaa"], 108 / 20.0},
      {"first column \\cellx2835", x["Fff"] - x["Eee"], 5 * cm},
  };
  // All but the first case are distances between two words, so an error in the margin shows up
  // once and not in every row. The column width is taken from cell text to cell text, since both
  // cells have the same inner gap.
  for (const auto &c : cases)
    EXPECT_NEAR(c.Printed, c.Expected, 0.75) << c.What;
}

TEST_F(RichEditExTest, PrintsAPageRange) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Jedna"), Mark(), QStringLiteral("Dvě"), Mark(), QStringLiteral("Tři")});
  editor.SetFooter(kFooterRtf);
  QTemporaryDir dir;
  const QString file = PrintedPdf(editor, dir, QStringLiteral("Rozsah"), 2, 3);
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(PdfPageCount(pdf.readAll()), 2);
  const QString first = PdfPageText(file, 1);
  const QString second = PdfPageText(file, 2);
  EXPECT_TRUE(first.contains(QStringLiteral("Dvě")));
  // The first page of the PDF is page 2 of the document. The footer counts in the whole document,
  // so it reads "2 z 3" and not "1 z 2", and it is present because this is not the document's
  // first page.
  EXPECT_TRUE(first.contains(QStringLiteral("strana 2 z 3")));
  EXPECT_FALSE(first.contains(QStringLiteral("Jedna")));
  EXPECT_TRUE(second.contains(QStringLiteral("strana 3 z 3")));
}

TEST_F(RichEditExTest, PageFieldsOfAHeaderReadFromRtfShowThePrintedPage) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Jedna"), Mark(), QStringLiteral("Dvě")});
  // The stored field results 7 and 9 are deliberately wrong for a document of two pages. If they
  // were printed as stored, instead of the real values, the check for "list 2 ze 2" would fail.
  editor.SetHeader("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\pard\\f0\\fs20 list "
                   "{\\field{\\*\\fldinst { PAGE }}{\\fldrslt 7}} ze "
                   "{\\field{\\*\\fldinst { NUMPAGES }}{\\fldrslt 9}}\\par}");
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("pole.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.Print(printer, QStringLiteral("Pole"));
  }
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  ASSERT_EQ(PdfPageCount(pdf.readAll()), 2);
  const QString first = PdfPageText(file, 1);
  const QString second = PdfPageText(file, 2);
  EXPECT_TRUE(first.contains(QStringLiteral("Jedna"))) << qPrintable(first);
  EXPECT_FALSE(first.contains(QStringLiteral("list"))) << qPrintable(first); // the first page has no header
  EXPECT_TRUE(second.contains(QStringLiteral("list 2 ze 2"))) << qPrintable(second);
  EXPECT_TRUE(second.contains(QStringLiteral("Dvě"))) << qPrintable(second);
}

TEST_F(RichEditExTest, PrintedPagesBreakWhereTheScreenBreaks) {
  TRichEditEx editor;
  Fill(editor, Numbered(QStringLiteral("Řádek"), 150));
  const int pages = editor.PageCount();
  ASSERT_GE(pages, 3);
  // Taken from the screen before printing: the last line before the break and the first one after
  // it. Each paragraph fills one line, so the line number finds the block.
  const QString firstPageEnd = editor.document()->findBlockByNumber(editor.BreakLine(2) - 1).text();
  const QString secondPageStart = editor.document()->findBlockByNumber(editor.BreakLine(2)).text();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("dlouhy.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.Print(printer, QStringLiteral("Dlouhý"));
  }
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(PdfPageCount(pdf.readAll()), pages);
  const QString first = PdfPageText(file, 1);
  const QString second = PdfPageText(file, 2);
  // pdftotext indents lines in layout mode and ends a page with a form feed. The first trimming
  // removes that tail, so the last section is a real line; the second removes the line's indent.
  EXPECT_EQ(first.trimmed().section(QLatin1Char('\n'), -1).trimmed(), firstPageEnd);
  EXPECT_EQ(second.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed(), secondPageStart);
  EXPECT_FALSE(first.contains(secondPageStart + QLatin1Char('\n')));
}

TEST_F(RichEditExTest, ParagraphSplitAcrossPagesPrintsEachLineOnce) {
  TRichEditEx editor;
  QStringList paragraphs;
  // Every word gets its own number, so a line that is lost, repeated or out of order can be told
  // from its words. 30 paragraphs of 60 words give s1000 to s2799.
  int word = 1000;
  for (int p = 0; p < 30; ++p) {
    QStringList words;
    for (int w = 0; w < 60; ++w)
      words << QStringLiteral("s%1").arg(word++);
    paragraphs << words.join(QLatin1Char(' '));
  }
  Fill(editor, paragraphs);
  const int pages = editor.PageCount();
  ASSERT_GE(pages, 2);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("odstavce.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.Print(printer, QStringLiteral("Odstavce"));
  }
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(PdfPageCount(pdf.readAll()), pages);
  QStringList all;
  for (int page = 1; page <= pages; ++page) {
    all << PdfPageText(file, page).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  }
  // The total of 1800 words comes first: a smaller number means that a line was lost at a page
  // break, a larger one that a line was printed on both pages.
  EXPECT_EQ(all.size(), word - 1000);
  // Stops at the first wrong word, because after one lost line all later words would differ as
  // well. The second bound keeps the loop within the expected words when there are too many.
  for (int i = 0; i < all.size() && i < word - 1000; ++i)
    ASSERT_EQ(all[i], QStringLiteral("s%1").arg(1000 + i));
}

// The last line of a page that a justified paragraph goes on from reaches
// the right edge as the paragraph's other lines do, as the screen shows it.
TEST_F(RichEditExTest, JustifiedParagraphKeepsTheLastLineOfAPageJustified) {
  TRichEditEx editor;
  QStringList words;
  for (int w = 0; w < 2000; ++w)
    words << QStringLiteral("s%1").arg(1000 + w);
  // One paragraph of 2000 words is sure to run past page 1. The last line printed there is then an
  // inner line of the paragraph, not its end, which would rightly stay unjustified.
  Fill(editor, {words.join(QLatin1Char(' '))});
  QTextCursor all(editor.document());
  all.select(QTextCursor::Document);
  QTextBlockFormat justified;
  justified.setAlignment(Qt::AlignJustify);
  all.mergeBlockFormat(justified);
  ASSERT_GE(editor.PageCount(), 2);

  QTemporaryDir dir;
  const QString file = PrintedPdf(editor, dir, QStringLiteral("Zarovnani"), 1, 1);
  // The right end of each line of the page, by the line's top.
  static const QRegularExpression word(
      QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>s[0-9]+</word>"));
  QMap<int, double> ends;
  for (auto it = word.globalMatch(PdfPageText(file, 1, QStringLiteral("-bbox"))); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    // Words of one line share their top, so the rounded top serves as the line's key. A new key
    // starts at 0, and the largest right edge of its words remains.
    double &end = ends[qRound(m.captured(1).toDouble())];
    end = std::max(end, m.captured(2).toDouble());
  }
  ASSERT_GE(ends.size(), 10);
  // The map is sorted by the top, so its last entry is the lowest line of the page. It is taken
  // out before the maximum is formed, as it would otherwise be compared with itself.
  const double last = ends.last();
  ends.remove(ends.lastKey());
  const double edge = *std::max_element(ends.cbegin(), ends.cend());
  EXPECT_NEAR(last, edge, 1.0);
}

// Every printed page holds the words of the lines the editor shows on that
// page: paragraphs cut by one or by several page breaks, a list item among
// them, each cut from the end of the document forward.
TEST_F(RichEditExTest, PrintedPagesHoldTheLinesOfTheirScreenPages) {
  TRichEditEx editor;
  int word = 1000;
  auto words = [&word](int count) {
    QStringList w;
    for (int i = 0; i < count; ++i)
      w << QStringLiteral("s%1").arg(word++);
    return w.join(QLatin1Char(' '));
  };
  QTextCursor cursor(editor.document());
  // Word counts chosen so that some paragraphs fit on a page while those of 3000, 1400 and 1800
  // words run over breaks, the longest over several. The text in front of each moves its start
  // away from the top of a page.
  const int lengths[] = {80, 3000, 180, 800, 50, 1400, 120, 1800, 60};
  for (std::size_t p = 0; p < std::size(lengths); ++p) {
    if (p > 0)
      cursor.insertBlock();
    // Paragraph 3 becomes a list item. A block inserted after it inherits its format and would
    // join the list, so paragraph 4 is given a plain format again.
    if (p == 3)
      cursor.createList(QTextListFormat::ListDisc);
    else if (p == 4)
      cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(words(lengths[p]));
  }
  const int pages = editor.PageCount();
  ASSERT_GE(pages, 8);

  // The words of the screen's lines, page by page.
  QStringList lines;
  // Collects the lines of all blocks in document order, so that the index in this list is the line
  // number BreakLine returns.
  for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      lines << block.text().mid(line.textStart(), line.textLength());
    }
  QList<QStringList> shown;
  for (int page = 1; page <= pages; ++page) {
    // A page holds the lines from its own break up to the next one. The first page has no break
    // before it and starts at 0; the last has none after it and ends with the list.
    const int from = page == 1 ? 0 : editor.BreakLine(page);
    const int to = page == pages ? int(lines.size()) : editor.BreakLine(page + 1);
    shown << lines.mid(from, to - from).join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }

  QTemporaryDir dir;
  const QString file = PrintedPdf(editor, dir, QStringLiteral("Stránky"), 1, 9999);
  QFile pdf(file);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  ASSERT_EQ(PdfPageCount(pdf.readAll()), pages);
  for (int page = 1; page <= pages; ++page) {
    QStringList printed = PdfPageText(file, page).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The bullet of the list item is printed but is not part of the block's text, so the screen's
    // words do not contain it.
    printed.removeAll(QStringLiteral("•"));
    EXPECT_EQ(printed, shown[page - 1]) << "page " << page;
  }
}

TEST_F(RichEditExTest, TableRowsAreNotSplitByPageBreaks) {
  TRichEditEx editor;
  QTextCursor cursor(editor.document());
  cursor.insertText(QStringLiteral("Tabulka"));
  QTextTable *table = cursor.insertTable(90, 2);
  for (int row = 0; row < 90; ++row) {
    table->cellAt(row, 0).firstCursorPosition().insertText(QStringLiteral("Položka %1").arg(row + 1));
    QString tall = QStringLiteral("řádek");
    // Every third row is two lines high, so the rows do not divide the page evenly and some break
    // would fall inside a row if rows could be split.
    if (row % 3 == 0)
      tall += QStringLiteral("\ndruhý řádek");
    table->cellAt(row, 1).firstCursorPosition().insertText(tall);
  }
  ASSERT_GE(editor.PageCount(), 2);
  const auto laid = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), editor.PixelPerInch());
  for (int page = 1; page < laid.size(); ++page) {
    // The first line of every further page is the first cell of a row.
    int line = 0;
    QTextBlock first;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next()) {
      if (line == laid[page].FirstLine) {
        first = block;
        break;
      }
      // Advances in the layout's own line count, where a block that has no lines still takes up
      // one number. FirstLine can then be matched to a block even though some cells hold two.
      line += qMax(1, block.layout()->lineCount());
    }
    ASSERT_TRUE(first.isValid());
    const QTextTableCell cell = table->cellAt(first.position());
    ASSERT_TRUE(cell.isValid());
    EXPECT_EQ(cell.column(), 0);
    // The page must open with the first paragraph of the cell. A break inside a cell would also
    // give column 0, but a later position.
    EXPECT_EQ(first.position(), cell.firstPosition());
    // The previous page ends with the whole previous row.
    const QTextTableCell previous = table->cellAt(cell.row() - 1, 1);
    // Column 1 holds the second line of the tall rows, so its last paragraph is the lowest point
    // of the previous row. It must end within the previous page.
    const QTextBlock last = editor.document()->findBlock(previous.lastPosition());
    const QRectF rect = editor.document()->documentLayout()->blockBoundingRect(last);
    EXPECT_LE(rect.bottom(), laid[page - 1].Bottom + 0.01);
  }
}

// ---- footnotes

namespace {

// Numbered one-line paragraphs; those in Marked carry a note of NoteLines
// lines, written in red when Red.
QByteArray NotesRtf(int paragraphs, const QList<int> &marked, int noteLines, bool red = false) {
  // The bytes d8 and e1 are "Ř" and "á" in code page 1250, so the paragraphs read "Řádek 1",
  // "Řádek 2" and so on. The colour table's first entry is the red that \cf1 selects for the
  // notes.
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
                   "{\\colortbl;\\red220\\green0\\blue0;}";
  const QByteArray colour = red ? "\\cf1" : "";
  for (int i = 1; i <= paragraphs; ++i) {
    rtf += "\\pard\\plain\\f0\\fs24 \\'d8\\'e1dek " + QByteArray::number(i);
    if (marked.contains(i)) {
      // \chftn stands twice: once in the text as the mark and once inside the footnote group as
      // the number in front of the note.
      rtf += "{\\super\\chftn}{\\footnote\\pard\\plain\\f0\\fs20" + colour +
             "{\\super\\chftn} Pozn\\'e1mka k \\'f8\\'e1dku " + QByteArray::number(i) + ".";
      // Starts at 1 because the line written above is already the note's first. With 4 lines asked
      // for, three more follow.
      for (int line = 1; line < noteLines; ++line)
        rtf += "\\par\\pard\\plain\\f0\\fs20" + colour + " Dal\\'9a\\'ed \\'f8\\'e1dek pozn\\'e1mky " +
               QByteArray::number(i);
      rtf += "}";
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

} // namespace

TEST_F(RichEditExTest, FootnotesTakeRoomAtTheEndOfThePageOfTheirMarks) {
  TRichEditEx editor;
  const int dpi = editor.PixelPerInch();
  ASSERT_TRUE(ReadRtf(NotesRtf(80, {}, 0), *editor.document()));
  const auto plain = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi);
  ASSERT_GE(plain.size(), 2);
  const int lastOfPage1 = plain[1].FirstLine; // one line a paragraph, numbered from 1

  ASSERT_TRUE(ReadRtf(NotesRtf(80, {3, lastOfPage1, lastOfPage1 + 5}, 4), *editor.document()));
  const auto laid = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi);
  const auto marks = FootnoteMarks(*editor.document());
  ASSERT_EQ(marks.size(), 3u);
  // The first page gives up room to its notes.
  EXPECT_LT(laid[1].FirstLine, plain[1].FirstLine);
  const qreal pageHeight = (editor.PageRect().Bottom - editor.PageRect().Top) * dpi / 1440.0;
  QList<int> seen;
  for (int p = 0; p < laid.size(); ++p) {
    // The last page has no successor to limit it, so its lines run to the largest possible number.
    const int end = p + 1 < laid.size() ? laid[p + 1].FirstLine : INT_MAX;
    // Text and notes share one page height. A note whose room was not subtracted from the text
    // would make the sum too large.
    EXPECT_LE(laid[p].Bottom - laid[p].Top + laid[p].NotesHeight, pageHeight + 0.01) << p;
    EXPECT_EQ(laid[p].NotesHeight > 0, !laid[p].Notes.isEmpty()) << p;
    for (const int note : laid[p].Notes) {
      const int line = editor.LineOfPosition(marks[size_t(note)].Position);
      EXPECT_TRUE(line >= laid[p].FirstLine && line < end) << "note " << note << " on page " << p + 1;
      seen << note;
    }
  }
  // All notes were met once and in order, so none is dropped or repeated when its mark moves to
  // the next page.
  EXPECT_EQ(seen, (QList<int>{0, 1, 2}));

  // Printed: each note at the end of the page of its mark, below the text.
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("poznamky.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    editor.Print(printer, QStringLiteral("Poznámky"));
  }
  for (const int paragraph : {3, lastOfPage1, lastOfPage1 + 5}) {
    const int line = editor.LineOfPosition(marks[size_t(paragraph == 3             ? 0
                                                        : paragraph == lastOfPage1 ? 1
                                                                                   : 2)]
                                               .Position);
    int page = 1;
    while (page < laid.size() && laid[page].FirstLine <= line)
      ++page;
    const QString text = PdfPageText(file, page);
    // The search is case-sensitive, which keeps text and notes apart: paragraphs begin with a
    // capital "Řádek", while the notes write "řádku" and "řádek" in lower case.
    const qsizetype body = text.indexOf(QStringLiteral("Řádek %1").arg(paragraph));
    const qsizetype note = text.indexOf(QStringLiteral("Poznámka k řádku %1.").arg(paragraph));
    EXPECT_GE(body, 0) << paragraph << text.toStdString();
    EXPECT_GT(note, 0) << paragraph << text.toStdString();
    // Below the page's last line of text.
    const qsizetype lastBody =
        text.lastIndexOf(QRegularExpression(QStringLiteral("Řádek \\d+\\s*$"), QRegularExpression::MultilineOption));
    EXPECT_GT(note, lastBody) << paragraph << text.toStdString();
  }
}

TEST_F(RichEditExTest, NotesAreNumberedAgainAfterAnEditAndUndoneWithIt) {
  TRichEditEx editor;
  ASSERT_TRUE(ReadRtf(NotesRtf(3, {1, 2, 3}, 1), *editor.document()));
  // The mark's number stands directly behind the text, so "Řádek 22" is paragraph 2 followed by
  // note number 2.
  EXPECT_EQ(editor.document()->toPlainText(), "Řádek 11\nŘádek 22\nŘádek 33");
  const auto marks = FootnoteMarks(*editor.document());
  QTextCursor cursor(editor.document());
  cursor.setPosition(marks[0].Position);
  cursor.setPosition(marks[0].Position + marks[0].Length, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  editor.CalculatePages(true);
  // With the first mark gone the others move up: "Řádek 21" is paragraph 2 with note 1, and "Řádek
  // 32" is paragraph 3 with note 2.
  EXPECT_EQ(editor.document()->toPlainText(), "Řádek 1\nŘádek 21\nŘádek 32");
  // A single undo brings back both the deleted mark and the old numbers. Renumbering therefore has
  // to belong to the same undo step as the edit; as its own step it would need a second undo.
  editor.document()->undo();
  EXPECT_EQ(editor.document()->toPlainText(), "Řádek 11\nŘádek 22\nŘádek 33");
}

// ---- footnotes on screen

namespace {

// The notes are written in the colour 220, 0, 0. The limits also accept part of the blended pixels
// at the edges of the letters, and no pixel can pass both this check and the one for dark.
bool IsRed(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }
bool IsDark(QRgb pixel) { return qRed(pixel) < 110 && qGreen(pixel) < 110 && qBlue(pixel) < 110; }

// The rows of Image that hold a pixel For which Test holds.
template <class F> QList<int> RowsWith(const QImage &image, F test) {
  QList<int> rows;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (test(image.pixel(x, y))) {
        rows.append(y);
        // One matching pixel is enough, so each row is listed once and the rows come out in
        // ascending order.
        break;
      }
  return rows;
}

// The dark run of rows of a line of text (taller than a rule) next to From,
// going up or down; its middle row and its first dark column, (-1, -1) when none.
QPoint TextLineNear(const QImage &image, int from, int step) {
  const QList<int> dark = RowsWith(image, IsDark);
  int y = from;
  while (y >= 0 && y < image.height()) {
    if (!dark.contains(y)) {
      y += step;
      continue;
    }
    // Follows the run in the direction of the search. Rows outside the image are not in the list,
    // so this ends at the image's edge by itself.
    int end = y;
    while (dark.contains(end + step))
      end += step;
    // A distance of 4 means a run of at least five rows, which is taken as text. Thinner runs,
    // such as a separating rule, are skipped and the search goes on behind them.
    if (std::abs(end - y) >= 4) {
      const int middle = (y + end) / 2;
      for (int x = 0; x < image.width(); ++x)
        if (IsDark(image.pixel(x, middle)))
          return QPoint(x, middle);
      return QPoint(0, middle);
    }
    y = end + step;
  }
  return QPoint(-1, -1);
}

} // namespace

TEST_F(RichEditExTest, NotesAreShownAfterTheLastLineOfTheirPageAndClicksFindTheText) {
  for (const int zoom : {100, 150}) {
    SCOPED_TRACE(zoom);
    TRichEditEx editor;
    editor.resize(700, 420);
    editor.show();
    editor.SetZoom(zoom);
    const QByteArray plainRtf = NotesRtf(80, {}, 0);
    ASSERT_TRUE(ReadRtf(plainRtf, *editor.document()));
    // Laid out at the zoomed resolution, as the editor lays out its text.
    const int dpi = editor.PixelPerInch() * zoom / 100;
    const auto plain = TRichEditEx::LayOutPages(*editor.document(), editor.PageRect(), dpi);
    ASSERT_GE(plain.size(), 2);
    const int page2 = plain[1].FirstLine; // one line a paragraph, numbered from 1
    // The first note belongs to page 1. The second mark lies past the start of page 2 even without
    // notes, and the room taken by the first note can only move that start forward, so it stays on
    // page 2.
    ASSERT_TRUE(ReadRtf(NotesRtf(80, {3, page2 + 3}, 3, true), *editor.document()));
    editor.SetShowPageBreaks(true);
    ASSERT_EQ(editor.PageCount(), 2);
    ASSERT_TRUE(editor.ShowsNotes());
    const TPageOffsets pages = editor.ShownPages();
    ASSERT_EQ(pages.Tops.size(), 2);
    const int firstOfPage2 = editor.BreakLine(2); // also the block: one line each

    // The end of page 1 in the middle of the view.
    QScrollBar *bar = editor.verticalScrollBar();
    // Puts the shown top of page 2 in the middle of the view, so that the last text of page 1, its
    // notes and the first text of page 2 are all in the grabbed image.
    bar->setValue(int(pages.Tops[1]) - editor.viewport()->height() / 2);
    QImage image = editor.viewport()->grab().toImage();
    const QList<int> red = RowsWith(image, IsRed);
    ASSERT_FALSE(red.isEmpty());
    // No text of the pages runs into the notes.
    for (int y = red.first(); y <= red.last(); ++y)
      for (int x = 0; x < image.width(); ++x)
        ASSERT_FALSE(IsDark(image.pixel(x, y)) && !IsRed(image.pixel(x, y))) << x << "," << y;
    const QPoint above = TextLineNear(image, red.first() - 1, -1);
    const QPoint below = TextLineNear(image, red.last() + 1, 1);
    ASSERT_GE(above.y(), 0);
    ASSERT_GE(below.y(), 0);

    // The lines around the notes are the last of page 1 and the first of
    // page 2, and a click puts the caret on the line it hits.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, above + QPoint(2, 0));
    EXPECT_EQ(editor.textCursor().blockNumber(), firstOfPage2 - 1);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, below + QPoint(2, 0));
    EXPECT_EQ(editor.textCursor().blockNumber(), firstOfPage2);
    EXPECT_LE(editor.textCursor().positionInBlock(), 1);
    EXPECT_EQ(editor.PageNumber(), 2);

    // The last page's notes are below the text's end, within the scroll range.
    bar->setValue(bar->maximum());
    image = editor.viewport()->grab().toImage();
    const QList<int> lastNotes = RowsWith(image, IsRed);
    ASSERT_FALSE(lastNotes.isEmpty());
    const QPoint last = TextLineNear(image, lastNotes.first() - 1, -1);
    ASSERT_GE(last.y(), 0);
    QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, last + QPoint(2, 0));
    EXPECT_EQ(editor.textCursor().blockNumber(), editor.document()->blockCount() - 1);

    // Brought into view, the caret is where its line is shown.
    bar->setValue(0);
    QTextCursor end(editor.document());
    end.movePosition(QTextCursor::End);
    editor.setTextCursor(end);
    editor.ensureCursorVisible();
    const QRect caret = editor.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_TRUE(editor.viewport()->rect().contains(caret)) << caret.y() << " in " << editor.viewport()->height();
    EXPECT_EQ(editor.cursorForPosition(TextLineNear(editor.viewport()->grab().toImage(), caret.center().y(), 1))
                  .blockNumber(),
              editor.document()->blockCount() - 1);
  }
}

TEST_F(RichEditExTest, TextWithoutNotesIsShownAsOneFlowAgain) {
  TRichEditEx editor;
  editor.resize(700, 420);
  editor.show();
  editor.SetShowPageBreaks(true);
  ASSERT_TRUE(ReadRtf(NotesRtf(80, {}, 0), *editor.document()));
  ASSERT_EQ(editor.PageCount(), 2);
  EXPECT_FALSE(editor.ShowsNotes());
  // Places the break about 200 pixels below the top of the view, where the notes of page 1 will
  // later appear. The same scroll value is used for all three pictures so that they can be
  // compared.
  const int scroll = int(editor.BreakPositions().first()) - 200;
  editor.verticalScrollBar()->setValue(scroll);
  const QImage plain = editor.viewport()->grab().toImage();
  const int plainMaximum = editor.verticalScrollBar()->maximum();

  ASSERT_TRUE(ReadRtf(NotesRtf(80, {3, 60}, 3, true), *editor.document()));
  editor.PageCount();
  ASSERT_TRUE(editor.ShowsNotes());
  // The notes add height that the plain text does not have, so the scroll range grows.
  EXPECT_GT(editor.verticalScrollBar()->maximum(), plainMaximum);
  editor.verticalScrollBar()->setValue(scroll);
  EXPECT_NE(editor.viewport()->grab().toImage(), plain);

  // Without their marks the notes are gone, and so is every trace of their room.
  for (auto marks = FootnoteMarks(*editor.document()); !marks.empty(); marks.pop_back()) {
    // The marks are removed from the last to the first. Deleting from the front would shift the
    // text and make the remaining stored positions wrong.
    QTextCursor cursor(editor.document());
    cursor.setPosition(marks.back().Position);
    cursor.setPosition(marks.back().Position + marks.back().Length, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
  }
  editor.PageCount();
  EXPECT_FALSE(editor.ShowsNotes());
  EXPECT_EQ(editor.verticalScrollBar()->maximum(), plainMaximum);
  editor.verticalScrollBar()->setValue(scroll);
  // Pixel for pixel the first picture, so no gap, rule or shift is left behind once the notes are
  // gone.
  EXPECT_EQ(editor.viewport()->grab().toImage(), plain);
}

// ---- the RTF conversion

TEST_F(RichEditExTest, ConversionPassesTextUnchangedWithoutPureEditor) {
  // No editor is registered for pure RTF here. The text holds a mark line, a highlight and a page
  // break, which would be rewritten otherwise, yet both directions must return it as it came.
  TRtfConversion conversion;
  const QByteArray text = "{\\rtf1 A\\'a4\\par\\highlight3 B\\page C}";
  EXPECT_EQ(conversion.ConvertWriteStream(text, 0), text);
  EXPECT_EQ(conversion.ConvertReadStream(text), text);
}

TEST_F(RichEditExTest, ConversionHelpers) {
  using namespace RtfPrevod;
  // The inner group {c} opens and closes on the way and is passed over; the brace that ends the
  // surrounding group is at index 6. When no such brace follows, the result is 0.
  EXPECT_EQ(GroupEnd("ab{c}d}e", 1), 6);
  EXPECT_EQ(GroupEnd("ab{c}d", 1), 0);
  // The body begins at \pard, behind the font and colour groups and the line end. Its backslash
  // has index 38, so 39 counts from 1, which leaves 0 free to say that the leading groups are not
  // complete.
  EXPECT_EQ(BodyStart("{\\rtf1{\\fonttbl{\\f0 A;}}{\\colortbl;}\r\n\\pard x}"), 39);
  EXPECT_EQ(BodyStart("{\\rtf1{\\fonttbl{\\f0 A;}"), 0);
  // The result is the length that may be passed on, not that of the held-back tail. "abc\'a4\p"
  // ends in six characters that could begin the searched text, so 3 remain; plain "abc" ends in
  // none and passes whole, also 3.
  EXPECT_EQ(HeldBackLength("\\'a4\\par", "abc\\'a4\\p"), 3);
  EXPECT_EQ(HeldBackLength("\\'a4\\par", "abc"), 3);
  // A last entry without its semicolon counts too, and Entry returns it with the semicolon added
  // and the leading blank removed, so entries of two tables can be compared.
  EXPECT_EQ(EntryCount("\\red1;\\red2;"), 2);
  EXPECT_EQ(EntryCount("\\red1;\\red2"), 2);
  EXPECT_EQ(Entry("\\red1; \\red2", 1), QByteArray("\\red2;"));
  EXPECT_EQ(GroupCount("{\\f0 A;}{\\f1 B;}"), 2);
  EXPECT_EQ(GroupIndex("{\\f0 A;}{\\f1 B;}", "{\\f1 B;}"), 1);
  QByteArray s = "\\f1 a \\f12 b \\fs20 \\f1";
  Renumber(s, "f", "f", 3, 1);
  // Just the exact word \f1 is renumbered. \f12 shares its beginning and \fs20 its first letter,
  // and both must stay.
  EXPECT_EQ(s, QByteArray("\\f3 a \\f12 b \\fs20 \\f3"));
}

TEST_F(RichEditExTest, ConversionPageBreakLineBecomesPageAndBack) {
  TRichEditEx editor;
  // Registers the editor for as long as this object lives. The conversion class rewrites text only
  // while an editor is registered.
  const TPureRtfRegistration registration(&editor);
  QByteArray body = "A\\par\r\n\\'a4\\par\r\nB\\par\\pard C}";
  EXPECT_EQ(RtfPrevod::ConvertBody(body), QByteArray("A\\par\r\n\\page \r\nB\\par\\pard C}"));
  // ConvertBody takes what it has converted out of its argument. Whatever it cannot decide yet
  // would remain there for the next piece; here nothing does.
  EXPECT_TRUE(body.isEmpty());

  TRtfConversion read;
  EXPECT_EQ(read.ConvertReadStream("A\\par\\page B\\pagebb C"), QByteArray("A\\par\\'a4\\par\r\nB\\pagebb C"));
}

TEST_F(RichEditExTest, ConversionPageWordsBecomeLinesAndNothingElseDoes) {
  // A page word is converted together with the blank that ends it. At the end of the text it
  // stays, as \page could still grow into \pagebb; an escaped backslash followed by "page" is
  // ordinary text; and \page directly before another control word is left as it is.
  const struct {
    const char *In, *Out;
  } cases[] = {
      {"A\\page B", "A\\'a4\\par\r\nB"},
      {"\\page \\page x\\page ", "\\'a4\\par\r\n\\'a4\\par\r\nx\\'a4\\par\r\n"},
      {"A\\pagebb B\\page", "A\\pagebb B\\page"},
      {"A\\\\page B", "A\\\\page B"},
      {"A\\page\\par B", "A\\page\\par B"},
      {"", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RtfPrevod::PageWordsToLines(c.In), QByteArray(c.Out)) << c.In;
}

// The page breaks of a long report lie far apart in its bytes: each comes
// back as its line.
TEST_F(RichEditExTest, PureRtfLongTextKeepsEveryPageBreakLine) {
  TRichEditEx editor;
  QStringList paragraphs;
  // Every seventh paragraph is a mark, the first at index 6 and the last at 594, which makes 85
  // page breaks. The list ends in text, so dropping empty blocks at the end loses nothing.
  for (int i = 0; i < 600; ++i)
    paragraphs << (i % 7 == 6 ? Mark() : QStringLiteral("Odstavec %1 s textem posudku").arg(i));
  Fill(editor, paragraphs);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("dlouhy.rtf"));
  editor.SaveToPureRTF(file);

  TRichEditEx loaded;
  loaded.LoadFromPureRTF(file);
  EXPECT_EQ(BlockTexts(loaded), paragraphs);
  EXPECT_EQ(loaded.PageCount(), editor.PageCount());
}

TEST_F(RichEditExTest, ConversionCompletesWordsCutByTheBuffer) {
  TRichEditEx editor;
  const TPureRtfRegistration registration(&editor);
  const QByteArray start = "{\\rtf1{\\fonttbl{\\f0 Arial;}}\r\n";
  TRtfConversion save;
  // The piece ends in the middle of a mark line. The converter must keep "\'a4" back until the
  // next piece brings \par, or the mark would be written out unconverted.
  QByteArray out = save.ConvertWriteStream(start + "\\pard A\\par\r\n\\'a4", 0);
  out += save.ConvertWriteStream("\\par\r\nB\\highli", 100);
  out += save.ConvertWriteStream("ght3 C}", 200);
  // Hands out what is still being held back after the last piece. Without this call the end of the
  // document could be lost.
  out += save.FinishWrite();
  EXPECT_TRUE(out.contains("A\\par\r\n\\page \r\nB\\chcbpat3 C}")) << out.constData();
  EXPECT_FALSE(out.contains("\\'a4"));

  TRtfConversion load;
  // The same on the way in: \pa and ge arrive in different pieces and must be recognised as one
  // page word.
  QByteArray in = load.ConvertReadStream("A\\par\\pa");
  in += load.ConvertReadStream("ge B}");
  in += load.FinishRead();
  EXPECT_EQ(in, QByteArray("A\\par\\'a4\\par\r\nB}"));
}

TEST_F(RichEditExTest, ConversionHeaderFontsMergeIntoTheDocument) {
  TRichEditEx editor;
  editor.SetPageRect(TPageRect{1134, 1134, 10771, 15703});
  // The header has its own font and colour numbers, which must be translated to those of the
  // document. Here \cf2 becomes \cf1 and \cf1 becomes \cf2, so replacing one after the other in
  // the same text would end with both colours equal.
  editor.SetHeader("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
                   "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                   "\\pard\\f1\\cf2 Posudek <%strana%>\\f0\\cf1 z <%POCETSTRAN%>\\par}");
  editor.SetFooter("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\f0 Pata\\par}");
  const TPureRtfRegistration registration(&editor);
  const QByteArray document = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Tahoma;}}"
                              "{\\colortbl ;\\red0\\green0\\blue255;}\r\n\\pard\\f1 Text\\par}";
  TRtfConversion save;
  const QByteArray out = save.ConvertWriteStream(document, 0) + save.FinishWrite();
  // The equal Arial group keeps number 0; Times New Roman is appended as 2.
  EXPECT_TRUE(out.contains("{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fnil Tahoma;}{\\f2\\froman Times New Roman;}}"))
      << out.constData();
  // Red is appended as colour 2, blue is the document's colour 1.
  EXPECT_TRUE(out.contains("{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}")) << out.constData();
  // All four margins are 1134, since 11905 - 10771 and 16837 - 15703 both give that. \titlepg
  // keeps header and footer off the first page, as in printing, and the page-count placeholder is
  // recognised in capitals too.
  EXPECT_TRUE(out.contains("\\paperw11905\\paperh16837\\margl1134\\margt1134\\margr1134\\margb1134"
                           "\\footery851\\titlepg{\\header \\ansi\\pard\\f2\\cf1 Posudek "
                           "{\\field{\\*\\fldinst { PAGE }}}\\f0\\cf2 z {\\field{\\*\\fldinst { NUMPAGES }}}\\par}"
                           "{\\footer \\ansi\\pard\\f0 Pata\\par}\\pard\\f1 Text\\par}"))
      << out.constData();
}

TEST_F(RichEditExTest, ConversionWithoutColourTableInsertsOne) {
  TRichEditEx editor;
  editor.SetHeader("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\cf1 H\\par}");
  const TPureRtfRegistration registration(&editor);
  TRtfConversion save;
  // The document has no colour table of its own, so one with the header's red is placed right
  // after the font table. The header's \cf1 can then keep its number.
  const QByteArray out = save.ConvertWriteStream("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard T\\par}", 0);
  EXPECT_TRUE(out.contains("{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}")) << out.constData();
  EXPECT_TRUE(out.contains("{\\header {\\cf1 H\\par}") || out.contains("{\\header \\cf1 H\\par}")) << out.constData();
}

TEST_F(RichEditExTest, ConversionIncompleteLeadingGroupsWriteNothing) {
  TRichEditEx editor;
  const TPureRtfRegistration registration(&editor);
  TRtfConversion save;
  // Header, page size and merged tables go in right behind the leading groups. While the font
  // table is still open that place is unknown, so nothing is written, and finishing does not write
  // a half either.
  EXPECT_TRUE(save.ConvertWriteStream("{\\rtf1{\\fonttbl{\\f0 Ar", 0).isEmpty());
  EXPECT_TRUE(save.FinishWrite().isEmpty());
}

TEST_F(RichEditExTest, ConversionPageCountRunBecomesField) {
  // The protected run holds the placeholder followed by the number last shown, 12, which becomes
  // the field's stored result. A protected run without the placeholder passes unchanged.
  QByteArray body = "A \\protect <%pocetstran%>12\\protect0 B \\protect x\\protect0 C";
  EXPECT_EQ(RtfPrevod::ConvertBody(body),
            QByteArray("A {\\field{\\*\\fldinst { NUMPAGES }}{\\fldrslt 12}}B \\protect x\\protect0 C"));
}

TEST_F(RichEditExTest, ConversionShadingAndMetafileSizes) {
  // The goal sizes are in twips and \picw and \pich in hundredths of a millimetre: 1440 twips are
  // an inch, so 2540, and 720 give 1270. Wrong sizes are replaced, and missing ones, as in the
  // second picture, are added.
  QByteArray body = "\\highlight3 x\\highlightx {\\pict\\wmetafile8\\picw10\\pich20\\picwgoal1440\\pichgoal720 0100}"
                    "{\\pict\\wmetafile8\\picwgoal2880\\pichgoal1440 0200}";
  EXPECT_EQ(RtfPrevod::ConvertBody(body),
            QByteArray("\\chcbpat3 x\\highlightx {\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 "
                       "0100}{\\pict\\wmetafile8\\pich2540\\picw5080\\picwgoal2880\\pichgoal1440 0200}"));
}

TEST_F(RichEditExTest, ConversionHoldsBackACutMetafileHeader) {
  QByteArray body = "x{\\pict\\wmetafile8\\picwgoal14";
  EXPECT_EQ(RtfPrevod::ConvertBody(body), QByteArray("x{\\pict"));
  // The number may go on in the next piece, where 14 could turn into 1440. The picture's header
  // therefore waits in the argument from \wmetafile8 on, and nothing is calculated from the cut
  // value.
  EXPECT_EQ(body, QByteArray("\\wmetafile8\\picwgoal14"));
}

// ---- pure RTF files

TEST_F(RichEditExTest, PureRtfSaveAndLoadKeepThePageBreakLine) {
  TRichEditEx editor;
  editor.SetPageRect(TPageRect{1134, 1134, 10771, 15703});
  editor.SetHeader(kHeaderRtf);
  editor.SetFooter(kFooterRtf);
  Fill(editor, {QStringLiteral("Před"), Mark(), QStringLiteral("Za")});
  // Set by hand so that the check after saving proves that the save cleared it.
  editor.document()->setModified(true);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("cisty.rtf"));
  editor.SaveToPureRTF(file);
  EXPECT_FALSE(editor.document()->isModified());
  // Saving registers the editor in this global for its duration. If it stayed set, later
  // conversions would go on using this editor.
  EXPECT_EQ(PureRtfEditor, nullptr);

  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray rtf = saved.readAll();
  EXPECT_TRUE(rtf.contains("\\paperw11905\\paperh16837\\margl1134\\margt1134\\margr1134\\margb1134"))
      << rtf.constData();
  EXPECT_TRUE(rtf.contains("\\page ")) << rtf.constData();
  EXPECT_FALSE(rtf.contains("\\'a4")) << rtf.constData();
  EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst { PAGE }}}"));

  TRichEditEx loaded;
  loaded.LoadFromPureRTF(file);
  EXPECT_EQ(PureRtfEditor, nullptr);
  EXPECT_EQ(BlockTexts(loaded), (QStringList{QStringLiteral("Před"), Mark(), QStringLiteral("Za")}));
  EXPECT_EQ(loaded.PageCount(), 2);
}

TEST_F(RichEditExTest, PureRtfBreakAfterATableStartsTheNextParagraphsPage) {
  TRichEditEx editor;
  Fill(editor, {QStringLiteral("Před")});
  QTextCursor cursor(editor.document());
  cursor.movePosition(QTextCursor::End);
  QTextTable *table = cursor.insertTable(1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("buňka"));
  // insertTable leaves the cursor in the first cell. Moving to the end reaches the paragraph that
  // Qt keeps behind a table, and the mark goes there.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(Mark());
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Za"));
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("tabulka.rtf"));
  editor.SaveToPureRTF(file);

  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray rtf = saved.readAll();
  EXPECT_FALSE(rtf.contains("\\'a4")) << rtf.constData();
  // No \page in the paragraph right after the row's end.
  EXPECT_FALSE(
      QString::fromLatin1(rtf).contains(QRegularExpression(R"(\\row\s*\\pard(?:\\[a-z]+-?[0-9]* ?)*\\page(?![a-z]))")))
      << rtf.constData();
  const qsizetype row = rtf.lastIndexOf("\\row");
  const qsizetype after = rtf.indexOf("Za", row);
  ASSERT_GT(row, 0);
  ASSERT_GT(after, row);
  EXPECT_TRUE(rtf.mid(row, after - row).contains("\\pagebb")) << rtf.constData();

  TRichEditEx loaded;
  loaded.LoadFromPureRTF(file);
  EXPECT_EQ(BlockTexts(loaded),
            (QStringList{QStringLiteral("Před"), QStringLiteral("buňka"), QString(), Mark(), QStringLiteral("Za")}));
  // Loading may leave empty paragraphs at the end, so the search walks back from the last block to
  // the one with the expected text.
  QTextBlock za = loaded.document()->lastBlock();
  while (za.isValid() && za.text() != QStringLiteral("Za"))
    za = za.previous();
  ASSERT_TRUE(za.isValid());
  // The break is now carried by the mark line. If the paragraph kept its own break as well, there
  // would be two breaks and an extra page.
  EXPECT_FALSE(za.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(loaded.PageCount(), 2);
}

// Word processors drop a \page right after a row: a break that follows a
// table goes on the next paragraph, or, with no paragraph there, on an empty
// one of its own; each reads back as the page-break line.
TEST_F(RichEditExTest, PureRtfBreakAfterATableSurvivesWhateverFollows) {
  const struct {
    const char *Name;
    bool TableAfter, TextAfter;
    const char *Written; // what follows the first table's \row
  } cases[] = {
      {"a paragraph follows", false, true, R"(^\s*\\pard\\pagebb\\plain)"},
      {"another table follows", true, false, R"(^\s*\\pard\\pagebb\\par\s*\\trowd)"},
      {"the document ends", false, false, R"(^\s*\\pard\\pagebb\\par\s*\}\s*$)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TRichEditEx editor;
    Fill(editor, {QStringLiteral("Před")});
    QTextCursor cursor(editor.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertTable(1, 2)->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("buňka"));
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(Mark());
    // The second table is inserted while the cursor still stands behind the mark, so no text
    // paragraph lies between the break and that table.
    if (c.TableAfter)
      cursor.insertTable(1, 2)->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("druhá"));
    if (c.TextAfter) {
      cursor.insertBlock();
      cursor.insertText(QStringLiteral("Za"));
    }
    // All blocks are collected here, without dropping empty ones at the end as BlockTexts does. An
    // empty paragraph written to carry the break must not come back as an additional one.
    QStringList expected;
    for (QTextBlock block = editor.document()->begin(); block.isValid(); block = block.next())
      expected << block.text();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tabulka.rtf"));
    editor.SaveToPureRTF(file);

    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(saved.readAll());
    EXPECT_FALSE(rtf.contains(QStringLiteral("\\'a4"))) << rtf.toStdString();
    const qsizetype row = rtf.indexOf(QStringLiteral("\\row"));
    ASSERT_GT(row, 0);
    // Starts behind the four characters of \row itself, so the pattern's ^ is anchored to what
    // directly follows the first table.
    EXPECT_TRUE(rtf.mid(row + 4).contains(QRegularExpression(QString::fromLatin1(c.Written)))) << rtf.toStdString();
    EXPECT_FALSE(rtf.contains(QRegularExpression(R"(\\row\s*\\pard(?:\\[a-z]+-?[0-9]* ?)*\\page(?![a-z]))")))
        << rtf.toStdString();

    TRichEditEx loaded;
    loaded.LoadFromPureRTF(file);
    QStringList blocks;
    for (QTextBlock block = loaded.document()->begin(); block.isValid(); block = block.next())
      blocks << block.text();
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(loaded.PageCount(), editor.PageCount());
  }
}

TEST_F(RichEditExTest, PureRtfSaveIntoAMissingFolderFailsAndUnregisters) {
  TRichEditEx editor;
  QTemporaryDir dir;
  EXPECT_THROW(editor.SaveToPureRTF(dir.filePath(QStringLiteral("chybi/x.rtf"))), Exception);
  // The save fails with an exception, and the registration must be undone on that path too.
  EXPECT_EQ(PureRtfEditor, nullptr);
}

TEST(RichEditExLinks, OnlyWebAddressesAreOpened) {
  // The schemes whose opening is intercepted. "c" is among them because a path such as C:\Windows
  // parses as an address with the drive letter as its scheme.
  TUrlCatcher catcher({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                       QStringLiteral("mailto"), QStringLiteral("smb"), QStringLiteral("javascript"),
                       QStringLiteral("c")});
  struct TCase {
    const char *Link;
    bool Opened;
  };
  // The scheme is compared without regard to case. An address that has no host, or no scheme at
  // all, is refused like the other schemes.
  const TCase cases[] = {
      {"http://www.cuzk.cz/", true},       {"HTTPS://nahlizenidokn.cuzk.cz/VyberParcelu", true},
      {"file:///etc/passwd", false},       {"C:\\Windows\\system32\\cmd.exe", false},
      {"javascript:alert(1)", false},      {"smb://server/share", false},
      {"mailto:znalec@example.cz", false}, {"http://", false},
      {"/usr/bin/xterm", false},
  };
  for (const TCase &c : cases) {
    // Emptied for each case, so that the count below belongs to this link alone.
    catcher.Opened.clear();
    EXPECT_EQ(OpenLinkInBrowser(QString::fromLatin1(c.Link)), c.Opened) << c.Link;
    EXPECT_EQ(catcher.Opened.size(), c.Opened ? 1 : 0) << c.Link;
  }
}

TEST(RichEditExLinks, ClickOnLinkReportsItsAddress) {
  // This test does not use the fixture, so it creates the document state itself, before the
  // editor.
  TDocumentState document;
  TRichEditEx editor;
  editor.resize(400, 200);
  editor.setReadOnly(true);
  editor.setHtml(QStringLiteral("<p><a href=\"https://www.cuzk.cz/\">katastr</a> a text</p>"));
  editor.show();
  QSignalSpy clicked(&editor, &TRichEditEx::OnURLClick);
  // The caret rectangle at the start of the paragraph marks the left edge of the link. Six pixels
  // to the right is inside its first letters, and 120 pixels is past the linked word.
  const QRect link = editor.cursorRect(QTextCursor(editor.document()->findBlockByNumber(0)));
  QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, link.center() + QPoint(6, 0));
  ASSERT_EQ(clicked.size(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toString(), QStringLiteral("https://www.cuzk.cz/"));
  // Plain text is no link.
  QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, link.center() + QPoint(120, 0));
  EXPECT_EQ(clicked.size(), 1);
}
