// The item-table layouts hold for the writers: every value a kind's writer
// reads from the item's own table is an entry of the kind's layout at that
// cell, read with the layout's default or, where the layout says so, as
// required. A writer and a window that read the same table cannot disagree.

#include "decree/uIdPredpisu.h"
#include "engine/buildings/uBudovy.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uGenerovani.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/CostBuildingTables.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

namespace {

struct TRecordedRead {
  int Ident;
  TIdentType Type;
  int Col;
  int Row;
  bool Required;
  double DefaultNumber;
  QByteArray DefaultString;
};

// The reads of the table with this id; -1 records none.
int TracedTableId = -1;
std::vector<TRecordedRead> TracedReads;

void RecordRead(const TVAIOEngine &Engine, const TEngineRead &Read) {
  if (Engine.TableID() != TracedTableId)
    return;
  TracedReads.push_back({Read.Ident, Read.Type, Read.Col, Read.Row, Read.Required, Read.DefaultNumber,
                         Read.DefaultString ? *Read.DefaultString : QByteArray()});
}

class TReadTraceGuard {
public:
  explicit TReadTraceGuard(int TableId) {
    TracedTableId = TableId;
    TracedReads.clear();
    TVAIOEngine::ReadTrace = RecordRead;
  }
  ~TReadTraceGuard() {
    TVAIOEngine::ReadTrace = nullptr;
    TracedTableId = -1;
  }
};

bool FormStores(TStoredForm Form, TIdentType Type) {
  switch (Form) {
  case TStoredForm::Text:
  case TStoredForm::StringField:
  case TStoredForm::Description:
  case TStoredForm::RichText:
    return Type == itString;
  case TStoredForm::TextNumber:
    return Type == itString || Type == itDouble;
  case TStoredForm::TextIndex:
  case TStoredForm::TextCode:
    return Type == itString || Type == itInteger;
  case TStoredForm::TextIndexCodeValue:
    return true;
  case TStoredForm::Checked:
  case TStoredForm::RadioPair:
  case TStoredForm::Radio:
  case TStoredForm::Index:
  case TStoredForm::Measure:
    return Type == itInteger;
  case TStoredForm::Grid:
  case TStoredForm::Photos:
  case TStoredForm::Custom:
    return true;
  }
  return false;
}

// What a read of Entry must pass: required or its default.
QString ReadDisagreement(const TLayoutEntry &E, const TRecordedRead &R) {
  if (E.AnyCell())
    return {};
  // The code value of a choice has no default in the layout: the windows never read it.
  const bool required = E.Required || (E.Form == TStoredForm::TextIndexCodeValue && R.Type == itDouble);
  // A value that some pricing steps cannot do without may be read by others
  // with the window's default.
  if (R.Required && !required && !E.RequiredForValuation)
    return QStringLiteral("read as required, the layout has a default");
  if (!R.Required && required)
    return QStringLiteral("read with a default, the layout has none");
  if (R.Required)
    return {};
  switch (R.Type) {
  case itString:
    if (R.DefaultString != ToCp1250(QString::fromUtf8(E.DefaultText)))
      return QStringLiteral("default text \"%1\", the layout's \"%2\"")
          .arg(FromCp1250(R.DefaultString), QString::fromUtf8(E.DefaultText));
    return {};
  case itInteger:
    if (R.DefaultNumber != E.DefaultInteger)
      return QStringLiteral("default %1, the layout's %2").arg(R.DefaultNumber).arg(E.DefaultInteger);
    return {};
  case itDouble:
    if (R.DefaultNumber != E.DefaultNumber)
      return QStringLiteral("default %1, the layout's %2").arg(R.DefaultNumber).arg(E.DefaultNumber);
    return {};
  }
  return {};
}

// One line per read that the layout does not hold; empty when all agree.
QStringList LayoutMismatches(const TItemLayout &Layout, const std::vector<TRecordedRead> &Reads) {
  QStringList found;
  // Every way a cell is read, not only the first.
  std::set<std::tuple<int, int, int, int, bool, double, QByteArray>> seen;
  for (const TRecordedRead &r : Reads) {
    // The item's section, kept by the store itself, and its name, which the
    // heading reads as required and the tree, references and recapitulation
    // with an empty default.
    if (r.Ident == kItemSectionIdent || r.Ident == kItemNameIdent)
      continue;
    if (!seen.insert({r.Ident, int(r.Type), r.Col, r.Row, r.Required, r.DefaultNumber, r.DefaultString}).second)
      continue;
    const TLayoutEntry *entry = nullptr;
    for (const TLayoutEntry &e : Layout.Entries)
      if (e.HoldsIdent(r.Ident) && (e.AnyCell() || (e.Col == r.Col && e.Row == r.Row)) && FormStores(e.Form, r.Type)) {
        entry = &e;
        break;
      }
    const QString where = QStringLiteral("%1 (%2, %3) type %4").arg(r.Ident).arg(r.Col).arg(r.Row).arg(int(r.Type));
    if (!entry) {
      found << where + QStringLiteral(": not an entry of ") + QString::fromLatin1(Layout.ClassName);
      continue;
    }
    const QString disagreement = ReadDisagreement(*entry, r);
    if (!disagreement.isEmpty())
      found << where + QStringLiteral(": ") + disagreement;
  }
  return found;
}

// ---------------------------------------------------------------- the checker itself

TEST(LayoutMismatches, AReadOutsideTheLayoutOrWithAnotherDefaultIsFound) {
  const TItemLayout &budova = *ItemLayoutOfKind(kBuildingKind);
  const auto read = [](int Ident, TIdentType Type, bool Required, double Default = 0, QByteArray Text = {}) {
    return TRecordedRead{Ident, Type, 0, 0, Required, Default, Text};
  };
  const struct {
    TRecordedRead Read;
    bool Agrees;
  } cases[] = {
      {read(kWithoutFoundationsIdent, itInteger, false, 1), true},
      {read(kWithoutFoundationsIdent, itInteger, true), false}, // the box's missing value ticks it
      {read(kWithoutFoundationsIdent, itInteger, false, 0), false},
      {read(kKpAdjustmentIdent, itString, false, 0, "0"), true},
      {read(kKpAdjustmentIdent, itString, false, 0, ""), false},
      {read(kBuildingTypeIdent, itDouble, true), true}, // the code value
      {read(kBuildingTypeIdent, itInteger, false, -1), true},
      {read(kBuildingTypeIdent, itInteger, false, 0), false},
      {read(kRoofIdent, itInteger, false, -1), false}, // the building has no roof choice
      {read(kRadonIdent, itDouble, false), false},     // a check box has no number
      // The linear wear stops without the age; other steps take the window's 0.
      {read(kAgeIdent, itDouble, true), true},
      {read(kAgeIdent, itDouble, false, 0), true},
      {read(kAgeIdent, itDouble, false, 5), false},
      {{kFloorsTableIdent, itDouble, 2, 5, false, 0, {}}, true},
      {{kRadonIdent, itInteger, 1, 0, false, 0, {}}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Read.Ident);
    EXPECT_EQ(LayoutMismatches(budova, {c.Read}).isEmpty(), c.Agrees)
        << LayoutMismatches(budova, {c.Read}).join('\n').toStdString();
  }
}

// ---------------------------------------------------------------- the writers

class WriterReadsTest : public ReportDocumentFixture {
protected:
  WriterReadsTest() : ReportDocumentFixture(QStringLiteral("lay")) {}
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    DecimalSeparatorChoice = 1;
    CalcPrecision = 3;
    Document.DocumentType(dpUredni);
    ReportRunning = true;
    CurrentK5 = 1.1;
    ClearItemWriters();
    RegisterBuildingItemWriters();
    RegisterBuildingPlotWriters();
  }
  void TearDown() override {
    ReportRunning = false;
    ClearItemWriters();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportDocumentFixture::TearDown();
  }

