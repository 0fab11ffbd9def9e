// Written by tools/extract/pasma.py from the published decrees; do not edit.
// 3/2008 annexes 18, 18a, 19, 20 and 20a (wording of 2013); 441/2013 annexes 2 and 3 as
// 199/2014 and 345/2015 replaced them.

#pragma once
// The band texts as the decrees print them, one line per band ("I. ", "II.* ",
// ...), and beside each band the numbers printed as its value (both ends of a
// range; a plain value twice).

struct TZneniZnaku {
  const char *Pasma;
  int PocetPasem;
  double Hodnoty[10][2];
};


// 3/2008 annex 18a table 1, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniTrhPorovnani[] = {
    // 1
    {"I. Poptávka výrazně nižší než nabídka\r\nII. Poptávka nižší než nabídka\r\nIII. Nabídka odpovídá poptávce\r\nIV. Poptávka je vyšší než nabídka\r\nV. Poptávka je výrazně vyšší než nabídka", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.1, 0.1}}},
    // 2
    {"I. Stavba na cizím pozemku\r\nII. Stavba na vlastním pozemku (ve spoluvlastnictví)", 2, {{-0.05, -0.05}, {0, 0}}},
    // 3
    {"I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní", 3, {{-0.01, -0.05}, {0, 0}, {0.01, 0.05}}},
};

// 3/2008 annex 18a table 2, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniPolohaGarazi[] = {
    // 1
    {"I. Mimo souvisle zastavěné území obce\r\nII. Na okraji souvisle zastav. území obce\r\nIII. V souvisle zastavěné části obce\r\nIV. V souvisle zastavěné části obce poblíž centra obce\r\nV. Centrum obce", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.1, 0.1}, {0.2, 0.2}}},
    // 2
    {"I. Nejbližší zastávka hromadné dopravy ve vzdálenosti nad 300 m\r\nII. Nejbližší zastávka hromadné dopravy do 300 m včetně", 2, {{-0.03, -0.03}, {0, 0}}},
    // 3
    {"I.* Konfliktní skupiny obyvatel\r\nII. Bezproblémové okolí", 2, {{-0.01, -0.2}, {0, 0}}},
    // 4
    {"I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru", 5, {{-0.11, -0.2}, {-0.01, -0.1}, {0, 0}, {0.01, 0.1}, {0.11, 0.2}}},
    // 5
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.1}, {0, 0}, {0.01, 0.1}}},
};

// 3/2008 annex 18a table 3, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniPolohaChat[] = {
    // 1
    {"I. Nevhodná k rekreaci - v okolí zdroje vysoké hlučnosti, prašnosti\r\nII. Méně vhodná k rekreaci - v okolí zdroj hlučnosti nebo prašnosti\r\nIII. Vhodná k rekreaci\r\nIV. Oblíbené rekreační oblasti\r\nV. Nemovitost v městech uvedených v příloze č. 39 a městech nad 50.000 obyvatel nebo ve vzdálenosti do 20 km od nich, kromě okresů Praha-západ a Praha-východ\r\nVI. Vyhledávané rekreační oblasti (např. horská střediska a lázeňská místa typ A dle tab. 2 přílohy č. 14), okres Praha-západ a Praha-východ", 6, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.15, 0.15}, {0.2, 0.2}, {0.25, 0.25}}},
    // 2
    {"I. Les i vodní plocha je ve vzdálenosti nad 2000 m\r\nII. Les nebo vodní plocha je ve vzdálenosti do 2000 m včetně\r\nIII. Les nebo vodní plocha je v místě (docházková vzdálenost)\r\nIV. Les i vodní plocha v místě\r\nV. Význačná přírodní lokalita, nebo horská oblast", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.15, 0.15}}},
    // 3
    {"I. Nevýhodná poloha, negativní prvky v okolí\r\nII. Bez vlivu, samoty\r\nIII. Výhodná poloha", 3, {{-0.02, -0.02}, {0, 0}, {0.02, 0.02}}},
    // 4
    {"I. Bez možnosti příjezdu dvoustopých vozidel k hranici pozemku (více jak 300 m) nebo pouze přívoz\r\nII. Problematický příjezd k hranici pozemku\r\nIII. Bezproblémový příjezd k hranici pozemku", 3, {{-0.03, -0.03}, {-0.01, -0.01}, {0, 0}}},
    // 5
    {"I. Špatná dostupnost\r\nII. Dobrá dostupnost\r\nIII. Výborná dostupnost (v dosahu MHD aj.)", 3, {{-0.02, -0.02}, {0, 0}, {0.02, 0.02}}},
    // 6
    {"I. Špatné\r\nII. Dobré\r\nIII. Garáž, přístřešek", 3, {{-0.02, -0.02}, {0, 0}, {0.02, 0.02}}},
    // 7
    {"I. Žádné\r\nII. Obchod nebo služby\r\nIII.* Obchody a služby (lékař)", 3, {{-0.05, -0.05}, {0, 0}, {0.01, 0.1}}},
    // 8
    {"I. Žádné\r\nII.* V místě - přístupné veřejnosti", 2, {{0, 0}, {0, 0.1}}},
    // 9
    {"I.* Konfliktní skupiny\r\nII. Bezproblémové okolí", 2, {{-0.01, -0.2}, {0, 0}}},
    // 10
    {"I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru", 5, {{-0.11, -0.15}, {-0.01, -0.1}, {0, 0}, {0.01, 0.1}, {0.11, 0.15}}},
    // 11
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.1}, {0, 0}, {0.01, 0.1}}},
};

