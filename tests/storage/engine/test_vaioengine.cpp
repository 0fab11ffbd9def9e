/*
 * Tests the table engine, the code page conversion behind its texts, and the data module that owns
 * four engines. An engine holds one current table in a memory buffer: CreateTable or OpenTable
 * makes a table current, the Read and Write calls work on typed entries in the buffer, and
 * WriteTable stores it in a slot of the working file, changing the caller's position if the table
 * has to move. Some tests pin the exact bytes and offsets. The randomized ones compare the engine
 * with a fresh reader of the same file, or a key-indexed engine with a plainly searching one.
 */
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unVAIOEngine.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Opens the file through a handle of its own, mostly while the engine still has it open, so the
// tests see only what the engine has really handed to the file. A failed open is recorded but does
// not stop the test; the result is then empty.
QByteArray FileBytes(const QString &name) {
  QFile f(name);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

// Does no bounds check: offset + 4 must lie within the bytes.
std::int32_t At32(const QByteArray &bytes, qsizetype offset) {
  return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

// Reads from the current table in memory, not from the file. Offsets count from the first entry,
// so an entry's ident is at its start plus 4.
std::int32_t TableAt32(const TVAIOEngine &e, int offset) {
  return qFromLittleEndian<std::int32_t>(e.Table().data() + offset);
}

QByteArray Le32(std::int32_t v) {
  QByteArray b(4, '\0');
  qToLittleEndian<std::int32_t>(v, b.data());
  return b;
}

// Builds the expected bytes of one entry: five 32-bit little-endian fields (size, ident, column,
// row, type) and then the data. The size counts its own 20-byte header, so an integer entry has
// size 24 and a double entry 28. String data must come with its length prefix and padding already
// in place, as nothing is added here.
QByteArray Entry(int ident, int col, int row, int type, const QByteArray &data) {
  return Le32(20 + int(data.size())) + Le32(ident) + Le32(col) + Le32(row) + Le32(type) + data;
}

// Gives every test a fresh working file that is created and open before the body runs and is
// removed afterwards. A test may close or even destroy the file itself, so DestroyFile has to cope
// with a file that is already closed or gone.
class EngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    engine.SetTempFileName(TestPath(QStringLiteral("engine.va")));
    engine.CreateFile();
  }
  void TearDown() override { engine.DestroyFile(); }

  // A new empty current table, written nowhere yet.
  int NewTable(int tag = 1000) {
    int position = 0;
    int id = 0;
    // Both position and id are outputs. The id is dropped here because engine.TableID() still
    // gives it. The position is where the slot will go, which is 20 in a new file, right behind
    // the file header.
    engine.CreateTable(position, id, tag);
    return position;
  }

  // Built before the engine and destroyed after it, so it is there to take messages for as long as
  // the engine lives.
  TScriptedUserInterface ui;
  TVAIOEngine engine;
};

TEST_F(EngineTest, NewFileIsAFileHeaderOnly) {
  const QByteArray bytes = FileBytes(engine.TempFileName());
  ASSERT_EQ(bytes.size(), 20);
  // The file header has the shape of a 16-byte table header followed by the generator, 20 bytes in
  // all. Its first field is 4, the size of the generator that follows.
  EXPECT_EQ(bytes, Le32(4) + Le32(0) + Le32(0) + Le32(0) + Le32(0));
  EXPECT_TRUE(engine.Opened());
  // An open file without tables answers -1, unlike a closed one, which raises.
  EXPECT_EQ(engine.FindFirstTable(), -1);
  EXPECT_EQ(engine.FindTableByID(-3), -1);
}

TEST_F(EngineTest, EntriesHaveTheirByteLayout) {
  NewTable();
  engine.WriteInteger(4097, -7, 2, -1);
  engine.WriteDouble(4098, 1.25, 0, 3);
  // The length prefix and the text are padded with zeros to a multiple of 8. Here 4 + 5 = 9 bytes
  // become 16, hence 7 zeros, and with the 20-byte entry header the entry takes 36. An empty
  // string still takes 4 + 4 bytes of data, while "wxyz" fills its 8 exactly and needs no padding.
  engine.WriteString(4099, QByteArray("abcde"), 1, 0);
  engine.WriteString(4100, QByteArray());
  engine.WriteString(4101, QByteArray("wxyz"));

  QByteArray dbl(8, '\0');
  qToLittleEndian<double>(1.25, dbl.data());
  const QByteArray expected = Entry(4097, 2, -1, 0, Le32(-7)) + Entry(4098, 0, 3, 1, dbl) +
                              Entry(4099, 1, 0, 2, Le32(5) + QByteArray("abcde") + QByteArray(7, '\0')) +
                              Entry(4100, 0, 0, 2, Le32(0) + QByteArray(4, '\0')) +
                              Entry(4101, 0, 0, 2, Le32(4) + QByteArray("wxyz"));
  ASSERT_EQ(engine.TableSize(), expected.size());
  EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(engine.Table().data()), engine.TableSize()), expected);
  // 24, 28, 36, 28, 28 bytes
  EXPECT_EQ(expected.size(), 24 + 28 + 36 + 28 + 28);
}

TEST_F(EngineTest, StringEntrySizes) {
  struct Case {
    int length;
    int entrySize;
  } cases[] = {{0, 28}, {1, 28}, {4, 28}, {5, 36}, {12, 36}, {13, 44}, {1000, 1028}};
  for (const Case &c : cases) {
    engine.ClearTable();
    engine.WriteString(1, QByteArray(c.length, 'x'));
    EXPECT_EQ(engine.TableSize(), c.entrySize) << c.length;
    EXPECT_EQ(engine.ReadString(1, "?"), QByteArray(c.length, 'x'));
  }
}

