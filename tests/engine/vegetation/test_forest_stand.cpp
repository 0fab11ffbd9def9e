// A forest stand on forest land: the base price per species group in each
// decree period and under the state-property procedures, the caps of the
// deduction, the bounded rotation, the stand older than its rotation, the
// rows refused for a group outside the list and the coefficient that comes
// out negative.

#include "engine/vegetation/uLesniPorost.h"
#include "engine/vegetation/uTabulkyLesa.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using L = TLes1Rozvrzeni;

struct TStandRow {
  const char *Group = "smrk";
  double GroupIndex = 0;
  double Age = 40;
  double SiteClass = 1;
  double Stocking = 1;
  double Rotation = 80;
  double Adjustment = 0;
  double Area = 1000;
  double Share = 100;
};

class ForestStandTest : public LandReportTest {
protected:
  ForestStandTest() : LandReportTest(QStringLiteral("FSTAND")) {}

  int Stand(const std::vector<TStandRow> &Rows) {
    return Item(1023, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      int number = 1;
      for (const TStandRow &r : Rows) {
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::number(number++)};
        row[L::kSloupecSkupina] = {QString::fromUtf8(r.Group), r.GroupIndex};
        row[L::kSloupecDrevina] = {QStringLiteral("ztepilý")};
        const auto cell = [&](int Col, double V) { row[size_t(Col)] = {QString::number(V), V}; };
        cell(L::kSloupecStari, r.Age);
        cell(L::kSloupecBonita, r.SiteClass);
        cell(L::kSloupecZakmeneni, r.Stocking);
        cell(L::kSloupecObmyti, r.Rotation);
        cell(L::kSloupecUprava, r.Adjustment);
        cell(L::kSloupecVymera, r.Area);
        cell(L::kSloupecPodil, r.Share);
        grid.push_back(row);
      }
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  QByteArray Has(const QByteArray &Text, const char *Line, const QByteArray &Prefix = {}) {
    const QByteArray want = RenderMarkup({{Line, Prefix}});
    EXPECT_TRUE(Text.contains(want)) << "missing " << want.toStdString() << "\nin\n" << Text.toStdString();
    return want;
  }
};

const QByteArray kParF = "\\pard\\tx1200\\tx4000\\f0 ";
const QByteArray kParS = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

} // namespace

// ((76.13 - 14.29) x 0.360 + 14.29) x 1 x 0.8 = 29.24 per m2.
TEST_F(ForestStandTest, RegularCaseFrom199of2014) {
  Document.Decree(kDecree199of2014);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{}}), CurrentSection()), 29240.00);
  const QByteArray text = Taken();
  Has(text, "A{Du} = {B76,13~Kč/m2}\tcena mýtní výtěže", kParF);
  Has(text, "c = {B14,29~Kč/m2}\tnáklady na zajištěnou kulturu", kParF);
  Has(text, "f{Da} = {B0,36}\t\tvěkový hodnotový faktor", kParF);
  Has(text, "K{Dv} = 1 - 0,005 x (80 - 40) = {B0,80}\tvěkový koeficient lesního porostu", kParF);
  Has(text, "H{Da} = [(76,13~Kč/m2 - 14,29~Kč/m2) x 0,36 + 14,29~Kč/m2] x 1,00 x 0,80 = {B29,24~Kč/m2}\r");
  Has(text, "Cena porostu\t29,24~Kč/m2 x 1~000~m2 x 100~% = {B29~240,00~Kč}", kParS);
  // One row: no total line.
  EXPECT_FALSE(text.contains("Cena porostů celkem"));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// -80 % stays before 3/2008 and becomes -75 % from 3/2008; the state
// property caps at -90 % only.
TEST_F(ForestStandTest, TheDeductionCapByDecreeAndRegime) {
  CalcPrecision = 3;
  const TStandRow row{.Age = 50, .Stocking = 0.9, .Rotation = 100, .Adjustment = -80};
  const struct {
    int Decree;
    int Type;
    double Adjustment;
    double Price;
    bool Capped;
  } cases[] = {
      // ((80.75 - 12.46) x 0.388 + 12.46) x 0.9 = 35.060868; x K_v 0.75 = 26.296, x 0.25 = 6.574.
      {kDecree3of2008, dpUredni, -80, 6574.00, true},
      // x K_v 0.8 = 28.049, x 0.2 = 5.610.
      {kDecree452of2003, dpUredni, -80, 5610.00, false},
      {kDecree452of2003, dpUredni, -95, 2805.00, true},
      {kPrinciples1May2008, dpMajetekStatu, -80, 5610.00, false},
      {kPrinciples1May2008, dpMajetekStatu, -95, 2805.00, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Adjustment);
    Document.Decree(c.Decree);
    Document.DocumentType(c.Type);
    TStandRow r = row;
    r.Adjustment = c.Adjustment;
    const int position = Stand({r});
    const double price = c.Type == dpUredni ? PriceForestStandByDecree(position, CurrentSection())
                                            : PriceForestStandStateProperty(position, CurrentSection());
    EXPECT_DOUBLE_EQ(price, c.Price);
    const QByteArray text = Taken();
    // The mark of the capped deduction in the row.
    EXPECT_EQ(text.contains("\\super  2)"), c.Capped);
    if (c.Capped && c.Type == dpUredni)
      Has(text, "{H2)} byla použita maximální povolená srážka");
    if (c.Capped && c.Type == dpMajetekStatu)
      Has(text, "{H2)} pro ocenění se použije maximální povolená srážka {B-90,00~%}");
  }
}

