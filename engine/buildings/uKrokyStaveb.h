#pragma once
// The refusal of a flat in a family house, shared by the flat and
// family-house writers.

#include <QString>

// "Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle
// § <paragraph of ItemKind> ocenit !"
void FlatInFamilyHouseRejectedText(int ItemKind, QString &Text);
