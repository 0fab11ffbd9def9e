#pragma once
// The window of a forest stand by the simplified method from the base price
// of the forest land (item kind 1036): rows with age, rotation, forest site
// type (SLT) with its price, and area.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TTabulka;

class TLesniZjed : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLesniZjed(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  // The type chosen in the combo, and its listed price, into row AR.
  void NastavCenu(int AR);
  void cbSLTChange();
  // A digit, or a third character, starts a new search for the first type
  // that holds the typed characters.
  void cbSLTKeyPress(QChar Key);

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TChybejiciData *ChybejiciData;
  TTabulka *Tabulka;
  TComboBoxV *cbSLT;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  QString SLTStr;

  using L = TLesniZjedRozvrzeni;

protected:
  void FormCreate() override;

private:
  void SynchronizujSLT();
};
