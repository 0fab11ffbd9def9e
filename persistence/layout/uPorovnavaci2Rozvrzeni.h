#pragma once
// The item tables of the comparison method by the price index (kinds 1040
// to 1043): region and location, volume, age, reconstruction, the raise of
// the coefficient s, share, the three tables of characteristics (market,
// location, construction and equipment) or the indexes frame, and the band
// description. The garage adds the main building it belongs to and its
// built-up areas.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TPorovnavaci2Rozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry PolohaA = PricedRequiredEntry(ChoiceEntry(kRegionIdent));
  static constexpr TLayoutEntry PolohaB = PricedRequiredEntry(ChoiceEntry(kRegionLocationIdent));
  static constexpr TLayoutEntry Obestaveny = GridEntry(kEnclosedSpaceTableIdent);
  static constexpr TLayoutEntry Stari = PricedRequiredEntry(NumberEntry(kAgeIdent));
  // The box and the years since (or the year of) the reconstruction share the id.
  static constexpr TLayoutEntry Rekonstrukce = PricedRequiredEntry(CheckedEntry(kReconstructedIdent));
  static constexpr TLayoutEntry LetOdRekonstrukce = NumberEntry(kReconstructedIdent, "0");
  static constexpr TLayoutEntry KoefS = CheckedEntry(kCoefficientSIdent);
  static constexpr TLayoutEntry NavyseniS = NumberEntry(kCoefficientSIdent, "0.00");
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry Trh = CustomEntry(kMarketCharacteristicsIdent);
  static constexpr TLayoutEntry Poloha = CustomEntry(kLocationCharacteristicsIdent);
  static constexpr TLayoutEntry Vybaveni = CustomEntry(kConstructionCharacteristicsIdent);
};

struct TGarazPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  static constexpr TLayoutEntry Prislusenstvi = RequiredEntry(CheckedEntry(kAccessoryIdent));
  // The building the garage belongs to: its table id, -1 for none.
  static constexpr TLayoutEntry HlavniStavba = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry ZPCelkova = RequiredEntry(NumberEntry(kTotalBuiltUpAreaIdent));
  static constexpr TLayoutEntry ZP1NP = RequiredEntry(NumberEntry(kFirstFloorBuiltUpAreaIdent));

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      PolohaA,
      PolohaB,
      Obestaveny,
      Stari,
      Rekonstrukce,
      LetOdRekonstrukce,
      KoefS,
      NavyseniS,
      Podil,
      Prislusenstvi,
      HlavniStavba,
      Trh,
      Poloha,
      Vybaveni,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      ZPCelkova,
      ZP1NP,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
};

struct TRekPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      PolohaA,
      PolohaB,
      Obestaveny,
      Stari,
      Rekonstrukce,
      LetOdRekonstrukce,
      KoefS,
      NavyseniS,
      Podil,
      Trh,
      Poloha,
      Vybaveni,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
};
