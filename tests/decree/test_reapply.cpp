// Re-application of the standard element shares to a building item: the
// element table, K4 and the rebuilt analysis table of the item's table.

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPrepocetPodilu.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace {

// Stores a building item, re-applies the standard shares to it and reads the result back from the
// same storage engine. A test fills a table builder with the type attributes, the element rows and
// usually the analysis rows; Open writes them and makes the table current, Reapply runs on the
// position Open remembered, and ElementCell and Analysis read what is stored afterwards. K4 and
// the shares from cost come from a fake engine that a guard installs, so expected numbers can be
// worked out by hand. Open has to come before Reapply and before any reading.
const QString kNbsp(QChar(0x00a0));

// The valuation engine's side, with answers chosen by the test.
class TFakeComputations : public IBuildingComputations {
public:
  // With 1.0 the adjusted shares carry no K4 factor in their text, which is why tests that leave
  // it alone expect plain texts such as 0.06.
  double K4 = 1.0;
  struct TCost {
    double Share;
    double Divisor;
  };
  // Keyed by the row's position in the element table, not by its stored id. The two differ as soon
  // as ids skip a number: in the classes test key 8 is the row with id 9.
  std::map<int, TCost> CostByRow;
  int K4Calls = 0;
  std::vector<int> CostRows;
  int LastTablePos = -1;
  bool AllFlagsTrue = true;

  double ComputeEquipmentCoefficientK4(const TDataOddilu &, int TablePos) override {
    // Counted because one re-application should ask for K4 exactly once, and kinds without
    // elements not at all.
    ++K4Calls;
    LastTablePos = TablePos;
    return K4;
  }
  double ComputeConstructionShareFromCost(const TDataOddilu &, int TablePos, int Row, bool Flag, QString &Text,
                                          double &Divisor, QString &Text2) override {
    LastTablePos = TablePos;
    // Sticky: one call with false leaves it false for the rest of the test.
    AllFlagsTrue = AllFlagsTrue && Flag;
    CostRows.push_back(Row);
    // Both texts are filled with a word that no expected cell contains, so a caller that copied
    // them into the analysis would be noticed.
    Text = QStringLiteral("ignored");
    Text2 = QStringLiteral("ignored");
    const auto it = CostByRow.find(Row);
    // A row without an entry answers share 0 and divisor 0, which stands for a cost that gives no
    // share.
    Divisor = it == CostByRow.end() ? 0 : it->second.Divisor;
    return it == CostByRow.end() ? 0 : it->second.Share;
  }
};

struct TElementRow {
  // The id an analysis row keeps in its column 7 to find its element row again; it need not equal
  // the row's position.
  int RowId;
  double Number; // element number, 0 continuation, negative surplus
  QString Name;
  double Share = 0;
  double Part = 100;
  // Index into the letters P, S, N, X and Kč, so 0 is P and 4 is the class by cost.
  std::optional<int> Class; // absent: no class stored
  double Cost = 0;
};

struct TCell {
  QString Text;
  double Value = 0;
  // Compares the doubles exactly. It suits values taken over or read from a table; computed shares
  // are checked with EXPECT_NEAR instead.
  bool operator==(const TCell &) const = default;
};

struct TStoredRow {
  // Read from column -1 of the row. The header has 0, and -1 marks a row whose id was not filled
  // in.
  int Id = -1;
  std::vector<TCell> Cells;
};

std::ostream &operator<<(std::ostream &os, const TCell &c) {
  // Lets a failed comparison print the cell's text and number instead of its raw bytes.
  return os << '"' << c.Text.toStdString() << "\" " << c.Value;
}

class ReapplyTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    // K4 is rounded to two decimals more than this, so to five here unless a test changes it.
    CalcPrecision = 3;
  }
  void TearDown() override { dm.IOEngine.DestroyFile(); }

  // Item tables are made with the element table and, when given, the
  // analysis table; the item's table is then the current one.
  TTableBuilder Item(int kind) { return doc.Table(kind); }

  static void AddElements(TTableBuilder &t, const std::vector<TElementRow> &rows) {
    // Positions are given as column, then row. Row -1 holds the table's size, the row count in
    // column 0 and the column count in column 1, while column -1 holds the row ids. The count
    // includes the caption row, hence the + 1.
    t.Int(kElementTableIdent, int(rows.size()) + 1, 0, -1).Int(kElementTableIdent, 6, 1, -1);
    t.Int(kElementTableIdent, 0, -1, 0);
    const char *captions[] = {"Konstrukce a vybavení", "Objemový podíl", "Popis provedení",
                              "Část z podílu [%]",     "Zařazení",       "Náklady na pořízení [Kč]"};
    for (int c = 0; c < 6; ++c)
      t.Text(kElementTableIdent, QString::fromUtf8(captions[c]), c, 0).Double(kElementTableIdent, 0, c, 0);
    // The order must match the numbers stored in column 4, since the index is written as the
    // cell's value.
    const char *classes[] = {"P", "S", "N", "X", "Kč"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const TElementRow &e = rows[i];
      // Row 0 is the caption row, so the first element goes to row 1.
      const int r = int(i) + 1;
      t.Int(kElementTableIdent, e.RowId, -1, r);
      t.Text(kElementTableIdent, e.Name, 0, r).Double(kElementTableIdent, e.Number, 0, r);
      // At least two and at most three decimals: 0.1 is stored as 0.10 and 0.289 as 0.289.
      t.Text(kElementTableIdent, FormatNumber(3, true, 2, e.Share), 1, r).Double(kElementTableIdent, e.Share, 1, r);
      t.Text(kElementTableIdent, QStringLiteral("popis"), 2, r).Double(kElementTableIdent, 0, 2, r);
      t.Text(kElementTableIdent, FormatNumber(2, true, 0, e.Part), 3, r).Double(kElementTableIdent, e.Part, 3, r);
      // Without a class neither the text nor the number of column 4 is written, so the cell is
      // absent rather than empty.
      if (e.Class)
        t.Text(kElementTableIdent, QString::fromUtf8(classes[*e.Class]), 4, r)
            .Double(kElementTableIdent, *e.Class, 4, r);
      t.Text(kElementTableIdent, FormatNumber(2, true, 0, e.Cost), 5, r).Double(kElementTableIdent, e.Cost, 5, r);
    }
  }

  static void AddAnalysis(TTableBuilder &t, const std::vector<TStoredRow> &rows) {
    // Unlike AddElements this adds no caption row; the rows passed in must start with the header.
    t.Int(kAnalyticTableIdent, int(rows.size()), 0, -1).Int(kAnalyticTableIdent, 8, 1, -1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      t.Int(kAnalyticTableIdent, rows[r].Id, -1, int(r));
      for (std::size_t c = 0; c < rows[r].Cells.size(); ++c)
        t.Text(kAnalyticTableIdent, rows[r].Cells[c].Text, int(c), int(r))
            .Double(kAnalyticTableIdent, rows[r].Cells[c].Value, int(c), int(r));
    }
  }

  static std::vector<TStoredRow> HeaderOnly() {
    // All eight cells exist, though only the first two have a caption.
    TStoredRow header{0, std::vector<TCell>(8)};
    header.Cells[0] = {QStringLiteral("Konstrukce"), 0};
    header.Cells[1] = {QStringLiteral("Podíl"), 0};
    return {header};
  }

  // Writes the table and makes it the current one.
  int Open(TTableBuilder &t) {
    // The position is kept because Reapply and the checks on the fake engine need it.
    FPos = t.Write();
    // OpenTable returns both through its arguments; the tests have no use for them.
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(FPos, id, next);
    return FPos;
  }

  bool Reapply(int kind) { return ReapplyElementSharesForItemKind(kind, FPos); }

  TVAIOEngine &E() { return dm.IOEngine; }

  std::vector<TStoredRow> Analysis() {
    std::vector<TStoredRow> rows;
    // An analysis table that was never stored gives -99 rows, so the loop does not run and the
    // result is empty.
    const int n = E().ReadInteger(kAnalyticTableIdent, -99, 0, -1);
    const int cols = E().ReadInteger(kAnalyticTableIdent, -99, 1, -1);
    for (int r = 0; r < n; ++r) {
      TStoredRow row;
      row.Id = E().ReadInteger(kAnalyticTableIdent, -99, -1, r);
      for (int c = 0; c < cols; ++c)
        row.Cells.push_back({E().ReadText(kAnalyticTableIdent, QStringLiteral("?"), c, r),
                             E().ReadDouble(kAnalyticTableIdent, -99, c, r)});
      rows.push_back(row);
    }
    return rows;
  }

  // Takes column and row; row 0 is the captions, so the first element is row 1.
  TCell ElementCell(int col, int row) {
    return {E().ReadText(kElementTableIdent, QStringLiteral("?"), col, row),
            E().ReadDouble(kElementTableIdent, -99, col, row)};
  }

  TDocumentState Document;
  // The order of the members matters: the builder below needs this engine, and the guard needs
  // calc. Destruction runs in reverse, so the guard goes before the object it points to.
  TDataModuleCore dm{QStringLiteral("reapply.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("reapply.va")};
  TFakeComputations calc;
  TBuildingComputationsGuard guard{&calc};
  int FPos = 0;
};

// A garage of type 0 under 441/2013.
TTableBuilder &GarageType0(TTableBuilder &t, bool elementsUnlocked = false, bool analysisUnlocked = false) {
  // Structure, roof and cellar of 0 compose to type 0. With both flags false the standard shares
  // overwrite column 1 and the analysis table is rebuilt; true keeps the user's version of that
  // table.
  return t.Int(kConstructionIdent, 0)
      .Int(kRoofIdent, 0)
      .Int(kBuildingTypeIdent, 0)
      .Bool(kElementTableUnlockedIdent, elementsUnlocked)
      .Bool(kAnalyticTableUnlockedIdent, analysisUnlocked);
}

} // namespace

