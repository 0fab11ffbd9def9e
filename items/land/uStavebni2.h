#pragma once
// The window of building land by the price index (item kind 1047, decrees
// from 441/2013 on): the plots, the paragraph they are valued by, the base
// price of building land of the section, the index tables the paragraph asks
// for (or the item they are taken from) and the way the land is used.

#include "items/land/uPozemekSIndexy.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"

class TStavebni2 : public TPozemekSIndexy {
  Q_OBJECT
public:
  explicit TStavebni2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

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
  void btOdstavceClick();

  QWidget *tsVymerMF;
  QLabel *laVymerMF;
  TComboBoxV *cbVymerMF;

  int FZpusobVyuziti = 0;

protected:
  void FormCreate() override;
};
