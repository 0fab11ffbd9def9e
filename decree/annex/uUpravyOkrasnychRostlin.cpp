/*
 * Fills Rows with the reductions and surcharges on ornamental plants and with the greenery
 * coefficient, in the wording and values of one decree. The rows lie in constant tables, the dated
 * ones each for one span of decrees, and strings used more than once are kept above them. Two
 * builders take the decree from CurrentSection() and walk a chain of thresholds from the oldest to
 * the newest; the other two use one fixed table and leave it to the caller to know when it
 * applies. So the section has to be set before a builder runs.
 */
#include "decree/annex/uUpravyOkrasnychRostlin.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// Natural growths, reduced by up to 90 %.
constexpr const char *kPrirozenePorosty =
    "Ceny porostů založených přirozeným způsobem (vzniklých náletem semen nebo přenosem semen a plodů živočichy, "
    "zejména ptactvem) lze snížit až o 90\u00a0%.";
// From 617/2006: the introduction of the surcharges and reductions, and the rows
// that 3/2008 kept word for word.
constexpr const char *kUvodUprav =
    "Základní ceny okrasných rostlin, vč. trávníků a živých plotů, jejichž stav se při ocenění odlišuje od optimálního "
    "vzhledu, vývoje a zdravotního stavu, lze na základě konkrétního, věcného a průkazného zdůvodnění {např. uvedením "
    "rozměrů (výšky a průměru) kmene, výšky a šířky koruny, klasifikací zdravotního stavu, vitality a sadovnické "
    "hodnoty, popř. jejich doložením fotodokumentací} upravit přirážkami a srážkami:";
// The limit of 200 % is written here and again as the value 200 in both rows that use this text.
// The two are not linked, so a new limit has to be changed in the text and in each row.
constexpr const char *kPrirazkaStromum =
    "přirážkou do 200\u00a0% u listnatých stromů v tabulce č. 1 položky č. 1-3, avšak výhradně u věkových kategorií "
    "5-10 let a 11-20 let a za předpokladu, že jsou záměrně vysázeny do zpevněných ploch (např. na ulicích a "
    "náměstích, s podzemním kotvícím systémem, provzdušňovacím systémem, ochranou kořenové mísy mřížemi, ochranou "
    "kmene kovovým chráničem apod. a kmenu kovovými chráničkami) nebo v nádobách, na střechách a jiných konstrukcích";
constexpr const char *kSrazkaStromum50 =
    "srážkou do 50\u00a0% u stromů (v tabulce č. 1 položky č. 1-6) v částečném zápoji, u stromů soliterních s "
    "částečným odvětvením, poškozením či jiným narušením koruny, s mechanickým poškozením kmene a kořenů, které lze "
    "úspěšně konzervovat, bez houbových a jiných chorob, částečně pěstebně zanedbaných";
// Covers well-kept or slightly to moderately damaged shrubs; neglected ones have a row of their
// own with a deeper limit. That limit went from 98 % to 99 % with 3/2008, so its text cannot be
// shared like this one.
constexpr const char *kSrazkaKerum50 =
    "srážkou do 50\u00a0% u keřů (tabulka č. 3) a vřesovištních rostlin (tabulka č. 4) v zapojených, dobře udržovaných "
    "skupinových výsadbách a volně rostoucích živých plotech či mírně až středně poškozených soliterních keřů, dále "
    "růží, vřesovištních dřevin, stříhaných živých plotů, u slabě až středně zaplevelených trvalek a trávníků";
constexpr const char *kSrazkaSpontannim80 =
    "srážkou do 80\u00a0% u solitérních dřevin nebo dřevin (všechny skupiny) v zápoji vzniklých spontánně (náletem "
    "nebo opadem semen, z kořenových, pařezových výmladků, aj.), středně zdravotně a esteticky narušených, ale na svém "
    "stanovišti funkčně i biologicky  perspektivních";
