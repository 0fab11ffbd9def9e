#pragma once
// The market value frame: the result of a market item rounded by the chosen
// step, or a value the user sets by hand, with a comment on it.

#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class TComboBoxV;
class TEditV;

class TTrzniHodnota : public QWidget {
  Q_OBJECT
public:
  explicit TTrzniHodnota(QWidget *parent = nullptr);

  // Step below 1: the value unchanged, else rounded to a multiple of the step.
  static double Hodnota(double AHodnota, int AOperace);

  // The code of the chosen rounding; -1 ("je stanoven na") when none is chosen.
  int Operace() const;
  // Selects the choice of Code (nothing for an unknown code) and applies it.
  void VyberOperaci(int Code);
  // The combo's value follows the choice; the value is typed only with "je stanoven na".
  void cbOperaceChange();
  // A computed result V: shown rounded, unless the user sets the value.
  void ZobrazVysledek(double V);
  void btKomentarKCeneClick();

  // The choice under 4380 and the value and comment under 4142 and 4313, or,
  // Najemne, under 4162 and 4367 (the economic rent).
  static TFieldDescriptor MakeDescriptor(bool Najemne);

  QLabel *laHodnota;
  TEditV *edHodnota;
  QLabel *laHodnotaKc;
  TComboBoxV *cbOperace;
  QPushButton *btKomentarKCene;
  QString KomentarKHodnote;
};
