#pragma once
// Rules of building land that depend on the building-land paragraph code (the
// integer the paragraph list attaches to each caption and land items store
// with it) or on the location settings of the section being priced: which
// adjustment columns and coefficients apply, which adjustments of older
// records count, the coefficient of the base-price letter class, the 65 %
// price of an isolated territory and the base price derived from population.
// Plain functions without state of their own.

#include <QString>

struct TDataOddilu;

// Which adjustment columns of the parcel table (grid columns 3 to 5) and
// which of Ki, Kp and a manual Kp adjustment apply to Code under the decree
// in force. Every output is written.
void GetBuildingPlotVariantFields(int Code, const TDataOddilu &Section, bool &Adjust1, bool &Adjust2, bool &Adjust3,
                                  bool &UsesKi, bool &UsesKp, bool &KpAdjustable);

// Which of the four adjustments that older documents stored separately count
// for Code, so that the upgrade folds them into the two adjustment sums.
void GetBuildingPlotAdjustmentRules(int Code, const TDataOddilu &Section, bool &FirstDeduction, bool &FirstSurcharge,
                                    bool &SecondDeduction, bool &SecondSurcharge);

// The coefficient of the letter class B, D, F, H or J; only the first
// character counts, a Latin lower-case letter as upper case.
double BasePriceLetterCoefficient(const QString &Letter);
// The same by the index of the class (B 0 ... J 4).
double BasePriceLetterIndexCoefficient(int Index, const TDataOddilu &Section);

// Bit 21 of a territory's flag word: an isolated territory whose building-land
// base price counts at 65 %.
bool TerritoryHasReducedPriceFlag(int Flags);
bool CurrentTerritoryHasReducedPriceFlag();

// Price x 0.65 rounded to 2 decimals when Isolated, else Price.
double ApplyIsolationCoefficient(bool Isolated, double Price);
// The building-land base price of the current territory after isolation.
double CurrentTerritoryBuildingPlotBasePrice();
// The same for the territory of a section's settings.
double TerritoryBuildingPlotBasePrice(const TDataOddilu &Section);

// "{H" + optional blank + Count times "I" + ")}": the mark of a numbered note.
QString RomanFootnoteMark(int Count, bool Spaced);

// The building-land base price (per m2, 2 decimals) from the given price or
// the municipality's population, after isolation, and the markup that
// explains it with its notes.
void BuildingPlotBasePriceByPopulation(const TDataOddilu &Section, bool Isolated, bool ByPopulation, int Population,
                                       double GivenPrice, double Coefficient, const QString &Letter, double &Price,
                                       QString &Text);
