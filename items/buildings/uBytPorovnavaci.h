#pragma once
// The flat by the comparison coefficient (item kind 1032, decrees 540/2002 to
// 3/2008): twenty-two characteristics on a scrolling page, the use of the
// multi-flat house with its code, and the rooms' floor areas instead of a
// volume.

#include "items/buildings/uPorovnavaci.h"

class TPodlahovaPlocha2;

class TBytPorovnavaci : public TPorovnavaci {
  Q_OBJECT
public:
  explicit TBytPorovnavaci(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;

  TPodlahovaPlocha2 *PodlahovaPlocha;

protected:
  void FormCreate() override;
  void VyplnSeznamy() override;
  void InitKonstrukce() override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
};
