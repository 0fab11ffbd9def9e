// Summary items (groups, title-deed records, easements, general items), the
// recapitulation texts of a section, the final price with its rounding rule
// and the amount in words, and the recapitulations by owners and sections.

#include "decree/uIdPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVypocet.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZaverecnaCena.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "tests/engine/report/ReportTestSupport.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Section ids. A is the section the tests work in and the one Load fills; B is only reached
// through a section reference and holds its own stored settings.
constexpr int kA = 1;
constexpr int kB = 2;
// Field that holds an item's own price in these tests. Priced writes it and TestWriter reads it
// back, so the expected sums depend on plain numbers instead of a real valuation.
constexpr int kOwnPriceIdent = 9001;
// Tree lines are indented with two of these per level, so expected texts must use this character
// and not a plain space.
const QChar kNbsp(0x00A0);
// The currency unit with its leading non-breaking space, so it can be joined straight to a
// formatted amount.
const QString Kc = QStringLiteral("\u00a0Kč");

using TLines = std::vector<TMarkupLine>;

TDataOddilu Settings(int DocumentType, int Decree) { return SectionData(DocumentType, Decree, false); }

// Fixture with a small document, two sections and a report written to memory. The summary writers
// under test are the real ones, while buildings and wells go to TestWriter, which makes each total
// easy to work out by hand. Tests add items, price them through ComputeItemPrice or
// ItemPriceByKind, then check the returned number, the rendered output and the global state left
// behind.
class RecapTest : public ::testing::Test {
protected:
  void SetUp() override {
    WriteNeutralKpFiles();
    DecimalSeparatorChoice = 1;
    // The registry is global and the lambdas registered below capture this fixture, so each test
    // starts from an empty one and puts in writers that point to the live object.
    ClearItemWriters();
    CreateProjectTable();
    Sections = {SectionEntry(QStringLiteral("Stavby"), kA, dpUredni),
                SectionEntry(QStringLiteral("Pozemky"), kB, dpUredni)};
    // The active section has to be known before Load, which fills the settings under the same id.
    ActiveSectionId = kA;
    Load(Settings(dpUredni, kDecree53of2016));
    // B is only stored in the document, not loaded. A test that prices something in B therefore
    // makes the code fetch these settings and come back to A afterwards.
    SetSectionSettings(kB, Settings(dpUredni, kDecree53of2016));
    RegisterSummaryItemWriters();
    for (TItemWriter w : {TItemWriter::PriceFamilyHouseByDecree, TItemWriter::PriceWellByDecree,
                          TItemWriter::PriceOutdoorWorksByDecree, TItemWriter::MarketValueRealEstate})
      RegisterItemWriter(w, [this](int Position) { return TestWriter(Position); });
    // With nothing left in the cap, a deducted easement under a capped decree would be cut to
    // zero, so the easement tests set their own cap before pricing.
    EasementCap = 0;
    ResetValuationState();
    stream.open(QIODevice::ReadWrite);
    // The report code writes through this global pointer. It refers to a member of the fixture,
    // and a test that redirects it must set it back before checking Output.
    CurrentReportStream = &stream;
  }
  void TearDown() override { EndValuationTest(dm.IOEngine); }

  // Replaces the settings of section A as a whole. Switches set earlier through
  // ChangeCurrentSection are lost, so they have to be set again after a Load.
  static void Load(const TDataOddilu &Data) { LoadSectionData(Data, kA); }
  // Writes settings to the document under any section id without making that section the loaded
  // one.
  void SetSectionSettings(int SectionId, const TDataOddilu &Data) { StoreSectionData(dm.IOEngine, SectionId, Data); }

  // Its own price (9001) and that of the item in its first reference slot.
  double TestWriter(int Position) {
    TVAIOEngine &e = dm.IOEngine;
    // Moves the engine to the item's table, which the reads of the name and the price below depend
    // on.
    OpenTableGetTag(Position);
    const QString name = e.ReadText(kItemNameIdent, QString());
    // Recorded before the reference is followed, so an item stands ahead of the one it refers to:
    // a house with a well gives "Dům", "Studna".
    Visits << name;
    // A visible trace of the calculation. Tests look for it to tell whether an item's text was
    // written or held back while its price was still computed.
    WriteMarkupLine(QStringLiteral("Výpočet ") + name, "\\pard ");
    return OwnPriceWithFirstReference(e, kOwnPriceIdent);
  }

  // Adds an item to the document, in section A unless told otherwise. More writes the fields
  // particular to the kind.
  TItem Item(int Kind, const QString &Name, const std::function<void(TTableBuilder &)> &More = {}, int Section = kA) {
    return AddItem(doc, Kind, Name, Section, More);
  }
  // An item priced by TestWriter. Its own price goes in first and More runs after it, so More can
  // add references, a section or a share.
  TItem Priced(int Kind, const QString &Name, double Price, const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(Kind, Name, [&](TTableBuilder &t) {
      t.Double(kOwnPriceIdent, Price);
      if (More)
        More(t);
    });
  }
  // A container with the given member ids. The same layout serves groups and title-deed records,
  // and Kind picks which of the two is made.
  TItem Group(const QString &Name, const std::vector<std::int32_t> &Members,
              const std::function<void(TTableBuilder &)> &More = {}, int Kind = kGroupKind) {
    return Item(Kind, Name, [&](TTableBuilder &t) {
      t.IntList(kItemReferencesIdent, Members);
      if (More)
        More(t);
    });
  }
  // Type 0 is priced as the yearly benefit times the years, type 1 as ten times the benefit and
  // type 2 as a fixed 10 000. A deducted easement gets manner 0 and a negative price, an added one
  // manner 1 and a positive price.
  TItem Easement(const QString &Name, int Type, double Benefit, double Years, bool Deducted = true,
                 const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(kEasementKind, Name, [&](TTableBuilder &t) {
      t.Int(kKindChoiceIdent, Type)
          .Double(kEasementBenefitIdent, Benefit)
          .Double(kEasementYearsIdent, Years)
          .Int(kMannerChoiceIdent, Deducted ? 0 : 1);
      if (More)
        More(t);
    });
  }

  QByteArray Output() const { return stream.data(); }
  // Emptying the byte array does not move the device's position, so without the seek the next
  // write would land at the old offset instead of at the start.
  void ClearOutput() {
    stream.buffer().clear();
    stream.seek(0);
  }
  // Compares whole rendered lines with their paragraph formats. Several lines match only when they
  // follow one another directly in the output.
  bool Wrote(const TLines &Lines) const { return Output().contains(RenderMarkup(Lines)); }
  // Renders the text as a line without a format and drops the last six bytes, the end of that
  // line. The text may then be found in the middle of a longer line, whatever paragraph format it
  // has.
  bool WroteText(const QString &Text) const {
    return Output().contains(RenderMarkup({{Text, QByteArray()}}).chopped(6));
  }

