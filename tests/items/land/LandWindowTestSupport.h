#pragma once
// The fixture of the land windows that price what they store: a working
// file, the land and summary writers, a project tree for the price entry
// points, and the windows opened, shown, under a decree.

#include "engine/land/uPozemky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/fmUpravy.h"
#include "items/land/uOknaPozemku.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A project tree without items: the price entry points only ask that one exists.
class TPrazdnyStromPozemku final : public IProjectTreeWindow {
public:
  void RebuildWithoutPrices(int) override {}
  QVector<TPolozkaStromu> Nodes() const override { return {}; }
};

class LandWindowTest : public ::testing::Test {
protected:
  explicit LandWindowTest(const QString &FileName) : dm(FileName), doc(dm.IOEngine, FileName) {}
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    RegisterLandItemWindows();
    ClearItemWriters();
    RegisterLandItemWriters();
    RegisterSummaryItemWriters();
    ProjectTreeWindow = &tree;
  }
  void TearDown() override {
    ProjectTreeWindow = nullptr;
    ClearItemWriters();
    Windows.clear();
  }

  // A new window of class W under Decree, shown; its section is the loaded one.
  template <class W> W &Open(int Decree) {
    Document.Decree(Decree);
    auto window = std::make_unique<W>();
    window->AfterConstruction();
    window->show();
    W &w = *window;
    Windows.push_back(std::move(window));
    LoadedSectionId = w.VCastiPosudku();
    return w;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm;
  TDocumentBuilder doc;
  TPrazdnyStromPozemku tree;
  std::vector<std::unique_ptr<QWidget>> Windows;
};

// The window as the screen shows it, kept under Name in the folder
// VALMIRA_PICTURES names (nowhere when it is not set).
inline void UlozObrazek(QWidget &W, const QString &Name) {
  QApplication::processEvents();
  const QImage image = W.grab().toImage();
  EXPECT_GT(image.width(), 400);
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(image.save(QDir(folder).filePath(Name)));
  }
}

// Clicks Button and leaves the adjustments dialog it opens; whether the
// dialog showed.
inline bool UpravyPoKliknuti(QAbstractButton &Button) {
  bool shown = false;
  QTimer::singleShot(0, [&] {
    shown = Upravy().isVisible();
    Upravy().reject();
  });
  Button.click();
  return shown;
}
