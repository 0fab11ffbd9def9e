/*
 * Checks the building registration by asking which item writers are still missing once it has run.
 * The registry is emptied, the summary and building writers are registered, and the names left
 * over are compared with two lists: names in the first must be gone, names in the second must
 * remain. Both lists hold registry names as text, so a renamed writer has to be renamed here too.
 */
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"

#include <gtest/gtest.h>

namespace {

// The cost-method kinds 1000 to 1014 in both regimes, the income methods and
// the building right.
constexpr const char *kBuildingWriters[] = {
    "PriceBuildingByDecree",
    "PriceHallByDecree",
    "PriceEngineeringStructureByDecree",
    "PriceFamilyHouseByDecree",
    "PriceCottageByDecree",
    "PriceOutbuildingByDecree",
    "PriceGarageByDecree",
    "PriceWellByDecree",
    "PriceOutdoorWorksByDecree",
    "PriceCemeteryStructureByDecree",
    "PriceCulturalMonumentByDecree",
    "PriceFlatByDecree",
    "PriceBuildingForRemovalByDecree",
    "PriceBuildingStateProperty",
    "PriceHallStateProperty",
    "PriceEngineeringStructureStateProperty",
    "PriceFamilyHouseStateProperty",
    "PriceCottageStateProperty",
    "PriceOutbuildingStateProperty",
    "PriceGarageStateProperty",
    "PriceWellStateProperty",
    "PriceOutdoorWorksStateProperty",
    "PriceCemeteryStructureStateProperty",
    "PriceFlatStateProperty",
    "PriceBuildingForRemovalStateProperty",
    "PriceOtherStructureByDecree",
    "PriceOtherStructureStateProperty",
    "PriceRentalHouseByDecree",
    "PriceRentalHouseStateProperty",
    "PriceBuildingByIncomeStateProperty",
    "PriceFlatByIncomeStateProperty",
    "PriceBuildingRightByDecree",
    "PriceGarageByComparisonCoefficient",
    "PriceFlatByComparisonCoefficient",
    "PriceCottageByComparisonCoefficient",
};

// Kinds whose writers come later: they still refuse to price.
constexpr const char *kLaterWriters[] = {
    "PriceBuildingPlotByDecree",
};

} // namespace

TEST(BuildingWriters, TheCostMethodKindsAreRegisteredAndNoOthers) {
  // Writers registered by an earlier test in the same program would otherwise hide one that this
  // registration leaves out.
  ClearItemWriters();
  RegisterSummaryItemWriters();
  RegisterBuildingItemWriters();
  RegisterBuildingItemWriters(); // the application and every test program may do it again
  const QStringList missing = MissingItemWriters();
  for (const char *w : kBuildingWriters)
    EXPECT_FALSE(missing.contains(QString::fromLatin1(w))) << w;
  // Once such a kind gets its writer this loop fails, and the name then belongs in
  // kBuildingWriters.
  for (const char *w : kLaterWriters)
    EXPECT_TRUE(missing.contains(QString::fromLatin1(w))) << w;
}
