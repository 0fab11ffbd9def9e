// The adjusted base price of land by paragraph: the formula of each decree
// period and paragraph code, the minimum and maximum prices, the fixed
// prices of the oldest decrees and the state-property twin; a coefficient
// that reads -1 (an empty cell) is warned about and left out.

#include "engine/land/uZCUPozemku.h"
#include "engine/report/uTabulkyZpravy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QStringList>

namespace {

// RTF settings for a line with a legal reference: both tab stops are right-aligned, so the single
// tab in Heading sends the reference to the right side. The space at the end closes the last
// control word; without it the text that follows could be read as part of that word.
const QByteArray kColumns = "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
// Justified text with three left tab stops. It follows a heading and replaces the column layout
// for the coefficient lines.
const QByteArray kParagraph = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";

// The arguments of one pricing call, with neutral defaults: a coefficient of 1 changes no product.
// Tests name just the fields they vary, by designated initializers, which C++ accepts in
// declaration order alone, so moving a field breaks the callers.
struct TArgs {
  int Code = 0;
  double ZC = 0;
  double KU1 = 1, KU2 = 1, Ki = 1, Kp = 1;
  int MinimumSubsection = 0;
  // Passed on by Official alone. The state-property function has no such parameter, so a value set
  // here does not reach State.
  double EnteredMinimum = 0;
  // Switches off the minimum price of the decree but not an entered one: under 393/1991 an entered
  // 12 still counts with false here.
  bool ApplyMinimum = true;
  const char *KpText = "";
  double KpAdjust = 0;
  const char *Caption = "§~28~odst.~2";
};

// Official and State each run one pricing call, which returns the price and writes its lines to
// the report. Taken hands over what has been written since it was last called, so a test can read
// the text of its latest call or of a series of calls.
class LandUnitPriceTest : public LandReportTest {
protected:
  LandUnitPriceTest() : LandReportTest(QStringLiteral("ZCU")) {}
  void SetUp() override {
    LandReportTest::SetUp();
    Item(1016, QStringLiteral("Zahrada"));
    ChangeCurrentSection([&](TDataOddilu &s) {
      // Paragraph code 23 needs a territory and refuses to price with KodKU 0. A population of
      // 12000 falls into its middle band.
      s.KodKU = 600016;
      s.PocetObyvatel = 12000;
    });
    // Drops whatever the setup has written, so that the exact comparisons start from an empty
    // text.
    Taken();
  }

  double Official(const TArgs &A) {
    return ZapisZCUPozemku(A.Code, T(A.Caption), A.MinimumSubsection, A.EnteredMinimum, A.ZC, A.KU1, A.KU2, A.Ki, A.Kp,
                           QString::fromUtf8(A.KpText), A.KpAdjust, QByteArray(), A.ApplyMinimum, CurrentSection());
  }
  double State(const TArgs &A) {
    return WriteLandUnitPriceStateProperty(A.Code, T(A.Caption), A.MinimumSubsection, A.ZC, A.KU1, A.KU2, A.Ki, A.Kp,
                                           QString::fromUtf8(A.KpText), A.KpAdjust, QByteArray(), A.ApplyMinimum,
                                           CurrentSection());
  }
  // The heading of a formula with its legal reference and the empty line after it.
  static TLines Heading(const char *Formula, const char *Caption = "§~28~odst.~2") {
    // Two runs, because the paragraph format changes between them: formula and reference share the
    // columns, and the empty second run switches back to running text.
    return {{T(Formula) + QStringLiteral("\tpodle {G") + T(Caption) + QLatin1Char('}'), kColumns}, {"", kParagraph}};
  }
  // Flattens the parts into one list in the order given, which is also the order of the lines in
  // the report.
  static TLines Join(std::initializer_list<TLines> Parts) {
    TLines r;
    for (const TLines &p : Parts)
      r.insert(r.end(), p.begin(), p.end());
    return r;
  }
};

// Also expected where a Kp of 0.9 is passed but the rules fix it at 1, so these lines show the
// coefficient used and not the one given.
const TLines kNeutralKiKp{{"K{Di} = {B1,00}\tkoeficient změny cen", {}},
                          {"K{Dp} = {B1,00}\tkoeficient prodejnosti", {}}};
// Ends with an empty line of its own. kNeutralKiKp does not, so the tests add the blank after Ki
// and Kp themselves.
const TLines kNeutralU1U2{{"K{DU1} = {B1,00}\tkoeficient úprav (úprava 0 %)", {}},
                          {"K{DU2} = {B1,00}\tkoeficient úprav (úprava 0 %)", {}},
                          {"", {}}};

} // namespace

// ---------------------------------------------------------------- the worked values

TEST_F(LandUnitPriceTest, MinimumOfDecree460of2009) {
  // 15 with neutral coefficients stays 15 and is raised to the minimum of 20. The mark stands at
  // the result, as the minimum is applied after the product. No decree is set here: the test
  // relies on the one from the base setup.
  EXPECT_DOUBLE_EQ(Official({.Code = 0, .ZC = 15}), 20.00);
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x K{DU1} x K{DU2} x K{Di} x K{Dp}"),
                                        kNeutralU1U2,
                                        kNeutralKiKp,
                                        {{"", {}},
                                         {"ZCU = 15,00~Kč/m2 x 1,00 x 1,00 x 1,00 x 1,00 = {B20,00{H *)}~Kč/m2}\r", {}},
                                         {"{H*)} byla použita minimální stanovená cena\r", {}}}})));

  // The same input without the minimum keeps its 15, and both the mark and its note have to
  // disappear.
  EXPECT_DOUBLE_EQ(Official({.Code = 0, .ZC = 15, .ApplyMinimum = false}), 15.00);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 15,00~Kč/m2 x 1,00 x 1,00 x 1,00 x 1,00 = {B15,00~Kč/m2}\r", {}}})));
  // The ASCII beginning of the Czech word is enough, so the search does not depend on how the
  // accented letters are written in the report.
  EXPECT_FALSE(text.contains("minim"));
}

