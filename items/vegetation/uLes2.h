#pragma once
// The window of a forest stand on non-forest land (item kind 1024): the
// species rows of the forest stand without the adjustment, and from 3/2008
// a permanent ornamental stand with its class of garden value.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TRadkyDrevin;
class TTabulka;

class TLes2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TLes2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void cbTrvalyClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QCheckBox *cbTrvaly;
  QLabel *laKsv;
  TComboBoxV *cbKsv;
  TTabulka *Tabulka;
  TRadkyDrevin *Dreviny;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;
  // Kept hidden for the items that stored them.
  QLabel *laKP;
  TEditV *edKp;
  QLabel *laKpUprava;
  TEditV *edKpUprava;

  using L = TLes2Rozvrzeni;

protected:
  void FormCreate() override;
};

// The classes of garden value of a permanent stand, as the list shows them.
extern const char *const kTridySadovnickehoVyznamu[5];
