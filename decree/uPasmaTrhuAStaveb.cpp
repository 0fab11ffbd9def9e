/*
 * Builds the rating rows of the market index and of the construction tables for garages, flats,
 * cottages and family houses, with values, names and footnotes chosen by the decree in force for
 * the given section. Each builder adds its rows through a TStavitelPasem in a fixed order. For the
 * construction tables the builder object lives in an inner block, and FillBandWording works on the
 * same Pole only after that block has ended. The positions passed to FillBandWording and the
 * footnote letters both follow from the order in which rows are added, so moving a row means
 * revising them too. The constant rows are checked at compile time by RowIsSound.
 */
#include "decree/uPasmaTrhuAStaveb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "decree/uZneniPasem.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QByteArray>
#include <QStringList>

#include <span>

namespace {

// A band whose value the valuer chooses between the limits of its Meze entry.
constexpr double R = BandValueInRange;
// A band of the building-type row: the valuer picks a type letter.
constexpr double V = BandValueByChoice;

// Characteristics whose band wording the program lacks carry numerals only
// (BandNumeralsOnly); their values and limits are complete. The wording of
// the tables 2 of annexes 18 to 20a of 3/2008 fills them for the periods it
// was in force (FillBandWording).

// ---------------------------------------------------------------- market index

constexpr TZnakData kIndexTrhu[] = {
    {"Situace na dílčím\r\n(segmentu) trhu s nemov.",
     "I. Poptávka výrazně nižší než nabídka\r\nII. Poptávka nižší než nabídka\r\nIII. Nabídka odpovídá poptávce\r\n"
     "IV. Poptávka je vyšší než nabídka\r\nV. Poptávka je výrazně vyšší než nabídka",
     {-0.10, -0.05, 0, 0.05, 0.10},
     {}},
    {"Vlastnictví nemovitostí",
     "I. Stavba na cizím pozemku\r\nII. Stavba na vlastním pozemku (ve spoluvlastnictví)",
     {-0.05, 0},
     {}},
    {"Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem)",
     "I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní",
     {R, 0, R},
     {{-0.05, -0.01}, {0, 0}, {0.01, 0.05}}},
};

// ---------------------------------------------------------------- rows shared by the construction tables

// The last row of the garage, cottage and family-house tables; the factors
// are those of the decree in force (StateFactors).
constexpr char kStavNazev[] = "Stavebně-technický stav";
// Five bands from best to worst, matching the five factors that StateRow copies in the same order.
constexpr char kStavPasma[] = "I. Stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\n"
                              "III. Stavba se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)\r\n"
                              "IV. Stavba ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)\r\n"
                              "V. Stavba ve špatném stavu - (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)";
// Same wording as kStavPasma except for the longer dashes in bands III to V, which is why garages
// have a text of their own.
constexpr char kStavGarazePasma[] =
    "I. Stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\n"
    "III. Stavba se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)\r\n"
    "IV. Stavba ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)\r\n"
    "V. Stavba ve špatném stavu – (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)";
// Speaks of the flat instead of the building, and its band V does not mention the long-lived
// structures.
constexpr char kStavBytuPasma[] = "I. Byt ve výborném stavu\r\nII. Byt v dobrém stavu s pravidelnou údržbou\r\n"
                                  "III. Byt se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)\r\n"
                                  "IV. Byt ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)\r\n"
                                  "V. Byt ve špatném stavu - (nutná  rekonstrukce)";

constexpr double kFaktoryOd441[] = {1.05, 1.00, 0.85, 0.65, 0.40};
constexpr double kFaktoryOd460[] = {1.25, 1.05, 0.85, 0.65, 0.40};
// Differs from the 460/2009 set in band V alone, 0.45 against 0.40.
constexpr double kFaktoryPred460[] = {1.25, 1.05, 0.85, 0.65, 0.45};

// Builds the condition row at run time because its factors depend on the decree. The row keeps the
// two pointers it is given, so the texts must outlive it; the callers pass constants and literals.
TZnakData StateRow(const char *Nazev, const char *Pasma, const TDataOddilu &Section) {
  // The newest decree has to be tested first. A section under 441/2013 also satisfies the test for
  // 460/2009, so the reverse order would give it 1.25 instead of 1.05 for band I.
  const double *f = IsDecreeAtLeast(Section, kDecree441of2013)   ? kFaktoryOd441
                    : IsDecreeAtLeast(Section, kDecree460of2009) ? kFaktoryOd460
                                                                 : kFaktoryPred460;
  TZnakData z{Nazev, Pasma, {}, {}};
  // Five is the length of each factor array and the number of lines in each condition text. Places
  // after the fifth keep the zeros of the initializer.
  for (int i = 0; i < 5; ++i)
    z.Hodnoty[i] = f[i];
  return z;
}

// Shared by garages and flats. Cottages and family houses have rows of the same name but with
// ranges in their outer bands, so they cannot use this one.
constexpr TZnakData kKriteriumJindeNeuvedene{
    "Kriterium jinde neuvedené", BandNumeralsOnly(5), {-0.10, -0.05, 0, 0.05, 0.10}, {}};

// The building-type row is in force, and offers its choices, from 364/2010 on;
// before, it stands numbered 0 and not in force.
bool TypeRowInForce(const TDataOddilu &Section) { return IsDecreeAtLeast(Section, kDecree364of2010); }

// The tables 2 of annexes 18 to 20a of 3/2008 were last worded by 460/2009
// (garages, flats) and 364/2010 (cottages, family houses); 3/2008 ends with
// 450/2012.
bool Zneni3of2008Od(int Predpis, const TDataOddilu &Section) {
  // The period includes its first decree and excludes 441/2013. With 460/2009 as the start, a
  // section under 364/2010 is inside and one under 441/2013 is outside.
  return IsDecreeAtLeast(Section, Predpis) && IsDecreeEarlierThan(Section, kDecree441of2013);
}

// Names that end in a footnote letter: the letter starts at "a" and moves on
// only past a row in force, so that the footnotes of a decree are lettered
// without gaps.
class TPismenoPoznamky {
public:
  // A row not in force gets a letter without using it up. If the type row is not in force it is
  // named "Typ stavby a)" and the next lettered row is "a)" as well; if it is in force, the next
  // one is "b)".
  QByteArray Nazev(const char *Zaklad, bool Platna) {
    // The chain must start from a QByteArray so that the characters are appended as text; adding
    // the plain chars to each other would sum their codes.
    QByteArray n = QByteArray(Zaklad) + ' ' + FPismeno + ')';
    if (Platna)
      ++FPismeno;
    return n;
  }

private:
  // Holds the next free letter. Each table makes its own object, so the lettering starts again at
  // "a" every time.
  char FPismeno = 'a';
};

// Takes the row by value because its name is replaced, and the constant tables must stay as they
// are. The result of AddBandRow is returned so that the caller can attach choices to this row.
int AddLetteredRow(TStavitelPasem &Stavitel, TPismenoPoznamky &Pismeno, TZnakData Znak, bool Platna, int Cislo = -1) {
  // Znak.Nazev will point into this buffer, so it has to stay alive until AddBandRow has returned.
  const QByteArray nazev = Pismeno.Nazev(Znak.Nazev, Platna);
  Znak.Nazev = nazev.constData();
  return Stavitel.AddBandRow(Znak, Platna, Cislo);
}

// Marks each row as in force. A row that depends on the decree must therefore be kept out of these
// arrays and added on its own.
void AddRows(TStavitelPasem &Stavitel, std::span<const TZnakData> Znaky) {
  for (const TZnakData &z : Znaky)
    Stavitel.AddBandRow(z, true);
}

// ---------------------------------------------------------------- garages

constexpr TZnakData kTypGaraze{
    "Typ stavby",
    "I. Svislé konstrukce zděné nebo železobetonové se střechou – krovem umožňující zřízení podkroví\r\n"
    "II. Svislé konstrukce zděné nebo železobetonové s plochou střechou nebo krovem neumožňující zřízení podkroví\r\n"
    "III. Svislé konstrukce kovové – plechové, s plochou střechou nebo krovem neumožňující zřízení podkroví",
    {V, V, V},
    {}};
// The garage rows are split in two so that the floor row, whose validity depends on the decree,
// can be added between them at position 4.
constexpr TZnakData kGarazePredPodlaznosti[] = {
    {"Druh stavby", BandNumeralsOnly(2), {-0.01, 0}, {}},
    {"Konstrukce", BandNumeralsOnly(3), {-0.10, 0, 0.10}, {}},
    {"Technické vybavení", BandNumeralsOnly(5), {-0.05, -0.02, 0, 0.03, 0.10}, {}},
};
// In force before 460/2009 only; its bands have no text.
constexpr TZnakData kPodlaznostGaraze{"Podlažnost", "\r\n", {0, 0.01}, {}};
constexpr TZnakData kGarazePoPodlaznosti[] = {
    {"Příslušenství –\r\nvenkovní úpravy", BandNumeralsOnly(5), {-0.02, -0.01, 0, 0.02, 0.05}, {}},
    kKriteriumJindeNeuvedene,
};

// ---------------------------------------------------------------- flats

constexpr TZnakData kByty[] = {
    {"Typ stavby", BandNumeralsOnly(4), {-0.10, -0.05, 0, 0.10}, {}},
    {"Společné části domu", BandNumeralsOnly(5), {-0.01, 0, 0.02, 0.10, 0.15}, {}},
    {"Příslušenství domu", BandNumeralsOnly(3), {-0.05, 0, 0.10}, {}},
    {"Umístění bytu v domě", BandNumeralsOnly(3), {-0.05, 0, 0.05}, {}},
    {"Orientace obyt. místností\r\nke světovým stranám", BandNumeralsOnly(3), {-0.01, 0, 0.03}, {}},
    {"Zákl. příslušenství bytu a)", BandNumeralsOnly(5), {-0.15, -0.10, 0, 0.05, 0.10}, {}},
    {"Další vybavení bytu\r\na prostory užívané\r\nspolu s bytem",
     BandNumeralsOnly(5),
     {-0.03, -0.01, 0, 0.04, R},
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.05, 0.10}}},
    {"Vytápění bytu", BandNumeralsOnly(5), {-0.10, -0.02, 0, 0.07, 0.10}, {}},
    kKriteriumJindeNeuvedene,
};
// Positions in kByty of the two rows that had other values before 460/2009. They must be changed
// together with the order of that table, or BuildFlatTypeIndexBands would alter the wrong row.
constexpr std::size_t kBytySpolecneCasti = 1;
constexpr std::size_t kBytyDalsiVybaveni = 6;

