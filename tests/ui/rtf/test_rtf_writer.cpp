// The RTF writer: bytes written for small documents built in code.

#include "ui/rtf/uRtf.h"

#include "tests/ui/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// A document of one paragraph in a known default font.
std::unique_ptr<QTextDocument> Doc(const QString &text = {}) {
  // With no text the document keeps its single empty block, so a test can insert the first run
  // with a format of its own.
  auto doc = std::make_unique<QTextDocument>();
  // The expected strings lean on this font: Arial becomes \f0, and because \fs counts half-points,
  // 10 pt comes out as \fs20.
  doc->setDefaultFont(QFont("Arial", 10));
  if (!text.isEmpty())
    QTextCursor(doc.get()).insertText(text);
  return doc;
}

QByteArray Rtf(const QString &text) { return WriteRtf(*Doc(text)); }

// The bytes after the font and colour tables: the body as written.
QByteArray BodyOf(const QByteArray &rtf) {
  // The colour table is a flat group, so the first "}\n" after its start is its own end. Searching
  // from there keeps the font table's closing brace out of the way.
  const qsizetype i = rtf.indexOf("{\\colortbl");
  qsizetype j = rtf.indexOf("}\n", i);
  // The list tables, when there are lists, end the head.
  if (const qsizetype lists = rtf.indexOf("{\\*\\listoverridetable", j); lists >= 0)
    j = rtf.indexOf("}\n", lists);
  // The 2 skips the "}\n" just found. What is left runs to the end of the output, so it still
  // holds the brace that closes the whole document.
  return rtf.mid(j + 2);
}

QByteArray Png(int w, int h, QColor color) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(color);
  // The leading :: names the one-argument helper declared outside this namespace, not this
  // function of the same name.
  return ::Png(img);
}

// Every byte of RTF we write is 7-bit: 8-bit text travels as \'xx.
bool AllAscii(const QByteArray &rtf) {
  // Plain char may be signed. Without the cast a byte such as 0xE8 would be negative, compare
  // below 0x80 and pass as ASCII.
  return std::all_of(rtf.begin(), rtf.end(), [](char c) { return (unsigned char)c < 0x80; });
}

// Braces balance and never close more than they opened (escaped ones aside).
bool Balanced(const QByteArray &rtf) {
  int depth = 0;
  for (qsizetype i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
      continue;
    }
    // The decrement is part of the condition and runs only for a closing brace. Stopping at the
    // first negative depth rejects "}{", which would otherwise end at zero.
    if (rtf[i] == '{')
      ++depth;
    else if (rtf[i] == '}' && --depth < 0)
      return false;
  }
  return depth == 0;
}

} // namespace

TEST(RtfWriter, StartsWithTheHeaderOfCodePage1250) {
  const QByteArray rtf = Rtf("a");
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0"));
  // The default font holds slot 0, the one \deff0 in the header points to. Charset 238 is the
  // Central European one and goes with code page 1250.
  EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"));
  // The lone semicolon is the empty entry 0, the reader's automatic colour. Real colours therefore
  // start at index 1, as the \cf1 and \clcbpat2 in later tests show.
  EXPECT_TRUE(rtf.contains("{\\colortbl;}"));
  EXPECT_TRUE(Balanced(rtf));
  // Trimming allows white space after the last brace, but nothing else may follow it.
  EXPECT_TRUE(rtf.trimmed().endsWith('}'));
}

TEST(RtfWriter, EscapesText) {
  struct TCase {
    QString Text;
    QByteArray Written;
  };
  const TCase cases[] = {
      {"plain", " plain}"},
      {"a\\b{c}d", " a\\\\b\\{c\\}d}"},
      {QString::fromUtf8("Příliš žluťoučký kůň"), " P\\'f8\\'edli\\'9a \\'9elu\\'9dou\\'e8k\\'fd k\\'f9\\'f2}"},
      {QString::fromUtf8("€"), " \\'80}"},
      {QString::fromUtf8("✓"), " \\u10003?}"},
      {QString::fromUtf8("\uFFFD"), " \\u-3?}"}, // above 0x7fff: signed 16-bit
      {"a\tb", " a\\tab b}"},
      {QString("a") + QChar(0x2028) + "b", " a\\line b}"},
      {QString("1") + QChar(0x00a0) + "000", " 1\\~000}"},
  };
  for (const TCase &c : cases) {
    const QByteArray rtf = Rtf(c.Text);
    EXPECT_TRUE(rtf.contains(c.Written)) << c.Text.toStdString() << "\n" << rtf.toStdString();
    EXPECT_TRUE(AllAscii(rtf)) << c.Text.toStdString();
    EXPECT_TRUE(Balanced(rtf)) << c.Text.toStdString();
  }
}

TEST(RtfWriter, EscapesFontNames) {
  auto doc = Doc();
  // The format sets nothing but the family, so the size still comes from the document's default
  // font and the run is written with \fs20.
  QTextCharFormat f;
  // The braces in the name would open and close groups inside the font table if they went out
  // unescaped. The í shows that names take the same \'xx path as text.
  f.setFontFamilies({QString::fromUtf8("Písmo {x}")});
  QTextCursor(doc.get()).insertText("a", f);
  const QByteArray rtf = WriteRtf(*doc);
  // Slot 0 stays with the document's default font although no text here uses it, so the first
  // other font gets \f1. A family the writer can't classify is \fnil.
  EXPECT_TRUE(rtf.contains("{\\f1\\fnil\\fcharset238 P\\'edsmo \\{x\\};}")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("\\f1\\fs20 a}"));
}

