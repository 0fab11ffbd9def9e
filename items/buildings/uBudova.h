#pragma once
// The item window of a building valued by the cost method (item kind 1000):
// use, structural system, floors and enclosed volume, the coefficients Ki,
// K4, K5 and Kp, age or analytic wear, and the description texts. It
// computes no price: it keeps its entries in line with the decree in force,
// stores itself and recomputes the construction table whenever a
// price-relevant value changes, and leaves price and preview to TMyForm.

#include "items/buildings/uOknoKonstrukci.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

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
class TChybejiciData;
class TInfoPanel;
class TKpBox;
class TMoralniOpotrebeni;
class TPageControlV;
class TPopis;
class TStringGridVModel;
class TTabulka;
class TItemDescriptor;
template <class W> class TDescriptorBuilder;

// The Ki classifications offered under a principles regime for the use at
// position AIndex of the regime's use list; empty elsewhere.
QStringList KiClassificationEntries(int ARegime, int AIndex);
// The same for the hall use at position AIndex.
QStringList HallKiClassificationEntries(int ARegime, int AIndex);

class TBudova : public TOknoKonstrukci {
  Q_OBJECT
public:
  explicit TBudova(QWidget *parent = nullptr);
  ~TBudova() override;

  static TItemDescriptor MakeDescriptor();

  // Page "Budova".
  QGroupBox *gbBudova = nullptr;
  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbUziti = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  TPageControlV *pcRozmery = nullptr;
  QWidget *tsPZPaVyskaPodlazi = nullptr;
  QWidget *tsObestavenyProstor = nullptr;
  TTabulka *ZastavenaPlocha = nullptr;
  TInfoPanel *ipRozmery = nullptr;
  TEditV *edPZP = nullptr;
  TEditV *edPrumVyska = nullptr;
  TTabulka *ObestavenyProstor = nullptr;
  QPushButton *sbDopocet = nullptr;

  QGroupBox *gbBudova2 = nullptr;
  TEditV *edVybaveni = nullptr;
  TEditV *edPoloha = nullptr;
  QToolButton *btPoloha = nullptr;
  QLabel *laKi = nullptr;
  TEditV *edKi = nullptr;
  TComboBoxV *cbKiList = nullptr;
  // Names the Ki file when it cannot be read; Ki is then typed in.
  TChybejiciData *ChybejiciData = nullptr;
  TKpBox *KpBox = nullptr;
  TFormularStari *FormularStari = nullptr;
  QCheckBox *cbAnalytika = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QPushButton *btTechZarizeni = nullptr;
  QCheckBox *cbRadon = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;
  TEditV *edPodil = nullptr;

  // Page indexes of PageControl1.
  enum : int { kStrankaIndexy = 5, kStrankaPopisPasma = 6 };

  // The tool bar, then the commands of the page.
  void FormActivate() override;
  void ZmenaVyhlasky() override;
  void DoplnKiList(int AIndex);
  // edKi := the Ki of the use at AIndex; blank when the Ki file cannot be
  // read or the decree prints no Ki of the use's own.
  void NastavKiUziti(int AIndex);
  void cbUzitiChanged();
  // Exit of edKi and edPoloha, change of cbKonstrukce: store and recompute.
  void edKiExit();
  void cbKiListChange();
  void cbKiListExit();
  void sbDopocetClick();
  void PageControl1Change();
  void cbAnalytikaNedokoncenaClick(QObject *Sender);
  void btPolohaClick();
  void btTechZarizeniClick();
  void cbZakladyClick();
  void cbRadonClick();
  void FormularIndexycbPouzitOdkazyClick();
  // The standard description of an element for the use's type letter.
  virtual void FormularK4PopisStandardu(int AKonstrukce, QString &APopis) const;
  // The decree's range of total life of an element, 0 and 0 without one.
  virtual void FormularAnalytikaZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const;
  // Stores the window and recomputes its construction table, unless it is
  // being loaded or has no table yet.
  void UlozAPrepocti();

protected:
  // A twin window (the hall) with its own caption.
  TBudova(const QString &Caption, QWidget *parent);
  void FormCreate() override;

  // What a twin reads from its own lists and decree tables.
  virtual int DruhStavby() const;
  virtual void VyplnUziti();
  virtual void VyplnKonstrukce();
  virtual std::optional<double> KiUziti(int AIndex) const;
  virtual int VychoziKp() const { return 5; }
  virtual int KpUziti(int AIndex) const;
  virtual int HlavniStavbaUziti(int AKod) const;
  virtual QStringList NazvyKonstrukci() const;
  // The rows the construction frames start with.
  virtual int PocetKonstrukci() const { return 26; }
  // The standard shares of the use code; raises EMissingShareTable.
  virtual void PodilyUziti(int AKod, std::array<double, 30> &APodily) const;
  virtual QStringList KiListUziti(int ARezim, int AIndex) const;
  // The descriptor of the building's item table for W, the class itself or a twin.
  template <class W> static TItemDescriptor MakeDescriptorOf();

private:
  void VytvorStranky();
  void VytvorBudovu(QWidget *Stranka);
  void VytvorRozmery();
  void VytvorKoeficienty();
  void NastavTabulku(TTabulka *Tabulka, const QString &Popis, const QString &Sloupec1, const QString &Sloupec2);
  void ZastavenaPlochaZmenaTabulky();
  void ObestavenyProstorZmenaTabulky();
  void PrepoctiRozmery();
  void UmistiKiList();
  // Page "Popis kvalitativních pásem": from 441/2013 on, outside cost value, unless the indexes are taken over.
  void ViditelnostPopisuPasem();
  // The use code of the chosen use, truncated.
  int KodUziti() const;
  // Store and recompute; a missing share table of the decree is told once per window.
  void UlozAPrepoctiKonstrukce();

  TChybejiciPodily FChybejiciPodily;
};
