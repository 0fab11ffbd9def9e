#pragma once

#include "storage/helpers/unDataOddilu.h"
// The damage from withdrawing or restricting a forest's production function:
// once for a permanent withdrawal (kind 1200), yearly for a temporary one
// (kind 1201), from the forest's adjusted potential rent and the share of
// the usual fulfilment that the restriction leaves.

class QString;

// What a forest damage cannot be priced with: the window warns about the
// same when the restricted fulfilment is typed.
extern const char kOmezeneVyssiNezObvykle[];
extern const char kObvyklePlneniNulove[];

// Whether the restricted fulfilment lies above the usual one (by more than 1e-6).
bool RestrictedAboveUsual(double Usual, double Restricted);
// K = Restricted / Usual; raises with one of the texts above when the usual
// fulfilment is 0 or the restricted one above it (by more than 1e-6).
double ForestRestrictionCoefficient(double Usual, double Restricted);

// A damage rounded up to whole crowns; one that is whole but for the
// computation's noise keeps its value.
double RoundDamageUp(double Damage);

// The writers, under the settings of the item's section.
double ForestDamagePermanent(int Position, const TDataOddilu &Section);
double ForestDamageTemporary(int Position, const TDataOddilu &Section);

void RegisterForestDamageWriters();
