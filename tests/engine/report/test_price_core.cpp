// The item price core on small working files with two sections: cycles
// between items, pricing under the item's own section, sign and exclusion,
// the section price, and which item kinds each document type and decree
// allows.

#include "decree/uIdPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Ids of the two sections. A is the loaded one after SetUp, B the foreign one, and the tests tell
// the priced section from the loaded one by these ids.
constexpr int kA = 1;
constexpr int kB = 2;

// Attributes that only the test writers read.
constexpr int kOwnPriceIdent = 9001;
// When true, TestWriter throws for the item, which lets a test break off the pricing at any depth.
constexpr int kWriterFailsIdent = 9002;

// One call of a test writer as it saw the calculation state.
struct TVisit {
  // ItemWriterName of the slot that was called, so a test can see which writer the dispatcher
  // chose.
  QString Writer;
  int Position;
  int Section; // the section priced at the moment
  int Loaded;  // the loaded section, which pricing leaves alone
  int DocumentType;
  int Depth;
  int StackCount;
  int SectionAfter = -1; // after its own nested prices
};

// Settings that differ in document type, decree and regime only. Regime 0 is the default, and the
// tests that need a state property regime pass it explicitly.
TDataOddilu Settings(int DocumentType, int Decree, int Regime = 0) {
  return SectionData(DocumentType, Decree, true, Regime);
}

// The pricing state lives in globals, so what one test leaves there would reach the next. It is
// reset both before and after each test. The stack starts with 256 places, and the test of the
// long chain counts on that size.
void ResetCalculationState() {
  PricingStack = QVector<TPolozkaZasobniku>(256);
  PricingStackCount = 0;
  PricingDepth = 0;
  CurrentReportItemName.clear();
  RecapTreeLines.clear();
  SuppressReportText = false;
  WriteNextItemHeading = true;
  ExcludeEasements = false;
  ReportRunning = false;
}

// A working file with sections A and B and a test writer in the slots the tests reach. The writers
// log how they were called and return plain sums, so every expected price can be worked out from
// the kOwnPriceIdent values of the items.
class PriceCoreTest : public ::testing::Test {
protected:
  // Section A is made current and its header written, B's settings are only stored, and reading
  // A's header last makes A the loaded section at the start of each test. Both are official
  // valuations but under different decrees, so a section that was not restored shows in Vyhlaska.
  void SetUp() override {
    WriteNeutralKpFiles();
    ResetCalculationState();
    ClearItemWriters();
    CreateProjectTable();
    Sections = {SectionEntry(QStringLiteral("Stavby"), kA, dpUredni),
                SectionEntry(QStringLiteral("Pozemky"), kB, dpUredni)};
    ActiveSectionId = kA;
    SetCurrentSection(Settings(dpUredni, kDecree53of2016));
    WriteProjectHeader(kA);
    SetSectionSettings(kB, Settings(dpUredni, kDecree178of1994));
    ReadProjectHeader(kA);
    // Each of these slots gets the same test writer under its own name. A test that reaches a
    // writer outside this list has to register it itself.
    for (TItemWriter w :
         {TItemWriter::PriceFamilyHouseByDecree, TItemWriter::PriceWellByDecree, TItemWriter::PriceOutdoorWorksByDecree,
          TItemWriter::PriceCulturalMonumentByDecree, TItemWriter::PriceBuildingByDecree,
          TItemWriter::PriceBuildingStateProperty, TItemWriter::PriceBuildingByIncomeStateProperty,
          TItemWriter::MarketValueRealEstate, TItemWriter::MarketYieldValue, TItemWriter::PriceBuildingPlotByPriceMap,
          TItemWriter::PriceGeneralItem})
      RegisterItemWriter(w, [this, w](int Position, const TDataOddilu &Section) {
        // Passes on the document type from the settings the core handed over, not from the current
        // section, so Visits shows what the writer was really given.
        return TestWriter(ItemWriterName(w), Position, Section.Metodika);
      });
  }
  // The registered writers capture this fixture, so they are removed while it still exists.
  void TearDown() override {
    ClearItemWriters();
    dm.IOEngine.DestroyFile();
    ResetCalculationState();
  }

  // Changes only what is stored for the section. The loaded section and its current settings stay
  // as they are, which lets a test change B while A is loaded.
  void SetSectionSettings(int SectionId, const TDataOddilu &Data) { StoreSectionData(dm.IOEngine, SectionId, Data); }

