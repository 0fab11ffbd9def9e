/*
 * Copies items, which are tables of the working file, together with the items they refer to:
 * within the document, from section to section, or through a byte buffer for the clipboard. The
 * copying and pasting functions first create the new tables and only then rewrite the reference
 * slots, because the id of a copy is known only once it exists. Nearly everything acts on the one
 * current table of the shared engine, so a step must open its table before reading it and write it
 * back before another table is opened. Pasting checks all records before the first table is
 * created.
 */
#include "storage/document/uKopirovani.h"

#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace {

const QString kDamagedClipboardMessage = QStringLiteral("Data položky ve schránce jsou poškozena !");

TVAIOEngine &Engine() { return DM->IOEngine; }

inline std::int32_t Get32(const char *p) { return qFromLittleEndian<std::int32_t>(p); }

// The byte order is fixed to match Get32, so the buffer reads the same whatever the machine's own
// order is.
void Append32(QByteArray &out, std::int32_t value) {
  char bytes[4];
  qToLittleEndian<std::int32_t>(value, bytes);
  out.append(bytes, 4);
}

// Slot -1 puts the question for the kind as a whole instead of for one slot.
bool HasReferenceSlots(int kind) { return !IsReferenceSlotUnused(kind, -1); }

void OpenAt(int position) {
  int id = 0;
  int next = 0;
  Engine().OpenTable(position, id, next);
}

int SectionOfCurrentTable() { return Engine().ReadInteger(kItemSectionIdent, -1); }

// A comparison item's factor grid holds, above each sample's column, the id
// of that sample's table; the copies of the samples have ids of their own,
// and the columns follow them by id, never by their order.
void RetieSampleColumns(TVAIOEngine &engine, const std::unordered_map<int, int> &newIds) {
  // Needs the comparison item as the engine's current table and only changes it in memory; the
  // caller writes it afterwards.
  if (!IsMarketComparisonKind(engine.TableTag()) || newIds.empty())
    return;
  const int cols = StoredListCount(engine, kPriceFactorsTableIdent, 0, 1, -1);
  // Sample columns are every second one from column 2, with the id in row 0 stored as a
  // floating-point number. With 6 columns, cells 2 and 4 are looked up; an id that has no entry in
  // newIds stays as it is.
  for (int c = 2; c < cols; c += 2) {
    const auto it = newIds.find(int(engine.ReadDouble(kPriceFactorsTableIdent, -1, c, 0)));
    if (it != newIds.end())
      engine.WriteDouble(kPriceFactorsTableIdent, it->second, c, 0);
  }
}

// The used bytes of the current table.
QByteArray CurrentContent() {
  // This constructor makes a deep copy, so the bytes stay valid when the engine's buffer is reused
  // for the table created next.
  const TVAIOEngine &engine = Engine();
  return QByteArray(reinterpret_cast<const char *>(engine.Table().data()), engine.TableSize());
}

struct TNewTable {
  int Position = 0;
  int Id = 0;
  QString Name;
};

// A new table of Kind holding Content, moved to TargetSection and written.
// It stays the current table.
TNewTable CreateTableCopy(int kind, const char *content, int size, int targetSection) {
  TVAIOEngine &engine = Engine();
  TNewTable result;
  engine.CreateTable(result.Position, result.Id, kind);
  engine.SetTableSize(size);
  if (size > 0)
    std::memcpy(engine.Table().data(), content, size_t(size));
  // The copied content brings the section of its source along, so the section has to be set after
  // the memcpy and before the write.
  engine.WriteInteger(kItemSectionIdent, targetSection);
  result.Name = engine.ReadText(kItemNameIdent, QString());
  engine.WriteTable(result.Position);
  return result;
}

