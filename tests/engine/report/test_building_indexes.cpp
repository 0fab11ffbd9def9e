// The building-side indexes of the index method: pp and the market and
// location indexes applied to a building price, the index of construction
// and equipment IV with its storey-ratio and age rules, and the checks of a
// building's region and location.

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaPolohyPozemku.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "decree/uSloupcePasem.h"
#include "decree/uTabulkyPorovnavaci.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVzorce.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Expected texts are typed with a tilde wherever the report or a message has a non-breaking space;
// a plain space in such a place would make the comparison fail.
QString T(const char *Utf8) { return TildeToNbsp(Utf8); }
// The suffix is asked of the current section at each call, so an expected text must be put
// together after the test has set its decree and document type.
QString U2() { return UnitSuffix(2, CurrentSection()); }
QString N3(double Value) { return FormatNumber(3, true, 2, Value); }

// RTF paragraph openings as the report writes them. A markup line with an empty opening in the
// expected lists sets no paragraph format of its own.
const QByteArray kStd = "\\pard\\qj\\f0 ";
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kRowLine = "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// Flats (kFlatByPriceIndexKind) number their characteristics from 1 under every decree: the tables of the tests
// have no type row.

// A built-up area row: floor code and area.
struct TArea {
  // Floor code, where 0 is the first above-ground floor whose area divides the total in the storey
  // ratio. Codes such as 1 and -1 count only towards the total.
  double Code;
  double Area;
};

