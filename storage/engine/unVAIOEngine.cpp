#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

constexpr qint64 kMaxFilePosition = std::numeric_limits<std::int32_t>::max();
constexpr int kLastTableId = std::numeric_limits<int>::max();
constexpr int kTableStep = 16384;
constexpr int kIdentStep = 1024;
constexpr char kDocumentText[] = "Valmira - ocenění nemovitostí";

inline std::int32_t Get32(const std::uint8_t *p) { return qFromLittleEndian<std::int32_t>(p); }
inline void Put32(std::uint8_t *p, std::int32_t v) { qToLittleEndian<std::int32_t>(v, p); }

void EncodeHeader(const TTableHeader &h, std::uint8_t *p) {
  Put32(p, h.RecordSize);
  Put32(p + 4, h.TableID);
  Put32(p + 8, h.TableSize);
  Put32(p + 12, h.TableTag);
}

TTableHeader DecodeHeader(const std::uint8_t *p) {
  return TTableHeader{Get32(p), Get32(p + 4), Get32(p + 8), Get32(p + 12)};
}

[[noreturn]] void RaiseDamaged() { throw EVAIOEngineError(DamagedFileMessage()); }

// A slot must lie whole inside the file and hold its used bytes.
void CheckSlotHeader(const TTableHeader &h, qint64 position, qint64 fileSize) {
  if (h.RecordSize < 0 || h.TableSize < 0 || h.TableSize > h.RecordSize ||
      position + kTableHeaderSize + qint64(h.RecordSize) > fileSize)
    RaiseDamaged();
}

QString FileError(const QString &pattern, const QFileDevice &file) {
  return pattern.arg(QDir::toNativeSeparators(file.fileName()), FileErrorReason(file));
}

[[noreturn]] void RaiseOpenError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Soubor %1 nelze otevřít (%2) !"), file));
}
[[noreturn]] void RaiseReadError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Chyba při čtení souboru %1 (%2) !"), file));
}
[[noreturn]] void RaiseWriteError(const QFileDevice &file) {
  throw EInOutError(FileError(QStringLiteral("Chyba při zápisu do souboru %1 (%2) !"), file));
}

void WriteExactly(QFileDevice &device, const void *buffer, qint64 count) {
  if (count > 0 && device.write(static_cast<const char *>(buffer), count) != count)
    RaiseWriteError(device);
}

// Writes the pieces one after another from Pos on, in one call to the system
// where it can.
void WritePiecesAt(QFileDevice &file, qint64 pos, iovec *pieces, int count) {
  int first = 0;
  for (;;) {
    while (first < count && pieces[first].iov_len == 0)
      ++first;
    if (first == count)
      return;
    const ssize_t done = ::pwritev(file.handle(), pieces + first, count - first, off_t(pos));
    if (done < 0 && errno == EINTR)
      continue;
    if (done <= 0)
      RaiseWriteError(file);
    pos += done;
    // A write cut short goes on where it stopped.
    for (size_t left = size_t(done); left > 0; ++first) {
      iovec &piece = pieces[first];
      const size_t n = std::min(left, piece.iov_len);
      piece.iov_base = static_cast<std::uint8_t *>(piece.iov_base) + n;
      piece.iov_len -= n;
      left -= n;
      if (piece.iov_len > 0)
        break;
    }
  }
}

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
int SoundEntriesEnd(const std::uint8_t *table, int size, TEntryKeySet &keys) {
  // Ident, column, row and type of every entry: a table the engine wrote
  // never holds two entries of one key, and which of two a search finds
  // depends on where the previous search ended.
  keys.Start(size_t(size) / kEntryHeaderSize);
  int pos = 0;
  while (pos < size) {
    if (size - pos < 4)
      break;
    // A zero size would end every search that meets it, so entries behind
    // it would be found or not depending on where the last search stopped.
    const std::int32_t length = Get32(table + pos);
    if (length < kEntryHeaderSize || length > size - pos)
      break;
    const std::int32_t type = Get32(table + pos + 16);
    const int data = length - kEntryHeaderSize;
    // No reader takes an entry of another type.
    if (type != itInteger && type != itDouble && type != itString)
      break;
    if ((type == itInteger && data < 4) || (type == itDouble && data < 8))
      break;
    if (type == itString) {
      if (data < 4)
        break;
      const std::int32_t textLength = Get32(table + pos + kEntryHeaderSize);
      if (textLength < 0 || textLength > data - 4)
        break;
    }
    if (!keys.Insert(TEntryKey(std::uint32_t(Get32(table + pos + 4))) << 96 |
                     TEntryKey(std::uint32_t(Get32(table + pos + 8))) << 64 |
                     TEntryKey(std::uint32_t(Get32(table + pos + 12))) << 32 | TEntryKey(std::uint32_t(type))))
      break;
    pos += length;
  }
  return pos;
}

// TVAIOEngine::EntriesAreSound with the caller's key set.
bool SoundEntries(const std::uint8_t *table, int size, TEntryKeySet &keys) {
  return SoundEntriesEnd(table, size, keys) == size;
}

// Where the first compressed text of a sound table that inflates to more
// than the program writes begins (Size when none does).
int FittingTextsEnd(const std::uint8_t *table, int size) {
  for (int pos = 0; pos < size;) {
    const std::int32_t length = Get32(table + pos);
    if (Get32(table + pos + 16) == itString &&
        !CompressedTextFits(table + pos + kEntryHeaderSize + 4, Get32(table + pos + kEntryHeaderSize)))
      return pos;
    pos += length;
  }
  return size;
}

// Whether every compressed text of a sound table fits: once here, so that no
// read of one takes ages.
bool CompressedTextsFit(const std::uint8_t *table, int size) { return FittingTextsEnd(table, size) == size; }

// Bytes of a document's content, as pieces: the slots that a load writes to
// the working file, or what a save compresses.
struct TContentBlock {
  struct TPiece {
    qint64 Offset;
    qint64 Count;
    // The table's used bytes follow a slot header of the piece; -1: no table.
    qint64 TableSize;
    // Zero bytes that follow the piece in the file.
    qint64 Zeros;
  };
  std::unique_ptr<std::uint8_t[]> Bytes;
  qint64 Size = 0;
  std::vector<TPiece> Pieces;

  TContentBlock() : Bytes(TakeSpare()), Size(kSize) {}
  ~TContentBlock() { KeepSpare(std::move(Bytes), Size); }
  TContentBlock(const TContentBlock &) = delete;
  TContentBlock &operator=(const TContentBlock &) = delete;

  // Makes room for Size bytes, keeping the first Keep.
  void Grow(qint64 size, qint64 keep) {
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size_t(size));
    std::memcpy(bytes.get(), Bytes.get(), size_t(keep));
    KeepSpare(std::move(Bytes), Size);
    Bytes = std::move(bytes);
    Size = size;
  }

private:
  static constexpr qint64 kSize = 1 << 20;
  // Blocks of the usual size outlive a load or a save: memory fresh from the
  // system costs a fault for every page, and on a virtual machine these
  // took as long as inflating into them.
  static constexpr size_t kMostSpare = 8;
  static inline std::mutex FSpareLock;
  static inline std::vector<std::unique_ptr<std::uint8_t[]>> FSpare;

  static std::unique_ptr<std::uint8_t[]> TakeSpare() {
    {
      std::lock_guard lock(FSpareLock);
      if (!FSpare.empty()) {
        std::unique_ptr<std::uint8_t[]> bytes = std::move(FSpare.back());
        FSpare.pop_back();
        return bytes;
      }
    }
    return std::make_unique_for_overwrite<std::uint8_t[]>(size_t(kSize));
  }
  static void KeepSpare(std::unique_ptr<std::uint8_t[]> bytes, qint64 size) {
    if (!bytes || size != kSize)
      return;
    std::lock_guard lock(FSpareLock);
    if (FSpare.size() < kMostSpare)
      FSpare.push_back(std::move(bytes));
  }
};

// The number of blocks in turn between the thread that fills them and the
// threads that take them.
constexpr int kContentBlocks = 4;

