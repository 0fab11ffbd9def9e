// The adjustments of ornamental plants, the greenery coefficient Kz and the
// row of naturally grown plants under the decrees that change them and under
// the state-property regimes.

#include "decree/annex/uUpravyOkrasnychRostlin.h"
#include "decree/uIdPredpisu.h"
#include "tests/decree/annex/RadkyPredpisu.h"
#include "tests/decree/annex/RadkyUprav.h"

#include <gtest/gtest.h>

namespace {

QString U(const char *Utf8) { return QString::fromUtf8(Utf8); }

// A negative limit is the largest reduction in percent: the -60 row of 110/1992 goes with a text
// that says "až o 60 %". Every row here is an exclusive group of its own, with group numbers
// following the item numbers.
const std::vector<TTvarRadku> kPred2000 = {
    {"1.", utMez, -40, 1, true}, {"2.", utMez, -80, 2, true}, {"3.", utMez, -90, 3, true}};
const std::vector<TTvarRadku> kPred2006 = {{"1.", utMez, -50, 1, true},
                                           {"2.", utMez, -90, 2, true},
                                           {"3.", utMez, -50, 3, true},
                                           {"4.", utMez, -90, 4, true},
                                           {"5.", utMez, -90, 5, true}};
// The leading text row sits alone in exclusive group 1 and carries no value. The surcharges (200,
// 100) and reductions share group 2, which is not exclusive, so several of them can apply to the
// same plant.
const std::vector<TTvarRadku> kPred2008 = {{"b)", utInformace, 0, 1, true}, {"c)", utMez, 200, 2, false},
                                           {"d)", utMez, 100, 2, false},    {"e)", utMez, -50, 2, false},
                                           {"f)", utMez, -98, 2, false},    {"g)", utMez, -50, 2, false},
                                           {"h)", utMez, -98, 2, false},    {"i)", utMez, -50, 2, false},
                                           {"j)", utMez, -80, 2, false},    {"k)", utMez, -98, 2, false}};
// Compared with kPred2008 the +100 row is gone, the -98 limits become -99 and the items are
// lettered again from "a)", which leaves nine rows instead of ten. Only the label of the leading
// row differs between the decrees using this shape, so it is the parameter.
std::vector<TTvarRadku> Od2008(const char *Uvod) {
  return {{Uvod, utInformace, 0, 1, true}, {"a)", utMez, 200, 2, false}, {"b)", utMez, -50, 2, false},
          {"c)", utMez, -99, 2, false},    {"d)", utMez, -50, 2, false}, {"e)", utMez, -99, 2, false},
          {"f)", utMez, -50, 2, false},    {"g)", utMez, -80, 2, false}, {"h)", utMez, -99, 2, false}};
}

// Checks label, type, value, group and choice of the rows at both ends of each wording, so a
// period boundary that moves by one decree shows up as a wrong shape. The wording itself is
// checked in ReductionTexts.
TEST(OrnamentalPlantAdjustments, ReductionRowsByDecree) {
  const struct {
    int Decree;
    // Held by value, so decrees that share a shape each get their own copy, and a one-row table
    // can be written in place.
    std::vector<TTvarRadku> Tvar;
  } cases[] = {
      {kDecree110of1992, {{"1.", utMez, -60, 1, true}}},
      {kDecree178of1994, kPred2000},
      {kDecree127of1999, kPred2000},
      {kDecree173of2000, kPred2006},
      {kDecree338of2001, kPred2006},
      {kDecree640of2004, kPred2006},
      {kDecree617of2006, kPred2008},
      {kDecree76of2007, kPred2008},
      {kDecree3of2008, Od2008("3.3")},
      {kDecree450of2012, Od2008("3.3")},
      {kDecree441of2013, Od2008("2.3")},
      {kDecree53of2016, Od2008("2.3")},
      // A regime counts as later than 3/2008 and earlier than 441/2013.
      {kPrinciples14Feb2008, Od2008("3.3")},
      {kProcedures1Apr2010, Od2008("3.3")},
  };
  for (const auto &c : cases) {
    // Puts the decree in the failure message. Without it a mismatch reported from inside the
    // shared helper would not tell which entry of the table failed.
    SCOPED_TRACE(c.Decree);
    ExpectTvar(RadkyPredpisu(c.Decree, BuildOrnamentalPlantReductionRows), c.Tvar);
  }
}

// Reads single rows by position, and those positions follow the shapes above. Inserting or
// dropping a row in a builder shifts the texts expected here as well.
TEST(OrnamentalPlantAdjustments, ReductionTexts) {
  EXPECT_EQ(RadkyPredpisu(kDecree110of1992, BuildOrnamentalPlantReductionRows)[0].Text,
            U("Cena se snižuje až o 60\u00a0% u dřevin neošetřovaných, poškozených nebo přestárlých."));
  // 540/2002 is not in the shape table above. It lies between 338/2001 and 640/2004, which both
  // have the five-row shape, so index 3 is item "4." with its 90 % limit.
  const TPoleUpravy pred2006 = RadkyPredpisu(kDecree540of2002, BuildOrnamentalPlantReductionRows);
  EXPECT_EQ(pred2006[3].Text,
            U("Ceny keřů v zapojených, neudržovaných výsadbách či silně poškozených soliterních keřů, růží, "
              "vřesovištních dřevin, ovíjivých a pnoucích dřevin, u živých plotů neudržovaných, popřípadě "
              "poškozených, u neudržovaných trvalkoých záhonů a skalek zaplevených trvalými plevely lze snížit až o "
              "90%."));
  // One string serves both later wordings: the leading row reads the same in 617/2006 and
  // 441/2013, although its label is "b)" in the first and "2.3" in the second.
  const QString uvod = U("Základní ceny okrasných rostlin, vč. trávníků a živých plotů, jejichž stav se při ocenění "
                         "odlišuje od optimálního vzhledu, vývoje a zdravotního stavu, lze na základě konkrétního, "
                         "věcného a průkazného zdůvodnění {např. uvedením rozměrů (výšky a průměru) kmene, výšky a "
                         "šířky koruny, klasifikací zdravotního stavu, vitality a sadovnické hodnoty, popř. jejich "
                         "doložením fotodokumentací} upravit přirážkami a srážkami:");
  // 617/2006 keeps doubled blanks that 3/2008 removed.
  const TPoleUpravy pred2008 = RadkyPredpisu(kDecree617of2006, BuildOrnamentalPlantReductionRows);
  EXPECT_EQ(pred2008[0].Text, uvod);
  // Index 2 is item "d)", the +100 surcharge that has no counterpart from 3/2008 on.
  EXPECT_EQ(pred2008[2].Text, U("přirážkou do 100\u00a0% u dvojřadých a víceřadých stříhaných živých plotů a stěn"));
  // Index 6 is item "h)" with the -98 limit. The two blanks after "poškozených" and after
  // "nezapojených," are part of the expected text, so collapsing white space in the builder would
  // fail here.
  EXPECT_EQ(pred2008[6].Text,
            U("srážkou do 98\u00a0% u keřů v zapojených, neudržovaných výsadbách či silně poškozených  solitérních "
              "keřů, dále růží, vřesovištních dřevin, pnoucích rostlin, u živých plotů neudržovaných či silně "
              "poškozených, řídkých nebo nezapojených,  u neudržovaných, silně zaplevelených trvalkových záhonů a "
              "trávníků"));
  const TPoleUpravy od2008 = RadkyPredpisu(kDecree441of2013, BuildOrnamentalPlantReductionRows);
  EXPECT_EQ(od2008[0].Text, uvod);
  // Index 4 is item "d)" with limit -50, because the leading row takes index 0 and "a)" starts at
  // index 1.
  EXPECT_EQ(od2008[4].Text,
            U("srážkou do 50\u00a0% u keřů (tabulka č. 3) a vřesovištních rostlin (tabulka č. 4) v zapojených, "
              "dobře udržovaných skupinových výsadbách a volně rostoucích živých plotech či mírně až středně "
              "poškozených soliterních keřů, dále růží, vřesovištních dřevin, stříhaných živých plotů, u slabě až "
              "středně zaplevelených trvalek a trávníků"));
  // Item "e)" is the successor of "h)" in 617/2006: the limit rises from 98 to 99 % and the
  // doubled blanks are gone. The percentage stands both in the text and in the value, so a change
  // has to reach both.
  EXPECT_EQ(od2008[5].Text,
            U("srážkou do 99\u00a0% u keřů v zapojených, neudržovaných výsadbách či silně poškozených solitérních "
              "keřů, dále růží, vřesovištních dřevin, pnoucích rostlin, u živých plotů neudržovaných či silně "
              "poškozených, řídkých nebo nezapojených, u neudržovaných, silně zaplevelených trvalkových záhonů a "
              "trávníků"));
  // Item "g)" still has two blanks before "perspektivních", although the wording is from 3/2008
  // on. They must not be tidied away with the others.
  EXPECT_EQ(od2008[7].Text,
            U("srážkou do 80\u00a0% u solitérních dřevin nebo dřevin (všechny skupiny) v zápoji vzniklých "
              "spontánně (náletem nebo opadem semen, z kořenových, pařezových výmladků, aj.), středně zdravotně a "
              "esteticky narušených, ale na svém stanovišti funkčně i biologicky  perspektivních"));
}

// The rows without a limit are of type utInformace with value 0 and stand among the reductions of
// group 2. They therefore take up positions, and the indices below count them.
TEST(OrnamentalPlantAdjustments, QualityRowsUnderThePrinciples) {
  const std::vector<TTvarRadku> tvar = {
      {"a)", utInformace, 0, 1, true},  {"b)", utMez, -40, 2, false},     {"c)", utMez, -80, 2, false},
      {"d)", utInformace, 0, 2, false}, {"e)", utMez, -80, 2, false},     {"f)", utInformace, 0, 2, false},
      {"g)", utMez, -90, 2, false},     {"h)", utInformace, 0, 2, false}, {"i)", utInformace, 0, 2, false}};
  // The two sets of principles and 53/2016 must give the same nine rows, texts included.
  for (int decree : {kPrinciples14Feb2008, kPrinciples1Jan2010, kDecree53of2016}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy rows = RadkyPredpisu(decree, BuildOrnamentalPlantQualityRows);
    ExpectTvar(rows, tvar);
    // Guards the fixed indices below. A fatal failure inside ExpectTvar would only leave that
    // helper, so the size has to be asserted again in the test body before rows[7] is read.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[1].Text, U("Ceny dřevin bez výrazného odvětvení nebo habituálních deformací, neošetřovaných, "
                              "případně s mírným mechanickým, zdravotním a jiným poškozením lze snížit až o 40 %."));
    EXPECT_EQ(rows[3].Text, U("Uvedená snížení cen se nevztahují na skupiny výpěstků pod č. 10, 13, 14, 15."));
    // Index 6 is item "g)", whose limit of -90 matches the 90 % in its text.
    EXPECT_EQ(rows[6].Text, U("Ceny porostů založených přirozeným způsobem (vzniklých náletem semen nebo přenosem "
                              "semen a plodů živočichy, zejména ptactvem) lze snížit až o 90\u00a0%."));
    EXPECT_EQ(rows[7].Text, U("Cena lesních a okrasných dřevin celoplošně se vyskytujících na jiných než lesních "
                              "pozemcích větších než 1 000 m2 nebo je-li v souvislé skupině zastoupeno více než 50 "
                              "těchto stromů se zjistí podle čl. 37 nebo 41."));
  }
}

