// The vegetation writers price an item under the settings of the section
// they are given, whatever section is the current section: the
// decree's tables and coefficients, the document type's citations, the
// currency, the section's K5, the page break before the item and whether
// its report draws real tables.

#include "engine/report/uZapisovac.h"
#include "engine/vegetation/uLesniPorost.h"
#include "engine/vegetation/uNelesniPorost.h"
#include "engine/vegetation/uOkrasne.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

using TWriter = double (*)(int, const TDataOddilu &);

// What one pricing left behind.
struct TOutcome {
  double Price = 0;
  QByteArray Text;
  QStringList Messages;
  QString Error;

  bool operator==(const TOutcome &) const = default;
};

class SectionSettingsTest : public LandReportTest {
public:
  SectionSettingsTest() : LandReportTest(QStringLiteral("SECTION")) {}

  // The items, each the current table when made; public for the table of
  // cases to point to.

  // One row of spruce, 1000 m2 wholly, in the stand grid of layout L;
  // Stocking: the column of the stocking or the cover.
  template <class L>
  static std::vector<TTestCell> StandRow(double Age, double SiteClass, double Stocking, double Rotation,
                                         int StockingColumn) {
    std::vector<TTestCell> row(L::kPocetSloupcu);
    row[L::kSloupecCislo] = {QStringLiteral("1")};
    row[L::kSloupecSkupina] = {QStringLiteral("smrk"), 0};
    row[L::kSloupecDrevina] = {QStringLiteral("smrk ztepilý"), 0};
    const auto cell = [&](int Col, double V) { row[size_t(Col)] = {QString::number(V), V}; };
    cell(L::kSloupecStari, Age);
    cell(L::kSloupecBonita, SiteClass);
    cell(StockingColumn, Stocking);
    cell(L::kSloupecObmyti, Rotation);
    cell(L::kSloupecVymera, 1000);
    cell(L::kSloupecPodil, 100);
    return row;
  }

