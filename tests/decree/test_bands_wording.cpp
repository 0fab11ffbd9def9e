// The band texts the decrees print, extracted from the published tables:
// for each table and the periods its wording was in force, the band counts
// and the values split off the texts equal the program's, every band the
// program words itself reads as the decree prints it (or is a known
// difference of wording), and no band shows its numeral alone; elsewhere the
// numerals stay.

#include "decree/gen/TextyPasem.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uSluzbyOceneni.h"
#include "tests/decree/BandChecks.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <span>
#include <vector>

namespace {

// The decree lists say under which decrees a row of kTabulky is checked. kTabulky copies these
// vectors while it is being initialised, and objects of one source file are initialised in order
// of definition, so the lists must stay above it.
const std::vector<int> kOd460Do450 = {kDecree460of2009, kDecree364of2010, kDecree387of2011, kDecree450of2012};
// For tables whose match starts one decree later. Family houses, for example, still show bare
// numerals under 460/2009, as kPripady checks.
const std::vector<int> kOd364Do450 = {kDecree364of2010, kDecree387of2011, kDecree450of2012};
const std::vector<int> k199 = {kDecree199of2014};
const std::vector<int> k345 = {kDecree345of2015, kDecree53of2016};

// One run of BandWordingTest: a builder, the printed table it must match and the decrees to try it
// under. Zneni and Pozice are parallel, so entry z of one belongs to entry z of the other.
struct TZneniTabulky {
  const char *Name;
  TBandBuilder Build;
  // A view that owns nothing; the array behind it must outlive the tests.
  std::span<const TZneniZnaku> Zneni;
  // Positions, from 0, of the compared rows in the built TabPorovnavaci. Gaps leave rows out:
  // GarageTypes has {1, 2, 3, 5, 6, 7}, so its fourth printed characteristic is compared with row
  // 5, and rows 0 and 4 are not compared.
  std::vector<int> Pozice;
  std::vector<int> Decrees;
  // Bands (characteristic, band, from 1) whose values the program takes from
  // 199/2014 where 345/2015 prints others.
  std::vector<std::pair<int, int>> JineHodnoty = {};
};

// Lets GoogleTest print a parameter by its name instead of dumping the bytes of the struct. It is
// found through the namespace of the struct, so the two belong together.
std::ostream &operator<<(std::ostream &os, const TZneniTabulky &c) { return os << c.Name; }

// The lambda in the first row fits a builder that takes no section to the signature the others
// share. A builder may appear twice with different printed tables, as the municipality one does,
// because its wording depends on the decree in force. Name ends up in the test name, so it must be
// unique and consist of letters, digits or underscores.
const TZneniTabulky kTabulky[] = {
    {"MarketForComparison",
     [](TPolePorovnavaci &Pole, const TDataOddilu &) { BuildMarketIndexBandsForComparison(Pole); },
     kZneniTrhPorovnani,
     {0, 1, 2},
     kOd460Do450},
    {"GarageLocation", BuildGarageLocationIndexBands, kZneniPolohaGarazi, {0, 1, 2, 3, 4}, kOd460Do450},
    {"CottageLocation",
     BuildCottageLocationIndexBands,
     kZneniPolohaChat,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     kOd460Do450},
    {"SmallMunicipality",
     BuildSmallMunicipalityLocationIndexBands,
     kZneniPolohaMalychObci,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
     kOd460Do450},
    {"MidMunicipality",
     BuildMidMunicipalityLocationIndexBands,
     kZneniPolohaStrednichObci,
     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
     kOd460Do450},
    // Under 460/2009 band III of the transport row is +0.20 (364/2010 made it 0,02).
    {"LargeTown", BuildLargeTownLocationIndexBands, kZneniPolohaVelkychMest, {0, 1, 2, 3, 4, 5, 6, 7}, kOd364Do450},
    {"GarageTypes", BuildGarageTypeIndexBands, kZneniStavbaGarazi, {1, 2, 3, 5, 6, 7}, kOd460Do450},
    {"FlatTypes", BuildFlatTypeIndexBands, kZneniStavbaBytu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, kOd460Do450},
    {"CottageTypes", BuildCottageTypeIndexBands, kZneniStavbaChat, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, kOd364Do450},
    {"FamilyHouseTypes",
     BuildFamilyHouseTypeIndexBands,
     kZneniStavbaRodinnychDomu,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
     kOd364Do450},
    {"Municipality199", BuildMunicipalityIndexBands, kZneniObec199, {0, 1, 2, 3, 4, 5}, k199},
    {"Municipality345", BuildMunicipalityIndexBands, kZneniObec345, {0, 1, 2, 3, 4, 5}, k345},
    {"LandMarket199", BuildMarketIndexBands, kZneniTrhPozemku199, {0, 1, 2, 3, 4, 5}, k199},
    {"LandMarket345", BuildMarketIndexBands, kZneniTrhPozemku345, {0, 1, 2, 3, 4, 5}, k345, {{5, 1}}},
    {"Limiting199", BuildLandLimitingInfluenceBands, kZneniOmezeniPozemku199, {0, 1, 2, 3, 4, 6}, k199},
    {"Limiting345",
     BuildLandLimitingInfluenceBands,
     kZneniOmezeniPozemku345,
     {0, 1, 2, 3, 4, 6},
     k345,
     {{4, 2}, {4, 3}, {4, 4}}},
};

// Bands the program words otherwise than the decree prints them: the
// program's text, then the decree's.
const std::pair<const char *, const char *> kJineZneni[] = {
    {"V. Nemovitost v městech uvedených v příloze č. 39 a městech nad 50 000 obyvatel nebo ve vzdálenosti do 20 km od "
     "nich, kromě okresů Praha - západ a Praha - východ",
     "V. Nemovitost v městech uvedených v příloze č. 39 a městech nad 50.000 obyvatel nebo ve vzdálenosti do 20 km od "
     "nich, kromě okresů Praha-západ a Praha-východ"},
    {"I.* Nepreferované", "I.* Nepreferovaná"},
    {"III.* Preferované", "III.* Preferovaná"},
    {"I. Stavba ve výborném stavu", "I. stavba ve výborném stavu"},
    // The consolidated text prints en dashes where 460/2009 printed hyphens.
    {"III. Byt se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)",
     "III. Byt se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)"},
    {"IV. Byt ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)",
     "IV. Byt ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)"},
    {"V. Byt ve špatném stavu - (nutná  rekonstrukce)", "V. Byt ve špatném stavu – (nutná rekonstrukce)"},
    {"III. Stavba se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)",
     "III. Stavba se zanedbanou údržbou – (předpoklad provedení menších stavebních úprav)"},
    {"IV. Stavba ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)",
     "IV. Stavba ve špatném stavu – (předpoklad provedení rozsáhlejších stavebních úprav)"},
    {"V. Stavba ve špatném stavu - (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)",
     "V. Stavba ve špatném stavu – (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)"},
    // The size bands of 345/2015 as the program words them.
    {"II. 2001 – 5000 obyvatel", "II. 2001 - 5000"},
    {"III. 1001 – 2000 obyvatel", "III. 1001 - 2000"},
    {"IV. 501 - 1000 obyvatel", "IV. 501 - 1000"},
    {"V. do 500 obyvatel", "V. Do 500 obyvatel"},
    // No-break spaces of the program where the export has blanks.
    {"I. Svažitost terénu pozemku nad 15\u00a0%; orientace SV, S a SZ",
     "I. Svažitost terénu pozemku nad 15 %; orientace SV, S a SZ"},
    {"II. Svažitost terénu pozemku nad 15\u00a0%; ostatní orientace",
     "II. Svažitost terénu pozemku nad 15 %; ostatní orientace"},
    {"III. Svažitost terénu pozemku do 15\u00a0% včetně; orientace SV, S a SZ",
     "III. Svažitost terénu pozemku do 15 % včetně; orientace SV, S a SZ"},
    {"IV. Svažitost terénu pozemku do 15\u00a0% včetně; ostatní orientace",
     "IV. Svažitost terénu pozemku do 15% včetně; ostatní orientace"},
    {"IV. Bez dopravní obslužnosti (zastávka mimo zastavěné území\u00a0obce)",
     "IV. Bez dopravní obslužnosti (zastávka mimo zastavěné území obce)"},
};

// Both halves must match the same pair, in this direction. "I.* Nepreferované" from the program is
// accepted against "I.* Nepreferovaná" from the decree, but not the other way round, nor against
// any other printed text.
bool KnownDifference(const QString &Program, const QString &Decree) {
  return std::any_of(std::begin(kJineZneni), std::end(kJineZneni), [&](const auto &d) {
    return Program == QString::fromUtf8(d.first) && Decree == QString::fromUtf8(d.second);
  });
}

// The annex numbers the cottage and family-house notes name.
class TCislaPriloh {
public:
  // The lookup is global state, so the current one is saved in the initialiser, before the body
  // replaces it.
  TCislaPriloh() : FPredtim(AnnexNumberLookup) {
    // Makes the notes independent of real annex numbers: reference 5 becomes "<5>", the mark
    // FamilyHouseFootnotes searches for.
    AnnexNumberLookup = [](int RefId) { return QStringLiteral("<%1>").arg(RefId); };
  }
  // Puts the saved lookup back, so that later tests in the same process do not get the
  // placeholders.
  ~TCislaPriloh() { AnnexNumberLookup = FPredtim; }
  // A copy would restore the lookup when it is destroyed, possibly while the first object still
  // needs the placeholders.
  TCislaPriloh(const TCislaPriloh &) = delete;
  TCislaPriloh &operator=(const TCislaPriloh &) = delete;

private:
  TAnnexNumberLookup FPredtim;
};

class BandWordingTest : public ::testing::TestWithParam<TZneniTabulky> {
protected:
  // Holds the decree in force for the test; the body switches it before it reads CurrentSection().
  TDocumentState Document;
  TCislaPriloh Prilohy;
};

// The same placeholder lookup for the tests with literal texts, which build their tables through
// Build(builder, decree).
class BandWordingTexts : public BandTextsTest {
protected:
  TCislaPriloh Prilohy;
};

// For each decree of the parameter the table is built afresh, then compared with the printed one
// characteristic by characteristic and band by band: first the text, then the value or range. The
// ASSERT checks guard the indexing that follows them and end the whole test; the EXPECT checks let
// the remaining bands report too.
TEST_P(BandWordingTest, EveryBandReadsAsTheDecreePrintsIt) {
  const TZneniTabulky &c = GetParam();
  ASSERT_EQ(c.Zneni.size(), c.Pozice.size());
  for (int decree : c.Decrees) {
    SCOPED_TRACE(testing::Message() << "decree " << decree);
    // Must come before the build, since the builder is given the section as it stands under this
    // decree.
    Document.Decree(decree);
    TPolePorovnavaci pole;
    c.Build(pole, CurrentSection());
    for (std::size_t z = 0; z < c.Zneni.size(); ++z) {
      SCOPED_TRACE(testing::Message() << "characteristic " << z + 1);
      const TZneniZnaku &zneni = c.Zneni[z];
      // The cast also turns a negative position into a huge one, so it fails here instead of
      // indexing outside the table.
      ASSERT_LT(std::size_t(c.Pozice[z]), pole.TabPorovnavaci.size());
      const TTabPorovnavaciRadek &r = pole.TabPorovnavaci[std::size_t(c.Pozice[z])];
      // The printed bands are one string joined by CR LF, so four bands have three separators. A
      // trailing separator would give an extra empty line and fail the count below.
      const QStringList decreeLines = QString::fromUtf8(zneni.Pasma).split(QStringLiteral("\r\n"));
      ASSERT_EQ(decreeLines.size(), zneni.PocetPasem);
      // The band loop runs to PocetPasem and indexes both the printed lines and the built row, so
      // both counts have to agree with it first.
      ASSERT_EQ(BandCount(r), zneni.PocetPasem);
      for (int b = 0; b < zneni.PocetPasem; ++b) {
        SCOPED_TRACE(testing::Message() << "band " << b + 1);
        // The band index counts from 0 and the line includes its numeral: band 0 begins with "I.".
        const QString line = BandLine(r, b);
        // The floor ratio of family houses has bands without text.
        if (!line.isEmpty()) {
          // For band 0 this rejects a bare "I.", the form expected where no wording is at hand. It
          // is checked separately, so a bare numeral fails even if the printed line were bare too.
          EXPECT_NE(line, BandNumeral(b) + QLatin1Char('.'));
          EXPECT_TRUE(line == decreeLines[b] || KnownDifference(line, decreeLines[b]))
              << line.toStdString() << " | " << decreeLines[b].toStdString();
        }
        // Listed bands skip the value checks but have already had their text checked. The list
        // counts from 1 and the loops from 0, so {5, 1} of LandMarket345 is met at z = 4, b = 0.
        if (std::find(c.JineHodnoty.begin(), c.JineHodnoty.end(), std::pair<int, int>(int(z) + 1, b + 1)) !=
            c.JineHodnoty.end())
          continue;
        // The two printed ends may stand in either order; a pair 0.10, -0.05 would give low -0.05
        // and high 0.10. A band with one value has the same number twice.
        const double low = std::min(zneni.Hodnoty[b][0], zneni.Hodnoty[b][1]);
        const double high = std::max(zneni.Hodnoty[b][0], zneni.Hodnoty[b][1]);
        const double v = r.Hodnoty[std::size_t(b)];
        // This marker stands in place of a value when the band allows a range; the limits are then
        // in Meze at the same index.
        if (v == BandValueInRange) {
          EXPECT_DOUBLE_EQ(r.Meze[std::size_t(b)].Min, low);
          EXPECT_DOUBLE_EQ(r.Meze[std::size_t(b)].Max, high);
        } else {
          // A single value in the program requires a single value in print, so a printed range
          // that the program reduced to one of its ends fails here.
          EXPECT_DOUBLE_EQ(low, high);
          EXPECT_DOUBLE_EQ(v, low);
        }
      }
    }
  }
}

// The last argument names each run after its table, giving for example
// Tables/BandWordingTest.EveryBandReadsAsTheDecreePrintsIt/GarageLocation, which can be used in a
// test filter.
INSTANTIATE_TEST_SUITE_P(Tables, BandWordingTest, ::testing::ValuesIn(kTabulky),
                         [](const testing::TestParamInfo<TZneniTabulky> &Info) { return Info.param.Name; });

// Band texts as the decrees print them, and the numerals that stay where the
// wording of the decree in force is not at hand.
struct TPripad {
  TBandBuilder Build;
  int Decree;
  // Row and band both count from 0, and the row is a direct position in TabPorovnavaci. Row 8,
  // band 2 of the cottage types is thus the ninth row's "III. Nad 400 m2".
  int Radek;
  int Pasmo;
  const char *Text;
};

// The expected texts are written out here rather than taken from the generated tables, so an error
// in the extraction cannot hide on both sides of the comparison.
const TPripad kPripady[] = {
    {BuildGarageLocationIndexBands, kDecree364of2010, 1, 0,
     "I. Nejbližší zastávka hromadné dopravy ve vzdálenosti nad 300 m"},
    {BuildCottageLocationIndexBands, kDecree460of2009, 3, 0,
     "I. Bez možnosti příjezdu dvoustopých vozidel k hranici pozemku (více jak 300 m) nebo pouze přívoz"},
    {BuildMidMunicipalityLocationIndexBands, kDecree450of2012, 1, 2,
     "III. Kompletní soustava úřadů včetně finančního a katastrálního, pošta banka, policie, soud, pojišťovna, "
     "apod."},
    {BuildLargeTownLocationIndexBands, kDecree387of2011, 3, 2,
     "III. Výborná dostupnost centra obce, centrum obce, výborné dopravní spojení"},
    {BuildGarageTypeIndexBands, kDecree460of2009, 5, 4, "V. výrazně ovlivňující cenu"},
    {BuildFlatTypeIndexBands, kDecree460of2009, 0, 3, "IV. Budova zděná nebo monolitická konstrukce vyzdívaná"},
    {BuildCottageTypeIndexBands, kDecree364of2010, 5, 1, "II. Pouze WC suché nebo i mimo stavbu"},
    {BuildCottageTypeIndexBands, kDecree387of2011, 6, 2, "III. ústřední (centrální) vytápění na pevná paliva"},
    {BuildCottageTypeIndexBands, kDecree450of2012, 8, 2, "III. Nad 400 m2"},
    {BuildFamilyHouseTypeIndexBands, kDecree364of2010, 2, 4,
     "V. Ekologické stavby, nízkoenergetické a pasivní domy atd."},
    {BuildFamilyHouseTypeIndexBands, kDecree387of2011, 10, 1,
     "II. Bez vedlejších staveb nebo jejich celkové zastavěné ploše nad 25 m2"},
    {BuildMunicipalityIndexBands, kDecree199of2014, 1, 1,
     "II. Obce, které byly k 31. 12. 2002 sídly okresních úřadů a katastrální území lázeňských míst typu B"},
    {BuildMunicipalityIndexBands, kDecree345of2015, 2, 3,
     "IV. Obec vzdálená od hranice zastavěného území vyjmenované obce nebo oblasti v tab. č. 1 (kromě Prahy a "
     "Brna) v nejkratším vymezeném úseku silnice do 10 km včetně"},
    {BuildMarketIndexBands, kDecree53of2016, 1, 4,
     "V. Nezastavěný pozemek, nebo pozemek, jehož součástí je stavba (stejný vlastník), nebo jednotka, nebo "
     "jednotka se spoluvlastnickým podílem na pozemku"},
    {BuildLandLimitingInfluenceBands, kDecree199of2014, 2, 1,
     "II. Snížená únosnost základové půdy (složitější způsob zakládání stavby, např. základová deska, piloty "
     "apod.)"},
    // No wording at hand: 3/2008 before 460/2009, and 441/2013 before 199/2014
    // and for the tables of 3/2008 that 441/2013 has not.
    {BuildGarageLocationIndexBands, kDecree456of2008, 1, 0, "I."},
    {BuildGarageLocationIndexBands, kDecree441of2013, 1, 0, "I."},
    {BuildCottageLocationIndexBands, kPrinciples1Jan2010, 1, 1, "II."},
    {BuildFlatTypeIndexBands, kDecree441of2013, 0, 0, "I."},
    {BuildFamilyHouseTypeIndexBands, kDecree460of2009, 1, 0, "I."},
    {BuildFamilyHouseTypeIndexBands, kDecree345of2015, 2, 0, "I."},
    {BuildMunicipalityIndexBands, kDecree441of2013, 0, 0, "I."},
    {BuildLandLimitingInfluenceBands, kDecree441of2013, 2, 1, "II."},
};

TEST_F(BandWordingTexts, BandsAsTheDecreesPrintThem) {
  for (const TPripad &p : kPripady) {
    SCOPED_TRACE(testing::Message() << "decree " << p.Decree << " row " << p.Radek << " band " << p.Pasmo);
    const TPolePorovnavaci pole = Build(p.Build, p.Decree);
    ASSERT_LT(std::size_t(p.Radek), pole.TabPorovnavaci.size());
    // The comparison is exact and does not consult kJineZneni, so a case added here needs the
    // program's own wording.
    EXPECT_EQ(BandLine(pole.TabPorovnavaci[std::size_t(p.Radek)], p.Pasmo), QString::fromUtf8(p.Text));
  }
}

// The family-house footnotes b) to d) stand from 364/2010 to 450/2012.
TEST_F(BandWordingTexts, FamilyHouseFootnotes) {
  // Kept apart because the joined text below needs it directly after the end of note a).
  const QString b = QStringLiteral("b) Začlenění se provede podle převažující svislé obvodové konstrukce nadzemních "
                                   "podlaží. Nelze-li ji při více druzích určit, pak se pro výpočet použije hodnota "
                                   "konstrukce příslušející kvalitativnímu pásmu nejvyššího čísla z vyskytujících se "
                                   "druhů konstrukcí.");
  // Used twice below: as the end of the joined notes and as the end of the whole text.
  const QString d = QStringLiteral("d) Základním příslušenstvím pro účely této vyhlášky se rozumí koupelna (vana nebo "
                                   "sprchovací kout, umyvadlo) a splachovací záchod.");
  for (int decree : kOd364Do450) {
    SCOPED_TRACE(decree);
    const QString note = Build(BuildFamilyHouseTypeIndexBands, decree).Poznamka;
    EXPECT_TRUE(note.startsWith(QStringLiteral("a) Typ stavby se určí")));
    // The "<5>" shows that the annex number comes from the lookup and is not fixed in the text.
    // The space before it is a no-break one.
    EXPECT_TRUE(note.contains(QStringLiteral("přílohy č.\u00a0<5>.\r\nb) ")));
    // One joined search proves the order b), c), d) and the single line break between them, which
    // separate searches would not.
    EXPECT_TRUE(note.contains(QStringLiteral(".\r\n") + b +
                              QStringLiteral("\r\nc) Podlažností pro účely této "
                                             "vyhlášky se rozumí podíl celkové zastavěné "
                                             "plochy všech podlaží stavby a zastavěné "
                                             "plochy 1. NP - nutno doložit výpočtem.\r\n") +
                              d));
    // Nothing may follow note d).
    EXPECT_TRUE(note.endsWith(d));
  }
  // Under 441/2013 a note may exist, but without the lettered continuation; under 460/2009 there
  // must be no note at all.
  EXPECT_FALSE(Build(BuildFamilyHouseTypeIndexBands, kDecree441of2013).Poznamka.contains(QStringLiteral("b) ")));
  EXPECT_TRUE(Build(BuildFamilyHouseTypeIndexBands, kDecree460of2009).Poznamka.isEmpty());
}

// The footnotes 1 to 4 on the protected zones, in the wording of each decree.
TEST_F(BandWordingTexts, LimitingInfluenceFootnotes) {
  const QString hvezdicka = QStringLiteral("* Zařazení do kvalitativního pásma znaku musí hodnotitel v posudku "
                                           "odůvodnit včetně použité výše jeho hodnoty.");
  const QString prvni =
      QStringLiteral("1. Ochrannými pásmy, stanovenými právními předpisy nebo správními rozhodnutími, se rozumí "
                     "například:\r\na) ochranná pásma zvláště chráněných území,\r\nb) ochranná pásma vodních zdrojů "
                     "nebo přírodních léčivých zdrojů,\r\nc) ochranná pásma elektrických nadzemních i podzemních "
                     "vedení,\r\nd) ochranná pásma nadzemních i podzemních produktovodů,\r\ne) ochranná pásma drážní "
                     "a silniční,\r\nf) ochranná pásma vojenských újezdů, rybářských ploch, telekomunikací, ploch "
                     "letišť a chráněná ložisková území.");
  // Footnotes 2, 3 and 4 cite this act; the decrees differ in what follows the citation.
  const QString zakon = QStringLiteral("podle zákona č. 114/1992 Sb., o ochraně přírody a krajiny");
  // Builds the whole expected note from the ending of the citation, which is added in three
  // places. "." gives "krajiny." and the longer ending gives "krajiny, ve znění pozdějších
  // předpisů." Footnote 1 cites no act and stays the same. Blank lines separate the footnotes,
  // single breaks the items a) to f).
  const auto poznamka = [&](const QString &Zneni) {
    return hvezdicka + QStringLiteral("\r\n\r\n") + prvni +
           QStringLiteral("\r\n\r\n2. Vyhlášené chráněné krajinné "
                          "oblasti ") +
           zakon + Zneni + QStringLiteral("\r\n\r\n3. Vyhlášené národní parky ") + zakon + Zneni +
           QStringLiteral("\r\n\r\n4. Vyhlášené národní přírodní rezervace, národní přírodní památky, přírodní "
                          "rezervace a přírodní památky ") +
           zakon + Zneni;
  };
  // The whole note is compared, so additional or missing text fails as well as changed wording.
  EXPECT_EQ(Build(BuildLandLimitingInfluenceBands, kDecree199of2014).Poznamka, poznamka(QStringLiteral(".")));
  for (int decree : k345)
    EXPECT_EQ(Build(BuildLandLimitingInfluenceBands, decree).Poznamka,
              poznamka(QStringLiteral(", ve znění pozdějších předpisů.")));
  // The starred sentence is worded differently here, so hvezdicka cannot be reused, and no
  // numbered footnotes may follow it.
  EXPECT_EQ(Build(BuildLandLimitingInfluenceBands, kDecree441of2013).Poznamka,
            QStringLiteral("* Zařazení do kvalitativního pásma znaku musí být odůvodněno včetně použité výše jeho "
                           "hodnoty."));
}

} // namespace
