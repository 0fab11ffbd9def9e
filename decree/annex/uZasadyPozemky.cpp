/*
 * Builds the annex rows for building land under the state-property principles: three tables of
 * surcharges and deductions, and the wording of the article on the base price. The constexpr
 * tables hold labels, amounts and texts; the public functions add them in printing order, and the
 * principles in force for CurrentSection() decide between labels, amounts and rows. The main break
 * is 30 January 2009, when the sports grounds move from table 1 to table 2 and commercial land
 * changes from item 14 to 15. The public functions share no other state, so none needs another to
 * have run first.
 */
#include "decree/annex/uZasadyPozemky.h"

#include "decree/annex/uMestaPriloh.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>
#include <span>

namespace {

using TRadek = TRadekPrilohy;

// clang-format off

// Annex on building land of the principles, table 1: items 1 and 1.1, the
// heading of item 2 and items 12 and 13 (the town rows of items 2 and 13
// follow each heading).
constexpr TRadek kPolozka1{"1", utMez, 1, false, -20, "Pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) a pozemek ostatní plocha se způsobem využití sportoviště, nezastavěný pozemek určený postupem podle stavebního zákona k tomuto účelu, nebo takto skutečně užívaný, vzhledem k její nevýznamnosti z hlediska geografického hospodářského či kulturního"};
// The one row that table 1 contains in both its short and its whole form. Negative amounts in
// these tables are deductions, positive ones surcharges.
constexpr TRadek kPolozka11{"1.1", utHodnota, 1, false, -25, "Pozemek uvedený v čl. 4 odst. 1 písm. a) bod 3"};
// Only a heading, hence the 0; the amounts are in rows 2.1 to 2.4, which AddTownRowsPrinciples
// adds right after it.
constexpr TRadek kPolozka2{"2", utTitulek, 2, true, 0, "Pozemek v okrajovém území obce nebo v jiných nevýhodně položených částech obce s ohledem na účel užití staveb na nich postavených nebo k jejich výstavbě určených"};
// Item 12 and the heading of 13 are added in one go, and the heading must stay last: the town rows
// 13.1 to 13.4 are added straight after this array.
constexpr std::array<TRadek, 2> kPolozky12a13{{
    {"12", utMez, 12, true, 80, "Pozemek v obci uvedené v odstavci 1 písm. b), d), f), h), j) a pozemek ostatní plocha se způsobem využití sportoviště, nezastavěný pozemek určený postupem podle stavebního zákona k tomuto účelu, nebo takto skutečně užívaný, vzhledem k jejímu významu z hlediska geografického, hospodářského či kulturního"},
    {"13", utTitulek, 13, true, 0, "Pozemek ve výhodně položených částech obce s ohledem na účel užití staveb na nich postavených nebo k jejich výstavbě určených"},
}};

// The towns of the town rows after "v hl.m. Praze" and the regional towns
// (T1, Brno worded "v Brně"): the third degree, closed by the other former
// district towns.
constexpr std::array<const char *, 10> kMesta3{{"v Českém Krumlově", "Havířově", "Jáchymově", "Karviné", "Kladně", "Luhačovicích", "Mostě", "Poděbradech", "Teplicích", "v ostatních městech která k 31. prosinci 2002 byla sídly okresních úřadů"}};

// Sports grounds and recreation areas: items 13.5 a) to f) of table 1 until
// 30.1.2009, each worded "sportoviště a rekreační plocha - " and the text;
// items 14.1 to 14.6 of table 2 from then on.
struct TSportoviste {
  // Label in table 1, used by BuildBuildingLandAdjustments1Principles.
  const char *CisloDo2009;
  // Label in table 2, used by BuildBuildingLandAdjustments2Principles.
  const char *CisloOd2009;
  // One amount for both periods; a change for only one of them would need a second field.
  double Hodnota;
  // Without the prefix "sportoviště a rekreační plocha - ", which is added in code for table 1. In
  // table 2 the heading of item 14 says it instead.
  const char *Text;
};
// In both tables these rows go into group 14, even where the printed label begins with 13.5.
constexpr std::array<TSportoviste, 6> kSportoviste{{
    {"13.5\u00A0a)", "14.1", 60, "velmi dobré přírodní podmínky (kvalita terénu pro konkrétní účel užití)"},
    {"13.5\u00A0b)", "14.2", 40, "velmi dobré klimatické podmínky zejména s ohledem na sezónní provoz"},
    {"13.5\u00A0c)", "14.3", 50, "kvalita poskytovaných služeb souvisejících s využitím pozemku"},
    {"13.5\u00A0d)", "14.4", 60, "vhodná dostupnost (příjezd, přístup)"},
    {"13.5\u00A0e)", "14.5", 40, "kvalitní servis sportovních potřeb (opravny, půjčovny apod.)"},
    {"13.5\u00A0f)", "14.6", 50, "bezpečnost provozu"},
}};

// Table 2, items 3 to 11.6 of every set of principles.
constexpr std::array<TRadek, 18> kTabulka2{{
    {"3", utMez, 3, true, -10, "Přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový povrch)"},
    {"4", utMez, 4, true, -5, "Není-li v místě možnost napojení na veřejný vodovod"},
    {"5", utMez, 5, true, -7, "Není-li v místě možnost napojení na veřejnou kanalizaci"},
    {"6", utMez, 6, true, -8, "Není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost ke zdroji je více než 200 m"},
    {"7", utMez, 7, true, -5, "Nepříznivé docházkové vzdálenosti od zastávky veřejné dopravy - více než 1.5 km (neuvažuje se, je-li v místě městská doprava)"},
    {"8", utMez, 8, true, -10, "Negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon aj.)"},
    {"9", utMez, 9, true, -4, "Svažitý pozemek orientovaný na SV, S a SZ"},
    {"10", utTitulek, 10, false, 0, "Ztížené základové podmínky"},
    {"10.1", utMez, 10, false, -4, "svažitost terénu přes 15 % v převažující části pozemku"},
    {"10.2", utMez, 10, false, -5, "hladina spodní vody méně než 1 m pod úrovní výchozího terénu"},
    {"10.3", utMez, 10, false, -5, "únosnost základové půdy při odvozeném normovém namáhání základové půdy do 0.20 MPa a nad 0.61 MPa při výpočtové metodě mezních stavů v úrovni základové spáry"},
    {"11", utInformace, 11, false, 0, "Omezení užívání pozemku"},
    {"11.1", utMez, 11, false, -5, "Ochranné pásmo (stanovené právním předpisem nebo správním rozhodnutím)"},
    {"11.2", utMez, 11, false, -3, "Chráněná krajinná oblast"},
    {"11.3", utMez, 11, false, -3, "Národní park"},
    {"11.4", utMez, 11, false, -5, "Stavba pod povrchem pozemku"},
    {"11.5", utMez, 11, false, -25, "Záplavové území obce stanovené vodoprávním úřadem"},
    {"11.6", utMez, 11, false, -5, "Stavební uzávěra"},
}};

// Commercial land: table 3 of the principles of 14.2.2008, of 1.5.2008 and
// from 30.1.2009; table 2 repeats the first two until 30.1.2009.
constexpr const char *kKomercni = "Pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např. hotely, administrativní budovy, obchodní domy, parkoviště, sportoviště a rekreační plocha, pozemek těžební s ložiskem";
// Picked by position, so the order must stay: 0 for the principles of 14.2.2008, 1 for those of
// 1.5.2008, 2 for the later ones. Table 3 uses all three, table 2 only the first two; its later
// row is in kKonec2Od2009 with its own text.
constexpr std::array<TRadek, 3> kKomercniPozemek{{
    {"14", utMez, 14, true, 100, kKomercni},
    {"14", utMez, 14, true, 150, kKomercni},
    {"15", utMez, 15, true, 150, kKomercni},
}};

// Table 2 until 30.1.2009, after the commercial land.
constexpr std::array<TRadek, 2> kKonec2Do2009{{
    {"15", utMez, 15, true, 10, "Možnost napojení na rozvod plynu"},
    {"16", utMez, 16, true, 100, "Pozemek určený pro sportoviště nebo takto již užívaný vzhledem k jeho významu z hlediska mezinárodního a celostátního využití"},
}};

// Table 2 from 30.1.2009: the heading of item 14 before the sports grounds,
// and the items after them.
constexpr TRadek kPolozka14Od2009{"14", utTitulek, 14, false, 0, "Pozemek - sportoviště a rekreační plocha"};
// Item 14.7 closes the group opened by kPolozka14Od2009 and the six sports rows, so this array has
// to follow them directly. The connection to gas, item 15 in kKonec2Do2009, is item 16 here.
constexpr std::array<TRadek, 4> kKonec2Od2009{{
    {"14.7", utMez, 14, false, 100, "využití celostátní a případně mezinárodní"},
    {"15", utMez, 15, true, 150, "Pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např.hotely, administrativní budovy, obchodní domy, parkoviště, sportoviště a rekreační plocha, pozemek těžební s ložiskem"},
    {"16", utMez, 16, true, 10, "Možnost napojení na rozvod plynu"},
    {"17", utMez, 17, true, 100, "Pozemek v turisticky a rekreačně vyhledávaných lokalitách jako jsou např. horská střediska a oblasti vodních ploch"},
}};

// The article of the principles on the base price of building land (article
// 4). %1 and %2 stand for the numbers of a formula, in row 5) %1 for the item
// of the annex on commercial land.
struct TOdstavec {
  const char *Cislo;
  // Paragraph (1) and its letters a) to l) form group 1; the later paragraphs have their own
  // number.
  int Skupina;
  const char *Text;
  // The values for %1 and %2, in that order.
  std::array<double, 2> Cisla;
  // Decimals for the number at the same position. Zero marks an unused slot, so a number that has
  // to be inserted needs at least one decimal here: row b) has 1 and 6, for 5 and 0.007414.
  std::array<int, 2> Desetiny;
};
// The amounts are part of the wording. The same prices stand as numbers in kCeny2002 under variant
// vP, for example 2050 for Praha, so a change has to be made in both places.
constexpr std::array<TOdstavec, 19> kClanek{{
    {"(1)", 1, "Základní cena za m2 stavebního pozemku dle čl. 4 odst. 1 písm. a) činí:", {}, {}},
    {"a)", 1, "2 050 Kč v hlavním městě Praze,", {}, {}},
    {"b)", 1, "v obcích, jejichž katastrální území sousedí s některým z katastrálních území hlavního města Prahy částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x %1,\r\nkde\r\nCp … cena pozemku v Kč (zaokrouhlená na dvě desetinná místa) vypočtená podle vzorce:\r\n\r\n\tCp = 35 + (a - 1000) x %2,\r\n\r\nkde\r\na … je počet obyvatel v obci; pro a vždy platí a >= 1000, v případě, že počet obyvatel je nižší než 1000, použije se a\u00A0=\u00A01000,", {5, 0.007414}, {1, 6}},
    {"c)", 1, "1 100 Kč v Brně, Ostravě,", {}, {}},
    {"d)", 1, "v obcích, jejichž katastrální území sousedí s katastrálním územím města uvedeného pod písmenem\u00A0c), částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x %1 s tím,\r\n\r\nže v Bohumíně činí základní cena 400 Kč a v Hlučíně 300 Kč,", {3.5}, {1}},
    {"e)", 1, "800 Kč v Českých Budějovicích, Františkových Lázních, Hradci Králové, Jihlavě, Karlových Varech, Liberci, Mariánských Lázních, Olomouci, Opavě, Pardubicích, Plzni, Ústí nad Labem a Zlíně,", {}, {}},
    {"f)", 1, "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod písmenem e), částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x %1 s tím,\r\n\r\nže v Otrokovicích činí základní cena 400 Kč a v Přelouči 200 Kč,", {3}, {1}},
    {"g)", 1, "500 Kč v Českém Krumlově, Děčíně, Frýdku-Místku, Havířově, Chomutově, Jáchymově, Karviné, Kladně, Luhačovicích, Mladé Boleslavi, Mostě, Poděbradech, Přerově a Teplicích,", {}, {}},
    {"h)", 1, "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod písmenem g), částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x %1 s tím,\r\n\r\nže v Bílině a Krupce činí základní cena 200 Kč, v Litvínově 300 Kč a v Orlové 400 Kč,", {2.5}, {1}},
    {"i)", 1, "400 Kč ve městech, která byla k 31. prosinci 2002 sídly okresních úřadů a nejsou uvedena pod písmeny a), c), e) a g),", {}, {}},
    {"j)", 1, "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod písmenem i), částku vypočtenou podle vzorce\r\n\r\n\tZC = Cp x %1 s tím,\r\n\r\nže v České Třebové a v Jirkově činí základní cena 250 Kč a v Novém Boru 200 Kč,", {2}, {1}},
    {"k)", 1, "v ostatních obcích neuvedených pod písmeny a) až j) částku vypočtenou podle vzorce:\r\n\r\n\tZC = Cp x %1,", {1}, {1}},
    {"l)", 1, "u obce, která má více katastrálních území a některé její katastrální území je odloučené tak, že nesousedí s jiným katastrálním územím téže obce, se u tohoto odloučeného katastrálního území základní cena uvedená pod písmeny a) až k) upraví koeficientem 0,65.", {}, {}},
    {"2)", 2, "Cena uvedená v odstavci 1 se upraví přirážkami a srážkami podle přílohy č. 16 se zdůvodněním a koeficienty Ki z přílohy č. 33 a Kp  z přílohy č. 34.", {}, {}},
    {"3)", 3, "Cenou za m2 zahrady nebo ostatní plochy, které tvoří funkční celek se stavbou a stavebním pozemkem oceňovaných podle cenové mapy stavebních pozemků nebo podle odstavců 1 a 2 a nezastavěného pozemku určeného postupem podle stavebního zákona pro skladové, odstavné a manipulační plochy nebo pozemku takto již užívaného, je cena stanovena podle odstavce 1 násobená koeficientem 0,5 a upravená podle přílohy č. 16 a koeficienty Ki z přílohy č. 33 a Kp z přílohy č. 34.", {}, {}},
    {"4)", 4, "Pozemky evidované v katastru nemovitostí v druhu ostatní plochy se způsobem využití dráha, dálnice, silnice, ostatní komunikace a ostatní dopravní plocha, která není součástí pozemní komunikace, jakož i pozemky k uvedeným účelům již užívané a dále pozemky k uvedeným účelům určené postupem podle stavebního zákona, se ocení podle odstavce 1 a násobí koeficienty 0,60, Ki z přílohy č. 33 a Kp z přílohy č. 34.\r\nJsou-li tyto pozemky užívány k podnikání za úplatu zejména ve funkčním spojení se stavbami komerčního charakteru např. parkoviště obchodních domů, ubytovacích a stravovacích zařízení, výrobní a skladové plochy, zjistí se jejich cena podle odstavců 1 a 2.", {}, {}},
    {"5)", 5, "Základní cena pozemku, na který bylo vydáno rozhodnutí o změně využití území, týkající se těžebních a jim podobných nebo s nimi souvisejících prací, zejména pro zřizování lomů, pískoven, odvalů a výsypek, kromě pozemků určených k asanaci, popřípadě určené k tomuto účelu postupem podle stavebního zákona se stanoví podle odstavce 1 písm. a) až l) a násobí se koeficientem 0,5. Dále se tato cena upraví podle přílohy č. 16 pol. %1 a koeficientem Ki z přílohy č. 33.", {}, {}},
    {"6)", 6, "Cenou za m2 nezastavěného pozemku, na který bylo vydáno rozhodnutí o změně využití území, případně určeného postupem podle stavebního zákona pro sportoviště a rekreační plochy nebo pozemku takto již užívaného, je cena uvedená v odstavci 1 písm. a) až l) vynásobená koeficientem 0,50, nejvýše však 100 Kč. Tato cena se upraví podle přílohy č. 16 a koeficienty Ki z přílohy č. 33 a Kp z přílohy č. 34.", {}, {}},
    {"7)", 7, "Je-li na pozemku určeném k zastavění postupem podle stavebního zákona stavba, ocení se pozemek podle skutečného účelu užití.", {}, {}},
}};
// Position in kClanek counted from 0: the heading and letters a) to l) take 0 to 12, paragraphs 2)
// to 4) take 13 to 15.
constexpr std::size_t kOdstavec5 = 16;
// Stops the build if a row inserted or removed above moves paragraph 5), which would otherwise
// send the item number into another text. No other label begins with "5".
static_assert(kClanek[kOdstavec5].Cislo[0] == '5');

// clang-format on

bool PredZasadami2009() { return IsDecreeEarlierThan(CurrentSection(), kPrinciples30Jan2009); }

// The town rows of items 2 and 13: Praha, the regional towns, the towns of
// the third degree and the other municipalities, labelled by their degree
// under the item.
void AddTownRowsPrinciples(TPridavacUprav &Pridavac, int Skupina, const std::array<double, 4> &Hodnoty) {
  // Stupen runs from 1 to 4 and serves both as the second part of the label and, less one, as the
  // index into Hodnoty. Group 13 with degree 2 gives the label "13.2" and the second amount.
  const auto pridej = [&](int Stupen, const char *Text) {
    Pridavac.Pridej(Skupina, true, utMez, QStringLiteral("%1.%2").arg(Skupina).arg(Stupen), QString::fromUtf8(Text),
                    Hodnoty[std::size_t(Stupen - 1)]);
  };
  pridej(1, "v hl.m. Praze");
  pridej(2, "v Brně");
  // Skips the first entry of the shared list, as Brno has just been added in its own wording. The
  // list must therefore keep Brno in first place and must not be empty.
  for (const char *mesto : std::span(MestaPriloh::kMestaT1).subspan(1))
    pridej(2, mesto);
  // The last entry of kMesta3 is no town but the remaining former district towns, so it has to
  // stay at the end.
  for (const char *mesto : kMesta3)
    pridej(3, mesto);
  pridej(4, "v ostatních obcích");
}

} // namespace

