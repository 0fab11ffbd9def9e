// The engineering structure window: what the chosen kind of the catalogue
// gives, the search, the depth of pipelines, the completion limit, the load
// order that lets stored values win, a missing catalogue, the catalogue of
// another decree, and a structure entered as a user does and priced.

#include "items/buildings/uInzenyr.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// A catalogue of Pocet kinds "<n>.<i> stavba <i>" in metres with the
// variants "betonová" and "plastová" at Ceny; kind 5 has two CZ-CC codes and
// an SKP code with a second variant after "/". Prejmenuj names kinds
// otherwise by position; the SKP codes are Skp + "." + position.
void UlozKatalog(int Pocet = 70, const std::function<QString(int)> &Prejmenuj = {},
                 std::pair<double, double> Ceny = {500.75, 800}, const QString &Skp = QStringLiteral("46.21")) {
  if (EngineeringStructureFileName(CurrentSection()).isEmpty())
    return;
  TDataFile f;
  f.String(QStringLiteral("IS")).Int32(Pocet);
  for (int i = 0; i < Pocet; ++i) {
    const QString nazev = Prejmenuj ? Prejmenuj(i) : QStringLiteral("%1.%2 stavba %2").arg(1 + i / 10).arg(i);
    f.String(i == 5 ? QStringLiteral("2221,2222") : QStringLiteral("22%1").arg(i))
        .String(i == 5 ? Skp + QStringLiteral(".5/2") : QStringLiteral("%1.%2").arg(Skp).arg(i))
        .String(nazev)
        .String(QStringLiteral("m"))
        .Int32(2)
        .String(QStringLiteral("betonová"))
        .Double(Ceny.first)
        .String(QStringLiteral("plastová"))
        .Double(Ceny.second);
  }
  f.Save(EngineeringStructureFileName(CurrentSection()));
}

class InzenyrTest : public TOknaBudovTest {
protected:
  InzenyrTest() : TOknaBudovTest(QStringLiteral("INZENYR.va")) {}
  void UlozKi() override {}
  void SetUp() override {
    TOknaBudovTest::SetUp();
    UlozKatalog();
  }

  std::unique_ptr<TInzenyr> Nova() {
    auto okno = std::make_unique<TInzenyr>();
    okno->AfterConstruction();
    okno->SetVCastiPosudku(1);
    return okno;
  }
  static void Vyber(TInzenyr &Okno, int Druh) {
    Okno.cbDruh->setCurrentIndex(Druh);
    Okno.cbDruhChange();
  }
  int Ulozene(TInzenyr &Okno) {
    EXPECT_TRUE(StoreItemWindow(Okno, true));
    return Okno.PoziceVSouboru();
  }
};

TEST_F(InzenyrTest, ANewStructureShowsTheFirstKindOfTheCatalogue) {
  auto okno = Nova();
  EXPECT_EQ(okno->windowTitle(), QStringLiteral("Inženýrská stavba"));
  ASSERT_EQ(okno->cbDruh->count(), 70);
  EXPECT_EQ(okno->cbDruh->currentText(), QStringLiteral("1.0 stavba 0"));
  EXPECT_EQ(okno->cbKonstrukce->count(), 2);
  EXPECT_EQ(okno->edJednotka->text(), QStringLiteral("m"));
  EXPECT_EQ(okno->edPocet->text(), QStringLiteral("1.00"));
  EXPECT_EQ(okno->laV->text(), QStringLiteral("= 1.00 m"));
  EXPECT_EQ(okno->edStupen->text(), QStringLiteral("100"));
  EXPECT_EQ(okno->edPodil->text(), QStringLiteral("1/1"));
  EXPECT_TRUE(okno->ChybejiciData->isHidden());
  // 441/2013: no Kp, the linear box and the index page show.
  EXPECT_FALSE(okno->KpBox->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->cbLiniova->isVisibleTo(okno.get()));
  EXPECT_TRUE(okno->PageControl1->isTabVisible(TInzenyr::kStrankaIndexy));
  EXPECT_FALSE(okno->laStupen->isVisibleTo(okno.get()));
}