// ---------------------------------------------------------------- the worked row

TEST_F(ReapplyTest, PClassRowIsAdjustedByClassAndK4) {
  calc.K4 = 1.2;
  TTableBuilder t = Item(1006);
  GarageType0(t);
  // Row id 7 at position 1, and a share of 0.25 that is not the standard one, so the link and the
  // overwriting can each be told from a coincidence.
  AddElements(t, {{7, 4, QStringLiteral("Krov"), 0.25, 100, 0}});
  AddAnalysis(t, HeaderOnly());
  Open(t);

  EXPECT_TRUE(Reapply(1006));

  // The standard share of element 4 replaced the user's 0.25.
  EXPECT_EQ(ElementCell(1, 1), (TCell{QStringLiteral("0.10"), 0.1}));
  EXPECT_EQ(E().ReadDouble(kK4Ident), 1.2);
  EXPECT_EQ(E().ReadText(kK4Ident, QString()), QStringLiteral("1.20"));

  const std::vector<TStoredRow> a = Analysis();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Cells[0].Text, QStringLiteral("Konstrukce"));
  // The caption is the element's name with its class letter, and the cell's number is the element
  // number.
  EXPECT_EQ(a[1].Cells[0], (TCell{QStringLiteral("Krov - P"), 4}));
  // The text spells out the calculation: standard share times the P factor 0.46, divided by K4.
  // That is 0.046 / 1.2, about 0.0383.
  EXPECT_EQ(a[1].Cells[1].Text, QStringLiteral("0.10 x 0.46 / 1.20"));
  EXPECT_NEAR(a[1].Cells[1].Value, 0.046 / 1.2, 1e-12);
  EXPECT_EQ(a[1].Cells[2], (TCell{QStringLiteral("100"), 100}));
  // The link is the element's row id, 7, and not its position, 1.
  EXPECT_EQ(a[1].Cells[7].Value, 7.0);
  EXPECT_EQ(calc.K4Calls, 1);
  EXPECT_EQ(calc.LastTablePos, FPos);
}

