#pragma once
// The coefficient lines that close the cost-method valuation of a building:
// the position coefficient K5, the price-change coefficient Ki, the
// saleability coefficient Kp with its adjustment, the warnings about values
// left at their defaults, and the completion degree of an unfinished
// building. Each computes its value, writes its line and returns the value;
// the calling writer multiplies. Item attributes are read from the current
// table of the open document's engine; Item is the item's table position,
// for warnings. The forms with Section follow that section's settings, the
// others the loaded section's.

#include <QByteArray>
#include <QString>

struct TDataOddilu;

// Warns when K5 does not fit the position coefficient of the section.
void CheckPositionCoefficientK5(const TDataOddilu &Section, int Item, double K5);
void WarnInvalidPositionCoefficientK5(int Item);

// The K5 line; from decree 441/2013 on a linear engineering structure in a
// built-up area (kLinearStructureIdent) gets its raised K5, which is returned.
double WritePositionCoefficientK5(const TDataOddilu &Section, double K5);

// The Ki line after decree 295/1995; 1 (and no line) before. A blank Ki in
// the item (a Ki file the window could not read) stops the price.
double WritePriceChangeCoefficientKi(const TDataOddilu &Section, double Ki);
// Warns when Ki (kKiIdent) is still exactly 1; Always also while no report
// runs (WarnAboutItemAlways).
void WarnPriceChangeCoefficientUnset(int Item, bool Always = false);

// The Kp line and its justification (a packed user text); returns the Kp
// applied, adjusted by Adjustment percent within the decree's range, or 1
// where Kp does not apply. A blank Kp of 0 (left so by a window while the
// section had no Kp) stops the price.
double WriteSaleabilityCoefficientKp(const TDataOddilu &Section, const QString &KpText, const QByteArray &Justification,
                                     double Kp, double Adjustment);
// The factor (100 + Adjustment) / 100 bounded by the decree in force.
double ClampSaleabilityAdjustment(const TDataOddilu &Section, double Adjustment);
// Warns when Kp (kKpIdent) is still exactly 1 outside a cost-value section;
// Always as for Ki.
void WarnSaleabilityCoefficientUnset(const TDataOddilu &Section, int Item, bool Always = false);

// The price of an unfinished building (kUnfinishedIdent) by its completion degree; Price
// unchanged for a finished one. Raises "Not found" when kUnfinishedIdent is missing.
double ApplyCompletionDegree(const TDataOddilu &Section, int Kind, double Price);
