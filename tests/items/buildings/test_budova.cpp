// The building window: its name, the volume computed from the floors, the
// analytic page, the Ki list of the principles regimes, the menu by page,
// and what it reads from a table that lacks a field. The round trip of its
// item table is the application's test of every window.

#include "items/buildings/uBudova.h"
#include "items/buildings/uOknaBudov.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/items/buildings/StrankyTestSupport.h"
#include "ui/helpers/uTabulkaRozmeruWidgets.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPodilyKonstrukci.h"
#include "engine/report/uKoefK4.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frK4.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/buildings/StromTestSupport.h"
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

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QByteArray TableBytes(int Position) {
  int id = 0, next = 0;
  DM->IOEngine.OpenTable(Position, id, next);
  const TTable &table = std::as_const(DM->IOEngine).Table();
  return QByteArray(reinterpret_cast<const char *>(table.data()), DM->IOEngine.TableSize());
}

class BudovaTest : public TOknaBudovTest {
protected:
  BudovaTest() : TOknaBudovTest(QStringLiteral("BUDOVA.va")) {}
  // The Ki of the first uses of the decree in force: 1.1, 1.2, ... by position.
  void UlozKi() override {
    UlozKiUziti([](int I) { return GetSkpCodeForDecree(CurrentSection(), I); }, 8);
  }

  // Before 178/1994 no construction shares are re-applied: a store is the
  // store alone.
  void BezPodilu() { Dokument.Decree(kDecree611of1992); }

  std::unique_ptr<TBudova> Nove() {
    auto okno = std::make_unique<TBudova>();
    okno->AfterConstruction();
    okno->SetVCastiPosudku(1);
    // The decree's share tables are there for a few uses only: an unlocked
    // table keeps its own shares, so a store asks for none.
    okno->FormularK4->cbK4Rucne->setChecked(true);
    return okno;
  }
  // A new window with its item table.
  std::unique_ptr<TBudova> Ulozene() {
    auto okno = Nove();
    EXPECT_TRUE(StoreItemWindow(*okno, true));
    DocumentSaved = true;
    return okno;
  }
};

TEST_F(BudovaTest, ANewBuildingIsNamedByTheNextOrderNumber) {
  struct TCase {
    const char *Cislo;
    const char *Nazev;
  } const cases[] = {{"", "Budova"}, {"3.", "3. Budova"}};
  for (const TCase &c : cases) {
    Strom.Cislo = QString::fromUtf8(c.Cislo);
    EXPECT_EQ(Nove()->edNazev->text(), QString::fromUtf8(c.Nazev)) << c.Cislo;
  }
}

TEST_F(BudovaTest, ANewBuildingStartsFromTheDecreeAndTheSection) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.05; });
  auto okno = Nove();
  EXPECT_DOUBLE_EQ(okno->edPoloha->Value, 1.05);
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 1.1);
  EXPECT_DOUBLE_EQ(okno->edVybaveni->Value, 1);
  EXPECT_EQ(okno->edPodil->text(), QStringLiteral("1/1"));
  EXPECT_DOUBLE_EQ(okno->edPodil->Value, 1);
  EXPECT_EQ(okno->ZastavenaPlocha->sgTabulka->Cells(0, 1), QStringLiteral("1. NP"));
  EXPECT_EQ(okno->ObestavenyProstor->sgTabulka->Cells(0, 1), QStringLiteral("1. NP"));
  EXPECT_FALSE(okno->cbKiList->isVisibleTo(okno.get()));
  // From 441/2013 on: no Kp, the index page, the band description outside cost value.
  EXPECT_FALSE(okno->KpBox->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->PageControl1->isTabVisible(TBudova::kStrankaIndexy));
  EXPECT_FALSE(okno->PageControl1->isTabVisible(TBudova::kStrankaAnalytika));
  EXPECT_EQ(okno->cbNedokoncena->text(), QStringLiteral("Rozestavěná stavba"));
  EXPECT_EQ(okno->sbDopocet->toolTip(), QStringLiteral("Automatické doplnění na základě dat tabulky \"Průměrná "
                                                       "zastavěná plocha a výška podlaží\""));
}

