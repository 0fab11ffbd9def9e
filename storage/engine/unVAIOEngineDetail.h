#pragma once
// What the files of the document engine share: the byte form of its numbers
// and slot headers, the check of a table's entries, and the errors it raises.
// Only the engine's own files include it.

#include "storage/engine/unVAIOEngine.h"

#include <QtEndian>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <sys/uio.h>

class QFileDevice;

namespace VAIOEngineDetail {

constexpr qint64 kMaxFilePosition = std::numeric_limits<std::int32_t>::max();
constexpr int kLastTableId = std::numeric_limits<int>::max();
constexpr int kTableStep = 16384;
constexpr int kIdentStep = 1024;

inline std::int32_t Get32(const std::uint8_t *p) { return qFromLittleEndian<std::int32_t>(p); }
inline void Put32(std::uint8_t *p, std::int32_t v) { qToLittleEndian<std::int32_t>(v, p); }

inline void EncodeHeader(const TTableHeader &h, std::uint8_t *p) {
  Put32(p, h.RecordSize);
  Put32(p + 4, h.TableID);
  Put32(p + 8, h.TableSize);
  Put32(p + 12, h.TableTag);
}

inline TTableHeader DecodeHeader(const std::uint8_t *p) {
  return TTableHeader{Get32(p), Get32(p + 4), Get32(p + 8), Get32(p + 12)};
}

[[noreturn]] void RaiseDamaged();

// A slot must lie whole inside the file and hold its used bytes.
inline void CheckSlotHeader(const TTableHeader &h, qint64 position, qint64 fileSize) {
  if (h.RecordSize < 0 || h.TableSize < 0 || h.TableSize > h.RecordSize ||
      position + kTableHeaderSize + qint64(h.RecordSize) > fileSize)
    RaiseDamaged();
}

[[noreturn]] void RaiseOpenError(const QFileDevice &file);
[[noreturn]] void RaiseReadError(const QFileDevice &file);
[[noreturn]] void RaiseWriteError(const QFileDevice &file);

// Writes the pieces one after another from Pos on, in one call to the system
// where it can.
void WritePiecesAt(QFileDevice &file, qint64 pos, iovec *pieces, int count);

// Ident, column, row and type in one number.
using TEntryKey = unsigned __int128;

// The keys of one table at a time, to find one that comes twice in time linear
// in the entries: a load checks every table of the document.
class TEntryKeySet {
public:
  // Empties the set for a table of about Count entries.
  void Start(size_t count) {
    FCount = 0;
    Size(BitsFor(std::min<size_t>(count, 4096)));
  }
  // False when the key is in the set already.
  bool Insert(TEntryKey key) {
    if (2 * (FCount + 1) > FMask + 1)
      Rehash();
    const std::uint64_t low = std::uint64_t(key);
    const std::uint64_t high = std::uint64_t(key >> 64);
    size_t i = size_t(((low ^ (high * 0x9E3779B97F4A7C15ull)) * 0xC2B2AE3D27D4EB4Full) >> FShift);
    while (FStamps[i] == FStamp) {
      if (FKeys[i] == key)
        return false;
      i = (i + 1) & FMask;
    }
    FStamps[i] = FStamp;
    FKeys[i] = key;
    ++FCount;
    return true;
  }

private:
  static int BitsFor(size_t count) {
    int bits = 6;
    while ((size_t(1) << bits) < 2 * count)
      ++bits;
    return bits;
  }
  // Empties the set and uses the first 2^Bits slots. A slot counts as taken
  // only with the stamp of this filling, so that emptying writes nothing.
  void Size(int bits) {
    const size_t slots = size_t(1) << bits;
    if (FKeys.size() < slots) {
      FKeys.resize(slots);
      FStamps.assign(slots, 0);
      FStamp = 0;
    }
    FShift = 64 - bits;
    FMask = slots - 1;
    if (++FStamp == 0) {
      std::fill(FStamps.begin(), FStamps.end(), 0);
      FStamp = 1;
    }
  }
  void Rehash() {
    std::vector<TEntryKey> kept;
    kept.reserve(FCount);
    for (size_t i = 0; i <= FMask; ++i)
      if (FStamps[i] == FStamp)
        kept.push_back(FKeys[i]);
    Size(64 - FShift + 1);
    FCount = 0;
    for (TEntryKey key : kept)
      Insert(key);
  }

  std::vector<TEntryKey> FKeys;
  std::vector<std::uint32_t> FStamps;
  std::uint32_t FStamp = 0;
  int FShift = 58;
  size_t FMask = 63;
  size_t FCount = 0;
};

// Where the entries of a table's bytes stop holding together as the engine
// writes them (Size when they all do), with the caller's key set, so that a
// load that checks every table allocates it once.
int SoundEntriesEnd(const std::uint8_t *table, int size, TEntryKeySet &keys);

// TVAIOEngine::EntriesAreSound with the caller's key set.
inline bool SoundEntries(const std::uint8_t *table, int size, TEntryKeySet &keys) {
  return SoundEntriesEnd(table, size, keys) == size;
}

// Where the first compressed text of a sound table that inflates to more
// than the program writes begins (Size when none does).
int FittingTextsEnd(const std::uint8_t *table, int size);

// Whether every compressed text of a sound table fits: once here, so that no
// read of one takes ages.
inline bool CompressedTextsFit(const std::uint8_t *table, int size) { return FittingTextsEnd(table, size) == size; }

} // namespace VAIOEngineDetail
