// Item headings, justification blocks, warnings about items, first-use
// explanations and building ages.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/document/uRozhraniOken.h"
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

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

const QChar kNbsp(0x00A0);

// A message window that keeps its entries in memory. Once OknoZpravy points to it, warnings land
// here and not in the scripted user interface, so tests can read back the item, the text and the
// type in the order of arrival.
class TFakeMessages final : public IOknoZpravy {
public:
  int PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) override {
    FZpravy.append({idPolozky, zprava, typ});
    return int(FZpravy.size() - 1);
  }
  void AktualizujZpravy() override {}
  void ZobrazZpravy(int) override {}
  void OdstranZpravy() override { FZpravy.clear(); }
  const QVector<TZprava> &Zpravy() const override { return FZpravy; }

private:
  QVector<TZprava> FZpravy;
};

class ItemHeadingTest : public ReportDocumentFixture {
protected:
  ItemHeadingTest() : ReportDocumentFixture(QStringLiteral("heading")) {}
  // Warnings start switched off here; a test that wants them sets ReportRunning itself.
  // WriteNextItemHeading must be true, since a false value would skip the first heading, and depth
  // 1 stands for a top-level item.
  void SetUp() override {
    ReportDocumentFixture::SetUp();
    ResetItemHeadingState();
    ResetUserTextState();
    ReportRunning = false;
    WriteNextItemHeading = true;
    PageBreakWritten = false;
    PricingDepth = 1;
    CurrentReportItemName.clear();
  }
  void TearDown() override {
    // Some tests point this global at a window that lives on their own stack. It is gone by the
    // time the test body ends, so the pointer must be cleared before another test tries to report
    // through it.
    OknoZpravy = nullptr;
    ReportRunning = false;
    PricingDepth = 0;
    CurrentReportItemName.clear();
    ResetItemHeadingState();
    ReportDocumentFixture::TearDown();
  }
  // Writes an item and makes it the current table; returns its position.
  int MakeItem(TTableBuilder table) { return WriteItem(table); }
  // Supplies both the name and the description, because a heading throws when either is missing.
  // Tests of incomplete items build their tables by hand instead.
  int MakeItem(const QString &name, const QByteArray &description = "Popis") {
    TTableBuilder table(dm.IOEngine, 1010);
    table.Text(kItemNameIdent, name).String(kItemDescriptionIdent, description);
    return MakeItem(table);
  }
};

// ---------------------------------------------------------------- symbols and prefixes

