#pragma once
// The dialog "Technologické zařízení": a building item's technological
// equipment (number, name, acquisition cost, wear and a description), kept as
// one grid field of the item's table.

#include <QDialog>

#include <functional>

class QPushButton;
class TFieldDescriptor;
class QToolButton;
class TPanelV;
class TTabulka;

class TTechnologie final : public QDialog {
  Q_OBJECT
public:
  explicit TTechnologie(QWidget *parent = nullptr);

  // Shows the list stored under AIdentName in the item table at AKde and, on
  // "Uložit", stores it there; any other close leaves the stored list as it was.
  void ZobrazTabulku(int &AKde, int AIdentName);

  // The list as field AIdentName of the item's table.
  static TFieldDescriptor MakeDescriptor(int AIdentName);

  bool Zmeneno() const { return FZmeneno; }

  // Handlers, public for the tests.
  void btPopisClick();
  void TabulkasgTabulkaSetEditText();
  // False keeps the dialog open.
  bool FormCloseQuery(int AResult);

  TPanelV *paVymery;
  TTabulka *Tabulka;
  QToolButton *btPopis;
  QPushButton *btUlozit;
  QPushButton *btStorno;

  void done(int r) override;

private:
  void NactiData(int AKde, int AIdentName);
  void UlozData(int &AKde, int AIdentName);

  bool FZmeneno = false;
  // While the dialog fills the grid itself: no change is the user's.
  bool FNacitani = false;
};
