#pragma once
// The table of rented spaces from which an annual rent was computed (a
// space per row: description, floor, area, rent per m2 and year, annual rent,
// comment), totalled and, when asked, written into the report.

struct TDataOddilu;

// The total of the annual rents over the rows with an area text, of the grid
// IdentName of the current table. Suppress is the text-suppressed state
// while the table runs; the previous state is back on return, also when an
// exception passes.
double WriteAnnualRentTable(const TDataOddilu &Section, int IdentName, bool Suppress);