// Hands the blocks of the content, in order, to threads of their own, one for
// each piece of work; each thread takes them at its own pace, so that the
// thread that inflates waits only when a block it would fill again is not
// done with yet.
class TBlockWorkers {
public:
  using TWork = std::function<void(const TContentBlock &)>;
  explicit TBlockWorkers(std::initializer_list<TWork> works) : FWorkers(works.size()) {
    size_t i = 0;
    for (const TWork &work : works)
      FWorkers[i++].Work = work;
    for (TWorker &worker : FWorkers)
      worker.Thread = std::thread([this, &worker] { Run(worker); });
  }
  ~TBlockWorkers() {
    {
      std::lock_guard lock(FLock);
      FStop = true;
    }
    FChanged.notify_all();
    for (TWorker &worker : FWorkers)
      worker.Thread.join();
  }
  TBlockWorkers(const TBlockWorkers &) = delete;
  TBlockWorkers &operator=(const TBlockWorkers &) = delete;

  // Block stays untouched until every worker is done with it.
  void Hand(const TContentBlock &block) {
    {
      std::lock_guard lock(FLock);
      FHanded.push_back(&block);
    }
    FChanged.notify_all();
  }
  // Until every worker is done with the first Count blocks handed; what went
  // wrong with any block is raised here, once all have stopped at it.
  void WaitUntilDone(qint64 count) {
    std::unique_lock lock(FLock);
    FChanged.wait(lock, [&] {
      for (const TWorker &worker : FWorkers)
        if (worker.Done < count && !worker.Failed)
          return false;
      return true;
    });
    for (TWorker &worker : FWorkers)
      if (worker.Error) {
        // The others may still be at blocks before the one that failed.
        FChanged.wait(lock, [&] {
          for (const TWorker &other : FWorkers)
            if (other.Done < qint64(FHanded.size()) && !other.Failed)
              return false;
          return true;
        });
        std::rethrow_exception(worker.Error);
      }
  }

private:
  struct TWorker {
    TWork Work;
    qint64 Done = 0;
    bool Failed = false;
    std::exception_ptr Error;
    std::thread Thread;
  };

  void Run(TWorker &worker) {
    std::unique_lock lock(FLock);
    for (;;) {
      FChanged.wait(lock, [&] { return FStop || worker.Done < qint64(FHanded.size()); });
      if (FStop)
        return;
      const TContentBlock &block = *FHanded[size_t(worker.Done)];
      lock.unlock();
      std::exception_ptr error;
      try {
        worker.Work(block);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      if (error) {
        worker.Error = error;
        worker.Failed = true;
      } else {
        ++worker.Done;
      }
      FChanged.notify_all();
      if (error)
        return;
    }
  }

  std::vector<TWorker> FWorkers;
  std::mutex FLock;
  std::condition_variable FChanged;
  std::vector<const TContentBlock *> FHanded;
  bool FStop = false;
};

// Every table of a block is checked once, so that no read meets a damaged
// entry or finds one of two entries of a key by chance; and the checksum of
// the content is taken on the way.
class TSlotChecker {
public:
  void Check(const TContentBlock &block) {
    for (const TContentBlock::TPiece &piece : block.Pieces) {
      const std::uint8_t *bytes = block.Bytes.get() + piece.Offset;
      FChecksum = Adler32(FChecksum, bytes, size_t(piece.Count));
      if (piece.TableSize < 0)
        continue;
      const std::uint8_t *table = bytes + kTableHeaderSize;
      if (!SoundEntries(table, int(piece.TableSize), FKeys) || !CompressedTextsFit(table, int(piece.TableSize)))
        RaiseDamaged();
    }
  }
  // The Adler-32 of the content checked so far.
  std::uint32_t Checksum() const { return FChecksum; }

private:
  TEntryKeySet FKeys;
  std::uint32_t FChecksum = 1;
};

// Writes the slots of a block front to back in a few large writes, straight
// from the block. Spare room is left as a hole of the new file, which reads as
// zeros; only room too small to free a page of the file is written.
class TSlotWriter {
public:
  explicit TSlotWriter(QFile &file) : FFile(file) {}

  void Write(const TContentBlock &block) {
    for (const TContentBlock::TPiece &piece : block.Pieces) {
      Queue(block.Bytes.get() + piece.Offset, piece.Count);
      Zeros(piece.Zeros);
    }
    Flush();
  }
  // After the last block: makes End the size of the file.
  void Finish(qint64 end) {
    if (::ftruncate(FFile.handle(), off_t(end)) != 0)
      RaiseWriteError(FFile);
  }

private:
  static constexpr qint64 kSmallestHole = 4096;
  static constexpr int kMostPieces = 512;

  void Zeros(qint64 count) {
    if (count >= kSmallestHole) {
      Flush();
      FPos += count;
      FWritten = FPos;
      return;
    }
    static const std::array<std::uint8_t, kSmallestHole> zeros{};
    Queue(zeros.data(), count);
  }

  void Queue(const std::uint8_t *data, qint64 count) {
    if (count <= 0)
      return;
    if (FPieces.size() == kMostPieces)
      Flush();
    FPieces.push_back({const_cast<std::uint8_t *>(data), size_t(count)});
    FPos += count;
  }

  void Flush() {
    size_t first = 0;
    while (first < FPieces.size()) {
      const ssize_t done =
          ::pwritev(FFile.handle(), FPieces.data() + first, int(FPieces.size() - first), off_t(FWritten));
      if (done < 0 && errno == EINTR)
        continue;
      if (done <= 0)
        RaiseWriteError(FFile);
      FWritten += done;
      // A write cut short goes on where it stopped.
      for (size_t left = size_t(done); left > 0;) {
        iovec &piece = FPieces[first];
        const size_t n = std::min(left, piece.iov_len);
        piece.iov_base = static_cast<std::uint8_t *>(piece.iov_base) + n;
        piece.iov_len -= n;
        left -= n;
        if (piece.iov_len == 0)
          ++first;
      }
    }
    FPieces.clear();
  }

  QFile &FFile;
  std::vector<iovec> FPieces;
  // The end of what is queued, and of what is in the file.
  qint64 FPos = 0;
  qint64 FWritten = 0;
};

// A document's content inflated a large block at a time, into a few blocks in
// turn: zlib decodes fastest into long runs of output, and while one block is
// inflated the tables of those before it are checked and their slots go to
// the working file, each on a thread of its own.
class TContentToWorkingFile {
public:
  TContentToWorkingFile(TDecompressionStream &stream, QFile &file) : FStream(stream), FWriter(file) {
    // Taken by the checker, off the thread that inflates.
    FStream.LeaveChecksumToCaller();
  }

  // Makes the next Count bytes of the content lie together at Data(); fewer
  // only where the stream ends.
  qint64 Have(qint64 count) {
    if (FEnd - FAt >= count)
      return count;
    // This block goes to the workers, and the rest of it moves to the next one.
    TContentBlock &full = FBlocks[FHanded % kContentBlocks];
    TContentBlock &next = FBlocks[(FHanded + 1) % kContentBlocks];
    FWorkers.WaitUntilDone(FHanded + 2 - kContentBlocks);
    next.Pieces.clear();
    const qint64 rest = FEnd - FAt;
    if (next.Size < rest)
      next.Grow(rest, 0);
    std::memcpy(next.Bytes.get(), full.Bytes.get() + FAt, size_t(rest));
    FWorkers.Hand(full);
    ++FHanded;
    FAt = 0;
    FEnd = rest;
    while (FEnd < count) {
      // A table larger than the block grows it as far as the stream holds
      // bytes, not as far as a damaged header claims.
      if (FEnd == next.Size)
        next.Grow(std::min(count, 2 * FEnd), FEnd);
      const qint64 got = FStream.Read(next.Bytes.get() + FEnd, next.Size - FEnd);
      if (got == 0)
        break;
      FEnd += got;
    }
    return std::min(count, FEnd);
  }
  const std::uint8_t *Data() const { return FBlocks[FHanded % kContentBlocks].Bytes.get() + FAt; }

