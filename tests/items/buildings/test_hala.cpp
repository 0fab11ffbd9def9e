// The hall window: what it does beyond the building window it twins — the
// hall's lists and Ki classifications, the marked volume total below the
// minimum, and the shares of the hall uses.

#include "items/buildings/uHala.h"
#include "items/buildings/uOknaBudov.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/items/buildings/StrankyTestSupport.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPodilyKonstrukci.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>

#include <gtest/gtest.h>

namespace {

class HalaTest : public TOknaBudovTest {
protected:
  HalaTest() : TOknaBudovTest(QStringLiteral("HALA.va")) {}
  // The Ki of the first hall uses of the decree in force: 1.1, 1.2, ... by position.
  void UlozKi() override {
    UlozKiUziti([](int I) { return GetSkpCodeForDecreeHall(CurrentSection(), I); }, 10);
  }

  std::unique_ptr<THala> Nova() {
    auto okno = std::make_unique<THala>();
    okno->AfterConstruction();
    okno->SetVCastiPosudku(1);
    return okno;
  }
};

TEST_F(HalaTest, ANewHallTakesTheHallsListsKiAndKp) {
  auto okno = Nova();
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Hala"));
  EXPECT_EQ(okno->PageControl1->tabText(0), QStringLiteral("Hala"));
  EXPECT_EQ(okno->edNazev->text(), QStringLiteral("Hala"));
  // The hall's uses, not the building's.
  ASSERT_GT(okno->cbUziti->count(), 8);
  EXPECT_NE(okno->cbUziti->itemText(0), TBudova().cbUziti->itemText(0));
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 1.1);
  // The K4 table lists the hall's elements.
  QStringList nazvy;
  FillHallElementNames(nazvy);
  EXPECT_EQ(okno->FormularK4->Tabulka->sgTabulka->Cells(0, 1), QStringLiteral("1. ") + nazvy[0]);
  okno->cbUziti->setCurrentIndex(3);
  okno->cbUzitiChanged();
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 1.4);
}

// Row D of the halls is two rows of the annex: CZ-CC 1273, the monuments,
// which prints no Ki of its own, and 1274 (2,088 in 345/2015). The monuments'
// hall leaves Ki blank for the valuer to type, not the other row's, and its
// strip says why; another use takes the line away.
TEST_F(HalaTest, TheMonumentsHallTakesNoOtherRowsKi) {
  Dokument.Decree(kDecree345of2015);
  ShipDataFile(QStringLiteral("data.0G8"));
  auto okno = Nova();
  okno->cbUziti->setCurrentIndex(4);
  okno->cbUzitiChanged();
  EXPECT_EQ(okno->edKi->Value, 2.088);
  EXPECT_TRUE(okno->ChybejiciData->isHidden());
  okno->cbUziti->setCurrentIndex(3);
  ASSERT_EQ(okno->cbUziti->currentText(),
            QStringLiteral("D. budovy ostatní jinde neuvedené (kulturní nebo historické památky)"));
  okno->cbUzitiChanged();
  EXPECT_EQ(okno->edKi->text(), QString());
  EXPECT_EQ(okno->edKi->Value, 0);
  EXPECT_EQ(okno->ChybejiciData->Oznameni(),
            QStringList{QStringLiteral("Koeficient změny cen Ki tohoto účelu užití předpis neuvádí, zadejte jej.")});
  VyfotOkno(*okno, QStringLiteral("hala_pamatky.png"));
  okno->cbUziti->setCurrentIndex(4);
  okno->cbUzitiChanged();
  EXPECT_TRUE(okno->ChybejiciData->Oznameni().isEmpty());
}

// The total is marked below 400 m3 by a plain comparison, and its hint says
// which condition of the decree the hall fails.
TEST_F(HalaTest, TheVolumeTotalIsMarkedBelow400CubicMetres) {
  auto okno = Nova();
  const struct {
    double Objem;
    bool Chyba;
  } cases[] = {{399.99, true}, {400, false}, {0, true}, {1200.5, false}};
  TStringGridV *grid = okno->ObestavenyProstor->sgTabulka;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Objem);
    grid->SetCells(1, 1, QString::number(c.Objem));
    grid->SetValues(1, 1, c.Objem);
    grid->SetCells(2, 1, QString::number(c.Objem));
    grid->SetValues(2, 1, c.Objem);
    okno->ObestavenyProstor->ZjistiCelkem();
    TEditV *celkem = okno->ObestavenyProstor->edCelkovaVymera;
    EXPECT_EQ(celkem->ChybnaHodnota(), c.Chyba);
    EXPECT_EQ(celkem->toolTip(),
              c.Chyba ? QStringLiteral("Není splněna podmínka minimální velikosti obestavěného prostoru (viz ") +
                            GetAnnexNumber(CurrentSection(), 2) + QStringLiteral(") !")
                      : QString());
  }
  EXPECT_FALSE(GetAnnexNumber(CurrentSection(), 2).isEmpty());
}

