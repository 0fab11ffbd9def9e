// The garage by the price index: the locations of each region by decree,
// the pages and fields each decree shows, the taken-over characteristics of
// an accessory, the limit of the raise of s, and a garage entered as a user
// does, priced from what its window stored.

#include "items/buildings/uBytPorovnavaci2.h"
#include "items/buildings/uGarazPorovnavaci2.h"
#include "items/buildings/uRekPorovnavaci2.h"
#include "items/buildings/uRodinnyPorovnavaci2.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uSluzbyOceneni.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uPorovnaniIndexem.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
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
#include <QPushButton>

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
    SetCurrentSection(data);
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
  const double index = ComputeComparisonMethodIndex(pozice, pozice, BuildComparisonMethodBands, CurrentSection());
  EXPECT_GT(index, 0);
  EXPECT_NEAR(ItemPriceByKind(pozice, kGarageByPriceIndexKind, CurrentSection()),
              RoundToDecimals(2, RoundToDecimals(2, 8094 * index) * 50), 1e-6);
}

// The feature names a table frame shows for the band table Build gives.
QString Znaky(void (*Build)(TPolePorovnavaci &, const TDataOddilu &)) {
  TPolePorovnavaci pasma;
  Build(pasma, CurrentSection());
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
// window stored: Praha 1 holds no cottage price in the decree (0), the first
// location of Středočeský kraj 2 282 Kč/m3 (annex 20 as 460/2009 gave it).
TEST_F(Porovnavaci2Test, ACottageEnteredInTheWindowIsPricedThroughTheDispatch) {
  Predpis(kDecree460of2009);
  RegisterBuildingItemWriters();
  CalcPrecision = 2;
  auto w = Chata();
  VyberOblast(*w, QStringLiteral("Praha"));
  Objem50(*w);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const int pozice = w->PoziceVSouboru();
  EXPECT_GT(ComputeComparisonMethodIndex(pozice, pozice, BuildComparisonMethodBands, CurrentSection()), 0);
  EXPECT_EQ(ItemPriceByKind(pozice, kCottageByPriceIndexKind, CurrentSection()), 0);

  VyberOblast(*w, QStringLiteral("Středočeský kraj"));
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const double index = ComputeComparisonMethodIndex(w->PoziceVSouboru(), w->PoziceVSouboru(),
                                                    BuildComparisonMethodBands, CurrentSection());
  EXPECT_NEAR(ItemPriceByKind(w->PoziceVSouboru(), kCottageByPriceIndexKind, CurrentSection()),
              RoundToDecimals(2, RoundToDecimals(2, 2282 * index) * 50), 1e-6);
}

// The family house and the flat: their regions and districts, the location
// bands and main building chosen by the size of the municipality, the
// storey class of the house's built-up areas, and both entered as a user
// does and priced through the dispatch.
class ObytnaPorovnavaci2Test : public Porovnavaci2Test {
protected:
  // The band notes from 364/2010 name their annex through the core's lookup.
  void SetUp() override {
    Porovnavaci2Test::SetUp();
    FPrilohy = AnnexNumberLookup;
    AnnexNumberLookup = [](int RefId) { return GetAnnexNumber(CurrentSection(), RefId); };
  }
  void TearDown() override {
    AnnexNumberLookup = FPrilohy;
    Porovnavaci2Test::TearDown();
  }
  TAnnexNumberLookup FPrilohy = nullptr;
  template <class T> std::unique_ptr<T> Otevri(const char *Trida, int Druh) {
    const TRegisteredItemWindow *registrace = FindItemWindow(QString::fromUtf8(Trida));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(Druh);
    std::unique_ptr<T> vysledek(dynamic_cast<T *>(okno.release()));
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  std::unique_ptr<TRodinnyPorovnavaci2> Dum() {
    return Otevri<TRodinnyPorovnavaci2>("TRodinnyPorovnavaci2", kFamilyHouseByPriceIndexKind);
  }
  std::unique_ptr<TBytPorovnavaci2> Byt() {
    return Otevri<TBytPorovnavaci2>("TBytPorovnavaci2", kFlatByPriceIndexKind);
  }
  static void VyberPolohu(TGarazPorovnavaci2 &w, const QString &Oblast, const QString &Poloha) {
    VyberOblast(w, Oblast);
    const int index = w.cbPolohaB->findText(Poloha);
    ASSERT_GE(index, 0) << Poloha.toStdString();
    SetComboIndexSilently(*w.cbPolohaB, index);
    w.cbPolohaBChange(nullptr);
  }
  // A floor of the built-up areas as the grid's editors leave it.
  static void Podlazi(TRodinnyPorovnavaci2 &w, int Radek, int Kod, double Plocha) {
    TStringGridV *grid = w.ZastavenaPlocha->sgTabulka;
    if (grid->RowCount() <= Radek + 1)
      grid->SetRowCount(Radek + 2);
    grid->SetCells(0, Radek, QStringLiteral("podlaží"));
    grid->SetValues(0, Radek, Kod);
    grid->SetCells(2, Radek, QString::number(Plocha));
    grid->SetValues(2, Radek, Plocha);
    grid->SetCells(3, Radek, QString::number(Plocha));
    grid->SetValues(3, Radek, Plocha);
  }
  static TComboBoxV *Trida(TRodinnyPorovnavaci2 &w) {
    return w.VybaveniPorovnavaci->Vstupy[size_t(TRodinnyPorovnavaci2::kRadekPodlaznosti)].ComboBox;
  }
};

TEST_F(ObytnaPorovnavaci2Test, RegionsDistrictsAndNotesOfTheFamilyHouseAndTheFlat) {
  auto dum = Dum();
  auto byt = Byt();
  for (TGarazPorovnavaci2 *w : std::initializer_list<TGarazPorovnavaci2 *>{dum.get(), byt.get()}) {
    SCOPED_TRACE(w->windowTitle().toStdString());
    EXPECT_EQ(w->cbPolohaA->count(), 14);
    EXPECT_EQ(w->cbPolohaA->findText(QStringLiteral("Brno")), -1);
    EXPECT_EQ(w->cbPolohaA->itemText(10), QStringLiteral("Jihomoravský kraj"));
    EXPECT_EQ(w->ipInformace->Caption(), QStringLiteral("V okrese Praha-východ a Praha-západ platí základní ceny pro "
                                                        "všechny obce v okrese bez ohledu na počet obyvatel."));
    EXPECT_FALSE(w->cbPrislusenstvi->isVisibleTo(w));
  }
  EXPECT_EQ(dum->windowTitle(), QStringLiteral("Rodinný dům - porovnávací způsob"));
  EXPECT_EQ(dum->PageControl1->tabText(0), QStringLiteral("Rodinny dům - porovnávací způsob"));
  EXPECT_EQ(dum->PopisPasma->idObjektu, kFamilyHouseByPriceIndexKind);
  EXPECT_EQ(byt->windowTitle(), QStringLiteral("Byt - porovnávací způsob"));
  EXPECT_EQ(byt->cbRekonstrukce->text(), QStringLiteral("Stavba nebo byt po celkové rekonstrukci"));
  EXPECT_EQ(byt->PopisPasma->idObjektu, kFlatByComparisonKind);
  // The flat is measured by its rooms, the house by its volume and built-up areas.
  EXPECT_EQ(byt->pcVymery->count(), 1);
  EXPECT_EQ(byt->pcVymery->widget(0), byt->PodlahovaPlocha);
  EXPECT_EQ(dum->pcVymery->tabText(0), QStringLiteral("Zastavěná plocha (pro určení podlažnosti)"));
  EXPECT_EQ(dum->pcVymery->tabText(1), QStringLiteral("Obestavěný prostor"));
}

// Table ids of the location bands: 1 recreation, 2 up to 2 000 inhabitants,
// 3 up to 50 000, 4 larger towns; kinds of main building 0, 1 and 2.
TEST_F(ObytnaPorovnavaci2Test, LocationBandsAndMainBuildingFollowTheMunicipalityAndRecreation) {
  const struct {
    bool Byt;
    bool Rekreace;
    const char *Oblast;
    const char *Poloha;
    int Tabulka;
    int Hlavni;
    void (*Pasma)(TPolePorovnavaci &, const TDataOddilu &);
  } cases[] = {
      {false, false, "Středočeský kraj", "do 2 000 obyvatel", 2, 0, BuildSmallMunicipalityLocationIndexBands},
      {false, true, "Středočeský kraj", "do 2 000 obyvatel", 1, 2, BuildCottageLocationIndexBands},
      {false, false, "Plzeňský kraj", "10 001 - 50 000 obyvatel", 3, 1, BuildMidMunicipalityLocationIndexBands},
      {false, false, "Praha", "PRAHA 5", 4, 1, BuildLargeTownLocationIndexBands},
      {true, false, "Plzeňský kraj", "do 2 000 obyvatel", 2, 0, BuildSmallMunicipalityLocationIndexBands},
      {true, false, "Plzeňský kraj", "2 001 - 10 000 obyvatel", 3, 1, BuildMidMunicipalityLocationIndexBands},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Poloha);
    auto dum = Dum();
    auto byt = Byt();
    TGarazPorovnavaci2 *w = c.Byt ? static_cast<TGarazPorovnavaci2 *>(byt.get()) : dum.get();
    VyberPolohu(*w, QString::fromUtf8(c.Oblast), QString::fromUtf8(c.Poloha));
    if (c.Rekreace) {
      dum->cbRekreace->setChecked(true);
      dum->cbRekreaceClick();
    }
    EXPECT_EQ(w->PolohaPorovnavaci->TableID, c.Tabulka);
    EXPECT_EQ(w->PolohaPorovnavaci->Znaky, Znaky(c.Pasma));
    EXPECT_EQ(w->DruhHlavniStavby(), c.Hlavni);
  }
}

TEST_F(ObytnaPorovnavaci2Test, StoreyClassOfTheBuiltUpAreasIsSetAndLocked) {
  const struct {
    int Decree;
    std::vector<std::pair<int, double>> Podlazi;
    int Pasmo;
    const char *Text;
  } cases[] = {
      {kDecree460of2009, {{0, 100}}, 2, "III. Podlažnost = 1"},
      {kDecree460of2009, {{0, 100}, {1, 50}}, 1, "II. Podlažnost více jak 1 do 2 včetně"},
      {kDecree450of2012, {{0, 100}}, 0, "I. Podlažnost = 1"},
      {kDecree450of2012, {{0, 100}, {1, 100}, {50, 50}}, 2, "III. Podlažnost > 2"},
      // Without a first above-ground floor the ratio is 0.
      {kDecree450of2012, {{1, 100}}, 0, "I. Podlažnost = 1"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    Predpis(c.Decree);
    auto w = Dum();
    for (size_t i = 0; i < c.Podlazi.size(); ++i)
      Podlazi(*w, int(i) + 1, c.Podlazi[i].first, c.Podlazi[i].second);
    w->ZastavenaPlocha->OnZmenaTabulky(w->ZastavenaPlocha);
    EXPECT_EQ(Trida(*w)->currentIndex(), c.Pasmo);
    EXPECT_EQ(Trida(*w)->currentText(), QString::fromUtf8(c.Text));
    EXPECT_FALSE(Trida(*w)->isEnabled());
    EXPECT_TRUE(w->laPodlaznost->isHidden());
  }
}

// The class stored with an item stays when it is opened again, also where
// the areas would now give another (here the numbering of 450/2012); the
// window says so, and only a change of the areas sets the computed class.
TEST_F(ObytnaPorovnavaci2Test, ReopeningKeepsTheStoredStoreyClassAndSaysWhenItDiffers) {
  Predpis(kDecree387of2011);
  auto w = Dum();
  Podlazi(*w, 1, 0, 100);
  w->NastavPodlaznost();
  ASSERT_EQ(Trida(*w)->currentText(), QStringLiteral("III. Podlažnost = 1"));
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const int pozice = w->PoziceVSouboru();

  // Under the same decree nothing differs.
  auto stejne = Dum();
  ASSERT_TRUE(LoadItemWindow(stejne.get(), pozice, false));
  EXPECT_TRUE(stejne->laPodlaznost->isHidden());
  EXPECT_EQ(Trida(*stejne)->currentText(), QStringLiteral("III. Podlažnost = 1"));

  Predpis(kDecree450of2012);
  auto znovu = Dum();
  ASSERT_TRUE(LoadItemWindow(znovu.get(), pozice, false));
  EXPECT_EQ(Trida(*znovu)->currentIndex(), 2);
  EXPECT_EQ(Trida(*znovu)->currentText(), QStringLiteral("III. Podlažnost = 1"));
  EXPECT_FALSE(znovu->laPodlaznost->isHidden());
  EXPECT_TRUE(znovu->laPodlaznost->text().contains(QStringLiteral("I. Podlažnost = 1")));
  ASSERT_TRUE(StoreItemWindow(*znovu, true));
  TVAIOEngine &e = DM->IOEngine;
  int id = 0, dalsi = 0;
  e.OpenTable(znovu->PoziceVSouboru(), id, dalsi);
  EXPECT_EQ(e.ReadInteger(kConstructionCharacteristicsIdent, -1, 0, 4), 2);
  EXPECT_EQ(e.ReadText(kConstructionCharacteristicsIdent, {}, 0, 4), QStringLiteral("III. Podlažnost = 1"));

  // A change of the areas is the user's: the class follows them.
  znovu->ZastavenaPlocha->OnZmenaTabulky(znovu->ZastavenaPlocha);
  EXPECT_EQ(Trida(*znovu)->currentText(), QStringLiteral("I. Podlažnost = 1"));
  EXPECT_TRUE(znovu->laPodlaznost->isHidden());
}

TEST_F(ObytnaPorovnavaci2Test, VolumeAbove1100IsMarked) {
  auto w = Dum();
  for (const auto &[objem, chyba] : {std::pair{1100.0, false}, {1100.01, true}, {500.0, false}}) {
    SCOPED_TRACE(objem);
    TStringGridV *grid = w->ObestavenyProstor->sgTabulka;
    grid->SetCells(1, 1, QString::number(objem));
    grid->SetValues(1, 1, objem);
    grid->SetCells(2, 1, QString::number(objem));
    grid->SetValues(2, 1, objem);
    w->ObestavenyProstor->OnZmenaTabulky(w->ObestavenyProstor);
    EXPECT_EQ(w->ObestavenyProstor->edCelkovaVymera->ChybnaHodnota(), chyba);
  }
}

TEST_F(ObytnaPorovnavaci2Test, TransferWritesTheBuiltUpAreasIntoTheVolumeOnlyWhenConfirmed) {
  auto w = Dum();
  Podlazi(*w, 1, 0, 80);
  w->ZastavenaPlocha->sgTabulka->SetCells(1, 1, QStringLiteral("přízemí"));
  Podlazi(*w, 2, 1, 60);
  TStringGridV *objem = w->ObestavenyProstor->sgTabulka;
  const QString puvodni = objem->Cells(1, 1);
  UI.Answer({mrNo});
  w->btPrenosClick();
  EXPECT_EQ(objem->Cells(1, 1), puvodni);
  UI.Answer({mrYes});
  w->btPrenosClick();
  EXPECT_EQ(objem->Cells(0, 1), QStringLiteral("podlaží přízemí"));
  EXPECT_EQ(objem->Cells(1, 1), QStringLiteral("( 80 )"));
  EXPECT_DOUBLE_EQ(objem->Values(1, 2), 60);
  EXPECT_EQ(objem->Cells(1, 2), QStringLiteral("( 60 )"));
}

// Praha 1 under 456/2008: the flat's ZC is 88 465 Kč/m2, times I of the bands
// the window offers first, times the 50 m2 of its room.
TEST_F(ObytnaPorovnavaci2Test, AFlatEnteredInTheWindowIsPricedThroughTheDispatch) {
  Predpis(kDecree456of2008);
  RegisterBuildingItemWriters();
  CalcPrecision = 2;
  auto w = Byt();
  VyberPolohu(*w, QStringLiteral("Praha"), QStringLiteral("PRAHA 1"));
  TStringGridV *pokoje = w->PodlahovaPlocha->Tabulka->sgTabulka;
  pokoje->SetCells(0, 1, QStringLiteral("pokoj"));
  pokoje->SetCells(1, 1, QStringLiteral("1,00 (místnost)"));
  pokoje->SetValues(1, 1, 1);
  pokoje->SetCells(2, 1, QStringLiteral("50"));
  pokoje->SetValues(2, 1, 50);
  w->PodlahovaPlocha->PrepoctiRadek(1);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const int pozice = w->PoziceVSouboru();
  const double index = ComputeComparisonMethodIndex(pozice, pozice, BuildComparisonMethodBands, CurrentSection());
  EXPECT_GT(index, 0);
  EXPECT_NEAR(ItemPriceByKind(pozice, kFlatByPriceIndexKind, CurrentSection()),
              RoundToDecimals(2, RoundToDecimals(2, 88465 * index) * 50), 1e-6);
}

// Praha 1 holds no family-house price before 441/2013 (0); Benešov, the
// first district of Středočeský kraj, 3 625 Kč/m3 under 460/2009.
TEST_F(ObytnaPorovnavaci2Test, AFamilyHouseEnteredInTheWindowIsPricedThroughTheDispatch) {
  Predpis(kDecree460of2009);
  RegisterBuildingItemWriters();
  CalcPrecision = 2;
  auto w = Dum();
  VyberPolohu(*w, QStringLiteral("Praha"), QStringLiteral("PRAHA 1"));
  Objem50(*w);
  Podlazi(*w, 1, 0, 20);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  EXPECT_EQ(ItemPriceByKind(w->PoziceVSouboru(), kFamilyHouseByPriceIndexKind, CurrentSection()), 0);

  VyberOblast(*w, QStringLiteral("Středočeský kraj"));
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const double index = ComputeComparisonMethodIndex(w->PoziceVSouboru(), w->PoziceVSouboru(),
                                                    BuildComparisonMethodBands, CurrentSection());
  EXPECT_NEAR(ItemPriceByKind(w->PoziceVSouboru(), kFamilyHouseByPriceIndexKind, CurrentSection()),
              RoundToDecimals(2, RoundToDecimals(2, 3625 * index) * 50), 1e-6);
}

// The section's place under 441/2013 as amended on 1.6.2016: the listed
// municipality (a district of those not listed, with " do 1000000") and the
// population, which the location files the program builds do not give.
class MistoPorovnavaci2Test : public ObytnaPorovnavaci2Test {
protected:
  void Misto(const char *Vyjmenovana, bool Upravy, int Obyvatel) {
    Predpis(kDecree53of2016);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QString::fromUtf8(Vyjmenovana);
      s.PouzitUpravy = Upravy;
      s.PocetObyvatel = Obyvatel;
    });
  }
};

