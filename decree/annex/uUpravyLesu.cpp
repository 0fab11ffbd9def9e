/*
 * Builds the adjustment tables of forest land and forest stands for the decree in force. The
 * wording and limits lie in constant fragments, and each builder appends the fragments valid for
 * the decree in the order of the annex, so a fragment shared by several decrees exists once.
 * Labels and group numbers are written in the fragments, so those joined in one table must agree
 * on them. In the forest valuation some limits come from the yield class instead, and two calls
 * share one cursor over these values, which makes their order binding.
 */
#include "decree/annex/uUpravyLesu.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>
#include <span>

namespace {

// ---- forest land

constexpr TRadekPrilohy kImisniLesy = {"1.", utTitulek, 1, true, 0, "Imisní lesy"};
// The heading stands apart from its rows because the wording changes while the zones below it stay
// the same. This form also opens the forest valuation table under every decree.
constexpr TRadekPrilohy kLesyImisni = {"1.", utTitulek, 1, true, 0, "Lesy imisní"};

// Used by every forest land table, always straight after the heading "1.". The values are
// percentages, negative for a reduction.
constexpr TRadekPrilohy kPasmaOhrozeni[] = {
    {"1.1", utMez, 1, true, -60, "pásmo ohrožení A"},
    {"1.2", utMez, 1, true, -40, "pásmo ohrožení B"},
    {"1.3", utMez, 1, true, -20, "pásmo ohrožení C"},
};

// Before 173/2000: the rest of the table after the zones of threat.
constexpr TRadekPrilohy kLesniPozemkyPred2000[] = {
    {"1.4", utMez, 1, true, 0, "pásmo ohrožení D"},
    {"1.5", utMez, 1, true, 0, "stupeň poškození I"},
    {"1.6", utMez, 1, true, 0, "stupeň poškození II"},
    {"1.7", utMez, 1, true, 0, "stupeň poškození IIIa"},
    {"1.8", utMez, 1, true, 0, "stupeň poškození IIIb"},
    {"1.9", utMez, 1, true, 0, "stupeň poškození IVa"},
    {"2.", utTitulek, 2, false, 0, "Ochranné lesy"},
    {"2.1", utMez, 2, false, 0, "na mimořádně nepříznivých stanovištích"},
    {"2.2", utMez, 2, false, 0, "vysokohorské pod horní hranicí vegetace"},
    {"2.3", utMez, 2, false, 0, "v klečovém vegetačním stupni"},
    {"3.", utTitulek, 3, false, 0, "Lesy zvláštního určení"},
    {"3.1", utMez, 3, false, -30, "v pásmu ochrany vodních zdrojů I. stupně"},
    {"3.2", utMez, 3, false, -30, "v ochranném pásmu zdrojů léčivých vod"},
    {"3.3", utMez, 3, false, -40, "lesy národních parků - 1. zóna"},
    {"3.4", utMez, 3, false, -20, "lesy národních parků - 2. zóna"},
    {"3.5", utMez, 3, false, -20, "ve zvláště chráněných oblastech"},
    {"3.6", utMez, 3, false, -30, "v systému ekologické stability krajiny"},
    {"3.7", utMez, 3, false, 0, "lesy lázeňské"},
    {"3.8", utMez, 3, false, 0, "lesy příměstské se zvýšenou zdravotně - rekreační funkcí"},
    {"3.9", utMez, 3, false, 0, "lesy výzkumných ústavů a lesnických škol"},
    {"3.a", utMez, 3, false, 0, "lesy vyhlášené za genové základny"},
    {"3.b", utMez, 3, false, 0, "lesy v uznaných oborách a bažantnicích"},
};

// Used from 173/2000 until 3/2008 and also by the principles. The group is not exclusive, so one
// item may combine several of these rows.
constexpr TRadekPrilohy kZvlastniUrceniPred2008[] = {
    {"2.", utTitulek, 2, false, 0, "Lesy zvláštního určení"},
    {"2.1", utMez, 2, false, -30, "v pásmu ochrany vodních zdrojů I. stupně"},
    {"2.2", utMez, 2, false, -30, "v ochranném pásmu zdrojů léčivých vod"},
    {"2.3", utMez, 2, false, -40, "lesy národních parků - 1. zóna"},
    {"2.4", utMez, 2, false, -20, "lesy národních parků - 2. zóna"},
    {"2.5", utMez, 2, false, -20, "ve zvláště chráněných oblastech"},
    {"2.6", utMez, 2, false, -30, "v systému ekologické stability krajiny"},
};

// Same labels, group and limits as the earlier fragment; only the wording differs. A change to a
// limit that holds for both periods has to be made in both.
constexpr TRadekPrilohy kZvlastniUrceniOd2008[] = {
    {"2.", utTitulek, 2, false, 0, "Lesy zvláštního určení"},
    {"2.1", utMez, 2, false, -30, "v pásmu hygienické ochrany vodního zdroje I. stupně"},
    {"2.2", utMez, 2, false, -30, "v ochranném pásmu zdroje přírodní léčivé a stolní minerální vody"},
    {"2.3", utMez, 2, false, -40, "v 1. zóně národního parku"},
    {"2.4", utMez, 2, false, -20, "v 2. zóně národního parku"},
    {"2.5", utMez, 2, false, -20, "ve zvláště chráněném území"},
    {"2.6", utMez, 2, false, -30, "v systému ekologické stability krajiny"},
};

// Differs from kTvarPozemku only in the last word of the row, parcels here and plots there. The
// principles use this form.
constexpr TRadekPrilohy kTvarParcel[] = {
    {"3.", utTitulek, 3, true, 0, "Tvar lesních pozemků"},
    {"3.1", utMez, 3, true, -20, "(např. v závislosti na šíři extrémně protáhlých či malých parcel)"},
};

// Takes the place of kTvarParcel from 3/2008, with the same limit of -20.
constexpr TRadekPrilohy kTvarPozemku[] = {
    {"3.", utTitulek, 3, true, 0, "Tvar lesních pozemků"},
    {"3.1", utMez, 3, true, -20, "(např. v závislosti na šíři extrémně protáhlých či malých pozemků)"},
};

// Shared unchanged by the decrees from 173/2000 on and by the principles. The heading carries the
// same group number as its row, as in the other fragments.
constexpr TRadekPrilohy kOmezeneHospodareni[] = {
    {"4.", utTitulek, 4, true, 0, "Omezené hospodaření na lesních pozemcích"},
    {"4.1", utMez, 4, true, -50,
     "stanovené zvláštním předpisem nebo správním rozhodnutím (např. ochranná pásma energetických rozvodných zařízení, "
     "rozhodnutí o využití území apod.)"},
};

// From 540/2002 until 3/2008.
constexpr TRadekPrilohy kAntropogenniPudyPred2008[] = {
    {"5.", utTitulek, 5, false, 0, "Lesní pozemky na antropogenních půdách"},
    {"5.1", utMez, 5, false, -20, "v pískovnách, hlinících"},
    {"5.2", utMez, 5, false, -50, "na haldách, výsypkách apod."},
};

// The principles pick the entries 0 and 2 by index and put their own row between them, so the
// order heading, 5.1, 5.2 must stay.
constexpr TRadekPrilohy kAntropogenniPudaOd2008[] = {
    {"5.", utTitulek, 5, false, 0, "Lesní pozemek na antropogenní půdě"},
    {"5.1", utMez, 5, false, -20, "lomy k těžbě písku, hlíny apod."},
    {"5.2", utMez, 5, false, -50, "na haldě, výsypce apod."},
};

// The principles keep the sand pits of the earlier wording.
constexpr TRadekPrilohy kPiskovnaZasady = {"5.1", utMez, 5, false, -20, "v pískovně, hliníku"};

// Holds two exclusive groups: 6.1 and 6.2 rule each other out, but either may stand beside 7.1,
// which belongs to group 7.
constexpr TRadekPrilohy kOdtokAPrekazky[] = {
    {"6.", utTitulek, 6, true, 0, "Zhoršené odtokové poměry na lesním pozemku"},
    {"6.1", utMez, 6, true, -20, "edafické kategorie O, P, Q ve všech vegetačních stupních"},
    {"6.2", utMez, 6, true, -50, "edafické kategorie G, R, T, V ve všech vegetačních stupních"},
    {"7.", utTitulek, 7, true, 0, "Lesní pozemky s terénními překážkami"},
    {"7.1", utMez, 7, true, -40,
     "(rokle, důlní propadliny atd.) - edafické kategorie B, K, M, S, W ve všech vegetačních stupních označených u "
     "lesního typu na třetím místě zleva číslicí 9 (např. 4K9)"},
};

// ---- forest stands of the forest valuation

// Reductions by yield class, in the order of the rows "4.", "5.1" to "5.4",
// "6.", "8." and "9."; row 0 stands for every class outside 1..9.
constexpr int kSloupcuTridy = 8;
// The index is the yield class itself, hence ten rows for nine classes. Class 5 reads -18 for
// "4.", then -15, -19, -24 and -35 for "5.1" to "5.4", -32 for "6.", -40 for "8." and -15 for
// "9.".
constexpr std::array<std::array<double, kSloupcuTridy>, 10> kSrazkyTridy{{
    {{0, 0, 0, 0, 0, 0, 0, 0}},
    {{-15, -11, -14, -19, -28, -22, -40, -15}},
    {{-15, -12, -14, -20, -29, -24, -40, -15}},
    {{-16, -13, -15, -21, -31, -27, -40, -15}},
    {{-17, -14, -17, -23, -33, -30, -40, -15}},
    {{-18, -15, -19, -24, -35, -32, -40, -15}},
    {{-20, -17, -21, -27, -39, -33, -40, -15}},
    {{-22, -19, -23, -30, -43, -34, -40, -15}},
    {{-24, -22, -26, -34, -47, -35, -40, -15}},
    {{-25, -26, -30, -38, -52, -36, -40, -15}},
}};
// From 3/2008 the low forest and dry trees take one reduction for every class.
constexpr double kNizkyLesOd2008 = -60;
// Both values replace the last two columns after the class row is chosen, so they also hold for a
// class outside 1..9, whose other reductions stay 0.
constexpr double kSousOd2008 = -30;

// Stands before the degrees of damage under decrees before 173/2000. Both fragments use the
// exclusive group 1, so an item takes either one zone or one degree of damage.
constexpr TRadekPrilohy kPasmaOhrozeniPred2000[] = {
    {"1.A", utMez, 1, true, 0, "pásmo ohrožení A"},
    {"1.B", utMez, 1, true, 0, "pásmo ohrožení B"},
    {"1.C", utMez, 1, true, 0, "pásmo ohrožení C"},
    {"1.D", utMez, 1, true, 0, "pásmo ohrožení D"},
};

// Used under every decree before 3/2008, also those before 173/2000, where kZvlastniUrceniPred2000
// continues its group 3 from "3.6". That group must therefore stay last here.
constexpr TRadekPrilohy kPoskozeniAZvlastniUrceniPred2008[] = {
    {"1.1", utMez, 1, true, -20, "stupeň poškození I"},
    {"1.2", utMez, 1, true, -30, "stupeň poškození II"},
    {"1.3", utMez, 1, true, -40, "stupeň poškození IIIa"},
    {"1.4", utMez, 1, true, -60, "stupeň poškození IIIb"},
    {"1.5", utMez, 1, true, -80, "stupeň poškození IVa"},
    {"2.", utTitulek, 2, false, 0, "Lesy ochranné"},
    {"2.1", utMez, 2, false, -80, "na mimořádně nepříznivých stanovištích"},
    {"2.2", utMez, 2, false, -80, "vysokohorské pod horní hranicí vegetace"},
    {"2.3", utMez, 2, false, -80, "v klečovém vegetačním stupni"},
    {"3.", utTitulek, 3, false, 0, "Lesy zvláštního určení"},
    {"3.1", utMez, 3, false, -20, "v pásmu ochrany vodních zdrojů I. stupně"},
    {"3.2", utMez, 3, false, -20, "v ochranném pásmu zdrojů léčivých vod"},
    {"3.3", utMez, 3, false, -40, "národních parků - 1. zóna"},
    {"3.4", utMez, 3, false, -20, "národních parků - 2. zóna"},
    {"3.5", utMez, 3, false, -20, "ve zvláštního chráněných územích"},
};

// Besides the wording, the strongest limits differ from the earlier fragment: the damage degree
// IVa and the three rows of protective forests go to -75 instead of -80.
constexpr TRadekPrilohy kPoskozeniAZvlastniUrceniOd2008[] = {
    {"1.1", utMez, 1, true, -20, "stupeň poškození I"},
    {"1.2", utMez, 1, true, -30, "stupeň poškození II"},
    {"1.3", utMez, 1, true, -40, "stupeň poškození IIIa"},
    {"1.4", utMez, 1, true, -60, "stupeň poškození IIIb"},
    {"1.5", utMez, 1, true, -75, "stupeň poškození IVa"},
    {"2.", utTitulek, 2, false, 0, "Lesy ochranné"},
    {"2.1", utMez, 2, false, -75, "na mimořádně nepříznivých stanovištích"},
    {"2.2", utMez, 2, false, -75, "vysokohorské pod hranicí vegetace"},
    {"2.3", utMez, 2, false, -75, "v klečovém lesním vegetačním stupni"},
    {"3.", utTitulek, 3, false, 0, "Lesy zvláštního určení"},
    {"3.1", utMez, 3, false, -20, "v pásmu hygienické ochrany vodního zdroje I. stupně"},
    {"3.2", utMez, 3, false, -20, "v ochranném pásmu zdroje přírodní léčivé a stolní minerální vody"},
    {"3.3", utMez, 3, false, -40, "v 1. zóně národním parku"},
    {"3.4", utMez, 3, false, -20, "v 2. zóně národním parku"},
    {"3.5", utMez, 3, false, -20, "ve zvláště chráněném území"},
};

// Continues group 3 without a heading of its own, so it has to follow directly on the rows "3.1"
// to "3.5".
constexpr TRadekPrilohy kZvlastniUrceniPred2000[] = {
    {"3.6", utMez, 3, false, 0, "v systému ekologické stability krajiny"},
    {"3.7", utMez, 3, false, 0, "lázeňské"},
    {"3.8", utMez, 3, false, 0, "příměstské se zvýšenou zdravotně-rekrační funkcí"},
    {"3.9", utMez, 3, false, 0, "výzkumných ústavů a lesnických škol"},
    {"3.a", utMez, 3, false, 0, "vyhlášené za genové základny"},
    {"3.b", utMez, 3, false, 0, "v uznaných oborách a bažantnicích"},
};

// These two rows raise the value, by 100 and 200, among rows that mostly lower it. They reuse the
// labels "3.6" and "3.7" of the fragment valid before 173/2000, and the two fragments never meet
// in one table.
constexpr TRadekPrilohy kGenetickyCenneOd2008[] = {
    {"3.6", utMez, 3, false, 100, "geneticky cenný lesní porost - zdroj selektovaného reprodukčního materiálu"},
    {"3.7", utMez, 3, false, 200, "geneticky velmi cenný lesní porost - zdroj kvalifikovaného reprodukčního materiálu"},
};

// The utMez rows take the values of the yield class, in column order.
constexpr TRadekPrilohy kKmenyPostizene[] = {
    {"4.", utTitulek, 4, true, 0, "Kmeny postižené"},
    {"4.", utMez, 4, true, 0, "v horní části korunovým nebo kmenovým zlomem"},
    {"5.", utTitulek, 5, true, 0, "Kmeny postižené v dolní části hnilobou jádra v průměrné délce"},
    {"5.1", utMez, 5, true, 0, "2 m"},
    {"5.2", utMez, 5, true, 0, "3 m"},
    {"5.3", utMez, 5, true, 0, "4 m"},
    {"5.4", utMez, 5, true, 0, "5 m"},
    {"6.", utTitulek, 6, true, 0, "Kmeny postižené"},
    {"6.", utMez, 6, true, 0,
     "v horní části korunovým nebo kmenovým zlomem a v dolní části hnilobou jádra o průměrné délce 2 m"},
};

// The heading and its only row bear the same label "7.", so a label alone does not identify a row;
// the kind is needed too.
constexpr TRadekPrilohy kKvalitniPred2009[] = {
    {"7.", utTitulek, 7, true, 0, "Mimořádně kvalitní porosty"},
    {"7.", utMez, 7, true, 40, "s výřezy 1. jakostní třídy"},
};

// The second reason for an increase joins the same exclusive group, so 40 and 20 cannot be added
// up in one item.
constexpr TRadekPrilohy kKvalitniOd2009[] = {
    {"7.", utTitulek, 7, true, 0, "Mimořádně produkční a mimořádně kvalitní porosty"},
    {"7.1", utMez, 7, true, 40, "Porosty s výřezy 1. jakostní třídy"},
    {"7.2", utMez, 7, true, 20, "Porosty s mimořádně vysokým produkčním potenciálem (porosty s bonitou\u00A0+1)"},
};

// As kKmenyPostizene: the utMez rows take the last two columns.
constexpr TRadekPrilohy kNizkyLesASouse[] = {
    {"8.", utTitulek, 8, true, 0, "Les"},
    {"8.", utMez, 8, true, 0, "nízký"},
    {"9.", utTitulek, 9, true, 0, "Výskyt souší"},
    {"9.", utMez, 9, true, 0, "v porostu mimo imisní les"},
};

// From here on the group number no longer follows the label: "9A." takes group 10 and "9B." group
// 11, so "10." has group 12.
constexpr TRadekPrilohy kBoroviceCernaPred1999[] = {
    {"9A.", utTitulek, 10, true, 0, "Porosty borovice černé a ceru"},
    {"9A.", utMez, 10, true, -50, "s mimořádně nekvalitními výřezy"},
};

// Stays in the table until 3/2008. After 127/1999 it stands beside the separate row "11." of group
// 13, so the two do not exclude each other.
constexpr TRadekPrilohy kOstatniVlivyPred2008[] = {
    {"9B.", utTitulek, 11, true, 0, "Ostatní vlivy"},
    {"9B.", utMez, 11, true, -50, "například škody způsobené střelbou, poddolováním lesa, apod."},
};

// Shared heading of both versions of section 10; the rows that follow it must use the same group
// 12, which is not exclusive.
constexpr TRadekPrilohy kNizsiProdukce = {
    "10.",
    utTitulek,
    12,
    false,
    0,
    "Porosty dřevin s významně nižší produkční schopností, nižším zpeněžením sortimentů nebo rozdílnými těžebními "
    "náklady oproti úrovni skupiny dřevin, ve které jsou zařazeny"};
// The text of the first row is put together in the builder.
constexpr TRadekPrilohy kNizsiProdukcePred2008[] = {
    {"10.1", utMez, 12, false, -40, ""},
    {"10.2", utMez, 12, false, -80, "porosty borovice kleče"},
};
// The builder joins these pieces with nothing between them, so the opening and the optional middle
// piece end in their own space.
constexpr const char *kNizsiProdukceZacatek = "(např. habr obecný, ";
constexpr const char *kNizsiProdukceKlec173of2000 = "borovice kleč ";
constexpr const char *kNizsiProdukceKonec = "javor babyka, střemcha pozdní, olše zelená, jařáb ptačí, jíva atd.)";

// Spells out by species what the earlier version gathered in one composed row, so these texts are
// used as they stand. The dwarf pine moves from "10.2" with -80 to "10.6" with -75.
constexpr TRadekPrilohy kNizsiProdukceOd2008[] = {
    {"10.1", utMez, 12, false, -60, "habr obecný"},
    {"10.2", utMez, 12, false, -40,
     "javor babyka, střemcha pozdní, olše zelená, jeřáb ptačí, jíva, lípa, jírovec maďál"},
    {"10.3", utMez, 12, false, -50, "borovice černá, dub cer"},
    {"10.4", utMez, 12, false, -50, "nepravé jádro u buku a jasanu nad 100 let"},
    {"10.5", utMez, 12, false, -30, "porosty všech dřevin s velkou sukovitostí nebo křivostí kmenů"},
    {"10.6", utMez, 12, false, -75, "porosty borovice kleče"},
};

// Rows "13.1" to "13.4" and "17." are one exclusive group (15) across their
// headings, "14." and "15." another (16).
constexpr TRadekPrilohy kOstatniVlivyAPribliziovani[] = {
    {"11.", utTitulek, 13, true, 0, "Ostatní vlivy"},
    {"11.", utMez, 13, true, -50,
     "např. škody způsobené střelbou, poddolování lesa, prosychání korun listnáčů, výskyt hniloby v dolní části koruny "
     "listnáčů"},
    {"12.", utTitulek, 14, true, 0,
     "Prodloužení přibližovací vzdálenosti o každých dalších 100 m nad průměrnou přibližovací vzdálenost"},
    {"12.", utMez, 14, true, -2, "skupiny dřevin - jehličnaté"},
    {"12.", utMez, 14, true, -3, "skupiny dřevin - listnaté tvrdé"},
    {"12.", utMez, 14, true, -3, "skupiny dřevin - listnaté měkké"},
    {"13.1", utTitulek, 15, true, 0, "Přibližování na svahu od 21 do 33 %"},
    {"13.1", utMez, 15, true, -2, "skupiny dřevin - jehličnaté"},
    {"13.1", utMez, 15, true, -3, "skupiny dřevin - listnaté tvrdé"},
    {"13.1", utMez, 15, true, -7, "skupiny dřevin - listnaté měkké"},
    {"13.2", utTitulek, 15, true, 0, "Přibližování na svahu od 34 do 50 %"},
    {"13.2", utMez, 15, true, -6, "skupiny dřevin - jehličnaté"},
    {"13.2", utMez, 15, true, -10, "skupiny dřevin - listnaté tvrdé"},
    {"13.2", utMez, 15, true, -14, "skupiny dřevin - listnaté měkké"},
    {"13.3", utTitulek, 15, true, 0, "Přibližování na svahu od 51 do 70 %"},
    {"13.3", utMez, 15, true, -10, "skupiny dřevin - jehličnaté"},
    {"13.3", utMez, 15, true, -17, "skupiny dřevin - listnaté tvrdé"},
    {"13.3", utMez, 15, true, -22, "skupiny dřevin - listnaté měkké"},
    {"13.4", utTitulek, 15, true, 0, "Přibližování na svahu nad 70 %"},
    {"13.4", utMez, 15, true, -26, "skupiny dřevin - jehličnaté"},
    {"13.4", utMez, 15, true, -49, "skupiny dřevin - listnaté tvrdé"},
    {"13.4", utMez, 15, true, -57, "skupiny dřevin - listnaté měkké"},
    {"14.", utTitulek, 16, true, 0, "Přibližování na tvrale neúnosném podloží"},
    {"14.", utMez, 16, true, -9, "skupiny dřevin - jehličnaté"},
    {"14.", utMez, 16, true, -16, "skupiny dřevin - listnaté tvrdé"},
    {"14.", utMez, 16, true, -21, "skupiny dřevin - listnaté měkké"},
    {"15.", utTitulek, 16, true, 0, "Přibližování na podmíněně neúnosném podloží"},
    {"15.", utMez, 16, true, -5, "skupiny dřevin - jehličnaté"},
    {"15.", utMez, 16, true, -8, "skupiny dřevin - listnaté tvrdé"},
    {"15.", utMez, 16, true, -11, "skupiny dřevin - listnaté měkké"},
    {"16.", utTitulek, 17, true, 0, "Přibližování v terénu s význačnými překážkami"},
    {"16.", utMez, 17, true, -3, "skupiny dřevin - jehličnaté"},
    {"16.", utMez, 17, true, -6, "skupiny dřevin - listnaté tvrdé"},
    {"16.", utMez, 17, true, -6, "skupiny dřevin - listnaté měkké"},
    {"17.", utTitulek, 15, true, 0, "Přibližování v porostech do 60 let na svazích nad 70 %"},
};

// Completes the heading "17.", which is the last entry of kOstatniVlivyAPribliziovani, and so must
// be appended right after it. Group 15 makes these rows exclusive with the slopes "13.1" to
// "13.4".
constexpr TRadekPrilohy kSvahyDo60LetPred2008[] = {
    {"17.", utMez, 15, true, -43, "skupiny dřevin - jehličnaté"},
    {"17.", utMez, 15, true, -82, "skupiny dřevin - listnaté tvrdé"},
    {"17.", utMez, 15, true, -90, "skupiny dřevin - listnaté měkké"},
};

// The conifers keep -43, while the hard broadleaves go from -82 to -72 and the soft ones from -90
// to -75.
constexpr TRadekPrilohy kSvahyDo60LetOd2008[] = {
    {"17.", utMez, 15, true, -43, "skupiny dřevin - jehličnaté"},
    {"17.", utMez, 15, true, -72, "skupiny dřevin - listnaté tvrdé"},
    {"17.", utMez, 15, true, -75, "skupiny dřevin - listnaté měkké"},
};

// Counts the rows that take a value from the yield class; headings take none. It is constexpr so
// that the check below runs at compile time.
constexpr std::size_t PocetMezi(std::span<const TRadekPrilohy> Radky) {
  std::size_t pocet = 0;
  for (const TRadekPrilohy &r : Radky)
    pocet += r.Typ == utMez ? 1 : 0;
  return pocet;
}
// Six limit rows in the first fragment and two in the second use up the eight columns exactly.
// Adding a limit row without a column would make the cursor read past its end, so it stops the
// build here instead.
static_assert(PocetMezi(kKmenyPostizene) + PocetMezi(kNizkyLesASouse) == kSloupcuTridy);

// Hodnoty is a reference to the caller's span and loses its first value with each limit row, so
// the next call goes on where this one stopped. It must hold at least as many values as Radky has
// utMez rows. For class 5 the first call takes -18, -15, -19, -24, -35 and -32 and leaves -40 and
// -15 for the second.
void PridejSHodnotamiTridy(TPridavacUprav &Pridavac, std::span<const TRadekPrilohy> Radky,
                           std::span<const double> &Hodnoty) {
  for (const TRadekPrilohy &r : Radky) {
    // A heading keeps its own data and must not use up a value, or every later row would get its
    // neighbour's reduction.
    if (r.Typ != utMez) {
      PridejRadek(Pridavac, r);
      continue;
    }
    // The row's own Hodnota, 0 in these fragments, is ignored in favour of the value at the front
    // of the span.
    Pridavac.Pridej(r.Skupina, r.ExkluzivniVyber, r.Typ, QString::fromUtf8(r.Cislo), QString::fromUtf8(r.Text),
                    Hodnoty.front());
    Hodnoty = Hodnoty.subspan(1);
  }
}

// ---- forest stands by the prevailing species

// Before 393/1991 only the broadleaves row; later the pine row and then the
// oak row (until 611/1992) or the broadleaves row.
constexpr TRadekPrilohy kListnatePred1991[] = {
    {"1.", utHodnota, 1, true, -10, "Převládají-li v porostu listnaté dřeviny, hodnota se snižuje o 10\u00A0%."},
};
// Shares the exclusive group 1 with the row "2." that follows it, so an item is lowered for pine
// or raised for the other species, not both.
constexpr TRadekPrilohy kBorovice[] = {
    {"1.", utHodnota, 1, true, -10, "V případě, že v porostech převládá borovice, sníží se hodnoty o 10\u00A0%."},
};
// The percentage stands both in the text and in the value, here and in the neighbouring rows; the
// two have to be changed together.
constexpr TRadekPrilohy kDubPred1992[] = {
    {"2.", utHodnota, 1, true, 10, "V případě, že v porostech převládá dub, zvýší se hodnoty o 10\u00A0%."},
};
// Same label, group and value as the oak row it replaces from 611/1992; the increase then covers
// all broadleaves.
constexpr TRadekPrilohy kListnate[] = {
    {"2.", utHodnota, 1, true, 10,
     "V případě, že v porostech převládají listnaté dřeviny, zvýší se hodnoty o 10\u00A0%."},
};

} // namespace

