// Land under roads (index method) and the adjustment of the base prices of
// urbanised plots (guideline value): rows, texts, values, limits and notes.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/decree/StavbaPasem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString kNbsp = QStringLiteral("\u00A0");

// CurrentSection() is called inside the lambda, so it is read when PostavPasma runs the builder
// and not before. The result carries the table in Pole and the report on missing values in Chybi,
// Znaky and Zprava.
TStavbaPasem Komunikace(int Decree) {
  return PostavPasma(Decree, [](TPolePorovnavaci &p) { BuildRoadLandIndexBands(p, CurrentSection()); });
}

TStavbaPasem Urbanizovane(int Kind, bool Nezastaveny, int Decree = kDecree441of2013) {
  return PostavPasma(Decree, [=](TPolePorovnavaci &p) { BuildGuidelineLocationIndexBands(Kind, Nezastaveny, p); });
}

struct TRadek {
  QString Nazev;
  QStringList Pasma;
  // May be shorter than the array of the row: OverRadek expects 0 in the remaining slots. It must
  // not be longer, because std::copy does not check the size of its target.
  std::vector<double> Hodnoty;
  std::vector<TMinMax> Meze; // empty: none
};

void OverRadek(const TTabPorovnavaciRadek &r, const TRadek &e) {
  EXPECT_EQ(r.NazevZnaku, e.Nazev);
  EXPECT_EQ(RadkyPasem(r), e.Pasma);
  // Starting from zeros and comparing the whole array also checks the slots behind the last band.
  // A row with two bands that holds a stray third value fails.
  THodnotyPor h{};
  std::copy(e.Hodnoty.begin(), e.Hodnoty.end(), h.begin());
  EXPECT_EQ(r.Hodnoty, h);
  // Works like the values: an empty Meze leaves each limit in its default state, so a row with
  // fixed values must not carry a range.
  TMeze m{};
  std::copy(e.Meze.begin(), e.Meze.end(), m.begin());
  EXPECT_EQ(r.Meze, m);
}

// The last line consists of a hard space alone and takes part in the comparison, as does the line
// break in the middle of the first sentence. The two stars belong to the name of the fourth row.
const QString kPoznamka199 = QStringLiteral(
    "* Sídelní částí obce se rozumí katastrální území, v němž je obecní úřad (u obcí vyjmenovaných v příloze č. 2\r\n"
    "oblast č. 1, u obce Most oblast č. 2), s výjimkou obce Frýdek-Místek, v němž jsou jeho sídelní částí "
    "k.ú.\u00A0Frýdek a\u00A0k.ú.\u00A0Místek.\r\n\r\n** Zařazení do kvalitativního pásma znaku musí hodnotitel v "
    "posudku odůvodnit včetně použité výše jeho hodnoty.\r\n\u00A0");

