// The price-map land and easement windows: a new parcel's price, the
// easement's controls by its kind and its longest period, and that what the
// windows store is what their writers price.

#include "items/land/uBremeno.h"
#include "items/land/uCenovaMapa.h"
#include "items/land/uOknaPozemku.h"

#include "decree/uIdPredpisu.h"
#include "engine/land/uPozemky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class MapaBremenoTest : public LandWindowTest {
protected:
  MapaBremenoTest() : LandWindowTest(QStringLiteral("MAPA.va")) {}
  void SetUp() override {
    LandWindowTest::SetUp();
    Document.Decree(kDecree441of2013);
  }
  template <class W> W &Open() { return LandWindowTest::Open<W>(kDecree441of2013); }
  // Types Text into Edit and leaves it for Next, as the user does.
  static void Napis(QWidget *Edit, const QString &Text, QWidget *Next) {
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Edit, Text);
    Next->setFocus();
    QApplication::processEvents();
  }
  static void Parcela(TStringGridV &G, int Row, double ZC, double Area) {
    G.SetCells(0, Row, QString::number(Row));
    G.SetCells(2, Row, QString::number(ZC));
    G.SetValues(2, Row, ZC);
    G.SetCells(3, Row, QString::number(Area));
    G.SetValues(3, Row, Area);
  }
};

// A new row takes the price of the row above only when that row is a parcel.
TEST_F(MapaBremenoTest, ANewParcelTakesThePriceOfTheUsedRowAbove) {
  TCenovaMapa &w = Open<TCenovaMapa>();
  TStringGridV &g = *w.Tabulka->sgTabulka;
  Parcela(g, 1, 1520, 400);
  w.Tabulka->OnInicializaceRadku(w.Tabulka, 2);
  EXPECT_EQ(g.Cells(2, 2), QStringLiteral("1520"));
  EXPECT_DOUBLE_EQ(g.Values(2, 2), 1520);
  g.SetCells(2, 4, QString());
  g.SetCells(2, 5, QStringLiteral("7"));
  w.Tabulka->OnInicializaceRadku(w.Tabulka, 5);
  EXPECT_EQ(g.Cells(2, 5), QStringLiteral("7"));
  // The first row has no row above to take a price from.
  g.SetCells(2, 1, QStringLiteral("3"));
  w.Tabulka->OnInicializaceRadku(w.Tabulka, 1);
  EXPECT_EQ(g.Cells(2, 1), QStringLiteral("3"));
}

// 1 520 x 400 + 1 520 x 250,50 = 988 760 Kč; half of it owned.
TEST_F(MapaBremenoTest, ThePriceMapItemIsPricedFromItsParcelsAndShare) {
  TCenovaMapa &w = Open<TCenovaMapa>();
  TStringGridV &g = *w.Tabulka->sgTabulka;
  Parcela(g, 1, 1520, 400);
  Parcela(g, 2, 1520, 250.5);
  SetEditExpression(w.edPodil, QStringLiteral("1/2"));
  EXPECT_DOUBLE_EQ(w.CenaPolozky(), 494380.00);
}

// Which of the benefit and the period a kind shows, after a load as well;
// the values stay in the hidden edits.
TEST_F(MapaBremenoTest, TheEasementShowsTheBenefitAndPeriodItsKindNeeds) {
  const struct {
    int Druh;
    bool Uzitek, Doba;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Druh);
    TBremeno &w = Open<TBremeno>();
    w.cbDruh->setCurrentIndex(c.Druh);
    w.cbDruhChanged();
    EXPECT_EQ(w.edUzitek->isVisible(), c.Uzitek);
    EXPECT_EQ(w.laUzitek2->isVisible(), c.Uzitek);
    EXPECT_EQ(w.edDoba->isVisible(), c.Doba);
    EXPECT_EQ(w.laDoba->isVisible(), c.Doba);
    SetEditNumber(w.edUzitek, 2, false, 1200);
    SetEditNumber(w.edDoba, 0, false, 4);
    ASSERT_TRUE(StoreItemWindow(w, true));
    TBremeno &second = Open<TBremeno>();
    ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
    EXPECT_EQ(second.cbDruh->currentIndex(), c.Druh);
    EXPECT_EQ(second.edUzitek->isVisible(), c.Uzitek);
    EXPECT_EQ(second.edDoba->isVisible(), c.Doba);
    EXPECT_DOUBLE_EQ(second.edUzitek->Value, 1200);
    EXPECT_DOUBLE_EQ(second.edDoba->Value, 4);
  }
}

