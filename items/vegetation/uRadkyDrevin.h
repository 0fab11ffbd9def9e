#pragma once
// The species rows that the stand windows share: the group and species
// combos over the grid, which keep each other consistent, the site class
// held within the group's range, and the site-class conversion dialog.

#include <QObject>

class QPushButton;
class TComboBoxV;
class TTabulka;

// Holds the site class of row Radek within 1 .. Nejvyssi and tells the
// valuer of a correction.
void OpravBonituRadku(TTabulka *Tabulka, int SloupecSkupina, int SloupecBonita, int Radek, int Nejvyssi);
// The conversion dialog for the current row's group and age.
void ZobrazPrevodBonit(TTabulka *Tabulka, int SloupecSkupina, int SloupecStari);

class TRadkyDrevin : public QObject {
  Q_OBJECT
public:
  // The group column is followed by the species column; SloupecBS is the
  // column whose editor is the conversion button.
  TRadkyDrevin(TTabulka *Tabulka, int SloupecSkupina, int SloupecStari, int SloupecBonita, int SloupecBS);

  // The current row's group from cbSkupina; Uzivatel: the user chose it,
  // so that the species follows.
  void cbSkupinaChanged(bool Uzivatel);
  void cbDrevinaChanged(bool Uzivatel);
  // A site class outside 1 .. the group's highest is corrected, and the
  // valuer is told of it; rows without a known group are left alone.
  void KontrolaBonity(int Radek);
  void KontrolaBonitVsech();
  // The combos show the cells of the current row.
  void Synchronizuj();
  void btBSClick();

  TComboBoxV *cbSkupina;
  TComboBoxV *cbDrevina;
  QPushButton *btBS;

private:
  TTabulka *FTabulka;
  int FSkupina;
  int FStari;
  int FBonita;
};
