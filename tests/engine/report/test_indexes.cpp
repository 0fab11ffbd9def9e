// The characteristics of the index method, the basic price of a building
// plot and the price-comparison index with its reference chains.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uSloupcePasem.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZnakyIndexu.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

#include <algorithm>

#include <cstring>
#include <functional>
#include <vector>

namespace {

// Turns every tilde of the literal into a no-break space, so expected texts can show where a line
// must not break. Plain spaces stay plain: T("Položka~\"A\":~chybně definována") mixes both kinds,
// and a comparison fails when the two are swapped.
QString T(const char *Utf8) { return TildeToNbsp(Utf8); }
// Reads the section at the moment of the call, so the suffix belongs to whatever decree is set by
// then. Tests that switch decrees call it afresh for each expected line instead of keeping the
// string.
QString U5() { return UnitSuffix(5, CurrentSection()); }

// Paragraph prefixes as the report writes them. They are compared byte for byte through
// RenderMarkup, so the order of the control words and the closing space count. In RTF \tqr makes
// the next \tx a right-aligned tab stop, which is how a price line lines up its amounts at 8600
// and 8800 twips.
const QByteArray kStd = "\\pard\\qj\\f0 ";
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kRowLine = "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

class IndexTest : public ReportDocumentFixture {
protected:
  IndexTest() : ReportDocumentFixture(QStringLiteral("idx")) {}
  // The base fixture goes first, because the calls on Document need what it prepares.
  // ReportRunning has to be on, otherwise the item warnings that many tests count are dropped.
  // Tests that name no decree of their own run under 441/2013 with a valuation date of 1 March
  // 2014.
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2014, 3, 1)));
    ReportRunning = true;
  }
  // These flags and registries are globals of the process. Left as they are, a running report or a
  // registered explanation would carry over into the next test, where a first use would suddenly
  // be written as a reference.
  void TearDown() override {
    ReportRunning = false;
    SuppressReportText = false;
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // Returns the position of the written table, which is what ComputePriceComparisonIndex and
  // OpenItem take. The ID, which references between items store, is found in lastId right after
  // the call and must be copied before the next Item. An empty Fill, as in Item({}, "A"), leaves
  // an item with nothing but its name.
  int Item(const std::function<void(TTableBuilder &)> &Fill, const char *Name = "Pozemek") {
    TTableBuilder table = builder->Table(1100);
    table.Text(kItemNameIdent, QString::fromUtf8(Name));
    if (Fill)
      Fill(table);
    return WriteItem(table);
  }
};

// A table of one characteristic per entry: band texts and values, limits of band I.
TPolePorovnavaci Table(std::initializer_list<std::pair<const char *, THodnotyPor>> Rows, TMeze Limits = NoBandLimits(),
                       bool InForce = true) {
  TPolePorovnavaci t;
  TStavitelPasem b(t, 0, QString());
  int n = 0;
  for (const auto &[bands, values] : Rows) {
    // Row numbers and their names start at 1, while the evaluating functions and TabPorovnavaci
    // count from 0. The row called "Znak 1" is therefore addressed as row 0.
    ++n;
    b.AddBandRow(n, QStringLiteral("Znak %1").arg(n), QString::fromUtf8(bands), values, Limits, InForce);
  }
  return t;
}

// ---------------------------------------------------------------- characteristic

TEST_F(IndexTest, CharacteristicEvaluatesTheStoredBand) {
  const TPolePorovnavaci range =
      Table({{"I. Zúžené\r\nII. Běžné", MakeBandValues({BandValueInRange, 0})}}, MakeBandLimits({{-0.05, -0.01}}));
  const TPolePorovnavaci three = Table({{"I. Malá\r\nII. Střední\r\nIII. Velká", MakeBandValues({0.9, 1, 1.1})}});
  const TPolePorovnavaci special =
      Table({{"I. Nelze\r\nII. Dle volby", MakeBandValues({BandValueUndefined, BandValueByChoice})}});
  const struct {
    const char *Name;
    const TPolePorovnavaci *Table;
    int Band;
    bool StoreValue;
    double Stored;
    double Value;
    const char *BandText;
    TStoredBandProblem Problem;
  } cases[] = {
      {"above the band", &range, 0, true, 0.02, -0.01, "I. Zúžené", TStoredBandProblem::None},
      {"below the band", &range, 0, true, -0.2, -0.05, "I. Zúžené", TStoredBandProblem::None},
      {"nothing entered", &range, 0, false, 0, -0.01, "I. Zúžené", TStoredBandProblem::None},
      {"a plain band", &three, 2, false, 0, 1.1, "III. Velká", TStoredBandProblem::None},
      {"band 5 of three", &three, 5, false, 0, 0.9, "I. Malá", TStoredBandProblem::OutOfRange},
      {"a negative band", &three, -1, false, 0, 0.9, "I. Malá", TStoredBandProblem::OutOfRange},
      {"undefined", &special, 0, false, 0, 0, "", TStoredBandProblem::NoValue},
      {"by choice", &special, 1, false, 0, 0, "II. Dle volby", TStoredBandProblem::None},
  };
  for (const auto &c : cases) {
    const int item = Item([&](TTableBuilder &t) {
      // The third argument picks the column and the last one the row: column 0 holds the band
      // index, column 1 the chosen type and the entered number, column 2 the justification. Text
      // and number share column 1, so a case without a stored number still has the text there.
      t.Int(kMarketIndexIdent, c.Band, 0, 0).Text(kMarketIndexIdent, QStringLiteral("A typ"), 1, 0);
      t.String(kMarketIndexIdent, "zdůvodnění", 2, 0);
      if (c.StoreValue)
        t.Double(kMarketIndexIdent, c.Stored, 1, 0);
    });
    OpenItem(item);
    QString band, choice;
    QByteArray justification;
    // Starts from a number that no case expects, so a call that left the output untouched could
    // not pass.
    double value = 7;
    ASSERT_TRUE(
        EvaluateIndexCharacteristic(dm.IOEngine, *c.Table, kMarketIndexIdent, 0, band, value, justification, choice))
        << c.Name;
    EXPECT_EQ(value, c.Value) << c.Name;
    EXPECT_EQ(band, QString::fromUtf8(c.BandText)) << c.Name;
    EXPECT_EQ(justification, QByteArray("zdůvodnění")) << c.Name;
    EXPECT_EQ(choice, QStringLiteral("A typ")) << c.Name;
    // The evaluation succeeds even for a band that does not exist, because it quietly takes band
    // I. The problem can be learnt only from this separate check, so a caller that wants to warn
    // has to make both calls.
    EXPECT_EQ(CheckStoredBand(dm.IOEngine, *c.Table, kMarketIndexIdent, 0), c.Problem) << c.Name;
  }
}

