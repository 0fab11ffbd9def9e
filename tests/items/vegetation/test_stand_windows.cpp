// The simplified and non-forest stand windows: the coefficients of garden
// value offered by class and the typed one held within them, the greenery
// type the list in force lacks kept and told, the species groups of the
// simplified method by decree, the typed search of the site types, the
// controls by decree, and the writers pricing what the windows stored.

#include "items/vegetation/uLesniZjed.h"
#include "items/vegetation/uLesniZjed2.h"
#include "items/vegetation/uNelesniTrvaly.h"
#include "items/vegetation/uOknaVegetace.h"
#include "items/vegetation/uRadkyDrevin.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/vegetation/uVegetace.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/items/vegetation/VegetationWindowTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class StandWindowsTest : public VegetationWindowTest {
protected:
  StandWindowsTest() : VegetationWindowTest(QStringLiteral("STANDS.va")) {}
  static QStringList Items(const QComboBox &C) {
    QStringList items;
    for (int i = 0; i < C.count(); ++i)
      items << C.itemText(i);
    return items;
  }
};

using LN = TNelesniTrvalyRozvrzeni;
using LZ = TLesniZjedRozvrzeni;
using LZ2 = TLesniZjed2Rozvrzeni;

TEST_F(StandWindowsTest, TheCoefficientsOfGardenValueByClass) {
  TNelesniTrvaly &w = Open<TNelesniTrvaly>(kDecree3of2008);
  const struct {
    int Class;
    QStringList Offered;
  } cases[] = {
      {0, {QStringLiteral("1,0")}},
      {1,
       {QStringLiteral("1,5"), QStringLiteral("1,6"), QStringLiteral("1,7"), QStringLiteral("1,8"),
        QStringLiteral("1,9"), QStringLiteral("2,0")}},
      {2,
       {QStringLiteral("2,5"), QStringLiteral("2,6"), QStringLiteral("2,7"), QStringLiteral("2,8"),
        QStringLiteral("2,9"), QStringLiteral("3,0")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Class);
    w.cbKsv->setCurrentIndex(c.Class);
    w.cbKsvChanged();
    EXPECT_EQ(Items(*w.edKsv), c.Offered);
    EXPECT_EQ(w.edKsv->currentText(), c.Offered.back());
  }
  // Class 3: 2.4 is below and 3.1 above the offered values.
  const struct {
    const char *Typed;
    const char *Message;
  } typed[] = {{"2,4", "Minimální stanovená hodnota je 2,5 !"},
               {"3,1", "Maximální stanovená hodnota je 3,0 !"},
               {"2,7", nullptr}};
  for (const auto &t : typed) {
    SCOPED_TRACE(t.Typed);
    w.edKsv->setCurrentText(QString::fromUtf8(t.Typed));
    if (t.Message) {
      try {
        w.edKsvExit();
        ADD_FAILURE() << "accepted";
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(t.Message));
      }
    } else {
      EXPECT_NO_THROW(w.edKsvExit());
    }
  }
}

TEST_F(StandWindowsTest, TheNonForestControlsByDecree) {
  for (const int decree : {kDecree3of2008, kDecree441of2013}) {
    SCOPED_TRACE(decree);
    TNelesniTrvaly &w = Open<TNelesniTrvaly>(decree);
    const bool pred441 = decree == kDecree3of2008;
    EXPECT_EQ(w.edPoloha->isVisible(), pred441);
    EXPECT_EQ(w.btPoloha->isVisible(), pred441);
    EXPECT_EQ(w.edKsv->isVisible(), pred441);
    // Eight greenery types before 460/2009, nine from it on.
    EXPECT_EQ(w.cbKz->count(), pred441 ? 8 : 9);
    EXPECT_EQ(w.cbKz->currentIndex(), 0);
    Picture(w, QStringLiteral("nelesni-%1.png").arg(decree));
  }
}

