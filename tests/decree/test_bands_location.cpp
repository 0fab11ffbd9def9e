// Location index bands of buildings: rows, numbering, values, limits and notes
// of the five tables in each decree period, and the texts that change.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "tests/decree/BandChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The expected data is shared by period, so the regimes are grouped by which rows they have in
// common. All six regimes here are held to the `_old` cases below; moving one to another group
// changes the numbering, values and note it is checked against.
const std::vector<int> kOldDecrees = {kDecree3of2008,       kDecree456of2008,    kPrinciples14Feb2008,
                                      kPrinciples30Jan2009, kPrinciples1Jan2010, kProcedures1Apr2010};
const std::vector<int> kDecrees460 = {kDecree460of2009};
const std::vector<int> kDecreesFrom364 = {kDecree364of2010, kDecree450of2012, kDecree441of2013, kDecree53of2016};
// Holds 460/2009 followed by the same four decrees as kDecreesFrom364. Four of the tables run over
// this list, while the large-town table splits it into kDecrees460 and kDecreesFrom364. A decree
// added here has to be added to kDecreesFrom364 as well, or the large-town table goes unchecked
// under it.
const std::vector<int> kDecreesFrom460 = {kDecree460of2009, kDecree364of2010, kDecree450of2012, kDecree441of2013,
                                          kDecree53of2016};

// Semicolons separate bands, a bare number is a fixed value and [a..b] is a band whose value is
// picked within limits. This string therefore describes five bands, with only the middle one
// fixed, at 0. It stands before the tables because they copy it on initialisation, and the objects
// of one source file are initialised from top to bottom.
const std::string kZmenyObce = "[-0.1..-0.06];[-0.05..-0.01];0;[0.01..0.05];[0.06..0.1]";
// Three bands, of which only the neutral middle one has a fixed value. It is the last entry in
// each of the five tables below.
const std::string kVlivy = "[-0.1..-0.01];0;[0.01..0.1]";

// One string per table row, in row order. The number of bands in a string has to agree with the
// count after the colon in the case's row text: "-0.03;0" has two bands and pairs with "2:2".
const std::vector<std::string> kGaraze = {"-0.1;-0.05;0;0.1;0.2", "-0.03;0", "[-0.2..-0.01];0",
                                          "[-0.2..-0.11];[-0.1..-0.01];0;[0.01..0.1];[0.11..0.2]", kVlivy};
const std::vector<std::string> kChaty = {"-0.1;-0.05;0;0.15;0.2;0.25",
                                         "-0.1;-0.05;0;0.05;0.15",
                                         "-0.02;0;0.02",
                                         "-0.03;-0.01;0",
                                         "-0.02;0;0.02",
                                         "-0.02;0;0.02",
                                         "-0.05;0;[0.01..0.1]",
                                         "0;[0..0.1]",
                                         "[-0.2..-0.01];0",
                                         "[-0.15..-0.11];[-0.1..-0.01];0;[0.01..0.1];[0.11..0.15]",
                                         kVlivy};
// Written for the decrees from 460/2009 on. The older regimes differ in the first row alone, which
// the `small_old` case replaces, so a change to any other row here applies to both periods.
const std::vector<std::string> kMale = {"0;[0.01..0.05];[0.06..0.1]",
                                        "-0.01;0;0.01",
                                        "-0.05;0;0.05",
                                        "-0.03;0;0.03",
                                        "-0.03;0;0.03",
                                        "-0.03;0;0.03",
                                        "-0.04;0;0.04",
                                        "[-0.4..-0.01];0",
                                        "-0.06;0;0.06",
                                        kZmenyObce,
                                        kVlivy};
// Twelve rows, one more than for small municipalities, because the importance of the municipality
// and its offices are separate rows here. In the small-municipality table those two take turns in
// the first row, depending on the period.
const std::vector<std::string> kStredni = {"0;[0.01..0.03];[0.03..0.06]",
                                           "0;0.02;0.04",
                                           "-0.03;-0.01;0;0.02",
                                           "-0.07;-0.03;0;0.03;0.05",
                                           "-0.03;0;0.05",
                                           "-0.04;0;0.04",
                                           "-0.05;0;0.05",
                                           "-0.05;-0.03;0;0.03;0.05",
                                           "[-0.4..-0.01];0",
                                           "-0.04;0;0.04",
                                           kZmenyObce,
                                           kVlivy};
