// Saved documents: header and zlib content, save and load round trips, ".bak"
// copies, failed saves, damaged documents and working files; compressed text
// values and the zlib stream classes.

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const QString kDamaged = QStringLiteral("Datový soubor je poškozen !");
const QString kInvalidOperation = QStringLiteral("Invalid stream operation");
constexpr int kMarkerSize = 38;

// ---------------------------------------------------------------- bytes

QByteArray ReadAll(const QString &path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "cannot read " << path.toStdString();
    return {};
  }
  return f.readAll();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray Le32(std::int32_t v) {
  char b[4];
  qToLittleEndian<std::int32_t>(v, b);
  return QByteArray(b, 4);
}

std::int32_t Get32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<std::int32_t>(b.constData() + at); }

QByteArray SlotHeader(std::int32_t recordSize, std::int32_t id, std::int32_t tableSize, std::int32_t tag) {
  return Le32(recordSize) + Le32(id) + Le32(tableSize) + Le32(tag);
}

QByteArray FileHeader(std::int32_t generator, std::int32_t recordSize = 4) {
  return SlotHeader(recordSize, 0, 0, 0) + Le32(generator);
}

QByteArray EntryHead(std::int32_t size, std::int32_t ident, TIdentType type) {
  return Le32(size) + Le32(ident) + Le32(0) + Le32(0) + Le32(type);
}

QByteArray IntEntry(std::int32_t ident, std::int32_t value) { return EntryHead(24, ident, itInteger) + Le32(value); }

bool AllZero(const QByteArray &b) { return b.count('\0') == b.size(); }

QByteArray RandomBytes(qsizetype size, unsigned seed) {
  std::mt19937 rng(seed);
  QByteArray out(size, '\0');
  for (char &c : out)
    c = char(rng() & 0xFF);
  return out;
}

// Compressible RTF with Czech letters in code page 1250, some numbers mixed in.
QByteArray RtfLike(qsizetype size) {
  const QByteArray para = ToCp1250(QStringLiteral(
      "{\\rtf1\\ansi\\ansicpg1250\\deff0 {\\f0 Ocenění pozemku parc. č. 1234/5 – Žluťoučký kůň úpěl ďábelské ódy; "
      "ŠČŘĎŤŇ ščřďťň úůéěí}\\par}\r\n"));
  std::mt19937 rng{unsigned(size)};
  QByteArray out;
  while (out.size() < size) {
    out += para;
    out += QByteArray::number(qulonglong(rng()));
  }
  out.resize(size);
  return out;
}

// ---------------------------------------------------------------- zlib, done here independently

QByteArray Deflate(const QByteArray &raw, int level = 1) {
  uLongf length = compressBound(uLong(raw.size()));
  QByteArray out(qsizetype(length), '\0');
  const int r = compress2(reinterpret_cast<Bytef *>(out.data()), &length,
                          reinterpret_cast<const Bytef *>(raw.constData()), uLong(raw.size()), level);
  EXPECT_EQ(r, Z_OK);
  out.resize(qsizetype(length));
  return out;
}

// The content of one whole zlib stream; fails the test when the stream is
// damaged, does not end or has bytes after its end.
QByteArray InflateAll(const QByteArray &z) {
  z_stream s{};
  EXPECT_EQ(inflateInit(&s), Z_OK);
  s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(z.constData()));
  s.avail_in = uInt(z.size());
  QByteArray out;
  std::vector<char> buf(65536);
  int r;
  do {
    s.next_out = reinterpret_cast<Bytef *>(buf.data());
    s.avail_out = uInt(buf.size());
    r = inflate(&s, Z_NO_FLUSH);
    out.append(buf.data(), qsizetype(buf.size() - s.avail_out));
  } while (r == Z_OK);
  EXPECT_EQ(r, Z_STREAM_END) << "the zlib stream is not whole";
  EXPECT_EQ(s.avail_in, 0u) << "bytes after the zlib stream";
  inflateEnd(&s);
  return out;
}

// Raw deflated at level 1 with a sync flush at each point: the first
// Offsets[i] bytes of Data inflate to exactly the first Points[i] bytes of Raw.
struct TFlushed {
  QByteArray Data;
  std::vector<qsizetype> Offsets;
};

TFlushed DeflateWithFlushes(const QByteArray &raw, const std::vector<qsizetype> &points) {
  TFlushed result;
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, 1), Z_OK);
  char buf[4096];
  qsizetype at = 0;
  auto run = [&](qsizetype upto, int flush) {
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.constData() + at));
    z.avail_in = uInt(upto - at);
    int r;
    do {
      z.next_out = reinterpret_cast<Bytef *>(buf);
      z.avail_out = sizeof buf;
      r = deflate(&z, flush);
      result.Data.append(buf, qsizetype(sizeof buf - z.avail_out));
    } while (z.avail_out == 0 || (flush == Z_FINISH && r != Z_STREAM_END));
    at = upto;
  };
  for (qsizetype p : points) {
    run(p, Z_SYNC_FLUSH);
    result.Offsets.push_back(result.Data.size());
  }
  run(raw.size(), Z_FINISH);
  deflateEnd(&z);
  return result;
}

// A document file: 46 bytes in front of the zlib stream.
QByteArray DocumentHead() {
  QByteArray head = QByteArray("VA") + Le32(1) + Le32(0) + Le32(0);
  head += QByteArray("hand-made test document").leftJustified(32, '\0');
  return head;
}

QByteArray DocumentOf(const QByteArray &content) { return DocumentHead() + Deflate(content); }

// ---------------------------------------------------------------- working files, walked independently

struct TSlot {
  qsizetype Position;
  TTableHeader Header;
  QByteArray Data; // the whole data area
};

std::vector<TSlot> Slots(const QByteArray &file) {
  std::vector<TSlot> slots;
  qsizetype pos = kFileHeaderSize;
  while (pos + kTableHeaderSize <= file.size()) {
    const TTableHeader h{Get32(file, pos), Get32(file, pos + 4), Get32(file, pos + 8), Get32(file, pos + 12)};
    if (h.RecordSize < 0 || pos + kTableHeaderSize + h.RecordSize > file.size())
      break;
    slots.push_back({pos, h, file.mid(pos + kTableHeaderSize, h.RecordSize)});
    pos += kTableHeaderSize + h.RecordSize;
  }
  EXPECT_EQ(pos, file.size()) << "the working file does not end at a slot boundary";
  return slots;
}

// What a saved document must hold uncompressed: the file header, then each
// live slot's header and used bytes in file order.
QByteArray ExpectedContent(const QByteArray &workingFile) {
  QByteArray content = workingFile.left(kFileHeaderSize);
  for (const TSlot &s : Slots(workingFile))
    if (s.Header.TableID >= 0)
      content += workingFile.mid(s.Position, kTableHeaderSize) + s.Data.left(s.Header.TableSize);
  return content;
}

std::vector<int> SlotIds(const QByteArray &workingFile) {
  std::vector<int> ids;
  for (const TSlot &s : Slots(workingFile))
    ids.push_back(s.Header.TableID);
  return ids;
}

// ---------------------------------------------------------------- fixture

// A file name of the running test's own, so tests never share files.
QString UniqueName(const QString &suffix) {
  const auto *info = ::testing::UnitTest::GetInstance()->current_test_info();
  QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('_') + QString::fromUtf8(info->name());
  name.replace(QLatin1Char('/'), QLatin1Char('_'));
  return name + suffix;
}

template <class F> void ExpectDamaged(F &&f) {
  try {
    f();
    ADD_FAILURE() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), kDamaged);
  } catch (...) {
    ADD_FAILURE() << "an exception not derived from Exception";
  }
}

const QString kProjectText = QStringLiteral("Žluťoučký kůň úpěl ďábelské ódy");

// A working file with a deleted table, a table that outgrew its slot, stale
// bytes behind a table's used bytes and a deleted newest table.
struct TMixedDocument {
  int ProjectId = -1;
  int GrownId = -1;
  int SpareId = -1;
  QByteArray LongText;
};

TMixedDocument BuildMixed(TVAIOEngine &engine, const QString &name) {
  TMixedDocument m;
  TDocumentBuilder doc(engine, name);
  TTableBuilder project = doc.Table(1);
  project.Int(1, 42).Double(2, 3.25).Text(3, kProjectText).IntList(4, {5, -6, 7});
  project.Write();
  m.ProjectId = project.Id();
  TTableBuilder grown = doc.Table(1001);
  grown.Int(10, 7);
  int grownPos = grown.Write();
  m.GrownId = grown.Id();
  TTableBuilder deleted = doc.Table(1000);
  deleted.Int(1, 1);
  const int deletedPos = deleted.Write();
  TTableBuilder spare = doc.Table(1002);
  spare.String(5, QByteArray(3000, 'x')).Int(6, -5);
  int sparePos = spare.Write();
  m.SpareId = spare.Id();

  int id = 0;
  int next = 0;
  // Shrinking a string leaves old bytes behind the used bytes of the slot.
  engine.OpenTable(sparePos, id, next);
  engine.WriteString(5, "short");
  engine.WriteTable(sparePos);
  // Past its 16384-byte slot the table moves to the end of the file.
  engine.OpenTable(grownPos, id, next);
  m.LongText = RandomBytes(20000, 7);
  engine.WriteString(11, m.LongText);
  const int oldGrownPos = grownPos;
  engine.WriteTable(grownPos);
  EXPECT_NE(grownPos, oldGrownPos);
  engine.DeleteTable(deletedPos);
  // The newest id belongs to a deleted table: the generator is above every live id.
  TTableBuilder newest = doc.Table(1003);
  newest.Int(1, 1);
  engine.DeleteTable(newest.Write());
  return m;
}

void ExpectMixedValues(TVAIOEngine &engine, const TMixedDocument &m) {
  int id = 0;
  int next = 0;
  const int project = engine.FindTableByID(m.ProjectId);
  ASSERT_NE(project, -1);
  engine.OpenTable(project, id, next);
  EXPECT_EQ(engine.ReadInteger(1), 42);
  EXPECT_EQ(engine.ReadDouble(2), 3.25);
  EXPECT_EQ(engine.ReadText(3, QString()), kProjectText);
  EXPECT_EQ(engine.ReadInteger(4, 0, 0, -1), 3);
  EXPECT_EQ(engine.ReadInteger(4, 0, 0, 1), -6);
  const int grown = engine.FindTableByID(m.GrownId);
  ASSERT_NE(grown, -1);
  engine.OpenTable(grown, id, next);
  EXPECT_EQ(engine.ReadInteger(10), 7);
  EXPECT_EQ(engine.ReadString(11), m.LongText);
  const int spare = engine.FindTableByID(m.SpareId);
  ASSERT_NE(spare, -1);
  engine.OpenTable(spare, id, next);
  EXPECT_EQ(engine.ReadString(5), QByteArray("short"));
  EXPECT_EQ(engine.ReadInteger(6), -5);
}

class DocumentFileTest : public ::testing::Test {
protected:
  // Takes any low-disk warning.
  TScriptedUserInterface FUI;
  TVAIOEngine FEngine;
};

using SavedDocument = DocumentFileTest;
using DamagedDocument = DocumentFileTest;
using DamagedWorkingFile = DocumentFileTest;

// ---------------------------------------------------------------- saving

