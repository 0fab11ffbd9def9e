#pragma once
// The services the upgrade of old land items calls from the layers above
// the document storage: the building-land price rules, the paragraph lists
// and the join of two descriptions. The program installs them at start-up.

void InstallLandUpgradeServices();
