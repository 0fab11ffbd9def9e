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
class QTabWidget;
class TTabulka;
struct TPolePorovnavaci;
class TTabulkaPorovnavaci;

// The locations the garage and cottage windows offer in Region (a region
// item's text) under the decree in force; empty for another text.
QStringList GarageComparisonLocations(const QString &Region);

class TGarazPorovnavaci2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TGarazPorovnavaci2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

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
  // The kind of main building of the indexes frame.
  virtual int DruhHlavniStavby() const;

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
  // The tabs of the measures on the main page.
  QTabWidget *pcVymery = nullptr;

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
  // Said while the location is neither recommended nor chosen.
  QLabel *laBezDoporuceni;

  // Whether the location stands as the valuer chose it or as the system
  // recommended it; the report names a location left at the region's line
  // the list started with.
  bool PolohaZvolena() const;
  void NastavPolohuZvolenou(bool Value);

protected:
  // Kind 1041, the cottage, shares the window without the accessory and the
  // built-up areas; the family house and the flat share it with their own
  // regions, locations, bands and measures.
  TGarazPorovnavaci2(const QString &Caption, int Kind, QWidget *parent);
  void FormCreate() override;
  bool JeGaraz() const;
  // What the kinds differ in.
  virtual void NaplnPolohy();
  // After the location changed (and was not declined).
  virtual void PoZmenePolohy(QObject *Sender);
  virtual void PasmaPolohy(TPolePorovnavaci &Pole) const;
  virtual void PasmaVybaveni(TPolePorovnavaci &Pole) const;
  // The kind whose snippets the descriptions take.
  virtual int DruhPopisu() const;
  virtual QString TextInformace() const;
  // Selects the region and location of the section's municipality and
  // recommends them; none when it is not found, and then the first region
  // when PrvniOblast.
  void DoporucPolohu(bool PrvniOblast = true);
  void InitPolohy();

  // The descriptor of the garage and of the cottage deriving from it.
  template <class W> static TItemDescriptor MakeDescriptorOf();
  const int FDruh;

private:
  // The construction table where the decree wants it: on its tab before
  // 441/2013, on the indexes frame's third page from it.
  void UmistiVybaveni();
  QLayout *FVybaveniNaTabu = nullptr;
  QLayout *FVybaveniVeFormulari = nullptr;
  bool FPolohaZvolena = false;
  void AktualizujDoporuceni();
};
