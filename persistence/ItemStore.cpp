/*
 * Moves item fields between windows or dialogs and tables of the open document, using the engine's
 * single current table as the work buffer. A store opens or creates the table, lets the descriptor
 * write its fields into that buffer, and only then calls WriteTable, which may hand back a new
 * position. A load checks the position, opens the table and lets the descriptor fill the window.
 * Because the current table is shared by all these functions, each one opens or clears it before
 * relying on its contents. Snapshots use the same buffer to copy whole tables out and put them
 * back.
 */
#include "persistence/ItemStore.h"

#include "persistence/ItemDescriptor.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <algorithm>
#include <utility>

bool ItemWindowLoading = false;

// The first kind listed by the descriptor is the tag given to a newly created table. Without a
// descriptor or kinds the result is 0.
int TDescribedItemWindow::ItemKind() const {
  const TItemDescriptor *descriptor = Descriptor();
  return descriptor && !descriptor->Kinds().empty() ? descriptor->Kinds().front() : 0;
}

// The leading :: selects the free function; without it the name would resolve to this method.
void TDescribedItemWindow::StoreItemWindow(bool Flush) { ::StoreItemWindow(*this, Flush); }

void TDescribedItemWindow::LoadItemWindow(int Position, bool AsCopy) { ::LoadItemWindow(this, Position, AsCopy); }

void TDescribedItemWindow::ReloadFields(std::span<const int> Idents) { ReloadItemFields(*this, Idents); }

namespace {

const TItemDescriptor &DescriptorOf(const IItemWindow &Window) {
  const TItemDescriptor *descriptor = Window.Descriptor();
  if (!descriptor)
    throw Exception(
        QStringLiteral("Okno %1 nemá popsanou tabulku položky, nelze je uložit ani načíst !").arg(Window.NazevTridy()));
  return *descriptor;
}

// Walks the chain of tables from the first one, so a position inside a table or in a deleted one
// is not accepted. The walk stops once it passes Position, which relies on ascending positions:
// with tables at 10, 50 and 90, asking for 60 visits all three and returns false.
bool IsLiveTable(TVAIOEngine &Engine, int Position) {
  for (int p = Engine.FindFirstTable(); p >= 0 && p <= Position; p = Engine.FindNextTable(p))
    if (p == Position)
      return true;
  return false;
}

QString KindList(std::span<const int> Kinds) {
  QStringList kinds;
  for (int k : Kinds)
    kinds << QString::number(k);
  return kinds.join(QStringLiteral(", "));
}

Exception NoItemAt(int Position) {
  return Exception(QStringLiteral("Na pozici %1 pracovního souboru není uložena žádná položka !").arg(Position));
}

// The tag of the live table at Position of the open document.
int LiveTableTag(int Position) {
  TVAIOEngine &engine = DM->IOEngine;
  if (Position <= 0 || !IsLiveTable(engine, Position))
    throw NoItemAt(Position);
  return engine.ReadTableTag(Position);
}

// Writes the fields into the engine's current table, which holds the
// table at Position (-1: a new one). On failure the current table takes the
// stored state back, so that a later write of the current table writes
// nothing of this store. What names the item in the message, asked for only then.
void WriteIntoCurrentTable(TVAIOEngine &Engine, int Position, const std::function<QString()> &What,
                           const std::function<void()> &Write) {
  // Remembered before the fields are written, to detect a field that opened another table
  // meanwhile.
  const int table = Engine.TableID();
  try {
    Write();
    // A field that made another table current would have the wrong table
    // written under the item's position.
    if (Engine.TableID() != table)
      throw Exception(
          QStringLiteral("Při ukládání položky %1 se změnila otevřená tabulka, položka nebyla uložena !").arg(What()));
  } catch (...) {
    // Reopening an existing table replaces the half-written fields with the stored ones; a new
    // table has no stored state, so it is just emptied.
    if (Position > 0) {
      try {
        int id = 0;
        int next = 0;
        Engine.OpenTable(Position, id, next);
      } catch (...) {
        // Swallows the reopening error so that the throw below still passes on the original one.
        Engine.ClearTable();
      }
    } else {
      Engine.ClearTable();
    }
    throw;
  }
}

} // namespace

// A new window at -1 also gives false, although StoreItemWindow accepts it: change handlers do not
// create tables.
bool MayStoreItemWindow(const IItemWindow &Window) { return !ItemWindowLoading && Window.PoziceVSouboru() > 0; }

