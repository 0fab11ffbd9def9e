#pragma once
// The window of uncultivated agricultural land (item kind 1064): parcels
// priced from the average base price of agricultural land of the cadastral
// area, its location supplement and a reasoned reduction of up to 50 %.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uZemedelskaTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TEditV;

class TZemedelsky3 : public TOknoPolozkyOceneni, public TZemedelskaTabulka {
  Q_OBJECT
public:
  explicit TZemedelsky3(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  using L = TZemedelsky3Rozvrzeni;

protected:
  void FormCreate() override;
};
