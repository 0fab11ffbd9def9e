// Dimension tables of a building (enclosed space, areas, floors, rooms) and
// the one-line price adjustments.

#include "decree/uIdPredpisu.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QBuffer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A regime rather than a decree, for the rules where the two differ, such as the ids of room
// kinds.
constexpr int kRegime = kPrinciples14Feb2008;
constexpr char kStd[] = "\\pard\\qj\\f0 ";
// A dimension table has its description at the margin, the dimensions from 2400 and the figures
// right-aligned at 8600, since \tqr applies to the \tx after it. The total has no dimensions and
// so lacks the first stop. kFormula differs from kTotal by \f0 alone, which matters because the
// comparisons are by byte.
constexpr char kHead[] = "\\pard\\tx2400\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr char kTotal[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800 ";
constexpr char kFormula[] = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// The opening and closing of a dimension table around its rows.
QVector<TMarkupLine> DimensionTable(const QString &Heading, const QString &Header1, const QString &Header2,
                                    const QVector<TMarkupLine> &Rows, const QString &Total) {
  // Builds the lines a dimension table is expected to write, in order: an optional heading between
  // two empty lines, two header lines, the rows, a rule, the total and a closing empty line. The
  // second header line and the rows may have empty prefixes, because RTF paragraph settings stay
  // in force until the next \pard.
  QVector<TMarkupLine> lines;
  if (!Heading.isEmpty())
    lines << TMarkupLine{QString(), {}} << TMarkupLine{Heading, AddKeepWithNext(kStd)} << TMarkupLine{QString(), {}};
  lines << TMarkupLine{Header1, kHead} << TMarkupLine{Header2, {}};
  lines << Rows;
  // An underlined tab up to the right stop at 8800 draws the rule above the total.
  lines << TMarkupLine{QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 "} << TMarkupLine{Total, kTotal}
        << TMarkupLine{QString(), kStd};
  return lines;
}

// Fixture for tests that store an item through the table builder and then run the report functions
// on it. Text is compared through Taken(), values by the return value, and warnings through the
// scripted user interface, which collects them in Messages.
class MeasurementsTest : public ReportDocumentFixture {
protected:
  MeasurementsTest() : ReportDocumentFixture(QStringLiteral("measure")) {}
  // Sets the report globals after the base fixture has run. With a CalcPrecision of 3 an unrounded
  // price such as 1234.5678 prints as 1 234,568. Tables are switched off, so rows come out as
  // tabbed lines unless a test turns real tables on.
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    CalcPrecision = 3;
    ReportStyle = TStylOceneni();
    ReportStyle.Tabulky = false;
    ReportRunning = true;
    ResetUserTextState();
  }
  // These globals outlive the fixture. A suppression flag or a table state left over from one test
  // would silence or shift the text of the next.
  void TearDown() override {
    ReportRunning = false;
    SuppressReportText = false;
    StylTabulky = TStylTabulky();
    ReportDocumentFixture::TearDown();
  }

  // Returns a builder that is not yet written, so that a test can add grids before Make stores it.
  // The name given here is the one that appears in warnings.
  TTableBuilder Item(int Kind = 1000, const QString &Name = QStringLiteral("Dům")) {
    TTableBuilder table(dm.IOEngine, Kind);
    table.Text(kItemNameIdent, Name);
    return table;
  }
  // Writes the item, which stays the current table.
  int Make(TTableBuilder &Table) {
    const int position = Table.Write();
    lastId = Table.Id();
    return position;
  }
  TScriptedUserInterface ui;
};

// Rows of a grid attribute: the row count (with the header row 0) and cells.
struct TCell {
  int Col;
  int Row;
  QString Text;
  double Number;
};

void AddGrid(TTableBuilder &Table, int Ident, int Rows, const QVector<TCell> &Cells) {
  // The row count sits under the same ident at column 0, row -1. It includes the header, so 5
  // means data rows 1 to 4.
  Table.Int(Ident, Rows, 0, -1);
  for (const TCell &c : Cells) {
    // A null text is not stored at all, which is how the tests make a cell without text. The
    // number is stored in every case, even when it is 0.
    if (!c.Text.isNull())
      Table.Text(Ident, c.Text, c.Col, c.Row);
    Table.Double(Ident, c.Number, c.Col, c.Row);
  }
}

// ---------------------------------------------------------------- room kinds