  // Members are built in this order and destroyed in reverse. The builder works on dm.IOEngine, so
  // dm has to stay above doc.
  TDocumentState Document;
  TReportGlobalsGuard Globals;
  TDataModuleCore dm{QStringLiteral("RECAP.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("RECAP.va")};
  QBuffer stream;
  QStringList Visits;
};

// Paragraph with two right-aligned tab stops, used for a heading on the left and its amount on the
// right.
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kJustified = "\\pard\\qj\\f0 ";

// Markup of an item's closing price line. The unit is fixed to Kc, so a case in the older currency
// has to spell out its line itself.
QString PriceLine(const QString &Heading, const QString &Price) {
  return QStringLiteral("{C{P") + Heading + QLatin1Char('\t') + Price + Kc + QStringLiteral("\t}}");
}

} // namespace

// ---------------------------------------------------------------- rounding and headings

TEST_F(RecapTest, RoundItemPriceByTheSectionsRule) {
  // Without switches a price keeps two decimals. Whole crowns turn 1234.5 into 1235, and tens turn
  // 1234.4 into 1230, but only when the caller also asks for them through RoundToTens. In the last
  // row, type 4, both switches are on and the price still keeps its two decimals.
  const struct {
    int Type, Decree;
    bool WholeCrowns, Tens, RoundToTens;
    double Price, Expected;
    int Decimals;
  } cases[] = {
      {1, kDecree53of2016, false, false, true, 1234.555, 1234.56, 2},
      {1, kDecree53of2016, true, false, true, 1234.5, 1235, 0},
      {1, kDecree178of1994, false, false, true, 1234.4, 1234, 0}, // 178/1994 always whole crowns
      {1, kDecree611of1992, false, true, true, 1234.4, 1230, 0},
      {1, kDecree611of1992, false, true, false, 1234.4, 1234.4, 2},
      {1, kDecree53of2016, false, true, true, 1234.4, 1234.4, 2}, // tens only before 178/1994
      {4, kDecree53of2016, true, true, true, 1234.555, 1234.56, 2},
  };
  for (const auto &c : cases) {
    TDataOddilu d = Settings(c.Type, c.Decree);
    d.CeleKC = c.WholeCrowns;
    d.Cele10KC = c.Tens;
    Load(d);
    double price = c.Price;
    QString text;
    // Rounds the price in place and also returns it as text, so the number carried into later sums
    // and the one printed must agree. The rule comes from the section passed in, hence the Load
    // before each call.
    RoundItemPrice(CurrentSection(), price, text, c.RoundToTens);
    EXPECT_DOUBLE_EQ(price, c.Expected) << c.Type << " " << c.Decree << " " << c.Price;
    EXPECT_EQ(text, FormatMoney(c.Decimals, c.Expected));
  }
}

// The heading depends on the document type, on the cost-value switch and on whether the item is a
// group. The braces in the name are escaped, "{1}" becoming "{{1{}", because the result is markup
// and a raw brace would be read as a format code.
TEST_F(RecapTest, ItemHeadingByDocumentTypeAndKind) {
  // The word for a summary price agrees in gender with its noun, "souhrnná" for cena and hodnota
  // but "souhrnný" for odhad. The guideline value has one wording for groups and single items
  // alike.
  const struct {
    int Type;
    bool CostValue;
    int Kind;
    const char *Expected;
  } cases[] = {
      {dpUredni, false, 1003, "Cena zjištěná \"Dům {{1{}\""},
      {dpUredni, false, kGroupKind, "Cena zjištěná souhrnná \"Dům {{1{}\""},
      {dpUredni, true, 1003, "Věcná hodnota \"Dům {{1{}\""},
      {dpUredni, true, kGroupKind, "Věcná hodnota souhrnná \"Dům {{1{}\""},
      {dpMajetekStatu, false, kGroupKind, "Cena zjištěná souhrnná \"Dům {{1{}\""},
      {dpTrzni, false, 1080, "Odhad tržní hodnoty \"Dům {{1{}\""},
      {dpMakler, false, kGroupKind, "Odhad tržní hodnoty souhrnný \"Dům {{1{}\""},
      {dpSmernaHodnota, false, kGroupKind, "Směrná hodnota \"Dům {{1{}\""},
      {dpSmernaHodnota, false, 1033, "Směrná hodnota \"Dům {{1{}\""},
  };
  for (const auto &c : cases) {
    TDataOddilu d = Settings(c.Type, kDecree53of2016);
    d.VecnaHodnota = c.CostValue;
    Load(d);
    EXPECT_EQ(FormatItemHeading(CurrentSection(), c.Kind, QStringLiteral("Dům {1}")), QString::fromUtf8(c.Expected))
        << c.Type;
  }
}

// The wording changes with the decree: 450/2012 still gives the older word and 53/2016 the newer
// one. Sentences on easements depend on the same choice.
TEST_F(RecapTest, RealEstateWordByDecree) {
  EXPECT_EQ(RealEstateWord(CurrentSection()), QStringLiteral("nemovité věci"));
  Load(Settings(dpUredni, kDecree450of2012));
  EXPECT_EQ(RealEstateWord(CurrentSection()), QStringLiteral("nemovitosti"));
}

// ---------------------------------------------------------------- recapitulation texts

TEST_F(RecapTest, RecapLineOfEachSortOfItem) {
  // One tree line as a group's member leaves it: indent, name, tab, amount with unit and a line
  // end. The expected texts use chopped(2) to take off that final line end.
  const QString tree = QString(2, kNbsp) + QStringLiteral("Studna\t1 000") + Kc + QStringLiteral("\r\n");
  // A plain item gives name, tab and amount. A title-deed record gets an empty line before it and
  // bold columns. An ungrouped group shows just its members' lines, and one without a total ends
  // its own line at the tab. In the last case a blank line at the end of the tree is trimmed away.
  const struct {
    int Kind;
    bool Ungrouped, TreeWithoutTotal;
    QString Tree, Expected;
  } cases[] = {
      {1003, false, false, QString(), QStringLiteral("Dům {{A{}\t1 234,56") + Kc},
      {kTitleDeedKind, false, false, QString(), QStringLiteral("\r\n{BDům {{A{}}\t{B1 234,56") + Kc + QLatin1Char('}')},
      {kGroupKind, true, false, tree, tree.chopped(2)},
      {kGroupKind, false, true, QString(), QStringLiteral("Dům {{A{}\t")},
      {kGroupKind, false, true, tree, QStringLiteral("Dům {{A{}\t\r\n") + tree.chopped(2)},
      {kGroupKind, false, false, tree + QStringLiteral("  \r\n"),
       QStringLiteral("Dům {{A{}\t1 234,56") + Kc + QStringLiteral("\r\n") + tree.chopped(2)},
  };
  for (const auto &c : cases) {
    // BuildRecapLine takes the members' lines from this global and not from an argument, so it
    // must be set before each call, to empty as well.
    RecapTreeLines = c.Tree;
    EXPECT_EQ(
        BuildRecapLine(c.Kind, QStringLiteral("Dům {A}"), QStringLiteral("1 234,56"), c.Ungrouped, c.TreeWithoutTotal),
        c.Expected)
        << c.Kind << c.Ungrouped << c.TreeWithoutTotal;
  }
}

// Three helpers that work on recapitulation lines, where the last tab separates the label from the
// amount.
TEST_F(RecapTest, KeepUpToLastTabAndLineValues) {
  // Cuts each line after its last tab. A line without a tab becomes empty but keeps its line end,
  // so "A\t1", "B", "C\t2" still gives three lines and they can be paired with others by position.
  EXPECT_EQ(KeepUpToLastTab(QStringLiteral("Dům\t1 000 Kč")), QStringLiteral("Dům\t"));
  EXPECT_EQ(KeepUpToLastTab(QStringLiteral("Bez tabulátoru")), QString());
  EXPECT_EQ(KeepUpToLastTab(QStringLiteral("A\tB\tC")), QStringLiteral("A\tB\t"));
  EXPECT_EQ(KeepUpToLastTab(QStringLiteral("A\t1\r\nB\r\nC\t2")), QStringLiteral("A\t\r\n\r\nC\t"));

  // A line counts as having a value only if something follows the tab; a bare label with its tab
  // does not.
  EXPECT_TRUE(LineHasValue(QStringLiteral("Dům\t100")));
  EXPECT_FALSE(LineHasValue(QStringLiteral("Dům\t")));
  EXPECT_FALSE(LineHasValue(QString()));

  // Swaps the label for the variant's name but keeps the leading blanks, plain or non-breaking, so
  // the variant stands at its item's level. Everything up to the last tab is label, which is why
  // "Dům\tx\t100" becomes "L\t100".
  EXPECT_EQ(RelabelVariantLine(QStringLiteral("  Dům\t100 Kč"), QStringLiteral("bez vlivu opotřebení")),
            QStringLiteral("  bez vlivu opotřebení\t100 Kč"));
  EXPECT_EQ(RelabelVariantLine(QString(2, kNbsp) + QStringLiteral("Dům\tx\t100"), QStringLiteral("L")),
            QString(2, kNbsp) + QStringLiteral("L\t100"));
}

// Merging pairs the lines of the main text with those of each variant text by position and puts
// the variants in italics below their item.
TEST_F(RecapTest, MergedVariantsFollowTheSectionSwitches) {
  const QString main = QStringLiteral("Dům\t1 000 Kč\r\n  Studna\t100 Kč  \r\n");
  // No variant text: Main without trailing blanks, whatever the switches.
  ChangeCurrentSection([&](TDataOddilu &s) { s.VypocetBezKp = true; });
  EXPECT_EQ(MergeRecapVariants(main, QString(), QString(), QString()),
            QStringLiteral("Dům\t1 000 Kč\r\n  Studna\t100 Kč"));

  // The well has no amount here, so it must get no line for this variant, while the text without
  // wear below gives it 150 Kč.
  const QString withoutKp = QStringLiteral("Dům\t1 200 Kč\r\n  Studna\t");
  const QString withoutWear = QStringLiteral("Dům\t1 500 Kč\r\n  Studna\t150 Kč");
  // This text has only one line, so the second line of the main text finds no partner in it and
  // gets no variant.
  const QString both = QStringLiteral("Dům\t1 800 Kč\r\n");
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.VypocetBezKp = true;
    s.VypocetBezOpotr = true;
    s.VypocetBezKpAOpotr = true;
  });
  // Variants follow in a fixed order: without pp, without wear, without both. The house gets all
  // three and the well only the one that has a value, indented like the well itself.
  EXPECT_EQ(MergeRecapVariants(main, withoutKp, withoutWear, both),
            QStringLiteral("Dům\t1 000 Kč\r\n{Ibez vlivu pp\t1 200 Kč}\r\n{Ibez vlivu opotřebení\t1 500 Kč}\r\n"
                           "{Ibez vlivu pp a opotřebení\t1 800 Kč}\r\n  Studna\t100 Kč  \r\n"
                           "{I  bez vlivu opotřebení\t150 Kč}"));

  // The variant texts for wear are still passed in below, so this shows that the section's
  // switches decide what is merged and not whether a text is there.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.VypocetBezKpAOpotr = false;
    s.VypocetBezOpotr = false;
  });
  // Load replaces all settings, so the switch is set once more after it. Under 450/2012 the same
  // variant is labelled with the coefficient K{Dp} instead of pp.
  Load(Settings(dpUredni, kDecree450of2012));
  ChangeCurrentSection([&](TDataOddilu &s) { s.VypocetBezKp = true; });
  EXPECT_EQ(MergeRecapVariants(QStringLiteral("Dům\t1 000 Kč"), withoutKp, withoutWear, both),
            QStringLiteral("Dům\t1 000 Kč\r\n{Ibez vlivu K{Dp}\t1 200 Kč}"));
}

