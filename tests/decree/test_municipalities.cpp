// Municipality names and the decree locations: list codes, tolerant names and
// regions, population bands in every written form, the region of a location,
// the location line for a municipality and the check of an item's location.

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uNazvyObci.h"
#include "tests/support/RaisedMessage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

// The tables hold Czech text as narrow literals, which this decodes as UTF-8. Read as Latin-1, an
// accented letter would become two characters, so name comparisons and the character positions
// expected below would no longer hold.
QString U(const char *text) { return QString::fromUtf8(text); }

// Needed for failure messages only: a standard output stream takes a std::string but has no
// operator for a QString.
std::string S(const QString &text) { return text.toStdString(); }

// Stands for the missing upper limit of a band, so "nad 50 000" is 50000 to INT_MAX. A number too
// large for an int is expected to give the same value, so such a limit reads as open instead of
// wrapping round to a negative one.
constexpr int kOpen = INT_MAX;

// ---------------------------------------------------------------- list codes

TEST(Municipalities, LeadingCodeOfAListEntry) {
  struct TCase {
    const char *Entry;
    int Code;
  };
  // An entry of blanks or dots counts as "nothing chosen" and gives 0 without an error. Leading
  // blanks are skipped, and the code ends before the dash, so " 600016 - Praha-Zbraslav" gives
  // 600016.
  const TCase cases[] = {
      {"", 0}, {"  ", 0}, {"...", 0}, {"123 - Benešov", 123}, {"12", 12}, {" 600016 - Praha-Zbraslav", 600016},
  };
  for (const TCase &c : cases) {
    // Both functions run over one table because they must agree on each of these entries; a change
    // to one that gives a different code fails here.
    EXPECT_EQ(ParseLeadingCode(U(c.Entry)), c.Code) << c.Entry;
    EXPECT_EQ(ParseLeadingCodeOf(U(c.Entry)), c.Code) << c.Entry;
  }
}

// Text that is present but not a number raises an error, unlike the blank entries above, which
// give 0. The message is compared whole, quotes included. For "Horní - Lhota" it quotes just
// 'Horní', so the entry is cut before the conversion is tried.
TEST(Municipalities, AnEntryWithoutACodeIsAConversionError) {
  EXPECT_EQ(RaisedMessage([] { ParseLeadingCode(U("Benešov")); }), U("'Benešov' není platné celé číslo"));
  EXPECT_EQ(RaisedMessage([] { ParseLeadingCodeOf(U("Horní - Lhota")); }), U("'Horní' není platné celé číslo"));
}

// ---------------------------------------------------------------- names and regions

TEST(Municipalities, NamesCompareWithoutBlanksAndLetterCase) {
  struct TCase {
    const char *A;
    const char *B;
    bool Same;
  };
  // Blanks and letter case are ignored but accents are not: "Kolín" and "Kolin" stay two places.
  // An empty name equals one made of blanks, so a caller that treats a match as a found place has
  // to rule out empty names itself.
  const TCase cases[] = {
      {"Praha - západ", "PRAHA-ZÁPAD", true},
      {"žďár nad sázavou", "Žďár nad Sázavou", true},
      {"Ústí nad Orlicí", "ÚstínadOrlicí", true},
      {"Kolín", "Kolin", false},
      {"Praha 5", "Praha 6", false},
      {"Praha\u00a05", "Praha 5", true}, // a no-break space is a blank too
      {"", "  ", true},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SameNameIgnoringBlanks(U(c.A), U(c.B)), c.Same) << c.A << " / " << c.B;
  // Pins the compared form itself: upper case, accents kept, blanks gone. Upper-casing has to
  // cover the accented letters, "š" to "Š" and "á" to "Á", or two spellings of one name would
  // differ.
  EXPECT_EQ(NormalizeNameForCompare(U("Františkovy lázně")), U("FRANTIŠKOVYLÁZNĚ"));
}

