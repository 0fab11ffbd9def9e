// Descriptions: compressed RTF behind its marker, photos with their class
// names and untouched bytes, page breaks of older documents, and a text that
// cannot be written whole is never stored.

#include "persistence/uPoleFotografii.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/ZLibval.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/persistence/FieldTest.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QComboBox>
#include <QImage>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>

#include <stdexcept>

namespace {

// The tests that store a whole description use these two idents: kText holds the RTF in one cell,
// and kPhotos holds the photo count in row 0 with one row per photo below it.
constexpr int kText = kItemDescriptionIdent;
constexpr int kPhotos = kDescriptionAttachmentsIdent;

// Encodes a solid 12 by 8 image in the given Qt format. The buffer writes straight into bytes, so
// the returned array is a complete picture file, and tests can check a decoded picture against the
// size 12 by 8.
QByteArray Picture(const char *format, QColor color = Qt::darkGreen) {
  QImage image(12, 8, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The start of an enhanced metafile: nothing here draws it, its bytes must survive.
QByteArray Metafile() {
  // The filler is 0x11, so a changed or cut byte shows up in a comparison. The first four bytes
  // need an explicit length because the literal contains zeros, at which a plain C string would
  // end. The signature sits at offset 40, where the metafile header has it.
  QByteArray bytes(108, '\x11');
  bytes.replace(0, 4, QByteArray("\1\0\0\0", 4));
  bytes.replace(40, 4, " EMF");
  return bytes;
}

// Builds a photo the way the program does, with SetPhotoPicture taking the raw bytes. The check
// does not stop the test: a refused picture is reported, and the photo still comes back with its
// size and caption.
TObsahFotografie Photo(const QByteArray &bytes, int size, const QString &caption) {
  TObsahFotografie photo;
  EXPECT_TRUE(SetPhotoPicture(photo, bytes));
  photo.Velikost = size;
  photo.Popis = caption;
  return photo;
}

// Two paragraphs, with bold only on the first run. The second insertText passes an empty format on
// purpose, since without it the text would inherit the bold of the run before. The accented
// letters make the RTF carry characters outside ASCII.
void WriteSampleText(QTextEdit &editor) {
  QTextCursor cursor(editor.document());
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("Popis stavby: "), bold);
  cursor.insertText(QStringLiteral("Žluťoučký kůň, střecha sedlová."), QTextCharFormat());
  cursor.insertBlock();
  cursor.insertText(QStringLiteral("Druhý odstavec"));
}

using DescriptionFields = FieldTest;

TEST_F(DescriptionFields, ATextWithPhotosWrittenAndReadIntoFreshControlsWritesTheSameBytes) {
  TRichEditEx editor;
  WriteSampleText(editor);
  // One photo for each picture class, each with a different size, one without a caption, and an
  // empty entry last. A load also ends its list with one empty entry, so written and loaded lists
  // can be compared index by index.
  const TSeznamFotografii photos{Photo(Picture("JPEG"), vfPolovina, QStringLiteral("Pohled z ulice")),
                                 Photo(Picture("PNG"), vfCelaSirka, QStringLiteral("Dvůr")),
                                 Photo(Picture("BMP"), vfDveTretiny, QString()),
                                 Photo(Metafile(), vfTretina, QStringLiteral("Plán")), TObsahFotografie()};
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, editor, photos); });

  // Looks below the reading functions at the raw cell: the marker must come first, and what
  // unpacks from behind it must be RTF.
  const QByteArray stored = Engine().ReadString(kText, QByteArray());
  EXPECT_TRUE(stored.startsWith(QByteArray(kCompressedTextMarker)));
  QByteArray rtf;
  DecompressText(stored, rtf);
  EXPECT_TRUE(rtf.startsWith("{\\rtf"));

  TRichEditEx fresh;
  TSeznamFotografii loaded;
  ReadDescription(Engine(), kText, kPhotos, fresh, loaded);
  EXPECT_EQ(fresh.toPlainText(), editor.toPlainText());
  // An assertion rather than an expectation, because the loop and the lines after it index up to
  // element 4.
  ASSERT_EQ(loaded.size(), 5);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(loaded[k].Trida, photos[k].Trida) << k;
    EXPECT_EQ(loaded[k].Data, photos[k].Data) << k;
    EXPECT_EQ(loaded[k].Velikost, photos[k].Velikost) << k;
    EXPECT_EQ(loaded[k].Popis, photos[k].Popis) << k;
  }
  EXPECT_FALSE(loaded[0].Obraz.isNull());
  EXPECT_EQ(loaded[2].Obraz.size(), QSize(12, 8));
  EXPECT_TRUE(loaded[3].Obraz.isNull()) << "a metafile is kept, not drawn";
  EXPECT_FALSE(loaded[4].MaObraz());
  // Storing the loaded copies must give the bytes of the first store, which also catches a
  // difference that the field by field checks do not look at.
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, fresh, loaded); }), first);
}

