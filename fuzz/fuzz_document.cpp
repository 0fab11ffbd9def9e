// One input is tried as a document (.vad), as a working file (.va) and as a
// compressed text value. Exception is how the engine refuses bad data, so it
// is caught; a sanitizer report, any other exception, a hang, or a saved
// document that does not load back the same is a finding.

#include "FuzzSupport.h"
#include "FuzzZlib.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QByteArray>
#include <QFile>
#include <QHashFunctions>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

// The preset builds the engine with recoverable UBSan; a report must stop the run.
extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

// Keeps one input's own work bounded; the engine's work is not limited. Each
// table a walk passes can move to the end of the file with a slot of 16 KiB,
// so inputs of hundreds of small slots were the slowest by far; past a few
// dozen tables a walk reaches no code that fewer tables do not.
constexpr int kMaxTables = 64;
constexpr int kMaxEntries = 256;
constexpr int kProbeIdent = 0x7A11;
constexpr int kMissingIdent = 0x7A12;
const int kFixedIdents[] = {0, 1, 2, 3, kElementTableIdent, -1, kProbeIdent};

std::unique_ptr<QTemporaryDir> gDir;
QString gDocumentIn, gDocumentWork, gDocumentOut, gDocumentBackup, gWorkingFile, gReloaded;

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "fuzz_document: %s\n", what);
  std::abort();
}

void WriteInput(const QString &path, const std::uint8_t *data, std::size_t size) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
    Fail("cannot write the input file");
}

struct TKey {
  std::int32_t Ident, Col, Row;
};

// The keys of the current table's entries, read the way the engine lays them
// out but without trusting any size.
std::vector<TKey> EntryKeys(const TVAIOEngine &engine) {
  std::vector<TKey> keys;
  const TTable &table = engine.Table();
  const std::int64_t used = std::min<std::int64_t>(std::max(engine.TableSize(), 0), std::int64_t(table.size()));
  for (std::int64_t pos = 0; pos + kEntryHeaderSize <= used && int(keys.size()) < kMaxEntries;) {
    const std::uint8_t *e = table.data() + pos;
    const std::int32_t size = qFromLittleEndian<std::int32_t>(e);
    if (size < kEntryHeaderSize || size > used - pos)
      break;
    keys.push_back({qFromLittleEndian<std::int32_t>(e + 4), qFromLittleEndian<std::int32_t>(e + 8),
                    qFromLittleEndian<std::int32_t>(e + 12)});
    pos += size;
  }
  return keys;
}

bool HasTextMarker(const QByteArray &value) {
  return value.startsWith(QByteArray::fromRawData(kCompressedTextMarker, sizeof kCompressedTextMarker - 1));
}

void TryDecompress(const QByteArray &value) {
  QByteArray text;
  try {
    DecompressText(value, text);
  } catch (const Exception &) {
  }
  // Behind the marker both inflate the same way; inflating is the dearest
  // part of a text, so the buffer form only takes the plain ones.
  if (HasTextMarker(value))
    return;
  try {
    DecompressTextBuffer(value.constData(), int(value.size()), text);
  } catch (const Exception &) {
  }
}

// Every reader on every key, whatever type the entry claims. The fixed idents
// are read without a default only where they exist: a missing one raises
// "Not found", the same each time, and an exception costs more under the
// sanitizers than all the reads of a table (MissingEntryRaises tries it once).
void ReadEntries(TVAIOEngine &engine) {
  for (const TKey &k : EntryKeys(engine)) {
    try {
      engine.ReadInteger(k.Ident, 0, k.Col, k.Row);
      engine.ReadBoolean(k.Ident, false, k.Col, k.Row);
      engine.ReadDouble(k.Ident, 0.0, k.Col, k.Row);
      TryDecompress(engine.ReadString(k.Ident, QByteArray(), k.Col, k.Row));
      engine.ReadText(k.Ident, QString(), k.Col, k.Row);
    } catch (const Exception &) {
    }
  }
  for (const int ident : kFixedIdents) {
    try {
      if (engine.IdentExists(ident, itInteger))
        engine.ReadInteger(ident);
    } catch (const Exception &) {
    }
    try {
      if (engine.IdentExists(ident, itDouble))
        engine.ReadDouble(ident);
    } catch (const Exception &) {
    }
    try {
      if (engine.IdentExists(ident, itString))
        TryDecompress(engine.ReadString(ident));
    } catch (const Exception &) {
    }
  }
}