TEST_F(EngineTest, TypesArePartOfTheKey) {
  NewTable();
  engine.WriteString(10, QByteArray("text"), 3, 4);
  engine.WriteDouble(10, 2.5, 3, 4);
  EXPECT_EQ(engine.ReadString(10, "", 3, 4), QByteArray("text"));
  EXPECT_EQ(engine.ReadDouble(10, 0, 3, 4), 2.5);
  // The same ident, column and row exist twice, as a string and as a double, yet an integer read
  // finds neither and returns its default. Nothing is converted between types.
  EXPECT_EQ(engine.ReadInteger(10, 77, 3, 4), 77);
  EXPECT_FALSE(engine.IdentExists(10, itInteger));
  engine.WriteInteger(11, 5);
  EXPECT_TRUE(engine.IdentExists(11, itInteger));
  EXPECT_FALSE(engine.IdentExists(11, itString));
}

TEST_F(EngineTest, ReadsWithoutDefaultRaiseNotFound) {
  NewTable();
  engine.WriteInteger(1, 9);
  EXPECT_EQ(engine.ReadInteger(1), 9);
  EXPECT_EQ(engine.ReadInteger(2, 7), 7);
  // The unary plus turns each captureless lambda into a plain function pointer, which gives the
  // list a single element type. The calls pass no default, so a missing key has to raise instead
  // of returning a value.
  for (auto read : {+[](TVAIOEngine &e) { e.ReadInteger(2); }, +[](TVAIOEngine &e) { e.ReadDouble(2); },
                    +[](TVAIOEngine &e) { e.ReadString(2); }, +[](TVAIOEngine &e) { e.ReadBoolean(2); }}) {
    try {
      read(engine);
      FAIL() << "no exception";
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
    }
  }
}

TEST_F(EngineTest, BooleansAreIntegers) {
  NewTable();
  engine.WriteBoolean(1, true);
  engine.WriteBoolean(2, false);
  engine.WriteInteger(3, -5);
  EXPECT_EQ(engine.ReadInteger(1, 0), 1);
  EXPECT_EQ(engine.ReadInteger(2, 9), 0);
  // Anything but zero reads as true, so -5 does too, although WriteBoolean itself stores only 0 or
  // 1.
  EXPECT_TRUE(engine.ReadBoolean(3, false));
  EXPECT_FALSE(engine.ReadBoolean(2, true));
  EXPECT_TRUE(engine.ReadBoolean(4, true));
}

TEST_F(EngineTest, RewritingWithAnotherLengthMovesTheFollowingEntries) {
  NewTable();
  for (int i = 0; i < 50; ++i) {
    engine.WriteInteger(i, i * 3, 0, i);
    engine.WriteString(1000 + i, QByteArray::number(i));
  }
  const int before = engine.TableSize();
  engine.WriteString(1000 + 10, QByteArray(100, 'L'));
  // The two-digit text took 28 bytes. The new one needs 20 + 4 + 100 = 124, and 104 is already a
  // multiple of 8, so the table grows by 96 and every entry behind it shifts by that much.
  EXPECT_EQ(engine.TableSize(), before - 28 + 20 + 104);
  engine.WriteString(1000 + 20, QByteArray());
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(engine.ReadInteger(i, -1, 0, i), i * 3);
    const QByteArray expected = i == 10 ? QByteArray(100, 'L') : i == 20 ? QByteArray() : QByteArray::number(i);
    EXPECT_EQ(engine.ReadString(1000 + i, "?"), expected);
  }
  // First-write order is kept: the entry rewritten stays where it was.
  EXPECT_EQ(TableAt32(engine, 4), 0);
  EXPECT_EQ(TableAt32(engine, 24 + 4), 1000);
}

// A search begins at the remembered start, runs to the end of the table and then goes on from its
// beginning. The start is observable state: it decides how soon the next lookup hits, and it must
// always be the beginning of an entry because the walk steps by entry sizes.
TEST_F(EngineTest, SearchStartFollowsTheLastMatch) {
  NewTable();
  engine.WriteInteger(1, 1);  // at 0
  engine.WriteInteger(2, 2);  // at 24
  engine.WriteString(3, "a"); // at 48
  engine.WriteDouble(3, 1.0); // at 76
  engine.SetLastIdentPos(0);
  engine.ReadInteger(2, 0);
  EXPECT_EQ(engine.LastIdentPos(), 24);
  // A key whose ident, column and row match moves the start even when the type differs.
  engine.ReadInteger(3, 0);
  // Both entries with ident 3 match in ident, column and row but not in type. The walk passes the
  // string at 48 and then the double at 76, and the later one stays as the start.
  EXPECT_EQ(engine.LastIdentPos(), 76);
  engine.ReadDouble(3, 0);
  EXPECT_EQ(engine.LastIdentPos(), 76);
  // The second pass finds entries before the start.
  EXPECT_EQ(engine.ReadInteger(1, 0), 1);
  EXPECT_EQ(engine.LastIdentPos(), 0);
  // Unknown keys leave it.
  engine.ReadInteger(99, 0);
  EXPECT_EQ(engine.LastIdentPos(), 0);
}

TEST_F(EngineTest, ZeroSizeEntryEndsTheSearchAndNewEntriesGoBeforeIt) {
  NewTable();
  // A raw table: one entry, then a zero-size entry and bytes that are never reached.
  const QByteArray raw = Entry(1, 0, 0, 0, Le32(5)) + QByteArray(4, '\0') + Entry(2, 0, 0, 0, Le32(6));
  engine.SetTableSize(int(raw.size()));
  std::memcpy(engine.Table().data(), raw.constData(), size_t(raw.size()));
  engine.SetLastIdentPos(0);
  EXPECT_EQ(engine.ReadInteger(1, 0), 5);
  EXPECT_EQ(engine.ReadInteger(2, -1), -1);
  engine.WriteInteger(3, 7);
  // The new 24-byte entry goes in at offset 24, in front of the end marker, and everything from
  // the marker on moves up, so 52 bytes become 76. Appended at the very end, it would lie behind
  // the marker, where no search gets.
  EXPECT_EQ(engine.TableSize(), raw.size() + 24);
  EXPECT_EQ(TableAt32(engine, 24 + 4), 3);
  EXPECT_EQ(TableAt32(engine, 48), 0);
  EXPECT_EQ(engine.ReadInteger(3, 0), 7);
}

