// The point-method windows of the oldest decrees and their construction-
// element frame: the groups each floor is offered, choices kept for one
// floor or the whole building, a new floor starting without the choices of
// a removed one, choices kept across a decree change and a load, a table
// stored in part still opening, and a house entered as a user does priced
// from what its window stored.

#include "items/buildings/uBodoveStavby.h"
#include "items/buildings/uProvozniA.h"

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frKonstrukce.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "tests/items/buildings/OknaBudovTest.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <limits>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

namespace {

// The table row of element Key.
int Radek(const TKonstrukce &K, const char *Key) {
  const TPoleKonstrukce &t = K.Konstrukce();
  for (std::size_t r = 0; r < t.size(); ++r)
    if (t[r].PolozkaID == QLatin1String(Key))
      return int(r);
  ADD_FAILURE() << Key;
  return -1;
}

int RowId(const TStavbaBodova &W, int Row) { return int(W.Tabulka->sgTabulka->Values(0, Row)); }

void Podlazi(TStavbaBodova &W, int Row, int Kind, double Area) {
  TStringGridV *grid = W.Tabulka->sgTabulka;
  grid->SetCells(0, Row, QStringLiteral("Podlaží %1").arg(Row));
  grid->SetCells(1, Row, W.cbPodlazi->itemText(Kind));
  grid->SetValues(1, Row, Kind);
  grid->SetCells(2, Row, QStringLiteral("zastavěná plocha"));
  grid->SetValues(2, Row, 0);
  grid->SetCells(3, Row, QString::number(Area));
  grid->SetValues(3, Row, Area);
  grid->SetCells(4, Row, QString::number(Area));
  grid->SetValues(4, Row, Area);
}

class BodoveStavbyTest : public TOknaBudovTest {
protected:
  BodoveStavbyTest() : TOknaBudovTest(QStringLiteral("BODOVE.va")) {}
  void UlozKi() override {}
  void TearDown() override {
    ClearItemWriters();
    TOknaBudovTest::TearDown();
  }

  template <class W> std::unique_ptr<W> Otevri(int Kind, int Decree) {
    Dokument.Decree(Decree);
    const TRegisteredItemWindow *registrace = FindItemWindow(QString::fromLatin1(W::staticMetaObject.className()));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(Kind);
    auto *w = dynamic_cast<W *>(okno.get());
    EXPECT_NE(w, nullptr);
    okno.release();
    std::unique_ptr<W> vysledek(w);
    vysledek->SetVCastiPosudku(1);
    return vysledek;
  }
};

// The roof groups (largest floor above ground) are offered on the larger of
// two floors, the first of equal ones; the basement groups on the first
// floor above ground only while there is no basement.
TEST_F(BodoveStavbyTest, EachFloorIsOfferedItsGroups) {
  TKonstrukce k;
  TPoleKonstrukce rows;
  Dokument.Decree(kDecree316of1990);
  BuildHouseElementPointRows(rows, CurrentSection());
  k.Inicializuj(rows, 4);
  const int krov = Radek(k, "05");
  const int osazeni = Radek(k, "01");
  const int zaklady = Radek(k, "02");
  const struct {
    std::vector<TPolozkaPodlazi> Floors;
    int Group;
    std::vector<bool> Offered;
  } cases[] = {
      {{{1, QStringLiteral("Přízemí"), 1, 80}, {2, QStringLiteral("Podkroví"), 3, 95}}, krov, {false, true}},
      {{{1, QStringLiteral("Přízemí"), 1, 95}, {2, QStringLiteral("Podkroví"), 3, 95}}, krov, {true, false}},
      {{{1, QStringLiteral("Přízemí"), 1, 80}, {2, QStringLiteral("Patro"), 2, 80}}, osazeni, {false, false}},
      {{{1, QStringLiteral("Přízemí"), 1, 80}, {2, QStringLiteral("Patro"), 2, 80}}, zaklady, {true, false}},
      // Code 5 is not in the house table: the basement group (1) is offered on the basement alone.
      {{{1, QStringLiteral("Sklep"), 0, 60}, {2, QStringLiteral("Přízemí"), 1, 80}}, osazeni, {true, false}},
  };
  for (const auto &c : cases) {
    k.SmazPodlazi();
    for (const TPolozkaPodlazi &f : c.Floors)
      k.PridejPodlazi(f.IDPodlazi, f.Popis, f.Umisteni, f.Vymera);
    for (std::size_t i = 0; i < c.Floors.size(); ++i)
      EXPECT_EQ(k.KonstrukceNaPodlazi(c.Group, c.Floors[i]), c.Offered[i]) << c.Group << " " << i;
  }
  // The combo lists the groups of the chosen floor.
  k.SmazPodlazi();
  k.PridejPodlazi(1, QStringLiteral("Přízemí"), 1, 80);
  k.PridejPodlazi(2, QStringLiteral("Podkroví"), 3, 95);
  k.VytvorRozhrani();
  EXPECT_EQ(k.cbKonstrukce->findData(krov), -1);
  k.cbPodlazi->setCurrentIndex(1);
  EXPECT_GE(k.cbKonstrukce->findData(krov), 0);
}

// An element of a group offered on every floor is chosen for its floor; a
// boiler and the elements of groups offered on some floors only hold one
// value for the building.
TEST_F(BodoveStavbyTest, ChoicesHoldForTheFloorOrTheBuilding) {
  TKonstrukce k;
  TPoleKonstrukce rows;
  Dokument.Decree(kDecree316of1990);
  BuildHouseElementPointRows(rows, CurrentSection());
  k.Inicializuj(rows, 3);
  k.DataKonstrukce[0].IDPodlazi = 1;
  k.DataKonstrukce[1].IDPodlazi = 2;
  k.ZapisHodnotu(Radek(k, "3.2"), 1, 1);
  k.ZapisHodnotu(Radek(k, "17.1A"), 1, 1);
  k.ZapisHodnotu(Radek(k, "9.1A"), 2, 2);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("3.2"), 1), 1);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("3.2"), 2), 0);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("17.1A"), 2), 1);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("9.1A"), 1), 2);
  // A group starts complete; a floor without a slot reads nothing.
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("03"), 2), 100);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("3.2"), 7), 0);
}

