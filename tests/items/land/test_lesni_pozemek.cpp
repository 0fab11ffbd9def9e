// The forest-land window: the site type with its listed price, the search
// by typed characters, the editor that shows a row without changing it, and
// what the writer prices from the stored table.

#include "items/land/uLesniPozemek.h"
#include "items/land/uOknaPozemku.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/land/ObrazekOkna.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using L = TLesniPozemekRozvrzeni;

// Drives the forest-land window the way a user would, by moving its editor over the grid and
// choosing site types, and then compares grid cells, combo state and the computed price. The order
// matters: the decree is set first because the name of the type file is taken from the current
// section, the file is written next, and the window is opened last so that it finds the list. Most
// tests write areas and adjustments straight into the grid, while types and prices go through the
// window's own handlers.
class LesniPozemekTest : public ::testing::Test {
protected:
  // Expected texts such as "8,75" depend on the separator, so each test fixes the choice instead
  // of inheriting it.
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    RegisterLandItemWindows();
  }
  // The windows go first, while the document state and data module they were opened over still
  // exist.
  void TearDown() override {
    Windows.clear();
    for (const char *name : {"TStavebni", "TZemedelsky", "TLesniPozemek"})
      UnregisterItemWindow(QString::fromLatin1(name));
  }
  // The site types of the fixture: 1A at 12,34, 2B at 8,75, 2C at 5,00.
  static void SaveTypes() {
    // Each type is its code followed by the price in hundredths, so 1234 shows as 12,34. The order
    // counts too: it gives 2B the position 1 that a test expects in the grid.
    TDataFile()
        .String(QStringLiteral("1A"))
        .Int32(1234)
        .String(QStringLiteral("2B"))
        .Int32(875)
        .String(QStringLiteral("2C"))
        .Int32(500)
        .Save(ForestSiteTypeFileName(CurrentSection()));
  }
  // The returned reference stays valid when further windows are opened, since the vector holds
  // pointers and the windows themselves never move. Tests that write a type file must set the
  // decree before calling this as well, or the file would be named for another section.
  TLesniPozemek &Open(int Decree) {
    Document.Decree(Decree);
    auto window = std::make_unique<TLesniPozemek>();
    window->AfterConstruction();
    window->show();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  static TStringGridV &Grid(TLesniPozemek &W) { return *W.Tabulka->sgTabulka; }
  // The editor has to stand on row R before the choice, as the change handler is given no row. The
  // index is set silently and the handler then called by hand.
  static void Choose(TLesniPozemek &W, int R, const char *Type) {
    Grid(W).SetRow(R);
    W.Tabulka->PresunPrvky(R);
    SetComboIndexSilently(*W.cbSLT, W.cbSLT->findText(QString::fromLatin1(Type)));
    W.cbSLTChange();
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("LES.va")};
  // Built from dm.IOEngine, so dm must stay declared above it.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("LES.va")};
  // Declared last, so the windows are destroyed before the members above even without TearDown.
  std::vector<std::unique_ptr<TLesniPozemek>> Windows;
};

// A choice fills two columns, each with a text and a number: the type with its position in the
// list, the price with its value.
TEST_F(LesniPozemekTest, ATypeTakesItsListedPriceAndANewRowCopiesIt) {
  Document.Decree(kDecree441of2013);
  SaveTypes();
  TLesniPozemek &w = Open(kDecree441of2013);
  ASSERT_EQ(w.cbSLT->count(), 3);
  Choose(w, 1, "2B");
  EXPECT_EQ(Grid(w).Cells(L::kSloupecSLT, 1), QStringLiteral("2B"));
  // The number beside the type is its zero-based place in the list: 1A is 0, 2B is 1.
  EXPECT_EQ(Grid(w).Values(L::kSloupecSLT, 1), 1);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QStringLiteral("8,75"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), 8.75);
  // The next row starts with the type and price of the one above.
  Grid(w).SetRow(2);
  // Placing the editor on the blank row is enough to fill it; no type is chosen here.
  w.Tabulka->PresunPrvky(2);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecSLT, 2), QStringLiteral("2B"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 2), 8.75);
}

