// One input is a record document as the record-based versions saved it. The
// target opens it the way the program does: as a plain document (".zdp")
// and, for one input in eight, compressed whole (".zp2"), through the upgrade
// to record version 314 and the conversion into tables. Exception is how bad
// data is refused, so it is caught; a finding is a sanitizer report, any
// other exception, a hang, a refusal that leaves a file of the conversion
// behind, or an upgraded document whose records do not hold together.

#include "FuzzSupport.h"
#include "convert/uKonverze.h"
#include "convert/uPrevodDoTabulek.h"
#include "convert/uSpolecne.h"
#include "storage/engine/unErrors.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>
#include <zlib.h>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

std::unique_ptr<QTemporaryDir> gDir;
QString gPlain, gPacked, gWorking;
// FUZZ_LEGACY_VERBOSE=1: each input says how far it got.
bool gVerbose = false;

[[noreturn]] void Fail(const char *what) {
  std::fprintf(stderr, "fuzz_legacy: %s\n", what);
  std::abort();
}

std::int32_t Get32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<std::int32_t>(b.constData() + at); }

// What the conversion into tables is given: version 314, and records back
// to back to the end of the file, each at its kind's size.
void CheckUpgraded(const QString &File) {
  QFile f(File);
  if (!f.open(QIODevice::ReadOnly))
    Fail("the upgraded document cannot be read");
  const QByteArray b = f.readAll();
  if (b.size() < kVelikostHlavicky || Get32(b, kHlavickaVerze) != kNejvyssiVerze)
    Fail("the upgraded document is not of version 314");
  for (qsizetype at = kVelikostHlavicky; at < b.size();) {
    if (b.size() - at < kVelikostHlavickyZaznamu)
      Fail("a record header runs past the end");
    const std::int32_t size = Get32(b, at);
    const int kind = qFromLittleEndian<std::uint16_t>(b.constData() + at + 4);
    const int expected = VelikostZaznamu314(kind);
    if (size < kVelikostHlavickyZaznamu || size > b.size() - at || (expected != 0 && size != expected))
      Fail("an upgraded record does not have its size");
    at += size;
  }
}

// A document of version 314 is not walked by the upgrade: the conversion
// into tables checks its records itself.
void Convert(const QString &Document, bool Upgraded) {
  try {
    KonverzeSouboru(Document, gWorking, [Upgraded](const QString &File) {
      if (Upgraded)
        CheckUpgraded(File);
      PrevedDoTabulek(File);
    });
    if (gVerbose)
      std::fprintf(stderr, "converted\n");
  } catch (const Exception &e) {
    if (gVerbose)
      std::fprintf(stderr, "refused: %s\n", e.what());
    for (const QString &name : {gWorking, gWorking + QLatin1Char('$'), DocasnySoubor(gWorking)})
      if (QFile::exists(name))
        Fail("a refused document left a file of the conversion");
  }
  QFile::remove(gWorking);
}

bool Write(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(Data) == Data.size();
}

// ---------------------------------------------------------------- mutator

// The record starts of an input, as far as their sizes lead.
std::vector<std::size_t> Records(const std::uint8_t *data, std::size_t size) {
  std::vector<std::size_t> starts;
  for (std::size_t at = kVelikostHlavicky; at + kVelikostHlavickyZaznamu <= size;) {
    const std::int32_t s = qFromLittleEndian<std::int32_t>(data + at);
    if (s < kVelikostHlavickyZaznamu || std::size_t(s) > size - at)
      break;
    starts.push_back(at);
    at += std::size_t(s);
  }
  return starts;
}

void Put32(std::uint8_t *data, std::size_t at, std::int32_t v) { qToLittleEndian<std::int32_t>(v, data + at); }

// One change at the fields the upgrade steers by: the version, the decree
// index and the places of the header, a record's size and kind, or a Double
// where references and shares are kept.
bool MutateRecords(std::uint8_t *data, std::size_t size, std::minstd_rand &r) {
  if (size < std::size_t(kVelikostHlavicky))
    return false;
  static constexpr std::int32_t kVersions[] = {0, 250, 300, 301, 305, 310, 312, 313, 314, 315};
  static constexpr int kKinds[] = {520,  999,  1000, 1001, 1003, 1004, 1005, 1006, 1010, 1011, 1012, 1015, 1016, 1017,
                                   1018, 1019, 1020, 1021, 1022, 1024, 1025, 1028, 1029, 1034, 1100, 1101, 1102, 1200};
  static constexpr double kDoubles[] = {0, -10, 1, 0.5, 100, 150, -1, 1e300, 1024, 2147483648.0};
  const std::vector<std::size_t> records = Records(data, size);
  switch (r() % 6) {
  case 0:
    Put32(data, kHlavickaVerze, kVersions[r() % std::size(kVersions)]);
    return true;
  case 1:
    data[kHlavickaVyhlaska] = std::uint8_t(r() % 9);
    Put32(data, kHlavickaDesetinnaMista, std::int32_t(r() % 6) - 1);
    return true;
  default:
    break;
  }
  if (records.empty())
    return false;
  const std::size_t at = records[r() % records.size()];
  const std::int32_t own = qFromLittleEndian<std::int32_t>(data + at);
  switch (r() % 4) {
  case 0:
    qToLittleEndian<std::uint16_t>(std::uint16_t(kKinds[r() % std::size(kKinds)]), data + at + 4);
    return true;
  case 1:
    Put32(data, at, r() % 2 ? own + std::int32_t(r() % 9) - 4 : std::int32_t(r() % 400));
    return true;
  default: {
    if (own < kVelikostHlavickyZaznamu + 8)
      return false;
    const std::size_t field = at + kVelikostHlavickyZaznamu + r() % std::size_t(own - kVelikostHlavickyZaznamu - 7);
    double value = kDoubles[r() % std::size(kDoubles)];
    if (r() % 2 && !records.empty())
      value = double(records[r() % records.size()]);
    qToLittleEndian<double>(value, data + field);
    return true;
  }
  }
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::minstd_rand random(seed);
  if (seed % 3 == 0 || !MutateRecords(data, size, random))
    return LLVMFuzzerMutate(data, size, maxSize);
  return size;
}

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  gDir = MakeFuzzFolder();
  if (!gDir->isValid())
    Fail("cannot create a temporary folder");
  gPlain = gDir->filePath(QStringLiteral("posudek.zdp"));
  gPacked = gDir->filePath(QStringLiteral("posudek.zp2"));
  gWorking = gDir->filePath(QStringLiteral("TEMP.VA"));
  gVerbose = qEnvironmentVariableIntValue("FUZZ_LEGACY_VERBOSE") != 0;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
  if (!Write(gPlain, input))
    Fail("cannot write the document");
  const bool upgraded = size < std::size_t(kVelikostHlavicky) || Get32(input, kHlavickaVerze) != kNejvyssiVerze;
  Convert(gPlain, upgraded);
  // The compressed container, for the same inputs each run.
  if (size > 0 && data[size - 1] % 8 == 0) {
    uLongf packedSize = compressBound(uLong(size));
    QByteArray packed(qsizetype(packedSize), '\0');
    if (compress2(reinterpret_cast<Bytef *>(packed.data()), &packedSize, data, uLong(size), 1) != Z_OK)
      Fail("zlib");
    packed.resize(qsizetype(packedSize));
    if (!Write(gPacked, packed))
      Fail("cannot write the document");
    Convert(gPacked, upgraded);
  }
  return 0;
}
