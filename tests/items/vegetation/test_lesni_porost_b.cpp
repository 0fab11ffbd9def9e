// The oldest decrees' forest stand window: a new row's defaults, the limits
// of the site class, stocking and adjustment, and the kinds of stand.

#include "items/vegetation/uLesniPorost.h"

#include "decree/uIdPredpisu.h"
#include "items/framework/uTabulkaModel.h"
#include "tests/items/vegetation/VegetationWindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

using L = TLesniPorostBRozvrzeni;

// Checks a freshly opened window's first row and the limits its grid columns carry. The first test
// reads the cells straight after Open, with no row chosen and nothing typed. The second leaves the
// grid alone: it takes the limits and rounding from each column's TPrvek and hands them with a
// text to ZkontrolujVyraz.
class LesniPorostBTest : public VegetationWindowTest {
protected:
  LesniPorostBTest() : VegetationWindowTest(QStringLiteral("PorostB.va")) {}
};

} // namespace

TEST_F(LesniPorostBTest, ANewStandRowStartsWithTheDefaults) {
  TLesniPorost &w = Open<TLesniPorost>(kDecree393of1991);
  const TStringGridV &g = Grid(w.Tabulka);
  EXPECT_EQ(g.Cells(L::kSloupecStari, 1), QStringLiteral("5"));
  EXPECT_EQ(g.Cells(L::kSloupecBonita, 1), QStringLiteral("1"));
  EXPECT_EQ(g.Cells(L::kSloupecZakmeneni, 1), QStringLiteral("1,00"));
  EXPECT_EQ(g.Cells(L::kSloupecUprava, 1), QStringLiteral("0"));
  EXPECT_EQ(w.cbDruh->itemText(0), QStringLiteral("jehličnatý"));
  EXPECT_EQ(w.cbDruh->itemText(1), QStringLiteral("listnatý"));
  Picture(w, QStringLiteral("lesni_porost_393_1991.png"));
  // Opening another window may reallocate Windows, but that moves only the owning pointers, so
  // references to earlier windows stay valid.
  Picture(Open<TLesniPorost>(kDecree40of1991), QStringLiteral("lesni_porost_40_1991.png"));
}

TEST_F(LesniPorostBTest, TheGridRefusesValuesOutsideTheirLimits) {
  TLesniPorost &w = Open<TLesniPorost>(kDecree393of1991);
  const struct {
    int Col;
    const char *Text;
    TVysledekVyrazu Vysledek;
  } cases[] = {
      {L::kSloupecBonita, "9", TVysledekVyrazu::Platny},    {L::kSloupecBonita, "10", TVysledekVyrazu::NadMaximem},
      {L::kSloupecUprava, "-50", TVysledekVyrazu::Platny},  {L::kSloupecUprava, "-60", TVysledekVyrazu::PodMinimem},
      {L::kSloupecUprava, "10", TVysledekVyrazu::Platny},   {L::kSloupecUprava, "15", TVysledekVyrazu::NadMaximem},
      {L::kSloupecZakmeneni, "2", TVysledekVyrazu::Platny}, {L::kSloupecZakmeneni, "2.1", TVysledekVyrazu::NadMaximem},
  };
  for (const auto &c : cases) {
    const TPrvek &p = w.Tabulka->Prvek(c.Col);
    double hodnota = 0;
    // Limits are inclusive: an adjustment of -50 or 10 passes, -60 is PodMinimem and 15
    // NadMaximem. Only the verdict is compared, not the number put in hodnota.
    EXPECT_EQ(ZkontrolujVyraz(QString::fromUtf8(c.Text), p.OmezeniMin, p.OmezeniMax, p.Zaokr, hodnota), c.Vysledek)
        << c.Col << " " << c.Text;
  }
}
