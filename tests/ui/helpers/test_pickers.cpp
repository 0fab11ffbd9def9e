/*
 * Checks how a price or coefficient picked in the adjustments window reaches a grid cell, a note
 * or an edit. Each test scripts the window's answer first, along with the population dialog and
 * the message boxes where they are needed, then calls the picker and inspects both the target and
 * what was shown. The row tables depend on the decree, so the decree is set before rows are built
 * or a picker is called. The recurring rule is that a value belonging to the section's territory
 * is not overwritten without a question, while other values are replaced silently.
 */
#include "decree/annex/uZakladniCenyPozemku.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uIdPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kCol = 2;
constexpr int kRowId = 7;

class BuildingLandPriceTest : public ::testing::Test {
protected:
  void SetUp() override {
    Document.Decree(kDecree540of2002);
    Grid.SetColCount(4);
    Grid.SetRowCount(3);
    // Grid row 1 carries the ID 7, so a note stored under the row number instead of the ID would
    // end up in the wrong place.
    Grid.SetRowID(1, kRowId);
    Grid.SetRow(1);
    // Shorter than kRowId on purpose: the picker has to enlarge the notes before it can write
    // entry 7.
    Links.resize(3);
    Rows.clear();
    BuildBuildingLandBasePriceRows(Rows);
    // Finds the first row of each kind by its properties, so the tests do not depend on fixed
    // positions in the table.
    for (int i = 0; i < int(Rows.size()); ++i) {
      // A formula row is a text row whose price follows from the population.
      const TUprava &r = Rows[std::size_t(i)];
      if (r.Typ == utText && r.Hodnota == 0 && Formula < 0)
        Formula = i;
      if (r.Typ == utHodnota && r.Hodnota > 0 && Fixed < 0)
        Fixed = i;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on to index Rows
    // with -1.
    ASSERT_GE(Formula, 0);
    ASSERT_GE(Fixed, 0);
  }
  // The dialog function captures the fixture, so the global must not keep it once the fixture is
  // gone.
  void TearDown() override { PopulationDialog = nullptr; }

  // The dialog answers Population, or is cancelled when none is given.
  void Dialog(std::optional<int> Population) {
    // Returning false stands for a cancelled dialog and leaves P untouched. The counter goes up in
    // both cases.
    PopulationDialog = [this, Population](int &P) {
      ++DialogShown;
      if (!Population)
        return false;
      P = *Population;
      return true;
    };
  }

  TDocumentState Document;
  TScriptedUserInterface UI;
  TScriptedOknoUprav Okno;
  TStringGridV Grid;
  TPolePoznamky Links;
  TPoleUpravy Rows;
  int Formula = -1;
  int Fixed = -1;
  int DialogShown = 0;
};

} // namespace

TEST_F(BuildingLandPriceTest, FixedRowGoesIntoTheCellAndTheNotes) {
  Okno.Confirm(Fixed);
  // Installed only to be counted: a fixed row needs no population, so DialogShown has to stay 0.
  Dialog(1);
  PickBuildingLandPrice(&Grid, kCol, Links);
  const double price = Rows[std::size_t(Fixed)].Hodnota;
  EXPECT_EQ(Grid.Values(kCol, 1), price);
  EXPECT_EQ(Grid.Cells(kCol, 1), FormatNumber(2, true, 2, price));
  ASSERT_GT(Links.size(), kRowId);
  EXPECT_EQ(Links[kRowId].Hodnota, price);
  EXPECT_TRUE(Links[kRowId].Text.startsWith(QStringLiteral("ZC = "))) << Links[kRowId].Text.toStdString();
  EXPECT_EQ(DialogShown, 0);
  ASSERT_EQ(Okno.Shown.size(), 1);
  EXPECT_EQ(Okno.Shown[0].Title, QStringLiteral("ZC stavebních pozemků"));
  EXPECT_EQ(Okno.Shown[0].Mode, zuCeny);
  EXPECT_TRUE(Okno.Shown[0].WithOK);
}

