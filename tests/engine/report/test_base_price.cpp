// Basic prices of family houses, flats and non-residential spaces, with their
// classification lines, and the basic price of an item without text.

#include "decree/uIdPredpisu.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZakladniCena.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

constexpr int kRegime = kPrinciples14Feb2008;
// Paragraph start of the classification lines, CZ-CC and SKP; its tab stops place the code behind
// the label.
constexpr char kCode[] = "\\pard\\tx1200\\tx4000\\f0 ";

// The choices of a family house.
struct THouse {
  // Zero is a real choice for construction, type and roof, so an empty THouse is a valid house:
  // 2290 per m3 under 441/2013.
  int Construction = 0;
  int Type = 0;
  int Roof = 0;
  int Attic = 0;
  int RowHouse = 0;
};

class BasePriceTest : public ReportDocumentFixture {
protected:
  BasePriceTest() : ReportDocumentFixture(QStringLiteral("baseprice")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    DecimalSeparatorChoice = 1;
    Document.DocumentType(dpUredni);
    Document.Decree(kDecree441of2013);
    CalcPrecision = 3;
    ReportStyle = TStylOceneni();
  }
  void TearDown() override {
    SuppressReportText = false;
    ReportDocumentFixture::TearDown();
  }

  TTableBuilder Item(int Kind) {
    TTableBuilder table(dm.IOEngine, Kind);
    table.Text(kItemNameIdent, QStringLiteral("Položka"));
    return table;
  }
  static void AddHouse(TTableBuilder &Table, const THouse &H) {
    // The numbers choose the price and the texts are merely printed, whatever the number is: type
    // 3 still prints the text of a house without a cellar. Tests that compare lines rely on these
    // fixed texts.
    Table.Int(kConstructionIdent, H.Construction)
        .Text(kConstructionIdent, QStringLiteral("zděná"))
        .Int(kBuildingTypeIdent, H.Type)
        .Text(kBuildingTypeIdent, QStringLiteral("nepodsklepená s jedním nadzemním podlažím"))
        .Int(kRoofIdent, H.Roof)
        .Text(kRoofIdent, QStringLiteral("šikmá"))
        .Int(kAtticIdent, H.Attic)
        .Text(kAtticIdent, QStringLiteral("přes 1/3 do 2/3"))
        .Int(kRowHouseIdent, H.RowHouse)
        .Text(kRowHouseIdent, QStringLiteral("krajní"));
  }
  // A flat: location, kind of unit, purpose index and its price per m3.
  static void AddFlat(TTableBuilder &Table, int Location, int UnitKind, int Purpose, double X) {
    // kBuildingTypeIdent holds three values side by side: the purpose index, the price per m3 and
    // the printed text. AddHouse writes its own index and text there but no double, so a later
    // AddHouse keeps X.
    Table.Int(kFlatLocationIdent, Location)
        .Int(kTypeChoiceIdent, UnitKind)
        .Int(kBuildingTypeIdent, Purpose)
        .Double(kBuildingTypeIdent, X)
        .Text(kBuildingTypeIdent, QStringLiteral("bytový dům"));
  }
  // The tests rely on Write leaving the new table open: the price functions read from the open
  // table and are called right after Make, with no OpenItem between.
  int Make(TTableBuilder &Table) { return Table.Write(); }
};

// ---------------------------------------------------------------- family houses

