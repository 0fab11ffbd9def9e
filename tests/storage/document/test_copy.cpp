/*
 * Checks the ways an item gets duplicated: inside a document, with a whole section, and through
 * clipboard bytes. The tables an item refers to must be copied along, and references among the
 * copies must name the copies, not the sources. CopyTest builds a document in an engine of its
 * own, makes its module the global DM and offers helpers that reopen a table by position to read
 * its references, section or bytes, which changes the engine's current table. The free functions
 * lay out clipboard data by hand, both as expected output and as damaged input for pasting.
 */
#include "decree/uIdPredpisu.h"
#include "storage/document/uKopirovani.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QtEndian>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Pos is what the copy functions and Open take, Id is what a reference list stores. A test that
// rewrites a table looks its position up again by Id.
struct TItem {
  int Pos;
  int Id;
};

// Little-endian by hand, so the expected bytes do not come from the code under test.
QByteArray Le32(std::int32_t v) {
  // Unsigned, so that shifting a negative value is well defined: -1 gives four FF bytes.
  const auto u = std::uint32_t(v);
  QByteArray b(4, '\0');
  for (int i = 0; i < 4; ++i)
    b[i] = char((u >> (8 * i)) & 0xFF);
  return b;
}

QByteArray Ints(std::initializer_list<std::int32_t> values) {
  QByteArray b;
  for (std::int32_t v : values)
    b += Le32(v);
  return b;
}

// One raw table entry: length, ident, column, row, type, data.
QByteArray Entry(int ident, int col, int row, int type, const QByteArray &data) {
  // The length covers the five leading integers as well: an entry with 4 data bytes is 24 long,
  // and a length of 20 means an entry without a value.
  return Ints({std::int32_t(20 + data.size()), ident, col, row, type}) + data;
}

QByteArray Record(int kind, int id, const QByteArray &content) {
  // The fifth integer, at offset 16 of the record, is the content length; the 20 header bytes are
  // not counted in it.
  return Ints({kind, id, 0, 0, std::int32_t(content.size())}) + content;
}

QByteArray Header(int type, int decree, int count, int version = 71200) {
  // Seven integers, 28 bytes. The leading 1 marks the format, and the number of records comes
  // last, at offset 24, where the tests read and patch it.
  return Ints({1, version, type, decree, 0, 0, count});
}

class CopyTest : public ::testing::Test {
protected:
  // The copy and paste calls are handed no engine, so the global DM has to point at this fixture's
  // module during the test; the earlier value is kept for TearDown.
  void SetUp() override {
    FPreviousDM = DM;
    DM = &FDM;
    NewDocument();
  }
  void TearDown() override {
    FDM.IOEngine.DestroyFile();
    DM = FPreviousDM;
  }

  // Replaces the working file by an empty document of its own.
  void NewDocument() {
    // Static, so the number runs on across tests and each document gets another name: copy1.va,
    // copy2.va and so on.
    static int counter = 0;
    // A document is still open when a test calls this in its middle to paste into a second one.
    if (FDM.IOEngine.Opened())
      FDM.IOEngine.DestroyFile();
    FBuilder = std::make_unique<TDocumentBuilder>(FDM.IOEngine, QStringLiteral("copy%1.va").arg(++counter));
  }

  TVAIOEngine &Engine() { return FDM.IOEngine; }

  // An item of Kind in Section; with Refs, a reference list with those values,
  // a text per line and Extra kept beside it.
  TItem Item(int kind, int section, const QString &name, const std::vector<int> &refs = {}, int extra = 7) {
    TTableBuilder t = FBuilder->Table(kind);
    t.Int(kItemSectionIdent, section)
        .Text(kItemNameIdent, name)
        .Double(4200, 12.5)
        .Text(4201, QStringLiteral("popis ") + name);
    // Row -1 is the head of the list: the number of rows, 1 and extra in columns 0 to 2. With refs
    // {5, -1} the head holds 2, 1 and 7, and rows 0 and 1 hold a text and a value each, both in
    // column 0. Without refs no list is written at all, not an empty one.
    if (!refs.empty()) {
      t.Int(kItemReferencesIdent, int(refs.size()), 0, -1)
          .Int(kItemReferencesIdent, 1, 1, -1)
          .Int(kItemReferencesIdent, extra, 2, -1);
      for (size_t i = 0; i < refs.size(); ++i)
        t.Text(kItemReferencesIdent, QStringLiteral("odkaz %1").arg(i), 0, int(i))
            .Int(kItemReferencesIdent, refs[i], 0, int(i));
    }
    const int pos = t.Write();
    return {pos, t.Id()};
  }

