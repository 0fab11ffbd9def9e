// The group and title-deed record windows: what a new one proposes, the
// member lists with the trees of free items and members, the visibility of
// the recapitulation boxes, their item tables, the owners' dialog hook, and
// the keys and tool bar of the windows.

#include "storage/document/uProjekt.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/summary/SummaryWindowsTest.h"
#include "tests/support/RaisedMessage.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unPomuckyWidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

// Items are written as tables into the two-section document, windows are made through the
// registered factory, and the checks compare three places: the controls, the member array held in
// memory and the table read back. A window made with New is stored once before it is loaded, while
// Loaded reads a table that a test wrote itself. Items a tree should list have to be in the
// document before the window loads. Reads through dm.IOEngine go to the table opened last, so
// StoredList or OpenTable has to come before them. The position is asked from the window again
// after a store or a dialog, since a table that has grown can move.
class ContainersTest : public SummaryWindowsTest {};

// Expected for dpUredni and dpMajetekStatu, the shorter caption for dpTrzni and dpMakler. The
// shorter text is the beginning of the longer one, so only a comparison of the whole caption tells
// them apart.
const QString kWithRounding = QStringLiteral("V ocenění udádět samostatnou slovní rekapitulaci se zaokrouhlením");
const QString kWithoutRounding = QStringLiteral("V ocenění udádět samostatnou slovní rekapitulaci");

// ---------------------------------------------------------------- new windows

TEST_F(ContainersTest, NewWindowsProposeTheNextOrderNumber) {
  // With an empty number the proposed name must start with the word itself, without a leading
  // space: "Skupina", not " Skupina".
  const struct {
    const char *Number;
    const char *Group;
    const char *General;
  } cases[] = {{"3.", "3. Skupina", "3. Obecná položka"}, {"", "Skupina", "Obecná položka"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Number);
    Tree.Cislo = QString::fromUtf8(c.Number);
    // The list gains an entry with each window made, so it is emptied to let every round compare
    // just its own three.
    Tree.Korenove.clear();
    const auto group = Made<TSkupina>();
    EXPECT_EQ(group->edNazev->text(), QString::fromUtf8(c.Group));
    const auto general = Made<TObecne>();
    EXPECT_EQ(general->edNazev->text(), QString::fromUtf8(c.General));
    // A title-deed record stands at the top of the tree: the number alone, asked for as a root.
    const auto record = Made<TLV>();
    EXPECT_EQ(record->edPoradi->text(), QString::fromUtf8(c.Number));
    EXPECT_TRUE(record->edLVC->text().isEmpty());
    // One entry per window in the order they were made above: group, general item, record. Making
    // them in another order changes the expected list.
    EXPECT_EQ(Tree.Korenove, (QList<bool>{false, false, true}));
  }
}

TEST_F(ContainersTest, ANewGroupHasTheFullShareAndTheTreeRecapitulation) {
  const auto group = New<TSkupina>();
  EXPECT_EQ(group->edPodil->text(), QStringLiteral("1/1"));
  EXPECT_EQ(group->edPodil->Value, 1);
  EXPECT_TRUE(group->cbStrom->isChecked());
  EXPECT_TRUE(group->cbStromCelkovaCena->isChecked());
  // The window is not shown in this test, so isVisible() would be false for each control.
  // isVisibleTo() asks whether the box would appear if the window did.
  EXPECT_TRUE(group->cbStromCelkovaCena->isVisibleTo(group.get()));
  EXPECT_FALSE(group->cbRekapitulace->isChecked());
  EXPECT_EQ(group->PocetPolozek, 0);
  EXPECT_EQ(group->PopisPolozky->idObjektu, kGroupKind);
  EXPECT_EQ(group->laPocet->text(), QStringLiteral("0"));

  // Stored as a new item: no members, the share as text and number.
  const TStoredList members = StoredList(group->PoziceVSouboru());
  EXPECT_EQ(members.Count, 0);
  EXPECT_EQ(members.Columns, 1);
  // StoredList passes -99 as the default, so -1 is a number really stored in the header line and
  // not a sign of a missing value.
  EXPECT_EQ(members.Extra, -1);
  // StoredList has left the group's table open, and these reads depend on that. The share keeps
  // its text and its number under the same ident.
  EXPECT_EQ(dm.IOEngine.ReadText(kOwnershipShareIdent, QString()), QStringLiteral("1/1"));
  EXPECT_EQ(dm.IOEngine.ReadDouble(kOwnershipShareIdent, 0), 1);
  EXPECT_EQ(dm.IOEngine.TableTag(), kGroupKind);
}