TEST_F(BasePriceTest, FamilyHousePricePerCubicMetre) {
  // Factors apply to the table price one after the other. Attic choice 2 multiplies by 1.09 for an
  // even type, 2290 x 1.09 = 2496.1, and by 1.075 for an odd one, 1975 x 1.075 = 2123.125; attic
  // choice 4 changes nothing. Row choice 1 multiplies by 0.9 and choice 2 by 0.95, so the last
  // case is 2290 x 1.09 x 0.95 = 2371.295. A choice outside the tables gives 0 and no exception.
  const struct {
    int Decree;
    THouse House;
    double ZC;
  } cases[] = {
      // Types 2 and 3 (cellar under half the area) are priced as 0 and 1.
      {kDecree441of2013, {0, 3, 0}, 1975},
      {kDecree441of2013, {0, 1, 0}, 1975},
      {kDecree441of2013, {0, 0, 0}, 2290},
      {kDecree441of2013, {0, 2, 0}, 2290},
      {kDecree441of2013, {1, 4, 0}, 2340},
      {kDecree441of2013, {1, 5, 0}, 2065},
      {kDecree441of2013, {2, 5, 1}, 2150},
      {kDecree441of2013, {1, 0, 1}, 2720},
      {kDecree441of2013, {3, 5, 0}, 1705},
      {kDecree441of2013, {3, 5, 1}, 1905},
      {kDecree441of2013, {3, 0, 1}, 2280},
      {kDecree127of1999, {3, 0, 1}, 2280},
      // A wooden house with a flat roof has no price before 127/1999.
      {kDecree295of1995, {3, 0, 1}, 0},
      {kDecree295of1995, {3, 4, 1}, 0},
      {kDecree295of1995, {3, 0, 0}, 2080},
      {kDecree295of1995, {2, 0, 1}, 2605},
      // Choices outside the tables.
      {kDecree441of2013, {4, 0, 0}, 0},
      {kDecree441of2013, {-1, 0, 0}, 0},
      {kDecree441of2013, {0, 6, 0}, 0},
      {kDecree441of2013, {1, -1, 0}, 0},
      // Attic by floors: one above-ground floor (even type) or two.
      {kDecree441of2013, {0, 0, 0, 2}, 2496.1},
      {kDecree441of2013, {0, 1, 0, 2}, 2123.125},
      {kDecree441of2013, {0, 4, 0, 1}, 2236.5},
      {kDecree441of2013, {0, 5, 0, 3}, 2090},
      {kDecree441of2013, {0, 0, 0, 3}, 2564.8},
      {kDecree441of2013, {0, 1, 0, 1}, 2054},
      {kDecree441of2013, {0, 0, 0, 4}, 2290},
      // Row houses only before 3/2008 or under a regime.
      {kDecree76of2007, {0, 0, 0, 0, 1}, 2061},
      {kDecree76of2007, {0, 0, 0, 0, 2}, 2175.5},
      {kDecree3of2008, {0, 0, 0, 0, 1}, 2290},
      {kPrinciples14Feb2008, {0, 0, 0, 0, 1}, 2061},
      {kDecree76of2007, {0, 0, 0, 2, 2}, 2371.295},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item(1003);
    AddHouse(table, c.House);
    Make(table);
    EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), true), c.ZC)
        << c.Decree << " k" << c.House.Construction << " t" << c.House.Type << " r" << c.House.Roof << " a"
        << c.House.Attic << " rh" << c.House.RowHouse;
  }
}

TEST_F(BasePriceTest, FlatInFamilyHouseIsConvertedToSquareMetres) {
  // Passing false converts the 2290 per m3 to a price per m2. Under 441/2013 a non-residential
  // unit takes the factor 4.4 with a garage, 10076, and 4.5 without, 10305; a flat takes 4.6,
  // 10534. Under 450/2012 the non-residential garage still takes 4.6.
  const struct {
    int Decree;
    int UnitKind;
    bool Garage;
    double ZC;
  } cases[] = {
      {kDecree441of2013, 1, true, 10076}, {kDecree441of2013, 1, false, 10305}, {kDecree441of2013, 0, true, 10534},
      {kDecree450of2012, 1, true, 10534}, {kDecree53of2016, 1, true, 10076},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item(1011);
    AddHouse(table, {});
    table.Int(kTypeChoiceIdent, c.UnitKind).Int(kGarageParkingIdent, c.Garage ? 1 : 0);
    Make(table);
    EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), false), c.ZC) << c.Decree << c.UnitKind << c.Garage;
  }
}

