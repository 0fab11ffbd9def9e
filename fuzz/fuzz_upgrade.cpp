// One input is the inflated tables of a document, as an older version saved
// them. The target packs them into a document and opens it the way the
// program does: LoadFile, OpenFile, CheckAndConvertDocument and
// LoadDocumentHeaderAfterOpen. Exception is how bad data is refused, so it is
// caught; a sanitizer report, any other exception, a hang, a failed upgrade
// that does not put the working file back, or an upgraded document that does
// not hold together is a finding.

#include "FuzzSupport.h"
#include "FuzzZlib.h"
#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "tests/support/DocumentState.h"
#include "ui/helpers/uPrevodBudovWidgets.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <vector>

// The preset builds the code with recoverable UBSan; a report must stop the run.
extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

constexpr qint64 kMaxCompared = 16 << 20;

std::unique_ptr<QTemporaryDir> gDir;
std::unique_ptr<TDataModuleCore> gDm;
// The document globals as a fresh program has them; every input starts from them.
std::unique_ptr<TDocumentGlobals> gFresh;
QString gDocument, gWorking, gSaved, gReloaded;
// FUZZ_UPGRADE_VERBOSE=1: each input says how far it got.
bool gVerbose = false;

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "fuzz_upgrade: %s\n", what);
  std::abort();
}

bool WriteDocument(const std::uint8_t *data, std::size_t size) {
  static std::vector<std::uint8_t> packed;
  if (!Deflate(data, size, packed))
    return false;
  QFile file(gDocument);
  const char head[kDocumentHead] = {'V', 'A', 1};
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head, kDocumentHead) != kDocumentHead ||
      file.write(reinterpret_cast<const char *>(packed.data()), qint64(packed.size())) != qint64(packed.size()))
    Fail("cannot write the document");
  return true;
}

// The working file's bytes; empty when they are too many to compare, as the
// holes of a slot's spare room can be.
QByteArray WorkingFileBytes(TVAIOEngine &engine) {
  engine.Flush();
  QFile file(engine.TempFileName());
  if (!file.open(QIODevice::ReadOnly))
    Fail("cannot read the working file");
  return file.size() > kMaxCompared ? QByteArray() : file.readAll();
}

// The format version the upgrade starts from; 0 when the header cannot say.
int StoredVersion(TVAIOEngine &engine) {
  try {
    OpenProjectTable(engine);
    return engine.ReadInteger(kProjectVersionIdent, 0);
  } catch (const Exception &) {
    return 0;
  }
}

// Every live table of an upgraded document opens with sound entries, and
// the document saves and loads back.
void CheckUpgraded(TVAIOEngine &engine) {
  if (StoredVersion(engine) != kFormatVersion)
    Fail("an upgraded document does not have the current version");
  for (int pos = engine.FindFirstTable(); pos != -1;) {
    int id = 0;
    int next = -1;
    engine.OpenTable(pos, id, next);
    if (!TVAIOEngine::EntriesAreSound(engine.Table().data(), engine.TableSize()))
      Fail("the upgrade wrote a table whose entries do not hold together");
    pos = next;
  }
  QFile::remove(gSaved);
  engine.SaveFile(gSaved);
  TVAIOEngine back;
  back.SetTempFileName(gReloaded);
  try {
    back.LoadFile(gSaved);
  } catch (const Exception &e) {
    std::fprintf(stderr, "reload: %s\n", e.what());
    Fail("an upgraded document does not load back");
  }
  back.DestroyFile();
}

void Open(TVAIOEngine &engine) {
  engine.SetTempFileName(gWorking);
  try {
    engine.LoadFile(gDocument);
    // The program opens the loaded file anew before the upgrade.
    engine.CloseFile();
    engine.OpenFile();
  } catch (const Exception &e) {
    if (gVerbose)
      std::fprintf(stderr, "load refused: %s\n", e.what());
    return; // the engine's own checks are fuzz_document's
  }
  const int version = StoredVersion(engine);
  const QByteArray before = WorkingFileBytes(engine);
  try {
    CheckAndConvertDocument(gDocument);
  } catch (const Exception &e) {
    if (gVerbose)
      std::fprintf(stderr, "upgrade refused: %s\n", e.what());
    // An older document is put back as it was before its upgrade began.
    if (version < kFormatVersion && version != 702 && engine.Opened() && WorkingFileBytes(engine) != before)
      Fail("a failed upgrade left the working file changed");
    return;
  }
  try {
    LoadDocumentHeaderAfterOpen();
  } catch (const Exception &e) {
    if (gVerbose)
      std::fprintf(stderr, "header refused: %s\n", e.what());
    return;
  }
  if (gVerbose)
    std::fprintf(stderr, "upgraded from %d\n", version);
  try {
    CheckUpgraded(engine);
  } catch (const Exception &e) {
    std::fprintf(stderr, "after the upgrade: %s\n", e.what());
    Fail("an upgraded document cannot be walked or saved");
  }
}

