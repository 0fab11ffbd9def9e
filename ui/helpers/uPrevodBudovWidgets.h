#pragma once
// The services of the document upgrade that need rich text and the land
// valuation: installed into UpgradeServices (storage/document/uPrevodBudov.h)
// and SluzbyPrevoduPozemku (uPrevodPozemku.h) at start-up.

// Installs them; the upgrade runs without them until this is called.
void InstallUpgradeServices();
