#pragma once
// The window of agricultural land not farmed (item kind 1044): parcels
// priced from the building-land base price of the municipality times a
// location coefficient, which the decrees from 364/2010 fix.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uZemedelsky2Rozvrzeni.h"
#include "storage/helpers/unPoznamky.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;
class TTabulka;

class TZemedelsky2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TZemedelsky2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void btCenaClick();
  void btPolohaClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  QPushButton *btCena;
  QPushButton *btPoloha;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  // By grid row id: how the row's base price was obtained and that price.
  TPolePoznamky PoleVypocty;

  using L = TZemedelsky2Rozvrzeni;

protected:
  void FormCreate() override;

private:
  void InicializaceRadku(int AR);
  void SmazUpravy();
};
