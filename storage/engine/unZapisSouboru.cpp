#include "storage/engine/unZapisSouboru.h"

#include <QSaveFile>

bool FlushAndCommit(QSaveFile &File) {
  if (!File.flush()) {
    File.cancelWriting();
    File.commit(); // only removes the temporary file
    return false;
  }
  return File.commit();
}
