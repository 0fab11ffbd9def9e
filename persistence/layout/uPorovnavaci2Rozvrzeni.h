#pragma once
// The item tables of the comparison method by the price index (kinds 1040
// to 1043): region and location, volume, age, reconstruction, the raise of
// the coefficient s, share, the three tables of characteristics (market,
// location, construction and equipment) or the indexes frame, and the band
// description. The garage adds the main building it belongs to and its
// built-up areas; the family house its built-up areas by floor and the
// recreation box; the flat has its rooms' floor areas instead of the volume.

#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"

struct TPorovnavaci2Rozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry PolohaA = PricedRequiredEntry(ChoiceEntry(kRegionIdent));
  static constexpr TLayoutEntry PolohaB = PricedRequiredEntry(ChoiceEntry(kRegionLocationIdent));
  // Whether the location was chosen by the valuer or recommended from the
  // section's municipality, not left at the region's first line; an item
  // of an earlier version counts as chosen.
  static constexpr TLayoutEntry PolohaZvolena = {
      .Ident = kRegionLocationIdent, .Form = TStoredForm::Checked, .Col = 1, .DefaultInteger = 1};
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

  // The parts every kind has, in the order of the item table.
  static constexpr TLayoutEntry Zacatek[] = {Nazev, PolohaA, PolohaB, PolohaZvolena};
  static constexpr TLayoutEntry Objem[] = {Obestaveny};
  static constexpr TLayoutEntry Vek[] = {Stari, Rekonstrukce, LetOdRekonstrukce};
  static constexpr TLayoutEntry KoefSAPodil[] = {KoefS, NavyseniS, Podil};
  static constexpr TLayoutEntry Pasma[] = {
      Trh,
      Poloha,
      Vybaveni,
      TIndexyRozvrzeni::PouzitOdkazy,
      TIndexyRozvrzeni::FunkcniCelek,
      TIndexyRozvrzeni::IndexTrhu,
      TIndexyRozvrzeni::IndexPolohy,
  };
  static constexpr TLayoutEntry Popisy[] = {
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
};

struct TGarazPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  static constexpr TLayoutEntry Prislusenstvi = RequiredEntry(CheckedEntry(kAccessoryIdent));
  // The building the garage belongs to: its table id, -1 for none.
  static constexpr TLayoutEntry HlavniStavba = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry ZPCelkova = RequiredEntry(NumberEntry(kTotalBuiltUpAreaIdent));
  static constexpr TLayoutEntry ZP1NP = RequiredEntry(NumberEntry(kFirstFloorBuiltUpAreaIdent));

  static constexpr TLayoutEntry Garaz[] = {Prislusenstvi, HlavniStavba};
  static constexpr TLayoutEntry Plochy[] = {ZPCelkova, ZP1NP};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Objem, Vek, KoefSAPodil, Garaz, Pasma, Plochy, Popisy);
};

struct TRekPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Objem, Vek, KoefSAPodil, Pasma, Popisy);
};

struct TRodinnyPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  // The built-up areas by floor, in the columns of the guideline
  // building's (TStavbaSHRozvrzeni::TSloupec): the floor's code is the value
  // of column 0, 0 the first above-ground floor.
  static constexpr TLayoutEntry ZastavenaPlocha = GridEntry(kBuiltUpAreaTableIdent);
  // Decides the location bands (the recreation table) the window offers.
  static constexpr TLayoutEntry Rekreace = CheckedEntry(kRecreationIdent);

  static constexpr TLayoutEntry Vymery[] = {Obestaveny, ZastavenaPlocha};
  static constexpr TLayoutEntry Ucel[] = {Rekreace};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Vymery, Vek, Ucel, KoefSAPodil, Pasma, Popisy);
};

struct TBytPorovnavaci2Rozvrzeni : TPorovnavaci2Rozvrzeni {
  static constexpr TLayoutEntry PodlahovaPlocha = GridEntry(kRoomTableIdent);

  static constexpr TLayoutEntry Plocha[] = {PodlahovaPlocha};
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Plocha, Vek, KoefSAPodil, Pasma, Popisy);
};