  // The next Count bytes, made available by Have, go to the file, followed by
  // Zeros zero bytes; TableSize: the used bytes of the table of a slot header
  // at their start, to be checked, or -1.
  void Pass(qint64 count, qint64 tableSize = -1, qint64 zeros = 0) {
    FBlocks[FHanded % kContentBlocks].Pieces.push_back({FAt, count, tableSize, zeros});
    FAt += count;
  }

  // The stream has ended and all its bytes were taken.
  bool Finished() const { return FAt == FEnd && FStream.Finished(); }

  // Writes what is left and makes End the size of the file; raises when the
  // content does not match the stream's checksum.
  void Finish(qint64 end) {
    FWorkers.Hand(FBlocks[FHanded % kContentBlocks]);
    ++FHanded;
    FWorkers.WaitUntilDone(FHanded);
    if (FChecker.Checksum() != FStream.StoredChecksum())
      RaiseDamaged();
    FWriter.Finish(end);
  }

private:
  TDecompressionStream &FStream;
  TContentBlock FBlocks[kContentBlocks];
  // The blocks handed to the workers; the next one is being filled.
  qint64 FHanded = 0;
  qint64 FAt = 0;
  qint64 FEnd = 0;
  TSlotChecker FChecker;
  TSlotWriter FWriter;
  // Last, so that their threads end before the blocks and the work go.
  TBlockWorkers FWorkers{[this](const TContentBlock &block) { FChecker.Check(block); },
                         [this](const TContentBlock &block) { FWriter.Write(block); }};
};

// The live bytes of the working file gathered into blocks, which a thread of
// their own compresses into the document while the next are read and checked.
class TContentFromWorkingFile {
public:
  explicit TContentFromWorkingFile(TBlockWorkers::TWork compress) : FWorkers{std::move(compress)} {}

  // Room for the next Count bytes of the content, to be filled right away.
  std::uint8_t *Room(qint64 count) {
    TContentBlock *block = &FBlocks[FHanded % kContentBlocks];
    // The first block is handed early, so that the compression starts soon.
    const qint64 size = FHanded == 0 ? std::min(block->Size, kFirstBlock) : block->Size;
    if (FUsed > 0 && FUsed + count > size) {
      FWorkers.WaitUntilDone(FHanded + 2 - kContentBlocks);
      Hand();
      block = &FBlocks[FHanded % kContentBlocks];
      block->Pieces.clear();
      FUsed = 0;
    }
    if (count > block->Size)
      block->Grow(count, 0);
    block->Pieces.push_back({FUsed, count, -1, 0});
    FUsed += count;
    return block->Bytes.get() + FUsed - count;
  }

  // Until all of the content is compressed.
  void Finish() {
    Hand();
    FWorkers.WaitUntilDone(FHanded);
  }

  // The Adler-32 of the content, which the compressing thread leaves to this one.
  std::uint32_t Checksum() const { return FChecksum; }

private:
  void Hand() {
    const TContentBlock &block = FBlocks[FHanded % kContentBlocks];
    FWorkers.Hand(block);
    ++FHanded;
    // Beside the worker, which only reads the block too.
    FChecksum = Adler32(FChecksum, block.Bytes.get(), size_t(FUsed));
  }

  static constexpr qint64 kFirstBlock = 128 << 10;
  TContentBlock FBlocks[kContentBlocks];
  // The blocks handed to the worker; the next one is being filled.
  qint64 FHanded = 0;
  qint64 FUsed = 0;
  std::uint32_t FChecksum = 1;
  // Last, so that its thread ends before the blocks go.
  TBlockWorkers FWorkers;
};

// Starts writing to the disk what the save has written so far, once there is
// enough of it: the sync that ends the save then waits for little more than
// the last part, and the disk works while the rest is compressed.
class TEarlyWriteBack {
public:
  explicit TEarlyWriteBack(QFileDevice &file) : FFile(file) {}
  void Start() {
    if (!FFile.flush())
      RaiseWriteError(FFile);
    const qint64 end = FFile.pos();
    if (end - FStarted < kLeast)
      return;
#ifdef __linux__
    // Only a hint: what fails here fails again at the sync, which reports it.
    ::sync_file_range(FFile.handle(), off_t(FStarted), off_t(end - FStarted), SYNC_FILE_RANGE_WRITE);
#endif
    FStarted = end;
  }

private:
  static constexpr qint64 kLeast = 256 << 10;
  QFileDevice &FFile;
  qint64 FStarted = 0;
};

// The working file read front to back in large blocks for the save: a slot
// costs no call to the system of its own, and spare room larger than a block
// is skipped.
class TWorkingFileBlocks {
public:
  TWorkingFileBlocks(QFile &file, qint64 size) : FFile(file), FSize(size) {}

  // Hands the bytes from Pos on to Take(data, count), a piece at a time.
  template <class TTake> void Read(qint64 pos, qint64 count, TTake take) {
    while (count > 0) {
      if (pos < FStart || pos >= FStart + FLength)
        Load(pos);
      const qint64 n = std::min(count, FStart + FLength - pos);
      take(FBuffer.Bytes.get() + (pos - FStart), n);
      pos += n;
      count -= n;
    }
  }

private:
  void Load(qint64 pos) {
    const qint64 want = std::min(FBuffer.Size, FSize - pos);
    if (want <= 0)
      RaiseDamaged();
    qint64 got = 0;
    while (got < want) {
      const ssize_t n = ::pread(FFile.handle(), FBuffer.Bytes.get() + got, size_t(want - got), off_t(pos + got));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        RaiseReadError(FFile);
      got += n;
    }
    FStart = pos;
    FLength = got;
  }

  QFile &FFile;
  qint64 FSize;
  TContentBlock FBuffer;
  qint64 FStart = 0;
  qint64 FLength = 0;
};

// The previous document replaces the old backup only once its copy is whole.
// A backup that cannot be made does not stop the save, which keeps the
// previous document under its name until the new one is whole.
void KeepBackup(const QString &fileName) {
  QFile source(fileName);
  if (!source.open(QIODevice::ReadOnly))
    return;
  QSaveFile backup(BackupName(fileName));
  if (!backup.open(QIODevice::WriteOnly))
    return;
  std::vector<char> block(1 << 16);
  for (;;) {
    const qint64 count = source.read(block.data(), qint64(block.size()));
    if (count < 0 || (count > 0 && backup.write(block.data(), count) != count)) {
      backup.cancelWriting();
      break;
    }
    if (count == 0)
      break;
  }
  FlushAndCommit(backup);
}

// Of two live tables of one id, a search by id finds the first only: such a
// document has lost a table, and one saved so would not load again.
void RaiseOnDuplicateIds(std::vector<std::int32_t> &Ids) {
  std::sort(Ids.begin(), Ids.end());
  if (std::adjacent_find(Ids.begin(), Ids.end()) != Ids.end())
    RaiseDamaged();
}

} // namespace

int RoundUpToStep(qint64 value, int step) {
  if (value <= 0)
    return 0;
  const qint64 rounded = (value + step - 1) / step * step;
  if (rounded > std::numeric_limits<int>::max())
    RaiseDamaged();
  return int(rounded);
}

TVAIOEngine::TVAIOEngine() { FIdent.resize(kIdentStep); }

TVAIOEngine::~TVAIOEngine() = default;

// ---------------------------------------------------------------- values

void TVAIOEngine::Damaged() const { RaiseDamaged(); }

void TVAIOEngine::CheckUsedSize() const {
  if (FTableSize < 0 || size_t(FTableSize) > FTable.size())
    Damaged();
}

void TVAIOEngine::SetTableSize(int size) {
  if (size < 0)
    Damaged();
  ForgetKeys();
  FStoredEntriesKept = false;
  FTableSize = size;
  FTable.resize(size_t(size));
  FTableDirty = std::min(FTableDirty, size_t(size));
}

bool TVAIOEngine::EntriesAreSound(const std::uint8_t *table, int size) {
  TEntryKeySet keys;
  return SoundEntries(table, size, keys);
}

void TVAIOEngine::BuildKeys() {
  FKeys.clear();
  FKeysState = ksUnusable;
  const std::uint8_t *table = FTable.data();
  for (int pos = 0; pos < FTableSize;) {
    if (FTableSize - pos < 4)
      return;
    const std::int32_t size = Get32(table + pos);
    if (size < kEntryHeaderSize || size > FTableSize - pos)
      return;
    FKeys.insert({Get32(table + pos + 4), Get32(table + pos + 8), Get32(table + pos + 12)});
    pos += size;
  }
  FKeysState = ksValid;
}