TEST_F(SavedDocument, HeaderAndContentMatchTheLiveSlotsByteForByte) {
  BuildMixed(FEngine, UniqueName(".va"));
  const QByteArray working = ReadAll(FEngine.TempFileName());
  const std::vector<int> ids = SlotIds(working);
  // The fixture really holds deleted slots between live ones.
  ASSERT_EQ(ids.size(), 6u);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), -1), 3);
  const std::vector<TSlot> slots = Slots(working);
  // ... and old bytes behind the used bytes of a live slot.
  EXPECT_FALSE(AllZero(slots[3].Data.mid(slots[3].Header.TableSize)));

  const QString path = TestPath(UniqueName(".vad"));
  FEngine.SaveFile(path);
  EXPECT_TRUE(FEngine.Opened());
  const QByteArray doc = ReadAll(path);
  ASSERT_GT(doc.size(), 48);

  EXPECT_EQ(doc.left(2), QByteArray("VA"));
  EXPECT_EQ(Get32(doc, 2), 1);
  EXPECT_EQ(Get32(doc, 6), 0);
  EXPECT_EQ(Get32(doc, 10), 0);
  const QByteArray text = doc.mid(14, 32);
  const qsizetype end = text.indexOf('\0');
  if (end >= 0) {
    EXPECT_TRUE(AllZero(text.mid(end))) << "the text is not zero-padded";
  }

  // A zlib header of the fastest level.
  EXPECT_EQ(quint8(doc[46]), 0x78);
  EXPECT_EQ(quint8(doc[47]) >> 6, 0);
  const QByteArray expected = ExpectedContent(working);
  EXPECT_LT(doc.size() - 46, expected.size()) << "the content is not compressed";
  EXPECT_EQ(expected.size(), kFileHeaderSize + 3 * kTableHeaderSize + slots[0].Header.TableSize +
                                 slots[3].Header.TableSize + slots[4].Header.TableSize);
  EXPECT_EQ(InflateAll(doc.mid(46)), expected);
}

TEST_F(SavedDocument, SaveLoadSaveKeepsContentCapacitiesGeneratorAndValues) {
  const TMixedDocument m = BuildMixed(FEngine, UniqueName(".va"));
  const QByteArray before = ReadAll(FEngine.TempFileName());
  const int generator = FEngine.Generator();
  ASSERT_EQ(generator, Get32(before, 16));
  const QString first = TestPath(UniqueName("_1.vad"));
  FEngine.SaveFile(first);

  TVAIOEngine loaded;
  loaded.SetTempFileName(TestPath(UniqueName("_loaded.va")));
  loaded.LoadFile(first);
  ASSERT_TRUE(loaded.Opened());
  EXPECT_EQ(loaded.Generator(), generator);

  const QByteArray after = ReadAll(loaded.TempFileName());
  EXPECT_EQ(after.left(kFileHeaderSize), before.left(kFileHeaderSize));
  std::vector<TSlot> live;
  for (const TSlot &s : Slots(before))
    if (s.Header.TableID >= 0)
      live.push_back(s);
  const std::vector<TSlot> reloaded = Slots(after);
  ASSERT_EQ(reloaded.size(), live.size()) << "deleted slots came back";
  for (size_t i = 0; i < live.size(); ++i) {
    SCOPED_TRACE(i);
    const TTableHeader &a = live[i].Header;
    const TTableHeader &b = reloaded[i].Header;
    EXPECT_EQ(b.RecordSize, a.RecordSize);
    EXPECT_EQ(b.TableID, a.TableID);
    EXPECT_EQ(b.TableSize, a.TableSize);
    EXPECT_EQ(b.TableTag, a.TableTag);
    EXPECT_EQ(reloaded[i].Data.left(b.TableSize), live[i].Data.left(a.TableSize));
    EXPECT_TRUE(AllZero(reloaded[i].Data.mid(b.TableSize))) << "spare room is not zero";
  }

  const QString second = TestPath(UniqueName("_2.vad"));
  loaded.SaveFile(second);
  EXPECT_EQ(InflateAll(ReadAll(second).mid(46)), InflateAll(ReadAll(first).mid(46)));

  ExpectMixedValues(loaded, m);
  // Ids are never handed out twice, also across a save and load.
  int position = 0;
  int id = 0;
  loaded.CreateTable(position, id, 5);
  EXPECT_EQ(id, generator + 1);
}

TEST_F(SavedDocument, LoadIgnoresTheFirst46Bytes) {
  const TMixedDocument m = BuildMixed(FEngine, UniqueName(".va"));
  const QString path = TestPath(UniqueName(".vad"));
  FEngine.SaveFile(path);
  QByteArray doc = ReadAll(path);
  doc.replace(0, 46, RandomBytes(46, 3));
  WriteAll(path, doc);

  TVAIOEngine loaded;
  loaded.SetTempFileName(TestPath(UniqueName("_loaded.va")));
  loaded.LoadFile(path);
  EXPECT_TRUE(loaded.Opened());
  ExpectMixedValues(loaded, m);
}

TEST_F(SavedDocument, HandMadeDocumentGivesSlotsOfTheirCapacityWithZeroSpareRoom) {
  const QByteArray first = IntEntry(1, 42);
  const QByteArray second = IntEntry(2, -7) + IntEntry(3, 9);
  const QByteArray content = FileHeader(9) + SlotHeader(64, 1, 24, 1) + first + SlotHeader(48, 4, 48, 1000) + second;
  struct TCase {
    const char *Name;
    QByteArray Document;
    QByteArray Working;
  };
  const QByteArray whole =
      content.left(20) + SlotHeader(64, 1, 24, 1) + first + QByteArray(40, '\0') + SlotHeader(48, 4, 48, 1000) + second;
  const TCase cases[] = {
      {"whole", DocumentOf(content), whole},
      // A stream that ends cleanly after a slot holds just that slot.
      {"one slot", DocumentOf(content.left(60)), whole.left(100)},
      // Flush points inside the stream change nothing.
      {"flushed", DocumentHead() + DeflateWithFlushes(content, {10, 28, 48, 60}).Data, whole},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = TestPath(UniqueName(QStringLiteral("_%1.vad").arg(QLatin1String(c.Name))));
    WriteAll(path, c.Document);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    ASSERT_NO_THROW(FEngine.LoadFile(path));
    EXPECT_TRUE(FEngine.Opened());
    EXPECT_EQ(FEngine.Generator(), 9);
    EXPECT_EQ(ReadAll(FEngine.TempFileName()), c.Working);
    int id = 0;
    int next = 0;
    FEngine.OpenTable(FEngine.FindTableByID(1), id, next);
    EXPECT_EQ(FEngine.ReadInteger(1), 42);
  }
}

// A working file of the same name is written over, whatever it held: the
// load leaves exactly the document's slots, with spare room small enough to be
// written as zeros or so large that it is left as a hole, a table larger than
// a megabyte, and a deleted slot.
TEST_F(SavedDocument, LoadWritesOverAnOldWorkingFileExactly) {
  const QByteArray large = RandomBytes(1536 * 1024 + 5, 21);
  const QByteArray largeEntry = EntryHead(24 + int(large.size()), 3, itString) + Le32(int(large.size())) + large;
  struct TSlotOf {
    std::int32_t Capacity, Id, Tag;
    QByteArray Data;
  };
  // The content of a document and the working file it loads as.
  auto build = [&](bool holes) {
    const TSlotOf slots[] = {
        {64, 1, 1, IntEntry(1, 42)},
        {holes ? 200000 : 1048, 2, 1000, IntEntry(2, -7) + IntEntry(3, 9)},
        {int(largeEntry.size()) + 100, 5, 1000, largeEntry},
        {24, -1, 1000, IntEntry(4, 11)},
        {holes ? 2 * 1024 * 1024 : 64, 6, 1001, IntEntry(5, 13)},
    };
    std::pair<QByteArray, QByteArray> result{FileHeader(8), FileHeader(8)};
    for (const TSlotOf &s : slots) {
      const QByteArray header = SlotHeader(s.Capacity, s.Id, std::int32_t(s.Data.size()), s.Tag);
      result.first += header + s.Data;
      result.second += header + s.Data + QByteArray(s.Capacity - s.Data.size(), '\0');
    }
    return result;
  };

  struct TCase {
    const char *Name;
    bool Holes;
    std::optional<qsizetype> OldExtra; // 0xFF bytes an old file holds beyond the new one's size
  };
  const TCase cases[] = {
      {"no old file", true, std::nullopt},
      {"shorter old file", true, -1000},
      {"longer old file", true, 65536},
      {"no holes, no old file", false, std::nullopt},
      {"no holes, longer old file", false, 65536},
  };

  const std::pair<QByteArray, QByteArray> documents[] = {build(false), build(true)};
  const QString documentPaths[] = {TestPath(UniqueName("_no_holes.vad")), TestPath(UniqueName("_holes.vad"))};
  for (int i = 0; i < 2; ++i)
    WriteAll(documentPaths[i], DocumentOf(documents[i].first));
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QByteArray &working = documents[c.Holes].second;
    const QString &document = documentPaths[c.Holes];
    const QString path = TestPath(UniqueName(QStringLiteral("_%1.va").arg(QLatin1String(c.Name))));
    QFile::remove(path);
    if (c.OldExtra)
      WriteAll(path, QByteArray(working.size() + *c.OldExtra, '\xFF'));
    TVAIOEngine loaded;
    loaded.SetTempFileName(path);
    ASSERT_NO_THROW(loaded.LoadFile(document));
    EXPECT_EQ(loaded.Generator(), 8);
    // The last live table is current.
    EXPECT_EQ(loaded.TableID(), 6);
    EXPECT_EQ(loaded.ReadInteger(5), 13);

    const QByteArray after = ReadAll(path);
    ASSERT_EQ(after.size(), working.size());
    EXPECT_TRUE(after == working) << "the working file differs from the document's slots";
    std::vector<int> walked;
    for (int pos = loaded.FindFirstTable(); pos != -1; pos = loaded.FindNextTable(pos))
      walked.push_back(loaded.ReadTableID(pos));
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 5, 6}));
    int id = 0;
    int next = 0;
    loaded.OpenTable(loaded.FindTableByID(5), id, next);
    EXPECT_EQ(loaded.ReadString(3), large);
    loaded.OpenTable(loaded.FindTableByID(2), id, next);
    EXPECT_EQ(loaded.ReadInteger(3), 9);
    // A new table goes behind the last slot.
    int position = 0;
    loaded.CreateTable(position, id, 2);
    loaded.WriteInteger(1, 99);
    loaded.WriteTable(position);
    EXPECT_EQ(position, working.size());
    EXPECT_EQ(id, 9);
    loaded.DestroyFile();
  }
}

TEST_F(SavedDocument, SavingOverAnExistingFileKeepsItAsBak) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  const QByteArray expected = ExpectedContent(ReadAll(FEngine.TempFileName()));
  const QString stem = UniqueName("");
  struct TCase {
    QString Target;
    QString Backup;
    bool TargetExists;
    bool BackupExists;
  };
  const TCase cases[] = {
      // The backup keeps the whole name: a template or a document of
      // another extension does not take the backup of the document "x.vad".
      {stem + "_a.vad", stem + "_a.vad.bak", true, false},
      {stem + "_a.vat", stem + "_a.vat.bak", true, false},
      {stem + "_a.VAD", stem + "_a.VAD.bak", true, false},
      // An old backup is replaced.
      {stem + "_c.vad", stem + "_c.vad.bak", true, true},
      {stem + "_ocenění.2024.vad", stem + "_ocenění.2024.vad.bak", true, false},
      // Nothing to keep: no backup appears.
      {stem + "_d.vad", stem + "_d.vad.bak", false, false},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Target.toStdString());
    const QString target = TestPath(c.Target);
    const QString backup = TestPath(c.Backup);
    const QByteArray previous = "previous document " + c.Target.toUtf8();
    QFile::remove(target);
    QFile::remove(backup);
    if (c.TargetExists)
      WriteAll(target, previous);
    if (c.BackupExists)
      WriteAll(backup, "stale backup");
    FEngine.SaveFile(target);
    EXPECT_TRUE(FEngine.Opened());
    EXPECT_EQ(InflateAll(ReadAll(target).mid(46)), expected);
    if (c.TargetExists)
      EXPECT_EQ(ReadAll(backup), previous);
    else
      EXPECT_FALSE(QFile::exists(backup));
  }
}

