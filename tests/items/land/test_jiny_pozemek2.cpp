// Other land and water-area land of the decrees from 441/2013: the paragraph
// picks the grid and the index pages, the kind of main building a new plot
// starts at is left without a question, the table keeps the other land's area
// before its reduction, a stored paragraph the decree lacks stays and is
// named, and the writer prices the building-plot paragraphs and refuses the
// others by name.

#include "items/land/uJinyPozemek2.h"
#include "items/land/uStavebni2.h"
#include "items/land/uVodniPlocha.h"

#include "decree/uIdPredpisu.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Z = TPozemekSIndexyRozvrzeni;

class JinyPozemek2Test : public LandWindowTest {
protected:
  JinyPozemek2Test() : LandWindowTest(QStringLiteral("JINYPOZ.va")) {}
  void SetUp() override {
    LandWindowTest::SetUp();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 1000;
      s.ZCStavebnich = 1000;
      s.PouzitUpravy = false;
    });
  }
  void TearDown() override {
    LandWindowTest::TearDown();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.ZCVyjmenovane = 0;
      s.ZCStavebnich = 0;
    });
  }

  template <class W> static void Choose(W &Window, int Code) {
    const int index = ComboIndexOfObject(*Window.cbOdstavec, Code);
    ASSERT_GE(index, 0) << "no paragraph of code " << Code;
    Window.cbOdstavec->setCurrentIndex(index);
    Window.cbOdstavec->OnChanged(Window.cbOdstavec);
  }
  template <class W> static void ChooseBuilding(W &Window, int Code) {
    const int index = ComboIndexOfObject(*Window.cbOdstavecStavebni, Code);
    ASSERT_GE(index, 0) << "no building-land paragraph of code " << Code;
    Window.cbOdstavecStavebni->setCurrentIndex(index);
    Window.cbOdstavecStavebni->OnChanged(Window.cbOdstavecStavebni);
  }
  static bool PageShown(const TPozemekSIndexy &W, QWidget *Page) {
    return W.PageControl1->isTabVisible(W.PageControl1->indexOf(Page));
  }
  // Market, location, limiting influences, roads; none when the page is hidden.
  static std::vector<bool> IndexPages(const TPozemekSIndexy &W) {
    std::vector<bool> shown;
    if (!PageShown(W, W.tsIndexy))
      return shown;
    for (int i = 0; i < W.FormularIndexy->pcIndexy->count(); ++i)
      shown.push_back(W.FormularIndexy->pcIndexy->isTabVisible(i));
    return shown;
  }
  static void Row(TTabulka &Grid, int R, const QString &Number, std::initializer_list<std::pair<int, double>> Cells) {
    TStringGridV &g = *Grid.sgTabulka;
    g.SetCells(0, R, Number);
    for (const auto &[col, value] : Cells) {
      g.SetCells(col, R, QString::number(value));
      g.SetValues(col, R, value);
    }
  }
  static QString PriceError(TMyForm &W) {
    try {
      W.CenaPolozky();
    } catch (const Exception &e) {
      return e.Message();
    }
    return {};
  }
};

// Which grid and which index pages each paragraph of other land shows.
TEST_F(JinyPozemek2Test, OtherLandParagraphsPickTheGridAndTheIndexPages) {
  const struct {
    int Decree, Code;
    bool Stavebni, Snizeni, OdstavecStavebni, Obce;
    std::vector<bool> Strany;
  } cases[] = {
      {kDecree345of2015, 21, true, false, false, false, {false, true, false, false}},
      {kDecree345of2015, 22, true, false, false, true, {false, true, false, false}},
      {kDecree345of2015, 3, true, false, false, false, {true, true, true, false}},
      {kDecree345of2015, 31, true, false, false, false, {true, true, true, false}},
      {kDecree345of2015, 4, false, false, false, false, {}},
      {kDecree345of2015, 5, true, true, false, false, {}},
      {kDecree441of2013, 21, true, false, false, false, {}},
      {kDecree441of2013, 3, true, false, true, false, {true, true, true, false}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Code);
    TJinyPozemek2 &w = Open<TJinyPozemek2>(c.Decree);
    Choose(w, c.Code);
    EXPECT_EQ(!w.TabStav->isHidden(), c.Stavebni);
    EXPECT_EQ(!w.TabZem->isHidden(), !c.Stavebni);
    EXPECT_EQ(w.btCena->isEnabled(), !c.Stavebni);
    EXPECT_EQ(!w.edZC->isHidden(), c.Stavebni);
    EXPECT_EQ(w.TabStav->sgTabulka->ColWidths(TJinyPozemek2::kSloupecSnizeni) > 0, c.Snizeni);
    EXPECT_EQ(!w.cbOdstavecStavebni->isHidden(), c.OdstavecStavebni);
    EXPECT_EQ(!w.btObce->isHidden(), c.Obce);
    EXPECT_EQ(IndexPages(w), c.Strany);
  }
}

