// The oldest decrees' forest land and compensation windows: the caption of
// the compensation by decree, the rate's unit, the site classes the grid
// accepts, and that what the windows store is what their writers price.

#include "items/land/uLesniPozemekB.h"
#include "items/land/uNahrada.h"

#include "decree/uIdPredpisu.h"
#include "items/framework/MyForm.h"
#include "items/framework/uTabulka.h"
#include "items/framework/uTabulkaModel.h"
#include "persistence/ItemStore.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <gtest/gtest.h>

namespace {

// Numbers new items "3.".
class TCislujiciStrom final : public IStromPolozek {
public:
  void PovolPrikazy(bool) override {}
  // The same number whatever the argument, so the expected name of a new item is fixed: "3. " and
  // the caption.
  QString DalsiVPoradi(bool) override { return QStringLiteral("3."); }
  void SetAktualniPolozka(int) override {}
  bool Vnorena(int) const override { return false; }
};

// Puts a stub item tree behind the global StromPolozek, so that new items get a predictable
// number. The stub is a member of the fixture, and the global only borrows it for the length of
// one test.
class StarePozemkyTest : public LandWindowTest {
protected:
  StarePozemkyTest() : LandWindowTest(QStringLiteral("STARE.va")) {}
  void SetUp() override {
    LandWindowTest::SetUp();
    StromPolozek = &Strom;
  }
  void TearDown() override {
    // Cleared before the fixture and its Strom are destroyed, or the global would be left pointing
    // at a dead object.
    StromPolozek = nullptr;
    LandWindowTest::TearDown();
  }
  TCislujiciStrom Strom;
  // Writes both halves of a cell, the text shown and the number behind it; setting one does not
  // stand in for the other in these tests.
  static void Bunka(TStringGridV &G, int Col, int Row, const QString &Text, double Value) {
    G.SetCells(Col, Row, Text);
    G.SetValues(Col, Row, Value);
  }
};

} // namespace

TEST_F(StarePozemkyTest, TheCompensationIsNamedByTheDecree) {
  // The first two decrees share a caption and 611/1992 has its own, while the unit is the same for
  // all three.
  const struct {
    int Decree;
    const char *Titulek;
    const char *Jednotka;
  } cases[] = {
      {kDecree393of1991, "Náhrada za dočasné užívání pozemku", "[Kčs/m2]"},
      {kDecree110of1992, "Náhrada za dočasné užívání pozemku", "[Kčs/m2]"},
      {kDecree611of1992, "Sjednané nájemné za nájem pozemku", "[Kčs/m2]"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Titulek);
    TNahrada &w = Open<TNahrada>(c.Decree);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Titulek));
    EXPECT_EQ(w.PageControl1->tabText(0), QString::fromUtf8(c.Titulek));
    // A new item is named with the caption of its decree.
    EXPECT_EQ(w.edNazev->text(), QStringLiteral("3. ") + QString::fromUtf8(c.Titulek));
    // Row 0 is the heading, where the unit stands; the rows of data begin at 1.
    EXPECT_EQ(w.Tabulka->sgTabulka->Cells(TNahrada::L::kSloupecSazba, 0), QString::fromUtf8(c.Jednotka));
    // A new row offers the rate 5.00.
    EXPECT_EQ(w.Tabulka->sgTabulka->Cells(TNahrada::L::kSloupecSazba, 1), QStringLiteral("5,00"));
  }
  UlozObrazek(Open<TNahrada>(kDecree393of1991), QStringLiteral("nahrada_393_1991.png"));
  UlozObrazek(Open<TNahrada>(kDecree611of1992), QStringLiteral("nahrada_611_1992.png"));
}

// 5 x 120 + 2.5 x 40 = 700, a third of it owned, rounded.
TEST_F(StarePozemkyTest, TheCompensationWindowPricesWhatItStores) {
  TNahrada &w = Open<TNahrada>(kDecree393of1991);
  TStringGridV &g = *w.Tabulka->sgTabulka;
  // Row 1 gives 5 x 120 = 600 and row 2 gives 2.5 x 40 = 100, so both rows must be summed to reach
  // 700.
  for (const auto &[row, rate, area] : {std::tuple{1, 5.0, 120.0}, std::tuple{2, 2.5, 40.0}}) {
    g.SetCells(0, row, QString::number(row));
    Bunka(g, TNahrada::L::kSloupecSazba, row, QString::number(rate), rate);
    Bunka(g, TNahrada::L::kSloupecVymera, row, QString::number(area), area);
  }
  // Entered as a fraction, the share keeps its full precision: 700 / 3 = 233.333..., priced as
  // 233.33, whereas a share cut to 0.33 would give 231.
  SetEditExpression(w.edPodil, QStringLiteral("1/3"));
  EXPECT_DOUBLE_EQ(w.CenaPolozky(), 233.33);
}

// The grid refuses a site class outside 1 to 9 in the forest land window.
TEST_F(StarePozemkyTest, TheForestLandAcceptsSiteClassesOneToNine) {
  TLesniPozemekB &w = Open<TLesniPozemekB>(kDecree393of1991);
  // The limits are taken from the column's own definition in the open window and passed to the
  // expression check below, so the test follows the window's settings and types nothing into the
  // grid.
  const TPrvek &p = w.Tabulka->Prvek(TLesniPozemekB::L::kSloupecBonita);
  // Both ends of the range are valid; 10 is reported as above the maximum and 0.5 as below the
  // minimum, each with its own result.
  const struct {
    const char *Text;
    TVysledekVyrazu Vysledek;
  } cases[] = {{"1", TVysledekVyrazu::Platny},
               {"9", TVysledekVyrazu::Platny},
               {"10", TVysledekVyrazu::NadMaximem},
               {"0.5", TVysledekVyrazu::PodMinimem}};
  for (const auto &c : cases) {
    double hodnota = 0;
    EXPECT_EQ(ZkontrolujVyraz(QString::fromUtf8(c.Text), p.OmezeniMin, p.OmezeniMax, p.Zaokr, hodnota), c.Vysledek)
        << c.Text;
  }
  EXPECT_EQ(w.cbTyp->count(), 2);
  // The order matters as well as the wording: "listnaté" is at index 1, the number the pricing
  // test below stores beside that text.
  EXPECT_EQ(w.cbTyp->itemText(0), QStringLiteral("jehličnaté"));
  EXPECT_EQ(w.cbTyp->itemText(1), QStringLiteral("listnaté"));
  UlozObrazek(w, QStringLiteral("lesni_pozemek_b_393_1991.png"));
  UlozObrazek(Open<TLesniPozemekB>(kDecree110of1992), QStringLiteral("lesni_pozemek_b_110_1992.png"));
}

// Deciduous class 3: 7.40 x 100 = 740.
TEST_F(StarePozemkyTest, TheForestLandWindowPricesWhatItStores) {
  TLesniPozemekB &w = Open<TLesniPozemekB>(kDecree393of1991);
  TStringGridV &g = *w.Tabulka->sgTabulka;
  g.SetCells(0, 1, QStringLiteral("4"));
  Bunka(g, TLesniPozemekB::L::kSloupecPorost, 1, QStringLiteral("listnaté"), 1);
  Bunka(g, TLesniPozemekB::L::kSloupecBonita, 1, QStringLiteral("3"), 3);
  Bunka(g, TLesniPozemekB::L::kSloupecVymera, 1, QStringLiteral("100"), 100);
  // No rate is entered anywhere in the row. The 7.40 has to be found from the stand type and the
  // site class, so a wrong index or class would change the price.
  EXPECT_DOUBLE_EQ(w.CenaPolozky(), 740);
}