// The Ki files are not shipped: without one the window opens, names the
// file and what it holds in one line, and leaves Ki blank to be typed.
TEST_F(BudovaTest, WithoutTheKiFileTheWindowOpensAndNamesTheFile) {
  struct TCase {
    int Predpis;
    const char *Soubor;
  } const cases[] = {{kDecree441of2013, "data.0E8"}, {kDecree53of2016, "data.0G8"}, {kDecree3of2008, "data.088"}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Soubor);
    Dokument.Decree(c.Predpis);
    QFile::remove(TestPath(KiDataFileName(CurrentSection())));
    std::unique_ptr<TBudova> okno;
    ASSERT_NO_THROW(okno = Nove());
    EXPECT_TRUE(UI.Shown.isEmpty());
    EXPECT_EQ(okno->edKi->text(), QString());
    EXPECT_FALSE(okno->ChybejiciData->isHidden());
    EXPECT_EQ(okno->ChybejiciData->Oznameni(),
              QStringList{QStringLiteral("Chybí soubor %1 (koeficienty změny cen Ki) – patří do složky programu %2")
                              .arg(QString::fromLatin1(c.Soubor), QDir::toNativeSeparators(TestPath(QString())))});
    // Another use cannot fill Ki either, and says so once.
    okno->cbUziti->setCurrentIndex(2);
    okno->cbUzitiChanged();
    EXPECT_EQ(okno->edKi->text(), QString());
    EXPECT_EQ(okno->ChybejiciData->Oznameni().size(), 1);
    EXPECT_TRUE(okno->ChybejiciData->laText->text().contains(QString::fromLatin1(c.Soubor)));
    VyfotOkno(*okno, QStringLiteral("budova_bez_%1.png").arg(c.Soubor));
  }
}

TEST_F(BudovaTest, WithTheKiFileTheStripStaysHiddenAndKiComesFromIt) {
  Dokument.Decree(kDecree53of2016);
  UlozKi();
  auto okno = Nove();
  EXPECT_TRUE(okno->ChybejiciData->isHidden());
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 1.1);
  // A damaged file is named as one that cannot be read.
  TDataFile().String(QStringLiteral("Ki")).Int32(3).Save(KiDataFileName(CurrentSection()));
  okno = Nove();
  ASSERT_EQ(okno->ChybejiciData->Oznameni().size(), 1);
  EXPECT_TRUE(okno->ChybejiciData->Oznameni()[0].startsWith(
      QStringLiteral("Soubor data.0G8 (koeficienty změny cen Ki) ve složce programu")));
  EXPECT_EQ(okno->edKi->text(), QString());
}

// Without the section's Kp file the Kp box offers no list, leaves Kp blank
// to be typed and names the file.
TEST_F(BudovaTest, WithoutTheKpFileTheKpBoxIsBlankAndNamesTheFile) {
  Dokument.Decree(kDecree3of2008);
  UlozKi();
  QFile::remove(TestPath(QStringLiteral("data.097")));
  LoadSaleabilityCoefficientsOfSection(0);
  auto okno = Nove();
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_EQ(okno->KpBox->cbKpList->count(), 0);
  EXPECT_EQ(okno->KpBox->edKp->text(), QString());
  EXPECT_EQ(okno->KpBox->ChybejiciData->Oznameni(),
            QStringList{QStringLiteral("Chybí soubor data.097 (koeficienty prodejnosti Kp) – patří do složky "
                                       "programu ") +
                        QDir::toNativeSeparators(TestPath(QString()))});
  // A cost-value section does not use Kp: nothing to name.
  okno->KpBox->SetVecnaHodnota(true);
  EXPECT_TRUE(okno->KpBox->ChybejiciData->isHidden());
  okno->KpBox->SetVecnaHodnota(false);
  EXPECT_FALSE(okno->KpBox->ChybejiciData->isHidden());
  VyfotOkno(*okno, QStringLiteral("budova_bez_kp.png"));

  WriteNeutralKpFiles();
  LoadSaleabilityCoefficientsOfSection(0);
  okno = Nove();
  EXPECT_EQ(okno->KpBox->cbKpList->count(), 13);
  EXPECT_EQ(okno->KpBox->edKp->text(), QStringLiteral("1.00"));
  EXPECT_TRUE(okno->KpBox->ChybejiciData->isHidden());
}