// Eight rows as they stand from 364/2010 on. The transport row, index 3, is the one that differs
// in all three periods: three bands here, three with another last value under 460/2009, and five
// before that.
const std::vector<std::string> kVelke = {"-0.06;-0.03;0",
                                         "[-0.08..0];0;[0..0.1]",
                                         "-0.07;-0.03;0;0.03;0.05",
                                         "-0.02;0;0.02",
                                         "-0.02;0;0.02",
                                         "[-0.4..-0.01];0",
                                         kZmenyObce,
                                         kVlivy};

// Takes the list by value, so the shared table stays unchanged and only the returned copy carries
// the new row. Calls can be nested to replace several rows, as `large_old` does for rows 1 and 3.
// Row is a zero-based position, not the printed row number, and has to lie within the list because
// operator[] does not check it.
std::vector<std::string> With(std::vector<std::string> Values, std::size_t Row, const std::string &Value) {
  Values[Row] = Value;
  return Values;
}

// The justification note that the starred bands refer to. It is the whole expected note in seven
// of the cases; the longer notes below are built around it, so a change of its wording reaches
// every case.
const QString kHvezdicka = QString::fromUtf8(kPoznamkaOduvodneni);
// The star note comes first and the ** paragraph follows, explaining the mark carried by row names
// such as "Školství a sport\r\nv obci **". The blank lines between and after the paragraphs belong
// to the expected text.
const QString kPoznamkaMale =
    kHvezdicka +
    QStringLiteral("\r\n\r\n** Nachází-li se nemovitost v části obce, jejíž souvislé zastavěné území je odděleno od "
                   "ostatních souvislých zastavěných území obce, a je-li nejkratší dopravní vzdálenost od jeho "
                   "hranice k hranici souvislých území ostatních částí obce větší než 1500\u00a0m, pak se "
                   "začlenění do kvalitativního pásma znaku provede podle charakteristik této části obce.\r\n\r\n\r\n");
// Here the lettered notes come before the star note, the reverse of the order for small
// municipalities. The letters answer the marks in the row names: a) for "Význam lokality v
// obci,\r\noblasti, okresu a)" and b) for "Dopravní spojení b)".
const QString kPoznamkaVelke =
    QStringLiteral("a) Posuzuje se ve vztahu k uvedené základní ceně.\r\nb) Pro obce v okresu Praha-východ a "
                   "Praha-západ se hodnotí dopravní dostupnost Prahy.\r\n\r\n") +
    kHvezdicka;

