// The market index and the construction-type tables of the comparative
// method by decree period: rows, numbering (also of rows not in force),
// values, limits, choices and notes, and the texts that differ by period.

#include "decree/gen/TextyPasem.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One expected band. The defaults let a fixed value be written as {-0.01}: both limits are then 0,
// and Porovnej takes equal limits to mean that no limits are in force. A range whose two ends are
// equal therefore cannot be expressed.
struct THodnota {
  double Hodnota;
  double Min = 0;
  double Max = 0;
};
// Marks a band whose value comes from a choice list. It is the only kind of band for which
// Porovnej accepts a non-empty list.
const THodnota V{BandValueByChoice};
// R(0.05, 0.10) gives a band marked as a range, with limits 0.05 and 0.10. The marker takes the
// place of the value, so the limits are the only numbers to compare.
THodnota R(double Min, double Max) { return {BandValueInRange, Min, Max}; }

// Pasem repeats the length of Hodnoty on purpose. Porovnej compares it with the band count of the
// built row and then with the list, so an expected value left out by mistake is noticed.
struct TOcekavanyRadek {
  int Cislo;
  bool Platna;
  const char *Nazev;
  int Pasem;
  std::vector<THodnota> Hodnoty;
};
using TOcekavane = std::vector<TOcekavanyRadek>;

// The rows under 441/2013 and later.
const TOcekavane kGaraze = {
    {0, true, "Typ stavby", 3, {V, V, V}},
    {1, true, "Druh stavby", 2, {{-0.01}, {0}}},
    {2, true, "Konstrukce", 3, {{-0.10}, {0}, {0.10}}},
    {3, true, "Technické vybavení", 5, {{-0.05}, {-0.02}, {0}, {0.03}, {0.10}}},
    {4, false, "Podlažnost", 2, {{0}, {0.01}}},
    {4, true, "Příslušenství –\r\nvenkovní úpravy", 5, {{-0.02}, {-0.01}, {0}, {0.02}, {0.05}}},
    {5, true, "Kriterium jinde neuvedené", 5, {{-0.10}, {-0.05}, {0}, {0.05}, {0.10}}},
    {6, true, "Stavebně-technický stav", 5, {{1.05}, {1.00}, {0.85}, {0.65}, {0.40}}},
};
// Flats have no type row, so numbering starts at 1 and index i carries number i + 1. In the other
// three tables the type row takes number 0.
const TOcekavane kByty = {
    {1, true, "Typ stavby", 4, {{-0.10}, {-0.05}, {0}, {0.10}}},
    {2, true, "Společné části domu", 5, {{-0.01}, {0}, {0.02}, {0.10}, {0.15}}},
    {3, true, "Příslušenství domu", 3, {{-0.05}, {0}, {0.10}}},
    {4, true, "Umístění bytu v domě", 3, {{-0.05}, {0}, {0.05}}},
    {5, true, "Orientace obyt. místností\r\nke světovým stranám", 3, {{-0.01}, {0}, {0.03}}},
    {6, true, "Zákl. příslušenství bytu a)", 5, {{-0.15}, {-0.10}, {0}, {0.05}, {0.10}}},
    {7,
     true,
     "Další vybavení bytu\r\na prostory užívané\r\nspolu s bytem",
     5,
     {{-0.03}, {-0.01}, {0}, {0.04}, R(0.05, 0.10)}},
    {8, true, "Vytápění bytu", 5, {{-0.10}, {-0.02}, {0}, {0.07}, {0.10}}},
    {9, true, "Kriterium jinde neuvedené", 5, {{-0.10}, {-0.05}, {0}, {0.05}, {0.10}}},
    {10, true, "Stavebně-technický\r\nstav b)", 5, {{1.05}, {1.00}, {0.85}, {0.65}, {0.40}}},
};
// The type row has number 0, so each row's index equals its number, and rows 1 to 10 keep their
// numbers whether or not the type row is in force.
const TOcekavane kChaty = {
    {0, true, "Typ stavby a)", 4, {V, V, V, V}},
    {1, true, "Druh stavby", 2, {{0.02}, {0}}},
    {2, true, "Svislé konstrukce b)", 5, {{-0.05}, {-0.03}, {0}, {0.02}, {0.05}}},
    {3, true, "Střešní konstrukce", 3, {{-0.01}, {0}, {0.03}}},
    {4, true, "Napojení stavby na sítě", 3, {{-0.06}, {0}, {0.06}}},
    {5, true, "Vybavení", 5, {{-0.10}, {-0.06}, {0}, {0.10}, {0.15}}},
    {6, true, "Vytápění stavby", 4, {{-0.06}, {0}, {0.05}, {0.10}}},
    {7,
     true,
     "Příslušenství stavby\r\n(venkovní úpravy a vedlejší\r\nstavby do celkové ZP 25 m2 včetně)",
     5,
     {{-0.08}, {-0.04}, {0}, {0.04}, R(0.08, 0.20)}},
    {8, true, "Výměra pozemků\r\nužívané se stavbou", 3, {{-0.05}, {0}, {0.03}}},
    {9, true, "Kriterium jinde neuvedené", 5, {R(-0.15, -0.06), {-0.05}, {0}, {0.05}, R(0.06, 0.15)}},
    {10, true, "Stavebně-technický stav", 5, {{1.05}, {1.00}, {0.85}, {0.65}, {0.40}}},
};
// The letters a) to d) in the names refer to footnotes. They are assigned in row order, starting
// with the type row, so they shift when that row is out of force; RodinneDomy makes that change.
const TOcekavane kRodinneDomy = {
    {0, true, "Typ stavby a)", 4, {V, V, V, V}},
    {1, true, "Druh stavby", 3, {{-0.02}, {-0.01}, {0}}},
    {2, true, "Provedení obvodových\r\nstěn b)", 5, {{-0.08}, {-0.01}, {0}, {0.04}, {0.10}}},
    {3, true, "Tloušťka obvod. stěn", 3, {{-0.02}, {0}, {0.03}}},
    {4, true, "Podlažnost c)", 3, {{0}, {0.01}, {0.02}}},
    {5, true, "Napojení na sítě\r\n(přípojky)", 5, {{-0.10}, {-0.05}, {0}, {0.04}, {0.08}}},
    {6, true, "Způsob vytápění stavby", 5, {{-0.08}, {-0.04}, {0}, {0.05}, R(0.06, 0.10)}},
    {7, true, "Základní příslušenství\r\nv RD d)", 5, {{-0.10}, {-0.05}, {0}, {0.05}, R(0.06, 0.10)}},
    {8, true, "Ostatní vybavení\r\nv RD", 2, {{0}, R(0.01, 0.25)}},
    {9, true, "Venkovní úpravy", 5, {{-0.05}, {-0.03}, {0}, {0.04}, {0.05}}},
    {10, true, "Vedlejší stavby\r\ntvořící přísl. k RD", 3, {R(-0.03, -0.01), {0}, R(0.05, 0.10)}},
    {11, true, "Pozemky ve funkčním\r\ncelku se stavbou", 3, {{-0.01}, {0}, {0.01}}},
    {12, true, "Kriterium jinde neuvedené", 5, {R(-0.10, -0.06), R(-0.05, -0.01), {0}, R(0.01, 0.05), R(0.06, 0.10)}},
    {13, true, "Stavebně-technický stav", 5, {{1.05}, {1.00}, {0.85}, {0.65}, {0.40}}},
};

