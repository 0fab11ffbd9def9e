#pragma once
// The item window of a well (item kind 1007): type, depth, diameter and
// pumps, with its own Ki edit set by the type of well.

#include "items/buildings/uMalyObjekt.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;

class TStudna : public TOknoMalehoObjektu {
  Q_OBJECT
public:
  using Rozvrzeni = TStudnaRozvrzeni;

  explicit TStudna(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  enum : int { kKopana = 0, kVrtana = 1, kNarazena = 2 };

  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbTyp = nullptr;
  QCheckBox *cbSlouzi = nullptr;
  TEditV *edHloubka = nullptr;
  TEditV *edPrumer = nullptr;
  TEditV *edCerRuc = nullptr;
  QLabel *laCerElekt = nullptr;
  TEditV *edCerElekt = nullptr;

  void ZmenaVyhlasky() override;
  // Ki of the chosen type's classification.
  void cbTypChanged();
  // The hint of a diameter that the type is not valued by, pointing at Kde.
  void edPrumerExit(QWidget *Kde);
  // The hint edPrumerExit gives for the current values, empty for none.
  QString UpozorneniPrumeru() const;

protected:
  void FormCreate() override;
};

// The classification whose Ki a well of Typ takes: a driven well is valued
// as a drilled one.
QString KodKiStudny(int Typ);
