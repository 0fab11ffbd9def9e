// Documents written as RTF and read back: the same text, formats, tables,
// pictures, header and footer.

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "tests/support/DocumentState.h"
#include "ui/rtf/uRtf.h"

#include "tests/ui/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// Makes a document with Arial 10 as default font instead of the font of the machine. CharSignature
// falls back on the default font for text that names no family or size, so a document and its
// read-back copy must start from the same default, or equal text would compare as different.
std::unique_ptr<QTextDocument> Doc() {
  auto doc = std::make_unique<QTextDocument>();
  doc->setDefaultFont(QFont("Arial", 10));
  return doc;
}

// Writes the document to RTF and reads the bytes into a fresh document that the caller owns. What
// is in parts goes into the writing, and partsBack is handed to the reader; both may be left null.
// Tables and blocks taken from the result belong to it, so a test that goes on using them has to
// hold the returned pointer.
std::unique_ptr<QTextDocument> RoundTrip(const QTextDocument &doc, TRtfParts *parts = nullptr,
                                         TRtfParts *partsBack = nullptr) {
  auto back = Doc();
  const QByteArray rtf = WriteRtf(doc, parts);
  // EXPECT and not ASSERT, because the ASSERT macros can only return from a void function. After a
  // failed reading the caller goes on with whatever the document holds, and the RTF is printed
  // with the failure.
  EXPECT_TRUE(ReadRtf(rtf, *back, partsBack)) << rtf.toStdString();
  return back;
}

// Walks the blocks in document order, and that takes in the blocks inside table cells and the
// empty ones around a table. Comparing these lists therefore also finds a paragraph that was lost,
// added or moved into or out of a cell.
QStringList BlockTexts(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    r << b.text();
  return r;
}

// What a character looks like, in effective values (a reader may state what
// the writer left to the default).
QString CharSignature(const QTextDocument &doc, const QTextCharFormat &f) {
  // A format without families gives an empty list, and value(0) of that is an empty string, which
  // leads to the document's own family below. Further families in the list are left out of the
  // comparison.
  QString family = f.fontFamilies().toStringList().value(0);
  if (family.isEmpty())
    family = doc.defaultFont().family();
  // Qt returns 0 for a point size that was not set, so zero here means the default size and not a
  // size of its own.
  const qreal size = f.fontPointSize() > 0 ? f.fontPointSize() : doc.defaultFont().pointSizeF();
  // A format may carry a brush property whose style is NoBrush. That paints nothing, so it must
  // give the same "-" as a format without the property; asking hasProperty alone would set the two
  // apart.
  const auto color = [](const QTextCharFormat &f, QTextFormat::Property p) {
    return f.hasProperty(p) && f.brushProperty(p).style() != Qt::NoBrush ? f.brushProperty(p).color().name()
                                                                         : QString("-");
  };
  // Each arg() fills the lowest number still open, so the order of the calls has to follow the
  // numbers in the pattern. A bold run without other settings in a document from Doc() gives
  // "Arial 10 b1 i0 u0 s0 v0 fg- bg- field:". Weights from DemiBold up count as bold, since bold
  // is a plain on or off switch in RTF.
  return QString("%1 %2 b%3 i%4 u%5 s%6 v%7 fg%8 bg%9 field:%10")
      .arg(family)
      .arg(size)
      .arg(f.fontWeight() >= QFont::DemiBold)
      .arg(f.fontItalic())
      .arg(f.fontUnderline())
      .arg(f.fontStrikeOut())
      .arg(int(f.verticalAlignment()))
      .arg(color(f, QTextFormat::ForegroundBrush))
      .arg(color(f, QTextFormat::BackgroundBrush))
      .arg(f.stringProperty(rpField));
}

// The runs of each block: text with the signature of its characters, equal neighbours joined.
QStringList Runs(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // Both start empty for each block, so runs are not joined across a paragraph end even where
    // the formats are equal.
    QString last, text;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Pictures are passed over without closing the run: text before and after a picture joins
      // into one run if it looks the same. Pictures are compared through Images or PicturesInText.
      if (f.charFormat().isImageFormat())
        continue;
      const QString sig = CharSignature(doc, f.charFormat());
      // A change of signature closes the run collected so far under the signature it had.
      // Fragments that Qt keeps apart for a reason the signature does not show, such as a size
      // stated on one and left to the default on the other, stay joined.
      if (sig != last && !text.isEmpty()) {
        r << text + " | " + last;
        text.clear();
      }
      last = sig;
      text += f.text();
    }
    if (!text.isEmpty())
      r << text + " | " + last;
    // Marks the end of the paragraph, so that the same runs divided differently among paragraphs
    // give a different list. An empty paragraph leaves just this mark.
    r << "¶";
  }
  return r;
}

// Describes a paragraph format with equal meanings brought to one form: no horizontal alignment
// counts as left, and single line height as 100 percent proportional. A default format gives "a1
// l0 r0 fi0 sb0 sa0 lh100/1 tabs keep0 pb0". Of the page break policy, just the break before the
// paragraph takes part.
QString BlockSignature(const QTextBlockFormat &f) {
  QString tabs;
  for (const QTextOption::Tab &t : f.tabPositions())
    tabs += QString("%1/%2 ").arg(t.position).arg(int(t.type));
  return QString("a%1 l%2 r%3 fi%4 sb%5 sa%6 lh%7/%8 tabs%9 keep%10 pb%11")
      .arg(int(f.alignment() & Qt::AlignHorizontal_Mask) == 0 ? int(Qt::AlignLeft)
                                                              : int(f.alignment() & Qt::AlignHorizontal_Mask))
      .arg(f.leftMargin())
      .arg(f.rightMargin())
      .arg(f.textIndent())
      .arg(f.topMargin())
      .arg(f.bottomMargin())
      .arg(f.lineHeightType() == QTextBlockFormat::SingleHeight ? 100 : f.lineHeight())
      .arg(f.lineHeightType() == QTextBlockFormat::SingleHeight ? int(QTextBlockFormat::ProportionalHeight)
                                                                : f.lineHeightType())
      .arg(tabs)
      .arg(f.boolProperty(rpKeepWithNext))
      .arg(bool(f.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
}

// Puts the text in front of each signature, so a failed comparison names the paragraph, and a
// format that has moved to the neighbouring paragraph shows up as a difference.
QStringList BlockFormats(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    r << b.text() + " | " + BlockSignature(b.blockFormat());
  return r;
}

// Looks at the direct children of the root frame, so a table nested in a cell is not listed. The
// pointers belong to the document and are gone with it. Tests that use more than one table count
// on the list following the order of the text.
QList<QTextTable *> Tables(const QTextDocument &doc) {
  QList<QTextTable *> r;
  for (QTextFrame *f : doc.rootFrame()->childFrames())
    if (auto *t = qobject_cast<QTextTable *>(f))
      r << t;
  return r;
}

// Selects from the first to the last position in the cell. Where the cell holds several
// paragraphs, selectedText() joins them with U+2029, which is what the test of a text box in a
// cell compares with.
QString CellText(const QTextTableCell &cell) {
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

// Qt joins neighbouring characters of equal format into one fragment, so the same picture inserted
// twice in a row can be a single fragment of length 2. Adding the format once for each character
// keeps the count equal to the pictures in the text.
QList<QTextImageFormat> Images(const QTextDocument &doc) {
  QList<QTextImageFormat> r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        for (int n = 0; n < it.fragment().length(); ++n)
          r << it.fragment().charFormat().toImageFormat();
  return r;
}

// The picture as pixels, from the bytes the reader kept or its resource.
QImage PictureOf(const QTextDocument &doc, const QTextImageFormat &f) {
  // Results are converted to RGB32, because two QImages in different pixel formats compare as
  // unequal even where the colours agree. Bytes kept on the format come first; if there are none,
  // or they do not decode, the document's resource is tried. With neither, a null image is
  // returned, which equals none of the pictures the tests draw.
  QImage img;
  if (img.loadFromData(f.property(rpPictureBytes).toByteArray()))
    return img.convertToFormat(QImage::Format_RGB32);
  const QVariant v = doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
  // The resource may be an image, a pixmap or encoded bytes, depending on who added it, so each
  // type has its own way to pixels.
  if (v.typeId() == QMetaType::QImage)
    return v.value<QImage>().convertToFormat(QImage::Format_RGB32);
  if (v.typeId() == QMetaType::QPixmap)
    return v.value<QPixmap>().toImage().convertToFormat(QImage::Format_RGB32);
  if (v.typeId() == QMetaType::QByteArray && img.loadFromData(v.toByteArray()))
    return img.convertToFormat(QImage::Format_RGB32);
  return {};
}

} // namespace

TEST(RtfRoundTrip, KeepsTextOfEveryKind) {
  // Covers the characters that are syntax in RTF, Czech letters, signs beyond a single-byte code
  // page, and the tab, no-break space and line break that RTF has words for. U+2028 stays inside
  // its paragraph in Qt, so that text too is expected back as one block. Doubled, leading and
  // trailing spaces would suffer if a space were taken for the delimiter of a control word.
  const QString texts[] = {
      "plain",
      "a\\b{c}d",
      QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy"),
      QString::fromUtf8("€ § ° × ÷ „uvozovky“ – —"),
      QString::fromUtf8("✓ ∑ α"),
      "a\tb",
      QString("1") + QChar(0x00a0) + "000",
      QString("line") + QChar(0x2028) + "break",
      "  two  spaces  ",
  };
  for (const QString &t : texts) {
    auto doc = Doc();
    QTextCursor(doc.get()).insertText(t);
    // Comparing with a list of one entry checks the number of paragraphs too: a final \par read as
    // the start of another paragraph would add an empty second entry.
    EXPECT_EQ(BlockTexts(*RoundTrip(*doc)), QStringList{t}) << t.toStdString();
  }
}

TEST(RtfRoundTrip, KeepsParagraphsIncludingEmptyOnes) {
  // A Qt document has at least one block, so the empty document is the list with one empty text.
  // The cases with empty texts at the end tell a closing paragraph mark from a further empty
  // paragraph: {"one", ""} must not come back as {"one"} or with a third entry.
  const QStringList cases[] = {
      {"one"}, {"one", "two"}, {"one", "", "three"}, {"", "two"}, {"one", ""}, {"one", "", ""}, {""},
  };
  for (const QStringList &blocks : cases) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    for (int i = 0; i < blocks.size(); ++i) {
      // The new document already has its first block, so a block is inserted from the second text
      // on; otherwise an empty paragraph would stand in front of the case.
      if (i)
        cursor.insertBlock();
      cursor.insertText(blocks[i]);
    }
    EXPECT_EQ(BlockTexts(*RoundTrip(*doc)), blocks) << blocks.join('|').toStdString();
  }
}

// An empty paragraph keeps its alignment and the font of its mark, also as
// the whole document and as its last paragraph.
TEST(RtfRoundTrip, KeepsTheFormatsOfEmptyParagraphs) {
  const struct {
    QStringList Texts;
    Qt::Alignment Zarovnani;
  } cases[] = {
      {{""}, Qt::AlignJustify},
      {{""}, Qt::AlignHCenter},
      {{"one", ""}, Qt::AlignJustify},
      {{"", "two"}, Qt::AlignRight},
      {{"one", "", ""}, Qt::AlignJustify},
      {{"one", "", "three"}, Qt::AlignHCenter},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Texts.join('|').toStdString() + " " + std::to_string(int(c.Zarovnani)));
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    QTextBlockFormat block;
    block.setAlignment(c.Zarovnani);
    // The format of the paragraph mark differs from Doc() in both family and size, Times New Roman
    // 12 against Arial 10, so a mark that fell back on the default would be noticed.
    QTextCharFormat mark;
    mark.setFontFamilies({QStringLiteral("Times New Roman")});
    mark.setFontPointSize(12);
    for (int i = 0; i < c.Texts.size(); ++i) {
      // The first block exists already and is given its two formats in place; later blocks get
      // both on insertion. Inserting an empty text adds no characters, so for an empty paragraph
      // the block's character format is the one place that holds the font.
      if (i)
        cursor.insertBlock(block, mark);
      else {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(mark);
      }
      cursor.insertText(c.Texts[i], mark);
    }
    const auto back = RoundTrip(*doc);
    EXPECT_EQ(BlockFormats(*back), BlockFormats(*doc));
    // The marks are collected from the blocks themselves, because Runs works on fragments and an
    // empty paragraph has none.
    QStringList marks, marksBack;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
      marks << CharSignature(*doc, b.charFormat());
    for (QTextBlock b = back->begin(); b.isValid(); b = b.next())
      marksBack << CharSignature(*back, b.charFormat());
    EXPECT_EQ(marksBack, marks);
    // Compares the bytes as well, so a difference that the signatures leave out still fails here
    // if it changes what is written.
    EXPECT_EQ(WriteRtf(*back), WriteRtf(*doc));
  }
}