// Damaged counts of the stored choices (floors, keys, or floors times keys
// more than the table holds) are refused instead of filling memory.
TEST_F(BodoveStavbyTest, DamagedChoiceCountsAreRefused) {
  TVAIOEngine engine;
  engine.SetTempFileName(TestPath(QStringLiteral("volby.va")));
  engine.CreateFile();
  int position = -1, id = 0;
  engine.CreateTable(position, id, kOldFamilyHouseKind);
  // Room for a few thousand rows, not for millions of cells.
  engine.WriteString(kItemDescriptionIdent, QByteArray(100000, 'x'));
  const struct {
    std::int32_t Floors, Keys;
  } cases[] = {{1 << 20, 1}, {1, 1 << 20}, {std::numeric_limits<std::int32_t>::max(), 1}, {3000, 3000}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.Floors) + " x " + std::to_string(c.Keys));
    engine.WriteInteger(kConstructionChoicesIdent, c.Floors, 0, -1);
    engine.WriteInteger(kConstructionChoicesIdent, c.Keys, 1, -1);
    TKonstrukce k;
    try {
      k.Nacti(engine);
      ADD_FAILURE() << "read";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), DamagedFileMessage());
    }
  }
  engine.DestroyFile();
}

// A removed floor frees its slot; the floor added next must not come with
// the removed floor's choices.
TEST_F(BodoveStavbyTest, ANewFloorStartsWithoutTheChoicesOfARemovedOne) {
  auto w = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  Podlazi(*w, 1, 1, 80);
  Podlazi(*w, 2, 2, 80);
  const int druhe = RowId(*w, 2);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "3.2"), druhe, 1);
  ASSERT_EQ(w->Konstrukce->ZjistiHodnotu(QStringLiteral("3.2"), druhe), 1);
  // Removed as the remove button does; the table hands the id to its last row.
  w->Tabulka->sgTabulka->SetRow(2);
  w->Tabulka->OnOdebratRadekPred(nullptr);
  w->Tabulka->OdebratRadek(2, 0);
  w->Tabulka->OnOdebratRadekPo(nullptr);
  w->Tabulka->VlozitRadek(1);
  w->Tabulka->OnVlozitRadekPo(nullptr);
  const int nove = RowId(*w, 2);
  ASSERT_NE(nove, 0);
  EXPECT_EQ(w->Konstrukce->ZjistiHodnotu(QStringLiteral("3.2"), nove), 0);
  EXPECT_EQ(w->Konstrukce->ZjistiHodnotu(QStringLiteral("02"), nove), 100);
}

