#pragma once
// The item window of an ancillary building valued by the cost method (item
// kind 1005), the base of the garage window. Under the oldest decrees K4 is
// typed by hand within a range and most changes do not store the window.

#include "decree/annex/uUpravy.h"
#include "items/buildings/uMalaStavba.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"

class TInfoPanel;

class TVedlejsi : public TMalaStavba {
  Q_OBJECT
public:
  explicit TVedlejsi(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  TInfoPanel *ipSoucastiCenyPorovnavaci = nullptr;

  void ZmenaVyhlasky() override;
  void cbAnalytikaNedokoncenaClick(QObject *Sender) override;
  QList<double> VychoziPodily() const override;
  // Leaving K4 under a decree before 540/2002: outside 0.9 to 1.1 fails.
  void edVybaveniExit();
  // Shows the standard equipment of the chosen construction and roof.
  void btK4Click();

protected:
  struct TDruh {
    const char *Titulek;
    int Druh;
  };
  TVedlejsi(const TDruh &Druh, QWidget *parent);

  void FormCreate() override;
  void VyplnSeznamy() override;
  bool ZamykaStrechu(int AKonstrukce) const override { return AKonstrukce == 4; }
  int PocetKonstrukci() const override { return 12; }
  QStringList NazvyKonstrukci() const override;
  void PopisStandardu(int AKonstrukce, QString &APopis) const override;
  QString TextZivotnosti(int AKonstrukce) const override;
  int HlavniStavba() const override { return 3; }
  bool UkladatZmeny() const override;
  // The construction group of the standard variants.
  virtual int SkupinaKonstrukce() const;
  virtual int Kp() const { return -1; }
  virtual void StandardniVybaveni(int AVarianta, TPoleUpravy &ARadky) const;
  int Varianta() const { return cbStrecha->currentIndex() + 2 * SkupinaKonstrukce(); }
};

// The one item table of the ancillary building and the garage.
template <class W> TItemDescriptor VedlejsiDescriptor() {
  using L = TVedlejsiRozvrzeni;
  TDescriptorBuilder<W> d;
  const TPoleMaleStavby<W> p = SpolecnaPole<L>(d);
  const TFieldRef ki = d.TextNumber(L::Ki, Clen<W>(&TMalaStavba::edKi));
  const TFieldRef stupen = d.TextNumber(L::Stupen, Clen<W>(&TMalaStavba::edStupen));
  SpolecneNacitani(d, p, ki, {stupen}, {});
  return d.ItemOfClass();
}