// Sets up an official valuation under decree 441 of 2013 and holds the global report state steady
// around each test. The code under test reads that state directly, so a flag left over from one
// test would change the text or result of the next.
class BuildingIndexTest : public ReportDocumentFixture {
protected:
  BuildingIndexTest() : ReportDocumentFixture(QStringLiteral("bix")) {}
  void SetUp() override {
    // The base fixture goes first, since the lines below already work on its document.
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    // Three decimals is the precision the expected indexes are written in, for example 0.829 for
    // 1.07 x 0.775 = 0.82925.
    CalcPrecision = 3;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    Document.ValuationDate(DateToDayNumber(QDate(2014, 3, 1)));
    ReportRunning = true;
    // The family-house table cites an annex in its note.
    FAnnexLookup = AnnexNumberLookup;
    // The section is looked up inside the lambda, not captured, so a test that changes the decree
    // afterwards gets annex numbers for the new one.
    AnnexNumberLookup = [](int RefId) { return GetAnnexNumber(CurrentSection(), RefId); };
  }
  void TearDown() override {
    // The previous lookup goes back before the base fixture is torn down, so no later test runs
    // with this fixture's lambda.
    AnnexNumberLookup = FAnnexLookup;
    ReportRunning = false;
    SuppressReportText = false;
    // Tests switch this on without switching it off again, so the reset has to be here, where it
    // also runs after a failed assertion.
    PriceWithoutKp = false;
    StylTabulky = TStylTabulky();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // An item of Kind aged Age with the bands (band, row) chosen under 4215.
  int Item(int Kind, double Age, const std::vector<std::pair<int, int>> &Bands,
           const std::function<void(TTableBuilder &)> &More = {}) {
    // Writes the item and returns its id. Rows without an entry in Bands get no stored band, and
    // the computation then takes the first band of the row, as the tests with an empty list show.
    TTableBuilder t = builder->Table(Kind);
    t.Text(kItemNameIdent, QStringLiteral("Stavba"));
    // Both values have to be present even when there was no reconstruction: the construction index
    // throws if the age or the reconstruction flag is missing.
    t.Double(kAgeIdent, Age).Bool(kReconstructedIdent, false);
    for (const auto &[band, row] : Bands)
      t.Int(kConstructionCharacteristicsIdent, band, 0, row);
    // More runs after the defaults, so it can write the same idents again, as the reconstruction
    // cases do with the flag set to false above.
    if (More)
      More(t);
    return WriteItem(t);
  }
  TAnnexNumberLookup FAnnexLookup = nullptr;

  static void Areas(TTableBuilder &T, const std::vector<TArea> &Rows) {
    // The entry at row -1 is one more than the number of areas, because the rows themselves start
    // at 1: two areas store 3 here and fill rows 1 and 2.
    T.Int(kBuiltUpAreaTableIdent, int(Rows.size()) + 1, 0, -1);
    for (int i = 0; i < int(Rows.size()); ++i) {
      const int row = i + 1;
      T.Double(kBuiltUpAreaTableIdent, Rows[size_t(i)].Code, 0, row);
      // The area goes into column 3 both as text and as a number, so the two forms of the cell
      // agree.
      T.Text(kBuiltUpAreaTableIdent, QString::number(Rows[size_t(i)].Area), 3, row);
      T.Double(kBuiltUpAreaTableIdent, Rows[size_t(i)].Area, 3, row);
    }
  }
};

// A table of plain characteristics "Znak 1" ... with one band each, the last one the factor.
TPolePorovnavaci Plain(const std::vector<double> &Values) {
  // With the construction index the values before the last are summed and the last multiplies:
  // {0.10, -0.05, 0.02, 1.0} gives (1 + 0.07) x 1.0, then times the age coefficient. Each row has
  // a single band, so 0 is the only band index that exists.
  TPolePorovnavaci t;
  TStavitelPasem b(t, 0, QString());
  for (int i = 0; i < int(Values.size()); ++i)
    b.AddBandRow(i + 1, QStringLiteral("Znak %1").arg(i + 1), QStringLiteral("I. Jediné"),
                 MakeBandValues({Values[size_t(i)]}), NoBandLimits(), true);
  return t;
}

// Band Band of Row as the report shows it.
QString BandText(const TPolePorovnavaci &Table, int Row, int Band) {
  // The descriptions of a row's bands sit in one string separated by CRLF, and Band is the
  // zero-based position in it. Band must exist in the row, as the index is not checked here.
  return WrapTextAtSeparator(Table.TabPorovnavaci[size_t(Row)].PopisPasma.split(QStringLiteral("\r\n"))[Band], 75, 2,
                             QStringLiteral(" "));
}

// Ends with the tab before the value column; the caller appends the value. Number is passed apart
// from Row because rows that are not in force get no number, so the two can drift apart.
QString CharacteristicLine(const TPolePorovnavaci &Table, int Row, int Number, const QString &BandText) {
  return QString::number(Number) + QStringLiteral(".\t") +
         FormatIndexCharacteristicLine(Table.TabPorovnavaci[size_t(Row)].NazevZnaku, BandText, 75, 2) +
         QLatin1Char('\t');
}

// ---------------------------------------------------------------- age and storeys

TEST(AgeCoefficientTest, FloorBeforeTheRaise) {
  // The age is cut to whole years, so 40.9 counts as 40. At 90 years 1 - 0.45 = 0.55 is lifted to
  // the floor of 0.60, and only then is the raise added: 0.60 + 0.05 = 0.65. Adding the raise
  // first would give 0.60 instead.
  const struct {
    double Age;
    double Raise;
    double K;
    const char *Text;
  } cases[] = {
      {40, 0, 0.8, "1 - 0,005 x 40 = 0,80"},
      {40.9, 0, 0.8, "1 - 0,005 x 40 = 0,80"},
      {45, 0, 0.775, "1 - 0,005 x 45 = 0,775"},
      {90, 0, 0.6, "1 - 0,005 x 90 = 0,60"},
      {90, 0.05, 0.65, "1 - 0,005 x 90 = 0,60 (koeficient byl dále navýšen o hodnotu 0,05)"},
      {0, 0, 1, "1 - 0,005 x 0 = 1,00"},
  };
  // This test runs without the fixture, so it sets the decimal comma itself and puts the old
  // choice back.
  const int saved = DecimalSeparatorChoice;
  DecimalSeparatorChoice = 1;
  for (const auto &c : cases) {
    QString text;
    EXPECT_DOUBLE_EQ(ComputeAgeCoefficient(text, c.Raise, c.Age), c.K) << c.Age;
    EXPECT_EQ(text, QString::fromUtf8(c.Text)) << c.Age;
  }
  DecimalSeparatorChoice = saved;
}

TEST_F(BuildingIndexTest, StoreyCountClassByDecree) {
  // The limits belong to the lower class: exactly 2 is still class II and exactly 1 is "= 1".
  // Decree 364 of 2010 numbers the classes the other way round, so the same ratio of 1 is worth
  // 0.02 there and 0 under the later decrees. A ratio of 0 falls into the "= 1" class.
  const struct {
    int Decree;
    double Ratio;
    const char *Text;
    double Value;
  } cases[] = {
      {kDecree450of2012, 2.01, "III. Podlažnost > 2", 0.02},
      {kDecree450of2012, 2, "II. Podlažnost více jak 1 do 2 včetně", 0.01},
      {kDecree450of2012, 1.01, "II. Podlažnost více jak 1 do 2 včetně", 0.01},
      {kDecree450of2012, 1, "I. Podlažnost = 1", 0},
      {kDecree441of2013, 0, "I. Podlažnost = 1", 0},
      {kDecree364of2010, 2.01, "I. Podlažnost > 2", 0},
      {kDecree364of2010, 2, "II. Podlažnost více jak 1 do 2 včetně", 0.01},
      {kDecree364of2010, 1, "III. Podlažnost = 1", 0.02},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // Both outputs start with values that no case expects, so a class that forgets to write its
    // text or its zero is noticed.
    QString text = QStringLiteral("old");
    double value = -1;
    GetStoreyCountClass(CurrentSection(), text, value, c.Ratio);
    EXPECT_EQ(text, QString::fromUtf8(c.Text)) << c.Decree << " " << c.Ratio;
    EXPECT_EQ(value, c.Value) << c.Decree << " " << c.Ratio;
  }
}

TEST_F(BuildingIndexTest, StoreyRatioFromTheBuiltUpAreas) {
  TScriptedUserInterface ui;
  // The total of 120 + 100 = 220 is divided by the 120 of floor code 0: 1.8333, shown as 1,833,
  // lies between 1 and 2 and so gives class II with 0.01.
  const int item = Item(kFamilyHouseByPriceIndexKind, 10, {}, [](TTableBuilder &t) { Areas(t, {{0, 120}, {1, 100}}); });
  QString text, classText;
  EXPECT_EQ(ComputeStoreyRatio(CurrentSection(), item, text, classText), 0.01);
  EXPECT_EQ(text, T("220,00") + U2() + T(" / 120,00") + U2() + T(" = 1,833"));
  EXPECT_EQ(classText, QStringLiteral("II. Podlažnost více jak 1 do 2 včetně"));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(BuildingIndexTest, StoreyRatioOfOneFloor) {
  const int item = Item(kFamilyHouseByPriceIndexKind, 10, {}, [](TTableBuilder &t) { Areas(t, {{0, 80}}); });
  QString text, classText;
  EXPECT_EQ(ComputeStoreyRatio(CurrentSection(), item, text, classText), 0);
  // A ratio of exactly one is printed as a bare 1, without the decimals that the other ratios
  // carry.
  EXPECT_EQ(text, T("80,00") + U2() + T(" / 80,00") + U2() + T(" = 1"));
  EXPECT_EQ(classText, QStringLiteral("I. Podlažnost = 1"));
}

TEST_F(BuildingIndexTest, StoreyRatioWithoutTheFirstFloorWarns) {
  // Without a first floor the ratio becomes 0 and lands in the "= 1" class, which is worth 0 under
  // one decree and 0.02 under the other. Both are run to show that the class still follows the
  // decree after the error message.
  for (const int decree : {kDecree441of2013, kDecree364of2010}) {
    Document.Decree(decree);
    // A new interface for each pass keeps the message count at one per decree.
    TScriptedUserInterface ui;
    const int item = Item(kFamilyHouseByPriceIndexKind, 10, {}, [](TTableBuilder &t) {
      Areas(t, {{1, 100}, {-1, 50}});
    });
    QString text, classText;
    const double value = ComputeStoreyRatio(CurrentSection(), item, text, classText);
    // The total still holds both stored floors, 100 + 50, while the missing divisor is shown as
    // 0,00; the result is set to zero instead of being divided.
    EXPECT_EQ(text, T("150,00") + U2() + T(" / 0,00") + U2() + T(" = 0,00"));
    if (decree == kDecree441of2013) {
      EXPECT_EQ(value, 0);
      EXPECT_EQ(classText, QStringLiteral("I. Podlažnost = 1"));
    } else {
      EXPECT_EQ(value, 0.02);
      EXPECT_EQ(classText, QStringLiteral("III. Podlažnost = 1"));
    }
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Stavba\":~není určena zastavěná plocha 1.~NP !"));
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_EQ(ui.Messages[0].IdPolozky, lastId);
  }
}

