#pragma once
// The recently used documents: settings keys "SOUBOR0" to "SOUBOR9", the
// most recent first.

#include <QStringList>

constexpr int kPocetHistorie = 10;

// The names kept, in order (empty keys left out).
QStringList NactiHistorii();
// Puts Soubor at the top; an entry of the same name in any letter case goes,
// and the oldest drops out when all ten are used.
void PridejDoHistorie(const QString &Soubor);
