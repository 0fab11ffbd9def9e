#pragma once
// The item tables of the guideline value's plots (TUrbanizovany,
// TUrbanizovanyJiny), building (TStavbaSH) and unit (TJednotkaSH) and of the
// forest damage (TSkodaTrvaleOdneti,
// TSkodaDocasneOdneti).

#include "persistence/layout/uRamceRozvrzeni.h"

// An urbanised plot outside the price map: its parcels and coefficients.
struct TUrbanizovanyRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecVymera = 2,
    kPocetSloupcu = 3,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  // The coefficients with the kind of main building at (-1, -1).
  static constexpr TLayoutEntry Koeficienty = CustomEntry(kPlotCoefficientsIdent);
  // The coefficients' rows cannot be built without these, nor the price found.
  static constexpr TLayoutEntry Nezastaveny = RequiredEntry(CheckedEntry(kUnbuiltPlotIdent));
  static constexpr TLayoutEntry Podil = RequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry VymeraCelku = RequiredEntry(NumberEntry(kFunctionalUnitAreaIdent));

  static constexpr TLayoutEntry Hlavicka[] = {TNazevRozvrzeni::Nazev};
  // What both plots keep after their heading.
  static constexpr TLayoutEntry Pozemek[] = {
      Pozemky,
      Koeficienty,
      Nezastaveny,
      Podil,
      VymeraCelku,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Hlavicka, Pozemek);
};

// An other plot valued as an urbanised one by the letter of its paragraph.
struct TUrbanizovanyJinyRozvrzeni : TUrbanizovanyRozvrzeni {
  // 0 stands for "odst. a)", also when nothing is chosen.
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent, 0);

  static constexpr TLayoutEntry Hlavicka[] = {TNazevRozvrzeni::Nazev, Odstavec};
  static constexpr auto Polozky = SpojRozvrzeni(Hlavicka, Pozemek);
};

// A building of the guideline value with the data of the plot under it, or
// the item that holds them.
struct TStavbaSHRozvrzeni : TNazevRozvrzeni {
  // The built-up areas by floor: the floor's code is the value of column 0.
  enum TSloupec : int {
    kSloupecPodlazi = 0,
    kSloupecPopis = 1,
    kSloupecVyraz = 2,
    kSloupecPlocha = 3,
    kPocetSloupcu = 4,
  };

  static constexpr TLayoutEntry Druh = ChoiceEntry(kKindChoiceIdent, 0);
  static constexpr TLayoutEntry SamostatnaVec = RequiredEntry(CheckedEntry(kSeparateThingIdent));
  static constexpr TLayoutEntry PolohaA = ChoiceEntry(kRegionIdent);
  static constexpr TLayoutEntry PolohaB = ChoiceEntry(kRegionLocationIdent);
  static constexpr TLayoutEntry Stari = RequiredEntry(NumberEntry(kAgeIdent));
  static constexpr TLayoutEntry Plocha = GridEntry(kBuiltUpAreaTableIdent);
  static constexpr TLayoutEntry Podil = TUrbanizovanyRozvrzeni::Podil;
  // The comparison bands with the kind of building at (-1, -1).
  static constexpr TLayoutEntry Parametry = CustomEntry(kBuildingParametersIdent);
  static constexpr TLayoutEntry PouzitOdkazy = CheckedEntry(kIndexesByReferenceIdent);
  static constexpr TLayoutEntry ZCCenovaMapa = RequiredEntry(NumberEntry(kPriceMapPriceIdent));
  static constexpr TLayoutEntry FunkcniCelek = ReferenceEntry(kItemReferencesIdent, 1);
  static constexpr TLayoutEntry CenovaMapa = CheckedEntry(kPriceMapIdent);

  static constexpr TLayoutEntry Stavba[] = {
      TNazevRozvrzeni::Nazev, Druh, SamostatnaVec, PolohaA, PolohaB, Stari, Plocha, Podil, Parametry,
  };
  // What the building and the unit keep alike after their bands: the
  // descriptions and the plot's data.
  static constexpr TLayoutEntry PopisyAPozemek[] = {
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      TPopisRozvrzeni::PopisPasma,
      TPopisRozvrzeni::PopisPasmaFotografie,
      PouzitOdkazy,
      ZCCenovaMapa,
      FunkcniCelek,
      TUrbanizovanyRozvrzeni::Koeficienty,
      TUrbanizovanyRozvrzeni::VymeraCelku,
      CenovaMapa,
      TUrbanizovanyRozvrzeni::Nezastaveny,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Stavba, PopisyAPozemek);
};

// A unit of the guideline value: its flat, garage, cellar or box-room spaces
// and its share of the plot, with the bands of each kind of space.
struct TJednotkaSHRozvrzeni : TStavbaSHRozvrzeni {
  // The floor areas: the kind of space is the value of column 0.
  enum TSloupec : int {
    kSloupecDruh = 0,
    kSloupecPopis = 1,
    kSloupecVyraz = 2,
    kSloupecPlocha = 3,
    kPocetSloupcu = 4,
  };
  // The kinds of space, as column 0 holds them.
  enum TDruhProstoru : int {
    kByt = 0,
    kSklep = 1,
    kKomora = 2,
    kGaraz = 3,
    kPozemek = 4,
  };

  static constexpr TLayoutEntry Plocha = GridEntry(kFloorAreaTableIdent);
  // The bands of each kind of space; every table is built for its own kind.
  static constexpr TLayoutEntry ParametryBytu = CustomEntry(kFlatParametersIdent);
  static constexpr TLayoutEntry ParametryGaraze = CustomEntry(kGarageSpaceParametersIdent);
  static constexpr TLayoutEntry ParametrySklepu = CustomEntry(kCellarParametersIdent);

  static constexpr TLayoutEntry Jednotka[] = {
      TNazevRozvrzeni::Nazev, Druh, PolohaA, PolohaB, Stari, Plocha, Podil, ParametryBytu, ParametryGaraze,
      ParametrySklepu,
  };
  static constexpr auto Polozky = SpojRozvrzeni(Jednotka, PopisyAPozemek);
};

// The damage from withdrawing a forest's production function, permanently
// or for a time: the forest site types with their rents and areas.
struct TSkodaRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecSLT = 2, // a row counts when it has a site type
    kSloupecRenta = 3,
    kSloupecVymera = 4,
    kPocetSloupcu = 5,
  };

  static constexpr TLayoutEntry Tabulka = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry VymeraLesa = RequiredEntry(NumberEntry(kLandAreaIdent));
  static constexpr TLayoutEntry ObvyklePlneni = RequiredEntry(NumberEntry(kUsualFulfilmentIdent));
  static constexpr TLayoutEntry OmezenePlneni = RequiredEntry(NumberEntry(kRestrictedFulfilmentIdent));
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Tabulka,
      VymeraLesa,
      ObvyklePlneni,
      OmezenePlneni,
      Podil,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};
