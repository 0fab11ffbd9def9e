#pragma once
// The item window of a cemetery structure (item kind 1009): one object of
// the fixed list in a chosen stone, its unit price and unit from the fixed
// table, the number of units and the assembly price.

#include "items/buildings/uMalyObjekt.h"

class QLineEdit;
class TComboBoxV;
class TEditV;

class THrbitovni : public TOknoMalehoObjektu {
  Q_OBJECT
public:
  using Rozvrzeni = THrbitovniRozvrzeni;

  explicit THrbitovni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbObjekt = nullptr;
  TComboBoxV *cbMaterial = nullptr;
  TEditV *edCena = nullptr;
  TEditV *edJednotka = nullptr;
  TEditV *edPocet = nullptr;
  TEditV *edMontaz = nullptr;

  void ZmenaVyhlasky() override;
  // The material the object allows, then its price and unit.
  void cbObjektChange();

protected:
  void FormCreate() override;
};
