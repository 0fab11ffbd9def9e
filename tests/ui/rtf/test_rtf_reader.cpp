// The RTF reader against small documents of the kinds Word, LibreOffice and
// the program write, and against damaged input.

#include "ui/rtf/uRtf.h"

#include "tests/support/TestChecks.h"
#include "tests/ui/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <random>
#include <vector>

namespace {

// Besides the two fonts, three colours are numbered from 1: red, blue and yellow. The empty first
// entry is number 0, the automatic colour. Hex escapes in the body are code page 1250.
QByteArray Doc(const QByteArray &body) {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
         "{\\f1\\froman\\fcharset238 Times New Roman;}}"
         "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}" +
         body + "}";
}

// The character format at the first character of Text in the document.
QTextCharFormat FormatOf(const QTextDocument &doc, const QString &text) {
  // Searches run by run, and a run ends where the format changes, so the text sought must lie
  // within one format. The first match wins: "under" finds that run and not "notunder", which
  // comes later in the test's document.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().text().contains(text))
        return it.fragment().charFormat();
  // A function that returns a value cannot use ASSERT, so the failure is recorded and an empty
  // format goes back; the checks that follow then see default values.
  ADD_FAILURE() << "no fragment with " << text.toStdString();
  return {};
}

// Looks at the text of whole paragraphs, so unlike FormatOf() it also finds text that runs across
// several formats. Without a match it records a failure and returns an invalid block.
QTextBlock BlockOf(const QTextDocument &doc, const QString &text) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.text().contains(text))
      return b;
  ADD_FAILURE() << "no block with " << text.toStdString();
  return {};
}

// Tries the start of each paragraph for a table around it. The document owns the table, so the
// pointer is good only while the document lives; null means there is no table.
QTextTable *FirstTable(QTextDocument &doc) {
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QTextCursor c(b);
    if (QTextTable *t = c.currentTable())
      return t;
  }
  return nullptr;
}

// Selects from the first to the last position of the cell. Paragraphs within it come back
// separated by U+2029, not by a newline. The table must not be null.
QString CellText(QTextTable *t, int row, int col) {
  const QTextTableCell cell = t->cellAt(row, col);
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

// One entry for each run with an image format, in document order. Qt joins neighbours of exactly
// the same format into one run, so two pictures count as two only if their formats differ, for
// example in the name.
std::vector<QTextImageFormat> Images(const QTextDocument &doc) {
  std::vector<QTextImageFormat> out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        out.push_back(it.fragment().charFormat().toImageFormat());
  return out;
}

QByteArray Hex(const QByteArray &bytes) { return bytes.toHex(); }

} // namespace

TEST(RtfReader, RefusesWhatIsNotRtf) {
  QTextDocument doc;
  // The old text is there to show that a refused read still empties the document.
  doc.setPlainText("old");
  EXPECT_FALSE(ReadRtf("hello", doc));
  EXPECT_TRUE(doc.isEmpty());
  EXPECT_FALSE(ReadRtf("", doc));
  // White space before the opening brace is allowed.
  EXPECT_TRUE(ReadRtf("  {\\rtf1 x}", doc));
  EXPECT_EQ(doc.toPlainText(), "x");
}

TEST(RtfReader, Text) {
  struct TCase {
    const char *Rtf;
    QString Text;
  };
  const TCase cases[] = {
      {"Hello\\par World", QString("Hello") + QChar::ParagraphSeparator + "World"},
      {"Hello\\par World\\par ", QString("Hello") + QChar::ParagraphSeparator + "World"},
      {"a\\tab b\\line c", QString("a\tb") + QChar::LineSeparator + "c"},
      {"\\'e8\\'e1p", QString::fromUtf8("čáp")},
      {"\\uc1\\u269?ap", QString::fromUtf8("čap")},
      {"\\uc1\\u269\\'e8ap", QString::fromUtf8("čap")},
      {"\\uc2\\u8364 xyz", QString::fromUtf8("€z")},
      {"\\uc0\\u8364 z", QString::fromUtf8("€z")},
      {"\\u-3913?", QString(QChar(char16_t(65536 - 3913)))},
      {"{\\uc3 \\u269 abc}d", QString::fromUtf8("čd")},
      {"\\'ec\\'9a\\'e8\\'f8\\'9e\\'fd\\'e1\\'ed\\'e9", QString::fromUtf8("ěščřžýáíé")},
      {"\\{\\}\\\\", "{}\\"},
      {"a\\~b\\_c", QString("a") + QChar(0xA0) + "b" + QChar(0x2011) + "c"},
      {"{\\*\\unknowndest hidden}shown", "shown"},
      {"{\\stylesheet{\\s0 Normal;}}shown", "shown"},
      {"{\\info{\\title T}{\\author A}}shown", "shown"},
      {"\\unknownword shown", "shown"},
      {"line\r\nbreaks\n", "linebreaks"},
      {"x\\emdash y", QString("x") + QChar(0x2014) + "y"},
      {"a{\\v hidden}b\\v c\\v0 d", "abd"},
      {"{\\object{\\*\\objdata 0102}{\\result shown}}", "shown"},
  };
  for (const TCase &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc(c.Rtf), doc)) << c.Rtf;
    // toRawText() keeps the separators and the no-break space as they are. toPlainText() would
    // turn them into newlines and plain spaces, and the cases could not tell them apart.
    EXPECT_EQ(doc.toRawText(), c.Text) << c.Rtf;
  }
}

TEST(RtfReader, CodePageOfTheFont) {
  // A Western font in a document without \ansicpg1250 is cp1252: 0x9A is š in
  // both, 0xE8 is č in 1250 and è in 1252.
  QTextDocument doc;
  // The same byte stands in both fonts, so only the font's charset can make the difference:
  // \fcharset0 gives è, \fcharset238 gives č.
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}"
                      "\\f0\\'e8\\f1\\'e8}",
                      doc));
  EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("èč"));
  // In a document in code page 1250 an ANSI font is 1250 too.
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fcharset0 Arial;}}\\f0\\'e8}", doc));
  EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("č"));
}

// The report writes its summation sign as the Symbol font's byte, and Word
// writes that font's signs as private-use characters; neither font is there
// to show them, so they come as their own characters in the text's font.
TEST(RtfReader, SymbolFontSignsAreTheirOwnCharacters) {
  struct TCase {
    const char *Body;
    const char *Text;
  } const cases[] = {
      {"\\f2 \\'e5\\f0 x", "\u2211x"},
      {"{\\f2 \\'53\\'61\\'b7\\'b3}", "\u03A3\u03B1\u2022\u2265"},
      {"{\\f2 A(\\'2d)}", "\u0391(\u2212)"},
      {"{\\f2\\uc1\\u-3867?}", "\u2211"},
      // Other fonts of the symbol charset keep their bytes as they were read.
      {"{\\f3 \\'a7}", "\u00A7"},
      {"\\f0 \\'e5", "\u013A"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Body);
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(QByteArray("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
                                   "{\\f2\\fnil\\fcharset2 Symbol;}{\\f3\\fnil\\fcharset2 Wingdings;}}") +
                            c.Body + "}",
                        doc));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8(c.Text));
  }
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fcharset238 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}"
                      "\\f0 a\\f1 \\'e5\\f0 b}",
                      doc));
  // The sign must not carry the Symbol family along, or a system that has the font would draw a
  // different glyph for the converted character.
  EXPECT_TRUE(FormatOf(doc, QString(QChar(0x2211))).fontFamilies().toStringList().isEmpty());
}

TEST(RtfReader, CharacterFormats) {
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(Doc("\\f0\\fs24 n {\\b bold}{\\i italic}{\\ul under\\ulnone notunder}{\\strike struck}"
                          "{\\sub sub}{\\super sup\\nosupersub nos}{\\fs36 big}{\\f1 roman}{\\cf1 red}"
                          "{\\highlight3 yellow}{\\chcbpat2 bluebg}{\\b\\i\\plain plain}{\\b0 notbold}"),
                      doc));
  // The run before the groups serves as the base: \fs24 is in half points, so 12 pt, in Arial from
  // \f0.
  const QTextCharFormat n = FormatOf(doc, "n ");
  EXPECT_EQ(n.fontWeight(), QFont::Normal);
  EXPECT_EQ(n.fontPointSize(), 12);
  EXPECT_EQ(n.fontFamilies().toStringList().value(0), "Arial");
  EXPECT_EQ(FormatOf(doc, "bold").fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatOf(doc, "italic").fontItalic());
  EXPECT_FALSE(FormatOf(doc, "bold").fontItalic());
  EXPECT_TRUE(FormatOf(doc, "under").fontUnderline());
  EXPECT_FALSE(FormatOf(doc, "notunder").fontUnderline());
  EXPECT_TRUE(FormatOf(doc, "struck").fontStrikeOut());
  EXPECT_EQ(FormatOf(doc, "sub").verticalAlignment(), QTextCharFormat::AlignSubScript);
  EXPECT_EQ(FormatOf(doc, "sup").verticalAlignment(), QTextCharFormat::AlignSuperScript);
  EXPECT_EQ(FormatOf(doc, "nos").verticalAlignment(), QTextCharFormat::AlignNormal);
  EXPECT_EQ(FormatOf(doc, "big").fontPointSize(), 18);
  EXPECT_EQ(FormatOf(doc, "roman").fontFamilies().toStringList().value(0), "Times New Roman");
  EXPECT_EQ(FormatOf(doc, "red").foreground().color(), QColor(255, 0, 0));
  // The run comes after the \cf1 group, so red here would mean that the text colour had leaked out
  // of it.
  EXPECT_FALSE(FormatOf(doc, "bluebg").foreground().color() == QColor(255, 0, 0));
  // \highlight3 and \chcbpat2 both end up as the background, as colours 3 and 2 of the table.
  EXPECT_EQ(FormatOf(doc, "yellow").background().color(), QColor(255, 255, 0));
  EXPECT_EQ(FormatOf(doc, "bluebg").background().color(), QColor(0, 0, 255));
  // \plain clears the \b and \i set just before it in the same group.
  const QTextCharFormat plain = FormatOf(doc, "plain");
  EXPECT_EQ(plain.fontWeight(), QFont::Normal);
  EXPECT_FALSE(plain.fontItalic());
  EXPECT_EQ(FormatOf(doc, "notbold").fontWeight(), QFont::Normal);
}

