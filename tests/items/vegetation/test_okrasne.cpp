// The ornamental-plant window: units by group and decree, a new row with
// the coefficient of 1 or copied from the row above, a group change that
// drops the plant, the coefficient column by decree, and what the writer
// prices from the stored table.

#include "items/vegetation/uOkrasne.h"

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
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TOkrasneRozvrzeni;

class OkrasneTest : public PlantingWindowTest {
protected:
  OkrasneTest() : PlantingWindowTest(QStringLiteral("OKR.va")) {}
  TOkrasne &Open(int Decree) { return PlantingWindowTest::Open<TOkrasne>(Decree); }
  static void Skupina(TOkrasne &W, int R, int Skupina) {
    NaRadek(W, R);
    SetComboIndexSilently(*W.cbDruh, Skupina);
    W.cbDruhChange();
  }
};

TEST_F(OkrasneTest, TheUnitFollowsTheGroupAndTheDecree) {
  const struct {
    int Decree, Skupina;
    const char *Jednotka;
  } cases[] = {{kDecree441of2013, 30, "m"},  {kDecree441of2013, 27, "m2"}, {kDecree441of2013, 20, "ks"},
               {kDecree441of2013, 36, "m2"}, {kDecree640of2004, 20, "m"},  {kDecree640of2004, 14, "m2"},
               {kDecree279of1997, 13, "m"},  {kDecree316of1990, 5, "bm"},  {kDecree316of1990, 4, "ks"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " " << c.Skupina);
    TOkrasne &w = Open(c.Decree);
    Skupina(w, 1, c.Skupina);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecJednotka, 1), QString::fromUtf8(c.Jednotka));
    EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecSkupina, 1), c.Skupina);
  }
}

TEST_F(OkrasneTest, NewRowsAndAGroupChange) {
  TOkrasne &w = Open(kDecree441of2013);
  NaRadek(w, 1);
  // The first row: the first group's text as the plant, no plant chosen.
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), w.cbDruh->itemText(0));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecNazev, 1), -1);
  const TPoznamka prvni = w.PoleZelen[Grid(w).GetRowID(1)];
  EXPECT_DOUBLE_EQ(prvni.Hodnota, 1.0);
  EXPECT_FALSE(prvni.Text.isEmpty());
  // Another group drops the plant and shows the group's text.
  Grid(w).SetCells(L::kSloupecNazev, 1, QStringLiteral("javor"));
  Grid(w).SetValues(L::kSloupecNazev, 1, 5);
  Skupina(w, 1, 6);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), w.cbDruh->itemText(6));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecNazev, 1), -1);
  Cislo(w, L::kSloupecK, 1, 1.3);
  w.PoleZelen[Grid(w).GetRowID(1)] = {QStringLiteral("zeleň parková"), 1.3};
  // The next row copies group, plant and coefficient with its reason.
  NaRadek(w, 2);
  for (const int c : {int(L::kSloupecSkupina), int(L::kSloupecNazev), int(L::kSloupecK)}) {
    EXPECT_EQ(Grid(w).Cells(c, 2), Grid(w).Cells(c, 1)) << c;
    EXPECT_DOUBLE_EQ(Grid(w).Values(c, 2), Grid(w).Values(c, 1)) << c;
  }
  EXPECT_EQ(w.PoleZelen[Grid(w).GetRowID(2)].Text, QStringLiteral("zeleň parková"));
}

TEST_F(OkrasneTest, TheCoefficientColumnAndThePositionByDecree) {
  const struct {
    int Decree;
    bool Sloupec, Poloha;
    const char *Hlavicka;
  } cases[] = {{kDecree441of2013, true, true, "Koef. Kz"},
               {kDecree540of2002, true, false, "Polohový\nkoef."},
               {kDecree279of1997, false, false, "Polohový\nkoef."},
               {kDecree316of1990, true, false, "Koef.\nzaložení"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TOkrasne &w = Open(c.Decree);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecK) > 0, c.Sloupec);
    EXPECT_EQ(w.edPoloha->isVisible(), c.Poloha);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecK, 0), QString::fromUtf8(c.Hlavicka));
  }
}

// "lípa" twice: the next plant after the current one that holds it, then
// from the start again; a plant of another group switches the group.
TEST_F(OkrasneTest, TheSearchFindsTheNextPlantAndWraps) {
  TOkrasne &w = Open(kDecree441of2013);
  w.cbNazev->clear();
  const int listnate = ComboObject(*w.cbDruh, 0), jehlicnate = ComboObject(*w.cbDruh, 2);
  w.cbNazev->addItem(QStringLiteral("1 Lípa srdčitá"), listnate);
  w.cbNazev->addItem(QStringLiteral("2 Smrk ztepilý"), jehlicnate);
  w.cbNazev->addItem(QStringLiteral("3 Lípa velkolistá"), listnate);
  Skupina(w, 1, 2);
  w.Hledej(QStringLiteral(" lípa"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), QStringLiteral("1 Lípa srdčitá"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecNazev, 1), 0);
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecSkupina, 1), 0) << "the plant's group";
  w.Hledej(QStringLiteral("LÍPA"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), QStringLiteral("3 Lípa velkolistá"));
  w.Hledej(QStringLiteral("lípa"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), QStringLiteral("1 Lípa srdčitá"));
  w.Hledej(QStringLiteral("dub"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), QStringLiteral("1 Lípa srdčitá"));
}