TEST_F(DescriptionFields, PhotoFramesStoredAndLoadedIntoAFreshDescriptionGiveTheSameTable) {
  TPopis frame;
  frame.Fotografie = {Photo(Picture("JPEG"), vfPolovina, QStringLiteral("Pohled z ulice")),
                      Photo(Picture("BMP"), vfDveTretiny, QString()),
                      Photo(Metafile(), vfCelaSirka, QStringLiteral("Plán")), TObsahFotografie(),
                      Photo(Picture("PNG"), vfTretina, QStringLiteral("Dvůr"))};
  // The frames are built from the Fotografie list, so this must follow the assignment above. The
  // list has its empty entry at index 3, between the metafile and the PNG.
  frame.ZobrazFotografie();
  // The empty frame in the middle stays; no second empty frame is added.
  ASSERT_EQ(frame.Ramecky().size(), 5);
  // Index 2 is the metafile with vfCelaSirka, the full width, so its frame is 600 wide even though
  // nothing can be drawn in it.
  EXPECT_EQ(frame.Ramecky()[2]->width(), 600);
  const QByteArray first = Store([&](TVAIOEngine &e) { WriteDescriptionPhotos(e, kPhotos, frame); });
  // Five frames but a count of 4: the empty frame is not stored. The default of -1 would show up
  // if the count were not written at all.
  EXPECT_EQ(Engine().ReadInteger(kPhotos, -1, 0, 0), 4);

  TPopis fresh;
  ReadDescriptionPhotos(Engine(), kPhotos, fresh);
  const QList<TFotografie *> frames = fresh.Ramecky();
  ASSERT_EQ(frames.size(), 5) << "four photos and one empty frame";
  const TSeznamFotografii &photos = frame.Fotografie;
  // Maps a loaded frame to the photo it came from. The empty entry at index 3 was not stored, so
  // loaded frame 3 is photos[4] and everything after the gap moves up by one.
  const int order[] = {0, 1, 2, 4};
  for (int k = 0; k < 4; ++k) {
    const TObsahFotografie shown = frames[k]->Obsah();
    const TObsahFotografie &kept = photos[order[k]];
    EXPECT_EQ(shown.Trida, kept.Trida) << k;
    EXPECT_EQ(shown.Data, kept.Data) << k;
    EXPECT_EQ(shown.Velikost, kept.Velikost) << k;
    EXPECT_EQ(shown.Popis, kept.Popis) << k;
    // Velikost counts from one while SirkaRamecku takes an index from zero, hence the subtraction.
    EXPECT_EQ(frames[k]->width(), TFotografie::SirkaRamecku(kept.Velikost - 1)) << k;
  }
  EXPECT_FALSE(frames[4]->MaObraz());
  // After a load the empty frame at the end is the active one. The tab caption counts photos and
  // not frames, so it says 4 while there are five frames.
  EXPECT_EQ(fresh.AktivniRamecek(), frames[4]);
  EXPECT_EQ(fresh.tcPopis->tabText(1), QStringLiteral("Fotografie (4)"));
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteDescriptionPhotos(e, kPhotos, fresh); }), first);
}