TEST(RtfRoundTrip, KeepsCharacterFormats) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  // Starts from an empty format for each piece, so a property set for one piece cannot carry over
  // into the next. The lambda passed in sets just what the piece is named after.
  const auto add = [&](const QString &text, const std::function<void(QTextCharFormat &)> &set) {
    QTextCharFormat f;
    set(f);
    cursor.insertText(text, f);
  };
  // This piece states nothing, so its signature rests on the default font of Doc(). The read copy
  // has to arrive at Arial 10, whether stated on the text or by default.
  add("plain ", [](QTextCharFormat &) {});
  add("bold ", [](QTextCharFormat &f) { f.setFontWeight(QFont::Bold); });
  add("italic ", [](QTextCharFormat &f) { f.setFontItalic(true); });
  add("under ", [](QTextCharFormat &f) { f.setFontUnderline(true); });
  add("strike ", [](QTextCharFormat &f) { f.setFontStrikeOut(true); });
  add("sub", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSubScript); });
  add("super ", [](QTextCharFormat &f) { f.setVerticalAlignment(QTextCharFormat::AlignSuperScript); });
  add("big ", [](QTextCharFormat &f) { f.setFontPointSize(14); });
  // RTF counts font sizes in half-points, so 10.5 points is the whole number 21 and must come back
  // exactly.
  add("half ", [](QTextCharFormat &f) { f.setFontPointSize(10.5); });
  add("times ", [](QTextCharFormat &f) { f.setFontFamilies({"Times New Roman"}); });
  add("tahoma ", [](QTextCharFormat &f) { f.setFontFamilies({"Tahoma"}); });
  add("red ", [](QTextCharFormat &f) { f.setForeground(QColor(255, 0, 0)); });
  add("marked ", [](QTextCharFormat &f) { f.setBackground(QColor(255, 255, 0)); });
  // Several properties at once, to see that writing one does not switch off another.
  add("all", [](QTextCharFormat &f) {
    f.setFontWeight(QFont::Bold);
    f.setFontItalic(true);
    f.setFontUnderline(true);
    f.setForeground(QColor(0, 0, 128));
    f.setFontPointSize(8);
  });
  const auto back = RoundTrip(*doc);
  EXPECT_EQ(Runs(*back), Runs(*doc));
}

TEST(RtfRoundTrip, KeepsParagraphFormats) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  // With first set, the format goes to the block the document starts with; otherwise a new block
  // is inserted. Each format starts empty, so nothing is inherited from the paragraph before, and
  // "last" at the end shows that the new page setting ends with its own paragraph.
  const auto add = [&](const QString &text, const std::function<void(QTextBlockFormat &)> &set, bool first = false) {
    QTextBlockFormat f;
    set(f);
    if (first)
      cursor.setBlockFormat(f);
    else
      cursor.insertBlock(f);
    cursor.insertText(text);
  };
  add(
      "default", [](QTextBlockFormat &) {}, true);
  add("right", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignRight); });
  add("centre", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignHCenter); });
  add("justified", [](QTextBlockFormat &f) { f.setAlignment(Qt::AlignJustify); });
  // A negative first-line indent inside a left margin makes a hanging indent. The left and right
  // margins differ, so exchanging them would be noticed.
  add("indents", [](QTextBlockFormat &f) {
    f.setLeftMargin(36);
    f.setRightMargin(18);
    f.setTextIndent(-18);
  });
  add("spacing", [](QTextBlockFormat &f) {
    f.setTopMargin(6);
    f.setBottomMargin(12);
  });
  add("line 150", [](QTextBlockFormat &f) { f.setLineHeight(150, QTextBlockFormat::ProportionalHeight); });
  add("line fixed", [](QTextBlockFormat &f) { f.setLineHeight(15, QTextBlockFormat::FixedHeight); });
  add("line minimum", [](QTextBlockFormat &f) { f.setLineHeight(16, QTextBlockFormat::MinimumHeight); });
  add("tabs", [](QTextBlockFormat &f) {
    f.setTabPositions({QTextOption::Tab(72, QTextOption::LeftTab), QTextOption::Tab(288, QTextOption::RightTab)});
  });
  add("keep", [](QTextBlockFormat &f) { f.setProperty(rpKeepWithNext, true); });
  add("new page", [](QTextBlockFormat &f) { f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore); });
  add("last", [](QTextBlockFormat &) {});
  const auto back = RoundTrip(*doc);
  const QStringList expected = BlockFormats(*doc), got = BlockFormats(*back);
  // The sizes must agree before the loop indexes both lists by the same number. Comparing
  // paragraph by paragraph then reports the ones that differ instead of two long lists.
  ASSERT_EQ(got.size(), expected.size()) << got.join('\n').toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_EQ(got[i], expected[i]);
}

TEST(RtfRoundTrip, KeepsTableWithMergedAndShadedCells) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  cursor.insertText("before");
  QTextTableFormat tf;
  tf.setBorder(1);
  tf.setHeaderRowCount(1);
  QTextTable *table = cursor.insertTable(3, 3, tf);
  // Joins the first two cells of the top row: from row 0, column 0, one row high and two columns
  // wide. From then on cellAt(0, 1) returns the same cell as cellAt(0, 0).
  table->mergeCells(0, 0, 1, 2);
  QTextTableCell shaded = table->cellAt(2, 1);
  // format() returns a copy, so the changed format has to be handed back with setFormat. The
  // colour and the rpCellShaded mark are set together.
  QTextTableCellFormat sf = shaded.format().toTableCellFormat();
  sf.setBackground(QColor(192, 192, 192));
  sf.setProperty(rpCellShaded, true);
  shaded.setFormat(sf);
  const QString texts[3][3] = {{"head", "", QString::fromUtf8("Cena Kč")}, {"a", "b", "c"}, {"d", "shaded", "f"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      if (!(r == 0 && c == 1))
        table->cellAt(r, c).firstCursorPosition().insertText(texts[r][c]);
  // insertTable leaves the cursor in the first cell, so without this move "after" would land in
  // the table instead of in the paragraph below it.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText("after");

  const auto back = RoundTrip(*doc);
  const QList<QTextTable *> tables = Tables(*back);
  ASSERT_EQ(tables.size(), 1);
  QTextTable *t = tables[0];
  ASSERT_EQ(t->rows(), 3);
  ASSERT_EQ(t->columns(), 3);
  EXPECT_EQ(t->cellAt(0, 0).columnSpan(), 2);
  EXPECT_EQ(t->cellAt(0, 1).column(), 0); // covered by the merged cell
  EXPECT_EQ(t->format().headerRowCount(), 1);
  // Position 0,1 is skipped because the merged cell answers for it: its text would be "head" and
  // not the empty string in the array.
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (!(r == 0 && c == 1)) {
        EXPECT_EQ(CellText(t->cellAt(r, c)), texts[r][c]) << r << "," << c;
      }
    }
  }
  const QTextTableCellFormat backShaded = t->cellAt(2, 1).format().toTableCellFormat();
  EXPECT_EQ(backShaded.background().color(), QColor(192, 192, 192));
  // An unshaded cell beside the shaded one must have no brush, so shading may not spread over its
  // row or over the table.
  EXPECT_EQ(t->cellAt(1, 1).format().background().style(), Qt::NoBrush);
  const QStringList blocks = BlockTexts(*back);
  EXPECT_EQ(blocks.first(), "before");
  EXPECT_EQ(blocks.last(), "after");
}

TEST(RtfRoundTrip, KeepsPictures) {
  auto doc = Doc();
  QImage img(16, 8, QImage::Format_RGB32);
  // Red grows with the column and green with the row, up to 15 * 16 = 240 and 7 * 32 = 224, so no
  // two pixels are alike. A picture that came back mirrored, cropped or with its rows out of place
  // would not compare equal.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x)
      img.setPixel(x, y, qRgb(x * 16, y * 32, 100));
  // The first picture exists just as a resource of the document, with no encoded bytes on its
  // format, so the writer has to encode the pixels itself. The second one brings its own PNG
  // bytes, which must be passed on unchanged.
  doc->addResource(QTextDocument::ImageResource, QUrl("resource"), img);
  QTextCursor cursor(doc.get());
  QTextImageFormat fromResource;
  fromResource.setName("resource");
  fromResource.setWidth(48);
  fromResource.setHeight(24);
  cursor.insertImage(fromResource);
  cursor.insertText(" between ");
  QImage second(5, 5, QImage::Format_RGB32);
  second.fill(QColor(10, 200, 30));
  const QByteArray pngBytes = Png(second);
  QTextImageFormat fromBytes;
  fromBytes.setName("bytes");
  fromBytes.setProperty(rpPictureBytes, pngBytes);
  fromBytes.setProperty(rpPictureKind, QString("png"));
  // The goal size is in twips, and 300 differs from what the pixels would give: 5 px at 96 dpi are
  // 5 * 15 = 75. Getting 300 back shows that the size stated on the format was used and not one
  // worked out from the image.
  fromBytes.setProperty(rpPictureGoalWidth, 300);
  fromBytes.setProperty(rpPictureGoalHeight, 300);
  doc->addResource(QTextDocument::ImageResource, QUrl("bytes"), second);
  cursor.insertImage(fromBytes);

  const auto back = RoundTrip(*doc);
  const QList<QTextImageFormat> images = Images(*back);
  ASSERT_EQ(images.size(), 2);
  // The first picture can be compared by pixels only, since its encoding is the writer's choice.
  // For the second, the bytes themselves are compared as well.
  EXPECT_EQ(PictureOf(*back, images[0]), img);
  EXPECT_EQ(images[1].property(rpPictureBytes).toByteArray(), pngBytes);
  EXPECT_EQ(PictureOf(*back, images[1]), second);
  EXPECT_EQ(images[1].intProperty(rpPictureGoalWidth), 300);
  EXPECT_EQ(images[0].intProperty(rpPictureGoalWidth), 720); // 48 px at 96 dpi
  EXPECT_EQ(images[0].intProperty(rpPictureGoalHeight), 360);
}