// Table positions the used slots of the current table's reference list lead
// to, in slot order (-1 for a slot that leads nowhere). Ids handed out after
// FirstNewId belong to this operation's copies and are never followed.
std::vector<int> ReferencedPositions(int kind, int firstNewId) {
  std::vector<int> result;
  if (!HasReferenceSlots(kind))
    return result;
  TVAIOEngine &engine = Engine();
  TStringList list;
  ReadStringsFromTable(engine, kItemReferencesIdent, list);
  // The result has one element per slot, so an index into it is also the index of the slot;
  // CopyItemTables relies on this when it pairs the two.
  result.assign(size_t(list.Count()), -1);
  for (int i = 0; i < list.Count(); ++i) {
    const int value = list.Objects(i);
    // With Generator() at 40 before the copying, firstNewId is 41. A stale slot holding 43 is then
    // ignored even if a copy has received id 43 in the meantime; without the limit the walk could
    // run into its own copies.
    if (IsReferenceSlotUnused(kind, i) || value < 0 || value >= firstNewId)
      continue;
    result[size_t(i)] = engine.FindTableByID(value);
  }
  return result;
}

// The tables of Position's section reachable from it through used reference
// slots, each once, in the order of a depth-first walk that takes the slots in
// order. Visit runs with the table open and returns its referenced positions.
template <typename TVisit> void WalkItemTree(int position, TVisit visit) {
  if (position < 0)
    return;
  OpenAt(position);
  const int section = SectionOfCurrentTable();
  std::unordered_set<int> seen;
  std::vector<int> pending{position};
  while (!pending.empty()) {
    const int at = pending.back();
    pending.pop_back();
    // A position can wait on the stack twice when two items refer to it, so the check is made on
    // popping. It also ends the walk when items refer to each other in a circle.
    if (at < 0 || !seen.insert(at).second)
      continue;
    // Visit may leave another table current, so the next one is opened afresh before its section
    // is read.
    OpenAt(at);
    if (SectionOfCurrentTable() != section)
      continue;
    // Pushing in reverse lets the first slot be popped first: for positions 5 and 8, 8 is pushed
    // before 5 and 5 is visited next.
    const std::vector<int> next = visit(at);
    for (auto it = next.rbegin(); it != next.rend(); ++it)
      if (*it >= 0 && !seen.contains(*it))
        pending.push_back(*it);
  }
}

// ---------------------------------------------------------------- clipboard data

struct TRecordView {
  int Kind = 0;
  // Id in the document the data came from; it serves only to match references between the pasted
  // records.
  int OldId = 0;
  int Offset = 0; // of the content within the data
  int Size = 0;
};

[[noreturn]] void RaiseDamagedClipboard() { throw Exception(kDamagedClipboardMessage); }

// Runs the steps a paste will take on the record, on an engine of its own,
// so that a record the document could not read is refused up front.
bool RecordIsUsable(const char *content, int size, int targetSection) {
  // The entries are checked on the raw bytes before the probe is asked to read them. The probe is
  // a separate engine, so the current table of the document's engine is not disturbed.
  if (!TVAIOEngine::EntriesAreSound(reinterpret_cast<const std::uint8_t *>(content), size))
    return false;
  try {
    TVAIOEngine probe;
    probe.SetTableSize(size);
    if (size > 0)
      std::memcpy(probe.Table().data(), content, size_t(size));
    probe.WriteInteger(kItemSectionIdent, targetSection);
    probe.ReadText(kItemNameIdent, QString());
    TStringList list;
    ReadStringsFromTable(probe, kItemReferencesIdent, list);
  } catch (const Exception &) {
    return false;
  }
  return true;
}

