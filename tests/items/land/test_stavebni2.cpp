// Building land by the price index: each item keeps its own way of use, a
// stored paragraph the decree lacks is not replaced, the index pages follow
// the paragraph and name the bands the program lacks; and the dialog of the
// municipality's base price that does not close while a band is missing.

#include "items/land/fmZCStavebniho.h"
#include "items/land/uOknaPozemku.h"
#include "items/land/uStavebni2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "tests/support/UrlCatcher.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPalette>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Stavebni2Test : public LandWindowTest {
protected:
  Stavebni2Test() : LandWindowTest(QStringLiteral("STAVEBNI2.va")) {}
  void SetUp() override {
    LandWindowTest::SetUp();
    Document.Decree(kDecree345of2015);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Benešov");
      s.ZCVyjmenovane = 100;
      s.ZCStavebnich = 100;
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

  TStavebni2 &Open(int Decree) { return LandWindowTest::Open<TStavebni2>(Decree); }
  static void Choose(TStavebni2 &W, int Code) {
    const int index = ComboIndexOfObject(*W.cbOdstavec, Code);
    ASSERT_GE(index, 0) << "no paragraph of code " << Code;
    W.cbOdstavec->setCurrentIndex(index);
    W.cbOdstavecChanged();
  }
  static void ChooseWay(TStavebni2 &W, int Way) {
    const int index = ComboIndexOfObject(*W.cbVymerMF, Way);
    ASSERT_GE(index, 0) << "no way of use " << Way;
    W.cbVymerMF->setCurrentIndex(index);
    W.cbVymerMFChange();
  }
  static void Parcel(TStavebni2 &W, double Area) {
    TStringGridV &g = *W.TabStav->sgTabulka;
    g.SetCells(0, 1, QStringLiteral("101"));
    g.SetCells(2, 1, QString::number(Area));
    g.SetValues(2, 1, Area);
  }
  static bool PageShown(const TStavebni2 &W, QWidget *Page) {
    return W.PageControl1->isTabVisible(W.PageControl1->indexOf(Page));
  }
  static std::vector<bool> IndexPages(const TStavebni2 &W) {
    std::vector<bool> shown;
    for (int i = 0; i < W.FormularIndexy->pcIndexy->count(); ++i)
      shown.push_back(W.FormularIndexy->pcIndexy->isTabVisible(i));
    return shown;
  }
};

// A road plot of 10 m2 at 100 x 0.42 = 42 Kč/m2 is raised to the minimum
// price of its own way of use: 100 Kč/m2 for a motorway, 75 Kč/m2 for a
// railway, whichever item was opened last.
TEST_F(Stavebni2Test, TwoItemsKeepTheirOwnWayOfUse) {
  TStavebni2 &dalnice = Open(kDecree345of2015);
  Choose(dalnice, 3);
  ChooseWay(dalnice, 2);
  Parcel(dalnice, 10);
  ASSERT_TRUE(StoreItemWindow(dalnice, true));
  TStavebni2 &draha = Open(kDecree345of2015);
  Choose(draha, 3);
  ChooseWay(draha, 1);
  Parcel(draha, 10);
  ASSERT_TRUE(StoreItemWindow(draha, true));

  int id = 0, next = 0;
  dm.IOEngine.OpenTable(dalnice.PoziceVSouboru(), id, next);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMinimumPriceLandUseIdent, -9), 2);
  dm.IOEngine.OpenTable(draha.PoziceVSouboru(), id, next);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMinimumPriceLandUseIdent, -9), 1);

  EXPECT_DOUBLE_EQ(dalnice.CenaPolozky(), 1000);
  EXPECT_DOUBLE_EQ(draha.CenaPolozky(), 750);

  TStavebni2 &znovu = Open(kDecree345of2015);
  ASSERT_TRUE(LoadItemWindow(&znovu, dalnice.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.ZpusobVyuziti(), 2);
  EXPECT_EQ(znovu.cbVymerMF->currentText(), QStringLiteral("Dálnice a rychlostní silnice a silnice I. třídy"));
  EXPECT_TRUE(PageShown(znovu, znovu.tsVymerMF));
}