// A variant price with a fraction of a crown shows as whole crowns; the SKP
// code loses its second variant; two CZ-CC codes make a choice, one a plain edit.
TEST_F(InzenyrTest, TheKindGivesVariantsPriceCodesAndUnit) {
  auto okno = Nova();
  Vyber(*okno, 5);
  EXPECT_EQ(okno->cbKonstrukce->itemText(0), QStringLiteral("betonová"));
  EXPECT_EQ(okno->edCena->text(), QStringLiteral("500.00"));
  EXPECT_DOUBLE_EQ(okno->edCena->Value, 500);
  EXPECT_EQ(okno->edSKP->text(), QStringLiteral("46.21.5"));
  EXPECT_FALSE(okno->edCZCC->isEditable());
  EXPECT_EQ(okno->edCZCC->count(), 2);
  EXPECT_EQ(okno->edCZCC->currentText(), QStringLiteral("2221"));
  okno->cbKonstrukce->setCurrentIndex(1);
  okno->cbKonstrukceChange();
  EXPECT_EQ(okno->edCena->text(), QStringLiteral("800.00"));
  Vyber(*okno, 6);
  EXPECT_TRUE(okno->edCZCC->isEditable());
  EXPECT_EQ(okno->edCZCC->currentText(), QStringLiteral("226"));
}

// A kind listed without prices offers no variant and drops the price of the
// kind shown before, so that the user types its price.
TEST_F(InzenyrTest, AKindWithoutPricesKeepsNoPriceOfTheKindBefore) {
  TDataFile f;
  f.String(QStringLiteral("IS")).Int32(2);
  f.String(QStringLiteral("2221")).String(QStringLiteral("46.21.1")).String(QStringLiteral("1.1 s cenou"));
  f.String(QStringLiteral("m")).Int32(1).String(QStringLiteral("betonová")).Double(700);
  f.String(QStringLiteral("2222")).String(QStringLiteral("46.21.2")).String(QStringLiteral("1.2 bez ceny"));
  f.String(QStringLiteral("m")).Int32(0);
  f.Save(EngineeringStructureFileName(CurrentSection()));
  auto okno = Nova();
  Vyber(*okno, 0);
  EXPECT_DOUBLE_EQ(okno->edCena->Value, 700);
  Vyber(*okno, 1);
  EXPECT_EQ(okno->cbKonstrukce->count(), 0);
  EXPECT_DOUBLE_EQ(okno->edCena->Value, 0);
  EXPECT_EQ(okno->edJednotka->text(), QStringLiteral("m"));
}

// Another CZ-CC code of the kind asks for its Ki; without a Ki entry of it
// the user is told to choose one.
TEST_F(InzenyrTest, AnotherCzCcCodeWithoutItsKiEntryIsWarnedAbout) {
  auto okno = Nova();
  Vyber(*okno, 5);
  okno->edCZCC->setCurrentIndex(1);
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Novému kódu CZ-CC"));
  okno->edCZCCChanged();
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rNovému kódu CZ-CC musíte vybrat odpovídající koeficient Ki\u00A0!"));
  EXPECT_EQ(okno->edCZCC->currentText(), QStringLiteral("2222"));
}

TEST_F(InzenyrTest, TheDepthShowsForThePipelinesOnly) {
  auto okno = Nova();
  const struct {
    int Druh;
    bool Hloubka;
  } cases[] = {{42, false}, {43, true}, {61, true}, {62, false}};
  for (const auto &c : cases) {
    Vyber(*okno, c.Druh);
    EXPECT_EQ(okno->edHloubka->isVisibleTo(okno.get()), c.Hloubka) << c.Druh;
    EXPECT_EQ(okno->laHloubkaB->isVisibleTo(okno.get()), c.Hloubka) << c.Druh;
  }
}

TEST_F(InzenyrTest, TheSearchGoesRoundFromTheKindAfterTheSelectedOne) {
  auto okno = Nova();
  Vyber(*okno, 20);
  // Only before the selected kind: found by the second pass.
  EXPECT_TRUE(okno->HledejStavbu(QStringLiteral(" STAVBA 7 ")));
  EXPECT_EQ(okno->cbDruh->currentIndex(), 7);
  // The next one after it, not the selected one itself.
  EXPECT_TRUE(okno->HledejStavbu(QStringLiteral("stavba 1")));
  EXPECT_EQ(okno->cbDruh->currentIndex(), 10);
  EXPECT_FALSE(okno->HledejStavbu(QStringLiteral("žumpa")));
  EXPECT_EQ(okno->cbDruh->currentIndex(), 10);
}

