/*
 * Values a flat by comparison: the user rates 22 characteristics, each in one of five bands, on
 * top of the shared comparison window TPorovnavaci. The static tables hold the wording; the base
 * receives them in the constructor, and ZmenaVyhlasky rewrites the captions and bands that differ
 * between decrees. The chosen use of the building carries a code that selects the shares of the
 * building elements, while its text selects their standard descriptions. The tables refer to one
 * another by zero-based position, so an entry must not be moved in one of them alone.
 */
#include "items/buildings/uBytPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/buildings/uPorovnavaciPole.h"
#include "items/frames/frPodlahovaPlocha2.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"

#include <QLabel>
#include <QTabWidget>

namespace {

const char *const kKriterium1[] = {"I. poptávka je výrazně nižší než nabídka", "II. poptávka je nižší než nabídka",
                                   "III. poptávka je s nabídkou v rovnováze", "IV. poptávka je vyšší než nabídka",
                                   "V. poptávka je výrazně vyšší než nabídka"};
const char *const kKriterium2[] = {
    "I. samota, mimo souvisle zast. území obce", "II. část obce na okraji souvisle zast. území nevhodného k bydlení",
    "III. části obce vhodné k bydlení v okrajových částech obce",
    "IV. části obce mimo obchodní centra a preferované sídelní útvary", "V. preferované sídelní útvary, centra obcí"};
// Neighbouring literals without a comma join into one text, so the seven literals here make five
// bands. A comma added or lost at a line end would shift the bands after it.
const char *const kKriterium3[] = {
    "I. těžká výroba s negativními vlivy na okolí, sousedství dálnic, železnic, letiště, skládky odpadů, lomu, zem. "
    "výroby atd.",
    "II. střední výroba a sklady bez výrazně škodlivých vlivů na okolí, sousedství silnic s kamionovou a nákladní "
    "dopravou atd.",
    "III. lehká výroba a služby bez negativních vlivů na okolí a bez zvláštních požadavků na dopravu a skladování",
    "IV. objekty admin. občanské vybavenosti a služeb bez zázemí bez parků, s omezeným příjezdem atd.",
    "V. objekty pro bydlení, sport, rekreaci, parky atd."};
const char *const kKriterium4[] = {
    "I. elektropřípojka, voda z místních zdrojů, bez napojení na veřejnou kanalizaci",
    "II. elektropřípojka, veřejný vodovod, bez napojení na veřejnou kanalizaci",
    "III. elektropřípojka, veřejný vodovod, veřejná kanalizace, telefon",
    "IV. elektropřípojka, veřejný vodovod, veřejná kanalizace, plynovod, telefon",
    "V. elektropřípojka, veřejný vodovod, veřejná kanalizace, plynovod, telefon, dálkové topení, kabelová televize"};
// Bands II, III and V, indexes 1, 2 and 4, hold the earlier wording here and are replaced through
// kZmeny according to the decree.
const char *const kKriterium5[] = {"I. v místě žádná, nutno docházet nad vzdálenost 500 m",
                                   "II. železnice nebo autobus (mimo místní dopravu) do 500 m",
                                   "III. železnice a autobus (mimo místní dopravu) do 500 m",
                                   "IV. místní doprava do 500 m, železnice, autobus v dosahu místní dopravy",
                                   "V. železnice, autobus a letiště v dosahu místní dopravy, místní doprava do 500 m"};
const char *const kKriterium6[] = {"I. žádný obchod nebo pouze obchod s potravinami", "II. obchod se smíšeným zbožím",
                                   "III. základní síť obchodů, vybrané služby",
                                   "IV. kompletní síť obchodů a základní služby", "V. kompletní síť obchodů a služeb"};
const char *const kKriterium7[] = {"I. žádné školy", "II. základní škola s omezeným počtem tříd", "III. základní škola",
                                   "IV. základní škola, učňovská škola, střední škola",
                                   "V. základní škola, učňovská škola, střední škola, vysoká škola atd."};
const char *const kKriterium8[] = {"I. žádné vybavení", "II. praktický lékař, zubní lékař",
                                   "III. zdravotní středisko, lékárna", "IV. poliklinika, zdravotní středisko, lékárna",
                                   "V. nemocnice s poliklinikou, zdravotní středisko, lékárna"};
const char *const kKriterium9[] = {"I. žádné zařízení", "II. kulturní zařízení nebo restaurace",
                                   "III. kulturní zařízení, kino, hřiště, restaurace",
                                   "IV. kulturní zařízení, sportovní zařízení, kino, restaurace, kavárna, hotel",
                                   "V. divadlo, muzeum, koncertní sál, sportovní zařízení, výstavní síň, restaurace, "
                                   "vinárna, kavárna, hotel, plavecký bazén atd."};
// Only band I, index 0, depends on the decree through kZmeny; the caption of this characteristic
// is set separately in ZmenaVyhlasky.
const char *const kKriterium10[] = {
    "I. žádné", "II. obecní úřad", "III. obecní úřad, pošta",
    "IV. obecní úřad s rozšířenou působností, pošta, banka, policie",
    "V. kompletní soustava úřadů, vč. finančního a katastrálního, soud, policie, pošta, banka, pojišťovna, apod."};
const char *const kKriterium11[] = {
    "I. pracovní možnosti mimo místo", "II. omezené pracovní možnosti v dosahu veřejné dopravy",
    "III. omezené pracovní možnosti v místě", "IV. kompletní nabídka pracovních možností v dosahu veřejné dopravy",
    "V. kompletní nabídka pracovních možností v místě"};
const char *const kKriterium12[] = {"I. vysoká hlučnost, prašnost a nebezpečné exhalace",
                                    "II. zvýšená hlučnost, prašnost a exhalace",
                                    "III. zvýšená hlučnost a prašnost od dopravy", "IV. běžný hluk a prach od dopravy",
                                    "V. bez poškození ovzduší a bez nadměrné hlučnosti"};
const char *const kKriterium13[] = {
    "I. žádný park ani les v okruhu do 3 000 m", "II. les nebo park ve vzdálenosti nad 1 000 m",
    "III. les nebo park ve vzdálenosti do 1 000 m", "IV. význačné přírodní lokality, les nebo park v místě",
    "V. chráněná krajinná oblast, městská rezervace, význačné přírodní lokality, sousedství lesa nebo parku"};
const char *const kKriterium14[] = {"I. zhoršující podmínky existence stavby do 5-ti roků",
                                    "II. zhoršující podmínky existence stavby nad 5 roků", "III. beze změny",
                                    "IV. zlepšující podmínky existence stavby v době delší než 5 roků",
                                    "V. zlepšující podmínky existence stavby v době kratší než 5 roků"};
const char *const kKriterium15[] = {"I. výrazně snižující cenu bytu (nutné odstranění příslušenství)",
                                    "II. snižující cenu bytu (nevhodné příslušenství - chlévy atd.)",
                                    "III. bez dopadu na cenu bytu", "IV. příslušenství zvyšující cenu bytu",
                                    "V. příslušenství výrazně zvyšující cenu bytu (parkoviště)"};
const char *const kKriterium16[] = {"I. dřevěná, sendvičová na bázi dřevní hmoty", "II. montovaná nad 10 NP",
                                    "III. montovaná do 10 NP", "IV. zděná",
                                    "V. zděná a ostatní materiálové varianty, zateplené"};
// The last three bands are the short wording; from 640/2004 kZmeny adds examples in brackets to
// them.
const char *const kKriterium17[] = {"I. konfliktní skupiny v bezprostředním okolí", "II. konfliktní skupiny v okolí",
                                    "III. vysoká hustota obyvatel", "IV. průměrná hustota obyvatel",
                                    "V. malá hustota obyvatel"};
const char *const kKriterium18[] = {
    "I. vytápění lokální na tuhá paliva, elektřina, studená voda a společné příslušenství",
    "II. lokální vytápění (mimo TP), TUV, elektřina, částečné příslušenství",
    "III. etážové vytápění nebo ÚT, teplá voda, elektřina; koupelna, WC podstandardní provedení",
    "IV. etážové vytápění nebo ÚT, teplá voda, elektřina; koupelna, WC standardní provedení",
    "V. etážové vytápění nebo ÚT, teplá voda, elektřina; koupelna, WC nadstandardní provedení, zabesp. zařízení, krb, "
    "vest. skříně"};
// Bands I, II and IV get an added orientation from 640/2004; III and V have one wording for all
// decrees.
const char *const kKriterium19[] = {
    "I. orientace hlavních místností k SZ, S, SV", "II. orientace hlavních místností k Z-S-V",
    "III. orientace hlavních místností částečně výhodná, částečně nevýhodná",
    "IV. orientace hlavních místností k V-J-Z", "V. orientace hlavních místností k JV-J-JZ"};
const char *const kKriterium20[] = {
    "I. v suterénu", "II. v 1. n. p. nebo podlaží vyšším než 4. n. p. bez výtahu, část. do dvora nebo střešní okna",
    "III. ve 2.-4. n. p., bez výtahu, částečný pohled do dvora, část. střešní okna",
    "IV. ve 2. n. p. a vyšším, výtah, částečný pohled do dvora nebo jen střešní okna",
    "V. ve 2. n. p. a vyšším, výtah, pohled do ulice nebo krajiny, bez střešních oken"};
const char *const kKriterium21[] = {"I. přímý vstup (bez předsíně), například z pavlače",
                                    "II. bez mimořádného příslušenství", "III. vlastní komora nebo sklep mimo byt",
                                    "IV. balkon, vlastní komora nebo sklep mimo byt, lodžie",
                                    "V. terasa, balkon, vlastní komora (sklep) mimo byt, zimní zahrada"};
const char *const kKriterium22[] = {"I. velmi problematický byt", "II. problematický byt", "III. průměrný byt",
                                    "IV. dobrý byt", "V. výborný byt"};

// The number in a caption is one higher than the index used elsewhere: "5. Veřejná doprava" is
// entry 4. Some captions here are the later wording, such as the one for schools, and some the
// earlier, so the table matches no single decree until ZmenaVyhlasky has gone through it. A new
// characteristic in the middle would shift the indexes in kZmeny and kUrady.
const TKriterium kKriteria[] = {
    {"1. Trh s byty", kKriterium1, true},
    {"2. Poloha budovy\nv obci", kKriterium2, true},
    {"3. Převládající zástavba\nv obci", kKriterium3},
    {"4. Inženýrské sítě", kKriterium4},
    {"5. Veřejná doprava", kKriterium5},
    {"6. Obchod a služby v obci,\npřípadně v části obce", kKriterium6},
    {"7. Školství v obci,\npřípadně v části obce", kKriterium7},
    {"8. Zdravotnictví v obci,\npříp. v docházkové vzdál.", kKriterium8},
    {"9. Kultura, sport a ubytování\nv obci, případně části obce", kKriterium9},
    {"10. Úřady", kKriterium10},
    {"11. Pracovní možnosti\nv obci", kKriterium11},
    {"12. Životní prostředí\nv okolí bytu", kKriterium12, true},
    {"13. Přírodní lokalita\nv okolí bytu", kKriterium13, true},
    {"14. Změna v okolní\nzástavbě", kKriterium14},
    {"15. Příslušenství budovy", kKriterium15},
    {"16. Typ stavby", kKriterium16},
    {"17. Obyvatelstvo", kKriterium17},
    {"18. Vybavení bytu", kKriterium18, true},
    {"19. Orientace bytu ke\nsvětovým stranám", kKriterium19},
    {"20. Poloha bytu v domě -\npodlaží", kKriterium20},
    {"21. Mimořádné\npříslušenství bytu", kKriterium21, true},
    {"22. Posouzení širších\nvztahů", kKriterium22, true},
};

// Texts that changed with 452/2003 and 640/2004: characteristic, band (-1
// the caption), the text before and from the decree.
struct TZmena {
  // Zero-based index into kKriteria, one less than the number in the caption.
  int Kriterium;
  // Zero-based band, so 1 is the text that starts with "II."; a negative value means the caption.
  int Volba;
  // The first decree that uses the new wording. The comparison is strict, so a section under
  // exactly this decree already gets Od.
  int Predpis;
  const char *Pred;
  const char *Od;
};
// Each row carries both wordings, so the text can be switched in either direction when the
// section's decree changes. Rows are independent even within one characteristic: under a decree
// from 452/2003 on but before 640/2004, public transport shows the new bands II and III with the
// old band V. A row has a single turning point, so a text with three wordings does not fit here.
const TZmena kZmeny[] = {
    {2, -1, kDecree452of2003, "3. Převládající zástavba\nv obci",
     "3. Převládající zástavba\nv obci, příp. v okolí bytu"},
    {4, -1, kDecree452of2003, "5. Veřejná doprava", "5. Veřejná doprava v obci"},
    {4, 1, kDecree452of2003, "II. železnice nebo autobus (mimo místní dopravu) do 500 m",
     "II. železnice nebo autobus (mimo místní dopravu) do 500 m s méně než dvěma denními spoji"},
    {4, 2, kDecree452of2003, "III. železnice a autobus (mimo místní dopravu) do 500 m",
     "III. železnice a autobus (mimo místní dopravu) do 500 m s více než dvěma denními spoji"},
    {4, 4, kDecree640of2004, "V. železnice, autobus a letiště v dosahu místní dopravy, místní doprava do 500 m",
     "V. železnice, autobus, místní doprava vč. podzemní dráhy do 500 m"},
    {6, -1, kDecree452of2003, "7. Školství", "7. Školství v obci,\npřípadně v části obce"},
    {7, -1, kDecree452of2003, "8. Zdravotnictví", "8. Zdravotnictví v obci,\npříp. v docházkové vzdál."},
    {8, -1, kDecree452of2003, "9. Kultura, sport\na ubytování",
     "9. Kultura, sport a ubytování\nv obci, případně části obce"},
    {9, 0, kDecree452of2003, "I. žádné", "I. žádné v docházkové vzdálenosti"},
    {11, -1, kDecree452of2003, "12. Životní prostředí", "12. Životní prostředí\nv okolí bytu"},
    {12, -1, kDecree452of2003, "13. Přírodní lokalita", "13. Přírodní lokalita\nv okolí bytu"},
    {16, 2, kDecree640of2004, "III. vysoká hustota obyvatel",
     "III. vysoká hustota obyvatel (zahuštění bývalé sídlištní zástavby, centra měst)"},
    {16, 3, kDecree640of2004, "IV. průměrná hustota obyvatel", "IV. průměrná hustota obyvatel (běžná zástavba)"},
    {16, 4, kDecree640of2004, "V. malá hustota obyvatel",
     "V. malá hustota obyvatel (nízká zástavba, byt. domy v zeleni)"},
    {18, 0, kDecree640of2004, "I. orientace hlavních místností k SZ, S, SV",
     "I. orientace hlavních místností k SZ, S, SV nebo jen k S"},
    {18, 1, kDecree640of2004, "II. orientace hlavních místností k Z-S-V",
     "II. orientace hlavních místností k Z-S-V nebo jen k V"},
    {18, 3, kDecree640of2004, "IV. orientace hlavních místností k V-J-Z",
     "IV. orientace hlavních místností k V-J-Z nebo jen k Z"},
};
// Index of "10. Úřady" in kKriteria, whose caption changes twice and is therefore handled in code.
constexpr int kUrady = 9;
// The two codes are attached to the entries of cbUziti and passed on to GetBuildingElementShares,
// so they have to agree with what that lookup knows.
constexpr int kTypove = 1950;
constexpr int kNetypove = 2150;
// The number of element rows passed to InitRamce along with the names and shares; neither array
// may hold fewer entries than this.
constexpr int kPocetPrvku = 26;

} // namespace

