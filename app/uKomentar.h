#pragma once
// The modal rich-text editor of a short RTF text (the report's default
// header and footer): the text only, no photos, and a close button.

#include <QString>

class QWidget;

// Shows Text (RTF; plain text is taken as it is) under the caption Titulek
// and returns the edited RTF in Text when the window closes.
void ZobrazKomentar(QString &Text, const QString &Titulek, QWidget *Parent);