  // Its own price plus the prices of the items it refers to (kItemReferencesIdent, slots 0
  // to 3, by id), priced through the core as the real writers do.
  double TestWriter(const QString &Name, int Position, int DocumentType) {
    // An index and not a reference: the nested prices below push further visits, and the vector
    // may move its elements when it grows.
    const size_t visit = Visits.size();
    Visits.push_back(
        {Name, Position, PricingSectionId(), LoadedSectionId, DocumentType, PricingDepth, PricingStackCount});
    // The reads below take no position, they go to the table opened here.
    OpenTableGetTag(Position);
    TVAIOEngine &e = dm.IOEngine;
    // The price and all references are read before anything nested is priced, because a nested
    // writer opens its own table in the same engine and later reads would come from that one.
    double price = e.ReadDouble(kOwnPriceIdent, 0);
    std::vector<int> refs;
    for (int slot = 0; slot < 4; ++slot) {
      // A slot without a reference reads as -1 and is skipped, so the slots need not be filled
      // without gaps.
      const int id = e.ReadInteger(kItemReferencesIdent, -1, 0, slot);
      if (id >= 0)
        refs.push_back(id);
    }
    // Thrown after the visit is logged but before any reference is priced, so a failing item still
    // appears in Visits.
    if (e.ReadBoolean(kWriterFailsIdent, false))
      throw Exception(QStringLiteral("Zápis položky selhal"));
    // Passing -1 as the section asks for a single item, and true applies the exclusion flag. The
    // result already carries the sign of the item, so a deducted one lowers the sum.
    for (int id : refs)
      price += ComputeItemPrice(e.FindTableByID(id), -1, true);
    // Not reached when a nested price throws. SectionAfter then stays -1.
    Visits[visit].SectionAfter = PricingSectionId();
    return price;
  }

  // Writes an item and returns its position and id. RefIds go to slots 0, 1 and so on, of which
  // TestWriter reads the first four. More runs just before the table is written and can add
  // attributes such as the sign or the exclusion.
  TItem Item(int Kind, const QString &Name, double Price, int SectionId = kA, const std::vector<int> &RefIds = {},
             const std::function<void(TTableBuilder &)> &More = {}) {
    TTableBuilder t = doc.Table(Kind).Text(kItemNameIdent, Name).Int(kItemSectionIdent, SectionId);
    t.Double(kOwnPriceIdent, Price);
    for (size_t i = 0; i < RefIds.size(); ++i)
      t.Int(kItemReferencesIdent, RefIds[i], 0, int(i));
    if (More)
      More(t);
    const int pos = t.Write();
    return {pos, t.Id()};
  }

  // Sets a reference afterwards, for items that refer to each other.
  void Refer(TItem &Item, int Slot, int TargetId) {
    // Opens the written table, changes the one slot and writes it back at the same position. Two
    // items that refer to each other need this, since the first is written before the second has
    // an id.
    TVAIOEngine &e = dm.IOEngine;
    OpenTableGetTag(Item.Position);
    e.WriteInteger(kItemReferencesIdent, TargetId, 0, Slot);
    e.WriteTable(Item.Position);
  }

  // After any pricing, finished or broken off by an exception, the stack and the depth must be
  // back at 0 and the given section must be the loaded one.
  void ExpectStateUnwound(int Section) {
    EXPECT_EQ(PricingStackCount, 0);
    EXPECT_EQ(PricingDepth, 0);
    EXPECT_EQ(LoadedSectionId, Section);
  }

  // In the order the writers were entered, so an item comes before the items it refers to.
  QStringList WritersCalled() const {
    QStringList names;
    for (const TVisit &v : Visits)
      names << v.Writer;
    return names;
  }

  // The full text of the cycle error. Name is the item that holds the reference to be corrected,
  // not the item that was found twice.
  static QString CycleMessage(const QString &Name) {
    return QStringLiteral("Byla zjištěna cyklická závislost mezi položkami při výpočtu ceny položky \"") + Name +
           QStringLiteral("\". Pro správný výpočet ceny stavby je třeba upravit odkaz na položku !");
  }

  // Catches Exception only; any other type passes through and fails the test. The fallback text
  // keeps a call that did not throw from matching an expected message.
  static QString MessageOf(const std::function<void()> &Call) {
    try {
      Call();
    } catch (const Exception &e) {
      return e.Message();
    }
    return QStringLiteral("(no exception)");
  }

  // Members are built in this order and destroyed in reverse. The builder takes the engine of dm,
  // so dm has to stand before doc.
  TDocumentState Document;
  TDataModuleCore dm{QStringLiteral("PRICECORE.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("PRICECORE.va")};
  std::vector<TVisit> Visits;
};

} // namespace

// ---------------------------------------------------------------- cycles

TEST_F(PriceCoreTest, AnItemThatRefersToItselfRaisesNamingItself) {
  // The quotes in the name check that it goes into the message unchanged, although the message
  // puts quotes of its own around it.
  TItem self = Item(1003, QStringLiteral("Rodinný dům \"U lípy\""), 100);
  Refer(self, 0, self.Id);
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(self.Position, -1, true); }),
            CycleMessage(QStringLiteral("Rodinný dům \"U lípy\"")));
  // The second request for the item is refused before its writer is called, so there is one visit
  // and not two.
  EXPECT_EQ(WritersCalled().size(), 1);
  ExpectStateUnwound(kA);
}

// With A referring to B and B to A, pricing from A fails when B asks for A again, so the message
// names B. Started from B, the same cycle names A.
TEST_F(PriceCoreTest, ACycleOfTwoNamesTheItemThatAskedForTheRepeatedOne) {
  TItem a = Item(1003, QStringLiteral("Dům A"), 100);
  TItem b = Item(1003, QStringLiteral("Dům B"), 10, kA, {a.Id});
  Refer(a, 0, b.Id);
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(a.Position, -1, true); }), CycleMessage(QStringLiteral("Dům B")));
  // The repeated item is not computed a second time.
  ASSERT_EQ(Visits.size(), 2u);
  EXPECT_EQ(Visits[0].Position, a.Position);
  EXPECT_EQ(Visits[1].Position, b.Position);
  ExpectStateUnwound(kA);

  // The second run works on the same file, which also shows that the failed first run left nothing
  // on the stack that would raise a cycle too early.
  Visits.clear();
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(b.Position, -1, true); }), CycleMessage(QStringLiteral("Dům A")));
  ExpectStateUnwound(kA);
}