TEST_F(MapaBremenoTest, AnEasementTableWithoutItsKindShowsBothEdits) {
  TTableBuilder t = doc.Table(kEasementKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Břemeno"));
  t.Number(kEasementBenefitIdent, {QStringLiteral("800"), 800});
  t.Choice(kMannerChoiceIdent, {QStringLiteral("přičítat k oceňovaným položkám"), 1});
  const int position = t.Write();
  TBremeno &w = Open<TBremeno>();
  w.cbDruh->setCurrentIndex(2);
  w.cbDruhChanged();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.cbDruh->currentIndex(), -1);
  EXPECT_TRUE(w.edUzitek->isVisible());
  EXPECT_TRUE(w.edDoba->isVisible());
  EXPECT_DOUBLE_EQ(w.edUzitek->Value, 800);
}

// Five years is the longest period; more is refused and keeps the focus.
TEST_F(MapaBremenoTest, APeriodAboveFiveYearsIsRefused) {
  TBremeno &w = Open<TBremeno>();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Napis(w.edDoba, QStringLiteral("5"), w.edUzitek);
  EXPECT_DOUBLE_EQ(w.edDoba->Value, 5);
  EXPECT_NE(QApplication::focusWidget(), w.edDoba);
  TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Maximální doba užívání práva je 5 let."));
  Napis(w.edDoba, QStringLiteral("6"), w.edUzitek);
  EXPECT_EQ(QApplication::focusWidget(), w.edDoba);
  EXPECT_DOUBLE_EQ(w.edDoba->Value, 5);
}

// The kinds as the decree prices them: the benefit times the years, ten
// times the benefit for life, a flat 10 000 Kč; added to the valued items.
TEST_F(MapaBremenoTest, TheEasementIsPricedByItsKind) {
  const struct {
    int Druh;
    double Uzitek, Doba, Cena;
  } cases[] = {{0, 12000, 4, 48000}, {1, 3500.5, 3, 35005}, {2, 900, 2, 10000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Druh);
    TBremeno &w = Open<TBremeno>();
    w.cbDruh->setCurrentIndex(c.Druh);
    SetEditNumber(w.edUzitek, 2, false, c.Uzitek);
    SetEditNumber(w.edDoba, 0, false, c.Doba);
    w.cbZpusob->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(w.CenaPolozky(), c.Cena);
  }
}

} // namespace

namespace {

// Both windows as the screen shows them under a current and an older
// decree. Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(MapaBremenoTest, TheWindowsRender) {
  for (const int decree : {kDecree441of2013, kDecree540of2002}) {
    Document.Decree(decree);
    const QString suffix = decree == kDecree441of2013 ? QStringLiteral("-2013.png") : QStringLiteral("-2002.png");
    TCenovaMapa &mapa = LandWindowTest::Open<TCenovaMapa>(decree);
    mapa.edNazev->setText(QStringLiteral("1. Pozemky v cenové mapě"));
    TStringGridV &g = *mapa.Tabulka->sgTabulka;
    Parcela(g, 1, 1520, 400);
    Parcela(g, 2, 1520, 250.5);
    g.SetCells(1, 1, QStringLiteral("zahrada u domu"));
    mapa.Tabulka->ZjistiCelkem();
    UlozObrazek(mapa, QStringLiteral("mapa") + suffix);
    TBremeno &bremeno = LandWindowTest::Open<TBremeno>(decree);
    bremeno.edNazev->setText(QStringLiteral("2. Právo cesty"));
    SetEditNumber(bremeno.edUzitek, 2, false, 12000);
    SetEditNumber(bremeno.edDoba, 0, false, 4);
    UlozObrazek(bremeno, QStringLiteral("bremeno") + suffix);
  }
}

} // namespace