// Before 316/1990 the garage is chosen for as one floor (id 0, the first
// free slot); removing a floor row must not hand it that row's choices.
TEST_F(BodoveStavbyTest, TheWholeBuildingKeepsItsChoicesWhenARowGoes) {
  auto w = Otevri<TGarazB>(kOldGarageKind, kDecree182of1988);
  ASSERT_TRUE(w->CelaStavba());
  Podlazi(*w, 1, 1, 40);
  Podlazi(*w, 2, 2, 40);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "A"), 0, 1);
  w->Tabulka->sgTabulka->SetRow(2);
  w->Tabulka->OnOdebratRadekPred(nullptr);
  w->Tabulka->OdebratRadek(2, 0);
  w->Tabulka->OnOdebratRadekPo(nullptr);
  EXPECT_EQ(w->Konstrukce->ZjistiHodnotu(QStringLiteral("A"), 0), 1);
}

// A decree change rebuilds the table and keeps every choice whose element
// the new table has; a load brings back exactly what was stored.
TEST_F(BodoveStavbyTest, ChoicesSurviveADecreeChangeAndTheLoad) {
  auto w = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  Podlazi(*w, 1, 1, 80);
  const int id = RowId(*w, 1);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "3.2"), id, 1);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "03"), id, 75);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  const TDataKonstrukce stored = w->Konstrukce->DataKonstrukce;

  auto loaded = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  ASSERT_TRUE(LoadItemWindow(loaded.get(), w->PoziceVSouboru(), false));
  EXPECT_EQ(loaded->Konstrukce->DataKonstrukce, stored);
  // The load path may refresh the window for the section's decree.
  loaded->ZmenaVyhlasky();
  EXPECT_EQ(loaded->Konstrukce->DataKonstrukce, stored);

  Dokument.Decree(kDecree393of1991);
  loaded->ZmenaVyhlasky();
  EXPECT_EQ(loaded->Konstrukce->ZjistiHodnotu(QStringLiteral("3.2"), id), 1);
  EXPECT_EQ(loaded->Konstrukce->ZjistiHodnotu(QStringLiteral("03"), id), 75);
}

// A table stored in part (here the name and the floors alone) opens with
// the defaults for what it lacks, to be put right; the price then stops
// on what it needs.
TEST_F(BodoveStavbyTest, ATableStoredInPartOpens) {
  Dokument.Decree(kDecree316of1990);
  TTableBuilder t = Doc.Table(kOldFamilyHouseKind);
  t.Text(kItemNameIdent, QStringLiteral("1. Dům"));
  t.Grid(kStoreyTableIdent, {{{QStringLiteral("Popis")}, {QStringLiteral("Podlaží")}},
                             {{QStringLiteral("Přízemí"), 1}, {QStringLiteral("1. nadzemní podlaží"), 1}}});
  const int position = t.Write();
  auto w = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  ASSERT_TRUE(LoadItemWindow(w.get(), position, false));
  EXPECT_EQ(w->edNazev->text(), QStringLiteral("1. Dům"));
  EXPECT_EQ(w->Tabulka->sgTabulka->Cells(1, 1), QStringLiteral("1. nadzemní podlaží"));
  EXPECT_FALSE(w->cbNedokoncena->isChecked());
  ClearItemWriters();
  RegisterBuildingItemWriters();
  EXPECT_THROW(ItemPriceByKind(position, kOldFamilyHouseKind, CurrentSection()), Exception);
}

// A house entered as a user does: a floor of 100 m2 with the façade of 25
// points before 393/1991, priced from the stored table.
TEST_F(BodoveStavbyTest, AHouseEnteredInTheWindowIsPriced) {
  auto w = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  Podlazi(*w, 1, 1, 100);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "9.1A"), RowId(*w, 1), 1);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  ClearItemWriters();
  RegisterBuildingItemWriters();
  EXPECT_DOUBLE_EQ(ItemPriceByKind(w->PoziceVSouboru(), kOldFamilyHouseKind, CurrentSection()), 2500);
}

