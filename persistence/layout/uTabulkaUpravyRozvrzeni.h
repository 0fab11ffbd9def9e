#pragma once
// An itemised list of adjustments (the frame TTabulkaUpravy): one grid of the
// item's table under the id its owner gives, the base id of a set plus the
// row id of the item's grid, or the list's own id.

struct TTabulkaUpravyRozvrzeni {
  enum TSloupec : int {
    kSloupecCislo = 0, // the item number; as a number 1 on a filled row
    // The reason; as a number the limit (or the lower bound of a range) of a
    // value to be typed.
    kSloupecDuvod = 1,
    kSloupecUprava = 2, // the value; as a number the adjustment that counts
    // The justification, compressed rich text; as a number the upper bound
    // of a range.
    kSloupecZduvodneni = 3,
    kPocetSloupcu = 4,
  };
};
