// The working file saved as a compressed document and loaded back.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngineDetail.h"
#include "storage/engine/unZapisSouboru.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

using namespace VAIOEngineDetail;

namespace {

constexpr char kDocumentText[] = "Valmira - ocenění nemovitostí";

void WriteExactly(QFileDevice &device, const void *buffer, qint64 count) {
  if (count > 0 && device.write(static_cast<const char *>(buffer), count) != count)
    RaiseWriteError(device);
}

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
