#pragma once
// The flat by the price index (item kind 1043, decrees from 456/2008 on): the
// residential window priced by the floor area of its rooms instead of the
// volume; the section's municipality is recommended again at every decree.

#include "items/buildings/uObytnaPorovnavaci2.h"

class TPodlahovaPlocha2;

class TBytPorovnavaci2 : public TObytnaPorovnavaci2 {
  Q_OBJECT
public:
  explicit TBytPorovnavaci2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;

  TPodlahovaPlocha2 *PodlahovaPlocha;

protected:
  void FormCreate() override;
};
