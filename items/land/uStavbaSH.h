#pragma once
// A building of the guideline value (kind 1067): region and location, kind
// of building, built-up areas by floor, the price-comparison bands and the
// plot under it, entered here or taken from another building or unit.

#include "items/land/uOknoSH.h"

class TTabulka;

class TStavbaSH : public TOknoSH {
  Q_OBJECT
public:
  explicit TStavbaSH(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The plot page and its fields by the check boxes.
  void ViditelnostKomponent() override;
  // Another kind of building: its location list, the recommended location
  // and, for another kind than the bands were built for, the bands.
  void cbDruhChanged();
  void meNazvyPasemClick() override;
  void ZmenaPolohy() override;

  TComboBoxV *cbDruh;
  QCheckBox *cbSamostatnaVec;
  TTabulka *ZastavenaPlocha;
  TComboBoxV *cbPodlazi;
  QWidget *tsIndex;
  TTabulkaPorovnavaci *TabulkaParametry;
  QWidget *tsPozemekPodStavbou;

protected:
  void FormCreate() override;
  void NaplnPolohy() override;
};
