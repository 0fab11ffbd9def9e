#pragma once
// The window of a large reservoir or other water area (item kind 1022): the
// structure on its plot and the parts of the plot are other items it refers
// to (a unit price of the unbuilt part only where an older item holds one);
// from 540/2002 its land is valued by paragraph, as building land in one
// grid or from the average price of agricultural land in the other. Each
// grid keeps its rows while the other is shown.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/land/uVolbaOdstavce.h"
#include "items/land/uZemedelskaTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/helpers/unSeznamy.h"

class QCheckBox;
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

class TRybnik3 : public TOknoPolozkyOceneni, public TZemedelskaTabulka {
  Q_OBJECT
public:
  using L = TRybnik3Rozvrzeni;

  explicit TRybnik3(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The code of the chosen water-area paragraph; -1 when none.
  int OcenitPodle() const;
  // The land is valued as building land, not from the agricultural price.
  bool StavebniZpusob() const;
  // A unit price of the unbuilt part that an older item holds.
  bool StaraCena() const;

  void ZmenaVyhlasky() override;
  // The grid, building-land paragraphs, columns and boxes of the paragraph.
  void cbOdstavecChange();
  void btCenaStavClick();
  // Set N (1 to 3) of the current building-land row, its total into column N + 2.
  void btUpravyStavClick(int N);

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laReference;
  TComboBoxV *cbReference;
  QLabel *Label5;
  TComboBoxV *cbReference2;
  QLabel *Label3;
  TEditV *edPlocha;
  QLabel *Label4;
  TComboBoxV *cbReference3;
  QLabel *Label27;
  TEditV *edNadrz;
  QLabel *Label29;
  QCheckBox *cbMocal;
  QWidget *paStavPoz;
  // The rows of the two paragraphs, above the grids.
  QWidget *paOdstavce;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QLabel *laOdstavecStavebni;
  TComboBoxV *cbOdstavecStavebni;
  QToolButton *btOdstavce;
  TTabulka *TabStav;
  QPushButton *btCenaStav;
  QPushButton *btUpravyStav[3];
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;
  TKpBox *KpBox;
  TKiBox *KiBox;
  QLabel *KpInfoPanel;

  // The building-land paragraphs of the decree in force with their codes.
  TStringList OdstavceStavebni;
  // By building-land row id: how the row's base price was found.
  TPolePoznamky PoleVypocty;
  // The paragraphs kept while the lists lack them.
  TVolbaOdstavce NeplatnyOdstavec;
  TVolbaOdstavce NeplatnyOdstavecStavebni;

protected:
  void FormCreate() override;
  void FormActivate() override;

private:
  // The caption by the decree in force, the first page's too.
  void NastavTitulek();
  void NastavTabStav();
  // The three reference lists refilled for the item's own position.
  void ObnovOdkazy(int Position, bool Varovat);
};
