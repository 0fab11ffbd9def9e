#pragma once
// The price-comparison index of the index method and of the guideline
// values: one table of characteristics of an item evaluated, written and
// turned into an index, also when the item takes its market and location
// indexes from another item through a chain of references.

#include "decree/uTabulkyPorovnavaci.h"

#include <functional>

struct TDataOddilu;

// Builds the band table of the index table Ident; Kind is the kind of main
// building (4390) or the building type (4404), unused by the other tables.
// The writers use BuildIndexBands; tests hand in tables of their own where
// the program lacks the decree's values or a formula wants plain numbers.
using TIndexBands = std::function<void(int Ident, int Kind, TPolePorovnavaci &Table)>;

// The decree's band table of Ident for the decree in force; nothing for an
// ident without one. Raises EMissingBandValues as the builders of decree/ do.
void BuildIndexBands(int Ident, int Kind, TPolePorovnavaci &Table);
// The band tables of a section's decree.
TIndexBands IndexBandsOf(const TDataOddilu &Section);

// Evaluates the table Ident (4388 market, 4389 limiting influences, 4390
// location, 4391 land under roads, 4404 and 4407 to 4409 the construction
// parameters of the guideline values) for the item at Position, following
// its references when FollowReferences; OwnerPosition is the item being
// valued, whose table is current again when the call ends, also after an
// exception. With Report the index's justification and attachments are
// written and problems with references warned about. MainBuildingKind (4390
// only) is the kind of main building the caller requires, -1 for the stored
// one. The index rounded to three decimals, 0 when it cannot be determined.
// Raises "Nedefinované ID porovnávací tabulky !!!" for another ident, and
// EMissingBandValues when the table needs band values the program lacks.
// Priced under the settings of Section, with the band tables of its decree
// or with those Bands builds.
double ComputePriceComparisonIndex(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                                   bool FollowReferences, int MainBuildingKind);
double ComputePriceComparisonIndex(const TDataOddilu &Section, int Position, int OwnerPosition, int Ident, bool Report,
                                   bool FollowReferences, int MainBuildingKind, const TIndexBands &Bands);

class TVAIOEngine;

// The table id of the item whose market and location indexes the current
// table's item takes over: entry 1 of its reference list, where its indexes
// frame stores the chosen item; -1 when none is stored.
int IndexSourceTableId(TVAIOEngine &Engine);
// The item whose market and location indexes count for the item at Position
// (the current table): the item itself, or the one it takes them over from
// when its flag 4392 is set.
int IndexSourcePosition(int Position);
