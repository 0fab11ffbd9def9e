#pragma once
// The program settings behind the settings dialog: the keys of "VALMIRA.INI"
// it edits, read together and written together, the default header and
// footer of new reports in "zahlavi.usr" and "zapati.usr", and the report
// settings they give a new document.

#include "storage/helpers/unGlobals.h"

#include <QString>
#include <QStringList>

#include <functional>

struct TKonfiguraceData {
  // The defaults of a new document's report settings.
  int Oddelovac = 0;    // decimal separator: 0 ". (tečka)", 1 ", (čárka)"
  int FormatMeny = 0;   // 0 ",00 Kč", 1 ",- Kč"
  int FormatDatumu = 0; // 0 "1.1.2000", 1 "1. ledna 2000"
  int PopisVypoctu = 0; // 0 to 2: how often the calculation is described
  bool OramovatFoto = false;
  bool SamostatnaDolozka = false;
  bool PolozkaNaNoveStrance = false;
  bool SamostatnaRekapitulace = false;
  bool K4 = false;
  bool VynutitKC = false;
  QString VychoziZahlavi; // RTF, as the document keeps its header
  QString VychoziZapati;
  QString NazevFontu;
  TStylOceneni VychoziStylOceneni;
  double VychoziLevyOkraj = 0; // cm
  double VychoziPravyOkraj = 0;
  double VychoziHorniOkraj = 0;
  double VychoziDolniOkraj = 0;
  int Presnost = 3; // decimals of intermediate results: 3, 4 or 5
  // The program's own settings.
  bool Cislovani = false;
  bool Ceny = false;
  QString Rozliseni; // a display mode; always empty here
  QString PDF;       // the printer PDF output prints to; empty when none is set
  bool Aktualizace = false;
  TColor BarvaAktivnihoRadku = 0;
  bool Efekty = false;

  bool operator==(const TKonfiguraceData &) const = default;
};

// What the lists of the dialog offer: the fonts and the installed printers.
struct TNabidkyKonfigurace {
  QStringList Fonty;
  QStringList Tiskarny;
  // While set, Tiskarny is not known yet and this asks for it: asking the
  // system loads its print support, which a start that neither prints nor
  // opens the settings has no need of.
  std::function<QStringList()> ZjistiTiskarny;
  bool TiskarnyZnamy() const { return !ZjistiTiskarny; }
  // Asks for the printers once, when they are not known yet.
  void ZjistiTiskarnyNyni();
  // "Arial", "Tahoma", "Times New Roman", then "Calibri" when it is installed;
  // the printers of the system, asked for when first needed.
  static TNabidkyKonfigurace Instalovane();
};
QStringList SeznamFontu(bool CalibriInstalovano);

// Loads every key of the dialog (defaults for missing ones and for values
// that do not convert) and the two user templates; without a template, the
// header or footer of the older keys is converted. Values outside their
// lists are brought into them; the PDF printer only when the printers are
// known, else it stays as stored.
TKonfiguraceData NactiKonfiguraci(const TNabidkyKonfigurace &Nabidky);
// Writes the two user templates, then every key in one write of the file.
// Raises EInOutError when a template or the file cannot be written.
void UlozKonfiguraci(const TKonfiguraceData &Data);
// What "Návrat k výchozí konfiguraci" puts into the dialog: the report
// defaults and the active-row colour; the rest of Data stays.
TKonfiguraceData VychoziKonfigurace(const TKonfiguraceData &Data);
// Gives the open document's report settings (document and current-section
// globals) the values of Data.
void VychoziNastaveni(const TKonfiguraceData &Data);

// The default header and footer texts, before they become RTF.
QString DefZahlavi();
QString DefZapati();
// Text (RTF or plain) as RTF in Arial of 8 points, aligned by Zarovnani:
// "L" left, "S" centred, "P" right; any other letter keeps the alignment.
QString HlavickaJakoRtf(const QString &Text, const QString &Zarovnani);
QString CestaSablonyZahlavi();
QString CestaSablonyZapati();

// The settings key of the colour chooser's custom colours.
inline constexpr char kKlicVlastnichBarev[] = "BARVY";
// "ColorA=XXXXXX;...;ColorP=XXXXXX;" as the sixteen lines "ColorA=XXXXXX",
// and back; an empty slot is "FFFFFFFF".
QStringList VlastniBarvyZeZapisu(const QString &Zapis);
QString ZapisVlastnichBarev(const QStringList &Barvy);
