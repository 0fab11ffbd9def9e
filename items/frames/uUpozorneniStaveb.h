#pragma once
// The information messages of the foundations and radon switches of the
// building windows; nothing is shown while an item window is being loaded.

// Only from decree 617/2006 on.
void WarnMissingFoundationsSetting();
void WarnRadonReductionRule();