// The way of use belongs to 345/2015 on, and to paragraphs with a minimum.
TEST_F(Stavebni2Test, TheWayOfUseIsOfferedWhereThePriceAssessmentSetsAMinimum) {
  const struct {
    int Decree, Code;
    std::vector<int> Ways;
  } cases[] = {{kDecree345of2015, 1, {0, 4, 5}},
               {kDecree345of2015, 31, {0, 2, 1, 3}},
               {kDecree345of2015, 5, {}},
               {kDecree199of2014, 3, {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    TStavebni2 &w = Open(c.Decree);
    Choose(w, c.Code);
    std::vector<int> ways;
    for (int i = 0; i < w.cbVymerMF->count(); ++i)
      ways.push_back(ComboObject(*w.cbVymerMF, i));
    EXPECT_EQ(ways, c.Ways);
    EXPECT_EQ(PageShown(w, w.tsVymerMF), !c.Ways.empty());
  }
}

// "§ 4 odst. 4" of 441/2013 is gone from 199/2014 on: the item keeps it
// unchosen and says so, and stores it back unchanged.
TEST_F(Stavebni2Test, AStoredParagraphTheDecreeLacksIsKeptAndNamed) {
  TStavebni2 &w = Open(kDecree441of2013);
  Choose(w, 4);
  ASSERT_TRUE(StoreItemWindow(w, true));
  const QString text = w.cbOdstavec->currentText();

  TStavebni2 &pozdeji = Open(kDecree345of2015);
  TScriptedUserInterface::ExpectMessage(mtWarning, text);
  ASSERT_TRUE(LoadItemWindow(&pozdeji, w.PoziceVSouboru(), false));
  EXPECT_EQ(pozdeji.cbOdstavec->currentIndex(), -1);
  EXPECT_EQ(pozdeji.OcenitPodle(), -1);
  pozdeji.SetPoziceVSouboru(-1);
  ASSERT_TRUE(StoreItemWindow(pozdeji, true));
  EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -9), 4);
  EXPECT_EQ(dm.IOEngine.ReadText(kParagraphIdent, {}), text);
}

