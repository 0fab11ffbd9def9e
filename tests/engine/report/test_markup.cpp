// The markup-to-RTF converter of the report writer and its prefix helpers.

#include "decree/uIdPredpisu.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <QBuffer>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Distinct colour slots, so that every mark shows which slot it used.
constexpr TColourSlots kSlots{17, 18, 19, 20, 1, 21, 22, 23, 24, 25};

// Fixture that puts the globals read by the converter into a known state, so the expected RTF can
// be written out byte for byte. Tests pass a line through Line() or WriteMarkupLine and compare
// what reached the report buffer. Outside tables a line comes out as its prefix, the converted
// text, the closings of marks still open, and a paragraph end. The four classes derived from it
// add nothing and just group the tests by name.
class MarkupConverter : public MarkupLineFixture {
protected:
  // The base fixture runs first, so the values set here are the ones a test starts with. Tests
  // change these globals freely and rely on the next SetUp to put them back.
  void SetUp() override {
    MarkupLineFixture::SetUp();
    // With these slots {B} and {M} show 1, {C} 19, {G} and {Z} 22, a partial amount 21, and the
    // {N} and {P} highlights 18 and 20. The colour 10 of {R} is in no slot, so it does not come
    // from this table.
    ReportColourIndexes = kSlots;
    ReportWindow = nullptr;
    StylTabulky = TStylTabulky();
    ReportStyle = TStylOceneni();
    DocumentFontSize = 10;
    SuppressReportText = false;
    Document.Decree(20140441);
    Document.DocumentType(dpUredni);
    // Without the forced flag the decree decides which currency word the converter looks for;
    // under the decree set above it is Kč.
    ChangeCurrentSection([&](TDataOddilu &s) { s.VynutitKc = false; });
  }
};

class MarkupMarks : public MarkupConverter {};
class MarkupEscape : public MarkupConverter {};
class MarkupPrefix : public MarkupConverter {};
class MarkupGolden : public MarkupConverter {};

// Paragraph end expected after a line outside tables. The line break belongs to it, because the
// comparisons are by byte.
const QByteArray kPar = QByteArrayLiteral("\\par\r\n");

// ---------------------------------------------------------------- conversion

TEST_F(MarkupConverter, WorkedExampleComesOutByteForByte) {
  // The mark opens with \b\cf1 and a blank that RTF reads as the end of the control word. The
  // raised 2 is followed by its own blank even though the mark closes right after it, while
  // \b0\cf0 needs none before \par.
  EXPECT_EQ(Line(QStringLiteral("Plocha {Bm2}"), "\\pard\\qj\\f0 "),
            QByteArray("\\pard\\qj\\f0 Plocha \\b\\cf1 m\\super 2\\nosupersub \\b0\\cf0\\par\r\n"));
}

TEST_F(MarkupConverter, DelimiterBlankOnlyBeforeAFurtherByte) {
  // Two blanks follow \cf0: a reader swallows the first as the end of the control word, and the
  // second is the blank of the text. Without the first, the words would run together.
  EXPECT_EQ(Line(QStringLiteral("{BCena} m"), {}, 7), QByteArray("\\b\\cf7 Cena\\b0\\cf0  m") + kPar);
  EXPECT_EQ(Line(QStringLiteral("{BCena}"), {}, 7), QByteArray("\\b\\cf7 Cena\\b0\\cf0") + kPar);
}

// The flag has to follow the text even when nothing is written: a page break paragraph sets it and
// the next ordinary line clears it.
TEST_F(MarkupConverter, NoTargetWritesNothingButTracksThePageBreak) {
  CurrentReportStream = nullptr;
  PageBreakWritten = false;
  WriteMarkupLine(QString(), kPageBreakParagraph);
  EXPECT_TRUE(PageBreakWritten);
  WriteMarkupLine(QStringLiteral("x"), "\\pard ");
  EXPECT_FALSE(PageBreakWritten);
  EXPECT_TRUE(FBuffer.data().isEmpty());
}

// Suppression is stronger than the stream argument, so a caller cannot get text out by passing its
// own stream.
TEST_F(MarkupConverter, SuppressedTextWritesNothingEvenToAGivenStream) {
  QBuffer own;
  own.open(QIODevice::WriteOnly);
  SuppressReportText = true;
  WriteMarkupLine(QStringLiteral("x"), "\\pard ", -1, &own);
  WriteMarkupLine(QStringLiteral("x"), "\\pard ");
  EXPECT_TRUE(own.data().isEmpty());
  EXPECT_TRUE(FBuffer.data().isEmpty());
}

