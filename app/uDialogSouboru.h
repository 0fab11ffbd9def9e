#pragma once
// The program's file dialogs: they open in a folder that exists and propose a
// file name, so that the user never meets the name of a missing folder in the
// name field.

#include <QString>

class QFileDialog;
class QWidget;

// The name proposed for a document without a name of its own.
QString NazevNovehoPosudku();

// Sets up Dialog to open in Folder (the home folder when Folder does not
// exist) with Proposed in the name field; a Proposed with a folder of its own
// opens there. An empty Proposed leaves the name field empty.
void NastavDialogSouboru(QFileDialog &Dialog, const QString &Folder, const QString &Proposed);

// Shows an open (Save false) or save dialog with the filter, the default
// suffix and the proposal; the chosen file, empty when cancelled.
QString VyberSoubor(QWidget *Parent, bool Save, const QString &Filter, const QString &Folder, const QString &Proposed,
                    const QString &Suffix);