TEST_F(HalaTest, KiClassificationsByRegimeAndPosition) {
  struct TCase {
    int Rezim, Pozice;
    const char *Prvni; // null for none
    const char *Druhy;
  } const cases[] = {
      {kPrinciples30Jan2009, 3, "2.065 | Historické nebo kulturní památky",
       "2.095 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 3, "2.091 | Historické nebo kulturní památky",
       "2.121 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 8, "2.167 | Garáže", "2.163 | Budovy pro obchod, prodejny"},
      {kPrinciples30Jan2009, 8, nullptr, nullptr},
      {kPrinciples1Jan2010, 5, nullptr, nullptr},
      {kDecree441of2013, 3, nullptr, nullptr},
  };
  for (const TCase &c : cases) {
    const QStringList list = HallKiClassificationEntries(c.Rezim, c.Pozice);
    if (!c.Prvni) {
      EXPECT_TRUE(list.isEmpty()) << c.Rezim << " " << c.Pozice;
      continue;
    }
    EXPECT_EQ(list, (QStringList{QString::fromUtf8(c.Prvni), QString::fromUtf8(c.Druhy)}));
  }
}

// Under the regime of 1 January 2010 the hall use "I. garáže (opravy a
// údržba)" offers the garage and shop classifications in the window.
TEST_F(HalaTest, TheGarageHallOffersItsKiClassificationsInTheWindow) {
  Dokument.Decree(kPrinciples1Jan2010);
  UlozKi();
  auto okno = Nova();
  ASSERT_GT(okno->cbUziti->count(), 8);
  EXPECT_TRUE(okno->cbUziti->itemText(8).startsWith(QStringLiteral("I. garáže")))
      << okno->cbUziti->itemText(8).toStdString();
  okno->cbUziti->setCurrentIndex(8);
  okno->DoplnKiList(8);
  ASSERT_EQ(okno->cbKiList->count(), 2);
  EXPECT_EQ(okno->cbKiList->itemText(0), QStringLiteral("2.167 | Garáže"));
  okno->cbKiList->setCurrentIndex(1);
  okno->cbKiListChange();
  EXPECT_EQ(okno->edKi->text(), QStringLiteral("2.163"));
}

// A hall valued on 1 June 2012 (387/2011 in force, the share annex of
// 3/2008 unchanged since 2008) gets the standard shares of its use in the
// window's K4 table without typing them, and K4 from them.
TEST_F(HalaTest, AHallOf2012GetsTheSharesOfItsUseFromTheDecree) {
  Dokument.Decree(DecreeIdForDate(dpUredni, DayNumber(2012, 6, 1)));
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree387of2011);
  UlozKi();
  auto okno = Nova();
  okno->edVybaveni->setText(QStringLiteral("1.05"));
  okno->edVybaveni->Value = 1.05;
  ASSERT_TRUE(StoreItemWindow(*okno, true));
  ASSERT_FALSE(okno->FormularK4->cbK4Rucne->isChecked());
  ASSERT_EQ(int(ComboSelectedCodeValue(*okno->cbUziti)), 2055);
  StoreAndRecalcConstructionTable(*okno);

  // Annex 15 of 3/2008, hall type A, items 1 to 25.
  const double printed[25] = {0.073, 0.174, 0.073, 0.082, 0.023, 0.006, 0.071, 0.033, 0.028, 0.010, 0.038, 0,    0.057,
                              0.040, 0.048, 0.063, 0.003, 0.033, 0.031, 0.003, 0.018, 0,     0.042, 0.010, 0.041};
  TStringGridV *k4 = okno->FormularK4->Tabulka->sgTabulka;
  int elements = 0;
  for (int r = 1; r < k4->RowCount(); ++r) {
    const int element = int(k4->Values(0, r));
    if (element < 1 || element > 25)
      continue;
    ++elements;
    EXPECT_DOUBLE_EQ(k4->Values(1, r), printed[element - 1]) << "element " << element;
  }
  EXPECT_EQ(elements, 25);
  // The standard classes of the new window: K4 is 1.
  EXPECT_DOUBLE_EQ(DM->IOEngine.ReadDouble(kK4Ident, -1), 1.0);
  EXPECT_DOUBLE_EQ(okno->edVybaveni->Value, 1.0);
}

