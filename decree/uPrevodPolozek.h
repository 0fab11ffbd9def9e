#pragma once
// Bringing copied or pasted item tables in line with the decree and settings
// of the section they now belong to. Each step runs the conversion of items
// between decrees (uPrevodPredpisu.h) on the table at Position and writes it
// back; a test may install a step of its own in its place.

#include <functional>

struct TPrevodPolozek {
  // Converts the item table at Position, written under SourceDecreeId, to the
  // decree now in force; Position follows a table that moved.
  std::function<void(int &Position, int SourceDecreeId)> ConvertItemForDecree;
  // Recomputes the item's Kp value index after a change of decree.
  std::function<void(int &Position)> UpdateItemKpIndex;
  // Copies the section's location coefficient K5 into an item that uses one.
  std::function<void(int &Position)> SyncItemLocationCoefficient;
};

// Installs Steps (an empty step is the conversion's own) and returns the ones installed before.
TPrevodPolozek InstallItemConversion(TPrevodPolozek Steps);

void ConvertItemForDecree(int &Position, int SourceDecreeId);
void UpdateItemKpIndex(int &Position);
void SyncItemLocationCoefficient(int &Position);
