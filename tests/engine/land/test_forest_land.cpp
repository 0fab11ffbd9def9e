// Forest land: by forest site type in the official valuation of each decree
// period, under the state-property procedures and as a guideline value, and
// by the kind of stand and the site class of the oldest decrees; deductions
// rounded to the calculation precision, the minimum prices, the itemised
// deductions as footnotes and a site class outside the table.

#include "decree/uDataPredpisu.h"
#include "engine/land/uLesniPozemek.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

constexpr int kGrid = kStandTableIdent;
// Paragraph settings with the tab stops of the parcel rows. In RTF they hold until the next
// \\pard, which is why only the first line of a run of expected lines carries a prefix and the
// ones after it have an empty one.
const QByteArray kRowPrefix = "\\pard\\tx600\\tx2600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\"
                              "tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kTotalRule = "\\pard\\qj\\tqr\\tx8800\\f0 ";
const QByteArray kTotal = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// Kind 1018: SLT, ZC, deduction, area. Kind 1059: stand, site class, area
// (text and number alike).
struct TParcel {
  // The defaults describe a parcel with a site type but no price, deduction or area. Deduction is
  // a percentage with its sign, so -30 leaves 70 % of ZC.
  const char *Number = "1";
  const char *Description = "les";
  const char *Slt = "3K";
  double ZC = 0, Deduction = 0, Area = 0;
};
// Stand and site class are stored as a text, which the report shows, and a number, which selects
// the price. The stand's number is 1 for the deciduous "listnaté" and 0 for the coniferous
// "jehličnaté"; the two forms are not checked against each other.
struct TOldParcel {
  const char *Number;
  const char *Stand;
  double StandNumber;
  const char *SiteClass;
  double SiteClassNumber;
  double Area;
};
// One itemised deduction of a parcel: its number, the reason and the percentage. The test has to
// keep the sum of these equal to the Deduction of the parcel, since the builder stores both as
// given.
struct TAdj {
  const char *Number;
  const char *Reason;
  double Value;
};

// Builds items of the two forest layouts. The document type and the decree are set by each test,
// and have to be set before CurrentSection() is handed to a writer.
class ForestLandTest : public LandReportTest {
protected:
  ForestLandTest() : LandReportTest(QStringLiteral("FOREST")) {}

  // Adjustments: the itemised deductions of the row with the id at that
  // position (1-based rows), empty for none.
  int Forest(const std::vector<TParcel> &Parcels, const std::vector<std::vector<TAdj>> &Adjustments = {},
             double Share = 1) {
    return Item(1018, QStringLiteral("Lesní pozemek"), [&](TTableBuilder &t) {
      // The header row has the six columns of the parcel rows below it and takes grid row 0, so
      // the first parcel is row 1.
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {QStringLiteral("SLT")}, {}, {}, {}}};
      for (const TParcel &p : Parcels)
        grid.push_back({{QString::fromUtf8(p.Number)},
                        {QString::fromUtf8(p.Description)},
                        {QString::fromUtf8(p.Slt)},
                        {QString::number(p.ZC), p.ZC},
                        {QString::number(p.Deduction), p.Deduction},
                        {QString::number(p.Area), p.Area}});
      t.Grid(kGrid, grid);
      for (size_t r = 0; r < Adjustments.size(); ++r) {
        // An empty list writes no grid but still uses up its place, so the ids stay tied to the
        // parcels: with lists for the first and the third parcel only, the ids used are
        // kAdjustmentSet1Ident + 1 and + 3.
        if (Adjustments[r].empty())
          continue;
        // Each list of deductions gets a header row of its own, so its first entry is also in row
        // 1.
        TTestGrid adj{{{QStringLiteral("Číslo")}, {QStringLiteral("Důvod")}, {QStringLiteral("Úprava")}, {}}};
        for (const TAdj &a : Adjustments[r])
          adj.push_back(
              {{QString::fromUtf8(a.Number)}, {QString::fromUtf8(a.Reason)}, {QString::number(a.Value), a.Value}, {}});
        // r counts from 0 while the parcels start at grid row 1, hence the added 1.
        t.Grid(kAdjustmentSet1Ident + int(r) + 1, adj);
      }
      // The share is stored both as a number and as text under the same ident.
      t.Double(kOwnershipShareIdent, Share).Text(kOwnershipShareIdent, QString::number(Share));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }

