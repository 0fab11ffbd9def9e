// The working file as a whole: made, opened, recovered after a run that
// stopped, closed.

#include "storage/engine/unVAIOEngine.h"

#include "storage/engine/unVAIOEngineDetail.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace VAIOEngineDetail;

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
