// The store and load of item windows over their descriptors: round trips,
// tables written in a layout, copies, the loading flag, table positions and
// the failures that must leave the working file as it was.

#include "persistence/ItemDescriptor.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/persistence/TestItemWindow.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>

namespace {

// Each test gets its own working file through dm. Tables reach it in two ways: doc writes them
// directly, field by field, and StoreItemWindow writes them from a window. The windows keep a
// pointer to Descriptor, so they are locals of the test and are gone before the fixture is.
class ItemStoreTest : public ::testing::Test {
protected:
  // First, so that it puts the document state back after everything else is gone.
  TDocumentState Document;
  void SetUp() override {
    // The known start for the tests that later read DocumentSaved to see whether a store has
    // marked the document as changed.
    DocumentSaved = true;
    ItemWindowLoading = false;
  }
  // The flag is global. A test that stops while it is set would otherwise pass it on to the next
  // one.
  void TearDown() override { ItemWindowLoading = false; }

  std::unique_ptr<TTestItemWindow> NewWindow() { return std::make_unique<TTestItemWindow>(&Descriptor); }
  TVAIOEngine &Engine() { return dm.IOEngine; }

  // The used bytes of the table at Position as the working file holds them.
  QByteArray TableBytes(int Position) {
    int id = 0, next = 0;
    // This also makes the table the engine's current one. Several tests call TableBytes for that
    // alone and then read single fields with ReadText or ReadInteger, which name no position.
    Engine().OpenTable(Position, id, next);
    const TTable &table = std::as_const(Engine()).Table();
    // Only TableSize bytes are copied, so whatever lies in the buffer behind the used part cannot
    // spoil a comparison.
    return QByteArray(reinterpret_cast<const char *>(table.data()), Engine().TableSize());
  }
  QByteArray FileBytes() {
    // The file is read through a separate QFile, which does not see what the engine still holds in
    // memory, so that has to be written out first.
    Engine().Flush();
    QFile file(Engine().TempFileName());
    // EXPECT and not ASSERT, because the ASSERT macros of GoogleTest return without a value and
    // cannot stand in a function that returns one.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }
  QVector<int> LiveTables() {
    QVector<int> tables;
    // A negative position ends the walk.
    for (int p = Engine().FindFirstTable(); p >= 0; p = Engine().FindNextTable(p))
      tables << p;
    return tables;
  }
  // A table of the test kind with a name only.
  int NamedTable(const QString &Name) {
    // The name is what the descriptor requires for a load, so this is the smallest table that
    // loads. Write gives its position in the working file.
    return doc.Table(kTestItemKind).Int(kItemSectionIdent, 1).Text(kItemNameIdent, Name).Write();
  }

  TScriptedUserInterface ui;
  TDataModuleCore dm{QStringLiteral("STORE.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("STORE.va")};
  const TItemDescriptor Descriptor = TTestItemWindow::MakeDescriptor();
};

// ---------------------------------------------------------------- round trip

TEST_F(ItemStoreTest, StoreLoadStoreGivesTheSameTableAndControls) {
  auto first = NewWindow();
  Descriptor.FillSample(first.get());
  first->Sekce = 3;
  ASSERT_TRUE(StoreItemWindow(*first, true));
  const int position = first->Pozice;
  ASSERT_GT(position, 0);
  const QByteArray stored = TableBytes(position);
  // Reads the table that TableBytes has just opened, as does the ReadDouble below.
  EXPECT_EQ(Engine().TableTag(), kTestItemKind);
  // The chosen line's code -1500 stands for thousandths.
  EXPECT_EQ(Engine().ReadDouble(kUnitIdent, 0), 1.5);

  auto second = NewWindow();
  ASSERT_TRUE(LoadItemWindow(second.get(), position, false));
  EXPECT_EQ(second->Pozice, position);
  EXPECT_EQ(second->Sekce, 3);
  EXPECT_EQ(second->edNazev->text(), first->edNazev->text());
  EXPECT_EQ(second->edCena->text(), first->edCena->text());
  EXPECT_EQ(second->edCena->Value, first->edCena->Value);
  EXPECT_EQ(second->cbTyp->currentIndex(), first->cbTyp->currentIndex());
  EXPECT_EQ(second->cbDruh->currentIndex(), first->cbDruh->currentIndex());
  EXPECT_EQ(second->cbJednotka->currentIndex(), 1);
  EXPECT_EQ(second->cbJednotka->Value, 1.5);
  EXPECT_TRUE(second->cbRadon->isChecked());
  EXPECT_TRUE(second->rbPlocha->isChecked());
  EXPECT_FALSE(second->rbSikma->isChecked());
  EXPECT_TRUE(second->rbRadovy->isChecked());
  EXPECT_EQ(second->Zduvodneni, first->Zduvodneni);
  EXPECT_EQ(second->Frame->edKp->text(), first->Frame->edKp->text());
  EXPECT_EQ(second->Frame->Zduvodneni, first->Frame->Zduvodneni);
  EXPECT_EQ(second->Members, (std::vector<int>{5, 8}));
  // One finished load asks for one refresh; a load that stops on a missing value asks for none.
  EXPECT_EQ(second->RefreshRequests, 1);

  // Into a new table of its own: every entry written again, byte for byte.
  second->Pozice = -1;
  // With Pozice at -1 the window counts as a new item, so the store makes a second table and sets
  // Pozice to it instead of writing over the first.
  ASSERT_TRUE(StoreItemWindow(*second, true));
  ASSERT_NE(second->Pozice, position);
  // The two tables lie at different positions and still agree, so nothing in the used bytes may
  // depend on where a table stands.
  EXPECT_EQ(TableBytes(second->Pozice), stored);
}

// ---------------------------------------------------------------- a table in the layout

TEST_F(ItemStoreTest, TableInTheLayoutLoadsWithItsDefaults) {
  // Written by hand so that some entries are missing: the note of the window, the coefficient of
  // the frame and the choice that rbRadovy belongs to. The load has to fill these from the
  // defaults of the descriptor.
  const int position = doc.Table(kTestItemKind)
                           .Int(kItemSectionIdent, 2)
                           .Text(kItemNameIdent, QStringLiteral("1. Hala"))
                           .Text(kPriceIdent, QStringLiteral("2*3"))
                           .Double(kPriceIdent, 6)
                           .Text(kTypeChoiceIdent, QStringLiteral("hala"))
                           .Int(kTypeChoiceIdent, 1)
                           .Int(kKindChoiceIdent, 9)
                           .Int(kUnitIdent, 1)
                           .Double(kUnitIdent, 1.5)
                           .Bool(kRadonIdent, true)
                           .Int(kRoofIdent, 1)
                           .IntList(kItemReferencesIdent, {3, 4})
                           .Write();
  auto window = NewWindow();
  // What the defaults must replace.
  window->rbRadovy->setChecked(true);
  window->Zduvodneni = QStringLiteral("staré");
  window->Frame->edKp->setText(QStringLiteral("0,5"));

  ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
  EXPECT_EQ(window->Sekce, 2);
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("1. Hala"));
  // The text as stored, the number as stored: the text is not evaluated again.
  EXPECT_EQ(window->edCena->text(), QStringLiteral("2*3"));
  EXPECT_EQ(window->edCena->Value, 6);
  EXPECT_EQ(window->cbTyp->currentIndex(), 1);
  // Here the stored number is the code a line carries, not its index: 9 belongs to the line at
  // index 2.
  EXPECT_EQ(window->cbDruh->currentIndex(), 2); // code 9
  EXPECT_EQ(window->cbJednotka->currentIndex(), 1);
  EXPECT_EQ(window->cbJednotka->Value, 1.5);
  EXPECT_TRUE(window->cbRadon->isChecked());
  EXPECT_TRUE(window->rbPlocha->isChecked());
  EXPECT_FALSE(window->rbRadovy->isChecked());
  EXPECT_EQ(window->Zduvodneni, QStringLiteral("bez zdůvodnění"));
  // The coefficient has no entry in the table, so the default replaces the "0,5" set above, both
  // as text and as number.
  EXPECT_EQ(window->Frame->edKp->text(), QStringLiteral("1"));
  EXPECT_EQ(window->Frame->edKp->Value, 1.0);
  // The frame is recomputed once in the load even though its coefficient came from the default.
  EXPECT_EQ(window->Frame->Recomputed, 1);
  EXPECT_EQ(window->Members, (std::vector<int>{3, 4}));
}

TEST_F(ItemStoreTest, ACodeNoLineCarriesSelectsNothing) {
  const int position =
      doc.Table(kTestItemKind).Text(kItemNameIdent, QStringLiteral("A")).Int(kKindChoiceIdent, 42).Write();
  auto window = NewWindow();
  // A line is selected beforehand, so that the -1 below shows the load clearing the choice and not
  // a combo that was never set.
  window->cbDruh->setCurrentIndex(1);
  ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
  EXPECT_EQ(window->cbDruh->currentIndex(), -1);
  // No choice is stored as the code 0.
  ASSERT_TRUE(StoreItemWindow(*window, false));
  // The second argument is the fallback for a missing entry. With -7 there, a result of 0 proves
  // that the code was really written.
  EXPECT_EQ(Engine().ReadInteger(kKindChoiceIdent, -7), 0);
}

TEST_F(ItemStoreTest, AMissingRequiredValueStopsTheLoad) {
  // The section and the price are there but the name, which is required, is not. The price in the
  // table is 5 and the one in the window 99, so a load that ran on past the missing name would
  // show.
  const int position =
      doc.Table(kTestItemKind).Int(kItemSectionIdent, 4).Text(kPriceIdent, QStringLiteral("5")).Write();
  auto window = NewWindow();
  window->edCena->setText(QStringLiteral("99"));
  EXPECT_EQ(RaisedMessage([&] { LoadItemWindow(window.get(), position, false); }), QStringLiteral("Not found"));
  // Both the flag and the cursor must come back when the load ends by an exception; a flag left
  // set would make later changes by the user look like part of a fill.
  EXPECT_FALSE(ItemWindowLoading);
  EXPECT_EQ(ui.Cursors().value(ui.Cursors().size() - 1), crDefault);
  // What came before the required value is there; nothing after it.
  EXPECT_EQ(window->Pozice, position);
  EXPECT_EQ(window->Sekce, 4);
  EXPECT_EQ(window->edCena->text(), QStringLiteral("99"));
  EXPECT_EQ(window->RefreshRequests, 0);
}

TEST_F(ItemStoreTest, ACopyGetsTheSuffixOnce) {
  const int position = NamedTable(QStringLiteral("2. Garáž"));
  auto window = NewWindow();
  ASSERT_TRUE(LoadItemWindow(window.get(), position, true));
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("2. Garáž - kopie"));
  // Loading the same table without the copy flag gives the plain name, so the suffix was added in
  // the window and not in the file.
  ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("2. Garáž"));
  // The copy of a copy.
  ASSERT_TRUE(LoadItemWindow(window.get(), position, true));
  ASSERT_TRUE(StoreItemWindow(*window, true));
  // The stored name already ends with the suffix, and a load as a copy adds another one without
  // looking for it: "2. Garáž - kopie" becomes "2. Garáž - kopie - kopie".
  ASSERT_TRUE(LoadItemWindow(window.get(), window->Pozice, true));
  EXPECT_EQ(window->edNazev->text(), QStringLiteral("2. Garáž - kopie - kopie"));
  EXPECT_EQ(CopyName(QStringLiteral("X")), QStringLiteral("X - kopie"));
}

TEST_F(ItemStoreTest, HandlersRunInOrderAndStoreNothingWhileTheWindowIsFilled) {
  const int position =
      doc.Table(kTestItemKind).Text(kItemNameIdent, QStringLiteral("3. Dům")).Bool(kRadonIdent, true).Write();
  auto window = NewWindow();
  ASSERT_TRUE(LoadItemWindow(window.get(), position, false));
  // The order matters: the click handler of the check box runs first, and the handler for
  // visibility already sees the loaded name.
  EXPECT_EQ(window->Calls,
            (QStringList{QStringLiteral("cbRadonClick 1"), QStringLiteral("ViditelnostKomponent 3. Dům")}));
  // The handlers ran, as Calls shows, but the store they would make is held back during the load.
  // Otherwise opening an item would write to it and mark the document as changed.
  EXPECT_EQ(window->StoresFromHandlers, 0);
  EXPECT_TRUE(DocumentSaved);

  // The same handler after the load is a change of the item.
  window->cbRadonClick();
  EXPECT_EQ(window->StoresFromHandlers, 1);
  EXPECT_FALSE(DocumentSaved);
}

TEST_F(ItemStoreTest, TheLoadingFlagHoldsForTheWholeLoad) {
  TDescriptorBuilder<TTestItemWindow> d;
  d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  QVector<bool> seen;
  // The handler is part of the load order, so it runs between the start and the end of the load
  // and can record the flag from inside. The single entry in seen also shows that it ran once.
  d.Handler([&seen](TTestItemWindow &) { seen << ItemWindowLoading; });
  const TItemDescriptor descriptor = d.Item({kTestItemKind});
  // The window is given the address of the descriptor, so the descriptor is declared first and
  // outlives it.
  TTestItemWindow window(&descriptor);
  ASSERT_TRUE(LoadItemWindow(&window, NamedTable(QStringLiteral("X")), false));
  EXPECT_EQ(seen, QVector<bool>{true});
  EXPECT_FALSE(ItemWindowLoading);
}

// ---------------------------------------------------------------- tables and positions

TEST_F(ItemStoreTest, ANewItemStoredTwiceHasOneTable) {
  // Counted as a difference, so the test does not depend on which tables a fresh working file
  // already holds.
  const int before = int(LiveTables().size());
  auto window = NewWindow();
  window->edNazev->setText(QStringLiteral("1. Studna"));
  ASSERT_TRUE(StoreItemWindow(*window, true));
  const int position = window->Pozice;
  EXPECT_EQ(LiveTables().size(), before + 1);
  EXPECT_EQ(Engine().ReadTableTag(position), kTestItemKind);
  EXPECT_FALSE(DocumentSaved);

  window->edNazev->setText(QStringLiteral("1. Studna kopaná"));
  // Pozice now holds the position from the first store, so this one rewrites that table and adds
  // none.
  ASSERT_TRUE(StoreItemWindow(*window, true));
  EXPECT_EQ(window->Pozice, position);
  EXPECT_EQ(LiveTables().size(), before + 1);
  // Called only to open the table, so that ReadText takes the name from the file and not from what
  // the store left open.
  TableBytes(position);
  EXPECT_EQ(Engine().ReadText(kItemNameIdent, {}), QStringLiteral("1. Studna kopaná"));
}

TEST_F(ItemStoreTest, AGrownTableMovesAndTheWindowFollows) {
  auto window = NewWindow();
  window->edNazev->setText(QStringLiteral("1. Sklad"));
  ASSERT_TRUE(StoreItemWindow(*window, true));
  const int before = window->Pozice;
  // Another table behind it, so that the grown one cannot grow in place.
  NamedTable(QStringLiteral("2. Kůlna"));

  // Far more text than the first store wrote, so the table no longer fits its slot and has to be
  // written elsewhere.
  window->Zduvodneni = QString(20000, QLatin1Char('x'));
  ASSERT_TRUE(StoreItemWindow(*window, true));
  // The window must take over the new position. If it kept the old one, its next load or store
  // would go to a deleted slot.
  EXPECT_NE(window->Pozice, before);
  EXPECT_EQ(Engine().ReadTableID(before), -1); // the old slot is deleted
  // A fresh window, so the long text can only have come from the file.
  auto reloaded = NewWindow();
  ASSERT_TRUE(LoadItemWindow(reloaded.get(), window->Pozice, false));
  EXPECT_EQ(reloaded->Zduvodneni, window->Zduvodneni);
}

TEST_F(ItemStoreTest, PositionZeroIsRefusedAndNothingChanges) {
  NamedTable(QStringLiteral("1. A"));
  const QByteArray file = FileBytes();
  auto window = NewWindow();
  // A new item has -1 and a stored one a position above 0. Zero is neither and is refused with a
  // message of its own.
  window->Pozice = 0;
  const qsizetype cursors = ui.Cursors().size();
  EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(*window, true); }), QStringLiteral("PoziceVSouboru = 0"));
  EXPECT_TRUE(DocumentSaved);
  // No cursor was set at all, so the position is checked before the wait cursor is shown and there
  // is nothing to put back.
  EXPECT_EQ(ui.Cursors().size(), cursors);
  EXPECT_EQ(FileBytes(), file);
}

