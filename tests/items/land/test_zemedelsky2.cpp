// The window of agricultural land not farmed: the section's building-land
// price in a new row, the location coefficient column the decrees from
// 364/2010 leave out, and what the writer prices from the stored table.

#include "items/land/uOknaPozemku.h"
#include "items/land/uZemedelsky2.h"

#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uLesniPozemek.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/land/ObrazekOkna.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TZemedelsky2Rozvrzeni;

// Opens the window under a chosen decree, writes straight into its grid and reads back cells,
// notes, the price or the drawn picture. The section's price is set before a window opens, since a
// new row takes it over. Member order matters: doc is built on the engine of dm, and Windows comes
// last so that a window still open is destroyed before them.
class Zemedelsky2Test : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.ZCZObyvatel = false;
      s.ZCStavebnich = 500;
    });
    RegisterLandItemWindows();
  }
  void TearDown() override {
    // The windows go first, while their class names are still registered and the section still
    // holds its price.
    Windows.clear();
    for (const char *name : {"TStavebni", "TZemedelsky", "TLesniPozemek", "TZemedelsky3", "TZemedelsky2"})
      UnregisterItemWindow(QString::fromLatin1(name));
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCStavebnich = 0; });
  }
  // The decree is set before the window is constructed, because the columns shown depend on it.
  // Windows owns the result, and as the vector holds pointers, the returned reference survives
  // later calls and ends in TearDown.
  TZemedelsky2 &Open(int Decree) {
    Document.Decree(Decree);
    auto window = std::make_unique<TZemedelsky2>();
    window->AfterConstruction();
    window->show();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  static TStringGridV &Grid(TZemedelsky2 &W) { return *W.Tabulka->sgTabulka; }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("NEOBDELA.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("NEOBDELA.va")};
  TScriptedOknoUprav Okno;
  std::vector<std::unique_ptr<TZemedelsky2>> Windows;
};

TEST_F(Zemedelsky2Test, TheCoefficientColumnBelongsToTheDecreesBefore364of2010) {
  const struct {
    int Decree;
    bool Shown;
  } cases[] = {{kDecree3of2008, true}, {kDecree364of2010, false}, {kDecree441of2013, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TZemedelsky2 &w = Open(c.Decree);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecKoeficient) > 0, c.Shown);
    // A hidden column keeps its index: its width is 0 and its cell protected, yet the 0.06 below
    // is still there to read.
    EXPECT_EQ(Grid(w).ProtectedCell(L::kSloupecKoeficient, 1), !c.Shown);
    // A new row: the section's price with its note, the coefficient of open land.
    EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), 500);
    // Notes are found by the row's ID, not by its position in the grid.
    EXPECT_DOUBLE_EQ(w.PoleVypocty[Grid(w).GetRowID(1)].Hodnota, 500);
    EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecKoeficient, 1), 0.06);
  }
}

TEST_F(Zemedelsky2Test, TheLocationButtonPutsTheChosenCoefficient) {
  TZemedelsky2 &w = Open(kDecree3of2008);
  TPoleUpravy rows;
  BuildFarmLandLocationCoefficientRows(rows);
  int pick = -1;
  // A new row already holds 0.06, so the pick must be larger, or the last check would pass even if
  // the button did nothing. Without a match pick stays -1 and the assertion stops before it is
  // used as an index.
  for (int i = 0; i < int(rows.size()); ++i)
    if (rows[size_t(i)].Typ == utHodnota && rows[size_t(i)].Hodnota > 0.06) {
      pick = i;
      break;
    }
  ASSERT_GE(pick, 0);
  // The answer is scripted before the click, which asks for it.
  Okno.Confirm(pick);
  Grid(w).SetRow(1);
  w.btPolohaClick();
  ASSERT_EQ(Okno.Shown.size(), 1);
  EXPECT_EQ(Okno.Shown[0].Title, QStringLiteral("Koeficient umístění"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecKoeficient, 1), rows[size_t(pick)].Hodnota);
}

// Under 364/2010: 500 Kč/m2 x 0,06 x 0,65 is 19,50 Kč/m2; on 100 m2.
TEST_F(Zemedelsky2Test, TheWriterPricesWhatTheWindowStored) {
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  CreateProjectTable();
  TZemedelsky2 &w = Open(kDecree364of2010);
  w.edNazev->setText(QStringLiteral("1. Neobdělávaný pozemek"));
  Grid(w).SetCells(0, 1, QStringLiteral("401"));
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("100"));
  // The grid keeps a cell's text and its number apart, so both are set.
  Grid(w).SetValues(L::kSloupecVymera, 1, 100);
  const double price = CenaOkna(w);
  // 500 x 0.06 is 30, x 0.65 is 19.50, and x 100 is 1950.
  EXPECT_DOUBLE_EQ(price, 1950.00);
  // A matching price alone would hide a message raised on the way, so each one becomes a failure
  // showing its text.
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

// The window as the screen shows it: the location coefficient column
// before 364/2010 only, the population's base price in a new row, the total
// area. Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(Zemedelsky2Test, TheWindowShowsTheParcelsWithTheirPrices) {
  for (const int decree : {kDecree3of2008, kDecree364of2010}) {
    SCOPED_TRACE(decree);
    TZemedelsky2 &w = Open(decree);
    w.resize(640, 600);
    w.edNazev->setText(QStringLiteral("4. Neobdělávané pozemky"));
    Grid(w).SetCells(0, 1, QStringLiteral("401"));
    Grid(w).SetCells(1, 1, QStringLiteral("orná půda, neobdělávaná"));
    Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("1200"));
    Grid(w).SetValues(L::kSloupecVymera, 1, 1200);
    // The area was put in directly, so the total is asked for here; the single parcel gives 1200,
    // expected with a no-break space.
    w.Tabulka->ZjistiCelkem();
    QStringList hlavicky{QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"), QStringLiteral("ZC\n[Kč/m2]"),
                         QStringLiteral("Koeficient"), QStringLiteral("Výměra pozemku\n[m2]")};
    // The coefficient heading, at index 3, goes with its hidden column and leaves four.
    if (decree == kDecree364of2010)
      hlavicky.removeAt(3);
    OverObrazek(w, *w.Tabulka,
                {QStringLiteral("Zemědělský pozemek"),
                 hlavicky,
                 {{0, 1, QStringLiteral("401")},
                  {1, 1, QStringLiteral("orná půda, neobdělávaná")},
                  {L::kSloupecCena, 1, QStringLiteral("500,00")}},
                 QStringLiteral("1\u00a0200")},
                QStringLiteral("zemedelsky2-%1.png").arg(decree));
  }
}

} // namespace
