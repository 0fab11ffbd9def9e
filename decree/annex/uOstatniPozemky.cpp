/*
 * Builds rows that quote decree paragraphs on other land and on water-area land, for reading only.
 * Each wording is a constant table of TOdstavec. Two of the three builders pick the table by
 * comparing the decree of the current section with known ones; PridejOdstavce then walks it,
 * TextOdstavce joins text and number, and a TPridavacUprav bound to the caller's Rows takes the
 * result. Each builder ends with Dokonci, after its last row. One row differs between decrees that
 * otherwise share a table, so its number is passed in instead of being read from the table.
 */
#include "decree/annex/uOstatniPozemky.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <array>
#include <span>

namespace {

// A paragraph row. A coefficient stands between Pred and Za, written with
// Desetiny decimals and the document's separator; Desetiny < 0: none.
struct TOdstavec {
  // Marker shown with the text, such as "(1)", "a)" or "§ 9". It is empty in rows that continue
  // the one above, so such a row loses its meaning when the table is reordered.
  const char *Cislo;
  // utTitulek marks the paragraph heading and utText the wording below it. The table for 364/2010
  // to 450/2012 uses utInformace throughout and has no heading row.
  TUpravaTyp Typ;
  // Group number, not the subsection number. In kJinyPozemek2013 the rows "a)" and "b)" of
  // subsection 2 have group 3, so subsection "(3)" gets group 4. Numbers start at 1 and never fall
  // within a table; a heading shares group 1 with the first text row.
  int Skupina;
  // Text before the number, or the whole text when there is none. Nothing is inserted at the join,
  // so a text followed by a number needs its own trailing space. Numbers written inside the text,
  // such as 0,30, are fixed characters and do not follow the document's separator.
  const char *Pred;
  // Zero is a valid value and prints a whole number; only a negative one leaves the number out.
  // The count is part of the quoted wording: 0.2 with 1 decimal reads 0,2, with 2 decimals it
  // would read 0,20.
  int Desetiny;
  // Goes into the text only, and only when Desetiny is 0 or more; the other rows hold 0 as filler.
  // In row "1)" of kJinyPozemek2010 it is a subsection number, 6, and not a coefficient.
  double Koef;
  // Follows the number directly, so it brings its own leading space or punctuation. Rows without a
  // number keep it empty, because TextOdstavce appends it in either case.
  const char *Za;
};

// Wording that several decrees share.
constexpr const char *kJinyPozemekOdst1 =
    "Cena jiného pozemku se určí jako součin jeho výměry a\u00A0základní ceny upravené.";
// Shared by § 9 of 441/2013 and of 199/2014, below the coefficients graded by population. In the
// 345/2015 table the floor at that place is 20 and kNejmene20 stands there, so the two texts have
// to stay separate.
constexpr const char *kNejmene30 = "Takto upravená základní cena činí nejméně 30\u00A0Kč\u00A0za\u00A0m2.";
// Used twice in kJinyPozemek2015, at the end of subsections 3 and 4. The tables for 441/2013 and
// 199/2014 quote a floor of 20 inside a longer row with other wording, so a change here does not
// reach them.
constexpr const char *kNejmene20 = "Základní cena upravená činí nejméně 20\u00A0Kč\u00A0za\u00A0m2.";
// Stands after a coefficient, hence the leading space, and ends in "nebo" because the row with
// kNezastavene has to come next. A row with an empty Pred, 2 decimals and 0.06 reads "0,06 u
// pozemku v zastavěném území, nebo" when the separator is a comma.
constexpr const char *kZastavene = " u pozemku v zastavěném území, nebo";
// Second half of the alternative opened by kZastavene; its full stop ends the sentence. The
// coefficients stay in the tables because they differ: 0.05 goes with this text in
// kVodniPlocha2013 and 0.07 in kVodniPlocha2015.
constexpr const char *kNezastavene = " u pozemku v nezastavěném území.";
// Quoted whole by the three newer § 9 tables, as subsection 4 for 441/2013 and subsection 5
// afterwards. It holds the 0,25 and the floor of 1 Kč as plain text, so a decree that changes
// either needs a text of its own. The 2010 table has a separate wording, which points to other
// annexes.
constexpr const char *kNevyuzitelny =
    "Základní cena upravená pozemku hospodářsky nevyužitelného se určí podle průměrné základní "
    "ceny zemědělských pozemků v\u00A0daném katastrálním území, upravené přirážkou za polohu podle "
    "položky č.\u00A01 přílohy č.\u00A05 k této vyhlášce, a\u00A0vynásobí se koeficientem 0,25. Tuto cenu lze "
    "na základě věcného zdůvodnění snížit až o 50\u00A0%, avšak činí nejméně 1\u00A0Kč\u00A0za\u00A0m2.";
// Both water tables follow this with 0.07 and a full stop. The trailing space is needed because
// the number is joined on directly, so that the end reads "koeficientem 0,07.".
constexpr const char *kVodniOdst4Pred =
    "Základní cena upravená pozemku nebo jeho části umělé vodní nádrže a\u00A0koryta vodního toku, "
    "které nejsou stavbou, jakož i základní cena upravená přírodní vodní nádrže a přírodního "
    "vodního toku, se určí podle §\u00A03 a\u00A0vynásobí se koeficientem ";
// The sentence is cut where its coefficient stands, so this part and kVodniOdst6Za make sense only
// as a pair around a number. Both water tables use them with 0.25 and 2 decimals, which gives
// "součin koeficientu 0,25 a průměrné základní ceny" with a comma as separator.
constexpr const char *kVodniOdst6Pred =
    "Základní cena upravená pozemku zamokřené plochy močálu, mokřadu a bažiny se určí jako "
    "součin koeficientu ";
// Begins with a space because the number comes right before it. The 50 % and the floor of 1 Kč are
// quoted wording; nothing here calculates with them.
constexpr const char *kVodniOdst6Za =
    " a\u00A0průměrné základní ceny zemědělských pozemků v\u00A0daném katastrálním území, upravené podle "
    "položky č.\u00A01 přílohy č.\u00A05 k\u00A0této vyhlášce. Tuto cenu lze na základě věcného zdůvodnění "
    "snížit až o\u00A050\u00A0%, avšak činí nejméně 1\u00A0Kč za m2.";

// § 28 subsections 3 to 7 of 364/2010, 387/2011 and 450/2012 on other land. The
// subsection named at the end of row "1)" is that of 387/2011 and 450/2012.
constexpr std::array<TOdstavec, 5> kJinyPozemek2010{{
    {"1)", utInformace, 1,
     "Pozemky a jejich části, které podle §\u00A09\u00A0odst.\u00A01 písm.\u00A0a) zákona prokazatelně nejsou "
     "pozemky stavebními, ale jsou zahrnuty do platného územního plánu nebo platného "
     "regulačního plánu jako pozemky určené k zastavění nebo pozemky, na nichž je přípustná "
     "stavba, se ocení cenou podle §\u00A028\u00A0odst.\u00A02 nebo\u00A0",
     0, 6, " a vynásobí se koeficientem 0,30. Tato cena činí nejméně 20\u00A0Kč/m2."},
    {"2)", utInformace, 2,
     "Cenou v Kč/m2 pozemku, který tvoří funkční celek se stavbou a stavebním pozemkem oceněným "
     "podle §\u00A028\u00A0odst.\u00A02, je cena zjištěná podle §\u00A028\u00A0odst.\u00A02 vynásobená koeficientem "
     "0,40. "
     "Tato cena činí nejméně 20\u00A0Kč/m2.",
     -1, 0, ""},
    {"3)", utInformace, 3,
     "Cena pozemku prokazatelně hospodářsky nevyužitelného se zjistí jako součin jeho výměry "
     "v\u00A0m2, průměrné základní ceny zemědělských pozemků v daném katastrálním území, upravené "
     "podle položky č.\u00A01 přílohy č.\u00A023, koeficientu Kp z přílohy č.\u00A039 a koeficientu 0,25. Tuto "
     "cenu lze na základě věcného zdůvodnění snížit až o 50\u00A0%, avšak činí nejméně 1 Kč/m2.",
     -1, 0, ""},
    {"4)", utInformace, 4,
     "Cena pozemku neuvedeného v odstavcích 1, 2 a 3 a pozemku, který prokazatelně není "
     "stavebním, zemědělským, lesním ani pozemkem vodní plochy, se zjistí jako součin ceny "
     "uvedené v §\u00A028\u00A0odst.\u00A01 písm.\u00A0a) až\u00A0l), jeho výměry v m2, koeficientu Kp z přílohy "
     "č.\u00A039 a "
     "koeficientu 0,06, jde-li o pozemek v nezastavěném území.",
     -1, 0, ""},
    {"5)", utInformace, 5,
     "Na základě věcného zdůvodnění lze ceny podle odstavce 4 snížit až o 50\u00A0%, avšak cena "
     "zjištěná podle odstavců 4 a 5 činí nejméně 10\u00A0Kč/m2.",
     -1, 0, ""},
}};

// § 9 of 441/2013, land that is neither building, agricultural nor forest land
// nor a water area. "..." stands for the symbols the decree explains below a
// formula.
constexpr std::array<TOdstavec, 15> kJinyPozemek2013{{
    {"§\u00A09", utTitulek, 1, "Jiný pozemek", -1, 0, ""},
    {"(1)", utText, 1, kJinyPozemekOdst1, -1, 0, ""},
    {"(2)", utText, 2,
     "Základní cena upravená nezastavěného pozemku, na který bylo vydáno rozhodnutí o\u00A0změně "
     "využití území pro skládky, skladové, odstavné a\u00A0manipulační plochy, přírodní sportoviště, "
     "rekreační plochy, těžební a\u00A0jim obdobné činnosti, nebo pozemku takto již užívaného, se "
     "určí podle vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x k,",
     -1, 0, ""},
    {"", utText, 2, "...\r\n\u00A0", -1, 0, ""},
    {"k", utText, 2, "koeficient pro úpravu základní ceny pozemku určeného rozhodnutím o\u00A0změně využití území pro",
     -1, 0, ""},
    {"a)", utText, 3,
     "skládky, skladové, odstavné a\u00A0manipulační plochy, přírodní sportoviště a\u00A0rekreační plochy "
     "činí 0,70,",
     -1, 0, ""},
    {"b)", utText, 3,
     "těžební a\u00A0jim obdobné činnosti nebo s nimi souvisejícími pracemi na zemském povrchu, "
     "zejména pro zřizování lomů, pískoven, odvalů a\u00A0výsypek, činí\r\n\u00A0",
     -1, 0, ""},
    {"", utText, 3, "v městech s\u00A0počtem nad 250\u00A0000 obyvatel 0,40,", -1, 0, ""},
    {"", utText, 3, "v městech s\u00A0počtem od 5 do 250\u00A0000 obyvatel 0,50,", -1, 0, ""},
    {"", utText, 3, "v ostatních městech a obcích 0,60.\r\n\u00A0", -1, 0, ""},
    {"", utText, 3, kNejmene30, -1, 0, ""},
    {"(3)", utText, 4,
     "Základní cena upravená pozemku nebo jeho části, který není podle §\u00A09\u00A0odst.\u00A02 zákona "
     "o\u00A0oceňování majetku stavební, ale je zahrnut do platného územního plánu nebo platného "
     "regulačního plánu jako pozemek určený k\u00A0zastavění, nebo část pozemku, kterou nelze "
     "zastavět z\u00A0důvodu stanovení nejvyšší přípustné zastavěnosti jiným předpisem, je cena "
     "určená podle §\u00A04 vynásobená koeficientem 0,30. Takto upravená základní cena činí nejméně "
     "20\u00A0Kč\u00A0za\u00A0m2.",
     -1, 0, ""},
    {"(4)", utText, 5, kNevyuzitelny, -1, 0, ""},
    {"(5)", utText, 6,
     "Základní cena upravená pozemku neuvedeného v odstavcích 2, 3 a 4, který není stavebním, "
     "zemědělským, lesním ani pozemkem vodní plochy, a\u00A0lze jej hospodářsky využít, se určí "
     "podle §\u00A03 a\u00A0vynásobí se koeficientem 0,04.",
     -1, 0, ""},
    {"(6)", utText, 7,
     "Základní cenu upravenou podle odstavce 5 lze snížit až o 50\u00A0% na základě věcného "
     "zdůvodnění, avšak základní cena upravená činí nejméně 10\u00A0Kč\u00A0za\u00A0m2.",
     -1, 0, ""},
}};

// § 9 of 199/2014.
constexpr std::array<TOdstavec, 16> kJinyPozemek2014{{
    {"§\u00A09", utTitulek, 1, "Jiný pozemek", -1, 0, ""},
    {"(1)", utText, 1, kJinyPozemekOdst1, -1, 0, ""},
    {"(2)", utText, 2,
     "Základní cena upravená nezastavěného pozemku, na který bylo vydáno rozhodnutí o\u00A0změně "
     "využití území pro skládky, skladové, odstavné a\u00A0manipulační plochy, přírodní sportoviště, "
     "rekreační plochy, nebo pozemku takto již užívaného, se určí podle "
     "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = "
     "ZC x Ip x 0,70,",
     -1, 0, ""},
    {"", utText, 2, "...\r\n\u00A0", -1, 0, ""},
    {"(3)", utText, 3,
     "Základní cena upravená nezastavěného pozemku, na který bylo vydáno rozhodnutí o\u00A0změně "
     "využití území pro terénní úpravy pro těžební a\u00A0jim obdobné činnosti nebo s\u00A0nimi "
     "souvisejícími pracemi na zemském povrchu, se určí podle vzorce \r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = "
     "ZC x Ip x "
     "k,",
     -1, 0, ""},
    {"", utText, 3, "...\r\n\u00A0", -1, 0, ""},
    {"", utText, 3,
     "V\u00A0případě, že vymezený prostor pro povrchovou těžbu zasahuje na území více obcí, použije "
     "se pro výpočet nejnižší ze základních cen obcí ve vymezeném prostoru; pokud je takto "
     "určená základní cena nižší než polovina nejvyšší základní ceny obce ve vymezeném "
     "prostoru, použije se pro výpočet polovina nejvyšší základní ceny obce ve vymezeném "
     "prostoru.\r\n\u00A0",
     -1, 0, ""},
    {"k", utText, 3,
     "koeficient pro úpravu základní ceny pozemku určeného rozhodnutím o\u00A0změně využití území "
     "pro terénní úpravy v\u00A0souvislosti s\u00A0těžební a\u00A0jí obdobnou činností nebo s\u00A0ní souvisejícími "
     "pracemi na zemském povrchu, zejména pro zřizování lomů, pískoven, odvalů a\u00A0výsypek, "
     "činí\r\n\u00A0",
     -1, 0, ""},
    {"", utText, 3, "v obcích s\u00A0počtem nad 250\u00A0000 obyvatel 0,40,", -1, 0, ""},
    {"", utText, 3, "v obcích s\u00A0počtem od 5\u00A0000 do 250\u00A0000 obyvatel 0,50,", -1, 0, ""},
    {"", utText, 3, "v ostatních obcích 0,60.\r\n\u00A0", -1, 0, ""},
    {"", utText, 3, kNejmene30, -1, 0, ""},
    {"(4)", utText, 4,
     "Základní cena upravená pozemku nebo jeho části, který není podle §\u00A09\u00A0odst.\u00A02 zákona "
     "o\u00A0oceňování majetku stavební, ale je zahrnut do platného územního plánu nebo platného "
     "regulačního plánu jako pozemek určený k\u00A0zastavění, nebo část pozemku, kterou nelze "
     "zastavět z\u00A0důvodu stanovení nejvyšší přípustné zastavěnosti jiným předpisem, je cena "
     "určená podle §\u00A04 odst.\u00A01 vynásobená koeficientem 0,30. Takto upravená základní cena činí "
     "nejméně 20\u00A0Kč\u00A0za\u00A0m2.",
     -1, 0, ""},
    {"(5)", utText, 5, kNevyuzitelny, -1, 0, ""},
    {"(6)", utText, 6,
     "Základní cena upravená pozemku neuvedeného v odstavcích 2, 3, 4 a\u00A05 který není stavebním, "
     "zemědělským, lesním ani pozemkem vodní plochy, a\u00A0lze jej hospodářsky využít, se určí "
     "podle §\u00A03 a\u00A0vynásobí se koeficientem 0,04.",
     -1, 0, ""},
    {"(7)", utText, 7,
     "Základní cenu upravenou podle odstavce\u00A06 lze snížit až o 50\u00A0% na základě věcného "
     "zdůvodnění, avšak základní cena upravená činí nejméně 10\u00A0Kč\u00A0za\u00A0m2.",
     -1, 0, ""},
}};

// § 9 of 345/2015 and 53/2016.
constexpr std::array<TOdstavec, 19> kJinyPozemek2015{{
    {"§\u00A09", utTitulek, 1, "Jiný pozemek", -1, 0, ""},
    {"(1)", utText, 1, kJinyPozemekOdst1, -1, 0, ""},
    {"(2)", utText, 2,
     "Základní cena upravená nezastavěného pozemku, na který bylo vydáno rozhodnutí o\u00A0změně "
     "využití území pro skládky, skladové, odstavné a\u00A0manipulační plochy, přírodní sportoviště, "
     "rekreační plochy, nebo pozemku takto již užívaného, se určí podle "
     "vzorce\r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = "
     "ZC x It x Ip x 0,50,",
     -1, 0, ""},
    {"", utText, 2, "...\r\n\u00A0", -1, 0, ""},
    {"(3)", utText, 3,
     "Základní cena upravená nezastavěného pozemku, na který bylo vydáno rozhodnutí o\u00A0změně "
     "využití území pro terénní úpravy, pro těžební a\u00A0jim obdobné činnosti nebo s\u00A0nimi "
     "souvisejícími pracemi na zemském povrchu, nebo pozemku již takto užívaného, se určí podle "
     "vzorce \r\n\r\n\u00A0\u00A0\u00A0\u00A0\u00A0\u00A0ZCU = ZC x It x Ip x k,",
     -1, 0, ""},
    {"", utText, 3, "...\r\n\u00A0", -1, 0, ""},
    {"k", utText, 3,
     "koeficient pro úpravu základní ceny pozemku určeného rozhodnutím o\u00A0změně využití území "
     "pro terénní úpravy v\u00A0souvislosti s\u00A0těžební a\u00A0jí obdobnou činností nebo s\u00A0ní souvisejícími "
     "pracemi na zemském povrchu, zejména pro zřizování lomů, pískoven, odvalů a\u00A0výsypek, nebo "
     "pozemku již takto užívaného, činí\r\n\u00A0",
     -1, 0, ""},
    {"", utText, 3, "0,40......v obcích s\u00A0počtem nad 250\u00A0000 obyvatel,", -1, 0, ""},
    {"", utText, 3, "0,50......v obcích s\u00A0počtem od 5\u00A0000 do 250\u00A0000 obyvatel,", -1, 0, ""},
    {"", utText, 3, "0,60......v ostatních obcích.\r\n\u00A0", -1, 0, ""},
    {"", utText, 3, kNejmene20, -1, 0, ""},
    {"(4)", utText, 4,
     "Základní cena upravená pozemku nebo jeho části, který není podle §\u00A09\u00A0odst.\u00A02 zákona "
     "o\u00A0oceňování majetku stavební,",
     -1, 0, ""},
    {"a)", utText, 4,
     "ale je zahrnut do platného územního plánu nebo platného regulačního plánu jako pozemek "
     "určený k\u00A0zastavění, nebo část pozemku, kterou nelze zastavět z\u00A0důvodu stanovení nejvyšší "
     "přípustné zastavěnosti jiným předpisem, je cena určená podle §\u00A04 odst.\u00A01 vynásobená "
     "koeficientem 0,30,",
     -1, 0, ""},
    {"b)", utText, 4,
     "ale na který bylo vydáno územní rozhodnutí nebo stavební povolení na umístění movité "
     "stavby určené pro podnikání nebo je takovou stavbou zastavěn, je cena určená podle §\u00A04 "
     "odst.\u00A01,",
     -1, 0, ""},
    {"c)", utText, 4,
     "ale na který bylo vydáno územní rozhodnutí nebo stavební povolení na umístění movité "
     "stavby neurčené k podnikání a napojené alespoň na jednu inženýrskou síť, nebo je takovou "
     "stavbou zastavěn, je cena určená podle §\u00A04 odst.\u00A01 vynásobená koeficientem 0,70.",
     -1, 0, ""},
    {"", utText, 4, kNejmene20, -1, 0, ""},
    {"(5)", utText, 5, kNevyuzitelny, -1, 0, ""},
    {"(6)", utText, 6,
     "Základní cena upravená pozemku neuvedeného v odstavcích 2, 3, 4 a\u00A05 který není stavebním, "
     "zemědělským, lesním ani pozemkem vodní plochy, a\u00A0lze jej hospodářsky využít, se určí "
     "podle §\u00A03 a\u00A0vynásobí se koeficientem 0,04. Tuto cenu lze na\u00A0základě věcného zdůvodnění "
     "snížit až o\u00A050\u00A0%, avšak činí nejméně 10\u00A0Kč\u00A0za\u00A0m2.",
     -1, 0, ""},
    {"", utText, 7, "", -1, 0, ""},
}};

// § 8 of 441/2013 and 199/2014, land of water areas.
constexpr std::array<TOdstavec, 9> kVodniPlocha2013{{
    {"§\u00A08", utTitulek, 1, "Pozemek vodní plochy", -1, 0, ""},
    {"(1)", utText, 1, "Cena pozemku vodní plochy se určí jako součin jeho výměry a\u00A0základní ceny upravené.", -1,
     0, ""},
    {"(2)", utText, 2,
     "Základní cena upravená nezastavěného pozemku vodní plochy funkčně souvisejícího se "
     "stavbou vodního díla, kromě rybníku a malé vodní nádrže, se určí podle §\u00A04 odst.\u00A06 "
     "a\u00A0vynásobí se koeficientem ",
     1, 0.2, "."},
    {"(3)", utText, 3,
     "Základní cena upravená pozemku rybníku nebo malé vodní nádrže, včetně jejich částí pod "
     "hrází a\u00A0jejich dalších stavebních součástí, jakož i\u00A0pozemku, který je určen regulačním "
     "plánem, rozhodnutím o\u00A0umístění stavby, územním souhlasem, ohlášením stavebnímu úřadu nebo "
     "veřejnoprávní smlouvou ke stavbě rybníku a\u00A0malé vodní nádrže, se určí podle §\u00A03 "
     "a\u00A0vynásobí se koeficientem",
     -1, 0, ""},
    {"a)", utText, 4, "", 2, 0.06, kZastavene},
    {"b)", utText, 4, "", 2, 0.05, kNezastavene},
    {"(4)", utText, 5, kVodniOdst4Pred, 2, 0.07, "."},
    {"(5)", utText, 6, "Základní cena upravená pozemků vodních ploch podle odstavců 2 až 4 je nejméně 10 Kč za m2.", -1,
     0, ""},
    {"(6)", utText, 7, kVodniOdst6Pred, 2, 0.25, kVodniOdst6Za},
}};

// § 8 of 345/2015 and 53/2016.
constexpr std::array<TOdstavec, 9> kVodniPlocha2015{{
    {"§\u00A08", utTitulek, 1, "Pozemek vodní plochy", -1, 0, ""},
    {"(1)", utText, 1, "Cena pozemku vodní plochy se určí jako součin jeho výměry a\u00A0základní ceny upravené.", -1,
     0, ""},
    {"(2)", utText, 2,
     "Základní cena upravená nezastavěného pozemku vodní plochy funkčně souvisejícího se "
     "stavbou vodního díla, kromě rybníku a malé vodní nádrže, se určí podle §\u00A04 odst.\u00A06 jako "
     "základní cena upravená pozemku zastavěného vodním dílem a\u00A0vynásobí se koeficientem ",
     1, 0.2, "."},
    {"(3)", utText, 3,
     "Základní cena upravená pozemku rybníku nebo malé vodní nádrže, včetně jejich částí pod "
     "hrází a\u00A0jejich dalších stavebních součástí, vedeného v\u00A0katastru nemovitostí jako vodní "
     "plocha, jakož i\u00A0pozemku, který je určen regulačním plánem, rozhodnutím o\u00A0umístění stavby, "
     "územním souhlasem, ohlášením stavebnímu úřadu nebo veřejnoprávní smlouvou ke stavbě "
     "rybníku a\u00A0malé vodní nádrže, se určí podle §\u00A03 a\u00A0vynásobí se koeficientem",
     -1, 0, ""},
    {"", utText, 4, "", 2, 0.08, kZastavene},
    {"", utText, 4, "", 2, 0.07, kNezastavene},
    {"(4)", utText, 5, kVodniOdst4Pred, 2, 0.07, "."},
    {"(5)", utText, 6, "Základní cena upravená pozemků vodních ploch podle odstavců 2 až 4 je nejméně 10 Kč za m2.", -1,
     0, ""},
    {"(6)", utText, 7, kVodniOdst6Pred, 2, 0.25, kVodniOdst6Za},
}};

// § 11 of the decree on the guideline values of the acquisition tax, other
// land.
constexpr std::array<TOdstavec, 4> kSmernaHodnotaJinyPozemek{{
    {"§\u00A011", utTitulek, 1, "Jiný pozemek", -1, 0, ""},
    {"", utText, 1,
     "Směrná hodnota jiného pozemku se určí jako směrná hodnota urbanizovaného pozemku "
     "neoceněného v\u00A0cenové mapě stavebních pozemků obce s tím, že",
     -1, 0, ""},
    {"a)", utText, 2,
     "je-li pozemek zahrnut do platného územního plánu nebo platného regulačního plánu jako "
     "pozemek určený k zastavění nebo na němž je přípustná stavba, vynásobí se základní cena "
     "urbanizovaného pozemku koeficientem ",
     2, 0.75, "; upravená základní cena jiného pozemku činí nejméně 20 Kč za m²,"},
    {"b)", utText, 3, "v ostatních případech se základní cena urbanizovaného pozemku vynásobí koeficientem ", 2, 0.25,
     "; upravená základní cena jiného pozemku činí nejméně 2 Kč za m²."},
}};

// The subsection of § 28 that row "1)" of 364/2010 names instead.
constexpr int kOdstavec364of2010 = 7;

// Koef is a separate parameter and r.Koef is not read here, so that a caller can put another
// number into the same constant row. For row "1)" of kJinyPozemek2010 the table's own value gives
// "nebo 6 a vynásobí", while 7 gives "nebo 7 a vynásobí".
QString TextOdstavce(const TOdstavec &r, double Koef) {
  // The literals hold Czech letters and no-break spaces, so they are decoded explicitly as UTF-8;
  // a Latin-1 conversion would garble them.
  QString text = QString::fromUtf8(r.Pred);
  // Zero has to pass this test: row "1)" of the 2010 table has 0 decimals and would otherwise lose
  // its subsection number.
  if (r.Desetiny >= 0)
    text += CisloVTextu(r.Desetiny, Koef);
  return text + QString::fromUtf8(r.Za);
}

// Takes a span so that tables of different lengths, from 4 to 19 rows, go through one loop. It
// only adds rows and leaves Dokonci to the builder, which may add rows of its own around the call,
// as is done for 364/2010.
void PridejOdstavce(TPridavacUprav &Pridavac, std::span<const TOdstavec> Radky) {
  // Rows are handed on in table order, which keeps continuation rows below their subsection. The
  // final argument is 0 even for a row with a coefficient, because that number is there to be read
  // and must not act as the row's value.
  for (const TOdstavec &r : Radky)
    Pridavac.Pridej(r.Skupina, true, r.Typ, QString::fromUtf8(r.Cislo), TextOdstavce(r, r.Koef), 0);
}

} // namespace