// ---------------------------------------------------------------- IV

TEST_F(BuildingIndexTest, GarageConstructionIndexWithItsText) {
  // The table is built for the same section as the computation, so the expected names and bands
  // come from the decree in force and not from copied text.
  TPolePorovnavaci table;
  BuildGarageTypeIndexBands(table, CurrentSection());
  ASSERT_EQ(table.TabPorovnavaci.size(), 8u);
  // Row 4 is not in force here. The expected lines rely on that: rows 5, 6 and 7 carry the numbers
  // 4, 5 and 6.
  ASSERT_FALSE(table.TabPorovnavaci[4].Platna);
  // Rows summed: 0.10, -0.05 and 0.02 (the others 0); state band II = 1.00; age 40.
  const int item =
      Item(kGarageByPriceIndexKind, 40, {{0, 0}, {1, 1}, {2, 2}, {0, 3}, {3, 5}, {2, 6}, {1, 7}},
           [](TTableBuilder &t) { t.Text(kConstructionCharacteristicsIdent, QStringLiteral("A - zděná"), 1, 0); });
  TScriptedUserInterface ui;
  EXPECT_EQ(ComputeConstructionIndexIV(CurrentSection(), item), 0.856);
  EXPECT_TRUE(ui.Messages.isEmpty());

  auto band = [&](int Row, int Band) { return BandText(table, Row, Band); };
  // The whole section in order, blank lines included. The type row has number 0 and shows only the
  // letter "A" of the stored "A - zděná"; it adds nothing to the sum of 0,07. The last
  // characteristic stands below the total because it multiplies, together with the age coefficient
  // that the *) note explains.
  std::vector<TMarkupLine> lines = {
      {"", ""},
      {T("{BVýpočet indexu konstrukce a vybavení I{DV}}\tpříloha č.~") + GetAnnexNumber(CurrentSection(), 15) +
           T(", tabulka č.~2"),
       "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "},
      {"", ""},
      {"Znak\tkvalitativní pásmo\tV{Di}\t", "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
      {"{Učíslo\t\t\t}", ""},
      {CharacteristicLine(table, 0, 0, band(0, 0)) + QStringLiteral("A\t"), kRowLine},
      {CharacteristicLine(table, 1, 1, band(1, 1)) + QStringLiteral("0,00\t"), kRowLine},
      {CharacteristicLine(table, 2, 2, band(2, 2)) + QStringLiteral("0,10\t"), kRowLine},
      {CharacteristicLine(table, 3, 3, band(3, 0)) + QStringLiteral("-0,05\t"), kRowLine},
      {CharacteristicLine(table, 5, 4, band(5, 3)) + QStringLiteral("0,02\t"), kRowLine},
      {CharacteristicLine(table, 6, 5, band(6, 2)) + QStringLiteral("0,00\t"), kRowLine},
      {"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
      {"Celkem\t{B0,07}\t", kPriceLine},
      {"", ""},
      {CharacteristicLine(table, 7, 6, band(7, 1)) + QStringLiteral("1,00 x 0,80\t{H*)}"), kRowLine},
      {"", ""},
      {"{H*)} 1 - 0,005 x 40 = 0,80", ""},
      {"", ""},
      {"I{DV} = (1 + 0,07) x 1,00 x 0,80 = {B0,856}", "\\pard\\tx1200\\tx4000\\f0 "},
      {"", kStd},
  };
  EXPECT_EQ(Taken(), RenderMarkup(lines));
}

TEST_F(BuildingIndexTest, TheSumDoesNotDependOnTheOrderOfTheRows) {
  // Binary fractions added in a different order can differ in the last bits. The comparison below
  // has no tolerance, so the rounding must bring each order to the same 0.856.
  const std::vector<std::vector<double>> orders = {
      {0.10, -0.05, 0.02, 1.0}, {-0.05, 0.02, 0.10, 1.0}, {0.02, 0.10, -0.05, 1.0}};
  for (const auto &values : orders) {
    const int item = Item(kFlatByPriceIndexKind, 40, {{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    EXPECT_EQ(ComputeConstructionIndexIV(CurrentSection(), item, Plain(values)), 0.856);
  }
  // No limit bounds the sum: -0.6 - 0.5 stays -1.1.
  const int item = Item(kFlatByPriceIndexKind, 0, {{0, 0}, {0, 1}, {0, 2}});
  // Age 0 makes the coefficient 1, which leaves (1 - 1.1) x 1.0 x 1 = -0.1, a negative index that
  // is returned as it is.
  EXPECT_EQ(ComputeConstructionIndexIV(CurrentSection(), item, Plain({-0.6, -0.5, 1.0})), -0.1);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"Celkem\t{B-1,10}\t", kPriceLine}})));
}

