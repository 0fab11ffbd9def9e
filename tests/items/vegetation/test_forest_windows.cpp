// The forest-stand windows: group and species keeping each other right, the
// site class held within the group's range (and the valuer told of it), the
// site-class conversion dialog, the decree-dependent controls of the stand
// on other land, and the writers pricing what the windows stored.

#include "items/vegetation/fmBS.h"
#include "items/vegetation/uLes1.h"
#include "items/vegetation/uLes2.h"
#include "items/vegetation/uOknaVegetace.h"
#include "items/vegetation/uRadkyDrevin.h"

#include "decree/uIdPredpisu.h"
#include "engine/vegetation/uVegetace.h"
#include "items/framework/uTabulka.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/items/vegetation/VegetationWindowTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives the real windows through the fixture's helpers and reads back what they left in their
// grids, controls and message list. Open sets decree and document type before a window is built,
// so decree-dependent state is checked on a fresh window. Tests that fill a grid call ToRow first,
// then choose a group or species through the combo handlers, and write plain numbers with Set.
// Opened windows stay alive until TearDown, while the TBS dialog comes from Instance() and is not
// among them.
class ForestWindowsTest : public VegetationWindowTest {
protected:
  ForestWindowsTest() : VegetationWindowTest(QStringLiteral("POROST.va")) {}
};

using L1 = TLes1Rozvrzeni;
using L2 = TLes2Rozvrzeni;

TEST_F(ForestWindowsTest, GroupAndSpeciesFollowEachOther) {
  TLes1 &w = Open<TLes1>(kDecree199of2014);
  ToRow(w.Tabulka, 1);
  TRadkyDrevin &d = *w.Dreviny;
  // "habr obecný" belongs to "buk".
  ChooseSpecies(d, 24);
  // Cells holds the shown text and Values the position in the combo list, so both must change
  // together: species 24 gives group 5, shown as "buk".
  EXPECT_EQ(Grid(w.Tabulka).Cells(L1::kSloupecSkupina, 1), QStringLiteral("buk"));
  EXPECT_EQ(Grid(w.Tabulka).Values(L1::kSloupecSkupina, 1), 5);
  EXPECT_EQ(Grid(w.Tabulka).Values(L1::kSloupecDrevina, 1), 24);
  // "dub" does not hold it: its first species is taken.
  ChooseGroup(d, 6);
  EXPECT_EQ(Grid(w.Tabulka).Cells(L1::kSloupecDrevina, 1), QStringLiteral("dub letní"));
  EXPECT_EQ(Grid(w.Tabulka).Values(L1::kSloupecDrevina, 1), 35);
  // A species of the chosen group stays.
  ChooseSpecies(d, 2);
  ChooseGroup(d, 0);
  EXPECT_EQ(Grid(w.Tabulka).Cells(L1::kSloupecDrevina, 1), QStringLiteral("smrk černý"));
  // The last species of the list and of its group.
  ChooseSpecies(d, 77);
  EXPECT_EQ(Grid(w.Tabulka).Cells(L1::kSloupecSkupina, 1), QStringLiteral("bříza"));
}

// The site class was corrected without a word; the valuer is now told.
TEST_F(ForestWindowsTest, ASiteClassOutsideTheGroupIsCorrectedAndTold) {
  TLes1 &w = Open<TLes1>(kDecree199of2014);
  ToRow(w.Tabulka, 1);
  // Class 5 is put in before the group is chosen, so that the range 1 to 3 has something to
  // correct.
  Set(w.Tabulka, L1::kSloupecBonita, 1, 5);
  ChooseGroup(*w.Dreviny, 7); // "jasan": 1 to 3
  EXPECT_EQ(Grid(w.Tabulka).Cells(L1::kSloupecBonita, 1), QStringLiteral("3"));
  EXPECT_EQ(Grid(w.Tabulka).Values(L1::kSloupecBonita, 1), 3);
  // Stops the test when no message came, since the next check indexes Shown[0].
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("Skupina dřevin \"jasan\" má bonitní stupně 1 až 3, bonitní stupeň "
                                             "řádku 1 byl opraven z\u00a05 na 3."))
      << ui.Shown[0].Text.toStdString();
  // Now from below: 0 is raised to the lower bound 1. Shown is not emptied in between, so the
  // second message brings its size to 2.
  Set(w.Tabulka, L1::kSloupecBonita, 1, 0);
  ChooseGroup(*w.Dreviny, 4); // "douglaska"
  EXPECT_EQ(Grid(w.Tabulka).Values(L1::kSloupecBonita, 1), 1);
  EXPECT_EQ(ui.Shown.size(), 2);
  // Within the range nothing is said.
  ChooseGroup(*w.Dreviny, 0);
  EXPECT_EQ(ui.Shown.size(), 2);
}

