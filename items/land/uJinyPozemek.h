#pragma once
// The window of other land (item kind 1019, decrees before 441/2013): by
// the subsection of the paragraph on other land either valued as building
// land by a building-land paragraph (base price, up to three adjustment sets
// and a reduction, Ki and Kp) or from the average price of agricultural land
// of the cadastral area. Each manner has its own grid, and each grid keeps
// its rows while the other is shown.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uVolbaOdstavce.h"
#include "items/land/uZemedelskaTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "storage/helpers/unSeznamy.h"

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

class TJinyPozemek : public TOknoPolozkyOceneni, public TZemedelskaTabulka {
  Q_OBJECT
public:
  using L = TJinyPozemekRozvrzeni;

  explicit TJinyPozemek(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The code of the chosen subsection; -1 when none.
  int OcenitPodle() const;
  // The subsection is valued as building land.
  bool StavebniZpusob() const;

  void ZmenaVyhlasky() override;
  // The grid, paragraph rows, columns and boxes of the chosen subsection.
  void cbOdstavecChange();
  void btCenaStavClick();
  // Set N (1 to 4) of the current building-land row, its total into column N + 2.
  void btUpravyStavClick(int N);
  void btOdstavecClick();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QToolButton *btOdstavec;
  QLabel *laOdstavecStavebni;
  TComboBoxV *cbOdstavecStavebni;
  QToolButton *btOdstavecStavebni;
  QLabel *laOdstavecMinimum;
  TComboBoxV *cbOdstavecMinimum;
  TTabulka *TabStav;
  QPushButton *btCenaStav;
  QPushButton *btUpravyStav[4];
  QGroupBox *GroupBoxx;
  QLabel *KpInfoPanel;
  TKpBox *KpBox;
  TKiBox *KiBox;
  QLabel *laPodil;
  TEditV *edPodil;

  // The building-land paragraphs of the decree in force with their codes.
  TStringList OdstavceStavebni;
  // By building-land row id: how the row's base price was found.
  TPolePoznamky PoleVypocty;
  // The subsection and building-land paragraph kept while the lists lack them.
  TVolbaOdstavce NeplatnyOdstavec;
  TVolbaOdstavce NeplatnyOdstavecStavebni;

protected:
  void FormCreate() override;

private:
  void NastavTabStav();
  void NastavTabZem();
};
