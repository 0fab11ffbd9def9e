/*
 * Builds the three tables of adjustments for building land, each as rows added to the caller's
 * Pole through a TPridavacUprav. Constant arrays of items hold the numbers and wording; a builder
 * picks the arrays for CurrentSection(), and the Pridej overloads turn each item into one row, or
 * into one row per town. An item can carry the words of two decrees, and a flag chooses between
 * them; other differences lie in separate arrays. The oldest table 3 is partly kept as compact
 * blocks of four values, which PridejBlok3 expands. Each builder ends with Dokonci.
 */
#include "decree/annex/uUpravyPozemku.h"

#include "decree/annex/uMestaPriloh.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>
#include <span>

namespace {

// clang-format off
using namespace MestaPriloh;

// One annex item. Text2 is the wording of a later decree, null where it
// keeps the earlier one. An item with Mesta is one row per town, the town
// as its text.
struct TRadek {
  // Not a unique key: in the later versions of table 3 the number 3.2.1 stands on two rows, -15
  // for built-up and -35 for undeveloped territory, and the towns of one item share its number as
  // well.
  const char *Cislo;
  // Goes with the values: utInterval has its lower end in Hodnota and its upper end in Hodnota2,
  // utMez and utHodnota have one signed number in Hodnota, and utTitulek and utInformace carry 0
  // in both.
  TUpravaTyp Typ;
  // A heading carries the group of the items under it, as 2.8 shares group 3 with 2.8.1 to 2.8.3.
  // Whether groups are exclusive is not stored here; the builder passes it for a whole array.
  int Skupina;
  double Hodnota;
  double Hodnota2;
  const char *Text;
  const char *Text2;
  // A view, not a copy: the list behind it has to outlive the item, as the constant town lists do.
  // Empty means a single row with the item's text.
  std::span<const char *const> Mesta;
};

// Table 1 of the annex on building-land adjustments of 3/2008.
constexpr std::array<TRadek, 7> kTabulka1Z2008{{
    {"1.1", utInterval, 1, -20, 80, "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na její významnost z hlediska "
     "zeměpisného, kulturního a hospodářského", nullptr, {}},
    {"1.2", utTitulek, 2, 0, 0, "výhodnost polohy pozemku na území obce z hlediska účelu užití stavby na něm zřízené, popřípadě k jejímu zřízení "
     "určeného", nullptr, {}},
    {"1.2.1", utInterval, 2, -50, 250, "- v hlavním městě Praze", nullptr, {}},
    {"1.2.2", utInterval, 2, -40, 200, nullptr, nullptr, kMestaT1},
    {"1.2.3", utInterval, 2, -30, 165, nullptr, nullptr, kMestaT2},
    {"1.2.4", utInterval, 2, -20, 125, "- v ostatních obcích", nullptr, {}},
    {"1.3", utMez, 3, 150, 0, "pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např. hotelem, "
     "restaurací, prodejnou, obchodním domem, administrativním objektem, parkovištěm, apod.", nullptr, {}},
}};

// Table 1 of 456/2008 to 364/2010; Text2: 387/2011 and later.
constexpr std::array<TRadek, 7> kTabulka1Z2009{{
    {"1.1", utInterval, 1, -20, 80, "pozemek v obci uvedené v odstavci 1 písmeno b), d), f), h), j) se zřetelem na její významnost z hlediska "
     "zeměpisného, kulturního a hospodářského", "pozemek v obci uvedené v §\u00A028 odstavci 1 písmeno b), d), f), h), j) se zřetelem na její významnost z "
     "hlediska zeměpisného, kulturního a hospodářského", {}},
    {"1.2", utTitulek, 2, 0, 0, "výhodnost polohy pozemku na území obce z hlediska účelu užití stavby na něm zřízené, popřípadě k jejímu zřízení "
     "určeného", nullptr, {}},
    {"1.2.1", utInterval, 2, -60, 250, "- ve městě podle odstavce 1 písmeno a)", "- v městě podle §\u00A028 odstavce 1 písmeno a)", {}},
    {"1.2.2", utInterval, 2, -50, 200, "- ve městech podle odstavce 1 písmeno c), e)", "- v městech podle §\u00A028 odstavce 1 písmeno c), e)", {}},
    {"1.2.3", utInterval, 2, -40, 165, "- ve městech podle odstavce 1 písmeno g), i)", "- v městech podle §\u00A028 odstavce 1 písmeno g), i)", {}},
    {"1.2.4", utInterval, 2, -30, 125, "- v ostatních obcích", nullptr, {}},
    {"1.3", utMez, 3, 150, 0, "- pozemek určený pro stavbu s komerční využitelností nebo takovou stavbou již zastavěný, např. budovami "
     "administrativními, hotely, restauracemi, prodejnami, obchodními domy, domy služeb, parkovišti apod.", nullptr, {}},
}};

// Item 1.4 of table 1 of 364/2010; Text2: 387/2011 and later.
constexpr std::array<TRadek, 3> kPolozka14{{
    {"1.4", utTitulek, 4, 0, 0, "pozemek v obci, ve které výše sjednaných cen stavebních pozemků výrazně překročí cenu pozemku zjištěnou dle "
     "§\u00A028 odst. 1, upravenou položkami 1.1 – 1.3 této přílohy a koeficienty Ki a Kp, z důvodu", "pozemek v obci, jehož cena zjištěná dle §\u00A028 odst. 1 písm. a) až l), upravená dle příslušného odstavce "
     "§\u00A028, popř. §\u00A032 odst. 1 nebo 2, mimo úpravy položkou 1.4, nedosahuje výši sjednaných cen "
     "srovnatelných stavebních pozemků, popřípadě jiných pozemků, z důvodu", {}},
    {"1.4.1", utMez, 4, 300, 0, "- polohy v okolí města podle odstavce 1 písmeno a) nebo c) se zvýšenou úrovní sjednaných cen stavebních pozemků", "- polohy v okolí města podle §\u00A028 odstavce 1 písmeno a) nebo c) nebo e) se zvýšenou úrovní sjednaných cen", {}},
    {"1.4.2", utMez, 4, 400, 0, "- polohy v turisticky významné obci se zvýšenou úrovní sjednaných cen stavebních pozemků a jiných, "
     "zastavitelných pozemků", "- polohy v turisticky významné obci se zvýšenou úrovní sjednaných cen", {}},
}};

// Table 2 of 3/2008 to 364/2010; Text2: 387/2011 and later.
constexpr std::array<TRadek, 20> kTabulka2{{
    {"2.1", utMez, 2, -10, 0, "přístup po nezpevněné komunikaci (zpevněná komunikace má živičný, dlážděný nebo betonový povrch)", nullptr, {}},
    {"2.2", utMez, 2, -5, 0, "není-li v místě možnost napojení na veřejný vodovod", nullptr, {}},
    {"2.3", utMez, 2, -7, 0, "není-li v místě možnost napojení na veřejnou kanalizaci", nullptr, {}},
    {"2.4", utMez, 2, -8, 0, "není-li v místě možnost napojení na rozvod elektřiny nebo vzdálenost od rozvodu elektrické energie je větší než "
     "200 m", nullptr, {}},
    {"2.5", utMez, 2, -5, 0, "nepříznivé docházkové vzdálenosti k zastávce veřejné dopravy (ČSAD, MHD apod.) - více než 1.5 km", nullptr, {}},
    {"2.6", utMez, 2, -10, 0, "negativní účinky okolí (škodlivé exhalace, hluk, otřesy, prach, radon aj.)", nullptr, {}},
    {"2.7", utMez, 2, -4, 0, "svažitý pozemek orientovaný  na SV, S a SZ", nullptr, {}},
    {"2.8", utTitulek, 3, 0, 0, "ztížené základové podmínky", nullptr, {}},
    {"2.8.1", utMez, 3, -4, 0, "- svažitost terénu přes 15 % v převažující části pozemku", "- svažitost terénu nad 15 % v převažující části pozemku", {}},
    {"2.8.2", utMez, 3, -5, 0, "- hladina spodní vody méně než 1 m pod úrovní výchozího terénu", nullptr, {}},
    {"2.8.3", utMez, 3, -5, 0, "- únosnost základové půdy při odvozeném normovaném namáhání základové půdy do 0.20\u00A0MPa a nad 0.61\u00A0MPa "
     "při výpočtové metodě mezních stavů v úrovni základové spáry", nullptr, {}},
    {"2.9", utTitulek, 4, 0, 0, "omezení užívání pozemku", nullptr, {}},
    {"2.9.1", utMez, 4, -5, 0, "- ochranné pásmo", nullptr, {}},
    {"2.9.2", utMez, 4, -3, 0, "- chráněná krajinná oblast", nullptr, {}},
    {"2.9.3", utMez, 4, -3, 0, "- národní park", nullptr, {}},
    {"2.9.4", utMez, 4, -5, 0, "- stavba pod povrchem pozemku", nullptr, {}},
    {"2.9.5", utMez, 4, -25, 0, "- zátopové území obce stanovené vodohospodářským orgánem", "- záplavové území obce stanovené vodohospodářským úřadem", {}},
    {"2.9.6", utMez, 4, -5, 0, "- stavební uzávěra", nullptr, {}},
    {"2.10", utMez, 2, -25, 0, "nezastavěný pozemek s neupravených povrchem přírodního sportoviště mimo funkční celek s tímto sportovištěm", nullptr, {}},
    {"2.11", utMez, 2, 10, 0, "pozemek s možností jeho napojení na rozvod plynu", "pozemek s možností jeho napojení na veřejný rozvod plynu", {}},
}};

// clang-format on
// Table 3 of 3/2008: items 3.1 to 3.3 each name Praha, the towns of lists T1
// and T2 and the other municipalities, with one value for each of the four.
struct TBlok3 {
  const char *Cislo;
  const char *Text;
  // Read by position, so the order of the four places must match the one in PridejBlok3.
  std::array<double, 4> Hodnoty;
};
// Blocks 3.1 and 3.2 differ only in the value for Praha, -15 and -20. The 0 for the other
// municipalities still becomes a row that can be chosen. In 3.3, the undeveloped territory, no
// place is left at 0.
constexpr std::array<TBlok3, 3> kBloky3Z2008{{
    {"3.1",
     "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) v zastavěném území katastrálního území (dále jen k.ú.) "
     "mimo sídelní část obce (v případě měst vyjmenovaných v příloze č. 39 jejich oblast č. 1, s výjimkou Ostravy, kde "
     "jde o k.ú. Moravská Ostrava), ale stavebně a dopravně na ni navazující (pozn.: s centrální, historickou částí "
     "obce katastrální území stavebně srostlá - sousední, popř. i další)",
     {-15, -10, -5, 0}},
    {"3.2",
     "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) v zastavěném území katastrálního území mimo sídelní část "
     "obce, avšak stavebně a dopravně na ni nenavazující (s prolukou vzdušnou čarou 200 m a více)",
     {-20, -10, -5, 0}},
    {"3.3", "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) nezastavěném území obce", {-25, -15, -10, -5}},
}};
// Group 4, apart from group 3 of the blocks, so a surface reduction can stand beside one for
// location: Praha under 3.1 with an unpaved surface has -15 and -55. The two rows exclude each
// other, as a surface is either paved or not.
constexpr std::array<TRadek, 2> kKonec3Z2008{{
    {"3.4",
     utHodnota,
     4,
     -25,
     0,
     "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) se zpevněným, avšak prašným povrchem",
     nullptr,
     {}},
    {"3.5",
     utHodnota,
     4,
     -55,
     0,
     "pozemek oceňovaný podle odstavce 7 (pozemní komunikace) s nezpevněným, prašným povrchem",
     nullptr,
     {}},
}};

// clang-format off
// Table 3 of 456/2008 to 364/2010: item 3.1 of 456/2008, of 460/2009 and of
// 364/2010; the rows after it; items 3.4 and 3.5 of 456/2008 and of
// 460/2009 and 364/2010.
constexpr std::array<TRadek, 3> kPrvni3Z2009{{
    {"3.1", utInformace, 3, 0, 0, "pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst vyjmenovaných v příloze "
     "č. 39 oblast č. 1, s výjimkou Ostravy, kde jde o k.ú. Moravská Ostrava); sídelní částí obce se rozumí k.ú., v "
     "němž je magistrát nebo úřad města", nullptr, {}},
    {"3.1", utInformace, 3, 0, 0, "pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst vyjmenovaných v příloze "
     "č. 39 oblast č. 1); sídelní částí obce se rozumí k.ú., v němž je magistrát nebo úřad města", nullptr, {}},
    {"3.1", utTitulek, 3, 0, 0, "pozemek podle odstavce 7 v katastrálním území (dále jen k.ú.) sídelní části obce (u měst vyjmenovaných v příloze "
     "č. 39 oblast č. 1); sídelní částí obce se rozumí k.ú., v němž je magistrát nebo úřad města, s výjimkou města "
     "Frýdek-Místek, v němž jsou jeho sídelní částí k.ú. Frýdek a k.ú. Místek", nullptr, {}},
}};
constexpr std::array<TRadek, 20> kTabulka3Z2009{{
    {"3.1.1", utHodnota, 3, -20, 0, "- ve městě podle odstavce\u00A01 písmeno\u00A0a) v nezastavěném území", nullptr, {}},
    {"3.1.2", utHodnota, 3, -20, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0c), e) v nezastavěném území", nullptr, {}},
    {"3.1.3", utHodnota, 3, -20, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0g), i) v nezastavěném území", nullptr, {}},
    {"3.1.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
    {"3.2", utTitulek, 3, 0, 0, "pozemek podle odstavce 7 v k.ú. mimo sídelní část obce, ale stavebně a dopravně na ni navazující (tj. s "
     "centrální částí obce k.ú. stavebně srostlá - sousední, popř. i další)", nullptr, {}},
    {"3.2.1", utHodnota, 3, -15, 0, "- ve městě podle odstavce\u00A01 písmeno\u00A0a) v zastavěném území", nullptr, {}},
    {"3.2.1", utHodnota, 3, -35, 0, "- ve městě podle odstavce\u00A01 písmeno\u00A0a) v nezastavěném území", nullptr, {}},
    {"3.2.2", utHodnota, 3, -10, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0c), e) v zastavěném území", nullptr, {}},
    {"3.2.2", utHodnota, 3, -30, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0c), e) v nezastavěném území", nullptr, {}},
    {"3.2.3", utHodnota, 3, -5, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0g), i) v zastavěném území", nullptr, {}},
    {"3.2.3", utHodnota, 3, -25, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0g), i) v nezastavěném území", nullptr, {}},
    {"3.2.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
    {"3.3", utTitulek, 3, 0, 0, "pozemek podle odstavce 7 v k.ú. mimo sídelní část obce, avšak stavebně a dopravně na ni nenavazující (s prolukou "
     "vzdušnou čarou 200 m a více)", nullptr, {}},
    {"3.3.1", utHodnota, 3, -30, 0, "- ve městě podle odstavce\u00A01 písmeno\u00A0a) v zastavěném území", nullptr, {}},
    {"3.3.1", utHodnota, 3, -50, 0, "- ve městě podle odstavce\u00A01 písmeno\u00A0a) v nezastavěném území", nullptr, {}},
    {"3.3.2", utHodnota, 3, -20, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0c), e) v zastavěném území", nullptr, {}},
    {"3.3.2", utHodnota, 3, -40, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0c), e) v nezastavěném území", nullptr, {}},
    {"3.3.3", utHodnota, 3, -10, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0g), i) v zastavěném území", nullptr, {}},
    {"3.3.3", utHodnota, 3, -30, 0, "- ve městech podle odstavce\u00A01 písmeno\u00A0g), i) v nezastavěném území", nullptr, {}},
    {"3.3.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
}};
// The value limits this one reduction, while the 65 % or 75 % caps the sum of reductions and
// stands only in the wording. With -50 from 3.3.1 and a cap of 65 %, 15 points are left of the 30
// that row 3.4 allows in undeveloped territory.
constexpr std::array<TRadek, 4> kKonec3Z456of2008{{
    {"3.4", utMez, 4, -10, 0, "u pozemku podle odstavce 7 se zpevněným a prašným povrchem v zastavěném území možnost další srážky podle této "
     "položky, avšak jejich součet může být v tomto případě nejvýše 65\u00A0%", nullptr, {}},
    {"3.4", utMez, 4, -30, 0, "u pozemku podle odstavce 7 se zpevněným a prašným povrchem v nezastavěném území možnost další srážky podle této "
     "položky, avšak jejich součet může být v tomto případě nejvýše 65\u00A0%", nullptr, {}},
    {"3.5", utMez, 4, -25, 0, "u pozemku podle odstavce 7 s nezpevněným a prašným povrchem v zastavěném území možnost další srážky podle této "
     "položky, avšak jejich součet může být v tomto případě nejvýše 75\u00A0%", nullptr, {}},
    {"3.5", utMez, 4, -45, 0, "u pozemku podle odstavce 7 s nezpevněným a prašným povrchem v nezastavěném území možnost další srážky podle této "
     "položky, avšak jejich součet může být v tomto případě nejvýše 75\u00A0%", nullptr, {}},
}};
// The built-up and undeveloped rows have the same limit here, and only the cap in the text
// differs, by 20 points. That matches the -20 of rows 3.1.1 to 3.1.4: -20 and -45 together reach
// 65 %, -20 and -55 reach 75 %.
constexpr std::array<TRadek, 4> kKonec3Z460of2009{{
    {"3.4", utMez, 4, -45, 0, "pozemek podle odstavce 7 se zpevněným a prašným povrchem avšak nejvýše do součtu všech srážek podle tabulky č. 3 "
     "45\u00A0% v zastavěném území", nullptr, {}},
    {"3.4", utMez, 4, -45, 0, "pozemek podle odstavce 7 se zpevněným a prašným povrchem avšak nejvýše do součtu všech srážek podle tabulky č. 3 "
     "65\u00A0% v nezastavěném území", nullptr, {}},
    {"3.5", utMez, 4, -55, 0, "pozemek podle odstavce 7 s nezpevněným a prašným povrchem, avšak nejvýše do součtu všech srážek podle tabulky č. "
     "3 55\u00A0% v zastavěném území", nullptr, {}},
    {"3.5", utMez, 4, -55, 0, "pozemek podle odstavce 7 s nezpevněným a prašným povrchem, avšak nejvýše do součtu všech srážek podle tabulky č. "
     "3 75\u00A0% v nezastavěném území", nullptr, {}},
}};

