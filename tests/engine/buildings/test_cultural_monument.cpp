// The cultural monument: its building priced inside it without a heading
// line, the category and age coefficients of decree 178/1994, the works of
// art, and the heading switch left as it was for the item priced next.

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/engine/buildings/BuildingItems.h"
#include "tests/engine/buildings/SectionWriterFixture.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>

#include <vector>

namespace {

// The price the stand-in building writer starts from.
constexpr int kOwnPriceIdent = 9001;

using TLines = std::vector<TMarkupLine>;

const QByteArray kJustified = "\\pard\\qj\\f0 ";
const QByteArray kSentence = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
// Two right-aligned tab stops: the amounts in the expected lines stand between tabs, so they end
// flush at the right edge. The expected text has to carry the same control words as the report,
// because Wrote() compares rendered bytes.
const QByteArray kPriceLine = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

class MonumentTest : public SectionWriterFixture {
protected:
  MonumentTest() : SectionWriterFixture(QStringLiteral("MONUMENT.va")) {}
  void SetUp() override {
    SectionWriterFixture::SetUp();
    // From here on a monument's reference to a building ends in Building() below. The lambda holds
    // this, so it is valid only as long as the fixture of the running test.
    RegisterItemWriter(TItemWriter::PriceBuildingByDecree, [this](int Position) { return Building(Position); });
  }

  // A building as the real writers end: its heading, its price, its linear wear.
  double Building(int Position) {
    int kind = 0, id = 0;
    // Makes this item's table the current one, which the ReadDouble() below depends on. The kind
    // and id it fills in are not used.
    OpenItemTable(Position, kind, id);
    WriteItemHeading(CurrentSection(), QString(), false);
    WriteMarkupLine(QStringLiteral("Výpočet budovy"), kJustified);
    // Wear is age / (age + further life): 150 and 50 years give 75 %, so 1 000 000 becomes 250
    // 000. With PriceWithoutWear on, the full 1 000 000 is expected back.
    return WriteLinearWear(CurrentSection(), Position, true, dm.IOEngine.ReadDouble(kOwnPriceIdent), 100);
  }

  TItem BuildingItem(const QString &Name, double Price, double Age, double FurtherLife) {
    return Item(kBuildingKind, Name, [&](TTableBuilder &t) {
      t.Double(kOwnPriceIdent, Price).Double(kAgeIdent, Age).Double(kFurtherLifeIdent, FurtherLife);
      t.Text(kFurtherLifeIdent, QString::number(FurtherLife));
    });
  }
  // Reference -1 leaves the monument without its building.
  TItem Monument(int BuildingId, int Category, const std::vector<std::vector<TArtWork>> &Rows = {{{"Oltář", 50000}}}) {
    // Each inner list of Rows is a separate group of works of art; the default is a single work
    // for 50 000, which is the "+ 50 000" in most expected prices.
    return Item(kCulturalMonumentKind, QStringLiteral("Kostel sv. Jakuba"),
                [&](TTableBuilder &t) { FillMonument(t, BuildingId, Category, Rows); });
  }

  // The lines are rendered as one block before the search, so they must appear consecutively and
  // in this order; another line in between makes the check fail.
  bool Wrote(const TLines &Lines) const { return Output().contains(RenderMarkup(Lines)); }
  // The heading line is the only place where an item's name is written.
  bool WroteHeadingOf(const char *AsciiName) const { return Output().contains(AsciiName); }
};

} // namespace

// ---------------------------------------------------------------- prices

TEST_F(MonumentTest, PricesByDecreePeriod) {
  // Category 0 is the national monument (K6 = 5), 1 the cultural one (K6 = 2). K7 = 1 + (age + 200
  // x K6) / 2000, so 20 years in category 1 give 1 + 420 / 2000 = 1.21, applied to 400 000 less 20
  // % wear = 320 000.
  const struct {
    int Decree, Category;
    double BuildingPrice, Age, FurtherLife;
    double Expected;
  } cases[] = {
      // National monument under 178/1994: priced without wear, 150 years,
      // K6 = 5, K7 = 1.575: 1 000 000 x 5 x 1.575 + 50 000.
      {kDecree178of1994, 0, 1000000, 150, 50, 7925000},
      // A cultural monument keeps its wear (75 %): 250 000 x 2 x 1.275 + 50 000.
      {kDecree178of1994, 1, 1000000, 150, 50, 687500},
      {kDecree178of1994, 1, 400000, 20, 80, 320000 * 2 * 1.21 + 50000},
      // From 127/1999 to 441/2013 the building's price alone.
      {kDecree127of1999, 0, 1000000, 150, 50, 250000},
      {kDecree3of2008, 1, 1000000, 150, 50, 250000},
      {kDecree387of2011, 0, 1000000, 150, 50, 250000},
      // Otherwise the works of art are added.
      {kDecree295of1995, 0, 1000000, 150, 50, 300000},
      {kDecree279of1997, 1, 1000000, 150, 50, 300000},
      {kDecree441of2013, 0, 1000000, 150, 50, 300000},
      {kDecree53of2016, 1, 1000000, 150, 50, 300000},
  };
  for (const auto &c : cases) {
    Decree(c.Decree);
    const TItem building = BuildingItem(QStringLiteral("Kostel"), c.BuildingPrice, c.Age, c.FurtherLife);
    const TItem monument = Monument(building.Id, c.Category);
    EXPECT_DOUBLE_EQ(Price(monument), c.Expected) << c.Decree << " " << c.Category;
    // The national monument under 178/1994 needs its building without wear. Were the flag left on
    // afterwards, the next case would start from 1 000 000 instead of 250 000.
    EXPECT_FALSE(PriceWithoutWear) << c.Decree;
    EXPECT_TRUE(WriteNextItemHeading) << c.Decree;
  }
}