TEST_F(ReapplyTest, K4IsRoundedToPrecisionPlusTwo) {
  calc.K4 = 1.2345678;
  // Four decimals plus two make six, so 1.2345678 is stored as 1.234568.
  CalcPrecision = 4;
  TTableBuilder t = Item(1006);
  GarageType0(t, false, true);
  // No elements and an unlocked analysis table leave K4 as the only thing to compute.
  AddElements(t, {});
  Open(t);
  EXPECT_TRUE(Reapply(1006));
  EXPECT_EQ(E().ReadDouble(kK4Ident), RoundToDecimals(6, 1.2345678));
  EXPECT_EQ(E().ReadText(kK4Ident, QString()), QStringLiteral("1.234568"));
}

// ---------------------------------------------------------------- classes, parts and costs

TEST_F(ReapplyTest, ClassesPartsAndCostsGiveTheAdjustedShares) {
  // Garage type 0 shares: 1 0.060, 2 0.289, 3 0.191, 5 0.068, 6 0.019, 7 0.051, 8 0.023, 9 0.013.
  calc.CostByRow[5] = {0.025, 100000}; // 2 x 0.019 x 100000 = 3800 <= 5000: the cost stands
  calc.CostByRow[6] = {0.01, 100000};  // 2 x 0.051 x 100000 = 10200 > 1000: valued as N
  calc.CostByRow[8] = {0.02, 100000};  // 2 x 0.013 x 100000 = 2600 > 2000 (though 1300 alone is not)
  // One row for each way a class is valued. S keeps the share, so 0.060 stays 0.06. N multiplies
  // by 1.54 after the part is taken: 0.289 x 50 % = 0.1445, times 1.54 gives 0.22253. X gives
  // zero, and so does a row with no class. X with a part of 40 gets no analysis row, while X with
  // the full 100 keeps a row of zero. Ids skip 7, so position and link differ for the last two
  // rows.
  const std::vector<TElementRow> elements = {
      {1, 1, QStringLiteral("Základy"), 0, 100, 1},
      {2, 2, QStringLiteral("Obvodové stěny"), 0, 50, 2},
      {3, 3, QStringLiteral("Stropy"), 0, 100, 3},
      {4, 5, QStringLiteral("Krytina"), 0, 40, 3},
      {5, 6, QStringLiteral("Klempířské konstrukce"), 0, 100, 4, 5000},
      {6, 7, QStringLiteral("Úpravy povrchů"), 0, 100, 4, 1000},
      {8, 8, QStringLiteral("Dveře"), 0, 100, std::nullopt},
      {9, 9, QStringLiteral("Okna"), 0, 100, 4, 2000},
  };
  struct TExpected {
    QString Caption;
    double Number;
    QString Text;
    double Value;
    // The row id expected in column 7.
    int Link;
  };
  // The class by cost is set off with a no-break space before Kč, unlike the letter classes, which
  // follow an ordinary space.
  const QString kc = QStringLiteral(" -") + kNbsp + QStringLiteral("Kč");
  const struct {
    int Decree;
    std::vector<TExpected> Rows;
  } cases[] = {
      {kDecree441of2013,
       {
           {QStringLiteral("Základy - S"), 1, QStringLiteral("0.06"), 0.06, 1},
           {QStringLiteral("Obvodové stěny - N"), 2, QStringLiteral("0.289 x 50 % x 1.54"), 1.54 * (0.289 * 50 / 100),
            2},
           {QStringLiteral("Stropy - X"), 3, QStringLiteral("0.00"), 0, 3},
           // Krytina is missing for 60 %: it has no row.
           {QStringLiteral("Klempířské konstrukce") + kc, 6, QStringLiteral("0.025"), 0.025, 5},
           {QStringLiteral("Úpravy povrchů - N"), 7, QStringLiteral("0.051 x 1.54"), 1.54 * 0.051, 6},
           {QStringLiteral("Dveře"), 8, QStringLiteral("0.00"), 0, 8},
           {QStringLiteral("Okna - N"), 9, QStringLiteral("0.013 x 1.54"), 1.54 * 0.013, 9},
       }},
      // Before 617/2006 the class by cost is always N.
      {kDecree640of2004,
       {
           {QStringLiteral("Základy - S"), 1, QStringLiteral("0.06"), 0.06, 1},
           {QStringLiteral("Obvodové stěny - N"), 2, QStringLiteral("0.289 x 50 % x 1.54"), 1.54 * (0.289 * 50 / 100),
            2},
           {QStringLiteral("Stropy - X"), 3, QStringLiteral("0.00"), 0, 3},
           {QStringLiteral("Klempířské konstrukce - N"), 6, QStringLiteral("0.019 x 1.54"), 1.54 * 0.019, 5},
           {QStringLiteral("Úpravy povrchů - N"), 7, QStringLiteral("0.051 x 1.54"), 1.54 * 0.051, 6},
           {QStringLiteral("Dveře"), 8, QStringLiteral("0.00"), 0, 8},
           {QStringLiteral("Okna - N"), 9, QStringLiteral("0.013 x 1.54"), 1.54 * 0.013, 9},
       }},
  };
  // A new item is written for each decree, so the second pass does not start from the analysis
  // rows the first one rebuilt.
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder t = Item(1006);
    GarageType0(t);
    AddElements(t, elements);
    AddAnalysis(t, HeaderOnly());
    Open(t);
    ASSERT_TRUE(Reapply(1006));
    const std::vector<TStoredRow> a = Analysis();
    // One more than expected because of the header. It also proves that Krytina has no row, and it
    // protects the indexing below.
    ASSERT_EQ(a.size(), c.Rows.size() + 1) << c.Decree;
    for (std::size_t i = 0; i < c.Rows.size(); ++i) {
      const TStoredRow &row = a[i + 1];
      const TExpected &x = c.Rows[i];
      EXPECT_EQ(row.Cells[0], (TCell{x.Caption, x.Number})) << c.Decree << " row " << i + 1;
      EXPECT_EQ(row.Cells[1].Text, x.Text) << c.Decree << " row " << i + 1;
      EXPECT_NEAR(row.Cells[1].Value, x.Value, 1e-12) << c.Decree << " row " << i + 1;
      EXPECT_EQ(row.Cells[7].Value, x.Link) << c.Decree << " row " << i + 1;
    }
  }
  EXPECT_TRUE(calc.AllFlagsTrue);
}