TEST(RtfReader, ParagraphFormats) {
  QTextDocument doc;
  // Each paragraph starts with \pard, which takes back the settings of the one before. The last
  // has nothing else, so "plain" shows below that neither alignment, \keepn nor \pagebb carries
  // over.
  ASSERT_TRUE(ReadRtf(Doc("\\pard\\qc centre\\par\\pard\\qr right\\par\\pard\\qj just\\par"
                          "\\pard\\li567\\ri283\\fi-284\\sb120\\sa240 indented\\par"
                          "\\pard\\sl360\\slmult1 onehalf\\par\\pard\\sl-300\\slmult0 exact\\par"
                          "\\pard\\sl300\\slmult0 atleast\\par"
                          "\\pard\\tx1134\\tqr\\tx5670 tabs\\par\\pard\\keepn keep\\par"
                          "\\pard\\pagebb pagebb\\par\\pard plain\\par"),
                      doc));
  // The mask removes the vertical alignment bits, so only left, right, centre or justify is
  // compared.
  EXPECT_EQ(BlockOf(doc, "centre").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(BlockOf(doc, "right").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(BlockOf(doc, "just").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
  EXPECT_EQ(BlockOf(doc, "plain").blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  const QTextBlockFormat ind = BlockOf(doc, "indented").blockFormat();
  EXPECT_DOUBLE_EQ(ind.leftMargin(), 567 / 15.0); // pixels at 96 dpi
  EXPECT_DOUBLE_EQ(ind.rightMargin(), 283 / 15.0);
  // A negative \fi is a hanging first line, so the indent must keep its sign.
  EXPECT_DOUBLE_EQ(ind.textIndent(), -284 / 15.0);
  // 120 twips / 15 = 8 pixels above, and 240 / 15 = 16 below.
  EXPECT_DOUBLE_EQ(ind.topMargin(), 8);
  EXPECT_DOUBLE_EQ(ind.bottomMargin(), 16);
  const QTextBlockFormat onehalf = BlockOf(doc, "onehalf").blockFormat();
  // With \slmult1 the value counts in 240ths of a line: 360 / 240 = 1.5, so 150 percent.
  EXPECT_EQ(onehalf.lineHeightType(), QTextBlockFormat::ProportionalHeight);
  EXPECT_DOUBLE_EQ(onehalf.lineHeight(), 150);
  const QTextBlockFormat exact = BlockOf(doc, "exact").blockFormat();
  // Without \slmult the sign decides. -300 is an exact height of 300 / 15 = 20 pixels, while the
  // positive 300 of the next paragraph is only a minimum.
  EXPECT_EQ(exact.lineHeightType(), QTextBlockFormat::FixedHeight);
  EXPECT_DOUBLE_EQ(exact.lineHeight(), 20);
  EXPECT_EQ(BlockOf(doc, "atleast").blockFormat().lineHeightType(), QTextBlockFormat::MinimumHeight);
  // \tqr applies to the next \tx only: the stop at 1134 (75.6 pixels) stays a left tab and the one
  // at 5670 (378 pixels) is a right tab.
  const QList<QTextOption::Tab> tabs = BlockOf(doc, "tabs").blockFormat().tabPositions();
  ASSERT_EQ(tabs.size(), 2);
  EXPECT_DOUBLE_EQ(tabs[0].position, 75.6);
  EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
  EXPECT_DOUBLE_EQ(tabs[1].position, 378);
  EXPECT_EQ(tabs[1].type, QTextOption::RightTab);
  // Keeping with the next paragraph is stored as a property of the reader's own, rpKeepWithNext,
  // so it is read through property().
  EXPECT_TRUE(BlockOf(doc, "keep").blockFormat().property(rpKeepWithNext).toBool());
  EXPECT_FALSE(BlockOf(doc, "plain").blockFormat().property(rpKeepWithNext).toBool());
  EXPECT_EQ(BlockOf(doc, "pagebb").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
  EXPECT_EQ(BlockOf(doc, "plain").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

TEST(RtfReader, PageBreakGoesOnTheNextBlock) {
  struct TCase {
    const char *Rtf;
    QString Text;
  };
  // The break may come after a closed paragraph, in the middle of one, or in a paragraph with
  // nothing else in it. The result must be the same two paragraphs, without an empty one for the
  // break itself.
  const TCase cases[] = {
      {"one\\par\\page two\\par", "one\ntwo"},
      {"one\\page two", "one\ntwo"},
      {"one\\par\\pard\\page\\pard two\\par", "one\ntwo"},
  };
  for (const TCase &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc(c.Rtf), doc));
    EXPECT_EQ(doc.toPlainText(), c.Text) << c.Rtf;
    EXPECT_EQ(BlockOf(doc, "one").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto) << c.Rtf;
    // The break belongs to the paragraph that starts the new page. The line above checks that the
    // one before it has none.
    EXPECT_EQ(BlockOf(doc, "two").blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore) << c.Rtf;
  }
}

TEST(RtfReader, Table) {
  QTextDocument doc;
  // \cellx gives right edges, not widths: 2000 and 5000 make columns of 2000 and 3000 twips. The
  // border and shading words apply to the next \cellx, so only the first header cell has them.
  ASSERT_TRUE(ReadRtf(Doc("before\\par"
                          "\\trowd\\trgaph108\\trleft0\\trhdr\\clbrdrt\\brdrs\\brdrw20\\clbrdrb\\brdrs\\brdrw10"
                          "\\clcbpat3\\cellx2000\\cellx5000"
                          "\\pard\\intbl h1\\cell h2\\cell\\row"
                          "\\trowd\\trgaph108\\cellx2000\\cellx5000"
                          "\\pard\\intbl a1\\par a1b\\cell{\\b a2}\\cell\\row"
                          "\\pard after\\par"),
                      doc));
  QTextTable *t = FirstTable(doc);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 2);
  EXPECT_EQ(t->columns(), 2);
  EXPECT_EQ(CellText(t, 0, 0), "h1");
  EXPECT_EQ(CellText(t, 0, 1), "h2");
  // \par within a cell starts another paragraph of the same cell. Only \cell moves on.
  EXPECT_EQ(CellText(t, 1, 0), QString("a1") + QChar::ParagraphSeparator + "a1b");
  EXPECT_EQ(CellText(t, 1, 1), "a2");
  EXPECT_EQ(t->format().headerRowCount(), 1);
  const auto widths = t->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 2);
  EXPECT_EQ(widths[0].type(), QTextLength::FixedLength);
  EXPECT_DOUBLE_EQ(widths[0].rawValue(), 2000 / 15.0);
  // The second column is the difference of the edges: (5000 - 2000) / 15 = 200 pixels.
  EXPECT_DOUBLE_EQ(widths[1].rawValue(), 200);
  const QTextTableCellFormat shaded = t->cellAt(0, 0).format().toTableCellFormat();
  // Shading sets rpCellShaded along with the background. The unshaded cell below must lack that
  // property.
  EXPECT_TRUE(shaded.property(rpCellShaded).toBool());
  EXPECT_EQ(shaded.background().color(), QColor(255, 255, 0));
  // Border widths are converted like lengths: \brdrw20 is 20 / 15 pixels.
  EXPECT_DOUBLE_EQ(shaded.topBorder(), 20 / 15.0);
  EXPECT_DOUBLE_EQ(shaded.bottomBorder(), 10 / 15.0);
  EXPECT_EQ(shaded.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
  // The cell padding comes from \trgaph: 108 / 15 = 7.2 pixels.
  EXPECT_DOUBLE_EQ(shaded.leftPadding(), 7.2);
  EXPECT_FALSE(t->cellAt(1, 0).format().property(rpCellShaded).toBool());
  EXPECT_EQ(FormatOf(doc, "a2").fontWeight(), QFont::Bold);
  EXPECT_EQ(doc.toPlainText().split('\n').first(), "before");
  EXPECT_TRUE(doc.toPlainText().endsWith("after"));
  // No empty paragraph between the text and the table.
  EXPECT_EQ(doc.begin().next().text(), "h1");
}

TEST(RtfReader, CellBordersArePaintedOnlyWhereTheTableHasThem) {
  // Qt paints a cell's own borders only when the table collapses them; a border
  // in any row, even the last, needs it.
  const struct {
    const char *Rows;
    bool Collapsed;
  } cases[] = {
      {"\\trowd\\clbrdrt\\brdrs\\brdrw10\\cellx2000\\pard\\intbl a\\cell\\row", true},
      {"\\trowd\\cellx2000\\pard\\intbl a\\cell\\row"
       "\\trowd\\clbrdrr\\brdrdb\\cellx2000\\pard\\intbl b\\cell\\row",
       true},
      {"\\trowd\\cellx2000\\pard\\intbl a\\cell\\row", false},
      {"\\trowd\\clbrdrt\\brdrnone\\cellx2000\\pard\\intbl a\\cell\\row", false},
  };
  for (const auto &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc(c.Rows), doc)) << c.Rows;
    QTextTable *t = FirstTable(doc);
    ASSERT_NE(t, nullptr) << c.Rows;
    // borderCollapse() is a setting of the whole table, hence one expected value for each case.
    EXPECT_EQ(t->format().borderCollapse(), c.Collapsed) << c.Rows;
  }
}

// A cell border is painted in its colour; black, named or automatic, also
// when the reader leaves it to the layout.
TEST(RtfReader, CellBordersArePaintedInTheirColour) {
  const struct {
    const char *Color;
    // Colour 4 is an explicit black entry in this test's own colour table. The empty string leaves
    // the colour out altogether.
    QColor Painted;
  } cases[] = {{"\\brdrcf1", QColor(255, 0, 0)}, {"\\brdrcf4", QColor(0, 0, 0)}, {"", QColor(0, 0, 0)}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Color);
    QTextDocument doc;
    // Without the margin the table starts at the image's upper left corner, where the scan below
    // looks for it.
    doc.setDocumentMargin(0);
    ASSERT_TRUE(ReadRtf("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;"
                        "\\red0\\green0\\blue0;}\\trowd\\clbrdrt\\brdrs\\brdrw60" +
                            QByteArray(c.Color) + "\\cellx2000\\pard\\intbl\\cell\\row}",
                        doc));
    QImage image(200, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The inner block ends the painter before the image's pixels are read.
      QPainter painter(&image);
      doc.drawContents(&painter);
    }
    // The first row with ink is the border's.
    QColor ink;
    // Goes down column 50 to the first pixel that is not white. If nothing was painted, ink stays
    // invalid and the comparison fails.
    for (int y = 0; y < image.height() && !ink.isValid(); ++y)
      if (image.pixel(50, y) != qRgb(255, 255, 255))
        ink = QColor(image.pixel(50, y));
    EXPECT_EQ(ink, c.Painted);
  }
}

TEST(RtfReader, TableFirstInDocumentAndRowDefinitionAfterCells) {
  // Word 2000 and later may put the row's definition after its cells.
  QTextDocument doc;
  // The cells come before any \trowd, so the reader has to hold their text until the edges arrive.
  // \row stands inside the group and must still end the row outside it.
  ASSERT_TRUE(ReadRtf(Doc("\\pard\\intbl x\\cell y\\cell z\\cell{\\trowd\\cellx1000\\cellx2000\\cellx3000\\row}"
                          "\\pard\\intbl p\\cell q\\cell r\\cell{\\trowd\\cellx1000\\cellx2000\\cellx3000\\row}"),
                      doc));
  QTextTable *t = FirstTable(doc);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 2);
  EXPECT_EQ(t->columns(), 3);
  // The last cell of the second row shows that its cells were not mixed up with those of the
  // first.
  EXPECT_EQ(CellText(t, 1, 2), "r");
  // Qt keeps a paragraph before a table.
  EXPECT_EQ(doc.begin().text(), "");
  EXPECT_EQ(doc.begin().next().text(), "x");
}

TEST(RtfReader, MergedCells) {
  QTextDocument doc;
  // The merged cell still has a \cell of its own, here an empty one. It has to be used up, or "c"
  // would land one column too far left.
  ASSERT_TRUE(ReadRtf(Doc("\\trowd\\clmgf\\cellx1000\\clmrg\\cellx2000\\cellx3000"
                          "\\pard\\intbl wide\\cell\\cell c\\cell\\row"
                          "\\trowd\\cellx1000\\cellx2000\\cellx3000"
                          "\\pard\\intbl a\\cell b\\cell c\\cell\\row"),
                      doc));
  QTextTable *t = FirstTable(doc);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->columns(), 3);
  EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
  EXPECT_EQ(CellText(t, 0, 0), "wide");
  // Columns are counted by the grid: the merged cell covers 0 and 1, so "c" stays in column 2.
  EXPECT_EQ(CellText(t, 0, 2), "c");
  // The merge ends with its row. The next row has three single cells again.
  EXPECT_EQ(t->cellAt(1, 1).columnSpan(), 1);
  EXPECT_EQ(CellText(t, 1, 1), "b");
}