  // The layout of the oldest decrees has five columns, with the stand and the site class where the
  // other one has the site type, ZC and the deduction. The description is the same for all parcels
  // and the share is fixed at 1.
  int OldForest(const std::vector<TOldParcel> &Parcels) {
    return Item(1059, QStringLiteral("Les"), [&](TTableBuilder &t) {
      TTestGrid grid{{{QStringLiteral("Pol.")}, {}, {QStringLiteral("porost")}, {}, {}}};
      for (const TOldParcel &p : Parcels)
        grid.push_back({{QString::fromUtf8(p.Number)},
                        {QStringLiteral("les")},
                        {QString::fromUtf8(p.Stand), p.StandNumber},
                        {QString::fromUtf8(p.SiteClass), p.SiteClassNumber},
                        {QString::number(p.Area), p.Area}});
      t.Grid(kGrid, grid);
      t.Double(kOwnershipShareIdent, 1).Text(kOwnershipShareIdent, QStringLiteral("1"));
      t.String(kItemDescriptionIdent, QByteArray());
    });
  }
};

} // namespace

// ---------------------------------------------------------------- official valuation

// K is rounded to the calculation precision (0.877, not 0.8765) and so is
// the price before it is added to the total.
TEST_F(ForestLandTest, TheDeductionAndThePriceAreRoundedToThePrecision) {
  // With three decimals, K = 1 - 0.1235 = 0.8765 becomes 0.877 and the price per m2 is 2.00 x
  // 0.877 = 1.754. The second parcel is tiny so that rounding each price shows: 0.01754 enters the
  // total as 0.018.
  CalcPrecision = 3;
  const int position = Forest({{"1", "les", "3K", 2.00, -12.35, 333.33}, {"2", "les", "3K", 2.00, -12.35, 0.01}});
  // 1.754 x 333.33 = 584.66082 and 1.754 x 0.01 = 0.01754.
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(position, CurrentSection()), 584.661 + 0.018);
  // The printed price has two decimals, 584,66, although the total was summed from 584.661.
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"1\tles\t{M3K}\t{M2,00}\t\t{M-12,35}\t\t{M333,33}\t{B584,66}\t", {}}})))
      << text.toStdString();
}

TEST_F(ForestLandTest, MinimumPriceByDecreePeriod) {
  // The parcel comes to 1.20 x 0.70 = 0.84 per m2. That is below the minimum of 1.00 in the first
  // two periods, so 100 m2 cost 100; in the other two it stands, and no note may be written.
  const struct {
    int Decree;
    double Price;
    const char *Note; // empty: none
  } cases[] = {
      {kDecree3of2008, 100, "{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r"},
      {kDecree441of2013, 100, "{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r"},
      {kDecree452of2003, 84, ""},
      {kDecree173of2000, 84, ""},
  };
  for (const auto &c : cases) {
    // The decree is set before the item is built and CurrentSection() is read, so both belong to
    // the period under test.
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(PriceForestLandByDecree(Forest({{"1", "les", "3K", 1.20, -30, 100}}), CurrentSection()), c.Price)
        << c.Decree;
    const QByteArray text = Taken();
    // The search is for the unaccented start of the word, which rendering leaves as it is. An
    // empty note has the terminating zero as its first character, so the comparison gives false
    // for it.
    EXPECT_EQ(text.contains("minim"), *c.Note != 0) << c.Decree;
    if (*c.Note) {
      EXPECT_TRUE(text.contains(RenderMarkup({{c.Note, {}}}))) << c.Decree;
      EXPECT_TRUE(text.contains(RenderMarkup({{"1\tles\t{M3K}\t{M1,20}\t\t{M-30}\t\t{M100}\t{B100,00}\t{H *)}", {}}})))
          << c.Decree;
    }
  }
  // Between 173/2000 and 3/2008 the minimum is 0.70.
  Document.Decree(kDecree452of2003);
  // 0.90 x 0.70 = 0.63 falls under the lower minimum too and is raised to 0.70. The same parcel
  // under 173/2000 has no minimum to meet and stays at 63 for 100 m2.
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(Forest({{"1", "les", "3K", 0.90, -30, 100}}), CurrentSection()), 70);
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 0,70~Kč/m2\r", {}}})));
  Document.Decree(kDecree173of2000);
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(Forest({{"1", "les", "3K", 0.90, -30, 100}}), CurrentSection()), 63);
}