  // Adds References to the list of the item at Pos (for cycles).
  void SetRefs(int pos, const std::vector<int> &refs) {
    Open(pos);
    TStringList list;
    // extra is read before the rewrite and put back below, so changing the references does not
    // lose it.
    const int extra = ReadStringsFromTable(Engine(), kItemReferencesIdent, list);
    list.Clear();
    // Only the references given here remain in the list, each with an empty text.
    for (int r : refs)
      list.AddObject(QString(), r);
    WriteStringsToTable(Engine(), kItemReferencesIdent, list, extra);
    Engine().WriteTable(pos);
  }

  void Open(int pos) {
    int id = 0;
    int next = 0;
    Engine().OpenTable(pos, id, next);
  }
  std::vector<int> Refs(int pos) {
    Open(pos);
    TStringList list;
    ReadStringsFromTable(Engine(), kItemReferencesIdent, list);
    std::vector<int> r;
    for (int i = 0; i < list.Count(); ++i)
      r.push_back(list.Objects(i));
    return r;
  }
  int Extra(int pos) {
    Open(pos);
    TStringList list;
    return ReadStringsFromTable(Engine(), kItemReferencesIdent, list);
  }
  int SectionOf(int pos) {
    Open(pos);
    // The default -99 tells an item without a section entry from one in a real section.
    return Engine().ReadInteger(kItemSectionIdent, -99);
  }
  int IdOf(int pos) { return Engine().ReadTableID(pos); }
  int KindOf(int pos) { return Engine().ReadTableTag(pos); }
  // Copies the used bytes out of the engine's buffer, so a value taken before an operation can
  // still be compared after other tables have been opened.
  QByteArray Content(int pos) {
    Open(pos);
    return QByteArray(reinterpret_cast<const char *>(Engine().Table().data()), Engine().TableSize());
  }
  // Lists positions in the order of the engine's walk, which a negative position ends. The section
  // test relies on new tables coming last in it.
  std::vector<int> LiveTables() {
    std::vector<int> r;
    for (int p = Engine().FindFirstTable(); p >= 0; p = Engine().FindNextTable(p))
      r.push_back(p);
    return r;
  }
  QStringList Names(const TStringList &lines) {
    QStringList r;
    for (int i = 0; i < lines.Count(); ++i)
      r << lines.Strings(i);
    return r;
  }
  // The objects of the result lines are positions, so each id has to be looked up.
  std::vector<int> Ids(const TStringList &lines) {
    std::vector<int> r;
    for (int i = 0; i < lines.Count(); ++i)
      r.push_back(IdOf(lines.Objects(i)));
    return r;
  }

  TDocumentState Document;
  TScriptedUserInterface FUI;
  TDataModuleCore FDM{QStringLiteral("copy.va")};
  TDataModuleCore *FPreviousDM = nullptr;
  // Declared after FDM and so destroyed before the engine it was built on.
  std::unique_ptr<TDocumentBuilder> FBuilder;
};

// ---------------------------------------------------------------- CopyItemTables

TEST_F(CopyTest, CopyFormatNameTravelsUnderItsMimeType) {
  EXPECT_EQ(QString::fromLatin1(ValmiraItemMimeType), QStringLiteral("application/x-valmira-item"));
  EXPECT_EQ(ClipboardFormatMimeType(QString::fromLatin1(ValmiraItemFormatName)),
            QString::fromLatin1(ValmiraItemMimeType));
}

TEST_F(CopyTest, CopyOfUnlinkedItemDiffersOnlyInIdAndPosition) {
  const TItem house = Item(1003, 1, QStringLiteral("Rodinný dům"));
  TStringList lines;
  // The result list must be emptied by the call, so this line may not survive.
  lines.Add(QStringLiteral("stale"));
  CopyItemTables(house.Pos, 1, lines);

  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(lines.Strings(0), QStringLiteral("Rodinný dům"));
  const int copy = lines.Objects(0);
  EXPECT_NE(copy, house.Pos);
  EXPECT_NE(IdOf(copy), house.Id);
  EXPECT_EQ(KindOf(copy), 1003);
  // The target is the source's own section, so not even the section entry may differ; the id lies
  // outside the content.
  EXPECT_EQ(Content(copy), Content(house.Pos));
  EXPECT_EQ(LiveTables().size(), 2u);
}