// Explains the "a)" written directly into the name of the basic accessories row; flats do not use
// TPismenoPoznamky.
constexpr char kBytyPoznamkaA[] = "a) Základním příslušenstvím bytu se pro účely oceňování rozumí koupelna nebo "
                                  "koupelnový, popřípadě sprchový kout a splachovací záchod.";
// Joined to the note from 441/2013 on only, the same condition under which the condition row is
// named with "b)".
constexpr char kBytyPoznamkaB[] =
    "b) Stavebně technický stav se posuzuje u konstrukcí a vybavení, které patří k bytové jednotce. Hodnotí se "
    "obdobně jako v případě koeficientu K4 v ustanovení §\u00a021 odst.\u00a02.\r\n\u00a0";

// ---------------------------------------------------------------- cottages

constexpr TZnakData kTypChaty{"Typ stavby",
                              "I. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - bez podkroví "
                              "nebo do 1/2 zastavěné plochy 1. NP\r\n"
                              "II. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP – s podkrovím "
                              "nad 1/2 zastavěné plochy 1. NP včetně\r\n"
                              "III. Podsklepený - bez podkroví nebo do 1/2 zastavěné plochy 1. NP\r\n"
                              "IV. Podsklepený – s podkrovím nad 1/2 zastavěné plochy 1. NP včetně",
                              {V, V, V, V},
                              {}};
