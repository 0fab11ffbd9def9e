/*
 * Turns the base prices of building land into annex rows for the regulation that governs the
 * current section. Labels, prices and wording sit in constexpr tables; Tabulka picks a table and a
 * variant letter, BuildBuildingLandBasePriceRows keeps the rows whose mask holds that letter's
 * bit, and TextRadku joins opening text, multiplier line and the explanation of Cp from DovetekCp.
 * The choice is made afresh from CurrentSection() on each call, so the right section has to be
 * current beforehand. Price formulas are only spelled out as text; nothing here evaluates them.
 */
#include "decree/annex/uZakladniCenyPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unAktualniOddil.h"

#include <cstdint>
#include <span>

namespace {

// The tables below. One decree's annex is one variant; neighbouring decrees
// that change a few rows share one table and mark the variants of each row.
enum TVarianta : std::uint8_t { vD, vE, vF, vG, vJ, vK, vL, vM, vN, vP };

// One bit per variant: vD is 0 and gives 1, vP is 9 and gives 512. The masks are 16 bits wide, so
// the enum has room for six more values; the cast would drop the bit of a seventeenth, and its
// rows would not match.
constexpr std::uint16_t Var(TVarianta V) { return std::uint16_t(1u << V); }
// Inclusive at both ends and dependent on the order of TVarianta: Var(vJ, vN) sets bits 4 to 8,
// which is 496. A variant inserted between two others joins the ranges that span it, so the rows
// using them need checking. With Od after Do the loop does not run and the mask is 0, which
// matches nothing.
constexpr std::uint16_t Var(TVarianta Od, TVarianta Do) {
  std::uint16_t m = 0;
  // Counts in int because an unscoped enum has no built-in increment. Var(vD, vF) steps through 0,
  // 1 and 2 and collects 1 + 2 + 4 = 7.
  for (int v = Od; v <= Do; ++v)
    m = std::uint16_t(m | (1u << v));
  return m;
}
// Sets the whole mask and not just the ten bits in use, so such a row passes the filter whatever
// variant Tabulka returns. Tables made up only of these rows can therefore be returned without
// naming a variant.
constexpr std::uint16_t kVsechny = 0xFFFF;

// How a formula row goes on after its opening text.
enum TDovetek : std::uint8_t {
  // The default of TRadek::Dovetek. Formula rows d), f), h), j) and k) of kCeny2002 keep it too,
  // as Cp is explained once, under b).
  dkZadny,
  dkCp2001, // the price formula itself (338/2001, 325/2002)
  dkCpKc,   // the price formula after "ZC = Cp x ..." (540/2002 to 640/2004)
  dkCpKcM2, // the same, price per m2 (617/2006, 76/2007, the principles)
  dkCp2008, // the same as worded from 3/2008
};

// A printed row of an annex: a heading, a row with a price, a formula row (Hodnota 0, with
// Nasobitel or Dovetek set) or the coefficient row. The tables fill the members by position, so a
// new member belongs at the end with a default; anywhere else it would shift the values behind it.
struct TRadek {
  // Bits of the variants that print this row. Rows that replace one another must have no bit in
  // common, or both appear for the variant they share.
  std::uint16_t Varianty;
  const char *Cislo;
  TUpravaTyp Typ;
  // Handed to Pridej unchanged. Up to kCeny2001 the number follows the letter, a) being 1 and b)
  // being 2; in kCeny2002 the rows share group 1, apart from the heading of the principles, which
  // has 0.
  int Skupina;
  // Kč per m2 in a row with a price, the factor 0.65 in a utKoef row, and 0 in headings and
  // formula rows. Zero thus means that the row itself sets no price, not that the land costs
  // nothing.
  double Hodnota;
  const char *Text;
  // Of a formula row: the multiplier of "ZC = Cp x", written by the number
  // formatting; or, where the principles write it as plain text, that text.
  double Nasobitel = 0;
  // Takes effect for variant vP only, and only with a non-zero Nasobitel; null falls back to the
  // line built from the number. The two can differ in more than digits: "ZC = Cp x 3.0" has no
  // closing comma, while the built line ends in one.
  const char *PevnyVzorec = nullptr;
  TDovetek Dovetek = dkZadny;
};

// 182/1988, annex paragraph on building land (land of individual recreation,
// the next paragraph, is never asked for).
constexpr TRadek kCeny1988[] = {
    {kVsechny, "1", utTitulek, 0, 0,
     "Cena za 1 m2 pozemkové parcely nebo její části určené pro stavbu nebo ke zřízení zahrady a nebo pozemku vedeného "
     "v evidenci nemovitostí jako zastavěná plocha a nádvoří, zahrada, nejde-li o pozemek oceňovaný podle odstavce 2 a "
     "5, činí:"},
    {kVsechny, "a)", utHodnota, 1, 20, "v hlavním městě Praze"},
    {kVsechny, "a)", utHodnota, 1, 20, "v Brně"},
    {kVsechny, "b)", utHodnota, 2, 15, "v ostatních městech, která jsou sídlem kraje"},
    {kVsechny, "b)", utHodnota, 2, 15, "ve Františkových Lázních"},
    {kVsechny, "b)", utHodnota, 2, 15, "Jáchymově"},
    {kVsechny, "b)", utHodnota, 2, 15, "Jeseníku"},
    {kVsechny, "b)", utHodnota, 2, 15, "Karlových Varech"},
    {kVsechny, "b)", utHodnota, 2, 15, "Luhačovicích"},
    {kVsechny, "b)", utHodnota, 2, 15, "Mariánských Lázních"},
    {kVsechny, "b)", utHodnota, 2, 15, "Poděbradech"},
    {kVsechny, "b)", utHodnota, 2, 15, "Teplicích"},
    {kVsechny, "c)", utHodnota, 3, 10,
     "v ostatních městech, která jsou sídlem okresu, a ve městech, v nichž působí národní výbory první katregorie"},
    {kVsechny, "d)", utHodnota, 4, 8, "v dalších městech, v nichž působí MěNV"},
    {kVsechny, "e)", utHodnota, 5, 6, "v ostatních obcích"},
};

// 316/1990, 589/1990 and 40/1991, annex paragraph on building land.
constexpr TRadek kCeny1990[] = {
    {kVsechny, "1", utTitulek, 0, 0,
     "Cena za 1 m2 pozemku nebo jeho části určeného pro stavbu nebo ke zřízení zahrady a nebo pozemku vedeného v "
     "evidenci nemovitostí jako zastavěná plocha a nádvoří, zahrada, nejde-li o pozemek oceňovaný podle odstavce 2, "
     "činí:"},
    {kVsechny, "a)", utHodnota, 1, 250, "v hlavním městě Praze"},
    {kVsechny, "b)", utHodnota, 2, 200, "v Brně"},
    {kVsechny, "c)", utHodnota, 3, 150, "v Českých Budějovicích"},
    {kVsechny, "c)", utHodnota, 3, 150, "Františkových Lázních"},
    {kVsechny, "c)", utHodnota, 3, 150, "Hradci Králové"},
    {kVsechny, "c)", utHodnota, 3, 150, "Jáchymově"},
    {kVsechny, "c)", utHodnota, 3, 150, "Jeseníku"},
    {kVsechny, "c)", utHodnota, 3, 150, "Karlových Varech"},
    {kVsechny, "c)", utHodnota, 3, 150, "Liberci"},
    {kVsechny, "c)", utHodnota, 3, 150, "Luhačovicích"},
    {kVsechny, "c)", utHodnota, 3, 150, "Mariánských Lázních"},
    {kVsechny, "c)", utHodnota, 3, 150, "Olomouci"},
    {kVsechny, "c)", utHodnota, 3, 150, "Ostravě"},
    {kVsechny, "c)", utHodnota, 3, 150, "Pardubicích"},
    {kVsechny, "c)", utHodnota, 3, 150, "Plzni"},
    {kVsechny, "c)", utHodnota, 3, 150, "Poděbradech"},
    {kVsechny, "c)", utHodnota, 3, 150, "Teplicích"},
    {kVsechny, "c)", utHodnota, 3, 150, "v Ústí nad Labem"},
    {kVsechny, "d)", utHodnota, 4, 100, "v ostatních městech, v nichž působí národní výbory první katregorie"},
    {kVsechny, "e)", utHodnota, 5, 70, "v dalších městech, v nichž působí MěNV"},
    {kVsechny, "f)", utHodnota, 6, 20, "v ostatních obcích"},
};

// 393/1991, 221/1992 and 611/1992, annex paragraph on building land.
constexpr TRadek kCeny1991[] = {
    {kVsechny, "1", utTitulek, 0, 0,
     "Cena za 1 m2 pozemku nebo jeho části určeného pro stavbu nebo ke zřízení zahrady a nebo pozemku zapsaného v "
     "evidenci nemovitostí jako zastavěná plocha a nádvoří, zahrada a pozemků zastavěných liniovými stavbami, "
     "nejde-li o pozemek oceňovaný podle odstavce 2, činí:"},
    {kVsechny, "a)", utHodnota, 1, 1700, "v hlavním městě Praze"},
    {kVsechny, "b)", utHodnota, 2, 800, "ve statutárních městech"},
    {kVsechny, "b)", utHodnota, 2, 800, "Františkových Lázních"},
    {kVsechny, "b)", utHodnota, 2, 800, "Mariánských Lázních"},
    {kVsechny, "c)", utHodnota, 3, 500, "v Českém Krumlově"},
    {kVsechny, "c)", utHodnota, 3, 500, "Jáchymově"},
    {kVsechny, "c)", utHodnota, 3, 500, "Jeseníku"},
    {kVsechny, "c)", utHodnota, 3, 500, "Karviné"},
    {kVsechny, "c)", utHodnota, 3, 500, "Luhačovicích"},
    {kVsechny, "c)", utHodnota, 3, 500, "Poděbradech"},
    {kVsechny, "c)", utHodnota, 3, 500, "Teplicích"},
    {kVsechny, "d)", utHodnota, 4, 150, "v obcích s počtem obyvatel nad 15 000"},
    {kVsechny, "e)", utHodnota, 5, 100, "v obcích s počtem obyvatel nad 5 000"},
    {kVsechny, "f)", utHodnota, 6, 70, "v obcích s počtem obyvatel nad 2 000"},
    {kVsechny, "g)", utHodnota, 7, 20, "v ostatních obcích"},
};

// 178/1994 (D), 295/1995 (E), 279/1997 (F) and 127/1999 (G), annex paragraph
// on building land. The two spaces in two rows of 178/1994 are the decree's.
constexpr TRadek kCeny1994az1999[] = {
    {Var(vD, vE), "1", utTitulek, 0, 0, "Základní cena za m2 stavebního pozemku činí:"},
    {Var(vF, vG), "1", utTitulek, 0, 0,
     "Není-li stanovena cena stavebního pozemku v cenové mapě, činí základní cena za m2 stavebního pozemku vedeného v "
     "katastru nemovitostí jako zastavěná plocha a nádvoří nebo pozemku k tomuto účelu již užívaného:"},
    {Var(vD, vF), "a)", utHodnota, 1, 1700, "v hlavním městě Praze"},
    {Var(vG), "a)", utInformace, 1, 0, "v hlavním městě Praze a v sousedních obcích okresu Praha-východ a Praha-západ"},
    {Var(vG), "a) 1.", utHodnota, 1, 1700, "v hlavním městě Praze"},
    {Var(vG), "a)\u00A02.", utHodnota, 1, 350,
     "v obcích okresu Praha-východ a Praha-západ, jejichž katastrální území sousedí s jednotlivými katastrálními "
     "územími hlavního města Prahy"},
    {Var(vD, vG), "b)", utHodnota, 2, 800, "ve statutárních  městech"},
    {Var(vD, vG), "b)", utHodnota, 2, 800, "Františkových  Lázních"},
    {Var(vD, vG), "b)", utHodnota, 2, 800, "Mariánských Lázních"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "v Českém Krumlově"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "Jáchymově"},
    {Var(vD), "c)", utHodnota, 3, 500, "Jeseníku"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "Karviné"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "Luhačovicích"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "Poděbradech"},
    {Var(vD, vG), "c)", utHodnota, 3, 500, "Teplicích"},
    {Var(vD, vF), "d)", utHodnota, 4, 250, "v obcích s počtem obyvatel podle posledního sčítání lidu nad 25 tisíc"},
    {Var(vG), "d)", utHodnota, 4, 250, "v obcích s počtem obyvatel nad 25 tisíc"},
    {Var(vD, vG), "e)", utHodnota, 5, 150, "v obcích nad 15 tisíc obyvatel do 25 tisíc obyvatel"},
    {Var(vE, vG), "e)", utHodnota, 5, 150, "v Jeseníku"},
    {Var(vD, vG), "f)", utHodnota, 6, 100, "v obcích nad 5 tisíc obyvatel do 15 tisíc obyvatel"},
    {Var(vD, vE), "g)", utHodnota, 7, 70, "v obcích nad 2 tisíce obyvatel do 5 tisíc obyvatel"},
    {Var(vD, vE), "h)", utHodnota, 8, 40, "v obcích nad 1 tisíc obyvatel do 2 tisíc obyvatel"},
    {Var(vD, vE), "i)", utHodnota, 9, 25, "v obcích do 1 tisíce obyvatel"},
    {Var(vF, vG), "g)", utHodnota, 7, 75, "v obcích nad 2 tisíce obyvatel do 5 tisíc obyvatel"},
    {Var(vF, vG), "h)", utHodnota, 8, 50, "v obcích nad 1 tisíc obyvatel do 2 tisíc obyvatel"},
    {Var(vF, vG), "i)", utHodnota, 9, 35, "v obcích do 1 tisíce obyvatel"},
};

// Shared by items b) 2., c) 2., d) 2. and e) 2. of kCeny2000, which differ only in label, group
// and price (300, 200, 100 and 50). An edit of the wording changes all four.
constexpr const char *kSousedniObec1 =
    "v obcích jejichž katastrální území sousední s katastrálním územím alespoň jednoho města uvedeného v bodu 1";

// 173/2000, annex paragraph on building land.
constexpr TRadek kCeny2000[] = {
    {kVsechny, "1", utTitulek, 0, 0,
     "Není-li stanovena cena stavebního pozemku v cenové mapě, činí základní cena za m2 stavebního pozemku vedeného v "
     "katastru nemovitostí jako zastavěná plocha a nádvoří nebo pozemku k tomuto účelu již užívaného:"},
    {kVsechny, "a)", utInformace, 1, 0,
     "v hlavním městě Praze a v sousedních obcích okresu Praha-východ a Praha-západ"},
    {kVsechny, "a) 1.", utHodnota, 1, 1700, "v hlavním městě Praze"},
    {kVsechny, "a)\u00A02.", utHodnota, 1, 350,
     "v obcích okresu Praha-východ a Praha-západ, jejichž katastrální území sousedí s jednotlivými katastrálními "
     "územími hlavního města Prahy"},
    {kVsechny, "b)", utInformace, 2, 0,
     "ve statutárních městech, Františkových Lázních a Mariánských Lázních a v obcích, jejichž katastrální území s "
     "nimi sousedí"},
    {kVsechny, "b) 1.", utHodnota, 2, 800, "ve statutárních městech"},
    {kVsechny, "b) 1.", utHodnota, 2, 800, "Františkových Lázních"},
    {kVsechny, "b) 1.", utHodnota, 2, 800, "Mariánských Lázních"},
    {kVsechny, "b)\u00A02.", utHodnota, 2, 300, kSousedniObec1},
    {kVsechny, "c)", utInformace, 3, 0,
     "v Českém Krumlově, Jáchymově, Karviné, Luhačovicích, Poděbradech a Teplicích a v obcích, jejichž katastrální "
     "území s nimi sousedí"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "v Českém Krumlově"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "Jáchymově"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "Karviné"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "Luhačovicích"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "Poděbradech"},
    {kVsechny, "c) 1.", utHodnota, 3, 500, "Teplicích"},
    {kVsechny, "c)\u00A02.", utHodnota, 3, 200, kSousedniObec1},
    {kVsechny, "d)", utInformace, 4, 0,
     "v obcích s počtem obyvatel nad 25 tisíc a v obcích, jejichž katastrální území s nimi sousedí"},
    {kVsechny, "d) 1.", utHodnota, 4, 250, "v obcích s počtem obyvatel nad 25 tisíc"},
    {kVsechny, "d)\u00A02.", utHodnota, 4, 100, kSousedniObec1},
    {kVsechny, "e)", utInformace, 5, 0,
     "v obcích nad 15 tisíc obyvatel do 25 tisíc obyvatel a v Jeseníku a v obcích, jejichž katastrální území s nimi "
     "sousedí"},
    {kVsechny, "e) 1.", utHodnota, 5, 150, "v obcích nad 15 tisíc obyvatel do 25 tisíc obyvatel"},
    {kVsechny, "e) 1.", utHodnota, 5, 150, "v Jeseníku"},
    {kVsechny, "e)\u00A02.", utHodnota, 5, 50, kSousedniObec1},
    {kVsechny, "f)", utHodnota, 6, 100, "v obcích nad 5 tisíc obyvatel do 15 tisíc obyvatel"},
    {kVsechny, "g)", utHodnota, 7, 75, "v obcích nad 2 tisíce obyvatel do 5 tisíc obyvatel"},
    {kVsechny, "h)", utHodnota, 8, 50, "v obcích nad 1 tisíc obyvatel do 2 tisíc obyvatel"},
    {kVsechny, "i)", utHodnota, 9, 35, "35 Kč v obcích do 1 tisíce obyvatel"},
};

// 338/2001 and 325/2002, annex paragraph on building land.
constexpr TRadek kCeny2001[] = {
    {kVsechny, "1", utTitulek, 0, 0,
     "Není-li stanovena cena stavebního pozemku v cenové mapě, činí základní cena za m2 stavebního pozemku vedeného v "
     "katastru nemovitostí jako zastavěná plocha a nádvoří nebo pozemku k tomuto účelu již užívaného:"},
    {kVsechny, "a)", utHodnota, 1, 2050, "v Praze"},
    {kVsechny, "b)", utHodnota, 2, 350,
     "v obcích okresů Praha-východ a Praha-západ, jejichž katastrální území sousedí s některým katastrálním územím "
     "hlavního města Prahy"},
    {kVsechny, "c)", utHodnota, 3, 1100, "v Brně"},
    {kVsechny, "c)", utHodnota, 3, 1100, "Ostravě"},
    {kVsechny, "d)", utHodnota, 4, 300,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím města uvedeného pod c)"},
    {kVsechny, "e)", utHodnota, 5, 800, "v Českých Budějovicích"},
    {kVsechny, "e)", utHodnota, 5, 800, "Plzni"},
    {kVsechny, "e)", utHodnota, 5, 800, "Karlových Varech"},
    {kVsechny, "e)", utHodnota, 5, 800, "Liberci"},
    {kVsechny, "e)", utHodnota, 5, 800, "Ústí nad Labem"},
    {kVsechny, "e)", utHodnota, 5, 800, "Hradci Králové"},
    {kVsechny, "e)", utHodnota, 5, 800, "Pardubicích"},
    {kVsechny, "e)", utHodnota, 5, 800, "Jihlavě"},
    {kVsechny, "e)", utHodnota, 5, 800, "Olomouci"},
    {kVsechny, "e)", utHodnota, 5, 800, "Opavě"},
    {kVsechny, "e)", utHodnota, 5, 800, "Zlíně"},
    {kVsechny, "e)", utHodnota, 5, 800, "Františkových Lázních"},
    {kVsechny, "e)", utHodnota, 5, 800, "Mariánských Lázních"},
    {kVsechny, "f)", utHodnota, 6, 250,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod e)"},
    {kVsechny, "g)", utHodnota, 7, 500, "v Českém Krumlově"},
    {kVsechny, "g)", utHodnota, 7, 500, "Kladně"},
    {kVsechny, "g)", utHodnota, 7, 500, "Havířově"},
    {kVsechny, "g)", utHodnota, 7, 500, "Mostě"},
    {kVsechny, "g)", utHodnota, 7, 500, "Jáchymově"},
    {kVsechny, "g)", utHodnota, 7, 500, "Karviné"},
    {kVsechny, "g)", utHodnota, 7, 500, "Luhačovicích"},
    {kVsechny, "g)", utHodnota, 7, 500, "Poděbradech"},
    {kVsechny, "g)", utHodnota, 7, 500, "Teplicích"},
    {kVsechny, "h)", utHodnota, 8, 150,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod g)"},
    {kVsechny, "i)", utHodnota, 9, 400, "v okresních městech, která nejsou uvedena pod e) a g)"},
    {kVsechny, "j)", utHodnota, 10, 150,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod i)"},
    {kVsechny, "k)", utHodnota, 11, 35, "v obcích s počtem obyvatel do 1 tisíce obyvatel"},
    {kVsechny, "l)", utText, 12, 0,
     "v ostatních obcích neuvedených pod písmeny a) až k) částku vypočtenou podle vzorce", 0, nullptr, dkCp2001},
};

// 540/2002 (J), 452/2003 and 640/2004 (K), 617/2006 and 76/2007 (L), 3/2008
// (M), 456/2008 to 53/2016 (N), annex paragraph on building land; and the
// building-land paragraph of the state-property principles (P), close to
// 617/2006 but with its multipliers in plain text.
constexpr std::uint16_t kJazP = Var(vJ, vN) | Var(vP);
// Leaves out P, for which a) and i) are worded differently: "v Praze" in these decrees, "v hlavním
// městě Praze" in the principles.
constexpr std::uint16_t kJL = Var(vJ, vL);
// Together with kMN this splits kJazP without overlap: 624 + 384 = 1008. A pair of rows marked
// kJLP and kMN therefore gives one row for each variant of the table, which is how the formula
// rows d) and j) are written.
constexpr std::uint16_t kJLP = Var(vJ, vL) | Var(vP);
// The two variants from 3/2008 on, where the rows on neighbouring municipalities speak of "některé
// katastrální území" and where Jirkov stands under h).
constexpr std::uint16_t kMN = Var(vM, vN);
// For the towns that join letter g) with 617/2006 at 500 Kč: Děčín, Frýdek-Místek, Chomutov and
// Přerov.
constexpr std::uint16_t kLazP = Var(vL, vN) | Var(vP);
// For Mladá Boleslav alone, which is in g) from 452/2003, one variant before the towns of kLazP.
// The | operator yields an int; turning it back into 16 bits inside the braces of a table compiles
// because the value is a constant that fits.
constexpr std::uint16_t kKazP = Var(vK, vN) | Var(vP);

// Serves two rows b): J and K with multiplier 4, L and P with multiplier 5. The rows for M and N
// are worded differently and carry their own text.
constexpr const char *kPrahaSousedi = "v obcích, jejichž katastrální území sousedí s některým z katastrálních "
                                      "území hlavního města Prahy částku vypočtenou podle vzorce";

// Rows stand in printing order and the filter keeps it, so the alternatives of a row sit side by
// side. Formula f) is here three times, for J to L with P, for M and for N, and a variant meets
// just one of them. Jirkov costs 250 throughout but changes its letter: j) for J, K, L and P, h)
// for M and N. When a row is split, the new masks must cover the old one without overlap.
constexpr TRadek kCeny2002[] = {
    {Var(vJ, vK), "1", utTitulek, 1, 0,
     "Základní cena za m2 stavebního pozemku vedeného v katastru nemovitostí jako zastavěná plocha a nádvoří nebo "
     "pozemku k tomuto účelu již užívaného činí:"},
    {Var(vL), "1", utTitulek, 1, 0,
     "Základní cena za m2 stavebního pozemku evidovaného v katastru nemovitostí jako zastavěná plocha a nádvoří nebo "
     "pozemku k tomuto účelu již užívaného činí:"},
    {kMN, "1", utTitulek, 1, 0,
     "Základní cena za m2 stavebního pozemku evidovaného v katastru nemovitostí v druhu pozemku zastavěná plocha a "
     "nádvoří nebo pozemku k tomuto účelu již užívaného činí:"},
    {Var(vP), "1", utTitulek, 0, 0, "Základní cena za m2 stavebního pozemku dle čl. 4 odst. 1 písm. a) činí:"},
    {kJL, "a)", utHodnota, 1, 2050, "v Praze"},
    {Var(vM) | Var(vP), "a)", utHodnota, 1, 2050, "v hlavním městě Praze"},
    {Var(vN), "a)", utHodnota, 1, 2250, "v hlavním městě Praze"},
    {Var(vJ, vK), "b)", utText, 1, 0, kPrahaSousedi, 4, nullptr, dkCpKc},
    {Var(vL) | Var(vP), "b)", utText, 1, 0, kPrahaSousedi, 5, "ZC = Cp x 5.00,", dkCpKcM2},
    {kMN, "b)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým z katastrálních území hlavního města Prahy, "
     "částku vypočtenou podle vzorce",
     5, nullptr, dkCp2008},
    {kJazP, "c)", utHodnota, 1, 1100, "v Brně"},
    {kJazP, "c)", utHodnota, 1, 1100, "Ostravě"},
    {kJLP, "d)", utText, 1, 0,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím města uvedeného pod písmenem\u00A0c), částku "
     "vypočtenou podle vzorce",
     3.5, "ZC = Cp x 3.5"},
    {kMN, "d)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0c), částku vypočtenou podle vzorce",
     3.5},
    {kJazP, "d)", utHodnota, 1, 400, "v Bohumíně"},
    {kJazP, "d)", utHodnota, 1, 300, "v Hlučíně"},
    {kJazP, "e)", utHodnota, 1, 800, "v Českých Budějovicích"},
    {kJazP, "e)", utHodnota, 1, 800, "Františkových Lázních"},
    {kJazP, "e)", utHodnota, 1, 800, "Hradci Králové"},
    {kJazP, "e)", utHodnota, 1, 800, "Jihlavě"},
    {kJazP, "e)", utHodnota, 1, 800, "Karlových Varech"},
    {kJazP, "e)", utHodnota, 1, 800, "Liberci"},
    {kJazP, "e)", utHodnota, 1, 800, "Mariánských Lázních"},
    {kJazP, "e)", utHodnota, 1, 800, "Olomouci"},
    {kJazP, "e)", utHodnota, 1, 800, "Opavě"},
    {kJazP, "e)", utHodnota, 1, 800, "Pardubicích"},
    {kJazP, "e)", utHodnota, 1, 800, "Plzni"},
    {kJazP, "e)", utHodnota, 1, 800, "Ústí nad Labem"},
    {kJazP, "e)", utHodnota, 1, 800, "Zlíně"},
    {kJLP, "f)", utText, 1, 0,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod "
     "písmenem\u00A0e), částku vypočtenou podle vzorce",
     3, "ZC = Cp x 3.0"},
    {Var(vM), "f)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0e), částku vypočtenou podle vzorce",
     3},
    {Var(vN), "f)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0e), kromě Jablonce nad Nisou a Chebu, částku vypočtenou podle vzorce",
     3},
    {kJazP, "f)", utHodnota, 1, 400, "v Otrokovicích"},
    {kJazP, "f)", utHodnota, 1, 200, "v Přelouči"},
    {kJazP, "g)", utHodnota, 1, 500, "v Českém Krumlově"},
    {kLazP, "g)", utHodnota, 1, 500, "Děčíně"},
    {kLazP, "g)", utHodnota, 1, 500, "Frýdku-Místku"},
    {kJazP, "g)", utHodnota, 1, 500, "Havířově"},
    {kLazP, "g)", utHodnota, 1, 500, "Chomutově"},
    {kJazP, "g)", utHodnota, 1, 500, "Jáchymově"},
    {kJazP, "g)", utHodnota, 1, 500, "Karviné"},
    {kJazP, "g)", utHodnota, 1, 500, "Kladně"},
    {kJazP, "g)", utHodnota, 1, 500, "Luhačovicích"},
    {kKazP, "g)", utHodnota, 1, 500, "Mladé Boleslavi"},
    {kJazP, "g)", utHodnota, 1, 500, "Mostě"},
    {kJazP, "g)", utHodnota, 1, 500, "Poděbradech"},
    {kLazP, "g)", utHodnota, 1, 500, "Přerově"},
    {kJazP, "g)", utHodnota, 1, 500, "Teplicích"},
    {kJLP, "h)", utText, 1, 0,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod "
     "písmenem\u00A0g), částku vypočtenou podle vzorce",
     2.5, "ZC = Cp x 2.5"},
    {Var(vM), "h)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0g), kromě měst již vyjmenovaných pod písmeny\u00A0a), c)\u00A0a\u00A0e), částku vypočtenou podle "
     "vzorce",
     2.5},
    {Var(vN), "h)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0g), kromě Nymburku, částku vypočtenou podle vzorce",
     2.5},
    {kJazP, "h)", utHodnota, 1, 200, "v Bílině"},
    {kJazP, "h)", utHodnota, 1, 200, "v Krupce"},
    {kMN, "h)", utHodnota, 1, 250, "v Jirkově"},
    {kJazP, "h)", utHodnota, 1, 300, "v Litvínově"},
    {kJazP, "h)", utHodnota, 1, 400, "v Orlové"},
    {kJL, "i)", utHodnota, 1, 400,
     "ve městech, která byla k 31. prosinci 2002 sídly okresních úřadů a nejsou uvedena pod písmeny e)\u00A0a\u00A0g)"},
    {Var(vM), "i)", utHodnota, 1, 400,
     "ve městech, v nichž byla k 31. prosinci 2002 sídla okresních úřadů a nejsou vyjmenována pod písmeny\u00A0a), c), "
     "e)\u00A0a\u00A0g)"},
    {Var(vP), "i)", utHodnota, 1, 400,
     "ve městech, která byla k 31. prosinci 2002 sídly okresních úřadů a nejsou uvedena pod písmeny\u00A0a), c), "
     "e)\u00A0a\u00A0g)"},
    // From 456/2008 the towns of the former district offices one by one.
    {Var(vN), "i)", utHodnota, 1, 400, "Benešov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Beroun"},
    {Var(vN), "i)", utHodnota, 1, 400, "Blansko"},
    {Var(vN), "i)", utHodnota, 1, 400, "Bruntál"},
    {Var(vN), "i)", utHodnota, 1, 400, "Břeclav"},
    {Var(vN), "i)", utHodnota, 1, 400, "Česká Lípa"},
    {Var(vN), "i)", utHodnota, 1, 400, "Domažlice"},
    {Var(vN), "i)", utHodnota, 1, 400, "Havlíčkův Brod"},
    {Var(vN), "i)", utHodnota, 1, 400, "Hodonín"},
    {Var(vN), "i)", utHodnota, 1, 400, "Cheb"},
    {Var(vN), "i)", utHodnota, 1, 400, "Chrudim"},
    {Var(vN), "i)", utHodnota, 1, 400, "Jablonec nad Nisou"},
    {Var(vN), "i)", utHodnota, 1, 400, "Jeseník"},
    {Var(vN), "i)", utHodnota, 1, 400, "Jičín"},
    {Var(vN), "i)", utHodnota, 1, 400, "Jindřichův Hradec"},
    {Var(vN), "i)", utHodnota, 1, 400, "Klatovy"},
    {Var(vN), "i)", utHodnota, 1, 400, "Kolín"},
    {Var(vN), "i)", utHodnota, 1, 400, "Kroměříž"},
    {Var(vN), "i)", utHodnota, 1, 400, "Kutná Hora"},
    {Var(vN), "i)", utHodnota, 1, 400, "Litoměřice"},
    {Var(vN), "i)", utHodnota, 1, 400, "Louny"},
    {Var(vN), "i)", utHodnota, 1, 400, "Mělník"},
    {Var(vN), "i)", utHodnota, 1, 400, "Náchod"},
    {Var(vN), "i)", utHodnota, 1, 400, "Nový Jičín"},
    {Var(vN), "i)", utHodnota, 1, 400, "Nymburk"},
    {Var(vN), "i)", utHodnota, 1, 400, "Pelhřimov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Písek"},
    {Var(vN), "i)", utHodnota, 1, 400, "Prachatice"},
    {Var(vN), "i)", utHodnota, 1, 400, "Prostějov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Příbram"},
    {Var(vN), "i)", utHodnota, 1, 400, "Rakovník"},
    {Var(vN), "i)", utHodnota, 1, 400, "Rokycany"},
    {Var(vN), "i)", utHodnota, 1, 400, "Rychnov nad Kněžnou"},
    {Var(vN), "i)", utHodnota, 1, 400, "Semily"},
    {Var(vN), "i)", utHodnota, 1, 400, "Sokolov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Strakonice"},
    {Var(vN), "i)", utHodnota, 1, 400, "Svitavy"},
    {Var(vN), "i)", utHodnota, 1, 400, "Šumperk"},
    {Var(vN), "i)", utHodnota, 1, 400, "Tábor"},
    {Var(vN), "i)", utHodnota, 1, 400, "Tachov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Trutnov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Třebíč"},
    {Var(vN), "i)", utHodnota, 1, 400, "Uherské Hradiště"},
    {Var(vN), "i)", utHodnota, 1, 400, "Ústí nad Orlicí"},
    {Var(vN), "i)", utHodnota, 1, 400, "Vsetín"},
    {Var(vN), "i)", utHodnota, 1, 400, "Vyškov"},
    {Var(vN), "i)", utHodnota, 1, 400, "Znojmo"},
    {Var(vN), "i)", utHodnota, 1, 400, "Žďár nad Sázavou"},
    {kJLP, "j)", utText, 1, 0,
     "v obcích, jejichž katastrální území sousedí s katastrálním územím alespoň jednoho města uvedeného pod "
     "písmenem\u00A0i), částku vypočtenou podle vzorce",
     2, "ZC = Cp x 2.0"},
    {kMN, "j)", utText, 1, 0,
     "v obcích, jejichž některé katastrální území sousedí s některým katastrálním územím města uvedeného pod "
     "písmenem\u00A0i), částku vypočtenou podle vzorce",
     2},
    {kJazP, "j)", utHodnota, 1, 250, "v České Třebové"},
    {kJLP, "j)", utHodnota, 1, 250, "v Jirkově"},
    {kJazP, "j)", utHodnota, 1, 200, "v Novém Boru"},
    {Var(vJ, vM) | Var(vP), "k)", utText, 1, 0,
     "v ostatních obcích neuvedených pod písmeny a) až j) částku vypočtenou podle vzorce", 1, "ZC = Cp x 1.0"},
    {Var(vN), "k)", utText, 1, 0,
     "v ostatních obcích neuvedených pod písmeny a) až j), kromě Litomyšle, částku vypočtenou podle vzorce", 1},
    {Var(vN), "k)", utHodnota, 1, 200, "v Litomyšli"},
    {kJLP, "l)", utKoef, 1, 0.65,
     "u obce, která má více katastrálních území a některé její katastrální území je odloučené tak, že nesousedí s "
     "jiným katastrálním územím téže obce, se u tohoto odloučeného katastrálního území základní cena uvedená pod "
     "písmeny\u00A0a)\u00A0až\u00A0k) upraví koeficientem "},
    {kMN, "l)", utKoef, 1, 0.65,
     "u obce, která má více katastrálních území a její některá katastrální území jsou odloučena tak, že nesousedí s "
     "ostatními katastrálními územími téže obce, se u územně odloučených katastrálních území upraví základní cena "
     "podle písmen\u00A0a)\u00A0až\u00A0k) koeficientem "},
};

