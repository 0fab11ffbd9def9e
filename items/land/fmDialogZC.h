#pragma once
// The dialog "Výpočet ZC stavebních pozemků z počtu obyvatel": the population
// from which the base price of building land is derived.

#include <QDialog>

class QLabel;
class QPushButton;
class TEditV;

class TDialogZC final : public QDialog {
  Q_OBJECT
public:
  explicit TDialogZC(QWidget *parent = nullptr);

  // The population of the section's municipality into the edit.
  void LoadData();

  QLabel *laObyv;
  TEditV *edObyv;
  QPushButton *btOK;
  QPushButton *btStorno;

private:
  void OKClick();
};

// Installs the dialog as the population dialog of the building-land price
// picker.
void InstallPopulationDialog();
