// Footnotes of itemised adjustments of table rows: shared numbers for equal
// adjustments, rows whose adjustments do not add up left without a mark, and
// the "Důvody úpravy" blocks written after the table.

#include "engine/report/uDuvodyUprav.h"
#include "storage/engine/ZLibval.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <QStringList>

#include <vector>

namespace {

constexpr int kGrid = 4281;
constexpr int kBase = 1048576;
// It lies 512 above kBase, so row ids 1 to 511 stored under kBase cannot collide with the keys of
// this second quantity.
constexpr int kSecondBase = 1049088;
const QByteArray kColumns = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

struct TAdj {
  const char *Number;
  const char *Reason;
  double Value;
  const char *Justification = "";
};
using TAdjs = std::vector<TAdj>;

class AdjustmentReasonsTest : public ReportDocumentFixture {
protected:
  AdjustmentReasonsTest() : ReportDocumentFixture(QStringLiteral("ADJREASONS")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    Document.DocumentType(dpUredni);
    DecimalSeparatorChoice = 1;
  }

  // The itemised adjustments of each row under Base + row id; a table row
  // with no entry stores none. RowIds give the ids at column -1 of the grid.
  void Item(const std::vector<TAdjs> &Rows, const std::vector<int> &RowIds = {}, int Base = kBase) {
    TTableBuilder t = builder->Table(1016);
    // The row count sits at column 0, row -1 and includes the header, so three rows store 4.
    t.Int(kGrid, int(Rows.size()) + 1, 0, -1);
    for (size_t r = 0; r < RowIds.size(); ++r)
      t.Int(kGrid, RowIds[r], -1, int(r) + 1);
    for (size_t r = 0; r < Rows.size(); ++r) {
      if (Rows[r].empty())
        continue;
      // Without RowIds the key falls back to the one-based row: the first row's adjustments go
      // under Base + 1.
      const int id = RowIds.empty() ? int(r) + 1 : RowIds[r];
      // The header row takes position 0 of the grid, and the adjustment cell carries both a text
      // and the number that is summed.
      TTestGrid grid{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}}};
      for (const TAdj &a : Rows[r])
        grid.push_back({{QString::fromUtf8(a.Number)},
                        {QString::fromUtf8(a.Reason)},
                        {QString::number(a.Value), a.Value},
                        {QString::fromUtf8(a.Justification)}});
      t.Grid(Base + id, grid);
    }
    WriteItem(t);
  }

  // Calls share List, so footnote numbers carry on from one call to the next until a test clears
  // it.
  QString Mark(int Row, double Expected, int Base = kBase) {
    return GetAdjustmentFootnoteMark(kGrid, List, Row, Expected, Base);
  }

  TSeznamUpravy List;
};

} // namespace

TEST_F(AdjustmentReasonsTest, EqualAdjustmentsShareTheirNumberInOrderOfFirstUse) {
  const TAdjs a{{"3.4", "svažitost", 5}, {"3.5", "hluk", -2.5}};
  const TAdjs b{{"3.4", "svažitost", 5}};
  // Row 1 sums to 5 - 2.5 = 2.5 and gets number 1, row 2 is new and gets 2, and row 3 equals row
  // 1, so it takes 1 again and the list stays at two entries.
  Item({a, b, a});
  EXPECT_EQ(Mark(1, 2.5), QStringLiteral("{H 1)}"));
  EXPECT_EQ(Mark(2, 5), QStringLiteral("{H 2)}"));
  EXPECT_EQ(Mark(3, 2.5), QStringLiteral("{H 1)}"));
  ASSERT_EQ(List.size(), 2);
  EXPECT_EQ(List[0].Index, 1);
  EXPECT_EQ(List[1].Index, 2);
  // Position 0 stands for the header row of the stored grid.
  ASSERT_EQ(List[0].Upravy.size(), 3);
  EXPECT_EQ(List[0].Upravy[0], TAdjustmentReasonRow());
  EXPECT_EQ(List[0].Upravy[2].DuvodUpravy, QStringLiteral("hluk"));
  EXPECT_DOUBLE_EQ(SumAdjustmentPercents(List, 0), 2.5);
  EXPECT_DOUBLE_EQ(SumAdjustmentPercents(List, 1), 5);
  // An index outside the two entries, above or below, sums to 0.
  EXPECT_DOUBLE_EQ(SumAdjustmentPercents(List, 2), 0);
  EXPECT_DOUBLE_EQ(SumAdjustmentPercents(List, -1), 0);
}

