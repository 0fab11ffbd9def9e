#pragma once
// The window of fruit trees and shrubs (item kind 1025): plantings by rows
// of planting, species, shape, age, adjustment and count.

#include "items/vegetation/uOknoDruhu.h"

class TOvocne : public TOknoDruhu {
  Q_OBJECT
public:
  explicit TOvocne(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }
  QString Jednotka(int Druh, bool Intenzivni) const override;

  using L = TOvocneRozvrzeni;

protected:
  void RadkyUprav(TPoleUpravy &Radky) const override;
  void NaplnSeznamDruhu(QComboBox &Combo, bool Intenzivni) const override;
  void NaplnSeznamTvaru(QComboBox &Combo, int Druh, bool Intenzivni) const override;
  QString NazevDruhu() const override { return QStringLiteral("Dřevina"); }
};
