#pragma once
// Open item windows and their tables: storing and reloading all of them, and
// re-applying the construction-element shares of one.

class IItemWindow;

// Stores every open item window that has a table, flushing the working file.
bool StoreAllItemWindows();
// Reloads every open item window from its table.
bool ReloadAllItemWindows();
// Stores the window, re-applies the construction-element shares of its item
// and reloads the grids that changed.
void StoreAndRecalcConstructionTable(IItemWindow &Window);
// The open item windows that stood at OldPosition follow their table, which
// a write that grew it moved to NewPosition.
void FollowMovedItemTable(int OldPosition, int NewPosition);
