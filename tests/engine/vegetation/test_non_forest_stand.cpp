// A forest stand on non-forest land: the group's price from the stand price
// table, the comparative site class and, by decree, the age coefficient and
// the garden value of a permanent ornamental stand; the state-property form;
// a garden-value class outside its list and an age below the tables.

#include "engine/vegetation/uNelesniPorost.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using L = TLes2Rozvrzeni;

struct TRow {
  double Age = 45;
  double SiteClass = 3;
  double Stocking = 1;
  double Rotation = 100;
  double Area = 1000;
  double Share = 100;
};

class NonForestLandStandTest : public LandReportTest {
protected:
  NonForestLandStandTest() : LandReportTest(QStringLiteral("NFSTAND")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    CalcPrecision = 3;
  }

  // Permanent: the class of garden value of a permanent stand.
  int Stand(const std::vector<TRow> &Rows, std::optional<int> Permanent = {}) {
    return Item(1024, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      int number = 1;
      for (const TRow &r : Rows) {
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::number(number++)};
        row[L::kSloupecSkupina] = {QStringLiteral("smrk"), 0};
        row[L::kSloupecDrevina] = {QStringLiteral("smrk ztepilý"), 0};
        const auto cell = [&](int Col, double V) { row[size_t(Col)] = {QString::number(V), V}; };
        cell(L::kSloupecStari, r.Age);
        cell(L::kSloupecBonita, r.SiteClass);
        cell(L::kSloupecZakmeneni, r.Stocking);
        cell(L::kSloupecObmyti, r.Rotation);
        cell(L::kSloupecVymera, r.Area);
        cell(L::kSloupecPodil, r.Share);
        grid.push_back(row);
      }
      t.Grid(L::Porost.Ident, grid);
      if (Permanent) {
        t.Int(L::Trvaly.Ident, 1);
        t.Choice(L::Ksv.Ident, {QStringLiteral("třída"), *Permanent});
      }
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

// C_lp = 23.55, SSB 1.0, K_v = 1 - 0.005 x 55 = 0.725:
// 1000 x 1 x 1 x 23.55 x 1 x 0.725 x 1 = 17073.75.
TEST_F(NonForestLandStandTest, TheWorkedGroupUnder3of2008) {
  Document.Decree(kDecree3of2008);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandOnNonForestLandByDecree(Stand({{}}), CurrentSection()), 17073.75);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("C{Dlp} = {B23,55~Kč/m2}"), {}}}))) << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("K{Dv} = 1 - 0,005 x (100 - 45) = {B0,725}"), {}}})));
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("ZC{DSD} = 1~000~m2 x 1,00 x 1,00 x 23,55~Kč/m2 x 1,00 x 0,725 x 1,00 = {B17~073,75~Kč}\r"), {}}})))
      << text.toStdString();
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(NonForestLandStandTest, PriceByDecreeAndRegime) {
  const struct {
    int Decree;
    int Type;
    std::optional<int> Permanent;
    double Price;
  } cases[] = {
      {kDecree3of2008, dpUredni, 2, 17073.75 * 3},
      // Before 3/2008 the permanent stand is not honoured; K_v uses 0.004.
      {kDecree540of2002, dpUredni, 2, 18369.00},
      // No K_v before 540/2002.
      {kDecree173of2000, dpUredni, {}, 23550.00},
      {kPrinciples1May2008, dpMajetekStatu, {}, 18369.00},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    Document.DocumentType(c.Type);
    const int position = Stand({{}}, c.Permanent);
    EXPECT_DOUBLE_EQ(c.Type == dpUredni ? PriceForestStandOnNonForestLandByDecree(position, CurrentSection())
                                        : PriceForestStandOnNonForestLandStateProperty(position, CurrentSection()),
                     c.Price);
    Taken();
  }
}

TEST_F(NonForestLandStandTest, UpTo325of2002TheRowShowsTheStoredTexts) {
  Document.Decree(kDecree173of2000);
  PriceForestStandOnNonForestLandByDecree(Stand({{.Age = 45, .Stocking = 0.8}}), CurrentSection());
  const QByteArray text = Taken();
  // Age, site class and stocking as stored, no rotation column.
  EXPECT_TRUE(text.contains("\\cf5 45\\cf0 \\tab \\cf5 3\\cf0 \\tab \\cf5 0.8\\cf0 \\tab \\tab \\tab \\cf5 1\\'a0000"))
      << text.toStdString();
  EXPECT_FALSE(text.contains("obm\\'fdt\\'ed\\tab"));
}

// A class outside the list gave K_sv = 0 and the price 0 without a word.
TEST_F(NonForestLandStandTest, AGardenValueClassOutsideTheListIsWarnedAbout) {
  Document.Decree(kDecree3of2008);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandOnNonForestLandByDecree(Stand({{}}, 7), CurrentSection()), 0);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral(
      "Třída sadovnického významu (7) není v seznamu tříd, porost se oceňuje s koeficientem K{sv} = 0 !")))
      << ui.Messages[0].Text.toStdString();
}