TEST(RtfWriter, WritesCharacterFormats) {
  struct TCase {
    const char *Name;
    std::function<void(QTextCharFormat &)> Set;
    QByteArray Written;
  };
  const TCase cases[] = {
      {"bold", [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); }, "\\plain\\f0\\fs20\\b x}"},
      {"italic", [](QTextCharFormat &f) { f.setFontItalic(true); }, "\\plain\\f0\\fs20\\i x}"},
      {"underline", [](QTextCharFormat &f) { f.setFontUnderline(true); }, "\\plain\\f0\\fs20\\ul x}"},
      {"wavy underline", [](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::WaveUnderline); },
       "\\plain\\f0\\fs20\\ul\\ulwave x}"},
      {"dashed underline", [](QTextCharFormat &f) { f.setUnderlineStyle(QTextCharFormat::DashUnderline); },
       "\\plain\\f0\\fs20\\ul\\uldash x}"},
      {"strike", [](QTextCharFormat &f) { f.setFontStrikeOut(true); }, "\\plain\\f0\\fs20\\strike x}"},
      {"sub", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); },
       "\\plain\\f0\\fs20\\sub x}"},
      {"super", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); },
       "\\plain\\f0\\fs20\\super x}"},
      {"size", [](QTextCharFormat &f) { f.setFontPointSize(13.5); }, "\\plain\\f0\\fs27 x}"},
      {"font", [](QTextCharFormat &f) { f.setFontFamilies({"Times New Roman"}); }, "\\plain\\f1\\fs20 x}"},
      {"colour", [](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); }, "\\plain\\f0\\fs20\\cf1 x}"},
      {"background", [](QTextCharFormat &f) { f.setBackground(QColor(0, 255, 0)); },
       "\\plain\\f0\\fs20\\chcbpat1\\highlight1 x}"},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextCharFormat f;
    c.Set(f);
    QTextCursor cursor(doc.get());
    cursor.insertText("x", f);
    const QByteArray rtf = WriteRtf(*doc);
    EXPECT_TRUE(rtf.contains(c.Written)) << c.Name << "\n" << rtf.toStdString();
  }
  // Three adjacent runs check that the tables are shared and that a format stays in its own group:
  // the last run returns to red and the default font after one in Times.
  auto doc = Doc();
  QTextCharFormat red;
  red.setForeground(QColor(255, 0, 0));
  QTextCharFormat times;
  times.setFontFamilies({"Times New Roman"});
  QTextCursor cursor(doc.get());
  cursor.insertText("r", red);
  cursor.insertText("t", times);
  cursor.insertText("R", red);
  const QByteArray rtf = WriteRtf(*doc);
  // Each colour and font once, in the order met.
  EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;}")) << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("{\\f1\\froman\\fcharset238 Times New Roman;}"));
  // The second red run reuses \cf1 instead of adding a colour. Its own \plain\f0 takes it back to
  // Arial, so nothing of the Times run carries over.
  EXPECT_TRUE(rtf.contains("\\cf1 r}{\\plain\\f1\\fs20 t}{\\plain\\f0\\fs20\\cf1 R}"));
}

TEST(RtfWriter, WritesParagraphFormats) {
  struct TCase {
    const char *Name;
    std::function<void(QTextBlockFormat &)> Set;
    QByteArray Written;
  };
  // The expected strings cover everything from \pard, which resets the paragraph, to \plain, so an
  // unwanted word fails too. Proportional line height is counted in 240ths of a line: 150 % is 150
  // * 240 / 100 = 360 with \slmult1. With \slmult0 the value is in twips, where a negative number
  // means exactly and a positive one at least.
  const TCase cases[] = {
      {"default", [](QTextBlockFormat &) {}, "\\pard\\plain"},
      {"right", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignRight); }, "\\pard\\qr\\plain"},
      {"centre", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignHCenter); }, "\\pard\\qc\\plain"},
      {"justify", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignJustify); }, "\\pard\\qj\\plain"},
      {"indents",
       [](QTextBlockFormat &f) {
         // Qt's lengths are in text units while RTF counts twips. Converting here lets the
         // expected string show the same round numbers; a negative first-line indent is a hanging
         // one.
         f.setLeftMargin(TwipsToTextUnits(200));
         f.setRightMargin(TwipsToTextUnits(100));
         f.setTextIndent(TwipsToTextUnits(-150));
       },
       "\\pard\\li200\\ri100\\fi-150\\plain"},
      {"spacing",
       [](QTextBlockFormat &f) {
         f.setTopMargin(TwipsToTextUnits(120));
         f.setBottomMargin(TwipsToTextUnits(60));
       },
       "\\pard\\sb120\\sa60\\plain"},
      {"line 150 %", [](QTextBlockFormat &f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); },
       "\\pard\\sl360\\slmult1\\plain"},
      {"line exactly",
       [](QTextBlockFormat &f) { f.setLineHeight(TwipsToTextUnits(240), QTextBlockFormat::FixedHeight); },
       "\\pard\\sl-240\\slmult0\\plain"},
      {"line at least",
       [](QTextBlockFormat &f) { f.setLineHeight(TwipsToTextUnits(280), QTextBlockFormat::MinimumHeight); },
       "\\pard\\sl280\\slmult0\\plain"},
      {"tabs",
       [](QTextBlockFormat &f) {
         // The kind of a tab stop is written before its position, and a left tab has no kind word.
         // Thus \tx720 stands alone while 2880 is preceded by \tqr.
         f.setTabPositions({QTextOption::Tab(TwipsToTextUnits(720), QTextOption::LeftTab),
                            QTextOption::Tab(TwipsToTextUnits(2880), QTextOption::RightTab),
                            QTextOption::Tab(TwipsToTextUnits(4000), QTextOption::CenterTab)});
       },
       "\\pard\\tx720\\tqr\\tx2880\\tqc\\tx4000\\plain"},
      {"keep with next", [](QTextBlockFormat &f) { f.setProperty(rpKeepWithNext, true); }, "\\pard\\keepn\\plain"},
      {"page break", [](QTextBlockFormat &f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); },
       "\\pard\\pagebb\\plain"},
  };
  // The format goes on the second paragraph only, so each case also shows that it does not leak
  // back into the first.
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    cursor.insertText("first");
    QTextBlockFormat f;
    c.Set(f);
    // The new block gets exactly this format, not a copy of the one before it.
    cursor.insertBlock(f);
    cursor.insertText("second");
    const QByteArray body = BodyOf(WriteRtf(*doc));
    // The first paragraph keeps the default format; the second has the one set.
    EXPECT_TRUE(body.startsWith("\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 first}\\par\n")) << c.Name << "\n"
                                                                                            << body.toStdString();
    // The leading \par ties the match to the start of the second paragraph, directly after the
    // mark that ends the first.
    EXPECT_TRUE(body.contains("\\par\n" + c.Written + "\\f0\\fs20{\\plain\\f0\\fs20 second}")) << c.Name << "\n"
                                                                                               << body.toStdString();
  }
}

