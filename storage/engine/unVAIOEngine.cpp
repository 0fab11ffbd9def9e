#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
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
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace {

constexpr qint64 kMaxFilePosition = std::numeric_limits<std::int32_t>::max();
constexpr int kLastTableId = std::numeric_limits<int>::max();
constexpr int kTableStep = 16384;
constexpr int kIdentStep = 1024;
constexpr int kDocumentHeaderSize = 46;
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

void ReadExactly(QIODevice &device, void *buffer, qint64 count, const QFileDevice &forMessage) {
  if (count > 0 && device.read(static_cast<char *>(buffer), count) != count)
    RaiseReadError(forMessage);
}

void WriteExactly(QFileDevice &device, const void *buffer, qint64 count) {
  if (count > 0 && device.write(static_cast<const char *>(buffer), count) != count)
    RaiseWriteError(device);
}

// A document's content inflated a large block at a time: zlib decodes fastest
// into long runs of output, and most slots are far shorter than a block.
class TInflatedBlocks {
public:
  explicit TInflatedBlocks(TDecompressionStream &stream) : FStream(stream), FBlock(new char[kBlock]) {}

  // Up to Count bytes; fewer only at the end of the stream.
  qint64 Read(void *buffer, qint64 count) {
    char *p = static_cast<char *>(buffer);
    qint64 done = 0;
    while (done < count) {
      if (FAt == FEnd) {
        FAt = 0;
        FEnd = FStream.Read(FBlock.get(), kBlock);
        if (FEnd == 0)
          break;
      }
      const qint64 n = std::min(count - done, FEnd - FAt);
      std::memcpy(p + done, FBlock.get() + FAt, size_t(n));
      FAt += n;
      done += n;
    }
    return done;
  }

  // Exactly Count bytes; a stream that ends earlier is damaged.
  void ReadExactly(void *buffer, qint64 count) {
    if (Read(buffer, count) != count)
      RaiseDamaged();
  }

  // The same into Buffer, which grows with the bytes that arrive: a damaged
  // count takes no memory that the stream does not fill.
  void ReadExactly(std::vector<std::uint8_t> &buffer, qint64 count) {
    for (qint64 done = 0; done < count;) {
      const qint64 step = std::min(count - done, std::max(done, kBlock));
      if (buffer.size() < size_t(done + step))
        buffer.resize(size_t(done + step));
      ReadExactly(buffer.data() + done, step);
      done += step;
    }
  }

  // The stream has ended with a valid checksum and all its bytes were taken.
  bool Finished() const { return FAt == FEnd && FStream.Finished(); }

private:
  static constexpr qint64 kBlock = 256 * 1024;
  TDecompressionStream &FStream;
  std::unique_ptr<char[]> FBlock;
  qint64 FAt = 0;
  qint64 FEnd = 0;
};

// The working file as LoadFile writes it: front to back through one large
// buffer, so that the system sees a few large writes instead of several per slot.
class TWorkingFileWriter {
public:
  explicit TWorkingFileWriter(QFile &file) : FFile(file), FBuffer(new char[kBlock]) {}

  void Append(const void *data, qint64 count) {
    const char *p = static_cast<const char *>(data);
    Fill(count, [&p](char *to, qint64 n) {
      std::memcpy(to, p, size_t(n));
      p += n;
    });
  }

  void Zeros(qint64 count) {
    if (count > kLargestFilled) {
      // Left to the file system as a hole; an old file's bytes there are cut
      // off first, so that it reads as zeros.
      Flush();
      const qint64 at = FFile.pos();
      if (!FFile.resize(at) || !FFile.resize(at + count) || !FFile.seek(at + count))
        RaiseWriteError(FFile);
      return;
    }
    Fill(count, [](char *to, qint64 n) { std::memset(to, 0, size_t(n)); });
  }

  // Writes what is left and makes End the size of the file.
  void Finish(qint64 end) {
    Flush();
    if (!FFile.resize(end))
      RaiseWriteError(FFile);
  }

private:
  static constexpr qint64 kBlock = 1 << 20;
  // Larger spare room is not written but left as a hole.
  static constexpr qint64 kLargestFilled = 65536;

  // Puts Count bytes at the end of the buffer, a piece at a time with Put(to,
  // n), writing the buffer out whenever it is full.
  template <class TPut> void Fill(qint64 count, TPut put) {
    while (count > 0) {
      if (FUsed == kBlock)
        Flush();
      const qint64 n = std::min(count, kBlock - FUsed);
      put(FBuffer.get() + FUsed, n);
      FUsed += n;
      count -= n;
    }
  }

  void Flush() {
    WriteExactly(FFile, FBuffer.get(), FUsed);
    FUsed = 0;
  }

  QFile &FFile;
  std::unique_ptr<char[]> FBuffer;
  qint64 FUsed = 0;
};

// A document "x.vad" keeps the usual "x.bak"; any other name gets ".bak"
// behind the whole name, so that a template "x.vat" does not take the
// backup of "x.vad" and a document named "x.bak" is never its own backup.
QString BackupName(const QString &fileName) {
  const QFileInfo info(fileName);
  const QString name = info.fileName();
  const QLatin1StringView document(".vad");
  const QString backup =
      name.endsWith(document) && name.size() > document.size() ? name.chopped(document.size()) : name;
  return info.dir().filePath(backup + QStringLiteral(".bak"));
}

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
  FKeysState = ksUnknown;
  FTableSize = size;
  FTable.resize(size_t(size));
}

