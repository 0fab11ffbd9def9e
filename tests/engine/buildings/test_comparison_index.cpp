// The garage by the price index: the coefficient s of the age, the index of
// price comparison I = IT x IP x IV with the characteristics taken over from
// the main building of an accessory, the storey characteristic of 456/2008,
// the worked prices, the missing base price, and the warnings about what
// would otherwise price wrong unnoticed.

#include "decree/uSluzbyOceneni.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/buildings/uBudovy.h"
#include "engine/buildings/uPorovnaniIndexem.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/engine/buildings/BuildingTestSupport.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QByteArray Rtf(const char *Text) { return RtfFragment(Text); }

TTabPorovnavaciRadek Row(const char *Name, std::initializer_list<double> Values, const char *Bands = "I.\r\nII.") {
  TTabPorovnavaciRadek r;
  r.Platna = true;
  r.NazevZnaku = QString::fromUtf8(Name);
  r.PopisPasma = QString::fromUtf8(Bands);
  r.Hodnoty = MakeBandValues(Values);
  return r;
}

// Small tables whose sums are easy to follow: band II gives IT = 1.1,
// IP = 0.95 and IV = (1 + 0.05) x 0.9 x s; band I gives 1, 1 and s.
struct TBands {
  std::vector<TTabPorovnavaciRadek> Market = {Row("Trh A", {0, 0.04}), Row("Trh B", {0, 0.06})};
  std::vector<TTabPorovnavaciRadek> Location = {Row("Poloha", {0, -0.05})};
  std::vector<TTabPorovnavaciRadek> Type = {Row("Typ", {0, 0.02}), Row("Vybavení", {0, 0.03}), Row("Stav", {1, 0.9})};
  // The location tables asked for, by their number in annex 18a.
  mutable std::vector<int> LocationTables;

  TIndexBands Builder() const {
    return [this](int Ident, int Kind, TPolePorovnavaci &Table) {
      if (Ident == kMarketCharacteristicsIdent)
        Table.TabPorovnavaci = Market;
      else if (Ident == kLocationCharacteristicsIdent) {
        LocationTables.push_back(Kind);
        if (Kind != 0)
          Table.TabPorovnavaci = Location;
      } else if (Ident == kConstructionCharacteristicsIdent)
        Table.TabPorovnavaci = Type;
    };
  }
};

class ComparisonIndexTest : public BuildingReportTest {
protected:
  ComparisonIndexTest() : BuildingReportTest(QStringLiteral("gp")) {}

  int Garage(const TComparisonGarage &G = {}) {
    return Item(kGarageByPriceIndexKind, QStringLiteral("Garáž"),
                [&](TTableBuilder &t) { FillComparisonGarage(t, G); });
  }
  double Price(int Position, const TBands &Bands = {}) {
    return PriceGarageByPriceIndex(Position, Bands.Builder(), CurrentSection());
  }
};

TEST_F(ComparisonIndexTest, AgeCoefficientByCategory) {
  const struct {
    int Decree;
    double Age;
    bool Reconstructed;
    double Increase;
    double S;
    const char *Text;
  } cases[] = {
      {kDecree460of2009, 20, false, 0, 1.0, "kategorie A - koeficient s pro stavby stáří do 20 let včetně"},
      {kDecree460of2009, 21, false, 0, 0.9, "kategorie B - koeficient s pro stavby stáří od 20 do 30 let včetně"},
      {kDecree460of2009, 30, false, 0, 0.9, "kategorie B - koeficient s pro stavby stáří od 20 do 30 let včetně"},
      {kDecree460of2009, 50, false, 0, 0.8, "kategorie C - koeficient s pro stavby stáří od 30 do 50 let včetně"},
      {kDecree460of2009, 80, false, 0, 0.7, "kategorie D - koeficient s pro stavby stáří od 50 do 80 let včetně"},
      {kDecree460of2009, 81, false, 0, 0.6, "kategorie E - koeficient s pro stavby starší než 80 let"},
      // Only the parts of a year count.
      {kDecree460of2009, 20.9, false, 0, 1.0, "kategorie A - koeficient s pro stavby stáří do 20 let včetně"},
      {kDecree456of2008, 81, true, 0, 1.0,
       "kategorie A - koeficient s pro stavby stáří do 20 let včetně (nebo stavba po celkové rekonstrukci)"},
      {kDecree460of2009, 81, true, 0, 0.6, "kategorie E - koeficient s pro stavby starší než 80 let"},
      {kDecree460of2009, 40, false, 0.05, 0.85,
       "kategorie C - koeficient s pro stavby stáří od 30 do 50 let včetně (koeficient byl dále zvýšen o hodnotu "
       "0,05)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Age);
    Document.Decree(c.Decree);
    QString text;
    EXPECT_DOUBLE_EQ(AgeCoefficientS(c.Reconstructed, text, c.Age, c.Increase, CurrentSection()), c.S);
    EXPECT_EQ(text, QString::fromUtf8(c.Text));
  }
}

// ZC of Praha 1 is 8094 Kč/m3 under 456/2008 and 8089 under 460/2009; the
// CU of 364/2010 is the same product with IPC 11415.
TEST_F(ComparisonIndexTest, WorkedPricesByDecree) {
  const struct {
    int Decree;
    int Band;
    double Age;
    double Index;
    double Price;
  } cases[] = {
      // All bands at 0: IT = IP = 1 and IV = Vn x s = 1.
      {kDecree456of2008, 0, 10, 1, 809400},
      // 1.1 x 0.95 x 0.945 = 0.987525, rounded to 0.988 before it is used.
      {kDecree456of2008, 1, 10, 0.988, 799687.2},
      // s = 0.8: IV = 1.05 x 0.9 x 0.8 = 0.756, I = 1.1 x 0.95 x 0.756 = 0.790.
      {kDecree460of2009, 1, 40, 0.790, 639031},
      {kDecree364of2010, 0, 10, 1, 1141500},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    const int position = Garage({.Age = c.Age, .Band = c.Band});
    EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, TBands{}.Builder(), CurrentSection()), c.Index, 1e-9);
    EXPECT_NEAR(Price(position), c.Price, 1e-6);
  }
}

