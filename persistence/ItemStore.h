#pragma once
// The store and load of item windows: one operation each for every window
// class, run over the class's descriptor (persistence/ItemDescriptor.h)
// against the item's table in the open document's engine (DM->IOEngine).
//
// A store builds the item's table in the engine's current table and writes
// it to the working file only when every field has been written: a failure
// leaves the working file's table as it was. A load fills the controls with
// ItemWindowLoading set and their signals blocked, runs the handlers the
// descriptor lists between and after the reads, and ends with the window's
// data-refresh request.

#include "persistence/ItemWindow.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QWidget>

#include <concepts>
#include <span>

class TFieldDescriptor;

// True for the whole run of LoadItemWindow. The change handlers of item
// windows and frames store, recompute and ask nothing while it is set.
extern bool ItemWindowLoading;

// Whether a change handler of Window may store it now: not while a window
// is being loaded, nor while the window has no table.
bool MayStoreItemWindow(const IItemWindow &Window);

// Writes every field of Window into its item table, creating the table
// (tagged Window.ItemKind()) while PoziceVSouboru is -1, and updates
// PoziceVSouboru when the table moved. Flush flushes the working file
// afterwards. Clears DocumentSaved. Raises "PoziceVSouboru = 0" for a
// window without a valid position, and refuses a class without a
// descriptor and a position that is no table of the window's kinds; in
// these cases nothing changes. Returns true.
bool StoreItemWindow(IItemWindow &Window, bool Flush);

// Fills Window from the item table at Position, which becomes its
// PoziceVSouboru; AsCopy appends " - kopie" to the name. Raises "Okno není
// definováno !" for no window; a position that is no table of the window's
// kinds is refused before anything is read. A required value missing from
// the table stops the load with "Not found" (the window keeps what was
// filled so far). Returns true.
bool LoadItemWindow(IItemWindow *Window, int Position, bool AsCopy);

// IItemWindow::ReloadFields over the window's descriptor, with
// ItemWindowLoading set; a window without a descriptor keeps no field.
void ReloadItemFields(IItemWindow &Window, std::span<const int> Idents);

// The fields a dialog keeps in an item's table (Fields, built for Owner's
// class). StoreFields opens the table at Position (anything may have been
// made current while the dialog was open), writes the fields, writes the
// table back, flushes the working file and clears DocumentSaved. A table that
// grew moves: Position takes its new place, and the item windows that stood
// at the old one follow it (Owner's own windows first, then the open ones).
// A failed write leaves the working file's table as it was. Raises for a
// Position that is no table.
template <std::derived_from<QWidget> O> void StoreFields(const TFieldDescriptor &Fields, O &Owner, int &Position);
// Opens the table at Position and runs the load steps of Fields.
template <std::derived_from<QWidget> O> void LoadFields(const TFieldDescriptor &Fields, O &Owner, int Position);

void StoreFieldsOf(const TFieldDescriptor &Fields, void *Owner, QWidget *Widget, int &Position);
void LoadFieldsOf(const TFieldDescriptor &Fields, void *Owner, int Position);

template <std::derived_from<QWidget> O> void StoreFields(const TFieldDescriptor &Fields, O &Owner, int &Position) {
  StoreFieldsOf(Fields, static_cast<void *>(&Owner), &Owner, Position);
}
template <std::derived_from<QWidget> O> void LoadFields(const TFieldDescriptor &Fields, O &Owner, int Position) {
  LoadFieldsOf(Fields, static_cast<void *>(&Owner), Position);
}

// The bytes that Fields store for Owner, written into an empty table of the
// open document's engine: two states of a window that store alike give equal
// bytes, whatever the item's table held. The engine's current table is empty
// afterwards. Raises what the store raises.
QByteArray StoredFieldBytes(const TFieldDescriptor &Fields, void *Owner);
// StoredFieldBytes of the window's descriptor; empty without a descriptor.
QByteArray ItemWindowFieldBytes(IItemWindow &Window);

// Tables of the open document as they were taken, to be put back: an item
// window closed without storing leaves its item as the window found it.
class TTableSnapshot {
public:
  // The live tables of Ids; an id without a table is left out.
  void Take(const QVector<int> &Ids);
  bool Empty() const { return FTables.isEmpty(); }
  // Every table taken as it was: one whose bytes changed is rewritten, one
  // deleted since is made again under its id; the tables of Created (made
  // since) are deleted. True when the working file was written.
  bool Restore(const QVector<int> &Created) const;

private:
  struct TTabulka {
    int Id = 0;
    int Tag = 0;
    QByteArray Data;
  };
  QVector<TTabulka> FTables;
};

// The first step of a store: creates a new current table tagged Kind when
// Position is negative (Position becomes the end of the working file), else
// makes the table at Position current; then writes Window's section as
// field 4293. Nothing reaches the file here.
void OpenOrCreateItemTable(IItemWindow &Window, int &Position, int Kind);

// Name followed by " - kopie".
QString CopyName(const QString &Name);

// Raises a message when Position is not a live table of the open document
// whose tag is one of Kinds.
void CheckItemTablePosition(int Position, std::span<const int> Kinds);
// The kind (tag, 1000 to 1201) of the live item table at Position; raises
// the message of CheckItemTablePosition for a position that holds none.
int ItemKindAt(int Position);
