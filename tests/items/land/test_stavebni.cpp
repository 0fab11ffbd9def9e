// The building-land window: the columns and controls the paragraph and the
// decree ask for, the base price of a new row, the adjustment sets of a row
// by its id (and what a removed row leaves behind), and its item table.

#include "items/land/uOknaPozemku.h"
#include "items/land/uStavebni.h"

#include "decree/annex/uUpravyPozemku.h"
#include "decree/annex/uUpravyPozemkuPred2008.h"
#include "decree/annex/uZasadyPozemky.h"
#include "decree/uIdPredpisu.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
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

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kSet1 = kAdjustmentSet1Ident;
constexpr int kSet2 = kAdjustmentSet2Ident;
constexpr int kSet3 = kAdjustmentSet3Ident;

class StavebniTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    RegisterLandItemWindows();
  }
  void TearDown() override {
    Windows.clear();
    UnregisterItemWindow(QStringLiteral("TStavebni"));
  }

  // A window created under Decree, not shown.
  TStavebni &Create(int Decree) {
    Document.Decree(Decree);
    // The Ki list is read at creation: a file without records will do.
    if (!KiBoxFileName().isEmpty())
      TDataFile().String(QStringLiteral("Ki")).Save(KiBoxFileName());
    auto window = std::make_unique<TStavebni>();
    window->AfterConstruction();
    Windows.push_back(std::move(window));
    return *Windows.back();
  }
  // A window created under Decree, paragraph Code chosen from the lines the
  // window filled for the decree.
  TStavebni &Open(int Decree, int Code = 0) {
    TStavebni &window = Create(Decree);
    Choose(window, Code);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    return window;
  }
  static std::vector<QString> Lines(const QComboBox &Combo) {
    std::vector<QString> lines;
    for (int i = 0; i < Combo.count(); ++i)
      lines.push_back(Combo.itemText(i));
    return lines;
  }
  // The paragraph line of Code (-1: none) as a choice of the user.
  static void Choose(TStavebni &W, int Code) {
    const int index = ComboIndexOfObject(*W.cbOdstavec, Code);
    EXPECT_TRUE(Code == -1 || index >= 0) << "no paragraph of code " << Code << " under " << CurrentSection().Vyhlaska;
    W.cbOdstavec->setCurrentIndex(index);
    W.cbOdstavecChange();
  }
  static TStringGridV &Grid(TStavebni &W) { return *W.TabStav->sgTabulka; }
  static bool Shown(const TStavebni &W, int Col) {
    const bool wide = W.TabStav->sgTabulka->ColWidths(Col) == 70;
    const bool open = !W.TabStav->sgTabulka->ProtectedCell(Col, 1);
    EXPECT_EQ(wide, open) << "a hidden column is protected, a shown one is not: column " << Col;
    return wide;
  }
  // Plots in rows 1 to Count: description, price, the three adjustments, area.
  static void Fill(TStavebni &W, int Count) {
    TStringGridV &g = Grid(W);
    for (int r = 1; r <= Count; ++r) {
      const double values[] = {0, 0, 100.0 * r, 5.0 * r, -2.0 * r, 1.0 * r, 500.0 * r};
      g.SetCells(0, r, QString::number(r));
      g.SetCells(1, r, QStringLiteral("parcela č. %1").arg(100 + r));
      for (int c = 2; c <= 6; ++c) {
        g.SetCells(c, r, QString::number(values[c]));
        g.SetValues(c, r, values[c]);
      }
    }
  }
  void Store(TStavebni &W) { ASSERT_TRUE(StoreItemWindow(W, true)); }
  // The used rows of an adjustment set stored in the item's table.
  int SetRows(int Position, int Ident) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    if (dm.IOEngine.ReadInteger(Ident, -1, 0, -1) <= 0)
      return 0;
    TStringGridVModel grid;
    ReadGridFromTable(dm.IOEngine, Ident, grid, true);
    int used = 0;
    for (int r = 1; r < grid.RowCount(); ++r)
      used += grid.Cells(0, r).isEmpty() ? 0 : 1;
    return used;
  }
  // An adjustment set of one row, written as the adjustments dialog writes it.
  void WriteSet(int Position, int Ident) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    TStringGridVModel grid;
    grid.SetColCount(4);
    grid.SetRowCount(2);
    grid.SetCells(0, 1, QStringLiteral("1.1"));
    grid.SetCells(1, 1, QStringLiteral("v centru obce"));
    grid.SetCells(2, 1, QStringLiteral("+10"));
    grid.SetValues(2, 1, 10);
    WriteGridToTable(dm.IOEngine, Ident, grid);
    dm.IOEngine.WriteTable(Position);
  }
  QByteArray TableBytes(int Position) {
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(Position, id, next);
    const TTable &table = std::as_const(dm.IOEngine).Table();
    return QByteArray(reinterpret_cast<const char *>(table.data()), dm.IOEngine.TableSize());
  }
  // Opens the adjustments dialog of set N of the current row, picks decree
  // row Pick (none when -1) and saves; the rows the chooser offered.
  TPoleUpravy Adjust(TStavebni &W, int N, int Pick) {
    Okno.Confirm(Pick);
    QTimer::singleShot(0, [Pick] {
      TUpravy &dialog = Upravy();
      dialog.TabulkaUpravy->btVlozit->click();
      if (Pick >= 0)
        dialog.btUlozit->click();
      if (dialog.isVisible())
        dialog.QDialog::done(QDialog::Rejected);
    });
    (N == 1 ? W.btUpravy1 : N == 2 ? W.btUpravy2 : W.btUpravy3)->click();
    return Okno.Shown.isEmpty() ? TPoleUpravy() : Okno.Shown.last().Rows;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("STAVEBNI.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("STAVEBNI.va")};
  TScriptedOknoUprav Okno;
  std::vector<std::unique_ptr<TStavebni>> Windows;
};

// The Ki lists are not shipped: the window opens with an empty list, names
// the file under the Ki box and keeps Ki as typed.
TEST_F(StavebniTest, WithoutTheKiListTheWindowOpensAndNamesTheFile) {
  Document.Decree(kDecree441of2013);
  QFile::remove(TestPath(KiBoxFileName()));
  std::unique_ptr<TStavebni> window;
  ASSERT_NO_THROW({
    window = std::make_unique<TStavebni>();
    window->AfterConstruction();
  });
  EXPECT_EQ(window->KiBox->cbKiList->count(), 0);
  EXPECT_DOUBLE_EQ(window->KiBox->edKi->Value, 1.0);
  EXPECT_EQ(window->KiBox->ChybejiciData->Oznameni(),
            QStringList{QStringLiteral("Chybí soubor data.0E9 (seznam koeficientů změny cen Ki podle CZ-CC a SKP) – "
                                       "patří do složky programu ") +
                        QDir::toNativeSeparators(TestPath(QString()))});
  EXPECT_TRUE(ui.Shown.isEmpty());
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    window->show();
    QApplication::processEvents();
    EXPECT_TRUE(window->grab().save(QDir(folder).filePath(QStringLiteral("stavebni_bez_ki.png"))));
    window->hide();
  }
}

