#pragma once
// The version check of a document that has just been put into the working file.

#include <QString>

// Refuses a document written by a newer program (or by the pre-release build)
// and stamps a current one with the current format version. The step-by-step
// conversion of older documents is not available yet: they are refused too,
// unchanged, rather than stamped as current.
void CheckAndConvertDocument(const QString &documentFileName);