// 35 + (2000 - 1000) x 0.007414 = 42.41, times the letter's coefficient.
TEST_F(BuildingLandPriceTest, FormulaRowDerivesThePriceFromThePopulation) {
  Okno.Confirm(Formula);
  Dialog(2000);
  PickBuildingLandPrice(&Grid, kCol, Links);
  EXPECT_EQ(DialogShown, 1);
  // Under 540/2002 the first formula row is "b)", whose letter multiplies by 4.
  ASSERT_EQ(Rows[std::size_t(Formula)].Cislo, QStringLiteral("b)"));
  // The base price is rounded before it is multiplied: 42.414 becomes 42.41, and 42.41 x 4 =
  // 169.64. Rounding only at the end would give 169.66.
  EXPECT_DOUBLE_EQ(Grid.Values(kCol, 1), 169.64);
  EXPECT_EQ(Links[kRowId].Hodnota, Grid.Values(kCol, 1));
}

TEST_F(BuildingLandPriceTest, TickedCoefficientRowReducesThePrice) {
  // The second argument ticks row 0 in addition to the confirmed price row, and its coefficient of
  // 0.65 is applied before rounding to two decimals.
  Okno.Confirm(Fixed, 0);
  PickBuildingLandPrice(&Grid, kCol, Links);
  EXPECT_DOUBLE_EQ(Grid.Values(kCol, 1), RoundToDecimals(2, Rows[std::size_t(Fixed)].Hodnota * 0.65));
}

TEST_F(BuildingLandPriceTest, CancellingChangesNothing) {
  SetGridNumber(&Grid, 2, kCol, 1, 12.5);
  Links[1] = {QStringLiteral("x"), 1};
  const TPolePoznamky before = Links;
  // Three ways to end without a price: the window is cancelled, the population dialog is
  // cancelled, and a formula row is chosen while no population dialog is installed.
  Okno.Confirm(-1);
  PickBuildingLandPrice(&Grid, kCol, Links);
  Okno.Confirm(Formula);
  Dialog(std::nullopt);
  PickBuildingLandPrice(&Grid, kCol, Links);
  Okno.Confirm(Formula);
  PopulationDialog = nullptr;
  PickBuildingLandPrice(&Grid, kCol, Links);
  EXPECT_EQ(Grid.Values(kCol, 1), 12.5);
  EXPECT_EQ(Links, before);
}

// The territory's own price in the cell is replaced only when the user says so.
TEST_F(BuildingLandPriceTest, AsksBeforeReplacingTheTerritorysPrice) {
  const double fixed = Rows[std::size_t(Fixed)].Hodnota;
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 668753; });
  struct Case {
    double Territory;
    double InCell;
    int Answer; // -1: no question expected
    double Result;
  };
  // A question is due only when the cell still holds the territory's price and the new price
  // differs from it. Answering No keeps the old value.
  const Case cases[] = {
      {fixed, fixed, -1, fixed}, // same price: nothing to ask
      {fixed + 10, fixed + 10, mrNo, fixed + 10},
      {fixed + 10, fixed + 10, mrYes, fixed},
      {fixed + 10, 3.25, -1, fixed}, // the cell holds something else
  };
  for (const Case &c : cases) {
    TScriptedUserInterface ui;
    ChangeCurrentSection([&](TDataOddilu &s) { s.ZCStavebnich = c.Territory; });
    SetGridNumber(&Grid, 2, kCol, 1, c.InCell);
    if (c.Answer >= 0)
      ui.Answer({c.Answer});
    Okno.Confirm(Fixed);
    PickBuildingLandPrice(&Grid, kCol, Links);
    ASSERT_EQ(ui.Shown.size(), c.Answer >= 0 ? 1 : 0) << c.Territory << " " << c.InCell;
    if (c.Answer >= 0) {
      EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
      EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
      EXPECT_TRUE(ui.Shown[0].Text.startsWith(QStringLiteral("\rOpravdu chcete změnit hodnotu doporučenou systémem")));
    }
    EXPECT_EQ(Grid.Values(kCol, 1), c.Result);
  }
}

// ------------------------------------------------------------------ K5

