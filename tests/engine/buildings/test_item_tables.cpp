// The whole item tables of the cost-method building kinds, as their windows
// store them: each holds every row of its kind's layout in its stored form
// and nothing else, and the kind's writer prices it without a message.

#include "engine/buildings/uBudovy.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/CostBuildingTables.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

// The stored form of a row: what its control writes under its id.
enum TForm {
  fText,          // a text
  fInteger,       // an integer: a check box, an item index, a photo count
  fTextNumber,    // a numeric edit
  fTextIndex,     // a combo box
  fTextIndexCode, // a combo box with the code of its line
  fCheckedNumber, // the obsolescence box with its value
  fGrid,
  fReferenceEntry1, // entry 1 of the reference list
  fComparison,
};

struct TRow {
  int Ident;
  TForm Form;
};

// The rows of each layout, as the layouts list them.
std::vector<TRow> MakeDescriptorOf(int Kind) {
  const bool building = Kind == 1000 || Kind == 1001;
  const bool house = Kind == 1003;
  const bool ancillary = Kind == 1005 || Kind == 1006;
  std::vector<TRow> rows;
  const auto add = [&rows](std::initializer_list<TRow> more) { rows.insert(rows.end(), more); };
  const TForm choice = building ? fTextIndexCode : fTextIndex;
  add({{4099, choice}, {4098, choice}});
  if (!building)
    add({{4133, fTextIndex}, {4134, fTextIndex}});
  if (house)
    add({{4135, fTextIndex}, {4254, fTextIndex}, {4278, fInteger}});
  add({{4100, fGrid}});
  if (building)
    add({{4101, fGrid}, {4102, fTextNumber}, {4103, fTextNumber}});
  add({{4104, fTextNumber}, {4105, fTextNumber}, {4106, fTextNumber}});
  if (house)
    add({{4259, fInteger}});
  add({{4107, fTextNumber}, {4234, fTextNumber}, {4343, fText}, {4253, fInteger}});
  add({{4108, fTextNumber}, {4109, fTextNumber}, {4243, fTextNumber}});
  if (ancillary)
    add({{4157, fTextNumber}});
  add({{4110, fTextNumber}, {4113, fInteger}, {4115, fInteger}, {4114, fInteger}, {4228, fInteger}});
  add({{4397, fCheckedNumber}, {4398, fText}});
  add({{4117, fInteger}, {4118, fGrid}, {4116, fInteger}, {4119, fGrid}});
  add({{4111, fText}, {4238, fInteger}, {4112, fText}, {4239, fInteger}});
  if (house)
    add({{4268, fInteger}, {4136, fInteger}, {4386, fGrid}, {4387, fGrid}});
  add({{4392, fInteger}, {4128, fReferenceEntry1}, {4388, fComparison}, {4390, fComparison}});
  add({{4217, fText}, {4240, fInteger}});
  return rows;
}

bool HasInteger(TVAIOEngine &e, int Ident, int Col, int Row) {
  constexpr int kNone = std::numeric_limits<int>::min();
  return e.ReadInteger(Ident, kNone, Col, Row) != kNone;
}
bool HasDouble(TVAIOEngine &e, int Ident, int Col = 0, int Row = 0) {
  return !std::isnan(e.ReadDouble(Ident, std::numeric_limits<double>::quiet_NaN(), Col, Row));
}
bool HasString(TVAIOEngine &e, int Ident, int Col = 0, int Row = 0) {
  const QByteArray none("\x01none");
  return e.ReadString(Ident, none, Col, Row) != none;
}

