// The flat window: its caption and location rules by decree, the choices a
// load restores when the decree's lists changed, what it reads from a table
// that lacks a field, the boxes and colours of the surplus constructions,
// Kp and the Ki classifications, and a flat entered as a user would and
// priced. The round trip of its item table is the application's test.

#include "items/buildings/uByt.h"
#include "items/buildings/uOknaBudov.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/buildings/StrankyTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

class TStrom final : public IStromPolozek {
public:
  void PovolPrikazy(bool) override {}
  QString DalsiVPoradi(bool) override { return QString(); }
  void SetAktualniPolozka(int) override {}
  bool Vnorena(int) const override { return false; }
};

// The entry of Combo whose code is Kod; -1 when none.
int IndexKodu(const TComboBoxV &Combo, int Kod) {
  for (int i = 0; i < Combo.count(); ++i)
    if (ComboObject(Combo, i) == Kod)
      return i;
  return -1;
}

class BytTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dokument.Decree(kDecree53of2016);
    DocumentSaved = true;
    ItemWindowLoading = false;
    StromPolozek = &Strom;
    InstallBuildingComputations();
    RegisterBuildingWindows();
  }
  void TearDown() override {
    StromPolozek = nullptr;
    ClearItemWriters();
  }

  std::unique_ptr<TByt> Nove() {
    auto okno = std::make_unique<TByt>();
    okno->AfterConstruction();
    okno->SetVCastiPosudku(1);
    return okno;
  }
  // The user's choice of a location, from the drop-down list.
  static void ZvolUmisteni(TByt &Okno, int Umisteni) {
    Okno.cbUmisteni->Puvodni = Okno.cbUmisteni->currentIndex();
    Okno.cbUmisteni->setCurrentIndex(Umisteni);
    Okno.cbUmisteniChanged(Okno.cbUmisteni->Puvodni);
  }
  static void ZvolUziti(TByt &Okno, int Index) {
    Okno.cbUziti->setCurrentIndex(Index);
    Okno.cbUzitiChanged();
  }
  int Ulozena(TByt &Okno) {
    EXPECT_TRUE(StoreItemWindow(Okno, true));
    DocumentSaved = true;
    return Okno.PoziceVSouboru();
  }
  // The warnings about stored choices the lists lack, taken.
  QStringList Nezvolene() {
    QStringList zpravy;
    for (const TScriptedUserInterface::TMessage &m : UI.Messages)
      if (m.Text.contains(QStringLiteral("v seznamu aktuálního předpisu není")) && m.Typ == tzVarovani)
        zpravy << m.Text;
    UI.Messages.clear();
    return zpravy;
  }
  std::unique_ptr<TByt> Nactena(int Pozice) {
    auto okno = Nove();
    EXPECT_TRUE(LoadItemWindow(okno.get(), Pozice, false));
    return okno;
  }

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("BYT.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("BYT.va")};
  TStrom Strom;
};

TEST_F(BytTest, TheCaptionAndTheLocationsFollowTheDecree) {
  struct TCase {
    int Predpis;
    const char *Titulek;
    int Umisteni; // the locations offered
  } const cases[] = {{kDecree441of2013, "Jednotka", 3},
                     {kDecree3of2008, "Byt a nebytový prostor", 3},
                     {kDecree617of2006, "Byt a nebytový prostor", 3},
                     {kDecree640of2004, "Byt a nebytový prostor", 2},
                     {kDecree540of2002, "Byt a nebytový prostor", 2}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Predpis);
    Dokument.Decree(c.Predpis);
    auto okno = Nove();
    EXPECT_EQ(okno->windowTitle(), QString::fromUtf8(c.Titulek));
    EXPECT_EQ(okno->cbUmisteni->count(), c.Umisteni);
    EXPECT_EQ(okno->cbUmisteni->currentIndex(), 0);
  }
}