TEST_F(StavebniTest, ThePriceColumnFollowsTheDecreeAndTheParagraph) {
  struct Case {
    int Decree;
    int Code;
    bool Shown;
  };
  const Case cases[] = {
      // Before 393/1991 only codes 0, 1 and 5 (no choice hides it too).
      {kDecree182of1988, 0, true},
      {kDecree182of1988, 1, true},
      {kDecree182of1988, 5, true},
      {kDecree182of1988, 2, false},
      {kDecree182of1988, 4, false},
      {kDecree182of1988, -1, false},
      // From 393/1991 to before 178/1994 the codes below 3.
      {kDecree393of1991, 2, true},
      {kDecree611of1992, 3, false},
      {kDecree611of1992, -1, true},
      // Later always.
      {kDecree178of1994, 3, true},
      {kDecree345of2015, 23, true},
  };
  TStavebni &w = Open(kDecree345of2015);
  for (const Case &c : cases) {
    Document.Decree(c.Decree);
    w.ZmenaVyhlasky();
    Choose(w, c.Code);
    EXPECT_EQ(Shown(w, 2), c.Shown) << c.Decree << " code " << c.Code;
  }
}

TEST_F(StavebniTest, ANewWindowOffersTheParagraphsOfItsDecreeWithCode0Chosen) {
  struct Case {
    int Decree;
    int Lines;
    const char *Chosen;
  };
  const Case cases[] = {
      {kDecree387of2011, 13, "§\u00a028 odst. 2"},
      {kDecree540of2002, 16, "§\u00a028 odst. 2"},
      {kDecree182of1988, 6, "§\u00a014 odst. 1"},
      {kPrinciples30Jan2009, 7, "Čl. 32 odst. 2"},
  };
  for (const Case &c : cases) {
    TStavebni &w = Create(c.Decree);
    EXPECT_EQ(w.cbOdstavec->count(), c.Lines) << c.Decree;
    EXPECT_EQ(w.cbOdstavec->currentText(), QString::fromUtf8(c.Chosen)) << c.Decree;
    EXPECT_EQ(w.OcenitPodle(), 0) << c.Decree;
  }
  // The minimum price of 540/2002 by one of the subsections after the first three.
  TStavebni &w = Create(kDecree540of2002);
  EXPECT_EQ(Lines(*w.cbOdstavecMinimum),
            (std::vector<QString>{QStringLiteral("odst. 4 písm. a)"), QStringLiteral("odst. 4 písm. b)")}));
  EXPECT_EQ(ComboObject(*w.cbOdstavecMinimum, 0), 3);
  EXPECT_EQ(w.cbOdstavecMinimum->currentIndex(), 0);
}