// The base constructor runs first and supplies laUziti and pcRozmery, which are used here at once.
// kKriteria has static storage, so it lives as long as any window that refers to it. Only the
// floor area tab is added to the shared window.
TBytPorovnavaci::TBytPorovnavaci(QWidget *parent)
    : TPorovnavaci({"Byt - porovnávací způsob", kFlatByComparisonKind, 1, 1}, kKriteria, parent) {
  setObjectName(QStringLiteral("BytPorovnavaci"));
  laUziti->setText(QStringLiteral("Užití stavby"));
  PodlahovaPlocha = Vytvor<TPodlahovaPlocha2>("PodlahovaPlocha");
  pcRozmery->addTab(PodlahovaPlocha, QStringLiteral("Podlahová plocha"));
}

// The floor area frame is prepared before the base continues, so whatever the base's step triggers
// finds the frame ready, including the ZmenaVyhlasky below, which uses it.
void TBytPorovnavaci::FormCreate() {
  PripravPodlahovouPlochu(*PodlahovaPlocha);
  TPorovnavaci::FormCreate();
}

// Each entry carries its code as item data, read back in InitKonstrukce, so the order of the
// entries may change without changing the codes. The texts matter too: PopisStandardu uses their
// first letter, which is D for both.
void TBytPorovnavaci::VyplnSeznamy() {
  cbUziti->AddObject(QStringLiteral("domy vícebytové (typové)"), kTypove);
  cbUziti->AddObject(QStringLiteral("domy vícebytové (netypové)"), kNetypove);
  // Preselects the first entry without starting the change handlers, so a use with a code is
  // chosen from the beginning.
  SetComboIndexSilently(*cbUziti, 0);
}