// Which index pages each paragraph shows: market, location, limiting
// influences, roads.
TEST_F(Stavebni2Test, TheIndexPagesFollowTheParagraph) {
  const struct {
    int Decree, Code;
    bool Indexy;
    std::vector<bool> Strany;
  } cases[] = {
      {kDecree345of2015, 1, true, {true, true, true, false}},
      {kDecree345of2015, 31, true, {false, false, false, true}},
      {kDecree345of2015, 5, true, {false, true, false, false}},
      {kDecree441of2013, 5, false, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    TStavebni2 &w = Open(c.Decree);
    Choose(w, c.Code);
    EXPECT_EQ(PageShown(w, w.tsIndexy), c.Indexy);
    EXPECT_EQ(PageShown(w, w.tsPopisPasma), c.Indexy);
    if (c.Indexy) {
      EXPECT_EQ(IndexPages(w), c.Strany);
    }
  }
  // § 4 odst. 5 values the location for a water work, fixed.
  TStavebni2 &w = Open(kDecree345of2015);
  Choose(w, 5);
  TTabulkaPorovnavaci &poloha = *w.FormularIndexy->IndexPolohy;
  EXPECT_EQ(poloha.TableID, 8);
  ASSERT_FALSE(poloha.Vstupy.empty());
  EXPECT_EQ(poloha.Vstupy.front().ComboBox->currentIndex(), 8);
  EXPECT_FALSE(poloha.Vstupy.front().ComboBox->isEnabled());
  // Taking the indexes over hides the own tables.
  Choose(w, 1);
  w.FormularIndexy->cbPouzitOdkazy->setChecked(true);
  EXPECT_EQ(IndexPages(w), (std::vector<bool>{false, false, true, false}));
}

// The program lacks the values of the location index of land of 441/2013 as
// first published: the page says so for the paragraphs that need it, not for
// a road; from 199/2014 the decree's values are there and nothing is said.
TEST_F(Stavebni2Test, MissingLocationBandsAreNamedOnTheIndexPage) {
  TStavebni2 &w = Open(kDecree441of2013);
  Choose(w, 1);
  ASSERT_FALSE(w.ChybejiciPasma->Oznameni().isEmpty());
  EXPECT_TRUE(w.ChybejiciPasma->Oznameni().front().contains(QStringLiteral("nejsou v programu k dispozici")))
      << w.ChybejiciPasma->Oznameni().front().toStdString();
  TStavebni2 &pozdeji = Open(kDecree345of2015);
  Choose(pozdeji, 1);
  EXPECT_TRUE(pozdeji.ChybejiciPasma->Oznameni().isEmpty());
  Choose(pozdeji, 31);
  EXPECT_TRUE(pozdeji.ChybejiciPasma->Oznameni().isEmpty());
}

// Pricing such a plot stops with the same notice instead of a price; under
// 345/2015 the same plot is priced.
TEST_F(Stavebni2Test, PricingWithoutTheLocationBandsStopsNamingThem) {
  TStavebni2 &w = Open(kDecree441of2013);
  Choose(w, 1);
  Parcel(w, 10);
  try {
    w.CenaPolozky();
    FAIL() << "priced without the bands";
  } catch (const Exception &e) {
    // The decree and its annex's table are named (with no-break spaces).
    const QString zprava = QString(e.Message()).replace(QChar(0xa0), QLatin1Char(' '));
    EXPECT_TRUE(zprava.contains(
        QStringLiteral("(vyhláška č. 441/2013 Sb., příloha č. 3, tabulka č. 3) nejsou v programu k dispozici !")))
        << zprava.toStdString();
  }
  TStavebni2 &pozdeji = Open(kDecree345of2015);
  Choose(pozdeji, 1);
  Parcel(pozdeji, 10);
  EXPECT_GT(pozdeji.CenaPolozky(), 0);
}

// ---------------------------------------------------------------- base price dialog

class ZCStavebnihoTest : public Stavebni2Test {
protected:
  // Band 1 of every characteristic as the decree gives it.
  static double Soucin() {
    TPolePorovnavaci pole;
    BuildMunicipalityIndexBands(pole, CurrentSection());
    double soucin = 1;
    for (const TTabPorovnavaciRadek &radek : pole.TabPorovnavaci)
      if (radek.Platna)
        soucin *= radek.Hodnoty[1];
    return soucin;
  }
  static void Pasma(TDialogZCStavebniho &D, int Pasmo) {
    for (TVstupPorovnavaci &v : D.ZCStavebniho->TabulkaUpravy->Vstupy) {
      v.ComboBox->setCurrentIndex(Pasmo);
      if (v.ComboBox->OnChanged)
        v.ComboBox->OnChanged(v.ComboBox);
    }
  }
};

// In hellers before 345/2015, in whole crowns from it on.
TEST_F(ZCStavebnihoTest, TheAdjustedPriceIsRoundedByTheDecree) {
  for (const int decree : {kDecree199of2014, kDecree345of2015}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    TDialogZCStavebniho d;
    d.NactiData(QStringLiteral("Benešov"), 1234.567, true, QString());
    Pasma(d, 1);
    const double cena = RoundToDecimals(decree == kDecree199of2014 ? 2 : 0, 1234.57 * Soucin());
    EXPECT_DOUBLE_EQ(d.ZCStavebniho->ZjistiZCUpravenou(), cena);
    EXPECT_DOUBLE_EQ(d.ZCStavebniho->edZCUpravena->Value, cena);
    // The bands come back from the packed text.
    TDialogZCStavebniho druhy;
    druhy.NactiData(QStringLiteral("Benešov"), 1234.567, true, d.UlozData());
    EXPECT_DOUBLE_EQ(druhy.ZCStavebniho->ZjistiZCUpravenou(), cena);
  }
}

TEST_F(ZCStavebnihoTest, TheDialogDoesNotCloseWhileACharacteristicHasNoBand) {
  TDialogZCStavebniho d;
  d.NactiData(QStringLiteral("Benešov"), 1000, true, QString());
  Pasma(d, 1);
  TComboBoxV *o3 = d.ZCStavebniho->TabulkaUpravy->Vstupy[2].ComboBox;
  o3->setCurrentIndex(-1);
  TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("O3"), 2);
  d.btCloseClick();
  EXPECT_NE(d.result(), QDialog::Accepted);
  // Escape is no way out either.
  d.reject();
  EXPECT_NE(d.result(), QDialog::Accepted);
  o3->setCurrentIndex(1);
  d.btCloseClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_GT(d.ZCStavebniho->ZjistiZCUpravenou(), 0);
}

