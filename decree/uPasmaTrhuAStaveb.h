#pragma once
// Band tables of the comparative method from 460/2009 on: the market index
// common to garages, cottages, family houses and flats, and the index of
// construction and equipment of each of the four. The evaluators sum the
// values of a table into 1 + the sum, except the last row of a construction
// table ("Stavebně-technický stav"), whose values are factors; the
// building-type row 0 counts 0.

#include "decree/uTabulkyPorovnavaci.h"

#include <QString>

struct TDataOddilu;

void BuildMarketIndexBandsForComparison(TPolePorovnavaci &Pole);
void BuildGarageTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
void BuildFlatTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
void BuildCottageTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);
void BuildFamilyHouseTypeIndexBands(TPolePorovnavaci &Pole, const TDataOddilu &Section);

// The nine cottage types A to I, each preceded by ";".
QString CottageTypeChoices();
// "A - zděný s jedním nadzemním podlažím" for "A", and so on for the sixteen
// family-house types; any other text comes back unchanged.
QString FamilyHouseTypeChoiceText(const QString &Letter);
