// Users' texts in the report, decree titles and the template placeholders.

#include "decree/uIdPredpisu.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uVestaveneTexty.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unRtfHlavicka.h"
#include "storage/helpers/unSystem.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "ui/rtf/uRtf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextLayout>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The off-screen control as far as the emptiness test needs it.
class TFakeHiddenRichEdit final : public IHiddenRichEdit {
public:
  // The number of lines is handed in by the test, because this fake lays nothing out and could not
  // count them itself.
  explicit TFakeHiddenRichEdit(int lines) : FLines(lines) {}
  // Bytes that ReadRtf refuses are taken as plain text in code page 1250, so both kinds of stored
  // user text can be loaded.
  void LoadRtf(const QByteArray &Rtf) override {
    if (!ReadRtf(Rtf, FDocument))
      FDocument.setPlainText(FromCp1250(Rtf));
  }
  int LineCount() const override { return FLines; }
  QString PlainText() const override { return FDocument.toPlainText(); }
  // Fonts play no part in deciding whether a text is empty, so the two font methods do nothing.
  void SetFontName(const QString &) override {}
  void ScaleFontSizes(const std::function<int(int)> &) override {}
  QByteArray Rtf() const override { return WriteRtf(FDocument); }

private:
  int FLines;
  QTextDocument FDocument;
};

// Wraps a body into a minimal RTF document. The code page in the head decides how the hex escapes
// are read: \'ed is í and \'fd is ý.
QByteArray Rtf(const char *body) { return "{\\rtf1\\ansi\\ansicpg1250 " + QByteArray(body) + "}"; }

// A real PNG written by Qt, not a dummy, since the code under test has to read the picture's size
// from it; 30 by 20 comes back as \picw30\pich20.
QByteArray PngBytes(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A stored user text with one picture attached behind the table marker.
QByteArray WithAttachedPicture(const QByteArray &text) {
  TVAIOEngine table;
  table.WriteInteger(kDescriptionAttachmentsIdent, 1);
  table.WriteString(kDescriptionAttachmentsIdent, "TPNGIMAGE", 0, 1);
  table.WriteString(kDescriptionAttachmentsIdent, PngBytes(30, 20), 1, 1);
  table.WriteInteger(kDescriptionAttachmentsIdent, 2, 1, 1);
  // The byte array copies the table's memory, which is needed because the engine is a local and
  // goes away on return.
  const QByteArray bytes(reinterpret_cast<const char *>(table.Table().data()), table.TableSize());
  // The stored form is the text, the marker, then the raw table. The marker's length is passed
  // explicitly, so it is copied whole whatever bytes it holds and not cut at a zero byte.
  return text + QByteArray(AttachedTableMarker, AttachedTableMarkerLength) + bytes;
}

// Qt keeps a picture in the text as a character with an image format, so pictures are found by
// walking the fragments of each block and not by searching the plain text.
int ImageCount(const QTextDocument &document) {
  int images = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        ++images;
  return images;
}

// Gives the format of the first occurrence of a text. A text that is not found gives a default
// format, which is neither bold nor italic.
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text) {
  const QTextCursor found = document.find(text);
  if (found.isNull())
    return {};
  QTextCursor at(const_cast<QTextDocument *>(&document));
  // A cursor reports the format of the character in front of it, so it is set one past the start;
  // at the start itself it would report the format of whatever precedes the text.
  at.setPosition(found.selectionStart() + 1);
  return at.charFormat();
}

// Where Text begins on its line, in layout units.
qreal XOf(QTextDocument &document, const QString &text) {
  // Asking for the size makes Qt lay the document out; before that the block has no lines to
  // measure.
  document.documentLayout()->documentSize();
  const QTextCursor found = document.find(text);
  const QTextBlock block = found.block();
  // A text layout counts from the start of its block, while the cursor counts from the start of
  // the document.
  const int at = found.selectionStart() - block.position();
  return block.layout()->lineForTextPosition(at).cursorToX(at);
}

QStringList PlaceholdersLeft(const QTextDocument &document) {
  // Letters and digits between the marks, in either case. The result is sorted and free of
  // duplicates, so that tests can treat it as a set.
  static const QRegularExpression placeholder(QStringLiteral("<%[A-Za-z0-9]+%>"));
  QStringList left;
  for (auto it = placeholder.globalMatch(document.toPlainText()); it.hasNext();)
    left << it.next().captured();
  left.removeDuplicates();
  left.sort();
  return left;
}

class UserTextsTest : public ReportStreamFixture {
protected:
  UserTextsTest() : ReportStreamFixture(kTitleEmphasisSlots) {}
  void SetUp() override {
    // The stream and the document come from the base class and have to exist before the embedded
    // texts are reset; TearDown goes the other way round.
    ReportStreamFixture::SetUp();
    ResetUserTextState();
  }
  void TearDown() override {
    // Tests point this at a window of their own that no longer exists here, so the pointer is
    // dropped before anything else runs.
    ReportWindow = nullptr;
    ResetUserTextState();
    ReportStreamFixture::TearDown();
  }
  // The report as the editor shows it: head, what was written, tail.
  void LoadReport(QTextDocument &document) {
    QByteArray head;
    BuildRtfHeader(head);
    // The written stream is a bare body. The head opens the outer RTF group and the brace added
    // here closes it. A failed assertion leaves this helper alone, and the calling test goes on
    // with what the document holds.
    ASSERT_TRUE(ReadRtf(head + stream.data() + "}\r\n", document));
  }
  // Returns the document it was given, so that filling in a text and processing it fit in one
  // call.
  static QTextDocument &Editor(QTextDocument &document, const QString &text) {
    QTextCursor(&document).insertText(text);
    return document;
  }

  TDataModuleCore dm{QStringLiteral("usertexts.va")};
};

// ---------------------------------------------------------------- decree titles