TEST_F(MarkupConverter, PageBreakParagraphIsWrittenAndFlagged) {
  // There are two paragraph ends here: one belongs to the page break prefix, the other is the
  // normal end of a line with empty text.
  EXPECT_EQ(Line(QString(), kPageBreakParagraph), QByteArray("\\plain\\f0\\fs20\\cf0 \\'a4\\par\r\n") + kPar);
  EXPECT_TRUE(PageBreakWritten);
}

TEST_F(MarkupConverter, GivenStreamTakesTheTextInsteadOfTheReport) {
  QBuffer own;
  own.open(QIODevice::WriteOnly);
  WriteMarkupLine(QStringLiteral("a"), {}, -1, &own);
  EXPECT_EQ(own.data(), QByteArray("a") + kPar);
  EXPECT_TRUE(FBuffer.data().isEmpty());
}

// Text goes out in code page 1250, and each of these characters is one byte above 0x7F, written as
// \' and two lower-case hex digits. The no-break space is escaped the same way, as \'a0.
TEST_F(MarkupConverter, BytesOfTheUpperHalfBecomeHexEscapes) {
  EXPECT_EQ(Line(QStringLiteral("čŘ\u00a0ý")), QByteArray("\\'e8\\'d8\\'a0\\'fd") + kPar);
}