// A family house in Kuřim (Brno-venkov, 10 993 inhabitants) starts at its
// region and size; without the population at its region, the location left
// to the valuer and said so; in Jihlava, which the decree names, at Jihlava.
TEST_F(MistoPorovnavaci2Test, TheFamilyHouseStartsAtTheSectionsPlace) {
  const struct {
    const char *Vyjmenovana;
    bool Upravy;
    int Obyvatel;
    const char *Oblast;
    const char *Poloha;
    bool Doporucena;
  } cases[] = {
      {"Brno - venkov", true, 10993, "Jihomoravský kraj", "10 001 - 50 000 obyvatel", true},
      {"Brno - venkov", true, 0, "Jihomoravský kraj", "Brno 1", false},
      {"Jihlava", false, 0, "kraj Vysočina", "Jihlava", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Obyvatel);
    Misto(c.Vyjmenovana, c.Upravy, c.Obyvatel);
    auto w = Dum();
    EXPECT_EQ(w->cbPolohaA->currentText(), QString::fromUtf8(c.Oblast));
    EXPECT_EQ(w->cbPolohaB->currentText(), QString::fromUtf8(c.Poloha));
    EXPECT_EQ(w->PolohaAItemIndex, w->cbPolohaA->currentIndex());
    EXPECT_EQ(w->PolohaBItemIndex >= 0, c.Doporucena);
    EXPECT_EQ(w->PolohaZvolena(), c.Doporucena);
    EXPECT_EQ(w->laBezDoporuceni->isHidden(), c.Doporucena);
    if (!c.Doporucena) {
      EXPECT_EQ(w->laBezDoporuceni->text(),
                QStringLiteral("Počet obyvatel obce oddílu není znám, polohu v oblasti proto zvolte."));
    }
  }
}

