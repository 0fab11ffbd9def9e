#pragma once
// The item tables of the oldest decrees' forest land (TLesniPozemekB),
// forest stand (TLesniPorost), compensation for the temporary use of land
// (TNahrada) and flat or non-residential space (TBytB).

#include "persistence/layout/uRamceRozvrzeni.h"

// Parcels of forest land by the kind of stand and the site class.
struct TLesniPozemekBRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    // The kind of stand: its text and, as the number, 0 coniferous, 1 deciduous.
    kSloupecPorost = 2,
    kSloupecBonita = 3,
    kSloupecVymera = 4,
    kPocetSloupcu = 5,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Pozemky, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};

// Stands by kind, age, site class, stocking, adjustment and area; the
// adjustment reasons of each row lie in a table keyed by the row id.
struct TLesniPorostBRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    // The kind of stand: its text and, as the number, 0 coniferous, 1 deciduous.
    kSloupecDruh = 1,
    kSloupecStari = 2,
    kSloupecBonita = 3,
    kSloupecZakmeneni = 4,
    kSloupecUprava = 5, // in per cent
    kSloupecVymera = 6,
    kPocetSloupcu = 7,
  };

  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Porost, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};

// Parcels with a rate per m2 and an area.
struct TNahradaRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecSazba = 2, // per m2, shown as typed
    kSloupecVymera = 3,
    kPocetSloupcu = 4,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kCompensationIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev, Pozemky, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};

// A flat or a non-residential space: the area times the price per m2 the
// valuer chose, raised by the surcharge of the named places. The window
// loads a missing value with its default; the price stops on it.
struct TBytBRozvrzeni : TNazevRozvrzeni {
  static constexpr TLayoutEntry Cena = PricedRequiredEntry(NumberEntry(kPriceIdent, "4400.00", 4400));
  static constexpr TLayoutEntry Plocha = PricedRequiredEntry(NumberEntry(kAreaIdent, "100.00", 100));
  // The surcharge in per cent (4234 holds the Kp adjustment in other kinds).
  static constexpr TLayoutEntry Prirazka = PricedRequiredEntry(NumberEntry(kKpAdjustmentIdent, "0.00", 0));
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  static constexpr TLayoutEntry Nedokoncena = PricedRequiredEntry(CheckedEntry(kUnfinishedIdent));
  static constexpr TLayoutEntry Stupen = NumberEntry(kCompletionDegreeIdent);

  static constexpr TLayoutEntry Polozky[] = {
      Nazev,
      Cena,
      Plocha,
      Prirazka,
      TStariRozvrzeni::Stari,
      TStariRozvrzeni::Dalsi,
      TStariRozvrzeni::Celkova,
      Podil,
      Nedokoncena,
      Stupen,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};
