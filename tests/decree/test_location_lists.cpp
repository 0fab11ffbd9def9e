// The location files made from the state's territorial code lists: what the
// program reads back from them, the lists refused when they do not hold
// together, and the values the lists cannot give kept unknown rather than
// taken as "none" (a town taken for a village, a suburb for the open land).

#include "decree/uIdPredpisu.h"
#include "decree/uKatastry.h"
#include "decree/uLokalityCR.h"
#include "decree/uNazvyObci.h"
#include "decree/uPevneTexty.h"
#include "decree/uPolohaOceneni.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/CodeLists.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int D(int Rok, int Mesic, int Den) { return DateToDayNumber(QDate(Rok, Mesic, Den)); }
// The literals hold UTF-8, and the Czech letters need an explicit conversion to compare equal with
// the names read from the files.
QString U(const char *Text) { return QString::fromUtf8(Text); }

// Holds bare pointers and owns nothing: the texts must outlive it, as string literals do, or the
// named byte arrays in the test of refused lists.
struct TCsv {
  const char *Okresy;
  const char *Obce;
  const char *Katastry;
};

// Three districts' worth of lists in the layout of the state's export.
constexpr TCsv kMale = {
    "\"kod\",\"nazev\",\"lau1_kod\",\"vusc_kod\",\"nuts3_kod\"\n"
    "\"3703\",\"Brno-venkov\",\"CZ0643\",\"116\",\"CZ064\"\n"
    "\"3702\",\"Brno-město\",\"CZ0642\",\"116\",\"CZ064\"\n",
    "\"kod\",\"nazev\",\"pou_kod\",\"orp_kod\",\"okres_kod\",\"lau1_kod\",\"vusc_kod\"\n"
    "\"595985\",\"Kuřimská Nová Ves\",\"2780\",\"1350\",\"3703\",\"CZ0643\",\"116\"\n"
    "\"583251\",\"Kuřim\",\"2763\",\"1333\",\"3703\",\"CZ0643\",\"116\"\n"
    "\"582786\",\"Brno\",\"3702\",\"3702\",\"3702\",\"CZ0642\",\"116\"\n",
    "\"kod\",\"nazev\",\"obec_kod\",\"pou_kod\",\"orp_kod\",\"okres_kod\",\"lau1_kod\",\"vusc_kod\",\"prares_kod\"\n"
    "\"677655\",\"Kuřim\",\"583251\",\"2763\",\"1333\",\"3703\",\"CZ0643\",\"116\",\"703\"\n"
    "\"677680\",\"Kuřimská Nová Ves\",\"595985\",\"2780\",\"1350\",\"3703\",\"CZ0643\",\"116\",\"703\"\n"
    "\"610003\",\"Město Brno\",\"582786\",\"3702\",\"3702\",\"3702\",\"CZ0642\",\"116\",\"702\"\n"
    "\"610771\",\"Černá Pole\",\"582786\",\"3702\",\"3702\",\"3702\",\"CZ0642\",\"116\",\"702\"\n"};

// Returns void because ASSERT_TRUE needs it. A failure in here leaves this function only, and the
// caller carries on.
void Zapis(const QString &Slozka, const TCsv &Csv) {
  const std::pair<const char *, const char *> soubory[] = {
      {"okresy.csv", Csv.Okresy}, {"obce.csv", Csv.Obce}, {"katastralni_uzemi.csv", Csv.Katastry}};
  for (const auto &[nazev, obsah] : soubory) {
    QFile f(Slozka + QLatin1Char('/') + QLatin1String(nazev));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Writes up to the terminating zero. The file is closed and flushed when f goes out of scope
    // at the end of each round, before the lists are read.
    f.write(obsah);
  }
}

class LocationListsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Csv.isValid());
    Zapis(Csv.path(), kMale);
    // The whole way is taken: the lists are parsed, turned into the location files and written
    // out, so the tests read them back through the program's ordinary loaders.
    WriteLocationFiles(SouboryLokalitCR(NactiCiselnikyCR(Csv.path())));
  }
  void TearDown() override { RemoveDataFiles(); }
  // The folder lives as long as the test, so a test can add a list to it and generate the files
  // once more.
  QTemporaryDir Csv;
  TDocumentState Document;
};

