// What the place of a property gives: the range of K5 and the class of the
// municipality, the lexicon corrected for the valuation date, the listed
// municipalities with their neighbours and the building-land base price, as
// the worked values of the decrees give them.

#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uNazvyObci.h"
#include "decree/uPolohaOceneni.h"
#include "decree/uSmerneHodnoty.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/DocumentState.h"
#include "tests/support/LocationFiles.h"
#include "tests/support/TestProgramFolder.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// In an unnamed namespace, like its namesakes in the other test files, so the definitions do not
// clash when the tests are linked together.
int D(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }
QString U(const char *Text) { return QString::fromUtf8(Text); }

TEST(LocationK5, ClassesOfTheMunicipality) {
  TDocumentState document;
  document.DocumentType(dpUredni);
  constexpr TStatutObce M = TStatutObce::Mesto, O = TStatutObce::Obec, N = TStatutObce::Neznamy;
  // Od and Do are the allowed range, equal where the class has a single value. Navrh is the
  // proposed value and stays 0 where the class leaves nothing to propose. The population limit is
  // checked on both sides: 1000 inhabitants give 0.8 and 1001 give 0.9 under 441/2013, while under
  // 3/2008 the number does not matter.
  const struct {
    int Predpis;
    const char *Obec2;
    int ZUJ, Datum, KodKU;
    TStatutObce Statut;
    int Obyvatel;
    double Od, Do;
    const char *Trida;
    double Navrh = 0;
  } cases[] = {
      // Jihlava became a statutory city on 12.11.2000; before, a district town.
      {kDecree173of2000, "Jihlava", 586846, D(2000, 11, 11), 1, M, 50000, 1.05, 1.05,
       "k 31.12.2002 sídlo okresního úřadu"},
      {kDecree173of2000, "Jihlava", 586846, D(2000, 11, 12), 1, M, 50000, 1.1, 1.15, "statutární město"},
      {kDecree441of2013, "Praha", 554782, D(2014, 1, 1), 1, M, 1000000, 1.2, 1.25, ""},
      {kDecree441of2013, " b r n o", 582786, D(2014, 1, 1), 1, M, 1000000, 1.2, 1.25, ""},
      {kDecree441of2013, "Obec", 1, D(2014, 1, 1), 1, O, 1000, 0.8, 0.8, "ostatní obce do 1000 obyvatel včetně"},
      {kDecree441of2013, "Obec", 1, D(2014, 1, 1), 1, O, 1001, 0.9, 0.9, "ostatní obce s 1001 obyvatel a více"},
      {kDecree3of2008, "Obec", 1, D(2008, 1, 1), 1, O, 1001, 0.85, 0.85, "ostatní obce"},
      {kDecree3of2008, "Město", 1, D(2008, 1, 1), 1, M, 1001, 1.0, 1.0, "ostatní města"},
      {kDecree3of2008, "Teplice", 1, D(2008, 1, 1), 766003, M, 1001, 1.1, 1.15, "lázeňské místo typu A"},
      {kDecree3of2008, "Bechyně", 1, D(2008, 1, 1), 601543, M, 1001, 1.05, 1.05, "lázeňské místo typu B"},
      // Spa place "15" counts as type A from 456/2008 on.
      {kDecree3of2008, "Kostelec", 1, D(2008, 1, 1), 670138, O, 500, 1.05, 1.05, "lázeňské místo typu B"},
      {kDecree456of2008, "Kostelec", 1, D(2009, 1, 1), 670138, O, 500, 1.1, 1.15, "lázeňské místo typu A"},
      // A lexicon that names no town: the population gives the class of a
      // municipality, proposed, and a town's class stays allowed.
      {kDecree53of2016, "Obec", 1, D(2016, 6, 1), 1, N, 1200, 0.9, 1.0,
       "ostatní obce s 1001 obyvatel a více; je-li obec městem, ostatní města", 0.9},
      {kDecree441of2013, "Obec", 1, D(2014, 1, 1), 1, N, 1000, 0.8, 1.0,
       "ostatní obce do 1000 obyvatel včetně; je-li obec městem, ostatní města", 0.8},
      // Before 441/2013 the population does not part the classes.
      {kDecree3of2008, "Obec", 1, D(2008, 1, 1), 1, N, 1200, 0.85, 1.0,
       "ostatní města a obce (statut města není v lexikonu obcí)"},
      {kDecree53of2016, "Obec", 1, D(2016, 6, 1), 1, N, 0, 0.8, 1.0,
       "ostatní města a obce (statut města a počet obyvatel nejsou v lexikonu obcí)"},
      // The status known, a town needs no population.
      {kDecree53of2016, "Město", 1, D(2016, 6, 1), 1, M, 0, 1.0, 1.0, "ostatní města"},
  };
  for (const auto &c : cases) {
    // The table of classes belongs to the decree, which UrciRozsahK5 takes from the document and
    // not from its arguments.
    document.Decree(c.Predpis);
    const TRozsahK5 r = UrciRozsahK5(U(c.Obec2), c.ZUJ, c.Datum, c.KodKU, c.Statut, c.Obyvatel);
    EXPECT_DOUBLE_EQ(r.Od, c.Od) << c.Obec2 << " " << c.Datum << " " << c.Obyvatel;
    EXPECT_DOUBLE_EQ(r.Do, c.Do) << c.Obec2 << " " << c.Datum << " " << c.Obyvatel;
    // The wording is compared exactly because it tells the user which class was chosen, or why it
    // could not be.
    EXPECT_EQ(r.Trida, U(c.Trida)) << c.Obec2 << " " << c.Datum << " " << c.Obyvatel;
    EXPECT_DOUBLE_EQ(r.Navrh, c.Navrh) << c.Obec2 << " " << c.Datum << " " << c.Obyvatel;
  }
}