TEST_F(ForestWindowsTest, TheSiteClassConversion) {
  TBS &bs = TBS::Instance();
  const struct {
    const char *Group;
    int Age;
    int Absolute;
    const char *AgeClass;
    const char *Relative;
  } cases[] = {
      {"smrk", 70, 20, "61-80", "6"},   {"habr", 30, 30, "do 50", "-"},     {"JAVOR", 90, 16, "nad 80", "8"},
      {"smrk", 120, 14, "nad 80", "9"}, {"borovice", 60, 10, "do 60", "-"}, {"neznámá", 10, 40, "do 60", "-"},
      {"Akát", 51, 10, "nad 50", "9"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Group);
    // The dialog is reused from case to case, so this call must also put the absolute class back
    // to the first entry; the previous case may have left another, such as index 5 for 20.
    bs.NastavHodnoty(QString::fromUtf8(c.Group), c.Age);
    EXPECT_EQ(bs.cbVek->currentText(), QString::fromUtf8(c.AgeClass));
    EXPECT_EQ(bs.cbAVB->currentIndex(), 0);
    // The absolute classes start at 10 and rise by 2, so 20 is index 5 and 40 is index 15. For 10
    // the index is already 0 and Qt signals no change, so the relative class must be right from
    // NastavHodnoty alone.
    bs.cbAVB->setCurrentIndex((c.Absolute - 10) / 2);
    EXPECT_EQ(bs.edRVB->text(), QString::fromUtf8(c.Relative));
  }
}

