// The windows of the buildings valued by type (family house, cottage,
// ancillary building, garage): a price from what a user enters, the rules
// between construction, roof and attic, the hand-typed K4 and completion
// degree of the oldest decrees, what a load selects when an id is missing,
// and the missing share tables of the decree.

#include "items/buildings/uGaraz.h"
#include "items/buildings/uOknaBudov.h"
#include "items/buildings/uRekreacni.h"
#include "items/buildings/uRodinny.h"
#include "items/buildings/uVedlejsi.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frK4.h"
#include "items/frames/frKiBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/buildings/HlavniStavbaTestSupport.h"
#include "tests/items/buildings/StrankyTestSupport.h"
#include "tests/items/buildings/StromTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TableEntries.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"

#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>

#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <cstring>

#include <gtest/gtest.h>

namespace {

QByteArray TableBytes(int Position) { return TableBytes(DM->IOEngine, Position); }

// A choice as the user makes it.
void Vyber(TComboBoxV *Combo, int Index) {
  Combo->setCurrentIndex(Index);
  Q_EMIT Combo->activated(Index);
}

// A number typed into an edit and the edit left: the edit takes the value of
// the expression, then tells that it was left.
void Napis(TEditV *Edit, const QString &Text) {
  Edit->setText(Text);
  QString vyraz = Text;
  int chyba = 0;
  Edit->Value = EvaluateExpression(vyraz, chyba);
  Q_EMIT Edit->editingFinished();
}

class MaleStavbyTest : public ::testing::Test {
public:
  void SetUp() override {
    Dokument.Decree(kDecree441of2013);
    DocumentSaved = true;
    ItemWindowLoading = false;
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.VecnaHodnota = false;
      s.K5 = 1;
    });
    StromPolozek = &Strom;
    InstallBuildingComputations();
    RegisterBuildingWindows();
    RegisterBuildingItemWriters();
  }
  void TearDown() override {
    StromPolozek = nullptr;
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
  }

  // A window as the item-kind chooser makes it.
  template <class W> std::unique_ptr<W> Nove() {
    const TRegisteredItemWindow *registered = FindItemWindow(QString::fromLatin1(W::staticMetaObject.className()));
    EXPECT_NE(registered, nullptr);
    std::unique_ptr<IItemWindow> okno = registered->Create();
    std::unique_ptr<W> w(dynamic_cast<W *>(okno.release()));
    w->SetVCastiPosudku(1);
    return w;
  }
  template <class W> std::unique_ptr<W> Ulozene() {
    auto okno = Nove<W>();
    EXPECT_TRUE(StoreItemWindow(*okno, true));
    DocumentSaved = true;
    return okno;
  }
  bool Zprava(const QString &Zacatek) const {
    for (const auto &m : UI.Messages)
      if (m.Text.contains(Zacatek))
        return true;
    for (const auto &m : UI.Shown)
      if (m.Text.contains(Zacatek))
        return true;
    return false;
  }

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("MALE.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("MALE.va")};
  TStrom Strom;
};

// ---------------------------------------------------------------- prices

// What a user enters in every window: the choices, 500 m3, Ki 2.5, K5 1, no
// age; the price in a cost-value section is ZC x K4 1 x K5 1 x Ki 2.5 x 500.
template <class W> double Oceneni(MaleStavbyTest &t, std::unique_ptr<W> okno, int Kind, int Konstrukce) {
  okno->FormularK4->cbK4Rucne->setChecked(true);
  EXPECT_TRUE(StoreItemWindow(*okno, true));
  Vyber(okno->cbUziti, 0);
  Vyber(okno->cbKonstrukce, Konstrukce);
  TStringGridV *objem = okno->ObestavenyProstor->sgTabulka;
  objem->SetCells(0, 1, QStringLiteral("Přízemí"));
  objem->SetCells(1, 1, QStringLiteral("10 x 10 x 5"));
  objem->SetValues(1, 1, 500);
  objem->SetCells(2, 1, QStringLiteral("500,00"));
  objem->SetValues(2, 1, 500);
  okno->ObestavenyProstor->ZjistiCelkem();
  Napis(okno->edKi, QStringLiteral("2,5"));
  Napis(okno->edPoloha, QStringLiteral("1"));
  EXPECT_TRUE(StoreItemWindow(*okno, true));
  t.UI.Messages.clear();
  t.UI.Shown.clear();
  const double cena = ItemPriceByKind(okno->PoziceVSouboru(), Kind, CurrentSection());
  for (const auto &m : t.UI.Messages)
    ADD_FAILURE() << m.Text.toStdString();
  for (const auto &m : t.UI.Shown)
    ADD_FAILURE() << m.Text.toStdString();
  return cena;
}

