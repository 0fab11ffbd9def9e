#include "decree/uPasmaObceATrhuPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uZneniPasem.h"
#include "storage/helpers/unAktualniOddil.h"

// A band line that holds its numeral alone ("II.") stands for a band whose
// wording the program does not have for the decree in force (the extracted
// wording of 199/2014 and 345/2015, FillBandWording, fills it from 199/2014
// on); its value is the decree's. Lines
// that variants share are macros so that the variants share the data.

namespace {

constexpr double R = BandValueInRange;

enum TVarianta { v441of2013, v199of2014, v345of2015 };

// Tested 199/2014 first: principles regimes and every decree before it take
// the variant of 441/2013.
TVarianta VariantaPredpisu(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree199of2014))
    return v441of2013;
  if (IsDecreeEarlierThan(Section, kDecree345of2015))
    return v199of2014;
  return v345of2015;
}

constexpr char kPoznamkaHodnotitel[] =
    "* Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit včetně použité výše jeho hodnoty.";

// ---------------------------------------------------------------- municipality index (factors)

#define OBEC_NEJVYSSI                                                                                                                 \
  "V případě, že obec lze začlenit do více kvalitativních pásem jednotlivých znaků, pro výpočet se použije nejvyšší " \
  "hodnota."
constexpr char kPoznamkaObce345[] =
    OBEC_NEJVYSSI "\r\n* Seznam lázeňských míst a jejich katastrálních území s uvedením jejich typu podle přílohy č.20";
constexpr char kPoznamkaObce199[] = OBEC_NEJVYSSI;
constexpr char kPoznamkaObce441[] =
    "* V případě, že v obci jsou všechny vyjmenované inženýrské sítě, použije se znak I.\r\n"
    "** V případě, že je zabezpečena všechna vyjmenovaná doprava, použije se znak I.";

#define OBEC_VELIKOST_NAZEV "Velikost obce podle\r\npočtu obyvatel"
#define OBEC_VELIKOST_HODNOTY_199                                                                                      \
  { 0.95, 0.85, 0.75, 0.65, 0.50 }
#define OBEC_VYZNAM_NAZEV "Hospodářsko-správní\r\nvýznam obce"
#define OBEC_VYZNAM_HODNOTY                                                                                            \
  { 0.95, 0.90, 0.85, 0.60 }
#define OBEC_POLOHA_HODNOTY_199                                                                                        \
  { 1.05, 1.03, 1.02, 1.01, 0.80 }
#define OBEC_INFRASTRUKTURA_NAZEV "Technická infrastruktura\r\nv\u00a0obci (vodovod, elektřina,\r\nplyn, kanalizace)"
#define OBEC_INFRASTRUKTURA_PASMA "I. Elektřina, vodovod, kanalizace a plyn\r\nII.\r\nIII.\r\nIV. Elektřina"
#define OBEC_DOPRAVA_NAZEV "Dopravní obslužnost obce\r\n(městská, autobusová\r\na\u00a0železniční doprava)"
#define OBEC_VYBAVENOST_PASMA "I.\r\nII.\r\nIII.\r\nIV.\r\nV.\r\nVI. Žádná vybavenost"
#define OBEC_VYBAVENOST_HODNOTY                                                                                        \
  { 1.00, 0.98, 0.95, 0.90, 0.85, 0.80 }

constexpr char kVelikostPasma[] = "I. Nad 5000 obyvatel\r\n"
                                  "II. 2001 – 5000 obyvatel\r\n"
                                  "III. 1001 – 2000 obyvatel\r\n"
                                  "IV. 501 - 1000 obyvatel\r\n"
                                  "V. do 500 obyvatel";