TEST_F(LandUnitPriceTest, MinimumSubsectionOfDecree540of2002) {
  Document.Decree(kDecree540of2002);
  const struct {
    int Subsection;
    double KU1;
    double Expected;
    bool Marked;
  } cases[] = {
      {3, 0.1, 20.00, false}, {3, 0.04, 10.00, true}, {4, 0.04, 8.00, false},
      {4, 0.02, 6.00, true},  {1, 0.04, 8.00, false}, {0, 0.001, 0.20, false},
  };
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(Official({.Code = 0, .ZC = 200, .KU1 = c.KU1, .MinimumSubsection = c.Subsection}), c.Expected)
        << c.Subsection << " " << c.KU1;
    // The note must appear exactly where the price was raised; a price of 20 under subsection 3 is
    // above its minimum and stays unmarked.
    EXPECT_EQ(Taken().contains("minim"), c.Marked) << c.Subsection << " " << c.KU1;
  }
}

TEST_F(LandUnitPriceTest, CapOfParagraph4UnderDecree640of2004) {
  Document.Decree(kDecree640of2004);
  // 800 x 0.75 = 600 is cut to 500 before the coefficients, so the mark stands at the first factor
  // and not at the result. The Kp of 0.9 is replaced by 1 in this period; otherwise the price
  // would be 450.
  EXPECT_DOUBLE_EQ(Official({.Code = 3, .ZC = 800, .Kp = 0.9, .KpText = "0,9", .KpAdjust = 10}), 500.00);
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x 0,75 x K{DU} x K{Di} x K{Dp}"),
                                        {{"K{DU} = {B1,00}\tkoeficient úprav (úprava 0 %)", {}}, {"", {}}},
                                        kNeutralKiKp,
                                        {{"", {}},
                                         {"ZCU = 500,00{H *)}~Kč/m2 x 1,00 x 1,00 x 1,00 = {B500,00~Kč/m2}\r", {}},
                                         {"{H*)} byla použita maximální stanovená cena\r", {}}}})));
  // Under 3/2008 the stored Kp counts.
  Document.Decree(kDecree3of2008);
  // The cap still comes first: 500 x 0.5 x 0.9 = 225. Capping the finished product would give 270,
  // as 600 x 0.45 is below 500.
  EXPECT_DOUBLE_EQ(Official({.Code = 3, .ZC = 800, .KU2 = 0.5, .Kp = 0.9}), 225.00);
}

// The same code can be known in one period and unknown in another: 13 has a price under 460/2009
// and none under 279/1997. The call then returns 0 and leaves no heading behind, also for -1.
TEST_F(LandUnitPriceTest, ACodeThePeriodDoesNotKnowWritesNothing) {
  const struct {
    int Decree;
    int Code;
  } cases[] = {{kDecree460of2009, 10}, {kDecree460of2009, 24}, {kDecree460of2009, -1}, {kDecree279of1997, 13},
               {kDecree178of1994, 6},  {kDecree393of1991, 7},  {kDecree316of1990, 2},  {kDecree589of1990, 6}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(Official({.Code = c.Code, .ZC = 300}), 0) << c.Decree << " " << c.Code;
    EXPECT_TRUE(Taken().isEmpty()) << c.Decree << " " << c.Code;
  }
}

// Paragraph 7 a) of the newer decrees: at least 0.6 x ZC, at most three times that.
TEST_F(LandUnitPriceTest, FloorAndCapOfTheUnpavedSurface) {
  // The product is 100 x 2.5 = 250, above the cap of 3 x 60 = 180. Here the limits act on the
  // result, so the first factor is printed as 100,00 and the mark follows the 180.
  EXPECT_DOUBLE_EQ(Official({.Code = 21, .ZC = 100, .KU2 = 2.5}), 180.00);
  QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 100,00~Kč/m2 x 2,50 x 1,00 x 1,00 = {B180,00{H *)}~Kč/m2}\r", {}},
                                          {"{H*)} byla použita maximální stanovená cena\r", {}}})));
  EXPECT_FALSE(text.contains("minim"));

  // 100 x 0.5 = 50 lies below the floor of 60. Floor and cap exclude each other, so one note
  // appears and the other must not.
  EXPECT_DOUBLE_EQ(Official({.Code = 21, .ZC = 100, .KU2 = 0.5}), 60.00);
  text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"ZCU = 100,00~Kč/m2 x 0,50 x 1,00 x 1,00 = {B60,00{H *)}~Kč/m2}\r", {}},
                                          {"{H*)} byla použita minimální stanovená cena\r", {}}})));
  EXPECT_FALSE(text.contains("maxim"));
}