// A small m followed by 2 or 3 is raised after a slash and inside km2 as well, but a capital M is
// left alone. Unlike the closing of a mark, \nosupersub takes its blank even at the end of the
// line. In the second case the lone "a" also turns the blank after it into \'a0.
TEST_F(MarkupConverter, SquareAndCubicMetresAreRaised) {
  struct {
    const char *Text;
    const char *Rtf;
  } const cases[] = {
      {"Kč/m2", "K\\'e8/m\\super 2\\nosupersub "},
      {"5 m3 a km2", "5 m\\super 3\\nosupersub  a\\'a0km\\super 2\\nosupersub "},
      {"M2 M3", "M2 M3"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Line(QString::fromUtf8(c.Text)), QByteArray(c.Rtf) + kPar) << c.Text;
}

TEST_F(MarkupConverter, OneLetterWordsKeepTheirNeighbour) {
  // "a" after a blank is a one-letter word: the blank after it may not break.
  EXPECT_EQ(Line(QStringLiteral("dům a zahrada")), QByteArray("d\\'f9m a\\'a0zahrada") + kPar);
}

TEST_F(MarkupConverter, TabAndParagraphOutsideTables) {
  // \tab gets a delimiting blank when a further byte follows and none at the end of the text. A
  // carriage return inside the text starts a new paragraph within the same call, without repeating
  // the prefix.
  EXPECT_EQ(Line(QStringLiteral("a\tb")), QByteArray("a\\tab b") + kPar);
  EXPECT_EQ(Line(QStringLiteral("a\t")), QByteArray("a\\tab") + kPar);
  EXPECT_EQ(Line(QStringLiteral("a\rb")), QByteArray("a\\par\r\nb") + kPar);
}

// A brace with no letter after it names no mark. It is dropped, and the paragraph end still has to
// be written.
TEST_F(MarkupConverter, TrailingBraceEndsTheWalkButNotTheLine) {
  EXPECT_EQ(Line(QStringLiteral("abc{")), QByteArray("abc") + kPar);
}

TEST_F(MarkupConverter, EmptyTextAndEmptyPrefix) {
  EXPECT_EQ(Line(QString()), kPar);
  EXPECT_EQ(Line(QString(), "\\pard "), QByteArray("\\pard ") + kPar);
}

// ---------------------------------------------------------------- marks

TEST_F(MarkupMarks, EveryMarkOpensAndClosesByTheTable) {
  // Marks whose two halves do not mirror each other: {S} closes with \plain, which resets all
  // character formatting, so font and size are set again after it; {Z} opens with a colour alone
  // but also closes bold; {V} has no closing half, and its \fs17 is a font size, not colour slot
  // 17. {E} writes a single character in font 1 and returns to font 0 at once, so the one closing
  // brace in the last case belongs to {D}.
  struct {
    const char *Text;
    const char *Rtf;
  } const cases[] = {
      {"{Bx}", "\\b\\cf1 x\\b0\\cf0"},
      {"{bx}", "\\b\\cf1 x\\b0\\cf0"},
      {"{Cx}", "\\b\\cf19 x\\b0\\cf0"},
      {"{Gx}", "\\b\\cf22 x\\b0\\cf0"},
      {"{Ux}", "\\ul x\\ulnone"},
      {"{Ix}", "\\i x\\i0"},
      {"{Sx}", "\\strike x\\plain\\f0\\fs20"},
      {"{Mx}", "\\cf1 x\\cf0"},
      {"{Hx}", "\\super x\\nosupersub"},
      {"{Dx}", "\\sub x\\nosupersub"},
      {"{Rx}", "\\b\\cf10 x\\b0\\cf0"},
      {"{Zx}", "\\cf22 x\\b0\\cf0"},
      {"{Nx}", "\\highlight18 x\\highlight0"},
      {"{Px}", "\\highlight20 x\\highlight0"},
      {"{Vx}", "\\fs17 x"},
      {"{E P{Di}", "\\f1 \\'e5\\f0  P\\sub i\\nosupersub"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Line(QString::fromUtf8(c.Text)), QByteArray(c.Rtf) + kPar) << c.Text;
}

// The third argument of Line replaces slot 1 for both {B} and {M}. Zero is a real colour here and
// gives \cf0; it does not mean that the slot should be used.
TEST_F(MarkupMarks, ColourArgumentReplacesTheEmphasisSlot) {
  EXPECT_EQ(Line(QStringLiteral("{Bx}{My}"), {}, 5), QByteArray("\\b\\cf5 x\\b0\\cf0 \\cf5 y\\cf0") + kPar);
  EXPECT_EQ(Line(QStringLiteral("{Mx}"), {}, 0), QByteArray("\\cf0 x\\cf0") + kPar);
}

TEST_F(MarkupMarks, CurrencyAnywhereLaterTurnsBoldIntoThePartialAmountColour) {
  // A bold mark looks ahead through the rest of the line, past its own closing brace, for the
  // currency word. In the second case {M} also has Kč after it yet keeps slot 1, so the partial
  // amount colour does not spread to it.
  EXPECT_EQ(Line(QStringLiteral("{B1 250 Kč}")), QByteArray("\\b\\cf21 1 250 K\\'e8\\b0\\cf0") + kPar);
  // The currency after the mark counts too; the colour is restored on close.
  EXPECT_EQ(Line(QStringLiteral("{B1}{My} Kč")), QByteArray("\\b\\cf21 1\\b0\\cf0 \\cf1 y\\cf0  K\\'e8") + kPar);
  // Before the mark it does not.
  EXPECT_EQ(Line(QStringLiteral("Kč {BCena}")), QByteArray("K\\'e8 \\b\\cf1 Cena\\b0\\cf0") + kPar);
}

TEST_F(MarkupMarks, OldCurrencyWordIsLookedForUnderOldDecrees) {
  // Under this decree the word looked for is Kčs. A plain Kč does not contain it, so the second
  // line stays in slot 1.
  Document.Decree(19930001);
  EXPECT_EQ(Line(QStringLiteral("{B5 Kčs}")), QByteArray("\\b\\cf21 5 K\\'e8s\\b0\\cf0") + kPar);
  EXPECT_EQ(Line(QStringLiteral("{B5 Kč}")), QByteArray("\\b\\cf1 5 K\\'e8\\b0\\cf0") + kPar);
}

// An item of an official section under 393/1991 written while a section in
// Kč is loaded: its amounts in Kčs are partial amounts, and after it the
// loaded section's word counts again.
TEST_F(MarkupMarks, AnItemIsColouredByTheCurrencyOfItsOwnSection) {
  TDataOddilu old;
  old.Metodika = dpUredni;
  old.Vyhlaska = kDecree393of1991;
  {
    const TItemCurrencyScope item(old);
    EXPECT_EQ(Line(QStringLiteral("{B5 Kčs}")), QByteArray("\\b\\cf21 5 K\\'e8s\\b0\\cf0") + kPar);
    EXPECT_EQ(Line(QStringLiteral("{B5 Kč}")), QByteArray("\\b\\cf1 5 K\\'e8\\b0\\cf0") + kPar);
    // The second scope is nested in the first and takes over while it lives. The forced flag makes
    // Kč the currency word although the section's decree would give Kčs.
    old.VynutitKc = true;
    const TItemCurrencyScope forced(old);
    EXPECT_EQ(Line(QStringLiteral("{B5 Kč}")), QByteArray("\\b\\cf21 5 K\\'e8\\b0\\cf0") + kPar);
  }
  EXPECT_EQ(Line(QStringLiteral("{B5 Kč}")), QByteArray("\\b\\cf21 5 K\\'e8\\b0\\cf0") + kPar);
}

// The brace and the letter go, but the delimiting blank that follows an opening mark stays.
// Nothing is recorded as open, so no closing appears at the end of the line.
TEST_F(MarkupMarks, UnknownLetterDropsButLeavesTheBlank) {
  EXPECT_EQ(Line(QStringLiteral("a{Xb")), QByteArray("a b") + kPar);
  EXPECT_EQ(Line(QStringLiteral("a{1b")), QByteArray("a b") + kPar);
}

TEST_F(MarkupMarks, ClosingWithNothingOpenWritesNothing) {
  EXPECT_EQ(Line(QStringLiteral("a}b")), QByteArray("ab") + kPar);
  // Since {V} has nothing to undo, its closing brace writes nothing and y continues in the small
  // size.
  EXPECT_EQ(Line(QStringLiteral("{Vx}y")), QByteArray("\\fs17 xy") + kPar);
}

TEST_F(MarkupMarks, InTablesUnderlineAndColourWriteNothing) {
  ReportStyle.Tabulky = true;
  BeginReportTable(CurrentSection(), 0, {});
  // The row is taken before the table is ended, so what EndReportTable writes cannot get into the
  // comparison. In the expected tail, the second blank after \ql and the one before y are those
  // left by the {U} and {M} that write nothing.
  const QByteArray row = Line(QStringLiteral("{Ux}{My}"), "\\pard ");
  EndReportTable();
  EXPECT_TRUE(row.endsWith(QByteArray("\\fs20\\ql  x y\\cell \\row\\pard "))) << row.constData();
}

TEST_F(MarkupMarks, MarksLeftOpenAreClosedAtTheEndOfTheLine) {
  // Open marks are closed in reverse order, as if the missing braces stood at the end. In
  // "{Ba{Ib}" the one brace closes the italic, and the bold is closed by the line end. The blank
  // after an opening depends on a further byte in the source: "{B{I{Hx" has one after each mark,
  // "x{U" has none.
  struct {
    const char *Text;
    const char *Rtf;
  } const cases[] = {
      {"{Bx", "\\b\\cf1 x\\b0\\cf0"},
      {"{Ux", "\\ul x\\ulnone"},
      {"{Ix", "\\i x\\i0"},
      {"{Sx", "\\strike x\\plain\\f0\\fs20"},
      {"{Mx", "\\cf1 x\\cf0"},
      {"{Hx", "\\super x\\nosupersub"},
      {"{Rx", "\\b\\cf10 x\\b0\\cf0"},
      {"{Nx", "\\highlight18 x\\highlight0"},
      // Innermost first.
      {"{B{I{Hx", "\\b\\cf1 \\i \\super x\\nosupersub\\i0\\b0\\cf0"},
      {"{Ba{Ib}", "\\b\\cf1 a\\i b\\i0\\b0\\cf0"},
      // A mark opened by the last bytes is closed straight away.
      {"x{U", "x\\ul\\ulnone"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Line(QString::fromUtf8(c.Text)), QByteArray(c.Rtf) + kPar) << c.Text;
}

TEST_F(MarkupMarks, OpenMarkDoesNotReachTheNextParagraph) {
  WriteMarkupLine(QStringLiteral("{Btučně"), "\\pard ");
  WriteMarkupLine(QStringLiteral("obyčejně"), "\\pard ");
  // The second paragraph carries no bold or colour, which shows that open marks are kept per call
  // and not between calls.
  EXPECT_EQ(Taken(), QByteArray("\\pard \\b\\cf1 tu\\'e8n\\'ec\\b0\\cf0\\par\r\n"
                                "\\pard oby\\'e8ejn\\'ec\\par\r\n"));
}

TEST_F(MarkupMarks, OpenMarkIsClosedInTheLastCellBeforeTheRowEnd) {
  ReportStyle.Tabulky = true;
  BeginReportTable(CurrentSection(), 0, {});
  const QByteArray row = Line(QStringLiteral("{Ia"), "\\pard ");
  EndReportTable();
  // The closing must come before \cell; after it, the italic would run on beyond the cell it was
  // opened in.
  EXPECT_TRUE(row.endsWith(QByteArray("\\i a\\i0\\cell \\row\\pard "))) << row.constData();
}

// ---------------------------------------------------------------- escaping

TEST_F(MarkupEscape, SpecialCharactersOfANameComeOutLiterally) {
  // Each name is escaped first and then converted, and RTF must end up with an escaped character
  // that prints as itself. Left unescaped, "{Bx}" would open bold and "\tab" would act as a
  // control word.
  struct {
    const char *Name;
    const char *Rtf;
  } const cases[] = {
      {"C:\\data", "C:\\\\data"},
      {"{Bx}", "\\{Bx\\}"},
      {"a}b{", "a\\}b\\{"},
      {"\\tab", "\\\\tab"},
      {"\\par}{\\rtf1", "\\\\par\\}\\{\\\\rtf1"},
      {"{", "\\{"},
      {"}", "\\}"},
      {"\\", "\\\\"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Line(EscapeMarkupText(QString::fromUtf8(c.Name))), QByteArray(c.Rtf) + kPar) << c.Name;
}

TEST_F(MarkupEscape, NameInsideMarksAndBesideWritersControlWords) {
  const QString name = EscapeMarkupText(QStringLiteral("\\x}"));
  // Control words that the writer puts into the text itself pass through untouched, while the
  // backslash of the name is doubled. Both kinds have to work side by side in one line.
  EXPECT_EQ(Line(QStringLiteral("{B") + name + QStringLiteral("} m\\super 2\\nosupersub \\tab y")),
            QByteArray("\\b\\cf1 \\\\x\\}\\b0\\cf0  m\\super 2\\nosupersub \\tab y") + kPar);
}

TEST_F(MarkupEscape, ClosingBraceOfANameDoesNotCloseTheWritersMark) {
  const QString name = EscapeMarkupText(QStringLiteral("a}"));
  EXPECT_EQ(Line(QStringLiteral("{I") + name + QStringLiteral(" b}")), QByteArray("\\i a\\} b\\i0") + kPar);
}

TEST_F(MarkupEscape, ControlCharactersOfANameBecomeBlanks) {
  // A carriage return with its line feed gives one blank, while a lone control character gives one
  // each. The literal is split before f because a hex escape takes every hex digit that follows,
  // and \x07f would be a single character.
  EXPECT_EQ(EscapeMarkupText(QStringLiteral("a\r\nb\rc\nd\te\x07"
                                            "f")),
            QStringLiteral("a b c d e f"));
  EXPECT_EQ(Line(EscapeMarkupText(QStringLiteral("a\rb\tc"))), QByteArray("a b c") + kPar);
}

TEST_F(MarkupEscape, OrdinaryTextIsUnchanged) {
  const QString text = QStringLiteral("Rodinný dům č.\u00a0p. 12 (m2)");
  EXPECT_EQ(EscapeMarkupText(text), text);
}

TEST_F(MarkupEscape, NameWithATabStaysInOneTableCell) {
  ReportStyle.Tabulky = true;
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("Název\tCena"), "\\pard\\tx4000\\f0 ");
  // Discards the header line, so that the counts below see the data row alone.
  Taken();
  const QByteArray row =
      Line(EscapeMarkupText(QStringLiteral("a\tb\tc")) + QStringLiteral("\t5"), "\\pard\\tx4000\\f0 ");
  EndReportTable();
  // The two tabs inside the name have become blanks, so the one tab added afterwards is the only
  // cell boundary and the row has two cells.
  EXPECT_EQ(row.count("\\cellx"), 2);
  EXPECT_TRUE(row.endsWith(QByteArray("a b c\\cell\\pard\\intbl\\f0\\fs20\\ql 5\\cell \\row\\pard ")))
      << row.constData();
}

TEST_F(MarkupEscape, EscapedBraceInAHeaderIsAColumnNotAMerge) {
  ReportStyle.Tabulky = true;
  BeginReportTable(CurrentSection(), 1, {});
  // The escaped brace is ordinary cell content, so the header keeps both its columns and prints
  // the brace in the second.
  WriteMarkupLine(QStringLiteral("A\t") + EscapeMarkupText(QStringLiteral("}")), "\\pard\\tx4000\\f0 ");
  const QByteArray header = Taken();
  EndReportTable();
  EXPECT_EQ(header.count("\\cellx"), 2) << header.constData();
  EXPECT_TRUE(header.contains("A\\cell\\pard\\intbl\\f0\\fs20\\ql \\}\\cell \\row")) << header.constData();
}

// ---------------------------------------------------------------- prefixes

TEST_F(MarkupPrefix, KeepWithNextGoesAfterTheFirstPard) {
  // \pard resets the paragraph properties, so \keepn has to stand behind it to last. A prefix
  // without \pard, even an empty one, gets it at the front.
  EXPECT_EQ(AddKeepWithNext("\\pard\\qj\\f0 \\pard "), QByteArray("\\pard\\keepn\\qj\\f0 \\pard "));
  EXPECT_EQ(AddKeepWithNext("\\plain\\b "), QByteArray("\\keepn\\plain\\b "));
  EXPECT_EQ(AddKeepWithNext({}), QByteArray("\\keepn"));
}

TEST_F(MarkupPrefix, PositionsScaleToThePage) {
  const QByteArray prefix = "\\pard\\li600\\fi-300\\tx600\\tqr\\tx8800\\f0 ";
  EXPECT_EQ(ScaleParagraphPositions(prefix), prefix); // no report window
  // A window of 4401 leaves a usable width of 4400, half of the 8800 for which prefixes are laid
  // out. \li, \fi and \tx are halved, signs included; \tqr carries no position and stays.
  TTestReportWindow half(4401);
  ReportWindow = &half;
  EXPECT_EQ(ScaleParagraphPositions(prefix), QByteArray("\\pard\\li300\\fi-150\\tx300\\tqr\\tx4400\\f0 "));
  // An escaped backslash and a longer word are not positions.
  EXPECT_EQ(ScaleParagraphPositions("\\\\tx600 \\lin600 \\fi"), QByteArray("\\\\tx600 \\lin600 \\fi"));
}

TEST_F(MarkupPrefix, ScaleToPageWidthTruncatesAndStaysOnThePage) {
  // With no report window there is neither scaling nor a limit, so even a value beyond 8800 is
  // returned as it came.
  EXPECT_EQ(ScaleToPageWidth(12345), 12345);
  TTestReportWindow window(9601); // W = 9600
  ReportWindow = &window;
  EXPECT_EQ(ScaleToPageWidth(8800), 9600);
  EXPECT_EQ(ScaleToPageWidth(1001), 1092); // 1092.0 exactly: 1001 * 9600 / 8800
  EXPECT_EQ(ScaleToPageWidth(1000), 1090); // 1090.9 truncated
  EXPECT_EQ(ScaleToPageWidth(-300), -327); // toward zero
  // Scaling gives 21818, which is cut to the page width of 9600.
  EXPECT_EQ(ScaleToPageWidth(20000), 9600);
}

TEST_F(MarkupPrefix, FontSizesFollowTheDocumentFont) {
  const QByteArray prefix = "\\pard\\fs20\\b\\fs17\\plain\\fs";
  EXPECT_EQ(ScaleFontSizesInPrefix(prefix), prefix);
  DocumentFontSize = 11;
  // \fs20 becomes twice the document font size, but \fs17 does not follow in proportion: it gives
  // 16 at size 11 and 20 at size 12. An \fs without a number is left alone.
  EXPECT_EQ(ScaleFontSizesInPrefix(prefix), QByteArray("\\pard\\fs22\\b\\fs16\\plain\\fs"));
  DocumentFontSize = 12;
  EXPECT_EQ(ScaleFontSizesInPrefix(prefix), QByteArray("\\pard\\fs24\\b\\fs20\\plain\\fs"));
}

TEST_F(MarkupPrefix, PositionsAreScaledOnlyWhenAsked) {
  TTestReportWindow half(4401);
  ReportWindow = &half;
  WriteMarkupLine(QStringLiteral("a"), "\\pard\\tx600 ", -1, nullptr, false);
  EXPECT_EQ(Taken(), QByteArray("\\pard\\tx600 a") + kPar);
  WriteMarkupLine(QStringLiteral("a"), "\\pard\\tx600 ");
  EXPECT_EQ(Taken(), QByteArray("\\pard\\tx300 a") + kPar);
}

TEST_F(MarkupPrefix, TheSamePrefixFollowsTheFontAndPageInForce) {
  // One prefix is written under changing fonts and page widths, and the last case repeats the
  // first. A converted prefix kept from an earlier setting would therefore show up as a wrong size
  // or position.
  const QByteArray prefix = "\\pard\\tx600\\fs20 ";
  struct TCase {
    int Width; // 0: no report window
    int FontSize;
    const char *Expected;
  } cases[] = {
      {4401, 10, "\\pard\\tx300\\fs20 a"}, {8801, 10, "\\pard\\tx600\\fs20 a"}, {8801, 12, "\\pard\\tx600\\fs24 a"},
      {4401, 12, "\\pard\\tx300\\fs24 a"}, {0, 12, "\\pard\\tx600\\fs24 a"},    {4401, 10, "\\pard\\tx300\\fs20 a"},
  };
  for (const TCase &c : cases) {
    TTestReportWindow window(c.Width);
    ReportWindow = c.Width ? &window : nullptr;
    DocumentFontSize = c.FontSize;
    WriteMarkupLine(QStringLiteral("a"), prefix);
    EXPECT_EQ(Taken(), QByteArray(c.Expected) + kPar) << c.Width << " " << c.FontSize;
    WriteMarkupLine(QStringLiteral("a"), prefix, -1, nullptr, false);
    // Switching off the scaling of positions does not switch off the scaling of fonts: \tx600
    // stays while \fs20 still becomes \fs24.
    EXPECT_EQ(Taken(), QByteArray(c.FontSize == 12 ? "\\pard\\tx600\\fs24 a" : "\\pard\\tx600\\fs20 a") + kPar);
  }
  // The windows live inside the loop, so the pointer must not keep the address of the last one.
  ReportWindow = nullptr;
}

// ---------------------------------------------------------------- golden files

TEST_F(MarkupGolden, EveryMark) {
  // Each text becomes a paragraph of its own in one buffer. The last one leaves three marks open,
  // so the closings at the end of a line are part of the golden file too.
  for (const char *text : {"{BCena} m", "{B1 250 Kč}", "{CCena zjištěná}", "{G§ 12}", "{Upodtrženo} a", "{Ikurzíva}",
                           "{Sškrtnuto} dál", "{Mbarva}", "x{H2}", "P{Di}", "{RChybí zdůvodnění!}", "{Zodst. 2}",
                           "{NNázev}", "{PCena}", "{Vmalé}", "{E P{Di}", "{B{Ivnořené}}", "{Bneuzavřené {Ia {Hb"})
    WriteMarkupLine(QString::fromUtf8(text), "\\pard\\tx600\\f0 ");
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("markup_marks.rtf", actual));
}

TEST_F(MarkupGolden, KeepWithNext) {
  WriteMarkupLine(QStringLiteral("{NNadpis}"), AddKeepWithNext("\\pard\\qj\\f0 "));
  WriteMarkupLine(QStringLiteral("Text"), "\\pard\\qj\\f0 ");
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("markup_keep_with_next.rtf", actual));
}

TEST_F(MarkupGolden, ScalingToThePage) {
  TTestReportWindow window(9601);
  ReportWindow = &window;
  // At a width of 9600 the position 600 becomes 654, 8600 becomes 9381 and 8800 becomes 9600. The
  // line after it switches scaling off and keeps its numbers.
  WriteMarkupLine(QStringLiteral("a\tb\tc"), "\\pard\\li600\\fi-600\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  WriteMarkupLine(QStringLiteral("a\tb"), "\\pard\\tx600\\tqr\\tx8800\\f0 ", -1, nullptr, false);
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("markup_scaling.rtf", actual));
}

TEST_F(MarkupGolden, FontSizeScaling) {
  DocumentFontSize = 12;
  // The document font reaches the output by several routes: the size in the prefix, the size that
  // {S} restores after \plain, the small size of {V}, and the text of a table cell.
  WriteMarkupLine(QStringLiteral("{Sa} b"), "\\pard\\fs20\\f0 ");
  WriteMarkupLine(QStringLiteral("{Vmalé}"), "\\pard\\fs17 ");
  ReportStyle.Tabulky = true;
  BeginReportTable(CurrentSection(), 0, {});
  WriteMarkupLine(QStringLiteral("buňka"), "\\pard\\fs20 ");
  EndReportTable();
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("markup_font_size.rtf", actual));
}

} // namespace