constexpr TZnakData kObec345[] = {
    {OBEC_VELIKOST_NAZEV, kVelikostPasma, {0.85, 0.80, 0.70, 0.65, 0.50}, {}},
    {OBEC_VYZNAM_NAZEV,
     "I. Havířov a katastrální území lázeňských míst typu A* a obce s lyžařskými středisky kategorie 4 až 5 "
     "hvězdiček\r\n"
     "II. Katastrální území lázeňských míst typu B* a obce s lyžařskými středisky kategorie 2 až 3 hvězdiček\r\n"
     "III.\r\n"
     "IV. Ostatní obce",
     OBEC_VYZNAM_HODNOTY,
     {}},
    {"Poloha obce",
     "I.\r\nII.\r\nIII.\r\nIV.\r\n"
     "V. Nevyjmenovaná obec o velikosti nad 5000 obyvatel a obec, jejíž katastrální území sousedí s nevyjmenovanou "
     "obcí velikosti nad 5000 obyvatel\r\n"
     "VI. V ostatních případech",
     {1.05, 1.03, 1.02, 1.01, 1.00, 0.80},
     {}},
    {OBEC_INFRASTRUKTURA_NAZEV, OBEC_INFRASTRUKTURA_PASMA, {1.00, 0.85, 0.70, 0.55}, {}},
    {OBEC_DOPRAVA_NAZEV,
     "I.\r\nII.\r\nIII.\r\nIV. Bez dopravní obslužnosti (zastávka mimo zastavěné území\u00a0obce)",
     {1.00, 0.95, 0.90, 0.70},
     {}},
    {"Občanská vybavenost\r\nobce", OBEC_VYBAVENOST_PASMA, OBEC_VYBAVENOST_HODNOTY, {}},
};

// 199/2014 differs in rows 1 to 3; rows 4 to 6 are those of 345/2015.
constexpr TZnakData kObec199[] = {
    {OBEC_VELIKOST_NAZEV, kVelikostPasma, OBEC_VELIKOST_HODNOTY_199, {}},
    {OBEC_VYZNAM_NAZEV,
     "I. Havířov a katastrální území lázeňských míst typu A\r\nII.\r\nIII.\r\nIV. Ostatní obce",
     OBEC_VYZNAM_HODNOTY,
     {}},
    {"Poloha obce", "I.\r\nII.\r\nIII.\r\nIV.\r\nV. V ostatních případech", OBEC_POLOHA_HODNOTY_199, {}},
};

constexpr TZnakData kObec441[] = {
    {OBEC_VELIKOST_NAZEV, "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", OBEC_VELIKOST_HODNOTY_199, {}},
    {OBEC_VYZNAM_NAZEV,
     "I.\r\nII.\r\nIII. Ostatní města a všechny obce v\u00a0okr. Praha-východ, Praha-západ\r\nIV.",
     OBEC_VYZNAM_HODNOTY,
     {}},
    {"Poloha obce", "I.\r\nII.\r\nIII.\r\nIV.\r\nV.", OBEC_POLOHA_HODNOTY_199, {}},
    {OBEC_INFRASTRUKTURA_NAZEV " *", OBEC_INFRASTRUKTURA_PASMA, {1.00, 0.85, 0.70, 0.55}, {}},
    {OBEC_DOPRAVA_NAZEV " **",
     "I.\r\nII.\r\nIII. Železniční a autobusová zastávka\r\nIV. Železniční, nebo autobusová zastávka\r\nV.",
     {1.00, 0.95, 0.90, 0.80, 0.70},
     {}},
    {"Občanská vybavenost\r\nv\u00a0obci", OBEC_VYBAVENOST_PASMA, OBEC_VYBAVENOST_HODNOTY, {}},
};

// ---------------------------------------------------------------- market index

constexpr char kPoznamkaTrhu345[] = "* Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku odůvodnit "
                                    "včetně použité výše jeho hodnoty.\r\n"
                                    "** Index trhu It pro pozemky oceňované podle § 4 odst. 5, 6 a § 9 odst. 2, 3 je "
                                    "roven 1.";

#define TRH_SITUACE_NAZEV "Situace na dílčím (segmentu)\r\ntrhu s nemovitými věcmi"
#define TRH_VLASTNICTVI_I_II "I. Pozemek s nemovitou stavbou (rozdílní vlastníci)\r\nII. Pozemek s právem stavby\r\n"
#define TRH_PRAVNI_PASMA "I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní"
#define TRH_PRAVNI_MEZE                                                                                                \
  {                                                                                                                    \
    {-0.04, -0.01}, {0, 0}, { 0.01, 0.04 }                                                                             \
  }
