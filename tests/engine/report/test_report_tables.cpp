// Report tables: cells from tab stops, stacked header rows, shading, and the
// rows the converter writes in real-table mode.

#include "decree/uIdPredpisu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <QBuffer>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Odd rows 23, even rows 24, frame 25.
constexpr TColourSlots kTableSlots{17, 18, 19, 20, 1, 21, 22, 23, 24, 25};

// Puts the globals that the table code reads back to a known start before each test, so results
// don't depend on which test ran before. Tables are on, the table style is fresh, and there is no
// window, in which case the last cell ends at 8800. A test that needs another width or mode
// changes these globals itself once SetUp has run.
class ReportTablesFixture : public MarkupLineFixture {
protected:
  void SetUp() override {
    MarkupLineFixture::SetUp();
    ReportColourIndexes = kTableSlots;
    ReportWindow = nullptr;
    StylTabulky = TStylTabulky();
    ReportStyle = TStylOceneni();
    ReportStyle.Tabulky = true;
    // RTF gives font sizes in half points, so 10 here is why the expected cells carry \fs20.
    DocumentFontSize = 10;
    // Under this decree the Tabulky flag leads to real tables; PrinciplesRegimeKeepsTabStops
    // switches to a regime where the same flag does not.
    Document.Decree(20140441);
  }
};

// The empty subclasses add nothing to the fixture. gtest takes the suite name from the class, so
// each group can be filtered and run by itself.
class ReportTablesCells : public ReportTablesFixture {};
class ReportTablesHeader : public ReportTablesFixture {};
class ReportTablesRows : public ReportTablesFixture {};
class ReportTablesState : public ReportTablesFixture {};
class ReportTablesGolden : public ReportTablesFixture {};

// "x@5600" for a used cell, "-@5600" for an unused one; x is l, r, c or j.
QString Describe(const TBunkyTabulky &Cells) {
  // A star marks a cell with Dopocitana set, the text cell put in front of a number column. It is
  // written for unused cells as well, so "-*@3600" is such a cell merged away.
  QStringList parts;
  for (const TBunkaTabulky &c : Cells) {
    // Zarovnani indexes the string directly, so left, right, centre and justified must be 0, 1, 2
    // and 3. A further alignment would need its own letter here.
    const char align = "lrcj"[c.Zarovnani];
    parts << QStringLiteral("%1%2@%3")
                 .arg(c.Pouzita ? QChar::fromLatin1(align) : QLatin1Char('-'))
                 .arg(c.Dopocitana ? QStringLiteral("*") : QString())
                 .arg(c.CellX);
  }
  return parts.join(QLatin1Char(' '));
}

// Source literals are UTF-8, while the expected header texts and fields are Windows-1250 bytes.
// There č is E8 and ů is F9, which the RTF output shows as \'e8 and \'f9.
QByteArray Cp(const char *Utf8) { return ToCp1250(QString::fromUtf8(Utf8)); }

// ---------------------------------------------------------------- cells

TEST_F(ReportTablesCells, WorkedExampleAtScaleOne) {
  TTestReportWindow window(8801);
  ReportWindow = &window;
  StylTabulky.SirkyBunek = {1400};
  // The paragraph's own alignment goes to the first cell, which ends at the left stop 5600. The
  // right stop at 7800 makes two cells: one for text, ending at 7800 - 1400 = 6400, and one for
  // the number, ending at 7800. No closing cell up to 8800 is added after a number column that
  // comes last.
  const TBunkyTabulky cells = RozeberBunkyTabulky("\\pard\\qj\\tx5600\\tqr\\tx7800\\f0 ", Cp("Položka\tPlocha\tCena"));
  EXPECT_EQ(Describe(cells), QStringLiteral("j@5600 l*@6400 r@7800"));
}