// The price tables have no row below the age -9: the row is refused and named.
TEST_F(NonForestLandStandTest, AnAgeBelowTheTablesRefusesTheRow) {
  Document.Decree(kDecree3of2008);
  TScriptedUserInterface ui;
  EXPECT_DOUBLE_EQ(PriceForestStandOnNonForestLandByDecree(Stand({{.Age = -10}, {}}), CurrentSection()), 17073.75);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_TRUE(ui.Messages[0].Text.contains(
      QStringLiteral("Stáří -10 let řádku 1 je mimo tabulku cen porostů, řádek se neoceňuje !")))
      << ui.Messages[0].Text.toStdString();
}

// ---------------------------------------------------------------- non-forest stand

namespace {

using LN = TNelesniTrvalyRozvrzeni;

struct TNonForest {
  double Age = 45;
  int GardenClass = 2;
  double GardenValue = 2.5;
  int Greenery = 0;
  double K5 = 1;
};

class NonForestStandTest : public LandReportTest {
protected:
  NonForestStandTest() : LandReportTest(QStringLiteral("NONFOREST")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    CalcPrecision = 3;
  }

  int Stand(const TNonForest &S) {
    return Item(1039, QStringLiteral("Porost"), [&](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(LN::kPocetSloupcu));
      std::vector<TTestCell> row(LN::kPocetSloupcu);
      row[LN::kSloupecCislo] = {QStringLiteral("1")};
      row[LN::kSloupecSkupina] = {QStringLiteral("smrk"), 0};
      row[LN::kSloupecDrevina] = {QStringLiteral("smrk ztepilý"), 0};
      const auto cell = [&](int Col, double V) { row[size_t(Col)] = {QString::number(V), V}; };
      cell(LN::kSloupecStari, S.Age);
      cell(LN::kSloupecBonita, 3);
      cell(LN::kSloupecPokryvnost, 1);
      cell(LN::kSloupecObmyti, 100);
      cell(LN::kSloupecVymera, 1000);
      cell(LN::kSloupecPodil, 100);
      grid.push_back(row);
      t.Grid(LN::Porost.Ident, grid);
      t.Text(LN::Ksv.Ident, QStringLiteral("3. druhově smíšený")).Int(LN::Ksv.Ident, S.GardenClass);
      t.Double(LN::Ksv.Ident, S.GardenValue);
      t.Text(LN::Kz.Ident, QStringLiteral("typ")).Int(LN::Kz.Ident, S.Greenery);
      t.Number(LN::Poloha.Ident, {QString::number(S.K5), S.K5});
      t.Number(LN::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

TEST_F(NonForestStandTest, PriceByDecreePeriod) {
  const struct {
    int Decree;
    TNonForest Stand;
    double Price;
  } cases[] = {
      // 1000 x 1 x 23.55 x 1 x K_v 0.725 x K5 1 x 1 x K_sv 3 x K_z 2.0 x 1.
      {kDecree3of2008, {}, 102442.50},
      // No K_v from 460/2009; the first greenery type is 2.5 from it on.
      {kDecree460of2009, {}, 176625.00},
      // From 441/2013 the coefficient itself, no K5 and no K_p; the ninth type is 2.0.
      {kDecree441of2013, {.Age = 5, .Greenery = 8, .K5 = 0}, 56800.00},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceNonForestStandByDecree(Stand(c.Stand), CurrentSection()), c.Price);
    Taken();
  }
}

// A type or class outside its table gave the coefficient 0 and the price 0
// in silence.
TEST_F(NonForestStandTest, ACoefficientOutsideItsTableIsWarnedAbout) {
  const struct {
    int Decree;
    TNonForest Stand;
    const char *Message;
  } cases[] = {
      {kDecree441of2013, {.Age = 5, .Greenery = 9}, "Typ zeleně (9) není v seznamu typů zeleně"},
      {kDecree3of2008, {.Greenery = 8}, "Typ zeleně (8) není v seznamu typů zeleně"},
      {kDecree3of2008, {.GardenClass = 5}, "Třída sadovnického významu (5) není v seznamu tříd"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Message);
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(PriceNonForestStandByDecree(Stand(c.Stand), CurrentSection()), 0);
    bool found = false;
    for (const auto &m : ui.Messages)
      found = found || m.Text.contains(QString::fromUtf8(c.Message));
    EXPECT_TRUE(found);
    Taken();
  }
}

// Under 53/2016 a spruce stand aged 45, site class 3 (comparative class 03),
// takes 441/2013 annex 34 table 2, row "41 - 50", column 03: 27,01 Kč/m2;
// SSB of spruce 1,00 (table 1), K_sv 2.5, K_z of type 4 (index 3) 0,75:
// 1000 m2 x 1 x 27.01 x 1.00 x 2.5 x 0.75 = 50 643.75.
TEST_F(NonForestStandTest, AStandUnder53of2016TakesAnnex34Of441of2013) {
  Document.Decree(kDecree53of2016);
  EXPECT_DOUBLE_EQ(PriceNonForestStandByDecree(Stand({.Age = 45, .Greenery = 3, .K5 = 0}), CurrentSection()), 50643.75);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{T("C{DNP} = {B27,01~Kč/m2}"), {}}}))) << text.toStdString();
}
