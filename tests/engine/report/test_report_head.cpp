// The report's RTF frame, dashed titles and the rows of attached pictures.

#include "decree/uIdPredpisu.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSystem.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/RaisedMessage.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

#include <limits>

namespace {

// Encodes a picture of one flat colour in memory, so no test needs an image file on disk. The
// format string picks the Qt encoder, "PNG", "JPEG" or "BMP" here.
QByteArray ImageBytes(int width, int height, const char *format, QColor colour = QColor(0x20, 0xA0, 0x40)) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Picture data differ with the image encoder: groups compare by their sizes.
QByteArray WithoutPictureData(QByteArray rtf) {
  // The captured part is everything between \pict and the first blank, that is the control words
  // with type and sizes. A group such as {\pict\pngblip\picw40\pich30 followed by a line of hex
  // becomes {PICT\pngblip\picw40\pich30}, so sizes are still compared. Only lowercase hex on a
  // single line matches.
  static const QRegularExpression group(QStringLiteral("\\{\\\\pict([^ ]*) \\r\\n[0-9a-f]*\\r\\n\\}"));
  return QString::fromLatin1(rtf).replace(group, QStringLiteral("{PICT\\1}")).toLatin1();
}

// Pictures per row: a row ends with the empty paragraph its flush writes.
std::vector<int> PicturesPerRow(const QByteArray &rtf) {
  // Walks to whichever comes first, a picture group or two paragraph ends in a row. Three
  // pictures, a flush, one picture and a flush give {3, 1}. A flush with no picture before it
  // counts as a row of 0, so a stray empty row shows up in the comparison.
  std::vector<int> rows;
  int current = 0;
  for (qsizetype at = 0; at < rtf.size();) {
    const qsizetype pict = rtf.indexOf("{\\pict", at);
    const qsizetype flush = rtf.indexOf("\\par\r\n\\par\r\n", at);
    if (pict < 0 && flush < 0)
      break;
    if (pict >= 0 && (flush < 0 || pict < flush)) {
      ++current;
      // Steps over the marker just found, 6 characters for the group start and 12 for the two
      // paragraph ends below; without this the loop would find the same one again.
      at = pict + 6;
    } else {
      rows.push_back(current);
      current = 0;
      at = flush + 12;
    }
  }
  // Pictures after the last flush still count as a row, so a row left unflushed is not lost from
  // the result.
  if (current > 0)
    rows.push_back(current);
  return rows;
}

class ReportHeadTest : public ReportDocumentFixture {
protected:
  ReportHeadTest() : ReportDocumentFixture(QStringLiteral("head"), kTitleEmphasisSlots) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    // The margins go into the picture row width: 2.5 cm is 1417 twips, the number
    // PictureWidthsFollowTheSizeCodes subtracts twice.
    LeftMarginCm = 2.5;
    RightMarginCm = 2.5;
    // Every character measures 10 pixels, which makes the number of dashes computable by hand and
    // independent of installed fonts.
    TitleTextWidthPixels = [](const QString &text) { return int(text.size()) * 10; };
  }
  void TearDown() override {
    // The measure is a global that outlives the fixture, so it is cleared here and set again by
    // the next SetUp.
    TitleTextWidthPixels = nullptr;
    ReportDocumentFixture::TearDown();
  }

  // One row of the attachment table: Kind goes to column 0, Data and SizeCode share column 1 as
  // its string and its number, and Caption is the text of column 2.
  struct TAttachment {
    const char *Kind;
    QByteArray Data;
    int SizeCode;
    QString Caption;
  };
  // An item whose attachment table Tag holds the pictures; it stays current.
  void MakeItem(const std::vector<TAttachment> &attachments) {
    TTableBuilder table(dm.IOEngine, 1010);
    // The number of pictures is stored under the identifier itself, without row or column; the
    // pictures follow in rows counted from 1.
    table.Int(kDescriptionAttachmentsIdent, int(attachments.size()));
    for (size_t i = 0; i < attachments.size(); ++i) {
      const int row = int(i) + 1;
      table.String(kDescriptionAttachmentsIdent, attachments[i].Kind, 0, row);
      table.String(kDescriptionAttachmentsIdent, attachments[i].Data, 1, row);
      table.Int(kDescriptionAttachmentsIdent, attachments[i].SizeCode, 1, row);
      table.Text(kDescriptionAttachmentsIdent, attachments[i].Caption, 2, row);
    }
    OpenItem(table.Write());
  }
  // All pictures are 40 by 30 pixels and have no caption, so only the size code can influence how
  // they are laid out.
  std::vector<TAttachment> Pictures(const std::vector<int> &sizeCodes) {
    std::vector<TAttachment> list;
    for (int code : sizeCodes)
      list.push_back({"TPNGIMAGE", ImageBytes(40, 30, "PNG"), code, QString()});
    return list;
  }
};

