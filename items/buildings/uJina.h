#pragma once
// The item window of an other structure (item kind 1014): its acquisition
// costs or the price of a comparable structure, the wear estimate, Ki where
// a comparable structure's price is adjusted, Kp and completion.

#include "items/framework/uOknoPolozkyOceneni.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TEditV;
class TInfoPanel;
class TItemDescriptor;
class TKiBox;
class TKpBox;
class TMoralniOpotrebeni;

class TJina : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TJina(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QLineEdit *edNazev = nullptr;
  QLabel *laZpusob = nullptr;
  QComboBox *cbZpusob = nullptr;
  TEditV *edNaklady = nullptr;
  QLabel *laNakladyB = nullptr;
  TInfoPanel *ipVarovaniKiKp1 = nullptr;
  TEditV *edOpotrebeni = nullptr;
  TKiBox *KiBox = nullptr;
  TKpBox *KpBox = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QCheckBox *cbRadon = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QLabel *laStupen = nullptr;
  TEditV *edStupen = nullptr;
  QLabel *laProc = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;

  void ZmenaVyhlasky() override;
  // Ki and its warning show for a comparable structure's price alone.
  void cbZpusobChange();
  void cbNedokoncenaClick();
  void cbRadonClick();

protected:
  void FormCreate() override;
};