// The periods in which the tables differ.
enum TObdobi { oPred460, o460, o364, o441 };

// Pairs a regime with its period. The periods are declared from oldest to newest, because the
// functions below compare them with < and >=; a new period has to be inserted in its place in
// time.
struct TPredpis {
  int Id;
  TObdobi Obdobi;
};
// A principles regime takes the variant of the decrees before 460/2009.
const TPredpis kPredpisy[] = {
    {kDecree3of2008, oPred460},      {kDecree456of2008, oPred460},     {kPrinciples14Feb2008, oPred460},
    {kPrinciples1May2008, oPred460}, {kPrinciples30Jan2009, oPred460}, {kPrinciples1Jan2010, oPred460},
    {kDecree460of2009, o460},        {kDecree364of2010, o364},         {kDecree387of2011, o364},
    {kDecree450of2012, o364},        {kDecree441of2013, o441},         {kDecree199of2014, o441},
    {kDecree345of2015, o441},        {kDecree53of2016, o441},
};

// The state row ends all four tables and changes twice. Before 460/2009 its factors are 1.25,
// 1.05, 0.85, 0.65 and 0.45; from then until 441/2013 the last one is 0.40; from 441/2013 the
// first two become 1.05 and 1.00. Radek must have five values, as this writes to fixed positions.
void Faktory(TOcekavanyRadek &Radek, TObdobi Obdobi) {
  if (Obdobi < o441) {
    Radek.Hodnoty[0] = {1.25};
    Radek.Hodnoty[1] = {1.05};
  }
  if (Obdobi < o460)
    Radek.Hodnoty[4] = {0.45};
}

