#pragma once
// The family house, recreation cottage or house by the price index (item
// kind 1042, decrees from 456/2008 on): the residential window with the
// recreation box, the built-up areas by floor that decide the storey class
// of the construction table, and the volume that may be taken from them.

#include "items/buildings/uObytnaPorovnavaci2.h"

class QPushButton;

class TRodinnyPorovnavaci2 : public TObytnaPorovnavaci2 {
  Q_OBJECT
public:
  explicit TRodinnyPorovnavaci2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void cbRekreaceClick();
  // The storey class of the built-up areas into the construction table's
  // storey row, which only the areas change.
  void NastavPodlaznost();
  // After a load: the stored class stays as stored; one that differs from
  // the areas' is shown as such instead of being replaced unseen.
  void NastavPodlaznostPoNacteni(const QString &UlozenaTrida);
  // The volume total above 1100 m3 is marked.
  void ObestavenyProstoredCelkovaVymeraChange();
  void btPrenosClick();

  // The storey characteristic of the construction table.
  static constexpr int kRadekPodlaznosti = 4;

  QCheckBox *cbRekreace;
  TInfoPanel *ipPrislusenstvi;
  QWidget *tsZastavenaPlocha;
  TTabulka *ZastavenaPlocha;
  TComboBoxV *cbPodlazi;
  QPushButton *btPrenos;
  // Shown while the stored storey class differs from the built-up areas'.
  QLabel *laPodlaznost;

protected:
  bool Rekreace() const override;

private:
  TComboBoxV *ComboPodlaznosti() const;
};
