#pragma once
// The item table of agricultural land by soil-quality code (TZemedelsky):
// the parcels' grid with its columns, the paragraph of the old decrees, the
// price list of annex 16 table 2 and the rows' adjustment lists.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TZemedelskyRozvrzeni : TNazevRozvrzeni {
  // The columns of the parcels' grid.
  enum TSloupec : int {
    kSloupecCislo = 0,
    kSloupecPopis = 1,
    // The code; its number is the code's place in the window's list, -1 unknown.
    kSloupecBPEJ = 2,
    kSloupecCena = 3,
    kSloupecUprava = 4,
    kSloupecVymera = 5,
    kPocetSloupcu = 6,
  };

  static constexpr TLayoutEntry Pozemky = GridEntry(kAgriculturalParcelTableIdent);
  static constexpr TLayoutEntry Odstavec = CodeChoiceEntry(kParagraphIdent);
  static constexpr TLayoutEntry Tab2 = CheckedEntry(kAnnex16Table2Ident);
  static constexpr TLayoutEntry Podil = NumberEntry(kOwnershipShareIdent);
  // The adjustment list of each row, keyed by the row id added to it.
  static constexpr TLayoutEntry Upravy =
      RowTablesEntry(kAdjustmentSet1Ident, kAdjustmentSet2Ident - kAdjustmentSet1Ident);

  static constexpr TLayoutEntry Polozky[] = {
      TNazevRozvrzeni::Nazev,           Odstavec, Pozemky, Podil, Tab2, TPopisRozvrzeni::Popis,
      TPopisRozvrzeni::PopisFotografie, Upravy,
  };
};
