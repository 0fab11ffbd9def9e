#pragma once
// The economic rent of a market valuation (kind 1091).

#include "items/market/uOknoVynosove.h"

class TEkonomickeNajemne : public TOknoVynosove {
  Q_OBJECT
public:
  static constexpr int kDruh = kEconomicRentKind;
  explicit TEkonomickeNajemne(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