constexpr TZnakData kDruhChaty{"Druh stavby", BandNumeralsOnly(2), {0.02, 0}, {}};
// Gets its letter when added: "b)" while the type row is in force, "a)" before that. The note in
// BuildCottageTypeIndexBands uses the same letters.
constexpr TZnakData kSvisleKonstrukceChaty{"Svislé konstrukce", BandNumeralsOnly(5), {-0.05, -0.03, 0, 0.02, 0.05}, {}};
constexpr TZnakData kChatyZbytek[] = {
    {"Střešní konstrukce", BandNumeralsOnly(3), {-0.01, 0, 0.03}, {}},
    {"Napojení stavby na sítě", BandNumeralsOnly(3), {-0.06, 0, 0.06}, {}},
    {"Vybavení", BandNumeralsOnly(5), {-0.10, -0.06, 0, 0.10, 0.15}, {}},
    {"Vytápění stavby", BandNumeralsOnly(4), {-0.06, 0, 0.05, 0.10}, {}},
    {"Příslušenství stavby\r\n(venkovní úpravy a vedlejší\r\nstavby do celkové ZP 25 m2 včetně)",
     BandNumeralsOnly(5),
     {-0.08, -0.04, 0, 0.04, R},
     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.08, 0.20}}},
    {"Výměra pozemků\r\nužívané se stavbou", BandNumeralsOnly(3), {-0.05, 0, 0.03}, {}},
    {"Kriterium jinde neuvedené",
     BandNumeralsOnly(5),
     {R, -0.05, 0, 0.05, R},
     {{-0.15, -0.06}, {0, 0}, {0, 0}, {0, 0}, {0.06, 0.15}}},
};