TEST_F(ComparisonIndexTest, ReportShowsBaseAndAdjustedNamesOfThePeriod) {
  const struct {
    int Decree;
    const char *Base;
    const char *Adjusted;
  } cases[] = {
      {kDecree460of2009, "ZC = ", "ZCU = 8~089,00~Kč/m"},
      {kDecree387of2011, "IPC = ", "CU = 12~893,00~Kč/m"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const int position = Garage();
    const QByteArray text = ReportText(c.Decree, false, [&] { Price(position); });
    // Each at the start of its line.
    EXPECT_TRUE(text.contains("\n" + Rtf(c.Base))) << text.toStdString();
    EXPECT_TRUE(text.contains("\n" + Rtf(c.Adjusted))) << text.toStdString();
  }
}

TEST_F(ComparisonIndexTest, TypedValueReplacesTheRangeBand) {
  Document.Decree(kDecree460of2009);
  TBands bands;
  bands.Market = {Row("Trh", {BandValueInRange, 0})};
  bands.Market[0].Meze = MakeBandLimits({{-0.1, 0.1}});
  bands.Location = {Row("Poloha", {BandValueByChoice, 0})};
  const int position = Item(kGarageByPriceIndexKind, QStringLiteral("Garáž"), [](TTableBuilder &t) {
    FillComparisonGarage(t, {});
    t.Double(kMarketCharacteristicsIdent, 0.07, 1, 0);
  });
  // IT = 1.07, IP = 1 (a band by choice counts 0), IV = 1.
  EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, bands.Builder(), CurrentSection()), 1.07, 1e-9);
}

// The accessory garage takes the market and location of its main building:
// a reference that names no table priced the garage at 0 with no more than a
// red line in the report.
TEST_F(ComparisonIndexTest, AccessoryWithoutMainBuildingIsWarnedAndPricedZero) {
  Document.Decree(kDecree460of2009);
  for (const int reference : {-1, 987654}) {
    SCOPED_TRACE(reference);
    TScriptedUserInterface ui;
    const int position = Garage({.Accessory = true, .MainBuilding = reference, .Band = 1});
    const QByteArray text = ReportText(kDecree460of2009, false, [&] { EXPECT_EQ(Price(position), 0); });
    EXPECT_TRUE(text.contains(Rtf("{R! Hlavní stavba nenalezena !}"))) << text.toStdString();
    ASSERT_EQ(ui.Messages.size(), 1);
    EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("Hlavní stavba nenalezena !")));
    EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  }
}

TEST_F(ComparisonIndexTest, AccessoryTakesMarketAndLocationOfTheMainBuilding) {
  Document.Decree(kDecree460of2009);
  const struct {
    int Table;
    int Expected;
    double Index;
    bool Warned;
  } cases[] = {
      // Recreation: the cottage table 3; band II of the main building's rows.
      {1, 3, 1.045, false},
      {4, 6, 1.045, false},
      // No location table stored: IP stays 1, which is said.
      {-1, 0, 1.1, true},
      {7, 0, 1.1, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Table);
    const int house = Item(kFamilyHouseByPriceIndexKind, QStringLiteral("Dům"), [&](TTableBuilder &t) {
      FillComparisonBands(t, kMarketCharacteristicsIdent, 2, 1);
      FillComparisonBands(t, kLocationCharacteristicsIdent, 1, 1);
      t.Int(kLocationCharacteristicsIdent, c.Table, -1, -1);
    });
    const int houseId = lastId;
    // The garage's own market and location bands (I) must not count.
    const int garage = Garage({.Accessory = true, .MainBuilding = houseId, .Band = 0});
    TBands bands;
    TScriptedUserInterface ui;
    EXPECT_NEAR(ComputeComparisonMethodIndex(house, garage, bands.Builder(), CurrentSection()), c.Index, 1e-9);
    EXPECT_EQ(bands.LocationTables, std::vector<int>{c.Expected});
    EXPECT_EQ(ui.Messages.size(), c.Warned ? 1u : 0u);
    EXPECT_EQ(DM->IOEngine.TableTag(), kGarageByPriceIndexKind);
  }
}