// The error is raised while B is the priced section, two levels deep. On the way out the section
// has to return to A together with its settings, here seen by the decree.
TEST_F(PriceCoreTest, ACycleAcrossSectionsRestoresTheSectionOnTheWayOut) {
  TItem a = Item(1003, QStringLiteral("Dům A"), 100);
  TItem x = Item(1007, QStringLiteral("Studna v B"), 10, kB, {a.Id});
  Refer(a, 0, x.Id);
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(a.Position, -1, true); }), CycleMessage(QStringLiteral("Studna v B")));
  ExpectStateUnwound(kA);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
}

// A cycle means an item that is still being priced, not one priced before. The stack entry of the
// well has to be gone after its first price, or the second reference would raise a false cycle.
// The sum is 100 + 10 + 10 = 120.
TEST_F(PriceCoreTest, TheSameItemReferredTwiceSideBySideIsPricedTwice) {
  const TItem well = Item(1007, QStringLiteral("Studna"), 10);
  const TItem monument = Item(1010, QStringLiteral("Památka"), 100, kA, {well.Id, well.Id});
  EXPECT_EQ(ComputeItemPrice(monument.Position, -1, true), 120.0);
  EXPECT_EQ(WritersCalled(), (QStringList{QStringLiteral("PriceCulturalMonumentByDecree"),
                                          QStringLiteral("PriceWellByDecree"), QStringLiteral("PriceWellByDecree")}));
  ExpectStateUnwound(kA);
}

TEST_F(PriceCoreTest, TheStackGrowsInStepsForLongChainsOfReferences) {
  // More than the 256 places the stack starts with, so it has to grow while items are on it.
  constexpr int kChain = 300;
  int next = -1;
  // Each item refers to the one written before it, so the last one written heads the chain and
  // next holds its id after the loop.
  for (int i = 0; i < kChain; ++i) {
    const TItem item =
        Item(1003, QStringLiteral("Položka %1").arg(i), 1, kA, next >= 0 ? std::vector<int>{next} : std::vector<int>{});
    next = item.Id;
  }
  // Every item adds 1, so a price of 300 means that no link was lost when the stack grew.
  EXPECT_EQ(ComputeItemPrice(dm.IOEngine.FindTableByID(next), -1, true), double(kChain));
  // The last visit is the deepest item, reached with all 300 items open at once.
  EXPECT_EQ(Visits.back().StackCount, kChain);
  EXPECT_EQ(Visits.back().Depth, kChain);
  // One step of growth, from 256 to 512, is enough for 300 entries.
  EXPECT_EQ(PricingStack.size(), 512);
  ExpectStateUnwound(kA);
}

// ---------------------------------------------------------------- sections

TEST_F(PriceCoreTest, AnItemOfAnotherSectionIsPricedUnderItsOwnSection) {
  // B gets another document type than A, so kind 1000 leads to another writer there and the choice
  // of writer shows which section was used.
  SetSectionSettings(kB, Settings(dpMajetekStatu, kPrinciples30Jan2009));
  const TItem x = Item(1000, QStringLiteral("Budova v B"), 10, kB);
  const TItem house = Item(1003, QStringLiteral("Dům"), 100, kA, {x.Id});
  EXPECT_EQ(ComputeItemPrice(house.Position, -1, true), 110.0);
  ASSERT_EQ(Visits.size(), 2u);
  EXPECT_EQ(Visits[0].Section, kA);
  // Logged after the nested item of B was priced: the priced section is A again before the outer
  // writer goes on.
  EXPECT_EQ(Visits[0].SectionAfter, kA);
  EXPECT_EQ(Visits[1].Writer, QStringLiteral("PriceBuildingStateProperty"));
  EXPECT_EQ(Visits[1].Section, kB);
  EXPECT_EQ(Visits[1].DocumentType, dpMajetekStatu);
  // Pricing an item of B switches the priced section only. The loaded one stays A even inside B's
  // writer.
  for (const TVisit &v : Visits)
    EXPECT_EQ(v.Loaded, kA) << v.Writer.toStdString();
  ExpectStateUnwound(kA);
  EXPECT_EQ(CurrentSection().Metodika, dpUredni);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
}

