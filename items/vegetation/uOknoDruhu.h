#pragma once
// The planting windows whose rows choose a planting, a kind (fruit species
// or vine variety type) and a form (tree shape or training) from lists that
// depend on each other: fruit trees and vine. Both grids hold the planting
// in column 1, the kind in 2, the form in 3, age, adjustment and count in 4
// to 6 and the unit in 7.

#include "items/vegetation/uOknoVysadby.h"

class QComboBox;
class TComboBoxV;

class TOknoDruhu : public TOknoVysadby {
  Q_OBJECT
public:
  static constexpr int kSloupecVysadba = 1;
  static constexpr int kSloupecDruh = 2;
  static constexpr int kSloupecTvar = 3;
  static constexpr int kSloupecStari = 4;
  static constexpr int kSloupecUprava = 5;
  static constexpr int kSloupecPocet = 6;
  static constexpr int kSloupecJednotka = 7;

  // The grid's columns are the derived window's to lay out.
  TOknoDruhu(const QString &Caption, int Kind, QWidget *parent = nullptr);
  // The expressions of the age, adjustment and count, once the columns are laid out.
  void PridejVyrazy();

  // The user's choices in the current row. A kind the new planting's list
  // lacks stays in the row, shown without a choice, and the user is told.
  void cbVysadbaChange();
  void cbDruhChange();
  void cbTvarChange();
  // The unit of row AR by its planting and kind.
  void NastavJednotku(int AR);

  // The unit of a row; Druh: the kind's position in its list.
  virtual QString Jednotka(int Druh, bool Intenzivni) const = 0;

  TComboBoxV *cbVysadba;
  TComboBoxV *cbDruh;
  TComboBoxV *cbTvar;

protected:
  virtual void NaplnSeznamDruhu(QComboBox &Combo, bool Intenzivni) const = 0;
  virtual void NaplnSeznamTvaru(QComboBox &Combo, int Druh, bool Intenzivni) const = 0;
  // "Dřevina", "Odrůda": what the message names.
  virtual QString NazevDruhu() const = 0;
  bool Intenzivni(int AR) const;

private:
  void InicializaceRadku(int AR);
  void NaplnDruhy(int AR);
  void NaplnTvary(int AR);
  void ZapisVolbu(TComboBoxV *Combo, int Sloupec);
};