TEST_F(ForestWindowsTest, TheStandOnOtherLandByDecree) {
  const struct {
    int Decree;
    int Type;
    bool Permanent;
    bool Rotation;
  } cases[] = {
      {kDecree173of2000, dpUredni, false, false},
      {kDecree540of2002, dpUredni, false, true},
      {kDecree3of2008, dpUredni, true, true},
      {kPrinciples1May2008, dpMajetekStatu, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TLes2 &w = Open<TLes2>(c.Decree, c.Type);
    EXPECT_EQ(w.cbTrvaly->isVisible(), c.Permanent);
    // A width of 0 is how the grid hides a column, so the rotation is tested by width and not by
    // visibility.
    EXPECT_EQ(Grid(w.Tabulka).ColWidths(L2::kSloupecObmyti) > 0, c.Rotation);
    // Ticked even where the box itself is hidden: under 173/2000 that must still not bring up
    // cbKsv or its label.
    w.cbTrvaly->setChecked(true);
    EXPECT_EQ(w.cbKsv->isVisible(), c.Permanent);
    EXPECT_EQ(w.laKsv->isVisible(), c.Permanent);
    w.cbTrvaly->setChecked(false);
    EXPECT_FALSE(w.cbKsv->isVisible());
    EXPECT_FALSE(w.edKp->isVisible());
  }
  // The last case leaves dpMajetekStatu set, so the type is put back.
  Document.DocumentType(dpUredni);
}

// The worked values of the writers from what the windows stored.
TEST_F(ForestWindowsTest, TheWritersPriceWhatTheWindowsStored) {
  CreateProjectTable();
  {
    ClearItemWriters();
    RegisterVegetationItemWriters();
    // CalcPrecision is a global that outlives this block, so the second block sets its own value
    // before pricing.
    CalcPrecision = 2;
    TLes1 &w = Open<TLes1>(kDecree199of2014);
    w.edNazev->setText(QStringLiteral("1. Porost"));
    ToRow(w.Tabulka, 1);
    ChooseGroup(*w.Dreviny, 0);
    Set(w.Tabulka, L1::kSloupecStari, 1, 40);
    Set(w.Tabulka, L1::kSloupecVymera, 1, 1000);
    // On an area of 1000 this is 29.24 per unit of area.
    EXPECT_DOUBLE_EQ(CenaOkna(w), 29240.00);
  }
  {
    ClearItemWriters();
    RegisterVegetationItemWriters();
    CalcPrecision = 3;
    TLes2 &w = Open<TLes2>(kDecree3of2008);
    w.edNazev->setText(QStringLiteral("2. Porost"));
    ToRow(w.Tabulka, 1);
    ChooseGroup(*w.Dreviny, 0);
    Set(w.Tabulka, L2::kSloupecStari, 1, 45);
    Set(w.Tabulka, L2::kSloupecBonita, 1, 3);
    Set(w.Tabulka, L2::kSloupecObmyti, 1, 100);
    Set(w.Tabulka, L2::kSloupecVymera, 1, 1000);
    EXPECT_DOUBLE_EQ(CenaOkna(w), 17073.75);
    // A permanent stand of the third class.
    ClearItemWriters();
    RegisterVegetationItemWriters();
    // Only the box and the class change here; the row stays as entered. Index 2 is the third
    // entry, and the price must triple to 51 221.25.
    w.cbTrvaly->setChecked(true);
    w.cbKsv->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(CenaOkna(w), 17073.75 * 3);
  }
  // A right price is not enough: a message left by any of the pricings fails the test with its
  // text.
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

// Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(ForestWindowsTest, TheWindowsRender) {
  for (const int decree : {kDecree178of1994, kDecree199of2014}) {
    TLes1 &w = Open<TLes1>(decree);
    w.edNazev->setText(QStringLiteral("1. Lesní porost"));
    for (int r = 1; r <= 2; ++r) {
      ToRow(w.Tabulka, r);
      Grid(w.Tabulka).SetCells(0, r, QString::number(r));
      // Row 1 gets species 0, age 60 and area 2500; row 2 gets species 35, age 80 and area 5000.
      ChooseSpecies(*w.Dreviny, r == 1 ? 0 : 35);
      Set(w.Tabulka, L1::kSloupecStari, r, 40 + 20 * r);
      Set(w.Tabulka, L1::kSloupecVymera, r, 2500 * r);
    }
    // Goes back to the first row, so the picture is taken with that row current and not the last
    // one filled.
    ToRow(w.Tabulka, 1);
    Picture(w, QStringLiteral("les1-%1.png").arg(decree));
  }
  for (const int decree : {kDecree173of2000, kDecree441of2013}) {
    TLes2 &w = Open<TLes2>(decree);
    w.edNazev->setText(QStringLiteral("2. Lesní porost na zahradě"));
    w.cbTrvaly->setChecked(true);
    w.cbKsv->setCurrentIndex(2);
    ToRow(w.Tabulka, 1);
    ChooseSpecies(*w.Dreviny, 72);
    Set(w.Tabulka, L2::kSloupecStari, 1, 35);
    Set(w.Tabulka, L2::kSloupecVymera, 1, 800);
    Picture(w, QStringLiteral("les2-%1.png").arg(decree));
  }
  TBS &bs = TBS::Instance();
  bs.NastavHodnoty(QStringLiteral("smrk"), 70);
  // Index 5 is the absolute class 20, as in the first case of the conversion test.
  bs.cbAVB->setCurrentIndex(5);
  bs.show();
  // Lets Qt handle the pending layout and paint events before the dialog is grabbed.
  QApplication::processEvents();
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(bs.grab().toImage().save(QDir(folder).filePath(QStringLiteral("bs.png"))));
  }
  // TearDown destroys only what Open put into Windows, so the dialog has to be hidden here.
  bs.hide();
}

} // namespace