// The caller must have made sure that the data holds a whole header, as the count is read at once.
// Any fault raises an exception, so a returned list covers all records announced.
std::vector<TRecordView> CheckedRecords(const QByteArray &data, int targetSection) {
  const qint64 total = data.size();
  const std::int32_t count = Get32(data.constData() + 24);
  // Each record needs at least its own header, so the remaining size limits the count. This keeps
  // a damaged count from causing a huge reserve, and dividing avoids the overflow a multiplication
  // could bring.
  if (count < 0 || count > (total - ClipboardHeaderSize) / ClipboardRecordHeaderSize)
    RaiseDamagedClipboard();
  std::vector<TRecordView> records;
  records.reserve(size_t(count));
  qint64 offset = ClipboardHeaderSize;
  for (int i = 0; i < count; ++i) {
    if (total - offset < ClipboardRecordHeaderSize)
      RaiseDamagedClipboard();
    const char *head = data.constData() + offset;
    TRecordView record;
    record.Kind = Get32(head);
    record.OldId = Get32(head + 4);
    // The offsets follow the five 32-bit values written by CopyItemToClipboard: kind at 0, id at
    // 4, two zeros at 8 and 12, size at 16.
    record.Size = Get32(head + 16);
    offset += ClipboardRecordHeaderSize;
    // Only item tables travel on the clipboard.
    if (record.Kind < kFirstItemKind || record.Size < 0 || record.Size > total - offset)
      RaiseDamagedClipboard();
    record.Offset = int(offset);
    if (!RecordIsUsable(data.constData() + offset, record.Size, targetSection))
      RaiseDamagedClipboard();
    offset += record.Size;
    records.push_back(record);
  }
  return records;
}

} // namespace

// ---------------------------------------------------------------- copy within the document

void CopyItemTables(int Position, int TargetSection, TStringList &NewItems) {
  TBusyCursor hourGlass;
  NewItems.Clear();
  TVAIOEngine &engine = Engine();
  // Has to be taken before the first copy is created, since it separates existing ids from those
  // of the copies.
  const int firstNewId = engine.Generator() + 1;

  struct TCopy {
    int Kind;
    int Line; // in NewItems
    std::vector<int> Referenced;
  };
  std::vector<TCopy> copies;
  std::unordered_map<int, int> newIdOfSource; // source position -> id of its copy

  WalkItemTree(Position, [&](int at) {
    const int kind = engine.TableTag();
    const QByteArray content = CurrentContent();
    const TNewTable copy = CreateTableCopy(kind, content.constData(), int(content.size()), TargetSection);
    newIdOfSource.emplace(at, copy.Id);
    // The copy is the current table here, but its reference list is still that of the source, so
    // the positions found are those of the source items.
    copies.push_back({kind, NewItems.AddObject(copy.Name, copy.Position), ReferencedPositions(kind, firstNewId)});
    return copies.back().Referenced;
  });

  // Every copy exists now; point the copies at one another.
  for (const TCopy &copy : copies) {
    if (!HasReferenceSlots(copy.Kind))
      continue;
    int position = NewItems.Objects(copy.Line);
    OpenAt(position);
    TStringList list;
    const int extra = ReadStringsFromTable(engine, kItemReferencesIdent, list);
    if (list.IsEmpty())
      continue;
    std::unordered_map<int, int> newIds;
    for (int i = 0; i < list.Count() && size_t(i) < copy.Referenced.size(); ++i) {
      // Say the sources at positions 10 and 20 have ids 3 and 4 and their copies ids 41 and 42. A
      // slot holding 4 was resolved to position 20 and now becomes 42. A slot leading to an item
      // that was not copied, such as one in another section, keeps its id.
      const auto it = newIdOfSource.find(copy.Referenced[size_t(i)]);
      if (it != newIdOfSource.end()) {
        newIds.emplace(list.Objects(i), it->second);
        list.SetObject(i, it->second);
      }
    }
    WriteStringsToTable(engine, kItemReferencesIdent, list, extra);
    RetieSampleColumns(engine, newIds);
    engine.WriteTable(position);
    // WriteTable takes the position by reference, so the value it leaves is the one handed to the
    // caller.
    NewItems.SetObject(copy.Line, position);
  }
}

// Creates an empty table of SampleKind in the item's section and redirects the item from OldId to
// it. NewId receives the id of the new table; the return value is its position.
int RecreateSampleTable(int ItemPosition, int OldId, int SampleKind, int &NewId) {
  TVAIOEngine &engine = Engine();
  OpenAt(ItemPosition);
  const int section = SectionOfCurrentTable();
  TStringList list;
  const int extra = ReadStringsFromTable(engine, kItemReferencesIdent, list);
  int position = -1;
  engine.CreateTable(position, NewId, SampleKind);
  engine.WriteInteger(kItemSectionIdent, section);
  engine.WriteTable(position);

  // Creating the sample made it the current table, so the item must be reopened before its list is
  // written back.
  OpenAt(ItemPosition);
  for (int i = 0; i < list.Count(); ++i)
    if (list.Objects(i) == OldId)
      list.SetObject(i, NewId);
  WriteStringsToTable(engine, kItemReferencesIdent, list, extra);
  RetieSampleColumns(engine, {{OldId, NewId}});
  int at = ItemPosition;
  engine.WriteTable(at);
  // The position is looked up again by id, so the result does not depend on where the tables lay
  // before the item was written.
  return engine.FindTableByID(NewId);
}