TEST(RtfRoundTrip, KeepsMetafileBytes) {
  const QByteArray metafile = QByteArray::fromHex("0100090000037800000002001c000000000004000000030108000500000"
                                                  "00b0200000000050000000c02e803e803");
  // The same bytes go through under both kinds, so what counts is that they are carried along
  // unchanged with their kind, not that they can be drawn.
  for (const QString kind : {"wmf", "emf"}) {
    auto doc = Doc();
    QTextImageFormat f;
    f.setName("meta");
    f.setProperty(rpPictureBytes, metafile);
    f.setProperty(rpPictureKind, kind);
    f.setProperty(rpPictureGoalWidth, 1440);
    f.setProperty(rpPictureGoalHeight, 720);
    QTextCursor(doc.get()).insertImage(f);
    const auto back = RoundTrip(*doc);
    const QList<QTextImageFormat> images = Images(*back);
    ASSERT_EQ(images.size(), 1) << kind.toStdString();
    EXPECT_EQ(images[0].property(rpPictureBytes).toByteArray(), metafile) << kind.toStdString();
    EXPECT_EQ(images[0].stringProperty(rpPictureKind), kind);
  }
}

TEST(RtfRoundTrip, KeepsHeaderFooterPageAndFields) {
  auto doc = Doc();
  // Body, header and footer are separate documents. The body is compared on its own below, so
  // header or footer text that leaked into it would show as an additional text.
  QTextCursor(doc.get()).insertText("body");
  TRtfParts parts;
  parts.Header = Doc();
  QTextCursor(parts.Header.get()).insertText(QString::fromUtf8("Znalecký posudek č. 12/2026"));
  parts.Footer = Doc();
  QTextCursor footer(parts.Footer.get());
  // A field is ordinary text with rpField naming it. CharSignature ends with that name, so the
  // comparison of Runs checks that "1" is still the page number and that "5" is still the number
  // of pages.
  QTextCharFormat page, pages;
  page.setProperty(rpField, QString("PAGE"));
  pages.setProperty(rpField, QString("NUMPAGES"));
  // The plain pieces pass an empty format on purpose: insertText without a format continues with
  // that of the text before the cursor, which would make " z " a part of the PAGE field.
  footer.insertText("Strana ", QTextCharFormat());
  footer.insertText("1", page);
  footer.insertText(" z ", QTextCharFormat());
  footer.insertText("5", pages);
  parts.HasPage = true;
  parts.Page.MarginLeft = 1134;
  parts.Page.FooterDistance = 567;

  TRtfParts back;
  const auto body = RoundTrip(*doc, &parts, &back);
  EXPECT_EQ(BlockTexts(*body), QStringList{"body"});
  // The header and footer are pointers that stay null if the reading brought none, so they are
  // asserted before they are dereferenced.
  ASSERT_TRUE(back.Header);
  ASSERT_TRUE(back.Footer);
  EXPECT_EQ(BlockTexts(*back.Header), BlockTexts(*parts.Header));
  // The text shown for a field comes back as it was written, 1 and 5; nothing is counted anew for
  // this document of one word.
  EXPECT_EQ(BlockTexts(*back.Footer), QStringList{"Strana 1 z 5"});
  EXPECT_EQ(Runs(*back.Footer), Runs(*parts.Footer));
  EXPECT_TRUE(back.HasPage);
  // Page is compared as a whole, so the values left at their defaults have to come back as well as
  // the two that were changed.
  EXPECT_EQ(back.Page, parts.Page);
}

TEST(RtfRoundTrip, SelectionReadsBackAsTheSelectedText) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  cursor.insertText("first ");
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QString::fromUtf8("žlutý"), bold);
  cursor.insertBlock();
  cursor.insertText("second", QTextCharFormat());
  cursor.setPosition(6);
  // The text has 6 + 5 characters, a paragraph end, 6 more and the final paragraph end, so
  // characterCount() is 19 and the selection runs from 6 to 15. It begins with the bold word and
  // ends after "sec", as "second" starts at 12.
  cursor.setPosition(doc->characterCount() - 4, QTextCursor::KeepAnchor);
  auto back = Doc();
  ASSERT_TRUE(ReadRtf(WriteRtfSelection(cursor), *back));
  EXPECT_EQ(BlockTexts(*back), (QStringList{QString::fromUtf8("žlutý"), "sec"}));
  // The selection starts in the middle of a paragraph, so the writer has to state the format in
  // force there and cannot count on the start of the block.
  EXPECT_EQ(back->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

// Copying cells of a table keeps the widths of the columns copied.
TEST(RtfRoundTrip, SelectedCellsKeepTheirColumnWidths) {
  // Row and column numbers start at 0 and both corners are included. The cell edges 2000, 5000 and
  // 9000 give widths of 2000, 3000 and 4000. For the last two columns the range starts at 2000,
  // which has to be taken off the edges to get "3000 4000".
  const struct {
    const char *Name;
    int FromRow, FromColumn, ToRow, ToColumn;
    QString Widths;
  } cases[] = {
      {"a row", 1, 0, 1, 2, "2000 3000 4000"},
      {"the last two columns of both rows", 0, 1, 1, 2, "3000 4000"},
      {"the first two cells of a row", 0, 0, 0, 1, "2000 3000"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    auto doc = Doc();
    ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\trowd\\trgaph108\\cellx2000\\cellx5000\\cellx9000"
                        "\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                        "\\trowd\\trgaph108\\cellx2000\\cellx5000\\cellx9000"
                        "\\pard\\intbl d\\cell e\\cell f\\cell\\row\\pard after\\par}",
                        *doc));
    QTextTable *table = Tables(*doc).front();
    QTextCursor cursor(doc.get());
    // A cursor whose anchor and position lie in different cells of one table selects whole cells
    // as a rectangle. The assertion below makes sure it is such a selection; otherwise the case
    // would be copying a stretch of text.
    cursor.setPosition(table->cellAt(c.FromRow, c.FromColumn).firstCursorPosition().position());
    cursor.setPosition(table->cellAt(c.ToRow, c.ToColumn).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    ASSERT_TRUE(cursor.hasComplexSelection());
    auto back = Doc();
    ASSERT_TRUE(ReadRtf(WriteRtfSelection(cursor), *back));
    ASSERT_EQ(Tables(*back).size(), 1);
    EXPECT_EQ(ColumnWidths(Tables(*back).front()), c.Widths);
  }
}

TEST(RtfRoundTrip, TableAtTheEndOrStartOfTheDocument) {
  // In one case the table follows a paragraph, in the other it is the first thing in the document.
  // Qt keeps a block before and after a table, so both lists hold empty texts around the cells,
  // and the reader may neither drop nor double them.
  for (const bool atStart : {false, true}) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    if (!atStart)
      cursor.insertText("before");
    QTextTable *table = cursor.insertTable(1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText("x");
    const auto back = RoundTrip(*doc);
    EXPECT_EQ(BlockTexts(*back), BlockTexts(*doc)) << atStart;
    ASSERT_EQ(Tables(*back).size(), 1);
    EXPECT_EQ(CellText(Tables(*back)[0]->cellAt(0, 0)), "x");
  }
}

TEST(RtfRoundTrip, KeepsVerticallyMergedCells) {
  auto doc = Doc();
  QTextTable *table = QTextCursor(doc.get()).insertTable(3, 2);
  // Joins rows 0 and 1 of the first column, so the merged cell reaches down beside "right" and
  // "low" is the first cell below it.
  table->mergeCells(0, 0, 2, 1);
  table->cellAt(0, 0).firstCursorPosition().insertText("tall");
  table->cellAt(2, 0).firstCursorPosition().insertText("low");
  table->cellAt(1, 1).firstCursorPosition().insertText("right");
  const auto back = RoundTrip(*doc);
  ASSERT_EQ(Tables(*back).size(), 1);
  QTextTable *t = Tables(*back)[0];
  ASSERT_EQ(t->rows(), 3);
  EXPECT_EQ(t->cellAt(0, 0).rowSpan(), 2);
  EXPECT_EQ(CellText(t->cellAt(0, 0)), "tall");
  EXPECT_EQ(CellText(t->cellAt(2, 0)), "low");
  EXPECT_EQ(CellText(t->cellAt(1, 1)), "right");
}

TEST(RtfRoundTrip, KeepsColumnWidthsPaddingAndCellBorders) {
  auto doc = Doc();
  QTextTableFormat tf;
  // The table itself has no border, so the borders found later can come just from the one cell
  // that sets them.
  tf.setBorder(0);
  tf.setCellPadding(4);
  // The middle width is not a whole number, so rounding to whole units on the way would give 55 or
  // 56 and fail. The values are compared without a tolerance further down, and RTF holds whole
  // numbers, so a new value put here must survive that conversion exactly.
  tf.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100), QTextLength(QTextLength::FixedLength, 55.6),
                                QTextLength(QTextLength::FixedLength, 200)});
  QTextTable *table = QTextCursor(doc.get()).insertTable(2, 3, tf);
  QTextTableCell cell = table->cellAt(0, 1);
  QTextTableCellFormat cf = cell.format().toTableCellFormat();
  // Top and bottom differ in width, style and colour, so exchanging the two sides or merging them
  // into one setting is noticed. Left and right are left unset for the check that they stay
  // without a border.
  cf.setTopBorder(1.6);
  cf.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
  cf.setTopBorderBrush(QColor(255, 0, 0));
  cf.setBottomBorder(0.6);
  cf.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Double);
  cf.setBottomBorderBrush(QColor(0, 0, 0));
  cf.setVerticalAlignment(QTextCharFormat::AlignMiddle);
  cell.setFormat(cf);

  const auto back = RoundTrip(*doc);
  ASSERT_EQ(Tables(*back).size(), 1);
  QTextTable *t = Tables(*back)[0];
  const QList<QTextLength> widths = t->format().columnWidthConstraints();
  ASSERT_EQ(widths.size(), 3);
  EXPECT_EQ(widths[0], QTextLength(QTextLength::FixedLength, 100));
  EXPECT_EQ(widths[1], QTextLength(QTextLength::FixedLength, 55.6));
  EXPECT_EQ(widths[2], QTextLength(QTextLength::FixedLength, 200));
  const QTextTableCellFormat b = t->cellAt(0, 1).format().toTableCellFormat();
  // The padding was set for the whole table, but it is looked for on the cell, where the reader is
  // expected to put it.
  EXPECT_EQ(b.leftPadding(), 4);
  EXPECT_EQ(b.topBorder(), 1.6);
  EXPECT_EQ(b.topBorderBrush().color(), QColor(255, 0, 0));
  EXPECT_EQ(b.bottomBorder(), 0.6);
  EXPECT_EQ(b.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
  EXPECT_EQ(b.verticalAlignment(), QTextCharFormat::AlignMiddle);
  // Sides and cells without a border stay without one.
  const auto bordered = [](const QTextTableCellFormat &f, QTextFormat::Property p) {
    return f.hasProperty(p) && f.doubleProperty(p) > 0;
  };
  EXPECT_FALSE(bordered(b, QTextFormat::TableCellLeftBorder));
  EXPECT_FALSE(bordered(b, QTextFormat::TableCellRightBorder));
  const QTextTableCellFormat plain = t->cellAt(1, 1).format().toTableCellFormat();
  for (const auto p : {QTextFormat::TableCellTopBorder, QTextFormat::TableCellLeftBorder,
                       QTextFormat::TableCellBottomBorder, QTextFormat::TableCellRightBorder})
    EXPECT_FALSE(bordered(plain, p)) << p;
}