// Turns a recapitulation into a separate RTF text of names only. Each line is cut after its last
// tab and loses its leading blanks, while an empty line stays as an empty paragraph.
TEST_F(RecapTest, RecapTextAsAListOfItemNames) {
  const QByteArray rtf =
      RecapTextToRtf(QStringLiteral("Dům\t1 000 Kč\r\n\r\n{BLV 12}\t{B5 Kč}  \r\n  Studna\t100 Kč"), QByteArray());
  // The expected text is built with the ordinary report functions, which write to the current
  // stream, so that stream is exchanged for a local buffer for a moment.
  QBuffer expected;
  expected.open(QIODevice::ReadWrite);
  CurrentReportStream = &expected;
  WriteRtfHead();
  for (const char *line : {"Dům\t", "", "{BLV 12}\t", "Studna\t"})
    WriteMarkupLine(QString::fromUtf8(line), QByteArray());
  WriteRtfTail();
  // Must come before the checks: the local buffer dies with this test, and the last check needs
  // the fixture's own stream.
  CurrentReportStream = &stream;
  EXPECT_EQ(rtf, expected.data());
  // The conversion has to leave the running report untouched, although it uses the same kind of
  // writing functions.
  EXPECT_TRUE(Output().isEmpty());
}

// ---------------------------------------------------------------- final price

TEST_F(RecapTest, FinalPriceOfAnOfficialValuationIsRoundedToTensWithItsParagraph) {
  // The first flag asks for the totals and the second for the final price in words. The last three
  // amounts are the variant totals, unused here.
  const double result = WriteTotalAndPriceInWords(true, true, 1, QString(), 123456.70, 0, 0, 0);
  // The returned price is rounded to tens, 123456.70 to 123460, while the "Celkem" line still
  // shows the total to two decimals.
  EXPECT_EQ(result, 123460.0);
  const QString sentence = QStringLiteral("Celková cena zjištěná podle cenového předpisu zaokrouhlená podle {G") +
                           GetLegalReferencePrefix(CurrentSection()) + GetRoundingParagraph(CurrentSection()) +
                           QStringLiteral("} je");
  // Guards the comparison below. An empty paragraph number would leave the expected sentence and
  // the written one equally incomplete, and they would still match.
  EXPECT_FALSE(GetRoundingParagraph(CurrentSection()).isEmpty());
  // Compares the complete output, so the order of the lines counts too. An entry with an empty
  // format writes no paragraph setting of its own and carries on with the one before it.
  EXPECT_EQ(
      Output(),
      RenderMarkup(
          {{QString(), kJustified},
           {QStringLiteral("{BCelkem\t123\u00a0456,70") + Kc + QLatin1Char('}'), "\\pard\\tqdec\\tx8100\\f0\\fs20 "},
           {QString(), kJustified},
           {sentence, "\\pard\\keepn\\qc\\f0\\fs20 "},
           {QString(), QByteArray()},
           {QStringLiteral("{B") + FormatMoney(0, 123460) + Kc + QLatin1Char('}'), "\\pard\\keepn\\qc\\f0\\fs40 "},
           {QString(), "\\pard\\keepn\\qc\\f0\\fs20 "},
           {QStringLiteral("slovy:"), QByteArray()},
           {QStringLiteral("{B") + NumberToCzechWords(123460) + Kc + QLatin1Char('}'), "\\pard\\keepn\\qc\\f0\\fs24 "},
           {QString(), "\\pard\\qj\\f0\\fs20 "}}));
  // The amount in words is written as one word without spaces.
  EXPECT_EQ(NumberToCzechWords(123460), QStringLiteral("stodvacettřitisícečtyřistašedesát"));
}

