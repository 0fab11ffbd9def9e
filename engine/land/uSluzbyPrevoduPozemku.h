#pragma once
// The services the upgrade of old land items calls from the layers above
// the document storage: the building-land price rules and the paragraph
// lists. The program installs them at start-up.

void InstallLandUpgradeServices();