TEST_F(EngineTest, BufferGrowsInSteps) {
  NewTable();
  EXPECT_EQ(engine.Table().size(), 16384u);
  // 16384 / 24 entries leave the buffer just full enough to grow once.
  for (int i = 0; i < 683; ++i)
    engine.WriteInteger(i, i);
  // 682 entries take 16368 bytes and still fit; the 683rd brings the total to 16392 and forces the
  // second step of 16384.
  EXPECT_EQ(engine.TableSize(), 683 * 24);
  EXPECT_EQ(engine.Table().size(), 32768u);
  engine.ClearTable();
  EXPECT_EQ(engine.TableSize(), 0);
  // ClearTable gives the buffer up entirely, so the next write has to allocate its first step
  // again.
  EXPECT_EQ(engine.Table().size(), 0u);
  engine.WriteInteger(1, 1);
  EXPECT_EQ(engine.Table().size(), 16384u);
}

TEST_F(EngineTest, TablesAreWrittenInPlaceWhileTheyFit) {
  int position = NewTable(1001);
  EXPECT_EQ(position, 20);
  engine.WriteInteger(1, 11);
  engine.WriteTable(position);
  EXPECT_EQ(position, 20);

  QByteArray bytes = FileBytes(engine.TempFileName());
  // The slot takes its whole 16384 bytes in the file although only 24 are used. That spare room is
  // what lets the second WriteTable below stay at the same position.
  ASSERT_EQ(bytes.size(), 20 + 16 + 16384);
  EXPECT_EQ(At32(bytes, 16), 1); // generator
  EXPECT_EQ(At32(bytes, 20), 16384);
  EXPECT_EQ(At32(bytes, 24), 1);
  // The used size, kept apart from the capacity at offset 20. Only this field grows when a table
  // is rewritten in place.
  EXPECT_EQ(At32(bytes, 28), 24);
  EXPECT_EQ(At32(bytes, 32), 1001);
  EXPECT_EQ(bytes.mid(36, 24), Entry(1, 0, 0, 0, Le32(11)));

  engine.WriteInteger(2, 22);
  engine.WriteTable(position);
  EXPECT_EQ(position, 20);
  bytes = FileBytes(engine.TempFileName());
  EXPECT_EQ(bytes.size(), 20 + 16 + 16384);
  EXPECT_EQ(At32(bytes, 28), 48);
}

TEST_F(EngineTest, ATableThatOutgrowsItsSlotMovesToTheEnd) {
  int first = NewTable(1001);
  engine.WriteInteger(1, 1);
  engine.WriteTable(first);
  int second = NewTable(1002);
  engine.WriteInteger(2, 2);
  engine.WriteTable(second);
  EXPECT_EQ(second, 20 + 16 + 16384);

  int id = 0;
  int next = 0;
  engine.OpenTable(first, id, next);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(next, second);
  // The string entry takes 20 + 20008 bytes, so together with the integer the table needs 20052
  // and no longer fits 16384. The new slot gets twice the old room, 32768.
  engine.WriteString(5, QByteArray(20000, 'x'));
  int moved = first;
  engine.WriteTable(moved);
  EXPECT_EQ(moved, second + 16 + 16384);

  // The old slot reads as deleted and keeps its capacity and tag.
  const QByteArray bytes = FileBytes(engine.TempFileName());
  // A deleted slot needs its capacity intact, since walks use it to step to the next slot. The id
  // of -1 is what marks it as deleted, and its used size drops to 0.
  EXPECT_EQ(At32(bytes, first), 16384);
  EXPECT_EQ(At32(bytes, first + 4), -1);
  EXPECT_EQ(At32(bytes, first + 8), 0);
  EXPECT_EQ(At32(bytes, first + 12), 1001);
  EXPECT_EQ(At32(bytes, moved), 32768);
  EXPECT_EQ(bytes.size(), moved + 16 + 32768);

  EXPECT_EQ(engine.FindTableByID(1), moved);
  EXPECT_EQ(engine.FindTableByTag(1001), moved);
  EXPECT_EQ(engine.FindFirstTable(), second);
  EXPECT_EQ(engine.FindNextTable(second), moved);
  EXPECT_EQ(engine.FindNextTable(moved), -1);
  engine.OpenTable(moved, id, next);
  EXPECT_EQ(engine.ReadString(5, ""), QByteArray(20000, 'x'));
  EXPECT_EQ(engine.ReadInteger(1, 0), 1);
}