// Before 617/2006 a flat in a family house is refused, but a document that
// holds one keeps it; once left, it cannot be chosen again.
TEST_F(BytTest, AFamilyHouseBefore617Of2006IsKeptFromTheDocumentButNotChosenAgain) {
  for (const int predpis : {kDecree640of2004, kDecree540of2002}) {
    SCOPED_TRACE(predpis);
    Dokument.Decree(kDecree53of2016);
    auto vDome = Nove();
    ZvolUmisteni(*vDome, TByt::kVRodinnemDome);
    ASSERT_EQ(vDome->cbUmisteni->currentIndex(), TByt::kVRodinnemDome);
    EXPECT_EQ(vDome->laUziti->text(), QStringLiteral("Stavba"));
    ZvolUziti(*vDome, 2);
    const QString typDomu = vDome->cbUziti->currentText();
    const int pozice = Ulozena(*vDome);
    Dokument.Decree(predpis);
    UI.Messages.clear();
    auto okno = Nactena(pozice);
    EXPECT_EQ(okno->cbUmisteni->count(), 3);
    EXPECT_EQ(okno->cbUmisteni->currentIndex(), TByt::kVRodinnemDome);
    EXPECT_TRUE(UI.Shown.isEmpty());
    EXPECT_EQ(Nezvolene(), QStringList());
    // Stored again, the house type is the one the user chose.
    ASSERT_TRUE(StoreItemWindow(*okno, true));
    int id = 0, dalsi = 0;
    DM->IOEngine.OpenTable(pozice, id, dalsi);
    EXPECT_EQ(DM->IOEngine.ReadText(kBuildingTypeIdent, QString()), typDomu);
    EXPECT_EQ(DM->IOEngine.ReadInteger(kBuildingTypeIdent, -1), 2);
    // The K4 pages and commands are hidden for a family house up to 640/2004.
    EXPECT_FALSE(okno->PageControl1->isTabVisible(TByt::kStrankaPopisK4));
    EXPECT_FALSE(okno->mePrepocet->isVisible());
    EXPECT_EQ(okno->meRozdelit->isVisible(), okno->mePrepocet->isVisible());

    ZvolUmisteni(*okno, TByt::kVBudove);
    EXPECT_EQ(okno->cbUmisteni->currentIndex(), TByt::kVBudove);
    TScriptedUserInterface::ExpectMessage(mtWarning);
    ZvolUmisteni(*okno, TByt::kVRodinnemDome);
    EXPECT_EQ(okno->cbUmisteni->currentIndex(), TByt::kVBudove);
    ASSERT_EQ(UI.Shown.size(), 1);
    // The message service binds the short words with no-break spaces.
    QString text = UI.Shown.first().Text;
    text.replace(QChar(0xA0), QLatin1Char(' '));
    EXPECT_EQ(text, QString(QStringLiteral("\r") + FlatInFamilyHouseRejectedText(CurrentSection(), kFlatKind))
                        .replace(QChar(0xA0), QLatin1Char(' ')));
    EXPECT_TRUE(text.contains(QStringLiteral("nelze byt v rodinném domě")));
    UI.Shown.clear();
  }
}

// After a load under 640/2004 itself, the K4 description and its commands
// show for a flat in a building and not for one in a family house.
TEST_F(BytTest, TheK4PagesAfterALoadUnder640Of2004FollowTheLocation) {
  for (const int umisteni : {TByt::kVBudove, TByt::kVRodinnemDome}) {
    SCOPED_TRACE(umisteni);
    Dokument.Decree(kDecree53of2016);
    auto novy = Nove();
    ZvolUmisteni(*novy, umisteni);
    const int pozice = Ulozena(*novy);
    Dokument.Decree(kDecree640of2004);
    auto okno = Nactena(pozice);
    const bool k4 = umisteni == TByt::kVBudove;
    EXPECT_EQ(okno->PageControl1->isTabVisible(TByt::kStrankaPopisK4), k4);
    EXPECT_EQ(okno->mePrepocet->isVisible(), k4);
    EXPECT_EQ(okno->meRozdelit->isVisible(), k4);
    EXPECT_EQ(okno->meZrusit->isVisible(), k4);
  }
}