// What is missing of the row's form in the current table; empty when whole.
QString MissingOf(TVAIOEngine &e, const TRow &R) {
  const int id = R.Ident;
  QStringList missing;
  const auto need = [&missing](bool Present, const char *What) {
    if (!Present)
      missing << QString::fromLatin1(What);
  };
  switch (R.Form) {
  case fText:
    need(HasString(e, id), "text");
    break;
  case fInteger:
    need(HasInteger(e, id, 0, 0), "integer");
    break;
  case fTextNumber:
    need(HasString(e, id), "text");
    need(HasDouble(e, id), "number");
    break;
  case fTextIndexCode:
    need(HasDouble(e, id), "code");
    [[fallthrough]];
  case fTextIndex:
    need(HasString(e, id), "text");
    need(HasInteger(e, id, 0, 0), "index");
    break;
  case fCheckedNumber:
    need(HasInteger(e, id, 0, 0), "check");
    need(HasString(e, id), "text");
    need(HasDouble(e, id), "number");
    break;
  case fGrid:
    need(HasInteger(e, id, 0, -1), "row count");
    need(HasInteger(e, id, 1, -1), "column count");
    need(HasInteger(e, id, -1, 0), "row id");
    if (e.ReadInteger(id, 0, 1, -1) > 0) {
      need(HasString(e, id, 0, 0), "cell text");
      need(HasDouble(e, id, 0, 0), "cell number");
    }
    break;
  case fReferenceEntry1:
    need(e.ReadInteger(id, 0, 0, -1) >= 2, "count of two entries");
    need(HasString(e, id, 0, 1), "entry 1 text");
    need(HasInteger(e, id, 0, 1), "entry 1 reference");
    break;
  case fComparison:
    need(HasInteger(e, id, -1, -1), "table id");
    need(HasInteger(e, id, 0, -1), "row count");
    need(e.ReadInteger(id, 0, 1, -1) == 2, "2 columns");
    break;
  }
  return missing.join(QStringLiteral(", "));
}

// Values that every kind prices with: K5 1.1, Ki 2, Kp 0.8, 30 years old
// with 10 more (wear 75 %), no construction rows (K4 1).
TCostBuildingRows PricedRows(double Space) {
  TCostBuildingRows r;
  r.EnclosedSpace = EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QString::number(Space), Space}}});
  r.K4 = {QStringLiteral("1"), 1};
  r.K5 = {QStringLiteral("1,1"), 1.1};
  r.Ki = {QStringLiteral("2"), 2};
  r.Kp = {QStringLiteral("0,8"), 0.8};
  r.Age = {QStringLiteral("30"), 30};
  r.FurtherLife = {QStringLiteral("10"), 10};
  r.TotalLife = {QStringLiteral("40"), 40};
  r.Share = {QStringLiteral("1/1"), 1};
  r.WithoutFoundations = false;
  r.Description = QStringLiteral("Popis stavby");
  return r;
}

class ItemTablesTest : public BuildingReportTest {
protected:
  ItemTablesTest() : BuildingReportTest(QStringLiteral("tab")) {}
  void SetUp() override {
    BuildingReportTest::SetUp();
    // The section's K5 that the items' 1.1 matches.
    ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = 1.1; });
    RegisterBuildingItemWriters();
  }

  // The table of Kind written whole; Entries gets what the builder wrote.
  int Table(int Kind, const TCostBuildingRows &R, std::vector<TTestEntry> *Entries = nullptr) {
    return Item(Kind, QStringLiteral("Stavba"), [&](TTableBuilder &t) {
      EXPECT_TRUE(WriteCostBuildingItemTable(t, Kind, R));
      if (Entries)
        *Entries = t.Entries();
    });
  }
};

TEST_F(ItemTablesTest, EveryRowOfTheLayoutInItsStoredForm) {
  for (int kind : {1000, 1001, 1003, 1004, 1005, 1006}) {
    SCOPED_TRACE(kind);
    std::vector<TTestEntry> entries;
    // Defaults only: the rows are there all the same.
    Table(kind, TCostBuildingRows(), &entries);
    std::set<int> expected = {kItemNameIdent};
    for (const TRow &row : MakeDescriptorOf(kind)) {
      expected.insert(row.Ident);
      EXPECT_EQ(MissingOf(DM->IOEngine, row), QString()) << row.Ident;
    }
    std::set<int> written;
    for (const TTestEntry &e : entries)
      written.insert(e.Ident);
    EXPECT_EQ(written, expected);
  }
}

