#pragma once
// The small vocabulary on item tables of the open document (DM->IOEngine):
// open an item and learn its kind, id and name, delete an item with its
// samples, and keep the member lists of groups and title-deed records.
// Every call that opens a table makes it the engine's current table; a caller
// that changed the current table writes it before calling any of them.

#include <QString>

// The tag of the table at Position, which becomes the current table; 0 (and
// nothing opened) when Position < 0.
int OpenTableGetTag(int Position);
// The id of the table at Position, which becomes the current table; 0 when Position < 0.
int ReadItemId(int Position);
// The tag from the slot header, without opening the table; 0 when Position < 0.
int ReadTableKind(int Position);
// Kind and Id -1 when Position < 0 (the engine untouched); else the table
// is opened and they are its tag and id.
void OpenItemTable(int Position, int &Kind, int &Id);
// Opens the table: its tag, name (empty when absent) and id. A negative
// Position gives -1, empty and -1 without touching the engine.
void ReadItemHeader(int Position, int &Kind, QString &Name, int &Id);
void ReadItemName(int Position, QString &Name);

// Removes the item at Position from the project tree: the item's own table
// unless it is a text part, and the samples of a market comparison item that
// belong to SectionId. Raises when the item does not belong to SectionId.
// True when a table was deleted (or a sample table was met).
bool DeleteItemTables(int Position, int SectionId);
// Takes ItemId out of the member list of every container; true when a list changed.
bool RemoveFromAllContainers(int ItemId);
// Appends ItemId to the members of the container at ContainerPos unless it
// is there already; false (nothing written) when that table is no container.
// ContainerPos is not updated when the write moves the table.
bool AddToContainer(int ContainerPos, int ItemId);