// ---------------------------------------------------------------- head and tail

TEST_F(ReportHeadTest, HeadEmptiesTheStreamAndWritesTheDocumentHead) {
  stream.write("stale text of an earlier run");
  WriteRtfHead();
  QByteArray expected;
  BuildRtfHeader(expected);
  EXPECT_EQ(stream.data(), expected);
  EXPECT_TRUE(stream.data().startsWith("{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029\\deflangfe1029{\\fonttbl"));
  // The position has to stand behind the head, because the tail and all report text are written
  // from there.
  EXPECT_EQ(stream.pos(), expected.size());

  WriteRtfTail();
  // The tail is the one brace that closes the group opened by {\rtf1.
  EXPECT_EQ(stream.data(), expected + "}\r\n");
}

TEST_F(ReportHeadTest, HeadAndTailGoToTheGivenStreamOrNowhere) {
  QBuffer own;
  own.open(QIODevice::ReadWrite);
  WriteRtfHead(&own);
  WriteRtfTail(&own);
  EXPECT_TRUE(own.data().endsWith("\\cf0\r\n}\r\n"));
  EXPECT_TRUE(stream.data().isEmpty());

  // Without an argument the functions fall back to CurrentReportStream; when that is null too,
  // they must return without writing.
  CurrentReportStream = nullptr;
  WriteRtfHead();
  WriteRtfTail();
  EXPECT_TRUE(stream.data().isEmpty());
}

// Suppression applies to the report's text, not to its frame: the opening and closing braces are
// written regardless, so the document stays a complete RTF group.
TEST_F(ReportHeadTest, HeadAndTailAreWrittenWhileTextIsSuppressed) {
  SuppressReportText = true;
  WriteRtfHead();
  WriteRtfTail();
  EXPECT_TRUE(stream.data().endsWith("}\r\n"));
  EXPECT_TRUE(stream.data().startsWith("{\\rtf1"));
}

// ---------------------------------------------------------------- dashed titles

TEST_F(ReportHeadTest, DashedTitleIsPaddedSymmetricallyInsideTheBraces) {
  // 30 characters at 10 pixels: five steps reach 400 pixels.
  WriteDashedTitle(QStringLiteral("{B Konec výpočtu ceny stavby }"), 400);
  EXPECT_EQ(stream.data(), ReadGolden("head_dashed_title.rtf", stream.data()));

  const QByteArray dashes5 = QByteArray("\\'97").repeated(5);
  // \'97 is the em dash in code page 1250. The dashes stand after \b\cf17 and before \b0\cf0, so
  // they take the bold and colour of the title.
  EXPECT_TRUE(stream.data().contains("\\b\\cf17 " + dashes5 + " Konec"));
  EXPECT_TRUE(stream.data().contains("stavby " + dashes5 + "\\b0\\cf0\\par"));
}

TEST_F(ReportHeadTest, DashedTitleThatIsWideEnoughStaysAsItIs) {
  // The title has 25 characters with its braces, 250 pixels against the 100 wanted, so not even
  // one step of dashes is added.
  WriteDashedTitle(QStringLiteral("{B Výpočet ceny pozemku }"), 100);
  EXPECT_FALSE(stream.data().contains("\\'97"));
  EXPECT_TRUE(stream.data().startsWith("\\pard\\qc\\f0\\fs20 "));
}