// The functions below break lines with CR LF through this constant, while the table texts above
// hold no breaks, so it alone sets the line ending inside the rows built here.
const QString kRadek = QStringLiteral("\r\n");

// Gives the explanation of Cp that follows a price formula, or an empty string for dkZadny. A
// non-empty result starts with its own line breaks, so the caller appends it without a separator.
// To check the formula by hand: a = 2000 gives Cp = 35 + 1000 x 0.007414 = 42.414, rounded to
// 42.41.
QString DovetekCp(TDovetek Dovetek) {
  // Six decimals keep the factor whole; with five it would lose its last digit. The closing comma
  // is part of the shared piece because the wordings that use it go on with a further line.
  const QString cp = QStringLiteral("Cp = 35 + (a - 1000) x ") + CisloSNulamiVTextu(6, 0.007414) + QStringLiteral(",");
  switch (Dovetek) {
  case dkZadny:
    return {};
  // Cp is itself the price in this wording. Its row, l) of kCeny2001, has Nasobitel 0 and so no
  // "ZC = Cp x" line, and a single break puts the formula right under the opening text. The text
  // sets no lower bound for a: places of up to 1000 inhabitants have their own row k) at 35 Kč,
  // which is also what the formula gives for a = 1000.
  case dkCp2001:
    return kRadek + cp + kRadek + QStringLiteral("kde") + kRadek +
           QStringLiteral("Cp ... cena pozemku v Kč/m2 (zaokrouhlí se na dvě desetinná místa)") + kRadek +
           QStringLiteral("a ... počet obyvatel v obci");
  // The two cases differ only in the unit, Kč or Kč/m2. Two breaks leave an empty line after the
  // "ZC = Cp x" line. The text also bounds a from below: 400 inhabitants count as 1000 and give
  // 35, where the bare formula would give 35 - 600 x 0.007414 = 30.55.
  case dkCpKc:
  case dkCpKcM2:
    return kRadek + kRadek + QStringLiteral("kde") + kRadek +
           (Dovetek == dkCpKc ? QStringLiteral("Cp cena pozemku v Kč (zaokrouhlená na dvě desetinná místa) vypočtená "
                                               "podle vzorce")
                              : QStringLiteral("Cp cena pozemku v Kč/m2 (zaokrouhlená na dvě desetinná místa) "
                                               "vypočtená podle vzorce")) +
           kRadek + QStringLiteral("      ") + cp + kRadek + QStringLiteral("kde") + kRadek +
           QStringLiteral("a počet obyvatel v obci; pro a vždy platí a >= 1000, v případě, že počet obyvatel je nižší "
                          "než 1000, použije se a = 1000");
  // The same formula and the same bound on a as in the branch above, in the newer wording, for
  // example "v němž" instead of the second "kde". The two texts belong to different decrees, so an
  // edit of one must not be carried over to the other.
  case dkCp2008:
    return kRadek + kRadek + QStringLiteral("kde") + kRadek +
           QStringLiteral("Cp cena pozemku v Kč/m2, zaokrouhlená na dvě desetinná místa, vypočtená podle vzorce") +
           kRadek + QStringLiteral("      ") + cp + kRadek + QStringLiteral("v němž") + kRadek +
           QStringLiteral("a počet obyvatel v obci; pro a vždy platí a >= 1000; je-li počet obyvatel v obci nižší než "
                          "1000, použije se a = 1000");
  }
  // Reached only by a value outside the enum, since the switch covers its five members. A new
  // TDovetek without a case would end here and lose its explanation without any error.
  return {};
}