TEST_F(ItemHeadingTest, SaleabilitySymbolByDecree) {
  // The flag selects between the form with subscript markup and the plain one. For the decrees
  // that use "pp" there is nothing to lower, so both forms are the same.
  const struct {
    int Decree;
    const char *Markup, *Plain;
  } cases[] = {
      {kDecree450of2012, "K{Dp}", "Kp"}, {kDecree178of1994, "K{Dp}", "Kp"}, {kPrinciples14Feb2008, "K{Dp}", "Kp"},
      {kDecree441of2013, "pp", "pp"},    {kDecree53of2016, "pp", "pp"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    QString symbol;
    GetSaleabilityCoefficientSymbol(CurrentSection(), true, symbol);
    EXPECT_EQ(symbol, QLatin1String(c.Markup)) << c.Decree;
    GetSaleabilityCoefficientSymbol(CurrentSection(), false, symbol);
    EXPECT_EQ(symbol, QLatin1String(c.Plain)) << c.Decree;
  }
}

TEST_F(ItemHeadingTest, MessagePrefixNamesTheItemWithNoBreakSpaces) {
  MakeItem(QStringLiteral("Rodinný dům č. 5"));
  QString prefix;
  GetItemMessagePrefix(prefix);
  // The spaces inside the item's own name are replaced too, so the whole prefix stays on one line.
  // The text that follows it keeps its ordinary spaces.
  EXPECT_EQ(prefix, QStringLiteral("Položka\u00a0\"Rodinný\u00a0dům\u00a0č.\u00a05\":\u00a0"));
  EXPECT_FALSE(prefix.contains(QLatin1Char(' ')));
  EXPECT_EQ(PrefixNoBreakSpace(QStringLiteral("m2")), kNbsp + QStringLiteral("m2"));
}

TEST_F(ItemHeadingTest, WarningsOnlyWhileAReportRuns) {
  TScriptedUserInterface ui;
  const int first = MakeItem(QStringLiteral("Garáž"));
  const int firstId = lastId;
  MakeItem(QStringLiteral("Dům"));

  // The same warning is tried in three states: no report running, a running report with its text
  // suppressed, and a report that really writes. The first two must stay silent.
  WarnAboutItem(QStringLiteral("chybí údaj"), tzVarovani, first);
  ReportRunning = true;
  SuppressReportText = true;
  WarnAboutItem(QStringLiteral("chybí údaj"), tzVarovani, first);
  EXPECT_TRUE(ui.Messages.isEmpty());

  SuppressReportText = false;
  WarnAboutItem(QStringLiteral("chybí údaj"), tzChyba, first);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].IdPolozky, firstId);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  // The prefix names the current item, the id is that of the table at Position.
  EXPECT_EQ(ui.Messages[0].Text, QStringLiteral("Položka\u00a0\"Dům\":\u00a0chybí údaj"));

  // Without a position there is no table to take an ID from, so -1 is passed through as the item's
  // ID.
  WarnAboutItem(QStringLiteral("bez položky"), tzInformace, -1);
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_EQ(ui.Messages[1].IdPolozky, -1);

  TFakeMessages window;
  // With a message window present the warning goes there and no longer to the user interface,
  // whose count therefore stays at two.
  OknoZpravy = &window;
  WarnAboutItem(QStringLiteral("jiný údaj"), tzVarovani, first);
  ASSERT_EQ(window.PocetZprav(), 1);
  EXPECT_EQ(window.Zpravy()[0].IDPolozky, firstId);
  EXPECT_EQ(ui.Messages.size(), 2);
}

// A finding that must always be told is told once per run: the same text
// under an earlier run's heading does not stand in for the later run's.
TEST_F(ItemHeadingTest, AnAlwaysToldFindingIsToldAgainUnderALaterRunsHeading) {
  const int item = MakeItem(QStringLiteral("Dům"));
  TFakeMessages window;
  OknoZpravy = &window;
  ReportRunning = true;
  // An ordinary warning would be dropped in this state, as the test above shows. The always-told
  // variant has to get through.
  SuppressReportText = true;
  const auto texts = [&] {
    QStringList out;
    for (const TZprava &z : window.Zpravy())
      out << z.Zprava;
    return out;
  };
  const QString finding = QStringLiteral("Položka\u00a0\"Dům\":\u00a0chybí údaj");
  // Each title opens a run. The repeated warning under the first title is dropped as a duplicate,
  // while the same text under the second is added again, which gives four entries in total.
  window.PridejZpravu(-1, QStringLiteral("Běh 1"), tzTitulek);
  WarnAboutItemAlways(QStringLiteral("chybí údaj"), tzVarovani, item);
  WarnAboutItemAlways(QStringLiteral("chybí údaj"), tzVarovani, item);
  window.PridejZpravu(-1, QStringLiteral("Běh 2"), tzTitulek);
  WarnAboutItemAlways(QStringLiteral("chybí údaj"), tzVarovani, item);
  SuppressReportText = false;
  EXPECT_EQ(texts(), (QStringList{QStringLiteral("Běh 1"), finding, QStringLiteral("Běh 2"), finding}));
}

// A decree lookup that meets a code outside its table warns about the item
// whose table is open, while a report runs.
TEST_F(ItemHeadingTest, DecreeDataWarningsGoToTheItemBeingPriced) {
  TScriptedUserInterface ui;
  // The hook is a global. It is saved here and put back before the first ASSERT, because a failing
  // ASSERT leaves the test at once and would skip a later restore.
  const TDecreeDataWarning previous = DecreeDataWarning;
  InstallDecreeDataWarning();
  MakeItem(QStringLiteral("Hala"));
  const int id = lastId;
  WarnAboutDecreeData(QStringLiteral("mimo tabulku"));
  EXPECT_TRUE(ui.Messages.isEmpty());
  ReportRunning = true;
  WarnAboutDecreeData(QStringLiteral("mimo tabulku"));
  DecreeDataWarning = previous;
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].IdPolozky, id);
  EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
  EXPECT_EQ(ui.Messages[0].Text, QStringLiteral("Položka\u00a0\"Hala\":\u00a0mimo tabulku"));
}