// Starts from a copy of the newest table and undoes the later changes, as the three functions
// after it do, so kGaraze itself is never altered.
TOcekavane Garaze(TObdobi Obdobi) {
  TOcekavane t = kGaraze;
  t[0].Platna = Obdobi >= o364;
  // With the storeys row out of force, it and the next row both carry number 4. Once it is in
  // force it needs that number for itself, so indexes 5, 6 and 7 move from 4, 5, 6 to 5, 6, 7.
  if (Obdobi < o460) {
    t[4].Platna = true;
    for (std::size_t i = 5; i < t.size(); ++i)
      ++t[i].Cislo;
  }
  Faktory(t.back(), Obdobi);
  return t;
}

TOcekavane Byty(TObdobi Obdobi) {
  TOcekavane t = kByty;
  // The newest name ends in the mark b). Before 441/2013 the note under the table has only the
  // paragraph a), so the older name carries no mark.
  if (Obdobi < o441)
    t.back().Nazev = "Stavebně-technický stav";
  if (Obdobi < o460) {
    t[1].Hodnoty[3] = {0.05};
    // The newest value is a range from 0.05 to 0.10. Assigning {0.08} also resets both limits to
    // 0, so the band is then expected as a fixed value without limits.
    t[6].Hodnoty[4] = {0.08};
  }
  Faktory(t.back(), Obdobi);
  return t;
}

TOcekavane Chaty(TObdobi Obdobi) {
  TOcekavane t = kChaty;
  // Without the type row the first footnote belongs to the walls, so their mark moves from b) to
  // a). The type row itself keeps its own a) in the name even while out of force.
  if (Obdobi < o364) {
    t[0].Platna = false;
    t[2].Nazev = "Svislé konstrukce a)";
  }
  Faktory(t.back(), Obdobi);
  return t;
}

TOcekavane RodinneDomy(TObdobi Obdobi) {
  TOcekavane t = kRodinneDomy;
  // With the type row out of force, every later mark moves up one letter: b) to a) for the walls,
  // c) to b) for the storeys, d) to c) for the basic equipment. The utilities row has no mark; its
  // name simply reads differently before 364/2010.
  if (Obdobi < o364) {
    t[0].Platna = false;
    t[2].Nazev = "Provedení obvodových\r\nstěn a)";
    t[4].Nazev = "Podlažnost b)";
    t[5].Nazev = "Napojení na veřejné\r\nsítě (přípojky)";
    t[7].Nazev = "Základní příslušenství\r\nv RD c)";
  }
  Faktory(t.back(), Obdobi);
  return t;
}

// The annex numbers come from the valuation engine; a stand-in names the
// reference it was asked for.
QString CisloPrilohy(int RefId) { return QStringLiteral("<%1>").arg(RefId); }

// Swaps the global lookup for the lifetime of the object and puts the previous one back on
// destruction, also when a test leaves early through a failed ASSERT. Without that, later tests
// would run with this lookup. Copying is disabled because a second object would restore the
// pointer again at another time.
class TPrilohy {
public:
  // The old pointer is saved in the initialiser list, before the body overwrites the global.
  // Passing nullptr imitates an engine that provides no annex numbers.
  explicit TPrilohy(TAnnexNumberLookup Lookup) : FPredtim(AnnexNumberLookup) { AnnexNumberLookup = Lookup; }
  ~TPrilohy() { AnnexNumberLookup = FPredtim; }
  TPrilohy(const TPrilohy &) = delete;
  TPrilohy &operator=(const TPrilohy &) = delete;

private:
  TAnnexNumberLookup FPredtim;
};

using TBuilder = void (*)(TPolePorovnavaci &, const TDataOddilu &);

// Builds one table under the given regime. The decree and the annex lookup are set before the
// builder runs, since the rows depend on the first and some notes on the second.
TPolePorovnavaci Postav(int Predpis, TBuilder Builder) {
  TDocumentState document;
  document.Decree(Predpis);
  TPrilohy prilohy(CisloPrilohy);
  TPolePorovnavaci pole;
  // Deliberately fills the table with leftovers: a foreign TableID, an old note and 40 rows, more
  // than any table has. A builder that only adds to the table or skips a field shows up in the
  // comparisons.
  pole.TableID = 7;
  pole.Poznamka = QStringLiteral("stará");
  pole.TabPorovnavaci.resize(40);
  Builder(pole, CurrentSection());
  return pole;
}

