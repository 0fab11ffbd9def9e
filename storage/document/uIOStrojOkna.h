#pragma once
// Open item windows and their tables: storing and reloading all of them, and
// re-applying the construction-element shares of one.

class TOknoPolozky;

// Stores every open item window that has a table, flushing the working file.
bool StoreAllItemWindows();
// Reloads every open item window from its table.
bool ReloadAllItemWindows();
// Stores the window, re-applies the construction-element shares of its item
// and reloads the grids that changed.
void StoreAndRecalcConstructionTable(TOknoPolozky &Window);
