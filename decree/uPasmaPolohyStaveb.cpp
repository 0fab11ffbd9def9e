/*
 * Holds the band values and wording of the building location tables as constant rows and assembles
 * them into one of five tables. Each builder picks, row by row, the old or the new wording for the
 * decree of the section, hands the chosen rows to BuildBandTable with a table number and a note,
 * and then, for a limited span of decrees, lets FillBandWording put text into the finished table.
 * The rows are constants shared between tables and variants, so editing one can change several
 * tables. The builders keep no state of their own and can be called in any order.
 */
#include "decree/uPasmaPolohyStaveb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uZneniPasem.h"
#include "storage/helpers/unAktualniOddil.h"

// A band line that holds its numeral alone ("II.") stands for a band whose
// wording the program does not have for the decree in force (the extracted
// wording of annex 18a, FillBandWording, fills it from 460/2009 to
// 450/2012); its value is the decree's. Lines
// that two variants share are macros so that the variants share the data.

namespace {

// Marks a band whose value is not fixed: the limits stand in the range list at the same index.
// Zero could not serve as the mark, because 0 is the ordinary value of a neutral band. In
// kVlivyNeuvedene the first band is R and its pair is -0.10 to -0.01, while the second is a plain
// 0.
constexpr double R = BandValueInRange;

// ---------------------------------------------------------------- rows shared by the tables

constexpr char kNazevZmeny[] = "Změny v okolí s vlivem\r\nna cenu nemovitosti";
// One text serves three rows with different limits: 0.20 either way for garages, 0.15 for cottages
// and 0.10 for municipalities. Adding or moving a band here means changing the values and ranges
// of all three, since bands, values and ranges match by position.
constexpr char kPasmaZmeny[] = "I.* Výrazně negativní změny trvalého charakteru\r\n"
                               "II.* Negativní změny\r\n"
                               "III. Bez vlivu\r\n"
                               "IV.* Pozitivní změny\r\n"
                               "V.* Výrazně pozitivní změny trvalého charakteru";

// Closes all five tables. Garages and cottages have it only in the new variant; the three
// municipality tables have it in both.
constexpr TZnakData kVlivyNeuvedene{"Vlivy neuvedené",
                                    "I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu",
                                    {R, 0, R},
                                    {{-0.10, -0.01}, {0, 0}, {0.01, 0.10}}};

// ---------------------------------------------------------------- garages

constexpr TZnakData kGaraze[] = {
    {"Poloha v obci",
     "I. Mimo souvisle zastavěné území obce\r\n"
     "II. Na okraji souvisle zastav. území obce\r\n"
     "III. V souvisle zastavěné části obce\r\n"
     "IV. V souvisle zastavěné části obce poblíž centra obce\r\n"
     "V. Centrum obce",
     {-0.10, -0.05, 0, 0.10, 0.20},
     {}},
    {"Dopravní dostupnost", "I.\r\nII.", {-0.03, 0}, {}},
    {"Obyvatelstvo v okolí", "I.* Konfliktní skupiny obyvatel\r\nII. Bezproblémové okolí", {R, 0}, {{-0.20, -0.01}}},
    {kNazevZmeny, kPasmaZmeny, {R, R, 0, R, R}, {{-0.20, -0.11}, {-0.10, -0.01}, {0, 0}, {0.01, 0.10}, {0.11, 0.20}}},
};

// ---------------------------------------------------------------- cottages

#define CHATY_PROSTREDI_I_III                                                                                          \
  "I. Nevhodná k rekreaci - v okolí zdroje vysoké hlučnosti, prašnosti\r\n"                                       \
  "II. Méně vhodná k rekreaci - v okolí zdroj hlučnosti nebo prašnosti\r\n"                                      \
  "III. Vhodná k rekreaci\r\n"
// Kept apart from the first three bands because band IV, which comes between them, differs in the
// two variants. The closing line break is needed: the literal of band VI is joined straight on to
// it.
#define CHATY_PROSTREDI_V                                                                                                   \
  "V. Nemovitost v městech uvedených v příloze č. 39 a městech nad 50 000 obyvatel nebo ve vzdálenosti do 20 km od " \
  "nich, kromě okresů Praha - západ a Praha - východ\r\n"
// A complete band list, so it ends without a line break, unlike the pieces above that are
// continued by another literal.
#define CHATY_OBCHOD_PASMA "I. Žádné\r\nII. Obchod nebo služby\r\nIII.* Obchody a služby (lékař)"

// The numbers equal those of the old row below, but the wording moves places between bands. A
// mountain resort is named in band VI here and adds 0.25; in the old row it is named in band IV
// and adds 0.15.
constexpr TZnakData kChatyProstredi{"Životní prostředí\r\na atraktivita oblasti",
                                    CHATY_PROSTREDI_I_III "IV. Oblíbené rekreační oblasti\r\n" CHATY_PROSTREDI_V
                                                          "VI. Vyhledávané rekreační oblasti (např. horská střediska "
                                                          "a lázeňská místa typ A dle tab. 2 přílohy č. 14), okres "
                                                          "Praha-západ a Praha-východ",
                                    {-0.10, -0.05, 0, 0.15, 0.20, 0.25},
                                    {}};
// The old wording names only the two Prague districts in band VI; here they are not combined with
// resorts and spas.
constexpr TZnakData kChatyProstrediStare{"Životní prostředí\r\na atraktivita oblasti",
                                         CHATY_PROSTREDI_I_III
                                         "IV. Vyhledávané rekreační oblasti, horská střediska\r\n" CHATY_PROSTREDI_V
                                         "VI. Nemovitost v okrese Praze - západ a Praha - východ",
                                         {-0.10, -0.05, 0, 0.15, 0.20, 0.25},
                                         {}};
// Bare numerals in all five bands. They stay as they are unless the cottage builder fills the
// wording in, which it does not do from 441/2013 on.
constexpr TZnakData kChatyPrirodni{
    "Přírodní lokalita", "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", {-0.10, -0.05, 0, 0.05, 0.15}, {}};
// Differs from the row above only in the wording of band I. It is used only in the old variant,
// for which no wording is filled in later, so the text here is the final one.
constexpr TZnakData kChatyPrirodniStara{
    "Přírodní lokalita",
    "I. Les ani vodní plocha je ve vzdálenosti nad 2000 m\r\nII.\r\nIII.\r\nIV.\r\nV.",
    {-0.10, -0.05, 0, 0.05, 0.15},
    {}};
// Rows 3 to 6, the same in every variant.
constexpr TZnakData kChatyZastavbaAZdoprava[] = {
    {"Poloha v zástavbě", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.02}, {}},
    {"Dopravní dostupnost", "I.\r\nII.\r\nIII.", {-0.03, -0.01, 0}, {}},
    {"Hromadná doprava", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.02}, {}},
    {"Parkovací možnosti", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.02}, {}},
};
// Only band III has a range, 0.01 to 0.10. The two zero pairs before it are placeholders that keep
// the range at index 2, in step with its R.
constexpr TZnakData kChatyObchod{
    "Obchod a služby\r\nv okolí", CHATY_OBCHOD_PASMA, {-0.05, 0, R}, {{0, 0}, {0, 0}, {0.01, 0.10}}};
