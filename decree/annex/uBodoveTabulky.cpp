/*
 * Builds the rows of the point tables of annexes 1 to 5 for the decree of a section and reads
 * points back from them. Each builder picks a constant row table and a points list by decree;
 * Vytvor walks both in step, and TPridavacKonstrukci turns each row into a TPolozkaKonstrukce with
 * an identifier taken from its label. ElementPoints then returns a row's points or throws
 * EMissingElementPoints, whose text names the row, the annex and the decree. Rows and points are
 * joined by position alone, so a table and its lists must keep the same order.
 */
#include "decree/annex/uBodoveTabulky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// One row of an annex as plain data: level, kind and label as the annex
// words it (PopisekOd393 the wording from 393/1991 where it differs). A
// group row carries its floor filter codes before and from 393/1991. The
// points of the element rows (neither group nor sub-heading) are taken in
// row order from the annex's points list, extracted from the published
// decrees into uBodoveTabulkyBody.inc.
struct TBodovyRadek {
  // 0 for a group, 1 for an element or sub-heading, 2 for an option under a level 1 row.
  // Identifikator looks back from a level 2 row to the nearest level 1 row, so options must stand
  // directly below the element or sub-heading they belong to.
  int Uroven;
  // Decides through MaBody whether the row draws a value from the points list. Changing a row
  // between ktLA or ktGR and another kind shifts every later row of the table by one value, which
  // the asserts below catch as a count mismatch.
  TKonstrukceTyp Typ;
  // UTF-8 text. What stands before the first space becomes the row's identifier, so a label has to
  // open with its number or letter followed by a plain space: "2.1. s vodorovnou izolací" yields
  // "2.1". Renumbering a label therefore changes PolozkaID as well.
  const char *Popisek;
  // Goes into PocetBodu of rows that have no points, before 393/1991. Sub-headings leave it at 0.
  // On an element row it is never read; the two zeros in rows such as 9.1 b) of annex 1 only fill
  // the places before PopisekOd393.
  int Kod = 0;
  // Read instead of Kod from 393/1991 on. There is no fallback to Kod, so a code that stays the
  // same must be written twice, as in the group "2. Základy" with 2, 2; with only the first one
  // given, the group would get 0 from 393/1991.
  int KodOd393 = 0;
  // Null means the wording did not change and Popisek serves both periods. The leading number is
  // the same in both wordings, so the identifier does not depend on the decree: annex 1 row 14.3
  // is "14.3" either way.
  const char *PopisekOd393 = nullptr;
};

// The one test that ties rows to points: PocetBodovanych counts with it at compile time and Vytvor
// advances through the points list with it. Both must use the same test, or the asserts would no
// longer guarantee that the list is long enough.
constexpr bool MaBody(const TBodovyRadek &Radek) { return Radek.Typ != ktGR && Radek.Typ != ktLA; }