// Poplar with the rotation 60 is valued with 50, older than it: H_a = A_u x B_a.
TEST_F(ForestStandTest, ARotationOutsideTheGroupsBoundsIsBoundedWithAFootnote) {
  Document.Decree(kDecree199of2014);
  const double price = PriceForestStandByDecree(
      Stand({{.Group = "topol", .GroupIndex = 11, .Age = 55, .Stocking = 0.9, .Rotation = 60, .Area = 100}}),
      CurrentSection());
  // A_u at the age 55 is held at the entry of rotation 50: 37.80 x 0.9 = 34.02.
  EXPECT_DOUBLE_EQ(price, 3402.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("60\\cf0 \\super  1)")) << text.toStdString();
  Has(text, "{H1)} pro ocenění se použije obmýtí {B50}");
  Has(text, "H{Da} = 37,80~Kč/m2 x 0,90 = {B34,02~Kč/m2}\r");
}

TEST_F(ForestStandTest, AStandOlderThanItsRotation) {
  const struct {
    int Decree;
    double Price;
  } cases[] = {
      // From 540/2002 A_u is the price at the age: 105.06 at 130 years.
      {kDecree199of2014, 105060.00},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{.Age = 130, .Rotation = 100}}), CurrentSection()), c.Price);
    Has(Taken(), "\rPokud je věk dřeviny vyšší než její obmýtí pak platí vzorec H{Da} = A{Du} x B{Da}\r");
  }
}

TEST_F(ForestStandTest, TwoRowsWriteTheTotal) {
  Document.Decree(kDecree199of2014);
  const double price = PriceForestStandByDecree(Stand({{}, {.Area = 500, .Share = 50}}), CurrentSection());
  // 29.24 x 500 x 0.5 = 7310.
  EXPECT_DOUBLE_EQ(price, 29240.00 + 7310.00);
  Has(Taken(), "Cena porostů celkem\t{B36~550,00~Kč}", kParS);
}

// A row whose group index was never stored reads -1: it has no tables, so it
// is refused with a warning naming the row instead of being read past them.
TEST_F(ForestStandTest, ARowWithoutAKnownGroupIsRefused) {
  Document.Decree(kDecree199of2014);
  for (double index : {-1.0, 13.0, 2.5}) {
    SCOPED_TRACE(index);
    TScriptedUserInterface ui;
    const int position = Stand({{.Group = "neznámá", .GroupIndex = index}, {}});
    EXPECT_DOUBLE_EQ(PriceForestStandByDecree(position, CurrentSection()), 29240.00);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_TRUE(ui.Messages[0].Text.contains(
        QStringLiteral("Skupina dřevin \"neznámá\" řádku 1 není v seznamu skupin dřevin, řádek se neoceňuje !")))
        << ui.Messages[0].Text.toStdString();
    Taken();
  }
}

// A negative K_v was replaced by 0 without a word; the row's price is 0
// all the same, and the valuer is now told which row.
TEST_F(ForestStandTest, ANegativeAgeCoefficientIsWarnedAbout) {
  Document.Decree(kDecree199of2014);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{.Age = -200}}), CurrentSection()), 0);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(
      QStringLiteral("Koeficient K{v} řádku 1 vychází záporný, řádek se oceňuje s koeficientem 0 !")))
      << ui.Messages[0].Text.toStdString();
}

TEST_F(ForestStandTest, AMissingTableValueStopsThePrice) {
  Document.Decree(kDecree441of2013);
  EXPECT_THROW(PriceForestStandByDecree(Stand({{.Group = "jedle", .GroupIndex = 1}}), CurrentSection()),
               EMissingForestData);
}