TEST_F(ComparisonIndexTest, StoredBandOutsideTheListCountsAsBandIAndIsWarned) {
  Document.Decree(kDecree460of2009);
  TScriptedUserInterface ui;
  const int position = Item(kGarageByPriceIndexKind, QStringLiteral("Garáž"), [](TTableBuilder &t) {
    FillComparisonGarage(t, {.Band = 1});
    t.Int(kMarketCharacteristicsIdent, 5, 0, 1);
  });
  // Trh B counts as band I (0): IT = 1.04.
  EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, TBands{}.Builder(), CurrentSection()),
              RoundToDecimals(3, 1.04 * 0.95 * 0.945), 1e-9);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("neexistuje, použito pásmo I !")))
      << ui.Messages[0].Text.toStdString();
}

// A location or band the window stored as not chosen (neither picked by the
// valuer nor recommended) is priced as stored and listed in the messages; a
// document of an earlier version, which stores no such flag, is not.
TEST_F(ComparisonIndexTest, ALocationOrBandNobodyChoseIsListed) {
  Document.Decree(kDecree460of2009);
  const auto price = [this](bool Flags) {
    TScriptedUserInterface ui;
    const int position = Item(kGarageByPriceIndexKind, QStringLiteral("Garáž"), [Flags](TTableBuilder &t) {
      FillComparisonGarage(t, {.Band = 0});
      if (!Flags)
        return;
      t.Int(kRegionLocationIdent, 0, 1, 0);
      for (int row : {0, 1})
        t.Int(kMarketCharacteristicsIdent, row == 1 ? 0 : 1, 3, row);
      t.Int(kLocationCharacteristicsIdent, 1, 3, 0);
      t.Int(kConstructionCharacteristicsIdent, 0, 3, 2);
    });
    EXPECT_NEAR(Price(position), 808900, 1e-6) << "the flags change no price";
    QStringList texts;
    for (const auto &m : ui.Messages) {
      EXPECT_EQ(m.Typ, tzVarovani);
      texts << m.Text;
    }
    return texts;
  };
  EXPECT_EQ(price(true),
            (QStringList{T("Položka~\"Garáž\":~poloha stavby je oceněna výchozí polohou \"PRAHA 1\", která nebyla "
                           "zvolena !"),
                         T("Položka~\"Garáž\":~znak \"Trh B\" je oceněn výchozím pásmem \"I.\", které nebylo "
                           "zvoleno !"),
                         T("Položka~\"Garáž\":~znak \"Stav\" je oceněn výchozím pásmem \"I.\", které nebylo "
                           "zvoleno !")}));
  EXPECT_TRUE(price(false).isEmpty());
}

TEST_F(ComparisonIndexTest, StoreyCharacteristicOf456From40And20SquareMetres) {
  TBands bands;
  bands.Type = {Row("A", {0, 0}), Row("B", {0, 0}),          Row("C", {0, 0}),
                Row("D", {0, 0}), Row("Podlažnost", {0, 0}), Row("Stav", {1, 1})};
  for (const int decree : {kDecree456of2008, kDecree460of2009}) {
    SCOPED_TRACE(decree);
    Document.Decree(decree);
    const int position = Garage({.TotalAreaText = "40", .TotalArea = 40});
    double index = 0;
    const QByteArray text = ReportText(decree, false, [&] {
      index = ComputeComparisonMethodIndex(position, position, bands.Builder(), CurrentSection());
    });
    const bool storey = decree == kDecree456of2008;
    EXPECT_NEAR(index, storey ? 1.01 : 1, 1e-9);
    EXPECT_EQ(text.contains(Rtf("(40) / (20) = 2")), storey) << text.toStdString();
    EXPECT_EQ(text.contains(Rtf("podlažnost > 1\t0,01")), storey) << text.toStdString();
  }
  // The first storey larger than the total is said, and counts as one storey.
  Document.Decree(kDecree456of2008);
  TScriptedUserInterface ui;
  const int position = Garage({.TotalAreaText = "10", .TotalArea = 10});
  EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, bands.Builder(), CurrentSection()), 1, 1e-9);
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(QStringLiteral("je větší než celková zastavěná plocha !")));
}

