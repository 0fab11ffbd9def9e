#pragma once
// The rental house window (item kind 1015, and 1046 for a set of buildings
// and land): the rent, the deductions each decree takes off it, the
// capitalisation rate, the development class and the cost and land items
// whose prices enter the valuation.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class QWidget;
class TComboBoxV;
class TEditV;

// The refusals of the typed maintenance share (0.5 to 1 %), remaining life
// (1 to 30 years) and rent deduction (0 to 100 %); empty to accept.
QString KontrolaOprav(double Procenta);
QString KontrolaZivotnosti(double Roky);
QString KontrolaSrazky(double Procenta);

class TNajemni : public TOknoPolozkyOceneni {
  Q_OBJECT
  // The item factory sets 1046 for the set of buildings and land.
  Q_PROPERTY(int ParagrafID MEMBER ParagrafID)
public:
  using Rozvrzeni = TNajemniRozvrzeni;

  explicit TNajemni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void FormActivate() override;
  Q_INVOKABLE void ViditelnostKomponent();
  // Both reference combos refilled for the item at AKde, keeping their choices.
  void AktualizujReference(int AKde);
  void btNajemneClick();
  void btMiraClick();
  void btSrazkyClick();

  QLineEdit *edNazev;
  QLabel *laReference;
  TComboBoxV *cbReference;
  QCheckBox *cbSouborStaveb;
  QCheckBox *cbVypocetOddilu;
  QWidget *paNajemne;
  TEditV *edNajemne;
  QPushButton *btNajemne;
  QPushButton *btPopisNajemne;
  QWidget *paDanPozemek;
  TEditV *edDanPozemek;
  TComboBoxV *cbDanPozemek;
  TEditV *edProcentoPozemek;
  QLabel *laReferencePozemek;
  TComboBoxV *cbReferencePozemek;
  QCheckBox *cbVypocetPozemku;
  QWidget *paDaneAPojistne;
  TEditV *edDane;
  TEditV *edPojistne;
  QWidget *paOdpisy;
  TEditV *edOdpisy;
  QWidget *paZOS;
  TEditV *edOpravy;
  TEditV *edZivotnost;
  TEditV *edSprava;
  QWidget *paSnizeni;
  TEditV *edSrazky;
  QSpinBox *udSrazky;
  QToolButton *btSrazky;
  QWidget *paKapitalizace;
  TEditV *edMira;
  QPushButton *btMira;
  QLabel *laAnalyza;
  TComboBoxV *cbAnalyza;
  QPushButton *btPopisAnalyza;
  TEditV *edPodil;

  int ParagrafID = 0;
  QString PopisZatrideni;
  QString PopisNajemne;

protected:
  void FormCreate() override;
};