// Table 3 of 387/2011; Text2: 450/2012 and later.
constexpr std::array<TRadek, 28> kTabulka3Z2011{{
    {"3.1", utTitulek, 3, 0, 0, "v katastrálním území (dále jen k.ú.) sídelní části obce", nullptr, {}},
    {"3.1.1", utHodnota, 3, -20, 0, "- v městě podle §\u00A028 odstavce 1 písmeno a) v nezastavěném území", nullptr, {}},
    {"3.1.2", utHodnota, 3, -20, 0, "- v městech podle §\u00A028 odstavce 1 písmeno c), e) v nezastavěném území", nullptr, {}},
    {"3.1.3", utHodnota, 3, -20, 0, "- v městech podle §\u00A028 odstavce 1 písmeno g), i) v nezastavěném území", nullptr, {}},
    {"3.1.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
    {"3.2", utTitulek, 3, 0, 0, "v k.ú. mimo sídelní část obce, ale stavebně a dopravně na ni navazující (tj.\u00A0s\u00A0centrální částí obce "
     "k.ú. stavebně srostlá - sousední, popř. i\u00A0další)", nullptr, {}},
    {"3.2.1", utHodnota, 3, -15, 0, "- v městě podle §\u00A028 odstavce 1 písmeno a) v zastavěném území", nullptr, {}},
    {"3.2.1", utHodnota, 3, -35, 0, "- v městě podle §\u00A028 odstavce 1 písmeno a) v nezastavěném území", nullptr, {}},
    {"3.2.2", utHodnota, 3, -10, 0, "- v městech podle §\u00A028 odstavce 1 písmeno c), e) v zastavěném území", nullptr, {}},
    {"3.2.2", utHodnota, 3, -30, 0, "- v městech podle §\u00A028 odstavce 1 písmeno c), e) v nezastavěném území", nullptr, {}},
    {"3.2.3", utHodnota, 3, -5, 0, "- v městech podle §\u00A028 odstavce 1 písmeno g), i) v zastavěném území", nullptr, {}},
    {"3.2.3", utHodnota, 3, -25, 0, "- v městech podle §\u00A028 odstavce 1 písmeno g), i) v nezastavěném území", nullptr, {}},
    {"3.2.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
    {"3.3", utTitulek, 3, 0, 0, "v k.ú. mimo sídelní část obce, avšak stavebně a\u00A0dopravně na ni nenavazující (s\u00A0prolukou vzdušnou čarou "
     "200 m a více)", nullptr, {}},
    {"3.3.1", utHodnota, 3, -30, 0, "- v městě podle §\u00A028 odstavce 1 písmeno a) v zastavěném území", nullptr, {}},
    {"3.3.1", utHodnota, 3, -50, 0, "- v městě podle §\u00A028 odstavce 1 písmeno a) v nezastavěném území", nullptr, {}},
    {"3.3.2", utHodnota, 3, -20, 0, "- v městech podle §\u00A028 odstavce 1 písmeno c), e) v zastavěném území", nullptr, {}},
    {"3.3.2", utHodnota, 3, -40, 0, "- v městech podle §\u00A028 odstavce 1 písmeno c), e) v nezastavěném území", nullptr, {}},
    {"3.3.3", utHodnota, 3, -10, 0, "- v městech podle §\u00A028 odstavce 1 písmeno g), i) v zastavěném území", nullptr, {}},
    {"3.3.3", utHodnota, 3, -30, 0, "- v městech podle §\u00A028 odstavce 1 písmeno g), i) v nezastavěném území", nullptr, {}},
    {"3.3.4", utHodnota, 3, -20, 0, "- v ostatních obcích v nezastavěném území", nullptr, {}},
    {"3.4", utMez, 4, -45, 0, "se zpevněným a prašným povrchem v zastavěném území", nullptr, {}},
    {"3.4", utMez, 4, -45, 0, "se zpevněným a prašným povrchem v nezastavěném území", nullptr, {}},
    {"3.5", utMez, 4, -55, 0, "s nezpevněným a prašným povrchem v zastavěném území", nullptr, {}},
    {"3.5", utMez, 4, -55, 0, "s nezpevněným a prašným povrchem v nezastavěném území", nullptr, {}},
    {"*)", utInformace, 5, 0, 0, "Sídelní částí obce se rozumí k. ú., v němž je magistrát nebo úřad města (u měst vyjmenovaných v příloze "
     "č.\u00A039 oblast č.\u00A01), s\u00A0výjimkou města Frýdek-Místek, v němž jsou jeho sídelní částí k.ú. Frýdek a "
     "k.ú. Místek.", "Sídelní částí obce se rozumí k. ú., v němž je magistrát nebo úřad města (u měst vyjmenovaných v příloze "
     "č.\u00A039 oblast č.\u00A01, u Města Most oblast č.\u00A02), s\u00A0výjimkou města Frýdek-Místek, v němž jsou "
     "jeho sídelní částí k.ú. Frýdek a k.ú. Místek.", {}},
    {"**)", utInformace, 5, 0, 0, "Součet všech srážek podle tabulky č. 3 lze uplatnit v zastavěném území maximálně ve výši 45\u00A0% a v "
     "nezastavěném území maximálně ve výši 65\u00A0%.", nullptr, {}},
    {"***)", utInformace, 5, 0, 0, "Součet všech srážek podle tabulky č. 3 lze uplatnit v zastavěném území maximálně ve výši 55\u00A0% a v "
     "nezastavěném území maximálně ve výši 75\u00A0%.", nullptr, {}},
}};
// clang-format on

void Pridej(TPridavacUprav &Pridavac, bool ExkluzivniVyber, const TRadek &Radek, bool PozdejsiZneni) {
  // A town item becomes one row per town, all with the same number, group and values: each town of
  // kMestaT1 gets its own row 1.2.2 with -40 to 200. The group is exclusive there, so the towns
  // are alternatives.
  if (!Radek.Mesta.empty()) {
    for (const char *mesto : Radek.Mesta)
      Pridavac.Pridej(Radek.Skupina, ExkluzivniVyber, Radek.Typ, QString::fromUtf8(Radek.Cislo),
                      QString::fromUtf8(mesto), Radek.Hodnota, Radek.Hodnota2);
    // Text is null for these items, so going on would add one more row without a name after the
    // towns.
    return;
  }
  // An item without a later text keeps the earlier one, so the flag can be set for a whole array
  // though few items changed: 2.8.1 goes from "přes 15 %" to "nad 15 %", while 2.8.2 keeps its
  // words.
  const char *text = PozdejsiZneni && Radek.Text2 != nullptr ? Radek.Text2 : Radek.Text;
  // The values are the same for both wordings, so a decree that changes a number needs another
  // item or array.
  Pridavac.Pridej(Radek.Skupina, ExkluzivniVyber, Radek.Typ, QString::fromUtf8(Radek.Cislo), QString::fromUtf8(text),
                  Radek.Hodnota, Radek.Hodnota2);
}

// Takes an array of any size, as std::array converts to a span; a single TRadek goes to the
// overload above. Rows are added in array order, which keeps a heading in front of its items.
void Pridej(TPridavacUprav &Pridavac, bool ExkluzivniVyber, std::span<const TRadek> Radky, bool PozdejsiZneni) {
  for (const TRadek &r : Radky)
    Pridej(Pridavac, ExkluzivniVyber, r, PozdejsiZneni);
}

// Items 3.1 to 3.3 of 3/2008: the item's information line, then Praha, the
// two town lists and the other municipalities under the labels .1 to .4.
void PridejBlok3(TPridavacUprav &Pridavac, const TBlok3 &Blok) {
  const QString cislo = QString::fromUtf8(Blok.Cislo);
  // All three blocks use the exclusive group 3, so one choice covers 3.1 to 3.3 together: a parcel
  // lies in just one of these locations. This line itself is information with value 0.
  Pridavac.Pridej(3, true, utInformace, cislo, QString::fromUtf8(Blok.Text), 0);
  const TRadek radky[] = {
      {"", utHodnota, 3, Blok.Hodnoty[0], 0, "- v hlavním městě Praze", nullptr, {}},
      {"", utHodnota, 3, Blok.Hodnoty[1], 0, nullptr, nullptr, kMestaT1},
      {"", utHodnota, 3, Blok.Hodnoty[2], 0, nullptr, nullptr, kMestaT2},
      {"", utHodnota, 3, Blok.Hodnoty[3], 0, "- v ostatních obcích", nullptr, {}},
  };
  for (int i = 0; i < 4; ++i) {
    const TRadek &r = radky[i];
    // Counts places, not towns: in block 3.1 the index 1 gives 3.1.2, and each town of kMestaT1
    // gets that same label.
    const QString podpolozka = cislo + QStringLiteral(".") + QString::number(i + 1);
    const auto pridej = [&](const char *Text) {
      Pridavac.Pridej(r.Skupina, true, r.Typ, podpolozka, QString::fromUtf8(Text), r.Hodnota);
    };
    // Just one of the two steps adds rows: with a town list the null Text is skipped here, and
    // without one the loop below has nothing to run over.
    if (r.Mesta.empty())
      pridej(r.Text);
    for (const char *mesto : r.Mesta)
      pridej(mesto);
  }
}

} // namespace

// Groups are exclusive, so there is one choice each for the importance of the municipality, the
// position, the commercial use and, where present, item 1.4. A decree earlier than 3/2008 is not
// turned away but gets the rows of 3/2008, so the caller has to keep to decrees that have this
// table.
void BuildBuildingLandAdjustments1(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree456of2008)) {
    Pridej(pridavac, true, kTabulka1Z2008, false);
  } else {
    // One flag for both arrays below, so that table 1 and its item 1.4 change wording together.
    const bool od2011 = IsDecreeAtLeast(CurrentSection(), kDecree387of2011);
    Pridej(pridavac, true, kTabulka1Z2009, od2011);
    // Item 1.4 is added to the seven rows and does not replace them: 460/2009 gives 7 rows,
    // 364/2010 gives 10 in the earlier wording, and 387/2011 the same 10 in the later one.
    if (IsDecreeAtLeast(CurrentSection(), kDecree364of2010))
      Pridej(pridavac, true, kPolozka14, od2011);
  }
  pridavac.Dokonci();
}

