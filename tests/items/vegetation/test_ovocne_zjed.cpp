// The window of the simplified valuation of the vegetation on a plot: the
// plots it offers and what it tells of their paragraph, the total covered
// area and its limit, the controls by decree, and the writer pricing what
// the window stored, also when the plot is missing, gone or without area.

#include "items/vegetation/uOvocneZjed.h"

#include "decree/uIdPredpisu.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "engine/vegetation/uZapisyVysadeb.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "items/land/uStavebni.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/land/LandWindowTestSupport.h"
#include "tests/items/land/PrazdnyStrom.h"
#include "tests/items/vegetation/PlantingWindowTest.h"
#include "tests/support/DataFile.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using L = TOvocneZjedRozvrzeni;

class OvocneZjedTest : public PlantingWindowTest {
protected:
  OvocneZjedTest() : PlantingWindowTest(QStringLiteral("ZJED.va")) {}
  void SetUp() override {
    PlantingWindowTest::SetUp();
    RegisterItemWindow<TStavebni>();
    CreateProjectTable();
  }
  void TearDown() override {
    Plots.clear();
    UnregisterItemWindow(QStringLiteral("TStavebni"));
    PlantingWindowTest::TearDown();
  }

  // A building plot stored through its window under the decree in force:
  // one parcel of Area m2 at the base price Zc, valued by paragraph Code,
  // Ki 2.1 and Kp 0.8.
  int Plot(const QString &Name, int Code, double Zc, double Area) {
    if (!KiBoxFileName().isEmpty())
      TDataFile().String(QStringLiteral("Ki")).Save(KiBoxFileName());
    auto window = std::make_unique<TStavebni>();
    window->AfterConstruction();
    TStavebni &w = *window;
    Plots.push_back(std::move(window));
    const int index = ComboIndexOfObject(*w.cbOdstavec, Code);
    EXPECT_GE(index, 0) << "no paragraph of code " << Code;
    w.cbOdstavec->setCurrentIndex(index);
    w.cbOdstavecChange();
    w.edNazev->setText(Name);
    TStringGridV &g = *w.TabStav->sgTabulka;
    g.SetCells(0, 1, QStringLiteral("101"));
    g.SetCells(1, 1, QStringLiteral("zahrada"));
    const double values[] = {Zc, 0, 0, 0, Area};
    for (int c = 2; c <= 6; ++c) {
      g.SetCells(c, 1, QString::number(values[c - 2]));
      g.SetValues(c, 1, values[c - 2]);
    }
    SetEditNumber(w.KiBox->edKi, 2, false, 2.1);
    SetEditNumber(w.KpBox->edKp, 2, false, 0.8);
    EXPECT_TRUE(StoreItemWindow(w, true));
    int id = 0, next = 0;
    dm.IOEngine.OpenTable(w.PoziceVSouboru(), id, next);
    return id;
  }
  // The plot line of table id Id chosen as the user chooses it.
  static void ChoosePlot(TOvocneZjed &W, int Id) {
    const int index = ComboIndexOfObject(*W.cbFunkcniCelek, Id);
    ASSERT_GE(index, 0) << "plot " << Id << " not offered";
    W.cbFunkcniCelek->setCurrentIndex(index);
    W.cbFunkcniCelekChange(W.cbFunkcniCelek);
  }
  // Covered areas typed into rows 1 on, as the grid's editor leaves them.
  static void Covers(TOvocneZjed &W, std::initializer_list<const char *> Typed) {
    TStringGridV &g = *W.Porosty->sgTabulka;
    int r = 0;
    for (const char *t : Typed) {
      ++r;
      g.SetRow(r);
      W.Porosty->PresunPrvky(r);
      g.SetCells(L::kSloupecCislo, r, QString::number(r));
      g.SetCells(L::kSloupecPopis, r, QStringLiteral("zahrada %1").arg(r));
      g.SetCells(L::kSloupecVymery, r, QString::fromLatin1(t));
      g.SetCol(L::kSloupecVymery);
      bool can = true;
      W.Porosty->sgTabulkaSelectCell(&g, -1, -1, can);
      EXPECT_TRUE(can) << t;
    }
  }
  TOvocneZjed &New(int Decree, const QString &Name = QStringLiteral("3. Porost")) {
    TOvocneZjed &w = Open<TOvocneZjed>(Decree);
    w.edNazev->setText(Name);
    return w;
  }
  // The price the window asks for, then the item priced as the report
  // prices it, where the writers' messages are collected: both must agree.
  double Price(TOvocneZjed &W) {
    ClearItemWriters();
    RegisterBuildingPlotWriters();
    RegisterPlantingWriters();
    LoadedSectionId = W.VCastiPosudku();
    TEmptyTree tree;
    ProjectTreeWindow = &tree;
    const double window = W.CenaPolozky();
    ProjectTreeWindow = nullptr;
    QBuffer report;
    report.open(QIODevice::ReadWrite);
    struct TReport {
      explicit TReport(QBuffer &Stream) {
        CurrentReportStream = &Stream;
        ReportRunning = true;
        SuppressReportText = false;
        ResetValuationState();
      }
      ~TReport() {
        CurrentReportStream = nullptr;
        ReportRunning = false;
        ClearItemWriters();
      }
    } run(report);
    const double priced = ComputeItemPrice(W.PoziceVSouboru(), -1, true);
    EXPECT_DOUBLE_EQ(window, priced);
    Report = QString::fromUtf8(report.data());
    return priced;
  }