// The reader selected the first type when the stored code was not in the
// list, so that K_z changed without a word; the stored choice now stays,
// shown as not in the list, and is stored again as it was.
TEST_F(StandWindowsTest, AStoredGreeneryTypeTheListLacksIsKeptAndTold) {
  TNelesniTrvaly &w = Open<TNelesniTrvaly>(kDecree3of2008);
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("typů zeleně"));
  w.NastavKz(QStringLiteral("zeleň v krajině"), 8);
  EXPECT_EQ(w.cbKz->currentIndex(), -1);
  EXPECT_EQ(w.cbKz->placeholderText(), QStringLiteral("zeleň v krajině"));
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("uložený v\u00a0položce není v\u00a0seznamu typů zeleně")))
      << ui.Shown[0].Text.toStdString();
  // Stored unchanged.
  CreateProjectTable();
  w.edNazev->setText(QStringLiteral("Porost"));
  ASSERT_TRUE(StoreItemWindow(w, true));
  const int position = w.PoziceVSouboru();
  ASSERT_GT(position, 0);
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(position, id, next);
  EXPECT_EQ(dm.IOEngine.ReadInteger(LN::Kz.Ident), 8);
  EXPECT_EQ(dm.IOEngine.ReadText(LN::Kz.Ident, QString()), QStringLiteral("zeleň v krajině"));
  // A code the list holds is chosen and said nothing of.
  w.NastavKz(QStringLiteral("x"), 3);
  EXPECT_EQ(w.cbKz->currentIndex(), 3);
  EXPECT_EQ(ui.Shown.size(), 1);
}

// A stored coefficient of exactly 2 comes back as "2,0", and the class with it.
TEST_F(StandWindowsTest, TheGardenValueComesBackAsStored) {
  CreateProjectTable();
  TNelesniTrvaly &w = Open<TNelesniTrvaly>(kDecree3of2008);
  w.edNazev->setText(QStringLiteral("Porost"));
  w.cbKsv->setCurrentIndex(1);
  w.cbKsvChanged();
  w.edKsv->setCurrentText(QStringLiteral("2"));
  ASSERT_TRUE(StoreItemWindow(w, true));
  TNelesniTrvaly &nove = Open<TNelesniTrvaly>(kDecree3of2008);
  ASSERT_TRUE(LoadItemWindow(&nove, w.PoziceVSouboru(), false));
  EXPECT_EQ(nove.cbKsv->currentIndex(), 1);
  EXPECT_EQ(nove.edKsv->currentText(), QStringLiteral("2,0"));
  EXPECT_EQ(nove.edKsv->count(), 6);
}

// The item factory opens kind 1045 in this window through its property;
// the kind goes into the table for the writer's explanation key.
TEST_F(StandWindowsTest, TheKindTheWindowWasOpenedForIsStored) {
  CreateProjectTable();
  TNelesniTrvaly &w = Open<TNelesniTrvaly>(kDecree460of2009);
  ASSERT_TRUE(w.setProperty("ParagrafID", kNonForestPermanentStandKind) || w.ParagrafID != 0);
  EXPECT_EQ(w.ParagrafID, kNonForestPermanentStandKind);
  w.edNazev->setText(QStringLiteral("Porost"));
  ASSERT_TRUE(StoreItemWindow(w, true));
  int id = 0, next = 0;
  dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
  EXPECT_EQ(dm.IOEngine.ReadInteger(LN::Paragraf.Ident, 0), kNonForestPermanentStandKind);
}

TEST_F(StandWindowsTest, TheSimplifiedGroupsByDecree) {
  {
    TLesniZjed2 &w = Open<TLesniZjed2>(kDecree3of2008);
    EXPECT_EQ(w.cbSkupina->count(), 15);
    EXPECT_TRUE(Items(*w.cbSkupina).contains(QStringLiteral("habr")));
    ToRow(w.Tabulka, 1);
    Set(w.Tabulka, LZ2::kSloupecBonita, 1, 7);
    SetComboIndexSilently(*w.cbSkupina, w.cbSkupina->findText(QStringLiteral("jasan")));
    w.cbSkupinaChanged(true);
    EXPECT_EQ(Grid(w.Tabulka).Values(LZ2::kSloupecSkupina, 1), 8);
    EXPECT_EQ(Grid(w.Tabulka).Values(LZ2::kSloupecBonita, 1), 3);
    EXPECT_EQ(ui.Shown.size(), 1);
    // The first species of "jasan" by the lists' positions.
    EXPECT_TRUE(Grid(w.Tabulka).Cells(LZ2::kSloupecDrevina, 1).startsWith(QStringLiteral("jasan")))
        << Grid(w.Tabulka).Cells(LZ2::kSloupecDrevina, 1).toStdString();
    Picture(w, QStringLiteral("zjed2-3of2008.png"));
  }
  TLesniZjed2 &w = Open<TLesniZjed2>(kDecree441of2013);
  EXPECT_EQ(w.cbSkupina->count(), 14);
  EXPECT_FALSE(Items(*w.cbSkupina).contains(QStringLiteral("habr")));
  Picture(w, QStringLiteral("zjed2-441of2013.png"));
}