// The full list is offered for each of the four type bands, since the letter describes walls and
// roof while the band describes cellar and attic.
constexpr const char *kCottageChoices[] = {
    "A - zděný tl. nad 15 cm se střechou – krovem umožňujícím zřízení podkroví",
    "B - zděný tl. nad 15 cm s plochou střechou, resp. krovem neumožňujícím zřízení podkroví",
    "C - dřevěný srubový se střechou – krovem umožňujícím zřízení podkroví",
    "D - dřevěný srubový s plochou střechou, resp. krovem neumožňujícím zřízení podkroví",
    "E - dřevěný - oboustranně obíjený, zdivo tl. do 15 cm se střechou – krovem umožňujícím zřízení podkroví",
    "F - dřevěný - oboustranně obíjený, zdivo tl. do 15 cm s plochou střechou, resp. krovem neumožňujícím zřízení "
    "podkroví",
    "G - montovaný na bázi dřevní hmoty se střechou – krovem umožňujícím zřízení podkroví",
    "H - montovaný na bázi dřevní hmoty s plochou střechou, resp. krovem neumožňujícím zřízení podkroví",
    "I - dřevěný – jednostranně obíjený s plochou střechou, resp. krovem neumožňujícím zřízení podkroví",
};

// Stored without a letter because it is printed as "b)" from 364/2010 on and as "a)" from 460/2009
// until then.
constexpr char kZacleneniPodleSvisleKonstrukce[] =
    "Začlenění se provede podle převažujícího provedení svislé obvodové konstrukce nadzemních podlaží. Nelze-li ji "
    "určit, pak se začlení do vyššího kvalitativního pásma.";

// The footnote on the building-type row from 364/2010 on: the column of the
// type letter and the annex of the type table (reference id).
QString TypeFootnote(int Sloupec, int Priloha) {
  // Only the column goes through arg; the annex number is appended afterwards. For example,
  // TypeFootnote(5, 5) names column 5. The closing line break lets the caller append the next
  // footnote directly.
  return QStringLiteral("a) Typ stavby se určí začleněním do kvalitativního pásma a výběrem písmene ze sloupce %1 "
                        "odpovídajícího typu dle přílohy č.\u00a0")
             .arg(Sloupec) +
         AnnexNumber(Priloha) + QStringLiteral(".\r\n");
}

// ---------------------------------------------------------------- family houses

constexpr TZnakData kTypRD{"Typ stavby",
                           "I. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - se šikmou nebo "
                           "strmou střechou\r\n"
                           "II. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - s plochou "
                           "střechou\r\n"
                           "III. Podsklepený - se šikmou nebo strmou střechou\r\n"
                           "IV. Podsklepený - s plochou střechou",
                           {V, V, V, V},
                           {}};
constexpr const char *kTypyRDNepodsklepene[] = {"A", "B", "E", "F", "CH", "I", "L", "M"};
// Types with a cellar, for bands III and IV. Together the two lists hold each of the sixteen
// letters of kTypyRD exactly once.
constexpr const char *kTypyRDPodsklepene[] = {"C", "D", "G", "H", "J", "K", "N", "O"};