TEST_F(IndexTest, CharacteristicOutsideTheTableOrNotInForce) {
  // The table has a single row that is not in force. Rows -1 and 1 lie outside it and row 0 exists
  // but does not apply; the three must be treated alike, with false returned and each output
  // emptied, so that "old" or 5 from an earlier characteristic cannot leak into the next.
  const TPolePorovnavaci off = Table({{"I. A", MakeBandValues({1.2})}}, NoBandLimits(), false);
  Item([](TTableBuilder &t) { t.Int(kMarketIndexIdent, 0, 0, 0).Text(kMarketIndexIdent, QStringLiteral("x"), 1, 0); });
  for (int row : {-1, 1, 0}) {
    QString band = QStringLiteral("old"), choice = QStringLiteral("old");
    QByteArray justification = "old";
    double value = 5;
    EXPECT_FALSE(
        EvaluateIndexCharacteristic(dm.IOEngine, off, kMarketIndexIdent, row, band, value, justification, choice));
    EXPECT_TRUE(band.isEmpty() && choice.isEmpty() && justification.isEmpty()) << row;
    EXPECT_EQ(value, 0) << row;
  }
}

// The label is derived from the name alone, so no document is opened. Both hyphenated names count
// as a district, whether the hyphen has spaces round it or the name is in capitals; "Praha 5" is
// an area and the bare "Brno" a municipality.
TEST(NamedLocationLabelTest, DistrictAreaOrMunicipality) {
  EXPECT_EQ(NamedLocationLabel(QStringLiteral("Plzeň - jih")), QStringLiteral("Vyjmenovaný okres"));
  EXPECT_EQ(NamedLocationLabel(QStringLiteral("BRNO-VENKOV")), QStringLiteral("Vyjmenovaný okres"));
  EXPECT_EQ(NamedLocationLabel(QStringLiteral("Praha 5")), QStringLiteral("Vyjmenovaná oblast"));
  EXPECT_EQ(NamedLocationLabel(QStringLiteral("Brno")), QStringLiteral("Vyjmenovaná obec"));
}

// ---------------------------------------------------------------- building plot

class PlotBasePriceTest : public IndexTest {
protected:
  // A price of 1000 lets the product of the coefficients be read straight off the result.
  // PouzitUpravy switches the coefficients on, and the item's name matters because both the
  // warnings and the reference to an earlier explanation quote it.
  void SetUp() override {
    IndexTest::SetUp();
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QStringLiteral("Brno");
      s.ZCVyjmenovane = 1000;
      s.PouzitUpravy = true;
    });
    Item({}, "Stavební pozemek");
  }
  // The chosen bands as the section stores them.
  void ChooseBands(const std::vector<int> &Bands) {
    // Builds the selection in a scratch table with one integer per characteristic, the index i
    // being its row. Clearing first keeps choices of an earlier call out. The raw bytes of the
    // table are then compressed and put in the section as text, the form from which the price
    // calculation reads them back.
    TVAIOEngine &scratch = dm.IOZCStavebnich;
    scratch.ClearTable();
    for (int i = 0; i < int(Bands.size()); ++i)
      scratch.WriteInteger(91, Bands[size_t(i)], 0, i);
    QByteArray packed;
    CompressText(QByteArray(reinterpret_cast<const char *>(scratch.Table().data()), scratch.TableSize()), packed);
    ChangeCurrentSection([&](TDataOddilu &s) { s.UpravyZCStavebnich = FromCp1250(packed); });
  }
  // Six characteristics, each with its value as band I and 0.5 as band II.
  static TPolePorovnavaci Coefficients(const std::vector<double> &Values) {
    TPolePorovnavaci t;
    TStavitelPasem b(t, 0, QString());
    // Band II is worth 0.5 throughout, a value none of the tests gives to band I, so picking the
    // wrong band changes the product visibly.
    for (int i = 0; i < int(Values.size()); ++i)
      b.AddBandRow(i + 1, QStringLiteral("Znak (obce) %1").arg(i + 1), QStringLiteral("I. Pásmo\r\nII. Jiné"),
                   MakeBandValues({Values[size_t(i)], 0.5}), NoBandLimits(), true);
    return t;
  }
};

