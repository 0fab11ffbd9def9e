#pragma once
// The window of hops (item kind 1027): one row per hop garden with its
// planting material, the ages of stand and installation, an adjustment and
// the area.

#include "items/vegetation/uOknoVysadby.h"

class QComboBox;

class TChmelova : public TOknoVysadby {
  Q_OBJECT
public:
  explicit TChmelova(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }

  // The planting materials of the decree in force; the grid frame writes
  // the choice's text and position into the row.
  QComboBox *cbVysadba;

  using L = TChmelovaRozvrzeni;

protected:
  void RadkyUprav(TPoleUpravy &Radky) const override;
};