TVAIOEngine::TSearch TVAIOEngine::FindIdent(int ident, TIdentType type, int col, int row) {
  CheckUsedSize();
  if (FTableSize >= FKeyIndexMinSize) {
    if (FKeysState == ksUnknown)
      BuildKeys();
    // No entry has this ident, column and row: both passes would find nothing
    // and leave the search start where it is.
    if (FKeysState == ksValid && !FKeys.contains({ident, col, row}))
      return {false, FTableSize};
  } else if (FKeyFilterValid && !FKeyFilter.MayHold(ident, col, row))
    return {false, FTableSize};
  const std::uint8_t *table = FTable.data();
  int pos = std::max(FLastIdentPos, 0);
  for (int pass = 0; pass < 2; ++pass) {
    // The second pass walks the table from its start: when it ends without a
    // find or an end mark, it has seen every key.
    const bool filling = pass == 1 && FKeyFilterUsed && !FKeyFilterValid && FTableSize < FKeyIndexMinSize;
    if (filling)
      FKeyFilter.Clear();
    while (pos < FTableSize) {
      if (FTableSize - pos < 4)
        Damaged();
      const std::int32_t size = Get32(table + pos);
      if (size == 0)
        return {false, pos};
      if (size < kEntryHeaderSize || size > FTableSize - pos)
        Damaged();
      const std::uint8_t *e = table + pos;
      if (filling)
        FKeyFilter.Add(Get32(e + 4), Get32(e + 8), Get32(e + 12));
      if (Get32(e + 4) == ident && Get32(e + 8) == col && Get32(e + 12) == row) {
        FLastIdentPos = pos;
        if (Get32(e + 16) == type)
          return {true, pos};
      }
      pos += size;
    }
    FKeyFilterValid = FKeyFilterValid || filling;
    pos = 0;
  }
  return {false, FTableSize};
}

const std::uint8_t *TVAIOEngine::EntryData(int ident, TIdentType type, int col, int row, int minDataSize) {
  const TSearch s = FindIdent(ident, type, col, row);
  if (!s.Found)
    return nullptr;
  if (Get32(FTable.data() + s.Position) < kEntryHeaderSize + minDataSize)
    Damaged();
  return FTable.data() + s.Position + kEntryHeaderSize;
}

void TVAIOEngine::PutIdent(int ident, TIdentType type, int col, int row, const void *data, int dataSize,
                           const void *data2, int data2Size) {
  const int newLength = kEntryHeaderSize + dataSize + data2Size;
  if (FIdent.size() <= size_t(newLength))
    FIdent.resize(size_t(RoundUpToStep(newLength, kIdentStep)));
  std::uint8_t *e = FIdent.data();
  Put32(e, newLength);
  Put32(e + 4, ident);
  Put32(e + 8, col);
  Put32(e + 12, row);
  Put32(e + 16, type);
  std::memcpy(e + kEntryHeaderSize, data, size_t(dataSize));
  if (data2Size > 0)
    std::memcpy(e + kEntryHeaderSize + dataSize, data2, size_t(data2Size));
  FIdentSize = newLength;

  const TSearch s = FindIdent(ident, type, col, row);
  const int pos = s.Position;
  const int oldLength = pos < FTableSize ? Get32(FTable.data() + pos) : 0;
  const qint64 newTableSize = qint64(FTableSize) + newLength - oldLength;
  if (newTableSize > kMaxFilePosition)
    throw EVAIOEngineError(QStringLiteral("Tabulka pracovního souboru je příliš velká !"));
  if (FTable.size() <= size_t(newTableSize))
    FTable.resize(size_t(RoundUpToStep(newTableSize, kTableStep)));
  if (newLength != oldLength) {
    std::memmove(FTable.data() + pos + newLength, FTable.data() + pos + oldLength,
                 size_t(FTableSize - pos - oldLength));
    if (pos < FStoredSize)
      FStoredEntriesKept = false;
  }
  std::memcpy(FTable.data() + pos, FIdent.data(), size_t(newLength));
  FTableDirty = std::max({FTableDirty, size_t(FTableSize), size_t(newTableSize)});
  FTableSize = int(newTableSize);
  if (FKeysState == ksValid)
    FKeys.insert({ident, col, row});
  if (FKeyFilterValid)
    FKeyFilter.Add(ident, col, row);
}

void TVAIOEngine::WriteInteger(int ident, std::int32_t data, int col, int row) {
  std::uint8_t bytes[4];
  Put32(bytes, data);
  PutIdent(ident, itInteger, col, row, bytes, 4);
}

void TVAIOEngine::WriteBoolean(int ident, bool data, int col, int row) { WriteInteger(ident, data ? 1 : 0, col, row); }

void TVAIOEngine::WriteDouble(int ident, double data, int col, int row) {
  std::uint8_t bytes[8];
  qToLittleEndian<double>(data, bytes);
  PutIdent(ident, itDouble, col, row, bytes, 8);
}

void TVAIOEngine::WriteString(int ident, const QByteArray &data, int col, int row) {
  const qint64 length = data.size();
  if (length > kMaxFilePosition - 64)
    throw EVAIOEngineError(QStringLiteral("Tabulka pracovního souboru je příliš velká !"));
  // The length and the text, padded with zeros to a multiple of 8.
  const int padded = RoundUpToStep(length + 4, 8);
  std::uint8_t head[4];
  Put32(head, std::int32_t(length));
  if (padded - 4 == length) {
    PutIdent(ident, itString, col, row, head, 4, data.constData(), int(length));
    return;
  }
  QByteArray body(padded - 4, '\0');
  std::memcpy(body.data(), data.constData(), size_t(length));
  PutIdent(ident, itString, col, row, head, 4, body.constData(), int(body.size()));
}

void TVAIOEngine::WriteText(int ident, const QString &data, int col, int row) {
  WriteString(ident, ToCp1250(data), col, row);
}

std::int32_t TVAIOEngine::ReadInteger(int ident, std::int32_t def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, col, row, false, double(def), nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, col, row, 4);
  return d ? Get32(d) : def;
}

bool TVAIOEngine::ReadBoolean(int ident, bool def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, col, row, false, def ? 1.0 : 0.0, nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, col, row, 4);
  return d ? Get32(d) != 0 : def;
}

double TVAIOEngine::ReadDouble(int ident, double def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itDouble, col, row, false, def, nullptr});
  const std::uint8_t *d = EntryData(ident, itDouble, col, row, 8);
  return d ? qFromLittleEndian<double>(d) : def;
}

std::optional<QByteArray> TVAIOEngine::FindString(int ident, int col, int row) {
  const TSearch s = FindIdent(ident, itString, col, row);
  if (!s.Found)
    return std::nullopt;
  const std::uint8_t *e = FTable.data() + s.Position;
  const std::int32_t size = Get32(e);
  if (size < kEntryHeaderSize + 4)
    Damaged();
  const std::int32_t length = Get32(e + kEntryHeaderSize);
  if (length < 0 || length > size - kEntryHeaderSize - 4)
    Damaged();
  return QByteArray(reinterpret_cast<const char *>(e + kEntryHeaderSize + 4), length);
}

QByteArray TVAIOEngine::ReadString(int ident, const QByteArray &def, int col, int row) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itString, col, row, false, 0, &def});
  return FindString(ident, col, row).value_or(def);
}

QString TVAIOEngine::ReadText(int ident, const QString &def, int col, int row) {
  if (ReadTrace) [[unlikely]] {
    const QByteArray bytes = ToCp1250(def);
    ReadTrace(*this, {ident, itString, col, row, false, 0, &bytes});
  }
  const std::optional<QByteArray> s = FindString(ident, col, row);
  return s ? FromCp1250(*s) : def;
}

namespace {
[[noreturn]] void RaiseNotFound() { throw EVAIOEngineNotFound(QStringLiteral("Not found")); }
} // namespace