TEST_F(MeasurementsTest, CoefficientGroupCaptionsFollowTheDecree) {
  const QString m = QStringLiteral("\u00a0m");
  // An empty caption means that the decree has no such coefficient group. Some captions end with a
  // comma because the footnote of the room table continues the sentence after them with "se násobí
  // koef.", and the comma closes the clause before it.
  const struct {
    int Decree;
    QString Sloping, Loggias, Balconies, Cellars;
  } cases[] = {
      {kDecree295of1995, {}, {}, {}, {}},
      {kDecree127of1999, {}, {}, QStringLiteral("Podlahové plochy balkónů"), QStringLiteral("Podlahové plochy teras")},
      {kDecree540of2002,
       {},
       {},
       QStringLiteral("Podlahové plochy balkónů"),
       QStringLiteral("Podlahové plochy teras a sklepů, které nejsou místnostmi,")},
      {kDecree3of2008,
       QStringLiteral("Podlahové plochy místností nebo prostorů, pokud mají zkosený strop pod 2") + m +
           QStringLiteral(" nad podlahou a sklepů pokud jsou místnostmi a podlahová plocha garáží v rodinném domě"),
       {},
       QStringLiteral("Podlahové plochy teras, balkónů a pavlačí"),
       QStringLiteral("Podlahové plochy sklepů a vymezených půdních prostor pokud nejsou místnostmi")},
      {kDecree441of2013,
       QStringLiteral("Podlahové plochy místností se zkoseným stropem, jejichž světlá výška v nejnižším bodě je menší "
                      "než 2") +
           m + QStringLiteral(", a sklepů, pokud jsou místnostmi,"),
       QStringLiteral("Podlahové plochy nezasklených lodžií"),
       QStringLiteral("Podlahové plochy teras, balkónů a pavlačí"),
       QStringLiteral("Podlahové plochy sklepních kójí a vymezených půdních prostor")},
      {kPrinciples14Feb2008,
       {},
       {},
       QStringLiteral("Podlahové plochy balkónů"),
       QStringLiteral("Podlahové plochy teras a sklepů, které nejsou místnostmi,")},
  };
  for (const auto &c : cases) {
    // The caption functions read the decree through the current section, so it has to be set
    // before they are called.
    Document.Decree(c.Decree);
    EXPECT_EQ(TextZkoseneProstory(CurrentSection()), c.Sloping) << c.Decree;
    EXPECT_EQ(TextLodzie(CurrentSection()), c.Loggias) << c.Decree;
    EXPECT_EQ(TextBalkony(CurrentSection()), c.Balconies) << c.Decree;
    EXPECT_EQ(TextSklepy(CurrentSection()), c.Cellars) << c.Decree;
  }
}

// ---------------------------------------------------------------- enclosed space

TEST_F(MeasurementsTest, EnclosedSpaceTable) {
  TTableBuilder table = Item();
  // Column 0 holds the description, column 1 the dimensions and column 2 the volume. The last two
  // rows, with zero and with a negative volume, are left out of both the text and the sum.
  AddGrid(table, kEnclosedSpaceTableIdent, 5,
          {{0, 1, QStringLiteral("Suterén"), 0},
           {1, 1, QStringLiteral("10*8*2,5"), 0},
           {2, 1, QStringLiteral("200"), 200},
           {0, 2, QStringLiteral("Přízemí a patro se sklonitou střechou nad garáží"), 0},
           {1, 2, QStringLiteral("12,5*10*3"), 0},
           {2, 2, QStringLiteral("375,005"), 375.005},
           {0, 3, QStringLiteral("Prázdný řádek"), 0},
           {2, 3, QString(), 0},
           {0, 4, QStringLiteral("Záporný"), 0},
           {2, 4, QString(), -5}});
  Make(table);
  // 375.005 is rounded to 375.01 before it is added to 200.00. The total therefore agrees with the
  // figures printed in the rows.
  EXPECT_DOUBLE_EQ(WriteEnclosedSpaceTable(CurrentSection()), 575.01);
  EXPECT_EQ(Taken(),
            RenderMarkup(DimensionTable(
                QStringLiteral("{BObestavěný prostor}"), QStringLiteral("Popis\tvýměry\tobestavěný\t"),
                QStringLiteral("{U\t\u00a0\tprostor [m3]\t}"),
                {{QStringLiteral("Suterén\t10\u00a0x 8\u00a0x 2,5\t{B200,00}\t"), {}},
                 {QStringLiteral("Přízemí a patro se \r\nsklonitou střechou nad \r\ngaráží\t12,5\u00a0x 10\u00a0x 3\t"
                                 "{B375,01}\t"),
                  {}}},
                QStringLiteral("Obestavěný prostor celkem\t{B575,01}\t"))));
}

TEST_F(MeasurementsTest, LongDimensionsWrapAfterAPlusSign) {
  TTableBuilder table = Item();
  // The dimensions do not multiply out to the stored 100. The table prints them as text and takes
  // the volume from the number.
  const QString dims = QStringLiteral("10*8*2,5+12,5*10*3+4,25*6,5*2,8+3*3*3+2*2*2+1*1*1");
  AddGrid(table, kEnclosedSpaceTableIdent, 2,
          {{0, 1, QStringLiteral("Dům"), 0}, {1, 1, dims, 0}, {2, 1, QString(), 100}});
  Make(table);
  WriteEnclosedSpaceTable(CurrentSection());
  // The expected text is made with the same helpers: operators are spaced first, then the line is
  // wrapped at 55 characters after a plus sign. The order counts, because the added blanks make
  // the text longer.
  const QString wrapped = WrapTextAtSeparator(InsertNoBreakSpacesAroundOperators(dims), 55, 1, QStringLiteral("+"));
  // Makes sure that the text really was wrapped; otherwise the comparison below would pass without
  // testing it. The tab after the break brings the continuation back to the dimensions column.
  ASSERT_TRUE(wrapped.contains(QStringLiteral("+\r\n\t")));
  EXPECT_EQ(Taken(), RenderMarkup(DimensionTable(
                         QStringLiteral("{BObestavěný prostor}"), QStringLiteral("Popis\tvýměry\tobestavěný\t"),
                         QStringLiteral("{U\t\u00a0\tprostor [m3]\t}"),
                         {{QStringLiteral("Dům\t") + wrapped + QStringLiteral("\t{B100,00}\t"), {}}},
                         QStringLiteral("Obestavěný prostor celkem\t{B100,00}\t"))));
}