// The price is the stored ZC: the site-type price of the decree's file is
// only what the item window offers.
TEST_F(ForestLandTest, TheStoredBasePriceIsPricedNotTheSiteTypeFile) {
  Document.Decree(kDecree3of2008);
  // A record: the code's length, the code in two bytes, the price in hundredths.
  TDataFile().String(QStringLiteral("3K")).Int32(875).Save(ForestSiteTypeFileName(CurrentSection()));
  double filePrice = 0;
  int index = -1;
  // Reading the price back proves that the file is found and offers 8.75. Without this, the price
  // below could be right merely because there was no file to take another one from.
  FindForestSiteTypePrice(CurrentSection(), QStringLiteral("3K"), filePrice, index);
  ASSERT_DOUBLE_EQ(filePrice, 8.75);
  TScriptedUserInterface ui;
  // The stored 12.5 x 10 m2 gives 125; the price from the file would have given 87.5.
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(Forest({{"1", "les", "3K", 12.5, 0, 10}}), CurrentSection()), 125);
  // The stored price differing from the file's is no reason for a message.
  EXPECT_TRUE(ui.Messages.isEmpty());
}

TEST_F(ForestLandTest, TypedLinesWithItemisedDeductions) {
  Document.Decree(kDecree3of2008);
  // The two reasons add up to the -15 stored with the parcels that use this list.
  const std::vector<TAdj> slope{{"1", "svažitost", -10}, {"2", "zamokření", -5}};
  // The first and the third parcel have the same list of deductions, the second has none but falls
  // under the minimum price. One report so holds a shared footnote and the minimum mark side by
  // side.
  const int position = Forest({{"10/1", "les u cesty", "3K", 12.50, -15, 1000},
                               {"10/2", "les", "5B", 1.20, -30, 100},
                               {"10/3", "les", "3K", 12.50, -15, 500}},
                              {slope, {}, slope});
  // 12.50 x 0.85 = 10.625 per m2 gives 10 625 for 1 000 m2 and 5 312.50 for 500 m2. The middle
  // parcel is raised from 0.84 to 1.00 and gives 100.
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(position, CurrentSection()), 10625 + 100 + 5312.5);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Výpočet ceny lesního pozemku podle {G§~30}. Základní cena ZC pozemku se upraví srážkami o další vlivy podle "
        "přílohy~č.~25 a koeficientem K{Dp}.",
        "\\pard\\qj\\f0 "},
       {"", {}}})))
      << text.toStdString();
  // The lines are rendered as one block and looked up as one string, so their order and the
  // absence of anything between them are checked too. Both parcels with the same deductions carry
  // the mark 1).
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Pol.\tpopis\tSLT\tZC\t\túprava\t\tvýměra\tcena\t", kRowPrefix},
                    {"{Učíslo\t\t\t[Kč/m2]\t\t[%]\t\tpozemku [m2]\tpozemku [Kč]\t}", {}},
                    {"10/1\tles u cesty\t{M3K}\t{M12,50}\t\t{M-15}\t{H 1)}\t{M1~000}\t{B10~625,00}\t", {}},
                    {"10/2\tles\t{M5B}\t{M1,20}\t\t{M-30}\t\t{M100}\t{B100,00}\t{H *)}", {}},
                    {"10/3\tles\t{M3K}\t{M12,50}\t\t{M-15}\t{H 1)}\t{M500}\t{B5~312,50}\t", {}},
                    {"{U\t}", kTotalRule},
                    {"Celkem\t{M1~600}\t{B16~037,50}\t", kTotal},
                    {"", "\\pard\\qj\\f0 "},
                    {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}}})))
      << text.toStdString();
  // The reasons of the shared footnote, once.
  EXPECT_EQ(text.count("sva\\'9eitost"), 1);
  // The checks above explain the parts; this one holds the complete text to the stored file.
  EXPECT_EQ(text, ReadGolden("forest_land_3_2008.rtf", text));
}

TEST_F(ForestLandTest, ReportTextOfTheOldDecrees) {
  // The three decrees lie in different periods. Taken is called only after the loop, so the text
  // of all three items is collected and compared as one.
  for (int decree : {kDecree295of1995, kDecree452of2003, kDecree441of2013}) {
    Document.Decree(decree);
    ResetItemHeadingState(); // each period's explanation in full
    PriceForestLandByDecree(Forest({{"1", "les", "3K", 0.90, -30, 100}, {"2", "les", "1A", 9.80, -5.5, 250}}),
                            CurrentSection());
  }
  const QByteArray text = Taken();
  // Kp is named only between 295/1995 and 441/2013.
  EXPECT_EQ(text.count("koeficient prodejnosti"), 1);
  EXPECT_EQ(text, ReadGolden("forest_land_by_period.rtf", text));
}

