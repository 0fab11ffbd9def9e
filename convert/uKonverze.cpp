#include "convert/uKonverze.h"

#include "convert/uPrevodDoTabulek.h"
#include "convert/uPrevodNaVerzi314.h"
#include "convert/uSpolecne.h"

#include <QFile>

namespace {

// The extension from the last '.' of the file name on, in upper case.
QString Pripona(const QString &Name) {
  const qsizetype slash = std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\')));
  const qsizetype dot = Name.lastIndexOf(QLatin1Char('.'));
  return dot > slash ? Name.mid(dot).toUpper() : QString();
}

void Kopiruj(const QString &From, const QString &To) {
  // A file already there would be converted in place of the document.
  if (QFile::exists(To))
    throw EInOutError(QStringLiteral("Soubor %1 již existuje !").arg(To));
  QFile source(From);
  if (!source.copy(To))
    throw EInOutError(QStringLiteral("Soubor %1 nelze zkopírovat (%2) !").arg(From, source.errorString()));
  // The copy is worked on in place, whatever the document's own rights.
  QFile::setPermissions(To, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

bool KonverzeSouboru(const QString &ExistingFileName, const QString &NewFileName, const TPrevodDoTabulek &DoTabulek) {
  const QString pripona = Pripona(ExistingFileName);
  if (pripona == QLatin1String(".VAD"))
    return false;
  if (pripona == QLatin1String(".ZDP"))
    Kopiruj(ExistingFileName, NewFileName);
  try {
    if (pripona != QLatin1String(".ZDP"))
      RozbalSoubor(ExistingFileName, NewFileName);
    PrevedNaVerzi314(NewFileName);
    DoTabulek(NewFileName);
  } catch (...) {
    for (const QString &zbytek : {NewFileName, NewFileName + QLatin1Char('$'), DocasnySoubor(NewFileName)})
      QFile::remove(zbytek);
    throw;
  }
  return true;
}

bool KonverzeSouboru(const QString &ExistingFileName, const QString &NewFileName) {
  return KonverzeSouboru(ExistingFileName, NewFileName, PrevedDoTabulek);
}