// The values are factors of at most 1.1, where 1 changes nothing. The fifth row is a placeholder
// with four dashes for bands and no values, so OverRadek expects zeros throughout.
const std::vector<TRadek> kKomunikace441{
    {QStringLiteral("Kategorie a charakter\r\npozemní komunikace"),
     {QStringLiteral("I. Dálnice, silnice"), QStringLiteral("II. Místní komunikace"),
      QStringLiteral("III. Účelové komunikace"), QStringLiteral("IV. Ostatní – pěší zóny, cyklostezky")},
     {0.8, 0.75, 0.5, 0.45},
     {}},
    {QStringLiteral("Charakter a zastavěnost\r\núzemí"),
     {QStringLiteral("I. V k.ú. sídelní části obce"),
      QStringLiteral("II. V k.ú. mimo sídelní části obce v zastavěném území obce"),
      QStringLiteral("III. V k.ú. mimo sídelní část obce v nezastavěném území")},
     {1, 0.9, 0.7},
     {}},
    {QStringLiteral("Komerční využití"),
     {QStringLiteral("I. Bez možnosti komerčního využití"), QStringLiteral("II. Možnost komerčního využití"),
      QStringLiteral("III. Stavba pro komerční využití (čerpací stanice pohonných hmot, občerstvení, ...)")},
     {1, 1.05, 1.1},
     {}},
    {QStringLiteral("Povrch komunikace"),
     {QStringLiteral("I. Se zpevněným povrchem"), QStringLiteral("II. S nezpevněným povrchem")},
     {1, 0.85},
     {}},
    {QStringLiteral("-"), {QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-")}, {}, {}},
};

// Values and limits are matched by index, so an empty pair of braces has to stand for each fixed
// band before a range. In the third row BandValueInRange at index 2 goes with the limits -0.1 to
// -0.06 at index 2. Commercial use moves from the third position to the fifth, and its values lie
// around 1 while those of the four rows above are 0 or less.
const std::vector<TRadek> kKomunikace199{
    {QStringLiteral("Kategorie a charakter\r\npozemních komunikací,\r\nveřejného prostranství a") + kNbsp +
         QStringLiteral("drah"),
     {QStringLiteral("I. Dálnice, silnice, dráhy celostátní, vzletové a přistávací dráhy letišť v délce "
                     "2\u00A0101\u00A0m a\u00A0více"),
      QStringLiteral("II. Místní komunikace, dráhy regionální, dráhy speciální, vzletové a přistávací dráhy letišť v "
                     "délce od 1\u00A0201\u00A0m do\u00A02\u00A0100\u00A0m"),
      QStringLiteral("III. Účelové komunikace, vlečky, vzletové a přistávací dráhy letišť v\u00A0délce "
                     "do\u00A01\u00A0200\u00A0m, veřejné prostranství, které není součástí komunikace"),
      QStringLiteral("IV. Ostatní (např. pěší zóny, cyklostezky, veřejná zeleň, veřejné parky)")},
     {-0.3, -0.4, -0.5, -0.55},
     {}},
    {QStringLiteral("Charakter a zastavěnost\r\núzemí"),
     {QStringLiteral("I. V kat. úz. sídelní části obce v zastavěném území"),
      QStringLiteral("II. V kat. úz. mimo sídelní části obce v zastavěném území obce"),
      QStringLiteral("III. V kat. úz. sídelní části obce v nezastavěném území"),
      QStringLiteral("IV. V kat. úz. mimo sídelní část obce v nezastavěném území")},
     {0, -0.1, -0.15, -0.2},
     {}},
    {QStringLiteral("Povrchy"),
     {QStringLiteral("I. Komunikace se zpevněným povrchem"), QStringLiteral("II. Komunikace s nezpevněným povrchem"),
      QStringLiteral("III. Veřejné parky nebo veřejná zeleň")},
     {0, -0.05, BandValueInRange},
     {{}, {}, {true, -0.1, -0.06}}},
    {QStringLiteral("Vlivy ostatní\r\nneuvedené **"),
     {QStringLiteral("I. Bez dalších vlivů"), QStringLiteral("II. Vlivy snižující cenu")},
     {0, BandValueInRange},
     {{}, {true, -0.3, -0.01}}},
    {QStringLiteral("Komerční využití"),
     {QStringLiteral("I. Bez možnosti komerčního využití"), QStringLiteral("II. Možnost komerčního využití"),
      QStringLiteral("III. Stavba pro komerční využití (např. čerpací stanice pohonných hmot, občerstvení, placené "
                     "parkoviště...)")},
     {0.6, BandValueInRange, BandValueInRange},
     {{}, {true, 1, 1.15}, {true, 1.16, 1.4}}},
};

TEST(RoadLandBands, EachPeriodHasFiveRowsWithItsTextsValuesLimitsAndNote) {
  const struct {
    int Decree;
    bool Pozdejsi;
  } kObdobi[] = {{kDecree441of2013, false}, {kPrinciples14Feb2008, false}, {kPrinciples1Jan2010, false},
                 {kDecree199of2014, true},  {kDecree345of2015, true},      {kDecree53of2016, true}};
  for (const auto &o : kObdobi) {
    SCOPED_TRACE(o.Decree);
    const TStavbaPasem s = Komunikace(o.Decree);
    EXPECT_FALSE(s.Chybi);
    const TPolePorovnavaci &p = s.Pole;
    OverRadkyPasem(p);
    // The loop below indexes five rows, so a wrong count has to end the test here. The remaining
    // decrees are then not run.
    ASSERT_EQ(p.TabPorovnavaci.size(), 5u);
    EXPECT_EQ(p.Poznamka, o.Pozdejsi ? kPoznamka199 : QString());
    const std::vector<TRadek> &e = o.Pozdejsi ? kKomunikace199 : kKomunikace441;
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const TTabPorovnavaciRadek &r = p.TabPorovnavaci[i];
      EXPECT_EQ(r.Cislo, int(i) + 1);
      // In the earlier variant the fifth row is not valid, yet it keeps the number 5 checked
      // above, unlike the placeholders of the land tables, whose number is used again.
      EXPECT_EQ(r.Platna, o.Pozdejsi || i < 4);
      OverRadek(r, e[i]);
    }
  }
}

// ---------------------------------------------------------------- guideline

const QStringList kDruhy{QStringLiteral("Rodinné domy a jednotky v rodinném domě"),
                         QStringLiteral("Bytové domy a jednotky v bytovém domě"),
                         QStringLiteral("Garáže netvořící příslušenství jiné stavby"),
                         QStringLiteral("Stavby pro rodinnou rekreaci"),
                         QStringLiteral("Jednotky ve stavbách jiných než bytových a rodinných domů"),
                         QStringLiteral("Pozemky bez stavby určené k zastavění stavbou ostatních účelů"),
                         QStringLiteral("Pozemky bez stavby a neurčené k zastavění k uvedeným účelům")};

TEST(GuidelineLocationBands, NineRowsForEveryKindWithTheNoteAndNames) {
  const QStringList nazvy{QStringLiteral("Druh a účel užití\r\nhlavní stavby"),
                          QStringLiteral("Charakter zástavby\r\nv\u00A0okolí pozemku (převažující)"),
                          QStringLiteral("Poloha pozemku v obci"),
                          QStringLiteral("Dostupnost inženýrských\r\nsítí v obci pro pozemek"),
                          QStringLiteral("Dostupnost občanské\r\nvybavenosti v okolí pozemku"),
                          QStringLiteral("Hromadná doprava *)"),
                          QStringLiteral("Dopravní dostupnost\r\na parkovací možnosti"),
                          QStringLiteral("Vliv trhu a nezaměstnanost\r\nv\u00A0obci a okolí"),
                          QStringLiteral("Povodňové riziko podle\r\nspecifikace povodňových zón")};
  // Band counts by position. The seven in front are the kinds in kDruhy, and the last three agree
  // with the bands listed in AccessMarketAndFloodFactorsByKind.
  const std::vector<int> pasma{7, 7, 6, 3, 3, 3, 3, 5, 4};
  // Three decrees, seven kinds and two states of the plot make 42 builds, all with the same names,
  // note and band counts.
  for (int decree : {kDecree441of2013, kDecree53of2016, kDecree540of2002})
    for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind)
      for (bool nezastaveny : {false, true}) {
        SCOPED_TRACE(testing::Message() << decree << " kind " << kind << ' ' << nezastaveny);
        // Pole is complete even when the build reports missing values: the rows concerned keep
        // their texts and bands, and only their values are absent.
        const TPolePorovnavaci p = Urbanizovane(kind, nezastaveny, decree).Pole;
        OverRadkyPasem(p);
        ASSERT_EQ(p.TabPorovnavaci.size(), 9u);
        EXPECT_EQ(p.Poznamka, QStringLiteral("*) ve městech a velkých obcích dopravní spojení do středu města, u "
                                             "ostatních obcí počet denních spojů"));
        for (std::size_t i = 0; i < 9; ++i) {
          const TTabPorovnavaciRadek &r = p.TabPorovnavaci[i];
          EXPECT_TRUE(r.Platna) << i;
          EXPECT_EQ(r.Cislo, int(i) + 1);
          EXPECT_EQ(r.NazevZnaku, nazvy[qsizetype(i)]);
          EXPECT_EQ(BandCount(r), pasma[i]) << i;
        }
        // The first row lists all the kinds, whichever of them the table is built for.
        EXPECT_EQ(RadkyPasem(p.TabPorovnavaci[0]), kDruhy);
      }
  for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind)
    EXPECT_EQ(GuidelineLocationKindName(kind), kDruhy[kind]);
  EXPECT_TRUE(GuidelineLocationKindName(7).isEmpty());
}

