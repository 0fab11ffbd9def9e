#pragma once
// The field of a comparison table in an item table, the same in every kind
// whose window holds such a frame: the frame's TableID at (-1, -1), the row
// count at (0, -1), 2 at (1, -1), and per row k the band choice's text and
// index at (0, k), the value input's text and number at (1, k), the
// row's comment at (2, k) and whether its band was chosen at (3, k)
// (TTabulkaPorovnavaciRozvrzeni).

#include "persistence/ItemDescriptor.h"

class TTabulkaPorovnavaci;
class TVAIOEngine;

void StoreComparisonTable(TVAIOEngine &Engine, int Ident, const TTabulkaPorovnavaci &Frame);
// Fills the rows the frame has (its caller built them from the right
// definition); stored rows beyond them are skipped. Each row's band choice
// runs its change handler after its value is in.
void LoadComparisonTable(TVAIOEngine &Engine, int Ident, TTabulkaPorovnavaci &Frame);
// The same in the open document's engine.
void WriteComparisonTable(int Ident, const TTabulkaPorovnavaci &Frame);
void ReadComparisonTable(int Ident, TTabulkaPorovnavaci &Frame);

// The frame's field under Ident as a descriptor piece for the window that
// holds the frame (TDescriptorBuilder::Frame).
TFieldDescriptor ComparisonTableFields(int Ident);

// The field of the comparison table at the window's member Tabulka, with
// the samples and controls of every such table.
template <class W, class B>
TFieldRef ComparisonTableField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TTabulkaPorovnavaci *B::*Tabulka) {
  const TFieldDescriptor pole = ComparisonTableFields(E.Ident);
  const TFieldEntry &vzor = pole.Entries().front();
  const int Ident = E.Ident;
  return d.Custom(
      E, [=](W &w) { WriteComparisonTable(Ident, *(w.*Tabulka)); },
      [=](W &w, const TLoadContext &) { ReadComparisonTable(Ident, *(w.*Tabulka)); },
      [s = vzor.Sample, Tabulka](W &w) { s(w.*Tabulka); },
      [c = vzor.Controls, Tabulka](W &w) { return c(w.*Tabulka); });
}