// ---------------------------------------------------------------- heading

TEST_F(ItemHeadingTest, TopLevelHeadingIsUnderlinedOnAWhiteHighlight) {
  ReportStyle.BarvaRadkuNazvu = 0xFFFFFF;
  // The braces belong to the name itself, although the report's markup also uses them, so this
  // name shows how a heading deals with such characters.
  MakeItem(QStringLiteral("Garáž {č. 1}"));
  WriteItemHeading(CurrentSection(), QString(), false);
  EXPECT_EQ(stream.data(), ReadGolden("heading_top_underlined.rtf", stream.data()));
  EXPECT_EQ(ReportColourIndexes[rcZvyraznenyText], 5);
  EXPECT_TRUE(WriteNextItemHeading);
}

TEST_F(ItemHeadingTest, NestedSampleHeadingIsHighlighted) {
  ReportStyle.BarvaRadkuNazvu = 0xC0C0C0;
  MakeItem(QStringLiteral("Byt 2+1"), ToCp1250(QStringLiteral("Byt v osobním vlastnictví")));
  WriteItemHeading(CurrentSection(), QStringLiteral("Vzorek "), true);
  EXPECT_EQ(stream.data(), ReadGolden("heading_sample_highlighted.rtf", stream.data()));
  EXPECT_EQ(ReportColourIndexes[rcZvyraznenyText], 5);
}

TEST_F(ItemHeadingTest, HeadingSizeByDepth) {
  MakeItem(QStringLiteral("Dům"));
  // RTF counts \fs in half points, so a top-level heading is set in 12 points with style 2. One
  // level deeper, or nested at the top level, it shrinks to 10 points with style 3; either
  // condition is enough.
  for (const auto &[depth, nested, prefix] : {std::tuple{1, false, "\\pard\\keepn\\qj\\f0\\fs24\\tqr\\tx8800\\s2 "},
                                              std::tuple{2, false, "\\pard\\keepn\\qj\\f0\\fs20\\tqr\\tx8800\\s3 "},
                                              std::tuple{1, true, "\\pard\\keepn\\qj\\f0\\fs20\\tqr\\tx8800\\s3 "}}) {
    ClearStream();
    PricingDepth = depth;
    WriteItemHeading(CurrentSection(), QString(), nested);
    EXPECT_TRUE(stream.data().contains(QByteArray("\\par\r\n") + prefix)) << depth << nested;
  }
}

TEST_F(ItemHeadingTest, ItemStartsOnANewPageUnlessOneWasJustStarted) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.PolozkaNaNoveStrance = true; });
  MakeItem(QStringLiteral("Dům"));
  WriteItemHeading(CurrentSection(), QString(), false);
  // The page-break paragraph is the prefix of an empty line.
  EXPECT_TRUE(stream.data().startsWith(kPageBreakParagraph + "\\par\r\n\\pard\\par\r\n")) << stream.data().constData();

  ClearStream();
  // Says that the previous output already ended with a page break. A second one would leave an
  // empty page, so the heading starts with its plain empty line although the section asks for new
  // pages.
  PageBreakWritten = true;
  WriteItemHeading(CurrentSection(), QString(), false);
  EXPECT_TRUE(stream.data().startsWith("\\pard\\par\r\n"));

  ClearStream();
  ChangeCurrentSection([&](TDataOddilu &s) { s.PolozkaNaNoveStrance = false; });
  PageBreakWritten = false;
  WriteItemHeading(CurrentSection(), QString(), false);
  EXPECT_TRUE(stream.data().startsWith("\\pard\\par\r\n"));
}

TEST_F(ItemHeadingTest, SkippedHeadingIsWrittenAgainNextTime) {
  MakeItem(QStringLiteral("Kůlna"));
  // The flag works for one heading. The skipped call sets it back to true itself, so the next
  // heading is written without the caller doing anything.
  WriteNextItemHeading = false;
  WriteItemHeading(CurrentSection(), QString(), false);
  EXPECT_FALSE(stream.data().contains("K\\'f9lna"));
  EXPECT_TRUE(WriteNextItemHeading);
  WriteItemHeading(CurrentSection(), QString(), false);
  EXPECT_TRUE(stream.data().contains("K\\'f9lna"));
}