TEST_F(CopyTest, CopyMarketItemLinksTheCopiedSamples) {
  const TItem s1 = Item(1081, 1, QStringLiteral("Vzorek 1"));
  const TItem s2 = Item(1081, 1, QStringLiteral("Vzorek 2"));
  const TItem market = Item(1080, 1, QStringLiteral("Porovnání"), {s1.Id, s2.Id}, 42);
  const QByteArray sourceBefore = Content(market.Pos);

  TStringList lines;
  CopyItemTables(market.Pos, 2, lines);

  ASSERT_EQ(Names(lines),
            (QStringList{QStringLiteral("Porovnání"), QStringLiteral("Vzorek 1"), QStringLiteral("Vzorek 2")}));
  const std::vector<int> ids = Ids(lines);
  // The result lines come in walk order, the requested item first and then its references by slot,
  // so ids[1] and ids[2] belong to the copied samples.
  EXPECT_EQ(Refs(lines.Objects(0)), (std::vector<int>{ids[1], ids[2]}));
  EXPECT_EQ(Extra(lines.Objects(0)), 42);
  for (int i = 0; i < lines.Count(); ++i)
    EXPECT_EQ(SectionOf(lines.Objects(i)), 2) << i;
  EXPECT_EQ(Content(market.Pos), sourceBefore);
  EXPECT_EQ(LiveTables().size(), 6u);
}

// Slots 0 and 2 of a house both name one building: one copy, named by both.
TEST_F(CopyTest, CopyItemReferencedTwiceIsCopiedOnce) {
  const TItem building = Item(1000, 1, QStringLiteral("Budova"));
  // Slots 1 and 3 hold -1 and -10, which name no table and have to pass through unchanged.
  const TItem house = Item(1003, 1, QStringLiteral("Dům"), {building.Id, -1, building.Id, -10});

  TStringList lines;
  CopyItemTables(house.Pos, 1, lines);

  ASSERT_EQ(Names(lines), (QStringList{QStringLiteral("Dům"), QStringLiteral("Budova")}));
  const int newBuilding = IdOf(lines.Objects(1));
  EXPECT_EQ(Refs(lines.Objects(0)), (std::vector<int>{newBuilding, -1, newBuilding, -10}));
  EXPECT_EQ(LiveTables().size(), 4u);
}