  // Prices the item at Position under Decree; the reads of its own table.
  std::vector<TRecordedRead> ReadsOfPricing(int Position, int Kind, int Decree) {
    Document.Decree(Decree);
    int id = 0;
    int next = 0;
    DM->IOEngine.OpenTable(Position, id, next);
    TScriptedUserInterface ui;
    const TReadTraceGuard trace(id);
    try {
      ItemPriceByKind(Position, Kind);
    } catch (const std::exception &) {
      // What it read until it stopped counts all the same.
    }
    Taken();
    return TracedReads;
  }
};

// The decrees whose writers differ: before 295/1995, the coefficients of
// 540/2002 and the market and location indexes of 441/2013.
constexpr int kDecrees[] = {kDecree393of1991, kDecree178of1994, kDecree540of2002, kDecree3of2008, kDecree441of2013};

TCostBuildingRows Rows(bool Analytic, bool Unfinished) {
  TCostBuildingRows r;
  r.Purpose = {QStringLiteral("budova"), 0};
  r.PurposeCode = 2000;
  r.Construction = {QStringLiteral("zděná"), 0};
  r.ConstructionCode = 1;
  r.Roof = {QStringLiteral("šikmá"), 0};
  r.Attic = {QStringLiteral("není"), 0};
  r.RowHouse = {QStringLiteral("není"), 0};
  r.CzCc = {QStringLiteral("111"), 0};
  r.EnclosedSpace = EnclosedSpaceGrid({{{QStringLiteral("Stavba")}, {}, {QStringLiteral("500"), 500}}});
  r.Floors = FloorsGrid({{{QStringLiteral("1. NP")}, {QStringLiteral("120"), 120}, {QStringLiteral("3"), 3}}});
  r.AverageArea = {QStringLiteral("120"), 120};
  r.AverageHeight = {QStringLiteral("3"), 3};
  r.K4 = {QStringLiteral("1"), 1};
  r.K5 = {QStringLiteral("1,1"), 1.1};
  r.Ki = {QStringLiteral("2"), 2};
  r.Kp = {QStringLiteral("0,8"), 0.8};
  r.Age = {QStringLiteral("30"), 30};
  r.FurtherLife = {QStringLiteral("10"), 10};
  r.TotalLife = {QStringLiteral("40"), 40};
  r.Share = {QStringLiteral("1/2"), 0.5};
  r.CompletionDegree = {QStringLiteral("80"), 80};
  r.Radon = true;
  r.Analytic = Analytic;
  r.Unfinished = Unfinished;
  r.WithoutFoundations = true;
  r.MoralWear = true;
  r.MoralWearValue = {QStringLiteral("10"), 10};
  r.UnitInHouse = true;
  r.Description = QStringLiteral("Popis stavby");
  return r;
}