TEST_F(MaleStavbyTest, WhatAUserEntersIsPricedByTheWriterOfTheKind) {
  Dokument.Decree(kDecree53of2016);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  // ZC: the family house 2290 (brick, no cellar, one floor, pitched roof),
  // the cottage 1750, the ancillary building 1250, the assembled garage 1375.
  EXPECT_DOUBLE_EQ(Oceneni(*this, Nove<TRodinny>(), 1003, 0), 2290 * 2.5 * 500);
  EXPECT_DOUBLE_EQ(Oceneni(*this, Nove<TRekreacni>(), 1004, 0), 1750 * 2.5 * 500);
  EXPECT_DOUBLE_EQ(Oceneni(*this, Nove<TVedlejsi>(), 1005, 0), 1250 * 2.5 * 500);
  EXPECT_DOUBLE_EQ(Oceneni(*this, Nove<TGaraz>(), 1006, 1), 1375 * 2.5 * 500);
}

// ---------------------------------------------------------------- roof and attic

TEST_F(MaleStavbyTest, ConstructionsThatAllowNoAtticForceAndLockTheRoof) {
  struct TCase {
    const char *Okno;
    int Konstrukce;
    bool Zamkne;
  } const cases[] = {
      {"TRekreacni", 4, true}, {"TRekreacni", 3, false}, {"TVedlejsi", 4, true}, {"TVedlejsi", 3, false},
      {"TGaraz", 2, true},     {"TGaraz", 3, true},      {"TGaraz", 1, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(std::string(c.Okno) + " " + std::to_string(c.Konstrukce));
    std::unique_ptr<TMalaStavba> okno;
    if (std::string(c.Okno) == "TRekreacni")
      okno = Nove<TRekreacni>();
    else if (std::string(c.Okno) == "TVedlejsi")
      okno = Nove<TVedlejsi>();
    else
      okno = Nove<TGaraz>();
    Vyber(okno->cbPodkrovi, 2);
    Vyber(okno->cbKonstrukce, c.Konstrukce);
    EXPECT_EQ(okno->cbStrecha->currentIndex(), c.Zamkne ? 1 : 0);
    EXPECT_EQ(okno->cbStrecha->isEnabled(), !c.Zamkne);
    EXPECT_EQ(okno->cbPodkrovi->currentIndex(), c.Zamkne ? 0 : 2);
    EXPECT_EQ(okno->cbPodkrovi->isEnabled(), !c.Zamkne);
  }
}

TEST_F(MaleStavbyTest, AnUnlockingConstructionKeepsTheRoofChosen) {
  auto garaz = Nove<TGaraz>();
  Vyber(garaz->cbKonstrukce, 2);
  Vyber(garaz->cbKonstrukce, 1);
  EXPECT_TRUE(garaz->cbStrecha->isEnabled());
  EXPECT_EQ(garaz->cbStrecha->currentIndex(), 1);
  EXPECT_FALSE(garaz->cbPodkrovi->isEnabled());
}

TEST_F(MaleStavbyTest, TheFlatRoofOfAFamilyHouseEmptiesTheAttic) {
  auto dum = Nove<TRodinny>();
  Vyber(dum->cbPodkrovi, 3);
  Vyber(dum->cbStrecha, 1);
  EXPECT_EQ(dum->cbPodkrovi->currentIndex(), 0);
  EXPECT_FALSE(dum->cbPodkrovi->isEnabled());
  Vyber(dum->cbStrecha, 0);
  EXPECT_TRUE(dum->cbPodkrovi->isEnabled());
  EXPECT_EQ(dum->cbPodkrovi->currentIndex(), 0);
}

TEST_F(MaleStavbyTest, AWoodenFamilyHouseKeepsAFlatRoofFrom127of1999On) {
  for (const int predpis : {kDecree295of1995, kDecree127of1999}) {
    Dokument.Decree(predpis);
    auto dum = Nove<TRodinny>();
    Vyber(dum->cbKonstrukce, 3);
    Vyber(dum->cbStrecha, 1);
    EXPECT_EQ(dum->cbStrecha->currentIndex(), predpis == kDecree127of1999 ? 1 : 0) << predpis;
  }
}

// ---------------------------------------------------------------- the family house

TEST_F(MaleStavbyTest, FamilyRecreationChangesTheMainBuildingWithoutStoring) {
  auto dum = Ulozene<TRodinny>();
  const int obec = dum->ZjistiHlavniStavbuRodinneho();
  EXPECT_LT(obec, 2);
  dum->cbRekreace->click();
  EXPECT_EQ(dum->ZjistiHlavniStavbuRodinneho(), 2);
  EXPECT_TRUE(DocumentSaved);
  dum->cbRekreace->click();
  EXPECT_EQ(dum->ZjistiHlavniStavbuRodinneho(), obec);
}

// The ancillary building starts its location index at "Budovy pro školství
// a zdravotnictví", no recommendation; the garage at "Garáže", which is one.
TEST_F(MaleStavbyTest, TheLocationIndexStartsAtTheWindowsKindOfMainBuilding) {
  Dokument.Decree(kDecree345of2015);
  {
    SCOPED_TRACE("ancillary building");
    auto w = Nove<TVedlejsi>();
    w->show();
    OverHlavniStavbu(*w->FormularIndexy, UI, "Budovy pro školství a zdravotnictví", 4, false);
  }
  {
    SCOPED_TRACE("garage");
    auto w = Nove<TGaraz>();
    w->show();
    OverHlavniStavbu(*w->FormularIndexy, UI, "Garáže", 6, true);
  }
}

// From 617/2006 on a flat in a family house is not priced: the box shows
// only while an older item has it ticked, and the page warns.
TEST_F(MaleStavbyTest, TheFlatBoxAndItsWarningByDecree) {
  const QString zamitnuto = QStringLiteral("nelze byt v rodinném domě podle ");
  for (const int predpis : {kDecree640of2004, kDecree617of2006, kDecree53of2016}) {
    SCOPED_TRACE(predpis);
    Dokument.Decree(predpis);
    auto dum = Nove<TRodinny>();
    const bool stary = predpis == kDecree640of2004;
    EXPECT_EQ(dum->cbByt->isVisibleTo(dum.get()), stary);
    EXPECT_EQ(dum->paVarovani->isVisibleTo(dum->tsByt), !stary);
    if (!stary) {
      EXPECT_TRUE(dum->laVarovani->text().contains(zamitnuto)) << dum->laVarovani->text().toStdString();
    }
  }
  Dokument.Decree(kDecree617of2006);
  auto dum = Nove<TRodinny>();
  dum->cbByt->setChecked(true);
  dum->ZmenaVyhlasky();
  EXPECT_TRUE(dum->cbByt->isVisibleTo(dum.get())) << "a ticked box stays to be cleared";
  // The box puts no-break spaces after one-letter words.
  TScriptedUserInterface::ExpectMessage(mtWarning,
                                        QStringLiteral("Ve znění aktuálního oceňovacího předpisu nelze byt"));
  dum->cbByt->click();
}

// Without the Ki file every window of the kind names it in one line, the
// family house with its Ki list as the others, and keeps the line when the
// decree is applied again.
TEST_F(MaleStavbyTest, WithoutTheKiFileEveryWindowNamesTheFile) {
  struct TCase {
    int Predpis;
    const char *Soubor;
  } const cases[] = {{kDecree441of2013, "data.0E8"}, {kDecree53of2016, "data.0G8"}, {kDecree3of2008, "data.088"}};
  const auto over = [&](auto okno, const TCase &c) {
    SCOPED_TRACE(okno->metaObject()->className());
    const QStringList radek{QStringLiteral("Chybí soubor %1 (koeficienty změny cen Ki) – patří do složky programu %2")
                                .arg(QString::fromLatin1(c.Soubor), QDir::toNativeSeparators(TestPath(QString())))};
    EXPECT_EQ(okno->ChybejiciData->Oznameni(), radek);
    EXPECT_FALSE(okno->ChybejiciData->isHidden());
    okno->ZmenaVyhlasky();
    EXPECT_EQ(okno->ChybejiciData->Oznameni(), radek);
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Soubor);
    Dokument.Decree(c.Predpis);
    QFile::remove(TestPath(KiDataFileName(CurrentSection())));
    over(Nove<TRodinny>(), c);
    over(Nove<TRekreacni>(), c);
    over(Nove<TGaraz>(), c);
    EXPECT_TRUE(UI.Shown.isEmpty());
  }
}

