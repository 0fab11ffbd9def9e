#pragma once
// The garage by the price index (item kind 1040, decrees from 456/2008 on):
// region and location, age, reconstruction, the raise of the coefficient s,
// share and volume; the market, location and construction tables, or the
// market and location taken over from the building the garage belongs to;
// under 441/2013 and later the indexes frame; before 460/2009 the built-up
// areas that decide the storey characteristic.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"

#include <QStringList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TFormularIndexy;
class TInfoPanel;
class TPageControlV;
class TPopis;
class TTabulka;
class TTabulkaPorovnavaci;

// The locations the garage and cottage windows offer in Region (a region
// item's text) under the decree in force; empty for another text.
QStringList GarageComparisonLocations(const QString &Region);

class TGarazPorovnavaci2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TGarazPorovnavaci2(QWidget *parent = nullptr);

  static TItemDescriptor Layout();

  void ZmenaVyhlasky() override;
  // Sender null: the load or the recommendation, which ask nothing.
  void cbPolohaAChange(QObject *Sender);
  void cbPolohaBChange(QObject *Sender);
  void cbRekonstrukceClick();
  void cbKoefSClick();
  void cbPrislusenstviClick();
  // The result labels and the storey warning of the built-up areas.
  void edZPCelkovaExit();
  // Offers the cottages and family houses of the section as main building
  // and selects the stored one, none when it is gone.
  void NaplnHlavniStavbu();
  void meNazvyPasemClick();

  QLineEdit *edNazev;
  TComboBoxV *cbPolohaA;
  TComboBoxV *cbPolohaB;
  TEditV *edStari;
  QCheckBox *cbRekonstrukce;
  QLabel *laRekonstrukce;
  TEditV *edRekonstrukce;
  QCheckBox *cbKoefS;
  QLabel *laTextKoefS;
  QLabel *laKoefS;
  TEditV *edKoefS;
  TComboBoxV *cbKoefS2;
  TEditV *edPodil;
  TInfoPanel *ipInformace;
  TTabulka *ObestavenyProstor;

  QWidget *tsPasma;
  QCheckBox *cbPrislusenstvi;
  TComboBoxV *cbFunkcniCelek;
  TPageControlV *pcPasma;
  QWidget *tsTrh;
  QWidget *tsPoloha;
  QWidget *tsVybaveni;
  QLabel *laTrhPrevzat;
  QLabel *laPolohaPrevzata;
  TTabulkaPorovnavaci *TrhPorovnavaci;
  TTabulkaPorovnavaci *PolohaPorovnavaci;
  TTabulkaPorovnavaci *VybaveniPorovnavaci;
  QWidget *paZastavenaPlocha;
  TEditV *edZPCelkova;
  QLabel *laZPCelkova;
  TEditV *edZP1NP;
  QLabel *laZP1NP;
  QLabel *imPodlaznost;

  QWidget *tsIndexy;
  TFormularIndexy *FormularIndexy;
  QWidget *tsPopisPasma;
  TPopis *PopisPasma;

  // The region and location the system recommended; -1 for none.
  int PolohaAItemIndex = -1;
  int PolohaBItemIndex = -1;

protected:
  // Kind 1041, the cottage, shares the window without the accessory and the
  // built-up areas.
  TGarazPorovnavaci2(const QString &Caption, int Kind, QWidget *parent);
  void FormCreate() override;
  bool JeGaraz() const;
  // The descriptor of the garage and of the cottage deriving from it.
  template <class W> static TItemDescriptor Popis();
  const int FDruh;

private:
  void NaplnPolohy();
  // The construction table where the decree wants it: on its tab before
  // 441/2013, on the indexes frame's third page from it.
  void UmistiVybaveni();
  QLayout *FVybaveniNaTabu = nullptr;
  QLayout *FVybaveniVeFormulari = nullptr;
};