TEST_F(DescriptionFields, PhotosLieInTheirRowsAsThePictureClassesName) {
  const QByteArray jpeg = Picture("JPEG");
  const QByteArray bmp = Picture("BMP", Qt::red);
  // The empty entry comes first to show that it takes no row: the JPEG lands in row 1 and the
  // bitmap in row 2, and the count in row 0 is 2.
  Store([&](TVAIOEngine &e) {
    WriteDescriptionPhotos(
        e, kPhotos, {TObsahFotografie(), Photo(jpeg, vfPolovina, QStringLiteral("C")), Photo(bmp, 7, QString())});
  });
  EXPECT_EQ(Engine().ReadInteger(kPhotos, -1), 2);
  EXPECT_EQ(Engine().ReadText(kPhotos, QString(), 0, 1), QStringLiteral("TJPEGImage"));
  // Coordinates are column, then row. Column 1 of a photo row holds two values told apart by their
  // type, the picture bytes as a string and the size as an integer. Column 0 has the class name
  // and column 2 the caption.
  EXPECT_EQ(Engine().ReadString(kPhotos, QByteArray(), 1, 1), jpeg);
  EXPECT_EQ(Engine().ReadInteger(kPhotos, 0, 1, 1), 2);
  EXPECT_EQ(Engine().ReadText(kPhotos, QString(), 2, 1), QStringLiteral("C"));
  EXPECT_EQ(Engine().ReadText(kPhotos, QString(), 0, 2), QStringLiteral("TBitmap"));
  // A bitmap is stored compressed behind the same marker as the text, while the JPEG above lies in
  // its cell byte for byte.
  const QByteArray packed = Engine().ReadString(kPhotos, QByteArray(), 1, 2);
  EXPECT_TRUE(packed.startsWith(QByteArray(kCompressedTextMarker)));
  QByteArray unpacked;
  DecompressText(packed, unpacked);
  EXPECT_EQ(unpacked, bmp);
  // The photo was given size 7, which is past the last choice, so 4 is written.
  EXPECT_EQ(Engine().ReadInteger(kPhotos, 0, 1, 2), 4) << "a size of no button is the last one's";
}

TEST_F(DescriptionFields, StoredPhotosReadAsTheBuilderLaidThemOut) {
  const QByteArray png = Picture("PNG");
  QByteArray packedBmp;
  // The builder writes cells as they are, so the bitmap has to be packed here, as a store would do
  // it. The PNG goes in raw.
  CompressText(Picture("BMP"), packedBmp);
  // Row 2 names no known class and leaves its frame to row 3; row 3 has no size.
  TTableBuilder t = doc.Table(1000)
                        .Int(kPhotos, 3)
                        .Text(kPhotos, QStringLiteral("tpngimage"), 0, 1)
                        .String(kPhotos, png, 1, 1)
                        .Int(kPhotos, 3, 1, 1)
                        .Text(kPhotos, QStringLiteral("Fasáda"), 2, 1)
                        .Text(kPhotos, QStringLiteral("TGIFImage"), 0, 2)
                        .String(kPhotos, QByteArray("GIF89a"), 1, 2)
                        .Text(kPhotos, QStringLiteral("TBitmap"), 0, 3)
                        .String(kPhotos, packedBmp, 1, 3);
  OpenBuilt(t);
  // The list starts with four entries to show that a load replaces what was there and does not add
  // to it.
  TSeznamFotografii photos(4);
  ReadDescriptionPhotos(Engine(), kPhotos, photos);
  // The count says three rows, but row 2 is skipped for its unknown class. That leaves the PNG,
  // the bitmap and the closing empty entry.
  ASSERT_EQ(photos.size(), 3);
  // The row says tpngimage in lower case. The name is matched whatever its case, and the photo
  // gets the usual spelling.
  EXPECT_EQ(photos[0].Trida, QStringLiteral("TPngImage"));
  EXPECT_EQ(photos[0].Data, png);
  EXPECT_EQ(photos[0].Velikost, vfTretina);
  EXPECT_EQ(photos[0].Popis, QStringLiteral("Fasáda"));
  EXPECT_EQ(photos[1].Trida, QStringLiteral("TBitmap"));
  EXPECT_EQ(photos[1].Velikost, vfPolovina) << "the default size choice";
  EXPECT_EQ(photos[1].Obraz.size(), QSize(12, 8));
  EXPECT_FALSE(photos[2].MaObraz());

  // Starts from a filled photo, so the checks below show that a row of unknown class empties the
  // picture and the caption and does not leave the old ones standing.
  TObsahFotografie unknown = photos[0];
  EXPECT_FALSE(ReadPhotoFrame(Engine(), kPhotos, 2, unknown));
  EXPECT_FALSE(unknown.MaObraz());
  EXPECT_EQ(unknown.Velikost, vfTretina);
  EXPECT_TRUE(unknown.Popis.isEmpty());
}