// Some texts differ in the letter only, such as A and C, because the cellar is stated by the band
// and not by the type.
constexpr struct {
  const char *Pismeno;
  const char *Text;
} kTypyRD[] = {
    {"A", "A - zděný s jedním nadzemním podlažím"},
    {"B", "B - zděný se dvěma nadzemními podlažími"},
    {"C", "C - zděný s jedním nadzemním podlažím"},
    {"D", "D - zděný se dvěma nadzemními podlažími"},
    {"E", "E - železobetonový monolitický s jedním nadzemním podlažím"},
    {"F", "F - železobetonový monolitický se dvěma nadzemními podlažími"},
    {"G", "G - železobetonový monolitický s jedním nadzemním podlažím"},
    {"H", "H - železobetonový monolitický se dvěma nadzemními podlažími"},
    {"CH", "CH - železobetonový montovaný s jedním nadzemním podlažím"},
    {"I", "I - železobetonový montovaný se dvěma nadzemními podlažími"},
    {"J", "J - železobetonový montovaný s jedním nadzemním podlažím"},
    {"K", "K - železobetonový montovaný se dvěma nadzemními podlažími"},
    {"L", "L - dřevěný s jedním nadzemním podlažím"},
    {"M", "M - dřevěný se dvěma nadzemními podlažími"},
    {"N", "N - dřevěný s jedním nadzemním podlažím"},
    {"O", "O - dřevěný se dvěma nadzemními podlažími"},
};

constexpr TZnakData kDruhRD{"Druh stavby", BandNumeralsOnly(3), {-0.02, -0.01, 0}, {}};
// The wording of the wall bands from 364/2010 on is not held; before, it is.
constexpr TZnakData kObvodoveStenyRD{
    "Provedení obvodových\r\nstěn", BandNumeralsOnly(5), {-0.08, -0.01, 0, 0.04, 0.10}, {}};
constexpr char kObvodoveStenyRDPred364[] =
    "I. Typ 1 - Na bázi dřevní hmoty nezateplené nebo zdivo smíšené nebo kamenné\r\n"
    "II. Typ 2 - Železobetonová nezateplená\r\nIII. Typ 3 - Cihelné nebo tvárnicové zdivo\r\n"
    "IV. Typ 4 - Dřevostavby (novostavby) a stavby zateplené\r\n"
    "V. Typ 5 - Ekologické stavby, nízkoenergetické a pasivní domy atd.";
constexpr char kObvodoveStenyRDPred460[] =
    "I. Typ 1 - Na bázi dřevní hmoty nezateplené nebo zdivo smíšené\r\n"
    "II. Typ 2 - Železobetonová nezateplená\r\nIII. Typ 3 - Cihelné nebo tvárnicové zdivo\r\n"
    "IV. Typ 4 - Dřevostavby (novostavby) a stavby zateplené\r\n"
    "V. Typ 5 - Ekologické stavby, nízkoenergetické a pasivní domy atd.";
// Added between two lettered rows but without a letter itself, so the sequence of letters passes
// over it.
constexpr TZnakData kTloustkaStenRD{"Tloušťka obvod. stěn", BandNumeralsOnly(3), {-0.02, 0, 0.03}, {}};
// The floor ratio: three bands without text.
constexpr TZnakData kPodlaznostRD{"Podlažnost", "\r\n\r\n", {0, 0.01, 0.02}, {}};
constexpr TZnakData kNapojeniRD{
    "Napojení na sítě\r\n(přípojky)", BandNumeralsOnly(5), {-0.10, -0.05, 0, 0.04, 0.08}, {}};
// Replaces only the name of kNapojeniRD before 364/2010; bands and values stay the same.
constexpr char kNapojeniRDPred364[] = "Napojení na veřejné\r\nsítě (přípojky)";
// Band V has no fixed value: R sends the reader to its limits, 0.06 to 0.10. The pairs of zeros
// keep those limits at the fifth place.
constexpr TZnakData kVytapeniRD{"Způsob vytápění stavby",
                                BandNumeralsOnly(5),
                                {-0.08, -0.04, 0, 0.05, R},
                                {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.06, 0.10}}};
constexpr TZnakData kPrislusenstviRD{"Základní příslušenství\r\nv RD",
                                     BandNumeralsOnly(5),
                                     {-0.10, -0.05, 0, 0.05, R},
                                     {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0.06, 0.10}}};
// These five rows take positions 8 to 12. In the last one only band III is fixed; the ranges
// around it run from -0.10 to -0.06, -0.05 to -0.01, 0.01 to 0.05 and 0.06 to 0.10.
constexpr TZnakData kRDZbytek[] = {
    {"Ostatní vybavení\r\nv RD", BandNumeralsOnly(2), {0, R}, {{0, 0}, {0.01, 0.25}}},
    {"Venkovní úpravy", BandNumeralsOnly(5), {-0.05, -0.03, 0, 0.04, 0.05}, {}},
    {"Vedlejší stavby\r\ntvořící přísl. k RD", BandNumeralsOnly(3), {R, 0, R}, {{-0.03, -0.01}, {0, 0}, {0.05, 0.10}}},
    {"Pozemky ve funkčním\r\ncelku se stavbou", BandNumeralsOnly(3), {-0.01, 0, 0.01}, {}},
    {"Kriterium jinde neuvedené",
     BandNumeralsOnly(5),
     {R, R, 0, R, R},
     {{-0.10, -0.06}, {-0.05, -0.01}, {0, 0}, {0.01, 0.05}, {0.06, 0.10}}},
};

