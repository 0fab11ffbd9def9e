// The calculation state and the entry points that price items outside a
// report: the single-item price, the preview, the total of all items, the
// price variants, the basis of the easement cap, and the editor freeze.

#include "decree/uIdPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Section ids. Items go to kA, the active section, unless a helper is told otherwise; kB is the
// second section, which a reference item can point to.
constexpr int kA = 1;
constexpr int kB = 2;
// Idents of the test's own, stored in an item's table beside the real ones: the price TestWriter
// starts from and the switch that makes it throw.
constexpr int kOwnPriceIdent = 9001;
constexpr int kFailsIdent = 9002;

TDataOddilu Settings(int DocumentType, int Decree) { return SectionData(DocumentType, Decree, false); }

// What a writer saw of the variant flags.
struct TFlags {
  // Five flags of one type, filled by position both in TestWriter and in the expected values. A
  // change of their order has to be made in each of those places, or the comparison mixes flags up
  // and still compiles.
  bool Suppress, Variant, WithoutKp, WithoutWear, Exclude;
  bool operator==(const TFlags &) const = default;
};

// Plays the editor's main window and logs each call as a word in Calls, so that a test can compare
// the whole sequence. The report window belongs to the test and is held by reference, so it has to
// outlive the fake.
class TFakeEditorWindow final : public IReportEditorWindow {
public:
  explicit TFakeEditorWindow(TTestReportWindow &Window) : FWindow(Window) {}
  // Sets the global ReportWindow, which stays set after the preview; that is why a second preview
  // finds a report open and asks about its text first.
  void CreateReportWindow() override {
    Calls << QStringLiteral("create");
    ReportWindow = &FWindow;
  }
  // AnswerSave set to false plays the user's Cancel.
  bool ConfirmSaveChangedText() override {
    Calls << QStringLiteral("confirm");
    return AnswerSave;
  }
  void ShowMaximized() override { Calls << QStringLiteral("maximized"); }
  void Show() override { Calls << QStringLiteral("show"); }
  void SetCaption(const QString &Caption) override { Calls << QStringLiteral("caption ") + Caption; }
  void SetReadOnly(bool ReadOnly) override {
    Calls << (ReadOnly ? QStringLiteral("readonly") : QStringLiteral("editable"));
  }
  QStringList Calls;
  bool AnswerSave = true;

private:
  TTestReportWindow &FWindow;
};

class SinglePriceTest : public ::testing::Test {
protected:
  // Writers left by an earlier test are cleared first, because the ones registered here capture
  // the fixture they were made for. Section A's settings are loaded as the current ones, those of
  // section B go to the table.
  void SetUp() override {
    WriteNeutralKpFiles();
    DecimalSeparatorChoice = 1;
    ClearItemWriters();
    CreateProjectTable();
    Sections = {SectionEntry(QStringLiteral("Stavby"), kA), SectionEntry(QStringLiteral("Pozemky"), kB)};
    ActiveSectionId = kA;
    Load(Settings(dpUredni, kDecree53of2016));
    SetSectionSettings(kB, Settings(dpUredni, kDecree53of2016));
    RegisterSummaryItemWriters();
    // Four item kinds share TestWriter, so their price comes from the number a test stored and not
    // from a calculation by decree.
    for (TItemWriter w : {TItemWriter::PriceFamilyHouseByDecree, TItemWriter::PriceWellByDecree,
                          TItemWriter::PriceOutdoorWorksByDecree, TItemWriter::PriceFamilyHouseByPoints})
      RegisterItemWriter(w, [this](int Position) { return TestWriter(Position); });
    // ResetValuationState leaves the cap and the running mark alone, so they are set by hand;
    // otherwise a value from an earlier test would carry over.
    EasementCap = 0;
    ReportRunning = false;
    ResetValuationState();
    ProjectTreeWindow = &Tree;
  }
  // The editor and the report windows are locals of the tests and already gone here, and the tree
  // goes with the fixture, so the globals must not keep pointing to them.
  void TearDown() override {
    ProjectTreeWindow = nullptr;
    ReportEditorWindow = nullptr;
    ReportWindow = nullptr;
    EndValuationTest(dm.IOEngine);
  }