// The volume from the floors multiplies with "x"; an area written with "x"
// or "×" is one expression, and a row the evaluator refuses stops the
// command before anything is written.
TEST_F(HalaTest, TheVolumeFromTheFloorsChecksEveryExpression) {
  auto okno = Nova();
  TStringGridV *podlazi = okno->ZastavenaPlocha->sgTabulka;
  TStringGridV *objem = okno->ObestavenyProstor->sgTabulka;
  const auto radky = [&](std::initializer_list<std::pair<const char *, const char *>> Radky) {
    int r = 1;
    for (const auto &[plocha, vyska] : Radky) {
      podlazi->SetCells(0, r, QStringLiteral("%1. NP").arg(r));
      podlazi->SetCells(1, r, QString::fromUtf8(plocha));
      podlazi->SetCells(2, r, QString::fromUtf8(vyska));
      ++r;
    }
  };
  radky({{"10×12", "3"}, {"10 x 12", "2,5"}});
  UI.Answer({mrYes});
  okno->sbDopocetClick();
  EXPECT_EQ(objem->Cells(1, 1), QStringLiteral("(10×12) x 3"));
  EXPECT_DOUBLE_EQ(objem->Values(1, 1), 360);
  EXPECT_EQ(objem->Cells(1, 2), QStringLiteral("(10 x 12) x 2,5"));
  EXPECT_DOUBLE_EQ(objem->Values(1, 2), 300);

  radky({{"50", "3"}, {"12 m2", "3"}});
  UI.Answer({mrYes});
  try {
    okno->sbDopocetClick();
    ADD_FAILURE() << "an expression the evaluator refuses was written";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Chyba v matematickém výrazu !"));
  }
  EXPECT_EQ(objem->Cells(1, 1), QStringLiteral("(10×12) x 3"));
  EXPECT_DOUBLE_EQ(objem->Values(1, 1), 360);
  EXPECT_EQ(podlazi->Row(), 2);
}

// What the load gives a hall table that lacks a value.
TEST_F(HalaTest, AHallTableWithoutAValueLoadsItsDefault) {
  const int pozice =
      Doc.Table(kHallKind).Text(kItemNameIdent, QStringLiteral("Hala B")).Int(kItemSectionIdent, 1).Write();
  auto okno = Nova();
  okno->cbUziti->setCurrentIndex(2);
  okno->KpBox->cbKpList->setCurrentIndex(3);
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  EXPECT_EQ(okno->edNazev->text(), QStringLiteral("Hala B"));
  EXPECT_EQ(okno->cbUziti->currentIndex(), -1);
  EXPECT_EQ(okno->cbKonstrukce->currentIndex(), -1);
  EXPECT_TRUE(okno->cbZaklady->isChecked());
  EXPECT_FALSE(okno->cbRadon->isChecked());
  EXPECT_EQ(okno->KpBox->edKpUprava->text(), QStringLiteral("0"));
  EXPECT_EQ(okno->KpBox->cbKpList->currentIndex(), -1);
  EXPECT_TRUE(DocumentSaved);
}