// Typing "2", "B" searches for "2B"; a third character starts a new search.
TEST_F(LesniPozemekTest, TypedCharactersSearchTheTypes) {
  Document.Decree(kDecree441of2013);
  SaveTypes();
  TLesniPozemek &w = Open(kDecree441of2013);
  Grid(w).SetRow(1);
  w.Tabulka->PresunPrvky(1);
  w.SLTStr.clear();
  // Keys are upper-cased, so 'c' extends "2" to "2C". "A" finds "1A", so a match need not be at
  // the start of the code, and "2" takes 2B, the first that fits. "AX" fits nothing and leaves 1A
  // chosen.
  const struct {
    char Key;
    const char *Search;
    const char *Chosen;
  } keys[] = {{'2', "2", "2B"}, {'c', "2C", "2C"}, {'a', "A", "1A"}, {'x', "AX", "1A"}};
  for (const auto &k : keys) {
    SCOPED_TRACE(k.Key);
    w.cbSLTKeyPress(QChar::fromLatin1(k.Key));
    EXPECT_EQ(w.SLTStr, QString::fromLatin1(k.Search));
    EXPECT_EQ(Grid(w).Cells(L::kSloupecSLT, 1), QString::fromLatin1(k.Chosen));
  }
}

// A stored type that the list of another decree holds elsewhere, or not at
// all, stays as stored when the editor is placed on its row.
TEST_F(LesniPozemekTest, PlacingTheEditorChangesNoRow) {
  Document.Decree(kDecree441of2013);
  SaveTypes();
  TLesniPozemek &w = Open(kDecree441of2013);
  // Both rows store position 0, which in this list is 1A. An editor that trusted the position over
  // the text would turn 9Z and 2C into 1A.
  Grid(w).SetCells(L::kSloupecSLT, 1, QStringLiteral("9Z"));
  Grid(w).SetValues(L::kSloupecSLT, 1, 0);
  Grid(w).SetCells(L::kSloupecSLT, 2, QStringLiteral("2C"));
  Grid(w).SetValues(L::kSloupecSLT, 2, 0);
  for (int r = 1; r <= 2; ++r)
    for (const int c : {int(L::kSloupecCena), int(L::kSloupecUprava), int(L::kSloupecVymera)}) {
      // With these columns filled the rows are not blank, so the copying from the row above is
      // kept out of this test.
      Grid(w).SetCells(c, r, QStringLiteral("1"));
      Grid(w).SetValues(c, r, 1);
    }
  // Returning to row 1 also covers leaving row 2, and ends on the unknown type for the combo check
  // below.
  for (const int r : {1, 2, 1}) {
    Grid(w).SetRow(r);
    w.Tabulka->PresunPrvky(r);
  }
  EXPECT_EQ(Grid(w).Cells(L::kSloupecSLT, 1), QStringLiteral("9Z"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecSLT, 2), QStringLiteral("2C"));
  // 9Z is not in the list, so the combo shows no selection rather than a wrong type.
  EXPECT_EQ(w.cbSLT->currentIndex(), -1);
}

TEST_F(LesniPozemekTest, WithoutTheTypeFileTheWindowOpensAndNamesIt) {
  Document.Decree(kDecree441of2013);
  // The result is not checked, because the file may already be absent.
  QFile::remove(TestPath(ForestSiteTypeFileName(CurrentSection())));
  TLesniPozemek &w = Open(kDecree441of2013);
  EXPECT_EQ(w.cbSLT->count(), 0);
  EXPECT_EQ(w.ChybejiciData->Oznameni(), QStringList{DataFileNotice(ForestSiteTypeFileName(CurrentSection()))});
}