TEST_F(BasePriceTest, FlatInFamilyHouseBlock) {
  TTableBuilder table = Item(1011);
  // Attic choice 2 applies after the conversion to square metres: 2290 x 4.4 = 10076, then 10076 x
  // 1.09 = 10982.84.
  AddHouse(table, {0, 0, 0, 2});
  // The typed code has the CZ-CC label and blanks around it, and the block prints just 112 behind
  // a label of its own.
  table.Int(kTypeChoiceIdent, 1).Int(kGarageParkingIdent, 1).Text(kCzCcIdent, QStringLiteral(" CZ-CC 112 "));
  Make(table);
  EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), false), 10982.84);
  const QByteArray text = Taken();
  EXPECT_EQ(
      text,
      RenderMarkup({
          {QStringLiteral("CZ-CC\t{B112}"), kCode},
          {QStringLiteral("SKP\t{B46.21.11}"), kCode},
          {QStringLiteral("Stavba\t{Bnepodsklepená s jedním nadzemním podlažím}"), {}},
          {QStringLiteral("Konstrukce\t{Bzděná}"), {}},
          {QStringLiteral("Střecha\t{Bšikmá}\r"), {}},
          {QStringLiteral("ZC = 2\u00a0290,00\u00a0Kč/m3 x 4,4 = {B10\u00a0076,00\u00a0Kč/m2}\tzákladní cena "
                          "podle přílohy č.\u00a011"),
           {}},
          {QString(), {}},
          {QStringLiteral("Podkroví\t{Bpřes 1/3 do 2/3}\r"), {}},
          {QStringLiteral("ZC = 10\u00a0076,00\u00a0Kč/m2 x 1,09{H *)} = {B10\u00a0982,84\u00a0\u00a0Kč/m2}\r"), {}},
          {QStringLiteral("{H*)} koeficient vyjadřující náklady na účelové využití podkroví\r"), {}},
      }));
  // RenderMarkup uses the report's own line writer, so a change there would shift both sides of
  // the check above; the stored file pins the bytes themselves.
  EXPECT_EQ(text, ReadGolden("baseprice_flat_in_house.rtf", text));
}

TEST_F(BasePriceTest, RowHouseUnderARegime) {
  Document.Decree(kRegime);
  TTableBuilder table = Item(1003);
  // Type 3 is priced as type 1, 1975, and row choice 2 gives 1975 x 0.95 = 1876.25. Attic choice 0
  // prints no attic lines.
  AddHouse(table, {0, 3, 0, 0, 2});
  Make(table);
  EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), true), 1876.25);
  // No CZ-CC line is expected under this regime. The annex number comes from GetAnnexNumber, so
  // the test follows that function and fixes no number.
  EXPECT_EQ(Taken(),
            RenderMarkup({
                {QStringLiteral("SKP\t{B46.21.11}"), kCode},
                {QStringLiteral("Stavba\t{Bnepodsklepená s jedním nadzemním podlažím}"), {}},
                {QStringLiteral("Konstrukce\t{Bzděná}"), {}},
                {QStringLiteral("Střecha\t{Bšikmá}\r"), {}},
                {QStringLiteral("ZC = {B1\u00a0975,00\u00a0Kč/m3}\tzákladní cena podle přílohy č.\u00a0") +
                     GetAnnexNumber(CurrentSection(), 5) + u'\r',
                 {}},
                {QStringLiteral("Řadový dům\t{Bkrajní}\tzákladní cena ZC se násobí koeficientem 0,95"), {}},
                {QStringLiteral("ZC = 1\u00a0975,00\u00a0Kč/m3 x 0,95 = {B1\u00a0876,25\u00a0\u00a0Kč/m3}\r"), {}},
            }));
}

TEST_F(BasePriceTest, ClassificationLinesByDecree) {
  // Typed is what the item stores and CzCc what must be printed. 3/2008 and 456/2008 print 111
  // even though 112 was typed; 460/2009 and 441/2013 print the typed code without its CZ-CC label,
  // and 460/2009 falls back to 111 when nothing was typed. 295/1995 prints neither line.
  const struct {
    int Decree;
    const char *Typed;
    const char *CzCc; // nullptr: no CZ-CC line
    bool Skp;
  } cases[] = {
      {kDecree295of1995, "", nullptr, false},       {kDecree279of1997, "", nullptr, true},
      {kDecree76of2007, "112", nullptr, true},      {kDecree3of2008, "112", "111", true},
      {kDecree456of2008, "112", "111", true},       {kDecree460of2009, "", "111", true},
      {kDecree460of2009, "CZ-CC112", "112", true},  {kDecree441of2013, "CZ-CC 1122 ", "1122", true},
      {kPrinciples14Feb2008, "112", nullptr, true},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item(1003);
    AddHouse(table, {});
    table.Text(kCzCcIdent, QString::fromUtf8(c.Typed));
    Make(table);
    WriteFamilyHouseBasePrice(CurrentSection(), true);
    // The lines are collected in print order and end with the Stavba line. As the comparison
    // starts at the first byte, an unexpected classification line before it fails the case too.
    QVector<TMarkupLine> lines;
    if (c.CzCc)
      lines << TMarkupLine{QStringLiteral("CZ-CC\t{B") + QLatin1String(c.CzCc) + u'}', kCode};
    if (c.Skp)
      lines << TMarkupLine{QStringLiteral("SKP\t{B46.21.11}"), kCode};
    lines << TMarkupLine{QStringLiteral("Stavba\t{Bnepodsklepená s jedním nadzemním podlažím}"), {}};
    EXPECT_TRUE(Taken().startsWith(RenderMarkup(lines))) << c.Decree << " " << c.Typed;
  }
}

