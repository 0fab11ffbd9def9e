#pragma once
// Tolerant comparison of municipality and area names.

#include <QString>

// True when A and B are equal once blanks are removed and both are in upper case.
bool SameNameIgnoringBlanks(const QString &A, const QString &B);
