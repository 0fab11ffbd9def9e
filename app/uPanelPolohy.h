#pragma once
// The location panel of the project properties: district, municipality and
// cadastral territory in three dependent lists or found by search. Choosing
// a territory sets the section's location values: population, Kp area, the
// range of K5, the average agricultural price and the building-land base
// price. Without the location data files the lists hold only "..." and the
// panel names the missing file; the rest of the window stays usable.

#include "decree/uKatastry.h"
#include "decree/uPolohaOceneni.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class TNahledKU;

// The territories of the country, read once on first use; empty, with
// Failure set to the notice of the file, when they cannot be read.
const TKatastryCR &KatastryCR();
QString KatastryCRChyba();
// Forgets the territories so that the next use reads them again.
void ZapomenKatastryCR();

class TPanelPolohy : public QWidget {
public:
  explicit TPanelPolohy(QWidget *parent = nullptr);

  // Reads the lexicon, prices and named territories for the valuation date
  // and decree in force and shows the section's stored territory.
  void NactiData();
  // Selects the district, municipality and territory of a territory code and
  // runs the territory chain.
  void VyberKU(int KodKU);

  // ---- handlers (the controls call them; tests call them directly)
  void cbOkresyChanged();
  void cbObceChanged();
  void cbKodKUChanged();
  void btHledejObecClick();
  void btHledejKatastrClick();
  void edK5Changed();

  // The text a search asks for; false when the user cancelled. Tests
  // replace it.
  std::function<bool(const QString &Titulek, const QString &Vyzva, QString &Text)> ZadejText;

  // The loaded reference data.
  TLexikon Lexikon;
  QHash<int, double> ZemedPozemky;
  QHash<int, QString> VyjmenovaneKU;
  TVyjmenovaneObce VyjmenovaneObce;
  TRozsahK5 K5;
  QString HledanyText;

  QComboBox *cbOkresy, *cbObce, *cbKodKU;
  QToolButton *btHledejObec, *btHledejKatastrCR;
  QLabel *la36;
  QLineEdit *edOblastKp;
  QLabel *laK5;
  QLineEdit *edK5;
  QLabel *laK5Informace;
  QWidget *paZCStavebnich;
  QLineEdit *edZCStavebnich;
  QWidget *paImage;
  QPlainTextEdit *meInformace;
  QLabel *laChybiData;
  // The small map and its magnifier, which opens the preview.
  QLabel *imKatastr;
  QToolButton *btLupa;
  // The preview window, made when first shown.
  TNahledKU *Nahled();
  void btLupaClick();

private:
  void NastavOkresy();
  void NastavObce(const QString &Okres, int ZUJ);
  void NastavKU(int ZUJ, int KodKU);
  // The territory chain for the selected entry of cbKodKU.
  void ZmenaKU();
  // Clears the section's location after asking; false when the user kept it.
  bool ZrusPolohu();
  void VymazHodnoty();
  void NastavOblastKp(const QString &Okres, const QString &Obec2, int KodKU, int Obyvatel);
  void ZobrazInformace();
  void ZobrazChybu(const QString &Text);
  void NakresliMapu();
  TNahledKU *FNahled = nullptr;
  bool FPlneni = false;
  // The code of the territory shown, to go back to when a clearing is declined.
  int FKodKU = 0;
};
