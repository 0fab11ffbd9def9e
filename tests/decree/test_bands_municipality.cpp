// Municipality index, land market index and limiting influences of land: rows,
// numbering, values, limits and notes of each decree period, and the texts
// that change between the periods.

#include "decree/gen/TextyPasem.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "tests/decree/BandChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Principles regimes and every decree before 199/2014 take the variant of 441/2013.
const std::vector<int> kDecrees441 = {kDecree3of2008,       kDecree460of2009,     kDecree450of2012,
                                      kDecree441of2013,     kPrinciples14Feb2008, kPrinciples1May2008,
                                      kPrinciples30Jan2009, kPrinciples1Jan2010,  kProcedures1Apr2010};
const std::vector<int> kDecrees199 = {kDecree199of2014};
const std::vector<int> kDecrees345 = {kDecree345of2015, kDecree53of2016};
const std::vector<int> kDecreesFrom199 = {kDecree199of2014, kDecree345of2015, kDecree53of2016};

// One string per characteristic in table order, with the band values joined by semicolons. The
// count of values has to agree with the shape in kCases: the third string has six, and
// municipality_345 expects 3:6.
const std::vector<std::string> kObec345 = {"0.85;0.8;0.7;0.65;0.5", "0.95;0.9;0.85;0.6", "1.05;1.03;1.02;1.01;1;0.8",
                                           "1;0.85;0.7;0.55",       "1;0.95;0.9;0.7",    "1;0.98;0.95;0.9;0.85;0.8"};
// Differs from kObec345 in two strings. The first starts at 0.95 instead of 0.85, and the third
// has no 1 between 1.01 and 0.8, which leaves five bands instead of six.
const std::vector<std::string> kObec199 = {"0.95;0.85;0.75;0.65;0.5", "0.95;0.9;0.85;0.6", "1.05;1.03;1.02;1.01;0.8",
                                           "1;0.85;0.7;0.55",         "1;0.95;0.9;0.7",    "1;0.98;0.95;0.9;0.85;0.8"};
// Equal to kObec199 but for the fifth string, where 0.8 stands between 0.9 and 0.7. That makes
// five transport bands, so municipality_441 expects 5:5 and not 5:4.
const std::vector<std::string> kObec441 = {"0.95;0.85;0.75;0.65;0.5", "0.95;0.9;0.85;0.6",  "1.05;1.03;1.02;1.01;0.8",
                                           "1;0.85;0.7;0.55",         "1;0.95;0.9;0.8;0.7", "1;0.98;0.95;0.9;0.85;0.8"};
// A pair in brackets is a range, lowest value first; a bare number is a fixed value. The second
// string is not in rising order: band IV has -0.02 between -0.01 and 0, so sorting would break it.
// The sixth string holds the flood factors, which lie around 1 and not around 0 like the rest.
const std::vector<std::string> kTrh199 = {"[-0.06..-0.01];0;[0.01..0.06]", "-0.03;-0.02;-0.01;-0.02;0",
                                          "[-0.08..-0.01];0;[0.01..0.08]", "[-0.04..-0.01];0;[0.01..0.04]",
                                          "[-0.3..-0.1];0;[0.01..0.3]",    "0.7;0.8;0.95;1"};
// The three zeros of the fifth string belong to the row that has only a dash for a name. They keep
// the flood factors sixth, as in kTrh199.
const std::vector<std::string> kTrh441 = {"-0.06;-0.03;0;0.03;0.06",
                                          "-0.03;-0.02;-0.01;0",
                                          "[-0.08..-0.04];[-0.03..-0.01];0;[0.01..0.03];[0.04..0.08]",
                                          "[-0.04..-0.01];0;[0.01..0.04]",
                                          "0;0;0",
                                          "0.7;0.8;0.95;1"};
const std::string kSvazitost = "[-0.04..-0.02];[-0.02..-0.01];[-0.01..0];0";
const std::string kZaklady = "[-0.05..-0.01];[-0.05..-0.01];0";
const std::string kUzivani = "0;[-0.05..-0.01];[-0.05..-0.01]";
// Serves 199/2014 and 345/2015 alike; their cases differ in the notes. The sixth string, 0;0,
// belongs to the placeholder, and the range for the shape of the plot is in the first string.
const std::vector<std::string> kOmezeni199 = {
    "[-0.03..-0.01];0", kSvazitost, kZaklady,         "0;[-0.05..-0.01];[-0.05..-0.01];[-0.1..-0.03]",
    kUzivani,           "0;0",      "[-0.3..-0.01];0"};
