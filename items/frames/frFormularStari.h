#pragma once
// The age frame of the building windows: age (or year of construction),
// further life and total life, kept consistent when one of them is left. The
// two lives may instead hold an expert estimate of the wear in per cent. A
// changed value can be offered to the analytic-wear table of the host.

#include "persistence/ItemDescriptor.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class TEditV;

// The analytic-wear frame's fill of one column of all its rows; false when
// the user declines.
using TDoplnAnalytiku = std::function<bool(double AHodnota, bool AOdhad, int ASloupec, bool ADotaz)>;

class TFormularStari : public QWidget {
  Q_OBJECT
public:
  explicit TFormularStari(QWidget *parent = nullptr);

  QLabel *laStari;
  TEditV *edStari;
  QLabel *laDalsi;
  TEditV *edDalsi;
  QLabel *laCelkova;
  TEditV *edCelkova;

  // Age AStari, total life ACelkova, further life their difference; the
  // links to the analytic-wear frame and its switch (either may be empty).
  void Init(int AStari, int ACelkova, TDoplnAnalytiku AFormularAnalytika, QCheckBox *ACheckBoxAnalytika);

  // The exit processing of any of the three edits; raises for an estimate
  // above 100 %, and the edit then takes the focus back.
  void edSDCExit(TEditV *Sender);
  // A changed value offered to the analytic-wear frame.
  void edSDCChange(TEditV *Sender);

  // Age (4108), further life (4109) and total life (4243), for the windows' descriptors.
  static const TFieldDescriptor &MakeDescriptor();

private:
  TDoplnAnalytiku FFormularAnalytika;
  QPointer<QCheckBox> FCheckBoxAnalytika;
};
