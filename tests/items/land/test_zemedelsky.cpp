// The agricultural-land window: prices from the soil-unit list, the code
// check, the other price list of 178/1994, the rows' first adjustment lists
// before and after the item has a table, and what the writer prices.

#include "items/land/uJinyPozemek.h"
#include "items/land/uOknaPozemku.h"
#include "items/land/uZemedelsky.h"
#include "items/land/uZemedelsky3.h"

#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uZemedelskyPozemek.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/land/ObrazekOkna.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using L = TZemedelskyRozvrzeni;

// The soil-unit list: code and hundredths of a crown per m2.
void SavePrices(const QString &Name, std::initializer_list<std::pair<qint32, qint32>> Prices) {
  TDataFile file;
  for (const auto &[code, hundredths] : Prices)
    file.Int32(code).Int32(hundredths);
  file.Save(Name);
}

class ZemedelskyTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.PrumZCZem = 0;
      s.PriznakyKU = 0;
    });
    RegisterLandItemWindows();
  }
  void TearDown() override {
    Windows.clear();
    UnregisterItemWindow(QStringLiteral("TStavebni"));
    UnregisterItemWindow(QStringLiteral("TZemedelsky"));
  }
  TZemedelsky &Create(int Decree) {
    Document.Decree(Decree);
    auto window = std::make_unique<TZemedelsky>();
    window->AfterConstruction();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  TZemedelsky &Open(int Decree) {
    TZemedelsky &w = Create(Decree);
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    return w;
  }
  static TStringGridV &Grid(TZemedelsky &W) { return *W.Tabulka->sgTabulka; }
  // The user types Code into row R's code editor.
  static void Type(TZemedelsky &W, int R, const QString &Code) {
    Grid(W).SetRow(R);
    W.Tabulka->PresunPrvky(R);
    W.cbBPEJ->lineEdit()->selectAll();
    QTest::keyClicks(W.cbBPEJ->lineEdit(), Code);
  }
  // The adjustment list stored under the row id of row R.
  QStringList StoredList(int Position, int Id) {
    int tableId = 0, next = 0;
    dm.IOEngine.OpenTable(Position, tableId, next);
    QStringList numbers;
    if (dm.IOEngine.ReadInteger(kAdjustmentSet1Ident + Id, -1, 0, -1) <= 0)
      return numbers;
    TStringGridVModel grid;
    ReadGridFromTable(dm.IOEngine, kAdjustmentSet1Ident + Id, grid, true);
    for (int r = 1; r < grid.RowCount(); ++r)
      if (!grid.Cells(0, r).isEmpty())
        numbers << grid.Cells(0, r);
    return numbers;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("ZEMEDEL.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("ZEMEDEL.va")};
  TScriptedOknoUprav Okno;
  std::vector<std::unique_ptr<TZemedelsky>> Windows;
};

TEST_F(ZemedelskyTest, ACodeTakesItsListedPriceAndTheAsteriskTheAreasAverage) {
  Document.Decree(kDecree441of2013);
  SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}, {32144, 100}});
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = 7.25; });
  TZemedelsky &w = Create(kDecree441of2013);
  ASSERT_EQ(w.cbBPEJ->count(), 2);
  EXPECT_EQ(w.cbBPEJ->itemText(0), QStringLiteral("10100"));
  EXPECT_TRUE(w.ChybejiciData->Oznameni().isEmpty());
  const struct {
    const char *Code;
    const char *PriceText;
    double Price;
    double Index;
  } cases[] = {
      {"10100", "15,60", 15.60, 0},
      {"32144", "1,00", 1.00, 1},
      {"*", "7,25", 7.25, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Code);
    Type(w, 1, QString::fromLatin1(c.Code));
    EXPECT_EQ(Grid(w).Cells(L::kSloupecBPEJ, 1), QString::fromLatin1(c.Code));
    EXPECT_EQ(Grid(w).Values(L::kSloupecBPEJ, 1), c.Index);
    EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QString::fromUtf8(c.PriceText));
    EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), c.Price);
    EXPECT_NO_THROW(w.cbBPEJExit());
  }
  // An unknown code leaves the price alone and is refused on leaving.
  Type(w, 1, QStringLiteral("99999"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), 7.25);
  EXPECT_EQ(Grid(w).Values(L::kSloupecBPEJ, 1), -1);
  try {
    w.cbBPEJExit();
    FAIL() << "an unknown code was let through";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Neplatné BPEJ !"));
  }
}