TEST_F(UserTextsTest, DecreeTitleByDocumentTypeAndDecree) {
  const QString t441 =
      QStringLiteral("Vyhláška č.\u00a0441/2013\u00a0Sb. ze dne 17.\u00a0prosince\u00a02013 k\u00a0provedení zákona "
                     "o\u00a0oceňování majetku (oceňovací vyhláška)");
  // An amendment in force is cited as the decree it changes, in the wording
  // of every amendment up to it, as the amendments cite their decree.
  const QString t3 =
      QStringLiteral("Vyhláška č.\u00a03/2008\u00a0Sb. ze dne 3.\u00a0ledna\u00a02008 o\u00a0provedení některých "
                     "ustanovení zákona č.\u00a0151/1997\u00a0Sb., o\u00a0oceňování majetku a\u00a0o\u00a0změně "
                     "některých zákonů, ve znění pozdějších předpisů, (oceňovací vyhláška)");
  // The base title followed by its amendments in order up to 450/2012. Commas join them and the
  // last one is joined by "a"; 387/2011 has a comma before it here, but "a" in the title below,
  // where it ends the list.
  const QString t450 = ApplyCzechNoBreakSpaces(
      t3 + QStringLiteral(", ve znění vyhlášky č.\u00a0456/2008\u00a0Sb., vyhlášky "
                          "č.\u00a0460/2009\u00a0Sb., vyhlášky č.\u00a0364/2010\u00a0Sb., vyhlášky "
                          "č.\u00a0387/2011\u00a0Sb. a vyhlášky č.\u00a0450/2012\u00a0Sb."));
  const QString t387 =
      ApplyCzechNoBreakSpaces(t3 + QStringLiteral(", ve znění vyhlášky č.\u00a0456/2008\u00a0Sb., vyhlášky "
                                                  "č.\u00a0460/2009\u00a0Sb., vyhlášky č.\u00a0364/2010\u00a0Sb. "
                                                  "a vyhlášky č.\u00a0387/2011\u00a0Sb."));
  // Regime is 0 for a valuation without special rules. For state property by the procedures the
  // decree's title goes into brackets after "oceňovací v", so its capital first letter is cut off
  // by mid(1).
  const struct {
    int Type, Decree, Regime;
    QString Expected;
  } cases[] = {
      {dpUredni, kDecree441of2013, 0, t441},
      {dpUredni, kDecree199of2014, 0, t441 + QStringLiteral(", ve znění vyhlášky č.\u00a0199/2014\u00a0Sb.")},
      {dpUredni, kDecree53of2016, 0,
       ApplyCzechNoBreakSpaces(t441 + QStringLiteral(", ve znění vyhlášky č.\u00a0199/2014\u00a0Sb., vyhlášky "
                                                     "č.\u00a0345/2015\u00a0Sb. a vyhlášky č.\u00a053/2016\u00a0Sb."))},
      {dpUredni, kDecree387of2011, 0, t387},
      {dpUredni, kDecree110of1992, 0,
       ApplyCzechNoBreakSpaces(QStringLiteral(
           "Vyhláška ministerstva financí České republiky č. 393/1991 Sb. ze dne 5. září 1991 o cenách staveb, "
           "pozemků, trvalých porostů, úhradách za zřízení práva osobního užívání pozemků a náhradách za dočasné "
           "užívání pozemků, ve znění vyhlášky č.\u00a0110/1992\u00a0Sb."))},
      {dpUredni, kDecree279of1997, 0,
       ApplyCzechNoBreakSpaces(QStringLiteral(
           "Vyhláška Ministerstva financí č. 279/1997 Sb. ze dne 31. října 1997, kterou se provádějí některá "
           "ustanovení zákona č. 151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon o oceňování "
           "majetku)"))},
      {dpUredni, kDecree173of2000, 0,
       ApplyCzechNoBreakSpaces(QStringLiteral(
           "Vyhláška Ministerstva financí č. 279/1997 Sb. ze dne 31. října 1997, kterou se provádějí některá "
           "ustanovení zákona č. 151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon o oceňování "
           "majetku), ve znění vyhlášky č.\u00a0127/1999\u00a0Sb. a vyhlášky č.\u00a0173/2000\u00a0Sb."))},
      {dpMajetekStatu, kPrinciples14Feb2008, 0,
       QStringLiteral("Zásady oceňování majetku státu dle ÚZSVM s\u00a0platností od 14.2.2008.")},
      {dpMajetekStatu, kDecree450of2012, kProcedures1Apr2010,
       QStringLiteral("Postupy při oceňování majetku státu (použita oceňovací v") + t450.mid(1) + QLatin1Char(')')},
      {dpMajetekStatu, kDecree450of2012, 0, t450},
      {dpTrzni, kDecree441of2013, 0,
       QStringLiteral("Odhad tržní hodnoty dle Mezinárodních oceňovacích standardů IVS (The International "
                      "Valuation Standards), s\u00a0přihlédnutím ke standardu IVS\u00a01 (Oceňování na základě "
                      "tržní hodnoty).")},
      {dpTrzni, 0, 0,
       QStringLiteral("Odhad tržní hodnoty dle Mezinárodních oceňovacích standardů IVS (The International "
                      "Valuation Standards), s\u00a0přihlédnutím ke standardu IVS\u00a01 (Oceňování na základě "
                      "tržní hodnoty).")},
      {dpSmernaHodnota, kDecree419of2013, 0,
       ApplyCzechNoBreakSpaces(QStringLiteral(
           "Vyhláška č. 419/2013 Sb. k provedení zákonného opatření Senátu o dani z nabytí nemovitých věcí"))},
      {dpUredni, 20990101, 0, QString()},
      {dpUredni, 0, 0, QString()},
  };
  for (const auto &c : cases) {
    Document.DocumentType(c.Type);
    Document.Decree(c.Decree);
    Document.Regime(c.Regime);
    // The title starts with a text of its own, so that an unknown decree has to clear it: for
    // 20990101 and for 0 the result is an empty string, not "old".
    QString title = QStringLiteral("old");
    TitulVyhlasky(title);
    EXPECT_EQ(title, c.Expected) << c.Type << " " << c.Decree;
  }
}

// The act that the decrees from 279/1997 on carry out is a legal source of
// an official or state-property valuation by them, cited as amended from
// 325/2002 on, the first decree to cite it so; no other document names it.
TEST_F(UserTextsTest, TheValuationActByDocumentTypeAndDecree) {
  const QString act = ApplyCzechNoBreakSpaces(QStringLiteral(
      "Zákon č. 151/1997 Sb., o oceňování majetku a o změně některých zákonů (zákon o oceňování majetku)"));
  const QString amended = act + QStringLiteral(", ve znění pozdějších předpisů");
  const struct {
    int Type, Decree, Regime;
    QString Expected;
  } cases[] = {
      {dpUredni, kDecree53of2016, 0, amended},
      {dpUredni, kDecree387of2011, 0, amended},
      {dpUredni, kDecree325of2002, 0, amended},
      {dpUredni, kDecree338of2001, 0, act},
      {dpUredni, kDecree279of1997, 0, act},
      {dpUredni, kDecree295of1995, 0, QString()},
      {dpMajetekStatu, kDecree450of2012, kProcedures1Apr2010, amended},
      {dpMajetekStatu, kPrinciples14Feb2008, 0, QString()},
      {dpTrzni, kDecree441of2013, 0, QString()},
      {dpSmernaHodnota, kDecree419of2013, 0, QString()},
      {dpUredni, 0, 0, QString()},
  };
  // The three values are set anew for each case because the functions read them from the document
  // and take no arguments; a regime left from the case before would change the title.
  for (const auto &c : cases) {
    Document.DocumentType(c.Type);
    Document.Decree(c.Decree);
    Document.Regime(c.Regime);
    EXPECT_EQ(ValuationActTitle(), c.Expected) << c.Type << " " << c.Decree;
  }
  // The introduction lists it before the decree, and drops the line where
  // there is none.
  for (const bool official : {true, false}) {
    // An official valuation cites the act and the decree, a market valuation the decree alone.
    // Both run through the same built-in introduction, so the line of the act has to vanish
    // completely in the second case.
    Document.DocumentType(official ? dpUredni : dpTrzni);
    Document.Decree(kDecree53of2016);
    Document.Regime(0);
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(BuiltInText(QStringLiteral("UVOD")), document));
    DokonciPosudek(document, QStringLiteral("Vyhláška"), QByteArray());
    const QString text = document.toPlainText();
    const qsizetype sources = text.indexOf(QStringLiteral("Použité právní předpisy\n"));
    ASSERT_GE(sources, 0) << text.toStdString();
    const QString listed = text.mid(sources).section(QLatin1Char('\n'), 1, official ? 2 : 1);
    // The plain text gives the no-break spaces as blanks.
    const QString act = QString(amended).replace(QChar(0x00A0), QLatin1Char(' '));
    EXPECT_EQ(listed, official ? QStringLiteral("\u2013\t") + act + QStringLiteral("\n\u2013\tVyhláška")
                               : QStringLiteral("\u2013\tVyhláška"));
  }
}

// ---------------------------------------------------------------- plain user texts

