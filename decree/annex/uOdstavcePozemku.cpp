/*
 * Supplies the wording of the paragraphs on building land, as annex rows for reading, for the
 * decree that applies to the current section. The texts are compile-time constants: rows and
 * groups of rows shared by several decrees are declared first, and Spoj joins them with the rows
 * of one decree into one table per wording. At run time BuildBuildingLandParagraphRows picks the
 * table and PridejRadky turns each TRadek into a row with value 0. Nothing is calculated from the
 * formulas. A change to a shared row therefore shows under each decree whose table includes it.
 */
#include "decree/annex/uOdstavcePozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

namespace {

// A number inside a paragraph, written with exactly Desetiny decimals in the
// document's separator; Desetiny < 0: none.
struct TCisloOdstavce {
  // The negative default marks "no number", so a row can leave the field out or write {}. Zero
  // decimals would still be a number, and a value of 0 is printed once Desetiny is 0 or more.
  int Desetiny = -1;
  double Hodnota = 0;
};

// A row of the paragraph: Text, then up to two numbers each followed by its
// piece of text.
struct TRadek {
  // The tables fill these fields by position, so their order is fixed by the initialisers below: a
  // field inserted in the middle would shift texts and numbers. New fields belong at the end, with
  // a default. Cislo is the printed mark, "(3)", "a)" or "§ 28", and is empty for a row that
  // continues the one above it.
  const char *Cislo = "";
  TUpravaTyp Typ = utInformace;
  // Groups the rows that belong to one subsection, such as "(3)" with its letters a) and b). It
  // need not equal the printed number: in the table of 387/2011 subsection (6) is in group 7.
  int Skupina = 0;
  const char *Text = "";
  // Only numbers given here and in Cislo2 follow the document's separator. A number typed into
  // Text, such as "0,65", is printed exactly as it stands.
  TCisloOdstavce Cislo1{};
  const char *Za1 = "";
  TCisloOdstavce Cislo2{};
  const char *Za2 = "";
  // Last of the fields, so nearly all rows can rely on the default. The one row that sets it to
  // false, the heading of § 28a, has to spell out the empty numbers and texts before it.
  bool Exkluzivni = true;
};

// One table out of its parts, each a row or an array of rows.
template <class T> constexpr std::size_t kRadkuCasti = 1;
// Counts the rows of an array part, whereas the general form above counts a single row as 1. Spoj
// adds these counts to get the size of its result, so both forms have to agree with what vloz
// writes.
template <std::size_t N> constexpr std::size_t kRadkuCasti<std::array<TRadek, N>> = N;

// Takes rows and arrays of rows in any mix and keeps their order. The result's size is part of its
// type and comes from the arguments: for 3/2008 it is 1 + 12 + 7 + 4 + 1 + 1 + 1 + 1 = 28. As the
// tables are constexpr, the whole copying is done during compilation.
template <class... T> constexpr auto Spoj(const T &...Casti) {
  std::array<TRadek, (kRadkuCasti<T> + ...)> tabulka{};
  // The write position, shared by all parts through the reference captured in vloz. Each part
  // starts where the previous one ended; with a copy instead, the parts would overwrite one
  // another.
  auto cil = tabulka.begin();
  const auto vloz = [&cil](const auto &Cast) {
    // Cast arrives as a const reference, so the type is stripped before it is compared with
    // TRadek; without that the test would fail for single rows too. The branch has to be decided
    // at compile time, because a TRadek has no begin() and the array branch would not compile for
    // it.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(Cast)>, TRadek>)
      *cil++ = Cast;
    else
      cil = std::copy(Cast.begin(), Cast.end(), cil);
  };
  (vloz(Casti), ...);
  // By now each default row has been replaced, since the size is the sum of the same parts that
  // were copied.
  return tabulka;
}

// § 28 of the decrees 3/2008 to 450/2012, every row for reading.

// Wording the decrees from 3/2008 to 450/2012 share; subsections 9 and 11 and
// the floor of 10 Kč/m2 only up to 364/2010 (the floor up to 456/2008).
constexpr const char *kZakladniCena =
    "Základní cena za m2 stavebního pozemku evidovaného v katastru nemovitostí v druhu pozemku zastavěná plocha a "
    "nádvoří nebo pozemku k tomuto účelu již užívaného činí:";
// Letter b) gives the formula for Cp on which letters d), f), h), j) and k) build with factors of
// their own. With a = 1000 the Cp is 35 and ZC = 35 x 5.0 = 175; with a = 11000 the Cp is 35 +
// 10000 x 0.007414 = 109.14 and ZC = 545.70. The coefficient is a separate number with six
// decimals, so it is printed with the document's separator, and the text then goes on in Za1. The
// line breaks and the tab set the formula on a line of its own.
constexpr TRadek kPismenoB = {
    "b)",
    utInformace,
    1,
    "v obcích, jejichž některé katastrální území sousedí s některým z katastrálních území hlavního města Prahy, částku "
    "vypočtenou podle vzorce\r\n\r\n\tZC = Cp x 5.0,\r\nkde\r\nCp … cena pozemku v Kč/m2, zaokrouhlená na dvě "
    "desetinná místa, vypočtená podle vzorce\r\n\r\n\tCp = 35 + (a - 1000) x ",
    {6, 0.007414},
    ",\r\n\r\nv němž\r\na … počet obyvatel v obci; pro a vždy platí a >= 1000; je-li počet obyvatel v obci nižší než "
    "1000, použije se a\u00A0=\u00A01000,"};
constexpr TRadek kPismenoC = {"c)", utInformace, 1, "1 100 Kč v Brně, Ostravě,"};
// Refers to the towns of letter c) and to the Cp of letter b), so it makes sense only in a table
// that holds both. The two towns at the end have fixed prices in place of the formula.
constexpr TRadek kPismenoD = {"d)", utInformace, 1,
                              "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím "
                              "města uvedeného pod písmenem c), částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x "
                              "3.5,\r\n\r\ns tím, že v Bohumíně je základní cena 400 Kč a v Hlučíně 300 Kč,"};
// Names the 13 towns of MestaPriloh::kMestaT1 other than Brno and Ostrava, which letter c) prices
// higher. The text is written out here and not built from that list, so a change to the towns has
// to be made in both places.
constexpr TRadek kPismenoE = {
    "e)", utInformace, 1,
    "800 Kč v Českých Budějovicích, Františkových Lázních, Hradci Králové, Jihlavě, Karlových Varech, Liberci, "
    "Mariánských Lázních, Olomouci, Opavě, Pardubicích, Plzni, Ústí nad Labem a Zlíně,"};
// These are the first 14 towns of MestaPriloh::kMestaT2. Letter i) of kPismena2009 names the other
// 48. As with letter e), nothing links the sentence to the list.
constexpr TRadek kPismenoG = {
    "g)", utInformace, 1,
    "500 Kč v Českém Krumlově, Děčíně, Frýdku-Místku, Havířově, Chomutově, Jáchymově, Karviné, Kladně, Luhačovicích, "
    "Mladé Boleslavi, Mostě, Poděbradech, Přerově a Teplicích,"};
// Continues the pattern of letters d), f) and h): a neighbour of a listed town takes the Cp of
// letter b) times a factor, which falls from 3.5 over 3.0 and 2.5 to 2.0 here.
constexpr TRadek kPismenoJ = {"j)", utInformace, 1,
                              "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím "
                              "města uvedeného pod písmenem i), částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x "
                              "2.0,\r\n\r\ns tím, že v České Třebové je základní cena 250 Kč a v Novém Boru 200 Kč,"};
// Applies on top of the letters before it: a detached cadastral area of Brno would come to 1 100 x
// 0,65 = 715 Kč. It has to stay the last letter, because it speaks of letters a) to k) and other
// rows speak of a) to l).
constexpr TRadek kPismenoL = {
    "l)", utInformace, 1,
    "u obce, která má více katastrálních území a její některá katastrální území jsou odloučena tak, že nesousedí s "
    "ostatními katastrálními územími téže obce, se u územně odloučených katastrálních území upraví základní cena podle "
    "písmen a) až k) koeficientem 0,65."};
// Part of the table for each decree from 3/2008 to 450/2012. The annex numbers 21, 38 and 39 are
// plain text, so a decree that numbers its annexes differently needs a row of its own.
constexpr TRadek kOdstavec2 = {"(2)", utInformace, 2,
                               "Cena uvedená v odstavci 1 se upraví se zdůvodněním přirážkami a srážkami podle přílohy "
                               "č. 21 a vynásobí se koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39."};
// Letters a) and b) finish the sentence that subsection (3) leaves open with "Přitom platí, že",
// so they have to follow it directly and in this order. For 1000 m2 at 100 Kč of which 300 m2 will
// be built on, letter a) gives 30 000 + 700 x 100 x 0,40 = 58 000 Kč.
constexpr TRadek kOdstavec3A = {
    "a)", utInformace, 3,
    "je-li z vyjmenovaných dokladů podle stavebního zákona jednoznačně zřejmá budoucí skutečně zastavěná část pozemku, "
    "vynásobí se cena zbývající části pozemku koeficientem 0,40; totéž platí, je-li zvláštním právním předpisem "
    "stanovená nejvyšší přípustná zastavěnost pozemku,"};
// The alternative to letter a) when the built part is not known: the same 1000 m2 at 100 Kč come
// to 1000 x 100 x 0,80 = 80 000 Kč, as the factor covers the whole plot.
constexpr TRadek kOdstavec3B = {"b)", utInformace, 3,
                                "není-li z vyjmenovaných dokladů podle stavebního zákona zřejmá budoucí skutečně "
                                "zastavěná část pozemku, vynásobí se cena pro celý pozemek koeficientem 0,80."};
// Builds on the price of subsection 2, which keeps that number in each table that uses this row. A
// garden beside a plot priced at 1 000 Kč/m2 comes to 400 Kč/m2.
constexpr TRadek kOdstavec5 = {
    "(5)", utInformace, 5,
    "Cenou v Kč/m2 pozemku zahrady nebo pozemku ostatní plochy, která tvoří jednotný funkční celek se stavbou a "
    "stavebním pozemkem oceněným podle odstavce 2 je cena stanovená podle odstavce 2, vynásobená koeficientem 0,40."};
// Serves the tables of 3/2008, 456/2008 and 460/2009. From 387/2011 the rule stands in § 28a and
// has to name § 28 when it points to subsection 2, so that table words it anew.
constexpr TRadek kOdstavec9 = {"(9)", utInformace, 9,
                               "Pozemek evidovaný v katastru nemovitostí v druhu pozemku zastavěná plocha a nádvoří se "
                               "bez ohledu na skutečný rozsah zastavění ocení podle odstavce 2."};
// The order of precedence names subsections by number, so this row fits only tables in which roads
// are subsection 7 and quarrying is 8. The table of 387/2011, where they are 6 and 7, has its own
// row with the order 2, 3, 6, 4, 7 and 5.
constexpr TRadek kOdstavec11 = {"(11)", utInformace, 11,
                                "Pro způsob ocenění pozemků jsou rozhodující kriteria uvedená v odstavci 1 až 10. "
                                "Splňuje-li oceňovaný pozemek kriteria uvedená současně ve více odstavcích, platí pro "
                                "způsob ocenění toto pořadí použití odstavců: 2, 3, 7, 4, 8, 5."};
// The sentence ends with a colon and is completed by letters a) to l), which have to come straight
// after it. The table of 387/2011 uses the same text as a utText row, since a heading stands above
// it there.
constexpr TRadek kUvod2008 = {"(1)", utInformace, 1, kZakladniCena};
// Closes the tables of 3/2008 and 456/2008. The table of 460/2009 has its own row "(12)" with 20
// Kč, so raising the amount here would not affect it.
constexpr TRadek kNejmene10 = {"(12)", utInformace, 12, "Cena zjištěná podle odstavců 1 až 11 činí nejméně 10 Kč/m2."};
// From 456/2008: letter a) on roads; from 460/2009 the roads subsection, its
// letter b) and quarrying land (1,15 in small towns), which 387/2011 renumbers;
// subsection 10 of 456/2008 to 364/2010, subsection 3 of § 28a from 387/2011.
constexpr const char *kKomunikace2009 =
    "Cenou v Kč/m2 pozemku evidovaného v katastru nemovitostí v druhu pozemku ostatní plocha se způsobem využití "
    "pozemku dráha, dálnice, silnice a ostatní komunikace, včetně jejich součástí a veřejné prostranství, které není "
    "součástí komunikace (dále jen \"komunikace\"), jakož i pozemku, k uvedeným účelům již užívaného nebo teprve "
    "určeného rozhodnutím o umístění stavby nebo regulačním plánem, je cena uvedená v odstavci 1 písm. a) až l), "
    "upravená dále uvedeným způsobem. Přitom platí, že";
// Fixed to group 7 because it was declared for tables in which roads are subsection (7). The table
// of 387/2011 reuses it under "(6)" and therefore keeps its subsection (6) in group 7 as well. The
// limits work like this: a base price of 1 000 Kč gives at least 600 Kč and at most three times
// that, 1 800 Kč.
constexpr TRadek kKomunikaceA = {
    "a)", utInformace, 7,
    "slouží-li oceňovaný pozemek veřejně provozované komunikaci nebo je-li ke stejnému účelu určen podle stavebního "
    "zákona, upraví se jeho základní cena z odstavce 1 písm. a) až l) zdůvodněnými srážkami podle tabulky č. 3 přílohy "
    "č. 21 a vynásobí se koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39. Výslednou zjištěnou cenou pozemku "
    "komunikace se zpevněným, neprašným povrchem je nejméně cena uvedená v odstavci 1 písm. a) až l), upravená "
    "koeficientem 0,60 a nejvýše trojnásobek takto upravené ceny,"};
// Shared by the tables of 460/2009 and 387/2011. The table of 456/2008 has its own letter b),
// which speaks of car parks "ve funkčním celku s prodejnou" where this one says "užívané s
// prodejnou"; the two must not be merged.
constexpr TRadek kKomunikaceB2009 = {
    "b)", utInformace, 7,
    "je-li oceňovaný pozemek komunikace veřejnosti nepřístupný nebo přístupný omezeně, popřípadě je v uzavřeném areálu "
    "nebo je-li v souboru nemovitostí s komerční využitelností, zejména jde-li o parkoviště užívané s prodejnou, "
    "obchodním domem, hotelem, restaurací a jim obdobným zařízením s obchodními, stravovacími a ubytovacími službami, "
    "domem služeb a jinými objekty k poskytování úplatných služeb, včetně služeb motoristům, s administrativními "
    "objekty, včetně parkovacích a obslužných ploch, jeho cena uvedená v odstavci 1 písm. a) až l) se upraví "
    "zdůvodněnými srážkami a přirážkami podle tabulky č. 1 v příloze č. 21 a vynásobí se koeficienty Ki z přílohy č. "
    "38 a Kp z přílohy č. 39."};
// Only the text is shared, because the printed number differs: "(8)" in the table of 460/2009,
// "(7)" in that of 387/2011, both in group 8. A base price of 1 000 Kč becomes 500 Kč in the
// largest towns, 750 Kč in the middle ones and 1 150 Kč elsewhere, before Ki and Kp.
constexpr const char *kTezba2009 =
    "Cenou v Kč/m2 pozemku, na který bylo vydáno rozhodnutí o změně využití území, týkající se těžebních a jim "
    "obdobných činností nebo s nimi souvisejícími pracemi na zemském povrchu, zejména pro zřizování lomů, pískoven, "
    "odvalů a výsypek, je cena uvedená v odstavci 1 písm. a) až l), vynásobená koeficientem 0,50 v městech s počtem "
    "nad 250 tis. obyvatel, koeficientem 0,75 v městem s počtem od 5 do 250 tis. obyvatel a koeficientem 1,15 v "
    "ostatních městech a obcích. Takto upravená cena se dále vynásobí koeficienty Ki z přílohy č. 38 a Kp z přílohy č. "
    "39.";
// Kept apart from its row for the same reason: it is "(10)" in group 10 up to 364/2010 and "(3)"
// of § 28a in group 13 from 387/2011.
constexpr const char *kPodleUcelu =
    "Je-li na jeden nebo více pozemků ve funkčním celku vydán regulační plán, územní rozhodnutí nebo uzavřena "
    "veřejnoprávní smlouva, ocení se podle skutečného účelu užití.";
// Used from 456/2008 on; the table of 3/2008 has a longer wording of subsection (10) among its own
// rows.
constexpr TRadek kOdstavec10z2008 = {"(10)", utInformace, 10, kPodleUcelu};

// Subsection 1 letters a) to l) of 3/2008.
constexpr std::array<TRadek, 12> kPismena2008{{
    TRadek{"a)", utInformace, 1, "2 050 Kč v hlavním městě Praze,"},
    kPismenoB,
    kPismenoC,
    kPismenoD,
    kPismenoE,
    TRadek{"f)", utInformace, 1,
           "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
           "písmenem e), částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x 3.0,\r\n\r\ns tím, že v Otrokovicích je "
           "základní cena 400 Kč a v Přelouči 200 Kč,"},
    kPismenoG,
    TRadek{"h)", utInformace, 1,
           "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
           "písmenem g), kromě měst již vyjmenovaných pod písm. a), c) a e), částku vypočtenou podle "
           "vzorce\r\n\r\n\tZC = Cp x 2.5,\r\n\r\ns tím, že v Orlové je základní cena 400 Kč, v Litvínově 300 Kč, v "
           "Jirkově 250 Kč, v Bílině a Krupce\u00A0200\u00A0Kč,"},
    TRadek{"i)", utInformace, 1,
           "400 Kč ve městech, v nichž byla k 31. prosinci 2002 sídla okresních úřadů a nejsou vyjmenována pod písmeny "
           "a), c), e) a g),"},
    kPismenoJ,
    TRadek{
        "k)", utInformace, 1,
        "v ostatních obcích neuvedených pod písmeny a) až j) částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x 1.0,"},
    kPismenoL,
}};

// The same letters from 456/2008 to 450/2012.
constexpr std::array<TRadek, 12> kPismena2009{{
    TRadek{"a)", utInformace, 1, "2 250 Kč v hlavním městě Praze,"},
    kPismenoB,
    kPismenoC,
    kPismenoD,
    kPismenoE,
    TRadek{"f)", utInformace, 1,
           "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
           "písmenem e), kromě Jablonce nad Nisou a Chebu, částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x "
           "3.0,\r\n\r\ns tím, že v Otrokovicích je základní cena 400 Kč a v Přelouči 200 Kč,"},
    kPismenoG,
    TRadek{"h)", utInformace, 1,
           "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
           "písmenem g), kromě Nymburku, částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x 2.5,\r\n\r\ns tím, že v "
           "Orlové je základní cena 400 Kč, v Litvínově 300 Kč, v Jirkově 250 Kč, v Bílině a Krupce\u00A0200\u00A0Kč,"},
    TRadek{
        "i)", utInformace, 1,
        "400 Kč ve městech Benešov, Beroun, Blansko, Bruntál, Břeclav, Česká Lípa, Domažlice, Havlíčkův Brod, Hodonín, "
        "Cheb, Chrudim, Jablonec nad Nisou, Jeseník, Jičín, Jindřichův Hradec, Klatovy, Kolín, Kroměříž, Kutná Hora, "
        "Litoměřice, Louny, Mělník, Náchod, Nový Jičín, Nymburk, Pelhřimov, Písek, Prachatice, Prostějov, Příbram, "
        "Rakovník, Rokycany, Rychnov nad Kněžnou, Semily, Sokolov, Strakonice, Svitavy, Šumperk, Tábor, Tachov, "
        "Trutnov, Třebíč, Uherské Hradiště, Ústí nad Orlicí, Vsetín, Vyškov, Znojmo a Žďár nad Sázavou,"},
    kPismenoJ,
    TRadek{"k)", utInformace, 1,
           "v ostatních obcích neuvedených pod písmeny a) až j), kromě Litomyšle, částku vypočtenou podle "
           "vzorce\r\n\r\n\tZC = Cp x 1.0,\r\n\r\ns tím, že v Litomyšli je základní cena 200 Kč,"},
    kPismenoL,
}};

// Subsections 2 to 6 from 3/2008 to 364/2010.
constexpr std::array<TRadek, 7> kOdstavce2az6{{
    kOdstavec2,
    TRadek{"(3)", utInformace, 3,
           "Cenou v Kč/m2 nezastavěného pozemku určeného k zastavění regulačním plánem, rozhodnutím o umístění stavby, "
           "územním souhlasem, ohlášením stavebnímu úřadu a veřejnoprávní smlouvou, kromě pozemků uvedených v odstavci "
           "7, je cena uvedená v odstavci 1 písm. a) až l), se zdůvodněním upravená podle přílohy č. 21 a vynásobená "
           "koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39. Přitom platí, že"},
    kOdstavec3A,
    kOdstavec3B,
    TRadek{"(4)", utInformace, 4,
           "Cenou v Kč/m2 nezastavěného pozemku určeného rozhodnutím o změně využití území pro skládky, skladové, "
           "odstavné a manipulační plochy, přírodní sportoviště a rekreační plochu nebo pozemku takto již užívaného, s "
           "výjimkou pozemku oceňovaného podle odstavce 8, je cena uvedená v odstavci 1 písm. a) až l), vynásobená "
           "koeficientem 0,50. Tato cena se upraví se zdůvodněním podle přílohy č. 21 a vynásobí se koeficienty Ki z "
           "přílohy č. 38 a Kp z přílohy č. 39."},
    kOdstavec5,
    TRadek{
        "(6)", utInformace, 6,
        "Pozemky oceňované podle odstavce 7 a podle §\u00A031 a §\u00A032 odst. 3 a 4 netvoří jednotný funkční celek."},
}};

// § 28 of 3/2008.
constexpr auto kParagraf3of2008 = Spoj(
    kUvod2008, kPismena2008, kOdstavce2az6,
    std::array<TRadek, 4>{
        {{"(7)", utInformace, 7,
          "Cenou v Kč/m2 pozemku evidovaného v katastru nemovitostí v druhu pozemku ostatní plocha se způsobem využití "
          "pozemku dráha, dálnice, silnice, ostatní veřejná komunikace, ostatní veřejně užívaná dopravní plocha a "
          "veřejná prostranství, která nejsou součástí pozemní komunikace, jakož i pozemku k uvedeným účelům již "
          "užívaného nebo teprve určeného rozhodnutím o umístění stavby nebo regulačním plánem, je cena uvedená v "
          "odstavci 1 písm. a) až l), se zdůvodněním upravená srážkami podle položek č. 3.1. až 3.5. z tabulky č. 3 "
          "přílohy č. 21 a vynásobená koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39. Přitom platí, že"},
         TRadek{"a)", utInformace, 7,
                "slouží-li oceňovaný pozemek veřejně provozované pozemní komunikaci nebo je-li ke stejnému účelu určen "
                "podle stavebního zákona, je výslednou cenou pozemku pozemní komunikace se zpevněným, neprašným "
                "povrchem, nejméně cena uvedená v odstavci 1 písm. a) až l), upravená koeficientem 0,60 a nejvýše její "
                "trojnásobek,"},
         TRadek{"b)", utInformace, 7,
                "je-li oceňovaný pozemek pozemní komunikace v uzavřeném areálu nebo je-li v souboru nemovitostí s "
                "komerční využitelností, například parkoviště ve funkčním celku s obchodem, obchodním domem, hotelem, "
                "restaurací a jim obdobným zařízením s obchodními, stravovacími a ubytovacími službami, domem služeb a "
                "jinými objekty k poskytování úplatných služeb, administrativními objekty atd., vč. parkovacích a "
                "obslužných ploch, jeho cena uvedená v odstavci 1 písm. a) až l) se upraví se zdůvodněním podle "
                "příslušných položek tabulky č. 1 v příloze č. 21 a vynásobí se koeficienty Ki z přílohy č. 38 a Kp z "
                "přílohy č. 39."},
         TRadek{"(8)", utInformace, 8,
                "Cenou v Kč/m2 pozemku, na který bylo vydáno rozhodnutí o změně využití území, týkající se těžebních a "
                "jim obdobných činností nebo s nimi souvisejícími pracemi na zemském povrchu, zejména pro zřizování "
                "lomů, pískoven, odvalů a výsypek, je cena uvedená v odstavci 1 písm. a) až l), vynásobená "
                "koeficientem 0,75. Tato cena se dále neupravuje."}}},
    kOdstavec9,
    TRadek{"(10)", utInformace, 10,
           "Je-li na pozemku, k němuž byl vydán regulační plán, územní souhlas, územní rozhodnutí, bylo učiněno "
           "ohlášení stavebnímu úřadu nebo uzavřena veřejnoprávní smlouva20), stavba, ocení se pozemek podle "
           "skutečného účelu užití."},
    kOdstavec11, kNejmene10);

// § 28 of 456/2008; 460/2009 and 364/2010 replace subsections 7, 8 and 12.
constexpr auto kParagraf456of2008 = Spoj(
    kUvod2008, kPismena2009, kOdstavce2az6,
    std::array<TRadek, 4>{
        {{"(7)", utInformace, 7,
          "Cenou v Kč/m2 pozemku evidovaného v katastru nemovitostí v druhu pozemku ostatní plocha se způsobem využití "
          "pozemku dráha, dálnice, silnice a ostatní komunikace (dále jen komunikace), pokud jsou veřejně užívány, "
          "včetně jejich součástí a veřejné prostranství, které není součástí komunikace, k uvedeným účelům již "
          "užívaného nebo teprve určeného rozhodnutím o umístění stavby nebo regulačním plánem, je cena uvedená v "
          "odstavci 1 písm. a) až l), upravená dále uvedeným způsobem. Přitom platí, že"},
         kKomunikaceA,
         TRadek{
             "b)", utInformace, 7,
             "je-li oceňovaný pozemek komunikace veřejnosti nepřístupný nebo přístupný omezeně, popřípadě je v "
             "uzavřeném areálu nebo je-li v souboru nemovitostí s komerční využitelností, zejména jde-li o parkoviště "
             "ve funkčním celku s prodejnou, obchodním domem, hotelem, restaurací a jim obdobným zařízením s "
             "obchodními, stravovacími a ubytovacími službami, domem služeb a jinými objekty k poskytování úplatných "
             "služeb, včetně služeb motoristům, s administrativními objekty, včetně parkovacích a obslužných ploch, "
             "jeho cena uvedená v odstavci 1 písm. a) až l) se upraví zdůvodněnými srážkami a přirážkami podle tabulky "
             "č. 1 v příloze č. 21 a vynásobí se koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39."},
         TRadek{"(8)", utInformace, 8,
                "Cenou v Kč/m2 pozemku, na který bylo vydáno rozhodnutí o změně využití území, týkající se těžebních a "
                "jim obdobných činností nebo s nimi souvisejícími pracemi na zemském povrchu, zejména pro zřizování "
                "lomů, pískoven, odvalů a výsypek, je cena uvedená v odstavci 1 písm. a) až l), vynásobená "
                "koeficientem 0,50 v městech s počtem nad 250 tis. obyvatel, koeficientem 0,75 v městem s počtem od 5 "
                "do 250 tis. obyvatel a koeficientem 1,00 v ostatních městech a obcích. Takto upravená cena se dále "
                "vynásobí koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39."}}},
    kOdstavec9, kOdstavec10z2008, kOdstavec11, kNejmene10);
// Has the same skeleton as the table of 456/2008, with subsections 7, 8 and 12 exchanged. Text
// constants are wrapped in a TRadek on the spot, where they get their number and group. 364/2010
// reads this table too.
constexpr auto kParagraf460of2009 =
    Spoj(kUvod2008, kPismena2009, kOdstavce2az6, TRadek{"(7)", utInformace, 7, kKomunikace2009}, kKomunikaceA,
         kKomunikaceB2009, TRadek{"(8)", utInformace, 8, kTezba2009}, kOdstavec9, kOdstavec10z2008, kOdstavec11,
         TRadek{"(12)", utInformace, 12, "Cena zjištěná podle odstavců 1 až 11 činí nejméně 20 Kč/m2."});

// § 28 and § 28a of 387/2011 and 450/2012; only the heading of § 28a does not
// exclude the other rows of its group.
constexpr auto kParagraf387of2011 =
    Spoj(TRadek{"§\u00A028", utTitulek, 1, "Stavební pozemek neuvedený v cenové mapě stavebních pozemků"},
         TRadek{"(1)", utText, 1, kZakladniCena}, kPismena2009, kOdstavec2,
         TRadek{"(3)", utInformace, 3,
                "Cenou v Kč/m2 nezastavěného pozemku určeného k zastavění regulačním plánem, rozhodnutím o umístění "
                "stavby, územním souhlasem, ohlášením stavebnímu úřadu a veřejnoprávní smlouvou, kromě pozemků "
                "uvedených v odstavci 6, je cena uvedená v odstavci 1 písm. a) až l), se zdůvodněním upravená podle "
                "přílohy č. 21 a vynásobená koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39. Přitom platí, že"},
         kOdstavec3A, kOdstavec3B,
         TRadek{"(4)", utInformace, 4,
                "Cenou v Kč/m2 nezastavěného pozemku určeného rozhodnutím o změně využití území pro skládky, skladové, "
                "odstavné a manipulační plochy, přírodní sportoviště a rekreační plochu nebo pozemku takto již "
                "užívaného, s výjimkou pozemku oceňovaného podle odstavce 7, je cena uvedená v odstavci 1 písm. a) až "
                "l), vynásobená koeficientem 0,50. Tato cena se upraví se zdůvodněním podle přílohy č. 21 a vynásobí "
                "se koeficienty Ki z přílohy č. 38 a Kp z přílohy č. 39."},
         kOdstavec5, TRadek{"(6)", utInformace, 7, kKomunikace2009}, kKomunikaceA, kKomunikaceB2009,
         TRadek{"(7)", utInformace, 8, kTezba2009},
         TRadek{"(8)", utInformace, 9,
                "Pro způsob ocenění pozemků jsou rozhodující kriteria uvedená v odstavci 1 až 7 a v §\u00A028a. "
                "Splňuje-li oceňovaný pozemek kriteria uvedená současně ve více odstavcích tohoto ustanovení, platí "
                "pro způsob ocenění toto pořadí použití odstavců: 2, 3, 6, 4, 7 a 5."},
         TRadek{"(9)", utInformace, 10, "Cena zjištěná podle odstavců 1 až 8 činí nejméně 20 Kč/m2."},
         TRadek{"§\u00A028a",
                utTitulek,
                11,
                "Společná ustanovení pro stavební pozemek neuvedený v cenové mapě stavebních pozemků",
                {},
                "",
                {},
                "",
                false},
         TRadek{"(1)", utInformace, 11,
                "Pozemky oceňované podle §\u00A028 odst.\u00A06 a podle §\u00A031 a §\u00A032 odst.\u00A03 a 4 netvoří "
                "jednotný funkční celek."},
         TRadek{"(2)", utInformace, 12,
                "Pozemek evidovaný v katastru nemovitostí v druhu pozemku zastavěná plocha a nádvoří se bez ohledu na "
                "skutečný rozsah zastavění ocení podle §\u00A028 odst.\u00A02."},
         TRadek{"(3)", utInformace, 13, kPodleUcelu});

// § 4 and § 5 from 441/2013: headings, the rest text rows.

// "..." stands for the symbols the decree explains below a formula.
constexpr TRadek Symboly(int Skupina) { return {"", utText, Skupina, "..."}; }
// The same where the decree leaves a line after them.
constexpr TRadek SymbolyOdstavec(int Skupina) { return {"", utText, Skupina, "...\r\n\u00A0"}; }
// Heading of § 4, shared by the three tables from 441/2013 on. It is in group 1 together with
// subsection (1).
constexpr TRadek kTitul4 = {"§\u00A04", utTitulek, 1, "Stavební pozemek neoceněný v cenové mapě stavebních pozemků"};
// Here Cislo holds the symbol "k" of the formula in subsection (6) instead of a number. The
// sentence ends with "činí", so the rows with 0,85 and 0,60 have to follow at once; they have an
// empty Cislo and the same group 6.
constexpr TRadek kKoeficientK = {"k", utText, 6, "koeficient pro úpravu základní ceny pozemku činí"};
// The rows of § 5 start at group 11, while § 4 ends with 7. As both paragraphs number their
// subsections from (1), the group is what keeps "(1)" of § 5 apart from "(1)" of § 4.
constexpr TRadek kTitul5 = {"§\u00A05", utTitulek, 11,
                            "Společná ustanovení pro stavební pozemek neuvedený v\u00A0cenové mapě stavebních pozemků"};
// Keeps number "(2)" and group 12 in all three tables of § 5, so the complete row can be shared,
// not just its text.
constexpr TRadek kSpolecne2 = {
    "(2)", utText, 12,
    "Pozemek evidovaný v katastru nemovitostí v druhu pozemku zastavěná plocha a\u00A0nádvoří se ocení podle "
    "§\u00A04\u00A0odst.\u00A01 bez ohledu na skutečný rozsah zastavění."};
// Shared as bare text because its place moves: it is "(4)" in group 14 for 441/2013 and 199/2014,
// but "(3)" in group 13 for 345/2015, which has no subsection on the order of precedence.
constexpr const char *kPopisyZnaku =
    "Popisy hodnocených znaků, charakteristik jejich kvalitativních pásem a\u00A0jejich hodnoty jsou uvedeny "
    "v\u00A0příslušných tabulkách příloh uvedených v §\u00A03 a\u00A04. Hodnota i-tého znaku se stanoví začleněním "
    "nemovitosti podle jejích charakteristik do kvalitativního pásma znaku.";
// Moves along with the text above: "(5)" in group 15, and from 345/2015 "(4)" in group 14. The
// rounding rule is only quoted; no index is calculated or rounded here.
constexpr const char *kIndexy = "Indexy se pro další výpočet zaokrouhlují na tři desetinná místa.";
// Wording that 199/2014 and 345/2015 share.
constexpr TRadek kKomunikace2014 = {
    "(3)", utText, 3,
    "Základní cena upravená stavebního pozemku evidovaného v\u00A0katastru nemovitostí v\u00A0druhu pozemku ostatní "
    "plocha se způsobem využití pozemku dráha, dálnice, silnice a\u00A0ostatní komunikace včetně jejich součástí, "
    "a\u00A0veřejné prostranství, které není součástí pozemní komunikace, jakož i\u00A0pozemku k\u00A0uvedeným účelům "
    "již užívaného nebo teprve určeného rozhodnutím o\u00A0umístění stavby nebo regulačním plánem, je cena určená "
    "podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x I,"};
// Uses both numbers of a row: Text, 0.15, Za1, 0.75, Za2 read "ZC x 0,15 < ZCU < ZC x 0,75." with
// a decimal comma. For ZC = 1 000 Kč the price lies between 150 and 750 Kč. The table of 441/2013
// has other limits, 0,40 and 1,2, in a row of its own.
constexpr TRadek kMezeKomunikace2014 = {"",
                                        utText,
                                        3,
                                        "Pro veřejné pozemní komunikace se zpevněným povrchem a dráhy platí, "
                                        "že\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZC x ",
                                        {2, 0.15},
                                        " < ZCU < ZC x ",
                                        {2, 0.75},
                                        "."};
// Lifts the limits of the row before it for certain roads. 441/2013 says this inside the row with
// its limits and has a different subsection (4), on public greenery, so this row cannot be used
// there.
constexpr TRadek kOmezeni2014 = {"(4)", utText, 4,
                                 "Omezení podle odstavce 3\u00A0neplatí pro pozemní komunikaci, která je veřejnosti "
                                 "nepřístupná nebo přístupná omezeně, nebo je-li společně užívaná s\u00A0nemovitou "
                                 "věcí využívanou k\u00A0podnikání, včetně parkovacích a\u00A0obslužných ploch."};
// The table of 441/2013 states the same amounts in its own row; the texts differ only in where the
// no-break spaces stand.
constexpr TRadek kNejmene30z2014 = {
    "(7)", utText, 7,
    "Cena zjištěná podle odstavců\u00A01\u00A0až\u00A05 činí nejméně 30\u00A0Kč\u00A0za\u00A0m2, podle odstavce\u00A06 "
    "činí nejméně pro zastavěné pozemky 20\u00A0Kč\u00A0za\u00A0m2, pro nezastavěné pozemky "
    "10\u00A0Kč\u00A0za\u00A0m2."};

// The four rows on roads, in the order in which they have to be read: the formula, its symbols,
// the limits, and the exception to the limits. Spoj counts them as one part of four rows.
constexpr std::array<TRadek, 4> kOdstavce3a4z2014{{
    kKomunikace2014,
    SymbolyOdstavec(3),
    kMezeKomunikace2014,
    kOmezeni2014,
}};

// § 4 and § 5 of 441/2013.
constexpr auto kParagraf441of2013 = Spoj(
    kTitul4,
    TRadek{"(1)", utText, 1,
           "Základní cena upravená stavebního pozemku evidovaného v katastru nemovitostí v\u00A0druhu pozemku "
           "zastavěná plocha a\u00A0nádvoří nebo pozemku k\u00A0tomuto účelu již užívaného a\u00A0pozemky "
           "v\u00A0jednotném funkčním celku s\u00A0ním se určí, není-li dále stanoveno jinak, podle "
           "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x I,"},
    Symboly(1),
    TRadek{"(2)", utText, 2,
           "Základní cena upravená nezastavěného pozemku, nebo jeho části, určeného k\u00A0zastavění regulačním "
           "plánem, rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu "
           "a\u00A0veřejnoprávní smlouvou, kromě pozemků uvedených v odstavci\u00A03, je cena určená podle "
           "odstavce\u00A01, vynásobená koeficientem\u00A00,80."},
    TRadek{"(3)", utText, 3,
           "Základní cena upravená stavebního pozemku evidovaného v\u00A0katastru nemovitostí v\u00A0druhu pozemku "
           "ostatní plocha se způsobem využití pozemku dráha, dálnice, silnice a\u00A0ostatní komunikace, včetně "
           "jejich součástí a\u00A0veřejné prostranství, kromě veřejné zeleně a\u00A0parků, (dále jen „komunikace“), "
           "jakož i\u00A0pozemku k\u00A0uvedeným účelům již užívaného nebo teprve určeného rozhodnutím o\u00A0umístění "
           "stavby nebo regulačním plánem, je cena určená podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU "
           "= ZC x P1 x P2 x P3 x P4,\r\n\r\n"},
    SymbolyOdstavec(3),
    TRadek{"",
           utText,
           3,
           "Pro veřejné komunikace se zpevněným povrchem platí, že ZC x ",
           {2, 0.40},
           " < ZCU < ZC x ",
           {1, 1.2},
           ".\r\n\r\nPro komunikaci, která je veřejnosti nepřístupná nebo přístupná omezeně, nebo je-li společně "
           "užívaná s\u00A0nemovitou věcí komerčně využívanou, včetně parkovacích a\u00A0obslužných ploch, se toto "
           "omezení neuplatní."},
    TRadek{"(4)",
           utText,
           4,
           "Základní cena upravená stavebního pozemku veřejného prostranství, který není součástí komunikace, jako "
           "veřejná zeleň nebo park, je cena určená podle odstavce\u00A03, vynásobená koeficientem\u00A0",
           {1, 0.5},
           "."},
    TRadek{"(5)",
           utText,
           5,
           "Základní cena upravená nezastavěného pozemku, určeného k\u00A0zastavění skládkou regulačním plánem, "
           "rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu a\u00A0veřejnoprávní "
           "smlouvou nebo zastavěného pozemku již takto užívaného, je cena určená podle "
           "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x ",
           {1, 0.8},
           ","},
    Symboly(5),
    TRadek{"(6)", utText, 6,
           "Základní cena upravená nezastavěného pozemku, určeného k\u00A0zastavění regulačním plánem, rozhodnutím "
           "o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu a\u00A0veřejnoprávní smlouvou "
           "pozemku hrází, jezem a\u00A0dalšími stavebními součástmi vodních děl oceňovaných podle §\u00A017 nebo "
           "zastavěného pozemku již takto užívaného, kromě rybníků a malých vodních nádrží, popřípadě části pozemků, "
           "je cena určená podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x k,\r\n\r\n"},
    SymbolyOdstavec(6), kKoeficientK, TRadek{"", utText, 6, "0,85\u00A0pro pozemek již zastavěný vodním dílem,"},
    TRadek{"", utText, 6,
           "0,60\u00A0pro pozemek nebo jeho část nezastavěný, ale vymezený k\u00A0zastavění stavbou vodního díla podle "
           "regulačního plánu, rozhodnutí o\u00A0umístění stavby nebo územním souhlasem, kromě rybníků a\u00A0malé "
           "vodní nádrže, který bude skutečně zastavěný stavbou vodního díla. Pozemek nebo jeho část, který vodním "
           "dílem skutečně zastavěn nebude, se ocení podle §\u00A08 jako vodní plocha."},
    TRadek{"(7)", utText, 7,
           "Cena zjištěná podle odstavců 1 až 5 činí nejméně 30\u00A0Kč\u00A0za\u00A0m2, podle odstavce\u00A06 činí "
           "nejméně pro zastavěné pozemky 20\u00A0Kč\u00A0za\u00A0m2, pro nezastavěné pozemky "
           "10\u00A0Kč\u00A0za\u00A0m2."},
    kTitul5,
    TRadek{"(1)", utText, 11,
           "Pozemky oceňované podle §\u00A04 odst.\u00A03, 4 a 6, §\u00A08 a\u00A0§\u00A09 odst.\u00A04 a 5 netvoří "
           "jednotný funkční celek."},
    kSpolecne2,
    TRadek{"(3)", utText, 13,
           "Splňuje-li oceňovaný pozemek kritéria uvedená současně ve více odstavcích §\u00A04, použijí se při určení "
           "základní ceny upravené odstavce §\u00A04 v pořadí odstavec 1, 2, 3, 5, 6 a 4."},
    TRadek{"(4)", utText, 14, kPopisyZnaku}, TRadek{"(5)", utText, 15, kIndexy},
    TRadek{"(6)", utText, 16,
           "Je-li součet výměr všech pozemků ve funkčním celku se stavbou oceňovanou podle §\u00A013, 14, 35 a 36, "
           "popřípadě s jejich příslušenstvím, větší než 1000\u00A0m2, vynásobí se základní cena upravená pozemku "
           "redukčním koeficientem vypočteným podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0R = (200 + 0,8 x "
           "vp) / vp,\r\n\r\n"},
    SymbolyOdstavec(16));

// § 4 and § 5 of 199/2014.
constexpr auto kParagraf199of2014 = Spoj(
    kTitul4,
    TRadek{"(1)", utText, 1,
           "Základní cena upravená stavebního pozemku evidovaného v\u00A0katastru nemovitostí v\u00A0druhu pozemku "
           "zastavěná plocha a\u00A0nádvoří, kromě pozemku uvedeného v\u00A0odstavci\u00A05, nebo pozemku "
           "k\u00A0tomuto účelu již užívaného a\u00A0pozemky v\u00A0jednotném funkčním celku s\u00A0ním se určí, "
           "není-li dále stanoveno jinak, podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x I,"},
    Symboly(1),
    TRadek{"(2)", utText, 2,
           "Základní cena upravená nezastavěného pozemku, nebo jeho části, určeného k\u00A0zastavění regulačním "
           "plánem, rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu, stavebním "
           "povolením, nebo veřejnoprávní smlouvou, kromě pozemků uvedených v\u00A0odstavcích 3\u00A0až\u00A06, je "
           "cena určená podle odstavce\u00A01, vynásobená koeficientem\u00A00,80."},
    kOdstavce3a4z2014,
    TRadek{"(5)", utText, 5,
           "Základní cena upravená nezastavěného pozemku, určeného k\u00A0zastavění skládkou regulačním plánem, "
           "rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu, stavebním povolením, "
           "nebo veřejnoprávní smlouvou nebo zastavěného pozemku již takto užívaného, je cena určená podle "
           "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x Ip x 0,8,"},
    Symboly(5),
    TRadek{"(6)", utText, 6,
           "Základní cena upravená nezastavěného pozemku, určeného k\u00A0zastavění regulačním plánem, rozhodnutím "
           "o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu a\u00A0veřejnoprávní smlouvou "
           "pozemku hrází, jezem a\u00A0dalšími stavebními součástmi vodních děl oceňovaných podle §\u00A017 nebo "
           "zastavěného pozemku již takto užívaného, kromě rybníků a\u00A0malých vodních nádrží, popřípadě části "
           "pozemků, je cena určená podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x Ip x k,"},
    Symboly(6), kKoeficientK, TRadek{"", utText, 6, "0,85\u00A0pro pozemek již zastavěný vodním dílem,"},
    TRadek{"", utText, 6,
           "0,60\u00A0pro pozemek nezastavěný, ale určený k\u00A0zastavění stavbou vodního díla podle regulačního "
           "plánu, rozhodnutí o\u00A0umístění stavby nebo územním souhlasem, kromě rybníků a\u00A0malé vodní nádrže, "
           "popřípadě jeho část, který bude skutečně zastavěný stavbou vodního díla; pozemek, popřípadě jeho část, "
           "který vodním dílem skutečně zastavěn nebude, se ocení podle §\u00A08 jako vodní plocha."},
    kNejmene30z2014, kTitul5,
    TRadek{"(1)", utText, 11,
           "Pozemky oceňované podle §\u00A04 odst.\u00A03 a\u00A05, §\u00A08 a\u00A0§\u00A09 "
           "odst.\u00A05\u00A0a\u00A06 se oceňují tak, jako by jednotný funkční celek netvořily."},
    kSpolecne2,
    TRadek{"(3)", utText, 13,
           "Splňuje-li oceňovaný pozemek kritéria uvedená současně ve více odstavcích §\u00A04, použijí se při určení "
           "základní ceny upravené odstavce §\u00A04 podle jejich pořadí."},
    TRadek{"(4)", utText, 14, kPopisyZnaku}, TRadek{"(5)", utText, 15, kIndexy},
    TRadek{
        "(6)", utText, 16,
        "Oceňují-li se pozemky podle §\u00A03 v\u00A0jednotném funkčním celku spolu s\u00A0pozemkem, jehož součástí je "
        "stavba oceňovaná podle §\u00A013, 14, 35 a\u00A036, popřípadě s\u00A0jejich příslušenstvím, a\u00A0součet "
        "jejich výměr je větší než 1000 m2, vynásobí se základní cena upravená pozemku redukčním koeficientem "
        "vypočteným podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0R = (200 + 0,8 x vp) / vp,\r\n\r\n"},
    SymbolyOdstavec(16));

// § 4 and § 5 of 345/2015 and 53/2016; the paragraph ends with an empty row.
constexpr auto kParagraf345of2015 =
    Spoj(kTitul4,
         TRadek{"(1)", utText, 1,
                "Základní cena upravená stavebního pozemku evidovaného v\u00A0katastru nemovitostí v\u00A0druhu "
                "pozemku zastavěná plocha a\u00A0nádvoří nebo pozemku k\u00A0tomuto účelu již užívaného a\u00A0pozemky "
                "v\u00A0jednotném funkčním celku s\u00A0ním se určí, není-li dále stanoveno jinak, podle "
                "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x I,"},
         Symboly(1),
         TRadek{"(2)", utText, 2,
                "Základní cena upravená nezastavěného pozemku, nebo jeho části, určeného k\u00A0zastavění regulačním "
                "plánem, rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu, stavebním "
                "povolením, nebo veřejnoprávní smlouvou, kromě pozemků uvedených v\u00A0odstavcích 3\u00A0až\u00A06, "
                "je cena určená podle odstavce\u00A01, vynásobená koeficientem\u00A00,80 v\u00A0případě, "
                "že\u00A0ke\u00A0hranici pozemku nejsou přivedeny žádné inženýrské sítě."},
         kOdstavce3a4z2014,
         TRadek{"(5)", utText, 5,
                "Základní cena upravená nezastavěného pozemku, určeného k\u00A0zastavění skládkou regulačním plánem, "
                "rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu, stavebním "
                "povolením, nebo veřejnoprávní smlouvou nebo zastavěného pozemku již takto užívaného, je cena určená "
                "podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x It x Ip x 0,8,"},
         Symboly(5),
         TRadek{"(6)", utText, 6,
                "Základní cena upravená nezastavěného pozemku určeného regulačním plánem, rozhodnutím o\u00A0umístění "
                "stavby, územním souhlasem, ohlášením stavebnímu úřadu nebo\u00A0veřejnoprávní smlouvou k zastavění "
                "vodním dílem nebo pozemku již zastavěného vodním dílem a dalšími stavebními součástmi vodního díla, "
                "které se eviduje v katastru nemovitostí, nebo\u00A0pozemku rybníku a malé vodní nádrže vedeného v "
                "katastru nemovitostí v druhu zastavěná plocha a nádvoří, je cena určená podle "
                "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x It x Ip x k,"},
         Symboly(6), kKoeficientK,
         TRadek{"", utText, 6,
                "0,85\u00A0pro pozemek již zastavěný vodním dílem, nebo pozemku vedeného v katastru nemovitostí v "
                "druhu pozemku zastavěná plocha a nádvoří u rybníku a malé vodní nádrže"},
         TRadek{"", utText, 6,
                "0,60\u00A0pro pozemek nezastavěný, ale určený regulačním plánem, rozhodnutím o\u00A0umístění stavby, "
                "územním souhlasem, ohlášením stavebnímu úřadu, nebo veřejnoprávní smlouvou k zastavění vodním dílem, "
                "popřípadě jeho část, která bude skutečně zastavěná stavbou vodního díla"},
         TRadek{"", utText, 6,
                "Pozemek, popřípadě jeho část, který vodním dílem skutečně zastavěn nebude, se ocení podle §\u00A08 "
                "jako vodní plocha."},
         kNejmene30z2014, kTitul5,
         TRadek{"(1)", utText, 11,
                "Pozemky oceňované podle §\u00A04 odst.\u00A03 a\u00A05 se oceňují tak, jako by jednotný funkční celek "
                "netvořily."},
         kSpolecne2, TRadek{"(3)", utText, 13, kPopisyZnaku}, TRadek{"(4)", utText, 14, kIndexy},
         TRadek{"(5)", utText, 15,
                "Oceňují-li se pozemky podle §\u00A03\u00A0a\u00A04 v\u00A0jednotném funkčním celku spolu "
                "s\u00A0pozemkem, jehož součástí je stavba oceňovaná podle §\u00A013, 14, 35 a\u00A036, popřípadě "
                "s\u00A0jejich příslušenstvím, a\u00A0součet jejich výměr je větší než 1000 m2, vynásobí se základní "
                "cena upravená pozemku redukčním koeficientem vypočteným podle "
                "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0R = (200 + 0,8 x vp) / vp,\r\n\r\n"},
         SymbolyOdstavec(15), TRadek{"", utText, 16, ""});

// The sizes are checked so that a row lost or added while editing a shared part stops the build in
// place of changing a table unnoticed. Spoj cannot notice this itself, as it takes its size from
// whatever it is given. Here: opening, 12 letters, 7 rows of subsections 2 to 6, 4 rows of its
// own, then (9), (10), (11) and (12).
static_assert(kParagraf3of2008.size() == 28);
// The same 28 as above: the letters come from kPismena2009 and the four rows on roads and
// quarrying are other texts, but the structure has not changed.
static_assert(kParagraf456of2008.size() == 28);
// Again 28: 1 + 12 + 7, then roads with two letters, quarrying and four closing subsections. The
// check does not see a wrong text, only a wrong number of rows.
static_assert(kParagraf460of2009.size() == 28);
// § 28 has 26 rows: heading, opening, 12 letters, subsections (2) to (9) with their letters. § 28a
// adds its heading and three subsections, which makes 30.
static_assert(kParagraf387of2011.size() == 30);
// § 4 takes 16 rows and § 5 takes 8. The last subsection of § 5 quotes the reduction factor R =
// (200 + 0,8 x vp) / vp: at 1000 m2 it is exactly 1, at 1500 m2 it is 1400 / 1500, about 0,933, so
// the price does not jump at the border.
static_assert(kParagraf441of2013.size() == 24);
// 16 + 8 rows, as for 441/2013, although four of the rows of § 4 come from kOdstavce3a4z2014.
static_assert(kParagraf199of2014.size() == 24);
// One row more than for 199/2014: § 4 gains a row because the sentence on land that will not be
// built on stands by itself, § 5 loses the subsection on precedence, and the empty row at the end
// makes up for it.
static_assert(kParagraf345of2015.size() == 25);

// Gives an empty text for a number that is not set, so PridejRadky can join all five pieces of a
// row without asking which are used. Otherwise the value has exactly Desetiny decimals: {2, 0.40}
// gives "0,40" and {1, 1.2} gives "1,2" where the separator is a comma. The sign has to be tested
// before the cast, since -1 would turn into 255 decimals.
QString CisloVOdstavci(const TCisloOdstavce &Cislo) {
  // The decree's zeros stay: "0,40", not "0,4".
  return Cislo.Desetiny < 0 ? QString() : FormatNumber(std::uint8_t(Cislo.Desetiny), false, 0, Cislo.Hodnota);
}

// Takes a span, so one function serves tables of different sizes without copying them. The span
// only has to be valid during the call, as the texts are converted to QString here.
void PridejRadky(TPridavacUprav &Pridavac, std::span<const TRadek> Radky) {
  // Adds the rows in table order, on which the headings, open sentences and continuation rows
  // depend. Group, kind and exclusiveness come from the row itself. A row with empty texts and no
  // numbers, such as the last one of 345/2015, is still added. The closing zeros are the same for
  // all rows: a paragraph carries no value.
  for (const TRadek &r : Radky)
    Pridavac.Pridej(r.Skupina, r.Exkluzivni, r.Typ, QString::fromUtf8(r.Cislo),
                    QString::fromUtf8(r.Text) + CisloVOdstavci(r.Cislo1) + QString::fromUtf8(r.Za1) +
                        CisloVOdstavci(r.Cislo2) + QString::fromUtf8(r.Za2),
                    0, 0);
}

} // namespace