// Within 2.5 % of a band's limit, 1 950 to 2 050 around 2 000, the band
// turns on the population of the valuation date.
TEST(LocationBands, APopulationNearABandsLimitIsNoticed) {
  // Starts from the limits that apply everywhere; the rows of a district add their own, so the
  // result depends on what has been added before the search.
  QVector<int> hranice = HranicePasemObyvatel();
  // A district's Kp rows: "2 001 - 5 000", "nad 15 000", "do 1 000".
  PridejHranicePasma(2001, 5000, hranice);
  PridejHranicePasma(15000, kOpenBandUpper, hranice);
  PridejHranicePasma(0, 1000, hranice);
  EXPECT_TRUE(hranice.contains(15000));
  // The tolerance is 2.5 % of the limit, bounds included. At 500 it is 12.5, so 488 and 512 are
  // near and 487 is not; at 15 000 it is 375, so 14625 is near and 14624 is not. A result of 0
  // means no limit is near, and a population of 0 or less is near none.
  const struct {
    int Obyvatel, Hranice;
  } cases[] = {
      {1950, 2000},   {2050, 2000},   {2000, 2000}, {1949, 0},        {2051, 0},  {0, 0},       {-5, 0},
      {488, 500},     {512, 500},     {487, 0},     {975, 1000},      {1030, 0},  {4875, 5000}, {5125, 5000},
      {14625, 15000}, {15375, 15000}, {14624, 0},   {243750, 250000}, {10993, 0}, {381346, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(BlizkaHranicePasma(c.Obyvatel, hranice), c.Hranice) << c.Obyvatel;
  // Without the district's rows 15 000 is no limit.
  EXPECT_EQ(BlizkaHranicePasma(15000, HranicePasemObyvatel()), 0);
  QVector<int> radek;
  PridejHranicePasma(2001, 5000, radek);
  // A band contributes the end of the band below it, 2000 for a lower bound of 2001, and its own
  // upper bound of 5000.
  EXPECT_EQ(radek, (QVector<int>{2000, 5000}));
}

TEST(LocationK5, AValueOutsideTheRangeIsBroughtInAndReported) {
  // The members are given in the order Od, Do, Trida; the class text plays no part in the
  // comparison.
  const TRozsahK5 praha{1.2, 1.25, {}};
  // The value is pulled to the nearer bound: 1.3 becomes 1.25 and 1.0 becomes 1.2. A value lying
  // exactly on a bound is inside and is not reported as changed.
  const struct {
    double Zadano, Vysledek;
    bool Zmeneno;
  } cases[] = {{1.3, 1.25, true}, {1.22, 1.22, false}, {1.0, 1.2, true}, {1.25, 1.25, false}, {1.2, 1.2, false}};
  for (const auto &c : cases) {
    // A copy, because SrovnejK5 writes the corrected value back into its argument.
    double k5 = c.Zadano;
    EXPECT_EQ(SrovnejK5(k5, praha), c.Zmeneno) << c.Zadano;
    EXPECT_DOUBLE_EQ(k5, c.Vysledek) << c.Zadano;
  }
}

TEST(LocationLexicon, TownsAndDistrictsFollowTheValuationDate) {
  TLexikon lexikon;
  // Only the entries are filled and no index of codes, so the correction has to find its
  // municipalities by the ZUJ of the entries.
  lexikon.Polozky = {TPolozkaLexikon{}, TPolozkaLexikon{}, TPolozkaLexikon{}};
  lexikon.Polozky[0].ZUJ = 533564;
  lexikon.Polozky[0].NazevOkresu = U("Praha-západ");
  lexikon.Polozky[1].ZUJ = 530310; // a town from 10.10.2006
  lexikon.Polozky[2].ZUJ = 1;
  // The correction changes the lexicon in place, so each date starts from a new copy of the
  // uncorrected one; otherwise a change made for one date would show up under the next.
  TLexikon den = lexikon;
  // The day before the first change: nothing is altered, and the result says so.
  EXPECT_FALSE(OpravLexikonKDatu(den, D(2006, 10, 9)));
  EXPECT_EQ(den.Polozky[1].Mesto, 0);
  den = lexikon;
  EXPECT_TRUE(OpravLexikonKDatu(den, D(2006, 12, 31)));
  EXPECT_EQ(den.Polozky[1].Mesto, 1);
  // On 31.12.2006 the town is already corrected but the district is not yet, so the two changes go
  // by their own days.
  EXPECT_EQ(den.Polozky[0].NazevOkresu, U("Praha-západ"));
  den = lexikon;
  EXPECT_TRUE(OpravLexikonKDatu(den, D(2007, 1, 1)));
  EXPECT_EQ(den.Polozky[0].NazevOkresu, U("PRAHA-VÝCHOD"));
  // Both forms of the district name must change together, as comparisons that use the normalised
  // one would otherwise still see the old district.
  EXPECT_EQ(den.Polozky[0].NormalizovanyNazevOkresu, U("PRAHA-VÝCHOD"));
  // A municipality outside the program's lists of changes is left as it was.
  EXPECT_EQ(den.Polozky[2].Mesto, 0);
}

class BuildingLandTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteFixtureLocationFiles();
    // Loaded after the files are written; the tests then share this one set of territories and
    // change only the decree and the date.
    NactiKatastryCR(Katastry);
    Document.DocumentType(dpUredni);
  }
  void TearDown() override { RemoveDataFiles(); }
  // The decree is set first because both calls below read it from the document. The list of
  // municipalities is built for 1.1.2005 whatever the decree, so the rows of the price table
  // differ only by decree, municipality and population.
  TZCStavebnich Cena(int Predpis, int ZUJ, int Obyvatel) {
    Document.Decree(Predpis);
    return ZjistiZCStavebnich(ZUJ, Obyvatel, SestavVyjmenovaneObce(D(2005, 1, 1), Katastry));
  }
  TDocumentState Document;
  TKatastryCR Katastry;
};