// Under 441/2013 the building-land paragraph used with "§ 9 odst. 3"
// decides: a road plot shows the road-land adjustments.
TEST_F(JinyPozemek2Test, TheBuildingLandParagraphDecidesBefore199) {
  TJinyPozemek2 &w = Open<TJinyPozemek2>(kDecree441of2013);
  Choose(w, 3);
  ChooseBuilding(w, 3);
  EXPECT_EQ(IndexPages(w), (std::vector<bool>{false, false, false, true}));
  ChooseBuilding(w, 1);
  EXPECT_EQ(IndexPages(w), (std::vector<bool>{true, true, true, false}));
}

// The location of "§ 9 odst. 2" and "§ 9 odst. 3" is that of the kinds of
// main building 8 and 6, fixed.
TEST_F(JinyPozemek2Test, TheLocationParagraphsFixTheKindOfMainBuilding) {
  for (const auto &[code, variant] : {std::pair{21, 8}, std::pair{22, 6}}) {
    TJinyPozemek2 &w = Open<TJinyPozemek2>(kDecree199of2014);
    Choose(w, code);
    const TTabulkaPorovnavaci &poloha = *w.FormularIndexy->IndexPolohy;
    EXPECT_EQ(poloha.TableID, variant) << code;
    ASSERT_FALSE(poloha.Vstupy.empty());
    EXPECT_EQ(poloha.Vstupy.front().ComboBox->currentIndex(), variant) << code;
    EXPECT_FALSE(poloha.Vstupy.front().ComboBox->isEnabled()) << code;
  }
}

// A new plot starts at a kind of main building of its own (building land
// by the municipality's size, other land at "Inženýrské stavby"); that is no
// value the system recommends: the user picks another kind without a
// question and the location index follows.
TEST_F(JinyPozemek2Test, TheKindANewPlotStartsAtIsLeftWithoutAQuestion) {
  const struct {
    bool Stavebni;
    int Obyvatel, Odstavec, Druh;
    const char *Text;
    int Novy;
    size_t Radku;
  } cases[] = {
      {true, 1500, 1, 0, "Rezidenční stavby v obcích do 2000 obyvatel včetně", 4, 11},
      {true, 5000, 1, 1, "Rezidenční stavby v ostatních obcích nad 2000 obyvatel", 6, 7},
      {false, 5000, 3, 8, "Inženýrské stavby", 9, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = c.Obyvatel; });
    TPozemekSIndexy *w = nullptr;
    if (c.Stavebni) {
      w = &Open<TStavebni2>(kDecree345of2015);
    } else {
      TJinyPozemek2 &jiny = Open<TJinyPozemek2>(kDecree345of2015);
      Choose(jiny, c.Odstavec);
      w = &jiny;
    }
    TTabulkaPorovnavaci &poloha = *w->FormularIndexy->IndexPolohy;
    ASSERT_FALSE(poloha.Vstupy.empty());
    TComboBoxV *volba = poloha.Vstupy.front().ComboBox;
    EXPECT_EQ(volba->currentText(), QString::fromUtf8(c.Text));
    ASSERT_TRUE(volba->isEnabled());
    // A pick from the open list, as the mouse makes it.
    volba->showPopup();
    volba->setCurrentIndex(c.Novy);
    volba->hidePopup();
    for (int i = 0; i < 4; ++i)
      QApplication::processEvents();
    EXPECT_TRUE(ui.Shown.isEmpty());
    ASSERT_EQ(poloha.Vstupy.size(), c.Radku);
    EXPECT_EQ(poloha.TableID, c.Novy);
    EXPECT_EQ(poloha.Vstupy.front().ComboBox->currentIndex(), c.Novy);
    ui.Shown.clear();
  }
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 0; });
}

