// The simplified forest-stand methods: C = V / O x 10 x Z per row with the
// fraction written over three lines, and the price table per species group
// with its formula by decree; a rotation of 0 and a group outside the list
// are told, not priced at 0 in silence.

#include "engine/vegetation/uZjednodusenyPorost.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

struct TSlt {
  double Age = 40;
  double Rotation = 100;
  double Z = 5.20;
  double Area = 2500;
};

struct TGroupRow {
  const char *Group = "smrk";
  double Index = 0;
  double Age = 65;
  double SiteClass = 3;
  double Stocking = 1;
  double Area = 100;
};

class SimplifiedStandTest : public LandReportTest {
protected:
  SimplifiedStandTest() : LandReportTest(QStringLiteral("SIMPLE")) {}

  static void Cell(std::vector<TTestCell> &Row, int Col, double V) { Row[size_t(Col)] = {QString::number(V), V}; }

  int BySiteType(const std::vector<TSlt> &Rows) {
    using L = TLesniZjedRozvrzeni;
    return Item(1036, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      int number = 1;
      for (const TSlt &r : Rows) {
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::number(number++)};
        row[L::kSloupecPopis] = {QStringLiteral("smrková tyčovina")};
        row[L::kSloupecSLT] = {QStringLiteral("3K"), 0};
        Cell(row, L::kSloupecVek, r.Age);
        Cell(row, L::kSloupecObmyti, r.Rotation);
        Cell(row, L::kSloupecCena, r.Z);
        Cell(row, L::kSloupecVymera, r.Area);
        grid.push_back(row);
      }
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  int ByGroup(const std::vector<TGroupRow> &Rows) {
    using L = TLesniZjed2Rozvrzeni;
    return Item(1038, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      int number = 1;
      for (const TGroupRow &r : Rows) {
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::number(number++)};
        row[L::kSloupecSkupina] = {QString::fromUtf8(r.Group), r.Index};
        row[L::kSloupecDrevina] = {QStringLiteral("ztepilý"), 0};
        Cell(row, L::kSloupecStari, r.Age);
        Cell(row, L::kSloupecBonita, r.SiteClass);
        Cell(row, L::kSloupecZakmeneni, r.Stocking);
        Cell(row, L::kSloupecVymera, r.Area);
        grid.push_back(row);
      }
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

// 40 / 100 x 10 x 5.20 = 20.8 Kč/m2 on 2500 m2.
TEST_F(SimplifiedStandTest, TheRowPriceBySiteType) {
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandSimplified(BySiteType({{}}), CurrentSection()), 52000.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"1\tsmrková tyčovina\t{M40}\t{M100}\t{M3K}\t{M5,20}\t{M2~500}\t{B52~000,00}\t", {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Celkem\t{M2~500}\t{B52~000,00}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  // The fraction's bar between its texts.
  EXPECT_TRUE(text.contains("C = \\'97 x 10 x Z,")) << text.toStdString();
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(SimplifiedStandTest, AStandOlderThanItsRotationIsNotCapped) {
  // 150 / 100 x 10 x 2 = 30 Kč/m2, above 10 x Z.
  EXPECT_DOUBLE_EQ(
      PriceForestStandSimplified(BySiteType({{.Age = 150, .Rotation = 100, .Z = 2, .Area = 10}}), CurrentSection()),
      300.00);
}

// A rotation of 0 or less prices the row at 0; the valuer is told which row.
TEST_F(SimplifiedStandTest, ARotationOfZeroIsWarnedAbout) {
  for (double rotation : {0.0, -10.0}) {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(PriceForestStandSimplified(BySiteType({{.Rotation = rotation}, {}}), CurrentSection()), 52000.00);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(
        ui.Messages[0].Text.contains(QStringLiteral("Obmýtí porostu řádku 1 není kladné, řádek se oceňuje cenou 0 !")))
        << ui.Messages[0].Text.toStdString();
    Taken();
  }
}

TEST_F(SimplifiedStandTest, ThePriceTableByGroup) {
  const struct {
    int Decree;
    TGroupRow Row;
    double Price;
    const char *Formula;
  } cases[] = {
      // Table A, row 3, column 3: 24.3 x 1 x 100.
      {kDecree3of2008, {}, 2430.00, "ZC{DSD} = V{DSD} x C{DSD} x B{Da} x K{Dp},"},
      // "jasan", site class 2, age 90: table D, row 4, column 5.
      {kDecree3of2008,
       {.Group = "jasan", .Index = 8, .Age = 90, .SiteClass = 2, .Stocking = 0.8, .Area = 1000},
       12240.00,
       "ZC{DSD} = V{DSD} x C{DSD} x B{Da} x K{Dp},"},
      // A negative age counts as 0: row 0.
      {kDecree3of2008, {.Age = -5, .SiteClass = 1}, 890.00, nullptr},
      // "habr" from 441/2013 is valued as "buk": table C, over 140 years.
      {kDecree441of2013,
       {.Group = "habr", .Index = 11, .Age = 150, .SiteClass = 1},
       10003.00,
       "ZC{DSD} = V{DSD} x C{DSD} x B{Da},"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    ResetItemHeadingState();
    EXPECT_DOUBLE_EQ(PriceForestStandSimplifiedByTable(ByGroup({c.Row}), CurrentSection()), c.Price);
    const QByteArray text = Taken();
    if (c.Formula) {
      EXPECT_TRUE(text.contains(RenderMarkup({{c.Formula, {}}}))) << text.toStdString();
    }
    if (c.Row.Age < 0) {
      EXPECT_TRUE(text.contains("\\cf5 0\\cf0")) << text.toStdString();
    }
  }
}

// A group outside the list was priced at 0 in silence.
TEST_F(SimplifiedStandTest, AGroupOutsideTheListIsRefused) {
  Document.Decree(kDecree3of2008);
  for (double index : {-1.0, 15.0}) {
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(
        PriceForestStandSimplifiedByTable(ByGroup({{.Group = "cizí", .Index = index}, {}}), CurrentSection()), 2430.00);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("Skupina dřevin \"cizí\" řádku 1")));
    Taken();
  }
}

// 3/2008 as amended by 387/2011 (a valuation of 1.6.2012), rows of annex 33
// the program lacked before:
// "dub" aged 75 (table 4, ages 61-80), site class 4: C_SD 12.30, stocking
//   0.9, 2000 m2: 12.3 x 0.9 x 2000 = 22 140.00;
// "douglaska" aged 105 (table 1, ages 101-120), site class 3, which from
//   460/2009 takes column 5: C_SD 31.40, stocking 0.7, 1500 m2:
//   31.4 x 0.7 x 1500 = 32 970.00;
// together 55 110.00.
TEST_F(SimplifiedStandTest, AStandUnder387of2011) {
  Document.Decree(kDecree387of2011);
  EXPECT_DOUBLE_EQ(
      PriceForestStandSimplifiedByTable(
          ByGroup({{.Group = "dub", .Index = 7, .Age = 75, .SiteClass = 4, .Stocking = 0.9, .Area = 2000},
                   {.Group = "douglaska", .Index = 2, .Age = 105, .SiteClass = 3, .Stocking = 0.7, .Area = 1500}}),
          CurrentSection()),
      55110.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains("\\cf5 12,30\\cf0")) << text.toStdString();
  EXPECT_TRUE(text.contains("\\b\\cf5 32\\'a0970,00\\b0")) << text.toStdString();
}
