#pragma once
// The window of a forest stand on forest land (item kind 1023): species
// groups with age, site class, stocking, rotation, adjustment, area and
// share in the stand.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;
class TRadkyDrevin;
class TTabulka;

class TLes1 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLes1(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override {}
  void btUpravyClick();
  // Deletes the adjustment reasons of the current row of a stored item.
  void SmazUpravy();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  TRadkyDrevin *Dreviny;
  QPushButton *btUpravy;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  using L = TLes1Rozvrzeni;

protected:
  void FormCreate() override;
};
