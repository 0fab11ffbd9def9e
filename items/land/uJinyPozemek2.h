#pragma once
// The window of other land by the decrees from 441/2013 on (item kind 1048):
// valued as a building plot, with a reduction of up to 50 % for one
// paragraph, or from the average price of agricultural land; with the
// municipalities of a surface-mining area for another.

#include "items/land/uPozemekDvojiOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/uPoleBunek.h"

class TJinyPozemek2 : public TPozemekDvojiOceneni {
  Q_OBJECT
public:
  explicit TJinyPozemek2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  int OcenitPodle() const;

  void ZmenaVyhlasky() override;
  void ViditelnostKomponent() override;
  void cbOdstavecChanged() override;
  void btOdstavceClick() override;
  // The reduction of the current building-land row.
  void btUpravy3Click();
  void btObceClick();
  // Leaving the grid: the functional unit is at least as large as its plots.
  void TabStavsgTabulkaExit();

  QPushButton *btUpravy3;
  QPushButton *btObce;
  // The sections whose municipalities the surface-mining area reaches.
  TOddilyZUJ OddilyZUJ;

  // The building-land grid's columns as the window shows them.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecSnizeni = 2,
    kSloupecVymera = 3,
    kPocetSloupcu = 4,
  };

protected:
  void FormCreate() override;

private:
  void InicializaceRadkuStav(int AR);
};