  // A plot item of Kind as stored, with only what the window looks at.
  int PlotTable(int Kind, const QString &Name, int Code, int BuildingLandCode = 0) {
    TTableBuilder t = doc.Table(Kind);
    t.Text(kItemNameIdent, Name).Int(kItemSectionIdent, ActiveSectionId);
    t.Text(kParagraphIdent, QStringLiteral("odst.")).Int(kParagraphIdent, Code);
    t.Int(kBuildingLandParagraphIdent, BuildingLandCode);
    t.Write();
    return t.Id();
  }
  static TStringGridV &Grid(TOvocneZjed &W) { return *W.Porosty->sgTabulka; }
  static int Id(TOvocneZjed &W) { return int(W.cbFunkcniCelek->Value); }

  std::vector<std::unique_ptr<TStavebni>> Plots;
  // The report text of the last price.
  QString Report;
};

// 4.5 % of the plot's price, in the proportion of the 200 m2 covered on
// its 1 000 m2: the plot by subsection 5 is 0.4 x 1 000 x 2.1 x 0.8 x 1 000
// = 672 000, the vegetation 0.045 x 672 000 x 200 / 1 000 = 6 048.
TEST_F(OvocneZjedTest, WhatTheWindowStoresIsPricedAndComesBackAlike) {
  Document.Decree(kDecree460of2009);
  const int plot = Plot(QStringLiteral("1. Zahrada"), 5, 1000, 1000);
  const int forest = PlotTable(kForestLandKind, QStringLiteral("2. Les"), 0);
  TOvocneZjed &w = New(kDecree460of2009);
  EXPECT_LT(ComboIndexOfObject(*w.cbFunkcniCelek, forest), 0);
  ChoosePlot(w, plot);
  EXPECT_EQ(Id(w), plot);
  Covers(w, {"150+50", "0"});
  EXPECT_EQ(Grid(w).Cells(L::kSloupecPlocha, 1), QStringLiteral("200,00"));
  EXPECT_DOUBLE_EQ(w.Porosty->edCelkovaVymera->Value, 200);
  EXPECT_DOUBLE_EQ(Price(w), 6048.00) << Report.toStdString();
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  EXPECT_TRUE(ui.Shown.isEmpty());

  w.cbTyp->setCurrentIndex(1);
  ASSERT_TRUE(StoreItemWindow(w, true));
  TOvocneZjed &second = Open<TOvocneZjed>(kDecree460of2009);
  ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
  EXPECT_EQ(second.edNazev->text(), w.edNazev->text());
  EXPECT_EQ(second.cbTyp->currentIndex(), 1);
  EXPECT_EQ(second.cbFunkcniCelek->currentText(), QStringLiteral("1. Zahrada"));
  EXPECT_EQ(Id(second), plot);
  for (int r = 1; r <= 2; ++r)
    for (int c = 0; c < L::kPocetSloupcu; ++c) {
      EXPECT_EQ(Grid(second).Cells(c, r), Grid(w).Cells(c, r)) << c << "," << r;
      EXPECT_DOUBLE_EQ(Grid(second).Values(c, r), Grid(w).Values(c, r)) << c << "," << r;
    }
  EXPECT_DOUBLE_EQ(second.Porosty->edCelkovaVymera->Value, 200);
  // Ornamental plants take 8.5 % from 460/2009: 0.085 x 672 000 x 200 / 1 000.
  EXPECT_DOUBLE_EQ(Price(second), 11424.00);
  for (const auto &m : ui.Messages)
    ADD_FAILURE() << m.Text.toStdString();
}