TEST(LocationCoefficientK5, ReadOnlyShowingSetsNothing) {
  TDocumentState document;
  document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  TScriptedOknoUprav okno;
  okno.Confirm(0);
  // There is no edit to write to, so although row 0 is confirmed, the call must get by with a null
  // target. The window is expected without its OK button.
  PickLocationCoefficientK5(nullptr, false);
  ASSERT_EQ(okno.Shown.size(), 1);
  EXPECT_FALSE(okno.Shown[0].WithOK);
  EXPECT_EQ(okno.Shown[0].Title, QStringLiteral("Polohový koeficient K5"));
  EXPECT_EQ(okno.Shown[0].Mode, zuKoeficienty);
  EXPECT_EQ(okno.Shown[0].Rows.size(), 6u);
}

TEST(LocationCoefficientK5, AsksBeforeLeavingTheSectionsK5) {
  struct Case {
    int Area;
    double InEdit;
    int Answer; // -1: no question expected
    double Result;
  };
  // The question appears only if a territory is set and the edit still shows the section's K5 of
  // 1.05. With 0.9 in the edit, or with territory code 0, the value is replaced at once.
  const Case cases[] = {
      {668753, 1.05, mrNo, 1.05},
      {668753, 1.05, mrYes, 1.2}, // an interval gives its lower bound
      {668753, 0.9, -1, 1.2},
      {0, 1.05, -1, 1.2},
  };
  for (const Case &c : cases) {
    TDocumentState document;
    document.Decree(kDecree540of2002);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = c.Area;
      s.K5 = 1.05;
    });
    TScriptedUserInterface ui;
    TScriptedOknoUprav okno;
    TEditV edit;
    SetEditNumber(&edit, 2, false, c.InEdit);
    if (c.Answer >= 0)
      ui.Answer({c.Answer});
    okno.Confirm(0);
    PickLocationCoefficientK5(&edit, true);
    EXPECT_EQ(ui.Shown.size(), c.Answer >= 0 ? 1 : 0) << c.Area << " " << c.InEdit;
    EXPECT_EQ(edit.Value, c.Result);
    EXPECT_EQ(edit.text(), FormatNumber(2, true, 2, c.Result));
  }
}

// A territory whose town status the lexicon does not give leaves other
// towns and other municipalities open: a village's "Ostatní obce (0.85)" is
// taken without asking, as 1,00 is no recommended value there; from 441/2013
// a known population leaves only its own class of the municipalities open.
TEST(LocationCoefficientK5, AClassThePlaceLeavesOpenIsTakenWithoutAsking) {
  struct Case {
    int Decree, Population, Row;
    double K5;
    bool Asked;
  };
  // Under 53/2016 a population of 420 leaves row 5 open, so 0.8 is taken silently while row 4
  // raises the question. With 1200 row 4 is the open one. Under 450/2012 the populations 0 and 420
  // give the same result.
  for (const Case c : {Case{kDecree450of2012, 0, 4, 0.85, false}, Case{kDecree450of2012, 420, 4, 0.85, false},
                       Case{kDecree53of2016, 420, 5, 0.8, false}, Case{kDecree53of2016, 420, 4, 0.9, true},
                       Case{kDecree53of2016, 1200, 4, 0.9, false}, Case{kDecree53of2016, 0, 5, 0.8, false}}) {
    TDocumentState document;
    document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = 640000;
      s.PocetObyvatel = c.Population;
      s.K5 = 1.0;
    });
    TScriptedUserInterface ui;
    TScriptedOknoUprav okno;
    TEditV edit;
    // The edit starts at the section's own K5 of 1.0, the state in which leaving the value would
    // normally raise the question. Its absence is then due to the open class alone.
    SetEditNumber(&edit, 2, false, 1.0);
    if (c.Asked)
      ui.Answer({mrYes});
    okno.Confirm(c.Row);
    PickLocationCoefficientK5(&edit, true);
    EXPECT_EQ(ui.Shown.size(), c.Asked ? 1 : 0) << c.Decree << " " << c.Population;
    EXPECT_EQ(edit.Value, c.K5) << c.Decree << " " << c.Population;
  }
}