// Same bands and values as the row above; only the name of the characteristic differs.
constexpr TZnakData kChatyObchodStary{
    "Obchod a služby\r\n(okolí nemovitosti)", CHATY_OBCHOD_PASMA, {-0.05, 0, R}, {{0, 0}, {0, 0}, {0.01, 0.10}}};
// Rows 8 to 10, the same in every variant.
constexpr TZnakData kChatySportAOkoli[] = {
    {"Sportoviště", "I. Žádné\r\nII.* V místě - přístupné veřejnosti", {0, R}, {{0, 0}, {0, 0.10}}},
    {"Obyvatelstvo\r\nv okolí", "I.* Konfliktní skupiny\r\nII. Bezproblémové okolí", {R, 0}, {{-0.20, -0.01}}},
    {kNazevZmeny, kPasmaZmeny, {R, R, 0, R, R}, {{-0.15, -0.11}, {-0.10, -0.01}, {0, 0}, {0.01, 0.10}, {0.11, 0.15}}},
};

// ---------------------------------------------------------------- flats and family houses

constexpr char kNazevVyznamuObce[] = "Význam obce z hlediska\r\nzeměpisného, kulturního\r\nnebo hospodářského";
// Shared by the rows of small and middle municipalities, which differ in the middle band and in
// the weight of the characteristic.
constexpr char kNazevNezamestnanosti[] = "Nezaměstnanost v obci\r\na okolí";
// A macro and not a constant array, because the compiler joins only adjacent string literals. The
// line break at its end separates it from the band II that each row supplies.
#define NEZAMESTNANOST_I "I. Vyšší než je průměr v kraji\r\n"
// The last band of the list, hence no line break at the end.
#define NEZAMESTNANOST_III "III. Nižší než je průměr v kraji"

