#pragma once
// The item table of the simplified valuation of the vegetation on a plot
// (TOvocneZjed): the kind of vegetation, the plot item it stands on, the
// rows of covered areas and the ownership share.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TOvocneZjedRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    // The typed areas (text) and their value.
    kSloupecVymery = 2,
    // The covered area of the row, m2.
    kSloupecPlocha = 3,
    kPocetSloupcu = 4,
  };

  // 0 fruit trees, 1 ornamental plants, 2 a mixed stand.
  static constexpr TLayoutEntry Typ = ChoiceEntry(kTypeChoiceIdent, 0);
  // The table id of the plot item, -1 for none.
  static constexpr TLayoutEntry Pozemek = ReferenceEntry(kItemReferencesIdent, 0);
  static constexpr TLayoutEntry Porosty = GridEntry(kVegetationTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent, "1/1", 1);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Typ, Pozemek, Porosty, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};