TEST_F(CopyTest, CopyReferenceCyclesEnd) {
  // A cannot name B before B has an id, so it gets a list with a placeholder that SetRefs
  // replaces. The copy must then remember what it has already taken, or A and B would lead to each
  // other without end.
  const TItem a = Item(1005, 1, QStringLiteral("A"), {-1});
  const TItem b = Item(1005, 1, QStringLiteral("B"), {a.Id});
  SetRefs(a.Pos, {b.Id});
  // SetRefs rewrote the table, so the position is fetched by id again instead of being taken from
  // a.
  const int aPos = Engine().FindTableByID(a.Id);
  const TItem self = Item(1005, 1, QStringLiteral("Sám"), {-1});
  SetRefs(self.Pos, {self.Id});
  const int selfPos = Engine().FindTableByID(self.Id);

  TStringList lines;
  CopyItemTables(aPos, 1, lines);
  ASSERT_EQ(Names(lines), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
  const std::vector<int> ids = Ids(lines);
  EXPECT_EQ(Refs(lines.Objects(0)), std::vector<int>{ids[1]});
  EXPECT_EQ(Refs(lines.Objects(1)), std::vector<int>{ids[0]});

  CopyItemTables(selfPos, 1, lines);
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(Refs(lines.Objects(0)), std::vector<int>{IdOf(lines.Objects(0))});

  QByteArray data;
  CopyItemToClipboard(aPos, data);
  ASSERT_GE(data.size(), 28);
  // Offset 24 is the record count: the clipboard walk ends at the cycle too and writes A and B
  // once each.
  EXPECT_EQ(data.mid(24, 4), Le32(2));
}

TEST_F(CopyTest, CopyKeepsReferencesThatLeaveTheSection) {
  const TItem other = Item(1000, 2, QStringLiteral("Jinde"));
  // An item of section 2, section 2 as a whole, and two values that name nothing. Within one
  // document all four keep their meaning, so the copy carries them over as they are.
  const std::vector<int> refs{other.Id, SectionIDToRef(2), -10, -1};
  const TItem item = Item(1012, 1, QStringLiteral("Položka"), refs);

  TStringList lines;
  CopyItemTables(item.Pos, 1, lines);

  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(Refs(lines.Objects(0)), refs);
  EXPECT_EQ(LiveTables().size(), 3u);
}

// Slot 1 of a house and every slot of kind 1008 are not references.
TEST_F(CopyTest, CopyDoesNotFollowUnusedSlots) {
  const TItem building = Item(1000, 1, QStringLiteral("Budova"));
  const TItem house = Item(1003, 1, QStringLiteral("Dům"), {-1, building.Id});
  const TItem plain = Item(1008, 1, QStringLiteral("Bez odkazů"), {building.Id});

  TStringList lines;
  CopyItemTables(house.Pos, 1, lines);
  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(Refs(lines.Objects(0)), (std::vector<int>{-1, building.Id}));

  CopyItemTables(plain.Pos, 1, lines);
  ASSERT_EQ(lines.Count(), 1);
  // Kind 1008 is copied byte for byte, list included, since none of its slots is relinked.
  EXPECT_EQ(Content(lines.Objects(0)), Content(plain.Pos));
}

// A reference to an id nobody has yet would name the copy itself once the
// copy takes that id; it must not be copied a second time.
TEST_F(CopyTest, CopyDoesNotFollowIdsOfItsOwnCopies) {
  // Ids go up by one per table: filler has n, item n + 1, and the copy will get n + 2, the very
  // value the reference holds. With n = 1 the reference is 3.
  const TItem filler = Item(1000, 1, QStringLiteral("Budova"));
  const TItem item = Item(1005, 1, QStringLiteral("Vedlejší"), {filler.Id + 2});

  TStringList lines;
  CopyItemTables(item.Pos, 1, lines);

  ASSERT_EQ(lines.Count(), 1);
  EXPECT_EQ(IdOf(lines.Objects(0)), filler.Id + 2);
  EXPECT_EQ(LiveTables().size(), 3u);
}

TEST_F(CopyTest, CopyAtNegativePositionCopiesNothing) {
  // A table exists, so the empty result comes from the position and not from an empty document.
  Item(1000, 1, QStringLiteral("Budova"));
  TStringList lines;
  lines.Add(QStringLiteral("stale"));
  CopyItemTables(-1, 1, lines);
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(LiveTables().size(), 1u);
}

// ---------------------------------------------------------------- CopySectionItems

TEST_F(CopyTest, CopySectionCopiesItemsAndSectionTextPartsAndRelinks) {
  // house names building in slots 0 and 2 and an item of section 2 in slot 3, and group names
  // house. Links inside the section must move to the copies, those leading out of it must stay.
  const TItem building = Item(1000, 1, QStringLiteral("Budova"));
  const TItem other = Item(1000, 2, QStringLiteral("Jinde"));
  const TItem house = Item(1003, 1, QStringLiteral("Dům"), {building.Id, -1, building.Id, other.Id});
  const TItem s1 = Item(1081, 1, QStringLiteral("Vzorek 1"));
  const TItem s2 = Item(1081, 1, QStringLiteral("Vzorek 2"));
  const TItem market = Item(1080, 1, QStringLiteral("Porovnání"), {s1.Id, s2.Id, SectionIDToRef(2)});
  const TItem group = Item(1102, 1, QStringLiteral("Skupina"), {house.Id, other.Id});
  // Of these eleven kinds, 1105, 1106, 1108, 1112 and 1113 are expected among the copies; the item
  // of kind 500 below is not copied either.
  for (int kind : {1100, 1101, 1105, 1106, 1107, 1108, 1109, 1110, 1111, 1112, 1113})
    Item(kind, 1, QStringLiteral("Text %1").arg(kind));
  Item(500, 1, QStringLiteral("Ne položka"));
  const size_t before = LiveTables().size();

  CopySectionItems(1, 3);

  std::vector<int> copies = LiveTables();
  // New tables follow the old ones in the walk, so dropping the first 19 leaves the copies.
  copies.erase(copies.begin(), copies.begin() + std::ptrdiff_t(before));
  std::vector<int> kinds;
  for (int p : copies) {
    kinds.push_back(KindOf(p));
    EXPECT_EQ(SectionOf(p), 3);
  }
  // Copies come in the order of their sources, which lets the lines below address them by index.
  EXPECT_EQ(kinds, (std::vector<int>{1000, 1003, 1081, 1081, 1080, 1102, 1105, 1106, 1108, 1112, 1113}));
  const int b = IdOf(copies[0]), h = IdOf(copies[1]), v1 = IdOf(copies[2]), v2 = IdOf(copies[3]);
  EXPECT_EQ(Refs(copies[1]), (std::vector<int>{b, -1, b, other.Id}));
  EXPECT_EQ(Refs(copies[4]), (std::vector<int>{v1, v2, SectionIDToRef(2)}));
  EXPECT_EQ(Refs(copies[5]), (std::vector<int>{h, other.Id}));
  // The sources keep their links: relinking may touch only the copies.
  EXPECT_EQ(Refs(house.Pos), (std::vector<int>{building.Id, -1, building.Id, other.Id}));
  EXPECT_EQ(Refs(market.Pos), (std::vector<int>{s1.Id, s2.Id, SectionIDToRef(2)}));
  EXPECT_EQ(Refs(group.Pos), (std::vector<int>{house.Id, other.Id}));
  EXPECT_TRUE(FUI.Shown.isEmpty());
  // The wait cursor goes on once for the whole section and is taken back at the end.
  EXPECT_EQ(FUI.Cursors(), (QList<TCursor>{crHourGlass, crDefault}));
}

// ---------------------------------------------------------------- clipboard

// A group with members X and Y, X referencing Z: records in walk order
// G, X, Z, Y, each the table's used bytes.
TEST_F(CopyTest, CopyToClipboardWritesTheFormatByteForByte) {
  // Z is written first but comes third in the output, so the walk order cannot be mistaken for the
  // order of the tables.
  const TItem z = Item(1000, 1, QStringLiteral("Z"));
  const TItem x = Item(1005, 1, QStringLiteral("X"), {z.Id});
  const TItem y = Item(1006, 1, QStringLiteral("Y"));
  const TItem g = Item(1102, 1, QStringLiteral("G"), {x.Id, y.Id});
  Document.DocumentType(dpUredni);
  Document.Decree(kDecree441of2013);

  QByteArray data;
  CopyItemToClipboard(g.Pos, data);

  // Records carry the ids of the source tables, and the contents keep their old references, which
  // is what lets a paste match one to the other.
  const QByteArray expected = Header(1, kDecree441of2013, 4) + Record(1102, g.Id, Content(g.Pos)) +
                              Record(1005, x.Id, Content(x.Pos)) + Record(1000, z.Id, Content(z.Pos)) +
                              Record(1006, y.Id, Content(y.Pos));
  EXPECT_EQ(data.toHex(), expected.toHex());
}

TEST_F(CopyTest, CopyToClipboardAtNegativePositionGivesNothingToPaste) {
  QByteArray data("x");
  CopyItemToClipboard(-1, data);
  EXPECT_TRUE(data.isEmpty());

  TStringList lines;
  int decree = -5;
  // Set beforehand, so the empty result proves that a paste with nothing to do clears the flags.
  TVarovaniVlozeniSet flags = vvJineNastaveni;
  EXPECT_NO_THROW(PasteItemFromClipboard(data, 1, lines, decree, flags));
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(flags, TVarovaniVlozeniSet());
  EXPECT_TRUE(LiveTables().empty());
}

TEST_F(CopyTest, PasteInSameDocumentRelinksEveryCopiedReference) {
  const TItem z = Item(1000, 1, QStringLiteral("Z"));
  const TItem x = Item(1005, 1, QStringLiteral("X"), {z.Id});
  const TItem y = Item(1006, 1, QStringLiteral("Y"));
  const TItem g = Item(1102, 1, QStringLiteral("G"), {x.Id, y.Id}, 9);
  QByteArray data;
  CopyItemToClipboard(g.Pos, data);
  // The header announces four records and reading stops after them, so bytes behind the last one
  // are not treated as damage.
  data += QByteArray("surplus bytes the count does not cover");

  TStringList lines;
  int decree = -5;
  TVarovaniVlozeniSet flags;
  PasteItemFromClipboard(data, 4, lines, decree, flags);

  ASSERT_EQ(Names(lines),
            (QStringList{QStringLiteral("G"), QStringLiteral("X"), QStringLiteral("Z"), QStringLiteral("Y")}));
  const std::vector<int> ids = Ids(lines);
  EXPECT_EQ(Refs(lines.Objects(0)), (std::vector<int>{ids[1], ids[3]}));
  EXPECT_EQ(Extra(lines.Objects(0)), 9);
  EXPECT_EQ(Refs(lines.Objects(1)), std::vector<int>{ids[2]});
  for (int i = 0; i < lines.Count(); ++i)
    EXPECT_EQ(SectionOf(lines.Objects(i)), 4) << i;
  EXPECT_EQ(flags, TVarovaniVlozeniSet());
  // decree returns the one the data was copied under, which here is still the current one.
  EXPECT_EQ(decree, CurrentSection().Vyhlaska);
}

// The clipboard outlives the document: paste into another one whose ids differ.
// References that were not on the clipboard must not keep ids that lead to
// unrelated items there.
TEST_F(CopyTest, PasteIntoSecondDocumentClearsUnresolvedReferences) {
  const TItem other = Item(1000, 2, QStringLiteral("Jinde"));
  const TItem building = Item(1000, 1, QStringLiteral("Budova"));
  const TItem house = Item(1003, 1, QStringLiteral("Dům"), {building.Id, -1, other.Id, SectionIDToRef(2), -10}, 3);
  Document.DocumentType(dpTrzni);
  Document.Decree(20140441);
  QByteArray copied;
  CopyItemToClipboard(house.Pos, copied);
  WriteClipboardBytes(QString::fromLatin1(ValmiraItemMimeType), copied);

  NewDocument();
  Document.DocumentType(dpUredni);
  std::vector<TItem> fillers;
  // Ids start again in the new document, so the six halls take the ids that the copied house still
  // refers to.
  for (int i = 0; i < 6; ++i)
    fillers.push_back(Item(1001, 1, QStringLiteral("Hala %1").arg(i)));
  ASSERT_EQ(Engine().FindTableByID(other.Id), fillers[size_t(other.Id - 1)].Pos); // an unrelated item
  QByteArray data;
  ReadClipboardBytes(QString::fromLatin1(ValmiraItemMimeType), data);
  ASSERT_EQ(data, copied);

  TStringList lines;
  int decree = 0;
  TVarovaniVlozeniSet flags;
  PasteItemFromClipboard(data, 2, lines, decree, flags);

  ASSERT_EQ(Names(lines), (QStringList{QStringLiteral("Dům"), QStringLiteral("Budova")}));
  const std::vector<int> ids = Ids(lines);
  EXPECT_GT(ids[0], fillers.back().Id);
  EXPECT_GT(ids[1], fillers.back().Id);
  // Slot by slot: the building came along and is relinked, -1 stays, the item and the section of
  // the old document become -1, and -10 stays since it names nothing. A copy within one document
  // keeps the section reference; here it could mean a different section.
  EXPECT_EQ(Refs(lines.Objects(0)), (std::vector<int>{ids[1], -1, -1, -1, -10}));
  EXPECT_EQ(Extra(lines.Objects(0)), 3);
  EXPECT_TRUE(flags.testFlag(vvNeprepojenyOdkaz));
  EXPECT_TRUE(flags.testFlag(vvJineNastaveni));
  EXPECT_EQ(decree, 20140441);
  EXPECT_EQ(SectionOf(lines.Objects(1)), 2);
  Open(lines.Objects(1));
  EXPECT_EQ(Engine().ReadText(4201, QString()), QStringLiteral("popis Budova"));
  EXPECT_DOUBLE_EQ(Engine().ReadDouble(4200, 0), 12.5);
}

TEST_F(CopyTest, PasteFlagsOtherMethodologyOrDecree) {
  struct TCase {
    int CopyType, CopyDecree, PasteType, PasteDecree;
    bool Flag;
  };
  // The second case differs in the decree alone and the third in the methodology alone, so either
  // must raise the flag by itself. Undefined settings on both sides count as equal.
  const TCase cases[] = {
      {dpUredni, kDecree441of2013, dpUredni, kDecree441of2013, false},
      {dpUredni, kDecree441of2013, dpUredni, 20140441, true},
      {dpUredni, kDecree441of2013, dpTrzni, kDecree441of2013, true},
      {dpNedefinovany, 0, dpNedefinovany, 0, false},
  };
  const TItem item = Item(1000, 1, QStringLiteral("Budova"));
  for (const TCase &c : cases) {
    Document.DocumentType(c.CopyType);
    Document.Decree(c.CopyDecree);
    QByteArray data;
    CopyItemToClipboard(item.Pos, data);
    Document.DocumentType(c.PasteType);
    Document.Decree(c.PasteDecree);
    TStringList lines;
    int decree = 0;
    TVarovaniVlozeniSet flags;
    PasteItemFromClipboard(data, 1, lines, decree, flags);
    EXPECT_EQ(lines.Count(), 1);
    EXPECT_EQ(flags.testFlag(vvJineNastaveni), c.Flag) << c.CopyType << " " << c.CopyDecree;
    EXPECT_FALSE(flags.testFlag(vvNeprepojenyOdkaz));
    EXPECT_EQ(decree, c.CopyDecree);
  }
}

TEST_F(CopyTest, PasteIgnoresForeignDataAndRefusesOtherVersions) {
  Item(1000, 1, QStringLiteral("Budova"));
  const QByteArray content = Entry(kItemSectionIdent, 0, 0, 0, Le32(1));
  struct TCase {
    const char *Name;
    QByteArray Data;
    bool Raises;
  };
  // Data without the mark 1 or a whole 28-byte header is passed over in silence, while the right
  // mark with another version is an error. The last case announces five records and holds none:
  // getting the version message shows that the version is judged before the records.
  const TCase cases[] = {
      {"three bytes", Le32(1).left(3), false},
      {"mark 2", Ints({2, 71200, 0, 0, 0, 0, 1}) + Record(1000, 5, content), false},
      {"header cut", Header(0, 0, 1).left(27), false},
      {"version 71100", Header(0, 0, 1, 71100) + Record(1000, 5, content), true},
      {"version 71100 cut after header", Header(0, 0, 5, 71100), true},
  };
  for (const TCase &c : cases) {
    // The generator is compared as well as the tables, so a table created and then discarded would
    // not go unnoticed.
    const int generator = Engine().Generator();
    TStringList lines;
    int decree = 0;
    TVarovaniVlozeniSet flags;
    if (c.Raises) {
      try {
        PasteItemFromClipboard(c.Data, 1, lines, decree, flags);
        ADD_FAILURE() << c.Name;
      } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nelze vložit položku zkopírovanou v jiné verzi Valmira 7 !")) << c.Name;
      }
    } else {
      EXPECT_NO_THROW(PasteItemFromClipboard(c.Data, 1, lines, decree, flags)) << c.Name;
    }
    EXPECT_EQ(lines.Count(), 0) << c.Name;
    EXPECT_EQ(Engine().Generator(), generator) << c.Name;
    EXPECT_EQ(LiveTables().size(), 1u) << c.Name;
  }
}

