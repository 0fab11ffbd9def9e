/*
 * Supplies what is particular to the cottage in the comparison window that TPorovnavaci runs: the
 * texts of the characteristics, the lists of buildings, and the ways in which one choice governs
 * another. The construction selects the type-of-building band, the kind of cottage shows or hides
 * the natural site, and the decree rewords, hides and renumbers characteristics in place. The two
 * change handlers set dependent combos through SetComboIndexSilently and then call cbKVChange
 * once, when the choices are complete.
 */
#include "items/buildings/uRekPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/buildings/uPorovnavaciPole.h"
#include "items/framework/uFormular.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QGridLayout>
#include <QLabel>

namespace {

const char *const kTrh[] = {"I. poptávka je výrazně nižší než nabídka", "II. poptávka je nižší než nabídka",
                            "III. poptávka je s nabídkou v rovnováze", "IV. poptávka je vyšší než nabídka",
                            "V. poptávka je výrazně vyšší než nabídka"};
const char *const kPriroda[] = {"I. les ani vodní tok či plocha v okruhu 2 000 m",
                                "II. les ani vodní tok či plocha v okruhu nad 1 000 m",
                                "III. les nebo vodní tok či plocha v místě", "IV. les i vodní tok či plocha v místě",
                                "V. význačná přírodní lokalita, les a vodní plocha v místě"};
// Only bands I, III and V exist here, so the position in the list is not the band: index 1 is band
// III and index 2 is band V. The lists of cellars and of legal relations are built the same way.
const char *const kProstredi[] = {"I. hlučnost, prašnost, nebezpečné exhalace", "III. hlučnost, prašnost",
                                  "V. příznivé životní prostředí"};
const char *const kDoprava[] = {
    "I. ve vzdálenosti do 300 m není možnost příjezdu dvoustopých vozidel, pouze přívoz apod.",
    "II. nezpevněná komunikace, vzdálenost od veřejné dopravy do 3 000 m",
    "III. nezpevněná komunikace, vzdálenost od veřejné dopravy do 1 500 m",
    "IV. zpevněná komunikace, vzdálenost od veřejné dopravy do 1 500 m",
    "V. zpevněná komunikace, veřejná doprava ve vzdálenosti do 500 m"};
// kTypPodleKonstrukce points into this list by position, so the two have to be changed together.
const char *const kTyp[] = {"I. I", "II. EF", "III. CD", "IV. GH", "V. AB"};
const char *const kVybaveni[] = {
    "I. bez vybavení, WC suché, umyvadlo",
    "II. studená voda, WC suché splachovací, umyvadlo, el. proud světelný i motorový",
    "III. studená voda, WC splachovací, umyvadlo, el. proud světelný i motorový",
    "IV. studená voda, propan-butan, kanalizace i částečná, WC splachovací i suché, umyvadlo, el. proud světelný i "
    "motorový",
    "V. teplá a studená voda, bojler, propan-butan, kanalizace úplná, WC, vana či sprcha, el. proud světelný i "
    "motorový, kuchyňský sporák"};
const char *const kPodsklepeni[] = {"I. nepodsklepená", "III. podsklepená do 1/2 ZP", "V. podsklepená nad 1/2 ZP"};
const char *const kPodkrovi[] = {"I. plochá střecha nebo bez možnosti podkroví", "II. s možností podkroví, nevyužito",
                                 "III. podkroví do 1/3 ZP", "IV. podkroví do 2/3 ZP", "V. podkroví nad 2/3 ZP"};
const char *const kUpravy[] = {"I. venkovní úpravy snižující hodnotu chaty", "II. bez venkovních úprav",
                               "III. venkovní úpravy bez výrazného vlivu na cenu chaty",
                               "IV. venkovní úpravy zvyšující cenu chaty",
                               "V. venkovní úpravy výrazně zvyšující cenu chaty"};
const char *const kPravni[] = {"I. pozemek cizí", "III. spoluvlastnictví nebo částečné vlastnictví pozemku",
                               "V. pozemek vlastní"};
const char *const kSirsi[] = {"I. velmi problematická nemovitost", "II. problematická nemovitost",
                              "III. průměrná nemovitost", "IV. dobrá nemovitost", "V. výborná nemovitost"};

// The order of the rows gives the indexes into laKV and cbKV, and the constants below count on it.
// The number before the first dot of a title is replaced in ZmenaVyhlasky, so a title has to begin
// with a number and a dot.
const TKriterium kKriteria[] = {
    {"1. Trh s rekreačními\na zahr. chatami", kTrh, true},
    {"2. Přírodní lokalita\nv místě", kPriroda, true},
    {"3. Životní prostředí\nv místě", kProstredi},
    {"4. Dopravní dostupnost", kDoprava},
    {"5. Typ stavby", kTyp},
    {"6. Vybavení stavby", kVybaveni, true},
    {"7. Podsklepení", kPodsklepeni},
    {"8. Podkroví", kPodkrovi},
    {"9. Venkovní úpravy\ndle přílohy č. 11", kUpravy, true},
    {"10. Právní vztahy", kPravni},
    {"11. Posouzení širších\nvztahů", kSirsi, true},
};
// Positions count from 0 while the titles count from 1: the characteristic titled "2." is index 1,
// and the one titled "10." is index 9.
constexpr int kPriroda2 = 1;
constexpr int kTypStavby = 4;
constexpr int kUpravy9 = 8;
constexpr int kPravni10 = 9;
constexpr int kVPraveTretiPasmo = 2;
// The type of building that follows each construction: AB, CD, EF, GH, I.
constexpr int kTypPodleKonstrukce[] = {4, 2, 1, 3, 0};
// Positions in the lists that VyplnSeznamy fills: the fifth construction, timber boarded on one
// side, and the second roof, which does not allow an attic.
constexpr int kJednostranne = 4;
constexpr int kBezPodkrovi = 1;
constexpr int kPocetPrvku = 22;

} // namespace

