/*
 * Saves a page's text to a temporary file and opens it in the system's viewer.
 */
#include "online/unLadeniStranky.h"

#include <QDesktopServices>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

bool LadiciRezimStranek = false;

QString UkazTextStrankyProLadeni(const QString &Text, Qt::KeyboardModifiers Klavesy) {
  if (!LadiciRezimStranek || !Klavesy.testFlags(Qt::ControlModifier | Qt::ShiftModifier))
    return {};
  QTemporaryFile soubor(QDir(QDir::tempPath()).filePath(QStringLiteral("valmira-stranka-XXXXXX.txt")));
  // The viewer reads the file after this object is gone, so it must outlive it.
  soubor.setAutoRemove(false);
  if (!soubor.open())
    return {};
  soubor.write(Text.toUtf8());
  // Closing writes out buffered text before the viewer starts.
  soubor.close();
  // A file of our own making; nothing of the page is started.
  QDesktopServices::openUrl(QUrl::fromLocalFile(soubor.fileName()));
  return soubor.fileName();
}
