#pragma once
// The income-method windows of state property: a building (1076) with its
// rent reduced by a percentage and a flat or non-residential space (1077)
// with its rent reduced by an amount.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"

class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TEditV;

// The decree's capitalisation rates offered for Edit; a confirmed rate goes
// into it with 2 decimals.
void VyberMiruKapitalizace(TEditV *Edit);

// Why and by how much the rent of a building is reduced.
void ZobrazSnizeniNajemneho();

class TOknoVynosoveMetody : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  TOknoVynosoveMetody(int Kind, const QString &Caption, const QString &PageCaption, QWidget *parent);

  void btKapitalizaceClick();
  void btSrazkyClick();

  QLineEdit *edNazev;
  TEditV *edNajemne;
  // The building's percentage with its arrows, or the flat's amount.
  TEditV *edSrazky = nullptr;
  QSpinBox *udSrazky = nullptr;
  TEditV *edOdpisy = nullptr;
  QToolButton *btSrazky;
  TEditV *edMira;
  QPushButton *btKapitalizace;
  TEditV *edPodil;

protected:
  void FormCreate() override;

private:
  int FDruh;
};

class TStavbaVynosova : public TOknoVynosoveMetody {
  Q_OBJECT
public:
  using Rozvrzeni = TStavbaVynosovaRozvrzeni;
  explicit TStavbaVynosova(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TBytVynosova : public TOknoVynosoveMetody {
  Q_OBJECT
public:
  using Rozvrzeni = TBytVynosovaRozvrzeni;
  explicit TBytVynosova(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
