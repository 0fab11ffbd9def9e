#pragma once
// The item table of agricultural land not farmed, by a location coefficient
// (TZemedelsky2): the parcels' grid with its columns and how each row's
// base price was obtained.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TZemedelsky2Rozvrzeni : TNazevRozvrzeni {
  // The columns of the parcels' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecCena = 2, // the base price of building land per m2
    kSloupecKoeficient = 3,
    kSloupecVymera = 4,
    kPocetSloupcu = 5,
  };
  // How each row's base price was found: column 0 of the reasons field.
  static constexpr int kSloupecVypoctu = 0;

  static constexpr TLayoutEntry Pozemky = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Vypocty = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev, Pozemky, Vypocty, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};