TEST_F(BasePriceTest, ChoiceTextsCannotInjectMarkup) {
  TTableBuilder table = Item(1003);
  AddHouse(table, {});
  // This second Text replaces the construction text from AddHouse. Its braces must come out
  // escaped inside the bold run, } as {} and { as {{, or the R would start markup of its own.
  table.Text(kConstructionIdent, QStringLiteral("zděná}{R"));
  Make(table);
  WriteFamilyHouseBasePrice(CurrentSection(), true);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{QStringLiteral("Konstrukce\t{Bzděná{}{{R}"), {}}})));
}

TEST_F(BasePriceTest, MissingChoiceStopsBeforeAnyLine) {
  // Each pass leaves one of the four choices out. The price function must read them before it
  // writes, since after the exception the stream has to be empty.
  for (const int missing : {kConstructionIdent, kBuildingTypeIdent, kRoofIdent, kAtticIdent}) {
    TTableBuilder table = Item(1003);
    for (const int ident : {kConstructionIdent, kBuildingTypeIdent, kRoofIdent, kAtticIdent})
      if (ident != missing)
        table.Int(ident, 0).Text(ident, QStringLiteral("x"));
    Make(table);
    try {
      WriteFamilyHouseBasePrice(CurrentSection(), true);
      ADD_FAILURE() << "no exception for " << missing;
    } catch (const Exception &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Not found")) << missing;
    }
    EXPECT_EQ(Taken(), QByteArray()) << missing;
  }
  // The row-house choice is needed only where row houses are priced.
  TTableBuilder table = Item(1003);
  for (const int ident : {kConstructionIdent, kBuildingTypeIdent, kRoofIdent, kAtticIdent})
    table.Int(ident, 0).Text(ident, QStringLiteral("x"));
  Make(table);
  // Under 441/2013 the missing row-house choice does no harm and the price is 2290; the same item
  // throws under 76/2007.
  EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), true), 2290);
  Document.Decree(kDecree76of2007);
  EXPECT_THROW(WriteFamilyHouseBasePrice(CurrentSection(), true), Exception);
}

// ---------------------------------------------------------------- flats