// Checks everything about a table but its band texts, choices and note, which have tests of their
// own. A failed ASSERT leaves only this function, not the calling test, so callers that go on to
// index the rows need a bound of their own.
void Porovnej(const TPolePorovnavaci &Pole, const TOcekavane &Ocekavane) {
  // Postav set this to 7, so zero proves that the builder resets it.
  EXPECT_EQ(Pole.TableID, 0);
  ASSERT_EQ(Pole.TabPorovnavaci.size(), Ocekavane.size());
  for (std::size_t i = 0; i < Ocekavane.size(); ++i) {
    const TTabPorovnavaciRadek &r = Pole.TabPorovnavaci[i];
    const TOcekavanyRadek &o = Ocekavane[i];
    SCOPED_TRACE(testing::Message() << "row " << i << " " << o.Nazev);
    EXPECT_EQ(r.Platna, o.Platna);
    EXPECT_EQ(r.Cislo, o.Cislo);
    EXPECT_EQ(r.NazevZnaku, QString::fromUtf8(o.Nazev));
    EXPECT_EQ(BandCount(r), o.Pasem);
    // Guards the expected data itself: a row declared with five bands but listing four values
    // stops here instead of being compared against a default.
    ASSERT_EQ(int(o.Hodnoty.size()), o.Pasem);
    // Runs over all band slots, not just those in use. Slots beyond the expected list must hold 0
    // and have no limits, so values left from a wider row would be caught.
    for (std::size_t b = 0; b < std::size_t(kPocetPasem); ++b) {
      const THodnota h = b < o.Hodnoty.size() ? o.Hodnoty[b] : THodnota{0};
      EXPECT_EQ(r.Hodnoty[b], h.Hodnota) << "band " << b;
      // The flag follows from the limits. R(0.05, 0.10) expects {true, 0.05, 0.10}, while the
      // fixed value {0.04} expects {false, 0, 0}.
      EXPECT_EQ(r.Meze[b], (TMinMax{h.Min != h.Max, h.Min, h.Max})) << "band " << b;
      // Fixed and ranged bands must not have a choice list. For a band valued by choice the list
      // is left open here, because it is empty while the type row is out of force;
      // TypeRowChoicesFrom364of2010 checks its content.
      EXPECT_TRUE(h.Hodnota == BandValueByChoice || r.SeznamHodnot[b].isEmpty()) << "band " << b;
    }
    EXPECT_TRUE(r.Komentar.isEmpty());
  }
}

// Returns the lists of the bands in use only, so the result has the same length as the expected
// list: three for garages, four for cottages and family houses.
QStringList Volby(const TTabPorovnavaciRadek &Radek) {
  QStringList s;
  for (int b = 0; b < BandCount(Radek); ++b)
    s << Radek.SeznamHodnot[std::size_t(b)];
  return s;
}

const QString kOcekavanaPoznamkaOduvodneni =
    QStringLiteral("* Zařazení do kvalitativního pásma znaku musí být odůvodněno včetně použité výše jeho hodnoty.");
// Kept apart from its letter because the same sentences appear as footnote b) from 364/2010 on and
// as footnote a) under 460/2009.
const QString kZacleneni = QStringLiteral("Začlenění se provede podle převažujícího provedení svislé obvodové "
                                          "konstrukce nadzemních podlaží. Nelze-li ji určit, pak se začlení do "
                                          "vyššího kvalitativního pásma.");
const QString kBytyA = QStringLiteral("a) Základním příslušenstvím bytu se pro účely oceňování rozumí koupelna nebo "
                                      "koupelnový, popřípadě sprchový kout a splachovací záchod.");

} // namespace

// The expected rows and texts are fixed once, outside the loop over the regimes, so any dependence
// on the decree makes this test fail.
TEST(MarketBands, TheSameUnderEveryDecree) {
  const TOcekavane ocekavane = {
      {1, true, "Situace na dílčím\r\n(segmentu) trhu s nemov.", 5, {{-0.10}, {-0.05}, {0}, {0.05}, {0.10}}},
      {2, true, "Vlastnictví nemovitostí", 2, {{-0.05}, {0}}},
      {3,
       true,
       "Vliv právních vztahů na\r\nprodejnost (např. prodej\r\npodílu, pronájem)",
       3,
       {R(-0.05, -0.01), {0}, R(0.01, 0.05)}},
  };
  const QString pasma[] = {
      QStringLiteral("I. Poptávka výrazně nižší než nabídka\r\nII. Poptávka nižší než nabídka\r\n"
                     "III. Nabídka odpovídá poptávce\r\nIV. Poptávka je vyšší než nabídka\r\n"
                     "V. Poptávka je výrazně vyšší než nabídka"),
      QStringLiteral("I. Stavba na cizím pozemku\r\nII. Stavba na vlastním pozemku (ve spoluvlastnictví)"),
      QStringLiteral("I.* Negativní\r\nII. Bez vlivu\r\nIII.* Pozitivní"),
  };
  // The market builder takes no section, so a lambda adapts it to the signature Postav expects. It
  // captures nothing, which is what allows it to convert to a plain function pointer.
  for (const TPredpis &p : kPredpisy) {
    SCOPED_TRACE(p.Id);
    const TPolePorovnavaci pole =
        Postav(p.Id, [](TPolePorovnavaci &Pole, const TDataOddilu &) { BuildMarketIndexBandsForComparison(Pole); });
    Porovnej(pole, ocekavane);
    EXPECT_EQ(pole.Poznamka, kOcekavanaPoznamkaOduvodneni);
    // The second condition is needed because Porovnej may have stopped at a wrong row count
    // without ending this test; the loop must not read past a table that came out too short.
    for (std::size_t i = 0; i < std::size(pasma) && i < pole.TabPorovnavaci.size(); ++i)
      EXPECT_EQ(pole.TabPorovnavaci[i].PopisPasma, pasma[i]);
  }
}

