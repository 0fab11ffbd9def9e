#pragma once
// The recreation or garden cottage by the price index (item kind 1041,
// decrees from 456/2008 on): the garage's window without the accessory and
// the built-up areas, with the cottage's location and construction bands.

#include "items/buildings/uGarazPorovnavaci2.h"

class TRekPorovnavaci2 : public TGarazPorovnavaci2 {
  Q_OBJECT
public:
  explicit TRekPorovnavaci2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();
};