TEST_F(UserTextsTest, PlainTextIsMarkupThatCannotWriteRtf) {
  // The text holds backslashes, an unknown mark and a real one. From {\rtf} the brace and the
  // character after it are dropped as a mark and "rtf" stays; \par stays as typed; {B...} makes
  // bold. If the backslash reached the stream unescaped, \par would break the paragraph.
  WriteUserRichText(ToCp1250(QStringLiteral("C:\\data a{\\rtf}b\\par c {Btučně} konec")), false);
  QTextDocument report;
  LoadReport(report);
  // One paragraph of the text between the empty ones: nothing the user typed
  // became a control word.
  EXPECT_TRUE(report.toPlainText().contains(QStringLiteral("C:\\data artfb\\par c tučně konec")))
      << report.toPlainText().toStdString();
  EXPECT_GE(FormatOf(report, QStringLiteral("tučně")).fontWeight(), QFont::Bold);
  EXPECT_LT(FormatOf(report, QStringLiteral("konec")).fontWeight(), QFont::Bold);
  // A plain text goes straight into the stream; nothing is stored for later and no marker is left.
  EXPECT_EQ(EmbeddedTextCount, 0);
}

TEST_F(UserTextsTest, PlainTextCannotLeaveAMarkOpenForTheRestOfTheReport) {
  // Neither mark is closed. Bold and italic both hold for the inner word, and both have to end
  // with the text, or the rest of the report would inherit them.
  WriteUserRichText("{Bzacatek {Iuvnitr", true);
  WriteMarkupLine(QStringLiteral("dalsi radek"), "\\pard\\qj\\f0 ");
  QTextDocument report;
  LoadReport(report);
  EXPECT_GE(FormatOf(report, QStringLiteral("uvnitr")).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatOf(report, QStringLiteral("uvnitr")).fontItalic());
  const QTextCharFormat next = FormatOf(report, QStringLiteral("dalsi"));
  EXPECT_LT(next.fontWeight(), QFont::Bold);
  EXPECT_FALSE(next.fontItalic());
}

TEST_F(UserTextsTest, PlainTextLayout) {
  // False asks for an empty paragraph in front of the text, true leaves it out. The paragraph
  // after the text is written in both cases.
  WriteUserRichText("Popis", false);
  EXPECT_EQ(stream.data(), "\\par\r\n\\pard Popis\\par\r\n\\par\r\n");
  // Clearing the bytes does not move the write position, so it is set back to the start; otherwise
  // the next text would be written behind a gap.
  stream.buffer().clear();
  stream.seek(0);
  WriteUserRichText("Popis", true);
  EXPECT_EQ(stream.data(), "\\pard Popis\\par\r\n\\par\r\n");
}

TEST_F(UserTextsTest, NothingForAnEmptyTextOrWithoutReport) {
  // For an empty text the empty paragraph in front is still governed by the second argument:
  // nothing at all with true, one line with false.
  WriteUserRichText(QByteArray(), true);
  EXPECT_TRUE(stream.data().isEmpty());
  WriteUserRichText(QByteArray(), false);
  EXPECT_EQ(stream.data(), "\\par\r\n");

  stream.buffer().clear();
  stream.seek(0);
  SuppressReportText = true;
  WriteUserRichText("Popis", false);
  SuppressReportText = false;
  // Suppressed text and an absent stream are two separate reasons to write nothing. The rich text
  // must not be stored either, since its marker would appear nowhere and the count would be off.
  CurrentReportStream = nullptr;
  WriteUserRichText(Rtf("Popis\\par"), false);
  EXPECT_TRUE(stream.data().isEmpty());
  EXPECT_EQ(EmbeddedTextCount, 0);
}

TEST_F(UserTextsTest, TableStateIsPutBackAroundEveryText) {
  // Values that no plain start state has, so that a reset in place of a restore would be noticed.
  StylTabulky.FormatZahlaviZapati = "\\pard\\tx1000 ";
  StylTabulky.TextZahlaviZapati = "Plocha\tCena";
  StylTabulky.SirkyBunek = {1400};
  StylTabulky.IndexRadku = 3;
  // Plain and rich texts take different ways through the writer, and both have to give the table
  // state back. Outside a real table the row index stays at 3 as well.
  for (const QByteArray &text : {QByteArray("prostý text"), Rtf("bohatý text\\par")}) {
    WriteUserRichText(text, false);
    EXPECT_EQ(StylTabulky.FormatZahlaviZapati, "\\pard\\tx1000 ");
    EXPECT_EQ(StylTabulky.TextZahlaviZapati, "Plocha\tCena");
    EXPECT_EQ(StylTabulky.SirkyBunek, QVector<int>{1400});
    EXPECT_EQ(StylTabulky.IndexRadku, 3);
  }
}

// ---------------------------------------------------------------- embedded rich texts

TEST_F(UserTextsTest, RichTextsLeaveMarkersThatTheEditorReplaces) {
  // A rich text is not copied into the stream. It is kept in EmbeddedTexts, and a paragraph with a
  // marker holding its index, counted from 0, takes its place until DokonciPosudek puts the text
  // in.
  WriteUserRichText(Rtf("Prvn\\'ed text\\par"), true);
  WriteUserRichText(Rtf("Druh\\'fd text\\par"), false);
  ASSERT_EQ(EmbeddedTextCount, 2);
  const QByteArray out = stream.data();
  EXPECT_TRUE(out.contains(EmbeddedTextMarker(0).toLatin1() + "\\par\r\n"));
  EXPECT_TRUE(out.contains(EmbeddedTextMarker(1).toLatin1() + "\\par\r\n"));
  // The exact form is checked because writing and replacing have to agree on it: the index stands
  // between two constant parts, which keeps it from being mistaken for the user's text.
  EXPECT_EQ(EmbeddedTextMarker(1),
            QStringLiteral("82BA876D9D50408BAD37C132C9AEFB62:1:4FEB8FBBFEF74921BE6345B16ED4D878"));

  QTextDocument report;
  LoadReport(report);
  DokonciPosudek(report, QString(), QByteArray());
  const QString text = report.toPlainText();
  EXPECT_FALSE(text.contains(QLatin1String("82BA876D"))) << text.toStdString();
  // Besides both texts being there, their order has to follow the order of writing, the first by
  // index 0 and the second by index 1.
  EXPECT_LT(text.indexOf(QStringLiteral("První text")), text.indexOf(QStringLiteral("Druhý text")));
  EXPECT_GE(text.indexOf(QStringLiteral("První text")), 0);
}