TEST_F(ItemStoreTest, NoWindowToLoad) {
  // The position is a good one, so the missing window is the only reason for the message.
  EXPECT_EQ(RaisedMessage([&] { LoadItemWindow(nullptr, NamedTable(QStringLiteral("A")), false); }),
            QStringLiteral("Okno není definováno !"));
}

TEST_F(ItemStoreTest, AClassWithoutDescriptorIsAnErrorNotASuccess) {
  const int position = NamedTable(QStringLiteral("1. A"));
  const QByteArray file = FileBytes();
  const QString message =
      QStringLiteral("Okno TTestItemWindow nemá popsanou tabulku položky, nelze je uložit ani načíst !");
  // The window is built with no descriptor. Store and load must both report this with the same
  // message, since a quiet return would look like a stored item.
  TTestItemWindow window(nullptr);
  EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(window, true); }), message);
  EXPECT_TRUE(DocumentSaved);
  // Still a new item: the refused store has given it no position.
  EXPECT_EQ(window.Pozice, -1);
  EXPECT_EQ(RaisedMessage([&] { LoadItemWindow(&window, position, false); }), message);
  EXPECT_EQ(FileBytes(), file);
}

TEST_F(ItemStoreTest, PositionsThatAreNoTableOfTheKindAreRefused) {
  const int item = NamedTable(QStringLiteral("1. A"));
  // A live table with a name the window could read, so only its kind can stop the load.
  const int group = doc.Table(1102).Text(kItemNameIdent, QStringLiteral("Skupina")).Write();
  const int deleted = NamedTable(QStringLiteral("2. B"));
  // The number in deleted stays as it was and now points to a slot that no longer holds a live
  // table.
  Engine().DeleteTable(deleted);
  const int end = int(QFile(Engine().TempFileName()).size());
  const QString none = QStringLiteral("Na pozici %1 pracovního souboru není uložena žádná položka !");
  const struct {
    const char *What;
    int Position;
    QString Message;
  } cases[] = {
      {"inside a table", item + 4, none.arg(item + 4)},
      {"a deleted table", deleted, none.arg(deleted)},
      {"past the end", end + 100, none.arg(end + 100)},
      {"the file header", 0, none.arg(0)},
      {"a negative position", -1, none.arg(-1)},
      {"another kind", group,
       QStringLiteral("Na pozici %1 pracovního souboru je položka druhu 1102, okno je určeno pro druh 1014 !")
           .arg(group)},
  };
  // Taken after all tables are made and the one is deleted, so each case is compared with the same
  // state of the file.
  const QByteArray file = FileBytes();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    auto window = NewWindow();
    window->edNazev->setText(QStringLiteral("beze změny"));
    EXPECT_EQ(RaisedMessage([&] { LoadItemWindow(window.get(), c.Position, false); }), c.Message);
    // The position is checked before the window is touched. A missing required value, in contrast,
    // is found only during the reading, when Pozice is already set.
    EXPECT_EQ(window->Pozice, -1);
    EXPECT_EQ(window->edNazev->text(), QStringLiteral("beze změny"));
    EXPECT_FALSE(ItemWindowLoading);
    // For a store, -1 would mean a new item and 0 has another message, so only the positions above
    // 0 are tried.
    if (c.Position > 0) {
      window->Pozice = c.Position;
      EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(*window, true); }), c.Message);
      // The refused store leaves the wrong position in the window; it does not fall back to making
      // a new table.
      EXPECT_EQ(window->Pozice, c.Position);
    }
    EXPECT_TRUE(DocumentSaved);
    EXPECT_EQ(FileBytes(), file);
  }
}