// ---------------------------------------------------------------- mutator

// The layout of inflated tables: a file header, then per slot a header and
// its used bytes, which are entries of a size, an ident, a column, a row, a
// type and the value.
struct TEntryAt {
  std::size_t Slot;  // offset of its slot's header
  std::size_t Entry; // offset of the entry
};

std::int32_t Get32(const std::vector<std::uint8_t> &b, std::size_t at) {
  return qFromLittleEndian<std::int32_t>(&b[at]);
}
void Put32(std::vector<std::uint8_t> &b, std::size_t at, std::int32_t v) { qToLittleEndian<std::int32_t>(v, &b[at]); }

void Parse(const std::vector<std::uint8_t> &b, std::vector<std::size_t> &slots, std::vector<TEntryAt> &entries) {
  for (std::size_t pos = kFileHeaderSize; pos + kTableHeaderSize <= b.size();) {
    const std::int32_t used = Get32(b, pos + 8);
    if (used < 0 || std::size_t(used) > b.size() - pos - kTableHeaderSize)
      return;
    slots.push_back(pos);
    const std::size_t end = pos + kTableHeaderSize + std::size_t(used);
    for (std::size_t e = pos + kTableHeaderSize; e + kEntryHeaderSize <= end;) {
      const std::int32_t size = Get32(b, e);
      if (size < kEntryHeaderSize || std::size_t(size) > end - e)
        break;
      entries.push_back({pos, e});
      e += std::size_t(size);
    }
    pos = end;
  }
}

// Changes the used size of the slot at Slot by Delta bytes, and its capacity with it.
void Resize(std::vector<std::uint8_t> &b, std::size_t slot, std::int32_t delta) {
  Put32(b, slot + 8, Get32(b, slot + 8) + delta);
  Put32(b, slot, std::max(Get32(b, slot), Get32(b, slot + 8)));
}

// Row counts, columns and versions live in integers; these are the values
// at the edges of the loops and checks that read them.
std::int32_t InterestingInteger(std::minstd_rand &r, std::int32_t old) {
  static constexpr std::int32_t kValues[] = {0,
                                             1,
                                             2,
                                             3,
                                             4,
                                             5,
                                             7,
                                             8,
                                             10,
                                             11,
                                             12,
                                             16,
                                             17,
                                             20,
                                             100,
                                             199,
                                             200,
                                             201,
                                             255,
                                             256,
                                             1000,
                                             -1,
                                             -2,
                                             -100,
                                             1 << 16,
                                             1 << 20,
                                             0x40000005,
                                             std::numeric_limits<std::int32_t>::max(),
                                             std::numeric_limits<std::int32_t>::min()};
  switch (r() % 4) {
  case 0:
    return std::int32_t(std::uint32_t(old) + std::uint32_t(r() % 5) - 2u);
  case 1:
    return std::int32_t(r());
  default:
    return kValues[r() % std::size(kValues)];
  }
}

