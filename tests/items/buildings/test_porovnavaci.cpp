// The garage by the comparison coefficient: the location classes of each
// region by decree, the per cents beside the extreme bands, the further life
// or expert estimate, the roof a metal garage forces, the texts of the
// decree, a stored location found again by its text, and a garage entered as
// a user does, priced from what its window stored.

#include "items/buildings/uBytPorovnavaci.h"
#include "items/buildings/uGarazPorovnavaci.h"
#include "items/buildings/uRekPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frK4.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

class PorovnavaciTest : public TOknaBudovTest {
protected:
  PorovnavaciTest() : TOknaBudovTest(QStringLiteral("POROVNAVACI.va")) {}
  void UlozKi() override {}
  void SetUp() override {
    TOknaBudovTest::SetUp();
    CreateProjectTable();
    TOddilPosudku oddil;
    oddil.NazevOddilu = QStringLiteral("Garáže");
    oddil.IDOddilu = 1;
    oddil.Metodika = dpUredni;
    Sections = {oddil};
    ActiveSectionId = 1;
    Predpis(kDecree617of2006);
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
  std::unique_ptr<TBytPorovnavaci> Byt() {
    std::unique_ptr<IItemWindow> okno =
        FindItemWindow(QStringLiteral("TBytPorovnavaci"))->CreateForKind(kFlatByComparisonKind);
    std::unique_ptr<TBytPorovnavaci> vysledek(dynamic_cast<TBytPorovnavaci *>(okno.release()));
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  std::unique_ptr<TRekPorovnavaci> Chata() {
    std::unique_ptr<IItemWindow> okno =
        FindItemWindow(QStringLiteral("TRekPorovnavaci"))->CreateForKind(kCottageByComparisonKind);
    std::unique_ptr<TRekPorovnavaci> vysledek(dynamic_cast<TRekPorovnavaci *>(okno.release()));
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  std::unique_ptr<TGarazPorovnavaci> Okno() {
    const TRegisteredItemWindow *registrace = FindItemWindow(QStringLiteral("TGarazPorovnavaci"));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(kGarageByComparisonKind);
    std::unique_ptr<TGarazPorovnavaci> vysledek(dynamic_cast<TGarazPorovnavaci *>(okno.release()));
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  // 50 m3 (or m2) in the measurement table.
  static void Padesat(TPorovnavaci &w) {
    TStringGridV *grid = w.ObestavenyProstor->sgTabulka;
    grid->SetCells(1, 1, QStringLiteral("50"));
    grid->SetValues(1, 1, 50);
    grid->SetCells(2, 1, QStringLiteral("50,00"));
    grid->SetValues(2, 1, 50);
  }
  static void VyberOblast(TPorovnavaci &w, const char *Oblast) {
    SetComboIndexSilently(*w.cbPolohaA, w.cbPolohaA->findText(QString::fromUtf8(Oblast)));
    w.cbPolohaAChange();
  }
};

TEST_F(PorovnavaciTest, LocationClassesOfEachRegionByDecree) {
  const struct {
    int Decree;
    const char *Region;
    int Count;
    const char *First;
    const char *Last;
  } cases[] = {
      {kDecree617of2006, "Praha", 28, "PRAHA 1", "PRAHA 28"},
      {kDecree617of2006, "Brno", 12, "BRNO 1", "BRNO 12"},
      {kDecree540of2002, "Vysočina", 4, "50000 a více obyvatel", "do 1999 obyvatel"},
      {kDecree640of2004, "Vysočina", 4, "nad 50000 obyvatel", "do 2000 obyvatel"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Region);
    Predpis(c.Decree);
    auto w = Okno();
    EXPECT_EQ(w->cbPolohaA->count(), 15);
    EXPECT_EQ(w->cbPolohaA->itemText(11), QStringLiteral("Brno"));
    VyberOblast(*w, c.Region);
    ASSERT_EQ(w->cbPolohaB->count(), c.Count);
    EXPECT_EQ(w->cbPolohaB->itemText(0), QString::fromUtf8(c.First));
    EXPECT_EQ(w->cbPolohaB->itemText(c.Count - 1), QString::fromUtf8(c.Last));
  }
  // Two regions of classes keep the class; Praha to Brno takes the first district.
  auto w = Okno();
  VyberOblast(*w, "Plzeňský kraj");
  SetComboIndexSilently(*w->cbPolohaB, 2);
  VyberOblast(*w, "Vysočina");
  EXPECT_EQ(w->cbPolohaB->currentIndex(), 2);
  VyberOblast(*w, "Praha");
  SetComboIndexSilently(*w->cbPolohaB, 5);
  VyberOblast(*w, "Brno");
  EXPECT_EQ(w->cbPolohaB->currentText(), QStringLiteral("BRNO 1"));
}

// Later than 640/2004 the largest class of South Moravia is Brno's region.
TEST_F(PorovnavaciTest, SouthMoraviaLeavesItsLargestClassAfter640) {
  for (const auto &[decree, expected] : {std::pair{kDecree640of2004, 0}, {kDecree617of2006, 1}}) {
    SCOPED_TRACE(decree);
    Predpis(decree);
    auto w = Okno();
    VyberOblast(*w, "Jihomoravský kraj");
    SetComboIndexSilently(*w->cbPolohaB, 0);
    w->cbPolohaBChange();
    EXPECT_EQ(w->cbPolohaB->currentIndex(), expected);
  }
}

TEST_F(PorovnavaciTest, PerCentsOnlyBesideTheExtremeBands) {
  auto w = Okno();
  // Characteristics 1, 2, 7 and 10 offer one.
  for (size_t i = 0; i < w->cbKV.size(); ++i)
    EXPECT_EQ(w->edSp[i] != nullptr, i == 0 || i == 1 || i == 6 || i == 9) << i;
  const struct {
    int Band;
    bool Visible;
    const char *Label;
  } cases[] = {{0, true, "Srážka"}, {2, false, "Přirážka"}, {4, true, "Přirážka"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Band);
    SetComboIndexSilently(*w->cbKV[0], c.Band);
    w->cbKVChange();
    EXPECT_EQ(!w->edSp[0]->isHidden(), c.Visible);
    EXPECT_EQ(w->laSp[0]->text(), QString::fromUtf8(c.Label));
  }
  EXPECT_TRUE(w->edSp[0]->Kontrola(10).isEmpty());
  EXPECT_TRUE(w->edSp[0]->Kontrola(10.0000005).isEmpty());
  EXPECT_EQ(w->edSp[0]->Kontrola(10.00001), QStringLiteral("Maximální hodnota je stanovena na 10 % !"));
}

TEST_F(PorovnavaciTest, FurtherLifeOrExpertEstimate) {
  const QStringList odhady = {QStringLiteral("neovlivňující cenu"), QStringLiteral("částečně snižující cenu"),
                              QStringLiteral("středně snižující cenu"), QStringLiteral("výrazně snižující cenu")};
  const struct {
    const char *Text;
    double Value;
    const char *Error;
  } cases[] = {
      {"neovlivňující cenu", -5, ""},
      {"částečně snižující cenu", -15, ""},
      {"středně snižující cenu", -30, ""},
      {"výrazně snižující cenu", -55, ""},
      {"0", 0, ""},
      {"20+5", 25, ""},
      {"-3", 0, "Výraz má zápornou hodnotu !"},
      {"2+", 0, "Chyba v matematickém výrazu !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    if (*c.Error)
      EXPECT_EQ(RaisedMessage([&] { FurtherLifeValue(QString::fromUtf8(c.Text), odhady); }),
                QString::fromUtf8(c.Error));
    else
      EXPECT_DOUBLE_EQ(FurtherLifeValue(QString::fromUtf8(c.Text), odhady), c.Value);
  }
  // From 640/2004 the window starts at the first estimate, before at 50 years.
  auto w = Okno();
  EXPECT_EQ(w->edDalsi->currentText(), QStringLiteral("neovlivňující cenu"));
  EXPECT_DOUBLE_EQ(w->edDalsi->Value, -5);
  Predpis(kDecree540of2002);
  auto stara = Okno();
  EXPECT_EQ(stara->edDalsi->currentText(), QStringLiteral("50"));
  EXPECT_EQ(stara->edDalsi->count(), 0);
}

TEST_F(PorovnavaciTest, AMetalGarageAllowsNoAttic) {
  auto w = Okno();
  EXPECT_FALSE(w->cbKonstrukce->isVisibleTo(w.get()));
  w->cbAnalytika->setChecked(true);
  w->cbAnalytikaClick(nullptr);
  EXPECT_TRUE(w->cbKonstrukce->isVisibleTo(w.get()));
  SetComboIndexSilently(*w->cbKonstrukce, 3);
  w->cbKonstrukce->OnChanged(w->cbKonstrukce);
  EXPECT_EQ(w->cbStrecha->currentText(), QStringLiteral("neumožňuje zřízení podkroví"));
}

TEST_F(PorovnavaciTest, TextsOfTheDecree) {
  for (const auto &[decree, napeti, pravni] :
       {std::tuple{kDecree617of2006, "II. elektrický proud 220 V", "-"},
        {kDecree3of2008, "II. elektrický proud 230 V", "III. spoluvlastnictví nebo částečné vlastnictví pozemku"}}) {
    SCOPED_TRACE(decree);
    Predpis(decree);
    auto w = Okno();
    SetComboIndexSilently(*w->cbKV[6], 1);
    EXPECT_EQ(w->cbKV[6]->itemText(1), QString::fromUtf8(napeti));
    EXPECT_EQ(w->cbKV[8]->itemText(1), QString::fromUtf8(pravni));
    // The choice stays when the decree changes.
    Dokument.Decree(decree == kDecree3of2008 ? kDecree617of2006 : kDecree3of2008);
    w->ZmenaVyhlasky();
    EXPECT_EQ(w->cbKV[6]->currentIndex(), 1);
    EXPECT_NE(w->cbKV[6]->itemText(1), QString::fromUtf8(napeti));
  }
}

// A location stored with an index its list no longer gives it (another
// list, an older program) is found by its text.
TEST_F(PorovnavaciTest, AStoredLocationIsFoundByItsText) {
  auto w = Okno();
  VyberOblast(*w, "Praha");
  SetComboIndexSilently(*w->cbPolohaB, 4);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  int pozice = w->PoziceVSouboru();
  int id = 0, dalsi = 0;
  DM->IOEngine.OpenTable(pozice, id, dalsi);
  DM->IOEngine.WriteInteger(kRegionLocationIdent, 2);
  DM->IOEngine.WriteTable(pozice);
  auto znovu = Okno();
  ASSERT_TRUE(LoadItemWindow(znovu.get(), pozice, false));
  EXPECT_EQ(znovu->cbPolohaB->currentText(), QStringLiteral("PRAHA 5"));
}

// Praha 1 under 3/2008 at the first estimate (5 %): ZC 7 021 Kč/m3, K_CR
// 0.23; every characteristic at its first band I gives K_CP 0.77; 50 m3.
TEST_F(PorovnavaciTest, AGarageEnteredInTheWindowIsPricedThroughTheDispatch) {
  Predpis(kDecree3of2008);
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  auto w = Okno();
  VyberOblast(*w, "Praha");
  Padesat(*w);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  EXPECT_NEAR(ItemPriceByKind(w->PoziceVSouboru(), kGarageByComparisonKind, CurrentSection()), 270308.5, 1e-6);
}

// The cottage: its districts, the natural site of recreation cottages only,
// the type of building that follows the construction, and the
// characteristics the decree counts.
TEST_F(PorovnavaciTest, TheCottagesDistrictsAndKind) {
  auto w = Chata();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Rekreační chata - porovnávací způsob"));
  VyberOblast(*w, "Praha");
  EXPECT_EQ(w->cbPolohaB->count(), 25);
  EXPECT_EQ(w->cbPolohaB->itemText(0), QStringLiteral("PRAHA 4"));
  VyberOblast(*w, "Brno");
  EXPECT_EQ(w->cbPolohaB->count(), 11);
  EXPECT_EQ(w->cbPolohaB->itemText(0), QStringLiteral("BRNO 2"));
  EXPECT_EQ(w->cbKV[4]->currentText(), QStringLiteral("V. AB"));

  SetComboIndexSilently(*w->cbKV[1], 0);
  SetComboIndexSilently(*w->cbChata, 1);
  w->cbChataChange();
  EXPECT_TRUE(w->cbKV[1]->isHidden());
  EXPECT_EQ(w->cbKV[1]->currentText(), QStringLiteral("III. les nebo vodní tok či plocha v místě"));
  SetComboIndexSilently(*w->cbChata, 0);
  w->cbChataChange();
  EXPECT_FALSE(w->cbKV[1]->isHidden());

  // A one-sided timber cottage: no attic, type I.
  SetComboIndexSilently(*w->cbKonstrukce, 4);
  w->cbKonstrukce->OnChanged(w->cbKonstrukce);
  EXPECT_EQ(w->cbStrecha->currentIndex(), 1);
  EXPECT_EQ(w->cbKV[4]->currentText(), QStringLiteral("I. I"));
}

TEST_F(PorovnavaciTest, TheCottagesTypeOfBuildingCountsAfter640) {
  const struct {
    int Decree;
    bool Typ;
    const char *Sixth;
  } cases[] = {
      {kDecree640of2004, false, "5. Vybavení stavby"},
      {kDecree617of2006, true, "6. Vybavení stavby"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Predpis(c.Decree);
    auto w = Chata();
    EXPECT_EQ(!w->cbKV[4]->isHidden(), c.Typ);
    EXPECT_EQ(w->laKV[5]->text(), QString::fromUtf8(c.Sixth));
    EXPECT_TRUE(w->laKV[10]->text().startsWith(c.Typ ? QStringLiteral("11.") : QStringLiteral("10.")));
  }
}

// PRAHA 4, the first location of Praha with a cottage price, under 617/2006
// at the first estimate (5 %): ZC 4 881 Kč/m3, K_CR 0.35 (540/2002, annex
// 17a, as 617/2006 gave it). The window starts the natural site (weight 10)
// in band III (1), the type of building (weight 20) in band IV (1 + 0.35 / 2
// = 1.175) and the others (weights 54) in band I (0.65): K_CP = (54 x 0.65 +
// 10 + 20 x 1.175) / 84 = 0.817; 50 m3 cost 4 881 x 0.817 x 50 = 199 388.85 Kč.
TEST_F(PorovnavaciTest, ACottageEnteredInTheWindowIsPricedFromTheAnnex) {
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  auto w = Chata();
  VyberOblast(*w, "Praha");
  Padesat(*w);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  EXPECT_NEAR(ItemPriceByKind(w->PoziceVSouboru(), kCottageByComparisonKind, CurrentSection()), 199388.85, 1e-6);
}

// The flat: its twenty-two characteristics with the per cents, the texts
// that changed with 452/2003 and 640/2004, and its use with the code.
TEST_F(PorovnavaciTest, TheFlatsCharacteristicsAndTextsByDecree) {
  const struct {
    int Decree;
    const char *Urady;
    const char *Doprava2;
  } cases[] = {
      {kDecree540of2002, "10. Úřady", "II. železnice nebo autobus (mimo místní dopravu) do 500 m"},
      {kDecree452of2003, "10. Úřady v obci",
       "II. železnice nebo autobus (mimo místní dopravu) do 500 m s méně než dvěma denními spoji"},
      {kDecree617of2006, "10. Úřady v obci\npříp. v části obce",
       "II. železnice nebo autobus (mimo místní dopravu) do 500 m s méně než dvěma denními spoji"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Predpis(c.Decree);
    auto w = Byt();
    ASSERT_EQ(w->cbKV.size(), 22u);
    for (size_t i = 0; i < w->cbKV.size(); ++i)
      EXPECT_EQ(w->edSp[i] != nullptr, i == 0 || i == 1 || i == 11 || i == 12 || i == 17 || i == 20 || i == 21) << i;
    EXPECT_EQ(w->laKV[9]->text(), QString::fromUtf8(c.Urady));
    EXPECT_EQ(w->cbKV[4]->itemText(1), QString::fromUtf8(c.Doprava2));
    EXPECT_EQ(w->cbUziti->currentText(), QStringLiteral("domy vícebytové (typové)"));
    EXPECT_EQ(w->pcRozmery->tabText(0), QStringLiteral("Podlahová plocha"));
  }
}

// PRAHA 1 under 617/2006 at the first estimate: ZC 83 289 Kč/m2, K_CR 0.36
// (annex 17); every characteristic at its first band I gives K_CP 0.64; 50 m2
// cost 83 289 x 0.64 x 50 = 2 665 248 Kč. The use's code is stored for the
// construction table.
TEST_F(PorovnavaciTest, AFlatEnteredInTheWindowIsPricedFromTheAnnex) {
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  auto w = Byt();
  VyberOblast(*w, "Praha");
  SetComboIndexSilently(*w->cbUziti, 1);
  TStringGridV *pokoje = w->PodlahovaPlocha->Tabulka->sgTabulka;
  pokoje->SetCells(0, 1, QStringLiteral("pokoj"));
  pokoje->SetCells(1, 1, QStringLiteral("1,00 (místnost)"));
  pokoje->SetValues(1, 1, 1);
  pokoje->SetCells(2, 1, QStringLiteral("50"));
  pokoje->SetValues(2, 1, 50);
  w->PodlahovaPlocha->PrepoctiRadek(1);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  EXPECT_NEAR(ItemPriceByKind(w->PoziceVSouboru(), kFlatByComparisonKind, CurrentSection()), 2665248, 1e-6);
  int id = 0, dalsi = 0;
  DM->IOEngine.OpenTable(w->PoziceVSouboru(), id, dalsi);
  EXPECT_DOUBLE_EQ(DM->IOEngine.ReadDouble(kBuildingTypeIdent, 0), 2150);
  EXPECT_EQ(DM->IOEngine.ReadInteger(kFlatLocationIdent, -1), 0);
}

// The unlocked construction table stays unlocked: storing it as locked
// whatever the box showed would lock the user's own shares again unseen.
TEST_F(PorovnavaciTest, TheUnlockedConstructionTableStaysUnlocked) {
  for (const bool odemknuto : {true, false}) {
    SCOPED_TRACE(odemknuto);
    auto w = Okno();
    w->FormularK4->cbK4Rucne->setChecked(odemknuto);
    ASSERT_TRUE(StoreItemWindow(*w, true));
    auto znovu = Okno();
    ASSERT_TRUE(LoadItemWindow(znovu.get(), w->PoziceVSouboru(), false));
    EXPECT_EQ(znovu->FormularK4->cbK4Rucne->isChecked(), odemknuto);
  }
}

} // namespace