// An item without grids is a valid case: each function returns 0, and the enclosed space table
// still prints its total line.
TEST_F(MeasurementsTest, EmptyTablesTotalZero) {
  TTableBuilder table = Item();
  Make(table);
  EXPECT_DOUBLE_EQ(WriteEnclosedSpaceTable(CurrentSection()), 0);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{QStringLiteral("Obestavěný prostor celkem\t{B0,00}\t"), kTotal}})));
  EXPECT_DOUBLE_EQ(WriteBuiltUpAreaTable(CurrentSection()), 0);
  EXPECT_DOUBLE_EQ(WriteFloorAreaTable(CurrentSection(), -1, QStringLiteral("Podlahová plocha")), 0);
  EXPECT_DOUBLE_EQ(WriteRoomFloorAreaTable(CurrentSection(), 0, kRoomTableIdent, true, QString()), 0);
}

// ---------------------------------------------------------------- built-up and floor areas

TEST_F(MeasurementsTest, BuiltUpAreaTable) {
  TTableBuilder table = Item();
  // Here the description is made of columns 0 and 1 joined by a blank, with the dimensions in
  // column 2 and the area in column 3. The row with the text "0" is printed although it adds
  // nothing, and the row with 55 but no text is skipped. The enclosed space table works the other
  // way round and accepts a number without text.
  AddGrid(table, kBuiltUpAreaTableIdent, 4,
          {{0, 1, QStringLiteral("Dům"), 0},
           {1, 1, QStringLiteral("hlavní část"), 0},
           {2, 1, QStringLiteral("12*10"), 0},
           {3, 1, QStringLiteral("120"), 120},
           // A row counts by its text, not its number.
           {0, 2, QStringLiteral("Přístavek"), 0},
           {2, 2, QStringLiteral("0"), 0},
           {3, 2, QStringLiteral("0"), 0},
           {0, 3, QStringLiteral("Nevyplněno"), 0},
           {3, 3, QString(), 55}});
  Make(table);
  EXPECT_DOUBLE_EQ(WriteBuiltUpAreaTable(CurrentSection()), 120);
  EXPECT_EQ(Taken(), RenderMarkup(DimensionTable(QStringLiteral("{BZastavěná plocha}"),
                                                 QStringLiteral("Popis\tvýměry\tzastavěná\t"),
                                                 QStringLiteral("{U\t\u00a0\tplocha [m2]\t}"),
                                                 {{QStringLiteral("Dům hlavní část\t12\u00a0x 10\t{B120,00}\t"), {}},
                                                  {QStringLiteral("Přístavek\t0\t{B0,00}\t"), {}}},
                                                 QStringLiteral("Zastavěná plocha celkem\t{B120,00}\t"))));
}

TEST_F(MeasurementsTest, FloorAreaTableByGroup) {
  TTableBuilder table = Item();
  // The number in column 0 is the group of the row, and the filter compares against it. The last
  // row has an area of 9 but no text, so it counts in no group.
  AddGrid(table, kFloorAreaTableIdent, 5,
          {{0, 1, QStringLiteral("Byt"), 1},
           {1, 1, QStringLiteral("č. 1"), 0},
           {2, 1, QStringLiteral("60,25"), 0},
           {3, 1, QStringLiteral("60,25"), 60.25},
           {0, 2, QStringLiteral("Byt"), 2},
           {1, 2, QStringLiteral("č. 2"), 0},
           {2, 2, QStringLiteral("7*8"), 0},
           {3, 2, QStringLiteral("56"), 56},
           {0, 3, QStringLiteral("Sklep"), 2},
           {2, 3, QStringLiteral("4,004"), 0},
           {3, 3, QStringLiteral("4,004"), 4.004},
           {0, 4, QStringLiteral("Bez textu"), 2},
           {3, 4, QString(), 9}});
  Make(table);
  const struct {
    int Group;
    double Total;
  } cases[] = {{-1, 120.25}, {2, 60}, {1, 60.25}, {3, 0}};
  // A group of -1 takes all rows: 60.25 + 56 + 4.00 = 120.25, with 4.004 rounded first. Group 2
  // gives 56 + 4.00 = 60, and group 3, which has no rows, gives 0. Suppression leaves the totals
  // intact.
  for (const auto &c : cases) {
    SuppressReportText = true;
    EXPECT_DOUBLE_EQ(WriteFloorAreaTable(CurrentSection(), c.Group, QStringLiteral("x")), c.Total) << c.Group;
  }
  SuppressReportText = false;
  EXPECT_EQ(Taken(), QByteArray());
  // The caption passed in becomes the start of the total line, followed by "celkem"; no heading is
  // written, hence the empty heading in the expected table.
  WriteFloorAreaTable(CurrentSection(), 2, QStringLiteral("Podlahová plocha ZPP{D2}"));
  QVector<TMarkupLine> lines = DimensionTable(
      QString(), QStringLiteral("Popis\tvýměry\tpodlahová\t"), QStringLiteral("{U\t\u00a0\tplocha [m2]\t}"),
      {{QStringLiteral("Byt č. 2\t7\u00a0x 8\t{B56,00}\t"), {}}, {QStringLiteral("Sklep\t4,004\t{B4,00}\t"), {}}},
      QStringLiteral("Podlahová plocha ZPP{D2} celkem\t{B60,00}\t"));
  EXPECT_EQ(Taken(), RenderMarkup(lines));
}

// ---------------------------------------------------------------- floors

