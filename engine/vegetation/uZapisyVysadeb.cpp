/*
 * Ties nine TItemWriter values to the free functions that price plantings, so the dispatch can
 * reach them by value; nothing is priced here.
 */
#include "engine/vegetation/uZapisyVysadeb.h"

#include "engine/report/uRozcestnik.h"
#include "engine/vegetation/uChmelovaReva.h"
#include "engine/vegetation/uOkrasne.h"
#include "engine/vegetation/uOvocneDreviny.h"
#include "engine/vegetation/uPorostZjednodusene.h"
#include "engine/vegetation/uVinnaReva.h"

// Each value is paired with the function of the same name. The two vine writers share one
// signature, so the compiler accepts a swapped pair and items would be priced by the other method.
void RegisterPlantingWriters() {
  RegisterItemWriter(TItemWriter::PriceFruitTreesByDecree, PriceFruitTreesByDecree);
  RegisterItemWriter(TItemWriter::PriceFruitTreesStateProperty, PriceFruitTreesStateProperty);
  RegisterItemWriter(TItemWriter::PriceVineByDecree, PriceVineByDecree);
  RegisterItemWriter(TItemWriter::PriceVineStateProperty, PriceVineStateProperty);
  RegisterItemWriter(TItemWriter::PriceHopsByDecree, PriceHopsByDecree);
  RegisterItemWriter(TItemWriter::PriceHopsStateProperty, PriceHopsStateProperty);
  RegisterItemWriter(TItemWriter::PricePlantsSimplified, PricePlantsSimplified);
  RegisterItemWriter(TItemWriter::PriceOrnamentalPlantsByDecree, PriceOrnamentalPlantsByDecree);
  RegisterItemWriter(TItemWriter::PriceOrnamentalPlantsStateProperty, PriceOrnamentalPlantsStateProperty);
}
