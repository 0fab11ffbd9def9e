// The damage from withdrawing a forest's production function: the averaged
// rent of the site types, K and the two damages with their rounding up, the
// fulfilments the damage cannot be priced with, and the report's lines.

#include "decree/uIdPredpisu.h"
#include "engine/land/uSkodaLesa.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uZapisovac.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/RaisedMessage.h"

#include <gtest/gtest.h>

namespace {

using L = TSkodaRozvrzeni;

// One row of the site type table. An empty Slt makes a row that the averaged rent must pass over.
struct TSite {
  const char *Slt;
  double Rent;
  double Area;
  const char *Description = "lesní porost";
};

class ForestDamageTest : public LandReportTest {
protected:
  ForestDamageTest() : LandReportTest(QStringLiteral("skoda")) {}

  // Builds the item both damage kinds read, 1200 for the permanent and 1201 for the temporary one,
  // and returns its position for the writer. The forest's area is given apart from the areas of
  // the sites, which only weight the rent.
  int Damage(int Kind, std::initializer_list<TSite> Sites, double Forest, double Usual, double Restricted,
             double Share = 1) {
    return Item(Kind, QStringLiteral("1. Odnětí"), [&](TTableBuilder &t) {
      t.String(kItemDescriptionIdent, QByteArray());
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      // Numbers the sites from 1 in the order given, counting also those without a site type.
      int n = 1;
      for (const TSite &s : Sites) {
        // The cells are placed by the layout's column constants, so a column this test does not
        // fill stays empty and the order of the assignments does not matter.
        std::vector<TTestCell> row(L::kPocetSloupcu);
        row[L::kSloupecCislo] = {QString::number(n++)};
        row[L::kSloupecPopis] = {QString::fromUtf8(s.Description)};
        row[L::kSloupecSLT] = {QString::fromUtf8(s.Slt)};
        row[L::kSloupecRenta] = {QString::number(s.Rent), s.Rent};
        row[L::kSloupecVymera] = {QString::number(s.Area), s.Area};
        grid.push_back(row);
      }
      t.Grid(L::Tabulka.Ident, grid);
      t.Number(L::VymeraLesa.Ident, {QString::number(Forest), Forest});
      t.Number(L::ObvyklePlneni.Ident, {QString::number(Usual), Usual});
      t.Number(L::OmezenePlneni.Ident, {QString::number(Restricted), Restricted});
      // The share's text is either 1/1 or 1/2 whatever the number, so a share other than 1 or 0.5
      // would be stored with a text that contradicts it.
      t.Number(L::Podil.Ident, {Share == 1 ? QStringLiteral("1/1") : QStringLiteral("1/2"), Share});
    });
  }
};

// Two site types, 4 per m2 on 3 000 m2 and 6 per m2 on 1 000 m2: r_upr 4.5;
// a forest of 2 000 m2 gives r = 9 000; K = 0.25 gives S1 = 337 500 and S2 = 6 750.
TEST_F(ForestDamageTest, TheWorkedValues) {
  // The middle site has no site type and must not count: with its 500 m2 at 9 the average would be
  // 22 500 / 4 500 = 5 instead of 4.5. The other cases reach the ends of K: equal fulfilments give
  // K = 1 and no damage, a restricted one of 0 gives K = 0 and the full rent of 9 000. A share of
  // 0.5 halves 6 750 to 3 375.
  const struct {
    int Kind;
    double Usual, Restricted, Share, Price;
  } cases[] = {
      {1200, 4, 1, 1, 337500}, {1201, 4, 1, 1, 6750}, {1201, 4, 1, 0.5, 3375}, {1200, 2, 2, 1, 0}, // K = 1
      {1201, 3, 0, 1, 9000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    const int item =
        Damage(c.Kind, {{"8S", 4, 3000}, {"", 9, 500}, {"9Z", 6, 1000}}, 2000, c.Usual, c.Restricted, c.Share);
    const double price =
        c.Kind == 1200 ? ForestDamagePermanent(item, CurrentSection()) : ForestDamageTemporary(item, CurrentSection());
    EXPECT_DOUBLE_EQ(price, c.Price) << c.Usual << " / " << c.Restricted;
  }
}

TEST_F(ForestDamageTest, RoundingUpLeavesAWholeDamageWhole) {
  // A billionth above a whole number is taken as noise of the floating-point arithmetic and adds
  // nothing, while the 0.01 two lines below is a real excess and costs a whole crown more.
  EXPECT_EQ(RoundDamageUp(6750.000000001), 6750);
  EXPECT_EQ(RoundDamageUp(6749.999999999), 6750);
  EXPECT_EQ(RoundDamageUp(6750.01), 6751);
  EXPECT_EQ(RoundDamageUp(0), 0);
  // r = 0.03 x 333.33 = 9.9999; K = 0: S2 = 10, S1 = 499.995 -> 500.
  EXPECT_EQ(ForestDamageTemporary(Damage(1201, {{"1A", 0.03, 100}}, 333.33, 1, 0), CurrentSection()), 10);
  // Dividing by 0.02 multiplies the rent by 50, so the permanent damage is rounded up from 499.995
  // and not from the temporary one.
  EXPECT_EQ(ForestDamagePermanent(Damage(1200, {{"1A", 0.03, 100}}, 333.33, 1, 0), CurrentSection()), 500);
}

// A usual fulfilment of 0 would count the whole rent, a restricted one above
// the usual one would give 0: neither is priced.
TEST_F(ForestDamageTest, FulfilmentsThatMakeNoSenseStopThePrice) {
  // The item is complete apart from the fulfilments, so the message can come only from the check
  // on them. Both are 0 here, and the usual one is what gets reported.
  EXPECT_EQ(RaisedMessage([&] {
              ForestDamagePermanent(Damage(1200, {{"8S", 4, 3000}}, 2000, 0, 0), CurrentSection());
            }),
            QStringLiteral("Obvyklé plnění produkční funkce je nulové !"));
  EXPECT_EQ(RaisedMessage([&] {
              ForestDamageTemporary(Damage(1201, {{"8S", 4, 3000}}, 2000, 2, 3), CurrentSection());
            }),
            QStringLiteral("Omezené plnění produkční funkce je vyšší než plnění obvyklé !"));
  // An excess of 0.0000001 over the usual fulfilment is within the tolerance: no message is raised
  // and the damage is 0, as for equal values.
  EXPECT_EQ(ForestDamageTemporary(Damage(1201, {{"8S", 4, 3000}}, 2000, 2, 2.0000001), CurrentSection()), 0);
}

TEST_F(ForestDamageTest, AnItemWithoutTheUsualFulfilmentIsNotPriced) {
  const int item = Item(1201, QStringLiteral("1. Odnětí"), [](TTableBuilder &t) {
    t.String(kItemDescriptionIdent, QByteArray());
    t.Number(L::VymeraLesa.Ident, {QStringLiteral("100"), 100});
  });
  // The missing value ends in an exception; it is not read as 0, which would raise the message
  // about a zero fulfilment instead.
  EXPECT_EQ(RaisedMessage([&] { ForestDamageTemporary(item, CurrentSection()); }), QStringLiteral("Not found"));
}

TEST_F(ForestDamageTest, TheDispatchPricesBothKinds) {
  // The writers are registered in a shared table, so it is emptied before the test, to rely on
  // this registration alone, and again at the end, to leave nothing for other tests.
  ClearItemWriters();
  RegisterForestDamageWriters();
  EXPECT_EQ(ItemPriceByKind(Damage(1200, {{"8S", 4, 3000}, {"9Z", 6, 1000}}, 2000, 4, 1), 1200, CurrentSection()),
            337500);
  EXPECT_EQ(ItemPriceByKind(Damage(1201, {{"8S", 4, 3000}, {"9Z", 6, 1000}}, 2000, 4, 1), 1201, CurrentSection()),
            6750);
  ClearItemWriters();
}

// The writer follows the settings of the section it is given, not the
// loaded section's: the currency of an official valuation before 178/1994
// and the page break before each item.
TEST_F(ForestDamageTest, TheSectionGivenDecidesTheCurrencyAndThePageBreak) {
  TDataOddilu before1994 = SectionData(dpUredni, kDecree393of1991, false);
  // Only the older section asks for the page break, so the currency and the break must change
  // together from case to case.
  before1994.PolozkaNaNoveStrance = true;
  const TDataOddilu later = SectionData(dpUredni, kDecree53of2016, false);
  // Each section is once the one given and once the one loaded. A writer that looked at the loaded
  // section would fail both cases.
  const struct {
    const TDataOddilu &Section;
    const TDataOddilu &Loaded;
    const char *Line;
    bool PageBreak;
  } cases[] = {
      {before1994, later, "S2 = 8~000,00~Kčs x (1 - 0,25) = {B6~000,00~Kčs}\r", true},
      {later, before1994, "S2 = 8~000,00~Kč x (1 - 0,25) = {B6~000,00~Kč}\r", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Line);
    SetCurrentSection(c.Loaded);
    const int item = Damage(1201, {{"8S", 4, 3000}}, 2000, 4, 1);
    // The flag and the text left from the previous pass are cleared before pricing, so a page
    // break found afterwards was written by this call.
    PageBreakWritten = false;
    Taken();
    // A rent of 4 on 2 000 m2 gives 8 000, and K = 1 / 4 leaves three quarters of it, 6 000, under
    // either decree: only the text differs.
    EXPECT_EQ(ForestDamageTemporary(item, c.Section), 6000);
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{T(c.Line), ""}}))) << text.toStdString();
    EXPECT_EQ(text.contains(kPageBreakParagraph), c.PageBreak);
    // The loaded section must come out of the call unchanged, so the writer may not switch to the
    // given one and leave it there.
    EXPECT_EQ(CurrentSection(), c.Loaded);
  }
}