TEST_F(BuildingLandTest, ListedMunicipalitiesKnowTheirNeighboursOnTheDay) {
  Document.Decree(kDecree540of2002);
  const TVyjmenovaneObce obce = SestavVyjmenovaneObce(D(2005, 1, 1), Katastry);
  // 37 named cities (Litomyšl not yet), then the 52 district towns not named.
  EXPECT_EQ(obce.Obce.size(), 89);
  EXPECT_EQ(obce.Obce[0].NazevObce, U("PRAHA"));
  // The territories refer to their neighbours by position, but here these have been turned into
  // municipality codes.
  EXPECT_EQ(obce.Obce[0].ZUJSousedniObce, (QVector<int>{538000}));
  EXPECT_TRUE(obce.JeSoused(554782, 538000));
  // The relation is asked from the listed municipality: 538000 is not listed itself, so it has no
  // neighbours to search.
  EXPECT_FALSE(obce.JeSoused(538000, 554782));
  // 578347 is Litomyšl, absent under 540/2002 and present under 456/2008 below.
  EXPECT_FALSE(obce.IndexZUJ.contains(578347));
  Document.Decree(kDecree456of2008);
  EXPECT_TRUE(SestavVyjmenovaneObce(D(2009, 1, 1), Katastry).IndexZUJ.contains(578347));
  // Brno's two territories border each other and Malá Ves.
  Document.Decree(kDecree441of2013);
  const TVyjmenovaneObce obce2013 = SestavVyjmenovaneObce(D(2014, 1, 1), Katastry);
  // The border between Brno's own two territories must not make Brno its own neighbour, and Malá
  // Ves appears once.
  EXPECT_EQ(obce2013.Obce[obce2013.IndexZUJ.value(582786)].ZUJSousedniObce, (QVector<int>{583000}));
  // The 76 rows that carry a code; the parts and districts carry 0.
  EXPECT_EQ(obce2013.Obce.size(), 76);
}