// In the row text each item is the printed number, a colon and the band count; a minus after the
// number marks a row that is not in force. Such a row keeps its place but does not use up its
// number. In `middle_old`, "1-:3 1:2 2:4" means that index 0 is out of force, index 1 is printed
// as 1 and index 2 as 2, so twelve rows end at number 11. Its second row also loses the zero band,
// hence "1:2" together with the replaced values "0.02;0.04".
const TBandCase kCases[] = {
    {"garages", BuildGarageLocationIndexBands, kDecreesFrom460, 0, "1:5 2:2 3:2 4:5 5:3", kGaraze, kHvezdicka},
    {"garages_old", BuildGarageLocationIndexBands, kOldDecrees, 0, "1:5 2:2 3:2 4:5 5-:3", kGaraze, kHvezdicka},
    {"cottages", BuildCottageLocationIndexBands, kDecreesFrom460, 1, "1:6 2:5 3:3 4:3 5:3 6:3 7:3 8:2 9:2 10:5 11:3",
     kChaty, kHvezdicka},
    {"cottages_old", BuildCottageLocationIndexBands, kOldDecrees, 1, "1:6 2:5 3:3 4:3 5:3 6:3 7:3 8:2 9:2 10:5 11-:3",
     kChaty, kHvezdicka},
    {"small", BuildSmallMunicipalityLocationIndexBands, kDecreesFrom460, 2,
     "1:3 2:3 3:3 4:3 5:3 6:3 7:3 8:2 9:3 10:5 11:3", kMale, kPoznamkaMale},
    {"small_old", BuildSmallMunicipalityLocationIndexBands, kOldDecrees, 2,
     "1:3 2:3 3:3 4:3 5:3 6:3 7:3 8:2 9:3 10:5 11:3", With(kMale, 0, "-0.02;0;0.02"), kHvezdicka},
    {"middle", BuildMidMunicipalityLocationIndexBands, kDecreesFrom460, 3,
     "1:3 2:3 3:4 4:5 5:3 6:3 7:3 8:5 9:2 10:3 11:5 12:3", kStredni, kHvezdicka},
    {"middle_old", BuildMidMunicipalityLocationIndexBands, kOldDecrees, 3,
     "1-:3 1:2 2:4 3:5 4:3 5:3 6:3 7:5 8:2 9:3 10:5 11:3", With(kStredni, 1, "0.02;0.04"), kHvezdicka},
    {"large", BuildLargeTownLocationIndexBands, kDecreesFrom364, 4, "1:3 2:3 3:5 4:3 5:3 6:2 7:5 8:3", kVelke,
     kPoznamkaVelke},
    {"large_460", BuildLargeTownLocationIndexBands, kDecrees460, 4, "1:3 2:3 3:5 4:3 5:3 6:2 7:5 8:3",
     With(kVelke, 3, "-0.02;0;0.2"), kPoznamkaVelke},
    {"large_old", BuildLargeTownLocationIndexBands, kOldDecrees, 4, "1:3 2:3 3:5 4:5 5-:3 5:2 6:5 7:3",
     With(With(kVelke, 1, "[0..0.08];0;[0..0.1]"), 3, "-0.04;-0.02;0;0.03;0.05"), kHvezdicka},
};

// Adds nothing to the base class but a suite name of its own, which ties the instantiation below
// to the cases of this file.
class LocationBands : public BandTableTest {};

// ExpectCase is called without arguments, so what gets checked depends entirely on the kCases
// entry supplied as the test parameter.
TEST_P(LocationBands, RowsNumbersValuesAndNoteOfEachDecree) { ExpectCase(); }

// ValuesIn makes one test per kCases entry, so a new entry needs no further code. GoogleTest
// requires the names returned by BandCaseName to be unique within the suite and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, LocationBands, ::testing::ValuesIn(kCases), BandCaseName);

class LocationBandTexts : public BandTextsTest {};

// A star after the numeral marks a band whose value is chosen within limits and must be justified.
// The stars therefore follow kZmenyObce: bands I, II, IV and V are ranges and starred, band III is
// fixed at 0 and bare. Changing a band from range to fixed value means changing both places.
const QString kZmenyPasma = QStringLiteral(
    "I.* Výrazně negativní změny trvalého charakteru\r\nII.* Negativní změny\r\nIII. Bez vlivu\r\nIV.* Pozitivní "
    "změny\r\nV.* Výrazně pozitivní změny trvalého charakteru");
const QString kVlivyPasma =
    QStringLiteral("I.* Vlivy snižující cenu\r\nII. Bez dalších vlivů\r\nIII.* Vlivy zvyšující cenu");

// One regime from each end of the list is enough here, as these two rows are expected to read the
// same in every table. That includes the old garage table, whose last row is out of force but
// still has to carry its name and band texts.
TEST_F(LocationBandTexts, ChangesAndOtherInfluencesCloseEveryTable) {
  for (TBandBuilder b : std::initializer_list<TBandBuilder>{
           BuildGarageLocationIndexBands, BuildCottageLocationIndexBands, BuildSmallMunicipalityLocationIndexBands,
           BuildMidMunicipalityLocationIndexBands, BuildLargeTownLocationIndexBands})
    for (int decree : {kDecree3of2008, kDecree53of2016}) {
      const TPolePorovnavaci pole = Build(b, decree);
      // The tables have between 5 and 12 rows, so the closing pair is located from the end: for
      // garages n is 5 and the rows are 3 and 4. The count is unsigned, so a table with fewer than
      // two rows would make n - 2 wrap round to a huge index.
      const std::size_t n = pole.TabPorovnavaci.size();
      const TTabPorovnavaciRadek &zmeny = pole.TabPorovnavaci[n - 2];
      const TTabPorovnavaciRadek &vlivy = pole.TabPorovnavaci[n - 1];
      EXPECT_EQ(zmeny.NazevZnaku, QStringLiteral("Změny v okolí s vlivem\r\nna cenu nemovitosti"));
      EXPECT_EQ(zmeny.PopisPasma, kZmenyPasma);
      EXPECT_EQ(vlivy.NazevZnaku, QStringLiteral("Vlivy neuvedené"));
      EXPECT_EQ(vlivy.PopisPasma, kVlivyPasma);
    }
}