namespace {

// Ident, column, row and type in one number: sorting these is several
// times faster than sorting arrays of four fields.
using TEntryKey = unsigned __int128;

// TVAIOEngine::EntriesAreSound with the caller's buffer for the keys, so that a load that
// checks every table allocates it once.
bool SoundEntries(const std::uint8_t *table, int size, std::vector<TEntryKey> &keys) {
  // Ident, column, row and type of every entry: a table the engine wrote
  // never holds two entries of one key, and which of two a search finds
  // depends on where the previous search ended.
  keys.clear();
  for (int pos = 0; pos < size;) {
    if (size - pos < 4)
      return false;
    // A zero size would end every search that meets it, so entries behind
    // it would be found or not depending on where the last search stopped.
    const std::int32_t length = Get32(table + pos);
    if (length < kEntryHeaderSize || length > size - pos)
      return false;
    const std::int32_t type = Get32(table + pos + 16);
    const int data = length - kEntryHeaderSize;
    // No reader takes an entry of another type.
    if (type != itInteger && type != itDouble && type != itString)
      return false;
    if ((type == itInteger && data < 4) || (type == itDouble && data < 8))
      return false;
    if (type == itString) {
      if (data < 4)
        return false;
      const std::int32_t textLength = Get32(table + pos + kEntryHeaderSize);
      if (textLength < 0 || textLength > data - 4)
        return false;
    }
    keys.push_back(TEntryKey(std::uint32_t(Get32(table + pos + 4))) << 96 |
                   TEntryKey(std::uint32_t(Get32(table + pos + 8))) << 64 |
                   TEntryKey(std::uint32_t(Get32(table + pos + 12))) << 32 | TEntryKey(std::uint32_t(type)));
    pos += length;
  }
  std::sort(keys.begin(), keys.end());
  return std::adjacent_find(keys.begin(), keys.end()) == keys.end();
}

} // namespace

