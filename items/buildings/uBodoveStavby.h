#pragma once
// The point-method windows of the oldest decrees, kinds 1050 to 1056 and
// 1058; the base TStavbaBodova does what they share.

#include "items/buildings/uStavbaBodova.h"

class TRodinnyB : public TStavbaBodova {
  Q_OBJECT
public:
  using Rozvrzeni = TRodinnyBRozvrzeni;
  explicit TRodinnyB(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TChata : public TStavbaBodova {
  Q_OBJECT
public:
  using Rozvrzeni = TRodinnyBRozvrzeni;
  explicit TChata(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

// A building area edit with its result label, the base of the windows that
// keep one (apartment house, garage, outbuilding, dwelling part).
class TStavbaBodovaSPlochou : public TStavbaBodova {
  Q_OBJECT
public:
  QLabel *laPlocha = nullptr;
  TEditV *edPlocha = nullptr;
  QLabel *laV = nullptr;

  // The result label of the area.
  void NastavVysledek();

protected:
  TStavbaBodovaSPlochou(const TDruhBodoveStavby &Druh, const QString &Popisek, double Plocha, QWidget *parent);
  void FormCreate() override;

private:
  double FPlocha;
};

class TObytny : public TStavbaBodovaSPlochou {
  Q_OBJECT
public:
  using Rozvrzeni = TObytnyRozvrzeni;
  explicit TObytny(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();

  QLabel *laObestaveny = nullptr;
  TEditV *edObestaveny = nullptr;
  QLabel *laV2 = nullptr;

  void NastavVysledek2();
  // The enclosed space instead of the age for a large house before 316/1990.
  void NastavViditelnost();
  void ZmenaVyhlasky() override;
  // The refusal of an area below 120 m2, empty when it is allowed.
  QString KontrolaPlochy(double Plocha) const;

protected:
  void FormCreate() override;
};

class TChalupa : public TStavbaBodova {
  Q_OBJECT
public:
  using Rozvrzeni = TChalupaRozvrzeni;
  explicit TChalupa(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();

  TComboBoxV *cbTyp = nullptr;
  // The type, capitalised, into the page and window captions.
  void NastavPopisek();

protected:
  void FormCreate() override;
};

class TGarazB : public TStavbaBodovaSPlochou {
  Q_OBJECT
public:
  using Rozvrzeni = TGarazBRozvrzeni;
  explicit TGarazB(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();

  bool CelaStavba() const override;
  void ZmenaVyhlasky() override;
  void TabulkaBodu(TPoleKonstrukce &Tabulka) const override;
  // Before 316/1990 a garage needs a floor for parking: the refusal, or empty.
  QString KontrolaGarazovani() const;
};

class TPlot : public TStavbaBodova {
  Q_OBJECT
public:
  using Rozvrzeni = TPlotRozvrzeni;
  explicit TPlot(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TVedlejsiB : public TStavbaBodovaSPlochou {
  Q_OBJECT
public:
  using Rozvrzeni = TGarazBRozvrzeni;
  explicit TVedlejsiB(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();

  bool CelaStavba() const override;
  void ZmenaVyhlasky() override;
  void TabulkaBodu(TPoleKonstrukce &Tabulka) const override;
};

class TProvozniB : public TStavbaBodovaSPlochou {
  Q_OBJECT
public:
  using Rozvrzeni = TProvozniBRozvrzeni;
  explicit TProvozniB(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