// Leaving the region the section gives asks, also where its location is
// not known; answering No keeps it.
TEST_F(MistoPorovnavaci2Test, LeavingTheSectionsRegionAsks) {
  Misto("Brno - venkov", true, 0);
  auto w = Dum();
  const int oblast = w->cbPolohaA->currentIndex();
  w->cbPolohaA->Puvodni = oblast;
  SetComboIndexSilently(*w->cbPolohaA, 0);
  UI.Answer({mrNo});
  w->cbPolohaAChange(w->cbPolohaA);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_TRUE(UI.Shown[0].Text.contains(QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem")));
  EXPECT_EQ(w->cbPolohaA->currentIndex(), oblast);
}

// The location counts as chosen once the valuer picks a line, also the one
// shown, or where the system recommended it; the item stores that, and an
// item stored before the flag existed counts as chosen.
TEST_F(MistoPorovnavaci2Test, TheItemStoresWhetherItsLocationWasChosen) {
  const auto ulozeno = [](TGarazPorovnavaci2 &w) {
    EXPECT_TRUE(StoreItemWindow(w, true));
    TVAIOEngine &e = DM->IOEngine;
    int id = 0, dalsi = 0;
    e.OpenTable(w.PoziceVSouboru(), id, dalsi);
    return e.ReadInteger(kRegionLocationIdent, -1, 1, 0);
  };
  Misto("Brno - venkov", true, 0);
  auto w = Dum();
  EXPECT_EQ(ulozeno(*w), 0);
  auto znovu = Dum();
  ASSERT_TRUE(LoadItemWindow(znovu.get(), w->PoziceVSouboru(), false));
  EXPECT_FALSE(znovu->PolohaZvolena());
  EXPECT_FALSE(znovu->laBezDoporuceni->isHidden());

  Q_EMIT w->cbPolohaB->activated(w->cbPolohaB->currentIndex());
  EXPECT_TRUE(w->laBezDoporuceni->isHidden());
  EXPECT_EQ(ulozeno(*w), 1);
  ASSERT_TRUE(LoadItemWindow(znovu.get(), w->PoziceVSouboru(), false));
  EXPECT_TRUE(znovu->PolohaZvolena());

  // Another region puts another line there: not chosen again.
  w->cbPolohaA->Puvodni = -1;
  SetComboIndexSilently(*w->cbPolohaA, w->cbPolohaA->findText(QStringLiteral("kraj Vysočina")));
  w->cbPolohaAChange(w->cbPolohaA);
  EXPECT_FALSE(w->PolohaZvolena());

  Misto("Brno - venkov", true, 10993);
  EXPECT_EQ(ulozeno(*Dum()), 1) << "recommended";
}

} // namespace
