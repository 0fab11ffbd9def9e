#pragma once
// A project tree without items: the price entry points of a window only ask
// that one exists.

#include "engine/report/uRozcestnik.h"
#include "items/framework/MyForm.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unGlobals.h"

class TEmptyTree final : public IProjectTreeWindow {
public:
  void RebuildWithoutPrices(int) override {}
  QVector<TPolozkaStromu> Nodes() const override { return {}; }
};

// The price window W asks for, with its section loaded and an empty tree;
// the writers registered for it are cleared afterwards.
inline double CenaOkna(TMyForm &W) {
  LoadedSectionId = W.VCastiPosudku();
  TEmptyTree tree;
  ProjectTreeWindow = &tree;
  const double price = W.CenaPolozky();
  ProjectTreeWindow = nullptr;
  ClearItemWriters();
  return price;
}