// Seven site types: the rent terms break after the third and the sixth, the
// areas after the fourth; the last " +" goes.
TEST_F(ForestDamageTest, TheReportLines) {
  // Equal rents of 1 keep the average at 1.00 whatever the weights, so r = 700 for 700 m2 and S1 =
  // 700 x 0.75 / 0.02 = 26 250. The first description is too long for its column on purpose.
  const int item = Damage(1200,
                          {{"1A", 1, 100, "velmi dlouhý popis lesního porostu, který se na řádek nevejde celý"},
                           {"1B", 1, 100},
                           {"1C", 1, 100},
                           {"1D", 1, 100},
                           {"1G", 1, 100},
                           {"1H", 1, 100},
                           {"1I", 1, 100}},
                          700, 4, 1);
  // Drops whatever has been written so far, so that the checks see the text of this one item.
  Taken();
  ForestDamagePermanent(item, CurrentSection());
  const QByteArray text = Taken();
  const QString term = T("1,00~Kč/m2 x 100~m2");
  const QString area = T("100~m2");
  // Each break comes after a plus sign and the next line starts with a tab, so the sum reads on
  // across the lines. The last term is followed by the closing bracket directly.
  const QString rent = QStringLiteral("r{Dupr} =\t(") + term + " + " + term + " + " + term + " + \r\t  " + term +
                       " + " + term + " + " + term + " + \r\t  " + term + ") /\r\n\t(" + area + " + " + area + " + " +
                       area + " + " + area + " + \r\t  " + area + " + " + area + " + " + area + T(") = {B1,00~Kč/m2}");
  EXPECT_TRUE(text.contains(RenderMarkup({{rent, ""}}))) << text.toStdString();
  for (const char *line :
       {"Škoda z trvalého odnětí nebo trvalého omezení plnění produkční funkce se jednorázově "
        "vypočte podle vzorce ",
        "\tS1 = ———————", "K = 1,00 / 4,00 = {B0,25}\r", "S1 = 700,00~Kč x ( 1 - 0,25 ) / 0.02 = {B26~250,00~Kč}\r"})
    EXPECT_TRUE(text.contains(RenderMarkup({{T(line), ""}}))) << line << "\n" << text.toStdString();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"pol.\tpopis\tSLT\trenta r\tvýměra SLT",
                                   "\\pard\\tx600\\tqr\\tx5000\\tqr\\tx6000\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"", "\\pard\\tx3600\\f0 "}, {T("Výměra lesa\t{B700~m2}\r"), ""}})));
  // The permanent damage writes its own formula alone; the temporary one must not appear beside
  // it.
  EXPECT_FALSE(text.contains("S2 ="));
}

} // namespace
