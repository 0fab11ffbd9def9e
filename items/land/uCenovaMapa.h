#pragma once
// The window of building land by the municipal price map (item kind 1033):
// parcels, each with the price per m2 of the map and its area.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TEditV;
class TTabulka;

class TCenovaMapa : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TCenovaMapa(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  QLabel *laPodil;
  TEditV *edPodil;

protected:
  void FormCreate() override;

private:
  void InicializaceRadku(int ARow);
};