  static void Load(const TDataOddilu &Data) { LoadSectionData(Data, kA); }
  void SetSectionSettings(int SectionId, const TDataOddilu &Data) { StoreSectionData(dm.IOEngine, SectionId, Data); }

  // Notes the item's name and the flags in force, writes one line, then returns the stored price
  // together with the price of the item's first reference. The notes are taken before the failure
  // check, so a failing item is recorded too.
  double TestWriter(int Position) {
    TVAIOEngine &e = dm.IOEngine;
    OpenTableGetTag(Position);
    const QString name = e.ReadText(kItemNameIdent, QString());
    Visits << name;
    Flags.push_back({SuppressReportText, PriceVariantRun, PriceWithoutKp, PriceWithoutWear, ExcludeEasements});
    WriteMarkupLine(QStringLiteral("Výpočet ") + name, "\\pard ");
    // Throws in the middle of pricing, after text was written, which is when the callers have
    // flags and counts to put back.
    if (e.ReadBoolean(kFailsIdent, false))
      throw Exception(QStringLiteral("Zápis položky selhal"));
    return OwnPriceWithFirstReference(e, kOwnPriceIdent);
  }

  TItem Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &More = {}, int Section = kA) {
    return AddItem(doc, Kind, Name, Section, More);
  }
  // The price is stored first and More runs after it, so a test can add references or exclude the
  // item in the same table.
  TItem Priced(int Kind, const QString &Name, double Price, const std::function<void(TTableBuilder &)> &More = {},
               int Section = kA) {
    return Item(
        Kind, Name,
        [&](TTableBuilder &t) {
          t.Double(kOwnPriceIdent, Price);
          if (More)
            More(t);
        },
        Section);
  }
  TItem Container(int Kind, const QString &Name, const std::vector<std::int32_t> &Members) {
    return Item(Kind, Name, [&](TTableBuilder &t) { t.IntList(kItemReferencesIdent, Members); });
  }
  // Annual benefit for life, deducted unless Added.
  TItem Easement(const QString &Name, double Benefit, bool Added = false, int Section = kA) {
    // The benefit is a yearly sum: 100 is expected to price at 1000. At the same rate 90000 gives
    // 900000, just above 80 % of a house for 1000000, which is why the cap tests use that number.
    return Item(
        kEasementKind, Name,
        [&](TTableBuilder &t) {
          t.Int(kKindChoiceIdent, 1).Double(kEasementBenefitIdent, Benefit).Int(kMannerChoiceIdent, Added ? 1 : 0);
        },
        Section);
  }
  // Ref is an item's id or, passed through SectionIDToRef, a whole section.
  TItem Reference(const QString &Name, int Ref) {
    return Item(kGeneralItemKind, Name,
                [&](TTableBuilder &t) { t.Bool(kPriceByReferenceIdent, true).Int(kItemReferencesIdent, Ref); });
  }
  // Needed after items are added, since totals walk the tree as it was last built; an item added
  // later does not count until the next rebuild.
  void Rebuild() { Tree.RebuildWithoutPrices(kA); }

  // The price a report gives the item: the cap from the whole section first.
  double ReportPrice(int Position) {
    EasementCap = kEasementCapShare * ComputeTotalWithoutEasements();
    // The reset keeps the cap but clears SuppressReportText, so the text is switched off after it
    // and switched on again by hand before the price is returned.
    ResetValuationState();
    SuppressReportText = true;
    const double price = ComputeItemPrice(Position, -1, true);
    SuppressReportText = false;
    return price;
  }

  // What a pricing run may change and has to put back, also after an exception. A flag left on
  // would alter the next price; a count above zero would mean that nested pricing was not unwound.
  void ExpectCleanState() {
    EXPECT_FALSE(SuppressReportText);
    EXPECT_FALSE(PriceVariantRun);
    EXPECT_FALSE(PriceWithoutKp);
    EXPECT_FALSE(PriceWithoutWear);
    EXPECT_FALSE(ExcludeEasements);
    EXPECT_EQ(PricingStackCount, 0);
    EXPECT_EQ(PricingDepth, 0);
  }

  TDocumentState Document;
  TReportGlobalsGuard Globals;
  TDataModuleCore dm{QStringLiteral("SINGLE.va")};
  // The builder works on the engine of dm, so dm must be declared before it.
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("SINGLE.va")};
  TStoredItemTree Tree{kA};
  // Names and flags in the order of pricing; an empty Visits proves that TestWriter was not
  // reached.
  QStringList Visits;
  std::vector<TFlags> Flags;
};

