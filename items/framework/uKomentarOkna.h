#pragma once
// The comment editor of the application, through which the frames of the item
// windows edit the comment or justification that belongs to one value. The
// application installs its editor at start-up (the tests a script); unset,
// nothing is shown and the text stays as it was.

#include <QString>

#include <functional>

// Edits AText in place in a modal window titled ATitulek.
extern std::function<void(QString &AText, const QString &ATitulek)> EditorKomentare;

// Runs the installed editor; false when there is none.
bool ZobrazKomentar(QString &AText, const QString &ATitulek);