// 3/2008 annex 18a table 4, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniPolohaMalychObci[] = {
    // 1
    {"I. Bez většího významu\r\nII. Vyhledávané (např. lázeňská místa typ B, předměstí měst)\r\nIII. Vyhlášené (např. lázeňská místa typ A, vyhledávaná horská střediska, předměstí velkých měst)", 3, {{0, 0}, {0.01, 0.05}, {0.06, 0.1}}},
    // 2
    {"I. Samoty, osady mimo souvisle zast. území obce (odlehlá poloha)\r\nII. Okrajová území obce\r\nIII. Centrální území obce", 3, {{-0.01, -0.01}, {0, 0}, {0.01, 0.01}}},
    // 3
    {"I. S negativními vlivy na okolí, (např. výrobní objekty, sousedství dálnic, železnic, skládek, lomů, objektů zeměděl. výroby)\r\nII. Objekty pro bydlení\r\nIII. Objekty pro bydlení a rekreaci, parky, význačné přírodní lokality", 3, {{-0.05, -0.05}, {0, 0}, {0.05, 0.05}}},
    // 4
    {"I. Žádný obchod\r\nII. Pouze obchod se základním sortimentem\r\nIII. Více obchodů nebo služeb, pohostinské a kulturní zařízení", 3, {{-0.03, -0.03}, {0, 0}, {0.03, 0.03}}},
    // 5
    {"I. Žádná základní škola\r\nII. Základní škola\r\nIII. Základní škola a sportovní zařízení", 3, {{-0.03, -0.03}, {0, 0}, {0.03, 0.03}}},
    // 6
    {"I. Žádné zdravotnické zařízení\r\nII. Pouze ordinace praktického lékaře\r\nIII. Ordinace praktického a odborného lékaře a další zařízení", 3, {{-0.03, -0.03}, {0, 0}, {0.03, 0.03}}},
    // 7
    {"I. Žádná zastávka hromad. dopravy nebo ve vzdálenosti více jak 1000 m\r\nII. Omezené dopravní spojení\r\nIII. Dobré dopravní spojení (v dosahu příměstských linek vel. měst)", 3, {{-0.04, -0.04}, {0, 0}, {0.04, 0.04}}},
    // 8
    {"I.* Konfliktní skupiny v okolních bytech nebo sousedních rodinných domech (RD) nebo v okolí\r\nII. Bezproblémové okolí", 2, {{-0.01, -0.4}, {0, 0}}},
    // 9
    {"I. Vyšší než je průměr v kraji\r\nII. Průměrná nezaměstnanost\r\nIII. Nižší než je průměr v kraji", 3, {{-0.06, -0.06}, {0, 0}, {0.06, 0.06}}},
    // 10
    {"I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru", 5, {{-0.06, -0.1}, {-0.01, -0.05}, {0, 0}, {0.01, 0.05}, {0.06, 0.1}}},
    // 11
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.1}, {0, 0}, {0.01, 0.1}}},
};

// 3/2008 annex 18a table 5, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniPolohaStrednichObci[] = {
    // 1
    {"I. Bez většího významu\r\nII. Vyhledávané (např. lázeňská místa typ B, předměstí měst, aj.)\r\nIII. Vyhlášené (např. lázeňská místa typ A, vyhled. horská střediska, předměstí velkých měst, aj.)", 3, {{0, 0}, {0.01, 0.03}, {0.03, 0.06}}},
    // 2
    {"I. Obecní úřad\r\nII. Obecní úřad, popř. městský úřad se stavebním úřadem, banka nebo policie nebo pošta\r\nIII. Kompletní soustava úřadů včetně finančního a katastrálního, pošta banka, policie, soud, pojišťovna, apod.", 3, {{0, 0}, {0.02, 0.02}, {0.04, 0.04}}},
    // 3
    {"I. Samoty, osady mimo souvisle zast. území obce (odlehlá poloha)\r\nII. Okrajová území obce\r\nIII. Vnitřní území obce\r\nIV. Centrum obce", 4, {{-0.03, -0.03}, {-0.01, -0.01}, {0, 0}, {0.02, 0.02}}},
    // 4
    {"I. Průmyslové výrobní objekty s negativními vlivy na okolí, (např. sousedství dálnic,železnic, skládek, lomů, objektů zeměděl. výroby)\r\nII. Výrobní objekty, sklady a distribuce bez výrazně škodlivých vlivů na okolí, sousedství silnic s vysokým provozem\r\nIII. Převažující objekty pro bydlení\r\nIV. Objekty pro bydlení bez významnější okolní zeleně\r\nV. Objekty pro bydlení a rekreaci, parky, význačné přírodní lokality", 5, {{-0.07, -0.07}, {-0.03, -0.03}, {0, 0}, {0.03, 0.03}, {0.05, 0.05}}},
    // 5
    {"I. Žádný obchod nebo pouze se základními potravinami\r\nII. Základní síť obchodů a služeb, pohostinské a popřípadě kulturní zařízení\r\nIII. Kompletní síť obchodů a služeb, pohostinské a kulturní zařízení", 3, {{-0.03, -0.03}, {0, 0}, {0.05, 0.05}}},
    // 6
    {"I. Žádná základní škola ani sportovní zařízení\r\nII. Základní škola nebo sportovní zařízení, přírodní sportoviště\r\nIII. Základní škola a sportovní zařízení", 3, {{-0.04, -0.04}, {0, 0}, {0.04, 0.04}}},
    // 7
    {"I. Žádné zdravotnické zařízení\r\nII. Omezená dostupnost zdravotnické péče\r\nIII. Dobrá dostupnost zdravotnické péče", 3, {{-0.05, -0.05}, {0, 0}, {0.05, 0.05}}},
    // 8
    {"I. Žádná zastávka hromadné dopravy nebo ve vzdálenosti nad 1000 m.\r\nII. Zastávka hromadné dopravy od 500 do 1000 m s maximálně čtyřmi pravidelnými denními spoji\r\nIII. Zastávka hromadné dopravy od 500 do 1000 m s více jak čtyřmi pravidelnými denními spoji\r\nIV. Zastávka hromadné dopravy do 500 m\r\nV. Zastávka hromadné dopravy do 200 m (MHD, příměstské linky měst)", 5, {{-0.05, -0.05}, {-0.03, -0.03}, {0, 0}, {0.03, 0.03}, {0.05, 0.05}}},
    // 9
    {"I.* Konfliktní skupiny v okolních bytech nebo v okolí nemovitosti\r\nII. Bezproblémové okolí", 2, {{-0.01, -0.4}, {0, 0}}},
    // 10
    {"I. Vyšší než je průměr v kraji\r\nII. Odpovídá průměru v kraji\r\nIII. Nižší než je průměr v kraji", 3, {{-0.04, -0.04}, {0, 0}, {0.04, 0.04}}},
    // 11
    {"I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru", 5, {{-0.06, -0.1}, {-0.01, -0.05}, {0, 0}, {0.01, 0.05}, {0.06, 0.1}}},
    // 12
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.1}, {0, 0}, {0.01, 0.1}}},
};