TEST_F(PlotBasePriceTest, NamedMunicipalityTakesItsPrice) {
  // With the adjustments off the named price comes back unrounded and without coefficients, and
  // the line cites letter a) of the provision. The tests with coefficients below expect letter b).
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PouzitUpravy = false;
    s.ZCVyjmenovane = 1234.5;
  });
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true), 1234.5);
  const QString L = GetLegalReferencePrefix(CurrentSection());
  EXPECT_EQ(Taken(), RenderMarkup({{"Vyjmenovaná obec\t{BBrno}", "\\pard\\qj\\tx2000\\f0 "},
                                   {"", kStd},
                                   {T("ZC = {B1~234,50") + U5() + T("}\tpodle {G") + L + T("3 písm.~a)}"), kPriceLine},
                                   {"", kStd},
                                   {"", ""}}));
}

TEST_F(PlotBasePriceTest, ProductOfTheSixCoefficientsRoundedByDecree) {
  // 1000 x 1.0 x 0.9 x 1.1 x 1.0 x 1.0 x 0.95 = 940.5. Under 441/2013 the half crown stays; the
  // second call, under 345/2015, rounds the same product to 941.
  const TPolePorovnavaci table = Coefficients({1.0, 0.9, 1.1, 1.0, 1.0, 0.95});
  ChooseBands({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true, table), 940.5);
  const QByteArray first = Taken();
  const QString L = GetLegalReferencePrefix(CurrentSection());
  const TMarkupLine finalLine(T("ZC = 1~000,00") + U5() + T(" x 1,00 x 0,90 x 1,10 x 1,00 x 1,00 x 0,95 = {B940,50") +
                                  U5() + T("}\tpodle {G") + L + T("3 písm.~b)}"),
                              kPriceLine);
  EXPECT_TRUE(first.contains(RenderMarkup({finalLine, {"", kStd}, {"", ""}})));
  EXPECT_TRUE(first.contains(
      RenderMarkup({{"ZC = ZC{Dv} x O{D1} x O{D2} x O{D3} x O{D4} x O{D5} x O{D6},", "\\pard\\li600 "}})));

  // A second plot refers to the first for the explanation and writes no table.
  const QByteArray reference = RenderMarkup(
      {{T("Postup výpočtu základní ceny stavebního pozemku je uveden v ocenění položky \"Stavební pozemek\"."),
        "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
       {"", kStd}});
  // The decree changes but the registry of explanations is not reset, so the second call still
  // finds the first plot there. It writes the reference and the final line, leaving out the table
  // and the legend that starts with "kde".
  Document.Decree(kDecree345of2015);
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true, table), 941);
  const QByteArray second = Taken();
  EXPECT_TRUE(second.startsWith(reference));
  EXPECT_FALSE(second.contains("O{D3}\\tab"));
  EXPECT_FALSE(second.contains("kde"));
  EXPECT_TRUE(second.endsWith(
      RenderMarkup({{T("ZC = 1~000,00") + U5() + T(" x 1,00 x 0,90 x 1,10 x 1,00 x 1,00 x 0,95 = {B941,00") + U5() +
                         T("}\tpodle {G") + L + T("3 písm.~b)}"),
                     kPriceLine},
                    {"", kStd},
                    {"", ""}})));
  // The short form must leave this global switched off. If it stayed on, the warnings of the items
  // that follow would be swallowed.
  EXPECT_FALSE(SuppressReportText);
}

TEST_F(PlotBasePriceTest, ARowNotInForceCountsZeroInTheLineButNotInTheProduct) {
  TPolePorovnavaci table = Coefficients({1.0, 0.9, 1.1, 1.0, 1.0, 0.95});
  // Index 5 is the sixth coefficient, 0.95. Out of force it is skipped in the multiplication, 1000
  // x 0.9 x 1.1 = 990, yet it is printed as 0,00. The printed factors therefore do not multiply to
  // the result, and this difference is what the test holds fast.
  table.TabPorovnavaci[5].Platna = false;
  ChooseBands({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true, table), 990);
  EXPECT_TRUE(Taken().contains(ToCp1250(T("1,00 x 0,90 x 1,10 x 1,00 x 1,00 x 0,00 = "))));
}