// A disk that fills up while a grown table is written to its new slot.
class TFileSizeLimit {
public:
  // Lowers only the soft limit, so the destructor can raise it again without privileges. SIGXFSZ
  // must be ignored as well: its default action ends the process, whereas an ignored signal lets
  // the write fail with an error the engine can report. Both settings hold for the whole process,
  // so an object should live no longer than the one write it is meant to break.
  explicit TFileSizeLimit(rlim_t Bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    limit.rlim_cur = Bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

TEST_F(EngineTest, AGrownTableThatCannotBeWrittenStaysWhereItWas) {
  int first = NewTable(1001);
  engine.WriteInteger(1, 1);
  engine.WriteTable(first);
  const qint64 size = QFileInfo(engine.TempFileName()).size();

  int id = 0;
  int next = 0;
  engine.OpenTable(first, id, next);
  engine.WriteString(5, QByteArray(20000, 'x'));
  int moved = first;
  {
    // A hundred bytes past the present end are enough for the 16-byte slot header and a little
    // data, so the write breaks off midway. The old slot must still be live at that point, so it
    // may be marked deleted only once the new copy is complete.
    const TFileSizeLimit full(rlim_t(size + 100));
    EXPECT_ANY_THROW(engine.WriteTable(moved));
  }
  EXPECT_EQ(engine.FindTableByID(1), first);
  engine.OpenTable(first, id, next);
  EXPECT_EQ(id, 1);
  EXPECT_EQ(engine.ReadInteger(1, 0), 1);
}

TEST_F(EngineTest, DeletedTablesAreSkippedAndTheirIdsNeverReused) {
  int a = NewTable(1000);
  engine.WriteTable(a);
  int b = NewTable(1000);
  engine.WriteTable(b);
  engine.DeleteTable(a);
  // Deleting a leaves no current table id, even though b was the last table written.
  EXPECT_EQ(engine.TableID(), -1);
  EXPECT_EQ(engine.ReadTableID(a), -1);
  EXPECT_EQ(engine.ReadTableTag(a), 1000);
  EXPECT_EQ(engine.FindTableByTag(1000), b);
  EXPECT_EQ(engine.FindFirstTable(), b);
  EXPECT_EQ(engine.FindTableByID(1), -1);
  int c = NewTable(1000);
  // Ids 1 and 2 have been handed out, and deleting table 1 does not give its number back.
  EXPECT_EQ(engine.TableID(), 3);
  engine.WriteTable(c);
  // A new table goes last, whatever room a deleted slot has.
  EXPECT_EQ(c, b + 16 + 16384);
}

// A table that outgrows its slot takes a deleted slot with room only behind
// its old one (of two copies that a stopped run leaves, the recovery keeps
// the later), the smallest that fits; else it takes twice its room at the end.
TEST_F(EngineTest, AMovingTableTakesAFreedSlotBehindItsOldOne) {
  // Creates and writes a table with one string of the given length, and returns its position.
  // Slots come in steps of 16384: 3 * 16384 characters plus 28 bytes of overhead need four steps,
  // 16384 characters need two, and 100 need one.
  const auto table = [&](int bytes) {
    int position = NewTable();
    engine.WriteString(1, QByteArray(bytes, 'a'));
    engine.WriteTable(position);
    return position;
  };
  const int before = table(3 * 16384);
  const int grows = table(100);
  const int small = table(16384);
  const int fits = table(3 * 16384);
  const int last = table(100);
  for (const int p : {before, small, fits})
    engine.DeleteTable(p);
  int id = 0;
  int next = 0;
  engine.OpenTable(grows, id, next);
  // The table now needs 124 + 32796 = 32920 bytes, 152 more than the two steps of the slot called
  // small. The slot called before has the room but lies in front of the old one, which leaves fits
  // as the only choice.
  engine.WriteString(2, QByteArray(2 * 16384, 'b'));
  int moved = grows;
  engine.WriteTable(moved);
  EXPECT_EQ(moved, fits);
  EXPECT_EQ(engine.ReadTableID(grows), -1);
  engine.OpenTable(moved, id, next);
  EXPECT_EQ(engine.ReadString(2, ""), QByteArray(2 * 16384, 'b'));

  // Nothing behind it with room: the end of the file, with twice the room.
  const qint64 end = QFileInfo(engine.TempFileName()).size();
  // The total becomes 32920 + 49180 = 82100 bytes, more than the 65536 of the present slot. The
  // one slot behind it is live, so the table goes to the end with 2 * 65536 bytes of room.
  engine.WriteString(3, QByteArray(3 * 16384, 'c'));
  engine.WriteTable(moved);
  EXPECT_EQ(moved, end);
  EXPECT_EQ(engine.ReadTableID(fits), -1);
  EXPECT_EQ(QFileInfo(engine.TempFileName()).size(), end + 16 + 2 * 4 * 16384);
  engine.OpenTable(moved, id, next);
  EXPECT_EQ(engine.ReadString(3, ""), QByteArray(3 * 16384, 'c'));
  EXPECT_EQ(engine.ReadString(1, ""), QByteArray(100, 'a'));
  EXPECT_EQ(engine.FindNextTable(last), moved);
}

// Two tables written again and again as they grow, a kilobyte at a time,
// keep the working file within a few times the bytes they hold.
TEST_F(EngineTest, GrowingTablesKeepTheFileWithinAFewTimesTheirData) {
  int positions[2] = {NewTable(1000), 0};
  // Written before the second table is created, so that the two get slots one behind the other.
  engine.WriteTable(positions[0]);
  positions[1] = NewTable(1001);
  engine.WriteTable(positions[1]);
  const QByteArray piece(1000, 'g');
  constexpr int kRows = 700;
  for (int row = 0; row < kRows; ++row)
    for (int &position : positions) {
      int id = 0;
      int next = 0;
      engine.OpenTable(position, id, next);
      engine.WriteString(1, piece, 0, row);
      engine.WriteTable(position);
    }
  qint64 live = 0;
  for (const int position : positions) {
    int id = 0;
    int next = 0;
    engine.OpenTable(position, id, next);
    live += engine.TableSize();
    EXPECT_EQ(engine.ReadString(1, "", 0, 0), piece);
    EXPECT_EQ(engine.ReadString(1, "", 0, kRows - 1), piece);
  }
  // Each row takes 1028 bytes, so a table ends at 719600 and the two together at 1439200, which
  // allows a file of about 5.8 million bytes. If every move added only one step of 16384 and
  // reused nothing, the abandoned slots alone would come to more than 30 million. Doubling the
  // room and reusing freed slots keep the file below the bound.
  EXPECT_LE(QFileInfo(engine.TempFileName()).size(), 4 * live);
}

TEST_F(EngineTest, HeaderFieldsAreRewrittenInPlace) {
  int a = NewTable(1000);
  engine.WriteInteger(1, 1);
  engine.WriteTable(a);
  engine.WriteTableID(a, 40);
  engine.WriteTableTag(a, 1120);
  EXPECT_EQ(engine.ReadTableID(a), 40);
  EXPECT_EQ(engine.ReadTableTag(a), 1120);
  // The current table in memory keeps its own id and tag.
  EXPECT_EQ(engine.TableID(), 1);
  EXPECT_EQ(engine.TableTag(), 1000);
  EXPECT_EQ(engine.FindTableByID(40), a);
}

TEST_F(EngineTest, GeneratorIsWrittenToTheFileHeaderAtOnce) {
  NewTable();
  NewTable();
  TFileHeader header;
  engine.ReadFileHeader(header);
  // Neither table was written, yet both ids already count in the file. A run that stops here
  // cannot hand out the same ids again.
  EXPECT_EQ(header.Generator, 2);
  engine.SetGenerator(41);
  engine.ReadFileHeader(header);
  EXPECT_EQ(header.Generator, 41);
  EXPECT_EQ(header.TableHeader.RecordSize, 4);
}

TEST_F(EngineTest, OpenFileContinuesAfterTheHighestId) {
  struct Case {
    int headerGenerator;
    std::vector<int> liveIds;
    int nextId;
  } cases[] = {{5, {9}, 10}, {5, {}, 6}, {12, {3, 4}, 13}, {0, {2, 7, 4}, 8}};
  for (const Case &c : cases) {
    engine.CreateFile();
    for (int id : c.liveIds) {
      int position = NewTable(1000);
      engine.WriteInteger(1, id);
      engine.WriteTable(position);
      // Overwrites the id in the slot header after the table is written, which leaves the
      // generator alone and so produces ids that are above it.
      engine.WriteTableID(position, id);
    }
    TFileHeader header;
    engine.ReadFileHeader(header);
    header.Generator = c.headerGenerator;
    engine.WriteFileHeader(header);
    engine.CloseFile();
    engine.OpenFile();
    int position = 0;
    int id = 0;
    engine.CreateTable(position, id, 1000);
    EXPECT_EQ(id, c.nextId) << c.headerGenerator;
  }
}

TEST_F(EngineTest, OpenFileLeavesTheLastLiveTableCurrent) {
  TDocumentBuilder builder(engine, QStringLiteral("engine.va"));
  builder.Table(1).Int(1, 100).Write();
  builder.Table(1000).Int(1, 200).Write();
  const int deleted = builder.Table(1001).Int(1, 300).Write();
  engine.DeleteTable(deleted);
  engine.CloseFile();
  engine.OpenFile();
  // The table with tag 1001 is last in the file but deleted, so the one before it becomes current.
  EXPECT_EQ(engine.TableTag(), 1000);
  EXPECT_EQ(engine.ReadInteger(1, 0), 200);
}

TEST_F(EngineTest, RawTableBytesCanBeCopiedBetweenEngines) {
  TDocumentBuilder(engine, QStringLiteral("engine.va"))
      .Table(1000)
      .Text(4097, QStringLiteral("Rodinný dům č.p. 12"))
      .Double(4100, 1234567.89, 0, 2)
      .Write();
  TVAIOEngine other;
  // The size has to be set first, because that gives the buffer its room; the copy then writes
  // straight into it. This engine has no file at all, as reading and writing entries needs only
  // the buffer.
  other.SetTableSize(engine.TableSize());
  std::memcpy(other.Table().data(), engine.Table().data(), size_t(engine.TableSize()));
  other.SetLastIdentPos(0);
  EXPECT_EQ(other.ReadText(4097, QString()), QStringLiteral("Rodinný dům č.p. 12"));
  EXPECT_EQ(other.ReadDouble(4100, 0, 0, 2), 1234567.89);
}

TEST_F(EngineTest, TextsAreStoredInCodePage1250) {
  NewTable();
  const QString text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy – „ano“ €");
  engine.WriteText(1, text);
  const QByteArray stored = engine.ReadString(1, "");
  // Each character of this text takes one byte, accents, quotes and the euro sign included.
  EXPECT_EQ(stored.size(), text.size());
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), 0x50);
  EXPECT_EQ(static_cast<unsigned char>(stored[1]), 0xF8); // ř
  EXPECT_EQ(engine.ReadText(1, QString()), text);
  EXPECT_EQ(engine.ReadText(2, QStringLiteral("x")), QStringLiteral("x"));
}