TEST_F(BuildingLandTest, PriceByTheLetteredParagraphs) {
  // The note is part of the text in Odstavec and is compared to the last blank. Under 540/2002 it
  // begins on a new line with tabs; under 338/2001 it follows the letter on the same line.
  const QString poznamkaF = U("\r\n\t\t\t\t\t\t!!! bylo by však možné použít i odstavec f) !!! ");
  const struct {
    // ZObyvatel says that the price was computed from the population, and Koeficient is the
    // multiplier used, 0 where none applies. Rounding comes before the multiplication: 49.828
    // becomes 49.83, and 4 times that is 199.32, not 199.31. Likewise 2000 inhabitants in
    // paragraph l) give 35 + 1000 x 0.007414, rounded to 42.41.
    int Predpis, ZUJ, Obyvatel;
    double Cena;
    const char *Odstavec;
    bool ZObyvatel;
    double Koeficient;
  } cases[] = {
      // A neighbour of Praha with 3000 inhabitants: 35 + 2000 x 0.007414 = 49.83, times 4.
      {kDecree540of2002, 538000, 3000, 199.32, "b)", true, 4},
      {kDecree617of2006, 538000, 3000, 249.15, "b)", true, 5},
      {kDecree338of2001, 538000, 3000, 350, "b)", false, 0},
      {kDecree3of2008, 554782, 1200000, 2050, "a)", false, 0},
      {kDecree456of2008, 554782, 1200000, 2250, "a)", false, 0},
      {kDecree338of2001, 563510, 40000, 400, "i) !!! bylo by však možné použít i odstavec f) !!! ", false, 0},
      {kDecree3of2008, 563510, 40000, 400, "i)", false, 0},
      {kDecree338of2001, 123456, 999, 35, "k)", false, 0},
      {kDecree540of2002, 123456, 999, 35, "k)", true, 1},
      {kDecree338of2001, 123456, 2000, 42.41, "l)", true, 0},
      {kDecree540of2002, 582786, 380000, 1100, "c)", false, 0},
      {kDecree540of2002, 586846, 50000, 800, "e)", false, 0},
      {kDecree540of2002, 533165, 30000, 400, "i)", false, 0},
      {kDecree3of2008, 563099, 20000, 250, "h)", false, 0},
      {kDecree617of2006, 563099, 20000, 250, "j)", false, 0},
      {kDecree173of2000, 554782, 1200000, 0, "", false, 0},
  };
  for (const auto &c : cases) {
    const TZCStavebnich v = Cena(c.Predpis, c.ZUJ, c.Obyvatel);
    SCOPED_TRACE(testing::Message() << c.Predpis << " " << c.ZUJ);
    EXPECT_DOUBLE_EQ(v.Cena, c.Cena);
    EXPECT_EQ(v.Odstavec, U(c.Odstavec));
    EXPECT_EQ(v.ZObyvatel, c.ZObyvatel);
    EXPECT_DOUBLE_EQ(v.Koeficient, c.Koeficient);
  }
  // One inhabitant instead of 40 000 still gives paragraph i), so this paragraph goes by the
  // municipality and not by its size.
  EXPECT_EQ(Cena(kDecree540of2002, 563510, 1).Odstavec, U("i)") + poznamkaF);
}