// A flat stored under one decree and opened under another: use and
// construction are found again by their codes, not by their old positions;
// a use the new list lacks is left for the user to choose, and said.
TEST_F(BytTest, AChoiceStoredUnderAnotherDecreeIsFoundByItsCode) {
  Dokument.Decree(kDecree178of1994);
  auto stare = Nove();
  const int i2150 = IndexKodu(*stare->cbUziti, 2150);
  ASSERT_GE(i2150, 0);
  ZvolUziti(*stare, i2150);
  stare->cbKonstrukce->setCurrentIndex(3);
  const QString konstrukce = stare->cbKonstrukce->currentText();
  const int pozice = Ulozena(*stare);

  // A use of the current list whose code the old list has not, opened
  // under the old decree.
  Dokument.Decree(kDecree53of2016);
  auto nove = Nove();
  int chybejici = -1;
  for (int i = 0; i < nove->cbUziti->count() && chybejici < 0; ++i)
    if (IndexKodu(*stare->cbUziti, ComboObject(*nove->cbUziti, i)) < 0)
      chybejici = i;
  ASSERT_GE(chybejici, 0);
  const QString chybejiciText = nove->cbUziti->itemText(chybejici);
  ZvolUziti(*nove, chybejici);
  nove->edNazev->setText(QStringLiteral("Byt 7"));
  const int pozice2 = Ulozena(*nove);

  Dokument.Decree(kDecree53of2016);
  const int novy2150 = IndexKodu(*nove->cbUziti, 2150);
  ASSERT_GE(novy2150, 0);
  // The fault this guards against: the old position meaning another use.
  ASSERT_NE(novy2150, i2150);
  auto okno = Nactena(pozice);
  EXPECT_EQ(okno->cbUziti->currentIndex(), novy2150);
  EXPECT_EQ(okno->cbKonstrukce->currentText(), konstrukce);
  EXPECT_EQ(Nezvolene(), QStringList());

  Dokument.Decree(kDecree178of1994);
  auto okno2 = Nactena(pozice2);
  EXPECT_EQ(okno2->cbUziti->currentIndex(), -1);
  EXPECT_EQ(Nezvolene(), QStringList{QStringLiteral("Položka \"Byt 7\": účel užití \"") + chybejiciText +
                                     QStringLiteral("\" v seznamu aktuálního předpisu není, zvolte ji znovu !")});
  // The load writes nothing.
  EXPECT_TRUE(DocumentSaved);
}