constexpr TZnakData kZmenyObce{
    kNazevZmeny, kPasmaZmeny, {R, R, 0, R, R}, {{-0.10, -0.06}, {-0.05, -0.01}, {0, 0}, {0.01, 0.05}, {0.06, 0.10}}};
constexpr TZnakData kObyvatelstvoRD{
    "Obyvatelstvo",
    "I.* Konfliktní skupiny v okolních bytech nebo sousedních rodinných domech (RD) nebo "
    "v okolí\r\nII. Bezproblémové okolí",
    {R, 0},
    {{-0.40, -0.01}}};

// Up to 2 000 inhabitants.
constexpr char kPoznamkaMaleObce[] =
    "* Zařazení do kvalitativního pásma znaku musí být odůvodněno včetně použité výše jeho hodnoty.\r\n\r\n"
    "** Nachází-li se nemovitost v části obce, jejíž souvislé zastavěné území je odděleno od ostatních souvislých "
    "zastavěných území obce, a je-li nejkratší dopravní vzdálenost od jeho hranice k hranici souvislých území "
    "ostatních částí obce větší než 1500\u00a0m, pak se začlenění do kvalitativního pásma znaku provede podle "
    "charakteristik této části obce.\r\n\r\n\r\n";

// Takes the first place of the new table for small municipalities, where the old one has the
// offices row. Bands II and III are ranges although their numerals carry no asterisk, so the
// asterisk in the text cannot be used to find ranged bands.
constexpr TZnakData kMaleVyznam{kNazevVyznamuObce,
                                "I. Bez většího významu\r\n"
                                "II. Vyhledávané (např. lázeňská místa typ B, předměstí měst)\r\n"
                                "III. Vyhlášené (např. lázeňská místa typ A, vyhledávaná horská střediska, předměstí "
                                "velkých měst)",
                                {0, R, R},
                                {{0, 0}, {0.01, 0.05}, {0.06, 0.10}}};
// Replaced by the importance of the municipality in the new variant. The two share one slot, so
// the rows after them keep their positions.
constexpr TZnakData kMaleUradyStare{
    "Úřady v obci", "I. Žádný úřad\r\nII. Obecní úřad\r\nIII. Obecní úřad, pošta", {-0.02, 0, 0.02}, {}};
constexpr TZnakData kMalePoloha{"Poloha nemovitosti\r\nv obci", "I.\r\nII.\r\nIII.", {-0.01, 0, 0.01}, {}};
// Same values as the new row; bands II and III carry their wording here because nothing fills it
// in for the old variant.
constexpr TZnakData kMalePolohaStara{
    "Poloha nemovitosti",
    "I.\r\nII. Na okraji zastavěného území obce\r\nIII. Uvnitř souvisle zastavěného území obce",
    {-0.01, 0, 0.01},
    {}};
constexpr TZnakData kMaleZastavba{
    "Okolní zástavba a životní\r\nprostředí v okolí\r\nnemovitosti", "I.\r\nII.\r\nIII.", {-0.05, 0, 0.05}, {}};
constexpr TZnakData kMaleZastavbaStara{
    "Okolní zástavba a životní\r\nprostředí", "I.\r\nII.\r\nIII.", {-0.05, 0, 0.05}, {}};