// The table keeps the area in column 2 and the reduction in column 3,
// whatever the window shows; the grid comes back as it was.
TEST_F(JinyPozemek2Test, TheTableKeepsTheAreaBeforeTheReduction) {
  TJinyPozemek2 &w = Open<TJinyPozemek2>(kDecree345of2015);
  Choose(w, 5);
  Row(*w.TabStav, 1, QStringLiteral("101"),
      {{TJinyPozemek2::kSloupecSnizeni, -20}, {TJinyPozemek2::kSloupecVymera, 150}});
  ASSERT_TRUE(StoreItemWindow(w, true));
  TStringGridVModel stored;
  ReadGridFromTable(dm.IOEngine, Z::Pozemky.Ident, stored, true);
  EXPECT_EQ(stored.Cells(TJinyPozemek2Rozvrzeni::kSloupecVymera, 1), QStringLiteral("150"));
  EXPECT_DOUBLE_EQ(stored.Values(TJinyPozemek2Rozvrzeni::kSloupecVymera, 1), 150);
  EXPECT_DOUBLE_EQ(stored.Values(TJinyPozemek2Rozvrzeni::kSloupecSnizeni, 1), -20);

  TJinyPozemek2 &znovu = Open<TJinyPozemek2>(kDecree345of2015);
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.OcenitPodle(), 5);
  EXPECT_DOUBLE_EQ(znovu.TabStav->sgTabulka->Values(TJinyPozemek2::kSloupecVymera, 1), 150);
  EXPECT_DOUBLE_EQ(znovu.TabStav->sgTabulka->Values(TJinyPozemek2::kSloupecSnizeni, 1), -20);
  EXPECT_GT(znovu.TabStav->sgTabulka->ColWidths(TJinyPozemek2::kSloupecSnizeni), 0);
}

// A new plot row takes the reduction of the row above; leaving the grid
// makes the functional unit at least as large as its plots.
TEST_F(JinyPozemek2Test, ANewRowTakesTheReductionAndTheUnitTheArea) {
  TJinyPozemek2 &w = Open<TJinyPozemek2>(kDecree345of2015);
  Choose(w, 5);
  Row(*w.TabStav, 1, QStringLiteral("101"),
      {{TJinyPozemek2::kSloupecSnizeni, -30}, {TJinyPozemek2::kSloupecVymera, 120.5}});
  w.TabStav->OnInicializaceRadku(nullptr, 2);
  EXPECT_DOUBLE_EQ(w.TabStav->sgTabulka->Values(TJinyPozemek2::kSloupecSnizeni, 2), -30);
  Row(*w.TabStav, 2, QStringLiteral("102"), {{TJinyPozemek2::kSloupecVymera, 80}});
  w.TabStavsgTabulkaExit();
  EXPECT_DOUBLE_EQ(w.edJFC->Value, 200.5);
  SetEditNumber(w.edJFC, 0, true, 1000);
  w.TabStavsgTabulkaExit();
  EXPECT_DOUBLE_EQ(w.edJFC->Value, 1000);
}

