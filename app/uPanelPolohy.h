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
class QTimer;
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

// What a territory gives the section on the valuation date, found without
// changing the section: its municipality, flags, average agricultural price
// and building-land base price. Varovani are the warnings of the chain.
struct THodnotyPolohy {
  int Katastr = -1, ZUJ = 0, Obec = -1;
  // The municipality's name as the Kp list knows it ("Praha" for all parts).
  QString Obec2;
  TPriznakyKU Priznaky;
  double PrumZCZem = 0;
  // By the lettered paragraphs (before 441/2013) or by the listed
  // municipalities with the classes of the place.
  bool PodleOdstavcu = false;
  TZCStavebnich Odstavce;
  TVyjmenovanaCena Vyjmenovana;
  QString Upravy;
  double ZCStavebnich = 0;
  QStringList Varovani;
};

class TPanelPolohy : public QWidget {
public:
  explicit TPanelPolohy(QWidget *parent = nullptr);

  // Reads the lexicon, prices and named territories for the valuation date
  // and decree in force and shows the section's stored territory.
  void NactiData();
  // Selects the district, municipality and territory of a territory code and
  // runs the territory chain.
  void VyberKU(int KodKU);
  // Reads another lexicon edition or agricultural-price decree than the one
  // of the valuation date and runs the chain again for the territory shown.
  // An edition or decree the program does not know raises its message and
  // keeps the data.
  void ZmenLexikon(int Edice);
  void ZmenZemedelske(int Predpis);

  // ---- handlers (the controls call them; tests call them directly)
  void cbOkresyChanged();
  void cbObceChanged();
  void cbKodKUChanged();
  void btHledejObecClick();
  void btHledejKatastrClick();
  void btHledejOkresClick();
  void btOblastKpClick();
  void btPortalObceClick();
  // The building-land price dialog of the chosen place.
  void btZCStavebnihoClick();
  void edK5Changed();
  // A Kp area chosen by hand; Puvodni is the area the list had when it got
  // the focus.
  void cbOblastKpChanged();
  int Puvodni = 0;
  // Draws the eye to the building-land price after a change by the user.
  void Zablikej();
  void tmBlikacTimer();
  int PocetBliknuti = 0;
  // The hint of the map for the territory at position Katastr of the
  // country's list, from the valuation date and decree in force.
  QString InformaceOKatastru(int Katastr);

  // The text a search asks for; false when the user cancelled. Tests
  // replace it.
  std::function<bool(const QString &Titulek, const QString &Vyzva, QString &Text)> ZadejText;
  // Whether Ctrl is held when a warning is answered; tests replace it.
  std::function<bool()> DrzenCtrl;
  // Opens the public pages of a municipality; tests replace it.
  std::function<void(const QString &Obec)> OtevriPortaly;
  // Shows the building-land price dialog and returns the price; tests
  // replace it.
  std::function<double(const QString &Obec, const QString &NazevVyjmenovane, double ZCVyjmenovane, bool PouzitUpravy,
                       QString &Upravy, bool &Overeno)>
      ZobrazZCStavebniho;

  // The loaded reference data.
  TLexikon Lexikon;
  QHash<int, double> ZemedPozemky;
  QHash<int, QString> VyjmenovaneKU;
  TVyjmenovaneObce VyjmenovaneObce;
  TRozsahK5 K5;
  QString HledanyText;
  // Set when the municipality search button gains the focus: the next search
  // looks in the district's municipalities first.
  bool HledatVObcich = false;

  QComboBox *cbOkresy, *cbObce, *cbKodKU;
  QToolButton *btHledejOkres, *btHledejObec, *btHledejKatastrCR;
  QLabel *laKodKU;
  QLabel *la36;
  QComboBox *cbOblastKp;
  QToolButton *btOblastKp;
  QToolButton *btPortalObce;
  QLabel *laK5;
  QLineEdit *edK5;
  // Shows the classes of K5 of the decree in force.
  QToolButton *btK5;
  QLabel *laK5Informace;
  QWidget *paZCStavebnich;
  QLineEdit *edZCStavebnich;
  QToolButton *btZCStavebniho;
  QTimer *tmBlikac;
  QWidget *paImage;
  QPlainTextEdit *meInformace;
  QLabel *laChybiData;
  // The small map and its magnifier, which opens the preview.
  QLabel *imKatastr;
  QToolButton *btLupa;
  // The preview window, made when first shown.
  TNahledKU *Nahled();
  void btLupaClick();

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void NastavOkresy();
  void NastavObce(const QString &Okres, int ZUJ);
  // The territories of ZUJ; KodKU stays selected, else the first whose
  // entry holds the name of the municipality entry Obec, else the first.
  void NastavKU(int ZUJ, int KodKU, const QString &Obec = QString());
  // The territory chain for the selected entry of cbKodKU.
  void ZmenaKU();
  // Clears the section's location after asking; false when the user kept it.
  bool ZrusPolohu();
  // Asks before the section's location is thrown away; true to go on.
  bool PotvrdZruseni();
  void VymazHodnoty();
  void NastavOblastKp(const QString &Okres, const QString &Obec2, int KodKU, int Obyvatel);
  void NaplnOblastiKp();
  // Oblast: an entry of cbOblastKp; the section takes the file position the
  // entry holds.
  void PouzijOblastKp(int Oblast);
  THodnotyPolohy SpoctiPolohu(int KodKU, const QString &Polozka, bool PonechatVyjmenovanou) const;
  // Asks for the text to search, offering the last one; false when cancelled.
  bool ZadejHledany(const QString &Titulek, const QString &Vyzva, QString &Text);
  // Selects the entry of Combo found by a search and runs its change as the
  // user's; a miss says Nenalezeno.
  void HledejVSeznamu(QComboBox *Combo, const QString &Titulek, const QString &Vyzva, const QString &Nenalezeno,
                      const std::function<void()> &Zmena);
  // Runs a change handler of the user and flashes the building-land price.
  void Uzivatel(const std::function<void()> &Zmena);
  void ZobrazInformace();
  // The population limits of the bands of the section's place: those the
  // program decides by itself and those of the district's Kp rows.
  QVector<int> HranicePasem() const;
  void ZobrazChybu(const QString &Text);
  // The territory shown again after the reference data changed.
  void AktualizujKU();
  void NakresliMapu();
  TNahledKU *FNahled = nullptr;
  bool FPlneni = false;
  // The code of the territory shown, to go back to when a clearing is declined.
  int FKodKU = 0;
};
