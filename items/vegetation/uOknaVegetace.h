#pragma once
// The item windows of forest stands and vegetation.

// Registers the family's windows; InstallValmira() calls it once.
void RegisterVegetationItemWindows();