QString PlainText(const QTextDocument &Doc) { return Doc.toPlainText().replace(QChar(0x00A0), QLatin1Char(' ')); }

} // namespace

// ---------------------------------------------------------------- reset

TEST_F(SinglePriceTest, ResetSetsTheStartValuesAndKeepsCapNameAndStream) {
  QBuffer stream;
  CurrentReportStream = &stream;
  EasementCap = 123;
  CurrentReportItemName = QStringLiteral("Dům");
  ReportRunning = true;
  RecapTreeLines = QStringLiteral("x");
  SuppressReportText = true;
  WriteNextItemHeading = false;
  // Larger than the start size on purpose: the reset has to bring the stack back to 256 entries,
  // not merely empty it.
  PricingStack.resize(1024);
  PricingStackCount = 3;
  PricingDepth = 2;
  PriceWithoutKp = PriceWithoutWear = ExcludeEasements = PriceVariantRun = true;
  PriceDerivationRegistry[3] = QStringLiteral("Dům");
  ComputationRegistry[7] = QStringLiteral("Dům");
  SetMarketValueWithoutPlots(true);
  EmbeddedTextCount = 5;
  PortalDeclarationC = "C";
  StylTabulky.RadekTabulky = true;
  StylTabulky.TypRadku = trRadekTabulky;
  PageBreakWritten = false;
  static int extra = 0;
  extra = 0;
  // The counter is static because the hook captures nothing and may still be registered when this
  // test has ended. For the same reason the check below asks for at least one call, not exactly
  // one.
  AddValuationStateReset([] { ++extra; });
  // Colours keep red in the lowest byte, so 0x0000FF is red. 0x123456 is not among the sixteen and
  // gets the first free index, 17.
  ReportStyle.BarvaNazvu = 0x0000FF;
  ReportStyle.BarvaRadkuNazvu = 0x123456;

  ResetValuationState();

  EXPECT_GE(extra, 1);
  EXPECT_EQ(EasementCap, 123);
  EXPECT_EQ(CurrentReportItemName, QStringLiteral("Dům"));
  EXPECT_TRUE(ReportRunning);
  EXPECT_EQ(CurrentReportStream, &stream);
  EXPECT_TRUE(RecapTreeLines.isEmpty());
  EXPECT_FALSE(SuppressReportText);
  EXPECT_TRUE(WriteNextItemHeading);
  EXPECT_EQ(PricingStack.size(), 256);
  ExpectCleanState();
  EXPECT_TRUE(PriceDerivationRegistry[3].isEmpty());
  EXPECT_TRUE(ComputationRegistry[7].isEmpty());
  EXPECT_FALSE(MarketValueWithoutPlots);
  EXPECT_EQ(EmbeddedTextCount, 0);
  EXPECT_EQ(EmbeddedTexts.size(), 256);
  EXPECT_TRUE(PortalDeclarationC.isEmpty());
  EXPECT_FALSE(StylTabulky.RadekTabulky);
  EXPECT_EQ(StylTabulky.TypRadku, trNormalniRadek);
  EXPECT_TRUE(PageBreakWritten);
  // Red is colour 10 of the fixed table; a colour of its own follows the sixteen.
  EXPECT_EQ(ReportColourIndexes, (std::array<int, 10>{10, 17, 5, 16, 5, 5, 3, 16, 16, 8}));

  // In black and white the red 10 and the indexes 5 and 3 become 1, and the 17 of the user's own
  // colour becomes 16; the last slot keeps its 8.
  ReportStyle.Cernobile = true;
  ResetValuationState();
  EXPECT_EQ(ReportColourIndexes, (std::array<int, 10>{1, 16, 1, 16, 1, 1, 1, 16, 16, 8}));
  ReportRunning = false;
  CurrentReportStream = nullptr;
}