TEST_F(StavebniTest, ADecreeChangeKeepsTheParagraphByItsCodeAndTheColumnsFollowIt) {
  // Code 23 is "odst. 8" under 364/2010 and "odst. 7" from 387/2011.
  TStavebni &w = Open(kDecree364of2010, 23);
  EXPECT_EQ(w.cbOdstavec->currentText(), QStringLiteral("§\u00a028 odst. 8"));
  Document.Decree(kDecree387of2011);
  w.ZmenaVyhlasky();
  EXPECT_EQ(w.cbOdstavec->currentText(), QStringLiteral("§\u00a028 odst. 7"));
  EXPECT_EQ(w.OcenitPodle(), 23);

  // Code 17 of 640/2004 with both adjustment sets is gone from 617/2006: the
  // first line, without any set, is chosen and the columns go with it.
  TStavebni &old = Open(kDecree640of2004, 17);
  EXPECT_TRUE(Shown(old, 3));
  EXPECT_TRUE(Shown(old, 4));
  Document.Decree(kDecree617of2006);
  old.ZmenaVyhlasky();
  EXPECT_EQ(old.OcenitPodle(), 16);
  EXPECT_EQ(old.cbOdstavec->currentText(), QStringLiteral("§\u00a028 odst. 1"));
  EXPECT_FALSE(Shown(old, 3));
  EXPECT_FALSE(Shown(old, 4));
  EXPECT_FALSE(Shown(old, 5));

  // The minimum subsection keeps its code, also where it reads otherwise.
  TStavebni &minimum = Open(kDecree540of2002, 1);
  minimum.cbOdstavecMinimum->setCurrentIndex(ComboIndexOfObject(*minimum.cbOdstavecMinimum, 4));
  for (const auto &[decree, text] :
       {std::pair{kDecree452of2003, "odst. 4 písm. b)"}, std::pair{kDecree364of2010, "odst. 4"},
        std::pair{kDecree540of2002, "odst. 4 písm. b)"}}) {
    Document.Decree(decree);
    minimum.ZmenaVyhlasky();
    EXPECT_EQ(minimum.cbOdstavecMinimum->currentText(), QString::fromUtf8(text)) << decree;
    EXPECT_EQ(ComboObject(*minimum.cbOdstavecMinimum, minimum.cbOdstavecMinimum->currentIndex()), 4) << decree;
  }
}

TEST_F(StavebniTest, MinimumPriceControlsBelongTo393Until178AndCode1AndTheSubsectionTo540) {
  struct Case {
    int Decree;
    int Code;
    bool Minimum;
    bool Subsection;
  };
  const Case cases[] = {
      {kDecree182of1988, 1, false, false}, {kDecree393of1991, 1, true, false},  {kDecree110of1992, 1, true, false},
      {kDecree611of1992, 0, false, false}, {kDecree611of1992, 2, false, false}, {kDecree178of1994, 1, false, false},
      {kDecree325of2002, 1, false, false}, {kDecree540of2002, 1, false, true},  {kDecree452of2003, 1, false, false},
  };
  for (const Case &c : cases) {
    TStavebni &w = Open(c.Decree, c.Code);
    for (QWidget *m : std::initializer_list<QWidget *>{w.laMinim, w.edMinim, w.btMinim, w.laMinimB})
      EXPECT_EQ(m->isVisible(), c.Minimum) << c.Decree << " code " << c.Code;
    EXPECT_EQ(w.cbOdstavecMinimum->isVisible(), c.Subsection) << c.Decree;
    EXPECT_EQ(w.laOdstavecMinimum->isVisible(), c.Subsection) << c.Decree;
    EXPECT_EQ(w.windowTitle(),
              c.Decree < kDecree178of1994 ? QStringLiteral("Pozemek") : QStringLiteral("Stavební pozemek"));
  }
}