// Gets the shares from the code of the chosen use: index 1 gives 2150, and no selection gives 0
// instead of asking the combo for item data at -1. The shares are looked up for the decree of the
// current section, so the result depends on both.
void TBytPorovnavaci::InitKonstrukce() {
  // Starts with zeros, so InitRamce gets defined values even where the lookup fills in nothing.
  TObjemy30 podily{};
  const int uziti = cbUziti->currentIndex();
  const int kod = uziti >= 0 ? cbUziti->itemData(uziti).toInt() : 0;
  // The lambda writes into the local podily by reference, so it has to run inside Nacti and must
  // not be kept for later; the next line already uses the result.
  FChybejiciPodily.Nacti([&] { GetBuildingElementShares(kod, podily, CurrentSection()); });
  InitRamce(kPocetPrvku, kBuildingElementNames, podily, 4);
}

// The standard is looked up by the first letter of the use in upper case: "domy vícebytové
// (typové)" gives D. With no text the letter is a question mark, because at(0) must not be called
// on an empty string. Rewording an entry in VyplnSeznamy so that it starts with another letter
// would change the lookup.
void TBytPorovnavaci::PopisStandardu(int AKonstrukce, QString &APopis) const {
  const QString uziti = cbUziti->currentText();
  BuildingElementStandardText(AKonstrukce, uziti.isEmpty() ? QLatin1Char('?') : uziti.at(0).toUpper(), APopis);
}