TEST_F(LocationBandTexts, GaragesAndCottages) {
  const TPolePorovnavaci g = Build(BuildGarageLocationIndexBands, kDecree364of2010);
  EXPECT_EQ(g.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Mimo souvisle zastavěné území obce\r\nII. Na okraji souvisle zastav. území obce\r\nIII. "
                           "V souvisle zastavěné části obce\r\nIV. V souvisle zastavěné části obce poblíž centra "
                           "obce\r\nV. Centrum obce"));
  EXPECT_EQ(g.TabPorovnavaci[2].PopisPasma,
            QStringLiteral("I.* Konfliktní skupiny obyvatel\r\nII. Bezproblémové okolí"));

  // Both variants are built side by side, so that each text can be shown either to change between
  // the periods or to stay the same.
  const TPolePorovnavaci novy = Build(BuildCottageLocationIndexBands, kDecree460of2009);
  const TPolePorovnavaci stary = Build(BuildCottageLocationIndexBands, kPrinciples30Jan2009);
  const QString prostredi = QStringLiteral("Životní prostředí\r\na atraktivita oblasti");
  EXPECT_EQ(novy.TabPorovnavaci[0].NazevZnaku, prostredi);
  EXPECT_EQ(stary.TabPorovnavaci[0].NazevZnaku, prostredi);
  // BandLine counts bands from zero, so index 3 is the line that begins with "IV.".
  EXPECT_EQ(BandLine(novy.TabPorovnavaci[0], 3), QStringLiteral("IV. Oblíbené rekreační oblasti"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[0], 3),
            QStringLiteral("IV. Vyhledávané rekreační oblasti, horská střediska"));
  EXPECT_EQ(BandLine(novy.TabPorovnavaci[0], 5),
            QStringLiteral("VI. Vyhledávané rekreační oblasti (např. horská střediska a lázeňská místa typ A dle tab. "
                           "2 přílohy č. 14), okres Praha-západ a Praha-východ"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[0], 5),
            QStringLiteral("VI. Nemovitost v okrese Praze - západ a Praha - východ"));
  // These texts do not depend on the period, so the same expectations run over both tables. The
  // stars again follow the ranges: in row 6 only band III is one, in row 7 only band II, in row 8
  // only band I.
  for (const TPolePorovnavaci *p : {&novy, &stary}) {
    EXPECT_EQ(BandLine(p->TabPorovnavaci[0], 4),
              QStringLiteral("V. Nemovitost v městech uvedených v příloze č. 39 a městech nad 50 000 obyvatel nebo ve "
                             "vzdálenosti do 20 km od nich, kromě okresů Praha - západ a Praha - východ"));
    EXPECT_EQ(p->TabPorovnavaci[6].PopisPasma,
              QStringLiteral("I. Žádné\r\nII. Obchod nebo služby\r\nIII.* Obchody a služby (lékař)"));
    EXPECT_EQ(p->TabPorovnavaci[7].PopisPasma, QStringLiteral("I. Žádné\r\nII.* V místě - přístupné veřejnosti"));
    EXPECT_EQ(p->TabPorovnavaci[8].PopisPasma, QStringLiteral("I.* Konfliktní skupiny\r\nII. Bezproblémové okolí"));
  }
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[1], 0),
            QStringLiteral("I. Les ani vodní plocha je ve vzdálenosti nad 2000 m"));
  // Only the name of this row differs; its three band texts were found equal in the loop above.
  EXPECT_EQ(novy.TabPorovnavaci[6].NazevZnaku, QStringLiteral("Obchod a služby\r\nv okolí"));
  EXPECT_EQ(stary.TabPorovnavaci[6].NazevZnaku, QStringLiteral("Obchod a služby\r\n(okolí nemovitosti)"));
  // The sports band in range 0 to +0.10 has its limits in force.
  EXPECT_EQ(novy.TabPorovnavaci[7].Meze[1], (TMinMax{true, 0, 0.10}));
}