// The short form gives items 1 and 1.1. The whole table leaves item 1 out, starts with 1.1 and
// goes on with items 2, 12 and 13, plus the sports grounds before 30 January 2009.
void BuildBuildingLandAdjustments1Principles(bool WholeTable, TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  if (!WholeTable)
    PridejRadek(pridavac, kPolozka1);
  PridejRadek(pridavac, kPolozka11);
  if (WholeTable) {
    PridejRadek(pridavac, kPolozka2);
    // Deductions from Praha down to the other municipalities. They are the same under the
    // different sets of principles, unlike the surcharges of item 13 below.
    AddTownRowsPrinciples(pridavac, 2, {-50, -40, -30, -20});
    PridejRadky(pridavac, kPolozky12a13);
    // Has to come right after kPolozky12a13, whose last row is the heading of item 13. Praha gets
    // 200 under the principles of 14.2.2008 and 250 under later ones.
    AddTownRowsPrinciples(pridavac, 13,
                          IsCurrentDecree(CurrentSection(), kPrinciples14Feb2008)
                              ? std::array<double, 4>{200, 150, 100, 80}
                              : std::array<double, 4>{250, 200, 165, 125});
    // The opposite of the branch in table 2, so for a given section the sports grounds are in one
    // of the two tables and not in both.
    if (PredZasadami2009())
      for (const TSportoviste &s : kSportoviste)
        pridavac.Pridej(14, false, utMez, QString::fromUtf8(s.CisloDo2009),
                        QStringLiteral("sportoviště a rekreační plocha - ") + QString::fromUtf8(s.Text), s.Hodnota);
  }
  pridavac.Dokonci();
}

