#pragma once
// The item window of a garage valued by the cost method (item kind 1006):
// the ancillary building's window with the garage's constructions, elements
// and Kp.

#include "items/buildings/uVedlejsi.h"

class TGaraz : public TVedlejsi {
  Q_OBJECT
public:
  explicit TGaraz(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QList<double> VychoziPodily() const override;

protected:
  void VyplnSeznamy() override;
  bool ZamykaStrechu(int AKonstrukce) const override { return AKonstrukce >= 2; }
  QStringList NazvyKonstrukci() const override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
  int HlavniStavba() const override { return 5; }
  int SkupinaKonstrukce() const override;
  int Kp() const override;
  void StandardniVybaveni(int AVarianta, TPoleUpravy &ARadky) const override;
};
