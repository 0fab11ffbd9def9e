#pragma once
// The window of a forest stand under the oldest decrees (item kind 1060):
// stands by kind, age, site class, stocking, adjustment and area.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TComboBoxV;
class TEditV;
class TTabulka;

class TLesniPorost : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLesniPorost(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The adjustments of the current row by the prevailing species.
  void btUpravyClick();
  // Deletes the adjustment reasons of the current row of a stored item.
  void SmazUpravy();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  TComboBoxV *cbDruh;
  QPushButton *btUpravy;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  using L = TLesniPorostBRozvrzeni;

protected:
  void FormCreate() override;
};