// 3/2008 as amended by 387/2011 (a valuation of 1.6.2012), entries of
// annexes 28 to 30 that the program lacked before:
// spruce, age 40, site class 1, rotation 80: A_u 66.37, c 12.46, f_a 0.36,
//   K_v = 1 - 0.005 x (80 - 40) = 0.8;
//   ((66.37 - 12.46) x 0.36 + 12.46) x 1 x 0.8 = 25.49408 -> 25.49 x 1000 m2 = 25 490.00;
// pine, age 60, site class 3, stocking 0.9, rotation 100: A_u 32.77, c 16.94,
//   f_a 0.878 -> 0.88, K_v = 1 - 0.005 x 40 = 0.8;
//   ((32.77 - 16.94) x 0.88 + 16.94) x 0.9 x 0.8 = 22.226688 -> 22.23 x 2000 m2 = 44 460.00.
TEST_F(ForestStandTest, SpruceAndPineUnder387of2011) {
  Document.Decree(kDecree387of2011);
  EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{},
                                                   {.Group = "borovice",
                                                    .GroupIndex = 2,
                                                    .Age = 60,
                                                    .SiteClass = 3,
                                                    .Stocking = 0.9,
                                                    .Rotation = 100,
                                                    .Area = 2000}}),
                                            CurrentSection()),
                   25490.00 + 44460.00);
  const QByteArray text = Taken();
  Has(text, "A{Du} = {B66,37~Kč/m2}\tcena mýtní výtěže", kParF);
  Has(text, "A{Du} = {B32,77~Kč/m2}\tcena mýtní výtěže", kParF);
  Has(text, "f{Da} = {B0,88}\t\tvěkový hodnotový faktor", kParF);
}

TEST_F(ForestStandTest, TheAgeCoefficientByDecree) {
  CalcPrecision = 3;
  const struct {
    int Decree;
    int Age, Rotation;
    double Kv;
    const char *Line; // empty: none
  } cases[] = {
      {kDecree3of2008, 40, 100, 0.7, "K{Dv} = 1 - 0,005 x (100 - 40) = {B0,70}\tvěkový koeficient lesního porostu"},
      {kDecree540of2002, 40, 100, 0.76, "K{Dv} = 1 - 0,004 x (100 - 40) = {B0,76}\tvěkový koeficient lesního porostu"},
      {kDecree460of2009, 40, 100, 0.7, "K{Dv} = 1 - 0,005 x (100 - 40) = {B0,70}\tvěkový koeficient lesního porostu"},
      {kDecree540of2002, 100, 100, 1, "K{Dv} = {B1,00}\tvěkový koeficient lesního porostu"},
      // From 460/2009 a coefficient of 1 is not written.
      {kDecree460of2009, 100, 100, 1, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Age);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(ForestStandAgeCoefficient(c.Age, c.Rotation, CurrentSection()), c.Kv);
    const QByteArray text = Taken();
    if (*c.Line) {
      EXPECT_EQ(text, RenderMarkup({{c.Line, kParF}}));
    } else {
      EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    }
  }
}

// Spruce of 50 years with the rotation 100 before 540/2002: H_a =
// (80.75 - 12.46) x 0.388 + 12.46 = 38.957; the saleability or the age
// reduces it by 1 - 0.004 x 50 by decree.
TEST_F(ForestStandTest, TheReductionForAgeBefore540of2002) {
  CalcPrecision = 3;
  const struct {
    int Decree;
    double Price;
    const char *Line; // empty: none
  } cases[] = {
      {kDecree127of1999, 31166.00, "K{Dp} = 1 - 0,004 x (100 - 50) = {B0,80}"},
      {kDecree173of2000, 38957.00, ""},
      {kDecree338of2001, 31166.00, "H{Dau} = 38,957~Kč/m2 x 0,80 = {B31,166~Kč/m2}\r"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    ResetItemHeadingState();
    EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{.Age = 50, .Rotation = 100}}), CurrentSection()), c.Price);
    const QByteArray text = Taken();
    if (*c.Line) {
      Has(text, c.Line);
    }
    EXPECT_EQ(text.contains("sn\\'ed\\'9e\\'ed koeficientem"), c.Decree == kDecree338of2001);
  }
}

// Up to 127/1999 a stand older than its rotation takes the regular formula
// with the factor 1 and the note.
TEST_F(ForestStandTest, AnOldStandBefore127of1999) {
  CalcPrecision = 3;
  Document.Decree(kDecree178of1994);
  // c = 5.70 + 1.20 + 0.55 + 0.45 + 0.25 = 8.15; ((64.75 - 8.15) x 1 + 8.15) x 1.
  EXPECT_DOUBLE_EQ(PriceForestStandByDecree(Stand({{.Age = 130, .Rotation = 100}}), CurrentSection()), 64750.00);
  const QByteArray text = Taken();
  Has(text, "{H *)} skutečný věk dřeviny je vyšší než její obmýtí\r");
  EXPECT_FALSE(text.contains("Pokud je v\\'eck"));
}
