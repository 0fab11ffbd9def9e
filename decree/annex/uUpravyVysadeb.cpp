/*
 * Supplies the percentage adjustment rows for orchards, vineyards and hop fields from constant
 * tables, one table per period of decrees. Each builder compares the decree of the current section
 * with its boundary decrees, oldest first, and hands the first matching table to VytvorTabulku.
 * The boundaries differ between the three plantings, so a change of decree may replace the table
 * of one and leave the others as they were. Rows and texts that hold in several periods are shared
 * constants, so editing one changes every table that uses it.
 */
#include "decree/annex/uUpravyVysadeb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <span>

namespace {

// ---------------------------------------------------------------- fruit trees

// The increase that follows the reduction of every decree before 3/2008.
constexpr TRadekPrilohy kOvocneZvyseni = {
    "2.",
    utMez,
    2,
    true,
    25,
    "Základní ceny lze s odůvodněním zvýšit až o 25\u00a0% v případě, že výsadba byla prokazatelně provedena z "
    "ozdravených, viruprostých výpěstků nejkvalitnějších odrůd a ke dni ocenění je ve výborném, popř. velmi dobrém "
    "pěstebním stavu."};

// The sign gives the direction: -60 is a reduction, 25 an increase. Both rows are utMez because
// their texts say "up to", so the value is the limit of the adjustment and not a fixed amount.
constexpr TRadekPrilohy kOvocnePred1994[] = {
    {"1.", utMez, 1, true, -60,
     "Cena se snižuje až o 60\u00a0% u stromů a keřů neošetřovaných, neúměrně slabého vzrůstu a poškozených."},
    kOvocneZvyseni,
};

// The reduction limit is 80 here against 60 in the table before, so a price of 500 can fall to 100
// instead of 200. The increase stays the shared row.
constexpr TRadekPrilohy kOvocnePred2000[] = {
    {"1.", utMez, 1, true, -80,
     "Základní cenu lze snížit až o 80\u00a0% u ovocných dřevin neošetřovaných, neúměrně slabého vzrůstu, mechanicky "
     "poškozených a nemocných"},
    kOvocneZvyseni,
};

// The limits equal those of the preceding table; only the wording of the reduction differs, which
// is why the period needs its own rows.
constexpr TRadekPrilohy kOvocnePred2008[] = {
    {"1.", utMez, 1, true, -80,
     "Základní ceny lze s odůvodněním snížit až o 80\u00a0% v případě důsledků nedostatečné péče, vnějších projevů "
     "mechanického, zdravotního či jiného konkrétně specifikovaného poškození."},
    kOvocneZvyseni,
};

// The increase now comes before the reduction and has its own text, so kOvocneZvyseni is not used
// here although the limit is still 25.
constexpr TRadekPrilohy kOvocneOd2008[] = {
    {"4.", utMez, 1, true, 25,
     "Základní cenu ovocné dřeviny lze s věcným zdůvodněním zvýšit až o 25\u00a0% v\u00a0případech, kdy její výsadba "
     "byla provedena z prokazatelně zdravých, bezvirozních výpěstků (§\u00a06 vyhlášky č.\u00a0332/2006\u00a0Sb., "
     "o\u00a0množitelských porostech a rozmnožovacím materiálu chmele, ovocných rodů a druhů a okrasných druhů a jeho "
     "uvádění do oběhu) nejkvalitnějších odrůd a ke dni ocenění je ve výborném, popř. velmi dobrém pěstebním stavu."},
    {"5.", utMez, 1, true, -80,
     "Základní cenu ovocné dřeviny lze s věcným zdůvodněním snížit až o 80\u00a0% v případech zřejmých důsledků "
     "nedostatečné pěstební péče, vnějších příznaků mechanického, zdravotního či jiného, konkrétně specifikovaného, "
     "poškození."},
};

// ---------------------------------------------------------------- vineyards

// The reduction for a missing support structure before 338/2001.
constexpr const char *kOpernaKonstrukce =
    "Vinice s vedením vysokým nebo středním musí mít od 3. roku po výsadbě kompletní opěrnou konstrukci; v opačném "
    "případě se ceny jednotlivých keřů vinné révy snižují o 20 %.";

// The row is utHodnota because its text sets the reduction at exactly 20 per cent, with no range
// to choose from.
constexpr TRadekPrilohy kVinicePred1994[] = {
    {"1.", utHodnota, 1, true, -20, kOpernaKonstrukce},
};

// The utInformace rows carry the value 0 because they only explain: the minimum of 20 Kč per plant
// stands in the text and nothing here enforces it. The support structure row shares its text with
// the preceding table but has the number 2.
constexpr TRadekPrilohy kVinicePred2001[] = {
    {"1.", utInformace, 1, true, 0, "Vedení nízké se rozumí včetně vedení révy na hlavu."},
    {"2.", utHodnota, 2, true, -20, kOpernaKonstrukce},
    {"3.", utMez, 3, true, -60,
     "Uvedené ceny u lze snížit až o 60 % u keřů révy vinné neošetřované, neúměrně slabého vzrůstu, mechanicky "
     "poškozených, případně nemocných."},
    {"4.", utInformace, 4, true, 0, "Nejnižší cena vinné révy včetně zařízení vinic je 20 Kč/ks."},
};

// Only row 4 is utHodnota, as its text prescribes exactly 20 per cent; the other adjusting rows
// give limits. Several rows hold for one type of vineyard only, a condition that is found in the
// text alone, so the choice is left to the reader of the row.
constexpr TRadekPrilohy kVinicePred2006[] = {
    {"1.", utMez, 1, true, -60,
     "Cenu vinice lze snížit až o 60 % v případě, že keře révy vinné jsou prokazatelně neúměrně slabého vzrůstu, "
     "poškozené nebo nemocné."},
    {"2.", utMez, 2, true, 20,
     "Cenu intenzivního typu vinice s výsadbou evropských odrůd z prokazatelně ozdravených viruprostých sazenic lze s "
     "odůvodněním zvýšit až o\u00a020 %."},
    {"3.", utMez, 3, true, -20,
     "Cenu intenzivního typu vinice s výsadbou moštových odrůd, které nejsou v dané vinařské oblasti povoleny k "
     "produkci révových vín s přívlastkem, lze s odůvodněním snížit až o 20%."},
    {"4.", utHodnota, 4, true, -20,
     "Nebude-li mít vinice s výsadbou podnožových odrůd ke dni ocenění opěrnou konstrukci, sníží se její cena o 20 %"},
    {"5.", utMez, 5, true, 20,
     "Cenu podnožové vinice, vysázené z prokazatelně ozdravených viruprostých sazenic, lze s odůvodněním zvýšit až o "
     "20\u00a0%."},
    {"6.", utInformace, 6, true, 0,
     "Nejnižší cena je 4 Kč/m2 u intenzivního typu vinice, resp. 20 Kč/keř u extenzivního typu výsadby révy vinné."},
};

// Paragraphs 7 and 10 work both ways, so each is split into an increase and a reduction with the
// same label; a window that leaves out applied labels drops both together. Rows store only the
// limit: with 4,550 plants per hectare paragraph 7 allows 5 full hundreds times 2.5, or 12.5 per
// cent, and 50 is reached at 6,000. In paragraph 11 the 50 is 40 plus 10. In paragraph 12 a
// spacing of 2 x 1 m gives 5,000 plants instead of 6,666, hence -25. Labels 13.a and 13.b differ,
// so they can be applied separately.
constexpr TRadekPrilohy kViniceOd2006[] = {
    {"5.", utInformace, 5, true, 0,
     "Komerční vinicí se rozumí zemědělský pozemek podle §\u00a03 odst. 2 písm. c) zákona č. 321/2004 Sb., o "
     "vinohradnictví a vinařství a o změně některých souvisejících zákonů (zákon o vinohradnictví a vinařství), ve "
     "znění pozdějších předpisů."},
    {"6.", utMez, 6, true, -70,
     "Základní cenu vinice lze snížit až o 70\u00a0% v případě zjevných důsledků její zanedbané péče, vnějších "
     "příznaků mechanického, zdravotního či jiného prokazatelného poškození nebo v případě nadměrného počtu "
     "chybějících keřů."},
    {"7.", utMez, 7, true, 50,
     "Základní cenu vinice lze zvýšit až o 50 % v případě, kdy počet keřů v ní převyšuje 4 000 ks/ha, avšak nejvýše o "
     "2,5 % za každých úplných 100 ks."},
    {"7.", utMez, 7, true, -50,
     "Základní cenu vinice lze snížit až o 50\u00a0% v případě, kdy počet keřů v ní nedosahuje 4 000 ks/ha, avšak "
     "nejvýše o 2,5\u00a0% za každých zcela chybějících 100 ks."},
    {"8.", utMez, 8, true, 20,
     "Základní cenu množitelské vinice s produkcí sadby v kategorii certifikovaný materiál lze zvýšit o 10\u00a0% a "
     "základní cenu vinice s produkcí rozmnožovacího materiálu vyšších stupňů lze zvýšit o 20\u00a0%."},
    {"9.", utInformace, 9, true, 0,
     "Podíl opěrné konstrukce v základní ceně vinice je 20\u00a0%. Při použití sloupků z pozinkované oceli lze uvedený "
     "podíl zvýšit na 22\u00a0% a stejně tak při použití vodících drátů z nerezové oceli. Naopak při užití betonových "
     "sloupků lze uvedený cenový podíl snížit na 18\u00a0%, obdobně u plastových a impregnovaných dřevěných  sloupků "
     "na 16\u00a0%."},
    {"10.", utMez, 10, true, 20, "Základní cenu vinice ve viniční trati lze zvýšit až o 20 % při její jižní expozici."},
    {"10.", utMez, 10, true, -20,
     "Základní cenu vinice ve viniční trati lze snížit až o 20\u00a0% při její severní expozici. Základní cena vinice "
     "mimo viniční trať se sníží rovněž o 20\u00a0%."},
    {"11.", utMez, 11, true, 50,
     "Základní cenu podnožové vinice nelze upravit podle předchozích odstavců 7 až 10. Umožňuje-li však tato vinice "
     "produkci certifikovaného množitelského materiálu, lze její základní cenu zvýšit až o 40 %. Základní cenu lze "
     "zvýšit o dalších až 10 %, jsou-li sloupky její opěrné konstrukce z pozinkované oceli a vodící dráty z nerezové "
     "oceli."},
    {"12.", utHodnota, 12, true, -25,
     "Základní cena nekomerční vinice je pro spon 1,5 x 1 m a hustotu 6 666 ks/ha. Při úpravě  sponu, např. na  2 x 1 "
     "m, se základní cena této vinice sníží o 25\u00a0%. Její cenu lze dále upravit podle odstavců 6, 9 a 10."},
    {"13.a", utMez, 13, true, 80,
     "Základní cenu vinné révy v pergolách, u zdi apod. lze podle nákladnosti opěrné konstrukce zvýšit až o "
     "80\u00a0%."},
    {"13.b", utMez, 14, true, -30,
     "V případě nadměrného opotřebení opěrné konstrukce lze základní cenu vinné révy v pergolách, u zdi apod. snížit "
     "až o\u00a030 %."},
};

// ---------------------------------------------------------------- hop fields

// The irrigation increase that follows the reduction of every decree.
constexpr TRadekPrilohy kChmelniceZavlaha = {
    "4.",
    utHodnota,
    4,
    true,
    10,
    "Základní cenu chmelnice se závlahovým detailem instalovaným na její konstrukci lze zvýšit o 10 %, avšak pouze v "
    "průběhu předpokládané životnosti závlahového detailu, která je 10 let."};

// The reduction is a limit, while the irrigation row is a fixed 10 per cent. The 10 years of
// service life that the latter requires are stated in its text only and not checked here.
constexpr TRadekPrilohy kChmelnicePred2006[] = {
    {"1.", utMez, 1, true, -30,
     "Základní ceny chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě důsledků nedostatečné péče a vnějších "
     "projevů mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v případě vysokého počtu "
     "chybějících rostlin."},
    kChmelniceZavlaha,
};

// Only the number and wording of the reduction change from the preceding table; the limit of 30
// per cent and the irrigation row stay the same.
constexpr TRadekPrilohy kChmelniceOd2006[] = {
    {"3.", utMez, 3, true, -30,
     "Základní cenu chmelnice lze s odůvodněním snížit až o 30\u00a0% v případě zjevných důsledků nedostatečné péče a "
     "vnějších příznaků mechanického, zdravotního či jiného, konkrétně specifikovaného, poškození nebo v případě "
     "vysokého počtu chybějících rostlin."},
    kChmelniceZavlaha,
};

} // namespace