// Joins the parts of a row in a fixed order: opening text, multiplier line, explanation of Cp. A
// heading or a row with a plain price has neither of the last two and comes out as R.Text alone.
// The parameter PevnyVzorec is a flag and hides nothing: the text of the same name is reached
// through R.
QString TextRadku(const TRadek &R, bool PevnyVzorec) {
  QString text = QString::fromUtf8(R.Text);
  // The row's text ends in a space, so the number can follow directly. The printed coefficient is
  // R.Hodnota itself, which keeps the wording and the value of the row in step. Returning here
  // means that Nasobitel and Dovetek of such a row have no effect.
  if (R.Typ == utKoef)
    return text + CisloSNulamiVTextu(2, R.Hodnota) + QStringLiteral(".");
  // Zero is the default and stands for "no multiplier line". The exact comparison works because
  // the multipliers are literals, not results of a calculation. A multiplier of 1, as in k), still
  // prints its line.
  if (R.Nasobitel != 0) {
    text += kRadek + kRadek;
    // The flag asks for the wording of the principles, and the null test leaves a row without such
    // wording to the number. Row b) of 617/2006 shares its entry with the principles; there the
    // flag is false and the line is built from 5.
    if (PevnyVzorec && R.PevnyVzorec != nullptr)
      text += QString::fromUtf8(R.PevnyVzorec);
    else
      text += QStringLiteral("ZC = Cp x ") + CisloSNulamiVTextu(2, R.Nasobitel) + QStringLiteral(",");
  }
  // Comes last because it explains the Cp of the line just written. For dkZadny it adds nothing.
  return text + DovetekCp(R.Dovetek);
}

