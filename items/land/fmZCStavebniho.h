#pragma once
// The base price of building land of a municipality that the decree does
// not list: the price of the listed municipality, district or area adjusted
// by the bands of the municipality's six characteristics. The frame shows
// and computes it, the dialog wraps the frame for one municipality.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QWidget>

#include "decree/uTabulkyPorovnavaci.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TEditV;
class TInfoPanel;
class TTabulkaPorovnavaci;

class TFormularZCStavebniho : public QWidget {
  Q_OBJECT
public:
  explicit TFormularZCStavebniho(QWidget *parent = nullptr);

  // Builds the characteristics of the decree in force; the frame recomputes
  // the adjusted price whenever a band changes.
  void Init();
  // AUpravy: the characteristics as UlozData gave them; empty for none chosen.
  void NactiData(const QString &ANazevVyjmenovane, double AZCVyjmenovane, bool APouzitUpravy,
                 const QByteArray &AUpravy);
  QByteArray UlozData() const;
  double ZjistiZCUpravenou() const;
  // The first characteristic without a band, -1 when each has one (or the
  // price is not adjusted).
  int ZnakBezPasma() const;

  QTabWidget *tcZC;
  QLabel *laVyjmenovana;
  QLineEdit *edVyjmenovana;
  QLabel *laZC;
  TEditV *edZC;
  QLabel *laZC2;
  QTabWidget *tcUpravyZC;
  TTabulkaPorovnavaci *TabulkaUpravy;
  TInfoPanel *ipZnaky;
  QLabel *Label1;
  TEditV *edZCUpravena;
  QLabel *Label2;

private:
  void ZmenaPasma();

  bool FNacitaniDat = false;
  bool FPouzitUpravy = false;
  TPolePorovnavaci FUpravyZCStavebniho;
};

class TDialogZCStavebniho : public QDialog {
  Q_OBJECT
public:
  explicit TDialogZCStavebniho(QWidget *parent = nullptr);

  // Shows the dialog for AObec and returns the adjusted base price; AUpravy
  // (packed) and AOvereno come back updated. With AUlozitDoSouboru the
  // section's settings take the three. Raises for no municipality chosen.
  static double ZobrazDialog(QWidget *Parent, const QString &AObec, const QString &ANazevVyjmenovane,
                             double AZCVyjmenovane, bool APouzitUpravy, QString &AUpravy, bool AUlozitDoSouboru,
                             bool &AOvereno);

  // The frame's data, packed as the section keeps it.
  void NactiData(const QString &ANazevVyjmenovane, double AZCVyjmenovane, bool APouzitUpravy, const QString &AUpravy);
  QString UlozData() const;

  // Closes only while every characteristic has its band.
  void btCloseClick();
  void cbOverenoClick();
  // Escape and the title bar's close button are the close button.
  void reject() override;

  TFormularZCStavebniho *ZCStavebniho;
  QPushButton *btClose;
  QWidget *paOvereni;
  QLabel *laOvereno;
  QCheckBox *cbOvereno;
  QLabel *imVykricnik;
  QLabel *imOK;

private:
  bool FPouzitUpravy = false;
};

// The dialog for the municipality of the current section, storing into its
// settings; false when there is no listed price to adjust.
bool ZobrazZCStavebnichOddilu(QWidget *Parent, double &Cena);
