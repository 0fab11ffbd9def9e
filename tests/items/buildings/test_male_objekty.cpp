// The windows of the well, the cemetery structure and outdoor works: what a user fills is
// what the writers price, the Ki of each type of well, the hints of the
// diameter, the limits of the completion degree, the cemetery table, the
// controls by decree and what the load makes of a table that lacks a field.

#include "items/buildings/uHrbitovni.h"
#include "items/buildings/uOknaBudov.h"
#include "items/buildings/uStudna.h"
#include "items/buildings/uVenkovni.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/report/uRozcestnik.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uBalloonInfo.h"
#include "persistence/ItemStore.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/items/buildings/HlavniStavbaTestSupport.h"
#include "tests/items/buildings/StrankyTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/ShippedData.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class TStrom final : public IStromPolozek {
public:
  void PovolPrikazy(bool) override {}
  QString DalsiVPoradi(bool) override { return QStringLiteral("1."); }
  void SetAktualniPolozka(int) override {}
  bool Vnorena(int) const override { return false; }
};

class TZaznamBubliny final : public IBalloonInfo {
public:
  void Zobraz(const QString &, const QString &Text, int DelayMs, int HideMs, const QPoint &) override {
    Texty << Text;
    Zpozdeni = DelayMs;
    Skryti = HideMs;
  }
  void Skryj() override {}
  QStringList Texty;
  int Zpozdeni = 0;
  int Skryti = 0;
};

// The Ki of a dug well 1.5, of a drilled well 1.3, of a cemetery structure
// 1.2, of a wire fence 2.2.
void UlozKi() {
  if (KiDataFileName(CurrentSection()).isEmpty())
    return;
  TDataFile ki;
  ki.String(QStringLiteral("Ki")).Int32(4);
  ki.String(QStringLiteral("46.25.22.2")).Double(1.5);
  ki.String(QStringLiteral("46.25.22.1")).Double(1.3);
  ki.String(QStringLiteral("46.21.64.6")).Double(1.2);
  ki.String(QStringLiteral("46.21.7")).Double(2.2);
  ki.Save(KiDataFileName(CurrentSection()));
}

struct TRadekCeniku {
  const char *CZCC, *SKP, *Nazev, *MJ, *Zivotnost;
  double Cena;
};

// The price list of outdoor structures of the decree in force.
void UlozCenik(std::initializer_list<TRadekCeniku> Radky = {
                   {"2420", "46.21.7", "12 Oplocení z drátěného pletiva", "m", "30", 250},
                   {"2112", "46.23/46.24", "2.1 Zpevněné plochy", "m2", "40", 500},
                   {"2222,2223", "46.21.1", "8. Přípojka vody", "m", "50", 900},
                   {"2420", "46.21.7", "15 Bazén", "m3", "40", 3000},
               }) {
  TDataFile f;
  f.String(QStringLiteral("Venkovní úpravy")).Int32(int(Radky.size()));
  for (const TRadekCeniku &r : Radky)
    f.String(QString::fromUtf8(r.CZCC))
        .String(QString::fromUtf8(r.SKP))
        .String(QString::fromUtf8(r.Nazev))
        .String(QString::fromUtf8(r.MJ))
        .String(QString::fromUtf8(r.Zivotnost))
        .Double(r.Cena);
  f.Save(OutdoorStructuresFileName(CurrentSection()));
}

class MaleObjektyTest : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    Dokument.Decree(kDecree3of2008);
    DocumentSaved = true;
    ItemWindowLoading = false;
    StromPolozek = &Strom;
    RegisterBuildingWindows();
    UlozKi();
    FPredchozi = SetBalloonInfo(&Bublina);
  }
  void TearDown() override {
    SetBalloonInfo(FPredchozi);
    StromPolozek = nullptr;
    ClearItemWriters();
  }

  // A window of Kind made by the factory under Decree, shown and active.
  template <class W> std::unique_ptr<W> Otevri(int Kind, int Decree, bool SvujCenik = true) {
    Dokument.Decree(Decree);
    UlozKi();
    if (SvujCenik)
      UlozCenik();
    const TRegisteredItemWindow *registrace = FindItemWindow(QString::fromLatin1(W::staticMetaObject.className()));
    EXPECT_NE(registrace, nullptr);
    std::unique_ptr<IItemWindow> okno = registrace->CreateForKind(Kind);
    auto *w = dynamic_cast<W *>(okno.get());
    EXPECT_NE(w, nullptr);
    okno.release();
    std::unique_ptr<W> vysledek(w);
    vysledek->SetVCastiPosudku(1);
    vysledek->show();
    vysledek->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(vysledek.get()));
    return vysledek;
  }
  // Types Text into Edit and leaves it for Dalsi, as a user does.
  static void Napis(QLineEdit *Edit, const QString &Text, QWidget *Dalsi) {
    Edit->setFocus();
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
    Dalsi->setFocus();
    QApplication::processEvents();
  }
  static void Vyber(QComboBox *Combo, int Index) {
    Combo->setCurrentIndex(Index);
    Q_EMIT Combo->activated(Index);
  }
  // A new outdoor work under 345/2015 on 1 June 2016 in a cost-value
  // section, the fence 13.1 of the shipped list of 441/2013 annex 17 chosen.
  std::unique_ptr<TVenkovni> Plot131() {
    Dokument.Decree(kDecree345of2015).ValuationDate(DateToDayNumber(QDate(2016, 6, 1)));
    CalcPrecision = 2;
    ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = true; });
    ShipDataFile(QStringLiteral("data.0A4"));
    auto plot = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree345of2015, false);
    EXPECT_TRUE(plot->ChybejiciCenik->Oznameni().isEmpty());
    const int radek = plot->cbTyp->findText(
        QStringLiteral("13.1 Plot ze strojového pletiva na ocelové sloupky do betonových patek, nátěr"));
    EXPECT_GE(radek, 0);
    Vyber(plot->cbTyp, radek);
    return plot;
  }
  // 45 m2 at K5 0.90, 6 years old of a lifetime of 30.
  static void VyplnPlot(TVenkovni &Plot) {
    Napis(Plot.edPocet, QStringLiteral("45"), Plot.edNazev);
    Napis(Plot.edPoloha, QStringLiteral("0,9"), Plot.edNazev);
    Napis(Plot.FormularStari->edStari, QStringLiteral("6"), Plot.edNazev);
    Napis(Plot.FormularStari->edDalsi, QStringLiteral("24"), Plot.edNazev);
  }
  double Cena(TMyForm &W) {
    ClearItemWriters();
    RegisterBuildingItemWriters();
    EXPECT_TRUE(StoreItemWindow(W, true));
    UI.Shown.clear();
    UI.Messages.clear();
    return ItemPriceByKind(W.PoziceVSouboru(), dynamic_cast<IItemWindow &>(W).ItemKind(), CurrentSection());
  }

  TDocumentState Dokument;
  TScriptedUserInterface UI;
  TDataModuleCore Data{QStringLiteral("MALE.va")};
  TDocumentBuilder Doc{Data.IOEngine, QStringLiteral("MALE.va")};
  TStrom Strom;
  TZaznamBubliny Bublina;