// An unbuilt plot multiplies the first six kinds by 0.9, not the seventh,
// and changes no other characteristic.
TEST(GuidelineLocationBands, UnbuiltPlotMultipliesTheFirstSixKinds) {
  const std::vector<double> zastaveny{1.03, 1, 0.8, 0.99, 0.98, 0.85, 0.85};
  // Each of the first six is the value above times 0.9, for example 1.03 * 0.9 = 0.927. The last
  // two kinds both start at 0.85, but only the sixth drops to 0.765.
  const std::vector<double> nezastaveny{0.927, 0.9, 0.72, 0.891, 0.882, 0.765, 0.85};
  for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind) {
    SCOPED_TRACE(kind);
    const TPolePorovnavaci a = Urbanizovane(kind, false).Pole;
    const TPolePorovnavaci b = Urbanizovane(kind, true).Pole;
    // Runs past the seven kinds to check that the unused slots stay 0; the condition on i also
    // keeps the index inside the two vectors.
    for (std::size_t i = 0; i < 10; ++i) {
      EXPECT_EQ(a.TabPorovnavaci[0].Hodnoty[i], i < 7 ? zastaveny[i] : 0) << i;
      // The product may differ from the written decimal in its last bits, so this comparison
      // allows a small tolerance. The built-up values above are compared exactly.
      EXPECT_DOUBLE_EQ(b.TabPorovnavaci[0].Hodnoty[i], i < 7 ? nezastaveny[i] : 0) << i;
    }
    EXPECT_EQ(b.TabPorovnavaci[0].Hodnoty[6], 0.85);
    for (std::size_t r = 1; r < 9; ++r)
      EXPECT_EQ(a.TabPorovnavaci[r], b.TabPorovnavaci[r]) << r;
  }
}