TEST_F(LocationListsTest, TheProgramReadsTheTerritoriesAndEveryLexiconEdition) {
  TKatastryCR data;
  NactiKatastryCR(data);
  ASSERT_EQ(data.Katastry.size(), 4);
  const TKatastrCR &kurim = data.Katastry[data.Index(677655)];
  EXPECT_EQ(kurim.NazevKatastru, U("Kuřim"));
  // The lists carry no dates, so the single entry starts on 1.1.2006 and has no second code.
  EXPECT_EQ(kurim.ZUJPole, (QVector<TZUJ>{{D(2006, 1, 1), 583251, 0}}));
  EXPECT_EQ(AktualniZUJ(D(2016, 6, 1), kurim.ZUJPole), 583251);
  EXPECT_EQ(data.Katastry[data.Index(610771)].NazevKatastru, U("Černá Pole"));
  // Nothing the lists lack is taken as known.
  EXPECT_FALSE(data.ZnameSousedy);
  EXPECT_FALSE(kurim.ZnameVybaveni);
  EXPECT_TRUE(data.IndexMapy.isEmpty());

  int pocet = 0;
  // Returns the table of editions and puts its length in pocet, so an edition added to the table
  // is tested here as well.
  const TEdiceDat *edice = EdiceLexikonu(pocet);
  for (int i = 0; i < pocet; ++i) {
    TLexikon lexikon;
    NactiLexikon(edice[i].Id, lexikon);
    ASSERT_EQ(lexikon.Polozky.size(), 3) << edice[i].Soubor;
    // Alphabetical: a search for "Kuř" meets Kuřim first.
    EXPECT_EQ(lexikon.Polozky[1].NazevObce, U("Kuřim"));
    EXPECT_EQ(lexikon.Polozky[2].NazevObce, U("Kuřimská Nová Ves"));
    const TPolozkaLexikon &brno = lexikon.Polozky[lexikon.Index(582786)];
    EXPECT_EQ(brno.NazevOkresu, U("Brno-město"));
    EXPECT_EQ(brno.NormalizovanyNazevOkresu, U("BRNO-MĚSTO"));
    EXPECT_EQ(brno.CZNUTS, U("CZ0642"));
    // Counted from the territory list: 610003 and 610771 both belong to 582786.
    EXPECT_EQ(brno.Katastru, 2);
    // The count is reported as unknown, which callers must ask about before they take
    // ObyvatelCelkem for a real number.
    EXPECT_FALSE(brno.ZnamyPocetObyvatel());
    EXPECT_TRUE(lexikon.DatumObyvatel.isEmpty());
    EXPECT_EQ(brno.Statut(), TStatutObce::Neznamy);
  }
}