// The user's own document "x.bak" (a backup's name in older versions) stays
// when "x.vad" is saved; no document is saved under a backup's name, so no
// backup can take a document's place.
TEST_F(SavedDocument, ABackupNeverReplacesADocument) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  const QString document = TestPath(UniqueName(".vad"));
  const QString own = TestPath(UniqueName(".bak"));
  WriteAll(own, "the user's own document");
  WriteAll(document, "the previous document");
  FEngine.SaveFile(document);
  FEngine.SaveFile(document);
  EXPECT_EQ(ReadAll(own), "the user's own document");
  EXPECT_EQ(ReadAll(document + ".bak"), ReadAll(document));
  for (const QString &target : {own, TestPath(UniqueName(".vad.BAK"))}) {
    SCOPED_TRACE(target.toStdString());
    EXPECT_EQ(RaisedMessage([&] { FEngine.SaveFile(target); }),
              QStringLiteral("Posudek nelze uložit do souboru %1: přípona .bak patří záložním kopiím posudků !")
                  .arg(QDir::toNativeSeparators(target)));
    EXPECT_TRUE(FEngine.Opened());
  }
  EXPECT_EQ(ReadAll(own), "the user's own document");
  EXPECT_FALSE(QFile::exists(TestPath(UniqueName(".vad.BAK"))));
}

// Opening a document writes only the slots' headers and used bytes: the
// spare room of each slot stays a hole of the working file, which reads as
// zeros and takes no room on the disk.
TEST_F(SavedDocument, LoadLeavesTheSpareRoomOfSlotsUnwritten) {
  constexpr int kSlots = 64;
  for (const int capacity : {8192, 32768, 65536 - 16}) {
    SCOPED_TRACE(capacity);
    QByteArray content = FileHeader(kSlots);
    QByteArray working = content;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const QByteArray header = SlotHeader(capacity, slot, 24, 1000);
      content += header + IntEntry(1, slot);
      working += header + IntEntry(1, slot) + QByteArray(capacity - 24, '\0');
    }
    const QString document = TestPath(UniqueName(".vad"));
    WriteAll(document, DocumentOf(content));
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    ASSERT_NO_THROW(FEngine.LoadFile(document));
    EXPECT_EQ(FEngine.ReadInteger(1), kSlots);
    FEngine.CloseFile();
    EXPECT_TRUE(ReadAll(FEngine.TempFileName()) == working) << "the working file differs from the document's slots";
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(FEngine.TempFileName()).constData(), &info), 0);
    // A page of the file for each slot at most.
    EXPECT_LE(qint64(info.st_blocks) * 512, qint64(kSlots + 1) * 2 * 4096) << "of " << working.size() << " bytes";
    FEngine.DestroyFile();
  }
}

// A save killed at any moment, while the content is compressed on a thread of
// its own, while it is written or synced, or as it is renamed, leaves under
// the document's name either the previous document or the new one, whole.
TEST_F(SavedDocument, ASaveKilledAnywhereLeavesThePreviousOrTheNewDocumentWhole) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  for (int t = 0; t < 120; ++t)
    doc.Table(1000 + t % 3).String(1, RtfLike(12000 + t)).String(2, RandomBytes(4000, unsigned(t))).Int(3, t).Write();
  const QString target = TestPath(UniqueName(".vad"));
  FEngine.SaveFile(target);
  const QByteArray previous = ReadAll(target);
  doc.Table(7).String(1, RandomBytes(300000, 7)).Write();
  FEngine.Flush();
  const QByteArray next = ExpectedContent(ReadAll(FEngine.TempFileName()));

  constexpr int kAttempts = 24;
  int newDocuments = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    SCOPED_TRACE(attempt);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      // Saves until it is killed; nothing of the test runs here.
      try {
        for (;;)
          FEngine.SaveFile(target);
      } catch (...) {
      }
      ::_exit(1);
    }
    // Kill points spread over the save and those behind it; the last kill
    // waits for the new document.
    if (attempt + 1 < kAttempts)
      ::usleep(useconds_t(2000 + 8000 * attempt));
    else
      for (int wait = 0; wait < 2000 && ReadAll(target) == previous; ++wait)
        ::usleep(10000);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    const QByteArray saved = ReadAll(target);
    if (saved == previous)
      continue;
    ASSERT_TRUE(saved.startsWith(DocumentHead().left(6)));
    EXPECT_TRUE(InflateAll(saved.mid(46)) == next) << "neither the previous document nor the new one";
    ++newDocuments;
  }
  EXPECT_GT(newDocuments, 0) << "no save reached the new document";
  // What the killed saves left beside the document goes at the next save,
  // except a whole document: a save killed after its stream ended, while it
  // was synced or renamed, may hold the only copy of the newer content.
  FEngine.SaveFile(target);
  QStringList left = QDir(TestProgramFolder()).entryList({UniqueName(".vad*")}, QDir::Files);
  for (const QString &name : QStringList(left)) {
    if (name == UniqueName(".vad") || name == UniqueName(".vad.bak"))
      continue;
    SCOPED_TRACE(name.toStdString());
    const QByteArray kept = ReadAll(TestPath(name));
    EXPECT_TRUE(kept == previous || InflateAll(kept.mid(46)) == next) << "a partial save was left";
    left.removeAll(name);
  }
  EXPECT_EQ(left, (QStringList{UniqueName(".vad"), UniqueName(".vad.bak")}));
}

// What a save killed before its end left beside the document (the save's
// name, a dot and six letters; the start of a document) goes at the next
// save of it; files that only look alike stay.
TEST_F(SavedDocument, ASaveRemovesWhatKilledSavesOfItsDocumentLeft) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).String(1, RandomBytes(50000, 3)).Write();
  const QString whole = TestPath(UniqueName(".whole"));
  FEngine.SaveFile(whole);
  const QByteArray saved = ReadAll(whole);
  const QString name = UniqueName(".vad");
  const QString document = TestPath(name);
  const struct {
    QString Suffix;
    QByteArray Content;
    bool Stale;
  } files[] = {
      {".AbCdEf", saved.left(saved.size() / 2), true},
      {".qwErty", saved.left(10), true},
      {".ZZZZZZ", QByteArray(), true},
      // A whole document: a copy the user made, or a save killed while renamed.
      {".backup", saved, false},
      // Not the save's name.
      {".AbCdE", saved.left(100), false},
      {".AbCd1f", saved.left(100), false},
      {".AbCdEfG", saved.left(100), false},
      {"AbCdEf", saved.left(100), false},
      // Not the start of a document.
      {".poznam", "moje poznámky", false},
  };
  for (const auto &f : files)
    WriteAll(document + f.Suffix, f.Content);
  const QString other = TestPath(UniqueName(".vat.AbCdEf"));
  WriteAll(other, saved.left(100));
  FEngine.SaveFile(document);
  for (const auto &f : files)
    EXPECT_EQ(QFile::exists(document + f.Suffix), !f.Stale) << f.Suffix.toStdString();
  EXPECT_TRUE(QFile::exists(other));
  EXPECT_EQ(InflateAll(ReadAll(document).mid(46)), InflateAll(saved.mid(46)));
}

TEST_F(SavedDocument, SaveIntoAMissingFolderRaisesAndReopensTheWorkingFile) {
  const TMixedDocument m = BuildMixed(FEngine, UniqueName(".va"));
  const QString notAFolder = TestPath(UniqueName("_file"));
  WriteAll(notAFolder, "a file, not a folder");
  const QString targets[] = {TestPath(UniqueName("_missing/doc.vad")), notAFolder + "/doc.vad"};
  for (const QString &target : targets) {
    SCOPED_TRACE(target.toStdString());
    EXPECT_THROW(FEngine.SaveFile(target), Exception);
    EXPECT_TRUE(FEngine.Opened());
    EXPECT_FALSE(QFile::exists(target));
    ExpectMixedValues(FEngine, m);
  }
}

// Writes past Bytes fail as on a full disk, also for root; restored on destruction.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &FOld);
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = FOld;
    limit.rlim_cur = bytes;
    FActive = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~TFileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  bool Active() const { return FActive; }

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
  bool FActive = false;
};

TEST_F(SavedDocument, SaveOnAFullDiskLeavesTheOldDocumentAndItsBackup) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  const QByteArray incompressible = RandomBytes(100000, 11);
  TTableBuilder table = doc.Table(1);
  table.String(1, incompressible).Int(2, 3);
  table.Write();
  for (const char *extension : {".vad", ".vat"}) {
    SCOPED_TRACE(extension);
    const QString name = UniqueName(extension);
    const QString target = TestPath(name);
    const QString backup = target + ".bak";
    const QByteArray previous = "the previous document";
    WriteAll(target, previous);
    QString message;
    {
      TFileSizeLimit limit(16384);
      ASSERT_TRUE(limit.Active());
      message = RaisedMessage([&] { FEngine.SaveFile(target); });
    }
    // The system's reason, in Czech, names the file.
    EXPECT_EQ(message, QStringLiteral("Chyba při zápisu do souboru %1 (soubor je větší, než systém dovolí) !")
                           .arg(QDir::toNativeSeparators(target)));
    EXPECT_EQ(ReadAll(target), previous);
    EXPECT_EQ(ReadAll(backup), previous);
    // No temporary file is left next to it.
    const QStringList left = QDir(TestProgramFolder()).entryList({name + "*"}, QDir::Files);
    EXPECT_EQ(left, (QStringList{name, name + ".bak"})) << left.join(' ').toStdString();
    ASSERT_TRUE(FEngine.Opened());
    int id = 0;
    int next = 0;
    FEngine.OpenTable(FEngine.FindTableByID(table.Id()), id, next);
    EXPECT_EQ(FEngine.ReadString(1), incompressible);
    QFile::remove(target);
    QFile::remove(backup);
  }
}

// errno as the system leaves it after a failed write.
TEST(FileErrorReason, NamesTheSystemsReasonInCzech) {
  QFile file;
  const struct {
    int Errno;
    QString Reason;
  } cases[] = {
      {ENOSPC, QStringLiteral("disk je plný")},
      {EDQUOT, QStringLiteral("je vyčerpána disková kvóta")},
      {EROFS, QStringLiteral("disk je jen pro čtení")},
      {EACCES, QStringLiteral("přístup odepřen")},
  };
  for (const auto &c : cases) {
    errno = c.Errno;
    EXPECT_EQ(FileErrorReason(file), c.Reason) << c.Errno;
  }
  // An error the program has no words for keeps the system's own.
  errno = ENOTSOCK;
  EXPECT_EQ(FileErrorReason(file), QString::fromLocal8Bit(std::strerror(ENOTSOCK)));
}

