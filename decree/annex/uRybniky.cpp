/*
 * Fills the coefficient tables for valuing ponds from constant rows, one builder per table. Kr1
 * and Kr2 changed with 338/2001, so their builders choose rows by decree; the other five use one
 * fixed table each. VytvorTabulku makes a list from one whole table, whereas the newer Kr1 list is
 * pieced together through a TPridavacUprav, from two parts with a single row between them, and
 * closed with Dokonci. Kr1 takes its decree from CurrentSection(), while Kr2 uses the section its
 * caller passes.
 */
#include "decree/annex/uRybniky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// Kr1 before 338/2001: fixed increments and reductions.
constexpr TRadekPrilohy kKr1Pred2001[] = {
    {"", utTitulek, 0, false, 0,
     "Pro rybníky starší než 25 let se Kr1 v případě velmi dobrého stavu konstrukce dále uvedených objektů, "
     "jejich dobré údržby a dílčích rekonstrukcí zvýší o:"},
    {"", utTitulek, 1, false, 0, "hráz"},
    {"-", utHodnota, 1, false, 0.03, "kamenné zpevnění"},
    {"-", utHodnota, 1, false, 0.04, "koruna hráze a vzdušný svah"},
    {"-", utHodnota, 1, false, 0.02, "sjezd pro nákladní automobily a loviště"},
    {"", utTitulek, 2, false, 0, "přeliv"},
    {"-", utHodnota, 2, false, 0.02, "betonový, železobetonový - opraven"},
    {"-", utHodnota, 2, false, 0.05, "betonový, železobetonový - rekonstruován"},
    {"", utTitulek, 3, false, 0, "výpusť"},
    {"-", utHodnota, 3, false, 0.01, "dřevěný kbel nový"},
    {"-", utHodnota, 3, false, 0.01, "betonový kbel"},
    {"-", utHodnota, 3, false, 0.02, "výpustní potrubí (beton, železobeton)"},
    {"-", utHodnota, 4, false, 0.01, "elektropřípojka"},
    {"-", utHodnota, 5, false, 0.02, "obtoková stoka"},
    {"", utTitulek, 0, false, 0, "V případě znehodnocení objektů (bez omezení stáří) se hodnota Kr1 sníží o:"},
    {"", utTitulek, 6, false, 0, "hráz"},
    {"-", utHodnota, 6, false, -0.03, "bez zpevnění návodního svahu nebo se silně narušeným zpevněním"},
    {"-", utHodnota, 6, false, -0.03, "značně narušená koruna hráze a vzdušný svah (průsaky, výmoly, sesuvy)"},
    {"", utTitulek, 7, false, 0, "přeliv"},
    {"-", utHodnota, 7, false, -0.03, "buď značně narušené betonové konstrukce (přeliv, propustek, vývar)"},
    {"-", utHodnota, 7, false, -0.02, "nebo narušené těleso hráze u ostatních přelivů"},
    {"", utTitulek, 8, false, 0, "výpusť"},
    {"-", utHodnota, 8, false, -0.01, "porušené konstrukční prvky kbelu"},
    {"-", utHodnota, 8, false, -0.02, "porušené výpustní potrubí"},
};

// Kr1 from 338/2001: limits up to which the user sets the change. The crest
// row, whose wording 540/2002 changed, stands between the two parts.
constexpr TRadekPrilohy kKr1Od2001Zacatek[] = {
    {"", utTitulek, 0, false, 0,
     "Pro rybníky starší než 25 let se Kr1 v případě velmi dobrého stavu konstrukce dále uvedených objektů, "
     "jejich dobré údržby a dílčích rekonstrukcí zvýší až o:"},
    {"", utTitulek, 1, false, 0, "hráz"},
    {"-", utMez, 1, false, 0.08, "návodní svah zpevněn kamenem tloušťky nad 30 cm, rovnaninou 100 %"},
    {"-", utMez, 1, false, 0.04, "návodní svah zpevněn kamenným pohozem do 30 cm, jiné opevnění 100 %"},
};

// Kept apart from the two tables so that its type, group 1 and limit of 0.04 are written once for
// both wordings. The text held here is the one used from 540/2002 on.
constexpr TRadekPrilohy kKr1Koruna = {
    "-", utMez, 1, false, 0.04, "zpevnění koruny hráze a vzdušného svahu živičnou či betonovou vozovkou"};
// Replaces only the text of kKr1Koruna, for sections from 338/2001 up to but not including
// 540/2002.
constexpr const char *kKr1KorunaPred540of2002 =
    "zpevnění koruny hráze a vzdušného svahu asfaltovou či betonovou vozovkou";