TEST_F(PlotBasePriceTest, BandsWithoutValueOrOutOfRangeAreWarnedAlsoOnLaterUses) {
  TPolePorovnavaci table = Coefficients({1.0, 0.9, 1.1, 1.0, 1.0, 0.95});
  // Index 1 in both places means the second characteristic and its band II. The selection below
  // picks exactly that band for row 1, and for row 3 it picks band 7, although each row has two
  // bands.
  table.TabPorovnavaci[1].Hodnoty[1] = BandValueUndefined;
  ChooseBands({0, 1, 0, 7, 0, 0});
  WriteBuildingPlotBasePrice(CurrentSection(), true, table); // the first use
  // Created after the first call, so it collects the messages of the later use alone. That use
  // writes no table, and the warnings must come all the same.
  TScriptedUserInterface ui;
  // The undefined band counts as zero and makes the whole product zero, while the missing band 7
  // is replaced by band I, worth 1.0. The messages follow the order of the rows.
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true, table), 0);
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[0].Text,
            T("Položka~\"Stavební~pozemek\":~zvolené pásmo znaku \"Znak (obce) 2\" nemá stanovenou hodnotu !"));
  EXPECT_EQ(ui.Messages[1].Text,
            T("Položka~\"Stavební~pozemek\":~uložené pásmo znaku \"Znak (obce) 4\" neexistuje, použito pásmo I !"));
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
}

// Band I of every characteristic of 345/2015: 0.85 x 0.95 x 1.05 x 1.00 x
// 1.00 x 1.00, whole crowns.
TEST_F(PlotBasePriceTest, TheDecreeTableOfMunicipalityCoefficients) {
  Document.Decree(kDecree345of2015);
  // With no table passed in, the coefficients come from the decree itself: 1000 x 0.85 x 0.95 x
  // 1.05 = 847.875, which rounds to 848.
  ChooseBands({0, 0, 0, 0, 0, 0});
  EXPECT_EQ(WriteBuildingPlotBasePrice(CurrentSection(), true), 848);
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{T("ZC = 1~000,00") + U5() + T(" x 0,85 x 0,95 x 1,05 x 1,00 x 1,00 x 1,00 = {B848,00") + U5() +
                         T("}\tpodle {G") + GetLegalReferencePrefix(CurrentSection()) + T("3 písm.~b)}"),
                     kPriceLine}})));
}

// ---------------------------------------------------------------- comparison index

// The band of Row whose value is V (or whose limits hold it), with the value to store.
struct TChoice {
  // Stays at -1 when no band fits, which Choose turns into a test failure.
  int Band = -1;
  // True when the band has limits instead of a fixed value. The number itself must then be stored
  // beside the band index, or the evaluation would not know which point of the range was meant.
  bool Entered = false;
};
TChoice BandFor(const TPolePorovnavaci &Table, int Row, double V) {
  const TTabPorovnavaciRadek &r = Table.TabPorovnavaci[size_t(Row)];
  for (int b = 0; b < BandCount(r); ++b) {
    // An exact comparison of doubles is enough, because the tests pass the same decimal literals
    // as the tables hold. A value that differs in the last digit finds no band. When two bands
    // share a value, the first one wins.
    if (r.Hodnoty[size_t(b)] == V)
      return {b, false};
    // The marker has to be tested before the limits mean anything. Both ends belong to the band,
    // so a value equal to Min or Max is accepted.
    if (r.Hodnoty[size_t(b)] == BandValueInRange && r.Meze[size_t(b)].Min <= V && V <= r.Meze[size_t(b)].Max)
      return {b, true};
  }
  return {};
}

class ComparisonIndexTest : public IndexTest {
protected:
  // Stores bands giving Values for the rows of Table under Ident.
  static void Choose(TTableBuilder &T, int Ident, const TPolePorovnavaci &Table, const std::vector<double> &Values) {
    for (int i = 0; i < int(Values.size()); ++i) {
      const TChoice c = BandFor(Table, i, Values[size_t(i)]);
      // A failed ASSERT leaves only this helper, not the test that called it. The rows up to the
      // failing one are then stored and the rest are not, so a wrong index reported afterwards is
      // just a consequence of this failure.
      ASSERT_GE(c.Band, 0) << "row " << i << " has no band of " << Values[size_t(i)];
      T.Int(Ident, c.Band, 0, i);
      if (c.Entered)
        T.Double(Ident, Values[size_t(i)], 1, i);
    }
  }
};

