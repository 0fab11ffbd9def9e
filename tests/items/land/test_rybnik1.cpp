// The fish pond window: what it shows by the decree, the coefficients it
// proposes from its own inputs (Kz picked included), Kr1 with the item's
// stored adjustments, and the adjustments of a window never stored.

#include "items/land/uRybnik1.h"

#include "decree/uIdPredpisu.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frKiBox.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

using L = TRybnik1Rozvrzeni;

class Rybnik1Test : public LandWindowTest {
protected:
  Rybnik1Test() : LandWindowTest(QStringLiteral("RYBNIK.va")) {}

  static void Zadej(TEditV *Edit, double Value) {
    SetEditNumber(Edit, 2, false, Value);
    if (Edit->OnChanged)
      Edit->OnChanged(Edit);
  }
};

} // namespace

// Kr3 of the dam cubature only before 338/2001, the later decrees numbering
// the rest one lower from 540/2002; the land by area and price before
// 3/2008, by a referenced plot when no price is entered, none from 3/2008.
TEST_F(Rybnik1Test, WhatTheWindowShowsByDecree) {
  const struct {
    int Decree;
    bool Kr3;
    const char *Kr4Label;
    bool Area;
    bool Reference;
    const char *Picture;
  } cases[] = {
      {kDecree441of2013, false, "Kr3", false, false, "rybnik1_441_2013.png"},
      {kDecree540of2002, false, "Kr3", false, true, "rybnik1_540_2002.png"},
      {kDecree338of2001, false, "Kr4", false, true, "rybnik1_338_2001.png"},
      {kDecree127of1999, true, "Kr4", true, false, "rybnik1_127_1999.png"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Picture);
    TRybnik1 &w = Open<TRybnik1>(c.Decree);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Rybník pro chov ryb a vodní drůbeže"));
    EXPECT_EQ(w.edKr[2]->isVisible(), c.Kr3);
    EXPECT_EQ(w.laKr[3]->text(), QString::fromUtf8(c.Kr4Label));
    EXPECT_EQ(w.laKr[8]->text(),
              QString::fromUtf8(c.Kr4Label) == QStringLiteral("Kr3") ? QStringLiteral("Kr8") : QStringLiteral("Kr9"));
    EXPECT_EQ(w.edPlocha->isVisible(), c.Area);
    EXPECT_EQ(w.cbReference->isVisible(), c.Reference);
    EXPECT_EQ(w.cbUmisteni->isVisible(), c.Reference);
    EXPECT_EQ(w.edKr[1]->text(), c.Decree < kDecree338of2001 ? QStringLiteral("0,80") : QStringLiteral("1,00"));
    UlozObrazek(w, QString::fromUtf8(c.Picture));
    w.cbPreliv->click();
    EXPECT_TRUE(w.edPreliv->isVisible());
    w.cbKbel->click();
    EXPECT_TRUE(w.btKomentarKbel->isVisible());
    QTabWidget *stranky = w.HlavniPC();
    int stoky = 0;
    while (stoky < stranky->count() && stranky->tabText(stoky) != QStringLiteral("Stoky"))
      ++stoky;
    ASSERT_LT(stoky, stranky->count());
    stranky->setCurrentIndex(stoky);
    UlozObrazek(w, QStringLiteral("stoky_") + QString::fromUtf8(c.Picture));
    w.HlavniPC()->setCurrentIndex(0);
  }
}

// The coefficients follow the pond's data: Kr1 by the age, Kr3 (water
// supply) by the flow and the water volume, Kr4 by the depth and Kz, also
// when Kz is picked rather than typed.
TEST_F(Rybnik1Test, CoefficientsFollowTheInputs) {
  TRybnik1 &w = Open<TRybnik1>(kDecree441of2013);
  Zadej(w.edStari, 10);
  EXPECT_EQ(w.edKr[0]->text(), QStringLiteral("0,80"));
  Zadej(w.edStari, 50);
  EXPECT_EQ(w.edKr[0]->text(), QStringLiteral("0,20"));
  Zadej(w.edVyskaHladiny, 4.5);
  EXPECT_EQ(w.edKr[4]->text(), QStringLiteral("1,35")) << "0.4 x 4.5 x 0.75";
  Zadej(w.edVyskaHladiny, 7);
  EXPECT_EQ(w.edKr[4]->text(), QStringLiteral("1,50")) << "the depth counts up to 5 m";
  // No water: the ratio is 0 and both kinds get 0.6.
  EXPECT_EQ(w.edKr[3]->text(), QStringLiteral("0,60"));
  Zadej(w.edKatastralniPlocha, 10);
  // Ov = 0.4 x 7 x 10 x 10 x 0.75 = 210 thousand m3.
  Zadej(w.edPrutok, 60 * 210);
  EXPECT_EQ(w.edKr[3]->text(), QStringLiteral("0,30")) << "forced flow, Z / Ov = 60";
  w.cbDruh->setCurrentIndex(L::kRegulovanyPrutok);
  if (w.cbDruh->OnChanged)
    w.cbDruh->OnChanged(w.cbDruh);
  EXPECT_EQ(w.edKr[3]->text(), QStringLiteral("1,40")) << "regulated flow, Z / Ov = 60";
  w.NastavKz(0.5);
  EXPECT_EQ(w.edKr[4]->text(), QStringLiteral("1,00")) << "0.4 x 5 x 0.5, at once";
  EXPECT_EQ(w.edKr[3]->text(), QStringLiteral("1,40")) << "Z / Ov = 12600 / 140 = 90";
}

