#pragma once
// The yield value of a market valuation: by perpetual rent (kind 1078),
// V = N / p x 100, and for a lease of n years (kind 1079),
// V = N x (q^n - 1) / (q^n x i), N being the annual rent less the owner's
// annual costs; and the kind writers that round the value into the estimate.

#include "storage/helpers/unGlobals.h"

// The value after the one-off costs; the derivation goes into the report,
// in the units of the settings of the item's section (the loaded section's
// without one, as the window shows it).
double WriteYieldValue(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double WriteYieldValueForLeaseTerm(int Position, const TDataOddilu &Section = CurrentSectionSettings());

// V for a lease of Years years at the rate I in hundredths, unrounded; 0 for
// a rate of 0 or less.
double YieldValueForLease(double N, double I, int Years);

// The writers, under the settings of the item's section (the loaded
// section's without one).
double MarketYieldValue(int Position, const TDataOddilu &Section = CurrentSectionSettings());
double MarketYieldValueForLease(int Position, const TDataOddilu &Section = CurrentSectionSettings());