TEST_F(BuildingIndexTest, AgeRaiseAndReconstruction) {
  // A reconstruction 30 years ago makes the formula use 45 instead of the item's 40 years: 1.07 x
  // 0.775 = 0.82925, rounded to 0.829. One 60 years ago is past the 50-year limit, so the age of
  // 40 stays and a warning appears. The raise lifts 0.80 to 0.85, and 1.07 x 0.85 = 0.9095 rounds
  // to 0.91.
  const struct {
    bool Reconstructed;
    double Reconstruction;
    bool Raised;
    double Raise;
    double IV;
    const char *AgeLine;
    bool Warned;
  } cases[] = {
      {false, 0, false, 0, 1.07 * 0.8, "{H*)} 1 - 0,005 x 40 = 0,80", false},
      {true, 30, false, 0, 0.829, "{H*)} 1 - 0,005 x 45 = 0,775", false},
      {true, 60, false, 0, 0.856, "{H*)} 1 - 0,005 x 40 = 0,80", true},
      {false, 0, true, 0.05, 0.91, "{H*)} 1 - 0,005 x 40 = 0,80 (koeficient byl dále navýšen o hodnotu 0,05)", false},
      // The raise counts only while its flag is set.
      {false, 0, false, 0.05, 0.856, "{H*)} 1 - 0,005 x 40 = 0,80", false},
  };
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    const int item = Item(kFlatByPriceIndexKind, 40, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, [&](TTableBuilder &t) {
      // The flag and the number are stored under one ident and are read separately, which is why a
      // raise of 0.05 can be present with its flag off.
      t.Bool(kReconstructedIdent, c.Reconstructed).Double(kReconstructedIdent, c.Reconstruction);
      t.Bool(kCoefficientSIdent, c.Raised).Double(kCoefficientSIdent, c.Raise);
    });
    EXPECT_DOUBLE_EQ(ComputeConstructionIndexIV(CurrentSection(), item, Plain({0.10, -0.05, 0.02, 1.0})),
                     RoundToDecimals(3, c.IV))
        << c.AgeLine;
    EXPECT_TRUE(Taken().contains(RenderMarkup({{c.AgeLine, ""}}))) << c.AgeLine;
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0);
    if (c.Warned) {
      EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Stavba\":~k rekonstrukci starší 50 let se nepřihlíží !"));
      EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
    }
  }
}