// Chooses among three generations of the table, split at 173/2000 and 3/2008. The tests run from
// the oldest decree to the newest, so each later branch may rely on the earlier limits being
// passed.
void BuildForestLandAdjustmentRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000)) {
    PridejRadek(pridavac, kImisniLesy);
    PridejRadky(pridavac, kPasmaOhrozeni);
    // Goes on in the exclusive group 1 with "1.4" to "1.9" before opening groups 2 and 3, so the
    // zones A to C have to come just before it.
    PridejRadky(pridavac, kLesniPozemkyPred2000);
  } else if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008)) {
    PridejRadek(pridavac, kImisniLesy);
    PridejRadky(pridavac, kPasmaOhrozeni);
    PridejRadky(pridavac, kZvlastniUrceniPred2008);
    PridejRadky(pridavac, kTvarParcel);
    PridejRadky(pridavac, kOmezeneHospodareni);
    // The one change inside this period: under 173/2000 and up to 540/2002 the table ends with
    // group 4, afterwards group 5 follows.
    if (IsDecreeAtLeast(CurrentSection(), kDecree540of2002))
      PridejRadky(pridavac, kAntropogenniPudyPred2008);
  } else {
    PridejRadek(pridavac, kLesyImisni);
    PridejRadky(pridavac, kPasmaOhrozeni);
    PridejRadky(pridavac, kZvlastniUrceniOd2008);
    PridejRadky(pridavac, kTvarPozemku);
    PridejRadky(pridavac, kOmezeneHospodareni);
    PridejRadky(pridavac, kAntropogenniPudaOd2008);
    PridejRadky(pridavac, kOdtokAPrekazky);
  }
  pridavac.Dokonci();
}

