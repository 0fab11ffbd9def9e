/*
 * Prices buildings and halls by taking the rule set of the ordinary writer, replacing the parts
 * that a fixed procedure decides, and handing it to the shared pricing routine. Engineering
 * structures have no rule set here and only pass a flag.
 */
#include "engine/buildings/uZasadyBudovy.h"

#include "engine/buildings/uBudova.h"
#include "engine/buildings/uHala.h"
#include "engine/buildings/uInzenyrskaStavba.h"

namespace {

// The one procedure in place of the decree periods; the basic prices and
// K1 come from the annexes of that procedure.
TBuildingRules StatePropertyRules(TBuildingRules Rules, const char *BaseAnnex) {
  // Rules is a copy, so the caller's set stays as it was; whatever is not assigned here is kept.
  Rules.StateProperty = true;
  Rules.BaseAnnex = QString::fromLatin1(BaseAnnex);
  Rules.ConstructionAnnex = QStringLiteral("4");
  Rules.ClosingSteps = StatePropertyClosingSteps;
  return Rules;
}

} // namespace

double PriceBuildingStateProperty(int Position, const TDataOddilu &Section) {
  TBuildingRules rules = BuildingRules(2.1, true);
  rules.FixedLegalPrefix = QStringLiteral("Čl.\u00a0");
  return PriceBuildingWithRules(Position, StatePropertyRules(rules, "2"), Section);
}

double PriceHallStateProperty(int Position, const TDataOddilu &Section) {
  TBuildingRules rules = StatePropertyRules(HallRules(true), "3");
  // Set after the common changes and for the hall only.
  rules.ZcuEquals = QStringLiteral(" = ");
  return PriceBuildingWithRules(Position, rules, Section);
}

double PriceEngineeringStructureStateProperty(int Position, const TDataOddilu &Section) {
  return PriceEngineeringStructure(Position, true, Section);
}
