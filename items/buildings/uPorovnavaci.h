#pragma once
// What the windows of the comparison by the comparison coefficient share
// (garage 1031, flat 1032, cottage 1035): the region and its location
// classes, age and further life or expert wear, the analytic wear with the
// use, construction and roof, the share, and the page of characteristics,
// each answered by a band I to V, some with a per cent of deduction or
// surcharge at the extreme bands. A kind gives its characteristics, its
// lists and its texts by decree.

#include "items/buildings/uOknoKonstrukci.h"
#include "persistence/ItemDescriptor.h"

#include <QStringList>

#include <span>
#include <vector>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTabWidget;
class TComboBoxV;
class TEditV;
class TTabulka;

// One characteristic of the page: its caption and its bands in order; a
// per cent is offered beside bands I and V when Procenta.
struct TKriterium {
  const char *Titulek;
  std::span<const char *const> Volby;
  bool Procenta = false;
};

// The value of a further life or expert estimate typed or chosen: the four
// estimates are -5, -15, -30 and -55; anything else is an expression that
// must not be negative (raises the edit's messages).
double FurtherLifeValue(const QString &Text, const QStringList &Estimates);

class TPorovnavaci : public TOknoKonstrukci {
  Q_OBJECT
public:
  QLineEdit *edNazev;
  TComboBoxV *cbPolohaA;
  TComboBoxV *cbPolohaB;
  TEditV *edStari;
  TComboBoxV *edDalsi;
  QCheckBox *cbAnalytika;
  TEditV *edPodil;
  QLabel *laUziti;
  TComboBoxV *cbUziti;
  QLabel *laKonstrukce = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  QLabel *laStrecha = nullptr;
  TComboBoxV *cbStrecha = nullptr;
  QTabWidget *pcRozmery;
  TTabulka *ObestavenyProstor = nullptr;
  QWidget *tsPasma;
  // Per characteristic: caption and band; the per cent with its two labels
  // where offered, else null.
  std::vector<QLabel *> laKV;
  std::vector<TComboBoxV *> cbKV;
  std::vector<QLabel *> laSp;
  std::vector<TEditV *> edSp;
  std::vector<QLabel *> laSpB;

  void ZmenaVyhlasky() override;
  void cbPolohaAChange();
  virtual void cbPolohaBChange();
  // Captions of the per cents and their visibility by the bands chosen.
  virtual void cbKVChange();
  void cbAnalytikaClick(QObject *Sender);
  void edDalsiExit();
  void PageControl1Change();
  // The captions of the characteristics shown into the band description.
  void meNazvyPasemClick();

  // The location lists of a region under the decree in force; empty for a
  // text that is no region.
  QStringList Polohy(const QString &Region) const;
  // Selects the stored location by its text in the list the region gives,
  // else by its index.
  void NactiPolohu(const QString &Text, int Index);

protected:
  struct TVolby {
    const char *Titulek;
    int Druh;
    int PrvniPraha; // the first district of Praha and of Brno offered
    int PrvniBrno;
  };
  TPorovnavaci(const TVolby &Volby, std::span<const TKriterium> Kriteria, QWidget *parent);
  void FormCreate() override;
  // The kind's lists and frames, once at creation.
  virtual void VyplnSeznamy() = 0;
  virtual void InitKonstrukce() = 0;
  // A change of use, construction or roof by the user.
  virtual void cbUzitiChange();
  // The K4 and analytic tables with Pocet elements of the names and shares
  // given, Rezerva surplus rows at least.
  void InitRamce(int Pocet, std::span<const char *const> Nazvy, std::span<const double> Podily, int Rezerva);
  virtual void PopisStandardu(int AKonstrukce, QString &APopis) const = 0;
  virtual QString TextZivotnosti(int AKonstrukce) const = 0;
  // Rewrites band Volba of characteristic Kriterium when its text differs;
  // the choice stays.
  void PrepisVolbu(int Kriterium, int Volba, const QString &Text);
  void PrepisTitulek(int Kriterium, const QString &Text);
  // The start band of each characteristic.
  virtual void VychoziPasma();
  // The base's volume grid on its tab; the flat puts its rooms there instead.
  void PridejObjem();
  TVolby FVolby;
  std::span<const TKriterium> FKriteria;
  // A share table the program lacks: told once, the elements unshared.
  TChybejiciPodily FChybejiciPodily;
  // The rows of the main page, for a kind's own.
  QGridLayout *FMrizka = nullptr;
  // The rows of the usage controls, shown with the analytic method.
  std::vector<QWidget *> FUziti;
};
