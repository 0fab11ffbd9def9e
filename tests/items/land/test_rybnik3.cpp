// The water-area window: what it shows by the decree (the parts of the plot
// by reference, the land's grids from 540/2002, the paragraph from 3/2008),
// the building-land paragraphs and columns each water-area paragraph
// offers, the grid of the other manner kept while hidden, and stored
// references whose items are gone.

#include "items/land/uRybnik3.h"

#include "decree/uIdPredpisu.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStroj.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace {

using L = TRybnik3Rozvrzeni;

class Rybnik3Test : public LandWindowTest {
protected:
  Rybnik3Test() : LandWindowTest(QStringLiteral("NADRZ.va")) {}

  // The water-area paragraph Code picked, as the user picks it.
  static void Odstavec(TRybnik3 &W, int Code) {
    const int index = ComboIndexOfObject(*W.cbOdstavec, Code);
    ASSERT_GE(index, 0) << "the list offers " << Code;
    W.cbOdstavec->setCurrentIndex(index);
    W.cbOdstavec->OnChanged(W.cbOdstavec);
  }
  static std::vector<int> Kody(const TComboBoxV &Combo) {
    std::vector<int> kody;
    for (int i = 0; i < Combo.count(); ++i)
      kody.push_back(ComboObject(Combo, i));
    return kody;
  }
  static bool Sloupec(const TRybnik3 &W, int Column) { return W.TabStav->sgTabulka->ColWidths(Column) > 0; }
};

} // namespace

