#pragma once
// The item table of ornamental plants (TOkrasne): the plant grid, the
// coefficient chosen for each row with its characteristic, the saleability
// coefficient box, the position coefficient, the ownership share, the
// description and the adjustment list of each row.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TOkrasneRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    // The group's text and position in the list of the decree.
    kSloupecSkupina = 1,
    // The plant's name and its position in the plant list (-1 for none).
    kSloupecNazev = 2,
    kSloupecStari = 3,
    kSloupecUprava = 4,
    // The coefficient K (Kz from 617/2006).
    kSloupecK = 5,
    kSloupecPocet = 6,
    kSloupecJednotka = 7,
    kPocetSloupcu = 8,
  };

  static constexpr TLayoutEntry Tabulka = GridEntry(kPlantTableIdent);
  // Per row id, column 0: the text and value of the coefficient row chosen.
  static constexpr TLayoutEntry Zelen = CustomEntry(kRowNotesIdent);
  static constexpr TLayoutEntry Kp = TKpBoxRozvrzeni::Kp;
  static constexpr TLayoutEntry KpUprava = TKpBoxRozvrzeni::Uprava;
  static constexpr TLayoutEntry Poloha = NumberEntry(kK5Ident, "1.00", 1);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,  Tabulka, Zelen, Kp, KpUprava, Poloha, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
      Upravy,
  };
};