TEST_F(BuildingIndexTest, MissingAgeOrReconstructionRaises) {
  // Built by hand because Item writes both the age and the reconstruction flag. Here one of them
  // is left out at a time; the absent bands are not the cause, since other tests compute without
  // any.
  TTableBuilder noAge = builder->Table(kFlatByPriceIndexKind);
  noAge.Bool(kReconstructedIdent, false);
  const int a = WriteItem(noAge);
  EXPECT_ANY_THROW(ComputeConstructionIndexIV(CurrentSection(), a, Plain({0, 1.0})));
  TTableBuilder noReconstruction = builder->Table(kFlatByPriceIndexKind);
  noReconstruction.Double(kAgeIdent, 10);
  const int b = WriteItem(noReconstruction);
  EXPECT_ANY_THROW(ComputeConstructionIndexIV(CurrentSection(), b, Plain({0, 1.0})));
}

TEST_F(BuildingIndexTest, FamilyHouseStoreyRowShowsItsClass) {
  TPolePorovnavaci table;
  BuildFamilyHouseTypeIndexBands(table, CurrentSection());
  // Besides the type, the item stores a band for the storey row. The shown class comes from the
  // areas: 220 / 120 = 1.833, class II, 0.01.
  const int item = Item(kFamilyHouseByPriceIndexKind, 20, {{0, 0}, {1, 4}}, [](TTableBuilder &t) {
    t.Text(kConstructionCharacteristicsIdent, QStringLiteral("A"), 1, 0);
    Areas(t, {{0, 120}, {1, 100}});
  });
  TScriptedUserInterface ui;
  ComputeConstructionIndexIV(CurrentSection(), item);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{CharacteristicLine(table, 4, 4, QStringLiteral("II. Podlažnost více jak 1 do 2 včetně")) +
                         QStringLiteral("0,01\t{Ha)}"),
                     kRowLine}})));
  // The storey note marked a) comes before the age note marked *), and both marks have to match
  // the ones placed in the rows above them.
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{T("\r{Ha) }220,00") + U2() + T(" / 120,00") + U2() + T(" = 1,833\t(podíl celkové ZP všech podlaží a ZP 1.~NP)"),
        ""},
       {"{H*)} 1 - 0,005 x 20 = 0,90", ""}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{T("{BVýpočet indexu konstrukce a vybavení I{DV}}\tpříloha č.~") +
                                               GetAnnexNumber(CurrentSection(), 13) + T(", tabulka č.~2"),
                                           "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})));
  // The storey band is computed: its stored band is not checked.
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(BuildingIndexTest, BeforeTheTypeRowTheNumberingStartsAtOne) {
  // Decree and valuation date are moved together, and before the table is built, so that the bands
  // belong to the older decree.
  Document.Decree(kDecree460of2009);
  Document.ValuationDate(DateToDayNumber(QDate(2010, 3, 1)));
  TPolePorovnavaci table;
  BuildGarageTypeIndexBands(table, CurrentSection());
  const int item = Item(kGarageByPriceIndexKind, 40, {});
  ComputeConstructionIndexIV(CurrentSection(), item);
  // Taken once into a variable because two checks look at the same text.
  const QByteArray text = Taken();
  EXPECT_TRUE(
      text.contains(RenderMarkup({{CharacteristicLine(table, 1, 1, BandText(table, 1, 0)) + T("-0,01\t"), kRowLine}})));
  // The type row is not in force, so it writes nothing, not even with an empty choice.
  EXPECT_FALSE(
      text.contains(RenderMarkup({{CharacteristicLine(table, 0, 0, BandText(table, 0, 0)) + T("\t"), kRowLine}})));
}

TEST_F(BuildingIndexTest, FlatsHaveNoTypeRowAndStartAtOne) {
  TPolePorovnavaci table;
  BuildFlatTypeIndexBands(table, CurrentSection());
  // No bands are stored, so each row falls back to its first band without a message; a missing
  // choice is not treated like a wrong one.
  const int item = Item(1043, 40, {});
  TScriptedUserInterface ui;
  ComputeConstructionIndexIV(CurrentSection(), item);
  EXPECT_TRUE(Taken().contains(RenderMarkup(
      {{CharacteristicLine(table, 0, 1, BandText(table, 0, 0)) + N3(table.TabPorovnavaci[0].Hodnoty[0]) + T("\t"),
        kRowLine}})));
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(BuildingIndexTest, StoredBandsOutOfRangeOrWithoutValueAreWarned) {
  TPolePorovnavaci table = Plain({0.1, 0.2, 1.0});
  table.TabPorovnavaci[2].Hodnoty[0] = BandValueUndefined;
  const int item = Item(kFlatByPriceIndexKind, 40, {{7, 0}, {0, 1}, {0, 2}});
  TScriptedUserInterface ui;
  // The state row has no value: IV is 0, never without a word.
  EXPECT_EQ(ComputeConstructionIndexIV(CurrentSection(), item, table), 0);
  // The messages come in the order of the rows, so the one for "Znak 1" precedes the one for "Znak
  // 3".
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Stavba\":~uložené pásmo znaku \"Znak 1\" neexistuje, použito pásmo I !"));
  EXPECT_EQ(ui.Messages[1].Text, T("Položka~\"Stavba\":~zvolené pásmo znaku \"Znak 3\" nemá stanovenou hodnotu !"));
  EXPECT_EQ(ui.Messages[1].Typ, tzChyba);
}