TEST_F(Rybnik3Test, WhatTheWindowShowsByDecree) {
  const struct {
    const char *What;
    int Decree;
    double UnitPrice; // an older item's price of the unbuilt part
    const char *Caption;
    bool Structure, BuiltUp, Area, Price, Unbuilt, Grids, Paragraph;
    const char *UnbuiltLabel; // nullptr: hidden
  } cases[] = {
      {"127/1999: area at a fixed price", kDecree127of1999, 0, "Velká vodní nádrž", true, true, true, false, false,
       false, false, "Nezastavěná\nplocha pozemku"},
      {"338/2001: the unbuilt part by a plot", kDecree338of2001, 0, "Velká vodní nádrž", true, true, false, false, true,
       false, false, "Odkaz na nezastavěnou\nčást pozemku"},
      {"338/2001 with an older item's price", kDecree338of2001, 3, "Velká vodní nádrž", true, true, true, true, false,
       false, false, "Nezastavěná\nplocha pozemku"},
      {"617/2006: the land's grid", kDecree617of2006, 0, "Velká vodní nádrž", true, false, false, false, false, true,
       false, nullptr},
      {"3/2008: the land alone, by paragraph", kDecree3of2008, 0, "Pozemek vodní plochy", false, false, false, false,
       false, true, true, nullptr},
      {"principles: the structure and the land's grid", kPrinciples14Feb2008, 0, "Velká vodní nádrž", true, false,
       false, false, false, true, false, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TRybnik3 &w = Open<TRybnik3>(c.Decree);
    if (c.UnitPrice != 0) {
      SetEditNumber(w.edNadrz, 2, false, c.UnitPrice);
      w.ZmenaVyhlasky();
    }
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(w.HlavniPC()->tabText(0), QString::fromUtf8(c.Caption));
    EXPECT_EQ(w.cbReference->isVisible(), c.Structure);
    EXPECT_EQ(w.cbReference2->isVisible(), c.BuiltUp);
    EXPECT_EQ(w.edPlocha->isVisible(), c.Area);
    EXPECT_EQ(w.edNadrz->isVisible(), c.Price);
    EXPECT_EQ(w.cbReference3->isVisible(), c.Unbuilt);
    EXPECT_EQ(w.cbMocal->isVisible(), c.Unbuilt);
    EXPECT_EQ(w.paStavPoz->isVisible(), c.Grids);
    EXPECT_EQ(w.cbOdstavec->isVisible(), c.Paragraph);
    EXPECT_EQ(w.Label3->isVisible(), c.UnbuiltLabel != nullptr);
    if (c.UnbuiltLabel) {
      EXPECT_EQ(w.Label3->text(), QString::fromUtf8(c.UnbuiltLabel));
    }
    if (c.Grids && !c.Paragraph) {
      // The land by the building-land paragraph of its price alone, as its writer prices it.
      EXPECT_EQ(Kody(*w.cbOdstavecStavebni), std::vector<int>{16});
      EXPECT_FALSE(Sloupec(w, L::kSloupecUprava1));
      EXPECT_FALSE(Sloupec(w, L::kSloupecUprava2));
      EXPECT_FALSE(w.KiBox->isVisible());
    }
    if (!c.Grids) {
      EXPECT_FALSE(w.KiBox->isVisible()) << "Ki prices nothing without the land's grid";
      EXPECT_FALSE(w.KpBox->isVisible());
    }
    UlozObrazek(w, QStringLiteral("rybnik3_%1_%2.png").arg(c.Decree).arg(c.UnitPrice));
  }
}

// The building-land paragraphs each water-area paragraph is priced with,
// and the adjustment columns and boxes the two paragraphs show.
TEST_F(Rybnik3Test, BuildingLandParagraphsAndColumnsOfEachParagraph) {
  const struct {
    int Decree;
    int Code;
    std::vector<int> Building;
    bool Adjust1, Adjust2, Ki, Kp;
  } cases[] = {
      {kDecree3of2008, 0, {0}, true, true, true, true},       {kDecree3of2008, 1, {1, 11, 12}, true, true, true, true},
      {kDecree3of2008, 2, {0}, true, true, true, false},      {kDecree3of2008, 3, {16}, false, false, false, false},
      {kDecree460of2009, 4, {16}, false, false, true, false}, {kDecree441of2013, 2, {16}, true, true, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " code " << c.Code);
    TRybnik3 &w = Open<TRybnik3>(c.Decree);
    Odstavec(w, c.Code);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(w.TabStav->isVisible());
    EXPECT_FALSE(w.TabZem->isVisible());
    EXPECT_TRUE(w.cbOdstavecStavebni->isVisible());
    EXPECT_EQ(Kody(*w.cbOdstavecStavebni), c.Building);
    EXPECT_EQ(Sloupec(w, L::kSloupecUprava1), c.Adjust1);
    EXPECT_EQ(Sloupec(w, L::kSloupecUprava2), c.Adjust2);
    EXPECT_FALSE(Sloupec(w, L::kSloupecUprava3));
    EXPECT_EQ(w.KiBox->isVisible(), c.Ki);
    EXPECT_EQ(w.KpBox->isVisible(), c.Kp);
    EXPECT_EQ(w.KpInfoPanel->isVisible(), !c.Kp);
  }
}

// The paragraph of the average agricultural price shows the other grid;
// each grid keeps its row while the other is shown.
TEST_F(Rybnik3Test, EachGridKeepsItsRowsWhileTheOtherIsShown) {
  TRybnik3 &w = Open<TRybnik3>(kDecree3of2008);
  Odstavec(w, 2);
  ASSERT_FALSE(HasFatalFailure());
  w.TabStav->sgTabulka->SetCells(L::kSloupecCena, 1, QStringLiteral("400,00"));
  Odstavec(w, L::kOdstavecZemedelsky);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(w.TabZem->isVisible());
  EXPECT_FALSE(w.TabStav->isVisible());
  EXPECT_FALSE(w.cbOdstavecStavebni->isVisible());
  EXPECT_EQ(w.cbOdstavecStavebni->count(), 0);
  EXPECT_FALSE(w.KiBox->isVisible());
  EXPECT_FALSE(w.KpBox->isVisible());
  w.TabZem->sgTabulka->SetCells(2, 1, QStringLiteral("5,00"));
  Odstavec(w, 2);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(w.TabStav->sgTabulka->Cells(L::kSloupecCena, 1), QStringLiteral("400,00"));
  EXPECT_EQ(w.TabZem->sgTabulka->Cells(2, 1), QStringLiteral("5,00"));
}

// Stored references whose items are gone load as "..." and are warned
// about, each naming the reservoir: the writer would price them 0.
TEST_F(Rybnik3Test, ReferencesToItemsThatAreGoneAreWarnedAbout) {
  TRybnik3 &w = Open<TRybnik3>(kDecree338of2001);
  w.edNazev->setText(QStringLiteral("1. Nádrž"));
  w.cbReference->Value = 4242;
  w.cbReference2->Value = -1;
  w.cbReference3->Value = 4343;
  ASSERT_TRUE(StoreItemWindow(w, true));
  TRybnik3 &znovu = Open<TRybnik3>(kDecree338of2001);
  ui.Messages.clear();
  ASSERT_TRUE(LoadItemWindow(&znovu, w.PoziceVSouboru(), false));
  EXPECT_EQ(znovu.cbReference->currentIndex(), 0);
  ASSERT_EQ(ui.Messages.size(), 2u);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("stavba na pozemku nádrže již neexistuje")))
      << ui.Messages[0].Text.toStdString();
  EXPECT_TRUE(ui.Messages[1].Text.contains(QStringLiteral("nezastavěné části nádrže již neexistuje")))
      << ui.Messages[1].Text.toStdString();
  const int id = dm.IOEngine.ReadTableID(w.PoziceVSouboru());
  for (const auto &m : ui.Messages)
    EXPECT_EQ(m.IdPolozky, id);
}

