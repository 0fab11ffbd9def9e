#pragma once
// Forest stands valued by the simplified methods: from the age, the
// rotation and the base price of the forest land (kind 1036), and by the
// simplified method's price table per species group (kind 1038).

#include <QString>

double PriceForestStandSimplified(int Position);
double PriceForestStandSimplifiedByTable(int Position);