TEST_F(MeasurementsTest, AverageFloorAreaAndHeight) {
  TTableBuilder table = Item(1000, QStringLiteral("Budova A"));
  // Column 1 carries the area as text and number, column 2 the height as a number alone. The last
  // floor has no area, so it is missing from the rows and from the count of 3 that the area is
  // divided by.
  AddGrid(table, kFloorsTableIdent, 5,
          {{0, 1, QStringLiteral("1. NP"), 0},
           {1, 1, QStringLiteral("10*12"), 120},
           {2, 1, QString(), 2.8},
           {0, 2, QStringLiteral("2. NP"), 0},
           {1, 2, QStringLiteral("100"), 100},
           {2, 2, QString(), 2.6},
           {0, 3, QStringLiteral("Podkroví"), 0},
           {1, 3, QStringLiteral("50"), 50},
           {2, 3, QString(), 1.6949},
           {0, 4, QStringLiteral("Nevyplněné"), 0},
           {1, 4, QString(), 0},
           {2, 4, QString(), 3}});
  const int position = Make(table);
  WriteAverageFloorAreaAndHeight(CurrentSection(), position);
  // 120 x 2.8 + 100 x 2.6 + 50 x 1.69 = 680.5 over 270 m2.
  QVector<TMarkupLine> lines{
      {QString(), {}},
      {QStringLiteral("{BVýpočet průměrné zastavěné plochy a výšky podlaží}"), AddKeepWithNext(kStd)},
      {QString(), {}},
      {QStringLiteral("Podlaží\tzastavěná plocha ZP\tvýška podlaží\t"), kHead},
      {QStringLiteral("{U\t[m2]\t[m]\t}"), {}},
      {QStringLiteral("1. NP\t10\u00a0x 12 =\u00a0{B120,00}\t{B2,80}\t"), {}},
      {QStringLiteral("2. NP\t{B100,00}\t{B2,60}\t"), {}},
      {QStringLiteral("Podkroví\t{B50,00}\t{B1,69}\t"), {}},
      {QString(), kHead},
      {QStringLiteral("Průměrná ZP podlaží\t270,00\u00a0m2 / 3 = {B90,00\u00a0m2}"), {}},
      {QStringLiteral("Průměrná výška\t680,50\u00a0m3 / 270,00\u00a0m2 = {B2,52\u00a0m}"), {}},
      {QString(), "\\pard\\tx1200\\tx4000\\f0 "}};
  EXPECT_EQ(Taken(), RenderMarkup(lines));
  // One warning is expected, for the 1.69 of the attic. It does not stop the calculation, and that
  // floor still counts. The blank inside the item's name comes out as a no-break space in the
  // message.
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_EQ(ui.Messages[0].Text,
            QStringLiteral("Položka\u00a0\"Budova\u00a0A\":\u00a0výška podlaží je nižší než minimální světlá výška "
                           "podlaží (1,7\u00a0m) !"));
}

