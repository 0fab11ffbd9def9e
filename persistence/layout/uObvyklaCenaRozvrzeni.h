#pragma once
// The item tables of the usual price from collected comparable objects:
// family house (1070, TRodinnyObvykla), recreational cottage (1071,
// TRekreacniObvykla), garage (1072, TGarazObvykla), flat (1073, TBytObvykla),
// plot (1074, TPozemekObvykla) and other building (1075, TStavbaObvykla). The
// flat and the plot have a fixed unit (m2) and store none.

#include "persistence/layout/uRamceRozvrzeni.h"

struct TObvyklaCenaRozvrzeni : TNazevRozvrzeni, TPopisRozvrzeni {
  // The grid of comparable objects; the rows used are 1 to the stored count.
  enum TSloupec : int {
    kCislo = 0,
    kObjekt = 1,
    kCena = 2,       // the text decides whether the row counts
    kPocetMJ = 3,    // in the valued object's unit
    kKoeficient = 4, // objectivisation
    kVaha = 5,       // text "1" to "3", number the index 0 to 2
    kPocetSloupcu = 6,
  };
  // The window stores the index of the unit beside its text; only the text
  // counts, a typed unit has none.
  static constexpr TLayoutEntry Jednotka = RequiredEntry(ChoiceEntry(kUnitIdent));
  static constexpr TLayoutEntry Tabulka = GridEntry(kSimilarObjectsTableIdent);
  static constexpr TLayoutEntry PocetMJ = RequiredEntry(NumberEntry(kUnitCountIdent));
  static constexpr TLayoutEntry Uprava = RequiredEntry(NumberEntry(kAdjustmentIdent));
  static constexpr TLayoutEntry Podil = PricedRequiredEntry(NumberEntry(kOwnershipShareIdent));
  static constexpr TLayoutEntry ZduvodneniVah = DescriptionEntry(kObjectivisationJustificationIdent);
  static constexpr TLayoutEntry ZduvodneniVahFotografie = PhotosEntry(kObjectivisationJustificationAttachmentsIdent);
  static constexpr TLayoutEntry ZduvodneniUpravy = DescriptionEntry(kBasePriceJustificationIdent);
  static constexpr TLayoutEntry ZduvodneniUpravyFotografie = PhotosEntry(kBasePriceJustificationAttachmentsIdent);
  // Whether the justification holds more than blanks, beside its text; the
  // report takes a table without it for one that has a justification.
  static constexpr TLayoutEntry VahyZduvodneny = {
      .Ident = kObjectivisationJustificationIdent, .Form = TStoredForm::Measure, .DefaultInteger = 1};
  static constexpr TLayoutEntry UpravaZduvodnena = {
      .Ident = kBasePriceJustificationIdent, .Form = TStoredForm::Measure, .DefaultInteger = 1};

  static constexpr TLayoutEntry Zacatek[] = {Nazev, Jednotka};
  static constexpr TLayoutEntry ZacatekBezJednotky[] = {Nazev};
  static constexpr TLayoutEntry Zbytek[] = {
      Tabulka,
      PocetMJ,
      Uprava,
      Podil,
      Popis,
      PopisFotografie,
      ZduvodneniVah,
      ZduvodneniVahFotografie,
      VahyZduvodneny,
      ZduvodneniUpravy,
      ZduvodneniUpravyFotografie,
      UpravaZduvodnena,
  };
};

// Family house, cottage, garage and other building.
struct TObvyklaSJednotkouRozvrzeni : TObvyklaCenaRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(Zacatek, Zbytek);
};

// Flat and plot.
struct TObvyklaBezJednotkyRozvrzeni : TObvyklaCenaRozvrzeni {
  static constexpr auto Polozky = SpojRozvrzeni(ZacatekBezJednotky, Zbytek);
};
