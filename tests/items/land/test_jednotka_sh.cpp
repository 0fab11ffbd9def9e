// The guideline value's unit window: the pages follow the kinds of space
// its rows hold, the fixed kind-of-space bands, band tables stored with
// another id or none, the unit values the program lacks, and a unit entered
// in the window priced by the writer.

#include "items/land/uJednotkaSH.h"
#include "items/land/uOknaPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/land/uPozemky.h"
#include "engine/land/uSmernaHodnotaStavby.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using J = TJednotkaSHRozvrzeni;
using U = TUrbanizovanyRozvrzeni;

class JednotkaSHTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpSmernaHodnota);
    Document.Decree(kDecree441of2013);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Nikde");
      s.PocetObyvatel = 0;
      s.PouzitUpravy = false;
    });
    RegisterLandItemWindows();
  }
  TJednotkaSH &Create() {
    auto window = std::make_unique<TJednotkaSH>();
    window->AfterConstruction();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  // Row r of the floor areas: kind of space and area, as the grid holds them.
  static void Row(TJednotkaSH &w, int r, int Kind, double Area) {
    TStringGridV *grid = w.PodlahovaPlocha->sgTabulka;
    grid->SetCells(J::kSloupecDruh, r, w.cbDruh->itemText(ComboIndexOfObject(*w.cbDruh, Kind)));
    grid->SetValues(J::kSloupecDruh, r, Kind);
    grid->SetCells(J::kSloupecVyraz, r, QString::number(Area));
    grid->SetValues(J::kSloupecVyraz, r, Area);
    grid->SetCells(J::kSloupecPlocha, r, FormatNumber(2, false, 2, Area));
    grid->SetValues(J::kSloupecPlocha, r, Area);
  }
  // Chooses every region and every location of it in turn, as the user does,
  // and runs Check after each.
  template <class F> static void KazdeMisto(TJednotkaSH &w, F Check) {
    for (int region = 0; region < w.cbPolohaA->count(); ++region) {
      w.cbPolohaA->setCurrentIndex(region);
      w.cbPolohaAChange(nullptr);
      for (int location = 0; location < w.cbPolohaB->count(); ++location) {
        w.cbPolohaB->setCurrentIndex(location);
        w.cbPolohaBChange(nullptr);
        Check(region, location);
      }
    }
  }
  bool Shown(TJednotkaSH &w, QWidget *Page) {
    TPageControlV *pc = w.PageControl1->indexOf(Page) >= 0 ? w.PageControl1 : w.pcParametry;
    return pc->isTabVisible(pc->indexOf(Page));
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("JEDNOTKA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("JEDNOTKA.va")};
  std::vector<std::unique_ptr<TJednotkaSH>> Windows;
};

TEST_F(JednotkaSHTest, ThePagesFollowTheKindsOfSpaceOfTheUsedRows) {
  struct TCase {
    const char *Name;
    std::vector<std::pair<int, double>> Rows;
    bool Index, Flat, Garage, Cellar, Plot;
  } const cases[] = {
      {"no used row", {}, false, false, false, false, false},
      {"flat", {{J::kByt, 50}}, true, true, false, false, false},
      {"plot alone", {{J::kPozemek, 10}}, false, false, false, false, true},
      {"garage", {{J::kGaraz, 18}}, true, false, true, false, false},
      {"box room", {{J::kKomora, 3}}, true, false, false, true, false},
      {"cellar and plot", {{J::kSklep, 4}, {J::kPozemek, 10}}, true, false, false, true, true},
      {"all", {{J::kByt, 50}, {J::kGaraz, 18}, {J::kSklep, 4}, {J::kPozemek, 10}}, true, true, true, true, true},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TJednotkaSH &w = Create();
    // The new unit's first row is a flat of 0 m2.
    ASSERT_TRUE(Shown(w, w.tsParametryBytu));
    w.PodlahovaPlocha->sgTabulka->SetCells(J::kSloupecPlocha, 1, QString());
    int r = 1;
    for (const auto &[kind, area] : c.Rows)
      Row(w, r++, kind, area);
    // A kind chosen in a row whose area is not there yet does not count.
    w.PodlahovaPlocha->sgTabulka->SetValues(J::kSloupecDruh, r, J::kByt);
    w.ViditelnostKomponent();
    EXPECT_EQ(Shown(w, w.tsIndex), c.Index);
    EXPECT_EQ(Shown(w, w.tsPopisPasem), c.Index);
    EXPECT_EQ(Shown(w, w.tsParametryBytu), c.Flat);
    EXPECT_EQ(Shown(w, w.tsParametryGaraze), c.Garage);
    EXPECT_EQ(Shown(w, w.tsParametrySklepa), c.Cellar);
    EXPECT_EQ(Shown(w, w.tsPozemekKJednotce), c.Plot);
  }
}

TEST_F(JednotkaSHTest, RemovingTheLastFlatRowHidesTheFlatBands) {
  TJednotkaSH &w = Create();
  Row(w, 1, J::kSklep, 4);
  Row(w, 2, J::kByt, 50);
  w.ViditelnostKomponent();
  ASSERT_TRUE(Shown(w, w.tsParametryBytu));
  w.PodlahovaPlocha->OdebratRadek(2, 0);
  EXPECT_FALSE(Shown(w, w.tsParametryBytu));
  EXPECT_TRUE(Shown(w, w.tsParametrySklepa));
}

// The editor of the first column writes the chosen kind of space into the
// current row, and the pages follow it.
TEST_F(JednotkaSHTest, TheKindChosenInTheRowIsItsKindOfSpace) {
  TJednotkaSH &w = Create();
  Row(w, 1, J::kByt, 20);
  w.PodlahovaPlocha->PresunPrvky(1);
  w.cbDruh->setCurrentIndex(1);
  w.cbDruhChanged();
  TStringGridV *grid = w.PodlahovaPlocha->sgTabulka;
  EXPECT_EQ(grid->Cells(J::kSloupecDruh, 1), QStringLiteral("nebytový prostor garáže"));
  EXPECT_EQ(grid->Values(J::kSloupecDruh, 1), J::kGaraz);
  EXPECT_TRUE(Shown(w, w.tsParametryGaraze));
  EXPECT_FALSE(Shown(w, w.tsParametryBytu));
}

// The garage's and the cellar's first band is the kind of space: fixed at
// band I and band II, which the user cannot change, also after a load.
TEST_F(JednotkaSHTest, TheKindOfSpaceBandsAreFixed) {
  TJednotkaSH &w = Create();
  const auto check = [&](const char *When) {
    SCOPED_TRACE(When);
    ASSERT_FALSE(w.TabulkaParametryGaraze->Vstupy.empty());
    ASSERT_FALSE(w.TabulkaParametrySklepu->Vstupy.empty());
    EXPECT_FALSE(w.TabulkaParametryGaraze->Vstupy.front().ComboBox->isEnabled());
    EXPECT_FALSE(w.TabulkaParametrySklepu->Vstupy.front().ComboBox->isEnabled());
    EXPECT_TRUE(w.TabulkaParametryBytu->Vstupy.front().ComboBox->isEnabled());
  };
  check("new");
  EXPECT_EQ(w.TabulkaParametryGaraze->Vstupy.front().ComboBox->currentIndex(), 0);
  EXPECT_EQ(w.TabulkaParametrySklepu->Vstupy.front().ComboBox->currentIndex(), 1);
  ASSERT_TRUE(StoreItemWindow(w, true));
  TJednotkaSH &znovu = Create();
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.TabulkaParametrySklepu->Vstupy.front().ComboBox->currentIndex(), 1);
  check("loaded");
}

// Each table is that of its own kind of space whatever id it was stored
// with, or none, as the valuation reads it; the next store names its kind.
TEST_F(JednotkaSHTest, EachBandTableIsBuiltForItsKindOfSpace) {
  TPolePorovnavaci byt, nebytovy;
  BuildGuidelineUnitTypeBands(J::kByt, byt);
  BuildGuidelineUnitTypeBands(J::kGaraz, nebytovy);
  ASSERT_NE(byt.TabPorovnavaci.size(), nebytovy.TabPorovnavaci.size());
  for (const int stored : {-2, 0, 1, 3}) {
    SCOPED_TRACE(stored);
    TTableBuilder t = doc.Table(kGuidelineUnitKind);
    t.Text(kItemNameIdent, QStringLiteral("1. Byt"));
    t.Number(J::Stari.Ident, {QStringLiteral("10"), 10});
    t.Number(J::Podil.Ident, {QStringLiteral("1/1"), 1});
    for (const int ident : {J::ParametryBytu.Ident, J::ParametryGaraze.Ident, J::ParametrySklepu.Ident}) {
      if (stored != -2)
        t.Int(ident, stored, -1, -1);
      t.Int(ident, 1, 0, -1).Int(ident, 2, 1, -1);
      t.Text(ident, QStringLiteral("II"), 0, 0).Int(ident, 1, 0, 0);
    }
    t.Number(J::ZCCenovaMapa.Ident, {QStringLiteral("0"), 0});
    t.Number(U::VymeraCelku.Ident, {QStringLiteral("0"), 0});
    t.Bool(U::Nezastaveny.Ident, false);
    const int position = t.Write();
    TJednotkaSH &w = Create();
    ASSERT_TRUE(LoadItemWindow(&w, position, false));
    EXPECT_EQ(w.TabulkaParametryBytu->Vstupy.size(), byt.TabPorovnavaci.size());
    EXPECT_EQ(w.TabulkaParametryGaraze->Vstupy.size(), nebytovy.TabPorovnavaci.size());
    EXPECT_EQ(w.TabulkaParametrySklepu->Vstupy.size(), nebytovy.TabPorovnavaci.size());
    EXPECT_EQ(w.TabulkaParametryBytu->Vstupy.front().ComboBox->currentIndex(), 1) << "the stored band";
    ASSERT_TRUE(StoreItemWindow(w, true));
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
    EXPECT_EQ(dm.IOEngine.ReadInteger(J::ParametryBytu.Ident, -99, -1, -1), J::kByt);
    EXPECT_EQ(dm.IOEngine.ReadInteger(J::ParametryGaraze.Ident, -99, -1, -1), J::kGaraz);
    EXPECT_EQ(dm.IOEngine.ReadInteger(J::ParametrySklepu.Ident, -99, -1, -1), J::kSklep);
  }
}

// A place whose unit value the program lacks is named as the valuation
// names it; a garage row asks for the garage table's place.
TEST_F(JednotkaSHTest, APlaceWithoutItsUnitValueIsNamed) {
  TJednotkaSH &w = Create();
  EXPECT_EQ(w.cbPolohaA->currentText(), QStringLiteral("Praha"));
  EXPECT_FALSE(w.laBezDoporuceni->isHidden());
  const auto missing = [](int Region, int Location, int Kind) {
    try {
      RequireGuidelineUnitUnitValue(Region, Location, Kind);
    } catch (const Exception &e) {
      return e.Message();
    }
    return QString();
  };
  int with = 0, without = 0;
  KazdeMisto(w, [&](int region, int location) {
    const QString m = missing(region, location, J::kByt);
    EXPECT_EQ(w.ChybejiciCena->Oznameni(), m.isEmpty() ? QStringList() : QStringList{m}) << region << " " << location;
    ++(m.isEmpty() ? with : without);
  });
  EXPECT_GT(with, 0);
  EXPECT_GT(without, 0);
  EXPECT_TRUE(missing(1, 0, J::kByt).contains(QStringLiteral("419/2013"))) << "names the decree";

  // A garage alone: the flat's table does not count, the garage's does.
  w.cbPolohaA->setCurrentIndex(1);
  w.cbPolohaAChange(nullptr);
  Row(w, 1, J::kGaraz, 18);
  w.ViditelnostKomponent();
  int garazA = 0, garazB = 0;
  GuidelineGaragePlace(1, CurrentSection(), garazA, garazB);
  const QString garaz = missing(garazA, garazB, J::kGaraz);
  EXPECT_EQ(w.ChybejiciCena->Oznameni(), garaz.isEmpty() ? QStringList() : QStringList{garaz});
}

// The line naming a missing unit value stands below the fields: the fields
// keep their places whether it shows or not.
TEST_F(JednotkaSHTest, TheMissingValueLineMovesNoField) {
  TJednotkaSH &w = Create();
  w.resize(632, 600);
  w.show();
  const auto mista = [&] {
    QApplication::processEvents();
    return QList<int>{w.edStari->mapTo(&w, QPoint()).y(), w.PodlahovaPlocha->mapTo(&w, QPoint()).y()};
  };
  const QList<int> pred = mista();
  int s = 0, bez = 0;
  KazdeMisto(w, [&](int region, int location) {
    const bool radek = !w.ChybejiciCena->Oznameni().isEmpty();
    ++(radek ? s : bez);
    EXPECT_EQ(mista(), pred) << region << " " << location;
    EXPECT_EQ(w.ChybejiciCena->isVisible(), radek);
    if (radek) {
      EXPECT_GE(w.ChybejiciCena->mapTo(&w, QPoint()).y(), pred[1]);
    }
  });
  EXPECT_GT(s, 0);
  EXPECT_GT(bez, 0);
  w.hide();
}

// A municipality that is matched: its place is recommended at creation, and
// leaving the recommended region asks first; No keeps it. Once another
// location is chosen, region changes ask nothing.
TEST_F(JednotkaSHTest, LeavingTheRecommendedPlaceAsksFirst) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane = QStringLiteral("Benešov");
    s.PocetObyvatel = 16000;
  });
  TJednotkaSH &w = Create();
  ASSERT_GE(w.PolohaAItemIndex, 0) << "the place is recommended";
  ASSERT_GE(w.PolohaBItemIndex, 0);
  EXPECT_EQ(w.cbPolohaA->currentIndex(), w.PolohaAItemIndex);
  EXPECT_TRUE(w.laBezDoporuceni->isHidden());
  const int jina = w.PolohaAItemIndex == 0 ? 1 : 0;
  const auto zvolRegion = [&](int Region) {
    w.cbPolohaA->Puvodni = w.cbPolohaA->currentIndex();
    w.cbPolohaA->setCurrentIndex(Region);
    w.cbPolohaAChange(w.cbPolohaA);
  };
  ui.Answer({mrNo});
  zvolRegion(jina);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_TRUE(ui.Shown.front().Text.contains(QStringLiteral("doporučenou systémem")));
  EXPECT_EQ(w.cbPolohaA->currentIndex(), w.PolohaAItemIndex) << "No keeps the region";

  ui.Shown.clear();
  w.cbPolohaB->Puvodni = w.cbPolohaB->currentIndex();
  ui.Answer({mrYes});
  w.cbPolohaB->setCurrentIndex(w.PolohaBItemIndex == 0 ? 1 : 0);
  w.cbPolohaBChange(w.cbPolohaB);
  ASSERT_EQ(ui.Shown.size(), 1) << "leaving the recommended location asks too";
  ui.Shown.clear();
  zvolRegion(jina);
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_EQ(w.cbPolohaA->currentIndex(), jina);
}