// What the engine says about its slots while it works must match what a
// fresh reader of the same file sees.
TEST_F(EngineTest, SlotWalksAgreeWithAFreshReaderAfterManyChanges) {
  // Positions stay listed after their tables are deleted, so later steps also hit dead slots and
  // have to check the id before they write. The fixed seed makes every run take the same steps.
  std::vector<int> positions;
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 300; ++step) {
    const unsigned what = positions.empty() ? 0 : next(4);
    if (what == 0) {
      int position = NewTable(1000 + int(next(5)));
      engine.WriteInteger(1, step);
      engine.WriteTable(position);
      positions.push_back(position);
    } else if (what == 1) {
      // Grow a table so that it may move.
      const size_t i = next(unsigned(positions.size()));
      int id = 0;
      int following = 0;
      engine.OpenTable(positions[i], id, following);
      if (id < 0)
        continue;
      // Up to 29999 characters against a first slot of 16384 bytes, so some of these writes stay
      // in place and others move the table, and WriteTable then updates the listed position.
      engine.WriteString(2, QByteArray(int(next(30000)), 'g'));
      engine.WriteTable(positions[i]);
    } else if (what == 2) {
      engine.DeleteTable(positions[next(unsigned(positions.size()))]);
    } else {
      const int position = positions[next(unsigned(positions.size()))];
      if (engine.ReadTableID(position) >= 0)
        engine.WriteTableTag(position, 1100 + int(next(3)));
    }
  }
  auto walk = [](TVAIOEngine &e) {
    std::vector<std::tuple<int, int, int>> slots;
    for (int pos = e.FindFirstTable(); pos != -1; pos = e.FindNextTable(pos))
      slots.emplace_back(pos, e.ReadTableID(pos), e.ReadTableTag(pos));
    return slots;
  };
  const auto live = walk(engine);
  ASSERT_FALSE(live.empty());
  for (const auto &[pos, id, tag] : live)
    EXPECT_EQ(engine.FindTableByID(id), pos);
  // The reader opens the file while the engine still has it open. Only what has reached the file
  // can show up in its walk, not what the engine merely remembers.
  TVAIOEngine reader;
  reader.SetTempFileName(engine.TempFileName());
  reader.OpenFile();
  EXPECT_EQ(walk(reader), live);
  reader.CloseFile();
}

