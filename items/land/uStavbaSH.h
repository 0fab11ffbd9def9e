#pragma once
// A building of the guideline value (kind 1067): region and location, kind
// of building, built-up areas by floor, the price-comparison bands and the
// plot under it, entered here or taken from another building or unit.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TPopis;
class TTabulka;
class TTabulkaPorovnavaci;

class TStavbaSH : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TStavbaSH(QWidget *parent = nullptr);

  static TItemDescriptor Layout();

  void ZmenaNastaveni() override;
  // The plot page and its fields by the check boxes.
  void ViditelnostKomponent();
  // Another kind of building: its location list, the recommended location
  // and, for another kind than the bands were built for, the bands.
  void cbDruhChanged();
  // Sender null: the load or the recommendation, which ask nothing.
  void cbPolohaAChange(QObject *Sender);
  void cbPolohaBChange(QObject *Sender);
  void cbFunkcniCelekChange();
  // Offers the other buildings and units of the section; warns when the
  // item the plot was taken from is gone.
  void NaplnFunkcniCelek(bool Varovat);
  void meNazvyPasemClick();
  // The strip of the missing unit value follows the place and the kind.
  void ZmenaPolohy();
  // The strip of missing values follows the coefficients' kind.
  void ZmenaKoeficientu() override;

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QGroupBox *GroupBox3;
  TEditV *edPodil;
  TComboBoxV *cbPolohaA;
  TComboBoxV *cbPolohaB;
  // Shown when the section's municipality gave no recommended location.
  QLabel *laBezDoporuceni;
  TComboBoxV *cbDruh;
  TEditV *edStari;
  QCheckBox *cbSamostatnaVec;
  TTabulka *ZastavenaPlocha;
  TComboBoxV *cbPodlazi;
  QWidget *tsIndex;
  TTabulkaPorovnavaci *TabulkaParametry;
  QWidget *tsPopisPasem;
  TPopis *PopisPasma;
  QWidget *tsPozemekPodStavbou;
  QWidget *paPrislusenstvi;
  QCheckBox *cbPouzitOdkazy;
  TComboBoxV *cbFunkcniCelek;
  QWidget *paPozemek;
  TEditV *edZC;
  QPushButton *btZCStavebniho;
  TEditV *edJFC;
  QLabel *laJFC;
  QLabel *laZC;
  QLabel *laZC2;
  QLabel *laJFC2;
  QCheckBox *cbCenovaMapa;
  TEditV *edZCCenovaMapa;
  QWidget *paKoeficienty;
  TTabulkaPorovnavaci *Koeficienty;
  QCheckBox *cbNezastaveny;
  TChybejiciData *ChybejiciHodnoty;
  // Names the unit value the program lacks for the region, location and kind.
  TChybejiciData *ChybejiciCena;

  // The region and location the system recommended; -1 for none.
  int PolohaAItemIndex = -1;
  int PolohaBItemIndex = -1;

protected:
  void FormCreate() override;
  bool NezastavenyPozemek() const override;

private:
  void NaplnPolohy();
  void DoporucPolohu();
};