TEST_F(ReportHeadTest, EmptyDashedTitleIsARowOfDashes) {
  WriteDashedTitle(QString(), 50);
  // One dash, then two per step until five characters are 50 pixels.
  EXPECT_EQ(stream.data(), "\\pard\\qc\\f0\\fs20 " + QByteArray("\\'97").repeated(5) + "\\par\r\n");
}

TEST_F(ReportHeadTest, DashedTitleEndsEvenWhenTheMeasureNeverGrows) {
  // A width that stays 0 never reaches 400, so the padding loop needs a limit of its own. The test
  // only asks that the paragraph gets finished, not how many dashes it holds.
  TitleTextWidthPixels = [](const QString &) { return 0; };
  WriteDashedTitle(QStringLiteral("{B X}"), 400);
  EXPECT_TRUE(stream.data().endsWith("\\par\r\n"));
}

// ---------------------------------------------------------------- paragraph mark

TEST_F(ReportHeadTest, RemoveLastParagraphMarkTakesOnlyTheLastParagraphEnd) {
  // Only the four characters of the mark go; the line break behind it stays. In the fourth case
  // the last \par follows another backslash and is plain text, so the search goes on back to the
  // first one. Text without a mark comes back unchanged.
  const struct {
    QByteArray Text, Expected;
  } cases[] = {
      {"\\pard\\qj x\\par\r\n", "\\pard\\qj x\r\n"},
      {"a\\par\r\nb\\par\r\n", "a\\par\r\nb\r\n"},
      // Neither "\pard" nor an escaped backslash before the letters count.
      {"a\\par\r\n\\pard b", "a\r\n\\pard b"},
      {"a\\par b\\\\par", "a b\\\\par"},
      {"no paragraph", "no paragraph"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RemoveLastParagraphMark(c.Text), c.Expected) << c.Text.constData();
}

// ---------------------------------------------------------------- pictures

TEST_F(ReportHeadTest, PictureWidthsFollowTheSizeCodes) {
  // With these margins the row is 9011 twips. Neighbours are 60 twips apart, so two halves of 4475
  // need 9010, three thirds of 2963 need 9009, and two thirds (5967) beside one third need 8990:
  // each combination fits. Code 0 is treated like code 3.
  const int a = AttachmentRowWidthTwips();
  EXPECT_EQ(a, 11905 - 2 * 1417 - 60);
  EXPECT_EQ(AttachmentWidthTwips(1, a), a);
  EXPECT_EQ(AttachmentWidthTwips(2, a), (a - 60) / 2);
  EXPECT_EQ(AttachmentWidthTwips(4, a), (a - 60) * 2 / 3);
  EXPECT_EQ(AttachmentWidthTwips(3, a), (a - 120) / 3);
  EXPECT_EQ(AttachmentWidthTwips(0, a), (a - 120) / 3);
}

TEST_F(ReportHeadTest, PictureKeepsItsPixelsUpToTheLimitOfItsSize) {
  const int a = 9000;
  // The cases pin a limit on bitmap width: 1050 pixels for code 1, 700 for codes 2 and 4, 350 for
  // code 3. Smaller pictures are not enlarged. Heights are cut to whole pixels: 900 by 300 at 350
  // wide gives 116, not 117.
  const struct {
    int Width, Height, SizeCode;
    int BitmapWidth, BitmapHeight;
  } cases[] = {
      {200, 100, 1, 200, 100}, {2000, 1000, 1, 1050, 525}, {2000, 1001, 2, 700, 350},
      {900, 300, 4, 700, 233}, {900, 300, 3, 350, 116},
  };
  for (const auto &c : cases) {
    QByteArray rtf;
    int width = 0;
    ZapisObrazek("TPNGIMAGE", ImageBytes(c.Width, c.Height, "PNG"), c.SizeCode, rtf, width, a);
    const int goal = AttachmentWidthTwips(c.SizeCode, a);
    EXPECT_EQ(width, goal);
    // The goal height is derived from the reduced bitmap, not from the source picture. For 2000 by
    // 1000 with code 1 that is 525 * 9000 / 1050 = 4500 twips.
    const QByteArray head = "{\\pict\\pngblip\\picw" + QByteArray::number(c.BitmapWidth) + "\\pich" +
                            QByteArray::number(c.BitmapHeight) + "\\picwgoal" + QByteArray::number(goal) +
                            "\\pichgoal" + QByteArray::number(c.BitmapHeight * goal / c.BitmapWidth) + " \r\n";
    EXPECT_TRUE(rtf.startsWith(head)) << rtf.left(80).constData();
    EXPECT_TRUE(rtf.endsWith("\r\n}"));
  }
}

TEST_F(ReportHeadTest, PictureKindsThatCanBeLoaded) {
  // The kind decides, not the data: valid PNG bytes are refused under TMETAFILE and TGIFIMAGE. The
  // lowercase "tjpegimage" shows that letter case does not matter.
  const struct {
    const char *Kind;
    QByteArray Data;
    bool Loads;
  } cases[] = {
      {"TPNGIMAGE", ImageBytes(20, 10, "PNG"), true},
      {"tjpegimage", ImageBytes(20, 10, "JPEG"), true},
      {"TBITMAP", ImageBytes(20, 10, "BMP"), true},
      {"TMETAFILE", ImageBytes(20, 10, "PNG"), false},
      {"TGIFIMAGE", ImageBytes(20, 10, "PNG"), false},
      {"TPNGIMAGE", "not a picture", false},
      {"TPNGIMAGE", QByteArray(), false},
  };
  for (const auto &c : cases) {
    // Both outputs start with leftover values, so the test also proves that a failed load empties
    // the group and sets the width to 0.
    QByteArray rtf = "old";
    int width = -1;
    ZapisObrazek(c.Kind, c.Data, 1, rtf, width, 9000);
    EXPECT_EQ(!rtf.isEmpty(), c.Loads) << c.Kind;
    EXPECT_EQ(width, c.Loads ? 9000 : 0) << c.Kind;
  }
}

TEST_F(ReportHeadTest, PictureGroupIsReadBackWithItsGoalSize) {
  QByteArray group;
  int width = 0;
  ZapisObrazek("TPNGIMAGE", ImageBytes(300, 150, "PNG"), 2, group, width, 9000);
  QTextDocument document;
  ASSERT_TRUE(ReadRtf("{\\rtf1\\ansi " + group + "}", document));
  QTextImageFormat image;
  for (auto it = document.begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat())
      image = it.fragment().charFormat().toImageFormat();
  ASSERT_TRUE(image.isValid());
  EXPECT_EQ(image.intProperty(rpPictureGoalWidth), width);
  // The source is twice as wide as high: the goal width is (9000 - 60) / 2 = 4470 and the height
  // 150 * 4470 / 300 = 2235, exactly half.
  EXPECT_EQ(image.intProperty(rpPictureGoalHeight), width / 2);
}

// The hex data lie between the first line break, which ends the control words, and the last one,
// which stands before the closing brace.
QImage DecodedPicture(const QByteArray &group) {
  const qsizetype start = group.indexOf("\r\n") + 2;
  const qsizetype end = group.lastIndexOf("\r\n");
  return QImage::fromData(QByteArray::fromHex(group.mid(start, end - start)), "PNG");
}

TEST_F(ReportHeadTest, FramedPhotographsGetAGreyEdge) {
  for (bool framed : {false, true}) {
    FramePhotos = framed;
    QByteArray group;
    int width = 0;
    // 60 by 40 pixels is below the limit for code 1, so nothing is rescaled, and PNG is lossless;
    // colours can therefore be compared exactly.
    ZapisObrazek("TPNGIMAGE", ImageBytes(60, 40, "PNG", QColor(0, 0, 255)), 1, group, width, 9000);
    const QImage picture = DecodedPicture(group);
    ASSERT_EQ(picture.size(), QSize(60, 40));
    const QRgb edge = framed ? qRgb(0x80, 0x80, 0x80) : qRgb(0, 0, 255);
    // Corners and the middle of each side are probed. The frame is painted over the outermost
    // pixels, so the picture keeps its size and its centre stays blue.
    for (QPoint p : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39), QPoint(30, 0), QPoint(0, 20),
                     QPoint(59, 20), QPoint(30, 39)})
      EXPECT_EQ(picture.pixel(p), edge) << framed << " " << p.x() << "," << p.y();
    EXPECT_EQ(picture.pixel(30, 20), qRgb(0, 0, 255));
  }
}