// ---------------------------------------------------------------- failures

TEST_F(ItemStoreTest, AStoreThatFailsHalfwayLeavesTheTableAsItWas) {
  auto window = NewWindow();
  window->edNazev->setText(QStringLiteral("1. Původní"));
  ASSERT_TRUE(StoreItemWindow(*window, true));
  const int position = window->Pozice;
  // Both the table and the whole file are kept, because a failed store could also leave a trace
  // outside the item's own table.
  const QByteArray table = TableBytes(position);
  const QByteArray file = FileBytes();

  // The name is written before the failing field.
  window->edNazev->setText(QStringLiteral("1. Změněný"));
  window->FailStore = true;
  EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(*window, true); }), QStringLiteral("Zápis selhal !"));
  EXPECT_EQ(window->Pozice, position);
  EXPECT_EQ(ui.Cursors().value(ui.Cursors().size() - 1), crDefault);
  // FileBytes flushes the engine first, so a half-written table still waiting to be written would
  // show up here.
  EXPECT_EQ(FileBytes(), file);
  // The engine's current table is the stored one again, so that writing it
  // later changes nothing.
  const TTable &current = std::as_const(Engine()).Table();
  // Compared before TableBytes is called again, because that call opens the table anew and would
  // hide a changed name left in the buffer.
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(current.data()), Engine().TableSize()), table);
  EXPECT_EQ(TableBytes(position), table);
}