void MissingEntryRaises(TVAIOEngine &engine) {
  try {
    if (!engine.IdentExists(kMissingIdent, itInteger)) {
      engine.ReadInteger(kMissingIdent);
      Fail("a missing entry read without a default did not raise");
    }
  } catch (const Exception &) {
  }
}

struct TTableCopy {
  int Id = 0;
  int Tag = 0;
  std::vector<std::uint8_t> Used;
  bool operator==(const TTableCopy &) const = default;
};

struct TSnapshot {
  int Generator = 0;
  std::vector<TTableCopy> Tables;
  bool Complete = true; // false when the walk stopped at kMaxTables
};

// Walks the live tables, with Read reading every entry of each.
TSnapshot Capture(TVAIOEngine &engine, bool read) {
  TSnapshot s;
  s.Generator = engine.Generator();
  for (int pos = engine.FindFirstTable(); pos != -1;) {
    if (int(s.Tables.size()) == kMaxTables) {
      s.Complete = false;
      break;
    }
    int id = 0;
    int next = -1;
    engine.OpenTable(pos, id, next);
    if (read) {
      ReadEntries(engine);
      if (s.Tables.empty())
        MissingEntryRaises(engine);
    }
    const TTable &t = engine.Table();
    const std::size_t used = std::min(std::size_t(std::max(engine.TableSize(), 0)), t.size());
    s.Tables.push_back({id, engine.TableTag(), std::vector<std::uint8_t>(t.begin(), t.begin() + used)});
    pos = next;
  }
  return s;
}

// Changes every table and writes it back; a table that outgrows its slot moves
// to the end of the file, so the walk is bounded.
void WriteEveryTable(TVAIOEngine &engine) {
  int n = 0;
  for (int pos = engine.FindFirstTable(); pos != -1 && n < 2 * kMaxTables; ++n) {
    int id = 0;
    int next = -1;
    engine.OpenTable(pos, id, next);
    ReadEntries(engine);
    try {
      engine.WriteInteger(kProbeIdent, n);
      engine.WriteTable(pos);
    } catch (const Exception &) {
    }
    pos = next;
  }
}

// What the engine saves from an open working file must load back as the same
// tables. Read: the tables have not been read yet. The reloaded tables are
// compared by their bytes; equal bytes read the same.
void SaveAndReload(TVAIOEngine &engine, bool read) {
  const TSnapshot before = Capture(engine, read);
  QFile::remove(gDocumentOut);
  try {
    engine.SaveFile(gDocumentOut);
  } catch (const Exception &) {
    return;
  }
  TVAIOEngine back;
  back.SetTempFileName(gReloaded);
  try {
    back.LoadFile(gDocumentOut);
  } catch (const Exception &e) {
    std::fprintf(stderr, "reload: %s\n", e.what());
    Fail("a document saved from a working file does not load");
  }
  try {
    const TSnapshot after = Capture(back, false);
    if (before.Complete && after.Complete && (before.Generator != after.Generator || before.Tables != after.Tables))
      Fail("a saved and reloaded document differs from its working file");
  } catch (const Exception &e) {
    std::fprintf(stderr, "reload walk: %s\n", e.what());
    Fail("a reloaded document cannot be walked");
  }
  back.DestroyFile();
}

void AsDocument(const std::uint8_t *data, std::size_t size) {
  WriteInput(gDocumentIn, data, size);
  TVAIOEngine engine;
  engine.SetTempFileName(gDocumentWork);
  try {
    engine.LoadFile(gDocumentIn);
    SaveAndReload(engine, true);
  } catch (const Exception &) {
  }
  engine.DestroyFile();
}

void AsWorkingFile(const std::uint8_t *data, std::size_t size) {
  WriteInput(gWorkingFile, data, size);
  TVAIOEngine engine;
  engine.SetTempFileName(gWorkingFile);
  try {
    engine.OpenFile();
    WriteEveryTable(engine);
    SaveAndReload(engine, false);
  } catch (const Exception &) {
  }
  engine.CloseFile();
}

void AsText(const std::uint8_t *data, std::size_t size) {
  const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
  TryDecompress(input);
  TryDecompress(QByteArray(kCompressedTextMarker) + input);
  // Any bytes make a text, so the round trip gains nothing from most inputs,
  // and its deflate state is the largest allocation of a run: one input in
  // eight, always the same ones, takes it.
  if (qHashBits(data, size) % 8 != 0)
    return;
  QByteArray packed;
  QByteArray back;
  try {
    CompressText(input, packed);
    DecompressText(packed, back);
  } catch (const Exception &e) {
    std::fprintf(stderr, "text: %s\n", e.what());
    Fail("a compressed text does not decompress");
  }
  if (back != input)
    Fail("a compressed text decompresses to something else");
}