TEST_F(BuildingLandTest, ListedPriceFromTheDecreeOf2013) {
  Document.Decree(kDecree441of2013);
  // A named part is found in the first pass: no adjustments.
  TVyjmenovanaCena v = NajdiVyjmenovanouObec(U("Brno 3"), 582786, U("Brno-město"));
  EXPECT_TRUE(v.Nalezena);
  EXPECT_FALSE(v.PouzitUpravy);
  EXPECT_EQ(v.Prvni, 85);
  EXPECT_EQ(v.Posledni, -1);
  EXPECT_EQ(v.Nazev, U("Brno 3"));
  // Without a named part Brno is found by its district, as its nine parts.
  v = NajdiVyjmenovanouObec({}, 582786, U("BRNO-MĚSTO"));
  EXPECT_TRUE(v.PouzitUpravy);
  EXPECT_EQ(v.Prvni, 83);
  EXPECT_EQ(v.Posledni, 91);
  EXPECT_EQ(v.Nazev, U("Brno"));
  // A municipality that is not listed takes its district's row, adjusted.
  v = NajdiVyjmenovanouObec({}, 583000, U("Brno-venkov"));
  EXPECT_TRUE(v.PouzitUpravy);
  EXPECT_EQ(v.Prvni, 92);
  EXPECT_EQ(v.Posledni, -1);
  EXPECT_EQ(v.Nazev, U("Brno - venkov"));
  // A listed municipality by its code.
  v = NajdiVyjmenovanouObec({}, 586846, U("Jihlava"));
  // A municipality with its own row gets the listed price as it stands; the adjustments are for
  // prices taken over from a wider row.
  EXPECT_FALSE(v.PouzitUpravy);
  EXPECT_EQ(v.Prvni, 79);
  // Under 199/2014 the longer list.
  Document.Decree(kDecree199of2014);
  v = NajdiVyjmenovanouObec({}, 582786, U("Brno-město"));
  // Row numbers are valid within one list only: the nine parts of Brno move from 83 to 91 here to
  // 112 to 120.
  EXPECT_EQ(v.Prvni, 112);
  EXPECT_EQ(v.Posledni, 120);
  // A guideline document keeps the list of 2013.
  Document.DocumentType(dpSmernaHodnota);
  EXPECT_EQ(NajdiVyjmenovanouObec({}, 582786, U("Brno-město")).Prvni, 83);
}

TEST_F(BuildingLandTest, TheListedPriceIsTheHighestOfTheRows) {
  Document.Decree(kDecree441of2013);
  // Rows 4 to 6 cost 9080, 22570 and 7300.
  EXPECT_EQ(NejvyssiCenaRadku(4, 6), 22570);
  EXPECT_EQ(NejvyssiCenaRadku(6, -1), 7300);
  EXPECT_EQ(ZjistiVyjmenovanouCenu(U("Praha 1"), 554782, U("Hlavní město Praha")).Cena, 38700);
}

TEST_F(BuildingLandTest, ADistrictWithoutARowHasNoPrice) {
  Document.Decree(kDecree441of2013);
  const TVyjmenovanaCena v = ZjistiVyjmenovanouCenu({}, 999999, U("Neznámý okres"));
  EXPECT_FALSE(v.Nalezena);
  // The search had already fallen back to the district when it failed, so the adjustments are on
  // although nothing was found. Nalezena has to be asked first.
  EXPECT_TRUE(v.PouzitUpravy);
  EXPECT_TRUE(v.Nazev.isEmpty());
  // The message names the missing district so that the user can see which one has no row.
  EXPECT_TRUE(ChybiRadekOkresu(U("Neznámý okres")).contains(U("Neznámý okres")));
}

} // namespace

namespace {

// A country built in code: territories with their municipality, names and
// neighbours (positions), and the lexicon of the municipalities.
struct TMaleUzemi {
  TKatastryCR Katastry;
  TLexikon Lexikon;
  void Obec(int ZUJ, const char *Nazev, int Obyvatel) {
    TPolozkaLexikon p;
    p.ZUJ = ZUJ;
    p.NazevObce = U(Nazev);
    p.ObyvatelCelkem = Obyvatel;
    Lexikon.IndexZUJ.insert(ZUJ, int(Lexikon.Polozky.size()));
    Lexikon.Polozky.append(p);
  }
  // Returns the position of the new territory. The neighbours may be positions of territories that
  // are added later, so the order of the calls in a test is part of its data.
  int Katastr(int ZUJ, const char *Nazev, QVector<int> Sousede, QVector<int> Do3Km = {}) {
    TKatastrCR k;
    // The code is 100000 plus the position, which lets a test predict the number in an error
    // message.
    k.KodKU = 100000 + int(Katastry.Katastry.size());
    k.NazevKatastru = U(Nazev);
    // The only entry starts on day 0, so the municipality is the same on whatever date a test asks
    // for.
    k.ZUJPole = {TZUJ{0, ZUJ, 0}};
    k.Sousede = std::move(Sousede);
    k.Do3Km = std::move(Do3Km);
    Katastry.IndexKodKU.insert(k.KodKU, int(Katastry.Katastry.size()));
    Katastry.Katastry.append(k);
    return int(Katastry.Katastry.size()) - 1;
  }
};

} // namespace