TEST_F(SinglePriceTest, ColourSlotsFollowEveryChangeOfTheStyleBetweenResets) {
  // A colour of the style that has no slot still moves the slots behind it
  // in the colour table.
  const struct {
    // Slots lists the expected colour indexes. The eighth, for odd rows, is 16 for white and 17
    // for 0x123456 alone, but 18 when 0x654321 for the calculations takes 17 first.
    const char *Name;
    TColor PomocneVypocty;
    TColor LichyRadek;
    std::array<int, 10> Slots;
  } cases[] = {
      {"default", 0x008000, 0xFFFFFF, {5, 16, 5, 16, 5, 5, 3, 16, 16, 8}},
      {"odd rows of their own", 0x008000, 0x123456, {5, 16, 5, 16, 5, 5, 3, 17, 16, 8}},
      {"and calculations before them", 0x654321, 0x123456, {5, 16, 5, 16, 5, 5, 3, 18, 16, 8}},
      {"calculations alone", 0x654321, 0xFFFFFF, {5, 16, 5, 16, 5, 5, 3, 16, 16, 8}},
      {"default again", 0x008000, 0xFFFFFF, {5, 16, 5, 16, 5, 5, 3, 16, 16, 8}},
      {"odd rows again", 0x008000, 0x123456, {5, 16, 5, 16, 5, 5, 3, 17, 16, 8}},
  };
  // The second round starts from the state the first one ended in, so the table is also left and
  // entered in another order and an index kept from the previous style would show.
  for (int round = 0; round < 2; ++round)
    for (const auto &c : cases) {
      SCOPED_TRACE(c.Name);
      ReportStyle.BarvaPomocnychVypoctu = c.PomocneVypocty;
      ReportStyle.BarvaLichehoRadku = c.LichyRadek;
      ResetValuationState();
      EXPECT_EQ(ReportColourIndexes, c.Slots);
      // A writer may change a slot for a while; the next reset puts it back.
      ReportColourIndexes[rcZvyraznenyText] = 99;
      ResetValuationState();
      EXPECT_EQ(ReportColourIndexes, c.Slots);
    }
}

// ---------------------------------------------------------------- total without easements

TEST_F(SinglePriceTest, TotalWithoutEasementsPricesNothingWithoutAnEasement) {
  Priced(1003, QStringLiteral("Dům"), 1000);
  Rebuild();
  SuppressReportText = false;
  // The total serves the easement cap alone. With no easement in the section the answer is 0 at
  // once and the house is not priced.
  EXPECT_EQ(ComputeTotalWithoutEasements(), 0.0);
  EXPECT_TRUE(Visits.isEmpty());
  ProjectTreeWindow = nullptr;
  EXPECT_EQ(ComputeTotalWithoutEasements(), 0.0);
}