TEST_F(BuildingIndexTest, AnEmptyTypeChoiceIsWarned) {
  // A band is stored for the type row but not its text in column 1, and it is the text that counts
  // as the choice. The other rows have no stored band and stay silent.
  const int item = Item(kGarageByPriceIndexKind, 40, {{0, 0}});
  TScriptedUserInterface ui;
  ComputeConstructionIndexIV(CurrentSection(), item);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text,
            T("Položka~\"Stavba\":~ve výpočtu indexu konstrukce a vybavení Iv není vyplněn znak 0 !"));
}

TEST_F(BuildingIndexTest, AnnexReferenceByKind) {
  const struct {
    int Kind;
    int Annex;
  } cases[] = {{1040, 15}, {1041, 14}, {1042, 13}, {1043, 16}};
  for (const auto &c : cases) {
    // The annex function gets only the section and no item id, so the item has to be opened first
    // for its kind to be known.
    OpenItem(Item(c.Kind, 1, {}));
    EXPECT_EQ(ConstructionIndexAnnexRef(CurrentSection()),
              T("příloha č.~") + GetAnnexNumber(CurrentSection(), c.Annex) + T(", tabulka č.~2"));
  }
  // The number 15 used by the code is an internal reference; the printed annex number depends on
  // the decree and is 26 here.
  EXPECT_EQ(GetAnnexNumber(CurrentSection(), 15), QStringLiteral("26"));
  // A kind without a construction annex yields only the bare prefix, with neither a number nor a
  // table.
  OpenItem(Item(1000, 1, {}));
  EXPECT_EQ(ConstructionIndexAnnexRef(CurrentSection()), T("příloha č.~"));
}