TEST(RtfWriter, OnlyAnEmptyLastParagraphHasItsMark) {
  // A last paragraph with text ends with the document; an empty one needs \par to exist.
  struct TCase {
    QStringList Blocks;
    int Marks;
  };
  // The mark ends a paragraph. {"a", ""} needs two, one to end "a" and one for the empty last
  // paragraph; {"a", "", "b"} also has two, both between paragraphs, as "b" ends with the
  // document. A lone empty paragraph gets none.
  const TCase cases[] = {
      {{"a"}, 0}, {{""}, 0}, {{"a", "b"}, 1}, {{"a", ""}, 2}, {{"", ""}, 2}, {{"a", "", "b"}, 2},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    for (int i = 0; i < c.Blocks.size(); ++i) {
      // The document starts with one block, so only the later strings need a new one. Inserting
      // before the first as well would give a paragraph too many.
      if (i)
        cursor.insertBlock();
      cursor.insertText(c.Blocks[i]);
    }
    const QByteArray body = BodyOf(WriteRtf(*doc));
    // The newline in the pattern keeps \pard from being counted as \par.
    EXPECT_EQ(body.count("\\par\n"), c.Marks) << c.Blocks.join('|').toStdString() << "\n" << body.toStdString();
    EXPECT_EQ(body.count("\\pard"), c.Blocks.size());
  }
}

TEST(RtfWriter, WritesPageHeaderAndFooter) {
  auto doc = Doc("body");
  TRtfParts parts;
  // Header and footer are documents of their own, written with the body's font and colour tables;
  // that is why \f0 is valid in them too.
  parts.Header = Doc(QString::fromUtf8("Záhlaví"));
  parts.Footer = Doc("Strana ");
  QTextCharFormat field;
  // The property turns a run into a field. Its value becomes the field instruction, and the run's
  // text is kept as the result shown until a reader works out the real one.
  field.setProperty(rpField, QString("PAGE"));
  QTextCursor cursor(parts.Footer.get());
  // A new cursor stands at position 0. Without this move the field would land before "Strana ".
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("3", field);
  // Only the width is changed, to 12240 twips or 8.5 inches. The other numbers expected below are
  // the defaults of the page description.
  parts.Page.PaperWidth = 12240;
  parts.HasPage = true;
  const QByteArray rtf = WriteRtf(*doc, &parts);
  EXPECT_TRUE(
      rtf.contains("\\paperw12240\\paperh16838\\margl1701\\margr851\\margt1418\\margb1418\\headery709\\footery709"))
      << rtf.toStdString();
  EXPECT_TRUE(rtf.contains("{\\header\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 Z\\'e1hlav\\'ed}}"));
  // The result inside \fldrslt is an ordinary run with a group of its own, so it can carry a
  // character format like other text.
  EXPECT_TRUE(rtf.contains("{\\footer\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 Strana }"
                           "{\\field{\\*\\fldinst PAGE}{\\fldrslt{\\plain\\f0\\fs20 3}}}}"));
  // Header and footer groups must come before the body text they apply to.
  EXPECT_LT(rtf.indexOf("{\\footer"), rtf.indexOf(" body}"));
  EXPECT_TRUE(Balanced(rtf));
  // The flag alone decides whether the paper is described. The changed width is still in the
  // parts, yet it must not be written.
  parts.HasPage = false;
  EXPECT_FALSE(WriteRtf(*doc, &parts).contains("\\paperw"));
}

TEST(RtfWriter, WritesNumberOfPagesField) {
  auto doc = Doc();
  QTextCharFormat field;
  field.setProperty(rpField, QString("NUMPAGES"));
  // The text inserted here is only the stored result; the property decides that a field is written
  // around it.
  QTextCursor(doc.get()).insertText("12", field);
  EXPECT_TRUE(WriteRtf(*doc).contains("{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt{\\plain\\f0\\fs20 12}}}"));
}