// What an item table that lacks a field loads as.
TEST_F(BytTest, ATableWithoutItsFieldsLoadsTheirDefaults) {
  const int pozice =
      Doc.Table(kFlatKind).Text(kItemNameIdent, QStringLiteral("3. Byt")).Int(kItemSectionIdent, 1).Write();
  auto okno = Nove();
  // Choices unlike the defaults, so that a default that is not read shows.
  for (TComboBoxV *c : {okno->cbStrecha, okno->cbPodkrovi, okno->cbRadovy})
    c->setCurrentIndex(1);
  for (QCheckBox *b : {okno->cbGaraz, okno->cbPPK1, okno->cbPPK4, okno->cbRadon})
    b->setChecked(true);
  okno->cbZaklady->setChecked(false);
  SetEditNumber(okno->edPPK, 2, false, 12);
  DocumentSaved = true;
  UI.Messages.clear();
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  struct TCase {
    const char *Pole;
    int Nacteno;
    int Ocekavano;
  } const indexy[] = {
      {"cbTyp", okno->cbTyp->currentIndex(), -1},
      {"cbUmisteni", okno->cbUmisteni->currentIndex(), -1},
      {"cbUziti", okno->cbUziti->currentIndex(), -1},
      {"cbKonstrukce", okno->cbKonstrukce->currentIndex(), -1},
      // Roof, attic and row house are the first entry, not none.
      {"cbStrecha", okno->cbStrecha->currentIndex(), 0},
      {"cbPodkrovi", okno->cbPodkrovi->currentIndex(), 0},
      {"cbRadovy", okno->cbRadovy->currentIndex(), 0},
      {"cbKiList", okno->cbKiList->currentIndex(), -1},
      {"cbGaraz", okno->cbGaraz->isChecked(), 0},
      {"cbSklep", okno->cbSklep->isChecked(), 0},
      {"cbRadon", okno->cbRadon->isChecked(), 0},
      {"cbPPK1", okno->cbPPK1->isChecked(), 0},
      {"cbPPK4", okno->cbPPK4->isChecked(), 0},
      // The only box a missing value ticks.
      {"cbZaklady", okno->cbZaklady->isChecked(), 1},
  };
  for (const TCase &c : indexy)
    EXPECT_EQ(c.Nacteno, c.Ocekavano) << c.Pole;
  EXPECT_EQ(okno->edPPK->text(), QStringLiteral("0.00"));
  EXPECT_EQ(okno->edPPK->Value, 0);
  EXPECT_EQ(okno->KpBox->edKpUprava->text(), QStringLiteral("0"));
  EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.first().Text.toStdString();
  EXPECT_TRUE(DocumentSaved);
}

// The five values of the surplus panel share one id and keep apart by row.
TEST_F(BytTest, TheSurplusPanelKeepsItsFiveValuesApart) {
  auto okno = Nove();
  SetEditNumber(okno->edPPK, 2, false, 412.5);
  okno->cbPPK2->setChecked(true);
  okno->cbPPK4->setChecked(true);
  const int pozice = Ulozena(*okno);
  TVAIOEngine &e = DM->IOEngine;
  int id = 0, dalsi = 0;
  e.OpenTable(pozice, id, dalsi);
  EXPECT_DOUBLE_EQ(e.ReadDouble(kSharedMeasureIdent, -1), 412.5);
  const bool ocekavane[] = {false, true, false, true};
  for (int r = 1; r <= 4; ++r)
    EXPECT_EQ(e.ReadBoolean(kSharedMeasureIdent, !ocekavane[r - 1], 0, r), ocekavane[r - 1]) << r;
  auto nactene = Nactena(pozice);
  EXPECT_DOUBLE_EQ(nactene->edPPK->Value, 412.5);
  EXPECT_FALSE(nactene->cbPPK1->isChecked());
  EXPECT_TRUE(nactene->cbPPK2->isChecked());
  EXPECT_FALSE(nactene->cbPPK3->isChecked());
  EXPECT_TRUE(nactene->cbPPK4->isChecked());
}

// Rows of the surplus constructions turn red while their box is ticked:
// they are valued by the building, not by the flat.
TEST_F(BytTest, ASurplusRowIsRedWhileItsBoxIsTicked) {
  auto okno = Nove();
  TStringGridV *grid = okno->FormularK4->Tabulka->sgTabulka;
  int radek = -1;
  for (int r = 1; r < grid->RowCount(); ++r)
    if (grid->Values(0, r) == -28)
      radek = r;
  ASSERT_GT(radek, 0);
  okno->cbPPK2->click();
  EXPECT_EQ(grid->GetBarvaPisma(0, radek), 0x0000FFu);
  okno->cbPPK2->click();
  EXPECT_EQ(grid->GetBarvaPisma(0, radek), 0x008000u);
  // Element 7 (inner surfaces) by the flat's equipment, element 1 by the building.
  for (int r = 1; r < grid->RowCount(); ++r) {
    if (grid->Values(0, r) == 7) {
      EXPECT_EQ(grid->GetBarvaPisma(0, r), 0x008000u);
    }
    if (grid->Values(0, r) == 1) {
      EXPECT_EQ(grid->GetBarvaPisma(0, r), 0x0000FFu);
    }
  }
  EXPECT_TRUE(grid->Cells(0, 0).startsWith(QStringLiteral("Konstrukce (zelené položky")));
}

