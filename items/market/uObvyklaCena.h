#pragma once
// The usual-price windows of state property: the base price per unit from
// the prices of comparable objects, weighted by their degree of match, for a
// family house (1070), a recreational cottage (1071), a garage (1072), a flat
// (1073), a plot (1074) and another building (1075). They differ in words,
// in whether the unit is chosen (the flat and the plot have m2) and in the
// limits of the objectivisation coefficient and of the adjustment.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TComboBoxV;
class TEditV;
class TPopis;
class TTabulka;

// What one window of the family is.
struct TDruhOknaObvykle;

class TOknoObvykleCeny : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  TOknoObvykleCeny(const TDruhOknaObvykle &Druh, QWidget *parent);

  // The unit text: the chosen or typed one, or m2.
  QString Jednotka() const;
  // The base price of the grid; Varovani shows the warnings about too few
  // price data or their spread.
  void SpocitejCenu(bool Varovani);
  void NastavVysledek();
  // The arrows of the adjustment step on from the value in its edit.
  void NastavSipky();
  void ZmenaVyhlasky() override;
  // The least adjustment the arrows and the exit allow.
  int MinimumUpravy() const { return FMinimumUpravy; }

  void TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void TabulkasgTabulkaExit(QObject *Sender);
  void paTabulkaExit();
  void edPocetMJExit();
  void cbJednotkaChange();
  void btKoClick();
  void btFaktoryClick();
  void meFaktoryClick();
  void meKriteriaClick();

  QLineEdit *edNazev;
  TComboBoxV *cbJednotka = nullptr;
  QLabel *laPocetMJ;
  TEditV *edPocetMJ;
  QLabel *laV;
  QWidget *paTabulka;
  TTabulka *Tabulka;
  QToolButton *btKo;
  TComboBoxV *cbVaha;
  QLabel *laZC;
  TEditV *edPodil;
  TEditV *edUprava;
  QSpinBox *udUprava;
  QPushButton *btFaktory;
  TPopis *ZduvodneniVah;
  TPopis *PopisZduvodneni;
  // The base price last shown.
  double ZakladniCena = 0;

protected:
  void FormCreate() override;

private:
  void NastavLimity(double MinimumKoeficientu, int MinimumUpravy);

  const TDruhOknaObvykle &FDruh;
  int FMinimumUpravy = -20;
};

class TRodinnyObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaSJednotkouRozvrzeni;
  explicit TRodinnyObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TRekreacniObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaSJednotkouRozvrzeni;
  explicit TRekreacniObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TGarazObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaSJednotkouRozvrzeni;
  explicit TGarazObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TBytObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaBezJednotkyRozvrzeni;
  explicit TBytObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TPozemekObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaBezJednotkyRozvrzeni;
  explicit TPozemekObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TStavbaObvykla : public TOknoObvykleCeny {
  Q_OBJECT
public:
  using Rozvrzeni = TObvyklaSJednotkouRozvrzeni;
  explicit TStavbaObvykla(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