TEST(RtfWriter, WritesTableWithMergedAndShadedCells) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  QTextTableFormat tf;
  // The table's measures reappear in the output: a border of 20 twips as \brdrw20 and a padding of
  // 60 as \trgaph60.
  tf.setBorder(TwipsToTextUnits(20));
  tf.setCellPadding(TwipsToTextUnits(60));
  tf.setHeaderRowCount(1);
  // One column of each kind. The text width is 11906 - 1701 - 851 = 9354 twips, so the right edges
  // fall at 2000, at 2000 + 9354 / 2 = 6677, and at 9354 for the column that takes the rest.
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, TwipsToTextUnits(2000)),
                                QTextLength(QTextLength::PercentageLength, 50),
                                QTextLength(QTextLength::VariableLength, 0)});
  QTextTable *table = cursor.insertTable(2, 3, tf);
  table->mergeCells(0, 0, 1, 2);
  QTextTableCell shaded = table->cellAt(1, 2);
  // Starting from the cell's present format matters because setFormat replaces the whole format,
  // not just the background.
  QTextTableCellFormat sf = shaded.format().toTableCellFormat();
  // This grey is the second colour met, after that of the border, so the cell is written with
  // \clcbpat2.
  sf.setBackground(QColor(200, 200, 200));
  sf.setProperty(rpCellShaded, true);
  shaded.setFormat(sf);
  table->cellAt(0, 0).firstCursorPosition().insertText("merged");
  table->cellAt(0, 2).firstCursorPosition().insertText("c");
  table->cellAt(1, 0).firstCursorPosition().insertText("d");
  table->cellAt(1, 2).firstCursorPosition().insertText("s");
  const QByteArray rtf = WriteRtf(*doc);
  const QByteArray body = BodyOf(rtf);
  EXPECT_TRUE(Balanced(rtf));
  EXPECT_EQ(body.count("\\trowd"), 2) << body.toStdString();
  EXPECT_EQ(body.count("\\row\n"), 2);
  // Six grid places less the one swallowed by the merge. The empty cell at (1, 1) still has its
  // \cell, since a row needs one for each edge it defines.
  EXPECT_EQ(body.count("\\cell\n"), 5);
  EXPECT_EQ(body.count("\\trhdr"), 1);
  EXPECT_TRUE(body.contains("\\trowd\\trgaph60\\trleft0\\trhdr")) << body.toStdString();
  // Text width of A4 less the default margins: 9354; 100 pt, 50 %, the rest.
  // Qt paints a table's border dark grey unless told otherwise: colour 1.
  const QByteArray border =
      "\\clbrdrt\\brdrs\\brdrw20\\brdrcf1\\clbrdrl\\brdrs\\brdrw20\\brdrcf1\\clbrdrb\\brdrs\\brdrw20\\brdrcf1"
      "\\clbrdrr\\brdrs\\brdrw20\\brdrcf1";
  // The merged cell is one wider cell, as word processors write it; the
  // edge it covers is the next row's.
  const QList<QByteArray> lines = body.split('\n');
  // A row's definition is written on one line, so the line with \trhdr holds the whole definition
  // of the header row.
  const auto header =
      std::find_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.contains("\\trhdr"); });
  // This has to be an ASSERT: the iterator is dereferenced below, which must not happen at the end
  // of the list.
  ASSERT_NE(header, lines.end());
  EXPECT_TRUE(header->endsWith(border + "\\cellx6677" + border + "\\cellx9354")) << header->toStdString();
  EXPECT_FALSE(header->contains("\\cellx2000") || header->contains("\\clmgf") || header->contains("\\clmrg"));
  // The second row has no merge and lists all three edges, which keeps the edge at 2000 that the
  // header row leaves out.
  EXPECT_TRUE(body.contains(border + "\\cellx2000" + border + "\\cellx6677" + border + "\\clcbpat2\\cellx9354"));
  EXPECT_TRUE(rtf.contains("{\\colortbl;\\red128\\green128\\blue128;\\red200\\green200\\blue200;}"));
  // The text of the shaded cell is not marked again with the cell's colour.
  EXPECT_TRUE(body.contains("\\pard\\intbl\\plain\\f0\\fs20{\\plain\\f0\\fs20 s}\\cell\n\\row\n"));
  EXPECT_TRUE(body.contains("\\pard\\intbl\\plain\\f0\\fs20{\\plain\\f0\\fs20 merged}\\cell\n"
                            "\\pard\\intbl\\plain\\f0\\fs20{\\plain\\f0\\fs20 c}\\cell\n\\row\n"));
  // The paragraph after the table is outside it.
  const QByteArray after = body.mid(body.lastIndexOf("\\row\n") + 5);
  // The 5 above is the length of "\row\n", so the text examined starts right behind the last row.
  // \pard without \intbl is what takes a paragraph out of the table.
  EXPECT_TRUE(after.startsWith("\\pard\\plain")) << after.toStdString();
  EXPECT_FALSE(after.contains("\\intbl"));
}

// The merge words and right edges of every row's definition, e.g. "clvmgf 4000 6000".
QStringList RowDefinitions(const QByteArray &body) {
  // The definitions are scanned in order. Merge words come before the \cellx of their cell, so
  // "clvmgf 4000 6000" reads as a first cell up to 4000 that starts a vertical merge and a plain
  // second one up to 6000.
  QStringList rows;
  static const QRegularExpression word(QStringLiteral(R"(\\(trowd|clvmgf|clvmrg|clmgf|clmrg|cellx)(-?\d*))"));
  QStringList current;
  for (auto it = word.globalMatch(QString::fromLatin1(body)); it.hasNext();) {
    const auto m = it.next();
    // \trowd opens a row, so whatever has been gathered belongs to the row before. At the first
    // \trowd nothing has been gathered, and no empty row is added.
    if (m.captured(1) == QLatin1String("trowd")) {
      if (!current.isEmpty())
        rows << current.join(' ');
      current.clear();
    } else {
      // For \cellx only the number matters; the merge words have no number and are kept by name.
      current << (m.captured(1) == QLatin1String("cellx") ? m.captured(2) : m.captured(1));
    }
  }
  // No \trowd follows the last row, so it has to be added after the loop.
  if (!current.isEmpty())
    rows << current.join(' ');
  return rows;
}

