// The windows of the buildings priced without construction elements: the
// building for removal, the other structure and the cultural monument —
// what each shows by decree, what it refuses, what a table without a value
// gives, and an item of each entered as a user does and priced.

#include "items/buildings/uJina.h"
#include "items/buildings/uKulturni.h"
#include "items/buildings/uOdstraneni.h"

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/document/uProjekt.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uStringGridV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Exercises three item windows from creation to price, each made by the registered factory for its
// kind and checked against the decree in force. Predpis sets that decree and Nove then builds a
// window under it; a test either reads what the window shows, loads a sparse table into it, or
// fills it with Napis and hands it to Cena. Cena stores the window and prices the stored item, so
// the numbers checked have passed through the document and not just the controls. The tests share
// global state (Sections, ActiveSectionId, the current section, CalcPrecision), which is why the
// decree has to be set before a window is made.
class OstatniStavbyTest : public TOknaBudovTest {
protected:
  OstatniStavbyTest() : TOknaBudovTest(QStringLiteral("OSTATNI.va")) {}
  void UlozKi() override {}
  // The base class sets up first, then the project table, then the section, and the decree last.
  // Section id 1 has to agree with the id written into the tables, passed to SetVCastiPosudku and
  // used for the project header. A test that doesn't call Predpis itself runs under 441/2013.
  void SetUp() override {
    TOknaBudovTest::SetUp();
    CreateProjectTable();
    Sections = {Oddil(QStringLiteral("Stavby"), 1)};
    ActiveSectionId = 1;
    Predpis(kDecree441of2013);
  }
  // Sections outlives a single test, and one test replaces it with a section of its own, so it is
  // emptied before the base class takes down the rest.
  void TearDown() override {
    Sections.clear();
    TOknaBudovTest::TearDown();
  }
  // The section of the items, of an official valuation under Decree.
  void Predpis(int Decree) {
    // The decree goes to three places: the current section, the project header, which is written
    // and read back, and Dokument. A window that is already open is told of the change separately,
    // through ZmenaVyhlasky.
    TDataOddilu data;
    data.Metodika = dpUredni;
    data.Vyhlaska = Decree;
    SetCurrentSection(data);
    WriteProjectHeader(1);
    ReadProjectHeader(1);
    Dokument.Decree(Decree);
  }
  static TOddilPosudku Oddil(const QString &Nazev, int Id) {
    TOddilPosudku oddil;
    oddil.NazevOddilu = Nazev;
    oddil.IDOddilu = Id;
    oddil.Metodika = dpUredni;
    return oddil;
  }
  // A window made by the factory for its kind, as the project tree makes it.
  template <class W> std::unique_ptr<W> Nove(int Kind) {
    // The registry is searched by the class name Qt keeps in the meta-object, so W needs its own
    // Q_OBJECT; without it the name would be that of its base class.
    const TRegisteredItemWindow *registrace = FindItemWindow(QString::fromLatin1(W::staticMetaObject.className()));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(Kind);
    auto *w = dynamic_cast<W *>(okno.get());
    EXPECT_NE(w, nullptr);
    // Both pointers refer to one object. okno must let go of it before the typed pointer takes it
    // over, or it would be deleted twice.
    okno.release();
    std::unique_ptr<W> vysledek(w);
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
  // An edit keeps its text and its number separately, so a test gives both, and they must agree:
  // "1/2" goes with 0.5.
  static void Napis(TEditV *Edit, const QString &Text, double Hodnota) {
    Edit->setText(Text);
    Edit->Value = Hodnota;
  }
  // Stores the window and prices its item through the dispatch; no message.
  double Cena(IItemWindow &Okno, int Kind) {
    // Storing comes first because the price is worked out from the item at the window's position
    // in the file, not from the controls.
    EXPECT_TRUE(StoreItemWindow(Okno, true));
    // The dispatch finds the code for an item by its kind, so the building kinds are registered
    // before the price is asked for.
    RegisterBuildingItemWriters();
    CalcPrecision = 2;
    const double cena = ItemPriceByKind(Okno.PoziceVSouboru(), Kind, CurrentSection());
    // A message collected by this point fails the test with its own text, even when the price
    // comes out right.
    for (const auto &zprava : UI.Messages)
      ADD_FAILURE() << zprava.Text.toStdString();
    return cena;
  }
};

// ---------------------------------------------------------------- removal

TEST_F(OstatniStavbyTest, TheRemovalCostsShowFrom178of1994) {
  const struct {
    int Predpis;
    bool Naklady;
    const char *Mena;
  } cases[] = {{kDecree393of1991, false, "Kčs"}, {kDecree178of1994, true, "Kč"}, {kDecree441of2013, true, "Kč"}};
  for (const auto &c : cases) {
    Predpis(c.Predpis);
    auto okno = Nove<TOdstraneni>(kBuildingForRemovalKind);
    // These windows are never shown, so isVisible would be false throughout. isVisibleTo tells
    // whether the control would appear if its window did.
    EXPECT_EQ(okno->edZbourani->isVisibleTo(okno.get()), c.Naklady) << c.Predpis;
    EXPECT_EQ(okno->laUprava->isVisibleTo(okno.get()), c.Naklady) << c.Predpis;
    EXPECT_EQ(okno->laMaterialB->text(), QString::fromUtf8(c.Mena)) << c.Predpis;
    // A new window starts from these texts under each of the three decrees; a table loaded without
    // the values leaves the fields empty instead.
    EXPECT_EQ(okno->edMaterial->text(), QStringLiteral("0.00"));
    EXPECT_EQ(okno->edPodil->text(), QStringLiteral("1/1"));
  }
}

TEST_F(OstatniStavbyTest, ARemovalTableWithoutAValueLoadsItsDefault) {
  // Just the name and the section are written, so the load has to supply the amounts and the share
  // by itself.
  const int pozice = Doc.Table(kBuildingForRemovalKind)
                         .Text(kItemNameIdent, QStringLiteral("Kůlna"))
                         .Int(kItemSectionIdent, 1)
                         .Write();
  auto okno = Nove<TOdstraneni>(kBuildingForRemovalKind);
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  for (TEditV *e : {okno->edMaterial, okno->edOdklizeni, okno->edZbourani, okno->edUprava, okno->edPodil}) {
    // The new window held "0.00" and "1/1", so empty text proves that the load replaced them. The
    // share too becomes 0 and does not stay at a whole.
    EXPECT_EQ(e->text(), QString()) << e->objectName().toStdString();
    EXPECT_DOUBLE_EQ(e->Value, 0) << e->objectName().toStdString();
  }
}

// Material 500 000 less 60 000, 30 000 and 20 000; half of it.
TEST_F(OstatniStavbyTest, ARemovalEnteredInTheWindowIsPriced) {
  auto okno = Nove<TOdstraneni>(kBuildingForRemovalKind);
  Napis(okno->edMaterial, QStringLiteral("500000"), 500000);
  Napis(okno->edZbourani, QStringLiteral("60000"), 60000);
  Napis(okno->edOdklizeni, QStringLiteral("30000"), 30000);
  Napis(okno->edUprava, QStringLiteral("20000"), 20000);
  Napis(okno->edPodil, QStringLiteral("1/2"), 0.5);
  // 500 000 - 60 000 - 30 000 - 20 000 = 390 000, and the share of 0.5 makes it 195 000. The share
  // applies after the deductions.
  EXPECT_DOUBLE_EQ(Cena(*okno, kBuildingForRemovalKind), 195000);
}

// ---------------------------------------------------------------- other structure

TEST_F(OstatniStavbyTest, KiAndItsWarningShowForAComparableStructureAfter295of1995) {
  // Both conditions are needed: 441/2013 with the first way of pricing hides the box, and so does
  // 295/1995 with the second.
  const struct {
    int Predpis;
    int Zpusob;
    bool Ki;
  } cases[] = {{kDecree441of2013, 1, true},
               {kDecree441of2013, 0, false},
               {kDecree3of2008, 1, true},
               {kDecree295of1995, 1, false}};
  for (const auto &c : cases) {
    Predpis(c.Predpis);
    auto okno = Nove<TJina>(kOtherStructureKind);
    okno->cbZpusob->setCurrentIndex(c.Zpusob);
    // The handler is called directly, so the checks don't depend on which signal the combo box is
    // wired to.
    okno->cbZpusobChange();
    EXPECT_EQ(okno->KiBox->isVisibleTo(okno.get()), c.Ki) << c.Predpis << " " << c.Zpusob;
    EXPECT_EQ(okno->ipVarovaniKiKp1->isVisibleTo(okno.get()), c.Ki) << c.Predpis << " " << c.Zpusob;
  }
}

TEST_F(OstatniStavbyTest, TheOtherStructureWarningNamesTheCoefficientsOfTheDecree) {
  // The caption is compared whole, so the 28 leading spaces are part of what is expected.
  const QString mezery(28, QLatin1Char(' '));
  auto okno = Nove<TJina>(kOtherStructureKind);
  // The caption is already set although the new window stands at the first way of pricing, where
  // the panel itself is hidden.
  EXPECT_EQ(okno->ipVarovaniKiKp1->Caption(),
            mezery + QStringLiteral("Kč  (cena zjištěná s použitím koeficientu Ki = 1 a bez opotřebení !)"));
  EXPECT_FALSE(okno->KpBox->isVisibleTo(okno.get()));
  Predpis(kDecree3of2008);
  // The same window stays open across the change of decree, so this call has to renew both the
  // caption and the visibility of the Kp box.
  okno->ZmenaVyhlasky();
  EXPECT_EQ(okno->ipVarovaniKiKp1->Caption(),
            mezery + QStringLiteral("Kč  (s použitím koeficientu Ki = 1, Kp = 1 a bez opotřebení !)"));
  EXPECT_TRUE(okno->KpBox->isVisibleTo(okno.get()));
}

TEST_F(OstatniStavbyTest, WearAndCompletionAreAtMost100) {
  auto okno = Nove<TJina>(kOtherStructureKind);
  // Each limit is tried at 100, which is still accepted, and just above it. The second message has
  // a no-break space before the per cent sign and the first an ordinary one.
  const struct {
    TEditV *Edit;
    double Hodnota;
    const char *Zprava; // null: accepted
  } cases[] = {
      {okno->edOpotrebeni, 100, nullptr},
      {okno->edOpotrebeni, 100.5, "Maximální opotřebení je 100 % !"},
      {okno->edStupen, 100, nullptr},
      {okno->edStupen, 100.5, "Maximální hodnota stupně dokončení je 100\u00a0% !"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Edit->Kontrola(c.Hodnota), c.Zprava ? QString::fromUtf8(c.Zprava) : QString()) << c.Hodnota;
}

// Without 4220 the second way of pricing, so the Ki box shows; without 4345
// the wear shows "0".
TEST_F(OstatniStavbyTest, AnOtherStructureTableWithoutAValueLoadsItsDefault) {
  const int pozice = Doc.Table(kOtherStructureKind)
                         .Text(kItemNameIdent, QStringLiteral("Přístřešek"))
                         .Int(kItemSectionIdent, 1)
                         .Write();
  auto okno = Nove<TJina>(kOtherStructureKind);
  // The new window stands at the first way, so the index 1 found after the load can only have come
  // from the load.
  ASSERT_EQ(okno->cbZpusob->currentIndex(), 0);
  // Set beforehand so that the last check can show that loading, defaults included, does not mark
  // the document as changed.
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  EXPECT_EQ(okno->cbZpusob->currentIndex(), 1);
  EXPECT_TRUE(okno->KiBox->isVisibleTo(okno.get()));
  EXPECT_EQ(okno->edOpotrebeni->text(), QStringLiteral("0"));
  EXPECT_TRUE(okno->cbZaklady->isChecked());
  EXPECT_TRUE(DocumentSaved);
}

// 441/2013, a comparable structure of 100 000 Kč, Ki 2, wear 20 %: 160 000 Kč.
TEST_F(OstatniStavbyTest, AnOtherStructureEnteredInTheWindowIsPriced) {
  auto okno = Nove<TJina>(kOtherStructureKind);
  okno->cbZpusob->setCurrentIndex(1);
  okno->cbZpusobChange();
  Napis(okno->edNaklady, QStringLiteral("100000"), 100000);
  Napis(okno->KiBox->edKi, QStringLiteral("2"), 2);
  Napis(okno->edOpotrebeni, QStringLiteral("20"), 20);
  okno->cbZaklady->setChecked(false);
  // 100 000 x 2 = 200 000, and wear of 20 % leaves 200 000 x 0.8 = 160 000.
  EXPECT_DOUBLE_EQ(Cena(*okno, kOtherStructureKind), 160000);
}

// ---------------------------------------------------------------- cultural monument

TEST_F(OstatniStavbyTest, TheMonumentShowsTheWorksOfArtAndThePanelByDecree) {
  const QString starsi = QStringLiteral("Je-li umělecké a uměleckořemeslné dílo součástí konstrukce nebo vybavení "
                                        "stavby, jeho cena se zpravidla zohlední v koeficientu K4 stanovením nového "
                                        "objemového podílu této konstrukce, pokud není stavba národní kulturní "
                                        "památkou nebo památkou UNESCO. U těchto památek se cena uměleckých a "
                                        "uměleckořemeslných děl určí samostatně a přičte se k ceně stavby.");
  const QString novejsi = QStringLiteral("Je-li umělecké a uměleckořemeslné dílo součástí konstrukce nebo vybavení "
                                         "stavby, jeho cena se zpravidla zohlední v koeficientu K4 určením nového "
                                         "cenového podílu této konstrukce, pokud není stavba národní kulturní "
                                         "památkou nebo památkou zapsanou na Seznamu světového dědictví. U těchto "
                                         "památek se cena uměleckých a uměleckořemeslných děl určí samostatně a "
                                         "přičte se k ceně stavby.");
  // The table does not simply appear from some decree onwards: 178/1994 and 441/2013 show it,
  // 3/2008 between them does not. Text is null where the panel is hidden, and its caption is then
  // not compared.
  const struct {
    int Predpis;
    bool Tabulka;
    bool Panel;
    const QString *Text;
    bool Kategorie;
  } cases[] = {
      {kDecree3of2008, false, false, nullptr, false},
      {kDecree441of2013, true, true, &starsi, false},
      {kDecree199of2014, true, true, &novejsi, false},
      {kDecree178of1994, true, false, nullptr, true},
  };
  for (const auto &c : cases) {
    Predpis(c.Predpis);
    auto okno = Nove<TKulturni>(kCulturalMonumentKind);
    EXPECT_EQ(okno->Tabulka->isVisibleTo(okno.get()), c.Tabulka) << c.Predpis;
    EXPECT_EQ(okno->ipPanel->isVisibleTo(okno.get()), c.Panel) << c.Predpis;
    if (c.Text) {
      EXPECT_EQ(okno->ipPanel->Caption(), *c.Text) << c.Predpis;
    }
    EXPECT_EQ(okno->cbKategorie->isVisibleTo(okno.get()), c.Kategorie) << c.Predpis;
  }
}

// The monument refers to a building item of its section; one that is gone
// comes out of the load unselected, and no reference is stored as -1.
TEST_F(OstatniStavbyTest, TheMonumentRefersToABuildingOfItsSection) {
  // The structure is stored before the monument window is made, so that the window's list can
  // offer it.
  auto jina = Nove<TJina>(kOtherStructureKind);
  jina->edNazev->setText(QStringLiteral("Kostel"));
  ASSERT_TRUE(StoreItemWindow(*jina, true));
  const int id = DM->IOEngine.ReadTableID(jina->PoziceVSouboru());
  auto okno = Nove<TKulturni>(kCulturalMonumentKind);
  // The first line is the empty choice.
  ASSERT_EQ(okno->cbReference->count(), 2);
  EXPECT_EQ(okno->cbReference->currentText(), QStringLiteral("..."));
  // Value carries the id of the chosen item, and -1 stands for the empty choice.
  EXPECT_DOUBLE_EQ(okno->cbReference->Value, -1);
  okno->cbReference->setCurrentIndex(1);
  okno->cbReferenceChange();
  EXPECT_EQ(okno->cbReference->currentText(), QStringLiteral("Kostel"));
  EXPECT_DOUBLE_EQ(okno->cbReference->Value, id);
  ASSERT_TRUE(StoreItemWindow(*okno, true));
  // The fallback of -2 differs from both an id and the -1 of no reference, so a value that was not
  // written cannot pass for either.
  EXPECT_EQ(DM->IOEngine.ReadInteger(kItemReferencesIdent, -2, 0, 0), id);

  // The id 99999 belongs to no item here, though the table still holds a name for it.
  const int smazana = Doc.Table(kCulturalMonumentKind)
                          .Text(kItemNameIdent, QStringLiteral("Socha"))
                          .Int(kItemSectionIdent, 1)
                          .Int(kItemReferencesIdent, 1, 0, -1)
                          .Text(kItemReferencesIdent, QStringLiteral("Zbořená kaple"), 0, 0)
                          .Int(kItemReferencesIdent, 99999, 0, 0)
                          .Write();
  ASSERT_TRUE(LoadItemWindow(okno.get(), smazana, false));
  EXPECT_EQ(okno->cbReference->currentIndex(), -1);

  // With another section active, a new window no longer offers Kostel, although that item is still
  // stored; the empty line alone remains.
  Sections = {Oddil(QStringLiteral("Jiné"), 2)};
  ActiveSectionId = 2;
  auto bez = Nove<TKulturni>(kCulturalMonumentKind);
  EXPECT_EQ(bez->cbReference->count(), 1);
  ASSERT_TRUE(StoreItemWindow(*bez, true));
  EXPECT_EQ(DM->IOEngine.ReadInteger(kItemReferencesIdent, -2, 0, 0), -1);
}

// Without a category none is chosen; without a reference the empty choice.
TEST_F(OstatniStavbyTest, AMonumentTableWithoutAValueLoadsItsDefault) {
  const int pozice =
      Doc.Table(kCulturalMonumentKind).Text(kItemNameIdent, QStringLiteral("Socha")).Int(kItemSectionIdent, 1).Write();
  // The category list is shown under 178/1994 and hidden under the 441/2013 of SetUp.
  Predpis(kDecree178of1994);
  auto okno = Nove<TKulturni>(kCulturalMonumentKind);
  ASSERT_EQ(okno->cbKategorie->currentIndex(), 0);
  ASSERT_TRUE(LoadItemWindow(okno.get(), pozice, false));
  EXPECT_EQ(okno->cbKategorie->currentIndex(), -1);
  EXPECT_EQ(okno->cbReference->currentText(), QStringLiteral("..."));
  EXPECT_DOUBLE_EQ(okno->cbReference->Value, -1);
  EXPECT_EQ(okno->Tabulka->sgTabulka->Cells(1, 1), QString());
}

// 441/2013: the building it refers to (an other structure of 100 000 Kč by
// its costs, no wear) and two works of art of 30 000 and 20 000 Kč.
TEST_F(OstatniStavbyTest, AMonumentEnteredInTheWindowIsPriced) {
  auto jina = Nove<TJina>(kOtherStructureKind);
  Napis(jina->edNaklady, QStringLiteral("100000"), 100000);
  jina->cbZaklady->setChecked(false);
  // The structure must be in the document before the monument window is made; its price is later
  // reached through the reference.
  ASSERT_TRUE(StoreItemWindow(*jina, true));
  auto okno = Nove<TKulturni>(kCulturalMonumentKind);
  ASSERT_EQ(okno->cbReference->count(), 2);
  okno->cbReference->setCurrentIndex(1);
  okno->cbReferenceChange();
  TStringGridV *grid = okno->Tabulka->sgTabulka;
  // Column comes before row, and one row holds two works: name and price in columns 0 and 1, then
  // again in 2 and 3. Text and number are set separately, as for the edits.
  grid->SetCells(0, 1, QStringLiteral("oltář"));
  grid->SetCells(1, 1, QStringLiteral("30000"));
  grid->SetValues(1, 1, 30000);
  grid->SetCells(2, 1, QStringLiteral("obraz"));
  grid->SetCells(3, 1, QStringLiteral("20000"));
  grid->SetValues(3, 1, 20000);
  // 100 000 for the referenced building + 30 000 + 20 000 = 150 000.
  EXPECT_DOUBLE_EQ(Cena(*okno, kCulturalMonumentKind), 150000);
}

TEST_F(OstatniStavbyTest, EveryPageRenders) {
  for (const int predpis : {kDecree53of2016, kDecree3of2008, kDecree295of1995}) {
    Predpis(predpis);
    auto odstraneni = Nove<TOdstraneni>(kBuildingForRemovalKind);
    auto jina = Nove<TJina>(kOtherStructureKind);
    // The comparable way and the unfinished structure are switched on so that the parts depending
    // on them are drawn as well.
    jina->cbZpusob->setCurrentIndex(1);
    jina->cbZpusobChange();
    jina->cbNedokoncena->setChecked(true);
    jina->cbNedokoncenaClick();
    auto kulturni = Nove<TKulturni>(kCulturalMonumentKind);
    const QString p = QString::number(predpis);
    // The first entry spells out the pair type with the windows' common base, and the braced
    // entries after it take that type. The decree in each name keeps the three rounds apart.
    for (const auto &[okno, jmeno] : {std::pair<TOknoPolozkyOceneni *, QString>{odstraneni.get(), "odstraneni_" + p},
                                      {jina.get(), "jina_" + p},
                                      {kulturni.get(), "kulturni_" + p}}) {
      okno->show();
      VyfotStranky(*okno, jmeno, 200);
    }
  }
}

} // namespace