// The last bytes of a save leave the write buffer only at close; a disk that
// fills just then must not replace the document with its beginning.
TEST_F(SavedDocument, SaveCutShortInItsLastBytesLeavesTheOldDocument) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  for (const int size : {600, 3000, 40000}) {
    TTableBuilder table = doc.Table(1);
    table.String(1, RandomBytes(size, size)).Int(2, 3);
    table.Write();
    const QString whole = TestPath(UniqueName(".whole"));
    FEngine.SaveFile(whole);
    const qint64 wholeSize = QFileInfo(whole).size();
    QFile::remove(whole);
    QFile::remove(whole + ".bak");

    const QString target = TestPath(UniqueName(".vad"));
    const QByteArray previous = "the previous document";
    WriteAll(target, previous);
    {
      TFileSizeLimit limit(rlim_t(wholeSize - 10));
      ASSERT_TRUE(limit.Active());
      EXPECT_THROW(FEngine.SaveFile(target), Exception) << size;
    }
    EXPECT_EQ(ReadAll(target), previous) << size;
    const QStringList left = QDir(TestProgramFolder()).entryList({UniqueName(".vad*")}, QDir::Files);
    EXPECT_EQ(left, (QStringList{UniqueName(".vad"), UniqueName(".vad.bak")})) << size;
    ASSERT_TRUE(FEngine.Opened());
  }
}

TEST_F(SavedDocument, SaveOfADamagedWorkingFileLeavesTheOldDocument) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  const QString target = TestPath(UniqueName(".vad"));
  const QByteArray previous = "the previous document";
  WriteAll(target, previous);
  // Half a slot header behind the last slot.
  QFile working(FEngine.TempFileName());
  ASSERT_TRUE(working.open(QIODevice::Append));
  working.write(SlotHeader(64, 2, 0, 1).left(8));
  working.close();
  ExpectDamaged([&] { FEngine.SaveFile(target); });
  EXPECT_EQ(ReadAll(target), previous);
  EXPECT_EQ(ReadAll(TestPath(UniqueName(".vad.bak"))), previous);
}

// A working file whose entries do not hold together (a crash or a disk error
// taken over by the start-up recovery) is not saved into a document that no
// load would take: the old document stays.
TEST_F(SavedDocument, SaveOfAWorkingFileWithUnsoundEntriesLeavesTheOldDocument) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  const struct {
    const char *What;
    int Offset; // in the first entry
    std::int32_t Value;
  } cases[] = {
      {"a type no reader takes", 16, 16777217},
      {"a size far past the table", 0, 369098780},
      {"a size just past the table", 0, -5119},
      {"a zero size", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    int position = doc.Table(1).Int(1, 2).Text(2, QStringLiteral("text")).Write();
    int id = 0;
    int next = 0;
    FEngine.OpenTable(position, id, next);
    TTable &bytes = FEngine.Table();
    // A negative value: that many bytes past the table's end.
    const std::int32_t value = c.Value < 0 ? FEngine.TableSize() - c.Value : c.Value;
    const std::int32_t stored = qToLittleEndian(value);
    std::memcpy(bytes.data() + c.Offset, &stored, 4);
    FEngine.WriteTable(position);
    const QString target = TestPath(UniqueName(".vad"));
    WriteAll(target, "the previous document");
    ExpectDamaged([&] { FEngine.SaveFile(target); });
    EXPECT_EQ(ReadAll(target), "the previous document");
    EXPECT_TRUE(FEngine.Opened());
    FEngine.DeleteTable(position);
  }
}

// Load refuses a document with two live tables of one id; a working file
// damaged so must not be saved into one.
TEST_F(SavedDocument, SaveOfAWorkingFileWithTwoLiveTablesOfOneIdLeavesTheOldDocument) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  doc.Table(1).Int(1, 3).Write();
  const QString target = TestPath(UniqueName(".vad"));
  FEngine.SaveFile(target);
  const QByteArray previous = ReadAll(target);
  const int second = FEngine.FindNextTable(FEngine.FindFirstTable());
  ASSERT_NE(second, -1);
  FEngine.WriteTableID(second, FEngine.ReadTableID(FEngine.FindFirstTable()));
  ExpectDamaged([&] { FEngine.SaveFile(target); });
  EXPECT_EQ(ReadAll(target), previous);
  FEngine.LoadFile(target);
  EXPECT_NE(FEngine.ReadTableID(FEngine.FindFirstTable()),
            FEngine.ReadTableID(FEngine.FindNextTable(FEngine.FindFirstTable())));
}

// ---------------------------------------------------------------- damaged documents

TEST_F(DamagedDocument, RaisesAndLeavesNoWorkingFile) {
  const QByteArray content = FileHeader(2) + SlotHeader(64, 1, 24, 1) + IntEntry(1, 42) + SlotHeader(48, 2, 48, 1000) +
                             IntEntry(2, -7) + IntEntry(3, 9);
  // 10: inside the file header; 28: inside a slot header; 48: inside table
  // data; 60: a slot boundary.
  const TFlushed flushed = DeflateWithFlushes(content, {10, 28, 48, 60});
  const QByteArray whole = DocumentHead() + flushed.Data;
  auto cut = [&](int i) { return DocumentHead() + flushed.Data.left(flushed.Offsets[size_t(i)]); };
  auto withSlot = [](const QByteArray &header, const QByteArray &data) {
    return DocumentOf(FileHeader(1) + header + data);
  };
  QByteArray corruptText = DocumentOf(FileHeader(1) + SlotHeader(8192, 1, 8192, 1) + RtfLike(8192));
  for (qsizetype i = 0; i < 4; ++i)
    corruptText[corruptText.size() / 2 + i] = char(~corruptText[corruptText.size() / 2 + i]);
  QByteArray corruptStored = DocumentOf(FileHeader(1) + SlotHeader(8192, 1, 8192, 1) + RandomBytes(8192, 5));
  corruptStored[corruptStored.size() / 2] = char(~corruptStored[corruptStored.size() / 2]);

  struct TCase {
    const char *Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"shorter than 46 bytes", QByteArray("VA") + Le32(1)},
      {"no stream after the header", DocumentHead()},
      {"not zlib", DocumentHead() + QByteArray("this is no zlib stream at all")},
      {"corrupt compressed block", corruptText},
      {"corrupt stored block", corruptStored},
      {"content ends inside the file header", DocumentOf(content.left(10))},
      {"content ends inside a slot header", DocumentOf(content.left(28))},
      {"content ends inside table data", DocumentOf(content.left(48))},
      {"stream cut inside the file header", cut(0)},
      {"stream cut inside a slot header", cut(1)},
      {"stream cut inside table data", cut(2)},
      {"stream cut at a slot boundary", cut(3)},
      {"checksum cut off", whole.left(whole.size() - 4)},
      {"last checksum byte cut off", whole.left(whole.size() - 1)},
      {"used size above capacity", withSlot(SlotHeader(16, 1, 24, 1), IntEntry(1, 1))},
      {"negative capacity", withSlot(SlotHeader(-16, 1, 0, 1), {})},
      {"negative used size", withSlot(SlotHeader(64, 1, -4, 1), {})},
      {"capacity past 2^31-1", withSlot(SlotHeader(0x7FFFFFFF - 35, 1, 0, 1), {})},
      {"capacity far past 2^31-1", withSlot(SlotHeader(0x7FFFFFF0, 1, 0, 1), {})},
      {"file header capacity 8", DocumentOf(FileHeader(1, 8) + SlotHeader(24, 1, 24, 1) + IntEntry(1, 1))},
      {"file header capacity 0", DocumentOf(FileHeader(1, 0))},
      // Slots that hold together, with entries that do not: each would be
      // read as it happens, or found or not by where the last search ended.
      {"entry shorter than its header", withSlot(SlotHeader(24, 1, 24, 1), EntryHead(16, 1, itInteger) + Le32(0))},
      {"entry past the used bytes", withSlot(SlotHeader(24, 1, 24, 1), EntryHead(28, 1, itInteger) + Le32(0))},
      {"zero entry size", withSlot(SlotHeader(48, 1, 48, 1), IntEntry(1, 1) + Le32(0) + QByteArray(20, '\0'))},
      {"unknown entry type", withSlot(SlotHeader(24, 1, 24, 1), EntryHead(24, 1, TIdentType(3)) + Le32(0))},
      {"double without room for its value", withSlot(SlotHeader(24, 1, 24, 1), EntryHead(24, 1, itDouble) + Le32(0))},
      {"text longer than its entry", withSlot(SlotHeader(32, 1, 32, 1), EntryHead(32, 1, itString) + Le32(9) + "abcd")},
      {"two entries of one key", withSlot(SlotHeader(48, 1, 48, 1), IntEntry(7, 1) + IntEntry(7, 2))},
      {"two live tables of one id", DocumentOf(FileHeader(2) + SlotHeader(24, 1, 24, 1) + IntEntry(1, 1) +
                                               SlotHeader(24, 1, 24, 1000) + IntEntry(1, 2))},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = TestPath(UniqueName(".vad"));
    WriteAll(path, c.Bytes);
    // An open working file that the load replaces.
    TDocumentBuilder doc(FEngine, UniqueName(".va"));
    doc.Table(1).Int(1, 2).Write();
    ExpectDamaged([&] { FEngine.LoadFile(path); });
    EXPECT_FALSE(FEngine.Opened());
    EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
  }
}

// Content of several megabytes: slots that straddle the blocks the load
// inflates into, and a table larger than a block. A damaged table anywhere in
// it stops the load, the last one as much as the first.
TEST_F(DamagedDocument, ADamagedTableAnywhereInALargeDocumentStopsTheLoad) {
  constexpr int kSlots = 600;
  constexpr int kLarge = kSlots / 2;
  auto table = [](int slot, bool damaged) {
    const int entries = slot == kLarge ? 70000 : 200 + slot % 7;
    QByteArray t;
    t.reserve(24 * (entries + 1));
    for (int e = 1; e <= entries; ++e)
      t += IntEntry(e, slot * 7 + e);
    // The key of the last entry once more.
    if (damaged)
      t += IntEntry(entries, -1);
    return t;
  };
  // The document's content with one table damaged (none for -1), and the
  // working file it loads as.
  auto build = [&](int damaged) {
    std::pair<QByteArray, QByteArray> result{FileHeader(kSlots), FileHeader(kSlots)};
    for (int slot = 0; slot < kSlots; ++slot) {
      const QByteArray t = table(slot, slot == damaged);
      const int capacity = RoundUpToStep(t.size(), 16384);
      const QByteArray header = SlotHeader(capacity, slot + 1, int(t.size()), 1000 + slot % 3);
      result.first += header + t;
      result.second += header + t + QByteArray(capacity - t.size(), '\0');
    }
    return result;
  };

  const auto [sound, working] = build(-1);
  const QString soundPath = TestPath(UniqueName("_sound.vad"));
  WriteAll(soundPath, DocumentOf(sound));
  ASSERT_GT(sound.size(), 4 << 20);
  FEngine.SetTempFileName(TestPath(UniqueName(".va")));
  ASSERT_NO_THROW(FEngine.LoadFile(soundPath));
  EXPECT_TRUE(ReadAll(FEngine.TempFileName()) == working) << "the working file differs from the document's slots";
  EXPECT_EQ(FEngine.TableID(), kSlots);

  for (int damaged : {0, 1, kLarge - 1, kLarge, kLarge + 1, kSlots - 1}) {
    SCOPED_TRACE(damaged);
    const QString path = TestPath(UniqueName(".vad"));
    WriteAll(path, DocumentOf(build(damaged).first));
    ExpectDamaged([&] { FEngine.LoadFile(path); });
    EXPECT_FALSE(FEngine.Opened());
    EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
  }
}