// 8,75 Kč/m2 less 20 % on 2 000 m2 is 14 000 Kč; the minimum of 1 Kč/m2 is
// below it.
TEST_F(LesniPozemekTest, TheWriterPricesWhatTheWindowStored) {
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  CreateProjectTable();
  Document.Decree(kDecree441of2013);
  SaveTypes();
  TLesniPozemek &w = Open(kDecree441of2013);
  w.edNazev->setText(QStringLiteral("1. Les"));
  Choose(w, 1, "2B");
  // Text and number are separate in the grid, so a direct write has to set both.
  Grid(w).SetCells(L::kSloupecUprava, 1, QStringLiteral("-20"));
  Grid(w).SetValues(L::kSloupecUprava, 1, -20);
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("2000"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 2000);
  const double price = CenaOkna(w);
  // 8.75 x 0.80 = 7.00 per m2, times 2000.
  EXPECT_DOUBLE_EQ(price, 14000.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

// A guideline value takes its price from the list the program ships
// (419/2013 annex 5, which is 441/2013 annex 6: 5D, "hlinitá", zone 5 at
// 10,16 Kč/m2): 10,16 Kč/m2 x 3 000 m2 = 30 480,00 Kč, with no adjustment.
TEST_F(LesniPozemekTest, UnderTheGuidelineValueTheShippedListPricesTheParcel) {
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  CreateProjectTable();
  // Type and decree are both set before the file name is asked for, as the section supplies it.
  Document.DocumentType(dpSmernaHodnota).Decree(kDecree419of2013);
  RemoveDataFiles();
  ASSERT_TRUE(CopyShippedDataFile(ForestSiteTypeFileName(CurrentSection())));
  TLesniPozemek &w = Open(kDecree419of2013);
  EXPECT_TRUE(w.ChybejiciData->Oznameni().isEmpty());
  EXPECT_EQ(w.cbSLT->count(), 180);
  w.edNazev->setText(QStringLiteral("1. Les"));
  Choose(w, 1, "5D");
  EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QStringLiteral("10,16"));
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("3000"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 3000);
  w.resize(640, 600);
  // The area was written past the editor, so the total is computed by this call before the picture
  // is checked.
  w.Tabulka->ZjistiCelkem();
  OverObrazek(w, *w.Tabulka,
              {QStringLiteral("Vybraný lesní pozemek"),
               {QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"), QStringLiteral("SLT"), QStringLiteral("Kč/m2"),
                QStringLiteral("Výměra pozemku\n[m2]")},
               {{L::kSloupecSLT, 1, QStringLiteral("5D")}, {L::kSloupecCena, 1, QStringLiteral("10,16")}},
               QStringLiteral("3\u00a0000")},
              QStringLiteral("lesni-smerna.png"));
  EXPECT_DOUBLE_EQ(CenaOkna(w), 30480.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  // Leaves neither the shipped list nor the guideline type behind for later tests.
  RemoveDataFiles();
  Document.DocumentType(dpUredni);
}

// The window as the screen shows it: the site types with their listed
// prices, the adjustment column only in an official valuation, the total
// area. Set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(LesniPozemekTest, TheWindowShowsTheParcelsWithTheirPrices) {
  for (const int type : {int(dpUredni), int(dpSmernaHodnota)}) {
    SCOPED_TRACE(type);
    Document.Decree(type == dpUredni ? kDecree3of2008 : kDecree441of2013);
    Document.DocumentType(type);
    SaveTypes();
    // Passes on the decree chosen above, so opening the window does not change the section the
    // types were saved for.
    TLesniPozemek &w = Open(CurrentSection().Vyhlaska);
    w.resize(640, 600);
    w.edNazev->setText(QStringLiteral("2. Lesní pozemky"));
    for (int r = 1; r <= 2; ++r) {
      Grid(w).SetCells(0, r, QString::number(200 + r));
      Grid(w).SetCells(1, r, QStringLiteral("lesní pozemek"));
      Choose(w, r, r == 1 ? "1A" : "2C");
      // Areas of 1500 and 3000 give the expected total of 4500.
      Grid(w).SetCells(L::kSloupecVymera, r, QString::number(1500 * r));
      Grid(w).SetValues(L::kSloupecVymera, r, 1500 * r);
    }
    Grid(w).SetRow(1);
    w.Tabulka->PresunPrvky(1);
    w.Tabulka->ZjistiCelkem();
    QStringList hlavicky{QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"),
                         QStringLiteral("SLT"),         QStringLiteral("Kč/m2"),
                         QStringLiteral("Úprava\n[%]"), QStringLiteral("Výměra pozemku\n[m2]")};
    // Index 4 is the adjustment heading, which the guideline window lacks.
    if (type == dpSmernaHodnota)
      hlavicky.removeAt(4);
    OverObrazek(w, *w.Tabulka,
                {type == dpUredni ? QStringLiteral("Lesní pozemek") : QStringLiteral("Vybraný lesní pozemek"),
                 hlavicky,
                 {{0, 1, QStringLiteral("201")},
                  {2, 1, QStringLiteral("1A")},
                  {3, 1, QStringLiteral("12,34")},
                  {0, 2, QStringLiteral("202")},
                  {2, 2, QStringLiteral("2C")},
                  {3, 2, QStringLiteral("5,00")}},
                 QStringLiteral("4\u00a0500")},
                QStringLiteral("lesni-%1.png").arg(type));
  }
  Document.DocumentType(dpUredni);
}

} // namespace