TEST(RtfRoundTrip, WritingWhatWasReadGivesTheSameRtf) {
  // Read → write → read → write: the second writing equals the first.
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QString::fromUtf8("Ocenění "), bold);
  cursor.insertText(QString::fromUtf8("stavby ✓"), QTextCharFormat());
  QTextBlockFormat indented;
  indented.setLeftMargin(20);
  indented.setAlignment(Qt::AlignJustify);
  cursor.insertBlock(indented);
  cursor.insertText("text");
  QTextTable *table = cursor.insertTable(2, 2);
  table->mergeCells(0, 0, 1, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText("a");
  table->cellAt(1, 1).firstCursorPosition().insertText("b");
  // Footer, page field and page settings go along with the body, so they have to reach a stable
  // form too.
  TRtfParts parts;
  parts.Footer = Doc();
  QTextCharFormat page;
  page.setProperty(rpField, QString("PAGE"));
  QTextCursor(parts.Footer.get()).insertText("1", page);
  parts.HasPage = true;
  const QByteArray first = WriteRtf(*doc, &parts);
  TRtfParts parts1;
  auto once = Doc();
  ASSERT_TRUE(ReadRtf(first, *once, &parts1));
  const QByteArray second = WriteRtf(*once, &parts1);
  TRtfParts parts2;
  auto twice = Doc();
  ASSERT_TRUE(ReadRtf(second, *twice, &parts2));
  // The equality asked for is between the writings made after the first and after the second
  // reading. The very first bytes are left out of it, since reading may state outright what the
  // built document left to defaults. The text is compared with the built document itself.
  EXPECT_EQ(WriteRtf(*twice, &parts2), second);
  EXPECT_EQ(BlockTexts(*twice), BlockTexts(*doc));
}

TEST(RtfRoundTrip, ListItemsKeepTheirTextWithoutMarkers) {
  for (const auto style : {QTextListFormat::ListDisc, QTextListFormat::ListDecimal}) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    cursor.insertText("intro");
    // insertList starts a new block as the first item, so "intro" stays outside the list, and the
    // insertBlock below continues the list. The marker is drawn by Qt and is not part of the
    // block's text: a bullet or "1." found in the texts means that a marker written for older
    // readers was read as text.
    cursor.insertList(style);
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    EXPECT_EQ(BlockTexts(*RoundTrip(*doc)), (QStringList{"intro", "one", "two"})) << int(style);
  }
}