TEST_F(SinglePriceTest, TotalWithoutEasementsCountsTheTopOfTheTreeUnrounded) {
  const TItem well = Priced(1007, QStringLiteral("Studna"), 10);
  Priced(1003, QStringLiteral("Dům"), 1000.004, [&](TTableBuilder &t) { t.Int(kItemReferencesIdent, well.Id); });
  Priced(1008, QStringLiteral("Vyřazené"), 500, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  Item(kGeneralItemKind, QStringLiteral("Příloha"),
       [](TTableBuilder &t) { t.Int(kTypeChoiceIdent, 1).Double(kPriceIdent, 100); });
  // Without this easement the function would return 0 unpriced; its own amount must not appear in
  // the total.
  Easement(QStringLiteral("Břemeno"), 100000);
  const TItem inGroup = Priced(1008, QStringLiteral("Úpravy"), 20.5);
  Container(kGroupKind, QStringLiteral("Skupina"), {inGroup.Id});
  Rebuild();
  // 1000.004 for the house, 10 for the well inside it and 20.5 from the group. The excluded 500,
  // the attachment's 100 and the easement stay out, and a well counted again at the top would give
  // 1040.504.
  EXPECT_DOUBLE_EQ(ComputeTotalWithoutEasements(), 1030.504);
  ExpectCleanState();
}

// ---------------------------------------------------------------- single-item price

TEST_F(SinglePriceTest, SingleItemPriceSetsTheCapForAnEasementOnly) {
  const TItem added = Easement(QStringLiteral("Přičítané"), 100, true);
  const TItem house = Priced(1003, QStringLiteral("Dům"), 1000);
  Rebuild();
  // The second argument is the total to take the cap from: 80 % of 1000000 is 800000. The added
  // easement of 1000 stays far below it.
  EXPECT_DOUBLE_EQ(ComputeSingleItemPrice(added.Position, 1000000), 1000.0);
  EXPECT_DOUBLE_EQ(EasementCap, 800000.0);

  // A stale cap of 5 has to go even when the item is no easement and needs none.
  EasementCap = 5;
  EXPECT_DOUBLE_EQ(ComputeSingleItemPrice(house.Position, 1000000), 1000.0);
  EXPECT_DOUBLE_EQ(EasementCap, 0.0);

  // By this decree an easement has no cap, so the cap ends at 0 although a total is given.
  Load(Settings(dpUredni, kDecree456of2008));
  EasementCap = 5;
  ComputeSingleItemPrice(added.Position, 1000000);
  EXPECT_DOUBLE_EQ(EasementCap, 0.0);
  ExpectCleanState();
}

TEST_F(SinglePriceTest, SingleItemPriceOfAnythingThatLeadsToAnEasementAgreesWithTheReport) {
  Priced(1003, QStringLiteral("Dům"), 1000000);
  const TItem e1 = Easement(QStringLiteral("Břemeno 1"), 90000);
  const TItem group = Container(kGroupKind, QStringLiteral("Skupina"), {e1.Id});
  const TItem e2 = Easement(QStringLiteral("Břemeno 2"), 90000);
  const TItem inner = Container(kGroupKind, QStringLiteral("Vnitřní"), {e2.Id});
  const TItem deed = Container(kTitleDeedKind, QStringLiteral("LV 1"), {inner.Id});
  const TItem byItem = Reference(QStringLiteral("Cena skupiny"), group.Id);
  Priced(1007, QStringLiteral("Studna v B"), 100, {}, kB);
  Easement(QStringLiteral("Břemeno v B"), 90000, false, kB);
  const TItem bySection = Reference(QStringLiteral("Cena oddílu B"), SectionIDToRef(kB));
  const TItem e3 = Easement(QStringLiteral("Břemeno 3"), 90000);
  const TItem house =
      Priced(1003, QStringLiteral("Dům s břemenem"), 0, [&](TTableBuilder &t) { t.Int(kItemReferencesIdent, e3.Id); });
  Rebuild();
  // 80 % of the house and of section B without its easement.
  const double cap = 0.8 * 1000100;
  const struct {
    TItem Item;
    double Expected;
  } cases[] = {
      {group, -cap}, {deed, -cap}, {byItem, -cap}, {bySection, 100 - cap}, {house, -cap}, {e1, -cap},
  };
  for (const auto &c : cases) {
    // With 0 as the total the function has to work it out itself. Each easement is worth 900000,
    // above the cap of 800080, so the cap is what gets deducted; through section B that is 100 -
    // 800080 = -799980.
    const double single = ComputeSingleItemPrice(c.Item.Position, 0);
    EXPECT_DOUBLE_EQ(single, c.Expected) << c.Item.Position;
    EXPECT_DOUBLE_EQ(single, ReportPrice(c.Item.Position)) << c.Item.Position;
    ExpectCleanState();
  }
  EXPECT_TRUE(MayPriceEasement(group.Position));
  EXPECT_FALSE(MayPriceEasement(Priced(1003, QStringLiteral("Jiný"), 1).Position));
}

TEST_F(SinglePriceTest, SingleItemPriceRestoresTheFlagsAfterAFailure) {
  const TItem bad = Priced(1003, QStringLiteral("Vadný"), 1, [](TTableBuilder &t) { t.Bool(kFailsIdent, true); });
  Rebuild();
  EXPECT_THROW(ComputeSingleItemPrice(bad.Position, 0), Exception);
  ExpectCleanState();
}

// ---------------------------------------------------------------- while a report runs

TEST_F(SinglePriceTest, NothingIsPricedWhileAReportRunsOrWithoutATree) {
  const TItem house = Priced(1003, QStringLiteral("Dům"), 1000);
  Rebuild();
  TTestReportWindow window;
  window.Document().setPlainText(QStringLiteral("Běžící posudek"));
  TFakeEditorWindow editor(window);
  ReportWindow = &window;
  ReportEditorWindow = &editor;
  // First a running report with a tree, then no report and no tree; either condition alone has to
  // stop the three entry points before they touch the window or the running mark.
  for (bool running : {true, false}) {
    ReportRunning = running;
    ProjectTreeWindow = running ? &Tree : nullptr;
    EXPECT_EQ(ComputeSingleItemPrice(house.Position, 0), 0.0);
    EXPECT_EQ(ComputeTotalOfAllItems(true), 0.0);
    PreviewItemValuation(house.Position, true);
    EXPECT_EQ(ReportRunning, running);
  }
  EXPECT_TRUE(Visits.isEmpty());
  EXPECT_TRUE(editor.Calls.isEmpty());
  EXPECT_EQ(window.Document().toPlainText(), QStringLiteral("Běžící posudek"));
  ReportRunning = false;
}

// ---------------------------------------------------------------- total of all items

TEST_F(SinglePriceTest, TotalOfAllItemsRoundsEachTopLevelPrice) {
  TDataOddilu d = Settings(dpUredni, kDecree611of1992);
  d.Cele10KC = true;
  Load(d);
  const TItem well = Priced(1007, QStringLiteral("Studna"), 6);
  Priced(1050, QStringLiteral("Dům"), 1231, [&](TTableBuilder &t) { t.Int(kItemReferencesIdent, well.Id); });
  Priced(1008, QStringLiteral("Úpravy"), 14.9);
  Priced(1008, QStringLiteral("Vyřazené"), 1000, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  Rebuild();
  // 1237 -> 1240 and 14.90 -> 10; the well only inside the house.
  EXPECT_DOUBLE_EQ(ComputeTotalOfAllItems(false), 1250.0);
  ExpectCleanState();

  Priced(1008, QStringLiteral("Nové"), 100);
  // With false the stored tree is used and the new item is not seen; with true the tree is rebuilt
  // first and its 100 is added.
  EXPECT_DOUBLE_EQ(ComputeTotalOfAllItems(false), 1250.0);
  EXPECT_DOUBLE_EQ(ComputeTotalOfAllItems(true), 1350.0);
}

TEST_F(SinglePriceTest, TotalOfAllItemsCapsEasementsByTheSection) {
  Priced(1003, QStringLiteral("Dům"), 1000000);
  Easement(QStringLiteral("Břemeno"), 90000);
  Rebuild();
  // The easement's 900000 is cut to 80 % of the house, 800000, so 200000 of the million is left.
  EXPECT_DOUBLE_EQ(ComputeTotalOfAllItems(false), 200000.0);
}

// ---------------------------------------------------------------- variants

TEST_F(SinglePriceTest, APriceVariantSetsItsFlagsOnlyForTheRun) {
  const TItem house = Priced(1003, QStringLiteral("Dům"), 10);
  // The arguments are suppress, without Kp, without wear and exclude easements. PriceVariantRun is
  // not among them and is on in both runs.
  EXPECT_DOUBLE_EQ(ComputePriceVariant(house.Position, true, true, false, true), 10.0);
  EXPECT_DOUBLE_EQ(ComputePriceVariant(house.Position, false, false, true, false), 10.0);
  ASSERT_EQ(Flags.size(), 2u);
  EXPECT_EQ(Flags[0], (TFlags{true, true, true, false, true}));
  EXPECT_EQ(Flags[1], (TFlags{false, true, false, true, false}));
  ExpectCleanState();

  const TItem bad = Priced(1003, QStringLiteral("Vadný"), 1, [](TTableBuilder &t) { t.Bool(kFailsIdent, true); });
  EXPECT_THROW(ComputePriceVariant(bad.Position, true, true, true, true), Exception);
  ExpectCleanState();
}

// ---------------------------------------------------------------- preview

TEST_F(SinglePriceTest, PreviewShowsAnExcludedItemInFullReadOnly) {
  TScriptedUserInterface ui;
  TTestReportWindow window;
  TFakeEditorWindow editor(window);
  ReportEditorWindow = &editor;
  const TItem house =
      Priced(1003, QStringLiteral("Vyřazený dům"), 1234.5, [](TTableBuilder &t) { t.Bool(kItemCountedIdent, false); });
  Rebuild();
  PreviewItemValuation(house.Position, true);

  // The window is made editable while the report goes in and read-only as the last step. No
  // question comes first, as there was no report window yet.
  EXPECT_EQ(
      editor.Calls,
      (QStringList{QStringLiteral("create"), QStringLiteral("caption Náhled ocenění položky (text nelze editovat)"),
                   QStringLiteral("editable"), QStringLiteral("show"), QStringLiteral("readonly")}));
  const QString text = PlainText(window.Document());
  EXPECT_TRUE(text.contains(QStringLiteral("Výpočet Vyřazený dům"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Cena zjištěná \"Vyřazený dům\""))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("1 234,50 Kč"))) << text.toStdString();
  EXPECT_FALSE(window.Document().isModified());
  EXPECT_FALSE(window.Document().isUndoAvailable());
  EXPECT_FALSE(window.Document().signalsBlocked());
  // The stream and the owner list belong to the finished run, so the globals must be empty again.
  EXPECT_EQ(CurrentReportStream, nullptr);
  EXPECT_EQ(ReportOwnerList, nullptr);
  EXPECT_FALSE(ReportRunning);
  EXPECT_TRUE(ui.Messages.isEmpty());
  EXPECT_EQ(ui.Cursors().last(), crDefault);
  ExpectCleanState();

  // A second preview asks about the changed text first; Cancel leaves it be.
  editor.Calls.clear();
  editor.AnswerSave = false;
  PreviewItemValuation(house.Position, true);
  EXPECT_EQ(editor.Calls, QStringList{QStringLiteral("confirm")});
  EXPECT_TRUE(PlainText(window.Document()).contains(QStringLiteral("Výpočet Vyřazený dům")));
}

TEST_F(SinglePriceTest, PreviewOfAGroupWithAnEasementShowsTheCappedPrice) {
  TTestReportWindow window;
  // No editor window is set here: a report window that already exists is enough for a preview.
  ReportWindow = &window;
  Priced(1003, QStringLiteral("Dům"), 1000000);
  const TItem e = Easement(QStringLiteral("Břemeno"), 90000);
  const TItem group = Container(kGroupKind, QStringLiteral("Skupina"), {e.Id});
  Rebuild();
  PreviewItemValuation(group.Position, false);
  const QString text = PlainText(window.Document());
  EXPECT_TRUE(text.contains(QStringLiteral("byla upravena na maximální stanovenou hodnotu 80 % zjištěné ceny")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Cena zjištěná souhrnná \"Skupina\"\t-800 000,00 Kč")))
      << text.toStdString();
}

