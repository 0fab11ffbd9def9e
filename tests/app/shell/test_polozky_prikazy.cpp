// The commands of the project window: adding into the nearest container,
// opening, copying, removing, sections, the popup menus with their questions
// and bulk changes, dragging into a container and the clipboard.

#include "app/shell/fmPrevzeniIndexu.h"
#include "app/shell/fmVyberOddilu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPrevodPolozek.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uKopirovani.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/app/shell/ProjektTestSupport.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/uComboBoxV.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>

namespace {

// The members (table ids) of the container at Position.
QList<int> Clenove(int Position) {
  // This leaves the container's table open in the engine, so a caller that was reading another
  // table has to open it again. The ids come as the numbers kept beside the strings, and a
  // container without members gives an empty list.
  OpenTableGetTag(Position);
  TStringList members;
  ReadStringsFromTable(DM->IOEngine, kItemReferencesIdent, members);
  QList<int> ids;
  for (int i = 0; i < members.Count(); ++i)
    ids << members.Objects(i);
  return ids;
}

// ---------------------------------------------------------------- adding

TEST_F(ProjektTest, ANewItemJoinsTheNearestContainerOfTheSelection) {
  Zaregistruj("TObecne");
  // The garage and the well are stored before the containers that list their ids.
  const TPol garaz = Polozka(1006, QStringLiteral("2. Garáž"));
  const TPol skupina = Polozka(kGroupKind, QStringLiteral("1. Skupina"), {garaz.Id});
  const TPol studna = Polozka(1007, QStringLiteral("5. Studna"));
  const TPol list = Polozka(kTitleDeedKind, QStringLiteral("4. LV č. 12"), {studna.Id});
  const TPol dum = Polozka(1003, QStringLiteral("3. Dům"));
  // A selected container takes the new item itself, a selected member passes it to the container
  // around it, and a free item gives it none. An empty selection starts from the last node, the
  // well, and so ends in the title-deed record.
  const struct {
    QStringList Vyber;
    int Kontejner; // position, -1 for none
  } cases[] = {
      {{QStringLiteral("1. Skupina")}, skupina.Pozice},
      {{QStringLiteral("2. Garáž")}, skupina.Pozice},
      {{QStringLiteral("5. Studna")}, list.Pozice},
      {{QStringLiteral("3. Dům")}, -1},
      // Nothing selected: the container of the last node in tree order (5. Studna).
      {{}, list.Pozice},
  };
  // Each turn adds one item and removes it again at the end, so that the next turn finds the same
  // tree.
  for (const auto &c : cases) {
    Obnov();
    Vyber(c.Vyber);
    Okno->btObecnaClick();
    const QList<TZastupneOkno *> okna = OknaPolozek();
    ASSERT_EQ(okna.size(), 1) << c.Vyber.join(',').toStdString();
    // Containers hold ids, not positions, so the id of the new table is needed for the comparison.
    const int nova = ReadItemId(okna[0]->PoziceVSouboru());
    EXPECT_EQ(dm.IOEngine.ReadTableTag(okna[0]->PoziceVSouboru()), kGeneralItemKind);
    // Both containers are checked in each turn: the expected one must hold the item and the other
    // must not. With -1 neither may.
    for (const TPol &k : {skupina, list})
      EXPECT_EQ(Clenove(k.Pozice).contains(nova), k.Pozice == c.Kontejner) << c.Vyber.join(',').toStdString();
    EXPECT_EQ(Okno->AktualniPolozka, okna[0]->PoziceVSouboru());
    okna[0]->edNazev->setText(QStringLiteral("9. Nová"));
    Zavri(okna[0]);
    EXPECT_EQ(Okno->ListBox->currentItem()->text(0), QStringLiteral("9. Nová")) << "the tree selects the new item";
    // The position is taken from the node, as it is after closing stored the item. Deleting the
    // table would still leave its id in the container, so the reference is removed separately.
    DeleteItemTables(Okno->ListBox->currentItem()->data(0, Qt::UserRole).toInt(), kOddil);
    RemoveFromAllContainers(nova);
  }
  (void)dum;
}

TEST_F(ProjektTest, ATitleDeedRecordNeverJoinsAContainer) {
  Zaregistruj("TLV");
  const TPol skupina = Polozka(kGroupKind, QStringLiteral("1. Skupina"));
  Obnov();
  Vyber({QStringLiteral("1. Skupina")});
  // With the same selection a general item would join the group. The record stays outside it.
  Okno->btLVClick();
  ASSERT_EQ(OknaPolozek().size(), 1);
  EXPECT_EQ(dm.IOEngine.ReadTableTag(OknaPolozek()[0]->PoziceVSouboru()), kTitleDeedKind);
  EXPECT_TRUE(Clenove(skupina.Pozice).isEmpty());
}

TEST_F(ProjektTest, TheChosenKindIsAddedAndCancellingAddsNothing) {
  Zaregistruj("TSkupina");
  // One scripted choice for two clicks: the first adds a group, and the second finds the list used
  // up, which counts as cancelling.
  Chooser.Volby = {kGroupKind};
  Okno->btParagrafClick();
  EXPECT_EQ(Chooser.Nacteni, 1) << "the chooser is filled for the decree in force";
  ASSERT_EQ(OknaPolozek().size(), 1);
  EXPECT_EQ(OknaPolozek()[0]->NazevTridy(), QStringLiteral("TSkupina"));
  OknaPolozek()[0]->edNazev->setText(QStringLiteral("1. Skupina"));
  Zavri(OknaPolozek()[0]);

  Okno->btParagrafClick();
  // The second showing proves that the chooser did open and that it was the cancelled choice that
  // added nothing.
  EXPECT_EQ(Chooser.Zobrazeni, 2);
  EXPECT_TRUE(OknaPolozek().isEmpty());
  EXPECT_EQ(Okno->PocetPolozek(), 1);
}

TEST_F(ProjektTest, CommandsWaitWhileAnItemWindowIsOpen) {
  Zaregistruj("TObecne");
  Zaregistruj("TSkupina");
  const TPol polozka = Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  QWidget *okno = Okno->OtevriPolozku(polozka.Pozice);
  ASSERT_NE(okno, nullptr);
  // While one item window is open, the commands that add, open, copy or remove are disabled
  // together.
  for (QPushButton *b :
       {Okno->btParagraf, Okno->btSkupina, Okno->btObecna, Okno->btLV, Okno->btUpravit, Okno->btKopie, Okno->btOdebrat})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  // Called directly, past the disabled button, so the command itself has to check for an open
  // window.
  Okno->btSkupinaClick();
  Chooser.Volby = {kGroupKind};
  Okno->btParagrafClick();
  EXPECT_EQ(Chooser.Zobrazeni, 0);
  EXPECT_EQ(OknaPolozek().size(), 1) << "nothing added while a window is open";

  Zavri(okno);
  EXPECT_TRUE(Okno->btSkupina->isEnabled());
  // The same call works once the window is closed, so the earlier silence came from the open
  // window and not from a missing registration.
  Okno->btSkupinaClick();
  EXPECT_EQ(OknaPolozek().size(), 1);
}

// ---------------------------------------------------------------- opening

TEST_F(ProjektTest, EnterAndDoubleClickOpenTheSelectedEntry) {
  Zaregistruj("TObecne");
  Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  Vyber({QStringLiteral("1. Oplocení")});
  // The key goes to the tree widget, not to the window, because the tree handles Enter.
  QTest::keyClick(Okno->ListBox, Qt::Key_Return);
  ASSERT_EQ(OknaPolozek().size(), 1);
  EXPECT_EQ(OknaPolozek()[0]->edNazev->text(), QStringLiteral("1. Oplocení"));
  Zavri(OknaPolozek()[0]);

  // The signal is sent without a real mouse. The node is looked up again because closing the item
  // window refreshed the tree.
  Q_EMIT Okno->ListBox->itemDoubleClicked(Uzel(QStringLiteral("1. Oplocení")), 0);
  EXPECT_EQ(OknaPolozek().size(), 1);
}

// The three lists show one selection, and the commands act on it: a rebuild
// leaves the highlight to the active list only, and an item the tree selects
// for the user (the one just closed) makes the tree the active list.
TEST_F(ProjektTest, TheCommandsActOnTheOneSelectionShown) {
  Zaregistruj("TObecne");
  Polozka(1090, QStringLiteral("1. Oplocení"));
  const TPol dolozka = Tabulka(doc.Table(1101).Text(kItemNameIdent, QStringLiteral("Doložka")));
  Obnov();
  Vyber({QStringLiteral("1. Oplocení")});
  // Focus and row together make the closing list the active one, which takes the highlight away
  // from the tree.
  Okno->lvZaver->setFocus();
  Okno->lvZaver->setCurrentRow(0);
  // Collects what is highlighted in the tree and in both lists. One text in the result means that
  // exactly one selection is shown in the whole window.
  const auto vybrane = [&] {
    QStringList texty;
    for (const QTreeWidgetItem *u : Okno->ListBox->selectedItems())
      texty << u->text(0);
    for (QListWidget *l : {Okno->lvUvod, Okno->lvZaver})
      for (const QListWidgetItem *e : l->selectedItems())
        texty << e->text();
    return texty;
  };
  EXPECT_EQ(vybrane(), QStringList{QStringLiteral("Doložka")});

  Obnov();
  EXPECT_EQ(vybrane(), QStringList{QStringLiteral("Doložka")}) << "after a rebuild";
  QString nazev;
  // The command side agrees with the highlight: the selected position is that of the closing text,
  // although the tree had a selection before.
  EXPECT_EQ(Okno->ZjistiVybranouPolozku(false, nazev), dolozka.Pozice);

  // The item opened from elsewhere (the messages window) and closed again.
  const int oploceni = Uzel(QStringLiteral("1. Oplocení"))->data(0, Qt::UserRole).toInt();
  // Opens by position and leaves the selection alone, so the highlight can move only when the
  // window closes.
  Okno->OtevriPolozku(oploceni);
  ASSERT_EQ(OknaPolozek().size(), 1);
  Zavri(OknaPolozek()[0]);
  // Closing makes the tree the active list again and clears the closing list. Otherwise two
  // entries would be lit and the edit command could act on the wrong one.
  EXPECT_EQ(vybrane(), QStringList{QStringLiteral("1. Oplocení")}) << "the item just closed";
  EXPECT_EQ(Okno->ZjistiVybranouPolozku(false, nazev), oploceni);
  Okno->btUpravitClick();
  ASSERT_EQ(OknaPolozek().size(), 1);
  EXPECT_EQ(OknaPolozek()[0]->edNazev->text(), QStringLiteral("1. Oplocení"));
  Zavri(OknaPolozek()[0]);
}

TEST_F(ProjektTest, TheProjectPropertiesEntryRunsThePropertiesCommand) {
  TTestVlastnosti vlastnosti;
  ProjectProperties = &vlastnosti;
  Obnov();
  Okno->lvUvod->setFocus();
  // Row 0 is the fixed entry without a stored item behind it, so Enter must call the project
  // properties and not try to open a table.
  Okno->lvUvod->setCurrentRow(0);
  ASSERT_EQ(Okno->lvUvod->currentItem()->text(), QStringLiteral("Vlastnosti projektu"));
  QTest::keyClick(Okno->lvUvod, Qt::Key_Return);
  EXPECT_EQ(vlastnosti.Zobrazeni, 1);
}

TEST_F(ProjektTest, ACommandWithoutASelectionSaysSo) {
  Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  Vyber({});
  // Each command raises its own message as an exception instead of showing a question, which is
  // why the text is caught by RaisedMessage() and ui.Shown stays empty.
  const struct {
    std::function<void(TPolozky &)> Prikaz;
    const char *Zprava;
  } cases[] = {
      {[](TPolozky &o) { o.btUpravitClick(); }, "Není vybrána žádná položka, kterou by bylo možné upravit\u00A0!"},
      {[](TPolozky &o) { o.btKopieClick(); },
       "Není vybrána žádná položka, ze které by bylo možné kopii vytvořit\u00A0!"},
      {[](TPolozky &o) { o.btOdebratClick(); }, "Není vybrána žádná položka, kterou by bylo možné odebrat\u00A0!"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(RaisedMessage([&] { c.Prikaz(*Okno); }), QString::fromUtf8(c.Zprava));
  EXPECT_TRUE(ui.Shown.isEmpty()) << "no question before the selection is there";
}

// ---------------------------------------------------------------- copying

TEST_F(ProjektTest, ACopyIntoTheSameSectionOpensAsACopy) {
  Zaregistruj("TObecne");
  const TPol polozka = Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  Vyber({QStringLiteral("1. Oplocení")});
  // There is one section, so no section dialog appears and the copy goes straight to its window.
  Okno->btKopieClick();
  ASSERT_EQ(OknaPolozek().size(), 1);
  TZastupneOkno *kopie = OknaPolozek()[0];
  EXPECT_NE(kopie->PoziceVSouboru(), polozka.Pozice);
  EXPECT_EQ(kopie->edNazev->text(), QStringLiteral("1. Oplocení - kopie"));
  // The copy is stored under the new name when its window closes, and the original stays beside
  // it.
  Zavri(kopie);
  EXPECT_EQ(Strom(), (QStringList{QStringLiteral("1. Oplocení"), QStringLiteral("1. Oplocení - kopie")}));
}

TEST_F(ProjektTest, ACopyIntoAnotherSectionIsConvertedToItsDecreeAndThatSectionBecomesCurrent) {
  Zaregistruj("TSkupina");
  // Two sections under different decrees.
  Sections.append(Sections.first());
  Sections[1].IDOddilu = 2;
  Sections[1].NazevOddilu = QStringLiteral("Pozemky");
  // The header stores the settings in force under the given id. So section 1 is written first, the
  // decree is changed, section 2 is written, and reading section 1 again brings back its own
  // decree.
  WriteProjectHeader(kOddil);
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  WriteProjectHeader(2);
  ReadProjectHeader(kOddil);
  // Guards the setup: if both sections had the same decree, the conversion checks below would
  // prove nothing.
  ASSERT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);

  const TPol garaz = Polozka(1006, QStringLiteral("2. Garáž"));
  Polozka(kGroupKind, QStringLiteral("1. Skupina"), {garaz.Id});
  QList<std::pair<int, int>> prevody;
  QList<int> predpisyKp;
  int souladu = 0;
  // The first function gets the position and the decree the item comes from, the second records
  // the decree in force when it is called, and the third only counts its calls.
  InstallItemConversion({[&](int &Position, int Source) { prevody << std::make_pair(Position, Source); },
                         [&](int) { predpisyKp << CurrentSection().Vyhlaska; }, [&](int) { ++souladu; }});
  Obnov();
  Vyber({QStringLiteral("1. Skupina")});
  // Arranged before the command because the dialog is modal: the click below returns only after
  // this function has pressed OK.
  VDialogu([](QWidget *Dialog) {
    auto *volba = qobject_cast<TVyberOddilu *>(Dialog);
    ASSERT_NE(volba, nullptr);
    volba->cbOddily->setCurrentIndex(1);
    volba->btOK->click();
  });
  Okno->btKopieClick();
  // The functions refer to local variables, so they are removed before any assertion can leave the
  // test.
  InstallItemConversion({});

  EXPECT_EQ(ActiveSectionId, 2);
  EXPECT_EQ(LoadedSectionId, 2);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree441of2013);
  // The whole branch is copied: the group and the garage inside it are each converted once.
  ASSERT_EQ(prevody.size(), 2) << "the group and its member";
  for (const auto &[pozice, zdroj] : prevody) {
    // The source is the old section's decree, while the copied table already carries the id of the
    // new section.
    EXPECT_EQ(zdroj, kDecree53of2016);
    OpenTableGetTag(pozice);
    EXPECT_EQ(dm.IOEngine.ReadInteger(kItemSectionIdent, 0), 2);
  }
  // The second function already sees decree 441 of 2013 in both calls, so the target section is
  // made current before it runs.
  EXPECT_EQ(predpisyKp, (QList<int>{kDecree441of2013, kDecree441of2013}));
  EXPECT_EQ(souladu, 2);
  EXPECT_TRUE(Okno->windowTitle().contains(QStringLiteral("\"Pozemky\" (2/2)")));
  ASSERT_EQ(OknaPolozek().size(), 1) << "the copy opens in its window";
  EXPECT_EQ(OknaPolozek()[0]->edNazev->text(), QStringLiteral("1. Skupina - kopie"));
  Zavri(OknaPolozek()[0]);
  // Only the copied item itself is renamed. The member keeps its name, and the tree shows the
  // target section alone.
  EXPECT_EQ(Strom(), (QStringList{QStringLiteral("1. Skupina - kopie"), QStringLiteral("  2. Garáž")}));
}

TEST_F(ProjektTest, ATextPartCannotBeCopied) {
  Polozka(1090, QStringLiteral("1. Oplocení"));
  Obnov();
  // The tree never shows a text part; a node that points at one must still be refused.
  QTreeWidgetItem *uzel = Uzel(QStringLiteral("1. Oplocení"));
  const TPol uvod = Tabulka(doc.Table(1100).Text(kItemNameIdent, QStringLiteral("Úvod")));
  // The node keeps its label and only its stored position is redirected, so the command meets the
  // text part through the table's kind.
  uzel->setData(0, Qt::UserRole, uvod.Pozice);
  Vyber({QStringLiteral("1. Oplocení")});
  EXPECT_EQ(RaisedMessage([&] { Okno->btKopieClick(); }), QStringLiteral("Z této položky kopii vytvořit nelze\u00A0!"));
}

// ---------------------------------------------------------------- removing

TEST_F(ProjektTest, RemovingAsksWithNoAsTheDefaultAndTakesOnlyTheFocusedNode) {
  const TPol a = Polozka(1003, QStringLiteral("1. Dům"));
  const TPol b = Polozka(1006, QStringLiteral("2. Garáž"));
  const TPol c = Polozka(1007, QStringLiteral("3. Studna"));
  Obnov();
  // The first name given to Vyber() becomes the focused node, so the garage is focused while three
  // nodes are selected.
  Vyber({QStringLiteral("2. Garáž"), QStringLiteral("1. Dům"), QStringLiteral("3. Studna")});

  // No answer is scripted, so the question returns its default, No.
  QTest::keyClick(Okno->ListBox, Qt::Key_Delete);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("\rOpravdu chcete položku \"2. Garáž\" odebrat\u00A0?"));
  EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);
  EXPECT_EQ(Okno->PocetPolozek(), 3) << "the default answer keeps the item";

  ui.Answer({mrYes});
  // The refused question left focus and selection alone, so the same key asks about the garage
  // again.
  QTest::keyClick(Okno->ListBox, Qt::Key_Delete);
  EXPECT_EQ(Strom(), (QStringList{QStringLiteral("1. Dům"), QStringLiteral("3. Studna")}));
  // Looking up an id gives -1 once the table is gone and a position of 0 or more while it exists.
  EXPECT_EQ(dm.IOEngine.FindTableByID(b.Id), -1);
  EXPECT_GE(dm.IOEngine.FindTableByID(a.Id), 0);
  EXPECT_GE(dm.IOEngine.FindTableByID(c.Id), 0);
}