// Each builder is paired with the function that derives its expected rows, and every pair runs
// under all regimes. The trace names the table and the regime, since the row messages from
// Porovnej contain neither.
TEST(ConstructionTypeBands, RowsNumbersValuesAndLimitsByPeriod) {
  const struct {
    const char *Nazev;
    TBuilder Builder;
    std::function<TOcekavane(TObdobi)> Ocekavane;
  } tabulky[] = {
      {"garages", BuildGarageTypeIndexBands, Garaze},
      {"flats", BuildFlatTypeIndexBands, Byty},
      {"cottages", BuildCottageTypeIndexBands, Chaty},
      {"family houses", BuildFamilyHouseTypeIndexBands, RodinneDomy},
  };
  for (const auto &t : tabulky)
    for (const TPredpis &p : kPredpisy) {
      SCOPED_TRACE(testing::Message() << t.Nazev << " under " << p.Id);
      Porovnej(Postav(p.Id, t.Builder), t.Ocekavane(p.Obdobi));
    }
}

// Under 460/2009 the cottage type row stands not in force; the rows shown are
// numbered 1 to 10 and the walls take the first footnote letter.
TEST(ConstructionTypeBands, CottagesUnder460of2009) {
  // States the expected numbering and names directly instead of through Chaty, so a mistake in
  // that function cannot hide a wrong table here.
  const TPolePorovnavaci pole = Postav(kDecree460of2009, BuildCottageTypeIndexBands);
  ASSERT_EQ(pole.TabPorovnavaci.size(), 11u);
  EXPECT_FALSE(pole.TabPorovnavaci[0].Platna);
  EXPECT_EQ(pole.TabPorovnavaci[0].Cislo, 0);
  EXPECT_EQ(pole.TabPorovnavaci[0].NazevZnaku, QStringLiteral("Typ stavby a)"));
  for (int i = 1; i <= 10; ++i) {
    EXPECT_TRUE(pole.TabPorovnavaci[std::size_t(i)].Platna);
    EXPECT_EQ(pole.TabPorovnavaci[std::size_t(i)].Cislo, i);
  }
  EXPECT_EQ(pole.TabPorovnavaci[2].NazevZnaku, QStringLiteral("Svislé konstrukce a)"));
}