TEST_F(ForestLandTest, AnEmptyGridGivesHeadersAndNoPrice) {
  Document.Decree(kDecree3of2008);
  // The total is 0 and halving it changes nothing, so the share only shows that an empty item with
  // a share is accepted.
  EXPECT_DOUBLE_EQ(PriceForestLandByDecree(Forest({}, {}, 0.5), CurrentSection()), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"Pol.\tpopis\tSLT\tZC\t\túprava\t\tvýměra\tcena\t", kRowPrefix}})));
  EXPECT_TRUE(text.contains(RenderMarkup({{"Celkem\t{M0}\t{B0,00}\t", kTotal}})));
}

// ---------------------------------------------------------------- state property

TEST_F(ForestLandTest, StatePropertyWritesKpAlsoWhereTheExplanationIsReferred) {
  StatePropertyDocument();
  // The first parcel comes to 0.84 per m2 and is raised to 1.00. For the second, 9.80 x 0.95 =
  // 9.31 on 250 m2 gives 2 327.50; with K left at 0.945 it would be 2 315.25.
  const int first = Forest({{"1", "les", "3K", 1.20, -30, 100}, {"2", "les", "1A", 9.80, -5.5, 250}});
  // K = 0.945 rounded to 0.95: 9.31 per m2.
  EXPECT_DOUBLE_EQ(PriceForestLandStateProperty(first, CurrentSection()), 100 + 2327.5);
  const QByteArray firstText = Taken();
  EXPECT_TRUE(firstText.contains(RenderMarkup(
      {{"Výpočet ceny lesního pozemku podle {GČl.~34}. Základní cena ZC pozemku se upraví srážkami podle přílohy "
        "č.~20 a koeficientem K{Dp}.\r",
        "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})))
      << firstText.toStdString();
  EXPECT_TRUE(
      firstText.contains(RenderMarkup({{"pol.\tpopis\tSLT\tZC\túprava\t\tvýměra pozemku\tcena pozemku\t", kRowPrefix},
                                       {"{Učíslo\t\t\t[Kč/m2]\t[%]\t\t[m2]\t[Kč]\t}", {}},
                                       {"1\tles\t{M3K}\t{M1,20}\t{M-30}\t\t{M100}\t{B100,00}\t{H*)}", {}},
                                       {"2\tles\t{M1A}\t{M9,80}\t{M-5,5}\t\t{M250}\t{B2~327,50}\t", {}},
                                       {"\rCelkem\t{M350}\t{B2~427,50}\t", kTotal},
                                       {"", "\\pard\\tx1200\\tx4000\\f0 "},
                                       {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}}})))
      << firstText.toStdString();

  // A second item in the same report, priced without resetting the heading state. Its explanation
  // may therefore refer back to the first, but the line with Kp has to be written again.
  const int second = Forest({{"3", "les", "3K", 2, 0, 10}});
  EXPECT_DOUBLE_EQ(PriceForestLandStateProperty(second, CurrentSection()), 20);
  const QByteArray secondText = Taken();
  EXPECT_FALSE(secondText.contains("srážkami podle"));
  EXPECT_TRUE(secondText.contains("koeficient prodejnosti"));
  // Both pieces are joined in the order written, since each Taken has already removed its text
  // from the report.
  EXPECT_EQ(firstText + secondText, ReadGolden("forest_land_state_property.rtf", firstText + secondText));
}

// ---------------------------------------------------------------- guideline value

TEST_F(ForestLandTest, GuidelineValueIsZCTimesTheArea) {
  Document.DocumentType(dpSmernaHodnota);
  Document.Decree(kDecree441of2013);
  // The first parcel has a deduction of -30 to show that it is ignored: 1.20 x 100 = 120, not 84
  // and not the minimum of 100. The second gives 9.80 x 250.5 = 2 454.90.
  const int position = Forest({{"1", "les", "3K", 1.20, -30, 100}, {"2", "les", "1A", 9.80, 0, 250.5}});
  EXPECT_DOUBLE_EQ(GuidelineValueForestLand(position, CurrentSection()), 120 + 2454.9);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Určení směrné hodnoty vybraného lesního pozemku podle {G§~9~a~10}. \r", "\\pard\\qj\\f0 "},
                    {"Pol.\tpopis\tSLT\tZC\t\tvýměra\tcena\t",
                     "\\pard\\tx600\\tx3600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                    {"{Učíslo\t\t\t[Kč/m2]\t\tpozemku [m2]\tpozemku [Kč]\t}", {}},
                    {"1\tles\t{M3K}\t{M1,20}\t\t{M100}\t{B120,00}\t", {}},
                    {"2\tles\t{M1A}\t{M9,80}\t\t{M250,5}\t{B2~454,90}\t", {}},
                    {"{U\t}", kTotalRule},
                    {"Celkem\t{M350,5}\t{B2~574,90}\t", kTotal}})))
      << text.toStdString();
  // The decree set here does have a minimum price in the official valuation, but a guideline value
  // must not mention it.
  EXPECT_FALSE(text.contains("minim"));
  EXPECT_EQ(text, ReadGolden("forest_land_guideline.rtf", text));
}

// ---------------------------------------------------------------- kind 1059

TEST_F(ForestLandTest, SiteClassTable) {
  // Both columns are tried at the edges 1 and 9 and in the middle. Classes beyond the edges, 0, 10
  // and -1, give a price of 0 and no neighbouring entry of the table.
  const struct {
    bool Coniferous;
    int SiteClass;
    double Price;
  } cases[] = {{false, 3, 7.4}, {true, 3, 4.4}, {true, 1, 6.4}, {false, 1, 9.6}, {true, 9, 0.3},
               {false, 9, 0.7}, {true, 0, 0},   {false, 10, 0}, {true, -1, 0}};
  for (const auto &c : cases)
    EXPECT_DOUBLE_EQ(ForestLandSiteClassPrice(c.Coniferous, c.SiteClass), c.Price) << c.SiteClass;
}

TEST_F(ForestLandTest, PricesBySiteClass) {
  Document.Decree(kDecree393of1991);
  // The second parcel's class is 3.7 as a number and still takes the price of class 3, 4.40: the
  // fraction is cut off, not rounded up to 4. The deciduous one takes 7.40 for the same class.
  const int position = OldForest({{"4", "listnaté", 1, "3", 3, 100}, {"5", "jehličnaté", 0, "3", 3.7, 100}});
  EXPECT_DOUBLE_EQ(PriceForestLandBySiteClass(position, CurrentSection()), 740 + 440);
  const QByteArray text = Taken();
  // The report shows the class as its text, "3", also for the parcel whose number is 3.7.
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Výpočet ceny lesního pozemku podle {G§~15}. \r", {}},
                    {"Pol.\tpopis\tlesní\tbonita\tZC\tvýměra\tcena\t",
                     "\\pard\\tx600\\tx2600\\tx3800\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                    {"{Učíslo\t\tporosty\t\t[Kčs/m2]\tpozemku [m2]\tpozemku [Kčs]\t}", {}},
                    {"4\tles\t{Mlistnaté}\t{M3}\t{M7,40}\t{M100}\t{B740,00}\t", {}},
                    {"5\tles\t{Mjehličnaté}\t{M3}\t{M4,40}\t{M100}\t{B440,00}\t", {}},
                    {"{U\t}", kTotalRule},
                    {"Celkem\t{M200}\t{B1~180,00}\t", kTotal}})))
      << text.toStdString();
  EXPECT_EQ(text, ReadGolden("forest_land_site_class.rtf", text));
}