// ---------------------------------------------------------------- sections

TEST_F(ProjektTest, TheSectionButtonsMoveThroughTheSections) {
  Sections.append(Sections.first());
  Sections[1].IDOddilu = 7;
  Sections[1].NazevOddilu = QStringLiteral("Pozemky");
  WriteProjectHeader(kOddil);
  // Changed between the two header writes, so the value 1.2 belongs to section 7 only and shows
  // later whose settings are in force.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.2; });
  WriteProjectHeader(7);
  ReadProjectHeader(kOddil);
  Polozka(1003, QStringLiteral("1. Dům"));
  Polozka(1016, QStringLiteral("1. Pozemek"), {}, 7);
  Obnov();
  // isVisibleTo() looks at the button's own state inside the window, whether or not the window
  // itself is on the screen.
  EXPECT_TRUE(Okno->btVzad->isVisibleTo(Okno));

  // Both buttons stop at the ends: back from the first section and forward from the last change
  // nothing and do not wrap.
  Okno->btVzadClick();
  EXPECT_EQ(ActiveSectionId, kOddil) << "no section before the first";
  Okno->btVpredClick();
  EXPECT_EQ(ActiveSectionId, 7);
  EXPECT_DOUBLE_EQ(CurrentSection().K5, 1.2) << "its settings are in force";
  EXPECT_EQ(Strom(), QStringList{QStringLiteral("1. Pozemek")});
  Okno->btVpredClick();
  EXPECT_EQ(ActiveSectionId, 7);
  // With -1 the section comes from the document and not from the argument, so a stored 7 proves
  // that the move was written.
  ReadProjectHeader(-1);
  EXPECT_EQ(ActiveSectionId, 7) << "the document stores the current section";
  Okno->btVzadClick();
  EXPECT_EQ(Strom(), QStringList{QStringLiteral("1. Dům")});
}