TEST(RtfRoundTrip, KeepsPageBreaksBeforeTablesAndAfterParagraphs) {
  auto doc = Doc();
  QTextCursor cursor(doc.get());
  QTextBlockFormat breakAfter;
  breakAfter.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
  cursor.setBlockFormat(breakAfter);
  cursor.insertText("first");
  // The empty format is passed so that the new paragraph does not inherit the break after from
  // "first"; plain insertBlock() would copy it.
  cursor.insertBlock(QTextBlockFormat());
  cursor.insertText("second");
  QTextTableFormat tf;
  tf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  QTextTable *table = cursor.insertTable(1, 1, tf);
  table->cellAt(0, 0).firstCursorPosition().insertText("cell");
  const auto back = RoundTrip(*doc);
  EXPECT_EQ(BlockTexts(*back), BlockTexts(*doc));
  QTextBlock second = back->begin().next();
  ASSERT_EQ(second.text(), "second");
  // Breaking after "first" reads back as breaking before "second".
  EXPECT_TRUE((back->begin().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter) ||
              (second.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
  // The break must lie between the first two paragraphs. Had it moved to the end of "second", the
  // text would still match, but the page would end one paragraph too late.
  EXPECT_FALSE(second.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter);
  ASSERT_EQ(Tables(*back).size(), 1);
  EXPECT_TRUE(Tables(*back)[0]->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// Word processors drop a \page right after a row: a break after a table is
// written on a paragraph, also where the paragraph is the empty last one.
TEST(RtfRoundTrip, KeepsPageBreaksAfterTables) {
  for (const bool tableAfter : {false, true}) {
    SCOPED_TRACE(tableAfter ? "another table follows" : "the document ends");
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    cursor.insertText("before");
    cursor.insertTable(1, 2)->cellAt(0, 0).firstCursorPosition().insertText("a");
    // Leaves the table for the paragraph below it. The second table or the formatted last
    // paragraph is put there, which makes it the place right after a row.
    cursor.movePosition(QTextCursor::End);
    QTextTableFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (tableAfter) {
      cursor.insertTable(1, 2, breakBefore)->cellAt(0, 0).firstCursorPosition().insertText("b");
    } else {
      QTextBlockFormat last;
      last.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      cursor.setBlockFormat(last);
    }
    const QByteArray rtf = WriteRtf(*doc);
    // Looks for \row followed by \page, with nothing but white space and perhaps one \pard between
    // them. The lookahead lets longer control words through: \pagebb, which puts the break on the
    // paragraph, is accepted, while a bare \page is not.
    EXPECT_FALSE(QString::fromLatin1(rtf).contains(QRegularExpression(R"(\\row\s*(\\pard\s*)?\\page(?![a-z]))")))
        << rtf.toStdString();
    const auto back = RoundTrip(*doc);
    EXPECT_EQ(BlockTexts(*back), BlockTexts(*doc));
    const QList<QTextTable *> tables = Tables(*back);
    ASSERT_EQ(tables.size(), tableAfter ? 2 : 1);
    // The break belongs to what follows the first table, so the table itself must not have
    // received it.
    EXPECT_FALSE(tables[0]->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    if (tableAfter)
      EXPECT_TRUE(tables[1]->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    else
      EXPECT_TRUE(back->lastBlock().blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
          << rtf.toStdString();
  }
}

TEST(RtfRoundTrip, GeneratedDocumentsKeepTextAndFormats) {
  // Documents built from a fixed sequence of pseudo-random edits: every
  // character class the writer escapes, in every format combination.
  const QStringList snippets = {"a",
                                "Zb ",
                                "\\",
                                "{",
                                "}",
                                QString::fromUtf8("čŘ"),
                                QString::fromUtf8("✓"),
                                "\t",
                                " ",
                                "1",
                                QString(QChar(0x00a0)),
                                QString(QChar(0x2028)),
                                QString::fromUtf8("😀"),
                                "?",
                                ";",
                                "\"",
                                QString::fromUtf8("€„“")};
  // Letters, digits and the space are among the snippets because they can run into the control
  // word before them: a "1" right after \b would read as \b1, and a space would be swallowed as
  // the delimiter. Each seed builds its own document from its own state, and the seed printed with
  // a failure tells which one it was.
  for (quint32 seed = 1; seed <= 40; ++seed) {
    quint32 state = seed * 2654435761u;
    // A small linear generator on 32 bits; the unsigned arithmetic wraps by definition. The lowest
    // 8 bits are dropped because they repeat quickly: with an odd factor and an odd addend the
    // last bit just alternates, so taking it modulo 2 would give 0, 1, 0, 1. The result is from 0
    // to n - 1, and n must not be 0. Each call moves the state on, so adding a call changes what
    // follows for that seed.
    const auto next = [&state](quint32 n) {
      state = state * 1664525u + 1013904223u;
      return (state >> 8) % n;
    };
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    for (int step = 0; step < 60; ++step) {
      const quint32 what = next(20);
      // One value in twenty starts a new paragraph, aligned left or right, with a left margin of
      // 0, 10 or 20.
      if (what == 0) {
        QTextBlockFormat bf;
        bf.setAlignment(next(2) ? Qt::AlignLeft : Qt::AlignRight);
        bf.setLeftMargin(next(3) * 10);
        cursor.insertBlock(bf);
        continue;
      }
      // Tables are kept out of the first step and out of the last ten, and are not put inside
      // another table. If one of these conditions fails, the step goes on and inserts text
      // instead.
      if (what == 1 && step > 0 && step < 50 && !cursor.currentTable()) {
        QTextTable *t = cursor.insertTable(int(next(2)) + 1, int(next(3)) + 1);
        t->cellAt(0, 0).firstCursorPosition().insertText(snippets[int(next(uint(snippets.size())))]);
        // Goes back below the table, so the following steps write into the body and not into the
        // cell.
        cursor.movePosition(QTextCursor::End);
        continue;
      }
      QTextCharFormat f;
      if (next(3) == 0)
        f.setFontWeight(QFont::Bold);
      if (next(3) == 0)
        f.setFontItalic(true);
      if (next(4) == 0)
        f.setFontUnderline(true);
      // Sizes run from 8 to 17 points, as next(10) gives 0 to 9.
      if (next(5) == 0)
        f.setFontPointSize(8 + next(10));
      if (next(5) == 0)
        f.setForeground(QColor::fromRgb(next(256), next(256), next(256)));
      if (next(6) == 0)
        f.setFontFamilies({next(2) ? "Times New Roman" : "Tahoma"});
      cursor.insertText(snippets[int(next(uint(snippets.size())))], f);
    }
    const QByteArray rtf = WriteRtf(*doc);
    // The output has to be 7-bit, with other characters written as escapes. The cast is needed
    // where char is signed: a byte from 0x80 up would be negative there and would pass the
    // comparison.
    EXPECT_TRUE(std::all_of(rtf.begin(), rtf.end(), [](char c) { return (unsigned char)c < 0x80; })) << seed;
    auto back = Doc();
    ASSERT_TRUE(ReadRtf(rtf, *back)) << seed;
    EXPECT_EQ(BlockTexts(*back), BlockTexts(*doc)) << seed << "\n" << rtf.toStdString();
    EXPECT_EQ(Runs(*back), Runs(*doc)) << seed;
    EXPECT_EQ(Tables(*back).size(), Tables(*doc).size()) << seed;
  }
}

TEST(RtfRoundTrip, KeepsTheSizeAPictureIsShownAt) {
  struct TCase {
    qreal Width, Height;
  };
  // The goal size is 1000 by 500 twips and a pixel is 15 twips, so the sizes stand for whole
  // percentages: 50 px are 750 twips or 75 percent, 20 px are 30 percent. In the last case 120 px
  // are 180 percent while 30 px high are 90, so the two directions need scales of their own.
  const TCase cases[] = {{50, 25}, {20, 10}, {120, 30}};
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextImageFormat f;
    f.setName("p");
    f.setProperty(rpPictureBytes, Png(QImage(4, 2, QImage::Format_RGB32)));
    f.setProperty(rpPictureKind, QString("png"));
    f.setProperty(rpPictureGoalWidth, 1000);
    f.setProperty(rpPictureGoalHeight, 500);
    f.setWidth(c.Width);
    f.setHeight(c.Height);
    QTextCursor(doc.get()).insertImage(f);
    // The document that was read lives until the end of this statement. That is enough, because
    // Images returns copies of the formats and no pointers into the document.
    const QList<QTextImageFormat> images = Images(*RoundTrip(*doc));
    ASSERT_EQ(images.size(), 1);
    EXPECT_DOUBLE_EQ(images[0].width(), c.Width);
    EXPECT_DOUBLE_EQ(images[0].height(), c.Height);
    // The goal width must stay at 1000 while the shown width comes from scaling it. Writing the
    // shown size as the goal would keep the look but lose the picture's own size.
    EXPECT_EQ(images[0].intProperty(rpPictureGoalWidth), 1000);
  }
}

// What the report writer produces: the report prologue of the document's
// style, formatted text in its colours, a table, a picture, header and footer.
TEST(RtfRoundTrip, ReportTextWithItsPrologueSurvivesReadWriteRead) {
  TDocumentState document;
  // The font and the colour are set before BuildRtfHeader is called, since it is handed nothing
  // but the buffer it fills.
  DocumentFontName = QStringLiteral("Times New Roman");
  DocumentFontSize = 12;
  ReportStyle.BarvaParagrafu = 0x123456;
  QByteArray rtf;
  BuildRtfHeader(rtf);
  QImage image(6, 4, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  const QByteArray png = Png(image);
  // The text is appended to what the prologue left open: the final brace here closes the
  // document's group. The bytes written as \'xx are in the Central European code page, \'e8 being
  // "č" and \'8e being "Ž". Just two digits belong to the escape, so \'8eeravice reads as
  // "Žeravice".
  rtf += "{\\header \\pard\\qc\\fs16 Posudek \\'e8. 1\\par}"
         "{\\footer \\pard\\qc\\fs16 strana {\\field{\\*\\fldinst { PAGE }}{\\fldrslt 1}} z "
         "{\\field{\\*\\fldinst { NUMPAGES }}{\\fldrslt 3}}\\par}"
         "\\pard\\qc{\\b\\fs28 Znaleck\\'fd posudek}\\par"
         "\\pard\\qj\\li284\\sb120 Rodinn\\'fd d\\'f9m {\\i\\cf2 \\'e8.p. 12}, obec \\'8eeravice\\tab 1\\~250,50 "
         "K\\'e8\\par"
         "\\trowd\\trgaph70\\trhdr\\clcbpat8\\cellx3000\\clcbpat8\\cellx6000"
         "\\pard\\intbl\\b Konstrukce\\b0\\cell\\pard\\intbl\\qr\\b Pod\\'edl\\b0\\cell\\row"
         "\\trowd\\trgaph70\\cellx3000\\cellx6000"
         "\\pard\\intbl Z\\'e1klady\\cell\\pard\\intbl\\qr 5,60\\cell\\row"
         "\\pard {\\pict\\pngblip\\picwgoal1440\\pichgoal960 " +
         png.toHex() + "}\\par}";

  auto first = Doc();
  TRtfParts firstParts;
  ASSERT_TRUE(ReadRtf(rtf, *first, &firstParts));
  TRtfParts backParts;
  auto back = RoundTrip(*first, &firstParts, &backParts);

  // The comparisons are between the first reading and the copy of it, so they show what writing
  // and reading again changes. The fixed texts at the end also tie the first reading to the
  // report's words.
  EXPECT_EQ(BlockTexts(*back), BlockTexts(*first));
  EXPECT_EQ(Runs(*back), Runs(*first));
  EXPECT_EQ(BlockFormats(*back), BlockFormats(*first));
  ASSERT_EQ(Tables(*first).size(), 1);
  ASSERT_EQ(Tables(*back).size(), 1);
  const QTextTable *a = Tables(*first)[0];
  const QTextTable *b = Tables(*back)[0];
  ASSERT_EQ(b->rows(), a->rows());
  ASSERT_EQ(b->columns(), a->columns());
  for (int r = 0; r < a->rows(); ++r)
    for (int c = 0; c < a->columns(); ++c)
      EXPECT_EQ(CellText(b->cellAt(r, c)), CellText(a->cellAt(r, c))) << r << "," << c;
  EXPECT_EQ(b->format().headerRowCount(), 1);
  const QList<QTextImageFormat> images = Images(*back);
  ASSERT_EQ(images.size(), 1);
  EXPECT_EQ(images[0].property(rpPictureBytes).toByteArray(), png);
  EXPECT_EQ(PictureOf(*back, images[0]), image);
  ASSERT_TRUE(backParts.Header && backParts.Footer);
  // Compared with a literal and not with the first reading, so a wrong decoding of \'e8 that
  // stayed the same both times would still be found.
  EXPECT_EQ(BlockTexts(*backParts.Header), QStringList{QStringLiteral("Posudek č. 1")});
  EXPECT_EQ(Runs(*backParts.Footer), Runs(*firstParts.Footer));
  EXPECT_TRUE(BlockTexts(*back).join('|').contains(QStringLiteral("obec Žeravice")));
}

// Runs that stand off the line, as "text:how": super, sub, or up/dn with the
// distance in half-points.
static QStringList ShiftedRuns(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      QString how;
      if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        how += "super";
      else if (f.verticalAlignment() == QTextCharFormat::AlignSubScript)
        how += "sub";
      const int raise = int(std::lround(f.baselineOffset() * f.fontPointSize() * 2 / 100));
      if (raise != 0)
        how += QString(raise > 0 ? "up%1" : "dn%1").arg(std::abs(raise));
      // Text on the line is left out, so the expected lists name the shifted runs alone. A run can
      // be both, as "superup3" in the cases shows.
      if (!how.isEmpty())
        r << it.fragment().text() + ":" + how;
    }
  return r;
}

// An RTF snippet as a word processor writes it: what Look sees once it is read,
// the control words that writing it gives, and that reading those back sees the same.
struct TSnippetCase {
  // Shown with a failure, so it should say which program's habit or which rule the case stands
  // for.
  const char *Name;
  // The part between the font table and the closing \par, both of which the helper adds. Font 0 is
  // Arial there; a body that ends with its own \par therefore gets one more, empty paragraph.
  QByteArray Body;
  // The result expected from the look function, both after the first reading and after writing and
  // reading back.
  QStringList Seen;
  QStringList Written; // whole control words (with their numbers) of the written RTF
};

static void ExpectKeptThroughWriting(const TSnippetCase &c, QStringList (*look)(const QTextDocument &)) {
  // An ASSERT that fails in this helper leaves just the helper, so the caller's loop goes on with
  // the next case, and the trace tells the cases apart.
  SCOPED_TRACE(c.Name);
  const QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}" + c.Body + "\\par}";
  auto doc = Doc();
  ASSERT_TRUE(ReadRtf(rtf, *doc));
  EXPECT_EQ(look(*doc), c.Seen);
  const QByteArray written = WriteRtf(*doc);
  for (const QString &words : c.Written) {
    const qsizetype at = written.indexOf(words.toLatin1());
    const char next = at >= 0 && at + words.size() < written.size() ? written[at + words.size()] : ' ';
    EXPECT_TRUE(at >= 0 && !std::isalnum(static_cast<unsigned char>(next)))
        << words.toStdString() << " in " << written.toStdString();
  }
  const auto back = RoundTrip(*doc);
  EXPECT_EQ(look(*back), c.Seen) << written.toStdString();
  // Look sees one aspect, so the runs are compared as well, to notice a font, size or colour that
  // got lost beside it.
  EXPECT_EQ(Runs(*back), Runs(*doc));
}

TEST(RtfRoundTrip, KeepsRaisedAndLoweredTextAsWordProcessorsWriteIt) {
  const TSnippetCase cases[] = {
      {"superscript and subscript", "\\f0\\fs22 m{\\super 2} H{\\sub 2}O", {"2:super", "2:sub"}, {"\\super", "\\sub"}},
      {"raised and lowered with the proportion as an ignorable group",
       "{\\f0\\fs22 m}{\\f0\\fs22{\\*\\updnprop5800}\\up9 2}{\\f0\\fs22  H}{\\f0\\fs22{\\*\\updnprop5800}\\dn9 "
       "2}{\\f0\\fs22 "
       "O}",
       {"2:up9", "2:dn9"},
       {"\\up9", "\\dn9"}},
      {"zero ends the shift, a bare word shifts by 3 points",
       "\\f0\\fs24 a\\up4 b\\up0 c\\dn5 d\\dn0 e{\\up f}g",
       {"b:up4", "d:dn5", "f:up6"},
       {"\\up4", "\\dn5", "\\up6"}},
      {"plain ends every shift", "\\f0\\fs24 \\super\\up3 x\\plain y", {"x:superup3"}, {"\\super", "\\up3"}},
  };
  for (const TSnippetCase &c : cases)
    ExpectKeptThroughWriting(c, ShiftedRuns);
}

// The padding Qt lays each cell of the first table out with, "top left bottom right" in twips.
static QStringList CellPaddings(const QTextDocument &doc) {
  QStringList r;
  const QList<QTextTable *> tables = Tables(doc);
  if (tables.isEmpty())
    return r;
  const QTextTable *t = tables.front();
  for (int row = 0; row < t->rows(); ++row)
    for (int col = 0; col < t->columns(); ++col) {
      const QTextTableCellFormat f = t->cellAt(row, col).format().toTableCellFormat();
      QStringList sides;
      // A padding set on the cell wins over the table's common cell padding, side by side. So a
      // cell with just its top set gives that value for the top and the table's for the other
      // three sides.
      for (const auto p : {QTextFormat::TableCellTopPadding, QTextFormat::TableCellLeftPadding,
                           QTextFormat::TableCellBottomPadding, QTextFormat::TableCellRightPadding})
        sides << QString::number(TextUnitsToTwips(f.hasProperty(p) ? f.doubleProperty(p) : t->format().cellPadding()));
      r << sides.join(' ');
    }
  return r;
}

TEST(RtfRoundTrip, KeepsCellPaddingAsWordProcessorsWriteIt) {
  const QByteArray cells = "\\pard\\intbl a\\cell b\\cell\\row\\pard";
  // The letters for top and left are exchanged in a cell's own padding: \clpadl72 with \clpadt144
  // is expected as 72 on top and 144 on the left, and is written the same way round. The right
  // side, which that cell does not state, comes from the row's 108. Unit 3 means twips and unit 0
  // means that the value does not count, so \trpaddl300 with \trpaddfl0 leaves the 100 of
  // \trgaph100.
  const TSnippetCase cases[] = {
      {"row padding on every side with its units",
       "\\trowd\\trql\\trleft0\\trpaddft3\\trpaddt55\\trpaddfl3\\trpaddl55\\trpaddfb3\\trpaddb55\\trpaddfr3\\trpaddr55"
       "\\cellx4819\\cellx9638" +
           cells,
       {"55 55 55 55", "55 55 55 55"},
       {"\\trpaddt55\\trpaddft3", "\\trpaddb55\\trpaddfb3"}},
      {"a cell's own padding, top written as \\clpadl and left as \\clpadt",
       "\\trowd\\trgaph108\\trleft-108\\trpaddl108\\trpaddr108\\trpaddfl3\\trpaddfr3\\clvertalt\\cellx4428"
       "\\clpadl72\\clpadfl3\\clpadt144\\clpadft3\\clpadb36\\clpadfb3\\cellx8856" +
           cells,
       {"0 108 0 108", "72 144 36 108"},
       {"\\clpadl72\\clpadfl3", "\\clpadt144\\clpadft3", "\\clpadb36\\clpadfb3"}},
      {"a side whose unit is none keeps the gap",
       "\\trowd\\trgaph100\\trpaddl300\\trpaddfl0\\cellx4000\\cellx8000" + cells,
       {"0 100 0 100", "0 100 0 100"},
       {}},
  };
  for (const TSnippetCase &c : cases)
    ExpectKeptThroughWriting(c, CellPaddings);
}

TEST(RtfRoundTrip, RaisedTextIsPaintedAboveTheLineAndLoweredTextBelowIt) {
  auto doc = Doc();
  ASSERT_TRUE(
      ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs40 m{\\up12 2}m{\\dn12 2}\\par}", *doc));
  // Without the margin the text starts at the left edge of the image, so the positions from
  // cursorToX can be used directly as pixel columns.
  doc->setDocumentMargin(0);
  QImage image(400, 100, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read. Drawing also lays the document
    // out, which is why the text line is asked for after it.
    QPainter painter(&image);
    doc->drawContents(&painter);
  }
  const QTextLine line = doc->begin().layout()->lineAt(0);
  // The lowest inked row under each of the four characters.
  std::vector<int> bottoms;
  // Scans the columns between the cursor positions before and after each character and keeps the
  // largest y with a dark pixel. As y grows downwards, that is the lowest ink; -1 is left where
  // there is none.
  for (int ch = 0; ch < 4; ++ch) {
    int bottom = -1;
    for (int x = int(line.cursorToX(ch)); x < int(line.cursorToX(ch + 1)); ++x)
      for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128)
          bottom = std::max(bottom, y);
    bottoms.push_back(bottom);
  }
  ASSERT_GE(bottoms[0], 0);
  // The characters are m, raised 2, m, lowered 2. Higher on the page means a smaller y, so the
  // raised figure must end more than 3 pixels above its m and the lowered one more than 3 below.
  // Both m must end on the same row, so a shift may not move the text around it.
  EXPECT_LT(bottoms[1], bottoms[0] - 3);
  EXPECT_GT(bottoms[3], bottoms[2] + 3);
  EXPECT_EQ(bottoms[0], bottoms[2]);
}

// Each paragraph's text with its pictures as "[kind width x height in twips, first bytes' digest]".
static QStringList PicturesInText(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    // Pictures are put into the text at the place where they stand, so "a[png ...]b" checks order
    // and position together with kind, size and bytes.
    QString text;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      if (!f.isImageFormat()) {
        text += it.fragment().text();
        continue;
      }
      const QTextImageFormat image = f.toImageFormat();
      // A digest of the bytes keeps the expected strings short, while changed bytes still show.
      const QByteArray digest =
          QCryptographicHash::hash(image.property(rpPictureBytes).toByteArray(), QCryptographicHash::Sha1).toHex();
      // As in Images, one fragment may stand for several equal pictures in a row.
      for (int n = 0; n < it.fragment().length(); ++n)
        text += QString("[%1 %2x%3 %4]")
                    .arg(image.stringProperty(rpPictureKind))
                    .arg(TextUnitsToTwips(image.width()))
                    .arg(TextUnitsToTwips(image.height()))
                    .arg(QString::fromLatin1(digest.left(8)));
    }
    r << text;
  }
  return r;
}

// Must shorten the digest in the same way as PicturesInText, to its first 8 hex digits, or the
// expected strings would not match.
static QString Digest(const QByteArray &bytes) {
  return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(8));
}

