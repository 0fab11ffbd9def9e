// The window of uncultivated agricultural land: a new row takes the area's
// average price and its location supplement with the explanation, the
// reduction stays at or below 0, and the writer prices what it stored.

#include "items/land/uOknaPozemku.h"
#include "items/land/uZemedelsky3.h"

#include "decree/uIdPredpisu.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/land/ObrazekOkna.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TZemedelsky3Rozvrzeni;

// Opens the window on a section with an average price of 100 and a supplement of 20, then checks
// what new rows take over, which reductions are refused, and what is priced, reloaded and drawn.
// The section must be filled before Open, because the first row is made from it. TearDown destroys
// the windows before it unregisters their classes and empties the section, so the next test starts
// from nothing. Windows is declared last, after the data module and document it must not outlive.
class Zemedelsky3Test : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.PriznakyKU = 0x10; // 1.2.1
      s.NazevKU = QStringLiteral("Kunratice");
      s.PrumZCZem = 100;
      s.PrirazkaZem = 20;
    });
    RegisterLandItemWindows();
  }
  void TearDown() override {
    Windows.clear();
    for (const char *name : {"TStavebni", "TZemedelsky", "TLesniPozemek", "TZemedelsky3"})
      UnregisterItemWindow(QString::fromLatin1(name));
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.PriznakyKU = 0;
      s.NazevKU.clear();
      s.PrumZCZem = 0;
      s.PrirazkaZem = 0;
    });
  }
  // Sets the decree before construction, so the window is built under it. The reference stays good
  // until TearDown clears Windows.
  TZemedelsky3 &Open(int Decree) {
    Document.Decree(Decree);
    auto window = std::make_unique<TZemedelsky3>();
    window->AfterConstruction();
    window->show();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  static TStringGridV &Grid(TZemedelsky3 &W) { return *W.TabZem->sgTabulka; }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("NEOBHOSP.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("NEOBHOSP.va")};
  std::vector<std::unique_ptr<TZemedelsky3>> Windows;
};

TEST_F(Zemedelsky3Test, ANewRowTakesTheAreasPriceAndSupplementWithItsExplanation) {
  TZemedelsky3 &w = Open(kDecree441of2013);
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), 100);
  // The supplement is kept twice, as text with its sign and as the plain number 20, and both are
  // checked.
  EXPECT_EQ(Grid(w).Cells(L::kSloupecPrirazka, 1), QStringLiteral("+20"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecPrirazka, 1), 20);
  // The explanation is looked up by row ID and carries the same 20 as the cell, so the two must
  // agree.
  const TPoznamka &poznamka = w.PoleUpravyZem[Grid(w).GetRowID(1)];
  EXPECT_TRUE(poznamka.Text.startsWith(QStringLiteral("1.2.1 "))) << poznamka.Text.toStdString();
  EXPECT_DOUBLE_EQ(poznamka.Hodnota, 20);
  // The reduction of the row above goes along to the next.
  Grid(w).SetCells(L::kSloupecSnizeni, 1, QStringLiteral("-10"));
  Grid(w).SetValues(L::kSloupecSnizeni, 1, -10);
  Grid(w).SetRow(2);
  // Called by hand to fill row 2. The -10 can only come from row 1, as the section has no
  // reduction, while the supplement is again 20.
  w.TabZem->PresunPrvky(2);
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecSnizeni, 2), -10);
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecPrirazka, 2), 20);
}

