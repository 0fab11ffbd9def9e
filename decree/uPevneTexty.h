#pragma once
// Fixed texts and small code tables of the item windows and the valuation
// writers that depend only on the decree in force: the classification codes
// of the building and hall types, the prices of cemetery objects, the location
// categories of the supplement to agricultural land, the forest types, and the
// explanations, warnings and labels of the windows. Each follows the decree
// and regime of the section it is given.

#include "storage/helpers/unSeznamy.h"

#include <QString>

struct TDataOddilu;

// The SKP code of the type at Index of the building or hall type list of the
// decree in force; empty outside the table. A second entry of the same code
// ends in "/2", which the writers cut off (CutAtSlash).
QString GetSkpCodeForDecree(const TDataOddilu &Section, int Index);
QString GetSkpCodeForDecreeHall(const TDataOddilu &Section, int Index);
// The CZ-CC code of the type at Index; empty unless decree 3/2008 or a later
// one is in force without a principles regime, and outside the table.
QString GetCzCcCodeForDecree(const TDataOddilu &Section, int Index);
QString GetCzCcCodeForDecreeHall(const TDataOddilu &Section, int Index);

// Cemetery objects by the rows of the cemetery window's object list and its
// stone materials (columns 0 to 8). The price is 0 where the object is not
// made of the material, and outside the table.
constexpr int kCemeteryObjectCount = 14;
constexpr int kCemeteryMaterialCount = 9;
double CemeteryObjectValue(int Row, int Col);
// "bm" becomes "m" after decree 452/2003; empty outside the table.
QString CemeteryObjectUnit(const TDataOddilu &Section, int Row);

// The location categories of the supplement to the basic prices of
// agricultural land, each with its bit in the cadastral territory's flags
// (bit 0 marks an isolated territory).
struct TAgriculturalSupplementCategory {
  int Bit;
  const char *Code;
  int Percent;
  const char *GroupLine;    // begins with three blanks
  const char *CategoryLine; // begins with three blanks, ends with the tabs
};
constexpr int kAgriculturalSupplementCategoryCount = 20;
extern const TAgriculturalSupplementCategory kAgriculturalSupplementCategories[kAgriculturalSupplementCategoryCount];
constexpr int kIsolatedTerritoryBit = 0x1;
// Set where the program's data could not tell a territory's flags (they
// give no neighbouring territories, no population): its supplement is not
// known, which is not the same as none.
constexpr int kUnknownTerritoryFlagsBit = 1 << 30;
constexpr double kIsolatedSupplementCoefficient = 0.65;
// The set category of the highest supplement (the later of equal ones), or
// nullptr when Flags set none.
const TAgriculturalSupplementCategory *HighestAgriculturalSupplement(int Flags);
// Code := the code of that category, Isolated := bit 0 of Flags, under a
// decree later than 173/2000; otherwise an empty code and false.
void AgriculturalSupplementCategory(const TDataOddilu &Section, int Flags, QString &Code, bool &Isolated);

// The uses of the production buildings of the old decrees for the decree in
// force; the item keeps the line's index.
TStringList ProductionBuildingKinds(const TDataOddilu &Section);

// The 176 forest types in list order, each with its group (1 to 13) as the
// line's object.
TStringList ForestTypeList();

// The shared texts and labels of the item windows.
QString DefaultOwnershipShare();
// "Rozestavěná stavba" from 617/2006 without a principles regime, else
// "Nedokončená stavba".
QString UnfinishedBuildingLabel(const TDataOddilu &Section);
// The information messages of the foundations and radon switches of the
// building windows.
extern const char *const kMissingFoundationsSettingMessage;
extern const char *const kRadonReductionRuleMessage;
// Whether the foundations warning applies: decree 617/2006 or a later one.
bool MissingFoundationsWarningApplies(const TDataOddilu &Section);

// The price factors of the usual-price windows and the comparison criteria
// (lines ended by CR LF, each list item its letter, ")" and a tab).
QString PriceFactorsTextFamilyHouse();
QString PriceFactorsTextRecreation();
QString PriceFactorsTextGarage();
// Its wording follows whether a state-property regime is set for the document.
QString PriceFactorsTextFlat(const TDataOddilu &Section);
QString PriceFactorsTextLand();
QString PriceFactorsTextBuilding();
QString ComparisonCriteriaText();
