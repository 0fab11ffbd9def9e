#pragma once
// The page margins of the report in centimetres, checked against the
// printable area of the A4 page on OK.

#include <QDialog>
#include <QString>

class QPushButton;
class TEditV;

class TParametryStranky final : public QDialog {
  Q_OBJECT
public:
  explicit TParametryStranky(QWidget *Parent = nullptr);

  void NactiData(double ALevyOkraj, double AHorniOkraj, double APravyOkraj, double ADolniOkraj,
                 const QString &ANazevFontu);
  void UlozData(double &ALevyOkraj, double &AHorniOkraj, double &APravyOkraj, double &ADolniOkraj) const;
  // The checks of OK: raises with the message of the first that fails and
  // puts the focus on its edit; warns, without stopping, of a width too
  // narrow for the font.
  void Zkontroluj();
  void btOKClick();

  TEditV *edLevyOkraj;
  TEditV *edPravyOkraj;
  TEditV *edHorniOkraj;
  TEditV *edDolniOkraj;
  QPushButton *btOK;
  QPushButton *btStorno;

private:
  QString FNazevFontu;
};

// Shows the dialog modally on the margins and takes them back on OK.
bool UpravOkraje(double &ALevyOkraj, double &AHorniOkraj, double &APravyOkraj, double &ADolniOkraj,
                 const QString &ANazevFontu, QWidget *Parent);