TEST(Municipalities, RegionsCompareWithoutTheWordKraj) {
  struct TCase {
    const char *A;
    const char *B;
    bool Same;
  };
  // The word may stand first or last, in either letter case, and on one side or both. What remains
  // is still compared as a whole, so two different regions that both carry the word do not match.
  const TCase cases[] = {
      {"Jihočeský kraj", "JIHOČESKÝ", true},
      {"Kraj Vysočina", "Vysočina", true},
      {"kraj Vysočina", "Kraj Vysočina", true},
      {"Jihočeský kraj", "Plzeňský kraj", false},
      {"Praha", "Praha", true},
      {"Jihomoravský kraj", "Jihomoravský", true},
      {"Moravskoslezský", "Moravskoslezský kraj", true},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SameRegionName(U(c.A), U(c.B)), c.Same) << c.A << " / " << c.B;
}

TEST(Municipalities, RegionOfALocation) {
  struct TCase {
    const char *Name;
    const char *Region;
  };
  // The lookup takes whole names, so "Praha 5" finds nothing although "Praha" does; a district
  // number has to be removed before asking. The answer is the region's full printed form whatever
  // the letter case of the input, and an empty text means that the name is not known.
  const TCase cases[] = {
      {"praha - západ", "Středočeský kraj"},
      {"Praha - východ", "Středočeský kraj"},
      {"Praha", "Praha"},
      {"BRNO", "Jihomoravský kraj"},
      {"Brno - venkov", "Jihomoravský kraj"},
      {"Plzeň - jih", "Plzeňský kraj"},
      {"františkovy lázně", "Karlovarský kraj"},
      {"Žďár nad Sázavou", "Kraj Vysočina"},
      {"Ústí nad Orlicí", "Pardubický kraj"},
      {"Ústí nad Labem", "Ústecký kraj"},
      {"Frýdek-Místek", "Moravskoslezský kraj"},
      {"Ostrava", "Moravskoslezský kraj"},
      {"Luhačovice", "Zlínský kraj"},
      {"Šumperk", "Olomoucký kraj"},
      {"Semily", "Liberecký kraj"},
      {"Trutnov", "Královéhradecký kraj"},
      {"Tábor", "Jihočeský kraj"},
      {"Horní Lhota", ""},
      {"Praha 5", ""},
      {"", ""},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(RegionOfLocation(U(c.Name)), U(c.Region)) << c.Name;
}

// ---------------------------------------------------------------- population numbers and bands

TEST(Municipalities, LastPositionThatIsNeitherBlankNorDigit) {
  struct TCase {
    const char *Text;
    int Position;
  };
  // Positions count from 1, so 0 can mean that there is no such character. In "Praha 5" the last
  // letter is the fifth character and the result is 5, which is also the length of the text left
  // once the number is cut off. In "Kolín 2-10 " the dash is the eighth character, and it stops
  // the search just as a letter does.
  const TCase cases[] = {{"", 0}, {"123 45", 0}, {"Praha 5", 5}, {"Kolín 2-10 ", 8}, {"a", 1}, {"Brno 1 2 ", 4}};
  for (const TCase &c : cases)
    EXPECT_EQ(LastNonDigitPosition(U(c.Text)), c.Position) << c.Text;
}

TEST(Municipalities, PopulationNumberTakenOffTheEnd) {
  struct TCase {
    const char *Text;
    bool Taken;
    const char *Rest;
    int Number;
  };
  // A thousands word multiplies the number before it: "2-10 tisíc" gives 10000, and the word alone
  // gives 0 but still counts as taken. The dash or band word stays in the rest, where it still
  // tells which limit the number was. Size alone does not decide whether a number is a population:
  // "nad 1 001" is taken while the larger "Kolín 10 002" is left. 2 147 483 thousand still fits an
  // int; 9 999 999 thousand does not.
  const TCase cases[] = {
      {"Kolín 10 001 - 50 000", true, "Kolín 10 001 -", 50000},
      {"Kolín 2-10 tisíc", true, "Kolín 2-", 10000},
      {"do 2 tisíce", true, "do", 2000},
      {"do 2 TISÍC", true, "do", 2000},
      {"BENEŠOV 5 - 15 tis.", true, "BENEŠOV 5 -", 15000},
      {"nad 1 001", true, "nad", 1001},
      {"Kolín do 1000000", true, "Kolín do", 1000000},
      {"tisíc", true, "", 0},
      {"2 147 483 tisíc", true, "", 2147483000},
      {"9 999 999 tisíc", true, "", kOpen}, // beyond an int: the open end
      {"Praha 5", false, "Praha 5", 77},
      {"Beroun", false, "Beroun", 77},
      {"Kolín 10 002", false, "Kolín 10 002", 77},
  };
  for (const TCase &c : cases) {
    QString text = U(c.Text);
    // The parser changes both arguments in place. The 77 is a marker that no accepted case yields,
    // so it shows that a refused text leaves the number as well as the text untouched.
    int number = 77;
    EXPECT_EQ(ParsePopulationNumber(text, number), c.Taken) << c.Text;
    EXPECT_EQ(text, U(c.Rest)) << c.Text;
    EXPECT_EQ(number, c.Number) << c.Text;
  }
}

TEST(Municipalities, PopulationBandInEveryWrittenForm) {
  struct TCase {
    const char *Entry;
    const char *Name;
    // District number, or 0 when the entry has none. In this table an entry has either a number or
    // a band, not both.
    int Number;
    int Lower;
    // An upper limit of 0 marks an entry without a band. The lower limit cannot serve for that,
    // because "do 2 000" also has a lower limit of 0.
    int Upper;
  };
  // One thousands word covers both limits, so "2-10 tisíc" is 2000 to 10000. "nad 50 000" keeps
  // 50000 as its lower limit, not 50001, so code that uses the band must itself treat that limit
  // as excluded. When a population remains that no dash, "do" or "nad" explains, the name comes
  // back empty, so the entry cannot be matched to a place by mistake.
  const TCase cases[] = {
      {"Kolín 10 001 - 50 000 obyvatel", "Kolín", 0, 10001, 50000},
      {"Kolín 2-10 tisíc", "Kolín", 0, 2000, 10000},
      {"Brno 2 - 10 tisíce", "Brno", 0, 2000, 10000},
      {"Obec 1-2 tisíce obyvatel", "Obec", 0, 1000, 2000},
      {"Benešov nad 50 000", "Benešov", 0, 50000, kOpen},
      {"Benešov nad 50 000 obyvatel", "Benešov", 0, 50000, kOpen},
      {"Kladno do 2 000 obyvatel", "Kladno", 0, 0, 2000},
      {"Kutná Hora do 2 tisíc", "Kutná Hora", 0, 0, 2000},
      // 452/2003's bands
      {"BENEŠOV 5 - 15 tis. obyvatel", "BENEŠOV", 0, 5000, 15000},
      {"BENEŠOV do 1 tis. obyvatel", "BENEŠOV", 0, 0, 1000},
      {"VSETÍN nad 25 tis. obyvatel", "VSETÍN", 0, 25000, kOpen},
      {"Praha-východ 15 - 25 tis. obyvatel", "Praha-východ", 0, 15000, 25000},
      {"Kolín do 1000000", "Kolín", 0, 0, 1000000},
      {"Mladá Boleslav nad 10 000 do 50 000 obyvatel", "Mladá Boleslav", 0, 10000, 50000},
      {"Ústí nad Labem 2 001 - 10 000 obyvatel", "Ústí nad Labem", 0, 2001, 10000},
      {"Praha-východ do 2 000 obyvatel", "Praha-východ", 0, 0, 2000},
      {"Kolín 10\u00a0001 - 50\u00a0000", "Kolín", 0, 10001, 50000},
      // the dash as the decrees print it
      {"Benešov 2 001 \u2013 5 000", "Benešov", 0, 2001, 5000},
      // districts and parts of municipalities
      {"Praha 5", "Praha", 5, 0, 0},
      {"Praha 10", "Praha", 10, 0, 0},
      {"Brno 1", "Brno", 1, 0, 0},
      {"Karlovy Vary 4", "Karlovy Vary", 4, 0, 0},
      {"Brno-venkov", "Brno-venkov", 0, 0, 0},
      {"Ústí nad Labem", "Ústí nad Labem", 0, 0, 0},
      {"Beroun", "Beroun", 0, 0, 0},
      {"  Beroun  ", "Beroun", 0, 0, 0},
      {"Benešov obyvatel", "Benešov", 0, 0, 0},
      {"", "", 0, 0, 0},
      {"...", "...", 0, 0, 0},
      // a population the band words do not explain
      {"Praha 1000", "", 0, 0, 0},
      {"Hradec Králové 50 000 obyvatel", "", 0, 0, 0},
      {"Kolín od 2 001", "", 0, 0, 0},
      // "obyvatel" is dropped in its exact letter case only
      {"Kolín 2 001 OBYVATEL", "Kolín 2 001 OBYVATEL", 0, 0, 0},
  };
  for (const TCase &c : cases) {
    const TPopulationBand band = ParsePopulationBand(U(c.Entry));
    // The extra parentheses keep the preprocessor from splitting the braced value at its commas.
    // One comparison covers all four fields, so the message prints each of them to show which one
    // differs.
    EXPECT_EQ(band, (TPopulationBand{U(c.Name), c.Number, c.Lower, c.Upper}))
        << c.Entry << " -> " << S(band.Name) << ", " << band.Number << ", " << band.Lower << ", " << band.Upper;
  }
}

TEST(Municipalities, BandNumberIsTheLeadingRunOfDigits) {
  struct TCase {
    const char *Text;
    int Number;
  };
  // Blanks between digits are skipped and any other character ends the number, so "50 000 - 60"
  // gives 50000. Text without a leading number gives -1, which keeps it apart from a real 0.
  const TCase cases[] = {
      {" 2 001 obyvatel", 2001}, {"10 000", 10000},      {"abc", -1}, {"", -1}, {"  ", -1},
      {"50 000 - 60", 50000},    {"99999999999", kOpen},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(ParseBandNumber(U(c.Text)), c.Number) << c.Text;
}

TEST(Municipalities, BandRangeOfALocationLine) {
  struct TCase {
    const char *Text;
    bool Band;
    int Lower;
    int Upper;
  };
  // A dash makes both sides get read as numbers before the verdict, so "Praha - ostatní oblasti"
  // returns false yet sets both limits to -1, and "abc - 5" sets -1 and 5. The limits therefore
  // mean nothing when the result is false. "nad 50 000" and "od 1 001" both return just the
  // written number, although the first excludes it and the second includes it.
  const TCase cases[] = {
      {"do 2 000 obyvatel", true, 0, 2000},
      {"  Do 1 000 obyvatel ", true, 0, 1000},
      {"nad 50 000 obyvatel", true, 50000, kOpen},
      {"od 1 001 obyvatel", true, 1001, kOpen},
      {"2 001 a více obyvatel", true, 2001, kOpen},
      {"10 001 - 50 000 obyvatel", true, 10001, 50000},
      {"2 001 - 10 000 obyvatel", true, 2001, 10000},
      {"abc - 5", false, -1, 5},
      {"Praha - ostatní oblasti", false, -1, -1},
      {"Frýdek-Místek", false, -1, -1},
      {"ostatní obce", false, 7, 7},
      {"Brno", false, 7, 7},
      // place names that begin like a band word name no band
      {"Domažlice", false, 7, 7},
      {"Odry", false, 7, 7},
      {"Nadějkov", false, 7, 7},
  };
  for (const TCase &c : cases) {
    // The starting 7 differs from the -1 of a failed number, so the checks can tell a text whose
    // limits were never written from one whose sides were read and refused.
    int lower = 7;
    int upper = 7;
    EXPECT_EQ(ParseBandRange(U(c.Text), lower, upper), c.Band) << c.Text;
    EXPECT_EQ(lower, c.Lower) << c.Text;
    EXPECT_EQ(upper, c.Upper) << c.Text;
  }
}

// ---------------------------------------------------------------- the location line for a municipality

TEST(Municipalities, PlaceOfAMunicipality) {
  struct TCase {
    const char *Entry;
    bool Placed;
    const char *Region;
  };
  // The entry is parsed first and the region is looked up by the parsed name. That is why "Praha
  // 5" is placed here, while the direct region lookup above finds nothing for the same text. An
  // unknown place fails just like an empty entry.
  const TCase cases[] = {
      {"", false, ""},
      {"...", false, ""},
      {"Horní Lhota", false, ""},
      {"Brno", true, "Jihomoravský kraj"},
      {"Praha 5", true, "Praha"},
      {"Kolín do 1000000", true, "Středočeský kraj"},
      {"Praha - západ do 2 000 obyvatel", true, "Středočeský kraj"},
      // A municipality the decree does not list, by its district.
      {"Brno - venkov do 1000000", true, "Jihomoravský kraj"},
  };
  for (const TCase &c : cases) {
    TMunicipalityPlace place;
    EXPECT_EQ(PlaceMunicipality(U(c.Entry), place), c.Placed) << c.Entry;
    // The region is compared after success only; what a failed call leaves in the place is not
    // fixed by this test.
    if (c.Placed) {
      EXPECT_EQ(place.Region, U(c.Region)) << c.Entry;
    }
  }
}

QStringList Lines(std::initializer_list<const char *> Texts) {
  QStringList lines;
  for (const char *text : Texts)
    lines << U(text);
  return lines;
}

TEST(Municipalities, LocationLineByNameThenBandThenOthers) {
  // This list has no "ostatní" line, so a town above 50 000 that it does not name gets -1.
  const QStringList centralBohemia =
      Lines({"Benešov", "Beroun", "Kladno", "Kolín", "Praha - východ", "Praha - západ", "10 001 - 50 000 obyvatel",
             "2 001 - 10 000 obyvatel", "do 2 000 obyvatel"});
  const QStringList prague = Lines({"Praha 1", "Praha 2", "Praha 5", "Praha 10", "Praha - ostatní oblasti"});
  const QStringList brno = Lines({"Brno", "nad 50 000 obyvatel", "ostatní obce"});
  // The two "nad" bands overlap: 370000 is in both and must take the later one, index 2, while
  // 20000 is in the first alone and 2000 falls through to "ostatní obce".
  const QStringList bands = Lines({"nad 10 000 obyvatel", "Jihlava", "nad 50 000 obyvatel", "ostatní obce"});
  // With no band in the list, "ostatní" is usable even when the population is unknown. The two
  // such lines show that the later one is taken.
  const QStringList others = Lines({"ostatní obce", "Jihlava", "Praha - ostatní oblasti", "Třebíč"});
  struct TCase {
    const QStringList *Locations;
    const char *Entry;
    int Population;
    int Index;
  };
  // The band line is chosen by the population passed in, not by the band written in the entry:
  // "Kolín do 1000000" goes to index 6, 7 or 8 for 30000, 2001 and 1500. Names are compared whole,
  // so "Praha" does not select "Praha - východ".
  const TCase cases[] = {
      {&centralBohemia, "Kolín", 30000, 3},
      {&centralBohemia, "KOLÍN", 30000, 3},
      {&centralBohemia, "Kolín do 1000000", 30000, 6}, // a band never selects by name
      {&centralBohemia, "Kolín do 1000000", 1500, 8},
      {&centralBohemia, "Kolín do 1000000", 2001, 7},
      {&centralBohemia, "Mělník", 10001, 6},
      {&centralBohemia, "Praha-západ do 2 000 obyvatel", 1500, 5}, // the Prague districts do
      {&centralBohemia, "Praha - východ nad 50 000", 60000, 4},
      {&centralBohemia, "Mělník", 60000, -1},
      {&prague, "Praha 5", 1300000, 2},
      {&prague, "Praha 10", 1300000, 3},
      {&prague, "Praha 22", 1300000, 4},
      {&brno, "Brno", 370000, 0},
      {&bands, "Brno", 370000, 2}, // the last band that holds it
      {&bands, "Brno", 20000, 0},
      {&bands, "Brno", 2000, 3},
      {&others, "Brno", 370000, 2}, // the last line with "ostatní"
      {&centralBohemia, "Praha", 1300000, -1},
      // An unknown population (0) picks no band, nor "ostatní" where a band
      // may be the place's; a name still selects its line.
      {&centralBohemia, "Kolín do 1000000", 0, -1},
      {&centralBohemia, "Kolín", 0, 3},
      {&centralBohemia, "Praha-západ do 2 000 obyvatel", 0, 5},
      {&bands, "Brno", 0, -1},
      {&brno, "Brno", 0, 0},
      {&prague, "Praha 22", 0, 4},
      {&others, "Brno - venkov do 1000000", 0, 2},
  };
  for (const TCase &c : cases) {
    TMunicipalityPlace place;
    // An assertion that ends the test is used because the next call reads the entry stored in the
    // place, which would be meaningless if placing had failed.
    ASSERT_TRUE(PlaceMunicipality(U(c.Entry), place)) << c.Entry;
    EXPECT_EQ(LocationIndexForMunicipality(*c.Locations, place.Entry, c.Population), c.Index)
        << c.Entry << " " << c.Population;
  }
  // The first line that names the municipality or its district wins.
  TMunicipalityPlace place;
  ASSERT_TRUE(PlaceMunicipality(U("Praha 5"), place));
  // The plain "Praha" at index 1 is taken although the exact "Praha 5" follows it. Names thus go
  // by the first match, while bands and "ostatní" lines go by the last; changing the direction of
  // either search alters the result.
  EXPECT_EQ(LocationIndexForMunicipality(Lines({"Praha 1", "Praha", "Praha 5"}), place.Entry, 1300000), 1);
}

// ---------------------------------------------------------------- the check of an item's location

TEST(Municipalities, LocationOfAnItemAgainstTheMunicipality) {
  struct TCase {
    const char *Region;
    const char *Location;
    const char *Entry;
    int Population;
    bool Fits;
  };
  // The check accepts more than the single line the search above would pick: "Praha 5" also fits
  // "Praha - ostatní oblasti". "nad 50 000" refuses 50000 and accepts 50001, whereas "od 1 001"
  // accepts 1001 itself. A line with "do" does have its upper limit tested, so 2001 fails "do 2
  // 000". An empty municipality passes, but an unknown one such as "Horní Lhota" has no region to
  // match and fails.
  const TCase cases[] = {
      // no municipality: nothing to check
      {"Jihomoravský kraj", "Brno", "", 0, true},
      {"Jihomoravský kraj", "Brno", "...", 0, true},
      // region
      {"Středočeský kraj", "Kolín", "Kolín", 30000, true},
      {"Středočeský kraj", "KOLÍN", "Kolín", 30000, true},
      {"STŘEDOČESKÝ", "Kolín", "Kolín", 30000, true},
      {"Jihomoravský kraj", "Kolín", "Kolín", 30000, false},
      {"kraj Vysočina", "Jihlava", "Jihlava", 50000, true},
      {"Vysočina", "Jihlava", "Jihlava", 50000, true},
      {"Středočeský kraj", "Kolín", "Horní Lhota", 300, false},
      {"Praha", "Praha 5", "Praha 5", 1300000, true},
      {"Praha", "PRAHA 5", "Praha 5", 1300000, true},
      {"Praha", "Praha 6", "Praha 5", 1300000, false},
      {"Praha", "Praha - ostatní oblasti", "Praha 5", 1300000, true},
      // a band entry is not matched by name, but the Prague districts are
      {"Středočeský kraj", "Kolín", "Kolín do 1000000", 30000, false},
      {"Středočeský kraj", "Praha - západ", "Praha-západ do 2 000 obyvatel", 1500, true},
      // only the lower limit of a band line is tested
      {"Středočeský kraj", "10 001 - 50 000 obyvatel", "Kolín nad 50 000", 60000, true},
      {"Středočeský kraj", "10 001 - 50 000 obyvatel", "Kolín", 10001, true},
      {"Středočeský kraj", "10 001 - 50 000 obyvatel", "Kolín", 10000, false},
      {"Středočeský kraj", "nad 50 000 obyvatel", "Kolín", 50001, true},
      {"Středočeský kraj", "nad 50 000 obyvatel", "Kolín", 50000, false},
      {"Středočeský kraj", "nad 10 000 obyvatel", "Kolín", 10001, true},
      {"Středočeský kraj", "nad 10 000 obyvatel", "Kolín", 10000, false},
      {"Středočeský kraj", "2 001 - 10 000 obyvatel", "Kolín", 2001, true},
      {"Středočeský kraj", "2 001 - 10 000 obyvatel", "Kolín", 2000, false},
      {"Středočeský kraj", "do 2 000 obyvatel", "Kolín", 2000, true},
      {"Středočeský kraj", "do 2 000 obyvatel", "Kolín", 2001, false},
      {"Středočeský kraj", "2 001 a více obyvatel", "Kolín", 2001, true},
      {"Středočeský kraj", "2 001 a více obyvatel", "Kolín", 2000, false},
      {"Středočeský kraj", "do 1 000 obyvatel", "Kolín", 1000, true},
      {"Středočeský kraj", "do 1 000 obyvatel", "Kolín", 1001, false},
      {"Středočeský kraj", "od 1 001 obyvatel", "Kolín", 1001, true},
      {"Středočeský kraj", "od 1 001 obyvatel", "Kolín", 1000, false},
      {"Středočeský kraj", "ostatní obce", "Kolín", 1, true},
      // other texts by their exact wording only
      {"Středočeský kraj", "do 2000 obyvatel", "Kolín", 1500, false},
      {"Středočeský kraj", "Benešov", "Kolín", 30000, false},
      // an unknown population (0) refutes no band, but the region still counts
      {"Jihomoravský kraj", "10 001 - 50 000 obyvatel", "Brno - venkov do 1000000", 0, true},
      {"Jihomoravský kraj", "do 2 000 obyvatel", "Brno - venkov do 1000000", 0, true},
      {"Středočeský kraj", "10 001 - 50 000 obyvatel", "Brno - venkov do 1000000", 0, false},
      {"Jihomoravský kraj", "10 001 - 50 000 obyvatel", "Brno - venkov do 1000000", 10993, true},
      {"Jihomoravský kraj", "do 2 000 obyvatel", "Brno - venkov do 1000000", 10993, false},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(LocationMatchesMunicipality(U(c.Region), U(c.Location), U(c.Entry), c.Population), c.Fits)
        << c.Region << " / " << c.Location << " / " << c.Entry << " / " << c.Population;
}

// The quick test never turns away an entry whose parsed name is the name.
TEST(Municipalities, AnEntryMayBeginWithTheNameItParsesTo) {
  struct TCase {
    const char *Entry;
    const char *Name;
    // True means only that the full parse is worth doing, not that the names match: "Beroun"
    // passes for an empty name although it parses to "Beroun".
    bool May;
  };
  const TCase cases[] = {
      {"Kolín 10 001 - 50 000 obyvatel", "Kolín", true},
      {"  KOLÍN", "kolín", true},
      {"Praha 5", "Praha", true},
      {"Praha-západ do 2 000", "Praha - západ", true},
      {"Beroun", "", true},
      {"obyvatel Beroun", "Beroun", true},
      {"Berobyvateloun", "Beroun", true},
      {"Kolín", "Kladno", false},
      {"Kol", "Kolín", false},
      {"", "Kolín", false},
  };
  for (const TCase &c : cases) {
    EXPECT_EQ(MayBeginWithName(U(c.Entry), U(c.Name)), c.May) << c.Entry << " / " << c.Name;
    // Guards the table itself: a row whose parsed name equals the wanted name must expect true.
    // The opposite is not required, since a needless parse costs only time, while a wrong refusal
    // would lose a matching entry.
    if (SameNameIgnoringBlanks(ParsePopulationBand(U(c.Entry)).Name, U(c.Name))) {
      EXPECT_TRUE(c.May) << c.Entry;
    }
  }
}

// ---------------------------------------------------------------- the Kp area of a municipality

TEST(Municipalities, KpAreaOfAMunicipality) {
  const QStringList areas = Lines({"Praha 5", "Praha 6", "KOLÍN", "Kolín", "Beroun do 2 000 obyvatel",
                                   "Benešov 10 001 - 50 000 obyvatel", "Brno nad 50 000"});
  struct TCase {
    const char *Entry;
    int Index;
  };
  // Band limits may differ by one, so that "do 2 001" finds "do 2 000" and "10 000 - 50 000" finds
  // "10 001 - 50 000"; 2000 against 10001 is too far. District numbers get no such tolerance:
  // "Praha 7" does not find "Praha 6". An entry without a band does not match an area with one,
  // and of the two spellings of Kolín the first is returned.
  const TCase cases[] = {
      {"Kolín", 2},
      {"Praha 5", 0},
      {"Praha 6", 1},
      {"Praha 7", -1},
      {"Praha", -1},
      {"Beroun do 2 001 obyvatel", 4},
      {"Beroun", -1},
      {"Benešov 10 000 - 50 000", 5},
      {"Benešov 2-50 tisíc", -1},
      {"Brno nad 50 001 obyvatel", 6},
      {"Horní Lhota", -1},
      {"", -1},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SaleabilityAreaIndex(areas, U(c.Entry)), c.Index) << c.Entry;
}

// A Kp file keeps the rows it gained after those it had; the list shows each
// among the rows of its city or district: a city's areas by number, the
// district's own row first, then its bands from the largest.
TEST(Municipalities, KpAreasInTheOrderTheDecreePrintsThem) {
  struct TCase {
    std::vector<const char *> Stored;
    // Position in this list is the row shown, and the value is the index in the stored list.
    std::vector<int> Printed;
  };
  // Groups keep the order in which their first row was stored. In the second case rows 5 and 6
  // (Praha 2 and 3) move between rows 1 and 2, and row 8 (above 5 000) comes before row 7 (2 001
  // to 5 000). In the last case "Obec 123 000" keeps its place among the groups, not its index:
  // Praha 2 joins Praha 1 ahead of it.
  const TCase cases[] = {
      // Printed in order: as stored.
      {{"...", "Praha 1", "Praha 2", "Benešov", "Benešov nad 5 000 obyvatel", "Benešov do 1 000 obyvatel"},
       {0, 1, 2, 3, 4, 5}},
      // Areas and bands gained after the rows printed whole.
      {{"...", "Praha 1", "Praha 4", "Benešov", "Kladno 1", "Praha 2", "Praha 3", "Benešov 2 001 \u2013 5 000",
        "Benešov nad 5 000 obyvatel", "Kladno 2", "Kladno do 1 000 obyvatel"},
       {0, 1, 5, 6, 2, 3, 8, 7, 4, 9, 10}},
      // A group's first area gained last; its blanks and letter case aside.
      {{"...", "Luhačovice 2", "Olomouc 1", "Olomouc 2 001 - 5 000", "LUHAČOVICE1", "Olomouc nad 5 000 obyvatel"},
       {0, 4, 1, 2, 5, 3}},
      // An entry that names no place stays where it is.
      {{"...", "Praha 1", "Obec 123 000", "Praha 2"}, {0, 1, 3, 2}},
  };
  for (const TCase &c : cases) {
    QStringList names;
    for (const char *name : c.Stored)
      names << U(name);
    // The function returns indexes and not texts, so the stored order can stay as it is while the
    // list is shown in another.
    EXPECT_EQ(KpAreasInPrintedOrder(names), QVector<int>(c.Printed.begin(), c.Printed.end())) << S(names.join(u'|'));
  }
}

} // namespace
