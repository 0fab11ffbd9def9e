// A forest stand under the oldest decrees: the base price tables of each
// decree period with their age groups, the adjustment, stocking and area of
// each stand, the rows without a kind left out, and a site class outside the
// tables refused with a warning instead of reading a neighbouring age group.

#include "engine/vegetation/uStaryPorost.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using L = TLesniPorostBRozvrzeni;

struct TStand {
  const char *Number = "1";
  const char *Kind = "jehličnatý"; // empty: a row without a stand
  double KindCode = 0;
  std::optional<double> Age = 40;
  std::optional<double> SiteClass = 1;
  double Stocking = 1;
  double Adjustment = 0;
  double Area = 1000;
};

class OldForestStandTest : public LandReportTest {
protected:
  OldForestStandTest() : LandReportTest(QStringLiteral("OSTAND")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    Document.Decree(kDecree393of1991);
  }

  int Stands(const std::vector<TStand> &Rows, double Share = 1) {
    return Item(kOldForestStandKind, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      for (const TStand &s : Rows) {
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::fromUtf8(s.Number)};
        row[L::kSloupecDruh] = {QString::fromUtf8(s.Kind), s.KindCode};
        const auto cell = [&](int Col, std::optional<double> V) {
          if (V)
            row[size_t(Col)] = {QString::number(*V), *V};
        };
        cell(L::kSloupecStari, s.Age);
        cell(L::kSloupecBonita, s.SiteClass);
        cell(L::kSloupecZakmeneni, s.Stocking);
        cell(L::kSloupecUprava, s.Adjustment);
        cell(L::kSloupecVymera, s.Area);
        grid.push_back(row);
      }
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QString::number(Share), Share});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  void Has(const QByteArray &Text, const char *Line, const QByteArray &Prefix = {}) {
    const QByteArray want = RenderMarkup({{Line, Prefix}});
    EXPECT_TRUE(Text.contains(want)) << "missing " << want.toStdString() << "\nin\n" << Text.toStdString();
  }
};

} // namespace

// The tables' values at the edges of their age groups, by decree period.
TEST_F(OldForestStandTest, BasePricesByDecreeAgeGroupAndKind) {
  const struct {
    int Decree;
    int Kind, Age, SiteClass;
    double Price;
  } cases[] = {
      // 393/1991: deciduous by the first table, coniferous by the second.
      {kDecree393of1991, 1, 10, 1, 7.3},
      {kDecree393of1991, 1, 11, 1, 8.1},
      {kDecree393of1991, 1, 75, 2, 23.7},
      {kDecree393of1991, 1, 130, 1, 58.6},
      {kDecree393of1991, 1, 131, 1, 62.3},
      {kDecree393of1991, 1, 500, 9, 12.3},
      {kDecree393of1991, 1, 0, 3, 7.1},
      {kDecree393of1991, 1, -7, 9, 6.3},
      {kDecree393of1991, 0, 10, 1, 6.9},
      {kDecree393of1991, 0, 75, 2, 30.1},
      {kDecree393of1991, 0, 110, 1, 52.4},
      {kDecree393of1991, 0, 111, 9, 10},
      {kDecree110of1992, 1, 95, 5, 23.1},
      {kDecree110of1992, 0, 95, 5, 22.9},
      // Later decrees: one table for both kinds.
      {kDecree611of1992, 1, 95, 5, 22.9},
      {kDecree611of1992, 0, 95, 5, 22.9},
      {kDecree611of1992, 1, 131, 1, 54.7},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(ForestStandBasePriceFrom393of1991(c.Kind, c.Age, c.SiteClass, CurrentSection()), c.Price)
        << c.Decree << " kind " << c.Kind << " age " << c.Age << " class " << c.SiteClass;
  }
}

TEST_F(OldForestStandTest, BasePricesBefore393of1991InTwentyYearGroups) {
  const struct {
    int Kind, Age, SiteClass;
    double Price;
  } cases[] = {
      {0, 20, 1, 1.7},  {0, 21, 1, 2.5},  {0, 0, 2, 1.5},   {0, 100, 5, 2.2},
      {0, 101, 5, 2.3}, {0, 900, 9, 0.9}, {1, 21, 1, 2.25}, {1, 900, 9, 0.81},
  };
  for (const auto &c : cases)
    EXPECT_NEAR(ForestStandBasePriceBefore393of1991(c.Kind, c.Age, c.SiteClass), c.Price, 1e-12)
        << "kind " << c.Kind << " age " << c.Age << " class " << c.SiteClass;
}

// Neither table has a value outside the nine site classes; the flat index
// would otherwise land in a neighbouring age group or before the table.
TEST_F(OldForestStandTest, ABasePriceOutsideTheSiteClassesIsZero) {
  for (const int siteClass : {0, -1, 10, 19}) {
    EXPECT_EQ(ForestStandBasePriceFrom393of1991(0, 75, siteClass, CurrentSection()), 0) << siteClass;
    EXPECT_EQ(ForestStandBasePriceFrom393of1991(1, 75, siteClass, CurrentSection()), 0) << siteClass;
    EXPECT_EQ(ForestStandBasePriceBefore393of1991(0, 75, siteClass), 0) << siteClass;
  }
}