TEST_F(UserTextsTest, AnEmbeddedTextKeepsTheFormatOfItsParagraphs) {
  // The report's title page: a centred heading first.
  WriteUserRichText(Rtf("\\pard\\qc\\b NADPIS\\par \\pard\\ql text\\par"), false);
  // The heading is the first paragraph of the embedded text and lands in the paragraph that held
  // the marker. It still has to be centred, and the paragraph after it must not take the centring
  // over.
  QTextDocument report;
  LoadReport(report);
  DokonciPosudek(report, QString(), QByteArray());
  const QTextBlock nadpis = report.find(QStringLiteral("NADPIS")).block();
  ASSERT_TRUE(nadpis.isValid()) << report.toPlainText().toStdString();
  EXPECT_EQ(nadpis.text(), QStringLiteral("NADPIS"));
  EXPECT_EQ(nadpis.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(report.find(QStringLiteral("text")).block().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignLeft);
}

TEST_F(UserTextsTest, EmbeddedTextsGrowBeyondTheFirstBlock) {
  // The list starts with 256 places, so the 257th text has to enlarge it without losing the
  // earlier ones. 300 texts end in 512 places, and a reset goes back to 256.
  for (int i = 0; i < 300; ++i)
    WriteUserRichText(Rtf("x\\par"), true);
  EXPECT_EQ(EmbeddedTextCount, 300);
  EXPECT_EQ(EmbeddedTexts.size(), 512);
  EXPECT_TRUE(stream.data().contains(EmbeddedTextMarker(299).toLatin1()));
  ResetUserTextState();
  EXPECT_EQ(EmbeddedTextCount, 0);
  EXPECT_EQ(EmbeddedTexts.size(), 256);
}

TEST_F(UserTextsTest, EmptyRichTextWritesItsEmptyLinesOnly) {
  // The RTF has control words but no visible text. Three lines reported by the control become
  // three empty paragraphs in all; nothing is stored and no marker is written.
  TFakeHiddenRichEdit hidden(3);
  HiddenRichEdit = &hidden;
  WriteUserRichText(Rtf("\\par \\par \\par "), false);
  // The control is a local of this test, so the global must not keep its address.
  HiddenRichEdit = nullptr;
  EXPECT_EQ(stream.data(), QByteArray("\\par\r\n").repeated(3));
  EXPECT_EQ(EmbeddedTextCount, 0);
}

TEST_F(UserTextsTest, DominantUserColourBecomesTheEmphasisedColour) {
  // The colour value has blue in its highest byte, so 0x800000 turns into \red0\green0\blue128 in
  // the RTF colour table.
  ReportStyle.BarvaZvyraznenehoTextu = 0x800000; // navy
  // The entry before the first semicolon is the automatic colour, index 0. Red is therefore \cf1
  // and blue \cf2, and the change is made in the table alone while the text keeps its indexes.
  const char *table = "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}";
  const struct {
    const char *Body;
    const char *ExpectedTable;
  } cases[] = {
      // Mostly blue, some red: blue becomes navy.
      {"\\cf2 modr\\'fd text, modr\\'fd text\\cf1  \\'e8erven\\'fd\\cf0  \\'e8ern\\'fd\\par",
       "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}"},
      // Equal counts: the colour seen first.
      {"\\cf1 aaaa\\cf2 bbbb\\par", "{\\colortbl ;\\red0\\green0\\blue128;\\red0\\green0\\blue255;}"},
      // Only black text: nothing changes.
      {"\\cf0 aaaa\\par", "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"},
  };
  for (const auto &c : cases) {
    // Empties the list, so the text of each case is stored at index 0 again.
    ResetUserTextState();
    WriteUserRichText(Rtf((QByteArray(table) + c.Body).constData()), true);
    ASSERT_EQ(EmbeddedTextCount, 1);
    EXPECT_TRUE(EmbeddedTexts[0].contains(c.ExpectedTable)) << EmbeddedTexts[0].constData();
  }
}

TEST_F(UserTextsTest, OldPageBreaksAreConvertedInEmbeddedTexts) {
  WriteUserRichText(Rtf("a\\par\\'1e\\par b\\par"), true);
  ASSERT_EQ(EmbeddedTextCount, 1);
  // The old break, character 1e, must be gone, not merely joined by the new one, which is why both
  // escapes are looked for.
  EXPECT_TRUE(EmbeddedTexts[0].contains("\\'a4"));
  EXPECT_FALSE(EmbeddedTexts[0].contains("\\'1e"));
}

TEST_F(UserTextsTest, AttachedPicturesFollowTheirText) {
  WriteUserRichText(WithAttachedPicture(Rtf("Foto domu\\par")), true);
  ASSERT_EQ(EmbeddedTextCount, 1);
  const QByteArray out = stream.data();
  const qsizetype marker = out.indexOf(EmbeddedTextMarker(0).toLatin1());
  ASSERT_GE(marker, 0);
  // The picture goes into the stream itself and has to come after the marker; in front of it, it
  // would end up above the text it belongs to. The size is that of the PNG made by the helper.
  EXPECT_GT(out.indexOf("{\\pict\\pngblip\\picw30\\pich20"), marker);
  // What is stored for the marker is the text alone: the attached table has been cut off.
  EXPECT_FALSE(EmbeddedTexts[0].contains(AttachedTableMarker + 1));
}

TEST_F(UserTextsTest, PlainTextWithPicturesIsEmbeddedAsRichText) {
  // The same text without a picture would be written directly as markup. The attachment sends it
  // the way of the rich texts, so it is stored once and its marker has to be replaced by the
  // finishing step.
  WriteUserRichText(WithAttachedPicture("jen text"), true);
  ASSERT_EQ(EmbeddedTextCount, 1);
  QTextDocument report;
  LoadReport(report);
  DokonciPosudek(report, QString(), QByteArray());
  EXPECT_TRUE(report.toPlainText().contains(QStringLiteral("jen text")));
  EXPECT_FALSE(report.toPlainText().contains(QStringLiteral("82BA876D")));
  EXPECT_EQ(ImageCount(report), 1);
}

TEST_F(UserTextsTest, LoadReportIntoWindowAppendsAndFinishes) {
  // With no report window the call has to return quietly, which is tried before the window of this
  // test is set.
  QBuffer unused;
  unused.setData(Rtf("x"));
  LoadReportIntoWindow(unused, QString(), QByteArray()); // no window: nothing

  TTestReportWindow window(9000);
  ReportWindow = &window;
  // Text already in the window, as from a section reported earlier; the new report has to be added
  // behind it and not replace it.
  QTextCursor(&window.Document()).insertText(QStringLiteral("Předchozí oddíl"));
  WriteRtfHead();
  WriteMarkupLine(QStringLiteral("Obec <%obec%>"), "\\pard ");
  WriteUserRichText(Rtf("Vlo\\'9een\\'fd text\\par"), true);
  WriteRtfTail();
  // The municipality is set after the line with its placeholder was written. The name still
  // appears, because placeholders are filled when the report is loaded and not when it is written.
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Kolín"); });
  // The stream is left at its end, as it is after writing. Loading has to read it from the
  // beginning all the same.
  stream.seek(stream.size());
  LoadReportIntoWindow(stream, QString(), QByteArray());

  const QString text = window.Document().toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("Předchozí oddíl"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Obec Kolín")));
  EXPECT_TRUE(text.contains(QStringLiteral("Vložený text")));
  EXPECT_FALSE(text.contains(QStringLiteral("82BA876D")));
  // After loading, the position is at the end again, so that a caller who goes on writing does not
  // overwrite the report.
  EXPECT_EQ(stream.pos(), stream.size());
}

TEST_F(UserTextsTest, RichTextInARealTableFillsOneCellAndContinuesTheShading) {
  ReportStyle.Tabulky = true;
  Document.Decree(kDecree441of2013);
  BeginReportTable(CurrentSection(), 0, {});
  ASSERT_TRUE(StylTabulky.RadekTabulky);
  // The row index drives the alternating shading. The text takes up one row of the open table, so
  // 4 becomes 5 and the row after it goes on with the other shade.
  StylTabulky.IndexRadku = 4;
  WriteUserRichText(Rtf("Text v\\'a0tabulce\\par"), false);
  EXPECT_TRUE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.IndexRadku, 5);
  EndReportTable();
  const QByteArray out = stream.data();
  EXPECT_TRUE(out.startsWith("\\trowd")) << out.constData(); // no empty paragraph in front
  EXPECT_TRUE(out.contains(EmbeddedTextMarker(0).toLatin1()));

  QTextDocument report;
  LoadReport(report);
  DokonciPosudek(report, QString(), QByteArray());
  const QTextCursor found = report.find(QStringLiteral("Text v"));
  ASSERT_FALSE(found.isNull()) << report.toPlainText().toStdString();
  // The text has to stand inside the table after the marker was replaced; that the marker is gone
  // would also be true if the text had been put in behind the table.
  EXPECT_NE(found.currentTable(), nullptr);
  EXPECT_FALSE(report.toPlainText().contains(QStringLiteral("82BA876D")));
}

TEST_F(UserTextsTest, PlaceholderInATableCellTakesTheTextUnchanged) {
  // Two paragraphs, so that it shows how the second one is treated: behind a TAB in running text
  // it would be aligned with the stop, in a cell it must not be.
  ExpertTask = FromCp1250(Rtf("Zjistit cenu\\par stavby\\par"));
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("Úkol:\t"));
  QTextTable *table = cursor.insertTable(1, 2);
  table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("\t<%znaleckyukol%>"));
  VyplnSablonu(document, QString(), QByteArray());
  // The cell is read through a selection from its first to its last position. Qt gives the break
  // between paragraphs in a selected text as a paragraph separator, not as a line feed, hence the
  // expected value.
  const QString cell = [&] {
    QTextCursor c = table->cellAt(0, 1).firstCursorPosition();
    c.setPosition(table->cellAt(0, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText();
  }();
  EXPECT_EQ(cell, QStringLiteral("\tZjistit cenu") + QChar::ParagraphSeparator + QStringLiteral("stavby"));
  EXPECT_DOUBLE_EQ(table->cellAt(0, 1).firstCursorPosition().blockFormat().leftMargin(), 0);
}

// ---------------------------------------------------------------- placeholders

TEST_F(UserTextsTest, PlainPlaceholdersAreReplacedWhateverTheirCase) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Brno"); });
  ReportNumber = QStringLiteral("12/2024");
  QTextDocument document;
  // The first two placeholders touch each other, which a single pass of ReplaceAllInRichEdit does
  // not manage; VyplnSablonu has to fill them both. The third checks that capitals do not matter.
  VyplnSablonu(Editor(document, QStringLiteral("<%obec%><%obec%> <%OBEC%>, č. <%CisloPosudku%>")), QString(),
               QByteArray());
  EXPECT_EQ(document.toPlainText(), QStringLiteral("BrnoBrno Brno, č. 12/2024"));
}