// Greenery coefficient rows that the variants before 617/2006 share.
constexpr const char *kKzHistorickeZahrady = "Historické zahrady, zeleň památkově chráněných objektů, botanické a "
                                             "dendrologické zahrady a jiná, obdobně významná zeleň.";
// Used by the tables before 540/2002. kKzPred2006 repeats the sentence without the full stop as a
// text of its own, so an edit here does not reach it.
constexpr const char *kKzRodinneDomy =
    "Zeleň u rodinných domů, v sídelních útvarech venkovského typu a u objektů pro individuální rekreaci.";
constexpr const char *kKzRozptylenaZelen = "Rozptýlená zeleň v zemědělské krajině (remízy, skupiny stromů apod.).";
// Only the text is shared; group and value stay with the row. The row that uses it is in group 6
// in kKzPred2001 and in group 7 in kKzPred2002.
constexpr const char *kKzVysypky = "Porosty vzniklé přirozeným způsobem na výsypkách, haldách, v lomech, na březích "
                                   "hliníků apod., pokud nebyly lesnicky upraveny.";

// ---------------------------------------------------------------- adjustments under a decree

constexpr TRadekPrilohy kUpravyPred1994[] = {
    {"1.", utMez, 1, true, -60,
     "Cena se snižuje až o 60\u00a0% u dřevin neošetřovaných, poškozených nebo přestárlých."},
};

// For 178/1994 up to, but not including, 173/2000. No two rows share a group, so the exclusive
// flag does not set one against another. The value is the deepest reduction the text allows, not a
// fixed one: at -40 a price of 1 000 can go down to 600 at the lowest.
constexpr TRadekPrilohy kUpravyPred2000[] = {
    {"1.", utMez, 1, true, -40,
     "Ceny dřevin bez výrazného odvětvení nebo habituálních deformací, neošetřovaných, případně s mírným mechanickým, "
     "zdravotním a jiným poškozením lze snížit až o 40\u00a0%."},
    {"2.", utMez, 2, true, -80,
     "Ceny dřevin s výrazným odvětvením či deformacemi habitu, přestárlých, zanedbaných, případně s výrazným "
     "mechanickým, zdravotním a jiným poškozením lze snížit až o 80\u00a0%."},
    {"3.", utMez, 3, true, -90, kPrirozenePorosty},
};

// For 173/2000 up to, but not including, 617/2006. Rows 1 and 2 are trees, 3 and 4 shrubs, each
// pair with a limit of 50 % for milder and 90 % for severe damage or neglect. Row 5 holds for
// stands of up to 500 m2, a condition that stands only in the text and is not tested here.
constexpr TRadekPrilohy kUpravyPred2006[] = {
    {"1.", utMez, 1, true, -50,
     "Ceny stromů rostoucích v částečném zápoji, u jejich soliterních jedinců s částečným odvětvením či poškozením či "
     "jiným narušením koruny, s mechanickým poškozením kmenu nebo kořenového systému, které lze úspěšně konzervovat, "
     "bez houbových či jiných chorob, částečně pěstebně zanedbaných lze snížit až o 50\u00a0%."},
    {"2.", utMez, 2, true, -90,
     "Ceny stromů v plném závoji s výrazně deformovaným vzhledem, u soliterních jedinců s poškozenou korunou, kmenem a "
     "kořenovým systémem, které nelze konzervovat, prokazatelně napadených houbovou či jinou nebezpečnou (např. "
     "karanténní) chorobou, u stromů značně zanedbaných apod. lze snížit až o 90\u00a0%."},
    {"3.", utMez, 3, true, -50,
     "Ceny keřů v zapojených, dobře udržovaných výsadbách či mírně až středně poškozených (mechanicky, bioticky apod.) "
     "soliterních keřů, růží, vřesovištních dřevin, ovíjivých a pnoucích dřevin, u pravidelně udržovaných, stříhaných "
     "živých plotů, založených z jiných než z listnatých stromů kmenných, keřových či pyramidálních a u udržovaných, "
     "volně rostoucích živých plotů lze snížit až o 50\u00a0%."},
    {"4.", utMez, 4, true, -90,
     "Ceny keřů v zapojených, neudržovaných výsadbách či silně poškozených soliterních keřů, růží, vřesovištních "
     "dřevin, ovíjivých a pnoucích dřevin, u živých plotů neudržovaných, popřípadě poškozených, u neudržovaných "
     "trvalkoých záhonů a skalek zaplevených trvalými plevely lze snížit až o 90%."},
    {"5.", utMez, 5, true, -90,
     "Ceny u neudržovaných dřevin v porostu do výměry 500 m2, vzniklých přirozeným způsobem (nálety semen, kořenovými "
     "výmladky, přenosem semen a plodů živočichy, vodou apod.) lze snížit až o 90\u00a0%."},
};