TEST_F(CopyTest, PasteRefusesDamagedDataBeforeCreatingAnything) {
  const TItem building = Item(1000, 1, QStringLiteral("Budova"));
  const TItem house = Item(1003, 1, QStringLiteral("Dům"), {building.Id});
  QByteArray valid;
  CopyItemToClipboard(house.Pos, valid);
  // Offsets in the valid data: the header takes 28 bytes, the length is the fifth integer of the
  // first record, and the second record begins at 28 + 20 + firstLength. A content of 100 bytes
  // would put it at 148.
  const int firstLength = qFromLittleEndian<std::int32_t>(valid.constData() + 28 + 16);
  const int secondHeader = 28 + 20 + firstLength;

  // Overwrites one integer in a copy of the valid data, so a case built with it has a single
  // fault.
  auto with = [&](int offset, std::int32_t value) {
    QByteArray d = valid;
    d.replace(offset, 4, Le32(value));
    return d;
  };
  const QByteArray section = Entry(kItemSectionIdent, 0, 0, 0, Le32(1));
  // A sound text entry: length 3, the three characters and a zero byte, which makes 8 data bytes
  // and 28 in all.
  const QByteArray name = Entry(kItemNameIdent, 0, 0, 2, Le32(3) + QByteArray("abc", 3) + QByteArray(1, '\0'));
  struct TCase {
    const char *Name;
    QByteArray Data;
  };
  // The faults lie at different levels: count, record, entry and the value inside an entry. The
  // first entry starts at 28 + 20, so a length of firstLength + 4 written there reaches four bytes
  // past the record, and 8 is less than the 20 bytes an entry needs. Damage in entries that a
  // paste does not read counts too.
  const TCase cases[] = {
      {"more records announced than present", with(24, 3)},
      {"count that cannot fit", with(24, 0x7FFFFFFF)},
      {"negative count", with(24, -1)},
      {"length past the end", with(28 + 16, valid.size())},
      {"negative length", with(28 + 16, -4)},
      {"cut inside the second content", valid.left(valid.size() - 3)},
      {"cut inside the second record header", valid.left(secondHeader + 10)},
      {"entry overruns the content", with(28 + 20, firstLength + 4)},
      {"entry shorter than its header", with(28 + 20, 8)},
      {"kind below the item kinds", Header(0, 0, 1) + Record(5, 1, section)},
      {"integer entry without its value", Header(0, 0, 1) + Record(1000, 1, Ints({20, kItemSectionIdent, 0, 0, 0}))},
      {"text longer than its entry",
       Header(0, 0, 1) + Record(1000, 1, section + Entry(kItemNameIdent, 0, 0, 2, Le32(9) + QByteArray("abcd", 4)))},
      {"negative text length",
       Header(0, 0, 1) + Record(1000, 1, section + Entry(kItemNameIdent, 0, 0, 2, Le32(-1) + QByteArray("abcd", 4)))},
      {"reference list longer than the table",
       Header(0, 0, 1) + Record(1000, 1, section + name + Entry(kItemReferencesIdent, 0, -1, 0, Le32(100000)))},
      {"overrun behind every entry a paste reads",
       Header(0, 0, 1) + Record(1000, 1,
                                section + name + Entry(kItemReferencesIdent, 0, -1, 0, Le32(0)) +
                                    Entry(kItemReferencesIdent, 2, -1, 0, Le32(0)) + Ints({400, 4200, 0, 0, 1}))},
      {"two entries of one key (a search may find either)",
       Header(0, 0, 1) + Record(1000, 1,
                                section + name + Entry(kItemReferencesIdent, 0, -1, 0, Le32(0)) +
                                    Entry(kItemReferencesIdent, 0, -1, 0, Le32(100000)))},
      {"zero-length entry (a search stops there, so a count before it is found or not by where it starts)",
       Header(0, 0, 1) +
           Record(1000, 1,
                  Entry(kItemReferencesIdent, 0, -1, 0, Le32(100000)) + section + Le32(0) + QByteArray(16, '\0'))},
      {"entry of a type no reader takes",
       Header(0, 0, 1) + Record(1000, 1, section + name + Entry(4200, 0, 0, 3, Le32(7)))},
      {"second record damaged, first fine",
       Header(0, 0, 2) + Record(1000, 1, section + name) + Record(1000, 2, Ints({20, kItemSectionIdent, 0, 0, 0}))},
  };
  for (const TCase &c : cases) {
    // A refusal must leave no table and no used id, even when only the second record is damaged,
    // so all records have to be checked before the first is created.
    const int generator = Engine().Generator();
    const size_t tables = LiveTables().size();
    TStringList lines;
    int decree = 0;
    TVarovaniVlozeniSet flags;
    try {
      PasteItemFromClipboard(c.Data, 1, lines, decree, flags);
      ADD_FAILURE() << c.Name;
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Data položky ve schránce jsou poškozena !")) << c.Name;
    }
    EXPECT_EQ(lines.Count(), 0) << c.Name;
    EXPECT_EQ(Engine().Generator(), generator) << c.Name;
    EXPECT_EQ(LiveTables().size(), tables) << c.Name;
  }

  // The unchanged data still pastes.
  TStringList lines;
  int decree = 0;
  TVarovaniVlozeniSet flags;
  PasteItemFromClipboard(valid, 1, lines, decree, flags);
  // House and building both arrive, which shows that the patched cases failed by their patches and
  // not by the data they start from.
  EXPECT_EQ(lines.Count(), 2);
}

} // namespace