// The defaults are those a window loads when a row is absent.
TEST_F(ItemTablesTest, DefaultsAreThoseOfTheLoad) {
  Table(1003, TCostBuildingRows());
  TVAIOEngine &e = DM->IOEngine;
  EXPECT_TRUE(e.ReadBoolean(kWithoutFoundationsIdent, false));
  EXPECT_EQ(e.ReadText(kKpAdjustmentIdent, QString()), QStringLiteral("0"));
  EXPECT_EQ(e.ReadInteger(kCzCcIdent, -7), 0);
  EXPECT_EQ(e.ReadInteger(kBuildingTypeIdent, -7), -1);
  EXPECT_EQ(e.ReadInteger(kKpChoiceIdent, -7), -1);
  EXPECT_EQ(e.ReadText(kAgeIdent, QString()), QStringLiteral("0"));
  EXPECT_EQ(e.ReadInteger(kItemReferencesIdent, -7, 0, 1), -1);
}

TEST_F(ItemTablesTest, PricedByTheWriterWithoutAMessage) {
  const struct {
    int Kind;
    double Price;
    TCostBuildingRows Rows;
  } cases[] = {
      // ZC 2000 x K1 1 x K2 0.975 x K3 1.0 x 1.1 x 2 x 0.8 = 3432 Kč/m3.
      {1000, 858000, PricedRows(1000)},
      // K3 0.30 + 2.8 / 3 = 1.23333.
      {1001, 1058197.25, PricedRows(1000)},
      // 2290 Kč/m3 x 1.76 x 500 m3 x 25 %.
      {1003, 503800, PricedRows(500)},
      // 1750 Kč/m3 x 1.76 x 100 m3 x 25 %.
      {1004, 77000, PricedRows(100)},
      // 1250 Kč/m3 and 1375 Kč/m3.
      {1005, 55000, PricedRows(100)},
      {1006, 60500, PricedRows(100)},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.Kind);
    TCostBuildingRows &r = c.Rows;
    r.Purpose = {QStringLiteral("podsklepená"), 0};
    r.Construction = {QStringLiteral("zděná"), 0};
    r.Roof = {QStringLiteral("šikmá"), 0};
    r.Attic = {QStringLiteral("není"), 0};
    r.RowHouse = {QStringLiteral("není"), 0};
    r.CzCc = {QStringLiteral("111"), 0};
    if (c.Kind <= 1001) {
      r.Purpose.Text = QStringLiteral("budova");
      r.PurposeCode = 2000;
      r.ConstructionCode = 1;
      r.Floors = FloorsGrid({{{QStringLiteral("1. NP")}, {QStringLiteral("120"), 120}, {QStringLiteral("3"), 3}}});
      r.AverageArea = {QStringLiteral("120"), 120};
      r.AverageHeight = {QStringLiteral("3"), 3};
    }
    TScriptedUserInterface ui;
    Document.Decree(kDecree540of2002);
    EXPECT_DOUBLE_EQ(ItemPriceByKind(Table(c.Kind, r), c.Kind, CurrentSection()), c.Price);
    for (const auto &message : ui.Messages)
      ADD_FAILURE() << message.Text.toStdString();
  }
}

// The writers find the item whose indexes are taken where the indexes frame
// stores it.
TEST_F(ItemTablesTest, IndexSourceWhereTheFrameStoresIt) {
  const int holderId = DM->IOEngine.ReadTableID(Table(1004, PricedRows(100)));
  TCostBuildingRows taker = PricedRows(100);
  taker.IndexesByReference = true;
  taker.IndexSource = {QStringLiteral("Stavba"), holderId};
  Table(1004, taker);
  EXPECT_EQ(IndexSourceTableId(DM->IOEngine), holderId);
  Table(1004, PricedRows(100));
  EXPECT_EQ(IndexSourceTableId(DM->IOEngine), -1);
}

} // namespace
