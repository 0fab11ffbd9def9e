#pragma once
// The item tables of other land (TJinyPozemek2) and of water-area land
// (TVodniPlocha) by the decrees from 441/2013 on: the paragraph and the
// building-land paragraph used with it, the plots valued as building land
// with the indexes of building land, and the plots valued from the average
// price of agricultural land with their supplements' explanations.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"

// What the two kinds keep alike.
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
