#pragma once
// A family house by the cost method of the decree in force. It runs the
// steps of the building (uBudova.h) with a basic price that the family-house
// block has already adjusted, so that only K4 and K5 (and Ki, Kp by the
// period) adjust it; the cottage, the outbuilding and the garage run the
// same house steps with a price table of their own. An item may stand for a
// flat or a non-residential space of the house, priced as its share of the
// counted floor area.

#include "engine/buildings/uBudova.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QStringList>

// "bytu" for Kind 0, "nebytového prostoru" for 1; Word unchanged otherwise.
void GetFlatOrNonResidentialWord(int Kind, QString &Word);

// The factors of a house before Ki and Kp: K{D4} and K{D5}.
QStringList HouseFactors();

// Step 2 of a house: the formula paragraph of Period with Word ("stavby",
// "chaty", ...) in its heading. Base are the factors before Ki and Kp; the
// heading names them all ("koeficienty K{D4}, K{D5}, K{Di} a K{Dp}").
void WriteHouseFormulaParagraph(int Kind, TCostPeriod Period, const QString &Word, const QStringList &Base,
                                const TDataOddilu &Section);

// "{BCharakteristika " + Word + "}" and an empty line.
void WriteHouseCharacteristicsHeading(const QString &Word);

// Steps 7 and 8 of a house after its equipment coefficient: K5 with its
// line and check (unless WithK5 is false), Ki and Kp of Period, and ZCU =
// ZC x Equipment x K5 x Ki x Kp (the factors of the period) with its line.
struct THouseZcu {
  double ZCU = 0;
  double Kp = 1;
};
THouseZcu WriteHouseZcu(int Position, TCostPeriod Period, double ZC, double Equipment, const TDataOddilu &Section,
                        bool WithK5 = true);

// The family house at Position by the formula of Period; with
// StateProperty by the state-property procedure (its closing steps, and the
// unit of the house priced under every procedure). The price of the house,
// or of the unit the item stands for.
double PriceFamilyHouse(int Position, TCostPeriod Period, bool StateProperty, const TDataOddilu &Section);

// A family house (kind 1003) in an official valuation.
double PriceFamilyHouseByDecree(int Position, const TDataOddilu &Section);
