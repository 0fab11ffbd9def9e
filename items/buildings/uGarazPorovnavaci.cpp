/*
 * Supplies the garage's data to the comparison coefficient window: ten characteristics with their
 * options, the combo lists, and the construction elements with their shares, standards and
 * lifetimes. The base class gets the table of characteristics in its constructor and shows it as
 * the combos cbKV. A change of decree rewrites some option texts in place, so positions in the
 * lists hold for every decree while the wording does not.
 */
#include "items/buildings/uGarazPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/buildings/uPorovnavaciPole.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>

namespace {

const char *const kTrh[] = {"I. poptávka je výrazně nižší než nabídka", "II. poptávka je nižší než nabídka",
                            "III. poptávka je s nabídkou v rovnováze", "IV. poptávka je vyšší než nabídka",
                            "V. poptávka je výrazně vyšší než nabídka"};
const char *const kPoloha[] = {
    "I. objekt mimo souvisle zastavěné území obce", "II. objekt na okraji souvisle zastavěného území obce",
    "III. objekt v souvislé zástavbě v obci (mimo centrální část)", "IV. objekt v souvislé zástavbě poblíž centra obce",
    "V. objekt v souvislé zástavbě v centru obce"};
// Only I, III and V are offered, so an option's position is not its numeral: "V. volně stojící"
// stands at index 2. The cellar and legal lists skip numerals in the same way.
const char *const kDruh[] = {"I. řadová vnitřní", "III. řadová koncová", "V. volně stojící"};
const char *const kPodsklepeni[] = {"I. nepodsklepená", "III. podsklepená do 1/2 ZP", "V. podsklepená nad 1/2 ZP"};
const char *const kPodkrovi[] = {"I. plochá střecha nebo bez možnosti podkroví", "II. s možností podkroví, nevyužito",
                                 "III. podkroví do 1/3 ZP", "IV. podkroví do 2/3 ZP",
                                 "V. podkroví nad 2/3 ZP nebo dvě podlaží využitelná k parkování"};
const char *const kProvedeni[] = {"I. kovová (plechová), jednostranně oplástěná",
                                  "II. kovová nebo dřevěná, oboustranně opláštěná, zděná v tl. do 15 cm",
                                  "III. zdivo v tl. min. 15 cm, pilířky, trámkové stropy",
                                  "IV. zdivo v tl. min. 30 cm, monolitický beton, polospalné stropy",
                                  "V. montovaná ŽB, zdivo v tl. min. 30 cm, monolitický beton, nespalné stropy"};
const char *const kVybaveni[] = {"I. bez vybavení", "II. elektrický proud 230 V", "III. elektrický proud 230 V/400 V",
                                 "IV. elektrický proud 230 V/400 V, voda",
                                 "V. elektrický proud 230 V/400 V, voda, kanalizace, vytápění"};
const char *const kPrislusenstvi[] = {"I. příslušenství snižující hodnotu nemovitosti", "II. bez příslušenství",
                                      "III. příslušenství bez výrazného vlivu na cenu",
                                      "IV. příslušenství zvyšující cenu", "V. příslušenství výrazně zvyšující cenu"};
const char *const kPravni[] = {"I. pozemek cizí", "III. spoluvlastnictví nebo částečné vlastnictví pozemku",
                               "V. vlastní pozemek"};
const char *const kSirsi[] = {"I. velmi problematická nemovitost", "II. problematická nemovitost",
                              "III. průměrná nemovitost", "IV. dobrá nemovitost", "V. výborná nemovitost"};

// The position in this table is also the index into cbKV, and kTechnickeVybaveni and kPravniVztahy
// point into it. Moving or inserting a row means changing those two constants.
const TKriterium kKriteria[] = {
    {"1. Trh s nemovitostmi", kTrh, true},
    {"2. Poloha v obci", kPoloha, true},
    {"3. Druh (typ)", kDruh},
    {"4. Podsklepení", kPodsklepeni},
    {"5. Podkroví", kPodkrovi},
    {"6. Konstrukční\nprovedení", kProvedeni},
    {"7. Technické vybavení", kVybaveni, true},
    {"8. Příslušenství (venkovní\núpravy, studna,\nvedlejší stavba apod.)", kPrislusenstvi},
    {"9. Právní vztahy", kPravni},
    {"10. Posouzení širších\nvztahů", kSirsi, true},
};
// Zero-based, so the characteristic numbered 7 has index 6 and the one numbered 9 has index 8.
constexpr int kTechnickeVybaveni = 6;
constexpr int kPravniVztahy = 8;
// Metal and sheet garages allow no attic.
constexpr int kKovova = 2;
// The position of "neumožňuje zřízení podkroví" in the roof list that VyplnSeznamy() fills.
constexpr int kBezPodkrovi = 1;
constexpr int kPocetPrvku = 12;

} // namespace