TEST_F(StavebniTest, AHiddenColumnKeepsItsValuesAndShowsThemAgain) {
  TStavebni &w = Open(kDecree345of2015, 0);
  Fill(w, 2);
  EXPECT_TRUE(Shown(w, 3));
  EXPECT_TRUE(Shown(w, 4));
  EXPECT_FALSE(Shown(w, 5));
  // Code 20 has the third set alone.
  Choose(w, 20);
  EXPECT_FALSE(Shown(w, 3));
  EXPECT_FALSE(Shown(w, 4));
  EXPECT_TRUE(Shown(w, 5));
  // The price column goes too under an old decree.
  Document.Decree(kDecree182of1988);
  w.ZmenaVyhlasky();
  Choose(w, 2);
  EXPECT_FALSE(Shown(w, 2));
  Document.Decree(kDecree345of2015);
  w.ZmenaVyhlasky();
  Choose(w, 0);
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(Grid(w).Cells(2, r), QString::number(100 * r));
    EXPECT_EQ(Grid(w).Values(2, r), 100.0 * r);
    EXPECT_EQ(Grid(w).Values(3, r), 5.0 * r);
    EXPECT_EQ(Grid(w).Cells(4, r), QString::number(-2 * r));
    EXPECT_EQ(Grid(w).Values(5, r), 1.0 * r);
  }
  EXPECT_TRUE(Shown(w, 2));
  EXPECT_TRUE(Shown(w, 3));
}

TEST_F(StavebniTest, ANewRowShowsTheBasePriceOfTheSectionsMunicipality) {
  struct Case {
    int Decree;
    bool FromPopulation;
    int Population;
    double Given;
    bool Isolated;
    const char *Cell;
  };
  const Case cases[] = {
      // 35 + (3000 - 1000) x 0.007414
      {kDecree611of1992, true, 3000, 0, false, "49,83"},
      // Below 1000 the least population counts.
      {kDecree611of1992, true, 400, 0, false, "35,00"},
      {kDecree345of2015, false, 0, 120, false, "120,00"},
      // An isolated territory at 65 %.
      {kDecree345of2015, false, 0, 120, true, "78,00"},
  };
  for (const Case &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.ZCZObyvatel = c.FromPopulation;
      s.PocetObyvatel = c.Population;
      s.ZCStavebnich = c.Given;
      s.PriznakyKU = c.Isolated ? 1 << 21 : 0;
    });
    TStavebni &w = Open(c.Decree);
    // The first row is new when the window opens; a row inserted under it is new too.
    EXPECT_EQ(Grid(w).Cells(2, 1), QString::fromUtf8(c.Cell));
    Grid(w).SetCells(1, 1, QStringLiteral("parcela"));
    w.TabStav->btVlozit->click();
    QApplication::processEvents();
    const int r = Grid(w).Row();
    ASSERT_EQ(r, 2);
    EXPECT_EQ(Grid(w).Cells(2, r), QString::fromUtf8(c.Cell)) << c.Cell;
    const int id = Grid(w).GetRowID(r);
    EXPECT_EQ(QString::number(w.PoleVypocty[id].Hodnota, 'f', 2).replace(u'.', u','), QString::fromUtf8(c.Cell));
    EXPECT_TRUE(w.PoleVypocty[id].Text.startsWith(QStringLiteral("ZC = "))) << w.PoleVypocty[id].Text.toStdString();
  }
}

TEST_F(StavebniTest, ARemovedRowTakesItsNoteAndAdjustmentSetsAlong) {
  TStavebni &w = Open(kDecree345of2015);
  Fill(w, 3);
  Store(w);
  const int pos = w.PoziceVSouboru();
  const int removed = Grid(w).GetRowID(2);
  const int kept = Grid(w).GetRowID(3);
  for (int set : {kSet1, kSet2, kSet3}) {
    WriteSet(pos, set + removed);
    WriteSet(pos, set + kept);
  }
  w.PoleVypocty[removed] = {QStringLiteral("ZC = 200"), 200};
  w.PoleVypocty[kept] = {QStringLiteral("ZC = 300"), 300};

  Grid(w).SetRow(2);
  QApplication::processEvents();
  ui.Answer({mrYes});
  w.TabStav->btObebrat->click();
  QApplication::processEvents();

  EXPECT_EQ(Grid(w).GetRowID(2), kept);
  for (int set : {kSet1, kSet2, kSet3}) {
    EXPECT_EQ(SetRows(w.PoziceVSouboru(), set + removed), 0) << set;
    EXPECT_EQ(SetRows(w.PoziceVSouboru(), set + kept), 1) << set;
  }
  EXPECT_EQ(w.PoleVypocty[removed], TPoznamka());
  EXPECT_EQ(w.PoleVypocty[kept].Hodnota, 300);
}