TEST(RtfReader, VerticallyMergedCells) {
  QTextDocument doc;
  // The cell that continues a merge has an empty \cell in the second row. The third row has no
  // merge word, which ends the span at two rows.
  ASSERT_TRUE(ReadRtf(Doc("\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl tall\\cell a\\cell\\row"
                          "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl\\cell b\\cell\\row"
                          "\\trowd\\cellx1000\\cellx2000\\pard\\intbl c\\cell d\\cell\\row"),
                      doc));
  QTextTable *t = FirstTable(doc);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->rows(), 3);
  EXPECT_EQ(t->cellAt(0, 0).rowSpan(), 2);
  EXPECT_EQ(CellText(t, 0, 0), "tall");
  // Position (1, 0) belongs to the tall cell, so "b" must be found in column 1.
  EXPECT_EQ(CellText(t, 1, 1), "b");
  EXPECT_EQ(t->cellAt(2, 0).rowSpan(), 1);
}

// A nested table's cells end with \nestcell and its rows with \nestrow; Word
// puts the row's end in its ignorable properties and adds a paragraph for
// readers without nested tables. The reader keeps the nested text in the
// outer cell, cells apart by tabs, each nested row a paragraph.
TEST(RtfReader, NestedTableReadsAsTextOfItsOuterCell) {
  // The first form has \nestrow inside the ignorable group, so that group cannot just be skipped,
  // while the \par for other readers must be dropped. The second form has \nestrow outside. Both
  // give the same text.
  const QByteArray rowEnds[] = {"{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000\\nestrow}{\\nonesttables\\par}",
                                "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2000}\\nestrow"};
  for (const QByteArray &rowEnd : rowEnds) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc("\\trowd\\cellx4000\\pard\\intbl\\itap1 outer\\par"
                            "\\pard\\intbl\\itap2 a\\nestcell b\\nestcell" +
                            rowEnd + "\\pard\\intbl\\itap1 after\\cell\\row"),
                        doc));
    QTextTable *table = FirstTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(table->columns(), 1);
    // Each \nestcell becomes a tab, also the last one of the row, hence the tab before the
    // paragraph break. The \cellx words of the nested row must not change the outer table, which
    // stays one by one.
    EXPECT_EQ(CellText(table, 0, 0), QStringLiteral("outer\u2029a\tb\t\u2029after")) << rowEnd.toStdString();
  }
}

namespace {

// The tables in the order they start. Comparing with the last one found is enough as long as no
// table lies inside another, because the paragraphs of one table then follow each other.
std::vector<QTextTable *> Tables(const QTextDocument &doc) {
  std::vector<QTextTable *> tables;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (QTextTable *t = QTextCursor(b).currentTable())
      if (tables.empty() || tables.back() != t)
        tables.push_back(t);
  return tables;
}

// Every table as its rows, each cell as its text with "<n" for the columns and
// "^n" for the rows it spans; "." for an empty cell; tables apart by " / ".
QString Grid(const QTextDocument &doc) {
  // Puts the whole grid into one string, so a failed comparison shows every cell and span at once.
  QStringList out;
  for (QTextTable *t : Tables(doc))
    out << TableRows(t).join(QLatin1String(" | "));
  return out.join(QLatin1String(" / "));
}

} // namespace

// Rows that follow each other are one table: the columns are every row's
// edges, and a cell spans the columns between its left and right edge.
// Rows without edges line up by their count, as before.
TEST(RtfReader, RowsOfOtherEdgesAreOneTable) {
  const struct {
    const char *Name;
    QByteArray Rtf;
    QString Grid, Widths;
  } cases[] = {
      // LibreOffice writes a merged cell as one wider cell.
      {"LibreOffice: a title over all columns and a total over two",
       WriterRow({{9638, "Rekapitulace"}}) + WriterRow({{3212, "a"}, {6425, "b"}, {9638, "c"}}) +
           WriterRow({{3212, "d"}, {6425, "e"}, {9638, "f"}}) + WriterRow({{6425, "Celkem"}, {9638, "100"}}),
       "Rekapitulace<3 | a b c | d e f | Celkem<2 100", "3212 3213 3213"},
      {"Word: \\clmgf and \\clmrg with the edges of every column",
       "\\trowd\\trgaph108\\trleft-108\\clmgf\\cellx3104\\clmrg\\cellx6317\\clmrg\\cellx9530"
       "\\pard\\intbl Rekapitulace\\cell\\cell\\cell\\row"
       "\\trowd\\trgaph108\\trleft-108\\cellx3104\\cellx6317\\cellx9530\\pard\\intbl a\\cell b\\cell c\\cell\\row"
       "\\trowd\\trgaph108\\trleft-108\\clmgf\\cellx3104\\clmrg\\cellx6317\\cellx9530"
       "\\pard\\intbl Celkem\\cell\\cell 100\\cell\\row",
       "Rekapitulace<3 | a b c | Celkem<2 100", "3212 3213 3213"},
      {"Word: wider cells of a row of fewer cells",
       "\\trowd\\trgaph108\\trleft-108\\cellx9530\\pard\\intbl Rekapitulace\\cell\\row"
       "\\trowd\\trgaph108\\trleft-108\\cellx3104\\cellx6317\\cellx9530\\pard\\intbl a\\cell b\\cell c\\cell\\row",
       "Rekapitulace<3 | a b c", "3212 3213 3213"},
      {"a vertical merge goes on where the edges agree, also under a wide cell",
       "\\trowd\\clvmgf\\cellx2000\\cellx4000\\pard\\intbl tall\\cell a\\cell\\row"
       "\\trowd\\clvmrg\\cellx2000\\cellx3000\\cellx4000\\pard\\intbl\\cell b\\cell c\\cell\\row"
       "\\trowd\\clvmgf\\cellx3000\\cellx4000\\pard\\intbl wide\\cell d\\cell\\row"
       "\\trowd\\clvmrg\\cellx3000\\cellx4000\\pard\\intbl\\cell e\\cell\\row",
       "tall^2 a<2 | b c | wide<2^2 d | e", "2000 1000 1000"},
      {"a row that ends before the others leaves its last columns empty",
       "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
       "\\trowd\\cellx3000\\pard\\intbl c\\cell\\row",
       "a b . | c<3", "1000 1000 1000"},
      {"edges a few twips apart are one column",
       "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row"
       "\\trowd\\cellx2003\\cellx3996\\pard\\intbl c\\cell d\\cell\\row",
       "a b | c d", "2000 2000"},
      {"rows as far from the left margin, with their edges from there",
       "\\trowd\\trleft500\\cellx2500\\cellx4500\\pard\\intbl a\\cell b\\cell\\row"
       "\\trowd\\trleft500\\cellx4500\\pard\\intbl c\\cell\\row",
       "a b | c<2", "2000 2000"},
      {"rows without edges still line up by count",
       "\\trowd\\pard\\intbl a\\cell b\\cell\\row\\trowd\\pard\\intbl c\\cell\\row", "a b / c", "- - / -"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QTextDocument doc;
    // The closing paragraph shows that the last row ended the table and that the text after it is
    // outside.
    ASSERT_TRUE(ReadRtf(Doc(c.Rtf + "\\pard after\\par"), doc));
    EXPECT_EQ(Grid(doc), c.Grid);
    QStringList widths;
    // Without edges, rows of two cells and of one cell do not fit together and become two tables,
    // each with "-" for widths left to the layout.
    for (QTextTable *t : Tables(doc))
      widths << ColumnWidths(t);
    EXPECT_EQ(widths.join(QLatin1String(" / ")), c.Widths);
    EXPECT_TRUE(doc.toPlainText().endsWith(QLatin1String("after")));
  }
}

// A \page right after a row breaks after the table: before what follows it,
// or, at the end, on the paragraph Qt keeps after the last table.
TEST(RtfReader, PageBreakAfterATableIsAfterIt) {
  // Used twice in one case: the \page between the two rows has to split what would otherwise be a
  // single table.
  const QByteArray row = "\\trowd\\cellx2000\\pard\\intbl a\\cell\\row";
  const struct {
    const char *Name;
    QByteArray Rtf;
    std::vector<bool> TablesBreak; // each table breaks before it
    bool LastBlockBreaks;
  } cases[] = {
      {"a paragraph follows", row + "\\page\\pard after\\par", {false}, true},
      {"a paragraph follows, the break at its start",
       row + "\\pard\\plain\\f0\\fs20 \\page \\pard after\\par",
       {false},
       true},
      {"another table follows", row + "\\page " + row, {false, true}, false},
      {"the document ends", row + "\\page", {false}, true},
      {"an empty paragraph starts the page, the document ends", row + "\\pard\\pagebb\\par", {false}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc(c.Rtf), doc));
    std::vector<bool> breaks;
    // A page break before a table is set on the table's format, not on the paragraph in its first
    // cell.
    for (QTextTable *t : Tables(doc))
      breaks.push_back(t->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(breaks, c.TablesBreak);
    // Policies are flags, so the bit is tested and converted to bool for the comparison.
    EXPECT_EQ(bool(doc.lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore),
              c.LastBlockBreaks);
  }
}

TEST(RtfReader, Fields) {
  QTextDocument doc;
  // The cases vary in how the instruction is written: with spaces, in a nested group, with a
  // switch after the name, and with no result at all.
  ASSERT_TRUE(ReadRtf(Doc("Strana {\\field{\\*\\fldinst{ PAGE }}{\\fldrslt{3}}} z "
                          "{\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}{\\fldrslt 9}} "
                          "{\\field{\\*\\fldinst PAGE}} {\\chpgn} "
                          "{\\field{\\*\\fldinst HYPERLINK \"https://example.cz/\"}{\\fldrslt link}}"),
                      doc));
  // The results stored in the file are shown as they are. The field without a result and \chpgn
  // both show 1.
  EXPECT_EQ(doc.toPlainText(), "Strana 3 z 9 1 1 link");
  EXPECT_EQ(FormatOf(doc, "3").property(rpField).toString(), "PAGE");
  // Only the name of the field is kept. The switch after NUMPAGES is dropped.
  EXPECT_EQ(FormatOf(doc, "9").property(rpField).toString(), "NUMPAGES");
  EXPECT_FALSE(FormatOf(doc, "Strana").hasProperty(rpField));
  EXPECT_EQ(FormatOf(doc, "link").anchorHref(), "https://example.cz/");
  // Counts characters instead of runs, because neighbouring runs of the same format would be
  // joined. The spaces between the fields must not carry the property.
  int pages = 0;
  for (auto it = doc.begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().property(rpField).toString() == "PAGE")
      pages += int(it.fragment().text().size());
  EXPECT_EQ(pages, 3); // 3, the result-less field and \chpgn
}

TEST(RtfReader, PngPicture) {
  // The transparent pixels and the half transparent blue one would come out wrong if the reader
  // dropped the alpha channel.
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  image.setPixel(0, 0, qRgba(255, 0, 0, 255));
  image.setPixel(2, 1, qRgba(0, 0, 255, 128));
  const QByteArray png = Png(image);
  ASSERT_FALSE(png.isEmpty());
  // The same picture as hex with line breaks, and as \bin.
  QByteArray hex = Hex(png);
  // Line breaks may fall anywhere among the hex digits and must be skipped.
  hex.insert(10, "\r\n");
  // With \bin the raw bytes start after exactly one space, and their number comes from the word
  // itself, so braces among them are data. In the second form the \nonshppict group holds the same
  // picture for other readers, and reading it too would give two images.
  const QByteArray variants[] = {
      "{\\pict\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400\\picscalex50\\picscaley100 " + hex + "}",
      "{\\*\\shppict{\\pict\\pngblip\\picwgoal600\\pichgoal400\\picscalex50\\bin" + QByteArray::number(png.size()) +
          " " + png + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}",
  };
  for (const QByteArray &pict : variants) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc("a" + pict + "b"), doc));
    EXPECT_EQ(doc.toPlainText(), QString("a") + QChar::ObjectReplacementCharacter + "b");
    const auto images = Images(doc);
    ASSERT_EQ(images.size(), 1u);
    const QTextImageFormat f = images[0];
    // The file's own bytes are kept beside the decoded image and have to match exactly.
    EXPECT_EQ(f.property(rpPictureBytes).toByteArray(), png);
    EXPECT_EQ(f.property(rpPictureKind).toString(), "png");
    // The goal size is stored without scaling. Only the displayed width below has the 50 percent
    // applied.
    EXPECT_EQ(f.property(rpPictureGoalWidth).toInt(), 600);
    EXPECT_EQ(f.property(rpPictureGoalHeight).toInt(), 400);
    EXPECT_DOUBLE_EQ(f.width(), 20); // 600 twips at 50 %, pixels at 96 dpi
    // The height is scaled by 100 percent or not at all, so it stays 400 / 15 pixels in both
    // forms.
    EXPECT_DOUBLE_EQ(f.height(), 400 / 15.0);
    // The format holds only a name. The pixels lie in the document as a resource under that name.
    const QImage stored = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
    ASSERT_FALSE(stored.isNull());
    // Both sides are brought to one pixel format first, since images of different formats do not
    // compare as equal.
    EXPECT_EQ(stored.convertToFormat(QImage::Format_ARGB32), image);
  }
}