// A hall made by the factory and entered through its controls under
// 540/2002, priced by the dispatch: use "A. kulturní účely" (ZC 2 055 Kč/m3),
// "1. zděné" (K1 1.075), 120 m2 by 10 m (K2 = 0.92 + 6.6 / 120 = 0.975,
// K3 = 0.30 + 2.8 / 10 = 0.58 raised to 0.6), K4 1, K5 1.1, Ki 2, Kp 0.8:
// ZCU = R(3, 2055 x 1.075 x 0.975 x 0.6 x 1.1 x 2 x 0.8) = 2 274.515 Kč/m3;
// x 1 000 m3, less 75 % wear (30 years and 10 more).
TEST_F(HalaTest, AHallEnteredInTheWindowIsPricedByTheDecree) {
  Dokument.Decree(kDecree540of2002);
  UlozKi();
  const TRegisteredItemWindow *registrace = FindItemWindow(QStringLiteral("THala"));
  ASSERT_NE(registrace, nullptr);
  std::unique_ptr<IItemWindow> vytvorene = registrace->CreateForKind(kHallKind);
  auto *okno = dynamic_cast<THala *>(vytvorene.get());
  ASSERT_NE(okno, nullptr);
  okno->SetVCastiPosudku(1);
  EXPECT_EQ(okno->cbUziti->currentText(), QStringLiteral("A. kulturní účely"));
  EXPECT_EQ(okno->cbKonstrukce->currentText(), QStringLiteral("1. zděné"));
  // The window opened with the decree's shares of the use, all standard.
  EXPECT_TRUE(UI.Messages.empty());
  ASSERT_FALSE(okno->FormularK4->cbK4Rucne->isChecked());
  EXPECT_DOUBLE_EQ(okno->FormularK4->Tabulka->sgTabulka->Values(1, 1), 0.073);
  ASSERT_TRUE(StoreItemWindow(*okno, true));
  const auto napis = [](TEditV *Edit, const QString &Text, double Hodnota) {
    Edit->setText(Text);
    Edit->Value = Hodnota;
  };
  napis(okno->edPoloha, QStringLiteral("1.1"), 1.1);
  napis(okno->edKi, QStringLiteral("2"), 2);
  napis(okno->KpBox->edKp, QStringLiteral("0.8"), 0.8);
  napis(okno->FormularStari->edStari, QStringLiteral("30"), 30);
  napis(okno->FormularStari->edDalsi, QStringLiteral("10"), 10);
  okno->cbZaklady->setChecked(false);
  // A committed cell of either table stores the window and recomputes.
  TStringGridV *podlazi = okno->ZastavenaPlocha->sgTabulka;
  podlazi->SetCells(1, 1, QStringLiteral("120"));
  podlazi->SetValues(1, 1, 120);
  podlazi->SetCells(2, 1, QStringLiteral("10"));
  podlazi->SetValues(2, 1, 10);
  okno->ZastavenaPlocha->OnZmenaTabulky(nullptr);
  TStringGridV *objem = okno->ObestavenyProstor->sgTabulka;
  objem->SetCells(1, 1, QStringLiteral("1000"));
  objem->SetValues(1, 1, 1000);
  objem->SetValues(2, 1, 1000);
  okno->ObestavenyProstor->ZjistiCelkem();
  okno->ObestavenyProstor->OnZmenaTabulky(nullptr);
  EXPECT_DOUBLE_EQ(okno->edVybaveni->Value, 1);
  EXPECT_FALSE(okno->ObestavenyProstor->edCelkovaVymera->ChybnaHodnota());
  ASSERT_TRUE(StoreItemWindow(*okno, false));
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  EXPECT_DOUBLE_EQ(ItemPriceByKind(okno->PoziceVSouboru(), kHallKind, CurrentSection()), 568628.75);
  for (const auto &zprava : UI.Messages)
    ADD_FAILURE() << zprava.Text.toStdString();
}

// Every visible page, under the current decree and an old one.
TEST_F(HalaTest, EveryPageRenders) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int predpis : {kDecree53of2016, kDecree3of2008, kDecree295of1995}) {
    Dokument.Decree(predpis);
    UlozKi();
    auto okno = Nova();
    okno->FormularK4->cbK4Rucne->setChecked(true);
    okno->cbAnalytika->setChecked(true);
    okno->cbAnalytikaNedokoncenaClick(nullptr);
    okno->ObestavenyProstor->sgTabulka->SetCells(1, 1, QStringLiteral("350"));
    okno->ObestavenyProstor->sgTabulka->SetValues(1, 1, 350);
    okno->ObestavenyProstor->sgTabulka->SetValues(2, 1, 350);
    okno->ObestavenyProstor->ZjistiCelkem();
    okno->show();
    VyfotStranky(*okno, QStringLiteral("hala_%1").arg(predpis));
    okno->PageControl1->setCurrentIndex(0);
    okno->pcRozmery->setCurrentIndex(1);
    QApplication::processEvents();
    if (!slozka.isEmpty()) {
      EXPECT_TRUE(okno->grab().save(QDir(slozka).filePath(QStringLiteral("hala_%1_objem.png").arg(predpis))));
    }
  }
}

} // namespace
