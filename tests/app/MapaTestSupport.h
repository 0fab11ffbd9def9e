#pragma once
// The fixture country written into the program folder for the map tests,
// and the count of pixels of a colour in a drawn map.

#include "app/uPanelPolohy.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

class TMapaFixture : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixtureLocationFiles();
    ZapomenKatastryCR();
  }
  void TearDown() override {
    RemoveDataFiles();
    ZapomenKatastryCR();
  }
  TDocumentState Document;
  TScriptedUserInterface User;
};

inline int Pixely(const QImage &Obraz, QColor Barva) {
  int n = 0;
  for (int y = 0; y < Obraz.height(); ++y)
    for (int x = 0; x < Obraz.width(); ++x)
      if (Obraz.pixelColor(x, y) == Barva)
        ++n;
  return n;
}