// Without the price file the window opens, names the file, and takes codes
// as typed: the price of the item stops on the file instead.
TEST_F(ZemedelskyTest, WithoutThePriceFileTheWindowNamesItAndTakesTheCodes) {
  Document.Decree(kDecree441of2013);
  const QString name = SoilUnitPriceFileName(CurrentSection(), true);
  QFile::remove(TestPath(name));
  TZemedelsky &w = Create(kDecree441of2013);
  EXPECT_EQ(w.cbBPEJ->count(), 0);
  EXPECT_EQ(w.ChybejiciData->Oznameni(), QStringList{DataFileNotice(name)});
  Type(w, 1, QStringLiteral("10100"));
  EXPECT_NO_THROW(w.cbBPEJExit());
  EXPECT_EQ(Grid(w).Cells(L::kSloupecBPEJ, 1), QStringLiteral("10100"));
}

// The other list of 178/1994: rows still at their code's price follow it; a
// price the user changed stays and is marked as off the list.
TEST_F(ZemedelskyTest, TheOtherListRepricesRowsAtTheListedPriceAndKeepsTheUsersPrice) {
  Document.Decree(kDecree178of1994);
  const QString tab2 = SoilUnitPriceFileName(CurrentSection(), true);
  const QString plain = SoilUnitPriceFileName(CurrentSection(), false);
  ASSERT_NE(tab2, plain);
  SavePrices(tab2, {{10100, 1000}, {20200, 500}});
  SavePrices(plain, {{10100, 1200}, {20200, 600}});
  TZemedelsky &w = Create(kDecree178of1994);
  EXPECT_FALSE(w.cbTab2->isHidden());
  Type(w, 1, QStringLiteral("10100"));
  Type(w, 2, QStringLiteral("20200"));
  // The user's own price in row 2.
  Grid(w).SetCells(L::kSloupecCena, 2, QStringLiteral("4,50"));
  Grid(w).SetValues(L::kSloupecCena, 2, 4.5);
  EXPECT_FALSE(w.CenaMimoSeznam(1));
  EXPECT_TRUE(w.CenaMimoSeznam(2));

  w.cbTab2->click();
  EXPECT_FALSE(w.cbTab2->isChecked());
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 1), 12.0);
  EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QStringLiteral("12,00"));
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecCena, 2), 4.5);
  EXPECT_FALSE(w.CenaMimoSeznam(1));
  EXPECT_TRUE(w.CenaMimoSeznam(2));
}

// Two new windows, neither stored: each row's first list (with the section's
// location supplement) is the window's own, and each item's first store
// writes its own list, whichever window stores first.
TEST_F(ZemedelskyTest, TwoUnstoredWindowsEachStoreTheirOwnFirstAdjustments) {
  Document.Decree(kDecree441of2013);
  SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}});
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PriznakyKU = 0x2; // 1.1.1
  });
  TZemedelsky &a = Create(kDecree441of2013);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PriznakyKU = 0x10; // 1.2.1
  });
  TZemedelsky &b = Create(kDecree441of2013);
  for (TZemedelsky *w : {&a, &b}) {
    Type(*w, 1, QStringLiteral("10100"));
    w->Tabulka->OnInicializaceRadku(nullptr, 1);
    EXPECT_EQ(w->PoziceVSouboru(), -1);
    EXPECT_EQ(w->OdlozeneUpravy().size(), 1u);
  }
  EXPECT_EQ(Grid(a).Cells(L::kSloupecUprava, 1), QStringLiteral("+560"));
  EXPECT_EQ(Grid(b).Cells(L::kSloupecUprava, 1), QStringLiteral("+320"));
  // Another window uses the shared dialog in between.
  Upravy().TabulkaUpravy->sgTabulka->SetCells(0, 1, QStringLiteral("9.9"));
  ASSERT_TRUE(StoreItemWindow(b, true));
  ASSERT_TRUE(StoreItemWindow(a, true));
  const int idA = Grid(a).GetRowID(1);
  const int idB = Grid(b).GetRowID(1);
  EXPECT_EQ(StoredList(a.PoziceVSouboru(), idA), QStringList{QStringLiteral("1.1.1")});
  EXPECT_EQ(StoredList(b.PoziceVSouboru(), idB), QStringList{QStringLiteral("1.2.1")});
  EXPECT_TRUE(a.OdlozeneUpravy().empty());
  EXPECT_TRUE(b.OdlozeneUpravy().empty());

  // A new row of a stored item: the previous row's list without its
  // supplement, the section's supplement, stored at once.
  Grid(a).SetRowCount(std::max(Grid(a).RowCount(), 3));
  a.Tabulka->OnInicializaceRadku(nullptr, 2);
  EXPECT_TRUE(a.OdlozeneUpravy().empty());
  EXPECT_EQ(Grid(a).Cells(L::kSloupecBPEJ, 2), QStringLiteral("10100"));
  EXPECT_EQ(StoredList(a.PoziceVSouboru(), Grid(a).GetRowID(2)), QStringList{QStringLiteral("1.1.1")});
}