// Starts in the middle of group 1, so it relies on kKr1Od2001Zacatek and the crest row having been
// added before it. Groups 1 to 5 raise Kr1 and groups 6 to 8 lower it; dam, spillway and outlet
// have one group for each direction. The sign is part of the limit: -0.05 stands for a reduction
// of up to 0.05.
constexpr TRadekPrilohy kKr1Od2001Zbytek[] = {
    {"-", utMez, 1, false, 0.02, "zpevnění koruny hráze a vzdušného svahu štěrkovou vozovkou"},
    {"-", utMez, 1, false, 0.03, "upravený vzdušný svah a odvodnění paty hráze"},
    {"-", utMez, 1, false, 0.02, "sjezd pro nákladní automobily k lovišti"},
    {"-", utMez, 1, false, 0.02, "upravené loviště pro mechanizaci"},
    {"-", utMez, 1, false, 0.02, "přisypaná stabilizační lavice k návodnímu svahu"},
    {"-", utMez, 1, false, 0.01,
     "zdravé stromy z tvrdých dřevin bez nebezpečí vyvrácení (minimálně\u00A04 ks/100\u00A0m)"},
    {"", utTitulek, 2, false, 0, "přeliv"},
    {"-", utMez, 2, false, 0.02, "betonový, železobetonový - opraven"},
    {"-", utMez, 2, false, 0.05, "betonový, železobetonový - rekonstruován"},
    {"", utTitulek, 3, false, 0, "výpusť"},
    {"-", utMez, 3, false, 0.01, "dřevěný kbel nový"},
    {"-", utMez, 3, false, 0.02, "betonový kbel"},
    {"-", utMez, 3, false, 0.03, "výpustní potrubí (beton, železobeton)"},
    {"-", utMez, 4, false, 0.01, "elektropřípojka"},
    {"-", utMez, 5, false, 0.02, "obtoková stoka"},
    {"", utTitulek, 0, false, 0, "V případě znehodnocení objektů (bez omezení stáří) se hodnota Kr1 sníží až o:"},
    {"", utTitulek, 6, false, 0, "hráz"},
    {"-", utMez, 6, false, -0.05, "bez zpevnění návodního svahu nebo se silně narušeným zpevněním"},
    {"-", utMez, 6, false, -0.02, "značně narušená koruna hráze"},
    {"-", utMez, 6, false, -0.05, "značně narušený vzdušný svah (průsaky, výmoly, sesuvy)"},
    {"-", utMez, 6, false, -0.02, "měkké dřeviny na hrázi nebo nebezpečné, nemocné stromy při vyvrácení"},
    {"", utTitulek, 7, false, 0, "přeliv"},
    {"-", utMez, 7, false, -0.03, "značně narušené betonové konstrukce (přeliv, propustek, vývar)"},
    {"-", utMez, 7, false, -0.02, "narušené těleso hráze u ostatních přelivů"},
    {"", utTitulek, 8, false, 0, "výpusť"},
    {"-", utMez, 8, false, -0.02, "porušené konstrukční prvky kbelu"},
    {"-", utMez, 8, false, -0.03, "porušené výpustní potrubí"},
};

// The rows of the tables below are one exclusive group: the user picks one.
constexpr TRadekPrilohy kKr2Pred2001[] = {
    {"-", utHodnota, 1, true, 0.8, "rybník s chovem ryb a vodní drůbeže postavený vedle toku (boční)"},
    {"-", utHodnota, 1, true, 0.6, "rybník s chovem ryb a vodní drůbeže postavený na toku (údolní)"},
    {"-", utHodnota, 1, true, 0.4, "ostatní rybníky a malé vodní nádrže"},
    {"-", utHodnota, 1, true, 0.2,
     "všechny rybníky a malé vodní nádrže v přírodní rezervaci, vodárenském pásmu, s protipovodňovým opatřením "
     "podle rozhodnutí vodohospodářského orgánu"},
};

// Two rows share the value 0.5, so the value alone does not tell which one was chosen. The last
// row, 0.2, is the counterpart of the row above it, and its short text can be understood only
// directly below that row.
constexpr TRadekPrilohy kKr2Od2001[] = {
    {"-", utHodnota, 1, true, 1, "rybník s intenzivním chovem ryb"},
    {"-", utHodnota, 1, true, 0.9, "rybník s hospodářskou těžbou na udici (úplatně)"},
    {"-", utHodnota, 1, true, 0.8, "rybník s chovem ryb a vodní drůbeže postavený vedle toku (boční)"},
    {"-", utHodnota, 1, true, 0.7, "rybník s chovem ryb a vodní drůbeže postavený na toku (údolní)"},
    {"-", utHodnota, 1, true, 0.5, "ostatní rybníky a malé vodní nádrže"},
    {"-", utHodnota, 1, true, 0.5,
     "všechny rybníky a malé vodní nádrže v přírodní rezervaci, vodárenském pásmu, s protipovodňovým opatřením "
     "podle rozhodnutí vodohospodářského orgánu za předpokladu zohlednnění úbytku produkce"},
    {"-", utHodnota, 1, true, 0.2, "bez zohlednění úbytku produkce"},
};