TEST_F(ItemHeadingTest, HeadingNeedsNameAndDescription) {
  TTableBuilder noDescription(dm.IOEngine, 1010);
  noDescription.Text(kItemNameIdent, QStringLiteral("Dům"));
  MakeItem(noDescription);
  EXPECT_THROW(WriteItemHeading(CurrentSection(), QString(), false), Exception);
  // The colour index reads 5 after the failed heading just as after a finished one, so an
  // exception must not leave another value behind for the items that follow.
  EXPECT_EQ(ReportColourIndexes[rcZvyraznenyText], 5);

  TTableBuilder noName(dm.IOEngine, 1010);
  noName.String(kItemDescriptionIdent, "Popis");
  MakeItem(noName);
  try {
    WriteItemHeading(CurrentSection(), QString(), false);
    FAIL() << "no exception";
  } catch (const Exception &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Not found"));
  }
}

TEST_F(ItemHeadingTest, DescriptionGoesInAsUserTextWithItsPictures) {
  // The description is stored compressed. The heading unpacks it into EmbeddedTexts and writes a
  // marker in its place, so the stream holds no part of the text itself.
  QByteArray packed;
  CompressText("{\\rtf1\\ansi Popis stavby\\par}", packed);
  TTableBuilder table(dm.IOEngine, 1010);
  table.Text(kItemNameIdent, QStringLiteral("Dům")).String(kItemDescriptionIdent, packed);
  MakeItem(table);
  WriteItemHeading(CurrentSection(), QString(), false);
  ASSERT_EQ(EmbeddedTextCount, 1);
  EXPECT_EQ(EmbeddedTexts[0], "{\\rtf1\\ansi Popis stavby\\par}");
  EXPECT_TRUE(stream.data().endsWith(EmbeddedTextMarker(0).toLatin1() + "\\par\r\n"));
}

// ---------------------------------------------------------------- justifications

TEST_F(ItemHeadingTest, BasePriceJustification) {
  // A justification is printed when its text exists and the flag is 1 or was never stored. With a
  // coefficient of 1 and flag 0 nothing is written, but 1.2 without a text produces the notice
  // that it is missing. 1.0000001 counts as 1, so a rounding remainder demands no justification.
  const struct {
    double Coefficient;
    int Flag; // -1: not stored
    const char *Text;
    const char *Golden;
  } cases[] = {
      {1.0, 0, "", nullptr},
      {1.0, 1, "Pozemek je svažitý", "heading_base_price_text.rtf"},
      {1.0, -1, "Pozemek je svažitý", "heading_base_price_text.rtf"},
      {1.2, 0, "", "heading_base_price_missing.rtf"},
      {1.0000001, 0, "", nullptr},
  };
  for (const auto &c : cases) {
    ClearStream();
    TTableBuilder table(dm.IOEngine, 1010);
    table.Text(kItemNameIdent, QStringLiteral("Pozemek")).Text(kBasePriceJustificationIdent, QString::fromUtf8(c.Text));
    // Flag and text share one ident. Leaving the flag out for -1 makes an item that has the text
    // alone.
    if (c.Flag >= 0)
      table.Int(kBasePriceJustificationIdent, c.Flag);
    MakeItem(table);
    WriteBasePriceJustification(c.Coefficient);
    if (c.Golden)
      EXPECT_EQ(stream.data(), ReadGolden(c.Golden, stream.data())) << c.Coefficient << " " << c.Flag;
    else
      EXPECT_TRUE(stream.data().isEmpty()) << c.Coefficient << " " << c.Flag;
  }
}