// For 617/2006 up to, but not including, 3/2008. The introduction is an information row with value
// 0 in a group of its own. The rows after it share group 2 with the exclusive flag off, so a
// surcharge and a reduction can be taken side by side.
constexpr TRadekPrilohy kUpravyPred2008[] = {
    {"b)", utInformace, 1, true, 0, kUvodUprav},
    {"c)", utMez, 2, false, 200, kPrirazkaStromum},
    {"d)", utMez, 2, false, 100, "přirážkou do 100\u00a0% u dvojřadých a víceřadých stříhaných živých plotů a stěn"},
    {"e)", utMez, 2, false, -50, kSrazkaStromum50},
    {"f)", utMez, 2, false, -98,
     "srážkou do 98\u00a0% u stromů (v tabulce č. 1 položky č. 1-6) v plném zápoji s výrazně deformovaným habitem, u "
     "stromů soliterních s výrazně poškozenou korunou, kmenem a kořeny, které nelze konzervovat, prokazatelně "
     "napadených houbovou či jinou zhoubnou chorobou, pěstebně značně zanedbaných"},
    {"g)", utMez, 2, false, -50, kSrazkaKerum50},
    {"h)", utMez, 2, false, -98,
     "srážkou do 98\u00a0% u keřů v zapojených, neudržovaných výsadbách či silně poškozených  solitérních keřů, dále "
     "růží, vřesovištních dřevin, pnoucích rostlin, u živých plotů neudržovaných či silně poškozených, řídkých nebo "
     "nezapojených,  u neudržovaných, silně zaplevelených trvalkových záhonů a trávníků"},
    {"i)", utMez, 2, false, -50,
     "srážkou do 50\u00a0% u solitérních dřevin všech skupin vzniklých spontánně (náletem nebo opadem semen, z "
     "kořenových, pařezových výmladků apod.), avšak udržovaných, popř. s malými vzhledovými vadami a zdravotním "
     "poškozením, stanovištně  perspektivních"},
    {"j)", utMez, 2, false, -80, kSrazkaSpontannim80},
    {"k)", utMez, 2, false, -98,
     "srážkou do 98\u00a0% u dřevin všech skupin vzniklých v plochách zeleně spontánně (nálet nebo opad semen, "
     "kořenové, pařezové výmladky, aj.), rostoucích solitérně i v zápoji,  vzhledově a zdravotně silně narušené, "
     "pěstebně nedotčené a na svém stanovišti nefunkční a neperspektivní"},
};