TEST_F(BasePriceTest, FlatBasePrice) {
  // X, the price per m3, decides how the price is found. Flats from 127/1999 on have fixed prices
  // for exactly 2150 and 1950, 9630 and 8020; other values are multiplied, 2000 x 3.56 = 7120. The
  // case 1950.0001 shows how exact the match is: it is multiplied and rounded to 6942. Under
  // 295/1995 even 2150 is multiplied, 2150 x 3.56 = 7654.
  const struct {
    int Decree;
    int Location;
    int UnitKind;
    double X;
    bool Garage;
    bool Cellar;
    double ZC;
  } cases[] = {
      // In a building, flats.
      {kDecree295of1995, 0, 0, 2150, false, false, 7654},
      {kDecree127of1999, 0, 0, 2150, false, false, 9630},
      {kDecree441of2013, 0, 0, 2150, false, false, 9630},
      {kDecree53of2016, 0, 0, 2150, false, false, 9630},
      {kDecree53of2016, 0, 0, 1950, false, false, 8020},
      {kDecree127of1999, 0, 0, 2000, false, false, 7120},
      {kDecree127of1999, 0, 0, 1234.5, false, false, 4394.82},
      {kDecree127of1999, 0, 0, 1950.0001, false, false, 6942},
      // In a building, non-residential spaces.
      {kDecree295of1995, 0, 1, 2150, false, false, 7654},
      {kDecree173of2000, 0, 1, 2150, false, false, 9630},
      {kDecree173of2000, 0, 1, 1950, false, false, 8020},
      {kDecree173of2000, 0, 1, 2000, false, false, 6800},
      {kDecree540of2002, 0, 1, 2150, false, false, 7310},
      {kDecree540of2002, 0, 1, 2150, true, false, 7310},
      {kDecree3of2008, 0, 1, 2150, true, false, 5050},
      {kDecree3of2008, 0, 1, 1950, true, false, 4210},
      {kDecree3of2008, 0, 1, 1950, false, true, 6630},
      {kDecree3of2008, 0, 1, 2000, true, false, 6800},
      {kDecree441of2013, 0, 1, 2150, true, true, 4210},
      {kDecree441of2013, 0, 1, 1950, false, true, 3800},
      {kDecree441of2013, 0, 1, 2150, false, false, 7095},
      {kDecree441of2013, 0, 1, 2000, true, true, 6600},
      {kDecree441of2013, 0, 2, 2000, false, false, 0},
      // In a hall.
      {kDecree450of2012, 1, 0, 2000, false, false, 7600},
      {kDecree450of2012, 1, 1, 2000, false, false, 7600},
      {kDecree441of2013, 1, 1, 2000, false, false, 7100},
      {kDecree441of2013, 1, 0, 2000, false, false, 7600},
      // In a family house (construction 0, type 0, pitched roof: 2290 per m3).
      {kDecree441of2013, 2, 1, 0, true, false, 10076},
      {kDecree450of2012, 2, 0, 0, false, false, 10534},
      {kDecree441of2013, 3, 0, 2000, false, false, 0},
      {kDecree441of2013, -1, 0, 2000, false, false, 0},
  };
  // Non-residential spaces in a building take 3.4 in the cases from 173/2000 to 3/2008, 2000 x 3.4
  // = 6800, and 3.3 under 441/2013, 2000 x 3.3 = 6600. Garage and cellar matter where X is 2150 or
  // 1950: under 3/2008 a garage with 1950 has the fixed price 4210, but a cellar alone gives 1950
  // x 3.4 = 6630; under 441/2013 a cellar alone has the fixed 3800. An unknown location or unit
  // kind prices at 0.
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item(1011);
    AddFlat(table, c.Location, c.UnitKind, 0, c.X);
    // AddHouse comes second and overwrites the purpose index, 0 either way, and its text, but
    // leaves X. Its choices count for location 2, where the unit is priced as part of a family
    // house: 2290 x 4.4 = 10076.
    AddHouse(table, {});
    table.Int(kGarageParkingIdent, c.Garage ? 1 : 0).Int(kCellarIdent, c.Cellar ? 1 : 0);
    Make(table);
    EXPECT_DOUBLE_EQ(WriteFlatBasePrice(CurrentSection()), c.ZC)
        << c.Decree << " loc" << c.Location << " u" << c.UnitKind << " X" << c.X << " g" << c.Garage << " c"
        << c.Cellar;
  }
}

