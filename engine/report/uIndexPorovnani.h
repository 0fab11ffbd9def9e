#pragma once
// The price-comparison index of the index method and of the guideline
// values: one table of characteristics of an item evaluated, written and
// turned into an index, also when the item takes its market and location
// indexes from another item through a chain of references.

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
double ComputePriceComparisonIndex(int Position, int OwnerPosition, int Ident, bool Report, bool FollowReferences,
                                   int MainBuildingKind);

class TVAIOEngine;

// The table id of the item whose market and location indexes the current
// table's item takes over: entry 1 of its reference list, where its indexes
// frame stores the chosen item; -1 when none is stored.
int IndexSourceTableId(TVAIOEngine &Engine);
// The item whose market and location indexes count for the item at Position
// (the current table): the item itself, or the one it takes them over from
// when its flag 4392 is set.
int IndexSourcePosition(int Position);