// No row holds 1, so even the lightest choice, 0.75, takes a quarter off the price. The texts of
// neighbouring levels meet at 0.5 and 0.75 KP; at such a limit the choice is left to the user.
constexpr TRadekPrilohy kZazemneni[] = {
    {"-", utHodnota, 1, true, 0.75, "běžné zazemnění"},
    {"-", utHodnota, 1, true, 0.5, "úrověň zazemnění 0.25 až 0.5 KP"},
    {"-", utHodnota, 1, true, 0.25, "úrověň zazemnění 0.5 až 0.75 KP"},
    {"-", utHodnota, 1, true, 0.1, "úrověň zazemnění nad 0.75 KP"},
};

// The neutral value 1 is the catch-all and stands last, so the rows are not sorted by value.
constexpr TRadekPrilohy kKr6[] = {
    {"-", utHodnota, 1, true, 1.2, "součást kompaktní soustavy samostatně napájených a vypouštěných rybníků"},
    {"-", utHodnota, 1, true, 0.8,
     "umístění v soustavě navazujících rybníků bez obtokových stok (napouštění nebo vypouštění přes jiný rybník)"},
    {"-", utHodnota, 1, true, 1, "ostatní případy"},
};

// The middle row is neutral: access for all vehicles adds a fifth to the price, and no access road
// in the growing season takes a fifth off.
constexpr TRadekPrilohy kKr7[] = {
    {"-", utHodnota, 1, true, 1.2, "přístupný pro všechny dopravní prostředky"},
    {"-", utHodnota, 1, true, 1, "přístupný pouze pro terénní vozidla"},
    {"-", utHodnota, 1, true, 0.8, "ve vegetační sezóně bez přístupové komunikace"},
};

// The limits belong to the middle row: a layer of exactly 20 cm or exactly 40 cm gives 0.9.
constexpr TRadekPrilohy kKr8[] = {
    {"-", utHodnota, 1, true, 1, "vrstva bahna méně než 20 cm"},
    {"-", utHodnota, 1, true, 0.9, "vrstva bahna 20 až 40 cm"},
    {"-", utHodnota, 1, true, 0.7, "vrstva bahna více než 40 cm"},
};

// Either no effect or a cut to 30 % of the price, with no step between.
constexpr TRadekPrilohy kKr9[] = {
    {"-", utHodnota, 1, true, 1, "toxiny neovlivňují kvalitu tržních ryb"},
    {"-", utHodnota, 1, true, 0.3, "toxiny zvyšují koncentraci v tržních rybách na úroveň hygienických limitů"},
};

} // namespace

// From 338/2001 the order of the calls is the order of the list: the heading and stone facing of
// the dam, the crest row, then the remaining dam rows and the other objects. Swapping them would
// tear group 1 apart.
void BuildPondKr1Rows(TPoleUpravy &Rows) {
  // The older list is complete in one table, so the function leaves here; without the return the
  // newer rows would be added as well.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001)) {
    VytvorTabulku(Rows, kKr1Pred2001);
    return;
  }
  TPridavacUprav pridavac(Rows);
  PridejRadky(pridavac, kKr1Od2001Zacatek);
  // Decides the wording alone. A section under 338/2001 reads "asfaltovou" and one under 540/2002
  // reads "živičnou", both with the limit 0.04.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    PridejRadek(pridavac, kKr1Koruna, QString::fromUtf8(kKr1KorunaPred540of2002));
  else
    PridejRadek(pridavac, kKr1Koruna);
  PridejRadky(pridavac, kKr1Od2001Zbytek);
  pridavac.Dokonci();
}

// Section decides here, not CurrentSection(), so the caller is responsible for passing the one
// whose decree applies. For a fish pond built on a stream the row holds 0.6 before 338/2001 and
// 0.7 from then on.
void BuildPondKr2Rows(TPoleUpravy &Rows, const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree338of2001))
    VytvorTabulku(Rows, kKr2Pred2001);
  else
    VytvorTabulku(Rows, kKr2Od2001);
}

// No decree is tested here or in the builders below, so a decree with other values would need a
// choice like the one in BuildPondKr2Rows.
void BuildPondSiltingRows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kZazemneni); }

void BuildPondKr6Rows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kKr6); }

void BuildPondKr7Rows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kKr7); }

void BuildPondKr8Rows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kKr8); }

void BuildPondKr9Rows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kKr9); }