TEST(RtfWriter, WritesSpannedCellsAsWiderCells) {
  struct TMerge {
    // Same order as the arguments of mergeCells: the first cell, then the number of rows and of
    // columns spanned.
    int Row, Column, Rows, Columns;
  };
  // A merged cell is one wide cell as long as its inner edges also end a cell in some other row.
  // In the first case the title is just "6000", because the rows below define 2000 and 4000. In a
  // table of one row nothing else would define 2000, so the cell is split there with \clmgf and
  // \clmrg. Cells over several rows add \clvmgf in the first row and \clvmrg in those below.
  const struct {
    const char *Name;
    int Rows;
    std::vector<TMerge> Merges;
    QStringList Written;
  } cases[] = {
      {"a title over all columns and a total over two",
       4,
       {{0, 0, 1, 3}, {3, 0, 1, 2}},
       {"6000", "2000 4000 6000", "2000 4000 6000", "4000 6000"}},
      {"a cell over two rows and two columns",
       3,
       {{0, 0, 2, 2}},
       {"clvmgf 4000 6000", "clvmrg 4000 6000", "2000 4000 6000"}},
      // An edge no cell ends at would be lost, and with it the column.
      {"a merged cell over an edge no other cell has", 1, {{0, 0, 1, 2}}, {"clmgf 2000 clmrg 4000 6000"}},
      {"a tall cell over an edge no other cell has",
       2,
       {{0, 0, 2, 2}},
       {"clvmgf clmgf 2000 clvmgf clmrg 4000 6000", "clvmrg clmgf 2000 clvmrg clmrg 4000 6000"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    auto doc = Doc();
    QTextTableFormat tf;
    // Three columns of 2000 twips put the edges at 2000, 4000 and 6000, the only numbers that can
    // occur in the expected rows.
    const QTextLength column(QTextLength::FixedLength, TwipsToTextUnits(2000));
    tf.setColumnWidthConstraints({column, column, column});
    QTextTable *table = QTextCursor(doc.get()).insertTable(c.Rows, 3, tf);
    for (const TMerge &m : c.Merges)
      table->mergeCells(m.Row, m.Column, m.Rows, m.Columns);
    const QByteArray body = BodyOf(WriteRtf(*doc));
    EXPECT_EQ(RowDefinitions(body), c.Written) << body.toStdString();
    // Every cell a row defines ends once in the row.
    int defined = 0;
    // The merge words contain no digits, so counting the numbers counts the cells. The first case
    // gives 1 + 3 + 3 + 2 = 9.
    for (const QString &row : c.Written)
      defined += int(row.count(QRegularExpression(QStringLiteral(R"(\b\d+\b)"))));
    // Places that merely continue a merge are counted too: a cell defined with \clvmrg or \clmrg
    // still needs its own \cell.
    EXPECT_EQ(body.count("\\cell\n"), defined);
  }
}

TEST(RtfWriter, EqualColumnsWithoutWidths) {
  auto doc = Doc();
  TRtfParts parts;
  // The columns share the text width, 10000 - 1000 - 1000 = 8000 twips, so four of them are 2000
  // wide each.
  parts.Page.PaperWidth = 10000;
  parts.Page.MarginLeft = 1000;
  parts.Page.MarginRight = 1000;
  QTextTableFormat tf;
  tf.setBorder(0);
  QTextCursor(doc.get()).insertTable(1, 4, tf);
  const QByteArray body = BodyOf(WriteRtf(*doc, &parts));
  // The edges follow one another directly, so the match also shows that nothing is written between
  // the cell definitions.
  EXPECT_TRUE(body.contains("\\cellx2000\\cellx4000\\cellx6000\\cellx8000\n")) << body.toStdString();
  EXPECT_FALSE(body.contains("\\clbrdr")); // a table without border has none
}

TEST(RtfWriter, WritesPictureBytesOfEveryKind) {
  struct TCase {
    QString Kind;
    QByteArray Bytes;
    QByteArray Blip;
  };
  const QByteArray png = Png(3, 2, Qt::red);
  // The same bytes serve as EMF and as WMF: the writer copies them as they are, and only the kind
  // picks the control word.
  const QByteArray metafile = QByteArray::fromHex("0100090000037800000002001c00000000000400");
  // \picw and \pich depend on the kind. For a PNG they are pixels, 3 x 2. For a metafile they are
  // hundredths of a millimetre worked out from the goal in twips: 600 * 2540 / 1440 = 1058 and 400
  // * 2540 / 1440 = 706, rounded.
  const TCase cases[] = {
      {"png", png, "\\pngblip\\picw3\\pich2\\picwgoal600\\pichgoal400\n"},
      {"emf", metafile, "\\emfblip\\picw1058\\pich706\\picwgoal600\\pichgoal400\n"},
      {"wmf", metafile, "\\wmetafile8\\picw1058\\pich706\\picwgoal600\\pichgoal400\n"},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextImageFormat f;
    // No resource has this name. The picture comes entirely from the properties set below.
    f.setName("picture");
    f.setProperty(rpPictureBytes, c.Bytes);
    f.setProperty(rpPictureKind, c.Kind);
    f.setProperty(rpPictureGoalWidth, 600);
    f.setProperty(rpPictureGoalHeight, 400);
    QTextCursor(doc.get()).insertImage(f);
    const QByteArray rtf = WriteRtf(*doc);
    QByteArray hex;
    // 64 bytes give 128 hex digits a line. The last line may be shorter but also ends with a
    // newline, before the brace that closes the picture.
    for (qsizetype i = 0; i < c.Bytes.size(); i += 64)
      hex += c.Bytes.mid(i, 64).toHex() + "\n";
    EXPECT_TRUE(rtf.contains("{\\pict" + c.Blip + hex + "}")) << c.Kind.toStdString() << "\n" << rtf.toStdString();
  }
}

TEST(RtfWriter, EncodesImageResourceAsPngInLinesOf128) {
  auto doc = Doc();
  QImage img(40, 30, QImage::Format_RGB32);
  // The varied pixels keep the PNG from compressing to almost nothing, as a plain colour would.
  // The checks below need at least two lines of data.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      img.setPixel(x, y, qRgb(x * 6, y * 8, (x * y) % 256));
  // The image format carries only a name; the writer finds the pixels by looking that name up
  // among the document's resources.
  doc->addResource(QTextDocument::ImageResource, QUrl("img"), img);
  QTextImageFormat f;
  f.setName("img");
  // At 96 pixels to the inch a pixel is 15 twips, so 96 x 72 gives the goal 1440 x 1080, while
  // \picw and \pich keep the true 40 x 30 pixels.
  f.setWidth(96); // one inch
  f.setHeight(72);
  QTextCursor(doc.get()).insertImage(f);
  const QByteArray rtf = WriteRtf(*doc);
  const qsizetype start = rtf.indexOf("{\\pict\\pngblip\\picw40\\pich30\\picwgoal1440\\pichgoal1080\n");
  ASSERT_GE(start, 0) << rtf.toStdString();
  // The newline that ends the picture's control words is where the hex data begins; the next brace
  // closes the group and ends it.
  const qsizetype dataStart = rtf.indexOf('\n', start) + 1;
  const QByteArray data = rtf.mid(dataStart, rtf.indexOf('}', dataStart) - dataStart);
  const QList<QByteArray> lines = data.split('\n');
  ASSERT_GE(lines.size(), 3);
  // The bound leaves out the last two pieces: the final data line, which may be short, and the
  // empty piece that split makes after the closing newline.
  for (qsizetype i = 0; i + 2 < lines.size(); ++i)
    EXPECT_EQ(lines[i].size(), 128);
  EXPECT_TRUE(lines.back().isEmpty());
  QImage back;
  ASSERT_TRUE(back.loadFromData(QByteArray::fromHex(QByteArray(data).replace('\n', ""))));
  // QImage's comparison takes the pixel format into account, and a decoded PNG may come back in
  // another one, hence the conversion first.
  EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), img);
}