// The load takes the stream's checksum apart from inflating it: a document
// stored uncompressed, where nothing else finds a changed byte, is refused
// for a changed byte of its content or of its checksum, also where the
// checksum straddles two reads of the document.
TEST_F(DamagedDocument, TheChecksumIsCheckedWhereverItLies) {
  // The document is read 64 KiB at a time behind its head.
  constexpr qsizetype kRead = 65536;
  auto content = [](qsizetype text) {
    const QByteArray value(text, 'x');
    const QByteArray entry = EntryHead(24 + int(text), 1, itString) + Le32(int(text)) + value;
    return FileHeader(1) + SlotHeader(int(entry.size()), 1, int(entry.size()), 1) + entry;
  };
  // Stored streams whose checksum ends from just before to just past a read.
  std::map<qsizetype, qsizetype> texts;
  for (qsizetype text = kRead - 200; text < kRead; ++text) {
    const qsizetype length = Deflate(content(text), 0).size();
    if (length >= kRead - 1 && length <= kRead + 5 && !texts.count(length))
      texts[length] = text;
  }
  ASSERT_EQ(texts.size(), 7u);
  for (const auto &[length, text] : texts) {
    SCOPED_TRACE(length);
    const QByteArray stream = Deflate(content(text), 0);
    const QString path = TestPath(UniqueName(".vad"));
    WriteAll(path, DocumentHead() + stream);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    ASSERT_NO_THROW(FEngine.LoadFile(path));
    EXPECT_EQ(FEngine.ReadString(1), QByteArray(text, 'x'));
    FEngine.CloseFile();
    // A byte of the text, and each byte of the checksum.
    for (const qsizetype at : {length / 2, length - 4, length - 3, length - 2, length - 1}) {
      SCOPED_TRACE(at);
      QByteArray changed = stream;
      changed[at] = char(changed[at] ^ 0x20);
      WriteAll(path, DocumentHead() + changed);
      ExpectDamaged([&] { FEngine.LoadFile(path); });
      EXPECT_FALSE(FEngine.Opened());
      EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
    }
  }
}

TEST_F(DamagedDocument, MissingFileRaisesAndLeavesNoWorkingFile) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  EXPECT_THROW(FEngine.LoadFile(TestPath(UniqueName("_missing.vad"))), Exception);
  EXPECT_FALSE(FEngine.Opened());
  EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
}

// The highest resident memory of the process so far, in KiB.
long PeakResidentKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A slot that claims more used bytes than the stream holds is refused before
// memory for them is taken: a few bytes of a document cannot ask for a gigabyte.
TEST_F(DamagedDocument, AClaimedTableSizeTakesNoMemoryTheStreamDoesNotHold) {
  constexpr std::int32_t kClaimed = 1 << 30;
  const QString path = TestPath(UniqueName(".vad"));
  WriteAll(path, DocumentOf(FileHeader(1) + SlotHeader(kClaimed, 1, kClaimed, 1000) + IntEntry(1, 42)));
  FEngine.SetTempFileName(TestPath(UniqueName(".va")));
  const long before = PeakResidentKib();
  ExpectDamaged([&] { FEngine.LoadFile(path); });
  EXPECT_LT(PeakResidentKib() - before, 128 * 1024);
  EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
}

TEST_F(DamagedDocument, TheLastTableIdAsGeneratorOrTableIdIsRefused) {
  constexpr int kLast = std::numeric_limits<int>::max();
  struct TCase {
    const char *Name;
    std::function<void(TVAIOEngine &, int)> Set; // on the working file, with the item's position
  };
  const TCase cases[] = {
      {"generator", [](TVAIOEngine &e, int) { e.SetGenerator(kLast); }},
      {"table id", [](TVAIOEngine &e, int item) { e.WriteTableID(item, kLast); }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TDocumentBuilder doc(FEngine, UniqueName(QStringLiteral("_%1.va").arg(QLatin1String(c.Name))));
    doc.Table(1).Int(1, 2).Write();
    c.Set(FEngine, doc.Table(1000).Text(4097, QStringLiteral("Dům")).Write());
    const QString path = TestPath(UniqueName(QStringLiteral("_%1.vad").arg(QLatin1String(c.Name))));
    FEngine.SaveFile(path);
    ExpectDamaged([&] { FEngine.LoadFile(path); });
    EXPECT_FALSE(FEngine.Opened());
    EXPECT_FALSE(QFile::exists(FEngine.TempFileName()));
  }
}

TEST_F(SavedDocument, NoTableIsCreatedPastTheLastButOneId) {
  constexpr int kLast = std::numeric_limits<int>::max();
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  doc.Table(1).Int(1, 2).Write();
  FEngine.SetGenerator(kLast - 2);
  TTableBuilder item = doc.Table(1000);
  item.Text(4097, QStringLiteral("Dům"));
  item.Write();
  ASSERT_EQ(item.Id(), kLast - 1);
  // The document with the highest id handed out loads again.
  const QString path = TestPath(UniqueName(".vad"));
  FEngine.SaveFile(path);
  ASSERT_NO_THROW(FEngine.LoadFile(path));
  ASSERT_EQ(FEngine.Generator(), kLast - 1);
  const int itemPosition = FEngine.FindTableByID(kLast - 1);
  ASSERT_NE(itemPosition, -1);
  const QByteArray before = ReadAll(FEngine.TempFileName());

  try {
    doc.Table(1000).Text(4097, QStringLiteral("Garáž")).Write();
    ADD_FAILURE() << "a table was created";
  } catch (const EVAIOEngineError &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Do datového souboru nelze přidat další tabulku, čísla tabulek jsou "
                                          "vyčerpána !"));
  }
  // Nothing changed: the generator, the file and the current table.
  EXPECT_EQ(FEngine.Generator(), kLast - 1);
  EXPECT_EQ(ReadAll(FEngine.TempFileName()), before);
  EXPECT_EQ(FEngine.TableID(), kLast - 1);
  EXPECT_EQ(FEngine.ReadText(4097, QString()), QStringLiteral("Dům"));
  EXPECT_EQ(FEngine.FindTableByID(kLast - 1), itemPosition);
}

// ---------------------------------------------------------------- damaged working files

TEST_F(DamagedWorkingFile, OpenFileRaisesOnBrokenSlots) {
  const QByteArray fh = FileHeader(1);
  const QByteArray good = SlotHeader(24, 1, 24, 1) + IntEntry(1, 1);
  struct TCase {
    const char *Name;
    QByteArray Bytes;
  };
  const TCase cases[] = {
      {"empty", {}},
      {"shorter than the file header", fh.left(19)},
      {"file header capacity 8", FileHeader(1, 8) + good},
      // Read as a slot of 8 bytes, the header would be followed by a valid slot.
      {"file header capacity 8, aligned slot behind", FileHeader(1, 8) + Le32(0) + good},
      {"slot header cut off", fh + SlotHeader(24, 1, 24, 1).left(8)},
      {"slot header cut off after a slot", fh + good + SlotHeader(24, 2, 0, 1).left(15)},
      {"capacity past the end of the file", fh + SlotHeader(100, 1, 0, 1) + QByteArray(50, '\0')},
      {"capacity past the end after a slot", fh + good + SlotHeader(1000, 2, 0, 1) + QByteArray(10, '\0')},
      {"used size above capacity", fh + SlotHeader(16, 1, 24, 1) + QByteArray(16, '\0')},
      {"negative capacity", fh + SlotHeader(-16, 1, 0, 1) + QByteArray(32, '\0')},
      {"negative capacity of a deleted slot", fh + SlotHeader(-16, -1, 0, 1) + good},
      {"negative used size", fh + SlotHeader(16, 1, -1, 1) + QByteArray(16, '\0')},
      {"capacity 2^31-1", fh + SlotHeader(0x7FFFFFFF, 1, 0, 1) + QByteArray(16, '\0')},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    WriteAll(FEngine.TempFileName(), c.Bytes);
    ExpectDamaged([&] { FEngine.OpenFile(); });
    EXPECT_FALSE(FEngine.Opened());
  }
}

TEST_F(DamagedWorkingFile, ManySmallSlotsAreWalkedAndACutOneIsFoundAcrossReads) {
  // Slot headers are read in pages of the file; slots of 0 to 6 bytes put
  // headers across every page boundary.
  QByteArray file = FileHeader(1);
  constexpr int kSlots = 1500;
  for (int i = 0; i < kSlots; ++i)
    file += SlotHeader(i % 7, i % 5 == 4 ? -1 : i + 1, 0, 1) + QByteArray(i % 7, '\x55');
  FEngine.SetTempFileName(TestPath(UniqueName(".va")));
  WriteAll(FEngine.TempFileName(), file);
  ASSERT_NO_THROW(FEngine.OpenFile());
  std::vector<int> ids;
  for (int pos = FEngine.FindFirstTable(); pos != -1; pos = FEngine.FindNextTable(pos))
    ids.push_back(FEngine.ReadTableID(pos));
  std::vector<int> expected;
  for (int i = 0; i < kSlots; ++i)
    if (i % 5 != 4)
      expected.push_back(i + 1);
  EXPECT_EQ(ids, expected);
  EXPECT_EQ(FEngine.Generator(), kSlots - 1);
  FEngine.CloseFile();

  // The last header cut short, and a capacity reaching past the end, far
  // behind the first page.
  for (const QByteArray &tail : {SlotHeader(0, 9999, 0, 1).left(9), SlotHeader(40, 9999, 0, 1)}) {
    WriteAll(FEngine.TempFileName(), file + tail);
    ExpectDamaged([&] { FEngine.OpenFile(); });
    EXPECT_FALSE(FEngine.Opened());
  }
}

TEST_F(DamagedWorkingFile, RecoveryCutsTheSlotARunStoppedInAndKeepsTheLastWholeCopy) {
  // Table 2 grows out of its 24-byte slot and is being appended at the end.
  const QByteArray base =
      FileHeader(2) + SlotHeader(24, 1, 24, 1) + IntEntry(1, 10) + SlotHeader(24, 2, 24, 1000) + IntEntry(1, 20);
  const int oldSlot = int(kFileHeaderSize + kTableHeaderSize + 24);
  const QByteArray grown = SlotHeader(48, 2, 48, 1000) + IntEntry(1, 21) + IntEntry(5, 5);
  struct TCase {
    const char *Name;
    QByteArray Tail;
    std::int32_t Value; // of table 2 after the recovery
    qsizetype Size;     // of the recovered file
  };
  const TCase cases[] = {
      {"stopped inside the slot header", grown.left(9), 20, base.size()},
      {"stopped after the slot header", grown.left(kTableHeaderSize), 20, base.size()},
      {"stopped inside the table", grown.left(kTableHeaderSize + 24), 20, base.size()},
      {"stopped before the old slot was deleted", grown, 21, base.size() + grown.size()},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    WriteAll(FEngine.TempFileName(), base + c.Tail);
    ASSERT_NO_THROW(FEngine.RecoverFile());
    EXPECT_EQ(ReadAll(FEngine.TempFileName()).size(), c.Size);
    int id = 0;
    int next = 0;
    const int position = FEngine.FindTableByID(2);
    ASSERT_NE(position, -1);
    FEngine.OpenTable(position, id, next);
    EXPECT_EQ(FEngine.ReadInteger(1, 0), c.Value);
    EXPECT_EQ(FEngine.ReadTableID(oldSlot), c.Value == 20 ? 2 : -1);
    // What was recovered is a document that saves and loads again.
    const QString document = TestPath(UniqueName(".vad"));
    QFile::remove(document);
    FEngine.SaveFile(document);
    ASSERT_NO_THROW(FEngine.LoadFile(document));
    FEngine.OpenTable(FEngine.FindTableByID(2), id, next);
    EXPECT_EQ(FEngine.ReadInteger(1, 0), c.Value);
    EXPECT_EQ(FEngine.FindTableByID(1), kFileHeaderSize);
    FEngine.CloseFile();
  }
  // A last slot that no write of the engine leaves stays damaged.
  WriteAll(FEngine.TempFileName(), base + SlotHeader(-16, 2, 0, 1000));
  ExpectDamaged([&] { FEngine.RecoverFile(); });
  EXPECT_FALSE(FEngine.Opened());
}