// Ki typed into the blank box is what the item keeps.
TEST_F(BudovaTest, KiTypedWithoutTheFileIsWhatTheItemKeeps) {
  Dokument.Decree(kDecree53of2016);
  QFile::remove(TestPath(KiDataFileName(CurrentSection())));
  auto okno = Ulozene();
  okno->show();
  QApplication::setActiveWindow(okno.get());
  okno->edKi->setFocus();
  QTest::keyClicks(okno->edKi, QStringLiteral("1,25"));
  okno->edPoloha->setFocus();
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(okno->edKi->Value, 1.25);
  int id = 0, dalsi = 0;
  DM->IOEngine.OpenTable(okno->PoziceVSouboru(), id, dalsi);
  EXPECT_DOUBLE_EQ(DM->IOEngine.ReadDouble(kKiIdent, 0), 1.25);
  EXPECT_EQ(DM->IOEngine.ReadText(kKiIdent, QString()), QStringLiteral("1,25"));
  // Closed while the window is whole: the last exit stores into it.
  okno->hide();
}

TEST_F(BudovaTest, UnderAnOlderDecreeTheKpBoxShowsAndTheIndexPagesDoNot) {
  Dokument.Decree(kDecree3of2008);
  UlozKi();
  auto okno = Nove();
  EXPECT_TRUE(okno->KpBox->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->KpBox->Uprava());
  EXPECT_FALSE(okno->PageControl1->isTabVisible(TBudova::kStrankaIndexy));
  EXPECT_FALSE(okno->PageControl1->isTabVisible(TBudova::kStrankaPopisPasma));
  EXPECT_FALSE(okno->btTechZarizeni->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->cbZaklady->isVisibleTo(okno.get()));
}