TEST_F(StavebniTest, ARowInsertedUnderAnIdThatHeldAdjustmentsStartsWithoutThem) {
  TStavebni &w = Open(kDecree345of2015);
  Fill(w, 2);
  Store(w);
  const int pos = w.PoziceVSouboru();
  // An insertion takes the id of the grid's last row.
  const int reused = Grid(w).GetRowID(Grid(w).RowCount() - 1);
  for (int set : {kSet1, kSet2, kSet3})
    WriteSet(pos, set + reused);
  w.PoleVypocty[reused] = {QStringLiteral("ZC = 999"), 999};

  Grid(w).SetRow(1);
  QApplication::processEvents();
  w.TabStav->btVlozit->click();
  QApplication::processEvents();

  ASSERT_EQ(Grid(w).GetRowID(2), reused);
  for (int set : {kSet1, kSet2, kSet3})
    EXPECT_EQ(SetRows(w.PoziceVSouboru(), set + reused), 0) << set;
  // The new row's note is its own base price, not the one the id held.
  EXPECT_EQ(w.PoleVypocty[reused].Hodnota, Grid(w).Values(2, 2));
  EXPECT_NE(w.PoleVypocty[reused].Hodnota, 999);
}

TEST_F(StavebniTest, AnAdjustmentButtonWritesTheSignedTotalOfItsSet) {
  TStavebni &w = Open(kDecree345of2015);
  Fill(w, 2);
  Store(w);
  // The first limit row of the set whose value has the sign asked for.
  const auto pick = [](const TPoleUpravy &Rows, bool Positive) {
    for (int i = 0; i < int(Rows.size()); ++i)
      if (Rows[size_t(i)].Typ == utMez && (Rows[size_t(i)].Hodnota > 0) == Positive)
        return i;
    return -1;
  };
  TPoleUpravy set1, set2;
  BuildBuildingLandAdjustments1(set1);
  BuildBuildingLandAdjustments2(set2);
  struct Case {
    int Row;
    int Set;
    const TPoleUpravy &Rows;
    bool Positive;
    int Other;
  };
  for (const Case &c : {Case{1, 1, set1, true, kSet2}, Case{2, 2, set2, false, kSet1}}) {
    const int i = pick(c.Rows, c.Positive);
    ASSERT_GE(i, 0);
    Grid(w).SetRow(c.Row);
    QApplication::processEvents();
    Adjust(w, c.Set, i);
    const double value = c.Rows[size_t(i)].Hodnota;
    const QString number = QString::number(value).replace(u'.', u',');
    const int id = Grid(w).GetRowID(c.Row);
    EXPECT_EQ(Grid(w).Cells(c.Set + 2, c.Row), (c.Positive ? QStringLiteral("+") : QString()) + number);
    EXPECT_EQ(Grid(w).Values(c.Set + 2, c.Row), value);
    EXPECT_EQ(SetRows(w.PoziceVSouboru(), w.kSadyUprav[c.Set - 1] + id), 1);
    EXPECT_EQ(SetRows(w.PoziceVSouboru(), c.Other + id), 0);
  }
  // A dialog left without saving leaves the cell alone.
  Grid(w).SetRow(1);
  QApplication::processEvents();
  const QString before = Grid(w).Cells(4, 1);
  Adjust(w, 2, -1);
  EXPECT_EQ(Grid(w).Cells(4, 1), before);
}

TEST_F(StavebniTest, EachSetOffersTheTableOfTheDecreeAndThePrinciplesFirstTableDependsOnCode2) {
  using TBuilder = std::function<void(TPoleUpravy &)>;
  struct Case {
    int Decree;
    int Code;
    int Set;
    TBuilder Builder;
  };
  const Case cases[] = {
      {kDecree345of2015, 0, 1, BuildBuildingLandAdjustments1},
      {kDecree345of2015, 0, 2, BuildBuildingLandAdjustments2},
      {kDecree345of2015, 20, 3, BuildBuildingLandAdjustments3},
      {kDecree640of2004, 0, 1, BuildBuildingLandAdjustments1Old},
      {kDecree640of2004, 0, 2, BuildBuildingLandAdjustments2Old},
      {kDecree640of2004, 3, 3, BuildBuildingLandAdjustments3Old},
      {kPrinciples30Jan2009, 2, 1, [](TPoleUpravy &r) { BuildBuildingLandAdjustments1Principles(true, r); }},
      {kPrinciples30Jan2009, 0, 1, [](TPoleUpravy &r) { BuildBuildingLandAdjustments1Principles(false, r); }},
      {kPrinciples30Jan2009, 0, 2, BuildBuildingLandAdjustments2Principles},
      {kPrinciples30Jan2009, 4, 3, BuildBuildingLandAdjustments3Principles},
  };
  for (const Case &c : cases) {
    TStavebni &w = Open(c.Decree, c.Code);
    Fill(w, 1);
    Store(w);
    Grid(w).SetRow(1);
    QApplication::processEvents();
    TPoleUpravy expected;
    c.Builder(expected);
    EXPECT_EQ(Adjust(w, c.Set, -1), expected) << c.Decree << " set " << c.Set << " code " << c.Code;
  }
  TPoleUpravy whole, part;
  BuildBuildingLandAdjustments1Principles(true, whole);
  BuildBuildingLandAdjustments1Principles(false, part);
  EXPECT_NE(whole, part);
}

