#pragma once
// "Převod bonitních stupňů lesních dřevin": the relative height site class
// of a species group and age class for an absolute height site class. It
// only shows the value; the valuer copies it into the stand's grid.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

class TBS : public QDialog {
  Q_OBJECT
public:
  explicit TBS(QWidget *parent = nullptr);

  // The program's one dialog, shared by every forest window.
  static TBS &Instance();

  // Prepares the dialog for a grid row: the group named ADrevina (any case;
  // "javor" counts as "buk", an unknown name takes the first) and the first
  // age class that holds AVek.
  void NastavHodnoty(const QString &ADrevina, int AVek);
  void ZmenaDreviny();
  void Vypocti();

  QComboBox *cbDrevina;
  QComboBox *cbVek;
  QComboBox *cbAVB;
  QLineEdit *edRVB;
  QPushButton *btZavrit;

private:
  void NaplnVek();
};
