#pragma once
// The item window of a family house valued by the cost method (item kind
// 1003): house type, construction, attic, roof, row position and CZ-CC, the
// Ki box with the decree's list, and a flat or non-residential space in the
// house where the decree still prices one.

#include "items/buildings/uMalaStavba.h"

class QRadioButton;
class QTabWidget;
class TPodlahovaPlocha2;

class TRodinny : public TMalaStavba {
  Q_OBJECT
public:
  explicit TRodinny(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  QLabel *laRadovy = nullptr;
  TComboBoxV *cbRadovy = nullptr;
  QLabel *laCZCC = nullptr;
  TComboBoxV *cbCZCC = nullptr;
  QCheckBox *cbRekreace = nullptr;
  QCheckBox *cbByt = nullptr;
  // The Ki box's list.
  TComboBoxV *cbKiList = nullptr;

  QWidget *tsByt = nullptr;
  QRadioButton *rbByt = nullptr;
  QRadioButton *rbNebytovyProstor = nullptr;
  QWidget *paVarovani = nullptr;
  QLabel *laVarovani = nullptr;
  QTabWidget *pcByt = nullptr;
  TPodlahovaPlocha2 *PodlahovaPlochaJednotky = nullptr;
  TPodlahovaPlocha2 *PodlahovaPlochaCelkova = nullptr;

  void ZmenaVyhlasky() override;
  QList<double> VychoziPodily() const override;
  void PovolKombinace() override;
  // 2 for family recreation, else 1 in a municipality over 2000 inhabitants, else 0.
  int ZjistiHlavniStavbuRodinneho() const;
  void cbRekreaceClick();
  void cbCZCCChanged();
  void cbBytClick();
  // The flat page shows while the box shows and is ticked.
  void ViditelnostBytu();

protected:
  void FormCreate() override;
  void VyplnSeznamy() override;
  void PravidlaKonstrukce() override;
  bool ZamykaStrechu(int) const override { return false; }
  int PocetKonstrukci() const override { return 26; }
  QStringList NazvyKonstrukci() const override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
  int HlavniStavba() const override { return ZjistiHlavniStavbuRodinneho(); }

private:
  void VytvorByt();
  int FStrankaByt = -1;
};
