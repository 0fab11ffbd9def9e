#pragma once
// The window of building land (item kind 1016): plots valued by the
// paragraph of the decree in force, each with its base price per m2, up to
// three sets of percentage adjustments and its area. The paragraph decides
// which of these columns exist; a hidden column keeps its values.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uVolbaOdstavce.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPoznamky.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TKiBox;
class TKpBox;
class TTabulka;

class TStavebni : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TStavebni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The code of the chosen paragraph; -1 when none is chosen.
  int OcenitPodle() const;

  void ZmenaVyhlasky() override;
  // The columns, minimum-price controls and coefficient boxes of the chosen paragraph.
  void cbOdstavecChange();

  void btCenaClick();
  // Set N (1 to 3) of the current row's adjustments, its total into column N + 2.
  void btUpravyClick(int N);
  void btMinimClick();
  void btOdstavceClick();
  void cbOdstavecDropDown();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QToolButton *btOdstavce;
  QLabel *laOdstavecMinimum;
  TComboBoxV *cbOdstavecMinimum;
  QLabel *laMinim;
  TEditV *edMinim;
  QToolButton *btMinim;
  QLabel *laMinimB;
  QWidget *paTabulka;
  TTabulka *TabStav;
  QPushButton *btCena;
  QPushButton *btUpravy1;
  QPushButton *btUpravy2;
  QPushButton *btUpravy3;
  QGroupBox *GroupBoxx;
  TKiBox *KiBox;
  TKpBox *KpBox;
  QLabel *laPodil;
  TEditV *edPodil;

  // By grid row id: how the row's base price was obtained and that price.
  TPolePoznamky PoleVypocty;
  // The paragraph kept while the decree's list lacks it.
  TVolbaOdstavce NeplatnyOdstavec;

  // The grid columns.
  static constexpr int kSloupecCena = TStavebniRozvrzeni::kSloupecCena;
  static constexpr int kSloupecVymera = TStavebniRozvrzeni::kSloupecVymera;
  static constexpr const int (&kSadyUprav)[3] = TStavebniRozvrzeni::kSadyUprav;

protected:
  void FormCreate() override;

private:
  void InicializaceRadku(int ARow);
  // The current row's id gives up what it held: its price note and adjustments.
  void UvolniRadek();
};