// ---------------------------------------------------------------- member array

TEST_F(ContainersTest, MembersAreHeldOnceAndRemovedInPlace) {
  const auto group = Made<TSkupina>();
  // The second 5 and the second 7 are ignored, which leaves 5, 7, 9 in the order of first arrival.
  for (int id : {5, 7, 5, 9, 7})
    group->PridejPolozku(id);
  // Removing an id that is not held changes neither the count nor the order.
  group->OdeberPolozku(42);
  ASSERT_EQ(group->PocetPolozek, 3);
  // The array can be longer than the number of members, so only its first PocetPolozek entries are
  // compared.
  EXPECT_EQ(group->Polozky.mid(0, 3), (QVector<int>{5, 7, 9}));
  // The first member goes, so the ones behind it must move forward: 5, 7, 9 becomes 7, 9.
  group->OdeberPolozku(5);
  ASSERT_EQ(group->PocetPolozek, 2);
  EXPECT_EQ(group->Polozky.mid(0, 2), (QVector<int>{7, 9}));
}

TEST_F(ContainersTest, TheMemberArrayGrowsBeyond256AndEveryMemberIsStored) {
  const auto group = New<TSkupina>();
  // The ids 1000 to 1256 are 257 members, one more than 256, so the last one needs the larger
  // array.
  for (int id = 1000; id < 1257; ++id)
    group->PridejPolozku(id);
  EXPECT_EQ(group->PocetPolozek, 257);
  // The array has 512 entries for 257 members. Its size is room and not a count; code that walks
  // the members has to stop at PocetPolozek.
  EXPECT_EQ(group->Polozky.size(), 512);
  ASSERT_TRUE(StoreItemWindow(*group, true));

  const TStoredList members = StoredList(group->PoziceVSouboru());
  ASSERT_EQ(members.Count, 257);
  EXPECT_EQ(members.Numbers.first(), 1000);
  EXPECT_EQ(members.Numbers.last(), 1256);
  // No table has these ids, so there is no name to write. Each line still holds an empty text, not
  // the "(none)" StoredList uses as its default.
  EXPECT_EQ(members.Texts.count(QString()), 257);

  const auto again = Loaded<TSkupina>(group->PoziceVSouboru());
  ASSERT_EQ(again->PocetPolozek, 257);
  // Index 256 is the 257th member, 1000 + 256 = 1256, the first one beyond the 256 mark.
  EXPECT_EQ(again->Polozky[256], 1256);
  // Members whose tables do not exist are kept, not listed.
  EXPECT_EQ(again->tvCil->topLevelItemCount(), 0);
}

// ---------------------------------------------------------------- loading a table