// The apartment house refuses a living area below 120 m2 and shows the
// enclosed space instead of the age for one above 180 m2 before 316/1990.
TEST_F(BodoveStavbyTest, ApartmentHouseAreaRules) {
  auto w = Otevri<TObytny>(kOldApartmentHouseKind, kDecree182of1988);
  EXPECT_EQ(w->KontrolaPlochy(100),
            QStringLiteral("Úhrná podlahová plocha obytných místností musí být větší než 120 m2 !"));
  EXPECT_TRUE(w->KontrolaPlochy(120).isEmpty());
  const struct {
    int Decree;
    double Area;
    bool Volume;
  } cases[] = {{kDecree182of1988, 200, true}, {kDecree182of1988, 150, false}, {kDecree316of1990, 200, false}};
  for (const auto &c : cases) {
    Dokument.Decree(c.Decree);
    w->ZmenaVyhlasky();
    SetEditNumber(w->edPlocha, 2, false, c.Area);
    w->NastavViditelnost();
    EXPECT_EQ(!w->edObestaveny->isHidden(), c.Volume) << c.Decree << " " << c.Area;
    EXPECT_EQ(w->FormularStari->isHidden(), c.Volume) << c.Decree << " " << c.Area;
  }
  EXPECT_EQ(w->laPlocha->text(), QStringLiteral("Zastavěná plocha\ndomu"));
}

// Before 316/1990 a garage must have a floor for parking.
TEST_F(BodoveStavbyTest, GarageNeedsAParkingFloorBefore316) {
  auto w = Otevri<TGarazB>(kOldGarageKind, kDecree182of1988);
  Podlazi(*w, 1, 1, 40);
  TStringGridV *grid = w->Tabulka->sgTabulka;
  for (const auto &[text, value, refused] : {std::tuple{"Ne", 1, true}, std::tuple{"Ano", 0, false}}) {
    grid->SetCells(5, 1, QString::fromUtf8(text));
    grid->SetValues(5, 1, value);
    EXPECT_EQ(w->KontrolaGarazovani(),
              refused ? QStringLiteral("Musí být určeno podlaží pro garážování !") : QString());
  }
  Dokument.Decree(kDecree316of1990);
  w->ZmenaVyhlasky();
  grid->SetValues(5, 1, 1);
  EXPECT_TRUE(w->KontrolaGarazovani().isEmpty());
  EXPECT_FALSE(w->CelaStavba());
}

// The constructions offered follow the purpose of an operating building;
// the choice stays while the list keeps its length.
TEST_F(BodoveStavbyTest, OperatingBuildingConstructionsFollowThePurpose) {
  auto w = Otevri<TProvozniA>(kOldFarmBuildingKind, kDecree393of1991);
  EXPECT_EQ(w->cbUziti->count(), 8);
  const struct {
    int Purpose;
    int Count;
  } cases[] = {{0, 4}, {1, 4}, {2, 7}, {5, 1}, {6, 7}, {7, 7}};
  for (const auto &c : cases) {
    w->cbUziti->setCurrentIndex(c.Purpose);
    EXPECT_EQ(w->cbKonstrukce->count(), c.Count) << c.Purpose;
  }
  w->cbKonstrukce->setCurrentIndex(3);
  w->cbUziti->setCurrentIndex(2);
  EXPECT_EQ(w->cbKonstrukce->currentIndex(), 3);
  w->cbUziti->setCurrentIndex(0);
  EXPECT_EQ(w->cbKonstrukce->currentIndex(), 0);
  Dokument.Decree(kDecree316of1990);
  w->ZmenaVyhlasky();
  EXPECT_EQ(w->cbUziti->count(), 7);
  EXPECT_TRUE(w->cbKonstrukce->isHidden());
}