TEST(RtfWriter, PictureSizeFromPixelsWhenNoneIsGiven) {
  auto doc = Doc();
  doc->addResource(QTextDocument::ImageResource, QUrl("img"), QImage(10, 20, QImage::Format_RGB32));
  QTextImageFormat f;
  f.setName("img");
  QTextCursor(doc.get()).insertImage(f);
  // With no size in the format, pixels are taken at 15 twips each: 10 x 20 becomes 150 x 300.
  EXPECT_TRUE(WriteRtf(*doc).contains("\\picw10\\pich20\\picwgoal150\\pichgoal300\n"));
  // A missing image writes nothing rather than a broken picture.
  auto empty = Doc();
  QTextImageFormat missing;
  missing.setName("nothing");
  QTextCursor(empty.get()).insertImage(missing);
  EXPECT_FALSE(WriteRtf(*empty).contains("\\pict"));
}

TEST(RtfWriter, WritesSelectionOnly) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  cursor.insertText("before ");
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QString::fromUtf8("tučně"), bold);
  // The empty format is passed on purpose: without one the text would go on in bold from the run
  // before.
  cursor.insertText(" after", QTextCharFormat());
  doc->addResource(QTextDocument::ImageResource, QUrl("img"), QImage(2, 2, QImage::Format_RGB32));
  QTextImageFormat f;
  f.setName("img");
  cursor.insertImage(f);
  // Positions count characters: "before " takes 0 to 6, "tučně" 7 to 11, " after" 12 to 17 and the
  // picture 18. From 3 to 15 the selection cuts into the first and the third run and stops short
  // of the picture.
  cursor.setPosition(3);
  cursor.setPosition(15, QTextCursor::KeepAnchor); // "ore tučně af"
  const QByteArray rtf = WriteRtfSelection(cursor);
  EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0"));
  EXPECT_TRUE(Balanced(rtf));
  // Of the two spaces before "af" the first ends \fs20 and the second is the selected text.
  EXPECT_TRUE(rtf.contains(" ore }{\\plain\\f0\\fs20\\b tu\\'e8n\\'ec}{\\plain\\f0\\fs20  af}")) << rtf.toStdString();
  // "bef" and "ter" are the parts of the cut words that lie just outside the selection.
  EXPECT_FALSE(rtf.contains("bef"));
  EXPECT_FALSE(rtf.contains("ter"));
  EXPECT_FALSE(rtf.contains("\\pict"));
  // The picture of the source document is found through the source's resources.
  cursor.setPosition(doc->characterCount() - 2);
  // The count includes the final paragraph separator, so the last two positions enclose exactly
  // the picture character.
  cursor.setPosition(doc->characterCount() - 1, QTextCursor::KeepAnchor);
  EXPECT_TRUE(WriteRtfSelection(cursor).contains("{\\pict\\pngblip\\picw2\\pich2"))
      << WriteRtfSelection(cursor).toStdString();
  // Without a selection none of the document's text may be written; the whole document is not used
  // in its place.
  cursor.clearSelection();
  EXPECT_FALSE(WriteRtfSelection(cursor).contains("before"));
}