// The flood row's factor times one plus the other rows.
TEST_F(ComparisonIndexTest, MarketIndexMultipliesTheFloodRow) {
  const TPolePorovnavaci market =
      Table({{"I.", {0.05}}, {"I.", {-0.1}}, {"I.", {0}}, {"I.", {0.02}}, {"I.", {0}}, {"I.", {1.1}}});
  // Handing in this callback replaces the decree's table by the one made here, so the arithmetic
  // is tested apart from the published values.
  const TIndexBands bands = [&](int, int, TPolePorovnavaci &Table) { Table = market; };
  const int item = Item([&](TTableBuilder &t) { Choose(t, kMarketIndexIdent, market, {0.05, -0.1, 0, 0.02, 0, 1.1}); });
  // The first five rows are added, 0.05 - 0.1 + 0 + 0.02 + 0 = -0.03, and the sixth multiplies:
  // 1.1 x (1 - 0.03) = 1.067. A negative sum is printed with its sign after the plus, as the
  // expected line shows.
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), item, item, kMarketIndexIdent, true, true, -1, bands), 1.067);
  EXPECT_EQ(dm.IOEngine.TableID(), lastId);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{T("Výpočet indexu trhu I{DT}\tpříloha č.~3, tabulka č.~1"), "\\pard\\qj\\tx3000\\f0 "}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{T("I{DT} = 1,10 x (1 + -0,03)\t{B1,067}\t"), kPriceLine}})));
}

// The decree's table of 345/2015: flood zone III 0.95, the others -0.04 and +0.02.
TEST_F(ComparisonIndexTest, MarketIndexOfTheDecreeTable) {
  // The decree has to be set before the bands are built, since they are chosen from the current
  // section. The result is 0.95 x (1 - 0.04 + 0.02) = 0.95 x 0.98 = 0.931.
  Document.Decree(kDecree345of2015);
  TPolePorovnavaci market;
  BuildMarketIndexBands(market, CurrentSection());
  const int item = Item([&](TTableBuilder &t) { Choose(t, kMarketIndexIdent, market, {-0.04, 0, 0, 0.02, 0, 0.95}); });
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), item, item, kMarketIndexIdent, true, true, -1), 0.931);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{T("I{DT} = 0,95 x (1 + -0,02)\t{B0,931}\t"), kPriceLine}})));
}

// A guideline flat table of four rows: every row multiplies.
TEST_F(ComparisonIndexTest, GuidelineFlatTableMultipliesEveryRow) {
  const TPolePorovnavaci flat = Table({{"I.", {1.05}}, {"I.", {1}}, {"I.", {0.95}}, {"I.", {1.1}}});
  const TIndexBands bands = [&](int, int, TPolePorovnavaci &Table) { Table = flat; };
  // 1.05 x 1 x 0.95 x 1.1 = 1.09725, which is returned as 1.097. No row is added here, unlike in
  // the market index, so a neutral row is worth 1 and not 0.
  const int item = Item([&](TTableBuilder &t) { Choose(t, kFlatParametersIdent, flat, {1.05, 1, 0.95, 1.1}); });
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), item, item, kFlatParametersIdent, true, false, -1, bands),
            1.097);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{T("I{DB} = V{D1} x V{D2} x V{D3} x V{D4}\t{B1,097}\t"), kPriceLine}})));
}

TEST_F(ComparisonIndexTest, RoadLandSumIsLimitedOnceWithANote) {
  Document.Decree(kDecree345of2015);
  TPolePorovnavaci roads;
  BuildRoadLandIndexBands(roads, CurrentSection());
  // The first four values are added and the fifth multiplies one plus their sum. The limited case
  // gives 0.6 x (1 - 0.9) = 0.06, the next 0.6 x (1 - 0.8) = 0.12 and the last 1.2 x (1 - 0.3) =
  // 0.84. The limit applies to the sum, not to single rows.
  const struct {
    std::vector<double> Values;
    double Index;
    bool Limited;
  } cases[] = {
      // -0.55 - 0.2 - 0.1 - 0.3 = -1.15 is raised to -0.9 once.
      {{-0.55, -0.2, -0.1, -0.3, 0.6}, 0.06, true},
      {{-0.5, -0.2, -0.1, 0, 0.6}, 0.12, false},
      {{-0.3, 0, 0, 0, 1.2}, 0.84, false},
  };
  for (const auto &c : cases) {
    const int item = Item([&](TTableBuilder &t) { Choose(t, kRoadLandIndexIdent, roads, c.Values); });
    EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), item, item, kRoadLandIndexIdent, true, false, -1), c.Index);
    const QByteArray text = Taken();
    // Compared with the flag instead of just expected, so the note must also be absent where the
    // sum stays above the limit.
    EXPECT_EQ(text.contains(RenderMarkup({{T("{H*)} byla použita minimální stanovená hodnota -0,90\r"), ""}})),
              c.Limited);
    if (c.Limited) {
      EXPECT_TRUE(text.contains(RenderMarkup({{T("I = 0,60 x (1 + -0,90{H *)})\t{B0,06}\t"), kPriceLine}})));
    }
  }
}

// Local road, outside the settled part, commercial use possible, unpaved:
// 0.75 x 0.9 x 1.05 x 0.85 = 0.6024375.
TEST_F(ComparisonIndexTest, RoadLandBefore199MultipliesTheFirstFourRows) {
  // No decree is set, so 441/2013 from SetUp applies. Its four factors are multiplied, whereas the
  // test above adds the rows under 345/2015; the same ident thus follows two different rules
  // depending on the decree.
  TPolePorovnavaci roads;
  BuildRoadLandIndexBands(roads, CurrentSection());
  const int item = Item([&](TTableBuilder &t) { Choose(t, kRoadLandIndexIdent, roads, {0.75, 0.9, 1.05, 0.85}); });
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), item, item, kRoadLandIndexIdent, true, false, -1), 0.602);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{T("P{D1} x P{D2} x P{D3} x P{D4}\t{B0,602}\t"), kPriceLine}})));
}