TEST_F(BudovaTest, VolumeFromFloorsMirrorsEveryFloorRow) {
  BezPodilu();
  auto okno = Ulozene();
  TStringGridV *podlazi = okno->ZastavenaPlocha->sgTabulka;
  TStringGridV *objem = okno->ObestavenyProstor->sgTabulka;
  struct TRadek {
    const char *Popis, *Plocha, *Vyska;
  } const radky[] = {{"1. NP", "100+20", "3"}, {"2. NP", " 80 ", "2.5"}, {"podkroví", "40", ""}};
  for (int r = 0; r < 3; ++r) {
    podlazi->SetCells(0, r + 1, QString::fromUtf8(radky[r].Popis));
    podlazi->SetCells(1, r + 1, QString::fromUtf8(radky[r].Plocha));
    podlazi->SetCells(2, r + 1, QString::fromUtf8(radky[r].Vyska));
  }
  // A former fourth volume row without a floor below it.
  objem->SetCells(0, 4, QStringLiteral("sklep"));
  objem->SetCells(1, 4, QStringLiteral("10 x 2"));
  objem->SetValues(1, 4, 20);
  objem->SetCells(2, 4, QStringLiteral("20,00"));

  UI.Answer({mrNo});
  okno->sbDopocetClick();
  ASSERT_EQ(UI.Shown.size(), 1u);
  EXPECT_EQ(UI.Shown[0].Text,
            ApplyCzechNoBreakSpaces(QStringLiteral(
                "\rOpravdu chcete tabulku obestavěného prostoru nevratně přepsat výpočtem OP\u00A0=\u00A0ZP"
                "\u00A0x\u00A0V (tento výpočet lze pro potřeby obestavěného prostoru použít pouze ve "
                "speciálních případech\u00A0!)\u00A0?")));
  EXPECT_EQ(objem->Cells(0, 4), QStringLiteral("sklep"));
  EXPECT_TRUE(DocumentSaved);

  UI.Answer({mrYes});
  okno->sbDopocetClick();
  struct TOcekavani {
    const char *Popis, *Vyraz;
    double Hodnota;
  } const ocekavani[] = {{"1. NP", "(100+20) x 3", 360}, {"2. NP", "80 x 2.5", 200}, {"podkroví", "", 0}, {"", "", 0}};
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r + 1);
    EXPECT_EQ(objem->Cells(0, r + 1), QString::fromUtf8(ocekavani[r].Popis));
    EXPECT_EQ(objem->Cells(1, r + 1), QString::fromUtf8(ocekavani[r].Vyraz));
    EXPECT_DOUBLE_EQ(objem->Values(1, r + 1), ocekavani[r].Hodnota);
    EXPECT_DOUBLE_EQ(objem->Values(2, r + 1), ocekavani[r].Hodnota);
    EXPECT_EQ(objem->Cells(2, r + 1).isEmpty(), ocekavani[r].Hodnota == 0);
  }
  EXPECT_EQ(objem->Row(), 1);
  // Stored with the new volume.
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(BudovaTest, TheAnalyticPageFollowsBothBoxesAndOnlyTheAnalyticBoxStores) {
  BezPodilu();
  auto okno = Ulozene();
  struct TCase {
    bool Analytika, Nedokoncena;
    QCheckBox *TBudova::*Klik;
    bool Viditelna, Ulozeno;
    const char *Titulek;
  } const cases[] = {
      // checking the method stores
      {false, false, &TBudova::cbAnalytika, true, true, "Anal. metoda opotřebení"},
      // unchecked: the page stays for the unfinished building
      {true, true, &TBudova::cbAnalytika, true, false, "Nedokončená stavba"},
      // neither: the page goes, nothing stored
      {false, true, &TBudova::cbNedokoncena, false, false, ""},
      {false, false, &TBudova::cbNedokoncena, true, false, "Nedokončená stavba"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(QString::fromLatin1("%1 %2").arg(c.Analytika).arg(c.Nedokoncena).toStdString());
    okno->cbAnalytika->setChecked(c.Analytika);
    okno->cbNedokoncena->setChecked(c.Nedokoncena);
    DocumentSaved = true;
    (okno.get()->*c.Klik)->click();
    EXPECT_EQ(okno->PageControl1->isTabVisible(TBudova::kStrankaAnalytika), c.Viditelna);
    EXPECT_EQ(okno->PageControl1->tabText(TBudova::kStrankaAnalytika), QString::fromUtf8(c.Titulek));
    EXPECT_EQ(!DocumentSaved, c.Ulozeno);
  }
}

// 345/2015 prints 46.21.19.1 twice in annex 41 of 441/2013: under CZ-CC 113
// (students' housing, 2,051) and 121 (hotels, 2,057); each type of the list
// takes the Ki of its own row, and so do the two types of 46.21.14.3.. of
// 460/2009 (122 administration 2,145, 123 services 2,163).
TEST_F(BudovaTest, EachTypeOfACodePrintedTwiceTakesTheKiOfItsOwnRow) {
  struct TCase {
    int Decree;
    const char *File;
    int Index;
    const char *Type;
    double Ki;
  } const cases[] = {
      {kDecree345of2015, "data.0G8", 7, "G. budovy hotelů", 2.057},
      {kDecree345of2015, "data.0G8", 8, "G. budovy pro ubytování studentů, zaměstnanců apod.", 2.051},
      {kDecree460of2009, "data.0A8", 6, "F. budovy pro administrativu", 2.145},
      {kDecree460of2009, "data.0A8", 7, "F. budovy pro služby", 2.163},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Type);
    Dokument.Decree(c.Decree);
    ShipDataFile(QString::fromLatin1(c.File));
    auto okno = Ulozene();
    okno->cbUziti->setCurrentIndex(c.Index);
    ASSERT_EQ(okno->cbUziti->currentText(), QString::fromUtf8(c.Type));
    okno->cbUzitiChanged();
    EXPECT_EQ(okno->edKi->Value, c.Ki);
    EXPECT_TRUE(okno->ChybejiciData->isHidden());
    VyfotOkno(*okno, QStringLiteral("budova_ki_%1.png").arg(c.Index));
  }
}