// The statistical office's counts of 1.1.2020 go into every edition; a
// municipality the file leaves out keeps none.
TEST_F(LocationListsTest, ThePopulationFileGivesEveryEditionItsCounts) {
  QFile f(Csv.filePath(kSouborObyvatel));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // An array with a single object that maps municipality codes to counts; 595985 is left out on
  // purpose.
  f.write(R"([{"583251":10993,"582786":381346}])");
  // Closed before the lists are read again, since text still in the buffer would be missing from
  // the file.
  f.close();
  // SetUp generated the files before the population was there, so they have to be made once more.
  WriteLocationFiles(SouboryLokalitCR(NactiCiselnikyCR(Csv.path())));
  int pocet = 0;
  const TEdiceDat *edice = EdiceLexikonu(pocet);
  for (int i = 0; i < pocet; ++i) {
    SCOPED_TRACE(edice[i].Soubor);
    TLexikon lexikon;
    NactiLexikon(edice[i].Id, lexikon);
    EXPECT_EQ(lexikon.DatumObyvatel, U("1.1.2020"));
    EXPECT_EQ(DatumObyvatelMimoEdici(lexikon, edice[i].Id), U("1.1.2020"));
    EXPECT_EQ(lexikon.Polozky[lexikon.Index(583251)].ObyvatelCelkem, 10993);
    EXPECT_EQ(lexikon.Polozky[lexikon.Index(582786)].ObyvatelCelkem, 381346);
    // The missing municipality is no error and gets no made-up number; it stays unknown.
    EXPECT_FALSE(lexikon.Polozky[lexikon.Index(595985)].ZnamyPocetObyvatel());
    // The lists still name no town.
    EXPECT_EQ(lexikon.Polozky[lexikon.Index(583251)].Statut(), TStatutObce::Neznamy);
  }
  // An edition whose own day the counts are of says no other.
  TLexikon lexikon;
  lexikon.DatumObyvatel = U("1.1.2016");
  // Counts of 1.1.2016 are the own counts of edition 20151215, so there is nothing to report; for
  // edition 20141216 the same day is foreign and is returned.
  EXPECT_TRUE(DatumObyvatelMimoEdici(lexikon, 20151215).isEmpty());
  EXPECT_EQ(DatumObyvatelMimoEdici(lexikon, 20141216), U("1.1.2016"));
}

TEST(LocationListsRefused, APopulationFileThatDoesNotFitTheListsNamesTheMunicipality) {
  // Each row spoils one thing: a count that is text, negative or fractional, a code that is
  // unknown or no number, a wrong outer shape, no municipality, broken JSON. In the last row the
  // offset counts from 0: the quoted code ends at 9, the colon is 10, the 5 is 11 and the stray
  // bracket 12.
  const struct {
    const char *Obsah;
    const char *Zprava;
  } cases[] = {
      {R"([{"583251":"10993"}])",
       "Číselník obyvatele_obci.json, obec 583251: počet obyvatel \"10993\" není celé číslo od 0"},
      {R"([{"583251":-3}])", "Číselník obyvatele_obci.json, obec 583251: počet obyvatel \"-3\" není celé číslo od 0"},
      {R"([{"583251":10.5}])",
       "Číselník obyvatele_obci.json, obec 583251: počet obyvatel \"10.5\" není celé číslo od 0"},
      {R"([{"999999":5}])", "Číselník obyvatele_obci.json, obec 999999: obec není v číselníku obcí"},
      {R"([{"Kuřim":5}])", "Číselník obyvatele_obci.json: kód \"Kuřim\" není kladné celé číslo"},
      {R"({"583251":5})", "Číselník obyvatele_obci.json: není pole s jedním objektem kódů obcí"},
      {R"([{}])", "Číselník obyvatele_obci.json: neuvádí žádnou obec"},
      {R"([{"583251":5)", "Číselník obyvatele_obci.json, znak 12: soubor není platný JSON"},
  };
  for (const auto &c : cases) {
    QTemporaryDir slozka;
    // The three lists are valid in every case, so the message can only concern the population
    // file.
    Zapis(slozka.path(), kMale);
    QFile f(slozka.filePath(kSouborObyvatel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(c.Obsah);
    f.close();
    try {
      NactiCiselnikyCR(slozka.path());
      // Reached only when nothing was thrown; it is not fatal, so the remaining cases still run.
      ADD_FAILURE() << c.Zprava;
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message().toStdString(), c.Zprava);
    }
  }
}

TEST(LocationListsRefused, ListsThatDoNotHoldTogetherNameTheFileAndLine) {
  const QByteArray dvakrat =
      QByteArray(kMale.Katastry) + "\"677655\",\"Kuřim\",\"583251\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
  const QByteArray cizi = QByteArray(kMale.Katastry) + "\"600001\",\"Cizí\",\"999999\",\"\",\"\",\"\",\"\",\"\",\"\"\n";
  const QByteArray bezOkresu = QByteArray(kMale.Obce) + "\"500001\",\"Obec\",\"\",\"\",\"9999\",\"CZ0000\",\"\"\n";
  // Two values under a header of nine columns: the row is refused for its length and not padded
  // with blanks.
  const QByteArray kratky = QByteArray(kMale.Katastry) + "\"600002\",\"Krátký\"\n";
  const struct {
    TCsv Csv;
    const char *Zprava;
  } cases[] = {
      {{kMale.Okresy, kMale.Obce, dvakrat.constData()},
       "Číselník katastralni_uzemi.csv, řádek 6: kód 677655 je uveden dvakrát"},
      {{kMale.Okresy, kMale.Obce, cizi.constData()},
       "Číselník katastralni_uzemi.csv, řádek 6: obec 999999 není v číselníku obcí"},
      {{kMale.Okresy, bezOkresu.constData(), kMale.Katastry},
       "Číselník obce.csv, řádek 5: okres 9999 není v číselníku okresů"},
      {{kMale.Okresy, kMale.Obce, kratky.constData()},
       "Číselník katastralni_uzemi.csv, řádek 6: jiný počet hodnot než v záhlaví"},
      {{"\"kod\",\"jmeno\"\n", kMale.Obce, kMale.Katastry}, "Číselník okresy.csv, řádek 1: chybí sloupec nazev"},
  };
  for (const auto &c : cases) {
    // A new folder for each case keeps the lists of the previous one out of it.
    QTemporaryDir slozka;
    Zapis(slozka.path(), c.Csv);
    try {
      NactiCiselnikyCR(slozka.path());
      ADD_FAILURE() << c.Zprava;
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), U(c.Zprava));
    }
  }
}