TEST_F(ComparisonIndexTest, AReferenceCycleGivesNoIndex) {
  TScriptedUserInterface ui;
  // A cannot name B yet, because B's ID does not exist until B is written. A is therefore stored
  // with the reference flag alone, B is made to point at A, and the loop is closed afterwards by
  // patching A.
  const int a = Item([](TTableBuilder &t) { t.Bool(kIndexesByReferenceIdent, true); }, "A");
  const int aId = lastId;
  const int b = Item(
      [&](TTableBuilder &t) {
        t.Bool(kIndexesByReferenceIdent, true).ValueComboRow(kItemReferencesIdent, "A", aId, 1);
      },
      "B");
  const int bId = lastId;
  OpenItem(a);
  dm.IOEngine.WriteInteger(kItemReferencesIdent, 2, 0, -1);
  dm.IOEngine.WriteInteger(kItemReferencesIdent, bId, 0, 1);
  // The write takes a variable, and from here on the test goes by pos, not by the position first
  // returned for A.
  int pos = a;
  dm.IOEngine.WriteTable(pos);
  OpenItem(pos);
  // Following A to B and back to A must end in an index of 0 and not in endless recursion. A,
  // where the calculation started, has to be the open table again.
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), pos, pos, kMarketIndexIdent, true, true, -1), 0);
  EXPECT_EQ(dm.IOEngine.TableID(), aId);
  EXPECT_EQ(Taken(),
            RenderMarkup({{T("I{DT} = {R0,00}\tindex nelze stanovit"), "\\pard\\qj\\tx1200\\f0 "}, {"", kStd}}));
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text,
            T("Položka~\"B\":~cyklická závislost mezi položkami s odkazy na index trhu a polohy !"));
  // The text and the ID differ on purpose: the message names B, whose reference closes the circle,
  // but it is attached to A, the item being calculated.
  EXPECT_EQ(ui.Messages[0].IdPolozky, aId);
  (void)b;
}

TEST_F(ComparisonIndexTest, AReferenceToAMissingItemGivesNoIndex) {
  TScriptedUserInterface ui;
  const int a = Item(
      [](TTableBuilder &t) {
        // No item has the ID 4711. The result is 0 as for a cycle, but the report line reads
        // "index nenalezen" and the message speaks of a missing item, so the two causes can be
        // told apart.
        t.Bool(kIndexesByReferenceIdent, true).ValueComboRow(kItemReferencesIdent, "X", 4711, 1);
      },
      "A");
  EXPECT_EQ(ComputePriceComparisonIndex(CurrentSection(), a, a, kMarketIndexIdent, true, true, -1), 0);
  EXPECT_EQ(dm.IOEngine.TableID(), lastId);
  EXPECT_EQ(Taken(), RenderMarkup({{T("I{DT} = {R0,00}\tindex nenalezen"), "\\pard\\qj\\tx1200\\f0 "}, {"", kStd}}));
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"A\":~odkaz na položku s indexem trhu a polohy nenalezen !"));
}

TEST_F(ComparisonIndexTest, AReferencedIndexShowsAsOneLine) {
  Document.Decree(kDecree345of2015);
  TPolePorovnavaci market;
  BuildMarketIndexBands(market, CurrentSection());
  // Flood zone II.
  Item([&](TTableBuilder &t) { Choose(t, kMarketIndexIdent, market, {0, 0, 0, 0, 0, 0.8}); }, "Hlavní stavba");
  const int holderId = lastId;
  const int owner = Item(
      [&](TTableBuilder &t) {
        t.Bool(kIndexesByReferenceIdent, true).ValueComboRow(kItemReferencesIdent, "Hlavní stavba", holderId, 1);
      },
      "Pozemek");
  const int ownerId = lastId;
  // The additive rows are zero, so the index equals the flood factor: 0.8 x (1 + 0) = 0.8. Reading
  // it means opening the holder's table, yet the owner must be the current one afterwards.
  const double index = ComputePriceComparisonIndex(CurrentSection(), owner, owner, kMarketIndexIdent, true, true, -1);
  EXPECT_EQ(index, 0.8);
  EXPECT_EQ(dm.IOEngine.TableID(), ownerId);
  // Position is the owner here: the table of the holder is written in full.
  EXPECT_TRUE(Taken().contains(
      RenderMarkup({{T("Výpočet indexu trhu I{DT}\tpříloha č.~3, tabulka č.~1"), "\\pard\\qj\\tx3000\\f0 "}})));
  // Started from the holder, only the line naming it.
  const int holder = dm.IOEngine.FindTableByID(holderId);
  OpenItem(owner);
  ComputePriceComparisonIndex(CurrentSection(), holder, owner, kMarketIndexIdent, true, true, -1);
  EXPECT_EQ(Taken(),
            RenderMarkup(
                {{T("I{DT} = {B0,80}\tindex trhu položky \"Hlavní stavba\""), "\\pard\\qj\\tx3000\\f0 "}, {"", kStd}}));
}