// Each of them priced the vegetation at 0 without a word; the writer names
// what is wrong with the plot.
TEST_F(OvocneZjedTest, APlotMissingGoneOrWithoutAreaIsNamedWhenPriced) {
  Document.Decree(kDecree460of2009);
  const int plot = Plot(QStringLiteral("1. Zahrada"), 5, 1000, 1000);
  const int gone = Plot(QStringLiteral("2. Prodaná zahrada"), 5, 1000, 1000);
  const int empty = Plot(QStringLiteral("3. Bez výměry"), 5, 1000, 0);
  TOvocneZjed &w = New(kDecree460of2009);
  Covers(w, {"200"});
  ChoosePlot(w, plot);
  // Delete leaves no plot chosen.
  QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QApplication::sendEvent(w.cbFunkcniCelek, &del);
  EXPECT_EQ(w.cbFunkcniCelek->currentIndex(), 0);
  EXPECT_EQ(Id(w), -1);
  const auto priced = [&](const char *Message) {
    SCOPED_TRACE(Message);
    ui.Messages.clear();
    EXPECT_DOUBLE_EQ(Price(w), 0);
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].Text.endsWith(QString::fromUtf8(Message))) << ui.Messages[0].Text.toStdString();
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  };
  priced("není zvolen pozemek s porostem, cena porostu je nulová !");

  ChoosePlot(w, gone);
  dm.IOEngine.DeleteTable(dm.IOEngine.FindTableByID(gone));
  priced("zvolený pozemek s porostem již v posudku není, cena porostu je nulová !");
  // The window keeps the id of the plot that is gone, unchosen.
  TOvocneZjed &reopened = Open<TOvocneZjed>(kDecree460of2009);
  ASSERT_TRUE(LoadItemWindow(&reopened, w.PoziceVSouboru(), false));
  EXPECT_EQ(reopened.cbFunkcniCelek->currentIndex(), -1);
  EXPECT_EQ(Id(reopened), gone);

  ChoosePlot(w, empty);
  priced("výměra pozemku s porostem je nulová, cena porostu je nulová !");
}

// The total is shown as invalid above 1 500 m2 and stored as entered; the
// writer prices 1 500 m2 and warns at 1 500.01 m2. On a plot of 2 000 m2
// priced 1 344 000: 0.045 x 1 344 000 x 1 500 / 2 000 = 45 360.
TEST_F(OvocneZjedTest, ACoverOf1500IsAllowedAndAboveItIsMarkedAndWarned) {
  Document.Decree(kDecree460of2009);
  const int plot = Plot(QStringLiteral("1. Zahrada"), 5, 1000, 2000);
  const struct {
    const char *Typed;
    double Total, Price;
    bool Marked;
  } cases[] = {{"1000+500", 1500, 45360, false}, {"1000+500.01", 1500.01, 0, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Typed);
    TOvocneZjed &w = New(kDecree460of2009);
    ChoosePlot(w, plot);
    Covers(w, {c.Typed});
    EXPECT_DOUBLE_EQ(w.Porosty->edCelkovaVymera->Value, c.Total);
    EXPECT_EQ(w.Porosty->edCelkovaVymera->ChybnaHodnota(), c.Marked);
    if (c.Marked)
      UlozObrazek(w, QStringLiteral("ovocne-zjed-nad1500.png"));
    ui.Messages.clear();
    EXPECT_DOUBLE_EQ(Price(w), c.Price);
    ASSERT_EQ(ui.Messages.size(), c.Marked ? 1 : 0);
    if (c.Marked) {
      EXPECT_TRUE(ui.Messages[0].Text.endsWith(
          QStringLiteral("celková pokryvná plocha je větší než 1 500 m2, proto nelze zjednodušené ocenění použít !")))
          << ui.Messages[0].Text.toStdString();
    }
    // Reopened, the total is marked again.
    TOvocneZjed &second = Open<TOvocneZjed>(kDecree460of2009);
    ASSERT_TRUE(LoadItemWindow(&second, w.PoziceVSouboru(), false));
    EXPECT_DOUBLE_EQ(second.Porosty->edCelkovaVymera->Value, c.Total);
    EXPECT_EQ(second.Porosty->edCelkovaVymera->ChybnaHodnota(), c.Marked);
  }
}