// ---------------------------------------------------------------- attachment rows

TEST_F(ReportHeadTest, PicturesShareRowsByTheirWidths) {
  // Pictures keep their order and a new row starts when the next one no longer fits. For {2, 3, 3}
  // the first two take 4475 + 60 + 2963 = 7498 twips; another third would need 10521 of 9011, so
  // it opens the second row.
  const struct {
    std::vector<int> Codes;
    std::vector<int> Rows;
  } cases[] = {
      {{3, 3, 3, 3}, {3, 1}}, {{2, 2, 2}, {2, 1}}, {{1, 3}, {1, 1}},    {{3, 1}, {1, 1}}, {{4, 3}, {2}},
      {{3, 4}, {2}},          {{2, 3}, {2}},       {{2, 3, 3}, {2, 1}}, {{1, 1}, {1, 1}}, {{3}, {1}},
  };
  for (const auto &c : cases) {
    stream.buffer().clear();
    // Clearing the bytes does not move the write position; without the seek the next case would be
    // written behind a gap.
    stream.seek(0);
    MakeItem(Pictures(c.Codes));
    WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
    EXPECT_EQ(PicturesPerRow(stream.data()), c.Rows) << stream.data().left(200).constData();
  }
}

TEST_F(ReportHeadTest, PicturesInARowAreSeparatedByANormalSizeBlank) {
  DocumentFontSize = 11;
  MakeItem(Pictures({3, 3}));
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  const QByteArray out = WithoutPictureData(stream.data());
  EXPECT_TRUE(out.startsWith("{PICT\\pngblip"));
  // \fs counts half points, so font size 11 gives \fs22. \~ is a non-breaking space, which keeps
  // the two pictures on one line.
  EXPECT_TRUE(out.contains("}\\fs22\\~{PICT")) << out.constData();
}

