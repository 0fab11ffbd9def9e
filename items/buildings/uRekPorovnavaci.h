#pragma once
// The recreation or garden cottage by the comparison coefficient (item kind
// 1035, decrees 452/2003 to 3/2008): eleven characteristics (the type of
// building from after 640/2004, the natural site for recreation cottages
// only), the cottage's kind, constructions and roofs, and its elements.

#include "items/buildings/uPorovnavaci.h"

class TRekPorovnavaci : public TPorovnavaci {
  Q_OBJECT
public:
  explicit TRekPorovnavaci(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  // The natural site only for a recreation cottage, set to its third band.
  void cbChataChange();

  TComboBoxV *cbChata;

protected:
  void VyplnSeznamy() override;
  void InitKonstrukce() override;
  void VychoziPasma() override;
  void cbUzitiChange() override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
};