TEST_F(DescriptionFields, ADescriptionWithoutPhotosStoresNoneAndLoadsOneEmptyFrame) {
  TRichEditEx editor;
  Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, editor, {TObsahFotografie()}); });
  // No photos is stored as an explicit 0 and not as a missing value, which would read as the
  // default of -1.
  EXPECT_EQ(Engine().ReadInteger(kPhotos, -1, 0, 0), 0);
  // The old photo must not survive the load: a stored count of 0 leaves just one empty entry of
  // size vfTretina.
  TSeznamFotografii photos{Photo(Picture("PNG"), vfPolovina, QStringLiteral("starý"))};
  ReadDescription(Engine(), kText, kPhotos, editor, photos);
  ASSERT_EQ(photos.size(), 1);
  EXPECT_FALSE(photos[0].MaObraz());
  EXPECT_EQ(photos[0].Velikost, vfTretina);
}

TEST_F(DescriptionFields, OlderPlainRtfReadsWithItsPageBreaksConverted) {
  // Uncompressed RTF without the marker, in code page 1250: \'ed is í, \'e1 is á and \'f8 is ř.
  // The old page break is \'1e alone on its line, here twice.
  const QByteArray older = "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Prvn\\'ed\\par\r\n"
                           "\\'1e\\par\r\nDruh\\'e1\\par\r\n\\'1e\\par\r\nT\\'f8et\\'ed\\par\r\n}";
  TTableBuilder t = doc.Table(1000).String(kText, older);
  OpenBuilt(t);
  TRichEditEx editor;
  TSeznamFotografii photos;
  ReadDescription(Engine(), kText, -1, editor, photos);
  const QString mark(TRichEditEx::PageBreakMark);
  // Each old break becomes a paragraph that holds only the editor's own page break mark, and the
  // paragraphs around it keep their order.
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("První\n%1\nDruhá\n%1\nTřetí").arg(mark));
  EXPECT_TRUE(photos.isEmpty()) << "a negative id leaves the photos alone";

  QByteArray converted = older;
  ConvertPageBreakMarks(converted);
  // On the bytes, \'1e followed by \par and a line end turns into \'a4 with the same ending. Two
  // marks went in, so two must come out and no \'1e may remain.
  EXPECT_EQ(converted.count("\\'a4\\par\r\n"), 2);
  EXPECT_FALSE(converted.contains("\\'1e"));
  // Here a closing brace follows \par where the line end should be, so the text must stay as it
  // is.
  QByteArray without = "{\\rtf1 \\'1e\\par}";
  ConvertPageBreakMarks(without);
  EXPECT_EQ(without, QByteArray("{\\rtf1 \\'1e\\par}")) << "only a mark that ends its line";
}

TEST_F(DescriptionFields, ANegativeTextIdLeavesTheEditorAndLoadsThePhotos) {
  const QByteArray jpeg = Picture("JPEG");
  Store([&](TVAIOEngine &e) {
    // The stream-out returns empty bytes, which StreamOutRtf would refuse as not being whole RTF.
    // The store can succeed only because a negative text id skips the text altogether.
    WriteDescription(e, -1, kPhotos, [] { return QByteArray(); }, {Photo(jpeg, 1, QStringLiteral("A"))});
  });
  EXPECT_FALSE(Engine().IdentExists(kText, itString)) << "the stream-out is not even asked";
  TRichEditEx editor;
  editor.setPlainText(QStringLiteral("zůstává"));
  TSeznamFotografii photos;
  ReadDescription(Engine(), -1, kPhotos, editor, photos);
  EXPECT_EQ(editor.toPlainText(), QStringLiteral("zůstává"));
  // One stored photo and the empty entry that closes each loaded list.
  ASSERT_EQ(photos.size(), 2);
  EXPECT_EQ(photos[0].Data, jpeg);
}