// Ties a table to the variant to be read from it. Radky refers to the rows without owning them,
// which holds because the tables have static storage and outlive any TVyber; a span also lets
// arrays of different lengths be returned as one type.
struct TVyber {
  std::span<const TRadek> Radky;
  TVarianta Varianta = vD;
};

// Finds the table by elimination: the decree tests run from oldest to newest, and an "earlier
// than" test relies on those before it having failed. For 295/1995 the first four bounds are not
// later than the decree itself, 279/1997 is the first that is, and the result is vE. A test moved
// or added out of order would pick wrong prices without any error.
TVyber Tabulka() {
  // Asked before the decrees, because the principles are a regime of their own although their rows
  // share kCeny2002. Placed lower, a decree comparison could answer first and return a decree's
  // variant.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return {kCeny2002, vP};
  // No variant is named, so Varianta stays vD. That is enough because the rows of this table are
  // marked kVsechny, which contains the bit of vD.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree316of1990))
    return {kCeny1988};
  // The bound is the first decree of the next table, so 316/1990, 589/1990 and 40/1991 land here
  // without being named.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
    return {kCeny1990};
  if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    return {kCeny1991};
  // From here four returns share a table and only the variant changes. Jeseník shows the effect:
  // it is under c) at 500 for D and under e) at 150 from E on.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree295of1995))
    return {kCeny1994az1999, vD};
  if (IsDecreeEarlierThan(CurrentSection(), kDecree279of1997))
    return {kCeny1994az1999, vE};
  // F raises the three smallest classes, g) from 70 to 75, h) from 40 to 50 and i) from 25 to 35,
  // and takes the heading that mentions the price map.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree127of1999))
    return {kCeny1994az1999, vF};
  // G splits a) into Praha at 1700 and its neighbouring municipalities at 350, below a utInformace
  // row that has no price.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    return {kCeny1994az1999, vG};
  // An exact match, not an upper bound. A decree lying between this one and 452/2003 that is not
  // named here or in the next test would go on and be given variant vJ.
  if (IsCurrentDecree(CurrentSection(), kDecree173of2000))
    return {kCeny2000};
  if (IsCurrentDecree(CurrentSection(), kDecree338of2001) || IsCurrentDecree(CurrentSection(), kDecree325of2002))
    return {kCeny2001};
  // The exact matches above have already taken 173/2000, 338/2001 and 325/2002 out, which leaves
  // 540/2002. Without them those decrees would end here too, and a neighbour of Praha under
  // 338/2001 would get a formula instead of its fixed 350.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree452of2003))
    return {kCeny2002, vJ};
  // Covers 452/2003 and 640/2004. K differs from J in a single row, Mladá Boleslav under g).
  if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    return {kCeny2002, vK};
  // L raises the multiplier for the neighbours of Praha from 4 to 5, gives Cp in Kč/m2 and adds
  // the four towns of kLazP.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    return {kCeny2002, vL};
  if (IsDecreeEarlierThan(CurrentSection(), kDecree456of2008))
    return {kCeny2002, vM};
  // Open at the top: 456/2008 and whatever follows it. A later decree with other prices needs its
  // own variant and a bound placed before this return. Praha rises here from 2050 to 2250.
  return {kCeny2002, vN};
}

} // namespace

// Reads the choice once, then passes the matching rows to its own TPridavacUprav in table order,
// so the order of the table is the order in which the rows are added.
void BuildBuildingLandBasePriceRows(TPoleUpravy &Pole) {
  TPridavacUprav pridavac(Pole);
  const TVyber vyber = Tabulka();
  for (const TRadek &r : vyber.Radky) {
    // The row is kept if its mask holds the bit of the chosen variant. For vG the bit is 8: a row
    // marked Var(vD, vF) has mask 7 and is skipped, one marked Var(vD, vG) has 15 and stays.
    if ((r.Varianty & Var(vyber.Varianta)) == 0)
      continue;
    // Hodnota goes out unchanged beside the text, so a formula row arrives with 0 and its price
    // stands only in words. The comparison with vP turns on the fixed formula texts for the
    // principles alone.
    pridavac.Pridej(r.Skupina, true, r.Typ, QString::fromUtf8(r.Cislo), TextRadku(r, vyber.Varianta == vP), r.Hodnota);
  }
  // Belongs after the last Pridej. An early return added to the loop would leave it out.
  pridavac.Dokonci();
}