TEST_F(WriterReadsTest, CostBuildingWritersReadTheirKindsLayout) {
  for (const int kind : {kBuildingKind, kHallKind, kFamilyHouseKind, kCottageKind, kOutbuildingKind, kGarageKind}) {
    SCOPED_TRACE(kind);
    const TItemLayout *layout = ItemLayoutOfKind(kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    for (const bool analytic : {false, true}) {
      TTableBuilder table = builder->Table(kind);
      table.Text(kItemNameIdent, QStringLiteral("Stavba"));
      ASSERT_TRUE(WriteCostBuildingItemTable(table, kind, Rows(analytic, analytic)));
      const int position = WriteItem(table);
      for (const int decree : kDecrees) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
    // The writers read the item's rows at all.
    EXPECT_GT(reads.size(), 20u);
    const QStringList mismatches = LayoutMismatches(*layout, reads);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
  }
}

// Every value the window keeps, a pipeline (kind 43, with its depth) and a
// structure of another kind, under each decree and a state-property section.
TEST_F(WriterReadsTest, EngineeringStructureWriterReadsItsLayout) {
  using L = TInzenyrRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kEngineeringStructureKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  for (const int druh : {10, 43}) {
    for (const bool statni : {false, true}) {
      Document.DocumentType(statni ? dpMajetekStatu : dpUredni);
      TTableBuilder t = builder->Table(kEngineeringStructureKind);
      t.Text(kItemNameIdent, QStringLiteral("Stoka"));
      t.Text(L::Druh.Ident, QStringLiteral("Stoka")).Int(L::Druh.Ident, druh);
      t.Text(L::Konstrukce.Ident, QStringLiteral("betonová")).Int(L::Konstrukce.Ident, 0);
      t.Double(L::Konstrukce.Ident, 500);
      t.Number(L::Pocet.Ident, {QStringLiteral("100"), 100}).Number(L::Hloubka.Ident, {QStringLiteral("3"), 3});
      t.Number(kK5Ident, {QStringLiteral("1,1"), 1.1}).Bool(L::Liniova.Ident, true);
      t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
      t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
      t.String(kKpJustificationIdent, "").Int(kKpChoiceIdent, 0);
      t.Text(L::Skp.Ident, QStringLiteral("46.21.41")).Text(L::CzCc.Ident, QStringLiteral("2223"));
      t.Number(L::Cena.Ident, {QStringLiteral("500"), 500}).Text(L::Jednotka.Ident, QStringLiteral("m"));
      t.Number(kAgeIdent, {QStringLiteral("30"), 30}).Number(kFurtherLifeIdent, {QStringLiteral("10"), 10});
      t.Number(kTotalLifeIdent, {QStringLiteral("40"), 40});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
      t.Bool(kRadonIdent, true).Bool(kWithoutFoundationsIdent, true).Bool(kUnfinishedIdent, true);
      t.Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
      t.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
      t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Stoka"));
      const int position = WriteItem(t);
      for (const int decree : kDecrees) {
        const std::vector<TRecordedRead> more = ReadsOfPricing(position, kEngineeringStructureKind, decree);
        reads.insert(reads.end(), more.begin(), more.end());
      }
    }
  }
  Document.DocumentType(dpUredni);
  EXPECT_GT(reads.size(), 20u);
  const QStringList mismatches = LayoutMismatches(*layout, reads);
  EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
}

// The other structure by both methods, in an official and a state-property
// document; the building for removal officially (its state-property writer
// asks for completion and foundations that its window does not keep and
// takes a table without them as finished and founded); the monument.
TEST_F(WriterReadsTest, OtherBuildingWritersReadTheirLayouts) {
  struct TCase {
    int Kind;
    std::vector<int> DocumentTypes;
    std::function<void(TTableBuilder &, int)> Fill;
  };
  const TCase cases[] = {
      {kOtherStructureKind,
       {dpUredni, dpMajetekStatu},
       [](TTableBuilder &t, int Varianta) {
         t.Number(kStructureCostIdent, {QStringLiteral("100000"), 100000});
         t.Text(kMannerChoiceIdent, QStringLiteral("způsob")).Int(kMannerChoiceIdent, Varianta);
         t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
         t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
         t.String(kKpJustificationIdent, "").Int(kKpChoiceIdent, 0);
         t.Number(kExpertWearIdent, {QStringLiteral("20"), 20});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
         t.Bool(kRadonIdent, true).Bool(kWithoutFoundationsIdent, true).Bool(kUnfinishedIdent, true);
         t.Number(kCompletionDegreeIdent, {QStringLiteral("80"), 80});
         t.Bool(kMoralWearIdent, true).Number(kMoralWearIdent, {QStringLiteral("10"), 10});
       }},
      {kBuildingForRemovalKind,
       {dpUredni},
       [](TTableBuilder &t, int) {
         t.Number(kMaterialIdent, {QStringLiteral("500000"), 500000});
         t.Number(kClearingCostIdent, {QStringLiteral("30000"), 30000});
         t.Number(kDemolitionCostIdent, {QStringLiteral("60000"), 60000});
         t.Number(kAdjustmentIdent, {QStringLiteral("20000"), 20000});
         t.Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
       }},
      {kCulturalMonumentKind,
       {dpUredni},
       [](TTableBuilder &t, int) {
         t.Int(kItemReferencesIdent, 1, 0, -1).Text(kItemReferencesIdent, QStringLiteral("Kostel"), 0, 0);
         t.Int(kItemReferencesIdent, -1, 0, 0);
         t.Text(kMonumentCategoryIdent, QStringLiteral("kulturní památka")).Int(kMonumentCategoryIdent, 1);
         TTestGrid grid(2, std::vector<TTestCell>(4));
         grid[1][0] = {QStringLiteral("oltář")};
         grid[1][1] = {QStringLiteral("50000"), 50000};
         t.Grid(kWorksOfArtTableIdent, grid);
       }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Kind);
    const TItemLayout *layout = ItemLayoutOfKind(c.Kind);
    ASSERT_NE(layout, nullptr);
    std::vector<TRecordedRead> reads;
    for (const int typ : c.DocumentTypes)
      for (const int varianta : {0, 1}) {
        Document.DocumentType(typ);
        TTableBuilder t = builder->Table(c.Kind);
        t.Text(kItemNameIdent, QStringLiteral("Stavba"));
        c.Fill(t, varianta);
        t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Stavba"));
        const int position = WriteItem(t);
        for (const int decree : kDecrees) {
          const std::vector<TRecordedRead> more = ReadsOfPricing(position, c.Kind, decree);
          reads.insert(reads.end(), more.begin(), more.end());
        }
      }
    Document.DocumentType(dpUredni);
    EXPECT_GT(reads.size(), 3u);
    const QStringList mismatches = LayoutMismatches(*layout, reads);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
  }
}

TEST_F(WriterReadsTest, BuildingLandWriterReadsItsLayout) {
  using L = TStavebniRozvrzeni;
  const TItemLayout *layout = ItemLayoutOfKind(kBuildingLandKind);
  ASSERT_NE(layout, nullptr);
  std::vector<TRecordedRead> reads;
  const struct {
    int Decree;
    int Code;
  } cases[] = {{kDecree393of1991, 2}, {kDecree178of1994, 0}, {kDecree540of2002, 0}, {kDecree460of2009, 0}};
  for (const auto &c : cases) {
    TTableBuilder t = builder->Table(kBuildingLandKind);
    t.Text(kItemNameIdent, QStringLiteral("Pozemek"));
    TTestGrid grid(2, std::vector<TTestCell>(L::kPocetSloupcu));
    grid[1][L::kSloupecCislo] = {QStringLiteral("101")};
    grid[1][L::kSloupecPopis] = {QStringLiteral("zahrada")};
    grid[1][L::kSloupecCena] = {QStringLiteral("300"), 300};
    grid[1][L::kSloupecUprava1] = {QStringLiteral("10"), 10};
    grid[1][L::kSloupecUprava2] = {QStringLiteral("-20"), -20};
    grid[1][L::kSloupecUprava3] = {QStringLiteral("-5"), -5};
    grid[1][L::kSloupecVymera] = {QStringLiteral("100"), 100};
    t.Grid(L::Pozemky.Ident, grid);
    t.Text(L::Vypocty.Ident, QStringLiteral("odvozena"), 0, 1).Double(L::Vypocty.Ident, 300, 0, 1);
    t.Text(L::Odstavec.Ident, QStringLiteral("§ 28 odst. 1")).Int(L::Odstavec.Ident, c.Code);
    t.Text(L::OdstavecMinimum.Ident, QStringLiteral("odst. 1)")).Int(L::OdstavecMinimum.Ident, 0);
    t.Number(L::Minimum.Ident, {QStringLiteral("50"), 50});
    t.Number(kKiIdent, {QStringLiteral("2"), 2}).Int(kKiChoiceIdent, 0);
    t.Number(kKpIdent, {QStringLiteral("0,8"), 0.8}).Number(kKpAdjustmentIdent, {QStringLiteral("5"), 5});
    t.String(kKpJustificationIdent, "blízko centra").Int(kKpChoiceIdent, 0);
    t.Number(L::Podil.Ident, {QStringLiteral("1/1"), 1});
    t.Description(kItemDescriptionIdent, kDescriptionAttachmentsIdent, QStringLiteral("Pozemek"));
    const int position = WriteItem(t);
    const std::vector<TRecordedRead> more = ReadsOfPricing(position, kBuildingLandKind, c.Decree);
    reads.insert(reads.end(), more.begin(), more.end());
  }
  EXPECT_GT(reads.size(), 10u);
  const QStringList mismatches = LayoutMismatches(*layout, reads);
  EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
}

TEST_F(WriterReadsTest, SummaryWritersReadTheirKindsLayout) {
  RegisterSummaryItemWriters();
  const auto idOf = [](int Position) {
    int id = 0;
    int next = 0;
    DM->IOEngine.OpenTable(Position, id, next);
    return id;
  };
  TTableBuilder priced = builder->Table(kGeneralItemKind);
  priced.Text(kItemNameIdent, QStringLiteral("Studna")).Number(kPriceIdent, {QStringLiteral("1000"), 1000});
  const int pricedAt = WriteItem(priced);
  const int pricedId = idOf(pricedAt);
  TTableBuilder byReference = builder->Table(kGeneralItemKind);
  byReference.Text(kItemNameIdent, QStringLiteral("Odkaz")).Bool(kPriceByReferenceIdent, true);
  byReference.ValueComboRow(kItemReferencesIdent, QStringLiteral("Studna"), pricedId, 0);
  const int byReferenceAt = WriteItem(byReference);
  TTableBuilder group = builder->Table(kGroupKind);
  group.Text(kItemNameIdent, QStringLiteral("Skupina")).IntList(kItemReferencesIdent, {pricedId, idOf(byReferenceAt)});
  group.Bool(kGroupRecapTreeIdent, true).Number(kOwnershipShareIdent, {QStringLiteral("1/2"), 0.5});
  const int groupAt = WriteItem(group);
  TTableBuilder record = builder->Table(kTitleDeedKind);
  record.Text(kItemNameIdent, QStringLiteral("1 LV č. 517")).Text(kTitleDeedNumberIdent, QStringLiteral("517"));
  record.IntList(kItemReferencesIdent, {idOf(groupAt)});
  const int recordAt = WriteItem(record);

  const struct {
    int Position;
    int Kind;
  } items[] = {{pricedAt, kGeneralItemKind},
               {byReferenceAt, kGeneralItemKind},
               {groupAt, kGroupKind},
               {recordAt, kTitleDeedKind}};
  for (const auto &item : items) {
    SCOPED_TRACE(item.Kind);
    const std::vector<TRecordedRead> reads = ReadsOfPricing(item.Position, item.Kind, kDecree441of2013);
    EXPECT_FALSE(reads.empty());
    const QStringList mismatches = LayoutMismatches(*ItemLayoutOfKind(item.Kind), reads);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
  }
}

// The report leaves out a text part without lines and photos, and writes
// the text of one that has them.
TEST_F(WriterReadsTest, TextPartsAreReadByTheirLayout) {
  for (const bool empty : {true, false}) {
    TTableBuilder part = builder->Table(kAnnexesKind);
    part.Text(kItemNameIdent, QStringLiteral("Přílohy"));
    if (!empty)
      part.String(kTextPartRtfIdent, "{\\rtf1 P\\'f8\\'edlohy\\par}").Int(kTextPartLineCountIdent, 1);
    const int position = WriteItem(part);
    int id = 0;
    int next = 0;
    DM->IOEngine.OpenTable(position, id, next);
    bool written = false;
    {
      const TReadTraceGuard trace(id);
      written = WriteTextPart(kAnnexesKind, false, -1);
    }
    EXPECT_EQ(written, !empty);
    const QStringList mismatches = LayoutMismatches(*ItemLayoutOfKind(kAnnexesKind), TracedReads);
    EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join('\n').toStdString();
    DM->IOEngine.DeleteTable(position);
  }
}

} // namespace