TEST_F(ItemStoreTest, ANewItemWhoseStoreFailsGetsNoTable) {
  // Another item is in the file, so the comparison below also shows that a failed store of a new
  // item leaves its neighbours alone.
  NamedTable(QStringLiteral("1. A"));
  const QVector<int> tables = LiveTables();
  auto window = NewWindow();
  window->FailStore = true;
  EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(*window, true); }), QStringLiteral("Zápis selhal !"));
  // The window stays a new item, so it can be stored again later and gets its table then.
  EXPECT_EQ(window->Pozice, -1);
  EXPECT_EQ(LiveTables(), tables);
}

TEST_F(ItemStoreTest, AFieldThatSwitchesTablesFailsTheStore) {
  const int other = NamedTable(QStringLiteral("Jiná"));
  const QByteArray otherBytes = TableBytes(other);
  TDescriptorBuilder<TTestItemWindow> d;
  d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  // The function given here runs when the item is stored and leaves another table open. The
  // entries after it, and the final write, would then go to the wrong item.
  d.Custom(kItemReferencesIdent,
           [other](TTestItemWindow &) {
             int id = 0, next = 0;
             // The lambda does not capture the fixture and reaches the engine through the global
             // DM. The two numbers are only outputs that the call needs.
             DM->IOEngine.OpenTable(other, id, next);
           },
           {});
  const TItemDescriptor descriptor = d.Item({kTestItemKind});
  TTestItemWindow window(&descriptor);
  window.edNazev->setText(QStringLiteral("Moje"));
  const QVector<int> tables = LiveTables();
  EXPECT_EQ(
      RaisedMessage([&] { StoreItemWindow(window, true); }),
      QStringLiteral("Při ukládání položky TTestItemWindow se změnila otevřená tabulka, položka nebyla uložena !"));
  EXPECT_EQ(LiveTables(), tables);
  // The name "Moje" had been written before the switch; it must not turn up in the other table
  // either.
  EXPECT_EQ(TableBytes(other), otherBytes);
}