TEST_F(LocationBandTexts, SmallMunicipalities) {
  const TPolePorovnavaci novy = Build(BuildSmallMunicipalityLocationIndexBands, kDecree450of2012);
  const TPolePorovnavaci stary = Build(BuildSmallMunicipalityLocationIndexBands, kDecree3of2008);
  // Nine names for eleven rows: the two closing rows are covered by
  // ChangesAndOtherInfluencesCloseEveryTable. Both lists are indexed by the same position, so they
  // must stay equal in length; the loop takes its bound from this one.
  const std::vector<QString> nazvyNove = {
      QStringLiteral("Význam obce z hlediska\r\nzeměpisného, kulturního\r\nnebo hospodářského"),
      QStringLiteral("Poloha nemovitosti\r\nv obci"),
      QStringLiteral("Okolní zástavba a životní\r\nprostředí v okolí\r\nnemovitosti"),
      QStringLiteral("Obchod, služby,\r\nkultura v obci **"),
      QStringLiteral("Školství a sport\r\nv obci **"),
      QStringLiteral("Zdravotní zařízení\r\nv obci **"),
      QStringLiteral("Veřejná doprava"),
      QStringLiteral("Obyvatelstvo"),
      QStringLiteral("Nezaměstnanost v obci\r\na okolí")};
  const std::vector<QString> nazvyStare = {QStringLiteral("Úřady v obci"),
                                           QStringLiteral("Poloha nemovitosti"),
                                           QStringLiteral("Okolní zástavba a životní\r\nprostředí"),
                                           QStringLiteral("Obchod, služby,\r\nkultura v obci **"),
                                           QStringLiteral("Školství a sport"),
                                           QStringLiteral("Zdravotní zařízení"),
                                           QStringLiteral("Veřejná doprava"),
                                           QStringLiteral("Obyvatelstvo"),
                                           QStringLiteral("Pracovní příležitosti")};
  // Rows 3, 6 and 7 have the same name in both periods and the other six differ. The index is
  // printed on failure because the message would otherwise not tell which row was compared.
  for (std::size_t i = 0; i < nazvyNove.size(); ++i) {
    EXPECT_EQ(novy.TabPorovnavaci[i].NazevZnaku, nazvyNove[i]) << i;
    EXPECT_EQ(stary.TabPorovnavaci[i].NazevZnaku, nazvyStare[i]) << i;
  }
  // The first row changes its subject between the periods, from offices to the importance of the
  // municipality. That is why `small_old` replaces its values too: three fixed values then, one
  // fixed value and two ranges now.
  EXPECT_EQ(novy.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Bez většího významu\r\nII. Vyhledávané (např. lázeňská místa typ B, předměstí "
                           "měst)\r\nIII. Vyhlášené (např. lázeňská místa typ A, vyhledávaná horská střediska, "
                           "předměstí velkých měst)"));
  EXPECT_EQ(stary.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Žádný úřad\r\nII. Obecní úřad\r\nIII. Obecní úřad, pošta"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[1], 1), QStringLiteral("II. Na okraji zastavěného území obce"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[1], 2), QStringLiteral("III. Uvnitř souvisle zastavěného území obce"));
  const QString obyvatelstvo = QStringLiteral("I.* Konfliktní skupiny v okolních bytech nebo sousedních rodinných "
                                              "domech (RD) nebo v okolí\r\nII. Bezproblémové okolí");
  EXPECT_EQ(novy.TabPorovnavaci[7].PopisPasma, obyvatelstvo);
  EXPECT_EQ(stary.TabPorovnavaci[7].PopisPasma, obyvatelstvo);
  EXPECT_EQ(novy.TabPorovnavaci[8].PopisPasma,
            QStringLiteral("I. Vyšší než je průměr v kraji\r\nII. Průměrná nezaměstnanost\r\nIII. Nižší než je průměr "
                           "v kraji"));
  EXPECT_EQ(stary.TabPorovnavaci[8].PopisPasma,
            QStringLiteral("I. Bez pracovních možností v obci nebo okolí\r\nII. Omezené pracovní možnosti v obci nebo "
                           "okolí\r\nIII. Dostatečná nabídka prac. možností v obci nebo okolí"));
}

TEST_F(LocationBandTexts, MiddleMunicipalities) {
  const TPolePorovnavaci novy = Build(BuildMidMunicipalityLocationIndexBands, kDecree441of2013);
  const TPolePorovnavaci stary = Build(BuildMidMunicipalityLocationIndexBands, kPrinciples1Jan2010);
  // The first row stays in place, not in force, with its own name and values.
  EXPECT_EQ(stary.TabPorovnavaci[0].NazevZnaku, novy.TabPorovnavaci[0].NazevZnaku);
  // Keeping the unused row complete leaves the indexes aligned between the periods. The offices
  // are index 1 in both tables, although printed as row 2 in the new one and row 1 in the old.
  EXPECT_EQ(stary.TabPorovnavaci[0].Hodnoty, novy.TabPorovnavaci[0].Hodnoty);
  EXPECT_EQ(novy.TabPorovnavaci[0].PopisPasma,
            QStringLiteral("I. Bez většího významu\r\nII. Vyhledávané (např. lázeňská místa typ B, předměstí měst, "
                           "aj.)\r\nIII. Vyhlášené (např. lázeňská místa typ A, vyhled. horská střediska, předměstí "
                           "velkých měst, aj.)"));
  // Bands II and III meet at +0.03 and both include it.
  EXPECT_EQ(novy.TabPorovnavaci[0].Meze[1].Max, 0.03);
  EXPECT_EQ(novy.TabPorovnavaci[0].Meze[2].Min, 0.03);
  EXPECT_EQ(novy.TabPorovnavaci[1].NazevZnaku, QStringLiteral("Úřady v obci"));
  EXPECT_EQ(
      BandLine(stary.TabPorovnavaci[1], 0),
      QStringLiteral("I. Obecní úřad, popř. městský úřad se stavebním úřadem nebo banka nebo policie nebo pošta"));
  // The doubled spaces belong to the expected wording; tidying them in this string would make the
  // comparison fail.
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[2], 1),
            QStringLiteral("II. Na okraji  zastavěného území  obce  nebo v nesrostlém území obce"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[2], 2), QStringLiteral("III. V souvisle zastavěném území obce"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[2], 3), QStringLiteral("IV. V centru obce"));
  EXPECT_EQ(novy.TabPorovnavaci[3].NazevZnaku,
            QStringLiteral("Okolní zástavba a životní\r\nprostředí v okolí\r\nnemovitosti"));
  EXPECT_EQ(stary.TabPorovnavaci[3].NazevZnaku, QStringLiteral("Okolní zástavba a životní\r\nprostředí"));
  EXPECT_EQ(BandLine(novy.TabPorovnavaci[8], 0),
            QStringLiteral("I.* Konfliktní skupiny v okolních bytech nebo v okolí nemovitosti"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[8], 0),
            QStringLiteral("I.* Konfliktní skupiny v okolních bytech nebo sousedních rodinných domech (RD) nebo v "
                           "okolí"));
  EXPECT_EQ(novy.TabPorovnavaci[9].PopisPasma,
            QStringLiteral("I. Vyšší než je průměr v kraji\r\nII. Odpovídá průměru v kraji\r\nIII. Nižší než je "
                           "průměr v kraji"));
  EXPECT_EQ(stary.TabPorovnavaci[9].NazevZnaku, QStringLiteral("Pracovní příležitosti\r\nv obci"));
  EXPECT_EQ(stary.TabPorovnavaci[9].PopisPasma,
            QStringLiteral("I. Omezené pracovní možnosti v obci a okolí\r\nII. Dostatečná nabídka prac. možností v "
                           "obci a okolí (místní a spotřební průmysl, administrativa)\r\nIII. Optimální nabídka "
                           "pracovních možností v obci a okolí"));
}