TEST_F(ContainersTest, AGroupTableLoadsIntoItsControls) {
  // Written before the group because the group's list needs its table id. The other id in that
  // list, 4711, belongs to no table.
  const TItem house = Item(kFamilyHouseKind, QStringLiteral("2. Dům"));
  // The second case writes no share at all and so checks the default, the text 1/1 with the value
  // 1.
  const struct {
    bool WithShare;
    const char *ShareText;
    double Share;
  } cases[] = {{true, "1/2", 0.5}, {false, "1/1", 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.ShareText);
    TTableBuilder t = Table(kGroupKind, QStringLiteral("1. Skupina"))
                          .IntList(kItemReferencesIdent, {house.Id, 4711})
                          .Bool(kGroupUngroupedIdent, true)
                          .Bool(kSeparateRecapIdent, true)
                          .Bool(kGroupRecapTreeIdent, false)
                          .Bool(kGroupRecapTotalIdent, true);
    // Text and number are stored separately under one ident, and a table that carries a share
    // needs both.
    if (c.WithShare)
      t.Text(kOwnershipShareIdent, QStringLiteral("1/2")).Double(kOwnershipShareIdent, 0.5);
    const TItem stored = Write(t);
    const auto group = Loaded<TSkupina>(stored.Position);
    EXPECT_EQ(group->edNazev->text(), QStringLiteral("1. Skupina"));
    ASSERT_EQ(group->PocetPolozek, 2);
    // The whole array is compared here: straight after loading it has just the stored entries,
    // with no spare room behind them.
    EXPECT_EQ(group->Polozky, (QVector<int>{house.Id, 4711}));
    EXPECT_TRUE(group->cbRekapitulace->isChecked());
    EXPECT_TRUE(group->cbTiskZjisteneCeny->isChecked());
    EXPECT_FALSE(group->cbStrom->isChecked());
    // The box keeps its stored check mark even while it is hidden, so its state and its visibility
    // are tested apart.
    EXPECT_TRUE(group->cbStromCelkovaCena->isChecked());
    // The visibility runs after the reads: no group total without the tree.
    EXPECT_FALSE(group->cbStromCelkovaCena->isVisibleTo(group.get()));
    EXPECT_EQ(group->edPodil->text(), QString::fromUtf8(c.ShareText));
    // 0.5 and 1 have exact binary forms, so the doubles can be compared for equality.
    EXPECT_EQ(group->edPodil->Value, c.Share);
    // The member list runs last: the member whose table exists is listed.
    EXPECT_EQ(Texts(group->tvCil), QStringList{QStringLiteral("2. Dům")});
    EXPECT_EQ(group->laPocet->text(), QStringLiteral("1"));

    const auto copy = Loaded<TSkupina>(stored.Position, true);
    EXPECT_EQ(copy->edNazev->text(), QStringLiteral("1. Skupina - kopie"));
  }
}

TEST_F(ContainersTest, ATitleDeedRecordComposesItsNameAndCopiesItsNumber) {
  // The stored name is a decoy. The window must build the name from the order number and the
  // title-deed number, giving "2 LV č. 517" when it is stored.
  const TItem stored = Write(Table(kTitleDeedKind, QStringLiteral("jméno, které se nečte"))
                                 .Text(kOrderNumberIdent, QStringLiteral("2"))
                                 .Text(kTitleDeedNumberIdent, QStringLiteral("517"))
                                 .Bool(kSeparateRecapIdent, true));
  const auto record = Loaded<TLV>(stored.Position);
  EXPECT_EQ(record->edPoradi->text(), QStringLiteral("2"));
  EXPECT_EQ(record->edLVC->text(), QStringLiteral("517"));
  EXPECT_TRUE(record->cbTiskZjisteneCeny->isChecked());
  EXPECT_EQ(record->PocetPolozek, 0);
  ASSERT_TRUE(StoreItemWindow(*record, true));
  // The position is taken after the store, and the table is opened again so that the read sees
  // what was written.
  OpenTable(record->PoziceVSouboru());
  EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, QString()), QStringLiteral("2 LV č. 517"));

  const auto copy = Loaded<TLV>(stored.Position, true);
  EXPECT_EQ(copy->edPoradi->text(), QStringLiteral("2"));
  // A record has no name field of its own to mark, so the copy suffix goes to the title-deed
  // number and reaches the stored name through it.
  EXPECT_EQ(copy->edLVC->text(), QStringLiteral("517 - kopie"));
  ASSERT_TRUE(StoreItemWindow(*copy, true));
  OpenTable(copy->PoziceVSouboru());
  EXPECT_EQ(dm.IOEngine.ReadText(kItemNameIdent, QString()), QStringLiteral("2 LV č. 517 - kopie"));
  EXPECT_EQ(dm.IOEngine.ReadText(kTitleDeedNumberIdent, QString()), QStringLiteral("517 - kopie"));
}

// ---------------------------------------------------------------- the trees

