#pragma once
// The coefficient lines that close the cost-method valuation of a building:
// the position coefficient K5, the price-change coefficient Ki, the
// saleability coefficient Kp with its adjustment, the warnings about values
// left at their defaults, and the completion degree of an unfinished
// building. Each computes its value, writes its line and returns the value;
// the calling writer multiplies. Item attributes are read from the current
// table of the open document's engine; Item is the item's table position,
// for warnings.

#include <QByteArray>
#include <QString>

struct TDataOddilu;

// Warns when K5 does not fit the position coefficient of the section.
void CheckPositionCoefficientK5(int Item, double K5);
// The same against the K5 of a section's settings.
void CheckPositionCoefficientK5(int Item, double K5, const TDataOddilu &Section);
void WarnInvalidPositionCoefficientK5(int Item);

// The K5 line; from decree 441/2013 on a linear engineering structure in a
// built-up area (kLinearStructureIdent) gets its raised K5, which is returned.
double WritePositionCoefficientK5(double K5);
double WritePositionCoefficientK5(double K5, const TDataOddilu &Section);

// The Ki line after decree 295/1995; 1 (and no line) before. A blank Ki in
// the item (a Ki file the window could not read) stops the price.
double WritePriceChangeCoefficientKi(double Ki);
double WritePriceChangeCoefficientKi(double Ki, const TDataOddilu &Section);
// Warns when Ki (kKiIdent) is still exactly 1; Always also while no report
// runs (WarnAboutItemAlways).
void WarnPriceChangeCoefficientUnset(int Item, bool Always = false);

// The Kp line and its justification (a packed user text); returns the Kp
// applied, adjusted by Adjustment percent within the decree's range, or 1
// where Kp does not apply. A blank Kp of 0 (left so by a window while the
// section had no Kp) stops the price.
double WriteSaleabilityCoefficientKp(const QString &KpText, const QByteArray &Justification, double Kp,
                                     double Adjustment);
// The same under the decree and cost-value mode of a section's settings.
double WriteSaleabilityCoefficientKp(const QString &KpText, const QByteArray &Justification, double Kp,
                                     double Adjustment, const TDataOddilu &Section);
// The factor (100 + Adjustment) / 100 bounded by the decree in force.
double ClampSaleabilityAdjustment(double Adjustment);
double ClampSaleabilityAdjustment(double Adjustment, const TDataOddilu &Section);
// Warns when Kp (kKpIdent) is still exactly 1 outside a cost-value section;
// Always as for Ki.
void WarnSaleabilityCoefficientUnset(int Item, bool Always = false);
void WarnSaleabilityCoefficientUnset(int Item, const TDataOddilu &Section, bool Always = false);

// The price of an unfinished building (kUnfinishedIdent) by its completion degree; Price
// unchanged for a finished one. Raises "Not found" when kUnfinishedIdent is missing.
double ApplyCompletionDegree(int Kind, double Price);
// The same under the decree of a section's settings.
double ApplyCompletionDegree(int Kind, double Price, const TDataOddilu &Section);