// 3/2008 annex 18a table 6, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniPolohaVelkychMest[] = {
    // 1
    {"I. Samoty, mimo souvisle zast. území obce (odlehlá poloha)\r\nII. Okrajová území obce - oddělené části obce\r\nIII. Souvisle zastavěné území obce", 3, {{-0.06, -0.06}, {-0.03, -0.03}, {0, 0}}},
    // 2
    {"I.* Nepreferovaná\r\nII. Bez vlivu\r\nIII.* Preferovaná", 3, {{0, -0.08}, {0, 0}, {0, 0.1}}},
    // 3
    {"I. Průmyslové výrobní objekty s negativními vlivy na okolí, sousedství dálnic, silnic s kamionovou a nákladní dopravou železnic, letiště, skládky odpadků, lomu, zemědělské výroby atd.\r\nII. Výrobní objekty, sklady a distribuce bez výrazně škodlivých vlivů na okolí, frekventované silnice\r\nIII. Převažující objekty pro bydlení\r\nIV. Objekty pro bydlení bez zázemí parků\r\nV. Objekty pro bydlení a rekreaci, parky, význačné přírodní lokality", 5, {{-0.07, -0.07}, {-0.03, -0.03}, {0, 0}, {0.03, 0.03}, {0.05, 0.05}}},
    // 4
    {"I. Špatná dostupnost centra obce, špatné dopravní spojení\r\nII. Dobrá dostupnost centra obce, dobré dopravní spojení\r\nIII. Výborná dostupnost centra obce, centrum obce, výborné dopravní spojení", 3, {{-0.02, -0.02}, {0, 0}, {0.02, 0.02}}},
    // 5
    {"I. Špatné\r\nII. Omezené\r\nIII. Výborné, privátní parkování", 3, {{-0.02, -0.02}, {0, 0}, {0.02, 0.02}}},
    // 6
    {"I.* Konfliktní skupiny v okolních bytech nebo sousedních rodinných domech (RD) nebo v okolí\r\nII. Bezproblémové okolí", 2, {{-0.01, -0.4}, {0, 0}}},
    // 7
    {"I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru", 5, {{-0.06, -0.1}, {-0.01, -0.05}, {0, 0}, {0.01, 0.05}, {0.06, 0.1}}},
    // 8
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.1}, {0, 0}, {0.01, 0.1}}},
};

// 3/2008 annex 18 table 2 without the type row, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniStavbaGarazi[] = {
    // 1
    {"I. Řadová\r\nII. Samostatně stojící", 2, {{-0.01, -0.01}, {0, 0}}},
    // 2
    {"I. Kovová konstrukce opláštěná nebo Obvod. stěny tl. do 15 cm\r\nII. Obvod. zdivo nebo stěny tl. 15-30 cm\r\nIII. Obvod. zdivo nebo stěny tl. nad 30 cm", 3, {{-0.1, -0.1}, {0, 0}, {0.1, 0.1}}},
    // 3
    {"I. Bez vybavení\r\nII. Jen el. proud 230 V\r\nIII. El.proud 230V/400 V nebo vrata s elektr. pohonem\r\nIV. El. proud 230V/400 V, voda,nebo vytápění, vrata s elektr. pohonem\r\nV. El. proud 230V/400 V, voda, vytápění, kanalizace el. vrata s dál. ovlád.", 5, {{-0.05, -0.05}, {-0.02, -0.02}, {0, 0}, {0.03, 0.03}, {0.1, 0.1}}},
    // 4
    {"I. Snižující hodnotu\r\nII. Bez příslušenství\r\nIII. Bez výrazného vlivu na cenu\r\nIV. Zvyšující cenu\r\nV. výrazně ovlivňující cenu", 5, {{-0.02, -0.02}, {-0.01, -0.01}, {0, 0}, {0.02, 0.02}, {0.05, 0.05}}},
    // 5
    {"I. Významně snižující cenu\r\nII. Mírně snižující cenu\r\nIII. Bez vlivu na cenu\r\nIV. Mírně zvyšující cenu\r\nV. Významně zvyšující cenu", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.1, 0.1}}},
    // 6
    {"I. stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\nIII. Stavba se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)\r\nIV. Stavba ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)\r\nV. Stavba ve špatném stavu – (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)", 5, {{1.25, 1.25}, {1.05, 1.05}, {0.85, 0.85}, {0.65, 0.65}, {0.4, 0.4}}},
};

