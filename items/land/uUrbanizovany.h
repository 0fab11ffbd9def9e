#pragma once
// The guideline value's plots: an urbanised plot outside the price map
// (kind 1065) and an other plot valued as one by the letter of its
// paragraph (kind 1066). The window holds the parcels, the plot
// coefficients and the functional unit's area; the section gives the base
// price.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uVolbaOdstavce.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TPopis;
class TTabulka;
class TTabulkaPorovnavaci;

class TUrbanizovany : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TUrbanizovany(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The section's base price of urbanised plots into edZC.
  void ZmenaNastaveni() override;
  void btZCStavebnihoClick();
  // "Názvy pásem" of the coefficients' description.
  void meNazvyPasemClick();
  // The box's state goes into the coefficients, whose choices stay.
  void cbNezastavenyClick();
  // The strip of missing values follows the coefficients' kind.
  void ZmenaKoeficientu() override;

  // The dialog that finds the section's base price of urbanised plots and
  // stores it in the section; the button is hidden while none is installed.
  static std::function<bool()> &DialogZCStavebniho();

  QGroupBox *gbPozemek;
  QLineEdit *edNazev;
  QLabel *laZC;
  TEditV *edZC;
  QLabel *laZC2;
  QPushButton *btZCStavebniho;
  QGroupBox *gbPozemek2;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *laJFC;
  TEditV *edJFC;
  QLabel *laJFC2;
  QWidget *paTabulka;
  TTabulka *TabStav;
  QWidget *tsKoeficienty;
  TTabulkaPorovnavaci *Koeficienty;
  QCheckBox *cbNezastaveny;
  // Names the characteristics whose values the program lacks for the kind.
  class TChybejiciData *ChybejiciHodnoty;
  QWidget *tsPopisKoeficientu;
  TPopis *PopisPasma;
  // Not set by the window.
  int TabulkaPPIndex = 0;

protected:
  TUrbanizovany(const QString &Titulek, int Sirka, QWidget *parent);
  void FormCreate() override;
  void FormActivate() override;
  bool NezastavenyPozemek() const override;

  // The name's group; its row 1 is left for the paragraph of an other plot.
  class QGridLayout *FMrizkaNazvu = nullptr;
};

class TUrbanizovanyJiny : public TUrbanizovany {
  Q_OBJECT
public:
  explicit TUrbanizovanyJiny(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void btOdstavceClick();

  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QToolButton *btOdstavce;
  // A stored letter that no line carries, kept until the user picks a line.
  TVolbaOdstavce NeplatnyOdstavec;

protected:
  void FormCreate() override;
};