// ---------------------------------------------------------------- checks of the data

// A band chooses in range exactly when it has limits; nothing stands beyond
// the bands.
constexpr bool RowIsSound(const TZnakData &z) {
  // Counted from the band text, so a value without a matching line of text is noticed.
  const int pasma = ZnakBandCount(z);
  for (int i = 0; i < kPocetPasem; ++i) {
    // Equal limits mean that there is no range, which lets rows leave Meze empty.
    const bool meze = z.Meze[i][0] != z.Meze[i][1];
    // Refuses R without limits, limits beside a fixed value, and limits in the wrong order. A pair
    // of -0.05 and -0.01 with R passes; the same pair beside a fixed 0.05 does not.
    if ((z.Hodnoty[i] == R) != meze || (meze && z.Meze[i][0] > z.Meze[i][1]))
      return false;
    // Inside the bands 0 is an ordinary value, meaning no influence, so only places past the last
    // band are required to be 0.
    if (i >= pasma && (z.Hodnoty[i] != 0 || meze))
      return false;
  }
  return true;
}
// Lets whole arrays be tested in one static_assert; the first unsound row decides the result.
constexpr bool RowsAreSound(std::span<const TZnakData> Znaky) {
  for (const TZnakData &z : Znaky)
    if (!RowIsSound(z))
      return false;
  return true;
}
static_assert(RowsAreSound(kIndexTrhu) && RowsAreSound(kGarazePredPodlaznosti) && RowsAreSound(kGarazePoPodlaznosti) &&
              RowsAreSound(kByty) && RowsAreSound(kChatyZbytek) && RowsAreSound(kRDZbytek));
// Rows that stand outside the arrays are not reached by RowsAreSound and have to be named here one
// by one.
static_assert(RowIsSound(kTypGaraze) && RowIsSound(kPodlaznostGaraze) && RowIsSound(kTypChaty) &&
              RowIsSound(kDruhChaty) && RowIsSound(kSvisleKonstrukceChaty) && RowIsSound(kTypRD) &&
              RowIsSound(kDruhRD) && RowIsSound(kObvodoveStenyRD) && RowIsSound(kTloustkaStenRD) &&
              RowIsSound(kPodlaznostRD) && RowIsSound(kNapojeniRD) && RowIsSound(kVytapeniRD) &&
              RowIsSound(kPrislusenstviRD));
// The type rows must have as many bands as their builders pass choice lists: three for garages,
// four for cottages and for family houses. The floor rows show that empty lines count too: one
// line break makes two bands, two make three.
static_assert(ZnakBandCount(kTypGaraze) == 3 && ZnakBandCount(kTypChaty) == 4 && ZnakBandCount(kTypRD) == 4 &&
              ZnakBandCount(kPodlaznostGaraze) == 2 && ZnakBandCount(kPodlaznostRD) == 3);

// Puts a semicolon before each entry, the first included, so the result has the form ";A - ...;B -
// ...". CottageTypeChoices builds its list in the same form.
QString TypeChoiceList(std::span<const char *const> Pismena) {
  QString s;
  for (const char *p : Pismena)
    s += QLatin1Char(';') + FamilyHouseTypeChoiceText(QString::fromLatin1(p));
  return s;
}

} // namespace

// The texts contain Czech letters and dashes, hence the conversion from UTF-8.
QString CottageTypeChoices() {
  QString s;
  for (const char *c : kCottageChoices)
    s += QLatin1Char(';') + QString::fromUtf8(c);
  return s;
}

// Searches for an exact match, so "CH" is not mistaken for "C". TypeChoiceList uses the same
// lookup for its entries, which keeps the list and a single text identical.
QString FamilyHouseTypeChoiceText(const QString &Letter) {
  for (const auto &t : kTypyRD)
    if (Letter == QLatin1String(t.Pismeno))
      return QString::fromUtf8(t.Text);
  // An unknown or empty letter comes back unchanged, so the caller gets no error signal.
  return Letter;
}

