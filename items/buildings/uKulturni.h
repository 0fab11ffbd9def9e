#pragma once
// The item window of a cultural monument (item kind 1010): the building item
// of the section that the monument is, its category under 178/1994 and the
// works of art priced beside the building.

#include "items/framework/uOknoPolozkyOceneni.h"

class QLabel;
class QLineEdit;
class TComboBoxV;
class TInfoPanel;
class TItemDescriptor;
class TTabulka;

class TKulturni : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TKulturni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QLabel *laReference = nullptr;
  TComboBoxV *cbReference = nullptr;
  QLineEdit *edNazev = nullptr;
  QLabel *laKategorie = nullptr;
  TComboBoxV *cbKategorie = nullptr;
  TInfoPanel *ipPanel = nullptr;
  TTabulka *Tabulka = nullptr;

  // Refills the building items the monument may be.
  void FormActivate() override;
  void ZmenaVyhlasky() override;
  // Value: the table id of the chosen building item, -1 for none.
  void cbReferenceChange();

protected:
  void FormCreate() override;
};
