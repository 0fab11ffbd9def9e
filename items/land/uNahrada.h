#pragma once
// The window of the compensation for the temporary use of land (item kind
// 1061), from 611/1992 the agreed rent of land: parcels with a rate per m2
// and an area.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;
class TTabulka;

class TNahrada : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TNahrada(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The caption by the decree in force, and the rate's unit.
  void ZmenaVyhlasky() override;
  // The decree's rates, to read; nothing goes into the grid.
  void btCenaClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  QPushButton *btCena;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  using L = TNahradaRozvrzeni;

protected:
  void FormCreate() override;
};

// "Náhrada za dočasné užívání pozemku" before 611/1992, else "Sjednané
// nájemné za nájem pozemku".
QString TitulekNahrady();