// With no usable floor there is no area to divide by. The averages are then shown as plain zeros,
// without the formula that would contain the division.
TEST_F(MeasurementsTest, AverageOfNoFloorsIsShownAsZero) {
  TTableBuilder table = Item();
  AddGrid(table, kFloorsTableIdent, 2,
          {{0, 1, QStringLiteral("1. NP"), 0}, {1, 1, QStringLiteral("0"), 0}, {2, 1, {}, 1.0}});
  const int position = Make(table);
  WriteAverageFloorAreaAndHeight(CurrentSection(), position);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.endsWith(RenderMarkup({{QString(), kHead},
                                          {QStringLiteral("Průměrná ZP podlaží\t{B0,00\u00a0m2}"), {}},
                                          {QStringLiteral("Průměrná výška\t{B0,00\u00a0m}"), {}},
                                          {QString(), "\\pard\\tx1200\\tx4000\\f0 "}})));
  // A skipped row is not checked for its height.
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(MeasurementsTest, FloorHeightAtTheLimitIsNoWarning) {
  TTableBuilder table = Item();
  // Rounded to two decimals, 1.695 is 1.70, which is not below the limit of 1,7 named in the
  // warning. The 1.6949 used in the earlier test rounds to 1.69 and is.
  AddGrid(table, kFloorsTableIdent, 2,
          {{0, 1, QStringLiteral("1. NP"), 0}, {1, 1, QStringLiteral("80"), 80}, {2, 1, {}, 1.695}});
  WriteAverageFloorAreaAndHeight(CurrentSection(), Make(table));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// ---------------------------------------------------------------- rooms

// Rooms under decree 441/2013: kind 1 counts fully, 10 and 11 by 0.8, 31 by
// 0.17, 13 not at all under this decree, 77 is no kind.
TTableBuilder &AddRooms(TTableBuilder &Table, int Ident) {
  // Column 1 holds the coefficient as displayed text and the room kind as its number; column 2
  // holds the dimensions and the area. The kind decides the coefficient, not the text. Row 6 has a
  // kind that counts but no text for it, and so is skipped all the same.
  AddGrid(Table, Ident, 8,
          {{0, 1, QStringLiteral("Pokoj"), 0},
           {1, 1, QStringLiteral("1,00 (místnost)"), 1},
           {2, 1, QStringLiteral("4*5"), 20},
           {0, 2, QStringLiteral("Podkroví"), 0},
           {1, 2, QStringLiteral("0,80 (místnost se zkoseným stropem)"), 11},
           {2, 2, QStringLiteral("3,5*4"), 14},
           {0, 3, QStringLiteral("Komora"), 0},
           {1, 3, QStringLiteral("0,80"), 10},
           {2, 3, QStringLiteral("14"), 14},
           {0, 4, QStringLiteral("Balkón"), 0},
           {1, 4, QStringLiteral("0,17 (balkón)"), 31},
           {2, 4, QStringLiteral("6,5"), 6.5},
           {0, 5, QStringLiteral("Garáž"), 0},
           {1, 5, QStringLiteral("0,80 (garáž v rodinném domě)"), 13},
           {2, 5, QStringLiteral("18"), 18},
           {0, 6, QStringLiteral("Bez druhu"), 0},
           {1, 6, QString(), 1},
           {2, 6, QStringLiteral("30"), 30},
           {0, 7, QStringLiteral("Neznámý druh"), 0},
           {1, 7, QStringLiteral("?"), 77},
           {2, 7, QStringLiteral("12"), 12}});
  return Table;
}

TEST_F(MeasurementsTest, RoomTableMarksCoefficientsAndExplainsThem) {
  TTableBuilder table = Item(1003, QStringLiteral("RD"));
  AddRooms(table, kRoomTableIdent);
  const int position = Make(table);
  // 20 + 11.2 + 11.2 + 1.105 (rounded to 1.11)
  EXPECT_DOUBLE_EQ(
      WriteRoomFloorAreaTable(CurrentSection(), position, kRoomTableIdent, true, QStringLiteral(" ZPP{D1}")), 43.51);
  // Notes are numbered by coefficient group in the order of first use: kinds 11 and 10 share note
  // 1, and the balcony gets note 2. A full-rate room has no note. An area given as a product is
  // put in brackets before it is multiplied, while the single number 14 is not.
  QVector<TMarkupLine> lines = DimensionTable(
      QStringLiteral("{BPodlahová plocha ZPP{D1}}"), QStringLiteral("Místnost,\tpodlahová plocha\tpodlahová plocha\t"),
      QStringLiteral("{Uprostor\t[m2]\tzapočtená [m2]\t}"),
      {{QStringLiteral("Pokoj\t4\u00a0x 5\t{B20,00}\t"), {}},
       {QStringLiteral("Podkroví\t(3,5\u00a0x 4) x 0,80{H 1)}\t{B11,20}\t"), {}},
       {QStringLiteral("Komora\t14 x 0,80{H 1)}\t{B11,20}\t"), {}},
       {QStringLiteral("Balkón\t6,5 x 0,17{H 2)}\t{B1,11}\t"), {}}},
      QStringLiteral("Podlahová plocha celkem\t{B43,51}\t"));
  // A note is the caption of the group with a small first letter, followed by the coefficient. The
  // notes are one line of markup with a carriage return between them, so they share a prefix and
  // an empty line follows the last.
  lines << TMarkupLine{QStringLiteral(
                           "{H1)} podlahové plochy místností se zkoseným stropem, jejichž světlá výška v "
                           "nejnižším bodě je menší než 2\u00a0m, a sklepů, pokud jsou místnostmi, se násobí "
                           "koef.\u00a00,80\r{H2)} podlahové plochy teras, balkónů a pavlačí se násobí "
                           "koef.\u00a00,17"),
                       {}}
        << TMarkupLine{QString(), {}};
  EXPECT_EQ(Taken(), RenderMarkup(lines));
  // One warning for the kind the decree does not count, none for an unknown id.
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, QStringLiteral("Položka\u00a0\"RD\":\u00a0ve znění aktuální vyhlášky nelze tento typ "
                                                "podlahové plochy započítat !"));
  EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
}

// The same rooms under another ident and with the text switched off give the same total. The
// warning about the kind that cannot be counted is held back together with the text.
TEST_F(MeasurementsTest, RoomTableWithoutTextOnlyCounts) {
  TTableBuilder table = Item(1003);
  AddRooms(table, kTotalRoomTableIdent);
  const int position = Make(table);
  EXPECT_DOUBLE_EQ(
      WriteRoomFloorAreaTable(CurrentSection(), position, kTotalRoomTableIdent, false, QStringLiteral(" ZPP{D2}")),
      43.51);
  EXPECT_EQ(Taken(), QByteArray());
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(MeasurementsTest, RoomTableUnderARegimeUsesItsOwnIds) {
  Document.Decree(kRegime);
  TTableBuilder table = Item(1011);
  // Under a regime the full-rate room has kind 0 and the balcony kind 30, where the decree tests
  // use 1 and 31. The sum is 20 + 10 x 0.17 = 21.7; the cellar adds nothing and causes the one
  // warning.
  AddGrid(table, kRoomTableIdent, 4,
          {{0, 1, QStringLiteral("Pokoj"), 0},
           {1, 1, QStringLiteral("1"), 0},
           {2, 1, QStringLiteral("20"), 20},
           {0, 2, QStringLiteral("Balkón"), 0},
           {1, 2, QStringLiteral("0,17"), 30},
           {2, 2, QStringLiteral("10"), 10},
           // Kind 11 of the decrees counts 0.8; under a regime it may not be counted.
           {0, 3, QStringLiteral("Sklep"), 0},
           {1, 3, QStringLiteral("0,8"), 11},
           {2, 3, QStringLiteral("10"), 10}});
  const int position = Make(table);
  EXPECT_DOUBLE_EQ(WriteRoomFloorAreaTable(CurrentSection(), position, kRoomTableIdent, true, QString()), 21.7);
  const QByteArray text = Taken();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{QStringLiteral("{H1)} podlahové plochy balkónů se násobí koef.\u00a00,17"), {}}})));
  EXPECT_EQ(ui.Messages.size(), 1);
}