double InterestingDouble(std::minstd_rand &r) {
  static constexpr double kValues[] = {0.0,
                                       -0.0,
                                       1.0,
                                       -1.0,
                                       0.5,
                                       100.0,
                                       1e20,
                                       -1e20,
                                       2147483648.0,
                                       9.3e18,
                                       std::numeric_limits<double>::max(),
                                       std::numeric_limits<double>::lowest(),
                                       std::numeric_limits<double>::denorm_min(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       std::numeric_limits<double>::quiet_NaN()};
  return kValues[r() % std::size(kValues)];
}

// The versions at which the upgrade takes a step.
constexpr std::int32_t kVersions[] = {300, 400, 401, 404, 503,   600,   601,   605,   700,   701,   702,   703,
                                      704, 706, 707, 708, 709,   711,   751,   763,   774,   775,   776,   777,
                                      778, 790, 799, 800, 70910, 71000, 71005, 71103, 71105, 71107, 71109, 71200};

std::int32_t InterestingTag(std::minstd_rand &r) {
  static constexpr std::int32_t kOthers[] = {kProjectTableTag,
                                             1060,
                                             1080,
                                             1081,
                                             1100,
                                             1101,
                                             1102,
                                             1103,
                                             1104,
                                             1105,
                                             1106,
                                             1107,
                                             1108,
                                             1109,
                                             1110,
                                             1111,
                                             1112,
                                             1113};
  return r() % 2 ? std::int32_t(1000 + r() % 45) : kOthers[r() % std::size(kOthers)];
}

// One change that keeps the tables readable, so that the upgrade sees it.
bool MutateTables(std::vector<std::uint8_t> &b, std::size_t maxSize, std::minstd_rand &r) {
  std::vector<std::size_t> slots;
  std::vector<TEntryAt> entries;
  Parse(b, slots, entries);
  if (entries.empty())
    return false;
  const TEntryAt at = entries[r() % entries.size()];
  const std::size_t e = at.Entry;
  const std::int32_t size = Get32(b, e);
  const std::int32_t type = Get32(b, e + 16);
  switch (r() % 8) {
  case 0:
  case 1: { // a value
    if (type == itInteger && size >= kEntryHeaderSize + 4) {
      // The format version of the project table picks the steps that run.
      if (Get32(b, at.Slot + 12) == kProjectTableTag && Get32(b, e + 4) == kProjectVersionIdent && r() % 2)
        Put32(b, e + kEntryHeaderSize, kVersions[r() % std::size(kVersions)]);
      else
        Put32(b, e + kEntryHeaderSize, InterestingInteger(r, Get32(b, e + kEntryHeaderSize)));
    } else if (type == itDouble && size >= kEntryHeaderSize + 8) {
      const double v = InterestingDouble(r);
      std::memcpy(&b[e + kEntryHeaderSize], &v, sizeof v);
    } else {
      return false;
    }
    return true;
  }
  case 2: // the column or the row, so that a value lands in another cell
    Put32(b, e + (r() % 2 ? 8 : 12), std::int32_t(r() % 12) - 1);
    return true;
  case 3: // the kind of the item
    Put32(b, at.Slot + 12, InterestingTag(r));
    return true;
  case 4:
  case 5: { // a copy of the entry in another row, or in another table
    const std::size_t slot = r() % 2 ? at.Slot : slots[r() % slots.size()];
    if (b.size() + std::size_t(size) > maxSize)
      return false;
    const std::vector<std::uint8_t> copy(b.begin() + std::ptrdiff_t(e), b.begin() + std::ptrdiff_t(e) + size);
    const std::size_t end = slot + kTableHeaderSize + std::size_t(Get32(b, slot + 8));
    b.insert(b.begin() + std::ptrdiff_t(end), copy.begin(), copy.end());
    Put32(b, end + 12, Get32(b, end + 12) + 1 + std::int32_t(r() % 3));
    Resize(b, slot, size);
    return true;
  }
  case 6: // no entry
    b.erase(b.begin() + std::ptrdiff_t(e), b.begin() + std::ptrdiff_t(e) + size);
    Resize(b, at.Slot, -size);
    return true;
  default: { // a second table like this one, under a new id
    const std::size_t bytes = kTableHeaderSize + std::size_t(Get32(b, at.Slot + 8));
    if (b.size() + bytes > maxSize)
      return false;
    std::int32_t highest = 0;
    for (std::size_t s : slots)
      highest = std::max(highest, Get32(b, s + 4));
    if (highest >= std::numeric_limits<std::int32_t>::max() - 1)
      return false;
    const std::vector<std::uint8_t> copy(b.begin() + std::ptrdiff_t(at.Slot),
                                         b.begin() + std::ptrdiff_t(at.Slot + bytes));
    const std::size_t to = b.size();
    b.insert(b.end(), copy.begin(), copy.end());
    Put32(b, to + 4, highest + 1);
    return true;
  }
  }
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  static std::vector<std::uint8_t> tables;
  if (seed % 3 == 0)
    return LLVMFuzzerMutate(data, size, maxSize);
  std::minstd_rand random(seed);
  tables.assign(data, data + size);
  if (!MutateTables(tables, maxSize, random))
    return LLVMFuzzerMutate(data, size, maxSize);
  std::memcpy(data, tables.data(), tables.size());
  return tables.size();
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  // The rich-text work of the upgrade needs a QGuiApplication; the offscreen
  // platform needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QGuiApplication app(*argc, *argv);
  gDir = MakeFuzzFolder();
  if (!gDir->isValid())
    Fail("cannot create a temporary folder");
  // An empty program folder: no decree data files, as on a fresh machine.
  qputenv("VALMIRA_HOME", QFile::encodeName(gDir->path()));
  gDocument = gDir->filePath(QStringLiteral("old.vad"));
  gWorking = gDir->filePath(QStringLiteral("TEMP.VA"));
  gSaved = gDir->filePath(QStringLiteral("upgraded.vad"));
  gReloaded = gDir->filePath(QStringLiteral("reloaded.va"));
  gDm = std::make_unique<TDataModuleCore>(QStringLiteral("TEMP.VA"));
  DM = gDm.get();
  InstallUpgradeServices();
  gFresh = std::make_unique<TDocumentGlobals>();
  gVerbose = qEnvironmentVariableIntValue("FUZZ_UPGRADE_VERBOSE") != 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  gFresh->Restore();
  for (const QString *path : {&gDocument, &gWorking, &gSaved, &gReloaded})
    QFile::remove(*path);
  if (!WriteDocument(data, size))
    return 0;
  TVAIOEngine &engine = DM->IOEngine;
  Open(engine);
  engine.DestroyFile();
  return 0;
}