TEST_F(ComparisonIndexTest, ReconstructionMakesTheAgeFromItsYearsFrom460) {
  const struct {
    int Decree;
    double Years;
    double Index;
    bool Warned;
  } cases[] = {
      // 10 years since: age 25, s = 0.9.
      {kDecree460of2009, 10, 0.9, false},
      // 51 years ago is ignored, the age of 60 counts: s = 0.7.
      {kDecree460of2009, 51, 0.7, true},
      // Under 456/2008 a reconstruction is category A whatever the age.
      {kDecree456of2008, 51, 1, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Years);
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    const int position = Garage({.Age = 60, .Reconstructed = true, .YearsSinceReconstruction = c.Years});
    EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, TBands{}.Builder(), CurrentSection()), c.Index, 1e-9);
    EXPECT_EQ(ui.Messages.size(), c.Warned ? 1u : 0u);
  }
}

TEST_F(ComparisonIndexTest, BasePriceRowThatIsNotHeldStopsNamingDecreeTableAndRow) {
  Document.Decree(kDecree460of2009);
  TScriptedUserInterface ui;
  // Středočeský kraj, nad 50 000 obyvatel: row 29, ZC 2 623 Kč/m3 x 100 m3.
  EXPECT_NEAR(Price(Garage({.Region = 1, .RegionText = "Středočeský kraj", .LocationText = "nad 50 000 obyvatel"})),
              262300, 1e-6);
  // Jihočeský kraj, 10 001 - 50 000: row 34, which the published text lost.
  const int position =
      Garage({.Region = 2, .RegionText = "Jihočeský kraj", .Location = 1, .LocationText = "10 001 - 50 000 obyvatel"});
  EXPECT_EQ(RaisedMessage([&] { Price(position); }),
            QStringLiteral("Hodnoty tabulky indexní metody garáží podle vyhlášky č. 460/2009 Sb., řádek č. 34, nejsou "
                           "v programu k dispozici !"));
}

TEST_F(ComparisonIndexTest, WriterIsRegisteredForItsKind) {
  ClearItemWriters();
  RegisterBuildingItemWriters();
  Document.Decree(kDecree456of2008);
  TScriptedUserInterface ui;
  const int position = Garage();
  EXPECT_GT(ItemPriceByKind(position, kGarageByPriceIndexKind, CurrentSection()), 0);
  ClearItemWriters();
}

// The cottage by the same writer: its own texts per period, table 3 of the
// location bands, its base-price table, and no main building to look for.
class CottageByPriceIndexTest : public ComparisonIndexTest {
protected:
  // The formula of 441/2013 names its annex through the core's lookup.
  void SetUp() override {
    ComparisonIndexTest::SetUp();
    FPrilohy = AnnexNumberLookup;
    AnnexNumberLookup = [](int RefId) { return GetAnnexNumber(CurrentSection(), RefId); };
  }
  void TearDown() override {
    AnnexNumberLookup = FPrilohy;
    ComparisonIndexTest::TearDown();
  }
  TAnnexNumberLookup FPrilohy = nullptr;
  int Cottage(const TComparisonGarage &G = {}) {
    return Item(kCottageByPriceIndexKind, QStringLiteral("Chata"),
                [&](TTableBuilder &t) { FillComparisonGarage(t, G); });
  }
};