#define TRH_ZMENY_I_II "I.* Negativní\r\nII. Bez vlivu nebo stabilizovaná území\r\n"
#define TRH_ZMENY_MEZE                                                                                                 \
  {                                                                                                                    \
    {-0.08, -0.01}, {0, 0}, { 0.01, 0.08 }                                                                             \
  }
#define TRH_POVODEN_II_IV                                                                                              \
  "II. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\n"                                          \
  "III. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\n"                                           \
  "IV. Zóna se zanedbatelným nebezpečím výskytu záplav"
#define TRH_POVODEN_HODNOTY                                                                                            \
  { 0.70, 0.80, 0.95, 1.00 }

// Positions 0, 1, 3, 4 and 5 of 199/2014 on; position 2 differs by decree.
constexpr TZnakData kTrh[] = {
    {TRH_SITUACE_NAZEV,
     "I. Poptávka nižší než nabídka\r\nII. Nabídka odpovídá poptávce\r\nIII. Poptávka je vyšší než nabídka",
     {R, 0, R},
     {{-0.06, -0.01}, {0, 0}, {0.01, 0.06}}},
    {"Vlastnické vztahy",
     TRH_VLASTNICTVI_I_II "III. Pozemek ve spoluvlastnictví (mimo spoluvl. podílu pozemku k jednotce)\r\n"
                          "IV. Jednotka ve spoluvlastnictví nebo jednotka bez pozemku\r\n"
                          "V.",
     {-0.03, -0.02, -0.01, -0.02, 0},
     {}},
    {"Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem, právo stavby)",
     TRH_PRAVNI_PASMA,
     {R, 0, R},
     TRH_PRAVNI_MEZE},
    {"Ostatní neuvedené\r\n(např. nový investiční záměr,\r\nenergetická úspornost, vysoká ekonomická návratnost)",
     "I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu",
     {R, 0, R},
     {{-0.30, -0.10}, {0, 0}, {0.01, 0.30}}},
    {"Povodňové riziko",
     "I. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)\r\n" TRH_POVODEN_II_IV,
     TRH_POVODEN_HODNOTY,
     {}},
};
constexpr TZnakData kTrhZmeny345{"Změny v okolí s vlivem na prodejnost nem. věcí",
                                 TRH_ZMENY_I_II "III.* Pozitivní nebo stabilizovaná území v historických jádrech obcí, "
                                                "lázeňských a horských středisek",
                                 {R, 0, R},
                                 TRH_ZMENY_MEZE};
constexpr TZnakData kTrhZmeny199{"Změny v okolí",
                                 TRH_ZMENY_I_II "III.* Pozitivní nebo stabilizovaná území v historických jádrech obcí",
                                 {R, 0, R},
                                 TRH_ZMENY_MEZE};

constexpr TZnakData kTrh441[] = {
    {TRH_SITUACE_NAZEV,
     "I. Poptávka výrazně nižší než nabídka\r\n"
     "II. Poptávka nižší než nabídka\r\n"
     "III. Nabídka odpovídá poptávce\r\n"
     "IV. Poptávka je vyšší než nabídka\r\n"
     "V. Poptávka je výrazně vyšší než nabídka",
     {-0.06, -0.03, 0, 0.03, 0.06},
     {}},
    {"Vlastnické vztahy",
     TRH_VLASTNICTVI_I_II "III. Pozemek ve spoluvlastnictví\r\n"
                          "IV. Nezastavěný pozemek nebo pozemek, jehož součástí je stavba (stejný vlastník)",
     {-0.03, -0.02, -0.01, 0},
     {}},
    {"Změny v okolí",
     "I.* Výrazně negativní změny okolí trvalého charakteru\r\n"
     "II.* Negativní změny\r\n"
     "III. Bez vlivu\r\n"
     "IV.* Pozitivní změny\r\n"
     "V.* Výrazně pozitivní změny trvalého charakteru",
     {R, R, 0, R, R},
     {{-0.08, -0.04}, {-0.03, -0.01}, {0, 0}, {0.01, 0.03}, {0.04, 0.08}}},
    {"Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem)",
     TRH_PRAVNI_PASMA,
     {R, 0, R},
     TRH_PRAVNI_MEZE},
    {"Povodňové riziko",
     "I.* Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)\r\n" TRH_POVODEN_II_IV,
     TRH_POVODEN_HODNOTY,
     {}},
};