// ---------------------------------------------------------------- popup menus

TEST_F(ProjektTest, TheTreesMenuOffersWhatTheSelectionAllows) {
  Polozka(1003, QStringLiteral("1. Dům"));
  // The garage is stored as not counted and with the sign -1, so its menu must offer the opposite
  // entries: include instead of exclude, add instead of subtract.
  Tabulka(doc.Table(1006)
              .Text(kItemNameIdent, QStringLiteral("2. Garáž"))
              .Int(kItemSectionIdent, kOddil)
              .Bool(kItemCountedIdent, false)
              .Int(kItemSignIdent, -1));
  Obnov();
  // Exclude and include exclude each other, as do subtract and add. The second row hides the index
  // entry under decree 3 of 2008. The third selects two items under another methodology: copying
  // is off, bulk changes are on, and K5 and the indexes are hidden.
  const struct {
    QStringList Vyber;
    int Druh;
    int Predpis;
    bool Vyradit, Zaradit, Odcitat, Pricitat, Kopirovat, Hromadne, K5, Indexy;
  } cases[] = {
      {{QStringLiteral("1. Dům")}, dpUredni, kDecree53of2016, true, false, true, false, true, false, true, true},
      {{QStringLiteral("2. Garáž")}, dpUredni, kDecree3of2008, false, true, false, true, true, false, true, false},
      {{QStringLiteral("1. Dům"), QStringLiteral("2. Garáž")},
       dpTrzni,
       kDecree53of2016,
       true,
       false,
       true,
       false,
       false,
       true,
       false,
       false},
  };
  for (const auto &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.Metodika = c.Druh;
      s.Vyhlaska = c.Predpis;
    });
    Vyber(c.Vyber);
    // The states are worked out when the menu opens, so this has to follow both the change of the
    // section and the selection.
    Okno->pmPolozkyPopup();
    const std::string jak = c.Vyber.join(',').toStdString();
    EXPECT_EQ(Okno->meVyradit->isVisible(), c.Vyradit) << jak;
    EXPECT_EQ(Okno->meZaradit->isVisible(), c.Zaradit) << jak;
    EXPECT_EQ(Okno->meOdcitat->isVisible(), c.Odcitat) << jak;
    EXPECT_EQ(Okno->mePricitat->isVisible(), c.Pricitat) << jak;
    // Of the two opposite entries the visible one is checked. It is enabled for a single item
    // only, while the bulk entry needs more than one.
    QAction *zarazeni = c.Vyradit ? Okno->meVyradit : Okno->meZaradit;
    EXPECT_EQ(zarazeni->isEnabled(), c.Vyber.size() == 1) << jak;
    EXPECT_EQ(Okno->meKopirovat->isEnabled(), c.Kopirovat) << jak;
    EXPECT_EQ(Okno->meHromadne->isEnabled(), c.Hromadne) << jak;
    EXPECT_EQ(Okno->meZmenaK5->isVisible(), c.K5) << jak;
    EXPECT_EQ(Okno->meIndexy->isVisible(), c.Indexy) << jak;
    EXPECT_FALSE(Okno->meVlozit->isEnabled()) << "nothing on the clipboard";
  }
}

