#pragma once
// The dialog "Výpočet ročního nájemného": rows of description, floor, area,
// rent per m2 and year and the annual rent, kept consistent with each other
// when a cell is left, stored as one grid field of the caller's item table.

#include <QDialog>

#include <functional>

class QPushButton;
class TFieldDescriptor;
class QToolButton;
class TComboBoxV;
class TPanelV;
class TTabulka;

class TVymeryNajem final : public QDialog {
  Q_OBJECT
public:
  explicit TVymeryNajem(QWidget *parent = nullptr);

  // Shows the grid stored under AIdentName in the item table at AKde and, on
  // "Uložit", stores it there (AKde follows a table that moved) and returns
  // the total annual rent; otherwise -1 and nothing is stored.
  double ZobrazTabulku(int &AKde, int AIdentName);
  // What ZobrazTabulku does before and after showing.
  void NactiData(int AKde, int AIdentName);
  double UlozData(int &AKde, int AIdentName);

  // The grid as field AIdentName of the item's table.
  static TFieldDescriptor MakeDescriptor(int AIdentName);

  bool Zmeneno() const { return FZmeneno; }

  // Handlers, public for the tests.
  void TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void cbPodlaziChange();
  void btPopisClick();
  // False keeps the dialog open.
  bool FormCloseQuery(int AResult);

  TPanelV *paVymery;
  TTabulka *Tabulka;
  TComboBoxV *cbPodlazi;
  QToolButton *btPopis;
  QPushButton *btUlozit;
  QPushButton *btStorno;

  void done(int r) override;

private:
  // The row's area, rent and annual rent made consistent after column ACol was left.
  void SladRadek(int ACol, int ARow);

  bool FZmeneno = false;
  // While the dialog fills the grid itself: no change is the user's.
  bool FNacitani = false;
};