TEST_F(AdjustmentReasonsTest, TwoQuantitiesOfOneRowShareANumberToo) {
  TTableBuilder t = builder->Table(1016);
  t.Int(kGrid, 2, 0, -1);
  const TTestGrid grid{{{"č."}, {"důvod"}, {"úprava"}, {}}, {{"3.4"}, {"svah"}, {"-10", -10}, {}}};
  // One row id holds the same grid under both bases; the second lookup must find the first one's
  // entry in List and not add another.
  t.Grid(kBase + 1, grid).Grid(kSecondBase + 1, grid);
  WriteItem(t);
  EXPECT_EQ(Mark(1, -10, kBase), QStringLiteral("{H 1)}"));
  EXPECT_EQ(Mark(1, -10, kSecondBase), QStringLiteral("{H 1)}"));
  EXPECT_EQ(List.size(), 1);
}

// Anything that differs makes a footnote of its own.
TEST_F(AdjustmentReasonsTest, OrderAndEveryFieldCount) {
  const TAdjs first{{"3.4", "svah", 5}, {"3.5", "hluk", 3}};
  const struct {
    const char *What;
    TAdjs Second;
    double Total;
  } cases[] = {
      {"other order", {{"3.5", "hluk", 3}, {"3.4", "svah", 5}}, 8},
      {"sixth decimal", {{"3.4", "svah", 5.000001}, {"3.5", "hluk", 3}}, 8.000001},
      {"item number", {{"3.6", "svah", 5}, {"3.5", "hluk", 3}}, 8},
      {"reason", {{"3.4", "Svah", 5}, {"3.5", "hluk", 3}}, 8},
      {"justification", {{"3.4", "svah", 5, "strmý"}, {"3.5", "hluk", 3}}, 8},
      {"one row more", {{"3.4", "svah", 5}, {"3.5", "hluk", 3}, {"3.6", "", 0}}, 8},
  };
  for (const auto &c : cases) {
    // An emptied list starts numbering at 1 again. The total must fit each case, such as 5.000001
    // + 3 = 8.000001, or the row would get no mark at all instead of number 2.
    List.clear();
    Item({first, c.Second});
    EXPECT_EQ(Mark(1, 8), QStringLiteral("{H 1)}")) << c.What;
    EXPECT_EQ(Mark(2, c.Total), QStringLiteral("{H 2)}")) << c.What;
  }
}

TEST_F(AdjustmentReasonsTest, RowsThatDoNotAddUpGetNoMark) {
  Item({{{"3.4", "svah", 4}, {"3.5", "hluk", 6}}});
  // The stored values give 4 + 6 = 10, so an expected 12 is refused and nothing enters the list;
  // passing false as the last argument below registers the same row in spite of that.
  EXPECT_EQ(Mark(1, 12), QString());
  EXPECT_TRUE(List.isEmpty());
  EXPECT_EQ(RegisterAdjustmentReasons(kGrid, List, 1, 12, kBase, false), 1) << "the total is not checked";
  ClearAdjustmentReasons(List);
  EXPECT_TRUE(List.isEmpty());
  EXPECT_EQ(Mark(1, 10 + 5e-7), QStringLiteral("{H 1)}")) << "a difference below the tolerance counts as equal";
  EXPECT_EQ(Mark(1, 10 + 2e-6), QString()) << "a difference of the tolerance does not";
}

TEST_F(AdjustmentReasonsTest, ASingleAdjustmentWithoutItemNumberIsNone) {
  // A lone adjustment needs an item number, while two without numbers still form a footnote. The
  // third row gets number 2, which shows that the refused first row used none up.
  Item({{{"", "sklon", 5}}, {{"", "sklon", 5}, {"", "hluk", 0}}, {{"3.4", "sklon", 5}}, {}});
  EXPECT_EQ(RegisterAdjustmentReasons(kGrid, List, 1, 5, kBase, true), -1);
  EXPECT_EQ(RegisterAdjustmentReasons(kGrid, List, 2, 5, kBase, true), 1);
  EXPECT_EQ(RegisterAdjustmentReasons(kGrid, List, 3, 5, kBase, true), 2);
  EXPECT_EQ(RegisterAdjustmentReasons(kGrid, List, 4, 0, kBase, true), -1) << "nothing stored";
}

// The grid's row id, not the row's index, keys the stored adjustments, so
// they follow a row that moved.
TEST_F(AdjustmentReasonsTest, TheRowIdKeysTheAdjustments) {
  // Row 1 finds its adjustments under kBase + 7 and row 2 under kBase + 2. A lookup by index would
  // search kBase + 1 for row 1 and find nothing.
  Item({{{"3.4", "svah", 5}}, {{"3.5", "hluk", -3}}}, {7, 2});
  EXPECT_EQ(Mark(1, 5), QStringLiteral("{H 1)}"));
  EXPECT_EQ(Mark(2, -3), QStringLiteral("{H 2)}"));
  EXPECT_EQ(List[0].Upravy[1].CisloPolozky, QStringLiteral("3.4"));
}