TEST_F(BudovaTest, ThePrinciplesRegimeOffersKiClassificationsForServices) {
  Dokument.Decree(kPrinciples30Jan2009);
  UlozKi();
  auto okno = Ulozene();
  ASSERT_GT(okno->cbUziti->count(), 6);
  okno->cbUziti->setCurrentIndex(5);
  okno->DoplnKiList(5);
  ASSERT_EQ(okno->cbKiList->count(), 2);
  EXPECT_TRUE(okno->cbKiList->isVisibleTo(okno.get()));
  EXPECT_LT(okno->edKi->width(), okno->cbKiList->width());
  okno->cbKiList->setCurrentIndex(1);
  okno->cbKiListChange();
  EXPECT_EQ(okno->edKi->text(), QStringLiteral("2.124"));
  // Another use has no list; the edit takes its full width again.
  okno->cbUziti->setCurrentIndex(2);
  okno->DoplnKiList(2);
  EXPECT_EQ(okno->cbKiList->count(), 0);
  EXPECT_FALSE(okno->cbKiList->isVisibleTo(okno.get()));
  EXPECT_EQ(okno->edKi->width(), okno->cbKiList->width());
}

TEST_F(BudovaTest, KiClassificationsByRegimeAndPosition) {
  struct TCase {
    int Rezim, Pozice;
    const char *Druhy; // the second entry; null for none
  } const cases[] = {
      {kPrinciples30Jan2009, 5, "2.124 | Budovy pro administrativu (pěněžní ústavy, veřejná správa, pošta, ...)"},
      {kPrinciples30Jan2009, 6, "2.058 | Budovy pro ubytování studentů, zaměstnanců apod."},
      {kPrinciples30Jan2009, 1, nullptr},
      {kPrinciples1Jan2010, 1, "2.121 | Budovy nebytové ostatní, jinde neuvedené"},
      {kPrinciples1Jan2010, 16, "2.163 | Budovy pro obchod, prodejny"},
      {kPrinciples1May2008, 5, nullptr},
  };
  for (const TCase &c : cases) {
    const QStringList list = KiClassificationEntries(c.Rezim, c.Pozice);
    if (!c.Druhy) {
      EXPECT_TRUE(list.isEmpty()) << c.Rezim << " " << c.Pozice;
      continue;
    }
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[1], QString::fromUtf8(c.Druhy));
  }
}

TEST_F(BudovaTest, TheTableCommandsAreEnabledOnTheirPagesOnly) {
  BezPodilu();
  auto okno = Ulozene();
  okno->cbAnalytika->setChecked(true);
  okno->cbAnalytikaNedokoncenaClick(nullptr);
  for (int stranka = 0; stranka < okno->PageControl1->count(); ++stranka) {
    okno->PageControl1->setCurrentIndex(stranka);
    const bool tabulka = stranka == TBudova::kStrankaK4 || stranka == TBudova::kStrankaAnalytika;
    for (QAction *a : {okno->mePrepocet, okno->meRozdelit, okno->meZrusit})
      EXPECT_EQ(a->isEnabled(), tabulka) << stranka << " " << a->text().toStdString();
  }
}

