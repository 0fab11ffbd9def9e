// Vine and hops: the base prices of each annex regime as the decrees give
// them, the minimums that mark a row, the count rules and the report lines
// of the gardens.

#include "engine/vegetation/uChmelovaReva.h"
#include "engine/vegetation/uVinnaReva.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

// The paragraph setting expected before the price and total lines of the hops report: two
// right-aligned tab stops, so a change of layout there must be repeated here.
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// One vineyard row as the window would store it. A coded column holds its text and its list number
// side by side; the price follows the number, while the text shows up in the report and in
// warnings. Adjustment is in per cent, and Count is square metres or bushes depending on Unit. The
// tests fill the fields by position, so their order must stay.
struct TVineRow {
  const char *Planting;
  double PlantingValue;
  const char *Variety;
  double VarietyIndex;
  const char *Training;
  double TrainingIndex;
  double Age, Adjustment, Count;
  const char *Unit;
};

// One hop garden. The age of the stand comes before the age of the structure, the reverse of the
// order in which the regime A report writes the two parts. Adjustment is in per cent, Area in m2.
struct THopRow {
  const char *Material;
  double MaterialIndex;
  double AgeStand, AgeStructure, Adjustment, Area;
};

class VineHopsTest : public LandReportTest {
protected:
  VineHopsTest() : LandReportTest(QStringLiteral("VINE")) {}

