// The usual price of state property from collected comparable objects: the
// weighted base price, the checks of the price data, the adjustment, the
// measure and the share, the words of each kind, and the rows and items that
// must not be priced silently.

#include "engine/market/uObvyklaCena.h"
#include "engine/market/uTrzniPorovnani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One row of the comparables table. The defaults give a row that counts once Cena is set: 100
// units, coefficient 1 and the lowest weight. Vaha holds the index of the choice, so the weight
// used in the formula is Vaha + 1.
struct TRadek {
  double Cena = 0;
  double Pocet = 100;
  double Koef = 1;
  int Vaha = 0;                   // the index of "1" to "3"
  const char *CenaText = nullptr; // the price's own text by default
  const char *Popis = "dům";
  const char *Cislo = nullptr; // the row number by default
};

// The inputs of one priced item. Podil is the text of the share and PodilCislo its number; neither
// is derived from the other, so a test that changes the share has to set both.
struct TPolozka {
  std::vector<TRadek> Radky;
  double PocetMJ = 150;
  double Uprava = 0;
  QString Jednotka = QStringLiteral("m2 ZP");
  QString Podil = QStringLiteral("1/1");
  double PodilCislo = 1;
  bool BezPoctu = false;
};

// RTF paragraph set-ups expected in front of the report lines. Each \tqr makes the next \tx stop
// right-aligned, so the order of the control words matters, and the closing space ends \f0 before
// the text begins.
const QByteArray kCena = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kHlavicka =
    "\\pard\\tx600\\tqr\\tx4200\\tqr\\tx5600\\tx5800\\tqr\\tx7600\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kVysvetleni = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

// Whether the report holds the line Utf8 ("~" a no-break space) written with Prefix.
::testing::AssertionResult Has(const QByteArray &Report, const char *Utf8, const QByteArray &Prefix = {}) {
  return HoldsRuns(Report, {{{Utf8, Prefix}}});
}

QStringList Texts(const TScriptedUserInterface &Ui) {
  QStringList texts;
  for (const auto &m : Ui.Messages)
    texts << m.Text;
  return texts;
}

class UsualPriceTest : public LandReportTest {
protected:
  UsualPriceTest() : LandReportTest(QStringLiteral("obv")) {}
  // The base fixture comes first because the document and its regime are set up on top of it. The
  // writers are cleared before they are registered, so the test starts with the usual price
  // writers alone. The regime matters too: with regime 0 the dispatch prices the other building at
  // 0.
  void SetUp() override {
    LandReportTest::SetUp();
    StatePropertyDocument();
    Document.Regime(kProcedures1Apr2010);
    CalcPrecision = 3;
    ClearItemWriters();
    RegisterUsualPriceWriters();
  }
  void TearDown() override {
    ClearItemWriters();
    LandReportTest::TearDown();
  }

  // Builds an item of the given kind with its input table and returns the number that the writers
  // and the dispatch take. The cells hold a text and a number side by side, which lets a test make
  // the two disagree.
  int Polozka(int Kind, const TPolozka &P) {
    return Item(Kind, QStringLiteral("1. Objekt"), [&](TTableBuilder &t) {
      t.String(kItemDescriptionIdent, "");
      // Flats and land get no unit cell, so P.Jednotka has no effect on them, and the m2 expected
      // in their lines has to come from the writer.
      if (Kind != kFlatUsualPriceKind && Kind != kLandUsualPriceKind)
        t.Choice(kUnitIdent, {P.Jednotka, 1});
      // Grid row 0 holds the headings, so the first comparable object sits in row 1.
      TTestGrid grid{{{QStringLiteral("Pol.")},
                      {QStringLiteral("Obdobný objekt")},
                      {QStringLiteral("Cena")},
                      {QStringLiteral("Počet")},
                      {QStringLiteral("Koef.")},
                      {QStringLiteral("Váha")}}};
      int n = 0;
      for (const TRadek &r : P.Radky) {
        ++n;
        // A null pointer asks for the default text, while "" leaves the cell's text empty and
        // keeps its number. CenaText = "" with Cena = 900'000 therefore gives a price that has a
        // number but no text. The weight cell shows Vaha + 1 and stores Vaha.
        grid.push_back({{r.Cislo ? QString::fromUtf8(r.Cislo) : QString::number(n)},
                        {QString::fromUtf8(r.Popis)},
                        {r.CenaText ? QString::fromUtf8(r.CenaText) : QString::number(r.Cena, 'f', 2), r.Cena},
                        {QString::number(r.Pocet), r.Pocet},
                        {QString::number(r.Koef, 'f', 2), r.Koef},
                        {QString::number(r.Vaha + 1), double(r.Vaha)}});
      }
      t.Grid(kSimilarObjectsTableIdent, grid);
      // Leaves the cell out altogether instead of writing 0, since a missing measure has to raise
      // an error.
      if (!P.BezPoctu)
        t.Number(kUnitCountIdent, {QString::number(P.PocetMJ), P.PocetMJ});
      t.Number(kAdjustmentIdent, {QString::number(P.Uprava), P.Uprava});
      t.Number(kOwnershipShareIdent, {P.Podil, P.PodilCislo});
      t.Bool(kObjectivisationJustificationIdent, true).Bool(kBasePriceJustificationIdent, true);
    });
  }

