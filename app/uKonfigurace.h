#pragma once
// The program settings dialog "Konfigurace": the defaults of a new
// document's report settings and the program's own settings. One instance
// lives for the whole run and keeps the confirmed values; the rest of the
// program reads them from it. A change reaches the settings file and the
// defaults of new documents only when the dialog is confirmed with OK.

#include "app/uKonfiguraceData.h"
#include "storage/helpers/unGlobals.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TInfoPanel;

class TKonfigurace : public QDialog {
  Q_OBJECT
public:
  explicit TKonfigurace(QWidget *Parent = nullptr,
                        const TNabidkyKonfigurace &Nabidky = TNabidkyKonfigurace::Instalovane());
  ~TKonfigurace() override;

  // The one instance, null until start-up made it.
  static TKonfigurace *Instance();
  // Start-up: makes the one instance as a child of the main window, loads
  // the settings, brings the settings file and the header and footer
  // templates up to date (a failure is shown and the program goes on) and
  // gives the document settings their defaults.
  static TKonfigurace *Vytvor(QWidget *HlavniOkno);
  // The main window's command "Konfigurace": loads the settings from the
  // file, shows the dialog modally and saves on OK. True on OK.
  static bool ZobrazDialog(QWidget *HlavniOkno);
  // A new document takes the confirmed defaults of its report settings;
  // without the instance, those of the settings file.
  static void NastavNovyDokument();

  // Settings file and templates -> confirmed values -> controls.
  void NactiData();
  // Controls -> confirmed values -> settings file and templates; then the
  // warning beep follows "EFEKTY".
  void UlozData();
  // The confirmed defaults into the open document's report settings.
  void VychoziNastaveni() const;
  // Selects AFont in the font list, "Arial" when the list lacks it.
  void NastavFont(const QString &AFont);

  // The confirmed values, as the rest of the program reads them.
  const TKonfiguraceData &Data() const { return FData; }
  TColor GetActiveRowColour() const { return FData.BarvaAktivnihoRadku; }
  // Empty when no installed printer is chosen.
  QString NazevPdfTiskarny() {
    NactiTiskarny();
    return FData.PDF;
  }
  // The printers are asked for when first needed (the dialog shown, the PDF
  // printer asked for): the list of cbPDF, and the confirmed and the edited
  // PDF printer brought into it. Until then a save keeps the PDF printer as
  // it was read.
  void NactiTiskarny();
  const TStylOceneni &VychoziStylOceneni() const { return FData.VychoziStylOceneni; }

  // What the controls show now, confirmed or not.
  TKonfiguraceData Hodnoty() const;
  void ZobrazHodnoty(const TKonfiguraceData &Hodnoty);

  // Cancel: the controls go back to the confirmed values.
  void reject() override;

  QTabWidget *pcKonfigurace;
  TInfoPanel *paInfo;
  QComboBox *cbOddelovac;
  QComboBox *cbFormatMeny;
  QComboBox *cbFormatDatumu;
  QComboBox *cbPopisVypoctu;
  QCheckBox *cbOramovatFoto;
  QCheckBox *cbSamostatnaDolozka;
  QCheckBox *cbPolozkaNaNoveStrance;
  QCheckBox *cbSamostatnaRekapitulace;
  QCheckBox *cbK4;
  QCheckBox *cbVynutitKC;
  QComboBox *cbNazevFontu;
  QCheckBox *cbTabulky;
  QComboBox *cbPresnost;
  QPushButton *btZahlavi;
  QPushButton *btZapati;
  QPushButton *btBarvy;
  QPushButton *btStranka;
  QCheckBox *cbCislovani;
  QCheckBox *cbCeny;
  QPushButton *btBarvaAktivnihoRadku;
  QComboBox *cbPDF;
  QLabel *laBezTiskaren;
  QCheckBox *cbKontrola;
  QCheckBox *cbEfekty;
  QPushButton *btVychozi;
  QPushButton *btOK;
  QPushButton *btStorno;

protected:
  void showEvent(QShowEvent *Event) override;

private:
  void VytvorStrankuTextu(QWidget *Stranka);
  void VytvorStrankuProgramu(QWidget *Stranka);
  // The money formats with the decimal separator chosen; the choice stays.
  void PrejmenujFormatyMeny();
  void ZobrazBarvuAktivnihoRadku();
  void btVychoziClick();
  void btZahlaviClick();
  void btZapatiClick();
  void btBarvaAktivnihoRadkuClick();

  TNabidkyKonfigurace FNabidky;
  bool FTiskarnyVSeznamu = false;
  TKonfiguraceData FData;
  // The values being edited that no control shows: header, footer, colour
  // style, margins and the active-row colour.
  TKonfiguraceData FUpravy;
};