TEST_F(DescriptionFields, DamagedDataStopsTheLoadBeforeAnythingChanges) {
  // The marker promises compressed data, but what follows does not unpack. The length 4 is given
  // because the literal contains zeros.
  QByteArray damaged = QByteArray(kCompressedTextMarker) + QByteArray("\x10\0\0\0", 4) + QByteArray(16, 'x');
  const struct {
    const char *Name;
    int Ident;
    QByteArray Value;
    int Col;
    int Row;
  } cases[] = {
      {"text", kText, damaged, 0, 0},
      {"bitmap", kPhotos, damaged, 1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // The first case damages the text, the second the bitmap bytes in row 1. Both tables count one
    // photo of class TBitmap, so the bitmap case gets as far as unpacking it.
    TTableBuilder t = doc.Table(1000)
                          .Int(kPhotos, 1)
                          .Text(kPhotos, QStringLiteral("TBitmap"), 0, 1)
                          .String(c.Ident, c.Value, c.Col, c.Row);
    OpenBuilt(t);
    TRichEditEx editor;
    editor.setPlainText(QStringLiteral("původní"));
    TSeznamFotografii photos{Photo(Picture("PNG"), vfPolovina, QStringLiteral("původní"))};
    ExpectDamaged([&] { ReadDescription(Engine(), kText, kPhotos, editor, photos); });
    // Both the editor and the photo list must be untouched, whichever of the two was damaged. A
    // load therefore has to unpack everything before it changes either of them.
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("původní"));
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].Popis, QStringLiteral("původní"));
  }
  // A count below zero and one far beyond any real table must both be refused, again with the
  // caller's list left alone.
  for (const int count : {-1, 1 << 30}) {
    TTableBuilder t = doc.Table(1000).Int(kPhotos, count);
    OpenBuilt(t);
    TSeznamFotografii photos{TObsahFotografie()};
    photos[0].Popis = QStringLiteral("původní");
    ExpectDamaged([&] { ReadDescriptionPhotos(Engine(), kPhotos, photos); });
    EXPECT_EQ(photos[0].Popis, QStringLiteral("původní"));
  }
}

TEST_F(DescriptionFields, OnlyWholeRtfPassesTheStreamOut) {
  const QString failed = QStringLiteral("Text popisu nelze převést do formátu RTF !");
  // Whole means one outer group that closes, with nothing but a line end after it. Escaped braces
  // do not count. After \bin2 the two bytes }{ are data, so the next two braces close both groups;
  // \bin4 swallows all four characters }{}} and the groups stay open.
  const struct {
    const char *Rtf;
    bool Whole;
  } cases[] = {
      {"{\\rtf1 text}", true},
      {"{\\rtf1 a\\}b\\{c\\\\}\r\n", true},
      {"{\\rtf1 {\\*\\blob\\bin2 }{}}", true},
      {"{\\rtf1 {\\b tu\\'e8n\\'e9}", false},
      {"{\\rtf1 {\\*\\blob\\bin4 }{}}", false},
      {"{\\rtf1 x}{\\rtf1 y}", false},
      {"", false},
      {"jen text", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Rtf);
    const QByteArray rtf(c.Rtf);
    // Each case passes in just one way. Whole RTF must come back unchanged, and anything else must
    // throw with the one message, so a wrong outcome fails the check on Whole in either branch.
    try {
      EXPECT_EQ(StreamOutRtf([&] { return rtf; }), rtf);
      EXPECT_TRUE(c.Whole);
    } catch (const Exception &e) {
      EXPECT_FALSE(c.Whole);
      EXPECT_EQ(e.Message(), failed);
    }
  }
  // An exception of the standard library must come out as the program's Exception with the same
  // message. ADD_FAILURE reports the case where nothing is thrown.
  try {
    StreamOutRtf([]() -> QByteArray { throw std::runtime_error("zápis selhal"); });
    ADD_FAILURE();
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), failed);
  }
  TRichEditEx editor;
  WriteSampleText(editor);
  EXPECT_EQ(GetRichEditRtf(editor), WriteRtf(*editor.document()));
}

