#pragma once
// The market value frame: the item's resulting value, how the computed
// result is rounded (or that the user typed it), and a comment on it.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class TComboBoxV;
class TEditV;
class TFieldDescriptor;

class TTrzniHodnota : public QWidget {
  Q_OBJECT
public:
  explicit TTrzniHodnota(QWidget *parent = nullptr);

  QLabel *laHodnota;
  TEditV *edHodnota;
  QLabel *laHodnotaKc;
  TComboBoxV *cbOperace;
  QPushButton *btKomentarKCene;
  QString KomentarKHodnote;

  // The rounding step of the choice: 100000, 10000, 1000, 0, or -1 for a
  // value the user typed (also with no choice).
  int Operace() const;
  // The value edit is open exactly for a typed value.
  void cbOperaceChange();
  // Shows V rounded by the choice; a typed value stays.
  void ZobrazVysledek(double V);
  // V rounded to whole multiples of AOperace; unchanged for a step below 1.
  static double Hodnota(double AHodnota, int AOperace);

  // 4380, 4142, 4313.
  static const TFieldDescriptor &Layout();
};