// The populations sit on the edges of the bands: 5000 still counts as a small town and 5001 does
// not, 250000 is still in the middle band and 250001 is above it. For a small town the factor
// depends on the decree too, 1.15 under 460/2009 and 1.00 under 3/2008.
TEST_F(LandUnitPriceTest, TownSize) {
  const struct {
    int Decree;
    int Population;
    double Expected;
    const char *K;
    const char *Note;
  } cases[] = {
      {kDecree460of2009, 5000, 115, "1,15", "{H*)} pro obce s počtem obyvatel pod 5 tisíc"},
      {kDecree3of2008, 5000, 100, "1,00", "{H*)} pro obce s počtem obyvatel pod 5 tisíc"},
      {kDecree460of2009, 5001, 75, "0,75", "{H*)} pro města s počtem obyvatel od 5 do 250 tisíc"},
      {kDecree460of2009, 250000, 75, "0,75", "{H*)} pro města s počtem obyvatel od 5 do 250 tisíc"},
      {kDecree460of2009, 250001, 50, "0,50", "{H*)} pro města s počtem obyvatel nad 250 tisíc"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // The population is no argument of the pricing call. It is read from the current section, so
    // it has to be changed there for each row.
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.KodKU = 600016;
      s.PocetObyvatel = c.Population;
    });
    EXPECT_DOUBLE_EQ(Official({.Code = 23, .ZC = 100, .Caption = "§~28~odst.~7"}), c.Expected) << c.Population;
    // The heading shows the factor itself and not a symbol. Its note comes inside the same run,
    // after two line ends and before the legal reference, and not below the result as with a
    // minimum or a cap.
    const QString formula = QStringLiteral("ZCU = ZC x ") + QString::fromLatin1(c.K) +
                            QStringLiteral("{H *)} x K{Di} x K{Dp}\r\r") + QString::fromUtf8(c.Note);
    EXPECT_EQ(Taken(), RenderMarkup(Join(
                           {{{formula + QStringLiteral("\tpodle {G") + T("§~28~odst.~7") + QLatin1Char('}'), kColumns},
                             {"", kParagraph}},
                            kNeutralKiKp,
                            {{"", {}},
                             {QStringLiteral("ZCU = 100,00\u00a0Kč/m2 x ") + QString::fromLatin1(c.K) +
                                  QStringLiteral(" x 1,00 x 1,00 = {B") + FormatMoney(2, c.Expected) +
                                  QStringLiteral("\u00a0Kč/m2}\r"),
                              {}}}})))
        << c.Population;
  }
}

TEST_F(LandUnitPriceTest, TownSizeWithoutTerritory) {
  // Without a territory there is no population to choose a band by, so the price is 0. Unlike an
  // unknown code, this case writes a message to the report in place of the formula.
  ChangeCurrentSection([&](TDataOddilu &s) { s.KodKU = 0; });
  EXPECT_DOUBLE_EQ(Official({.Code = 23, .ZC = 100}), 0);
  EXPECT_EQ(Taken(), RenderMarkup({{"{R! Není zvoleno žádné katastrální území, pozemek nelze ocenit !}\r", {}}}));
}

TEST_F(LandUnitPriceTest, EnteredMinimumOfDecree393of1991) {
  Document.Decree(kDecree393of1991);
  // 30 x 0.3 = 9 is raised to the entered 12, although ApplyMinimum is false: that switch does not
  // cover an entered minimum.
  EXPECT_DOUBLE_EQ(Official({.Code = 1, .ZC = 30, .EnteredMinimum = 12, .ApplyMinimum = false}), 12.00);
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x K{DU} x 0,3"),
                                        {{"K{DU} = {B1,00}\tkoeficient úprav (úprava 0 %)", {}},
                                         {"", {}},
                                         {"ZCU = 30,00~Kčs/m2 x 1,00 x 0,3 = {B12,00{H *)}~Kčs/m2}\r", {}},
                                         {"{H*)} byla použita minimální stanovená cena\r", {}}}})));
  // 50 x 0.3 = 15 is already above 12, so the entered minimum leaves no trace.
  EXPECT_DOUBLE_EQ(Official({.Code = 1, .ZC = 50, .EnteredMinimum = 12}), 15.00);
  EXPECT_FALSE(Taken().contains("minim"));
}

// The factor of paragraph 8 stands in the result line as written in the decree.
TEST_F(LandUnitPriceTest, FixedFactorTextOfDecree279of1997) {
  // The factor is expected with a decimal point while the other numbers of the same line carry a
  // comma, so it must not pass through the number formatting.
  const struct {
    int Decree;
    const char *Factor;
    double Expected;
  } cases[] = {{kDecree279of1997, "0.7", 70}, {kDecree173of2000, "0.6", 60}};
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(Official({.Code = 8, .ZC = 100}), c.Expected);
    EXPECT_TRUE(Taken().contains(RenderMarkup(
        {{QStringLiteral("ZCU = 100,00\u00a0Kč/m2 x ") + QString::fromLatin1(c.Factor) +
              QStringLiteral(" x 1,00 x 1,00 = {B") + FormatMoney(2, c.Expected) + QStringLiteral("\u00a0Kč/m2}\r"),
          {}}})))
        << c.Decree;
  }
}

// ---------------------------------------------------------------- prices by period and code