// A summary item of the loaded section refers to an item of a section with
// another document type, decree, regime and valuation date: that item's
// writer gets the settings of its own section, the loaded section's writer
// the shell's current ones, and the current section is the same afterwards.
TEST_F(PriceCoreTest, EachWriterGetsTheSettingsOfItsItemsSection) {
  // B differs from A in as many fields as possible, so settings taken from the wrong section
  // cannot pass the comparison by chance.
  TDataOddilu b = Settings(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010);
  b.OceneniKDatu = 41640;
  b.PolozkaNaNoveStrance = true;
  b.NazevKU = QStringLiteral("Hostivař");
  SetSectionSettings(kB, b);
  // Starts from A's current settings and changes the valuation date, so the comparison below also
  // tells the current settings from those SetUp wrote.
  TDataOddilu a = CurrentSection();
  a.OceneniKDatu = 43831;
  LoadSectionData(a, kA);
  std::vector<std::pair<QString, TDataOddilu>> seen;
  const auto record = [&](TItemWriter Writer) {
    // Takes the place of the writer from SetUp in the same slot, keeps a copy of the settings it
    // receives and then prices as usual.
    RegisterItemWriter(Writer, [this, Writer, &seen](int Position, const TDataOddilu &Section) {
      seen.emplace_back(ItemWriterName(Writer), Section);
      return TestWriter(ItemWriterName(Writer), Position, Section.Metodika);
    });
  };
  record(TItemWriter::PriceGeneralItem);
  record(TItemWriter::PriceBuildingByIncomeStateProperty);
  const TItem income = Item(1076, QStringLiteral("Výnosová v B"), 10, kB);
  const TItem summary = Item(1090, QStringLiteral("Souhrn"), 100, kA, {income.Id});

  EXPECT_EQ(ComputeItemPrice(summary.Position, -1, true), 110.0);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, QStringLiteral("PriceGeneralItem"));
  // The whole structures are compared, not single fields, so a field that was not passed on fails
  // the test.
  EXPECT_EQ(seen[0].second, a);
  EXPECT_EQ(seen[1].first, QStringLiteral("PriceBuildingByIncomeStateProperty"));
  EXPECT_EQ(seen[1].second, b);
  EXPECT_EQ(CurrentSection(), a);
  ExpectStateUnwound(kA);
}

// A bold amount in Kč is a partial amount in a section in Kč, not in one in
// Kčs: each item's lines go by its own section's currency.
TEST_F(PriceCoreTest, EachItemIsWrittenInTheCurrencyOfItsOwnSection) {
  // The decree decides the currency here: B falls under one from 1991 and is written in Kčs, while
  // A keeps the 2016 decree and Kč.
  SetSectionSettings(kB, Settings(dpUredni, kDecree393of1991));
  // All ten entries differ, so the number after \cf in the output tells the colours apart. The
  // value 21 stands only in the sixth entry.
  const TValueGuard<std::array<int, 10>> colours(ReportColourIndexes, {17, 18, 19, 20, 1, 21, 22, 23, 24, 25});
  StylTabulky = TStylTabulky();
  QBuffer report;
  report.open(QIODevice::WriteOnly);
  // Declared after the buffer it points to, so it goes out of scope first, while the buffer still
  // exists.
  const TValueGuard<QIODevice *> stream(CurrentReportStream, &report);
  // Writes the same line for both items, so any difference in the output can come only from the
  // section priced at the time.
  RegisterItemWriter(TItemWriter::PriceGeneralItem, [](int, const TDataOddilu &) {
    WriteMarkupLine(QStringLiteral("{B5 Kč}"), QByteArray());
    return 5.0;
  });
  const TItem old = Item(1090, QStringLiteral("Souhrn v B"), 0, kB);
  const TItem current = Item(1090, QStringLiteral("Souhrn v A"), 0, kA);
  EXPECT_EQ(ComputeItemPrice(old.Position, -1, true), 5.0);
  EXPECT_EQ(ComputeItemPrice(current.Position, -1, true), 5.0);
  // The item of B comes first, with \cf1, then the item of A with \cf21, the colour of a partial
  // amount. The \'e8 is the letter č in the Windows-1250 code page.
  EXPECT_EQ(report.data(), QByteArray("\\b\\cf1 5 K\\'e8\\b0\\cf0\\par\r\n"
                                      "\\b\\cf21 5 K\\'e8\\b0\\cf0\\par\r\n"));
  ExpectStateUnwound(kA);
}

// The error starts in an item of B called from an item of A. It must reach the caller with its own
// message, and every level must put its section back on the way.
TEST_F(PriceCoreTest, AWriterThatThrowsLeavesTheCallersSectionLoaded) {
  const TItem x =
      Item(1007, QStringLiteral("Vadná studna"), 10, kB, {}, [](TTableBuilder &t) { t.Bool(kWriterFailsIdent, true); });
  const TItem house = Item(1003, QStringLiteral("Dům"), 100, kA, {x.Id});
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(house.Position, -1, true); }), QStringLiteral("Zápis položky selhal"));
  ExpectStateUnwound(kA);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);

  // Priced on its own from the other section, too.
  ReadProjectHeader(kB);
  // The same failure with B loaded: pricing goes from B to A and into B again, and must end in B
  // with B's decree.
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(house.Position, -1, true); }), QStringLiteral("Zápis položky selhal"));
  ExpectStateUnwound(kB);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree178of1994);
}

