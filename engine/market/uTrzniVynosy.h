#pragma once
// Registers the writers of the market income kinds with the dispatch.
void RegisterMarketIncomeWriters();