// Where the program's data give no population and no neighbours, the
// dialog neither says that it set O1 to O4 nor colours them as set; with
// the population alone it sets and colours the size only.
TEST_F(ZCStavebnihoTest, WithoutThePlaceDataTheCharacteristicsAreNotSaidToBeSet) {
  using Z = TDialogZCStavebniho::TDataZnaku;
  const auto puvodni = TDialogZCStavebniho::DataZnakuZnama();
  const QColor zelena = GridColorToQColor(0xC0DCC0);
  const struct {
    Z Data;
    const char *Popis;
    bool O1, Zbytek;
    const char *Overeno;
  } cases[] = {
      {Z::Vsechna,
       "- znaky O1 a O2 jsou stanoveny automaticky, znaky O3 a O4 jsou stanoveny orientačně (O4 vychází z dat roku "
       "2010, nové nebyly publikovány), uživatel tedy musí znaky O3 až O6 ověřit !!!",
       true, true, "O3 až O6"},
      {Z::Obyvatel,
       "- znak O1 je stanoven automaticky podle počtu obyvatel z lexikonu obcí, který nemusí odpovídat dni ocenění; "
       "data programu neuvádějí sousední katastrální území ani vybavenost obcí, znaky O3 a O4 proto nejsou známy a "
       "program je nestanoví (znak O2 jen tehdy, určuje-li jej postavení obce nebo počet obyvatel), uživatel tedy "
       "musí znaky O1 až O6 ověřit a chybějící zvolit !!!",
       true, false, "O1 až O6"},
      {Z::Zadna,
       "- data programu neuvádějí počet obyvatel obcí, sousední katastrální území ani vybavenost obcí, znaky O1 až O4 "
       "proto nejsou známy a program je nestanoví (kromě znaku O2, určuje-li jej postavení obce), uživatel tedy musí "
       "znaky O1 až O6 zvolit a ověřit !!!",
       false, false, "O1 až O6"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Popis);
    TDialogZCStavebniho::DataZnakuZnama() = [&c] { return c.Data; };
    const std::unique_ptr<TDialogZCStavebniho> d = TDialogZCStavebniho::Priprav(
        nullptr, QStringLiteral("583251 - Kuřim"), QStringLiteral("Brno - venkov"), 1840, true, QString(), false);
    EXPECT_EQ(d->ZCStavebniho->ipZnaky->Caption(), QString::fromUtf8(c.Popis));
    EXPECT_TRUE(d->laOvereno->text().contains(QString::fromUtf8(c.Overeno)));
    for (int znak : {0, 1, 3})
      EXPECT_EQ(d->ZCStavebniho->TabulkaUpravy->Vstupy[size_t(znak)].ComboBox->palette().color(QPalette::Base) ==
                    zelena,
                znak == 0 ? c.O1 : c.Zbytek)
          << znak;
  }
  TDialogZCStavebniho::DataZnakuZnama() = puvodni;
}