// Against kOmezeni199 the placeholder and the shape have changed places: 0;0 comes first and the
// shape is sixth, down to -0.02 instead of -0.03. The last string has a third band that can reach
// 0.3.
const std::vector<std::string> kOmezeni441 = {"0;0",
                                              kSvazitost,
                                              kZaklady,
                                              "0;[-0.05..-0.01];[-0.03..-0.01];[-0.03..-0.01]",
                                              kUzivani,
                                              "[-0.02..-0.01];0",
                                              "[-0.3..-0.01];0;[0.01..0.3]"};

const QString kNejvyssi = QStringLiteral("V případě, že obec lze začlenit do více kvalitativních pásem jednotlivých "
                                         "znaků, pro výpočet se použije nejvyšší hodnota.");
const QString kHodnotitel = QStringLiteral("* Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku "
                                           "odůvodnit včetně použité výše jeho hodnoty.");
const QString kOduvodneno = QString::fromUtf8(kPoznamkaOduvodneni);

// The star note, then the footnotes 1 to 4 on the protected zones.
template <std::size_t N> QString PoznamkaOmezeni(const char *const (&Poznamky)[N]) {
  // The parameter is a reference to an array and not a pointer, so the compiler deduces N and the
  // loop below visits each footnote without a count passed in.
  QString s = kHodnotitel;
  // The separator goes before each footnote, so a blank line parts the paragraphs and no break
  // follows the last one.
  for (const char *p : Poznamky)
    s += QStringLiteral("\r\n\r\n") + QString::fromUtf8(p);
  return s;
}

// One entry is one variant of a table: its name and builder, the decrees sharing it, and the
// expected shape, values and note. The shape gives number:bands for each position. A dash after
// the number marks a placeholder, and the next row repeats that number: in 1:5 2:4 3:5 4:3 5-:3
// 5:4 the fifth position is the placeholder and the flood risk, sixth by position, is number 5. A
// band added to a table has to be entered in the shape and in the value string.
const TBandCase kCases[] = {
    {"municipality_345", BuildMunicipalityIndexBands, kDecrees345, 0, "1:5 2:4 3:6 4:4 5:4 6:6", kObec345,
     kNejvyssi + QStringLiteral("\r\n* Seznam lázeňských míst a jejich katastrálních území s uvedením jejich typu "
                                "podle přílohy č.20")},
    {"municipality_199", BuildMunicipalityIndexBands, kDecrees199, 0, "1:5 2:4 3:5 4:4 5:4 6:6", kObec199, kNejvyssi},
    {"municipality_441", BuildMunicipalityIndexBands, kDecrees441, 0, "1:5 2:4 3:5 4:4 5:5 6:6", kObec441,
     QStringLiteral("* V případě, že v obci jsou všechny vyjmenované inženýrské sítě, použije se znak I.\r\n** V "
                    "případě, že je zabezpečena všechna vyjmenovaná doprava, použije se znak I.")},
    {"market_345", BuildMarketIndexBands, kDecrees345, 0, "1:3 2:5 3:3 4:3 5:3 6:4", kTrh199,
     kHodnotitel + QStringLiteral("\r\n** Index trhu It pro pozemky oceňované podle § 4 odst. 5, 6 a § 9 odst. 2, 3 "
                                  "je roven 1.")},
    {"market_199", BuildMarketIndexBands, kDecrees199, 0, "1:3 2:5 3:3 4:3 5:3 6:4", kTrh199, kHodnotitel},
    {"market_441", BuildMarketIndexBands, kDecrees441, 0, "1:5 2:4 3:5 4:3 5-:3 5:4", kTrh441, kOduvodneno},
    {"limiting_199", BuildLandLimitingInfluenceBands, kDecrees199, 0, "1:2 2:4 3:3 4:4 5:3 6-:2 6:2", kOmezeni199,
     PoznamkaOmezeni(kZneniPoznamkyOmezeni199)},
    {"limiting_345", BuildLandLimitingInfluenceBands, kDecrees345, 0, "1:2 2:4 3:3 4:4 5:3 6-:2 6:2", kOmezeni199,
     PoznamkaOmezeni(kZneniPoznamkyOmezeni345)},
    {"limiting_441", BuildLandLimitingInfluenceBands, kDecrees441, 0, "1-:2 1:4 2:3 3:4 4:3 5:2 6:3", kOmezeni441,
     kOduvodneno},
};