// The adjustments dialog keeps its list in the item's table: a new item is
// stored first, so the list confirmed is not lost.
TEST_F(ZemedelskyTest, TheAdjustmentButtonOfANewItemStoresItFirst) {
  Document.Decree(kDecree441of2013);
  SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}});
  TZemedelsky &w = Open(kDecree441of2013);
  w.edNazev->setText(QStringLiteral("1. Pole"));
  Type(w, 1, QStringLiteral("10100"));
  ASSERT_EQ(w.PoziceVSouboru(), -1);
  TPoleUpravy rows;
  BuildFarmLandAdjustmentRows(false, rows);
  int pick = -1;
  for (int i = 0; i < int(rows.size()); ++i)
    if (rows[size_t(i)].Typ == utHodnota && rows[size_t(i)].Hodnota < 0) {
      pick = i;
      break;
    }
  ASSERT_GE(pick, 0);
  Okno.Confirm(pick);
  QTimer::singleShot(0, [] {
    TUpravy &dialog = Upravy();
    dialog.TabulkaUpravy->btVlozit->click();
    dialog.btUlozit->click();
    if (dialog.isVisible())
      dialog.QDialog::done(QDialog::Rejected);
  });
  Grid(w).SetCol(L::kSloupecUprava);
  w.btUpravy->click();
  ASSERT_GT(w.PoziceVSouboru(), 0);
  EXPECT_EQ(StoredList(w.PoziceVSouboru(), Grid(w).GetRowID(1)), QStringList{rows[size_t(pick)].Cislo});
  EXPECT_DOUBLE_EQ(Grid(w).Values(L::kSloupecUprava, 1), rows[size_t(pick)].Hodnota);
}

TEST_F(ZemedelskyTest, CaptionsAndColumnsFollowTheDocumentAndTheDecree) {
  const struct {
    int Type;
    int Decree;
    const char *Caption;
    bool Paragraph, Tab2, Adjustment;
  } cases[] = {
      {dpUredni, kDecree182of1988, "Pozemek", true, false, false},
      {dpUredni, kDecree178of1994, "Zemědělský pozemek", false, true, true},
      {dpUredni, kDecree441of2013, "Zemědělský pozemek", false, false, true},
      {dpSmernaHodnota, kDecree441of2013, "Vybraný zemědělský pozemek", false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Caption);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = c.Type; });
    TZemedelsky &w = Create(c.Decree);
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.Caption));
    EXPECT_EQ(!w.cbOdstavec->isHidden(), c.Paragraph);
    EXPECT_EQ(!w.cbTab2->isHidden(), c.Tab2);
    EXPECT_EQ(Grid(w).ColWidths(L::kSloupecUprava) > 0, c.Adjustment);
    EXPECT_EQ(Grid(w).ProtectedCell(L::kSloupecCena, 1), c.Type == dpSmernaHodnota);
    ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpUredni; });
  }
}