TEST_F(LandUnitPriceTest, PricesByPeriodAndCode) {
  // The values are chosen so that the result tells which coefficients count. With KU1 0.5 and KU2
  // 0.9, code 20 gives 900 and code 22 gives 500, so each uses just one of them. Code 0 of
  // 178/1994 ignores Ki and Kp of 9 and stays at 25. For limits, code 5 of 127/1999 takes 0.4 x
  // ZC: 10 would give 4 and is raised to 7, while 20 gives 8 and stands.
  const struct {
    int Decree;
    TArgs Args;
    double Expected;
  } cases[] = {
      // period A
      {kDecree460of2009, {.Code = 1, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2.1, .Kp = 0.8}, 1663.20},
      {kDecree460of2009, {.Code = 2, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2.1, .Kp = 0.8}, 831.60},
      {kDecree460of2009, {.Code = 5, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2.1, .Kp = 0.8}, 665.28},
      {kDecree460of2009, {.Code = 6, .ZC = 1000, .KU2 = 0.9, .Ki = 1.5}, 270.00},
      {kDecree460of2009, {.Code = 6, .ZC = 1000, .KU2 = 0.9, .Ki = 1.5, .Kp = 0.5}, 135.00},
      {kDecree460of2009, {.Code = 7, .ZC = 333}, 199.80},
      {kDecree460of2009, {.Code = 9, .ZC = 333}, 249.75},
      {kDecree617of2006, {.Code = 9, .ZC = 333}, 166.50},
      {kDecree452of2003, {.Code = 7, .ZC = 50}, 50.00},
      {kDecree640of2004, {.Code = 7, .ZC = 50}, 30.00},
      {kDecree460of2009, {.Code = 11, .ZC = 1000, .KU1 = 1.1, .KU2 = 0.9}, 396.00},
      {kDecree460of2009, {.Code = 12, .ZC = 1000, .KU1 = 1.1, .KU2 = 0.9}, 792.00},
      {kDecree460of2009, {.Code = 13, .ZC = 1000, .KU1 = 1.1, .KU2 = 0.9}, 316.80},
      {kDecree460of2009, {.Code = 15, .ZC = 1000, .KU2 = 0.9}, 360.00},
      {kDecree460of2009, {.Code = 15, .ZC = 1000, .KU2 = 0.9, .Ki = 2}, 720.00},
      {kDecree460of2009, {.Code = 16, .ZC = 350.555}, 350.555},
      {kDecree460of2009, {.Code = 17, .ZC = 100, .KU1 = 1.2}, 60.00},
      {kDecree460of2009, {.Code = 17, .ZC = 200, .KU1 = 1.2}, 90.00},
      {kDecree460of2009, {.Code = 18, .ZC = 1000, .KU2 = 0.5}, 600.00},
      {kDecree617of2006, {.Code = 18, .ZC = 1000, .KU2 = 0.5}, 300.00},
      {kDecree460of2009, {.Code = 19, .ZC = 1000, .KU1 = 0.5, .KU2 = 0.5}, 600.00},
      {kDecree460of2009, {.Code = 20, .ZC = 1000, .KU1 = 0.5, .KU2 = 0.9}, 900.00},
      {kDecree460of2009, {.Code = 22, .ZC = 1000, .KU1 = 0.5, .KU2 = 0.9}, 500.00},
      {kDecree540of2002, {.Code = 5, .ZC = 10, .MinimumSubsection = 3}, 4.00},
      // the principles of 1 May 2008 sort between decrees 3/2008 and 456/2008
      {kPrinciples1May2008, {.Code = 0, .ZC = 5}, 10.00},
      // period B
      {kDecree279of1997, {.Code = 0, .ZC = 5}, 5.00},
      {kDecree338of2001, {.Code = 0, .ZC = 5}, 7.00},
      {kDecree279of1997, {.Code = 1, .ZC = 100}, 80.00},
      {kDecree279of1997, {.Code = 4, .ZC = 1000}, 400.00},
      {kDecree279of1997, {.Code = 5, .ZC = 10}, 5.00},
      {kDecree127of1999, {.Code = 5, .ZC = 10}, 7.00},
      {kDecree127of1999, {.Code = 5, .ZC = 20}, 8.00},
      {kDecree279of1997, {.Code = 6, .ZC = 2000}, 200.00},
      {kDecree279of1997, {.Code = 7, .ZC = 50}, 40.00},
      {kDecree173of2000, {.Code = 7, .ZC = 100, .Ki = 1.5}, 90.00},
      {kDecree279of1997, {.Code = 9, .ZC = 101}, 50.50},
      {kDecree279of1997, {.Code = 10, .ZC = 10}, 3.00},
      {kDecree127of1999, {.Code = 10, .ZC = 10}, 7.00},
      {kDecree279of1997, {.Code = 11, .ZC = 10, .KU1 = 0.5}, 5.00},
      {kDecree279of1997, {.Code = 12, .ZC = 10}, 4.00},
      // period C
      {kDecree178of1994, {.Code = 0, .ZC = 100, .KU1 = 0.5, .KU2 = 0.5, .Ki = 9, .Kp = 9}, 25.00},
      {kDecree178of1994, {.Code = 1, .ZC = 200, .KU2 = 0.5}, 50.00},
      {kDecree178of1994, {.Code = 1, .ZC = 100.01, .KU2 = 1}, 75.01},
      {kDecree178of1994, {.Code = 2, .ZC = 10}, 5.00},
      {kDecree178of1994, {.Code = 2, .ZC = 100, .KU1 = 0.5}, 20.00},
      {kDecree178of1994, {.Code = 3, .ZC = 200}, 40.00},
      {kDecree178of1994, {.Code = 4, .ZC = 100}, 70.00},
      {kDecree178of1994, {.Code = 5, .ZC = 123.45}, 123.45},
      // period D
      {kDecree393of1991, {.Code = 0, .ZC = 100, .KU1 = 0.5, .KU2 = 0.5}, 25.00},
      {kDecree393of1991, {.Code = 2, .ZC = 50, .KU2 = 0.5}, 50.00},
      {kDecree393of1991, {.Code = 2, .ZC = 300, .KU2 = 0.5}, 150.00},
      {kDecree393of1991, {.Code = 3, .ZC = 300}, 6.20},
      {kDecree611of1992, {.Code = 3, .ZC = 300}, 5.00},
      {kDecree393of1991, {.Code = 4, .ZC = 300}, 3.20},
      {kDecree611of1992, {.Code = 4, .ZC = 300}, 2.40},
      {kDecree611of1992, {.Code = 5, .ZC = 300}, 3.80},
      {kDecree611of1992, {.Code = 6, .ZC = 300}, 3.00},
      // period E
      {kDecree316of1990, {.Code = 0, .ZC = 10, .KU1 = 0.8, .KU2 = 0.5}, 4.00},
      {kDecree316of1990, {.Code = 1, .ZC = 10}, 100.00},
      {kDecree316of1990, {.Code = 4, .ZC = 10}, 3.00},
      {kDecree316of1990, {.Code = 5, .ZC = 10, .KU1 = 0.5, .KU2 = 0.8}, 8.00},
      // period F
      {kDecree182of1988, {.Code = 0, .ZC = 10, .KU1 = 0.8, .KU2 = 0.5}, 8.00},
      {kDecree182of1988, {.Code = 1, .ZC = 10, .KU1 = 0.8, .KU2 = 0.5}, 5.00},
      {kDecree182of1988, {.Code = 2, .ZC = 10}, 2.00},
      {kDecree182of1988, {.Code = 3, .ZC = 10}, 0.40},
      {kDecree182of1988, {.Code = 4, .ZC = 10}, 0.40},
      {kDecree182of1988, {.Code = 5, .ZC = 10, .KU2 = 0.5}, 5.00},
  };
  for (const auto &c : cases) {
    // The document type is chosen for each row before its decree, so that the type set for the
    // principles row does not stay in force for the decree rows after it.
    if (c.Decree >= kPrinciples1May2008)
      StatePropertyDocument();
    else
      Document.DocumentType(dpUredni);
    Document.Decree(c.Decree);
    // The principles row goes through Official as well, where a ZC of 5 is raised to 10. The
    // state-property function leaves the same 5 alone, as its own price table shows.
    const double price = Official(c.Args);
    // A product of several decimal factors carries small binary errors, hence the tolerance. It is
    // still narrow enough to show that code 16 returns 350.555 unrounded.
    EXPECT_NEAR(price, c.Expected, 1e-9) << c.Decree << " code " << c.Args.Code;
    // Just the price matters here, so the text of the row is dropped.
    ClearStream();
  }
}