TEST_F(ItemStoreTest, AHandlerThatOpensAnotherTableDoesNotMisleadTheNextRead) {
  // The other table has a text under the same price entry. A read from the wrong table would
  // therefore succeed and give "cizí" instead of failing.
  const int other = doc.Table(1102).Text(kPriceIdent, QStringLiteral("cizí")).Write();
  const int position = doc.Table(kTestItemKind)
                           .Text(kItemNameIdent, QStringLiteral("1. Vlastní"))
                           .Text(kPriceIdent, QStringLiteral("vlastní"))
                           .Write();
  TDescriptorBuilder<TTestItemWindow> d;
  d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  // Stands between the two fields, so the name is read before the switch and the price after it.
  // The load has to go back to the item's own table before it reads the price.
  d.Handler([other](TTestItemWindow &) {
    int id = 0, next = 0;
    DM->IOEngine.OpenTable(other, id, next);
  });
  d.Text(kPriceIdent, &TTestItemWindow::edCena);
  const TItemDescriptor descriptor = d.Item({kTestItemKind});
  TTestItemWindow window(&descriptor);
  ASSERT_TRUE(LoadItemWindow(&window, position, false));
  EXPECT_EQ(window.edCena->text(), QStringLiteral("vlastní"));
}

TEST_F(ItemStoreTest, FurtherTablesAreWrittenAfterTheItemsTable) {
  TDescriptorBuilder<TTestItemWindow> d;
  d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  // Runs once the item's own table is written. A further table has to be opened or created, filled
  // and written here, in that order, since the engine has one current table at a time.
  d.AfterStore([](TTestItemWindow &w) {
    // The item's table is in the file when the sample is built.
    EXPECT_GT(w.Pozice, 0);
    OpenOrCreateItemTable(w, w.Vzorek, kMarketRealEstateSampleKind);
    // The failure comes after the sample's table is opened but before anything is written to it.
    if (w.FailStore)
      throw Exception(QStringLiteral("Vzorek nelze uložit !"));
    DM->IOEngine.WriteText(kPriceIdent, w.edCena->text());
    DM->IOEngine.WriteTable(w.Vzorek);
  });
  const TItemDescriptor descriptor = d.Item({kTestItemKind});
  TTestItemWindow window(&descriptor);
  window.Sekce = 5;
  window.edNazev->setText(QStringLiteral("1. Dům"));
  window.edCena->setText(QStringLiteral("100"));
  ASSERT_TRUE(StoreItemWindow(window, true));
  ASSERT_GT(window.Vzorek, 0);
  const int sample = window.Vzorek;
  EXPECT_EQ(Engine().ReadTableTag(sample), kMarketRealEstateSampleKind);
  TableBytes(sample);
  // The callback writes only the price, so the section 5 in the sample comes from
  // OpenOrCreateItemTable, which takes it from the window.
  EXPECT_EQ(Engine().ReadInteger(kItemSectionIdent, 0), 5);
  EXPECT_EQ(Engine().ReadText(kPriceIdent, {}), QStringLiteral("100"));

  // A sample that cannot be stored leaves its table as it was; the item's
  // table is whole either way.
  const QVector<int> tables = LiveTables();
  // Kept before the failing store; the sample still holds "100" here, while the window is about to
  // offer "200".
  const QByteArray sampleBytes = TableBytes(sample);
  window.edNazev->setText(QStringLiteral("1. Dům nový"));
  window.edCena->setText(QStringLiteral("200"));
  window.FailStore = true;
  EXPECT_EQ(RaisedMessage([&] { StoreItemWindow(window, true); }), QStringLiteral("Vzorek nelze uložit !"));
  EXPECT_EQ(LiveTables(), tables);
  EXPECT_EQ(TableBytes(sample), sampleBytes);
  TableBytes(window.Pozice);
  // The new name is in the file although the store ended by an exception: the item's table is
  // finished before AfterStore runs and is not taken back when the sample fails.
  EXPECT_EQ(Engine().ReadText(kItemNameIdent, {}), QStringLiteral("1. Dům nový"));
}