TEST_F(MeasurementsTest, RoomAndEnclosedSpaceTablesAsRealTables) {
  ReportStyle.Tabulky = true;
  TTableBuilder table = Item(1003);
  AddRooms(table, kRoomTableIdent);
  // Both grids belong to one item, and the two tables are written one after the other. The long
  // descriptions and dimensions bring wrapped text into real cells.
  AddGrid(table, kEnclosedSpaceTableIdent, 3,
          {{0, 1, QStringLiteral("Suterén"), 0},
           {1, 1, QStringLiteral("10*8*2,5"), 0},
           {2, 1, QString(), 200},
           {0, 2, QStringLiteral("Přízemí a patro se sklonitou střechou nad garáží"), 0},
           {1, 2, QStringLiteral("12,5*10*3+4,25*6,5*2,8+3*3*3+2*2*2+1*1*1+7*7*7"), 0},
           {2, 2, QString(), 375}});
  const int position = Make(table);
  WriteEnclosedSpaceTable(CurrentSection());
  WriteRoomFloorAreaTable(CurrentSection(), position, kRoomTableIdent, true, QStringLiteral(" ZPP{D1}"));
  // The row flag must be off again after the last table, or later lines would be laid out as table
  // rows.
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("\\trowd")) << text.left(200).constData();
  EXPECT_EQ(text, ReadGolden("measure_tables_real.rtf", text));
}

// ---------------------------------------------------------------- measure of an item

TEST_F(MeasurementsTest, MeasureIsFloorAreaOfFlatsAndEnclosedSpaceOfOthers) {
  const struct {
    int Kind;
    double Measure;
    bool Text;
  } cases[] = {{1011, 43.51, true},   {1032, 43.51, true},   {1043, 43.51, true},
               {1000, 200.01, false}, {1003, 200.01, false}, {1004, 200.01, false}};
  // Every item gets both grids, so the kind alone decides which one is read. Flats give the 43.51
  // of the rooms; the others give 100.00 + 100.01 = 200.01 from the enclosed space.
  for (const auto &c : cases) {
    TTableBuilder table = Item(c.Kind);
    AddRooms(table, kRoomTableIdent);
    // Each row is rounded before it is added.
    AddGrid(table, kEnclosedSpaceTableIdent, 4,
            {{2, 1, QString(), 100.004}, {2, 2, QString(), 100.005}, {2, 3, QString(), 0}});
    const int position = Make(table);
    EXPECT_DOUBLE_EQ(GetEnclosedSpaceOrFloorArea(CurrentSection(), position, true), c.Measure) << c.Kind;
    // Asking for text has an effect for flats alone. For the other kinds the measure is returned
    // in silence even with the flag set.
    EXPECT_EQ(!Taken().isEmpty(), c.Text) << c.Kind;
    EXPECT_DOUBLE_EQ(GetEnclosedSpaceOrFloorArea(CurrentSection(), position, false), c.Measure) << c.Kind;
    EXPECT_EQ(Taken(), QByteArray()) << c.Kind;
  }
}

TEST_F(MeasurementsTest, MeasureReadsTheItemAskedFor) {
  TTableBuilder flat = Item(1011);
  AddRooms(flat, kRoomTableIdent);
  const int flatPosition = Make(flat);
  TTableBuilder other = Item(1000);
  AddGrid(other, kEnclosedSpaceTableIdent, 2, {{2, 1, QString(), 7}});
  Make(other);
  // The item written last is the current one, so the function has to move to the position it is
  // given. The check after it shows that the table stays there: the flat is current when the call
  // returns.
  EXPECT_DOUBLE_EQ(GetEnclosedSpaceOrFloorArea(CurrentSection(), flatPosition, false), 43.51);
  EXPECT_EQ(dm.IOEngine.TableID(), dm.IOEngine.ReadTableID(flatPosition));
}

// ---------------------------------------------------------------- adjustments

TEST_F(MeasurementsTest, RadonReduction) {
  // When radon does not apply, the price comes back unchanged and nothing is written, not even an
  // empty line.
  EXPECT_DOUBLE_EQ(ApplyRadonReduction(CurrentSection(), false, 100000), 100000);
  EXPECT_EQ(Taken(), QByteArray());
  EXPECT_DOUBLE_EQ(ApplyRadonReduction(CurrentSection(), true, 100000), 93000);
  EXPECT_EQ(Taken(),
            RenderMarkup({{QStringLiteral("Cena stavby při výskytu radonu\t100\u00a0000,00\u00a0Kč x 93{H *)}\u00a0% "
                                          "= {B93\u00a0000,00\u00a0Kč}"),
                           kFormula},
                          {QString(), kStd},
                          {QStringLiteral("{H*)} z důvodu výskytu radonu se cena stavby podle {G§\u00a030} snižuje "
                                          "o 7\u00a0%"),
                           {}},
                          {QString(), {}}}));
  // 1234.57 x 0.93 = 1148.1501, so the result is rounded to two decimals.
  EXPECT_DOUBLE_EQ(ApplyRadonReduction(CurrentSection(), true, 1234.57), 1148.15);
}

