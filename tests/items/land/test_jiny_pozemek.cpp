// Other land of the decrees before 441/2013: the subsection picks the
// manner, the building-land paragraphs offered, the adjustment columns and
// the coefficient boxes; each grid keeps its rows; the adjustments of a new
// item are stored with that item, also with two new items open; and pricing
// stops naming the subsection.

#include "items/land/uJinyPozemek.h"

#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uTabulka.h"
#include "items/land/uStavebniRadky.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unErrors.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace {

using L = TJinyPozemekRozvrzeni;
using Z = TZemedelsky3Rozvrzeni;

class JinyPozemekTest : public LandWindowTest {
protected:
  JinyPozemekTest() : LandWindowTest(QStringLiteral("JINY.va")) {}

  TJinyPozemek &OpenWith(int Decree, int Code) {
    TJinyPozemek &w = Open<TJinyPozemek>(Decree);
    const int index = ComboIndexOfObject(*w.cbOdstavec, Code);
    EXPECT_GE(index, 0) << "no subsection of code " << Code;
    w.cbOdstavec->setCurrentIndex(index);
    w.cbOdstavec->OnChanged(w.cbOdstavec);
    return w;
  }
  static std::vector<int> Codes(const TComboBoxV &Combo) {
    std::vector<int> codes;
    for (int i = 0; i < Combo.count(); ++i)
      codes.push_back(ComboObject(Combo, i));
    return codes;
  }
  // Which of the columns 3 to 6 of the building-land grid are open.
  static std::vector<bool> Sets(const TJinyPozemek &W) {
    std::vector<bool> open;
    for (int c = L::kSloupecUprava1; c <= L::kSloupecSnizeni; ++c) {
      const bool wide = W.TabStav->sgTabulka->ColWidths(c) > 0;
      EXPECT_EQ(wide, !W.TabStav->sgTabulka->ProtectedCell(c, 1)) << c;
      open.push_back(wide);
    }
    return open;
  }
  static void Row(TTabulka &Grid, int R, const QString &Number, std::initializer_list<std::pair<int, double>> Cells) {
    TStringGridV &g = *Grid.sgTabulka;
    g.SetCells(0, R, Number);
    for (const auto &[col, value] : Cells) {
      g.SetCells(col, R, QString::number(value));
      g.SetValues(col, R, value);
    }
  }
  // The used rows of the list stored under Ident in the item at Position.
  QStringList StoredList(int Position, int Ident) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    QStringList numbers;
    if (dm.IOEngine.ReadInteger(Ident, -1, 0, -1) <= 0)
      return numbers;
    TStringGridVModel grid;
    ReadGridFromTable(dm.IOEngine, Ident, grid, true);
    for (int r = 1; r < grid.RowCount(); ++r)
      if (!grid.Cells(0, r).isEmpty())
        numbers << grid.Cells(0, r);
    return numbers;
  }
  // Set N of row 1 of W, the decree row Pick inserted and saved.
  void Adjust(TJinyPozemek &W, int N, int Pick) {
    Okno.Confirm(Pick);
    QTimer::singleShot(0, [] {
      TUpravy &dialog = Upravy();
      dialog.TabulkaUpravy->btVlozit->click();
      dialog.btUlozit->click();
      if (dialog.isVisible())
        dialog.QDialog::done(QDialog::Rejected);
    });
    W.TabStav->sgTabulka->SetRow(1);
    W.btUpravyStavClick(N);
  }

  TScriptedOknoUprav Okno;
};

// The subsection decides the manner; in the building-land manner the
// paragraph used with it decides the adjustment sets and the boxes.
TEST_F(JinyPozemekTest, TheSubsectionPicksTheMannerTheColumnsAndTheBoxes) {
  const struct {
    int Decree, Code;
    bool Stavebni;
    std::vector<bool> Sady;
    bool Ki;
  } cases[] = {
      // § 28 odst. 2 of 3/2008 with its own adjustment sets, Ki and Kp.
      {kDecree3of2008, 0, true, {true, true, false, false}, true},
      {kDecree3of2008, 2, false, {}, false},
      // The reduction alone for the subsections from 3 on.
      {kDecree3of2008, 3, true, {false, false, false, true}, false},
      {kPrinciples30Jan2009, 3, true, {false, false, false, true}, false},
      {kPrinciples30Jan2009, 2, false, {}, false},
      // Up to 325/2002 every subsection is agricultural.
      {kDecree325of2002, 0, false, {}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Code);
    TJinyPozemek &w = Open<TJinyPozemek>(c.Decree);
    const int index = ComboIndexOfObject(*w.cbOdstavec, c.Code);
    ASSERT_GE(index, 0);
    w.cbOdstavec->setCurrentIndex(index);
    w.cbOdstavecChange();
    EXPECT_EQ(w.StavebniZpusob(), c.Stavebni);
    EXPECT_EQ(!w.TabStav->isHidden(), c.Stavebni);
    EXPECT_EQ(!w.TabZem->isHidden(), !c.Stavebni);
    EXPECT_EQ(!w.cbOdstavecStavebni->isHidden(), c.Stavebni);
    if (c.Stavebni) {
      EXPECT_EQ(Sets(w), c.Sady);
      EXPECT_EQ(!w.KiBox->isHidden(), c.Ki);
    }
  }
}