TEST(RtfRoundTrip, KeepsPicturesOfShapesAsWordProcessorsWriteThem) {
  // Two pictures of different content, so that the case with a group can tell which one came
  // first.
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  QImage blue(2, 2, QImage::Format_RGB32);
  blue.fill(Qt::blue);
  const QByteArray png = Png(red), other = Png(blue);
  const QByteArray hex = png.toHex(), otherHex = other.toHex();
  const QByteArray emf = QByteArray::fromHex("0100000064000000ffee00");
  // A shape's position and wrapping as Word writes them; none of it is kept.
  const QByteArray placing =
      "\\shpfhdr0\\shpbxcolumn\\shpbxignore\\shpbypara\\shpbyignore\\shpwr2\\shpwrk0"
      "\\shpfblwtxt0\\shpz0\\shplid1026{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fFlipH}{\\sv 0}}";
  // The drawn result that goes with a shape holds the picture once more as a metafile. A reader
  // that took both would bring two pictures where one is expected.
  const QByteArray wordFallback = "{\\shprslt\\par\\pard\\ql\\li0\\ri0\\widctlpar {\\pict\\picscalex100\\picscaley100"
                                  "\\picw3528\\pich2646\\picwgoal2000\\pichgoal1500\\wmetafile8 0100090000}\\par}";
  const QString shown = "[png 2000x1500 " + Digest(png) + "]";
  // Sizes are in twips. LibreOffice's picture has a goal of 60 by 45 at 3333 percent: 60 * 33.33
  // is about 2000 and 45 * 33.33 about 1500. Without a goal the shape's edges decide: 3000 - 1000
  // = 2000 wide and 1000 - (-500) = 1500 high. If the shape lacks an edge, the pixels count: 4 *
  // 15 = 60 and 3 * 15 = 45. A picture in a group keeps its own 600 by 600, though its shape is
  // larger. The text of a box splits the paragraph of its anchor into "a" and "b".
  const TSnippetCase cases[] = {
      {"Word: an inline picture and its metafile for older readers",
       "a{\\*\\shppict{\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLayoutInCell}{\\sv "
       "1}}}"
       "\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0\\picw3528\\pich2646"
       "\\picwgoal2000\\pichgoal1500\\pngblip\\bliptag-1234567{\\*\\blipuid 00ab00cd00ef}" +
           hex +
           "}}{\\nonshppict{\\pict\\picscalex100\\picscaley100\\picw3528\\pich2646\\picwgoal2000\\pichgoal1500"
           "\\wmetafile8\\bliptag-1234567 0100090000}}b",
       {"a" + shown + "b"},
       {"\\pngblip", "\\picwgoal2000", "\\pichgoal1500"}},
      {"Word: a floating picture, its picture property and its drawn result",
       "a{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2000\\shpbottom1500" + placing +
           "{\\sp{\\sn pib}{\\sv {\\pict\\picscalex100\\picscaley100\\piccropl0\\piccropr0\\piccropt0\\piccropb0"
           "\\picw3528\\pich2646\\picwgoal2000\\pichgoal1500\\pngblip\\bliptag1234567{\\*\\blipuid 00ab00cd}" +
           hex + "}}}{\\sp{\\sn pibName}{\\sv C:\\\\obr.png}}{\\sp{\\sn fLine}{\\sv 0}}}" + wordFallback + "}b",
       {"a" + shown + "b"},
       {"\\pngblip", "\\picwgoal2000", "\\pichgoal1500"}},
      {"LibreOffice: an anchored picture scaled to its frame",
       "a{\\shp{\\*\\shpinst\\shpwr3\\shpbypara\\shpbyignore\\shptop0\\shpbottom1500\\shpbxcolumn\\shpbxignore"
       "\\shpleft0\\shpright2000{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn wzDescription}{\\sv }}{\\sp{\\sn wzName}"
       "{\\sv }}{\\sp{\\sn pib}{\\sv {\\pict\\picscalex3333\\picscaley3333\\piccropl0\\piccropr0\\piccropt0"
       "\\piccropb0\\picw4\\pich3\\picwgoal60\\pichgoal45\\pngblip\n" +
           hex + "}}}}}b",
       {"a" + shown + "b"},
       {"\\picwgoal60", "\\picscalex3333"}},
      {"a picture without a size of its own has the shape's",
       "{\\shp{\\*\\shpinst\\shpleft1000\\shptop-500\\shpright3000\\shpbottom1000{\\sp{\\sn pib}{\\sv {\\pict"
       "\\pngblip\\picw4\\pich3 " +
           hex + "}}}}}",
       {shown},
       {"\\picwgoal2000", "\\pichgoal1500"}},
      {"a shape without a height leaves the picture its own size",
       "{\\shp{\\*\\shpinst\\shpleft0\\shpright2000{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw4\\pich3 " + hex +
           "}}}}}",
       {"[png 60x45 " + Digest(png) + "]"},
       {"\\picwgoal60", "\\pichgoal45"}},
      {"a metafile in a shape keeps its bytes",
       "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1440\\shpbottom720{\\sp{\\sn pib}{\\sv {\\pict\\emfblip "
       "\\picwgoal1440\\pichgoal720 " +
           emf.toHex() + "}}}}}",
       {"[emf 1440x720 " + Digest(emf) + "]"},
       {"\\emfblip", "\\picwgoal1440"}},
      {"a group of two pictures brings both, in order",
       "{\\shpgrp{\\*\\shpinst\\shpleft0\\shptop0\\shpright4000\\shpbottom1500{\\sp{\\sn groupRight}{\\sv 4000}}"
       "{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2000\\shpbottom1500{\\sp{\\sn pib}{\\sv {\\pict\\pngblip"
       "\\picwgoal2000\\pichgoal1500 " +
           hex +
           "}}}}}{\\shp{\\*\\shpinst\\shpleft2000\\shptop0\\shpright4000\\shpbottom1500{\\sp{\\sn pib}{\\sv {\\pict"
           "\\pngblip\\picwgoal600\\pichgoal600 " +
           otherHex + "}}}}}}{\\shprslt{\\pict\\pngblip " + hex + "}}}",
       {shown + "[png 600x600 " + Digest(other) + "]"},
       {"\\picwgoal600"}},
      {"Word: a text box keeps its text as paragraphs at its anchor",
       "a{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright3000\\shpbottom1000" + placing +
           "{\\sp{\\sn lTxid}{\\sv 65536}}{\\shptxt \\ltrpar\\pard\\plain\\ltrpar\\ql\\li0\\ri0\\widctlpar\\f0\\fs22 "
           "{\\b box} text\\par }}{\\shprslt{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8193\\dptxbx{\\dptxbxtext\\pard "
           "box text\\par}\\dpx0\\dpy0\\dpxsize3000\\dpysize1000}}}b",
       {"a", "box text", "b"},
       {"\\b"}},
      {"LibreOffice: a text frame",
       "a{\\shp{\\*\\shpinst\\shpwr2\\shpwrk0\\shpbypara\\shpbyignore\\shptop0\\shpbottom1000\\shpbxcolumn"
       "\\shpbxignore\\shpleft0\\shpright3000\\shpz2{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn fLine}{\\sv 0}}"
       "{\\shptxt\\s20\\ql{\\loch\\f0\\loch box text}\n\\par \\pard}}}b",
       {"a", "box text", "b"},
       {}},
      {"a line brings nothing",
       "a{\\shp{\\*\\shpinst\\shpleft0\\shptop200\\shpright3000\\shpbottom200{\\sp{\\sn shapeType}{\\sv 20}}"
       "{\\sp{\\sn fLine}{\\sv 1}}}{\\shprslt{\\*\\do\\dobxcolumn\\dobypara\\dodhgt8194\\dpline\\dpptx0\\dppty0"
       "\\dpptx3000\\dppty0\\dpx0\\dpy200\\dpxsize3000\\dpysize0\\dplinew15}}}b",
       {"ab"},
       {}},
  };
  for (const TSnippetCase &c : cases) {
    ExpectKeptThroughWriting(c, PicturesInText);
    // Written as inline pictures: one for each picture read, no shapes.
    auto doc = Doc();
    // The helper keeps its document to itself, so the body is read once more here. Looking for
    // \shp also rules out \shppict and \shprslt, and counting the picture groups rules out a
    // second copy for older readers.
    ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}" + c.Body + "\\par}", *doc);
    const QByteArray written = WriteRtf(*doc);
    EXPECT_EQ(written.count("{\\pict"), Images(*doc).size()) << c.Name;
    EXPECT_FALSE(written.contains("\\shp")) << c.Name;
  }
}