// The tests run from the newest decree to the oldest and the first match wins. The order matters:
// a decree of 2016 is also at least 441/2013 and would get the older wording if that test came
// first. A section under 199/2014 fails the first test, passes the second and gets
// kJinyPozemek2014. Below 364/2010 no branch applies and no row is added.
void BuildOtherLandParagraphRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // There is no upper bound, so 53/2016, which shares this wording, needs no test of its own.
  if (IsDecreeAtLeast(CurrentSection(), kDecree345of2015))
    PridejOdstavce(pridavac, kJinyPozemek2015);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree199of2014))
    PridejOdstavce(pridavac, kJinyPozemek2014);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree441of2013))
    PridejOdstavce(pridavac, kJinyPozemek2013);
  else if (IsDecreeAtLeast(CurrentSection(), kDecree364of2010)) {
    // The table is constant, so the one row that depends on the decree is added by hand here, once
    // its number has been chosen.
    const TOdstavec &prvni = kJinyPozemek2010[0];
    // For 364/2010 the condition is true and the text names subsection 7; for 387/2011 and
    // 450/2012 the table's 6 is kept. The int and the double meet as a double, which TextOdstavce
    // then writes with 0 decimals.
    const double odstavec = IsDecreeEarlierThan(CurrentSection(), kDecree387of2011) ? kOdstavec364of2010 : prvni.Koef;
    // Apart from the number these are the arguments PridejOdstavce passes, so a change to one call
    // has to be made in the other as well.
    pridavac.Pridej(prvni.Skupina, true, prvni.Typ, QString::fromUtf8(prvni.Cislo), TextOdstavce(prvni, odstavec), 0);
    // Skips row 0, which was added just above; passing the whole array would show row "1)" twice.
    // The array is wrapped in a span first because std::array has no subspan.
    PridejOdstavce(pridavac, std::span(kJinyPozemek2010).subspan(1));
  }
  // Runs on each path, also when no table matched, so an empty result is finished in the same way
  // as a filled one.
  pridavac.Dokonci();
}

// Unlike BuildOtherLandParagraphRows this has no lower bound: whatever is earlier than 345/2015
// gets the wording of 441/2013. Both tables have nine rows, so rows are added for any decree.
void BuildWaterAreaLandParagraphRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  // The tables differ in subsections 2 and 3. For ponds the coefficients 0.06 and 0.05 become 0.08
  // and 0.07, and the later rows carry no "a)" and "b)" markers.
  if (IsDecreeAtLeast(CurrentSection(), kDecree345of2015))
    PridejOdstavce(pridavac, kVodniPlocha2015);
  else
    PridejOdstavce(pridavac, kVodniPlocha2013);
  pridavac.Dokonci();
}

// Looks at no decree: this wording has a single table, so the result is the same whatever the
// current section is. Its rows "a)" and "b)" print 0.75 and 0.25 as numbers, while the floors of
// 20 and 2 Kč are fixed text in Za.
void BuildGuidelineOtherLandParagraphRows(TPoleUpravy &Rows) {
  TPridavacUprav pridavac(Rows);
  PridejOdstavce(pridavac, kSmernaHodnotaJinyPozemek);
  pridavac.Dokonci();
}