// Turns the output parameter of the lookup into a return value; if the lookup writes nothing, the
// result is an empty string.
QString TBytPorovnavaci::TextZivotnosti(int AKonstrukce) const {
  QString rozpeti;
  BuildingElementLifetimeText(AKonstrukce, false, rozpeti);
  return rozpeti;
}

// The base handles the change first, then the wording is laid over its texts. Every row of the
// table is written on each call, whichever side applies, so the result does not depend on the
// decree that was set before and repeated calls do no harm.
void TBytPorovnavaci::ZmenaVyhlasky() {
  TPorovnavaci::ZmenaVyhlasky();
  for (const TZmena &z : kZmeny) {
    // Under a decree older than 452/2003 every row takes Pred. Under 452/2003 itself the rows of
    // that decree take Od, while those of 640/2004 still take Pred; from 640/2004 on all take Od.
    const QString text = QString::fromUtf8(IsDecreeEarlierThan(CurrentSection(), z.Predpis) ? z.Pred : z.Od);
    // A negative band selects the caption; any other value is passed on as the index of the band
    // to rewrite.
    if (z.Volba < 0)
      PrepisTitulek(z.Kriterium, text);
    else
      PrepisVolbu(z.Kriterium, z.Volba, text);
  }
  // The offices have three wordings.
  PrepisTitulek(kUrady, IsDecreeEarlierThan(CurrentSection(), kDecree452of2003) ? QStringLiteral("10. Úřady")
                        : IsDecreeEarlierThan(CurrentSection(), kDecree640of2004)
                            ? QStringLiteral("10. Úřady v obci")
                            : QStringLiteral("10. Úřady v obci\npříp. v části obce"));
  // The floor area frame belongs to this window and not to the base, so it has to be told of the
  // change here.
  PodlahovaPlocha->ZmenaVyhlasky();
}

// The fields common to the comparison windows are described by PorovnavaciPopis; this window
// supplies only its builder and its own layout entries for the use, the construction and the roof.
// The builder is local, and the finished descriptor is returned by value.
TItemDescriptor TBytPorovnavaci::MakeDescriptor() {
  TDescriptorBuilder<TBytPorovnavaci> d;
  using L = TBytPorovnavaciRozvrzeni;
  return PorovnavaciPopis<TBytPorovnavaci>(d, {}, L::UzitiBytu, L::Konstrukce, L::Strecha);
}
