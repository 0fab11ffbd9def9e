// Agricultural land that is not farmed: by the building-land price and the
// coefficient of the location, and by the average agricultural price of the
// cadastral area; the minimum price, the coefficient fixed from decree
// 364/2010, the deduction held to -50 .. 0 %, the notes under the table and
// an empty coefficient cell that must not price the land negative.

#include "engine/land/uLesniPozemek.h"
#include "engine/land/uNeplodnaPuda.h"
#include "engine/report/uRozcestnik.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace {

// Both kinds keep their parcels in this one table and differ only in what columns 2 to 5 mean.
constexpr int kGrid = kAgriculturalParcelTableIdent;

struct TParcel {
  const char *Number = "1";
  const char *Description = "orná půda";
  // An initialiser with fewer numbers leaves the rest at 0, so a kind 1044 row given as {1000,
  // 0.09, 100} stores 0 in column 5.
  double Values[4] = {}; // columns 2 to 5
};

// The tests write an item with Land(), hand its position and the current section to a writer, and
// then check the returned price, the text from Taken() or the stored messages.
class UncultivatedLandTest : public LandReportTest {
protected:
  UncultivatedLandTest() : LandReportTest(QStringLiteral("UNCULT")) {}

  // Kind 1044 takes ZC, coefficient, area; kind 1064 average ZC, surcharge,
  // deduction, area. Notes: the derivation text and value stored for a
  // row id at Column of the row notes.
  int Land(int Kind, const std::vector<TParcel> &Parcels, double Share = 1,
           const std::function<void(TTableBuilder &)> &Notes = {}) {
    return Item(Kind, QStringLiteral("Neplodná půda"), [&](TTableBuilder &t) {
      // The header is row 0 of the grid, so the first parcel is row 1. The row ids that Notes uses
      // count the same way: the second parcel's note is stored under row id 2.
      TTestGrid grid{{{QStringLiteral("Pol.")}, {QStringLiteral("popis")}, {QStringLiteral("ZC")}, {}, {}, {}}};
      for (const TParcel &p : Parcels) {
        std::vector<TTestCell> row{{QString::fromUtf8(p.Number)}, {QString::fromUtf8(p.Description)}};
        // Each cell gets its text and its number. The text is the plain form, such as "1000",
        // while the report is expected to format the value itself as "1 000,00".
        for (double v : p.Values)
          row.push_back({QString::number(v), v});
        grid.push_back(row);
      }
      t.Grid(kGrid, grid);
      t.Double(kOwnershipShareIdent, Share).Text(kOwnershipShareIdent, QString::number(Share));
      t.String(kItemDescriptionIdent, QByteArray());
      // An empty std::function tests false. Calling it without this check would throw
      // std::bad_function_call for the tests that pass no notes.
      if (Notes)
        Notes(t);
    });
  }
};

// The lone right tab at 8800 gives the underlined tab of the "{U\t}" line its width, which draws
// the rule above the total.
const QByteArray kTotalRule = "\\pard\\qj\\tqr\\tx8800\\f0 ";
// The right tabs at 7200 and 8600 repeat those of the parcel columns, so the total area and total
// price stand under the figures they add up.
const QByteArray kTotal = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

} // namespace

// ---------------------------------------------------------------- kind 1044