// Kr1 adds the item's stored adjustments: reductions always, surcharges
// only for a pond older than 25 years.
TEST_F(Rybnik1Test, Kr1CountsTheStoredAdjustments) {
  TRybnik1 &w = Open<TRybnik1>(kDecree441of2013);
  ASSERT_TRUE(StoreItemWindow(w, true));
  // The rows the adjustments dialog keeps, written into the item's table.
  int kind = 0, id = 0;
  OpenItemTable(w.PoziceVSouboru(), kind, id);
  TVAIOEngine &e = dm.IOEngine;
  const int ident = L::UpravyKr1.Ident;
  const struct {
    const char *Text;
    double Value;
  } rows[] = {{"opravená hráz", 0.1}, {"poškozený požerák", -0.05}};
  e.WriteInteger(ident, 3, 0, -1);
  e.WriteInteger(ident, 4, 1, -1);
  for (int r = 1; r <= 2; ++r) {
    e.WriteText(ident, QString::fromUtf8(rows[r - 1].Text), 1, r);
    e.WriteText(ident, QString::number(rows[r - 1].Value), 2, r);
    e.WriteDouble(ident, rows[r - 1].Value, 2, r);
  }
  int position = w.PoziceVSouboru();
  e.WriteTable(position);
  w.SetPoziceVSouboru(e.FindTableByID(id));
  Zadej(w.edStari, 20);
  EXPECT_EQ(w.edKr[0]->text(), QStringLiteral("0,55")) << "0.60 - 0.05";
  Zadej(w.edStari, 26);
  EXPECT_EQ(w.edKr[0]->text(), QStringLiteral("0,53")) << "0.48 + 0.10 - 0.05";
}

// The adjustments of Kr1 live in the item's table: a window never stored
// is stored first, so the button does not do nothing.
TEST_F(Rybnik1Test, Kr1AdjustmentsOfAWindowNeverStored) {
  TRybnik1 &w = Open<TRybnik1>(kDecree441of2013);
  ASSERT_LE(w.PoziceVSouboru(), 0);
  EXPECT_TRUE(UpravyPoKliknuti(*w.btKr[0]));
  EXPECT_GT(w.PoziceVSouboru(), 0);
}

// A stored reference to a building plot that is gone loads as "..." and is
// warned about, naming the pond.
TEST_F(Rybnik1Test, AReferenceToAPlotThatIsGoneIsWarnedAbout) {
  TRybnik1 &w = Open<TRybnik1>(kDecree540of2002);
  w.edNazev->setText(QStringLiteral("1. Rybník"));
  w.cbReference->Value = 4242;
  ASSERT_TRUE(StoreItemWindow(w, true));
  TRybnik1 &znovu = Open<TRybnik1>(kDecree540of2002);
  ui.Messages.clear();
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.cbReference->currentIndex(), 0);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("odkazovaný stavební pozemek již neexistuje")));
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("Rybník")));
  EXPECT_EQ(ui.Messages[0].IdPolozky, dm.IOEngine.ReadTableID(w.PoziceVSouboru()));
}

