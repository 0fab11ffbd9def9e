/*
 * Fills the shared table of function slots through which the upgrade of stored land items reaches
 * the price rules and paragraph lists; it must run before such an upgrade, and a repeated call
 * stores the same functions again.
 */
#include "engine/land/uSluzbyPrevoduPozemku.h"

#include "decree/uOdstavceDruhuPozemku.h"
#include "engine/land/uPozemkyPravidla.h"
#include "storage/document/uPrevodPozemku.h"

void InstallLandUpgradeServices() {
  TSluzbyPrevoduPozemku &s = SluzbyPrevoduPozemku;
  s.BuildingPlotBasePriceByPopulation = BuildingPlotBasePriceByPopulation;
  s.GetBuildingPlotAdjustmentRules = GetBuildingPlotAdjustmentRules;
  s.GetBuildingPlotVariantFields = GetBuildingPlotVariantFields;
  s.BasePriceLetterIndexCoefficient = BasePriceLetterIndexCoefficient;
  s.FillWaterAreaParagraphItems = FillWaterAreaParagraphItems;
  s.FillBuildingLandParagraphItems = FillBuildingLandParagraphItems;
  s.FillBuildingLandSubsectionItems = FillBuildingLandSubsectionItems;
}