TEST_F(ReapplyTest, ContinuationRowsTakeElementNameAndShareFromAbove) {
  calc.K4 = 1.25;
  TTableBuilder t = Item(1006);
  GarageType0(t);
  // A number of 0 marks the second row as a continuation of the one above: it brings its own part
  // and class but no name and no share.
  AddElements(t, {
                     {1, 4, QStringLiteral("Krov"), 0, 60, 1},
                     {2, 0, QString(), 0, 40, 2},
                 });
  AddAnalysis(t, HeaderOnly());
  Open(t);
  ASSERT_TRUE(Reapply(1006));
  // The continuation row keeps its column 1.
  EXPECT_EQ(ElementCell(1, 2), (TCell{QStringLiteral("0.00"), 0}));
  const std::vector<TStoredRow> a = Analysis();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[1].Cells[0], (TCell{QStringLiteral("Krov - S"), 4}));
  // Part and class are applied per row to the same 0.10: 0.1 x 60 % / 1.25 = 0.048 here, and 0.1 x
  // 40 % x 1.54 / 1.25 = 0.04928 for the N row below.
  EXPECT_EQ(a[1].Cells[1].Text, QStringLiteral("0.10 x 60 % / 1.25"));
  EXPECT_NEAR(a[1].Cells[1].Value, 0.1 * 60 / 100 / 1.25, 1e-12);
  // The continuation gets the name and the number 4 of the element above it, not its own empty
  // name and 0.
  EXPECT_EQ(a[2].Cells[0], (TCell{QStringLiteral("Krov - N"), 4}));
  EXPECT_EQ(a[2].Cells[1].Text, QStringLiteral("0.10 x 40 % x 1.54 / 1.25"));
  EXPECT_NEAR(a[2].Cells[1].Value, 1.54 * (0.1 * 40 / 100) / 1.25, 1e-12);
}

TEST_F(ReapplyTest, SurplusConstructionsAreNumberedOnAndNeedAShareFromCost) {
  calc.K4 = 1.1;
  calc.CostByRow[2] = {0.05, 0};
  calc.CostByRow[3] = {0.02, 0};
  // Row 4 has no share from its cost.
  TTableBuilder t = Item(1003);
  t.Int(kBuildingTypeIdent, 0).Bool(kElementTableUnlockedIdent, false).Bool(kAnalyticTableUnlockedIdent, false);
  // The surplus rows have class S and shares of 0.3 to 0.5 typed in by the user. Neither reaches
  // the analysis, where only the share from cost counts.
  AddElements(t, {
                     {1, 25, QStringLiteral("Záchod"), 0, 100, 1},
                     {2, -1, QStringLiteral("Přístřešek"), 0.3, 100, 1},
                     {3, -2, QStringLiteral("Pergola"), 0.4, 100, 1},
                     {4, -3, QStringLiteral("Plot"), 0.5, 100, 1},
                 });
  AddAnalysis(t, HeaderOnly());
  Open(t);
  ASSERT_TRUE(Reapply(1003));

  // Family house type 0 from 540/2002: element 25 has 0.003; surplus rows keep their column 1.
  EXPECT_EQ(ElementCell(1, 1), (TCell{QStringLiteral("0.003"), 0.003}));
  EXPECT_EQ(ElementCell(1, 2).Value, 0.3);
  const std::vector<TStoredRow> a = Analysis();
  // The header, element 25 and two surplus rows. The third surplus row has no share from its cost
  // and is left out.
  ASSERT_EQ(a.size(), 4u);
  EXPECT_EQ(a[1].Cells[0], (TCell{QStringLiteral("Záchod - S"), 25}));
  // Surplus numbers go on after element 25 and stay negative: -1 becomes -26 and -2 becomes -27.
  // The caption has no class letter.
  EXPECT_EQ(a[2].Cells[0], (TCell{QStringLiteral("Přístřešek"), -26}));
  // The share from cost, 0.05, is divided by K4 like a standard share, giving about 0.0455.
  EXPECT_EQ(a[2].Cells[1].Text, QStringLiteral("0.05 / 1.10"));
  EXPECT_NEAR(a[2].Cells[1].Value, 0.05 / 1.1, 1e-12);
  EXPECT_EQ(a[3].Cells[0], (TCell{QStringLiteral("Pergola"), -27}));
  EXPECT_EQ(a[3].Cells[7].Value, 3.0);
  // The engine is asked about every surplus row, also the one that gets no analysis row, and not
  // about element 25, which has class S.
  EXPECT_EQ(calc.CostRows, (std::vector<int>{2, 3, 4}));
}

// ---------------------------------------------------------------- keeping the user's rows