// ---------------------------------------------------------------- market and location

TEST_F(BuildingIndexTest, PriceVariantWithoutKpKeepsThePrice) {
  const int item = Item(1000, 1, {});
  // Takes away what was written so far, so the emptiness check below speaks only of the call under
  // test.
  Taken();
  PriceWithoutKp = true;
  EXPECT_EQ(ApplyMarketPositionCoefficient(CurrentSection(), item, 123456.78), 123456.78);
  EXPECT_TRUE(Taken().isEmpty());
}

// The program lacks the location tables' values: a table of the test's own
// stands in, so the two factors are known.
TEST_F(BuildingIndexTest, MarketAndPositionIndicesAreTwoFactors) {
  // Market: demand well above supply +0.06, the rest without influence, the
  // 100-year flood zone 0.95: IT = 0.95 x (1 + 0.06) = 1.007.
  const int item = Item(1040, 1, {}, [](TTableBuilder &t) {
    // The arguments are value, column and row: band 4 in row 0 is the strong demand and band 1 in
    // row 3 the flood zone that multiplies.
    t.Int(kMarketIndexIdent, 4, 0, 0).Int(kMarketIndexIdent, 3, 0, 1).Int(kMarketIndexIdent, 2, 0, 2);
    t.Int(kMarketIndexIdent, 1, 0, 3).Int(kMarketIndexIdent, 2, 0, 5);
    t.Int(kLocationIndexIdent, 0, -1, -1);
  });
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 500; });
  // IP = 1.2 x (1 + 0.05) = 1.26.
  QList<int> kinds;
  // Only the location bands are replaced; the market bands still come from the regular builder.
  // The requested kinds are collected to show that the location table is asked for exactly once
  // and with kind 0.
  const TIndexBands bands = [&kinds](int Ident, int Kind, TPolePorovnavaci &Table) {
    if (Ident != kLocationIndexIdent)
      return BuildIndexBands(Ident, Kind, Table);
    kinds.append(Kind);
    // In the location index the first row is the factor and the rest is summed, the reverse of the
    // construction index. No location band is stored, so both rows use their only band.
    Table = Plain({1.2, 0.05});
  };
  OpenItem(item);
  Taken();
  // 1234567.89 x 1.007 x 1.26 = 1566444.43, rounded to hundredths.
  EXPECT_EQ(ApplyMarketAndPositionIndices(CurrentSection(), item, 1234567.89, bands), 1566444.43);
  EXPECT_EQ(kinds, QList<int>{0});
  const QByteArray text = Taken();
  // Only the heading and the closing price line are compared; the two index tables between them
  // are left open.
  EXPECT_TRUE(text.startsWith(
      RenderMarkup({{"", ""}, {"{BVýpočet koeficientů trhu a polohy}", AddKeepWithNext(kStd)}, {"", ""}})));
  EXPECT_TRUE(text.endsWith(
      RenderMarkup({{T("Cena stavby\t1~234~567,89~Kč x 1,007 x 1,26 = {B1~566~444,43~Kč}"), kPriceLine}, {"", kStd}})))
      << text.toStdString();
}

TEST_F(BuildingIndexTest, PositionUnsetOutsidePrague1) {
  // A message needs both region and location to be 0. Praha 1 is exempt whatever its letter case
  // and with or without the space, but the name has to match as a whole: "Praha 10" starts the
  // same way and is still reported.
  const struct {
    int Region;
    int Location;
    const char *Area;
    bool Warned;
  } cases[] = {
      {0, 0, "Brno", true},  {0, 0, "PRAHA 1", false}, {0, 0, "Praha1", false},
      {1, 0, "Brno", false}, {0, 2, "Brno", false},    {0, 0, "Praha 10", true},
  };
  const int item = Item(1031, 1, {});
  for (const auto &c : cases) {
    TScriptedUserInterface ui;
    KpAreaName = QString::fromUtf8(c.Area);
    WarnBuildingPositionUnset(CurrentSection(), c.Region, c.Location, item);
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0) << c.Area;
    if (c.Warned) {
      EXPECT_EQ(ui.Messages[0].Text, T("Položka~\"Stavba\":~není nastavena poloha !"));
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    }
  }
}