TEST_F(UserTextsTest, PlainReplacementSkipsWhatAFirstPassCannotReach) {
  QTextDocument document;
  Editor(document, QStringLiteral("<%obec%><%obec%>"));
  // After a replacement the search does not look at the place directly behind it, so the second of
  // two touching placeholders is left for another call. The result tells whether anything was
  // replaced, and a caller can repeat until it is false.
  EXPECT_TRUE(ReplaceAllInRichEdit(document, QStringLiteral("<%obec%>"), QStringLiteral("Aš")));
  EXPECT_EQ(document.toPlainText(), QStringLiteral("Aš<%obec%>"));
  EXPECT_TRUE(ReplaceAllInRichEdit(document, QStringLiteral("<%obec%>"), QStringLiteral("Aš")));
  EXPECT_EQ(document.toPlainText(), QStringLiteral("AšAš"));
  EXPECT_FALSE(ReplaceAllInRichEdit(document, QStringLiteral("<%obec%>"), QStringLiteral("Aš")));
}

// A value that brings in placeholders, before and after those of the text:
// each is filled, however many the text held at first.
TEST_F(UserTextsTest, PlaceholdersAValueBringsInAreFilledToo) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Brno"); });
  ReportNumber = QStringLiteral("7/2024");
  // The address holds two placeholders of the municipality and one of the number, while the
  // template has its own in front of and behind them. A count taken from the template at the start
  // would be too small.
  PropertyAddress = FromCp1250(Rtf("adresa v obci <%obec%>, <%cisloposudku%> a <%obec%>\\par"));
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("<%nemovitost%>; <%obec%> <%cisloposudku%>; <%OBEC%>")), QString(),
               QByteArray());
  EXPECT_EQ(document.toPlainText(), QStringLiteral("adresa v obci Brno, 7/2024 a Brno; Brno 7/2024; Brno"));
}

TEST_F(UserTextsTest, AReplacementStopsAfterTheGivenCount) {
  QTextDocument document;
  Editor(document, QStringLiteral("<%obec%> a pak <%obec%> a pak <%obec%>"));
  // The last argument is the limit: two of the three placeholders are replaced and the third
  // stays.
  EXPECT_TRUE(ReplaceAllInRichEdit(document, QStringLiteral("<%obec%>"), QStringLiteral("Aš"), 0, 2));
  EXPECT_EQ(document.toPlainText(), QStringLiteral("Aš a pak Aš a pak <%obec%>"));
}

TEST_F(UserTextsTest, PlainReplacementKeepsTheFormatAndBreaksLines) {
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("Okres: "));
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  cursor.insertText(QStringLiteral("<%okres%>"), bold);
  // The line break in the value starts a new paragraph, so one block becomes two. The value takes
  // over the bold of its placeholder, while "Okres: " in front of it is left as it was.
  EXPECT_TRUE(ReplaceAllInRichEdit(document, QStringLiteral("<%okres%>"), QStringLiteral("Brno-venkov\r\nJih")));
  EXPECT_EQ(document.blockCount(), 2);
  EXPECT_EQ(document.toPlainText(), QStringLiteral("Okres: Brno-venkov\nJih"));
  EXPECT_GE(FormatOf(document, QStringLiteral("Brno")).fontWeight(), QFont::Bold);
}

TEST_F(UserTextsTest, ValuesThatHoldTheirOwnPlaceholderDoNotGrowTheReport) {
  // A value that names itself would grow without end if it were filled again. Its own placeholders
  // are removed instead: the number comes down to "x", and the client to "klient  a " with the
  // blanks that stood around them.
  ReportNumber = QStringLiteral("<%CISLOposudku%>x<%cisloposudku%>");
  Client = FromCp1250(Rtf("klient <%objednatel%> a <%objednatel%>\\par"));
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("<%cisloposudku%> <%objednatel%>")), QString(), QByteArray());
  EXPECT_EQ(document.toPlainText(), QStringLiteral("x klient  a "));
}

TEST_F(UserTextsTest, TextsThatHoldEachOthersPlaceholdersStop) {
  // Each text calls the other one twice, so without a stop the number of placeholders would double
  // with every step. The filler makes a step cost 4000 characters, and the limit checked below is
  // reached by about a hundred of them.
  const QByteArray filler(4000, 'x');
  Client = FromCp1250(Rtf(("A" + filler + "<%zhotovitel%><%zhotovitel%>\\par").constData()));
  Contractor = FromCp1250(Rtf(("B" + filler + "<%objednatel%><%objednatel%>\\par").constData()));
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("<%objednatel%>")), QString(), QByteArray());
  EXPECT_LT(document.characterCount(), 400000);
}

TEST_F(UserTextsTest, PlaceholderWithoutValueIsRemoved) {
  // The municipality is given a value so that the paragraph is kept. If it were empty like the
  // others, the whole paragraph would be left out and the empty brackets could not be seen.
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Brno"); });
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("[<%objednatel%>][<%ku%>][<%makro7%>] [<%obec%>]")), QString(),
               QByteArray());
  EXPECT_EQ(document.toPlainText(), QStringLiteral("[][][] [Brno]"));
}