TRekPorovnavaci::TRekPorovnavaci(QWidget *parent)
    : TPorovnavaci({"Rekreační chata - porovnávací způsob", kCottageByComparisonKind, 4, 2}, kKriteria, parent) {
  setObjectName(QStringLiteral("RekPorovnavaci"));
  PageControl1->setTabText(PageControl1->indexOf(tsData), QStringLiteral("Rekrační chata - porovnávací způsob"));
  cbChata = Vytvor<TComboBoxV>("cbChata");
  for (const char *t : {"rekreační", "zahrádkářská"})
    cbChata->addItem(QString::fromUtf8(t));
  // Read once before anything is added, since adding the label raises the row count and the combo
  // must land in the same row.
  const int radek = FMrizka->rowCount();
  FMrizka->addWidget(new QLabel(QStringLiteral("Chata")), radek, 0);
  FMrizka->addWidget(cbChata, radek, 1, 1, 2);
  PridejObjem();
  // Attached after the two entries are in, so that filling the combo does not run the handler.
  cbChata->OnChanged = [this](QObject *) { cbChataChange(); };
}

// The constructions and roofs are appended without clearing, so this has to run once per window; a
// second run would double the entries. Their order matters to kTypPodleKonstrukce, kJednostranne,
// kBezPodkrovi and PopisStandardu.
void TRekPorovnavaci::VyplnSeznamy() {
  SetComboIndexSilently(*cbChata, 0);
  FillCellarTypeItems(*cbUziti);
  for (const char *t :
       {"zděná v tloušťce nad 15 cm", "dřevěná srubová", "dřevěná oboustanně obíjená, zdivo tloušťky do 15 cm",
        "montovaná na bázi dřevní hmoty", "dřevěná jednostranně obíjená"})
    cbKonstrukce->addItem(QString::fromUtf8(t));
  for (const char *t : {"umožňuje zřízení podkroví", "neumožňuje zřízení podkroví"})
    cbStrecha->addItem(QString::fromUtf8(t));
  for (TComboBoxV *c : {cbUziti, cbKonstrukce, cbStrecha})
    SetComboIndexSilently(*c, 0);
}

void TRekPorovnavaci::VychoziPasma() {
  TPorovnavaci::VychoziPasma();
  // Set after the base has chosen its default bands, so that the type agrees with the first
  // construction: entry 0 gives index 4, "V. AB".
  SetComboIndexSilently(*cbKV[kTypStavby], kTypPodleKonstrukce[0]);
}

void TRekPorovnavaci::InitKonstrukce() {
  // Starts as zeros, so shares the lookup did not reach stay 0. The result of Nacti is not needed:
  // the frames are set up either way, and a missing table has been reported by then.
  TObjemy26 podily{};
  FChybejiciPodily.Nacti([&] { GetRecreationBuildingElementShares(0, podily, CurrentSection()); });
  InitRamce(kPocetPrvku, kRecreationBuildingElementNames, podily, 1);
}

void TRekPorovnavaci::PopisStandardu(int AKonstrukce, QString &APopis) const {
  // Each construction takes two consecutive numbers, one for each roof: the fourth construction
  // (3) with the second roof (1) gives 3 * 2 + 1 = 7. The five constructions cover 0 to 9. An
  // empty choice, -1, is read as the first entry.
  RecreationBuildingElementStandardText(
      AKonstrukce, std::max(cbKonstrukce->currentIndex(), 0) * 2 + std::max(cbStrecha->currentIndex(), 0), APopis);
}