// ---------------------------------------------------------------- report text per period

// The lines of several paragraphs of each period against the golden files;
// under 460/2009 the formula, coefficient and result lines of paragraph code
// 2 (0.5 x KU1 x KU2 x Ki x Kp) and code 9 (0.75) as well.
TEST_F(LandUnitPriceTest, ReportTextByPeriod) {
  // 1000 x 0.5 x 0.90 x 1.05 x 2.10 x 0.80 = 793.80, and 333 x 0.75 = 249.75. These runs state the
  // expected lines in readable form beside the golden file.
  const TMarkupRuns code2and9{
      Join({Heading("ZCU = ZC x 0,5 x K{DU1} x K{DU2} x K{Di} x K{Dp}"),
            {{"K{DU1} = {B0,90}\tkoeficient úprav (úprava -10 %)", {}},
             {"K{DU2} = {B1,05}\tkoeficient úprav (úprava +5 %)", {}},
             {"", {}},
             {"K{Di} = {B2,10}\tkoeficient změny cen", {}},
             {"K{Dp} = {B0,80}\tkoeficient prodejnosti", {}},
             {"", {}},
             {"ZCU = 1~000,00~Kč/m2 x 0,5 x 0,90 x 1,05 x 2,10 x 0,80 = {B793,80~Kč/m2}\r", {}}}}),
      Join({Heading("ZCU = ZC x 0,75"), {{"ZCU = 333,00~Kč/m2 x 0,75 = {B249,75~Kč/m2}\r", {}}}})};
  // Calls are made in the order given, and their joined text is one golden file, so adding or
  // moving a call changes the file. Rows with an empty Expected rely on the golden file alone.
  const struct {
    int Decree;
    const char *Golden;
    std::vector<TArgs> Calls;
    TMarkupRuns Expected;
  } cases[] = {
      {kDecree460of2009,
       "zcu_460_2009.rtf",
       {{.Code = 2, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.05, .Ki = 2.1, .Kp = 0.8},
        {.Code = 9, .ZC = 333},
        {.Code = 16, .ZC = 10},
        {.Code = 17, .ZC = 300, .KU1 = 1.2},
        {.Code = 19, .ZC = 1000, .KU1 = 0.5, .KU2 = 0.5}},
       code2and9},
      {kDecree452of2003, "zcu_452_2003.rtf", {{.Code = 7, .ZC = 50}, {.Code = 6, .ZC = 2000, .KU2 = 0.9}}, {}},
      {kDecree279of1997,
       "zcu_279_1997.rtf",
       {{.Code = 7, .ZC = 50}, {.Code = 8, .ZC = 100}, {.Code = 10, .ZC = 10}, {.Code = 4, .ZC = 1000}},
       {}},
      {kDecree178of1994,
       "zcu_178_1994.rtf",
       {{.Code = 0, .ZC = 100, .KU1 = 0.5, .KU2 = 0.5},
        {.Code = 1, .ZC = 200, .KU2 = 0.5},
        {.Code = 3, .ZC = 200},
        {.Code = 4, .ZC = 100},
        {.Code = 5, .ZC = 123.45}},
       {}},
      {kDecree393of1991, "zcu_393_1991.rtf", {{.Code = 2, .ZC = 50, .KU2 = 0.5}, {.Code = 3, .ZC = 300}}, {}},
      {kDecree316of1990, "zcu_316_1990.rtf", {{.Code = 4, .ZC = 10}, {.Code = 5, .ZC = 10, .KU2 = 0.8}}, {}},
      {kDecree182of1988, "zcu_182_1988.rtf", {{.Code = 0, .ZC = 10, .KU1 = 0.8}, {.Code = 2, .ZC = 10}}, {}},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    for (const TArgs &a : c.Calls)
      Official(a);
    // Taken once after all calls of a decree, so the spacing between paragraphs is compared too.
    const QByteArray text = Taken();
    EXPECT_TRUE(HoldsRuns(text, c.Expected)) << c.Golden;
    EXPECT_EQ(text, ReadGolden(c.Golden, text)) << c.Golden;
  }
}