private:
  IBalloonInfo *FPredchozi = nullptr;
};

// ---------------------------------------------------------------- the well

// A dug well 4 m deep under 3/2008: ZC = 1950 x 4 = 7800 Kč, ZCU = 7800 x
// 1.1 x 1.5 x 0.9 = 11583 Kč; no wear at age 0.
TEST_F(MaleObjektyTest, AWellFilledByTheUserIsPricedByTheWellWriter) {
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  EXPECT_EQ(w->cbTyp->currentText(), QStringLiteral("kopaná"));
  EXPECT_DOUBLE_EQ(w->edKi->Value, 1.5);
  Napis(w->edHloubka, QStringLiteral("4"), w->edPrumer);
  Napis(w->edPoloha, QStringLiteral("1,1"), w->edPrumer);
  Napis(w->KpBox->edKp, QStringLiteral("0,9"), w->edPrumer);
  EXPECT_DOUBLE_EQ(Cena(*w), 11583);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

// A driven well is priced as a drilled one: it takes the drilled well's Ki,
// whichever type was chosen before it.
TEST_F(MaleObjektyTest, EveryTypeOfWellSetsItsOwnKi) {
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  const struct {
    int Predtim;
    int Typ;
    double Ki;
  } cases[] = {
      {TStudna::kVrtana, TStudna::kKopana, 1.5},
      {TStudna::kKopana, TStudna::kVrtana, 1.3},
      {TStudna::kKopana, TStudna::kNarazena, 1.3},
      {TStudna::kVrtana, TStudna::kNarazena, 1.3},
  };
  for (const auto &c : cases) {
    Vyber(w->cbTyp, c.Predtim);
    Vyber(w->cbTyp, c.Typ);
    EXPECT_DOUBLE_EQ(w->edKi->Value, c.Ki) << c.Predtim << " then " << c.Typ;
  }
}

TEST_F(MaleObjektyTest, TheDiameterHintsAtItsBoundaries) {
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  const QString kopana = QStringLiteral("Při průměru vyšším než 150 cm se kopaná studna oceňuje podle §4 !");
  const QString vrtana = QStringLiteral("Vrtaná studna s průměrem od 500 mm výše se oceňuje jako studna kopaná...");
  const struct {
    int Typ;
    const char *Prumer;
    QString Rada;
  } cases[] = {
      {TStudna::kKopana, "150", {}},    {TStudna::kKopana, "150,1", kopana}, {TStudna::kVrtana, "49,9", {}},
      {TStudna::kVrtana, "50", vrtana}, {TStudna::kNarazena, "200", {}},
  };
  for (const auto &c : cases) {
    Bublina.Texty.clear();
    Vyber(w->cbTyp, c.Typ);
    Bublina.Texty.clear();
    Napis(w->edPrumer, QString::fromLatin1(c.Prumer), w->edHloubka);
    EXPECT_EQ(Bublina.Texty, c.Rada.isEmpty() ? QStringList() : QStringList{c.Rada}) << c.Typ << " " << c.Prumer;
  }
  EXPECT_EQ(Bublina.Zpozdeni, 100);
  EXPECT_EQ(Bublina.Skryti, 5000);
  // It informs only: the diameter stays.
  EXPECT_DOUBLE_EQ(w->edPrumer->Value, 200);
}

// Without the Ki file the window opens, names it and waits for a typed Ki.
TEST_F(MaleObjektyTest, WithoutTheKiFileTheWellOpensAndNamesTheFile) {
  Dokument.Decree(kDecree3of2008);
  QFile::remove(TestPath(KiDataFileName(CurrentSection())));
  auto w = std::make_unique<TStudna>();
  ASSERT_NO_THROW(w->AfterConstruction());
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_EQ(w->edKi->text(), QString());
  ASSERT_EQ(w->ChybejiciData->Oznameni().size(), 1);
  EXPECT_TRUE(w->ChybejiciData->Oznameni()[0].contains(QStringLiteral("data.088")));
  EXPECT_FALSE(w->ChybejiciData->isHidden());
  // Another type says so once.
  Vyber(w->cbTyp, TStudna::kVrtana);
  EXPECT_EQ(w->ChybejiciData->Oznameni().size(), 1);
  EXPECT_EQ(w->edKi->text(), QString());
}

TEST_F(MaleObjektyTest, TheCompletionDegreeShowsWhileTickedAndStopsAbove100) {
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  EXPECT_FALSE(w->edStupen->isVisible());
  w->cbNedokoncena->click();
  EXPECT_TRUE(w->edStupen->isVisible());
  EXPECT_TRUE(w->laStupen->isVisible());
  const struct {
    const char *Text;
    bool Prijat;
  } cases[] = {{"100", true}, {"100,5", false}, {"99,5", true}};
  for (const auto &c : cases) {
    if (!c.Prijat)
      TScriptedUserInterface::ExpectMessage(mtError,
                                            QStringLiteral("Maximální hodnota stupně dokončení je 100\u00a0% !"));
    w->edStupen->setFocus();
    w->edStupen->selectAll();
    QTest::keyClicks(w->edStupen, QString::fromLatin1(c.Text));
    w->edHloubka->setFocus();
    QApplication::processEvents();
    // A refused value keeps the focus in the edit.
    EXPECT_EQ(QApplication::focusWidget() == w->edStupen, !c.Prijat) << c.Text;
    EXPECT_EQ(w->edStupen->Marked(), !c.Prijat) << c.Text;
  }
}

TEST_F(MaleObjektyTest, TheWellsControlsFollowTheDecree) {
  const struct {
    int Predpis;
    bool K5, Elektricka, Ki, Kp, Indexy;
  } cases[] = {
      {kDecree611of1992, false, false, false, false, false}, {kDecree178of1994, false, true, false, false, false},
      {kDecree295of1995, true, true, false, false, false},   {kDecree3of2008, true, true, true, true, false},
      {kDecree441of2013, true, true, true, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Predpis);
    auto w = Otevri<TStudna>(kWellKind, c.Predpis);
    EXPECT_EQ(w->edPoloha->isVisible(), c.K5);
    EXPECT_EQ(w->btPoloha->isVisible(), c.K5);
    EXPECT_EQ(w->edCerElekt->isVisible(), c.Elektricka);
    EXPECT_EQ(w->edKi->isVisible(), c.Ki);
    EXPECT_EQ(w->KpBox->isVisible(), c.Kp);
    EXPECT_EQ(w->PageControl1->isTabVisible(TStudna::kStrankaIndexy), c.Indexy);
    EXPECT_FALSE(w->cbZaklady->isVisible());
  }
}

// ---------------------------------------------------------------- the cemetery structure

TEST_F(MaleObjektyTest, TheObjectChoosesTheMaterialItAllowsItsPriceAndUnit) {
  auto w = Otevri<THrbitovni>(kCemeteryStructureKind, kDecree3of2008);
  EXPECT_EQ(w->edCena->text(), QStringLiteral("1019"));
  EXPECT_EQ(w->edJednotka->text(), QStringLiteral("m"));
  const struct {
    int Material;
    int Objekt;
    const char *Vybrany;
    double Cena;
    const char *Jednotka;
  } cases[] = {
      {8, 8, "mramor", 955, "kus"},
      {0, 11, "umělý kámen", 140, "kus"},
      {2, 13, "mramor", 1800, "m3 OP"},
  };
  for (const auto &c : cases) {
    Vyber(w->cbMaterial, c.Material);
    Vyber(w->cbObjekt, c.Objekt);
    EXPECT_EQ(w->cbMaterial->currentText(), QString::fromUtf8(c.Vybrany)) << c.Objekt;
    EXPECT_DOUBLE_EQ(w->edCena->Value, c.Cena) << c.Objekt;
    EXPECT_EQ(w->edJednotka->text(), QString::fromUtf8(c.Jednotka)) << c.Objekt;
  }
  // A frame is priced per running metre before 640/2004.
  auto stary = Otevri<THrbitovni>(kCemeteryStructureKind, kDecree540of2002);
  EXPECT_EQ(stary->edJednotka->text(), QStringLiteral("bm"));
}

// A marble grave frame, 3 m with 500 Kč for its assembly, under 3/2008:
// ZCU = (1019 x 3 + 500) x 1.0 x 1.2 x 1.0 = 4268.40 Kč.
TEST_F(MaleObjektyTest, ACemeteryStructureFilledByTheUserIsPricedByItsWriter) {
  auto w = Otevri<THrbitovni>(kCemeteryStructureKind, kDecree3of2008);
  EXPECT_DOUBLE_EQ(w->edKi->Value, 1.2);
  Napis(w->edPocet, QStringLiteral("3"), w->edNazev);
  Napis(w->edMontaz, QStringLiteral("500"), w->edNazev);
  Napis(w->edPoloha, QStringLiteral("1"), w->edNazev);
  Napis(w->KpBox->edKp, QStringLiteral("1"), w->edNazev);
  EXPECT_NEAR(Cena(*w), 4268.40, 1e-6);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

TEST_F(MaleObjektyTest, TheCemeteryControlsFollowTheDecree) {
  const struct {
    int Predpis;
    bool K5, Zaklady, Ki;
  } cases[] = {
      {kDecree178of1994, false, true, false},
      {kDecree295of1995, true, true, false},
      {kDecree3of2008, true, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Predpis);
    auto w = Otevri<THrbitovni>(kCemeteryStructureKind, c.Predpis);
    EXPECT_EQ(w->edPoloha->isVisible(), c.K5);
    EXPECT_EQ(w->btPoloha->isVisible(), c.K5);
    EXPECT_EQ(w->cbZaklady->isVisible(), c.Zaklady);
    EXPECT_EQ(w->edKi->isVisible(), c.Ki);
  }
}

// ---------------------------------------------------------------- outdoor works

// A wire fence of 50 m under 3/2008: ZC = 250 Kč/m, ZCU = 250 x 1.05 x 2.2 x
// 0.9 = 519.75 Kč/m, x 50 m = 25 987.50 Kč; no wear at age 0.
TEST_F(MaleObjektyTest, OutdoorWorksFilledByTheUserArePricedByTheirWriter) {
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  EXPECT_EQ(w->cbTyp->count(), 4);
  EXPECT_EQ(w->cbTyp->currentText(), QStringLiteral("12 Oplocení z drátěného pletiva"));
  EXPECT_DOUBLE_EQ(w->edCena->Value, 250);
  EXPECT_EQ(w->edJednotka->text(), QStringLiteral("m"));
  EXPECT_EQ(w->edSKP->text(), QStringLiteral("46.21.7"));
  EXPECT_EQ(w->edCZCC->currentText(), QStringLiteral("2420"));
  EXPECT_DOUBLE_EQ(w->KiBox->edKi->Value, 2.2);
  Napis(w->edPocet, QStringLiteral("50"), w->edNazev);
  EXPECT_EQ(w->laV->text(), QStringLiteral("= 50,00 m"));
  Napis(w->edPoloha, QStringLiteral("1,05"), w->edNazev);
  Napis(w->KpBox->edKp, QStringLiteral("0,9"), w->edNazev);
  Napis(w->FormularStari->edDalsi, QStringLiteral("60"), w->edNazev);
  EXPECT_NEAR(Cena(*w), 25987.50, 1e-6);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());
}

// A family house under 345/2015 valued on 1 June 2016 in a cost-value
// section: its fence from the shipped list of 441/2013 annex 17 and its dug
// well from the prices of annex 16, both 6 years old of a lifetime of 30, K5
// 0.90 (a municipality of more than 1 000 inhabitants, annex 20) and the Ki
// of annex 41 as amended by 345/2015 typed by the valuer: 2.137 of the
// family house for the fence (the note of the window), 2.318 of CZ-CC 2222
// for the well.
TEST_F(MaleObjektyTest, TheFenceAndWellOfAFamilyHouseUnder345of2015) {
  auto plot = Plot131();
  EXPECT_DOUBLE_EQ(plot->edCena->Value, 240);
  EXPECT_EQ(plot->edJednotka->text(), QStringLiteral("m2 pohl. pl."));
  // The unit shows whole after "Kč za ", not cut to its end.
  EXPECT_GE(plot->edJednotka->contentsRect().width() - plot->edJednotka->textMargins().left() -
                plot->edJednotka->textMargins().right(),
            plot->edJednotka->fontMetrics().horizontalAdvance(plot->edJednotka->text()) + 4);
  EXPECT_EQ(plot->edCZCC->currentText(), QStringLiteral("2420"));
  EXPECT_EQ(plot->edSKP->text(), QStringLiteral("46.21.64.4"));
  EXPECT_EQ(plot->edPZ->text(), QStringLiteral("10 - 30"));
  VyplnPlot(*plot);
  Napis(plot->KiBox->edKi, QStringLiteral("2,137"), plot->edNazev);
  // ZCU = 240 x 0.90 x 2.137 = 461.592, to 461.59 Kč/m2; x 45 m2 =
  // 20 771.55 Kč; wear 6 / 30 = 20 %: 20 771.55 x 0.80 = 16 617.24 Kč.
  EXPECT_NEAR(Cena(*plot), 16617.24, 1e-6);
  EXPECT_TRUE(UI.Shown.isEmpty());

  auto studna = Otevri<TStudna>(kWellKind, kDecree345of2015, false);
  Napis(studna->edHloubka, QStringLiteral("8"), studna->edPrumer);
  Napis(studna->edPoloha, QStringLiteral("0,9"), studna->edPrumer);
  Napis(studna->edKi, QStringLiteral("2,318"), studna->edPrumer);
  Napis(studna->FormularStari->edStari, QStringLiteral("6"), studna->edPrumer);
  Napis(studna->FormularStari->edDalsi, QStringLiteral("24"), studna->edPrumer);
  // ZC = 1 950 x 5 + 3 810 x 3 = 21 180 Kč; ZCU = 21 180 x 0.90 x 2.318 =
  // 44 185.716, to 44 185.72 Kč; wear 20 %: 35 348.576, to 35 348.58 Kč.
  EXPECT_NEAR(Cena(*studna), 35348.58, 1e-6);
  EXPECT_TRUE(UI.Shown.isEmpty());
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
}

// A row whose annex row prints no Ki leaves Ki blank, and the Ki box says
// that the decree does not give it: drainage (46.24.12.6, CZ-CC 2153 of
// 345/2015's annex 41 prints no value). The next row with a Ki takes the
// line away: a retaining wall (46.21.64.5) takes "242 46.21.64.. 2,292".
TEST_F(MaleObjektyTest, AnOutdoorWorkWhoseRowPrintsNoKiLeavesItBlank) {
  auto plot = Plot131();
  ShipDataFile(QStringLiteral("data.0G8"));
  const QString neuvadi = QStringLiteral("Koeficient změny cen Ki tohoto druhu stavby předpis neuvádí, zadejte jej.");
  const auto radek = [&](const char *Skp) {
    for (int i = 0; i < plot->VenkovniUpravy.size(); ++i)
      if (plot->VenkovniUpravy[i].SKP == QString::fromLatin1(Skp))
        return i;
    return -1;
  };
  const int drenaz = radek("46.24.12.6");
  const int zed = radek("46.21.64.5");
  ASSERT_GE(drenaz, 0);
  ASSERT_GE(zed, 0);
  Vyber(plot->cbTyp, zed);
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 2.292);
  Vyber(plot->cbTyp, drenaz);
  EXPECT_EQ(plot->KiBox->edKi->text(), QString());
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 0);
  EXPECT_TRUE(plot->KiBox->ChybejiciData->Oznameni().contains(neuvadi));
  Vyber(plot->cbTyp, zed);
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 2.292);
  EXPECT_FALSE(plot->KiBox->ChybejiciData->Oznameni().contains(neuvadi));
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
}

