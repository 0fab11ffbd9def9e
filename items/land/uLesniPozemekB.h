#pragma once
// The window of forest land under the oldest decrees (item kind 1059):
// parcels by the kind of stand, the site class and the area.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TTabulka;

class TLesniPozemekB : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLesniPozemekB(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  TComboBoxV *cbTyp;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  using L = TLesniPozemekBRozvrzeni;

protected:
  void FormCreate() override;
};

// "jehličnatý", "listnatý" of the stand windows, or "jehličnaté", "listnaté"
// of the forest land: the kind of stand by its code.
void NaplnDruhyPorostu(QComboBox *Combo, bool Pozemek);