// 3/2008 annex 19 table 2, from 460/2009 to 450/2012
inline constexpr TZneniZnaku kZneniStavbaBytu[] = {
    // 1
    {"I. Budova dřevěná, sendvičová na bázi dřevní hmoty\r\nII. Budova panelová, nezateplená\r\nIII. Budova panelová, zateplená\r\nIV. Budova zděná nebo monolitická konstrukce vyzdívaná", 4, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.1, 0.1}}},
    // 2
    {"I. Žádné z dále uvedených\r\nII. Kolárna, kočárkárna, dílna, prádelna, sušárna, sklad\r\nIII. Komerční plochy, sauna nebo fitnes\r\nIV. Garážové stání\r\nV. Bazén", 5, {{-0.01, -0.01}, {0, 0}, {0.02, 0.02}, {0.1, 0.1}, {0.15, 0.15}}},
    // 3
    {"I. Příslušenství snižující cenu bytu\r\nII. Bez dopadu na cenu bytu\r\nIII. Příslušenství zvyšující cenu bytu (např.venkovní parkovací stání,..)", 3, {{-0.05, -0.05}, {0, 0}, {0.1, 0.1}}},
    // 4
    {"I. 1.PP nebo 5.NP a vyšší bez výtahu\r\nII. Ostatní podlaží nevyjmenované\r\nIII. 2.- 4. NP s výtahem", 3, {{-0.05, -0.05}, {0, 0}, {0.05, 0.05}}},
    // 5
    {"I. Okna jen na sever nebo bez výhledu\r\nII. Ostatní světové strany - částečný výhled\r\nIII. Ostatní světové strany - s výhledem", 3, {{-0.01, -0.01}, {0, 0}, {0.03, 0.03}}},
    // 6
    {"I. Bez vlastního příslušenství\r\nII. Příslušenství částečné nebo úplné mimo byt nebo umakartové bytové jádro\r\nIII. Příslušenství úplné - standardní provedení\r\nIV. Příslušenství úplné - nadstandardní provedení nebo standardní provedení s dalším WC nebo sprchovým koutem\r\nV. Příslušenství nadstandardního vybavení (vířivé vany, masážní sprchové panely apod.) nebo více základních příslušenství", 5, {{-0.15, -0.15}, {-0.1, -0.1}, {0, 0}, {0.05, 0.05}, {0.1, 0.1}}},
    // 7
    {"I. Standardní vybavení, bez dalších prostor\r\nII. Standardní vybavení - balkon nebo lodžie nebo komora nebo sklepní kóje\r\nIII. Standardní vybavení - balkon nebo lodžie, komora nebo sklepní kóje (sklep)\r\nIV. Nadstandardní vybavení (např.krb, sauna) nebo terasa nebo zimní zahrada\r\nV. Nadstandardní vybavení (např. sauna, centrální vysavač, elektr. zabezpeč. zařízení, klimatizace, bazén), terasa nebo zimní zahrada", 5, {{-0.03, -0.03}, {-0.01, -0.01}, {0, 0}, {0.04, 0.04}, {0.05, 0.1}}},
    // 8
    {"I. Lokální na tuhá paliva\r\nII. Lokální na elektřinu nebo plyn\r\nIII. Dálkové, ústřední, etážové\r\nIV. Podlahové topení obytných místností\r\nV. Podlahové nebo velkoplošné stěnové vytápění apod.", 5, {{-0.1, -0.1}, {-0.02, -0.02}, {0, 0}, {0.07, 0.07}, {0.1, 0.1}}},
    // 9
    {"I. Významně snižující cenu\r\nII. Mírně snižující cenu\r\nIII. Bez vlivu na cenu\r\nIV. Mírně zvyšující cenu\r\nV. Významně zvyšující cenu", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.1, 0.1}}},
    // 10
    {"I. Byt ve výborném stavu\r\nII. Byt v dobrém stavu s pravidelnou údržbou\r\nIII. Byt se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)\r\nIV. Byt ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)\r\nV. Byt ve špatném stavu – (nutná rekonstrukce)", 5, {{1.25, 1.25}, {1.05, 1.05}, {0.85, 0.85}, {0.65, 0.65}, {0.4, 0.4}}},
};

// 3/2008 annex 20 table 2 without the type row, from 364/2010 to 450/2012
inline constexpr TZneniZnaku kZneniStavbaChat[] = {
    // 1
    {"I. Zahrádkářská chata\r\nII. Rekreační chata", 2, {{0.02, 0.02}, {0, 0}}},
    // 2
    {"I. Dřevěné jednostranně obíjené\r\nII. Dřevěné oboustranně obíjené, zdivo do tl. 30 cm včetně\r\nIII. Montované na bázi dřevní hmoty\r\nIV. Dřevěné srubové\r\nV. Zděné tl. více jak 30 cm", 5, {{-0.05, -0.05}, {-0.03, -0.03}, {0, 0}, {0.02, 0.02}, {0.05, 0.05}}},
    // 3
    {"I. Krov neumožňující zřízení podkroví\r\nII. Plochá střecha nebo krov umožňující zřízení podkroví (nevyužito)\r\nIII. Podkroví více jak z poloviny zastavěné plochy stavby", 3, {{-0.01, -0.01}, {0, 0}, {0.03, 0.03}}},
    // 4
    {"I. Žádné napojení nebo pouze vlastní zdroj el. energie\r\nII. Elektr. proud, voda, žumpa (septik)\r\nIII. Elektr. proud, napojení na veřejný vodovod a kanalizaci nebo domovní čistírna odpadních vod, zemní plyn (PB stanice aj.)", 3, {{-0.06, -0.06}, {0, 0}, {0.06, 0.06}}},
    // 5
    {"I. Bez zákl. příslušenství\r\nII. Pouze WC suché nebo i mimo stavbu\r\nIII. WC ve stavbě\r\nIV. WC ve stavbě, koupelna nebo sprchový kout\r\nV. WC, koupelna, popřípadě jich více nebo další vybavení (např. zimní zahrady, vnitřní bazén atd.)", 5, {{-0.1, -0.1}, {-0.06, -0.06}, {0, 0}, {0.1, 0.1}, {0.15, 0.15}}},
    // 6
    {"I. Bez vytápění\r\nII. Lokální vytápění\r\nIII. ústřední (centrální) vytápění na pevná paliva\r\nIV. Ostatní druhy vytápění", 4, {{-0.06, -0.06}, {0, 0}, {0.05, 0.05}, {0.1, 0.1}}},
    // 7
    {"I. Snižující hodnotu stavby\r\nII. Bez příslušenství\r\nIII. Příslušenství bez výrazného vlivu na cenu chaty\r\nIV. Příslušenství zvyšující cenu chaty (např. venkovní gril, pergoly apod.)\r\nV. Příslušenství výrazně zvyšující cenu stavby (např. sauna)", 5, {{-0.08, -0.08}, {-0.04, -0.04}, {0, 0}, {0.04, 0.04}, {0.08, 0.2}}},
    // 8
    {"I. Pouze zastavěný stavbou\r\nII. Do 400 m2\r\nIII. Nad 400 m2", 3, {{-0.05, -0.05}, {0, 0}, {0.03, 0.03}}},
    // 9
    {"I. Významně snižující cenu\r\nII. Mírně snižující cenu\r\nIII. Bez vlivu na cenu\r\nIV. Mírně zvyšující cenu\r\nV. Významně zvyšující cenu", 5, {{-0.06, -0.15}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.06, 0.15}}},
    // 10
    {"I. Stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\nIII. Stavba se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)\r\nIV. Stavba ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)\r\nV. Stavba ve špatném stavu – (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)", 5, {{1.25, 1.25}, {1.05, 1.05}, {0.85, 0.85}, {0.65, 0.65}, {0.4, 0.4}}},
};