// From 3/2008 after the introduction, whose number changes with 441/2013.
constexpr TRadekPrilohy kUpravyOd2008[] = {
    {"a)", utMez, 2, false, 200, kPrirazkaStromum},
    {"b)", utMez, 2, false, -50, kSrazkaStromum50},
    {"c)", utMez, 2, false, -99,
     "srážkou do 99\u00a0% u stromů (v tabulce č. 1 položky č. 1-6) v plném zápoji s výrazně deformovaným habitem, u "
     "stromů soliterních s výrazně poškozenou korunou, kmenem a kořeny, které nelze konzervovat, prokazatelně "
     "napadených houbovou či jinou zhoubnou chorobou, pěstebně značně zanedbaných"},
    {"d)", utMez, 2, false, -50, kSrazkaKerum50},
    {"e)", utMez, 2, false, -99,
     "srážkou do 99\u00a0% u keřů v zapojených, neudržovaných výsadbách či silně poškozených solitérních keřů, dále "
     "růží, vřesovištních dřevin, pnoucích rostlin, u živých plotů neudržovaných či silně poškozených, řídkých nebo "
     "nezapojených, u neudržovaných, silně zaplevelených trvalkových záhonů a trávníků"},
    {"f)", utMez, 2, false, -50,
     "srážkou do 50\u00a0% u solitérních dřevin všech skupin vzniklých spontánně (náletem nebo opadem semen, z "
     "kořenových, pařezových výmladků apod.), avšak udržovaných, popř. s malými vzhledovými vadami a zdravotním "
     "poškozením, stanovištně perspektivních"},
    {"g)", utMez, 2, false, -80, kSrazkaSpontannim80},
    {"h)", utMez, 2, false, -99,
     "srážkou do 99\u00a0% u dřevin všech skupin vzniklých v plochách zeleně spontánně (nálet nebo opad semen, "
     "kořenové, pařezové výmladky, aj.), rostoucích solitérně i v zápoji, vzhledově a zdravotně silně narušené, "
     "pěstebně nedotčené a na svém stanovišti nefunkční a neperspektivní"},
};

// ---------------------------------------------------------------- under the principles

constexpr TRadekPrilohy kUpravyZasady[] = {
    {"a)", utInformace, 1, true, 0,
     "Ceny platí pro dřeviny soliterní, dobře udržované, s typickým habitem, bez zjevného mechanického, zdravotního "
     "nebo jiného poškození."},
    {"b)", utMez, 2, false, -40,
     "Ceny dřevin bez výrazného odvětvení nebo habituálních deformací, neošetřovaných, případně s mírným mechanickým, "
     "zdravotním a jiným poškozením lze snížit až o 40 %."},
    {"c)", utMez, 2, false, -80,
     "Ceny dřevin s výrazným odvětvením či deformacemi habitu, přestárlých, zanedbaných, případně s výrazným "
     "mechanickým, zdravotním a jiným poškozením lze snížit až o 80 %."},
    {"d)", utInformace, 2, false, 0, "Uvedená snížení cen se nevztahují na skupiny výpěstků pod č. 10, 13, 14, 15."},
    {"e)", utMez, 2, false, -80,
     "Ceny trvalkových záhonů a skalek (výpěstky pod č. 16 a 17) se vztahují na plochy udržované a bez výskytu "
     "trvalých plevelů. U neudržovaných ploch lze ceny snížit až o 80 %."},
    {"f)", utInformace, 2, false, 0, "Nejvýše dosažené ceny platí i pro další léta trvání."},
    {"g)", utMez, 2, false, -90, kPrirozenePorosty},
    {"h)", utInformace, 2, false, 0,
     "Cena lesních a okrasných dřevin celoplošně se vyskytujících na jiných než lesních pozemcích větších než 1 000 m2 "
     "nebo je-li v souvislé skupině zastoupeno více než 50 těchto stromů se zjistí podle čl. 37 nebo 41."},
    {"i)", utInformace, 2, false, 0,
     "Odhady ceny okrasných rostlin ve specializovaných zahradách, jakými jsou např. arboreta, dendrologické, "
     "botanické, historické zahrady, v parcích a sadech, stanoví soudní znalci jmenovaní v oboru ekonomika, pro "
     "odvětví ceny a odhady s některou ze specializací: okrasné dřeviny, soubory vegetačních prvků v zahradách a "
     "parcích, trvalé porosty, chráněné porosty, zahrady, sady, okrasné výsadby, ovocné dřeviny, dřeviny, jehličnany, "
     "keře apod."},
};

// ---------------------------------------------------------------- greenery coefficient Kz