// A site class outside 1 .. 9 read past the end of the table; the parcel
// now has no base price and the item is warned about by the class.
TEST_F(ForestLandTest, ASiteClassOutsideTheTableIsReported) {
  Document.Decree(kDecree393of1991);
  // Just below the range, just above it, negative, and 1e12, which is too large for a 32-bit
  // integer and so covers a class that cannot simply be converted to one.
  for (double siteClass : {0.0, 10.0, -3.0, 1e12}) {
    // A new interface in each pass starts with no messages, so the count below belongs to one
    // class alone.
    TScriptedUserInterface ui;
    const QString text = QString::number(siteClass);
    // TOldParcel keeps only a pointer to the text, so the bytes need a variable that outlives the
    // call; those of a temporary made in the parcel's braces would be gone before the grid is
    // built.
    const QByteArray utf8 = text.toUtf8();
    const int position =
        OldForest({{"8", "listnaté", 1, utf8.constData(), siteClass, 100}, {"9", "jehličnaté", 0, "2", 2, 100}});
    // The parcel without a base price adds nothing and does not stop the item: the other one,
    // coniferous of class 2, still gives 5.40 x 100 = 540.
    EXPECT_DOUBLE_EQ(PriceForestLandBySiteClass(position, CurrentSection()), 540) << siteClass;
    // The following lines index the first message, so the test has to end here if there is none.
    ASSERT_EQ(ui.Messages.size(), 1) << siteClass;
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    // The text is checked in two parts around the class number, whose written form is left open
    // because it varies with the value.
    EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("Bonitní stupeň "))) << ui.Messages[0].Text.toStdString();
    EXPECT_TRUE(ui.Messages[0].Text.endsWith(T(" pozemku parc. č. 8 není v rozsahu 1 až 9, pozemek nemá základní "
                                               "cenu !")))
        << ui.Messages[0].Text.toStdString();
    // Empties the report before the next class is priced.
    Taken();
  }
}