// Choosing a plot valued by a paragraph the simplified valuation cannot
// use tells the user so; the choice stays.
TEST_F(OvocneZjedTest, APlotValuedByAnUnfitParagraphIsWarnedAbout) {
  const QString nb = QStringLiteral(" ");
  // The message boxes bind one-letter words to the next.
  const QString set = QStringLiteral("\rPro správný výpočet ceny musíte v") + nb +
                      QStringLiteral("položce \"Pozemek\" nastavit ocenění podle ");
  const struct {
    int Decree, Kind, Code, BuildingLandCode;
    QString Warning;
  } cases[] = {
      {kDecree3of2008, kBuildingLandKind, 5, 0, QString()},
      {kDecree3of2008, kBuildingLandKind, 2, 0, set + QStringLiteral("odst.") + nb + QStringLiteral("5") + nb + "!"},
      {kDecree540of2002, kBuildingLandKind, 2, 0,
       set + QStringLiteral("odst.") + nb + QStringLiteral("2 nebo") + nb + QStringLiteral("5") + nb + "!"},
      {kDecree540of2002, kBuildingLandKind, 0, 0, QString()},
      {kDecree540of2002, kBuildingLandKind, 5, 0, QString()},
      {kDecree3of2008, kOtherLandKind, 1, 0, QString()},
      {kDecree3of2008, kOtherLandKind, 0, 0,
       QStringLiteral("\rPro výpočet ceny bude použita cena pozemku zjištěná podle §") + nb + QStringLiteral("28") +
           nb + QStringLiteral("odst.") + nb + QStringLiteral("2") + nb + "!"},
      {kDecree3of2008, kOtherLandKind, 0, 1, set + QStringLiteral("odst.") + nb + QStringLiteral("2") + nb + "!"},
      {kDecree3of2008, kOtherLandKind, 3, 0, set + QStringLiteral("odst.") + nb + QStringLiteral("2") + nb + "!"},
      {kDecree3of2008, kPriceMapLandKind, 7, 0, QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Decree << " kind " << c.Kind << " code " << c.Code);
    Document.Decree(c.Decree);
    const int plot = PlotTable(c.Kind, QStringLiteral("Pozemek"), c.Code, c.BuildingLandCode);
    TOvocneZjed &w = New(c.Decree);
    ui.Shown.clear();
    if (!c.Warning.isEmpty())
      TScriptedUserInterface::ExpectMessage(mtWarning, c.Warning);
    ChoosePlot(w, plot);
    EXPECT_EQ(Id(w), plot);
    ASSERT_EQ(ui.Shown.size(), c.Warning.isEmpty() ? 0 : 1);
    if (!c.Warning.isEmpty()) {
      EXPECT_EQ(ui.Shown[0].Text.toStdString(), c.Warning.toStdString());
    }
    dm.IOEngine.DeleteTable(dm.IOEngine.FindTableByID(plot));
  }
}

// The first kind is worded by the decree, the share belongs to 441/2013 on.
TEST_F(OvocneZjedTest, TheControlsByDecree) {
  const struct {
    int Decree;
    const char *First;
    bool Share;
  } cases[] = {
      {kDecree3of2008, "Ovocné dřeviny do 1 500 m2", false},
      {kDecree441of2013, "Ovocné dřeviny nebo vinná réva do 1 500 m2", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    TOvocneZjed &w = New(c.Decree);
    ASSERT_EQ(w.cbTyp->count(), 3);
    EXPECT_EQ(w.cbTyp->currentIndex(), 0);
    EXPECT_EQ(w.cbTyp->itemText(0), QString::fromUtf8(c.First));
    EXPECT_EQ(w.cbTyp->itemText(2), QStringLiteral("Smíšený trvalý porost do 1 500 m2"));
    EXPECT_EQ(w.edPodil->isVisible(), c.Share);
    EXPECT_EQ(w.laPodil->isVisible(), c.Share);
    EXPECT_EQ(w.edPodil->text(), QStringLiteral("1/1"));
    // No plot at creation.
    EXPECT_EQ(w.cbFunkcniCelek->currentIndex(), 0);
    EXPECT_EQ(Id(w), -1);
    // A change of decree words the chosen kind anew.
    w.cbTyp->setCurrentIndex(0);
    Document.Decree(c.Decree == kDecree3of2008 ? kDecree441of2013 : kDecree3of2008);
    w.ZmenaVyhlasky();
    EXPECT_NE(w.cbTyp->currentText(), QString::fromUtf8(c.First));
    EXPECT_EQ(w.edPodil->isVisible(), !c.Share);
  }
}

TEST_F(OvocneZjedTest, TheWindowUnderAnOldAndANewDecree) {
  const int plot = PlotTable(kBuildingLandKind, QStringLiteral("1. Stavební pozemek u domu"), 5);
  for (const int decree : {kDecree540of2002, kDecree441of2013}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    TOvocneZjed &w = New(decree, QStringLiteral("4. Zahrada u domu"));
    ChoosePlot(w, plot);
    Covers(w, {"120.5+30", "45*2", "12"});
    EXPECT_DOUBLE_EQ(w.Porosty->edCelkovaVymera->Value, 252.5);
    UlozObrazek(w, QStringLiteral("ovocne-zjed-%1.png").arg(decree));
  }
}

} // namespace