// The building-land paragraphs each subsection offers, in the table's order,
// as far as the decree's list has them.
TEST_F(JinyPozemekTest, EachSubsectionOffersItsBuildingLandParagraphs) {
  const struct {
    int Decree, Code;
    std::vector<int> Allowed;
  } cases[] = {
      {kDecree3of2008, 0, {0, 20, 21, 22}},
      {kDecree3of2008, 1, {0}},
      {kDecree3of2008, 3, {16}},
      {kDecree3of2008, 2, {}},
      {kDecree617of2006, 0, {0, 18, 19}},
      {kDecree617of2006, 5, {16}},
      {kDecree540of2002, 0, {16, 0, 3, 7, 8}},
      {kDecree540of2002, 1, {16, 0, 3}},
      {kDecree640of2004, 0, {16, 0, 17, 3, 7}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Code);
    TJinyPozemek &w = OpenWith(c.Decree, c.Code);
    std::vector<int> expected;
    for (const int code : c.Allowed)
      if (w.OdstavceStavebni.IndexOfObject(code) >= 0)
        expected.push_back(code);
    EXPECT_EQ(Codes(*w.cbOdstavecStavebni), expected);
    EXPECT_EQ(w.cbOdstavecStavebni->currentIndex(), expected.empty() ? -1 : 0);
    if (c.Code == 0 && c.Decree == kDecree3of2008) {
      EXPECT_GE(expected.size(), 2u) << "the decree's list lacks the paragraphs of subsection 1";
    }
  }
}

// Switching the subsection between the manners swaps the grids, and each
// keeps its own rows; the item reopens with the grid of its subsection.
TEST_F(JinyPozemekTest, EachGridKeepsItsRowsAndTheItemReopensIdentical) {
  TJinyPozemek &w = OpenWith(kDecree3of2008, 0);
  w.edNazev->setText(QStringLiteral("4. Jiný pozemek"));
  Row(*w.TabStav, 1, QStringLiteral("101"), {{L::kSloupecCena, 250}, {L::kSloupecVymera, 40}});
  const int zemedelsky = ComboIndexOfObject(*w.cbOdstavec, 2);
  w.cbOdstavec->setCurrentIndex(zemedelsky);
  w.cbOdstavec->OnChanged(w.cbOdstavec);
  Row(*w.TabZem, 1, QStringLiteral("102"), {{Z::kSloupecCena, 8}, {Z::kSloupecVymera, 900}});
  EXPECT_DOUBLE_EQ(w.TabStav->sgTabulka->Values(L::kSloupecVymera, 1), 40);
  ASSERT_TRUE(StoreItemWindow(w, true));

  TJinyPozemek &znovu = Open<TJinyPozemek>(kDecree3of2008);
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.edNazev->text(), QStringLiteral("4. Jiný pozemek"));
  EXPECT_EQ(znovu.OcenitPodle(), 2);
  EXPECT_FALSE(znovu.TabZem->isHidden());
  EXPECT_TRUE(znovu.TabStav->isHidden());
  EXPECT_DOUBLE_EQ(znovu.TabZem->sgTabulka->Values(Z::kSloupecVymera, 1), 900);
  EXPECT_DOUBLE_EQ(znovu.TabStav->sgTabulka->Values(L::kSloupecCena, 1), 250);
}

// The building-land paragraph comes back by its code, after the subsection
// has set the list it is chosen from.
TEST_F(JinyPozemekTest, TheBuildingLandParagraphComesBackByItsCode) {
  TJinyPozemek &w = OpenWith(kDecree3of2008, 0);
  const std::vector<int> codes = Codes(*w.cbOdstavecStavebni);
  ASSERT_GE(codes.size(), 2u);
  w.cbOdstavecStavebni->setCurrentIndex(1);
  w.cbOdstavecStavebni->OnChanged(w.cbOdstavecStavebni);
  ASSERT_TRUE(StoreItemWindow(w, true));

  TJinyPozemek &znovu = Open<TJinyPozemek>(kDecree3of2008);
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(::OcenitPodle(*znovu.cbOdstavecStavebni), codes[1]);
  EXPECT_EQ(znovu.cbOdstavecStavebni->currentText(), w.cbOdstavecStavebni->currentText());
}

// The adjustments dialog keeps its list in the item's table: the reduction
// button of a new item stores the item first.
TEST_F(JinyPozemekTest, TheAdjustmentButtonOfANewItemStoresItFirst) {
  TJinyPozemek &w = OpenWith(kDecree3of2008, 3);
  Row(*w.TabStav, 1, QStringLiteral("101"), {{L::kSloupecCena, 250}, {L::kSloupecVymera, 40}});
  ASSERT_EQ(w.PoziceVSouboru(), -1);
  TPoleUpravy rows;
  BuildLandPriceReductionRow(rows);
  ASSERT_FALSE(rows.empty());
  Adjust(w, 4, 0);
  ASSERT_GT(w.PoziceVSouboru(), 0);
  EXPECT_EQ(StoredList(w.PoziceVSouboru(), kAdjustmentSet4Ident + w.TabStav->sgTabulka->GetRowID(1)),
            QStringList{rows.front().Cislo});
}