// The fence of that family house without typing its Ki: the window offers
// the Ki of the section's buildings, the house's 2,137 first (the building
// by which the land's location is set, 441/2013 annex 41 as 345/2015
// words it), and the writer takes it; the house's garage 2,118 follows, an
// outbuilding and another section's building are not offered. A Ki typed
// in, and the Ki of a fence stored before, stay the valuer's.
TEST_F(MaleObjektyTest, TheFenceOffersAndTakesTheKiOfTheMainBuilding) {
  ActiveSectionId = 1;
  const auto stavba = [&](int Kind, const char *Nazev, int Oddil, double Ki) {
    Doc.Table(Kind)
        .Text(kItemNameIdent, QString::fromUtf8(Nazev))
        .Int(kItemSectionIdent, Oddil)
        .Double(kKiIdent, Ki)
        .Write();
  };
  stavba(kGarageKind, "2. Garáž", 1, 2.118);
  stavba(kOutbuildingKind, "3. Kůlna", 1, 2.5);
  stavba(kFamilyHouseKind, "1. Rodinný dům", 1, 2.137);
  stavba(kFamilyHouseKind, "1. Dům jiného oddílu", 2, 2.0);
  auto plot = Plot131();
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 2.137);
  EXPECT_EQ(plot->KiBox->edKi->text(), QStringLiteral("2,137"));
  EXPECT_EQ(plot->KiBox->cbKiList->currentIndex(), 0);
  plot->KiBox->cbKiListDropDown(nullptr);
  QStringList nabidka;
  for (int i = 0; i < plot->KiBox->cbKiList->count(); ++i)
    nabidka << plot->KiBox->cbKiList->itemText(i);
  EXPECT_EQ(nabidka, (QStringList{QStringLiteral("2,137 | 1. Rodinný dům"), QStringLiteral("2,118 | 2. Garáž")}));
  EXPECT_TRUE(plot->KiBox->ChybejiciData->Oznameni().isEmpty());
  VyplnPlot(*plot);
  // As in the test above: 16 617.24 Kč, the Ki not typed.
  EXPECT_NEAR(Cena(*plot), 16617.24, 1e-6);
  EXPECT_TRUE(UI.Shown.isEmpty());
  EXPECT_TRUE(UI.Messages.isEmpty());
  OpenTableGetTag(plot->PoziceVSouboru());
  EXPECT_TRUE(Data.IOEngine.ReadBoolean(kFenceKiFromBuildingIdent, false));

  // Typed in: the valuer's own.
  Napis(plot->KiBox->edKi, QStringLiteral("2,2"), plot->edNazev);
  EXPECT_FALSE(plot->KiPodleStavby);
  EXPECT_EQ(plot->KiBox->cbKiList->currentIndex(), -1);
  ASSERT_TRUE(StoreItemWindow(*plot, true));
  auto znovu = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree345of2015, false);
  ASSERT_TRUE(LoadItemWindow(znovu.get(), plot->PoziceVSouboru(), false));
  EXPECT_DOUBLE_EQ(znovu->KiBox->edKi->Value, 2.2);
  EXPECT_FALSE(znovu->KiPodleStavby);

  // The garage picked from the list is the valuer's choice too; the house's
  // entry follows the house again, after the question of another pick.
  const auto vyberKi = [&](int Radek) {
    plot->KiBox->cbKiList->showPopup();
    plot->KiBox->cbKiList->setCurrentIndex(Radek);
    plot->KiBox->cbKiList->hidePopup();
    QApplication::processEvents();
  };
  UI.Shown.clear();
  vyberKi(1);
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 2.118);
  EXPECT_FALSE(plot->KiPodleStavby);
  UI.Answer({mrYes});
  vyberKi(0);
  EXPECT_DOUBLE_EQ(plot->KiBox->edKi->Value, 2.137);
  EXPECT_TRUE(plot->KiPodleStavby);
  EXPECT_EQ(UI.Shown.size(), 1);

  // A fence stored before keeps its Ki and offers the buildings'.
  const int stary = Doc.Table(kOutdoorWorksKind)
                        .Text(kItemNameIdent, QStringLiteral("4. Plot"))
                        .Int(kItemSectionIdent, 1)
                        .Text(kTypeChoiceIdent, plot->cbTyp->currentText())
                        .Double(kKiIdent, 1)
                        .Text(kKiIdent, QStringLiteral("1,00"))
                        .Write();
  auto ulozeny = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree345of2015, false);
  ASSERT_TRUE(LoadItemWindow(ulozeny.get(), stary, false));
  EXPECT_DOUBLE_EQ(ulozeny->KiBox->edKi->Value, 1);
  EXPECT_EQ(ulozeny->KiBox->cbKiList->count(), 2);
  EXPECT_FALSE(ulozeny->KiPodleStavby);
  ChangeCurrentSection([&](TDataOddilu &s) { s.VecnaHodnota = false; });
}