TEST_F(InzenyrTest, TheCompletionDegreeIsAtMost100) {
  auto okno = Nova();
  const struct {
    double Stupen;
    bool Odmitnut;
  } cases[] = {{100, false}, {100.5, true}, {99.5, false}};
  for (const auto &c : cases)
    EXPECT_EQ(okno->edStupen->Kontrola(c.Stupen).isEmpty(), !c.Odmitnut) << c.Stupen;
  EXPECT_EQ(okno->edStupen->Kontrola(100.5), ResourceText(65076));
}

// The kind's handler runs before the values it derives are read, so a price
// the user kept and the stored codes come back as stored.
TEST_F(InzenyrTest, StoredValuesWinOverWhatTheKindGives) {
  auto okno = Nova();
  Vyber(*okno, 5);
  okno->edCena->setText(QStringLiteral("612.00"));
  okno->edCena->Value = 612;
  okno->NastavCZCC(QStringLiteral("2222"));
  const int pozice = Ulozene(*okno);
  auto nove = Nova();
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(nove.get(), pozice, false));
  EXPECT_EQ(nove->cbDruh->currentIndex(), 5);
  EXPECT_DOUBLE_EQ(nove->edCena->Value, 612);
  EXPECT_TRUE(nove->edCZCC->isEditable());
  EXPECT_EQ(nove->edCZCC->currentText(), QStringLiteral("2222"));
  EXPECT_TRUE(DocumentSaved);
}

// What the load gives a table that lacks a value.
TEST_F(InzenyrTest, ATableWithoutAValueLoadsItsDefault) {
  const int pozice = Doc.Table(kEngineeringStructureKind)
                         .Text(kItemNameIdent, QStringLiteral("Stoka"))
                         .Int(kItemSectionIdent, 1)
                         .Text(kLayingDepthIdent, QString())
                         .Write();
  auto okno = Nova();
  Vyber(*okno, 30);
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  EXPECT_EQ(okno->cbDruh->currentIndex(), 0);
  EXPECT_EQ(okno->cbKonstrukce->count(), 2);
  EXPECT_EQ(okno->edHloubka->text(), QStringLiteral("0.00"));
  EXPECT_TRUE(okno->cbZaklady->isChecked());
  EXPECT_EQ(okno->KpBox->edKpUprava->text(), QStringLiteral("0"));
}

// The catalogue is not shipped: without it the window opens, names the
// file, and a stored kind and variant survive opening and storing.
TEST_F(InzenyrTest, WithoutTheCatalogueTheWindowOpensAndKeepsTheStoredKind) {
  auto okno = Nova();
  Vyber(*okno, 44);
  okno->cbKonstrukce->setCurrentIndex(1);
  okno->cbKonstrukceChange();
  const int pozice = Ulozene(*okno);
  QFile::remove(TestPath(EngineeringStructureFileName(CurrentSection())));
  std::unique_ptr<TInzenyr> bez;
  ASSERT_NO_THROW(bez = Nova());
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_EQ(bez->cbDruh->count(), 0);
  ASSERT_EQ(bez->ChybejiciData->Oznameni().size(), 1);
  EXPECT_TRUE(bez->ChybejiciData->Oznameni()[0].startsWith(QStringLiteral("Chybí soubor ") +
                                                           EngineeringStructureFileName(CurrentSection())));
  ASSERT_TRUE(LoadItemWindow(bez.get(), pozice, false));
  EXPECT_DOUBLE_EQ(bez->edCena->Value, 800);
  ASSERT_TRUE(StoreItemWindow(*bez, false));
  TVAIOEngine &e = DM->IOEngine;
  EXPECT_EQ(e.ReadInteger(kKindChoiceIdent, -1), 44);
  EXPECT_EQ(e.ReadText(kKindChoiceIdent, QString()), QStringLiteral("5.44 stavba 44"));
  EXPECT_EQ(e.ReadInteger(kConstructionIdent, -1), 1);
  EXPECT_EQ(e.ReadText(kConstructionIdent, QString()), QStringLiteral("plastová"));
  EXPECT_DOUBLE_EQ(e.ReadDouble(kConstructionIdent, -1), 800);
}