void BuildBuildingLandAdjustments2Principles(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // Items 3 to 11.6 do not depend on the date; the branches below add only what follows them.
  PridejRadky(pridavac, kTabulka2);
  if (PredZasadami2009()) {
    // Two choices are enough, since this branch has already excluded the principles from 30
    // January 2009: what is not 14.2.2008 takes the second row, at 150 instead of 100.
    PridejRadek(pridavac, kKomercniPozemek[IsCurrentDecree(CurrentSection(), kPrinciples14Feb2008) ? 0 : 1]);
    PridejRadky(pridavac, kKonec2Do2009);
  } else {
    // The heading must come before the sports rows, whose labels 14.1 to 14.6 count under it and
    // whose texts do not name the subject.
    PridejRadek(pridavac, kPolozka14Od2009);
    for (const TSportoviste &s : kSportoviste)
      pridavac.Pridej(14, false, utMez, QString::fromUtf8(s.CisloOd2009), QString::fromUtf8(s.Text), s.Hodnota);
    PridejRadky(pridavac, kKonec2Od2009);
  }
  pridavac.Dokonci();
}

void BuildBuildingLandAdjustments3Principles(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // Index into kKomercniPozemek. The last value is the fallback, so principles newer than those of
  // 30 January 2009 would also get item 15 at 150.
  const std::size_t i = IsCurrentDecree(CurrentSection(), kPrinciples14Feb2008)
                            ? 0
                            : (IsCurrentDecree(CurrentSection(), kPrinciples1May2008) ? 1 : 2);
  PridejRadek(pridavac, kKomercniPozemek[i]);
  pridavac.Dokonci();
}