// Annex 1 as worded before 393/1991, with the six wordings 393/1991 changed.
constexpr TBodovyRadek kPriloha1[] = {
    {0, ktGR, "1. Osazení do terénu", 1, 1},
    {1, ktLA, "1.1. v průměrné hloubce 2 m a více"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {1, ktLA, "1.2. v průměrné hloubce nad 1 m do 2 m"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {1, ktLA, "1.3. v průměrné hloubce do 1 m"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {0, ktGR, "2. Základy", 2, 2},
    {1, ktRB, "2.1. s vodorovnou izolací"},
    {1, ktRB, "2.2. bez izolace"},
    {0, ktGR, "3. Zdivo", 0, 0},
    {1, ktLA, "3.1. vyzdívané v tloušťce (skladebné)"},
    {2, ktRB, "a) do 30 cm"},
    {2, ktRB, "b) nad 30 do 40 cm"},
    {2, ktRB, "c) nad 40 do 50 cm"},
    {2, ktRB, "d) nad 50 do 60 cm"},
    {2, ktRB, "e) nad 60 cm"},
    {1, ktRB, "3.2. z monolitického betonu"},
    {1, ktLA, "3.3. montované z prefabrikovaných dílců"},
    {2, ktRB, "a) betonových"},
    {2, ktRB, "b) na bázi dřeva"},
    {1, ktLA, "3.4. dřevěné v tloušťce"},
    {2, ktRB, "a) do 16 cm"},
    {2, ktRB, "b) nad 16 cm do 20 cm"},
    {2, ktRB, "c) nad 20 cm"},
    {0, ktGR, "4. Stropy", 0, 0},
    {1, ktLA, "4.1. s rovným podhledem"},
    {2, ktRB, "a) pořízené po roce 1960"},
    {2, ktRB, "b) pořízené do roku 1960"},
    {1, ktLA, "4.2. s viditelnými trámy"},
    {2, ktRB, "a) železobetonové"},
    {2, ktRB, "b) dřevěné"},
    {1, ktRB, "4.3. klenbové"},
    {0, ktGR, "5. Krov", 4, 4},
    {1, ktRB, "5.1. složitý s nestejnou výškou hřebenů a valbami"},
    {1, ktRB, "5.2. vaznicový valbový, stanový"},
    {1, ktRB, "5.3. vaznicový sedlový, mansardový"},
    {1, ktRB, "5.4. hambalkový"},
    {1, ktRB, "5.5. pultový"},
    {1, ktRB, "5.6. sbíjený příhradový"},
    {0, ktGR, "6. Krytiny střechy na krovu", 4, 4},
    {1, ktLA, "6.1. plechové"},
    {2, ktRB, "a) z mědi"},
    {2, ktRB, "b) z hliníku"},
    {2, ktRB, "c) pozinkované"},
    {1, ktLA, "6.2. pálenené"},
    {2, ktRB, "a) prejzové"},
    {2, ktRB, "b) dvojité, hladké, esovky, holand, portugal, dvoudrážkové"},
    {2, ktRB, "c) jednodrážkové"},
    {1, ktRB, "6.3. z cementových drážkovek"},
    {1, ktLA, "6.4. osinkocementové"},
    {2, ktRB, "a) z šablon na bednění"},
    {2, ktRB, "b) z šablon na latě a z vlnitých desek"},
    {1, ktRB, "6.5. lepenkové"},
    {1, ktRB, "6.6. šindelové a doškové"},
    {0, ktGR, "7. Krytiny na plochých střechách", 4, 4},
    {1, ktRB, "7.1. z měděného plechu"},
    {1, ktRB, "7.2. z dlaždic"},
    {1, ktRB, "7.3. z hliníkového plechu"},
    {1, ktRB, "7.4. z pozinkovaného plechu"},
    {1, ktRB, "7.5. z asfaltových a svařovaných pásů"},
    {1, ktRB, "7.6. z asfaltové lepenky"},
    {1, ktRB, "7.7. z cementového potěru"},
    {0, ktGR, "8. Klempířské konstrukce", 4, 4},
    {1, ktRB, "8.1. z měděného plechu (min. žlaby, svody, kolem komínů a průniků)"},
    {1, ktLA, "8.2. z pozinkovaného plechu"},
    {2, ktRB, "a) úplné střechy (žlaby, svody, komíny, průniky)"},
    {2, ktRB, "b) jen žlaby a svody"},
    {2, ktRB, "c) parapety"},
    {0, ktGR, "9. Fasádní omítky", 3, 3},
    {1, ktLA, "9.1. přes 2/3 omítané plochy stěny"},
    {2, ktED, "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované"},
    {2, ktED, "b) vápenné a váp. cem. hladké a spárované zdivo", 0, 0, "b) vápenné a váp. cem. hladké spárované zdivo"},
    {1, ktLA, "9.2. přes 1/2 do 2/3 omítané plochy stěny"},
    {2, ktED, "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované"},
    {2, ktED, "b) vápenné a váp. cem. hladké a spárované zdivo", 0, 0, "b) vápenné a váp. cem. hladké spárované zdivo"},
    {1, ktLA, "9.3. přes 1/3 do 1/2 omítané plochy stěny"},
    {2, ktED, "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované"},
    {2, ktED, "b) vápenné a váp. cem. hladké a spárované zdivo", 0, 0, "b) vápenné a váp. cem. hladké spárované zdivo"},
    {1, ktLA, "9.4. do 1/3 omítané plochy stěny"},
    {2, ktED, "a) břízolit, omítky na bázi umělých hmot, vápenné štukové, drásané a odtrhované"},
    {2, ktED, "b) vápenné a váp. cem. hladké a spárované zdivo", 0, 0, "b) vápenné a váp. cem. hladké spárované zdivo"},
    {0, ktGR, "10. Obklady fasád", 3, 3},
    {1, ktLA, "10.1. nad 2/3 obkládané stěny"},
    {2, ktED, "a) obkladové zdivo z přírod. kamene (haklíky, kopáky)"},
    {2, ktED, "b) obklady řemínkové a z kamenných desek"},
    {2, ktED, "c) obklady keramické a obklady dřevem"},
    {2, ktED, "d) spárované lícovky a zdivo z lomového kamene"},
    {2, ktED, "e) obklady šindelem"},
    {2, ktED, "f) obklady osinkocementovými šablonami"},
    {2, ktED, "g) umělý kámen"},
    {1, ktLA, "10.2. nad 1/2 do 2/3 obkládané stěny"},
    {2, ktED, "a) obkladové zdivo z přírod. kamene (haklíky, kopáky)"},
    {2, ktED, "b) obklady řemínkové a z kamenných desek"},
    {2, ktED, "c) obklady keramické a dřevěné"},
    {2, ktED, "d) spárované lícovky a zdivo z lomového kamene"},
    {2, ktED, "e) obklady šindelem"},
    {2, ktED, "f) obklady osinkocementovými šablonami"},
    {2, ktED, "g) umělý kámen"},
    {1, ktLA, "10.3. nad 1/3 do 1/2 obkládané stěny"},
    {2, ktED, "a) obkladové zdivo z přírod. kamene (haklíky, kopáky)"},
    {2, ktED, "b) obklady řemínkové a z kamenných desek"},
    {2, ktED, "c) obklady keramické a dřevěné"},
    {2, ktED, "d) spárované lícovky a zdivo z lomového kamene"},
    {2, ktED, "e) obklady šindelem"},
    {2, ktED, "f) obklady osinkocementovými šablonami"},
    {2, ktED, "g) umělý kámen"},
    {1, ktLA, "10.4. do 1/3 obkládané stěny"},
    {2, ktED, "a) obkladové zdivo z přírod. kamene (haklíky, kopáky)"},
    {2, ktED, "b) obklady řemínkové a z kamenných desek"},
    {2, ktED, "c) obklady keramické a dřevěné"},
    {2, ktED, "d) spárované lícovky a zdivo z lomového kamene"},
    {2, ktED, "e) obklady šindelem"},
    {2, ktED, "f) obklady z osinkocementových šablon"},
    {2, ktED, "g) umělý kámen"},
    {0, ktGR, "11. Vnitřní obklady", 0, 0},
    {1, ktED, "11.1. převážné části koupelny min. do 1.35 m výšky"},
    {1, ktED, "11.2. převážné části prádelny min do 1.35 m výšky"},
    {1, ktED, "11.3. vany"},
    {1, ktED, "11.4. samostatné sprchy"},
    {1, ktED, "11.5. WC min. do výšky 1 m"},
    {1, ktED, "11.6. kuchyně min. u sporáku a dřezu (je-li dřez na stěně)"},
    {0, ktGR, "12. Schody s povrchem", 0, 0},
    {1, ktRB, "12.1. mramor"},
    {1, ktRB, "12.2. žula"},
    {1, ktRB, "12.3. tvrdé dřevo, modřín"},
    {1, ktRB, "12.4. teraco, PVC, guma"},
    {1, ktRB, "12.5. pískovec, cementový potěr, cihelné"},
    {1, ktRB, "12.6. měkké dřevo s podstupnicemi"},
    {1, ktRB, "12.7. měkké dřevo bez podstupnic"},
    {1, ktRB, "12.8. kovové"},
    {0, ktGR, "13. Dveře", 0, 0},
    {1, ktRB, "13.1. plné nebo zasklené dýhované nebo z tvrdého dřeva"},
    {1, ktRB, "13.2. hladké plné nebo prosklené"},
    {1, ktRB, "13.3. rámové náplňové"},
    {1, ktRB, "13.4. ocelové a svlakové"},
    {0, ktGR, "14. Okna", 0, 0},
    {1, ktRB,
     "14.1. dvojitá nebo zdvojená hliníková, dřevohlin. a z tvrdého dřeva, hliníková, dřevohlin. a u tvrdého dřeva s "
     "dvoj nebo trojsklem",
     0, 0,
     "14.1. dvojitá nebo zdvojená hliníková, dřevohlin. a z tvrdého dřeva, hliníková, dřevohlin. a z tvrdého dřeva s "
     "dvoj nebo trojsklem"},
    {1, ktRB, "14.2. dřevěná dvojitá s deštěným ostěním, dřevěná s trojsklem"},
    {1, ktRB, "14.3. dvojitá rámová (ven a dovnitř otvír.)", 0, 0, "14.3. dvojitá rámová (ven a dovnitř otevír.)"},
    {1, ktRB, "14.4. zdvojená ostatní, dřevěná s dvojsklem"},
    {1, ktRB, "14.5. jednoduchá dřevěná nebo ocelová"},
    {0, ktGR, "15. Podlahy obytných místností (kromě obyt. kuchyní)", 0, 0},
    {1, ktRB, "15.1. parkety, vlýsky (kromě bukových), korek"},
    {1, ktRB, "15.2. povlaky netkané všívané (např. kovral)"},
    {1, ktRB, "15.3. vlýsky bukové"},
    {1, ktRB, "15.4. povlaky textilní vpichované (např. jekor)"},
    {1, ktRB, "15.5. povlaky gumové, z PVC, lino"},
    {1, ktRB, "15.6. palubky, prkna, xylolit"},
    {0, ktGR, "16. Dlažby a podlahy ostatních místností", 0, 0},
    {1, ktRB, "16.1. mramorové"},
    {1, ktRB, "16.2. keramické"},
    {1, ktRB, "16.3. xylolit, dlaždice, palubky, prkna"},
    {1, ktRB, "16.4. teraco, lepené podlahové povlaky"},
    {1, ktRB, "16.5. cement. dlaždice, litý xylolit"},
    {1, ktRB, "16.6. cement. potěr, cihelná dlažba"},
    {0, ktGR, "17. Vytápění", 0, 0},
    {1, ktLA, "17.1. kotel ÚT"},
    {2, ktCB, "a) na plyn, naftu, topný olej, elektřinu[KOTEL]"},
    {2, ktCB, "b) na tuhá paliva[KOTEL]"},
    {1, ktLA, "17.2. radiátory (za vytápěné podlaží)"},
    {2, ktCB, "a) hliníkové, litinové"},
    {2, ktCB, "b) ocelové a otopné panely"},
    {1, ktLA, "17.3. lokální"},
    {2, ktCB, "a) podlahové elektrické v převážné části podlaží"},
    {2, ktED, "b) akumulační kamna"},
    {2, ktED, "c) plynová kamna"},
    {2, ktED, "d) naftová a stáložárná kamna"},
    {2, ktED, "e) na tuhá paliva obyčejná"},
    {0, ktGR, "18. Elektroinstalace", 0, 0},
    {1, ktRB, "18.1. světelná, třífázová, pojistkové automaty"},
    {1, ktRB, "18.2. světelná, třífázová, pojistky"},
    {1, ktRB, "18.3. pouze světelná, pojistkové automaty"},
    {1, ktRB, "18.4. pouze světelná, pojistky"},
    {0, ktGR, "19. Bleskosvod", 4, 4},
    {1, ktRB, "19. Bleskosvod"},
    {0, ktGR, "20. Rozvod vody", 0, 0},
    {1, ktRB, "20.1. studené a teplé vody z centrálního zdroje"},
    {1, ktRB, "20.2. jen studené vody"},
    {0, ktGR, "21. Zdroj teplé vody", 0, 0},
    {1, ktED, "21.1. zásobníkový ohřívač vody (boiler) elektrický, plynový nebo kombinovaný s ÚT"},
    {1, ktED, "21.2. průtokový plynový ohřívač (karma)"},
    {1, ktED, "21.3. koupelnová kamna na uhlí"},
    {1, ktED, "21.4. malé plynové nebo elektrické ohřívače"},
    {1, ktED, "21.5. kotel ÚT"},
    {0, ktGR, "22. Instalace plynu", 0, 0},
    {1, ktRB, "22.1. rozvod svítiplynu nebo zem. plynu"},
    {1, ktRB, "22.2. rozvod propan-butanu"},
    {0, ktGR, "23. Kanalizace do veřejné sítě nebo žumpy či septiku", 0, 0},
    {1, ktCB, "23.1. z kuchyně"},
    {1, ktCB, "23.2. ze splachovacího záchodu"},
    {1, ktCB, "23.3. z koupelny"},
    {1, ktCB, "23.4. z prádelny"},
    {0, ktGR, "24. Kuchyně", 0, 0},
    {1, ktED,
     "24.1. sporák elektr. nebo plyn. s el. troubou nebo varná jednotka (čtyřhořáková zabudovaná plotna a el. "
     "vestavěná trouba)"},
    {1, ktED, "24.2. plynový sporák"},
    {1, ktED, "24.3. uhelný sporák"},
    {0, ktGR, "25. Vnitřní vybavení", 0, 0},
    {1, ktED, "25.1. vana litinová"},
    {1, ktED, "25.2. vana ocelová smaltovaná"},
    {1, ktED, "25.3. umyvadlo"},
    {1, ktED, "25.4. bidet"},
    {1, ktED, "25.5. samostatná sprcha"},
    {0, ktGR, "26. Záchod", 0, 0},
    {1, ktED, "26.1. splachovací s umývátkem"},
    {1, ktED, "26.2. splachovací bez umývátka"},
    {1, ktED, "26.3. suchý (uvnitř budovy)"},
    {0, ktGR, "27. Balkón", 0, 0},
    {1, ktCB, "27.1. výměry nad 5 m2"},
    {1, ktCB, "27.2. výměry do 5 m2"},
    {0, ktGR, "28. Krb", 0, 0},
    {1, ktED, "28. Krb"},
    {0, ktGR, "29. Sauna", 0, 0},
    {1, ktCB, "29. Sauna"},
    {0, ktGR, "30. Okenní žaluzie", 0, 0},
    {1, ktRB, "30.1. dřevěné"},
    {1, ktRB, "30.2. kovové"},
    {0, ktGR, "31. Skříně", 0, 0},
    {1, ktED, "31. Vestavěné skříně mimo spižní o min. výšce 2 m, šířce 0.6 m a hloubce 0.3 m"},
    {0, ktGR, "32. Odsávač par", 0, 0},
    {1, ktED, "32. Odsávač par"},
    {0, ktGR, "33. Domácí telefon", 0, 0},
    {1, ktCB, "33. Domácí telefon (rozvod pod omítkou)"},
    {0, ktGR, "34. Antény", 0, 0},
    {1, ktCB, "34. Rozvod televizní a radioantény (pod omítkou)"},
    {0, ktGR, "35. Okenice", 0, 0},
    {1, ktCB, "35. Okenice"},
    {0, ktGR, "36. Mříže", 0, 0},
    {1, ktCB, "36. Kovové mříže"},
};

// Annex 2: the same rows and floor codes under both variants.
constexpr TBodovyRadek kPriloha2[] = {
    {0, ktGR, "1. Osazení do terénu", 1, 1},
    {1, ktLA, "1.1. v průměrné hloubce 2 m a více"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {1, ktLA, "1.2. v průměrné hloubce nad 1 m do 2 m"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {1, ktLA, "1.3. v průměrné hloubce do 1 m"},
    {2, ktRB, "a) se svislou izolací"},
    {2, ktRB, "b) bez svislé izolace"},
    {0, ktGR, "2. Základy", 2, 2},
    {1, ktRB, "2.1. s vodorovnou izolací"},
    {1, ktRB, "2.2. bez izolace"},
    {0, ktGR, "3. Podezdívka", 2, 2},
    {1, ktLA, "3.1.-3.3. u chat nepodsklepených"},
    {1, ktLA, "3.1. při průměrné výšce podezdívky do 50 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.2. při průměrné výšce podezdívky nad 50 cm do 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.3. při průměrné výšce podezdívky nad 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.4.-3.6. u chat podsklepených do 1/2 zastavěné plochy"},
    {1, ktLA, "3.4. při průměrné výšce podezdívky do 50 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.5. při průměrné výšce podezdívky nad 50 cm do 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.6. při průměrné výšce podezdívky nad 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.7.-3.9. u chat podsklepených do 3/4 zastavěné plochy"},
    {1, ktLA, "3.7. při průměrné výšce podezdívky do 50 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.8. při průměrné výšce podezdívky nad 50 cm do 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {1, ktLA, "3.9. při průměrné výšce podezdívky nad 100 cm"},
    {2, ktRB, "a) omítaná, spárované cihelné zdivo"},
    {2, ktRB, "b) z opracovaného kamene"},
    {2, ktRB, "c) z lomového kamene, betonu, tvárnic"},
    {0, ktGR, "4. Obvodové stěny", 0, 0},
    {1, ktLA, "4.1. zděné"},
    {2, ktRB, "a) o tl. zdiva do 25 cm"},
    {2, ktRB, "b) o tl. zdiva nad 25 cm do 30 cm"},
    {2, ktRB, "c) o tl. zdiva nad 30 cm"},
    {1, ktLA, "4.2. srubové"},
    {2, ktRB, "a) o tl. stěny do 16 cm"},
    {2, ktRB, "b) o tl. stěny nad 16 cm"},
    {1, ktLA, "4.3. dřevěné"},
    {2, ktRB, "a) dřevěná kostra oboustranně obíjená"},
    {2, ktRB, "b) dřevěná kostra jednostranně obíjená"},
    {1, ktLA, "4.4. montované"},
    {2, ktRB, "a) celodřevěné"},
    {2, ktRB, "b) ostatní"},
    {0, ktGR, "5. Stropy", 0, 0},
    {1, ktRB, "5.1. nespalné"},
    {1, ktRB, "5.2. spalné"},
    {0, ktGR, "6. Krov", 4, 4},
    {1, ktRB, "6.1. stanový, valbový nebo sedlový s možností podkroví"},
    {1, ktRB, "6.2. sedlový nebo valbový bez možnosti podkroví"},
    {1, ktRB, "6.3. pultový, příhradový"},
    {0, ktGR, "7. Krytiny střechy na krovu", 4, 4},
    {1, ktRB, "7.1. taškové, šindel"},
    {1, ktLA, "7.2. plechové"},
    {2, ktRB, "a) na bednění"},
    {2, ktRB, "b) na latích"},
    {1, ktLA, "7.3. osinkocementové"},
    {2, ktRB, "a) na bednění"},
    {2, ktRB, "b) na latích"},
    {1, ktLA, "7.4. asfaltové"},
    {2, ktRB, "a) ze svařovaných pásů"},
    {2, ktRB, "b) lepenkové"},
    {0, ktGR, "8. Krytiny na plochých střechách", 4, 4},
    {1, ktRB, "8.1. plechové"},
    {1, ktLA, "8.2. asfaltové"},
    {2, ktRB, "a) ze svařovaných pásů"},
    {2, ktRB, "b) lepenkové"},
    {0, ktGR, "9. Klempířské konstrukce", 4, 4},
    {1, ktRB, "9.1. úplné"},
    {1, ktRB, "9.2. jen žlaby a svody"},
    {0, ktGR, "10. Úprava vnějších povrchů", 3, 3},
    {1, ktED, "10.1. obklady keramické, dřevěné, kamenné"},
    {1, ktED,
     "10.2. omítky břizolitové, na bázi umělých hmot, štukové, drásané a odtrhované nebo jakékoliv obklady mimo "
     "uvedené pod bodem 10.1."},
    {1, ktED, "10.3. vápenné nebo vápenocementové hladké omítky nebo spárování"},
    {1, ktED, "10.4. nátěry mimo latexové"},
    {1, ktED, "10.5. napuštění impregnací nebo latexové nátěry"},
    {0, ktGR, "11. Vnitřní obklady", 0, 0},
    {1, ktED, "11.1. převážné části koupelny min. do 1.35 m výšky"},
    {1, ktED, "11.2. vany"},
    {1, ktED, "11.3. samostatné sprchy"},
    {1, ktED, "11.4. WC"},
    {1, ktED, "11.5. kuchyně (min. u sporáku)"},
    {0, ktGR, "12. Schodiště", 0, 0},
    {1, ktRB, "12.1. dřevěná konstrukce, schody s podstupnicemi"},
    {1, ktRB, "12.2. dřevěná konstrukce, schody bez podstupnic"},
    {1, ktRB, "12.3. kovová konstrukce s jakýmikoliv stupni"},
    {1, ktRB, "12.4. betonové nebo cihelné"},
    {0, ktGR, "13. Dveře", 0, 0},
    {1, ktRB, "13.1. plné nebo zasklené dýhované nebo z tvrdého dřeva"},
    {1, ktRB, "13.2. plné nebo zasklené hladké nebo z měkkého dřeva"},
    {1, ktRB, "13.3. rámové náplňové"},
    {1, ktRB, "13.4. kovové nebo svlakové"},
    {0, ktGR, "14. Okna", 0, 0},
    {1, ktRB, "14.1. dvojitá z tvrdého dřeva nebo modřínu"},
    {1, ktRB, "14.2. dvojitá s deštěným ostěním"},
    {1, ktRB, "14.3. dvojitá ven i dovnitř otvíravá"},
    {1, ktRB, "14.4. zdvojená"},
    {1, ktRB, "14.5. jednoduchá"},
    {0, ktGR, "15. Podlahy", 0, 0},
    {1, ktRB, "15.1. parkety, vlýsky"},
    {1, ktRB, "15.2. povlaky textilní"},
    {1, ktRB, "15.3. povlaky gumové, PVC, lino nebo palubky, prkna"},
    {1, ktRB, "15.4. keramické dlažby"},
    {1, ktRB, "15.5. cementové dlaždice, teraco, xylolit"},
    {1, ktRB, "15.6. cementový potěr, cihelná dlažba"},
    {0, ktGR, "16. Vytápění", 0, 0},
    {1, ktLA, "16.1. ústřední"},
    {2, ktCB, "a) kotel ÚT[KOTEL]"},
    {2, ktCB, "b) radiátory"},
    {1, ktLA, "16.2. lokální"},
    {2, ktED, "a) akumulační"},
    {2, ktED, "b) naftová, na tuhá paliva stáložárná"},
    {2, ktED, "c) na tuhá paliva"},
    {2, ktED, "d) krb"},
    {0, ktGR, "17. Elektroinstalace", 0, 0},
    {1, ktRB, "17.1. motorová a světelná"},
    {1, ktRB, "17.2. světelná"},
    {1, ktRB, "17.3. rozvod 12 V (z centrálního zdroje pro celý objekt)"},
    {1, ktRB, "17.4. bleskosvod"},
    {0, ktGR, "18. Rozvod vody", 0, 0},
    {1, ktRB, "18.1. studené a teplé z centrálního zdroje"},
    {1, ktRB, "18.2. jen studené"},
    {0, ktGR, "19. Zdroj teplé vody", 0, 0},
    {1, ktED, "19.1. elektrický boiler"},
    {1, ktED, "19.2. plynový průtokový ohřívač na propan-butan (karma)"},
    {1, ktED, "19.3. koupelnová kamna"},
    {1, ktED, "19.4. malý plynový průtokový ohřívač na propan-butan nebo elektrický ohřívač do 10 l"},
    {0, ktGR, "20. Rozvod propan-butanu", 0, 0},
    {1, ktCB, "20. Rozvod propan-butanu"},
    {0, ktGR, "21. Kanalizace do veřejné sítě, žumpy nebo septiku", 0, 0},
    {1, ktCB, "21.1. z kuchyně"},
    {1, ktCB, "21.2. ze splachovacího záchodu"},
    {1, ktCB, "21.3. z koupelny"},
    {0, ktGR, "22. Kuchyně", 0, 0},
    {1, ktED, "22.1. elektrický sporák nebo sporák na propan-butan"},
    {1, ktED, "22.2. uhelný sporák"},
    {1, ktED, "22.3. malý sporáček na uhlí"},
    {0, ktGR, "23. Vnitřní vybavení", 0, 0},
    {1, ktED, "23.1. umyvadlo"},
    {1, ktED, "23.2. vana"},
    {1, ktED, "23.3. samostatná sprcha"},
    {0, ktGR, "24. Záchod", 0, 0},
    {1, ktED, "24.1. splachovací"},
    {1, ktED, "24.2. nesplachovací"},
    {0, ktGR, "25. Balkón", 0, 0},
    {1, ktCB, "25.1. výměry nad 5 m2"},
    {1, ktCB, "25.2. výměry do 5 m2"},
    {0, ktGR, "26. Okenice", 0, 0},
    {1, ktCB, "26. Okenice"},
    {0, ktGR, "27. Mříže", 0, 0},
    {1, ktCB, "27. Mříže"},
    {0, ktGR, "28. Sauna", 0, 0},
    {1, ktCB, "28. Sauna"},
};

// Annex 3 before 316/1990; its group 1 options stand at level 1.
constexpr TBodovyRadek kPriloha3Pred316[] = {
    {0, ktGR, "1. Osazení do terénu v průměrné hloubce nad 1 m", 0, 0},
    {1, ktRB, "a) se svislou izolací"},
    {1, ktRB, "b) bez svislé izolace"},
    {0, ktGR, "2. Základy a podezdívka", 0, 0},
    {1, ktRB, "2.1. betonové, podezdívka cihelná nebo kamenná spárovaná nebo omítaná"},
    {1, ktRB, "2.2. betonové, podezdívka rovněž betonová"},
    {1, ktRB, "2.3. bez podezdívky, pouze základy"},
    {0, ktGR, "3. Svislé konstrukce (mimo společných)", 0, 0},
    {1, ktRB, "3.1. zděné z cihel nebo tvárnic nebo železobetonové s tepelnou izolací, min. tl. 30 cm"},
    {1, ktRB, "3.2. zděné z cihel nebo tvárnic, železobetonové bez tepelné izolace, o tl. menší než 30 cm"},
    {1, ktRB, "3.3. plechové nebo osinkocementové na kovové kostře nebo dřevěné"},
    {0, ktGR, "4. Stropy", 0, 0},
    {1, ktRB, "4.1. železobetonové nebo keramické s podhledem a s tepelnou izolací"},
    {1, ktRB, "4.2. železobetonové nebo keramické bez tepelné izolace"},
    {1, ktRB, "4.3. trámkové s omítaným podhledem"},
    {1, ktRB, "4.4. plechové nebo osinkocementové na kovové kostře"},
    {0, ktGR, "5. Krov", 0, 0},
    {1, ktRB, "5.1. umožňující zřízení podkroví"},
    {1, ktRB, "5.2. ostatní neumožňující zřízení podkroví"},
    {0, ktGR, "6. Krytina", 0, 0},
    {1, ktRB, "6.1. plechová"},
    {1, ktRB, "6.2. živičná svařovaná"},
    {1, ktRB, "6.3. lepenková nebo vlnité osinkocement. desky"},
    {1, ktRB, "6.4. tašková nebo osinkocementové šablony"},
    {0, ktGR, "7. Vnější úprava povrchů", 0, 0},
    {1, ktRB, "7.1. břizolitová, stříkaná nebo vápenná štuková omítka"},
    {1, ktRB, "7.2. vápenná omítka"},
    {1, ktRB, "7.3. dvojnásobný nátěr"},
    {0, ktGR, "8. Vnitřní úprava povrchů", 0, 0},
    {1, ktRB, "8.1. vápenná štuková omítka"},
    {1, ktRB, "8.2. vápenná omítka"},
    {1, ktRB, "8.3. dvojnásobný nátěr"},
    {0, ktGR, "9. Kanalizace", 0, 0},
    {1, ktRB, "9.1. napojení na kanalizační řád vč. lapače olejů a benzínu"},
    {1, ktRB, "9.2. odvodnění gulou před garáží do kanalizace"},
    {1, ktRB, "9.3. sběrná jímka v garáži"},
    {0, ktGR, "10. Rozvod vody", 0, 0},
    {1, ktRB, "10.1. voda zavedená do garáže"},
    {1, ktRB, "10.2. vodovodní kohout na vnějším líci zdi"},
    {0, ktGR, "11. Vytápění", 0, 0},
    {1, ktRB, "11.1. ústřední topení"},
    {0, ktGR, "12. Elektroinstalace", 0, 0},
    {1, ktRB, "12.1. úplná vč. motorového proudu"},
    {1, ktRB, "12.2. světelná"},
    {0, ktGR, "13. Okna", 0, 0},
    {1, ktRB, "13.1. dvojitá či zdvojená"},
    {1, ktRB, "13.2. jednoduchá"},
    {1, ktRB, "13.3. bez okna, pouze ventilační mřížky"},
    {0, ktGR, "14. Vrata", 0, 0},
    {1, ktRB, "14.1. výklopná, dřevěná přírodní"},
    {1, ktRB, "14.2. dřevěná nebo plechová natřená krycím nátěrem"},
    {1, ktRB, "14.3. dřevěná svlaková nebo roleta"},
    {0, ktGR, "15. Podlahy", 0, 0},
    {1, ktRB, "15.1. betonová s potěrem"},
    {1, ktRB, "15.2. hrubá betonová"},
    {1, ktRB, "15.3. upravený terén se stabilizací"},
    {0, ktGR, "16. Klempířské konstrukce", 0, 0},
    {1, ktRB, "16.1. žlaby, okapy, svody a oplechování kolem atiky"},
    {1, ktRB, "16.2. pouze žlaby a svody"},
};

// Annex 3 from 316/1990: every group is offered on every floor until
// 393/1991 brought the floor codes; group 1 options stand at level 1.
constexpr TBodovyRadek kPriloha3[] = {
    {0, ktGR, "1. Osazení do terénu v průměrné hloubce nad 1 m", 0, 5},
    {1, ktRB, "a) se svislou izolací"},
    {1, ktRB, "b) bez svislé izolace"},
    {0, ktGR, "2. Základy a podezdívka", 0, 2},
    {1, ktRB, "2.1. betonové, podezdívka cihelná nebo kamenná spárovaná nebo omítaná"},
    {1, ktRB, "2.2. betonové, podezdívka rovněž betonová"},
    {1, ktRB, "2.3. bez podezdívky, pouze základové pásy"},
    {1, ktRB, "2.4. bez podezdívky, pouze základy pod sloupky"},
    {0, ktGR, "3. Svislé konstrukce (mimo společných)", 0, 2},
    {1, ktRB, "3.1. zděné o tl. min. 45 cm"},
    {1, ktRB, "3.2. zděné nebo betonové s tepelnou izolací, min. tl. 30 cm"},
    {1, ktRB,
     "3.3. zděné, betonové bez tepelné izolace, o tl. menší než 30 cm nebo dřevěné trámkové oboustranně obité"},
    {1, ktRB,
     "3.4. dřevěné trámkové jednostranně obité nebo kovová kostra či pilířky s dřevěným plechovým nebo "
     "osinkocementovým opláštěním"},
    {1, ktRB, "3.5. pouze pilířky"},
    {0, ktGR, "4. Stropy", 0, 0},
    {1, ktRB, "4.1. železobetonové nebo keramické s podhledem a s tepelnou izolací"},
    {1, ktRB, "4.2. železobetonové nebo keramické bez tepelné izolace nebo klenuté do ocelových nosníků"},
    {1, ktRB, "4.3. trámkové s podhledem"},
    {1, ktRB, "4.4. trámkové bez podhledu"},
    {1, ktRB, "4.5. plechové nebo osinkocementové na kovové kostře"},
    {1, ktRB, "4.6. podbití krovu"},
    {0, ktGR, "5. Krov", 0, 4},
    {1, ktRB, "5.1. umožňující zřízení podkroví"},
    {1, ktRB, "5.2. ostatní neumožňující zřízení podkroví"},
    {0, ktGR, "6. Krytina", 0, 4},
    {1, ktLA, "6.1. plechová"},
    {2, ktRB, "a) z mědi"},
    {2, ktRB, "b) z hliníku"},
    {2, ktRB, "c) pozinkovaná"},
    {1, ktRB, "6.2. tašková nebo osinkocementové šablony"},
    {1, ktRB, "6.3. živičná svařovaná"},
    {1, ktRB, "6.4. lepenková nebo vlnité osinkocementové desky"},
    {0, ktGR, "7. Vnější úprava povrchů", 0, 4},
    {1, ktRB, "7.1. břizolit"},
    {1, ktRB, "7.2. stříkaný břizolit, vápenná štuková omítka"},
    {1, ktRB, "7.3. vápenná hladká omítka, spárované zdivo"},
    {1, ktRB, "7.4. vápenná hrubá omítka nebo nátěr"},
    {1, ktRB, "7.5. napuštění impregnací"},
    {0, ktGR, "8. Vnitřní úprava povrchů", 0, 4},
    {1, ktRB, "8.1. vápenná štuková omítka"},
    {1, ktRB, "8.2. vápenná hladká omítka"},
    {1, ktRB, "8.3. vápenná hrubá omítka"},
    {1, ktRB, "8.4. nátěry"},
    {1, ktRB, "8.5. napuštění impregnací"},
    {0, ktGR, "9. Kanalizace", 0, 4},
    {1, ktRB, "9.1. napojení na kanalizační řád vč. lapače olejů a benzínu"},
    {1, ktRB, "9.2. napojení na kanalizaci nebo žumpu"},
    {1, ktRB, "9.3. odvodnění gulou před objektem do kanalizace"},
    {1, ktRB, "9.4. sběrná jímka nebo napojení objektu na trativod"},
    {0, ktGR, "10. Rozvod vody", 0, 3},
    {1, ktRB, "10.1. studené a teplé z centrálního zdroje"},
    {1, ktRB, "10.2. jen studené"},
    {1, ktRB, "10.3. vodovodní kohout na vnějším líci zdi"},
    {0, ktGR, "11. Vytápění", 0, 0},
    {1, ktLA, "11.1. ústřední"},
    {2, ktCB, "a) kotel ÚT[KOTEL]"},
    {2, ktCB, "b) radiátory"},
    {1, ktLA, "11.2. lokální"},
    {2, ktED, "a) akumulační"},
    {2, ktED, "b) naftové, na tuhá paliva stáložárná"},
    {2, ktED, "c) ostatní na tuhá paliva"},
    {2, ktED, "d) krb"},
    {0, ktGR, "12. Elektroinstalace", 0, 0},
    {1, ktCB, "12.1. světelná a motorová"},
    {1, ktCB, "12.2. světelná"},
    {1, ktCB, "12.3. provizorní"},
    {1, ktCB, "12.4. bleskosvod"},
    {0, ktGR, "13. Okna", 0, 0},
    {1, ktRB, "13.1. dvojitá"},
    {1, ktRB, "13.2. zdvojená"},
    {1, ktRB, "13.3. jednoduchá"},
    {0, ktGR, "14. Dveře", 0, 0},
    {1, ktRB, "14.1. vstupní masivní, ostatní hladké do ocelových zárubní"},
    {1, ktRB, "14.2. hladké"},
    {1, ktRB, "14.3. náplňové, kovové"},
    {1, ktRB, "14.4. svlakové, laťové"},
    {0, ktGR, "15. Vrata", 0, 0},
    {1, ktRB, "15.1. výklopná, dřevěná přírodní"},
    {1, ktRB, "15.2. dřevěná nebo plechová natřená krycím nátěrem"},
    {1, ktRB, "15.3. dřevěná svlaková nebo roleta"},
    {0, ktGR, "16. Podlahy", 0, 0},
    {1, ktRB, "16.1. palubkové, lité teraco, stěrkové, keramická dlažba"},
    {1, ktRB, "16.2. prkenné, lepené podlahové povlaky, xylolit, dřevotříska"},
    {1, ktRB, "16.3. betonové s potěrem, teracové nebo cementové dlaždice"},
    {1, ktRB, "16.4. hrubé betonové, cihelná dlažba"},
    {0, ktGR, "17. Klempířské konstrukce", 0, 0},
    {1, ktCB, "17.1. z měděného plechu (min. žlaby, svody, oplechování kolem komínů a průniků)"},
    {1, ktLA, "17.2. z pozinkovaného plechu"},
    {2, ktCB, "a) úplné střechy (žlaby, svody, komíny, průniky)"},
    {2, ktCB, "b) jen žlaby a svody"},
    {2, ktCB, "c) parapety"},
    {0, ktGR, "18. Vnitřní vybavení", 0, 0},
    {1, ktED, "18.1. elektrický boiler"},
    {1, ktED, "18.2. koupelnová kamna nebo kotel na prádlo na tuhá paliva"},
    {1, ktED, "18.3. vana, samostatná sprcha"},
    {1, ktED, "18.4. umyvadlo"},
    {1, ktED, "18.5. záchodová mísa"},
    {1, ktED, "18.6. elektrický nebo plynový sporák"},
    {1, ktED, "18.7. uhelný sporák"},
    {1, ktED, "18.8. malý sporáček na uhlí"},
    {0, ktGR, "19. Schodiště", 0, 0},
    {1, ktCB, "19.1. dřevěná konstrukce, schody s podstupnicemi"},
    {1, ktCB, "19.2. dřevěná konstrukce, schody bez podstupnic"},
    {1, ktCB, "19.3. kovová konstrukce s jakýmikoliv stupni"},
    {1, ktCB, "19.4. betonové nebo cihelné"},
    {0, ktGR, "20. Okenice", 0, 0},
    {1, ktCB, "20. Okenice"},
    {0, ktGR, "21. Mříže", 0, 0},
    {1, ktCB, "21. Mříže"},
    {0, ktGR, "22. Sauna", 0, 0},
    {1, ktCB, "22. Sauna"},
};

// Annex 4 in full.
constexpr TBodovyRadek kPriloha4[] = {
    {0, ktGR, "1. Základy", 0, 0},
    {1, ktRB, "1.1. kamenné nebo betonové po celé délce plotu o min. šířce 45 cm"},
    {1, ktRB, "1.2. kamenné nebo betonové po celé délce plotu o šířce do 45 cm"},
    {1, ktRB, "1.3. betonové kolem sloupků"},
    {0, ktGR, "2. Podezdívka", 0, 0},
    {1, ktRB, "2.1. zdivo nebo beton o tl. min. 45 cm"},
    {1, ktRB, "2.2. zdivo nebo beton o tl. menší než 45 cm"},
    {1, ktRB, "2.3. betonové prahy mezi sloupky"},
    {0, ktGR, "3. Plot", 0, 0},
    {1, ktRB, "3.1. kamenná nebo cihelná nebo betonová zeď o min. tl. 30 cm"},
    {1, ktRB, "3.2. pletivo v rámech nebo dřevěný hoblovaný rám s latěmi nebo zdi o tl. méně než 30 cm"},
    {1, ktRB,
     "3.3. betonové nebo ocelové sloupky s drátěným pletivem nebo s prkny, latěmi, vlnitým plechem na svlacích"},
    {1, ktRB, "3.4. jakékoliv na dřevěných sloupcích"},
    {0, ktGR, "4. Povrchová úprava", 0, 0},
    {1, ktRB, "4.1. vápenná omítka nebo spárované zdivo"},
    {1, ktRB, "4.2. podezdívka s vápennou omítkou nebo spárovaná"},
    {1, ktRB, "4.3. dvojnásobný nátěr"},
    {1, ktRB, "4.4. jednoduchý nátěr"},
    {1, ktRB, "4.5. základní nátěr nebo napuštění impregnací"},
    {0, ktGR, "5. Výška plotu od terénu", 0, 0},
    {1, ktRB, "5.1. nad 180 cm"},
    {1, ktRB, "5.2. nad 150 do 180 cm"},
    {1, ktRB, "5.3. nad 120 do 150 cm"},
    {1, ktRB, "5.4. nad 100 do 120 cm"},
};

// Annex 5, which 316/1990 repealed: the outbuilding moved to annex 3.
constexpr TBodovyRadek kPriloha5[] = {
    {0, ktGR, "1. Podezdívka", 0, 0},
    {1, ktRB, "1.1. cihelná nebo kamenná spárovaná nebo omítnutá"},
    {1, ktRB, "1.2. betonová"},
    {1, ktRB, "1.3. bez podezdívky, pouze základové pasy"},
    {1, ktRB, "1.4. bez podezdívky, pouze základy nebo sloupky"},
    {0, ktGR, "2. Svislé konstrukce", 0, 0},
    {1, ktRB, "2.1. zděné o tl. min. 45 cm"},
    {1, ktRB, "2.2. zděné o tl. min. 30 cm"},
    {1, ktRB, "2.3. zděné o tl. menší než 30 cm nebo dřevěné trámkové oboustanně obité"},
    {1, ktRB, "2.4. dřevěné trámkové jednostranně obité nebo kovová kostra či pilířky s dřevěným opláštěním"},
    {1, ktRB, "2.5. pouze pilířky"},
    {0, ktGR, "3. Stropy", 0, 0},
    {1, ktRB, "3.1. železobetonové, keramické nebo klenuté do ocelových nosníků"},
    {1, ktRB, "3.2. dřevěné trámkové s podhledem"},
    {1, ktRB, "3.3. dřevěné bez podhledu"},
    {0, ktGR, "4. Krov", 0, 0},
    {1, ktRB, "4.1. sedlový, valbový nebo jiný umožňující využití podkroví"},
    {1, ktRB, "4.2. sbíjené vazníky"},
    {1, ktRB, "4.3. ostatní neumožňující využití podkroví (např. pultové)"},
    {0, ktGR, "5. Střešní krytina", 0, 0},
    {1, ktRB, "5.1. plechová"},
    {1, ktRB, "5.2. tašková, osinkocementové šablony, svařovaná živičná"},
    {1, ktRB, "5.3. vlnité osinkocementové desky"},
    {1, ktRB, "5.4. lepenková"},
    {0, ktGR, "6. Vnější úprava povrchů", 0, 0},
    {1, ktRB, "6.1. břizolit"},
    {1, ktRB, "6.2. stříkaný břízolit, vápenná štuková omítka"},
    {1, ktRB, "6.3. vápenná hladká omítka, spárované zdivo"},
    {1, ktRB, "6.4. vápenná hrubá omítka nebo nátěr"},
    {0, ktGR, "7. Vnitřní úprava povrchů", 0, 0},
    {1, ktRB, "7.1. vápenná štuková omítka"},
    {1, ktRB, "7.2. vápenná hladká omítka"},
    {1, ktRB, "7.3. vápenná hrubá omítka"},
    {1, ktRB, "7.4. nátěry"},
    {0, ktGR, "8. Kanalizace", 0, 0},
    {1, ktRB, "8.1. splašková do kanalizace nebo žumpy"},
    {1, ktRB, "8.2. do trativodu"},
    {0, ktGR, "9. Rozvod vody", 0, 0},
    {1, ktRB, "9.1. rozvod vody uvnitř objektu"},
    {1, ktRB, "9.2. vodovodní kohout na vnější straně zdi"},
    {0, ktGR, "10. Elektroinstalace", 0, 0},
    {1, ktRB, "10.1. světelná a motorová"},
    {1, ktRB, "10.2. světelná"},
    {1, ktRB, "10.3. provizorní"},
    {1, ktRB, "10.4. bleskosvod"},
    {0, ktGR, "11. Okna", 0, 0},
    {1, ktRB, "11.1. dvojitá"},
    {1, ktRB, "11.2. zdvojená"},
    {1, ktRB, "11.3. jednoduchá"},
    {0, ktGR, "12. Dveře", 0, 0},
    {1, ktRB, "12.1. vstupní masivní, ostatní hladké do ocelových zárubní"},
    {1, ktRB, "12.2. hladké"},
    {1, ktRB, "12.3. náplňové"},
    {1, ktRB, "12.4. svlakové, laťové"},
    {0, ktGR, "13. Podlahy", 0, 0},
    {1, ktRB, "13.1. palubkové, lité teraco, štěrkové, keramická dlažba"},
    {1, ktRB, "13.2. prkenné, lepené podlahové povlaky, xylolit, dřevotříska"},
    {1, ktRB, "13.3. betonové s potěrem, teracové nebo cementové dlaždice"},
    {1, ktRB, "13.4. hrubé betonové, cihelná dlažba"},
    {0, ktGR, "14. Klempířské konstrukce", 0, 0},
    {1, ktRB, "14.1. úplné"},
    {1, ktRB, "14.2. pouze žlaby a svody"},
    {0, ktGR, "15. Vnitřní vybavení", 0, 0},
    {1, ktED, "15.1. el. boiler"},
    {1, ktED, "15.2. koupelnová kamna nebo kotel na prádlo na tuhá paliva"},
    {1, ktED, "15.3. vana"},
    {1, ktED, "15.4. umyvadlo"},
    {1, ktED, "15.5. záchodová mísa"},
    {0, ktGR, "16. Vytápění", 0, 0},
    {1, ktCB, "16.1. ústřední nebo etážové"},
    {1, ktLA, "16.2. lokální"},
    {2, ktED, "a) akumulační"},
    {2, ktED, "b) naftová, na tuhá paliva stáložárná"},
    {2, ktED, "c) na tuhá paliva ostatní"},
    {2, ktED, "d) krb"},
    {0, ktGR, "17. Okenice", 0, 0},
    {1, ktCB, "17. Okenice"},
    {0, ktGR, "18. Mříže", 0, 0},
    {1, ktCB, "18. Mříže"},
    {0, ktGR, "19. Sauna", 0, 0},
    {1, ktCB, "19. Sauna"},
};

// Appends rows the way every point-table builder does: the array starts at
// 32 rows, grows by 32 when full and is cut to the rows written by Dokonci.
class TPridavacKonstrukci {
public:
  // Holds a reference to the caller's array, which must outlive this object. An array that still
  // carries an earlier table needs no clearing: it is brought to 32 rows here, each slot is reset
  // before it is filled, and Dokonci drops what was not written.
  explicit TPridavacKonstrukci(TPoleKonstrukce &Pole) : FPole(Pole) { FPole.resize(32); }

  // Writes one row behind those already added. Until Dokonci runs, FPole.size() includes spare
  // slots and only FPocet tells how many rows are real. The rows must arrive in table order,
  // because an option's identifier is built from a row added earlier.
  void PridejRadekTabulky(int Uroven, const QString &Popisek, TKonstrukceTyp Typ, int PocetBodu) {
    // True when the next slot lies past the end: with 32 rows written FPocet is 32, the size is
    // 32, and the array grows to 64. This has to come before the reference below is taken, since
    // resizing may move the rows and leave that reference dangling.
    if (FPole.size() <= FPocet)
      FPole.resize(FPocet + 32);
    TPolozkaKonstrukce &radek = FPole[FPocet];
    // Resets a slot that may hold a row of an earlier table, so that fields not set below start
    // from their initial values and not from the old row.
    radek = TPolozkaKonstrukce{};
    radek.Uroven = Uroven;
    radek.Popisek = Popisek;
    radek.PolozkaID = Identifikator(Uroven, Popisek);
    radek.Typ = Typ;
    // Has two meanings: for element rows the points, possibly the value that IsMissingPoints
    // recognises, for group rows the floor filter code, and 0 for sub-headings. A reader must look
    // at Typ before using it.
    radek.PocetBodu = PocetBodu;
    ++FPocet;
  }

  // Must be the last call. Without it the array would end in blank spare rows: annex 4 has 24
  // rows, so 8 of the initial 32 are cut off. With no row added the array becomes empty.
  void Dokonci() { FPole.resize(FPocet); }

private:
  // A group's identifier is "0" and its number, an element's its number, an
  // option's its element's identifier and its letter: "01", "1.1", "1.1A".
  QString Identifikator(int Uroven, const QString &Popisek) const {
    // Starts empty, so a level 1 label alone gives the identifier. In group 1 of both annex 3
    // tables the options stand at level 1 and so become plain "A" and "B", without a number before
    // the letter.
    QString id;
    if (Uroven == 0) {
      // Keeps a group apart from an element with the same number: in annex 1 the group "29. Sauna"
      // becomes "029" and its only element, also "29. Sauna", becomes "29".
      id = QStringLiteral("0");
    } else if (Uroven == 2) {
      // Walks back from the last added row to the nearest level 1 row. The test comes before the
      // decrement, so the unsigned index ends at 0 without wrapping, and with no rows yet the body
      // never runs. Groups do not stop the walk; an option placed before the first level 1 row of
      // its group would take an identifier from the previous group.
      for (std::size_t i = FPocet; i-- > 0;)
        if (FPole[i].Uroven == 1) {
          // In annex 2 the range heading "3.1.-3.3." and the heading "3.1." after it are both
          // level 1. The nearest one wins, so the options below the latter get "3.1A" to "3.1C"
          // and not the range.
          id = FPole[i].PolozkaID;
          break;
        }
    }
    const qsizetype mezera = Popisek.indexOf(QLatin1Char(' '));
    // Takes the text before the space: "a) se svislou izolací" gives "a)", which after the parent
    // "1.1" makes "1.1a)". A label without any space adds nothing, so the identifier would be just
    // "0" for a group, empty for a level 1 row and the parent's own for an option.
    if (mezera >= 0)
      id += Popisek.left(mezera);
    // Strips closing brackets and dots from the end only, so inner dots survive: "01." becomes
    // "01", "1.1a)" becomes "1.1a" and "3.1.-3.3." becomes "3.1.-3.3". The loop stops at the
    // latest when nothing is left.
    while (!id.isEmpty() && (id.endsWith(QLatin1Char(')')) || id.endsWith(QLatin1Char('.'))))
      id.chop(1);
    // Upper case affects the option letters: "1.1a" becomes "1.1A".
    return id.trimmed().toUpper();
  }

  TPoleKonstrukce &FPole;
  // Number of rows written and index of the next free slot; never above FPole.size().
  std::size_t FPocet = 0;
};

#include "decree/annex/uBodoveTabulkyBody.inc"

// Each points list holds one value per element row of its table.
constexpr std::size_t PocetBodovanych(std::span<const TBodovyRadek> Radky) {
  // constexpr lets the static_asserts below call this, so a table and a list of different lengths
  // stop the build instead of reading past the list at run time.
  std::size_t pocet = 0;
  for (const TBodovyRadek &r : Radky)
    pocet += MaBody(r) ? 1 : 0;
  // Annex 4, for example, has 24 rows, of which 5 are groups and none a sub-heading, so the count
  // is 19 and each of its points lists must hold 19 values.
  return pocet;
}
// Guards the unchecked indexing in Vytvor. Only the counts are compared, so two values swapped in
// a list still compile; the order has to be kept when a row or a value is moved. Since annex 1 has
// one row table for both periods, a new element row needs a value in both lists.
static_assert(PocetBodovanych(kPriloha1) == std::size(kBodyPriloha1Pred393));
static_assert(PocetBodovanych(kPriloha1) == std::size(kBodyPriloha1Od393));
// Annex 2 likewise shares its rows between two lists; its range headings such as "3.4.-3.6." are
// ktLA and are not counted.
static_assert(PocetBodovanych(kPriloha2) == std::size(kBodyPriloha2Pred393));
static_assert(PocetBodovanych(kPriloha2) == std::size(kBodyPriloha2Od393));
// The older annex 3 has a row table of its own and serves one period only, so it is paired with a
// single list.
static_assert(PocetBodovanych(kPriloha3Pred316) == std::size(kBodyPriloha3Pred316));
// From 316/1990 the new annex 3 rows serve two periods, and both lists must follow them.
static_assert(PocetBodovanych(kPriloha3) == std::size(kBodyPriloha3Pred393));
static_assert(PocetBodovanych(kPriloha3) == std::size(kBodyPriloha3Od393));
static_assert(PocetBodovanych(kPriloha4) == std::size(kBodyPriloha4Pred393));
static_assert(PocetBodovanych(kPriloha4) == std::size(kBodyPriloha4Od393));
// Annex 5 has one list, because from 393/1991 its builder makes no rows.
static_assert(PocetBodovanych(kPriloha5) == std::size(kBodyPriloha5));

// Turns one constant table into rows. Body must hold at least as many values as Radky has element
// rows, in the same order; the asserts above ensure the count for every non-empty pairing the
// builders use. Od393 selects the wording and the group codes only, so the caller has to pass the
// points list of the same period, or new wording would stand beside old points.
void Vytvor(TPoleKonstrukce &Rows, std::span<const TBodovyRadek> Radky, std::span<const int> Body, bool Od393) {
  TPridavacKonstrukci pridavac(Rows);
  // Position in Body, counted apart from the row position. In annex 1 the first group and the
  // heading 1.1 take nothing, 1.1 a) and b) take values 0 and 1, the two options of 1.2 take 2 and
  // 3, those of 1.3 take 4 and 5, and 2.1 takes 6.
  std::size_t dalsi = 0;
  for (const TBodovyRadek &r : Radky) {
    // Uses the newer wording only where the period asks for it and the row has one; otherwise
    // Popisek. Row 14.3 of annex 1 reads "otvír." before 393/1991 and "otevír." from it, while
    // 14.2 reads the same in both.
    const char *popisek = Od393 && r.PopisekOd393 ? r.PopisekOd393 : r.Popisek;
    // dalsi moves on only when the row takes points, so groups and sub-headings cannot use up a
    // value. For them the code of the period is passed in the same argument: group 1 of the later
    // annex 3 passes 0 before 393/1991 and 5 from it, a sub-heading 0 in both.
    const int pocet = MaBody(r) ? Body[dalsi++] : Od393 ? r.KodOd393 : r.Kod;
    // fromUtf8 is needed for the Czech letters of the char literals. The labels, a marker such as
    // [KOTEL] included, go into the row unchanged.
    pridavac.PridejRadekTabulky(r.Uroven, QString::fromUtf8(popisek), r.Typ, pocet);
  }
  // Also runs after an empty table, where it leaves Rows with no rows even if it held some before.
  pridavac.Dokonci();
}

// 393/1991 itself counts as from 393/1991. Every choice between the two periods in this code goes
// through this function, so the points, the codes, the wording and the decree named in messages
// switch at the same decree.
bool Od393of1991(const TDataOddilu &Section) { return !IsDecreeEarlierThan(Section, kDecree393of1991); }

// The decree whose annex the table in force comes from: 393/1991 for every
// later decree, before it the decree in force.
QString ZdrojTabulky(const TDataOddilu &Section) {
  // The first register entry that passes both tests is returned, so the order of the register
  // decides the result: it names the decree in force when newer decrees come before older ones.
  // The first test rules out decrees later than the section's, the second 393/1991 and its
  // successors. Spaces in the name become non-breaking, so that the decree's name is not split
  // across lines.
  if (!Od393of1991(Section))
    for (const TRegisterEntry &e : kDecreeRegister)
      if (e.Id <= Section.Vyhlaska && e.Id < kDecree393of1991)
        return QStringLiteral("vyhlášky č.\u00A0") + QString::fromUtf8(e.Name).replace(QLatin1Char(' '), QChar(0xA0));
  // Reached directly from 393/1991 on, whatever later decree the section has, and also when the
  // loop above finds no entry. Written with the same non-breaking spaces, so both texts look
  // alike.
  return QStringLiteral("vyhlášky č.\u00A0393/1991\u00A0Sb.");
}

// Builds the text for both constructors of EMissingElementPoints. Takes the decree from Section
// and not from the row, because the row builders store no decree in a row; the section must be the
// one the rows were built with for the named decree to be right.
QString ChybejiciBodyZprava(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row, const TDataOddilu &Section) {
  // Works on a copy: the marker kZnackaKotle is cut out for the message, while the row keeps it in
  // its label.
  QString popisek = Row.Popisek;
  popisek.remove(QLatin1String(kZnackaKotle));
  // The numeric value of Priloha is printed as the annex number, so the enumerators have to keep
  // the numbers of the annexes. PolozkaID comes in the form built by Identifikator, for example
  // "17.1A" for the first boiler option of annex 1.
  return QStringLiteral("Body řádku ") + Row.PolozkaID + QStringLiteral(" \"") + popisek +
         QStringLiteral("\" přílohy č.\u00A0") + QString::number(int(Priloha)) + QLatin1Char(' ') +
         ZdrojTabulky(Section) + QStringLiteral(" nejsou v programu k dispozici !");
}

} // namespace

// Reads points from a built row without taking an absent value for a number. Pass element rows
// only: for a group PocetBodu is the floor filter code, so "5. Krov" of annex 1 would hand over
// its code 4 in place of points.
int ElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row, const TDataOddilu &Section) {
  // A value that is absent from the program is an error here and never counts as 0, so a sum
  // cannot come out silently too low. The caller's Section goes along so that the message names
  // the decree the caller works with.
  if (IsMissingPoints(Row.PocetBodu))
    throw EMissingElementPoints(Priloha, Row, Section);
  return Row.PocetBodu;
}

// For callers with no section at hand: the decree in the message follows from CurrentSection() at
// the moment the exception is created. If the rows were built for another section, use the
// constructor below, which takes it explicitly.
EMissingElementPoints::EMissingElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row)
    : Exception(ChybejiciBodyZprava(Priloha, Row, CurrentSection())) {}

// The form ElementPoints uses; the decree in the message follows from the argument, not from the
// current section.
EMissingElementPoints::EMissingElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row,
                                             const TDataOddilu &Section)
    : Exception(ChybejiciBodyZprava(Priloha, Row, Section)) {}

// Like the other four builders, replaces the content of Rows with the table for the decree of
// Section. Nothing is cached, so after a change of decree the rows have to be built again.
void BuildHouseElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section) {
  const bool od393 = Od393of1991(Section);
  // The row table is the same in both periods; the flag changes the points list and six wordings,
  // while every group code of annex 1 is equal before and from 393/1991. The span around one list
  // gives both branches a common type that carries its length along.
  Vytvor(Rows, kPriloha1, od393 ? std::span<const int>(kBodyPriloha1Od393) : kBodyPriloha1Pred393, od393);
}

void BuildRecreationCottageElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section) {
  const bool od393 = Od393of1991(Section);
  // Annex 2 has no second wordings and its group codes are equal in pairs, so only the points
  // differ between the periods.
  Vytvor(Rows, kPriloha2, od393 ? std::span<const int>(kBodyPriloha2Od393) : kBodyPriloha2Pred393, od393);
}

