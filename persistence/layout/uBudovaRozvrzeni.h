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
  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Uziti,
      Konstrukce,
      Obestaveny,
      Podlazi,
      PrumernaVyska,
      PrumernaPlocha,
      Vybaveni,
      Poloha,
      Ki,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Podil,
      Radon,
      Analytika,
      BezZakladu,
      Nedokoncena,
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisK4,
      TPopisRozvrzeni::PopisK4Fotografie,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      Technologie,
  };
};
