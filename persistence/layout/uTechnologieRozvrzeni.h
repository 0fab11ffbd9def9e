#pragma once
// The technological equipment of a cost-method building (the dialog
// TTechnologie), one grid of the building's item table.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TTechnologieRozvrzeni {
  static constexpr TLayoutEntry Tabulka = TStavbaRozvrzeni::Technologie;

  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecNazev = 1,
    kSloupecNaklady = 2,    // the acquisition cost
    kSloupecOpotrebeni = 3, // the wear in per cent
    kSloupecPopis = 4,      // hidden: the description, compressed rich text
    kPocetSloupcu = 5,
  };
};
