#pragma once
// The building right window (item kind 1069): the years left, with or
// without an erected structure, the yearly benefit from the land (its usual
// rent or 5 % of its price), the agreed compensation and the land and
// structure items whose prices enter the valuation.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class TComboBoxV;
class TEditV;

class TPravoStavby : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  using Rozvrzeni = TPravoStavbyRozvrzeni;

  explicit TPravoStavby(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void FormActivate() override;
  void ViditelnostKomponent();
  void AktualizujReference(int AKde);

  QLineEdit *edNazev;
  TEditV *edDalsiUzivani;
  QRadioButton *rbBezStavby;
  QRadioButton *rbSeStavbou;
  QCheckBox *cbNahrada;
  TEditV *edNahrada;
  QLabel *laNahradaKc;
  TEditV *edPodil;
  QTabWidget *tcPozemek;
  QLabel *laNajemPozemek;
  TEditV *edNajemPozemek;
  TComboBoxV *cbNajemPozemek;
  TEditV *edProcentoPozemek;
  QLabel *laReferencePozemek;
  TComboBoxV *cbReferencePozemek;
  QCheckBox *cbVypocetPozemku;
  QTabWidget *tsStavba;
  TComboBoxV *cbReferenceStavba;
  QCheckBox *cbVypocetStavby;

protected:
  void FormCreate() override;
};