// Takes no section because these three rows and their note are the same under each decree.
void BuildMarketIndexBandsForComparison(TPolePorovnavaci &Pole) {
  TStavitelPasem stavitel(Pole, 0, QString::fromUtf8(kPoznamkaOduvodneni));
  AddRows(stavitel, kIndexTrhu);
}

// Positions come out as type 0, three rows at 1 to 3, floor row 4, two rows at 5 and 6, and
// condition 7. The wording added at the end skips 0, which has its own text, and 4.
void BuildGarageTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  {
    TStavitelPasem stavitel(Pole, 0, QString());
    // Added even when not in force, so that the rows after it keep their positions under each
    // decree. The returned value identifies the row for SetBandChoices.
    const int typ = stavitel.AddBandRow(kTypGaraze, TypeRowInForce(Section), 0);
    // Each garage band offers a single letter: A for band I, B for II and C for III.
    if (TypeRowInForce(Section))
      stavitel.SetBandChoices(typ, MakeBandTexts({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    AddRows(stavitel, kGarazePredPodlaznosti);
    // From 460/2009 on the row is still added but marked as not in force, so the next rows stay at
    // 5, 6 and 7.
    stavitel.AddBandRow(kPodlaznostGaraze, IsDecreeEarlierThan(Section, kDecree460of2009));
    AddRows(stavitel, kGarazePoPodlaznosti);
    stavitel.AddBandRow(StateRow(kStavNazev, kStavGarazePasma, Section), true);
  }
  // The floor row at position 4 is no characteristic of the annex any more.
  if (Zneni3of2008Od(kDecree460of2009, Section))
    FillBandWording(Pole, kZneniStavbaGarazi, {1, 2, 3, 5, 6, 7});
}

// Flats have no type row with letters to choose from, so position 0 is an ordinary row and the
// wording covers all ten positions, 0 to 9.
void BuildFlatTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool od441 = IsDecreeAtLeast(Section, kDecree441of2013);
  const QString a = QString::fromUtf8(kBytyPoznamkaA);
  {
    // Footnote "b)" goes on a new line after "a)" and appears only when the condition row below
    // carries that letter.
    TStavitelPasem stavitel(Pole, 0, od441 ? a + QStringLiteral("\r\n") + QString::fromUtf8(kBytyPoznamkaB) : a);
    const bool pred460 = IsDecreeEarlierThan(Section, kDecree460of2009);
    for (std::size_t i = 0; i < std::size(kByty); ++i) {
      // Works on a copy, since kByty is constant and the older values apply to this call only.
      TZnakData z = kByty[i];
      // Before 460/2009 the fourth band of the common parts is worth 0.05 instead of 0.10.
      if (pred460 && i == kBytySpolecneCasti)
        z.Hodnoty[3] = 0.05;
      // Before 460/2009 the fifth band has the fixed value 0.08 instead of a choice from 0.05 to
      // 0.10.
      if (pred460 && i == kBytyDalsiVybaveni) {
        z.Hodnoty[4] = 0.08;
        // The limits are cleared along with the R, keeping the rule of RowIsSound that only a band
        // with a range has limits.
        z.Meze[4][0] = z.Meze[4][1] = 0;
      }
      stavitel.AddBandRow(z, true);
    }
    // The tenth row, at position 9; its name gains the letter under the same flag that adds
    // footnote "b)" to the note.
    stavitel.AddBandRow(StateRow(od441 ? "Stavebně-technický\r\nstav b)" : kStavNazev, kStavBytuPasma, Section), true);
  }
  if (Zneni3of2008Od(kDecree460of2009, Section))
    FillBandWording(Pole, kZneniStavbaBytu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void BuildCottageTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  QString poznamka;
  // The latest period is tested first, because a section from 364/2010 on would also pass the test
  // for 460/2009. The note must be ready before the builder is created, since it is a constructor
  // argument.
  if (TypeRowInForce(Section))
    poznamka = TypeFootnote(4, 6) + QStringLiteral("b) ") + QString::fromUtf8(kZacleneniPodleSvisleKonstrukce) +
               QStringLiteral("\r\n\r\n");
  else if (IsDecreeAtLeast(Section, kDecree460of2009))
    poznamka = QStringLiteral("a) ") + QString::fromUtf8(kZacleneniPodleSvisleKonstrukce);
  else
    poznamka = QStringLiteral("a) Začleňuje se podle převažující svislé obvodové konstrukce, pokud nelze určit, "
                              "ocení se celá stavba nákladovým způsobem.");
  {
    TStavitelPasem stavitel(Pole, 0, poznamka);
    TPismenoPoznamky pismeno;
    // Must come before the other lettered row: if it is in force it uses up "a)", and the vertical
    // structure then gets "b)", as the note says.
    const int typ = AddLetteredRow(stavitel, pismeno, kTypChaty, TypeRowInForce(Section), 0);
    if (TypeRowInForce(Section)) {
      // The same text is passed four times, as the letters do not depend on the cottage band.
      const QString volby = CottageTypeChoices();
      stavitel.SetBandChoices(typ, MakeBandTexts({volby, volby, volby, volby}));
    }
    stavitel.AddBandRow(kDruhChaty, true);
    AddLetteredRow(stavitel, pismeno, kSvisleKonstrukceChaty, true);
    AddRows(stavitel, kChatyZbytek);
    // Lands at position 10, the last one listed for FillBandWording below. Position 0 is left out
    // there because kTypChaty already has its full text.
    stavitel.AddBandRow(StateRow(kStavNazev, kStavPasma, Section), true);
  }
  if (Zneni3of2008Od(kDecree364of2010, Section))
    FillBandWording(Pole, kZneniStavbaChat, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void BuildFamilyHouseTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool od364 = TypeRowInForce(Section);
  // The footnotes on walls, floor ratio and accessories are held in the
  // wording of 364/2010 to 450/2012 only; elsewhere the note carries the
  // type footnote alone.
  QString poznamka = od364 ? TypeFootnote(5, 5) : QString();
  // The extra footnotes follow the type footnote directly, which already ends with a line break;
  // join puts breaks between them only.
  if (Zneni3of2008Od(kDecree364of2010, Section)) {
    QStringList dalsi;
    for (const char *p : kZneniPoznamkyRodinnychDomu)
      dalsi << QString::fromUtf8(p);
    poznamka += dalsi.join(QStringLiteral("\r\n"));
  }
  {
    TStavitelPasem stavitel(Pole, 0, poznamka);
    // From 364/2010 on the letters are a) type, b) walls, c) floor ratio and d) accessories.
    // Before, the type row uses none up, so the last three become a), b) and c).
    TPismenoPoznamky pismeno;
    const int typ = AddLetteredRow(stavitel, pismeno, kTypRD, od364, 0);
    if (od364) {
      const QString nepodsklepene = TypeChoiceList(kTypyRDNepodsklepene);
      const QString podsklepene = TypeChoiceList(kTypyRDPodsklepene);
      stavitel.SetBandChoices(typ, MakeBandTexts({nepodsklepene, nepodsklepene, podsklepene, podsklepene}));
    }
    stavitel.AddBandRow(kDruhRD, true);
    TZnakData steny = kObvodoveStenyRD;
    // Only sections before 364/2010 get here, so the test for 460/2009 separates the two older
    // wordings. Later sections keep the numerals of kObvodoveStenyRD until FillBandWording
    // supplies text for its period.
    if (!od364)
      steny.Pasma = IsDecreeAtLeast(Section, kDecree460of2009) ? kObvodoveStenyRDPred364 : kObvodoveStenyRDPred460;
    AddLetteredRow(stavitel, pismeno, steny, true);
    stavitel.AddBandRow(kTloustkaStenRD, true);
    // Between the walls and the accessories in letter order; adding it elsewhere would shift the
    // letters against the footnotes.
    AddLetteredRow(stavitel, pismeno, kPodlaznostRD, true);
    TZnakData napojeni = kNapojeniRD;
    if (!od364)
      napojeni.Nazev = kNapojeniRDPred364;
    stavitel.AddBandRow(napojeni, true);
    stavitel.AddBandRow(kVytapeniRD, true);
    AddLetteredRow(stavitel, pismeno, kPrislusenstviRD, true);
    AddRows(stavitel, kRDZbytek);
    // Position 13, after the type row, the seven single rows and the five of kRDZbytek. The list
    // for FillBandWording below ends with it and must be extended if a row is added.
    stavitel.AddBandRow(StateRow(kStavNazev, kStavPasma, Section), true);
  }
  if (Zneni3of2008Od(kDecree364of2010, Section))
    FillBandWording(Pole, kZneniStavbaRodinnychDomu, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
}