  // Unit prices in Kč per unit: the price of 100 units.
  static std::vector<TRadek> Ceny(std::initializer_list<double> Jednotkove) {
    // The factor of 100 matches the default Pocet: 10'000 becomes a price of 1 000 000, which
    // divided by 100 units gives 10 000 again. Changing either one alone shifts the expected
    // prices of the tests built on this helper.
    std::vector<TRadek> radky;
    for (const double c : Jednotkove)
      radky.push_back({.Cena = c * 100});
    return radky;
  }
};

TEST_F(UsualPriceTest, WeightedBasePriceWithTheWeightsInRowOrder) {
  TPolozka p;
  // The weights 3, 1, 2 are deliberately unsorted so that a swapped row would show. (20 000 x 3 +
  // 18 000 x 1 + 19 000 x 2) / 6 = 116 000 / 6 = 19 333.333. The base price is rounded before it
  // is multiplied by 150, otherwise the result would be 2 900 000 and not 2 899 999.95.
  p.Radky = {{.Cena = 2'000'000, .Vaha = 2}, {.Cena = 1'800'000, .Vaha = 0}, {.Cena = 1'900'000, .Vaha = 1}};
  const int item = Polozka(kFamilyHouseUsualPriceKind, p);
  TScriptedUserInterface ui;
  // Drops what the report holds so far, so that the next Taken() returns only the text of the
  // writer under test.
  Taken();
  // 19 333.333 x 150 m2 ZP.
  EXPECT_DOUBLE_EQ(UsualPriceFamilyHouse(item, CurrentSection()), 2'899'999.95);
  const QByteArray text = Taken();
  EXPECT_TRUE(Has(text, "ZC = (20~000,00 x 3 + 18~000,00 x 1 + 19~000,00 x 2) / 6 = {B19~333,333~Kč/m2 ZP}\r"))
      << text.toStdString();
  EXPECT_TRUE(Has(text, "Cena stavby\t19~333,333~Kč/m2 ZP x 150,00~m2 ZP = {B2~899~999,95~Kč}", kCena))
      << text.toStdString();
  // The coefficient keeps the decimal point of its cell text, while the price and the count are
  // printed with a decimal comma.
  EXPECT_TRUE(Has(text, "1\tdům\t{B2~000~000,00}\t{B100,00}\t{B1.00}\t{B20~000,00}\t{B3}\t")) << text.toStdString();
  EXPECT_FALSE(text.contains("minimálně 3"));
  EXPECT_FALSE(text.contains("Relace"));
  // No adjustment: neither its sentence nor the ZCU line.
  EXPECT_FALSE(text.contains("ZCU"));
  EXPECT_EQ(Texts(ui), QStringList());
}