// ---------------------------------------------------------------- mutator

// Half the time the mutator works on the inflated tables, sometimes on
// their header fields, and deflates them again.

// Offsets of the file header and of each slot header in inflated document tables.
std::vector<std::size_t> HeaderOffsets(const std::vector<std::uint8_t> &tables) {
  std::vector<std::size_t> offsets;
  if (tables.size() >= std::size_t(kFileHeaderSize))
    offsets.push_back(0);
  for (std::size_t pos = kFileHeaderSize; pos + kTableHeaderSize <= tables.size();) {
    offsets.push_back(pos);
    const std::int32_t used = qFromLittleEndian<std::int32_t>(tables.data() + pos + 8);
    if (used < 0 || std::size_t(used) > tables.size() - pos - kTableHeaderSize)
      break;
    pos += kTableHeaderSize + std::size_t(used);
  }
  return offsets;
}

// Sizes and ids at the edges the engine checks; random bytes seldom hit them.
void MutateHeaderField(std::vector<std::uint8_t> &tables, std::minstd_rand &random) {
  const std::vector<std::size_t> offsets = HeaderOffsets(tables);
  if (offsets.empty() || random() % 4 == 0) {
    // A new slot header at the end, with no used bytes.
    std::uint8_t header[kTableHeaderSize] = {};
    qToLittleEndian<std::int32_t>(std::int32_t(random() % 0x80000000u), header);
    qToLittleEndian<std::int32_t>(std::int32_t(random() % 8), header + 4);
    tables.insert(tables.end(), header, header + kTableHeaderSize);
    return;
  }
  const std::int32_t values[] = {0,
                                 1,
                                 -1,
                                 4,
                                 16384,
                                 0x40000000,
                                 0x7FFFFFFF,
                                 std::int32_t(0x7FFFFFFF - random() % 256),
                                 std::int32_t(random()),
                                 std::int32_t(random() % 65536)};
  const std::size_t at = offsets[random() % offsets.size()] + 4 * (random() % 4);
  qToLittleEndian<std::int32_t>(values[random() % std::size(values)], tables.data() + at);
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  // Kept between calls, so that their memory is not taken anew each time.
  static std::vector<std::uint8_t> tables;
  static std::vector<std::uint8_t> packed;
  if (seed % 2 == 0 || size <= kDocumentHead || std::memcmp(data, "VA", 2) != 0 ||
      !Inflate(data + kDocumentHead, size - kDocumentHead, tables))
    return LLVMFuzzerMutate(data, size, maxSize);
  std::minstd_rand random(seed);
  if (random() % 3 == 0) {
    MutateHeaderField(tables, random);
  } else {
    const std::size_t used = tables.size();
    tables.resize(std::max<std::size_t>(used * 2, 64));
    tables.resize(LLVMFuzzerMutate(tables.data(), used, tables.size()));
  }
  if (!Deflate(tables.data(), tables.size(), packed) || kDocumentHead + packed.size() > maxSize)
    return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data + kDocumentHead, packed.data(), packed.size());
  return kDocumentHead + packed.size();
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  gDir = MakeFuzzFolder();
  if (!gDir->isValid())
    Fail("cannot create a temporary folder");
  qputenv("VALMIRA_HOME", QFile::encodeName(gDir->path()));
  gDocumentIn = gDir->filePath(QStringLiteral("in.vad"));
  gDocumentWork = gDir->filePath(QStringLiteral("document.va"));
  gDocumentOut = gDir->filePath(QStringLiteral("out.vad"));
  gDocumentBackup = gDir->filePath(QStringLiteral("out.vad.bak"));
  gWorkingFile = gDir->filePath(QStringLiteral("working.va"));
  gReloaded = gDir->filePath(QStringLiteral("reloaded.va"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // Files left by the previous input would change this one's path through the engine.
  for (const QString *path : {&gDocumentIn, &gDocumentWork, &gDocumentOut, &gDocumentBackup, &gWorkingFile, &gReloaded})
    QFile::remove(*path);
  AsDocument(data, size);
  AsWorkingFile(data, size);
  AsText(data, size);
  return 0;
}