// The kind of main building each window's location index starts at: the
// fence the fourth band, "Budovy pro školství a zdravotnictví", which counts
// as the kind the system recommends; the well and the cemetery structure
// their own kinds, which do not.
TEST_F(MaleObjektyTest, TheLocationIndexStartsAtTheWindowsKindOfMainBuilding) {
  {
    SCOPED_TRACE("fence");
    auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree345of2015);
    OverHlavniStavbu(*w->FormularIndexy, UI, "Budovy pro školství a zdravotnictví", 4, true);
  }
  {
    SCOPED_TRACE("well");
    auto w = Otevri<TStudna>(kWellKind, kDecree345of2015);
    OverHlavniStavbu(*w->FormularIndexy, UI, "Stavby pro rodinnou rekreaci", 1, false);
  }
  {
    SCOPED_TRACE("cemetery structure");
    auto w = Otevri<THrbitovni>(kCemeteryStructureKind, kDecree345of2015);
    OverHlavniStavbu(*w->FormularIndexy, UI, "Budovy pro obchod a administrativu", 3, false);
  }
}

// The shipped lists of the older decrees in the window: 3/2008 in its first
// year with the CZ-CC and SKP that 456/2008 changed, 452/2003 and 173/2000
// with the running metre and SKP only.
TEST_F(MaleObjektyTest, TheShippedListsOfOlderDecreesFillTheRow) {
  const struct {
    int Decree;
    const char *File;
    const char *Row;
    double Price;
    const char *Unit;
    const char *Czcc;
    const char *Skp;
    const char *Lifetime;
  } cases[] = {
      {kDecree3of2008, "data.074", "11.2 z kamenné rovnaniny", 1150, "m3 OP", "242", "46.21.64.5", "30 - 50"},
      {kDecree3of2008, "data.074", "1.1.1 Přípojka vody DN 25 mm", 340, "m", "2222", "46.21.41.1", "40 - 60"},
      {kDecree452of2003, "data.034", "1.1.1 Přípojka vody DN 25 mm", 340, "bm", "", "46.21.41.1", "40 - 60"},
      {kDecree173of2000, "data.024", "13.13 Betonový ráh mezi sloupky, nadzemní část výška do 200 mm", 150, "bm", "",
       "46.21.64.4", "40 - 60"},
      {kDecree76of2007, "data.044", "3.2.2 Stožárová trafostanice 160 kVA", 170000, "kus", "", "46.21.43.4", "20 - 40"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Row);
    Dokument.Decree(c.Decree);
    ShipDataFile(QString::fromLatin1(c.File));
    auto w = Otevri<TVenkovni>(kOutdoorWorksKind, c.Decree, false);
    EXPECT_TRUE(w->ChybejiciCenik->Oznameni().isEmpty());
    const int radek = w->cbTyp->findText(QString::fromUtf8(c.Row));
    ASSERT_GE(radek, 0);
    Vyber(w->cbTyp, radek);
    EXPECT_DOUBLE_EQ(w->edCena->Value, c.Price);
    EXPECT_EQ(w->edJednotka->text(), QString::fromUtf8(c.Unit));
    EXPECT_EQ(w->edCZCC->currentText(), QString::fromUtf8(c.Czcc));
    EXPECT_EQ(w->edSKP->text(), QString::fromUtf8(c.Skp));
    EXPECT_EQ(w->edPZ->text(), QString::fromUtf8(c.Lifetime));
  }
}

