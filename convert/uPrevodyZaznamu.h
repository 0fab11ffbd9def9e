#pragma once
// One record rebuilt at its version-314 layout, by the version it was saved
// in. New is zero-filled at the version-314 size of its kind and already
// holds the old record header.

#include "convert/uSpolecne.h"

// Versions 313 and 310: the kinds whose layout changed; every other kind is
// copied whole.
void PrevedZaznam313(const TZaznam &Old, TZaznam &New);
void PrevedZaznam310(const TZaznam &Old, TZaznam &New);
// The layout that documents older than 301 have after their first step.
// Precision is the upgrade's rounding precision (at least 2).
void PrevedZaznam300(const TZaznam &Old, TZaznam &New, int Precision);

// The element tables of building records, at their offsets in a record.
void PrevedKonstrukce(const TZaznam &Old, int OldAt, int Class, TZaznam &New, int At);
void PrevedPodily(const TZaznam &Old, int Values, int Texts1, int Texts2, TZaznam &New, int At, bool Multi, int Class);
bool SouhlasiPodily(const TZaznam &Record, int Elements, int Shares, double Divisor);
double SpoctiKoeficientVybaveni(const TZaznam &Record, int Elements, double Divisor);
void SestavVzorce(const TZaznam &Elements, int ElementsAt, TZaznam &Shares, int SharesAt, double Divisor);
void PrevedPodilyCasti(const TZaznam &Old, int OldAt, TZaznam &New, int At);

// The offset of the element-share table in a building record of Kind; -1
// for a kind without one.
int TabulkaPodiluBudovy(int Kind);
