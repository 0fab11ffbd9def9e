#pragma once
// The window of forest land (item kind 1018): parcels priced by their forest
// site type (SLT), each with a percentage adjustment.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPozemekRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TTabulka;

class TLesniPozemek : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLesniPozemek(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }
  // The type chosen in the combo, and its listed price, into row AR.
  void NastavCenu(int AR);
  void cbSLTChange();
  // The characters typed into the closed list search for the first type
  // that holds them: a digit, or a third character, starts a new search.
  void cbSLTKeyPress(QChar Key);
  void btUpravyClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TChybejiciData *ChybejiciData;
  TTabulka *Tabulka;
  TComboBoxV *cbSLT;
  QPushButton *btUpravy;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  QString SLTStr;

  using L = TLesniPozemekRozvrzeni;

protected:
  void FormCreate() override;

private:
  void InicializaceRadku(int AR);
  // The combo shows the type of the current row's cell: placing the editor
  // on a row changes no cell.
  void SynchronizujSLT();
};