TEST(RtfReader, MetafileKeptAsBytes) {
  // The bytes are never decoded here. The test asks only that they are kept unchanged and labelled
  // by the word that introduced them.
  const QByteArray emf = QByteArray::fromHex("0100000064000000ffee00");
  struct TCase {
    QByteArray Rtf;
    QString Kind;
  };
  const TCase cases[] = {
      {"{\\pict\\emfblip\\picwgoal1440\\pichgoal720 " + Hex(emf) + "}", "emf"},
      {"{\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 " + Hex(emf) + "}", "wmf"},
  };
  for (const TCase &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(Doc(c.Rtf), doc));
    const auto images = Images(doc);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].property(rpPictureBytes).toByteArray(), emf);
    EXPECT_EQ(images[0].property(rpPictureKind).toString(), c.Kind);
    // The size comes from the goal words: 1440 / 15 = 96 and 720 / 15 = 48 pixels.
    EXPECT_DOUBLE_EQ(images[0].width(), 96);
    EXPECT_DOUBLE_EQ(images[0].height(), 48);
    // Even a metafile needs some image under its name, so that the layout has something to show.
    EXPECT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>().isNull());
  }
}

TEST(RtfReader, HeaderFooterAndPage) {
  const QByteArray rtf = Doc("\\paperw11906\\paperh16838\\margl1134\\margr850\\margt1417\\margb1000"
                             "\\headery500\\footery600"
                             "{\\header\\pard\\qc{\\b Hlavi\\'e8ka}\\par}"
                             "{\\footer\\pard Strana {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                             "body\\par");
  // The parts are an optional third argument. Header and footer come back as documents of their
  // own and are null when the file has none.
  TRtfParts parts;
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(rtf, doc, &parts));
  EXPECT_EQ(doc.toPlainText(), "body");
  ASSERT_TRUE(parts.Header);
  ASSERT_TRUE(parts.Footer);
  EXPECT_EQ(parts.Header->toPlainText(), QString::fromUtf8("Hlavička"));
  EXPECT_EQ(FormatOf(*parts.Header, "Hlav").fontWeight(), QFont::Bold);
  EXPECT_EQ(parts.Header->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(parts.Footer->toPlainText(), "Strana 1");
  EXPECT_EQ(FormatOf(*parts.Footer, "1").property(rpField).toString(), "PAGE");
  EXPECT_TRUE(parts.HasPage);
  // The fields are in twips, just as the file's words give them, without conversion to pixels.
  TRtfPage page;
  page.PaperWidth = 11906;
  page.PaperHeight = 16838;
  page.MarginLeft = 1134;
  page.MarginRight = 850;
  page.MarginTop = 1417;
  page.MarginBottom = 1000;
  page.HeaderDistance = 500;
  page.FooterDistance = 600;
  EXPECT_EQ(parts.Page, page);

  // Without parts, header and footer text stays out of the body.
  QTextDocument plain;
  // The second reading passes no parts. The groups must still be recognised, or their text would
  // run into the body.
  ASSERT_TRUE(ReadRtf(rtf, plain));
  EXPECT_EQ(plain.toPlainText(), "body");

  TRtfParts none;
  QTextDocument doc2;
  ASSERT_TRUE(ReadRtf(Doc("x"), doc2, &none));
  EXPECT_FALSE(none.Header);
  // HasPage tells a file without any page words from one that states them.
  EXPECT_FALSE(none.HasPage);
}

TEST(RtfReader, InsertAtCursor) {
  QTextDocument doc;
  doc.setPlainText("ab");
  QTextCursor c(&doc);
  c.setPosition(1);
  ASSERT_TRUE(InsertRtf(Doc("{\\b X}"), c));
  EXPECT_EQ(doc.toPlainText(), "aXb");
  EXPECT_EQ(FormatOf(doc, "X").fontWeight(), QFont::Bold);
  // A refused insertion leaves the document as it was, unlike ReadRtf(), which empties it.
  EXPECT_FALSE(InsertRtf("plain", c));
  EXPECT_EQ(doc.toPlainText(), "aXb");
}

// A report is appended piece by piece into fresh paragraphs: the first
// paragraph of a piece keeps its own alignment there, while text inserted in
// the middle of a paragraph takes that paragraph's format.
TEST(RtfReader, InsertIntoEmptyParagraphKeepsTheFirstParagraphFormat) {
  QTextDocument doc;
  doc.setPlainText("vlevo");
  QTextCursor c(&doc);
  c.movePosition(QTextCursor::End);
  // Opens the fresh paragraph that the piece goes into. It is empty, which is why the piece's
  // first paragraph may set its format.
  c.insertBlock();
  ASSERT_TRUE(InsertRtf(Doc("\\pard\\qc Nadpis\\par \\pard\\qj Text\\par"), c));
  // "vlevo", "Nadpis" and "Text" make three. The final \par must not leave a fourth, empty
  // paragraph.
  ASSERT_EQ(doc.blockCount(), 3);
  EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(doc.findBlockByNumber(1).text(), "Nadpis");
  EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

  QTextCursor middle(&doc);
  // Between "vl" and "evo", inside a paragraph with text, so the piece's \qr is not taken over.
  middle.setPosition(2);
  ASSERT_TRUE(InsertRtf(Doc("\\pard\\qr X"), middle));
  EXPECT_EQ(doc.findBlockByNumber(0).text(), "vlXevo");
  EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// A list inserted into an empty paragraph (after a table, as a report appends
// its pieces) comes as the list it is; no paragraph takes a list or table of
// another document for its own.
TEST(RtfReader, InsertedListStaysAList) {
  // The level's text is a length byte (\'02), then a placeholder for the number of level 0 (\'00)
  // and a full stop. It shows as "1.", "2." and so on. \ls1 reaches the list by way of the
  // override table.
  const QByteArray list = Doc("{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
                              "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                              "\\pard\\ls1 one\\par\\pard\\ls1 two\\par");
  for (const bool afterTable : {false, true}) {
    QTextDocument doc;
    QTextCursor c(&doc);
    if (afterTable) {
      c.insertTable(1, 1);
      c.movePosition(QTextCursor::End);
    }
    ASSERT_TRUE(InsertRtf(list, c));
    QStringList items;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      // objectIndex() is the number of an object in the paragraph's own document, so an index
      // taken over from another document could point to a table here. A negative index means no
      // object.
      const int object = b.blockFormat().objectIndex();
      EXPECT_TRUE(object < 0 || qobject_cast<QTextList *>(doc.object(object))) << afterTable;
      if (b.textList())
        items << b.textList()->itemText(b) + b.text();
    }
    EXPECT_EQ(items, (QStringList{"1.one", "2.two"})) << afterTable;
  }
}

// A piece appended to a document is read straight into it and comes out as
// inserting it at the document's end did: text, paragraph and paragraph-mark
// formats, tables, lists and pictures; the last paragraph before it keeps
// its own mark format.
TEST(RtfReader, AppendedPieceComesOutAsInsertedAtTheEnd) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.fill(Qt::blue);
  // The pieces cover formatted text, a table with text after it, a list, a picture after an empty
  // 16 pt paragraph, and a page break behind a table.
  const QByteArray pieces[] = {
      Doc("\\pard\\qc\\f0\\fs28\\b Nadpis\\par\\pard\\qj\\fs20\\b0 Text {\\i kurz\\'edvou}\\par"),
      Doc("\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row\\pard\\fs24 Za tabulkou\\par"),
      Doc("{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
          "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1 jedna\\par\\pard\\ls1 dv\\'ec\\par"),
      Doc("\\pard\\fs32\\par\\pard Obr\\'e1zek {\\pict\\pngblip " + Hex(Png(image)) + "}\\par"),
      Doc("\\pard A\\par\\trowd\\cellx3000\\pard\\intbl C\\cell\\row\\page\\pard\\f0 Dal\\'9a\\'ed\\par"),
  };
  // What the document ends with before the piece.
  const struct {
    // The state of the last paragraph decides how a piece joins it, so every piece is tried after
    // each of these four ends.
    const char *What;
    bool Text;      // a paragraph of text first
    bool EmptyLast; // then an empty paragraph
    qreal MarkSize; // of the empty paragraph's mark; 0: no format
  } ends[] = {{"empty document", false, false, 0},
              {"empty paragraph after text", true, true, 0},
              {"empty paragraph with a mark format", true, true, 18},
              {"text in the last paragraph", true, false, 0}};
  for (const auto &end : ends)
    for (const QByteArray &piece : pieces) {
      SCOPED_TRACE(testing::Message() << end.What << ": " << piece.constData());
      QTextDocument inserted, appended;
      // Both documents are prepared in exactly the same way, so a later difference comes from the
      // way the piece got in.
      for (QTextDocument *doc : {&inserted, &appended}) {
        // As the report's document while a report is built into it.
        doc->setUndoRedoEnabled(false);
        QTextCursor c(doc);
        if (end.Text)
          c.insertText(QStringLiteral("Předchozí"));
        if (end.EmptyLast) {
          QTextCharFormat mark;
          // Without a size the mark keeps an empty format, which the reader must also leave as it
          // is.
          if (end.MarkSize > 0)
            mark.setFontPointSize(end.MarkSize);
          c.insertBlock(QTextBlockFormat(), mark);
        }
      }
      QTextCursor atEnd(&inserted);
      atEnd.movePosition(QTextCursor::End);
      ASSERT_TRUE(InsertRtf(piece, atEnd));
      ASSERT_TRUE(AppendRtf(piece, appended));
      // The written form holds all that the writer stores, so one comparison covers most of it.
      // The checks below point to the paragraph that differs.
      EXPECT_EQ(WriteRtf(appended), WriteRtf(inserted));
      // Fatal, because the loop moves both blocks together but tests only one of them for its end.
      ASSERT_EQ(appended.blockCount(), inserted.blockCount());
      for (QTextBlock a = appended.begin(), i = inserted.begin(); a.isValid(); a = a.next(), i = i.next()) {
        EXPECT_EQ(a.text(), i.text());
        // A block's charFormat() belongs to the paragraph mark, not to the text, so it also counts
        // for empty paragraphs.
        EXPECT_EQ(a.charFormat().fontPointSize(), i.charFormat().fontPointSize()) << a.text().toStdString();
        EXPECT_EQ(a.blockFormat().alignment(), i.blockFormat().alignment()) << a.text().toStdString();
        EXPECT_EQ(bool(a.textList()), bool(i.textList())) << a.text().toStdString();
      }
      const auto images = Images(appended);
      EXPECT_EQ(images.size(), Images(inserted).size());
      // The name in the format is not enough. The appended document must hold the image data
      // itself.
      for (const QTextImageFormat &f : images)
        EXPECT_FALSE(appended.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>().isNull());
    }
  QTextDocument none;
  EXPECT_FALSE(AppendRtf("plain", none));

  // A document that keeps its undo history keeps it, and the text can be undone.
  QTextDocument undone;
  // The temporary cursors keep the preparation to two edits, which stay in the undo history
  // together with the piece.
  QTextCursor(&undone).insertText(QStringLiteral("Předchozí"));
  QTextCursor(&undone).insertBlock();
  ASSERT_TRUE(AppendRtf(pieces[0], undone));
  EXPECT_TRUE(undone.toPlainText().contains(QStringLiteral("Nadpis")));
  // One single undo must take away the whole piece and leave the text that was there before.
  undone.undo();
  EXPECT_FALSE(undone.toPlainText().contains(QStringLiteral("Nadpis")));
  EXPECT_TRUE(undone.toPlainText().contains(QStringLiteral("Předchozí")));
}

TEST(RtfReader, InsertedPictureBringsItsImage) {
  QImage image(2, 1, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QByteArray png = Png(image);
  ASSERT_FALSE(png.isEmpty());
  QTextDocument doc;
  doc.setPlainText("ab");
  QTextCursor c(&doc);
  c.setPosition(1);
  ASSERT_TRUE(InsertRtf(Doc("{\\pict\\pngblip " + Hex(png) + "}"), c));
  const auto images = Images(doc);
  ASSERT_EQ(images.size(), 1u);
  // The resource is looked up in the target document, so the picture must have come along with the
  // insertion and not just its name.
  const QImage stored = doc.resource(QTextDocument::ImageResource, QUrl(images[0].name())).value<QImage>();
  EXPECT_EQ(stored.convertToFormat(QImage::Format_RGB32), image);
  // Without \picwgoal the picture's own size: 15 twips a pixel.
  EXPECT_EQ(images[0].property(rpPictureGoalWidth).toInt(), 30);
}

TEST(RtfReader, CzechTextRound) {
  const QString czech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy ěščřžýáíé ĚŠČŘŽÝÁÍÉ");
  QTextDocument source;
  source.setPlainText(czech);
  // All accented Czech letters go through the writer first, so the two sides have to agree on how
  // characters are escaped.
  const QByteArray rtf = WriteRtf(source);
  QTextDocument back;
  ASSERT_TRUE(ReadRtf(rtf, back));
  EXPECT_EQ(back.toPlainText(), czech);
}

TEST(RtfReader, DamagedInputKeepsWhatItCan) {
  struct TCase {
    QByteArray Rtf;
    QString Text;
  };
  const TCase cases[] = {
      {"{\\rtf1 abc", "abc"},
      {"{\\rtf1 a{\\b b", "ab"},
      {"{\\rtf1 a}trailing", "a"},
      {"{\\rtf1 " + QByteArray(1100, '{') + "deep" + QByteArray(1100, '}') + "after}", "after"},
      {"{\\rtf1 " + QByteArray(900, '{') + "deep" + QByteArray(900, '}') + "after}", "deepafter"},
      {"{\\rtf1 \\'zzx}", "zzx"},
      {"{\\rtf1 \\bin3 abcdef}", "def"},
      {"{\\rtf1 x\\bin99999999 abcdef}", "x"},
      {"{\\rtf1 \\u-70000 a\\u70000 b}", "ab"},
      {"{\\rtf1 \\fs99999999999999 x\\par}", "x"},
      {"{\\rtf1 \\cell a\\row b}", "a\nb"},
  };
  for (const TCase &c : cases) {
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(c.Rtf, doc)) << c.Rtf.left(60).constData();
    QString text = doc.toPlainText();
    // Line breaks are removed on both sides, so the cases check which text survives, not how it is
    // split into paragraphs.
    text.remove(QLatin1Char('\n'), Qt::CaseSensitive);
    QString expected = c.Text;
    expected.remove(QLatin1Char('\n'));
    EXPECT_EQ(text, expected) << c.Rtf.left(60).constData();
  }
  // Checks the size that the huge \fs number turned into: it must be limited to something positive
  // and usable, not overflow.
  QTextDocument big;
  ASSERT_TRUE(ReadRtf("{\\rtf1 \\fs99999999999999 x}", big));
  EXPECT_GT(FormatOf(big, "x").fontPointSize(), 0);
  EXPECT_LE(FormatOf(big, "x").fontPointSize(), 1638);
}

namespace {

// What the reader made of a document, in one line: paragraphs joined by '|',
// pictures as '#', then the tables as rows x columns in the order they start.
QString Shape(const QTextDocument &doc) {
  // Paragraphs inside table cells are listed like all others. A table at the start of a document
  // therefore gives a leading '|', from the empty paragraph Qt keeps before it.
  QStringList paragraphs;
  std::vector<QTextTable *> tables;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    paragraphs << b.text().replace(QChar::ObjectReplacementCharacter, QLatin1Char('#'));
    // Searches all tables found so far, so each is listed once even if its paragraphs do not
    // directly follow each other.
    if (QTextTable *t = QTextCursor(b).currentTable(); t && std::find(tables.begin(), tables.end(), t) == tables.end())
      tables.push_back(t);
  }
  QString shape = paragraphs.join(QLatin1Char('|'));
  for (const QTextTable *t : tables)
    shape += QStringLiteral(" %1x%2").arg(t->rows()).arg(t->columns());
  return shape;
}

// The text without paragraph and word breaks.
QString Letters(const QTextDocument &doc) {
  // For comparisons where the splitting may differ: all white space goes, and pictures stay as '#'
  // so that they still count.
  QString text = doc.toPlainText().replace(QChar::ObjectReplacementCharacter, QLatin1Char('#'));
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// The last character may stem from a token that was only half there. An empty string stays empty.
QString WithoutLast(const QString &s) { return s.left(std::max<qsizetype>(s.size() - 1, 0)); }

// Tells a missing part ("-") from one that is there but has no text (an empty string).
QString PartText(const std::unique_ptr<QTextDocument> &part) {
  return part ? part->toPlainText() : QStringLiteral("-");
}

// A document the reader made from damaged input is whole: our writer stores
// it and the reader reads the same back.
void ExpectWritable(const QTextDocument &doc, const TRtfParts &parts, const QByteArray &input) {
  // The ASSERT leaves only this helper. The calling test records the failure and goes on with its
  // next input.
  QTextDocument back;
  TRtfParts backParts;
  ASSERT_TRUE(ReadRtf(WriteRtf(doc, &parts), back, &backParts)) << input.left(80).constData();
  // Compares shapes and not bytes, so paragraphs, pictures and table sizes must survive but not
  // every format.
  EXPECT_EQ(Shape(back), Shape(doc)) << input.left(80).constData();
  EXPECT_EQ(PartText(backParts.Header), PartText(parts.Header)) << input.left(80).constData();
  EXPECT_EQ(PartText(backParts.Footer), PartText(parts.Footer)) << input.left(80).constData();
}

// Inserted at a cursor, the input brings the text that reading it gives.
void ExpectSameTextInserted(const QTextDocument &doc, const QByteArray &input) {
  QTextDocument into;
  QTextCursor cursor(&into);
  // InsertRtf() must accept exactly the inputs that start like RTF. The callers' inputs have no
  // white space in front, which would also be allowed.
  EXPECT_EQ(InsertRtf(input, cursor), input.startsWith("{\\rtf")) << input.left(80).constData();
  EXPECT_EQ(Letters(into), Letters(doc)) << input.left(80).constData();
}

} // namespace

// A document cut off anywhere keeps what came before the cut: the text is the
// beginning of the whole one's (the last character may come from the token
// that was cut), more bytes never lose text, header and footer stay once they
// are closed, and the result is a document that can be written.
TEST(RtfReader, TruncatedDocumentKeepsWhatPrecedesTheCut) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::green);
  // One document with a header, a footer, escapes, merged cells, two table rows and two pictures,
  // so that the cuts fall inside all of these.
  const QByteArray full =
      Doc("{\\header\\pard H\\par}{\\footer F {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
          "\\paperw11906\\margl1134 \\pard\\qc\\li567\\tx1134 {\\b\\i\\ul Nadpis \\'e8\\u269?}\\par"
          "\\trowd\\trgaph108\\trhdr\\clbrdrt\\brdrs\\brdrw10\\clcbpat1\\clmgf\\cellx2000\\clmrg\\cellx4000"
          "\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
          "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl d\\cell e\\cell f\\cell\\row"
          "\\pard{\\pict\\pngblip\\picwgoal300\\pichgoal300 " +
          Hex(Png(image)) + "}\\page{\\pict\\emfblip 0102}text\\par");
  QTextDocument whole;
  TRtfParts wholeParts;
  // The whole document is read first and checked with ASSERT, because everything below measures
  // the cut versions against it.
  ASSERT_TRUE(ReadRtf(full, whole, &wholeParts));
  // The first row's first two cells are merged.
  ASSERT_EQ(Shape(whole), QStringLiteral("Nadpis čč|a b|c|d|e|f|#|#text 2x3"));
  ASSERT_EQ(PartText(wholeParts.Header), QStringLiteral("H"));
  ASSERT_EQ(PartText(wholeParts.Footer), QStringLiteral("F 1"));
  ASSERT_EQ(Images(whole).size(), 2u);
  const QString letters = Letters(whole);
  // The position just behind the header's closing brace: "H\par}" is 6 bytes long. The footer is
  // found the same way, with the 5 bytes of "\par}".
  const qsizetype headerClosed = full.indexOf("H\\par}") + 6;
  const qsizetype footerClosed = full.indexOf("\\par}", full.indexOf("{\\footer")) + 5;
  // Once the cut is past After, the text starts with Kept and the table has
  // at least Rows rows of three cells.
  const struct {
    // The first occurrence in the file counts, so each string must not appear earlier with another
    // meaning. The table's milestones include \row, because only then is the row sure to be there.
    QByteArray After;
    QString Kept;
    int Rows;
  } milestones[] = {
      {"Nadpis", "Nadpis", 0},
      {"\\u269?", "Nadpisčč", 0},
      {"a\\cell", "Nadpisčča", 0},
      {"c\\cell\\row", "Nadpisččabc", 1},
      {"f\\cell\\row", "Nadpisččabcdef", 2},
      {"\\page", "Nadpisččabcdef#", 2},
      {"text", "Nadpisččabcdef##text", 2},
  };

  QString before;
  // Tries every length from nothing to the complete file, one byte more each time.
  for (qsizetype n = 0; n <= full.size(); ++n) {
    const QByteArray input = full.left(n);
    // The end of the input in the failure message shows at which token the cut went wrong.
    const std::string where = "cut after " + input.right(30).toStdString();
    QTextDocument doc;
    TRtfParts parts;
    // Up to four bytes the start "{\rtf" is not complete and the reader must refuse. From five on
    // it accepts.
    EXPECT_EQ(ReadRtf(input, doc, &parts), input.startsWith("{\\rtf")) << where;
    const QString text = Letters(doc);
    // Cutting a token in two may turn it into another character, so the last one is left out of
    // the comparison.
    EXPECT_TRUE(letters.startsWith(WithoutLast(text))) << where << ": " << text.toStdString();
    // One more byte may replace the previous last character but must not take away any before it.
    EXPECT_TRUE(text.startsWith(WithoutLast(before))) << where << ": " << text.toStdString();
    before = text;
    EXPECT_LE(Images(doc).size(), 2u) << where;
    // A header cut off inside may be missing, empty or complete. The second condition allows the
    // "-" that stands for a missing one.
    EXPECT_TRUE(QStringLiteral("H").startsWith(PartText(parts.Header)) || !parts.Header) << where;
    EXPECT_TRUE(QStringLiteral("F 1").startsWith(PartText(parts.Footer)) || !parts.Footer) << where;
    // From its closing brace on the header must be complete, whatever is cut off behind it.
    if (n >= headerClosed) {
      EXPECT_EQ(PartText(parts.Header), QStringLiteral("H")) << where;
    }
    if (n >= footerClosed) {
      EXPECT_EQ(PartText(parts.Footer), QStringLiteral("F 1")) << where;
    }
    for (const auto &m : milestones) {
      // The cut has not yet passed the whole of this string, so its promise does not hold yet.
      if (n < full.indexOf(m.After) + m.After.size())
        continue;
      EXPECT_TRUE(text.startsWith(m.Kept)) << where << ": " << text.toStdString();
      if (m.Rows > 0) {
        QTextTable *table = FirstTable(doc);
        ASSERT_NE(table, nullptr) << where;
        EXPECT_GE(table->rows(), m.Rows) << where;
        // The column count must already be right after the first row: its merged pair still counts
        // as two of three columns.
        EXPECT_EQ(table->columns(), 3) << where;
      }
    }
    // Every single cut must also give a document that can be written, read back and inserted with
    // the same result.
    ExpectWritable(doc, parts, input);
    ExpectSameTextInserted(doc, input);
  }
}