// What the window stores the agricultural writer prices: 15.60 Kč/m2 less
// 10 % on 1 000 m2, half of it.
TEST_F(ZemedelskyTest, TheWriterPricesWhatTheWindowStored) {
  ClearItemWriters();
  RegisterAgriculturalLandWriters();
  CreateProjectTable();
  Document.Decree(kDecree441of2013);
  SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}});
  TZemedelsky &w = Open(kDecree441of2013);
  w.edNazev->setText(QStringLiteral("1. Pole"));
  Type(w, 1, QStringLiteral("10100"));
  Grid(w).SetCells(L::kSloupecUprava, 1, QStringLiteral("-10"));
  Grid(w).SetValues(L::kSloupecUprava, 1, -10);
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("1000"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 1000);
  SetEditExpression(w.edPodil, QStringLiteral("1/2"));
  const double price = CenaOkna(w);
  EXPECT_DOUBLE_EQ(price, 7020.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();

  // Reopened, the same.
  TZemedelsky &again = Create(kDecree441of2013);
  ASSERT_TRUE(LoadItemWindow(&again, w.PoziceVSouboru(), false));
  EXPECT_EQ(Grid(again).Cells(L::kSloupecBPEJ, 1), QStringLiteral("10100"));
  EXPECT_DOUBLE_EQ(Grid(again).Values(L::kSloupecCena, 1), 15.6);
  EXPECT_EQ(again.edPodil->text(), QStringLiteral("1/2"));
}