TEST_F(ReapplyTest, RebuildKeepsLinkedRowsInsertsNewOnesAndDropsRemovedOnes) {
  // Turns a braced list of cells into the vector a stored row needs.
  auto cells = [](std::initializer_list<TCell> list) { return std::vector<TCell>(list); };
  const TCell empty{};
  // Ids 5 to 8 are taken, so new rows must start at 9. Column 7 links the rows to element ids 11,
  // 99 and 13, and 99 does not exist; the continuation row has no link and belongs to the row
  // above it.
  const std::vector<TStoredRow> stored = {
      HeaderOnly()[0],
      // Linked to element row 11, with the user's part, ages and lives.
      {5, cells({{QStringLiteral("stará stěna"), 2},
                 {QStringLiteral("0.5"), 0.5},
                 {QStringLiteral("80"), 80},
                 {QStringLiteral("10"), 10},
                 {QStringLiteral("40"), 40},
                 {QStringLiteral("50"), 50},
                 {QStringLiteral("90"), 90},
                 {QString(), 11}})},
      // The user's continuation row of the row above.
      {6, cells({{QStringLiteral("přístavek"), 0},
                 empty,
                 {QStringLiteral("20"), 20},
                 {QStringLiteral("5"), 5},
                 {QStringLiteral("45"), 45},
                 {QStringLiteral("50"), 50},
                 {QStringLiteral("100"), 100},
                 empty})},
      // Its element row is gone.
      {7, cells({{QStringLiteral("Vrata - S"), 10},
                 {QStringLiteral("0.06"), 0.06},
                 {QStringLiteral("100"), 100},
                 {QStringLiteral("1"), 1},
                 {QStringLiteral("2"), 2},
                 {QStringLiteral("3"), 3},
                 {QStringLiteral("4"), 4},
                 {QString(), 99}})},
      {8, cells({{QStringLiteral("Krov - S"), 4},
                 {QStringLiteral("0.1"), 0.1},
                 {QStringLiteral("70"), 70},
                 {QStringLiteral("30"), 30},
                 {QStringLiteral("20"), 20},
                 {QStringLiteral("50"), 50},
                 {QStringLiteral("100"), 100},
                 {QString(), 13}})},
  };
  TTableBuilder t = Item(1006);
  GarageType0(t);
  // Ids 10 and 12 have no stored analysis row, one before the first linked row and one between two
  // linked ones, which covers both ways of filling a new row.
  AddElements(t, {
                     {10, 1, QStringLiteral("Základy"), 0, 100, 1},
                     {11, 2, QStringLiteral("Obvodové stěny"), 0, 100, 1},
                     {12, 3, QStringLiteral("Stropy"), 0, 100, 1},
                     {13, 4, QStringLiteral("Krov"), 0, 100, 1},
                 });
  AddAnalysis(t, stored);
  Open(t);
  ASSERT_TRUE(Reapply(1006));

  const std::vector<TStoredRow> a = Analysis();
  ASSERT_EQ(a.size(), 6u);
  // The rebuild leaves the column count at eight.
  EXPECT_EQ(E().ReadInteger(kAnalyticTableIdent, -1, 1, -1), 8);
  std::vector<int> ids;
  for (const TStoredRow &r : a)
    ids.push_back(r.Id);
  // Rows follow the order of the element table, not that of the ids. New rows get 9 and 10, linked
  // ones keep their ids, 6 stays directly behind its parent 5, and 7 is dropped together with its
  // missing element.
  EXPECT_EQ(ids, (std::vector<int>{0, 9, 5, 6, 10, 8}));
  EXPECT_EQ(a[0].Cells[0].Text, QStringLiteral("Konstrukce"));

  // New at position 1: zeros in the user's cells.
  const TStoredRow &first = a[1];
  EXPECT_EQ(first.Cells[0], (TCell{QStringLiteral("Základy - S"), 1}));
  EXPECT_EQ(first.Cells[1], (TCell{QStringLiteral("0.06"), 0.06}));
  EXPECT_EQ(first.Cells[2], (TCell{QStringLiteral("100"), 100}));
  // Only the header stands above this row, so there is nothing to copy and the cells start at
  // zero.
  for (int k = 3; k <= 6; ++k)
    EXPECT_EQ(first.Cells[k], (TCell{QStringLiteral("0.00"), 0})) << k;
  EXPECT_EQ(first.Cells[7].Value, 10.0);

  // Linked: recomputed share, the user's cells kept, the continuation row with it.
  EXPECT_EQ(a[2].Cells[0], (TCell{QStringLiteral("Obvodové stěny - S"), 2}));
  // The user's 0.5 gives way to the standard share, while the part of 80 and the ages and lives in
  // the next cells stay.
  EXPECT_EQ(a[2].Cells[1], (TCell{QStringLiteral("0.289"), 0.289}));
  for (int k = 2; k <= 6; ++k)
    EXPECT_EQ(a[2].Cells[k], stored[1].Cells[std::size_t(k)]) << k;
  // The continuation row is carried over unchanged in all eight cells, including its empty share
  // and link.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(a[3].Cells[k], stored[2].Cells[std::size_t(k)]) << k;

  // New further down: the user's cells copied from the row above it.
  EXPECT_EQ(a[4].Cells[0], (TCell{QStringLiteral("Stropy - S"), 3}));
  // The part is not copied: the row above has 20, but a new row starts at 100.
  EXPECT_EQ(a[4].Cells[2], (TCell{QStringLiteral("100"), 100}));
  // The row above is the user's continuation row, not the linked row before it, hence the
  // comparison with stored[2].
  for (int k = 3; k <= 6; ++k)
    EXPECT_EQ(a[4].Cells[k], stored[2].Cells[std::size_t(k)]) << k;
  EXPECT_EQ(a[4].Cells[7].Value, 12.0);

  EXPECT_EQ(a[5].Cells[0], (TCell{QStringLiteral("Krov - S"), 4}));
  // The number was already right, but the text is written anew and turns from 0.1 into 0.10.
  EXPECT_EQ(a[5].Cells[1], (TCell{QStringLiteral("0.10"), 0.1}));
  EXPECT_EQ(a[5].Cells[2], (TCell{QStringLiteral("70"), 70}));
}

TEST_F(ReapplyTest, RowThatBecomesAMissingPartDisappears) {
  const std::vector<TStoredRow> stored = {
      HeaderOnly()[0],
      {3, {{QStringLiteral("Krov - S"), 4}, {}, {QStringLiteral("100"), 100}, {}, {}, {}, {}, {QString(), 21}}},
  };
  TTableBuilder t = Item(1006);
  GarageType0(t);
  // Class X with a part of 50. The stored row is linked to this element through id 21, so it is
  // removed although its element row still exists.
  AddElements(t, {{21, 4, QStringLiteral("Krov"), 0, 50, 3}});
  AddAnalysis(t, stored);
  Open(t);
  ASSERT_TRUE(Reapply(1006));
  // Only the header is left.
  EXPECT_EQ(Analysis().size(), 1u);
}

// A table never stored yet gets a header row and the columns of the rebuild.
TEST_F(ReapplyTest, AnalysisTableNeverStoredIsCreated) {
  TTableBuilder t = Item(1006);
  GarageType0(t);
  AddElements(t, {{1, 1, QStringLiteral("Základy"), 0, 100, 1}});
  Open(t);
  ASSERT_TRUE(Reapply(1006));
  const std::vector<TStoredRow> a = Analysis();
  ASSERT_EQ(a.size(), 2u);
  // Asserted first because the cells are indexed next.
  ASSERT_EQ(a[1].Cells.size(), 8u);
  EXPECT_EQ(a[1].Cells[0], (TCell{QStringLiteral("Základy - S"), 1}));
  EXPECT_EQ(a[1].Cells[3], (TCell{QStringLiteral("0.00"), 0}));
}