// A table that outgrows its slot may move into a deleted slot behind it: its
// data goes in first and the slot's header last, so a run stopped inside
// leaves the slot deleted, and one stopped after it two copies, of which the
// recovery keeps the later.
TEST_F(DamagedWorkingFile, RecoveryAfterAMoveIntoADeletedSlot) {
  const QByteArray front =
      FileHeader(2) + SlotHeader(24, 1, 24, 1) + IntEntry(1, 10) + SlotHeader(24, 2, 24, 1000) + IntEntry(1, 20);
  const int oldSlot = int(kFileHeaderSize + kTableHeaderSize + 24);
  const QByteArray grown = IntEntry(1, 21) + IntEntry(5, 5);
  const struct {
    const char *Name;
    QByteArray Free; // the deleted slot behind
    std::int32_t Value;
  } cases[] = {
      {"stopped inside the table", SlotHeader(48, -1, 0, 1000) + grown.left(30) + QByteArray(18, '\0'), 20},
      {"stopped before the header", SlotHeader(48, -1, 0, 1000) + grown, 20},
      {"stopped before the old slot was deleted", SlotHeader(48, 2, 48, 1000) + grown, 21},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    WriteAll(FEngine.TempFileName(), front + c.Free);
    ASSERT_NO_THROW(FEngine.RecoverFile());
    int id = 0;
    int next = 0;
    FEngine.OpenTable(FEngine.FindTableByID(2), id, next);
    EXPECT_EQ(FEngine.ReadInteger(1, 0), c.Value);
    EXPECT_EQ(FEngine.ReadTableID(oldSlot), c.Value == 20 ? 2 : -1);
    FEngine.CloseFile();
  }
}

QByteArray StringEntry(std::int32_t ident, const QByteArray &text) {
  const int padded = int((text.size() + 4 + 7) / 8 * 8);
  return EntryHead(kEntryHeaderSize + padded, ident, itString) + Le32(std::int32_t(text.size())) + text +
         QByteArray(padded - 4 - text.size(), '\0');
}

// A table written again in its slot by an older version, stopped between its
// used size and its bytes or inside its bytes: the recovery keeps its entries
// up to the first that is not whole, and the document saves and loads again.
TEST_F(DamagedWorkingFile, RecoveryCutsATableRewrittenInItsSlotBackToItsLastWholeEntry) {
  const QByteArray front = FileHeader(2) + SlotHeader(48, 1, 24, 1) + IntEntry(1, 10) + QByteArray(24, '\0');
  const int slot = int(front.size());
  constexpr int kRoom = 128;
  const QByteArray name = StringEntry(7, "Rodinný dům");
  struct TCase {
    const char *Name;
    std::int32_t UsedSize; // in the slot header
    QByteArray Bytes;      // the slot's data, zero-padded to its room
    QByteArray Kept;       // the table after the recovery
  };
  const TCase cases[] = {
      {"used size raised over zeros", 96, IntEntry(1, 20) + IntEntry(2, 21), IntEntry(1, 20) + IntEntry(2, 21)},
      {"used size ending inside an entry that moved", 48, name + IntEntry(1, 20), name},
      {"used size over stale bytes of the table", 72, IntEntry(1, 20) + IntEntry(2, 21) + IntEntry(1, 19),
       IntEntry(1, 20) + IntEntry(2, 21)},
      {"used size ending inside an entry written in part", 72,
       IntEntry(1, 20) + IntEntry(2, 21) + EntryHead(40, 3, itString) + Le32(4) + "abcd",
       IntEntry(1, 20) + IntEntry(2, 21)},
      {"whole table", 48, IntEntry(1, 20) + IntEntry(2, 21), IntEntry(1, 20) + IntEntry(2, 21)},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    WriteAll(FEngine.TempFileName(),
             front + SlotHeader(kRoom, 2, c.UsedSize, 1000) + c.Bytes + QByteArray(kRoom - c.Bytes.size(), '\0'));
    ASSERT_NO_THROW(FEngine.RecoverFile());
    const int position = FEngine.FindTableByID(2);
    ASSERT_EQ(position, slot);
    EXPECT_EQ(StoredTableBytes(FEngine, position), c.Kept);
    const QString document = TestPath(UniqueName(".vad"));
    QFile::remove(document);
    ASSERT_NO_THROW(FEngine.SaveFile(document));
    ASSERT_NO_THROW(FEngine.LoadFile(document));
    EXPECT_EQ(StoredTableBytes(FEngine, FEngine.FindTableByID(2)), c.Kept);
    EXPECT_EQ(StoredTableBytes(FEngine, FEngine.FindTableByID(1)), IntEntry(1, 10));
    FEngine.CloseFile();
  }
}

// Stops a run of tables that grow, shrink, move and are deleted after every
// change of its working file, and recovers what it left.
class TStoppedRun {
public:
  explicit TStoppedRun(TVAIOEngine &engine) : FEngine(engine) {
    FRun = this;
    TVAIOEngine::WriteTrace = [](const TVAIOEngine &e) {
      if (FRun && &e == &FRun->FEngine)
        FRun->Stopped();
    };
  }
  ~TStoppedRun() {
    TVAIOEngine::WriteTrace = nullptr;
    FRun = nullptr;
  }
  TStoppedRun(const TStoppedRun &) = delete;
  TStoppedRun &operator=(const TStoppedRun &) = delete;

  // The table of Id is being written: after the write it holds After
  // (nullopt: it is gone).
  void Writing(int id, std::optional<QByteArray> after) {
    FId = id;
    const auto it = FDone.find(id);
    FBefore = it != FDone.end() ? std::optional(it->second) : std::nullopt;
    FAfter = std::move(after);
  }
  void Written() {
    if (FAfter)
      FDone[FId] = *FAfter;
    else
      FDone.erase(FId);
    FId = -1;
  }
  int Stops() const { return FStops; }

private:
  // The working file as a kill here would leave it, recovered, saved and loaded.
  void Stopped() {
    ++FStops;
    SCOPED_TRACE("stop " + std::to_string(FStops));
    const QString left = TestPath(UniqueName(".left.va"));
    WriteAll(left, ReadAll(FEngine.TempFileName()));
    TVAIOEngine recovered;
    recovered.SetTempFileName(left);
    try {
      recovered.RecoverFile();
      ExpectTables(recovered, "recovered");
      // Tables as the engine wrote them save and load; every few stops the
      // whole way is gone, each save waiting for the disk.
      if (FStops % 8 != 0) {
        recovered.DestroyFile();
        return;
      }
      const QString document = TestPath(UniqueName(".left.vad"));
      QFile::remove(document);
      recovered.SaveFile(document);
      recovered.LoadFile(document);
      ExpectTables(recovered, "reopened");
    } catch (const Exception &e) {
      ADD_FAILURE() << e.Message().toStdString();
    }
    recovered.DestroyFile();
  }

  // Every table written before holds what it was written with; the one being
  // written holds what it held or what it gets, and no other table is there.
  void ExpectTables(TVAIOEngine &e, const char *stage) {
    SCOPED_TRACE(stage);
    std::map<int, QByteArray> found;
    for (int position = e.FindFirstTable(); position != -1; position = e.FindNextTable(position))
      found[e.ReadTableID(position)] = StoredTableBytes(e, position);
    std::map<int, QByteArray> expected = FDone;
    const auto it = found.find(FId);
    if (FId != -1) {
      const std::optional<QByteArray> now = it != found.end() ? std::optional(it->second) : std::nullopt;
      EXPECT_TRUE(now == FBefore || now == FAfter) << "table " << FId << " is neither as it was nor as it is written";
      expected.erase(FId);
      if (it != found.end())
        found.erase(it);
    }
    EXPECT_EQ(found, expected);
  }

  static inline TStoppedRun *FRun = nullptr;
  TVAIOEngine &FEngine;
  std::map<int, QByteArray> FDone;
  int FId = -1;
  std::optional<QByteArray> FBefore, FAfter;
  int FStops = 0;
};

QByteArray CurrentTableBytes(const TVAIOEngine &e) {
  return QByteArray(reinterpret_cast<const char *>(e.Table().data()), e.TableSize());
}

TEST_F(DamagedWorkingFile, ARunStoppedAfterAnyWriteLeavesEveryTableWrittenBefore) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  TStoppedRun run(FEngine);
  constexpr int kTables = 3;
  int positions[kTables] = {-1, -1, -1};
  int rows[kTables] = {};
  for (int step = 0; step < 150; ++step) {
    const int t = step % kTables;
    int id = 0;
    int next = 0;
    if (positions[t] < 0) {
      FEngine.CreateTable(positions[t], id, 1000 + t);
      rows[t] = 0;
    } else {
      FEngine.OpenTable(positions[t], id, next);
    }
    // A name of changing length in front moves every entry behind it.
    FEngine.WriteString(1, QByteArray(1 + step * 5 % 37, char('a' + t)));
    // A long text that comes and goes grows the table past its slot and
    // shrinks it in its slot again.
    FEngine.WriteString(3, RandomBytes(step % 7 * 2900, unsigned(step)));
    const int row = rows[t]++;
    FEngine.WriteText(2, QStringLiteral("Řádek %1").arg(QString(row % 13, QLatin1Char('x'))), 0, row);
    FEngine.WriteDouble(2, row * 1.25, 0, row);
    FEngine.WriteInteger(2, row + 1, 0, -1);
    run.Writing(FEngine.TableID(), CurrentTableBytes(FEngine));
    FEngine.WriteTable(positions[t]);
    run.Written();
    // Now and then a table goes, and its slot is free for one that moves.
    if (step % 17 == 16) {
      FEngine.OpenTable(positions[t], id, next);
      run.Writing(id, std::nullopt);
      FEngine.DeleteTable(positions[t]);
      run.Written();
      positions[t] = -1;
    }
    if (::testing::Test::HasFailure())
      break;
  }
  EXPECT_GT(run.Stops(), 300);
}

// A disk without room for the copy still takes the table in its slot.
TEST_F(DamagedWorkingFile, ATableWhoseEntriesMoveIsWrittenInItsSlotOnAFullDisk) {
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  const int position = doc.Table(1000).String(1, "Dům").Int(2, 7).Write();
  const qint64 size = ReadAll(FEngine.TempFileName()).size();
  int id = 0;
  int next = 0;
  FEngine.OpenTable(position, id, next);
  FEngine.WriteString(1, "Rodinný dům se zahradou");
  int written = position;
  {
    TFileSizeLimit limit{rlim_t(size)};
    ASSERT_TRUE(limit.Active());
    ASSERT_NO_THROW(FEngine.WriteTable(written));
  }
  EXPECT_EQ(written, position);
  EXPECT_EQ(ReadAll(FEngine.TempFileName()).size(), size);
  TVAIOEngine reader;
  reader.SetTempFileName(FEngine.TempFileName());
  reader.OpenFile();
  reader.OpenTable(position, id, next);
  EXPECT_EQ(reader.ReadString(1), QByteArray("Rodinný dům se zahradou"));
  EXPECT_EQ(reader.ReadInteger(2), 7);
}