TEST_F(BudovaTest, FloorAreasGiveTheMeansAndAreStored) {
  BezPodilu();
  auto okno = Ulozene();
  TStringGridV *podlazi = okno->ZastavenaPlocha->sgTabulka;
  const double plochy[] = {100.004, 50, 0};
  const double vysky[] = {3, 2.4, 9};
  for (int r = 0; r < 3; ++r) {
    podlazi->SetValues(1, r + 1, plochy[r]);
    podlazi->SetCells(1, r + 1, QString::number(plochy[r]));
    podlazi->SetValues(2, r + 1, vysky[r]);
  }
  EXPECT_DOUBLE_EQ(DimensionTableMeanArea(*podlazi), 75);
  // (300 + 120) / 150; the floor without an area does not count.
  EXPECT_DOUBLE_EQ(DimensionTableWeightedHeight(*podlazi), 2.8);
  okno->ZastavenaPlocha->OnZmenaTabulky(nullptr);
  EXPECT_DOUBLE_EQ(okno->edPZP->Value, 75);
  EXPECT_DOUBLE_EQ(okno->edPrumVyska->Value, 2.8);
  EXPECT_FALSE(DocumentSaved);
  TableBytes(okno->PoziceVSouboru());
  EXPECT_DOUBLE_EQ(DM->IOEngine.ReadDouble(kAreaIdent, -1), 75);
}

// The re-application of the shares rewrites K4 and the analysis table in the
// item's table; the window reads those back and shows what the table holds.
TEST_F(BudovaTest, TheFieldsTheShareRecalculationRewroteComeBackIntoTheWindow) {
  auto okno = Ulozene();
  okno->edVybaveni->setText(QStringLiteral("9,99"));
  okno->edVybaveni->Value = 9.99;
  okno->FormularAnalytika->Tabulka->sgTabulka->SetRowCount(7);
  StoreAndRecalcConstructionTable(*okno);
  EXPECT_FALSE(ItemWindowLoading);
  const QByteArray prepoctena = TableBytes(okno->PoziceVSouboru());
  const double k4 = DM->IOEngine.ReadDouble(kK4Ident, -1);
  EXPECT_NE(k4, 9.99);
  EXPECT_DOUBLE_EQ(okno->edVybaveni->Value, k4);
  EXPECT_EQ(okno->edVybaveni->text(), DM->IOEngine.ReadText(kK4Ident, QString()));
  EXPECT_EQ(okno->FormularAnalytika->Tabulka->sgTabulka->RowCount(),
            DM->IOEngine.ReadInteger(kAnalyticTableIdent, -1, 0, -1));
  // Stored again, the window writes the recomputed table as it is.
  ASSERT_TRUE(StoreItemWindow(*okno, false));
  EXPECT_EQ(TableBytes(okno->PoziceVSouboru()), prepoctena);
}

// Under 295/1995 the building uses have their shares too: editing the
// built-up area re-applies them in every window without a message.
TEST_F(BudovaTest, AnOldDecreesBuildingGetsItsSharesAtEveryCommittedCell) {
  Dokument.Decree(kDecree295of1995);
  for (int okno = 0; okno < 2; ++okno) {
    SCOPED_TRACE(okno);
    auto budova = std::make_unique<TBudova>();
    budova->AfterConstruction();
    budova->SetVCastiPosudku(1);
    ASSERT_FALSE(budova->FormularK4->cbK4Rucne->isChecked());
    ASSERT_TRUE(StoreItemWindow(*budova, true));
    for (int bunka = 0; bunka < 3; ++bunka) {
      budova->ZastavenaPlocha->sgTabulka->SetCells(1, 1, QString::number(100 + bunka));
      EXPECT_NO_THROW(budova->ZastavenaPlocha->OnZmenaTabulky(nullptr));
    }
    // Type A of 178/1994 and 279/1997 alike: foundations 0.06.
    EXPECT_DOUBLE_EQ(budova->FormularK4->Tabulka->sgTabulka->Values(1, 1), 0.06);
  }
  for (const auto &zprava : UI.Messages)
    EXPECT_FALSE(zprava.Text.startsWith(QStringLiteral("Standardní podíly"))) << zprava.Text.toStdString();
}