TEST_F(ReportTablesCells, TabStopsAndAlignments) {
  // SirkyBunek is empty here, so nothing is subtracted and the two cells made by a right or
  // decimal stop share one edge. A centre stop counts as a left one. After the last left stop a
  // closing left cell runs to 8800.
  struct {
    const char *Prefix;
    const char *Cells;
  } const cases[] = {
      {"\\pard\\tx2000\\tx4000\\f0 ", "l@2000 l@4000 l@8800"},
      {"\\pard\\qc\\tx3000 ", "c@3000 l@8800"},
      {"\\pard\\tqc\\tx3000 ", "l@3000 l@8800"},
      // A right tab stop in a left paragraph: the text before the stop and the number.
      {"\\pard\\tqr\\tx3000 ", "l*@3000 r@3000"},
      {"\\pard\\tqdec\\tx3000 ", "l*@3000 r@3000"},
      // A left tab stop right after a number column: the next cell starts at the number's edge.
      {"\\pard\\qr\\tqr\\tx3000\\tx5000 ", "r@3000 l@8800"},
      // A left tab stop in a right-aligned paragraph yields no cell.
      {"\\pard\\qr\\tx3000 ", "l@8800"},
      // Right-aligned without tab stops: still one cell, or the row would have none.
      {"\\pard\\qr\\f0 ", "r@8800"},
      // Not control words of their own.
      {"\\pard\\\\tx3000\\qrx\\txe ", "l@8800"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Describe(RozeberBunkyTabulky(c.Prefix, "a\tb\tc\td")), QString::fromUtf8(c.Cells)) << c.Prefix;
}

TEST_F(ReportTablesCells, HeaderColumnsMergeEmptyFields) {
  const QByteArray prefix = "\\pard\\tx2000\\tx4000\\f0 ";
  // An empty field gives its edge to the used cell before it: with "A\t\tC" the first cell grows
  // from 2000 to 4000 and the second goes unused. A lone space or closing brace counts as empty,
  // and so do fields missing at the end. If all are empty, the first cell takes the whole row.
  struct {
    const char *Header;
    const char *Cells;
  } const cases[] = {
      {"A\tB\tC", "l@2000 l@4000 l@8800"},
      {"A\t\tC", "l@4000 -@4000 l@8800"},
      {"A\t }\tC", "l@4000 -@4000 l@8800"},
      {"A\tB", "l@2000 l@8800 -@8800"},
      {"A", "l@8800 -@8800 -@8800"},
      {"", "l@8800 -@8800 -@8800"},
      {"\t\t", "l@8800 -@8800 -@8800"},
      // The leading column has no cell before it and stays inside the next one.
      {"\tB\tC", "-@2000 l@4000 l@8800"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Describe(RozeberBunkyTabulky(prefix, c.Header)), QString::fromUtf8(c.Cells)) << c.Header;
}

TEST_F(ReportTablesCells, WidthsNarrowTheCellsBeforeNumberColumns) {
  // Widths are used up one per number column, from the left: 5000 - 1400 = 3600, then 8800 - 1000
  // = 7800. The left stop at 6000 follows a number column, so it sets no edge of its own.
  StylTabulky.SirkyBunek = {1400, 1000};
  const QByteArray prefix = "\\pard\\qj\\tx3000\\tqr\\tx5000\\tx6000\\tqr\\tx8800\\f0 ";
  EXPECT_EQ(Describe(RozeberBunkyTabulky(prefix, "a\tb\tc\td\te")),
            QStringLiteral("j@3000 l*@3600 r@5000 l*@7800 r@8800"));
  // A merged column before a number column is narrowed with it.
  EXPECT_EQ(Describe(RozeberBunkyTabulky(prefix, "a\t\tc\td\te")),
            QStringLiteral("j@3600 -*@3600 r@5000 l*@7800 r@8800"));
  // Fewer widths than number columns: the rest keep their edges.
  StylTabulky.SirkyBunek = {1400};
  EXPECT_EQ(Describe(RozeberBunkyTabulky(prefix, "a\tb\tc\td\te")),
            QStringLiteral("j@3000 l*@3600 r@5000 l*@8800 r@8800"));
}

TEST_F(ReportTablesCells, LastCellReachesTheScaledPage) {
  TTestReportWindow window(9601);
  ReportWindow = &window;
  // Only the closing edge follows the window, 9601 giving 9600. The stop at 2000 is taken from the
  // prefix as it stands.
  EXPECT_EQ(Describe(RozeberBunkyTabulky("\\pard\\tx2000 ", "a\tb")), QStringLiteral("l@2000 l@9600"));
}

TEST_F(ReportTablesCells, CellParagraphFormats) {
  TBunkaTabulky cell;
  EXPECT_EQ(CellParagraphFormat(cell), QByteArray("\\pard\\intbl\\f0\\fs20\\ql"));
  cell.Zarovnani = paRightJustify;
  EXPECT_EQ(CellParagraphFormat(cell), QByteArray("\\pard\\intbl\\f0\\fs20\\qr"));
  cell.Zarovnani = paCenter;
  EXPECT_EQ(CellParagraphFormat(cell), QByteArray("\\pard\\intbl\\f0\\fs20\\qc"));
  cell.Zarovnani = paJustify;
  DocumentFontSize = 11;
  EXPECT_EQ(CellParagraphFormat(cell), QByteArray("\\pard\\intbl\\f0\\fs22\\qj"));
}

// ---------------------------------------------------------------- header

TEST_F(ReportTablesHeader, TwoLinesStackIntoOneRow) {
  BeginReportTable(CurrentSection(), 2, {});
  // The first of two header lines writes nothing, because the row can be laid out only when all
  // its lines are in. The second line completes the stack and sends out the whole row.
  EXPECT_TRUE(Line(QStringLiteral("Plocha\tCena"), "\\pard\\tx3000\\f0 ").isEmpty());
  const QByteArray row = Line(QStringLiteral("\tKč"), "\\pard\\tx3000\\f0 ");
  EXPECT_EQ(StylTabulky.TextZahlaviZapati, Cp("Plocha\tCena\r\nKč"));
  // Each column's stacked lines become one cell, with \par between them. "Plocha" has no \par,
  // since the second line left its column empty.
  EXPECT_TRUE(row.endsWith("Plocha\\cell\\pard\\intbl\\f0\\fs20\\ql Cena\\par\r\n\nK\\'e8\\cell \\row\\pard "))
      << row.constData();
  // Once the header is out, the next line is taken as a body row without another Begin call.
  EXPECT_EQ(StylTabulky.TypRadku, trRadekTabulky);
}

TEST_F(ReportTablesHeader, LaterColumnsStartOnTheirOwnLine) {
  BeginReportTable(CurrentSection(), 3, {});
  AppendHeaderLine("A");
  // Column two first appears on line two, so it gets one leading break to keep C level with B. The
  // lone brace is not treated as text and gets no padding.
  AppendHeaderLine("B\tC\t}");
  // Not trimmed while lines are still to come.
  EXPECT_EQ(StylTabulky.TextZahlaviZapati, QByteArray("A\r\nB\t\r\nC\t}"));
  AppendHeaderLine("\t\t\tD ");
  // D arrives on line three and needs two breaks before it. As this is the last line, the trailing
  // space after it is trimmed.
  EXPECT_EQ(StylTabulky.TextZahlaviZapati, QByteArray("A\r\nB\t\r\nC\t}\t\r\n\r\nD"));
  // The two counters run in opposite directions: the lines still expected fall from 3 to 0 while
  // the lines stacked rise to 3.
  EXPECT_EQ(StylTabulky.PocetRadkuZahlaviZapati, 0);
  EXPECT_EQ(StylTabulky.IndexZahlaviZapati, 3);
}

TEST_F(ReportTablesHeader, LineBreaksInsideAFieldAreKept) {
  // Inside a field, both CR LF and a lone CR become the byte 07, and joining turns that byte into
  // CR LF. The literals are cut after \x07 because a hex escape would also swallow a following a,
  // b or c as a digit.
  EXPECT_EQ(SplitHeaderFields("a\r\nb\rc\td"), (QVector<QByteArray>{"a\x07"
                                                                    "b\x07"
                                                                    "c",
                                                                    "d"}));
  EXPECT_TRUE(SplitHeaderFields({}).isEmpty());
  EXPECT_EQ(JoinHeaderFields({"a\x07"
                              "b",
                              "", "c"}),
            QByteArray("a\r\nb\t\tc"));
}

TEST_F(ReportTablesHeader, EmptyHeaderFieldMergesTheColumnInEveryRow) {
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("Název\t\tCena"), "\\pard\\tx2000\\tx4000\\f0 ");
  const QByteArray header = Taken();
  EXPECT_EQ(header.count("\\cellx"), 2);
  // The body row has text in the column that the header left empty. The cells still follow the
  // header, so "A" is added straight after "Dům" in the cell ending at 4000.
  const QByteArray row = Line(QStringLiteral("Dům\tA\t5"), "\\pard\\tx2000\\tx4000\\f0 ");
  EXPECT_TRUE(row.contains("\\cellx4000\\clcbpat")) << row.constData();
  EXPECT_TRUE(row.endsWith("D\\'f9mA\\cell\\pard\\intbl\\f0\\fs20\\ql 5\\cell \\row\\pard ")) << row.constData();
}

// ---------------------------------------------------------------- rows

TEST_F(ReportTablesRows, NoHeaderLinesGiveOneFullWidthCellPerRow) {
  BeginReportTable(CurrentSection(), 0, {});
  // With no header lines the stop at 2000 is ignored. The tab is dropped and both texts run
  // together in the single cell.
  const QByteArray row = Line(QStringLiteral("a\tb"), "\\pard\\tx2000\\f0 ");
  EXPECT_EQ(row.count("\\cellx"), 1);
  EXPECT_TRUE(row.contains("\\cellx8800\\pard\\intbl")) << row.constData();
  EXPECT_TRUE(row.endsWith("ab\\cell \\row\\pard ")) << row.constData();
}

TEST_F(ReportTablesRows, RowDefinitionWithShadingAndBorders) {
  BeginReportTable(CurrentSection(), 0, {});
  // The order matters in RTF: shading and borders describe the cell closed by the next \cellx, and
  // all cell definitions come before the row's text.
  EXPECT_EQ(Line(QStringLiteral("x"), "\\pard\\f0 "),
            kTableRowDefinition + "\\clcbpat23\\clbrdrl\\brdrw10\\brdrs\\brdrcf25 \\clbrdrt\\brdrw10\\brdrs\\brdrcf25 "
                                  "\\clbrdrr\\brdrw10\\brdrs\\brdrcf25 \\clbrdrb\\brdrw10\\brdrs\\brdrcf25 \\cellx8800"
                                  "\\pard\\intbl\\f0\\fs20\\ql x\\cell \\row\\pard ");
}

TEST_F(ReportTablesRows, ShadingAlternatesAcrossHeaderAndBody) {
  BeginReportTableKeepRow(CurrentSection(), 1, {}, false);
  const QByteArray prefix = "\\pard\\tx3000\\f0 ";
  QByteArrayList rows;
  for (const char *text : {"H\tH", "a\tb", "c\td", "e\tf"})
    rows << Line(QString::fromUtf8(text), prefix);
  EndReportTable();
  const char *expected[] = {"\\clcbpat23", "\\clcbpat24", "\\clcbpat23", "\\clcbpat24"};
  // Both cells of a row must have the same shade, hence two matches of the expected colour and no
  // other \clcbpat. The header counts as row one, so the first body row is already even.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[i].count(expected[i]), 2) << i;
    EXPECT_EQ(rows[i].count("\\clcbpat"), 2) << i;
  }
  // A following table continues the alternation only when asked to.
  BeginReportTableKeepRow(CurrentSection(), 0, {}, true);
  EXPECT_TRUE(Line(QStringLiteral("g"), prefix).contains("\\clcbpat23"));
  // BeginReportTable leaves IndexRadku as it is, so this row takes the shade after the 23 of the
  // row before.
  BeginReportTable(CurrentSection(), 0, {});
  EXPECT_TRUE(Line(QStringLiteral("h"), prefix).contains("\\clcbpat24"));
  BeginReportTableKeepRow(CurrentSection(), 0, {}, false);
  EXPECT_TRUE(Line(QStringLiteral("i"), prefix).contains("\\clcbpat23"));
}