std::int32_t TVAIOEngine::ReadInteger(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itInteger, 0, 0, true, 0, nullptr});
  const std::uint8_t *d = EntryData(ident, itInteger, 0, 0, 4);
  if (!d)
    RaiseNotFound();
  return Get32(d);
}

bool TVAIOEngine::ReadBoolean(int ident) { return ReadInteger(ident) != 0; }

double TVAIOEngine::ReadDouble(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itDouble, 0, 0, true, 0, nullptr});
  const std::uint8_t *d = EntryData(ident, itDouble, 0, 0, 8);
  if (!d)
    RaiseNotFound();
  return qFromLittleEndian<double>(d);
}

QByteArray TVAIOEngine::ReadString(int ident) {
  if (ReadTrace) [[unlikely]]
    ReadTrace(*this, {ident, itString, 0, 0, true, 0, nullptr});
  std::optional<QByteArray> s = FindString(ident, 0, 0);
  if (!s)
    RaiseNotFound();
  return *s;
}

bool TVAIOEngine::IdentExists(int ident, TIdentType type) { return FindIdent(ident, type, 0, 0).Found; }

// ---------------------------------------------------------------- file access

QFile &TVAIOEngine::File() {
  if (!FOpened || !FDataLine)
    throw EInOutError(QStringLiteral("Pracovní soubor %1 není otevřen !").arg(QDir::toNativeSeparators(FTempFileName)));
  return *FDataLine;
}

// A read at a position is one call to the system.
void TVAIOEngine::ReadAt(qint64 pos, void *buffer, qint64 count) {
  QFile &f = File();
  char *to = static_cast<char *>(buffer);
  while (count > 0) {
    const ssize_t got = ::pread(f.handle(), to, size_t(count), off_t(pos));
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0) {
      // The reason of a short read is the end of the file.
      if (got == 0)
        errno = 0;
      RaiseReadError(f);
    }
    to += got;
    pos += got;
    count -= got;
  }
}

// A write at a position is one call to the system, as a read is.
void TVAIOEngine::WriteAt(qint64 pos, const void *buffer, qint64 count) {
  ForgetReadTables();
  iovec piece{const_cast<void *>(buffer), size_t(std::max<qint64>(count, 0))};
  WritePiecesAt(File(), pos, &piece, 1);
  Wrote();
}

void TVAIOEngine::ReadTableBytes(qint64 position, std::uint8_t *buffer, int size) {
  const auto it = FReadTables.find(position);
  if (it != FReadTables.end() && it->second.size() == size_t(size)) {
    // An empty table's kept copy has no data to point at.
    if (size > 0)
      std::memcpy(buffer, it->second.data(), size_t(size));
    return;
  }
  ReadAt(position + kTableHeaderSize, buffer, size);
  // Item tables are small; a large one is read again rather than kept.
  constexpr int kLargestKept = 65536;
  constexpr qint64 kMostKept = qint64(16) << 20;
  if (size > kLargestKept)
    return;
  if (FReadTablesBytes + size > kMostKept)
    ForgetReadTables();
  std::vector<std::uint8_t> &kept = FReadTables[position];
  FReadTablesBytes += qint64(size) - qint64(kept.size());
  kept.assign(buffer, buffer + size);
}

void TVAIOEngine::ForgetReadTables() {
  FReadTables.clear();
  FReadTablesBytes = 0;
}

void TVAIOEngine::EnsureSlots() {
  if (FSlotsValid)
    return;
  qint64 size = File().size();
  if (size < kFileHeaderSize)
    Damaged();
  std::vector<TSlot> slots;
  // The headers are read a page at a time, so that small slots share a read.
  constexpr qint64 kPageSize = 4096;
  std::uint8_t page[kPageSize];
  qint64 pageStart = 0;
  qint64 pageEnd = 0;
  for (qint64 pos = 0; pos < size;) {
    const auto cutHere = [&] {
      ForgetReadTables();
      if (!FDataLine->resize(pos))
        RaiseWriteError(*FDataLine);
      size = pos;
    };
    if (pos + kTableHeaderSize > size) {
      if (!FCutUnfinishedSlot || pos < kFileHeaderSize)
        Damaged();
      cutHere();
      break;
    }
    if (pos + kTableHeaderSize > pageEnd) {
      pageStart = pos;
      pageEnd = std::min(size, pos + kPageSize);
      ReadAt(pageStart, page, pageEnd - pageStart);
    }
    const TTableHeader h = DecodeHeader(page + (pos - pageStart));
    if (FCutUnfinishedSlot && pos >= kFileHeaderSize && h.RecordSize >= 0 && h.TableSize >= 0 &&
        h.TableSize <= h.RecordSize && pos + kTableHeaderSize + qint64(h.RecordSize) > size) {
      cutHere();
      break;
    }
    CheckSlotHeader(h, pos, size);
    slots.push_back({pos, h});
    pos += kTableHeaderSize + qint64(h.RecordSize);
  }
  FSlots = std::move(slots);
  FSlotOfIdValid = false;
  FFileSize = size;
  FSlotsValid = true;
}

qint64 TVAIOEngine::FileSize() {
  EnsureSlots();
  return FFileSize;
}

TVAIOEngine::TSlot *TVAIOEngine::CachedSlot(qint64 position) {
  EnsureSlots();
  const auto it =
      std::lower_bound(FSlots.begin(), FSlots.end(), position, [](const TSlot &s, qint64 p) { return s.Position < p; });
  return it != FSlots.end() && it->Position == position ? &*it : nullptr;
}

TTableHeader TVAIOEngine::ReadSlotHeader(qint64 position) {
  if (const TSlot *slot = CachedSlot(position))
    return slot->Header;
  // Not where a slot starts: read what the file holds there, as a caller with a
  // wrong position would get it.
  const qint64 size = FileSize();
  if (position < 0 || position + kTableHeaderSize > size)
    Damaged();
  std::uint8_t bytes[kTableHeaderSize];
  ReadAt(position, bytes, kTableHeaderSize);
  const TTableHeader h = DecodeHeader(bytes);
  CheckSlotHeader(h, position, size);
  return h;
}

void TVAIOEngine::WriteSlotHeader(qint64 position, const TTableHeader &header) {
  std::uint8_t bytes[kTableHeaderSize];
  EncodeHeader(header, bytes);
  TSlot *slot = CachedSlot(position);
  WriteAt(position, bytes, kTableHeaderSize);
  if (slot && slot->Header.RecordSize == header.RecordSize)
    slot->Header = header;
  else
    FSlotsValid = false;
  FSlotOfIdValid = false;
}

void TVAIOEngine::ReadFileHeader(TFileHeader &header) {
  std::uint8_t bytes[kFileHeaderSize];
  ReadAt(0, bytes, kFileHeaderSize);
  header.TableHeader = DecodeHeader(bytes);
  header.Generator = Get32(bytes + kTableHeaderSize);
}

void TVAIOEngine::WriteFileHeader(const TFileHeader &header) {
  std::uint8_t bytes[kFileHeaderSize];
  EncodeHeader(header.TableHeader, bytes);
  Put32(bytes + kTableHeaderSize, header.Generator);
  TSlot *slot = CachedSlot(0);
  WriteAt(0, bytes, kFileHeaderSize);
  if (slot && slot->Header.RecordSize == header.TableHeader.RecordSize)
    slot->Header = header.TableHeader;
  else
    FSlotsValid = false;
  Flush();
}

void TVAIOEngine::Flush() {
  QFile &f = File();
  if (!f.flush())
    RaiseWriteError(f);
}

void TVAIOEngine::SetGenerator(int value) {
  FGenerator = value;
  if (!FOpened)
    return;
  TFileHeader header;
  ReadFileHeader(header);
  header.Generator = value;
  WriteFileHeader(header);
}

