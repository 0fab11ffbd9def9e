#pragma once
// The item tables of other land (TJinyPozemek, and TJinyPozemek2 from
// decree 441/2013 on) and of water-area land (TVodniPlocha): the paragraph
// and the building-land paragraph used with it, the plots valued as building
// land, and the plots valued from the average price of agricultural land
// with their supplements' explanations.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"

// Other land of the decrees before 441/2013 (item kind 1019): the plots
// valued as building land with their base prices, three adjustment sets and
// a reduction, each row's set kept by the adjustments dialog; the plots
// valued from the average agricultural price; the subsection, the
// building-land paragraph used with it and the minimum-price subsection.
struct TJinyPozemekRozvrzeni : TNazevRozvrzeni {
  // The columns of the building-land plots.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecCena = 2, // the base price per m2
    kSloupecUprava1 = 3,
    kSloupecUprava2 = 4,
    kSloupecUprava3 = 5,
    kSloupecSnizeni = 6, // the reduction, kept as a fourth set
    kSloupecVymera = 7,
    kPocetSloupcu = 8,
  };
  // The agricultural plots: the columns of TZemedelsky3Rozvrzeni.
  using TSloupecZem = TZemedelsky3Rozvrzeni::TSloupec;
  // The sets of columns 3 to 6, each keyed by the row id added to it.
  static constexpr int kSadyUprav[4] = {kAdjustmentSet1Ident, kAdjustmentSet2Ident, kAdjustmentSet3Ident,
                                        kAdjustmentSet4Ident};
  // The reasons field: how each building-land row's base price was found
  // (column 0) and each agricultural row's supplement (column 1).
  static constexpr int kSloupecVypoctu = 0;
  static constexpr int kSloupecDuvodu = TZemedelsky3Rozvrzeni::kSloupecDuvodu;
  static constexpr int kVelikostSady = kAdjustmentSet2Ident - kAdjustmentSet1Ident;

  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  static constexpr TLayoutEntry Zemedelske = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Duvody = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The codes of the subsections and the paragraph, -1 for none.
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent);
  static constexpr TLayoutEntry OdstavecStavebni = CodeChoiceEntry(kBuildingLandParagraphIdent);
  static constexpr TLayoutEntry OdstavecMinimum = CodeChoiceEntry(kMinimumPriceParagraphIdent);
  static constexpr TLayoutEntry Upravy1 = RowTablesEntry(kAdjustmentSet1Ident, kVelikostSady);
  static constexpr TLayoutEntry Upravy2 = RowTablesEntry(kAdjustmentSet2Ident, kVelikostSady);
  static constexpr TLayoutEntry Upravy3 = RowTablesEntry(kAdjustmentSet3Ident, kVelikostSady);
  static constexpr TLayoutEntry Upravy4 = RowTablesEntry(kAdjustmentSet4Ident, kVelikostSady);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Pozemky,
      Zemedelske,
      Duvody,
      Podil,
      Odstavec,
      OdstavecStavebni,
      OdstavecMinimum,
      TKiBoxRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      Upravy1,
      Upravy2,
      Upravy3,
      Upravy4,
  };
};

// What the two kinds of the decrees from 441/2013 keep alike.
struct TPozemekSIndexyRozvrzeni : TNazevRozvrzeni {
  // The agricultural plots: the columns of TZemedelsky3Rozvrzeni.
  using TSloupecZem = TZemedelsky3Rozvrzeni::TSloupec;
  static constexpr int kSloupecDuvodu = TZemedelsky3Rozvrzeni::kSloupecDuvodu;

  // The codes of the paragraphs, -1 for none.
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent);
  static constexpr TLayoutEntry OdstavecStavebni = CodeChoiceEntry(kBuildingLandParagraphIdent);
  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  static constexpr TLayoutEntry Zemedelske = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Duvody = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry IndexVlivu = CustomEntry(kLimitingInfluencesIndexIdent);
  static constexpr TLayoutEntry Komunikace = CustomEntry(kRoadLandIndexIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // All plots of the functional unit, m2.
  static constexpr TLayoutEntry JFC = NumberEntry(kFunctionalUnitAreaIdent, "0");

  static constexpr TLayoutEntry Spolecne[] = {
      Nazev,
      Odstavec,
      OdstavecStavebni,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      Pozemky,
      Zemedelske,
      Duvody,
      TIndexyRozvrzeni::IndexTrhu,
      IndexVlivu,
      TIndexyRozvrzeni::IndexPolohy,
      Komunikace,
      Podil,
      JFC,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
};

// Other land (item kind 1048).
struct TJinyPozemek2Rozvrzeni : TPozemekSIndexyRozvrzeni {
  // The columns of the building-land plots as the table keeps them: the
  // window shows the reduction before the area.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecVymera = 2,
    kSloupecSnizeni = 3, // a reasoned reduction, 0 to -50 %
    kPocetSloupcu = 4,
  };
  // The sections whose municipalities a surface-mining area reaches, each
  // with its municipality's code.
  static constexpr TLayoutEntry ObceTezby = CustomEntry(kMiningMunicipalitiesIdent);
  static constexpr TLayoutEntry Vlastni[] = {ObceTezby};

  static constexpr auto Polozky = SpojRozvrzeni(Spolecne, Vlastni);
};

// Water-area land (item kind 1049).
struct TVodniPlochaRozvrzeni : TPozemekSIndexyRozvrzeni {
  // The plots' grid of a building plot by the price index.
  using enum TStavebni2Rozvrzeni::TSloupec;

  static constexpr auto Polozky = SpojRozvrzeni(Spolecne);
};