bool TVAIOEngine::EntriesAreSound(const std::uint8_t *table, int size) {
  std::vector<TEntryKey> keys;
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
  }
  const std::uint8_t *table = FTable.data();
  int pos = std::max(FLastIdentPos, 0);
  for (int pass = 0; pass < 2; ++pass) {
    while (pos < FTableSize) {
      if (FTableSize - pos < 4)
        Damaged();
      const std::int32_t size = Get32(table + pos);
      if (size == 0)
        return {false, pos};
      if (size < kEntryHeaderSize || size > FTableSize - pos)
        Damaged();
      const std::uint8_t *e = table + pos;
      if (Get32(e + 4) == ident && Get32(e + 8) == col && Get32(e + 12) == row) {
        FLastIdentPos = pos;
        if (Get32(e + 16) == type)
          return {true, pos};
      }
      pos += size;
    }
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
  if (newLength != oldLength)
    std::memmove(FTable.data() + pos + newLength, FTable.data() + pos + oldLength,
                 size_t(FTableSize - pos - oldLength));
  std::memcpy(FTable.data() + pos, FIdent.data(), size_t(newLength));
  FTableSize = int(newTableSize);
  if (FKeysState == ksValid)
    FKeys.insert({ident, col, row});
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
[[noreturn]] void RaiseNotFound() { throw EVAIOEngineError(QStringLiteral("Not found")); }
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

// The file keeps its position between reads and writes; a seek to where it
// stands would only be one more call to the system.
void TVAIOEngine::ReadAt(qint64 pos, void *buffer, qint64 count) {
  QFile &f = File();
  if (f.pos() != pos && !f.seek(pos))
    RaiseReadError(f);
  ReadExactly(f, buffer, count, f);
}

void TVAIOEngine::WriteAt(qint64 pos, const void *buffer, qint64 count) {
  QFile &f = File();
  if (f.pos() != pos && !f.seek(pos))
    RaiseWriteError(f);
  WriteExactly(f, buffer, count);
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
  FTableSize = 0;
  FKeys.clear();
  FKeysState = ksUnknown;
  SetGenerator(FGenerator + 1);
  id = FGenerator;
  FTableID = id;
  FTableTag = tag;
  FLastIdentPos = 0;
  position = int(size);
}

void TVAIOEngine::OpenTable(int position, int &id, int &next) {
  const TTableHeader h = ReadSlotHeader(position);
  // The buffer holds the used bytes and the spare room up to the next growth
  // step, not the whole slot: growth, the in-place test and the bytes that
  // reach the file come out the same, and a slot that declares far more room
  // than it uses costs no memory.
  const int capacity = std::min(h.RecordSize, RoundUpToStep(h.TableSize, kTableStep));
  FTable.clear();
  // The buffer of a far larger table is given back; any other is used again.
  if (FTable.capacity() > 2 * size_t(capacity) + kTableStep)
    FTable.shrink_to_fit();
  FKeysState = ksUnknown;
  FTable.resize(size_t(capacity));
  // Only the used bytes are read; the spare room comes back empty, as in a
  // new table. Most item tables use a few hundred bytes of their 16 kB.
  ReadAt(qint64(position) + kTableHeaderSize, FTable.data(), h.TableSize);
  FTableSize = h.TableSize;
  FTableID = h.TableID;
  FTableTag = h.TableTag;
  FLastIdentPos = 0;
  id = h.TableID;
  next = FindNextTable(position);
}

void TVAIOEngine::WriteTable(int &position) {
  CheckUsedSize();
  const qint64 capacity = qint64(FTable.size());
  const qint64 fileSize = FileSize();
  const bool moves = position >= 0 && position < fileSize;
  if (moves) {
    const TTableHeader h = ReadSlotHeader(position);
    if (capacity <= h.RecordSize) {
      WriteSlotHeader(position, TTableHeader{h.RecordSize, FTableID, FTableSize, FTableTag});
      WriteAt(qint64(position) + kTableHeaderSize, FTable.data(), capacity);
      return;
    }
  }
  if (fileSize + kTableHeaderSize + capacity > kMaxFilePosition)
    throw EInOutError(
        QStringLiteral("Pracovní soubor %1 je příliš velký !").arg(QDir::toNativeSeparators(FTempFileName)));
  // The old slot is freed only once the table stands whole in its new one:
  // a write that fails on the way leaves the table where it was.
  const int oldPosition = position;
  position = int(fileSize);
  const TTableHeader header{int(capacity), FTableID, FTableSize, FTableTag};
  std::uint8_t bytes[kTableHeaderSize];
  EncodeHeader(header, bytes);
  FSlotsValid = false; // until the whole slot is in the file
  try {
    WriteAt(position, bytes, kTableHeaderSize);
    WriteAt(qint64(position) + kTableHeaderSize, FTable.data(), capacity);
  } catch (...) {
    // A slot cut off at the end would make the whole file unreadable.
    File().resize(fileSize);
    position = oldPosition;
    throw;
  }
  FSlots.push_back({position, header});
  FFileSize = position + kTableHeaderSize + capacity;
  FSlotsValid = true;
  if (moves) {
    const TTableHeader h = ReadSlotHeader(oldPosition);
    WriteSlotHeader(oldPosition, TTableHeader{h.RecordSize, -1, 0, h.TableTag});
  }
  WarnWhenDiskIsLow();
}

void TVAIOEngine::DeleteTable(int position) {
  if (position >= 0 && position < FileSize()) {
    const TTableHeader h = ReadSlotHeader(position);
    WriteSlotHeader(position, TTableHeader{h.RecordSize, -1, 0, h.TableTag});
  }
  FTableID = -1;
  FLastIdentPos = 0;
}

// The searches run over the cached slot headers: a document of thousands of
// items is searched once per item while its tree is priced.
int TVAIOEngine::FindTableByID(int id) {
  if (id < 0)
    return -1;
  EnsureSlots();
  for (const TSlot &slot : FSlots)
    if (slot.Position >= kFileHeaderSize && slot.Header.TableID == id)
      return int(slot.Position);
  return -1;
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
  FKeysState = ksUnknown;
  FTableSize = 0;
  FTable.clear();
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
  FFileSize = kFileHeaderSize;
  FSlotsValid = true;
  try {
    WriteFileHeader(TFileHeader{TTableHeader{4, 0, 0, 0}, 0});
  } catch (...) {
    CloseFile();
    throw;
  }
}

void TVAIOEngine::OpenFile() {
  CloseFile();
  auto file = std::make_unique<QFile>(FTempFileName);
  if (!file->exists() || !file->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
    RaiseOpenError(*file);
  FDataLine = std::move(file);
  FOpened = true;
  try {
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
  // A table that grows past its slot is written whole at the end of the file
  // before its old slot is deleted: a run stopped inside that write leaves
  // the old copy intact, one stopped after it leaves two copies.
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
    if (live[i].first == live[i + 1].first) {
      const TTableHeader h = ReadSlotHeader(live[i].second);
      WriteSlotHeader(live[i].second, TTableHeader{h.RecordSize, -1, 0, h.TableTag});
    }
  Flush();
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
  FSlotsValid = false;
  FSlots.clear();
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
  if (QFile::exists(fileName))
    KeepBackup(fileName);
  CloseFile();
  try {
    QFile source(FTempFileName);
    // Read slot by slot at known positions: a read buffer would be filled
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
    const qint64 size = source.size();
    if (size < kFileHeaderSize)
      RaiseDamaged();
    std::vector<char> scratch;
    auto bytesAt = [&](qint64 pos, qint64 count) -> const void * {
      if (scratch.size() < size_t(count))
        scratch.resize(size_t(count));
      if (source.pos() != pos && !source.seek(pos))
        RaiseReadError(source);
      ReadExactly(source, scratch.data(), count, source);
      return scratch.data();
    };
    zip.Write(bytesAt(0, kFileHeaderSize), kFileHeaderSize);

    std::uint8_t header[kTableHeaderSize];
    for (qint64 pos = kFileHeaderSize; pos < size;) {
      if (pos + kTableHeaderSize > size)
        RaiseDamaged();
      std::memcpy(header, bytesAt(pos, kTableHeaderSize), kTableHeaderSize);
      const TTableHeader h = DecodeHeader(header);
      CheckSlotHeader(h, pos, size);
      if (h.TableID >= 0) {
        zip.Write(header, kTableHeaderSize);
        zip.Write(bytesAt(pos + kTableHeaderSize, h.TableSize), h.TableSize);
      }
      pos += kTableHeaderSize + qint64(h.RecordSize);
    }
    zip.Finish();
    if (!FlushAndCommit(target))
      RaiseWriteError(target);
  } catch (...) {
    try {
      OpenFile();
    } catch (...) {
    }
    throw;
  }
  OpenFile();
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
    // Not truncated: every byte up to the end of the last slot is written
    // again and the rest is cut off at the end, and writing over the pages of
    // an old file of this name is cheaper than freeing them first.
    if (!target->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
      RaiseOpenError(*target);
    TDecompressionStream unzip(&source);
    TInflatedBlocks content(unzip);
    TWorkingFileWriter out(*target);

    std::uint8_t header[kFileHeaderSize];
    content.ReadExactly(header, kFileHeaderSize);
    const TTableHeader fileHeader = DecodeHeader(header);
    const std::int32_t generator = Get32(header + kTableHeaderSize);
    if (fileHeader.RecordSize != 4)
      RaiseDamaged();
    out.Append(header, kFileHeaderSize);

    // The slot headers are known here as they pass: the file is not read again.
    std::vector<TSlot> slots{{0, fileHeader}};
    std::vector<std::uint8_t> scratch;
    std::vector<TEntryKey> keys;
    std::vector<std::int32_t> ids;
    qint64 pos = kFileHeaderSize;
    for (;;) {
      const qint64 got = content.Read(header, kTableHeaderSize);
      if (got == 0)
        break;
      if (got != kTableHeaderSize)
        RaiseDamaged();
      const TTableHeader h = DecodeHeader(header);
      const qint64 end = pos + kTableHeaderSize + qint64(h.RecordSize);
      if (h.RecordSize < 0 || h.TableSize < 0 || h.TableSize > h.RecordSize || end > kMaxFilePosition)
        RaiseDamaged();
      out.Append(header, kTableHeaderSize);
      // Every table is checked here once, so that no read meets a damaged
      // entry or finds one of two entries of a key by chance.
      content.ReadExactly(scratch, h.TableSize);
      if (!SoundEntries(scratch.data(), h.TableSize, keys))
        RaiseDamaged();
      out.Append(scratch.data(), h.TableSize);
      if (h.TableID >= 0)
        ids.push_back(h.TableID);
      // The spare room of the slot reads as zeros.
      out.Zeros(h.RecordSize - h.TableSize);
      slots.push_back({pos, h});
      pos = end;
    }
    // A stream cut short, even at a slot boundary, has lost tables.
    if (!content.Finished())
      RaiseDamaged();
    // Of two live tables of one id, a search by id finds the first only.
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end())
      RaiseDamaged();
    out.Finish(pos);
    source.close();

    FDataLine = std::move(target);
    FOpened = true;
    FSlots = std::move(slots);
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