// A parcel valued on 1.6.2012 (387/2011 in force) takes its price from the
// list the program ships (3/2008 annex 22, 10100 at 12,70 Kč/m2) as soon as
// its code is typed: 12,70 Kč/m2 x 2 500 m2 = 31 750 Kč, less 10 % =
// 28 575 Kč.
TEST_F(ZemedelskyTest, UnderDecree3of2008TheShippedListPricesTheParcel) {
  ClearItemWriters();
  RegisterAgriculturalLandWriters();
  CreateProjectTable();
  Document.Decree(kDecree387of2011).ValuationDate(DateToDayNumber(QDate(2012, 6, 1)));
  RemoveDataFiles();
  ASSERT_TRUE(CopyShippedDataFile(SoilUnitPriceFileName(CurrentSection(), false)));
  WriteNeutralKpFiles();
  TZemedelsky &w = Open(kDecree387of2011);
  EXPECT_TRUE(w.ChybejiciData->Oznameni().isEmpty());
  EXPECT_EQ(w.cbBPEJ->count(), 2199);
  w.edNazev->setText(QStringLiteral("1. Pole"));
  Type(w, 1, QStringLiteral("10100"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QStringLiteral("12,70"));
  Grid(w).SetCells(L::kSloupecUprava, 1, QStringLiteral("-10"));
  Grid(w).SetValues(L::kSloupecUprava, 1, -10);
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("2500"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 2500);
  EXPECT_DOUBLE_EQ(CenaOkna(w), 28575.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  RemoveDataFiles();
}

// A guideline value on a cadastral territory of a municipality of 2 001 to
// 5 000 inhabitants (419/2013 annex 4, item 1.8.1: + 40 %) takes its price
// from the list the program ships (419/2013 annex 3: 00100 at 16,77 Kč/m2)
// as soon as the code is typed: 16,77 x (100 + 40) / 100 = 23,478 Kč/m2,
// x 2 500 m2 = 58 695,00 Kč.
TEST_F(ZemedelskyTest, UnderTheGuidelineValueTheShippedListPricesTheParcel) {
  ClearItemWriters();
  RegisterAgriculturalLandWriters();
  CreateProjectTable();
  Document.DocumentType(dpSmernaHodnota).Decree(kDecree419of2013);
  ChangeCurrentSection([&](TDataOddilu &s) { s.PriznakyKU = 0x80000; });
  RemoveDataFiles();
  ASSERT_TRUE(CopyShippedDataFile(SoilUnitPriceFileName(CurrentSection(), false)));
  TZemedelsky &w = Open(kDecree419of2013);
  EXPECT_TRUE(w.ChybejiciData->Oznameni().isEmpty());
  EXPECT_EQ(w.cbBPEJ->count(), 2172);
  w.edNazev->setText(QStringLiteral("1. Pole"));
  Type(w, 1, QStringLiteral("00100"));
  EXPECT_EQ(Grid(w).Cells(L::kSloupecCena, 1), QStringLiteral("16,77"));
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("2500"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 2500);
  w.resize(640, 600);
  w.Tabulka->ZjistiCelkem();
  OverObrazek(w, *w.Tabulka,
              {QStringLiteral("Vybraný zemědělský pozemek"),
               {QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"), QStringLiteral("BPEJ"), QStringLiteral("Kč/m2"),
                QStringLiteral("Výměra pozemku\n[m2]")},
               {{L::kSloupecBPEJ, 1, QStringLiteral("00100")}, {L::kSloupecCena, 1, QStringLiteral("16,77")}},
               QStringLiteral("2\u00a0500")},
              QStringLiteral("zemedelsky-smerna.png"));
  EXPECT_DOUBLE_EQ(CenaOkna(w), 58695.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  RemoveDataFiles();
}

// Under 441/2013 itself the same file is refused: the window names why, and
// the price stops with that line.
TEST_F(ZemedelskyTest, Under441of2013TheGuidelineListIsRefused) {
  ClearItemWriters();
  RegisterAgriculturalLandWriters();
  CreateProjectTable();
  Document.Decree(kDecree345of2015);
  RemoveDataFiles();
  ASSERT_TRUE(CopyShippedDataFile(SoilUnitPriceFileName(CurrentSection(), false)));
  TZemedelsky &w = Open(kDecree345of2015);
  const QString notice = ReadDataFileOrNotice([] { ReadableSoilUnitPriceFile(CurrentSection(), false); });
  ASSERT_TRUE(notice.startsWith(QStringLiteral("Ceny BPEJ podle přílohy č.\u00a04 vyhlášky č.\u00a0441/2013 Sb.")))
      << notice.toStdString();
  EXPECT_EQ(w.ChybejiciData->Oznameni(), QStringList{notice});
  EXPECT_EQ(w.cbBPEJ->count(), 0);
  w.edNazev->setText(QStringLiteral("1. Pole"));
  Grid(w).SetCells(L::kSloupecBPEJ, 1, QStringLiteral("00100"));
  Grid(w).SetCells(L::kSloupecCena, 1, QStringLiteral("16,77"));
  Grid(w).SetValues(L::kSloupecCena, 1, 16.77);
  Grid(w).SetCells(L::kSloupecVymera, 1, QStringLiteral("2500"));
  Grid(w).SetValues(L::kSloupecVymera, 1, 2500);
  w.resize(640, 600);
  w.Tabulka->ZjistiCelkem();
  EXPECT_TRUE(w.ChybejiciData->isVisible());
  OverObrazek(w, *w.Tabulka,
              {QStringLiteral("Zemědělský pozemek"),
               {QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"), QStringLiteral("BPEJ"), QStringLiteral("Kč/m2"),
                QStringLiteral("Úprava\n[%]"), QStringLiteral("Výměra pozemku\n[m2]")},
               {{L::kSloupecBPEJ, 1, QStringLiteral("00100")}, {L::kSloupecCena, 1, QStringLiteral("16,77")}},
               QStringLiteral("2\u00a0500")},
              QStringLiteral("zemedelsky-441-odmitnuty.png"));
  EXPECT_EQ(RaisedMessage([&] { CenaOkna(w); }), notice);
  ui.Messages.clear();
  RemoveDataFiles();
}

// The window as the screen shows it under three decrees: the listed prices
// of the codes, a typed price kept, the adjustment column from 178/1994
// on, the annex-16 box under 178/1994 alone, the paragraph choice before
// 393/1991, the total area. Set VALMIRA_PICTURES to a folder to keep the
// pictures.
TEST_F(ZemedelskyTest, TheWindowShowsTheParcelsWithTheirPrices) {
  for (const int decree : {kDecree441of2013, kDecree178of1994, kDecree182of1988}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}, {32144, 100}});
    SavePrices(SoilUnitPriceFileName(CurrentSection(), false), {{10100, 1700}, {32144, 120}});
    TZemedelsky &w = Open(decree);
    w.resize(640, 600);
    w.edNazev->setText(QStringLiteral("1. Zemědělské pozemky"));
    for (int r = 1; r <= 3; ++r) {
      Grid(w).SetCells(0, r, QString::number(100 + r));
      Grid(w).SetCells(1, r, QStringLiteral("orná půda"));
      Type(w, r, r == 3 ? QStringLiteral("32144") : QStringLiteral("10100"));
      Grid(w).SetCells(L::kSloupecVymera, r, QString::number(1000 * r));
      Grid(w).SetValues(L::kSloupecVymera, r, 1000 * r);
    }
    Grid(w).SetCells(L::kSloupecCena, 2, QStringLiteral("14,00"));
    Grid(w).SetValues(L::kSloupecCena, 2, 14);
    Grid(w).SetRow(1);
    w.Tabulka->PresunPrvky(1);
    QStringList hlavicky{QStringLiteral("Pol.\nčíslo"), QStringLiteral("Popis"),
                         QStringLiteral("BPEJ"),        QStringLiteral("Kč/m2"),
                         QStringLiteral("Úprava\n[%]"), QStringLiteral("Výměra pozemku\n[m2]")};
    if (decree == kDecree182of1988)
      hlavicky.removeAt(4);
    // The table-2 list is a file of its own under 178/1994 alone; elsewhere
    // both names are the decree's one list, written last.
    const bool tab2 = decree == kDecree178of1994;
    OverObrazek(w, *w.Tabulka,
                {decree == kDecree182of1988 ? QStringLiteral("Pozemek") : QStringLiteral("Zemědělský pozemek"),
                 hlavicky,
                 {{2, 1, QStringLiteral("10100")},
                  {L::kSloupecCena, 1, tab2 ? QStringLiteral("15,60") : QStringLiteral("17,00")},
                  {2, 2, QStringLiteral("10100")},
                  {L::kSloupecCena, 2, QStringLiteral("14,00")},
                  {2, 3, QStringLiteral("32144")},
                  {L::kSloupecCena, 3, tab2 ? QStringLiteral("1,00") : QStringLiteral("1,20")}},
                 QStringLiteral("6\u00a0000")},
                QStringLiteral("zemedelsky-%1.png").arg(decree));
    EXPECT_EQ(w.cbTab2->isVisible(), decree == kDecree178of1994);
    EXPECT_EQ(w.cbOdstavec->isVisible(), decree == kDecree182of1988);
  }
}