TEST_F(MonumentTest, AgeFromTheYearOfConstructionAtTheValuationDate) {
  Decree(kDecree178of1994);
  // The valuation date turns an age entered as a year into years: 1995 - 1845 = 150.
  ChangeCurrentSection([&](TDataOddilu &s) { s.OceneniKDatu = DateToDayNumber(QDate(1995, 3, 1)); });
  const TItem building = BuildingItem(QStringLiteral("Kostel"), 1000000, 1845, 50);
  // The same price as for an age of 150. Taken literally, 1845 years would give K7 = 1 + 2845 /
  // 2000 = 2.4225 and a price of 12 162 500.
  EXPECT_DOUBLE_EQ(Price(Monument(building.Id, 0)), 7925000);
  EXPECT_TRUE(Wrote({{"Stáří\t\t{B150}~let\r", {}}}));
}

TEST_F(MonumentTest, WithoutBuildingOnlyTheWorksOfArtCountAndTheItemIsWarnedAbout) {
  for (int decree : {kDecree178of1994, kDecree441of2013}) {
    // Created anew for each decree, so the count of one message below covers this pass alone,
    // including the pricing of the unrelated building.
    TScriptedUserInterface ui;
    Decree(decree);
    // The age of a building priced earlier is not this monument's.
    Price(BuildingItem(QStringLiteral("Fara"), 100000, 40, 60));
    // The second price has a fraction below a haléř: 62 000 is expected rather than 62 000.004, so
    // the result has to be rounded.
    const TItem monument = Monument(-1, 0, {{{"Oltář", 50000}, {"Varhany", 12000.004}}});
    EXPECT_DOUBLE_EQ(Price(monument), 62000) << decree;
    // ASSERT stops the test here, since the lines below index the first message.
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_EQ(ui.Messages[0].Text,
              TildeToNbsp("Položka~\"Kostel~sv.~Jakuba\":~odkaz na položku se stavbou nenalezen !"));
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    EXPECT_EQ(ui.Messages[0].IdPolozky, monument.Id);
    // The age is 0 although the building priced just before was 40 years old. K6 is still 5, as it
    // follows from the category and needs no building.
    if (decree == kDecree178of1994) {
      EXPECT_TRUE(Wrote({{"Stáří\t\t{B0}~roků\r", {}}, {"K{D6} = {B5}", {}}}));
    }
  }
}

TEST_F(MonumentTest, AReferenceToAMissingItemCountsAsNone) {
  TScriptedUserInterface ui;
  Decree(kDecree441of2013);
  // No item has the Id 4711, so the price is that of the works of art alone, with one warning as
  // for reference -1.
  EXPECT_DOUBLE_EQ(Price(Monument(4711, 1)), 50000);
  EXPECT_EQ(ui.Messages.size(), 1);
}

// ---------------------------------------------------------------- the heading switch

// Without a building, and with one that the core does not hand to its
// writer, nothing turns the switch on again but the monument itself.
TEST_F(MonumentTest, TheItemPricedAfterAMonumentWhoseBuildingIsNotPricedKeepsItsHeading) {
  Decree(kDecree441of2013);
  // An excluded building is priced 0 without reaching its writer.
  const TItem excluded = Item(kBuildingKind, QStringLiteral("Kostel"), [](TTableBuilder &t) {
    t.Bool(kItemCountedIdent, false).Double(kOwnPriceIdent, 1000).Double(kAgeIdent, 1).Double(kFurtherLifeIdent, 9);
  });
  for (int reference : {-1, excluded.Id}) {
    // The excluded building adds nothing; had it reached its writer, 1000 less 10 % wear would
    // make the sum 50 900.
    EXPECT_DOUBLE_EQ(Price(Monument(reference, 1)), 50000) << reference;
    EXPECT_TRUE(WriteNextItemHeading) << reference;
    // Without this the second pass would find the "Stodola" written by the first one and pass
    // whatever happened to the switch.
    ClearOutput();
    Price(BuildingItem(QStringLiteral("Stodola"), 100000, 10, 90));
    EXPECT_TRUE(WroteHeadingOf("Stodola")) << reference;
  }
}