// gtest names and instantiates a parameterised suite by its fixture class, so the land tables need
// a class of their own although it adds nothing to the base.
class LandBands : public BandTableTest {};

TEST_P(LandBands, RowsNumbersValuesAndNoteOfEachDecree) { ExpectCase(); }

INSTANTIATE_TEST_SUITE_P(Tables, LandBands, ::testing::ValuesIn(kCases), BandCaseName);

// kCases holds no names of characteristics and no band texts, so these tests compare them against
// full strings, one table in each test.
class LandBandTexts : public BandTextsTest {};

TEST_F(LandBandTexts, Municipality) {
  const TPolePorovnavaci v345 = Build(BuildMunicipalityIndexBands, kDecree53of2016);
  const TPolePorovnavaci v199 = Build(BuildMunicipalityIndexBands, kDecree199of2014);
  const TPolePorovnavaci v441 = Build(BuildMunicipalityIndexBands, kDecree441of2013);
  // PopisPasma is a single string with the bands joined by \r\n and no break at the end. Bands II
  // and III have an en dash between the numbers and band IV a hyphen, and the comparison tells
  // them apart.
  const QString velikost = QStringLiteral("I. Nad 5000 obyvatel\r\nII. 2001 – 5000 obyvatel\r\nIII. 1001 – 2000 "
                                          "obyvatel\r\nIV. 501 - 1000 obyvatel\r\nV. do 500 obyvatel");
  EXPECT_EQ(v345.TabPorovnavaci[0].PopisPasma, velikost);
  EXPECT_EQ(v199.TabPorovnavaci[0].PopisPasma, velikost);
  // Only texts that are the same in all three variants can be compared here; those that change
  // follow period by period.
  for (const TPolePorovnavaci *p : {&v345, &v199, &v441}) {
    EXPECT_EQ(p->TabPorovnavaci[0].NazevZnaku, QStringLiteral("Velikost obce podle\r\npočtu obyvatel"));
    EXPECT_EQ(p->TabPorovnavaci[1].NazevZnaku, QStringLiteral("Hospodářsko-správní\r\nvýznam obce"));
    EXPECT_EQ(p->TabPorovnavaci[2].NazevZnaku, QStringLiteral("Poloha obce"));
    // BandLine counts bands from 0 and keeps the Roman numeral in its result, so index 3 gives the
    // line starting with IV.
    EXPECT_EQ(BandLine(p->TabPorovnavaci[3], 0), QStringLiteral("I. Elektřina, vodovod, kanalizace a plyn"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[3], 3), QStringLiteral("IV. Elektřina"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[5], 5), QStringLiteral("VI. Žádná vybavenost"));
  }
  // The star after the type leads to the line on spa towns in the note of municipality_345. The
  // 199/2014 text has no star, and its note has no such line.
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[1], 0),
            QStringLiteral("I. Havířov a katastrální území lázeňských míst typu A* a obce s lyžařskými středisky "
                           "kategorie 4 až 5 hvězdiček"));
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[1], 1),
            QStringLiteral("II. Katastrální území lázeňských míst typu B* a obce s lyžařskými středisky kategorie 2 "
                           "až 3 hvězdiček"));
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[1], 3), QStringLiteral("IV. Ostatní obce"));
  EXPECT_EQ(BandLine(v199.TabPorovnavaci[1], 0),
            QStringLiteral("I. Havířov a katastrální území lázeňských míst typu A"));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[1], 2),
            QStringLiteral("III. Ostatní města a všechny obce v\u00a0okr. Praha-východ, Praha-západ"));
  // The band of the unnamed municipality over 5000 inhabitants comes with 345/2015.
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[2], 4),
            QStringLiteral("V. Nevyjmenovaná obec o velikosti nad 5000 obyvatel a obec, jejíž katastrální území "
                           "sousedí s nevyjmenovanou obcí velikosti nad 5000 obyvatel"));
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[2], 5), QStringLiteral("VI. V ostatních případech"));
  // The new band pushed this one from V to VI, and its value moved along: 0.8 is at index 4 in
  // 199/2014 and at index 5 in 345/2015, where index 4 holds 1.
  EXPECT_EQ(BandLine(v199.TabPorovnavaci[2], 4), QStringLiteral("V. V ostatních případech"));
  EXPECT_EQ(v199.TabPorovnavaci[2].Hodnoty[4], 0.80);
  EXPECT_EQ(v345.TabPorovnavaci[2].Hodnoty[5], 0.80);

  const QString infrastruktura =
      QStringLiteral("Technická infrastruktura\r\nv\u00a0obci (vodovod, elektřina,\r\nplyn, kanalizace)");
  const QString doprava =
      QStringLiteral("Dopravní obslužnost obce\r\n(městská, autobusová\r\na\u00a0železniční doprava)");
  EXPECT_EQ(v345.TabPorovnavaci[3].NazevZnaku, infrastruktura);
  // The star leads to the first line of the note of municipality_441, and the two stars of the
  // transport row lead to the second. The space before them is part of the name.
  EXPECT_EQ(v441.TabPorovnavaci[3].NazevZnaku, infrastruktura + QStringLiteral(" *"));
  EXPECT_EQ(v199.TabPorovnavaci[4].NazevZnaku, doprava);
  EXPECT_EQ(v441.TabPorovnavaci[4].NazevZnaku, doprava + QStringLiteral(" **"));
  EXPECT_EQ(BandLine(v345.TabPorovnavaci[4], 3),
            QStringLiteral("IV. Bez dopravní obslužnosti (zastávka mimo zastavěné území\u00a0obce)"));
  // 441/2013 tells a railway and a bus stop (III) from either one alone (IV). This split brings
  // the extra value 0.8 and moves 0.7 from the fourth band to the fifth.
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[4], 2), QStringLiteral("III. Železniční a autobusová zastávka"));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[4], 3), QStringLiteral("IV. Železniční, nebo autobusová zastávka"));
  EXPECT_EQ(v345.TabPorovnavaci[5].NazevZnaku, QStringLiteral("Občanská vybavenost\r\nobce"));
  EXPECT_EQ(v441.TabPorovnavaci[5].NazevZnaku, QStringLiteral("Občanská vybavenost\r\nv\u00a0obci"));
}

