#pragma once
// The window of water-area land by the decrees from 441/2013 on (item kind
// 1049): valued as a building plot by one of the two paragraphs of land
// under a water work, or from the average price of agricultural land.

#include "items/land/uPozemekDvojiOceneni.h"
#include "persistence/ItemDescriptor.h"

class TVodniPlocha : public TPozemekDvojiOceneni {
  Q_OBJECT
public:
  explicit TVodniPlocha(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  int OcenitPodle() const;

  void ZmenaVyhlasky() override;
  void ViditelnostKomponent() override;
  void btOdstavceClick() override;

protected:
  void FormCreate() override;
};