TEST(GuidelineLocationBands, AccessMarketAndFloodFactorsByKind) {
  // EXPECT_EQ compares with ==, so this marker has to be a number that equals itself, which NaN
  // does not.
  const double U = BandValueUndefined;
  // Rows 7, 8, 9; bands; kinds 0 to 6.
  const struct {
    // Counted from 0, so 6 is the row numbered 7. The values are indexed by kind: the entry for
    // row 6 and band 2 expects 0.8 for kind 3 and an undefined band for kind 0.
    std::size_t Radek;
    int Pasmo;
    double Hodnoty[kDruhuUrbanizovanych];
  } kCases[] = {
      {6, 0, {1.01, 1, 1, 1.01, 1.01, 1.01, 1.01}},
      {6, 1, {1, 1, 1, 1, 1, 1, 1}},
      {6, 2, {U, U, U, 0.8, U, 0.8, 0.8}},
      {7, 0, {1.2, 1.2, 1.15, 1.15, 1.2, 1.15, 1.15}},
      {7, 1, {1.15, 1.15, 1.15, 1.15, 1.15, 1.15, 1.15}},
      {7, 2, {1, 1, 1, 1, 1, 1, 1}},
      {7, 3, {0.85, 0.85, 0.85, 0.85, 0.85, 0.85, 0.85}},
      {7, 4, {0.7, 0.7, 0.85, 0.85, 0.7, 0.85, 0.85}},
      {8, 0, {1, 1, 1, 1, 1, 1, 1}},
      {8, 1, {0.95, 0.95, 0.95, 0.95, 0.95, 0.95, 0.95}},
      {8, 2, {0.8, 0.8, 0.8, 0.8, 0.8, 0.8, 0.8}},
      {8, 3, {0.7, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7}},
  };
  for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind) {
    const TPolePorovnavaci p = Urbanizovane(kind, false).Pole;
    for (const auto &c : kCases)
      EXPECT_EQ(p.TabPorovnavaci[c.Radek].Hodnoty[std::size_t(c.Pasmo)], c.Hodnoty[kind])
          << "kind " << kind << " row " << c.Radek << " band " << c.Pasmo;
    // The bands run from the lowest risk to the highest, with factors from 1 down to 0.7. The
    // market index lists its flood bands the other way round, so the same numeral means opposite
    // risks in the two tables.
    EXPECT_EQ(p.TabPorovnavaci[8].PopisPasma,
              QStringLiteral("I. Zóna se zanedbatelným nebezpečím výskytu záplav\r\nII. Zóna s nízkým rizikem povodně "
                             "(území tzv. 100-leté vody)\r\nIII. Zóna se středním rizikem povodně (území tzv. 20-leté "
                             "vody)\r\nIV. Zóna s vysokým rizikem povodně (území tzv. 5-leté vody)"));
  }
}

