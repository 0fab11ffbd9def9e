// The technological equipment of a building: the rows that count, their price
// after wear and Kp, the explanation once per report, the Kp line only while
// the building's price carries Kp.

#include "engine/buildings/uTechnologie.h"
#include "storage/engine/ZLibval.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// These constants are RTF paragraph prefixes. The expected text is compared byte for byte, so the
// order of the control words matters as much as the tab positions.
const QByteArray kStd = "\\pard\\qj\\f0 ";
const QByteArray kStdKeep = "\\pard\\keepn\\qj\\f0 ";
const QByteArray kExplain = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
// The first stop at 600 is left-aligned for the name. The right-aligned stops at 5800, 7200 and
// 8600 take the cost, the wear and the price, and the tab that closes a row runs to 8800.
const QByteArray kRow = "\\pard\\tx600\\tqr\\tx5800\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kPrice = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// One equipment row, its fields in the order of table columns 0 to 3. Cost is in Kč and Wear in
// percent.
struct TRow {
  const char *Number;
  const char *Name;
  double Cost;
  double Wear;
};

// A test stores a building with Building, discards the text so far with Taken, prices the
// equipment and compares the newly written text with Render.
class EquipmentTest : public BuildingReportTest {
protected:
  EquipmentTest() : BuildingReportTest(QStringLiteral("tech")) {}

  int Building(const char *Name, const std::vector<TRow> &Rows) {
    return Item(1000, T(Name), [&](TTableBuilder &t) {
      // The row count sits at row -1 and is one more than the number of data rows, because the
      // data start at row 1: two rows give a count of 3.
      t.Int(kEquipmentTableIdent, int(Rows.size()) + 1, 0, -1);
      for (int i = 0; i < int(Rows.size()); ++i) {
        const TRow &r = Rows[size_t(i)];
        t.Text(kEquipmentTableIdent, T(r.Number), 0, i + 1).Text(kEquipmentTableIdent, T(r.Name), 1, i + 1);
        t.Double(kEquipmentTableIdent, r.Cost, 2, i + 1).Double(kEquipmentTableIdent, r.Wear, 3, i + 1);
      }
    });
  }

  static std::vector<TMarkupLine> Head() { return {{"", ""}, {"{BTechnologické zařízení}", kStdKeep}, {"", ""}}; }
  // The result is two heading lines, the rows, the rule, the total and an empty line. Render cuts
  // the list by these positions, so a line added here also means changing the offsets there.
  static std::vector<TMarkupLine> Table(const std::vector<TMarkupLine> &Rows, const char *Total) {
    std::vector<TMarkupLine> lines = {{"Pol.\ttechnologické zařízení\tpořizovací\topotřebení\tcena tech.\t", kRow},
                                      {"{Učíslo\t\tnáklady [Kč]\t[%]\tzařízení [Kč]\t}", ""}};
    lines.insert(lines.end(), Rows.begin(), Rows.end());
    lines.push_back({"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "});
    lines.push_back({T("Cena zařízení celkem\t{B") + T(Total) + T("}\t"), kPrice});
    lines.push_back({"", kStd});
    return lines;
  }
  // The RTF of the whole block; the table rows are written as report-table
  // lines, so they are rendered inside the same table calls.
  static QByteArray Render(const std::vector<TMarkupLine> &Before, const std::vector<TMarkupLine> &Rows,
                           const char *Total, const std::vector<TMarkupLine> &After) {
    QByteArray r = RenderMarkup(Before);
    // The headings and rows are rendered under the keep-row table, the rule and the total under
    // the plain one, and the last empty line after the table has ended. Rendering a line in
    // another state would give different RTF.
    BeginReportTableKeepRow(CurrentSection(), 2, {1600}, false);
    const std::vector<TMarkupLine> table = Table(Rows, Total);
    // With three rows the cut falls after 2 + 3 = 5 lines, which leaves the rule and the total for
    // the next table.
    r += RenderMarkup(std::vector<TMarkupLine>(table.begin(), table.begin() + 2 + long(Rows.size())));
    BeginReportTable(CurrentSection(), 2, {1600});
    r += RenderMarkup(std::vector<TMarkupLine>(table.begin() + 2 + long(Rows.size()), table.end() - 1));
    EndReportTable();
    r += RenderMarkup(std::vector<TMarkupLine>(table.end() - 1, table.end()));
    r += RenderMarkup(After);
    return r;
  }
};

