// The vine and hop windows: units and columns by decree, the saleability
// coefficient controls, and what the writers price from the stored table.

#include "items/vegetation/uChmelova.h"
#include "items/vegetation/uVinna.h"

#include "decree/uIdPredpisu.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/framework/uTabulka.h"
#include "items/vegetation/uOknaVegetace.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDataOddilu.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/items/vegetation/PlantingWindowTest.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Opens the vine and hop windows under one decree after another, fills row 1 of their grid and
// reads back what the grid and controls show. The pricing test carries the row further: the
// window's entries are priced by the registered writers and then reopened for comparison, so the
// project table and the writers must exist before a price is asked for. The tests lean on shared
// state, namely the document's decree and type, the writer registry and the messages the scripted
// user interface collects.
class VinnaChmelovaTest : public PlantingWindowTest {
protected:
  VinnaChmelovaTest() : PlantingWindowTest(QStringLiteral("VIN.va")) {}
};

TEST_F(VinnaChmelovaTest, VineUnitsColumnsAndKpByDecree) {
  using L = TVinnaRozvrzeni;
  // The first two rows differ only in the variety index: under 441/2013 index 3 gives "keř" and
  // index 2 gives "m2", so there the unit follows the choice in the row and not the decree alone.
  // Kp goes with the Vedeni column except under 316/1990, which shows the column without Kp.
  const struct {
    int Decree, Type, Vysadba, Odruda;
    const char *Jednotka;
    bool Vysadby, Vedeni, Kp, KpUprava;
    const char *Hlavicka;
  } cases[] = {
      {kDecree441of2013, dpUredni, 0, 3, "keř", false, false, false, false, "Pěstitelský záměr"},
      {kDecree441of2013, dpUredni, 0, 2, "m2", false, false, false, false, "Pěstitelský záměr"},
      {kPrinciples1May2008, dpMajetekStatu, 0, 3, "keř", false, false, false, false, "Pěstitelský záměr"},
      {kDecree540of2002, dpUredni, 1, 0, "keř", true, true, true, true, "Odrůda"},
      {kDecree640of2004, dpUredni, 0, 1, "m2", true, true, true, false, "Odrůda"},
      {kDecree279of1997, dpUredni, 0, 1, "ks", false, true, true, false, "Odrůda"},
      {kDecree316of1990, dpUredni, 0, 1, "ks", false, true, false, false, "Odrůda"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TVinna &w = Open<TVinna>(c.Decree, c.Type);
    Zvol(w, 1, c.Vysadba, c.Odruda, -1);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecJednotka, 1), QString::fromUtf8(c.Jednotka));
    // A column the decree does not use stays in the grid at width 0, so the column constants hold
    // under every decree.
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecVysadba) > 0, c.Vysadby);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecVedeni) > 0, c.Vedeni);
    // isVisible is true only while the window itself is shown, so the rows expecting true also
    // need Open to have shown it.
    EXPECT_EQ(w.edKp->isVisible(), c.Kp);
    EXPECT_EQ(w.edKpUprava->isVisible(), c.KpUprava);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecOdruda, 0), QString::fromUtf8(c.Hlavicka));
  }
  // One case ran as dpMajetekStatu; the type is put back before the test ends.
  Document.DocumentType(dpUredni);
}

// Before 173/2000 both ages and no adjustment; later one age column and the
// adjustment; the materials of the decree in force.
TEST_F(VinnaChmelovaTest, HopColumnsByDecree) {
  using L = TChmelovaRozvrzeni;
  // The two flags are opposite in every row, while the count of materials varies apart from them:
  // 540/2002 and 279/1997 both offer 4 but show different columns.
  const struct {
    int Decree;
    bool Zarizeni, Uprava;
    int Materialu;
  } cases[] = {{kDecree540of2002, false, true, 4},
               {kDecree441of2013, false, true, 2},
               {kDecree279of1997, true, false, 4},
               {kDecree316of1990, true, false, 3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TChmelova &w = Open<TChmelova>(c.Decree);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecStariZarizeni) > 0, c.Zarizeni);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecUprava) > 0, c.Uprava);
    EXPECT_EQ(w.cbVysadba->count(), c.Materialu);
    EXPECT_FALSE(w.edKp->isVisible());
  }
}

