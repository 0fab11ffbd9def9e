#pragma once
// The item tables of the comparison method by the comparison coefficient
// (kinds 1031 garage, 1032 flat, 1035 cottage): region and location, the
// volume or the rooms' floor areas, age, further life or expert wear, share,
// the quality band of every characteristic with the per cent beside some,
// the use, construction and roof, the analytic wear with its tables, and the
// descriptions. The cottage adds its kind.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TPorovnavaciRozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry PolohaA = PricedRequiredEntry(ChoiceEntry(kRegionIdent));
  static constexpr TLayoutEntry PolohaB = PricedRequiredEntry(ChoiceEntry(kRegionLocationIdent));
  static constexpr TLayoutEntry Obestaveny = GridEntry(kEnclosedSpaceTableIdent);
  static constexpr TLayoutEntry Stari = PricedRequiredEntry(NumberEntry(kAgeIdent));
  // A further life in years, or an expert estimate of the wear coded as its
  // negative per cent (-5, -15, -30, -55) with its words as the text.
  static constexpr TLayoutEntry Dalsi = PricedRequiredEntry(NumberEntry(kFurtherLifeIdent));
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  // Per characteristic n at (0, n - 1): the band's text and index, and the
  // per cent beside the characteristics that offer one.
  static constexpr TLayoutEntry Pasma = CustomEntry(kConstructionCharacteristicsIdent);
  static constexpr TLayoutEntry Procenta = CustomEntry(kCriterionAdjustmentsIdent);
  static constexpr TLayoutEntry Uziti = ChoiceEntry(kBuildingTypeIdent);
  static constexpr TLayoutEntry Konstrukce = ChoiceEntry(kConstructionIdent);
  static constexpr TLayoutEntry Strecha = ChoiceEntry(kRoofIdent);
  static constexpr TLayoutEntry Analytika = PricedRequiredEntry(CheckedEntry(kAnalyticMethodIdent));

  static constexpr TLayoutEntry Zacatek[] = {Nazev, PolohaA, PolohaB};
  static constexpr TLayoutEntry Objem[] = {Obestaveny};
  static constexpr TLayoutEntry Znaky[] = {Stari, Dalsi, Podil, Pasma, Procenta};
  static constexpr TLayoutEntry Konstrukce3[] = {Uziti, Konstrukce, Strecha};
  static constexpr TLayoutEntry Konec[] = {
      Analytika,
      TK4Rozvrzeni::Rucne,
      TK4Rozvrzeni::Tabulka,
      TAnalytikaRozvrzeni::Rucne,
      TAnalytikaRozvrzeni::Tabulka,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      // The K4 of the construction table is computed with its description,
      // which these windows keep empty and unseen.
      TPopisRozvrzeni::PopisK4,
      TPopisRozvrzeni::PopisK4Fotografie,
  };
};

struct TGarazPorovnavaciRozvrzeni : TPorovnavaciRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Objem, Znaky, Konstrukce3, Konec);
};

struct TBytPorovnavaciRozvrzeni : TPorovnavaciRozvrzeni {
  static constexpr TLayoutEntry PodlahovaPlocha = GridEntry(kRoomTableIdent);
  // The use with its code (1950 typed, 2150 other multi-flat houses).
  static constexpr TLayoutEntry UzitiBytu = CodeValueChoiceEntry(kBuildingTypeIdent);

  // Always 0, the flat in a multi-flat building, by which the construction
  // table takes the building's shares.
  static constexpr TLayoutEntry UmisteniBytu = MeasureEntry(kFlatLocationIdent);

  static constexpr TLayoutEntry Plocha[] = {PodlahovaPlocha};
  static constexpr TLayoutEntry Uziti1[] = {UzitiBytu, UmisteniBytu};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Plocha, Znaky, Uziti1, Konec);
};

struct TRekPorovnavaciRozvrzeni : TPorovnavaciRozvrzeni {
  // 0 recreation, 1 garden cottage.
  static constexpr TLayoutEntry Chata = PricedRequiredEntry(ChoiceEntry(kCottageKindIdent));
  // The construction and the roof choose the annex column.
  static constexpr TLayoutEntry KonstrukceChaty = PricedRequiredEntry(ChoiceEntry(kConstructionIdent));
  static constexpr TLayoutEntry StrechaChaty = PricedRequiredEntry(ChoiceEntry(kRoofIdent));

  static constexpr TLayoutEntry ZacatekChaty[] = {Nazev, Chata, PolohaA, PolohaB};
  static constexpr TLayoutEntry Konstrukce3Chaty[] = {Uziti, KonstrukceChaty, StrechaChaty};
  static constexpr auto Polozky = SpojRozvrzeni(ZacatekChaty, Objem, Znaky, Konstrukce3Chaty, Konec);
};
