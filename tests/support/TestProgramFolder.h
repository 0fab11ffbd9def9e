#pragma once
// Every test runs with a program folder of its own, removed afterwards.

#include <QString>

#include <functional>

// The temporary program folder of the current test run (with a trailing '/').
QString TestProgramFolder();
// A path inside it.
QString TestPath(const QString &name);

// Writes into the program folder a Kp file for every decree that has one,
// each with 20 areas "..." at Kp 1.0, where the file is not there yet:
// loading a section under such a decree reads it and stops without it.
void WriteNeutralKpFiles();

// Removes every decree data file ("data.*") from the program folder.
void RemoveDataFiles();

// Copies the data file Name that the program ships (the source tree's data
// folder) into the program folder; false when the program does not ship it.
bool CopyShippedDataFile(const QString &Name);

// Calls Each with the id of every decree of the register (Regime false),
// then of every regime (Regime true).
void ForEveryDecree(const std::function<void(int Id, bool Regime)> &Each);