// ---------------------------------------------------------------- editor freeze

TEST_F(SinglePriceTest, AFrozenEditorIsQuietAndComesBackClean) {
  int changes = 0;
  QTextDocument doc;
  doc.setPlainText(QStringLiteral("Starý text"));
  QObject::connect(&doc, &QTextDocument::contentsChanged, [&changes] { ++changes; });
  FreezeReportEditor(doc);
  EXPECT_TRUE(doc.isEmpty());
  // A second freeze must not take the first one's saved state for its own.
  FreezeReportEditor(doc);
  // Replacing the text would normally emit contentsChanged; while frozen the counter stays at 0.
  doc.setPlainText(QStringLiteral("Nový text"));
  EXPECT_EQ(changes, 0);
  // One thaw ends both freezes and restores the signals and undo as they were before the first.
  ThawReportEditor(doc);
  EXPECT_FALSE(doc.signalsBlocked());
  EXPECT_FALSE(doc.isModified());
  EXPECT_FALSE(doc.isUndoAvailable());
  EXPECT_TRUE(doc.isUndoRedoEnabled());
  doc.setPlainText(QStringLiteral("Další"));
  EXPECT_GT(changes, 0);
  // Thawing an editor that is not frozen changes nothing.
  doc.blockSignals(true);
  // The signals were blocked by the caller, not by a freeze, so the thaw has to leave them
  // blocked.
  ThawReportEditor(doc);
  EXPECT_TRUE(doc.signalsBlocked());
}
