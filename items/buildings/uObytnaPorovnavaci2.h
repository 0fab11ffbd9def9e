#pragma once
// What the family house and the flat by the price index (kinds 1042 and
// 1043) share beyond the garage's window: the fourteen regions with their
// districts, the location bands and the kind of main building chosen by the
// size of the municipality, and the note on the districts around Praha.

#include "items/buildings/uGarazPorovnavaci2.h"

class TObytnaPorovnavaci2 : public TGarazPorovnavaci2 {
  Q_OBJECT
public:
  int DruhHlavniStavby() const override;

protected:
  TObytnaPorovnavaci2(const QString &Caption, int Kind, QWidget *parent);

  void NaplnPolohy() override;
  void PoZmenePolohy(QObject *Sender) override;
  void PasmaPolohy(TPolePorovnavaci &Pole) const override;
  void PasmaVybaveni(TPolePorovnavaci &Pole) const override;
  int DruhPopisu() const override;
  QString TextInformace() const override;
  // The family house meant for family recreation.
  virtual bool Rekreace() const { return false; }
};