// "podlahová plocha" is offered only for a basement or an attic: a row
// switched to another kind of floor falls back to the built-up area.
TEST_F(BodoveStavbyTest, FloorAreaOnlyForBasementOrAttic) {
  auto w = Otevri<TRodinnyB>(kOldFamilyHouseKind, kDecree316of1990);
  TStringGridV *grid = w->Tabulka->sgTabulka;
  grid->SetRow(1);
  const struct {
    int Kind;
    int Offered;
    int Kept; // the area kind after the switch, from a stored floor area
  } cases[] = {{0, 2, 1}, {3, 2, 1}, {1, 1, 0}, {2, 1, 0}};
  for (const auto &c : cases) {
    grid->SetCells(2, 1, QStringLiteral("podlahová plocha"));
    grid->SetValues(2, 1, 1);
    w->cbPodlazi->setCurrentIndex(c.Kind);
    w->cbPodlaziChange();
    EXPECT_EQ(w->cbPlocha->count(), c.Offered) << c.Kind;
    EXPECT_EQ(grid->Values(1, 1), c.Kind);
    EXPECT_EQ(grid->Cells(1, 1), w->cbPodlazi->itemText(c.Kind));
    EXPECT_EQ(grid->Values(2, 1), c.Kept) << c.Kind;
    EXPECT_EQ(grid->Cells(2, 1), c.Kept == 1 ? QStringLiteral("podlahová plocha") : QStringLiteral("zastavěná plocha"));
  }
}

// Before 316/1990 the garage entered in its window is priced as one
// building from the choices made for it as a whole: 320 points of the
// insulated foundation times its 40 m2.
TEST_F(BodoveStavbyTest, AGarageBefore316EnteredInTheWindowIsPricedAsOneBuilding) {
  auto w = Otevri<TGarazB>(kOldGarageKind, kDecree182of1988);
  Podlazi(*w, 1, 1, 40);
  w->Tabulka->sgTabulka->SetCells(5, 1, QStringLiteral("Ano"));
  w->Tabulka->sgTabulka->SetValues(5, 1, 0);
  SetEditNumber(w->edPlocha, 2, false, 40);
  w->pcMainChange();
  ASSERT_EQ(w->Konstrukce->Podlazi().size(), 1u);
  EXPECT_EQ(w->Konstrukce->Podlazi()[0].IDPodlazi, 0);
  w->Konstrukce->ZapisHodnotu(Radek(*w->Konstrukce, "A"), 0, 1);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  ClearItemWriters();
  RegisterBuildingItemWriters();
  EXPECT_DOUBLE_EQ(ItemPriceByKind(w->PoziceVSouboru(), kOldGarageKind, CurrentSection()), 320 * 40);
}

// Clicking the generated controls stores the choice: a boiler ticked on one
// floor shows ticked on the other; an exclusive choice starts at "does not
// occur" and comes back after switching floors.
TEST_F(BodoveStavbyTest, TheGeneratedControlsStoreTheChoices) {
  TKonstrukce k;
  TPoleKonstrukce rows;
  Dokument.Decree(kDecree316of1990);
  BuildHouseElementPointRows(rows, CurrentSection());
  k.Inicializuj(rows, 3);
  k.DataKonstrukce[0].IDPodlazi = 1;
  k.DataKonstrukce[1].IDPodlazi = 2;
  k.PridejPodlazi(1, QStringLiteral("Přízemí"), 1, 80);
  k.PridejPodlazi(2, QStringLiteral("Patro"), 2, 60);
  k.VytvorRozhrani();
  const auto prvek = [&k](int Row) -> QAbstractButton * {
    for (QAbstractButton *b : k.paVnitrni->findChildren<QAbstractButton *>())
      if (b->property("tag").isValid() && b->property("tag").toInt() == Row)
        return b;
    return nullptr;
  };
  k.cbKonstrukce->setCurrentIndex(k.cbKonstrukce->findData(Radek(k, "017")));
  QAbstractButton *kotel = prvek(Radek(k, "17.1A"));
  ASSERT_NE(kotel, nullptr);
  kotel->click();
  k.cbPodlazi->setCurrentIndex(1);
  ASSERT_NE(prvek(Radek(k, "17.1A")), nullptr);
  EXPECT_TRUE(prvek(Radek(k, "17.1A"))->isChecked());

  k.cbKonstrukce->setCurrentIndex(k.cbKonstrukce->findData(Radek(k, "03")));
  auto *nic = k.paVnitrni->findChild<QRadioButton *>(QStringLiteral("rbNevyskytuje"));
  ASSERT_NE(nic, nullptr);
  EXPECT_TRUE(nic->isChecked());
  prvek(Radek(k, "3.2"))->click();
  k.cbPodlazi->setCurrentIndex(0);
  EXPECT_FALSE(prvek(Radek(k, "3.2"))->isChecked());
  k.cbPodlazi->setCurrentIndex(1);
  EXPECT_TRUE(prvek(Radek(k, "3.2"))->isChecked());
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("3.2"), 2), 1);
  EXPECT_EQ(k.ZjistiHodnotu(QStringLiteral("3.2"), 1), 0);
}