TEST_F(ReportHeadTest, CaptionLineStandsUnderItsPictures) {
  // Three thirds fill the first row and the half moves to the second. The middle picture has no
  // caption, so a partly captioned row is covered as well.
  std::vector<TAttachment> list = Pictures({3, 3, 3, 2});
  list[0].Caption = QStringLiteral("Pohled z ulice");
  list[2].Caption = QStringLiteral("Plán {B patra}");
  list[3].Caption = QStringLiteral("Sklep 12 m2");
  MakeItem(list);
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_EQ(WithoutPictureData(stream.data()), ReadGolden("head_caption_rows.rtf", WithoutPictureData(stream.data())));
}

TEST_F(ReportHeadTest, CaptionsInARealTableBecomeARowAndTheTableGoesOn) {
  ReportStyle.Tabulky = true;
  Document.Decree(kDecree441of2013);
  BeginReportTable(CurrentSection(), 1, {1400});
  // State of a table already in progress, set to recognisable values so that the checks after the
  // call can tell whether writing the caption row disturbed it.
  StylTabulky.TypRadku = trRadekTabulky;
  StylTabulky.PocetRadkuZahlaviZapati = 0;
  StylTabulky.TextZahlaviZapati = "Plocha\tCena";
  StylTabulky.IndexRadku = 2;
  std::vector<TAttachment> list = Pictures({2});
  list[0].Caption = QStringLiteral("Foto");
  MakeItem(list);
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);

  const QByteArray out = WithoutPictureData(stream.data());
  // No paragraph end after the pictures: the caption row follows them.
  EXPECT_TRUE(out.startsWith("{PICT\\pngblip\\picw40\\pich30\\picwgoal4475\\pichgoal3356}\\trowd")) << out.constData();
  EXPECT_TRUE(out.contains("\\fs17 Foto"));
  EXPECT_TRUE(out.endsWith("\\row\\pard \\f0\\fs20 ")) << out.constData();
  // The table the pictures stand in continues with its own columns and shading.
  EXPECT_TRUE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.TypRadku, trRadekTabulky);
  EXPECT_EQ(StylTabulky.TextZahlaviZapati, "Plocha\tCena");
  EXPECT_EQ(StylTabulky.SirkyBunek, QVector<int>{1400});
  // The row index is the one value that moves on, from 2 to 3, because the caption row counts as a
  // row of the table.
  EXPECT_EQ(StylTabulky.IndexRadku, 3);
  EndReportTable();
}