TEST_F(MeasurementsTest, NoFoundationCoefficient) {
  EXPECT_DOUBLE_EQ(ApplyNoFoundationCoefficient(CurrentSection(), false, 123456.78), 123456.78);
  EXPECT_EQ(Taken(), QByteArray());
  // 123456.78 x 0.90 = 111111.102, which is rounded to 111111.10 in the value as well as in the
  // text.
  EXPECT_DOUBLE_EQ(ApplyNoFoundationCoefficient(CurrentSection(), true, 123456.78), 111111.1);
  EXPECT_EQ(Taken(),
            RenderMarkup({{QStringLiteral("Cena stavby bez základů\t123\u00a0456,78\u00a0Kč x 0,90{H *)} = "
                                          "{B111\u00a0111,10\u00a0Kč}"),
                           kFormula},
                          {QString(), kStd},
                          {QStringLiteral("{H*)} cena stavby, která není spojena se zemí pevným základem, se podle "
                                          "{G§\u00a027} násobí koeficientem\u00a00,90"),
                           {}},
                          {QString(), {}}}));
}

TEST_F(MeasurementsTest, MoralWearOnlyFromDecree441of2013WhenAsked) {
  // The flag and the percentage are the whole number and the real number stored under one ident.
  // With 15 % the price falls from 200000 to 170000. At 150 % it stops at 0 and does not turn
  // negative.
  const struct {
    int Decree;
    bool Applies;
    double Percent;
    double Price;
  } cases[] = {
      {kDecree450of2012, true, 15, 200000},     {kDecree441of2013, false, 15, 200000},
      {kDecree441of2013, true, 15, 170000},     {kDecree53of2016, true, 150, 0},
      {kPrinciples14Feb2008, true, 15, 200000},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item();
    table.Int(kMoralWearIdent, c.Applies ? 1 : 0).Double(kMoralWearIdent, c.Percent);
    Make(table);
    EXPECT_DOUBLE_EQ(ApplyMoralWear(CurrentSection(), 200000), c.Price) << c.Decree << c.Applies;
    // Text appears exactly when the price changes, so a decree without this rule leaves no trace
    // in the report.
    EXPECT_EQ(Taken().isEmpty(), c.Price == 200000) << c.Decree << c.Applies;
  }
}

TEST_F(MeasurementsTest, MoralWearBlockWithJustification) {
  TTableBuilder table = Item();
  table.Int(kMoralWearIdent, 1)
      .Double(kMoralWearIdent, 12.5)
      .Text(kMoralWearJustificationIdent, QStringLiteral("Dispozice neodpovídá dnešním nárokům."));
  Make(table);
  EXPECT_DOUBLE_EQ(ApplyMoralWear(CurrentSection(), 200000), 175000);
  const QByteArray actual = Taken();

  QBuffer expected;
  expected.open(QIODevice::WriteOnly);
  // The expected text is produced by sending the same sequence of lines to a second buffer. The
  // state of the user texts is reset first, so that the justification is written from the same
  // starting point as in the real run.
  CurrentReportStream = &expected;
  ResetUserTextState();
  for (const TMarkupLine &line :
       QVector<TMarkupLine>{{QString(), {}},
                            {QStringLiteral("{BMorální opotřebení}"), AddKeepWithNext(kStd)},
                            {QString(), {}},
                            {QStringLiteral("Morální opotřebení\t{B12,50\u00a0%}"), "\\pard\\qj\\tx2000\\f0 "},
                            {QString(), kStd}})
    WriteMarkupLine(line.Text, line.Prefix);
  // The justification goes through the writer for user texts, which takes code page 1250 bytes
  // rather than a markup line.
  WriteUserRichText(ToCp1250(QStringLiteral("Dispozice neodpovídá dnešním nárokům.")), true);
  WriteMarkupLine(QStringLiteral("Cena stavby po odpočtu morálního opotřebení\t200\u00a0000,00\u00a0Kč x (100\u00a0% - "
                                 "12,50\u00a0%) = {B175\u00a0000,00\u00a0Kč}"),
                  kFormula);
  WriteMarkupLine(QString(), kStd);
  // Puts the fixture's stream back before the local buffer goes out of scope.
  CurrentReportStream = &stream;
  EXPECT_EQ(actual, expected.data());
  // Both sides of the comparison use the same writer for the justification, so they would also
  // agree if it wrote nothing. This check makes sure that the words are there.
  EXPECT_TRUE(actual.contains("Dispozice")) << actual.constData();
}

TEST_F(MeasurementsTest, OwnershipShare) {
  const struct {
    const char *Text;
    double Share;
    double Price;
    double Result;
    bool Warned;
    // Expected line, or null when the share counts as whole and nothing is written. The price is
    // multiplied by Share; Text is what gets printed.
    const char *Line;
  } cases[] = {
      {"1/2", 0.5, 1000000, 500000, false,
       "Cena vlastnického podílu\t1\u00a0000\u00a0000,00\u00a0Kč x 1\u00a0/ 2 = {B500\u00a0000,00\u00a0Kč}"},
      {"1/3", 1.0 / 3, 1234.5678, 411.52, false,
       "Cena vlastnického podílu\t1\u00a0234,568\u00a0Kč x 1\u00a0/ 3 = {B411,52\u00a0Kč}"},
      {" 0 ", 0, 1000, 0, true, "Cena vlastnického podílu\t1\u00a0000,00\u00a0Kč x 0 = {B0,00\u00a0Kč}"},
      {"3/2", 1.5, 1000, 1500, true,
       "Cena vlastnického podílu\t1\u00a0000,00\u00a0Kč x 3\u00a0/ 2 = {B1\u00a0500,00\u00a0Kč}"},
      {"1", 1.0000001, 1000, 1000, false, nullptr},
      {"{B1}", 0.999998, 1000, 1000, false,
       "Cena vlastnického podílu\t1\u00a0000,00\u00a0Kč x {{B1{} = {B1\u00a0000,00\u00a0Kč}"},
  };
  TTableBuilder table = Item(1000, QStringLiteral("Byt"));
  const int position = Make(table);
  for (const auto &c : cases) {
    // The warnings of the previous case have to go, because the count below is per case.
    ui.Messages.clear();
    const QString text = QString::fromUtf8(c.Text);
    EXPECT_DOUBLE_EQ(ApplyOwnershipShare(position, text, c.Price, c.Share, CurrentSection()), c.Result) << c.Text;
    const QByteArray expected =
        c.Line ? RenderMarkup({{QString::fromUtf8(c.Line), kFormula}, {QString(), kStd}}) : QByteArray();
    EXPECT_EQ(Taken(), expected) << c.Text;
    // An assertion that stops the test, since the next step reads the first message and must not
    // do so on an empty list.
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0) << c.Text;
    if (c.Warned) {
      EXPECT_EQ(ui.Messages[0].Text,
                QStringLiteral("Položka\u00a0\"Byt\":\u00a0neplatná hodnota vlastnického podílu (") + text.trimmed() +
                    QStringLiteral(") !"));
    }
  }
}

