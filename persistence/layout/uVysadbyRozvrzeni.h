#pragma once
// The item tables of the planting windows: fruit trees (TOvocne), vine
// (TVinna) and hops (TChmelova). Each holds its planting grid, the
// saleability coefficient box, the ownership share, the description and the
// adjustment list of each grid row.

#include "persistence/layout/uRamceRozvrzeni.h"

// The entries the three tables keep alike around their grid.
struct TVysadbyRozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry Kp = TKpBoxRozvrzeni::Kp;
  static constexpr TLayoutEntry KpUprava = TKpBoxRozvrzeni::Uprava;
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The adjustment list of each row, keyed by the row id added to it.
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);
};

struct TOvocneRozvrzeni : TVysadbyRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    // "intenzivní" (0) or "zahrádkářská" (1), text and number.
    kSloupecVysadba = 1,
    // The species' and shape's positions in the lists of the decree.
    kSloupecDruh = 2,
    kSloupecTvar = 3,
    kSloupecStari = 4,
    kSloupecUprava = 5,
    kSloupecPocet = 6,
    kSloupecJednotka = 7,
    kPocetSloupcu = 8,
  };
  static constexpr TLayoutEntry Tabulka = GridEntry(kOrchardTableIdent);
  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Tabulka, Kp, KpUprava, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};

struct TVinnaRozvrzeni : TVysadbyRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecVysadba = 1,
    // The variety type (the growing purpose from 617/2006) and the training.
    kSloupecOdruda = 2,
    kSloupecVedeni = 3,
    kSloupecStari = 4,
    kSloupecUprava = 5,
    kSloupecPocet = 6,
    kSloupecJednotka = 7,
    kPocetSloupcu = 8,
  };
  static constexpr TLayoutEntry Tabulka = GridEntry(kVineyardTableIdent);
  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Tabulka, Kp, KpUprava, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};

struct TChmelovaRozvrzeni : TVysadbyRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    // The planting material: text and its position in the list.
    kSloupecVysadba = 1,
    kSloupecStariPorostu = 2,
    kSloupecStariZarizeni = 3,
    kSloupecUprava = 4,
    kSloupecVymera = 5,
    kPocetSloupcu = 6,
  };
  static constexpr TLayoutEntry Tabulka = GridEntry(kHopGardenTableIdent);
  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Tabulka, Kp, KpUprava, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};
