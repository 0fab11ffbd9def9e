#pragma once
// The item tables of the cost-method buildings beside the building: the
// ancillary building and the garage (one layout for both), the family house
// and the recreational cottage.

#include "persistence/layout/uRamceRozvrzeni.h"

// The choices the small buildings share.
// A base price is never looked up for a choice the table lacks: a house
// without its choices would price at 0.
struct TMalaStavbaRozvrzeni : TStavbaRozvrzeni {
  static constexpr TLayoutEntry Uziti = PricedRequiredEntry(ChoiceEntry(kBuildingTypeIdent));
  static constexpr TLayoutEntry Konstrukce = PricedRequiredEntry(ChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry Strecha = PricedRequiredEntry(ChoiceEntry(kRoofIdent));
  static constexpr TLayoutEntry Podkrovi = PricedRequiredEntry(ChoiceEntry(kAtticIdent));
};

struct TVedlejsiRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev, Uziti, Konstrukce, Strecha, Podkrovi, Obestaveny, Vybaveni, Poloha, Ki,
  };
  static constexpr TLayoutEntry Dokonceni[] = {Stupen};
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, KpAStari, Dokonceni, Pripady, OpotrebeniAPopisy, IndexyATechnologie);
};

// The cottage's entries; the family house's follow it with its own.
struct TRekreacniRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev, Uziti, Konstrukce, Strecha, Podkrovi, Obestaveny, Vybaveni, Poloha, Ki,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopisy, IndexyATechnologie);
};

struct TRodinnyRozvrzeni : TMalaStavbaRozvrzeni {
  static constexpr TLayoutEntry Radovy = PricedRequiredEntry(ChoiceEntry(kRowHouseIdent));
  // The first code is chosen when none is stored.
  static constexpr TLayoutEntry CzCc = ChoiceEntry(kCzCcIdent, 0);
  static constexpr TLayoutEntry Rekreace = CheckedEntry(kRecreationIdent);
  static constexpr TLayoutEntry Byt = CheckedEntry(kUnitInHouseIdent);
  // 0 a flat, 1 a non-residential space.
  static constexpr TLayoutEntry DruhJednotky = RadioPairEntry(kTypeChoiceIdent);
  static constexpr TLayoutEntry PlochaJednotky = GridEntry(kRoomTableIdent);
  static constexpr TLayoutEntry PlochaCelkova = GridEntry(kTotalRoomTableIdent);

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev,
      Uziti,
      Konstrukce,
      Strecha,
      Podkrovi,
      Radovy,
      CzCc,
      Rekreace,
      Obestaveny,
      Vybaveni,
      Poloha,
      // The Ki box's Ki, which the K4 of the construction table needs.
      Ki,
      TKiBoxRozvrzeni::Seznam,
  };
  // The flat or non-residential space in the house.
  static constexpr TLayoutEntry Jednotka[] = {
      Byt,
      DruhJednotky,
      PlochaJednotky,
      PlochaCelkova,
  };
  static constexpr auto Polozky =
      SpojRozvrzeni(Zacatek, KpAStari, Pripady, OpotrebeniAPopisy, Jednotka, IndexyATechnologie);
};

// The entry of the engineering structure that the shared K5 line reads; the
// structure's whole layout comes with its window.
struct TInzenyrskaStavbaRozvrzeni {
  static constexpr TLayoutEntry Liniova = CheckedEntry(kLinearStructureIdent);
};
