// The garage by the price index: the locations of each region by decree,
// the pages and fields each decree shows, the taken-over characteristics of
// an accessory, the limit of the raise of s, and a garage entered as a user
// does, priced from what its window stored.

#include "items/buildings/uGarazPorovnavaci2.h"
#include "items/buildings/uRekPorovnavaci2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uPorovnaniIndexem.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class Porovnavaci2Test : public TOknaBudovTest {
protected:
  Porovnavaci2Test() : TOknaBudovTest(QStringLiteral("POROVNAVACI2.va")) {}
  void UlozKi() override {}
  void SetUp() override {
    TOknaBudovTest::SetUp();
    CreateProjectTable();
    Sections = {Oddil()};
    ActiveSectionId = 1;
    Predpis(kDecree460of2009);
  }
  void TearDown() override {
    Sections.clear();
    TOknaBudovTest::TearDown();
  }
  void Predpis(int Decree) {
    TDataOddilu data;
    data.Metodika = dpUredni;
    data.Vyhlaska = Decree;
    SetCurrentSectionSettings(data);
    WriteProjectHeader(1);
    ReadProjectHeader(1);
    Dokument.Decree(Decree);
  }
  static TOddilPosudku Oddil() {
    TOddilPosudku oddil;
    oddil.NazevOddilu = QStringLiteral("Garáže");
    oddil.IDOddilu = 1;
    oddil.Metodika = dpUredni;
    return oddil;
  }
  std::unique_ptr<TGarazPorovnavaci2> Okno() {
    const TRegisteredItemWindow *registrace = FindItemWindow(QStringLiteral("TGarazPorovnavaci2"));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(kGarageByPriceIndexKind);
    auto *w = dynamic_cast<TGarazPorovnavaci2 *>(okno.release());
    std::unique_ptr<TGarazPorovnavaci2> vysledek(w);
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  std::unique_ptr<TRekPorovnavaci2> Chata() {
    const TRegisteredItemWindow *registrace = FindItemWindow(QStringLiteral("TRekPorovnavaci2"));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(kCottageByPriceIndexKind);
    std::unique_ptr<TRekPorovnavaci2> vysledek(dynamic_cast<TRekPorovnavaci2 *>(okno.release()));
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  // A volume of 50 m3 typed in the first row.
  static void Objem50(TGarazPorovnavaci2 &w) {
    TStringGridV *grid = w.ObestavenyProstor->sgTabulka;
    grid->SetCells(1, 1, QStringLiteral("50"));
    grid->SetValues(1, 1, 50);
    grid->SetCells(2, 1, QStringLiteral("50,00"));
    grid->SetValues(2, 1, 50);
  }
  static void VyberOblast(TGarazPorovnavaci2 &w, const QString &Oblast) {
    SetComboIndexSilently(*w.cbPolohaA, w.cbPolohaA->findText(Oblast));
    w.cbPolohaAChange(nullptr);
  }
};

TEST_F(Porovnavaci2Test, LocationsOfEachRegionFollowTheDecree) {
  const struct {
    int Decree;
    const char *Region;
    int Count;
    const char *First;
    const char *Last;
  } cases[] = {
      {kDecree456of2008, "Praha", 28, "PRAHA 1", "PRAHA 28"},
      {kDecree460of2009, "Praha", 28, "PRAHA 1", "PRAHA 28"},
      {kDecree364of2010, "Praha", 21, "PRAHA 1", "PRAHA 21"},
      {kDecree456of2008, "Brno", 12, "BRNO 1", "BRNO 12"},
      {kDecree460of2009, "Brno", 9, "BRNO 1", "BRNO 9"},
      {kDecree456of2008, "Jihomoravský kraj", 4, "nad 50 000 obyvatel", "do 2 000 obyvatel"},
      {kDecree460of2009, "Jihomoravský kraj", 4, "", "do 2 000 obyvatel"},
      {kDecree441of2013, "kraj Vysočina", 4, "nad 50 000 obyvatel", "do 2 000 obyvatel"},
      {kDecree441of2013, "Okres", 0, "", ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Region);
    Predpis(c.Decree);
    const QStringList polohy = GarageComparisonLocations(QString::fromUtf8(c.Region));
    ASSERT_EQ(polohy.size(), c.Count) << c.Decree;
    if (c.Count > 0) {
      EXPECT_EQ(polohy.front(), QString::fromUtf8(c.First));
      EXPECT_EQ(polohy.back(), QString::fromUtf8(c.Last));
    }
  }
}

TEST_F(Porovnavaci2Test, AnotherRegionKeepsTheLocationOfAListAsLong) {
  auto w = Okno();
  VyberOblast(*w, QStringLiteral("Středočeský kraj"));
  SetComboIndexSilently(*w->cbPolohaB, 2);
  VyberOblast(*w, QStringLiteral("Plzeňský kraj"));
  EXPECT_EQ(w->cbPolohaB->currentText(), QStringLiteral("2 001 - 10 000 obyvatel"));
  VyberOblast(*w, QStringLiteral("Praha"));
  EXPECT_EQ(w->cbPolohaB->currentText(), QStringLiteral("PRAHA 1"));
  // The empty first line of South Moravia gives way to the first location.
  VyberOblast(*w, QStringLiteral("Jihomoravský kraj"));
  w->cbPolohaBChange(w->cbPolohaB);
  EXPECT_EQ(w->cbPolohaB->currentText(), QStringLiteral("nad 10 000 obyvatel"));
}

TEST_F(Porovnavaci2Test, PagesAndFieldsByDecree) {
  const struct {
    int Decree;
    bool Pasma;
    bool Plochy;
    bool KoefS;
  } cases[] = {
      {kDecree456of2008, true, true, false},
      {kDecree460of2009, true, false, true},
      {kDecree441of2013, false, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Predpis(c.Decree);
    auto w = Okno();
    EXPECT_EQ(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->tsPasma)), c.Pasma);
    EXPECT_EQ(w->PageControl1->isTabVisible(w->PageControl1->indexOf(w->tsIndexy)), !c.Pasma);
    // The construction table stands on the page the decree shows.
    EXPECT_EQ(w->tsVybaveni->isAncestorOf(w->VybaveniPorovnavaci), c.Pasma);
    EXPECT_EQ(w->FormularIndexy->tsIndex3->isAncestorOf(w->VybaveniPorovnavaci), !c.Pasma);
    EXPECT_EQ(!w->paZastavenaPlocha->isHidden(), c.Plochy);
    EXPECT_EQ(w->cbKoefS->isVisibleTo(w.get()), c.KoefS);
    EXPECT_EQ(w->laTextKoefS->isVisibleTo(w.get()), c.KoefS);
    EXPECT_FALSE(w->edKoefS->isVisibleTo(w.get()));
  }
  // The band page active when the decree moves to 441/2013 gives way to the indexes.
  Predpis(kDecree460of2009);
  auto w = Okno();
  w->PageControl1->setCurrentWidget(w->tsPasma);
  Dokument.Decree(kDecree441of2013);
  w->ZmenaVyhlasky();
  EXPECT_EQ(w->PageControl1->currentWidget(), w->tsIndexy);
}