constexpr TRadekPrilohy kKzPred2001[] = {
    {"1.", utHodnota, 1, true, 3, kKzHistorickeZahrady},
    {"2.", utHodnota, 2, true, 2, "Městské parky, stromořadí a zeleň ve zpevněných plochách."},
    {"3.", utHodnota, 3, true, 1, "Ostatní veřejná zeleň v zastavěném území měst a ostatních obcí"},
    {"4.", utHodnota, 4, true, 0.75, kKzRodinneDomy},
    {"5.", utHodnota, 5, true, 0.25, kKzRozptylenaZelen},
    {"6.", utHodnota, 6, true, 0.1, kKzVysypky},
};

// For 338/2001 up to, but not including, 540/2002. The inserted row 4a. takes group 5, so from
// there on the group is one higher than the printed number: row 5. is in group 6 and row 6. in
// group 7. A row's group therefore has to be read from the row, not from its label.
constexpr TRadekPrilohy kKzPred2002[] = {
    {"1.", utHodnota, 1, true, 3, kKzHistorickeZahrady},
    {"2.", utHodnota, 2, true, 2,
     "Městské parky, stromořadí a zeleň ve zpevněných plochách v zastavěných částech obce."},
    {"3.", utHodnota, 3, true, 1, "Ostatní veřejná zeleň v zastavěných částech měst a ostatních obcí."},
    {"4.", utHodnota, 4, true, 0.75, kKzRodinneDomy},
    {"4a.", utHodnota, 5, true, 0.35, "Stromořadí a doprovodná zeleň vodních toků, komunikací apod. ve volné krajině."},
    {"5.", utHodnota, 6, true, 0.25, kKzRozptylenaZelen},
    {"6.", utHodnota, 7, true, 0.1, kKzVysypky},
};

// For 540/2002 up to, but not including, 617/2006. Industrial grounds (0.6) and school or health
// care grounds (0.45) have rows of their own, and greenery along roads and water in open country
// is row 7. with 0.3, where row 4a. had 0.35. Labels and groups agree again from 1 to 9.
constexpr TRadekPrilohy kKzPred2006[] = {
    {"1.", utHodnota, 1, true, 3, kKzHistorickeZahrady},
    {"2.", utHodnota, 2, true, 2,
     "Městské parky, stromořadí, zeleň ve zpevněných plochách v zastavěných částech obce a v areálech komerčního "
     "charakteru"},
    {"3.", utHodnota, 3, true, 1, "Ostatní veřejná zeleň v zastavěných částech měst a v ostatních obcích"},
    {"4.", utHodnota, 4, true, 0.75,
     "Zeleň u rodinných domů, v sídelních útvarech venkovského typu a u objektů pro individuální rekreaci"},
    {"5.", utHodnota, 5, true, 0.6,
     "Zeleň v průmyslových, výrobních, skladových a jiných obdobných areálech hospodářského charakteru"},
    {"6.", utHodnota, 6, true, 0.45,
     "Zeleň ve školských, zdravotnických, sociálních a jiných obdobných areálech nevýrobního a nekomerčního "
     "charakteru"},
    {"7.", utHodnota, 7, true, 0.3,
     "Stromořadí a doprovodná zeleň vodních toků, komunikací apod., ve volné krajině mimo zastavěné části obcí"},
    {"8.", utHodnota, 8, true, 0.2,
     "Rozptýlená zeleň v zemědělské krajině (soliterní stromy, remízy, skupiny stromů a keřů apod.)"},
    {"9.", utHodnota, 9, true, 0.1,
     "Porosty na nevyužívaných výsypkách, haldách, v lomech, hlinících a pískovnách, vzniklé přirozeným způsobem a "
     "lesnicky neupravené"},
};

