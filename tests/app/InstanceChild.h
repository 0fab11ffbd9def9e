#pragma once
// The test program started again as another running instance of the program.

#include <QString>

inline constexpr char kInstanceChildSwitch[] = "--druha-instance";
// Holds a working file of Folder until a line arrives on the standard input.
int RunInstanceChild(const QString &Folder);
