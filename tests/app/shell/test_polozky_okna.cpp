// The item window factory of the project window: which kind opens which
// window, the kinds that open none under some decrees, and the three ways a
// window is filled.

#include "decree/uIdPredpisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/app/shell/ProjektTestSupport.h"
#include "tests/support/RaisedMessage.h"

namespace {

TEST_F(ProjektTest, ACulturalMonumentOpensItsWindowOnlyUnderSomeDecrees) {
  // The class is registered so that a refusal can come only from the decree. An unregistered class
  // is refused too, but with a different message.
  Zaregistruj("TKulturni");
  const QString paragrafy16 = QStringLiteral(
      "Cena stavby, která je kulturní památkou, se zjistí podle §\u00A03 až §\u00A011, §\u00A016 a\u00A017.");
  const QString paragrafy14 = QStringLiteral(
      "Cena stavby, která je kulturní památkou, se zjistí podle §\u00A03 až §\u00A011, §\u00A014 a\u00A017.");
  const QString clanky = QStringLiteral(
      "Cena stavby, která je kulturní památkou, se zjistí podle Čl.\u00A013 až 21, Čl.\u00A026 a\u00A027.");
  // The refusal is not a matter of older or newer: 540 of 2002 and 441 of 2013 open the window,
  // while the four decrees listed between them refuse it. The paragraphs quoted also change, 16
  // for the first two refusals and 14 for the next two, and the principles quote articles.
  const struct {
    int Predpis;
    bool Okno;
    QString Zprava;
  } cases[] = {
      {kDecree540of2002, true, {}},           {kDecree640of2004, false, paragrafy16},
      {kDecree76of2007, false, paragrafy16},  {kDecree3of2008, false, paragrafy14},
      {kDecree450of2012, false, paragrafy14}, {kDecree441of2013, true, {}},
      {kPrinciples1May2008, false, clanky},
  };
  for (const auto &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = c.Predpis; });
    // Emptied in each turn so that the size checked below counts this turn's message only.
    ui.Shown.clear();
    QWidget *okno = Okno->VytvorOkno(1010, 0);
    EXPECT_EQ(okno != nullptr, c.Okno) << c.Predpis;
    if (okno) {
      EXPECT_EQ(dynamic_cast<IItemWindow *>(okno)->NazevTridy(), QStringLiteral("TKulturni"));
      // The window sits inside an MDI sub-window. Deleting the parent removes both, where deleting
      // the window alone would leave an empty frame behind.
      delete okno->parentWidget();
      EXPECT_TRUE(ui.Shown.isEmpty()) << c.Predpis;
    } else {
      ASSERT_EQ(ui.Shown.size(), 1) << c.Predpis;
      EXPECT_EQ(ui.Shown[0].Text, c.Zprava) << c.Predpis;
      EXPECT_EQ(ui.Shown[0].Type, mtInformation);
      EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbOK}));
    }
  }
}

TEST_F(ProjektTest, ARentalHouseNeedsSomethingToRentOnlyBefore338of2001) {
  ZaregistrujNajemni("TNajemni");
  const QString zadna = QStringLiteral("Dosud nebyla vytvořena žádná položka, která by mohla být nájemní stavbou");
  // The order matters, as a building once stored stays in the file for the turns after it. Both
  // cases without a building therefore come first: 127 of 1999 refuses and 338 of 2001 opens. Then
  // 127 of 1999 opens as well, with a building to rent.
  const struct {
    int Predpis;
    bool SBudovou;
    bool Okno;
  } cases[] = {
      {kDecree127of1999, false, false},
      {kDecree338of2001, false, true},
      {kDecree127of1999, true, true},
  };
  for (const auto &c : cases) {
    if (c.SBudovou)
      Polozka(1000, QStringLiteral("1. Budova"));
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = c.Predpis; });
    ui.Shown.clear();
    QWidget *okno = Okno->VytvorOkno(1015, 0);
    EXPECT_EQ(okno != nullptr, c.Okno) << c.Predpis << " " << c.SBudovou;
    // An opened window comes with no message; a refusal shows exactly one.
    EXPECT_EQ(ShownTexts(ui), c.Okno ? QStringList() : QStringList{zadna}) << c.Predpis << " " << c.SBudovou;
    if (okno)
      delete okno->parentWidget();
  }
}