  // Writes the rows as one item and returns the position that the pricing functions take.
  int Vineyard(const std::vector<TVineRow> &Rows) {
    return Item(1026, QStringLiteral("Vinná réva"), [&](TTableBuilder &t) {
      // The heading takes grid row 0, so a data row's grid index equals the number in its first
      // cell, the one the warnings quote. Its eight cells match the eight columns pushed below.
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}, {}}};
      int n = 0;
      for (const TVineRow &r : Rows)
        grid.push_back({{QString::number(++n)},
                        {QString::fromUtf8(r.Planting), r.PlantingValue},
                        {QString::fromUtf8(r.Variety), r.VarietyIndex},
                        {QString::fromUtf8(r.Training), r.TrainingIndex},
                        {QString::number(r.Age), r.Age},
                        {QString::number(r.Adjustment), r.Adjustment},
                        {QString::number(r.Count), r.Count},
                        {QString::fromUtf8(r.Unit)}});
      t.Grid(kVineyardTableIdent, grid);
      // The share is stored under one ident both as a number and as text; at 1 it leaves the
      // expected prices undivided.
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // The counterpart of Vineyard with six columns; there is no unit cell, since the area is in m2.
  int HopGardens(const std::vector<THopRow> &Rows) {
    return Item(1027, QStringLiteral("Chmelová réva"), [&](TTableBuilder &t) {
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}}};
      int n = 0;
      for (const THopRow &r : Rows)
        grid.push_back({{QString::number(++n)},
                        {QString::fromUtf8(r.Material), r.MaterialIndex},
                        {QString::number(r.AgeStand), r.AgeStand},
                        {QString::number(r.AgeStructure), r.AgeStructure},
                        {QString::number(r.Adjustment), r.Adjustment},
                        {QString::number(r.Area), r.Area}});
      t.Grid(kHopGardenTableIdent, grid);
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

// ---------------------------------------------------------------- vine

TEST(VineBasePrices, RegimesAToEAsTheDecreesGiveThem) {
  // The ages sit around the steps: the price holds from 7 to 9, drops at 10 (45 to 43 in A, 73 to
  // 70 in B), and at 40 is 0, not a negative number as in regime C.
  const struct {
    int Age;
    double A, B;
  } ab[] = {{0, 17, 49}, {7, 45, 73}, {9, 45, 73}, {10, 43, 70}, {12, 39, 64}, {40, 0, 0}};
  for (const auto &c : ab) {
    EXPECT_DOUBLE_EQ(VineBasePriceA(1, 0, c.Age), c.A) << c.Age;
    EXPECT_DOUBLE_EQ(VineBasePriceB(1, 0, c.Age), c.B) << c.Age;
  }
  EXPECT_DOUBLE_EQ(VineBasePriceA(2, 5, 3), 40);
  EXPECT_DOUBLE_EQ(VineBasePriceB(2, 1, 3), 117);
  // Regime C: no floor, a large age goes negative.
  EXPECT_DOUBLE_EQ(VineBasePriceC(1, 1, 20), 130);
  EXPECT_DOUBLE_EQ(VineBasePriceC(1, 1, 30), 0);
  // The price falls by 13 a year here: 130 at 20, 0 at 30, -13 at 31. The raise to 20 belongs to
  // PriceVineByDecree, so this function has to hand the negative number on.
  EXPECT_DOUBLE_EQ(VineBasePriceC(1, 1, 31), -13);
  EXPECT_DOUBLE_EQ(VineBasePriceC(4, 0, 0), 169);
  EXPECT_DOUBLE_EQ(VineBasePriceC(5, 0, 3), 0);
  bool listed = false;
  EXPECT_DOUBLE_EQ(VineBasePriceD(0, 0, 35, false, listed, CurrentSection()), 20);
  EXPECT_TRUE(listed);
  EXPECT_DOUBLE_EQ(VineBasePriceD(0, 1, 6, true, listed, CurrentSection()), 97);
  EXPECT_DOUBLE_EQ(VineBasePriceD(1, 0, 1, true, listed, CurrentSection()), 45);
  // An index outside the table gives 0 and clears the flag, which was true after the first call;
  // the caller can thus tell a missing entry from a price.
  EXPECT_DOUBLE_EQ(VineBasePriceD(3, 0, 1, true, listed, CurrentSection()), 0);
  EXPECT_FALSE(listed);
  double minimum = 0;
  EXPECT_DOUBLE_EQ(VineBasePriceE(3, 40, minimum), 60);
  EXPECT_DOUBLE_EQ(minimum, 60);
  EXPECT_DOUBLE_EQ(VineBasePriceE(2, 0, minimum), 120);
  EXPECT_DOUBLE_EQ(minimum, 3);
  // The call before left 3 in minimum. An unlisted purpose must overwrite it with 0, or its price
  // of 0 would be raised to a minimum that belongs to another row.
  EXPECT_DOUBLE_EQ(VineBasePriceE(4, 5, minimum), 0);
  EXPECT_DOUBLE_EQ(minimum, 0);
}

// The rootstock table changed with 540/2002: age 2 gives 89 before and 81 from it.
TEST_F(VineHopsTest, RootstockVarietiesByDecree) {
  // One m2, no adjustment and a whole share make the total equal to the base price itself.
  for (const auto &[decree, price] : {std::pair{kDecree338of2001, 89.0}, std::pair{kDecree540of2002, 81.0}}) {
    Document.Decree(decree);
    EXPECT_DOUBLE_EQ(
        PriceVineByDecree(Vineyard({{"intenzivní", 0, "podnožová", 2, "", 0, 2, 0, 1, "m2"}}), CurrentSection()), price)
        << decree;
    Taken();
  }
}

// The row's cells after the variety, which wraps. Under 279/1997 a ZC at or below 0 is shown and priced as 20 without a
// mark; under 178/1994 it stays 0.
TEST_F(VineHopsTest, RegimeCRaisesALowBasePriceTo20WithoutAMark) {
  // Base prices of 130, 0 and -13 meet the raise to 20 under 279/1997; the last case gives the
  // same -13 to 178/1994, where it is cut to 0 and does not lower the total.
  const struct {
    int Decree;
    double Age, Price;
    const char *Row;
  } cases[] = {
      {kDecree279of1997, 20, 130, "\t{M20}\t{M130,00}\t{M0}\t\t{M1 ks}\t{B130,00}\t"},
      {kDecree279of1997, 30, 20, "\t{M30}\t{M20,00}\t{M0}\t\t{M1 ks}\t{B20,00}\t"},
      {kDecree279of1997, 31, 20, "\t{M31}\t{M20,00}\t{M0}\t\t{M1 ks}\t{B20,00}\t"},
      {kDecree178of1994, 31, 0, "\t{M31}\t{M0,00}\t{M0}\t\t{M1 ks}\t{B0,00}\t"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int position = Vineyard({{"intenzivní", 0, "stěpovaná", 0, "vysoké a střední", 1, c.Age, 0, 1, "ks"}});
    EXPECT_DOUBLE_EQ(PriceVineByDecree(position, CurrentSection()), c.Price) << c.Decree << " " << c.Age;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{c.Row, {}}}))) << c.Age << "\n" << text.toStdString();
    // The stem alone is looked for, so the note on a minimum is caught in whatever form of the
    // word it uses.
    EXPECT_FALSE(text.contains("minim"));
  }
}