TEST_F(LocationListsTest, WhatTheListsCannotTellStaysUndecided) {
  TKatastryCR data;
  NactiKatastryCR(data);
  TLexikon lexikon;
  NactiLexikon(20151215, lexikon);
  const int datum = D(2016, 6, 1);
  Document.DocumentType(dpUredni).Decree(kDecree53of2016).ValuationDate(datum);
  // References into the loaded data: lexikon and data must not be loaded again or resized while
  // they are in use.
  const TPolozkaLexikon &kurim = lexikon.Polozky[lexikon.Index(583251)];
  const TKatastrCR &katastr = data.Katastry[data.Index(677655)];

  // Kuřim is a town of 11 000: no class of the table may be assumed.
  const TRozsahK5 k5 = UrciRozsahK5(kurim.NazevObce, 583251, datum, 677655, kurim.Statut(), kurim.ObyvatelCelkem);
  // The range runs from the lowest class of a municipality, 0.8, to that of other towns, 1.0, as
  // neither the status nor the population is known.
  EXPECT_DOUBLE_EQ(k5.Od, 0.8);
  EXPECT_DOUBLE_EQ(k5.Do, 1.0);
  EXPECT_TRUE(k5.Trida.contains(U("nejsou v lexikonu obcí")));
  // Brno is known by itself.
  const TRozsahK5 brno = UrciRozsahK5(U("Brno"), 582786, datum, 610771, TStatutObce::Neznamy, 0);
  // Status unknown and population 0 do not matter here: Brno is recognised before either is asked
  // for.
  EXPECT_DOUBLE_EQ(brno.Od, 1.2);

  // Size, position and networks unknown; importance unknown for a place
  // that is no statutory city, district town or spa.
  const TVyjmenovaneObce obce = SestavVyjmenovaneObce(datum, data);
  // The four places are size, importance, position and networks; -1 means undecided, while 0 is a
  // real class.
  EXPECT_EQ(TridyPolohy(datum, katastr, 583251, kurim, obce), (std::array<int, 4>{-1, -1, -1, -1}));
  const std::array<int, 4> tridyBrna =
      TridyPolohy(datum, data.Katastry[data.Index(610771)], 582786, lexikon.Polozky[lexikon.Index(582786)], obce);
  // Brno's importance is class 0 even without a population, because it goes by the municipality
  // and not by the counts.
  EXPECT_EQ(tridyBrna[1], 0);

  // Flags the lists cannot tell are unknown, not none.
  const TPriznakyKU priznaky = ZjistiPriznaky(datum, data.Index(677655), data, lexikon);
  // Compared for equality, so no other flag may be set beside the one that says unknown; the
  // reason is given in Chyba.
  EXPECT_EQ(priznaky.Priznaky, kUnknownTerritoryFlagsBit);
  EXPECT_FALSE(priznaky.Chyba.isEmpty());

  // Before 441/2013 the paragraph turns on the neighbours: none is chosen.
  Document.Decree(kDecree3of2008).ValuationDate(D(2010, 6, 1));
  const TZCStavebnich zc = ZjistiZCStavebnich(583251, 0, SestavVyjmenovaneObce(D(2010, 6, 1), data));
  // A price of 0 with no paragraph means undecided here, and Neurceno tells the user why.
  EXPECT_EQ(zc.Cena, 0);
  EXPECT_TRUE(zc.Odstavec.isEmpty());
  EXPECT_FALSE(zc.Neurceno.isEmpty());
  // Praha's paragraph comes before any that asks for neighbours.
  const TZCStavebnich zcPrahy = ZjistiZCStavebnich(554782, 0, SestavVyjmenovaneObce(D(2010, 6, 1), data));
  EXPECT_EQ(zcPrahy.Odstavec, U("a)"));
  EXPECT_EQ(zcPrahy.Cena, 2050);
  EXPECT_TRUE(zcPrahy.Neurceno.isEmpty());
}