// Two new items open, neither stored: the list confirmed in each lands in
// its own item, whichever is stored later.
TEST_F(JinyPozemekTest, TwoNewWindowsKeepTheirOwnAdjustments) {
  TJinyPozemek &a = OpenWith(kDecree3of2008, 0);
  TJinyPozemek &b = OpenWith(kDecree3of2008, 0);
  for (TJinyPozemek *w : {&a, &b})
    Row(*w->TabStav, 1, QStringLiteral("101"), {{L::kSloupecCena, 250}, {L::kSloupecVymera, 40}});
  TPoleUpravy rows;
  UpravyStavebnihoPozemku(1, false, true, rows);
  // Two rows with a value of their own.
  int first = -1, second = -1;
  for (int i = 0; i < int(rows.size()); ++i)
    if (rows[size_t(i)].Hodnota != 0 && !rows[size_t(i)].Cislo.isEmpty()) {
      if (first < 0)
        first = i;
      else if (second < 0 && rows[size_t(i)].Cislo != rows[size_t(first)].Cislo)
        second = i;
    }
  ASSERT_GE(second, 0);
  Adjust(a, 1, first);
  Adjust(b, 1, second);
  ASSERT_TRUE(StoreItemWindow(b, true));
  ASSERT_TRUE(StoreItemWindow(a, true));
  ASSERT_NE(a.PoziceVSouboru(), b.PoziceVSouboru());
  EXPECT_EQ(StoredList(a.PoziceVSouboru(), kAdjustmentSet1Ident + a.TabStav->sgTabulka->GetRowID(1)),
            QStringList{rows[size_t(first)].Cislo});
  EXPECT_EQ(StoredList(b.PoziceVSouboru(), kAdjustmentSet1Ident + b.TabStav->sgTabulka->GetRowID(1)),
            QStringList{rows[size_t(second)].Cislo});
}

// Both manners priced from what the window stores, and again after it is
// reopened: subsection 3 under 3/2008 takes 9 % of ZC (250 x 0,09 = 22,50
// Kč/m2, 40 m2 for 900 Kč), subsection 2 a quarter of the average
// agricultural price (8 x 0,25 = 2 Kč/m2, 40 m2 for 80 Kč).
TEST_F(JinyPozemekTest, BothMannersArePricedAndReopenIdentical) {
  const struct {
    int Code;
    double Price;
  } cases[] = {{3, 900}, {2, 80}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    TJinyPozemek &w = OpenWith(kDecree3of2008, c.Code);
    w.edNazev->setText(QStringLiteral("5. Jiný pozemek"));
    Row(*w.TabStav, 1, QStringLiteral("101"), {{L::kSloupecCena, 250}, {L::kSloupecVymera, 40}});
    Row(*w.TabZem, 1, QStringLiteral("101"), {{Z::kSloupecCena, 8}, {Z::kSloupecVymera, 40}});
    ASSERT_TRUE(StoreItemWindow(w, true));
    EXPECT_DOUBLE_EQ(w.CenaPolozky(), c.Price);

    TJinyPozemek &znovu = Open<TJinyPozemek>(kDecree3of2008);
    ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
    EXPECT_EQ(ComboObject(*znovu.cbOdstavec, znovu.cbOdstavec->currentIndex()), c.Code);
    EXPECT_DOUBLE_EQ(znovu.CenaPolozky(), c.Price);
  }
}

// Both manners under 3/2008 and under 540/2002. Set VALMIRA_PICTURES to a
// folder to keep the pictures.
TEST_F(JinyPozemekTest, TheWindowRenders) {
  for (const int decree : {kDecree3of2008, kDecree540of2002}) {
    const QString rok = decree == kDecree3of2008 ? QStringLiteral("2008") : QStringLiteral("2002");
    TJinyPozemek &w = OpenWith(decree, 0);
    w.resize(640, 660);
    w.edNazev->setText(QStringLiteral("5. Jiný pozemek"));
    Row(*w.TabStav, 1, QStringLiteral("101"),
        {{L::kSloupecCena, 250}, {L::kSloupecUprava1, 10}, {L::kSloupecVymera, 640}});
    w.TabStav->ZjistiCelkem();
    UlozObrazek(w, QStringLiteral("jiny-") + rok + QStringLiteral("-stavebni.png"));
    w.cbOdstavec->setCurrentIndex(ComboIndexOfObject(*w.cbOdstavec, 2));
    w.cbOdstavec->OnChanged(w.cbOdstavec);
    w.TabZem->OnInicializaceRadku(nullptr, 1);
    Row(*w.TabZem, 1, QStringLiteral("102"), {{Z::kSloupecVymera, 900}});
    w.TabZem->ZjistiCelkem();
    UlozObrazek(w, QStringLiteral("jiny-") + rok + QStringLiteral("-zemedelsky.png"));
  }
}

} // namespace
