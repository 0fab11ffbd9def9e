#include "storage/engine/unProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>

namespace {
QMutex gMutex;
QString gFolder;

QString WithSlash(QString folder) {
  folder = QDir::cleanPath(QDir(folder).absolutePath());
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}
} // namespace

QString ProgramFolder() {
  QMutexLocker lock(&gMutex);
  if (gFolder.isEmpty()) {
    const QString home = qEnvironmentVariable("VALMIRA_HOME");
    if (!home.isEmpty())
      gFolder = WithSlash(home);
    else if (QCoreApplication::instance())
      gFolder = WithSlash(QCoreApplication::applicationDirPath());
    else
      gFolder = WithSlash(QDir::currentPath());
  }
  return gFolder;
}

void SetProgramFolder(const QString &folder) {
  QMutexLocker lock(&gMutex);
  gFolder = folder.isEmpty() ? QString() : WithSlash(folder);
}