// 456/2008 stands for the older regimes and 364/2010 for the later ones. Only rows whose wording
// matters for the difference are compared.
TEST_F(LocationBandTexts, LargeTowns) {
  const TPolePorovnavaci novy = Build(BuildLargeTownLocationIndexBands, kDecree364of2010);
  const TPolePorovnavaci stary = Build(BuildLargeTownLocationIndexBands, kDecree456of2008);
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[0], 1), QStringLiteral("II. Nesrostlá území obce"));
  EXPECT_EQ(BandLine(stary.TabPorovnavaci[0], 2), QStringLiteral("III. V souvisle zastavěném území"));
  EXPECT_EQ(novy.TabPorovnavaci[1].NazevZnaku, QStringLiteral("Význam lokality v obci,\r\noblasti, okresu a)"));
  EXPECT_EQ(novy.TabPorovnavaci[1].PopisPasma,
            QStringLiteral("I.* Nepreferované\r\nII. Bez vlivu\r\nIII.* Preferované"));
  EXPECT_EQ(stary.TabPorovnavaci[1].NazevZnaku, QStringLiteral("Místní obliba v obci\r\nnebo v oblasti"));
  EXPECT_EQ(stary.TabPorovnavaci[1].PopisPasma,
            QStringLiteral("I.* nepreferované\r\nII. Bez vlivu\r\nIII.* preferované"));
  EXPECT_EQ(novy.TabPorovnavaci[2].NazevZnaku,
            QStringLiteral("Okolní zástavba\r\na životní prostředí\r\nv okolí nemovitosti"));
  EXPECT_EQ(stary.TabPorovnavaci[2].NazevZnaku, QStringLiteral("Okolní zástavba\r\na životní prostředí"));
  EXPECT_EQ(novy.TabPorovnavaci[3].NazevZnaku, QStringLiteral("Dopravní spojení b)"));
  EXPECT_EQ(stary.TabPorovnavaci[3].NazevZnaku, QStringLiteral("Veřejná doprava"));
  // The five bands combine access to the centre with parking, which explains why this row has five
  // values before 460/2009 and why the separate parking row is out of force in the same period.
  EXPECT_EQ(stary.TabPorovnavaci[3].PopisPasma,
            QStringLiteral("I. Špatná dostupnost centra města, omezené parkovací možnosti\r\nII. Špatná dostupnost "
                           "centra města, dobré parkovací možnosti\r\nIII. Dobrá dostupnost centra města nebo centrum "
                           "města bez možnosti privátního parkovací v okolí nemovitosti\r\nIV. Dobrá dostupnost "
                           "centra měst, dobré parkovací možnosti\r\nV. Centrum města s možností privátního parkování "
                           "v okolí nemovitosti"));
  // Parking is not in force before 460/2009 but keeps its name and values.
  EXPECT_EQ(stary.TabPorovnavaci[4].NazevZnaku, QStringLiteral("Parkovací možnosti\r\nv okolí nemovitosti"));
  EXPECT_EQ(stary.TabPorovnavaci[4].Hodnoty, novy.TabPorovnavaci[4].Hodnoty);
}