TEST_F(ContainersTest, AGroupOffersOnlyTopLevelItemsThatMayJoinIt) {
  // The group under test. It must not be offered to itself either, and its id is needed by the two
  // items below that point to it.
  const TItem group = Container(kGroupKind, QStringLiteral("5. Skupina"), {});
  Item(kFamilyHouseKind, QStringLiteral("10. Dům"));
  Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  Container(kGroupKind, QStringLiteral("7. Jiná skupina"), {});
  Container(kGroupKind, QStringLiteral("6. Nadřazená skupina"), {group.Id}); // contains the group
  Referring(QStringLiteral("8. Odkazující dům"), group.Id);                  // refers to the group
  // An item that already belongs to a group is not free. The group holding it, number 11, is
  // offered in its place.
  const TItem member = Item(kFamilyHouseKind, QStringLiteral("9. Člen jiné skupiny"));
  Container(kGroupKind, QStringLiteral("11. Skupina se členem"), {member.Id});
  Container(kTitleDeedKind, QStringLiteral("1 LV č. 12"), {});
  // Items of these three kinds stand in the same section and belong to no container, yet a group
  // does not offer them.
  Item(1100, QStringLiteral("Úvod"));
  Item(1108, QStringLiteral("Pracovní poznámky"));
  Item(1081, QStringLiteral("Vzorek srovnávací stavby"));
  Item(kFamilyHouseKind, QStringLiteral("3. Dům v jiném oddílu"), kOtherSection);

  const auto window = Loaded<TSkupina>(group.Position);
  // The leading numbers sort by value: 2, 7, 10, 11. A plain comparison of characters would put 10
  // and 11 before 2.
  EXPECT_EQ(Texts(window->tvZdroj), (QStringList{QStringLiteral("2. Garáž"), QStringLiteral("7. Jiná skupina"),
                                                 QStringLiteral("10. Dům"), QStringLiteral("11. Skupina se členem")}));
}

TEST_F(ContainersTest, MembersReferencedByAnotherMemberOrGoneAreKeptButNotListed) {
  // The well has to exist first, because the house refers to it by id. That reference is what
  // keeps the well out of the member list.
  const TItem well = Item(kFamilyHouseKind, QStringLiteral("3. Studna"));
  const TItem house = Referring(QStringLiteral("1. Dům"), well.Id);
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  const TItem group = Container(kGroupKind, QStringLiteral("4. Skupina"), {house.Id, well.Id, 9999, garage.Id});

  const auto window = Loaded<TSkupina>(group.Position);
  EXPECT_EQ(Texts(window->tvCil), (QStringList{QStringLiteral("1. Dům"), QStringLiteral("2. Garáž")}));
  // The label counts the listed lines, 2, while PocetPolozek counts the ids held, 4: the well and
  // the id 9999 are held without being listed.
  EXPECT_EQ(window->laPocet->text(), QStringLiteral("2"));
  EXPECT_EQ(window->PocetPolozek, 4);
  ASSERT_TRUE(StoreItemWindow(*window, true));
  // Storing writes the member array and not the tree, so the unlisted ids survive in their old
  // places. Building the list from the tree would lose them.
  EXPECT_EQ(StoredList(group.Position).Numbers, (QList<int>{house.Id, well.Id, 9999, garage.Id}));
}

TEST_F(ContainersTest, MovingAnItemBetweenTheTreesChangesTheMembers) {
  const TItem garage = Item(kFamilyHouseKind, QStringLiteral("2. Garáž"));
  const TItem house = Item(kFamilyHouseKind, QStringLiteral("10. Dům"));
  Item(kFamilyHouseKind, QStringLiteral("1. Kůlna"));
  const TItem record = Container(kTitleDeedKind, QStringLiteral("1 LV č. 8"), {house.Id});
  const auto window = Loaded<TLV>(record.Position);
  // The house is already a member of the record, so it is missing from the free items.
  ASSERT_EQ(Texts(window->tvZdroj), (QStringList{QStringLiteral("1. Kůlna"), QStringLiteral("2. Garáž")}));

  Select(window->tvZdroj, QStringLiteral("2. Garáž"));
  window->btPridat->click();
  EXPECT_EQ(Texts(window->tvZdroj), QStringList{QStringLiteral("1. Kůlna")});
  // The garage joined last but is listed first: the tree is sorted by number and does not follow
  // the order of joining.
  EXPECT_EQ(Texts(window->tvCil), (QStringList{QStringLiteral("2. Garáž"), QStringLiteral("10. Dům")}));
  EXPECT_EQ(window->laPocet->text(), QStringLiteral("2"));

  Select(window->tvCil, QStringLiteral("10. Dům"));
  window->btOdebrat->click();
  // The removed house returns to the free items at its sorted place, without the window being
  // loaded again.
  EXPECT_EQ(Texts(window->tvZdroj), (QStringList{QStringLiteral("1. Kůlna"), QStringLiteral("10. Dům")}));
  EXPECT_EQ(Texts(window->tvCil), QStringList{QStringLiteral("2. Garáž")});
  EXPECT_EQ(window->laPocet->text(), QStringLiteral("1"));

  ASSERT_TRUE(StoreItemWindow(*window, true));
  EXPECT_EQ(StoredList(window->PoziceVSouboru()).Numbers, QList<int>{garage.Id});
}

