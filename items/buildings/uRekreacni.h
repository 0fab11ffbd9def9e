#pragma once
// The item window of a recreational cottage valued by the cost method (item
// kind 1004): cellar type, construction, roof and attic, with a plain Ki edit.

#include "items/buildings/uMalaStavba.h"

class TRekreacni : public TMalaStavba {
  Q_OBJECT
public:
  explicit TRekreacni(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  QList<double> VychoziPodily() const override;

protected:
  void FormCreate() override;
  void VyplnSeznamy() override;
  bool ZamykaStrechu(int AKonstrukce) const override { return AKonstrukce == 4; }
  int PocetKonstrukci() const override { return 22; }
  QStringList NazvyKonstrukci() const override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
  int HlavniStavba() const override { return 2; }
};
