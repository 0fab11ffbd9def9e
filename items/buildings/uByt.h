#pragma once
// The item window of a flat or non-residential unit valued by the cost
// method (item kind 1011). The unit lies in a building, a hall or a family
// house; the location decides the lists of use and construction, the
// construction names and shares of K4, the Ki classifications and the
// coefficient Kp. It computes no price: it keeps its choices in line with
// the decree, stores itself and recomputes the construction table on every
// price-relevant change.

#include "items/buildings/uOknoKonstrukci.h"

#include <QString>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TFormularAnalytika;
class TFormularIndexy;
class TFormularK4;
class TFormularStari;
class TItemDescriptor;
class TKiBox;
class TKpBox;
class TMoralniOpotrebeni;
class TPodlahovaPlocha2;
class TStringGridVModel;

class TByt : public TOknoKonstrukci {
  Q_OBJECT
public:
  explicit TByt(QWidget *parent = nullptr);
  ~TByt() override;

  static TItemDescriptor MakeDescriptor();

  enum TUmisteni : int { kVBudove = 0, kVHale = 1, kVRodinnemDome = 2 };
  // Page indexes of PageControl1.
  enum : int { kStrankaIndexy = 5, kStrankaPopisPasma = 6 };

  // The surplus constructions valued by the floor area of the whole building.
  QWidget *paPrebyvajiciK4 = nullptr;
  TEditV *edPPK = nullptr;
  QCheckBox *cbPPK1 = nullptr;
  QCheckBox *cbPPK2 = nullptr;
  QCheckBox *cbPPK3 = nullptr;
  QCheckBox *cbPPK4 = nullptr;

  // Page "Byt a nebytový prostor".
  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbTyp = nullptr;
  TComboBoxV *cbUmisteni = nullptr;
  QLabel *laUziti = nullptr;
  TComboBoxV *cbUziti = nullptr;
  QLabel *laKonstrukce = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  QLabel *laStrecha = nullptr;
  TComboBoxV *cbStrecha = nullptr;
  QLabel *laPodkrovi = nullptr;
  TComboBoxV *cbPodkrovi = nullptr;
  QLabel *laRadovy = nullptr;
  TComboBoxV *cbRadovy = nullptr;
  QCheckBox *cbGaraz = nullptr;
  QCheckBox *cbSklep = nullptr;
  TEditV *edVybaveni = nullptr;
  TEditV *edPoloha = nullptr;
  QToolButton *btPoloha = nullptr;
  TKiBox *KiBox = nullptr;
  // The Ki box's edit and list, as the item table keeps them.
  TEditV *edKi = nullptr;
  TComboBoxV *cbKiList = nullptr;
  TKpBox *KpBox = nullptr;
  QCheckBox *cbAnalytika = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QCheckBox *cbRadon = nullptr;
  QPushButton *btTechZarizeni = nullptr;
  TPodlahovaPlocha2 *PodlahovaPlocha = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;
  TFormularStari *FormularStari = nullptr;
  TEditV *edPodil = nullptr;

  int Umisteni() const;

  void FormActivate() override;
  void ZmenaVyhlasky() override;
  // The locations offered; ABezOmezeni offers the family house whatever the decree.
  void NactiUmisteni(bool ABezOmezeni);
  void DoplnKiList(int AIndex);
  void NastavKp();
  void KontrolaVicebytove();
  // The user's choice of location; a refused one goes back to Puvodni.
  void cbUmisteniChanged(int Puvodni);
  void cbUzitiChanged();
  void cbTypChanged();
  // The family-house roof, attic and structure.
  void cbKonstrukceChange();
  void cbStrechaChange();
  void cbAnalytikaClick(QObject *Sender);
  void cbNedokoncenaClick();
  void cbGarazSklepClick(QCheckBox *Sender);
  void cbZakladyClick();
  void cbRadonClick();
  void PageControl1Change();
  // The visibility of the K4 description page and commands after a load.
  void ViditelnostK4PoNacteni();
  void ObarviKonstrukce();
  void UmistiPanelPrebyvajicich();
  void btPolohaClick();
  void btTechZarizeniClick();
  // Dividing an element recolours the table.
  void meRozdelitClick() override;
  void ZjistiPopisStandardu(int AKonstrukce, QString &APopis) const;
  void ZjistiZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const;
  // Refills use and construction for the location (the load's step).
  void NaplnSeznamyUmisteni();
  // Stores the window and recomputes its construction table, unless it is
  // being loaded or has no table yet.
  void UlozAPrepocti();

protected:
  void FormCreate() override;

private:
  void VytvorStranky();
  void VytvorJednotku(QWidget *Stranka);
  void VytvorPrebyvajici();
  void NastavGarazASklep();
  void NastavKiUziti();
  // The construction names and shares of the location's first type.
  void NastavKonstrukceUmisteni();
  void NastavRadek26(int AId);
  void ViditelnostStranekPoZmene();
  void ViditelnostPopisuPasem();
  int KodUziti() const;
  double KodUzitiPresne() const;

  TChybejiciPodily FChybejiciPodily;
};

// The entry of Combo to select for a stored choice: the stored index while
// it still holds the stored text and code, else the first entry with the
// stored code (a code other than 0), else the first with the stored text;
// -1 when the list has no such entry.
int StoredChoiceIndex(const TComboBoxV &Combo, const QString &Text, int Index, double Code);
