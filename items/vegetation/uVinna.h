#pragma once
// The window of vine (item kind 1026): vineyards by rows of planting,
// variety type (the growing purpose from 617/2006), training height, age,
// adjustment and count.

#include "items/vegetation/uOknoDruhu.h"

class TVinna : public TOknoDruhu {
  Q_OBJECT
public:
  explicit TVinna(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }
  QString Jednotka(int Druh, bool Intenzivni) const override;

  using L = TVinnaRozvrzeni;

protected:
  void RadkyUprav(TPoleUpravy &Radky) const override;
  void NaplnSeznamDruhu(QComboBox &Combo, bool Intenzivni) const override;
  void NaplnSeznamTvaru(QComboBox &Combo, int Druh, bool Intenzivni) const override;
  QString NazevDruhu() const override { return QStringLiteral("Odrůda"); }
};
