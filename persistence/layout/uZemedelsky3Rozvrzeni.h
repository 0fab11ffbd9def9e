#pragma once
// The item table of uncultivated agricultural land by the area's average
// price (TZemedelsky3): the parcels' grid with its columns and the
// explanation of each row's location supplement.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TZemedelsky3Rozvrzeni : TNazevRozvrzeni {
  // The columns of the parcels' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecCena = 2,     // the area's average base price per m2
    kSloupecPrirazka = 3, // the location supplement in per cent
    kSloupecSnizeni = 4,  // a reasoned reduction, 0 to -50 %
    kSloupecVymera = 5,
    kPocetSloupcu = 6,
  };
  // The rows' supplement explanations: column 1 of the reasons field.
  static constexpr int kSloupecDuvodu = 1;

  static constexpr TLayoutEntry Pozemky = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Duvody = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev, Pozemky, Duvody, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};