// Every table is opened again after each change, so that whatever the engine
// keeps of tables it read must follow the file: a rewrite in place, a table
// that moves or shrinks, a deleted one, a new id, a reopened or reloaded
// file. An opened table's spare room is empty whatever the table before it
// left in the buffer, and a table is found by its id as a fresh reader finds it.
TEST_F(EngineTest, TablesOpenedAgainReadWhatTheFileHoldsAfterEveryChange) {
  const QString document = TestPath(QStringLiteral("engine.vad"));
  std::vector<int> positions;
  unsigned seed = 4711;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto open = [](TVAIOEngine &e, int position) {
    int id = 0;
    int following = 0;
    e.OpenTable(position, id, following);
    // Const access matters here: the non-const Table() makes the engine drop the keys it knows,
    // and the check would then disturb the very state it looks at.
    const TTable &table = std::as_const(e).Table();
    const bool spareEmpty = std::all_of(table.begin() + e.TableSize(), table.end(), [](auto b) { return b == 0; });
    return std::tuple(id, QByteArray(reinterpret_cast<const char *>(table.data()), e.TableSize()), spareEmpty,
                      e.FindTableByID(id));
  };
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE(step);
    const unsigned what = positions.size() < 3 ? 0 : next(9);
    if (what == 0) {
      int position = NewTable(1000);
      engine.WriteInteger(1, step);
      engine.WriteTable(position);
      positions.push_back(position);
    } else if (what <= 2) {
      // Rewritten in place, or grown past its slot.
      int position = positions[next(unsigned(positions.size()))];
      if (std::get<0>(open(engine, position)) < 0)
        continue;
      engine.WriteInteger(1, step);
      if (what == 2)
        engine.WriteString(2, QByteArray(int(next(20000)), 'g'));
      engine.WriteTable(position);
      // The old position stays in the list as well. If the table moved, its former slot is
      // compared too and has to read the same as it does for the fresh reader; if it did not, the
      // duplicate does no harm.
      positions.push_back(position);
    } else if (what == 3) {
      engine.DeleteTable(positions[next(unsigned(positions.size()))]);
    } else if (what == 4) {
      const int position = positions[next(unsigned(positions.size()))];
      // The new id is above the generator and goes only into the file, so an id the engine
      // remembers for this position is out of date from here on.
      if (engine.ReadTableID(position) >= 0)
        engine.WriteTableID(position, engine.Generator() + 1 + step);
    } else if (what == 5) {
      engine.CloseFile();
      engine.OpenFile();
    } else if (what == 6) {
      // The document of an earlier state comes back over the working file.
      if (!QFile::exists(document))
        engine.SaveFile(document);
      engine.LoadFile(document);
      // Without its deleted slots the file has other positions.
      positions.clear();
      for (int position = engine.FindFirstTable(); position != -1; position = engine.FindNextTable(position))
        positions.push_back(position);
    } else if (what == 7) {
      engine.SaveFile(document);
    } else {
      // Bytes changed in the buffer past the used ones, and not written.
      if (std::get<0>(open(engine, positions[next(unsigned(positions.size()))])) < 0)
        continue;
      TTable &table = engine.Table();
      std::fill(table.begin() + engine.TableSize(), table.end(), 0xA5);
    }
    TVAIOEngine reader;
    reader.SetTempFileName(engine.TempFileName());
    reader.OpenFile();
    for (int position : positions)
      ASSERT_EQ(open(engine, position), open(reader, position)) << "table at " << position;
    reader.CloseFile();
  }
}

// A slot with much more room than its table uses (a table that once held a
// large text) keeps its room: the table grows in place until it outgrows it.
TEST_F(EngineTest, ATableGrowsInPlaceUpToTheRoomOfItsSlot) {
  int position = NewTable(1000);
  // 81920 characters need 81948 bytes, just over five steps of 16384, so the slot gets six.
  // Clearing the table and writing it again leaves 24 used bytes in that slot, and the slot does
  // not shrink.
  engine.WriteString(1, QByteArray(5 * 16384, 'p'));
  engine.WriteTable(position);
  engine.ClearTable();
  engine.WriteInteger(2, 2);
  engine.WriteTable(position);
  const int slotRoom = 6 * 16384;
  ASSERT_EQ(FileBytes(engine.TempFileName()).size(), 20 + 16 + slotRoom);

  int id = 0;
  int next = 0;
  engine.OpenTable(position, id, next);
  EXPECT_EQ(engine.ReadInteger(2, 0), 2);
  int i = 3;
  // 98304 bytes hold exactly 4096 integer entries. The loop stops one short of that, at 98280
  // bytes, and the 124-byte string after it makes 98404, which forces the move to the end of the
  // file.
  while (engine.TableSize() + 24 < slotRoom) {
    engine.WriteInteger(i++, 7);
    // WriteTable may change its argument, so it gets a copy and position keeps the original value
    // for the comparison.
    int p = position;
    engine.WriteTable(p);
    ASSERT_EQ(p, position) << engine.TableSize();
  }
  engine.WriteString(i, QByteArray(100, 'x'));
  int p = position;
  engine.WriteTable(p);
  EXPECT_EQ(p, 20 + 16 + slotRoom);
  engine.OpenTable(p, id, next);
  EXPECT_EQ(engine.ReadInteger(3, 0), 7);
  EXPECT_EQ(engine.ReadInteger(i - 1, 0), 7);
}