TEST_F(Zemedelsky3Test, APositiveReductionIsRefused) {
  TZemedelsky3 &w = Open(kDecree441of2013);
  Grid(w).SetRow(1);
  // The cell being left is the current one, in the reduction column; the area column passed to the
  // check below is where the move would go.
  Grid(w).SetCol(L::kSloupecSnizeni);
  const struct {
    const char *Text;
    // The limit 0 itself is allowed, and so is an empty cell. The text "2+1" shows that a sum is
    // refused just like a plain positive number.
    bool Refused;
  } cases[] = {{"5", true}, {"2+1", true}, {"0", false}, {"-20", false}, {"", false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    Grid(w).SetCells(L::kSloupecSnizeni, 1, QString::fromLatin1(c.Text));
    // Starts as true, so a refusal has to clear it. It is passed by reference and keeps its new
    // value after the exception, which is why it can be checked behind the catch.
    bool can = true;
    if (c.Refused) {
      try {
        w.KontrolaSnizeni(L::kSloupecVymera, 1, can);
        // Reached only if the check returned without throwing.
        ADD_FAILURE() << "no message";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Maximální hodnota je stanovena na 0.00 !"));
      }
      EXPECT_FALSE(can);
    } else {
      EXPECT_NO_THROW(w.KontrolaSnizeni(L::kSloupecVymera, 1, can));
      EXPECT_TRUE(can);
    }
  }
}

// 100 Kč/m2 with +20 %, x 0,25, less 10 %, x 0,65 is 17,55 Kč/m2; on 100 m2.
TEST_F(Zemedelsky3Test, TheWriterPricesWhatTheWindowStored) {
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  CreateProjectTable();
  TZemedelsky3 &w = Open(kDecree441of2013);
  w.edNazev->setText(QStringLiteral("1. Neobhospodařovaný pozemek"));
  Grid(w).SetCells(0, 1, QStringLiteral("301"));
  Grid(w).SetCells(L::kSloupecSnizeni, 1, QStringLiteral("-10"));
  // The number is set beside the text, as the grid holds them separately.
  Grid(w).SetValues(L::kSloupecSnizeni, 1, -10);
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("100"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 100);
  const double price = CenaOkna(w);
  // 100 with +20 % is 120, x 0.25 is 30, less 10 % is 27, x 0.65 is 17.55, and x 100 is 1755.
  EXPECT_DOUBLE_EQ(price, 1755.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();

  // A second window reads the record back from the first one's position in the file, so this must
  // follow the pricing, which stores it.
  auto again = std::make_unique<TZemedelsky3>();
  again->AfterConstruction();
  ASSERT_TRUE(LoadItemWindow(again.get(), w.PoziceVSouboru(), false));
  // There is one note entry for each grid row, and loading has to restore that match.
  EXPECT_EQ(again->PoleUpravyZem.size(), Grid(*again).RowCount());
  // Each window's own grid supplies the row ID, so the comparison does not rely on the IDs being
  // equal after loading.
  EXPECT_EQ(again->PoleUpravyZem[Grid(*again).GetRowID(1)], w.PoleUpravyZem[Grid(w).GetRowID(1)]);
}

// The window as the screen shows it: the average price and both adjustment
// columns, the total area. Set VALMIRA_PICTURES to a folder to keep the
// picture.
TEST_F(Zemedelsky3Test, TheWindowShowsTheParcelsWithTheirPrices) {
  TZemedelsky3 &w = Open(kDecree441of2013);
  w.resize(640, 600);
  w.edNazev->setText(QStringLiteral("3. Neobhospodařované pozemky"));
  Grid(w).SetCells(0, 1, QStringLiteral("301"));
  Grid(w).SetCells(1, 1, QStringLiteral("trvalý travní porost"));
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("2500"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 2500);
  // Adds up the areas after the direct write; one parcel of 2500 gives the total expected below.
  w.TabZem->ZjistiCelkem();
  // Both adjustment columns carry the same heading, so it is listed twice; only the supplement has
  // a cell checked here, since no reduction was entered.
  OverObrazek(w, *w.TabZem,
              {QStringLiteral("Neobhospodařovaný zemědělský pozemek"),
               {QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"), QStringLiteral("prům. ZC\n[Kč/m2]"),
                QStringLiteral("Úprava\n[%]"), QStringLiteral("Úprava\n[%]"), QStringLiteral("Výměra pozemku\n[m2]")},
               {{0, 1, QStringLiteral("301")},
                {1, 1, QStringLiteral("trvalý travní porost")},
                {L::kSloupecCena, 1, QStringLiteral("100,00")},
                {L::kSloupecPrirazka, 1, QStringLiteral("+20")}},
               QStringLiteral("2\u00a0500")},
              QStringLiteral("zemedelsky3.png"));
}

} // namespace
