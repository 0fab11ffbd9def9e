#pragma once
// The measurements of a building that the user entered as dimension tables
// (enclosed space, built-up and floor areas, floors, rooms), printed as report
// tables with their totals, and the one-step price adjustments of a building
// (radon, no fixed foundation, moral wear, ownership share) printed as one
// formula line each. Everything reads the item table that the calling writer
// made current in the open document's engine. Text is written only while a
// report stream is set and text is not suppressed; the values are computed
// either way. The forms with Section follow that section's settings, the
// others the loaded section's.

#include "decree/uDruhyMistnosti.h"

#include <QString>
#include <QVector>

struct TDataOddilu;

// Captions of the coefficient groups 0.8, 0.2, 0.17 and 0.1 for the report;
// empty under the decrees that have no such group.
QString TextZkoseneProstory(const TDataOddilu &Section);
QString TextLodzie(const TDataOddilu &Section);
QString TextBalkony(const TDataOddilu &Section);
QString TextSklepy(const TDataOddilu &Section);

// The floors table (kFloorsTableIdent) with the average built-up area and height of the
// floors. Item is the table position the warnings name. Text only.
void WriteAverageFloorAreaAndHeight(const TDataOddilu &Section, int Item);
// Total enclosed space in m3 (table kEnclosedSpaceTableIdent), rounded to 2 decimals.
double WriteEnclosedSpaceTable(const TDataOddilu &Section);
// Total built-up area in m2 (table kBuiltUpAreaTableIdent), rounded to 2 decimals.
double WriteBuiltUpAreaTable(const TDataOddilu &Section);
// Total floor area in m2 of the rows of Group of table kFloorAreaTableIdent (all rows when
// Group < 0), rounded to 2 decimals. Written under Caption without a heading.
double WriteFloorAreaTable(const TDataOddilu &Section, int Group, const QString &Caption);
// The floor area that counts of the room table TableAttribute: the sum of
// area x coefficient of the room kind, each rounded to 2 decimals. With
// WriteText false nothing is written and no warning is given.
double WriteRoomFloorAreaTable(const TDataOddilu &Section, int Item, int TableAttribute, bool WriteText,
                               const QString &CaptionSuffix);
// The measure of the item at Item: the counted floor area of a flat (kinds
// 1011, 1032, 1043; its room table written when WriteText), otherwise its
// enclosed space without text. The item is made the current table when it
// is not.
double GetEnclosedSpaceOrFloorArea(const TDataOddilu &Section, int Item, bool WriteText);

// The price reduced by 7 % when RadonPresent.
double ApplyRadonReduction(const TDataOddilu &Section, bool RadonPresent, double Price);
// The price times 0.9 when NoFoundation.
double ApplyNoFoundationCoefficient(const TDataOddilu &Section, bool NoFoundation, double Price);
// The price less the moral wear of the current item (decree 441/2013 on).
double ApplyMoralWear(const TDataOddilu &Section, double Price);
// The price of the ownership share Share (ShareText as the user typed it).
// An invalid share is warned about and applied all the same, in the currency
// of the section's settings.
double ApplyOwnershipShare(int Item, const QString &ShareText, double Price, double Share, const TDataOddilu &Section);
// The same with the share of the current item table (text and number
// required, raising "Not found" when missing); every writer's last step.
double ApplyItemOwnershipShare(const TDataOddilu &Section, int Position, double Price);
// The same with the share read as the item's layout gives it.
struct TLayoutEntry;
double ApplyItemOwnershipShare(int Position, double Price, const TLayoutEntry &Share, const TDataOddilu &Section);
