#pragma once
// The item window of outdoor works (item kind 1008): a row of the decree's
// price list of outdoor structures with its unit price, unit, codes and
// lifetime, the number of units and the coefficients; or, where the type
// allows it, a percentage of the price of a building in one functional unit
// with it.

#include "decree/uDataPredpisu.h"
#include "items/buildings/uMalyObjekt.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TInfoPanel;
class TKiBox;

class TVenkovni : public TOknoMalehoObjektu {
  Q_OBJECT
public:
  using Rozvrzeni = TVenkovniRozvrzeni;

  explicit TVenkovni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The price list of the decree in force and the last search text.
  TVenkovniUpravy VenkovniUpravy;
  QString HledanyText;

  QLineEdit *edNazev = nullptr;
  QLabel *laTyp = nullptr;
  TComboBoxV *cbTyp = nullptr;
  QToolButton *sbHledej = nullptr;
  // Names the price list when it cannot be read.
  TChybejiciData *ChybejiciCenik = nullptr;
  QLabel *laCena = nullptr;
  TEditV *edCena = nullptr;
  QLabel *laCenaZa = nullptr;
  QLineEdit *edJednotka = nullptr;
  QLabel *laPocet = nullptr;
  TEditV *edPocet = nullptr;
  QLabel *laV = nullptr;
  QLabel *laSKP = nullptr;
  QLineEdit *edSKP = nullptr;
  QLabel *laCZCC = nullptr;
  TComboBoxV *edCZCC = nullptr;
  QLabel *laPZ = nullptr;
  QLineEdit *edPZ = nullptr;
  QLabel *laPZLet = nullptr;
  QCheckBox *cbZjednoduseny = nullptr;
  QLabel *laReference = nullptr;
  TComboBoxV *cbFunkcniCelek = nullptr;
  QLabel *laProcentaA = nullptr;
  TEditV *edProcenta = nullptr;
  QLabel *laProcentaB = nullptr;
  QToolButton *sbProcenta = nullptr;
  TInfoPanel *InfoPanel = nullptr;
  TInfoPanel *ipSoucastiCenyPorovnavaci = nullptr;

  void ZmenaVyhlasky() override;
  void NactiDruhyStaveb();
  void cbTypChanged();
  void cbZjednodusenyClick();
  void cbFunkcniCelekChange();
  // Delete or Backspace in the functional-unit combo: no item.
  void ZrusFunkcniCelek();
  void NastavVysledek();
  void NastavCZCC(const QString &AText);
  void sbHledejClick();
  // Selects the first row after the chosen one whose name holds Text
  // (compared in upper case), going round; false when none does.
  bool Vyhledej(const QString &Text);
  void sbProcentaClick();
  void InfoPlot();
  bool Zjednoduseny() const;
  // A fence offers the Ki of the section's buildings, the main building's
  // first, and takes that one until the valuer types or picks another.
  bool KiPodleStavby = false;
  // Offers the buildings' Ki to a fence (any other type gets the decree's
  // list back); Automaticky: the fence was chosen now and follows its main
  // building. Pozice: the item's table, current again afterwards (none when
  // below 0). True when Ki was set from the main building.
  bool NastavKiOploceni(bool Automaticky, int Pozice);

protected:
  void FormCreate() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
};

// The explanation of the simplified percentages under the decree in force.
QString TextPodiluZCenyStavby();
// The percentage refused by the window, with the message; empty for one it takes.
QString KontrolaProcentZCenyStavby(double Procenta);