// Section A stays loaded and official throughout, so a writer chosen by the loaded section instead
// of the item's own would show in nearly every row. With the regime set, state property sends kind
// 1000 to the decree writer and opens kind 1076, which prices 0 without it.
TEST_F(PriceCoreTest, TheDocumentTypeOfTheItemsSectionChoosesTheDispatcher) {
  const struct {
    TDataOddilu Settings;
    int Kind;
    const char *Writer; // nullptr: prices 0 without a writer
  } cases[] = {
      {Settings(dpUredni, kDecree53of2016), 1000, "PriceBuildingByDecree"},
      {Settings(dpMajetekStatu, kPrinciples30Jan2009), 1000, "PriceBuildingStateProperty"},
      {Settings(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010), 1000, "PriceBuildingByDecree"},
      {Settings(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010), 1076, "PriceBuildingByIncomeStateProperty"},
      {Settings(dpMajetekStatu, kPrinciples30Jan2009), 1076, nullptr},
      {Settings(dpTrzni, kDecree53of2016), 1080, "MarketValueRealEstate"},
      {Settings(dpMakler, kDecree53of2016), 1078, "MarketYieldValue"},
      {Settings(dpTrzni, kDecree53of2016), 1003, nullptr},
      {Settings(dpSmernaHodnota, kDecree419of2013), 1033, "PriceBuildingPlotByPriceMap"},
      {Settings(dpSmernaHodnota, kDecree419of2013), 1016, nullptr},
      {Settings(dpNedefinovany, kDecree53of2016), 1090, nullptr},
      {Settings(dpSkodaNaLese, kDecree53of2016), 1090, nullptr},
      {Settings(dpUredni, kDecree53of2016), 1090, "PriceGeneralItem"},
  };
  for (const auto &c : cases) {
    // B is given new settings in each pass, and the items of earlier passes stay in the file. That
    // does no harm, since each pass prices one item by its position.
    SetSectionSettings(kB, c.Settings);
    const TItem item = Item(c.Kind, QStringLiteral("Položka"), 55, kB);
    Visits.clear();
    const double price = ComputeItemPrice(item.Position, -1, true);
    const std::string where = "type " + std::to_string(c.Settings.Metodika) + " kind " + std::to_string(c.Kind);
    if (c.Writer) {
      EXPECT_EQ(price, 55.0) << where;
      EXPECT_EQ(WritersCalled(), QStringList{QString::fromLatin1(c.Writer)}) << where;
    } else {
      // The item has a price of 55 of its own, so 0 shows that no writer ran and not that the item
      // was empty.
      EXPECT_EQ(price, 0.0) << where;
      EXPECT_TRUE(Visits.empty()) << where;
    }
    ExpectStateUnwound(kA);
  }
}