TEST_F(MonumentTest, TheBuildingIsWrittenWithoutItsHeadingAndTheNextItemWithIt) {
  Decree(kDecree441of2013);
  const TItem building = BuildingItem(QStringLiteral("Fara"), 1000000, 150, 50);
  Price(Monument(building.Id, 1));
  EXPECT_TRUE(WroteHeadingOf("Kostel sv. Jakuba"));
  EXPECT_FALSE(WroteHeadingOf("Fara"));
  // Shows that the building's writer did run, so the missing "Fara" above means a suppressed
  // heading and not a skipped building.
  EXPECT_TRUE(Wrote({{"Výpočet budovy", kJustified}}));
  ClearOutput();
  Price(BuildingItem(QStringLiteral("Stodola"), 100000, 10, 90));
  EXPECT_TRUE(WroteHeadingOf("Stodola"));
}

TEST_F(MonumentTest, ACycleLeavesTheFlagsAsTheyWere) {
  Decree(kDecree178of1994);
  // The Id is known only once the item exists, so the monument is created without a reference and
  // then made to refer to itself.
  TItem monument = Monument(-1, 0);
  OpenTableGetTag(monument.Position);
  dm.IOEngine.WriteInteger(kItemReferencesIdent, monument.Id, 0, 0);
  // Stores the changed table; until then the new reference is only in the open copy.
  dm.IOEngine.WriteTable(monument.Position);
  // The exception leaves the pricing midway. Category 0 under 178/1994 involves both flags, the
  // one for wear and the one for headings, so both must be restored on this path too.
  EXPECT_THROW(Price(monument), Exception);
  EXPECT_FALSE(PriceWithoutWear);
  EXPECT_TRUE(WriteNextItemHeading);
}

// ---------------------------------------------------------------- report text

TEST_F(MonumentTest, WorksOfArtWithAPriceOnly) {
  Decree(kDecree441of2013);
  // Covers a zero price in each group, a name with spaces around it and a priced work with no
  // name.
  const TItem monument = Monument(-1, 1, {{{"Obraz", 0}, {"  Socha ", 12000}}, {{"", 3000}, {"Kalich", 0}}});
  EXPECT_DOUBLE_EQ(Price(monument), 15000);
  // The name is trimmed and the empty one becomes a single space. The two lines are adjacent
  // although the works come from different groups.
  EXPECT_TRUE(Wrote({{"Socha\t12~000,00~Kč\t", kPriceLine}, {" \t3~000,00~Kč\t", kPriceLine}}));
  EXPECT_FALSE(Output().contains("Obraz"));
  EXPECT_FALSE(Output().contains("Kalich"));
}

