#pragma once
// What the tests of the building windows share: the project tree a window
// asks for its order number, and the Ki file of the uses it offers.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uKoefK4.h"
#include "items/buildings/uOknaBudov.h"
#include "items/framework/MyForm.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/buildings/StrankyTestSupport.h"
#include "tests/items/buildings/StromTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uPageControlV.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>

#include <functional>


// The Ki file of the decree in force with Ki 1.1, 1.2, ... for the
// classification codes of the first Pocet uses (Kod gives the code of a
// position; a second variant after "/" counts by its first).
inline void UlozKiUziti(const std::function<QString(int)> &Kod, int Pocet) {
  TDataFile ki;
  ki.String(QStringLiteral("Ki")).Int32(Pocet);
  for (int i = 0; i < Pocet; ++i)
    ki.String(Kod(i).section(QLatin1Char('/'), 0, 0)).Double(1.1 + i / 10.0);
  if (!KiDataFileName(CurrentSection()).isEmpty())
    ki.Save(KiDataFileName(CurrentSection()));
}

// A document under 441/2013 in the working file Soubor, the building
// windows registered and the Ki file that UlozKi writes.
class TOknaBudovTest : public ::testing::Test {
protected:
  explicit TOknaBudovTest(const QString &Soubor) : Data(Soubor), Doc(Data.IOEngine, Soubor) {}
  void SetUp() override {
    Dokument.Decree(kDecree441of2013);
    DocumentSaved = true;
    ItemWindowLoading = false;
    StromPolozek = &Strom;
    InstallBuildingComputations();
    RegisterBuildingWindows();
    UlozKi();
  }
  void TearDown() override { StromPolozek = nullptr; }
  virtual void UlozKi() = 0;

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data;
  TDocumentBuilder Doc;
  TStrom Strom;
};
