// The project tree window: the section's items as a tree, the text-part
// lists, prices at the right edge, the status line, the next order number
// and the search.

#include "app/shell/uPolozky.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVypocet.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/FrameworkTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Written into the items Item() and Referring() store, and set in SetUp() as both the active and
// the loaded section, so these items belong to the section the window lists.
constexpr int kSection = 1;
// Item() stores the price here and the writer registered in SetUp() reads it back, so the price a
// test passes in is the price a family house shows.
constexpr int kOwnPriceIdent = 9001;
constexpr int kUnpricedKind = kWellKind; // no writer in these tests

// Position is where the table lies in the working file and is what tree nodes and most window
// calls take. Id is what the reference slots of other items hold, so a member has to be written
// before its container. -1 marks a value not set yet.
struct TItem {
  int Position = -1;
  int Id = -1;
};

class PolozkyTest : public ::testing::Test {
protected:
  TDocumentState Document;

  // The order number and price tests depend on global state, so the section, the decree, the
  // settings and the registered writers are set here and put back or cleared in TearDown().
  void SetUp() override {
    Document.DocumentType(dpUredni).Decree(kDecree53of2016);
    DocumentOpen = true;
    DecimalSeparatorChoice = 1;
    ActiveSectionId = kSection;
    LoadedSectionId = kSection;
    TOddilPosudku s;
    s.NazevOddilu = QStringLiteral("Stavby");
    s.IDOddilu = kSection;
    Sections = {s};
    CreateProjectTable();
    // Writers are global. Clearing them first keeps the set down to those registered here, so
    // kUnpricedKind really has none.
    ClearItemWriters();
    RegisterSummaryItemWriters(); // groups and title-deed records
    // The argument is ignored: the price comes from whichever table the engine has open when the
    // writer is called. An item without a stored price counts as 0.
    RegisterItemWriter(TItemWriter::PriceFamilyHouseByDecree,
                       [this](int) { return dm.IOEngine.ReadDouble(kOwnPriceIdent, 0); });
    // Kept because Open() and the numbering test overwrite both settings. TearDown() writes these
    // values back.
    FCeny = ReadSettingsString(QStringLiteral("CENY"), QStringLiteral("N"));
    FCislovani = ReadSettingsString(QStringLiteral("CISLOVANI"), QStringLiteral("A"));
  }
  // The window goes before the tree pointer and the file it was filled from. ProjectTreeWindow is
  // reset because it points at Strom, which dies with the fixture.
  void TearDown() override {
    Okno.reset();
    ProjectTreeWindow = nullptr;
    WriteSettingsString(QStringLiteral("CENY"), FCeny);
    WriteSettingsString(QStringLiteral("CISLOVANI"), FCislovani);
    ClearItemWriters();
    ResetValuationState();
    dm.IOEngine.DestroyFile();
  }

  // Writes one item of the section straight into the file, without telling the window. It shows up
  // only because Open() fills the tree afterwards.
  TItem Item(int Kind, const QString &Name, double Price = 0, const std::vector<std::int32_t> &Refs = {}) {
    // Writers read the description of every item they price.
    TTableBuilder t = doc.Table(Kind)
                          .Text(kItemNameIdent, Name)
                          .String(kItemDescriptionIdent, "Popis")
                          .Int(kItemSectionIdent, kSection);
    t.Double(kOwnPriceIdent, Price);
    // A container without members gets no reference slot at all, not an empty list.
    if (!Refs.empty())
      t.IntList(kItemReferencesIdent, Refs);
    const int pos = t.Write();
    return {pos, t.Id()};
  }
  // Reference slots are single rows: an item that refers to Ref.
  TItem Referring(const QString &Name, double Price, int Ref) {
    // The reference is one integer at indexes 0, 0, unlike the list that Item() writes for
    // containers. The kind is a family house so that the referring item has a price writer.
    TTableBuilder t = doc.Table(kFamilyHouseKind)
                          .Text(kItemNameIdent, Name)
                          .String(kItemDescriptionIdent, "Popis")
                          .Int(kItemSectionIdent, kSection)
                          .Double(kOwnPriceIdent, Price)
                          .Int(kItemReferencesIdent, Ref, 0, 0);
    const int pos = t.Write();
    return {pos, t.Id()};
  }