// An unfinished building shows each group's completion; above 100 % it is
// refused and nothing is stored.
TEST_F(BodoveStavbyTest, CompletionAbove100IsRefused) {
  TKonstrukce k;
  TPoleKonstrukce rows;
  Dokument.Decree(kDecree316of1990);
  BuildHouseElementPointRows(rows, CurrentSection());
  k.Inicializuj(rows, 2);
  k.DataKonstrukce[0].IDPodlazi = 1;
  k.Nedokoncena = true;
  k.PridejPodlazi(1, QStringLiteral("Přízemí"), 1, 80);
  k.VytvorRozhrani();
  const int skupina = k.cbKonstrukce->currentData().toInt();
  const QString klic = k.Konstrukce()[std::size_t(skupina)].PolozkaID;
  auto *ed = k.paVnitrni->findChild<TEditV *>(QStringLiteral("edDokonceni"));
  ASSERT_NE(ed, nullptr);
  EXPECT_EQ(ed->Value, 100);
  TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("Nejvyšší stupeň dokončení je 100"));
  for (const auto &[hodnota, ulozeno, odmitnuto] : {std::tuple{75.0, 75.0, false}, std::tuple{120.0, 75.0, true}}) {
    UI.Shown.clear();
    SetEditNumber(ed, 1, false, hodnota);
    Q_EMIT ed->editingFinished();
    EXPECT_EQ(k.ZjistiHodnotu(klic, 1), ulozeno);
    ASSERT_EQ(UI.Shown.size(), odmitnuto ? 1 : 0);
    if (odmitnuto) {
      EXPECT_TRUE(UI.Shown[0].Text.startsWith(QStringLiteral("Nejvyšší stupeň dokončení je 100")))
          << UI.Shown[0].Text.toStdString();
    }
  }
}

// The recreation house names its page and window by its type.
TEST_F(BodoveStavbyTest, RecreationHouseCaptionFollowsItsType) {
  auto w = Otevri<TChalupa>(kOldRecreationHouseKind, kDecree316of1990);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Rekreační domek"));
  w->cbTyp->setCurrentIndex(1);
  w->NastavPopisek();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Rekreační chalupa"));
  EXPECT_EQ(w->PageControl1->tabText(w->PageControl1->indexOf(w->tsData)), QStringLiteral("Rekreační chalupa"));
}

// Every fence section with a length is a "floor" of the frame, named by
// the section, each offered every group of the fence annex.
TEST_F(BodoveStavbyTest, FenceSectionsAreTheFramesFloors) {
  auto w = Otevri<TPlot>(kOldFenceKind, kDecree316of1990);
  TStringGridV *grid = w->Tabulka->sgTabulka;
  for (int r = 1; r <= 4; ++r) {
    grid->SetCells(1, r, QStringLiteral("Úsek %1").arg(r));
    grid->SetCells(2, r, r == 3 ? QString() : QStringLiteral("10"));
    grid->SetValues(2, r, r == 3 ? 0 : 10);
  }
  w->pcMainChange();
  ASSERT_EQ(w->Konstrukce->Podlazi().size(), 3u);
  EXPECT_EQ(w->Konstrukce->Podlazi()[2].Popis, QStringLiteral("Úsek 4"));
  EXPECT_EQ(w->Konstrukce->Podlazi()[2].IDPodlazi, RowId(*w, 4));
  EXPECT_EQ(w->Konstrukce->cbPodlazi->count(), 3);
  EXPECT_EQ(w->Konstrukce->cbKonstrukce->count(), 5);
}

} // namespace