// A stream-out that fails halfway once stored what it had got and reported
// success; now the store fails and the table keeps the earlier description.
TEST_F(DescriptionFields, AFailedStreamOutFailsTheStoreAndWritesNothing) {
  TRichEditEx editor;
  WriteSampleText(editor);
  const TSeznamFotografii one{Photo(Picture("JPEG"), vfPolovina, QStringLiteral("první"))};
  const QByteArray before = Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, editor, one); });
  const QByteArray whole = GetRichEditRtf(editor);
  // Holds one photo more than the stored list, so any photo written before the failure would
  // change the table's bytes.
  const TSeznamFotografii two{one[0], Photo(Picture("PNG"), vfCelaSirka, QStringLiteral("druhá"))};
  // Three ways to fail: a standard exception, the program's own exception, and a stream that ends
  // halfway without any error. The last can be noticed only by checking that the RTF is whole.
  const TRtfStreamOut failures[] = {
      [&]() -> QByteArray { throw std::runtime_error("disk"); },
      [&]() -> QByteArray { throw Exception(QStringLiteral("Nedostatek paměti !")); },
      [&] { return whole.left(whole.size() / 2); },
  };
  for (const TRtfStreamOut &streamOut : failures) {
    EXPECT_THROW(WriteDescription(Engine(), kText, kPhotos, streamOut, two), Exception);
    EXPECT_EQ(Bytes(), before);
  }
}

TEST_F(DescriptionFields, TextPartContainsSearchesThePartWhateverTheCase) {
  // In code page 1250 \'da is Ú and \'f8 is ř, so the part reads "Úvřad: <ZAVER_SEKCE>". Searching
  // for ÚVŘAD shows that the RTF is decoded first and that accented letters are compared without
  // case too.
  TTableBuilder intro = doc.Table(1100).String(kTextPartRtfIdent, "{\\rtf1 \\'dav\\'f8ad: <ZAVER_SEKCE>\\par}");
  intro.Write();
  EXPECT_TRUE(TextPartContains(Engine(), 1100, QStringLiteral("<zaver_sekce>")));
  EXPECT_TRUE(TextPartContains(Engine(), 1100, QStringLiteral("ÚVŘAD")));
  EXPECT_FALSE(TextPartContains(Engine(), 1100, QStringLiteral("<NALEZ>")));
  // Table 1101 was not written, and a part that does not exist counts as containing the text.
  EXPECT_TRUE(TextPartContains(Engine(), 1101, QStringLiteral("<NALEZ>"))) << "no such part";
}

