#include "engine/buildings/uZasadyBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uHala.h"
#include "engine/buildings/uInzenyrskaStavba.h"

namespace {

// The one procedure in place of the decree periods; the basic prices and
// K1 come from the annexes of that procedure.
TBuildingRules StatePropertyRules(TBuildingRules Rules, const char *BaseAnnex) {
  Rules.StateProperty = true;
  Rules.BaseAnnex = QString::fromLatin1(BaseAnnex);
  Rules.ConstructionAnnex = QStringLiteral("4");
  Rules.ClosingSteps = StatePropertyClosingSteps;
  return Rules;
}

} // namespace

double PriceBuildingStateProperty(int Position) {
  TBuildingRules rules = BuildingRules(2.1, true);
  rules.FixedLegalPrefix = QStringLiteral("Čl.\u00a0");
  return PriceBuildingWithRules(Position, StatePropertyRules(rules, "2"));
}

double PriceHallStateProperty(int Position) {
  TBuildingRules rules = StatePropertyRules(HallRules(true), "3");
  rules.ZcuEquals = QStringLiteral(" = ");
  return PriceBuildingWithRules(Position, rules);
}

double PriceEngineeringStructureStateProperty(int Position) { return PriceEngineeringStructure(Position, true); }