// In a family house a flat roof has no attic: the attic goes back to
// "není" and cannot be chosen until the roof is pitched again; the change is
// stored at once. In a building the roof is not offered.
TEST_F(BytTest, AFlatRoofOfTheHouseTakesTheAtticAway) {
  auto okno = Nove();
  EXPECT_FALSE(okno->cbStrecha->isVisibleTo(okno.get()));
  ZvolUmisteni(*okno, TByt::kVRodinnemDome);
  const int pozice = Ulozena(*okno);
  ASSERT_TRUE(okno->cbStrecha->isVisibleTo(okno.get()));
  ASSERT_TRUE(okno->cbPodkrovi->isVisibleTo(okno.get()));
  okno->cbPodkrovi->setCurrentIndex(2);
  okno->cbKonstrukceChange();
  okno->cbStrecha->setCurrentIndex(1);
  okno->cbKonstrukceChange();
  EXPECT_EQ(okno->cbPodkrovi->currentIndex(), 0);
  EXPECT_FALSE(okno->cbPodkrovi->isEnabled());
  TVAIOEngine &e = DM->IOEngine;
  int id = 0, dalsi = 0;
  e.OpenTable(pozice, id, dalsi);
  EXPECT_EQ(e.ReadInteger(kRoofIdent, -1), 1);
  EXPECT_EQ(e.ReadInteger(kAtticIdent, -1), 0);
  okno->cbStrecha->setCurrentIndex(0);
  okno->cbKonstrukceChange();
  EXPECT_TRUE(okno->cbPodkrovi->isEnabled());
  // A loaded flat roof keeps the attic locked.
  okno->cbStrecha->setCurrentIndex(1);
  okno->cbKonstrukceChange();
  EXPECT_FALSE(Nactena(pozice)->cbPodkrovi->isEnabled());
}

TEST_F(BytTest, GarageAndCellarExcludeEachOther) {
  Dokument.Decree(kDecree441of2013);
  auto okno = Nove();
  okno->cbTyp->setCurrentIndex(1);
  ZvolUziti(*okno, IndexKodu(*okno->cbUziti, 2150));
  okno->cbTypChanged();
  ASSERT_TRUE(okno->cbGaraz->isVisibleTo(okno.get()));
  ASSERT_TRUE(okno->cbSklep->isVisibleTo(okno.get()));
  okno->cbGaraz->click();
  okno->cbSklep->click();
  EXPECT_FALSE(okno->cbGaraz->isChecked());
  EXPECT_TRUE(okno->cbSklep->isChecked());
  okno->cbGaraz->click();
  EXPECT_TRUE(okno->cbGaraz->isChecked());
  EXPECT_FALSE(okno->cbSklep->isChecked());
  // A flat has neither box.
  okno->cbTyp->setCurrentIndex(0);
  okno->cbTypChanged();
  EXPECT_FALSE(okno->cbGaraz->isVisibleTo(okno.get()));
  EXPECT_FALSE(okno->cbSklep->isVisibleTo(okno.get()));
}