// What a reader sees of a document: per paragraph its format and tab stops
// (with its list and paragraph style when Structure), per run its text and
// character format, per picture its bytes.
QStringList Describe(const QTextDocument &Document, bool Structure = false) {
  QStringList lines;
  for (QTextBlock block = Document.begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat b = block.blockFormat();
    QString tabs;
    // Positions are turned into whole twips, the unit RTF uses, so rounding in the editor's own
    // units does not make equal documents look different.
    for (const QTextOption::Tab &tab : b.tabPositions())
      tabs += QStringLiteral("%1@%2 ").arg(int(tab.type)).arg(TextUnitsToTwips(tab.position));
    // With Structure a paragraph gives just its list style, or 0 outside a list, and its heading
    // level. The continue skips formats and runs, so the two modes check separate things.
    if (Structure) {
      lines.append(QStringLiteral("P list=%1 style=%2")
                       .arg(block.textList() ? int(block.textList()->format().style()) : 0)
                       .arg(b.headingLevel()));
      continue;
    }
    lines.append(QStringLiteral("P align=%1 left=%2 first=%3 before=%4 after=%5 line=%6/%7 tabs=%8")
                     .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(TextUnitsToTwips(b.leftMargin()))
                     .arg(TextUnitsToTwips(b.textIndent()))
                     .arg(TextUnitsToTwips(b.topMargin()))
                     .arg(TextUnitsToTwips(b.bottomMargin()))
                     .arg(b.lineHeightType() == QTextBlockFormat::ProportionalHeight && b.lineHeight() == 100
                              ? 0
                              : b.lineHeightType())
                     .arg(b.lineHeightType() == QTextBlockFormat::SingleHeight ? 0 : qRound(b.lineHeight()))
                     .arg(tabs));
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QTextCharFormat f = fragment.charFormat();
      if (f.isImageFormat()) {
        // The first 64 hex digits are the first 32 bytes of the picture, enough to tell pictures
        // apart and still keep a failure message readable.
        lines.append(QStringLiteral("  picture %1")
                         .arg(QString::fromLatin1(f.property(rpPictureBytes).toByteArray().toHex().left(64))));
        continue;
      }
      // Colours are printed only when the format sets them, so text without a colour differs from
      // text explicitly set to black.
      const QFont font = f.font();
      lines.append(QStringLiteral("  \"%1\" %2 %3 b=%4 i=%5 u=%6 v=%7 fg=%8 bg=%9")
                       .arg(fragment.text(), font.family())
                       .arg(font.pointSizeF())
                       .arg(f.fontWeight() >= QFont::Bold)
                       .arg(f.fontItalic())
                       .arg(f.fontUnderline())
                       .arg(int(f.verticalAlignment()))
                       .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : QString())
                       .arg(f.hasProperty(QTextFormat::BackgroundBrush) ? f.background().color().name() : QString()));
    }
  }
  return lines;
}

// A description formatted through the frame's commands: paragraph style,
// alignment, character formats, colours, size, superscript, tab stops, a
// numbered list when List, indents, spacing and a picture, with one photo.
void FormatInTheFrame(TPopis &frame, bool List) {
  TRichEditEx &editor = *frame.edPopis;
  // The frame's commands take no position and work on the editor's cursor, so each select must
  // come right before the commands meant for it. Equal positions give a caret without a selection.
  auto select = [&](int From, int To) {
    QTextCursor cursor(editor.document());
    cursor.setPosition(From);
    cursor.setPosition(To, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
  };
  // The positions used below count characters in this text. The heading has 13 and its paragraph
  // end is the 14th, so "Tučný" is 14 to 19, "barevný" 21 to 28 and "zvýrazněný" 31 to 41, while
  // 44 falls inside "text". Changing the wording moves them all.
  editor.setPlainText(QStringLiteral("Nadpis popisu\nTučný, barevný a zvýrazněný text\tse zarážkou.\n"
                                     "Položka seznamu\nDruhá položka\nOdsazený blok s řádkováním"));
  select(0, 0);
  frame.cbStylOdstavce->setCurrentIndex(1);
  frame.ZarovnaniClick(2);
  select(14, 19);
  frame.tbTucnePismo->setChecked(true);
  frame.StylPismaClick(frame.tbTucnePismo);
  select(21, 28);
  frame.SetAktualniBarvaPisma(QColor(0x80, 0x00, 0x80));
  frame.tbBarvaPismaClick();
  frame.tbKurziva->setChecked(true);
  frame.StylPismaClick(frame.tbKurziva);
  select(31, 41);
  frame.tbBarvaPozadiClick();
  frame.PouzijVelikostPisma(14);
  select(44, 44);
  frame.tbHorniIndex->setChecked(true);
  frame.IndexClick();
  QTextBlockFormat tabs;
  tabs.setTabPositions({QTextOption::Tab(TwipsToTextUnits(CmToTwips(3.0)), QTextOption::LeftTab),
                        QTextOption::Tab(TwipsToTextUnits(CmToTwips(8.0)), QTextOption::RightTab),
                        QTextOption::Tab(TwipsToTextUnits(CmToTwips(12.0)), QTextOption::CenterTab)});
  // Sets the tab stops directly on the second paragraph through a separate cursor. The editor's
  // caret stays at 44 in that same paragraph, for the alignment and spacing commands that follow.
  QTextCursor(editor.document()->findBlockByNumber(1)).mergeBlockFormat(tabs);
  frame.ZarovnaniClick(3);
  frame.MezeraZaClick();
  // Runs from the start of the third paragraph to two characters into the fourth, so the numbering
  // takes in both list items.
  select(editor.document()->findBlockByNumber(2).position(), editor.document()->findBlockByNumber(3).position() + 2);
  if (List)
    frame.CislovaniClick(2);
  select(editor.document()->lastBlock().position() + 3, editor.document()->lastBlock().position() + 3);
  frame.tbOdsazeniPlusClick();
  frame.tbOdsazeniPlusClick();
  frame.RadkovaniClick(15);
  frame.MezeraPredClick();
  QImage image(30, 20, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  editor.InsertGraphic(png, true);
  // Ends with an empty entry as a loaded list does, so the sizes agree after a load.
  frame.Fotografie = {Photo(Picture("JPEG"), vfPolovina, QStringLiteral("Pohled z ulice")), TObsahFotografie()};
}

TEST_F(DescriptionFields, ADescriptionFormattedInTheFrameLoadsBackAsTheSameDocument) {
  TPopis frame;
  // Without the list, because this test compares the full formats. Lists and heading levels are
  // left to the Structure mode in the next test.
  FormatInTheFrame(frame, false);
  const TRichEditEx &editor = *frame.edPopis;
  const QStringList before = Describe(*editor.document());
  const QByteArray stored = Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, frame); });
  TPopis loaded;
  ReadDescription(Engine(), kText, kPhotos, loaded);
  // Joined into one standard string so that a failure prints the differing lines as readable text.
  EXPECT_EQ(Describe(*loaded.edPopis->document()).join(u'\n').toStdString(), before.join(u'\n').toStdString());
  ASSERT_EQ(loaded.Fotografie.size(), 2);
  EXPECT_EQ(loaded.Fotografie[0].Data, frame.Fotografie[0].Data);
  EXPECT_EQ(loaded.Fotografie[0].Popis, QStringLiteral("Pohled z ulice"));
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, loaded); }), stored);
}

