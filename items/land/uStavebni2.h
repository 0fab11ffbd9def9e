#pragma once
// The window of building land by the price index (item kind 1047, decrees
// from 441/2013 on): the plots, the paragraph they are valued by, the base
// price of building land of the section, the index tables the paragraph asks
// for (or the item they are taken from) and the way the land is used.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TPopis;
class TFormularIndexy;
class TTabulka;
class TTabulkaPorovnavaci;

class TStavebni2 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TStavebni2(QWidget *parent = nullptr);

  static TItemDescriptor Layout();

  // The code of the chosen paragraph; -1 when none is chosen.
  int OcenitPodle() const;
  // The way of use of this item (0 none).
  int ZpusobVyuziti() const { return FZpusobVyuziti; }

  void ZmenaVyhlasky() override;
  void ZmenaNastaveni() override;
  // The pages and controls of the paragraph and the decree.
  void ViditelnostKomponent();
  void cbOdstavecChanged();
  void cbVymerMFChange();
  void btZCStavebnihoClick();
  void btOdstavceClick();
  // "Názvy pásem": the captions and bands of the index pages shown, pasted
  // into the band description.
  void VlozNazvyPasem();

  // A stored paragraph that the decree's list lacks: no line is chosen, the
  // user is told, and the item keeps it until another is chosen.
  void NastavOdstavec(const QString &Text, int Code);

  QGroupBox *gbPozemek;
  QLineEdit *edNazev;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QToolButton *btOdstavce;
  QLabel *laZC;
  TEditV *edZC;
  QLabel *laZC2;
  QPushButton *btZCStavebniho;
  QGroupBox *gbPozemek2;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *laJFC;
  TEditV *edJFC;
  QLabel *laJFC2;
  TTabulka *TabStav;

  QWidget *tsIndexy;
  TChybejiciData *ChybejiciPasma;
  TFormularIndexy *FormularIndexy;
  TTabulkaPorovnavaci *IndexVlivu;
  TTabulkaPorovnavaci *Komunikace;
  QWidget *tsKomunikace;
  QWidget *tsPopisPasma;
  TPopis *PopisPasma;
  QWidget *tsVymerMF;
  QLabel *laVymerMF;
  TComboBoxV *cbVymerMF;

  // The stored paragraph kept while no line of the list carries its code.
  QString NeplatnyOdstavecText;
  int NeplatnyOdstavecKod = -1;
  int FZpusobVyuziti = 0;

protected:
  void FormCreate() override;

private:
  // The location index for the kind of main building Variant.
  void NastavIndexPolohy(int Variant, bool Pevny);
  void AktualizujChybejiciPasma();
};