TEST_F(LandBandTexts, Market) {
  const TPolePorovnavaci v345 = Build(BuildMarketIndexBands, kDecree345of2015);
  const TPolePorovnavaci v199 = Build(BuildMarketIndexBands, kDecree199of2014);
  // A principles regime stands for the 441/2013 variant here, which ties those regimes to the same
  // texts as the decree.
  const TPolePorovnavaci v441 = Build(BuildMarketIndexBands, kPrinciples30Jan2009);
  for (const TPolePorovnavaci *p : {&v345, &v199, &v441}) {
    EXPECT_EQ(p->TabPorovnavaci[0].NazevZnaku,
              QStringLiteral("Situace na dílčím (segmentu)\r\ntrhu s nemovitými věcmi"));
    EXPECT_EQ(p->TabPorovnavaci[1].NazevZnaku, QStringLiteral("Vlastnické vztahy"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[1], 0), QStringLiteral("I. Pozemek s nemovitou stavbou (rozdílní vlastníci)"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[3], 0), QStringLiteral("I.* Negativní"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[3], 2), QStringLiteral("III.* Pozitivní"));
    // The flood risk stays at its position and multiplies under every decree.
    const TTabPorovnavaciRadek &povoden = p->TabPorovnavaci[kRadekPovodnovehoRizika];
    // The row is reached by position and not by number: it is number 5 under 441/2013 and 6 later,
    // so a lookup by number would miss it in one of the periods.
    EXPECT_TRUE(povoden.Platna);
    EXPECT_EQ(povoden.NazevZnaku, QStringLiteral("Povodňové riziko"));
    EXPECT_EQ(BandLine(povoden, 1), QStringLiteral("II. Zóna se středním rizikem povodně (území tzv. 20-leté vody)"));
    EXPECT_EQ(BandLine(povoden, 3), QStringLiteral("IV. Zóna se zanedbatelným nebezpečím výskytu záplav"));
  }
  EXPECT_EQ(v345.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Poptávka nižší než nabídka\r\nII. Nabídka odpovídá poptávce\r\nIII. Poptávka je vyšší "
                           "než nabídka"));
  EXPECT_EQ(v441.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Poptávka výrazně nižší než nabídka\r\nII. Poptávka nižší než nabídka\r\nIII. Nabídka "
                           "odpovídá poptávce\r\nIV. Poptávka je vyšší než nabídka\r\nV. Poptávka je výrazně vyšší "
                           "než nabídka"));
  EXPECT_EQ(BandLine(v199.TabPorovnavaci[1], 2),
            QStringLiteral("III. Pozemek ve spoluvlastnictví (mimo spoluvl. podílu pozemku k jednotce)"));
  // This band for units was inserted with the value -0.02. Index 3 of 441/2013 has the value 0, so
  // the same index means different values in the two periods.
  EXPECT_EQ(BandLine(v199.TabPorovnavaci[1], 3),
            QStringLiteral("IV. Jednotka ve spoluvlastnictví nebo jednotka bez pozemku"));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[1], 2), QStringLiteral("III. Pozemek ve spoluvlastnictví"));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[1], 3),
            QStringLiteral("IV. Nezastavěný pozemek nebo pozemek, jehož součástí je stavba (stejný vlastník)"));

  EXPECT_EQ(v345.TabPorovnavaci[2].NazevZnaku, QStringLiteral("Změny v okolí s vlivem na prodejnost nem. věcí"));
  EXPECT_EQ(v199.TabPorovnavaci[2].NazevZnaku, QStringLiteral("Změny v okolí"));
  EXPECT_EQ(v441.TabPorovnavaci[2].NazevZnaku, QStringLiteral("Změny v okolí"));
  // Ends with a line break, so band III can be appended directly. That band is where the two
  // decrees part: 345/2015 adds spa and mountain resorts.
  const QString zmenyI_II = QStringLiteral("I.* Negativní\r\nII. Bez vlivu nebo stabilizovaná území\r\n");
  EXPECT_EQ(v345.TabPorovnavaci[2].PopisPasma,
            zmenyI_II + QStringLiteral("III.* Pozitivní nebo stabilizovaná území v historických jádrech obcí, "
                                       "lázeňských a horských středisek"));
  EXPECT_EQ(v199.TabPorovnavaci[2].PopisPasma,
            zmenyI_II + QStringLiteral("III.* Pozitivní nebo stabilizovaná území v historických jádrech obcí"));
  EXPECT_EQ(v441.TabPorovnavaci[2].PopisPasma,
            QStringLiteral("I.* Výrazně negativní změny okolí trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez "
                           "vlivu\r\nIV.* Pozitivní změny\r\nV.* Výrazně pozitivní změny trvalého charakteru"));

  EXPECT_EQ(v345.TabPorovnavaci[3].NazevZnaku,
            QStringLiteral("Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem, právo stavby)"));
  EXPECT_EQ(v441.TabPorovnavaci[3].NazevZnaku,
            QStringLiteral("Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem)"));
  EXPECT_EQ(v199.TabPorovnavaci[4].NazevZnaku,
            QStringLiteral("Ostatní neuvedené\r\n(např. nový investiční záměr,\r\nenergetická úspornost, vysoká "
                           "ekonomická návratnost)"));
  EXPECT_EQ(v199.TabPorovnavaci[4].PopisPasma,
            QStringLiteral("I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu"));
  // The placeholder has a dash for a name, bare numerals for bands and three zeros for values.
  // Without it the flood risk would slip to the fifth position.
  EXPECT_EQ(v441.TabPorovnavaci[4].NazevZnaku, QStringLiteral("-"));
  EXPECT_EQ(v441.TabPorovnavaci[4].PopisPasma, QStringLiteral("I.\r\nII.\r\nIII."));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[5], 0),
            QStringLiteral("I.* Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)"));
  EXPECT_EQ(BandLine(v199.TabPorovnavaci[5], 0),
            QStringLiteral("I. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)"));
}

