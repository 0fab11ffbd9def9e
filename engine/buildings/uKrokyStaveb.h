#pragma once
// Steps that several building writers share and that have no home in the
// report engine yet: the refusal of a flat in a family house, and the
// market-and-location adjustment of a building price under decree 441/2013.

#include <QString>

// "Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle
// § <paragraph of ItemKind> ocenit !"
void FlatInFamilyHouseRejectedText(int ItemKind, QString &Text);

// The building price adjusted by pp = IT x IP. Price unchanged, and nothing
// written, while the cost value is computed (without Kp, or in a cost-value
// section). Otherwise the indexes of the item's market and location tables
// are needed, which the program does not evaluate yet: the pricing stops
// with an exception that names the decree and its tables rather than go on
// with a made-up pp.
double ApplyMarketPositionCoefficient(int Position, double Price);

// The steps after the wear that the cost-method writers share: the
// technological equipment (from decree 364/2010 on, with the building's Kp,
// 1 where Kp does not apply), the radon reduction, the moral wear and the
// market-and-location coefficient of the item at Position, by the decree in
// force.
double ApplyStepsAfterWear(int Position, double Price, double Kp);
// The last step of every writer: the item's ownership share (its typed text
// and its value), whose result is the item's price.
double ApplyItemOwnershipShare(int Position, double Price);