void CopySectionItems(int SourceSection, int TargetSection) {
  TBusyCursor hourGlass;
  TVAIOEngine &engine = Engine();

  // The set is fixed before the copies are appended to the file.
  TPrevody map;
  for (int pos = engine.FindFirstTable(); pos >= 0; pos = engine.FindNextTable(pos)) {
    const int kind = engine.ReadTableTag(pos);
    const bool sectionTextPart = kind == kSectionIntroductionKind || kind == kSectionClosingKind ||
                                 kind == kWorkingNotesKind || kind == kOpinionIntroductionKind ||
                                 kind == kOpinionClosingKind;
    // Of the text parts, only the five kinds named above go along with a section; items of other
    // kinds from kFirstItemKind up are all considered.
    if (kind < kFirstItemKind || (IsTextPartKind(kind) && !sectionTextPart))
      continue;
    OpenAt(pos);
    if (SectionOfCurrentTable() != SourceSection)
      continue;
    if (map.size() == map.capacity())
      map.reserve(map.size() + 256);
    // The new position and new id are still 0 here; the next loop fills them in.
    map.push_back({pos, 0, engine.TableID(), 0});
  }

  for (TPrevod &p : map) {
    OpenAt(p.PuvodniKde);
    const QByteArray content = CurrentContent();
    const TNewTable copy = CreateTableCopy(engine.TableTag(), content.constData(), int(content.size()), TargetSection);
    p.Kde = copy.Position;
    p.NoveID = copy.Id;
  }

  std::unordered_map<int, size_t> bySourcePosition;
  for (size_t i = 0; i < map.size(); ++i)
    bySourcePosition.emplace(map[i].PuvodniKde, i);

  for (TPrevod &p : map) {
    OpenAt(p.Kde);
    const QString name = engine.ReadText(kItemNameIdent, QString());
    TStringList list;
    ReadStringsFromTable(engine, kItemReferencesIdent, list);
    std::unordered_map<int, int> newIds;
    for (int i = 0; i < list.Count(); ++i) {
      const int value = list.Objects(i);
      // Only references to items of this copied set are changed. An empty slot, or one leading to
      // another section, keeps its value in the copy.
      if (!bySourcePosition.contains(engine.FindTableByID(value)))
        continue;
      const auto match =
          std::find_if(map.begin(), map.end(), [value](const TPrevod &q) { return q.PuvodniID == value; });
      if (match != map.end()) {
        engine.WriteInteger(kItemReferencesIdent, match->NoveID, 0, i);
        newIds.emplace(value, match->NoveID);
      } else {
        engine.WriteInteger(kItemReferencesIdent, -1, 0, i);
        ShowMessageDlg(QStringLiteral("\rPoložka \"") + name +
                           QStringLiteral("\" byla propojena s položkou, kterou nelze zkopírovat !"),
                       mtWarning, MsgButtons({mbOK}));
      }
    }
    RetieSampleColumns(engine, newIds);
    engine.WriteTable(p.Kde);
  }
}

// ---------------------------------------------------------------- clipboard