TEST_F(ContainersTest, MovingWithoutASelectionIsRefused) {
  Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  // The record first: a group would be offered to it.
  const auto record = New<TLV>();
  const auto group = New<TSkupina>();
  const struct {
    // The base type lets one loop drive both windows. The messages differ between a group and a
    // record, and between adding and removing.
    TKontejner *Window;
    QPushButton *Button;
    const char *Message;
  } cases[] = {
      {group.get(), group->btPridat, "Není vybrána položka k zařazení do skupiny !"},
      {group.get(), group->btOdebrat, "Není vybrána položka k vyřazení ze skupiny !"},
      {record.get(), record->btPridat, "Není vybrána položka k zařazení na LV !"},
      {record.get(), record->btOdebrat, "Není vybrána položka k vyřazení z LV !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Message);
    // A node that is current but not selected counts as no selection.
    c.Window->tvZdroj->setCurrentItem(c.Window->tvZdroj->topLevelItem(0));
    c.Window->tvZdroj->clearSelection();
    // The message has to be announced before the click, as it is raised while the click is being
    // handled.
    TScriptedUserInterface::ExpectMessage(mtError, QString::fromUtf8(c.Message));
    c.Button->click();
    EXPECT_EQ(c.Window->PocetPolozek, 0);
    // The house is still the one free item and nothing has become a member, so a refused move
    // leaves both trees alone.
    EXPECT_EQ(c.Window->tvZdroj->topLevelItemCount(), 1);
    EXPECT_EQ(c.Window->tvCil->topLevelItemCount(), 0);
  }
}

// ---------------------------------------------------------------- visibility

TEST_F(ContainersTest, TheTwoRecapitulationsOfAGroupExcludeEachOther) {
  const auto group = New<TSkupina>();
  // click() sends the clicked signal as a user's click does, which setChecked() would not. The new
  // group starts with the tree recapitulation checked, so this click has to switch it off.
  group->cbRekapitulace->click();
  EXPECT_TRUE(group->cbRekapitulace->isChecked());
  EXPECT_FALSE(group->cbStrom->isChecked());
  EXPECT_FALSE(group->cbStromCelkovaCena->isVisibleTo(group.get()));

  group->cbStrom->click();
  EXPECT_TRUE(group->cbStrom->isChecked());
  EXPECT_FALSE(group->cbRekapitulace->isChecked());
  EXPECT_TRUE(group->cbStromCelkovaCena->isVisibleTo(group.get()));

  // Unchecking changes nothing else.
  group->cbStrom->click();
  EXPECT_FALSE(group->cbRekapitulace->isChecked());
  EXPECT_FALSE(group->cbStromCelkovaCena->isVisibleTo(group.get()));
}

TEST_F(ContainersTest, TheSeparateRecapitulationCaptionFollowsTheDocumentType) {
  const struct {
    int Type;
    const QString &Caption;
  } cases[] = {{dpUredni, kWithRounding},
               {dpMajetekStatu, kWithRounding},
               {dpTrzni, kWithoutRounding},
               {dpMakler, kWithoutRounding}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Type);
    // The type is changed in the section's data, and new windows are then made for each case to
    // pick it up.
    ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = c.Type; });
    EXPECT_EQ(Made<TSkupina>()->cbTiskZjisteneCeny->text(), c.Caption);
    EXPECT_EQ(Made<TLV>()->cbTiskZjisteneCeny->text(), c.Caption);
  }
}