// A paragraph whose placeholders all stand for nothing is left out rather
// than printed as a sentence with holes; one value keeps it.
TEST_F(UserTextsTest, AParagraphOfEmptyValuesIsLeftOut) {
  const struct {
    // One filled value is enough to keep a paragraph, even when it then ends in "k.ú. ". A
    // placeholder that this step does not fill, such as <%nalez%>, does not count as empty, so its
    // paragraph and the one before it stay.
    const char *Name;
    QString Text;
    QString Expected;
  } cases[] = {
      {"the number alone", QStringLiteral("Úvod\nč. <%cisloposudku%>\nKonec"), QStringLiteral("Úvod\nKonec")},
      {"the last paragraph", QStringLiteral("Úvod\nč. <%cisloposudku%>"), QStringLiteral("Úvod")},
      {"two empty values", QStringLiteral("A\nProhlídka dne <%datumprohlidky%> za přítomnosti: <%zapritomnosti%>.\nB"),
       QStringLiteral("A\nB")},
      {"one value of two", QStringLiteral("Obec <%obec%>, k.ú. <%ku%>"), QStringLiteral("Obec Brno, k.ú. ")},
      {"text of its own", QStringLiteral("Bez zástupce\n<%nalez%>"), QStringLiteral("Bez zástupce\n<%nalez%>")},
  };
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Brno"); });
  for (const auto &c : cases) {
    QTextDocument document;
    VyplnSablonu(Editor(document, c.Text), QString(), QByteArray());
    EXPECT_EQ(document.toPlainText(), c.Expected) << c.Name;
  }
}

// The built-in texts of a document with nothing filled in print no broken
// sentence, no empty list of items and no law of a later date.
TEST_F(UserTextsTest, BuiltInTextsOfAnEmptyDocumentPrintNoHoles) {
  ReportNumber.clear();
  InspectionDate = 0;
  PersonsPresent.clear();
  // A text with nothing in it but the pattern offered for filling in. While both of its
  // placeholders are empty it has to disappear from the introduction; with the municipality alone
  // it is printed again, as the end of the test shows.
  TitleDeed = QStringLiteral("LV č. ... pro obec <%obec%> a katastrální území <%ku%>");
  // The day lies before the acts of 1997, 2012 and 2013, so none of their numbers may appear in
  // any of the three texts.
  Document.ValuationDate(DateToDayNumber(QDate(1996, 6, 1)));
  for (const char *name : {"UVOD", "DOLOZKA", "VYJADRENI"}) {
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(BuiltInText(QLatin1String(name)), document));
    DokonciPosudek(document, QStringLiteral("Vyhláška Ministerstva financí č. 295/1995 Sb."), QByteArray());
    const QString text = document.toPlainText();
    for (const char *hole : {"\nč. \n", "č.\n", "dne .", "dne za", "zúčastnili: \n", "číslem .", "LV č. ...",
                             "Seznam oceňovaných položek", "151/1997", "256/2013", "89/2012"})
      EXPECT_FALSE(text.contains(QString::fromUtf8(hole))) << name << ": " << hole << "\n" << text.toStdString();
  }
  // Filled in, the same lines are there.
  ReportNumber = QStringLiteral("P-77");
  // The same built-in text with the number, the date, the persons and the municipality given: the
  // paragraphs dropped above have to come back, which shows that they were left out for want of a
  // value and not lost.
  InspectionDate = DateToDayNumber(QDate(1996, 5, 20));
  PersonsPresent = QStringLiteral("Jan Novák");
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Tábor"); });
  QTextDocument document;
  ASSERT_TRUE(ReadRtf(BuiltInText(QStringLiteral("UVOD")), document));
  DokonciPosudek(document, QStringLiteral("Vyhláška"), QByteArray());
  const QString text = document.toPlainText();
  for (const QString &line :
       {QStringLiteral("č. P-77"), QStringLiteral("dne ") + FormatDateText(InspectionDate) + '.',
        QStringLiteral("Prohlídky se zúčastnili: Jan Novák"), QStringLiteral("LV č. ... pro obec Tábor")})
    EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.toStdString();
}

TEST_F(UserTextsTest, EveryPlaceholderOfTheProgramFilled) {
  ReportNumber = QStringLiteral("P-1");
  InvoiceNumber = QStringLiteral("D-2");
  PreparationDate = DateToDayNumber(QDate(2024, 3, 5));
  InspectionDate = DateToDayNumber(QDate(2024, 2, 1));
  Document.ValuationDate(DateToDayNumber(QDate(2024, 1, 31)));
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevKU = QStringLiteral("Žižkov");
    s.NazevObce = QStringLiteral("Praha");
    s.NazevOkresu = QStringLiteral("Hlavní město Praha");
  });
  KpAreaName = QStringLiteral("Praha");
  Client = QStringLiteral("Klient");
  TitleDeed = FromCp1250(Rtf("LV 123\\par"));
  // Placeholders count from 1 and the array from 0, so <%makro1%> takes the element 0, which holds
  // "M1". The "[M20]" expected below is the last of them.
  for (int i = 0; i < kUserMacroCount; ++i)
    UserMacroTexts[i] = QStringLiteral("M%1").arg(i + 1);
  // One declaration is plain text in the code page and the other one RTF. Both forms have to be
  // accepted and come out without any RTF left in them.
  PortalDeclarationC = ToCp1250(QStringLiteral("portál C"));
  PortalDeclarationD = Rtf("port\\'e1l D\\par");

  QString all;
  for (const char *name : {"uvodnifotografie",
                           "listvlastnictvi",
                           "nemovitost",
                           "vlastnik",
                           "znaleckyukol",
                           "ucelposudku",
                           "objednatel",
                           "zapritomnosti",
                           "zhotovitel",
                           "cisloposudku",
                           "cislodokladu",
                           "vyhlaska",
                           "seznampolozek",
                           "datumvyhotoveni",
                           "datum",
                           "valmira",
                           "ku",
                           "obec",
                           "okres",
                           "zarazenikp",
                           "datumprohlidky",
                           "ocenenokedni",
                           "prohlaseniportalc",
                           "prohlaseniportald"})
    all += QStringLiteral("[<%%1%>]").arg(QLatin1String(name));
  // The brackets around each placeholder make the check exact: "[P-1]" is found only if nothing
  // was put in beside the value.
  for (int i = 1; i <= kUserMacroCount; ++i)
    all += QStringLiteral("[<%makro%1%>]").arg(i);

  QTextDocument document;
  // The second argument fills <%vyhlaska%> and the third, an RTF text, <%seznampolozek%>. A
  // trailing \par of that text must not show, or "[Garáž]" would be torn apart.
  DokonciPosudek(Editor(document, all), QStringLiteral("Vyhláška"), Rtf("Gar\\'e1\\'9e\\par"));
  const QString text = document.toPlainText();
  EXPECT_TRUE(PlaceholdersLeft(document).isEmpty()) << text.toStdString();
  for (const QString &part :
       {QStringLiteral("[P-1]"), QStringLiteral("[D-2]"), QStringLiteral("[5.3.2024]"), QStringLiteral("[1.2.2024]"),
        QStringLiteral("[31.1.2024]"), QStringLiteral("[Žižkov]"), QStringLiteral("[Valmira 7.13.7]"),
        QStringLiteral("[Klient]"), QStringLiteral("[LV 123]"), QStringLiteral("[M1]"), QStringLiteral("[M20]"),
        QStringLiteral("[Vyhláška]"), QStringLiteral("[Garáž]"), QStringLiteral("[portál C]"),
        QStringLiteral("[portál D]"), QStringLiteral("[Hlavní město Praha]")})
    EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
}

TEST_F(UserTextsTest, ADateNeverSetIsPrintedAsNothing) {
  // The valuation date is the one that is set. It keeps the paragraph, in which the other two
  // dates are 0, from being left out as empty.
  Document.ValuationDate(DateToDayNumber(QDate(2024, 6, 1)));
  for (const int format : {0, 1}) {
    DateFormatChoice = format;
    InspectionDate = 0;
    PreparationDate = 0;
    QTextDocument document;
    DokonciPosudek(Editor(document, QStringLiteral("[<%datumprohlidky%>][<%datumvyhotoveni%>][<%ocenenokedni%>]")),
                   QString(), QByteArray());
    const QString text = document.toPlainText();
    // Only the ends are compared, because the valuation date is printed differently in the two
    // formats; both end with the year.
    EXPECT_TRUE(text.startsWith(QStringLiteral("[][][")) && text.endsWith(QStringLiteral("2024]")))
        << format << ": " << text.toStdString();
  }
}