TEST_F(ProjektTest, ExcludingAnItemAsksAndLeavesItOutOfTheTotal) {
  // The writers are set up here because the test needs priced houses, and they are cleared again
  // at its end.
  ClearItemWriters();
  RegisterSummaryItemWriters();
  RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree,
                     [this](int) { return dm.IOEngine.ReadDouble(kPriceIdent, 0); });
  WriteSettingsString(QStringLiteral("CENY"), QStringLiteral("A"));
  DecimalSeparatorChoice = 1;
  const auto dum = [&](const QString &Nazev, double Cena, bool Zapocitat) {
    return Tabulka(doc.Table(1003)
                       .Text(kItemNameIdent, Nazev)
                       .String(kItemDescriptionIdent, "Popis")
                       .Int(kItemSectionIdent, kOddil)
                       .Double(kPriceIdent, Cena)
                       .Bool(kItemCountedIdent, Zapocitat));
  };
  dum(QStringLiteral("1. Dům"), 1000, true);
  dum(QStringLiteral("2. Dům"), 200, true);
  dum(QStringLiteral("3. Dům"), 50, false);
  Obnov();
  // 1000 + 200 gives 1200; the third house with its 50 is stored as not counted and stays out.
  EXPECT_TRUE(Okno->sbPolozky->currentMessage().startsWith(QStringLiteral("Celková cena: 1\u00A0200,00")))
      << Okno->sbPolozky->currentMessage().toStdString();
  // Equal cache keys mean the same icon, so the icon of the house excluded from the start serves
  // as the pattern for the one excluded later.
  const qint64 vyrazena = Uzel(QStringLiteral("3. Dům"))->icon(0).cacheKey();
  ASSERT_NE(Uzel(QStringLiteral("2. Dům"))->icon(0).cacheKey(), vyrazena);

  Vyber({QStringLiteral("2. Dům")});
  Okno->pmPolozkyPopup();
  // No answer is scripted and the default is Yes, unlike the question before removing, so the
  // house is excluded at once.
  Okno->meVyraditClick();
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text,
            QStringLiteral("Opravdu chcete položku \"2. Dům\" dočasně vyřadit z\u00A0ocenění\u00A0?"));
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbYes);
  EXPECT_EQ(Uzel(QStringLiteral("2. Dům"))->icon(0).cacheKey(), vyrazena) << "the icon of items that do not count";
  // 1200 less the 200 of the second house leaves 1000.
  EXPECT_TRUE(Okno->sbPolozky->currentMessage().startsWith(QStringLiteral("Celková cena: 1\u00A0000,00")))
      << Okno->sbPolozky->currentMessage().toStdString();
  // An excluded item shows no price at its node, although its price is still stored.
  EXPECT_TRUE(Okno->CtiCenuUzlu(Uzel(QStringLiteral("2. Dům"))->data(0, Qt::UserRole).toInt()).isEmpty());

  ui.Answer({mrNo});
  Vyber({QStringLiteral("2. Dům")});
  Okno->pmPolozkyPopup();
  EXPECT_TRUE(Okno->meZaradit->isVisible());
  // The menu now offers including, but the scripted No leaves the total at 1000.
  Okno->meZaraditClick();
  EXPECT_TRUE(Okno->sbPolozky->currentMessage().startsWith(QStringLiteral("Celková cena: 1\u00A0000,00")))
      << "No leaves it excluded";
  ClearItemWriters();
  ResetValuationState();
}