TEST_F(CottageByPriceIndexTest, ReportWritesTheCottageTextsOfEachPeriod) {
  const struct {
    int Decree;
    std::vector<const char *> Present;
  } cases[] = {
      {kDecree460of2009,
       {"Výpočet ceny stavby porovnávacím způsobem podle", "ZCU = ZC x I,",
        "hodnota kvalitativního pásma i-tého znaku indexu polohy z přílohy č.\u00a018a tabulky č.\u00a03,",
        "I{DV} = (1 + {E V{Di} ) x V{D10},",
        "hodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z přílohy č.\u00a020 tabulky "
        "č.\u00a02.",
        "{BCharakteristika stavby}"}},
      {kDecree387of2011,
       {"Cena upravená se zjistí podle vzorce", "indexovaná průměrná cena podle přílohy č.\u00a020 tabulky č.\u00a01,",
        "{BCharakteristika stavby}"}},
      {kDecree441of2013,
       {"Základní cena upravená rekreační chaty nebo zahrádkářské chaty se podle", "ZCU = ZC x I{DV},",
        "{BCharakteristika stavby}"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const int position = Cottage();
    const QByteArray text = ReportText(c.Decree, false, [&] {
      try {
        PriceCottageByPriceIndex(position, TBands{}.Builder(), CurrentSection());
      } catch (const Exception &) {
        // The plot's location bands of 441/2013 are held only in part; the
        // texts before them are written.
      }
    });
    for (const char *p : c.Present)
      EXPECT_TRUE(text.contains(Rtf(p))) << p;
    EXPECT_FALSE(text.contains(Rtf("garáž"))) << text.toStdString();
  }
}

TEST_F(CottageByPriceIndexTest, IndexUsesTheCottageLocationTable) {
  Document.Decree(kDecree460of2009);
  TScriptedUserInterface ui;
  const TBands bands;
  const int position = Cottage({.Band = 1});
  // Band II: IT 1.1, IP 0.95, IV 1.05 x 0.9 x 1 = 0.945.
  EXPECT_NEAR(ComputeComparisonMethodIndex(position, position, bands.Builder(), CurrentSection()), 0.988, 1e-9);
  EXPECT_EQ(bands.LocationTables, std::vector<int>{3});
}

// A cottage stored with the accessory box of a garage table prices by its
// own index: only the garage looks for a main building.
TEST_F(CottageByPriceIndexTest, NoMainBuildingIsLookedFor) {
  Document.Decree(kDecree460of2009);
  TScriptedUserInterface ui;
  // Praha 1 of the cottage table holds 0: the decree gives no cottage price there.
  const int position = Cottage({.Accessory = true, .MainBuilding = -1});
  const QByteArray text = ReportText(kDecree460of2009, false, [&] {
    EXPECT_EQ(PriceCottageByPriceIndex(position, TBands{}.Builder(), CurrentSection()), 0);
  });
  EXPECT_FALSE(text.contains(Rtf("Hlavní stavba nenalezena"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("I = 1,00 x 1,00 x 1,00 = {B1,00}"))) << text.toStdString();
}

TEST_F(CottageByPriceIndexTest, BasePriceRowThatIsNotHeldStopsNamingDecreeTableAndRow) {
  const struct {
    int Decree;
    const char *Message;
  } cases[] = {
      // Středočeský kraj, nad 50 000 obyvatel: row 22 under the 21 rows of
      // Praha of 441/2013, whose tables are not at hand.
      {kDecree441of2013, "Hodnoty tabulky indexní metody rekreačních chalup a domků podle vyhlášky č. 441/2013 Sb., "
                         "řádek č. 22, nejsou v programu k dispozici !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    Document.Decree(c.Decree);
    const int position =
        Cottage({.Region = 1, .RegionText = "Středočeský kraj", .LocationText = "nad 50 000 obyvatel"});
    EXPECT_EQ(RaisedMessage([&] { PriceCottageByPriceIndex(position, TBands{}.Builder(), CurrentSection()); }),
              QString::fromUtf8(c.Message));
  }
}

TEST_F(CottageByPriceIndexTest, WriterIsRegisteredForItsKind) {
  ClearItemWriters();
  RegisterBuildingItemWriters();
  Document.Decree(kDecree441of2013);
  TScriptedUserInterface ui;
  const int position = Cottage({.Region = 1, .RegionText = "Středočeský kraj", .LocationText = "nad 50 000 obyvatel"});
  EXPECT_EQ(RaisedMessage([&] { ItemPriceByKind(position, kCottageByPriceIndexKind, CurrentSection()); }),
            QStringLiteral("Hodnoty tabulky indexní metody rekreačních chalup a domků podle vyhlášky č. 441/2013 Sb., "
                           "řádek č. 22, nejsou v programu k dispozici !"));
  ClearItemWriters();
}

// The family house and the flat by the same writer: the district printed
// after its region, the storey class of the family house taken from its
// built-up areas, its enclosed space checked against them, and the flat
// priced by the floor area of its rooms.
class ResidentialByPriceIndexTest : public CottageByPriceIndexTest {
protected:
  // Rows of the built-up areas: the floor's code and the area.
  using TFloors = std::vector<std::pair<int, double>>;
  int House(const TComparisonGarage &G = {}, const TFloors &Floors = {{0, 100}}, int LocationTable = 4) {
    return Item(kFamilyHouseByPriceIndexKind, QStringLiteral("Dům"), [&](TTableBuilder &t) {
      FillComparisonGarage(t, G);
      t.Int(kLocationCharacteristicsIdent, LocationTable, -1, -1);
      TTestGrid grid = {{{QStringLiteral("Podlaží")}, {QStringLiteral("Popis")}, {QStringLiteral("Plocha")}, {}}};
      for (const auto &[floor, area] : Floors)
        grid.push_back({{QString(), double(floor)}, {}, {QString::number(area), area}, {QString::number(area), area}});
      t.Grid(kBuiltUpAreaTableIdent, grid);
    });
  }
  int Flat(const TComparisonGarage &G = {}, double Area = 50) {
    return Item(kFlatByPriceIndexKind, QStringLiteral("Byt"), [&](TTableBuilder &t) {
      FillComparisonGarage(t, G);
      t.Int(kLocationCharacteristicsIdent, 4, -1, -1);
      // Kind 1 of the rooms counts its whole area.
      t.Grid(kRoomTableIdent, RoomsGrid({{{QStringLiteral("Pokoj")},
                                          {QStringLiteral("1,00 (místnost)"), 1},
                                          {QString::number(Area), Area},
                                          {QString::number(Area), Area}}}));
    });
  }
  // Four characteristics, the fifth the storey; all at 0 but the state (1).
  static TBands StoreyBands() {
    TBands bands;
    bands.Type = {
        Row("A", {0, 0}),   Row("B", {0, 0}), Row("C", {0, 0}), Row("D", {0, 0}), Row("Podlažnost", {0, 0.01, 0.02}),
        Row("Stav", {1, 1})};
    return bands;
  }
};

// The class is that of the areas whatever band the table holds (the stored
// band I counts 0); its numbering turned with 450/2012.
TEST_F(ResidentialByPriceIndexTest, FamilyHouseStoreyClassComesFromTheBuiltUpAreas) {
  const struct {
    int Decree;
    TFloors Floors;
    double Index;
    const char *Class;
    size_t Messages;
  } cases[] = {
      {kDecree460of2009, {{0, 100}}, 1.02, "5.\tIII.\tPodlažnost: podlažnost = 1\t0,02", 0},
      {kDecree460of2009, {{0, 100}, {1, 50}}, 1.01, "5.\tII.\tPodlažnost: podlažnost více jak 1 do 2 včetně\t0,01", 0},
      {kDecree460of2009, {{0, 100}, {1, 100}, {50, 60}}, 1, "5.\tI.\tPodlažnost: podlažnost > 2\t0,00", 0},
      // From 364/2010 the first characteristic is 0, whose empty choice is said.
      {kDecree450of2012, {{0, 100}}, 1, "4.\tI.\tPodlažnost: podlažnost = 1\t0,00", 1},
      {kDecree450of2012, {{0, 100}, {1, 100}, {50, 60}}, 1.02, "4.\tIII.\tPodlažnost: podlažnost > 2\t0,02", 1},
      // No first floor: ratio 0, said.
      {kDecree450of2012, {{1, 100}}, 1, "4.\tI.\tPodlažnost: podlažnost = 1\t0,00", 2},
  };
  const TBands bands = StoreyBands();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Class);
    TScriptedUserInterface ui;
    const int position = House({}, c.Floors);
    double index = 0;
    const QByteArray text = ReportText(c.Decree, false, [&] {
      index = ComputeComparisonMethodIndex(position, position, bands.Builder(), CurrentSection());
    });
    EXPECT_NEAR(index, c.Index, 1e-9);
    EXPECT_TRUE(text.contains(Rtf(c.Class))) << text.toStdString();
    EXPECT_TRUE(text.contains(Rtf("podlažnost se stanoví jako podíl celkové ZP všech podlaží a ZP 1. NP")));
    EXPECT_EQ(ui.Messages.size(), c.Messages);
  }
}

TEST_F(ResidentialByPriceIndexTest, FamilyHouseEnclosedSpaceIsCheckedAgainstItsLimitAndBuiltUpArea) {
  const struct {
    double Space;
    int Messages;
    TTypZpravy Typ;
    const char *Text;
  } cases[] = {
      {1200, 1, tzVarovani, "není splněna podmínka maximální velikosti obestavěného prostoru do 1 100 m3 !"},
      // 1.7 x ZP of 100 m2 is 170 m3, 2.5 x ZP 250 m3.
      {160, 1, tzChyba,
       "pravděpodobně je chybně vyplněna tabulka obestavěného prostoru (vůči zastavěné ploše je "
       "hodnota OP příliš nízká) !"},
      {200, 1, tzVarovani,
       "pravděpodobně je chybně vyplněna tabulka obestavěného prostoru (vůči zastavěné ploše je "
       "hodnota OP příliš nízká) !"},
      {250, 0, tzVarovani, ""},
      {1100, 0, tzVarovani, ""},
  };
  Document.Decree(kDecree460of2009);
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Space);
    TScriptedUserInterface ui;
    // Praha 1 holds no price of a family house before 441/2013 (0).
    const int position = House({.Space = c.Space});
    const QByteArray text = ReportText(kDecree460of2009, false, [&] {
      EXPECT_EQ(PriceFamilyHouseByPriceIndex(position, TBands{}.Builder(), CurrentSection()), 0);
    });
    // The built-up areas stand in the report before the index.
    EXPECT_LT(text.indexOf(Rtf("Zastavěná plocha celkem")), text.indexOf(Rtf("Výpočet indexu cenového porovnání")));
    EXPECT_GE(text.indexOf(Rtf("Zastavěná plocha celkem")), 0);
    ASSERT_EQ(int(ui.Messages.size()), c.Messages);
    if (c.Messages > 0) {
      EXPECT_TRUE(ui.Messages[0].Text.contains(QString::fromUtf8(c.Text))) << ui.Messages[0].Text.toStdString();
      EXPECT_EQ(ui.Messages[0].Typ, c.Typ);
    }
  }
}

