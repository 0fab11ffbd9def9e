// The fruit-tree window: the unit of a row by planting and species, a new
// row copying the one above, a species the new planting lacks kept and
// named, and what the writer prices from the stored table.

#include "items/vegetation/uOvocne.h"

#include "decree/uIdPredpisu.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/framework/uTabulka.h"
#include "items/vegetation/uOknaVegetace.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/items/vegetation/PlantingWindowTest.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TOvocneRozvrzeni;

class OvocneTest : public PlantingWindowTest {
protected:
  OvocneTest() : PlantingWindowTest(QStringLiteral("SAD.va")) {}
  TOvocne &Open(int Decree) { return PlantingWindowTest::Open<TOvocne>(Decree); }
};

// From 173/2000 an intensive planting is counted in m2 whatever the
// species; a garden planting in pieces but raspberries and blackberries
// (positions 20 and 21 of the long list). Earlier decrees by their lists.
TEST_F(OvocneTest, TheUnitFollowsPlantingAndSpecies) {
  const struct {
    int Decree;
    int Vysadba;
    int Druh;
    const char *Jednotka;
  } cases[] = {
      {kDecree441of2013, 0, 0, "m2"},  {kDecree441of2013, 0, 10, "m2"}, {kDecree441of2013, 1, 0, "ks"},
      {kDecree441of2013, 1, 19, "ks"}, {kDecree441of2013, 1, 20, "m2"}, {kDecree441of2013, 1, 21, "m2"},
      {kDecree441of2013, 1, 22, "ks"}, {kDecree279of1997, 0, 16, "m2"}, {kDecree279of1997, 0, 15, "ks"},
      {kDecree316of1990, 0, 18, "m2"}, {kDecree316of1990, 0, 16, "ks"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Vysadba << "/" << c.Druh);
    TOvocne &w = Open(c.Decree);
    Zvol(w, 1, c.Vysadba, c.Druh, 0);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecJednotka, 1), QString::fromUtf8(c.Jednotka));
    EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecDruh, 1), c.Druh);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), w.cbDruh->itemText(c.Druh));
  }
}

TEST_F(OvocneTest, ANewRowCopiesTheFilledRowAbove) {
  TOvocne &w = Open(kDecree441of2013);
  // The first row shows the combos' first choices.
  NaRadek(w, 1);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecVysadba, 1), QStringLiteral("intenzivní"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), QStringLiteral("jabloň"));
  Zvol(w, 1, 1, 4, 2);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecTvar, 1), QStringLiteral("nízkokmen"));
  NaRadek(w, 2);
  for (const int c : {int(L::kSloupecVysadba), int(L::kSloupecDruh), int(L::kSloupecTvar)}) {
    EXPECT_EQ(Grid(w).Cells(c, 2), Grid(w).Cells(c, 1)) << c;
    EXPECT_DOUBLE_EQ(Grid(w).Values(c, 2), Grid(w).Values(c, 1)) << c;
  }
  EXPECT_EQ(Grid(w).Cells(L::kSloupecJednotka, 2), QStringLiteral("ks"));
}

// "bez černý" is the 29th garden species and has no intensive planting: the
// row keeps it, the list shows no choice, and the user is told to choose.
TEST_F(OvocneTest, ASpeciesTheNewPlantingLacksStaysAndIsNamed) {
  TOvocne &w = Open(kDecree441of2013);
  Zvol(w, 1, 1, 28, 0);
  ASSERT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), QStringLiteral("bez černý"));
  const QString zprava = QStringLiteral("Dřevina \"bez černý\" není v\u00a0seznamu pro výsadbu \"intenzivní\" "
                                        "(řádek 1), zvolte ji znovu\u00a0!");
  TScriptedUserInterface::ExpectMessage(mtWarning, zprava);
  Zvol(w, 1, 0, -1, -1);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecVysadba, 1), QStringLiteral("intenzivní"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), QStringLiteral("bez černý"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecDruh, 1), 28);
  EXPECT_EQ(w.cbDruh->currentIndex(), -1);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, zprava);
  // Placing the editors again keeps it as well.
  NaRadek(w, 2);
  NaRadek(w, 1);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), QStringLiteral("bez černý"));
  // A species the short list has is kept when switching.
  Zvol(w, 1, 1, 1, 0);
  Zvol(w, 1, 0, -1, -1);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecDruh, 1), QStringLiteral("hrušeň"));
  EXPECT_EQ(ui.Shown.size(), 1);
}

// Entered, stored, priced without a message and reopened alike, under
// 540/2002 (the rows 173/2000 prints): garden apple trees aged 60 (ZC 120)
// less 10 % raised to the minimum 120, three pieces; raspberries of an
// intensive planting (the 11th species) aged 3 at 24,57 per m2 on 12,5 m2.
TEST_F(OvocneTest, TheWriterPricesWhatTheWindowStoredAndItReopensAlike) {
  ClearItemWriters();
  RegisterPlantingWriters();
  CreateProjectTable();
  TOvocne &w = Open(kDecree540of2002);
  w.edNazev->setText(QStringLiteral("3. Ovocné dřeviny"));
  Zvol(w, 1, 1, 0, 0);
  Cislo(w, L::kSloupecStari, 1, 60);
  Cislo(w, L::kSloupecUprava, 1, -10);
  Cislo(w, L::kSloupecPocet, 1, 3);
  Zvol(w, 2, 0, 10, 0);
  Cislo(w, L::kSloupecStari, 2, 3);
  Cislo(w, L::kSloupecPocet, 2, 12.5);
  ui.Messages.clear();
  EXPECT_DOUBLE_EQ(CenaOkna(w), 360 + 307.13);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();

  const TOvocne *second = ReopensAlike(w, L::kPocetSloupcu, 2);
  EXPECT_EQ(second->edPodil->text(), QStringLiteral("1/1"));
}

// Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(OvocneTest, TheWindowRenders) {
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int decree : {kDecree441of2013, kDecree279of1997}) {
    TOvocne &w = Open(decree);
    w.resize(760, 560);
    w.edNazev->setText(QStringLiteral("2. Ovocné dřeviny"));
    Zvol(w, 1, 1, 0, 1);
    Cislo(w, L::kSloupecStari, 1, 12);
    Cislo(w, L::kSloupecPocet, 1, 4);
    Zvol(w, 2, 1, 4, 0);
    Cislo(w, L::kSloupecStari, 2, 8);
    Cislo(w, L::kSloupecUprava, 2, -20);
    Cislo(w, L::kSloupecPocet, 2, 2);
    NaRadek(w, 1);
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    EXPECT_GT(image.width(), 500);
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("ovocne-%1.png").arg(decree))));
    }
  }
}

} // namespace