TEST_F(EquipmentTest, NoCountingRowLeavesThePrice) {
  // A number or a wear alone does not make a row count: neither row here has a name or a cost.
  Building("Budova", {{"1", "", 0, 20}, {"", "", 0, 0}});
  // Drops what storing the item wrote, so that the check below sees the pricing's output alone.
  Taken();
  EXPECT_DOUBLE_EQ(PriceTechnologicalEquipment(1234567.89, 0.85, CurrentSection()), 1234567.89);
  EXPECT_TRUE(Taken().isEmpty());
  // An item with no equipment table at all behaves like one whose rows do not count.
  Item(1000, QStringLiteral("Bez tabulky"));
  EXPECT_DOUBLE_EQ(PriceTechnologicalEquipment(100, 1, CurrentSection()), 100);
  EXPECT_TRUE(Taken().isEmpty());
}

// Decree 364/2010 with Kp 0.85: every row is multiplied by Kp, the
// explanation names it and the Kp line follows.
TEST_F(EquipmentTest, KpPeriodMultipliesTheRows) {
  Document.Decree(kDecree364of2010);
  // A name without a cost counts, and so does a cost without a name; the blank third row is
  // skipped. Wear above 100 % is not capped and gives a negative price.
  Building("Budova", {{"1", "Kotelna", 250000, 30}, {"2", "Výtah", 0, 0}, {"", "", 0, 0}, {"3", "", 1000.5, 110}});
  Taken();
  // (100 - 30) x 250000 / 100 x 0.85 = 148750; (100 - 110) x 1000.5 / 100 x 0.85 = -85.0425 -> -85.04
  const double price = PriceTechnologicalEquipment(1000000, 0.85, CurrentSection());
  // Rows are rounded to two decimals before they are added: 148750 + 0 - 85.04 = 148664.96.
  EXPECT_DOUBLE_EQ(price, 1000000 + 148750 - 85.04);
  std::vector<TMarkupLine> before = Head();
  before.push_back({T("K ceně stavby se dále podle {G§~21} připočte cena technologického zařízení určujícího účel "
                      "užití stavby, zjištěná podle výše nákladů na jeho pořízení, snížená o jeho opotřebení a "
                      "upravená koeficientem prodejnosti K{Dp} stavby.\r"),
                    kStd});
  before.push_back({"K{Dp} = 0,85\tkoeficient prodejnosti\r", kExplain});
  // The blank row leaves no line behind, while the unnamed row keeps the tab of its empty name so
  // that the amounts stay in their columns.
  const std::vector<TMarkupLine> rows = {
      {T("1\tKotelna\t{M250~000,00}\t{M30}\t{B148~750,00}\t"), kRow},
      {T("2\tVýtah\t{M0,00}\t{M0}\t{B0,00}\t"), kRow},
      {T("3\t\t{M1~000,50}\t{M110}\t{B-85,04}\t"), kRow},
  };
  const std::vector<TMarkupLine> after = {
      {T("Cena stavby s technologickým zařízením\t1~000~000,00~Kč + 148~664,96~Kč = {B1~148~664,96~Kč}"), kPrice},
      {"", kStd}};
  EXPECT_EQ(Taken(), Render(before, rows, "148~664,96", after));
}

