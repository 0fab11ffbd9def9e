#pragma once
// The item window of a building to be removed (item kind 1013): the value of
// its usable material less the costs of demolition, clearing and terrain,
// and the ownership share.

#include "items/framework/uOknoPolozkyOceneni.h"

class QLabel;
class QLineEdit;
class TEditV;
class TItemDescriptor;

class TOdstraneni : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TOdstraneni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QLineEdit *edNazev = nullptr;
  TEditV *edMaterial = nullptr;
  QLabel *laMaterialB = nullptr;
  // The costs, which count from 178/1994 on: label, edit and currency each.
  QLabel *laOdklizeni = nullptr;
  TEditV *edOdklizeni = nullptr;
  QLabel *laOdklizeniB = nullptr;
  QLabel *laZbourani = nullptr;
  TEditV *edZbourani = nullptr;
  QLabel *laZbouraniB = nullptr;
  QLabel *laUprava = nullptr;
  TEditV *edUprava = nullptr;
  QLabel *laUpravaB = nullptr;
  TEditV *edPodil = nullptr;

  void ZmenaVyhlasky() override;

protected:
  void FormCreate() override;
};