// The room a slot declares is not read into memory: a file that declares a
// slot of almost 2 GB (sparse on disk) opens and its table is used in place.
TEST_F(EngineTest, AHugeDeclaredSlotCostsNoMemory) {
  engine.CloseFile();
  // 0x70000000 is 1879048192, so the end of the slot still fits a signed 32-bit position.
  const qint32 room = 0x70000000;
  QFile f(engine.TempFileName());
  ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
  const QByteArray entry = Entry(7, 0, 0, 0, Le32(42));
  f.write(Le32(4) + Le32(0) + Le32(0) + Le32(0) + Le32(1));
  f.write(Le32(room) + Le32(1) + Le32(int(entry.size())) + Le32(1000) + entry);
  // Resizing makes the file as long as the slot claims without writing the data, which the file
  // system can leave as a hole.
  ASSERT_TRUE(f.resize(20 + 16 + qint64(room)));
  f.close();

  engine.OpenFile();
  EXPECT_EQ(engine.TableID(), 1);
  EXPECT_LE(engine.Table().size(), 16384u);
  EXPECT_EQ(engine.ReadInteger(7, 0), 42);
  engine.WriteInteger(8, 43);
  int position = 20;
  engine.WriteTable(position);
  EXPECT_EQ(position, 20);
  EXPECT_EQ(QFileInfo(engine.TempFileName()).size(), 20 + 16 + qint64(room));
}

// Large tables know their keys and small ones learn them, so that a missing
// key costs no scan; the answers, the search start and the bytes must be
// those of the plain search.
TEST(EngineKeys, KnownKeysGiveTheSameAnswersAsThePlainSearch) {
  TVAIOEngine indexed;
  TVAIOEngine filtered;
  TVAIOEngine plain;
  indexed.SetKeyIndexMinSize(0);
  filtered.SetKeyIndexMinSize(std::numeric_limits<int>::max());
  plain.SetKeyIndexMinSize(std::numeric_limits<int>::max());
  plain.SetKeyFilterUsed(false);
  TVAIOEngine *const all[] = {&indexed, &filtered, &plain};
  unsigned seed = 777;
  auto next = [&seed](unsigned n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  // Compares all the state a caller could notice: table size, search start and the used bytes. The
  // search start belongs here because a key answered from the index must still move it exactly as
  // a scan would.
  auto same = [&](const char *what, int step) {
    for (TVAIOEngine *e : {&indexed, &filtered}) {
      const char *which = e == &indexed ? "indexed" : "filtered";
      ASSERT_EQ(e->TableSize(), plain.TableSize()) << which << " " << what << " " << step;
      ASSERT_EQ(e->LastIdentPos(), plain.LastIdentPos()) << which << " " << what << " " << step;
      // Read through const access: the non-const one makes the engine forget its keys.
      const TTable &a = std::as_const(*e).Table();
      const TTable &b = std::as_const(plain).Table();
      ASSERT_TRUE(std::equal(a.begin(), a.begin() + plain.TableSize(), b.begin())) << which << " " << what << " "
                                                                                   << step;
    }
  };
  // Only entry starts are sensible search starts and insertion points.
  auto entryStartBefore = [&plain](int limit) {
    int pos = 0;
    while (pos < plain.TableSize()) {
      const int size = qFromLittleEndian<std::int32_t>(std::as_const(plain).Table().data() + pos);
      if (size <= 0 || pos + size > limit)
        break;
      pos += size;
    }
    return pos;
  };
  for (int step = 0; step < 20000; ++step) {
    // Few idents, so that small tables are searched for keys they lack as
    // often as for keys they hold.
    const int ident = int(next(40));
    const int col = int(next(3)) - 1;
    const int row = int(next(30)) - 1;
    switch (next(12)) {
    case 0:
    case 1:
      for (TVAIOEngine *e : all)
        e->WriteInteger(ident, step, col, row);
      same("int", step);
      break;
    case 2:
      for (TVAIOEngine *e : all)
        e->WriteDouble(ident, step * 0.5, col, row);
      same("double", step);
      break;
    case 3: {
      // Every random value is drawn once, before the loop over the engines, so that all three get
      // identical input.
      const QByteArray s(int(next(40)), char('a' + next(26)));
      for (TVAIOEngine *e : all)
        e->WriteString(ident, s, col, row);
      same("string", step);
      break;
    }
    case 4:
    case 5: {
      const std::int32_t expected = plain.ReadInteger(ident, -1, col, row);
      ASSERT_EQ(indexed.ReadInteger(ident, -1, col, row), expected);
      ASSERT_EQ(filtered.ReadInteger(ident, -1, col, row), expected);
      same("read int", step);
      break;
    }
    case 6: {
      const double expected = plain.ReadDouble(ident, -1, col, row);
      ASSERT_EQ(indexed.ReadDouble(ident, -1, col, row), expected);
      ASSERT_EQ(filtered.ReadDouble(ident, -1, col, row), expected);
      same("read double", step);
      break;
    }
    case 7: {
      const QByteArray expected = plain.ReadString(ident, "?", col, row);
      ASSERT_EQ(indexed.ReadString(ident, "?", col, row), expected);
      ASSERT_EQ(filtered.ReadString(ident, "?", col, row), expected);
      same("read string", step);
      break;
    }
    case 8: {
      const int pos = entryStartBefore(int(next(unsigned(plain.TableSize()) + 1)));
      for (TVAIOEngine *e : all)
        e->SetLastIdentPos(pos);
      break;
    }
    case 9: {
      const TIdentType type = TIdentType(next(3));
      const bool expected = plain.IdentExists(ident, type);
      ASSERT_EQ(indexed.IdentExists(ident, type), expected);
      ASSERT_EQ(filtered.IdentExists(ident, type), expected);
      same("exists", step);
      break;
    }
    case 10:
      if (next(50) == 0)
        for (TVAIOEngine *e : all)
          e->ClearTable();
      break;
    case 11:
      if (next(200) == 0) {
        // Raw bytes with an end marker in the middle, as a pasted table may have.
        QByteArray raw(reinterpret_cast<const char *>(std::as_const(plain).Table().data()), plain.TableSize());
        // The marker goes between two entries, leaving both halves whole, but searches no longer
        // reach the second half. Keys that were known from there must now count as missing.
        raw.insert(entryStartBefore(int(raw.size()) / 2), QByteArray(4, '\0'));
        for (TVAIOEngine *e : all) {
          e->SetTableSize(int(raw.size()));
          std::memcpy(e->Table().data(), raw.constData(), size_t(raw.size()));
          // The old start may no longer be the beginning of an entry in the new bytes, so it has
          // to be reset.
          e->SetLastIdentPos(0);
        }
      }
      break;
    }
  }
}

// A table changed through its bytes after a miss must not keep the keys it
// was known to lack.
TEST(EngineKeys, KeyWrittenThroughTheBytesIsFoundAfterAMiss) {
  TVAIOEngine engine;
  engine.WriteInteger(1, 10);
  // The miss lets the engine note that key 2 is absent. The non-const Table() call below must
  // discard that note, or the last read would return its default without looking.
  ASSERT_EQ(engine.ReadInteger(2, -1), -1);
  // The entry's ident, in place.
  qToLittleEndian<std::int32_t>(2, engine.Table().data() + 4);
  EXPECT_EQ(engine.ReadInteger(2, -1), 10);
}

TEST(EngineEntries, OnlyIntegerDoubleAndStringEntriesAreSound) {
  const QByteArray eight(8, '\0');
  struct TCase {
    const char *Name;
    QByteArray Bytes;
    bool Sound;
  };
  const TCase cases[] = {
      {"no entries", {}, true},
      {"one ident in each type",
       Entry(1, 0, 0, itInteger, Le32(5)) + Entry(1, 0, 0, itDouble, eight) + Entry(1, 0, 0, itString, Le32(2) + "ab"),
       true},
      {"type 3", Entry(1, 0, 0, 3, Le32(5)), false},
      {"type -1", Entry(1, 0, 0, -1, eight), false},
      {"type 2^31-1 behind good entries", Entry(1, 0, 0, itInteger, Le32(5)) + Entry(2, 0, 0, 0x7FFFFFFF, eight),
       false},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(
        TVAIOEngine::EntriesAreSound(reinterpret_cast<const std::uint8_t *>(c.Bytes.constData()), int(c.Bytes.size())),
        c.Sound)
        << c.Name;
  }
}

TEST(CodePage, EveryByteRoundTrips) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i)
    all[i] = char(i);
  // Holds also for byte values to which the code page assigns no character: they must map to
  // something that converts back to the same byte, or raw data would change on its way through a
  // text.
  EXPECT_EQ(ToCp1250(FromCp1250(all)), all);
  EXPECT_EQ(ToCp1250(QStringLiteral("a\u4e2db")), QByteArray("a?b"));
  // Latin letters the code page lacks, beside ones it has.
  EXPECT_EQ(ToCp1250(QStringLiteral("\u00e0\u0100\u00e1\u017f\u00a1\u017e\u2013")), QByteArray("??\xe1??\x9e\x96"));
  EXPECT_EQ(FromCp1250(QByteArray("\x8a\x9e\xa0")), QStringLiteral("Šž\u00a0"));
}

