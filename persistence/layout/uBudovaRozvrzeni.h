#pragma once
// The item table of the building and the hall (one layout for both).

#include "persistence/layout/uRamceRozvrzeni.h"

struct TBudovaRozvrzeni : TStavbaRozvrzeni {
  static constexpr TLayoutEntry Uziti = CodeValueChoiceEntry(kBuildingTypeIdent);
  static constexpr TLayoutEntry Konstrukce = CodeValueChoiceEntry(kConstructionIdent);
  static constexpr TLayoutEntry Podlazi = GridEntry(kFloorsTableIdent);
  // The height and area coefficients K3 and K2.
  static constexpr TLayoutEntry PrumernaVyska = PricedRequiredEntry(NumberEntry(kAverageFloorHeightIdent));
  static constexpr TLayoutEntry PrumernaPlocha = PricedRequiredEntry(NumberEntry(kAreaIdent));

  // In the order of the store.
  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev, Uziti,          Konstrukce, Obestaveny, Podlazi,
      PrumernaVyska,          PrumernaPlocha, Vybaveni,   Poloha,     Ki,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopisy, IndexyATechnologie);
};