TEST_F(ProjektTest, SubtractingAndAddingWriteTheSign) {
  const TPol dum = Polozka(1003, QStringLiteral("1. Dům"));
  Obnov();
  // The order counts: the adding entry is visible only for an item with the sign -1, which the
  // first case writes.
  const struct {
    std::function<QAction *(TPolozky &)> Entry;
    std::function<void(TPolozky &)> Click;
    QString Otazka;
    int Znamenko;
  } cases[] = {
      {[](TPolozky &o) { return o.meOdcitat; }, [](TPolozky &o) { o.meOdcitatClick(); },
       QStringLiteral("Opravdu chcete položku \"1. Dům\" odčítat od ostatních položek posudku\u00A0?"), -1},
      {[](TPolozky &o) { return o.mePricitat; }, [](TPolozky &o) { o.mePricitatClick(); },
       QStringLiteral("Opravdu chcete položku \"1. Dům\" přičítat k\u00A0ostatním položkám posudku\u00A0?"), 1},
  };
  for (const auto &c : cases) {
    ui.Shown.clear();
    Vyber({QStringLiteral("1. Dům")});
    Okno->pmPolozkyPopup();
    EXPECT_TRUE(c.Entry(*Okno)->isVisible());
    c.Click(*Okno);
    // value(0) gives an empty message if none was shown, so a missing question fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(ui.Shown.value(0).Text, c.Otazka);
    OpenTableGetTag(dum.Pozice);
    // The default 0 is neither of the two signs, so a value that was not written fails as well.
    EXPECT_EQ(dm.IOEngine.ReadInteger(kItemSignIdent, 0), c.Znamenko);
  }
}

// ---------------------------------------------------------------- bulk changes