TEST_F(BudovaTest, ATableWithoutTheFoundationsBoxLoadsTicked) {
  const int pozice = Doc.Table(1000)
                         .Text(kItemNameIdent, QStringLiteral("2. Budova"))
                         .Int(kItemSectionIdent, 1)
                         .Bool(kAnalyticMethodIdent, false)
                         .Write();
  auto okno = Nove();
  okno->KpBox->cbKpList->setCurrentIndex(3);
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  EXPECT_EQ(okno->edNazev->text(), QStringLiteral("2. Budova"));
  EXPECT_TRUE(okno->cbZaklady->isChecked());
  EXPECT_FALSE(okno->cbRadon->isChecked());
  EXPECT_EQ(okno->KpBox->edKpUprava->text(), QStringLiteral("0"));
  EXPECT_EQ(okno->KpBox->cbKpList->currentIndex(), -1);
  EXPECT_EQ(okno->cbUziti->currentIndex(), -1);
  // The load writes nothing.
  EXPECT_TRUE(DocumentSaved);
}

// Every page of the window as the screen shows it; set VALMIRA_PICTURES to a
// folder to keep the pictures.
TEST_F(BudovaTest, EveryPageRenders) {
  BezPodilu();
  auto okno = Ulozene();
  okno->cbAnalytika->setChecked(true);
  okno->cbAnalytikaNedokoncenaClick(nullptr);
  okno->ZastavenaPlocha->sgTabulka->SetCells(1, 1, QStringLiteral("120.00"));
  okno->ZastavenaPlocha->sgTabulka->SetCells(2, 1, QStringLiteral("3.00"));
  okno->show();
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (int stranka = 0; stranka < okno->PageControl1->count(); ++stranka) {
    okno->PageControl1->setCurrentIndex(stranka);
    QApplication::processEvents();
    const QImage obraz = okno->grab().toImage();
    EXPECT_GT(obraz.height(), 400);
    if (!slozka.isEmpty()) {
      EXPECT_TRUE(obraz.save(QDir(slozka).filePath(QStringLiteral("budova_%1.png").arg(stranka))));
    }
  }
  okno->PageControl1->setCurrentIndex(0);
  okno->pcRozmery->setCurrentIndex(1);
  QApplication::processEvents();
  if (!slozka.isEmpty()) {
    EXPECT_TRUE(okno->grab().toImage().save(QDir(slozka).filePath(QStringLiteral("budova_objem.png"))));
  }
}

// Under 441/2013 the index pages show too: the window with a use whose
// shares the decree holds, analytic wear filled from the age frame.
TEST_F(BudovaTest, EveryPageRendersUnderTheIndexDecrees) {
  Dokument.Decree(kDecree441of2013);
  auto okno = std::make_unique<TBudova>();
  okno->AfterConstruction();
  okno->SetVCastiPosudku(1);
  for (int i = 0; i < okno->cbUziti->count(); ++i) {
    okno->cbUziti->setCurrentIndex(i);
    if (int(ComboSelectedCodeValue(*okno->cbUziti)) == 1950)
      break;
  }
  okno->cbUzitiChanged();
  ASSERT_TRUE(StoreItemWindow(*okno, true));
  okno->cbAnalytika->setChecked(true);
  okno->cbAnalytikaNedokoncenaClick(nullptr);
  okno->FormularAnalytika->DoplnAnalytiku(30, false, 3, false);
  okno->FormularAnalytika->DoplnAnalytiku(100, false, 5, false);
  okno->resize(900, 700);
  okno->show();
  VyfotStranky(*okno, QStringLiteral("budova441"));
}

} // namespace