TEST_F(DamagedWorkingFile, ReadingDamagedEntriesRaises) {
  using TRead = std::function<void(TVAIOEngine &)>;
  const TRead readInteger1 = [](TVAIOEngine &e) { e.ReadInteger(1, 0); };
  const TRead readInteger2 = [](TVAIOEngine &e) { e.ReadInteger(2, 0); };
  const TRead readDouble1 = [](TVAIOEngine &e) { e.ReadDouble(1, 0.0); };
  const TRead readString1 = [](TVAIOEngine &e) { e.ReadString(1, QByteArray()); };
  const TRead readText1 = [](TVAIOEngine &e) { e.ReadText(1, QString()); };
  struct TCase {
    const char *Name;
    QByteArray Used; // the table's used bytes
    TRead Read;
  };
  const TCase cases[] = {
      {"entry size 5", Le32(5) + IntEntry(1, 1).mid(4), readInteger1},
      {"negative entry size", Le32(-24) + IntEntry(1, 1).mid(4), readInteger1},
      {"entry size past the used size", Le32(40) + IntEntry(1, 1).mid(4), readInteger1},
      {"damage behind a good entry", IntEntry(1, 1) + Le32(-1) + IntEntry(2, 2).mid(4), readInteger2},
      {"two bytes behind a good entry", IntEntry(1, 1) + QByteArray(2, '\1'), readInteger2},
      {"integer entry of 20 bytes", EntryHead(20, 1, itInteger), readInteger1},
      {"double entry of 24 bytes", EntryHead(24, 1, itDouble) + Le32(0), readDouble1},
      {"string entry without length", EntryHead(20, 1, itString), readString1},
      {"string length past its entry", EntryHead(28, 1, itString) + Le32(50) + "abcd", readString1},
      {"string length past its entry, as text", EntryHead(28, 1, itString) + Le32(5) + "abcd", readText1},
      {"negative string length", EntryHead(28, 1, itString) + Le32(-1) + "abcd", readString1},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    FEngine.SetTempFileName(TestPath(UniqueName(".va")));
    // Spare room behind the used bytes, so only the used size bounds the entries.
    const int capacity = int(c.Used.size()) + 64;
    WriteAll(FEngine.TempFileName(),
             FileHeader(1) + SlotHeader(capacity, 1, int(c.Used.size()), 1) + c.Used + QByteArray(64, '\x7F'));
    ASSERT_NO_THROW(FEngine.OpenFile());
    int id = 0;
    int next = 0;
    FEngine.OpenTable(FEngine.FindFirstTable(), id, next);
    ExpectDamaged([&] { c.Read(FEngine); });
    FEngine.CloseFile();
  }
}

TEST_F(DamagedWorkingFile, ZeroEntrySizeEndsTheSearchWithoutDamage) {
  FEngine.SetTempFileName(TestPath(UniqueName(".va")));
  const QByteArray used = Le32(0) + QByteArray(20, '\0') + IntEntry(1, 9);
  WriteAll(FEngine.TempFileName(), FileHeader(1) + SlotHeader(int(used.size()), 1, int(used.size()), 1) + used);
  FEngine.OpenFile();
  int id = 0;
  int next = 0;
  FEngine.OpenTable(FEngine.FindFirstTable(), id, next);
  EXPECT_EQ(FEngine.ReadInteger(1, 77), 77);
  EXPECT_EQ(FEngine.ReadString(1, "none"), QByteArray("none"));
}

// ---------------------------------------------------------------- compressed text values

QByteArray Compressed(const QByteArray &text) {
  QByteArray packed;
  CompressText(text, packed);
  return packed;
}

QByteArray Decompressed(const QByteArray &packed) {
  QByteArray text("not touched");
  DecompressText(packed, text);
  return text;
}

TEST(CompressedText, EmptyTextIsMarkerSizeAndAnEmptyStream) {
  const QByteArray packed = Compressed(QByteArray());
  ASSERT_GT(packed.size(), kMarkerSize + 4);
  EXPECT_EQ(packed.left(kMarkerSize), QByteArray("{498A6079-8E37-4754-AE69-BDB5A488D2F1}"));
  EXPECT_EQ(Get32(packed, kMarkerSize), packed.size() - kMarkerSize - 4);
  EXPECT_EQ(InflateAll(packed.mid(kMarkerSize + 4)), QByteArray());
  EXPECT_EQ(Decompressed(packed), QByteArray());
}

TEST(CompressedText, RoundTripsByteForByte) {
  QByteArray withZeros = RtfLike(5000);
  withZeros[17] = '\0';
  withZeros[4999] = '\xFF';
  // Around the 65536-byte blocks of the reader, and a long RTF text.
  const QByteArray texts[] = {
      "a", RtfLike(65535), RtfLike(65536), RtfLike(65537), RtfLike(300000), RandomBytes(70000, 1), withZeros};
  for (const QByteArray &text : texts) {
    SCOPED_TRACE(text.size());
    const QByteArray packed = Compressed(text);
    ASSERT_GT(packed.size(), kMarkerSize + 6);
    EXPECT_EQ(packed.left(kMarkerSize), QByteArray(kCompressedTextMarker));
    EXPECT_EQ(Get32(packed, kMarkerSize), packed.size() - kMarkerSize - 4);
    // Level 1.
    EXPECT_EQ(quint8(packed[kMarkerSize + 4]), 0x78);
    EXPECT_EQ(quint8(packed[kMarkerSize + 5]) >> 6, 0);
    EXPECT_EQ(InflateAll(packed.mid(kMarkerSize + 4)), text);
    EXPECT_EQ(Decompressed(packed), text);
  }
}

TEST(CompressedText, TextWithoutTheWholeMarkerIsReturnedUnchanged) {
  const QByteArray marker(kCompressedTextMarker);
  QByteArray wrongChar = marker + Le32(4) + "abcd";
  wrongChar[10] = 'x';
  const QByteArray texts[] = {
      "",
      RtfLike(2000),
      "{498A6079",
      marker.left(37),
      marker.left(37) + "?" + Le32(3),
      marker.toLower() + Le32(0),
      wrongChar,
      " " + Compressed("text"),
  };
  for (const QByteArray &text : texts) {
    SCOPED_TRACE(text.left(60).toStdString());
    EXPECT_EQ(Decompressed(text), text);
  }
}

TEST(CompressedText, DamagedValuesRaise) {
  const QByteArray marker(kCompressedTextMarker);
  const QByteArray packed = Compressed(RtfLike(20000));
  const qint32 n = Get32(packed, kMarkerSize);
  const QByteArray stream = packed.mid(kMarkerSize + 4);
  QByteArray corrupt = packed;
  for (qsizetype i = 0; i < 4; ++i)
    corrupt[corrupt.size() / 2 + i] = char(~corrupt[corrupt.size() / 2 + i]);
  struct TCase {
    const char *Name;
    QByteArray Packed;
  };
  const TCase cases[] = {
      {"marker only", marker},
      {"one size byte", marker + Le32(0).left(1)},
      {"three size bytes", marker + Le32(0).left(3)},
      {"size above the bytes that follow", marker + Le32(n + 1) + stream},
      {"bytes cut, size kept", packed.left(packed.size() - 10)},
      {"size far above the bytes that follow", marker + Le32(0x7FFFFFFF) + stream},
      {"negative size", marker + Le32(-1) + stream},
      {"zlib data cut, size fits", marker + Le32(n - 10) + stream.left(n - 10)},
      {"checksum cut, size fits", marker + Le32(n - 4) + stream.left(n - 4)},
      {"size zero", marker + Le32(0) + stream},
      {"corrupt zlib data", corrupt},
      {"not zlib", marker + Le32(8) + "12345678"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    ExpectDamaged([&] { Decompressed(c.Packed); });
    QByteArray text;
    ExpectDamaged([&] { DecompressTextBuffer(c.Packed.constData(), int(c.Packed.size()), text); });
  }
}

TEST(CompressedText, BufferHoldsPlainTextUpToItsFirstZeroOrACompressedValue) {
  const QByteArray long4096 = RtfLike(4096);
  struct TCase {
    const char *Name;
    QByteArray Buffer;
    QByteArray Text;
  };
  const TCase cases[] = {
      {"plain, zero inside", QByteArray("abc\0def", 7), "abc"},
      {"plain, zero first", QByteArray("\0abc", 4), ""},
      {"plain, no zero", long4096, long4096},
      {"start of the marker", QByteArray("{498A6079\0zz", 12), "{498A6079"},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // An exact-size heap copy: a read past Size is caught by the sanitizer.
    std::vector<char> exact(c.Buffer.begin(), c.Buffer.end());
    QByteArray text("not touched");
    DecompressTextBuffer(exact.data(), int(exact.size()), text);
    EXPECT_EQ(text, c.Text);
  }
}

TEST(CompressedText, EmptyBufferWithoutStorageGivesEmptyText) {
  // What an empty std::vector or QByteArray::data() of nothing hands over.
  QByteArray text("not touched");
  DecompressTextBuffer(nullptr, 0, text);
  EXPECT_EQ(text, QByteArray());
  DecompressTextBuffer("abc", -1, text);
  EXPECT_EQ(text, QByteArray());
}

// A compressed text value of Size zero bytes, deflated a piece at a time so
// that the test never holds the text itself.
QByteArray CompressedZeros(qint64 size) {
  z_stream z{};
  // Runs only: as small as deflate makes zeros, and fast.
  EXPECT_EQ(deflateInit2(&z, 9, Z_DEFLATED, 15, 8, Z_RLE), Z_OK);
  static const QByteArray zeros(1 << 20, '\0');
  QByteArray stream;
  char out[65536];
  for (qint64 left = size;;) {
    const qint64 n = std::min<qint64>(left, zeros.size());
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.constData()));
    z.avail_in = uInt(n);
    left -= n;
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = reinterpret_cast<Bytef *>(out);
      z.avail_out = sizeof out;
      deflate(&z, flush);
      stream.append(out, qsizetype(sizeof out - z.avail_out));
    } while (z.avail_out == 0);
    if (flush == Z_FINISH)
      break;
  }
  deflateEnd(&z);
  return QByteArray(kCompressedTextMarker, kMarkerSize) + Le32(std::int32_t(stream.size())) + stream;
}

TEST(CompressedText, AValueLargerThanAnyTextOfTheProgramIsRefused) {
  // A tenth of a megabyte that would inflate to a byte more than 129 MiB:
  // more than the largest picture the image reader takes, with its headers.
  const QByteArray bomb = CompressedZeros((qint64(129) << 20) + 1);
  ASSERT_LT(bomb.size(), 150 * 1024);
  QByteArray text;
  ExpectDamaged([&] { DecompressText(bomb, text); });
  ExpectDamaged([&] { DecompressTextBuffer(bomb.constData(), int(bomb.size()), text); });
  // A large real value still reads.
  DecompressText(CompressedZeros(8 << 20), text);
  EXPECT_EQ(text.size(), 8 << 20);
}