void TVAIOEngine::WarnWhenDiskIsLow() {
  // Worked out once per name of the working file: this runs at every append.
  if (FSpaceFolderOf != FTempFileName || FSpaceFolderOf.isNull()) {
    FSpaceFolderOf = FTempFileName;
    FSpaceFolder = QFileInfo(FTempFileName).absolutePath();
    FSpaceFolderPath = FSpaceFolder.toStdString();
  }
  const QString &folder = FSpaceFolder;
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(FSpaceFolderPath, error);
  if (error || std::uintmax_t(std::max<qint64>(FDiskLimit, 0)) <= space.available)
    return;
  UI().MessageBox(QStringLiteral("\rNa jednotce %1 je nedostatek volného prostoru. Pokud jej co nejdříve neuvolníte, "
                                 "může dojít ke ztrátě rozpracovaného ocenění !")
                      .arg(QDir::toNativeSeparators(folder)),
                  QStringLiteral("Varování"), mtWarning, MsgButtons({mbOK}));
}

// ---------------------------------------------------------------- tables

void TVAIOEngine::CreateTable(int &position, int &id, int tag) {
  const qint64 size = FileSize();
  // Past the last id the counter would wrap to a negative id, which marks a
  // deleted slot: the new table would be skipped by every walk and left out of
  // the document. The last id itself is not handed out either, so that every
  // document the program saves loads again.
  if (FGenerator >= kLastTableId - 1)
    throw EVAIOEngineError(
        QStringLiteral("Do datového souboru nelze přidat další tabulku, čísla tabulek jsou vyčerpána !"));
  FTable.assign(kTableStep, 0);
  FTableDirty = 0;
  FTableSize = 0;
  FKeys.clear();
  ForgetKeys();
  SetGenerator(FGenerator + 1);
  id = FGenerator;
  FTableID = id;
  FTableTag = tag;
  FLastIdentPos = 0;
  Stored(-1);
  position = int(size);
}

void TVAIOEngine::OpenTable(int position, int &id, int &next) {
  const TTableHeader h = ReadSlotHeader(position);
  // The buffer holds the used bytes and the spare room up to the next growth
  // step, not the whole slot: growth, the in-place test and the bytes that
  // reach the file come out the same, and a slot that declares far more room
  // than it uses costs no memory.
  const int capacity = std::min(h.RecordSize, RoundUpToStep(h.TableSize, kTableStep));
  // The buffer of a far larger table is given back; any other is used again.
  if (FTable.capacity() > 2 * size_t(capacity) + kTableStep) {
    FTable.clear();
    FTable.shrink_to_fit();
    FTableDirty = 0;
  }
  ForgetKeys();
  FTable.resize(size_t(capacity));
  // Only the used bytes are read; the spare room comes back empty, as in a
  // new table. Most item tables use a few hundred bytes of their 16 kB, and
  // only what the previous table may have left there is cleared.
  ReadTableBytes(position, FTable.data(), h.TableSize);
  const size_t dirty = std::min(FTableDirty, size_t(capacity));
  if (dirty > size_t(h.TableSize))
    std::memset(FTable.data() + h.TableSize, 0, dirty - size_t(h.TableSize));
  FTableDirty = size_t(h.TableSize);
  FTableSize = h.TableSize;
  FTableID = h.TableID;
  FTableTag = h.TableTag;
  FLastIdentPos = 0;
  Stored(position);
  id = h.TableID;
  next = FindNextTable(position);
}

void TVAIOEngine::WriteTable(int &position) {
  CheckUsedSize();
  const qint64 capacity = qint64(FTable.size());
  const qint64 fileSize = FileSize();
  const bool moves = position >= 0 && position < fileSize;
  qint64 oldRoom = 0;
  if (moves) {
    const TTableHeader h = ReadSlotHeader(position);
    if (capacity <= h.RecordSize) {
      // The bytes go in before the used size that covers them. Under the old
      // used size the entries stand where they stood, changed in value only,
      // unless an entry there changed its length: then a run stopped inside
      // the bytes would leave no whole table, and a whole copy waits at the
      // end of the file until the slot is whole again (the recovery keeps the
      // later of two copies).
      const bool kept = position == FStoredAt && h.TableSize == FStoredSize && FStoredEntriesKept;
      qint64 copy = -1;
      if (h.TableID == FTableID && !kept) {
        try {
          copy = WriteCopyAtEnd();
        } catch (const EInOutError &) {
          // A disk without room for the copy still takes the table in its slot.
        }
      }
      const TTableHeader header{h.RecordSize, FTableID, FTableSize, FTableTag};
      try {
        if (copy < 0) {
          WriteAt(qint64(position) + kTableHeaderSize, FTable.data(), capacity);
          WriteSlotHeader(position, header);
        } else {
          // With the copy behind it the slot goes in at once, header first.
          std::uint8_t bytes[kTableHeaderSize];
          EncodeHeader(header, bytes);
          TSlot *slot = CachedSlot(position);
          ForgetReadTables();
          iovec pieces[2] = {{bytes, kTableHeaderSize}, {FTable.data(), size_t(capacity)}};
          WritePiecesAt(File(), position, pieces, 2);
          Wrote();
          if (slot)
            slot->Header = header;
          else
            FSlotsValid = false;
          FSlotOfIdValid = false;
        }
      } catch (...) {
        // The table stays whole in its copy.
        if (copy >= 0) {
          try {
            MarkDeleted(position);
            position = int(copy);
            Stored(copy);
          } catch (...) {
          }
        }
        throw;
      }
      if (copy >= 0)
        DropCopyAtEnd(copy);
      Stored(position);
      return;
    }
    oldRoom = h.RecordSize;
  }
  const int oldPosition = position;
  // A table that outgrows its slot takes the smallest deleted slot with room
  // behind its old one: of two copies that a run stopped between them leaves,
  // the recovery keeps the later. A new table goes to the end, as the order
  // of the tables is the order in which they were made.
  qint64 free = -1;
  qint64 freeRoom = 0;
  if (moves)
    for (const TSlot &slot : FSlots) // FileSize() made them valid
      if (slot.Position > position && slot.Header.TableID < 0 && slot.Header.RecordSize >= capacity &&
          (free < 0 || slot.Header.RecordSize < freeRoom)) {
        free = slot.Position;
        freeRoom = slot.Header.RecordSize;
      }
  if (free >= 0) {
    const TTableHeader old = ReadSlotHeader(free);
    // The slot stays deleted until its table is whole in it.
    WriteAt(free + kTableHeaderSize, FTable.data(), capacity);
    WriteSlotHeader(free, TTableHeader{old.RecordSize, FTableID, FTableSize, FTableTag});
    position = int(free);
  } else {
    // A growing table takes twice its room, so that a table written again
    // and again as it grows moves a few times, not at every step, and the
    // slots it leaves add up to less than it holds.
    const qint64 room = std::max(capacity, std::min(2 * oldRoom, kMaxFilePosition - fileSize - kTableHeaderSize) /
                                               kTableStep * kTableStep);
    if (fileSize + kTableHeaderSize + room > kMaxFilePosition)
      throw EInOutError(
          QStringLiteral("Pracovní soubor %1 je příliš velký !").arg(QDir::toNativeSeparators(FTempFileName)));
    // The old slot is freed only once the table stands whole in its new one:
    // a write that fails on the way leaves the table where it was.
    position = int(fileSize);
    const TTableHeader header{int(room), FTableID, FTableSize, FTableTag};
    std::uint8_t bytes[kTableHeaderSize];
    EncodeHeader(header, bytes);
    FSlotsValid = false; // until the whole slot is in the file
    try {
      WriteAt(position, bytes, kTableHeaderSize);
      WriteAt(qint64(position) + kTableHeaderSize, FTable.data(), capacity);
      // The room beyond the table reads as zeros and takes no disk.
      if (room > capacity) {
        if (!File().resize(qint64(position) + kTableHeaderSize + room))
          RaiseWriteError(File());
        Wrote();
      }
    } catch (...) {
      // A slot cut off at the end would make the whole file unreadable.
      ForgetReadTables();
      File().resize(fileSize);
      position = oldPosition;
      throw;
    }
    FSlots.push_back({position, header});
    FSlotOfIdValid = false;
    FFileSize = position + kTableHeaderSize + room;
    FSlotsValid = true;
  }
  if (moves)
    MarkDeleted(oldPosition);
  Stored(position);
  WarnWhenDiskIsLow();
}