// For 617/2006 up to, but not including, 460/2009. The highest coefficient falls from 3 to 2. None
// of the texts names its coefficient, so a value cannot be checked against the words beside it, as
// it can in the percentage tables.
constexpr TRadekPrilohy kKzPred2009[] = {
    {"1.", utHodnota, 1, true, 2,
     "historicky významné zahrady (památky zahradního umění), zeleň u významných památkově chráněných objektů, památné "
     "stromy, botanické a dendrologické zahrady, arboreta a jiná, obdobně významná a udržovaná zeleň v zastavěném "
     "území obce"},
    {"2.", utHodnota, 2, true, 1.5,
     "veřejně přístupné parky, stromořadí v ulicích, zeleň na náměstích a v jiných zpevněných plochách zastavěného "
     "území obce"},
    {"3.", utHodnota, 3, true, 1,
     "menší veřejně přístupné parkové úpravy v zastavěném území obce, vč. zeleně u objektů občanské vybavenosti (např. "
     "ve vzdělávacích, zdravotnických, sociálních a kulturních zařízeních), administrativních budov, hotelů, "
     "restaurací, obchodních domů, nákupních středisek a jiných obdobných objektů (areálů) komerčního charakteru"},
    {"4.", utHodnota, 4, true, 0.75,
     "zeleň v obytné zástavbě - na sídlištích, ve vnitroblocích, u rodinných domů, rekreačních domků a chalup, "
     "rekreačních a zahrádkářských chat"},
    {"5.", utHodnota, 5, true, 0.6,
     "zeleň ve sportovních areálech, zoologických zahradách, na pohřebištích (hřbitovech, urnových hájích apod.) a v "
     "jiných obdobných areálech nevýrobního a nekomerčního charakteru"},
    {"6.", utHodnota, 6, true, 0.45,
     "zeleň ve výrobních, skladových a jiných obdobných areálech hospodářského charakteru"},
    {"7.", utHodnota, 7, true, 0.25,
     "stromořadí, břehová a doprovodná zeleň vodních toků a nádrží, doprovodná zeleň pozemních komunikací ve volné "
     "krajině mimo zastavěné území obce"},
    {"8.", utHodnota, 8, true, 0.15,
     "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin ve volné krajině mimo zastavěné území obce"},
};

// For 460/2009 and later, with no upper bound, so a newer decree gets these rows until a threshold
// is added. Row numbers cannot be carried over from kKzPred2009: the 0.75 for houses moves from
// row 4. to row 5., and number 5. stood for 0.6 before.
constexpr TRadekPrilohy kKzOd2009[] = {
    {"1.", utHodnota, 1, true, 2.5,
     "historicky významné zahrady a parky, dřeviny u významných památkově chráněných objektů, lázeňských domů a v "
     "centrálních lázeňských územích, památné stromy"},
    {"2.", utHodnota, 2, true, 2,
     "botanické a dendrologické zahrady, arboreta, stromořadí a ostatní zeleň ve zpevněných plochách veřejných "
     "prostranství"},
    {"3.", utHodnota, 3, true, 1.5, "parky v nezpevněných plochách veřejných prostranství"},
    {"4.", utHodnota, 4, true, 1,
     "parčíky a ostatní typy plošné a liniové zeleně, včetně solitér dřevin v nezpevněných plochách veřejných "
     "prostranství, zeleň u objektů občanské vybavenosti (např. u vzdělávacích, zdravotnických, sociálních  a "
     "kulturních zařízení), administrativních budov, hotelů, restaurací, obchodních domů, nákupních středisek  a "
     "jiných obdobných objektů (areálů) komerčního charakteru"},
    {"5.", utHodnota, 5, true, 0.75,
     "zeleň u bytových a rodinných domů, rekreačních domků a chalup, rekreačních a zahrádkářských chat"},
    {"6.", utHodnota, 6, true, 0.6,
     "zeleň ve sportovních areálech, zoologických zahradách, na hřbitovech a v urnových hájích a v jiných obdobných "
     "areálech nevýrobního a nekomerčního charakteru"},
    {"7.", utHodnota, 7, true, 0.45, "zeleň ve výrobních, skladových a jiných obdobných hospodářských areálech"},
    {"8.", utHodnota, 8, true, 0.25,
     "stromořadí, břehová a doprovodná zeleň vodních toků a nádrží v nezastavěném území a doprovodná zeleň pozemních "
     "komunikací v nezastavěném území"},
    {"9.", utHodnota, 9, true, 0.15,
     "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin v nezastavěném území"},
};