TEST(ConstructionTypeBands, TypeRowChoicesFrom364of2010) {
  const QString chaty = CottageTypeChoices();
  // Every entry is preceded by a semicolon, so nine of them mean the nine types A to I, and the
  // list opens with an empty choice. No description may contain a semicolon itself, as it would
  // split into two entries.
  EXPECT_EQ(chaty.count(u';'), 9);
  EXPECT_TRUE(chaty.startsWith(
      QStringLiteral(";A - zděný tl. nad 15 cm se střechou – krovem umožňujícím zřízení podkroví;B - zděný tl.")));
  EXPECT_TRUE(chaty.endsWith(QStringLiteral(
      ";I - dřevěný – jednostranně obíjený s plochou střechou, resp. krovem neumožňujícím zřízení podkroví")));
  EXPECT_TRUE(chaty.contains(QStringLiteral(";F - dřevěný - oboustranně obíjený, zdivo tl. do 15 cm s plochou "
                                            "střechou, resp. krovem neumožňujícím zřízení podkroví;G - ")));
  const QString nepodsklepene =
      QStringLiteral(";A - zděný s jedním nadzemním podlažím;B - zděný se dvěma nadzemními podlažími"
                     ";E - železobetonový monolitický s jedním nadzemním podlažím"
                     ";F - železobetonový monolitický se dvěma nadzemními podlažími"
                     ";CH - železobetonový montovaný s jedním nadzemním podlažím"
                     ";I - železobetonový montovaný se dvěma nadzemními podlažími"
                     ";L - dřevěný s jedním nadzemním podlažím;M - dřevěný se dvěma nadzemními podlažími");
  const QString podsklepene =
      QStringLiteral(";C - zděný s jedním nadzemním podlažím;D - zděný se dvěma nadzemními podlažími"
                     ";G - železobetonový monolitický s jedním nadzemním podlažím"
                     ";H - železobetonový monolitický se dvěma nadzemními podlažími"
                     ";J - železobetonový montovaný s jedním nadzemním podlažím"
                     ";K - železobetonový montovaný se dvěma nadzemními podlažími"
                     ";N - dřevěný s jedním nadzemním podlažím;O - dřevěný se dvěma nadzemními podlažími");
  const struct {
    TBuilder Builder;
    QStringList Volby;
  } pripady[] = {
      {BuildGarageTypeIndexBands, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}},
      {BuildCottageTypeIndexBands, {chaty, chaty, chaty, chaty}},
      {BuildFamilyHouseTypeIndexBands, {nepodsklepene, nepodsklepene, podsklepene, podsklepene}},
  };
  for (const auto &p : pripady)
    for (const TPredpis &d : kPredpisy) {
      SCOPED_TRACE(d.Id);
      const TPolePorovnavaci pole = Postav(d.Id, p.Builder);
      ASSERT_FALSE(pole.TabPorovnavaci.empty());
      const TTabPorovnavaciRadek &typ = pole.TabPorovnavaci[0];
      // Before 364/2010 the type row is out of force and none of its band slots may offer a
      // choice. The loop there covers every slot, while Volby stops at the bands in use.
      if (d.Obdobi >= o364)
        EXPECT_EQ(Volby(typ), p.Volby);
      else
        for (const QString &s : typ.SeznamHodnot)
          EXPECT_TRUE(s.isEmpty());
    }
}

// CH is the one type with two letters, so a lookup by the first character alone would return the
// text of C. O is the last type in the list.
TEST(ConstructionTypeBands, FamilyHouseTypeTexts) {
  EXPECT_EQ(FamilyHouseTypeChoiceText(QStringLiteral("CH")),
            QStringLiteral("CH - železobetonový montovaný s jedním nadzemním podlažím"));
  EXPECT_EQ(FamilyHouseTypeChoiceText(QStringLiteral("O")),
            QStringLiteral("O - dřevěný se dvěma nadzemními podlažími"));
  // Texts that are no type letter come back as they are.
  for (const QString &s : {QString(), QStringLiteral("P"), QStringLiteral("a"), QStringLiteral("C "),
                           QStringLiteral("A - zděný s jedním nadzemním podlažím")})
    EXPECT_EQ(FamilyHouseTypeChoiceText(s), s);
}

TEST(ConstructionTypeBands, NotesByPeriod) {
  // From 441/2013 the flat note gains the paragraph b) that the mark in the state row's name
  // refers to. The closing line break and non-breaking space belong to the expected text.
  const QString bytyOd441 =
      kBytyA + QStringLiteral("\r\nb) Stavebně technický stav se posuzuje u konstrukcí a vybavení, které "
                              "patří k bytové jednotce. Hodnotí se obdobně jako v případě koeficientu K4 "
                              "v ustanovení §\u00a021 odst.\u00a02.\r\n\u00a0");
  // "<6>" is what CisloPrilohy returns for reference 6, so the text shows which annex the builder
  // asked for. Family houses ask for reference 5.
  const QString chatyOd364 =
      QStringLiteral("a) Typ stavby se určí začleněním do kvalitativního pásma a výběrem písmene ze sloupce 4 "
                     "odpovídajícího typu dle přílohy č.\u00a0<6>.\r\nb) ") +
      kZacleneni + QStringLiteral("\r\n\r\n");
  const QString chaty460 = QStringLiteral("a) ") + kZacleneni;
  const QString chatyPred460 = QStringLiteral("a) Začleňuje se podle převažující svislé obvodové konstrukce, pokud "
                                              "nelze určit, ocení se celá stavba nákladovým způsobem.");
  const QString domyOd364 =
      QStringLiteral("a) Typ stavby se určí začleněním do kvalitativního pásma a výběrem písmene ze sloupce 5 "
                     "odpovídajícího typu dle přílohy č.\u00a0<5>.\r\n");
  for (const TPredpis &p : kPredpisy) {
    SCOPED_TRACE(p.Id);
    // Postav fills in an old note beforehand, so an empty one shows that the garage builder clears
    // it.
    EXPECT_TRUE(Postav(p.Id, BuildGarageTypeIndexBands).Poznamka.isEmpty());
    EXPECT_EQ(Postav(p.Id, BuildFlatTypeIndexBands).Poznamka, p.Obdobi >= o441 ? bytyOd441 : kBytyA);
    // The order of the conditions matters: >= o364 takes in both later periods, then 460/2009 is
    // singled out, and everything older falls to the last text.
    EXPECT_EQ(Postav(p.Id, BuildCottageTypeIndexBands).Poznamka, p.Obdobi >= o364   ? chatyOd364
                                                                 : p.Obdobi == o460 ? chaty460
                                                                                    : chatyPred460);
    // The footnotes b) to d) follow in the wording of 364/2010 to 450/2012.
    const QString domy = Postav(p.Id, BuildFamilyHouseTypeIndexBands).Poznamka;
    // Only here is the note longer than its first paragraph, and just its beginning is compared.
    // From 441/2013 the paragraph a) must be the whole note, and before 364/2010 the note must be
    // empty.
    if (p.Obdobi == o364) {
      EXPECT_TRUE(domy.startsWith(domyOd364 + QStringLiteral("b) ")));
    } else {
      EXPECT_EQ(domy, p.Obdobi == o441 ? domyOd364 : QString());
    }
  }
}