TEST(LocationFlags, TheFirstTestThatHoldsSetsItsBitAndTheDecisiveTerritory) {
  TMaleUzemi u;
  u.Obec(554782, "Praha", 1200000);
  u.Obec(1, "Sousedov", 3000);
  u.Obec(2, "Velkoměsto", 250001);
  u.Obec(3, "Město", 250000);
  u.Obec(4, "Horní Ves", 300);
  u.Obec(5, "Městys", 3000);
  u.Obec(6, "Zalesí", 800);
  // The calls give positions 0 to 8 in this order, and the numbers in the neighbour lists refer to
  // them: 5 is Zádvoří, 6 is Samota and 7 is Městys.
  const int praha = u.Katastr(554782, "Staré Město", {1});
  const int soused = u.Katastr(1, "Sousedov", {0});
  const int velkomesto = u.Katastr(2, "Velkoměsto", {});
  const int mesto = u.Katastr(3, "Město", {});
  // Horní Ves in two clusters: its own part with a neighbour, and a detached
  // territory that borders a municipality of 3000.
  const int ves = u.Katastr(4, "Horní Ves", {5});
  u.Katastr(4, "Zádvoří", {4});
  // Samota belongs to Horní Ves as well but touches none of its territories, only Městys, which
  // therefore decides its flags.
  const int odloucena = u.Katastr(4, "Samota", {7});
  const int mestys = u.Katastr(5, "Městys", {6});
  // Zalesí borders nothing but has Velkoměsto within 3 km.
  const int zalesi = u.Katastr(6, "Zalesí", {}, {velkomesto});
  // Rozhodny is the position of the territory that settled the test, -1 when none did. A place may
  // be decided by itself, as Praha is, or by another, as its neighbour is by Praha. The limit lies
  // above 250 000: 250 001 sets bit 4 and 250 000 sets bit 7.
  const struct {
    const char *Pripad;
    int Katastr, Priznaky, Rozhodny;
  } cases[] = {
      {"Praha", praha, 1 << 1, praha},
      {"neighbour of Praha", soused, 1 << 2, praha},
      {"250 001 inhabitants", velkomesto, 1 << 4, velkomesto},
      {"250 000 inhabitants", mesto, 1 << 7, mesto},
      {"the own part", ves, 0, -1},
      {"detached", odloucena, (1 << 0) | (1 << 21) | (1 << 20), mestys},
      {"3000 inhabitants", mestys, 1 << 19, mestys},
      {"a city within 3 km", zalesi, 1 << 6, velkomesto},
  };
  for (const auto &c : cases) {
    // The whole value is compared, so a further bit set by a later test would fail the case.
    const TPriznakyKU p = ZjistiPriznaky(D(2010, 1, 1), c.Katastr, u.Katastry, u.Lexikon);
    EXPECT_EQ(p.Priznaky, c.Priznaky) << c.Pripad;
    EXPECT_EQ(p.Rozhodny, c.Rozhodny) << c.Pripad;
    EXPECT_TRUE(p.Chyba.isEmpty()) << c.Pripad;
  }
}

TEST(LocationFlags, FailuresGiveNoFlagsAndTheirMessage) {
  TMaleUzemi u;
  u.Obec(1, "Dolní Ves", 500);
  u.Obec(2, "Lhota", 500);
  // Own parts in two clusters.
  const int dolni = u.Katastr(1, "Dolní Ves", {});
  u.Katastr(1, "Dolní Ves-Háj", {});
  // Two clusters, no own part.
  const int lhota = u.Katastr(2, "Paseky", {});
  u.Katastr(2, "Dvůr", {});
  // A territory whose municipality the lexicon lacks.
  const int cizi = u.Katastr(9, "Cizí", {});
  const struct {
    int Katastr;
    QString Chyba;
  } cases[] = {
      {dolni, U("Nejasná vlastní obec")},
      {lhota, U("Pro katastr 100002 nelze určit vlastní obec !")},
      {cizi, U("Pro katastrální území 100004 nebyla v lexikonu obcí nalezena obpovídající obec !")},
      {-1, U("Neznámé katastrální území !")},
  };
  // A position of -1, what Index returns for an unknown code, must be answered with a message and
  // not used to read the list.
  for (const auto &c : cases) {
    const TPriznakyKU p = ZjistiPriznaky(D(2010, 1, 1), c.Katastr, u.Katastry, u.Lexikon);
    EXPECT_EQ(p.Chyba, c.Chyba);
    EXPECT_EQ(p.Priznaky, 0);
    // No decisive territory either: callers must look at Chyba first, since flags of 0 without a
    // message are a valid result.
    EXPECT_EQ(p.Rozhodny, -1);
  }
}