TEST_F(ContainersTest, AGroupNestedInAContainerHasNoSeparateRecapitulation) {
  DocumentOpen = true;
  CreateProjectTable();
  const TItem top = Container(kGroupKind, QStringLiteral("1. Skupina"), {});
  const TItem inGroup = Container(kGroupKind, QStringLiteral("2. Vnořená skupina"), {});
  const TItem inRecord = Container(kGroupKind, QStringLiteral("3. Skupina na LV"), {});
  Container(kGroupKind, QStringLiteral("4. Nadřazená skupina"), {inGroup.Id});
  Container(kTitleDeedKind, QStringLiteral("1 LV č. 3"), {inRecord.Id});
  const struct {
    int Position;
    bool Separate;
  } cases[] = {{top.Position, true}, {inGroup.Position, false}, {inRecord.Position, false}};

  // Without the project window every group has the box.
  StromPolozek = nullptr;
  for (const auto &c : cases)
    EXPECT_FALSE(Loaded<TSkupina>(c.Position)->cbTiskZjisteneCeny->isHidden());

  // The tree says which groups it shows under another node.
  StromPolozek = &Tree;
  // The tree is told the nested groups by table position and not by id. Membership in the tables
  // stays as it was; only the tree's answer differs from the first loop.
  Tree.Vnorene = {inGroup.Position, inRecord.Position};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Position);
    const auto group = Loaded<TSkupina>(c.Position);
    // isHidden() looks at the box's own state, so the result does not depend on the window being
    // shown.
    EXPECT_EQ(!group->cbTiskZjisteneCeny->isHidden(), c.Separate);
  }
}

// ---------------------------------------------------------------- owners

TEST_F(ContainersTest, TheOwnersButtonNeedsTheDialogAndFollowsAMovedTable) {
  // The hook is a global, so its value is kept here and put back after the click.
  const auto dialog = ZobrazVlastnickePodily;
  EXPECT_TRUE(Made<TLV>()->Button1->isEnabled());
  // Whether the button is enabled is settled as the window is made, so a new window is needed
  // after each change of the hook.
  ZobrazVlastnickePodily = nullptr;
  EXPECT_FALSE(Made<TLV>()->Button1->isEnabled());

  // Static, so that the lambda can use it without a capture. It would outlive a single run of the
  // test, which is why it is cleared.
  static QList<int> calls;
  calls.clear();
  ZobrazVlastnickePodily = [](QWidget *, int Pozice, int Ident) {
    calls << Pozice << Ident;
    // The dialog stores the owners; the grown table moves to the end of the file.
    TVAIOEngine &e = DM->IOEngine;
    int id = 0, next = 0;
    e.OpenTable(Pozice, id, next);
    e.WriteText(Ident, QString(40000, QLatin1Char('x')), 0, 0);
    int position = Pozice;
    e.WriteTable(position);
  };
  const auto record = New<TLV>();
  // A table behind the record's leaves it no room to grow in place.
  Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  const int before = record->PoziceVSouboru();
  ASSERT_TRUE(record->Button1->isEnabled());
  // Typed but not stored before the dialog opens. The text must survive the move of the table and
  // be there after the store below.
  record->edLVC->setText(QStringLiteral("517"));
  record->Button1->click();
  ZobrazVlastnickePodily = dialog;

  EXPECT_EQ(calls, (QList<int>{before, kOwnershipShareIdent}));
  // The window has to take over the new position; with the old one its next store would go to the
  // wrong place.
  EXPECT_NE(record->PoziceVSouboru(), before);
  ASSERT_TRUE(StoreItemWindow(*record, true));
  OpenTable(record->PoziceVSouboru());
  EXPECT_EQ(dm.IOEngine.ReadText(kTitleDeedNumberIdent, QString()), QStringLiteral("517"));
  // Storing the record must leave alone the 40000 characters that the dialog wrote, though they
  // were not typed into this window.
  EXPECT_EQ(dm.IOEngine.ReadText(kOwnershipShareIdent, QString()).size(), 40000);
}