TEST_F(UsualPriceTest, SpreadOfExactlyOneAndAHalfIsNoWarning) {
  // The limit itself is allowed: 15 000 / 10 000 = 1.5 gives no warning, while 15 000.02 / 10 000
  // = 1.500002 does. The middle price of 12 000 only brings the rows to the three that the check
  // needs.
  const struct {
    double Nejvyssi;
    bool Varovani;
  } cases[] = {{15'000, false}, {15'000.02, true}, {14'999.99, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Nejvyssi);
    TPolozka p;
    p.Radky = Ceny({10'000, 12'000, c.Nejvyssi});
    const int item = Polozka(kGarageUsualPriceKind, p);
    Taken();
    UsualPriceGarage(item, CurrentSection());
    const QByteArray text = Taken();
    EXPECT_EQ(text.contains("Relace mezi"), c.Varovani) << text.toStdString();
    if (c.Varovani) {
      EXPECT_TRUE(Has(text, "{R! Relace mezi ZC{Dmin} 10~000,00~Kč/m2 ZP a ZC{Dmax} 15~000,02~Kč/m2 ZP je větší "
                            "než 1,5 !}\r"))
          << text.toStdString();
    }
  }
}

TEST_F(UsualPriceTest, FewerThanThreeRowsWarnAndStillPrice) {
  TPolozka p;
  // The two prices differ by a factor of 2, which would exceed 1.5. The missing "Relace" below
  // therefore shows that the spread check is skipped when there are too few rows, not that it
  // passed. The price is still (10 000 + 20 000) / 2 x 10 = 150 000.
  p.Radky = Ceny({10'000, 20'000});
  p.PocetMJ = 10;
  const int item = Polozka(kCottageUsualPriceKind, p);
  Taken();
  EXPECT_DOUBLE_EQ(UsualPriceCottage(item, CurrentSection()), 150'000);
  const QByteArray text = Taken();
  EXPECT_TRUE(Has(text, "{R! Pro určení základní ceny jsou třeba minimálně 3 cenové údaje !}\r"));
  // The relation is not checked as well.
  EXPECT_FALSE(text.contains("Relace"));
}

TEST_F(UsualPriceTest, TheFormulaBreaksBeforeTheFifthAndEveryFifthTermAfter) {
  // A break stands before each term whose position is a multiple of five, so the count is the
  // number of rows divided by five and rounded down: 9 rows give 1 break, 10 rows give 2.
  const struct {
    int Radku;
    int Zlomu;
  } cases[] = {{4, 0}, {5, 1}, {9, 1}, {10, 2}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Radku);
    TPolozka p;
    for (int i = 0; i < c.Radku; ++i)
      p.Radky.push_back({.Cena = 1'000'000});
    const int item = Polozka(kBuildingUsualPriceKind, p);
    Taken();
    UsualPriceBuilding(item, CurrentSection());
    const QByteArray text = Taken();
    const qsizetype from = text.indexOf("ZC = (");
    // indexOf gives -1 when the formula is missing, and cutting from there would yield a
    // meaningless count, so the test stops here.
    ASSERT_GE(from, 0);
    // Cuts out the terms alone, up to the closing bracket, so that line ends elsewhere in the
    // report are not counted as breaks.
    const QByteArray formula = text.mid(from, text.indexOf(") / ", from) - from);
    // The markup's CR and TAB as the writer renders them.
    const QByteArray zlom = RenderMarkup({{QStringLiteral("A\r\tB"), ""}});
    // Takes the bytes between the two marker letters as the rendered form of a break, which keeps
    // the RTF spelling out of the test. It relies on A and B not occurring earlier in the rendered
    // bytes.
    const QByteArray mezi = zlom.mid(zlom.indexOf('A') + 1, zlom.indexOf('B') - zlom.indexOf('A') - 1);
    EXPECT_EQ(formula.count(mezi), c.Zlomu) << formula.toStdString();
    // The full line is compared for one case to fix where the break falls: after the plus sign,
    // with the fifth term opening the new line.
    if (c.Radku == 5) {
      EXPECT_TRUE(Has(text,
                      "ZC = (10~000,00 x 1 + 10~000,00 x 1 + 10~000,00 x 1 + 10~000,00 x 1 + \r\t10~000,00 x 1) / "
                      "5 = {B10~000,00~Kč/m2 ZP}\r"));
    }
  }
}

TEST_F(UsualPriceTest, TheAdjustmentScalesTheBasePrice) {
  TPolozka p;
  p.Radky = Ceny({10'000, 10'000, 10'000});
  // The adjustment is in percent: -10 gives the factor 0.90, so 10 000 becomes 9 000, and two
  // units cost 18 000.
  p.Uprava = -10;
  p.PocetMJ = 2;
  const int item = Polozka(kFamilyHouseUsualPriceKind, p);
  Taken();
  EXPECT_DOUBLE_EQ(UsualPriceFamilyHouse(item, CurrentSection()), 18'000);
  const QByteArray text = Taken();
  EXPECT_TRUE(Has(text, "Základní cena ZC se upraví dle zohledňovacích faktorů"));
  EXPECT_TRUE(Has(text, "ZCU = 10~000,00~Kč/m2 ZP x 0,90 = {B9~000,00~Kč/m2 ZP}\r")) << text.toStdString();
}

// The closing wording for the family house and the other building. The leading brace closes the {G
// group that the test opens in front of the legal reference, so these texts are not balanced on
// their own.
constexpr char kE1[] = "}. Cena se zjistí vynásobením "
                       "zvolené měrné jednotky (m{H2}, m{H3}) zastavěné plochy všech podlaží nebo podlahové plochy, "
                       "užitkové plochy "
                       "nebo obestavěného prostoru cenou zjištěnou porovnávací metodou.";
// Differs from kE1 only in its last words, "porovnávacím způsobem" in place of "porovnávací
// metodou"; the two must not be merged.
constexpr char kE2[] = "}. Cena se zjistí vynásobením "
                       "zvolené měrné jednotky (m{H2}, m{H3}) zastavěné plochy všech podlaží nebo podlahové plochy, "
                       "užitkové plochy "
                       "nebo obestavěného prostoru cenou zjištěnou porovnávacím způsobem.";
// The garage wording has m2 and m3 without the {H} markup used in kE1 and kE2.
constexpr char kE3[] = "}. Cena samostatné nebo řadové, "
                       "jednopodlažní nebo dvoupodlažní garáže a její vybavení, které netvoří příslušenství jiných "
                       "staveb se zjistí "
                       "vynásobením zvolené měrné jednotky (m2, m3) zastavěné plochy nebo obestavěného prostoru cenou "
                       "zjištěnou porovnávacím způsobem.";
constexpr char kE4[] =
    "}. Cena bytu ve vlastnictví "
    "podle zákona o vlastnictví bytu v bytovém domě, jeho vybavení a příslušenství, včetně podílu na "
    "společných částech domu a jeho vybavení, které je stavebně součástí stavby se zjistí vynásobením "
    "počtu m2 "
    "podlahové plochy cenou zjištěnou porovnávacím způsobem.";
constexpr char kE5[] = "}. Cena pozemku "
                       "se zjistí vynásobením jeho výměry v m2 cenou zjištěnou porovnávacím způsobem.";

TEST_F(UsualPriceTest, EachKindWithItsWordsAndUnit) {
  // The two heading lines shared by the four kinds that store a unit; flats and land have their
  // own words.
  const char *const objekt[] = {
      "Pol.\tobdobný objekt\tcena obdobného\tpočet m3 OPE\tobjekt.\tZC{Dobjektu}\tmíra shody\t",
      "{Učíslo\t\tobjektu [Kč]\tobdobného objektu\tkoef.\t[Kč/m3 OPE]\t(váha)\t}"};
  const struct {
    int Kind;
    double (*Writer)(int, const TDataOddilu &);
    const char *Unit;
    const char *Slovo;
    const char *E;
    const char *Cena;
    const char *Hlavicka;
    const char *Hlavicka2;
  } cases[] = {
      {kFamilyHouseUsualPriceKind, UsualPriceFamilyHouse, "m3 OPEN", "stavby", kE1,
       "Cena stavby\t10~000,00~Kč/m3 OPE x 150,00~m3 OPE = {B1~500~000,00~Kč}", objekt[0], objekt[1]},
      {kCottageUsualPriceKind, UsualPriceCottage, "m3 OPEN", "stavby", kE2,
       "Cena stavby\t10~000,00~Kč/m3 OPE x 150,00~m3 OPE = {B1~500~000,00~Kč}", objekt[0], objekt[1]},
      {kGarageUsualPriceKind, UsualPriceGarage, "m3 OPEN", "stavby", kE3,
       "Cena stavby\t10~000,00~Kč/m3 OPE x 150,00~m3 OPE = {B1~500~000,00~Kč}", objekt[0], objekt[1]},
      // The stored unit of a flat is not read.
      {kFlatUsualPriceKind, UsualPriceFlat, "m3 OP", "stavby", kE4,
       "Cena bytu\t10~000,00~Kč/m2 x 150,00~m2 = {B1~500~000,00~Kč}",
       "Pol.\tobdobný byt\tcena obdobného\tpočet m2\tobjekt.\tZC{Dbytu}\tmíra shody\t",
       "{Učíslo\t\tbytu [Kč]\tobdobného bytu\tkoef.\t[Kč/m2]\t(váha)\t}"},
      {kLandUsualPriceKind, UsualPriceLand, "m3 OP", "pozemku", kE5,
       "Cena pozemku\t10~000,00~Kč/m2 x 150,00~m2 = {B1~500~000,00~Kč}",
       "Pol.\tobdobný pozemek\tcena obdobného\tvýměra obdobného\tobjekt.\tZC{Dpozemku}\tmíra shody\t",
       "{Učíslo\t\tpozemku [Kč]\tpozemku [m2]\tkoef.\t[Kč/m2]\t(váha)\t}"},
      {kBuildingUsualPriceKind, UsualPriceBuilding, "m3 OPEN", "stavby", kE1,
       "Cena stavby\t10~000,00~Kč/m3 OPE x 150,00~m3 OPE = {B1~500~000,00~Kč}", objekt[0], objekt[1]},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    // Each case adds another item within the same test, so the heading state left by the previous
    // one is cleared and all cases start alike.
    ResetItemHeadingState();
    TPolozka p;
    p.Radky = Ceny({10'000, 10'000, 10'000});
    // The stored choice "m3 OPEN" is expected as "m3 OPE" in the report, so the cell's text is not
    // printed unchanged.
    p.Jednotka = QString::fromUtf8(c.Unit);
    const int item = Polozka(c.Kind, p);
    Taken();
    EXPECT_DOUBLE_EQ(c.Writer(item, CurrentSection()), 1'500'000);
    const QByteArray text = Taken();
    // The legal reference and the paragraph number come from the same functions for the current
    // section and kind, so the test fixes the wording around them and not the numbers themselves.
    const QString vysvetleni = QStringLiteral("Výpočet ceny ") + QString::fromUtf8(c.Slovo) +
                               QStringLiteral(" podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                               GetParagraphNumber(CurrentSection(), c.Kind) + QString::fromUtf8(c.E) +
                               QStringLiteral("\r");
    // Three paragraphs are expected: the explanation, the table heading and the price. The heading
    // consists of two runs, and only the first carries the paragraph set-up.
    EXPECT_TRUE(HoldsRuns(
        text, {{{vysvetleni, kVysvetleni}}, {{c.Hlavicka, kHlavicka}, {c.Hlavicka2, {}}}, {{c.Cena, kCena}}}));
  }
}

TEST_F(UsualPriceTest, TheOwnershipShareIsApplied) {
  TPolozka p;
  p.Radky = Ceny({10'000, 10'000, 10'000});
  p.Podil = QStringLiteral("1/2");
  // Half of 10 000 x 150 = 1 500 000 is 750 000.
  p.PodilCislo = 0.5;
  const int item = Polozka(kLandUsualPriceKind, p);
  EXPECT_DOUBLE_EQ(UsualPriceLand(item, CurrentSection()), 750'000);
}

TEST_F(UsualPriceTest, EveryKindIsPricedThroughTheDispatch) {
  for (const int kind : {kFamilyHouseUsualPriceKind, kCottageUsualPriceKind, kGarageUsualPriceKind, kFlatUsualPriceKind,
                         kLandUsualPriceKind, kBuildingUsualPriceKind}) {
    SCOPED_TRACE(kind);
    TPolozka p;
    p.Radky = Ceny({10'000, 11'000, 12'000});
    // With a measure of 1 the item's price equals the base price, the mean of the three rows: 11
    // 000.
    p.PocetMJ = 1;
    EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatuNova(Polozka(kind, p), kind, CurrentSection()), 11'000);
  }
  // Without a regime the other building is not priced.
  Document.Regime(0);
  // A new item with the default measure of 150, not the 1 used in the loop, so the flat comes to
  // 11 000 x 150 = 1 650 000 while the building gives 0.
  TPolozka p;
  p.Radky = Ceny({10'000, 11'000, 12'000});
  EXPECT_EQ(CenaPolozkyMajetekStatu(Polozka(kBuildingUsualPriceKind, p), kBuildingUsualPriceKind, CurrentSection()), 0);
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(Polozka(kFlatUsualPriceKind, p), kFlatUsualPriceKind, CurrentSection()),
                   1'650'000);
}

TEST_F(UsualPriceTest, ATableWithoutTheMeasureStopsThePrice) {
  TPolozka p;
  p.Radky = Ceny({10'000, 10'000, 10'000});
  p.BezPoctu = true;
  const int item = Polozka(kFlatUsualPriceKind, p);
  EXPECT_THROW(UsualPriceFlat(item, CurrentSection()), EVAIOEngineError);
}

// Rows left out and an item without any counted row are named in the
// messages window; a row the user never touched is not.
TEST_F(UsualPriceTest, RowsLeftOutAndNoCountedRowAreWarnedAbout) {
  const QString radek2 = QStringLiteral("Obdobný objekt v řádku 2 není započten: chybí jeho cena nebo jeho počet "
                                        "měrných jednotek není kladný !");
  const QString radek3 = QStringLiteral("Obdobný objekt v řádku 3 není započten: chybí jeho cena nebo jeho počet "
                                        "měrných jednotek není kladný !");
  const QString nic = QStringLiteral("Není započten žádný obdobný objekt s cenou a kladným počtem měrných jednotek, "
                                     "základní cena ZC a cena položky jsou 0 !");
  // In the first three cases a single counted row gives 10 000 x 150 = 1 500 000. In the last one
  // the first row is untouched and stays unmentioned, yet it still takes a number, so the messages
  // name rows 2 and 3. The general message follows them because nothing is left to price.
  const struct {
    const char *Name;
    std::vector<TRadek> Radky;
    double Cena;
    QStringList Zpravy;
  } cases[] = {
      {"a measure of 0", {{.Cena = 1'000'000}, {.Cena = 1'000'000, .Pocet = 0}}, 1'500'000, {radek2}},
      {"a price without its text", {{.Cena = 1'000'000}, {.Cena = 900'000, .CenaText = ""}}, 1'500'000, {radek2}},
      {"an untouched row",
       {{.Cena = 1'000'000}, {.Cena = 0, .Pocet = 0, .CenaText = "0", .Popis = "", .Cislo = ""}},
       1'500'000,
       {}},
      {"nothing counted",
       {{.Cena = 0, .Pocet = 0, .CenaText = "0", .Popis = "", .Cislo = ""},
        {.Cena = 5, .Pocet = -1},
        {.Cena = 7, .CenaText = ""}},
       0,
       {radek2, radek3, nic}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TPolozka p;
    p.Radky = c.Radky;
    const int item = Polozka(kGarageUsualPriceKind, p);
    // A new interface for each case, so messages from an earlier case cannot satisfy a later one.
    TScriptedUserInterface ui;
    EXPECT_DOUBLE_EQ(UsualPriceGarage(item, CurrentSection()), c.Cena);
    QStringList zpravy;
    // Collects which of the three known sentences appear, each once and in the order of the
    // messages. Searching for all three also catches an unexpected one, while other messages, such
    // as one about too few rows, do not fail the test.
    for (const QString &t : Texts(ui))
      for (const QString &z : c.Zpravy + QStringList{radek2, radek3, nic})
        if (t.contains(z) && !zpravy.contains(z))
          zpravy << z;
    EXPECT_EQ(zpravy, c.Zpravy);
  }
}

TEST(UsualBasePrice, WindowRuleOfTheSpread) {
  // The window warns about the spread only above a least price of 0.
  const struct {
    // With a count and coefficient of 1 the prices are the unit prices themselves. 12 000 / 8 000
    // is exactly 1.5 and passes, 12 000.1 exceeds it, and a least price of 0 has no usable ratio,
    // so it gives no warning.
    std::vector<double> Ceny;
    bool Velka;
  } cases[] = {{{8'000, 10'000, 12'000}, false}, {{8'000, 10'000, 12'000.1}, true}, {{0, 10'000, 12'000}, false}};
  for (const auto &c : cases) {
    TZakladniCenaObvykla zc(3);
    for (const double cena : c.Ceny)
      zc.Pridej({QStringLiteral("x"), cena, 1, 1, 0});
    EXPECT_EQ(zc.VelkaRelace(), c.Velka) << c.Ceny.back();
  }
  // 1 000 000 / 100, 1 200 000 / 120, 900 000 / 100 with weights 1, 2, 1.
  TZakladniCenaObvykla zc(3);
  // The last argument is the weight's index, so 0, 1, 0 mean the weights 1, 2, 1. The unit prices
  // are 10 000, 10 000 and 9 000, giving (10 000 + 20 000 + 9 000) / 4 = 9 750.
  zc.Pridej({QStringLiteral("1"), 1'000'000, 100, 1, 0});
  zc.Pridej({QStringLiteral("1"), 1'200'000, 120, 1, 1});
  zc.Pridej({QStringLiteral("1"), 900'000, 100, 1, 0});
  EXPECT_EQ(zc.ZC(), 9'750);
  EXPECT_FALSE(zc.MaloUdaju());
  // Without any rows the sum of the weights is 0; the base price must then be 0 and not the result
  // of a division by zero.
  EXPECT_EQ(TZakladniCenaObvykla(3).ZC(), 0);
}

} // namespace