TEST_F(ComparisonIndexTest, UnknownIdentRaisesWithTheOwnerCurrent) {
  const int a = Item({}, "A");
  const int b = Item({}, "B");
  const int bId = lastId;
  // Position and owner are different items here, so the check below proves that it is the owner,
  // B, that is left open even when the calculation ends with an exception.
  EXPECT_THROW(ComputePriceComparisonIndex(CurrentSection(), a, b, 4000, false, true, -1), Exception);
  EXPECT_EQ(dm.IOEngine.TableID(), bId);
}

TEST_F(ComparisonIndexTest, MissingBandValuesAreNotPricedAsZero) {
  // 441/2013 as first published: its location bands are not at hand.
  Document.Decree(kDecree441of2013);
  // Looks for the first kind whose bands cannot be built under this decree. Which one it is does
  // not matter, and when every kind has its values the test is skipped instead of failing.
  int missingKind = -1;
  for (int k = 0; k < kDruhuPolohyPozemku && missingKind < 0; ++k) {
    TPolePorovnavaci t;
    try {
      BuildLandLocationIndexBands(k, t, CurrentSection());
    } catch (const EMissingBandValues &) {
      missingKind = k;
    }
  }
  if (missingKind < 0)
    GTEST_SKIP() << "every kind has its values";
  // The kind of main building sits at -1, -1, apart from the cells of the characteristics, which
  // are addressed by column and row.
  const int a = Item([&](TTableBuilder &t) { t.Int(kLocationIndexIdent, missingKind, -1, -1); });
  const int aId = lastId;
  // The exception has to reach the caller. An index of 0 in its place would go into a price as if
  // it had been calculated.
  EXPECT_THROW(ComputePriceComparisonIndex(CurrentSection(), a, a, kLocationIndexIdent, false, true, -1),
               EMissingBandValues);
  EXPECT_EQ(dm.IOEngine.TableID(), aId);
}

// The residential area is judged against a known population and a table the
// program has; a table it lacks or a population it does not know is said so.
TEST_F(ComparisonIndexTest, TheResidentialAreaIsCalledWrongOnlyWhenItIs) {
  const QString wrong = T("Položka~\"A\":~chybně definována oblast rezidenční stavby v tabulce indexu polohy !");
  // What is missing is said as it is: the territory, or the population of
  // the chosen territory's municipality that the lexicon does not give.
  const QString noTerritory = T("Položka~\"A\":~není vybráno katastrální území, počet obyvatel obce není znám, "
                                "oblast rezidenční stavby v tabulce indexu polohy nelze ověřit !");
  const QString notInLexicon = T("Položka~\"A\":~počet obyvatel obce Kuřim není znám (lexikon obcí programu jej "
                                 "neuvádí), oblast rezidenční stavby v tabulce indexu polohy nelze ověřit !");
  // Gathers the texts so that each finding can be looked for on its own, whatever other messages
  // the calculation adds.
  const auto texts = [](const TScriptedUserInterface &Ui) {
    QStringList out;
    for (const auto &m : Ui.Messages)
      out << m.Text;
    return out;
  };
  // A population of 500 contradicts kind 1 and 5000 contradicts kind 0. Zero means unknown:
  // without a territory the message asks for one, with a territory it names the municipality. Kind
  // 2 is not judged by population. In the last row the population is known, so the territory plays
  // no part and the error is reported as usual.
  const struct {
    int Decree;
    int Kind;
    int Population;
    int Territory;
    bool Wrong, NoTerritory, NotInLexicon;
  } cases[] = {
      {kDecree53of2016, 1, 500, 0, true, false, false},      {kDecree53of2016, 0, 5000, 0, true, false, false},
      {kDecree53of2016, 1, 5000, 0, false, false, false},    {kDecree53of2016, 1, 0, 0, false, true, false},
      {kDecree53of2016, 0, 0, 0, false, true, false},        {kDecree53of2016, 2, 0, 0, false, false, false},
      {kDecree53of2016, 0, 0, 677655, false, false, true},   {kDecree53of2016, 1, 0, 677655, false, false, true},
      {kDecree53of2016, 1, 500, 677655, true, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Kind << " " << c.Population << " " << c.Territory);
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.PocetObyvatel = c.Population;
      s.KodKU = c.Territory;
      s.NazevObce = c.Territory ? QStringLiteral("Kuřim") : QString();
    });
    const int a = Item([&](TTableBuilder &t) { t.Int(kLocationIndexIdent, c.Kind, -1, -1); }, "A");
    ComputePriceComparisonIndex(CurrentSection(), a, a, kLocationIndexIdent, false, true, -1);
    EXPECT_EQ(texts(ui).contains(wrong), c.Wrong) << texts(ui).join('\n').toStdString();
    EXPECT_EQ(texts(ui).contains(noTerritory), c.NoTerritory) << texts(ui).join('\n').toStdString();
    EXPECT_EQ(texts(ui).contains(notInLexicon), c.NotInLexicon) << texts(ui).join('\n').toStdString();
  }
  // Takes back the territory of the last case, so the second half starts without a municipality.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.KodKU = 0;
    s.NazevObce.clear();
  });
  // 441/2013 as first published lacks a residential column: its stop is the one message.
  Document.Decree(kDecree441of2013);
  for (const int kind : {0, 1}) {
    TPolePorovnavaci t;
    try {
      BuildLandLocationIndexBands(kind, t, CurrentSection());
      // Bands that can be built leave nothing to test for this kind.
      continue;
    } catch (const EMissingBandValues &) {
    }
    TScriptedUserInterface ui;
    // The population is chosen to contradict each kind, 5000 against kind 0 and 500 against kind
    // 1. The warning about a wrong area would thus be due if the missing values did not stop the
    // calculation.
    ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = kind == 0 ? 5000 : 500; });
    const int a = Item([&](TTableBuilder &t) { t.Int(kLocationIndexIdent, kind, -1, -1); }, "A");
    EXPECT_THROW(ComputePriceComparisonIndex(CurrentSection(), a, a, kLocationIndexIdent, false, true, -1),
                 EMissingBandValues);
    EXPECT_FALSE(texts(ui).contains(wrong)) << kind;
  }
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 0; });
}