// "§ 9 odst. 4b" of 345/2015 is unknown to 199/2014: it is kept unchosen,
// named, and stored back unchanged.
TEST_F(JinyPozemek2Test, AStoredParagraphTheDecreeLacksIsKeptAndNamed) {
  TJinyPozemek2 &w = Open<TJinyPozemek2>(kDecree345of2015);
  Choose(w, 31);
  ASSERT_TRUE(StoreItemWindow(w, true));
  const QString text = w.cbOdstavec->currentText();

  TJinyPozemek2 &pozdeji = Open<TJinyPozemek2>(kDecree199of2014);
  TScriptedUserInterface::ExpectMessage(mtWarning, text);
  ASSERT_TRUE(LoadItemWindow(&pozdeji, w.PoziceVSouboru(), false));
  EXPECT_EQ(pozdeji.cbOdstavec->currentIndex(), -1);
  EXPECT_EQ(pozdeji.OcenitPodle(), -1);
  pozdeji.SetPoziceVSouboru(-1);
  ASSERT_TRUE(StoreItemWindow(pozdeji, true));
  EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -9), 31);
  EXPECT_EQ(dm.IOEngine.ReadText(kParagraphIdent, {}), text);
}

// Which grid and index pages each paragraph of water-area land shows.
TEST_F(JinyPozemek2Test, WaterAreaParagraphsPickTheGridAndTheIndexPages) {
  const struct {
    int Decree, Code;
    bool Stavebni, OdstavecStavebni;
    std::vector<bool> Strany;
  } cases[] = {
      {kDecree345of2015, 2, true, true, {false, true, false, false}},
      {kDecree441of2013, 2, true, true, {}},
      {kDecree345of2015, 4, true, false, {}},
      {kDecree345of2015, 6, false, false, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Code);
    TVodniPlocha &w = Open<TVodniPlocha>(c.Decree);
    Choose(w, c.Code);
    EXPECT_EQ(!w.TabStav->isHidden(), c.Stavebni);
    EXPECT_EQ(!w.TabZem->isHidden(), !c.Stavebni);
    EXPECT_EQ(!w.cbOdstavecStavebni->isHidden(), c.OdstavecStavebni);
    EXPECT_EQ(IndexPages(w), c.Strany);
  }
  TVodniPlocha &w = Open<TVodniPlocha>(kDecree345of2015);
  EXPECT_EQ(w.cbOdstavecStavebni->count(), 2);
  EXPECT_EQ(w.OcenitPodleStavebniho(), 61);
}

// Land under a water work under 441/2013: 1 000 Kč/m2 x 0,85 x 0,20 =
// 170 Kč/m2, 10 m2 for 1 700 Kč; the land not yet built on 0,60 instead.
TEST_F(JinyPozemek2Test, WaterAreaLandAsABuildingPlotIsPricedAndReopensIdentical) {
  for (const auto &[code, price] : {std::pair{61, 1700.0}, std::pair{62, 1200.0}}) {
    TVodniPlocha &w = Open<TVodniPlocha>(kDecree441of2013);
    w.edNazev->setText(QStringLiteral("1. Vodní plocha"));
    Choose(w, 2);
    ChooseBuilding(w, code);
    Row(*w.TabStav, 1, QStringLiteral("101"), {{TVodniPlochaRozvrzeni::kSloupecVymera, 10}});
    ASSERT_TRUE(StoreItemWindow(w, true));
    EXPECT_DOUBLE_EQ(w.CenaPolozky(), price) << code;

    TVodniPlocha &znovu = Open<TVodniPlocha>(kDecree441of2013);
    ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
    EXPECT_EQ(znovu.OcenitPodleStavebniho(), code);
    EXPECT_EQ(znovu.edNazev->text(), QStringLiteral("1. Vodní plocha"));
    EXPECT_DOUBLE_EQ(znovu.CenaPolozky(), price) << code;
  }
}

