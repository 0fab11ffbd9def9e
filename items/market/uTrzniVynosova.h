#pragma once
// The yield value of a market valuation by perpetual rent (kind 1078).

#include "items/market/uOknoVynosove.h"

class TTrzniVynosova : public TOknoVynosove {
  Q_OBJECT
public:
  static constexpr int kDruh = kMarketPerpetualYieldKind;
  explicit TTrzniVynosova(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