// ---------------------------------------------------------------- unlocked tables

TEST_F(ReapplyTest, UnlockedElementTableKeepsSharesAndNormalizesTheAnalysis) {
  calc.K4 = 1.3;
  TTableBuilder t = Item(1006);
  GarageType0(t, true);
  // These shares are not the standard ones, and the third row has class X, so the sum consists of
  // the first two only.
  AddElements(t, {
                     {1, 1, QStringLiteral("Základy"), 0.5, 100, 1},
                     {2, 2, QStringLiteral("Obvodové stěny"), 0.3, 100, 1},
                     {3, 3, QStringLiteral("Stropy"), 0.2, 100, 3},
                 });
  AddAnalysis(t, HeaderOnly());
  Open(t);
  ASSERT_TRUE(Reapply(1006));

  EXPECT_EQ(ElementCell(1, 1).Value, 0.5);
  // K4 is stored even though the element table is left to the user.
  EXPECT_EQ(E().ReadDouble(kK4Ident), 1.3);
  const std::vector<TStoredRow> a = Analysis();
  ASSERT_EQ(a.size(), 4u);
  // (0.5 + 0.3) / 1.3 = 0.61538..., rounded to 5 decimals for the divisor.
  const double sum = RoundToDecimals(5, 0.5 / 1.3 + 0.3 / 1.3);
  EXPECT_EQ(a[1].Cells[1].Text, QStringLiteral("0.50 / 1.30 / ") + FormatNumber(5, true, 2, sum));
  // The rounded sum is the divisor, so the result is 0.384615 / 0.61538, slightly above 0.625.
  // Dividing by the exact sum would miss the tolerance.
  EXPECT_NEAR(a[1].Cells[1].Value, 0.5 / 1.3 / sum, 1e-12);
  EXPECT_EQ(a[2].Cells[1].Text, QStringLiteral("0.30 / 1.30 / ") + FormatNumber(5, true, 2, sum));
  // A zero share is not divided.
  EXPECT_EQ(a[3].Cells[1], (TCell{QStringLiteral("0.00"), 0}));
}

TEST_F(ReapplyTest, NormalizationLeavesSumsCloseToOne) {
  for (const bool unlocked : {false, true}) {
    // Together with 0.5 these give sums of 0.99995, which counts as close enough to one, and 0.9,
    // which does not.
    for (const double second : {0.49995, 0.4}) {
      TTableBuilder t = Item(1006);
      GarageType0(t, unlocked);
      AddElements(t, {{1, 1, QStringLiteral("A"), 0.5, 100, 1}, {2, 2, QStringLiteral("B"), second, 100, 1}});
      AddAnalysis(t, HeaderOnly());
      Open(t);
      ASSERT_TRUE(Reapply(1006));
      const std::vector<TStoredRow> a = Analysis();
      ASSERT_EQ(a.size(), 3u);
      // Locked: the standard shares 0.06 and 0.289 go in, and nothing is scaled.
      const bool scaled = unlocked && second == 0.4;
      const double expectedFirst = unlocked ? 0.5 : 0.06;
      EXPECT_NEAR(a[1].Cells[1].Value, scaled ? 0.5 / 0.9 : expectedFirst, 1e-12) << unlocked << ' ' << second;
    }
  }
}

TEST_F(ReapplyTest, UnlockedAnalysisTableIsLeftAlone) {
  calc.K4 = 1.1;
  TTableBuilder t = Item(1006);
  GarageType0(t, false, true);
  AddElements(t, {{1, 1, QStringLiteral("Základy"), 0, 100, 1}});
  AddAnalysis(t, HeaderOnly());
  Open(t);
  ASSERT_TRUE(Reapply(1006));
  // The two locks work separately: the standard share and K4 are written, and only the rebuild of
  // the analysis is skipped.
  EXPECT_EQ(ElementCell(1, 1).Value, 0.06);
  EXPECT_EQ(E().ReadDouble(kK4Ident), 1.1);
  EXPECT_EQ(Analysis().size(), 1u);
}

// ---------------------------------------------------------------- dispatch

TEST_F(ReapplyTest, KindsWithoutElementsChangeNothing) {
  // For these kinds the call returns false, keeps the user's 0.7 and stores no K4.
  for (int kind : {1002, 1007, 999}) {
    TTableBuilder t = Item(kind);
    GarageType0(t);
    AddElements(t, {{1, 1, QStringLiteral("Základy"), 0.7, 100, 1}});
    Open(t);
    EXPECT_FALSE(Reapply(kind)) << kind;
    EXPECT_EQ(ElementCell(1, 1).Value, 0.7) << kind;
    EXPECT_FALSE(E().IdentExists(kK4Ident, itDouble)) << kind;
  }
  // Checked once after the loop, so it covers all the kinds tried.
  EXPECT_EQ(calc.K4Calls, 0);
}

struct TDispatchCase {
  const char *Name;
  int Kind;
  int Decree;
  // Kept apart from the integers because the storage call depends on the value's type, and the
  // same identifier is a double for buildings and halls and an integer for the other kinds.
  std::vector<std::pair<int, double>> Doubles; // kBuildingTypeIdent as a double (building and hall codes)
  std::vector<std::pair<int, int>> Ints;
  // Expected: the share now in column 1 of element 1, or SYS001.
  std::optional<double> Share1;
};

