#pragma once
// The item-window interface (storage/document/uRozhraniOken.h) as far as
// persistence can give it: the store, the load and the reload of fields run
// over the window's descriptor. The item window base of items/framework
// derives from it; persistence knows no window class of its own.

#include "storage/document/uRozhraniOken.h"

#include <span>

class TDescribedItemWindow : public IItemWindow {
public:
  // The first kind of the descriptor, unless the window edits several (the
  // text editor); 0 without a descriptor.
  int ItemKind() const override;
  // StoreItemWindow, LoadItemWindow and ReloadItemFields of ItemStore.h.
  void StoreItemWindow(bool Flush) override;
  void LoadItemWindow(int Position, bool AsCopy) override;
  void ReloadFields(std::span<const int> Idents) override;
};
