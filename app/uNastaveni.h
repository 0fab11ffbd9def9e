#pragma once
// "Vlastnosti projektu": the window in which the user edits what belongs to
// the open document as a whole (register data, macro texts, the report
// text's configuration, header and footer, the cover photo) and the
// settings of its current report section (methodology, valuation date,
// decree, section switches), and adds, removes, renames and steps through
// the report sections. It edits the document's values only; NactiData and
// UlozData move them between the working file and the controls.
//
// The location of the property (territory, municipality, Kp area, K5, the
// building-land price, lexicon and agricultural-price decree) is chosen on
// the location panel (uPanelPolohy), which sets the section's values.
//
// The code is split by concern: uNastaveni.cpp (creation, pages),
// uNastaveniData.cpp (load, store, section switch, closing),
// uNastaveniOddily.cpp (sections), uNastaveniPredpis.cpp (date, decree,
// methodology, visibility), uNastaveniTexty.cpp (texts, photo, switches).

#include "storage/helpers/unGlobals.h"
#include "ui/controls/frFoto.h"

#include <QDialog>
#include <QString>
#include <QVector>

#include <array>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class TDatumV;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TChybejiciData;
class TComboBoxV;
class TDetailyNastaveni;
class TMyForm;
class TPanelPolohy;

// What the modal text editor is asked for one call.
struct TUpravaTextu {
  QString Titulek;
  // The optional check box under the editor: shown with its caption when
  // the caption is not empty; its state in and out.
  QString TitulekVolby;
  bool Volba = false;
  // The page-number macros are offered (header and footer).
  bool MakraStrana = false;
};

class TNastaveni final : public QDialog {
  Q_OBJECT
public:
  explicit TNastaveni(QWidget *parent = nullptr);
  ~TNastaveni() override;

  // Reads the project header and the settings of section AIDOddilu from the
  // working file into the controls; ANacitatOddily refills the section list.
  void NactiData(int AIDOddilu, bool ANacitatOddily);
  // Takes the controls into the document's values and writes the project
  // table with the settings in the column of section AIDOddilu.
  void UlozData(int AIDOddilu);
  // Prepares the current section, or with ANovyOddil a new one the user
  // names, for the cost value of a market valuation; false, with nothing
  // changed, when the user cancelled the name or declined the change.
  bool OddilVecnaHodnota(bool ANovyOddil);
  // The checks before the window closes; false keeps it open.
  bool FormCloseQuery();

  // ---- handlers (the controls call them; tests call them directly)
  void btPridatCastClick();
  void btOdebratCastClick();
  void sbVzadClick();
  void sbVpredClick();
  void cbNazevOddiluChanged();
  void edNazevOddiluExit();
  void edDatumEnter();
  void edDatumExit() { ProvedZmenuData(false); }
  void cbPredpisDropDown();
  void cbPredpisChanged();
  void cbMetodikaChanged();
  void cbVecnaHodnotaClick();
  void cbNezarazovatClick();
  void cbCeleKCClick();
  void cbCele10KCClick();
  void cbDilciOddilClick();
  void cbOramovatFotoClick();
  void cbOddelovacChange();
  void cbNazevFontuChange();
  void btPopisOddiluClick();
  void btZahlaviClick() { UpravZahlaviZapati(true); }
  void btZapatiClick() { UpravZahlaviZapati(false); }
  // The register-data buttons and the user-macro buttons (by tag 0..19).
  void UpravEvidencniText(QPushButton *Tlacitko);
  void UpravUzivatelskeMakro(QPushButton *Tlacitko);
  void ZmenTitulekMakra(QPushButton *Tlacitko);
  // Takes a picture file as the cover photo; false, nothing changed, for
  // bytes that are no picture.
  bool VlozFotografii(const QByteArray &FileBytes);
  void ViditelnostKomponent();
  void ViditelnostOddilu();
  // Switches to section N: stores the current section, loads N, makes it
  // current and stores it, and refreshes the project tree.
  void PrepniOddil(int N);

  // ---- what the window asks the user beside message boxes; tests replace them
  // Whether the Ctrl key is held (the guarded changes go through only then).
  static std::function<bool()> CtrlDrzen;
  std::function<bool(QString &Nazev, bool &Kopie)> NovyOddil;
  std::function<bool(QString &Nazev)> OddilProVH;
  // Edits the RTF Text in the modal text editor.
  std::function<void(QString &Text, TUpravaTextu &Uprava)> UpravText;
  std::function<bool(QString &Titulek)> ZadejTitulek;
  std::function<void()> ZobrazDetaily;

  // ---- state
  bool NacitaniDat = false;
  int PuvodniDatum = -1;
  QString FZaPritomnosti, FObjednatel, FUcel, FUkol, FVlastnik, FNemovitost, FLV, FZhotovitel;
  std::array<QString, 20> FMakra;
  QString FLegendaOddilu;
  bool FZobrazovatLegendu = false;
  QString FZahlavi, FZapati;
  double FLevyOkrajCM = 0, FPravyOkrajCM = 0, FHorniOkrajCM = 0, FDolniOkrajCM = 0;
  // The colour style; its Tabulky follows cbTabulky.
  TStylOceneni FStylOceneni;
  TObsahFotografie UvodniFotografie;