// No factor in a band would make the coefficient 0: the band is undefined,
// so the comparison frame refuses it, and never holds 0.
TEST(GuidelineLocationBands, NoBandHoldsAZeroFactor) {
  for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind)
    for (bool nezastaveny : {false, true}) {
      // The whole result is kept and not just Pole, because Znaky tells which rows to skip. It
      // holds row numbers, so it is compared with Cislo and not with the index r.
      const TStavbaPasem s = Urbanizovane(kind, nezastaveny);
      for (std::size_t r = 0; r < s.Pole.TabPorovnavaci.size(); ++r) {
        const TTabPorovnavaciRadek &radek = s.Pole.TabPorovnavaci[r];
        // Rows whose values the program does not carry hold 0 after the exception.
        if (s.Znaky.contains(radek.Cislo))
          continue;
        // Stops at the last band, since the slots behind it do hold 0 and would fail the check.
        for (int b = 0; b < BandCount(radek); ++b)
          EXPECT_NE(radek.Hodnoty[std::size_t(b)], 0) << kind << " row " << r << " band " << b;
      }
    }
}

TEST(GuidelineLocationBands, ValuesNotCarriedRaiseNamingDecreeAndTable) {
  for (int kind = 0; kind < kDruhuUrbanizovanych; ++kind) {
    const TStavbaPasem s = Urbanizovane(kind, false);
    EXPECT_TRUE(s.Chybi);
    EXPECT_EQ(s.Znaky, (QList<int>{2, 3, 4, 5, 6})) << kind;
    EXPECT_EQ(s.Pole.TabPorovnavaci.size(), 9u);
  }
  // The message joins the numbers with commas and a final "a", and quotes the name of the kind:
  // index 3 gives "Stavby pro rodinnou rekreaci".
  EXPECT_EQ(Urbanizovane(3, true).Zprava,
            QStringLiteral("Hodnoty kvalitativních pásem znaků 2, 3, 4, 5 a 6 úpravy základních cen urbanizovaných "
                           "pozemků pro druh hlavní stavby \"Stavby pro rodinnou rekreaci\" (vyhláška "
                           "č.\u00A0419/2013\u00A0Sb., příloha č.\u00A02) nejsou v programu k dispozici !"));
}

// A kind outside the table (the stored default is -1) is built as kind 0.
TEST(GuidelineLocationBands, KindOutsideTheTableIsBuiltAsKindZero) {
  EXPECT_FALSE(IsGuidelineLocationKind(-1));
  EXPECT_FALSE(IsGuidelineLocationKind(7));
  EXPECT_TRUE(IsGuidelineLocationKind(6));
  for (bool nezastaveny : {false, true}) {
    const TStavbaPasem nula = Urbanizovane(0, nezastaveny);
    // One value below the table, the first one behind it and one far behind.
    for (int kind : {-1, 7, 99}) {
      const TStavbaPasem s = Urbanizovane(kind, nezastaveny);
      EXPECT_EQ(s.Pole.TabPorovnavaci, nula.Pole.TabPorovnavaci) << kind;
      // The message must match too, so it names kind 0 and not the empty name that
      // GuidelineLocationKindName returns for 7.
      EXPECT_EQ(s.Zprava, nula.Zprava) << kind;
    }
  }
}

} // namespace