void BuildBuildingLandParagraphRowsPrinciples(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // Runs by index and not by element, because paragraph 5) is recognised by its position.
  for (std::size_t i = 0; i < kClanek.size(); ++i) {
    const TOdstavec &o = kClanek[i];
    QString text = QString::fromUtf8(o.Text);
    // QString::arg replaces the lowest-numbered marker still in the text, so the numbers must go
    // in from first to last: in row b) the first pass fills %1 with 5 and the second %2 with
    // 0.007414.
    for (std::size_t c = 0; c < o.Cisla.size(); ++c)
      if (o.Desetiny[c] > 0)
        text = text.arg(CisloSNulamiVTextu(o.Desetiny[c], o.Cisla[c]));
    // Row 5) has no decimals set, so the loop above leaves its %1 for this call. The number must
    // agree with the label of commercial land in kKomercniPozemek, 14 before 30 January 2009 and
    // 15 from then on.
    if (i == kOdstavec5)
      text = text.arg(PredZasadami2009() ? QStringLiteral("14") : QStringLiteral("15"));
    // These rows only inform: the value is 0 and the prices stand in the text.
    pridavac.Pridej(o.Skupina, true, utInformace, QString::fromUtf8(o.Cislo), text, 0);
  }
  pridavac.Dokonci();
}
