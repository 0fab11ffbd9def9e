#pragma once
// What's new: the release notes of every version, newest first, and the
// window that shows those the user has not seen yet. The last version seen
// is kept in the settings file under "NOVINKY".

#include "decree/annex/uUpravy.h"

#include <QString>

// A version of the program and its notes (lines starting with "- ", ended
// by line feeds).
struct TNovinkaVerze {
  const char *Verze;
  const char *Poznamky;
};
extern const TNovinkaVerze kNovinky[];
extern const int kPocetNovinek;

// True when version A is later than B: field by field between the dots, each
// pair padded with leading zeros to the same length and compared as text; a
// missing field counts as empty, so 7.1.1 is later than 7.1 but 7.1.0 is not.
bool IsVersionNewer(const QString &A, const QString &B);

// The rows of the release notes due: every version later than Stored, and
// with ShowAll also the Remaining newest versions. Each version is a heading
// "Novinky verze X" and a text row per line of its notes, one group.
void BuildWhatsNewRows(const QString &Stored, bool ShowAll, int Remaining, TPoleUpravy &Rows);

// At start-up (ShowAll false) the notes of the versions newer than the one
// last seen; from the menu (ShowAll true) also the three newest, or the whole
// history with Ctrl and Shift held. Then the current version is stored as
// seen.
void ShowWhatsNew(bool ShowAll);
// As ShowWhatsNew with the state of the Ctrl and Shift keys given.
void ShowWhatsNew(bool ShowAll, bool CtrlShiftHeld);
