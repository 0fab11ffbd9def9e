#pragma once
// Writing a file so that it appears under its name only when it is whole.

#include <QString>

class QSaveFile;

// The bytes in front of a document's compressed tables: its mark ("VA" and a
// version, 1, as four bytes) and its text.
constexpr int kDocumentHeaderSize = 46;

// QSaveFile::commit does not notice a write that fails while the last buffered
// bytes go out at close (a full disk): the file would be replaced by its
// beginning. Flushing first makes that failure visible. False: nothing was
// replaced and the temporary file is gone.
bool FlushAndCommit(QSaveFile &File);

// The backup of the document FileName: its whole name and ".bak". No document
// is saved under a name ending in ".bak" (IsBackupName), so that a backup never
// takes the place of a document of the user's, nor of another's backup.
QString BackupName(const QString &FileName);
bool IsBackupName(const QString &FileName);

// Removes the temporary files that saves of the document FileName stopped
// before their end left beside it: named as QSaveFile names them (the
// document's name, a dot and six letters), holding the start of a document
// and no whole one. Call it only while holding the document, so that no
// other save of it can be writing one of them.
void RemoveStaleSaveFiles(const QString &FileName);
