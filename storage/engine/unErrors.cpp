/*
 * Turns failures into the Czech text the user sees. An exception keeps its message as QString and
 * as UTF-8. File errors go from errno through a table of known codes, and an empty answer there
 * sends the caller on to the device's text or the system's.
 */
#include "storage/engine/unErrors.h"

#include "storage/engine/unCteniDokumentu.h"

#include <QBuffer>
#include <QIODevice>

#include <cerrno>
#include <cstring>

Exception::Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

// The UTF-8 copy is made in the constructor, so nothing is converted here and the pointer holds as
// long as the exception.
const char *Exception::what() const noexcept { return FUtf8.constData(); }

QString DamagedFileMessage() { return QStringLiteral("Datový soubor je poškozen !"); }

QString MessageWhileReading(const Exception &Error) {
  return dynamic_cast<const EVAIOEngineNotFound *>(&Error) ? DamagedFileMessage() : Error.Message();
}

QString SystemErrorReason(int Errno) {
  switch (Errno) {
  case ENOSPC:
    return QStringLiteral("disk je plný");
  case EDQUOT:
    return QStringLiteral("je vyčerpána disková kvóta");
  case EFBIG:
    return QStringLiteral("soubor je větší, než systém dovolí");
  case EACCES:
  case EPERM:
    return QStringLiteral("přístup odepřen");
  case EROFS:
    return QStringLiteral("disk je jen pro čtení");
  case ENOENT:
    return QStringLiteral("soubor nebo složka neexistuje");
  case ENOTDIR:
    return QStringLiteral("část cesty není složka");
  case EISDIR:
    return QStringLiteral("jde o složku");
  case EIO:
    return QStringLiteral("chyba zařízení při čtení nebo zápisu");
  case ENAMETOOLONG:
    return QStringLiteral("název souboru je příliš dlouhý");
  case EMFILE:
  case ENFILE:
    return QStringLiteral("je otevřeno příliš mnoho souborů");
  case EBUSY:
  case ETXTBSY:
    return QStringLiteral("soubor je používán");
  default:
    return QString();
  }
}

QString FileErrorReason(const QIODevice &Device) {
  // Saved first, since the calls below may change errno.
  const int code = errno;
  const QString known = SystemErrorReason(code);
  if (!known.isEmpty())
    return known;
  // Qt leaves its string unset ("Unknown error") when a buffered write fails;
  // the system's own words say more then.
  const QString own = Device.errorString();
  // A fresh QBuffer supplies Qt's text for an unset error in the language in use, so no literal is
  // compared.
  if (code != 0 && own == QBuffer().errorString())
    return QString::fromLocal8Bit(std::strerror(code));
  return own;
}