// ---------------------------------------------------------------- descriptors

TEST_F(ItemStoreTest, AnExplicitLoadOrderIsFollowed) {
  TDescriptorBuilder<TTestItemWindow> d;
  const TFieldRef name = d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  const TFieldRef price = d.Text(kPriceIdent, &TTestItemWindow::edCena);
  // Makes a handler that notes both texts at the moment it runs, so the lines in Calls show what
  // had been loaded by then.
  const auto note = [](const char *what) {
    return [what](TTestItemWindow &w) {
      w.Calls << QStringLiteral("%1: %2 / %3").arg(QLatin1String(what), w.edNazev->text(), w.edCena->text());
    };
  };
  // The entries are declared with the name first and loaded with the price first. Handlers take
  // their turn in the same list as the fields.
  d.LoadOrder({price, d.Handler(note("between")), name, d.Handler(note("after"))});
  const TItemDescriptor descriptor = d.Item({kTestItemKind});
  const int position =
      doc.Table(kTestItemKind).Text(kItemNameIdent, QStringLiteral("N")).Text(kPriceIdent, QStringLiteral("P")).Write();
  TTestItemWindow window(&descriptor);
  ASSERT_TRUE(LoadItemWindow(&window, position, false));
  // The name is still empty at "between", which leaves two spaces before the slash; only the price
  // has been read by then.
  EXPECT_EQ(window.Calls, (QStringList{QStringLiteral("between:  / P"), QStringLiteral("after: N / P")}));
}