// 3/2008 annex 20a table 2 without the type row, from 364/2010 to 450/2012
inline constexpr TZneniZnaku kZneniStavbaRodinnychDomu[] = {
    // 1
    {"I. Rekreační chalupa a rekreační domEk\r\nII. Dvojdomek, dům řadový\r\nIII. Samostatný rodinný dům", 3, {{-0.02, -0.02}, {-0.01, -0.01}, {0, 0}}},
    // 2
    {"I. Na bázi dřevní hmoty – nezateplené; zdivo smíšené nebo kamenné\r\nII. Železobetonová konstrukce - nezateplená\r\nIII. Zdivo cihelné nebo tvárnicové\r\nIV. Dřevostavby (novostavby) a stavby zateplené\r\nV. Ekologické stavby, nízkoenergetické a pasivní domy atd.", 5, {{-0.08, -0.08}, {-0.01, -0.01}, {0, 0}, {0.04, 0.04}, {0.1, 0.1}}},
    // 3
    {"I. méně jak 45 cm\r\nII. 45 cm\r\nIII. více jak 45 cm", 3, {{-0.02, -0.02}, {0, 0}, {0.03, 0.03}}},
    // 4
    {"I. Hodnota větší než 2\r\nII. Hodnota více jak 1 do 2 včetně\r\nIII. Hodnota 1", 3, {{0, 0}, {0.01, 0.01}, {0.02, 0.02}}},
    // 5
    {"I. Žádné nebo pouze přípojka elektr. energie\r\nII. Přípojka elektro, vl. studna na pozemku\r\nIII. Přípojka elektro, voda a odkanalizování RD do žumpy nebo septiku\r\nIV. Přípojka elektro voda, napoj, na veřej, kanál, nebo domovní čistírna\r\nV. Přípojka elektro, voda, kanalizace a plyn nebo propan butan", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.04, 0.04}, {0.08, 0.08}}},
    // 6
    {"I. Lokální na tuhá paliva\r\nII. Lokální vytápění el. nebo plynem\r\nIII. Ústřední, etážové, dálkové\r\nIV. V převažující části vytápění podlahové, teplovzdušné vytápění\r\nV. Ostatní druhy vytápění (např. solární, tepelná čerpadla, stěn. vytápění)", 5, {{-0.08, -0.08}, {-0.04, -0.04}, {0, 0}, {0.05, 0.05}, {0.06, 0.1}}},
    // 7
    {"I. Bez základního příslušenství nebo pouze suchý záchod,chemické WC\r\nII. Pouze částečné ve stavbě nebo úplné podstand. nebo mimo stavbu RD\r\nIII. Úplné - standardní provedení\r\nIV. Úplné nadstandard, nebo více zákl.přísl. standard, proved., popřípadě prádelna\r\nV. Více základních příslušenství nadstandardního provedení", 5, {{-0.1, -0.1}, {-0.05, -0.05}, {0, 0}, {0.05, 0.05}, {0.06, 0.1}}},
    // 8
    {"I. Bez dalšího vybavení\r\nII. Např. sauna, centrál. vysavač, zimní zahrad., vířivé vany, vnitřní bazén", 2, {{0, 0}, {0.01, 0.25}}},
    // 9
    {"I. Zanedbatelného rozsahu\r\nII. Minimálního rozsahu\r\nIII. Standardního rozsahu a provedení\r\nIV. Většího rozsahu nebo nadstand. provedení\r\nV. Nadstandardní provedení a rozsah", 5, {{-0.05, -0.05}, {-0.03, -0.03}, {0, 0}, {0.04, 0.04}, {0.05, 0.05}}},
    // 10
    {"I. Snižující hodnotu RD\r\nII. Bez vedlejších staveb nebo jejich celkové zastavěné ploše nad 25 m2\r\nIII. Standardní příslušenství - vedlejší stavby celkem do 25 m2", 3, {{-0.01, -0.03}, {0, 0}, {0.05, 0.1}}},
    // 11
    {"I. Bez pozemku (nebo pouze zast. stavbou) nebo do 300 m2\r\nII. Od 300 m2 do 800 m2 celkem\r\nIII. Nad 800 m2 celkem", 3, {{-0.01, -0.01}, {0, 0}, {0.01, 0.01}}},
    // 12
    {"I. Významně snižující cenu\r\nII. Mírně snižující cenu\r\nIII. Bez vlivu na cenu\r\nIV. Mírně zvyšující cenu\r\nV. Významně zvyšující cenu", 5, {{-0.06, -0.1}, {-0.01, -0.05}, {0, 0}, {0.01, 0.05}, {0.06, 0.1}}},
    // 13
    {"I. Stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\nIII. Stavba se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)\r\nIV. Stavba ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)\r\nV. Stavba ve špatném stavu – (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)", 5, {{1.25, 1.25}, {1.05, 1.05}, {0.85, 0.85}, {0.65, 0.65}, {0.4, 0.4}}},
};