TEST_F(ReportTablesRows, ExtraTabsStayInTheLastCell) {
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("A\tB"), "\\pard\\tx3000\\f0 ");
  Taken();
  EXPECT_TRUE(Line(QStringLiteral("1\t2\t3\t4"), "\\pard\\tx3000\\f0 ")
                  .endsWith("1\\cell\\pard\\intbl\\f0\\fs20\\ql 234\\cell \\row\\pard "));
}

TEST_F(ReportTablesRows, MissingTabsLeaveEmptyCells) {
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("A\tB\tC"), "\\pard\\tx3000\\tx6000\\f0 ");
  Taken();
  // The row defines three cells, so it must also close three. Cells without text are written as a
  // bare \cell.
  EXPECT_TRUE(Line(QStringLiteral("1"), "\\pard\\tx3000\\tx6000\\f0 ").endsWith("1\\cell \\cell \\cell \\row\\pard "));
}

TEST_F(ReportTablesRows, LeadingMergedColumnKeepsTheTextInItsCell) {
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("\tPlocha\tCena"), "\\pard\\tx2000\\tx4000\\f0 ");
  Taken();
  // The header's first field is empty and no cell stands before it, so the row has two cells,
  // ending at 4000 and 8800. "Byt" and "60" share the first.
  const QByteArray row = Line(QStringLiteral("Byt\t60\t900"), "\\pard\\tx2000\\tx4000\\f0 ");
  EXPECT_EQ(row.count("\\cellx"), 2);
  EXPECT_TRUE(row.endsWith("Byt60\\cell\\pard\\intbl\\f0\\fs20\\ql 900\\cell \\row\\pard ")) << row.constData();
}