TEST_F(ProjektTest, AWindowOfTwoKindsCarriesTheKindItWasOpenedFor) {
  // Two kinds share one window, so the kind asked for must reach the window, the table's tag and
  // the kind stored inside the table. The visibility list differs as well: 1046 lists itself, 1045
  // leaves it empty.
  const struct {
    int Druh;
    const char *Trida;
    QList<int> Viditelnost;
  } cases[] = {
      {1046, "TNajemni", {1046}},
      {1045, "TNelesniTrvaly", {}},
  };
  for (const auto &c : cases) {
    ZaregistrujNajemni(c.Trida);
    // A cast of null gives null, so the assertion below catches both a refused item and a window
    // of another class.
    auto *okno = dynamic_cast<TTestNajemni *>(Okno->NovaPolozka(c.Druh));
    ASSERT_NE(okno, nullptr) << c.Druh;
    EXPECT_EQ(okno->ParagrafID, c.Druh);
    EXPECT_EQ(okno->ParagrafyViditelnosti, c.Viditelnost) << "its visibility follows the kind";
    const int pozice = okno->PoziceVSouboru();
    // The tree already points at the new item while its window is still open, so a rebuild after
    // closing can select it.
    EXPECT_EQ(Okno->AktualniPolozka, pozice);
    EXPECT_EQ(dm.IOEngine.ReadTableTag(pozice), c.Druh) << "the stored table";
    OpenTableGetTag(pozice);
    EXPECT_EQ(dm.IOEngine.ReadInteger(kParagraphKindIdent, 0), c.Druh);
    EXPECT_EQ(dm.IOEngine.ReadInteger(kItemSectionIdent, 0), kOddil);
    okno->edNazev->setText(QStringLiteral("1. Nájem"));
    Zavri(okno);
  }
}

TEST_F(ProjektTest, AClassOfSeveralKindsIsMadeForTheKindItOpens) {
  QList<int> druhy;
  // The second function makes the window and is told the kind. It keeps a reference to druhy, so
  // the registration must not outlive this test body.
  RegisterItemWindow(QStringLiteral("TTextovyEditor"), TTestOkno::MakeDescriptor("TTextovyEditor"), [&druhy](int Druh) {
    druhy << Druh;
    auto window = std::make_unique<TZastupneOkno>(QStringLiteral("TTextovyEditor"));
    window->AfterConstruction();
    return window;
  });
  QWidget *okno = Okno->VytvorOkno(1108, 0);
  // A copy, because the registration is removed on the next line and is still called further down.
  const TRegisteredItemWindow registrace = *FindItemWindow(QStringLiteral("TTextovyEditor"));
  // Done before the first assertion, so that a failure cannot leave the function registered with a
  // reference to a list that is gone.
  UnregisterItemWindow(QStringLiteral("TTextovyEditor"));
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(druhy, QList<int>{1108});
  // Whoever knows no kind gets a window for the class's first kind.
  registrace.Create();
  // The call without a kind added 1105 behind the 1108 of the factory call.
  EXPECT_EQ(druhy, (QList<int>{1108, 1105}));
}

TEST_F(ProjektTest, NestedRedrawSuspensionsEndWithTheLast) {
  {
    // Suspensions are counted: the end of the inner one leaves drawing off, and only the end of
    // the outer one turns it on again.
    const TPozastaveneKresleni vnejsi;
    {
      const TPozastaveneKresleni vnitrni;
      EXPECT_FALSE(Host.Area->updatesEnabled());
    }
    EXPECT_FALSE(Host.Area->updatesEnabled()) << "the outer one still holds";
  }
  EXPECT_TRUE(Host.Area->updatesEnabled());
}