// Damaged input of every kind, each with what the reader must make of it.
TEST(RtfReader, DamagedInput) {
  // The picture decoder's own notes on the damaged pictures.
  for (const char *note : {"JPEG datastream contains no image", "Corrupt JPEG data"})
    TestChecks().AllowQtWarnings(QString::fromLatin1(note));
  const struct {
    const char *Name;
    QByteArray Rtf;
    // The leading and trailing '|' in the table cases are the empty paragraphs Qt keeps around a
    // table.
    QString Shape; // as Shape() writes it
    // The defaults let a case that has neither pictures nor parts end after its shape.
    int Images = 0;
    QString Header = QStringLiteral("-"); // "-": none
    QString Footer = QStringLiteral("-");
  } cases[] = {
      {"braces after the document's end", "{\\rtf1 }}}}}}{{{{ a \\par }}}}", ""},
      {"groups nested past the limit lose their text, not what follows",
       "{\\rtf1 " + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + " after}", " after"},
      {"groups nested past the limit, never closed", "{\\rtf1 a" + QByteArray(100000, '{') + "b", "a"},
      {"numbers past every range", "{\\rtf1 \\fs99999999999999 \\li-99999999999999999 \\u99999999999 x}", "x"},
      {"binary data longer than the file", "{\\rtf1 a{\\pict\\pngblip\\bin999999999 abc}}", "a#", 1},
      {"binary data swallows the rest", "{\\rtf1 a\\bin999999999 abc}", "a"},
      {"negative binary length", "{\\rtf1 \\bin-5 abc}", "abc"},
      {"broken hex escapes stay text", "{\\rtf1 \\'zz\\'1\\'", "zz1"},
      {"unicode out of range; a skip count past the group", "{\\rtf1 \\u-70000 \\u70000 \\uc99999 \\u65 abc}", "A"},
      {"a control word of 5000 letters", "{\\rtf1 \\" + QByteArray(5000, 'a') + "123456789012345678901234567890 b}",
       "b"},
      {"PNG stating 4 billion pixels a side",
       "{\\rtf1 a{\\pict\\pngblip 89504e470d0a1a0a0000000d49484452ffffffffffffffff0806000000}b}", "a#b", 1},
      {"JPEG with bad hex", "{\\rtf1 {\\pict\\jpegblip ffd8ffe0zz}}", "#", 1},
      {"table edges at the ends of the int range",
       "{\\rtf1 \\trowd\\trleft-108\\cellx2147483647\\trleft-2147483648\\cellx2147483647\\intbl a\\cell b\\cell\\row}",
       "|a|b| 1x2"},
      {"picture sizes at the ends of the int range", "{\\rtf1 {\\pict\\pngblip\\picw2147483647\\pich99999999999 00}}",
       "#", 1},
      {"metafile scaled past the int range", "{\\rtf1 {\\pict\\emfblip\\picw2147483647\\picscalex2147483647 00}}", "#",
       1},
      {"rows, cells and merges out of order",
       "{\\rtf1 \\cell\\cell\\row\\row\\intbl\\cell x\\par\\trowd\\clvmrg\\clvmgf\\clmrg\\cellx5\\row}", "||||x| 2x2"},
      // A cell continues the one above only where their edges agree: the
      // second row's narrow cell ends the first row's wide one.
      {"vertical and horizontal merges crossing",
       "{\\rtf1 \\trowd\\clvmgf\\clmgf\\cellx1\\clmrg\\cellx2\\intbl a\\cell b\\cell\\row"
       "\\trowd\\clvmrg\\cellx1\\clvmgf\\clmgf\\cellx2\\intbl a\\cell b\\cell\\row"
       "\\trowd\\clvmrg\\clmgf\\cellx1\\clvmrg\\clmrg\\cellx2\\intbl a\\cell b\\cell\\row}",
       "|a b|a|b|a b| 3x2"},
      // A border word after a header opened between the cell's border and its style.
      {"header inside a cell border",
       "{\\rtf1 \\trowd\\clbrdrt{\\header\\brdrs\\brdrw10}\\brdrs{\\header\\clbrdrl}\\brdrs x}", "x", 0, ""},
      {"parts and fields inside each other",
       "{\\rtf1 {\\header {\\footer {\\header x}}}{\\field{\\field{\\*\\fldinst{\\field PAGE}}}}}", "1", 0, "", ""},
      {"control characters as unicode", "{\\rtf1 a\\u2 ?b\\u9 ?c\\u10 ?d\\u13 ?e\\u-65535 ?f}", "ab\tc d e?f"},
      // A paragraph separator is a paragraph; an object mark without its object and frame marks are no text.
      {"the document's own marks as unicode", "{\\rtf1 a\\u8233 ?b\\u-560 ?c\\u-559 ?d\\u-4 ?e}", "a|bcde"},
      {"a shape in a shape's picture property, nested past the depth limit",
       "{\\rtf1 a" + QByteArray("{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv ").repeated(300) + "{\\pict\\pngblip 00}" +
           QByteArray("}}}}").repeated(300) + "b}",
       "ab"},
      {"group shapes nested deep, one picture at the bottom",
       "{\\rtf1 a" + QByteArray("{\\shpgrp{\\*\\shpinst ").repeated(200) +
           "{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}}}}}" + QByteArray("}}").repeated(200) + "b}",
       "a#b", 1},
      {"group shapes nested past the depth limit",
       "{\\rtf1 a" + QByteArray("{\\shpgrp{\\*\\shpinst ").repeated(600) +
           "{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}}}}}" + QByteArray("}}").repeated(600) + "b}",
       "ab"},
      {"one picture for a shape with two picture properties and a drawn result",
       "{\\rtf1 a{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}{\\pict\\pngblip 00}}}"
       "{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}}}{\\sp{\\sn pib}{\\sv{\\pict{\\sp{\\sn pib}{\\sv{\\pict 00}}}}}}}"
       "{\\shprslt{\\pict\\pngblip 00}}}b}",
       "a#b", 1},
      {"shape sizes at the ends of the int range",
       "{\\rtf1 {\\shp{\\*\\shpinst\\shpleft-2147483648\\shpright2147483647\\shptop99999999999\\shpbottom-"
       "99999999999{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}}}}}}",
       "#", 1},
      {"shape words outside a shape",
       "{\\rtf1 a{\\*\\shpinst b}{\\sp{\\sn pib}{\\sv{\\pict\\pngblip 00}}}{\\sv{\\pict\\pngblip 00}}{\\shptxt c}"
       "{\\sn d}{\\shprslt e}f\\shpleft5 g{\\fonttbl{\\shp{\\*\\shpinst{\\shptxt h}}}}}",
       "afg"},
      {"text boxes in text boxes in a table cell, cut off",
       "{\\rtf1 \\trowd\\cellx1000\\cellx2000\\intbl a{\\shp{\\*\\shpinst{\\shptxt\\pard b{\\shp{\\*\\shpinst"
       "{\\shptxt\\pard c\\par}}}d\\par}}}e\\cell f\\cell\\row\\pard g{\\shp{\\*\\shpinst{\\shptxt h",
       "|a|b|c|d|e|f|g|h 1x2"},
      {"defaults of characters and paragraphs in odd places",
       "{\\rtf1 {\\*\\defchp\\fs99999\\u65 A\\par x}{\\*\\defpap\\intbl\\tx5\\tqr}\\pard a\\plain b"
       "{\\header{\\*\\defchp\\b}\\plain h}{\\pict{\\*\\defchp\\fs8}}{\\*\\defchp{\\*\\defpap\\qc}}c\\par}",
       "abc", 0, "h"},
      {"font and colour tables with bad entries",
       "{\\rtf1 {\\fonttbl{\\f0 A;}\\f99999999999;}{\\colortbl\\red999;;;}\\f0\\cf-1\\cf99 x}", "x"},
  };
  for (const auto &c : cases) {
    QTextDocument doc;
    TRtfParts parts;
    // All the inputs start like RTF, so none may be refused, however damaged the rest is.
    ASSERT_TRUE(ReadRtf(c.Rtf, doc, &parts)) << c.Name;
    EXPECT_EQ(Shape(doc), c.Shape) << c.Name;
    // A picture whose data cannot be decoded still counts: it keeps its place in the text.
    EXPECT_EQ(Images(doc).size(), size_t(c.Images)) << c.Name;
    EXPECT_EQ(PartText(parts.Header), c.Header) << c.Name;
    EXPECT_EQ(PartText(parts.Footer), c.Footer) << c.Name;
    // What came out of damaged input has to pass the same two checks as the truncated documents.
    ExpectWritable(doc, parts, c.Rtf);
    ExpectSameTextInserted(doc, c.Rtf);
  }
}

