#pragma once
// The income windows of the market valuation, one line per window class; the
// program registers them once at start-up (app/unInstalace.h).

void RegisterMarketIncomeWindows();