// Under another decree the catalogue renumbers or drops kinds: the kind is
// found again by its name and unit, with the new decree's price, or the
// item is left without a kind and the user is told.
TEST_F(InzenyrTest, AfterADecreeChangeTheKindIsFoundByIdentityOrLeftUnchosen) {
  Dokument.Decree(kDecree540of2002);
  UlozKatalog();
  auto okno = Nova();
  Vyber(*okno, 12);
  okno->cbKonstrukce->setCurrentIndex(1);
  okno->cbKonstrukceChange();
  // The new catalogue has one kind fewer before it and other prices.
  Dokument.Decree(kDecree364of2010);
  UlozKatalog(
      20, [](int i) { return QStringLiteral("9.%1 stavba %2").arg(i).arg(i + 1); }, {610, 910},
      QStringLiteral("46.22"));
  okno->ZmenaVyhlasky();
  EXPECT_EQ(okno->cbDruh->currentIndex(), 11);
  EXPECT_EQ(okno->cbKonstrukce->currentText(), QStringLiteral("plastová"));
  EXPECT_DOUBLE_EQ(okno->edCena->Value, 910);
  EXPECT_EQ(okno->edSKP->text(), QStringLiteral("46.22.11"));
  EXPECT_TRUE(UI.Shown.isEmpty());

  // A kind the catalogue of the next decree lacks.
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("\rDruh stavby"));
  Dokument.Decree(kDecree441of2013);
  UlozKatalog(10, [](int i) { return QStringLiteral("1.%1 jiná %1").arg(i); });
  okno->ZmenaVyhlasky();
  EXPECT_EQ(okno->cbDruh->currentIndex(), -1);
  EXPECT_EQ(okno->cbKonstrukce->count(), 0);
  EXPECT_DOUBLE_EQ(okno->edCena->Value, 0);
  EXPECT_EQ(okno->edSKP->text(), QString());
  ASSERT_EQ(UI.Shown.size(), 1);
  // The message convention binds the preposition and the "!" to their words.
  EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rDruh stavby \"stavba 12\" v\u00A0katalogu inženýrských staveb platného "
                                             "předpisu není, vyberte druh stavby znovu\u00A0!"));
}

// Entered through the window's own controls and priced by the dispatch:
// ZCU = 500 x 1.1 x 2 x 0.8 = 880 Kč/m; x 100 m, 75 % wear: 22 000 Kč.
TEST_F(InzenyrTest, AStructureEnteredInTheWindowIsPricedByTheDecree) {
  Dokument.Decree(kDecree540of2002);
  UlozKatalog();
  const TRegisteredItemWindow *registrace = FindItemWindow(QStringLiteral("TInzenyr"));
  ASSERT_NE(registrace, nullptr);
  std::unique_ptr<IItemWindow> vytvorene = registrace->CreateForKind(kEngineeringStructureKind);
  auto *okno = dynamic_cast<TInzenyr *>(vytvorene.get());
  ASSERT_NE(okno, nullptr);
  okno->SetVCastiPosudku(1);
  Vyber(*okno, 10);
  const auto napis = [](TEditV *Edit, const QString &Text, double Hodnota) {
    Edit->setText(Text);
    Edit->Value = Hodnota;
  };
  napis(okno->edPocet, QStringLiteral("100"), 100);
  okno->NastavVysledek();
  napis(okno->edPoloha, QStringLiteral("1.1"), 1.1);
  napis(okno->edKi, QStringLiteral("2"), 2);
  napis(okno->KpBox->edKp, QStringLiteral("0.8"), 0.8);
  napis(okno->FormularStari->edStari, QStringLiteral("30"), 30);
  napis(okno->FormularStari->edDalsi, QStringLiteral("10"), 10);
  okno->cbZaklady->setChecked(false);
  const int pozice = Ulozene(*okno);
  EXPECT_EQ(okno->laV->text(), QStringLiteral("= 100.00 m"));
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  const double cena = ItemPriceByKind(pozice, kEngineeringStructureKind, CurrentSection());
  EXPECT_DOUBLE_EQ(cena, 22000);
  for (const auto &zprava : UI.Messages)
    ADD_FAILURE() << zprava.Text.toStdString();
}