TEST_F(ItemHeadingTest, ObjectivisationJustification) {
  TTableBuilder missing(dm.IOEngine, 1010);
  missing.Text(kItemNameIdent, QStringLiteral("Byt")).Int(kObjectivisationJustificationIdent, 0);
  MakeItem(missing);
  WriteObjectivisationJustification();
  EXPECT_EQ(stream.data(), ReadGolden("heading_objectivisation_missing.rtf", stream.data()));

  ClearStream();
  TTableBuilder given(dm.IOEngine, 1010);
  given.Text(kItemNameIdent, QStringLiteral("Byt"))
      .Text(kObjectivisationJustificationIdent, QStringLiteral("Váhy dle trhu"));
  MakeItem(given);
  WriteObjectivisationJustification();
  EXPECT_TRUE(stream.data().contains("V\\'e1hy dle trhu"));
  // Bold in colour 10 must not appear once a text has been given.
  EXPECT_FALSE(stream.data().contains("\\b\\cf10"));
}

// ---------------------------------------------------------------- first use

TEST_F(ItemHeadingTest, SecondItemOfAKindByDescriptionMode) {
  // Mode 0 writes a sentence that refers to the first garage, mode 1 writes nothing, and mode 2
  // asks for the full explanation again. A return value of true tells the caller to write it.
  const struct {
    int Mode;
    bool SecondInFull;
    bool Reference;
  } cases[] = {{0, false, true}, {1, false, false}, {2, true, false}};
  for (const auto &c : cases) {
    ResetItemHeadingState();
    ClearStream();
    CalcDescriptionMode = c.Mode;
    MakeItem(QStringLiteral("Garáž A"));
    EXPECT_TRUE(FirstUseOrReferPriceDerivation(1010, QStringLiteral("garáže"), "\\pard\\qj\\f0 "));
    // Keys of price derivations start at 1000, so key 1010 is entry 10. The entry names the item
    // that holds the full explanation: in mode 2 the second garage replaces the first, in the
    // other modes the first one stays.
    EXPECT_EQ(PriceDerivationRegistry[10], QStringLiteral("Garáž A"));
    EXPECT_TRUE(stream.data().isEmpty());

    MakeItem(QStringLiteral("Garáž B"));
    EXPECT_EQ(FirstUseOrReferPriceDerivation(1010, QStringLiteral("garáže"), "\\pard\\qj\\f0 "), c.SecondInFull);
    if (c.Reference)
      EXPECT_EQ(stream.data(), ReadGolden("heading_first_use_reference.rtf", stream.data()));
    else
      EXPECT_TRUE(stream.data().isEmpty()) << c.Mode;
    EXPECT_EQ(PriceDerivationRegistry[10], c.SecondInFull ? QStringLiteral("Garáž B") : QStringLiteral("Garáž A"));
  }
}

TEST_F(ItemHeadingTest, ValueEstimateSharesTheRegistryWithPriceDerivation) {
  CalcDescriptionMode = 0;
  MakeItem(QStringLiteral("Chata"));
  EXPECT_TRUE(FirstUseOrReferValueEstimate(1020, QStringLiteral("chaty"), ""));
  // The estimate has already taken entry 20, so the derivation finds it used and refers to it. An
  // empty prefix makes the reference fall back to its default paragraph with tab stops.
  EXPECT_FALSE(FirstUseOrReferPriceDerivation(1020, QStringLiteral("chaty"), ""));
  EXPECT_TRUE(stream.data().startsWith("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 Postup zji\\'9at\\'ecn\\'ed ceny chaty"));
  // Computations have a registry of their own, so number 20 is still free there although the price
  // derivation with the same entry is taken.
  EXPECT_TRUE(FirstUseOrReferComputation(20, QStringLiteral("chaty"), ""));
}

TEST_F(ItemHeadingTest, ExplanationInAReferencedItemNamesTheOuterItem) {
  CalcDescriptionMode = 0;
  // While an item is priced inside another one, this name goes into the registry in place of the
  // open item's. The reader is then sent to "Rodinný dům", under whose heading the explanation
  // stands.
  CurrentReportItemName = QStringLiteral("Rodinný dům");
  MakeItem(QStringLiteral("Pozemek pod domem"));
  EXPECT_TRUE(FirstUseOrReferComputation(7, QStringLiteral("indexu"), ""));
  EXPECT_EQ(ComputationRegistry[7], QStringLiteral("Rodinný dům"));
  EXPECT_FALSE(FirstUseOrReferComputation(7, QStringLiteral("indexu"), ""));
  EXPECT_TRUE(stream.data().contains("Postup v\\'fdpo\\'e8tu indexu je uveden v\\'a0ocen\\'ecn\\'ed polo\\'9eky "
                                     "\"Rodinn\\'fd d\\'f9m\"."));
}