TEST(LocationListsOfTheCountry, KurimLiesInBrnoVenkovAndTheBuildWroteTheSameFiles) {
  // The lists of the whole country are not needed to build or run the other tests, so their
  // absence skips this one.
  if (!CodeListsAtHand())
    GTEST_SKIP() << "the territorial code lists are not on this machine";
  WriteCodeListLocationFiles();
  TKatastryCR data;
  NactiKatastryCR(data);
  EXPECT_EQ(data.Katastry.size(), 13078);
  // Fatal, since the next line uses the position without checking it, and -1 would read outside
  // the list.
  ASSERT_GE(data.Index(677655), 0);
  EXPECT_EQ(AktualniZUJ(D(2016, 6, 1), data.Katastry[data.Index(677655)].ZUJPole), 583251);
  // The municipality changes the program knows still apply.
  EXPECT_EQ(AktualniZUJ(D(2012, 12, 31), data.Katastry[data.Index(725455)].ZUJPole), 545058);
  EXPECT_EQ(AktualniZUJ(D(2013, 1, 1), data.Katastry[data.Index(725455)].ZUJPole), 500071);
  TLexikon lexikon;
  NactiLexikon(20151215, lexikon);
  EXPECT_EQ(lexikon.Polozky.size(), 6258);
  const int kurim = lexikon.Index(583251);
  ASSERT_GE(kurim, 0);
  EXPECT_EQ(lexikon.Polozky[kurim].NazevObce, U("Kuřim"));
  EXPECT_EQ(lexikon.Polozky[kurim].NazevOkresu, U("Brno-venkov"));
  EXPECT_EQ(lexikon.Polozky[lexikon.Index(500071)].Platnost, D(2013, 1, 1));
  // Every territory's municipality is in the lexicon.
  for (const TKatastrCR &k : std::as_const(data.Katastry))
    ASSERT_GE(lexikon.Index(k.ZUJPole.last().ZUJ), 0) << k.KodKU;

  // Without location files made by the build there is nothing to compare, and the checks above are
  // all that is wanted.
  if (!VALMIRA_LOCATION_BUILT)
    return;
  for (const auto &[nazev, obsah] : CodeListLocationFiles()) {
    QFile f(QStringLiteral(VALMIRA_BUILT_PROGRAM_FOLDER "/") + nazev);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nazev.toStdString();
    // Compared byte for byte: the same lists must give the same files, so the output may not
    // depend on things like the order of a hash.
    EXPECT_EQ(f.readAll(), obsah) << nazev.toStdString();
  }
}