TEST_F(ProjektTest, KindsWithoutAWindowOpenNothingAndSayNothing) {
  // Such kinds give null without a message, unlike a known kind whose window is not registered,
  // which is refused with one.
  for (int druh : {1081, 1083, 1029, 1063, 1099, 1103, 1150, 999, 1202, 0})
    EXPECT_EQ(Okno->VytvorOkno(druh, 0), nullptr) << druh;
  EXPECT_TRUE(ui.Shown.isEmpty());
  EXPECT_TRUE(OknaPolozek().isEmpty());
  EXPECT_EQ(Host.Area->subWindowList().size(), 1) << "only the project window";
}

TEST_F(ProjektTest, AWindowNotBuiltYetIsRefusedUnderTheNameOfItsKind) {
  const TPol budova = Polozka(1000, QStringLiteral("1. Budova"));
  // The item was written straight to the file, so the tree has to be rebuilt before its node can
  // be selected.
  Obnov();
  Vyber({QStringLiteral("1. Budova")});
  // No window class is registered in this test, so Enter on the node ends in the refusal.
  QTest::keyClick(Okno->ListBox, Qt::Key_Return);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("Formulář položky \"Budova\" zatím není k\u00A0dispozici\u00A0!"));
  EXPECT_EQ(ui.Shown[0].Type, mtInformation);
  EXPECT_EQ(Host.Area->subWindowList().size(), 1) << "no empty window";
  // The tree is disabled while an item window is open. A refused window must not leave it that
  // way.
  EXPECT_TRUE(Okno->isEnabled());
  EXPECT_EQ(dm.IOEngine.ReadTableTag(budova.Pozice), 1000);

  // A kind of another decree's list is named by that list; the name of the
  // window class is never shown.
  const struct {
    int Druh;
    const char *Nazev;
  } cases[] = {
      {1003, "Rodinný dům, rekreační chalupa a\u00A0rekreační domek"},
      {1050, "Rodinný domek"},
      {1053, "Rekreační domek a\u00A0rekreační chalupa"},
  };
  for (const auto &c : cases) {
    ui.Shown.clear();
    EXPECT_EQ(Okno->VytvorOkno(c.Druh, 0), nullptr);
    EXPECT_EQ(ShownTexts(ui), QStringList{QStringLiteral("Formulář položky \"%1\" zatím není k\u00A0dispozici\u00A0!")
                                              .arg(QString::fromUtf8(c.Nazev))})
        << c.Druh;
  }
}

TEST_F(ProjektTest, AnUnfinishedBuildingIsPartOfTheBuildingWindows) {
  // This kind has its own explanation in place of the general "not available" message.
  EXPECT_EQ(Okno->VytvorOkno(1012, 0), nullptr);
  EXPECT_EQ(ShownTexts(ui),
            QStringList{QStringLiteral("Formulář rozestavěné stavby je součástí jednotlivých stavebních "
                                       "objektů (budova, hala, ...)")});
}

TEST_F(ProjektTest, OpeningAnItemMarksTheDocumentChangedAndShowsItsData) {
  Zaregistruj("TObecne");
  const TPol polozka = Polozka(1090, QStringLiteral("3. Oplocení"));
  // Set to true so that the change to false can be seen. It is set again before closing, so that
  // opening and closing are each checked alone.
  DocumentSaved = true;
  auto *okno = dynamic_cast<TZastupneOkno *>(Okno->OtevriPolozku(polozka.Pozice));
  ASSERT_NE(okno, nullptr);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_EQ(okno->edNazev->text(), QStringLiteral("3. Oplocení"));
  EXPECT_EQ(okno->PoziceVSouboru(), polozka.Pozice);
  EXPECT_EQ(QApplication::focusWidget(), okno->edNazev) << "the name edit has the focus";
  // Opening disables the whole project window, and closing the item window enables it again.
  EXPECT_FALSE(Okno->isEnabled()) << "the tree waits for the window";

  DocumentSaved = true;
  Zavri(okno);
  EXPECT_FALSE(DocumentSaved) << "closing stores, even without an edit";
  EXPECT_TRUE(Okno->isEnabled());
}