// The ** in the name points to the second paragraph of kPoznamkaMaleObce: a part of the
// municipality lying more than 1500 m by road from the others is rated by its own characteristics.
constexpr TZnakData kMaleObchod{"Obchod, služby,\r\nkultura v obci **", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.03}, {}};
constexpr TZnakData kMaleSkolstvi{"Školství a sport\r\nv obci **", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.03}, {}};
// Has no ** in the name, as the old variant is built with kPoznamkaOduvodneni instead of the small
// municipality note.
constexpr TZnakData kMaleSkolstviStare{"Školství a sport", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.03}, {}};
constexpr TZnakData kMaleZdravotnictvi{"Zdravotní zařízení\r\nv obci **", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.03}, {}};
constexpr TZnakData kMaleZdravotnictviStare{"Zdravotní zařízení", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.03}, {}};
constexpr TZnakData kMaleDoprava{"Veřejná doprava", "I.\r\nII.\r\nIII.", {-0.04, 0, 0.04}, {}};
// Measures unemployment against the region, where the old row below rates job opportunities. The
// values are the same, 0.06 either way, so the change of variant alters the criterion and not its
// weight.
constexpr TZnakData kMaleNezamestnanost{
    kNazevNezamestnanosti, NEZAMESTNANOST_I "II. Průměrná nezaměstnanost\r\n" NEZAMESTNANOST_III, {-0.06, 0, 0.06}, {}};
constexpr TZnakData kMalePrilezitostiStare{"Pracovní příležitosti",
                                           "I. Bez pracovních možností v obci nebo okolí\r\n"
                                           "II. Omezené pracovní možnosti v obci nebo okolí\r\n"
                                           "III. Dostatečná nabídka prac. možností v obci nebo okolí",
                                           {-0.06, 0, 0.06},
                                           {}};

// 2 001 to 50 000 inhabitants.
constexpr TZnakData kStredniVyznam{kNazevVyznamuObce,
                                   "I. Bez většího významu\r\n"
                                   "II. Vyhledávané (např. lázeňská místa typ B, předměstí měst, aj.)\r\n"
                                   "III. Vyhlášené (např. lázeňská místa typ A, vyhled. horská střediska, předměstí "
                                   "velkých měst, aj.)",
                                   {0, R, R},
                                   {{0, 0}, {0.01, 0.03}, {0.03, 0.06}}};
// Has three bands where the old row has two. The second band is worth 0.02 here and 0.04 in the
// old row, so a band number chosen under one variant does not mean the same under the other.
constexpr TZnakData kStredniUrady{"Úřady v obci", "I.\r\nII.\r\nIII.", {0, 0.02, 0.04}, {}};
// The lowest band already adds 0.02; this row has no neutral band.
constexpr TZnakData kStredniUradyStare{
    "Úřady v obci",
    "I. Obecní úřad, popř. městský úřad se stavebním úřadem nebo banka nebo policie nebo pošta\r\nII.",
    {0.02, 0.04},
    {}};
constexpr TZnakData kStredniPoloha{
    "Poloha nemovitosti\r\nv obci", "I.\r\nII.\r\nIII.\r\nIV.", {-0.03, -0.01, 0, 0.02}, {}};
// The values equal those of the new row. The neutral band is the third, not the middle of the
// list, so a place on the edge of the built-up area, band II, costs 0.01.
constexpr TZnakData kStredniPolohaStara{"Poloha nemovitosti\r\nv obci",
                                        "I.\r\n"
                                        "II. Na okraji  zastavěného území  obce  nebo v nesrostlém území obce\r\n"
                                        "III. V souvisle zastavěném území obce\r\n"
                                        "IV. V centru obce",
                                        {-0.03, -0.01, 0, 0.02},
                                        {}};
constexpr TZnakData kStredniZastavba{"Okolní zástavba a životní\r\nprostředí v okolí\r\nnemovitosti",
                                     "I.\r\nII.\r\nIII.\r\nIV.\r\nV.",
                                     {-0.07, -0.03, 0, 0.03, 0.05},
                                     {}};