TEST_F(UserTextsTest, BuiltInTextsLeaveOnlyTheFindingsPlaceholders) {
  ReportNumber = QStringLiteral("P-77");
  ChangeCurrentSection([&](TDataOddilu &s) { s.NazevObce = QStringLiteral("Tábor"); });
  for (const char *name : {"UVOD", "DOLOZKA", "VYJADRENI"}) {
    QTextDocument document;
    ASSERT_TRUE(ReadRtf(BuiltInText(QLatin1String(name)), document));
    DokonciPosudek(document, QStringLiteral("Vyhláška č. 441/2013 Sb."), Rtf("Rodinn\\'fd d\\'f9m\\par"));
    // The findings and the market analysis are texts of an engine table and are put in by
    // NahradZastupnyText, so the finishing step has to leave these two placeholders standing.
    const QStringList left = PlaceholdersLeft(document);
    for (const QString &placeholder : left)
      EXPECT_TRUE(placeholder == QStringLiteral("<%nalez%>") || placeholder == QStringLiteral("<%analyzatrhu%>"))
          << name << ": " << placeholder.toStdString();
  }
}

TEST_F(UserTextsTest, RichTextAfterATabAlignsItsLinesWithTheTab) {
  // Three paragraphs, so that the lines after the first can be compared with the place where the
  // first one starts.
  Client = FromCp1250(Rtf("Jan Nov\\'e1k\\par Dlouh\\'e1 12\\par Praha 1\\par"));
  const struct {
    // A tab distance for the whole document, a stop of the paragraph itself, and the blanks behind
    // the TAB. With an empty gap the placeholder starts exactly on the stop; with two blanks it
    // starts a little to the right of it, and that is the place that counts.
    qreal DefaultTab; // 0: the editor's own
    qreal Stop;       // an explicit stop of the paragraph; 0: none
    const char *Gap;  // between the TAB and the placeholder
  } cases[] = {{0, 0, "  "},
               {36, 0, "  "},
               {36, 20, "  "},
               {0, 130, "  "},
               // The placeholder right at the stop the TAB ends on (a hanging indent).
               {0, 130, ""},
               {36, 0, ""},
               {0, 0, ""}};
  // The report editor lays its document out at the resolution of its zoom.
  for (const int dpi : {96, 144})
    for (const auto &c : cases) {
      SCOPED_TRACE(testing::Message() << c.DefaultTab << " " << c.Stop << " '" << c.Gap << "' at " << dpi << " dpi");
      QImage device(1, 1, QImage::Format_ARGB32);
      // Qt takes the resolution in dots per metre: 96 / 0.0254 is 3779.5 and is rounded to 3780.
      // The small rounding error is one reason why the positions below are compared with a
      // tolerance.
      device.setDotsPerMeterX(qRound(dpi / 0.0254));
      device.setDotsPerMeterY(qRound(dpi / 0.0254));
      const qreal scale = dpi / 96.0; // layout pixels per text unit
      QTextDocument document;
      // The layout keeps a pointer to the device. The image is declared before the document, so it
      // is still there when the document is destroyed.
      document.documentLayout()->setPaintDevice(&device);
      if (c.DefaultTab > 0) {
        QTextOption option = document.defaultTextOption();
        option.setTabStopDistance(c.DefaultTab);
        document.setDefaultTextOption(option);
      }
      if (c.Stop > 0) {
        QTextBlockFormat format;
        format.setTabPositions({QTextOption::Tab(c.Stop, QTextOption::LeftTab)});
        QTextCursor(&document).setBlockFormat(format);
      }
      Editor(document, QStringLiteral("Objednatel:\t") + QLatin1String(c.Gap) + QStringLiteral("<%objednatel%>"));
      // Measured before the replacement, as afterwards the placeholder is gone and with it the
      // place to compare with.
      const qreal before = XOf(document, QStringLiteral("<%objednatel%>"));
      VyplnSablonu(document, QString(), QByteArray());
      ASSERT_EQ(document.blockCount(), 3) << document.toPlainText().toStdString();
      // The first line goes on where the placeholder stood.
      EXPECT_NEAR(XOf(document, QStringLiteral("Jan")), before, 0.1) << c.DefaultTab << " " << c.Stop;
      const QTextBlock first = document.firstBlock();
      EXPECT_EQ(first.text(), QStringLiteral("Objednatel:\t") + QLatin1String(c.Gap) + QStringLiteral("Jan Novák"));
      const qreal x = first.blockFormat().leftMargin();
      // Margins are kept in text units and the position was measured in layout pixels. At 144 dpi
      // the factor is 1.5, so a margin of 130 stands for a position of 195.
      EXPECT_NEAR(x * scale, before, 0.05 * scale);
      // The margin moves the whole paragraph to the right, and the negative indent of the same
      // size pulls its first line back, so that "Objednatel:" stays at the edge of the page.
      EXPECT_DOUBLE_EQ(first.blockFormat().textIndent(), -x);
      for (QTextBlock block = first.next(); block.isValid(); block = block.next()) {
        EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), x) << block.text().toStdString();
        EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), 0);
        // Qt lays a block's margin out unscaled on other devices.
        if (dpi == 96) {
          EXPECT_NEAR(XOf(document, block.text()), x, 0.1);
        }
      }
      EXPECT_EQ(document.lastBlock().text(), QStringLiteral("Praha 1"));
    }
}

// While a report is built into the window its document lays nothing out; a
// placeholder after a TAB on a wrapped line is still found where it stood on
// the window's page, and the window gets its page back.
TEST_F(UserTextsTest, ReportBuiltIntoTheWindowLinesUpATabOnAWrappedLine) {
  Client = FromCp1250(Rtf("Jan Nov\\'e1k\\par Praha 1\\par"));
  TTestReportWindow window;
  ReportWindow = &window;
  QTextDocument &document = window.Document();
  QImage device(1, 1, QImage::Format_ARGB32);
  device.setDotsPerMeterX(qRound(96 / 0.0254));
  device.setDotsPerMeterY(qRound(96 / 0.0254));
  document.documentLayout()->setPaintDevice(&device);
  // Narrow enough to wrap the sentence in front of the TAB. Qt keeps the text width as part of the
  // page size, which is therefore read after this step and compared at the end.
  document.setTextWidth(300);
  const QSizeF page = document.pageSize();
  Editor(document, QStringLiteral("Objednatelem posudku, který zde uvádí celé své jméno i s adresou, je:\t") +
                       QStringLiteral("<%objednatel%>"));
  document.documentLayout()->documentSize();
  const QTextBlock block = document.firstBlock();
  const int at = int(block.text().indexOf(QStringLiteral("<%")));
  // A precondition of the test, not its result: with a font so narrow that everything fits on one
  // line, the rest would pass without showing anything.
  ASSERT_GT(block.layout()->lineForTextPosition(at).lineNumber(), 0) << "the placeholder is to be on a wrapped line";
  const qreal before = XOf(document, QStringLiteral("<%objednatel%>"));

  // The report to be loaded is a single line without a placeholder. The one to be filled stands in
  // the text already in the window, as the finishing step goes through the whole document.
  WriteRtfHead();
  WriteMarkupLine(QStringLiteral("Konec"), "\\pard ");
  WriteRtfTail();
  stream.seek(stream.size());
  LoadReportIntoWindow(stream, QString(), QByteArray());

  EXPECT_EQ(document.pageSize(), page);
  EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Konec")));
  // The text's lines line up where the placeholder stood on its wrapped line.
  EXPECT_NEAR(document.firstBlock().blockFormat().leftMargin(), before, 0.05);
  EXPECT_NEAR(document.firstBlock().next().blockFormat().leftMargin(), before, 0.05);
  ReportWindow = nullptr;
}