TGarazPorovnavaci::TGarazPorovnavaci(QWidget *parent)
    : TPorovnavaci({"Garáž - porovnávací způsob", kGarageByComparisonKind, 1, 1}, kKriteria, parent) {
  setObjectName(QStringLiteral("GarazPorovnavaci"));
  PridejObjem();
}

void TGarazPorovnavaci::VyplnSeznamy() {
  FillCellarTypeItems(*cbUziti);
  for (const char *t : {"zděná v tloušťce nad 15 cm", "montovaná", "kovová", "plechová"})
    cbKonstrukce->addItem(QString::fromUtf8(t));
  for (const char *t : {"umožňuje zřízení podkroví", "neumožňuje zřízení podkroví"})
    cbStrecha->addItem(QString::fromUtf8(t));
  // The first lines are set silently, so that filling the lists does not count as a choice by the
  // user.
  for (TComboBoxV *c : {cbUziti, cbKonstrukce, cbStrecha})
    SetComboIndexSilently(*c, 0);
}

void TGarazPorovnavaci::InitKonstrukce() {
  // Starts zeroed, so an element whose share is not filled in goes on with 0.
  TObjemy16 podily{};
  FChybejiciPodily.Nacti([&] { GetGarageElementShares(0, podily, CurrentSection()); });
  InitRamce(kPocetPrvku, kGarageElementNames, podily, 1);
}

void TGarazPorovnavaci::PopisStandardu(int AKonstrukce, QString &APopis) const {
  // The standards come in four variants: 0 and 1 for masonry or prefabricated garages with and
  // without a possible attic, 2 and 3 for metal and sheet ones. A metal garage with roof 1 asks
  // for variant 3. With no roof selected, max() turns -1 into 0, so the variant never goes
  // negative.
  const int strecha = std::max(cbStrecha->currentIndex(), 0);
  GarageElementStandardText(AKonstrukce, cbKonstrukce->currentIndex() >= kKovova ? strecha + 2 : strecha, APopis);
}

QString TGarazPorovnavaci::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  GarageElementLifetimeText(AKonstrukce, rozpeti);
  return rozpeti;
}

void TGarazPorovnavaci::cbUzitiChange() {
  // The roof is corrected before the base handler runs, so that the handler already works with the
  // final combination. Setting it silently keeps this method from being entered again.
  if (cbKonstrukce->currentIndex() >= kKovova)
    SetComboIndexSilently(*cbStrecha, kBezPodkrovi);
  TPorovnavaci::cbUzitiChange();
}

void TGarazPorovnavaci::ZmenaVyhlasky() {
  TPorovnavaci::ZmenaVyhlasky();
  // The voltages of the decrees before 3/2008.
  const bool dive = IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
  TComboBoxV *vybaveni = cbKV[kTechnickeVybaveni];
  // Starts at 1 because option I, without equipment, names no voltage.
  for (int i = 1; i < vybaveni->count(); ++i) {
    QString text = vybaveni->itemText(i);
    // The replacement works in both directions, since the user may switch between older and newer
    // decrees repeatedly. "230 V/400 V" becomes "220 V/380 V" and back, and a text that already
    // has the right voltages passes unchanged.
    if (dive)
      text.replace(QStringLiteral("230"), QStringLiteral("220")).replace(QStringLiteral("400"), QStringLiteral("380"));
    else
      text.replace(QStringLiteral("220"), QStringLiteral("230")).replace(QStringLiteral("380"), QStringLiteral("400"));
    PrepisVolbu(kTechnickeVybaveni, i, text);
  }
  // Before 3/2008 the middle option is shown as a dash instead of being removed, which keeps "V.
  // vlastní pozemek" at index 2 and stored indexes valid.
  PrepisVolbu(kPravniVztahy, 1,
              dive ? QStringLiteral("-") : QStringLiteral("III. spoluvlastnictví nebo částečné vlastnictví pozemku"));
}

TItemDescriptor TGarazPorovnavaci::MakeDescriptor() {
  TDescriptorBuilder<TGarazPorovnavaci> d;
  using L = TGarazPorovnavaciRozvrzeni;
  return PorovnavaciPopis<TGarazPorovnavaci>(d, {}, L::Uziti, L::Konstrukce, L::Strecha);
}
