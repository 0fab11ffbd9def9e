#pragma once

#include "storage/helpers/unDataOddilu.h"
// The yield value of a market valuation: by perpetual rent (kind 1078),
// V = N / p x 100, and for a lease of n years (kind 1079),
// V = N x (q^n - 1) / (q^n x i), N being the annual rent less the owner's
// annual costs; and the kind writers that round the value into the estimate.

// The value after the one-off costs; the derivation goes into the report,
// in the units of the settings of the item's section.
double WriteYieldValue(int Position, const TDataOddilu &Section);
double WriteYieldValueForLeaseTerm(int Position, const TDataOddilu &Section);

// V for a lease of Years years at the rate I in hundredths, unrounded; 0 for
// a rate of 0 or less.
double YieldValueForLease(double N, double I, int Years);

// The writers, under the settings of the item's section.
double MarketYieldValue(int Position, const TDataOddilu &Section);
double MarketYieldValueForLease(int Position, const TDataOddilu &Section);