TEST_F(StavebniTest, StoreLoadStoreGivesTheSameTable) {
  // Under 540/2002 the minimum price has its subsection too.
  TStavebni &w = Open(kDecree540of2002, 3);
  w.edNazev->setText(QStringLiteral("1. Stavební pozemky"));
  Fill(w, 3);
  w.PoleVypocty[Grid(w).GetRowID(2)] = {QStringLiteral("ZC = {B200,00 Kč/m2}"), 200};
  w.cbOdstavecMinimum->setCurrentIndex(ComboIndexOfObject(*w.cbOdstavecMinimum, 4));
  w.edMinim->setText(QStringLiteral("12,50"));
  w.edMinim->Value = 12.5;
  w.KiBox->edKi->setText(QStringLiteral("2,127"));
  w.KiBox->edKi->Value = 2.127;
  w.edPodil->setText(QStringLiteral("1/2"));
  w.edPodil->Value = 0.5;
  w.PopisPolozky->edPopis->setPlainText(QStringLiteral("Pozemky v zastavěném území obce."));
  Store(w);
  const QByteArray stored = TableBytes(w.PoziceVSouboru());
  EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -9), 3);
  EXPECT_EQ(dm.IOEngine.ReadText(kParagraphIdent, {}), QStringLiteral("§\u00a028 odst. 5"));
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMinimumPriceParagraphIdent, -9), 4);
  EXPECT_EQ(dm.IOEngine.ReadText(kMinimumPriceParagraphIdent, {}), QStringLiteral("odst. 4 písm. b)"));

  TStavebni &second = Open(kDecree540of2002, 0);
  ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
  EXPECT_EQ(second.OcenitPodle(), 3);
  EXPECT_EQ(second.cbOdstavecMinimum->currentText(), QStringLiteral("odst. 4 písm. b)"));
  // The loaded paragraph decides the columns.
  EXPECT_FALSE(Shown(second, 3));
  EXPECT_TRUE(Shown(second, 5));
  EXPECT_EQ(second.PoleVypocty.size(), Grid(second).RowCount());
  EXPECT_EQ(second.PoleVypocty[Grid(second).GetRowID(2)].Hodnota, 200);
  EXPECT_EQ(Grid(second).Cells(1, 3), QStringLiteral("parcela č. 103"));
  EXPECT_EQ(second.edMinim->Value, 12.5);
  second.SetPoziceVSouboru(-1);
  Store(second);
  EXPECT_EQ(TableBytes(second.PoziceVSouboru()), stored);
}

// § 28 odst. 2, § 28 odst. 8 and § 28a odst. 2 are priced alike (code 0):
// the line chosen comes back, not the first of its code.
TEST_F(StavebniTest, AParagraphSharingItsCodeLoadsAsTheLineChosen) {
  for (const char *line : {"§\u00a028 odst. 2", "§\u00a028 odst. 8", "§\u00a028a odst. 2"}) {
    TStavebni &w = Open(kDecree450of2012, 0);
    const QString text = QString::fromUtf8(line);
    const int index = w.cbOdstavec->findText(text);
    ASSERT_GE(index, 0) << line;
    ASSERT_EQ(ComboObject(*w.cbOdstavec, index), 0) << line;
    w.cbOdstavec->setCurrentIndex(index);
    w.cbOdstavecChange();
    Store(w);
    TStavebni &second = Open(kDecree450of2012, 5);
    ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
    EXPECT_EQ(second.cbOdstavec->currentText().toStdString(), text.toStdString());
    EXPECT_EQ(second.OcenitPodle(), 0);
  }
}

TEST_F(StavebniTest, NoParagraphChosenIsStoredAsMinusOneAndLoadsTheFirstLineWithoutThatCode) {
  TStavebni &w = Open(kDecree345of2015, -1);
  w.cbOdstavecMinimum->setCurrentIndex(-1);
  Store(w);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -9), -1);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kMinimumPriceParagraphIdent, -9), -1);
  TStavebni &second = Open(kDecree345of2015, 5);
  ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
  EXPECT_EQ(second.cbOdstavec->currentIndex(), 0);
  second.cbOdstavec->AddObject(QStringLiteral("bez odstavce"), -1);
  ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
  EXPECT_EQ(second.cbOdstavec->currentText(), QStringLiteral("bez odstavce"));
}