// ---------------------------------------------------------------- keys, focus, tool bar

TEST_F(ContainersTest, AnEmptyTitleDeedNumberTakesTheFocusFirst) {
  // The title-deed number is looked at before the order number: with both empty the focus goes to
  // edLVC, and edPoradi gets it only when edLVC is filled.
  const struct {
    const char *Order;
    const char *Number;
    const char *Focused;
  } cases[] = {{"", "", "edLVC"}, {"", "12", "edPoradi"}, {"3", "", "edLVC"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Focused);
    // Released from the smart pointer because the window is placed into an MDI child and goes away
    // through that child's close, not at the end of the scope.
    auto *record = Made<TLV>().release();
    record->edPoradi->setText(QString::fromUtf8(c.Order));
    record->edLVC->setText(QString::fromUtf8(c.Number));
    record->ZobrazV(Host.Area);
    QWidget *focused = Focused();
    EXPECT_EQ(focused ? focused->objectName() : QString(), QString::fromUtf8(c.Focused));
    record->parentWidget()->close();
  }
}

TEST_F(ContainersTest, TheTreesTakeTheKeysAndEscapeClosesTheWindow) {
  Item(kFamilyHouseKind, QStringLiteral("1. Dům"));
  auto *group = New<TSkupina>().release();
  group->ZobrazV(Host.Area);
  // A QPointer turns null when its object is destroyed, which is how the test sees the end of the
  // child below.
  QPointer<QMdiSubWindow> child = qobject_cast<QMdiSubWindow *>(group->parentWidget());
  Focus(group->tvZdroj);
  // The form gives up its key preview while a tree has the focus and takes it back in an edit
  // field. Escape must close the window from the tree all the same.
  EXPECT_FALSE(group->KeyPreview);
  Focus(group->edNazev);
  EXPECT_TRUE(group->KeyPreview);

  Focus(group->tvZdroj);
  Select(group->tvZdroj, QStringLiteral("1. Dům"));
  group->btPridat->click();
  // Read now, because the window no longer exists after Escape.
  const int position = group->PoziceVSouboru();
  Focus(group->tvCil);
  Key(Qt::Key_Escape);
  // Deferred deletion normally waits for the event loop, which is not running here, so the
  // deletions are delivered by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(child.isNull());
  // Closing stored the member.
  EXPECT_EQ(StoredList(position).Count, 1);
}

TEST_F(ContainersTest, ActivationShowsTheInformationAndCloseButtons) {
  // The tool bar structure holds plain pointers; this vector owns the actions and keeps them alive
  // to the end of the test.
  std::vector<std::unique_ptr<QAction>> owned;
  TToolbarActions toolbar;
  for (auto &b : toolbar.Buttons)
    b = owned.emplace_back(std::make_unique<QAction>()).get();
  for (auto &s : toolbar.Separators)
    s = owned.emplace_back(std::make_unique<QAction>()).get();
  toolbar.AlwaysAvailable = ToolFunctions({0, 1, 2, 8, 11});
  MainToolbar = &toolbar;
  auto *record = New<TLV>().release();
  record->ZobrazV(Host.Area);
  auto *group = New<TSkupina>().release();
  group->ZobrazV(Host.Area);
  // Showing the windows may already have changed the buttons. With all of them hidden, whatever is
  // visible later comes from activating the record.
  for (QAction *b : toolbar.Buttons)
    b->setVisible(false);
  Host.Area->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(record->parentWidget()));
  // The global pointed to a local structure and must not keep its address after the test returns.
  MainToolbar = nullptr;
  for (int i = 0; i < kToolButtonCount; ++i) {
    const int f = kToolButtons[i].Function;
    // Functions 0, 1, 2, 8 and 11 are the always available ones set above; 4 and 12 are what the
    // active window adds. Every other button has to stay hidden.
    EXPECT_EQ(toolbar.Buttons[i]->isVisible(), f == 0 || f == 1 || f == 2 || f == 8 || f == 11 || f == 4 || f == 12)
        << kToolButtons[i].Name;
  }
}

} // namespace