  // Builds a fresh tree store and window over what is in the file now. The reference it returns
  // holds only until the next Open() or until Okno is reset.
  TPolozky &Open(bool Ceny) {
    // Set before the window is built and filled, so that the first fill already knows whether
    // prices are wanted.
    WriteSettingsString(QStringLiteral("CENY"), Ceny ? QStringLiteral("A") : QStringLiteral("N"));
    Strom = std::make_unique<TStoredItemTree>(kSection);
    ProjectTreeWindow = Strom.get();
    Okno = std::make_unique<TPolozky>();
    Okno->resize(640, 520);
    Okno->AktualizujPolozky(kSection, true);
    return *Okno;
  }
  static QStringList Obrys(const QTreeWidget *Tree) { return ObrysStromu(Tree); }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("TREE.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("TREE.va")};
  std::unique_ptr<TStoredItemTree> Strom;
  // Declared after Strom and therefore destroyed before it.
  std::unique_ptr<TPolozky> Okno;
  QString FCeny, FCislovani;
};

TEST_F(PolozkyTest, ContainersHoldTheirMembersAndASharedItemHangsUnderEachReferrer) {
  // The well and the garage come first because the group and the two houses need their ids.
  const TItem studna = Item(kUnpricedKind, QStringLiteral("3. Studna"));
  const TItem garaz = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"), 200);
  Item(kGroupKind, QStringLiteral("1. Skupina"), 0, {garaz.Id});
  Referring(QStringLiteral("4. Dům"), 1000, studna.Id);
  Referring(QStringLiteral("5. Chata"), 300, studna.Id);
  // Kinds 1100 and 1101 are text parts: they go to the two lists beside the tree and are left out
  // of the item count.
  Item(1100, QStringLiteral("Úvod"));
  Item(1101, QStringLiteral("Doložka"));

  TPolozky &p = Open(false);
  // The garage has no node at the top level, as the group already holds it. The well has two
  // nodes, one under each item that refers to it.
  EXPECT_EQ(Obrys(p.ListBox),
            (QStringList{QStringLiteral("1. Skupina"), QStringLiteral("  2. Garáž"), QStringLiteral("4. Dům"),
                         QStringLiteral("  3. Studna"), QStringLiteral("5. Chata"), QStringLiteral("  3. Studna")}));
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Projekt ocenění"));
  // The count is of nodes, not of stored items: five items give six nodes because the well appears
  // twice.
  EXPECT_EQ(p.sbPolozky->currentMessage(), QStringLiteral("Počet položek: 6"));
  // The first list opens with a fixed entry for the project properties, so one stored text gives
  // two rows. The closing list has no such entry.
  ASSERT_EQ(p.lvUvod->count(), 2);
  EXPECT_EQ(p.lvUvod->item(0)->text(), QStringLiteral("Vlastnosti projektu"));
  EXPECT_EQ(p.lvUvod->item(1)->text(), QStringLiteral("Úvod"));
  ASSERT_EQ(p.lvZaver->count(), 1);
  EXPECT_EQ(p.lvZaver->item(0)->text(), QStringLiteral("Doložka"));
  EXPECT_TRUE(p.CtiCenuUzlu(garaz.Position).isEmpty()) << "no prices unless the setting asks";
  EXPECT_EQ(p.GetNodeID(studna.Position), kUnpricedKind);
  // A text part is found by its kind although it has no node in the tree.
  EXPECT_TRUE(p.ExistujePolozkaDleTypu(1101));
  EXPECT_FALSE(p.ExistujePolozkaDleAdresy(-5));
}

// Groups ask the tree whether they hang under another node (then they have
// no separate recapitulation).
TEST_F(PolozkyTest, TheTreeTellsWhichItemsHangUnderAnotherNode) {
  // The nested groups have to exist before the group and the record that hold them, so the numbers
  // in the names do not follow the order of writing.
  const TItem top = Item(kGroupKind, QStringLiteral("1. Skupina"));
  const TItem inGroup = Item(kGroupKind, QStringLiteral("2. Vnořená skupina"));
  const TItem inRecord = Item(kGroupKind, QStringLiteral("3. Skupina na LV"));
  const TItem shared = Item(kUnpricedKind, QStringLiteral("5. Studna"));
  const TItem outer = Item(kGroupKind, QStringLiteral("4. Nadřazená skupina"), 0, {inGroup.Id});
  const TItem record = Item(kTitleDeedKind, QStringLiteral("1 LV č. 3"), 0, {inRecord.Id});
  Referring(QStringLiteral("6. Dům"), 1000, shared.Id);

  TPolozky &p = Open(false);
  // Being a member of a group, a member of a title-deed record or the reference of an ordinary
  // item counts as nested alike. A position without a node, here -5, answers false and raises
  // nothing.
  const struct {
    int Position;
    bool Nested;
  } cases[] = {{top.Position, false},
               {inGroup.Position, true},
               {inRecord.Position, true},
               {outer.Position, false},
               {record.Position, false},
               {shared.Position, true},
               {-5, false}};
  for (const auto &c : cases)
    EXPECT_EQ(p.Vnorena(c.Position), c.Nested) << c.Position;
  EXPECT_EQ(StromPolozek, &p) << "the tree is the one item windows ask";
}

TEST_F(PolozkyTest, PricesShowAtEachNodeAndOnlyTopLevelOnesMakeTheTotal) {
  const TItem garaz = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"), 200);
  const TItem skupina = Item(kGroupKind, QStringLiteral("1. Skupina"), 0, {garaz.Id});
  const TItem dum = Item(kFamilyHouseKind, QStringLiteral("3. Dům"), 1000);
  const TItem studna = Item(kUnpricedKind, QStringLiteral("4. Studna"));

  TPolozky &p = Open(true);
  // DecimalSeparatorChoice is 1, so decimals follow a comma. The thousands gap and the gap before
  // the currency are non-breaking spaces, and a plain space ends the text.
  EXPECT_EQ(p.CtiCenuUzlu(dum.Position), QStringLiteral("1\u00A0000,00\u00A0Kč "))
      << p.CtiCenuUzlu(dum.Position).toStdString();
  EXPECT_EQ(p.CtiCenuUzlu(garaz.Position), QStringLiteral("200,00\u00A0Kč "));
  // The group was stored with a price of 0 and shows the sum of its members, here the garage's
  // 200.
  EXPECT_EQ(p.CtiCenuUzlu(skupina.Position), QStringLiteral("200,00\u00A0Kč "))
      << p.CtiCenuUzlu(skupina.Position).toStdString();
  EXPECT_EQ(p.CtiCenuUzlu(studna.Position), QStringLiteral("??? ")) << "a kind without a writer";
  // The total is the group's 200 plus the house's 1000. The garage's own 200 is not added again
  // and the unpriced well adds nothing, yet both are among the four nodes counted.
  EXPECT_EQ(p.sbPolozky->currentMessage(), QStringLiteral("Celková cena: 1\u00A0200,00\u00A0Kč | Počet položek: 4"))
      << p.sbPolozky->currentMessage().toStdString();

  // The picture is for looking at only: the result of save() is not checked, so an unwritable
  // directory does not fail the test.
  const QString dir = qEnvironmentVariable("VALMIRA_PICTURES", QDir::tempPath());
  p.show();
  QApplication::processEvents();
  p.grab().save(dir + QStringLiteral("/project_tree.png"));
}

TEST_F(PolozkyTest, AnEmptySectionCountsNoItemsAndNumbersFromOne) {
  TPolozky &p = Open(false);
  EXPECT_EQ(p.PocetPolozek(), 0);
  EXPECT_EQ(p.sbPolozky->currentMessage(), QStringLiteral("Počet položek: 0"));
  // With no name to continue from, the proposal is a bare 1 without a dot.
  EXPECT_EQ(p.DalsiVPoradi(false), QStringLiteral("1"));
  // Both lookups answer -1 for something that is not there; one takes a position, the other a
  // table id.
  EXPECT_EQ(p.ZjistiNodeInfoIndex(1), -1);
  EXPECT_EQ(p.VyberPolozku(77), -1);
}

// The last name at the level decides: "3. Garáž" gives 3 + 1 with its dot kept, "4.". "Garáž" has
// no number to continue, so counting starts at "1". With numbering switched off the proposal is
// empty.
TEST_F(PolozkyTest, NextOrderNumberFollowsTheLastNameAtTheSelectionsLevel) {
  struct TCase {
    const char *Posledni;
    bool Cislovani;
    const char *Ocekavano;
  } cases[] = {
      {"3. Garáž", true, "4."},
      {"Garáž", true, "1"},
      {"3. Garáž", false, ""},
  };
  Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  TItem posledni = Item(kFamilyHouseKind, QString());
  for (const TCase &c : cases) {
    // The same table is opened, renamed and written back in each turn, and Open() then builds a
    // new window that reads the new name.
    OpenTableGetTag(posledni.Position);
    dm.IOEngine.WriteText(kItemNameIdent, QString::fromUtf8(c.Posledni));
    dm.IOEngine.WriteTable(posledni.Position);
    WriteSettingsString(QStringLiteral("CISLOVANI"), c.Cislovani ? QStringLiteral("A") : QStringLiteral("N"));
    TPolozky &p = Open(false);
    EXPECT_EQ(p.DalsiVPoradi(true), QString::fromUtf8(c.Ocekavano)) << c.Posledni;
  }
}

TEST_F(PolozkyTest, AnEmptySelectedGroupProposesItsFirstSubLabel) {
  const TItem dum = Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  const TItem skupina = Item(kGroupKind, QStringLiteral("2. Skupina"));
  TPolozky &p = Open(false);
  p.ListBox->setCurrentItem(p.NajdiPolozku(skupina.Position));
  // With false the label is for a place inside the selected group, so an empty group gives the
  // first label below "2.". With true it is for the group's own level, where "3." follows.
  EXPECT_EQ(p.DalsiVPoradi(false), NextOrderLabel(QStringLiteral("2."), true));
  EXPECT_EQ(p.DalsiVPoradi(true), QStringLiteral("3."));
  p.ListBox->setCurrentItem(p.NajdiPolozku(dum.Position));
  // A house is no container, so false numbers at its own level too, after "2. Skupina".
  EXPECT_EQ(p.DalsiVPoradi(false), QStringLiteral("3."));
}

TEST_F(PolozkyTest, SearchWrapsAndFindsTheSelectedNodeLast) {
  Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  const TItem garaz = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  Item(kFamilyHouseKind, QStringLiteral("3. Studna"));
  TPolozky &p = Open(false);
  QTreeWidgetItem *g = p.NajdiPolozku(garaz.Position);
  p.ListBox->setCurrentItem(g);
  // Surrounding spaces and letter case do not matter. The garage is both the current node and the
  // only match, so the search has to come round to it and leave it current.
  p.edHledej->setText(QStringLiteral("  garáž "));
  p.HledejPolozku();
  EXPECT_EQ(p.ListBox->currentItem(), g);
  // The match lies above the current node, so it is reached only by wrapping past the end.
  p.edHledej->setText(QStringLiteral("1."));
  p.HledejPolozku();
  EXPECT_EQ(p.ListBox->currentItem()->text(0), QStringLiteral("1. Dům"));
  // Without a match the current node stays where it was.
  p.edHledej->setText(QStringLiteral("nic"));
  p.HledejPolozku();
  EXPECT_EQ(p.ListBox->currentItem()->text(0), QStringLiteral("1. Dům"));
}

TEST_F(PolozkyTest, TheTreeIsTheHookOfTheItemWindowsWhileItExists) {
  const TItem dum = Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  {
    TPolozky &p = Open(false);
    EXPECT_EQ(StromPolozek, &p);
    // Only notes the position. The next rebuild selects that node and sets the note back to -1, so
    // it works once.
    StromPolozek->SetAktualniPolozka(dum.Position);
    p.AktualizujPolozky(kSection, true);
    EXPECT_EQ(p.ListBox->currentItem()->data(0, Qt::UserRole).toInt(), dum.Position);
    EXPECT_EQ(p.AktualniPolozka, -1);
    StromPolozek->PovolPrikazy(false);
    EXPECT_FALSE(p.isEnabled());
    StromPolozek->PovolPrikazy(true);
    EXPECT_TRUE(p.isEnabled());
    // Takes the table id, not the position. Success gives 0 here, where an unknown id gives -1.
    EXPECT_EQ(p.VyberPolozku(dum.Id), 0);
    // Destroying the window clears both global pointers, so item windows can test them for null.
    // The reference p ends with this block.
    Okno.reset();
  }
  EXPECT_EQ(StromPolozek, nullptr);
  EXPECT_EQ(Polozky, nullptr);
}

TEST_F(PolozkyTest, CaptionNamesTheSectionOnlyWhenThereAreSeveral) {
  // Changed before Open(), so the first fill already shows the legend.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.ZobrazovatLegendu = true;
    s.LegendaOddilu = QStringLiteral("{\\rtf1 Legenda oddílu}");
  });
  TPolozky &p = Open(false);
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Projekt ocenění"));
  EXPECT_FALSE(p.paLegendaOddilu->isHidden());
  EXPECT_TRUE(p.reLegendaOddilu->toPlainText().contains(QStringLiteral("Legenda"))) << "the legend's RTF is read";

  TOddilPosudku pozemky;
  pozemky.NazevOddilu = QStringLiteral("Pozemky");
  pozemky.IDOddilu = 7;
  // Putting a section in front makes "Stavby" the second of two, hence (2/2). It stays the current
  // one because sections are found by id, not by index.
  Sections.prepend(pozemky);
  // The panel and the caption follow the settings only at the next AktualizujPolozky().
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZobrazovatLegendu = false; });
  p.AktualizujPolozky(kSection, true);
  EXPECT_EQ(p.windowTitle(), QStringLiteral("Projekt ocenění - oddíl \"Stavby\" (2/2)"));
  EXPECT_TRUE(p.paLegendaOddilu->isHidden());
}