qint64 TVAIOEngine::WriteCopyAtEnd() {
  const qint64 at = FileSize();
  // Near the largest file the table is written without one.
  if (at + kTableHeaderSize + FTableSize > kMaxFilePosition)
    return -1;
  const TTableHeader header{FTableSize, FTableID, FTableSize, FTableTag};
  std::uint8_t bytes[kTableHeaderSize];
  EncodeHeader(header, bytes);
  FSlotsValid = false; // until the whole slot is in the file
  try {
    // A run stopped before the copy is whole leaves a file that ends inside
    // it, which the recovery cuts off.
    ForgetReadTables();
    iovec pieces[2] = {{bytes, kTableHeaderSize}, {FTable.data(), size_t(FTableSize)}};
    WritePiecesAt(File(), at, pieces, 2);
    Wrote();
  } catch (...) {
    ForgetReadTables();
    File().resize(at);
    throw;
  }
  FSlots.push_back({at, header});
  FSlotOfIdValid = false;
  FFileSize = at + kTableHeaderSize + FTableSize;
  FSlotsValid = true;
  return at;
}

void TVAIOEngine::DropCopyAtEnd(qint64 at) {
  ForgetReadTables();
  if (!File().resize(at)) {
    // Two live copies of one table would stop the save.
    MarkDeleted(at);
    return;
  }
  Wrote();
  FSlots.pop_back();
  FSlotOfIdValid = false;
  FFileSize = at;
}

void TVAIOEngine::MarkDeleted(qint64 position) {
  const TTableHeader h = ReadSlotHeader(position);
  WriteSlotHeader(position, TTableHeader{h.RecordSize, -1, 0, h.TableTag});
}

void TVAIOEngine::Stored(qint64 position) {
  FStoredAt = position;
  FStoredSize = FTableSize;
  FStoredEntriesKept = true;
}

void TVAIOEngine::DeleteTable(int position) {
  if (position >= 0 && position < FileSize())
    MarkDeleted(position);
  FTableID = -1;
  FLastIdentPos = 0;
  FStoredAt = -1;
}

// The searches run over the cached slot headers: a document of thousands of
// items is searched once per item while its tree is priced.
int TVAIOEngine::FindTableByID(int id) {
  if (id < 0)
    return -1;
  EnsureSlots();
  if (!FSlotOfIdValid) {
    FSlotOfId.clear();
    for (const TSlot &slot : FSlots)
      if (slot.Position >= kFileHeaderSize && slot.Header.TableID >= 0)
        FSlotOfId.try_emplace(slot.Header.TableID, slot.Position);
    FSlotOfIdValid = true;
  }
  const auto it = FSlotOfId.find(id);
  return it != FSlotOfId.end() ? int(it->second) : -1;
}

int TVAIOEngine::FindTableByTag(int tag) {
  EnsureSlots();
  for (const TSlot &slot : FSlots)
    if (slot.Position >= kFileHeaderSize && slot.Header.TableID >= 0 && slot.Header.TableTag == tag)
      return int(slot.Position);
  return -1;
}

int TVAIOEngine::FindNextTable(int position) {
  EnsureSlots();
  auto it = std::lower_bound(FSlots.begin(), FSlots.end(), qint64(position),
                             [](const TSlot &s, qint64 p) { return s.Position < p; });
  if (it != FSlots.end() && it->Position == position) {
    for (++it; it != FSlots.end(); ++it)
      if (it->Header.TableID >= 0)
        return int(it->Position);
    return -1;
  }
  // Not where a slot starts: step on from what the file holds there.
  const qint64 size = FileSize();
  qint64 pos = qint64(position) + kTableHeaderSize + ReadSlotHeader(position).RecordSize;
  while (pos < size) {
    const TTableHeader h = ReadSlotHeader(pos);
    if (h.TableID >= 0)
      return int(pos);
    pos += kTableHeaderSize + qint64(h.RecordSize);
  }
  return -1;
}

int TVAIOEngine::FindFirstTable() { return FindNextTable(0); }

int TVAIOEngine::ReadTableID(int position) { return ReadSlotHeader(position).TableID; }

int TVAIOEngine::ReadTableTag(int position) { return ReadSlotHeader(position).TableTag; }

void TVAIOEngine::WriteTableID(int position, int newId) {
  TTableHeader h = ReadSlotHeader(position);
  h.TableID = newId;
  WriteSlotHeader(position, h);
}

void TVAIOEngine::WriteTableTag(int position, int tag) {
  TTableHeader h = ReadSlotHeader(position);
  h.TableTag = tag;
  WriteSlotHeader(position, h);
}

void TVAIOEngine::ClearTable() {
  FKeys.clear();
  ForgetKeys();
  FTableSize = 0;
  FTable.clear();
  FTableDirty = 0;
  FLastIdentPos = 0;
}

// ---------------------------------------------------------------- file