TEST_F(LandUnitPriceTest, LinesOfTheOldestDecrees) {
  Document.Decree(kDecree178of1994);
  // The price map value is written in one line, with no heading and no legal reference, and the ZC
  // goes through unchanged.
  Official({.Code = 5, .ZC = 123.45});
  EXPECT_EQ(Taken(), RenderMarkup({{"ZCU = {B123,45~Kč/m2}\tcena podle cenové mapy\r", {}}}));
  // 200 x 0.75 = 150 is cut to 100 first and then multiplied by 0.50, which gives 50. Capping the
  // product instead would have left 75.
  Official({.Code = 1, .ZC = 200, .KU2 = 0.5});
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x 0,75 x K{DU}"),
                                        {{"K{DU} = {B0,50}\tkoeficient úprav (úprava -50 %)", {}},
                                         {"", {}},
                                         {"ZCU = 100,00{H *)}~Kč/m2 x 0,50 = {B50,00~Kč/m2}\r", {}},
                                         {"{H*)} byla použita maximální stanovená cena\r", {}}}})));
  Document.Decree(kDecree393of1991);
  // A fixed price: the ZC of 300 has no effect and no formula is written.
  Official({.Code = 3, .ZC = 300});
  EXPECT_EQ(Taken(), RenderMarkup({{"ZCU = {B6,20~Kčs/m2}\r", {}}}));
  // The minimum acts on the ZC and not on the result: 50 is raised to 100 and then multiplied by
  // 1.20, giving 120. Raising the product of 60 would end at 100.
  Official({.Code = 2, .ZC = 50, .KU2 = 1.2});
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x K{DU}"),
                                        {{"K{DU} = {B1,20}\tkoeficient úprav (úprava +20 %)", {}},
                                         {"", {}},
                                         {"ZCU = 100,00{H *)}~Kčs/m2 x 1,20 = {B120,00~Kčs/m2}\r", {}},
                                         {"{H*)} byla použita minimální stanovená cena\r", {}}}})));
}

TEST_F(LandUnitPriceTest, ThePriceMapParagraphHasItsOwnFormat) {
  // The heading has no legal reference and therefore takes the paragraph format in place of the
  // columns. The minimum applies here too and lifts 10 to 20.
  Official({.Code = 16, .ZC = 10});
  EXPECT_EQ(Taken(), RenderMarkup({{"ZCU = ZC", kParagraph},
                                   {"", {}},
                                   {"ZCU = {B20,00{H *)}~Kč/m2}\r", {}},
                                   {"{H*)} byla použita minimální stanovená cena\r", {}}}));
}

// ---------------------------------------------------------------- state property

class LandUnitPriceStateTest : public LandUnitPriceTest {
protected:
  // Runs the parent setup first and then turns the document into a state-property one. The helpers
  // are inherited, but the tests of the parent fixture are not run again for this class.
  void SetUp() override {
    LandUnitPriceTest::SetUp();
    StatePropertyDocument();
  }
};

