#pragma once
// The market value frame (TTrzniHodnota): the rounding choice, the value and
// the comment on it. The economic rent keeps the same frame under other ids.

#include "persistence/layout/uRozvrzeniPolozky.h"
#include "storage/helpers/unIdentifikatory.h"

struct TTrzniHodnotaRozvrzeni {
  // Text, item index and, as a double, the rounding step of the choice
  // (100000, 10000, 1000, 0, or -1 for a value typed by the user). The load
  // selects the choice by the step, not by the stored index.
  static constexpr TLayoutEntry Operace = {
      .Ident = kValueRoundingIdent, .Form = TStoredForm::Custom, .DefaultInteger = -1, .DefaultNumber = -1};
  // The item's resulting value, which the writers return.
  static constexpr TLayoutEntry Hodnota = NumberEntry(kPriceIdent, "0", 0);
  static constexpr TLayoutEntry Komentar = StringFieldEntry(kValueCommentIdent);
  // The economic rent keeps the frame's value and comment under these.
  static constexpr TLayoutEntry HodnotaNajemneho = NumberEntry(kAnnualRentIdent, "0", 0);
  static constexpr TLayoutEntry KomentarNajemneho = StringFieldEntry(kRentNoteIdent);

  static constexpr TLayoutEntry Polozky[] = {Operace, Hodnota, Komentar};
};