// The adjustments dialog keeps its list in the item's table: the button of a
// new item stores the item first, so that the list confirmed is not lost.
TEST_F(StavebniTest, TheAdjustmentButtonOfANewItemStoresItFirst) {
  TStavebni &w = Open(kDecree345of2015);
  Fill(w, 1);
  ASSERT_EQ(w.PoziceVSouboru(), -1);
  TPoleUpravy rows;
  BuildBuildingLandAdjustments1(rows);
  int pick = -1;
  for (int i = 0; i < int(rows.size()) && pick < 0; ++i)
    if (rows[size_t(i)].Typ == utMez)
      pick = i;
  ASSERT_GE(pick, 0);
  Grid(w).SetRow(1);
  QApplication::processEvents();
  Adjust(w, 1, pick);
  ASSERT_GT(w.PoziceVSouboru(), 0);
  EXPECT_EQ(SetRows(w.PoziceVSouboru(), kSet1 + Grid(w).GetRowID(1)), 1);
  EXPECT_DOUBLE_EQ(Grid(w).Values(3, 1), rows[size_t(pick)].Hodnota);
}

// A paragraph of the decree the item was stored under that the decree in
// force lacks is not replaced by the first: it stays unchosen, the user is
// told, and it is stored back unchanged.
TEST_F(StavebniTest, AStoredParagraphTheDecreeLacksIsKeptAndNamed) {
  TStavebni &w = Open(kDecree345of2015);
  TStavebni &old = Create(kDecree640of2004);
  int code = -1;
  for (int i = 0; i < w.cbOdstavec->count() && code < 0; ++i)
    if (ComboIndexOfObject(*old.cbOdstavec, ComboObject(*w.cbOdstavec, i)) < 0)
      code = ComboObject(*w.cbOdstavec, i);
  ASSERT_GE(code, 0);
  Document.Decree(kDecree345of2015);
  Choose(w, code);
  Store(w);
  const QString text = w.cbOdstavec->currentText();

  TStavebni &later = Open(kDecree640of2004);
  TScriptedUserInterface::ExpectMessage(mtWarning, text);
  ASSERT_TRUE(LoadItemWindow(&later, w.PoziceVSouboru(), false));
  EXPECT_EQ(later.cbOdstavec->currentIndex(), -1);
  later.SetPoziceVSouboru(-1);
  Store(later);
  EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphIdent, -9), code);
  EXPECT_EQ(dm.IOEngine.ReadText(kParagraphIdent, {}), text);
}

TEST_F(StavebniTest, TheFactoryOpensKind1016InThisWindow) {
  const TRegisteredItemWindow *registered = FindItemWindow(QStringLiteral("TStavebni"));
  ASSERT_NE(registered, nullptr);
  EXPECT_TRUE(registered->Descriptor->EditsKind(1016));
  Document.Decree(kDecree345of2015);
  const std::unique_ptr<IItemWindow> window = registered->CreateForKind(1016);
  EXPECT_NE(dynamic_cast<TStavebni *>(window.get()), nullptr);
}

// The window on both pages, as the screen shows it: several plots under a
// decree from 3/2008, and a plot with the minimum price under 611/1992. Set
// VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(StavebniTest, TheWindowRendersOnBothPages) {
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  const auto save = [&folder](QWidget &W, const char *Name) {
    QApplication::processEvents();
    const QImage image = W.grab().toImage();
    EXPECT_GT(image.width(), 500);
    if (!folder.isEmpty()) {
      EXPECT_TRUE(image.save(QDir(folder).filePath(QString::fromLatin1(Name))));
    }
  };
  TStavebni &w = Open(kDecree345of2015, 0);
  w.resize(640, 600);
  w.edNazev->setText(QStringLiteral("1. Stavební pozemky"));
  Fill(w, 4);
  Grid(w).SetCells(3, 2, QStringLiteral("+5"));
  Grid(w).SetRow(2);
  Grid(w).SetCol(3);
  w.TabStav->PresunPrvky(2);
  save(w, "stav-2015.png");
  w.PageControl1->setCurrentIndex(1);
  w.PopisPolozky->edPopis->setPlainText(QStringLiteral("Pozemky parc. č. 101 až 104 v zastavěném území obce."));
  save(w, "stav-2015-popis.png");

  TStavebni &old = Open(kDecree110of1992, 1);
  old.resize(640, 600);
  old.edNazev->setText(QStringLiteral("1. Pozemek"));
  Fill(old, 1);
  old.edMinim->setText(QStringLiteral("12,00"));
  save(old, "stav-1992.png");
  old.PageControl1->setCurrentIndex(1);
  save(old, "stav-1992-popis.png");
}

