#pragma once
// The market item windows, one line per window class; the program registers
// them once at start-up (app/unInstalace.h).

void RegisterMarketItemWindows();