TEST_F(ItemHeadingTest, BlocksOutsideTheRegistriesAreAlwaysWrittenInFull) {
  CalcDescriptionMode = 0;
  MakeItem(QStringLiteral("Dům"));
  for (int i = 0; i < 2; ++i) {
    // Numbers with no entry, -1 and 1000 for computations and 999 and 2001 for price derivations,
    // cannot be remembered. They return true each time, so the explanation is repeated and never
    // lost.
    EXPECT_TRUE(FirstUseOrReferComputation(1000, QStringLiteral("x"), ""));
    EXPECT_TRUE(FirstUseOrReferComputation(-1, QStringLiteral("x"), ""));
    EXPECT_TRUE(FirstUseOrReferPriceDerivation(999, QStringLiteral("x"), ""));
    EXPECT_TRUE(FirstUseOrReferPriceDerivation(2001, QStringLiteral("x"), ""));
  }
  EXPECT_TRUE(stream.data().isEmpty());
  // Key 2000 still has an entry. The second call runs only when the first returned true, and it
  // must then find the key used, so the pair can never both be true.
  EXPECT_FALSE(FirstUseOrReferPriceDerivation(2000, QStringLiteral("x"), "") &&
               FirstUseOrReferPriceDerivation(2000, QStringLiteral("x"), ""));
}

TEST_F(ItemHeadingTest, ResetEmptiesTheRegistries) {
  MakeItem(QStringLiteral("Dům"));
  FirstUseOrReferComputation(3, QStringLiteral("x"), "");
  FirstUseOrReferPriceDerivation(1500, QStringLiteral("x"), "");
  // The reset covers this flag as well as the two registries, so a new report does not inherit it.
  SetMarketValueWithoutPlots(true);
  ResetItemHeadingState();
  EXPECT_TRUE(ComputationRegistry[3].isEmpty());
  EXPECT_TRUE(PriceDerivationRegistry[500].isEmpty());
  EXPECT_FALSE(MarketValueWithoutPlots);
}

// ---------------------------------------------------------------- ages

TEST_F(ItemHeadingTest, AgeFromAYearOrAnAge) {
  Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
  // Values below 1000 are ages and the rest are years: 999 stays 999, but 1000 gives 2015 - 1000 =
  // 1015. Fractions are rounded first, 1989.6 to the year 1990 and so to 25, and 12.5 to 13. A
  // year after the valuation, such as 2020, gives 0 and not a negative age.
  const struct {
    double Value;
    int Age;
  } cases[] = {{999, 999}, {1000, 1015}, {1990, 25}, {1989.6, 25}, {2015, 0},
               {2020, 0},  {12.4, 12},   {12.5, 13}, {0, 0}};
  for (const auto &c : cases)
    EXPECT_EQ(GetAgeFromYearOrAge(c.Value, CurrentSection().OceneniKDatu), c.Age) << c.Value;
}

TEST_F(ItemHeadingTest, BuildingAgeText) {
  Document.ValuationDate(DateToDayNumber(QDate(2015, 1, 1)));
  // The Czech noun depends on the number: 1 rok, 2 roky, 25 let, 0 roků. The bracket with the year
  // appears only when a year was entered, with "stavba" standing in for an empty label. The year
  // is shown rounded, so 2014.6 is printed as 2015 and the age is 0.
  const struct {
    const char *Label;
    double Value;
    QString Expected;
  } cases[] = {
      {"", 1990, QStringLiteral("{B25}\u00a0let (stavba z roku 1990)")},
      {"přístavba", 2013, QStringLiteral("{B2}\u00a0roky (přístavba z roku 2013)")},
      {"", 2014.6, QStringLiteral("{B0}\u00a0roků (stavba z roku 2015)")},
      {"", 1, QStringLiteral("{B1}\u00a0rok")},
      {"stavba", 30, QStringLiteral("{B30}\u00a0let")},
  };
  for (const auto &c : cases) {
    QString text;
    FormatBuildingAge(CurrentSection(), QString::fromUtf8(c.Label), text, c.Value);
    EXPECT_EQ(text, c.Expected) << c.Value;
  }
}

} // namespace