// A location index that the house holds and the garage, the fence and the
// well refer to is read for each of them, and for the house twice: what it
// lacks is the index's finding, told once a run, not at every reading.
TEST_F(ComparisonIndexTest, AReferencedLocationIndexTellsItsFindingOnceARun) {
  Document.Decree(kDecree53of2016);
  // An unknown population is the finding that the readings below keep running into.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 0; });
  Item([](TTableBuilder &t) { t.Int(kLocationIndexIdent, 1, -1, -1); }, "Dům");
  const int holderId = lastId;
  QList<int> owners;
  for (const char *name : {"Garáž", "Oplocení", "Studna"})
    owners << Item(
        [&](TTableBuilder &t) {
          t.Bool(kIndexesByReferenceIdent, true).ValueComboRow(kItemReferencesIdent, "Dům", holderId, 1);
        },
        name);
  const int holder = dm.IOEngine.FindTableByID(holderId);
  for (int run = 0; run < 2; ++run) {
    TScriptedUserInterface ui;
    // The title entry marks the start of a new run in the message window. A finding already listed
    // above it no longer counts as told, so the second run reports it again.
    if (OknoZpravy)
      OknoZpravy->PridejZpravu(-1, QStringLiteral("běh"), tzTitulek);
    // Two readings for the house and one for each of the three other items make five in a run,
    // against a single message expected.
    for (int reading = 0; reading < 2; ++reading)
      ComputePriceComparisonIndex(CurrentSection(), holder, holder, kLocationIndexIdent, false, true, -1);
    for (const int owner : owners)
      ComputePriceComparisonIndex(CurrentSection(), holder, owner, kLocationIndexIdent, false, true, -1);
    int told = 0;
    for (const auto &m : ui.Messages)
      if (m.Text.contains(QStringLiteral("oblast rezidenční stavby"))) {
        ++told;
        // The finding belongs to the house, which holds the index, even when the reading was made
        // for the garage or another item that refers to it.
        EXPECT_EQ(m.IdPolozky, holderId);
        EXPECT_TRUE(m.Text.startsWith(T("Položka~\"Dům\":~"))) << m.Text.toStdString();
      }
    EXPECT_EQ(told, 1) << "run " << run;
  }
}

TEST_F(ComparisonIndexTest, StoredKindOfMainBuildingOutsideTheTableIsWarned) {
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 500; });
  const int a = Item([](TTableBuilder &t) { t.Int(kLocationIndexIdent, 42, -1, -1); }, "A");
  // The bands for this decree may be missing, which would end the call with an exception. It is
  // swallowed because the warning about the kind comes earlier and is the one thing examined.
  try {
    ComputePriceComparisonIndex(CurrentSection(), a, a, kLocationIndexIdent, false, true, -1);
  } catch (const EMissingBandValues &) {
  }
  ASSERT_GE(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"A\":~neplatný druh hlavní stavby v tabulce indexu polohy !"));
}

TEST_F(ComparisonIndexTest, RequiredKindOfMainBuildingOverridesTheStoredOne) {
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 500; });
  const int a = Item([](TTableBuilder &t) { t.Int(kLocationIndexIdent, 0, -1, -1); }, "A");
  try {
    // The last argument demands kind 8, while the item stores 0. The other tests pass -1, which
    // demands nothing and lets the stored kind stand.
    ComputePriceComparisonIndex(CurrentSection(), a, a, kLocationIndexIdent, false, true, 8);
  } catch (const EMissingBandValues &) {
  }
  ASSERT_GE(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"A\":~chybný druh hlavní stavby v tabulce indexu polohy (je čekáván "
                                   "druh \"Inženýrské stavby\") !"));
}

} // namespace
