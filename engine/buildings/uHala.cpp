#include "engine/buildings/uHala.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uBudova.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"

namespace {

constexpr double kMinimumEnclosedSpace = 400;
constexpr int kHallMinimumSpaceAnnex = 2;
// The halls' base prices have an annex of their own beside the buildings'.
constexpr int kHallBasePriceAnnex = 4;

// A hall below the minimum enclosed space of the annex is priced all the
// same; the user is only told.
void CheckHallEnclosedSpace(int Position, double Space, const TDataOddilu &Section) {
  if (Space < kMinimumEnclosedSpace)
    WarnAboutItem(QStringLiteral("není splněna podmínka minimální velikosti obestavěného prostoru (viz ") +
                      GetAnnexNumber(Section, kHallMinimumSpaceAnnex) + QStringLiteral(") !"),
                  tzVarovani, Position);
}

} // namespace

TBuildingRules HallRules(bool HeightWithMinimum) {
  TBuildingRules rules;
  rules.Word = QStringLiteral("haly");
  rules.BaseAnnexRef = kHallBasePriceAnnex;
  rules.CzCcCode = GetCzCcCodeForDecreeHall;
  rules.SkpCode = GetSkpCodeForDecreeHall;
  rules.Floors.K2Ending = QStringLiteral("\tkoef. přepočtu ZC podle prům. ZP podlaží");
  if (HeightWithMinimum) {
    rules.Floors.HeightConstant = 2.8;
    rules.Floors.K3Minimum = 0.6;
    rules.Floors.K3Ending = QStringLiteral("\tkoef. přepočtu ZC podle prům. výšky podlaží");
  } else {
    rules.Floors.HeightConstant = 2.5;
    rules.Floors.K3Ending = QStringLiteral("\tkoef. přepočtu ZC podle průměrné výšky podlaží");
  }
  rules.CheckEnclosedSpace = CheckHallEnclosedSpace;
  return rules;
}

double PriceHallByDecree(int Position, const TDataOddilu &Section) {
  return PriceBuildingWithRules(Position, HallRules(IsDecreeLaterThan(Section, kDecree178of1994)), Section);
}
