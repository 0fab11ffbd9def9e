#include "app/unInstalace.h"

#include "app/uMapaFotografie.h"
#include "app/uPanelPolohy.h"
#include "app/uVyrobce.h"
#include "convert/vacrt.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/buildings/uBudovy.h"
#include "engine/land/uPozemky.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/market/uTrzniVynosy.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/vegetation/uVegetace.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/buildings/uOknaBudov.h"
#include "items/frames/fmOknoUpravy.h"
#include "items/land/fmDialogZC.h"
#include "items/land/fmZCStavebniho.h"
#include "items/land/uOknaPozemku.h"
#include "items/market/uOknaTrhu.h"
#include "items/summary/uOknaPosudku.h"
#include "items/vegetation/uOknaVegetace.h"
#include "storage/document/uSlouceni.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unAktualniOddil.h"
#include "ui/helpers/uObceALokalityWidgets.h"
#include "ui/helpers/uPrevodBudovWidgets.h"

void InstallValmira() {
  // The share re-application of the building windows computes K4 through it.
  InstallBuildingComputations();
  // The upgrade of older documents joins and converts their rich texts.
  InstallUpgradeServices();
  // Notes of band tables cite annexes by the numbers of the legal references.
  AnnexNumberLookup = [](int RefId) { return GetAnnexNumber(CurrentSection(), RefId); };
  RegisterSummaryItemWriters();
  RegisterBuildingItemWriters();
  RegisterLandItemWriters();
  RegisterMarketIncomeWriters();
  RegisterMarketComparisonWriters();
  RegisterVegetationItemWriters();
  RegisterPlantingWriters();
  InstallDecreeDataWarning();
  RegisterTextPartWindows();
  RegisterSummaryItemWindows();
  RegisterBuildingWindows();
  RegisterLandItemWindows();
  RegisterMarketIncomeWindows();
  RegisterMarketItemWindows();
  RegisterVegetationItemWindows();
  RegisterPlantingWindows();
  InstallPopulationDialog();
  // Annex tables, computed values and texts are shown and picked in it.
  InstallAdjustmentWindow();
  // The guideline windows preselect region and location from the municipality.
  InstallLocationMatcher();
  // A merged document of the record-based versions arrives converted.
  PrevodStarehoPosudku = [](const QString &Soubor, const QString &Cil) {
    const QByteArray zdroj = ToCp1250(Soubor);
    const QByteArray cil = ToCp1250(Cil);
    Konverze(zdroj.constData(), cil.constData());
  };
  // The descriptions put the map of the section's territory into a photo.
  InstalujMapuDoFotografii();
  // The building-land price dialog opens the municipality's public pages.
  TDialogZCStavebniho::OtevritPortaly() = [](const QString &Obec) { OtevriPortaly(Obec); };
  // The lists made from the state's code lists give no neighbours, and no population
  // without the statistical office's figures.
  TDialogZCStavebniho::DataZnakuZnama() = [] {
    using Z = TDialogZCStavebniho::TDataZnaku;
    if (CurrentSection().PocetObyvatel <= 0)
      return Z::Zadna;
    return KatastryCR().ZnameSousedy ? Z::Vsechna : Z::Obyvatel;
  };
}