// Under 53/2016 with the shipped catalogue and Ki file, rows of the
// catalogue entered through the window's own controls and priced as a cost
// value (no index): 50 years of lifetime and 10 of age take 20 % of wear;
// K5 1.00.
// - 21.6, low and medium pressure gas pipeline DN 100 mm of steel under a
//   pavement: 1 715 Kč/m, Ki 2,296 (46.21.42.3); 1 715 x 1.00 x 2.296 =
//   3 937.64 Kč/m; x 120 m = 472 516.80 Kč; x 0.8 = 378 013.44 Kč.
// - 16.9, street lighting with poles up to 8 m, per metre of the network:
//   580 Kč/m, Ki 2,214 (the row of CZ-CC 2224, 46.21.43..; no row prints
//   SKP 46.21.43.2); 580 x 2.214 = 1 284.12 Kč/m; x 250 m = 321 030 Kč;
//   x 0.8 = 256 824 Kč.
// - 2.1, tanks of sewage plants, metal (settled from 540/2002): 7 554 Kč/m3,
//   Ki 2,331 (46.21.64.1); 7 554 x 2.331 = 17 608.374 Kč/m3; x 300 m3 =
//   5 282 512.20 Kč; x 0.8 = 4 226 009.76 Kč.
TEST_F(InzenyrTest, RowsOfTheShippedCatalogueArePricedAsTheDecreePrintsThem) {
  Dokument.Decree(kDecree53of2016);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.023")));
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.0G8")));
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  const struct {
    int Druh;
    const char *Nazev;
    int Varianta;
    double Cena;
    double Ki;
    const char *TypedKi;
    double Pocet;
    double Vysledek;
  } cases[] = {
      {128, "21.6 Plynovody nízkotlaké a středotlaké", 0, 1715, 2.296, nullptr, 120, 378013.44},
      {89, "16.9 Sítě kabelové se sloupy uličními do 8 m", 0, 580, 2.214, nullptr, 250, 256824},
      {3, "2.1 Nádrže a jímky pozemních čistíren odpadních vod", 4, 7554, 2.331, nullptr, 300, 4226009.76},
  };
  const auto napis = [](TEditV *Edit, const QString &Text, double Hodnota) {
    Edit->setText(Text);
    Edit->Value = Hodnota;
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Nazev);
    auto okno = Nova();
    Vyber(*okno, c.Druh);
    EXPECT_TRUE(okno->cbDruh->currentText().startsWith(QString::fromUtf8(c.Nazev)));
    okno->cbKonstrukce->setCurrentIndex(c.Varianta);
    okno->cbKonstrukceChange();
    EXPECT_DOUBLE_EQ(okno->edCena->Value, c.Cena);
    if (c.TypedKi)
      napis(okno->edKi, QString::fromLatin1(c.TypedKi), c.Ki);
    EXPECT_DOUBLE_EQ(okno->edKi->Value, c.Ki);
    napis(okno->edPocet, QString::number(c.Pocet), c.Pocet);
    napis(okno->edPoloha, QStringLiteral("1"), 1);
    napis(okno->FormularStari->edStari, QStringLiteral("10"), 10);
    napis(okno->FormularStari->edDalsi, QStringLiteral("40"), 40);
    const int pozice = Ulozene(*okno);
    EXPECT_NEAR(ItemPriceByKind(pozice, kEngineeringStructureKind, CurrentSection()), c.Vysledek, 0.005);
    if (c.Druh == 128) {
      okno->show();
      VyfotStranky(*okno, QStringLiteral("inzenyr_plynovod"));
    }
  }
}

