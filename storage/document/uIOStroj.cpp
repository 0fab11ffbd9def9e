/*
 * Opens item tables of the working document by position and edits the member lists that tie items
 * to containers. The readers share one open call, after which tag, id and cells come from the
 * engine's current table, so each call replaces what the previous one opened. The list writers
 * read the members into memory, change them, put them back into the current table and write it
 * through a local copy of the position, which the write may move.
 */
#include "storage/document/uIOStroj.h"

#include "storage/document/uDruhyPolozek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <algorithm>
#include <vector>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

void OpenAt(int position) {
  int id = 0;
  int next = 0;
  Engine().OpenTable(position, id, next);
}

// A missing section cell reads as -1, so an item without a section is refused for any real section
// number.
void CheckItemSection(int sectionId) {
  if (Engine().ReadInteger(kItemSectionIdent, -1) != sectionId)
    throw Exception(
        QStringLiteral("Položku nelze odebrat, protože nenáleží do aktuálního pracovního oddílu posudku !"));
}

} // namespace

int OpenTableGetTag(int Position) {
  if (Position < 0)
    return 0;
  OpenAt(Position);
  return Engine().TableTag();
}

int ReadItemId(int Position) {
  if (Position < 0)
    return 0;
  OpenAt(Position);
  return Engine().TableID();
}

int ReadTableKind(int Position) { return Position < 0 ? 0 : Engine().ReadTableTag(Position); }

void OpenItemTable(int Position, int &Kind, int &Id) {
  Kind = -1;
  Id = -1;
  if (Position < 0)
    return;
  OpenAt(Position);
  Id = Engine().TableID();
  Kind = Engine().TableTag();
}

// Relies on OpenItemTable leaving the item open, since the name is read from the current table.
void ReadItemHeader(int Position, int &Kind, QString &Name, int &Id) {
  Name.clear();
  OpenItemTable(Position, Kind, Id);
  if (Position >= 0)
    Name = Engine().ReadText(kItemNameIdent, QString());
}

void ReadItemName(int Position, QString &Name) {
  int kind = 0;
  int id = 0;
  ReadItemHeader(Position, kind, Name, id);
}

bool DeleteItemTables(int Position, int SectionId) {
  if (Position < 0)
    return false;
  TVAIOEngine &e = Engine();
  bool deleted = false;
  const int kind = OpenTableGetTag(Position);
  // Checked before the first deletion, so an item of another section raises while its samples are
  // still in place.
  CheckItemSection(SectionId);

  // Samples go first: their ids stand in the item's own list, which disappears with its table.
  if (IsMarketComparisonKind(kind)) {
    OpenAt(Position);
    TStringList samples;
    ReadStringsFromTable(e, kItemReferencesIdent, samples);
    for (const TStringItem &sample : samples.Items()) {
      const int samplePos = e.FindTableByID(sample.Object);
      // The item's own table goes below, after its section is checked again.
      if (samplePos < 0 || samplePos == Position)
        continue;
      OpenAt(samplePos);
      if (e.ReadInteger(kItemSectionIdent, -1) == SectionId)
        e.DeleteTable(samplePos);
      deleted = true;
    }
  }

  if (kind >= kFirstItemKind && !IsTextPartKind(kind)) {
    // The sample loop has made other tables current, so the item is opened again before its
    // section is read.
    OpenAt(Position);
    CheckItemSection(SectionId);
    e.DeleteTable(Position);
    deleted = true;
  }

  e.Flush();
  DocumentSaved = false;
  return deleted;
}

bool RemoveFromAllContainers(int ItemId) {
  if (ItemId <= 0)
    return false;
  TVAIOEngine &e = Engine();
  bool changed = false;
  // A container that a write moves to the end of the file is met there again.
  std::vector<int> handled;
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    if (!IsContainerKind(e.ReadTableTag(pos)))
      continue;
    OpenAt(pos);
    const int id = e.TableID();
    if (std::find(handled.begin(), handled.end(), id) != handled.end())
      continue;
    TStringList members;
    ReadStringsFromTable(e, kItemReferencesIdent, members);
    bool found = false;
    // Runs from the end so that a deletion does not shift the entries still to be looked at; an id
    // listed twice is removed twice.
    for (int i = members.Count() - 1; i >= 0; --i)
      if (members.Objects(i) == ItemId) {
        members.Delete(i);
        found = true;
      }
    if (found) {
      WriteStringsToTable(e, kItemReferencesIdent, members, -1);
      int writePos = pos;
      e.WriteTable(writePos);
      changed = true;
    }
    handled.push_back(id);
  }
  return changed;
}

bool AddToContainer(int ContainerPos, int ItemId) {
  if (!IsContainerKind(OpenTableGetTag(ContainerPos)))
    return false;
  TVAIOEngine &e = Engine();
  TStringList members;
  ReadStringsFromTable(e, kItemReferencesIdent, members);
  // An item already listed is not added again, but the list is written in either case.
  if (members.IndexOfObject(ItemId) < 0)
    members.AddObject(QString(), ItemId);
  WriteStringsToTable(e, kItemReferencesIdent, members, -1);
  int writePos = ContainerPos;
  e.WriteTable(writePos);
  return true;
}