  // ---- controls
  QTabWidget *pcVlastnostiProjektu;
  // "Evidenční údaje"
  QLabel *laCisloPosudku;
  QLineEdit *edPosudek;
  QLineEdit *edDoklad;
  TDatumV *dtProhlidka;
  TDatumV *dtVytvoreni;
  QPushButton *btUcel, *btUkol, *btZaPritomnosti, *btZhotovitel, *btObjednatel, *btVlastnik, *btNemovitost, *btLV;
  QTabWidget *tcMetodikaOceneni;
  QWidget *paOddily;
  QLabel *laNazevOddilu;
  TComboBoxV *cbNazevOddilu;
  QLineEdit *edNazevOddilu;
  QToolButton *sbVzad, *sbVpred;
  QPushButton *btPridatCast, *btOdebratCast, *btRozdelit;
  QLabel *laMetodika;
  TComboBoxV *cbMetodika;
  QCheckBox *cbVecnaHodnota;
  QLabel *laDatum;
  TDatumV *edDatum;
  QLabel *laPredpis;
  TComboBoxV *cbPredpis;
  QToolButton *btInfo;
  QLabel *laZaokrouhleniOddilu;
  QComboBox *cbZaokrouhleniOddilu;
  QCheckBox *cbNezarazovat, *cbDilciOddil;
  QPushButton *btPopisOddilu;
  // "Poloha nemovitosti"
  QTabWidget *tcPoloha;
  TPanelPolohy *paPoloha;
  QLabel *la36;
  // Names the Kp file of the section when it cannot be read.
  TChybejiciData *ipChybejiciData;
  QComboBox *cbOblastKp;
  QToolButton *btOblastKp;
  QLabel *laK5;
  QLineEdit *edK5;
  QWidget *paZCStavebnich;
  QLineEdit *edZCStavebnich;
  QWidget *paImage;
  QPlainTextEdit *meInformace;
  // "Úvodní fotografie"
  QLabel *imFoto;
  QRadioButton *rb11, *rb12, *rb13, *rb23;
  QButtonGroup *bgVelikost;
  QLineEdit *edPopisFoto;
  QPushButton *btVlozitFoto, *btOdstranitFoto;
  // "Uživatelská makra"
  std::array<QPushButton *, 20> btMakra{};
  // "Konfigurace textu ocenění"
  QComboBox *cbNazevFontu;
  QPushButton *btParametryTextu;
  QCheckBox *cbTabulky;
  QComboBox *cbOddelovac, *cbFormatMeny, *cbFormatDatumu, *cbPopisVypoctu, *cbPresnost;
  QCheckBox *cbOramovatFoto, *cbPolozkaNaNoveStrance, *cbSamostatnaRekapitulace, *cbSamostatnaDolozka, *cbK4,
      *cbVypocetBezKp, *cbVypocetBezOpotr, *cbVypocetBezKpAOpotr, *cbRekapitulaceVlastniku, *cbCeleKC, *cbCele10KC,
      *cbVynutitKC;
  QPushButton *btZahlavi, *btZapati, *brParametryStranky;
  QPushButton *btZavrit;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void closeEvent(QCloseEvent *Event) override;
  void reject() override;

private:
  // uNastaveni.cpp
  QWidget *VytvorEvidencniUdaje();
  QWidget *VytvorMetodiku();
  QWidget *VytvorPolohu();
  QWidget *VytvorFotografii();
  QWidget *VytvorMakra();
  QWidget *VytvorKonfiguraci();
  void Propoj();
  // uNastaveniPredpis.cpp
  void ProvedZmenuData(bool Tise);
  bool ProvedZmenuPredpisu(bool Zmenen);
  void NaplnFonty(const QString &Nazev);
  // uNastaveniOddily.cpp
  void PridejOddil(const QString &Nazev, bool Kopie);
  // uNastaveniTexty.cpp
  void UpravZahlaviZapati(bool Zahlavi);
  void ZobrazFotografii();
  // The cover photo: chosen from a file; read from and written into the
  // document's value (header 291).
  void VlozFotografii();
  void NactiUvodniFotografii();
  void UlozUvodniFotografii();
  void ZobrazPolohu();
  // Guarded change of a check box: the warning with OK and Ignore; the box
  // stays ticked only when Ignore was pressed with Ctrl held.
  void StrazenaZmena(QCheckBox *Box, const QString &Varovani);

  TDetailyNastaveni *FDetaily;
  // The user inserted, removed or changed the cover photo.
  bool FFotografieZmenena = false;
};

// The cost-value section and the properties command as the project tree and
// the main window reach them (installed into the seam ProjectProperties).
// The main window's "Vlastnosti projektu" (meVlastnostiClick): the window for
// the current section, modal, stored into the document however it closes.
void ZobrazVlastnostiProjektu(QWidget *Parent);
// Installs the seam for the program's run (idempotent); null uninstalls it.
void InstalujVlastnostiProjektu(QWidget *Parent);

// The item tables of section SectionId in the open document (text parts not counted).
int PocetPolozekOddilu(int SectionId);
// The item windows and report text windows the main window shows.
QVector<TMyForm *> OtevrenaOknaPolozek();
bool JeOtevrenoOknoPolozky();
// Whether the decree list draws its red marker after the entry.
bool PredpisSeZnackou(const QString &Text);
// Draws that marker in the open list of Combo.
void ZnackujPredpisy(QComboBox &Combo);