TEST_F(ResidentialByPriceIndexTest, ReportWritesTheTextsOfTheFamilyHouseAndTheFlat) {
  const struct {
    int Kind;
    int Decree;
    std::vector<const char *> Present;
  } cases[] = {
      {kFamilyHouseByPriceIndexKind,
       kDecree460of2009,
       {"Výpočet ceny stavby porovnávacím způsobem podle",
        "hodnota kvalitativního pásma i-tého znaku indexu polohy z přílohy č.\u00a018a tabulky č.\u00a04, "
        "č.\u00a05 nebo č.\u00a06,",
        "I{DV} = (1 + {E V{Di} ) x V{D13},",
        "hodnota kvalitativního pásma i-tého znaku indexu konstrukce a vybavení z přílohy č.\u00a020a tabulky "
        "č.\u00a02.",
        "{BCharakteristika stavby}", "Středočeský kraj - nad 50 000 obyvatel"}},
      {kFamilyHouseByPriceIndexKind,
       kDecree387of2011,
       {"indexovaná průměrná cena podle přílohy č.\u00a020a tabulky č.\u00a01,",
        "cena upravená za m{H3} obestavěného prostoru,"}},
      {kFlatByPriceIndexKind,
       kDecree460of2009,
       {"Výpočet ceny bytu porovnávacím způsobem podle", "I{DV} = (1 + {E V{Di} ) x V{D10},", "{BCharakteristika bytu}",
        "Středočeský kraj - nad 50 000 obyvatel"}},
      {kFlatByPriceIndexKind,
       kDecree387of2011,
       {"cena upravená za m{H2} podlahové plochy bytu,",
        "indexovaná průměrná cena podle přílohy č.\u00a019 tabulky č.\u00a01,"}},
      {kFlatByPriceIndexKind,
       kDecree441of2013,
       {"Základní cena upravená bytu se podle", "{BCharakteristika jednotky}"}},
      {kFamilyHouseByPriceIndexKind,
       kDecree441of2013,
       {"Základní cena upravená rodinného domu, rekreační chalupy nebo rekreačního domku se podle"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Decree);
    const TComparisonGarage g{.Region = 1, .RegionText = "Středočeský kraj", .LocationText = "nad 50 000 obyvatel"};
    const int position = c.Kind == kFlatByPriceIndexKind ? Flat(g) : House(g);
    const QByteArray text = ReportText(c.Decree, false, [&] {
      try {
        if (c.Kind == kFlatByPriceIndexKind)
          PriceFlatByPriceIndex(position, TBands{}.Builder(), CurrentSection());
        else
          PriceFamilyHouseByPriceIndex(position, TBands{}.Builder(), CurrentSection());
      } catch (const Exception &) {
        // The base prices of these rows are not held; the texts before them are written.
      }
    });
    for (const char *p : c.Present)
      EXPECT_TRUE(text.contains(Rtf(p))) << p << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(Rtf("Charakteristika garáže")));
  }
}