// The notes from 364/2010 on cite an annex; without the engine's annex
// numbers the table is not built and the caller's table stays as it was.
TEST(ConstructionTypeBands, AnnexNumbersMissingStopTheCottageAndHouseTables) {
  TDocumentState document;
  document.Decree(kDecree441of2013);
  TPrilohy zadne(nullptr);
  for (TBuilder b : std::initializer_list<TBuilder>{BuildCottageTypeIndexBands, BuildFamilyHouseTypeIndexBands}) {
    TPolePorovnavaci pole;
    // Two rows serve as a marker: if they are still there after the exception, the builder failed
    // before touching the caller's table.
    pole.TabPorovnavaci.resize(2);
    EXPECT_THROW(b(pole, CurrentSection()), EAnnexNumbersMissing);
    EXPECT_EQ(pole.TabPorovnavaci.size(), 2u);
  }
  // The cottage note of 460/2009 cites no annex, so with the same missing lookup the table must be
  // built in full, with its 11 rows.
  document.Decree(kDecree460of2009);
  TPolePorovnavaci pole;
  EXPECT_NO_THROW(BuildCottageTypeIndexBands(pole, CurrentSection()));
  EXPECT_EQ(pole.TabPorovnavaci.size(), 11u);
}

TEST(ConstructionTypeBands, BandTextsOfTypeAndStateRows) {
  const QString stav =
      QStringLiteral("I. Stavba ve výborném stavu\r\nII. Stavba v dobrém stavu s pravidelnou údržbou\r\n"
                     "III. Stavba se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)\r\n"
                     "IV. Stavba ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)\r\n"
                     "V. Stavba ve špatném stavu - (nutná rekonstrukce i konstrukcí dlouhodobé životnosti)");
  // The garage table separates the bracketed remarks with an en dash where the other tables have a
  // hyphen. The replacement changes bands III, IV and V; the two characters look alike but compare
  // as different.
  QString stavGaraze = stav;
  stavGaraze.replace(QStringLiteral(" - ("), QStringLiteral(" – ("));
  const QString stavBytu =
      QStringLiteral("I. Byt ve výborném stavu\r\nII. Byt v dobrém stavu s pravidelnou údržbou\r\n"
                     "III. Byt se zanedbanou údržbou - (předpoklad provedení menších stavebních úprav)\r\n"
                     "IV. Byt ve špatném stavu - (předpoklad provedení rozsáhlejších stavebních úprav)\r\n"
                     "V. Byt ve špatném stavu - (nutná  rekonstrukce)");
  const QString typGaraze = QStringLiteral(
      "I. Svislé konstrukce zděné nebo železobetonové se střechou – krovem umožňující zřízení podkroví\r\n"
      "II. Svislé konstrukce zděné nebo železobetonové s plochou střechou nebo krovem neumožňující zřízení "
      "podkroví\r\n"
      "III. Svislé konstrukce kovové – plechové, s plochou střechou nebo krovem neumožňující zřízení podkroví");
  const QString typChaty = QStringLiteral(
      "I. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - bez podkroví nebo do 1/2 zastavěné "
      "plochy 1. NP\r\n"
      "II. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP – s podkrovím nad 1/2 zastavěné "
      "plochy 1. NP včetně\r\n"
      "III. Podsklepený - bez podkroví nebo do 1/2 zastavěné plochy 1. NP\r\n"
      "IV. Podsklepený – s podkrovím nad 1/2 zastavěné plochy 1. NP včetně");
  const QString typDomu = QStringLiteral(
      "I. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - se šikmou nebo strmou střechou\r\n"
      "II. Nepodsklepený nebo podsklepený do poloviny zastavěné plochy 1. NP - s plochou střechou\r\n"
      "III. Podsklepený - se šikmou nebo strmou střechou\r\nIV. Podsklepený - s plochou střechou");
  const struct {
    TBuilder Builder;
    // The value doubles as a switch: 0 has the type texts compared, while the largest size_t,
    // given for flats, skips that step.
    std::size_t Typ; // the type row; npos for none
    QString TypPasma;
    QString StavPasma;
  } pripady[] = {
      {BuildGarageTypeIndexBands, 0, typGaraze, stavGaraze},
      {BuildFlatTypeIndexBands, std::size_t(-1), {}, stavBytu},
      {BuildCottageTypeIndexBands, 0, typChaty, stav},
      {BuildFamilyHouseTypeIndexBands, 0, typDomu, stav},
  };
  for (const auto &p : pripady)
    for (const TPredpis &d : kPredpisy) {
      SCOPED_TRACE(d.Id);
      const TPolePorovnavaci pole = Postav(d.Id, p.Builder);
      ASSERT_FALSE(pole.TabPorovnavaci.empty());
      // The state row is the last one in all four tables, so it is reached with back() whatever
      // the number of rows. Its wording is the same under every regime, although its factors are
      // not.
      EXPECT_EQ(pole.TabPorovnavaci.back().PopisPasma, p.StavPasma);
      // The type texts are expected under the older regimes as well, since a row that is out of
      // force keeps its wording.
      if (p.Typ == 0) {
        EXPECT_EQ(pole.TabPorovnavaci[0].PopisPasma, p.TypPasma);
      }
    }
}