TEST_F(EngineTest, LowDiskSpaceIsOnlyWarnedAboutAfterAnAppend) {
  ui.ExpectMessage(mtWarning, QStringLiteral(" je nedostatek volného prostoru."));
  // With the limit at the largest possible value, any amount of free space counts as too little.
  engine.SetDiskLimit(std::numeric_limits<qint64>::max());
  int position = NewTable();
  engine.WriteInteger(1, 1);
  engine.WriteTable(position);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Caption, QStringLiteral("Varování"));
  EXPECT_EQ(ui.Shown[0].Type, mtWarning);
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbOK}));
  EXPECT_TRUE(ui.Shown[0].Text.startsWith(QStringLiteral("\rNa jednotce ")));
  EXPECT_TRUE(ui.Shown[0].Text.endsWith(
      QStringLiteral(" je nedostatek volného prostoru. Pokud jej co nejdříve neuvolníte, může dojít ke ztrátě "
                     "rozpracovaného ocenění !")));
  // The table was written all the same; an in-place write does not ask again.
  EXPECT_EQ(engine.FindTableByID(1), position);
  engine.WriteTable(position);
  EXPECT_EQ(ui.Shown.size(), 1);
  // The second table is appended as well, so its silence comes from the limit of 1 MiB. This
  // relies on the test disk having more free than that.
  engine.SetDiskLimit(1048576);
  int another = NewTable();
  engine.WriteTable(another);
  EXPECT_EQ(ui.Shown.size(), 1);
}

TEST_F(EngineTest, OperationsOnAClosedFileRaise) {
  engine.CloseFile();
  EXPECT_FALSE(engine.Opened());
  EXPECT_THROW(engine.FindFirstTable(), Exception);
  int position = 0;
  int id = 0;
  EXPECT_THROW(engine.CreateTable(position, id, 1), Exception);
  // Closing leaves the file on disk and keeps its name, so DestroyFile can still remove it.
  // Opening afterwards has to raise rather than create an empty file.
  engine.DestroyFile();
  EXPECT_FALSE(QFile::exists(engine.TempFileName()));
  EXPECT_THROW(engine.OpenFile(), Exception);
}

TEST(DataModule, OwnsFourEnginesWithTheirOwnWorkingFiles) {
  TDataModuleCore dm(QStringLiteral("{ABC}.va"));
  // The constructor publishes the object through the global DM, through which other code can reach
  // its engines.
  EXPECT_EQ(DM, &dm);
  const QStringList names = {dm.IOEngine.TempFileName(), dm.VAIOMerge.TempFileName(), dm.IOKomentar.TempFileName(),
                             dm.IOZCStavebnich.TempFileName()};
  EXPECT_EQ(names[0], ProgramFolder() + QStringLiteral("{ABC}.va"));
  for (const QString &n : names)
    EXPECT_TRUE(n.startsWith(ProgramFolder())) << n.toStdString();
  // The set drops duplicates, so a size of 4 means no two engines share a working file and
  // overwrite each other's tables.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 4);
  // Only the open document's working file is a ".va" file.
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(names[i].endsWith(QStringLiteral(".va"))) << names[i].toStdString();
}

} // namespace