// 3/2008 annex 20a footnotes b) to d), from 364/2010 to 450/2012
inline constexpr const char *kZneniPoznamkyRodinnychDomu[] = {
    "b) Začlenění se provede podle převažující svislé obvodové konstrukce nadzemních podlaží. Nelze-li ji při více druzích určit, pak se pro výpočet použije hodnota konstrukce příslušející kvalitativnímu pásmu nejvyššího čísla z vyskytujících se druhů konstrukcí.",
    "c) Podlažností pro účely této vyhlášky se rozumí podíl celkové zastavěné plochy všech podlaží stavby a zastavěné plochy 1. NP - nutno doložit výpočtem.",
    "d) Základním příslušenstvím pro účely této vyhlášky se rozumí koupelna (vana nebo sprchovací kout, umyvadlo) a splachovací záchod.",
};

// 441/2013 annex 2 table 2, 199/2014
inline constexpr TZneniZnaku kZneniObec199[] = {
    // 1
    {"I. Nad 5000 obyvatel\r\nII. 2001 - 5000\r\nIII. 1001 - 2000\r\nIV. 501 - 1000\r\nV. Do 500 obyvatel", 5, {{0.95, 0.95}, {0.85, 0.85}, {0.75, 0.75}, {0.65, 0.65}, {0.5, 0.5}}},
    // 2
    {"I. Havířov a katastrální území lázeňských míst typu A\r\nII. Obce, které byly k 31. 12. 2002 sídly okresních úřadů a katastrální území lázeňských míst typu B\r\nIII. Obce s počtem obyvatel nad 5 tisíc a všechny obce v okr. Praha-východ, Praha-západ\r\nIV. Ostatní obce", 4, {{0.95, 0.95}, {0.9, 0.9}, {0.85, 0.85}, {0.6, 0.6}}},
    // 3
    {"I. Obec, jejíž některé katastrální území sousedí s Prahou nebo Brnem\r\nII. Obec, jejíž některé katastrální území sousedí s obcí (oblastí) vyjmenovanou v tabulce č. 1 (kromě Prahy a Brna)\r\nIII. Obec vzdálená od hranice obce Prahy nebo Brna v nejkratším vymezeném úseku silnice do 20 km včetně\r\nIV. Obec vzdálená od hranice vyjmenované obce nebo oblasti v tab. č. 1 (kromě Prahy a Brna) v nejkratším vymezeném úseku silnice do 10 km včetně\r\nV. V ostatních případech", 5, {{1.05, 1.05}, {1.03, 1.03}, {1.02, 1.02}, {1.01, 1.01}, {0.8, 0.8}}},
    // 4
    {"I. Elektřina, vodovod, kanalizace a plyn\r\nII. Elektřina, vodovod a kanalizace, nebo kanalizace a plyn, nebo vodovod a plyn\r\nIII. Elektřina, vodovod, nebo kanalizace, nebo plyn\r\nIV. Elektřina", 4, {{1, 1}, {0.85, 0.85}, {0.7, 0.7}, {0.55, 0.55}}},
    // 5
    {"I. Městská hromadná doprava popřípadě příměstská doprava\r\nII. Železniční zastávka a autobusová zastávka\r\nIII. Železniční, nebo autobusová zastávka\r\nIV. Bez dopravní obslužnosti (zastávka mimo zastavěné území obce)", 4, {{1, 1}, {0.95, 0.95}, {0.9, 0.9}, {0.7, 0.7}}},
    // 6
    {"I. Komplexní vybavenost (obchod, služby, zdravotnická zařízení, škola, pošta, bankovní (peněžní) služby, sportovní a kulturní zařízení aj.)\r\nII. Rozšířenou vybavenost (obchod, služby, zdravotní středisko, škola a pošta, nebo bankovní (peněžní) služby, nebo sportovní nebo kulturní zařízení)\r\nIII. Základní vybavenost (obchod a zdravotní středisko a škola)\r\nIV. Omezenou vybavenost (obchod a zdravotní středisko, nebo škola)\r\nV. Minimální vybavenost (obchod nebo služby - základní sortiment)\r\nVI. Žádná vybavenost", 6, {{1, 1}, {0.98, 0.98}, {0.95, 0.95}, {0.9, 0.9}, {0.85, 0.85}, {0.8, 0.8}}},
};

// 441/2013 annex 3 table 1, 199/2014
inline constexpr TZneniZnaku kZneniTrhPozemku199[] = {
    // 1
    {"I. Poptávka nižší než nabídka\r\nII. Nabídka odpovídá poptávce\r\nIII. Poptávka je vyšší než nabídka", 3, {{-0.01, -0.06}, {0, 0}, {0.01, 0.06}}},
    // 2
    {"I. Pozemek s nemovitou stavbou (rozdílní vlastníci)\r\nII. Pozemek s právem stavby\r\nIII. Pozemek ve spoluvlastnictví (mimo spoluvl. podílu pozemku k jednotce)\r\nIV. Jednotka ve spoluvlastnictví nebo jednotka bez pozemku\r\nV. Nezastavěný pozemek, nebo pozemek, jehož součástí je stavba (stejný vlastník), nebo jednotka, nebo jednotka se spoluvlastnickým podílem na pozemku", 5, {{-0.03, -0.03}, {-0.02, -0.02}, {-0.01, -0.01}, {-0.02, -0.02}, {0, 0}}},
    // 3
    {"I.* Negativní\r\nII. Bez vlivu nebo stabilizovaná území\r\nIII.* Pozitivní nebo stabilizovaná území v historických jádrech obcí", 3, {{-0.01, -0.08}, {0, 0}, {0.01, 0.08}}},
    // 4
    {"I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní", 3, {{-0.01, -0.04}, {0, 0}, {0.01, 0.04}}},
    // 5
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.1, -0.3}, {0, 0}, {0.01, 0.3}}},
    // 6
    {"I. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)\r\nII. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\nIII. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\nIV. Zóna se zanedbatelným nebezpečím výskytu záplav", 4, {{0.7, 0.7}, {0.8, 0.8}, {0.95, 0.95}, {1, 1}}},
};