TEST_F(RecapTest, FinalPriceByDocumentType) {
  // An official price under 182/1988 is not rounded, and a cost value or market value follows the
  // section's own rounding, 0 meaning none. State property goes to tens, 123455 to 123460. The
  // last three types go to whole crowns whatever the section says, so 123456.70 with a rounding of
  // 1000 gives 123457.
  const struct {
    int Type, Decree;
    bool CostValue;
    int Rounding;
    double Total, Expected;
    const char *Sentence; // empty: no sentence
    const char *Unit;
  } cases[] = {
      {dpUredni, kDecree182of1988, false, 0, 123456.70, 123456.70, "Celková cena zjištěná podle cenového předpisu je",
       "\u00a0Kčs"},
      {dpUredni, kDecree53of2016, true, 1000, 123456.70, 123000, "Věcná hodnota celková činí", "\u00a0Kč"},
      {dpMajetekStatu, kDecree53of2016, false, 0, 123455.00, 123460, nullptr, "\u00a0Kč"},
      {dpTrzni, kDecree53of2016, false, 1000, 123500.00, 124000, "Odhad tržní hodnoty činí", "\u00a0Kč"},
      {dpTrzni, kDecree53of2016, false, 0, 123456.70, 123456.70, "Odhad tržní hodnoty činí", "\u00a0Kč"},
      {dpMakler, kDecree53of2016, false, 1000, 123456.70, 123457, "", "\u00a0Kč"},
      {dpSmernaHodnota, kDecree53of2016, false, 1000, 123456.49, 123456, "", "\u00a0Kč"},
      {dpNedefinovany, kDecree53of2016, false, 0, 10.5, 11, "", "\u00a0Kč"},
  };
  for (const auto &c : cases) {
    TDataOddilu d = Settings(c.Type, c.Decree);
    d.VecnaHodnota = c.CostValue;
    d.ZaokrouhleniOddilu = c.Rounding;
    Load(d);
    // Needed on each pass, since the rows without a sentence check how the output begins and the
    // others would find text left by an earlier row.
    ClearOutput();
    // With the first flag off no totals are written, so the output starts directly with the part
    // on the final price.
    EXPECT_DOUBLE_EQ(WriteTotalAndPriceInWords(false, true, 1, QString(), c.Total, 0, 0, 0), c.Expected) << c.Type;
    const QString unit = QString::fromUtf8(c.Unit);
    // The large amount is printed in whole crowns even where the returned price is not rounded:
    // 123456.70 is returned but 123 457 is shown.
    EXPECT_TRUE(Wrote({{QStringLiteral("{B") + FormatMoney(0, c.Expected) + unit + QLatin1Char('}'),
                        "\\pard\\keepn\\qc\\f0\\fs40 "}}))
        << c.Type;
    // A null sentence marks the state-property text, which has to be put together from the
    // section's decree. It is tested first because the next branch reads the first character.
    if (c.Sentence == nullptr) {
      EXPECT_TRUE(WroteText(QStringLiteral("Celková cena zjištěná podle postupů oceňování majetku státu zaokrouhlená "
                                           "podle {G") +
                            GetLegalReferencePrefix(CurrentSection()) + GetRoundingParagraph(CurrentSection()) +
                            QStringLiteral("} je")));
    } else if (*c.Sentence) {
      EXPECT_TRUE(Wrote({{QString::fromUtf8(c.Sentence), "\\pard\\keepn\\qc\\f0\\fs20 "}})) << c.Type;
    } else {
      // No sentence: two lines that keep the paragraph before the amount.
      EXPECT_TRUE(Output().startsWith(RenderMarkup({{QString(), kJustified}, {QString(), {}}, {QString(), {}}})))
          << c.Type;
    }
  }
}

TEST_F(RecapTest, TotalsAloneAndVariantTotals) {
  // Wear alone is left off, so of the three variant totals passed below the 800 must not appear.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.VypocetBezKp = true;
    s.VypocetBezKpAOpotr = true;
  });
  // Without the part in words the total comes back unrounded, 1000.4. The variant amounts are
  // passed in the order without pp, without wear, without both.
  EXPECT_EQ(WriteTotalAndPriceInWords(true, false, 1, QString(), 1000.4, 900, 800, 700), 1000.4);
  EXPECT_EQ(Output(),
            RenderMarkup({{QString(), kJustified},
                          {QStringLiteral("{BCelkem\t1\u00a0000,40") + Kc + QLatin1Char('}'),
                           "\\pard\\tqdec\\tx8100\\f0\\fs20 "},
                          {QStringLiteral("{Ibez vlivu pp\t900,00") + Kc + QLatin1Char('}'), QByteArray()},
                          {QStringLiteral("{Ibez vlivu pp a opotřebení\t700,00") + Kc + QLatin1Char('}'), QByteArray()},
                          {QString(), kJustified}}));

  // A separate recapitulation names its item; whole crowns when the section asks.
  TDataOddilu d = Settings(dpUredni, kDecree53of2016);
  // Whole crowns change only how the total is shown, here as 1005. The final price is rounded to
  // tens from 1004.6 itself and gives 1000; starting from the displayed 1005 it would come to
  // 1010.
  d.CeleKC = true;
  Load(d);
  ClearOutput();
  // With 2 instead of 1 the sentence speaks of the price of the named item and not of the total
  // price. The name's braces are escaped there as in a heading.
  EXPECT_EQ(WriteTotalAndPriceInWords(true, true, 2, QStringLiteral("Skupina {X}"), 1004.6, 0, 0, 0), 1000.0);
  EXPECT_TRUE(Wrote({{QStringLiteral("{BCelkem\t") + FormatMoney(0, 1004.6) + Kc + QLatin1Char('}'),
                      "\\pard\\tqdec\\tx8100\\f0\\fs20 "}}));
  EXPECT_TRUE(WroteText(QStringLiteral("Cena položky \"Skupina {{X{}\" zjištěná podle")));

  // Suppressed: the amount all the same, no text.
  ClearOutput();
  // Suppression holds back the text only. A caller that needs just the number relies on getting
  // the same rounded amount.
  SuppressReportText = true;
  EXPECT_EQ(WriteTotalAndPriceInWords(true, true, 1, QString(), 1004.6, 0, 0, 0), 1000.0);
  SuppressReportText = false;
  EXPECT_TRUE(Output().isEmpty());
}

// The closing summary over all sections: a heading on a new page, then a total and its amount in
// words for each section.
TEST_F(RecapTest, FinalRecapitulationBySections) {
  TOddilyPosudku sections = {SectionEntry(QStringLiteral("Stavby"), kA, dpUredni),
                             SectionEntry(QStringLiteral("Pozemky \"B\""), kB, dpUredni)};
  sections[0].CelkovaCenaOddilu = 1000;
  sections[0].JednotkaMeny = QStringLiteral("Kč");
  sections[1].CelkovaCenaOddilu = 250.5;
  sections[1].JednotkaMeny = QStringLiteral("Kč");
  for (TOddilPosudku &s : sections)
    s.DilciOddil = true;
  // While every section is marked as partial there is nothing to sum up, and not even the page
  // break or the heading may appear.
  WriteSectionTotals(sections);
  EXPECT_TRUE(Output().isEmpty());

  // One section that is not partial is enough to bring out the whole summary. The first one is
  // still partial and is listed all the same, which is why the loop below covers both.
  sections[1].DilciOddil = false;
  WriteSectionTotals(sections);
  TLines expected = {{QString(), kPageBreakParagraph},
                     {QStringLiteral("{BZávěrečná rekapitulace za oddíly}"), "\\pard\\qj\\f0\\fs28\\s1 "},
                     {QString(), "\\pard\\qj\\f0\\fs20 "}};
  for (const TOddilPosudku &s : sections) {
    expected.push_back({QString(), kJustified});
    expected.push_back({QStringLiteral("{BCelkem za oddíl \"") + s.NazevOddilu + QStringLiteral("\"\t") +
                            FormatMoney(2, s.CelkovaCenaOddilu) + Kc + QLatin1Char('}'),
                        "\\pard\\tqdec\\tx8100\\f0\\fs20 "});
    expected.push_back(
        {QStringLiteral("slovy: {B") + NumberToCzechWords(s.CelkovaCenaOddilu) + Kc + QLatin1Char('}'), kJustified});
  }
  EXPECT_EQ(Output(), RenderMarkup(expected));
}

