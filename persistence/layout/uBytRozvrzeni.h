#pragma once
// The item table of the flat or non-residential unit valued by the cost
// method. The unit's location decides which lists its use and construction
// come from, so the window restores the location before those two.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TBytRozvrzeni : TStavbaRozvrzeni {
  // 0 a flat, 1 a non-residential unit.
  static constexpr TLayoutEntry Druh = PricedRequiredEntry(ChoiceEntry(kTypeChoiceIdent));
  // 0 in a building, 1 in a hall, 2 in a family house.
  static constexpr TLayoutEntry Umisteni = PricedRequiredEntry(ChoiceEntry(kFlatLocationIdent));
  // Building and hall: the use code (ZC) and K1; family house: the indexes.
  static constexpr TLayoutEntry Uziti = PricedRequiredEntry(CodeValueChoiceEntry(kBuildingTypeIdent));
  static constexpr TLayoutEntry Konstrukce = PricedRequiredEntry(CodeValueChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry Garaz = CheckedEntry(kGarageParkingIdent);
  static constexpr TLayoutEntry Sklep = CheckedEntry(kCellarIdent);
  // The family house's choices; a missing one is the first entry, not none.
  static constexpr TLayoutEntry Strecha = PricedRequiredEntry(ChoiceEntry(kRoofIdent, 0));
  static constexpr TLayoutEntry Podkrovi = PricedRequiredEntry(ChoiceEntry(kAtticIdent, 0));
  static constexpr TLayoutEntry Radovy = PricedRequiredEntry(ChoiceEntry(kRowHouseIdent, 0));
  static constexpr TLayoutEntry Plocha = GridEntry(kRoomTableIdent);
  // The floor area of the whole building at row 0 and, at rows 1 to 4, the
  // surplus constructions -27 to -30 valued by it rather than by the unit.
  static constexpr TLayoutEntry PlochaStavby = PricedRequiredEntry(NumberEntry(kSharedMeasureIdent, "0.00"));
  static constexpr TLayoutEntry PodleStavby[4] = {
      {.Ident = kSharedMeasureIdent, .Form = TStoredForm::Checked, .Row = 1},
      {.Ident = kSharedMeasureIdent, .Form = TStoredForm::Checked, .Row = 2},
      {.Ident = kSharedMeasureIdent, .Form = TStoredForm::Checked, .Row = 3},
      {.Ident = kSharedMeasureIdent, .Form = TStoredForm::Checked, .Row = 4},
  };

  // Read by the family house's basic-price lines; the window keeps none, so
  // a flat in a family house is classified by the default 111.
  static constexpr TLayoutEntry CzCc = TextEntry(kCzCcIdent);

  static constexpr TLayoutEntry Zacatek[] = {
      TNazevRozvrzeni::Nazev,
      Druh,
      Umisteni,
      Uziti,
      Konstrukce,
      Garaz,
      Sklep,
      Strecha,
      Podkrovi,
      Radovy,
      Plocha,
      Vybaveni,
      Poloha,
      Ki,
      TKiBoxRozvrzeni::Seznam,
  };
  static constexpr TLayoutEntry Opotrebeni[] = {
      TMoralniOpotrebeniRozvrzeni::Uplatnit,
      TMoralniOpotrebeniRozvrzeni::Hodnota,
      TMoralniOpotrebeniRozvrzeni::Zduvodneni,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      PlochaStavby,
      PodleStavby[0],
      PodleStavby[1],
      PodleStavby[2],
      PodleStavby[3],
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      Popis,
      PopisFotografie,
      PopisK4,
      PopisK4Fotografie,
  };
  static constexpr TLayoutEntry Konec[] = {CzCc};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, KpAStari, Pripady, Opotrebeni, IndexyATechnologie, Konec);
};