// 441/2013 annex 3 table 2, 199/2014
inline constexpr TZneniZnaku kZneniOmezeniPozemku199[] = {
    // 1
    {"I. Nevhodný tvar, nebo velikost - omezující jeho využití\r\nII. Tvar bez vlivu na využití", 2, {{-0.01, -0.03}, {0, 0}}},
    // 2
    {"I. Svažitost terénu pozemku nad 15 %; orientace SV, S a SZ\r\nII. Svažitost terénu pozemku nad 15 %; ostatní orientace\r\nIII. Svažitost terénu pozemku do 15 % včetně; orientace SV, S a SZ\r\nIV. Svažitost terénu pozemku do 15% včetně; ostatní orientace", 4, {{-0.02, -0.04}, {-0.01, -0.02}, {0, -0.01}, {0, 0}}},
    // 3
    {"I. Hladina spodní vody méně než 1 m pod úrovní výchozího terénu\r\nII. Snížená únosnost základové půdy (složitější způsob zakládání stavby, např. základová deska, piloty apod.)\r\nIII. Neztížené základové podmínky", 3, {{-0.01, -0.05}, {-0.01, -0.05}, {0, 0}}},
    // 4
    {"I. Mimo chráněné území a ochranné pásmo\r\nII. Ochranné pásmo 1)\r\nIII. Chráněná krajinná oblast 2) v 1. a 2. zóně, nebo národní park 3)\r\nIV. Národní přírodní rezervace, národní přírodní památka, přírodní rezervace a přírodní památka 4)", 4, {{0, 0}, {-0.01, -0.05}, {-0.01, -0.05}, {-0.03, -0.1}}},
    // 5
    {"I. Bez omezení užívání\r\nII. Stavební uzávěra\r\nIII. Stavba pod povrchem pozemku", 3, {{0, 0}, {-0.01, -0.05}, {-0.01, -0.05}}},
    // 6
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů", 2, {{-0.01, -0.3}, {0, 0}}},
};

// 441/2013 annex 3 table 2, footnotes 1. to 4., 199/2014
inline constexpr const char *kZneniPoznamkyOmezeni199[] = {
    "1. Ochrannými pásmy, stanovenými právními předpisy nebo správními rozhodnutími, se rozumí například:\r\na) ochranná pásma zvláště chráněných území,\r\nb) ochranná pásma vodních zdrojů nebo přírodních léčivých zdrojů,\r\nc) ochranná pásma elektrických nadzemních i podzemních vedení,\r\nd) ochranná pásma nadzemních i podzemních produktovodů,\r\ne) ochranná pásma drážní a silniční,\r\nf) ochranná pásma vojenských újezdů, rybářských ploch, telekomunikací, ploch letišť a chráněná ložisková území.",
    "2. Vyhlášené chráněné krajinné oblasti podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny.",
    "3. Vyhlášené národní parky podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny.",
    "4. Vyhlášené národní přírodní rezervace, národní přírodní památky, přírodní rezervace a přírodní památky podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny.",
};

// 441/2013 annex 2 table 2, 345/2015 and 53/2016
inline constexpr TZneniZnaku kZneniObec345[] = {
    // 1
    {"I. Nad 5000 obyvatel\r\nII. 2001 - 5000\r\nIII. 1001 - 2000\r\nIV. 501 - 1000\r\nV. Do 500 obyvatel", 5, {{0.85, 0.85}, {0.8, 0.8}, {0.7, 0.7}, {0.65, 0.65}, {0.5, 0.5}}},
    // 2
    {"I. Havířov a katastrální území lázeňských míst typu A* a obce s lyžařskými středisky kategorie 4 až 5 hvězdiček\r\nII. Katastrální území lázeňských míst typu B* a obce s lyžařskými středisky kategorie 2 až 3 hvězdiček\r\nIII. Obce s počtem obyvatel nad 5 tisíc a všechny obce v okr. Praha-východ, Praha-západ\r\nIV. Ostatní obce", 4, {{0.95, 0.95}, {0.9, 0.9}, {0.85, 0.85}, {0.6, 0.6}}},
    // 3
    {"I. Obec, jejíž některé katastrální území sousedí s Prahou nebo Brnem\r\nII. Obec, jejíž některé katastrální území sousedí s obcí (oblastí) vyjmenovanou v tabulce č. 1 (kromě Prahy a Brna)\r\nIII. Obec vzdálená od hranice zastavěného území obce Prahy nebo Brna v nejkratším vymezeném úseku silnice do 20 km včetně\r\nIV. Obec vzdálená od hranice zastavěného území vyjmenované obce nebo oblasti v tab. č. 1 (kromě Prahy a Brna) v nejkratším vymezeném úseku silnice do 10 km včetně\r\nV. Nevyjmenovaná obec o velikosti nad 5000 obyvatel a obec, jejíž katastrální území sousedí s nevyjmenovanou obcí velikosti nad 5000 obyvatel\r\nVI. V ostatních případech", 6, {{1.05, 1.05}, {1.03, 1.03}, {1.02, 1.02}, {1.01, 1.01}, {1, 1}, {0.8, 0.8}}},
    // 4
    {"I. Elektřina, vodovod, kanalizace a plyn\r\nII. Elektřina, vodovod a kanalizace, nebo kanalizace a plyn, nebo vodovod a plyn\r\nIII. Elektřina, vodovod, nebo kanalizace, nebo plyn\r\nIV. Elektřina", 4, {{1, 1}, {0.85, 0.85}, {0.7, 0.7}, {0.55, 0.55}}},
    // 5
    {"I. Městská hromadná doprava popřípadě příměstská doprava\r\nII. Železniční zastávka a autobusová zastávka\r\nIII. Železniční, nebo autobusová zastávka\r\nIV. Bez dopravní obslužnosti (zastávka mimo zastavěné území obce)", 4, {{1, 1}, {0.95, 0.95}, {0.9, 0.9}, {0.7, 0.7}}},
    // 6
    {"I. Komplexní vybavenost (obchod, služby, zdravotnická zařízení, škola, pošta, bankovní (peněžní) služby, sportovní a kulturní zařízení aj.)\r\nII. Rozšířenou vybavenost (obchod, služby, zdravotní středisko, škola a pošta, nebo bankovní (peněžní) služby, nebo sportovní nebo kulturní zařízení)\r\nIII. Základní vybavenost (obchod a zdravotní středisko a škola)\r\nIV. Omezenou vybavenost (obchod a zdravotní středisko, nebo škola)\r\nV. Minimální vybavenost (obchod nebo služby - základní sortiment)\r\nVI. Žádná vybavenost", 6, {{1, 1}, {0.98, 0.98}, {0.95, 0.95}, {0.9, 0.9}, {0.85, 0.85}, {0.8, 0.8}}},
};

