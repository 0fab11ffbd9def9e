#pragma once
// What the planting windows (fruit trees, vine, hops) share: the name, the
// planting grid with the adjustment button of its adjustment column, the
// ownership share and the saleability coefficient controls, and their
// descriptor entries around the window's own.

#include "decree/annex/uUpravy.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;
class TTabulka;

class TOknoVysadby : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  // Kind: of the description frame; UpravaSloupec: the adjustment column
  // with the "%" button.
  TOknoVysadby(const QString &Caption, int Kind, int UpravaSloupec, QWidget *parent = nullptr);

  // The decree's adjustment rows of the current row into its list; the
  // total goes into the adjustment column.
  void btUpravyClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *Tabulka;
  QPushButton *btUpravy;
  QGroupBox *GroupBox2;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *laKP;
  TEditV *edKp;
  QLabel *laKpUprava;
  TEditV *edKpUprava;

protected:
  void FormCreate() override;
  // The adjustment rows of the kind (orchards, vineyards, hop fields).
  virtual void RadkyUprav(TPoleUpravy &Radky) const = 0;
  void ZobrazKp(bool Kp, bool Uprava);

  // The descriptor of W: the name, the grid (Vzorek fills its sample row),
  // what the window adds after the grid's load (Po), the Kp box, the share
  // and the description.
  template <class W>
  static TItemDescriptor MakeDescriptorOf(const TLayoutEntry &Mrizka, std::function<void(W &)> Vzorek,
                                          std::function<void(W &)> Po);

private:
  int FKind;
  int FUpravaSloupec;
};

#include "items/vegetation/uOknoVysadbyPole.h"
