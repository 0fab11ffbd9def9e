#pragma once
// The project tree as the building windows see it: it names a new item by
// the next order number Cislo and holds no item under another.

#include "items/framework/MyForm.h"

#include <QString>

class TStrom final : public IStromPolozek {
public:
  void PovolPrikazy(bool) override {}
  QString DalsiVPoradi(bool) override { return Cislo; }
  void SetAktualniPolozka(int) override {}
  bool Vnorena(int) const override { return false; }
  QString Cislo;
};
