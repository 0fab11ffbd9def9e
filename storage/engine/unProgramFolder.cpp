/*
 * Works out two folders on first use and keeps them. A setter replaces the kept value, and an
 * empty one makes the next call work it out again. One mutex guards both.
 */
#include "storage/engine/unProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace {
QMutex gMutex;
QString gFolder;
QString gUserData;

QString WithSlash(QString folder) {
  folder = QDir::cleanPath(QDir(folder).absolutePath());
  // cleanPath drops a trailing slash except on a root, so "/" stays as it is.
  if (!folder.endsWith(QLatin1Char('/')))
    folder += QLatin1Char('/');
  return folder;
}
} // namespace

QString ProgramFolder() {
  QMutexLocker lock(&gMutex);
  // A first call before the application object exists keeps the current directory, even once that
  // object is there.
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

QString UserDataFolder() {
  QMutexLocker lock(&gMutex);
  if (gUserData.isEmpty()) {
    const QString home = qEnvironmentVariable("VALMIRA_HOME");
    // The fallback below cannot call ProgramFolder, which would lock the held, non-recursive
    // gMutex again and hang.
    QString folder = home.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : home;
    // Without a location (no home folder) the user's files stay beside the program.
    if (folder.isEmpty())
      folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    QDir().mkpath(folder);
    gUserData = WithSlash(folder);
  }
  return gUserData;
}

void SetUserDataFolder(const QString &folder) {
  QMutexLocker lock(&gMutex);
  gUserData = folder.isEmpty() ? QString() : WithSlash(folder);
}
