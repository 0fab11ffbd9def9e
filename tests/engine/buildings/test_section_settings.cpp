// The building writers price an item under the settings of the section they
// are given, not under the loaded section's: priced with another section
// loaded, an item gets the price and the report text it gets with its own
// section loaded, and the loaded section is left as it was.

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBodoveStavby.h"
#include "engine/buildings/uBudova.h"
#include "engine/buildings/uMaleStavby.h"
#include "engine/buildings/uRodinnyDum.h"
#include "engine/buildings/uStudna.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/engine/buildings/PointBuildingItems.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TWriter = double (*)(int, const TDataOddilu &);

class SectionSettingsTest : public BuildingReportTest {
protected:
  SectionSettingsTest() : BuildingReportTest(QStringLiteral("oddil")) {}
  void SetUp() override {
    BuildingReportTest::SetUp();
    // The K5 that the items' 1.1 matches.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.1; });
  }

  // The loaded section's settings under another decree.
  static TDataOddilu Under(int Decree) {
    TDataOddilu s = CurrentSection();
    s.Vyhlaska = Decree;
    return s;
  }

  struct TRun {
    double Price = 0;
    QByteArray Text;
  };
  // The item at Position priced by Writer under Given while Loaded is the
  // loaded section, written as the first item of a report.
  TRun Run(TWriter Writer, int Position, const TDataOddilu &Loaded, const TDataOddilu &Given) {
    SetCurrentSection(Loaded);
    ResetItemHeadingState();
    Taken();
    TRun run;
    run.Price = Writer(Position, Given);
    run.Text = Taken();
    EXPECT_EQ(CurrentSection(), Loaded);
    return run;
  }
};

TEST_F(SectionSettingsTest, TheWriterPricesUnderTheSectionGivenNotTheLoadedOne) {
  const auto house = [this] {
    return Item(kFamilyHouseKind, QStringLiteral("Dům"), [](TTableBuilder &t) { FillFamilyHouse(t, {}); });
  };
  const auto building = [this] { return CostBuilding(kBuildingKind, {}, QStringLiteral("Budova")); };
  const auto garage = [this] {
    return Item(kGarageKind, QStringLiteral("Garáž"), [](TTableBuilder &t) { FillSmallBuilding(t, {}); });
  };
  const auto well = [this] {
    return Item(kWellKind, QStringLiteral("Studna"), [](TTableBuilder &t) {
      FillWell(t, {0, 4, 0, 0, 0, true, 1.1, 1.5, 0.9});
    });
  };
  const auto pointHouse = [this] {
    return Item(kOldApartmentHouseKind, QStringLiteral("Dům"), [](TTableBuilder &t) {
      FillCommon(t, {.Floors = {{"Přízemí", 1, 0, "100", 100, 1}}, .Choices = {{1, {{"9.1A", 1}}}}});
      t.Number(kAreaIdent, {QStringLiteral("150"), 150});
      t.Number(kHouseEnclosedSpaceIdent, {QStringLiteral("600"), 600});
    });
  };
  const struct {
    const char *Name;
    TWriter Writer;
    std::function<int()> Make;
    int Given;  // the decree of the item's section
    int Loaded; // the decree of the loaded section
    double Price;
  } cases[] = {
      // The worked prices of the building's own test.
      {"building 295/1995 under 540/2002", PriceBuildingByDecree, building, kDecree295of1995, kDecree540of2002, 536250},
      {"building 540/2002 under 295/1995", PriceBuildingByDecree, building, kDecree540of2002, kDecree295of1995, 858000},
      {"building 178/1994 under 617/2006", PriceBuildingByDecree, building, kDecree178of1994, kDecree617of2006,
       607748.25},
      {"family house 295/1995 under 3/2008", PriceFamilyHouseByDecree, house, kDecree295of1995, kDecree3of2008, 314875},
      {"family house 3/2008 under 540/2002", PriceFamilyHouseByDecree, house, kDecree3of2008, kDecree540of2002, -1},
      {"garage 173/2000 under 617/2006", PriceGarageByDecree, garage, kDecree173of2000, kDecree617of2006, -1},
      {"well 3/2008 under 295/1995", PriceWellByDecree, well, kDecree3of2008, kDecree295of1995, 11583},
      {"points 182/1988 under 316/1990", PriceApartmentHouseByPoints, pointHouse, kDecree182of1988, kDecree316of1990,
       -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const int item = c.Make();
    const TDataOddilu given = Under(c.Given);
    const TDataOddilu loaded = Under(c.Loaded);
    const TRun own = Run(c.Writer, item, given, given);
    const TRun other = Run(c.Writer, item, loaded, loaded);
    const TRun mixed = Run(c.Writer, item, loaded, given);
    if (c.Price >= 0) {
      EXPECT_NEAR(own.Price, c.Price, 1e-6);
    }
    EXPECT_DOUBLE_EQ(mixed.Price, own.Price);
    EXPECT_EQ(mixed.Text, own.Text);
    // The two decrees write the item differently, so the case tells them apart.
    EXPECT_NE(other.Text, own.Text);
  }
}

} // namespace