TEST_F(MaleObjektyTest, TheTypeFillsItsCodesByTheDecree) {
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree456of2008);
  const struct {
    int Radek;
    const char *Skp;
    QStringList Czcc;
  } cases[] = {
      {0, "46.21.7", {}},
      // From 456/2008 on the rows of groups 1 to 4, 6 and 7 have no SKP.
      {1, "", {}},
      {2, "46.21.1", {QStringLiteral("2222"), QStringLiteral("2223")}},
  };
  for (const auto &c : cases) {
    Vyber(w->cbTyp, c.Radek);
    EXPECT_EQ(w->edSKP->text(), QString::fromUtf8(c.Skp)) << c.Radek;
    QStringList kody;
    for (int i = 0; i < w->edCZCC->count(); ++i)
      kody << w->edCZCC->itemText(i);
    EXPECT_EQ(kody, c.Czcc) << c.Radek;
  }
  // Before 456/2008 the SKP is the part before "/".
  auto stary = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  Vyber(stary->cbTyp, 1);
  EXPECT_EQ(stary->edSKP->text(), QStringLiteral("46.23"));
}

TEST_F(MaleObjektyTest, TheSimplifiedMethodHidesThePriceAndTheCoefficients) {
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  ASSERT_TRUE(w->cbZjednoduseny->isVisible());
  w->cbZjednoduseny->click();
  EXPECT_FALSE(w->gbKoeficienty->isVisible());
  EXPECT_FALSE(w->edCena->isVisible());
  EXPECT_FALSE(w->cbTyp->isVisible());
  EXPECT_TRUE(w->edProcenta->isVisible());
  EXPECT_TRUE(w->cbFunkcniCelek->isVisible());
  // A pool may not be valued so: the box goes, the price controls stay.
  w->cbZjednoduseny->click();
  Vyber(w->cbTyp, 3);
  EXPECT_FALSE(w->cbZjednoduseny->isVisible());
  EXPECT_TRUE(w->edCena->isVisible());
  EXPECT_TRUE(w->gbKoeficienty->isVisible());
  EXPECT_FALSE(w->edProcenta->isVisible());
}