TEST_F(ItemStoreTest, ALoadOrderMustNameEveryReadEntryOnce) {
  TDescriptorBuilder<TTestItemWindow> d;
  const TFieldRef name = d.Text(kItemNameIdent, &TTestItemWindow::edNazev);
  const TFieldRef price = d.Text(kPriceIdent, &TTestItemWindow::edCena);
  // An entry marked StoreOnly is written but not read, so it has no place in a load order.
  const TFieldRef written = d.Text(kK4Ident, &TTestItemWindow::edNazev, {}, {.StoreOnly = true});
  // The price is missing here, the next list names the name twice and the one after it holds the
  // entry that is only written. A gap would leave a control unfilled without a word, so the
  // builder refuses the list at once.
  EXPECT_THROW(d.LoadOrder({name}), std::logic_error);
  EXPECT_THROW(d.LoadOrder({name, price, name}), std::logic_error);
  EXPECT_THROW(d.LoadOrder({name, price, written}), std::logic_error);
  // The refused lists have left nothing behind: the same builder still takes a correct one, in an
  // order other than that of the declarations.
  EXPECT_NO_THROW(d.LoadOrder({price, name}));
  // An entry in column 1 cannot be required. This is refused when the entry is declared, before
  // any table is read.
  EXPECT_THROW(d.Text(kK5Ident, &TTestItemWindow::edNazev, {}, {.Col = 1, .Required = true}), std::logic_error);
}