// The report text of each decree period, line by line and against the golden files.
TEST_F(MonumentTest, ReportTextByDecreePeriod) {
  // Called once the section's decree is set.
  const auto par = [] { return GetParagraphNumber(CurrentSection(), kCulturalMonumentKind); };
  const auto works = [](const char *Total) {
    return TLines{
        {"Umělecká a uměleckořemeslná díla", kJustified},
        {" ", {}},
        {"Oltář\t50~000,00~Kč\t", kPriceLine},
        {"{U\t}", "\\pard\\qj\\tqr\\tx8800\\f0 "},
        {QStringLiteral("Celkem\t{B") + TildeToNbsp(Total) + QStringLiteral("~Kč}\t").replace(u'~', QChar(0xA0)),
         kPriceLine},
        {"", kJustified}};
  };
  // A is taken by value, so the caller's list stays unchanged while the copy is extended.
  const auto cat = [](TLines A, const TLines &B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
  };
  // The explanation is the same under 441/2013 and 199/2014 except for the words naming the
  // heritage list, passed in as Heritage.
  const auto explanation441 = [&](const char *Heritage) {
    return TLines{{"{BKulturní památka}\r", {}},
                  {QStringLiteral("Výpočet ceny kulturní památky podle {G§\u00a0") +
                       GetParagraphNumber(CurrentSection(), kCulturalMonumentKind) +
                       QStringLiteral("}. U národních kulturních památek a památek ") + QString::fromUtf8(Heritage) +
                       QStringLiteral(" se k ceně stavby připočte cena uměleckých a uměleckořemeslných děl, která "
                                      "jsou její součástí.\r"),
                   kJustified}};
  };
  const auto priceLine = [](const char *Text) { return TLines{{Text, kPriceLine}, {"", kJustified}}; };

  const struct {
    int Decree;
    const char *Golden;
    // A function, because the table is built before the loop sets any decree; text built at once
    // would hold the paragraph number of whatever decree was in force then.
    std::function<TLines()> Expected;
  } cases[] = {
      {kDecree178of1994, "monument_178_1994.rtf",
       [&] {
         // The price line starts from the unworn 1 000 000: x 5 x 1.575 = 7 875 000, plus 50 000.
         // The other periods that print a sum start from the worn 250 000.
         return cat(
             cat({{"{BKulturní památka}\r", {}},
                  {QStringLiteral("Výpočet ceny kulturní památky podle {G§\u00a0") + par() +
                       QStringLiteral("}. Cena stavby se násobí koeficienty K{D6} a K{D7} a dále se k ceně "
                                      "stavby připočte cena uměleckých a uměleckořemeslných děl, která jsou "
                                      "její součástí."),
                   kSentence},
                  {"", "\\pard\\qj\\fi-600\\li600\\tx600 "},
                  {"K{D6}\tkoeficient kategorie kulturní památky,", {}},
                  {"K{D7}\tkoeficient historického stáří památky podle vzorce\r", {}},
                  {"\tK{D7} = 1 + (S + 200 x K{D6}) / 2000, kde S je stáří v letech.", {}},
                  {"", kJustified},
                  {"Kategorie\t{Bnárodní kulturní památka}", kSentence},
                  {"Stáří\t\t{B150}~let\r", {}},
                  {"K{D6} = {B5}", {}},
                  {"K{D7} = 1 + (150 + 200 x 5) / 2000 = {B1,575}\r", {}}},
                 works("50~000,00")),
             priceLine("Cena kulturní památky\t1~000~000,00~Kč x 5 x 1,575 + 50~000,00~Kč = {B7~925~000,00~Kč}"));
       }},
      {kDecree295of1995, "monument_295_1995.rtf",
       [&] {
         return cat(cat({{"{BKulturní památka}\r", {}},
                         {QStringLiteral("Výpočet ceny kulturní památky podle {G§\u00a0") + par() +
                              QStringLiteral("}. K ceně stavby se připočte cena uměleckých a uměleckořemeslných děl, "
                                             "která jsou její součástí.\r"),
                          kJustified}},
                        works("50~000,00")),
                    priceLine("Cena kulturní památky\t250~000,00~Kč + 50~000,00~Kč = {B300~000,00~Kč}"));
       }},
      {kDecree3of2008, "monument_3_2008.rtf",
       [] {
         return TLines{{"Výpočet budovy", kJustified}};
       }},
      {kDecree441of2013, "monument_441_2013.rtf",
       [&] {
         return cat(cat(explanation441("UNESCO"), works("50~000,00")),
                    priceLine("Cena kulturní památky\t250~000,00~Kč + 50~000,00~Kč = {B300~000,00~Kč}"));
       }},
      {kDecree199of2014, "monument_199_2014.rtf",
       [&] {
         return cat(cat(explanation441("zapsaných na Seznamu světového dědictví"), works("50~000,00")),
                    priceLine("Cena kulturní památky\t250~000,00~Kč + 50~000,00~Kč = {B300~000,00~Kč}"));
       }},
  };
  for (const auto &c : cases) {
    Decree(c.Decree);
    const TItem building = BuildingItem(QStringLiteral("Kostel"), 1000000, 150, 50);
    Price(Monument(building.Id, 0));
    EXPECT_TRUE(Wrote(c.Expected())) << c.Golden;
    EXPECT_EQ(Output(), ReadGolden(c.Golden, Output())) << c.Golden;
    // From 127/1999 to 441/2013 nothing of the monument's own.
    EXPECT_EQ(Output().contains("Kulturn"), c.Decree != kDecree3of2008) << c.Golden;
  }
}

TEST_F(MonumentTest, ASecondMonumentRefersToTheFirstExplanation) {
  Decree(kDecree441of2013);
  Price(Monument(-1, 1));
  // Drops the first monument's text but must not make the section forget that the explanation was
  // given, or the second monument would write it in full again.
  ClearOutput();
  Price(Monument(-1, 1));
  EXPECT_FALSE(Output().contains("UNESCO"));
  // The sentence that replaces the explanation, cut before its first accented letter.
  EXPECT_TRUE(Output().contains("Postup zji"));
}