// The paragraphs that do not value the land as a building plot, priced from
// what the windows store: the base price of 1 000 Kč/m2 times the
// paragraph's coefficient, or a quarter of the average agricultural price of
// 20 Kč/m2; 10 m2 each.
TEST_F(JinyPozemek2Test, TheOtherParagraphsArePricedFromWhatTheWindowsStore) {
  const struct {
    bool Vodni;
    int Decree;
    int Code;
    double Price;
  } cases[] = {
      {false, kDecree345of2015, 4, 50},    {false, kDecree345of2015, 5, 400}, {false, kDecree441of2013, 21, 7000},
      {false, kDecree441of2013, 22, 6000}, {true, kDecree345of2015, 6, 50},   {true, kDecree345of2015, 4, 600},
      {true, kDecree441of2013, 31, 600},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Vodni << " " << c.Code);
    TPozemekDvojiOceneni *w = nullptr;
    if (c.Vodni) {
      TVodniPlocha &v = Open<TVodniPlocha>(c.Decree);
      Choose(v, c.Code);
      Row(*v.TabStav, 1, QStringLiteral("101"), {{TVodniPlochaRozvrzeni::kSloupecVymera, 10}});
      w = &v;
    } else {
      TJinyPozemek2 &j = Open<TJinyPozemek2>(c.Decree);
      Choose(j, c.Code);
      Row(*j.TabStav, 1, QStringLiteral("101"), {{TJinyPozemek2::kSloupecVymera, 10}});
      w = &j;
    }
    Row(*w->TabZem, 1, QStringLiteral("101"),
        {{TZemedelsky3Rozvrzeni::kSloupecCena, 20}, {TZemedelsky3Rozvrzeni::kSloupecVymera, 10}});
    EXPECT_EQ(PriceError(*w), QString());
    EXPECT_DOUBLE_EQ(w->CenaPolozky(), c.Price);
  }
}

// Both windows, both grids, under the current decree and under 441/2013.
// Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(JinyPozemek2Test, TheWindowsRender) {
  for (const int decree : {kDecree345of2015, kDecree441of2013}) {
    const QString rok = decree == kDecree345of2015 ? QStringLiteral("2015") : QStringLiteral("2013");
    TJinyPozemek2 &j = Open<TJinyPozemek2>(decree);
    j.resize(640, 620);
    j.edNazev->setText(QStringLiteral("2. Jiný pozemek"));
    Choose(j, decree == kDecree345of2015 ? 5 : 3);
    Row(*j.TabStav, 1, QStringLiteral("101"),
        {{TJinyPozemek2::kSloupecSnizeni, -20}, {TJinyPozemek2::kSloupecVymera, 812}});
    j.TabStav->ZjistiCelkem();
    UlozObrazek(j, QStringLiteral("jiny2-") + rok + QStringLiteral("-stavebni.png"));
    Choose(j, decree == kDecree345of2015 ? 22 : 21);
    UlozObrazek(j, QStringLiteral("jiny2-") + rok + QStringLiteral("-poloha.png"));
    j.PageControl1->setCurrentIndex(j.PageControl1->indexOf(j.tsIndexy));
    UlozObrazek(j, QStringLiteral("jiny2-") + rok + QStringLiteral("-indexy.png"));
    j.PageControl1->setCurrentIndex(0);
    Choose(j, 4);
    j.TabZem->OnInicializaceRadku(nullptr, 1);
    Row(*j.TabZem, 1, QStringLiteral("102"), {{TZemedelsky3Rozvrzeni::kSloupecVymera, 500}});
    j.TabZem->ZjistiCelkem();
    UlozObrazek(j, QStringLiteral("jiny2-") + rok + QStringLiteral("-zemedelsky.png"));

    TVodniPlocha &v = Open<TVodniPlocha>(decree);
    v.resize(640, 620);
    v.edNazev->setText(QStringLiteral("3. Vodní plocha"));
    Choose(v, 2);
    Row(*v.TabStav, 1, QStringLiteral("201"), {{TVodniPlochaRozvrzeni::kSloupecVymera, 1500}});
    v.TabStav->ZjistiCelkem();
    UlozObrazek(v, QStringLiteral("vodni-") + rok + QStringLiteral("-stavebni.png"));
    Choose(v, 6);
    v.TabZem->OnInicializaceRadku(nullptr, 1);
    Row(*v.TabZem, 1, QStringLiteral("202"), {{TZemedelsky3Rozvrzeni::kSloupecVymera, 300}});
    v.TabZem->ZjistiCelkem();
    UlozObrazek(v, QStringLiteral("vodni-") + rok + QStringLiteral("-zemedelsky.png"));
  }
}

} // namespace