  int ForestStand() {
    using L = TLes1Rozvrzeni;
    return Item(1023, QStringLiteral("Porost"), [](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      grid.push_back(StandRow<L>(50, 1, 0.9, 100, L::kSloupecZakmeneni));
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  int StandOnNonForestLand() {
    using L = TLes2Rozvrzeni;
    return Item(1024, QStringLiteral("Porost"), [](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      grid.push_back(StandRow<L>(45, 3, 1, 100, L::kSloupecZakmeneni));
      t.Grid(L::Porost.Ident, grid);
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // K5 1 as the item stores it: a section of another K5 warns about it.
  int NonForestStand() {
    using L = TNelesniTrvalyRozvrzeni;
    return Item(1039, QStringLiteral("Porost"), [](TTableBuilder &t) {
      TTestGrid grid(1, std::vector<TTestCell>(L::kPocetSloupcu));
      grid.push_back(StandRow<L>(5, 3, 1, 100, L::kSloupecPokryvnost));
      t.Grid(L::Porost.Ident, grid);
      t.Text(L::Ksv.Ident, QStringLiteral("3. druhově smíšený")).Int(L::Ksv.Ident, 2);
      t.Double(L::Ksv.Ident, 2.5);
      t.Text(L::Kz.Ident, QStringLiteral("typ")).Int(L::Kz.Ident, 0);
      t.Number(L::Poloha.Ident, {QStringLiteral("1"), 1});
      t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  int OrnamentalPlants() {
    return Item(1028, QStringLiteral("Okrasné rostliny"), [](TTableBuilder &t) {
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {}, {}, {}, {}, {}, {}}};
      grid.push_back({{QStringLiteral("1")},
                      {QStringLiteral("skupina 1"), 0},
                      {QStringLiteral("lípa"), -1},
                      {QStringLiteral("30"), 30},
                      {QStringLiteral("0"), 0},
                      {QStringLiteral("1"), 1},
                      {QStringLiteral("2"), 2},
                      {QStringLiteral("ks")}});
      t.Grid(kPlantTableIdent, grid);
      t.Double(kK5Ident, 1).Text(kK5Ident, QStringLiteral("1.00"));
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // Prices the item at Position by Writer under Section while the globals
  // hold Loaded, from a report state as fresh as the first item's.
  TOutcome Price(TWriter Writer, int Position, const TDataOddilu &Section, const TDataOddilu &Loaded) {
    SetCurrentSection(Loaded);
    ResetItemHeadingState();
    PageBreakWritten = false;
    Taken();
    TScriptedUserInterface ui;
    TOutcome outcome;
    try {
      outcome.Price = Writer(Position, Section);
    } catch (const Exception &e) {
      outcome.Error = e.Message();
    }
    outcome.Text = Taken();
    for (const auto &m : ui.Messages)
      outcome.Messages.append(m.Text);
    EXPECT_EQ(CurrentSection(), Loaded) << "the writer changed the loaded section";
    return outcome;
  }
};

// A section other than the given ones in K5 and in the page break before
// each item; official, in crowns, as the report writer colours amounts by
// the loaded section's currency.
TDataOddilu Other(int Decree) {
  TDataOddilu s = SectionData(dpUredni, Decree, false);
  s.K5 = 1.2;
  s.PolozkaNaNoveStrance = true;
  return s;
}

} // namespace

TEST_F(SectionSettingsTest, TheWritersPriceUnderTheSectionGivenNotTheLoadedOne) {
  // Before 178/1994 an official valuation is in Kčs.
  const TDataOddilu old = SectionData(dpUredni, kDecree393of1991, false);
  const TDataOddilu from2008 = SectionData(dpUredni, kDecree3of2008, false);
  const TDataOddilu from2013 = SectionData(dpUredni, kDecree441of2013, false);
  const TDataOddilu principles = SectionData(dpMajetekStatu, kPrinciples1May2008, false);
  const TDataOddilu other2008 = Other(kDecree3of2008);
  const TDataOddilu other2013 = Other(kDecree441of2013);
  // Real tables, which a section under a principles regime does without.
  ReportStyle.Tabulky = true;
  const struct {
    const char *Name;
    int (SectionSettingsTest::*Build)();
    TWriter Writer;
    const TDataOddilu &Given;
    const TDataOddilu &Loaded;
  } cases[] = {
      {"forest stand", &SectionSettingsTest::ForestStand, PriceForestStandByDecree, from2008, other2013},
      {"forest stand in tables", &SectionSettingsTest::ForestStand, PriceForestStandByDecree, from2008, principles},
      {"forest stand of the state", &SectionSettingsTest::ForestStand, PriceForestStandStateProperty, principles,
       other2008},
      {"stand on non-forest land", &SectionSettingsTest::StandOnNonForestLand, PriceForestStandOnNonForestLandByDecree,
       from2008, other2013},
      {"non-forest stand, K5 and Kp", &SectionSettingsTest::NonForestStand, PriceNonForestStandByDecree, from2008,
       other2013},
      {"non-forest stand without K5", &SectionSettingsTest::NonForestStand, PriceNonForestStandByDecree, from2013,
       other2008},
      {"ornamental plants in Kčs", &SectionSettingsTest::OrnamentalPlants, PriceOrnamentalPlantsByDecree, old,
       other2013},
      {"ornamental plants, K5 and Kp", &SectionSettingsTest::OrnamentalPlants, PriceOrnamentalPlantsByDecree, from2008,
       other2013},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const int item = (this->*c.Build)();
    const TOutcome expected = Price(c.Writer, item, c.Given, c.Given);
    ASSERT_TRUE(expected.Error.isEmpty()) << expected.Error.toStdString();
    ASSERT_GT(expected.Price, 0);
    // The pair tells the sections apart: under the loaded one the item comes
    // out otherwise.
    EXPECT_FALSE(Price(c.Writer, item, c.Loaded, c.Loaded) == expected);
    const TOutcome given = Price(c.Writer, item, c.Given, c.Loaded);
    EXPECT_EQ(given.Price, expected.Price);
    EXPECT_EQ(given.Error, expected.Error);
    EXPECT_EQ(given.Messages, expected.Messages);
    EXPECT_EQ(given.Text, expected.Text) << given.Text.toStdString() << "\n---\n" << expected.Text.toStdString();
  }
}