// Takes the decree from the current section, so the section being valued must be current before
// the call; the same holds for the other two builders.
void BuildOrchardReductionRows(TPoleUpravy &Rows) {
  // The tests must run from the oldest boundary to the newest, because a decree before 178/1994 is
  // also before 3/2008 and would otherwise get the wrong table. A boundary decree is not earlier
  // than itself: under 173/2000 the first two tests fail and kOvocnePred2008 is taken.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    VytvorTabulku(Rows, kOvocnePred1994);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    VytvorTabulku(Rows, kOvocnePred2000);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    VytvorTabulku(Rows, kOvocnePred2008);
  else
    VytvorTabulku(Rows, kOvocneOd2008);
}

// Vineyards have boundaries of their own at 338/2001 and 617/2006. A section under 173/2000
// therefore still gets kVinicePred2001, although its orchard rows have already moved on to the
// next table.
void BuildVineyardReductionRows(TPoleUpravy &Rows) {
  // The last branch has no upper bound, so every decree from 617/2006 on gets kViniceOd2006; a
  // newer decree with other rows needs a further test before it.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    VytvorTabulku(Rows, kVinicePred1994);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    VytvorTabulku(Rows, kVinicePred2001);
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    VytvorTabulku(Rows, kVinicePred2006);
  else
    VytvorTabulku(Rows, kViniceOd2006);
}

// Two tables are enough, as a single boundary separates the wordings.
void BuildHopFieldReductionRows(TPoleUpravy &Rows) {
  // 617/2006 itself falls into the second branch.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    VytvorTabulku(Rows, kChmelnicePred2006);
  else
    VytvorTabulku(Rows, kChmelniceOd2006);
}