TEST_F(ReportTablesRows, EmptyPrefixTakesTheHeaderFormat) {
  BeginReportTable(CurrentSection(), 1, {});
  WriteMarkupLine(QStringLiteral("A\tB"), "\\pard\\qj\\tx3000\\f0 ");
  EXPECT_EQ(StylTabulky.FormatZahlaviZapati, QByteArray("\\pard\\qj\\tx3000\\f0 "));
  Taken();
  // Rows may come without a prefix because the header's prefix is kept in FormatZahlaviZapati.
  // Both the edge at 3000 and the \qj of the first cell come from there.
  const QByteArray row = Line(QStringLiteral("1\t2"), {});
  EXPECT_TRUE(row.contains("\\cellx3000")) << row.constData();
  EXPECT_TRUE(row.contains("\\cellx8800\\pard\\intbl\\f0\\fs20\\qj 1")) << row.constData();
}

TEST_F(ReportTablesRows, RightTabInAJustifiedRowGivesANarrowedPair) {
  BeginReportTable(CurrentSection(), 1, {1400});
  WriteMarkupLine(QStringLiteral("Položka\tPlocha\tCena"), "\\pard\\qj\\tx5600\\tqr\\tx7800\\f0 ");
  Taken();
  const QByteArray row = Line(QStringLiteral("Dům\t120\t5 000"), "\\pard\\qj\\tx5600\\tqr\\tx7800\\f0 ");
  EXPECT_TRUE(row.contains("\\cellx5600\\clcbpat")) << row.constData();
  EXPECT_TRUE(row.contains("\\cellx6400\\clcbpat")) << row.constData();
  EXPECT_TRUE(row.contains("\\cellx7800\\pard")) << row.constData();
  EXPECT_TRUE(row.endsWith("\\qj D\\'f9m\\cell\\pard\\intbl\\f0\\fs20\\ql 120\\cell\\pard\\intbl\\f0\\fs20\\qr 5 "
                           "000\\cell \\row\\pard "))
      << row.constData();
}