// ---------------------------------------------------------------- price and preview

// A project tree without items: the price entry points only ask that one exists.
class TEmptyTree final : public IProjectTreeWindow {
public:
  void RebuildWithoutPrices(int) override {}
  QVector<TPolozkaStromu> Nodes() const override { return {}; }
};

class TPreviewWindow final : public IReportWindow {
public:
  QTextDocument &Document() override { return FDocument; }
  int PageTextWidthTwips() const override { return 8800; }

private:
  QTextDocument FDocument;
};

// What the window stores is what the plot writer prices: the price the
// window asks for and its preview come from the parcels as typed.
TEST_F(StavebniTest, ThePriceAndThePreviewComeFromTheBuildingPlotWriter) {
  ClearItemWriters();
  RegisterBuildingPlotWriters();
  // The preview reads the owners from the project table.
  CreateProjectTable();
  TStavebni &w = Open(kDecree460of2009, 0);
  w.edNazev->setText(QStringLiteral("1. Stavební pozemek"));
  TStringGridV &g = Grid(w);
  const struct {
    const char *Number;
    double ZC, P1, P2, Area;
  } rows[] = {{"101", 1000, 10, -20, 500}, {"102", 500, 0, 0, 100}};
  for (int r = 1; r <= 2; ++r) {
    const auto &row = rows[r - 1];
    g.SetCells(0, r, QString::fromLatin1(row.Number));
    const double values[] = {row.ZC, row.P1, row.P2, 0, row.Area};
    for (int c = 2; c <= 6; ++c) {
      g.SetCells(c, r, QString::number(values[c - 2]));
      g.SetValues(c, r, values[c - 2]);
    }
  }
  SetEditNumber(w.KiBox->edKi, 2, false, 2.1);
  SetEditNumber(w.KpBox->edKp, 2, false, 0.8);
  SetEditExpression(w.edPodil, QStringLiteral("1/2"));

  // The section whose settings are loaded is the window's: no section switch.
  LoadedSectionId = w.VCastiPosudku();
  TEmptyTree tree;
  TPreviewWindow preview;
  ProjectTreeWindow = &tree;
  ReportWindow = &preview;
  // 1000 x 1.10 x 0.80 x 2.1 x 0.8 = 1478.40 per m2 on 500 m2; 840.00 on 100 m2; half of it.
  EXPECT_DOUBLE_EQ(w.CenaPolozky(), 411600.00);
  w.Nahled();
  const QString text = preview.Document().toPlainText();
  ProjectTreeWindow = nullptr;
  ReportWindow = nullptr;
  ClearItemWriters();
  EXPECT_TRUE(text.contains(QStringLiteral("Cena pozemků celkem"))) << text.toStdString();
  // The plain text shows no-break spaces as blanks.
  EXPECT_TRUE(text.contains(QStringLiteral("Cena vlastnického podílu\t823 200,00 Kč x 1 / 2 = 411 600,00 Kč")))
      << text.toStdString();

  // The preview as the report editor shows it; set VALMIRA_PICTURES to a
  // folder to keep the picture.
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    QTextEdit view;
    view.setDocument(&preview.Document());
    view.resize(720, 900);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.grab().save(QDir(folder).filePath(QStringLiteral("stav-2015-nahled.png"))));
  }
}

TEST_F(StavebniTest, ARowOpenedByEnterAndLeftUnfilledIsNoParcel) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.ZCZObyvatel = false;
    s.ZCStavebnich = 120;
  });
  TStavebni &w = Open(kDecree345of2015);
  Fill(w, 2);
  w.TabStav->PresunPrvky(1);
  TStringGridV &g = Grid(w);
  g.setFocus();
  QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.visualRect(g.Model().index(2, 1)).center());
  QApplication::processEvents();
  ASSERT_NE(g.InplaceEditor(), nullptr);
  QTest::keyClick(g.InplaceEditor(), Qt::Key_Return);
  QApplication::processEvents();
  ASSERT_EQ(g.Row(), 3);
  // The new row shows the section's base price for the user to go on with.
  EXPECT_EQ(g.Cells(2, 3), QStringLiteral("120,00"));

  const auto parcely = [&] {
    Store(w);
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
    return ParcelRows(kBuildingLandParcelTableIdent);
  };
  EXPECT_EQ(parcely(), (QVector<int>{1, 2}));

  // Typed into, it is a parcel.
  g.SetCells(1, 3, QStringLiteral("parcela č. 103"));
  EXPECT_EQ(parcely(), (QVector<int>{1, 2, 3}));
}

} // namespace
