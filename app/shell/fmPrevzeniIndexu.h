#pragma once
// The dialog "Převzetí indexu trhu a polohy": the item of the current
// section from which the market and location indexes are taken over.

#include <QDialog>

class QCheckBox;
class QPushButton;
class TComboBoxV;

class TPrevzetiIndexu final : public QDialog {
  Q_OBJECT
public:
  explicit TPrevzetiIndexu(QWidget *parent = nullptr);

  // Fills and shows the dialog; true when it was closed with OK. The chosen
  // item's table id is then the value of cbFunkcniCelek (negative: none).
  bool PrevezmiIndexy();
  // The items of the current section that carry index tables, by name, after
  // the empty choice; the only one with its own index table is chosen,
  // else the empty choice.
  void NactiData();
  int VybranaPolozka() const;

  void cbFunkcniCelekChange();
  void cbPouzitOdkazyClick();

  QCheckBox *cbPouzitOdkazy;
  TComboBoxV *cbFunkcniCelek;
  QPushButton *btOK;
  QPushButton *btCancel;
};