void CopyItemToClipboard(int Position, QByteArray &Data) {
  Data.clear();
  if (Position < 0)
    return;
  TVAIOEngine &engine = Engine();
  const int firstNewId = engine.Generator() + 1;
  // The records are collected apart from the header, because the header comes first but carries
  // their count, which is known only after the walk.
  QByteArray body;
  std::int32_t count = 0;
  WalkItemTree(Position, [&](int) {
    const int kind = engine.TableTag();
    Append32(body, kind);
    Append32(body, engine.TableID());
    Append32(body, 0);
    Append32(body, 0);
    Append32(body, engine.TableSize());
    body.append(CurrentContent());
    ++count;
    return ReferencedPositions(kind, firstNewId);
  });
  Data.reserve(ClipboardHeaderSize + body.size());
  Append32(Data, ClipboardItemMark);
  Append32(Data, ClipboardItemVersion);
  // These two settings let the paste recognise that the item comes from a section with different
  // ones.
  Append32(Data, CurrentSection().Metodika);
  Append32(Data, CurrentSection().Vyhlaska);
  // The two zeros fill offsets 16 and 20, which puts the count at 24, where CheckedRecords reads
  // it.
  Append32(Data, 0);
  Append32(Data, 0);
  Append32(Data, count);
  Data.append(body);
}

void PasteItemFromClipboard(const QByteArray &Data, int TargetSection, TStringList &NewItems, int &SourceDecreeId,
                            TVarovaniVlozeniSet &Flags) {
  // The results are cleared first, so data without the item mark returns quietly with nothing
  // pasted, while marked data of another version raises an exception.
  NewItems.Clear();
  Flags = {};
  SourceDecreeId = 0;
  if (Data.size() < 4 || Get32(Data.constData()) != ClipboardItemMark)
    return;
  if (Data.size() < ClipboardHeaderSize)
    return;
  const char *header = Data.constData();
  if (Get32(header + 4) != ClipboardItemVersion)
    throw Exception(QStringLiteral("Nelze vložit položku zkopírovanou v jiné verzi Valmira 7 !"));
  // Must stay ahead of the first CreateTableCopy: damaged data then raises its exception while the
  // document is still unchanged.
  const std::vector<TRecordView> records = CheckedRecords(Data, TargetSection);

  TVarovaniVlozeniSet flags;
  if (Get32(header + 8) != CurrentSection().Metodika || Get32(header + 12) != CurrentSection().Vyhlaska)
    flags |= vvJineNastaveni;
  SourceDecreeId = Get32(header + 12);

  TBusyCursor hourGlass;
  TVAIOEngine &engine = Engine();
  TPoleKonverze pasted(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const TRecordView &r = records[i];
    const TNewTable copy = CreateTableCopy(r.Kind, Data.constData() + r.Offset, r.Size, TargetSection);
    pasted[i] = {copy.Position, r.OldId, copy.Id, copy.Name};
  }

  for (TPolozkaKonverze &item : pasted) {
    OpenAt(item.NoveKde);
    TStringList list;
    const int extra = ReadStringsFromTable(engine, kItemReferencesIdent, list);
    std::unordered_map<int, int> newIds;
    for (int i = 0; i < list.Count(); ++i) {
      const int value = list.Objects(i);
      // An unset slot is skipped, so it does not raise the warning about a lost link.
      if (!IsItemRefSet(value))
        continue;
      // Ids and sections of the document the data came from mean nothing here.
      const auto match = value < 0 ? pasted.end()
                                   : std::find_if(pasted.begin(), pasted.end(),
                                                  [value](const TPolozkaKonverze &p) { return p.DBID == value; });
      // If a record with old id 7 was pasted under id 52, a slot holding 7 becomes 52. A slot
      // holding 9, with no such record on the clipboard, becomes -1 and sets the warning flag, so
      // it cannot point at an unrelated item of this document that has id 9.
      if (match != pasted.end()) {
        list.SetObject(i, match->NoveDBID);
        newIds.emplace(value, match->NoveDBID);
      } else {
        list.SetObject(i, -1);
        flags |= vvNeprepojenyOdkaz;
      }
    }
    if (!list.IsEmpty()) {
      WriteStringsToTable(engine, kItemReferencesIdent, list, extra);
      RetieSampleColumns(engine, newIds);
      engine.WriteTable(item.NoveKde);
    }
    // Added after the write, so that the list carries the position as WriteTable left it.
    NewItems.AddObject(item.Nazev, item.NoveKde);
  }
  Flags = flags;
}