// From 441/2013 on the callers pass Kp 1: no Kp in the explanation, no Kp line.
TEST_F(EquipmentTest, FromDecree441NoKp) {
  Building("Budova", {{"1", "Chladicí box", 80000, 12.5}});
  Taken();
  // 80000 x (100 - 12.5) / 100 = 70000, added to 500000.
  EXPECT_DOUBLE_EQ(PriceTechnologicalEquipment(500000, 1, CurrentSection()), 570000);
  std::vector<TMarkupLine> before = Head();
  before.push_back({T("K ceně stavby se dále podle {G§~30} připočte cena technologického zařízení určujícího účel "
                      "užití stavby, zjištěná podle výše nákladů na jeho pořízení, snížená o jeho opotřebení.\r"),
                    kStd});
  EXPECT_EQ(Taken(), Render(before, {{T("1\tChladicí box\t{M80~000,00}\t{M12,5}\t{B70~000,00}\t"), kRow}}, "70~000,00",
                            {{T("Cena stavby s technologickým zařízením\t500~000,00~Kč + 70~000,00~Kč = "
                                "{B570~000,00~Kč}"),
                              kPrice},
                             {"", kStd}}));
}

// The second building refers to the first for the explanation; its table is
// written all the same.
TEST_F(EquipmentTest, SecondItemRefersToTheExplanation) {
  Building("Budova A", {{"1", "Kotelna", 1000, 0}});
  // This run must come first: it writes the full explanation that the second building then refers
  // to by the item's name.
  PriceTechnologicalEquipment(0, 1, CurrentSection());
  Building("Budova B", {{"1", "Kotelna", 1000, 0}});
  Taken();
  EXPECT_DOUBLE_EQ(PriceTechnologicalEquipment(0, 1, CurrentSection()), 1000);
  std::vector<TMarkupLine> before = Head();
  before.push_back({"Postup výpočtu technologického zařízení je uveden v ocenění položky \"Budova A\".", kExplain});
  before.push_back({"", kExplain});
  EXPECT_EQ(Taken(),
            Render(before, {{T("1\tKotelna\t{M1~000,00}\t{M0}\t{B1~000,00}\t"), kRow}}, "1~000,00",
                   {{T("Cena stavby s technologickým zařízením\t0,00~Kč + 1~000,00~Kč = {B1~000,00~Kč}"), kPrice},
                    {"", kStd}}));
}

// A long name is wrapped once; the user's note follows its row.
TEST_F(EquipmentTest, LongNameWrappedAndNoteWritten) {
  const QString note = QStringLiteral("Poznámka k zařízení");
  // Built by hand because the note goes to column 4, which Building does not fill. Wear in column
  // 3 is left unset and is expected to print and price as 0.
  Item(1000, QStringLiteral("Budova"), [&](TTableBuilder &t) {
    t.Int(kEquipmentTableIdent, 2, 0, -1);
    t.Text(kEquipmentTableIdent, T("1"), 0, 1);
    t.Text(kEquipmentTableIdent, T("Vzduchotechnika se zpětným získáváním tepla v celé budově"), 1, 1);
    t.Double(kEquipmentTableIdent, 100, 2, 1);
    t.Text(kEquipmentTableIdent, note, 4, 1);
  });
  Taken();
  PriceTechnologicalEquipment(0, 1, CurrentSection());
  const QByteArray text = Taken();
  // The continuation line starts with a tab, which puts it under the name column, and the amounts
  // follow the end of the name.
  EXPECT_TRUE(text.contains(RenderMarkup({{T("1\tVzduchotechnika se\r\n\tzpětným získáváním tepla v celé "
                                             "budově\t{M100,00}\t{M0}\t{B100,00}\t"),
                                           kRow}})));
  // The plain space after the one-letter preposition is expected as \'a0, a no-break space, so the
  // word cannot be left alone at a line end.
  EXPECT_TRUE(text.contains("Pozn\\'e1mka k\\'a0za\\'f8\\'edzen\\'ed"));
}

} // namespace