// A kind of the shipped catalogue takes the Ki of its own row of the Ki
// annex. From 456/2008 on by its CZ-CC code (the class, else its group), a
// group the annex divides (230) or no CZ-CC code by its SKP code, printed
// as it stands or as the row of its group; before by the SKP code as
// printed. Where no row prints a Ki the box stays blank and says so, and
// two CZ-CC codes of a kind leave the choice between their rows to the
// valuer. Values as the annexes print them:
// - 345/2015 annex 41 (53/2016): "2141 46.21.21.. Mosty a visuté dálnice
//   1,996", "213 Plochy letišť 46.23.14 ... 2,263", "2212 46.21.32.. ...
//   2,331", "2222 46.21.41.1,2,9 46.21.42.1,2 46.21.64.1 ... 2,318"; 2153
//   (drainage, 46.24.12.6-7) prints no value, nor 2302 (46.21.51..,
//   cooling towers).
// - 456/2008 point 76: "213 Plochy letišť 46.23.14.. ... 2,238".
// - 450/2012: "2142 46.21.22.. Tunely, podjezdy a podchody, podzemní objekty
//   (kromě důlních) 2,058"; galleries 46.21.22.2 have no CZ-CC code.
// - 617/2006 (its catalogue numbers the items one chapter lower, and codes
//   its water lines 46.21.31.2): "46.21.21.1 mosty pozemních komunikací
//   1,917", "46.21.31.2 řady vodovodní přívodní a zásobovací 2,079".
// - 279/1997 in its last wording (338/2001), whose water lines keep
//   46.21.32.1: no row prints it (46.21.32 prints .4 and .5 only).
TEST_F(InzenyrTest, AKindTakesTheKiOfItsOwnAnnexRow) {
  const QString neuvadi = QStringLiteral("Koeficient změny cen Ki tohoto druhu stavby předpis neuvádí, zadejte jej.");
  const struct {
    int Predpis;
    const char *Katalog;
    const char *SouborKi;
    int Druh;
    const char *Nazev;
    int CzCc;  // the code chosen in the CZ-CC box
    double Ki; // 0: blank
  } cases[] = {
      {kDecree53of2016, "data.023", "data.0G8", 8, "4.1 Mosty pozemních komunikací", 0, 1.996},
      {kDecree53of2016, "data.023", "data.0G8", 9, "4.2 Mosty drážních komunikací", 0, 1.996},
      {kDecree53of2016, "data.023", "data.0G8", 13, "6.1 Letištní plochy", 0, 2.263},
      {kDecree53of2016, "data.023", "data.0G8", 43, "12.1 Vodovody trubní DN 80 mm", 0, 2.331},
      {kDecree53of2016, "data.023", "data.0G8", 43, "12.1 Vodovody trubní DN 80 mm", 1, 2.318},
      {kDecree53of2016, "data.023", "data.0G8", 0, "1.1 Věže chladicí a odplynovače", 0, 0},
      {kDecree53of2016, "data.023", "data.0G8", 93, "17.1 Drenáže odvodňovací", 0, 0},
      {kDecree456of2008, "data.013", "data.098", 13, "6.1 Letištní plochy", 0, 2.238},
      {kDecree450of2012, "data.023", "data.0D8", 36, "11.2 Štoly", 0, 2.058},
      {kDecree617of2006, "data.003", "data.078", 8, "3.1 Mosty pozemních komunikací", 0, 1.917},
      {kDecree617of2006, "data.003", "data.078", 43, "11.1 Vodovody trubní DN 80 mm", 0, 2.079},
      {kDecree338of2001, "data.003", "data.038", 43, "11.1 Vodovody trubní DN 80 mm", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Nazev) + " " + c.SouborKi);
    Dokument.Decree(c.Predpis);
    ASSERT_EQ(EngineeringStructureFileName(CurrentSection()), QString::fromLatin1(c.Katalog));
    ASSERT_EQ(KiDataFileName(CurrentSection()), QString::fromLatin1(c.SouborKi));
    ASSERT_TRUE(CopyShippedDataFile(QString::fromLatin1(c.Katalog)));
    ASSERT_TRUE(CopyShippedDataFile(QString::fromLatin1(c.SouborKi)));
    auto okno = Nova();
    // A kind with a Ki shown before: a blank one must not keep it.
    Vyber(*okno, 14);
    Vyber(*okno, c.Druh);
    ASSERT_TRUE(okno->cbDruh->currentText().startsWith(QString::fromUtf8(c.Nazev)));
    if (c.CzCc > 0) {
      okno->edCZCC->setCurrentIndex(c.CzCc);
      // The decree's Ki list, which would offer the entry, is not shipped.
      TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Novému kódu CZ-CC"));
      okno->edCZCCChanged();
    }
    EXPECT_DOUBLE_EQ(okno->edKi->Value, c.Ki);
    EXPECT_EQ(okno->edKi->text().isEmpty(), c.Ki == 0);
    EXPECT_EQ(okno->KiBox->ChybejiciData->Oznameni().contains(neuvadi), c.Ki == 0);
  }
}