// The frame links the unemployment row by its lower-cased name.
TEST_F(LocationBandTexts, UnemploymentRowOfTheMunicipalityTablesFrom460) {
  // Collects every matching index instead of stopping at the first, so a second row with this word
  // would fail the test as well. Lower-casing is needed because the name starts with a capital:
  // "Nezaměstnanost v obci\r\na okolí".
  const auto radky = [](const TPolePorovnavaci &p) {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < p.TabPorovnavaci.size(); ++i)
      if (p.TabPorovnavaci[i].NazevZnaku.toLower().contains(QStringLiteral("nezaměstnanost")))
        r.push_back(i);
    return r;
  };
  // The braces make a list holding the single index 8; parentheses would make eight zeros. In the
  // middle table the row sits one place later, at 9, because that table has an extra row near its
  // start.
  EXPECT_EQ(radky(Build(BuildSmallMunicipalityLocationIndexBands, kDecree460of2009)), std::vector<std::size_t>{8});
  EXPECT_EQ(radky(Build(BuildMidMunicipalityLocationIndexBands, kDecree460of2009)), std::vector<std::size_t>{9});
  // Before 460/2009 the same place holds "Pracovní příležitosti", which does not contain the word,
  // so nothing may be found.
  EXPECT_TRUE(radky(Build(BuildSmallMunicipalityLocationIndexBands, kDecree3of2008)).empty());
  EXPECT_TRUE(radky(Build(BuildLargeTownLocationIndexBands, kDecree460of2009)).empty());
}

} // namespace