// The floor-ratio rows have bands without text; the family-house walls are
// worded by type up to 460/2009, as 364/2010 printed them up to 450/2012.
TEST(ConstructionTypeBands, TextsThatDifferByPeriod) {
  const QString steny = QStringLiteral("II. Typ 2 - Železobetonová nezateplená\r\nIII. Typ 3 - Cihelné nebo "
                                       "tvárnicové zdivo\r\nIV. Typ 4 - Dřevostavby (novostavby) a stavby "
                                       "zateplené\r\nV. Typ 5 - Ekologické stavby, nízkoenergetické a pasivní domy "
                                       "atd.");
  const QString steny460 =
      QStringLiteral("I. Typ 1 - Na bázi dřevní hmoty nezateplené nebo zdivo smíšené nebo kamenné\r\n") + steny;
  const QString stenyPred460 =
      QStringLiteral("I. Typ 1 - Na bázi dřevní hmoty nezateplené nebo zdivo smíšené\r\n") + steny;
  for (const TPredpis &d : kPredpisy) {
    SCOPED_TRACE(d.Id);
    const TPolePorovnavaci domy = Postav(d.Id, BuildFamilyHouseTypeIndexBands);
    ASSERT_EQ(domy.TabPorovnavaci.size(), 14u);
    // Two line breaks separate three empty bands, which agrees with the three values of the
    // storeys row. The garage row below has two bands and so a single break. Trimming the text
    // would lose the band count.
    EXPECT_EQ(domy.TabPorovnavaci[4].PopisPasma, QStringLiteral("\r\n\r\n"));
    // From 441/2013 on the program holds no wording of the wall bands.
    EXPECT_EQ(domy.TabPorovnavaci[2].PopisPasma, d.Obdobi == o460       ? steny460
                                                 : d.Obdobi == oPred460 ? stenyPred460
                                                 : d.Obdobi == o364
                                                     ? QString::fromUtf8(kZneniStavbaRodinnychDomu[1].Pasma)
                                                     : QStringLiteral("I.\r\nII.\r\nIII.\r\nIV.\r\nV."));
    const TPolePorovnavaci garaze = Postav(d.Id, BuildGarageTypeIndexBands);
    ASSERT_EQ(garaze.TabPorovnavaci.size(), 8u);
    EXPECT_EQ(garaze.TabPorovnavaci[4].PopisPasma, QStringLiteral("\r\n"));
  }
}