// "3", "K" searches "3K"; a third character starts a new search. The
// method serves the decrees from 617/2006 before 3/2008.
TEST_F(StandWindowsTest, TypedCharactersSearchTheSiteTypes) {
  Document.Decree(kDecree76of2007);
  TDataFile()
      .String(QStringLiteral("1A"))
      .Int32(1234)
      .String(QStringLiteral("3K"))
      .Int32(875)
      .String(QStringLiteral("5S"))
      .Int32(500)
      .Save(ForestSiteTypeFileName(CurrentSection()));
  TLesniZjed &w = Open<TLesniZjed>(kDecree76of2007);
  ASSERT_EQ(w.cbSLT->count(), 3);
  ToRow(w.Tabulka, 1);
  w.SLTStr.clear();
  const struct {
    char Key;
    const char *Search;
    const char *Chosen;
  } keys[] = {{'3', "3", "3K"}, {'k', "3K", "3K"}, {'s', "S", "5S"}};
  for (const auto &k : keys) {
    SCOPED_TRACE(k.Key);
    w.cbSLTKeyPress(QChar::fromLatin1(k.Key));
    EXPECT_EQ(w.SLTStr, QString::fromLatin1(k.Search));
    EXPECT_EQ(Grid(w.Tabulka).Cells(LZ::kSloupecSLT, 1), QString::fromLatin1(k.Chosen));
  }
  EXPECT_DOUBLE_EQ(Grid(w.Tabulka).Values(LZ::kSloupecCena, 1), 5.00);

  // 40 / 100 x 10 x 5.00 on 2500 m2.
  CreateProjectTable();
  ClearItemWriters();
  RegisterVegetationItemWriters();
  w.edNazev->setText(QStringLiteral("1. Porost"));
  Set(w.Tabulka, LZ::kSloupecVek, 1, 40);
  Set(w.Tabulka, LZ::kSloupecObmyti, 1, 100);
  Set(w.Tabulka, LZ::kSloupecVymera, 1, 2500);
  EXPECT_DOUBLE_EQ(CenaOkna(w), 50000.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  for (const auto &m : ui.Shown)
    ADD_FAILURE() << m.Text.toStdString();
  Picture(w, QStringLiteral("zjed-76of2007.png"));
}

// What the non-forest window stores prices: 1000 m2 x 23.55 x K_v 0.725 x
// K_sv 3.0 x K_z 2.0 under 3/2008.
TEST_F(StandWindowsTest, TheNonForestWriterPricesWhatTheWindowStored) {
  CreateProjectTable();
  ClearItemWriters();
  RegisterVegetationItemWriters();
  CalcPrecision = 3;
  TNelesniTrvaly &w = Open<TNelesniTrvaly>(kDecree3of2008);
  w.edNazev->setText(QStringLiteral("2. Porost"));
  ToRow(w.Tabulka, 1);
  SetComboIndexSilently(*w.Dreviny->cbSkupina, 0);
  w.Dreviny->cbSkupinaChanged(true);
  Set(w.Tabulka, LN::kSloupecStari, 1, 45);
  Set(w.Tabulka, LN::kSloupecBonita, 1, 3);
  Set(w.Tabulka, LN::kSloupecObmyti, 1, 100);
  Set(w.Tabulka, LN::kSloupecVymera, 1, 1000);
  w.cbKsv->setCurrentIndex(2);
  w.cbKsvChanged();
  SetEditNumber(w.edPoloha, 3, false, 1);
  EXPECT_DOUBLE_EQ(CenaOkna(w), 102442.50);
}

} // namespace