// A vineyard in pergolas aged 40 at 60 Kč a bush, two bushes; a hop garden
// of healthy plants aged 20 at 3,12 Kč/m2 on 1 000 m2: entered, priced
// without a message, reopened alike.
TEST_F(VinnaChmelovaTest, TheWritersPriceWhatTheWindowsStored) {
  CreateProjectTable();
  {
    ClearItemWriters();
    RegisterPlantingWriters();
    using L = TVinnaRozvrzeni;
    TVinna &w = Open<TVinna>(kDecree441of2013);
    w.edNazev->setText(QStringLiteral("4. Vinná réva"));
    Zvol(w, 1, 0, 3, -1);
    Cislo(w, L::kSloupecStari, 1, 40);
    Cislo(w, L::kSloupecPocet, 1, 2);
    // 2 bushes x 60 = 120.
    EXPECT_DOUBLE_EQ(CenaOkna(w), 120);
    ReopensAlike(w, L::kPocetSloupcu, 1);
  }
  {
    // The registry is emptied and filled again, so the hop part does not depend on what the vine
    // part left in it.
    ClearItemWriters();
    RegisterPlantingWriters();
    using L = TChmelovaRozvrzeni;
    TChmelova &w = Open<TChmelova>(kDecree441of2013);
    w.edNazev->setText(QStringLiteral("5. Chmelová réva"));
    NaRadek(w, 1);
    w.cbVysadba->setCurrentIndex(1);
    // The grid's handler is called by hand after the index is set; the cell text checked below
    // proves that the choice reached row 1.
    w.Tabulka->ComboChange(w.cbVysadba);
    Cislo(w, L::kSloupecStariPorostu, 1, 20);
    Cislo(w, L::kSloupecVymera, 1, 1000);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecVysadba, 1), QStringLiteral("ozdravené rostliny"));
    // 1000 m2 x 3,12 = 3120.
    EXPECT_DOUBLE_EQ(CenaOkna(w), 3120);
    ReopensAlike(w, L::kPocetSloupcu, 1);
  }
  // Checked once at the end, so a message from either window, while pricing or reopening, fails
  // the test with its text.
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

// Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(VinnaChmelovaTest, TheWindowsRender) {
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  auto keep = [&](QWidget &w, const QString &name) {
    // Pending layout and paint events are handled first, so that the grab shows the values just
    // entered.
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    EXPECT_GT(image.width(), 500);
    // With the variable unset the windows are still rendered and measured, only not saved. The
    // folder must already exist, since QImage::save does not create it.
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(name)));
    }
  };
  for (const int decree : {kDecree441of2013, kDecree540of2002, kDecree279of1997}) {
    TVinna &v = Open<TVinna>(decree);
    v.edNazev->setText(QStringLiteral("4. Vinná réva"));
    Zvol(v, 1, 0, 0, 0);
    Cislo(v, TVinnaRozvrzeni::kSloupecStari, 1, 8);
    Cislo(v, TVinnaRozvrzeni::kSloupecPocet, 1, 1200);
    NaRadek(v, 1);
    // The decree in the name keeps the pictures of the three passes from overwriting each other.
    keep(v, QStringLiteral("vinna-%1.png").arg(decree));
    TChmelova &c = Open<TChmelova>(decree);
    c.edNazev->setText(QStringLiteral("5. Chmelová réva"));
    NaRadek(c, 1);
    Cislo(c, TChmelovaRozvrzeni::kSloupecStariPorostu, 1, 6);
    Cislo(c, TChmelovaRozvrzeni::kSloupecVymera, 1, 25000);
    keep(c, QStringLiteral("chmelova-%1.png").arg(decree));
  }
}

} // namespace