TEST_F(BasePriceTest, FlatLinesByRule) {
  const QString annexText = QStringLiteral("\tzákladní cena podle přílohy č.\u00a0");
  // Purpose picks the CZ-CC and SKP codes. A multiplied price prints its calculation, 1 000,50 x
  // 3,4 = 3 401,70, while a fixed one prints the result alone. Flats in a building end the price
  // line with a carriage return; non-residential spaces and halls leave it out and write an empty
  // line instead. The annex number varies with decree and kind.
  const struct {
    int Decree;
    int Location;
    int UnitKind;
    int Purpose;
    double X;
    bool Garage;
    QVector<TMarkupLine> Lines;
  } cases[] = {
      {kDecree441of2013,
       0,
       0,
       9,
       2000,
       false,
       {{QStringLiteral("CZ-CC\t{B123}"), kCode},
        {QStringLiteral("SKP\t{B46.21.14.2..1}"), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = 2\u00a0000,00\u00a0Kč/m3 x 3,56 = {B7\u00a0120,00\u00a0Kč/m2}") + annexText +
             QStringLiteral("8\r"),
         {}}}},
      {kDecree441of2013,
       0,
       0,
       0,
       2150,
       false,
       {{QStringLiteral("CZ-CC\t{B1264}"), kCode},
        {QStringLiteral("SKP\t{B46.21.18.1..1}"), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = {B9\u00a0630,00\u00a0Kč/m2}") + annexText + QStringLiteral("8\r"), {}}}},
      // The "/2" of a second entry of one code is not printed.
      {kDecree460of2009,
       0,
       1,
       7,
       2150,
       true,
       {{QStringLiteral("CZ-CC\t{B123}"), kCode},
        {QStringLiteral("SKP\t{B46.21.14.3..1}"), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = {B5\u00a0050,00\u00a0Kč/m2}") + annexText + QStringLiteral("2"), {}},
        {QString(), {}}}},
      {kDecree76of2007,
       0,
       1,
       3,
       1000.5,
       false,
       {{QStringLiteral("SKP\t{B46.21.16.3..1}"), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = 1\u00a0000,50\u00a0Kč/m3 x 3,4 = {B3\u00a0401,70\u00a0Kč/m2}") + annexText +
             QStringLiteral("2"),
         {}},
        {QString(), {}}}},
      {kDecree295of1995,
       0,
       0,
       3,
       1000,
       false,
       {{QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = 1\u00a0000,00\u00a0Kč/m3 x 3,56 = {B3\u00a0560,00\u00a0Kč/m2}") + annexText +
             QStringLiteral("2\r"),
         {}}}},
      {kDecree441of2013,
       1,
       1,
       10,
       2000,
       false,
       {{QStringLiteral("CZ-CC\t{B123}"), kCode},
        {QStringLiteral("SKP\t{B46.21.14.2.2}"), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = 2\u00a0000,00\u00a0Kč/m3 x 3,55 = {B7\u00a0100,00\u00a0Kč/m2}") + annexText +
             QStringLiteral("9"),
         {}},
        {QString(), {}}}},
      {kDecree456of2008,
       1,
       0,
       4,
       2000,
       false,
       {{QStringLiteral("CZ-CC\t{B1274}"), kCode},
        {QStringLiteral("SKP\t{B46.21.19.9..2/2}").replace(QStringLiteral("/2"), QString()), kCode},
        {QStringLiteral("Účel užití\t{Bbytový dům}\r"), {}},
        {QStringLiteral("ZC = 2\u00a0000,00\u00a0Kč/m3 x 3,8 = {B7\u00a0600,00\u00a0Kč/m2}") + annexText +
             QStringLiteral("3"),
         {}},
        {QString(), {}}}},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TTableBuilder table = Item(1011);
    AddFlat(table, c.Location, c.UnitKind, c.Purpose, c.X);
    table.Int(kGarageParkingIdent, c.Garage ? 1 : 0);
    Make(table);
    WriteFlatBasePrice(CurrentSection());
    EXPECT_EQ(Taken(), RenderMarkup(c.Lines)) << c.Decree << " loc" << c.Location << " purpose" << c.Purpose;
  }
}

// ---------------------------------------------------------------- any item

TEST_F(BasePriceTest, ItemBasePriceWithoutText) {
  // The kind decides where the price comes from. Kinds 1000 and 1001 return the stored price per
  // m3, 2150.5, unchanged; 1003 uses the house tables, where type 3 again gives 1975; 1011 goes
  // through the flat rule, 2150.5 x 3.56 = 7655.78. Kinds 1002, 1010 and 1080 give 0, as do
  // constructions outside the table, such as 5 or -1 for kind 1004.
  const struct {
    int Kind;
    int Construction;
    int Type;
    int Attic;
    double ZC;
  } cases[] = {
      {1000, 0, 0, 0, 2150.5},  {1001, 0, 0, 0, 2150.5},  {1002, 0, 0, 0, 0},      {1003, 0, 3, 0, 1975},
      {1004, 0, 1, 0, 1750},    {1004, 0, 2, 0, 1650},    {1004, 1, 0, 0, 1360},   {1004, 2, 5, 0, 1310},
      {1004, 3, 0, 0, 1400},    {1004, 4, 0, 1, 892.5},   {1004, 5, 0, 0, 0},      {1004, -1, 0, 2, 0},
      {1005, 0, 0, 0, 1250},    {1005, 1, 2, 0, 1015},    {1005, 3, 0, 2, 1057.3}, {1005, 4, 3, 0, 780},
      {1006, 1, 0, 0, 1375},    {1006, 2, 5, 3, 1108.8},  {1006, 3, 1, 0, 1045},   {1006, 4, 0, 0, 0},
      {1006, 0, 4, 1, 1296.75}, {1011, 0, 0, 0, 7655.78}, {1010, 0, 0, 0, 0},      {1080, 0, 0, 0, 0},
  };
  Document.Decree(kDecree295of1995);
  for (const auto &c : cases) {
    TTableBuilder table = Item(c.Kind);
    AddHouse(table, {c.Construction, c.Type, 0, c.Attic});
    // The double lies beside the type number that AddHouse stored under the same ident, so one
    // item setup serves kinds that read either.
    table.Double(kBuildingTypeIdent, 2150.5).Int(kFlatLocationIdent, 0).Int(kTypeChoiceIdent, 0);
    const int position = Make(table);
    EXPECT_DOUBLE_EQ(GetItemBasePrice(CurrentSection(), position), c.ZC)
        << c.Kind << " k" << c.Construction << " t" << c.Type;
    // No byte may reach the stream, and suppression must be off again after the call.
    EXPECT_EQ(Taken(), QByteArray()) << c.Kind;
    EXPECT_FALSE(SuppressReportText) << c.Kind;
  }
}

TEST_F(BasePriceTest, ItemBasePriceOpensTheItemAndRestoresSuppression) {
  // The second item, priced 999, is the open table when the price is asked, so 1360 proves that
  // the position passed in decides which item is read.
  TTableBuilder cottage = Item(1004);
  AddHouse(cottage, {1, 0, 0, 0});
  const int cottagePosition = Make(cottage);
  TTableBuilder other = Item(1000);
  other.Double(kBuildingTypeIdent, 999);
  Make(other);
  EXPECT_DOUBLE_EQ(GetItemBasePrice(CurrentSection(), cottagePosition), 1360);

  // With suppression already on, it must stay on: the old value is put back, not simply false.
  SuppressReportText = true;
  EXPECT_DOUBLE_EQ(GetItemBasePrice(CurrentSection(), cottagePosition), 1360);
  EXPECT_TRUE(SuppressReportText);
  SuppressReportText = false;

  // The item has no roof or attic choice, so pricing throws, and the flag must be restored on that
  // way out as well.
  TTableBuilder broken = Item(1004);
  broken.Int(kConstructionIdent, 0).Int(kBuildingTypeIdent, 0);
  const int brokenPosition = Make(broken);
  EXPECT_THROW(GetItemBasePrice(CurrentSection(), brokenPosition), Exception);
  EXPECT_FALSE(SuppressReportText);
  EXPECT_EQ(Taken(), QByteArray());
}

TEST_F(BasePriceTest, NothingIsWrittenWithoutStreamOrWhenSuppressed) {
  // One table serves both price functions: location 2 sends the flat down the family-house path,
  // with attic choice 2 and row choice 1. 76/2007 is tried as well because row houses are priced
  // there and not under 441/2013.
  TTableBuilder table = Item(1011);
  AddFlat(table, 2, 1, 0, 0);
  AddHouse(table, {0, 0, 0, 2, 1});
  table.Int(kGarageParkingIdent, 1);
  Make(table);
  for (const int decree : {kDecree441of2013, kDecree76of2007}) {
    Document.Decree(decree);
    const double house = WriteFamilyHouseBasePrice(CurrentSection(), true);
    const double flat = WriteFlatBasePrice(CurrentSection());
    EXPECT_FALSE(Taken().isEmpty());

    CurrentReportStream = nullptr;
    EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), true), house) << decree;
    EXPECT_DOUBLE_EQ(WriteFlatBasePrice(CurrentSection()), flat) << decree;
    // The stream comes back before suppression is tested, otherwise the missing stream alone would
    // keep the text away.
    CurrentReportStream = &stream;

    SuppressReportText = true;
    EXPECT_DOUBLE_EQ(WriteFamilyHouseBasePrice(CurrentSection(), true), house) << decree;
    EXPECT_DOUBLE_EQ(WriteFlatBasePrice(CurrentSection()), flat) << decree;
    SuppressReportText = false;
    EXPECT_EQ(Taken(), QByteArray()) << decree;
  }
}

} // namespace