constexpr TZnakData kStredniZastavbaStara{
    "Okolní zástavba a životní\r\nprostředí", "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", {-0.07, -0.03, 0, 0.03, 0.05}, {}};
// Rows 5 to 8, the same in every variant.
constexpr TZnakData kStredniVybavenost[] = {
    {"Obchod, služby,\r\nkultura v okolí nemovitosti", "I.\r\nII.\r\nIII.", {-0.03, 0, 0.05}, {}},
    {"Školství a sport\r\nv okolí nemovitosti", "I.\r\nII.\r\nIII.", {-0.04, 0, 0.04}, {}},
    {"Zdravotnické zařízení\r\nv okolí nemovitosti", "I.\r\nII.\r\nIII.", {-0.05, 0, 0.05}, {}},
    {"Veřejná doprava", "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", {-0.05, -0.03, 0, 0.03, 0.05}, {}},
};
// Same range as kObyvatelstvoRD, but the wording names neighbouring flats and surroundings without
// neighbouring family houses. Only the new middle municipality table uses it.
constexpr TZnakData kStredniObyvatelstvo{
    "Obyvatelstvo",
    "I.* Konfliktní skupiny v okolních bytech nebo v okolí nemovitosti\r\nII. Bezproblémové okolí",
    {R, 0},
    {{-0.40, -0.01}}};
// Weighs 0.04 either way, against 0.06 in the row for small municipalities.
constexpr TZnakData kStredniNezamestnanost{kNazevNezamestnanosti,
                                           NEZAMESTNANOST_I "II. Odpovídá průměru v kraji\r\n" NEZAMESTNANOST_III,
                                           {-0.04, 0, 0.04},
                                           {}};
constexpr TZnakData kStredniPrilezitostiStare{
    "Pracovní příležitosti\r\nv obci",
    "I. Omezené pracovní možnosti v obci a okolí\r\n"
    "II. Dostatečná nabídka prac. možností v obci a okolí (místní a spotřební průmysl, administrativa)\r\n"
    "III. Optimální nabídka pracovních možností v obci a okolí",
    {-0.04, 0, 0.04},
    {}};

// Over 50 000 inhabitants.
constexpr char kPoznamkaVelkaMesta[] =
    "a) Posuzuje se ve vztahu k uvedené základní ceně.\r\n"
    "b) Pro obce v okresu Praha-východ a Praha-západ se hodnotí dopravní dostupnost Prahy.\r\n\r\n"
    "* Zařazení do kvalitativního pásma znaku musí být odůvodněno včetně použité výše jeho hodnoty.";

// The best band is 0, so this characteristic can lower the index of a large town but never raise
// it.
constexpr TZnakData kVelkePoloha{"Poloha nemovitosti\r\nv obci", "I.\r\nII.\r\nIII.", {-0.06, -0.03, 0}, {}};
constexpr TZnakData kVelkePolohaStara{"Poloha nemovitosti\r\nv obci",
                                      "I.\r\nII. Nesrostlá území obce\r\nIII. V souvisle zastavěném území",
                                      {-0.06, -0.03, 0},
                                      {}};
// The a) in the name points to the first line of kPoznamkaVelkaMesta. Both ranges include 0, so a
// starred band can be chosen without changing the sum.
constexpr TZnakData kVelkeVyznam{"Význam lokality v obci,\r\noblasti, okresu a)",
                                 "I.* Nepreferované\r\nII. Bez vlivu\r\nIII.* Preferované",
                                 {R, 0, R},
                                 {{-0.08, 0}, {0, 0}, {0, 0.10}}};
constexpr TZnakData kVelkeOblibaStara{"Místní obliba v obci\r\nnebo v oblasti",
                                      "I.* nepreferované\r\nII. Bez vlivu\r\nIII.* preferované",
                                      {R, 0, R},
                                      {{0, 0.08}, {0, 0}, {0, 0.10}}};
