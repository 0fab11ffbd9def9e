// The guideline value's building window: the location when the section's
// municipality cannot be matched, the bands rebuilt only for another kind,
// a table stored without its bands' kind, and a plot reference whose item
// is gone.

#include "items/land/uOknaPozemku.h"
#include "items/land/uStavbaSH.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSmerneHodnoty.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TStavbaSHRozvrzeni;
using U = TUrbanizovanyRozvrzeni;

class StavbaSHTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpSmernaHodnota);
    Document.Decree(kDecree441of2013);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Nikde");
      s.PocetObyvatel = 0;
    });
    RegisterLandItemWindows();
  }
  TStavbaSH &Create() {
    auto window = std::make_unique<TStavbaSH>();
    window->AfterConstruction();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  // A building's table as the window stores it, with the plot taken from
  // the item of table id Reference.
  int Table(bool WithBandKind, int Reference = -1) {
    TTableBuilder t = doc.Table(kGuidelineBuildingKind);
    t.Text(kItemNameIdent, QStringLiteral("1. Dům"));
    t.Text(L::Druh.Ident, QStringLiteral("rodinný dům, rekreační chalupa, rekreační domek")).Int(L::Druh.Ident, 0);
    t.Bool(L::SamostatnaVec.Ident, true);
    t.Text(L::PolohaA.Ident, QStringLiteral("Praha")).Int(L::PolohaA.Ident, 0);
    t.Number(L::Stari.Ident, {QStringLiteral("10"), 10});
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    if (WithBandKind)
      t.Int(L::Parametry.Ident, 0, -1, -1);
    t.Int(L::Parametry.Ident, 1, 0, -1).Int(L::Parametry.Ident, 2, 1, -1);
    t.Text(L::Parametry.Ident, QStringLiteral("II"), 0, 0).Int(L::Parametry.Ident, 1, 0, 0);
    t.Number(L::ZCCenovaMapa.Ident, {QStringLiteral("0"), 0});
    t.Number(U::VymeraCelku.Ident, {QStringLiteral("0"), 0});
    t.Bool(U::Nezastaveny.Ident, false);
    t.Bool(L::PouzitOdkazy.Ident, Reference != -1);
    t.Int(L::FunkcniCelek.Ident, 2, 0, -1).Text(L::FunkcniCelek.Ident, QStringLiteral("2. Byt"), 0, 1);
    t.Int(L::FunkcniCelek.Ident, Reference, 0, 1);
    return t.Write();
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("STAVBA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("STAVBA.va")};
  std::vector<std::unique_ptr<TStavbaSH>> Windows;
};

// Nothing recommended: "Praha" with the districts, no question on a change,
// and the window says the location was not chosen for the user.
TEST_F(StavbaSHTest, AnUnmatchedMunicipalityStartsAtPrahaAndSaysSo) {
  TStavbaSH &w = Create();
  EXPECT_EQ(w.cbPolohaA->currentText(), QStringLiteral("Praha"));
  EXPECT_GT(w.cbPolohaB->count(), 0);
  EXPECT_EQ(w.PolohaAItemIndex, -1);
  EXPECT_FALSE(w.laBezDoporuceni->isHidden());
  w.cbPolohaA->Puvodni = 0;
  w.cbPolohaA->setCurrentIndex(3);
  w.cbPolohaAChange(w.cbPolohaA);
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(w.cbPolohaA->currentIndex(), 3);
}

TEST_F(StavbaSHTest, TheBandsAreRebuiltOnlyForAnotherKind) {
  TStavbaSH &w = Create();
  EXPECT_EQ(w.TabulkaParametry->InitTableID, 0);
  w.cbDruh->setCurrentIndex(2);
  w.cbDruhChanged();
  EXPECT_EQ(w.TabulkaParametry->InitTableID, 2);
  TPolePorovnavaci garaz;
  BuildGuidelineBuildingTypeBands(2, garaz);
  ASSERT_EQ(w.TabulkaParametry->Vstupy.size(), garaz.TabPorovnavaci.size());
  ASSERT_FALSE(w.TabulkaParametry->Vstupy.empty());
  TComboBoxV *prvni = w.TabulkaParametry->Vstupy.front().ComboBox;
  SetComboIndexSilently(*prvni, 1);
  w.cbDruhChanged();
  EXPECT_EQ(w.TabulkaParametry->Vstupy.front().ComboBox, prvni) << "the same rows";
  EXPECT_EQ(prvni->currentIndex(), 1) << "the choice stays";
}

// The valuation reads a missing kind as the first one: so does the window,
// and it stores that kind.
TEST_F(StavbaSHTest, BandsStoredWithoutTheirKindAreThoseOfTheFirstKind) {
  const int position = Table(false);
  TStavbaSH &w = Create();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  TPolePorovnavaci dum;
  BuildGuidelineBuildingTypeBands(0, dum);
  ASSERT_EQ(w.TabulkaParametry->Vstupy.size(), dum.TabPorovnavaci.size());
  EXPECT_EQ(w.TabulkaParametry->Vstupy.front().ComboBox->currentIndex(), 1);
  ASSERT_TRUE(StoreItemWindow(w, true));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
  EXPECT_EQ(dm.IOEngine.ReadInteger(L::Parametry.Ident, -99, -1, -1), 0);
}

TEST_F(StavbaSHTest, APlotReferenceWhoseItemIsGoneIsWarnedAbout) {
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("již neexistuje"));
  const int position = Table(true, 4711);
  TStavbaSH &w = Create();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.cbFunkcniCelek->currentIndex(), -1);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown.front().Text, ApplyCzechNoBreakSpaces(QStringLiteral(
                                       "Položka, ze které se přebírají údaje o pozemku, již neexistuje !")));

  // Without a reference nothing is said.
  ui.Shown.clear();
  TStavbaSH &bez = Create();
  ASSERT_TRUE(LoadItemWindow(&bez, Table(true), false));
  EXPECT_TRUE(ui.Shown.isEmpty());
}

// A place whose unit value the program lacks is named as the valuation
// would name it; one it holds names nothing.
TEST_F(StavbaSHTest, APlaceWithoutItsUnitValueIsNamed) {
  TStavbaSH &w = Create();
  int with = 0, without = 0;
  for (int region = 0; region < w.cbPolohaA->count(); ++region) {
    w.cbPolohaA->setCurrentIndex(region);
    w.cbPolohaAChange(nullptr);
    for (int location = 0; location < w.cbPolohaB->count(); ++location) {
      w.cbPolohaB->setCurrentIndex(location);
      w.cbPolohaBChange(nullptr);
      QString missing;
      try {
        RequireGuidelineBuildingUnitValue(region, location, 0);
      } catch (const Exception &e) {
        missing = e.Message();
      }
      EXPECT_EQ(w.ChybejiciCena->Oznameni(), missing.isEmpty() ? QStringList() : QStringList{missing})
          << region << " " << location;
      ++(missing.isEmpty() ? with : without);
    }
  }
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
}

} // namespace
