/*
 * Ties the three market income kinds to the functions that write them; registration has to precede
 * the dispatch of such an item.
 */
#include "engine/market/uTrzniVynosy.h"

#include "engine/market/uEkonomickeNajemne.h"
#include "engine/market/uVynosovaHodnota.h"
#include "engine/report/uRozcestnik.h"

void RegisterMarketIncomeWriters() {
  RegisterItemWriter(TItemWriter::MarketYieldValue, MarketYieldValue);
  RegisterItemWriter(TItemWriter::MarketYieldValueForLease, MarketYieldValueForLease);
  RegisterItemWriter(TItemWriter::MarketEconomicRent, MarketEconomicRent);
}