TEST_F(MaleStavbyTest, AnotherCzCcCodeAsksForItsKi) {
  auto dum = Nove<TRodinny>();
  TScriptedUserInterface::ExpectMessage(mtWarning,
                                        QStringLiteral("Novému kódu CZ-CC musíte vybrat odpovídající koeficient Ki"));
  Vyber(dum->cbCZCC, 1);
}

// ---------------------------------------------------------------- loading

// Opening and closing an item leaves its table as it was, also where its
// choices are ones the rules would not give.
TEST_F(MaleStavbyTest, ALoadShowsTheChoicesAsStoredAndWritesNothing) {
  auto okno = Ulozene<TVedlejsi>();
  okno->cbKonstrukce->setCurrentIndex(4);
  okno->cbStrecha->setCurrentIndex(0);
  okno->cbPodkrovi->setCurrentIndex(2);
  ASSERT_TRUE(StoreItemWindow(*okno, true));
  const int pozice = okno->PoziceVSouboru();
  const QByteArray ulozena = TableBytes(pozice);

  auto znovu = Nove<TVedlejsi>();
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(znovu.get(), pozice, false));
  EXPECT_EQ(znovu->cbKonstrukce->currentIndex(), 4);
  EXPECT_EQ(znovu->cbStrecha->currentIndex(), 0);
  EXPECT_EQ(znovu->cbPodkrovi->currentIndex(), 2);
  EXPECT_FALSE(znovu->cbStrecha->isEnabled());
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(TableBytes(pozice), ulozena);
  // What the window would store is what it loaded.
  znovu->SetPoziceVSouboru(-1);
  ASSERT_TRUE(StoreItemWindow(*znovu, true));
  // An empty description comes back as the editor's own empty RTF; the
  // choices and every other field are as they were.
  const std::string zmeny = ChangedEntries(ulozena, TableBytes(znovu->PoziceVSouboru()));
  for (const QString &radek : QString::fromStdString(zmeny).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    EXPECT_TRUE(radek.mid(2, 4) == QLatin1String("4111") || radek.mid(2, 4) == QLatin1String("4112") ||
                radek.mid(2, 4) == QLatin1String("4217"))
        << radek.toStdString();
}