// Does not ask for the decree, so the table is the same in every section. It mixes the periods:
// the heading and the drainage and obstacle rows of 3/2008 with the special purpose and plot shape
// rows used before it.
void BuildForestLandAdjustmentRowsPrinciples(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  PridejRadek(pridavac, kLesyImisni);
  PridejRadky(pridavac, kPasmaOhrozeni);
  PridejRadky(pridavac, kZvlastniUrceniPred2008);
  PridejRadky(pridavac, kTvarParcel);
  PridejRadky(pridavac, kOmezeneHospodareni);
  // Heading and "5.2" come from the wording of 3/2008, with the principles' own "5.1" between
  // them; passing the whole fragment would bring in its quarry wording instead.
  PridejRadek(pridavac, kAntropogenniPudaOd2008[0]);
  PridejRadek(pridavac, kPiskovnaZasady);
  PridejRadek(pridavac, kAntropogenniPudaOd2008[2]);
  PridejRadky(pridavac, kOdtokAPrekazky);
  pridavac.Dokonci();
}

// Joins fixed fragments with the reductions of the yield class. From 460/2009 the table has 79
// rows, so the array grows from 32 to 64 and 96 places before Dokonci cuts it to 79.
void BuildForestAdjustmentRows(int YieldClass, TPoleUpravy &Rows) {
  // A class outside 1..9 falls back to row 0, so its limits are 0 and no index leaves the table.
  // The row is copied because two of its columns may be overwritten below.
  std::array<double, kSloupcuTridy> srazky = kSrazkyTridy[YieldClass >= 1 && YieldClass <= 9 ? YieldClass : 0];
  const bool od2008 = IsDecreeAtLeast(CurrentSection(), kDecree3of2008);
  if (od2008) {
    // Columns 6 and 7 belong to the rows "8." and "9."; for classes 1 to 9 this turns -40 into -60
    // and -15 into -30.
    srazky[6] = kNizkyLesOd2008;
    srazky[7] = kSousOd2008;
  }
  // The cursor over the class values. It only views srazky, and it is not const because both calls
  // below move it forward.
  std::span<const double> hodnoty(srazky);

  TPridavacUprav pridavac(Rows);
  PridejRadek(pridavac, kLesyImisni);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    PridejRadky(pridavac, kPasmaOhrozeniPred2000);
  // Naming the span type in one branch lets the other array convert to it, so the two fragments
  // need not have the same length.
  PridejRadky(pridavac, od2008 ? std::span<const TRadekPrilohy>(kPoskozeniAZvlastniUrceniOd2008)
                               : kPoskozeniAZvlastniUrceniPred2008);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    PridejRadky(pridavac, kZvlastniUrceniPred2000);
  if (od2008)
    PridejRadky(pridavac, kGenetickyCenneOd2008);
  // Has to run before the call for kNizkyLesASouse, since it takes the first six values. The rows
  // of section "7." in between have fixed values and leave the cursor alone.
  PridejSHodnotamiTridy(pridavac, kKmenyPostizene, hodnoty);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree460of2009))
    PridejRadky(pridavac, kKvalitniPred2009);
  else
    PridejRadky(pridavac, kKvalitniOd2009);
  // Takes the two values left, the low forest and then the dry trees, and empties the cursor.
  PridejSHodnotamiTridy(pridavac, kNizkyLesASouse, hodnoty);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree127of1999))
    PridejRadky(pridavac, kBoroviceCernaPred1999);
  if (!od2008)
    PridejRadky(pridavac, kOstatniVlivyPred2008);
  // The test is strict: under 127/1999 itself the table ends with "9B.", as it has neither "9A."
  // nor the sections from "10." on.
  if (IsDecreeLaterThan(CurrentSection(), kDecree127of1999)) {
    PridejRadek(pridavac, kNizsiProdukce);
    if (od2008) {
      PridejRadky(pridavac, kNizsiProdukceOd2008);
    } else {
      // Only 173/2000 itself names the dwarf pine in this text; under the other decrees of this
      // branch the middle piece is empty.
      const QString klec = IsCurrentDecree(CurrentSection(), kDecree173of2000)
                               ? QString::fromUtf8(kNizsiProdukceKlec173of2000)
                               : QString();
      // The entry supplies label, group and the limit -40, while its own empty text is replaced by
      // the composed one.
      PridejRadek(pridavac, kNizsiProdukcePred2008[0],
                  QString::fromUtf8(kNizsiProdukceZacatek) + klec + QString::fromUtf8(kNizsiProdukceKonec));
      PridejRadek(pridavac, kNizsiProdukcePred2008[1]);
    }
    // Ends with the heading "17.", so nothing may be put between this call and the next one.
    PridejRadky(pridavac, kOstatniVlivyAPribliziovani);
    PridejRadky(pridavac, od2008 ? std::span<const TRadekPrilohy>(kSvahyDo60LetOd2008) : kSvahyDo60LetPred2008);
  }
  pridavac.Dokonci();
}

// Yields one row before 393/1991 and two from then on. The sign for broadleaves turns with the
// decree: -10 in the oldest table, +10 from 611/1992, while between them only oak is raised.
void BuildForestStandAdjustmentRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991)) {
    PridejRadky(pridavac, kListnatePred1991);
  } else {
    PridejRadky(pridavac, kBorovice);
    PridejRadky(pridavac, IsDecreeEarlierThan(CurrentSection(), kDecree611of1992)
                              ? std::span<const TRadekPrilohy>(kDubPred1992)
                              : kListnate);
  }
  pridavac.Dokonci();
}