TEST_F(ReportHeadTest, RowWithoutCaptionsEndsWithTheEmptyParagraphOnly) {
  MakeItem(Pictures({2, 2}));
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  const QByteArray out = WithoutPictureData(stream.data());
  // The first paragraph end closes the line of pictures, the second is the empty paragraph that
  // PicturesPerRow takes as the end of a row.
  EXPECT_TRUE(out.endsWith("}\\par\r\n\\par\r\n")) << out.constData();
  EXPECT_FALSE(out.contains("\\fs17"));
}

TEST_F(ReportHeadTest, AttachmentsAreReadFromCompressedValues) {
  QByteArray packed;
  // The bytes are packed before they go into the table, whereas the other tests store the plain
  // image file; the writer has to accept both. Finding 50 by 50 in the output proves the data were
  // unpacked before decoding.
  CompressText(ImageBytes(50, 50, "PNG"), packed);
  MakeItem({{"TPNGIMAGE", packed, 1, QStringLiteral("Foto")}});
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_EQ(PicturesPerRow(stream.data()), std::vector<int>{1});
  EXPECT_TRUE(stream.data().contains("\\picw50\\pich50"));
}

TEST_F(ReportHeadTest, PictureThatCannotBeLoadedTakesNoPlace) {
  std::vector<TAttachment> list = Pictures({2, 2});
  // The unreadable picture stands between two halves. It must neither use up width nor break the
  // row, so both halves still share one, and its caption is dropped with it.
  list.insert(list.begin() + 1, {"TMETAFILE", "metafile bytes", 2, QStringLiteral("Metasoubor")});
  MakeItem(list);
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_EQ(PicturesPerRow(stream.data()), std::vector<int>{2});
  EXPECT_FALSE(stream.data().contains("Metasoubor"));
}

TEST_F(ReportHeadTest, NoAttachmentsWithoutStreamOrWhileTextIsSuppressed) {
  MakeItem(Pictures({1}));
  // A null stream has to be accepted quietly, even though the item does hold a picture.
  WriteItemAttachments(dm.IOEngine, nullptr, kDescriptionAttachmentsIdent);
  SuppressReportText = true;
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_TRUE(stream.data().isEmpty());

  SuppressReportText = false;
  MakeItem({});
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_TRUE(stream.data().isEmpty());
}

// A picture count the item's table could not hold is damage: it stops the
// report instead of running the writer through rows that are not there.
TEST_F(ReportHeadTest, AnAttachmentCountTheTableCannotHoldIsRefused) {
  // One count is merely far too large, the other is the largest int, where even adding 1 to it
  // would overflow.
  for (const int count : {100000, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(count);
    stream.buffer().clear();
    stream.seek(0);
    TTableBuilder table(dm.IOEngine, 1010);
    table.Int(kDescriptionAttachmentsIdent, count);
    table.String(kDescriptionAttachmentsIdent, "TPNGIMAGE", 0, 1);
    // Row 1 is complete and loadable, so the refusal can only come from the count.
    table.String(kDescriptionAttachmentsIdent, ImageBytes(40, 30, "PNG"), 1, 1);
    OpenItem(table.Write());
    EXPECT_EQ(RaisedMessage([&] { WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent); }),
              DamagedFileMessage());
  }
  // A negative count is no pictures.
  stream.buffer().clear();
  stream.seek(0);
  TTableBuilder table(dm.IOEngine, 1010);
  // Unlike the oversized counts, this one raises no error: the call returns and writes nothing.
  table.Int(kDescriptionAttachmentsIdent, -5);
  OpenItem(table.Write());
  WriteItemAttachments(dm.IOEngine, &stream, kDescriptionAttachmentsIdent);
  EXPECT_TRUE(stream.data().isEmpty());
}

} // namespace