// A text box in a table cell keeps its text in that cell.
TEST(RtfRoundTrip, TextBoxInATableCellStaysInTheCell) {
  auto doc = Doc();
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\trowd\\cellx2000\\cellx4000"
                      "\\pard\\intbl a{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright1000\\shpbottom500"
                      "{\\shptxt\\pard\\plain box\\par}}}b\\cell c\\cell\\row\\pard after\\par}",
                      *doc));
  const QList<QTextTable *> tables = Tables(*doc);
  ASSERT_EQ(tables.size(), 1);
  ASSERT_EQ(tables[0]->rows(), 1);
  ASSERT_EQ(tables[0]->columns(), 2);
  // The box brings its own paragraph, so the cell's text is split at the anchor into three: "a",
  // "box" and "b". The second cell and the single row show that the box ended neither the cell nor
  // the row.
  EXPECT_EQ(CellText(tables[0]->cellAt(0, 0)),
            QString("a") + QChar::ParagraphSeparator + "box" + QChar::ParagraphSeparator + "b");
  EXPECT_EQ(CellText(tables[0]->cellAt(0, 1)), "c");
  const auto back = RoundTrip(*doc);
  ASSERT_EQ(Tables(*back).size(), 1);
  EXPECT_EQ(CellText(Tables(*back)[0]->cellAt(0, 0)), CellText(tables[0]->cellAt(0, 0)));
  EXPECT_EQ(BlockTexts(*back), BlockTexts(*doc));
}

// Each paragraph as "space after in twips:" and its runs as "text=size".
static QStringList SizesAndSpacing(const QTextDocument &doc) {
  QStringList r;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QString line = QString("sa%1:").arg(TextUnitsToTwips(b.blockFormat().bottomMargin()));
    // Adds an entry for each fragment, so runs of equal size that differ otherwise stay apart, as
    // "c=11 d=11 e=11" around a bold d. A size that the reader left unset would appear as 0, so
    // these cases ask for it to be stated on the text.
    for (auto it = b.begin(); !it.atEnd(); ++it)
      line += QString(" %1=%2").arg(it.fragment().text()).arg(it.fragment().charFormat().fontPointSize());
    r << line;
  }
  return r;
}

TEST(RtfRoundTrip, KeepsTheDocumentsDefaultFormatsAsWordProcessorsWriteThem) {
  // \fs counts half-points: \fs22 is 11 points, and where nothing is stated the size is 12. The
  // first body ends with \par and the helper adds another, hence the second, empty "sa0:". In
  // Word's case heading 1 sets its own 16 points and no space after, while the style Plain and the
  // paragraph without a style show 160 and 11. In the last case b takes the new default at once,
  // so b and c form one run of 20 points.
  const TSnippetCase cases[] = {
      {"LibreOffice: text without a size has the default one",
       "{\\*\\defchp\\fs22\\loch\\af31506}\\pard a\\par",
       {"sa0: a=11", "sa0:"},
       {"\\fs22"}},
      {"\\plain goes back to the defaults, not to 12 points",
       "{\\*\\defchp\\fs22}\\pard\\plain a{\\fs30 b\\plain c}\\b d\\plain e",
       {"sa0: a=11 b=15 c=11 d=11 e=11"},
       {"\\fs30"}},
      {"Word: defaults of characters and paragraphs before the style sheet",
       "{\\*\\defchp \\f0\\fs22\\lang1029\\langfe1033\\langfenp1033 }{\\*\\defpap \\ql \\li0\\ri0\\sa160\\sl259"
       "\\slmult1\\widctlpar\\wrapdefault\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 }"
       "{\\stylesheet{\\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\f0\\fs22\\snext0 Normal;}"
       "{\\s1\\ql\\sb240\\sa0\\keepn\\f0\\fs32\\sbasedon0\\snext0 heading 1;}{\\s2\\sbasedon0\\snext2 Plain;}}"
       "\\pard\\plain\\s1 H\\par\\pard\\plain\\s2 N\\par\\pard\\plain x\\par\\pard\\plain\\sa0 y",
       {"sa0: H=16", "sa160: N=11", "sa160: x=11", "sa0: y=11"},
       {"\\sa160", "\\fs32"}},
      {"a text box's text starts from the defaults, not from its anchor's format",
       "{\\*\\defchp\\fs22}{\\*\\defpap\\sa100}\\pard\\sa0{\\fs40 a{\\shp{\\*\\shpinst{\\shptxt box\\par}}}b}",
       {"sa0: a=20", "sa100: box=11", "sa0: b=20"},
       {"\\sa100"}},
      {"defaults in the style sheet are no style's words",
       "{\\stylesheet{\\*\\defchp\\fs60}{\\s1\\fs28 A;}}\\pard\\plain\\s1 x\\par\\pard\\plain\\s0 y",
       {"sa0: x=14", "sa0: y=12"},
       {"\\fs28"}},
      {"defaults given after text hold from there on", "a{\\*\\defchp\\fs40}b\\plain c", {"sa0: a=12 bc=20"}, {}},
  };
  for (const TSnippetCase &c : cases)
    ExpectKeptThroughWriting(c, SizesAndSpacing);
}

// Each paragraph's text and, for a list item, its list: style, level, the
// number of its first item, the marker Qt shows, which list of the document
// it is (in order of first items) and where its text starts, in twips.
static QStringList ListItems(const QTextDocument &doc) {
  // Indexed by the negated list style of Qt, whose built-in styles run from -1 for the disc to -8
  // for upper-case Roman. The order of the names has to follow that.
  static const char *const kStyles[] = {"none",  "disc",  "circle", "square", "decimal",
                                        "alpha", "ALPHA", "roman",  "ROMAN"};
  QStringList r;
  QList<const QTextList *> lists;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    const QTextList *list = b.textList();
    if (!list) {
      r << b.text();
      continue;
    }
    // Lists are told apart by their object and numbered by first appearance. Two lists that look
    // alike get different numbers, and a list that goes on after another paragraph keeps its own.
    if (!lists.contains(list))
      lists << list;
    const QTextListFormat f = list->format();
    const int style = -int(f.style());
    const bool bullet = style >= 1 && style <= 3;
    const QTextBlockFormat bf = b.blockFormat();
    // Qt indents level 0 by one step, so the level is the indent less 1. Left margin and indents
    // are added up, so it does not matter how a reader divides the distance between them. The
    // marker is what Qt counts, from 1 on: a list starting at 3 shows "from3" together with "(1)".
    // For bullets the marker is left empty.
    r << QString("%1: %2 L%3 from%4 '%5' #%6 at%7/%8")
             .arg(b.text())
             .arg(style >= 0 && style <= 8 ? kStyles[style] : "?")
             .arg(f.indent() - 1)
             .arg(f.hasProperty(rpListStart) ? f.intProperty(rpListStart) : 1)
             .arg(bullet ? QString() : list->itemText(b))
             .arg(lists.indexOf(list) + 1)
             .arg(TextUnitsToTwips(bf.leftMargin() + (bf.indent() + f.indent()) * doc.indentWidth()))
             .arg(TextUnitsToTwips(bf.textIndent()));
  }
  return r;
}