// The description's pop-up menu of the windows that value by the location
// supplements begins with "Popis výpočtu přirážek" and a separator; the
// entry puts the supplements of the section's area into the description at
// the caret.
TEST_F(ZemedelskyTest, TheDescriptionMenuDescribesTheSupplements) {
  Document.Decree(kDecree441of2013);
  SavePrices(SoilUnitPriceFileName(CurrentSection(), true), {{10100, 1560}});
  SavePrices(SoilUnitPriceFileName(CurrentSection(), false), {{10100, 1700}});
  double procenta = 0;
  QString ocekavany;
  AgriculturalLandSupplementText(CurrentSection(), CurrentSection().PriznakyKU, procenta, ocekavany);
  ASSERT_TRUE(ocekavany.startsWith(QStringLiteral("Žádné přirážky základních cen zemědělských pozemků")))
      << ocekavany.toStdString();
  const std::function<std::unique_ptr<TMyForm>()> okna[] = {
      [] { return std::unique_ptr<TMyForm>(new TZemedelsky); },
      [] { return std::unique_ptr<TMyForm>(new TZemedelsky3); },
      [] { return std::unique_ptr<TMyForm>(new TJinyPozemek); },
  };
  for (const auto &nove : okna) {
    std::unique_ptr<TMyForm> w = nove();
    w->AfterConstruction();
    SCOPED_TRACE(w->metaObject()->className());
    TRichEditEx *popis = dynamic_cast<TOknoPolozkyOceneni &>(*w).PopisPolozky->edPopis;
    ASSERT_NE(popis->PopupMenu(), nullptr);
    const QList<QAction *> akce = popis->PopupMenu()->actions();
    ASSERT_GE(akce.size(), 3);
    EXPECT_EQ(akce[0]->text(), QStringLiteral("Popis výpočtu přirážek"));
    EXPECT_TRUE(akce[1]->isSeparator());
    EXPECT_EQ(akce[2]->text(), QStringLiteral("Texty ze zásobníku"));
    EXPECT_EQ(std::count_if(akce.begin(), akce.end(),
                            [](const QAction *A) { return A->text() == QStringLiteral("Popis výpočtu přirážek"); }),
              1);

    popis->setPlainText(QStringLiteral("AB"));
    QTextCursor kurzor = popis->textCursor();
    kurzor.setPosition(1);
    popis->setTextCursor(kurzor);
    akce[0]->trigger();
    // The raw text keeps the no-break spaces the text has.
    EXPECT_EQ(popis->document()->toRawText(), QStringLiteral("A") + ocekavany + QStringLiteral("B"));
  }
}

} // namespace