// A row of 2000 cells keeps the table's width in bounds and every cell's text.
TEST(RtfReader, RowOfTooManyCellsKeepsEveryCellsText) {
  // Each 'x' is replaced once and the inserted text is not searched again, which repeats the word
  // 2000 times. All the edges are the same, 100, so the cells have no width of their own either.
  const QByteArray rtf = "{\\rtf1 \\trowd" + QByteArray(2000, 'x').replace("x", "\\cellx100") + "\\intbl " +
                         QByteArray(2000, 'x').replace("x", "a\\cell ") + "\\row}";
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(rtf, doc));
  QTextTable *table = FirstTable(doc);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rows(), 1);
  // 63 is the limit on columns. The text of the cells beyond it is moved, not dropped, as the
  // count of 2000 letters below shows.
  EXPECT_EQ(table->columns(), 63);
  EXPECT_EQ(Letters(doc), QString(2000, QLatin1Char('a')));
}

// Rows of ever new edges: the columns stay within what the layout holds, a
// row that would pass it starts a new table, and every cell keeps its text.
TEST(RtfReader, RowsOfEverNewEdgesStartNewTablesPastTheColumnLimit) {
  QByteArray rows;
  // Row r has its inner edge at 100 + 40 * r, from 100 to 8060, and shares only the edge at 20000.
  // With those edges kept apart, k rows need k + 1 columns, so the limit of 63 is reached after 62
  // rows.
  for (int r = 0; r < 200; ++r)
    rows += "\\trowd\\cellx" + QByteArray::number(100 + 40 * r) + "\\cellx20000\\pard\\intbl " + QByteArray::number(r) +
            "\\cell x\\cell\\row";
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(Doc(rows), doc));
  const std::vector<QTextTable *> tables = Tables(doc);
  ASSERT_GE(tables.size(), 3u);
  int total = 0;
  for (QTextTable *t : tables) {
    // The limit holds for each table, including the one that a row was too much for.
    EXPECT_LE(t->columns(), 63);
    total += t->rows();
  }
  // The rows of all tables together: none is lost or doubled where a new table starts.
  EXPECT_EQ(total, 200);
  QString expected;
  // Each row adds its number and an "x", giving "0x1x2x" and so on, so the order of the rows is
  // checked as well.
  for (int r = 0; r < 200; ++r)
    expected += QString::number(r) + "x";
  EXPECT_EQ(Letters(doc), expected);
}