TEST_F(Porovnavaci2Test, AnAccessoryShowsItsMainBuildingInsteadOfMarketAndLocation) {
  auto w = Okno();
  EXPECT_FALSE(!w->cbFunkcniCelek->isHidden());
  EXPECT_TRUE(!w->TrhPorovnavaci->isHidden());
  w->cbPrislusenstvi->setChecked(true);
  w->cbPrislusenstviClick();
  EXPECT_TRUE(!w->cbFunkcniCelek->isHidden());
  EXPECT_FALSE(!w->TrhPorovnavaci->isHidden());
  EXPECT_FALSE(!w->PolohaPorovnavaci->isHidden());
  EXPECT_TRUE(!w->laTrhPrevzat->isHidden());
  EXPECT_EQ(w->cbFunkcniCelek->itemText(0), QStringLiteral("..."));
}

TEST_F(Porovnavaci2Test, TheRaiseOfSIsAtMostOneTenth) {
  auto w = Okno();
  EXPECT_TRUE(w->edKoefS->Kontrola(0.1).isEmpty());
  EXPECT_TRUE(w->edKoefS->Kontrola(0.1000005).isEmpty());
  EXPECT_TRUE(
      w->edKoefS->Kontrola(0.11).startsWith(QStringLiteral("Maximální povolené zvýšení koeficientu s je o + 0")));
  w->cbKoefS->setChecked(true);
  w->cbKoefSClick();
  EXPECT_TRUE(w->edKoefS->isVisibleTo(w.get()));
  w->cbKoefS2->setCurrentIndex(5);
  w->cbKoefS2->OnChanged(w->cbKoefS2);
  EXPECT_EQ(w->edKoefS->text(), QStringLiteral("+0.05"));
  EXPECT_DOUBLE_EQ(w->edKoefS->Value, 0.05);
}

