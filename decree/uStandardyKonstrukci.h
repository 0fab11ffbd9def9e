#pragma once
// The standard design that the decrees from 178/1994 on describe for each
// construction element of a building (K4 compares the elements with it), the
// lifetime range of each element for the analytic wear, and two small
// operations of the valuation code. Element numbers are the positions (from
// 1) in the element name lists of uPodilyKonstrukci.h. The descriptions follow
// the decree of the current section; the lifetimes do not.

#include <QChar>
#include <QString>

// ---------------------------------------------------------------- standard descriptions

// "Bez popisu..." for an element or variant the decree does not describe.
// Some descriptions span several lines, separated by CR LF.
inline constexpr char kNoStandardText[] = "Bez popisu...";

// TypeLetter: the building or hall type letter "A" to "Z"; anything else
// (a lower-case letter, a digit, "?") is a building without a type.
void BuildingElementStandardText(int ElementNo, QChar TypeLetter, QString &Text);
void HallElementStandardText(int ElementNo, QChar TypeLetter, QString &Text);
// Variant: FamilyHouseStandardVariant, RecreationBuildingStandardVariant, ...
void FamilyHouseElementStandardText(int ElementNo, int Variant, QString &Text);
void RecreationBuildingElementStandardText(int ElementNo, int Variant, QString &Text);
void GarageElementStandardText(int ElementNo, int Variant, QString &Text);
void MinorBuildingElementStandardText(int ElementNo, int Variant, QString &Text);

// How the item windows form the type letter and the variants from their
// combo boxes (the text or index of each combo).
// The first character of the usage-type text, a to z in upper case; "?" for
// an empty text.
QChar TypeLetterOfUse(const QString &UseText);
// 4 x structure + type; the family-house types above 1 count two less.
int FamilyHouseStandardVariant(int StructureIndex, int TypeIndex);
// 2 x structure + roof (0: the roof allows an attic).
int RecreationBuildingStandardVariant(int StructureIndex, int RoofIndex);
// 2 x wall group + roof: group 1 for the structures 2 and 3 (metal), else 0.
int GarageStandardVariant(int StructureIndex, int RoofIndex);
// 2 x wall group + roof: the structures 0, 1, 2 and 3, 4 form the groups 0,
// 1, 2, 3; any other structure counts as group 0.
int MinorBuildingStandardVariant(int StructureIndex, int RoofIndex);

// ---------------------------------------------------------------- lifetime ranges

// "minimum-maximum" in years, such as "150-200"; "?" for an element without
// a range. Halls lack element 26, which buildings have.
void BuildingElementLifetimeText(int ElementNo, bool IsHall, QString &Text);
void FamilyHouseElementLifetimeText(int ElementNo, QString &Text);
void RecreationBuildingElementLifetimeText(int ElementNo, QString &Text);
void MinorBuildingElementLifetimeText(int ElementNo, QString &Text);
void GarageElementLifetimeText(int ElementNo, QString &Text);

// The two years of a range text; a part that is not a whole number gives 0
// ("?" gives 0 and 0).
void SplitLifetimeRange(const QString &Range, int &Min, int &Max);

// ---------------------------------------------------------------- valuation helpers

// Rounds up to a whole number, ignoring a fraction below one millionth:
// 2.0000005 gives 2, 2.001 gives 3. NaN, infinities and results outside the
// int range raise EInvalidOp.
int CeilWithTolerance(double X);

// Raises Exception "Výše koeficientu vybavení K4 je omezena rozpětím od Min
// do Max !", both with two decimals in the document's decimal separator.
[[noreturn]] void RaiseK4RangeError(double Min, double Max);