TEST(RtfWriter, WritesVerticallyMergedCells) {
  auto doc = Doc();
  QTextTableFormat tf;
  tf.setBorder(0);
  QTextTable *table = QTextCursor(doc.get()).insertTable(3, 2, tf);
  table->mergeCells(0, 0, 3, 1);
  table->cellAt(0, 0).firstCursorPosition().insertText("tall");
  const QByteArray body = BodyOf(WriteRtf(*doc));
  // The merge starts in the first row and goes on in the other two, so there is one \clvmgf and
  // two \clvmrg.
  EXPECT_EQ(body.count("\\clvmgf"), 1) << body.toStdString();
  EXPECT_EQ(body.count("\\clvmrg"), 2);
  EXPECT_EQ(body.count("\\cell\n"), 6); // every row keeps its two cells
  // The text goes with the first row only; the cells that continue the merge stay empty.
  EXPECT_EQ(body.count("tall"), 1);
}

TEST(RtfWriter, LinksOnlyToWebAddresses) {
  struct TCase {
    QString Href;
    bool Linked;
  };
  // Only http and https make a link, whatever the case of the scheme. The second address contains
  // a quote, which would end the quoted address in the field instruction too early.
  const TCase cases[] = {
      {"https://www.cuzk.cz/", true}, {"HTTP://example.cz/a\"b", true}, {"file:///etc/passwd", false},
      {"javascript:alert(1)", false}, {"mailto:a@b.cz", false},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextCharFormat f;
    f.setAnchor(true);
    f.setAnchorHref(c.Href);
    QTextCursor(doc.get()).insertText("link", f);
    const QByteArray rtf = WriteRtf(*doc);
    EXPECT_EQ(rtf.contains("HYPERLINK"), c.Linked) << c.Href.toStdString() << "\n" << rtf.toStdString();
    // The two quotes are the pair around the address, so the one inside the address must not come
    // out as a bare quote.
    EXPECT_EQ(rtf.count('"'), c.Linked ? 2 : 0) << c.Href.toStdString();
    // A refused address loses only the link; the text itself is still written.
    EXPECT_TRUE(rtf.contains(" link}")) << c.Href.toStdString();
    EXPECT_TRUE(Balanced(rtf));
  }
}

TEST(RtfWriter, FlattensNestedTableIntoTheOuterCell) {
  auto doc = Doc();
  QTextTable *outer = QTextCursor(doc.get()).insertTable(1, 2);
  QTextCursor inCell = outer->cellAt(0, 0).firstCursorPosition();
  inCell.insertText("outer");
  // The new block keeps "outer" in a paragraph of its own, with the inner table placed after it in
  // the same cell.
  inCell.insertBlock();
  QTextTable *inner = inCell.insertTable(1, 2);
  inner->cellAt(0, 0).firstCursorPosition().insertText("in1");
  inner->cellAt(0, 1).firstCursorPosition().insertText("in2");
  const QByteArray rtf = WriteRtf(*doc);
  const QByteArray body = BodyOf(rtf);
  EXPECT_TRUE(Balanced(rtf));
  // The inner table contributes no rows or cells of its own. The one \trowd and the two \cell
  // belong to the outer table.
  EXPECT_EQ(body.count("\\trowd"), 1) << body.toStdString();
  EXPECT_EQ(body.count("\\row\n"), 1);
  EXPECT_EQ(body.count("\\cell\n"), 2);
  EXPECT_LT(body.indexOf("outer"), body.indexOf("in1"));
  // The inner text has to come before the outer \row, which means it was written inside the row
  // and not after it.
  EXPECT_LT(body.indexOf("in2"), body.indexOf("\\row"));
}