// An item stored without a paragraph loads with the first one the decree
// offers ("odst. 1", code 0, under 3/2008), as the writer cannot price
// without one.
TEST_F(Rybnik3Test, AnItemWithoutParagraphLoadsTheFirst) {
  TRybnik3 &w = Open<TRybnik3>(kDecree3of2008);
  Odstavec(w, 2);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(StoreItemWindow(w, true));
  int kind = 0, id = 0;
  OpenItemTable(w.PoziceVSouboru(), kind, id);
  dm.IOEngine.WriteInteger(L::Odstavec.Ident, -1);
  // What the building-land list offers follows the water-area paragraph, so
  // one kept without the other is not the user's choice to be told about.
  dm.IOEngine.WriteText(L::OdstavecStavebni.Ident, QStringLiteral("§ 99"));
  dm.IOEngine.WriteInteger(L::OdstavecStavebni.Ident, 999);
  int position = w.PoziceVSouboru();
  dm.IOEngine.WriteTable(position);
  TRybnik3 &znovu = Open<TRybnik3>(kDecree3of2008);
  ui.Shown.clear();
  ASSERT_TRUE(LoadItemWindow(&znovu, dm.IOEngine.FindTableByID(id), false));
  EXPECT_EQ(znovu.OcenitPodle(), 0);
  EXPECT_TRUE(ui.Shown.empty()) << "no paragraph stored is nothing to be told about";
  EXPECT_EQ(znovu.NeplatnyOdstavecStavebni.UlozenyKod(*znovu.cbOdstavecStavebni), 999);
}

// The adjustments of a row are kept in the item's table: a window never
// stored is stored first, so the button does not do nothing.
TEST_F(Rybnik3Test, RowAdjustmentsOfAWindowNeverStored) {
  TRybnik3 &w = Open<TRybnik3>(kDecree3of2008);
  Odstavec(w, 0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_LE(w.PoziceVSouboru(), 0);
  EXPECT_TRUE(UpravyPoKliknuti(*w.btUpravyStav[0]));
  EXPECT_GT(w.PoziceVSouboru(), 0);
}

// An older document's item without Ki and Kp shows 1 for each, as its
// writer prices it, and no Kp adjustment. An item without the values its
// price cannot do without still opens, to be put right.
TEST_F(Rybnik3Test, AnOlderItemWithoutItsValuesOpensWithKiAndKpOne) {
  TRybnik3 &w = Open<TRybnik3>(kDecree3of2008);
  const int position = doc.Table(kLargeReservoirKind)
                           .Text(L::Nazev.Ident, QStringLiteral("1. Nádrž"))
                           .Int(kItemSectionIdent, w.VCastiPosudku())
                           .Write();
  ASSERT_TRUE(LoadItemWindow(&w, position, false));
  EXPECT_EQ(w.OcenitPodle(), 0);
  EXPECT_DOUBLE_EQ(w.KiBox->edKi->Value, 1);
  EXPECT_EQ(w.KiBox->edKi->text(), QStringLiteral("1.00"));
  EXPECT_DOUBLE_EQ(w.KpBox->edKp->Value, 1);
  EXPECT_EQ(w.KpBox->edKp->text(), QStringLiteral("1.00"));
  EXPECT_DOUBLE_EQ(w.KpBox->edKpUprava->Value, 0);
}
