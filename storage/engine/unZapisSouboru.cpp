#include "storage/engine/unZapisSouboru.h"

#include <QSaveFile>

#include <cerrno>

bool FlushAndCommit(QSaveFile &File) {
  if (!File.flush()) {
    // The caller tells why from errno, which the clean-up must not change.
    const int reason = errno;
    File.cancelWriting();
    File.commit(); // only removes the temporary file
    errno = reason;
    return false;
  }
  return File.commit();
}