// What each window selects for the ids an older table lacks.
TEST_F(MaleStavbyTest, MissingIdsLoadTheirDefaults) {
  const auto tabulka = [this](int Kind) {
    return Doc.Table(Kind).Text(kItemNameIdent, QStringLiteral("Stará")).Int(kItemSectionIdent, 1).Write();
  };
  {
    SCOPED_TRACE("family house");
    auto dum = Nove<TRodinny>();
    dum->cbCZCC->setCurrentIndex(1);
    dum->rbNebytovyProstor->setChecked(true);
    ASSERT_TRUE(LoadItemWindow(dum.get(), tabulka(1003), false));
    EXPECT_TRUE(dum->cbZaklady->isChecked());
    EXPECT_EQ(dum->cbCZCC->currentIndex(), 0);
    // Loaded with no roof, the decree's view selects the first.
    EXPECT_EQ(dum->cbStrecha->currentIndex(), 0);
    EXPECT_EQ(dum->cbUziti->currentIndex(), -1);
    EXPECT_EQ(dum->cbRadovy->currentIndex(), -1);
    EXPECT_TRUE(dum->rbByt->isChecked());
    EXPECT_FALSE(dum->cbByt->isChecked());
    EXPECT_FALSE(dum->cbRekreace->isChecked());
  }
  {
    SCOPED_TRACE("cottage");
    auto chata = Nove<TRekreacni>();
    ASSERT_TRUE(LoadItemWindow(chata.get(), tabulka(1004), false));
    EXPECT_TRUE(chata->cbZaklady->isChecked());
    EXPECT_EQ(chata->cbKonstrukce->currentIndex(), -1);
    EXPECT_EQ(chata->cbStrecha->currentIndex(), -1);
    EXPECT_EQ(chata->edKi->text(), QString());
  }
  for (const int kind : {1005, 1006}) {
    SCOPED_TRACE(kind);
    std::unique_ptr<TVedlejsi> okno;
    if (kind == 1005)
      okno = Nove<TVedlejsi>();
    else
      okno = Nove<TGaraz>();
    ASSERT_TRUE(LoadItemWindow(okno.get(), tabulka(kind), false));
    EXPECT_TRUE(okno->cbZaklady->isChecked());
    EXPECT_EQ(okno->cbUziti->currentIndex(), -1);
    EXPECT_EQ(okno->cbPodkrovi->currentIndex(), -1);
    EXPECT_EQ(okno->edStupen->text(), QString());
    EXPECT_DOUBLE_EQ(okno->edStupen->Value, 0);
  }
}

