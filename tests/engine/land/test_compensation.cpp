// The compensation for the temporary use of land: rate times area per row,
// the rate and area shown as typed while the price uses their rounded
// values, the rows without either left out and the ownership share.

#include "engine/land/uNahrada.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using L = TNahradaRozvrzeni;

// Each quantity comes as its typed text and its value, kept apart so that a row can hold an
// expression: "52+12.5" is what the report prints and 64.5 is what the price multiplies.
struct TRow {
  const char *Number;
  const char *Description;
  const char *Rate;
  double RateValue;
  const char *Area;
  double AreaValue;
};

class CompensationTest : public LandReportTest {
protected:
  CompensationTest() : LandReportTest(QStringLiteral("NAHRADA")) {}
  // The base fixture's SetUp runs first and the decree is set after it, so this choice is the one
  // the tests start from.
  void SetUp() override {
    LandReportTest::SetUp();
    Document.Decree(kDecree393of1991);
  }

  int Compensation(const std::vector<TRow> &Rows, double Share = 1) {
    return Item(kOldLandUseCompensationKind, QStringLiteral("Náhrada"), [&](TTableBuilder &t) {
      // The grid opens with one row of empty cells in the header's place, so the first TRow lands
      // in grid row 1.
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      for (const TRow &r : Rows)
        grid.push_back({{QString::fromUtf8(r.Number)},
                        {QString::fromUtf8(r.Description)},
                        {QString::fromUtf8(r.Rate), r.RateValue},
                        {QString::fromUtf8(r.Area), r.AreaValue}});
      t.Grid(L::Pozemky.Ident, grid);
      t.Number(L::Podil.Ident, {QString::number(Share), Share});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // The expected line goes through RenderMarkup too, so a test states the markup and not the bytes
  // it turns into. On failure the whole report is printed beside it.
  void Has(const QByteArray &Text, const char *Line, const QByteArray &Prefix = {}) {
    const QByteArray want = RenderMarkup({{Line, Prefix}});
    EXPECT_TRUE(Text.contains(want)) << "missing " << want.toStdString() << "\nin\n" << Text.toStdString();
  }
};

const QByteArray kParValues = "\\pard\\tx1200\\tx4000\\f0 ";

} // namespace

// 5 x 64.50 = 322.50; 3.33 x 100 = 333.00; 2 x 0 = 0,00 written; 0 x 0 left out.
TEST_F(CompensationTest, RateTimesAreaPerRowWithTheTypedTexts) {
  TScriptedUserInterface ui;
  const int position = Compensation({{"1", "pole", "5", 5, "52+12.5", 64.5},
                                     {"2", "louka", "0", 0, "0", 0},
                                     {"3", "sad", "3.333", 3.333, "100", 100},
                                     {"4", "cesta", "2", 2, "0", 0}},
                                    0.5);
  // The share acts on the returned price only: the rows add up to 655.50, which the total line
  // still shows, and half of it, 327.75, comes back. The third row counts as 333.00 because 3.333
  // is first rounded to 3.33; unrounded it would give 333.30.
  EXPECT_DOUBLE_EQ(PriceTemporaryLandUseCompensation(position, CurrentSection()), (322.5 + 333) / 2);
  const QByteArray text = Taken();
  Has(text, "Výpočet ceny náhrady za dočasné užívání pozemků podle {G§~17}.\r", kParValues);
  Has(text, "Pol.\tpopis\t[Kčs/m2]\tvýměra\tnáhrada\t",
      "\\pard\\tx600\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Has(text, "{Učíslo\t\t\t[m2]\t[Kčs]\t}");
  Has(text, "1\tpole\t{M5}\t{M52+12.5}\t{B322,50}\t");
  Has(text, "3\tsad\t{M3.333}\t{M100}\t{B333,00}\t");
  Has(text, "4\tcesta\t{M2}\t{M0}\t{B0,00}\t");
  // The description stands for the whole row, since only row 2 carries this word.
  EXPECT_FALSE(text.contains("louka")) << text.toStdString();
  Has(text, "Celkem\t{M164,50}\t{B655,50}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(CompensationTest, AnEmptyGridWritesTheHeaderAndAZeroTotal) {
  // Without rows the grid still has its empty header row, which must not be priced or printed as a
  // parcel.
  const int position = Compensation({});
  EXPECT_DOUBLE_EQ(PriceTemporaryLandUseCompensation(position, CurrentSection()), 0);
  const QByteArray text = Taken();
  Has(text, "{Učíslo\t\t\t[m2]\t[Kčs]\t}");
  Has(text, "Celkem\t{M0,00}\t{B0,00}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
}
