#pragma once
// The fixture of the planting windows: a working file, the windows
// registered and opened, shown, under a decree, and the grid of a window
// filled as the user types it.

#include "items/framework/uTabulka.h"
#include "items/vegetation/uOknaVegetace.h"
#include "items/vegetation/uOknoDruhu.h"
#include "items/vegetation/uOknoVysadby.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class PlantingWindowTest : public ::testing::Test {
protected:
  explicit PlantingWindowTest(const QString &FileName) : dm(FileName), doc(dm.IOEngine, FileName) {}
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    RegisterPlantingWindows();
  }
  void TearDown() override {
    Windows.clear();
    for (const char *name : {"TOvocne", "TVinna", "TChmelova", "TOkrasne", "TOvocneZjed"})
      UnregisterItemWindow(QString::fromLatin1(name));
    Document.DocumentType(dpUredni);
  }
  // A new window of class W under Decree and document Type, shown.
  template <class W> W &Open(int Decree, int Type = dpUredni) {
    Document.DocumentType(Type);
    Document.Decree(Decree);
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    window->show();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }
  static TStringGridV &Grid(TOknoVysadby &W) { return *W.Tabulka->sgTabulka; }
  // The editors placed on row R, as when the user enters it.
  static void NaRadek(TOknoVysadby &W, int R) {
    Grid(W).SetRow(R);
    W.Tabulka->PresunPrvky(R);
  }
  static void Cislo(TOknoVysadby &W, int Sloupec, int R, double Hodnota) {
    Grid(W).SetCells(Sloupec, R, QString::number(Hodnota));
    Grid(W).SetValues(Sloupec, R, Hodnota);
  }
  // The user's choices of planting, kind and form in row R; -1 leaves a
  // combo as it is.
  static void Zvol(TOknoDruhu &W, int R, int Vysadba, int Druh, int Tvar) {
    NaRadek(W, R);
    if (Vysadba >= 0) {
      SetComboIndexSilently(*W.cbVysadba, Vysadba);
      W.cbVysadbaChange();
    }
    if (Druh >= 0) {
      SetComboIndexSilently(*W.cbDruh, Druh);
      W.cbDruhChange();
    }
    if (Tvar >= 0) {
      SetComboIndexSilently(*W.cbTvar, Tvar);
      W.cbTvarChange();
    }
  }
  // Stores Okno, reopens it in a fresh window and compares the name and the
  // first Radku rows; returns the fresh window.
  template <class W> W *ReopensAlike(W &Okno, int Sloupcu, int Radku) {
    EXPECT_TRUE(StoreItemWindow(Okno, true));
    W &second = Open<W>(CurrentSection().Vyhlaska, CurrentSection().Metodika);
    EXPECT_TRUE(LoadItemWindow(&second, Okno.PoziceVSouboru(), false));
    EXPECT_EQ(second.edNazev->text(), Okno.edNazev->text());
    for (int r = 1; r <= Radku; ++r)
      for (int c = 0; c < Sloupcu; ++c) {
        EXPECT_EQ(Grid(second).Cells(c, r), Grid(Okno).Cells(c, r)) << c << "," << r;
        EXPECT_DOUBLE_EQ(Grid(second).Values(c, r), Grid(Okno).Values(c, r)) << c << "," << r;
      }
    return &second;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm;
  TDocumentBuilder doc;
  std::vector<std::unique_ptr<QWidget>> Windows;
};