TEST_F(ReapplyTest, DispatchComposesTheTypeOfEachKind) {
  // The attributes are combined into a type number. Recreation uses 4 x structure + 2 x roof +
  // cellar / 2 in whole numbers, so 2, 1, 3 gives 8 + 2 + 1 = 11, and structure 4 gives 16, which
  // has no type and raises SYS001. Garages add 4 for structure 2, 2 for roof 1 and 1 for cellar 2;
  // structure 1 and cellar 1 add nothing. Minor buildings use 2 x structure + roof, with
  // structures from 3 up lowered by one, and cellar 2 picks the variant from 540/2002 on.
  const TDispatchCase cases[] = {
      {"building J", 1000, kDecree441of2013, {{kBuildingTypeIdent, 1950.7}}, {}, 0.054},
      {"building J before 540/2002", 1000, kDecree338of2001, {{kBuildingTypeIdent, 1950}}, {}, 0.05},
      {"building A", 1000, kDecree441of2013, {{kBuildingTypeIdent, 2740}}, {}, 0.059},
      {"hall E", 1001, kDecree441of2013, {{kBuildingTypeIdent, 1620}}, {}, 0.094},
      {"hall E before 540/2002", 1001, kDecree338of2001, {{kBuildingTypeIdent, 1620}}, {}, 0.09},
      {"house 2", 1003, kDecree441of2013, {}, {{kBuildingTypeIdent, 2}}, 0.082},
      {"house 3: two storeys, half cellared", 1003, kDecree441of2013, {}, {{kBuildingTypeIdent, 3}}, 0.071},
      {"house 4: cellared", 1003, kDecree441of2013, {}, {{kBuildingTypeIdent, 4}}, 0.054},
      {"house 5 before 540/2002", 1003, kDecree338of2001, {}, {{kBuildingTypeIdent, 5}}, 0.04},
      {"recreation 4*2+2*1+3/2",
       1004,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 2}, {kRoofIdent, 1}, {kBuildingTypeIdent, 3}},
       0.084}, // F, cellared
      {"cottage comparison",
       1035,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 1}, {kRoofIdent, 0}, {kBuildingTypeIdent, 2}},
       0.074}, // C, cellared
      {"recreation 16",
       1004,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 4}, {kRoofIdent, 0}, {kBuildingTypeIdent, 0}},
       {}},
      {"minor plain",
       1005,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 0}, {kRoofIdent, 0}, {kBuildingTypeIdent, 1}},
       0.062},
      {"minor variant",
       1005,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 0}, {kRoofIdent, 0}, {kBuildingTypeIdent, 2}},
       0.071},
      // Element 1 tells the tables of these types apart.
      {"minor structure 3 counts as 2: variant type 5",
       1005,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 3}, {kRoofIdent, 1}, {kBuildingTypeIdent, 2}},
       0.094},
      {"minor structure 2: type 4",
       1005,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 2}, {kRoofIdent, 0}, {kBuildingTypeIdent, 0}},
       0.077},
      {"minor 1+2*3 before 540/2002: table 6, variant ignored",
       1005,
       kDecree338of2001,
       {},
       {{kConstructionIdent, 4}, {kRoofIdent, 1}, {kBuildingTypeIdent, 2}},
       0.12},
      {"garage 0",
       1006,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 1}, {kRoofIdent, 0}, {kBuildingTypeIdent, 1}},
       0.06},
      {"garage 4+2+1: table 5",
       1031,
       kDecree441of2013,
       {},
       {{kConstructionIdent, 2}, {kRoofIdent, 1}, {kBuildingTypeIdent, 2}},
       0.093},
      {"garage 4+2+1 before 540/2002: table 5",
       1006,
       kDecree338of2001,
       {},
       {{kConstructionIdent, 2}, {kRoofIdent, 1}, {kBuildingTypeIdent, 2}},
       0.09},
      {"flat in a building", 1011, kDecree441of2013, {{kBuildingTypeIdent, 1950}}, {{kFlatLocationIdent, 0}}, 0.054},
      {"flat in a hall", 1032, kDecree441of2013, {{kBuildingTypeIdent, 2055}}, {{kFlatLocationIdent, 1}}, 0.073},
      {"flat in a family house", 1011, kDecree441of2013, {}, {{kBuildingTypeIdent, 0}, {kFlatLocationIdent, 2}}, 0.082},
      {"flat of another house kind", 1011, kDecree441of2013, {}, {{kFlatLocationIdent, 3}}, 0.9},
  };
  for (const TDispatchCase &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder t = Item(c.Kind);
    for (const auto &[ident, v] : c.Doubles)
      t.Double(ident, v);
    for (const auto &[ident, v] : c.Ints)
      t.Int(ident, v);
    t.Bool(kElementTableUnlockedIdent, false).Bool(kAnalyticTableUnlockedIdent, false);
    // The starting 0.9 is no standard share expected here, so any other result was written by the
    // call. The flat of another house kind expects 0.9 because its share must stay.
    AddElements(t, {{1, 1, QStringLiteral("Základy"), 0.9, 100, 1}});
    AddAnalysis(t, HeaderOnly());
    Open(t);
    // The fake engine is shared by all cases, so only the increase says anything about this one.
    const int callsBefore = calc.K4Calls;
    // A case without an expected share must end in the exception SYS001.
    if (c.Share1) {
      EXPECT_TRUE(Reapply(c.Kind)) << c.Name;
      EXPECT_EQ(ElementCell(1, 1).Value, *c.Share1) << c.Name;
      EXPECT_EQ(calc.K4Calls, callsBefore + 1) << c.Name;
      EXPECT_EQ(Analysis().size(), 2u) << c.Name;
    } else {
      try {
        Reapply(c.Kind);
        ADD_FAILURE() << c.Name << ": no exception";
      } catch (const EMissingShareTable &) {
        ADD_FAILURE() << c.Name << ": a missing table instead of SYS001";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("SYS001")) << c.Name;
      }
    }
  }
}

