#pragma once
// The application's modal editor of a longer text that belongs to one value
// (a row description, a justification), reached from the frames below the
// application layer. The main window installs it; while it is empty the text
// stays as it was.

#include <QString>

#include <functional>

class QWidget;

// Shows AText under the caption ATitulek and replaces it with the edited text.
extern std::function<void(QWidget *Parent, QString &AText, const QString &ATitulek)> KomentarOkno;

// Runs KomentarOkno when one is installed.
void ZobrazKomentar(QWidget *Parent, QString &AText, const QString &ATitulek);