// A kind whose row prints no Ki is priced once the valuer types it; until
// then the price stops. Under 53/2016, 17.1 drainage of plastic pipes, 55
// Kč/m, 100 m, K5 1.00, Ki typed 2.5, 10 of 50 years (20 % wear):
// 55 x 1.00 x 2.5 = 137.50 Kč/m; x 100 m = 13 750 Kč; x 0.8 = 11 000 Kč.
// Beside it a road bridge, whose Ki the group row gives: 14 657 Kč/m2 x 1.996
// = 29 255.372 Kč/m2; x 100 m2 = 2 925 537.20 Kč; x 0.8 = 2 340 429.76 Kč.
TEST_F(InzenyrTest, APriceWithoutAPrintedKiWaitsForTheTypedKi) {
  Dokument.Decree(kDecree53of2016);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.023")));
  ASSERT_TRUE(CopyShippedDataFile(QStringLiteral("data.0G8")));
  RegisterBuildingItemWriters();
  CalcPrecision = 3;
  const auto napis = [](TEditV *Edit, const QString &Text, double Hodnota) {
    Edit->setText(Text);
    Edit->Value = Hodnota;
  };
  const auto zadej = [&](int Druh) {
    auto okno = Nova();
    Vyber(*okno, Druh);
    napis(okno->edPocet, QStringLiteral("100"), 100);
    napis(okno->edPoloha, QStringLiteral("1"), 1);
    napis(okno->FormularStari->edStari, QStringLiteral("10"), 10);
    napis(okno->FormularStari->edDalsi, QStringLiteral("40"), 40);
    return okno;
  };
  auto most = zadej(8);
  EXPECT_NEAR(ItemPriceByKind(Ulozene(*most), kEngineeringStructureKind, CurrentSection()), 2340429.76, 0.005);
  most->show();
  VyfotStranky(*most, QStringLiteral("inzenyr_most"));
  auto drenaz = zadej(93);
  drenaz->show();
  VyfotStranky(*drenaz, QStringLiteral("inzenyr_drenaz"));
  const int pozice = Ulozene(*drenaz);
  EXPECT_EQ(RaisedMessage([&] { ItemPriceByKind(pozice, kEngineeringStructureKind, CurrentSection()); }),
            QStringLiteral("Koeficient změny cen Ki není zadán !"));
  napis(drenaz->edKi, QStringLiteral("2.5"), 2.5);
  EXPECT_NEAR(ItemPriceByKind(Ulozene(*drenaz), kEngineeringStructureKind, CurrentSection()), 11000, 0.005);
}

TEST_F(InzenyrTest, EveryPageRenders) {
  for (const int predpis : {kDecree53of2016, kDecree3of2008, kDecree295of1995}) {
    Dokument.Decree(predpis);
    UlozKatalog();
    auto okno = Nova();
    Vyber(*okno, 43);
    okno->cbNedokoncena->setChecked(true);
    okno->cbNedokoncenaClick();
    okno->show();
    VyfotStranky(*okno, QStringLiteral("inzenyr_%1").arg(predpis));
  }
  QFile::remove(TestPath(EngineeringStructureFileName(CurrentSection())));
  auto okno = Nova();
  okno->show();
  VyfotStranky(*okno, QStringLiteral("inzenyr_bez_katalogu"));
}

} // namespace