// Garage and minor-building types beyond type 0 get their whole table; a
// surplus row keeps the user's share.
TEST_F(ReapplyTest, GaragesAndMinorBuildingsOfEveryTypeGetTheirWholeTable) {
  const struct {
    const char *Name;
    int Kind;
    int Decree;
    // Composed as in the dispatch test: the garage's 2, 1, 2 give 4 + 2 + 1 = 7, the minor
    // building's 1, 1 give 2 + 1 = 3, and 3, 1 give 2 x 2 + 1 = 5 because structure 3 counts as 2.
    int Structure, Roof, Cellar; // 4098, 4133, 4099
    const std::array<const char *, 16> &Names;
    // Each list adds up to 1, which helps to spot a mistyped value. A zero means that the type
    // does not have the element, and it must replace the user's share too.
    std::vector<double> Expected; // elements 1 to 12
    const char *Text2;            // element 2 as column 1 shows it
  } cases[] = {
      {"garage 7 before 540/2002",
       1031,
       kDecree338of2001,
       2,
       1,
       2,
       kGarageElementNames,
       {0.09, 0.34, 0, 0.17, 0.09, 0.02, 0.07, 0.03, 0.01, 0.05, 0.13, 0},
       "0.34"},
      {"minor building 3 from 540/2002, variant",
       1005,
       kDecree441of2013,
       1,
       1,
       2,
       kMinorBuildingElementNames,
       {0.092, 0.332, 0.239, 0, 0.09, 0.015, 0.072, 0, 0.026, 0.014, 0.085, 0.035},
       "0.332"},
      {"minor building 5 before 540/2002",
       1005,
       kDecree338of2001,
       3,
       1,
       0,
       kMinorBuildingElementNames,
       {0.08, 0.32, 0.21, 0, 0.11, 0.02, 0.06, 0, 0.04, 0.01, 0.11, 0.04},
       "0.32"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder t = Item(c.Kind);
    t.Int(kConstructionIdent, c.Structure)
        .Int(kRoofIdent, c.Roof)
        .Int(kBuildingTypeIdent, c.Cellar)
        .Bool(kElementTableUnlockedIdent, false)
        .Bool(kAnalyticTableUnlockedIdent, false);
    std::vector<TElementRow> rows;
    // Row, id and element number all equal n, so the result can be read back by element number.
    // The 0.5 appears in no expected list.
    for (int n = 1; n <= 12; ++n)
      rows.push_back({n, double(n), QString::fromUtf8(c.Names[std::size_t(n - 1)]), 0.5, 100, 1});
    // A negative number marks a surplus construction. It has no standard share, so its 0.3 must
    // outlast the update of the rows above.
    rows.push_back({13, -1, QStringLiteral("Kůlna"), 0.3, 100, 1});
    AddElements(t, rows);
    AddAnalysis(t, HeaderOnly());
    Open(t);
    const int callsBefore = calc.K4Calls;
    ASSERT_TRUE(Reapply(c.Kind)) << c.Name;
    for (int n = 1; n <= 12; ++n)
      EXPECT_EQ(ElementCell(1, n).Value, c.Expected[std::size_t(n - 1)]) << c.Name << ", element " << n;
    EXPECT_EQ(ElementCell(1, 2).Text, QString::fromUtf8(c.Text2)) << c.Name;
    EXPECT_EQ(ElementCell(1, 13).Value, 0.3) << c.Name;
    EXPECT_EQ(calc.K4Calls, callsBefore + 1) << c.Name;
    EXPECT_TRUE(E().IdentExists(kK4Ident, itDouble)) << c.Name;
  }
}

TEST_F(ReapplyTest, MissingAttributeStopsBeforeAnythingIsWritten) {
  const struct {
    const char *Name;
    int Kind;
    // The identifiers that are stored, each with the value 0; what the list leaves out is what the
    // case is about.
    std::vector<int> Present;
  } cases[] = {
      {"building without type", 1000, {kElementTableUnlockedIdent, kAnalyticTableUnlockedIdent}},
      {"building without element lock", 1000, {kBuildingTypeIdent, kAnalyticTableUnlockedIdent}},
      {"garage without roof",
       1006,
       {kConstructionIdent, kBuildingTypeIdent, kElementTableUnlockedIdent, kAnalyticTableUnlockedIdent}},
      {"flat without house kind", 1011, {kBuildingTypeIdent, kElementTableUnlockedIdent, kAnalyticTableUnlockedIdent}},
      {"analysis lock missing", 1006, {kConstructionIdent, kRoofIdent, kBuildingTypeIdent, kElementTableUnlockedIdent}},
  };
  for (const auto &c : cases) {
    TTableBuilder t = Item(c.Kind);
    for (int ident : c.Present)
      t.Int(ident, 0);
    AddElements(t, {{1, 1, QStringLiteral("Základy"), 0.9, 100, 1}});
    AddAnalysis(t, HeaderOnly());
    Open(t);
    try {
      Reapply(c.Kind);
      ADD_FAILURE() << c.Name << ": no exception";
    } catch (const EVAIOEngineError &e) {
      // The error comes from reading the absent attribute in the storage engine.
      EXPECT_EQ(e.Message(), QStringLiteral("Not found")) << c.Name;
    }
    // The header alone is left, so the rebuild had not started when the error came.
    EXPECT_EQ(Analysis().size(), 1u) << c.Name;
  }
}

TEST_F(ReapplyTest, WithoutTheValuationEngineNothingIsComputed) {
  // Takes the place of the fixture's fake engine for this test.
  TBuildingComputationsGuard none(nullptr);
  TTableBuilder t = Item(1006);
  // The element table is unlocked, so even an item that keeps its shares needs the engine, for K4.
  GarageType0(t, true);
  AddElements(t, {{1, 1, QStringLiteral("Základy"), 0.9, 100, 1}});
  AddAnalysis(t, HeaderOnly());
  Open(t);
  EXPECT_THROW(Reapply(1006), EValuationEngineMissing);
  // The exception comes before K4 is stored, and the analysis table is still just its header.
  EXPECT_FALSE(E().IdentExists(kK4Ident, itDouble));
  EXPECT_EQ(Analysis().size(), 1u);
}

// An element number beyond the family's elements is left as it is.
TEST_F(ReapplyTest, ElementNumberBeyondTheFamilyKeepsItsShare) {
  TTableBuilder t = Item(1006);
  GarageType0(t, false, true);
  AddElements(t,
              {{1, 12, QStringLiteral("Elektroinstalace"), 0.5, 100, 1}, {2, 17, QStringLiteral("cizí"), 0.5, 100, 1}});
  Open(t);
  ASSERT_TRUE(Reapply(1006));
  EXPECT_EQ(ElementCell(1, 1), (TCell{QStringLiteral("0.058"), 0.058}));
  EXPECT_EQ(ElementCell(1, 2).Value, 0.5);
}