constexpr TZnakData kVelkeZastavba{"Okolní zástavba\r\na životní prostředí\r\nv okolí nemovitosti",
                                   "I.\r\nII.\r\nIII.\r\nIV.\r\nV.",
                                   {-0.07, -0.03, 0, 0.03, 0.05},
                                   {}};
constexpr TZnakData kVelkeZastavbaStara{
    "Okolní zástavba\r\na životní prostředí", "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", {-0.07, -0.03, 0, 0.03, 0.05}, {}};
constexpr TZnakData kVelkeSpojeni{"Dopravní spojení b)", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.02}, {}};
// Differs from kVelkeSpojeni only in band III, 0.20 against 0.02. BuildLargeTownLocationIndexBands
// takes it from 460/2009 until 364/2010 comes into play.
constexpr TZnakData kVelkeSpojeni460{"Dopravní spojení b)", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.20}, {}};
// Rates access to the centre and parking together in five bands. The new variant splits them into
// a transport row and kVelkeParkovani, which is why the parking row is off whenever this one is
// used.
constexpr TZnakData kVelkeDopravaStara{
    "Veřejná doprava",
    "I. Špatná dostupnost centra města, omezené parkovací možnosti\r\n"
    "II. Špatná dostupnost centra města, dobré parkovací možnosti\r\n"
    "III. Dobrá dostupnost centra města nebo centrum města bez možnosti privátního parkovací v okolí nemovitosti\r\n"
    "IV. Dobrá dostupnost centra měst, dobré parkovací možnosti\r\n"
    "V. Centrum města s možností privátního parkování v okolí nemovitosti",
    {-0.04, -0.02, 0, 0.03, 0.05},
    {}};
constexpr TZnakData kVelkeParkovani{
    "Parkovací možnosti\r\nv okolí nemovitosti", "I.\r\nII.\r\nIII.", {-0.02, 0, 0.02}, {}};

// The variant of the decrees before 460/2009, which principles regimes share.
bool StaraVarianta(const TDataOddilu &Section) { return IsDecreeEarlierThan(Section, kDecree460of2009); }

// Annex 18a of 3/2008 as 460/2009 worded it, in force up to 450/2012; the
// bands the program lacks the wording of elsewhere show their numerals.
bool ZneniPrilohy18a(const TDataOddilu &Section) {
  // The lower bound is included and the upper one is not, so 441/2013 itself gets no filling. The
  // lower bound also protects the old variant: its rows differ in content and number, and wording
  // addressed by position would land on the wrong characteristic.
  return IsDecreeAtLeast(Section, kDecree460of2009) && IsDecreeEarlierThan(Section, kDecree441of2013);
}

} // namespace

void BuildGarageLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  // The second argument is the TableID given in the header; each builder passes its own. The flag
  // on the last row turns it off in the old variant.
  BuildBandTable(
      Pole, 0, kPoznamkaOduvodneni,
      {{&kGaraze[0]}, {&kGaraze[1]}, {&kGaraze[2]}, {&kGaraze[3]}, {&kVlivyNeuvedene, !StaraVarianta(Section)}});
  // Must follow BuildBandTable, since it works on the rows just built. Position 4 is the row of
  // other influences, which is on for every decree that passes this test.
  if (ZneniPrilohy18a(Section))
    FillBandWording(Pole, kZneniPolohaGarazi, {0, 1, 2, 3, 4});
}

void BuildCottageLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool stara = StaraVarianta(Section);
  // The order of the entries is the order of the characteristics and also the numbering used by
  // the wording below. Moving a row here requires the same move in the list of positions and in
  // the wording.
  BuildBandTable(Pole, 1, kPoznamkaOduvodneni,
                 {{stara ? &kChatyProstrediStare : &kChatyProstredi},
                  {stara ? &kChatyPrirodniStara : &kChatyPrirodni},
                  {&kChatyZastavbaAZdoprava[0]},
                  {&kChatyZastavbaAZdoprava[1]},
                  {&kChatyZastavbaAZdoprava[2]},
                  {&kChatyZastavbaAZdoprava[3]},
                  {stara ? &kChatyObchodStary : &kChatyObchod},
                  {&kChatySportAOkoli[0]},
                  {&kChatySportAOkoli[1]},
                  {&kChatySportAOkoli[2]},
                  {&kVlivyNeuvedene, !stara}});
  // Positions 0 to 10 cover all eleven rows, the last of which exists only in the new variant.
  if (ZneniPrilohy18a(Section))
    FillBandWording(Pole, kZneniPolohaChat, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void BuildSmallMunicipalityLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool stara = StaraVarianta(Section);
  // Both variants have eleven rows, none of them switched by a flag; they differ in the rows
  // chosen and in the note. The new note is needed for the ** in the names of the characteristics.
  BuildBandTable(Pole, 2, stara ? kPoznamkaOduvodneni : kPoznamkaMaleObce,
                 {{stara ? &kMaleUradyStare : &kMaleVyznam},
                  {stara ? &kMalePolohaStara : &kMalePoloha},
                  {stara ? &kMaleZastavbaStara : &kMaleZastavba},
                  {&kMaleObchod},
                  {stara ? &kMaleSkolstviStare : &kMaleSkolstvi},
                  {stara ? &kMaleZdravotnictviStare : &kMaleZdravotnictvi},
                  {&kMaleDoprava},
                  {&kObyvatelstvoRD},
                  {stara ? &kMalePrilezitostiStare : &kMaleNezamestnanost},
                  {&kZmenyObce},
                  {&kVlivyNeuvedene}});
  if (ZneniPrilohy18a(Section))
    FillBandWording(Pole, kZneniPolohaMalychObci, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
}

void BuildMidMunicipalityLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool stara = StaraVarianta(Section);
  BuildBandTable(Pole, 3, kPoznamkaOduvodneni,
                 {{&kStredniVyznam, !stara},
                  {stara ? &kStredniUradyStare : &kStredniUrady},
                  {stara ? &kStredniPolohaStara : &kStredniPoloha},
                  {stara ? &kStredniZastavbaStara : &kStredniZastavba},
                  {&kStredniVybavenost[0]},
                  {&kStredniVybavenost[1]},
                  {&kStredniVybavenost[2]},
                  {&kStredniVybavenost[3]},
                  {stara ? &kObyvatelstvoRD : &kStredniObyvatelstvo},
                  {stara ? &kStredniPrilezitostiStare : &kStredniNezamestnanost},
                  {&kZmenyObce},
                  {&kVlivyNeuvedene}});
  // The twelve positions count the importance row as 0, which holds because the filling starts
  // with the decree that introduces that row.
  if (ZneniPrilohy18a(Section))
    FillBandWording(Pole, kZneniPolohaStrednichObci, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

void BuildLargeTownLocationIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const bool stara = StaraVarianta(Section);
  // The old variant has to be tested first, because a decree before 460/2009 is also before
  // 364/2010 and would otherwise get the three-band row. For the rest, band III adds 0.20 before
  // 364/2010 and 0.02 from it on.
  const TZnakData *spojeni =
      stara ? &kVelkeDopravaStara
            : (IsDecreeEarlierThan(Section, kDecree364of2010) ? &kVelkeSpojeni460 : &kVelkeSpojeni);
  // The note changes with the variant because only the new names carry a) and b), which
  // kPoznamkaVelkaMesta explains.
  BuildBandTable(Pole, 4, stara ? kPoznamkaOduvodneni : kPoznamkaVelkaMesta,
                 {{stara ? &kVelkePolohaStara : &kVelkePoloha},
                  {stara ? &kVelkeOblibaStara : &kVelkeVyznam},
                  {stara ? &kVelkeZastavbaStara : &kVelkeZastavba},
                  {spojeni},
                  {&kVelkeParkovani, !stara},
                  {&kObyvatelstvoRD},
                  {&kZmenyObce},
                  {&kVlivyNeuvedene}});
  // Position 3 is the transport row in either of its new forms, so both receive the same wording
  // while their values stay different.
  if (ZneniPrilohy18a(Section))
    FillBandWording(Pole, kZneniPolohaVelkychMest, {0, 1, 2, 3, 4, 5, 6, 7});
}
