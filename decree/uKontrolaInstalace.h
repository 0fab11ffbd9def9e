#pragma once
// The installation check of start-up: the tips file and every decree data
// file of the program folder present and undamaged. It never raises; the
// result is one message text, empty when everything is in order.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The 126 checked files in the order of the check.
QStringList KontrolovaneSoubory();

// The checksum the build recorded for the shipped file FileName; 0 for the
// tips file and for a file the build does not ship, which are then checked
// for their presence only.
unsigned OcekavanySoucet(const QString &FileName);
// The size in bytes the build recorded for the shipped file FileName; -1
// where it records no checksum.
qint64 OcekavanaVelikost(const QString &FileName);

// Checks FileName in ProgramFolder (with its trailing '/') against Expected
// (0: presence only) and ExpectedSize (-1: unknown); Message is empty or one
// line that begins with "\r". A file of another size, or without a known
// size larger than any data file, is damaged without being read. What it
// finds of a checked file is kept for the readers (MarkDataFileDamaged).
void KontrolaSouboru(const QString &ProgramFolder, const QString &FileName, unsigned Expected, qint64 ExpectedSize,
                     QString &Message);
void KontrolaSouboru(const QString &ProgramFolder, const QString &FileName, unsigned Expected, QString &Message);

// Every file of the list in order. Message is empty, the line of the one file
// that is missing or damaged, or for several files one heading followed by a
// line naming the missing files and one naming the damaged ones, in list order.
void KontrolaInstalace(const QString &ProgramFolder, QString &Message);