// ---------------------------------------------------------------- text off

TEST_F(MeasurementsTest, NothingIsWrittenWithoutStreamOrWhenSuppressedButValuesStay) {
  // One item holds data for all the blocks below. Its kind is a flat, so the measure block writes
  // text too, and the height of 1.2 and the uncounted room kind give the blocks something to warn
  // about.
  TTableBuilder table = Item(1011);
  AddRooms(table, kRoomTableIdent);
  AddGrid(table, kEnclosedSpaceTableIdent, 2,
          {{0, 1, QStringLiteral("Dům"), 0}, {1, 1, QStringLiteral("5*5*4"), 0}, {2, 1, {}, 100}});
  AddGrid(table, kFloorsTableIdent, 2,
          {{0, 1, QStringLiteral("1. NP"), 0}, {1, 1, QStringLiteral("80"), 80}, {2, 1, {}, 1.2}});
  AddGrid(table, kBuiltUpAreaTableIdent, 2, {{0, 1, QStringLiteral("Dům"), 0}, {3, 1, QStringLiteral("80"), 80}});
  AddGrid(table, kFloorAreaTableIdent, 2, {{0, 1, QStringLiteral("Byt"), 1}, {3, 1, QStringLiteral("60"), 60}});
  table.Int(kMoralWearIdent, 1)
      .Double(kMoralWearIdent, 10)
      .Text(kMoralWearJustificationIdent, QStringLiteral("Zdůvodnění"));
  const int position = Make(table);

  // Each block is wrapped as a function without arguments that returns its value, so the same call
  // can be repeated with text on, without a stream and with text suppressed.
  const std::vector<std::pair<const char *, std::function<double()>>> blocks = {
      {"enclosed", [] { return WriteEnclosedSpaceTable(CurrentSection()); }},
      {"built-up", [] { return WriteBuiltUpAreaTable(CurrentSection()); }},
      {"floor", [] { return WriteFloorAreaTable(CurrentSection(), -1, QStringLiteral("Celkem")); }},
      {"rooms", [&] { return WriteRoomFloorAreaTable(CurrentSection(), position, kRoomTableIdent, true, QString()); }},
      {"measure", [&] { return GetEnclosedSpaceOrFloorArea(CurrentSection(), position, true); }},
      {"floors",
       [&] {
         WriteAverageFloorAreaAndHeight(CurrentSection(), position);
         // The floors function returns nothing, so a constant stands in for its value and its
         // silence is what gets tested.
         return 0.0;
       }},
      {"radon", [] { return ApplyRadonReduction(CurrentSection(), true, 1000); }},
      {"foundation", [] { return ApplyNoFoundationCoefficient(CurrentSection(), true, 1000); }},
      {"moral", [] { return ApplyMoralWear(CurrentSection(), 1000); }},
      {"share", [&] { return ApplyOwnershipShare(position, QStringLiteral("0"), 1000, 0, CurrentSection()); }},
  };
  for (const auto &[name, block] : blocks) {
    ui.Messages.clear();
    const double withText = block();
    // Proves that the block does write with text on. Otherwise its silence in the next two runs
    // would mean nothing.
    EXPECT_FALSE(Taken().isEmpty()) << name;

    CurrentReportStream = nullptr;
    // An arbitrary mark in the row index of the table state. If a block touched that state while
    // it writes nothing, the 7 would be gone and later tables would be affected.
    StylTabulky.IndexRadku = 7;
    EXPECT_DOUBLE_EQ(block(), withText) << name;
    EXPECT_EQ(StylTabulky.IndexRadku, 7) << name;
    CurrentReportStream = &stream;

    SuppressReportText = true;
    // The run without a stream may have left warnings, and the suppressed run must be judged on
    // its own. Suppression holds back warnings as well as text.
    ui.Messages.clear();
    EXPECT_DOUBLE_EQ(block(), withText) << name;
    EXPECT_TRUE(ui.Messages.isEmpty()) << name;
    EXPECT_EQ(StylTabulky.IndexRadku, 7) << name;
    SuppressReportText = false;
    EXPECT_EQ(Taken(), QByteArray()) << name;
    // The next block starts from clean state: the user texts are reset, and the 7 must not reach a
    // run that really writes tables.
    ResetUserTextState();
    StylTabulky = TStylTabulky();
  }
}

} // namespace