// 30.1 x 0.9 x 0.90 x 1 000 = 24 381; 23.7 x 1.05 x 1.00 x 500 = 12 442.50.
TEST_F(OldForestStandTest, TheStandsArePricedAndWrittenInTheirTable) {
  TScriptedUserInterface ui;
  const int position = Stands({{"1", "jehličnatý", 0, 75, 2, 0.9, -10, 1000},
                               {"2", "listnatý", 1, 75, 2, 1, 5, 500},
                               {"3", "", 1, 75, 2, 1, 0, 800}},
                              0.5);
  EXPECT_DOUBLE_EQ(PriceForestStandByOldDecree(position, CurrentSection()), (24381 + 12442.5) / 2);
  const QByteArray text = Taken();
  Has(text,
      "Výpočet ceny lesního porostu podle {G§~18}. Základní ceny lesních porostů jsou uvedeny v příloze "
      "č.~10.\r",
      "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
  Has(text, "Pol.\tporost\tstáří\tbonita\tzakme-\túprava\t\tvýměra\tcena\t",
      "\\pard\\tx600\\tx2200\\tx3000\\tx3800\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Has(text, "{Učíslo\t\t[roky]\t\tnění\t[%]\t\tporostu [m2]\tporostu [Kčs]\t}");
  Has(text, "1\t{Mjehličnatý}\t{M75}\t{M2}\t{M0,90}\t{M-10}\t\t{M1~000}\t{B24~381,00}\t");
  Has(text, "2\t{Mlistnatý}\t{M75}\t{M2}\t{M1,00}\t{M+5}\t\t{M500}\t{B12~442,50}\t");
  Has(text, "Celkem\t{M1~500}\t{B36~823,50}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  // The row without a kind of stand is neither written nor counted.
  EXPECT_FALSE(text.contains("3\t{M")) << text.toStdString();
  EXPECT_TRUE(ui.Messages.isEmpty());
}

// Before 393/1991 the 20-year table, 0.9 of it for deciduous stands, and
// annex 8: 3.4 x 1 000 + 3.06 x 1 000.
TEST_F(OldForestStandTest, BeforeDecree393TheOlderTableAndAnnexApply) {
  Document.Decree(kDecree40of1991);
  const int position = Stands({{"1", "jehličnatý", 0, 70, 1, 1, 0, 1000}, {"2", "listnatý", 1, 70, 1, 1, 0, 1000}});
  EXPECT_DOUBLE_EQ(PriceForestStandByOldDecree(position, CurrentSection()), 3400 + 3060);
  const QByteArray text = Taken();
  Has(text,
      "Výpočet ceny lesního porostu podle {G§~17}. Základní ceny lesních porostů jsou uvedeny v příloze "
      "č.~8.\r",
      "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
  Has(text, "2\t{Mlistnatý}\t{M70}\t{M1}\t{M1,00}\t{M0}\t\t{M1~000}\t{B3~060,00}\t");
}

// A grid with only its header writes both header lines and a total of 0.
TEST_F(OldForestStandTest, AnEmptyGridWritesTheHeaderAndAZeroTotal) {
  const int position = Stands({});
  EXPECT_DOUBLE_EQ(PriceForestStandByOldDecree(position, CurrentSection()), 0);
  const QByteArray text = Taken();
  Has(text, "{Učíslo\t\t[roky]\t\tnění\t[%]\t\tporostu [m2]\tporostu [Kčs]\t}");
  Has(text, "Celkem\t{M0}\t{B0,00}\t", "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
}

// A site class the window would refuse (a table written elsewhere) has no
// base price: the stand is priced at 0 and the item is
// warned about, naming the stand; the other stands keep their price.
TEST_F(OldForestStandTest, ASiteClassOutsideTheTablesIsWarnedAboutAndRefused) {
  const struct {
    std::optional<double> SiteClass;
    const char *Shown; // empty: no warning
    double Price;
  } cases[] = {{10, "10", 3010},
               {0, "0", 3010},
               {-2, "-2", 3010},
               {11, "11", 3010},
               // The integer part counts: class 9 is in the table (8.4 x 1 000).
               {9.5, "", 3010 + 8400}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Shown);
    TScriptedUserInterface ui;
    const int position =
        Stands({{"7", "jehličnatý", 0, 75, c.SiteClass, 1, 0, 1000}, {"8", "jehličnatý", 0, 75, 2, 1, 0, 100}});
    // 30.1 x 100 for the second stand.
    EXPECT_DOUBLE_EQ(PriceForestStandByOldDecree(position, CurrentSection()), c.Price);
    Taken();
    if (!*c.Shown) {
      EXPECT_TRUE(ui.Messages.isEmpty());
      continue;
    }
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_TRUE(
        ui.Messages[0].Text.endsWith(T("Bonitní stupeň ") + QString::fromUtf8(c.Shown) +
                                     T(" porostu pol. č. 7 není v rozsahu 1 až 9, porost nemá základní cenu !")))
        << ui.Messages[0].Text.toStdString();
  }
}