// ---------------------------------------------------------------- groups and title-deed records

TEST_F(RecapTest, AGroupPricesItsMembersInNaturalOrderWithTreeLines) {
  // In natural order 2 comes before 10, while plain text order and the order of the member list
  // would both put 10 first.
  const TItem ten = Priced(1007, QStringLiteral("10"), 100.004);
  const TItem two = Priced(1008, QStringLiteral("2"), 20);
  // The share is stored twice under one field, as text for printing and as a number for the
  // calculation.
  const TItem group = Group(QStringLiteral("Skupina"), {ten.Id, two.Id}, [](TTableBuilder &t) {
    t.Bool(kGroupRecapTreeIdent, true)
        .Text(kOwnershipShareIdent, QStringLiteral("1/2"))
        .Double(kOwnershipShareIdent, 0.5);
  });
  // The members give 100.00 + 20.00 = 120, and the half share leaves 60. The tree lines keep the
  // members' prices before the share is applied.
  EXPECT_DOUBLE_EQ(ComputeItemPrice(group.Position, -1, true), 60.0);
  EXPECT_EQ(Visits, (QStringList{QStringLiteral("2"), QStringLiteral("10")}));
  EXPECT_EQ(RecapTreeLines, QString(2, kNbsp) + QStringLiteral("2\t20,00") + Kc + QStringLiteral("\r\n") +
                                QString(2, kNbsp) + QStringLiteral("10\t100,00") + Kc + QStringLiteral("\r\n"));
  EXPECT_TRUE(Wrote({{PriceLine(QStringLiteral("Cena zjištěná \"10\""), QStringLiteral("100,00")), kPriceLine},
                     {QString(), kJustified},
                     {QString(), QByteArray()}}));
  EXPECT_TRUE(WroteText(QStringLiteral("Cena vlastnického podílu")));
  // Pricing a group calls back into pricing its members, so the depth counter must be back at zero
  // when the outermost item is done.
  EXPECT_EQ(PricingDepth, 0);
}

TEST_F(RecapTest, TreeLinesOnlyInsideContainersAndNotForReferencedMembers) {
  // The well is reached in two ways, as a member of the group and through the house that refers to
  // it. Counting both would give 120 instead of 110.
  const TItem well = Priced(1007, QStringLiteral("Studna"), 10);
  const TItem house =
      Priced(1003, QStringLiteral("Dům"), 100, [&](TTableBuilder &t) { t.Int(kItemReferencesIdent, well.Id); });
  const TItem inner = Group(QStringLiteral("Vnitřní"), {well.Id, house.Id},
                            [](TTableBuilder &t) { t.Bool(kGroupRecapTreeIdent, true); });
  // The well is priced once, inside the house that refers to it.
  EXPECT_DOUBLE_EQ(ComputeItemPrice(inner.Position, -1, true), 110.0);
  EXPECT_EQ(Visits, (QStringList{QStringLiteral("Dům"), QStringLiteral("Studna")}));
  EXPECT_EQ(RecapTreeLines, QString(2, kNbsp) + QStringLiteral("Dům\t110,00") + Kc + QStringLiteral("\r\n"));

  // A building that refers to the group: no tree lines.
  RecapTreeLines.clear();
  // The outermost item is now a building, worth 1 plus the 110 of the group. The group's own
  // switch for tree lines is still on, but there is no container above to show them.
  const TItem outer =
      Priced(1003, QStringLiteral("Hlavní dům"), 1, [&](TTableBuilder &t) { t.Int(kItemReferencesIdent, inner.Id); });
  EXPECT_DOUBLE_EQ(ComputeItemPrice(outer.Position, -1, true), 111.0);
  EXPECT_TRUE(RecapTreeLines.isEmpty());
}

TEST_F(RecapTest, NestedGroupsUngroupedAndWithoutTotal) {
  const TItem a = Priced(1007, QStringLiteral("A"), 1);
  const TItem b = Priced(1008, QStringLiteral("B"), 2);
  // Shows its tree without its own total.
  const TItem sub =
      Group(QStringLiteral("Podskupina"), {b.Id}, [](TTableBuilder &t) { t.Bool(kGroupRecapTreeIdent, true); });
  // A general item of type 1 contributes its text and a price of zero. The 1000 stored in it must
  // not reach the total.
  const TItem annex = Item(kGeneralItemKind, QStringLiteral("Příloha"),
                           [](TTableBuilder &t) { t.Int(kTypeChoiceIdent, 1).Double(kPriceIdent, 1000); });
  // An ungrouped group has no line of its own, and its members move up to its level. The subgroup
  // keeps its own line, and its member B is indented one level below that.
  const TItem top = Group(QStringLiteral("Skupina"), {a.Id, sub.Id, annex.Id},
                          [](TTableBuilder &t) { t.Bool(kGroupUngroupedIdent, true); });
  EXPECT_DOUBLE_EQ(ComputeItemPrice(top.Position, -1, true), 3.0);
  // Ungrouped: the members stand at the group's level; the annex has no line.
  EXPECT_EQ(RecapTreeLines, QStringLiteral("A\t1,00") + Kc + QStringLiteral("\r\nPodskupina\t\r\n") +
                                QString(2, kNbsp) + QStringLiteral("B\t2,00") + Kc + QStringLiteral("\r\n"));
  // The annex also gets no closing price line in the report, whereas the subgroup does, even
  // though its recapitulation line shows no total.
  EXPECT_FALSE(WroteText(QStringLiteral("Cena zjištěná \"Příloha\"")));
  EXPECT_TRUE(Wrote(
      {{PriceLine(QStringLiteral("Cena zjištěná souhrnná \"Podskupina\""), QStringLiteral("2,00")), kPriceLine}}));
}