TEST_F(UncultivatedLandTest, WorkedPricesByDecreePeriod) {
  // The unit price is ZC x C x 0.65, then times the area: 1000 x 0.09 x 0.65 = 58.50, times 100 m2
  // = 5850. With ZC 10 and 0.06 it is 0.39, which gives 39 under the first decree but is raised to
  // 1.00, hence 100, under 460/2009.
  const struct {
    const char *What;
    int Decree;
    double ZC, C, Area;
    double Price;
    // Whether the note on the minimum price must stand in the report. It is expected exactly where
    // the unit price was raised.
    bool Raised;
  } cases[] = {
      {"0.09 before 364/2010: ZCU 58.5", kDecree3of2008, 1000, 0.09, 100, 5850, false},
      {"0.06 before 460/2009: no minimum", kDecree3of2008, 10, 0.06, 100, 39, false},
      {"0.06 from 460/2009: raised to 1.00", kDecree460of2009, 10, 0.06, 100, 100, true},
      {"another coefficient is used as entered", kDecree456of2008, 1000, 0.07, 10, 455, false},
      {"from 364/2010 the coefficient is 0.06 whatever the cell holds", kDecree364of2010, 1000, 0.09, 100, 3900, false},
      {"from 364/2010, also for an entered 1", kDecree450of2012, 1000, 1, 10, 390, false},
  };
  for (const auto &c : cases) {
    // The decree is set before the item is written and before the section is read, so that the
    // whole round runs under the decree of its row.
    Document.Decree(c.Decree);
    const int position = Land(1044, {{"12/3", "louka", {c.ZC, c.C, c.Area}}});
    EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), c.Price) << c.What;
    // The text is taken in each round because the third case prints the minimum price note and the
    // fourth must not contain it.
    const QByteArray text = Taken();
    // The expected line goes through RenderMarkup as well, so Czech letters, the hard space and
    // the marks are compared in the form the report uses.
    EXPECT_EQ(text.contains(RenderMarkup({{"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}}})), c.Raised)
        << c.What;
  }
}

TEST_F(UncultivatedLandTest, TypedLinesUnderDecree460of2009) {
  const int position = Land(1044, {{"12/3", "louka", {10, 0.06, 100}}, {"12/4", "pastvina", {1000, 0.09, 20.5}}});
  // The first parcel is raised from 0.39 to 1.00 and costs 100. The second is 1000 x 0.09 x 0.65 =
  // 58.50 a square metre, times 20.5 m2 = 1199.25. Only the first row carries the *) mark.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), 100 + 1199.25);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Výpočet ceny neobhospodařovaného zemědělského pozemku podle {G§~29 odst. 4}. Cena pozemku zjištěná podle "
        "{G§~32 odst.~4} se dále násobí koeficientem 0,65 a koeficientem Kp.\r",
        "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})))
      << text.toStdString();
  // The lines are searched for as one block, so their order and the absence of anything between
  // them are checked too. An empty format string means that the line goes on with the paragraph
  // format before it.
  EXPECT_TRUE(text.contains(
      RenderMarkup({{"Pol.\tpopis\tZC\t\tkoeficient\tvýměra\tcena\t",
                     "\\pard\\tx600\\tqr\\tx3400\\tqr\\tx3600\\tx4000\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                    {"{Učíslo\t\t[Kč/m2]\t\t\tpozemku [m2]\tpozemku [Kč]\t}", {}},
                    {"12/3\tlouka\t{M10,00}\t\t{M0,06 {Ha)} x 0,65}\t{M100}\t{B100,00}\t{H *)}", {}},
                    {"12/4\tpastvina\t{M1~000,00}\t\t{M0,09 {Hb)} x 0,65}\t{M20,5}\t{B1~199,25}\t", {}},
                    {"{U\t}", kTotalRule},
                    {"Celkem\t{M120,5}\t{B1~299,25}\t", kTotal},
                    {"", "\\pard\\qj\\f0 "},
                    {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}}})))
      << text.toStdString();
  // The letter belongs to the order in which coefficients first occur, not to their value: 0.09 is
  // b) here after 0.06, and a) in the test where it is the only coefficient.
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"{Hb)} cena pozemku se zjistí jako součin ceny uvedené v {G§~28 odst.~1} písm.~a) až~l), jeho výměry v m2 a "
        "koeficientu 0,09, jde-li o pozemek v zastavěném území a v zastavitelné ploše",
        "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})))
      << text.toStdString();
  // The golden file covers the whole report, so a change in a line that the checks above do not
  // name still fails here.
  EXPECT_EQ(text, ReadGolden("uncultivated_460_2009.rtf", text));
}

TEST_F(UncultivatedLandTest, FromDecree364of2010TheCoefficientNoteNamesKp) {
  Document.Decree(kDecree364of2010);
  const int position = Land(1044, {{"1", "a", {1000, 0.09, 10}}, {"2", "b", {1000, 0.06, 10}}});
  // The first parcel's 0.09 is ignored, so both cost 1000 x 0.06 x 0.65 x 10 = 390. With the
  // entered 0.09 the first would be 585 and the sum 975.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), 780);
  const QByteArray text = Taken();
  // Both rows show 0,06 and share the letter a), although their cells hold different coefficients.
  EXPECT_TRUE(text.contains(RenderMarkup({{"1\ta\t{M1~000,00}\t\t{M0,06 {Ha)} x 0,65}\t{M10}\t{B390,00}\t", {}},
                                          {"2\tb\t{M1~000,00}\t\t{M0,06 {Ha)} x 0,65}\t{M10}\t{B390,00}\t", {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"{Ha)} cena pozemku se zjistí jako součin ceny uvedené v {G§~28 odst.~1} písm.~a) až~l), jeho výměry v m2, "
        "koeficientu K{Dp} z přílohy č. 39 a koeficientu 0.06, jde-li o pozemek v nezastavěném území",
        "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})))
      << text.toStdString();
  // One coefficient in use means one note, so a second letter would show that the entered 0.09 had
  // still been counted.
  EXPECT_FALSE(text.contains("{Hb)}"));
  // Under this decree the introduction ends with 0,65. Under 460/2009 the same sentence goes on to
  // name Kp, which here stands in the coefficient note instead.
  EXPECT_TRUE(text.contains(RenderMarkup({{"Výpočet ceny neobhospodařovaného zemědělského pozemku podle {G§~29 odst. "
                                           "4}. Cena pozemku zjištěná podle {G§~32 odst.~4} se dále násobí "
                                           "koeficientem 0,65.\r",
                                           "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})));
  EXPECT_EQ(text, ReadGolden("uncultivated_364_2010.rtf", text));
}

// An empty coefficient cell reads -1. Multiplied in, it priced the parcel
// negative before decree 460/2009 and at the minimum from it without a word.
// It is taken as no coefficient and the item is warned about by its value.
TEST_F(UncultivatedLandTest, AnEmptyCoefficientGivesNoNegativePrice) {
  // Multiplying by -1 would give 1000 x -1 x 0.65 x 100 = -65 000. Without a coefficient the price
  // is 0, or 1.00 x 100 m2 where the minimum applies. From 364/2010 the cell is not used, so the
  // price is the regular 3900 and nothing is warned about.
  const struct {
    int Decree;
    double Price;
    bool Warned;
  } cases[] = {{kDecree3of2008, 0, true}, {kDecree460of2009, 100, true}, {kDecree364of2010, 3900, false}};
  for (const auto &c : cases) {
    // Created anew in each round, so the message count below belongs to one decree only.
    TScriptedUserInterface ui;
    Document.Decree(c.Decree);
    const int position = Land(1044, {{"7", "úhor", {1000, -1, 100}}});
    EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), c.Price) << c.Decree;
    // An ASSERT, because the next lines index Messages[0], which must not be done on an empty
    // list.
    ASSERT_EQ(ui.Messages.size(), c.Warned ? 1 : 0) << c.Decree;
    if (c.Warned) {
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
      EXPECT_TRUE(ui.Messages[0].Text.endsWith(
          T("Koeficient pozemku parc. č. 7 (-1) chybí nebo je záporný, pozemek se oceňuje bez něj !")))
          << ui.Messages[0].Text.toStdString();
    }
    // Prices are written in bold, so "{B-" would be the beginning of a negative one.
    EXPECT_FALSE(Taken().contains("{B-"));
  }
}

// Rows whose ZC the base-price dialog derived with the same text share one
// note; a row whose ZC was changed since gets none.
TEST_F(UncultivatedLandTest, RowsWithTheSameDerivationShareOneNote) {
  Document.Decree(kDecree3of2008);
  const QString derivation = QStringLiteral("ZC podle cenové mapy");
  // All three rows store the derivation for a ZC of 500, but the third parcel has 600. The
  // difference between the stored value and the cell is what marks the derivation as out of date.
  const int position =
      Land(1044, {{"1", "a", {500, 0.09, 10}}, {"2", "b", {500, 0.09, 10}}, {"3", "c", {600, 0.09, 10}}}, 1,
           [&](TTableBuilder &t) {
             // Text and value go to the same column and row id: the text is what the note prints,
             // the value is what the row's ZC is compared with. Column 0 is for the ZC; the
             // average price test uses column 1 for the surcharge.
             for (int rowId : {1, 2, 3})
               t.Text(kRowNotesIdent, derivation, 0, rowId).Double(kRowNotesIdent, 500, 0, rowId);
           });
  PriceUncultivatedLandByDecree(position, CurrentSection());
  const QByteArray text = Taken();
  // 500 x 0.09 x 0.65 = 29.25, times 10 m2 = 292.50, and with 600 it is 351.00. The first two rows
  // both refer to 1), while the third has an empty cell in its place.
  EXPECT_TRUE(text.contains(RenderMarkup({{"1\ta\t{M500,00}\t{H 1)}\t{M0,09 {Ha)} x 0,65}\t{M10}\t{B292,50}\t", {}},
                                          {"2\tb\t{M500,00}\t{H 1)}\t{M0,09 {Ha)} x 0,65}\t{M10}\t{B292,50}\t", {}},
                                          {"3\tc\t{M600,00}\t\t{M0,09 {Ha)} x 0,65}\t{M10}\t{B351,00}\t", {}}})))
      << text.toStdString();
  EXPECT_TRUE(text.contains(RenderMarkup({{"{Uvýpočet ZC}", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
                                          {"", {}},
                                          {"{H1)} ZC podle cenové mapy", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})))
      << text.toStdString();
  // A second number would mean that the same text was listed again or that the outdated third row
  // got a note.
  EXPECT_FALSE(text.contains("{H2)}"));
  EXPECT_EQ(text, ReadGolden("uncultivated_3_2008.rtf", text));
}

TEST_F(UncultivatedLandTest, TheOwnershipShareIsTheLastStep) {
  Document.Decree(kDecree3of2008);
  const int position = Land(1044, {{"1", "a", {1000, 0.09, 100}}}, 0.5);
  // The full price is 5850, and half of it 2925.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), 2925);
}

// ---------------------------------------------------------------- kind 1064

TEST_F(UncultivatedLandTest, AveragePriceWorkedValues) {
  // The unit price is Z x (1 + surcharge / 100) x (1 + deduction / 100) x 0.25 x 0.65. For 200,
  // +10 and -20 that is 176 x 0.1625 = 28.60, times 50 m2 = 1430. With -80 held at -50, 10 becomes
  // 5 x 0.1625 = 0.8125, which the minimum raises to 1.00.
  Document.Decree(kDecree441of2013);
  const struct {
    const char *What;
    double Z, Surcharge, Deduction, Area;
    double Price;
    // The cells expected after the number and the description. They show the deduction as it was
    // counted, -50 for an entered -80 and 0 for an entered 10, and a positive surcharge with its
    // plus sign.
    const char *Cells;
  } cases[] = {
      {"-80 % is held at -50 %; 0.8125 is raised to 1.00", 10, 0, -80, 100, 100,
       "{M10,00}\t{M0}\t\t{M-50}\t\t{M100}\t{B100,00}\t{H *)}"},
      {"a positive deduction counts as 0", 20, 0, 10, 100, 325, "{M20,00}\t{M0}\t\t{M0}\t\t{M100}\t{B325,00}\t"},
      {"surcharge and deduction", 200, 10, -20, 50, 1430, "{M200,00}\t{M+10}\t\t{M-20}\t\t{M50}\t{B1~430,00}\t"},
  };
  for (const auto &c : cases) {
    const int position = Land(1064, {{"5", "orná", {c.Z, c.Surcharge, c.Deduction, c.Area}}});
    EXPECT_DOUBLE_EQ(PriceUncultivatedLandByAveragePrice(position, CurrentSection()), c.Price) << c.What;
    const QByteArray text = Taken();
    EXPECT_TRUE(text.contains(RenderMarkup({{QStringLiteral("5\torná\t") + T(c.Cells), {}}}))) << c.What;
  }
}

TEST_F(UncultivatedLandTest, AveragePriceTypedLines) {
  Document.Decree(kDecree441of2013);
  const int position =
      Land(1064, {{"5", "orná", {10, 0, -80, 100}}, {"6", "louka", {200, 10, -20, 50}}}, 1, [](TTableBuilder &t) {
        // The note is stored for column 1, the surcharge, of row 2, with the value 10 that the
        // parcel really has. So the report must mark that surcharge with 1) and list the reason
        // under the table.
        t.Text(kRowNotesIdent, QStringLiteral("přirážka za polohu"), 1, 2).Double(kRowNotesIdent, 10, 1, 2);
      });
  // 100 for the first parcel at the minimum price and 1430 for the second.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByAveragePrice(position, CurrentSection()), 1530);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup(
      {{"Výpočet ceny zemědělského pozemku podle {G§~6 odst. 5}. Cena zjištěná podle {G§~9 odst. 6} se násobí "
        "koeficientem 0,65 s tím, že průměrná základní cena zemědělských pozemků v daném katastrálním území se po "
        "úpravách násobí koeficientem 0,25. Tuto cenu lze na základě věcného zdůvodnění snížit až o 50~%.\r",
        "\\pard\\qj\\f0 "},
       {"K = 0,25 x 0,65\tkoeficient snížení prům. ZC", "\\pard\\qj\\tx3000\\f0 "},
       {"", "\\pard\\qj\\f0 "},
       {"Pol.\tpopis\tprům. ZC\túprava\t\túprava\t\tvýměra\tcena\t",
        "\\pard\\tx600\\tqr\\tx3600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr\\tx8600\\tqr"
        "\\tx8800\\f0 "},
       {"{Učíslo\t\t[Kč/m2]\t[%]\t\t[%]\t\tpozemku [m2]\tpozemku [Kč]\t}", {}},
       {"5\torná\t{M10,00}\t{M0}\t\t{M-50}\t\t{M100}\t{B100,00}\t{H *)}", {}},
       {"6\tlouka\t{M200,00}\t{M+10}\t{H 1)}\t{M-20}\t\t{M50}\t{B1~430,00}\t", {}},
       {"{U\t}", kTotalRule},
       {"Celkem\t{M150}\t{B1~530,00}\t", kTotal},
       {"", "\\pard\\qj\\f0 "},
       {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}},
       {"{Udůvod úpravy}", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "},
       {"", {}},
       {"{H1)} přirážka za polohu", "\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 "}})))
      << text.toStdString();
  EXPECT_EQ(text, ReadGolden("uncultivated_average_price.rtf", text));
}

TEST_F(UncultivatedLandTest, TheDispatchPricesBothKinds) {
  // The writers are cleared first, so the two prices below can only come from what this
  // registration adds.
  ClearItemWriters();
  RegisterForestAndUncultivatedLandWriters();
  Document.Decree(kDecree3of2008);
  // The inputs are those of the worked cases above, so the dispatch must give the same 5850 and
  // 1430 as the direct calls.
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Land(1044, {{"1", "a", {1000, 0.09, 100}}}), 1044, CurrentSection()), 5850);
  Document.Decree(kDecree441of2013);
  EXPECT_DOUBLE_EQ(ItemPriceByKind(Land(1064, {{"5", "orná", {200, 10, -20, 50}}}), 1064, CurrentSection()), 1430);
  // Cleared again so that no later test finds these writers registered.
  ClearItemWriters();
}

// A ZC that is not the building-land price of the territory is warned about
// and priced as entered.
TEST_F(UncultivatedLandTest, AZCOffTheTerritoryIsWarnedAboutAndUsed) {
  TScriptedUserInterface ui;
  Document.Decree(kDecree3of2008);
  // With 500 set for the section, the first parcel agrees and the second, at 450, is the only one
  // to be warned about.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZCStavebnich = 500; });
  const int position = Land(1044, {{"1", "a", {500, 0.09, 10}}, {"2", "b", {450, 0.09, 10}}});
  // 500 gives 29.25 x 10 = 292.50 and 450 gives 26.325 x 10 = 263.25. The odd ZC is neither
  // replaced by 500 nor left out.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByDecree(position, CurrentSection()), 292.5 + 263.25);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(T("450,00~Kč/m2 je chybná hodnota pro ZC stavebních pozemků")))
      << ui.Messages[0].Text.toStdString();
}

// By the average price, the average ZC and the surcharge of each row are
// checked against the cadastral area's values, and used as entered.
TEST_F(UncultivatedLandTest, AnAveragePriceOrSurchargeOffTheAreaIsWarnedAboutAndUsed) {
  TScriptedUserInterface ui;
  Document.Decree(kDecree441of2013);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PrumZCZem = 200;
    s.PrirazkaZem = 10;
  });
  const int position = Land(1064, {{"5", "orná", {200, 10, -20, 50}}, {"6", "louka", {180, 5, 0, 10}}});
  // The second parcel comes to 180 x 1.05 x 0.1625 x 10 = 307.125, exactly on the half. The
  // expected value therefore goes through the rounding helper instead of stating a rounded figure.
  EXPECT_DOUBLE_EQ(PriceUncultivatedLandByAveragePrice(position, CurrentSection()),
                   1430 + RoundToDecimals(2, 180 * 1.05 * 0.25 * 0.65 * 10));
  // The first parcel matches both values of the section. The second differs in both, which makes
  // two messages, the price before the surcharge.
  ASSERT_EQ(ui.Messages.size(), 2);
  EXPECT_TRUE(ui.Messages[0].Text.contains(T("180,00~Kč/m2 je chybná hodnota pro průměrnou ZC zemědělských pozemků")))
      << ui.Messages[0].Text.toStdString();
  EXPECT_TRUE(ui.Messages[1].Text.contains(T("5~% je chybná polohová přirážka zemědělských pozemků")))
      << ui.Messages[1].Text.toStdString();
  // Both values go back to 0 so that 200 and 10 do not stay in the section after this test.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PrumZCZem = 0;
    s.PrirazkaZem = 0;
  });
}