TEST_F(ProjektTest, AWindowThatCannotShowItsItemIsClosedUnstored) {
  // A registration whose kinds do not take the table: the load refuses it.
  Zaregistruj("TObecne", "TSkupina");
  const TPol polozka = Polozka(1090, QStringLiteral("3. Oplocení"));
  // A copy of the whole table taken before the attempt, compared with a fresh read afterwards.
  const TTable pred = [&] {
    OpenTableGetTag(polozka.Pozice);
    return dm.IOEngine.Table();
  }();
  EXPECT_EQ(RaisedMessage([&] { Okno->OtevriPolozku(polozka.Pozice); }),
            QStringLiteral("Na pozici %1 pracovního souboru je položka druhu 1090, okno je určeno pro druh 1102 !")
                .arg(polozka.Pozice));
  // Lets events queued by the closing run before the sub-windows are counted.
  QApplication::processEvents();
  EXPECT_EQ(Host.Area->subWindowList().size(), 1);
  EXPECT_TRUE(Okno->isEnabled());
  // The table is opened again so that the comparison reads the file and not whatever the failed
  // load left in the engine.
  OpenTableGetTag(polozka.Pozice);
  EXPECT_EQ(dm.IOEngine.Table(), pred) << "nothing was written over the item";

  EXPECT_EQ(RaisedMessage([&] { Okno->OtevriPolozku(1); }),
            QStringLiteral("Na pozici 1 pracovního souboru není uložena žádná položka !"));
  EXPECT_EQ(Host.Area->subWindowList().size(), 1);
}

TEST_F(ProjektTest, ACopyOpensWithItsNameMarkedAndBecomesTheTreesSelection) {
  Zaregistruj("TObecne");
  const TPol polozka = Polozka(1090, QStringLiteral("3. Oplocení"));
  // The position handed in is taken as the copy itself: the tree's current item ends as that same
  // position. Only the name in the window gets the " - kopie" ending.
  auto *okno = dynamic_cast<TZastupneOkno *>(Okno->OtevriKopii(polozka.Pozice));
  ASSERT_NE(okno, nullptr);
  EXPECT_EQ(okno->edNazev->text(), QStringLiteral("3. Oplocení - kopie"));
  EXPECT_EQ(Okno->AktualniPolozka, polozka.Pozice);
}

TEST_F(ProjektTest, TheCostValueOfASectionGoesThroughTheProjectProperties) {
  // No choice is scripted. Without project properties the command stops at a message and does not
  // reach the chooser.
  Chooser.Volby = {};
  EXPECT_EQ(Okno->VytvorOkno(1092, 0), nullptr);
  EXPECT_EQ(ShownTexts(ui), QStringList{QStringLiteral("Okno vlastností projektu zatím není k\u00A0dispozici\u00A0!")});
  EXPECT_EQ(Chooser.Zobrazeni, 0);

  TTestVlastnosti vlastnosti;
  ProjectProperties = &vlastnosti;
  Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  EXPECT_EQ(Okno->VytvorOkno(1092, 0), nullptr);
  // The flag handed over says whether the tree holds items: true after the rebuild above, false
  // for the empty tree of the next test.
  EXPECT_EQ(vlastnosti.VecneHodnoty, QList<bool>{true}) << "the tree holds items";
  EXPECT_EQ(Chooser.Zobrazeni, 1) << "the chooser opens again for the item to value";
}

TEST_F(ProjektTest, ACostValueSectionTheUserDeclinesLeavesTheDocumentAsItWas) {
  TTestVlastnosti vlastnosti;
  // The user's refusal ends the command: no chooser opens and the document is not marked as
  // changed.
  vlastnosti.Souhlas = false;
  ProjectProperties = &vlastnosti;
  DocumentSaved = true;
  EXPECT_EQ(Okno->VytvorOkno(1092, 0), nullptr);
  EXPECT_EQ(vlastnosti.VecneHodnoty, QList<bool>{false});
  EXPECT_EQ(Chooser.Zobrazeni, 0) << "no item to pick for a section that stays as it was";
  EXPECT_TRUE(DocumentSaved);
}

} // namespace