TEST_F(ItemStoreTest, EveryPlainFormIsCovered) {
  // The round trip above covers only the forms that the test window uses. If one were dropped from
  // its descriptor, that test would still pass, and this one fails instead.
  std::set<TStoredForm> forms;
  for (const TFieldEntry &e : Descriptor.Entries())
    forms.insert(e.Form);
  // The list is kept by hand; a new plain form has to be added both here and to the test window.
  for (TStoredForm f : {TStoredForm::Text, TStoredForm::TextNumber, TStoredForm::TextIndex, TStoredForm::TextCode,
                        TStoredForm::TextIndexCodeValue, TStoredForm::Checked, TStoredForm::RadioPair,
                        TStoredForm::Radio, TStoredForm::StringField, TStoredForm::Custom})
    EXPECT_TRUE(forms.count(f)) << int(f);
}

TEST_F(ItemStoreTest, UserChangesAreTrackedButNotTheFill) {
  auto window = NewWindow();
  QList<QObject *> changed;
  TrackItemChanges(*window, [&changed](QObject *sender) { changed << sender; });
  // click() acts as a click by the user does, so the tracker must report the check box as the
  // sender.
  window->cbRadon->click();
  EXPECT_EQ(changed, QList<QObject *>{window->cbRadon});
  // Stands in for a fill: the same kind of click is made while the flag is set and must not be
  // reported.
  ItemWindowLoading = true;
  window->rbPlocha->click();
  ItemWindowLoading = false;
  EXPECT_EQ(changed.size(), 1);
  // The same with a real load, which sets the flag itself while it fills the controls.
  ASSERT_TRUE(LoadItemWindow(window.get(), NamedTable(QStringLiteral("A")), false));
  EXPECT_EQ(changed.size(), 1);
}

} // namespace
