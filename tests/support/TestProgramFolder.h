#pragma once
// Every test runs with a program folder of its own, removed afterwards.

#include <QString>

// The temporary program folder of the current test run (with a trailing '/').
QString TestProgramFolder();
// A path inside it.
QString TestPath(const QString &name);
