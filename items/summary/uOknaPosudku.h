#pragma once
// The item windows of the report itself rather than of one valuation
// family: its text parts and its summary items. One line per window class;
// the program registers them once at start-up (app/unInstalace.h).

// The introduction, the closing clause and the other text parts.
void RegisterTextPartWindows();
// The group, the title-deed record and the general item.
void RegisterSummaryItemWindows();
