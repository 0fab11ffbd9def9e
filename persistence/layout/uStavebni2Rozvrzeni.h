#pragma once
// The item table of building land by the price index (TStavebni2): the
// plots' grid, the paragraph, the four index tables or the item they are
// taken from, the functional unit's area and the way the land is used.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TStavebni2Rozvrzeni : TNazevRozvrzeni {
  // The columns of the plots' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecVymera = 2,
    kPocetSloupcu = 3,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  // The code of the paragraph, -1 for none.
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent);
  static constexpr TLayoutEntry IndexVlivu = CustomEntry(kLimitingInfluencesIndexIdent);
  static constexpr TLayoutEntry Komunikace = CustomEntry(kRoadLandIndexIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // All plots of the functional unit, m2.
  static constexpr TLayoutEntry JFC = NumberEntry(kFunctionalUnitAreaIdent, "0");
  // The way of use that sets a minimum price (0 none, 1 to 5); -1 in an item
  // stored before it was kept with the item.
  static constexpr TLayoutEntry ZpusobVyuziti = CodeChoiceEntry(kMinimumPriceLandUseIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Pozemky,
      Odstavec,
      ZpusobVyuziti,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      IndexVlivu,
      Komunikace,
      Podil,
      JFC,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
};