// ---------------------------------------------------------------- the oldest decrees

TEST_F(MaleStavbyTest, AHandTypedK4StaysWithin09And11) {
  Dokument.Decree(kDecree338of2001);
  auto okno = Nove<TVedlejsi>();
  ASSERT_FALSE(okno->edVybaveni->isReadOnly());
  const struct {
    const char *Text;
    bool Prijat;
  } cases[] = {{"0,9", true}, {"1,1", true}, {"1,11", false}, {"0,89", false}, {"1,1000001", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    UI.Shown.clear();
    if (!c.Prijat)
      TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Výše koeficientu vybavení K4"));
    Napis(okno->edVybaveni, QString::fromUtf8(c.Text));
    EXPECT_EQ(Zprava(QStringLiteral("Výše koeficientu vybavení K4 je omezena rozpětím od 0.90 do 1.10 !")), !c.Prijat);
  }
  Dokument.Decree(kDecree540of2002);
  okno->ZmenaVyhlasky();
  EXPECT_TRUE(okno->edVybaveni->isReadOnly());
  EXPECT_FALSE(okno->btK4->isVisibleTo(okno.get()));
}

TEST_F(MaleStavbyTest, TheCompletionDegreeStopsAt100) {
  Dokument.Decree(kDecree295of1995);
  auto okno = Nove<TGaraz>();
  okno->cbNedokoncena->setChecked(true);
  okno->cbAnalytikaNedokoncenaClick(okno->cbNedokoncena);
  EXPECT_TRUE(okno->edStupen->isVisibleTo(okno.get()));
  for (const char *text : {"100", "100,5"}) {
    SCOPED_TRACE(text);
    UI.Shown.clear();
    if (std::string(text) != "100")
      TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Maximální hodnota stupně dokončení"));
    Napis(okno->edStupen, QString::fromUtf8(text));
    EXPECT_EQ(Zprava(QStringLiteral("Maximální hodnota stupně dokončení je 100\u00A0% !")), std::string(text) != "100");
  }
  Dokument.Decree(kDecree338of2001);
  okno->cbAnalytikaNedokoncenaClick(nullptr);
  EXPECT_FALSE(okno->edStupen->isVisibleTo(okno.get()));
}

TEST_F(MaleStavbyTest, BeforeDecree325of2002AChangeDoesNotStore) {
  for (const int predpis : {kDecree295of1995, kDecree540of2002}) {
    SCOPED_TRACE(predpis);
    Dokument.Decree(predpis);
    auto okno = Ulozene<TVedlejsi>();
    okno->FormularK4->cbK4Rucne->setChecked(true);
    ASSERT_TRUE(StoreItemWindow(*okno, true));
    DocumentSaved = true;
    Vyber(okno->cbKonstrukce, 1);
    EXPECT_EQ(DocumentSaved, predpis == kDecree295of1995);
  }
}

TEST_F(MaleStavbyTest, K5IsHiddenUnder178of1994Only) {
  for (const int predpis : {kDecree178of1994, kDecree295of1995}) {
    Dokument.Decree(predpis);
    auto okno = Nove<TVedlejsi>();
    EXPECT_EQ(okno->edPoloha->isVisibleTo(okno.get()), predpis != kDecree178of1994) << predpis;
  }
}

// A K4 table that starts with a surplus row has lost its elements; ticking
// the analytic method builds both tables again from the kind's defaults.
TEST_F(MaleStavbyTest, TheAnalyticBoxRebuildsATableThatLostItsElements) {
  auto okno = Ulozene<TVedlejsi>();
  TStringGridV *k4 = okno->FormularK4->Tabulka->sgTabulka;
  const int radku = k4->RowCount();
  k4->SetCells(0, 1, QStringLiteral("13. Přebývající konstrukce"));
  k4->SetValues(0, 1, -13);
  k4->SetRowCount(3);
  okno->cbAnalytika->click();
  EXPECT_EQ(k4->RowCount(), radku);
  EXPECT_EQ(k4->Cells(0, 1), QStringLiteral("1. Základy"));
  EXPECT_TRUE(okno->FormularAnalytika->Tabulka->sgTabulka->Cells(0, 1).startsWith(QStringLiteral("1. Základy")));
}

// ---------------------------------------------------------------- share tables

namespace {
// The shares of elements 1 to N in the window's K4 table, by element number.
std::vector<double> Podily(TStringGridV *Tabulka, int Prvku) {
  std::vector<double> podily(std::size_t(Prvku), -1);
  for (int r = 1; r < Tabulka->RowCount(); ++r) {
    const int prvek = int(Tabulka->Values(0, r));
    if (prvek >= 1 && prvek <= Prvku)
      podily[std::size_t(prvek - 1)] = Tabulka->Values(1, r);
  }
  return podily;
}
} // namespace

// A family house of a type with a cellar or two storeys valued on 1 June
// 2016 (53/2016 in force; annex 21 of 441/2013 unchanged by it and by
// 345/2015) and a cottage of another structure get the standard shares of
// their type in the window when the type is chosen, without a message.
TEST_F(MaleStavbyTest, TheWindowReappliesTheSharesOfTheChosenType) {
  Dokument.Decree(DecreeIdForDate(dpUredni, DayNumber(2016, 6, 1)));
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
  {
    SCOPED_TRACE("family house, cellared, two storeys");
    auto dum = Ulozene<TRodinny>();
    UI.Messages.clear();
    Vyber(dum->cbUziti, 5);
    EXPECT_FALSE(Zprava(QStringLiteral("Standardní podíly")));
    // Annex 21 of 441/2013, column D, H, K, O.
    const std::vector<double> tisknute = {0.043, 0.243, 0.093, 0.042, 0.030, 0.007, 0.064, 0.033, 0.004,
                                          0.024, 0.039, 0.034, 0.053, 0.023, 0.014, 0.042, 0.040, 0.005,
                                          0.028, 0.016, 0.005, 0.029, 0.005, 0.050, 0.004, 0.030};
    EXPECT_EQ(Podily(dum->FormularK4->Tabulka->sgTabulka, 26), tisknute);
    Vyber(dum->cbUziti, 1);
    EXPECT_DOUBLE_EQ(Podily(dum->FormularK4->Tabulka->sgTabulka, 26)[0], 0.071) << "type 1: B, F, I, M";
  }
  {
    SCOPED_TRACE("cottage, log walls");
    auto chata = Ulozene<TRekreacni>();
    UI.Messages.clear();
    Vyber(chata->cbKonstrukce, 1);
    EXPECT_FALSE(Zprava(QStringLiteral("Standardní podíly")));
    EXPECT_DOUBLE_EQ(Podily(chata->FormularK4->Tabulka->sgTabulka, 22)[0], 0.067) << "type 4: C I";
  }
}

// A price takes K4 from the shares of the type, which every type now has.
TEST_F(MaleStavbyTest, APriceTakesTheSharesOfEveryType) {
  Dokument.Decree(kDecree53of2016);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
  auto chata = Ulozene<TRekreacni>();
  Napis(chata->edKi, QStringLiteral("2"));
  ASSERT_TRUE(StoreItemWindow(*chata, true));
  EXPECT_NO_THROW(ItemPriceByKind(chata->PoziceVSouboru(), 1004, CurrentSection()));

  auto dum = Ulozene<TRodinny>();
  Napis(dum->KiBox->edKi, QStringLiteral("2"));
  Vyber(dum->cbUziti, 1);
  EXPECT_NO_THROW(ItemPriceByKind(dum->PoziceVSouboru(), 1003, CurrentSection()));
}

} // namespace

