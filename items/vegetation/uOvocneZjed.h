#pragma once
// The window of the simplified valuation of the vegetation on a plot (item
// kind 1037): the kind of vegetation, the plot item it stands on, the rows
// of covered areas with their total (at most 1 500 m2) and, from 441/2013,
// the ownership share.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uOvocneZjedRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TTabulka;

class TOvocneZjed : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TOvocneZjed(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The first kind's caption by decree; the share from 441/2013 on.
  void ZmenaVyhlasky() override;
  // The chosen plot's table id into the combo's value; with Sender, a plot
  // valued by a paragraph the simplified valuation cannot use is warned about.
  void cbFunkcniCelekChange(QObject *Sender);
  // Delete and Backspace leave the plot unchosen.
  void ZrusFunkcniCelek();
  // A total covered area above 1 500 m2 is shown as invalid; it is kept.
  void KontrolaCelkem();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laTyp;
  TComboBoxV *cbTyp;
  QLabel *laFunkcniCelek;
  TComboBoxV *cbFunkcniCelek;
  QLabel *laPodil;
  TEditV *edPodil;
  TTabulka *Porosty;

  using L = TOvocneZjedRozvrzeni;

protected:
  void FormCreate() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
};