namespace {

// The listed municipalities around a place: Praha, Brno and Jihlava, each
// with one neighbour.
TVyjmenovaneObce ObceSeSousedy() {
  TVyjmenovaneObce obce;
  // The neighbours have the codes 1, 2 and 3, which the position cases below use as their own ZUJ.
  for (const auto &[zuj, soused] : {std::pair{554782, 1}, std::pair{582786, 2}, std::pair{586846, 3}}) {
    // The index has to be filled before the append, while the size still equals the position of
    // the new entry.
    obce.IndexZUJ.insert(zuj, int(obce.Obce.size()));
    obce.Obce.append({QString(), zuj, {soused}});
  }
  return obce;
}

} // namespace

TEST(LocationClasses, SizeImportancePositionAndInfrastructureOfThePlace) {
  TDocumentState document;
  const TVyjmenovaneObce obce = ObceSeSousedy();
  // 9 is neither a listed municipality nor a neighbour of one, so the default place gets nothing
  // from its position.
  constexpr int kObec = 9, kKU = 100001;
  // The defaults describe a village of 300 with the classes 4, 3, 4, 3, and each case names only
  // what differs from it. Tridy holds size, importance, position and infrastructure, counted from
  // 0. Site is a sum of bits, 1 for sewerage, 2 for water and 4 for gas: 7 is all three, 5 is
  // sewerage and gas, 2 is water alone.
  const struct {
    const char *Pripad;
    int Typ = dpUredni, Predpis = kDecree441of2013, ZUJ = kObec, KodKU = kKU, Obyvatel = 300;
    bool Mesto = false;
    bool ZnamyStatut = true;
    const char *Okres = "Třebíč";
    std::vector<TFixtureSZ> SZ = {};
    int Site = 0;
    std::array<int, 4> Tridy = {4, 3, 4, 3};
  } cases[] = {
      {.Pripad = "a village", .Tridy = {4, 3, 4, 3}},
      // Size by the population, both bounds of a band included.
      {.Pripad = "5001", .Obyvatel = 5001, .Tridy = {0, 3, 4, 3}},
      {.Pripad = "5000", .Obyvatel = 5000, .Tridy = {1, 3, 4, 3}},
      {.Pripad = "2001", .Obyvatel = 2001, .Tridy = {1, 3, 4, 3}},
      {.Pripad = "2000", .Obyvatel = 2000, .Tridy = {2, 3, 4, 3}},
      {.Pripad = "1001", .Obyvatel = 1001, .Tridy = {2, 3, 4, 3}},
      {.Pripad = "1000", .Obyvatel = 1000, .Tridy = {3, 3, 4, 3}},
      {.Pripad = "501", .Obyvatel = 501, .Tridy = {3, 3, 4, 3}},
      {.Pripad = "500", .Obyvatel = 500, .Tridy = {4, 3, 4, 3}},
      // Importance.
      {.Pripad = "statutory city", .ZUJ = 586846, .Obyvatel = 50000, .Mesto = true, .Tridy = {0, 0, 4, 3}},
      {.Pripad = "spa place A", .KodKU = 766003, .Obyvatel = 1001, .Mesto = true, .Tridy = {2, 0, 4, 3}},
      {.Pripad = "district town", .ZUJ = 533165, .Obyvatel = 30000, .Mesto = true, .Tridy = {0, 1, 4, 3}},
      {.Pripad = "spa place B", .KodKU = 601543, .Obyvatel = 1001, .Mesto = true, .Tridy = {2, 1, 4, 3}},
      {.Pripad = "a town under 441/2013", .Obyvatel = 3000, .Mesto = true, .Tridy = {1, 2, 4, 3}},
      {.Pripad = "no town of 6000 under 441/2013", .Obyvatel = 6000, .Tridy = {0, 3, 4, 3}},
      {.Pripad = "a town under 199/2014",
       .Predpis = kDecree199of2014,
       .Obyvatel = 3000,
       .Mesto = true,
       .Tridy = {1, 3, 4, 3}},
      {.Pripad = "no town of 6000 under 199/2014",
       .Predpis = kDecree199of2014,
       .Obyvatel = 6000,
       .Tridy = {0, 2, 4, 3}},
      // A lexicon that names no town: the size by the population all the
      // same; the importance where the population decides it.
      {.Pripad = "status unknown under 441/2013", .Obyvatel = 3000, .ZnamyStatut = false, .Tridy = {1, -1, 4, 3}},
      {.Pripad = "status unknown, 6000 under 199/2014",
       .Predpis = kDecree199of2014,
       .Obyvatel = 6000,
       .ZnamyStatut = false,
       .Tridy = {0, 2, 4, 3}},
      {.Pripad = "status unknown, 1200 under 53/2016",
       .Predpis = kDecree53of2016,
       .Obyvatel = 1200,
       .ZnamyStatut = false,
       .Tridy = {2, 3, 4, 3}},
      {.Pripad = "guideline, a town under 199/2014",
       .Typ = dpSmernaHodnota,
       .Predpis = kDecree199of2014,
       .Obyvatel = 3000,
       .Mesto = true,
       .Tridy = {1, 2, 4, 3}},
      {.Pripad = "around Praha", .Okres = "Praha-západ", .Tridy = {4, 2, 4, 3}},
      {.Pripad = "around Praha under 199/2014",
       .Predpis = kDecree199of2014,
       .Okres = "PRAHA-VÝCHOD",
       .Tridy = {4, 2, 4, 3}},
      // Position.
      {.Pripad = "neighbour of Praha", .ZUJ = 1, .Tridy = {4, 3, 0, 3}},
      {.Pripad = "neighbour of Brno", .ZUJ = 2, .SZ = {{10, 1}}, .Tridy = {4, 3, 0, 3}},
      {.Pripad = "neighbour of a listed municipality", .ZUJ = 3, .SZ = {{20, 1}}, .Tridy = {4, 3, 1, 3}},
      {.Pripad = "uncertain record skipped", .SZ = {{20, 3}, {10, 2}}, .Tridy = {4, 3, 3, 3}},
      {.Pripad = "record of another kind skipped", .SZ = {{5, 1}, {20, 2}}, .Tridy = {4, 3, 2, 3}},
      {.Pripad = "no usable record", .SZ = {{20, 0}, {15, 1}}, .Tridy = {4, 3, 4, 3}},
      // Infrastructure: sewerage, water, gas.
      {.Pripad = "all three", .Site = 7, .Tridy = {4, 3, 4, 0}},
      {.Pripad = "two", .Site = 5, .Tridy = {4, 3, 4, 1}},
      {.Pripad = "one", .Site = 2, .Tridy = {4, 3, 4, 2}},
  };
  for (const auto &c : cases) {
    document.DocumentType(c.Typ).Decree(c.Predpis);
    TKatastrCR katastr;
    katastr.KodKU = c.KodKU;
    // The records are searched in order for one that can be used. In {20, 3}, {10, 2} the first is
    // too uncertain and the second gives position 3; in {5, 1}, {20, 2} the first is of another
    // kind and the second gives 2. Being a neighbour of a listed municipality comes before them:
    // with {20, 1} the neighbour of Jihlava still gets 1.
    for (const TFixtureSZ &sz : c.SZ) {
      TPolozkaSZ zaznam;
      zaznam.Splneno = sz.Splneno;
      zaznam.Jistota = sz.Jistota;
      katastr.PoleSZ.append(zaznam);
    }
    katastr.Kanalizace = c.Site & 1;
    // The masked value may be 2 or 4; the conversion to bool turns whatever is not zero into true.
    katastr.Vodovod = c.Site & 2;
    katastr.Plyn = c.Site & 4;
    TPolozkaLexikon obec;
    obec.ZUJ = c.ZUJ;
    obec.ObyvatelCelkem = c.Obyvatel;
    obec.Mesto = c.Mesto ? 1 : 0;
    // With the status unknown, a Mesto of 0 must not be read as "no town", which is why the
    // importance can come out as -1.
    obec.ZnamyStatutMesta = c.ZnamyStatut;
    obec.NazevOkresu = U(c.Okres);
    // The date is the same for all the cases, so a difference between two decrees comes from the
    // document set at the top of the loop.
    EXPECT_EQ(TridyPolohy(D(2014, 6, 1), katastr, c.ZUJ, obec, obce), c.Tridy) << c.Pripad;
  }
}