TEST(LocationListsOfTheCountry, TheLexiconHoldsThePopulationOf2020) {
  // Asks for the population separately, because the code lists can be there without it.
  if (!PopulationAtHand())
    GTEST_SKIP() << "the population of the municipalities is not on this machine";
  // The statistical office's counts of 1.1.2020: every municipality has its
  // own, and they sum to the country's of that day; the four military
  // districts count no one.
  WriteCodeListLocationFiles();
  TLexikon lexikon;
  NactiLexikon(20151215, lexikon);
  ASSERT_EQ(lexikon.Polozky.size(), 6258);
  EXPECT_EQ(lexikon.DatumObyvatel, U("1.1.2020"));
  // Five towns with their counts, and the four military districts, which are in the lexicon with
  // 0.
  const struct {
    int ZUJ, Obyvatel;
  } pocty[] = {{554782, 1324277}, {582786, 381346}, {583251, 10993}, {555134, 91727}, {586846, 51216},
               {503941, 0},       {545422, 0},      {555177, 0},     {592935, 0}};
  for (const auto &p : pocty)
    EXPECT_EQ(lexikon.Polozky[lexikon.Index(p.ZUJ)].ObyvatelCelkem, p.Obyvatel) << p.ZUJ;
  // Sums 64-bit counts, and sPoctem adds each answer as 0 or 1.
  qint64 celkem = 0;
  int sPoctem = 0;
  for (const TPolozkaLexikon &p : std::as_const(lexikon.Polozky)) {
    celkem += p.ObyvatelCelkem;
    sPoctem += p.ZnamyPocetObyvatel();
  }
  EXPECT_EQ(celkem, 10693939);
  // A count of 0 is not a known population, so the four military districts drop out: 6258 - 4 =
  // 6254.
  EXPECT_EQ(sPoctem, 6258 - 4);
}

} // namespace

namespace {

// The name without a part number ("Praha 5") or a district suffix, upper case.
QString Jmeno(const char *Nazev) {
  QString n = U(Nazev).trimmed();
  static const QRegularExpression cislo(QStringLiteral("\\s+\\d+$"));
  n.remove(cislo);
  return NormalizeNameForCompare(n);
}

} // namespace

TEST(LocationListsOfTheCountry, EveryPlaceTheProgramNamesHasItsCodeInTheStatesLists) {
  if (!CodeListsAtHand())
    GTEST_SKIP() << "the territorial code lists are not on this machine";
  // Reads the lists directly, with no location files in between, so a mismatch points to the
  // program's tables or the lists themselves.
  const TCiselnikyCR ciselniky = NactiCiselnikyCR(QStringLiteral(VALMIRA_LOCATION_DIR));
  // Municipalities and territories are numbered separately, so each kind has its own map and the
  // row's Katastr chooses which one is searched.
  QHash<int, QString> obce, katastry;
  for (const TObecCR &o : ciselniky.Obce)
    obce.insert(o.Kod, o.Nazev);
  for (const TKatastrCRZdroj &k : ciselniky.Katastry)
    katastry.insert(k.Kod, k.Nazev);
  int radku = 0;
  for (const TRadekSeznamuMist &r : RadkySeznamuMist()) {
    ++radku;
    const QHash<int, QString> &seznam = r.Katastr ? katastry : obce;
    EXPECT_TRUE(seznam.contains(r.Kod)) << r.Seznam << ": " << r.Nazev << " " << r.Kod;
    // A row without a name is checked for its code alone.
    if (*r.Nazev) {
      EXPECT_EQ(Jmeno(r.Nazev), NormalizeNameForCompare(seznam.value(r.Kod)))
          << r.Seznam << ": " << r.Nazev << " " << r.Kod;
    }
  }
  // Guards the loop above: with an empty list of places it would pass without having checked
  // anything.
  EXPECT_GT(radku, 250);
  // The spa place of Běloves is found by its territory.
  TDocumentState dokument;
  dokument.DocumentType(dpUredni).Decree(kDecree3of2008);
  // Only the code is passed; the decree comes from dokument, which therefore has to be set first.
  EXPECT_EQ(TypLazni(701301), 'B');
}