// The rows after the variety, which wraps. Regime D garden planting aged 35 takes the age-30 entry 20; -50 % gives
// 10, raised to 20 and marked; 2.9 bushes are 2, while an intensive planting
// keeps 2.9 m2.
TEST_F(VineHopsTest, TheMinimumAndTheCountByPlanting) {
  Document.Decree(kDecree540of2002);
  const int position = Vineyard({{"zahrádkářská", 1, "všechny", 0, "střední", 0, 35, -50, 2.9, "keř"},
                                 {"intenzivní", 0, "evropská", 0, "střední", 0, 6, 0, 2.9, "m2"}});
  // The garden row gives 20 x 2 = 40, where the uncut count would give 58; the intensive row gives
  // 111 x 2.9 = 321.9.
  EXPECT_DOUBLE_EQ(PriceVineByDecree(position, CurrentSection()), 40 + 321.9);
  const QByteArray text = Taken();
  for (const char *row :
       {"\t{M35}\t{M20,00}\t{M-50}\t\t{M2 keř}\t{B40,00}\t{H *)}", "\t{M6}\t{M111,00}\t{M0}\t\t{M2,90 m2}\t{B321,90}\t",
        "{H*)} pro ocenění byla použita minimální stanovená ZC\r"})
    EXPECT_TRUE(text.contains(RenderMarkup({{T(row), {}}}))) << row << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains("koeficient prodejnosti"));
}

// The pergola row: 60 less 20 % is 48, raised to the minimum of 60, times 2 bushes = 120. Purpose
// 7 is not in the list, so its row adds 0 and is named in a warning.
TEST_F(VineHopsTest, GrowingPurposesFrom2006WithTheirMinimum) {
  Document.Decree(kDecree441of2013);
  // Must exist before the pricing call, during which the warning is given.
  TScriptedUserInterface ui;
  const int position = Vineyard({{"intenzivní", 0, "vinná réva v pergolách, u zdi", 3, "", 0, 40, -20, 2, "keř"},
                                 {"intenzivní", 0, "neznámý záměr", 7, "", 0, 5, 0, 2, "m2"}});
  EXPECT_DOUBLE_EQ(PriceVineByDecree(position, CurrentSection()), 120);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("\t{M40}\t{M60,00}\t{M-20}\t\t{M2 keř}\t{B120,00}\t{H *)}"), {}}})))
      << text.toStdString();
  // The sale coefficient, written under 540/2002 in the test above, is gone under 441/2013.
  EXPECT_FALSE(text.contains("koeficient prodejnosti"));
  // ASSERT and not EXPECT, because the next line reads the first message and an empty list must
  // end the test here.
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("v řádku 2 (neznámý záměr)")))
      << ui.Messages[0].Text.toStdString();
}

TEST_F(VineHopsTest, VineStatePropertyUsesThePurposesOf2006) {
  StatePropertyDocument();
  const int position = Vineyard({{"intenzivní", 0, "komerční vinice", 0, "", 0, 1, 10, 100, "m2"}});
  // 76 x 1.1 per m2.
  EXPECT_DOUBLE_EQ(PriceVineStateProperty(position, CurrentSection()), 8360);
  const QByteArray text = Taken();
  // The ZC column keeps the 76 from the table although the price uses 83.6; the adjustment has a
  // column of its own, with its sign. Unlike in the report by decree, the unit stands outside the
  // marked count.
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"1\t\t{Mkomerční vinice}\t{M1}\t{M76,00}\t{M+10}\t\t{M100} m2\t{B8~360,00}", {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains("koeficient prodejnosti"));
}

// ---------------------------------------------------------------- hops

TEST_F(VineHopsTest, HopPartsAndTablesAsTheDecreesGiveThem) {
  // The same ages, 10 for the stand and 8 for the structure, go through the report in the next
  // test, where the parts add up to 4.02.
  THopParts a = HopBaseParts(0, 0, 10, 8);
  EXPECT_DOUBLE_EQ(a.Stand, 1.32);
  EXPECT_DOUBLE_EQ(a.Structure, 2.7);
  const THopParts c = HopBaseParts(2, 3, 5, 25);
  EXPECT_DOUBLE_EQ(c.Stand, 0);
  EXPECT_DOUBLE_EQ(c.Structure, 0);
  EXPECT_FALSE(HopBaseParts(0, 3, 1, 1).Listed);
  double minimum = 0;
  // The minimum depends on the planting and not on the age: planting 0 has 4.25 at both 7 and 20
  // years, and at 20 the price has come down to it. The unlisted planting 4 comes last, so that
  // the 5.10 left by the case before must be replaced by 0.
  const struct {
    int Planting, Age;
    double ZC, Min;
  } d[] = {{0, 7, 25.50, 4.25}, {1, 7, 28.00, 4.65}, {2, 7, 28.00, 4.65},
           {0, 20, 4.25, 4.25}, {3, 0, 61.00, 5.10}, {4, 3, 0, 0}};
  for (const auto &x : d) {
    EXPECT_DOUBLE_EQ(HopBasePriceD(x.Planting, x.Age, minimum), x.ZC) << x.Planting << " " << x.Age;
    EXPECT_DOUBLE_EQ(minimum, x.Min);
  }
  EXPECT_DOUBLE_EQ(HopBasePriceE(0, 1, minimum), 56.40);
  EXPECT_DOUBLE_EQ(HopBasePriceE(1, 20, minimum), 3.12);
  EXPECT_DOUBLE_EQ(minimum, 3.12);
  EXPECT_DOUBLE_EQ(HopBasePriceE(0, 25, minimum), 2.82);
}

