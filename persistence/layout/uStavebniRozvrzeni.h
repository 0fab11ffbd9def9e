#pragma once
// The item table of building land (TStavebni): the plots' grid with its
// columns, the reasons of the base prices, the paragraphs and coefficients.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TStavebniRozvrzeni : TNazevRozvrzeni {
  // The columns of the plots' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    kSloupecCena = 2, // the base price per m2
    kSloupecUprava1 = 3,
    kSloupecUprava2 = 4,
    kSloupecUprava3 = 5,
    kSloupecVymera = 6,
    kPocetSloupcu = 7,
  };
  // The adjustment sets of columns 3 to 5, each keyed by the row id added to it.
  static constexpr int kSadyUprav[3] = {kAdjustmentSet1Ident, kAdjustmentSet2Ident, kAdjustmentSet3Ident};

  static constexpr TLayoutEntry Pozemky = GridEntry(kBuildingLandParcelTableIdent);
  // How each row's base price was found: column 0 of the reasons field.
  static constexpr TLayoutEntry Vypocty = CustomEntry(kRowNotesIdent);
  // The codes of the paragraphs, -1 for none.
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent);
  static constexpr TLayoutEntry OdstavecMinimum = CodeChoiceEntry(kMinimumPriceParagraphIdent);
  static constexpr TLayoutEntry Minimum = NumberEntry(kMinimumPriceIdent);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The adjustment lists of the rows, kept by the adjustments dialog.
  static constexpr TLayoutEntry Upravy1 =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);
  static constexpr TLayoutEntry Upravy2 =
      RowTablesEntry(kAdjustmentSet2Ident, kAdjustmentSet3Ident - kAdjustmentSet2Ident);
  static constexpr TLayoutEntry Upravy3 =
      RowTablesEntry(kAdjustmentSet3Ident, kAdjustmentSet3Ident - kAdjustmentSet2Ident);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,
      Pozemky,
      Vypocty,
      Odstavec,
      OdstavecMinimum,
      Minimum,
      TKiBoxRozvrzeni::Ki,
      TKiBoxRozvrzeni::Seznam,
      TKpBoxRozvrzeni::Kp,
      TKpBoxRozvrzeni::Uprava,
      TKpBoxRozvrzeni::Zduvodneni,
      TKpBoxRozvrzeni::Seznam,
      Podil,
      TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie,
      Upravy1,
      Upravy2,
      Upravy3,
  };
};