TEST_F(ZCStavebnihoTest, WithoutAdjustingTheListedPriceRoundedTo2Decimals) {
  TDialogZCStavebniho d;
  d.NactiData(QStringLiteral("Benešov"), 812.345, false, QString());
  EXPECT_DOUBLE_EQ(d.ZCStavebniho->ZjistiZCUpravenou(), 812.35);
  EXPECT_EQ(d.ZCStavebniho->ZnakBezPasma(), -1);
  d.btCloseClick();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The query of the map page: the first area's corners and limit, the
// second's under the numbers 3 and 4, the options numbered on.
TEST(MapaOvereni, TheAddressCarriesTheAreasAsTheMapPageReadsThem) {
  TOblastMapy a{.Druh = 10, .Lat1 = 50, .Lon1 = 14.25, .Lat2 = 50.5, .Lon2 = 14.75};
  TOblastMapy siroka = a;
  siroka.Druh = -20;
  TOblastMapy druhaVolba = a;
  druhaVolba.Volba2 = true;
  TOblastMapy obeVolby{.Druh = 20, .Volba1 = true, .Volba2 = true, .Lat1 = 49, .Lon1 = 16, .Lat2 = 49.5, .Lon2 = 16.5};
  const QString prvni = QStringLiteral("lon1=14.250000&lat1=50.000000&lon2=14.750000&lat2=50.500000&limit=");
  const struct {
    std::vector<TOblastMapy> Oblasti;
    QString Dotaz;
  } cases[] = {
      {{a}, prvni + QStringLiteral("10000")},
      {{siroka}, prvni + QStringLiteral("20000")},
      {{druhaVolba}, prvni + QStringLiteral("10000&c1=2")},
      {{druhaVolba, obeVolby},
       prvni + QStringLiteral("10000&c1=2&lon3=16.000000&lat3=49.000000&lon4=16.500000&lat4=49.500000&limit2=20000"
                              "&c2=3&c3=4")},
  };
  for (const auto &c : cases)
    EXPECT_EQ(AdresaOvereniNaMape(QStringLiteral("https://mapa.example/overeni"), c.Oblasti),
              QStringLiteral("https://mapa.example/overeni?") + c.Dotaz);
}

// The map button shows for a territory with an area of a kind and a map
// page; the page opens only as a web address, through the link opener.
TEST_F(ZCStavebnihoTest, TheMapPageOpensOnlyAsAWebAddress) {
  TUrlCatcher catcher({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                       QStringLiteral("javascript"), QStringLiteral("smb")});
  const TOblastMapy oblast{.Druh = 10, .Kontrola = 1, .Hodnota = 3, .Lat1 = 50, .Lon1 = 14, .Lat2 = 51, .Lon2 = 15};
  const QString puvodni = TDialogZCStavebniho::StrankaMapy();
  const struct {
    const char *Stranka;
    std::vector<TOblastMapy> Oblasti;
    bool Tlacitko, Otevreno;
  } cases[] = {
      {"https://mapa.example/overeni", {oblast}, true, true},
      {"https://mapa.example/overeni", {TOblastMapy{}}, false, false},
      {"https://mapa.example/overeni", {}, false, false},
      {"", {oblast}, false, false},
      {"file:///etc/passwd", {oblast}, true, false},
      {"javascript:alert(1)", {oblast}, true, false},
      {"smb://server/mapa", {oblast}, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Stranka);
    TDialogZCStavebniho::StrankaMapy() = QString::fromLatin1(c.Stranka);
    TDialogZCStavebniho d;
    d.NastavOblasti(c.Oblasti);
    EXPECT_EQ(!d.btOvereni->isHidden(), c.Tlacitko);
    catcher.Opened.clear();
    d.btOvereniClick();
    ASSERT_EQ(catcher.Opened.size(), c.Otevreno ? 1 : 0);
    if (c.Otevreno) {
      EXPECT_EQ(catcher.Opened.front().toString(), AdresaOvereniNaMape(QString::fromLatin1(c.Stranka), c.Oblasti));
    }
  }
  TDialogZCStavebniho::StrankaMapy() = puvodni;
}

// O1, O2 and O4 are set by the program and stand out in light green; O3
// too, unless the map page is there and the territory's areas were not all
// checked on it: then it is orange-red. O5 and O6 are the user's.
TEST_F(ZCStavebnihoTest, TheCharacteristicsTheProgramSetsAreColoured) {
  const QString puvodniStranka = TDialogZCStavebniho::StrankaMapy();
  const auto puvodniOblasti = TDialogZCStavebniho::OblastiUzemi();
  const TOblastMapy neoverena{.Druh = 10, .Kontrola = 0, .Hodnota = 10};
  const TOblastMapy overena{.Druh = 10, .Kontrola = 1, .Hodnota = 3};
  const QColor zelena(0xC0, 0xDC, 0xC0);
  const QColor cervena(0xFF, 0x45, 0x00);
  const struct {
    const char *Stranka;
    std::vector<TOblastMapy> Oblasti;
    bool O3Cervena;
  } cases[] = {
      {"https://mapa.example/overeni", {neoverena}, true},
      {"https://mapa.example/overeni", {overena, neoverena}, true},
      {"https://mapa.example/overeni", {overena}, false},
      {"", {neoverena}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Oblasti.size());
    TDialogZCStavebniho::StrankaMapy() = QString::fromLatin1(c.Stranka);
    TDialogZCStavebniho::OblastiUzemi() = [&c](int) { return c.Oblasti; };
    const std::unique_ptr<TDialogZCStavebniho> d = TDialogZCStavebniho::Priprav(
        nullptr, QStringLiteral("Kamenice"), QStringLiteral("Benešov"), 1000, true, QString(), false);
    const std::vector<TVstupPorovnavaci> &vstupy = d->ZCStavebniho->TabulkaUpravy->Vstupy;
    ASSERT_EQ(vstupy.size(), 6u);
    for (std::size_t i = 0; i < vstupy.size(); ++i) {
      SCOPED_TRACE(i);
      const QColor barva = vstupy[i].ComboBox->palette().color(QPalette::Button);
      if (i == 2)
        EXPECT_EQ(barva, c.O3Cervena ? cervena : zelena);
      else if (i < 4)
        EXPECT_EQ(barva, zelena);
      else
        EXPECT_TRUE(barva != zelena && barva != cervena);
    }
  }
  TDialogZCStavebniho::StrankaMapy() = puvodniStranka;
  TDialogZCStavebniho::OblastiUzemi() = puvodniOblasti;
}

TEST_F(ZCStavebnihoTest, NoMunicipalityChosenIsRefused) {
  QString upravy;
  bool overeno = false;
  try {
    TDialogZCStavebniho::ZobrazDialog(nullptr, QStringLiteral("..."), QStringLiteral("Benešov"), 1000, true, upravy,
                                      false, overeno);
    FAIL() << "no refusal";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Není zvoleno žádné město (obec) !"));
  }
}

// The window on its pages and the dialog. Set VALMIRA_PICTURES to a folder
// to keep the pictures.
TEST_F(Stavebni2Test, TheWindowRenders) {
  for (const int decree : {kDecree345of2015, kDecree441of2013}) {
    const QString rok = decree == kDecree345of2015 ? QStringLiteral("2015") : QStringLiteral("2013");
    TStavebni2 &w = Open(decree);
    w.resize(640, 620);
    w.edNazev->setText(QStringLiteral("1. Stavební pozemek"));
    Choose(w, 1);
    Parcel(w, 812);
    w.TabStav->ZjistiCelkem();
    UlozObrazek(w, QStringLiteral("stavebni2-") + rok + QStringLiteral(".png"));
    for (QWidget *strana : {w.tsIndexy, w.tsVymerMF}) {
      const int i = w.PageControl1->indexOf(strana);
      if (!w.PageControl1->isTabVisible(i))
        continue;
      w.PageControl1->setCurrentIndex(i);
      UlozObrazek(w, QStringLiteral("stavebni2-") + rok + QLatin1Char('-') + strana->objectName() +
                         QStringLiteral(".png"));
    }
    Choose(w, 31);
    w.PageControl1->setCurrentIndex(w.PageControl1->indexOf(w.tsIndexy));
    UlozObrazek(w, QStringLiteral("stavebni2-") + rok + QStringLiteral("-komunikace.png"));
  }
  TDialogZCStavebniho d;
  d.NactiData(QStringLiteral("Benešov"), 1234.56, true, QString());
  d.resize(640, 570);
  d.show();
  UlozObrazek(d, QStringLiteral("zc-stavebniho.png"));
}

} // namespace