// Random bytes and random control words: the reader returns a document that
// can be written and read back the same, and inserting gives the same text.
TEST(RtfReader, RandomInputGivesWritableDocuments) {
  static const char *tokenWords[] = {"{",           "}",          "\\par ",    "\\cell ",     "\\row ",   "\\trowd ",
                                     "\\cellx500 ", "\\intbl ",   "\\pict ",   "\\pngblip ",  "\\*",      "\\field ",
                                     "\\fldinst ",  "\\fldrslt ", "\\header ", "\\b ",        "\\'e8",    "\\u-3000 ",
                                     "\\bin3 ",     "x",          "\\page ",   "\\clmgf ",    "\\clmrg ", "\\clvmgf ",
                                     "\\clvmrg ",   "\\fonttbl ", "\\f1 ",     "\\colortbl ", ";",        "\\uc2 ",
                                     "\\trhdr ",    "\\tab ",     "\\pard "};
  // The seed is fixed, and this generator gives the same sequence everywhere, so a failing input
  // comes back on the next run.
  std::mt19937 random(12345);
  for (int i = 0; i < 200; ++i) {
    // Both inputs start as RTF, so ReadRtf() must return true whatever follows.
    QByteArray bytes = "{\\rtf1 ";
    const int length = int(random() % 3000);
    for (int j = 0; j < length; ++j)
      bytes.append(char(random() % 256));
    // Random control words and braces find more than random bytes.
    QByteArray tokens = "{\\rtf1 ";
    // The words are strung together without regard to order or to closing braces, so groups may
    // stay open or close too often.
    for (int j = 0; j < 400; ++j)
      tokens.append(tokenWords[random() % (sizeof tokenWords / sizeof *tokenWords)]);
    // The same three checks for both kinds of noise: it is read, it can be written, and it inserts
    // with the same text.
    for (const QByteArray &input : {bytes, tokens}) {
      QTextDocument doc;
      TRtfParts parts;
      ASSERT_TRUE(ReadRtf(input, doc, &parts));
      ExpectWritable(doc, parts, input);
      ExpectSameTextInserted(doc, input);
    }
  }
}

// Lists from damaged or hostile input: what is kept stays bounded, and every
// paragraph's text survives, also through writing.
TEST(RtfReader, HostileListsKeepTheirText) {
  QByteArray manyLists = "{\\rtf1 {\\*\\listtable";
  // 2000 lists, each with an override of the same number, so that \ls5 is among those kept and
  // \ls2000 is past them.
  for (int i = 1; i <= 2000; ++i)
    manyLists += "{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid" + QByteArray::number(i) + "}";
  manyLists += "}{\\*\\listoverridetable";
  for (int i = 1; i <= 2000; ++i)
    manyLists += "{\\listoverride\\listid" + QByteArray::number(i) + "\\ls" + QByteArray::number(i) + "}";
  // A known list draws its own marker, so the \listtext is dropped and "a" stands alone. For a
  // list that was not kept the marker remains as text, which gives "9.", a tab and "b".
  manyLists += "}\\pard\\ls5{\\listtext 1.\\tab}a\\par\\pard\\ls2000{\\listtext 9.\\tab}b}";
  QByteArray manyLevels = "{\\rtf1 {\\*\\listtable{\\list";
  // 50 levels with changing number kinds and placeholders. The paragraphs then ask for levels 99
  // and -5, and both must still become list items.
  for (int i = 0; i < 50; ++i)
    manyLevels += "{\\listlevel\\levelnfc" + QByteArray::number(i % 5) + "{\\leveltext\\'02\\'0" +
                  QByteArray::number(i % 9) + ".;}}";
  manyLevels += "\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                "\\pard\\ls1\\ilvl99 a\\par\\pard\\ls1\\ilvl-5 b}";
  QByteArray manyPn = "{\\rtf1 ";
  // Each paragraph has another start number, so no two share their numbering. Only the first 1024
  // are kept as lists, and the rest stay plain paragraphs with their "x".
  for (int i = 0; i < 1500; ++i)
    manyPn += "\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart" + QByteArray::number(i) + "}x\\par";
  manyPn += "}";
  // A small valid list table that several cases share, with \ls1 as its only number.
  const QByteArray table = "{\\*\\listtable{\\list{\\listlevel\\levelnfc23{\\leveltext\\'01o;}}\\listid1}}"
                           "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
  const struct {
    const char *Name;
    QByteArray Rtf;
    QString Shape; // as Shape() writes it
    // Counted separately, because Shape() does not show whether a paragraph belongs to a list.
    int Items;     // paragraphs in lists
  } cases[] = {
      {"more lists than are kept: the last ones' markers stay text", manyLists, "a|9.\tb", 1},
      {"more levels than a list has; levels past both ends", manyLevels, "a|b", 2},
      {"more paragraph numberings than are kept", manyPn, QStringList(1500, "x").join('|'), 1024},
      {"numbers past every range",
       "{\\rtf1 " + table + "\\pard\\ls-2147483648\\ilvl2147483647{\\listtext 1.}a\\par\\pard\\ls1\\ilvl99999999999 b}",
       "1.a|b", 1},
      {"a level's text longer than its length, and far too long",
       "{\\rtf1 {\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'ff" + QByteArray(5000, '(') +
           "\\'00;}}\\listid1}}{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1 a}",
       "a", 1},
      {"a level's text without its length",
       "{\\rtf1 {\\*\\listtable{\\list{\\listlevel{\\leveltext}}\\listid1}}"
       "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}\\pard\\ls1 a}",
       "a", 1},
      {"lists, levels and overrides inside each other, never closed",
       "{\\rtf1 {\\*\\listtable{\\list{\\list{\\listlevel{\\listlevel{\\listoverride\\ls1{\\leveltext\\'01"
       "{\\leveltext x",
       "", 0},
      {"overrides before their list, of lists that do not exist, of themselves",
       "{\\rtf1 {\\*\\listoverridetable{\\listoverride\\listid1\\ls1}{\\listoverride\\listid7\\ls2}"
       "{\\listoverride\\ls3\\listid3\\ls3}}" +
           table + "\\pard\\ls1 a\\par\\pard\\ls2{\\listtext -}b\\par\\pard\\ls3 c}",
       "a|-b|c", 1},
      {"a paragraph ends inside its marker", "{\\rtf1 " + table + "{\\listtext 1.\\par x}\\pard\\ls1 y\\par z}",
       "1.|y|z", 2},
      {"numbering groups inside each other and inside a marker",
       "{\\rtf1 {\\pntext{\\*\\pn\\pnlvlblt{\\*\\pn x}{\\pntxtb{\\pntxta y}{\\pntxtb z}}}1.}a\\par"
       "{\\*\\pn{\\pntxtb\\pntxta\\pntxtb(}\\pnlvl99999\\pnucltr\\pnindent-99999999}b}",
       "1.a|b", 1},
      {"list words in a table row, a header and a picture",
       "{\\rtf1 " + table +
           "{\\header\\pard\\ls1 h\\par}\\trowd\\cellx1000\\pard\\intbl\\ls1 c\\cell\\row"
           "{\\pict\\pngblip\\ls1{\\listtext x}\\listtable 00}\\pard\\ls1\\ilvl3 d}",
       "|c|#d 1x1", 2},
  };
  for (const auto &c : cases) {
    QTextDocument doc;
    TRtfParts parts;
    ASSERT_TRUE(ReadRtf(c.Rtf, doc, &parts)) << c.Name;
    EXPECT_EQ(Shape(doc), c.Shape) << c.Name;
    int items = 0;
    // textList() is null for paragraphs outside lists, so the sum is the number of list items,
    // those in table cells included.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      items += b.textList() ? 1 : 0;
    EXPECT_EQ(items, c.Items) << c.Name;
    // Paragraphs that lost their list are written as plain text, and the text must still come back
    // the same.
    ExpectWritable(doc, parts, c.Rtf);
    ExpectSameTextInserted(doc, c.Rtf);
  }
}

// Random list words: the reader's lists are written and read back as the same text.
TEST(RtfReader, RandomListWordsGiveWritableDocuments) {
  // Definitions, uses and table words are mixed, so a list may be named before it exists or end up
  // half defined.
  static const char *tokenWords[] = {"{",
                                     "}",
                                     "\\par ",
                                     "\\pard ",
                                     "x",
                                     "\\*",
                                     "\\listtable ",
                                     "\\list ",
                                     "\\listlevel ",
                                     "\\levelnfc0 ",
                                     "\\levelnfc23 ",
                                     "\\levelnfc255 ",
                                     "\\leveltext ",
                                     "\\'02\\'00.;",
                                     "\\listid1 ",
                                     "\\listoverridetable ",
                                     "\\listoverride ",
                                     "\\ls1 ",
                                     "\\ls2 ",
                                     "\\ilvl1 ",
                                     "\\listtext ",
                                     "\\pntext ",
                                     "\\pn ",
                                     "\\pnlvlblt ",
                                     "\\pnlvlbody ",
                                     "\\pndec ",
                                     "\\pntxta ",
                                     "\\pntxtb ",
                                     "\\tab ",
                                     "\\intbl ",
                                     "\\cell ",
                                     "\\row ",
                                     "\\trowd ",
                                     "\\cellx500 ",
                                     "\\levelstartat7 ",
                                     "\\u9642 ?"};
  // A fixed seed again, so the 200 inputs are the same in every run.
  std::mt19937 random(4242);
  for (int i = 0; i < 200; ++i) {
    QByteArray input = "{\\rtf1 ";
    for (int j = 0; j < 400; ++j)
      input.append(tokenWords[random() % (sizeof tokenWords / sizeof *tokenWords)]);
    QTextDocument doc;
    TRtfParts parts;
    ASSERT_TRUE(ReadRtf(input, doc, &parts));
    // Markers that stayed as text and markers drawn by a list have to survive writing without
    // changing into each other, or the shapes would differ.
    ExpectWritable(doc, parts, input);
    ExpectSameTextInserted(doc, input);
  }
}