// Praha 1 under 456/2008: ZC 88 465 Kč/m2; all bands at 0 give I = 1, so the
// price is ZC x 50 m2.
TEST_F(ResidentialByPriceIndexTest, FlatIsPricedByTheFloorAreaOfItsRooms) {
  TScriptedUserInterface ui;
  const int position = Flat({}, 50);
  double price = 0;
  const QByteArray text = ReportText(
      kDecree456of2008, false, [&] { price = PriceFlatByPriceIndex(position, TBands{}.Builder(), CurrentSection()); });
  EXPECT_NEAR(price, 4423250, 1e-6);
  EXPECT_TRUE(text.contains(Rtf("Podlahová plocha celkem"))) << text.toStdString();
  EXPECT_TRUE(text.contains(Rtf("Poloha\t{BPRAHA 1}"))) << text.toStdString();
  EXPECT_FALSE(text.contains(Rtf("Obestavěný prostor celkem")));
}

// The comparison method of 3/2008 in its last wording (450/2012): the flat
// in Ústí nad Labem, IPC 14 939 Kč/m2 (annex 19, table 1, as 450/2012 gave
// it). Bands II of the small tables: IT = 1 + 0.04 + 0.06 = 1.10, IP = 1 -
// 0.05 = 0.95, IV = (1 + 0.02 + 0.03) x 0.9 x s = 0.945 (s = 1 at 10 years);
// I = 1.10 x 0.95 x 0.945 = 0.987525, rounded to 0.988. CU = 14 939 x 0.988
// = 14 759.732 Kč/m2, and 50 m2 give 737 986.60 Kč.
TEST_F(ResidentialByPriceIndexTest, FlatUnderTheLastWordingOf3of2008IsPricedFromItsAnnex) {
  TScriptedUserInterface ui;
  const int position =
      Flat({.Region = 5, .RegionText = "Ústecký kraj", .Location = 6, .LocationText = "Ústí nad Labem", .Band = 1}, 50);
  double price = 0;
  const QByteArray text = ReportText(
      kDecree450of2012, false, [&] { price = PriceFlatByPriceIndex(position, TBands{}.Builder(), CurrentSection()); });
  EXPECT_NEAR(price, 737986.6, 1e-6);
  EXPECT_TRUE(text.contains(Rtf("Poloha\t{BÚstecký kraj - Ústí nad Labem}"))) << text.toStdString();
}