TEST_F(RecapTest, TitleDeedRecordWithOwnersAndShares) {
  // Collects the messages raised during pricing, so that the test can check both that there are
  // none and, later, that there is exactly one.
  TScriptedUserInterface ui;
  WriteOwnerList({{QStringLiteral("V1"), 1, QStringLiteral("Novák Jan"), QString(), false, 0},
                  {QStringLiteral("V2"), 1, QStringLiteral("Adamová Eva"), QString(), false, 0},
                  {QStringLiteral("V3"), 0, QStringLiteral("Nepoužitý"), QString(), false, 0}});
  const TItem house = Priced(1003, QStringLiteral("Dům"), 1000);
  const TItem plot = Priced(1007, QStringLiteral("Studna"), 200);
  // Builds the share table of a record: column 0 holds the share as text and as a number, column 1
  // the owner's ID. The third row names an owner who is not in the list. The inner function copies
  // FirstShare, because it runs after this one has returned.
  auto owners = [](double FirstShare) {
    return [FirstShare](TTableBuilder &t) {
      t.Text(kTitleDeedNumberIdent, QStringLiteral("123"))
          .Int(kOwnershipShareIdent, 4, 0, -1)
          .Text(kOwnershipShareIdent, QStringLiteral("1/2"), 0, 1)
          .Double(kOwnershipShareIdent, FirstShare, 0, 1)
          .Text(kOwnershipShareIdent, QStringLiteral("V2"), 1, 1)
          .Text(kOwnershipShareIdent, QStringLiteral("1/2"), 0, 2)
          .Double(kOwnershipShareIdent, 0.5, 0, 2)
          .Text(kOwnershipShareIdent, QStringLiteral("V1"), 1, 2)
          .Text(kOwnershipShareIdent, QStringLiteral("1/3"), 0, 3)
          .Double(kOwnershipShareIdent, 0.3, 0, 3)
          .Text(kOwnershipShareIdent, QStringLiteral("NEZNÁMÝ"), 1, 3);
    };
  };
  // The order of rows puts V2 first, with V1 second. Both hold one half, so each should come out
  // with 600 of the 1200.
  const TItem record = Group(QStringLiteral("LV 123"), {house.Id, plot.Id}, owners(0.5), kTitleDeedKind);

  // Outside a report there is no owner list and no table.
  EXPECT_DOUBLE_EQ(ComputeItemPrice(record.Position, -1, true), 1200.0);
  EXPECT_FALSE(WroteText(QStringLiteral("Vlastnické podíly")));
  // Tree lines for every member, kept for the recapitulation.
  EXPECT_EQ(RecapTreeLines, QString(2, kNbsp) + QStringLiteral("Dům\t1\u00a0000,00") + Kc + QStringLiteral("\r\n") +
                                QString(2, kNbsp) + QStringLiteral("Studna\t200,00") + Kc + QStringLiteral("\r\n"));

  // From here an owner list exists and the report counts as running, the state in which a record
  // writes its table and credits the owners.
  TReportOwnerListScope list;
  ReportRunning = true;
  ClearOutput();
  // The price stays at 1200. In a record the shares divide the price among the owners; they do not
  // reduce it as the share of a group does.
  EXPECT_DOUBLE_EQ(ComputeItemPrice(record.Position, -1, true), 1200.0);
  EXPECT_TRUE(Wrote({{QStringLiteral("{BVlastnické podíly pro LV č. 123}"), "\\pard\\keepn\\qj\\f0 "}}));
  EXPECT_TRUE(WroteText(QStringLiteral("1/2\tAdamová Eva\t{B600,00}")));
  EXPECT_TRUE(WroteText(QStringLiteral("1/2\tNovák Jan\t{B600,00}")));
  // A row with an unknown owner is left out of the table, and its 0.3 is not counted either. The
  // known shares then add up to exactly 1, so no message is expected.
  EXPECT_FALSE(WroteText(QStringLiteral("NEZNÁMÝ")));
  EXPECT_TRUE(WroteText(QStringLiteral("Celkem\t{B1\u00a0200,00}\t")));
  EXPECT_TRUE(ui.Messages.isEmpty());
  // Stops the test here if the list has another size, since the loops below draw conclusions from
  // every entry.
  ASSERT_EQ(ReportOwnerList->size(), 3);
  for (const TVlastnik &o : *ReportOwnerList) {
    // Pricing the record marks the owners it names as used and adds their part of the price. V3
    // has no share in it and stays unused with zero.
    EXPECT_EQ(o.Pouzit, o.ID != QStringLiteral("V3")) << o.ID.toStdString();
    EXPECT_DOUBLE_EQ(o.CenaCelkem, o.Pouzit ? 600.0 : 0.0);
  }

  // A variant run writes no table and adds nothing to the owners.
  ClearOutput();
  // The report is still running and the list is still there, so it is the variant run alone that
  // must hold back the table. If it credited the owners again, the sum below would be 2400.
  ComputePriceVariant(record.Position, false, true, false, false);
  EXPECT_FALSE(WroteText(QStringLiteral("Vlastnické podíly")));
  double owned = 0;
  for (const TVlastnik &o : *ReportOwnerList)
    owned += o.CenaCelkem;
  EXPECT_DOUBLE_EQ(owned, 1200.0);

  ClearOutput();
  // Works from the amounts gathered while the records were priced, so it has to come after them.
  // Owners not marked as used are left out.
  WriteRecapitulationByOwners();
  EXPECT_EQ(Output().left(RenderMarkup({{QString(), kJustified}}).size()), RenderMarkup({{QString(), kJustified}}));
  EXPECT_TRUE(Wrote({{QStringLiteral("{BZávěrečná rekapitulace dle vlastníků}"), "\\pard\\keepn\\qj\\f0\\fs24 "},
                     {QString(), "\\pard\\qj\\f0\\fs20 "}}));
  EXPECT_TRUE(WroteText(QStringLiteral("Adamová Eva\t{B600,00}")));
  EXPECT_TRUE(WroteText(QStringLiteral("Celkem\t{B1\u00a0200,00}\t")));
  EXPECT_FALSE(WroteText(QStringLiteral("Nepoužitý")));
  // The table state is global. Left set, it would affect how the text after the table is written.
  EXPECT_FALSE(StylTabulky.RadekTabulky);

  // Shares that add up to 0.9 are warned about.
  const TItem wrong = Group(QStringLiteral("LV 124"), {house.Id}, owners(0.4), kTitleDeedKind);
  ComputeItemPrice(wrong.Position, -1, true);
  // The shares are 0.4 + 0.5 = 0.9, the unknown owner again not counted. No message had come
  // before, so this one belongs to the second record, as its item id confirms.
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
  EXPECT_EQ(ui.Messages[0].IdPolozky, wrong.Id);
  EXPECT_TRUE(ui.Messages[0].Text.endsWith(QStringLiteral("součet vlastnických podílů není roven 1 !")));
}

// Both ways of having nothing to report: no owner list at all in the first call, and a list in
// which no owner is used in the second. Neither may leave even a heading.
TEST_F(RecapTest, NoOwnerRecapitulationWithoutUsedOwners) {
  WriteRecapitulationByOwners();
  WriteOwnerList({{QStringLiteral("V1"), 0, QStringLiteral("Novák"), QString(), false, 0}});
  TReportOwnerListScope list;
  WriteRecapitulationByOwners();
  EXPECT_TRUE(Output().isEmpty());
}

// ---------------------------------------------------------------- easements