// A list of hundreds of items reads in parts of a bounded size (Qt's work on a
// list grows with the square of its items) whose numbers run on, also when written.
TEST(RtfReader, LongListNumbersRunOnThroughItsParts) {
  // The list starts at 3, not 1, so a part that forgot the start value would show.
  QByteArray body = "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'00.;}}\\listid1}}"
                    "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}";
  // The stored markers run from 3 to 602. They agree with the list's own numbers, as a word
  // processor would write them.
  for (int i = 0; i < 600; ++i)
    body += "\\pard\\ls1{\\listtext " + QByteArray::number(i + 3) + ".\\tab}item\\par";
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(Doc(body), doc));
  QList<const QTextList *> lists;
  int expected = 3;
  // An empty paragraph has length 1, its separator alone, so the loop ends at the first one or at
  // the end of the document.
  for (QTextBlock b = doc.begin(); b.isValid() && b.length() > 1; b = b.next(), ++expected) {
    const QTextList *list = b.textList();
    ASSERT_TRUE(list);
    if (!lists.contains(list))
      lists << list;
    EXPECT_LE(list->count(), 256);
    // itemNumber() starts from 0 in every part, so the number shown is the part's start plus that
    // index.
    EXPECT_EQ(list->format().property(rpListStart).toInt() + list->itemNumber(b), expected);
  }
  // 600 items from 3 on: the loop ends with 3 + 600, one past the last number.
  EXPECT_EQ(expected, 603);
  // 600 items at up to 256 each need three parts: 256, 256 and 88.
  EXPECT_EQ(lists.size(), 3);
  const QByteArray written = WriteRtf(doc);
  EXPECT_TRUE(written.contains(" 602.\\tab}")) << written.right(300).toStdString();
  // The second part begins at 3 + 256 = 259, which the writer has to state as its start.
  EXPECT_TRUE(written.contains("\\levelstartat259"));
}

TEST(RtfReader, ReadsALargeDocument) {
  // A 2 MB document of paragraphs and table rows reads without quadratic cost;
  // checked by its content, not by the clock.
  QByteArray body;
  // One round is 95 bytes, so 2 MB take about 22000 rounds, each with a paragraph and a table row
  // of two cells.
  while (body.size() < 2 * 1024 * 1024) {
    body += "\\pard Odstavec {\\b tu\\'e8n\\'fd} text\\par";
    body += "\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row";
  }
  QTextDocument doc;
  ASSERT_TRUE(ReadRtf(Doc(body), doc));
  // Around three paragraphs per round are expected, far more than the bound, which only shows that
  // the reader did not stop early.
  EXPECT_GT(doc.blockCount(), 10000);
}

namespace {

// Style sheets as LibreOffice and Word write them: LibreOffice's header style
// is 11 pt; Word's normal style comes without a number and its table style
// carries row and cell words.
const QByteArray kWriterStyles =
    "{\\stylesheet{\\s0\\snext0\\dbch\\af5\\langfe2052\\afs24\\loch\\f0\\hich\\af0\\fs22\\lang1029 Normal;}"
    "{\\s15\\sbasedon0\\snext15\\tqc\\tx4819\\tqr\\tx9638\\loch\\f1\\fs22 Header;}"
    "{\\s16\\sbasedon15\\snext16\\qc\\li567 Footer;}"
    "{\\s30\\sbasedon31\\b Loop A;}{\\s31\\sbasedon30\\i Loop B;}"
    "{\\*\\cs10\\b Strong;}{\\*\\cs11\\sbasedon10\\i\\cf1 Strong red;}}";
// In this sheet \sbasedon comes after a style's own formats, in the other one before them. The
// formats of the base must therefore not be applied where the word stands, or they would override
// the style's own.
const QByteArray kWordStyles =
    "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\rtlch\\fcs1 \\af0\\afs24 \\ltrch\\fcs0 \\fs22\\lang1029 "
    "\\snext0 \\sqformat \\spriority0 Normal;}"
    "{\\*\\cs10 \\additive \\ssemihidden \\sunhideused \\spriority1 Default Paragraph Font;}"
    "{\\*\\ts11\\tsrowd\\trftsWidthB3\\trpaddl1108\\trpaddr1108\\trpaddfl3\\trpaddfr3\\tblind0\\tsvertalt"
    "\\tsbrdrt\\tsbrdrl \\ql \\sa160\\sl259\\slmult1 \\fs22 \\snext11 \\ssemihidden Normal Table;}"
    "{\\s15\\ql \\li0\\ri0\\widctlpar\\tqc\\tx4536\\tqr\\tx9072\\rtlch\\fcs1 \\af0\\afs24 \\ltrch\\fcs0 "
    "\\fs22\\lang1029 \\sbasedon0 \\snext15 \\slink16 \\sunhideused header;}"
    "{\\*\\cs16 \\additive \\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\b \\sbasedon10 \\slink15 \\slocked Header Char;}}";

} // namespace

TEST(RtfReader, StylesOfTheStyleSheetApplyWhereTheyAreNamed) {
  struct TCase {
    const char *Name;
    QByteArray Styles;
    QByteArray Body;
    // A header paragraph is looked up in the parts instead of the body.
    bool InHeader = false;
    const char *Text;
    double Points;
    bool Bold = false, Italic = false;
    Qt::Alignment Align = Qt::AlignLeft;
    int Indent = 0; // twips
    int Tabs = 0;
    // An invalid colour stands for text without any colour of its own.
    QColor Color = QColor();
  };
  // \cf1 of the colour table in Doc(), as the style "Strong red" uses it.
  const QColor red(255, 0, 0);
  // Style 16 takes its 11 pt and two tabs from style 15 and adds its own centring and indent.
  // Styles 30 and 31 are based on each other; following them must end, with the bold of one and
  // the italic of the other. Where no style gives a size, 12 pt applies.
  const TCase cases[] = {
      {"header paragraph in the 11 pt style", kWriterStyles,
       "{\\header\\pard\\plain \\s15\\loch\\f1 Hlavi\\'e8ka\\par}", true, "Hlav", 11, false, false, Qt::AlignLeft, 0,
       2},
      {"a direct size after the style wins", kWriterStyles, "\\pard\\plain \\s15\\fs28 Big\\par", false, "Big", 14,
       false, false, Qt::AlignLeft, 0, 2},
      {"based on: size and tabs inherited", kWriterStyles, "\\pard\\plain \\s16 Foot\\par", false, "Foot", 11, false,
       false, Qt::AlignHCenter, 567, 2},
      {"a direct alignment after the style wins", kWriterStyles, "\\pard\\plain \\s16\\qr\\li0 Right\\par", false,
       "Right", 11, false, false, Qt::AlignRight, 0, 2},
      {"character style run", kWriterStyles, "\\pard\\plain \\s0 Plain {\\cs10 Strong} rest\\par", false, "Strong", 11,
       true},
      {"text after the character style's group", kWriterStyles, "\\pard\\plain \\s0 Plain {\\cs10 Strong} rest\\par",
       false, "rest", 11},
      {"character style based on another", kWriterStyles, "\\pard\\plain \\s0 {\\cs11 Both}\\par", false, "Both", 11,
       true, true, Qt::AlignLeft, 0, 0, red},
      {"a direct word after the character style wins", kWriterStyles, "\\pard\\plain {\\cs11\\b0\\cf0 Soft}\\par",
       false, "Soft", 12, false, true},
      {"unknown numbers change nothing", kWriterStyles, "\\pard\\plain \\s99 Unknown {\\cs77 x}\\par", false, "Unk",
       12},
      {"a paragraph style number as a run style changes nothing", kWriterStyles, "\\pard\\plain {\\cs15 Odd}\\par",
       false, "Odd", 12},
      {"styles based on each other end", kWriterStyles, "\\pard\\plain \\s30 Loop\\par", false, "Loop", 12, true, true},
      {"Word: the style without a number is style 0", kWordStyles, "\\pard\\plain \\s0 Normal\\par", false, "Normal",
       11},
      {"Word: header style", kWordStyles, "{\\header\\pard\\plain \\ltrpar\\s15 Z\\'e1hlav\\'ed\\par}", true, "hlav",
       11, false, false, Qt::AlignLeft, 0, 2},
      {"Word: character style based on the default", kWordStyles, "\\pard\\plain \\s15 {\\cs16 Tu\\'e8n\\'e9}\\par",
       false, "Tu", 11, true, false, Qt::AlignLeft, 0, 2},
  };
  for (const TCase &c : cases) {
    // The style sheet goes in front of the body, after the font and colour tables that its words
    // refer to.
    const QByteArray rtf = Doc(c.Styles + c.Body);
    TRtfParts parts;
    QTextDocument read;
    ASSERT_TRUE(ReadRtf(rtf, read, &parts)) << c.Name;
    // What was read must look the same after writing without a style sheet.
    TRtfParts backParts;
    QTextDocument back;
    // The formats from the styles have to be written as direct formats, so that the second reading
    // gives the same without the sheet.
    ASSERT_TRUE(ReadRtf(WriteRtf(read, &parts), back, &backParts)) << c.Name;
    // Both documents go through the same checks, and the label tells in a failure whether reading
    // or writing lost the format.
    for (const auto &[doc, where] : {std::pair<QTextDocument *, const char *>(&read, "read"),
                                     std::pair<QTextDocument *, const char *>(&back, "written and read")}) {
      QTextDocument *d = doc;
      if (c.InHeader) {
        // Comparing the address picks the header that belongs to the document being checked.
        d = doc == &read ? parts.Header.get() : backParts.Header.get();
        ASSERT_TRUE(d) << c.Name << ", " << where;
      }
      const QTextCharFormat f = FormatOf(*d, QString::fromUtf8(c.Text));
      const QTextBlockFormat b = BlockOf(*d, QString::fromUtf8(c.Text)).blockFormat();
      EXPECT_DOUBLE_EQ(f.fontPointSize(), c.Points) << c.Name << ", " << where;
      EXPECT_EQ(f.fontWeight() == QFont::Bold, c.Bold) << c.Name << ", " << where;
      EXPECT_EQ(f.fontItalic(), c.Italic) << c.Name << ", " << where;
      // An unset colour is mapped to an invalid QColor. Otherwise it would look like an explicit
      // black.
      EXPECT_EQ(f.foreground().style() == Qt::NoBrush ? QColor() : f.foreground().color(), c.Color)
          << c.Name << ", " << where;
      EXPECT_EQ(b.alignment() & Qt::AlignHorizontal_Mask, c.Align) << c.Name << ", " << where;
      // The indent is given in twips: 567 / 15 = 37.8 pixels for the footer style.
      EXPECT_DOUBLE_EQ(b.leftMargin(), c.Indent / 15.0) << c.Name << ", " << where;
      EXPECT_EQ(int(b.tabPositions().size()), c.Tabs) << c.Name << ", " << where;
    }
  }
}

TEST(RtfReader, StyleSheetLeavesUnstyledTextAndTablesAlone) {
  // A table style's padding and a paragraph style's formats must not reach
  // text that names no style.
  const QByteArray body = "\\pard\\plain Before\\par"
                          "\\trowd\\cellx2000\\cellx4000\\pard\\intbl A\\cell B\\cell\\row"
                          "\\pard\\plain After\\par";
  // The same body is read with each sheet and without one. The written results must match byte for
  // byte, so any format that leaked from a style would show.
  for (const QByteArray &styles : {kWriterStyles, kWordStyles}) {
    QTextDocument plain, styled;
    ASSERT_TRUE(ReadRtf(Doc(body), plain));
    ASSERT_TRUE(ReadRtf(Doc(styles + body), styled));
    EXPECT_EQ(WriteRtf(styled), WriteRtf(plain)) << styles.left(40).constData();
  }
}
