#pragma once
// The fixture of the stand windows: a working file, the windows opened,
// shown, under a decree and document type, the cells of their grids set as
// the grid's editors set them, and pictures kept in the folder
// VALMIRA_PICTURES names (nowhere when it is not set).

#include "items/framework/uTabulka.h"
#include "items/vegetation/uOknaVegetace.h"
#include "items/vegetation/uRadkyDrevin.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class VegetationWindowTest : public ::testing::Test {
protected:
  explicit VegetationWindowTest(const QString &FileName) : dm(FileName), doc(dm.IOEngine, FileName) {}
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    RegisterVegetationItemWindows();
  }
  void TearDown() override { Windows.clear(); }

  template <class W> W &Open(int Decree, int Type = dpUredni) {
    Document.Decree(Decree);
    Document.DocumentType(Type);
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    window->show();
    W &w = *window;
    Windows.push_back(std::move(window));
    return w;
  }
  static TStringGridV &Grid(TTabulka *T) { return *T->sgTabulka; }
  static void ToRow(TTabulka *T, int R) {
    Grid(T).SetRow(R);
    T->PresunPrvky(R);
  }
  static void ChooseGroup(TRadkyDrevin &D, int Group) {
    SetComboIndexSilently(*D.cbSkupina, Group);
    D.cbSkupinaChanged(true);
  }
  static void ChooseSpecies(TRadkyDrevin &D, int Species) {
    SetComboIndexSilently(*D.cbDrevina, Species);
    D.cbDrevinaChanged(true);
  }
  static void Set(TTabulka *T, int Col, int Row, double V) {
    Grid(T).SetCells(Col, Row, QString::number(V));
    Grid(T).SetValues(Col, Row, V);
  }
  static void Picture(QWidget &W, const QString &Name) {
    QApplication::processEvents();
    const QImage image = W.grab().toImage();
    EXPECT_GT(image.width(), 500);
    const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(Name)));
    }
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm;
  TDocumentBuilder doc;
  std::vector<std::unique_ptr<QWidget>> Windows;
};
