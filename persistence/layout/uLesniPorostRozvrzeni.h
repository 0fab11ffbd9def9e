#pragma once
// The item tables of forest stands valued by species groups: on forest land
// (TLes1) and on other land (TLes2), the simplified methods (TLesniZjed,
// TLesniZjed2) and the non-forest stand (TNelesniTrvaly).

#include "persistence/layout/uRamceRozvrzeni.h"

// The grid of species groups of TLes1; the group and species cells hold
// the index in the window's lists as their value, -1 when none was stored.
struct TLes1Rozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecSkupina = 1,
    kSloupecDrevina = 2,
    kSloupecStari = 3,
    kSloupecBonita = 4,
    kSloupecZakmeneni = 5,
    kSloupecObmyti = 6,
    kSloupecUprava = 7,
    kSloupecVymera = 8,
    kSloupecPodil = 9,
    kPocetSloupcu = 10,
  };

  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The adjustment reasons of each row, keyed by the row id added to it.
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev, Porost, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};

// TLes2: the rows of TLes1 less the adjustment; from 3/2008 a permanent
// ornamental stand with its class of garden value. The saleability
// coefficient is kept for stored items; no writer prices with it.
struct TLes2Rozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecSkupina = 1,
    kSloupecDrevina = 2,
    kSloupecStari = 3,
    kSloupecBonita = 4,
    kSloupecZakmeneni = 5,
    kSloupecObmyti = 6,
    kSloupecVymera = 7,
    kSloupecPodil = 8,
    kPocetSloupcu = 9,
  };

  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Trvaly = CheckedEntry(kPermanentStandIdent);
  // The writers price a permanent stand only with the class stored.
  static constexpr TLayoutEntry Ksv = PricedRequiredEntry(ChoiceEntry(kGardenValueIdent, 0));
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Porost,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      Trvaly,
      Ksv,
      Podil,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};

// TLesniZjed: stand rows priced from the base price of the forest land by
// its site type (SLT).
struct TLesniZjedRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecVek = 2,
    kSloupecObmyti = 3,
    // The site type; its number is the type's place in the window's list.
    kSloupecSLT = 4,
    kSloupecCena = 5,
    kSloupecVymera = 6,
    kPocetSloupcu = 7,
  };

  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev, Porost, Podil, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
  };
};

// TLesniZjed2: rows by the species groups of the simplified method (0
// "smrk" to 14 "bříza"); the group and species cells hold the entries'
// numbers, -1 when none was stored.
struct TLesniZjed2Rozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecSkupina = 1,
    kSloupecDrevina = 2,
    kSloupecStari = 3,
    kSloupecBonita = 4,
    kSloupecZakmeneni = 5,
    kSloupecVymera = 6,
    kPocetSloupcu = 7,
  };

  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,           Porost, TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,          Podil,  TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};

// TNelesniTrvaly: the rows of TLes2 with the vegetation cover in place of
// the stocking; the garden value (its class, and the coefficient as a
// number), the greenery type by its code and, before 441/2013, the
// position coefficient K5.
struct TNelesniTrvalyRozvrzeni : TNazevRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecSkupina = 1,
    kSloupecDrevina = 2,
    kSloupecStari = 3,
    kSloupecBonita = 4,
    kSloupecPokryvnost = 5,
    kSloupecObmyti = 6,
    kSloupecVymera = 7,
    kSloupecPodil = 8,
    kPocetSloupcu = 9,
  };

  // The item kind the window was opened for (1039 or 1045), 0 for none.
  static constexpr TLayoutEntry Paragraf = CustomEntry(kParagraphKindIdent);
  static constexpr TLayoutEntry Porost = GridEntry(kStandTableIdent);
  static constexpr TLayoutEntry Poloha = PricedRequiredEntry(NumberEntry(kK5Ident));
  // The class's text and index, and the coefficient as a double.
  static constexpr TLayoutEntry Ksv = RequiredEntry(CustomEntry(kGardenValueIdent));
  static constexpr TLayoutEntry Kz = RequiredEntry(CodeChoiceEntry(kGreeneryCategoryIdent));
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Paragraf,
      Porost,
      Poloha,
      Ksv,
      Kz,
      TKpBoxRozvrzeni::Kp,
      Podil,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
  };
};