TEST(RtfWriter, SelectionAcrossTableKeepsTheTable) {
  auto doc = Doc("before");
  QTextCursor cursor(doc.get());
  cursor.movePosition(QTextCursor::End);
  QTextTable *table = cursor.insertTable(1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText("x");
  table->cellAt(0, 1).firstCursorPosition().insertText("y");
  // Qt keeps a block after a table, so the end of the document lies outside it and "after" does
  // not land in the last cell.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("after");
  cursor.setPosition(0);
  // The anchor stays at 0, so the selection starts before the table, takes it in whole and ends
  // behind it.
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  const QByteArray body = BodyOf(WriteRtfSelection(cursor));
  EXPECT_EQ(body.count("\\row\n"), 1) << body.toStdString();
  EXPECT_TRUE(body.contains(" x}\\cell"));
  EXPECT_TRUE(body.contains(" y}\\cell"));
  EXPECT_TRUE(body.contains(" after}"));
}

TEST(RtfWriter, WritesListsAsListTableItems) {
  struct TCase {
    QTextListFormat::Style Style;
    QString Prefix, Suffix; // unset when empty
    QByteArray Level, First, Second;
  };
  // Indent width 40 px: level 1 is 600 twips, the marker hangs 360 twips into it.
  const TCase cases[] = {
      {QTextListFormat::ListDisc, "", "",
       "{\\listlevel\\levelnfc23\\levelnfcn23\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext\\'"
       "01\\u8226\\'95;}"
       "{\\levelnumbers;}\\fi-360\\li600\\lin600}",
       "\\'95", "\\'95"},
      {QTextListFormat::ListDecimal, "", "",
       "{\\listlevel\\levelnfc0\\levelnfcn0\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext\\'02\\'00.;}"
       "{\\levelnumbers\\'01;}\\fi-360\\li600\\lin600}",
       "1.", "2."},
      {QTextListFormat::ListUpperRoman, "(", ")",
       "{\\listlevel\\levelnfc1\\levelnfcn1\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext\\'03(\\'00);}"
       "{\\levelnumbers\\'02;}\\fi-360\\li600\\lin600}",
       "(I)", "(II)"},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    // At 15 twips a pixel, 40 px is the 600 of \li600 in the expected strings.
    doc->setIndentWidth(40);
    QTextCursor cursor(doc.get());
    cursor.insertText("intro");
    QTextListFormat lf;
    lf.setStyle(c.Style);
    // Prefix and suffix are set only when the case has them. The decimal case leaves both unset
    // and expects Qt's default full stop, "1.".
    if (!c.Prefix.isEmpty())
      lf.setNumberPrefix(c.Prefix);
    if (!c.Suffix.isEmpty())
      lf.setNumberSuffix(c.Suffix);
    // insertList opens a new block for the list, so "intro" stays an ordinary paragraph. The block
    // inserted after "one" joins the same list.
    cursor.insertList(lf);
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    const QByteArray rtf = WriteRtf(*doc);
    const QByteArray body = BodyOf(rtf);
    EXPECT_TRUE(rtf.contains("{\\*\\listtable\n{\\list\\listtemplateid1\n" + c.Level + "\n")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("{\\listname ;}\\listid1}}\n{\\*\\listoverridetable{\\listoverride\\listid1"
                             "\\listoverridecount0\\ls1}}\n"))
        << rtf.toStdString();
    // \ls1 leads through the override table to \listid1, and \ilvl0 is the outermost level. The
    // \listtext group repeats the marker as plain text for readers without list support; others
    // skip it and number the item themselves.
    EXPECT_TRUE(body.contains("\\pard\\li600\\fi-360\\ls1\\ilvl0{\\listtext\\plain\\f0\\fs20 " + c.First +
                              "\\tab}\\plain\\f0\\fs20{\\plain\\f0\\fs20 one}"))
        << body.toStdString();
    EXPECT_TRUE(body.contains("\\pard\\li600\\fi-360\\ls1\\ilvl0{\\listtext\\plain\\f0\\fs20 " + c.Second +
                              "\\tab}\\plain\\f0\\fs20{\\plain\\f0\\fs20 two}"))
        << body.toStdString();
    EXPECT_TRUE(body.startsWith("\\pard\\plain\\f0\\fs20{\\plain\\f0\\fs20 intro}"));
  }
}

TEST(RtfWriter, ListMarkersForOldReadersAreTheNumbersQtShows) {
  for (const auto style :
       {QTextListFormat::ListDecimal, QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
        QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman}) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    QTextListFormat lf;
    lf.setStyle(style);
    lf.setNumberPrefix("[");
    QTextList *list = cursor.createList(lf);
    // The list already holds the current block, so 59 more make 60 items. That takes letters past
    // z, where they become two letters long, and Roman numerals through 40 and 50 up to 60.
    for (int i = 1; i < 60; ++i)
      cursor.insertBlock();
    QStringList expected;
    // Qt's own item texts are the reference. They include the prefix set above, so the written
    // marker must have it too.
    for (int i = 0; i < list->count(); ++i)
      expected << list->itemText(list->item(i));
    const QByteArray rtf = WriteRtf(*doc);
    QStringList written;
    for (qsizetype at = rtf.indexOf("{\\listtext"); at >= 0; at = rtf.indexOf("{\\listtext", at + 1)) {
      // The first space after \listtext ends the last control word before the marker; the marker
      // runs from there to the \tab that closes the group.
      const qsizetype from = rtf.indexOf(' ', at) + 1;
      written << QString::fromLatin1(rtf.mid(from, rtf.indexOf("\\tab}", from) - from));
    }
    EXPECT_EQ(written, expected) << int(style);
  }
}

TEST(RtfWriter, ParagraphsOfAnInnerFrameStaySeparate) {
  auto doc = Doc("before");
  QTextCursor cursor(doc.get());
  cursor.movePosition(QTextCursor::End);
  cursor.insertFrame(QTextFrameFormat());
  cursor.insertText("framed");
  // Moving to the end leaves the frame, so "after" goes into the block that follows it.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("after");
  const QByteArray body = BodyOf(WriteRtf(*doc));
  // "framed" is the last paragraph of its frame but not of the document, so it still needs its
  // mark. Without it the text would run together with "after".
  EXPECT_TRUE(body.contains(" framed}\\par\n")) << body.toStdString();
  // Only the last paragraph of the document, "after", goes without a mark.
  EXPECT_EQ(body.count("\\pard"), body.count("\\par\n") + 1);
}

TEST(RtfWriter, ScalesPictureGoalToTheSizeShown) {
  struct TCase {
    qreal Width, Height; // twips shown, 0 = not set
    QByteArray Written;
  };
  // Goal 1000 x 500 twips.
  const TCase cases[] = {
      {0, 0, "\\picwgoal1000\\pichgoal500\n"},
      {1000, 500, "\\picwgoal1000\\pichgoal500\n"},
      {500, 250, "\\picwgoal1000\\pichgoal500\\picscalex50\\picscaley50\n"},
      {2000, 500, "\\picwgoal1000\\pichgoal500\\picscalex200\n"},
      {1500, 0, "\\picwgoal1000\\pichgoal500\\picscalex150\\picscaley150\n"},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextImageFormat f;
    f.setName("p");
    f.setProperty(rpPictureBytes, Png(4, 2, Qt::blue));
    f.setProperty(rpPictureKind, QString("png"));
    f.setProperty(rpPictureGoalWidth, 1000);
    f.setProperty(rpPictureGoalHeight, 500);
    // A size of 0 leaves the property unset, which is what the writer has to recognise, not a
    // width of zero.
    if (c.Width > 0)
      f.setWidth(TwipsToTextUnits(c.Width));
    if (c.Height > 0)
      f.setHeight(TwipsToTextUnits(c.Height));
    QTextCursor(doc.get()).insertImage(f);
    const QByteArray rtf = WriteRtf(*doc);
    // The pixel size stays 4 x 2 in each case, as only the scale may change. The newline that ends
    // the expected bytes rules out further scale words.
    EXPECT_TRUE(rtf.contains("\\picw4\\pich2" + c.Written)) << c.Width << "x" << c.Height << "\n" << rtf.toStdString();
  }
}