// The only builder with three periods: before 316/1990, from 316/1990 to before 393/1991, and from
// 393/1991. 316/1990 itself falls into the middle one.
void BuildGarageElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section) {
  const bool od393 = Od393of1991(Section);
  // Tested first, since the older annex has its own rows and not just other points: it has 16
  // groups against 22 later, and group 14 is "Vrata" there but "Dveře" later. An identifier saved
  // under one table must not be looked up in the other.
  if (IsDecreeEarlierThan(Section, kDecree316of1990))
    Vytvor(Rows, kPriloha3Pred316, kBodyPriloha3Pred316, false);
  else
    Vytvor(Rows, kPriloha3, od393 ? std::span<const int>(kBodyPriloha3Od393) : kBodyPriloha3Pred393, od393);
}

void BuildFenceElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section) {
  const bool od393 = Od393of1991(Section);
  // Fence rows have one wording and code 0 in every group, so the period changes the points alone.
  Vytvor(Rows, kPriloha4, od393 ? std::span<const int>(kBodyPriloha4Od393) : kBodyPriloha4Pred393, od393);
}

// From 393/1991 on the table comes out empty, with no error raised, so a caller has to expect zero
// rows. Both empty spans still go through Vytvor, which clears rows left from an earlier call.
void BuildMinorBuildingElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section) {
  // The flag passed on is false in both branches and could change nothing: annex 5 has no second
  // wordings and only zero codes.
  if (Od393of1991(Section))
    Vytvor(Rows, {}, {}, false);
  else
    Vytvor(Rows, kPriloha5, kBodyPriloha5, false);
}