TEST_F(LandUnitPriceStateTest, Prices) {
  // As above, the coefficients show what each code uses. Code 2 gives 1000 x 0.6 x 0.9 x 2 = 1080,
  // without KU2 and Kp. Code 3 leaves out the Kp of 0.9, and code 4 leaves out KU1 and Kp. Code 5
  // halves the ZC and caps it at 100 before Ki: 300 ends as 100 x 1.5 = 150, and 150 as 75 x 1.5 =
  // 112.5.
  const struct {
    TArgs Args;
    double Expected;
  } cases[] = {
      {{.Code = 16, .ZC = 350}, 350},
      {{.Code = 16, .ZC = -5}, 0},
      {{.Code = 16, .ZC = -5, .ApplyMinimum = false}, -5},
      {{.Code = 0, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2, .Kp = 0.5}, 990},
      {{.Code = 0, .ZC = 5}, 5},
      {{.Code = 1, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2, .Kp = 0.5}, 495},
      {{.Code = 2, .ZC = 1000, .KU1 = 0.9, .KU2 = 0.5, .Ki = 2, .Kp = 0.5}, 1080},
      {{.Code = 3, .ZC = 1000, .KU1 = 0.9, .KU2 = 1.1, .Ki = 2, .Kp = 0.9}, 1980},
      {{.Code = 4, .ZC = 1000, .KU1 = 0.1, .KU2 = 0.9, .Ki = 2, .Kp = 0.5}, 900},
      {{.Code = 5, .ZC = 300, .Ki = 1.5}, 150},
      {{.Code = 5, .ZC = 150, .Ki = 1.5}, 112.5},
      {{.Code = 6, .ZC = 300}, 0},
      {{.Code = 7, .ZC = 300}, 0},
      {{.Code = 15, .ZC = 300}, 0},
      {{.Code = 17, .ZC = 300}, 0},
      {{.Code = -1, .ZC = 300}, 0},
  };
  for (const auto &c : cases) {
    EXPECT_DOUBLE_EQ(State(c.Args), c.Expected) << c.Args.Code << " " << c.Args.ZC;
    const QByteArray text = Taken();
    // A price of 0 means an unknown code and no text, except for code 16: there -5 is raised to 0
    // and the lines are still written.
    EXPECT_EQ(text.isEmpty(), c.Expected == 0 && c.Args.Code != 16) << c.Args.Code;
  }
}

TEST_F(LandUnitPriceStateTest, Lines) {
  const TLines kiFixed{{"K{Di} = {B1,00}\tkoeficient změny cen", {}}, {"K{Dp} = {B1,00}\tkoeficient prodejnosti", {}}};
  State({.Code = 16, .ZC = 350, .Caption = "Čl.~32~odst.~1"});
  EXPECT_EQ(Taken(), RenderMarkup({{"ZCU = ZC", {}}, {"", {}}, {"ZCU = {B350,00~Kč/m2}\r", {}}}));

  // Kp is passed both as 0.9 and as the text 0,9, yet the lines print 1,00 and the price stays at
  // 100: this code fixes Kp at 1.
  EXPECT_DOUBLE_EQ(State({.Code = 3, .ZC = 100, .Kp = 0.9, .KpText = "0,9", .Caption = "Čl.~32~odst.~4~druhá~věta"}),
                   100);
  EXPECT_EQ(Taken(), RenderMarkup(Join(
                         {Heading("ZCU = ZC x K{DU1} x K{DU2} x K{Di} x K{Dp}", "Čl.~32~odst.~4~druhá~věta"),
                          kNeutralU1U2,
                          kiFixed,
                          {{"", {}}, {"ZCU = 100,00~Kč/m2 x 1,00 x 1,00 x 1,00 x 1,00 = {B100,00~Kč/m2}\r", {}}}})));

  // 300 x 0.5 = 150 is cut to 100. The formula names the factor 0,5, but the result line leaves it
  // out, because the capped 100 already stands for the halved ZC.
  State({.Code = 5, .ZC = 300, .Caption = "Čl.~32~odst.~6"});
  EXPECT_EQ(Taken(),
            RenderMarkup(Join({Heading("ZCU = ZC x 0,5 x K{DU1} x K{DU2} x K{Di} x K{Dp}", "Čl.~32~odst.~6"),
                               kNeutralU1U2,
                               kiFixed,
                               {{"", {}},
                                {"ZCU = 100,00{H *)}~Kč/m2 x 1,00 x 1,00 x 1,00 x 1,00 = {B100,00~Kč/m2}\r", {}},
                                {"{H*)} byla použita maximální stanovená cena\r", {}}}})));

  // 100 x 0.5 x 0.80 x 1.50 = 60. This code uses KU2 alone, so the line shows one coefficient of
  // adjustments without a number, and Kp is left out of both formula and list.
  State({.Code = 4, .ZC = 100, .KU2 = 0.8, .Ki = 1.5, .Caption = "Čl.~32~odst.~5"});
  EXPECT_EQ(Taken(), RenderMarkup(Join({Heading("ZCU = ZC x 0,5 x K{DU} x K{Di}", "Čl.~32~odst.~5"),
                                        {{"K{DU} = {B0,80}\tkoeficient úprav (úprava -20 %)", {}},
                                         {"", {}},
                                         {"K{Di} = {B1,50}\tkoeficient změny cen", {}},
                                         {"", {}},
                                         {"ZCU = 100,00~Kč/m2 x 0,5 x 0,80 x 1,50 = {B60,00~Kč/m2}\r", {}}}})));
}