// A family house in the district of Beroun on 1 June 2016, under 441/2013 as
// 345/2015 amended it: ZC 4 193 Kč/m3 (annex 24, table 1). The bands of
// annex 24, table 2, chosen where they are 0: a detached house (III.), brick
// walls (III.), walls of 45 cm (II.), one storey (I., from the built-up
// areas), water and sewage to a cesspit (III.), central heating (III.),
// standard accessories (III.), no other equipment (I.), standard outdoor
// works (III.), no outbuildings (II.), 300 to 800 m2 of land (II.), no other
// influence (III.); the state in good repair (II.) 1,00; s = 1 - 0,005 x 20
// = 0,90. IV = (1 + 0) x 1,00 x 0,90 = 0,900; ZCU = 4 193 x 0,900 =
// 3 773,70 Kč/m3, and 500 m3 give 1 886 850,00 Kč before the indexes of the
// market and the location.
TEST_F(ResidentialByPriceIndexTest, FamilyHouseUnder345of2015IsPricedFromAnnex24) {
  TScriptedUserInterface ui;
  const int position = Item(kFamilyHouseByPriceIndexKind, QStringLiteral("Dům"), [&](TTableBuilder &t) {
    FillComparisonGarage(t, {.Region = 1,
                             .RegionText = "Středočeský kraj",
                             .Location = 1,
                             .LocationText = "Beroun",
                             .Space = 500,
                             .Age = 20});
    const int bands[] = {0, 2, 2, 1, 0, 2, 2, 2, 0, 2, 1, 1, 2, 1};
    t.Int(kConstructionCharacteristicsIdent, int(std::size(bands)), 0, -1);
    for (int row = 0; row < int(std::size(bands)); ++row)
      t.Int(kConstructionCharacteristicsIdent, bands[row], 0, row);
    t.Text(kConstructionCharacteristicsIdent, QStringLiteral("A"), 1, 0);
    t.Grid(kBuiltUpAreaTableIdent,
           {{{QStringLiteral("Podlaží")}, {QStringLiteral("Popis")}, {QStringLiteral("Plocha")}, {}},
            {{QString(), 0.0}, {}, {QStringLiteral("100"), 100}, {QStringLiteral("100"), 100}}});
  });
  Document.ValuationDate(DateToDayNumber(QDate(2016, 6, 1)));
  const QByteArray text = ReportText(kDecree345of2015, false, [&] {
    try {
      PriceFamilyHouseByPriceIndex(position, CurrentSection());
    } catch (const Exception &) {
      // The indexes of the market and the location follow the price of the
      // building; their tables are another matter.
    }
  });
  EXPECT_TRUE(text.contains(Rtf("Výchozí cena stavby\t3\u00a0773,70\u00a0Kč/m{H3} x 500,00\u00a0m{H3} = "
                                "{B1\u00a0886\u00a0850,00\u00a0Kč}")))
      << text.toStdString();
}

TEST_F(ResidentialByPriceIndexTest, BasePriceRowThatIsNotHeldStopsNamingDecreeTableAndRow) {
  const struct {
    int Kind;
    int Decree;
    int Region;
    const char *RegionText;
    int Location;
    const char *LocationText;
    const char *Message;
  } cases[] = {
      // Ústecký kraj, Chomutov: row 69, "ChomutovLitoměřice19 796" in 387/2011.
      {kFlatByPriceIndexKind, kDecree387of2011, 5, "Ústecký kraj", 1, "Chomutov",
       "Hodnoty tabulky indexní metody bytů podle vyhlášky č. 387/2011 Sb., řádek č. 69, nejsou v programu k "
       "dispozici !"},
      // Ostrava 4: row 144, "Ostrava 4 Ostrava 5 3 623" in 364/2010.
      {kFamilyHouseByPriceIndexKind, kDecree364of2010, 13, "Moravskoslezský kraj", 3, "Ostrava 4",
       "Hodnoty tabulky indexní metody rodinných domů podle vyhlášky č. 364/2010 Sb., řádek č. 144, nejsou v "
       "programu k dispozici !"},
  };
  ClearItemWriters();
  RegisterBuildingItemWriters();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Kind);
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    const TComparisonGarage g{
        .Region = c.Region, .RegionText = c.RegionText, .Location = c.Location, .LocationText = c.LocationText};
    const int position = c.Kind == kFlatByPriceIndexKind ? Flat(g) : House(g);
    // Through the dispatch, as the tree prices it.
    EXPECT_EQ(RaisedMessage([&] { ItemPriceByKind(position, c.Kind, CurrentSection()); }),
              QString::fromUtf8(c.Message));
  }
  ClearItemWriters();
}

} // namespace