// 441/2013 annex 3 table 1, 345/2015 and 53/2016
inline constexpr TZneniZnaku kZneniTrhPozemku345[] = {
    // 1
    {"I. Poptávka nižší než nabídka\r\nII. Nabídka odpovídá poptávce\r\nIII. Poptávka je vyšší než nabídka", 3, {{-0.01, -0.06}, {0, 0}, {0.01, 0.06}}},
    // 2
    {"I. Pozemek s nemovitou stavbou (rozdílní vlastníci)\r\nII. Pozemek s právem stavby\r\nIII. Pozemek ve spoluvlastnictví (mimo spoluvl. podílu pozemku k jednotce)\r\nIV. Jednotka ve spoluvlastnictví nebo jednotka bez pozemku\r\nV. Nezastavěný pozemek, nebo pozemek, jehož součástí je stavba (stejný vlastník), nebo jednotka, nebo jednotka se spoluvlastnickým podílem na pozemku", 5, {{-0.03, -0.03}, {-0.02, -0.02}, {-0.01, -0.01}, {-0.02, -0.02}, {0, 0}}},
    // 3
    {"I.* Negativní\r\nII. Bez vlivu nebo stabilizovaná území\r\nIII.* Pozitivní nebo stabilizovaná území v historických jádrech obcí, lázeňských a horských středisek", 3, {{-0.01, -0.08}, {0, 0}, {0.01, 0.08}}},
    // 4
    {"I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní", 3, {{-0.01, -0.04}, {0, 0}, {0.01, 0.04}}},
    // 5
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu", 3, {{-0.01, -0.3}, {0, 0}, {0.01, 0.3}}},
    // 6
    {"I. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)\r\nII. Zóna se středním rizikem povodně (území tzv. 20-leté vody)\r\nIII. Zóna s nízkým rizikem povodně (území tzv. 100-leté vody)\r\nIV. Zóna se zanedbatelným nebezpečím výskytu záplav", 4, {{0.7, 0.7}, {0.8, 0.8}, {0.95, 0.95}, {1, 1}}},
};

// 441/2013 annex 3 table 2, 345/2015 and 53/2016
inline constexpr TZneniZnaku kZneniOmezeniPozemku345[] = {
    // 1
    {"I. Nevhodný tvar, nebo velikost - omezující jeho využití\r\nII. Tvar bez vlivu na využití", 2, {{-0.01, -0.03}, {0, 0}}},
    // 2
    {"I. Svažitost terénu pozemku nad 15 %; orientace SV, S a SZ\r\nII. Svažitost terénu pozemku nad 15 %; ostatní orientace\r\nIII. Svažitost terénu pozemku do 15 % včetně; orientace SV, S a SZ\r\nIV. Svažitost terénu pozemku do 15% včetně; ostatní orientace", 4, {{-0.02, -0.04}, {-0.01, -0.02}, {0, -0.01}, {0, 0}}},
    // 3
    {"I. Hladina spodní vody méně než 1 m pod úrovní výchozího terénu\r\nII. Snížená únosnost základové půdy (složitější způsob zakládání stavby, např. základová deska, piloty apod.)\r\nIII. Neztížené základové podmínky", 3, {{-0.01, -0.05}, {-0.01, -0.05}, {0, 0}}},
    // 4
    {"I. Mimo chráněné území a ochranné pásmo\r\nII. Ochranné pásmo 1)\r\nIII. Chráněná krajinná oblast 2) v 1. a 2. zóně, nebo národní park 3)\r\nIV. Národní přírodní rezervace, národní přírodní památka, přírodní rezervace a přírodní památka 4)", 4, {{0, 0}, {-0.01, -0.03}, {-0.01, -0.03}, {-0.03, -0.05}}},
    // 5
    {"I. Bez omezení užívání\r\nII. Stavební uzávěra\r\nIII. Stavba pod povrchem pozemku", 3, {{0, 0}, {-0.01, -0.05}, {-0.01, -0.05}}},
    // 6
    {"I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů", 2, {{-0.01, -0.3}, {0, 0}}},
};

// 441/2013 annex 3 table 2, footnotes 1. to 4., 345/2015 and 53/2016
inline constexpr const char *kZneniPoznamkyOmezeni345[] = {
    "1. Ochrannými pásmy, stanovenými právními předpisy nebo správními rozhodnutími, se rozumí například:\r\na) ochranná pásma zvláště chráněných území,\r\nb) ochranná pásma vodních zdrojů nebo přírodních léčivých zdrojů,\r\nc) ochranná pásma elektrických nadzemních i podzemních vedení,\r\nd) ochranná pásma nadzemních i podzemních produktovodů,\r\ne) ochranná pásma drážní a silniční,\r\nf) ochranná pásma vojenských újezdů, rybářských ploch, telekomunikací, ploch letišť a chráněná ložisková území.",
    "2. Vyhlášené chráněné krajinné oblasti podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny, ve znění pozdějších předpisů.",
    "3. Vyhlášené národní parky podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny, ve znění pozdějších předpisů.",
    "4. Vyhlášené národní přírodní rezervace, národní přírodní památky, přírodní rezervace a přírodní památky podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny, ve znění pozdějších předpisů.",
};