TEST_F(JednotkaSHTest, TheBandNamesOfAllThreeTablesArePasted) {
  TJednotkaSH &w = Create();
  w.meNazvyPasemClick();
  const QString text = QApplication::clipboard()->text();
  const QString expected =
      QStringLiteral("Stavebně technické parametry bytu\r\n") + w.TabulkaParametryBytu->Znaky +
      QStringLiteral("\r\n\r\nStavebně technické parametry garáže\r\n") + w.TabulkaParametryGaraze->Znaky +
      QStringLiteral("\r\n\r\nStavebně technické parametry sklepa a komory\r\n") + w.TabulkaParametrySklepu->Znaky;
  EXPECT_EQ(text, expected);
  EXPECT_FALSE(w.TabulkaParametryBytu->Znaky.isEmpty());
}

// A unit as a user enters it, stored and priced through the dispatch:
// Praha 1 at 62 845 Kč/m2, every flat band at its factor 1, 90 years
// (s = 0.6): 37 707 Kč/m2 x 50 m2 = 1 885 350; its 10 m2 share of a plot
// at the price map's 1 500 Kč/m2 adds 15 000; a half share.
TEST_F(JednotkaSHTest, AUnitEnteredInTheWindowIsPricedByTheWriter) {
  RegisterLandItemWriters();
  TJednotkaSH &w = Create();
  w.edNazev->setText(QStringLiteral("Byt 12"));
  w.cbPolohaA->setCurrentIndex(0);
  w.cbPolohaAChange(nullptr);
  w.cbPolohaB->setCurrentIndex(0);
  SetEditNumber(w.edStari, 0, true, 90);
  SetEditExpression(w.edPodil, QStringLiteral("1/2"));
  Row(w, 1, J::kByt, 50);
  Row(w, 2, J::kPozemek, 10);
  TTabulkaPorovnavaci &byt = *w.TabulkaParametryBytu;
  for (size_t i = 0; i < byt.Vstupy.size(); ++i)
    for (int b = 0; b < byt.Vstupy[i].ComboBox->count(); ++b)
      if (byt.PoleHodnoty[i][size_t(b)] == 1) {
        SetComboIndexSilently(*byt.Vstupy[i].ComboBox, b);
        break;
      }
  w.cbCenovaMapa->setChecked(true);
  SetEditNumber(w.edZCCenovaMapa, 2, false, 1500);
  w.ViditelnostKomponent();
  EXPECT_TRUE(w.ChybejiciCena->Oznameni().isEmpty());
  ASSERT_TRUE(StoreItemWindow(w, true));
  ui.Messages.clear();
  EXPECT_DOUBLE_EQ(CenaPolozkySmerna(w.PoziceVSouboru(), kGuidelineUnitKind, CurrentSection()),
                   (1885350 + 15000) / 2.0);
  EXPECT_TRUE(ui.Messages.isEmpty()) << ui.Messages.first().Text.toStdString();
  EXPECT_TRUE(ui.Shown.isEmpty());
}