// The well is priced inside the house and not again as an item of the section. The sum is (100 +
// 10) + 5 - 7 = 108; the excluded item and the item of B add nothing.
TEST_F(PriceCoreTest, ASectionPriceSumsTheTopOfItsTreeOnce) {
  const TItem well = Item(1007, QStringLiteral("Studna"), 10);
  Item(1003, QStringLiteral("Dům"), 100, kA, {well.Id});
  Item(1008, QStringLiteral("Venkovní úpravy"), 5);
  Item(1008, QStringLiteral("Odpočet"), 7, kA, {}, [](TTableBuilder &t) { t.Int(kItemSignIdent, -1); });
  Item(1008, QStringLiteral("Vyřazená"), 1000, kA, {}, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  Item(1008, QStringLiteral("Jiný oddíl"), 10000, kB);
  // B is loaded so that pricing A has to work from a section that is not the loaded one.
  ReadProjectHeader(kB);
  // With a section id given, a negative position asks for the price of the whole section. Its
  // exact value does not matter: -7 here and -1 below do the same.
  EXPECT_EQ(ComputeItemPrice(-7, kA, true), 108.0);
  // The house, the well and the two counted 1008 items. The excluded item is skipped before its
  // writer is called.
  EXPECT_EQ(Visits.size(), 4u);
  for (const TVisit &v : Visits) {
    EXPECT_EQ(v.Section, kA) << v.Writer.toStdString();
    EXPECT_EQ(v.Loaded, kB) << v.Writer.toStdString();
    // The section itself takes no stack entry and no depth.
    const int level = v.Position == well.Position ? 2 : 1;
    // An item at the top of the section sees 1, itself, and the well sees 2, itself and the house.
    EXPECT_EQ(v.StackCount, level) << v.Writer.toStdString();
    EXPECT_EQ(v.Depth, level) << v.Writer.toStdString();
  }
  ExpectStateUnwound(kB);
  EXPECT_EQ(ComputeItemPrice(-1, kB, true), 10000.0);
  ExpectStateUnwound(kB);
}

// The failure comes from an item priced as part of a section, not of another item. A must be
// loaded again with its own decree afterwards.
TEST_F(PriceCoreTest, ASectionPriceThatFailsLeavesTheLoadedSection) {
  Item(1008, QStringLiteral("Vadná"), 5, kB, {}, [](TTableBuilder &t) { t.Bool(kWriterFailsIdent, true); });
  EXPECT_EQ(MessageOf([&] { ComputeItemPrice(-1, kB, true); }), QStringLiteral("Zápis položky selhal"));
  ExpectStateUnwound(kA);
  EXPECT_EQ(CurrentSection().Vyhlaska, kDecree53of2016);
}

// ---------------------------------------------------------------- sign and exclusion

TEST_F(PriceCoreTest, SignAndExclusionOfAnItem) {
  // Absent leaves the attribute out of the table, which checks the defaults: an item without flags
  // counts and is added.
  enum TFlag { Absent, Yes, No };
  const struct {
    // Exclusion wins over the sign, so an item both deducted and excluded gives 0. It does not
    // apply when ApplyExclusion is false, nor to an item of B, because the request comes from A.
    TFlag Deducted; // Yes: kItemSignIdent = -1, No: kItemSignIdent = 1
    TFlag Counted;  // kItemCountedIdent
    int SectionId;
    bool ApplyExclusion;
    double Expected;
  } cases[] = {
      {Absent, Absent, kA, true, 40}, {No, Yes, kA, true, 40},    {Yes, Absent, kA, true, -40},
      {Absent, No, kA, true, 0},      {Yes, No, kA, true, 0},     {Absent, No, kA, false, 40},
      {Yes, No, kA, false, -40},      {Absent, No, kB, true, 40}, {Yes, No, kB, true, -40},
  };
  for (const auto &c : cases) {
    const TItem item = Item(1008, QStringLiteral("Úpravy"), 40, c.SectionId, {}, [&](TTableBuilder &t) {
      if (c.Deducted != Absent)
        t.Int(kItemSignIdent, c.Deducted == Yes ? -1 : 1);
      if (c.Counted != Absent)
        t.Bool(kItemCountedIdent, c.Counted == Yes);
    });
    Visits.clear();
    EXPECT_EQ(ComputeItemPrice(item.Position, -1, c.ApplyExclusion), c.Expected)
        << "deducted " << c.Deducted << " counted " << c.Counted << " section " << c.SectionId << " apply "
        << c.ApplyExclusion;
    // No case has a price of 0 by itself, so 0 goes together with exclusion, and an excluded item
    // must not even reach its writer.
    EXPECT_EQ(Visits.empty(), c.Expected == 0);
    ExpectStateUnwound(kA);
  }
}

// Exclusion follows the section priced at the moment, not the loaded one: an
// excluded item counts nowhere in its own section, also when an item of that
// section is priced from another one, and counts where another section
// refers to it.
TEST_F(PriceCoreTest, AnExcludedItemIsLeftOutInItsOwnSectionWhereverThePricingStarted) {
  // The same excluded item is reached along several paths, and the price shows at which of them
  // its 30 was counted.
  const TItem excluded = Item(1007, QStringLiteral("Vyřazená v B"), 30, kB, {},
                              [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  const TItem holder = Item(1008, QStringLiteral("Úpravy v B"), 100, kB, {excluded.Id});
  const TItem direct = Item(1010, QStringLiteral("Památka v A"), 1000, kA, {excluded.Id});
  const TItem nested = Item(1010, QStringLiteral("Památka v A"), 1000, kA, {holder.Id});
  // The monument of A asks while A is priced, so the item of B counts: 1000 + 30.
  EXPECT_EQ(ComputeItemPrice(direct.Position, -1, true), 1030.0);
  // Here the holder asks while B is priced, so the excluded item is left out: 1000 + 100 + 0.
  EXPECT_EQ(ComputeItemPrice(nested.Position, -1, true), 1100.0);
  EXPECT_EQ(ComputeItemPrice(holder.Position, -1, true), 100.0);
  EXPECT_EQ(ComputeItemPrice(-1, kB, true), 100.0);
  ExpectStateUnwound(kA);
  ReadProjectHeader(kB);
  // Repeated with B loaded. The results must be the same, since the loaded section has no say in
  // the exclusion.
  EXPECT_EQ(ComputeItemPrice(holder.Position, -1, true), 100.0);
  EXPECT_EQ(ComputeItemPrice(direct.Position, -1, true), 1030.0);
  ExpectStateUnwound(kB);
}

TEST_F(PriceCoreTest, ADeductedItemInsideAnotherIsDeductedThere) {
  // Any negative sign value means deducted, and its size is no factor: -2 gives 100 - 30 = 70, not
  // 40.
  const TItem deducted =
      Item(1007, QStringLiteral("Odpočet"), 30, kA, {}, [](TTableBuilder &t) { t.Int(kItemSignIdent, -2); });
  const TItem house = Item(1003, QStringLiteral("Dům"), 100, kA, {deducted.Id});
  EXPECT_EQ(ComputeItemPrice(house.Position, -1, true), 70.0);
}

TEST_F(PriceCoreTest, ANegativePositionPricesNothing) {
  // A negative position without a section id is a reference to nothing. It gives 0 without an
  // error and leaves the report item name empty.
  EXPECT_EQ(ComputeItemPrice(-1, -1, true), 0.0);
  EXPECT_TRUE(Visits.empty());
  EXPECT_TRUE(CurrentReportItemName.isEmpty());
  ExpectStateUnwound(kA);
}

TEST_F(PriceCoreTest, TheFirstItemPricedNamesTheReportItem) {
  const TItem well = Item(1007, QStringLiteral("Studna"), 10);
  const TItem house = Item(1003, QStringLiteral("Rodinný dům"), 100, kA, {well.Id});
  const TItem excluded =
      Item(1008, QStringLiteral("Vyřazená"), 1, kA, {}, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  // An excluded item is not priced and so does not set the name; the next item priced still can.
  ComputeItemPrice(excluded.Position, -1, true);
  EXPECT_TRUE(CurrentReportItemName.isEmpty());
  ComputeItemPrice(house.Position, -1, true);
  EXPECT_EQ(CurrentReportItemName, QStringLiteral("Rodinný dům"));
  // The name is set only while it is empty, so neither the nested well nor a later pricing of it
  // replaces the house. ResetCalculationState clears it between tests.
  ComputeItemPrice(well.Position, -1, true);
  EXPECT_EQ(CurrentReportItemName, QStringLiteral("Rodinný dům"));
}

// ---------------------------------------------------------------- tree nodes and item flags

TEST_F(PriceCoreTest, ATreeNodeOpensItsItemAndIsTopLevelAtLevelZero) {
  const TItem plain = Item(1007, QStringLiteral("Studna"), 10);
  // Excluded and deducted at once, the opposite of the defaults the plain item has in both.
  const TItem flagged = Item(1008, QStringLiteral("Úpravy"), 5, kA, {},
                             [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false).Int(kItemSignIdent, -1); });
  const struct {
    TItem Item;
    int Level;
    bool TopLevel;
    bool Counted;
    int Sign;
  } cases[] = {
      {plain, 0, true, true, 1},
      {flagged, 0, true, false, -1},
      {plain, 1, false, true, 1},
      {flagged, 2, false, false, -1},
  };
  for (const auto &c : cases) {
    // Opens the other item first, so the checks below fail if the node does not open its own.
    OpenTableGetTag(c.Item.Id == plain.Id ? flagged.Position : plain.Position);
    const TPolozkaStromu node(ReadTableKind(c.Item.Position), c.Item.Position, QString(), 0, 0, QString(), c.Level);
    // Besides its answer, the call leaves the node's item as the open table. IsItemCounted and
    // GetItemSign take no position and read from it, so they have to come after.
    EXPECT_EQ(IsTopLevelItemNode(node), c.TopLevel);
    EXPECT_EQ(dm.IOEngine.TableID(), c.Item.Id);
    EXPECT_EQ(IsItemCounted(), c.Counted);
    EXPECT_EQ(GetItemSign(), c.Sign);
  }
}

// ---------------------------------------------------------------- allowed kinds

namespace {

// The decrees of the register, newest first.
constexpr int kRegisterIds[] = {
    kDecree53of2016,  kDecree345of2015, kDecree199of2014, kDecree441of2013, kDecree450of2012, kDecree387of2011,
    kDecree364of2010, kDecree460of2009, kDecree456of2008, kDecree3of2008,   kDecree76of2007,  kDecree617of2006,
    kDecree640of2004, kDecree452of2003, kDecree540of2002, kDecree325of2002, kDecree338of2001, kDecree173of2000,
    kDecree127of1999, kDecree279of1997, kDecree295of1995, kDecree178of1994, kDecree611of1992, kDecree110of1992,
    kDecree393of1991, kDecree40of1991,  kDecree589of1990, kDecree316of1990, kDecree182of1988};

// Whether a kind is allowed depends on the section settings alone, so these tests need no working
// file and no writers, only a document state whose settings they change.
class PriceCoreKindsTest : public ::testing::Test {
protected:
  TDocumentState Document;
};

// "1000-1009 1011" as a set of kinds.
std::set<int> Kinds(const char *Text) {
  std::set<int> kinds;
  for (const QString &part : QString::fromLatin1(Text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    // A single number has no dash and gives a list of one, so first and last are the same and the
    // loop below adds just that kind. Both ends of a range belong to the set.
    const QStringList range = part.split(QLatin1Char('-'));
    const int first = range.first().toInt();
    const int last = range.last().toInt();
    for (int k = first; k <= last; ++k)
      kinds.insert(k);
  }
  return kinds;
}

} // namespace

TEST_F(PriceCoreKindsTest, OfficialValuationUnderEveryDecreeOfTheRegister) {
  // One flag per decree of the register, newest first; blanks only group them:
  // 2013-2016 | 2009-2012 | 456/2008-617/2006 | 640/2004-325/2002 | 338/2001-178/1994 | 611/1992-182/1988
  const struct {
    int Kind;
    // Flag i belongs to kRegisterIds[i]. For kind 1036 the ones stand at places 10 and 11, counted
    // from 0 without the blanks, which are decrees 76/2007 and 617/2006.
    const char *Allowed;
  } cases[] = {
      {1000, "1111 1111 1111 1111 111111 0000000"}, {1007, "1111 1111 1111 1111 111111 1111111"},
      {1011, "1111 1111 1111 1111 111100 0000000"}, {1012, "1111 1111 1111 1111 111111 0000000"},
      {1013, "1111 1111 1111 1111 111111 1111100"}, {1014, "1111 1111 1111 1111 111111 1111100"},
      {1016, "0000 1111 1111 1111 111111 1111111"}, {1017, "1111 1111 1111 1111 111111 1111110"},
      {1019, "0000 1111 1111 1111 111111 0000000"}, {1022, "0000 1111 1111 1111 111111 0000000"},
      {1024, "0000 0000 1111 1111 111111 0000000"}, {1025, "1111 1111 1111 1111 111111 1111111"},
      {1031, "0000 0000 0111 1110 000000 0000000"}, {1032, "0000 0000 0111 1110 000000 0000000"},
      {1033, "1111 1111 1111 1111 111111 1110000"}, {1034, "1111 1111 1111 1111 111111 0000000"},
      {1035, "0000 0000 0111 1100 000000 0000000"}, {1036, "0000 0000 0011 0000 000000 0000000"},
      {1037, "1111 1111 1111 0000 000000 0000000"}, {1038, "1111 1111 1100 0000 000000 0000000"},
      {1039, "1111 1111 1100 0000 000000 0000000"}, {1040, "1111 1111 1000 0000 000000 0000000"},
      {1043, "1111 1111 1000 0000 000000 0000000"}, {1044, "0000 1111 1000 0000 000000 0000000"},
      {1045, "0000 0011 0000 0000 000000 0000000"}, {1047, "1111 0000 0000 0000 000000 0000000"},
      {1049, "1111 0000 0000 0000 000000 0000000"}, {1050, "0000 0000 0000 0000 000000 1111111"},
      {1057, "0000 0000 0000 0000 000000 1111110"}, {1058, "0000 0000 0000 0000 000000 1111110"},
      {1059, "0000 0000 0000 0000 000000 0110000"}, {1061, "0000 0000 0000 0000 000000 1110000"},
      {1062, "0000 0000 0000 0000 000000 1000000"}, {1063, "0000 0000 0000 0000 000000 1111111"},
      {1064, "1111 0000 0000 0000 000000 0000000"}, {1065, "0000 0000 0000 0000 000000 0000000"},
      {1069, "1111 0000 0000 0000 000000 0000000"}, {1070, "0000 0000 0000 0000 000000 0000000"},
      {1080, "0000 0000 0000 0000 000000 0000000"}, {1090, "1111 1111 1111 1111 111111 1111111"},
      {1100, "0000 0000 0000 0000 000000 0000000"}, {1102, "1111 1111 1111 1111 111111 1111111"},
      {1120, "1111 1111 1111 1111 111111 1111111"}, {1200, "1111 1111 1111 1111 111111 0000000"},
      {1201, "1111 1111 1111 1111 111111 0000000"},
  };
  Document.DocumentType(dpUredni);
  for (const auto &c : cases) {
    const QString flags = QString::fromLatin1(c.Allowed).remove(QLatin1Char(' '));
    // The groups give 4 + 4 + 4 + 4 + 6 + 7 = 29 flags, one for each decree. A string of another
    // length would shift the flags or run past the list, so the test stops here.
    ASSERT_EQ(flags.size(), int(std::size(kRegisterIds))) << c.Kind;
    for (int i = 0; i < flags.size(); ++i) {
      Document.Decree(kRegisterIds[i]);
      EXPECT_EQ(IsItemKindAllowed(c.Kind, CurrentSection()), flags[i] == QLatin1Char('1'))
          << "kind " << c.Kind << " decree " << kRegisterIds[i];
    }
  }
}

// Kinds 1090, 1102 and 1120 are allowed in every row, and they are all that remains for a document
// type without a list of its own.
TEST_F(PriceCoreKindsTest, TheOtherDocumentTypesAllowTheirOwnKindsUnderAnyDecree) {
  const struct {
    int DocumentType;
    int Regime;
    const char *Allowed;
  } cases[] = {
      {dpMajetekStatu, 0, "1000-1009 1011 1013-1028 1033 1034 1070-1074 1090 1102 1120"},
      {dpMajetekStatu, kProcedures1Apr2010, "1000-1023 1025-1028 1033 1034 1037-1045 1070-1077 1090 1102 1120"},
      {dpMajetekStatu, kPrinciples14Feb2008, "1000-1023 1025-1028 1033 1034 1037-1045 1070-1077 1090 1102 1120"},
      {dpTrzni, 0, "1034 1078-1080 1082 1084 1086 1088 1090 1091 1102 1120"},
      {dpMakler, 0, "1034 1078-1080 1082 1084 1086 1088 1090 1091 1102 1120"},
      {dpSmernaHodnota, 0, "1017 1018 1033 1065-1068 1090 1102 1120"},
      {dpNedefinovany, 0, "1090 1102 1120"},
      {dpSkodaNaLese, 0, "1090 1102 1120"},
      {7, 0, "1090 1102 1120"},
  };
  for (const auto &c : cases) {
    const std::set<int> allowed = Kinds(c.Allowed);
    Document.DocumentType(c.DocumentType);
    // Set in every pass, also when it is 0, since the regime of the row before would otherwise
    // stay in the document state.
    Document.Regime(c.Regime);
    // A mix of new and old decrees, the principles for state property and 0. The allowed set must
    // be the same under each of them.
    for (int decree : {kDecree53of2016, kDecree456of2008, kPrinciples30Jan2009, kDecree182of1988, 0}) {
      Document.Decree(decree);
      // The range goes past the lowest and the highest listed kind, so kinds allowed by mistake
      // outside the lists are found too.
      for (int kind = 990; kind <= 1210; ++kind)
        EXPECT_EQ(IsItemKindAllowed(kind, CurrentSection()), allowed.count(kind) == 1)
            << "type " << c.DocumentType << " regime " << c.Regime << " decree " << decree << " kind " << kind;
    }
  }
}