// Lists and paragraph styles (the headings of the table of contents) survive
// the RTF of the store.
TEST_F(DescriptionFields, ListsAndParagraphStylesOfTheFrameLoadBack) {
  TPopis frame;
  FormatInTheFrame(frame, true);
  const QStringList before = Describe(*frame.edPopis->document(), true);
  Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, frame); });
  TPopis loaded;
  ReadDescription(Engine(), kText, kPhotos, loaded);
  EXPECT_EQ(Describe(*loaded.edPopis->document(), true).join(u'\n').toStdString(), before.join(u'\n').toStdString());
}

} // namespace

namespace {

// An empty description is the frame's justified paragraph in the document's
// font: it comes back as it went, and stores the same bytes again.
TEST_F(DescriptionFields, AnEmptyDescriptionLoadsBackWithItsFormatsAndStoresTheSameBytes) {
  // The document font has to be set before Clear, which prepares the empty paragraph with it.
  DocumentFontName = QStringLiteral("Times New Roman");
  DocumentFontSize = 12;
  TPopis frame;
  frame.Clear();
  const QStringList before = Describe(*frame.edPopis->document());
  // One line means a single paragraph with no runs. The check also guards before[0], whose line
  // starts with the alignment.
  ASSERT_EQ(before.size(), 1);
  ASSERT_TRUE(before[0].startsWith(QStringLiteral("P align=%1 ").arg(int(Qt::AlignJustify))))
      << before[0].toStdString();
  const QByteArray stored = Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, frame); });
  // Prepared as an item window prepares its description, then loaded.
  TPopis loaded;
  // The frame already has the expected formats before the load, so the comparison shows that
  // loading empty RTF does not take them away.
  loaded.Clear();
  ReadDescription(Engine(), kText, kPhotos, loaded);
  EXPECT_EQ(Describe(*loaded.edPopis->document()).join(u'\n').toStdString(), before.join(u'\n').toStdString());
  EXPECT_EQ(Store([&](TVAIOEngine &e) { WriteDescription(e, kText, kPhotos, loaded); }), stored);
}

} // namespace
