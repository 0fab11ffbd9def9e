#pragma once
// The program folder: decree data files, user templates, "VALMIRA.INI" and the
// working files live here. VALMIRA_HOME overrides it (tests, portable set-ups).

#include <QString>

// The folder with a trailing '/'.
QString ProgramFolder();
// Sets the folder for the rest of the run (a trailing '/' is added).
void SetProgramFolder(const QString &folder);