TEST_F(BuildingIndexTest, PositionIsCheckedAgainstTheSectionsMunicipality) {
  // Entry is the municipality name handed to the lookup. Official and dpSmernaHodnota documents
  // under the 2013 decree take it from the section, with a size suffix when adjustments are used.
  // A location that differs from the listed town is passed itself, in capitals. Under the 2008
  // decree or in a market document the area name "Praha 5" set below is used.
  const struct {
    int Type;
    int Decree;
    bool Adjusted;
    const char *Listed;
    const char *Location;
    const char *Entry;
  } cases[] = {
      {dpUredni, kDecree441of2013, false, "Karviná", "Havířov", "HAVÍŘOV"},
      {dpUredni, kDecree441of2013, false, "Karviná", "Karviná", "Karviná"},
      {dpUredni, kDecree441of2013, true, "Brno", "Brno", "Brno do 1000000"},
      {dpSmernaHodnota, kDecree441of2013, false, "Brno", "Brno", "Brno"},
      {dpUredni, kDecree3of2008, false, "Brno", "Brno", "Praha 5"},
      {dpTrzni, kDecree441of2013, false, "Brno", "Brno", "Praha 5"},
  };
  KpAreaName = QStringLiteral("Praha 5");
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 12345; });
  const int item = Item(1040, 1, {});
  for (const auto &c : cases) {
    Document.DocumentType(c.Type);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.NazevVyjmenovane = QString::fromUtf8(c.Listed);
      s.PouzitUpravy = c.Adjusted;
    });
    // The same case runs with both answers of the lookup, so the message is shown to depend on
    // that answer alone.
    for (const bool fits : {true, false}) {
      TScriptedUserInterface ui;
      // Fresh for each run: if the lookup were not called, the name would stay empty and the
      // population 0, and the checks below would fail.
      QString entry;
      int population = 0;
      CheckBuildingPositionInCadastralArea(CurrentSection(), QStringLiteral("Moravskoslezský kraj"),
                                           QString::fromUtf8(c.Location), item,
                                           [&](const QString &Region, const QString &, const QString &Entry, int P) {
                                             EXPECT_EQ(Region, QStringLiteral("Moravskoslezský kraj"));
                                             entry = Entry;
                                             population = P;
                                             return fits;
                                           });
      EXPECT_EQ(entry, QString::fromUtf8(c.Entry)) << c.Entry;
      EXPECT_EQ(population, 12345);
      ASSERT_EQ(ui.Messages.size(), fits ? 0 : 1) << c.Entry;
      if (!fits) {
        EXPECT_EQ(ui.Messages[0].Text,
                  T("Položka~\"Stavba\":~poloha stavby neodpovídá zvolenému katastrálnímu území !"));
      }
    }
  }
}

// Kuřim, which the decree does not list, lies in the district Brno-venkov;
// the location files give no population. A correct region with a size band
// is not reported; a wrong region or, with the population, a wrong band is.
TEST_F(BuildingIndexTest, ACorrectRegionAndSizeIsNotReportedWithoutThePopulation) {
  Document.DocumentType(dpUredni);
  Document.Decree(kDecree53of2016);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevVyjmenovane = QStringLiteral("Brno - venkov");
    s.PouzitUpravy = true;
  });
  const int item = Item(1042, 1, {});
  // Population 0 means unknown, so the size band is accepted as it stands and only the region is
  // judged. With 10993 the band from 10 001 to 50 000 fits and the one up to 2 000 is reported.
  const struct {
    const char *Region;
    const char *Location;
    int Population;
    bool Warned;
  } cases[] = {
      {"Jihomoravský kraj", "10 001 - 50 000 obyvatel", 0, false},
      {"Jihomoravský kraj", "do 2 000 obyvatel", 0, false},
      {"Jihomoravský kraj", "10 001 - 50 000 obyvatel", 10993, false},
      {"Jihomoravský kraj", "do 2 000 obyvatel", 10993, true},
      {"Středočeský kraj", "10 001 - 50 000 obyvatel", 0, true},
  };
  for (const auto &c : cases) {
    ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = c.Population; });
    TScriptedUserInterface ui;
    // No lookup is passed, so unlike the test above this one goes through the function's own check
    // of region and size.
    CheckBuildingPositionInCadastralArea(CurrentSection(), QString::fromUtf8(c.Region), QString::fromUtf8(c.Location),
                                         item);
    EXPECT_EQ(ui.Messages.size(), c.Warned ? 1u : 0u) << c.Region << " / " << c.Location << " / " << c.Population;
  }
}

} // namespace
