// Tables of the working file: made, opened, written into their slots or
// moved out of them, deleted and found.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngineDetail.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>

using namespace VAIOEngineDetail;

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