TEST_F(Porovnavaci2Test, BuiltUpAreasWarnWhenTheFirstStoreyIsLarger) {
  Predpis(kDecree456of2008);
  auto w = Okno();
  w->edZPCelkova->setText(QStringLiteral("30"));
  w->edZPCelkova->Value = 30;
  w->edZP1NP->setText(QStringLiteral("40"));
  w->edZP1NP->Value = 40;
  w->edZPCelkovaExit();
  EXPECT_TRUE(!w->imPodlaznost->isHidden());
  EXPECT_TRUE(w->laZPCelkova->text().startsWith(QStringLiteral("= 30")));
  w->edZP1NP->Value = 20;
  w->edZPCelkovaExit();
  EXPECT_FALSE(!w->imPodlaznost->isHidden());
}

// Praha 1 under 456/2008: ZC 8094 Kč/m3 x I of the bands the window offers
// first x 50 m3; the price is what the writer makes of the stored item.
TEST_F(Porovnavaci2Test, AGarageEnteredInTheWindowIsPriced) {
  Predpis(kDecree456of2008);
  auto w = Okno();
  VyberOblast(*w, QStringLiteral("Praha"));
  Objem50(*w);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  RegisterBuildingItemWriters();
  CalcPrecision = 2;
  const int pozice = w->PoziceVSouboru();
  const double index = ComputeComparisonMethodIndex(pozice, pozice);
  EXPECT_GT(index, 0);
  EXPECT_NEAR(ItemPriceByKind(pozice, kGarageByPriceIndexKind),
              RoundToDecimals(2, RoundToDecimals(2, 8094 * index) * 50), 1e-6);
}

// The feature names a table frame shows for the band table Build gives.
QString Znaky(void (*Build)(TPolePorovnavaci &)) {
  TPolePorovnavaci pasma;
  Build(pasma);
  TTabulkaPorovnavaci tabulka;
  tabulka.Init(pasma);
  return tabulka.Znaky;
}

TEST_F(Porovnavaci2Test, TheCottageRatesByItsOwnBandsWithoutTheGaragesParts) {
  for (const int decree : {kDecree456of2008, kDecree460of2009}) {
    SCOPED_TRACE(decree);
    Predpis(decree);
    auto w = Chata();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Rekreační chata - porovnávací způsob"));
    EXPECT_FALSE(w->cbPrislusenstvi->isVisibleTo(w.get()));
    EXPECT_FALSE(w->cbFunkcniCelek->isVisibleTo(w.get()));
    EXPECT_TRUE(w->paZastavenaPlocha->isHidden());
    EXPECT_FALSE(w->TrhPorovnavaci->isHidden());
    EXPECT_EQ(w->PolohaPorovnavaci->Znaky, Znaky(BuildCottageLocationIndexBands));
    EXPECT_EQ(w->VybaveniPorovnavaci->Znaky, Znaky(BuildCottageTypeIndexBands));
    EXPECT_NE(w->VybaveniPorovnavaci->Znaky, Znaky(BuildGarageTypeIndexBands));
    EXPECT_EQ(w->ipInformace->Caption(),
              QStringLiteral("Je-li součet výměr zastavěných ploch všech vedlejších staveb tvořících příslušenství "
                             "větší než 25 m2, ocení se tyto stavby samostatně podle části druhé."));
    EXPECT_EQ(w->PopisPasma->idObjektu, kCottageByComparisonKind);
  }
  // The cottage offers the regions and locations of the garage.
  Predpis(kDecree460of2009);
  auto w = Chata();
  VyberOblast(*w, QStringLiteral("Brno"));
  EXPECT_EQ(w->cbPolohaB->count(), 9);
}

// A cottage entered in its window is priced by the dispatch from what the
// window stored: Praha 1 holds no cottage price in the decree (0); a region
// whose row the program does not hold stops naming decree, table and row.
TEST_F(Porovnavaci2Test, ACottageEnteredInTheWindowIsPricedThroughTheDispatch) {
  Predpis(kDecree460of2009);
  RegisterBuildingItemWriters();
  CalcPrecision = 2;
  auto w = Chata();
  VyberOblast(*w, QStringLiteral("Praha"));
  Objem50(*w);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const int pozice = w->PoziceVSouboru();
  EXPECT_GT(ComputeComparisonMethodIndex(pozice, pozice), 0);
  EXPECT_EQ(ItemPriceByKind(pozice, kCottageByPriceIndexKind), 0);

  VyberOblast(*w, QStringLiteral("Středočeský kraj"));
  ASSERT_TRUE(StoreItemWindow(*w, true));
  EXPECT_EQ(RaisedMessage([&] { ItemPriceByKind(w->PoziceVSouboru(), kCottageByPriceIndexKind); }),
            QStringLiteral("Hodnoty tabulky indexní metody rekreačních chalup a domků podle vyhlášky č. 460/2009 Sb., "
                           "řádek č. 29, nejsou v programu k dispozici !"));
}

} // namespace
