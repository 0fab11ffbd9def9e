// Reads and writes of the working file at positions, and the slot headers
// kept in step with them.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngineDetail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <cerrno>
#include <unistd.h>

using namespace VAIOEngineDetail;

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