// The codes of article 32 in turn; the lines of codes 16, 0 and 1 checked
// (ZC 250, KU1 0.95, KU2 1.1, Ki 1.8, Kp 0.7), the rest against the golden file.
TEST_F(LandUnitPriceStateTest, ReportText) {
  // One set of coefficients for all codes, so the differences in the text come from the code
  // alone. The order of the codes is the order of the paragraphs in the golden file.
  for (int code : {16, 0, 1, 2, 3, 4, 5})
    State({.Code = code, .ZC = 250, .KU1 = 0.95, .KU2 = 1.1, .Ki = 1.8, .Kp = 0.7, .Caption = "Čl.~32~odst.~2"});
  const QByteArray text = Taken();
  const TLines coefficients{{"K{DU1} = {B0,95}\tkoeficient úprav (úprava -5 %)", {}},
                            {"K{DU2} = {B1,10}\tkoeficient úprav (úprava +10 %)", {}},
                            {"", {}},
                            {"K{Di} = {B1,80}\tkoeficient změny cen", {}},
                            {"K{Dp} = {B0,70}\tkoeficient prodejnosti", {}},
                            {"", {}}};
  // 250 x 0.95 x 1.10 x 1.80 x 0.70 = 329.175, written as 329,18; with the factor 0.5 it is
  // 164.5875, written as 164,59.
  EXPECT_TRUE(
      HoldsRuns(text, {{{"ZCU = ZC", {}}, {"", {}}, {"ZCU = {B250,00~Kč/m2}\r", {}}},
                       Join({Heading("ZCU = ZC x K{DU1} x K{DU2} x K{Di} x K{Dp}", "Čl.~32~odst.~2"),
                             coefficients,
                             {{"ZCU = 250,00~Kč/m2 x 0,95 x 1,10 x 1,80 x 0,70 = {B329,18~Kč/m2}\r", {}}}}),
                       Join({Heading("ZCU = ZC x 0,5 x K{DU1} x K{DU2} x K{Di} x K{Dp}", "Čl.~32~odst.~2"),
                             coefficients,
                             {{"ZCU = 250,00~Kč/m2 x 0,5 x 0,95 x 1,10 x 1,80 x 0,70 = {B164,59~Kč/m2}\r", {}}}})}));
  EXPECT_EQ(text, ReadGolden("zcu_state_property.rtf", text));
}

// ---------------------------------------------------------------- a coefficient read as -1

// An empty coefficient cell reads -1; multiplied in, it gave a negative price
// where no minimum catches it. It is left out and the item is warned about.
TEST_F(LandUnitPriceTest, AnEmptyCoefficientIsLeftOutWithAWarning) {
  // Each expected price is the one without the empty coefficient: 100 stays 100, and code 1 of
  // 178/1994 gives 100 x 0.75 = 75. The 3/2008 row switches the minimum off, so that a price of
  // -100 could not be hidden by being raised.
  const struct {
    int Decree;
    TArgs Args;
    double Expected;
    const char *Warning;
  } cases[] = {
      {kDecree279of1997, {.Code = 0, .ZC = 100, .Kp = -1, .KpText = "-1"}, 100, "koeficient prodejnosti Kp"},
      {kDecree279of1997, {.Code = 0, .ZC = 100, .Ki = -1}, 100, "koeficient změny cen Ki"},
      {kDecree3of2008, {.Code = 0, .ZC = 100, .KU1 = -1, .ApplyMinimum = false}, 100, "koeficient úprav KU1"},
      {kDecree540of2002, {.Code = 20, .ZC = 100, .KU2 = -1}, 100, "koeficient úprav KU2"},
      {kDecree178of1994, {.Code = 1, .ZC = 100, .KU2 = -1}, 75, "koeficient úprav KU2"},
      {kDecree460of2009, {.Code = 0, .ZC = 100, .Kp = -1}, 100, "koeficient prodejnosti Kp"},
  };
  for (const auto &c : cases) {
    // A new interface for each row, so that the message count belongs to that row alone.
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    EXPECT_DOUBLE_EQ(Official(c.Args), c.Expected) << c.Warning;
    // ASSERT and not EXPECT, because the next lines read the first message and would run past the
    // end of an empty list.
    ASSERT_EQ(ui.Messages.size(), 1) << c.Warning;
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
    // Just the end of the message is compared, so the words before the name of the coefficient are
    // left open.
    EXPECT_TRUE(ui.Messages[0].Text.endsWith(QString::fromUtf8(c.Warning) +
                                             QStringLiteral(" chybí nebo je záporný, pozemek se oceňuje bez něj !")))
        << ui.Messages[0].Text.toStdString();
    EXPECT_FALSE(Taken().contains("-1")) << c.Warning;
  }
}

TEST_F(LandUnitPriceTest, AnUnusedEmptyCoefficientIsNotWarnedAbout) {
  // One interface for the whole test: the messages add up over the calls, so an empty list also
  // vouches for the calls before it.
  TScriptedUserInterface ui;
  Document.Decree(kDecree178of1994);
  // This code multiplies by KU2 alone, which keeps its 1, so the three empty values are neither
  // used nor warned about.
  EXPECT_DOUBLE_EQ(Official({.Code = 1, .ZC = 100, .KU1 = -1, .Ki = -1, .Kp = -1}), 75);
  Document.Decree(kDecree460of2009);
  // Code 9 is a plain 0.75 x ZC and uses none of the four coefficients.
  EXPECT_DOUBLE_EQ(Official({.Code = 9, .ZC = 100, .KU1 = -1, .KU2 = -1, .Ki = -1, .Kp = -1}), 75);
  EXPECT_TRUE(ui.Messages.isEmpty());
  StatePropertyDocument();
  EXPECT_DOUBLE_EQ(State({.Code = 3, .ZC = 100, .Kp = -1}), 100) << "Kp is fixed at 1 there";
  EXPECT_TRUE(ui.Messages.isEmpty());
  // The counterpart: code 0 does use Kp, so the same empty value now brings the first and single
  // message, and the price stays at 100 without it.
  EXPECT_DOUBLE_EQ(State({.Code = 0, .ZC = 100, .Kp = -1}), 100);
  EXPECT_EQ(ui.Messages.size(), 1);
}
