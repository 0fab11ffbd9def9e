#pragma once
// The window of a forest stand by the simplified method's price table
// (item kind 1038): rows by the species groups and species of the decree in
// force, each cell holding the entry's number.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TComboBoxV;
class TEditV;
class TTabulka;

class TLesniZjed2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLesniZjed2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void cbSkupinaChanged(bool Uzivatel);
  void cbDrevinaChanged(bool Uzivatel);
  // A site class outside 1 .. the group's highest is corrected and told.
  void KontrolaBonity(int Radek);
  void btBSClick();
  void Synchronizuj();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  TComboBoxV *cbSkupina;
  TComboBoxV *cbDrevina;
  QPushButton *btBS;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;
  // Kept hidden for the items that stored them.
  TEditV *edKp;
  TEditV *edKpUprava;

  using L = TLesniZjed2Rozvrzeni;

protected:
  void FormCreate() override;
};

// The highest site class of a group number 0 to 14 of the simplified method.
int NejvyssiBonitaZjednodusene(int Skupina);
