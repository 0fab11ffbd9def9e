#pragma once
// Rules of the section in force (or of a section's settings) that depend on its decree: the allowed Kp
// adjustment and the rounding and cost-value switches. They live beside the
// document because the shared helpers may not reach the decree predicates.

#include <QString>

struct TDataOddilu;

// The largest allowed absolute Kp adjustment in percent under the decree in force.
double KpAdjustmentLimit(const TDataOddilu &Section);
// The limit itself is allowed.
bool IsKpAdjustmentWithinLimit(double Value);
QString KpAdjustmentLimitMessage();
// Raises the plain Exception with KpAdjustmentLimitMessage() outside the limit.
void CheckKpAdjustmentValue(double Value);

bool RoundPricesToWholeCrowns(const TDataOddilu &Section);
bool RoundPricesToTensOfCrowns(const TDataOddilu &Section);
bool IsCostValueSectionActive(const TDataOddilu &Section);
