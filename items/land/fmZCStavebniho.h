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

#include <functional>
#include <memory>
#include <vector>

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
  // Chooses band Pasmo (0 the first) of characteristic Znak (from 0) as the
  // user would; a band the characteristic lacks leaves it unchosen.
  void NastavPasmo(int Znak, int Pasmo);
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
  // The data set O1 to O4 (DataZnakuZnama when the dialog was made).
  bool FZnakyZDat = true;
  TPolePorovnavaci FUpravyZCStavebniho;
};

// A map area of a cadastral territory, where the map check looks: its kind
// (0 none; 20 in absolute value a wide one), whether it was checked with the
// value then stored, two options and its corners.
struct TOblastMapy {
  int Druh = 0;
  int Kontrola = 0;
  double Hodnota = 0;
  bool Volba1 = false;
  bool Volba2 = false;
  double Lat1 = 0, Lon1 = 0, Lat2 = 0, Lon2 = 0;
};

// The map page's address for the first two areas: Stranka followed by the
// query of their corners, limits and options.
QString AdresaOvereniNaMape(const QString &Stranka, const std::vector<TOblastMapy> &Oblasti);
// Every area was checked and its stored value moved off its kind.
bool OblastiOvereny(const std::vector<TOblastMapy> &Oblasti);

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
  // The dialog for AObec filled as ZobrazDialog shows it, not shown yet.
  static std::unique_ptr<TDialogZCStavebniho> Priprav(QWidget *Parent, const QString &AObec,
                                                      const QString &ANazevVyjmenovane, double AZCVyjmenovane,
                                                      bool APouzitUpravy, const QString &AUpravy, bool AOvereno);

  // The frame's data, packed as the section keeps it.
  void NactiData(const QString &ANazevVyjmenovane, double AZCVyjmenovane, bool APouzitUpravy, const QString &AUpravy);
  QString UlozData() const;

  // Closes only while every characteristic has its band.
  void btCloseClick();
  // The territory's areas: the map button is shown for an area of a kind.
  void NastavOblasti(const std::vector<TOblastMapy> &Oblasti);
  // The band choices of O1, O2 and O4, which the program sets, in light
  // green; O3 too, or in orange-red while the map asks for a check.
  void ObarviZnaky();
  // Opens the map page of the areas in the browser; an address that is not
  // a web address opens nothing.
  void btOvereniClick();
  // The map page and the areas of a territory code; the map check is hidden
  // while either gives nothing.
  static QString &StrankaMapy();
  static std::function<std::vector<TOblastMapy>(int KodKU)> &OblastiUzemi();
  // Opens the public pages of a municipality; the button is shown once the
  // application installs it.
  static std::function<void(const QString &Obec)> &OtevritPortaly();
  // What the program's location data give of O1 to O4: nothing, the
  // municipality's population alone (O1, and O2 where the population or the
  // status decides it) or the territories' neighbours too (O1 to O4); the
  // application installs it. Not installed, all is taken as given.
  enum class TDataZnaku { Zadna, Obyvatel, Vsechna };
  static std::function<TDataZnaku()> &DataZnakuZnama();
  void btPortalyClick();
  void cbOverenoClick();
  // Escape and the title bar's close button are the close button.
  void reject() override;

  TFormularZCStavebniho *ZCStavebniho;
  QPushButton *btClose;
  QPushButton *btOvereni;
  QPushButton *btPortaly;
  QWidget *paOvereni;
  QLabel *laOvereno;
  QCheckBox *cbOvereno;
  QLabel *imVykricnik;
  QLabel *imOK;

private:
  // A map page and an area of a kind to show on it.
  bool MapaKOvereni() const;

  bool FPouzitUpravy = false;
  // What the data set (DataZnakuZnama when the dialog was made).
  TDataZnaku FZnakyZDat = TDataZnaku::Vsechna;
  std::vector<TOblastMapy> FOblasti;
  QString FObec;
};

// The dialog of the current section's municipality with its values, not shown.
std::unique_ptr<TDialogZCStavebniho> DialogZCStavebnichOddilu(QWidget *Parent);
// The dialog for the municipality of the current section, storing into its
// settings; false when there is no listed price to adjust.
bool ZobrazZCStavebnichOddilu(QWidget *Parent, double &Cena);