TEST_F(ProjektTest, TheBulkK5ChangeAsksOnlyWhenTheValueDiffersFromTheSections) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.15; });
  // Items with K5 store it as a number and as text. The second house gets neither, to show that
  // the change does not add the value.
  const auto polozka = [&](const QString &Nazev, bool SK5) {
    TTableBuilder t = doc.Table(1003).Text(kItemNameIdent, Nazev).Int(kItemSectionIdent, kOddil);
    if (SK5)
      t.Double(kK5Ident, 1.0).Text(kK5Ident, QStringLiteral("1"));
    return Tabulka(t);
  };
  const TPol a = polozka(QStringLiteral("1. Dům"), true);
  const TPol b = polozka(QStringLiteral("2. Dům"), false);
  const TPol c = polozka(QStringLiteral("3. Dům"), true);
  Obnov();
  // 1,15 equals the section's value and is written without a question. 1.2+0.004 is worked out to
  // 1.204 and rounded to 1.2, which differs from 1.15 and needs a Yes; the text stored is then
  // "1,2", the result and not the expression typed.
  const struct {
    QString Text;
    QList<int> Odpovedi;
    bool Otazka;
    double Zapsano; // 0 for nothing
    QString ZapsanyText;
  } cases[] = {
      {QStringLiteral("1,15"), {}, false, 1.15, QStringLiteral("1,15")},
      {QStringLiteral("1.2+0.004"), {mrNo}, true, 0, {}},
      {QStringLiteral("1.2+0.004"), {mrYes}, true, 1.2, QStringLiteral("1,2")},
  };
  DecimalSeparatorChoice = 1;
  for (const auto &k : cases) {
    // Puts the number back to 1.0 before each case, so a value left by an earlier case cannot pass
    // for a new one.
    for (const TPol &p : {a, c}) {
      OpenTableGetTag(p.Pozice);
      dm.IOEngine.WriteDouble(kK5Ident, 1.0);
      int pozice = p.Pozice;
      dm.IOEngine.WriteTable(pozice);
    }
    ui.Shown.clear();
    for (int o : k.Odpovedi)
      ui.Answer({o});
    TVstup vstup;
    // The answer must be arranged before the command, which waits in the input dialog. The
    // dialog's title, prompt and suggestion are kept in vstup.
    Odpovez(k.Text, &vstup);
    Vyber({QStringLiteral("1. Dům"), QStringLiteral("2. Dům"), QStringLiteral("3. Dům")});
    Okno->meZmenaK5Click();
    EXPECT_EQ(vstup.Titulek, QStringLiteral("Úprava koeficientu K5"));
    EXPECT_EQ(vstup.Vyzva, QStringLiteral("Zadejte novou hodnotu koeficientu K5:"));
    // The suggestion is the section's own 1.15, written with a decimal comma.
    EXPECT_EQ(vstup.Navrh, QStringLiteral("1,15"));
    EXPECT_EQ(ui.Shown.size(), k.Otazka ? 1 : 0) << k.Text.toStdString();
    for (const TPol &p : {a, c}) {
      OpenTableGetTag(p.Pozice);
      // A Zapsano of 0 stands for nothing written, so the 1.0 from the start of the turn is
      // expected.
      EXPECT_DOUBLE_EQ(dm.IOEngine.ReadDouble(kK5Ident, 0), k.Zapsano == 0 ? 1.0 : k.Zapsano) << k.Text.toStdString();
      if (k.Zapsano != 0) {
        EXPECT_EQ(dm.IOEngine.ReadText(kK5Ident, QString()), k.ZapsanyText);
      }
    }
    OpenTableGetTag(b.Pozice);
    EXPECT_FALSE(dm.IOEngine.IdentExists(kK5Ident, itDouble)) << "an item without K5 keeps none";
  }
}

TEST_F(ProjektTest, TheBulkShareChangeWritesTheTypedShare) {
  const TPol a = Tabulka(doc.Table(1003)
                             .Text(kItemNameIdent, QStringLiteral("1. Dům"))
                             .Int(kItemSectionIdent, kOddil)
                             .Double(kOwnershipShareIdent, 1.0));
  Obnov();
  Vyber({QStringLiteral("1. Dům")});
  TVstup vstup;
  Odpovez(QStringLiteral("1/2"), &vstup);
  Okno->meZmenaPodiluClick();
  EXPECT_EQ(vstup.Navrh, QStringLiteral("1/1"));
  EXPECT_EQ(vstup.Titulek, QStringLiteral("Úprava vlastnického podílu"));
  OpenTableGetTag(a.Pozice);
  // The share is stored twice: as the computed number 0.5 and as the text 1/2 exactly as typed,
  // unlike K5, whose text is the result.
  EXPECT_DOUBLE_EQ(dm.IOEngine.ReadDouble(kOwnershipShareIdent, 0), 0.5);
  EXPECT_EQ(dm.IOEngine.ReadText(kOwnershipShareIdent, QString()), QStringLiteral("1/2"));

  // An invalid expression shows the evaluator's message and changes nothing.
  ui.ExpectMessage(mtError);
  // The expression breaks off after the slash, so it is refused before anything is written and the
  // 0.5 from the first change stays.
  Odpovez(QStringLiteral("1/"));
  Okno->meZmenaPodiluClick();
  OpenTableGetTag(a.Pozice);
  EXPECT_DOUBLE_EQ(dm.IOEngine.ReadDouble(kOwnershipShareIdent, 0), 0.5);
}

