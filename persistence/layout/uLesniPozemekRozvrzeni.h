#pragma once
// The item table of forest land (TLesniPozemek): the parcels' grid by forest
// site type and the rows' adjustment lists.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TLesniPozemekRozvrzeni : TNazevRozvrzeni {
  // The columns of the parcels' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    // The site type; its number is the type's place in the window's list.
    kSloupecSLT = 2,
    kSloupecCena = 3,
    kSloupecUprava = 4,
    kSloupecVymera = 5,
    kPocetSloupcu = 6,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The adjustment list of each row, keyed by the row id added to it.
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev, Pozemky, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};
