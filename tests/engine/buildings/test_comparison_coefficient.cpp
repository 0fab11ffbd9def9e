// The garage, flat and cottage by the comparison coefficient: K_CPn of the
// bands, the weighted mean K_CP, the surcharge or deduction D of the extreme
// bands, the worked prices from the cells held, the cells not held, and what
// would otherwise price wrong unnoticed.

#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uPorovnaniKoeficientem.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

#include <map>

namespace {

QByteArray Rtf(const char *Text) { return RtfFragment(Text); }

struct TCoefficientItem {
  int Region = 0;
  const char *RegionText = "Praha";
  int Location = 0;
  const char *LocationText = "PRAHA 1";
  double Space = 100;
  // The expert estimate "neovlivňující cenu": 5 % of wear, the first band.
  const char *FurtherText = "neovlivňující cenu";
  double Further = -5;
  int Rows = 10;
  // Every characteristic in band III unless given here, by row.
  std::map<int, const char *> Bands = {};
  std::map<int, double> Percents = {};
};

class ComparisonCoefficientTest : public BuildingReportTest {
protected:
  ComparisonCoefficientTest() : BuildingReportTest(QStringLiteral("pk")) {}

  int Add(int Kind, const TCoefficientItem &I, const std::function<void(TTableBuilder &)> &More = {}) {
    return Item(Kind, QStringLiteral("Položka"), [&](TTableBuilder &t) {
      t.Text(kRegionIdent, QString::fromUtf8(I.RegionText)).Int(kRegionIdent, I.Region);
      t.Text(kRegionLocationIdent, QString::fromUtf8(I.LocationText)).Int(kRegionLocationIdent, I.Location);
      t.Grid(kEnclosedSpaceTableIdent,
             EnclosedSpaceGrid({{{QStringLiteral("Garáž")}, {}, {QString::number(I.Space), I.Space}}}));
      t.Number(kAgeIdent, {QStringLiteral("10"), 10});
      t.Number(kFurtherLifeIdent, {QString::fromUtf8(I.FurtherText), I.Further});
      t.Number(kOwnershipShareIdent, {QStringLiteral("1/1"), 1});
      t.Bool(kAnalyticMethodIdent, false);
      for (int r = 0; r < I.Rows; ++r) {
        const auto band = I.Bands.find(r);
        t.Text(kConstructionCharacteristicsIdent,
               QString::fromUtf8(band != I.Bands.end() ? band->second : "III. průměr"), 0, r);
        const auto percent = I.Percents.find(r);
        const double p = percent != I.Percents.end() ? percent->second : 0.0;
        t.Text(kCriterionAdjustmentsIdent, QString::number(p), 0, r).Double(kCriterionAdjustmentsIdent, p, 0, r);
      }
      t.String(kItemDescriptionIdent, QByteArray()).String(kBandDescriptionIdent, QByteArray());
      if (More)
        More(t);
    });
  }
  int Garage(const TCoefficientItem &I = {}) { return Add(kGarageByComparisonKind, I); }
};

TEST_F(ComparisonCoefficientTest, BandCoefficientsByTheNumeralAtTheStart) {
  const struct {
    const char *Band;
    double K;
  } cases[] = {
      {"I. poptávka je výrazně nižší než nabídka", 0.77},
      {"II. poptávka je nižší než nabídka", 0.885},
      {"III. poptávka je s nabídkou v rovnováze", 1},
      {"  IV. poptávka je vyšší než nabídka", 1.115},
      {"V. výborná nemovitost", 1.23},
      // No band chosen.
      {"", 0},
      {"-", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Band);
    EXPECT_NEAR(BandComparisonCoefficient(QString::fromUtf8(c.Band), 0.23), c.K, 1e-12);
  }
  EXPECT_EQ(AdjustmentSignPrefix(-0.5), QStringLiteral(" "));
  EXPECT_EQ(AdjustmentSignPrefix(-0.0000005), QStringLiteral("+"));
  EXPECT_EQ(AdjustmentSignPrefix(3), QStringLiteral("+"));
}

// Praha 1 at a wear of 5 % under 617/2006 and 76/2007: ZC 6 000 Kč/m3 and
// K_CR 0.23; 100 m3 of volume.
TEST_F(ComparisonCoefficientTest, WorkedGaragePrices) {
  const struct {
    const char *Name;
    TCoefficientItem Item;
    double Kcp;
    double Price;
    bool SecondZcu;
  } cases[] = {
      // All in band III: K_CP = 1, ZCU = ZC.
      {"III", {}, 1, 600000, false},
      // Band I on the market (weight 10): (7.7 + 42) / 52 = 0.956.
      {"market I", {.Bands = {{0, "I. poptávka"}}}, 0.956, 573600, false},
      // With 10 % beside it: d x v = -100, D = -10 %: 5 736 x 0.9.
      {"market I -10 %", {.Bands = {{0, "I. poptávka"}}, .Percents = {{0, 10}}}, 0.956, 516240, true},
      // A per cent beside band II to IV is no deduction.
      {"market II 10 %", {.Bands = {{0, "II. poptávka"}}, .Percents = {{0, 10}}}, 0.978, 586800, false},
      // -100 and +100 (band V of the wider relations, weight 10): D = 0.
      {"D 0", {.Bands = {{0, "I. poptávka"}, {9, "V. výborná"}}, .Percents = {{0, 10}, {9, 10}}}, 1, 600000, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUserInterface ui;
    const int position = Garage(c.Item);
    double price = 0;
    const QByteArray text = ReportText(kDecree617of2006, false,
                                       [&] { price = PriceGarageByComparisonCoefficient(position, CurrentSection()); });
    EXPECT_NEAR(price, c.Price, 1e-6);
    EXPECT_TRUE(text.contains(Rtf(QStringLiteral("= {B%1}").arg(FormatNumber(3, true, 2, c.Kcp)).toUtf8().constData())))
        << text.toStdString();
    // The formula of the explanation, the ZCU line and the adjusted one.
    EXPECT_EQ(text.count(Rtf("ZCU = ")), c.SecondZcu ? 3 : 2);
    const bool block = !c.Item.Percents.empty() && c.Item.Bands.size() > 0 &&
                       QString::fromUtf8(c.Item.Bands.begin()->second).startsWith(QStringLiteral("I."));
    EXPECT_EQ(text.contains(Rtf("Dále se ZCU upravuje přirážkami a srážkami v procentech podle vzorce")), block);
  }
}

TEST_F(ComparisonCoefficientTest, DeductionBlockShowsEachRowAndD) {
  const int position = Garage({.Bands = {{0, "I. poptávka"}}, .Percents = {{0, 10}}});
  const QByteArray text =
      ReportText(kDecree617of2006, false, [&] { PriceGarageByComparisonCoefficient(position, CurrentSection()); });
  EXPECT_TRUE(text.contains(Rtf("1.\t -10,00 x 10"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("D = 0,1 x -100,00 = {B-10,00 %}"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("ZCU = 5\u00a0736,00\u00a0Kč/m{H3} x (100\u00a0% -10,00\u00a0%) = ")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("5\u00a0162,40\u00a0Kč/m{H3}"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("K{DCR} = {B0,23}"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("Poloha{B\tPRAHA 1}"))) << text.toStdString();
}

// A characteristic that counts but has no band would count K_CPn = 0 with
// its full weight and lower the price unseen.
TEST_F(ComparisonCoefficientTest, ACharacteristicWithoutABandRefusesThePrice) {
  const int position = Garage({.Bands = {{6, ""}}});
  Document.Decree(kDecree617of2006);
  EXPECT_EQ(RaisedMessage([&] { PriceGarageByComparisonCoefficient(position, CurrentSection()); }),
            QStringLiteral("Znak č. 7 nemá zvolené kvalitativní pásmo, cenu nelze určit !"));
}

// The estimate is stored as its negative per cent; the report says which
// per cent chose the annex column beside the words.
TEST_F(ComparisonCoefficientTest, ExpertEstimateUsesItsPerCentAndSaysIt) {
  const int position = Garage();
  const QByteArray text = ReportText(kDecree617of2006, false, [&] {
    EXPECT_NEAR(PriceGarageByComparisonCoefficient(position, CurrentSection()), 600000, 1e-6);
  });
  EXPECT_TRUE(text.contains(Rtf("Opotřebení\t{Bneovlivňující cenu} (odborný odhad 5 %)"))) << text.toStdString();
}

// Brno 1 under 452/2003, 15 % of wear: annex 16 prints "4 4670,2238160,28"
// for its first two bands, ZC 3 816 Kč/m3 and 0,28. Every characteristic in
// band III gives K_CP = 1, so 100 m3 cost 381 600 Kč.
TEST_F(ComparisonCoefficientTest, GarageIsPricedFromTheAnnexOf452of2003) {
  const int position = Add(kGarageByComparisonKind, {.Region = 11,
                                                     .RegionText = "Brno",
                                                     .LocationText = "BRNO 1",
                                                     .FurtherText = "částečně snižující cenu",
                                                     .Further = -15});
  ReportText(kDecree452of2003, false,
             [&] { EXPECT_NEAR(PriceGarageByComparisonCoefficient(position, CurrentSection()), 381600, 1e-6); });
}

TEST_F(ComparisonCoefficientTest, ACellNotHeldStopsNamingDecreeTableAndRow) {
  const struct {
    int Kind;
    int Decree;
    TCoefficientItem Item;
    const char *Message;
  } cases[] = {
      // Karlovarský kraj, 2 001 - 10 000 obyvatel: the export's "1 5650,91
      // 2870,3..." reads no way, so the row is not held.
      {kGarageByComparisonKind,
       kDecree617of2006,
       {.Region = 4, .RegionText = "Karlovarský kraj", .Location = 2, .LocationText = "2 001 - 10 000 obyvatel"},
       "Hodnoty tabulky porovnávací metody garáží podle vyhlášek č. 617/2006 Sb. a 76/2007 Sb., řádek č. 43, nejsou "
       "v programu k dispozici !"},
      {kFlatByComparisonKind,
       kDecree3of2008,
       {.Rows = 22},
       "Hodnoty tabulky porovnávací metody bytů podle vyhlášky č. 3/2008 Sb. a pozdějších, řádek č. 1, nejsou v "
       "programu k dispozici !"},
  };
  ClearItemWriters();
  RegisterBuildingItemWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    TScriptedUserInterface ui;
    const int position = Add(c.Kind, c.Item);
    Document.Decree(c.Decree);
    EXPECT_EQ(RaisedMessage([&] { ItemPriceByKind(position, c.Kind, CurrentSection()); }),
              QString::fromUtf8(c.Message));
  }
  ClearItemWriters();
}

// Under 3/2008 the first garage cell holds 7 021 Kč/m3 and 0.23 in single
// precision; the dispatch prices through the registered writer.
TEST_F(ComparisonCoefficientTest, GarageIsPricedThroughTheDispatch) {
  ClearItemWriters();
  RegisterBuildingItemWriters();
  Document.Decree(kDecree3of2008);
  TScriptedUserInterface ui;
  const int position = Garage({.Bands = {{0, "V. poptávka"}}});
  // K_CP = (12.3 + 42) / 52 = 1.044 (rounded); 7 021 x 1.044 = 7 329.924.
  EXPECT_NEAR(ItemPriceByKind(position, kGarageByComparisonKind, CurrentSection()), 732992.4, 1e-6);
  ClearItemWriters();
}

// The cottage's characteristic 5 counts from 617/2006; before, the ten
// others are numbered 1 to 10. The garden cottage's characteristic 2 weighs
// nothing and is left out of the table.
TEST_F(ComparisonCoefficientTest, CottageWeightsAndNumbersByDecreeAndKind) {
  const struct {
    int Decree;
    int Kind;
    std::vector<const char *> Present;
    std::vector<const char *> Absent;
    const char *Total;
  } cases[] = {
      {kDecree640of2004, 0, {"10.\tIII. průměr\t1,00 x 10\t10\t"}, {"11.\t"}, "Celkem\t64,00\t64\t"},
      {kDecree640of2004, 1, {"1.\tIII.", "3.\tIII."}, {"2.\tIII.", "11.\t"}, "Celkem\t50,00\t50\t"},
      {kDecree617of2006, 0, {"5.\tIII. průměr\t1,00 x 20\t20\t", "11.\tIII."}, {}, "Celkem\t84,00\t84\t"},
      {kDecree3of2008, 0, {"8.\tIII. průměr\t1,00 x 3\t3\t"}, {}, "Celkem\t85,00\t85\t"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree * 10 + c.Kind);
    const int position = Add(kCottageByComparisonKind, {.Rows = 11});
    double kcp = 0;
    const QByteArray text = ReportText(c.Decree, false, [&] {
      kcp = ComputeComparisonCoefficient(QByteArray(), 11, CottageComparisonWeights(c.Kind, CurrentSection()), 0.2,
                                         QStringLiteral("17a"), true, CurrentSection());
    });
    EXPECT_DOUBLE_EQ(kcp, 1);
    for (const char *p : c.Present)
      EXPECT_TRUE(text.contains(Rtf(p))) << p << "\n" << text.toStdString();
    for (const char *a : c.Absent)
      EXPECT_FALSE(text.contains(Rtf(a))) << a;
    EXPECT_TRUE(text.contains(Rtf(c.Total))) << text.toStdString();
    (void)position;
  }
}

} // namespace