void TVAIOEngine::CreateFile() {
  CloseFile();
  auto file = std::make_unique<QFile>(FTempFileName);
  if (!file->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
    RaiseOpenError(*file);
  FDataLine = std::move(file);
  FOpened = true;
  FGenerator = 0;
  FSlots = {TSlot{0, TTableHeader{4, 0, 0, 0}}};
  FSlotOfIdValid = false;
  FFileSize = kFileHeaderSize;
  FSlotsValid = true;
  try {
    WriteFileHeader(TFileHeader{TTableHeader{4, 0, 0, 0}, 0});
  } catch (...) {
    CloseFile();
    throw;
  }
}

void TVAIOEngine::OpenFile() { OpenFile(nullptr); }

void TVAIOEngine::OpenFile(std::vector<TSlot> *knownSlots) {
  CloseFile();
  auto file = std::make_unique<QFile>(FTempFileName);
  if (!file->exists() || !file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    RaiseOpenError(*file);
  FDataLine = std::move(file);
  FOpened = true;
  try {
    if (knownSlots) {
      // Checked as the walk of the file would check them.
      const qint64 size = FDataLine->size();
      for (const TSlot &slot : *knownSlots)
        CheckSlotHeader(slot.Header, slot.Position, size);
      if (knownSlots->empty() || knownSlots->front().Position != 0 ||
          knownSlots->back().Position + kTableHeaderSize + knownSlots->back().Header.RecordSize != size)
        Damaged();
      FSlots = std::move(*knownSlots);
      FSlotOfIdValid = false;
      FFileSize = size;
      FSlotsValid = true;
    }
    if (FileSize() < kFileHeaderSize)
      Damaged();
    TFileHeader header;
    ReadFileHeader(header);
    if (header.TableHeader.RecordSize != 4)
      Damaged();
    OpenLastTable(header.Generator);
  } catch (...) {
    CloseFile();
    throw;
  }
}

void TVAIOEngine::RecoverFile() {
  // A table that grows past its slot is written whole behind it (at the end
  // of the file, or into a deleted slot, whose header is written last) before
  // its old slot is deleted, and one rewritten in its slot whose entries moved
  // keeps a whole copy at the end of the file until the slot is whole: a run
  // stopped inside such a write leaves the old copy intact, one stopped after
  // it leaves two copies.
  FCutUnfinishedSlot = true;
  try {
    OpenFile();
  } catch (...) {
    FCutUnfinishedSlot = false;
    throw;
  }
  FCutUnfinishedSlot = false;
  std::vector<std::pair<int, qint64>> live;
  for (const TSlot &slot : FSlots)
    if (slot.Position >= kFileHeaderSize && slot.Header.TableID >= 0)
      live.push_back({slot.Header.TableID, slot.Position});
  // By id, and of one id in file order: all but the last copy go.
  std::sort(live.begin(), live.end());
  for (size_t i = 0; i + 1 < live.size(); ++i)
    if (live[i].first == live[i + 1].first)
      MarkDeleted(live[i].second);
  // A table rewritten in its slot by an older version may have been stopped
  // between its used size and its bytes: it keeps its entries up to the first
  // that is not whole, so that the document saves again.
  std::vector<std::uint8_t> bytes;
  TEntryKeySet keys;
  for (const auto &[id, position] : live) {
    const TTableHeader h = ReadSlotHeader(position);
    if (h.TableID < 0)
      continue;
    bytes.resize(size_t(h.TableSize));
    ReadAt(position + kTableHeaderSize, bytes.data(), h.TableSize);
    const int sound = FittingTextsEnd(bytes.data(), SoundEntriesEnd(bytes.data(), h.TableSize, keys));
    if (sound < h.TableSize)
      WriteSlotHeader(position, TTableHeader{h.RecordSize, h.TableID, sound, h.TableTag});
  }
  Flush();
  // The current table as the file now holds it.
  OpenLastTable(FGenerator);
}

void TVAIOEngine::OpenLastTable(int headerGenerator) {
  // The highest id comes from the slot headers; the last live table becomes current.
  int highest = -1;
  int last = -1;
  for (const TSlot &slot : FSlots) {
    if (slot.Position >= kFileHeaderSize && slot.Header.TableID >= 0) {
      highest = std::max(highest, slot.Header.TableID);
      last = int(slot.Position);
    }
  }
  if (last != -1) {
    int id = 0;
    int next = -1;
    OpenTable(last, id, next);
  }
  FGenerator = std::max(headerGenerator, highest);
}

void TVAIOEngine::CloseFile() {
  ForgetReadTables();
  FStoredAt = -1;
  FSlotsValid = false;
  FSlots.clear();
  FSlotOfIdValid = false;
  if (FDataLine)
    FDataLine->close();
  FDataLine.reset();
  FOpened = false;
}

void TVAIOEngine::DestroyFile() {
  CloseFile();
  QFile::remove(FTempFileName);
}

// ---------------------------------------------------------------- documents

void TVAIOEngine::SaveFile(const QString &fileName) {
  if (IsBackupName(fileName))
    throw EInOutError(QStringLiteral("Posudek nelze uložit do souboru %1: přípona .bak patří záložním kopiím posudků !")
                          .arg(QDir::toNativeSeparators(fileName)));
  RemoveStaleSaveFiles(fileName);
  // And what a save killed while it copied the backup left.
  RemoveStaleSaveFiles(BackupName(fileName));
  if (QFile::exists(fileName))
    KeepBackup(fileName);
  CloseFile();
  // The slots as the walk finds them, so that the file is not walked again
  // when it is opened after the save.
  std::vector<TSlot> slots;
  std::vector<std::int32_t> ids;
  try {
    QFile source(FTempFileName);
    // Read in large blocks at known positions: a read buffer would be filled
    // and dropped at every seek.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
      RaiseOpenError(source);
    // The document appears under its name only when it is whole.
    QSaveFile target(fileName);
    if (!target.open(QIODevice::WriteOnly))
      RaiseOpenError(target);

    std::uint8_t head[kDocumentHeaderSize] = {'V', 'A'};
    Put32(head + 2, 1);
    const QByteArray text = ToCp1250(QString::fromUtf8(kDocumentText)).left(32);
    std::memcpy(head + 14, text.constData(), size_t(text.size()));
    WriteExactly(target, head, kDocumentHeaderSize);

    TCompressionStream zip(clFastest, &target);
    zip.LeaveChecksumToCaller();
    TEarlyWriteBack writeBack(target);
    const qint64 size = source.size();
    if (size < kFileHeaderSize)
      RaiseDamaged();
    TWorkingFileBlocks blocks(source, size);
    TContentFromWorkingFile content([&](const TContentBlock &block) {
      for (const TContentBlock::TPiece &piece : block.Pieces)
        zip.Write(block.Bytes.get() + piece.Offset, piece.Count);
      writeBack.Start();
    });
    const auto copy = [&blocks](qint64 pos, qint64 count, std::uint8_t *to) {
      blocks.Read(pos, count, [&to](const std::uint8_t *data, qint64 n) {
        std::memcpy(to, data, size_t(n));
        to += n;
      });
    };
    std::uint8_t header[kTableHeaderSize];
    TEntryKeySet keys;
    const auto readHeader = [&](qint64 pos) {
      copy(pos, kTableHeaderSize, header);
      return DecodeHeader(header);
    };
    slots.push_back({0, readHeader(0)});
    copy(0, kFileHeaderSize, content.Room(kFileHeaderSize));

    for (qint64 pos = kFileHeaderSize; pos < size;) {
      if (pos + kTableHeaderSize > size)
        RaiseDamaged();
      const TTableHeader h = readHeader(pos);
      CheckSlotHeader(h, pos, size);
      // The header and the used bytes lie together.
      if (h.TableID >= 0) {
        // Checked as a load checks it: a table whose entries do not hold
        // together would make a document that no load takes.
        const qint64 count = kTableHeaderSize + qint64(h.TableSize);
        std::uint8_t *table = content.Room(count);
        copy(pos, count, table);
        if (!SoundEntries(table + kTableHeaderSize, int(h.TableSize), keys))
          RaiseDamaged();
        ids.push_back(h.TableID);
      }
      slots.push_back({pos, h});
      pos += kTableHeaderSize + qint64(h.RecordSize);
    }
    // Refused before the document is replaced, which then stays as it was.
    RaiseOnDuplicateIds(ids);
    content.Finish();
    zip.FinishWithChecksum(content.Checksum());
    if (!FlushAndCommit(target))
      RaiseWriteError(target);
  } catch (...) {
    try {
      OpenFile();
    } catch (...) {
    }
    throw;
  }
  OpenFile(&slots);
}

void TVAIOEngine::LoadFile(const QString &fileName) {
  CloseFile();
  try {
    QFile source(fileName);
    // The stream reads large blocks of its own.
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
      RaiseOpenError(source);
    char ignored[kDocumentHeaderSize];
    if (source.read(ignored, kDocumentHeaderSize) != kDocumentHeaderSize)
      RaiseDamaged();

    auto target = std::make_unique<QFile>(FTempFileName);
    // Emptied, so that the spare room left unwritten reads as zeros.
    if (!target->open(QIODevice::ReadWrite | QIODevice::Truncate | QIODevice::Unbuffered))
      RaiseOpenError(*target);
    TDecompressionStream unzip(&source);
    TContentToWorkingFile content(unzip, *target);

    if (content.Have(kFileHeaderSize) != kFileHeaderSize)
      RaiseDamaged();
    const TTableHeader fileHeader = DecodeHeader(content.Data());
    const std::int32_t generator = Get32(content.Data() + kTableHeaderSize);
    if (fileHeader.RecordSize != 4)
      RaiseDamaged();
    content.Pass(kFileHeaderSize);

    // The slot headers are known here as they pass: the file is not read again.
    std::vector<TSlot> slots{{0, fileHeader}};
    std::vector<std::int32_t> ids;
    qint64 pos = kFileHeaderSize;
    for (;;) {
      const qint64 got = content.Have(kTableHeaderSize);
      if (got == 0)
        break;
      if (got != kTableHeaderSize)
        RaiseDamaged();
      const TTableHeader h = DecodeHeader(content.Data());
      const qint64 end = pos + kTableHeaderSize + qint64(h.RecordSize);
      if (h.RecordSize < 0 || h.TableSize < 0 || h.TableSize > h.RecordSize || end > kMaxFilePosition)
        RaiseDamaged();
      const qint64 used = kTableHeaderSize + qint64(h.TableSize);
      if (content.Have(used) != used)
        RaiseDamaged();
      // The spare room of the slot reads as zeros.
      content.Pass(used, h.TableSize, h.RecordSize - h.TableSize);
      if (h.TableID >= 0)
        ids.push_back(h.TableID);
      slots.push_back({pos, h});
      pos = end;
    }
    // A stream cut short, even at a slot boundary, has lost tables.
    if (!content.Finished())
      RaiseDamaged();
    RaiseOnDuplicateIds(ids);
    content.Finish(pos);
    source.close();

    FDataLine = std::move(target);
    FOpened = true;
    FSlots = std::move(slots);
    FSlotOfIdValid = false;
    FFileSize = pos;
    FSlotsValid = true;
    OpenLastTable(generator);
    // The program never hands out the last id; a document that holds it
    // could not take a new table.
    if (FGenerator == kLastTableId)
      RaiseDamaged();
  } catch (...) {
    DestroyFile();
    throw;
  }
}
