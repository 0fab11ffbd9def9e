#pragma once

#include "storage/helpers/unDataOddilu.h"
// A cultural monument (kind 1010) in an official valuation: the price of the
// building it refers to, written in full inside the monument, under decree
// 178/1994 raised by the category and age coefficients, plus the works of art
// that belong to it.

// The monument's price; the referenced building is priced through the core.
double PriceCulturalMonumentByDecree(int Position, const TDataOddilu &Section);