QString CopyName(const QString &Name) { return Name + QStringLiteral(" - kopie"); }

void CheckItemTablePosition(int Position, std::span<const int> Kinds) {
  const int tag = LiveTableTag(Position);
  if (std::find(Kinds.begin(), Kinds.end(), tag) == Kinds.end())
    throw Exception(QStringLiteral("Na pozici %1 pracovního souboru je položka druhu %2, okno je určeno pro druh %3 !")
                        .arg(Position)
                        .arg(tag)
                        .arg(KindList(Kinds)));
}

int ItemKindAt(int Position) {
  const int tag = LiveTableTag(Position);
  // A live table whose tag is not an item kind is reported just like an empty position.
  if (!IsItemKind(tag))
    throw NoItemAt(Position);
  return tag;
}

void OpenOrCreateItemTable(IItemWindow &Window, int &Position, int Kind) {
  TVAIOEngine &engine = DM->IOEngine;
  int id = 0;
  if (Position < 0) {
    engine.CreateTable(Position, id, Kind);
  } else {
    int next = 0;
    engine.OpenTable(Position, id, next);
  }
  engine.WriteInteger(kItemSectionIdent, Window.VCastiPosudku());
}

bool StoreItemWindow(IItemWindow &Window, bool Flush) {
  // Zero is neither a table nor the -1 that requests a new one.
  if (Window.PoziceVSouboru() == 0)
    throw Exception(QStringLiteral("PoziceVSouboru = 0"));
  const TItemDescriptor &descriptor = DescriptorOf(Window);
  void *owner = descriptor.Owner(Window);
  int position = Window.PoziceVSouboru();
  if (position > 0)
    CheckItemTablePosition(position, descriptor.Kinds());

  // Cleared before the write, so the document counts as unsaved even if the store then fails.
  DocumentSaved = false;
  const TDelayedBusyCursor cursor(DM->Cursor);
  TVAIOEngine &engine = DM->IOEngine;
  OpenOrCreateItemTable(Window, position, Window.ItemKind());
  // Passes the window's own position, not the local one, which CreateTable has already changed.
  // For a new item this is still -1, so a failure clears the buffer instead of opening a table
  // that was never written.
  WriteIntoCurrentTable(
      engine, Window.PoziceVSouboru(), [&] { return Window.NazevTridy(); }, [&] { descriptor.Store(owner, engine); });
  engine.WriteTable(position);
  // Set before AfterStore, so that code run there sees the table's final position.
  Window.SetPoziceVSouboru(position);
  descriptor.AfterStore(owner);
  if (Flush)
    engine.Flush();
  return true;
}

bool LoadItemWindow(IItemWindow *Window, int Position, bool AsCopy) {
  if (!Window)
    throw Exception(QStringLiteral("Okno není definováno !"));
  const TItemDescriptor &descriptor = DescriptorOf(*Window);
  void *owner = descriptor.Owner(*Window);
  CheckItemTablePosition(Position, descriptor.Kinds());

  const TDelayedBusyCursor cursor(DM->Cursor);
  const TValueGuard<bool> loading(ItemWindowLoading, true);
  TVAIOEngine &engine = DM->IOEngine;
  int id = 0;
  int next = 0;
  engine.OpenTable(Position, id, next);
  // Position and section are set before the fields load, so load steps that ask the window for
  // them get the new item's values. They stay set if the load fails.
  Window->SetPoziceVSouboru(Position);
  Window->SetVCastiPosudku(engine.ReadInteger(kItemSectionIdent, 0));
  descriptor.Load(owner, engine, TLoadContext{Position, AsCopy});
  Window->ZadostOAktualizaciUdaju();
  return true;
}

void ReloadItemFields(IItemWindow &Window, std::span<const int> Idents) {
  const TItemDescriptor *descriptor = Window.Descriptor();
  // Does nothing here, where storing or loading such a window raises.
  if (!descriptor)
    return;
  const TValueGuard<bool> loading(ItemWindowLoading, true);
  descriptor->Reload(descriptor->Owner(Window), DM->IOEngine, Idents, TLoadContext{Window.PoziceVSouboru(), false});
}

