/*
 * Ties eight forest-stand and vegetation item kinds to the functions that price them. Each call
 * hands the report dispatch a TItemWriter key and the writer to run for it, and nothing is priced
 * here. The functions come from the four stand headers included below, so a further writer needs
 * its header and its own call.
 */
#include "engine/vegetation/uVegetace.h"

#include "engine/report/uRozcestnik.h"
#include "engine/vegetation/uLesniPorost.h"
#include "engine/vegetation/uNelesniPorost.h"
#include "engine/vegetation/uStaryPorost.h"
#include "engine/vegetation/uZjednodusenyPorost.h"

void RegisterVegetationItemWriters() {
  RegisterItemWriter(TItemWriter::PriceForestStandByOldDecree, PriceForestStandByOldDecree);
  RegisterItemWriter(TItemWriter::PriceForestStandByDecree, PriceForestStandByDecree);
  RegisterItemWriter(TItemWriter::PriceForestStandStateProperty, PriceForestStandStateProperty);
  RegisterItemWriter(TItemWriter::PriceForestStandOnNonForestLandByDecree, PriceForestStandOnNonForestLandByDecree);
  RegisterItemWriter(TItemWriter::PriceForestStandOnNonForestLandStateProperty,
                     PriceForestStandOnNonForestLandStateProperty);
  RegisterItemWriter(TItemWriter::PriceNonForestStandByDecree, PriceNonForestStandByDecree);
  RegisterItemWriter(TItemWriter::PriceForestStandSimplified, PriceForestStandSimplified);
  RegisterItemWriter(TItemWriter::PriceForestStandSimplifiedByTable, PriceForestStandSimplifiedByTable);
}