// Every page under the guideline decree in force and an older one; set
// VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(JednotkaSHTest, EveryPageRenders) {
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int decree : {kDecree53of2016, kDecree441of2013}) {
    Document.Decree(decree);
    TJednotkaSH &w = Create();
    w.edNazev->setText(QStringLiteral("1. Byt č. 12 s garáží, sklepem a podílem na pozemku"));
    // The older picture shows a place whose unit value the program lacks.
    if (decree != kDecree53of2016) {
      w.cbPolohaA->setCurrentIndex(1);
      w.cbPolohaAChange(nullptr);
    }
    Row(w, 1, J::kByt, 50);
    Row(w, 2, J::kGaraz, 18);
    Row(w, 3, J::kSklep, 4);
    Row(w, 4, J::kPozemek, 10);
    w.ViditelnostKomponent();
    w.show();
    for (int p = 0; p < w.PageControl1->count(); ++p) {
      if (!w.PageControl1->isTabVisible(p))
        continue;
      w.PageControl1->setCurrentIndex(p);
      const int sub = w.PageControl1->widget(p) == w.tsIndex ? w.pcParametry->count() : 1;
      for (int s = 0; s < sub; ++s) {
        if (sub > 1)
          w.pcParametry->setCurrentIndex(s);
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        EXPECT_FALSE(image.isNull());
        if (!folder.isEmpty()) {
          EXPECT_TRUE(
              image.save(QDir(folder).filePath(QStringLiteral("jednotka_%1_%2_%3.png").arg(decree).arg(p).arg(s))));
        }
      }
    }
    w.hide();
  }
}

} // namespace