// A compressed text that inflates beyond any value the program writes (its
// largest, a bitmap of 128 MiB of pixels, with room for its headers) is
// refused when the document is loaded, not inflated at every read of it.
TEST_F(SavedDocument, LoadRefusesACompressedTextBeyondWhatTheProgramWrites) {
  constexpr qsizetype kLargest = qsizetype(129) << 20;
  TDocumentBuilder doc(FEngine, UniqueName(".va"));
  const struct {
    qsizetype Size;
    bool Loads;
  } cases[] = {{kLargest, true}, {kLargest + 1, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Size);
    const QByteArray packed = CompressedZeros(c.Size);
    TTableBuilder table = doc.Table(1);
    table.Int(1, 2).String(2, packed);
    table.Write();
    const QString path = TestPath(UniqueName(".vad"));
    FEngine.SaveFile(path);
    FEngine.DeleteTable(FEngine.FindTableByID(table.Id()));
    TVAIOEngine loaded;
    loaded.SetTempFileName(TestPath(UniqueName("_loaded.va")));
    if (c.Loads) {
      ASSERT_NO_THROW(loaded.LoadFile(path));
      EXPECT_TRUE(loaded.Opened());
      loaded.DestroyFile();
    } else {
      ExpectDamaged([&] { loaded.LoadFile(path); });
    }
  }
}

TEST(CompressedText, CompressedValueInAZeroPaddedBuffer) {
  const QByteArray text = RtfLike(30000);
  const QByteArray packed = Compressed(text);
  ASSERT_LT(packed.size(), 4096);
  std::vector<char> field(4096, '\0');
  std::copy(packed.begin(), packed.end(), field.begin());
  QByteArray out;
  DecompressTextBuffer(field.data(), int(field.size()), out);
  EXPECT_EQ(out, text);
  // A field shorter than the value it claims to hold.
  ExpectDamaged([&] { DecompressTextBuffer(field.data(), int(packed.size()) - 1, out); });
}

// ---------------------------------------------------------------- zlib streams

template <class E, class F> void ExpectInvalidOperation(F &&f) {
  try {
    f();
    ADD_FAILURE() << "no exception";
  } catch (const E &e) {
    EXPECT_EQ(e.Message(), kInvalidOperation);
  } catch (...) {
    ADD_FAILURE() << "an exception of another class";
  }
}

TEST(ZlibStreams, CompressionStreamIsWriteOnlyAndCountsBytesTakenIn) {
  QByteArray out;
  QBuffer sink(&out);
  sink.open(QIODevice::WriteOnly);
  TCompressionStream zip(clFastest, &sink);
  const QByteArray data = RtfLike(1234);
  EXPECT_EQ(zip.Write(data.constData(), 1000), 1000);
  EXPECT_EQ(zip.Write(data.constData() + 1000, 234), 234);
  EXPECT_EQ(zip.Seek(0, soCurrent), 1234);
  char b[4];
  ExpectInvalidOperation<ECompressionError>([&] { zip.Read(b, 4); });
  ExpectInvalidOperation<ECompressionError>([&] { zip.Seek(0, soBeginning); });
  ExpectInvalidOperation<ECompressionError>([&] { zip.Seek(1, soCurrent); });
  ExpectInvalidOperation<ECompressionError>([&] { zip.Seek(-1, soCurrent); });
  ExpectInvalidOperation<ECompressionError>([&] { zip.Seek(0, soEnd); });
  zip.Finish();
  EXPECT_EQ(InflateAll(out), data);
}

// Lengths around the sixteen bytes taken at a time and the longest run
// between two reductions; bytes of 0xFF give the largest sums.
TEST(ZlibStreams, TheChecksumIsZlibsAdler32) {
  const QByteArray random = RandomBytes((1 << 20) + 7, 5);
  const QByteArray full((1 << 20) + 7, char(0xFF));
  const std::size_t lengths[] = {0, 1, 15, 16, 17, 31, 5551, 5552, 5553, 5568, 5569, 100000, (1 << 20) + 7};
  const std::uint32_t starts[] = {1, 0xFFF0FFF0u, 0x12345678u % 65521u};
  for (const QByteArray *data : {&random, &full})
    for (const std::size_t length : lengths) {
      for (const std::uint32_t start : starts) {
        const auto *bytes = reinterpret_cast<const std::uint8_t *>(data->constData());
        const uLong expected = adler32_z(start, bytes, length);
        EXPECT_EQ(Adler32(start, bytes, length), expected) << length << " " << start;
        // In pieces, as the blocks of a save come.
        const std::size_t cut = length / 3 + 1;
        if (cut < length) {
          EXPECT_EQ(Adler32(Adler32(start, bytes, cut), bytes + cut, length - cut), expected) << length;
        }
      }
    }
}

// With the checksum left to the caller the stream must still be the one zlib
// writes: header, deflate and trailer byte for byte, so that any reader takes it.
TEST(ZlibStreams, ACallersChecksumGivesTheStreamZlibWrites) {
  struct TCase {
    TCompressionLevel Level;
    int ZlibLevel;
    int Size;
  };
  const TCase cases[] = {
      {clFastest, 1, 300000}, {clDefault, Z_DEFAULT_COMPRESSION, 300000}, {clMax, 9, 70000}, {clFastest, 1, 0}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.ZlibLevel);
    // Compressible and not: the first half repeats, the second is noise.
    const QByteArray data = RtfLike(c.Size / 2) + RandomBytes(c.Size - c.Size / 2, 7);
    QByteArray expected(int(compressBound(uLong(data.size()))), '\0');
    uLongf expectedSize = uLongf(expected.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef *>(expected.data()), &expectedSize,
                        reinterpret_cast<const Bytef *>(data.constData()), uLong(data.size()), c.ZlibLevel),
              Z_OK);
    expected.truncate(int(expectedSize));

    QByteArray out;
    QBuffer sink(&out);
    sink.open(QIODevice::WriteOnly);
    TCompressionStream zip(c.Level, &sink);
    zip.LeaveChecksumToCaller();
    // Pieces of many sizes, as the save hands them.
    for (int at = 0, step = 1; at < data.size(); at += step, step = step * 3 % 70001 + 1)
      zip.Write(data.constData() + at, std::min<qint64>(step, data.size() - at));
    ExpectInvalidOperation<ECompressionError>([&] { zip.Finish(); });
    zip.FinishWithChecksum(std::uint32_t(
        adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size()))));
    EXPECT_EQ(out, expected);
  }
}

TEST(ZlibStreams, TheChecksumIsLeftToTheCallerOnlyBeforeTheFirstBytes) {
  QByteArray out;
  QBuffer sink(&out);
  sink.open(QIODevice::WriteOnly);
  TCompressionStream zip(clFastest, &sink);
  zip.Write("abc", 3);
  ExpectInvalidOperation<ECompressionError>([&] { zip.LeaveChecksumToCaller(); });
  ExpectInvalidOperation<ECompressionError>([&] { zip.FinishWithChecksum(0); });
  zip.Finish();
  EXPECT_EQ(InflateAll(out), QByteArray("abc"));
}

TEST(ZlibStreams, CompressionContinuesWhereItLeftTheDeviceAfterTheDeviceMoved) {
  const QByteArray data = RandomBytes(200000, 21);
  QByteArray out("HEAD");
  QBuffer sink(&out);
  sink.open(QIODevice::ReadWrite);
  sink.seek(4);
  {
    TCompressionStream zip(clFastest, &sink);
    zip.Write(data.constData(), 100000);
    // Someone else moves the device between blocks.
    sink.seek(0);
    zip.Write(data.constData() + 100000, data.size() - 100000);
    zip.Finish();
  }
  EXPECT_EQ(out.left(4), QByteArray("HEAD"));
  EXPECT_EQ(InflateAll(out.mid(4)), data);
}

TEST(ZlibStreams, DecompressionStreamIsReadOnlyAndSeeksForwardOrToTheStart) {
  const QByteArray data = RtfLike(100000);
  QByteArray z = Deflate(data);
  QBuffer source(&z);
  source.open(QIODevice::ReadOnly);
  TDecompressionStream unzip(&source);
  ExpectInvalidOperation<EDecompressionError>([&] { unzip.Write("x", 1); });

  QByteArray got(100, '\0');
  ASSERT_EQ(unzip.Read(got.data(), 100), 100);
  EXPECT_EQ(got, data.left(100));
  // Forward seeks skip what lies between.
  EXPECT_EQ(unzip.Seek(1000, soCurrent), 1100);
  ASSERT_EQ(unzip.Read(got.data(), 100), 100);
  EXPECT_EQ(got, data.mid(1100, 100));
  EXPECT_EQ(unzip.Seek(0, soCurrent), 1200);
  EXPECT_EQ(unzip.Seek(50000, soBeginning), 50000);
  ASSERT_EQ(unzip.Read(got.data(), 100), 100);
  EXPECT_EQ(got, data.mid(50000, 100));
  ExpectInvalidOperation<EDecompressionError>([&] { unzip.Seek(-1, soCurrent); });
  ExpectInvalidOperation<EDecompressionError>([&] { unzip.Seek(10, soBeginning); });
  ExpectInvalidOperation<EDecompressionError>([&] { unzip.Seek(0, soEnd); });
  // Back to the start: inflating begins again.
  EXPECT_EQ(unzip.Seek(0, soBeginning), 0);
  QByteArray all(data.size() + 10, '\0');
  EXPECT_EQ(unzip.Read(all.data(), all.size()), data.size());
  EXPECT_EQ(all.left(data.size()), data);
  EXPECT_TRUE(unzip.Finished());
  // Past the end: nothing more.
  EXPECT_EQ(unzip.Seek(10, soCurrent), data.size());
  EXPECT_EQ(unzip.Read(got.data(), 10), 0);
}

TEST(ZlibStreams, DecompressionContinuesWhereItLeftTheDeviceAfterTheDeviceMoved) {
  const QByteArray data = RandomBytes(200000, 22);
  QByteArray in = QByteArray("JUNK") + Deflate(data);
  QBuffer source(&in);
  source.open(QIODevice::ReadOnly);
  source.seek(4);
  TDecompressionStream unzip(&source);
  QByteArray all(data.size(), '\0');
  ASSERT_EQ(unzip.Read(all.data(), 70000), 70000);
  source.seek(0);
  ASSERT_EQ(unzip.Read(all.data() + 70000, data.size() - 70000), data.size() - 70000);
  EXPECT_EQ(all, data);
  EXPECT_TRUE(unzip.Finished());
}

TEST(ZlibStreams, ReadOfACutStreamReturnsWhatWasProduced) {
  const QByteArray data = RtfLike(30000);
  const TFlushed flushed = DeflateWithFlushes(data, {20000});
  QByteArray cut = flushed.Data.left(flushed.Offsets[0]);
  QBuffer source(&cut);
  source.open(QIODevice::ReadOnly);
  TDecompressionStream unzip(&source);
  QByteArray out(data.size(), '\0');
  EXPECT_EQ(unzip.Read(out.data(), out.size()), 20000);
  EXPECT_EQ(out.left(20000), data.left(20000));
  EXPECT_FALSE(unzip.Finished());
  EXPECT_EQ(unzip.Read(out.data(), 10), 0);
}

TEST(ZlibStreams, DamagedInputRaisesTheDamagedMessage) {
  QByteArray z = Deflate(RtfLike(50000));
  for (qsizetype i = 0; i < 4; ++i)
    z[z.size() / 2 + i] = char(~z[z.size() / 2 + i]);
  QBuffer source(&z);
  source.open(QIODevice::ReadOnly);
  TDecompressionStream unzip(&source);
  std::vector<char> out(60000);
  try {
    unzip.Read(out.data(), qint64(out.size()));
    ADD_FAILURE() << "no exception";
  } catch (const EDecompressionError &e) {
    EXPECT_EQ(e.Message(), kDamaged);
  }
}

} // namespace