void StoreFieldsOf(const TFieldDescriptor &Fields, void *Owner, QWidget *Widget, int &Position) {
  if (Position <= 0)
    throw NoItemAt(Position);
  TVAIOEngine &engine = DM->IOEngine;
  int id = 0;
  int next = 0;
  engine.OpenTable(Position, id, next);
  WriteIntoCurrentTable(
      engine, Position, [&] { return Widget->window()->windowTitle(); }, [&] { Fields.Store(Owner, engine); });
  // WriteTable changes its argument, so a copy keeps the old position for finding the windows that
  // must follow. If a table at 400 comes back at 900, windows standing at 400 are set to 900.
  int moved = Position;
  engine.WriteTable(moved);
  DocumentSaved = false;
  engine.Flush();
  if (moved == Position)
    return;
  for (QWidget *w = Widget; w; w = w->parentWidget())
    if (auto *window = dynamic_cast<IItemWindow *>(w); window && window->PoziceVSouboru() == Position)
      window->SetPoziceVSouboru(moved);
  FollowMovedItemTable(Position, moved);
  // Assigned last, because the steps above still need the old position.
  Position = moved;
}

QByteArray StoredFieldBytes(const TFieldDescriptor &Fields, void *Owner) {
  TVAIOEngine &engine = DM->IOEngine;
  // Starting from an empty table keeps leftovers of the previous one out of the result.
  engine.ClearTable();
  try {
    Fields.Store(Owner, engine);
  } catch (...) {
    engine.ClearTable();
    throw;
  }
  const TTable &table = std::as_const(engine).Table();
  // Copies the bytes, so clearing the table afterwards does not affect them.
  QByteArray bytes(reinterpret_cast<const char *>(table.data()), engine.TableSize());
  engine.ClearTable();
  return bytes;
}

QByteArray ItemWindowFieldBytes(IItemWindow &Window) {
  const TItemDescriptor *descriptor = Window.Descriptor();
  return descriptor ? StoredFieldBytes(*descriptor, descriptor->Owner(Window)) : QByteArray();
}

namespace {

QByteArray CurrentTableBytes(const TVAIOEngine &Engine) {
  return QByteArray(reinterpret_cast<const char *>(Engine.Table().data()), Engine.TableSize());
}

void PutTableBytes(TVAIOEngine &Engine, const QByteArray &Bytes) {
  // The size is set first; the copy then overwrites the table from its beginning.
  Engine.SetTableSize(int(Bytes.size()));
  std::copy(Bytes.cbegin(), Bytes.cend(), Engine.Table().begin());
}

} // namespace

void TTableSnapshot::Take(const QVector<int> &Ids) {
  TVAIOEngine &engine = DM->IOEngine;
  FTables.clear();
  for (int id : Ids) {
    const int position = engine.FindTableByID(id);
    if (position < 0)
      continue;
    int tableId = 0;
    int next = 0;
    engine.OpenTable(position, tableId, next);
    // Keeps the id and not the position, since later writes can move the table.
    FTables.append(TTabulka{id, engine.TableTag(), CurrentTableBytes(engine)});
  }
}

bool TTableSnapshot::Restore(const QVector<int> &Created) const {
  TVAIOEngine &engine = DM->IOEngine;
  bool written = false;
  // Deletions come first, so an id that is both in Created and in the snapshot is made again
  // below.
  for (int id : Created)
    if (const int position = engine.FindTableByID(id); position >= 0) {
      engine.DeleteTable(position);
      written = true;
    }
  for (const TTabulka &t : FTables) {
    // Looked up afresh for each table, as earlier deletions and rewrites may have shifted
    // positions.
    int position = engine.FindTableByID(t.Id);
    int id = 0;
    if (position < 0) {
      engine.CreateTable(position, id, t.Tag);
      PutTableBytes(engine, t.Data);
      engine.WriteTable(position);
      // CreateTable assigns an id of its own; this puts the original back, so lookups by id find
      // the table again.
      engine.WriteTableID(position, t.Id);
      written = true;
      continue;
    }
    int next = 0;
    engine.OpenTable(position, id, next);
    // Unchanged tables are skipped, so they neither move nor count as written.
    if (CurrentTableBytes(engine) == t.Data)
      continue;
    PutTableBytes(engine, t.Data);
    const int old = position;
    engine.WriteTable(position);
    if (position != old)
      FollowMovedItemTable(old, position);
    written = true;
  }
  return written;
}

// Leaves the table at Position current. AsCopy is false, so no name gets the copy suffix.
void LoadFieldsOf(const TFieldDescriptor &Fields, void *Owner, int Position) {
  TVAIOEngine &engine = DM->IOEngine;
  int id = 0;
  int next = 0;
  engine.OpenTable(Position, id, next);
  Fields.Load(Owner, engine, TLoadContext{Position, false});
}
