/*
 * Prepares and runs the file dialogs. VyberSoubor builds the dialog, has NastavDialogSouboru
 * choose the starting folder and name, and returns the chosen path or an empty string.
 */
#include "app/uDialogSouboru.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

QString NazevNovehoPosudku() { return QStringLiteral("Nový posudek"); }

void NastavDialogSouboru(QFileDialog &Dialog, const QString &Folder, const QString &Proposed) {
  // A folder that is not there (a documents folder never made, a removed
  // folder of the settings) would be taken for a file name.
  const QString folder = !Folder.isEmpty() && QFileInfo(Folder).isDir() ? Folder : QDir::homePath();
  Dialog.setDirectory(folder);
  if (Proposed.isEmpty()) {
    Dialog.selectFile(QString());
    return;
  }
  const QFileInfo proposed(Proposed);
  // Only an absolute proposal whose folder exists overrides the folder set above. For
  // "/gone/a.rtf" with "/gone" missing, the dialog stays in the earlier folder and still proposes
  // "a.rtf".
  if (proposed.isAbsolute() && proposed.absoluteDir().exists())
    Dialog.setDirectory(proposed.absolutePath());
  Dialog.selectFile(proposed.fileName());
}

QString VyberSoubor(QWidget *Parent, bool Save, const QString &Filter, const QString &Folder, const QString &Proposed,
                    const QString &Suffix) {
  QFileDialog dialog(Parent, QString(), QString(), Filter);
  dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(Suffix);
  NastavDialogSouboru(dialog, Folder, Proposed);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
    return QString();
  return dialog.selectedFiles().constFirst();
}
