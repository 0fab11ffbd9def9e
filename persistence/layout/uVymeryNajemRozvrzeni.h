#pragma once
// The rented spaces an annual rent is computed from (the dialog
// TVymeryNajem), one grid of the caller's item table.

struct TVymeryNajemRozvrzeni {
  enum TSloupec : int {
    kSloupecPopis = 0,
    kSloupecPodlazi = 1, // text of the floor and its index in the floor list as a number
    kSloupecVymera = 2,  // m2; a row without its text is no space
    kSloupecNajemM2 = 3, // the rent per m2 and year
    kSloupecNajem = 4,   // the annual rent
    // Hidden: the comment, compressed rich text; as a number area times rent
    // per m2 less the annual rent, what rounding left.
    kSloupecText = 5,
    kPocetSloupcu = 6,
  };
};