// The shipped plant list of 3/2008 and 441/2013: a shrub of table 14 moves
// the row into group "8 listnaté keře opadavé a stálezelené II". The
// principles read the same list but number their groups otherwise: there the
// row keeps its group.
TEST_F(OkrasneTest, APlantOfTheShippedListSetsItsGroupButNotUnderThePrinciples) {
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.102")));
  TOkrasne &w = Open(kDecree53of2016);
  ASSERT_EQ(w.cbNazev->count(), 732);
  Skupina(w, 1, 2);
  w.Hledej(QStringLiteral("kalina vrásčitolistá"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecNazev, 1), QStringLiteral("386 kalina vrásčitolistá (Viburnum rhytidophyllum)"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecSkupina, 1), 7);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecSkupina, 1), QStringLiteral("8 listnaté keře opadavé a stálezelené II"));

  TOkrasne &p = PlantingWindowTest::Open<TOkrasne>(kPrinciples1Jan2010, dpMajetekStatu);
  ASSERT_EQ(p.cbNazev->count(), 732);
  Skupina(p, 1, 2);
  p.Hledej(QStringLiteral("kalina vrásčitolistá"));
  EXPECT_EQ(Grid(p).Cells(L::kSloupecNazev, 1), QStringLiteral("386 kalina vrásčitolistá (Viburnum rhytidophyllum)"));
  EXPECT_DOUBLE_EQ(Grid(p).Values(L::kSloupecSkupina, 1), 2);
}

// Perennials of the first perennial group (position 23) at 60 Kč a piece,
// three of them with Kz 1,2: 216 Kč; entered, priced without a message, reopened alike with the
// coefficient's reason.
TEST_F(OkrasneTest, TheWriterPricesWhatTheWindowStoredAndItReopensAlike) {
  ClearItemWriters();
  RegisterPlantingWriters();
  CreateProjectTable();
  TOkrasne &w = Open(kDecree441of2013);
  w.edNazev->setText(QStringLiteral("6. Okrasné rostliny"));
  Skupina(w, 1, 23);
  Grid(w).SetCells(L::kSloupecNazev, 1, QStringLiteral("trvalky"));
  Cislo(w, L::kSloupecStari, 1, 4);
  Cislo(w, L::kSloupecK, 1, 1.2);
  Cislo(w, L::kSloupecPocet, 1, 3);
  w.PoleZelen[Grid(w).GetRowID(1)] = {QStringLiteral("zeleň obytných souborů"), 1.2};
  EXPECT_DOUBLE_EQ(CenaOkna(w), 216);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  TOkrasne &second = *ReopensAlike(w, L::kPocetSloupcu, 1);
  EXPECT_EQ(second.PoleZelen[Grid(second).GetRowID(1)].Text, QStringLiteral("zeleň obytných souborů"));
  EXPECT_EQ(second.edPoloha->text(), w.edPoloha->text());
}

// Under 53/2016 in the window, annex 39 of 441/2013, table 3, item 8:
// "386 kalina vrásčitolistá" of the shipped list, aged 15 (class 11-20):
// ZC 1 330 Kč, -20 % and Kz 0,75: 1 330 x 0.8 x 0.75 = 798 a piece, 3 pieces
// = 2 394 Kč. Set VALMIRA_PICTURES to a folder to keep the picture.
TEST_F(OkrasneTest, AShrubOfAnnex39InTheWindowUnder53of2016) {
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.102")));
  ClearItemWriters();
  RegisterPlantingWriters();
  CreateProjectTable();
  TOkrasne &w = Open(kDecree53of2016);
  w.resize(760, 580);
  w.edNazev->setText(QStringLiteral("6. Okrasné rostliny"));
  NaRadek(w, 1);
  w.Hledej(QStringLiteral("kalina vrásčitolistá"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecSkupina, 1), 7);
  Cislo(w, L::kSloupecStari, 1, 15);
  Cislo(w, L::kSloupecUprava, 1, -20);
  Cislo(w, L::kSloupecK, 1, 0.75);
  Cislo(w, L::kSloupecPocet, 1, 3);
  w.PoleZelen[Grid(w).GetRowID(1)] = {QStringLiteral("zeleň u rodinných domů"), 0.75};
  EXPECT_DOUBLE_EQ(CenaOkna(w), 2394);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(w.grab().toImage().save(QDir(folder).filePath(QStringLiteral("okrasne-53-2016.png"))));
  }
}

// Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(OkrasneTest, TheWindowRenders) {
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int decree : {kDecree441of2013, kDecree279of1997}) {
    TOkrasne &w = Open(decree);
    w.resize(760, 580);
    w.edNazev->setText(QStringLiteral("6. Okrasné rostliny"));
    Skupina(w, 1, 0);
    Cislo(w, L::kSloupecStari, 1, 25);
    Cislo(w, L::kSloupecPocet, 1, 2);
    Skupina(w, 2, 4);
    Cislo(w, L::kSloupecStari, 2, 8);
    Cislo(w, L::kSloupecPocet, 2, 6);
    NaRadek(w, 1);
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    EXPECT_GT(image.width(), 500);
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("okrasne-%1.png").arg(decree))));
    }
  }
}

} // namespace
