#pragma once
// Writing a file so that it appears under its name only when it is whole.

class QSaveFile;

// QSaveFile::commit does not notice a write that fails while the last buffered
// bytes go out at close (a full disk): the file would be replaced by its
// beginning. Flushing first makes that failure visible. False: nothing was
// replaced and the temporary file is gone.
bool FlushAndCommit(QSaveFile &File);