TEST_F(RecapTest, EasementPricesByKind) {
  // The benefit is rounded to two decimals before it is multiplied: 1234.567 becomes 1234.57 and
  // ten times that is 12345.70, not 12345.67. Type 1 ignores the years, and type 2 ignores both
  // inputs.
  const struct {
    int Type;
    double Benefit, Years;
    double Expected;
    const char *Formula;
  } cases[] = {
      {0, 1234.56, 3, 3703.68, "Cena břemena\t1\u00a0234,56\u00a0Kč x 3 = {B3\u00a0703,68\u00a0Kč}"},
      // The period counts for five years at most, in the price as in the text.
      {0, 1000, 7, 5000, "Cena břemena\t1\u00a0000,00\u00a0Kč x 5 = {B5\u00a0000,00\u00a0Kč}"},
      {0, 1000, 5.4, 5000, "Cena břemena\t1\u00a0000,00\u00a0Kč x 5 = {B5\u00a0000,00\u00a0Kč}"},
      {1, 1234.567, 99, 12345.70, "Cena břemena\t1\u00a0234,57\u00a0Kč x 10 = {B12\u00a0345,70\u00a0Kč}"},
      {2, 5, 5, 10000, "Cena břemena\t{B10\u00a0000,00\u00a0Kč}"},
  };
  // High enough that none of the easements here is cut, although each of them takes its price off
  // the cap.
  EasementCap = 1e9;
  for (const auto &c : cases) {
    ClearOutput();
    const TItem e = Easement(QStringLiteral("Břemeno"), c.Type, c.Benefit, c.Years);
    EXPECT_DOUBLE_EQ(ComputeItemPrice(e.Position, -1, true), -c.Expected) << c.Type << " " << c.Years;
    EXPECT_TRUE(Wrote({{QString::fromUtf8(c.Formula), kPriceLine}})) << c.Type << " " << c.Years;
    EXPECT_TRUE(WroteText(QStringLiteral("Cena nemovité věci se o cenu tohoto věcného břemena snižuje.")));
  }
  ClearOutput();
  // Prices a period of seven years once more on a clean output, to check that the line with the
  // period also shows the five years used and not the seven entered.
  const TItem seven = Easement(QStringLiteral("Břemeno"), 0, 1000, 7);
  ComputeItemPrice(seven.Position, -1, true);
  EXPECT_TRUE(WroteText(QStringLiteral("Doba užívání\t{B5}\u00a0let")));
  EXPECT_TRUE(
      WroteText(QStringLiteral("Výpočet ceny věcného břemena podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                GetParagraphNumber(CurrentSection(), kEasementKind) +
                QStringLiteral("}. Roční užitek práva se násobí počtem let užívání práva, nejvýše však pěti.")));
}

TEST_F(RecapTest, EasementsShareOneCap) {
  // Each easement is worth 50 000 x 10 = 500 000. The first fits and leaves 300 000, so the second
  // is cut to that amount and the cap ends at zero.
  EasementCap = 800000;
  const TItem first = Easement(QStringLiteral("První"), 1, 50000, 0);
  const TItem second = Easement(QStringLiteral("Druhé"), 1, 50000, 0);
  EXPECT_DOUBLE_EQ(ComputeItemPrice(first.Position, -1, true), -500000.0);
  EXPECT_DOUBLE_EQ(EasementCap, 300000.0);
  // The sentence on the adjustment may appear only for the easement that was really cut.
  EXPECT_FALSE(WroteText(QStringLiteral("byla upravena")));
  EXPECT_DOUBLE_EQ(ComputeItemPrice(second.Position, -1, true), -300000.0);
  EXPECT_DOUBLE_EQ(EasementCap, 0.0);
  EXPECT_TRUE(Wrote({{QStringLiteral("Cena věcného břemena byla upravena na maximální stanovenou hodnotu 80\u00a0% "
                                     "zjištěné ceny nemovité věci, tj.\u00a0na {B300\u00a0000,00") +
                          Kc + QStringLiteral("}. Cena nemovité věci se o cenu tohoto věcného břemena snižuje.\r"),
                      "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}}));

  // A price equal to the cap stays; added easements leave the cap alone.
  EasementCap = 500000;
  EXPECT_DOUBLE_EQ(ComputeItemPrice(first.Position, -1, true), -500000.0);
  const TItem added = Easement(QStringLiteral("Přičítané"), 1, 50000, 0, false);
  // The cap is already at zero here, so a deducted easement would be cut to nothing. The added one
  // keeps its full price and its positive sign.
  EXPECT_DOUBLE_EQ(ComputeItemPrice(added.Position, -1, true), 500000.0);
  EXPECT_DOUBLE_EQ(EasementCap, 0.0);

  // Before 460/2009 there is no cap, though the rest still counts down.
  Load(Settings(dpUredni, kDecree456of2008));
  EasementCap = 100;
  EXPECT_DOUBLE_EQ(ComputeItemPrice(first.Position, -1, true), -500000.0);
  // The cap goes negative, to -499900, since without a limit the full price is still taken off.
  EXPECT_DOUBLE_EQ(EasementCap, 100 - 500000.0);
  EXPECT_TRUE(WroteText(QStringLiteral("Cena nemovitosti se o cenu")));

  // A market valuation is not capped and has its own sentence and no paragraph.
  Load(Settings(dpTrzni, kDecree53of2016));
  // A cap of zero would wipe out the price if it were applied, so the full 500 000 shows that a
  // market valuation leaves it aside.
  EasementCap = 0;
  ClearOutput();
  EXPECT_DOUBLE_EQ(ComputeItemPrice(first.Position, -1, true), -500000.0);
  EXPECT_TRUE(WroteText(QStringLiteral("Odhad hodnoty nemovitosti se o cenu tohoto věcného břemena snižuje.")));
  EXPECT_TRUE(WroteText(QStringLiteral("Patří-li právo určité osobě")));
  EXPECT_FALSE(WroteText(QStringLiteral("Výpočet ceny věcného břemena")));
}

// The share reduces the easement's own price: 1000 x 10 = 10 000, and a quarter of that is 2500,
// taken as negative. The cap is set far above it and plays no part.
TEST_F(RecapTest, EasementShareIsAppliedBeforeTheCap) {
  EasementCap = 1e9;
  const TItem e = Easement(QStringLiteral("Podíl"), 1, 1000, 0, true, [](TTableBuilder &t) {
    t.Text(kOwnershipShareIdent, QStringLiteral("1/4")).Double(kOwnershipShareIdent, 0.25);
  });
  EXPECT_DOUBLE_EQ(ComputeItemPrice(e.Position, -1, true), -2500.0);
}

// ---------------------------------------------------------------- general items

TEST_F(RecapTest, GeneralItemsByType) {
  // Type 0 counts its stored price, type 1 writes its heading but counts as zero, and type 2
  // neither counts nor shows a heading.
  const struct {
    int Type;
    double Expected;
    bool Heading;
  } cases[] = {{0, 1234.5, true}, {1, 0, true}, {2, 0, false}};
  for (const auto &c : cases) {
    ClearOutput();
    const TItem g = Item(kGeneralItemKind, QStringLiteral("Obecná"),
                         [&](TTableBuilder &t) { t.Int(kTypeChoiceIdent, c.Type).Double(kPriceIdent, 1234.5); });
    EXPECT_DOUBLE_EQ(ComputeItemPrice(g.Position, -1, true), c.Expected) << c.Type;
    EXPECT_EQ(WroteText(QStringLiteral("Obecná")), c.Heading) << c.Type;
    // The switch for headings is global and must be on again afterwards, also after type 2, or the
    // next item would lose its heading.
    EXPECT_TRUE(WriteNextItemHeading);
  }
}

TEST_F(RecapTest, GeneralItemTakesTheMeasureOfAnItemOrASection) {
  const TItem house = Priced(1003, QStringLiteral("Dům"), 700);
  // Priced takes no section argument, so the field that places the well in B is written through
  // More. Its id is not kept, because the well is reached through its section.
  Priced(1007, QStringLiteral("Studna v B"), 30, [](TTableBuilder &t) { t.Int(kItemSectionIdent, kB); });
  // Takes its price from the house but hides the calculation. The house is still priced in full,
  // with its text held back meanwhile.
  const TItem quiet = Item(kGeneralItemKind, QStringLiteral("Odkaz"), [&](TTableBuilder &t) {
    t.Bool(kPriceByReferenceIdent, true).Bool(kShowCalculationIdent, false).Int(kItemReferencesIdent, house.Id);
  });
  EXPECT_DOUBLE_EQ(ComputeItemPrice(quiet.Position, -1, true), 700.0);
  EXPECT_FALSE(WroteText(QStringLiteral("Výpočet Dům")));
  // Suppression has to end with the item that asked for it, or the rest of the report would stay
  // silent.
  EXPECT_FALSE(SuppressReportText);
  EXPECT_EQ(PricingDepth, 0);

  ClearOutput();
  // A whole section is referred to through the same field as an item, with its id converted by
  // SectionIDToRef. The price is then the sum of that section, here the single well for 30.
  const TItem section = Item(kGeneralItemKind, QStringLiteral("Oddíl B"), [&](TTableBuilder &t) {
    t.Bool(kPriceByReferenceIdent, true).Int(kItemReferencesIdent, SectionIDToRef(kB));
  });
  EXPECT_DOUBLE_EQ(ComputeItemPrice(section.Position, -1, true), 30.0);
  EXPECT_TRUE(WroteText(QStringLiteral("Výpočet Studna v B")));
  // Pricing B needs its settings loaded, so this checks that A has been put back for the items
  // that follow.
  EXPECT_EQ(LoadedSectionId, kA);

  // This item lies in the section it takes its price from, so pricing that section leads back to
  // the item itself and has to be stopped by an exception.
  const TItem own = Item(kGeneralItemKind, QStringLiteral("Vlastní oddíl"), [&](TTableBuilder &t) {
    t.Bool(kPriceByReferenceIdent, true).Int(kItemReferencesIdent, SectionIDToRef(kA));
  });
  try {
    ComputeItemPrice(own.Position, -1, true);
    // Reached only if no exception was thrown. Without it the test would pass silently when the
    // cycle goes unnoticed.
    ADD_FAILURE() << "no cycle";
  } catch (const Exception &e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("\"Vlastní oddíl\""))) << e.Message().toStdString();
  }
  // The exception leaves through several nested pricing calls, and each must undo its own change.
  // A leftover depth, stack entry or suppression would spoil the next item priced.
  EXPECT_EQ(PricingDepth, 0);
  EXPECT_EQ(PricingStackCount, 0);
  EXPECT_FALSE(SuppressReportText);
}

// The general item's heading goes on a new page where the section it is
// priced under says so, whatever the loaded section's setting.
TEST_F(RecapTest, AGeneralItemFollowsTheSettingsOfTheSectionGiven) {
  // The given and the loaded settings are opposite in both passes, so reading the wrong one fails
  // whichever way the switch stands.
  for (const bool newPage : {true, false}) {
    SCOPED_TRACE(newPage);
    TDataOddilu given = Settings(dpUredni, kDecree53of2016);
    given.PolozkaNaNoveStrance = newPage;
    ChangeCurrentSection([&](TDataOddilu &s) { s.PolozkaNaNoveStrance = !newPage; });
    // Taken after the change above, so the final comparison shows that pricing under other
    // settings leaves the loaded ones as they were.
    const TDataOddilu loaded = CurrentSection();
    const TItem g = Item(kGeneralItemKind, QStringLiteral("Obecná"),
                         [&](TTableBuilder &t) { t.Int(kTypeChoiceIdent, 0).Double(kPriceIdent, 250); });
    ClearOutput();
    // Global state that the first pass, which writes a page break, could carry over into the
    // second. Both passes start from the same value.
    PageBreakWritten = false;
    // Takes the settings as an argument, unlike ComputeItemPrice, which makes it possible to price
    // under a section that is not loaded.
    EXPECT_DOUBLE_EQ(ItemPriceByKind(g.Position, kGeneralItemKind, given), 250);
    EXPECT_EQ(Output().contains(kPageBreakParagraph), newPage);
    EXPECT_TRUE(WroteText(QStringLiteral("Obecná")));
    EXPECT_EQ(CurrentSection(), loaded);
  }
}

// The group, title-deed and easement writers price under the settings they
// are given, not under those of the loaded section.
TEST_F(RecapTest, TheSummaryWritersFollowTheSectionGivenNotTheLoadedOne) {
  TDataOddilu costValue = Settings(dpUredni, kDecree53of2016);
  costValue.VecnaHodnota = true;
  // Each case pairs the settings given with loaded ones that would produce other text, and
  // NotWritten lists the wording the loaded ones would bring or that does not belong to the case.
  // In the first case the loaded decree would also apply the cap of 0 and turn -3000 into zero.
  const struct {
    const char *Name;
    int Kind;
    TDataOddilu Given, Loaded;
    double Cap, Price;
    std::vector<QString> Written, NotWritten;
  } cases[] = {
      // Crowns of the old currency and no cap before 460/2009.
      {"easement before 178/1994",
       kEasementKind,
       Settings(dpUredni, kDecree611of1992),
       Settings(dpUredni, kDecree53of2016),
       0,
       -3000,
       {QStringLiteral("Cena břemena\t1\u00a0000,00\u00a0Kčs x 3 = {B3\u00a0000,00\u00a0Kčs}"),
        QStringLiteral("Cena nemovitosti se o cenu tohoto věcného břemena snižuje.")},
       {QStringLiteral("byla upravena"), QStringLiteral("nemovité věci")}},
      {"easement of a market valuation",
       kEasementKind,
       Settings(dpTrzni, kDecree53of2016),
       Settings(dpUredni, kDecree456of2008),
       0,
       -3000,
       {QStringLiteral("Odhad hodnoty nemovitosti se o cenu tohoto věcného břemena snižuje.")},
       {QStringLiteral("Výpočet ceny věcného břemena"), QStringLiteral("Kčs")}},
      {"easement capped from 460/2009",
       kEasementKind,
       Settings(dpUredni, kDecree53of2016),
       Settings(dpTrzni, kDecree456of2008),
       1000,
       -1000,
       {QStringLiteral("Výpočet ceny věcného břemena podle {G") +
            GetLegalReferencePrefix(Settings(dpUredni, kDecree53of2016)) +
            GetParagraphNumber(Settings(dpUredni, kDecree53of2016), kEasementKind) +
            QStringLiteral("}. Roční užitek práva se násobí počtem let užívání práva, nejvýše však pěti."),
        QStringLiteral("Cena věcného břemena byla upravena na maximální stanovenou hodnotu 80\u00a0% zjištěné ceny "
                       "nemovité věci")},
       {QStringLiteral("Odhad hodnoty")}},
      {"group of a cost-value section",
       kGroupKind,
       costValue,
       Settings(dpUredni, kDecree53of2016),
       0,
       20,
       {PriceLine(QStringLiteral("Věcná hodnota \"Studna\""), QStringLiteral("20,00"))},
       {QStringLiteral("Cena zjištěná \"Studna\"")}},
      {"title deed of an old decree",
       kTitleDeedKind,
       Settings(dpUredni, kDecree611of1992),
       Settings(dpUredni, kDecree53of2016),
       0,
       20,
       {QStringLiteral("{C{PCena zjištěná \"Studna\"\t20,00\u00a0Kčs\t}}")},
       {QStringLiteral("20,00\u00a0Kč\t")}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    Load(c.Loaded);
    const TDataOddilu loaded = CurrentSection();
    // A new member for each pass. Only the group and the title-deed cases use it, and its 20 is
    // then their whole price.
    const TItem member = Priced(1008, QStringLiteral("Studna"), 20);
    // The easement is of type 0 with 1000 for three years, 3000 in all. In the capped case 1000 of
    // that remains.
    const TItem item = c.Kind == kEasementKind ? Easement(QStringLiteral("Břemeno"), 0, 1000, 3)
                                               : Group(QStringLiteral("Celek"), {member.Id}, {}, c.Kind);
    // Set on every pass, because pricing a deducted easement lowers it.
    EasementCap = c.Cap;
    ClearOutput();
    EXPECT_DOUBLE_EQ(ItemPriceByKind(item.Position, c.Kind, c.Given), c.Price);
    for (const QString &text : c.Written)
      EXPECT_TRUE(WroteText(text)) << text.toStdString();
    // The unwanted "20,00 Kč" in the title-deed case ends with a tab on purpose: Kč is also the
    // beginning of Kčs, so without the tab it would be found in the correct line.
    for (const QString &text : c.NotWritten)
      EXPECT_FALSE(WroteText(text)) << text.toStdString();
    EXPECT_EQ(CurrentSection(), loaded);
  }
}

TEST_F(RecapTest, TheSummaryWritersAreRegisteredUnderTheirNames) {
  ClearItemWriters();
  RegisterSummaryItemWriters();
  for (TItemWriter w : {TItemWriter::PriceGroup, TItemWriter::PriceTitleDeedRecord, TItemWriter::PriceEasement,
                        TItemWriter::PriceGeneralItem})
    EXPECT_TRUE(IsItemWriterRegistered(w)) << ItemWriterName(w).toStdString();
  EXPECT_EQ(MissingItemWriters().size(), kItemWriterCount - 4);
}
