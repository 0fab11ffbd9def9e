#pragma once
// The item windows of the market family, one line per window class; the
// program registers them once at start-up (app/unInstalace.h).

// The market comparison and usual-price windows.
void RegisterMarketItemWindows();
// The income windows: yield values, economic rent, the rental house, the
// income method of state property and the building right.
void RegisterMarketIncomeWindows();