TEST_F(ProjektTest, TheIndexTakeOverPointsEveryOtherSelectedItemAtTheChosenOne) {
  const auto polozka = [&](int Druh, const QString &Nazev, bool Prevzit) {
    return Tabulka(doc.Table(Druh)
                       .Text(kItemNameIdent, Nazev)
                       .Int(kItemSectionIdent, kOddil)
                       .Bool(kIndexesByReferenceIdent, Prevzit));
  };
  // The source starts with the switch on and the house with it off, so both have to change for the
  // test to pass.
  const TPol zdroj = polozka(1000, QStringLiteral("1. Budova"), true);
  const TPol dum = polozka(1003, QStringLiteral("2. Dům"), false);
  const TPol studna = Polozka(1007, QStringLiteral("3. Studna"));
  Obnov();
  Vyber({QStringLiteral("1. Budova"), QStringLiteral("2. Dům"), QStringLiteral("3. Studna")});
  VDialogu([&](QWidget *Dialog) {
    auto *prevzeti = qobject_cast<TPrevzetiIndexu *>(Dialog);
    ASSERT_NE(prevzeti, nullptr);
    // The combo box is searched by the table id stored with each entry, so the choice does not
    // depend on the order of the entries.
    prevzeti->cbFunkcniCelek->setCurrentIndex(ComboIndexOfObject(*prevzeti->cbFunkcniCelek, zdroj.Id));
    prevzeti->btOK->click();
  });
  Okno->meIndexyClick();
  OpenTableGetTag(zdroj.Pozice);
  // The default is the opposite of the expected value here and for the house below, so a switch
  // that is missing from the table fails the check.
  EXPECT_FALSE(dm.IOEngine.ReadBoolean(kIndexesByReferenceIdent, true)) << "the chosen item keeps its own";
  OpenTableGetTag(dum.Pozice);
  EXPECT_TRUE(dm.IOEngine.ReadBoolean(kIndexesByReferenceIdent, false));
  // The source goes to the second reference place, index 1, with its id as the number and its name
  // as the text. Index 0 is the one other items use for an ordinary reference.
  EXPECT_EQ(dm.IOEngine.ReadInteger(kItemReferencesIdent, 0, 0, 1), zdroj.Id);
  EXPECT_EQ(dm.IOEngine.ReadText(kItemReferencesIdent, QString(), 0, 1), QStringLiteral("1. Budova"));
  OpenTableGetTag(studna.Pozice);
  // The well was selected too, but its table has no such switch and must not get one.
  EXPECT_FALSE(dm.IOEngine.IdentExists(kIndexesByReferenceIdent, itInteger)) << "an item without the switch";
}

TEST_F(ProjektTest, ATextPartGetsANewTitle) {
  const TPol zaver = Tabulka(doc.Table(1101).Text(kItemNameIdent, QStringLiteral("Doložka")));
  Obnov();
  Okno->lvUvod->setFocus();
  Okno->lvUvod->setCurrentRow(0);
  // The menu is prepared for the entry selected at that moment, so it is opened again after each
  // change of the active list.
  Okno->pmUvodZaverPopup();
  EXPECT_FALSE(Okno->meZmenitTitulek->isVisible()) << "not for the project properties";

  Okno->lvZaver->setFocus();
  Okno->lvZaver->setCurrentRow(0);
  Okno->pmUvodZaverPopup();
  ASSERT_TRUE(Okno->meZmenitTitulek->isVisible());
  TVstup vstup;
  Odpovez(QStringLiteral("Znalecká doložka"), &vstup);
  Okno->meZmenitTitulekClick();
  EXPECT_EQ(vstup.Titulek, QStringLiteral("Titulek"));
  EXPECT_EQ(vstup.Vyzva, QStringLiteral("Zadejte nový titulek"));
  EXPECT_EQ(vstup.Navrh, QStringLiteral("Doložka"));
  EXPECT_EQ(Okno->lvZaver->item(0)->text(), QStringLiteral("Znalecká doložka"));

  // An answer without a value stands for a cancelled input, which must leave the title as it was.
  Odpovez(std::nullopt);
  Okno->pmUvodZaverPopup();
  Okno->meZmenitTitulekClick();
  EXPECT_EQ(Okno->lvZaver->item(0)->text(), QStringLiteral("Znalecká doložka"));
  (void)zaver;
}

// ---------------------------------------------------------------- dragging

TEST_F(ProjektTest, AltDragMovesAMemberIntoAnotherContainer) {
  const TPol x = Polozka(1003, QStringLiteral("3. Dům"));
  const TPol studna = Polozka(1007, QStringLiteral("4. Studna"));
  // The garage refers to the well, so the well's node hangs under an ordinary item and not under a
  // container.
  Tabulka(doc.Table(1006)
              .Text(kItemNameIdent, QStringLiteral("5. Garáž"))
              .Int(kItemSectionIdent, kOddil)
              .Int(kItemReferencesIdent, studna.Id, 0, 0));
  const TPol c = Polozka(kGroupKind, QStringLiteral("6. Vnitřní"));
  const TPol a = Polozka(kGroupKind, QStringLiteral("1. Skupina A"), {x.Id, c.Id});
  const TPol b = Polozka(kGroupKind, QStringLiteral("2. Skupina B"));
  const TPol lv = Polozka(kTitleDeedKind, QStringLiteral("7. LV č. 3"));
  Obnov();

  // A drag needs Alt and an item that a container may hold. Title-deed records cannot start one,
  // and neither can a node that hangs under an item as its reference, since no container's list
  // would change by moving it.
  const struct {
    const char *Tazeny;
    Qt::KeyboardModifiers Klavesy;
    bool Tahne;
  } zacatky[] = {
      {"3. Dům", Qt::AltModifier, true},     {"3. Dům", Qt::NoModifier, false}, {"7. LV č. 3", Qt::AltModifier, false},
      {"4. Studna", Qt::AltModifier, false}, // shown as the reference of 5. Garáž
      {"5. Garáž", Qt::AltModifier, true},
  };
  for (const auto &z : zacatky)
    EXPECT_EQ(Okno->ListBoxMouseDown(Uzel(QString::fromUtf8(z.Tazeny)), z.Klavesy), z.Tahne) << z.Tazeny;

  // A group may go into a title-deed record, but not into itself or a group inside it, which would
  // close a circle. A plain item is no target at all.
  ASSERT_TRUE(Okno->ListBoxMouseDown(Uzel(QStringLiteral("1. Skupina A")), Qt::AltModifier));
  EXPECT_FALSE(Okno->ListBoxDragOver(Uzel(QStringLiteral("1. Skupina A")))) << "not into itself";
  EXPECT_FALSE(Okno->ListBoxDragOver(Uzel(QStringLiteral("6. Vnitřní")))) << "not into its own member";
  EXPECT_FALSE(Okno->ListBoxDragOver(Uzel(QStringLiteral("5. Garáž")))) << "not into an item";
  EXPECT_TRUE(Okno->ListBoxDragOver(Uzel(QStringLiteral("7. LV č. 3"))));

  // A new press replaces the node remembered from the one before, so the checks above leave
  // nothing behind.
  ASSERT_TRUE(Okno->ListBoxMouseDown(Uzel(QStringLiteral("3. Dům")), Qt::AltModifier));
  ASSERT_TRUE(Okno->ListBoxDragOver(Uzel(QStringLiteral("2. Skupina B"))));
  Okno->ListBoxDragDrop(Uzel(QStringLiteral("2. Skupina B")));
  // The drop moves the house: its id leaves A, where only the inner group remains, and joins B.
  EXPECT_EQ(Clenove(a.Pozice), QList<int>{c.Id}) << "no longer in A";
  // B is looked up by its id and not by the position from before the drop, because the drop
  // rewrote its table.
  EXPECT_EQ(Clenove(dm.IOEngine.FindTableByID(b.Id)), QList<int>{x.Id});
  EXPECT_TRUE(Strom().contains(QStringLiteral("  3. Dům")));
  // The remembered node is cleared after the drop, so a later drop without a press has nothing to
  // move.
  EXPECT_EQ(Okno->DragNode(), nullptr);
  (void)lv;
}