// Under the first principles regime a flat in a residential building is
// entry 13 whether finished or not; under 3/2008 only while unfinished;
// from 364/2010 always the entry of its use.
TEST_F(BytTest, KpOfAFlatInAResidentialBuildingByDecree) {
  WriteNeutralKpFiles();
  struct TCase {
    int Predpis;
    bool Regime;
    bool Nedokoncena;
    bool Trinact;
  } const cases[] = {{kPrinciples30Jan2009, true, false, true},
                     {kPrinciples30Jan2009, true, true, true},
                     {kDecree3of2008, false, true, true},
                     {kDecree3of2008, false, false, false},
                     {kDecree364of2010, false, true, false}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Predpis << " " << c.Nedokoncena);
    Dokument.DocumentType(c.Regime ? dpMajetekStatu : dpUredni).Decree(c.Predpis);
    LoadSaleabilityCoefficientsOfSection(0);
    auto okno = Nove();
    ZvolUziti(*okno, IndexKodu(*okno->cbUziti, 1950));
    ASSERT_EQ(int(ComboSelectedCodeValue(*okno->cbUziti)), 1950);
    okno->cbNedokoncena->setChecked(c.Nedokoncena);
    okno->cbNedokoncenaClick();
    EXPECT_EQ(okno->KpBox->cbKpList->currentIndex() == 12, c.Trinact);
  }
}

TEST_F(BytTest, TheRegimeOffersKiClassificationsByLocationAndUse) {
  Dokument.DocumentType(dpMajetekStatu).Decree(kPrinciples1Jan2010);
  auto okno = Nove();
  ZvolUziti(*okno, 16);
  EXPECT_TRUE(okno->cbKiList->isVisibleTo(okno.get()));
  ASSERT_EQ(okno->cbKiList->count(), 2);
  EXPECT_EQ(okno->cbKiList->itemText(0), QStringLiteral("2.167 | Garáže"));
  EXPECT_EQ(okno->cbKiList->itemText(1), QStringLiteral("2.163 | Budovy pro obchod, prodejny"));
  ZvolUziti(*okno, 0);
  EXPECT_EQ(okno->cbKiList->count(), 0);
  EXPECT_FALSE(okno->cbKiList->isVisibleTo(okno.get()));
  // A hall of monuments has its own pair; the regime offers no family house.
  ZvolUmisteni(*okno, TByt::kVHale);
  ZvolUziti(*okno, 3);
  ASSERT_EQ(okno->cbKiList->count(), 2);
  EXPECT_EQ(okno->cbKiList->itemText(0), QStringLiteral("2.091 | Historické nebo kulturní památky"));
  EXPECT_EQ(okno->cbKiList->itemText(1), QStringLiteral("2.121 | Budovy nebytové ostatní, jinde neuvedené"));
  EXPECT_EQ(okno->cbUmisteni->count(), 2);
}

TEST_F(BytTest, TheTableCommandsAreEnabledOnTheirPagesOnly) {
  auto okno = Nove();
  okno->cbAnalytika->setChecked(true);
  okno->cbAnalytikaClick(nullptr);
  for (int stranka = 0; stranka < okno->PageControl1->count(); ++stranka) {
    okno->PageControl1->setCurrentIndex(stranka);
    okno->PageControl1Change();
    const bool tabulka = stranka == TByt::kStrankaK4 || stranka == TByt::kStrankaAnalytika;
    EXPECT_EQ(okno->mePrepocet->isEnabled(), tabulka) << stranka;
    EXPECT_EQ(okno->meZrusit->isEnabled(), tabulka) << stranka;
  }
}

// No decree data file is shipped: the window opens without a box in every
// location, names the missing Ki file and waits for a typed Ki.
TEST_F(BytTest, WithoutTheDataFilesEveryLocationOpensAndKiIsTyped) {
  QFile::remove(TestPath(KiDataFileName(CurrentSection())));
  auto okno = Nove();
  for (const int umisteni : {TByt::kVHale, TByt::kVRodinnemDome, TByt::kVBudove}) {
    ZvolUmisteni(*okno, umisteni);
    EXPECT_EQ(okno->edKi->text(), QString()) << umisteni;
  }
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_FALSE(okno->KiBox->ChybejiciData->Oznameni().isEmpty());
}