// ---------------------------------------------------------------- limiting influences

#define OMEZENI_UZIVANI_NAZEV "Omezení užívání pozemku"
#define OMEZENI_UZIVANI_HODNOTY                                                                                        \
  { 0, R, R }
#define OMEZENI_UZIVANI_MEZE                                                                                           \
  {                                                                                                                    \
    {0, 0}, {-0.05, -0.01}, { -0.05, -0.01 }                                                                           \
  }

// Slope and foundation conditions, the same under every decree (positions 1 and 2).
constexpr TZnakData kSvazitostAZaklady[] = {
    {"Svažitost pozemku\r\na\u00a0expozice",
     "I. Svažitost terénu pozemku nad 15\u00a0%; orientace SV, S a SZ\r\n"
     "II. Svažitost terénu pozemku nad 15\u00a0%; ostatní orientace\r\n"
     "III. Svažitost terénu pozemku do 15\u00a0% včetně; orientace SV, S a SZ\r\n"
     "IV. Svažitost terénu pozemku do 15\u00a0% včetně; ostatní orientace",
     {R, R, R, 0},
     {{-0.04, -0.02}, {-0.02, -0.01}, {-0.01, 0}}},
    {"Ztížené základové\r\npodmínky",
     "I. Hladina spodní vody méně než 1 m pod úrovní výchozího terénu\r\nII.\r\nIII. Neztížené základové podmínky",
     {R, R, 0},
     {{-0.05, -0.01}, {-0.05, -0.01}}},
};

constexpr TZnakData kOmezeni199[] = {
    {"Geometrický tvar pozemku\r\na velikost pozemku",
     "I. Nevhodný tvar, nebo velikost - omezující jeho využití\r\nII. Tvar bez vlivu na využití",
     {R, 0},
     {{-0.03, -0.01}}},
    {"Chráněná území\r\na ochranná pásma",
     "I. Mimo chráněné území a ochranné pásmo\r\n"
     "II. Ochranné pásmo 1)\r\n"
     "III. Chráněná krajinná oblast 2) v 1. a 2. zóně, nebo národní park 3)\r\n"
     "IV. Národní přírodní rezervace, národní přírodní památka, přírodní rezervace a přírodní památka 4)",
     {0, R, R, R},
     {{0, 0}, {-0.05, -0.01}, {-0.05, -0.01}, {-0.10, -0.03}}},
    {OMEZENI_UZIVANI_NAZEV, "I. Bez omezení užívání\r\nII. Stavební uzávěra\r\nIII. Stavba pod povrchem pozemku",
     OMEZENI_UZIVANI_HODNOTY, OMEZENI_UZIVANI_MEZE},
    {"Ostatní neuvedené", "I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů", {R, 0}, {{-0.30, -0.01}}},
};

constexpr TZnakData kOmezeni441[] = {
    {"Ochranná pásma",
     "I. Mimo ochranná pásma\r\nII. Ochranné pásmo 1)\r\nIII. Chráněná krajinná oblast 2)\r\nIV. Národní park 3)",
     {0, R, R, R},
     {{0, 0}, {-0.05, -0.01}, {-0.03, -0.01}, {-0.03, -0.01}}},
    {OMEZENI_UZIVANI_NAZEV, "I. Bez omezení užívání\r\nII. Stavební závěra\r\nIII. Stavba pod povrchem pozemku",
     OMEZENI_UZIVANI_HODNOTY, OMEZENI_UZIVANI_MEZE},
    {"Geometrický tvar pozemku",
     "I. Nevhodný tvar - ztížené využití\r\nII. Tvar bez vlivu na využití",
     {R, 0},
     {{-0.02, -0.01}}},
    {"Ostatní neuvedené",
     "I.* Vlivy snižující cenu\r\nII.* Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu",
     {R, 0, R},
     {{-0.30, -0.01}, {0, 0}, {0.01, 0.30}}},
};

} // namespace

void BuildMunicipalityIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  switch (VariantaPredpisu(Section)) {
  case v441of2013:
    BuildBandTable(Pole, 0, kPoznamkaObce441,
                   {{&kObec441[0]}, {&kObec441[1]}, {&kObec441[2]}, {&kObec441[3]}, {&kObec441[4]}, {&kObec441[5]}});
    break;
  case v199of2014:
    BuildBandTable(Pole, 0, kPoznamkaObce199,
                   {{&kObec199[0]}, {&kObec199[1]}, {&kObec199[2]}, {&kObec345[3]}, {&kObec345[4]}, {&kObec345[5]}});
    FillBandWording(Pole, kZneniObec199, {0, 1, 2, 3, 4, 5});
    break;
  case v345of2015:
    BuildBandTable(Pole, 0, kPoznamkaObce345,
                   {{&kObec345[0]}, {&kObec345[1]}, {&kObec345[2]}, {&kObec345[3]}, {&kObec345[4]}, {&kObec345[5]}});
    FillBandWording(Pole, kZneniObec345, {0, 1, 2, 3, 4, 5});
    break;
  }
}

void BuildMarketIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  const TVarianta v = VariantaPredpisu(Section);
  if (v == v441of2013) {
    // Position 4 waits for "Ostatní neuvedené" of the later decrees.
    BuildBandTable(Pole, 0, kPoznamkaOduvodneni,
                   {{&kTrh441[0]}, {&kTrh441[1]}, {&kTrh441[2]}, {&kTrh441[3]}, {nullptr, false, 3}, {&kTrh441[4]}});
    return;
  }
  BuildBandTable(
      Pole, 0, v == v199of2014 ? kPoznamkaHodnotitel : kPoznamkaTrhu345,
      {{&kTrh[0]}, {&kTrh[1]}, {v == v199of2014 ? &kTrhZmeny199 : &kTrhZmeny345}, {&kTrh[2]}, {&kTrh[3]}, {&kTrh[4]}});
  FillBandWording(Pole, v == v199of2014 ? std::span<const TZneniZnaku>(kZneniTrhPozemku199) : kZneniTrhPozemku345,
                  {0, 1, 2, 3, 4, 5});
}

void BuildLandLimitingInfluenceBands(TPolePorovnavaci &Pole, const TDataOddilu &Section) {
  // The shape of the plot moved from position 5 to position 0 with 199/2014;
  // the position it left holds a placeholder under each decree.
  if (VariantaPredpisu(Section) == v441of2013)
    BuildBandTable(Pole, 0, kPoznamkaOduvodneni,
                   {{nullptr, false, 2},
                    {&kSvazitostAZaklady[0]},
                    {&kSvazitostAZaklady[1]},
                    {&kOmezeni441[0]},
                    {&kOmezeni441[1]},
                    {&kOmezeni441[2]},
                    {&kOmezeni441[3]}});
  else {
    BuildBandTable(Pole, 0, kPoznamkaHodnotitel,
                   {{&kOmezeni199[0]},
                    {&kSvazitostAZaklady[0]},
                    {&kSvazitostAZaklady[1]},
                    {&kOmezeni199[1]},
                    {&kOmezeni199[2]},
                    {nullptr, false, 2},
                    {&kOmezeni199[3]}});
    const bool v199 = VariantaPredpisu(Section) == v199of2014;
    FillBandWording(Pole, v199 ? std::span<const TZneniZnaku>(kZneniOmezeniPozemku199) : kZneniOmezeniPozemku345,
                    {0, 1, 2, 3, 4, 6});
    // The footnotes 1 to 4 on the protected zones, in each decree's wording.
    for (const char *p : v199 ? std::span<const char *const>(kZneniPoznamkyOmezeni199) : kZneniPoznamkyOmezeni345)
      Pole.Poznamka += QStringLiteral("\r\n\r\n") + QString::fromUtf8(p);
  }
}
