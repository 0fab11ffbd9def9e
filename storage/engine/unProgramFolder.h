#pragma once
// The program folder: decree data files, "VALMIRA.INI" and the working files
// live here. VALMIRA_HOME overrides it (tests, portable set-ups).
//
// The user-data folder: the user's own files that outlive every document,
// the text-part templates ("uvod.usr", ...) and the snippet store
// "zasobnik.usr". It is the application-data folder of QStandardPaths
// unless VALMIRA_HOME is set, which then holds these files too.

#include <QString>

// The folder with a trailing '/'.
QString ProgramFolder();
// Sets the folder for the rest of the run (a trailing '/' is added).
void SetProgramFolder(const QString &folder);

// The user-data folder with a trailing '/', made when it does not exist.
QString UserDataFolder();
// Sets the folder for the rest of the run; an empty one goes back to the default.
void SetUserDataFolder(const QString &folder);