// ---------------------------------------------------------------- state

TEST_F(ReportTablesState, PrinciplesRegimeKeepsTabStops) {
  Document.Decree(kPrinciples14Feb2008);
  BeginReportTable(CurrentSection(), 1, {});
  // The regime wins over ReportStyle.Tabulky, so Begin leaves RadekTabulky false and the line goes
  // out as a paragraph with \tab.
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  EXPECT_EQ(Line(QStringLiteral("A\tB"), "\\pard\\tx3000\\f0 "), QByteArray("\\pard\\tx3000\\f0 A\\tab B\\par\r\n"));
}

TEST_F(ReportTablesState, TablesOffOnlySetAndClearTheState) {
  ReportStyle.Tabulky = false;
  StylTabulky.IndexRadku = 5;
  BeginReportTable(CurrentSection(), 2, {1400});
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.TypRadku, trZahlaviZapati);
  EXPECT_EQ(StylTabulky.PocetRadkuZahlaviZapati, 2);
  EXPECT_EQ(StylTabulky.IndexRadku, 5);
  EXPECT_EQ(StylTabulky.SirkyBunek, QVector<int>{1400});
  // Two header lines are announced, yet this one is written at once: stacking happens only in
  // real-table mode.
  EXPECT_EQ(Line(QStringLiteral("A\tB"), "\\pard\\tx3000\\f0 "), QByteArray("\\pard\\tx3000\\f0 A\\tab B\\par\r\n"));
  EndReportTable();
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
}

