/*
 * Connects the price writers of the land items to the report dispatch. The writers named here are
 * registered directly under their item identifier, and the other land groups are then asked to
 * register their own through one function each. Nothing is priced here; the dispatch later calls a
 * writer with the item's position and the settings of its section.
 */
#include "engine/land/uPozemky.h"

#include "engine/land/uCenovaMapa.h"
#include "engine/land/uJinyPozemek.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/land/uNahrada.h"
#include "engine/land/uPozemekIndexem.h"
#include "engine/land/uRybnik.h"
#include "engine/land/uSkodaLesa.h"
#include "engine/land/uSmernaHodnotaPozemku.h"
#include "engine/land/uSmernaHodnotaStavby.h"
#include "engine/land/uStavPozemku.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/land/uVelkaNadrz.h"
#include "engine/land/uZemedelskyPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"

void RegisterLandItemWriters() {
  RegisterItemWriter(TItemWriter::PriceTemporaryLandUseCompensation, PriceTemporaryLandUseCompensation);
  // The static initialiser runs on the first call only, so calling this function again does not
  // add ResetLastPlot to the state resets a second time. The registrations around it do run again
  // on each call.
  static const bool resetAdded = [] {
    AddValuationStateReset(ResetLastPlot);
    return true;
  }();
  (void)resetAdded;
  RegisterItemWriter(TItemWriter::PriceBuildingPlotByPriceMap, PriceBuildingPlotByPriceMap);
  RegisterItemWriter(TItemWriter::PriceBuildingPlotByPriceMapStateProperty, PriceBuildingPlotByPriceMapStateProperty);
  // The writers have a second form with the plot bands given; the lambdas
  // choose the one the dispatch calls.
  RegisterItemWriter(TItemWriter::GuidelineValueUrbanisedPlot, [](int Position, const TDataOddilu &Section) {
    return GuidelineValueUrbanisedPlot(Position, Section);
  });
  RegisterItemWriter(TItemWriter::GuidelineValueBuilding, [](int Position, const TDataOddilu &Section) {
    return GuidelineValueBuilding(Position, Section);
  });
  RegisterItemWriter(TItemWriter::GuidelineValueUnit,
                     [](int Position, const TDataOddilu &Section) { return GuidelineValueUnit(Position, Section); });
  RegisterItemWriter(TItemWriter::PriceLandByPriceIndex, PriceLandByPriceIndex);
  RegisterAgriculturalLandWriters();
  RegisterForestAndUncultivatedLandWriters();
  RegisterBuildingPlotWriters();
  RegisterForestDamageWriters();
  RegisterOtherLandWriters();
  RegisterPondWriters();
  RegisterLargeReservoirWriters();
}