// A flat entered as a user enters it, stored and priced through the
// dispatch under 3/2008: K4 1 (every element standard), K5 1.05, Ki 2.2,
// Kp 0.9, 50 m2, wear 20 / 80 years = 25 %, a half share.
TEST_F(BytTest, AFlatEnteredInTheWindowIsPricedByTheWriter) {
  Dokument.Decree(kDecree3of2008);
  WriteNeutralKpFiles();
  LoadSaleabilityCoefficientsOfSection(0);
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.05; });
  RegisterBuildingItemWriters();
  struct TCase {
    const char *Nazev;
    int Umisteni;
    int KodUziti; // -1: the first entry
    double Cena;
  } const cases[] = {
      // 9 630 Kč/m2 (a flat of use 2150) x K1 0.939 x 1.05 x 2.2 x 0.9 = 18 799.503;
      // x 50 = 939 975.15; 75 % = 704 981.36; / 2
      {"v budově", TByt::kVBudove, 2150, 352490.68},
      // The first house type of brick with a pitched roof and no attic:
      // 2 290 x 4.6 = 10 534 Kč/m2, K1 1; x 1.05 x 2.2 x 0.9 = 21 900.186;
      // x 50 = 1 095 009.30; 75 % = 821 256.98; / 2
      {"v rodinném domě", TByt::kVRodinnemDome, -1, 410628.49},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Nazev);
    auto okno = Nove();
    okno->edNazev->setText(QStringLiteral("Byt č. 12"));
    ZvolUmisteni(*okno, c.Umisteni);
    ZvolUziti(*okno, c.KodUziti < 0 ? 0 : IndexKodu(*okno->cbUziti, c.KodUziti));
    okno->cbKonstrukce->setCurrentIndex(0);
    okno->cbKonstrukceChange();
    SetEditNumber(okno->edKi, 1, false, 2.2);
    SetEditNumber(okno->KpBox->edKp, 2, false, 0.9);
    SetEditNumber(okno->FormularStari->edStari, 0, true, 20);
    okno->FormularStari->edSDCExit(okno->FormularStari->edStari);
    SetEditNumber(okno->FormularStari->edDalsi, 0, true, 60);
    okno->FormularStari->edSDCExit(okno->FormularStari->edDalsi);
    SetEditExpression(okno->edPodil, QStringLiteral("1/2"));
    TStringGridV *plocha = okno->PodlahovaPlocha->Tabulka->sgTabulka;
    plocha->SetCells(0, 1, QStringLiteral("pokoj"));
    plocha->SetCells(2, 1, QStringLiteral("50"));
    plocha->SetValues(2, 1, 50);
    okno->PodlahovaPlocha->AktualizujTabulku();
    const int pozice = Ulozena(*okno);
    UI.Messages.clear();
    EXPECT_DOUBLE_EQ(ItemPriceByKind(pozice, kFlatKind, CurrentSection()), c.Cena);
    EXPECT_TRUE(UI.Messages.isEmpty()) << UI.Messages.first().Text.toStdString();
    EXPECT_TRUE(UI.Shown.isEmpty());
  }
}

// Every page as the screen shows it, under a current decree and an old one;
// set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(BytTest, EveryPageRenders) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int predpis : {kDecree53of2016, kDecree540of2002}) {
    Dokument.Decree(predpis);
    auto okno = Nove();
    okno->cbAnalytika->setChecked(true);
    okno->cbAnalytikaClick(nullptr);
    okno->show();
    VyfotStranky(*okno, QStringLiteral("byt_%1").arg(predpis));
    if (predpis == kDecree53of2016) {
      okno->PageControl1->setCurrentIndex(0);
      ZvolUmisteni(*okno, TByt::kVRodinnemDome);
      QApplication::processEvents();
      if (!slozka.isEmpty()) {
        EXPECT_TRUE(okno->grab().toImage().save(QDir(slozka).filePath(QStringLiteral("byt_rd.png"))));
      }
    }
  }
}

} // namespace