TEST_F(MaleObjektyTest, ThePercentageOfTheBuildingPriceLiesFrom2To5) {
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  w->cbZjednoduseny->click();
  const struct {
    const char *Text;
    const char *Zprava;
  } cases[] = {
      {"5", nullptr},
      {"2", nullptr},
      {"5,01", "Maximální hodnota je stanovena na 5.0 % !"},
      {"1,99", "Minimální hodnota je stanovena na 2.0 % !"},
  };
  for (const auto &c : cases) {
    if (c.Zprava)
      TScriptedUserInterface::ExpectMessage(mtError, QString::fromUtf8(c.Zprava));
    w->edProcenta->setFocus();
    w->edProcenta->selectAll();
    QTest::keyClicks(w->edProcenta, QString::fromLatin1(c.Text));
    w->edNazev->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget() == w->edProcenta, c.Zprava != nullptr) << c.Text;
    EXPECT_EQ(w->edProcenta->Marked(), c.Zprava != nullptr) << c.Text;
  }
}

TEST_F(MaleObjektyTest, DeleteInTheFunctionalUnitLeavesNoItem) {
  Doc.Table(kBuildingKind).Text(kItemNameIdent, QStringLiteral("1. Budova")).Int(kItemSectionIdent, 1).Write();
  ActiveSectionId = 1;
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  w->cbZjednoduseny->click();
  ASSERT_GE(w->cbFunkcniCelek->count(), 2);
  Vyber(w->cbFunkcniCelek, 1);
  EXPECT_GE(w->cbFunkcniCelek->Value, 0);
  w->cbFunkcniCelek->setFocus();
  QTest::keyClick(w->cbFunkcniCelek, Qt::Key_Delete);
  EXPECT_EQ(w->cbFunkcniCelek->currentIndex(), -1);
  EXPECT_DOUBLE_EQ(w->cbFunkcniCelek->Value, -1);
}

