#pragma once
// The one rounding rule of market results, shared by the market value frame
// of the windows and the writers of the market kinds.

struct TLayoutEntry;

// Step below 1: Value unchanged; otherwise Value rounded to a multiple of
// Step (half away from zero, a fraction above 0.4999 rounds up).
double HodnotaTrzni(double Value, int Step);

// The estimate of an item from its computed value: with the stored step
// (attribute 4380, default -1) of 0 or more, the computed value rounded by it
// to whole crowns; with a negative step the typed value (Typed, 0 when
// absent) to whole crowns. The item's table is current.
double ApplyMarketValueRounding(double Computed, const TLayoutEntry &Typed);