TEST_F(LandBandTexts, LimitingInfluences) {
  const TPolePorovnavaci v199 = Build(BuildLandLimitingInfluenceBands, kDecree53of2016);
  const TPolePorovnavaci v441 = Build(BuildLandLimitingInfluenceBands, kDecree441of2013);
  // A slope of exactly 15 % belongs to the gentler bands. Facing north, 15 % is band III and 15.1
  // % is band I; facing south, the same slopes are IV and II.
  const QString svazitost = QStringLiteral(
      "I. Svažitost terénu pozemku nad 15\u00a0%; orientace SV, S a SZ\r\nII. Svažitost terénu pozemku nad "
      "15\u00a0%; ostatní orientace\r\nIII. Svažitost terénu pozemku do 15\u00a0% včetně; orientace SV, S a "
      "SZ\r\nIV. Svažitost terénu pozemku do 15\u00a0% včetně; ostatní orientace");
  // The rows compared here keep their index in both variants. Positions 0 and 5 are left out
  // because the shape of the plot changes place, and position 3 because its texts differ.
  for (const TPolePorovnavaci *p : {&v199, &v441}) {
    EXPECT_EQ(p->TabPorovnavaci[1].NazevZnaku, QStringLiteral("Svažitost pozemku\r\na\u00a0expozice"));
    EXPECT_EQ(p->TabPorovnavaci[1].PopisPasma, svazitost);
    EXPECT_EQ(p->TabPorovnavaci[2].NazevZnaku, QStringLiteral("Ztížené základové\r\npodmínky"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[2], 0),
              QStringLiteral("I. Hladina spodní vody méně než 1 m pod úrovní výchozího terénu"));
    EXPECT_EQ(BandLine(p->TabPorovnavaci[2], 2), QStringLiteral("III. Neztížené základové podmínky"));
    EXPECT_EQ(p->TabPorovnavaci[4].NazevZnaku, QStringLiteral("Omezení užívání pozemku"));
    EXPECT_EQ(p->TabPorovnavaci[6].NazevZnaku, QStringLiteral("Ostatní neuvedené"));
  }
  // The shape of the plot moved from position 5 to position 0; a placeholder
  // holds the position it left.
  EXPECT_EQ(v199.TabPorovnavaci[0].NazevZnaku, QStringLiteral("Geometrický tvar pozemku\r\na velikost pozemku"));
  EXPECT_EQ(
      v199.TabPorovnavaci[0].PopisPasma,
      QStringLiteral("I. Nevhodný tvar, nebo velikost - omezující jeho využití\r\nII. Tvar bez vlivu na využití"));
  EXPECT_EQ(v199.TabPorovnavaci[5].NazevZnaku, QStringLiteral("-"));
  EXPECT_EQ(v441.TabPorovnavaci[0].NazevZnaku, QStringLiteral("-"));
  EXPECT_EQ(v441.TabPorovnavaci[0].PopisPasma, QStringLiteral("I.\r\nII."));
  EXPECT_EQ(v441.TabPorovnavaci[5].NazevZnaku, QStringLiteral("Geometrický tvar pozemku"));
  EXPECT_EQ(v441.TabPorovnavaci[5].PopisPasma,
            QStringLiteral("I. Nevhodný tvar - ztížené využití\r\nII. Tvar bez vlivu na využití"));

  EXPECT_EQ(v199.TabPorovnavaci[3].NazevZnaku, QStringLiteral("Chráněná území\r\na ochranná pásma"));
  // The figures with a parenthesis point to the footnotes that PoznamkaOmezeni appends. The
  // national park is in band III here, next to the protected landscape area.
  EXPECT_EQ(v199.TabPorovnavaci[3].PopisPasma,
            QStringLiteral("I. Mimo chráněné území a ochranné pásmo\r\nII. Ochranné pásmo 1)\r\nIII. Chráněná krajinná "
                           "oblast 2) v 1. a 2. zóně, nebo národní park 3)\r\nIV. Národní přírodní rezervace, národní "
                           "přírodní památka, přírodní rezervace a přírodní památka 4)"));
  EXPECT_EQ(v441.TabPorovnavaci[3].NazevZnaku, QStringLiteral("Ochranná pásma"));
  // The national park is band IV here but III from 199/2014 on, so a band number cannot be carried
  // over from one period to the other.
  EXPECT_EQ(v441.TabPorovnavaci[3].PopisPasma,
            QStringLiteral("I. Mimo ochranná pásma\r\nII. Ochranné pásmo 1)\r\nIII. Chráněná krajinná oblast "
                           "2)\r\nIV. Národní park 3)"));
  EXPECT_EQ(v199.TabPorovnavaci[4].PopisPasma,
            QStringLiteral("I. Bez omezení užívání\r\nII. Stavební uzávěra\r\nIII. Stavba pod povrchem pozemku"));
  EXPECT_EQ(BandLine(v441.TabPorovnavaci[4], 1), QStringLiteral("II. Stavební závěra"));
  // Other influences: a reducing band alone from 199/2014 on, three starred bands before.
  EXPECT_EQ(v199.TabPorovnavaci[6].PopisPasma, QStringLiteral("I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů"));
  // Band III, up to 0.3, has no counterpart from 199/2014 on, where this characteristic can only
  // lower the value or leave it at 0.
  EXPECT_EQ(v441.TabPorovnavaci[6].PopisPasma,
            QStringLiteral("I.* Vlivy snižující cenu\r\nII.* Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu"));
}

} // namespace