// A decree whose price list cannot be read leaves no price of the old
// decree's list to choose; the window follows the new decree whole and
// names the file.
TEST_F(MaleObjektyTest, AnUnreadablePriceListLeavesNoOldListAndIsNamed) {
  auto w = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  ASSERT_EQ(w->VenkovniUpravy.size(), 4);
  Dokument.Decree(kDecree441of2013);
  QFile::remove(TestPath(OutdoorStructuresFileName(CurrentSection())));
  ASSERT_NO_THROW(w->ZmenaVyhlasky());
  EXPECT_TRUE(w->VenkovniUpravy.isEmpty());
  EXPECT_EQ(w->cbTyp->count(), 0);
  ASSERT_EQ(w->ChybejiciCenik->Oznameni().size(), 1);
  EXPECT_TRUE(w->ChybejiciCenik->Oznameni()[0].contains(OutdoorStructuresFileName(CurrentSection())));
  // The rest of the change ran: the Kp box of the earlier decrees is gone.
  EXPECT_FALSE(w->KpBox->isVisible());
  EXPECT_TRUE(w->PageControl1->isTabVisible(TVenkovni::kStrankaIndexy));
  // The type stays as the user chose it.
  EXPECT_EQ(w->cbTyp->currentText(), QStringLiteral("12 Oplocení z drátěného pletiva"));
  // The list comes back with its file.
  UlozCenik();
  w->ZmenaVyhlasky();
  EXPECT_EQ(w->cbTyp->count(), 4);
  EXPECT_TRUE(w->ChybejiciCenik->isHidden());
}

// ---------------------------------------------------------------- tables without a field