// The structure part is written before the stand part.
TEST_F(VineHopsTest, RegimeAAddsTheStructureAndTheStandPart) {
  Document.Decree(kDecree316of1990);
  // 4.02 x 1000 m2 = 4020.
  EXPECT_DOUBLE_EQ(PriceHopsByDecree(HopGardens({{"běžná", 0, 10, 8, 0, 1000}}), CurrentSection()), 4020);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("\rZC = 2,70~Kčs/m2 + 1,32~Kčs/m2 = {B4,02~Kčs/m2}\r"), {}}})))
      << text.toStdString();
  // A single garden gets no total line; the next test has two and expects one.
  EXPECT_FALSE(text.contains("Cena chmelnic celkem"));
}

// 5.10 less 10 % is 4.59, raised to 5.10 and marked; two gardens end with
// their total; between 295/1995 and 3/2008 the Kp line and factor.
TEST_F(VineHopsTest, RegimeDRaisesToTheMinimumAndTotalsTwoGardens) {
  Document.Decree(kDecree540of2002);
  const int position = HopGardens({{"ozdravená", 3, 12, 0, -10, 100}, {"neozdravená", 0, 7, 0, 0, 100}});
  // The second garden is planting 0 aged 7, with 25.50 from the table: 25.50 x 100 m2 = 2550, and
  // with the raised 510 the total is 3060.
  EXPECT_DOUBLE_EQ(PriceHopsByDecree(position, CurrentSection()), 510 + 2550);
  const QByteArray text = Taken();
  EXPECT_TRUE(HoldsRuns(text, {{{T("ZC = 5,10~Kč/m2 x 0,90 = {B5,10{H *)}~Kč/m2}\r{H*)} byla použita minimální "
                                   "stanovená cena"),
                                 {}}},
                               {{T("Cena chmelnice\t5,10~Kč/m2 x 100~m2 x 1,00 = {B510,00~Kč}"), kPriceLine}},
                               {{T("Cena chmelnic celkem\t{B3~060,00~Kč}"), kPriceLine}}}))
      << text.toStdString();
}

// The base price is 2.82, already the minimum, and 10 % off makes it 2.538. Under 617/2006 that
// stands, 253.8 for 100 m2; from 3/2008 it is raised back to 2.82, giving 282 and the mark.
TEST_F(VineHopsTest, RegimeEMarksTheMinimumFrom2008) {
  const struct {
    int Decree;
    double Price;
    bool Marked;
  } cases[] = {{kDecree617of2006, 253.8, false}, {kDecree3of2008, 282, true}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceHopsByDecree(HopGardens({{"neozdravené rostliny", 0, 20, 0, -10, 100}}), CurrentSection()),
                     c.Price)
        << c.Decree;
    const QByteArray text = Taken();
    EXPECT_EQ(text.contains("minim"), c.Marked) << c.Decree;
    // The factor of 0.90 is written under both decrees, even where the minimum then cancels its
    // effect.
    EXPECT_TRUE(text.contains(RenderMarkup({{T("K{DU} = {B0,90}\tkoeficient úprav (úprava -10~%)"), {}}})))
        << text.toStdString();
  }
}

// Index 5 has no price, so the garden counts as 0, and the one message names the row and its text
// for the valuer to find it.
TEST_F(VineHopsTest, AMaterialOutsideTheListIsWarnedAbout) {
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceHopsByDecree(HopGardens({{"jiná", 5, 3, 0, 0, 100}}), CurrentSection()), 0);
  Taken();
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("v řádku 1 (jiná)"))) << ui.Messages[0].Text.toStdString();
}

// Half of 3.12 is 1.56, raised back to the minimum of 3.12; times 10 m2 that is 31.2, with the
// note on the minimum below.
TEST_F(VineHopsTest, HopsStatePropertyAlwaysHasKpAndTheMinimum) {
  StatePropertyDocument();
  EXPECT_DOUBLE_EQ(PriceHopsStateProperty(HopGardens({{"ozdravené rostliny", 1, 20, 0, -50, 10}}), CurrentSection()),
                   31.2);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("koeficient prodejnosti"));
  EXPECT_TRUE(text.contains(RenderMarkup({{T("{H*)} byla použita minimální stanovená cena"), {}}})))
      << text.toStdString();
}
