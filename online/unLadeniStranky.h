#pragma once
// The developers' look at a listing page as the program read it.

#include <QString>
#include <Qt>

// The main window's debug mode, set by the application at start-up.
extern bool LadiciRezimStranek;

// Called once a listing page has been read: in debug mode and with both Ctrl
// and Shift held, writes Text to a new file of the temporary folder and opens
// it with the system's viewer of text files. The file's name; empty when
// nothing was done.
QString UkazTextStrankyProLadeni(const QString &Text, Qt::KeyboardModifiers Klavesy);
