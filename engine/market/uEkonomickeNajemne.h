#pragma once
// The economic rent of a market valuation (kind 1091): the annual rent that
// pays the interest on the property's value and its annual costs, allowing
// for the risk of incomplete letting, E = (H x p / 100 + N) / Kr.

// E rounded to the calculation precision; the derivation goes into the report.
double WriteEconomicRent(int Position);
// The price of kind 1091: the rounded annual estimate after the ownership share.
double MarketEconomicRent(int Position);