TEST_F(AdjustmentReasonsTest, ValueTexts) {
  // Percent mode rounds to two decimals and drops trailing zeros, so 12.345 becomes 12,35 and 5
  // stays 5; plain mode keeps two decimals and groups thousands with a no-break space.
  const struct {
    double Value;
    std::uint8_t Mode;
    const char *Text;
  } cases[] = {
      {5, kAdjustmentPercent, "5~%"},          {-2.5, kAdjustmentPercent, "-2,5~%"}, {0, kAdjustmentPercent, "0~%"},
      {12.345, kAdjustmentPercent, "12,35~%"}, {0.5, kAdjustmentPlain, "0,50"},      {3, kAdjustmentPlain, "3,00"},
      {1234.5, kAdjustmentPlain, "1~234,50"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(FormatAdjustmentValue(c.Value, c.Mode), TildeToNbsp(c.Text)) << c.Value;
}

TEST_F(AdjustmentReasonsTest, AnEmptyListWritesNothing) {
  WriteAdjustmentReasons(CurrentSection(), List, false, kAdjustmentPercent, true);
  EXPECT_TRUE(Taken().isEmpty());
}

TEST_F(AdjustmentReasonsTest, BlocksOfNumberedFootnotes) {
  QByteArray packed;
  CompressText("Pozemek je ve svahu.", packed);
  TTableBuilder t = builder->Table(1016);
  t.Int(kGrid, 3, 0, -1);
  t.Grid(kBase + 1, {{{"č."}, {"důvod"}, {"úprava"}, {}},
                     {{"3.4"}, {"svažitost"}, {"5", 5}, {}},
                     {{"3.5"}, {"hluk {B}"}, {"-2.5", -2.5}, {}}});
  t.Grid(kBase + 2,
         {{{"č."}, {"důvod"}, {"úprava"}, {}}, {{"3.6"}, {"tvar"}, {"0", 0}, {}}, {{"3.7"}, {""}, {"", 0}, {}}});
  // The compressed justification goes into column 3 of row 1, where the grid has an empty cell, so
  // it is written after the grid.
  t.String(kBase + 2, packed, 3, 1);
  WriteItem(t);
  ASSERT_EQ(Mark(1, 2.5), QStringLiteral("{H 1)}"));
  ASSERT_EQ(Mark(2, 0), QStringLiteral("{H 2)}"));
  Taken();

  WriteAdjustmentReasons(CurrentSection(), List, false, kAdjustmentPercent, true);
  const QByteArray written = Taken();
  // Braces in a reason are escaped, { as {{ and } as {}. Positive rows carry a plus sign, while
  // the total 5 - 2.5 = 2,5 does not.
  const QByteArray first = RenderMarkup({{"{H1)} {Udůvody úpravy}", kColumns},
                                         {"", {}},
                                         {"3.4~svažitost\t{M+5~%}", kColumns},
                                         {"3.5~hluk {{B{}\t{M-2,5~%}", kColumns},
                                         {"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
                                         {"Celkem\t{M2,5~%}\t", kColumns},
                                         {"", "\\pard\\qj\\f0 "}});
  EXPECT_TRUE(written.startsWith(first)) << written.constData();
  // The justification follows its row as the user's text.
  const qsizetype justification = written.indexOf("Pozemek je ve svahu.");
  // indexOf gives -1 for missing text, so a missing justification fails the first comparison and a
  // missing row 3.7 the second.
  EXPECT_GT(justification, written.indexOf(RenderMarkup({{"3.6~tvar\t{M0~%}", kColumns}})));
  EXPECT_LT(justification, written.indexOf(RenderMarkup({{"3.7~\t{M0~%}", kColumns}})));
  EXPECT_TRUE(written.endsWith(RenderMarkup({{"Celkem\t{M0~%}\t", kColumns}, {"", "\\pard\\qj\\f0 "}})));
}

TEST_F(AdjustmentReasonsTest, UnnumberedPlainBlockWithoutTotal) {
  Item({{{"1", "přítok", 0.5}, {"2", "odtok", -0.25}}});
  ASSERT_EQ(Mark(1, 0.25), QStringLiteral("{H 1)}"));
  Taken();
  // With true the heading loses its number, and with false as the last argument the underlined tab
  // line and the Celkem line are left out.
  WriteAdjustmentReasons(CurrentSection(), List, true, kAdjustmentPlain, false);
  EXPECT_EQ(Taken(), RenderMarkup({{"{UDůvody úpravy}", kColumns},
                                   {"", {}},
                                   {"1~přítok\t{M+0,50}", kColumns},
                                   {"2~odtok\t{M-0,25}", kColumns},
                                   {"", "\\pard\\qj\\f0 "}}));
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek) << "table mode ends with the block";
}