// Not exclusive, unlike tables 1 and 3: missing water, sewerage and electricity (-5, -7, -8) can
// hold for one parcel at once, and an exclusive group 2 would allow just one of them.
void BuildBuildingLandAdjustments2(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  // The values do not depend on the decree, so the test picks only the wording; negated, it counts
  // 387/2011 itself as later.
  Pridej(pridavac, false, kTabulka2, !IsDecreeEarlierThan(CurrentSection(), kDecree387of2011));
  pridavac.Dokonci();
}

// One location in group 3 goes with one surface in group 4. There are three layouts: blocks with
// town lists before 456/2008, an array with a changing head and tail before 387/2011, and from
// then on a single array whose notes on the caps form group 5.
void BuildBuildingLandAdjustments3(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  if (IsDecreeEarlierThan(CurrentSection(), kDecree456of2008)) {
    for (const TBlok3 &b : kBloky3Z2008)
      PridejBlok3(pridavac, b);
    Pridej(pridavac, true, kKonec3Z2008, false);
  } else if (IsDecreeEarlierThan(CurrentSection(), kDecree387of2011)) {
    const bool pred460 = IsDecreeEarlierThan(CurrentSection(), kDecree460of2009);
    const bool pred364 = IsDecreeEarlierThan(CurrentSection(), kDecree364of2010);
    // pred460 has to be tested first, since a decree earlier than 460/2009 is earlier than
    // 364/2010 as well: 456/2008 takes index 0, 460/2009 index 1 and 364/2010 index 2. The last
    // one also changes the type from information to heading. Rows 3.1.1 to 3.1.4 have no heading
    // in their own array, so this one must come before them.
    Pridej(pridavac, true, kPrvni3Z2009[pred460 ? 0 : (pred364 ? 1 : 2)], false);
    Pridej(pridavac, true, kTabulka3Z2009, false);
    // The two arrays must keep the same length: the conditional needs one type for both, and
    // std::array carries its size in its type. 364/2010 has no tail of its own and takes that of
    // 460/2009.
    Pridej(pridavac, true, pred460 ? kKonec3Z456of2008 : kKonec3Z460of2009, false);
  } else {
    // The flag changes one row only, the note *), which also names the town of Most from 450/2012
    // on; the other items have no later text.
    Pridej(pridavac, true, kTabulka3Z2011, !IsDecreeEarlierThan(CurrentSection(), kDecree450of2012));
  }
  pridavac.Dokonci();
}
