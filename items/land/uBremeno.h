#pragma once
// The window of an easement (item kind 1034): its kind, the yearly benefit,
// the years of use and whether its price is deducted from or added to the
// valued items.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;

class TBremeno : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TBremeno(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The benefit for a right for a time or for life, the years for a time only.
  void cbDruhChanged();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laDruh;
  TComboBoxV *cbDruh;
  QLabel *laUzitek;
  TEditV *edUzitek;
  QLabel *laUzitek2;
  QLabel *laDoba;
  TEditV *edDoba;
  QLabel *laDoba2;
  QLabel *laZpusob;
  TComboBoxV *cbZpusob;
  QLabel *laPodil;
  TEditV *edPodil;

protected:
  void FormCreate() override;
};