QString TRekPorovnavaci::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  RecreationBuildingElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

void TRekPorovnavaci::cbUzitiChange() {
  // One-sided boarding forces the roof without an attic. This comes before the base's handler so
  // that the base already works with the corrected roof.
  if (cbKonstrukce->currentIndex() == kJednostranne)
    SetComboIndexSilently(*cbStrecha, kBezPodkrovi);
  TPorovnavaci::cbUzitiChange();
  // The type of building follows the construction: index 2 gives 1, "II. EF". Without a chosen
  // construction the type keeps its band.
  if (const int k = cbKonstrukce->currentIndex(); k >= 0 && k < int(std::size(kTypPodleKonstrukce)))
    SetComboIndexSilently(*cbKV[kTypStavby], kTypPodleKonstrukce[k]);
  cbKVChange();
}

void TRekPorovnavaci::cbChataChange() {
  const bool rekreacni = cbChata->currentIndex() <= 0;
  laKV[kPriroda2]->setVisible(rekreacni);
  cbKV[kPriroda2]->setVisible(rekreacni);
  // The band returns to III for both kinds of cottage, also when the characteristic has just been
  // hidden, so a band picked by hand does not outlast a change of the kind.
  SetComboIndexSilently(*cbKV[kPriroda2], kVPraveTretiPasmo);
  cbKVChange();
}

void TRekPorovnavaci::ZmenaVyhlasky() {
  TPorovnavaci::ZmenaVyhlasky();
  const bool od640 = !IsDecreeEarlierThan(CurrentSection(), kDecree640of2004);
  // Both wordings are written out because the decree may change in either direction while the
  // window is open; the entry keeps its position, only its text differs.
  PrepisVolbu(kPriroda2, 1,
              od640 ? QStringLiteral("II. les nebo vodní tok či plocha v okruhu nad 1 000 m")
                    : QStringLiteral("II. les ani vodní tok či plocha v okruhu nad 1 000 m"));
  PrepisVolbu(kUpravy9, 3,
              od640 ? QStringLiteral("IV. venkovní úpravy zvyšující cenu chaty (jejich vhodné umístění a složení)")
                    : QStringLiteral("IV. venkovní úpravy zvyšující cenu chaty"));
  PrepisVolbu(kUpravy9, 4,
              od640 ? QStringLiteral("V. venkovní úpravy výrazně zvyšující cenu chaty (vytvořené klidové zóny a "
                                     "zákoutí)")
                    : QStringLiteral("V. venkovní úpravy výrazně zvyšující cenu chaty"));
  // The type of building counts after 640/2004; without it the rest move up.
  const bool typ = IsDecreeLaterThan(CurrentSection(), kDecree640of2004);
  laKV[kTypStavby]->setVisible(typ);
  cbKV[kTypStavby]->setVisible(typ);
  // Replaces whatever stands before the first dot, so it can be repeated after each change of
  // decree. "6. Vybavení stavby" has index 5: with the type shown it gets 5 + 1 = 6, without it 5.
  // Later dots, as in "dle přílohy č. 11", are left alone.
  for (int i = kTypStavby + 1; i < int(laKV.size()); ++i) {
    const QString titulek = laKV[size_t(i)]->text();
    const qsizetype tecka = titulek.indexOf(QLatin1Char('.'));
    PrepisTitulek(i, QString::number(typ ? i + 1 : i) + titulek.mid(tecka));
  }
  // Before 3/2008 the middle choice is reduced to a dash instead of being removed, so "V. pozemek
  // vlastní" stays at index 2 and stored indexes keep their meaning.
  PrepisVolbu(kPravni10, 1,
              IsDecreeEarlierThan(CurrentSection(), kDecree3of2008)
                  ? QStringLiteral("-")
                  : QStringLiteral("III. spoluvlastnictví nebo částečné vlastnictví "
                                   "pozemku"));
}

TItemDescriptor TRekPorovnavaci::MakeDescriptor() {
  TDescriptorBuilder<TRekPorovnavaci> d;
  using L = TRekPorovnavaciRozvrzeni;
  // The handler resets the natural site to band III, so a stored band for it has to be loaded
  // after these two steps.
  std::vector<TLoadItem> poradi{d.TextIndex(L::Chata, &TRekPorovnavaci::cbChata),
                                d.Handler(&TRekPorovnavaci::cbChataChange)};
  return PorovnavaciPopis<TRekPorovnavaci>(d, poradi, L::Uziti, L::KonstrukceChaty, L::StrechaChaty);
}