// ---------------------------------------------------------------- clipboard

TEST_F(ProjektTest, CopyAndPasteMakeTheSameItemsAgain) {
  const TPol garaz = Polozka(1006, QStringLiteral("2. Garáž"));
  Polozka(kGroupKind, QStringLiteral("1. Skupina"), {garaz.Id});
  Obnov();
  Vyber({QStringLiteral("1. Skupina")});
  // Only the group is selected, but its members travel with it: the paste below brings the garage
  // as well.
  QTest::keySequence(Okno->ListBox, QKeySequence::Copy);
  ASSERT_TRUE(ui.Clipboard.contains(QString::fromLatin1(ValmiraItemMimeType)));
  Okno->pmPolozkyPopup();
  EXPECT_TRUE(Okno->meVlozit->isEnabled());

  QList<int> prevedene;
  // Only the first function is given. The other two stay empty, and the paste has to cope with
  // that.
  InstallItemConversion({[&](int &Position, int) { prevedene << Position; }, {}, {}});
  DocumentSaved = true;
  QTest::keySequence(Okno->ListBox, QKeySequence::Paste);
  InstallItemConversion({});
  // Pasted items keep their names. The " - kopie" ending belongs to the copy command.
  EXPECT_EQ(Strom(), (QStringList{QStringLiteral("1. Skupina"), QStringLiteral("  2. Garáž"),
                                  QStringLiteral("1. Skupina"), QStringLiteral("  2. Garáž")}));
  // Conversion runs for both pasted items even though the decree is the same.
  EXPECT_EQ(prevedene.size(), 2);
  EXPECT_FALSE(DocumentSaved);
  EXPECT_TRUE(ui.Shown.isEmpty()) << "same decree, every reference linked";
  EXPECT_TRUE(OknaPolozek().isEmpty()) << "no window for a pasted item";
}

TEST_F(ProjektTest, AnItemFromAnotherDecreeIsConvertedAndTheUserWarned) {
  const TPol dum = Polozka(1003, QStringLiteral("1. Dům"));
  // The clipboard takes the item together with the decree in force now, so the change that follows
  // makes it an item from another decree.
  Okno->PolozkaDoSchranky(dum.Pozice);
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  WriteProjectHeader(kOddil);
  QList<int> zdroje;
  InstallItemConversion({[&](int &, int Source) { zdroje << Source; }, {}, {}});
  ui.ExpectMessage(mtWarning, QStringLiteral("cenového předpisu/metodiky"));
  Okno->PolozkaZeSchranky();
  InstallItemConversion({});
  // The conversion is told 53 of 2016, the decree at the time of copying, and not the one now in
  // force.
  EXPECT_EQ(zdroje, QList<int>{kDecree53of2016});
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text,
            QStringLiteral("Překontrolujte platnost údajů položky (položka byla zkopírována z\u00A0jiného "
                           "cenového předpisu/metodiky)\u00A0!"));
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbOK}));
  EXPECT_EQ(Okno->PocetPolozek(), 2);
}

TEST_F(ProjektTest, ARemoveThatTheStoreRefusesChangesNothing) {
  // The tree never shows these; a node that points at one must still be safe.
  const TPol dolozka =
      Tabulka(doc.Table(1101).Text(kItemNameIdent, QStringLiteral("Doložka")).Int(kItemSectionIdent, kOddil));
  // Stored in section 5, so the current section's tree has no node for it and another node has to
  // be pointed at it.
  const TPol cizi = Polozka(1003, QStringLiteral("1. Dům"), {}, 5);
  Polozka(1006, QStringLiteral("2. Garáž"));
  const struct {
    TPol Cil;
    QString Zprava;
  } cases[] = {
      {dolozka, QStringLiteral("Položku \"2. Garáž\" nelze odebrat ...")},
      {cizi, QStringLiteral("Položku nelze odebrat, protože nenáleží do aktuálního pracovního oddílu posudku !")},
  };
  for (const auto &c : cases) {
    Obnov();
    // The label stays "2. Garáž" while the position leads to the other table. The first message
    // therefore quotes the garage's name, though the closing text is the target.
    Uzel(QStringLiteral("2. Garáž"))->setData(0, Qt::UserRole, c.Cil.Pozice);
    Vyber({QStringLiteral("2. Garáž")});
    // The question comes before the store's refusal, so Yes is needed to get that far.
    ui.Answer({mrYes});
    EXPECT_EQ(RaisedMessage([&] { Okno->btOdebratClick(); }), c.Zprava);
    EXPECT_GE(dm.IOEngine.FindTableByID(c.Cil.Id), 0);
    // A rebuild would have given the node the garage's own position again, so the redirected one
    // proves that the tree was left alone.
    EXPECT_EQ(Uzel(QStringLiteral("2. Garáž"))->data(0, Qt::UserRole).toInt(), c.Cil.Pozice) << "not rebuilt";
  }
}

} // namespace