// Fills Rows with the paragraph for the current section. Under a decree earlier than 3/2008 no
// branch applies and no row is added.
void BuildBuildingLandParagraphRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // Tests from the newest border to the oldest, so the first one that holds is the right one; in
  // the opposite order 3/2008 would catch all later decrees. 53/2016 stops here, and 450/2012
  // stops at 387/2011, being earlier than 441/2013. 364/2010 reaches the branch of 456/2008, where
  // the inner test sends it to the table of 460/2009. A newer wording needs its branch in front of
  // this one.
  if (IsDecreeAtLeast(CurrentSection(), kDecree345of2015))
    PridejRadky(pridavac, kParagraf345of2015);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree199of2014))
    PridejRadky(pridavac, kParagraf199of2014);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree441of2013))
    PridejRadky(pridavac, kParagraf441of2013);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree387of2011))
    PridejRadky(pridavac, kParagraf387of2011);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree456of2008))
    PridejRadky(pridavac, IsDecreeEarlierThan(CurrentSection(), kDecree460of2009)
                              ? std::span<const TRadek>(kParagraf456of2008)
                              : std::span<const TRadek>(kParagraf460of2009));
  else if (IsDecreeAtLeast(CurrentSection(), kDecree3of2008))
    PridejRadky(pridavac, kParagraf3of2008);
  // Closes the table after the last row, and also when no branch has added one.
  pridavac.Dokonci();
}