// Each row is an exclusive group of its own, numbered by its position.
void ExpectKz(const TPoleUpravy &Rows, const std::vector<double> &Values) {
  // Stops before Values[i] could be read past its end when the builder returns more rows than
  // expected. It returns from this function only, so the calling test carries on.
  ASSERT_EQ(Rows.size(), Values.size());
  for (size_t i = 0; i < Rows.size(); ++i) {
    EXPECT_EQ(Rows[i].Typ, utHodnota) << i;
    EXPECT_DOUBLE_EQ(Rows[i].Hodnota, Values[i]) << i;
    // Groups count from 1 while the index counts from 0: the value 1 at index 2 of the 173/2000
    // list belongs to group 3.
    EXPECT_EQ(Rows[i].Skupina, int(i) + 1) << i;
    EXPECT_TRUE(Rows[i].ExkluzivniVyber) << i;
  }
}

// The values are multipliers, not percentages, and are listed in falling order. Each entry also
// pins the text of its last row, because two periods can end in the same value, such as 0.1, with
// different wording.
TEST(OrnamentalPlantAdjustments, GreeneryCoefficientByDecree) {
  const std::vector<double> pred2001 = {3, 2, 1, 0.75, 0.25, 0.1};
  // 338/2001 inserts 0.35 between 0.75 and 0.25, so six rows become seven and the last two move
  // down by one position.
  const std::vector<double> pred2002 = {3, 2, 1, 0.75, 0.35, 0.25, 0.1};
  const std::vector<double> pred2006 = {3, 2, 1, 0.75, 0.6, 0.45, 0.3, 0.2, 0.1};
  const std::vector<double> pred2009 = {2, 1.5, 1, 0.75, 0.6, 0.45, 0.25, 0.15};
  // This is the preceding list with 2.5 put in front, which moves every older value down by one
  // index: the 1 that was at index 2 is now at index 3.
  const std::vector<double> od2009 = {2.5, 2, 1.5, 1, 0.75, 0.6, 0.45, 0.25, 0.15};
  const struct {
    int Decree;
    // A reference, so the lists above must be declared before the table and outlive it.
    const std::vector<double> &Values;
    const char *Last;
  } cases[] = {
      {kDecree173of2000, pred2001,
       "Porosty vzniklé přirozeným způsobem na výsypkách, haldách, v lomech, na březích hliníků apod., pokud nebyly "
       "lesnicky upraveny."},
      {kDecree338of2001, pred2002,
       "Porosty vzniklé přirozeným způsobem na výsypkách, haldách, v lomech, na březích hliníků apod., pokud nebyly "
       "lesnicky upraveny."},
      {kDecree325of2002, pred2002,
       "Porosty vzniklé přirozeným způsobem na výsypkách, haldách, v lomech, na březích hliníků apod., pokud nebyly "
       "lesnicky upraveny."},
      {kDecree540of2002, pred2006,
       "Porosty na nevyužívaných výsypkách, haldách, v lomech, hlinících a pískovnách, vzniklé přirozeným způsobem a "
       "lesnicky neupravené"},
      {kDecree3of2008, pred2009,
       "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin ve volné krajině mimo zastavěné území obce"},
      // A regime counts as earlier than 460/2009.
      {kPrinciples1Jan2010, pred2009,
       "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin ve volné krajině mimo zastavěné území obce"},
      {kDecree460of2009, od2009, "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin v nezastavěném území"},
      {kDecree53of2016, od2009, "pruhy a pásy stromů a keřů, remízy, skupiny a solitéry dřevin v nezastavěném území"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TPoleUpravy rows = RadkyPredpisu(c.Decree, BuildGreeneryCoefficientRows);
    ExpectKz(rows, c.Values);
    // back() and front() are undefined on an empty array, and the size assertion in ExpectKz does
    // not end this test.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().Text, U(c.Last));
    EXPECT_EQ(rows.front().Cislo, U("1."));
  }
  const TPoleUpravy od2001 = RadkyPredpisu(kDecree338of2001, BuildGreeneryCoefficientRows);
  // The inserted row is labelled "4a.", so the rows after it keep "5." and "6.". Label and group
  // part here: index 4 has group 5 but label "4a.", and a label cannot be derived from the index.
  EXPECT_EQ(od2001[4].Cislo, U("4a."));
  EXPECT_EQ(od2001[4].Text, U("Stromořadí a doprovodná zeleň vodních toků, komunikací apod. ve volné krajině."));
  EXPECT_EQ(od2001[5].Cislo, U("5."));
  EXPECT_EQ(od2001[6].Cislo, U("6."));
  // The doubled blanks stand in the decree's wording.
  EXPECT_EQ(RadkyPredpisu(kDecree441of2013, BuildGreeneryCoefficientRows)[3].Text,
            U("parčíky a ostatní typy plošné a liniové zeleně, včetně solitér dřevin v nezpevněných plochách "
              "veřejných prostranství, zeleň u objektů občanské vybavenosti (např. u vzdělávacích, zdravotnických, "
              "sociálních  a kulturních zařízení), administrativních budov, hotelů, restaurací, obchodních domů, "
              "nákupních středisek  a jiných obdobných objektů (areálů) komerčního charakteru"));
}

// The same single row is expected from the first decree to the last and under the principles, so
// this builder must not depend on the period.
TEST(OrnamentalPlantAdjustments, NaturalGrowthRow) {
  for (int decree : {kDecree110of1992, kDecree127of1999, kDecree53of2016, kPrinciples14Feb2008}) {
    SCOPED_TRACE(decree);
    const TPoleUpravy rows = RadkyPredpisu(decree, BuildNaturalGrowthRow);
    // The label is empty and the value is the factor 0.5, matching the 50 % of the text. Unlike
    // the utMez rows it is neither a percentage nor negative.
    ExpectTvar(rows, {{"", utHodnota, 0.5, 1, true}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Text, U("U přirozeně založených porostů (vzniklých náletem semen) se uvažuje jen 50\u00a0% z "
                              "výše zjištěné ceny."));
  }
}

} // namespace
