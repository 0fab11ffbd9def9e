#pragma once
// The base prices ZC of fruit trees and shrubs by the annex regime of the
// section's decree. Species is the 1-based position in the species list of
// the regime (of the planting's list from 173/2000), Form the 0-based shape
// position, Age whole years (0 counts as 1).

#include "engine/vegetation/uCenyVegetace.h"

using TFruitRegime = TAnnexRegime;

// The annex regime of the section's decree; a principles regime is E.
TFruitRegime FruitTreeRegimeInForce(const TDataOddilu &Section);

struct TFruitTreeBase {
  double ZC = 0;
  double MinPrice = 0; // 0 where the regime has no minimum
  // Species and shape lie in the lists of the regime; outside them ZC is 0
  // (the minimum in regime C).
  bool Listed = true;
  // Regime C: the age lies beyond the table and ZC is the minimum itself.
  bool MinimumTaken = false;
};

// LastIndex + 1 whole prices for ages 1..LastIndex + 1, then level up to
// PlateauEnd, then falling by Step a year down to Floor.
double AgeTablePrice(std::span<const double> Table, int LastIndex, int PlateauEnd, int Age, double Floor, double Step);

TFruitTreeBase FruitTreeBasePriceA(int Species, int Form, int Age);
TFruitTreeBase FruitTreeBasePriceB(int Species, int Form, int Age);
// The tables of C, D and E hold only the rows the program was given; a row
// between them raises EMissingVegetationPrice. The published tables are
// those of the section's decree.
TFruitTreeBase FruitTreeBasePriceC(int Species, int Form, int Age, const TDataOddilu &Section);
// Planting: 0 intensive, else a garden planting.
TFruitTreeBase FruitTreeBasePriceD(int Species, int Form, int Age, int Planting, const TDataOddilu &Section);
TFruitTreeBase FruitTreeBasePriceE(int Species, int Form, int Age, int Planting, const TDataOddilu &Section);
TFruitTreeBase FruitTreeBasePrice(TFruitRegime Regime, int Species, int Form, int Age, int Planting,
                                  const TDataOddilu &Section);

// Whether a row is counted in pieces (else in m2): every species but
// raspberries and blackberries, and from regime D on no intensive planting.
bool FruitTreeCountedInPieces(TFruitRegime Regime, int Species, int Planting);
