#pragma once
// The yield value of a market valuation for a lease term (kind 1079).

#include "items/market/uOknoVynosove.h"

class TVynosovkaZasobitel : public TOknoVynosove {
  Q_OBJECT
public:
  static constexpr int kDruh = kMarketLeaseYieldKind;
  explicit TVynosovkaZasobitel(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
