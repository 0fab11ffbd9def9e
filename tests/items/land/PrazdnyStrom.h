#pragma once
// A project tree without items: the price entry points of a window only ask
// that one exists.

#include "storage/document/uRozhraniOken.h"

class TEmptyTree final : public TProjectTreeWindow {
public:
  void RebuildWithoutPrices(int) override {}
  QVector<TPolozkaStromu> Nodes() const override { return {}; }
};