namespace {

// Every visible page of every window under a current and an old decree;
// set VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(MaleStavbyTest, EveryPageRendersUnderACurrentAndAnOldDecree) {
  for (const int predpis : {kDecree53of2016, kDecree338of2001}) {
    Dokument.Decree(predpis);
    std::vector<std::pair<const char *, std::unique_ptr<TMalaStavba>>> okna;
    okna.emplace_back("rodinny", Nove<TRodinny>());
    okna.emplace_back("rekreacni", Nove<TRekreacni>());
    okna.emplace_back("vedlejsi", Nove<TVedlejsi>());
    okna.emplace_back("garaz", Nove<TGaraz>());
    for (auto &[jmeno, okno] : okna) {
      SCOPED_TRACE(std::string(jmeno) + " " + std::to_string(predpis));
      okno->cbAnalytika->setChecked(true);
      okno->cbNedokoncena->setChecked(true);
      okno->cbAnalytikaNedokoncenaClick(nullptr);
      if (auto *dum = dynamic_cast<TRodinny *>(okno.get())) {
        dum->cbByt->setChecked(true);
        dum->ZmenaVyhlasky();
      }
      okno->show();
      VyfotStranky(*okno, QStringLiteral("%1_%2").arg(QLatin1String(jmeno)).arg(predpis));
      okno->hide();
    }
  }
}

} // namespace
