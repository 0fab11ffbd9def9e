#pragma once
// The garage by the comparison coefficient (item kind 1031, decrees 540/2002
// to 3/2008): ten characteristics, the garage's cellar types,
// constructions and roofs, and its construction elements.

#include "items/buildings/uPorovnavaci.h"

class TGarazPorovnavaci : public TPorovnavaci {
  Q_OBJECT
public:
  explicit TGarazPorovnavaci(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;

protected:
  void VyplnSeznamy() override;
  void InitKonstrukce() override;
  void cbUzitiChange() override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
};