TEST_F(ReportTablesState, BeginVariants) {
  // A window of 4401 halves the widths given to Begin: 1400 becomes 700, and 801 becomes 400
  // rather than 401.
  TTestReportWindow half(4401);
  ReportWindow = &half;
  StylTabulky.IndexRadku = 3;
  StylTabulky.TextZahlaviZapati = "old";
  StylTabulky.FormatZahlaviZapati = "old";
  StylTabulky.IndexZahlaviZapati = 2;
  BeginReportTable(CurrentSection(), 1, {1400, 801});
  EXPECT_TRUE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.SirkyBunek, (QVector<int>{700, 400}));
  EXPECT_EQ(StylTabulky.IndexRadku, 3);
  // Header text, format and line index left by an earlier table must be cleared, or the new header
  // would be stacked onto the old one.
  EXPECT_TRUE(StylTabulky.TextZahlaviZapati.isEmpty());
  EXPECT_TRUE(StylTabulky.FormatZahlaviZapati.isEmpty());
  EXPECT_EQ(StylTabulky.IndexZahlaviZapati, 0);
  BeginReportTableByTabStops(CurrentSection(), 0);
  // This variant takes no widths and keeps those already stored, without scaling them a second
  // time.
  EXPECT_EQ(StylTabulky.SirkyBunek, (QVector<int>{700, 400}));
  EXPECT_EQ(StylTabulky.TypRadku, trRadekTabulky);
  BeginReportTableKeepRow(CurrentSection(), 0, {}, false);
  EXPECT_EQ(StylTabulky.IndexRadku, 0);
  EXPECT_TRUE(StylTabulky.SirkyBunek.isEmpty());
}

TEST_F(ReportTablesState, CopiesAreIndependent) {
  StylTabulky.SirkyBunek = {1, 2};
  StylTabulky.IndexRadku = 4;
  // Passing -1 keeps the row index of the source, while 7 below replaces it.
  TStylTabulky saved = TStylTabulky::Kopie(StylTabulky, -1);
  StylTabulky.SirkyBunek[0] = 9;
  EXPECT_EQ(saved.SirkyBunek, (QVector<int>{1, 2}));
  EXPECT_EQ(saved.IndexRadku, 4);
  EXPECT_EQ(TStylTabulky::Kopie(saved, 7).IndexRadku, 7);
}

// ---------------------------------------------------------------- golden files

TEST_F(ReportTablesGolden, TabStopMode) {
  ReportStyle.Tabulky = false;
  BeginReportTable(CurrentSection(), 2, {1400});
  const QByteArray prefix = "\\pard\\qj\\tx5600\\tqr\\tx7800\\f0 ";
  for (const char *text : {"Položka\tPlocha\tCena", "\t[m2]\t[Kč]", "Dům\t120\t{B5 000 Kč}"})
    WriteMarkupLine(QString::fromUtf8(text), prefix);
  EndReportTable();
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("tables_tab_stops.rtf", actual));
}

TEST_F(ReportTablesGolden, RealTableWithHeaderRowsAndShading) {
  TTestReportWindow window(9601);
  ReportWindow = &window;
  BeginReportTable(CurrentSection(), 2, {1400});
  const QByteArray prefix = "\\pard\\qj\\tx4000\\tx5600\\tqr\\tx7800\\f0 ";
  // The second column is empty in both header lines, so it merges into the first, which then ends
  // at 5600. In the last row the brace group opens in the first cell and closes in the last, so
  // the markup spans cell boundaries.
  for (const char *text : {"Položka\t\tPlocha\tCena", "\t\t[m2]\t[Kč]", "Dům\t\t120\t{B5 000 Kč}",
                           "Garáž\t\t18\t{U800} Kč", "{BCelkem\t\t\t5 800 Kč}"})
    WriteMarkupLine(QString::fromUtf8(text), prefix);
  EndReportTable();
  // Written after the table is closed, to show that ordinary paragraphs resume.
  WriteMarkupLine(QStringLiteral("Po tabulce"), "\\pard\\qj\\f0 ");
  const QByteArray actual = Taken();
  EXPECT_EQ(actual, ReadGolden("tables_real.rtf", actual));
}

} // namespace
