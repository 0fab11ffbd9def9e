#include "app/unInstalace.h"

#include "decree/uSluzbyOceneni.h"
#include "engine/buildings/uBudovy.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/buildings/uOknaBudov.h"
#include "items/frames/fmOknoUpravy.h"
#include "items/land/fmDialogZC.h"
#include "items/land/uOknaPozemku.h"
#include "items/summary/uOknaPosudku.h"
#include "items/vegetation/uOknaVysadeb.h"
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/uPrevodBudovWidgets.h"

void InstallValmira() {
  // The share re-application of the building windows computes K4 through it.
  InstallBuildingComputations();
  // The upgrade of older documents joins and converts their rich texts.
  InstallUpgradeServices();
  // Notes of band tables cite annexes by the numbers of the legal references.
  AnnexNumberLookup = GetAnnexNumber;
  RegisterSummaryItemWriters();
  RegisterBuildingItemWriters();
  RegisterLandItemWriters();
  RegisterPlantingWriters();
  InstallDecreeDataWarning();
  RegisterTextPartWindows();
  RegisterSummaryItemWindows();
  RegisterBuildingWindows();
  RegisterLandItemWindows();
  RegisterPlantingWindows();
  InstallPopulationDialog();
  // Annex tables, computed values and texts are shown and picked in it.
  InstallAdjustmentWindow();
  // The guideline windows preselect region and location from the municipality.
  InstallLocationMatcher();
}