TEST_F(UserTextsTest, RichTextTakesTheIndentsOfItsParagraphWithoutATab) {
  // Two paragraphs and no TAB in front of the placeholder, so there is no stop to align with and
  // the existing indents have to be copied as they are.
  PropertyOwner = FromCp1250(Rtf("Karel\\par Eva\\par"));
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextBlockFormat indented;
  indented.setLeftMargin(30);
  indented.setTextIndent(-10);
  cursor.setBlockFormat(indented);
  cursor.insertText(QStringLiteral("<%vlastnik%> a spol."));
  VyplnSablonu(document, QString(), QByteArray());
  ASSERT_EQ(document.blockCount(), 2);
  // What followed the placeholder goes on behind the last paragraph of the value; the first one
  // holds "Karel" alone.
  EXPECT_EQ(document.lastBlock().text(), QStringLiteral("Eva a spol."));
  for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next()) {
    EXPECT_DOUBLE_EQ(block.blockFormat().leftMargin(), 30);
    EXPECT_DOUBLE_EQ(block.blockFormat().textIndent(), -10);
  }
}

TEST_F(UserTextsTest, RichTextTakesTheCharacterFormatOfThePlaceholder) {
  PropertyOwner = FromCp1250(Rtf("Karel Dvo\\'f8\\'e1k\\par"));
  QTextDocument document;
  QTextCursor cursor(&document);
  cursor.insertText(QStringLiteral("Vlastník: "));
  QTextCharFormat marked;
  marked.setFontWeight(QFont::Bold);
  marked.setFontItalic(true);
  marked.setForeground(QColor(0x80, 0, 0));
  cursor.insertText(QStringLiteral("<%vlastnik%>"), marked);
  cursor.insertText(QStringLiteral(" konec"), QTextCharFormat());
  VyplnSablonu(document, QString(), QByteArray());
  EXPECT_EQ(document.toPlainText(), QStringLiteral("Vlastník: Karel Dvořák konec"));
  const QTextCharFormat inserted = FormatOf(document, QStringLiteral("Dvořák"));
  EXPECT_GE(inserted.fontWeight(), QFont::Bold);
  EXPECT_TRUE(inserted.fontItalic());
  // The value brought no format of its own, so weight, slant and colour are those of the
  // placeholder. The text behind it was inserted without a format and must not turn bold.
  EXPECT_EQ(inserted.foreground().color(), QColor(0x80, 0, 0));
  EXPECT_LT(FormatOf(document, QStringLiteral("konec")).fontWeight(), QFont::Bold);
}

TEST_F(UserTextsTest, DecreeTitleAlwaysGoesInAsRichTextInTheDocumentFont) {
  // A font and a size that are set here for this one check; the inserted title has to carry them
  // itself.
  DocumentFontName = QStringLiteral("Times New Roman");
  DocumentFontSize = 12;
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("Použitá vyhláška: <%vyhlaska%>.")),
               QStringLiteral("Vyhláška č.\u00a0441/2013\u00a0Sb."), QByteArray());
  // The raw text is compared because it keeps the no-break spaces, which the plain text would give
  // as blanks. The two full stops are right: one ends "Sb." and the other one the sentence of the
  // template.
  EXPECT_EQ(document.toRawText(), QStringLiteral("Použitá vyhláška: Vyhláška č.\u00a0441/2013\u00a0Sb.."));
  const QTextCharFormat title = FormatOf(document, QStringLiteral("441/2013"));
  EXPECT_EQ(title.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
  EXPECT_DOUBLE_EQ(title.fontPointSize(), 12);
}

TEST_F(UserTextsTest, TextPartWithPicturesReplacesItsPlaceholder) {
  // The text property is a string, so the bytes of the attached table pass through the code page
  // and back. One picture in the result shows that they came through unchanged.
  Contractor = FromCp1250(WithAttachedPicture(Rtf("Ing. Jan Znalec\\par")));
  QTextDocument document;
  VyplnSablonu(Editor(document, QStringLiteral("Zhotovitel: <%zhotovitel%>")), QString(), QByteArray());
  EXPECT_TRUE(document.toPlainText().contains(QStringLiteral("Ing. Jan Znalec")));
  EXPECT_EQ(ImageCount(document), 1);
  EXPECT_TRUE(PlaceholdersLeft(document).isEmpty());
}

TEST_F(UserTextsTest, TextPartsOfAnEngineTable) {
  TVAIOEngine part;
  part.WriteString(kTextPartRtfIdent, Rtf("N\\'e1lez na m\\'edst\\'ec\\par"));
  QTextDocument document;
  Editor(document, QStringLiteral("A <%NALEZ%> B <%nalez%>"));
  // Both spellings are replaced in one call and the result is true. The second call finds nothing
  // more to replace and returns false, without changing the text.
  EXPECT_TRUE(NahradZastupnyText(document, "<%nalez%>", part));
  EXPECT_EQ(document.toPlainText(), QStringLiteral("A Nález na místě B Nález na místě"));
  EXPECT_FALSE(NahradZastupnyText(document, "<%nalez%>", part));

  TVAIOEngine plain;
  // Written as text and not as RTF; the same function has to put it in as it is.
  plain.WriteText(kTextPartRtfIdent, QStringLiteral("prostý"));
  QTextDocument other;
  Editor(other, QStringLiteral("<%analyzatrhu%>"));
  EXPECT_TRUE(NahradZastupnyText(other, "<%analyzatrhu%>", plain));
  EXPECT_EQ(other.toPlainText(), QStringLiteral("prostý"));
}

// ---------------------------------------------------------------- editor helpers

TEST_F(UserTextsTest, ClearingTheFormattingLeavesBlackOnWhiteWithoutUndo) {
  QTextDocument document;
  QTextCursor cursor(&document);
  QTextCharFormat red;
  red.setForeground(QColor(Qt::red));
  red.setBackground(QColor(Qt::yellow));
  cursor.insertText(QStringLiteral("barevný text"), red);
  // Asserted first, since an undo step that was never there could not show that clearing removes
  // it.
  ASSERT_TRUE(document.isUndoAvailable());
  ClearRichEditFormatting(document);
  const QTextCharFormat format = FormatOf(document, QStringLiteral("text"));
  // White is expected as an explicit background, in place of the yellow, and not as the absence of
  // one.
  EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
  EXPECT_EQ(format.background().color(), QColor(Qt::white));
  EXPECT_FALSE(document.isUndoAvailable());
}

TEST_F(UserTextsTest, StripDocumentEndCutsAtTheLastBrace) {
  // Everything from the last closing brace on is cut, including the line end behind it. An inner
  // group before it stays whole, so the result is a document that is still open and can take more
  // text.
  EXPECT_EQ(StripDocumentEnd("{\\rtf1 a}\r\n"), "{\\rtf1 a");
  EXPECT_EQ(StripDocumentEnd("{\\rtf1 {b} a}}"), "{\\rtf1 {b} a}");
  // Without a brace there is no end to be found, and the result is empty, not the unchanged input.
  EXPECT_EQ(StripDocumentEnd("no brace"), QByteArray());
}

} // namespace