// The small reservoir: no kind of pond, water or flow, Kr1 to Kr3 only;
// the cadastral area and Kz, from which the dam cubature's Kr3 comes, only
// before 338/2001.
TEST_F(Rybnik1Test, SmallReservoirWindowByDecree) {
  for (const int decree : {kDecree441of2013, kDecree173of2000}) {
    SCOPED_TRACE(decree);
    TRybnik2 &w = Open<TRybnik2>(decree);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Malá vodní nádrž"));
    for (QWidget *rybi : std::initializer_list<QWidget *>{w.cbDruh, w.edPrutok, w.cbObjemVody, w.edKr[3], w.edKr[8]})
      EXPECT_FALSE(rybi->isVisible()) << rybi->objectName().toStdString();
    const bool stare = decree < kDecree338of2001;
    EXPECT_EQ(w.edKr[2]->isVisible(), stare);
    EXPECT_EQ(w.edKatastralniPlocha->isVisible(), stare);
    EXPECT_EQ(w.edKoefKz->isVisible(), stare);
    EXPECT_EQ(w.edKr[1]->text(), stare ? QStringLiteral("0,80") : QStringLiteral("1,00"));
    UlozObrazek(w, QStringLiteral("rybnik2_%1.png").arg(decree));
  }
}

// The small reservoir's Kr3 of the dam cubature comes from Kz too: a Kz
// picked recomputes it at once, so the stored value never disagrees with
// the decree.
TEST_F(Rybnik1Test, SmallReservoirKr3FollowsThePickedKz) {
  TRybnik2 &w = Open<TRybnik2>(kDecree173of2000);
  // A valley dam of 0.6 x 1 x 0.5 x (2 x 0.5 + 0) = 0.3 m3.
  w.cbHraz->setCurrentIndex(0);
  Zadej(w.edDelkaHraze, 1);
  Zadej(w.edSirkaHraze, 0);
  Zadej(w.edVyskaHladiny, 0.5);
  Zadej(w.edKatastralniPlocha, 10);
  // Water 0.4 x 0.5 x 10 x 10 x 0.75 = 15: the ratio 50 gives 0.9.
  EXPECT_EQ(w.edKr[2]->text(), QStringLiteral("0,90"));
  w.NastavKz(0.1);
  // Water 2: the ratio 6.7 gives 0.6.
  EXPECT_EQ(w.edKoefKz->text(), QStringLiteral("0,10"));
  EXPECT_EQ(w.edKr[2]->text(), QStringLiteral("0,60"));
}

// A coefficient from a stored item outside the range its edit holds is
// refused when the edit is left: the edit keeps the focus and opens for
// typing. One within the range passes and stays read-only.
TEST_F(Rybnik1Test, ACoefficientOutsideItsRangeIsRefusedOnLeaving) {
  const struct {
    int Kr; // 0 for Kz
    double Hodnota;
    const char *Zprava;
  } pripady[] = {
      {2, 0.1, "Minimální hodnota koeficientu je 0,20"}, {2, 1.1, "Maximální hodnota koeficientu je 1,00"},
      {6, 1.25, "Maximální hodnota koeficientu je 1,20"}, {9, 0.29, "Minimální hodnota koeficientu je 0,30"},
      {0, 0.8, "Maximální hodnota koeficientu je 0,75"},  {6, 1.2, nullptr},
      {2, 0.2, nullptr},
  };
  for (const bool maly : {false, true}) {
    for (const auto &p : pripady) {
      // The small reservoir has Kr1 to Kr3, and Kz only before 338/2001.
      if (maly && (p.Kr > 3 || p.Kr == 0))
        continue;
      SCOPED_TRACE(testing::Message() << maly << " Kr" << p.Kr << " " << p.Hodnota);
      TRybnik1 &w = maly ? Open<TRybnik2>(kDecree441of2013) : Open<TRybnik1>(kDecree441of2013);
      w.activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
      TEditV *edit = p.Kr == 0 ? w.edKoefKz : w.edKr[p.Kr - 1];
      ASSERT_TRUE(edit->isReadOnly());
      SetEditNumber(edit, 2, false, p.Hodnota);
      edit->setFocus();
      QApplication::processEvents();
      ui.Shown.clear();
      if (p.Zprava)
        TScriptedUserInterface::ExpectMessage(mtError, QString::fromUtf8(p.Zprava));
      w.edStari->setFocus();
      QApplication::processEvents();
      if (p.Zprava) {
        ASSERT_EQ(ui.Shown.size(), 1);
        EXPECT_EQ(ui.Shown.front().Text, QString::fromUtf8(p.Zprava));
        EXPECT_EQ(QApplication::focusWidget(), edit);
        EXPECT_FALSE(edit->isReadOnly());
      } else {
        EXPECT_TRUE(ui.Shown.isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), w.edStari);
        EXPECT_TRUE(edit->isReadOnly());
      }
      w.hide();
    }
  }
}
