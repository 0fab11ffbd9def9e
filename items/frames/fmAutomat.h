#pragma once
// The dialog "Automatické doplnění": the values that the analytic-wear frame
// puts into all its rows at once (age, further or total life, completion).
// Total life may also be chosen by word, from the decree's range of each
// element.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class TEditV;

class TAutomat final : public QDialog {
  Q_OBJECT
public:
  // The one dialog of the program.
  static TAutomat &Instance();

  QCheckBox *cbStari;
  TEditV *edStari;
  QCheckBox *cbDalsi;
  TEditV *edDalsi;
  QCheckBox *cbCelkova;
  QComboBox *edCelkova;
  QCheckBox *cbStupen;
  TEditV *edStupen;
  QPushButton *btOK;
  QPushButton *btCancel;

  // The number typed into edCelkova when it is none of its words.
  double HodnotaCelkova = 0;
  // Whether the text of edCelkova is one of its words.
  bool CelkovaSlovem() const;

  // Handlers, public for the tests.
  void FormShow();
  void cbStariClick();
  void cbDalsiClick();
  void cbCelkovaClick();
  void cbStupenClick();
  // The exit checks raise with their message and take the focus back.
  void edStupenExit();
  void edCelkovaExit();
  void edDalsiExit();
  void btOKClick();

protected:
  void showEvent(QShowEvent *Event) override;

private:
  TAutomat();
  void Povol(QWidget *Edit, bool Povolit);
};