// ---------------------------------------------------------------- dispatch

TEST_F(ForestLandTest, TheDispatchersReachEveryWriter) {
  // Starts from an empty table, so a writer found below was put there by the registration under
  // test.
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  // The second call is intended: registering again must be accepted and leave the writers
  // reachable.
  RegisterForestAndUncultivatedLandWriters();
  // The uncultivated land writers are in the list because the same registration covers both sorts
  // of land.
  for (const char *name :
       {"PriceForestLandByDecree", "PriceForestLandStateProperty", "GuidelineValueForestLand",
        "PriceForestLandBySiteClass", "PriceUncultivatedLandByDecree", "PriceUncultivatedLandByAveragePrice"})
    EXPECT_FALSE(MissingItemWriters().contains(QString::fromLatin1(name))) << name;

  Document.Decree(kDecree3of2008);
  // 2 x 0.50 is exactly 1.00 per m2, so the price is 100 with or without the minimum.
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Forest({{"1", "les", "3K", 2, -50, 100}}), 1018, CurrentSection()), 100);
  Document.Decree(kDecree393of1991);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(OldForest({{"4", "listnaté", 1, "3", 3, 100}}), 1059, CurrentSection()), 740);
  // A state-property document without a regime of its own takes the procedures' writer.
  StatePropertyDocument();
  // Drops the text of the two items above, so the table heading looked for next can come only from
  // the state-property writer.
  Taken();
  EXPECT_DOUBLE_EQ(CenaPolozkyMajetekStatu(Forest({{"1", "les", "3K", 2, -50, 100}}), 1018, CurrentSection()), 100);
  EXPECT_TRUE(
      Taken().contains(RenderMarkup({{"pol.\tpopis\tSLT\tZC\túprava\t\tvýměra pozemku\tcena pozemku\t", kRowPrefix}})));
  Document.DocumentType(dpSmernaHodnota);
  Document.Decree(kDecree441of2013);
  // The same parcel gives 200 here because the guideline value leaves out the 50 % deduction,
  // which shows that this dispatcher reached a different writer.
  EXPECT_DOUBLE_EQ(CenaPolozkySmerna(Forest({{"1", "les", "3K", 2, -50, 100}}), 1018, CurrentSection()), 200);
  // Empties the table again, so the writers registered here do not carry over into other tests.
  ClearItemWriters();
}

// The minimum, the Kp line and the texts follow the section handed to the
// writer, whatever section is loaded.
TEST_F(ForestLandTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  // Pairs each writer with a document type and decree it serves. The two official decrees share
  // one writer but differ in their minimum, so a mix-up of sections changes the price as well as
  // the text.
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    TWriter Writer;
  } cases[] = {
      {"3/2008", dpUredni, kDecree3of2008, PriceForestLandByDecree},
      {"452/2003", dpUredni, kDecree452of2003, PriceForestLandByDecree},
      {"state property", dpMajetekStatu, kPrinciples1May2008, PriceForestLandStateProperty},
      {"guideline value", dpSmernaHodnota, kDecree441of2013, GuidelineValueForestLand},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // The document is set up before the item is made and handed over, so the section of the case
    // is the one the writer has to follow.
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    // The first parcel comes to 0.63 per m2, below both minimums: 3/2008 makes it 100 for 100 m2
    // and 452/2003 makes it 70. The second has no deduction and is well above them, so it is the
    // same under both.
    ExpectPricedByTheSectionHanded(c.Writer,
                                   Forest({{"1", "les", "3K", 0.90, -30, 100}, {"2", "les", "1A", 9.80, 0, 250.5}}));
  }
}