// A fixed coefficient, not a limit: 0.5 means half of the price found before, so 8 000 becomes 4
// 000. A one-row array lets it go through the same VytvorTabulku as the longer tables.
constexpr TRadekPrilohy kPrirozenyPorost[] = {
    {"", utHodnota, 1, true, 0.5,
     "U přirozeně založených porostů (vzniklých náletem semen) se uvažuje jen 50\u00a0% z výše zjištěné ceny."},
};

} // namespace

// Each test sets only an upper bound, and the lower one comes from the tests that failed before
// it, so the thresholds must stay in rising order. Under 540/2002 the first two tests fail,
// 617/2006 is later, and kUpravyPred2006 is used. If the test for 3/2008 stood first, the same
// decree would get the rows of 617/2006.
void BuildOrnamentalPlantReductionRows(TPoleUpravy &Rows) {
  // A threshold names the first decree that no longer uses the table of its branch: 178/1994
  // itself fails this test and gets kUpravyPred2000.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    VytvorTabulku(Rows, kUpravyPred1994);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    VytvorTabulku(Rows, kUpravyPred2000);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    VytvorTabulku(Rows, kUpravyPred2006);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    VytvorTabulku(Rows, kUpravyPred2008);
  else {
    // This branch adds its rows step by step instead of through VytvorTabulku, because the number
    // of the first row depends on the decree while the eight lettered rows are constant.
    TPridavacUprav pridavac(Rows);
    // The same introduction is item 3.3 from 3/2008 until 441/2013 moves it to 2.3. Both strings
    // are literals, so the pointer stays valid as long as the program runs.
    const char *cislo = IsDecreeEarlierThan(CurrentSection(), kDecree441of2013) ? "3.3" : "2.3";
    // Goes in before the lettered rows it leads into, and in group 1, apart from their group 2.
    // The row is built by position, so its fields must follow the order used in the constant
    // tables.
    PridejRadek(pridavac, TRadekPrilohy{cislo, utInformace, 1, true, 0, kUvodUprav});
    // Rows a) to h) succeed c) to k) of kUpravyPred2008 without the hedge surcharge d). The
    // letters therefore shift by two for the first row and by three for the rest: c) becomes a),
    // e) becomes b), k) becomes h).
    PridejRadky(pridavac, kUpravyOd2008);
    pridavac.Dokonci();
  }
}

// Does not look at CurrentSection(): the principles have one table, whichever decree is set. Its
// rows from b) on share group 2 without exclusion, and information rows with value 0 stand among
// the reductions so that the letters keep their order.
void BuildOrnamentalPlantQualityRows(TPoleUpravy &Rows) { VytvorTabulku(Rows, kUpravyZasady); }

// Works like the chain for the reductions but with its own thresholds; 617/2006 is the only one
// the two have in common. Under 3/2008, for instance, the reductions come from kUpravyOd2008 while
// the coefficient is still read from kKzPred2009.
void BuildGreeneryCoefficientRows(TPoleUpravy &Rows) {
  // There is no lower bound: a decree up to 127/1999 would get kKzPred2001 too, so the caller has
  // to turn to BuildNaturalGrowthRow for those.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    VytvorTabulku(Rows, kKzPred2001);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
    VytvorTabulku(Rows, kKzPred2002);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    VytvorTabulku(Rows, kKzPred2006);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree460of2009))
    VytvorTabulku(Rows, kKzPred2009);
  else
    VytvorTabulku(Rows, kKzOd2009);
}

void BuildNaturalGrowthRow(TPoleUpravy &Rows) { VytvorTabulku(Rows, kPrirozenyPorost); }