TEST_F(PolozkyTest, ATitleDeedRecordIsTheContainerAboveItsMembers) {
  const TItem pozemek = Item(kFamilyHouseKind, QStringLiteral("1. Pozemek"));
  const TItem lv = Item(kTitleDeedKind, QStringLiteral("LV 12"), 0, {pozemek.Id});
  const TItem dum = Item(kFamilyHouseKind, QStringLiteral("2. Dům"));
  TPolozky &p = Open(false);
  // "LV 12" was written before "2. Dům" but stands after it, so the tree does not follow the order
  // of writing.
  EXPECT_EQ(Obrys(p.ListBox),
            (QStringList{QStringLiteral("2. Dům"), QStringLiteral("LV 12"), QStringLiteral("  1. Pozemek")}));
  QTreeWidgetItem *lvUzel = p.NajdiPolozku(lv.Position);
  // From a member the search goes up to its container. Given null it starts at the last node of
  // the tree, which is "1. Pozemek" and so leads to the same record. An item outside containers
  // gives null.
  EXPECT_EQ(p.NajdiAktualniLVneboSkupinu(p.NajdiPolozku(pozemek.Position)), lvUzel);
  EXPECT_EQ(p.NajdiAktualniLVneboSkupinu(nullptr), lvUzel) << "from the last node";
  EXPECT_EQ(p.NajdiAktualniLVneboSkupinu(p.NajdiPolozku(dum.Position)), nullptr);

  p.ListBox->setCurrentItem(p.NajdiPolozku(pozemek.Position));
  QString nazev;
  EXPECT_EQ(p.ZjistiVybranouPolozku(true, nazev), pozemek.Position);
  EXPECT_EQ(nazev, QStringLiteral("1. Pozemek"));
  // Inside the record the last name is "1. Pozemek", so 2 follows. At the top level "2. Dům" would
  // have led to 3.
  EXPECT_EQ(p.DalsiVPoradi(false), QStringLiteral("2.")) << "numbered within the record";
}

TEST_F(PolozkyTest, OnlyTheProgramClosesTheWindowAndEscapeIsSwallowed) {
  // Declared first in the body, so it and the sub-window that owns p are gone before TearDown()
  // runs.
  QMdiArea area;
  TPolozky &p = Open(false);
  QMdiSubWindow *sub = area.addSubWindow(&p);
  // The sub-window deletes the widget it holds, so the fixture must give up its pointer or the
  // window would be deleted twice.
  Okno.release(); // the sub-window owns it now
  area.show();
  QApplication::processEvents();
  QTest::keyClick(&p, Qt::Key_Escape);
  sub->close();
  EXPECT_TRUE(p.isVisible()) << "neither ESC nor the close command closes it";
  // Zavri() is the program's own way to close the window and is the one call here that gets
  // through.
  p.Zavri();
  EXPECT_FALSE(sub->isVisible());
}

} // namespace