TEST(RtfRoundTrip, KeepsListsAsWordProcessorsWriteThem) {
  // Word: a list table with a bullet level (Symbol's private-use bullet) and a
  // lettered level; the marker for older readers comes before the paragraph.
  const QByteArray wordTable =
      "{\\*\\listtable{\\list\\listtemplateid-1028\\listhybrid{\\listlevel\\levelnfc23\\levelnfcn23\\leveljc0"
      "\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0{\\leveltext\\leveltemplateid67698689"
      "\\'01\\u-3913 ?;}{\\levelnumbers;}\\f3\\fbias0 \\fi-360\\li720\\jclisttab\\tx720\\lin720 }{\\listlevel"
      "\\levelnfc4\\levelnfcn4\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1\\levelspace0\\levelindent0"
      "{\\leveltext\\leveltemplateid67698713\\'02\\'01);}{\\levelnumbers\\'01;}\\fi-360\\li1440\\jclisttab\\tx1440"
      "\\lin1440 }{\\listname ;}\\listid1}{\\list\\listtemplateid7\\listsimple{\\listlevel\\levelnfc0\\levelnfcn0"
      "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360"
      "\\li360\\jclisttab\\tx360\\lin360 }{\\listname ;}\\listid2}}{\\*\\listoverridetable{\\listoverride\\listid1"
      "\\listoverridecount0\\ls1}{\\listoverride\\listid2\\listoverridecount0\\ls2}}";
  const QByteArray wordItem = "{\\listtext\\pard\\plain\\f3\\fs24 \\'b7\\tab}\\pard\\plain \\ltrpar\\ql \\fi-360\\li720"
                              "\\ri0\\widctlpar\\jclisttab\\tx720\\ls1\\adjustright\\rin0\\lin720\\itap0 \\fs24 ";
  // LibreOffice: the list's words in the paragraph, the marker group after them.
  const QByteArray libreTable =
      "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelstartat3\\levelnfc0\\leveljc0\\levelfollow0"
      "{\\leveltext \\'03(\\'00);}{\\levelnumbers \\'02;}\\fi-360\\li720}{\\listlevel\\levelstartat1\\levelnfc23"
      "\\leveljc0\\levelfollow0{\\leveltext \\'01\\u9642 ?;}{\\levelnumbers;}\\fi-360\\li1440}\\listid1}}"
      "{\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}";
  // A paragraph in a cell whose marker text is "1." in both cells. The second one is still
  // expected as "2.", because the number comes from the list and not from the written marker.
  const QByteArray cell = "\\pard\\plain\\intbl\\ls2\\li360\\fi-360{\\listtext\\pard\\plain 1.\\tab}";
  // In the first case the bullets stay one list, but the letters start again at "a)" after
  // returning to the upper level, so "znovu" is in a third list, written as \ls3. The written
  // marker does count from the start number: second in a list from 3, it is "(4)", while Qt shows
  // "(2)". The hanging \fi-360 makes room for the marker and reads as a text indent of 0. A marker
  // is dropped when its list is known; \ls7 has no definition, so "2)" and its tab stay as text.
  const TSnippetCase cases[] = {
      {"Word's bullets with a lettered level under them",
       wordTable + wordItem +
           "bod\\par{\\listtext\\pard\\plain\\fs24 a)\\tab}\\pard\\plain\\fi-360\\li1440\\ls1\\ilvl1"
           "\\lin1440 pod\\par" +
           wordItem +
           "druh\\par{\\listtext\\pard\\plain\\fs24 a)\\tab}\\pard\\plain\\fi-360\\li1440\\ls1\\ilvl1"
           "\\lin1440 znovu",
       {"bod: disc L0 from1 '' #1 at720/0", "pod: alpha L1 from1 'a)' #2 at1440/0", "druh: disc L0 from1 '' #1 at720/0",
        "znovu: alpha L1 from1 'a)' #3 at1440/0"},
       {"\\ls1\\ilvl0", "\\ls2\\ilvl1", "\\ls3\\ilvl1", "{\\leveltext\\'02\\'01);}", "\\levelnfc4"}},
      {"numbering of one list goes on past other paragraphs",
       wordTable +
           "\\pard\\ls2\\fi-360\\li360{\\listtext 1.\\tab}one\\par\\pard\\ls2\\fi-360\\li360{\\listtext 2.\\tab}two"
           "\\par\\pard between\\par\\pard\\ls2\\fi-360\\li360{\\listtext 3.\\tab}three",
       {"one: decimal L0 from1 '1.' #1 at360/0", "two: decimal L0 from1 '2.' #1 at360/0", "between",
        "three: decimal L0 from1 '3.' #1 at360/0"},
       {"{\\listtext\\plain\\f0\\fs24 3.\\tab}", "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"}},
      {"LibreOffice's numbers in brackets from 3, square bullets under them",
       libreTable + "\\pard\\plain\\s0\\ls1\\ilvl0\\li720\\ri0\\lin720\\rin0\\fi-360{\\listtext\\pard\\plain (3)\\tab}"
                    "jedna\\par\\pard\\plain\\s0\\ls1\\ilvl1\\li1440\\fi-360{\\listtext\\pard\\plain \\u9642 ?\\tab}"
                    "pod\\par\\pard\\plain\\s0\\ls1\\ilvl0\\li720\\fi-360{\\listtext\\pard\\plain (4)\\tab}dva",
       {"jedna: decimal L0 from3 '(1)' #1 at720/0", "pod: square L1 from1 '' #2 at1440/0",
        "dva: decimal L0 from3 '(2)' #1 at720/0"},
       {"\\levelstartat3", "{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}",
        "{\\listtext\\plain\\f0\\fs24 (4)\\tab}"}},
      {"a level without its own indent takes its definition's",
       libreTable + "\\pard\\ls1\\ilvl1{\\listtext x\\tab}pod",
       {"pod: square L1 from1 '' #1 at1440/0"},
       {"\\li1440\\fi-360\\ls1\\ilvl1"}},
      {"Word 95's paragraph numbering: bullets, then numbers",
       "{\\pntext\\f1\\'b7\\tab}\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li720 a\\par"
       "{\\pntext\\f1\\'b7\\tab}\\pard{\\*\\pn\\pnlvlblt\\pnf1\\pnindent360{\\pntxtb\\'b7}}\\fi-360\\li720 b\\par"
       "{\\pntext 1.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}\\fi-360\\li720 c\\par"
       "{\\pntext 2.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1\\pnindent360{\\pntxta .}}\\fi-360\\li720 d\\par"
       "\\pard between\\par"
       "{\\pntext (i)\\tab}\\pard{\\*\\pn\\pnlvlbody\\pnlcrm\\pnindent360{\\pntxtb (}{\\pntxta )}}e",
       {"a: disc L0 from1 '' #1 at720/0", "b: disc L0 from1 '' #1 at720/0", "c: decimal L0 from1 '1.' #2 at720/0",
        "d: decimal L0 from1 '2.' #2 at720/0", "between", "e: roman L0 from1 '(i)' #3 at360/0"},
       {"\\ls2\\ilvl0", "\\levelnfc2\\levelnfcn2", "{\\leveltext\\'03(\\'00);}"}},
      {"a list in table cells",
       wordTable + "\\trowd\\cellx4000\\cellx8000" + cell + "a\\cell" + cell + "b\\cell\\row\\pard after",
       {"", "a: decimal L0 from1 '1.' #1 at360/0", "b: decimal L0 from1 '2.' #1 at360/0", "after"},
       {"\\intbl\\li360\\fi-360\\ls1\\ilvl0"}},
      {"markers of lists nobody defined stay text",
       "{\\pntext 1.\\tab}\\pard one\\par{\\listtext\\pard\\plain 2)\\tab}\\pard\\ls7\\ilvl0 two\\par"
       "\\pard{\\*\\pntext 3.\\tab}three",
       {"1.\tone", "2)\ttwo", "3.\tthree"},
       {}},
      {"a level without numbers is a plain paragraph",
       "{\\*\\listtable{\\list{\\listlevel\\levelnfc255{\\leveltext\\'00;}}\\listid9}}"
       "{\\*\\listoverridetable{\\listoverride\\listid9\\ls4}}\\pard\\ls4\\li720 {\\listtext\\tab}plain",
       {"plain"},
       {}},
  };
  for (const TSnippetCase &c : cases)
    ExpectKeptThroughWriting(c, ListItems);
}

TEST(RtfRoundTrip, KeepsEveryListStyleLevelStartAndMarker) {
  struct TCase {
    QTextListFormat::Style Style;
    int Indent;
    QString Prefix, Suffix;
    int Start;
  };
  // Indent 1 is the outermost level, so the cases reach the fourth one. The last case has a prefix
  // outside ASCII, which the marker's definition in RTF must carry as an escape and still count as
  // one character.
  const TCase cases[] = {
      {QTextListFormat::ListDisc, 1, "", "", 1},
      {QTextListFormat::ListCircle, 2, "", "", 1},
      {QTextListFormat::ListSquare, 3, "", "", 1},
      {QTextListFormat::ListDecimal, 1, "", ")", 1},
      {QTextListFormat::ListLowerAlpha, 2, "(", ")", 1},
      {QTextListFormat::ListUpperAlpha, 1, "", ".", 5},
      {QTextListFormat::ListLowerRoman, 4, "", "", 1},
      {QTextListFormat::ListUpperRoman, 1, QString::fromUtf8("č"), "/", 2},
  };
  for (const TCase &c : cases) {
    auto doc = Doc();
    QTextCursor cursor(doc.get());
    cursor.insertText("intro");
    QTextListFormat lf;
    lf.setStyle(c.Style);
    lf.setIndent(c.Indent);
    // Empty affixes are left unset instead of being set to empty. Qt then ends a number with its
    // usual full stop, so the Roman case without affixes shows "i." and tests that default.
    if (!c.Prefix.isEmpty())
      lf.setNumberPrefix(c.Prefix);
    if (!c.Suffix.isEmpty())
      lf.setNumberSuffix(c.Suffix);
    // A start of 1 is what ListItems assumes when the property is missing, so it is stated for
    // other values alone.
    if (c.Start != 1)
      lf.setProperty(rpListStart, c.Start);
    cursor.insertList(lf);
    cursor.insertText("one");
    cursor.insertBlock();
    cursor.insertText("two");
    // A second list of the same look stays a list of its own.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("between");
    cursor.insertList(lf);
    cursor.insertText("three");
    const auto back = RoundTrip(*doc);
    EXPECT_EQ(ListItems(*back), ListItems(*doc)) << int(c.Style);
    // Block 0 is "intro", so block 1 is the first item. It is asserted to be in a list before the
    // list is used.
    ASSERT_TRUE(back->findBlockByNumber(1).textList());
    EXPECT_EQ(back->findBlockByNumber(1).textList()->format().style(), c.Style);
  }
}

// The first table as its rows, then its column widths in twips and the number of tables.
static QStringList TableGrid(const QTextDocument &doc) {
  const QList<QTextTable *> tables = Tables(doc);
  QStringList r;
  if (tables.isEmpty())
    return r;
  const QTextTable *t = tables.front();
  // The number of tables at the end shows whether rows with different edges were read as one table
  // or broken up into several.
  r << TableRows(t) << ColumnWidths(t) << QString::number(tables.size());
  return r;
}

TEST(RtfRoundTrip, KeepsMergedAndUnevenRowsAsWordProcessorsWriteThem) {
  const QByteArray border = "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                            "\\clbrdrr\\brdrs\\brdrw10";
  // The edges of all rows together make the columns. 3212, 6425 and 9638 give widths of 3212, 3213
  // and 3213, so the title cell that ends at 9638 spans three columns ("<3") and the total that
  // ends at 6425 spans two. Word's edges are counted from -108: 3104 + 108 = 3212. In the last
  // case the edges 2000, 3000 and 4000 meet, so "a" spans two columns although its own row has
  // just two cells, and "^2" marks the cell that is two rows tall.
  const TSnippetCase cases[] = {
      {"LibreOffice: a title row over all columns, a total over two",
       WriterRow({{9638, "Rekapitulace"}}) + WriterRow({{3212, "Stavba"}, {6425, "2 000"}, {9638, "1 500 000"}}) +
           WriterRow({{6425, "Celkem"}, {9638, "1 500 000"}}) + "\\f0\\fs22 Za tabulkou",
       {"Rekapitulace<3", "Stavba 2 000 1 500 000", "Celkem<2 1 500 000", "3212 3213 3213", "1"},
       {"\\cellx9638", "\\cellx6425"}},
      {"Word: \\clmgf and \\clmrg",
       "\\trowd\\trgaph108\\trleft-108\\clmgf" + border + "\\cellx3104\\clmrg" + border + "\\cellx6317\\clmrg" +
           border +
           "\\cellx9530\\pard\\intbl\\f0\\fs22 Rekapitulace\\cell\\cell\\cell\\row"
           "\\trowd\\trgaph108\\trleft-108" +
           border + "\\cellx3104" + border + "\\cellx6317" + border +
           "\\cellx9530\\pard\\intbl Stavba\\cell 2 000\\cell 1 500 000\\cell\\row"
           "\\trowd\\trgaph108\\trleft-108\\clmgf" +
           border + "\\cellx3104\\clmrg" + border + "\\cellx6317" + border +
           "\\cellx9530\\pard\\intbl Celkem\\cell\\cell 1 500 000\\cell\\row\\pard Za tabulkou",
       {"Rekapitulace<3", "Stavba 2 000 1 500 000", "Celkem<2 1 500 000", "3212 3213 3213", "1"},
       // From the row's left: Word's rows start 108 twips left of the margin.
       {"\\cellx9638", "\\cellx6425"}},
      {"Word: a tall cell, then a row of other edges",
       "\\trowd\\trgaph108\\clvmgf\\cellx2000\\cellx4000\\pard\\intbl\\f0\\fs22 Stavba\\cell a\\cell\\row"
       "\\trowd\\trgaph108\\clvmrg\\cellx2000\\cellx4000\\pard\\intbl\\cell b\\cell\\row"
       "\\trowd\\trgaph108\\cellx3000\\cellx4000\\pard\\intbl Celkem\\cell c\\cell\\row\\pard Za tabulkou",
       {"Stavba^2 a<2", "b<2", "Celkem<2 c", "2000 1000 1000", "1"},
       {"\\clvmgf", "\\clvmrg"}},
  };
  for (const TSnippetCase &c : cases)
    ExpectKeptThroughWriting(c, TableGrid);
}