// What the load selects for each field a table lacks: the defaults of the
// item table, not the values of a new window; the load writes nothing.
TEST_F(MaleObjektyTest, ATableWithoutItsFieldsLoadsTheTablesDefaults) {
  const int studna =
      Doc.Table(kWellKind).Text(kItemNameIdent, QStringLiteral("1. Studna")).Int(kItemSectionIdent, 1).Write();
  const int hrbitov = Doc.Table(kCemeteryStructureKind)
                          .Text(kItemNameIdent, QStringLiteral("2. Hrob"))
                          .Int(kItemSectionIdent, 1)
                          .Write();
  // The type by its text, whatever index was stored with it.
  const int venkovni = Doc.Table(kOutdoorWorksKind)
                           .Text(kItemNameIdent, QStringLiteral("3. Plot"))
                           .Int(kItemSectionIdent, 1)
                           .Text(kTypeChoiceIdent, QStringLiteral("2.1 Zpevněné plochy"))
                           .Int(kTypeChoiceIdent, 3)
                           .Write();
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  auto h = Otevri<THrbitovni>(kCemeteryStructureKind, kDecree3of2008);
  auto v = Otevri<TVenkovni>(kOutdoorWorksKind, kDecree3of2008);
  DocumentSaved = true;
  ASSERT_TRUE(LoadItemWindow(w.get(), studna, false));
  ASSERT_TRUE(LoadItemWindow(h.get(), hrbitov, false));
  ASSERT_TRUE(LoadItemWindow(v.get(), venkovni, false));
  const struct {
    const char *Pole;
    QString Nacteno;
    QString Ocekavano;
  } cases[] = {
      {"well name", w->edNazev->text(), QStringLiteral("1. Studna")},
      {"well type", QString::number(w->cbTyp->currentIndex()), QStringLiteral("-1")},
      {"well in service", QString::number(w->cbSlouzi->isChecked()), QStringLiteral("0")},
      {"well depth", w->edHloubka->text(), QString()},
      {"well Ki", w->edKi->text(), QString()},
      {"well Kp list", QString::number(w->KpBox->cbKpList->currentIndex()), QStringLiteral("-1")},
      {"well Kp adjustment", w->KpBox->edKpUprava->text(), QStringLiteral("0")},
      {"well unfinished", QString::number(w->cbNedokoncena->isChecked()), QStringLiteral("0")},
      {"well completion shown", QString::number(w->edStupen->isVisible()), QStringLiteral("0")},
      {"cemetery object", QString::number(h->cbObjekt->currentIndex()), QStringLiteral("-1")},
      {"cemetery material", QString::number(h->cbMaterial->currentIndex()), QStringLiteral("-1")},
      {"cemetery price", h->edCena->text(), QString()},
      {"cemetery without foundations", QString::number(h->cbZaklady->isChecked()), QStringLiteral("1")},
      {"cemetery radon", QString::number(h->cbRadon->isChecked()), QStringLiteral("0")},
      {"outdoor percentage", v->edProcenta->text(), QStringLiteral("3.5")},
      {"outdoor percentage value", QString::number(v->edProcenta->Value), QStringLiteral("3.5")},
      {"outdoor type", v->cbTyp->currentText(), QStringLiteral("2.1 Zpevněné plochy")},
      {"outdoor type index", QString::number(v->cbTyp->currentIndex()), QStringLiteral("1")},
      {"outdoor simplified", QString::number(v->cbZjednoduseny->isChecked()), QStringLiteral("0")},
      {"outdoor without foundations", QString::number(v->cbZaklady->isChecked()), QStringLiteral("1")},
      {"outdoor functional unit", v->cbFunkcniCelek->currentText(), QStringLiteral("...")},
      {"outdoor functional unit item", QString::number(v->cbFunkcniCelek->Value), QStringLiteral("-1")},
      {"outdoor price", v->edCena->text(), QString()},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.Nacteno, c.Ocekavano) << c.Pole;
  EXPECT_TRUE(DocumentSaved);
}

// An unfinished well stored and opened again shows its completion degree.
TEST_F(MaleObjektyTest, AnUnfinishedWellOpensWithItsCompletionDegreeShown) {
  auto w = Otevri<TStudna>(kWellKind, kDecree3of2008);
  w->cbNedokoncena->click();
  Napis(w->edStupen, QStringLiteral("60"), w->edHloubka);
  ASSERT_TRUE(StoreItemWindow(*w, true));
  auto druhe = Otevri<TStudna>(kWellKind, kDecree3of2008);
  ASSERT_TRUE(LoadItemWindow(druhe.get(), w->PoziceVSouboru(), false));
  EXPECT_TRUE(druhe->edStupen->isVisible());
  EXPECT_DOUBLE_EQ(druhe->edStupen->Value, 60);
}

// ---------------------------------------------------------------- pictures

// Every page of both windows under a current and an old decree; set
// VALMIRA_PICTURES to a folder to keep the pictures.
TEST_F(MaleObjektyTest, EveryPageRenders) {
  const QString slozka = qEnvironmentVariable("VALMIRA_PICTURES");
  for (const int predpis : {kDecree53of2016, kDecree540of2002, kDecree178of1994}) {
    auto w = Otevri<TStudna>(kWellKind, predpis);
    w->cbNedokoncena->click();
    VyfotStranky(*w, QStringLiteral("studna_%1").arg(predpis));
    auto h = Otevri<THrbitovni>(kCemeteryStructureKind, predpis);
    VyfotStranky(*h, QStringLiteral("hrbitovni_%1").arg(predpis));
    auto v = Otevri<TVenkovni>(kOutdoorWorksKind, predpis);
    VyfotStranky(*v, QStringLiteral("venkovni_%1").arg(predpis));
    if (!v->cbZjednoduseny->isHidden()) {
      v->cbZjednoduseny->click();
      VyfotStranky(*v, QStringLiteral("venkovni_zjednoduseny_%1").arg(predpis));
    }
  }
  // Without the Ki file.
  Dokument.Decree(kDecree53of2016);
  QFile::remove(TestPath(KiDataFileName(CurrentSection())));
  auto w = std::make_unique<TStudna>();
  w->AfterConstruction();
  w->show();
  QApplication::processEvents();
  if (!slozka.isEmpty()) {
    EXPECT_TRUE(w->grab().save(QDir(slozka).filePath(QStringLiteral("studna_bez_ki.png"))));
  }
}

} // namespace
